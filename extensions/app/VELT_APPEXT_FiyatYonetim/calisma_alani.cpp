// The work table and the column registry of the price work area: loading the cards, field
// definitions and the rebuild, loading and adding columns, the change count, clearing and the search.
#include "calisma_alani.h"

#include "db/connection.h"
#include "grid/column_values.h"
#include "text/turkish_case.h"

#include <bit>

namespace fiyatyonetim {
namespace {

// Holds the price work area in two datasets: rx has one row per stock card, with the fixed fields
// and a pair of fields for each price column, and trx registers the loaded columns. Field names
// are first collected in alanTanimlari_, tabloYenidenKur makes them real fields, and kolonYukle
// then registers a column and fills its pair. One field of the pair is the working price and the
// other the price as loaded, so changes are found by comparing the two. Longer passes hold a
// Yuruyus, which disconnects the grid meanwhile.
const QStringList kRegistryAlanlari{QStringLiteral("ISIM"), QStringLiteral("ID"), QStringLiteral("AID"),
                                    QStringLiteral("ACIKLAMA"), QStringLiteral("TIP"), QStringLiteral("KOLONISIM")};

QString u(const char* t) { return QString::fromUtf8(t); }

// The text of a cell as the change test and the search compare it: blank is empty.
QString hucreMetni(const QVariant& v) { return v.isNull() ? QString() : db::Dataset::toText(v); }

// Whether a cell holds the search text: as stored ("2.5") or as the grid shows it ("2,5"). The
// row mark and the active flag are no text a clerk looks for: their "true"/"false" would stop
// a search for "al" or "ru" on every row.
bool aramadaTutar(const QVariant& v, const QString& metin)
{
    if (v.isNull() || v.metaType().id() == QMetaType::Bool)
        return false;
    return text::turkishContainsIgnoreCase(hucreMetni(v), metin)
           || (v.metaType().id() == QMetaType::Double && text::turkishContainsIgnoreCase(grid::valueText(v), metin));
}

} // namespace

FiyatCalismaAlani::FiyatCalismaAlani(db::Connection* baglanti)
    : rx(sabitAlanlar()), trx(kRegistryAlanlari), baglanti_(baglanti)
{
}

// The order matters: stokKartlariYukle fills its rows by position, and the price fields follow
// after these.
const QStringList& FiyatCalismaAlani::sabitAlanlar()
{
    static const QStringList a{QStringLiteral("ID"),       QStringLiteral("STOKID"),   QStringLiteral("STOKKOD"),
                               QStringLiteral("STOKISIM"), QStringLiteral("OZELKOD1"), QStringLiteral("OZELKOD2"),
                               QStringLiteral("OZELKOD3"), QStringLiteral("AKTIF"),    QStringLiteral("SECILI")};
    return a;
}

// The callbacks here and in the next two methods are optional; without one the text is dropped.
void FiyatCalismaAlani::bekleme(const QString& metin) const
{
    if (beklemeMetni)
        beklemeMetni(metin);
}

void FiyatCalismaAlani::log(const QString& metin) const
{
    if (logYaz)
        logYaz(metin);
}

void FiyatCalismaAlani::hata(const QString& metin) const
{
    if (hataGoster)
        hataGoster(metin);
}

// Passes may be nested, so they are counted: only the step from 0 to 1 disconnects the grid, and
// only the step back to 0 connects it again.
Yuruyus::Yuruyus(FiyatCalismaAlani& alan) : alan_(alan), satir_(alan.rx.recNo())
{
    if (alan_.yuruyus_++ == 0 && alan_.gridBaglantisi)
        alan_.gridBaglantisi(false);
}

Yuruyus::~Yuruyus()
{
    // The row is put back by number before the grid is connected again. After a reload that number
    // may not exist any more; then the first row is taken.
    if (koru_ && !alan_.rx.moveTo(satir_))
        alan_.rx.first();
    if (--alan_.yuruyus_ == 0 && alan_.gridBaglantisi)
        alan_.gridBaglantisi(true);
}

// The table is emptied even when the query failed; the error is shown and the result tells the
// caller.
bool FiyatCalismaAlani::stokKartlariYukle()
{
    db::Dataset d;
    const bool tamam = baglanti_->query(QStringLiteral("SELECT ID,STOKKOD,STOKISIM,OZELKOD1,OZELKOD2,OZELKOD3,AKTIF FROM stoktanim"
                                                       " WHERE AKTIF=1 ORDER BY STOKSIRA,STOKKOD"),
                                        d);
    if (!tamam)
        hata(baglanti_->lastError());
    Yuruyus y(*this);
    // The old row number means nothing among newly loaded cards, so the pass ends on the first
    // one.
    y.satiriKoru(false);
    rx.clear();
    QVector<db::Dataset::Row> satirlar;
    satirlar.reserve(d.recordCount());
    const int n = d.recordCount();
    // Each price column has two fields, so two defined columns make ek 4. They start blank for
    // every card, and prices that were in the table are not carried over.
    const int ek = rx.fieldCount() - sabitAlanlar().size();
    for (d.first(); !d.eof(); d.next()) {
        // Values stand in the order of sabitAlanlar. ID is a running number from 1, while the
        // card's own ID goes into STOKID.
        db::Dataset::Row r{qint64(satirlar.size() + 1), d.integer(QStringLiteral("ID")), d.text(QStringLiteral("STOKKOD")),
                           d.text(QStringLiteral("STOKISIM")), d.text(QStringLiteral("OZELKOD1")),
                           d.text(QStringLiteral("OZELKOD2")), d.text(QStringLiteral("OZELKOD3")),
                           d.boolean(QStringLiteral("AKTIF")), false};
        for (int i = 0; i < ek; ++i)
            r << QVariant();
        satirlar << r;
        bekleme(u("Yükleniyor (") + QString::number(satirlar.size()) + u'/' + QString::number(n) + u')');
    }
    rx.setRows(std::move(satirlar));
    rx.first();
    return tamam;
}

// Only notes the two field names; rx gets them at the next tabloYenidenKur. The key is returned
// even when nothing was added.
QString FiyatCalismaAlani::kolonAlaniEkle(int tip, qint64 no, qint64 alt)
{
    // alt belongs to the key only for tip 1; for other kinds different alt values give the same
    // column.
    const QString anahtar = FiyatKolonu::anahtarOf(tip, no, tip == 1 ? alt : 0);
    if (!anahtar.isEmpty() && !rx.hasField(anahtar)
        && !alanTanimlari_.contains(anahtar, Qt::CaseInsensitive))
        alanTanimlari_ << anahtar << saklananAlan(anahtar);
    return anahtar;
}

// The fields stay in rx until the next tabloYenidenKur.
void FiyatCalismaAlani::kolonAlaniSil(const QString& anahtar)
{
    alanTanimlari_.removeAll(anahtar);
    alanTanimlari_.removeAll(saklananAlan(anahtar));
}

// Rebuilds rx with the fixed and the defined fields. Values are carried over by field name, so
// unsaved prices of remaining columns survive, while a field that is no longer defined is lost
// with its values.
void FiyatCalismaAlani::tabloYenidenKur()
{
    Yuruyus y(*this);
    const QStringList yeni = sabitAlanlar() + alanTanimlari_;
    // Where each new field comes from in the old rows (-1: a new, blank field).
    QVector<int> kaynak;
    for (const QString& a : yeni)
        kaynak << rx.fieldIndex(a);
    QVector<db::Dataset::Row> satirlar;
    satirlar.reserve(rx.allRows().size());
    for (const db::Dataset::Row& eski : rx.allRows()) {
        db::Dataset::Row r;
        r.reserve(yeni.size());
        for (int k : kaynak)
            r << (k >= 0 ? eski.value(k) : QVariant());
        satirlar << r;
    }
    // rx becomes a new dataset, so field indexes taken before this call no longer hold; the
    // current row is put back by the Yuruyus.
    rx = db::Dataset(yeni);
    rx.setRows(std::move(satirlar));
}

// Asks the registry, not the fields: a column that is defined but not yet loaded counts as absent,
// which lets kolonYukle go on after kolonlarEkle has defined its fields. Reading allRows leaves
// the current row of trx alone.
bool FiyatCalismaAlani::kolonVar(const QString& anahtar) const
{
    for (const db::Dataset::Row& r : trx.allRows())
        if (r.value(0).toString().compare(anahtar, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QStringList FiyatCalismaAlani::kolonlar() const
{
    QStringList l;
    for (const db::Dataset::Row& r : trx.allRows())
        l << r.value(0).toString();
    return l;
}

// Reads by position, in the order of kRegistryAlanlari. Without a match *k stays untouched;
// logIsim is not stored and is made again from kind and title.
bool FiyatCalismaAlani::kolonBilgisiAl(const QString& anahtar, FiyatKolonu* k) const
{
    for (const db::Dataset::Row& r : trx.allRows()) {
        if (r.value(0).toString().compare(anahtar, Qt::CaseInsensitive) != 0)
            continue;
        k->anahtar = r.value(0).toString();
        k->no = db::Dataset::toInteger(r.value(1));
        k->alt = db::Dataset::toInteger(r.value(2));
        k->aciklama = r.value(3).toString();
        k->tip = int(db::Dataset::toInteger(r.value(4)));
        k->baslik = r.value(5).toString();
        k->logIsim = FiyatKolonu::logIsmi(k->tip, k->baslik);
        return true;
    }
    return false;
}

// An unknown key gives a default FiyatKolonu; use kolonBilgisiAl where the difference matters.
FiyatKolonu FiyatCalismaAlani::kolon(const QString& anahtar) const
{
    FiyatKolonu k;
    kolonBilgisiAl(anahtar, &k);
    return k;
}

// The column is registered only after its query succeeded, so a failed read leaves no entry in
// trx.
bool FiyatCalismaAlani::kolonYukle(int tip, qint64 no, qint64 alt)
{
    FiyatKolonu k;
    QString okumaHatasi;
    if (!k.tanimla(*baglanti_, tip, no, alt, &okumaHatasi)) {
        // tanimla can also fail without an error text; then nothing is shown.
        if (!okumaHatasi.isEmpty())
            hata(okumaHatasi);
        return false;
    }
    // Loading a column a second time would overwrite prices changed since the first load.
    if (kolonVar(k.anahtar)) {
        log(k.logIsim + u(" yüklenmiyor, Çalışma Alanında Var"));
        return false;
    }
    log(k.logIsim + u(" yükleniyor"));
    QVariantList p;
    const QString sql = k.degerSorgusu(&p);
    db::Dataset d;
    if (!baglanti_->query(sql, d, p)) {
        hata(k.logIsim + u(" yüklenemedi: ") + baglanti_->lastError());
        return false;
    }
    if (!rx.hasField(k.anahtar)) { // a caller that skipped the definitions
        kolonAlaniEkle(k.tip, k.no, k.alt);
        tabloYenidenKur();
    }
    // The order must match kRegistryAlanlari, as the lookups read these values by position.
    trx.append({k.anahtar, k.no, k.alt, k.aciklama, k.tip, k.baslik});
    degerleriDoldur(k.anahtar, d);
    return true;
}

// Defines all columns first, rebuilds once and then loads them, so 20 columns copy the table once
// and not 20 times. sayac only switches the progress texts.
void FiyatCalismaAlani::kolonlarEkle(int tip, const QList<qint64>& numaralar, qint64 alt, bool sayac)
{
    const QString n = QString::number(numaralar.size());
    const auto sira = [&](const char* metin, int i) { return u(metin) + QString::number(i + 1) + u'/' + n + u')'; };
    for (int i = 0; i < numaralar.size(); ++i) {
        kolonAlaniEkle(tip, numaralar[i], alt);
        if (sayac)
            bekleme(sira("Hazırlanıyor (", i));
    }
    if (sayac)
        bekleme(u("Hazırlanıyor"));
    tabloYenidenKur();
    for (int i = 0; i < numaralar.size(); ++i) {
        if (sayac)
            bekleme(sira("Ekleniyor (", i));
        // The result is not used: a column that cannot be loaded does not stop the ones after it.
        kolonYukle(tip, numaralar[i], alt);
    }
}

void FiyatCalismaAlani::degerleriDoldur(const QString& anahtar, const db::Dataset& sorgu)
{
    Yuruyus y(*this);
    const int deger = rx.fieldIndex(anahtar), saklanan = rx.fieldIndex(saklananAlan(anahtar));
    if (deger < 0 || saklanan < 0)
        return;
    // Built once, so that each price finds its card without a scan of the table.
    QHash<qint64, int> satirOf; // STOKID -> row
    const int stokId = rx.fieldIndex(QStringLiteral("STOKID"));
    for (int i = 0; i < rx.recordCount(); ++i)
        satirOf.insert(db::Dataset::toInteger(rx.valueAt(i, stokId)), i);
    const int idS = sorgu.fieldIndex(QStringLiteral("ID")), fiyatS = sorgu.fieldIndex(QStringLiteral("FIYAT"));
    for (const db::Dataset::Row& q : sorgu.allRows()) {
        const auto it = satirOf.constFind(db::Dataset::toInteger(q.value(idS)));
        // The query may bring prices of cards that are not in the table, such as inactive ones.
        if (it == satirOf.constEnd())
            continue;
        bool sayi = false;
        const QVariant v = q.value(fiyatS);
        // A null, a text that is no number and a negative price all become a blank cell; 0 stays a
        // price of 0.
        double f = v.isNull() ? -1 : v.toString().toDouble(&sayi);
        if (!v.isNull() && !sayi)
            f = -1;
        const QVariant hucre = f < 0 ? QVariant() : QVariant(f);
        rx.moveTo(*it);
        // Both fields get the same value, so a freshly loaded column counts no changes.
        rx.setValue(deger, hucre);
        rx.setValue(saklanan, hucre);
    }
}

bool FiyatCalismaAlani::degerDegisti(const QVariant& deger, const QVariant& saklanan)
{
    // The same price bit for bit gives the same text: only prices that differ are written out
    // and compared as texts (writing a price to 15 digits is the costly part of a pass).
    const auto fiyat = [](const QVariant& v) {
        // A value that is not a double gives a null pointer and goes to the text comparison. The
        // pointer leads into the caller's QVariant, so nothing is copied.
        return v.metaType().id() == QMetaType::Double && !v.isNull() ? static_cast<const double*>(v.constData()) : nullptr;
    };
    if (const double *a = fiyat(deger), *b = fiyat(saklanan); a && b && std::bit_cast<quint64>(*a) == std::bit_cast<quint64>(*b))
        return false;
    // Prices with different bits can still have the same text: 0.1 + 0.2 and 0.3 agree to 15
    // digits and count as unchanged. A null and an empty text are equal too.
    return hucreMetni(deger) != hucreMetni(saklanan);
}

bool FiyatCalismaAlani::hucreDegisti(int satir, const QString& anahtar) const
{
    return degerDegisti(rx.valueAt(satir, rx.fieldIndex(anahtar)), rx.valueAt(satir, rx.fieldIndex(saklananAlan(anahtar))));
}

// Counts cells, not cards: one card with two changed prices adds 2. An empty key counts over all
// registered columns.
int FiyatCalismaAlani::degisenSayisi(const QString& anahtar)
{
    Yuruyus y(*this);
    int n = 0;
    for (const QString& k : kolonlar()) {
        if (!anahtar.isEmpty() && k.compare(anahtar, Qt::CaseInsensitive) != 0)
            continue;
        const int d = rx.fieldIndex(k), s = rx.fieldIndex(saklananAlan(k));
        if (d < 0 || s < 0)
            continue;
        for (const db::Dataset::Row& r : rx.allRows())
            n += degerDegisti(r.value(d), r.value(s)) ? 1 : 0;
    }
    return n;
}

// Takes away the price columns with any unsaved prices but keeps the cards and their marks. The
// definitions must be cleared first, since the rebuild reads them.
void FiyatCalismaAlani::calismaAlaniTemizle()
{
    alanTanimlari_.clear();
    trx.clear();
    tabloYenidenKur();
}

void FiyatCalismaAlani::kolonlariKaldir(const QStringList& anahtarlar)
{
    for (const QString& k : anahtarlar) {
        kolonAlaniSil(k);
        // The loop steps on only when nothing was deleted, because after deleteRow the next entry
        // is already the current one.
        for (trx.first(); !trx.eof();) {
            if (trx.text(QStringLiteral("ISIM")).compare(k, Qt::CaseInsensitive) == 0)
                trx.deleteRow();
            else
                trx.next();
        }
    }
    // One rebuild serves all the removed columns.
    tabloYenidenKur();
}

// yon 0 searches from the first row, a negative value goes backwards and a positive one forwards
// from the row beside the current one. The search wraps around and tests the current row last:
// from row 3 of 5 it goes forward through 4, 0, 1, 2 and 3.
bool FiyatCalismaAlani::ara(const QString& metin, int yon)
{
    if (metin.isEmpty())
        return false;
    const int n = rx.recordCount();
    const int once = rx.recNo();
    bool bulundu = false;
    {
        Yuruyus y(*this);
        // The pass must end on the row that was found, not on the one it started from.
        y.satiriKoru(false);
        bekleme(u("Aranıyor"));
        const int adim = yon < 0 ? -1 : 1;
        int i = yon == 0 ? 0 : once + adim;
        for (int k = 0; k < n && !bulundu; ++k, i += adim) {
            // Brings i back into range on both sides: with 5 rows, -1 becomes 4 and 5 becomes 0.
            // With no rows the loop does not run, so there is no division by zero.
            i = (i % n + n) % n;
            // i counts rows as moveTo does; sourceRow turns it into the index within allRows.
            const db::Dataset::Row& r = rx.allRows().at(rx.sourceRow(i));
            for (const QVariant& v : r)
                if (aramadaTutar(v, metin)) {
                    bulundu = true;
                    rx.moveTo(i);
                    break;
                }
        }
        if (!bulundu && !rx.moveTo(once))
            rx.first();
    }
    return bulundu;
}

// setValue writes to the current row, so the position is moved there and back. Only the named
// field changes; when that is a price field, its stored partner keeps the old value and the change
// can be seen.
void FiyatCalismaAlani::hucreYaz(int satir, const QString& anahtar, const QVariant& deger)
{
    const int once = rx.recNo();
    rx.moveTo(satir);
    rx.setValue(anahtar, deger);
    rx.moveTo(once);
}

} // namespace fiyatyonetim
