// Saving price columns: each changed cell by its own bound statement, all of one save inside one
// transaction; the stored values move only after the commit.
#include "fiyat_kaydedici.h"

#include "calisma_alani.h"
#include "fiyat_kolonu.h"

#include "db/connection.h"
#include "db/dataset.h"
#include "db/dialect.h"

#include <QDateTime>
#include <QSet>

namespace fiyatyonetim {
namespace {

// Writes changed price cells to the database and then marks them as stored. For each column the
// save collects the changed rows, checks that the list or account and the cards still exist, and
// writes cell by cell through the writer of the column's kind. Helpers return false on failure:
// those that detect a deleted record set hata_ themselves, while database errors leave it empty
// for kaydet to fill from the connection. A sub-list's priority and dates are read into members
// before its cells are written, since new lines take them from there.
QVariant bosTarih() { return QVariant(QMetaType::fromType<QDateTime>()); }

// A sub-list date as the client's price-list store writes it: the day at 00:00; none (null or
// zero) is NULL.
QVariant gunDegeri(const QVariant& v)
{
    // The time of day is dropped, so 15.03.2024 14:30 is bound as 15.03.2024 00:00. Dates up to
    // and including 01.01.1900 count as none.
    const QDateTime t = db::Dataset::toDateTime(v);
    if (v.isNull() || !t.isValid() || t.date() <= QDate(1900, 1, 1))
        return bosTarih();
    return QDateTime(t.date(), QTime(0, 0));
}

} // namespace

bool FiyatKaydedici::kaydet(const QStringList& anahtarlar)
{
    hata_.clear();
    yazilan_ = 0;
    db::Connection& c = *alan_.baglanti();
    // Declared before the transaction, so it is destroyed after it: on an early return the
    // rollback is done before the grid is attached again. It also brings back the current row that
    // the moveTo calls below change.
    Yuruyus y(alan_);
    // Rows are kept aside until the commit; moving stored values earlier would make cells look
    // saved after a rollback.
    QList<QPair<QString, QList<int>>> yazilanlar; // key -> rows written
    db::Transaction t(c);
    if (!t.started()) {
        hata_ = c.lastError();
        return false;
    }
    for (const QString& anahtar : anahtarlar) {
        // No price column is lost by this test, because the keys FiyatKolonu builds begin with F,
        // D or C.
        if (anahtar.startsWith(u'E', Qt::CaseInsensitive))
            continue;
        FiyatKolonu k;
        if (!alan_.kolonBilgisiAl(anahtar, &k))
            continue;
        QList<int> satirlar;
        if (!kolonYaz(k, &satirlar)) {
            // A message naming the deleted record is already set and must not be overwritten by
            // the connection's last error, which need not belong to this failure.
            if (hata_.isEmpty())
                hata_ = c.lastError();
            return false; // the guard rolls everything back
        }
        yazilanlar.append({k.anahtar, satirlar});
    }
    if (!t.commit()) {
        hata_ = c.lastError();
        return false;
    }
    for (const auto& [anahtar, satirlar] : yazilanlar) {
        // Both field positions are looked up once per column; the loop then copies value to stored
        // value, after which the two agree and the cell no longer counts as changed.
        const int d = alan_.rx.fieldIndex(anahtar), s = alan_.rx.fieldIndex(FiyatCalismaAlani::saklananAlan(anahtar));
        for (int satir : satirlar) {
            alan_.rx.moveTo(satir);
            alan_.rx.setValue(s, alan_.rx.value(d));
        }
        yazilan_ += int(satirlar.size());
    }
    return true;
}

bool FiyatKaydedici::kolonYaz(const FiyatKolonu& k, QList<int>* satirlar)
{
    if (alan_.logYaz) {
        alan_.logYaz((alan_.rx.eof() ? QString() : alan_.rx.text(QStringLiteral("STOKISIM")))
                     + QString::fromUtf8(" Stok Kartı Standart Fiyat Değerleri Güncelleniyor"));
    }
    // Runs before any cell of the column is written, because listeKalemiYaz binds the priority and
    // dates left here; without it a new line would carry those of a sub-list saved earlier.
    if (k.tip == 1 && k.alt > 0 && !altListeOku(k))
        return false;
    const int stokId = alan_.rx.fieldIndex(QStringLiteral("STOKID")), d = alan_.rx.fieldIndex(k.anahtar);
    QList<int> degisen;
    for (int i = 0; i < alan_.rx.recordCount(); ++i)
        if (alan_.hucreDegisti(i, k.anahtar))
            degisen << i;
    // A column without changes succeeds before the existence checks, so a list deleted meanwhile
    // does not stop the save of other columns.
    if (degisen.isEmpty())
        return true;
    if (!sahibiVar(k) || !kartlarVar(degisen))
        return false;
    // The first failing cell ends the column. `satirlar` is filled only when every cell was
    // written, so the caller never receives a partial list.
    for (int i : degisen)
        if (!hucreYaz(k, db::Dataset::toInteger(alan_.rx.valueAt(i, stokId)), alan_.rx.valueAt(i, d)))
            return false;
    *satirlar = degisen;
    return true;
}

// The cards of the changed cells, read in one batched query a portion: a card another user
// deleted since the load would take an update that changes nothing, or a line or special price
// under no card, and the save would say written.
bool FiyatKaydedici::kartlarVar(const QList<int>& satirlar)
{
    const int stokId = alan_.rx.fieldIndex(QStringLiteral("STOKID"));
    constexpr int kParca = 500; // bound values per IN list
    // mid() shortens the last portion by itself: 1201 changed rows are asked as 500, 500 and 201.
    for (qsizetype i = 0; i < satirlar.size(); i += kParca) {
        const QList<int> parca = satirlar.mid(i, kParca);
        QVariantList p;
        for (int r : parca)
            p << alan_.rx.valueAt(r, stokId);
        db::Dataset d;
        if (!alan_.baglanti()->query(QStringLiteral("SELECT ID FROM stoktanim WHERE ID IN (") + db::placeholders(p.size()) + u')',
                                     d, p))
            return false;
        // The query returns only the cards that exist, so an ID absent from this set is a deleted
        // card. The rows are then checked in their table order, which makes the message name the
        // first one missing.
        QSet<qint64> var;
        for (d.first(); !d.eof(); d.next())
            var.insert(d.integer(QStringLiteral("ID")));
        for (int r : parca)
            if (!var.contains(db::Dataset::toInteger(alan_.rx.valueAt(r, stokId)))) {
                hata_ = alan_.rx.valueAt(r, alan_.rx.fieldIndex(QStringLiteral("STOKKOD"))).toString()
                    + QString::fromUtf8(" stok kartı artık yok, değerleri kaydedilemedi");
                return false;
            }
    }
    return true;
}

bool FiyatKaydedici::hucreYaz(const FiyatKolonu& k, qint64 stokId, const QVariant& deger)
{
    switch (k.tip) {
    case 0: return kartFiyatiYaz(k, stokId, deger);
    case 1: return listeKalemiYaz(k, stokId, deger);
    case 2: return ozelFiyatYaz(k, stokId, deger);
    default: return true;
    }
}

bool FiyatKaydedici::kartFiyatiYaz(const FiyatKolonu& k, qint64 stokId, const QVariant& deger)
{
    // A card's price has no blank state here: a cleared cell is written as 0, and degerSorgusu
    // also reads NULL as 0.
    const double f = deger.isNull() ? 0.0 : db::Dataset::toNumber(deger);
    // A column name cannot be bound, so it is put into the text; fiyatAlani takes it from a fixed
    // table, and price and ID stay bound.
    return alan_.baglanti()->exec(QStringLiteral("UPDATE stoktanim SET %1=? WHERE ID=?").arg(FiyatKolonu::fiyatAlani(k.no)),
                                  {f, stokId});
}

bool FiyatKaydedici::altListeOku(const FiyatKolonu& k)
{
    db::Dataset a;
    if (!alan_.baglanti()->query(QStringLiteral("SELECT ONCELIK,ILKTARIH,SONTARIH FROM fiyataltliste WHERE ID=?"), a, {k.alt}))
        return false;
    // A missing sub-list gives priority 0 and null dates instead of an error; when cells have
    // changed, sahibiVar then refuses the save with a message.
    oncelik_ = a.isEmpty() ? QVariant(0) : QVariant(a.integer(QStringLiteral("ONCELIK")));
    ilkTarih_ = a.isEmpty() ? bosTarih() : gunDegeri(a.value(QStringLiteral("ILKTARIH")));
    sonTarih_ = a.isEmpty() ? bosTarih() : gunDegeri(a.value(QStringLiteral("SONTARIH")));
    return true;
}

// The list (with its sub-list) or the account a column writes under, asked before its first
// changed cell: deleted by another user meanwhile, the lines and prices would be written under a
// record no one sees.
bool FiyatKaydedici::sahibiVar(const FiyatKolonu& k)
{
    if (k.tip == 0)
        return true;
    // The sub-list query also requires that it belongs to this list, so both must exist and match.
    const QString sql = k.tip == 2 ? QStringLiteral("SELECT ID FROM chtanim WHERE ID=?")
                        : k.alt > 0 ? QStringLiteral("SELECT fa.ID FROM fiyataltliste fa,fiyatliste f WHERE f.ID=?"
                                                     " AND fa.FIYATLISTEID=f.ID AND fa.ID=?")
                                    : QStringLiteral("SELECT ID FROM fiyatliste WHERE ID=?");
    db::Dataset d;
    // The values must follow the choice of query above: list then sub-list for the joined one, a
    // single ID for the others.
    if (!alan_.baglanti()->query(sql, d, k.tip == 1 && k.alt > 0 ? QVariantList{k.no, k.alt} : QVariantList{k.no}))
        return false;
    if (d.isEmpty())
        hata_ = k.logIsim + QString::fromUtf8(" artık yok, değerleri kaydedilemedi");
    return !d.isEmpty();
}

bool FiyatKaydedici::listeKalemiYaz(const FiyatKolonu& k, qint64 stokId, const QVariant& deger)
{
    db::Connection& c = *alan_.baglanti();
    db::Dataset kalem;
    const bool bulundu = k.alt > 0
        ? c.query(QStringLiteral("SELECT fk.ID FROM fiyatlistekalem fk,fiyataltliste fa WHERE fk.ALTLISTEID=fa.ID"
                                 " AND fa.FIYATLISTEID=? AND fk.STOKID=? AND fa.ID=? ORDER BY fk.ID LIMIT 1"),
                  kalem, {k.no, stokId, k.alt})
        : c.query(QStringLiteral("SELECT ID FROM fiyatlistekalem WHERE FIYATLISTEID=? AND STOKID=? ORDER BY ID LIMIT 1"), kalem,
                  {k.no, stokId});
    if (!bulundu)
        return false;
    if (!kalem.isEmpty()) {
        // A cleared cell keeps its line and stores -1, which the load turns back into a blank
        // because it is below 0.
        const double f = deger.isNull() ? -1.0 : db::Dataset::toNumber(deger);
        return c.exec(QStringLiteral("UPDATE fiyatlistekalem SET FIYAT=? WHERE ID=?"), {f, kalem.integer(QStringLiteral("ID"))});
    }
    if (deger.isNull())
        return true; // a blank cell without a line writes nothing
    if (k.alt > 0) {
        // The new line copies the sub-list's priority and dates from the members altListeOku
        // filled, in the order of the last three placeholders.
        return c.exec(QStringLiteral("INSERT INTO fiyatlistekalem (FIYATLISTEID,ALTLISTEID,STOKID,FIYAT,ISKONTO1,ISKONTO2,"
                                     "ISKONTO3,ONCELIK,ILKTARIH,SONTARIH) VALUES (?,?,?,?,-1,-1,-1,?,?,?)"),
                      {k.no, k.alt, stokId, db::Dataset::toNumber(deger), oncelik_, ilkTarih_, sonTarih_});
    }
    return c.exec(QStringLiteral("INSERT INTO fiyatlistekalem (FIYATLISTEID,ALTLISTEID,STOKID,FIYAT,ISKONTO1,ISKONTO2,ISKONTO3)"
                                 " VALUES (?,0,?,?,-1,-1,-1)"),
                  {k.no, stokId, db::Dataset::toNumber(deger)});
}

bool FiyatKaydedici::ozelFiyatYaz(const FiyatKolonu& k, qint64 stokId, const QVariant& deger)
{
    db::Connection& c = *alan_.baglanti();
    if (deger.isNull()) // every row of the pair goes, so no older duplicate comes back
        return c.exec(QStringLiteral("DELETE FROM fiyat WHERE CHID=? AND STOKID=?"), {k.no, stokId});
    db::Dataset satir;
    if (!c.query(QStringLiteral("SELECT ID FROM fiyat WHERE CHID=? AND STOKID=? ORDER BY ID LIMIT 1"), satir, {k.no, stokId}))
        return false;
    // Inserts only when the pair has no row yet; otherwise the row of lowest ID is updated, the
    // one the load shows.
    if (satir.isEmpty())
        return c.exec(QStringLiteral("INSERT INTO fiyat (CHID,STOKID,SATISFIYAT) VALUES (?,?,?)"),
                      {k.no, stokId, db::Dataset::toNumber(deger)});
    return c.exec(QStringLiteral("UPDATE fiyat SET SATISFIYAT=? WHERE ID=?"),
                  {db::Dataset::toNumber(deger), satir.integer(QStringLiteral("ID"))});
}

} // namespace fiyatyonetim
