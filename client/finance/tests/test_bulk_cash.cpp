// Bulk cash movements on the run's engine, without a window: the pair each entry writes, the
// refusals, the day's list and totals, the pair delete and take-back (the pair kept until posted
// in its place), the rights levels, and a failure on the cash row that leaves no account row.
#include "finance/bulk_cash.h"

#include "finans_test_yardim.h"

#include "db/connection.h"
#include "dbupdate/firm_test_database.h"

#include <QtTest>

#include <cmath>

using finance::BulkCash;
using finance::NakitGirisi;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }
const QDate kGun(2026, 12, 17);

struct Firma {
    openertest::Context c;
    db::Connection& db;
    qint64 kasa = 0, kasa2 = 0, cari = 0;
    explicit Firma(db::Connection& baglanti) : db(baglanti)
    {
        c.levels('5');
        kasa = db.scalar("SELECT ID FROM chtanim WHERE CHMUSTERITIP='Kasa'").toLongLong();
        // A second desk, so that the pair lands on the chosen one and not on the first card.
        kasa2 = db.insert("chtanim", {"CHKOD", "CHUNVAN", "CHMUSTERITIP"}, {"K002", s("ŞUBE KASASI"), "Kasa"});
        cari = db.insert("chtanim", {"CHKOD", "CHUNVAN", "CHMUSTERITIP"}, {"120.001", s("ÇAYCI AHMET"), s("Alıcı")});
    }
    NakitGirisi giris(double odeme, double tahsilat)
    {
        NakitGirisi g;
        g.chId = cari;
        g.kasaId = kasa2;
        g.aciklama = s("çay ocağı");
        g.evrakNo = QStringLiteral("M-7");
        g.odeme = odeme;
        g.tahsilat = tahsilat;
        return g;
    }
    // "CHID|BORC|ALACAK|ISLEMTIPI|ISLEMTIPIA|CHISLEMID" of every row, oldest first, the amounts with
    // every digit they are stored with; the account row's ID in CHISLEMID shows as "H".
    QStringList satirlar(qint64 hesap)
    {
        QStringList out;
        db::Dataset d = db.query("SELECT * FROM carihareket ORDER BY ID");
        for (d.first(); !d.eof(); d.next()) {
            const qint64 bagli = d.integer("CHISLEMID");
            out << QStringLiteral("%1|%2|%3|%4|%5|%6")
                       .arg(d.integer("CHID"))
                       .arg(QString::number(d.number("BORC"), 'g', QLocale::FloatingPointShortest),
                            QString::number(d.number("ALACAK"), 'g', QLocale::FloatingPointShortest))
                       .arg(d.integer("ISLEMTIPI"))
                       .arg(d.text("ISLEMTIPIA"), bagli == hesap && hesap ? QStringLiteral("H") : QString::number(bagli));
        }
        return out;
    }
    qint64 sayi() { return db.scalar("SELECT COUNT(*) FROM carihareket").toLongLong(); }
};

} // namespace

class TestBulkCash : public QObject {
    Q_OBJECT
private slots:
    // One table: payment, collection and both; the pair's rows and the stamp columns left empty.
    void pairs()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        struct Durum {
            double odeme, tahsilat;
            QStringList satirlar;
        };
        const QList<Durum> durumlar{
            {100, 0, {QStringLiteral("%1|100|0|11|Ödeme|0").arg(f.cari), QStringLiteral("%1|0|100|2|Nakit|H").arg(f.kasa2)}},
            {0, 40, {QStringLiteral("%1|0|40|11|Ödeme|0").arg(f.cari), QStringLiteral("%1|40|0|2|Nakit|H").arg(f.kasa2)}},
            {100, 30, {QStringLiteral("%1|70|0|11|Ödeme|0").arg(f.cari), QStringLiteral("%1|0|70|2|Nakit|H").arg(f.kasa2)}},
            {12.5, 1234.5, {QStringLiteral("%1|0|1222|11|Ödeme|0").arg(f.cari), QStringLiteral("%1|1222|0|2|Nakit|H").arg(f.kasa2)}},
            {1234.57, 0.1, {QStringLiteral("%1|1234.47|0|11|Ödeme|0").arg(f.cari), QStringLiteral("%1|0|1234.47|2|Nakit|H").arg(f.kasa2)}},
            {0.1, 12345678.9, {QStringLiteral("%1|0|12345678.8|11|Ödeme|0").arg(f.cari),
                               QStringLiteral("%1|12345678.8|0|2|Nakit|H").arg(f.kasa2)}},
        };
        for (const Durum& d : durumlar) {
            tdb->connection().exec("DELETE FROM carihareket");
            BulkCash b(tdb->connection());
            const qint64 hesap = b.islemKaydet(f.giris(d.odeme, d.tahsilat), kGun);
            QVERIFY2(hesap > 0, qPrintable(b.hata()));
            QCOMPARE(f.satirlar(hesap), d.satirlar);
            // The difference is stored on the column's two decimals, so the amount as the clerk
            // reads it finds both rows (a binary rest such as 1234.4699999999998 does not).
            const double fark = std::fabs(d.odeme - d.tahsilat);
            const double okunan = std::round(fark * 100) / 100;
            QCOMPARE(tdb->connection().scalar("SELECT COUNT(*) FROM carihareket WHERE BORC=? OR ALACAK=?", {okunan, okunan}).toInt(), 2);
        }
        db::Dataset r = tdb->connection().query("SELECT * FROM carihareket");
        for (r.first(); !r.eof(); r.next()) {
            QCOMPARE(r.dateTime("TARIH").date(), kGun);
            QCOMPARE(r.dateTime("VADETARIH").date(), kGun);
            QCOMPARE(r.integer("ODENDIMI"), 1);
            QCOMPARE(r.text("ODENDIMIA"), QStringLiteral("Evet"));
            QCOMPARE(r.text("EVRAKNO"), QStringLiteral("M-7"));
            QCOMPARE(r.text("ACIKLAMA"), s("çay ocağı"));
            QVERIFY(r.isNull("TIP") || r.text("TIP").isEmpty());
            QCOMPARE(r.integer("ISLEMID"), 0);
            QCOMPARE(r.integer("KARSIID"), 0);
            QVERIFY(r.isNull("KKULLANICI"));
        }
    }

    // Refusals before anything is written, in their order, and the rights levels.
    void refusals()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        BulkCash b(tdb->connection());
        NakitGirisi g = f.giris(50, 50);
        QCOMPARE(b.islemKaydet(g, kGun), 0);
        QCOMPARE(b.hata(), s("Tutar geçerli değil"));
        g = f.giris(0, 0);
        g.chId = 0;
        QCOMPARE(b.islemKaydet(g, kGun), 0);
        QCOMPARE(b.hata(), s("Cari hesap seçilmemiş"));
        g = f.giris(10, 0);
        g.kasaId = 0;
        QCOMPARE(b.islemKaydet(g, kGun), 0);
        QCOMPARE(b.hata(), s("Kasa Kartı Seçmelisiniz, Tanımlarınızı Kontrol Edin"));
        f.c.levels('5', QStringLiteral("YETKICARIHAREKET"), '2');
        QCOMPARE(b.islemKaydet(f.giris(10, 0), kGun), 0);
        QCOMPARE(b.hata(), s("Yeni Cari Hareket Kaydetme Yetkiniz Yok"));
        QCOMPARE(f.sayi(), 0);
        f.c.levels('5', QStringLiteral("YETKICARIHAREKET"), '4');
        const qint64 id = b.islemKaydet(f.giris(10, 0), kGun);
        QVERIFY(id > 0);
        QVERIFY(!b.sil(id));
        QCOMPARE(b.hata(), s("Cari Hareketleri Silme Yetkiniz Yok"));
        NakitGirisi geri;
        QVERIFY(!b.geriAl(id, geri));
        QCOMPARE(f.sayi(), 2);
    }

    // The day's list holds the account rows of its date only, with the totals; a delete takes
    // the pair and its income/expense lines, a take-back returns the amounts and the desk.
    void listDeleteAndTakeBack()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        Firma f(c);
        BulkCash b(c);
        const qint64 odeme = b.islemKaydet(f.giris(100, 0), kGun);
        const qint64 tahsilat = b.islemKaydet(f.giris(0, 40), kGun);
        QVERIFY(b.islemKaydet(f.giris(5, 0), kGun.addDays(1)) > 0); // another day
        c.insert("carihareket", {"CHID", "ISLEMTIPI", "BORC", "TARIH"}, {f.cari, 2, 9, QDateTime(kGun, QTime(0, 0))});
        QVERIFY(b.listeYukle(kGun));
        QCOMPARE(b.liste().recordCount(), 2);
        QCOMPARE(b.liste().valueAt(0, b.liste().fieldIndex("ID")).toLongLong(), odeme);
        QCOMPARE(b.liste().valueAt(1, b.liste().fieldIndex("CHUNVAN")).toString(), s("ÇAYCI AHMET"));
        QCOMPARE(b.odemeToplami(), 100.0);
        QCOMPARE(b.tahsilatToplami(), 40.0);
        QVERIFY(BulkCash::tahsilatMi(0, 40) && !BulkCash::tahsilatMi(100, 0));

        c.insert("gelirgiderkalem", {"CHISLEMID"}, {tahsilat});
        const qint64 once = f.sayi();
        QVERIFY2(b.sil(tahsilat), qPrintable(b.hata()));
        QCOMPARE(f.sayi(), once - 2);
        QCOMPARE(c.scalar("SELECT COUNT(*) FROM gelirgiderkalem WHERE CHISLEMID=?", {tahsilat}).toInt(), 0);
        QVERIFY(b.listeYukle(kGun));
        QCOMPARE(b.tahsilatToplami(), 0.0);

        NakitGirisi geri;
        QVERIFY(b.geriAl(odeme, geri));
        QCOMPARE(geri.chId, f.cari);
        QCOMPARE(geri.kasaId, f.kasa2);
        QCOMPARE(geri.odeme, 100.0);
        QCOMPARE(geri.tahsilat, 0.0);
        QCOMPARE(geri.evrakNo, QStringLiteral("M-7"));
        // The pair stays stored until the entry is posted in its place; the list leaves it out.
        QCOMPARE(c.scalar("SELECT COUNT(*) FROM carihareket WHERE ID=? OR CHISLEMID=?", {odeme, odeme}).toInt(), 2);
        QVERIFY(b.listeYukle(kGun, odeme));
        QCOMPARE(b.liste().recordCount(), 0);
        QCOMPARE(b.odemeToplami(), 0.0);
        const qint64 yeni = b.islemKaydet(geri, kGun, odeme); // posted again: an equal pair with new IDs
        QVERIFY(yeni > odeme);
        QCOMPARE(c.scalar("SELECT COUNT(*) FROM carihareket WHERE ID=? OR CHISLEMID=?", {odeme, odeme}).toInt(), 0);
        QCOMPARE(f.satirlar(yeni).mid(f.satirlar(yeni).size() - 2),
                 (QStringList{QStringLiteral("%1|100|0|11|Ödeme|0").arg(f.cari), QStringLiteral("%1|0|100|2|Nakit|H").arg(f.kasa2)}));
        QCOMPARE(BulkCash::geriAlinanKasaHareketi(geri).degisim, 100.0); // its cash row undone

        // An account row without its cash row goes alone.
        const qint64 yalniz = c.insert("carihareket", {"CHID", "ISLEMTIPI", "BORC", "TARIH"}, {f.cari, 11, 3, QDateTime(kGun, QTime(0, 0))});
        const qint64 kalan = f.sayi();
        QVERIFY(b.sil(yalniz));
        QCOMPARE(f.sayi(), kalan - 1);
    }

    // A failure forced on the cash row leaves no account row; posting a taken-back entry in its
    // place then keeps the old pair as it was.
    void failureOnCashRow()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        Firma f(c);
        BulkCash b(c);
        const qint64 eski = b.islemKaydet(f.giris(100, 0), kGun);
        QVERIFY(eski > 0);
        const QStringList once = f.satirlar(eski);
        QVERIFY(finanstest::carihareketReddet(c, QStringLiteral("NEW.ISLEMTIPI = 2")));
        QCOMPARE(b.islemKaydet(f.giris(100, 0), kGun), 0);
        QVERIFY2(b.hata().contains("reddedildi"), qPrintable(b.hata()));
        QCOMPARE(f.sayi(), 2);
        NakitGirisi geri;
        QVERIFY(b.geriAl(eski, geri));
        geri.odeme = 250;
        QCOMPARE(b.islemKaydet(geri, kGun, eski), 0);
        QCOMPARE(f.satirlar(eski), once);
    }

    // A pair taken back that another user deleted, or took back too and posted corrected, is no
    // longer there to replace: the corrected entry is refused with nothing written, so the
    // movement is not doubled, and the entry can then be posted on its own.
    void takenBackPairGoneMeanwhile_data()
    {
        QTest::addColumn<bool>("duzeltildi");
        QTest::newRow("deleted by another user") << false;
        QTest::newRow("corrected by another user") << true;
    }
    void takenBackPairGoneMeanwhile()
    {
        QFETCH(bool, duzeltildi);
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        Firma f(c);
        BulkCash ben(c), oteki(c);
        const qint64 cift = ben.islemKaydet(f.giris(100, 0), kGun);
        NakitGirisi benim, onun;
        QVERIFY(ben.geriAl(cift, benim));
        QVERIFY(oteki.geriAl(cift, onun));
        onun.odeme = 90;
        QVERIFY(duzeltildi ? oteki.islemKaydet(onun, kGun, cift) > 0 : oteki.sil(cift));
        const QStringList oncesi = f.satirlar(0);
        benim.odeme = 80;
        QCOMPARE(ben.islemKaydet(benim, kGun, cift), 0);
        QCOMPARE(ben.hata(), s("Düzeltilen hareket başka bir kullanıcı tarafından silinmiş ya da değiştirilmiş; "
                               "giriş kaydedilmedi"));
        QVERIFY(ben.baskasiSilmis());
        QCOMPARE(f.satirlar(0), oncesi);
        QVERIFY(ben.islemKaydet(benim, kGun) > 0); // posted on its own, it is a new pair
        QVERIFY(!ben.baskasiSilmis());
        QCOMPARE(f.sayi(), duzeltildi ? 4 : 2);
    }

    // Deleting a pair another user deleted first fails and says so; the next delete is clean.
    void deletedPairGoneMeanwhile()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        Firma f(c);
        BulkCash ben(c), oteki(c);
        const qint64 cift = ben.islemKaydet(f.giris(100, 0), kGun);
        const qint64 diger = ben.islemKaydet(f.giris(0, 40), kGun);
        QVERIFY(oteki.sil(cift));
        QVERIFY(!ben.sil(cift));
        QCOMPARE(ben.hata(), s("Hareket başka bir kullanıcı tarafından silinmiş; hiçbir kayıt silinmedi, liste yenilendi"));
        QVERIFY(ben.baskasiSilmis());
        QCOMPARE(f.sayi(), 2);
        QVERIFY(ben.sil(diger));
        QVERIFY(!ben.baskasiSilmis() && ben.hata().isEmpty());
        QCOMPARE(f.sayi(), 0);
    }

    // The drop-down's desks: active ones by code.
    void desks()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        tdb->connection().insert("chtanim", {"CHKOD", "CHUNVAN", "CHMUSTERITIP", "AKTIF"}, {"K003", "ESKI", "Kasa", 0});
        const QList<finance::NakitKasasi> k = BulkCash(tdb->connection()).kasalar();
        QCOMPARE(k.size(), 2);
        QCOMPARE(k.at(1).id, f.kasa2);
        QCOMPARE(k.at(1).metin, s("[K002] ŞUBE KASASI"));
    }
};

QTEST_MAIN(TestBulkCash)
#include "test_bulk_cash.moc"
