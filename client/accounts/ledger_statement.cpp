// The ledger's statements in their order: the fresh work table, the opening row, the movement
// rows, and the rows read back. The running balance is one window sum taken while the movement
// rows are written (opening row first, then by date and ID: what a sum over all earlier rows
// gives, in one pass), and each row's debit and credit balance is written with it, so the work
// table is written once. Movement texts and dates are made in the program, not in SQL.
#include "accounts/ledger_statement.h"

#include "db/connection.h"
#include "db/dialect.h"

#include <QLocale>

namespace accounts {
namespace {

const QStringList kSonucAlanlari{"I5",     "ID",     "TIPA",     "TARIH",      "ACIKLAMA",    "TIP",
                                 "EVRAKNO", "BORC",  "ALACAK",   "ALTHESAP",   "BORCBAKIYE",  "ALACAKBAKIYE"};

// A movement date as the grid shows it: a QDate for a date at midnight, else the date and time.
// Read field by field from the ISO text SQLite gives: parsing through formats and asking the
// local zone about every row would cost more than the statement that read it.
QVariant tarihDegeri(const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.metaType().id() == QMetaType::QString) {
        const QString& t = *static_cast<const QString*>(v.constData());
        const auto sayiAl = [&t](int bas, int uzunluk) {
            int n = 0;
            for (int i = bas; i < bas + uzunluk; ++i) {
                const char16_t c = t.at(i).unicode();
                if (c < u'0' || c > u'9')
                    return -1;
                n = n * 10 + (c - u'0');
            }
            return n;
        };
        if (t.size() >= 10 && t.at(4) == u'-' && t.at(7) == u'-') {
            const QDate gun(sayiAl(0, 4), sayiAl(5, 2), sayiAl(8, 2));
            const bool saatli = t.size() >= 19 && (t.at(10) == u' ' || t.at(10) == u'T');
            const QTime saat = saatli ? QTime(sayiAl(11, 2), sayiAl(14, 2), sayiAl(17, 2)) : QTime(0, 0);
            if (gun.isValid() && saat.isValid())
                return saat == QTime(0, 0) ? QVariant(gun) : QVariant(QDateTime(gun, saat));
        }
    }
    const QDateTime dt = db::Dataset::toDateTime(v);
    return dt.time() == QTime(0, 0) ? QVariant(dt.date()) : QVariant(dt);
}

// Columns of the result rows.
enum { kI5, kId, kTipa, kTarih, kAciklama, kTip, kEvrakNo, kBorc, kAlacak, kAltHesap, kBorcBakiye, kAlacakBakiye };

QVariant sayi(const QVariant& v) { return v.isNull() ? QVariant() : QVariant(db::Dataset::toNumber(v)); }
QVariant pozitifse(const QVariant& v) { return db::Dataset::toNumber(v) > 0 ? sayi(v) : QVariant(); }

} // namespace

namespace {
// Turns the rows read back into the rows the ledger shows: the code's text in TIPA (with the due
// date the statement read for the codes that show one), the date as tarihDegeri gives it, the
// amounts and balances as numbers (a NULL stays NULL). The rows come in date order, so a date is
// mostly the one of the row before: its value is taken again instead of read anew. Cells are
// read in place by their type, since a ledger converts every row it shows.
class SatirCevirici {
public:
    void cevir(db::Dataset::Row& satir)
    {
        QVariant* h = satir.data();
        const QDate vade = h[kTipa].isNull() ? QDate() : tarihDegeri(h[kTipa]).toDate();
        const QVariant& tip = h[kTip];
        h[kTipa] = tip.metaType().id() == QMetaType::QString
            ? hareketTipiMetni(*static_cast<const QString*>(tip.constData()), vade)
            : hareketTipiMetni(db::Dataset::toText(tip), vade);
        h[kTarih] = tarih(h[kTarih]);
        for (const int sutun : {kBorc, kAlacak, kBorcBakiye, kAlacakBakiye})
            sayiYap(h[sutun]);
    }

private:
    // What sayi() gives, read directly for the engines' own number types.
    static void sayiYap(QVariant& v)
    {
        switch (v.metaType().id()) {
        case QMetaType::UnknownType:
        case QMetaType::Double: return;
        case QMetaType::LongLong:
            if (!v.isNull())
                v = QVariant(double(*static_cast<const qlonglong*>(v.constData())));
            else
                v = QVariant();
            return;
        default: v = sayi(v);
        }
    }

    // The value of a date cell: a text (SQLite) equal to the row before's, often its very string,
    // or a date-time (PostgreSQL) of the same moment as the row before's, takes that row's value.
    // A moment names one wall-clock time only in local time or UTC (the reader gives local time);
    // a date-time with an offset or zone of its own is read anew.
    const QVariant& tarih(const QVariant& v)
    {
        const int tur = v.metaType().id();
        if (tur == QMetaType::QString && !v.isNull()) {
            const QString& t = *static_cast<const QString*>(v.constData());
            if (sonTur_ != QMetaType::QString || t.size() != sonMetin_.size() ||
                (t.constData() != sonMetin_.constData() && t != sonMetin_))
                hatirla(v, tur, t, {});
        } else if (tur == QMetaType::QDateTime && !v.isNull() &&
                   static_cast<const QDateTime*>(v.constData())->isValid()) {
            const QDateTime& t = *static_cast<const QDateTime*>(v.constData());
            const Qt::TimeSpec saatTuru = t.timeSpec();
            if (sonTur_ != QMetaType::QDateTime || (saatTuru != Qt::LocalTime && saatTuru != Qt::UTC) ||
                saatTuru != sonZaman_.timeSpec() || t != sonZaman_)
                hatirla(v, tur, {}, t);
        } else {
            hatirla(v, QMetaType::UnknownType, {}, {});
        }
        return sonDeger_;
    }
    void hatirla(const QVariant& v, int tur, const QString& metin, const QDateTime& zaman)
    {
        sonTur_ = tur;
        sonMetin_ = metin;
        sonZaman_ = zaman;
        sonDeger_ = tarihDegeri(v);
    }

    int sonTur_ = QMetaType::UnknownType; // the kind of the value remembered; none: nothing is
    QString sonMetin_;
    QDateTime sonZaman_;
    QVariant sonDeger_;
};
} // namespace

void LedgerStatement::kaydet(const QString& sql, const QVariantList& degerler)
{
    komutlar_ << sql;
    if (degerler.isEmpty())
        return;
    QStringList metinler;
    for (const QVariant& v : degerler)
        metinler << db::Dataset::toText(v);
    komutlar_ << QStringLiteral("-- ? = ") + metinler.join(QStringLiteral(", "));
}

bool LedgerStatement::calistir(const QString& sql, const QVariantList& degerler)
{
    kaydet(sql, degerler);
    if (connection_.exec(sql, degerler))
        return true;
    hata_ = connection_.lastError();
    return false;
}

bool LedgerStatement::sorgula(const QString& sql, db::Dataset& out, const QVariantList& degerler)
{
    kaydet(sql, degerler);
    if (connection_.query(sql, out, degerler))
        return true;
    hata_ = connection_.lastError();
    return false;
}

QString LedgerStatement::hareketKosulu() const
{
    const QString id = QString::number(kartId);
    if (hesapTuru == 1 && altHesaplar)
        return QStringLiteral(" from carihareket c, chtanim ch where c.CHID=ch.ID and ch.ANACHID=") + id;
    return QStringLiteral(" from carihareket c where c.CHID=") + id;
}

// The start date is written into the statements, as the engine's literal, rather than bound:
// a statement without values runs in one request, where PostgreSQL would prepare and describe
// a bound one anew on every run (the work table's DDL makes the connection forget its statements).
QString LedgerStatement::sinirKosulu(const char* karsilastirma) const
{
    return QStringLiteral(" and c.TARIH") + QLatin1String(karsilastirma) + connection_.dialect().dateLiteral(baslangic);
}

namespace {
// Above this many sub-accounts the newest dates are read through the join instead of one
// limited read per account, which keeps the statement's length bounded.
constexpr int kEnCokAyriOkunanHesap = 64;
} // namespace

QString LedgerStatement::enYeniTarihler(db::Dataset& hesaplar)
{
    const QString sira = QStringLiteral(" ORDER BY TARIH DESC") + connection_.dialect().limit(kSinir + 1);
    const QString tek = QStringLiteral("SELECT c.TARIH from carihareket c where c.CHID=");
    if (!(hesapTuru == 1 && altHesaplar))
        return tek + QString::number(kartId) + sira;
    // With sub-accounts, each account's newest dates are a short seek along its date index; the
    // join would sort every movement of the group to find the same few.
    if (!sorgula(QStringLiteral("SELECT ID from chtanim where ANACHID=") + QString::number(kartId), hesaplar))
        return {};
    if (hesaplar.recordCount() > kEnCokAyriOkunanHesap)
        return QStringLiteral("SELECT c.TARIH") + hareketKosulu() + sira;
    QStringList parcalar;
    for (hesaplar.first(); !hesaplar.eof(); hesaplar.next())
        parcalar << QStringLiteral("SELECT TARIH from (") + tek + db::Dataset::toText(hesaplar.value(QStringLiteral("ID"))) +
                        sira + QStringLiteral(") h") + QString::number(parcalar.size());
    if (parcalar.isEmpty())
        return QStringLiteral("SELECT c.TARIH from carihareket c where 1=0");
    return QStringLiteral("SELECT TARIH from (") + parcalar.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(") t") + sira;
}

bool LedgerStatement::hareketSayisiKontrol()
{
    // The 51 newest movements tell both whether there are more than 50 and, when there are,
    // the date of the 50th newest: one read of the card's movements instead of a count and a
    // second read for the date.
    db::Dataset hesaplar, q;
    const QString sql = enYeniTarihler(hesaplar);
    if (sql.isEmpty() || !sorgula(sql, q))
        return false;
    sinirli_ = q.recordCount() > kSinir;
    if (sinirli_) {
        q.moveTo(kSinir - 1);
        ellinciTarih_ = tarihDegeri(q.value(QStringLiteral("TARIH"))).toDate();
    }
    return true;
}

void LedgerStatement::baslangicTarihiBul()
{
    if (!baslangic.isValid())
        baslangic = ellinciTarih_;
}

bool LedgerStatement::isTablosu()
{
    const db::Dialect& d = connection_.dialect();
    QStringList sutunlar;
    const auto ekle = [&](const char* ad, int ilk, int son, const char* tip) {
        for (int i = ilk; i <= son; ++i)
            sutunlar << QLatin1String(ad) + QString::number(i) + u' ' + d.columnType(QLatin1String(tip));
    };
    ekle("I", 1, 5, "bigint");
    ekle("A", 1, 5, "nvarchar(255)");
    ekle("B", 1, 5, "bit");
    ekle("F", 1, 19, "numeric(18,3)");
    ekle("T", 1, 2, "datetime");
    // The firm schema has no table of this name, so the DROP can only reach this connection's own.
    return calistir(QStringLiteral("DROP TABLE IF EXISTS temprapor")) &&
           calistir(QStringLiteral("CREATE TEMP TABLE temprapor (") + sutunlar.join(QStringLiteral(", ")) + u')');
}

namespace {
// The balance `b` (already rounded to the work table's 3 decimals) with its debit and credit
// sides: F3, F1 (above 0, else NULL) and F2 (minus it below 0, else NULL).
QString bakiyeSutunlari(const QString& b)
{
    return QStringLiteral("%1,CASE WHEN %1>0 THEN %1 END,CASE WHEN %1<0 THEN -%1 END").arg(b);
}
} // namespace

bool LedgerStatement::acilisSatiri()
{
    // The opening row's own amount is its balance (F4=F3). In the limited mode it is the sum of
    // every earlier movement. PostgreSQL sums a large account on several workers in a plain
    // query, never in a statement that writes: there the sum is read by a query of its own and
    // written into the insert as a number (for the reason the start date is, sinirKosulu).
    // SQLite sums the same inside the insert, one statement fewer.
    QString toplam = QStringLiteral("(SELECT 0 as B) o");
    if (sinirli_) {
        const QString toplamSorgusu =
            QStringLiteral("SELECT ROUND(COALESCE(SUM(COALESCE(c.BORC,0)-COALESCE(c.ALACAK,0)),0),3) as B") +
            hareketKosulu() + sinirKosulu("<");
        db::Dataset acilis;
        if (connection_.engine() == db::Engine::Sqlite)
            toplam = u'(' + toplamSorgusu + QStringLiteral(") o");
        else if (!sorgula(toplamSorgusu, acilis))
            return false;
        else
            toplam = QStringLiteral("(SELECT CAST(%1 AS numeric(18,3)) as B) o")
                         .arg(QString::number(db::Dataset::toNumber(acilis.value(QStringLiteral("B"))), 'g',
                                              QLocale::FloatingPointShortest));
    }
    // The sum is a value in FROM, so it is named once however often the balance columns use it.
    return calistir(QStringLiteral("INSERT INTO temprapor (I5,I1,F4,F3,F1,F2) SELECT -1,0,o.B,") +
                    bakiyeSutunlari(QStringLiteral("o.B")) + QStringLiteral(" from ") + toplam);
}

namespace {
// Up to this many movement rows the read back sorts them; more are read along an index.
constexpr int kSiralanan = 1000;
} // namespace

bool LedgerStatement::hareketSatirlari()
{
    // One window sum gives every movement the opening balance plus every movement dated earlier
    // or on the same date with a smaller ID, plus its own amount, in one pass.
    const QString hesap = hesapTuru == 1 && altHesaplar ? QStringLiteral("ch.ANACHID") : QStringLiteral("c.CHID");
    if (!calistir(QStringLiteral("INSERT INTO temprapor (I5,I1,I2,F4,T1,F3,F1,F2) SELECT 0,h.ID,h.HESAP,h.TUTAR,h.TARIH,") +
                  bakiyeSutunlari(QStringLiteral("h.B")) + QStringLiteral(" from (SELECT c.ID,") + hesap +
                  QStringLiteral(" as HESAP,COALESCE(c.BORC,0)-COALESCE(c.ALACAK,0) as TUTAR,c.TARIH,ROUND((SELECT F3 "
                                 "from temprapor where I5=-1)+SUM(COALESCE(c.BORC,0)-COALESCE(c.ALACAK,0)) OVER "
                                 "(ORDER BY c.TARIH,c.ID ROWS UNBOUNDED PRECEDING),3) as B") +
                  hareketKosulu() + (sinirli_ ? sinirKosulu(">=") : QString()) + QStringLiteral(") h")))
        return false;
    // Many rows are read back in the ledger's order along this index instead of being sorted
    // whole with every column of their movements; a few sort cheaper than the index is made.
    return connection_.rowsAffected() <= kSiralanan ||
           calistir(QStringLiteral("CREATE INDEX temprapor_sira ON temprapor (I5,T1,I1)"));
}

bool LedgerStatement::sonucuOku(db::Dataset& sonuc)
{
    db::Dataset acilis, hareketler;
    if (sinirli_ && !sorgula(QStringLiteral("SELECT F1,F2 from temprapor where I1=0 and I5=-1"), acilis))
        return false;
    const bool kartSutunu = hesapTuru == 1;
    const QString althesap = kartSutunu
        ? (altHesaplar ? QStringLiteral("ch1.CHUNVAN") : QStringLiteral("NULL"))
        : QStringLiteral("CASE WHEN c2.PORTFOYID>0 THEN p.PORTFOYISIM WHEN c2.GELIRGIDERID>0 THEN g.KARTISMI "
                         "WHEN c2.CHID>0 THEN ch2.CHUNVAN END");
    const QString kaynak = kartSutunu
        ? QStringLiteral(" from temprapor r join carihareket c1 on r.I1=c1.ID join chtanim ch1 on c1.CHID=ch1.ID")
        : QStringLiteral(" from temprapor r join carihareket c1 on r.I1=c1.ID"
                         " left outer join carihareket c2 on c2.ID=c1.KARSIID"
                         " left outer join portfoytanim p on p.ID=c2.PORTFOYID"
                         " left outer join gelirgidertanim g on g.ID=c2.GELIRGIDERID"
                         " left outer join chtanim ch2 on ch2.ID=c2.CHID");
    // The result's columns in their order; TIPA carries the due date of the codes that show one
    // until the text replaces it (the other rows' due dates would be read only to be dropped).
    if (!sorgula(QStringLiteral("SELECT r.I5,c1.ID,CASE WHEN c1.TIP IN ('M1','Z1') THEN c1.VADETARIH END as TIPA,"
                                "c1.TARIH,c1.ACIKLAMA,c1.TIP,c1.EVRAKNO,c1.BORC,c1.ALACAK,") +
                     althesap + QStringLiteral(" as ALTHESAP,r.F1 as BORCBAKIYE,r.F2 as ALACAKBAKIYE") + kaynak +
                     QStringLiteral(" where r.I1>0 ORDER BY r.I5,r.T1 ASC,r.I1 ASC"),
                 hareketler))
        return false;

    // The rows now live here alone, so changing their cells copies nothing.
    QVector<db::Dataset::Row> satirlar = hareketler.allRows();
    hareketler = db::Dataset();
    SatirCevirici cevirici;
    for (db::Dataset::Row& h : satirlar)
        cevirici.cevir(h);
    if (sinirli_ && !acilis.isEmpty()) {
        const QVariant f1 = acilis.value(QStringLiteral("F1")), f2 = acilis.value(QStringLiteral("F2"));
        satirlar.prepend(db::Dataset::Row{-1, 0, QString(), baslangic, QStringLiteral("Önceki Tarihten Devreden"),
                                          QString(), QVariant(), pozitifse(f1), pozitifse(f2), QVariant(), sayi(f1),
                                          sayi(f2)});
    }
    sonuc.setRows(std::move(satirlar));
    return true;
}

bool LedgerStatement::yukle(db::Dataset& sonuc)
{
    sonuc = db::Dataset(kSonucAlanlari);
    komutlar_.clear();
    hata_.clear();
    if (hesapTuru != 1)
        altHesaplar = false;
    db::Dataset okunan(kSonucAlanlari);
    bool ok = hareketSayisiKontrol();
    if (ok && sinirli_)
        baslangicTarihiBul();
    const db::CommandTimeoutScope zamanAsimi(connection_, kZamanAsimi);
    ok = ok && isTablosu() && acilisSatiri() && hareketSatirlari() && sonucuOku(okunan);
    if (ok)
        sonuc = std::move(okunan);
    return ok;
}

} // namespace accounts
