// The stock price grid's table and save: one query for the cards, one per account matched to
// the rows through a hash of card IDs, and a save that binds every value and runs in one
// transaction, so a failed statement leaves the database and the changed rows as they were.
#include "pricing/stock_price_grid.h"

#include "pricing/price_copy.h"
#include "pricing/special_prices.h"

#include "bind_dbu.h"
#include "u_yetki.h"

#include "db/connection.h"
#include "db/dialect.h"
#include "refused_rows.h"
#include "spreadsheet_reader.h"

#include <QHash>
#include <QSet>
#include <QLocale>

#include <cmath>

namespace pricing {

namespace {

// These names close both the field list and each loaded row, so tabloAlanlari and yukle must take
// them from here in the same order.
const QStringList kKodlar{QStringLiteral("OZELKOD1"), QStringLiteral("OZELKOD2"), QStringLiteral("OZELKOD3")};

// The order is a contract, since rows are built and read by position: ID 0, STOKKOD 1, STOKISIM 2,
// then value and copy side by side (ISKONTO1 at 3, its copy at 4, up to FIYATPERAKENDE at 21 and
// 22), the account pairs at 23-26 and the codes at 27-29. Code that reads index + 1 as the copy
// breaks if anything comes between a pair.
QStringList tabloAlanlari()
{
    QStringList f{QStringLiteral("ID"), QStringLiteral("STOKKOD"), QStringLiteral("STOKISIM")};
    for (const QString& a : StockPriceGrid::degerAlanlari())
        f << a << StockPriceGrid::kopyaAlani(a);
    for (int h = 1; h <= 2; ++h)
        f << StockPriceGrid::cariAlani(h) << StockPriceGrid::kopyaAlani(StockPriceGrid::cariAlani(h));
    return f + kKodlar;
}

// A null of type double: "no special price", which the account columns keep apart from a price of
// 0.
const QVariant kBos{QMetaType::fromType<double>()};

} // namespace

StockPriceGrid::StockPriceGrid(db::Connection& c) : c_(c), rx_(tabloAlanlari()) {}

// These names serve both as table fields and, in kartYaz, as column names put straight into the
// UPDATE text, so each must be a real column of stoktanim.
const QStringList& StockPriceGrid::degerAlanlari()
{
    static const QStringList f{QStringLiteral("ISKONTO1"), QStringLiteral("ISKONTO2"), QStringLiteral("ISKONTO3"),
                               QStringLiteral("FIYATALIS"), QStringLiteral("FIYAT1"), QStringLiteral("FIYAT2"),
                               QStringLiteral("FIYAT3"), QStringLiteral("FIYAT4"), QStringLiteral("FIYAT5"),
                               QStringLiteral("FIYATPERAKENDE")};
    return f;
}

QString StockPriceGrid::cariAlani(int hesap) { return QStringLiteral("C%1FIYAT").arg(hesap); }

bool StockPriceGrid::basarisiz(const QString& hata)
{
    hata_ = hata;
    return false;
}

bool StockPriceGrid::yukle()
{
    hata_.clear();
    // The table and both accounts are cleared before the query runs, so a failed load leaves an
    // empty grid and not stale prices.
    rx_.clear();
    hesaplar_[0] = hesaplar_[1] = Hesap{};
    db::Dataset d;
    if (!c_.query(QStringLiteral("SELECT st.ID,st.STOKKOD,st.STOKISIM,st.FIYATALIS,st.FIYAT1,st.FIYAT2,st.FIYAT3,"
                                 "st.FIYAT4,st.FIYAT5,st.FIYATPERAKENDE,st.ISKONTO1,st.ISKONTO2,st.ISKONTO3,"
                                 "st.OZELKOD1,st.OZELKOD2,st.OZELKOD3 FROM stoktanim st WHERE st.AKTIF=1 ORDER BY st.STOKKOD"),
                  d))
        return basarisiz(c_.lastError());
    QVector<db::Dataset::Row> rows;
    rows.reserve(d.recordCount());
    for (d.first(); !d.eof(); d.next()) {
        db::Dataset::Row r{d.integer(QStringLiteral("ID")), d.text(QStringLiteral("STOKKOD")), d.text(QStringLiteral("STOKISIM"))};
        // Each value goes in twice, as value and as saved copy, so a freshly loaded row tests as
        // unchanged. The appends must follow the field order of tabloAlanlari.
        for (const QString& a : degerAlanlari()) {
            const double v = d.number(a); // NULL reads as 0
            r << v << v;
        }
        // Value and copy of the two account slots, empty because no account is chosen after a
        // load.
        r << kBos << kBos << kBos << kBos;
        for (const QString& k : kKodlar)
            r << d.text(k);
        rows << r;
    }
    rx_.setRows(std::move(rows));
    rx_.first();
    return true;
}

QString StockPriceGrid::cariSec(int hesap, qint64 chId)
{
    // 3 - hesap is the other slot (1 gives 2, 2 gives 1). The test for chId > 0 keeps two empty
    // slots, both with ID 0, from counting as the same account.
    if (chId > 0 && chId == cariId(3 - hesap))
        return QStringLiteral("%1. Cari Özel Fiyat Listesinde de aynı cari kart seçilmiş").arg(3 - hesap);
    Hesap& h = hesaplar_[hesap - 1];
    h.id = chId;
    h.unvan = c_.scalar(QStringLiteral("SELECT CHUNVAN FROM chtanim WHERE ID=?"), {chId}).toString();
    cariFiyatlariYukle(hesap);
    return {};
}

void StockPriceGrid::cariKapat(int hesap)
{
    // The ID must be reset first: with ID 0 the load below runs no query and only blanks the two
    // columns.
    hesaplar_[hesap - 1] = Hesap{};
    cariFiyatlariYukle(hesap);
}

// Works on a copy of the rows and puts it back in one go. Value and copy are blanked in every row
// first, so prices typed but not saved in this slot are dropped, and a failed query leaves the
// column empty.
bool StockPriceGrid::cariFiyatlariYukle(int hesap)
{
    hata_.clear();
    const int alan = rx_.fieldIndex(cariAlani(hesap));
    QVector<db::Dataset::Row> rows = rx_.allRows();
    QHash<qint64, int> satirlar;
    for (int i = 0; i < rows.size(); ++i) {
        rows[i][alan] = rows[i][alan + 1] = kBos;
        satirlar.insert(db::Dataset::toInteger(rows[i][0]), i);
    }
    bool ok = true;
    if (const qint64 id = cariId(hesap); id > 0) {
        db::Dataset d;
        // With rows 5 (price 10) and 9 (price 12) for one card, 9 is read first and 5 then
        // overwrites it with 10, the row ciftSatiri would pick. Prices of cards that are not in
        // the grid, such as passive ones, find no row in the hash and are passed over.
        ok = c_.query(QStringLiteral("SELECT STOKID,SATISFIYAT FROM fiyat WHERE CHID=? ORDER BY ID DESC"), d, {id});
        // Descending, so the pair's lowest row (the one every reader takes) is set last.
        for (d.first(); ok && !d.eof(); d.next())
            if (const auto it = satirlar.constFind(d.integer(QStringLiteral("STOKID"))); it != satirlar.cend())
                rows[*it][alan] = rows[*it][alan + 1] = d.number(QStringLiteral("SATISFIYAT"));
        if (!ok)
            hata_ = c_.lastError();
    }
    // The rows keep their order, so the same row number is still the same card after the
    // replacement.
    const int cur = rx_.recNo();
    rx_.setRows(std::move(rows));
    rx_.moveTo(cur);
    return ok;
}

int StockPriceGrid::satirOf(const QString& stokKod) const
{
    const QVector<db::Dataset::Row>& rows = rx_.allRows();
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i][1].toString() == stokKod)
            return i;
    return -1;
}

// A row number outside the table gives an empty variant, because value() is used instead of
// indexing.
QVariant StockPriceGrid::deger(int satir, const QString& alan) const
{
    return rx_.allRows().value(satir).value(rx_.fieldIndex(alan));
}

void StockPriceGrid::degerYaz(int satir, const QString& alan, const QVariant& v)
{
    if (satir < 0 || satir >= satirSayisi())
        return;
    // The table carries no filter of its own, so its row numbers are the source rows.
    const int cur = rx_.recNo();
    // setValue works on the current row, so the cursor is moved there and back. Only the named
    // field is written; its saved copy stays behind, which is what makes the row count as changed.
    rx_.moveTo(satir);
    rx_.setValue(alan, v);
    rx_.moveTo(cur);
}

// Compares numbers, so a price typed back to its saved value is no longer a change.
bool StockPriceGrid::kartDegisti(int satir) const
{
    for (const QString& a : degerAlanlari())
        if (db::Dataset::toNumber(deger(satir, a)) != db::Dataset::toNumber(deger(satir, kopyaAlani(a))))
            return true;
    return false;
}

// By text, as the value stands: empty and 0 differ.
bool StockPriceGrid::cariDegeriDegisti(int satir, int hesap) const
{
    // A slot without an account has nowhere to save to, so its column never counts as changed.
    if (cariId(hesap) <= 0)
        return false;
    const QVariant v = deger(satir, cariAlani(hesap));
    const QVariant e = deger(satir, kopyaAlani(cariAlani(hesap)));
    // Null is settled before the numbers are compared: both empty is no change, one empty is.
    // Empty to 0 therefore saves a price of 0, and 5 to empty deletes the price.
    if (v.isNull() || e.isNull())
        return v.isNull() != e.isNull();
    return db::Dataset::toNumber(v) != db::Dataset::toNumber(e);
}

// The ID is not looked at here; degisiklikVarmi and the loop in kaydet that gathers the rows to
// write add the test for an ID above 0.
bool StockPriceGrid::satirDegisti(int satir) const
{
    return kartDegisti(satir) || cariDegeriDegisti(satir, 1) || cariDegeriDegisti(satir, 2);
}

bool StockPriceGrid::cariDegisti(int hesap) const
{
    for (int i = 0; i < satirSayisi(); ++i)
        if (cariDegeriDegisti(i, hesap))
            return true;
    return false;
}

// Every row, whatever the grid's filter shows, so no hidden edit goes unasked or unsaved.
bool StockPriceGrid::degisiklikVarmi() const
{
    for (int i = 0; i < satirSayisi(); ++i)
        if (db::Dataset::toInteger(deger(i, QStringLiteral("ID"))) > 0 && satirDegisti(i))
            return true;
    return false;
}

// The SET list and the bound values grow together, with the ID bound last. If ISKONTO2 goes to 5
// and FIYAT1 to 12, the statement is "ISKONTO2=?,FIYAT1=?" with 5, 12 and the ID. Columns left
// alone are not named, so another user's change to them survives.
bool StockPriceGrid::kartYaz(int satir)
{
    QStringList set;
    QVariantList p;
    for (const QString& a : degerAlanlari())
        if (db::Dataset::toNumber(deger(satir, a)) != db::Dataset::toNumber(deger(satir, kopyaAlani(a)))) {
            set << a + QStringLiteral("=?");
            p << db::Dataset::toNumber(deger(satir, a));
        }
    // A row can be on the save list for an account price alone; an UPDATE with an empty SET would
    // be a syntax error.
    if (set.isEmpty())
        return true;
    p << deger(satir, QStringLiteral("ID"));
    return c_.exec(QStringLiteral("UPDATE stoktanim SET %1 WHERE ID=?").arg(set.join(u',')), p);
}

// The pair is looked up inside the transaction, so a row another user inserted meanwhile is
// updated rather than doubled.
bool StockPriceGrid::cariYaz(int satir, int hesap)
{
    if (!cariDegeriDegisti(satir, hesap))
        return true;
    const qint64 ch = cariId(hesap);
    const qint64 stok = db::Dataset::toInteger(deger(satir, QStringLiteral("ID")));
    const QVariant v = deger(satir, cariAlani(hesap));
    // An emptied price removes every row of the pair; deleting just the lowest would let a
    // duplicate take over as the price.
    if (v.isNull())
        return c_.exec(QStringLiteral("DELETE FROM fiyat WHERE CHID=? AND STOKID=?"), {ch, stok});
    // Only the lookup is borrowed from SpecialPrices. Its sakla would open a transaction of its
    // own inside the one kaydet holds, and would overwrite ALISFIYAT, which the update here leaves
    // as stored.
    SpecialPrices sp(c_);
    const qint64 id = sp.ciftSatiri(ch, stok);
    if (id < 0)
        return false;
    const double fiyat = db::Dataset::toNumber(v);
    if (id > 0)
        return c_.exec(QStringLiteral("UPDATE fiyat SET SATISFIYAT=? WHERE ID=?"), {fiyat, id});
    return c_.insert(QStringLiteral("fiyat"), {QStringLiteral("CHID"), QStringLiteral("STOKID"), QStringLiteral("SATISFIYAT")},
                     {ch, stok, fiyat})
        > 0;
}

// The changed rows whose card another user deleted since the load, read in one batched query a
// portion: an update of theirs would change nothing and a special price would go under no card.
bool StockPriceGrid::silinenKartlar(const QList<int>& satirlar, QList<int>* silinenler)
{
    constexpr int kParca = 500; // bound values per IN list
    // 1200 changed rows are asked for in portions of 500, 500 and 200. An empty list runs no query
    // and succeeds.
    for (qsizetype i = 0; i < satirlar.size(); i += kParca) {
        const QList<int> parca = satirlar.mid(i, kParca);
        QVariantList p;
        for (int r : parca)
            p << deger(r, QStringLiteral("ID"));
        db::Dataset d;
        if (!c_.query(QStringLiteral("SELECT ID FROM stoktanim WHERE ID IN (") + db::placeholders(p.size()) + u')', d, p))
            return false;
        QSet<qint64> var;
        for (d.first(); !d.eof(); d.next())
            var.insert(d.integer(QStringLiteral("ID")));
        // What the query did not return is gone from stoktanim. False means only that a query
        // failed; deleted cards are reported through the list.
        for (int r : parca)
            if (!var.contains(db::Dataset::toInteger(deger(r, QStringLiteral("ID")))))
                *silinenler << r;
    }
    return true;
}

// A deleted card's row keeps its values but takes the ID 0, which no save or changed test
// counts, so the clerk saves the other rows with the next "Kaydet [F5]".
QString StockPriceGrid::silinenleriAyir(const QList<int>& silinenler)
{
    // Must run before the first UPDATE of the save, since its message says that nothing was saved.
    QStringList kodlar;
    for (int r : silinenler) {
        kodlar << deger(r, QStringLiteral("STOKKOD")).toString();
        degerYaz(r, QStringLiteral("ID"), 0);
    }
    return kodlar.join(QStringLiteral(", "))
        + QStringLiteral(" stok kartı artık yok, değerleri kaydedilemedi. Hiçbir değişiklik kaydedilmedi; diğer kartlar "
                         "için yeniden kaydedin");
}

// Makes the current values the saved ones. It may run only after the commit: done earlier, a
// failed save would lose track of what is still unsaved. A slot without an account is left out,
// its value and copy both being empty.
void StockPriceGrid::kopyalariAl()
{
    QVector<db::Dataset::Row> rows = rx_.allRows();
    QList<int> alanlar;
    for (const QString& a : degerAlanlari())
        alanlar << rx_.fieldIndex(a);
    for (int h = 1; h <= 2; ++h)
        if (cariId(h) > 0)
            alanlar << rx_.fieldIndex(cariAlani(h));
    for (db::Dataset::Row& r : rows)
        for (int a : alanlar)
            r[a + 1] = r[a];
    const int cur = rx_.recNo();
    rx_.setRows(std::move(rows));
    rx_.moveTo(cur);
}

// The order matters: rights, transaction, account check, card check, writes, commit, copies. Both
// checks run inside the transaction and before any write, and every return ahead of the commit
// leaves the writes uncommitted.
bool StockPriceGrid::kaydet()
{
    hata_.clear();
    bool kart = false, cari = false;
    for (int i = 0; i < satirSayisi(); ++i) {
        kart = kart || kartDegisti(i);
        cari = cari || cariDegeriDegisti(i, 1) || cariDegeriDegisti(i, 2);
    }
    // Each right is asked only if its kind of value changed, so a clerk without the account card
    // right can still save card prices. hata_ stays empty on refusal, which tells the caller it
    // was no database error.
    if (kart && !core::yetki_kartduzeltme(QStringLiteral("STOKTANIM")))
        return false;
    if (cari && !core::yetki_kartduzeltme(QStringLiteral("CARITANIM")))
        return false;
    db::Transaction t(c_);
    if (!t.started())
        return basarisiz(c_.lastError());
    // An account another user deleted since it was chosen: its prices would go under no card.
    for (int h = 1; h <= 2; ++h) {
        // An account with no changed price is not looked up, so its deletion does not block saving
        // the card columns.
        if (!cariDegisti(h))
            continue;
        db::Dataset d;
        if (!c_.query(QStringLiteral("SELECT ID FROM chtanim WHERE ID=?"), d, {cariId(h)}))
            return basarisiz(c_.lastError());
        if (d.isEmpty())
            return basarisiz(cariUnvan(h) + QStringLiteral(" cari kartı artık yok, değerleri kaydedilemedi"));
    }
    // The rows are gathered once, so the rows checked for deletion are exactly those written
    // below.
    QList<int> yazilacak, silinen;
    for (int i = 0; i < satirSayisi(); ++i)
        if (db::Dataset::toInteger(deger(i, QStringLiteral("ID"))) > 0 && satirDegisti(i))
            yazilacak << i;
    if (!silinenKartlar(yazilacak, &silinen))
        return basarisiz(c_.lastError());
    if (!silinen.isEmpty())
        return basarisiz(silinenleriAyir(silinen));
    for (int i : yazilacak)
        if (!kartYaz(i) || !cariYaz(i, 1) || !cariYaz(i, 2))
            return basarisiz(c_.lastError());
    if (!t.commit())
        return basarisiz(c_.lastError());
    kopyalariAl();
    return true;
}

void StockPriceGrid::fiyatKopyala(int satir, int kaynak, int hedef, double yuzde, int ondalik)
{
    // An index without a column, or a row outside the table, changes nothing. The source is the
    // value now in the grid, typed but unsaved ones included, and the result too waits for kaydet.
    const QString k = kopyaKolonu(kaynak), h = kopyaKolonu(hedef);
    if (k.isEmpty() || h.isEmpty() || satir < 0 || satir >= satirSayisi())
        return;
    degerYaz(satir, h, fiyatKopyaDegeri(true, db::Dataset::toNumber(deger(satir, k)), yuzde, ondalik));
}

// Everything but digits, commas and points is dropped, so "1.234,50 TL" gives 1234.5. "1.234"
// gives 1234, because the Turkish reading comes first and takes the point as grouping. "1.2.3" and
// a text without digits give -1. A minus sign is dropped as well, so callers that must refuse
// negatives have to look for it beforehand.
double StockPriceGrid::sayiMetniTemizle(const QString& metin)
{
    QString s;
    for (const QChar ch : metin)
        if (ch.isDigit() || ch == u',' || ch == u'.')
            s += ch;
    bool ok = false;
    double v = QLocale(QLocale::Turkish, QLocale::Turkey).toDouble(s, &ok);
    if (!ok && !s.contains(u',') && s.count(u'.') == 1) // "12.5": no Turkish grouping, a decimal point
        v = QLocale::c().toDouble(s, &ok);
    return ok ? v : -1;
}

namespace {

// A minus sign before the first digit: a negative price, which the fill refuses.
bool eksi(const QString& metin)
{
    // The first digit ends the search: "-12" and "TL -3" are negative, while "12-5" is not.
    for (const QChar ch : metin) {
        if (ch.isDigit())
            return false;
        if (ch == u'-')
            return true;
    }
    return false;
}

} // namespace

int StockPriceGrid::exceldenFiyatAl(const QString& dosya, int ondalik, const QString& alan, const QString& anahtar)
{
    hata_.clear();
    alinmayanlar_.clear();
    dbu::SheetCells cells;
    QString hata;
    // An unreadable file returns before any row is touched; -1 sets this apart from 0, a sheet
    // that was read but set nothing.
    if (!dbu::readSpreadsheet(dosya, &cells, &hata)) {
        basarisiz(hata);
        return -1;
    }
    // With 2 decimals the factor is 100: 12.347 becomes 1234.7, is rounded to 1235 and divided
    // back to 12.35.
    const double carpan = std::pow(10.0, ondalik);
    QHash<QString, int> satirlar;
    // Walking upwards lets the earlier row overwrite the later one in the hash, the same row
    // satirOf finds for a stock code.
    for (int i = satirSayisi() - 1; i >= 0; --i) // the first row of a key wins
        satirlar.insert(db::Dataset::toText(deger(i, anahtar)), i);
    int sayi = 0;
    int r = 0;
    for (;; ++r) {
        const QString kod = db::Dataset::toText(cells.cell(r, 0)).trimmed();
        if (kod.isEmpty())
            break;
        const QVariant b = cells.cell(r, 1);
        const QString metin = db::Dataset::toText(b).trimmed();
        const int satir = satirlar.value(kod, -1);
        // A number cell is the number itself; a text is cleaned as the clerk typed it.
        const double v = b.typeId() == QMetaType::Double ? b.toDouble() : eksi(metin) ? -1 : sayiMetniTemizle(metin);
        const auto reddet = [&](dbu::Refusal neden) { alinmayanlar_ << dbu::refusedRowLine(r, neden, kod, metin); };
        // The order of the tests decides the reason given. A blank cell also reads as -1, so it
        // must be caught before the negative test, and a date before its digits can pass as a
        // price. Of the rest, "-3" is refused as negative and "abc" as not a number; 0 is
        // accepted.
        if (satir < 0)
            reddet(dbu::Refusal::KeyNotFound);
        else if (metin.isEmpty())
            reddet(dbu::Refusal::Blank);
        else if (b.typeId() == QMetaType::QDate || b.typeId() == QMetaType::QDateTime) // a date's digits are no price
            reddet(dbu::Refusal::NotANumber);
        else if (v < 0)
            reddet(b.typeId() == QMetaType::Double || eksi(metin) ? dbu::Refusal::Negative : dbu::Refusal::NotANumber);
        else {
            // Only the value is set, not its saved copy, so the filled rows count as changed and
            // reach the database with the next kaydet. If the sheet lists a code twice, the later
            // price stays.
            degerYaz(satir, alan, yuvarla(v * carpan, 0) / carpan);
            ++sayi;
        }
    }
    // r is now the row whose column A was empty. Rows with content below that gap are reported
    // too, judged by the same trimmed text test, so the clerk sees that the fill stopped early.
    alinmayanlar_ << dbu::rowsAfterStop(r, cells.rowCount(), [&](int satir, int sutun) {
        return !db::Dataset::toText(cells.cell(satir, sutun)).trimmed().isEmpty();
    });
    return sayi;
}

} // namespace pricing
