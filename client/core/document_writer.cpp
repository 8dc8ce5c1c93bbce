// The document writer: header, line tables with their IDs, movements keyed to lines, owned
// tables, marks on other rows and the log row, read by the header key and written or deleted in
// one transaction.
#include "document_writer.h"

#include "db_error.h"
#include "u_log.h"

#include "db/connection.h"

#include <QSet>

namespace core {
namespace {

// Column names are compared in upper case: "id" and "ID" must count as one column, or the
// duplicate and key checks further down would miss a match.
QString ust(const QString& kolon) { return kolon.toUpper(); }

// An empty dataset with the declared columns, plus ID when the list lacks it. The write and the
// read-back look up the field "ID" by name, so a line table must carry it even when no document
// declares it.
db::Dataset kalemVeriKumesi(const QList<KartAlani>& alanlar)
{
    QStringList adlar;
    for (const KartAlani& a : alanlar)
        adlar << a.kolon;
    if (!adlar.contains(QStringLiteral("ID")))
        adlar << QStringLiteral("ID");
    return db::Dataset(adlar);
}

// A null that still has the 64-bit integer type, bound to empty a back link column.
QVariant bosKimlik() { return QVariant(QMetaType(QMetaType::LongLong)); }

// Appends to `idler` without clearing it, so a caller that passes a filled list gets both its own
// entries and the ones found.
bool sorguKimlikleri(db::Connection& c, const QString& sql, qint64 deger, QList<qint64>& idler, QString& hata)
{
    db::Dataset d;
    if (!c.query(sql, d, {deger})) {
        hata = c.lastError();
        return false;
    }
    for (d.first(); !d.eof(); d.next())
        idler << d.integer(QStringLiteral("ID"));
    return true;
}

// Zero affected rows still count as success here; a caller that needs a row to exist has to ask
// rowsAffected() itself.
bool calistir(db::Connection& c, const QString& sql, const QVariantList& params, QString& hata)
{
    if (c.exec(sql, params))
        return true;
    hata = c.lastError();
    return false;
}

} // namespace

// The key column is upper-cased once here because baslikYaz compares it with column names to keep
// the key out of the written values.
DocumentWriter::DocumentWriter(db::Connection& connection, const QString& baslikTablosu, const QString& anahtarKolonu)
    : connection_(connection), baslikTablosu_(baslikTablosu), anahtarKolonu_(ust(anahtarKolonu))
{
}

DocumentWriter::DocumentWriter(db::Connection& connection, const QString& baslikTablosu, const QString& kalemTablosu,
                               const QString& kalemBagKolonu)
    : DocumentWriter(connection, baslikTablosu)
{
    // No columns yet: until setKalemAlanlari is called the table's dataset has just the ID field.
    kalemTablosuEkle(kalemTablosu, kalemBagKolonu, {});
}

DocumentWriter::~DocumentWriter() = default;

void DocumentWriter::baslikAlaniEkle(const QString& kolon, AlanTuru tur) { alanEkleTekil(baslikAlanlari_, kolon, tur); }

int DocumentWriter::kalemTablosuEkle(const QString& tablo, const QString& bagKolonu, const QList<KartAlani>& alanlar,
                                     KalemKimligi kimlik)
{
    KalemTablosu k;
    k.tablo = tablo;
    k.bagKolonu = ust(bagKolonu);
    for (const KartAlani& a : alanlar)
        alanEkleTekil(k.alanlar, a.kolon, a.tur);
    k.satirlar = kalemVeriKumesi(k.alanlar);
    k.kimlik = kimlik;
    // The answered index is the position in the list. Tables are appended and not removed, so an
    // index stays valid for the life of the document.
    kalemTablolari_.append(std::move(k));
    return int(kalemTablolari_.size()) - 1;
}

// Replaces both the columns and the dataset, so rows already entered are lost; call it before
// filling or loading lines. Without a line table the columns go to the document's own view, and a
// table added later does not take them over.
void DocumentWriter::setKalemAlanlari(const QList<KartAlani>& alanlar)
{
    QList<KartAlani> tekil;
    for (const KartAlani& a : alanlar)
        alanEkleTekil(tekil, a.kolon, a.tur);
    if (kalemTablolari_.isEmpty()) {
        gorunumAlanlari_ = tekil;
        gorunum_ = kalemVeriKumesi(tekil);
        return;
    }
    kalemTablolari_[0].alanlar = tekil;
    kalemTablolari_[0].satirlar = kalemVeriKumesi(tekil);
}

const QList<KartAlani>& DocumentWriter::kalemAlanlari() const
{
    return kalemTablolari_.isEmpty() ? gorunumAlanlari_ : kalemTablolari_.first().alanlar;
}

// A pair declared twice is kept once. The table name is compared as given, the link column in
// upper case.
void DocumentWriter::sahipTabloEkle(const QString& tablo, const QString& bagKolonu)
{
    const QPair<QString, QString> s{tablo, ust(bagKolonu)};
    if (!sahipler_.contains(s))
        sahipler_.append(s);
}

int DocumentWriter::isaretTuruEkle(const IsaretTuru& tur)
{
    Isaret i;
    i.tur = tur;
    // Upper case here lets isaretleriYaz find the back link among the keys of `kaldir` when a rule
    // brings its own value for it.
    i.tur.geriBagKolonu = ust(tur.geriBagKolonu);
    isaretler_.append(i);
    return int(isaretler_.size()) - 1;
}

void DocumentWriter::setLogTuru(int tur, bool silerken)
{
    logTuru_ = tur;
    silmeLogu_ = silerken;
}

db::Dataset& DocumentWriter::kalemler() { return kalemTablolari_.isEmpty() ? gorunum_ : kalemTablolari_[0].satirlar; }

const db::Dataset& DocumentWriter::kalemler() const
{
    return kalemTablolari_.isEmpty() ? gorunum_ : kalemTablolari_.first().satirlar;
}

// Drops IDs of 0 or below and repeats, keeping the first order: {7, 0, 7, 3} becomes {7, 3}.
// `kayitli` is left alone, since the next save needs it to tell which marks were dropped.
void DocumentWriter::isaretle(int tur, const QList<qint64>& idler)
{
    QList<qint64> tekil;
    for (qint64 id : idler)
        if (id > 0 && !tekil.contains(id))
            tekil << id;
    isaretler_[tur].simdiki = tekil;
}

QList<qint64> DocumentWriter::isaretliler(int tur) const { return isaretler_.at(tur).simdiki; }

// Empties the content but keeps the declarations: tables, header columns, owned tables, mark kinds
// and log settings stay, so the object can take another document at once.
void DocumentWriter::temizle()
{
    id_ = 0;
    baslik_.clear();
    for (KalemTablosu& k : kalemTablolari_)
        k.satirlar.clear();
    gorunum_.clear();
    hareketler_.clear();
    for (Isaret& i : isaretler_)
        i.kayitli.clear(), i.simdiki.clear();
}

// Everything is read first and taken only when all of it was read, so that a failed read
// leaves the document as it was.
bool DocumentWriter::yukle(qint64 id)
{
    hata_.clear();
    QVariantMap baslik;
    QString hata;
    if (!satirOku(connection_, baslikTablosu_, anahtarKolonu_, id, baslik, hata)) {
        // A failed read without an error text means that the header row does not exist.
        hata_ = hata.isEmpty() ? bulunamadi_ : hata;
        return false;
    }
    QList<db::Dataset> satirlar;
    for (const KalemTablosu& k : kalemTablolari_) {
        // Rows go into a fresh dataset, not into the live one, which has to survive a failure in a
        // later table.
        db::Dataset d = kalemVeriKumesi(k.alanlar);
        if (!altSatirlariOku(connection_, k.tablo, k.bagKolonu, id, d, hata)) {
            hata_ = hata;
            return false;
        }
        satirlar << d;
    }
    QList<QList<qint64>> isaretli;
    for (int i = 0; i < isaretler_.size(); ++i) {
        QList<qint64> idler;
        // id_ still names the previous document at this point, so an override has to work with the
        // key it is given.
        if (!isaretleriOku(id, i, idler, hata)) {
            hata_ = hata;
            return false;
        }
        isaretli << idler;
    }
    // From here on nothing is read that could fail. Clearing also empties the movements: a load
    // does not bring them back, a save takes them from the caller or from hareketleriHazirla.
    temizle();
    baslik_ = baslik;
    for (int t = 0; t < kalemTablolari_.size(); ++t)
        kalemTablolari_[t].satirlar = satirlar[t];
    // Both lists start equal, so a save without a call to isaretle keeps the stored marks.
    for (int i = 0; i < isaretler_.size(); ++i)
        isaretler_[i].kayitli = isaretler_[i].simdiki = isaretli[i];
    id_ = id;
    return true;
}

// Reads line table 0, or the view of a document without line tables.
KalemGirdisi DocumentWriter::kalemGirdisi(int satir) const
{
    const db::Dataset& k = kalemler();
    const auto sayi = [&k, satir](const char* alan) {
        const int i = k.fieldIndex(QLatin1String(alan));
        return i < 0 ? 0.0 : db::Dataset::toNumber(k.valueAt(satir, i));
    };
    KalemGirdisi g;
    // The presence of the field decides, not its value: a TUTAR of 0 stays 0. Without the field,
    // MIKTAR 3 and FIYAT 12.5 give 37.5.
    g.tutar = k.hasField(QStringLiteral("TUTAR")) ? sayi("TUTAR") : sayi("MIKTAR") * sayi("FIYAT");
    g.kdvYuzde = sayi("KDVORAN");
    g.kalemIskonto1 = sayi("KALEMISKONTO1ORAN");
    g.kalemIskonto2 = sayi("KALEMISKONTO2ORAN");
    g.kalemIskonto3 = sayi("KALEMISKONTO3ORAN");
    g.tevkifatYuzde = sayi("TEVKIFATORAN");
    return g;
}

// Only the rows of kalemler() count; further line tables do not enter the totals. Both inputs come
// from virtual methods, so a document changes its totals by overriding those.
EvrakToplamlari DocumentWriter::toplamlar() const
{
    QList<KalemGirdisi> girdiler;
    for (int r = 0; r < kalemler().recordCount(); ++r)
        girdiler << kalemGirdisi(r);
    return evrak_toplamlari(girdiler, evrakIskontolari());
}

// The default hooks let everything pass, so a document overrides just those it has rules for. A
// false from an override stops the save or delete that called it.
bool DocumentWriter::kontrol(QString&) { return true; }
bool DocumentWriter::numaraVer(QString&) { return true; }
bool DocumentWriter::kayitliDurumKontrol(qint64, QString&) { return true; }
void DocumentWriter::baslikDegerleri(QVariantMap&, bool) {}
bool DocumentWriter::hareketleriHazirla(QString&) { return true; }
bool DocumentWriter::yazildi(qint64, bool, QString&) { return true; }
bool DocumentWriter::silmedenOnce(qint64, QString&) { return true; }

bool DocumentWriter::isaretleriOku(qint64 baslikId, int tur, QList<qint64>& idler, QString& hata)
{
    const IsaretTuru& t = isaretler_.at(tur).tur;
    // Without a back link `idler` stays as the caller filled it; isaretleriYaz relies on this to
    // fall back on the marks it knows from memory.
    if (t.geriBagKolonu.isEmpty())
        return true;
    return sorguKimlikleri(connection_, QStringLiteral("SELECT ID FROM %1 WHERE %2=? ORDER BY ID").arg(t.tablo, t.geriBagKolonu),
                           baslikId, idler, hata);
}

// The result is not used: the commit has already happened, and a failed read leaves the entries in
// place, which kaydedildi has given their new IDs by then.
void DocumentWriter::yenidenOku() { yukle(id_); }

qint64 DocumentWriter::kalemKimligi(int tablo, int satir) const
{
    // During a write the working list answers, because the dataset gets the IDs of new lines only
    // after the commit. Outside a write that list is empty and the dataset's own ID field answers.
    if (tablo >= 0 && tablo < yazimKimlikleri_.size() && satir >= 0 && satir < yazimKimlikleri_[tablo].size())
        return yazimKimlikleri_[tablo][satir];
    if (tablo < 0 || tablo >= kalemTablolari_.size())
        return 0;
    const db::Dataset& d = kalemTablolari_[tablo].satirlar;
    return db::Dataset::toInteger(d.valueAt(satir, d.fieldIndex(QStringLiteral("ID"))));
}

bool DocumentWriter::kalemSatiri(int tablo, int satir, qint64, QVariantMap& degerler, QString&)
{
    const KalemTablosu& k = kalemTablolari_.at(tablo);
    for (const KartAlani& a : k.alanlar)
        if (a.kolon != QLatin1String("ID"))
            degerler.insert(a.kolon, alanDegeri(k.satirlar.valueAt(satir, k.satirlar.fieldIndex(a.kolon)), a.tur));
    return true;
}

bool DocumentWriter::kalemDegerleri(int tablo, int satir, qint64 baslikId, KalemDegerleri& d, QString& hata)
{
    QVariantMap degerler;
    if (!kalemSatiri(tablo, satir, baslikId, degerler, hata))
        return false;
    // Done after the hook, so an override can neither write an ID nor redirect the row to another
    // header.
    degerler.remove(QStringLiteral("ID"));
    degerler.insert(kalemTablolari_.at(tablo).bagKolonu, baslikId);
    // keys() and values() of one map come in the same key order, so column and value match by
    // position.
    d.kolonlar = degerler.keys();
    d.degerler = degerler.values();
    return true;
}

// An answer of 0 is accepted here, whereas header and line inserts need a key above 0.
bool DocumentWriter::hareketYaz(const EvrakSatiri& hareket, const QVariantMap& degerler, QString& hata)
{
    // Movement rows are never pointed at by their own ID: inserted without reading one back.
    return satirEkle(connection_, hareket.tablo, degerler, hata, QString()) >= 0;
}

// Declared tables, plus the tables of the movements set from outside (a window that sets its
// movements itself), line tables apart.
QList<QPair<QString, QString>> DocumentWriter::sahipTablolar() const
{
    // In a save this list is used before hareketleriHazirla runs. A table that only that hook
    // fills must therefore be declared with sahipTabloEkle, or its old rows stay and the new ones
    // are added to them.
    QList<QPair<QString, QString>> sonuc = sahipler_;
    for (const EvrakSatiri& h : hareketler_) {
        const QPair<QString, QString> s{h.tablo, ust(h.bagKolonu)};
        if (!h.bagKolonu.isEmpty() && !sonuc.contains(s))
            sonuc << s;
    }
    return sonuc;
}

bool DocumentWriter::baslikYaz(qint64& baslikId, const QString& kullanici, QString& hata)
{
    const bool yeniKayit = baslikId == 0;
    // The number is taken before the values are gathered, so one that the hook puts into baslik()
    // is still written.
    if (yeniKayit && !numaraVer(hata))
        return false;
    QVariantMap yazilacak;
    for (const KartAlani& a : baslikAlanlari_)
        yazilacak.insert(a.kolon, alanDegeri(baslik_.value(a.kolon), a.tur));
    baslikDegerleri(yazilacak, yeniKayit);
    // The key column is removed in any case. The four stamp columns go only when the stamp is on,
    // so that values loaded with the header cannot stand in for the new stamp; with the stamp off
    // a document may write them itself.
    for (const QString& k : {anahtarKolonu_, QStringLiteral("KKULLANICI"), QStringLiteral("KTARIHSAAT"),
                             QStringLiteral("DKULLANICI"), QStringLiteral("DTARIHSAAT")})
        if (kayitBilgisi_ || k == anahtarKolonu_)
            yazilacak.remove(k);
    QStringList sunucuZamani;
    if (kayitBilgisi_)
        damgaEkle(yeniKayit ? Damga::Olusturma : Damga::Degisiklik, kullanici, yazilacak, sunucuZamani);
    if (yeniKayit) {
        // `baslikId` is a reference: the new key reaches yaz here and from there the lines,
        // movements and marks.
        baslikId = satirEkle(connection_, baslikTablosu_, yazilacak, hata, anahtarKolonu_, sunucuZamani);
        return baslikId > 0;
    }
    // Below 0 is a database error with its text already in `hata`, 0 means that no row has this
    // key, above 0 is success.
    const int degisen = satirGuncelle(connection_, baslikTablosu_, anahtarKolonu_, baslikId, yazilacak, hata, sunucuZamani);
    if (degisen == 0)
        hata = bulunamadi_; // deleted by another user meanwhile: no rows go under a missing header
    return degisen > 0;
}

bool DocumentWriter::sahipleriTemizle(qint64 baslikId, QString& hata)
{
    for (const auto& [tablo, bag] : sahipTablolar())
        if (!calistir(connection_, QStringLiteral("DELETE FROM %1 WHERE %2=?").arg(tablo, bag), {baslikId}, hata))
            return false;
    return true;
}

// With Korunur the stored IDs are compared with the rows. Stored 10, 11, 12 and rows with 10, 12,
// 0: 10 and 12 are updated, the third row is inserted and 11 is deleted at the end. With
// YenidenYazilir the old rows go first and each row is inserted.
bool DocumentWriter::kalemTablosuYaz(int t, qint64 baslikId, bool yeniKayit, QString& hata)
{
    const KalemTablosu& k = kalemTablolari_.at(t);
    const bool korunur = k.kimlik == KalemKimligi::Korunur;
    QList<qint64> kayitli;
    if (!yeniKayit && korunur &&
        !sorguKimlikleri(connection_, QStringLiteral("SELECT ID FROM %1 WHERE %2=?").arg(k.tablo, k.bagKolonu), baslikId,
                         kayitli, hata))
        return false;
    if (!yeniKayit && !korunur &&
        !calistir(connection_, QStringLiteral("DELETE FROM %1 WHERE %2=?").arg(k.tablo, k.bagKolonu), {baslikId}, hata))
        return false;
    const QSet<qint64> eski(kayitli.begin(), kayitli.end());
    QSet<qint64> kalan;
    KalemDegerleri satir;
    for (int r = 0; r < k.satirlar.recordCount(); ++r) {
        satir.kolonlar.clear();
        satir.degerler.clear();
        if (!kalemDegerleri(t, r, baslikId, satir, hata))
            return false;
        // A reference into the working list, which yaz sized from the row count at the start.
        // Hooks must not add rows to the dataset during a save, or this index runs past the end.
        qint64& id = yazimKimlikleri_[t][r];
        // An update needs an ID that is stored under this header and not yet used in this pass. Of
        // two rows with ID 10 (a copied line) the first updates, the second is inserted. In a new
        // document `eski` is empty, so lines copied from elsewhere become new rows and their
        // originals stay untouched.
        if (korunur && id > 0 && eski.contains(id) && !kalan.contains(id)) {
            const int degisen =
                satirGuncelle(connection_, k.tablo, QStringLiteral("ID"), id, satir.kolonlar, satir.degerler, hata);
            if (degisen < 0)
                return false;
            // The line was there when the IDs were read but is gone now; the save is refused, not
            // silently short of a line.
            if (degisen == 0) {
                hata = QStringLiteral("Evrak kalemi bulunamadı!");
                return false;
            }
            kalan.insert(id);
        } else {
            // The new ID goes into the working list, where kalemKimligi finds it for the
            // movements; the dataset stays as entered in case the save fails.
            id = satirEkle(connection_, k.tablo, satir.kolonlar, satir.degerler, hata);
            if (id <= 0)
                return false;
        }
    }
    // Does nothing for a new document or a rewritten table, where `kayitli` is empty.
    for (qint64 id : kayitli)
        if (!kalan.contains(id) &&
            !calistir(connection_, QStringLiteral("DELETE FROM %1 WHERE ID=?").arg(k.tablo), {id}, hata))
            return false;
    return true;
}

// Tables are written in index order, so while table 1 is written kalemKimligi(0, r) already
// answers the final IDs of table 0.
bool DocumentWriter::kalemleriYaz(qint64 baslikId, bool yeniKayit, QString& hata)
{
    for (int t = 0; t < kalemTablolari_.size(); ++t)
        if (!kalemTablosuYaz(t, baslikId, yeniKayit, hata))
            return false;
    return true;
}

bool DocumentWriter::hareketleriYaz(qint64 baslikId, QString& hata)
{
    for (const EvrakSatiri& h : hareketler_) {
        QVariantMap degerler = h.degerler;
        if (!h.bagKolonu.isEmpty())
            degerler.insert(h.bagKolonu, baslikId);
        // The line's ID is filled in here and not when the movement is built, so a movement set
        // before the save needs to name only table and row. A movement that keeps -1 as its table
        // is not keyed to a line.
        if (h.kalemTablosu >= 0 && !h.kalemKolonu.isEmpty())
            degerler.insert(h.kalemKolonu, kalemKimligi(h.kalemTablosu, h.kalem));
        if (!hareketYaz(h, degerler, hata))
            return false;
    }
    return true;
}

// Marks the document dropped (all of them on a delete) are cleared, then the current ones set;
// a row to be marked that is gone fails the save.
bool DocumentWriter::isaretleriYaz(qint64 baslikId, bool silerken, QString& hata)
{
    for (int i = 0; i < isaretler_.size(); ++i) {
        const Isaret& m = isaretler_.at(i);
        // An example: bound rows 5 and 6, current marks 6 and 8. Row 5 is cleared, 6 and 8 are
        // set. On a delete the current list counts as empty, so 5 and 6 are both cleared.
        const QList<qint64> simdiki = silerken ? QList<qint64>() : m.simdiki;
        // Starts with the marks known from memory, to which the default isaretleriOku adds the
        // rows that carry the back link now. An ID found both ways is cleared once, thanks to
        // `temizlenen`.
        QList<qint64> bagli = m.kayitli;
        if (baslikId > 0 && !isaretleriOku(baslikId, i, bagli, hata))
            return false;
        QVariantMap kaldir = m.tur.kaldir;
        // Clearing also empties the back link, unless the rule names a value of its own for that
        // column.
        if (!m.tur.geriBagKolonu.isEmpty() && !kaldir.contains(m.tur.geriBagKolonu))
            kaldir.insert(m.tur.geriBagKolonu, bosKimlik());
        QSet<qint64> temizlenen;
        for (qint64 id : bagli) {
            if (simdiki.contains(id) || temizlenen.contains(id))
                continue;
            temizlenen.insert(id);
            if (satirGuncelle(connection_, m.tur.tablo, QStringLiteral("ID"), id, kaldir, hata) < 0)
                return false; // a marked row that is gone has nothing to clear
        }
        QVariantMap koy = m.tur.koy;
        // The header key replaces a value that `koy` may hold for the back link.
        if (!m.tur.geriBagKolonu.isEmpty())
            koy.insert(m.tur.geriBagKolonu, baslikId);
        for (qint64 id : simdiki) {
            const int degisen = satirGuncelle(connection_, m.tur.tablo, QStringLiteral("ID"), id, koy, hata);
            if (degisen < 0)
                return false;
            if (degisen == 0) {
                hata = QStringLiteral("İşaretlenecek kayıt bulunamadı! (%1 %2)").arg(m.tur.tablo).arg(id);
                return false;
            }
        }
    }
    return true;
}

bool DocumentWriter::logYaz(qint64 baslikId, const QString& kullanici, QString& hata)
{
    if (logTuru_ <= 0)
        return true;
    // log_yaz reports failure by a DbError; it is turned into false and a text here, so that it
    // ends the save or delete like the other steps do.
    try {
        log_yaz(connection_, logTuru_, baslikId, kullanici);
    } catch (const DbError& e) {
        hata = e.message();
        return false;
    }
    return true;
}

bool DocumentWriter::yaz(qint64& baslikId, const QString& kullanici, QString& hata)
{
    // Taken before baslikYaz, which gives `baslikId` a value; the later steps still have to know
    // that the document was new.
    const bool yeniKayit = baslikId == 0;
    kaydeden_ = kullanici;
    yazimKimlikleri_.clear();
    for (const KalemTablosu& k : kalemTablolari_) {
        QList<qint64> idler;
        const int alan = k.satirlar.fieldIndex(QStringLiteral("ID"));
        for (int r = 0; r < k.satirlar.recordCount(); ++r)
            idler << db::Dataset::toInteger(k.satirlar.valueAt(r, alan));
        yazimKimlikleri_ << idler;
    }
    // The order matters and the first false ends the chain. The header comes first because its key
    // links the rest, old owned rows go before new movements are written, and the movements follow
    // the lines whose IDs they carry. A new document has nothing to check or clean and gets no log
    // row.
    return (yeniKayit || kayitliDurumKontrol(baslikId, hata)) && baslikYaz(baslikId, kullanici, hata) &&
           (yeniKayit || sahipleriTemizle(baslikId, hata)) &&
           kalemleriYaz(baslikId, yeniKayit, hata) && hareketleriHazirla(hata) && hareketleriYaz(baslikId, hata) &&
           isaretleriYaz(baslikId, false, hata) && yazildi(baslikId, yeniKayit, hata) &&
           (yeniKayit || logYaz(baslikId, kullanici, hata));
}

void DocumentWriter::kaydedildi(qint64 baslikId)
{
    for (int t = 0; t < kalemTablolari_.size() && t < yazimKimlikleri_.size(); ++t) {
        db::Dataset& d = kalemTablolari_[t].satirlar;
        const int alan = d.fieldIndex(QStringLiteral("ID"));
        // Setting the IDs moves the dataset's cursor, so its row is remembered and restored, with
        // the first row as fallback.
        const int yer = d.recNo();
        for (int r = 0; r < d.recordCount() && r < yazimKimlikleri_[t].size(); ++r)
            if (d.moveTo(r))
                d.setValue(alan, yazimKimlikleri_[t][r]);
        if (!d.moveTo(yer))
            d.first();
    }
    // From here kalemKimligi reads the dataset again.
    yazimKimlikleri_.clear();
    id_ = baslikId;
    // Copied out first, because the default read-back replaces both mark lists.
    QList<QList<qint64>> isaretli;
    for (const Isaret& i : isaretler_)
        isaretli << i.simdiki;
    yenidenOku();
    // The marks just committed are what is stored, also where a read-back cannot find them.
    for (int i = 0; i < isaretler_.size(); ++i)
        isaretler_[i].kayitli = isaretler_[i].simdiki = isaretli[i];
}

bool DocumentWriter::kaydet(const QString& kullanici)
{
    hata_.clear();
    QString hata;
    const bool ok = hepsiniKaydet({this}, kullanici, hata);
    hata_ = hata;
    return ok;
}

bool DocumentWriter::hepsiniKaydet(const QList<DocumentWriter*>& belgeler, const QString& kullanici, QString& hata)
{
    if (belgeler.isEmpty())
        return true;
    // The reason goes to the caller and to the document that failed. The working lists of the
    // whole batch are dropped, since they may hold IDs of rows that are rolled back and
    // kalemKimligi would still answer them.
    const auto basarisiz = [&belgeler, &hata](DocumentWriter* b, const QString& neden) {
        hata = neden;
        b->hata_ = neden;
        for (DocumentWriter* x : belgeler)
            x->yazimKimlikleri_.clear();
        return false;
    };
    // Every document is checked before the transaction opens, so a refused one costs no rollback.
    // The key is matched first because kontrol may look at id().
    for (DocumentWriter* b : belgeler) {
        b->anahtarEsle();
        QString neden;
        if (!b->kontrol(neden))
            return basarisiz(b, neden);
    }
    // Each document writes through its own connection_, so one on another connection would fall
    // outside this transaction.
    db::Connection& c = belgeler.first()->connection_;
    QList<qint64> idler;
    {
        db::Transaction t(c);
        if (!t.started())
            return basarisiz(belgeler.first(), c.lastError());
        for (DocumentWriter* b : belgeler) {
            // yaz works on a copy of the key; id_ changes only in kaydedildi, so a new document
            // whose save fails is still new.
            qint64 id = b->id_;
            QString neden;
            if (!b->yaz(id, kullanici, neden))
                return basarisiz(b, neden.isEmpty() ? c.lastError() : neden); // the guard rolls back
            idler << id;
        }
        // A failed commit belongs to no single document; the last one gets the text.
        if (!t.commit())
            return basarisiz(belgeler.last(), c.lastError());
    }
    // Runs after the transaction object is gone, so the read-back sees committed rows. Keys and
    // documents match by position.
    for (int i = 0; i < belgeler.size(); ++i)
        belgeler[i]->kaydedildi(idler[i]);
    return true;
}

bool DocumentWriter::sil(const QString& kullanici)
{
    hata_.clear();
    anahtarEsle();
    if (yeni()) {
        hata_ = bulunamadi_;
        return false;
    }
    // A return before the commit leaves the rollback to this guard; id_ and the entries stay as
    // they were.
    db::Transaction t(connection_);
    if (!t.started()) {
        hata_ = connection_.lastError();
        return false;
    }
    // The hook runs before anything is changed, so an archive copy still finds the complete
    // document with its marks.
    if (!silmedenOnce(id_, hata_) || !isaretleriYaz(id_, true, hata_))
        return false;
    // Owned tables go before the line tables and the header goes last, so rows are removed before
    // the ones they point at.
    QList<QPair<QString, QString>> tablolar = sahipTablolar();
    for (const KalemTablosu& k : kalemTablolari_)
        tablolar.append({k.tablo, k.bagKolonu});
    for (const auto& [tablo, bag] : tablolar)
        if (!calistir(connection_, QStringLiteral("DELETE FROM %1 WHERE %2=?").arg(tablo, bag), {id_}, hata_))
            return false;
    if (!calistir(connection_, QStringLiteral("DELETE FROM %1 WHERE %2=?").arg(baslikTablosu_, anahtarKolonu_), {id_},
                  hata_))
        return false;
    // Has to follow the header's DELETE directly, as another statement would replace the count.
    // With 0 the header was already gone, and the deletes above are rolled back too.
    if (connection_.rowsAffected() == 0) {
        hata_ = bulunamadi_;
        return false;
    }
    if (silmeLogu_ && !logYaz(id_, kullanici, hata_))
        return false;
    if (!t.commit()) {
        hata_ = connection_.lastError();
        return false;
    }
    // Only after the commit: this sets the key to 0, and a failed delete must leave the document
    // loaded.
    temizle();
    return true;
}

} // namespace core
