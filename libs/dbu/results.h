// The library's result holder: a returned text stays valid until the next call into the
// library on the same thread. Texts cross as UTF-8.
#pragma once

#include <QString>

namespace dbu {

const char* keepText(const QString& text);       // an empty text gives ""
const char* keepTextOrNull(const QString& text); // an empty text gives a null pointer

} // namespace dbu
