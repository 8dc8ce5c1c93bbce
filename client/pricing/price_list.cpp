// The price-list store: reads of lists, sub-lists, stock rows and lines, and the writes of the
// editor, each in one transaction with every ID, name and day bound.
#include "pricing/price_list.h"

#include "pricing/price_copy.h"

#include "bind_dbu.h"
#include "db_error.h"
#include "u_log.h"

#include "db/connection.h"
#include "db/dataset.h"
#include "db/dialect.h"

namespace pricing {

namespace {

// The position here is the index into a row's four values: 0 is the price, 1 to 3 the discounts.
// kSatirEkle names the columns in the same order, so a change here must be made there and in
// satirYaz too.
const QString kDegerKolonlari[4] = {QStringLiteral("FIYAT"), QStringLiteral("ISKONTO1"), QStringLiteral("ISKONTO2"),
                                    QStringLiteral("ISKONTO3")};
constexpr int kLogTuru = 121;

const QString kSatirEkle = QStringLiteral(
    "INSERT INTO fiyatlistekalem (STOKID,FIYATLISTEID,FIYAT,ISKONTO1,ISKONTO2,ISKONTO3,ALTLISTEID,ILKTARIH,SONTARIH,"
    "ONCELIK) VALUES (?,?,?,?,?,?,?,?,?,?)");

// The NULL carries an integer type, so the parameter is bound with a type even when there is no
// value.
QVariant bosTamsayi() { return QVariant(QMetaType::fromType<qint64>()); }

// A NULL day becomes an invalid QDate, which gunDegeri turns back into NULL on writing, so an open
// end survives a read and a save.
QDate gunOku(const QVariant& v)
{
    if (v.isNull())
        return {};
    return db::Dataset::toDateTime(v).date();
}

// Reads the dataset's current row, so the caller must have checked eof first and selected all five
// columns named here.
AltListe altListeOf(const db::Dataset& d)
{
    AltListe a;
    a.id = d.integer(QStringLiteral("ID"));
    a.ilk = gunOku(d.value(QStringLiteral("ILKTARIH")));
    a.son = gunOku(d.value(QStringLiteral("SONTARIH")));
    a.oncelik = int(d.integer(QStringLiteral("ONCELIK")));
    a.aktif = d.boolean(QStringLiteral("AKTIF"));
    return a;
}

// A stored value: -1 is "not set", NULL reads as 0.
std::optional<double> degerOku(const QVariant& v)
{
    // The exact comparison with -1 works because kaydet writes that very number for an empty
    // value, and a double holds it without error.
    const double d = v.isNull() ? 0 : db::Dataset::toNumber(v);
    return d == -1 ? std::nullopt : std::optional<double>(d);
}

} // namespace

// A valid day is stored as its midnight; an invalid one becomes a NULL of date-time type, meaning
// no limit on that side.
QVariant gunDegeri(const QDate& gun)
{
    return gun.isValid() ? QVariant(QDateTime(gun, QTime(0, 0))) : QVariant(QMetaType::fromType<QDateTime>());
}

// An inactive sub-list with neither day and priority 3 reads "(Pasif) T: [İlk Tarih Yok] - [Son
// Tarih Yok] (Yüksek Önc)".
QString altListeEtiketi(const AltListe& a)
{
    QString t = a.aktif ? QString() : QStringLiteral("(Pasif) ");
    t += QStringLiteral("T: ");
    t += a.ilk.isValid() ? a.ilk.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" - ")
                         : QStringLiteral("[İlk Tarih Yok] - ");
    t += a.son.isValid() ? a.son.toString(QStringLiteral("dd.MM.yyyy")) : QStringLiteral("[Son Tarih Yok]");
    static const QString oncelikler[4] = {QString(), QStringLiteral(" (Düşük Önc)"), QStringLiteral(" (Orta Önc)"),
                                          QStringLiteral(" (Yüksek Önc)")};
    // Priority 0 adds no text, and the range check also keeps an unexpected stored number from
    // indexing past the four labels.
    if (a.oncelik >= 1 && a.oncelik <= 3)
        t += oncelikler[a.oncelik];
    return t;
}

// Takes the connection's last error, so it has to be called right after the failed statement,
// before another one runs on c_. Returning false lets callers end with it.
bool PriceListStore::basarisiz()
{
    hata_ = c_.lastError();
    return false;
}

// Runs yaz between begin and commit, and true means the commit went through as well. yaz reports
// failure by returning false and may set hata_ first to give its own message. It must not call a
// public writer of this class, as that would clear hata_ and begin a second transaction inside
// this one.
bool PriceListStore::islemIcinde(const std::function<bool()>& yaz)
{
    hata_.clear();
    db::Transaction t(c_);
    if (!t.started())
        return basarisiz();
    try {
        if (!yaz()) {
            // A message set by yaz, such as the refusal to delete the last sub-list, wins over the
            // connection's error, which would say nothing about a broken rule.
            if (hata_.isEmpty())
                hata_ = c_.lastError();
            return false; // the guard rolls back
        }
    } catch (const core::DbError& e) {
        // The exception ends here, so callers have only the false result and hata_ to handle;
        // leaving the scope drops the uncommitted transaction.
        hata_ = e.message();
        return false;
    }
    if (!t.commit())
        return basarisiz();
    return true;
}

// False has two meanings: hata_ is filled when the read failed and empty when no list has this ID.
// In both cases b keeps its former content.
bool PriceListStore::basligiOku(qint64 listeId, ListeBasligi& b)
{
    hata_.clear();
    db::Dataset d;
    if (!c_.query(QStringLiteral("SELECT * FROM fiyatliste WHERE ID=?"), d, {listeId}))
        return basarisiz();
    if (d.eof())
        return false;
    b.id = listeId;
    b.kod = d.text(QStringLiteral("KOD"));
    b.isim = d.text(QStringLiteral("ISIM"));
    b.aktif = d.integer(QStringLiteral("AKTIF")) == 1;
    b.sm = int(d.integer(QStringLiteral("SM")));
    b.kullanici = d.text(QStringLiteral("KKULLANICI"));
    b.zaman = d.dateTime(QStringLiteral("KTARIHSAAT"));
    return true;
}

// An empty result can mean no sub-lists or a failed read; hata_ tells them apart.
QList<AltListe> PriceListStore::altListeler(qint64 listeId)
{
    hata_.clear();
    QList<AltListe> out;
    db::Dataset d;
    // The CASE puts sub-lists without a first day at the front on both databases, since SQLite
    // sorts NULL first and PostgreSQL last by default. ID settles equal days.
    if (!c_.query(QStringLiteral("SELECT ID,ILKTARIH,SONTARIH,ONCELIK,AKTIF FROM fiyataltliste WHERE FIYATLISTEID=?"
                                 " ORDER BY CASE WHEN ILKTARIH IS NULL THEN 0 ELSE 1 END,ILKTARIH,ID"),
                  d, {listeId})) {
        basarisiz();
        return out;
    }
    for (d.first(); !d.eof(); d.next())
        out << altListeOf(d);
    return out;
}

bool PriceListStore::altListeOku(qint64 altListeId, AltListe& alt)
{
    hata_.clear();
    db::Dataset d;
    if (!c_.query(QStringLiteral("SELECT ID,ILKTARIH,SONTARIH,ONCELIK,AKTIF FROM fiyataltliste WHERE ID=?"), d,
                  {altListeId}))
        return basarisiz();
    if (d.eof())
        return false;
    alt = altListeOf(d);
    return true;
}

int PriceListStore::altListeSayisi(qint64 listeId)
{
    return int(c_.scalar(QStringLiteral("SELECT COUNT(*) FROM fiyataltliste WHERE FIYATLISTEID=?"), {listeId}, 0)
                   .toLongLong());
}

// Returns the inactive cards as well, with their state in aktif, and fills in no prices: those
// come from satirlar for a stored list or from ilkDegerler for a new one.
QList<ListeSatiri> PriceListStore::stoklar()
{
    hata_.clear();
    QList<ListeSatiri> out;
    db::Dataset d;
    if (!c_.query(QStringLiteral("SELECT ID AS STOKID,STOKKOD,STOKISIM,OZELKOD1,OZELKOD2,OZELKOD3,AKTIF FROM stoktanim"
                                 " ORDER BY STOKKOD"),
                  d)) {
        basarisiz();
        return out;
    }
    out.reserve(d.recordCount());
    for (d.first(); !d.eof(); d.next()) {
        ListeSatiri s;
        s.stokId = d.integer(QStringLiteral("STOKID"));
        s.stokKod = d.text(QStringLiteral("STOKKOD"));
        s.stokIsim = d.text(QStringLiteral("STOKISIM"));
        s.ozelKod1 = d.text(QStringLiteral("OZELKOD1"));
        s.ozelKod2 = d.text(QStringLiteral("OZELKOD2"));
        s.ozelKod3 = d.text(QStringLiteral("OZELKOD3"));
        s.aktif = d.integer(QStringLiteral("AKTIF")) == 1;
        out << s;
    }
    return out;
}

// An altListeId of 0 or less drops the sub-list condition and reads the lines of the whole list.
QHash<qint64, Degerler> PriceListStore::satirlar(qint64 listeId, qint64 altListeId)
{
    hata_.clear();
    QHash<qint64, Degerler> out;
    db::Dataset d;
    const QString sql = QStringLiteral("SELECT STOKID,FIYAT,ISKONTO1,ISKONTO2,ISKONTO3 FROM fiyatlistekalem"
                                       " WHERE FIYATLISTEID=?")
        + (altListeId > 0 ? QStringLiteral(" AND ALTLISTEID=?") : QString()) + QStringLiteral(" ORDER BY ID");
    QVariantList p{listeId};
    if (altListeId > 0)
        p << altListeId;
    if (!c_.query(sql, d, p)) {
        basarisiz();
        return out;
    }
    for (d.first(); !d.eof(); d.next()) {
        Degerler v;
        for (int i = 0; i < 4; ++i)
            v[i] = degerOku(d.value(kDegerKolonlari[i]));
        // insert replaces an earlier entry, so if a stock has two lines, the one with the higher
        // ID counts, because the rows come in ID order.
        out.insert(d.integer(QStringLiteral("STOKID")), v);
    }
    return out;
}

// Fills the chosen value columns of rows already in satirlar, either from the stock cards or, when
// kaynak is outside the card sources, from the list kaynakListeId. It adds no rows and leaves
// kayitli alone, so the values count as entered but not yet saved.
bool PriceListStore::ilkDegerler(QList<ListeSatiri>& satirlar, int kaynak, qint64 kaynakListeId,
                                 const std::array<bool, 4>& alanlar)
{
    hata_.clear();
    db::Dataset d;
    bool ok = false;
    if (kaynak >= 0 && kaynak < kKartKaynagiSayisi) {
        // A column name cannot be bound as a parameter, so it comes from the fixed table in
        // price_copy.cpp. kKartKaynagiSayisi must not exceed that table's seven names, as a higher
        // index gives an empty one.
        ok = c_.query(QStringLiteral("SELECT ID AS STOKID,%1 AS FIYAT,ISKONTO1,ISKONTO2,ISKONTO3 FROM stoktanim")
                          .arg(yeniListeKaynakKolonu(kaynak)),
                      d);
    } else {
        // The chosen list by its ID; a sub-listed list's lines in sub-list order, so the latest
        // sub-list's value is the one that stays for a stock.
        ok = c_.query(QStringLiteral("SELECT st.STOKID,st.FIYAT,st.ISKONTO1,st.ISKONTO2,st.ISKONTO3"
                                     " FROM fiyatlistekalem st LEFT JOIN fiyataltliste a ON a.ID=st.ALTLISTEID"
                                     " WHERE st.FIYATLISTEID=?"
                                     " ORDER BY CASE WHEN a.ILKTARIH IS NULL THEN 0 ELSE 1 END,a.ILKTARIH,a.ID,st.ID"),
                      d, {kaynakListeId});
    }
    if (!ok)
        return basarisiz();
    // Maps a stock ID to its position in satirlar, so each source line finds its row without a
    // search through the list.
    QHash<qint64, int> sira;
    for (int i = 0; i < satirlar.size(); ++i)
        sira.insert(satirlar[i].stokId, i);
    for (d.first(); !d.eof(); d.next()) {
        const auto it = sira.constFind(d.integer(QStringLiteral("STOKID")));
        // The source may hold stocks that the caller did not list; their lines are passed over.
        if (it == sira.constEnd())
            continue;
        ListeSatiri& s = satirlar[*it];
        for (int i = 0; i < 4; ++i) {
            if (!alanlar[i])
                continue;
            // Only a set value overwrites: if an earlier sub-list gives 10 and a later one holds
            // -1, 10 stays. A NULL reads as 0 and does overwrite.
            if (const std::optional<double> v = degerOku(d.value(kDegerKolonlari[i])))
                s.deger[i] = v;
        }
    }
    return true;
}

// Binds the ten values in kSatirEkle's order. The sub-list's days and priority are repeated on the
// line, so whoever changes them on the sub-list must change its lines too. It opens no transaction
// and relies on the caller's.
bool PriceListStore::satirYaz(qint64 listeId, const AltListe* alt, qint64 stokId, const std::array<double, 4>& d)
{
    QVariantList p{stokId, listeId, d[0], d[1], d[2], d[3]};
    if (alt)
        p << alt->id << gunDegeri(alt->ilk) << gunDegeri(alt->son) << alt->oncelik;
    else
        p << bosTamsayi() << gunDegeri({}) << gunDegeri({}) << QVariant(QMetaType::fromType<int>());
    return c_.exec(kSatirEkle, p);
}

// Saves a list by deleting its old lines and inserting the present ones. With alt, only that
// sub-list's lines are replaced and the other sub-lists keep theirs. The caller's b and satirlar
// are updated only after the commit, so a failed save can be repeated with the same objects.
bool PriceListStore::kaydet(ListeBasligi& b, const AltListe* alt, QList<ListeSatiri>& satirlar, const QString& kullanici)
{
    // A working copy: the insert's new ID must not reach b while the transaction can still roll
    // back, or the next save would take the update branch for a list that does not exist.
    qint64 id = b.id;
    const bool ok = islemIcinde([&] {
        // This is SQL text for the database's own clock, so it is joined into the statement and
        // not bound as a value.
        const QString simdi = c_.dialect().now();
        if (id == 0) {
            // Seven columns but five bound values: KILITLI is the literal 0 and KTARIHSAAT is the
            // clock expression at the end.
            id = c_.insert(QStringLiteral("fiyatliste"),
                           {QStringLiteral("KOD"), QStringLiteral("ISIM"), QStringLiteral("AKTIF"), QStringLiteral("KILITLI"),
                            QStringLiteral("SM"), QStringLiteral("KKULLANICI"), QStringLiteral("KTARIHSAAT")},
                           {b.kod, b.isim, b.aktif ? 1 : 0, b.sm, kullanici}, QStringLiteral("ID"),
                           QStringLiteral("?,?,?,0,?,?,") + simdi);
            if (id <= 0)
                return false; // no line is written under list 0
        } else {
            if (!c_.exec(QStringLiteral("UPDATE fiyatliste SET KOD=?,ISIM=?,AKTIF=?,KILITLI=0,SM=?,DKULLANICI=?,"
                                        "DTARIHSAAT=%1 WHERE ID=?")
                             .arg(simdi),
                         {b.kod, b.isim, b.aktif ? 1 : 0, b.sm, kullanici, id}))
                return false;
            // An update of a list deleted meanwhile succeeds but touches no row; without this
            // check lines would be inserted under a missing list. The count must be read before
            // the next statement replaces it.
            if (c_.rowsAffected() != 1) {
                hata_ = QStringLiteral("Fiyat listesi kaydına ulaşılamadı");
                return false;
            }
            core::log_yaz(c_, kLogTuru, id, kullanici);
            // Without alt the condition covers all lines of the list, including those of its
            // sub-lists, so a divided list has to be saved with its alt.
            const QString sil = QStringLiteral("DELETE FROM fiyatlistekalem WHERE FIYATLISTEID=?")
                + (alt ? QStringLiteral(" AND ALTLISTEID=?") : QString());
            if (!c_.exec(sil, alt ? QVariantList{id, alt->id} : QVariantList{id}))
                return false;
        }
        // The same days and priority go to the sub-list here and to its lines through satirYaz, in
        // one transaction, so the two copies stay equal.
        if (alt
            && !c_.exec(QStringLiteral("UPDATE fiyataltliste SET ILKTARIH=?,SONTARIH=?,ACIKLAMA='',ONCELIK=?,AKTIF=?"
                                       " WHERE ID=? AND FIYATLISTEID=?"),
                        {gunDegeri(alt->ilk), gunDegeri(alt->son), alt->oncelik, alt->aktif ? 1 : 0, alt->id, id}))
            return false;
        for (const ListeSatiri& s : satirlar) {
            // The old lines are already deleted, so skipping an empty row is also what removes a
            // stock from the list.
            if (s.bos())
                continue;
            std::array<double, 4> d;
            // Prices keep four decimals and discounts two, the negative argument counting places
            // after the point: 12.34567 is stored as 12.3457 as a price and as 12.35 as a
            // discount. An unset value is stored as -1, which degerOku reads back as unset.
            for (int i = 0; i < 4; ++i)
                d[i] = s.deger[i] ? yuvarla(*s.deger[i], i == 0 ? -4 : -2) : -1;
            if (!satirYaz(id, alt, s.stokId, d))
                return false;
        }
        return true;
    });
    if (!ok)
        return false;
    b.id = id;
    // From here the entered values are the saved ones, so a later comparison of deger with kayitli
    // shows only new changes.
    for (ListeSatiri& s : satirlar)
        s.kayitli = s.deger;
    return true;
}

// Lines and sub-lists go before the list they refer to, and accounts linked to it are released
// with NULL, not deleted. The chain stops at the first failure and the whole deletion is rolled
// back.
bool PriceListStore::sil(qint64 listeId)
{
    return islemIcinde([&] {
        return c_.exec(QStringLiteral("DELETE FROM fiyatlistekalem WHERE FIYATLISTEID=?"), {listeId})
            && c_.exec(QStringLiteral("DELETE FROM fiyataltliste WHERE FIYATLISTEID=?"), {listeId})
            && c_.exec(QStringLiteral("UPDATE chtanim SET FIYATLISTEID=NULL WHERE FIYATLISTEID=?"), {listeId})
            && c_.exec(QStringLiteral("DELETE FROM fiyatliste WHERE ID=?"), {listeId});
    });
}

// Adds an active sub-list with priority 0 and an empty description; only the days and the list ID
// are bound. It opens no transaction, so it must be called inside islemIcinde, and callers take an
// ID of 0 or less as failure.
qint64 PriceListStore::altListeEkle(qint64 listeId, const QDate& ilk, const QDate& son)
{
    return c_.insert(QStringLiteral("fiyataltliste"),
                     {QStringLiteral("ACIKLAMA"), QStringLiteral("ILKTARIH"), QStringLiteral("SONTARIH"),
                      QStringLiteral("ONCELIK"), QStringLiteral("AKTIF"), QStringLiteral("FIYATLISTEID")},
                     {gunDegeri(ilk), gunDegeri(son), listeId}, QStringLiteral("ID"), QStringLiteral("'',?,?,0,1,?"));
}

// Turns an undivided list into one with a single sub-list holding all its lines. Returns the new
// sub-list's ID, or 0 with the reason in hata_.
qint64 PriceListStore::altListeyeCevir(qint64 listeId, const QDate& ilk, const QDate& son)
{
    qint64 yeni = 0;
    const bool ok = islemIcinde([&] {
        // The fallback is -1 and not 0, so a count that yields no value cannot pass for an
        // undivided list.
        if (c_.scalar(QStringLiteral("SELECT COUNT(*) FROM fiyataltliste WHERE FIYATLISTEID=?"), {listeId}, -1)
                .toLongLong()
            != 0) {
            hata_ = QStringLiteral("Liste zaten alt listelere bölünmüş");
            return false;
        }
        yeni = altListeEkle(listeId, ilk, son);
        // The lines take the days and the priority 0 that altListeEkle gave the sub-list, keeping
        // both copies alike.
        return yeni > 0
            && c_.exec(QStringLiteral("UPDATE fiyatlistekalem SET ALTLISTEID=?,ILKTARIH=?,SONTARIH=?,ONCELIK=0"
                                      " WHERE FIYATLISTEID=?"),
                       {yeni, gunDegeri(ilk), gunDegeri(son), listeId});
    });
    // yeni may already hold an ID from an insert that was rolled back, so it is returned only
    // after a commit.
    return ok ? yeni : 0;
}

// Opens a further sub-list, empty when kaynak is 0 or less, otherwise with a copy of that
// sub-list's lines. eskiyiBitir also closes the source on the day before the new one begins.
qint64 PriceListStore::yeniAltListe(qint64 listeId, qint64 kaynak, const QDate& ilk, const QDate& son, bool eskiyiBitir)
{
    qint64 yeni = 0;
    const bool ok = islemIcinde([&] {
        db::Dataset kopya;
        if (kaynak > 0
            && !c_.query(QStringLiteral("SELECT STOKID,FIYAT,ISKONTO1,ISKONTO2,ISKONTO3 FROM fiyatlistekalem"
                                        " WHERE FIYATLISTEID=? AND ALTLISTEID=? ORDER BY ID"),
                         kopya, {listeId, kaynak}))
            return false;
        yeni = altListeEkle(listeId, ilk, son);
        if (yeni <= 0)
            return false;
        if (kaynak > 0 && eskiyiBitir && ilk.isValid()) {
            // The periods must not share a day: if the new sub-list begins on the 10th, the old
            // one ends on the 9th. Without a first day there is nothing to count back from, so the
            // source stays open. The end is written to the sub-list and its lines alike.
            const QVariant bitis = gunDegeri(ilk.addDays(-1));
            if (!c_.exec(QStringLiteral("UPDATE fiyataltliste SET SONTARIH=? WHERE ID=? AND FIYATLISTEID=?"),
                         {bitis, kaynak, listeId})
                || !c_.exec(QStringLiteral("UPDATE fiyatlistekalem SET SONTARIH=? WHERE ALTLISTEID=? AND FIYATLISTEID=?"),
                            {bitis, kaynak, listeId}))
                return false;
        }
        // Priority 0 and active repeat what altListeEkle has just stored; satirYaz takes the
        // line's days and priority from this object.
        const AltListe a{yeni, ilk, son, 0, true};
        for (kopya.first(); !kopya.eof(); kopya.next()) {
            std::array<double, 4> d;
            // The stored numbers are copied raw, so -1 stays -1 and remains "not set" in the copy,
            // while NULL becomes the 0 it is read as elsewhere.
            for (int i = 0; i < 4; ++i)
                d[i] = kopya.isNull(kDegerKolonlari[i]) ? 0 : kopya.number(kDegerKolonlari[i]);
            if (!satirYaz(listeId, &a, kopya.integer(QStringLiteral("STOKID")), d))
                return false;
        }
        return true;
    });
    return ok ? yeni : 0;
}

// Deletes a sub-list with its lines and names in sonraki the one to show next. sonraki must not be
// null, and its value counts only when the result is true, since the commit can still fail after
// it is set.
bool PriceListStore::altListeSil(qint64 listeId, qint64 altListeId, qint64* sonraki)
{
    *sonraki = 0;
    return islemIcinde([&] {
        // The count is taken inside the transaction, before anything is deleted, because a divided
        // list must keep at least one sub-list; altListeleriKapat is the way back to an undivided
        // one.
        if (c_.scalar(QStringLiteral("SELECT COUNT(*) FROM fiyataltliste WHERE FIYATLISTEID=?"), {listeId}, 0).toLongLong()
            <= 1) {
            hata_ = QStringLiteral("Liste sadece bir alt liste içeriyor. Son listeyi silemezsiniz");
            return false;
        }
        if (!c_.exec(QStringLiteral("DELETE FROM fiyataltliste WHERE ID=? AND FIYATLISTEID=?"), {altListeId, listeId})
            || !c_.exec(QStringLiteral("DELETE FROM fiyatlistekalem WHERE ALTLISTEID=? AND FIYATLISTEID=?"),
                        {altListeId, listeId}))
            return false;
        *sonraki = c_.scalar(QStringLiteral("SELECT MIN(ID) FROM fiyataltliste WHERE FIYATLISTEID=? AND ID>?"),
                             {listeId, altListeId}, 0)
                       .toLongLong();
        // The next higher ID is preferred, then the nearest lower: with sub-lists 3, 5 and 8,
        // deleting 5 gives 8 and deleting 8 gives 5.
        if (*sonraki == 0)
            *sonraki = c_.scalar(QStringLiteral("SELECT MAX(ID) FROM fiyataltliste WHERE FIYATLISTEID=? AND ID<?"),
                                 {listeId, altListeId}, 0)
                           .toLongLong();
        return true;
    });
}

// Makes the list undivided again, keeping the lines of kalan. The other lines must be deleted
// before ALTLISTEID is emptied, as nothing tells them apart afterwards. kalan has to be a sub-list
// of this list; with a foreign ID every line under a sub-list would be deleted.
bool PriceListStore::altListeleriKapat(qint64 listeId, qint64 kalan)
{
    return islemIcinde([&] {
        return c_.exec(QStringLiteral("DELETE FROM fiyataltliste WHERE FIYATLISTEID=?"), {listeId})
            && c_.exec(QStringLiteral("DELETE FROM fiyatlistekalem WHERE FIYATLISTEID=? AND ALTLISTEID<>?"),
                       {listeId, kalan})
            && c_.exec(QStringLiteral("UPDATE fiyatlistekalem SET ALTLISTEID=NULL,ILKTARIH=NULL,SONTARIH=NULL,ONCELIK=0"
                                      " WHERE FIYATLISTEID=?"),
                       {listeId});
    });
}

int PriceListStore::bagliCariSayisi(qint64 listeId)
{
    return int(
        c_.scalar(QStringLiteral("SELECT COUNT(*) FROM chtanim WHERE FIYATLISTEID=?"), {listeId}, 0).toLongLong());
}

// Yok stands for a missing account and for a failed read alike. digerListeIsmi may be null and is
// written only for BaskaListe, so the caller can name the list that a new link would replace.
BaglantiDurumu PriceListStore::baglantiDurumu(qint64 cariId, qint64 listeId, QString* digerListeIsmi)
{
    hata_.clear();
    db::Dataset d;
    if (!c_.query(QStringLiteral("SELECT FIYATLISTEID FROM chtanim WHERE ID=?"), d, {cariId}) || d.eof())
        return BaglantiDurumu::Yok;
    const qint64 mevcut = d.integer(QStringLiteral("FIYATLISTEID"));
    if (mevcut == listeId)
        return BaglantiDurumu::BuListe;
    if (mevcut == 0)
        return BaglantiDurumu::Bos;
    if (digerListeIsmi)
        *digerListeIsmi =
            c_.scalar(QStringLiteral("SELECT ISIM FROM fiyatliste WHERE ID=?"), {mevcut}).toString();
    return BaglantiDurumu::BaskaListe;
}

// An account holds one list at most, so this overwrites an earlier link without asking;
// baglantiDurumu tells beforehand whether there is one.
bool PriceListStore::bagla(qint64 cariId, qint64 listeId)
{
    return islemIcinde(
        [&] { return c_.exec(QStringLiteral("UPDATE chtanim SET FIYATLISTEID=? WHERE ID=?"), {listeId, cariId}); });
}

bool PriceListStore::baglantiKaldir(qint64 cariId)
{
    return islemIcinde(
        [&] { return c_.exec(QStringLiteral("UPDATE chtanim SET FIYATLISTEID=NULL WHERE ID=?"), {cariId}); });
}

} // namespace pricing
