// The list query, the columns and the bulk statements of the stock code/title table.
#include "stock/stok_kod_unvan.h"

#include "db/connection.h"

#include <utility>

namespace stock {

// Supplies the stock code/title table with its query lines, its grid columns, the choice of column
// fields and the statements that write the active flag and the special codes. The grid finds its
// data by field name, including AKTIFSTR, which exists only in this query and not in stoktanim. A
// NULL AKTIF counts as 0 and reads "Pasif". The writers change one card by ID and pass on the
// result of the statement.
QStringList stokKodUnvanSorgusu()
{
    return {QStringLiteral("SELECT st.*,"), QStringLiteral("CASE"),
            QStringLiteral("WHEN COALESCE(st.AKTIF,0)=1 then 'Aktif'"),
            QStringLiteral("WHEN COALESCE(st.AKTIF,0)=0 then 'Pasif'"), QStringLiteral("END as AKTIFSTR"),
            QStringLiteral("from stoktanim st"), QStringLiteral("where st.ID>0"),
            QStringLiteral("ORDER BY st.STOKSIRA,st.STOKKOD")};
}

const QList<StokKolonOgesi>& stokKolonOgeleri()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const QList<StokKolonOgesi> ogeler{
        {"Birim", "BIRIM"},           {"Özel Kod 1", "OZELKOD1"},   {"Özel Kod 2", "OZELKOD2"},
        {"Özel Kod 3", "OZELKOD3"},   {"Fiyat 1", "FIYAT1"},        {"Fiyat 2", "FIYAT2"},
        {"Fiyat 3", "FIYAT3"},        {"Fiyat 4", "FIYAT4"},        {"Fiyat 5", "FIYAT5"},
        {"Fiyat Perakende", "FIYATPERAKENDE"}, {"Fiyat Alış", "FIYATALIS"}, {"Stok Sırası", "STOKSIRA"},
        {"Barkod 1", "BARKOD1"},      {"Barkod 2", "BARKOD2"},      {"Aktif/Pasif", "AKTIFSTR"},
        {"İskonto 1", "ISKONTO1"},    {"İskonto 2", "ISKONTO2"},    {"İskonto 3", "ISKONTO3"},
        {"Kdv%", "KDVYUZDE"},         {"Özel Kod 4", "OZELKOD4"},   {"Özel Kod 5", "OZELKOD5"},
        {"Entegrasyon Kodu", "ENTEGRASYONKOD"}};
    return ogeler;
}

QList<grid::ColumnDef> stokKodUnvanSutunlari()
{
    QList<grid::ColumnDef> s{grid::column("STOKSIRA", "Sıra", 45), grid::column("STOKKOD", "Stok Kodu", 120),
                             grid::column("STOKISIM", "Stok İsmi", 260), grid::column("BIRIM", "Birim", 60),
                             grid::column("OZELKOD1", "Özel Kod 1", 110), grid::column("OZELKOD2", "Özel Kod 2", 110),
                             grid::column("OZELKOD3", "Özel Kod 3", 110)};
    // Position 1 is STOKKOD; a column inserted before it would move the bold face to another
    // field.
    s[1].bold = true;
    // Columns added through this helper start hidden. Thousands separators need at least one
    // decimal place, so KDVYUZDE with 0 and the text columns with -1 get none.
    const auto ek = [&s](const char* alan, const char* baslik, int genislik, int ondalik = -1) {
        grid::ColumnDef c = grid::column(alan, baslik, genislik, ondalik);
        c.thousands = ondalik > 0;
        c.visible = false;
        s << c;
    };
    ek("BARKOD1", "Barkod 1", 110);
    ek("BARKOD2", "Barkod 2", 110);
    ek("ISKONTO1", "İskonto 1", 75, 2);
    ek("ISKONTO2", "İskonto 2", 75, 2);
    ek("ISKONTO3", "İskonto 3", 75, 2);
    // Prices as the card keeps them, to four places ("42,50", "1.234,5679").
    for (const auto& [alan, baslik] : {std::pair{"FIYAT1", "Fiyat 1"}, {"FIYAT2", "Fiyat 2"}, {"FIYAT3", "Fiyat 3"},
                                       {"FIYAT4", "Fiyat 4"}, {"FIYAT5", "Fiyat 5"}, {"FIYATPERAKENDE", "Fiyat Per."},
                                       {"FIYATALIS", "Fiyat Alış"}}) {
        ek(alan, baslik, 90, 2);
        // Works on the column ek has just appended, so it must follow that call directly.
        grid::showAsPrice(s.last());
    }
    ek("KDVYUZDE", "Kdv%", 50, 0);
    ek("AKTIFSTR", "Aktif", 55);
    ek("OZELKOD4", "Özel Kod 4", 110);
    ek("OZELKOD5", "Özel Kod 5", 110);
    ek("ENTEGRASYONKOD", "Entegrasyon Kodu", 130);
    return s;
}

int stokOzelKodListesi(int kodNo)
{
    // Codes 1 to 3 use the lists of the same number, but 4 and 5 use 13 and 14: the movement
    // listing already uses lists 4 to 10 for accounts, invoices and movements. A code outside 1 to
    // 5 gives 0.
    static const int listeler[] = {1, 2, 3, 13, 14};
    return kodNo >= 1 && kodNo <= 5 ? listeler[kodNo - 1] : 0;
}

bool stokAktifYaz(db::Connection& c, qint64 id, bool aktif)
{
    return c.exec(QStringLiteral("UPDATE stoktanim SET AKTIF=? where ID=?"), {aktif ? 1 : 0, id});
}

bool stokOzelKodYaz(db::Connection& c, qint64 id, int kodNo, const QString& deger)
{
    // The number becomes part of the column name and cannot be bound, so it is checked before the
    // statement is built. A refused number returns false without reaching the database.
    if (kodNo < 1 || kodNo > 5)
        return false;
    return c.exec(QStringLiteral("UPDATE stoktanim SET OZELKOD%1=? where ID=?").arg(kodNo), {deger, id});
}

} // namespace stock
