// The archive of a cancelled invoice: the four archive tables take typed copies of the rows,
// column by column as their lists say, in one transaction on the firm connection.
#include "u_genel_iptal.h"

#include "bind_text.h"
#include "client_context.h"
#include "db_error.h"
#include "duz_mesaj.h"
#include "row_statements.h"

#include "fieldlists/field_lists.h"

namespace {

// The archive tables' columns with their types: N integer, A text, F floating point, B flag,
// D date (the day), T time of day.
const char* const kIptalCarihareket =
    "ID N CHID N ACIKLAMA A ISLEMTIPI N ISLEMTIPIA A BORC F ALACAK F EVRAKNO A ODENDIMI B ODENDIMIA A "
    "TARIH D VADETARIH D CHISLEMID N ISLEMID N SIRA N HAROZELKOD A TIP A SAAT T PORTFOYID N GELIRGIDERID N "
    "FISNO N CEKID N SENETID N KILITLI B KARSIID N FATURAID N TERMINALID N ZIYARETID N NAKITDAGILIM A "
    "KALEMOZELKOD A";
// Name and type letter alternate, parted by spaces, and each piece of the literal but the last
// ends in a space: without it two words would fuse and every later pair would shift. A name serves
// both as the field read from the source row and as the column written to the archive.
const char* const kIptalFatura =
    "ID N CHID N FATURANO A ACIKLAMA A TARIH D KDVDAHIL B KAPALIFATURA B VADETARIH D IRSALIYENO A "
    "IRSALIYETARIH D YAZDIRILDI B FATURATOPLAM F KDVTOPLAM F MATRAHTOPLAM F FATURAALTIISKONTO F CHISLEMID N "
    "TUTARKALAN F ISLEMTIPI N ISLEMTIPIA A CH_CHUNVAN A CH_ADRES A CH_VERGIDAIRESI A CH_VERGINO A CH_ILI A "
    "CH_ILCESI A DURUM N DURUMA A OZELKOD A SAAT A IRSALIYESAAT A ISKONTO1ORAN F ISKONTO2ORAN F DEPOID N "
    "HAROZELKOD A TOPLUFATURA B IRSFATURAID N TEVKIFAT B TEVKIFATTOPLAM F TEVKIFATKDV F TERMINALID N "
    "ZIYARETID N KILITLI B TIP A YUKLEMEIRSALIYENO A";
// SAAT and IRSALIYESAAT are A here, though the SAAT of the account movement is T: the letter
// follows the table, not the name.
const char* const kIptalStokhareket =
    "ID N STOKID N DEPOID N ISLEMTIPI N ISLEMTIPIA A ACIKLAMA1 A ACIKLAMA2 A EVRAKNO A CHID N CHISLEMID N "
    "FATURAID N BIRIM A FIYAT F MIKTAR F BIRIM2 A FIYAT2 F MIKTAR2 F TUTAR F TARIH D KDVORAN F KDVMIKTAR F "
    "ISKONTO1ORAN F ISKONTO1MIKTAR F ISKONTO2ORAN F ISKONTO2MIKTAR F KALEMISKONTO1ORAN F KALEMISKONTO1MIKTAR F "
    "KALEMISKONTO2ORAN F KALEMISKONTO2MIKTAR F KALEMISKONTO3ORAN F KALEMISKONTO3MIKTAR F SIRA N TOPLAMISKONTO F "
    "TOTAL F CFISNO N OFISNO N DFISNO N GIRENMIKTAR F CIKANMIKTAR F GC A FIYATxMIKTAR F FATURAFIYAT F "
    "FATURAFIYAT2 F BIRIMAMBALAJ A MIKTARAMBALAJ F BIRIM2AMBALAJ A MIKTAR2AMBALAJ F GIRENMIKTARAMBALAJ F "
    "CIKANMIKTARAMBALAJ F GIRENTOTAL F CIKANTOTAL F GIRENTUTAR F CIKANTUTAR F FTARIH D TIP A HAROZELKOD A "
    "IRSALIYEID N IRSALIYENO A TEVKIFATYUZDE F DEPOZITO B FIYATKODU A ISKONTO1KODU A ISKONTO2KODU A "
    "ISKONTO3KODU A SERINO A URETIMTARIHI D SONKULLANMATARIHI D EKACIKLAMA A PARTINO A RENK A BEDEN A DESEN A "
    "KALEMOZELKOD A";
const char* const kIptalGelirgiderkalem =
    "ID N KALEMKOD A KALEMISIM A BIRIM A ISKONTO1ORAN F ISKONTO1MIKTAR F ISKONTO2ORAN F ISKONTO2MIKTAR F "
    "KALEMISKONTO1ORAN F KALEMISKONTO1MIKTAR F KALEMISKONTO2ORAN F KALEMISKONTO2MIKTAR F KALEMISKONTO3ORAN F "
    "KALEMISKONTO3MIKTAR F KDVORAN F KDVMIKTAR F FIYAT F TUTAR F FIYATxMIKTAR F TOTAL F ACIKLAMA A ISLEMTIPI N "
    "EVRAKNO A FATURAID N CHID N MIKTAR F TARIH D CHISLEMID N STOKID N FATURAFIYAT F SIRA N GELIRGIDERID N "
    "HAROZELKOD A KALEMOZELKOD A";

struct Kolon {
    QString ad;
    char tip;
};

QList<Kolon> kolonlar(const char* liste)
{
    const QStringList parcalar = QString::fromLatin1(liste).split(u' ', Qt::SkipEmptyParts);
    QList<Kolon> sonuc;
    // Steps in pairs: "ID N CHID N" gives {ID, N} and {CHID, N}. The bound i + 1 keeps the read of
    // the type letter inside the list.
    for (int i = 0; i + 1 < parcalar.size(); i += 2)
        sonuc.append({parcalar.at(i), parcalar.at(i + 1).at(0).toLatin1()});
    return sonuc;
}

// NULL stays NULL in the copy: a missing date does not become a made-up day.
dbu::FieldValue degerVer(const db::Dataset& satir, const Kolon& k)
{
    // A listed name that the source table lacks stops the whole archive instead of leaving a gap
    // in the copy.
    if (!satir.hasField(k.ad))
        throw core::DbError(QStringLiteral("Alan bulunamadı: %1").arg(k.ad), {});
    const QVariant v = satir.value(k.ad);
    if (v.isNull())
        return dbu::nullValue();
    // D cuts the value to its day before counting, while T hands over the full date and time. A,
    // like any letter without a case, is copied as text.
    switch (k.tip) {
    case 'N': return dbu::integerValue(db::Dataset::toInteger(v));
    case 'F': return dbu::numberValue(db::Dataset::toNumber(v));
    case 'B': return dbu::booleanValue(db::Dataset::toBoolean(v) ? 1 : 0);
    case 'D': return dbu::dateValue(core::bind::dayCount(db::Dataset::toDateTime(v).date()));
    case 'T': return dbu::timeValue(core::bind::dayCount(db::Dataset::toDateTime(v)));
    default: return dbu::textValue(db::Dataset::toText(v));
    }
}

// Three field lists of one row, forgotten by the field-list memory when done.
struct Satirlistesi {
    QStringList kolonlar, degerler, atamalar;
    // Hands out addresses inside this object, so it must stay in place and alive until the insert
    // has run.
    dbu::FieldLists listeler() { return {&kolonlar, &degerler, &atamalar}; }
    // Runs also when a field or the insert throws, so no entry is left behind for an address that
    // the next row's lists may take.
    ~Satirlistesi()
    {
        dbu::forgetList(&kolonlar);
        dbu::forgetList(&degerler);
        dbu::forgetList(&atamalar);
    }
};

// The current row of `kaynak` into `tablo`, with the user and the server time when given.
void kopyala(db::Connection& c, const db::Dataset& kaynak, const char* liste, const QString& tablo,
             const QString* kullanici)
{
    Satirlistesi s;
    for (const Kolon& k : kolonlar(liste))
        dbu::addInsertField(s.listeler(), k.ad, degerVer(kaynak, k));
    // Only the invoice and its account movement carry the user and time; the stock and
    // income/expense lines pass null and get neither.
    if (kullanici) {
        dbu::addInsertField(s.listeler(), QStringLiteral("SKULLANICI"), dbu::textValue(*kullanici));
        // A raw value, so that GETDATE() enters the statement as a call and not as quoted text.
        dbu::addInsertField(s.listeler(), QStringLiteral("STARIHSAAT"), dbu::rawValue(QStringLiteral("GETDATE()")));
    }
    core::insertRow(c, tablo, QStringLiteral("ID"), s.listeler());
}

db::Dataset sorgu(db::Connection& c, const QString& sql, qint64 id)
{
    db::Dataset rows;
    if (!c.query(sql, rows, {id}))
        throw core::DbError(c.lastError(), {sql});
    // kopyala reads the current row, so the cursor must stand on the first one before the rows are
    // handed back.
    rows.first();
    return rows;
}

void calistir(db::Connection& c, const QString& sql, qint64 id)
{
    if (!c.exec(sql, {id}))
        throw core::DbError(c.lastError(), {sql});
}

// Replaces the invoice's archive: reads the invoice, deletes earlier copies, then inserts anew. It
// neither starts nor commits a transaction; fatura_iptalkaydet must hold one around it, or a
// failure halfway would leave the old copy deleted and the new one incomplete.
void arsivle(db::Connection& c, qint64 faturaid, const QString& kullanici)
{
    const db::Dataset fatura = sorgu(c, QStringLiteral("SELECT * from fatura where ID=?"), faturaid);
    // Tested before the first delete, so an unknown ID leaves an existing archive alone.
    if (fatura.isEmpty())
        throw core::DbError(QStringLiteral("Fatura bulunamadı: %1").arg(faturaid), {});
    const qint64 m = fatura.integer(QStringLiteral("CHISLEMID"));
    // The copies keep the source ID, so the same key finds an earlier archive of this invoice.
    // Deleting first lets an invoice be archived again without doubled rows.
    calistir(c, QStringLiteral("delete from iptal_fatura where ID=?"), faturaid);
    calistir(c, QStringLiteral("delete from iptal_carihareket where ID=?"), m);
    // Cleared by invoice and not by line ID: if three lines were archived before and the invoice
    // now has two, the third goes as well.
    calistir(c, QStringLiteral("delete from iptal_stokhareket where FATURAID=?"), faturaid);
    calistir(c, QStringLiteral("delete from iptal_gelirgiderkalem where FATURAID=?"), faturaid);
    if (m > 0) {
        const db::Dataset hareket = sorgu(c, QStringLiteral("SELECT * from carihareket where ID=?"), m);
        // A movement that no longer exists is no error; the invoice and its lines are archived
        // without it.
        if (!hareket.isEmpty())
            kopyala(c, hareket, kIptalCarihareket, QStringLiteral("iptal_carihareket"), &kullanici);
    }
    kopyala(c, fatura, kIptalFatura, QStringLiteral("iptal_fatura"), &kullanici);
    // Each pass copies the row under the cursor; an invoice without stock lines skips the loop.
    for (db::Dataset satirlar = sorgu(c, QStringLiteral("SELECT * from stokhareket where FATURAID=? order by ID"), faturaid);
         !satirlar.eof(); satirlar.next())
        kopyala(c, satirlar, kIptalStokhareket, QStringLiteral("iptal_stokhareket"), nullptr);
    for (db::Dataset satirlar = sorgu(c, QStringLiteral("SELECT * from gelirgiderkalem where FATURAID=? order by ID"), faturaid);
         !satirlar.eof(); satirlar.next())
        kopyala(c, satirlar, kIptalGelirgiderkalem, QStringLiteral("iptal_gelirgiderkalem"), nullptr);
}

} // namespace

bool fatura_iptalkaydet(qint64 faturaid)
{
    // Needs a current client context, as the pointer is used without a test. The reads, deletes
    // and inserts share this one connection, which puts them in the same transaction.
    core::ClientContext& baglam = *core::ClientContext::current();
    db::Connection& c = baglam.data.FirmaConnection;
    QString hata;
    {
        // The inner block ends the transaction object before the message is shown, so it does not
        // live on while the user reads.
        db::Transaction islem(c);
        if (!islem.started()) {
            hata = c.lastError();
        } else {
            try {
                arsivle(c, faturaid, baglam.login().kullanici());
                // The only way to true: a copy counts as archived once the commit has succeeded.
                if (islem.commit())
                    return true;
                hata = c.lastError();
            } catch (const core::DbError& e) {
                hata = e.message();
            }
        }
    }
    duz_mesaj(QStringLiteral("HATA:") + hata);
    return false;
}

bool fatura_carihareketyokmu(qint64 faturaid)
{
    // The context's shared query: opening it here replaces the result a caller may still be
    // reading from it.
    core::Query& q = core::ClientContext::current()->data.genelsql;
    q.setSql(QStringLiteral("SELECT CHISLEMID from fatura where ID=?"), {faturaid});
    q.open();
    // Taken out before setSql reuses the query for the second statement. A missing invoice gives
    // 0.
    const qint64 m = q.isEmpty() ? 0 : q.integer(QStringLiteral("CHISLEMID"));
    q.setSql(QStringLiteral("SELECT TIP from carihareket where ID=?"), {m});
    q.open();
    // True when no movement row was found, be it that the invoice is missing or that its CHISLEMID
    // points to a deleted row.
    return q.isEmpty();
}
