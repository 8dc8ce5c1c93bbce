// The card record: one row of a card table with its detail rows, loaded and written in one
// transaction, its creator and server time on insert, its change log row after an update.
#include "card_record.h"

#include "db_error.h"
#include "u_log.h"

#include "db/connection.h"
#include "db/dialect.h"

namespace core {
namespace {

// Loads, saves and deletes one card together with its detail rows. The values sit in a map keyed
// by upper-case column name, and an ID of 0 marks a card not yet stored, which decides between
// insert and update. A save gathers the registered columns, lets the virtual hooks check and add
// to them, writes card and details in one transaction and then reads the card row back. Columns
// and detail tables have to be registered before the load or save that is to use them.
QString ust(const QString& kolon) { return kolon.toUpper(); }

} // namespace

CardRecord::CardRecord(db::Connection& connection, const QString& tablo, int logTuru)
    : connection_(connection), tablo_(tablo), logTuru_(logTuru)
{
}

CardRecord::~CardRecord() = default;

void CardRecord::alanEkle(const QString& kolon, AlanTuru tur) { alanEkleTekil(alanlar_, kolon, tur); }

void CardRecord::silinecekEkle(const QString& tablo, const QString& anaKolon) { silinecekler_.append({tablo, ust(anaKolon)}); }

// Tables are only appended, so the answered index stays good for the record's life. A reference
// got from detay() may not survive a later call, because the list can move its elements.
int CardRecord::detayEkle(const QString& tablo, const QString& anaKolon, const QList<KartAlani>& alanlar)
{
    DetayTablosu d;
    d.tablo = tablo;
    d.anaKolon = ust(anaKolon);
    QStringList alanAdlari;
    for (const KartAlani& a : alanlar) {
        alanEkleTekil(d.alanlar, a.kolon, a.tur);
        alanAdlari << ust(a.kolon);
    }
    d.satirlar = db::Dataset(alanAdlari);
    detaylar_.append(std::move(d));
    return int(detaylar_.size()) - 1;
}

bool CardRecord::smVar() const
{
    // -1 means not asked yet; the answer is then kept as 0 or 1, so the schema is queried once per
    // record.
    if (smVar_ < 0)
        smVar_ = connection_.columnExists(tablo_, QStringLiteral("SM")) ? 1 : 0;
    return smVar_ == 1;
}

void CardRecord::temizle()
{
    id_ = 0;
    degerler_.clear();
    for (DetayTablosu& d : detaylar_)
        d.satirlar.clear();
}

QVariant CardRecord::deger(const QString& kolon) const { return degerler_.value(ust(kolon)); }
void CardRecord::setDeger(const QString& kolon, const QVariant& deger) { degerler_.insert(ust(kolon), deger); }

bool CardRecord::yukle(qint64 id)
{
    // Cleared before the read, so no value or detail row of the previous card remains if the new
    // one cannot be read.
    temizle();
    hata_.clear();
    if (!satirOku(connection_, tablo_, id, degerler_, hata_))
        return false;
    id_ = id;
    // The hook runs before the detail rows are read, so an override finds the detail tables still
    // empty.
    satirOkundu();
    if (!detaylariYukle(id)) {
        // The card row is already in the values here and must not stay without its details.
        // temizle() leaves hata_ alone, so the reason still reaches the caller.
        temizle();
        return false;
    }
    return true;
}

bool CardRecord::detaylariYukle(qint64 kartId)
{
    for (DetayTablosu& d : detaylar_)
        if (!altSatirlariOku(connection_, d.tablo, d.anaKolon, kartId, d.satirlar, hata_))
            return false;
    return true;
}

bool CardRecord::kontrol(QString&) { return true; }
QString CardRecord::hareketKontrol() { return {}; }
void CardRecord::ekDegerler(QVariantMap&, bool) {}

QVariant CardRecord::yazilacakDeger(const KartAlani& alan) const { return alanDegeri(deger(alan.kolon), alan.tur); }

qint64 CardRecord::satirEkle(const QString& tablo, const QVariantMap& degerler, QString& hata)
{
    return core::satirEkle(connection_, tablo, degerler, hata);
}

bool CardRecord::detaylariYaz(qint64 kartId, QString& hata)
{
    for (DetayTablosu& d : detaylar_) {
        if (!connection_.exec(QStringLiteral("DELETE FROM %1 WHERE %2=?").arg(d.tablo, d.anaKolon), {kartId})) {
            hata = connection_.lastError();
            return false;
        }
        for (int r = 0; r < d.satirlar.recordCount(); ++r) {
            QVariantMap satir;
            for (int c = 0; c < d.alanlar.size(); ++c) {
                const KartAlani& a = d.alanlar.at(c);
                // The parent key is not taken from the row but set to kartId below: rows entered
                // for a new card cannot know the ID it gets on insert.
                if (a.kolon != d.anaKolon)
                    satir.insert(a.kolon, alanDegeri(d.satirlar.valueAt(r, d.satirlar.fieldIndex(a.kolon)), a.tur));
            }
            satir.insert(d.anaKolon, kartId);
            if (satirEkle(d.tablo, satir, hata) < 0)
                return false;
        }
    }
    return true;
}

// Card row then detail rows, inside the caller's transaction.
bool CardRecord::yaz(const QString& kullanici, qint64& yeniId)
{
    const bool yeniKayit = yeni();
    QVariantMap yazilacak;
    // These three columns are left out even when registered: the ID is not written from the
    // values, and creator and time are added below on insert only.
    for (const KartAlani& a : alanlar_)
        if (a.kolon != QLatin1String("ID") && a.kolon != QLatin1String("KKULLANICI") && a.kolon != QLatin1String("KTARIHSAAT"))
            yazilacak.insert(a.kolon, yazilacakDeger(a));
    // Runs after the registered columns were gathered, so a hook can replace their values as well
    // as add others. The removals that follow keep it from setting the ID, or the creator and time
    // of an existing card.
    ekDegerler(yazilacak, yeniKayit);
    yazilacak.remove(QStringLiteral("ID"));
    if (yeniKayit) {
        // Both columns must exist: a table with KKULLANICI alone gets 0 and neither is filled. The
        // answer is kept for later inserts of this record.
        if (kayitKolonlari_ < 0)
            kayitKolonlari_ = connection_.columnExists(tablo_, QStringLiteral("KKULLANICI")) &&
                                      connection_.columnExists(tablo_, QStringLiteral("KTARIHSAAT"))
                                  ? 1
                                  : 0;
        if (kayitKolonlari_ == 1)
            yazilacak.insert(QStringLiteral("KKULLANICI"), kullanici);
        // KTARIHSAAT goes as a column name without a value, apart from the map, since its time
        // comes from the server and not from this machine.
        const QStringList sunucuZamani =
            kayitKolonlari_ == 1 ? QStringList{QStringLiteral("KTARIHSAAT")} : QStringList();
        yeniId = core::satirEkle(connection_, tablo_, yazilacak, hata_, QStringLiteral("ID"), sunucuZamani);
        if (yeniId <= 0) {
            if (hata_.isEmpty())
                hata_ = connection_.lastError();
            return false;
        }
    } else {
        yazilacak.remove(QStringLiteral("KKULLANICI"));
        yazilacak.remove(QStringLiteral("KTARIHSAAT"));
        // A card another user deleted meanwhile: no detail rows go under a missing card.
        const int degisen = satirGuncelle(connection_, tablo_, QStringLiteral("ID"), id_, yazilacak, hata_);
        if (degisen < 0)
            return false;
        if (degisen == 0) {
            hata_ = QStringLiteral("Kayıt bulunamadı!");
            return false;
        }
        yeniId = id_;
    }
    // Details come last because they need the card's ID, which a new card has only after its
    // insert.
    return detaylariYaz(yeniId, hata_);
}

bool CardRecord::kaydet(const QString& kullanici)
{
    hata_.clear();
    logHatasi_.clear();
    if (!kontrol(hata_))
        return false;
    // Noted now, because yeni() turns false once id_ is set after the commit, and the log step
    // below still has to tell an insert from an update.
    const bool yeniKayit = yeni();
    qint64 yeniId = 0;
    {
        // The block ends the transaction's scope before the read-back and the later log row; each
        // early return inside it leaves without a commit.
        db::Transaction t(connection_);
        if (!t.started()) {
            hata_ = connection_.lastError();
            return false;
        }
        if (!yaz(kullanici, yeniId))
            return false; // the guard rolls back
        if (!yeniKayit && logTuru_ > 0 && logIslemIcinde_) {
            try {
                log_yaz(connection_, logTuru_, yeniId, kullanici);
            } catch (const DbError& e) {
                hata_ = e.message();
                return false;
            }
        }
        if (!t.commit()) {
            hata_ = connection_.lastError();
            return false;
        }
    }
    // Set only after the commit: an insert that fails leaves the record new, so a retry inserts
    // again instead of updating a row that was rolled back.
    id_ = yeniId;
    // The row of the saved card as the database holds it (defaults, creator, server time).
    QString okumaHatasi;
    // The error goes to a local text on purpose: the save is already committed, so a failed
    // read-back neither fills hata() nor changes the answer.
    if (satirOku(connection_, tablo_, id_, degerler_, okumaHatasi))
        satirOkundu();
    if (!yeniKayit && logTuru_ > 0 && !logIslemIcinde_) {
        try {
            log_yaz(connection_, logTuru_, id_, kullanici);
        } catch (const DbError& e) {
            logHatasi_ = e.message();
        }
    }
    return true;
}

bool CardRecord::sil()
{
    hata_.clear();
    kullanimda_ = false;
    // A card never stored has no row to delete; this answers false with an empty hata().
    if (yeni())
        return false;
    db::Transaction t(connection_);
    if (!t.started()) {
        hata_ = connection_.lastError();
        return false;
    }
    // The card is held before its movements are read: another user's save that holds it to
    // write a movement is waited for and then seen, so the card never goes from under it.
    db::Dataset kart;
    if (!connection_.query(QStringLiteral("SELECT ID FROM %1 WHERE ID=?%2").arg(tablo_, connection_.dialect().forUpdate()),
                           kart, {id_})) {
        hata_ = connection_.lastError();
        return false;
    }
    // Asked inside the transaction, after the row lock. An earlier kullanimKontrol() call has no
    // such lock, so this answer is the one that decides.
    const QString kullanim = hareketKontrol();
    if (!kullanim.isEmpty()) {
        hata_ = kullanim;
        kullanimda_ = true;
        return false; // the guard rolls back
    }
    // Works on a copy, so the detail tables are not added to silinecekler_ itself. Child rows go
    // before the card row, which foreign keys would otherwise hold.
    QList<QPair<QString, QString>> alt = silinecekler_;
    for (const DetayTablosu& d : detaylar_)
        alt.append({d.tablo, d.anaKolon});
    for (const auto& [tablo, anaKolon] : alt)
        if (!connection_.exec(QStringLiteral("DELETE FROM %1 WHERE %2=?").arg(tablo, anaKolon), {id_})) {
            hata_ = connection_.lastError();
            return false;
        }
    // The commit is only tried when the card row's delete succeeded; a failure of either is
    // reported the same way.
    if (!connection_.exec(QStringLiteral("DELETE FROM %1 WHERE ID=?").arg(tablo_), {id_}) || !t.commit()) {
        hata_ = connection_.lastError();
        return false;
    }
    temizle();
    return true;
}

} // namespace core
