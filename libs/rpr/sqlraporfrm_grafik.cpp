// The plain report window's charts: the chart wizard over its column slots and the charts of
// the definition's GRAFIKLER lines, both drawn by the chart window on the report query.
#include "sqlraporfrm.h"

#include "grafikfrm.h"
#include "scm_baglari.h"
#include "sqlraporgrafikolusturfrm.h"
#include "tanim_metni.h"

#include "grid/grid_model.h"
#include "grid/grid_view.h"

namespace rpr {

void Tsqlraporfrm::GrafikOlutur1Click()
{
    int son = -1;
    for (int i = 0; i < anaModel_->columns().size() && i < kKolonSayisi; ++i) {
        if (!DBGrid1->isColumnHidden(anaModel_->modelColumnOf(i)))
            son = i;
    }
    QStringList basliklar, alanlar;
    for (int i = 0; i <= son; ++i) {
        basliklar << kolonBasligi(i);
        alanlar << anaModel_->columns()[i].field;
    }
    GrafikSecimi secim;
    if (!grafikSecimiSor(basliklar, &secim))
        return;
    Tgrafikfrm::grafikAc(QStringLiteral("Grafik:") + windowTitle(), windowTitle(), anaVeri_, anaModel_,
                         referansListesi(secim, alanlar), degerListesi(secim, alanlar, basliklar), secim.topla);
}

// Each GRAFIKLER line: title, a text the chart does not use, label fields, value fields.
void Tsqlraporfrm::grafik1Click()
{
    const QStringList& satirlar = tanim_.grafikler;
    if (satirlar.isEmpty())
        return;
    int secilen = 0;
    if (satirlar.size() > 1) {
        QStringList basliklar;
        for (const QString& s : satirlar)
            basliklar << parcaAl(s, 1, QLatin1Char(','));
        secilen = scm_teklisecim(basliklar, 0);
        if (secilen < 0 || secilen >= satirlar.size())
            return;
    }
    const QString& s = satirlar[secilen];
    Tgrafikfrm::grafikAc(tanim_.raporIsim, parcaAl(s, 1, QLatin1Char(',')), anaVeri_, anaModel_,
                         parcaAl(s, 3, QLatin1Char(',')), parcaAl(s, 4, QLatin1Char(',')), false);
}

} // namespace rpr
