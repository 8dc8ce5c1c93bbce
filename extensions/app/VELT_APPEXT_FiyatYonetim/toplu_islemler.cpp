// The work area's bulk edits over the marked rows: marking, percentages, writing and clearing
// values, and copying one column into others. They change the work table only.
#include "calisma_alani.h"

#include <QSet>

#include <cmath>

namespace fiyatyonetim {
namespace {

// A cell as a number for the copy: -1 when blank, not a number or -1 itself.
double sayiOku(const QVariant& v)
{
    if (v.isNull())
        return -1;
    bool tamam = false;
    const double d = v.toString().toDouble(&tamam);
    return tamam ? d : -1;
}

} // namespace

double FiyatCalismaAlani::yuvarla(double deger, int ondalik)
{
    const double olcek = std::pow(10.0, qBound(0, ondalik, 2) + 2);
    // The product carries binary noise (10 × 1.05 × 100 is 1050.0000000000002); trimming it to
    // nine significant places first lets a true half reach the even rounding.
    const double carpim = std::round(deger * olcek * 1e6) / 1e6;
    return std::nearbyint(carpim) / olcek; // the default rounding mode: halves to even
}

void FiyatCalismaAlani::seciliSatirlariIsaretle(const QList<qint64>& seciliIdler)
{
    Yuruyus y(*this);
    const int secili = rx.fieldIndex(QStringLiteral("SECILI"));
    const QSet<qint64> idler(seciliIdler.begin(), seciliIdler.end());
    const bool hepsi = idler.size() < 2;
    for (int i = 0; i < rx.recordCount(); ++i) {
        rx.moveTo(i);
        rx.setValue(secili, hepsi || idler.contains(rx.integer(QStringLiteral("ID"))));
    }
}

// Walks the marked rows, handing each one's cell of `anahtar` to `yap`, which answers the new
// value or leaves it (answers false).
template <typename Yap>
static void isaretliler(FiyatCalismaAlani& a, const QString& anahtar, Yap yap)
{
    Yuruyus y(a);
    const int alan = a.rx.fieldIndex(anahtar), secili = a.rx.fieldIndex(QStringLiteral("SECILI"));
    if (alan < 0)
        return;
    for (int i = 0; i < a.rx.recordCount(); ++i) {
        if (!db::Dataset::toBoolean(a.rx.valueAt(i, secili)))
            continue;
        a.rx.moveTo(i);
        QVariant v = a.rx.value(alan);
        if (yap(i, &v))
            a.rx.setValue(alan, v);
    }
}

void FiyatCalismaAlani::yuzdeUygula(const QString& anahtar, int ondalik, double yuzde)
{
    isaretliler(*this, anahtar, [&](int, QVariant* v) {
        if (v->isNull())
            return false;
        *v = yuvarla(db::Dataset::toNumber(*v) * yuzde * 0.01, ondalik);
        return true;
    });
}

void FiyatCalismaAlani::degerYaz(const QString& anahtar, double deger)
{
    isaretliler(*this, anahtar, [&](int, QVariant* v) {
        *v = deger;
        return true;
    });
}

void FiyatCalismaAlani::degerSil(const QString& anahtar)
{
    isaretliler(*this, anahtar, [](int, QVariant* v) {
        *v = QVariant();
        return true;
    });
}

void FiyatCalismaAlani::kolonaKopyala(const QString& kaynak, const QString& hedef, double yuzde, int ondalik,
                                      bool bosKaynakAlma, bool bosHedefeYazma)
{
    const int k = rx.fieldIndex(kaynak);
    if (k < 0)
        return;
    log(kolon(hedef).baslik + QString::fromUtf8(" listesine kopyalanıyor"));
    isaretliler(*this, hedef, [&](int satir, QVariant* v) {
        if (sayiOku(*v) == -1 && bosHedefeYazma)
            return false;
        const double s = sayiOku(rx.valueAt(satir, k));
        if (s == -1) {
            if (bosKaynakAlma)
                return false;
            *v = QVariant();
            return true;
        }
        *v = yuvarla(0.01 * yuzde * s, ondalik);
        return true;
    });
}

void FiyatCalismaAlani::listelerArasiKopyala(const QString& kaynak, const QStringList& hedefler, double yuzde, int ondalik,
                                             bool bosKaynakAlma, bool bosHedefeYazma)
{
    Yuruyus y(*this);
    for (const QString& h : hedefler)
        if (h.compare(kaynak, Qt::CaseInsensitive) != 0)
            kolonaKopyala(kaynak, h, yuzde, ondalik, bosKaynakAlma, bosHedefeYazma);
    if (hedefler.contains(kaynak, Qt::CaseInsensitive))
        kolonaKopyala(kaynak, kaynak, yuzde, ondalik, bosKaynakAlma, bosHedefeYazma);
}

} // namespace fiyatyonetim
