// VELT_APPEXT_TerminalYetki: the exports of the terminal permission passwords (generation 1).
// A run commits the pending settings, hands window and connection to the libraries and shows
// the one permission window; closing all closes the report windows and leaves it open.
#include "terminalyetkifrm.h"

#include "frame/eklenti_tanimi.h"
#include "frame/kutuphane_sarmalayicilari.h"

#include <QFileInfo>
#include <QPointer>

#include <dlfcn.h>

namespace {

const appframe::EklentiTanimi kTanim{"Terminal Yetki Parola Sistemi", "Terminal Yetki İşlemleri Uygulama Uzantısı", "1.13"};

appframe::EklentiAyarlari& ayarlar()
{
    static appframe::EklentiAyarlari a(appframe::EklentiAyarlari::Nesil::Bir);
    return a;
}

QPointer<terminalyetki::Tterminalyetkifrm>& pencere()
{
    static QPointer<terminalyetki::Tterminalyetkifrm> p;
    return p;
}

// The scheme's settings file beside this library: VELT_APPEXT_TerminalYetki.ini.
QString ayarDosyasi()
{
    Dl_info bilgi{};
    if (!dladdr(reinterpret_cast<void*>(&ayarDosyasi), &bilgi) || !bilgi.dli_fname)
        return {};
    const QFileInfo dosya(QString::fromLocal8Bit(bilgi.dli_fname));
    return dosya.absolutePath() + QStringLiteral("/VELT_APPEXT_TerminalYetki.ini");
}

void calistir()
{
    appframe::EklentiAyarlari& a = ayarlar();
    a.calistirBaslangici();
    const QString kisitlama = a.modulYetki(QStringLiteral("VELT_APPEXT_VELTTicari.dll"), QStringLiteral("KISITLAMA_KREDILIMITASIMI"));
    appframe::kutuphaneler::baglan(a.pencere(), a.baglanti(), true);
    if (!pencere()) {
        pencere() = new terminalyetki::Tterminalyetkifrm(a, terminalyetki::TerminalParolaSemasi::ayarlardan(ayarDosyasi()),
                                                         a.pencere());
    }
    pencere()->showNormal();
    pencere()->raise();
    pencere()->activateWindow();
    pencere()->krediLimitKisitla(kisitlama == QLatin1String("3"));
}

} // namespace

VELT_APPEXT_BILGI(kTanim)
VELT_APPEXT_HANDLE(ayarlar())
VELT_APPEXT_ISTEMCI_AYARLARI(ayarlar())

VELT_EXPORT int VELT_APPEXT_Calistir(int)
{
    appframe::guvenli("Calistir", [] { calistir(); });
    return 0;
}

VELT_EXPORT void VELT_APPEXT_TumunuKapat()
{
    appframe::guvenli("TumunuKapat", [] { appframe::kutuphaneler::rpr_rapor_tumunukapat(); });
}
