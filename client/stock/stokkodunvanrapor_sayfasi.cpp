// The fixed A4 page of the stock code/title report ("Yazdır"): one line per listed card and,
// under "Yekün", the balances of the same cards summed per unit, on the core's list page.
#include "stock/stokkodunvanraporfrm.h"

#include "bind_scm.h"
#include "client_context.h"
#include "db_error.h"
#include "query.h"
#include "sayfa_baskisi.h"

#include "grid/grid_model.h"
#include "grid/number_format.h"

namespace stock {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// A quantity as the grid shows it: the movements' three places, at least two ("0,125", "8,00").
QString miktarMetni(const QVariant& v) { return v.isNull() ? QString() : grid::formatNumber(v.toDouble(), 3, true, 2); }

} // namespace

QList<QStringList> Tstokkodunvanraporfrm::altToplamHazirla()
{
    const RaporSorgusu q = stokKodUnvanYekunSorgusu(durum_);
    core::Query toplamlar(core::ClientContext::current()->data.FirmaConnection);
    toplamlar.SQL = q.satirlar;
    toplamlar.params = q.degerler;
    QList<QStringList> out;
    try {
        toplamlar.open();
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
        return out;
    }
    for (toplamlar.first(); !toplamlar.eof(); toplamlar.next())
        out << QStringList{miktarMetni(toplamlar.value(QStringLiteral("MIKTAR"))), toplamlar.text(QStringLiteral("BIRIM"))};
    return out;
}

core::ListeBaskisi Tstokkodunvanraporfrm::sayfaBaskisi()
{
    core::ListeBaskisi b;
    b.baslik = s("Stok Kod Ünvan Raporu");
    b.firma = core::ClientContext::current()->login().firmaIsim();
    b.duzenlenme = QDateTime::currentDateTime();
    b.bilgiSatirlari << s("Rapor Düzenlenme Tarih ve Saati : ")
                            + b.duzenlenme.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    b.sutunlar = {{QStringLiteral("Stok Kodu"), 110}, {s("Stok İsmi"), 300},
                  {QStringLiteral("Topl. Miktar"), 90, true}, {QStringLiteral("Birim"), 60},
                  {QStringLiteral("Kritik"), 70, true},       {QStringLiteral("Max"), 70, true}};
    for (int k = 0; k < model->sourceRowCount(); ++k) {
        const auto metin = [this, k](const char* alan) { return model->text(k, QLatin1String(alan)); };
        const auto miktar = [this, k](const char* alan) { return miktarMetni(model->value(k, QLatin1String(alan))); };
        b.satirlar << QStringList{metin("STOKKOD"), metin("STOKISIM"), miktar("MIKTAR"),
                                  metin("BIRIM"),   miktar("KRITIKSTOK"), miktar("MAXSTOK")};
    }
    b.ozetSatirlari << QStringList{s("Yekün")};
    for (const QStringList& t : altToplamHazirla())
        b.ozetSatirlari << QStringList{QString(), QString(), t.value(0), t.value(1)};
    // The label under the wide name column, where it is not cut; the count under the quantities.
    b.ozetSatirlari << QStringList{QString(), s("Listelenen Hareket Sayısı"), QString::number(kartSayisi())};
    return b;
}

void Tstokkodunvanraporfrm::duzelt_yazdirClick() { core::listeOnizle(sayfaBaskisi(), this); }

} // namespace stock
