// The accounts area's entries of the typed opener table: the report browser (one window for the
// run, made on its first showing), the account detail window and the fixed reports that the
// core and other areas open.
#include "accounts/register_openers.h"

#include "accounts/caridetayfrm.h"
#include "accounts/fixed_reports.h"
#include "accounts/sqlraporbulfrm.h"

#include "opener_table.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>

namespace accounts {
namespace {

Tsqlraporbulfrm* raporTarayicisi()
{
    static QPointer<Tsqlraporbulfrm> pencere;
    if (!pencere) {
        pencere = new Tsqlraporbulfrm(QDir(QCoreApplication::applicationDirPath()).absolutePath() + u'/');
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, pencere.data(), &QObject::deleteLater);
    }
    return pencere;
}

} // namespace

void registerOpeners(core::OpenerTable& t)
{
    t.sqlraporbul.goster = [](const QString& klasor) -> QWidget* {
        Tsqlraporbulfrm* p = raporTarayicisi();
        p->klasorAyarla(klasor);
        p->show();
        p->raise();
        p->activateWindow();
        return p;
    };
    t.sabitrapor_siparisdokum = [](const QStringList& onAyarlar, QWidget* sahip) {
        sabitrapor_siparisdokum(onAyarlar.isEmpty() ? nullptr : &onAyarlar, sahip);
    };
    // One new detail window per call, kinds 1 account .. 5 credit card.
    t.caridetay.detayAc = [](qint64 kartId, int tur) -> QWidget* {
        auto* p = new Tcaridetayfrm;
        p->detayAc(kartId, tur);
        return p;
    };
    t.sabitrapor_hatirlatmalar = [](QWidget* sahip) { sabitrapor_hatirlatmalar(sahip); };
    t.sabitrapor_faturairsaliyeleri = [](int mod, qint64 faturaId, const QList<qint64>& irsaliyeIdleri,
                                         const QString& cariMetin, const QString& faturaNo) {
        sabitrapor_faturairsaliyeleri(mod, faturaId, irsaliyeIdleri, cariMetin, faturaNo);
    };
}

} // namespace accounts
