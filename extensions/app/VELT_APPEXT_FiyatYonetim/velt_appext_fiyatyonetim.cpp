// VELT_APPEXT_FiyatYonetim: the exports of the price work area (generation 1). A run commits the
// pending settings, makes the data folder, hands the window and the connection to the libraries
// and opens the one main window, or brings it forward when it is open; closing all leaves it.
#include "fiyatfrm.h"

#include "frame/eklenti_tanimi.h"
#include "frame/kutuphane_sarmalayicilari.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>

namespace {

const appframe::EklentiTanimi kTanim{"Fiyat Yönetim Merkezi", "Fiyat Yönetim Merkezi Uygulama Uzantısı", "1.25"};

appframe::EklentiAyarlari& ayarlar()
{
    static appframe::EklentiAyarlari a(appframe::EklentiAyarlari::Nesil::Bir);
    return a;
}

QPointer<fiyatyonetim::Tfiyatfrm>& pencere()
{
    static QPointer<fiyatyonetim::Tfiyatfrm> p;
    return p;
}

void calisma_ac()
{
    appframe::EklentiAyarlari& a = ayarlar();
    a.calistirBaslangici();
    QDir().mkpath(fiyatyonetim::eklentiKlasoru());
    appframe::kutuphaneler::pencereVer(a.pencere());
    if (pencere()) {
        pencere()->showMaximized();
        pencere()->raise();
        pencere()->activateWindow();
        return;
    }
    appframe::kutuphaneler::baglan(a.pencere(), a.baglanti());
    pencere() = new fiyatyonetim::Tfiyatfrm(a, a.pencere());
    pencere()->calismaAlaniAc();
}

} // namespace

VELT_APPEXT_BILGI(kTanim)
VELT_APPEXT_HANDLE(ayarlar())
VELT_APPEXT_ISTEMCI_AYARLARI(ayarlar())

VELT_EXPORT int VELT_APPEXT_Calistir(int)
{
    appframe::guvenli("Calistir", [] { calisma_ac(); });
    return 0;
}

VELT_EXPORT void VELT_APPEXT_TumunuKapat() {}
