// The registered plug-in definition and the guarded call of its line handler: nothing a
// handler raises leaves the library, and the host never gets a result line of its own.
#include "frame/eklenti_tanimi.h"

#include "frame/satir_gunlugu.h"

#include <atomic>

namespace tcpext {

namespace {
std::atomic<const EklentiTanimi*> registered{nullptr};
}

const char* hazirlayan() { return VELT_PLUGIN_AUTHOR; }

bool tanimKaydet(const EklentiTanimi& tanim)
{
    registered.store(&tanim);
    return true;
}

const EklentiTanimi* kayitliTanim() { return registered.load(); }

const char* satirCalistir(SatirIsleyici isleyici, const char* line, db::Connection* connection, Peer* peer) noexcept
{
    abi::guardedVoid([&] {
        if (line && peer) {
            const long long length = peer->lineLength();
            SatirPeer satirPeer(*peer);
            isleyici(length >= 0 ? QByteArray(line, qsizetype(length)) : QByteArray(line), connection, &satirPeer);
        }
    });
    return "";
}

} // namespace tcpext
