// The table that describes one TCP extension (texts, port, log file) and the macro that makes
// the exports of the host interface from it and from the plug-in's line handler.
#pragma once

#include "abi/exports.h"
#include "tcp/tcp_extension.h"

#include <QByteArray>

namespace tcpext {

// Set once at load and never changed. Texts are UTF-8 (the host reads them so).
struct EklentiTanimi {
    const char* isim;       // name; the description is the same text
    const char* surum;      // version
    const char* modulAdi;   // names the log folder PLG/<module name>
    const char* logOnEki;   // log file: prefix + yyyyMMdd + ".LOG" when daily, else prefix + ".LOG"
    bool gunlukLog;
    int varsayilanPort;
    bool birakilanSatirlar = false; // a gone peer's whole lines are still handled (records it sent)
};

// The line handler of a plug-in: the received bytes, the firm connection (may be null), the peer.
using SatirIsleyici = void (*)(const QByteArray& line, db::Connection* connection, Peer* peer);

// The author text, one setting of the build shared by all plug-ins.
const char* hazirlayan();

// Makes the definition the one eklenti_log and the record dates use; answers true.
bool tanimKaydet(const EklentiTanimi& tanim);
// The registered definition (null before tanimKaydet).
const EklentiTanimi* kayitliTanim();

// Runs the handler for one line, catching everything; the result is always the empty text,
// since every plug-in writes its replies itself.
const char* satirCalistir(SatirIsleyici isleyici, const char* line, db::Connection* connection, Peer* peer) noexcept;
// A peer's connection has ended: the count of its address's refused lines left out of the log,
// when there is one, is logged now (once a minute per address at most; satir_gunlugu.cpp).
void baglantiBitti(const char* address) noexcept;

} // namespace tcpext

// In the plug-in's one export file: VELT_TCPEXT_EKLENTI(kTanim, handlerFunction)
#define VELT_TCPEXT_EKLENTI(tanim, isleyici)                                                       \
    namespace {                                                                                    \
    [[maybe_unused]] const bool veltTanimKaydi_ = tcpext::tanimKaydet(tanim);                      \
    }                                                                                              \
    VELT_EXPORT const char* VELT_TCPEXT_Ver_EklentiIsim() { return (tanim).isim; }                \
    VELT_EXPORT const char* VELT_TCPEXT_Ver_EklentiBilgi() { return (tanim).isim; }               \
    VELT_EXPORT const char* VELT_TCPEXT_Ver_EklentiHazirlayan() { return tcpext::hazirlayan(); }  \
    VELT_EXPORT const char* VELT_TCPEXT_Ver_EklentiSurum() { return (tanim).surum; }              \
    VELT_EXPORT int VELT_TCPEXT_Ver_VarsayilanPort() { return (tanim).varsayilanPort; }           \
    VELT_EXPORT int VELT_TCPEXT_BirakilanSatirlar() { return (tanim).birakilanSatirlar ? 1 : 0; } \
    VELT_EXPORT void VELT_TCPEXT_Handle(int) {}                                                    \
    VELT_EXPORT void VELT_TCPEXT_BaglantiBitti(const char* address) { tcpext::baglantiBitti(address); } \
    VELT_EXPORT const char* VELT_TCPEXT_TCPKomut(const char* line, db::Connection* connection,     \
                                                 tcpext::Peer* peer)                               \
    {                                                                                              \
        return tcpext::satirCalistir(isleyici, line, connection, peer);                            \
    }
