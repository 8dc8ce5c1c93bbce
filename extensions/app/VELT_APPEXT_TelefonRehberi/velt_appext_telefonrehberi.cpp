// VELT_APPEXT_TelefonRehberi: the exports of the telephone directory (generation 1). A run
// commits the pending settings, checks the module right and shows the one directory window;
// closing all closes and frees it. Its module-right function takes effect at once.
#include "mainfrm.h"
#include "rehber_yetkisi.h"

#include "frame/donus_metni.h"
#include "frame/eklenti_tanimi.h"
#include "frame/kutuphane_sarmalayicilari.h"
#include "frame/modul_yetki_sayfasi.h"

#include <QDebug>
#include <QPointer>

namespace {

const appframe::EklentiTanimi kTanim{"Telefon Rehberi", "Telefon Adres E-Posta Web Rehberi", "1.00"};

appframe::EklentiAyarlari& ayarlar()
{
    static appframe::EklentiAyarlari a(appframe::EklentiAyarlari::Nesil::Bir);
    return a;
}

QPointer<rehber::Tmainfrm>& pencere()
{
    static QPointer<rehber::Tmainfrm> p;
    return p;
}

void rehber_calistir()
{
    appframe::EklentiAyarlari& a = ayarlar();
    appframe::kutuphaneler::baglan(a.pencere(), a.baglanti());
    if (rehber::erisim(rehber::rehber_yetkiSor(a, QStringLiteral("YETKITIP"))) == rehber::Erisim::Yok) {
        appframe::kutuphaneler::mesaj_kritikdur(QStringLiteral("Modül İçin Erişim Yetkiniz Yok"));
        return;
    }
    if (!pencere()) {
        if (!a.baglanti()) {
            qWarning("VELT_APPEXT_TelefonRehberi: no connection, the directory is not opened");
            return;
        }
        pencere() = new rehber::Tmainfrm(a, a.pencere());
    }
    pencere()->showMaximized();
    pencere()->raise();
    pencere()->activateWindow();
}

} // namespace

VELT_APPEXT_BILGI(kTanim)
VELT_APPEXT_HANDLE(ayarlar())

// The rights setter writes the working value at once too, not only the pending one.
VELT_APPEXT_ISTEMCI_AYARLARI_YETKI(ayarlar(), true)

VELT_EXPORT int VELT_APPEXT_Calistir(int)
{
    appframe::guvenli("Calistir", [] {
        ayarlar().calistirBaslangici();
        rehber_calistir();
    });
    return 0;
}

VELT_EXPORT void VELT_APPEXT_TumunuKapat()
{
    appframe::guvenli("TumunuKapat", [] {
        if (QPointer<rehber::Tmainfrm> p = pencere()) {
            p->close();
            delete p.data(); // closed or refused: released either way
        }
    });
}

VELT_EXPORT const char* VELT_APPEXT_SrvModulYetki_Calistir(const char* gorunen, const char* haklar)
{
    return appframe::guvenli("SrvModulYetki_Calistir", static_cast<const char*>(""), [&] {
        const QString kim = QString::fromUtf8(gorunen ? gorunen : "");
        const QString metin = QString::fromUtf8(haklar ? haklar : "");
        return appframe::donusMetni(rehber::yetkiSayfasi().calistir(ayarlar().pencere(), kim, metin));
    });
}

VELT_EXPORT void VELT_APPEXT_SrvAyar_Calistir(int) {}
VELT_EXPORT void VELT_APPEXT_OtomatikCalistir(int) {}
