// The warehouse slip store on the run's engine: the rows of each kind with their pairing and
// package columns, a re-save that rewrites and logs, a failure mid-rows that leaves the stored
// slip as it was, the delete, the balances, the negative-stock check summed per card under each
// restriction value, and the stepping between slips with the centre filter.
#include "stock/stock_units.h"
#include "stock/stock_balance.h"
#include "stock/warehouse_slip.h"

#include "depo_ornekleri.h"
#include "opener_recorder.h"

#include "dbupdate/firm_test_database.h"
#include "scm/dialog_sonuclari.h"
#include "ui/dialog_seam.h"

#include <QtTest>

using depoornek::s;
using depoornek::satirlar;
using depoornek::sayi;
using stock::DepoFisKalemi;
using stock::WarehouseSlip;
using stock::WarehouseSlipStore;
using ui::DialogSeam;

namespace {

DepoFisKalemi kalem(qint64 stok, double miktar, const QString& birim2 = QStringLiteral("ADET"), double miktar2 = -1)
{
    DepoFisKalemi k;
    k.stokId = stok;
    k.stokKod = QStringLiteral("S%1").arg(stok);
    k.birim = QStringLiteral("ADET");
    k.birim2 = birim2;
    k.miktar = miktar;
    k.miktar2 = miktar2 < 0 ? miktar : miktar2;
    return k;
}

// A store whose row of line `hataliKalem` names a column the table does not have.
class BozukStore : public WarehouseSlipStore {
public:
    using WarehouseSlipStore::WarehouseSlipStore;
    qint64 hataliKalem = -1;

protected:
    void ekSatirDegerleri(const WarehouseSlip&, const DepoFisKalemi& k, bool, QVariantMap& satir) const override
    {
        if (k.id == hataliKalem)
            satir.insert(QStringLiteral("OLMAYANKOLON"), 1);
    }
};

struct Ortam {
    db::Connection& c;
    qint64 a, b, s1, s2;
    explicit Ortam(db::Connection& baglanti) : c(baglanti)
    {
        a = depoornek::depo(c, QStringLiteral("A"));
        b = depoornek::depo(c, QStringLiteral("B"));
        s1 = depoornek::kart(c, depoornek::Kart(QStringLiteral("S1")));
        depoornek::Kart paketli(QStringLiteral("S2"));
        paketli.ambalajli = true;
        s2 = depoornek::kart(c, paketli);
    }
    WarehouseSlip fis(int tur, std::initializer_list<DepoFisKalemi> kalemler) const
    {
        WarehouseSlip f(tur);
        f.tarih = QDate(2026, 12, 17);
        f.evrakNo = QStringLiteral("E-1");
        f.aciklama = QStringLiteral("deneme");
        f.birinciDepo = a;
        f.ikinciDepo = tur == 0 ? b : 0;
        for (const DepoFisKalemi& k : kalemler)
            f.kalemEkle(k);
        return f;
    }
};

QString rowsOf(db::Connection& c, qint64 fisNo)
{
    return satirlar(c, QStringLiteral("SELECT DEPOID,GC,GIRENMIKTAR,CIKANMIKTAR,TIP,ISLEMTIPI,ISLEMTIPIA,MIKTAR2 FROM stokhareket "
                                      "WHERE DFISNO=? ORDER BY ID"),
                    {fisNo})
        .join(u'\n');
}

} // namespace

class TestWarehouseSlip : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    void init() { DialogSeam::instance().clear(); }

    // A transfer of 5 from A to B: the header and exactly two paired rows; reopening gives one line.
    void transferOfFive()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection());
        WarehouseSlipStore store(o.c);
        WarehouseSlip f = o.fis(0, {kalem(o.s1, 5)});
        QVERIFY2(store.kaydet(f, QStringLiteral("ahmet")), qPrintable(store.hata()));
        QVERIFY(f.fisNo > 0);
        QCOMPARE(satirlar(o.c, QStringLiteral("SELECT ISLEMTIPI,KAYNAKDEPOID,HEDEFDEPOID,KILITLI,KKULLANICI,EVRAKNO,"
                                              "DKULLANICI FROM depolararasihareket")),
                 QStringList{QStringLiteral("ISLEMTIPI=0|KAYNAKDEPOID=%1|HEDEFDEPOID=%2|KILITLI=0|KKULLANICI=ahmet|EVRAKNO=E-1|"
                                            "DKULLANICI=NULL").arg(o.a).arg(o.b)});
        QCOMPARE(sayi(o.c, QStringLiteral("SELECT COUNT(*) FROM depolararasihareket WHERE KTARIHSAAT IS NOT NULL")), 1);
        QCOMPARE(rowsOf(o.c, f.fisNo),
                 s("DEPOID=%1|GC=Çıkış|GIRENMIKTAR=0|CIKANMIKTAR=5|TIP=D0|ISLEMTIPI=1|ISLEMTIPIA=Depo Yükleme|MIKTAR2=5\n"
                   "DEPOID=%2|GC=Giriş|GIRENMIKTAR=5|CIKANMIKTAR=0|TIP=D0|ISLEMTIPI=1|ISLEMTIPIA=Depo Yükleme|MIKTAR2=5")
                     .arg(o.a).arg(o.b));
        QCOMPARE(sayi(o.c, QStringLiteral("SELECT COUNT(*) FROM stokhareket")), 2);
        QCOMPARE(sayi(o.c, QStringLiteral("SELECT COUNT(*) FROM log")), 0);

        WarehouseSlip geri;
        QVERIFY(store.yukle(f.fisNo, geri));
        QCOMPARE(geri.islemTipi, 0);
        QCOMPARE(geri.kalemler.size(), 1);
        QCOMPARE(geri.kalemler[0].miktar, 5.0);
        QCOMPARE(geri.kalemler[0].stokKod, QStringLiteral("S1"));
        QCOMPARE(geri.birinciDepo, o.a);
        QCOMPARE(geri.ikinciDepo, o.b);
        QCOMPARE(geri.tarih, QDate(2026, 12, 17));
        QVERIFY(!store.yukle(f.fisNo + 100, geri));
        QCOMPARE(store.hata(), s("Fiş Bulunamadı!"));
    }

    // Entry and exit: one warehouse column, one row per line, their codes; the loaded side.
    void entryAndExit_data()
    {
        QTest::addColumn<int>("tur");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("satir");
        QTest::newRow("entry") << 1 << "KAYNAKDEPOID=NULL|HEDEFDEPOID=A" << s("GC=Giriş|GIRENMIKTAR=3|CIKANMIKTAR=0|TIP=D1|ISLEMTIPIA=Depo Girişi");
        QTest::newRow("exit") << 2 << "KAYNAKDEPOID=A|HEDEFDEPOID=NULL" << s("GC=Çıkış|GIRENMIKTAR=0|CIKANMIKTAR=3|TIP=D2|ISLEMTIPIA=Depo Çıkışı");
    }
    void entryAndExit()
    {
        QFETCH(int, tur);
        QFETCH(QString, baslik);
        QFETCH(QString, satir);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection());
        depoornek::hareket(o.c, o.s1, o.a, 10, 0);
        WarehouseSlipStore store(o.c);
        WarehouseSlip f = o.fis(tur, {kalem(o.s1, 3)});
        QVERIFY2(store.kaydet(f, QStringLiteral("ahmet")), qPrintable(store.hata()));
        QCOMPARE(satirlar(o.c, QStringLiteral("SELECT KAYNAKDEPOID,HEDEFDEPOID FROM depolararasihareket")).join(QString()),
                 QString(baslik).replace(QStringLiteral("=A"), u'=' + QString::number(o.a)));
        QCOMPARE(satirlar(o.c, QStringLiteral("SELECT DEPOID,GC,GIRENMIKTAR,CIKANMIKTAR,TIP,ISLEMTIPIA FROM stokhareket WHERE DFISNO=?"),
                          {f.fisNo}),
                 QStringList{QStringLiteral("DEPOID=%1|").arg(o.a) + satir});
        WarehouseSlip geri;
        QVERIFY(store.yukle(f.fisNo, geri));
        QCOMPARE(geri.birinciDepo, o.a);
        QCOMPARE(geri.kalemler.size(), 1);
    }

    // A re-save drops deleted lines, duplicates nothing, rewrites the history and writes the
    // change pair and one log row of kind 201; the lock is stored with it.
    void resave()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection());
        WarehouseSlipStore store(o.c);
        WarehouseSlip f = o.fis(0, {kalem(o.s1, 2), kalem(o.s2, 4)});
        f.gecmiseEkle({o.s1, QStringLiteral("S1"), QStringLiteral("S1 ISIM"), 2, QStringLiteral("ADET")});
        f.gecmiseEkle({0, QString(), s("BARKOD BULUNAMADI (999)"), 0, QString()});
        f.gecmiseEkle({o.s2, QStringLiteral("S2"), QStringLiteral("S2 ISIM"), 4, QStringLiteral("ADET")});
        QVERIFY(store.kaydet(f, QStringLiteral("ahmet")));
        QCOMPARE(sayi(o.c, QStringLiteral("SELECT COUNT(*) FROM barkodhareketdetay WHERE DFISNO=?"), {f.fisNo}), 3);

        WarehouseSlip geri;
        QVERIFY(store.yukle(f.fisNo, geri));
        QCOMPARE(geri.gecmis.size(), 2); // the unmatched barcode does not come back
        // The saving time as the history window shows it, day first, on either engine.
        QCOMPARE(geri.kKullanici, QStringLiteral("ahmet"));
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d$")).match(geri.kTarihSaat).hasMatch(),
                 qPrintable(geri.kTarihSaat));
        geri.kalemSil(0);
        geri.kilitli = true;
        QVERIFY(store.kaydet(geri, QStringLiteral("mehmet")));
        QVERIFY(geri.kilitliKayit);
        QCOMPARE(sayi(o.c, QStringLiteral("SELECT COUNT(*) FROM stokhareket")), 2);
        QCOMPARE(sayi(o.c, QStringLiteral("SELECT COUNT(*) FROM stokhareket WHERE STOKID=?"), {o.s1}), 0);
        QCOMPARE(sayi(o.c, QStringLiteral("SELECT COUNT(*) FROM barkodhareketdetay")), 2);
        QCOMPARE(satirlar(o.c, QStringLiteral("SELECT KILITLI,KKULLANICI,DKULLANICI FROM depolararasihareket")),
                 QStringList{QStringLiteral("KILITLI=1|KKULLANICI=ahmet|DKULLANICI=mehmet")});
        QCOMPARE(sayi(o.c, QStringLiteral("SELECT COUNT(*) FROM depolararasihareket WHERE DTARIHSAAT IS NOT NULL")), 1);
        QCOMPARE(satirlar(o.c, QStringLiteral("SELECT TIP,KARTID,KULLANICI FROM log")),
                 QStringList{QStringLiteral("TIP=201|KARTID=%1|KULLANICI=mehmet").arg(f.fisNo)});
        // Saved once more unchanged: still no duplicate.
        QVERIFY(store.kaydet(geri, QStringLiteral("mehmet")));
        QCOMPARE(sayi(o.c, QStringLiteral("SELECT COUNT(*) FROM stokhareket")), 2);
        QCOMPARE(sayi(o.c, QStringLiteral("SELECT COUNT(*) FROM log")), 2);
    }

    // A line whose stock card is gone (a database restored or merged outside the program) and
    // its history entries load, and a re-save writes its rows and history back as they were,
    // the package of a packaged line too (its card no longer says it is packaged).
    void lineOfMissingCardKept()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection());
        WarehouseSlipStore store(o.c);
        DepoFisKalemi paket = kalem(o.s2, 12.5);
        paket.birimAmbalaj = s("KASA ÇİĞ");
        paket.miktarAmbalaj = 1.5;
        WarehouseSlip f = o.fis(0, {kalem(o.s1, 2), paket});
        f.gecmiseEkle({o.s1, QStringLiteral("S1"), QString(), 2, QStringLiteral("ADET")});
        f.gecmiseEkle({0, QString(), s("BARKOD BULUNAMADI (999)"), 0, QString()});
        f.gecmiseEkle({o.s2, QStringLiteral("S2"), QString(), 12.5, QStringLiteral("ADET")});
        QVERIFY(store.kaydet(f, QStringLiteral("ahmet")));
        const QString hareketler = QStringLiteral(
            "SELECT STOKID,DEPOID,GC,BIRIM,BIRIM2,MIKTAR,MIKTAR2,GIRENMIKTAR,CIKANMIKTAR,BIRIMAMBALAJ,MIKTARAMBALAJ,"
            "GIRENMIKTARAMBALAJ,CIKANMIKTARAMBALAJ FROM stokhareket ORDER BY ID");
        const QString gecmis = QStringLiteral("SELECT STOKID,MIKTAR FROM barkodhareketdetay WHERE STOKID<>0 ORDER BY ID");
        const QStringList once = satirlar(o.c, hareketler), gecmisOnce = satirlar(o.c, gecmis);
        QCOMPARE(once.size(), 4);
        QVERIFY2(once.at(3).contains(s("BIRIMAMBALAJ=KASA ÇİĞ|MIKTARAMBALAJ=1.5|")), qPrintable(once.at(3)));
        QCOMPARE(gecmisOnce.size(), 2);
        QVERIFY(o.c.exec(QStringLiteral("DELETE FROM stoktanim WHERE ID=?"), {o.s2}));

        WarehouseSlip geri;
        QVERIFY(store.yukle(f.fisNo, geri));
        QCOMPARE(geri.kalemler.size(), 2);
        QCOMPARE(geri.kalemler[1].birimAmbalaj, s("KASA ÇİĞ"));
        QCOMPARE(geri.kalemler[1].miktarAmbalaj, 1.5);
        QCOMPARE(geri.gecmis.size(), 2); // the unmatched barcode still does not come back
        QCOMPARE(geri.gecmis.at(1).stokId, o.s2);
        QCOMPARE(geri.gecmis.at(1).miktar, 12.5);
        QVERIFY2(store.kaydet(geri, QStringLiteral("mehmet")), qPrintable(store.hata()));
        QCOMPARE(satirlar(o.c, hareketler), once);
        QCOMPARE(satirlar(o.c, gecmis), gecmisOnce);
    }

    // The package columns only on packaged cards, on the side of each row.
    void packageColumns()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection());
        WarehouseSlipStore store(o.c);
        DepoFisKalemi paket = kalem(o.s2, 24);
        paket.birimAmbalaj = QStringLiteral("KASA");
        paket.miktarAmbalaj = 2;
        WarehouseSlip f = o.fis(0, {kalem(o.s1, 1), paket});
        QVERIFY(store.kaydet(f, QStringLiteral("ahmet")));
        QCOMPARE(satirlar(o.c, QStringLiteral("SELECT BIRIMAMBALAJ,BIRIM2AMBALAJ,MIKTARAMBALAJ,MIKTAR2AMBALAJ,GIRENMIKTARAMBALAJ,"
                                              "CIKANMIKTARAMBALAJ FROM stokhareket ORDER BY ID")),
                 (QStringList{
                     QStringLiteral("BIRIMAMBALAJ=NULL|BIRIM2AMBALAJ=NULL|MIKTARAMBALAJ=NULL|MIKTAR2AMBALAJ=NULL|GIRENMIKTARAMBALAJ=NULL|CIKANMIKTARAMBALAJ=NULL"),
                     QStringLiteral("BIRIMAMBALAJ=NULL|BIRIM2AMBALAJ=NULL|MIKTARAMBALAJ=NULL|MIKTAR2AMBALAJ=NULL|GIRENMIKTARAMBALAJ=NULL|CIKANMIKTARAMBALAJ=NULL"),
                     QStringLiteral("BIRIMAMBALAJ=KASA|BIRIM2AMBALAJ=KASA|MIKTARAMBALAJ=2|MIKTAR2AMBALAJ=2|GIRENMIKTARAMBALAJ=0|CIKANMIKTARAMBALAJ=2"),
                     QStringLiteral("BIRIMAMBALAJ=KASA|BIRIM2AMBALAJ=KASA|MIKTARAMBALAJ=2|MIKTAR2AMBALAJ=2|GIRENMIKTARAMBALAJ=2|CIKANMIKTARAMBALAJ=0")}));
        WarehouseSlip geri;
        QVERIFY(store.yukle(f.fisNo, geri));
        QCOMPARE(geri.kalemler[1].birimAmbalaj, QStringLiteral("KASA"));
        QCOMPARE(geri.kalemler[1].miktarAmbalaj, 2.0);
    }

    // A unit name from older data longer than its movement column (entered unit 15, package
    // unit 10) stops the save with its name and limit: a re-save leaves the stored slip and its
    // rows as they were, a new slip leaves no header; one of the column's width is stored whole.
    void unitPastMovementColumn()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection());
        WarehouseSlipStore store(o.c);
        DepoFisKalemi paket = kalem(o.s2, 24, QStringLiteral("KOLI 24 SISELIK"), 2);
        paket.birimAmbalaj = QStringLiteral("KASA 24'LU");
        paket.miktarAmbalaj = 2;
        WarehouseSlip f = o.fis(0, {kalem(o.s1, 1), paket});
        QVERIFY2(store.kaydet(f, QStringLiteral("ahmet")), qPrintable(store.hata()));
        QCOMPARE(satirlar(o.c, QStringLiteral("SELECT BIRIM2,BIRIMAMBALAJ FROM stokhareket WHERE STOKID=? ORDER BY ID"), {o.s2}),
                 (QStringList{QStringLiteral("BIRIM2=KOLI 24 SISELIK|BIRIMAMBALAJ=KASA 24'LU"),
                              QStringLiteral("BIRIM2=KOLI 24 SISELIK|BIRIMAMBALAJ=KASA 24'LU")}));
        const QString once = rowsOf(o.c, f.fisNo);
        const QStringList baslikOnce = satirlar(o.c, QStringLiteral("SELECT * FROM depolararasihareket"));
        const struct {
            const char *birim2, *ambalaj, *mesaj;
        } durumlar[] = {
            {"KOLI 24'LU SISELI", "KASA", "Birim \"KOLI 24'LU SISELI\" en fazla 15 karakter olabilir; girilen metin 17 karakter."},
            {"ADET", "KASA (24 ADET) CAYLI",
             "Ambalaj birimi \"KASA (24 ADET) CAYLI\" en fazla 10 karakter olabilir; girilen metin 20 karakter."},
        };
        for (const auto& d : durumlar) {
            f.kalemler[1].birim2 = QLatin1String(d.birim2);
            f.kalemler[1].birimAmbalaj = QLatin1String(d.ambalaj);
            f.evrakNo = QStringLiteral("DEGISTI");
            QVERIFY(!store.kaydet(f, QStringLiteral("mehmet")));
            QVERIFY2(store.hata().contains(QLatin1String(d.mesaj)), qPrintable(store.hata()));
            QCOMPARE(rowsOf(o.c, f.fisNo), once);
            QCOMPARE(satirlar(o.c, QStringLiteral("SELECT * FROM depolararasihareket")), baslikOnce);
            WarehouseSlip yeni = o.fis(1, {kalem(o.s1, 1), f.kalemler[1]});
            QVERIFY(!store.kaydet(yeni, QStringLiteral("ahmet")));
            QVERIFY2(store.hata().contains(QLatin1String(d.mesaj)), qPrintable(store.hata()));
            QCOMPARE(yeni.fisNo, 0);
            QCOMPARE(sayi(o.c, QStringLiteral("SELECT COUNT(*) FROM depolararasihareket")), 1);
        }
    }

    // A failure on the second line of a re-save: the stored slip, its rows, history and log are
    // as before, and the slip in memory keeps its number and lock state.
    void failureMidRowsKeepsTheStoredSlip()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection());
        BozukStore store(o.c);
        WarehouseSlip f = o.fis(0, {kalem(o.s1, 1), kalem(o.s2, 2)});
        f.gecmiseEkle({o.s1, QStringLiteral("S1"), QString(), 1, QString()});
        QVERIFY(store.kaydet(f, QStringLiteral("ahmet")));
        const QString once = rowsOf(o.c, f.fisNo);
        const QStringList baslikOnce = satirlar(o.c, QStringLiteral("SELECT * FROM depolararasihareket"));
        f.kalemler[0].miktar = 7;
        f.evrakNo = QStringLiteral("DEGISTI");
        f.kilitli = true;
        store.hataliKalem = 2;
        QVERIFY(!store.kaydet(f, QStringLiteral("mehmet")));
        QVERIFY(!store.hata().isEmpty());
        QCOMPARE(rowsOf(o.c, f.fisNo), once);
        QCOMPARE(satirlar(o.c, QStringLiteral("SELECT * FROM depolararasihareket")), baslikOnce);
        QCOMPARE(sayi(o.c, QStringLiteral("SELECT COUNT(*) FROM barkodhareketdetay")), 1);
        QCOMPARE(sayi(o.c, QStringLiteral("SELECT COUNT(*) FROM log")), 0);
        QVERIFY(!f.kilitliKayit);
        // A new slip failing mid-rows leaves no header behind.
        WarehouseSlip yeni = o.fis(2, {kalem(o.s1, 1), kalem(o.s2, 1)});
        QVERIFY(!store.kaydet(yeni, QStringLiteral("ahmet")));
        QCOMPARE(yeni.fisNo, 0);
        QCOMPARE(sayi(o.c, QStringLiteral("SELECT COUNT(*) FROM depolararasihareket")), 1);
    }

    void deleteTakesEverything()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection());
        WarehouseSlipStore store(o.c);
        WarehouseSlip f = o.fis(0, {kalem(o.s1, 1)});
        f.gecmiseEkle({o.s1, QStringLiteral("S1"), QString(), 1, QString()});
        WarehouseSlip baska = o.fis(1, {kalem(o.s1, 4)});
        QVERIFY(store.kaydet(f, QStringLiteral("ahmet")) && store.kaydet(baska, QStringLiteral("ahmet")));
        QVERIFY(store.sil(f.fisNo));
        QCOMPARE(sayi(o.c, QStringLiteral("SELECT COUNT(*) FROM stokhareket")), 1);
        QCOMPARE(sayi(o.c, QStringLiteral("SELECT COUNT(*) FROM barkodhareketdetay")), 0);
        QCOMPARE(sayi(o.c, QStringLiteral("SELECT COUNT(*) FROM depolararasihareket")), 1);
    }

    // Balances: NULL as 0, other warehouses and the left-out slip do not count, every asked card
    // answers (more cards than one statement takes).
    void balances()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection());
        depoornek::hareket(o.c, o.s1, o.a, 10, QVariant());
        depoornek::hareket(o.c, o.s1, o.a, QVariant(), 3);
        depoornek::hareket(o.c, o.s1, o.b, 100, 0);
        depoornek::hareket(o.c, o.s2, o.a, 1, 0);
        WarehouseSlipStore store(o.c);
        WarehouseSlip f = o.fis(2, {kalem(o.s1, 4)});
        QVERIFY(store.kaydet(f, QStringLiteral("ahmet")));
        QList<qint64> idler{o.s1, o.s2};
        for (qint64 i = 1; i <= 600; ++i)
            idler << 100000 + i;
        QHash<qint64, double> b;
        QVERIFY(stock::depoBakiyeleri(o.c, o.a, idler, 0, b));
        QCOMPARE(b.size(), idler.size());
        QCOMPARE(b.value(o.s1), 3.0);
        QCOMPARE(b.value(o.s2), 1.0);
        QCOMPARE(b.value(100600), 0.0);
        QCOMPARE(stock::depoBakiyesi(o.c, o.s1, o.a, f.fisNo), 7.0);
        QCOMPARE(stock::depoBakiyesi(o.c, o.s1, o.b), 100.0);
    }

    // The check by restriction value; an entry asks nothing of the database; a re-saved exit
    // ignores its own rows; two lines of one card are summed.
    void negativeStock_data()
    {
        QTest::addColumn<QString>("deger");
        QTest::addColumn<QString>("onay");   // the approver's value, or empty
        QTest::addColumn<int>("cevap");      // the answer to a question, 0 none
        QTest::addColumn<bool>("gecer");
        QTest::addColumn<QString>("gorulen");
        QTest::newRow("1") << "1" << QString() << 0 << true << QString();
        QTest::newRow("none is X") << QString() << QString() << 0 << true << QString();
        QTest::newRow("2 yes") << "2" << QString() << scm::kOnayEvet << true << "onay";
        QTest::newRow("2 no") << "2" << QString() << scm::kOnayHayir << false << "onay";
        QTest::newRow("0 approved") << "0" << "1" << 0 << true << QString();
        QTest::newRow("0 refused") << "0" << "0" << 0 << false << "hata";
    }
    void negativeStock()
    {
        QFETCH(QString, deger);
        QFETCH(QString, onay);
        QFETCH(int, cevap);
        QFETCH(bool, gecer);
        QFETCH(QString, gorulen);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection());
        openertest::Context ctx;
        ctx.set(QStringLiteral("KISITLAMA_EKSISTOK"), deger.isEmpty() ? QString() : deger);
        if (!onay.isEmpty())
            ctx.approve(QStringLiteral("KISITLAMA_EKSISTOK"), onay);
        depoornek::hareket(o.c, o.s1, o.a, 10, 0);
        WarehouseSlipStore store(o.c);
        // 6 + 6 of one card in two units pass alone but not together.
        WarehouseSlip f = o.fis(2, {kalem(o.s1, 6), kalem(o.s1, 6, QStringLiteral("KOLI"), 0.5)});
        QList<stock::StokEksigi> eksik;
        QVERIFY(store.eksikStoklar(f, eksik));
        QCOMPARE(eksik.size(), 1);
        QCOMPARE(eksik[0].miktar, 12.0);
        QCOMPARE(eksik[0].bakiye, 10.0);
        if (cevap != 0)
            DialogSeam::instance().queueResult(cevap);
        QCOMPARE(stock::eksiStokKontrol(store, f), gecer);
        QCOMPARE(openertest::shownDialogs().join(u',').section(u':', 0, 0), gorulen);
    }
    void negativeStockCases()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection());
        openertest::Context ctx;
        ctx.set(QStringLiteral("KISITLAMA_EKSISTOK"), QStringLiteral("0"));
        depoornek::hareket(o.c, o.s1, o.a, 10, 0);
        WarehouseSlipStore store(o.c);
        // An entry asks the database nothing: a store over a closed connection still passes it.
        db::Connection kapali;
        WarehouseSlipStore kapaliStore(kapali);
        QVERIFY(stock::eksiStokKontrol(kapaliStore, o.fis(1, {kalem(o.s1, 1000)})));
        QList<stock::StokEksigi> eksik;
        QVERIFY(!kapaliStore.eksikStoklar(o.fis(2, {kalem(o.s1, 1)}), eksik));
        // An exit of 8 saved, then saved again: its own 8 do not count against it.
        WarehouseSlip f = o.fis(2, {kalem(o.s1, 8)});
        QVERIFY(stock::eksiStokKontrol(store, f));
        QVERIFY(store.kaydet(f, QStringLiteral("ahmet")));
        QVERIFY(store.eksikStoklar(f, eksik));
        QVERIFY(eksik.isEmpty());
        // A second exit of 8 falls short; exactly the balance passes.
        QVERIFY(store.eksikStoklar(o.fis(2, {kalem(o.s1, 8)}), eksik));
        QCOMPARE(eksik.size(), 1);
        QVERIFY(store.eksikStoklar(o.fis(2, {kalem(o.s1, 2)}), eksik));
        QVERIFY(eksik.isEmpty());
        // A transfer checks its source only.
        QVERIFY(store.eksikStoklar(o.fis(0, {kalem(o.s2, 1)}), eksik));
        QCOMPARE(eksik.size(), 1);
    }

    // Back and forward within the kind, from a new slip and past the ends, with the centre filter.
    void stepping()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection());
        const qint64 merkezli = depoornek::depo(o.c, QStringLiteral("C"), 5);
        WarehouseSlipStore store(o.c);
        QList<qint64> no;
        for (int i = 0; i < 3; ++i) {
            WarehouseSlip f = o.fis(1, {kalem(o.s1, 1)});
            if (i == 1)
                f.birinciDepo = merkezli;
            QVERIFY(store.kaydet(f, QStringLiteral("ahmet")));
            no << f.fisNo;
        }
        WarehouseSlip baska = o.fis(2, {kalem(o.s1, 1)});
        QVERIFY(store.kaydet(baska, QStringLiteral("ahmet")));
        QCOMPARE(store.komsuFis(1, 0, false, 0, 0), no[2]);
        QCOMPARE(store.komsuFis(1, 0, true, 0, 0), no[0]);
        QCOMPARE(store.komsuFis(1, no[2], false, 0, 0), no[1]);
        QCOMPARE(store.komsuFis(1, no[0], false, 0, 0), 0);
        QCOMPARE(store.komsuFis(1, no[2], true, 0, 0), 0);
        QCOMPARE(store.komsuFis(1, no[2], false, 1, 3), no[0]); // centre 5's slip is skipped
        QCOMPARE(store.komsuFis(1, no[2], false, 1, 5), no[1]);
        QCOMPARE(store.komsuFis(1, no[2], false, 2, 3), no[1]); // only mode 1 filters
        QCOMPARE(store.komsuFis(2, 0, false, 0, 0), baska.fisNo);
    }

    // Lines merge by card, entered unit and package unit; a new line takes the greatest ID + 1.
    void mergingLines()
    {
        WarehouseSlip f;
        f.kalemEkle(kalem(1, 2));
        f.kalemEkle(kalem(1, 24, QStringLiteral("KOLI"), 2));
        QCOMPARE(f.kalemEkle(kalem(1, 3)), 0);
        DepoFisKalemi paketli = kalem(1, 1);
        paketli.birimAmbalaj = QStringLiteral("KASA");
        QCOMPARE(f.kalemEkle(paketli), 2);
        QCOMPARE(f.kalemler.size(), 3);
        QCOMPARE(f.kalemler[0].miktar, 5.0);
        QCOMPARE(f.kalemler[0].miktar2, 5.0);
        f.kalemSil(0);
        QCOMPARE(f.kalemler[f.kalemEkle(kalem(2, 1))].id, 4);
        QCOMPARE(f.stokMiktarlari(), (QList<QPair<qint64, double>>{{1, 25}, {2, 1}}));
    }

    // The merge finds its line after lines were appended to the list directly (as a load does),
    // removed, cleared or changed in place; a long slip merges into its first and last lines.
    void mergingAfterDirectChanges()
    {
        WarehouseSlip f;
        f.kalemEkle(kalem(1, 2));
        DepoFisKalemi yuklenen = kalem(7, 4);
        yuklenen.id = 9;
        f.kalemler.append(yuklenen);
        QCOMPARE(f.kalemEkle(kalem(7, 1)), 1);
        QCOMPARE(f.kalemler[1].miktar, 5.0);
        QCOMPARE(f.kalemler[f.kalemEkle(kalem(8, 1))].id, 10);
        f.kalemler.removeAt(0); // behind the slip's back
        QCOMPARE(f.kalemEkle(kalem(8, 2)), 1);
        QCOMPARE(f.kalemler[1].miktar, 3.0);
        f.kalemler[0].stokId = 3; // card 7's line now holds card 3
        QCOMPARE(f.kalemEkle(kalem(7, 1)), 2);
        QCOMPARE(f.kalemEkle(kalem(3, 1)), 0);
        QCOMPARE(f.kalemler[0].miktar, 6.0);
        f.kalemler.clear();
        QCOMPARE(f.kalemEkle(kalem(3, 1)), 0);
        QCOMPARE(f.kalemler[0].id, 1);

        WarehouseSlip uzun;
        const int n = 50000;
        for (int i = 1; i <= n; ++i)
            QCOMPARE(uzun.kalemEkle(kalem(i, 1)), i - 1);
        QCOMPARE(uzun.kalemEkle(kalem(1, 2)), 0);
        QCOMPARE(uzun.kalemEkle(kalem(n, 3)), n - 1);
        uzun.kalemSil(0);
        QCOMPARE(uzun.kalemEkle(kalem(n, 1)), n - 2);
        QCOMPARE(uzun.kalemler.last().miktar, 5.0);
        QCOMPARE(uzun.kalemler[uzun.kalemEkle(kalem(1, 1))].id, n + 1);
    }

    // The package count from thresholds, and the package unit a barcode slot names.
    void packageCount_data()
    {
        QTest::addColumn<bool>("esikVar");
        QTest::addColumn<double>("esik");
        QTest::addColumn<double>("miktar");
        QTest::addColumn<double>("sayi");
        QTest::newRow("12 of 30") << true << 12.0 << 30.0 << 2.0;
        QTest::newRow("12 of 5") << true << 12.0 << 5.0 << 1.0;
        QTest::newRow("12 of 12") << true << 12.0 << 12.0 << 1.0;
        QTest::newRow("12 of 36") << true << 12.0 << 36.0 << 3.0;
        QTest::newRow("no threshold") << false << 12.0 << 30.0 << 1.0;
        QTest::newRow("threshold 0") << true << 0.0 << 30.0 << 1.0;
        QTest::newRow("0,1 of 0,3") << true << 0.1 << 0.3 << 3.0;
        QTest::newRow("0,1 of 0,7") << true << 0.1 << 0.7 << 7.0;
        QTest::newRow("0,25 of 0,999") << true << 0.25 << 0.999 << 3.0;
        QTest::newRow("1,2 of 3,6") << true << 1.2 << 3.6 << 3.0;
    }
    void packageCount()
    {
        QFETCH(bool, esikVar);
        QFETCH(double, esik);
        QFETCH(double, miktar);
        QFETCH(double, sayi);
        QCOMPARE(stock::ambalajSayisi(miktar, esikVar, esik), sayi);
    }
    void packageOfBarcode()
    {
        QVariantMap kart{{QStringLiteral("ambalajlibirim"), 1},       {QStringLiteral("AMBALAJBIRIM1"), QStringLiteral("PAKET")},
                         {QStringLiteral("AMBALAJBIRIM2"), QStringLiteral("KASA")}, {QStringLiteral("AMBALAJBIRIMESIKVAR"), 1},
                         {QStringLiteral("AMBALAJBIRIMESIK1"), 12},     {QStringLiteral("AMBALAJBIRIMESIK2"), 0}};
        const stock::Ambalaj ilk = stock::barkodAmbalaji(kart, true, 30);
        QCOMPARE(ilk.birim, QStringLiteral("PAKET"));
        QCOMPARE(ilk.sayi, 2.0);
        const stock::Ambalaj ikinci = stock::barkodAmbalaji(kart, false, 30);
        QCOMPARE(ikinci.birim, QStringLiteral("KASA"));
        QCOMPARE(ikinci.sayi, 1.0);
        kart.insert(QStringLiteral("ambalajlibirim"), 0);
        QCOMPARE(stock::barkodAmbalaji(kart, true, 30).birim, QString());
        QCOMPARE(stock::barkodAmbalaji(kart, true, 30).sayi, 0.0);
    }

    // The kind table: codes, rights codes and warehouse columns of kinds 0..6.
    void kinds()
    {
        QStringList l;
        for (int i = 0; i <= 6; ++i) {
            const stock::DepoFisTuru& t = stock::depoFisTuru(i);
            l << QStringLiteral("%1 %2 %3 %4 %5%6").arg(t.islemTipi).arg(t.tip, t.yetkiKodu, t.islemTipiA).arg(int(t.kaynakDepo)).arg(int(t.hedefDepo));
        }
        QCOMPARE(l, (QStringList{s("0 D0 D0 Depo Yükleme 11"), s("1 D1 D1 Depo Girişi 01"), s("2 D2 D2 Depo Çıkışı 10"),
                                 s("3  D3  11"), s("4 D3 D4 Depo Hareket 11"), s("5 D4 D5 Depo Girişi 01"),
                                 s("6 D5 D6 Depo Çıkışı 10")}));
    }
};

QTEST_MAIN(TestWarehouseSlip)
#include "test_warehouse_slip.moc"
