// The account card's record: the columns it writes, the shown forms of stored values, the
// save's checks and writes, the movement test, copy and the move of all records.
#include "accounts/account_card.h"

#include "accounts/account_kinds.h"

#include "bind_dbu.h"
#include "client_context.h"
#include "db_error.h"

#include "db/connection.h"

namespace accounts {
namespace {

using core::AlanTuru;

// Keeps one row of chtanim as a map of column values on top of CardRecord, converting stored forms
// to shown ones when a row is read and back again when it is written. One column list drives both
// registration and the blank card. The parent account and the price list names live in members
// beside the map, so they have to be reset and refilled whenever the map changes to another card.
// Duplicate and login checks query other cards, and a shared list of movement tables serves both
// the movement test and the transfer.
QString s(const char* t) { return QString::fromUtf8(t); }

constexpr double kKoordinatCarpani = 1000000.0;
const QDate kEnEskiKayitTarihi(2000, 1, 1);

// Every column the account card reads and writes, with the type it is written as.
const QList<core::KartAlani>& kolonlar()
{
    // Built once, at first use, and shared by all cards. The constructor registers these columns
    // and yeniKart gives each a starting value, so a column added here reaches both.
    static const QList<core::KartAlani> k = [] {
        QList<core::KartAlani> l;
        for (const char* c : {"CHKOD", "CHUNVAN", "CHMUSTERITIP", "CHADRESFATURA", "ILI", "ILCESI", "VERGIDAIRESI",
                              "VERGINO", "TAPDKNO", "CHYETKILI", "CHADRESIS", "CHTEL1", "CHTEL2", "CHTEL3", "CHTEL4",
                              "WEB", "EPOSTA", "OZELKOD1", "OZELKOD2", "OZELKOD3", "OZELKOD4", "OZELKOD5",
                              "MUSTERIMUHKODU", "SATICIMUHKODU", "ENTEGRASYONKOD", "ENTEGRASYONKOD2",
                              "ENTEGRASYONKOD3", "BARKOD", "SATISYAPMAACIKLAMA", "ACIKLAMA2", "VELTWEBKULLANICIADI",
                              "VELTWEBPAROLA"})
            l.append({QLatin1String(c), AlanTuru::Metin});
        for (int i = 1; i <= 10; ++i)
            l.append({QStringLiteral("EKACIKLAMA%1").arg(i), AlanTuru::Metin});
        for (const char* c : {"ANACHID", "SM", "FIYATKRITERI", "FIYATLISTEID", "ALISFIYATLISTEID", "EVRAKALTISONBAKIYE"})
            l.append({QLatin1String(c), AlanTuru::Tamsayi});
        for (const char* c : {"ISKONTO1", "ISKONTO2", "MUAFIYET", "KREDILIMIT", "RISKLIMIT", "DEGER1", "KDVKRITERI",
                              "GPSENLEM", "GPSBOYLAM"})
            l.append({QLatin1String(c), AlanTuru::Ondalik});
        for (const char* c : {"AKTIF", "ISKONTO1VAR", "ISKONTO2VAR", "ISKONTO3VAR", "KDVDAHIL", "EFATURA_KULLANIYOR",
                              "SATISYAPMA"})
            l.append({QLatin1String(c), AlanTuru::Mantik});
        l.append({QStringLiteral("KAYITTARIH"), AlanTuru::Tarih});
        return l;
    }();
    return k;
}

// Dereferences the current client context directly, so one must exist before a card looks up a
// price list or a parent account.
core::Tdata2& yazici() { return core::ClientContext::current()->data2; }

// Code and name of a price list, false when it does not exist.
bool fiyatListesi(qint64 id, QString& kod, QString& isim)
{
    // Cleared before anything can fail, so every false return leaves both texts empty rather than
    // holding the previous list's name.
    kod.clear();
    isim.clear();
    if (id <= 0)
        return false;
    try {
        if (!yazici().fiyatlisteAc(id))
            return false;
        kod = yazici().fiyatliste.text(QStringLiteral("KOD"));
        isim = yazici().fiyatliste.text(QStringLiteral("ISIM"));
        return true;
    } catch (const core::DbError&) {
        return false;
    }
}

// A stored coordinate (degrees x 1,000,000) as degrees, and back as a whole number.
double derece(const QVariant& v) { return v.isNull() ? 0.0 : v.toDouble() / kKoordinatCarpani; }
// Rounding comes before the cast because a cast alone cuts towards zero: a product that lands on
// 39925532.9999 would be stored as 39925532 instead of 39925533.
qint64 saklanan(double d) { return qint64(yuvarla(d * kKoordinatCarpani, 0)); }

} // namespace

// Tables that refer to an account through a CHID column. Both hareketVarmi and hareketleriAktar
// walk this list, so a table added here is tested and moved alike. The names are placed straight
// into SQL text and must stay fixed identifiers.
const QStringList& AccountCard::hareketTablolari()
{
    static const QStringList t{QStringLiteral("carihareket"), QStringLiteral("fatura"),  QStringLiteral("stokhareket"),
                               QStringLiteral("gelirgiderkalem"), QStringLiteral("siparis"),
                               QStringLiteral("terminalziyaret"), QStringLiteral("cektanim"), QStringLiteral("senettanim")};
    return t;
}

QString AccountCard::alisListesiYokMetni() { return s("<Alış Fiyat Listesi>"); }

AccountCard::AccountCard(db::Connection& connection) : CardRecord(connection, QStringLiteral("chtanim"), kLogTuru)
{
    for (const core::KartAlani& k : kolonlar())
        alanEkle(k.kolon, k.tur);
    setLogIslemIcinde(true);
    silinecekEkle(QStringLiteral("faturaadres"), QStringLiteral("CHID"));
    durumuSifirla();
}

// Resets what the card keeps outside the value map. The purchase list name returns to its
// placeholder instead of an empty text, as it does in setAlisListe when there is no list.
void AccountCard::durumuSifirla()
{
    tipBelirsiz_ = false;
    anaCariBagli_ = false;
    anaCariId_ = 0;
    anaCariKod_.clear();
    anaCariUnvan_.clear();
    fiyatKod_.clear();
    fiyatIsim_.clear();
    alisKod_.clear();
    alisIsim_ = alisListesiYokMetni();
}

void AccountCard::yeniKart()
{
    temizle();
    durumuSifirla();
    QVariantMap& d = degerler();
    // Every column that is not text starts at 0, including the record date, so the lines after
    // this loop must follow it to put the real defaults in place.
    for (const core::KartAlani& k : kolonlar())
        d.insert(k.kolon, k.tur == AlanTuru::Metin ? QVariant(QString()) : QVariant(0));
    d.insert(QStringLiteral("CHMUSTERITIP"), hesapTipiMetni(HesapTuru::Alici));
    for (const char* c : {"AKTIF", "ISKONTO1VAR", "ISKONTO2VAR", "ISKONTO3VAR"})
        d.insert(QLatin1String(c), 1);
    d.insert(QStringLiteral("KAYITTARIH"), QDate::currentDate());
}

// Turns the row just read into the form the card shows. The changes go into the value map itself,
// so ekDegerler has to undo the coordinate scaling on the way back.
void AccountCard::satirOkundu()
{
    // The members may still describe the card read before this one.
    durumuSifirla();
    QVariantMap& d = degerler();
    // A row without an account type is shown as buyer and seller, and the flag remembers that this
    // type was filled in here rather than stored.
    if (d.value(QStringLiteral("CHMUSTERITIP")).toString().isEmpty()) {
        tipBelirsiz_ = true;
        d.insert(QStringLiteral("CHMUSTERITIP"), hesapTipiMetni(HesapTuru::AliciSatici));
    }
    const QDate kayit = d.value(QStringLiteral("KAYITTARIH")).toDate();
    // A missing date and one earlier than the year 2000 both become the first day of 2000.
    if (!kayit.isValid() || kayit < kEnEskiKayitTarihi)
        d.insert(QStringLiteral("KAYITTARIH"), kEnEskiKayitTarihi);
    // A null coordinate becomes 0, and ekDegerler later takes a pair of zeros to mean that no
    // position is set.
    for (const char* c : {"GPSENLEM", "GPSBOYLAM"})
        d.insert(QLatin1String(c), derece(d.value(QLatin1String(c))));
    // Only a stored 1 counts as set; null, 0 and any other number become 0.
    for (const char* c : {"AKTIF", "ISKONTO1VAR", "ISKONTO2VAR", "ISKONTO3VAR", "KDVDAHIL", "EFATURA_KULLANIYOR", "SATISYAPMA"})
        d.insert(QLatin1String(c), d.value(QLatin1String(c)).toInt() == 1 ? 1 : 0);
    d.insert(QStringLiteral("FIYATKRITERI"), fiyatKriteriIndeksi(d.value(QStringLiteral("FIYATKRITERI"))));
    // The setter also writes the id back into the map, so a list that is not found leaves 0 there.
    setFiyatListe(d.value(QStringLiteral("FIYATLISTEID")).toLongLong());
    setAlisListe(d.value(QStringLiteral("ALISFIYATLISTEID")).toLongLong());
    const qint64 ana = d.value(QStringLiteral("ANACHID")).toLongLong();
    // A card that is its own parent counts as unlinked, since that is how ekDegerler stores one
    // without a parent. Card 7 with ANACHID 7 or 0 is unlinked; with 12 it is linked to card 12.
    setAnaCari(ana != 0 && ana != id(), ana);
}

// Sets the link and looks up the parent's code and title. Unlinking forces the id to 0 whatever
// was passed in. If the lookup finds nothing or throws, the link stays and only the two texts
// remain empty.
void AccountCard::setAnaCari(bool bagli, qint64 anaId)
{
    anaCariBagli_ = bagli;
    anaCariId_ = bagli ? anaId : 0;
    anaCariKod_.clear();
    anaCariUnvan_.clear();
    if (anaCariId_ <= 0)
        return;
    try {
        if (yazici().chtanimAc(anaCariId_)) {
            anaCariKod_ = yazici().chtanim.text(QStringLiteral("CHKOD"));
            anaCariUnvan_ = yazici().chtanim.text(QStringLiteral("CHUNVAN"));
        }
    } catch (const core::DbError&) {
    }
}

qint64 AccountCard::fiyatListeId() const { return deger(QStringLiteral("FIYATLISTEID")).toLongLong(); }
qint64 AccountCard::alisListeId() const { return deger(QStringLiteral("ALISFIYATLISTEID")).toLongLong(); }

void AccountCard::setFiyatListe(qint64 listeId)
{
    const bool var = fiyatListesi(listeId, fiyatKod_, fiyatIsim_);
    setDeger(QStringLiteral("FIYATLISTEID"), var ? listeId : 0);
}

void AccountCard::setAlisListe(qint64 listeId)
{
    const bool var = fiyatListesi(listeId, alisKod_, alisIsim_);
    // The lookup has just emptied the name, so the placeholder has to be put back after it.
    if (!var)
        alisIsim_ = alisListesiYokMetni();
    setDeger(QStringLiteral("ALISFIYATLISTEID"), var ? listeId : 0);
}

QString AccountCard::webKullaniciAdi() const { return deger(QStringLiteral("VELTWEBKULLANICIADI")).toString(); }
QString AccountCard::webParola() const { return deger(QStringLiteral("VELTWEBPAROLA")).toString(); }

void AccountCard::setWebGiris(const QString& kullaniciAdi, const QString& parola)
{
    setDeger(QStringLiteral("VELTWEBKULLANICIADI"), kullaniciAdi);
    setDeger(QStringLiteral("VELTWEBPAROLA"), parola);
}

QStringList AccountCard::ekAciklamalar() const
{
    QStringList out;
    for (int i = 1; i <= 10; ++i)
        out << deger(QStringLiteral("EKACIKLAMA%1").arg(i)).toString();
    return out;
}

// Writes only the texts that differ and tells the caller whether any did. A list shorter than ten
// reads as empty texts past its end, so passing three entries clears numbers 4 to 10.
bool AccountCard::setEkAciklamalar(const QStringList& on)
{
    bool farkli = false;
    for (int i = 1; i <= 10; ++i) {
        const QString yeni = on.value(i - 1);
        const QString kolon = QStringLiteral("EKACIKLAMA%1").arg(i);
        if (deger(kolon).toString() != yeni) {
            farkli = true;
            setDeger(kolon, yeni);
        }
    }
    return farkli;
}

// Returns the message for the first missing field and names its column in kolon; both are empty
// when the card may go on. The code is tested before the title, and a value made only of spaces
// counts as missing.
QString AccountCard::zorunluAlanHatasi(QString& kolon) const
{
    if (deger(QStringLiteral("CHKOD")).toString().trimmed().isEmpty()) {
        kolon = QStringLiteral("CHKOD");
        return s("Cari Hesap kodu olmadan işleme devam edemezsiniz");
    }
    if (deger(QStringLiteral("CHUNVAN")).toString().trimmed().isEmpty()) {
        kolon = QStringLiteral("CHUNVAN");
        return s("Cari Hesap Ünvanı olmadan işleme devam edemezsiniz");
    }
    kolon.clear();
    return {};
}

// Collects at most one warning for each of code, tax number and TAPDK number that another card
// already holds. One query fetches every candidate row, and a second pass works out which field
// matched. Empty fields are not compared, so cards without a tax number do not clash.
QList<KopyaUyarisi> AccountCard::kayitKontrol() const
{
    static const struct {
        const char* kolon;
        const char* onMetin;
    } kontroller[] = {{"CHKOD", "Belirtilen Cari Kod "},
                      {"VERGINO", "Belirtilen Vergi Numarası "},
                      {"TAPDKNO", "Belirtilen TAPDK Numarası "}};
    // The first condition keeps the OR list from ever being empty, and a list still holding only
    // this one means there is nothing to compare. With code and tax number filled, the filter
    // reads ID<>? AND (ID=0 OR CHKOD=? OR VERGINO=?), so the card's id must be the first
    // parameter.
    QStringList kosullar{QStringLiteral("ID=0")};
    QVariantList params{id()};
    for (const auto& k : kontroller)
        if (const QString v = deger(QLatin1String(k.kolon)).toString(); !v.isEmpty()) {
            kosullar << QLatin1String(k.kolon) + QStringLiteral("=?");
            params << v;
        }
    QList<KopyaUyarisi> out;
    if (kosullar.size() == 1)
        return out;
    db::Dataset satirlar;
    const QString sql = QStringLiteral("SELECT CHKOD,CHUNVAN,VERGINO,TAPDKNO FROM chtanim WHERE ID<>? AND (%1) ORDER BY ID")
                            .arg(kosullar.join(QStringLiteral(" OR ")));
    // Throws because an empty result would tell the caller that there are no duplicates.
    if (!connection().query(sql, satirlar, params))
        throw core::DbError(connection().lastError(), {sql});
    for (const auto& k : kontroller) {
        const QString kolon = QLatin1String(k.kolon);
        const QString v = deger(kolon).toString();
        if (v.isEmpty())
            continue;
        // The same rows are walked again for each field, so the cursor goes back to the start.
        // Rows come in ID order, and the warning names the oldest id that matches.
        for (satirlar.first(); !satirlar.eof(); satirlar.next())
            if (satirlar.text(kolon) == v) {
                out.append({kolon, s(k.onMetin) + u'(' + satirlar.text(QStringLiteral("CHKOD")) + QStringLiteral(") ") +
                                       satirlar.text(QStringLiteral("CHUNVAN")) +
                                       s(" cari hesabına kaydedilmiş. Kayıda devam edilsin mi?")});
                break;
            }
    }
    return out;
}

// Compares with the code in the database at this moment, not with the one read when the card was
// opened. An unsaved card has no stored code to differ from.
bool AccountCard::kodDegistiMi() const
{
    if (yeni())
        return false;
    const QVariant kayitli = connection().scalar(QStringLiteral("SELECT CHKOD FROM chtanim WHERE ID=?"), {id()});
    return kayitli.toString() != deger(QStringLiteral("CHKOD")).toString();
}

QString AccountCard::webGirisKontrol() const
{
    const QString ad = webKullaniciAdi(), parola = webParola();
    // Cards without a web login do not clash with each other. If only one of the two is filled,
    // the pair is still checked.
    if (ad.isEmpty() && parola.isEmpty())
        return {};
    QString sql = QStringLiteral("SELECT ID FROM chtanim WHERE VELTWEBKULLANICIADI=? AND VELTWEBPAROLA=?");
    QVariantList params{ad, parola};
    // A saved card would otherwise find its own row and block its own save.
    if (!yeni()) {
        sql += QStringLiteral(" AND ID<>?");
        params << id();
    }
    db::Dataset satirlar;
    // The database error is returned as the message, so kontrol refuses the save when uniqueness
    // could not be established.
    if (!connection().query(sql + QStringLiteral(" LIMIT 1"), satirlar, params))
        return connection().lastError();
    if (satirlar.isEmpty())
        return {};
    return s("Web hizmeti için belirtilen kullanıcı adı ve şifre başka bir kullanıcı için tanımlanmış. Kayıt Durduruldu");
}

bool AccountCard::kontrol(QString& hata)
{
    hata = webGirisKontrol();
    return hata.isEmpty();
}

// Returns an empty text only when every table was read and none holds a row for this account. A
// failed query returns its error text, so it counts against deletion just as a movement does. One
// row is enough, and the search ends at the first table that has one.
QString AccountCard::hareketVarmi() const
{
    for (const QString& tablo : hareketTablolari()) {
        db::Dataset satir;
        if (!connection().query(QStringLiteral("SELECT ID FROM %1 WHERE CHID=? LIMIT 1").arg(tablo), satir, {id()}))
            return connection().lastError();
        if (!satir.isEmpty())
            return s("Seçili cari hesap kartının hareketleri var. Kartı Silemezsiniz. Bu kart ile çalışmak "
                     "istemiyorsanız \"Pasif\" seçeneğini işaretleyin");
    }
    return {};
}

QString AccountCard::hareketKontrol() { return hareketVarmi(); }

void AccountCard::ekDegerler(QVariantMap& yazilacak, bool yeniKayit)
{
    const double enlem = deger(QStringLiteral("GPSENLEM")).toDouble();
    const double boylam = deger(QStringLiteral("GPSBOYLAM")).toDouble();
    // Two zeros mean no position. A new row simply leaves the columns out, while an existing row
    // gets nulls so that an earlier position is erased. If only one of them is zero, both are
    // stored as a real position.
    if (enlem == 0 && boylam == 0) {
        for (const char* c : {"GPSENLEM", "GPSBOYLAM"}) {
            if (yeniKayit)
                yazilacak.remove(QLatin1String(c));
            else
                yazilacak.insert(QLatin1String(c), QVariant());
        }
    } else {
        yazilacak.insert(QStringLiteral("GPSENLEM"), saklanan(enlem));
        yazilacak.insert(QStringLiteral("GPSBOYLAM"), saklanan(boylam));
    }
    // A card without a parent stores its own id, which a new card does not have until its row is
    // inserted. The column is therefore left out here and detaylariYaz fills it in afterwards.
    if (yeniKayit)
        yazilacak.remove(QStringLiteral("ANACHID"));
    else
        yazilacak.insert(QStringLiteral("ANACHID"), anaCariBagli_ && anaCariId_ > 0 ? anaCariId_ : id());
}

bool AccountCard::detaylariYaz(qint64 kartId, QString& hata)
{
    // Completes what ekDegerler left out, now that kartId is known: the linked parent if there is
    // one, otherwise the card itself. This depends on yeni() still being true at this point, and a
    // failure stops the remaining detail writes.
    if (yeni() && !anaCariYaz(kartId, anaCariBagli_ && anaCariId_ > 0 ? anaCariId_ : kartId, hata))
        return false;
    return CardRecord::detaylariYaz(kartId, hata);
}

bool AccountCard::anaCariYaz(qint64 kartId, qint64 anaId, QString& hata)
{
    if (connection().exec(QStringLiteral("UPDATE chtanim SET ANACHID=? WHERE ID=?"), {anaId, kartId}))
        return true;
    hata = connection().lastError();
    return false;
}

// Loads the source card, then turns it into an unsaved one that keeps its values. The values and
// the members to be kept are set aside before temizle and put back after it.
bool AccountCard::kopyala(qint64 kaynakId)
{
    if (!yukle(kaynakId))
        return false;
    QVariantMap d = degerler();
    const bool bagli = anaCariBagli_;
    const qint64 ana = anaCariId_;
    const QString fk = fiyatKod_, fi = fiyatIsim_, ak = alisKod_, ai = alisIsim_;
    temizle();
    // The id and the save stamp belong to the source row. The parent is carried in the members
    // instead, from which detaylariYaz writes it for the new row.
    for (const char* c : {"ID", "KKULLANICI", "KTARIHSAAT", "ANACHID"})
        d.remove(QLatin1String(c));
    degerler() = d;
    anaCariBagli_ = bagli;
    anaCariId_ = ana;
    fiyatKod_ = fk;
    fiyatIsim_ = fi;
    alisKod_ = ak;
    alisIsim_ = ai;
    // A login pair may belong to one card only; keeping it would make webGirisKontrol stop the
    // copy from being saved.
    setWebGiris({}, {});
    setDeger(QStringLiteral("KAYITTARIH"), QDate::currentDate());
    return true;
}

// Moves every movement of this account to another one, in a single transaction so that the tables
// change together. The card itself stays as it is.
bool AccountCard::hareketleriAktar(qint64 hedefId)
{
    aktarmaHatasi_.clear();
    // An unsaved card or an invalid target returns false with the error text empty, which lets a
    // caller tell this apart from a database failure.
    if (yeni() || hedefId <= 0)
        return false;
    // Moving to itself succeeds without touching the tables.
    if (hedefId == id())
        return true;
    db::Transaction t(connection());
    if (!t.started()) {
        aktarmaHatasi_ = connection().lastError();
        return false;
    }
    // The target id is bound first, for SET, and this card's id second, for WHERE; swapping them
    // would pull the target's movements here. A failure in any table returns before the commit.
    for (const QString& tablo : hareketTablolari())
        if (!connection().exec(QStringLiteral("UPDATE %1 SET CHID=? WHERE CHID=?").arg(tablo), {hedefId, id()})) {
            aktarmaHatasi_ = connection().lastError();
            return false;
        }
    if (!t.commit()) {
        aktarmaHatasi_ = connection().lastError();
        return false;
    }
    return true;
}

} // namespace accounts
