// Document totals: the line cascade summed over the document and per VAT rate.
#include "document_totals.h"

#include "bind_dbu.h"
#include "u_genel_kalem.h"

#include "db/dataset.h"

#include <cmath>

namespace core {

EvrakToplamlari evrak_toplamlari(const QList<KalemGirdisi>& kalemler, const EvrakIskontolari& iskontolar)
{
    EvrakToplamlari t;
    for (const KalemGirdisi& k : kalemler) {
        KalemTutarlari s;
        kalem_tutarhesapla(iskontolar.kdvDahil, k.tutar, k.kdvYuzde, iskontolar.iskonto1, iskontolar.iskonto2,
                           k.kalemIskonto1, k.kalemIskonto2, k.kalemIskonto3, k.tevkifatYuzde, s);
        const double kalemIskonto = s.kalemIskonto1 + s.kalemIskonto2 + s.kalemIskonto3;
        const double evrakIskonto = s.iskonto1 + s.iskonto2;
        t.brut += s.net + kalemIskonto + evrakIskonto;
        t.kalemIskonto += kalemIskonto;
        t.evrakIskonto += evrakIskonto;
        t.net += s.net;
        t.kdv += s.kdv;
        t.tevkifat += s.tevkifat;
        KdvToplami& oran = t.kdvOranlari[k.kdvYuzde];
        oran.net += s.net;
        oran.kdv += s.kdv;
    }
    t.toplam = t.net + t.kdv;
    return t;
}

double kayitliTutar(const KayitliSatir& s, bool kdvDahil, double iskonto1, double iskonto2, double miktar, double fiyat)
{
    const double carpim = yuvarla(miktar * fiyat, -2);
    double kalan = 1;
    for (const double oran : {s.kalemIskonto1, s.kalemIskonto2, s.kalemIskonto3, iskonto1, iskonto2})
        kalan *= 1 - oran / 100;
    const double kayitli = kdvDahil ? s.toplam : s.tutar;
    if (kalan <= 0.01 || std::isnan(kayitli))
        return carpim;
    const double tutar = yuvarla(kayitli / kalan, -2);
    return kesikFiyatTutari(tutar, carpim, miktar) ? tutar : carpim;
}

bool kesikFiyatTutari(double tutar, double carpim, double miktar)
{
    return std::fabs(tutar - carpim) <= std::fabs(miktar) * 0.00005 + 0.01;
}

double kayitliKdvOrani(const KayitliSatir& s)
{
    const double oran = s.kdvOrani, tutar = std::isnan(s.tutar) ? 0 : s.tutar, toplam = s.toplam;
    // How far a rate is from the two amounts, both rounded to four decimals by the columns.
    const auto fark = [&](double k) { return std::fabs(tutar * (1 + k / 100) - toplam); };
    constexpr double pay = 0.0002;
    if (tutar == 0 || std::isnan(toplam) || fark(oran) <= pay)
        return oran;
    // Amounts rounded to cents where they were written (a terminal's rows) stray from their rate
    // by up to a cent each; within that, only amounts with finer decimals tell another rate.
    const auto kurusta = [](double x) { return std::fabs(x * 100 - std::round(x * 100)) < 1e-6; };
    if (fark(oran) <= 0.005 * (2 + oran / 100) + 1e-9 && kurusta(tutar) && kurusta(toplam))
        return oran;
    // The ratio in hundredths of a percent; its neighbours too, since a small amount rounded to
    // four decimals tells the rate less exactly.
    const qint64 tahmin = std::llround((toplam / tutar - 1) * 10000);
    double bulunan = oran, enAz = pay;
    for (qint64 y = tahmin - 2; y <= tahmin + 2; ++y) {
        const double k = double(y) / 100;
        if (std::fabs(k - oran) <= 0.5 + 1e-9 && fark(k) <= enAz) {
            bulunan = k;
            enAz = fark(k);
        }
    }
    return bulunan;
}

KayitliSatir KayitliSatir::of(const db::Dataset& satir)
{
    const auto tutar = [&](const QString& alan) { return satir.isNull(alan) ? std::nan("") : satir.number(alan); };
    return {satir.number(QStringLiteral("KALEMISKONTO1ORAN")), satir.number(QStringLiteral("KALEMISKONTO2ORAN")),
            satir.number(QStringLiteral("KALEMISKONTO3ORAN")), satir.number(QStringLiteral("KDVORAN")),
            tutar(QStringLiteral("TUTAR")), tutar(QStringLiteral("TOTAL"))};
}

double kayitliTutar(const db::Dataset& satir, bool kdvDahil, double iskonto1, double iskonto2, double miktar,
                    double fiyat)
{
    return kayitliTutar(KayitliSatir::of(satir), kdvDahil, iskonto1, iskonto2, miktar, fiyat);
}

double kayitliKdvOrani(const db::Dataset& satir) { return kayitliKdvOrani(KayitliSatir::of(satir)); }

} // namespace core
