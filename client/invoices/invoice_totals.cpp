// The totals of a document's lines and the two discount keys.
#include "invoices/invoice_totals.h"

#include "invoices/invoice_lines.h"

#include "bind_dbu.h"
#include "u_genel_kalem.h"

#include "db/dataset.h"

#include <cmath>

namespace invoices {
namespace {

double yuvarla6(double d) { return ::yuvarla(d, -6); }

} // namespace

double FaturaToplamlari::odenecekToplam(double altIskonto) const { return ::yuvarla(genelToplam - altIskonto, -2); }

// Makes one pass over the rows. Deposit rows are kept apart, and the others go through
// kalem_tutarhesapla, whose results are summed as returned and rounded only after the loop.
FaturaToplamlari toplamlariHesapla(const db::Dataset& rx, double i1, double i2, bool kdvDahil, bool tevkifatUygulandi)
{
    FaturaToplamlari t;
    const double d1 = ::yuvarla(i1, -2), d2 = ::yuvarla(i2, -2);
    double net = 0, kdv = 0, tevkifat = 0;
    auto sayi = [&](int r, const char* alan) {
        return db::Dataset::toNumber(rx.valueAt(r, rx.fieldIndex(QString::fromLatin1(alan))));
    };
    for (int r = 0; r < rx.recordCount(); ++r) {
        // A deposit row adds only to the deposit sum and count. It skips goods total, discounts,
        // KDV and the warehouse and packaging flags.
        if (int(sayi(r, "KALEMTIP")) == DepozitoKalemi) {
            t.depozito += sayi(r, "TUTAR");
            ++t.depozitoSayisi;
            continue;
        }
        t.kalemDeposuVar = t.kalemDeposuVar || sayi(r, "DEPOID") > 0;
        t.ambalajVar = t.ambalajVar || sayi(r, "MIKTARAMBALAJ") > 0;
        const double a = ::yuvarla(sayi(r, "TUTAR"), -2);
        const double oran = ::yuvarla(sayi(r, "KDVYUZDE"), -2);
        core::KalemTutarlari k;
        core::kalem_tutarhesapla(kdvDahil, a, oran, d1, d2, yuvarla6(sayi(r, "KI1")), yuvarla6(sayi(r, "KI2")),
                                 yuvarla6(sayi(r, "KI3")), ::yuvarla(sayi(r, "TEVKIFAT"), -2), k);
        t.malToplami += a;
        t.kalemIskonto1 += k.kalemIskonto1;
        t.kalemIskonto2 += k.kalemIskonto2;
        t.kalemIskonto3 += k.kalemIskonto3;
        t.iskonto1 += k.iskonto1;
        t.iskonto2 += k.iskonto2;
        net += k.net;
        kdv += k.kdv;
        tevkifat += k.tevkifat;
        // The key is built from the rounded rate, so rows whose rates round alike share one entry.
        core::KdvToplami& o = t.oranlar[core::KdvAnahtari(oran)];
        o.net += k.net;
        o.kdv += k.kdv;
    }
    t.matrahToplam = ::yuvarla(net, -2);
    t.kdvToplam = ::yuvarla(kdv, -2);
    t.iskonto1Tutari = ::yuvarla(t.iskonto1, -2);
    t.iskonto2Tutari = ::yuvarla(t.iskonto2, -2);
    // Built from the two rounded sums, so it always agrees with the matrah and KDV totals held
    // beside it.
    t.genelToplam = t.matrahToplam + t.kdvToplam;
    if (tevkifatUygulandi) {
        t.tevkifatToplam = tevkifat;
        t.genelToplam -= ::yuvarla(tevkifat, -2);
    }
    // Deposits come last, untouched by KDV or tevkifat: matrah 100, KDV 20, tevkifat 10 and
    // deposit 5 give 115.
    t.genelToplam += t.depozito;
    return t;
}

bool tutardanIskontoOrani(double genelToplam, double istenen, double& oran, QString& hata)
{
    if (istenen >= genelToplam) {
        hata = QStringLiteral("Tutar İskonto Oranı Belirlemek İçin Geçersiz");
        return false;
    }
    // Adds to the rate passed in, so the caller must set oran first: total 200, wanted 150 and
    // oran 5 give 5 + 25 = 30.
    oran = genelToplam == 0 ? 0 : oran + ::yuvarla((genelToplam - istenen) / genelToplam * 100, -2);
    return true;
}

double iskontoTutarindanOran(double oran, double mevcutTutar, double matrahToplam, double istenen)
{
    if (matrahToplam == 0)
        return 0;
    // An existing discount is scaled: rate 10 yielding 50, wanted 60, gives 12. Without one the
    // rate comes from the matrah: 30 on 200 gives 15.
    const double yeni = mevcutTutar > 0 ? ::yuvarla(oran * istenen / mevcutTutar, -2)
                                        : ::yuvarla(istenen / matrahToplam * 100, -2);
    return std::min(yeni, 100.0);
}

IskontoSorusu iskontoSorusu(bool iskontoTutari, const FaturaToplamlari& t, int hangi)
{
    if (!iskontoTutari)
        return {QStringLiteral("Evrak Tutarı"), 0};
    return {QStringLiteral("İskonto Tutarı (0.01 hassasiyetli en uygun yüzde değeri hesaplanır)"),
            hangi == 1 ? t.iskonto1Tutari : t.iskonto2Tutari};
}

bool iskontoTusuOrani(bool iskontoTutari, const FaturaToplamlari& t, int hangi, double oran, double istenen,
                      double& yeni, QString& hata)
{
    // Cancelling returns false with yeni and hata untouched, whereas a rejected amount returns
    // false with hata set.
    if (istenen == -1)
        return false; // the dialog cancelled
    // Seeds the rate that tutardanIskontoOrani adds to; after a rejection yeni still holds the old
    // rate.
    yeni = oran;
    if (!iskontoTutari)
        return tutardanIskontoOrani(t.genelToplam, istenen, yeni, hata);
    yeni = iskontoTutarindanOran(oran, hangi == 1 ? t.iskonto1Tutari : t.iskonto2Tutari, t.matrahToplam, istenen);
    return true;
}

} // namespace invoices
