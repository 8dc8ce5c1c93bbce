// The author text every application extension reports: a build setting.
#include "frame/eklenti_tanimi.h"

namespace appframe {

const char* hazirlayan() { return VELT_APPEXT_AUTHOR_TEXT; }

} // namespace appframe
