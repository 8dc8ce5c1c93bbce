// The price lookup's statements, with every ID and the document day bound. A list line's
// open dates are NULL tests, so both engines compare only real dates with the day.
#include "u_genel_fiyat.h"

#include "bind_dbu.h"
#include "u_genel_ortak.h"

#include <QStringList>

namespace core {
namespace {

// The index is the `tur` of fiyat_listedegeri, so the order is fixed: 0 is the price, 1 to 3 the
// discounts of the same number.
const QString kListeDegerleri[4] = {QStringLiteral("FIYAT"), QStringLiteral("ISKONTO1"), QStringLiteral("ISKONTO2"),
                                    QStringLiteral("ISKONTO3")};

QString listeSql(int tur)
{
    const QString& c = kListeDegerleri[tur];
    // The column goes into the text because a name cannot be bound; the four values are bound as
    // stock, list, day, day. The >=0 test also drops NULL, which leaves -1 free to mean "no line".
    // The CASE ranks a dated start before an open one itself, because engines differ on where NULL
    // sorts.
    return QStringLiteral("SELECT fk.%1 AS DEGER, fk.ALTLISTEID FROM fiyatlistekalem fk, fiyatliste f"
                          " WHERE fk.STOKID=? AND fk.FIYATLISTEID=f.ID AND f.AKTIF=1 AND fk.FIYATLISTEID=?"
                          " AND fk.%1>=0"
                          " AND (fk.ILKTARIH IS NULL OR fk.ILKTARIH<=?) AND (fk.SONTARIH IS NULL OR fk.SONTARIH>=?)"
                          " ORDER BY COALESCE(fk.ONCELIK,0) DESC,CASE WHEN fk.ILKTARIH IS NULL THEN 0 ELSE 1 END DESC,"
                          " fk.ILKTARIH DESC,fk.ID DESC LIMIT 1")
        .arg(c);
}

const QString& listeSqlOf(int tur)
{
    // The four texts are built once, on the first call. The index is not checked here;
    // fiyat_listedegeri does that first.
    static const QString sql[4] = {listeSql(0), listeSql(1), listeSql(2), listeSql(3)};
    return sql[tur];
}

const QString kCariSql = QStringLiteral(
    "SELECT FIYATKRITERI,FIYATLISTEID,ALISFIYATLISTEID,ISKONTO1VAR,ISKONTO2VAR,ISKONTO3VAR FROM chtanim WHERE ID=?");
const QString kStokSql = QStringLiteral("SELECT ISKONTO1,ISKONTO2,ISKONTO3,FIYAT1,FIYAT2,FIYAT3,FIYAT4,FIYAT5,"
                                        "FIYATPERAKENDE,FIYATALIS FROM stoktanim WHERE ID=?");
const QString kOzelFiyatSql = QStringLiteral("SELECT ALISFIYAT,SATISFIYAT FROM fiyat WHERE STOKID=? AND CHID=? ORDER BY ID LIMIT 1");
// FIYATKRITERI is the index: 0 takes FIYAT1, 5 FIYATPERAKENDE, 6 FIYATALIS.
const QString kKriterFiyatlari[7] = {QStringLiteral("FIYAT1"), QStringLiteral("FIYAT2"), QStringLiteral("FIYAT3"),
                                     QStringLiteral("FIYAT4"), QStringLiteral("FIYAT5"),
                                     QStringLiteral("FIYATPERAKENDE"), QStringLiteral("FIYATALIS")};
const QString kIskontoVar[3] = {QStringLiteral("ISKONTO1VAR"), QStringLiteral("ISKONTO2VAR"),
                                QStringLiteral("ISKONTO3VAR")};
const QString kIskonto[3] = {QStringLiteral("ISKONTO1"), QStringLiteral("ISKONTO2"), QStringLiteral("ISKONTO3")};

// Step a of either side: each flagged discount a list value of 0 or more overrides.
void listeIskontolari(const FiyatListesiBaglami& b, bool alis, const bool (&var)[3], double* (&iskonto)[3])
{
    for (int n = 0; n < 3; ++n) {
        if (!var[n])
            continue;
        // Kind 0 is the price, so discount n sits at n + 1. With 5 already taken from the card, a
        // list value of 0 makes it 0, while -1 (no line) keeps the 5.
        const double v = fiyat_listedegeri(b, n + 1, alis);
        if (v >= 0)
            *iskonto[n] = yuvarla(v, -2);
    }
}

// A positive list price, rounded to 4 decimals; false leaves the price alone.
bool listeFiyati(const FiyatListesiBaglami& b, bool alis, double& fiyat)
{
    const double v = fiyat_listedegeri(b, 0, alis);
    // Unlike a discount, a price of 0 counts as none. Only the best line is read, so when that one
    // holds 0 the next rule decides.
    if (v <= 0)
        return false;
    fiyat = yuvarla(v, -4);
    return true;
}

} // namespace

double fiyat_listedegeri(const FiyatListesiBaglami& b, int tur, bool alis, qint64* altListeId)
{
    // Cleared before the early returns, so the caller never keeps an old sub-list.
    if (altListeId)
        *altListeId = 0;
    if (tur < 0 || tur > 3)
        return -1;
    // Midnight stands for the whole day: a line that starts at 08:00 that day is not yet valid,
    // one that ends at 00:00 still is.
    const QDateTime gun(b.tarih, QTime(0, 0));
    const db::Dataset r =
        genel::oku(listeSqlOf(tur), {b.stokId, alis ? b.alisListeId : b.satisListeId, gun, gun});
    if (r.isEmpty())
        return -1;
    if (altListeId)
        *altListeId = r.integer(QStringLiteral("ALTLISTEID"));
    return r.number(QStringLiteral("DEGER"));
}

void fiyat_bul(qint64 chId, qint64 stokId, bool alis, double& fiyat, double& iskonto1, double& iskonto2,
               double& iskonto3, const QDateTime& tarih)
{
    const db::Dataset cari = genel::oku(kCariSql, {chId});
    const db::Dataset stok = genel::oku(kStokSql, {stokId});
    bool var[3];
    // The pointers let the loops write straight into the caller's variables; a discount without
    // its flag keeps the value it came in with.
    double* iskonto[3] = {&iskonto1, &iskonto2, &iskonto3};
    for (int n = 0; n < 3; ++n) {
        var[n] = cari.boolean(kIskontoVar[n]);
        // The card's discount goes in first, as the fallback that listeIskontolari may override.
        if (var[n])
            *iskonto[n] = stok.number(kIskonto[n]);
    }
    const FiyatListesiBaglami b{stokId, cari.integer(QStringLiteral("FIYATLISTEID")),
                                cari.integer(QStringLiteral("ALISFIYATLISTEID")), tarih.date()};
    if (alis) {
        if (b.alisListeId > 0) {
            listeIskontolari(b, true, var, iskonto);
            if (listeFiyati(b, true, fiyat))
                return;
        }
        fiyat = stok.number(QStringLiteral("FIYATALIS"));
        return;
    }
    // Done before the special price is looked up, because that price replaces only the price and
    // the list discounts still apply beside it.
    if (b.satisListeId > 0)
        listeIskontolari(b, false, var, iskonto);
    const db::Dataset ozel = genel::oku(kOzelFiyatSql, {stokId, chId});
    // The row's existence decides, not its value: a SATISFIYAT of 0 is taken too.
    if (!ozel.isEmpty()) {
        fiyat = ozel.number(QStringLiteral("SATISFIYAT"));
        return;
    }
    if (b.satisListeId > 0 && listeFiyati(b, false, fiyat))
        return;
    const qint64 kriter = cari.integer(QStringLiteral("FIYATKRITERI"));
    // Outside 0 to 6 the caller's price stays as it was; the test also guards the array index.
    if (kriter >= 0 && kriter <= 6)
        fiyat = stok.number(kKriterFiyatlari[kriter]);
}

double ver_carikdvyuzde(qint64 chId, qint64 stokId)
{
    static const QString kriterSql = QStringLiteral("SELECT KDVKRITERI FROM chtanim WHERE ID=?");
    static const QString oranSql[2] = {QStringLiteral("SELECT KDVYUZDE2 AS ORAN FROM stoktanim WHERE ID=?"),
                                       QStringLiteral("SELECT KDVYUZDE3 AS ORAN FROM stoktanim WHERE ID=?")};
    const qint64 kriter = genel::oku(kriterSql, {chId}).integer(QStringLiteral("KDVKRITERI"));
    if (kriter == 0)
        return -1;
    if (kriter == 1 || kriter == 2)
        return genel::oku(oranSql[kriter - 1], {stokId}).number(QStringLiteral("ORAN"));
    return 0;
}

} // namespace core
