// The statement layouts as list pages: the header lines, the columns of each layout and the
// summary band under the rows.
#include "finance/statement_prints.h"

#include "finance/account_statement.h"

#include "field_binding.h"

#include <cmath>

namespace finance {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }
QString tutar(double v) { return core::FieldBindings::tutarMetni(v); }
QString gun(const QVariant& v) { return db::Dataset::toDateTime(v).date().toString(QStringLiteral("dd.MM.yyyy")); }

QList<core::ListeSutunu> sutunlar(EkstreBaskisi tur)
{
    if (tur == EkstreBaskisi::HareketRaporu)
        return {{s("Tarih"), 70}, {s("Açıklama"), 190}, {s("Ödendi"), 45}, {s("İşl.Tipi"), 90},
                {s("Evr.No"), 70}, {s("Vade Tarihi"), 70}, {s("Borç"), 90, true}, {s("Alacak"), 90, true}};
    QList<core::ListeSutunu> r{{s("Tarih"), 70}, {s("Açıklama"), 210}, {s("İşlem Tipi"), 110},
                               {s("Evrak No"), 80}, {s("Borç"), 90, true}, {s("Alacak"), 90, true}};
    if (tur == EkstreBaskisi::Devirli)
        r << core::ListeSutunu{s("Bakiye"), 90, true} << core::ListeSutunu{s("B/A"), 45};
    return r;
}

} // namespace

core::ListeBaskisi ekstreBaskisi(const AccountStatement& e, EkstreBaskisi tur, const QString& firma,
                                 const QDateTime& duzenlenme)
{
    core::ListeBaskisi b;
    const bool rapor = tur == EkstreBaskisi::HareketRaporu;
    b.baslik = rapor ? s("Cari Hareket Raporu") : s("Cari Hesap Ekstresi");
    b.firma = firma;
    b.duzenlenme = duzenlenme;
    b.bilgiSatirlari << s("Cari Kart Kodu : ") + e.kod() << s("Cari Ünvan : ") + e.unvan()
                     << (rapor ? s("Rapor Düzenlenme Tarih ve Saati : ") : s("Ekstre Düzenlenme Tarih ve Saati : "))
                            + duzenlenme.toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    b.sutunlar = sutunlar(tur);
    double bakiye = e.devir;
    if (tur == EkstreBaskisi::Devirli)
        b.satirlar << QStringList{e.baslangic.toString(QStringLiteral("dd.MM.yyyy")), s("Devreden Bakiye"), {}, {},
                                  tutar(std::max(bakiye, 0.0)), tutar(std::max(-bakiye, 0.0)), tutar(std::fabs(bakiye)),
                                  AccountStatement::taraf(bakiye)};
    const db::Dataset& d = e.satirlar;
    for (int i = 0; i < d.recordCount(); ++i) {
        const auto v = [&d, i](const char* alan) { return d.valueAt(i, d.fieldIndex(QLatin1String(alan))); };
        const double borc = v("BORC").toDouble(), alacak = v("ALACAK").toDouble();
        if (rapor) {
            b.satirlar << QStringList{gun(v("TARIH")), v("ACIKLAMA").toString(), v("ODENDIMIA").toString(),
                                      v("ISLEMTIPIA").toString(), v("EVRAKNO").toString(),
                                      v("VADETARIH").isNull() ? QString() : gun(v("VADETARIH")), tutar(borc), tutar(alacak)};
            continue;
        }
        QStringList satir{gun(v("TARIH")), v("ACIKLAMA").toString(), v("ISLEMTIPIA").toString(),
                          v("EVRAKNO").toString(), tutar(borc), tutar(alacak)};
        bakiye += borc - alacak;
        if (tur == EkstreBaskisi::Devirli)
            satir << tutar(std::fabs(bakiye)) << AccountStatement::taraf(bakiye);
        b.satirlar << satir;
    }
    if (tur == EkstreBaskisi::Devirli) {
        b.ozetSatirlari << QStringList{{}, s("Bakiye"), {}, {}, {}, {}, e.t3(), e.t4()};
        return b;
    }
    const int n = b.sutunlar.size();
    const auto ozet = [n](const QString& baslik, const QString& deger, const QString& borc = {}, const QString& alacak = {}) {
        QStringList r(n);
        r[1] = baslik + QStringLiteral(" : ") + deger;
        r[n - 2] = borc;
        r[n - 1] = alacak;
        return r;
    };
    b.ozetSatirlari << ozet(s("İlk Hareket Tarihi"), e.ilkTarih(), e.t1(), e.t2())
                    << ozet(s("Son Hareket Tarihi"), e.sonTarih())
                    << ozet(s("Listelenen Hareket Sayısı"), e.adet())
                    << ozet(s("Bakiye"), e.t3() + u' ' + e.t4());
    return b;
}

} // namespace finance
