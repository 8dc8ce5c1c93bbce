// The frame is linked into each plug-in with hidden symbols, so each library has its own buffer.
#include "frame/donus_metni.h"

#include "abi/exports.h"

namespace appframe {

const char* donusMetni(const QString& metin)
{
    static thread_local abi::ReturnBuffer tampon;
    return tampon.keep(metin);
}

} // namespace appframe
