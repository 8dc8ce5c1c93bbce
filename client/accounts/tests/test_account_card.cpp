// The account card's record without a window, on the run's engine: the insert with its main
// account statement (and its rollback), the update with its log row, stored forms of values,
// the save's checks, the web-service pair, delete with the movement test, copy, the move of all
// records, and the kind and price-criterion tables.
#include "cari_ornekleri.h"

#include "accounts/account_card.h"
#include "accounts/account_kinds.h"

#include "dbupdate/firm_test_database.h"
#include "ui/dialog_seam.h"

#include <QTest>

#include <chrono>
#include <future>
#include <thread>

using cariornek::s;
using accounts::AccountCard;

namespace {

// A card whose main-account statement after the insert fails.
class AnaCariHatali : public AccountCard {
public:
    using AccountCard::AccountCard;

protected:
    bool anaCariYaz(qint64, qint64, QString& hata) override
    {
        hata = QStringLiteral("zorla");
        return false;
    }
};

void doldur(AccountCard& k, const char* kod, const char* unvan)
{
    k.yeniKart();
    k.setDeger(QStringLiteral("CHKOD"), s(kod));
    k.setDeger(QStringLiteral("CHUNVAN"), s(unvan));
}

db::Dataset satir(cariornek::Firma& f, qint64 id)
{
    db::Dataset d = f.db->query(QStringLiteral("SELECT * FROM chtanim WHERE ID=?"), {id});
    d.first();
    return d;
}

} // namespace

class TestAccountCard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::DialogSeam::instance().setScripted(true); }
    void init() { ui::DialogSeam::instance().clear(); }

    // A new card gets ANACHID = its own new ID, its creator and the server time; with a chosen
    // main account that account; a failing ANACHID statement takes the inserted row with it.
    void insertWithMainAccount()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        cariornek::Firma f(tdb->connection(), tdb->connectionText());
        AccountCard k(f.baglanti());
        doldur(k, "C001", "ALFA");
        const QDateTime once = f.sunucuZamani().addSecs(-1);
        QVERIFY2(k.kaydet(QStringLiteral("ahmet")), qPrintable(k.hata()));
        const qint64 id = k.id();
        db::Dataset r = satir(f, id);
        QCOMPARE(r.integer(QStringLiteral("ANACHID")), id);
        QCOMPARE(r.text(QStringLiteral("KKULLANICI")), QStringLiteral("ahmet"));
        QVERIFY(r.dateTime(QStringLiteral("KTARIHSAAT")) >= once);
        QCOMPARE(r.text(QStringLiteral("CHMUSTERITIP")), s("Alıcı"));
        QVERIFY(r.isNull(QStringLiteral("GPSENLEM")) && r.isNull(QStringLiteral("GPSBOYLAM")));
        QVERIFY(!k.anaCariBagli());

        AccountCard alt(f.baglanti());
        doldur(alt, "C002", "ALFA SUBE");
        alt.setAnaCari(true, id);
        QVERIFY(alt.kaydet(QStringLiteral("ahmet")));
        QCOMPARE(satir(f, alt.id()).integer(QStringLiteral("ANACHID")), id);
        QVERIFY(alt.anaCariBagli());
        QCOMPARE(alt.anaCariKod(), QStringLiteral("C001"));

        const qint64 kartlar = f.sayi("SELECT COUNT(*) FROM chtanim");
        AnaCariHatali hatali(f.baglanti());
        doldur(hatali, "C003", "YARIM");
        QVERIFY(!hatali.kaydet(QStringLiteral("ahmet")));
        QCOMPARE(hatali.hata(), QStringLiteral("zorla"));
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM chtanim"), kartlar);
        QVERIFY(hatali.yeni());
    }

    // An update keeps creator and time, stores the main account (own ID for "Evet" without one)
    // and writes its log row of kind 101 in the same transaction.
    void updateWithLog()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        cariornek::Firma f(tdb->connection(), tdb->connectionText());
        QVERIFY(f.cari(10, "C010", "ESKI", "Satıcı", QStringLiteral("KKULLANICI='veli';KTARIHSAAT='2020-05-06 07:08:09'")));
        AccountCard k(f.baglanti());
        QVERIFY(k.yukle(10));
        k.setDeger(QStringLiteral("CHUNVAN"), QStringLiteral("YENI"));
        k.setAnaCari(true, 0);
        QVERIFY2(k.kaydet(QStringLiteral("mehmet")), qPrintable(k.hata()));
        db::Dataset r = satir(f, 10);
        QCOMPARE(r.text(QStringLiteral("CHUNVAN")), QStringLiteral("YENI"));
        QCOMPARE(r.text(QStringLiteral("KKULLANICI")), QStringLiteral("veli"));
        QCOMPARE(r.dateTime(QStringLiteral("KTARIHSAAT")), QDateTime(QDate(2020, 5, 6), QTime(7, 8, 9)));
        QCOMPARE(r.integer(QStringLiteral("ANACHID")), 10);
        db::Dataset log = f.db->query(QStringLiteral("SELECT TIP,KARTID,KULLANICI FROM log"));
        QCOMPARE(log.recordCount(), 1);
        log.first();
        QCOMPARE(log.integer(QStringLiteral("TIP")), 101);
        QCOMPARE(log.integer(QStringLiteral("KARTID")), 10);
        QCOMPARE(log.text(QStringLiteral("KULLANICI")), QStringLiteral("mehmet"));

        // A log row the database refuses undoes the update.
        QVERIFY(f.exec("DROP TABLE log"));
        k.setDeger(QStringLiteral("CHUNVAN"), QStringLiteral("LOGSUZ"));
        QVERIFY(!k.kaydet(QStringLiteral("mehmet")));
        QCOMPARE(satir(f, 10).text(QStringLiteral("CHUNVAN")), QStringLiteral("YENI"));
    }

    // Coordinates are stored x 1,000,000 rounded and load back; both 0 store NULL on update
    // and nothing on insert.
    void coordinates_data()
    {
        QTest::addColumn<double>("enlem");
        QTest::addColumn<double>("boylam");
        QTest::addColumn<QVariant>("saklananEnlem");
        QTest::addColumn<QVariant>("saklananBoylam");
        QTest::newRow("six decimals") << 41.123456 << 29.5 << QVariant(41123456) << QVariant(29500000);
        QTest::newRow("rounded") << 40.9999996 << -0.0000004 << QVariant(41000000) << QVariant(0);
        QTest::newRow("one zero") << 0.0 << 32.85 << QVariant(0) << QVariant(32850000);
        QTest::newRow("both zero") << 0.0 << 0.0 << QVariant() << QVariant();
    }
    void coordinates()
    {
        QFETCH(double, enlem);
        QFETCH(double, boylam);
        QFETCH(QVariant, saklananEnlem);
        QFETCH(QVariant, saklananBoylam);
        VELT_OPEN_FIRM_DATABASE(tdb);
        cariornek::Firma f(tdb->connection(), tdb->connectionText());
        QVERIFY(f.cari(20, "C020", "KONUM", "Alıcı", QStringLiteral("GPSENLEM=1;GPSBOYLAM=2")));
        AccountCard yeni(f.baglanti());
        doldur(yeni, "C021", "YENI KONUM");
        yeni.setDeger(QStringLiteral("GPSENLEM"), enlem);
        yeni.setDeger(QStringLiteral("GPSBOYLAM"), boylam);
        QVERIFY(yeni.kaydet(QStringLiteral("ahmet")));
        AccountCard eski(f.baglanti());
        QVERIFY(eski.yukle(20));
        QCOMPARE(eski.deger(QStringLiteral("GPSENLEM")).toDouble(), 0.000001);
        eski.setDeger(QStringLiteral("GPSENLEM"), enlem);
        eski.setDeger(QStringLiteral("GPSBOYLAM"), boylam);
        QVERIFY(eski.kaydet(QStringLiteral("ahmet")));
        for (qint64 id : {yeni.id(), qint64(20)}) {
            db::Dataset r = satir(f, id);
            QCOMPARE(r.isNull(QStringLiteral("GPSENLEM")), saklananEnlem.isNull());
            if (!saklananEnlem.isNull()) {
                QCOMPARE(r.integer(QStringLiteral("GPSENLEM")), saklananEnlem.toLongLong());
                QCOMPARE(r.integer(QStringLiteral("GPSBOYLAM")), saklananBoylam.toLongLong());
            }
            AccountCard geri(f.baglanti());
            QVERIFY(geri.yukle(id));
            QCOMPARE(geri.deger(QStringLiteral("GPSENLEM")).toDouble(), saklananEnlem.toDouble() / 1e6);
            QCOMPARE(geri.deger(QStringLiteral("GPSBOYLAM")).toDouble(), saklananBoylam.toDouble() / 1e6);
        }
    }

    // Stored values read as the card shows them: an old or NULL registration date as
    // 2000-01-01, an empty kind as "Alıcı+Satıcı" (saved so), a missing price list as none, a
    // main account of 0 or the card itself as no link.
    void storedForms()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        cariornek::Firma f(tdb->connection(), tdb->connectionText());
        QVERIFY(f.fiyatListesi(5, "L5", "BAYI LISTESI"));
        QVERIFY(f.cari(30, "C030", "TIPSIZ", "", QStringLiteral("KAYITTARIH=NULL;FIYATLISTEID=5;ALISFIYATLISTEID=77")));
        QVERIFY(f.cari(31, "C031", "ESKI TARIH", "Genel Cari",
                       QStringLiteral("KAYITTARIH='1999-12-31 00:00:00';FIYATLISTEID=99;ALISFIYATLISTEID=5;ANACHID=0")));
        QVERIFY(f.exec("UPDATE chtanim SET ANACHID=NULL WHERE ID=30"));
        AccountCard k(f.baglanti());
        QVERIFY(k.yukle(30));
        QVERIFY(k.tipBelirsizdi());
        QCOMPARE(k.deger(QStringLiteral("CHMUSTERITIP")).toString(), s("Alıcı+Satıcı"));
        QCOMPARE(k.deger(QStringLiteral("KAYITTARIH")).toDate(), QDate(2000, 1, 1));
        QCOMPARE(k.fiyatListeId(), 5);
        QCOMPARE(k.fiyatListeKod() + u'/' + k.fiyatListeIsim(), QStringLiteral("L5/BAYI LISTESI"));
        QCOMPARE(k.alisListeId(), 0);
        QCOMPARE(k.alisListeIsim(), s("<Alış Fiyat Listesi>"));
        QVERIFY(!k.anaCariBagli());
        QVERIFY(k.kaydet(QStringLiteral("ahmet")));
        db::Dataset r = satir(f, 30);
        QCOMPARE(r.text(QStringLiteral("CHMUSTERITIP")), s("Alıcı+Satıcı"));
        QCOMPARE(r.dateTime(QStringLiteral("KAYITTARIH")).date(), QDate(2000, 1, 1));
        QCOMPARE(r.integer(QStringLiteral("ALISFIYATLISTEID")), 0);
        QVERIFY(!k.tipBelirsizdi());

        QVERIFY(k.yukle(31));
        QVERIFY(!k.tipBelirsizdi());
        QCOMPARE(k.deger(QStringLiteral("KAYITTARIH")).toDate(), QDate(2000, 1, 1));
        QCOMPARE(k.fiyatListeId(), 0);
        QCOMPARE(k.alisListeKod(), QStringLiteral("L5"));
        QVERIFY(!k.anaCariBagli());
        QVERIFY(k.kaydet(QStringLiteral("ahmet")));
        QCOMPARE(satir(f, 31).dateTime(QStringLiteral("KAYITTARIH")).date(), QDate(2000, 1, 1));
        QCOMPARE(satir(f, 31).integer(QStringLiteral("FIYATLISTEID")), 0);
    }

    // The save's checks: required code and title; each typed value against every other card,
    // one question per value naming the first card that holds it.
    void checks_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("unvan");
        QTest::addColumn<QString>("vergiNo");
        QTest::addColumn<QString>("tapdk");
        QTest::addColumn<QStringList>("beklenen");
        const QString soru = s(" cari hesabına kaydedilmiş. Kayıda devam edilsin mi?");
        QTest::newRow("empty code") << QString() << QStringLiteral("X") << QString() << QString()
                                    << QStringList{s("Cari Hesap kodu olmadan işleme devam edemezsiniz")};
        QTest::newRow("empty title") << QStringLiteral("C9") << QStringLiteral("  ") << QString() << QString()
                                     << QStringList{s("Cari Hesap Ünvanı olmadan işleme devam edemezsiniz")};
        QTest::newRow("free") << QStringLiteral("C9") << QStringLiteral("X") << QStringLiteral("999") << QString()
                              << QStringList{};
        QTest::newRow("taken code") << QStringLiteral("C001") << QStringLiteral("X") << QString() << QString()
                                    << QStringList{s("Belirtilen Cari Kod (C001) ALFA") + soru};
        QTest::newRow("code and tax number on two cards")
            << QStringLiteral("C001") << QStringLiteral("X") << QStringLiteral("222") << QString()
            << QStringList{s("Belirtilen Cari Kod (C001) ALFA") + soru, s("Belirtilen Vergi Numarası (C002) BETA") + soru};
        QTest::newRow("tax number on two cards names the first")
            << QStringLiteral("C9") << QStringLiteral("X") << QStringLiteral("333") << QStringLiteral("T1")
            << QStringList{s("Belirtilen Vergi Numarası (C003) GAMA") + soru, s("Belirtilen TAPDK Numarası (C001) ALFA") + soru};
    }
    void checks()
    {
        QFETCH(QString, kod);
        QFETCH(QString, unvan);
        QFETCH(QString, vergiNo);
        QFETCH(QString, tapdk);
        QFETCH(QStringList, beklenen);
        VELT_OPEN_FIRM_DATABASE(tdb);
        cariornek::Firma f(tdb->connection(), tdb->connectionText());
        QVERIFY(f.cari(40, "C001", "ALFA", "Alıcı", QStringLiteral("TAPDKNO='T1'")));
        QVERIFY(f.cari(41, "C002", "BETA", "Alıcı", QStringLiteral("VERGINO='222'")));
        QVERIFY(f.cari(42, "C003", "GAMA", "Alıcı", QStringLiteral("VERGINO='333'")));
        QVERIFY(f.cari(43, "C004", "DELTA", "Alıcı", QStringLiteral("VERGINO='333'")));
        AccountCard k(f.baglanti());
        doldur(k, "", "");
        k.setDeger(QStringLiteral("CHKOD"), kod);
        k.setDeger(QStringLiteral("CHUNVAN"), unvan);
        k.setDeger(QStringLiteral("VERGINO"), vergiNo);
        k.setDeger(QStringLiteral("TAPDKNO"), tapdk);
        QString kolon;
        QStringList gorulen;
        if (const QString hata = k.zorunluAlanHatasi(kolon); !hata.isEmpty())
            gorulen << hata;
        else
            for (const accounts::KopyaUyarisi& u : k.kayitKontrol())
                gorulen << u.soru;
        QCOMPARE(gorulen, beklenen);
        // The card itself never counts: the stored ALFA checked against its own values.
        QVERIFY(k.yukle(40));
        QVERIFY(k.kayitKontrol().isEmpty());
        QVERIFY(!k.kodDegistiMi());
        k.setDeger(QStringLiteral("CHKOD"), QStringLiteral("C001A"));
        QVERIFY(k.kodDegistiMi());
    }

    // The web-service pair: the same pair on another card refuses the save and writes nothing;
    // the same name with another password, or the card's own pair, saves.
    void webPair()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        cariornek::Firma f(tdb->connection(), tdb->connectionText());
        QVERIFY(f.cari(50, "C050", "WEBLI", "Alıcı", QStringLiteral("VELTWEBKULLANICIADI='ali';VELTWEBPAROLA='p''1'")));
        const qint64 kartlar = f.sayi("SELECT COUNT(*) FROM chtanim");
        AccountCard k(f.baglanti());
        doldur(k, "C051", "IKINCI");
        k.setWebGiris(QStringLiteral("ali"), QStringLiteral("p'1"));
        QVERIFY(!k.kaydet(QStringLiteral("ahmet")));
        QCOMPARE(k.hata(), s("Web hizmeti için belirtilen kullanıcı adı ve şifre başka bir kullanıcı için tanımlanmış. "
                             "Kayıt Durduruldu"));
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM chtanim"), kartlar);
        k.setWebGiris(QStringLiteral("ali"), QStringLiteral("baska"));
        QVERIFY(k.kaydet(QStringLiteral("ahmet")));
        QCOMPARE(satir(f, k.id()).text(QStringLiteral("VELTWEBPAROLA")), QStringLiteral("baska"));
        AccountCard kendi(f.baglanti());
        QVERIFY(kendi.yukle(50));
        QCOMPARE(kendi.webParola(), QStringLiteral("p'1"));
        QVERIFY(kendi.kaydet(QStringLiteral("ahmet")));
    }

    // Delete: a row in any table that points to the card refuses it with the in-use message;
    // a free card goes with its addresses.
    void deleteTest_data()
    {
        QTest::addColumn<QString>("tablo");
        for (const QString& t : AccountCard::hareketTablolari())
            QTest::newRow(qPrintable(t)) << t;
        QTest::newRow("free") << QString();
    }
    void deleteTest()
    {
        QFETCH(QString, tablo);
        VELT_OPEN_FIRM_DATABASE(tdb);
        cariornek::Firma f(tdb->connection(), tdb->connectionText());
        QVERIFY(f.cari(60, "C060", "SILINECEK"));
        QVERIFY(f.cari(61, "C061", "KOMSU"));
        QVERIFY(f.exec("INSERT INTO faturaadres (CHID,ADRES) VALUES (60,'A1'),(60,'A2'),(61,'B1')"));
        if (!tablo.isEmpty())
            QVERIFY(f.db->exec(QStringLiteral("INSERT INTO %1 (CHID) VALUES (60)").arg(tablo)));
        AccountCard k(f.baglanti());
        QVERIFY(k.yukle(60));
        const bool kullanimda = !tablo.isEmpty();
        QCOMPARE(k.sil(), !kullanimda);
        QCOMPARE(k.kullanimda(), kullanimda);
        if (kullanimda)
            QCOMPARE(k.hata(), s("Seçili cari hesap kartının hareketleri var. Kartı Silemezsiniz. Bu kart ile çalışmak "
                                 "istemiyorsanız \"Pasif\" seçeneğini işaretleyin"));
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM chtanim WHERE ID=60"), kullanimda ? 1 : 0);
        QCOMPARE(f.adresSayisi(60), kullanimda ? 2 : 0);
        QCOMPARE(f.adresSayisi(61), 1);
    }

    // Another user's account transaction holds the card and writes its movement, not yet
    // committed, when this user deletes the card that the window read unmoved: the delete waits
    // for it and refuses with the in-use message; card, addresses and the movement stay. The
    // delete read the movements before its transaction, missed that one and took the card from
    // under it.
    void deleteWhileAnotherUserMovesIt()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        cariornek::Firma f(tdb->connection(), tdb->connectionText());
        QVERIFY(f.cari(60, "C060", "SILINECEK"));
        QVERIFY(f.exec("INSERT INTO faturaadres (CHID,ADRES) VALUES (60,'A1')"));
        AccountCard k(f.baglanti());
        QVERIFY(k.yukle(60));
        QVERIFY(k.kullanimKontrol().isEmpty());
        std::promise<QString> basladi;
        std::thread baska([&] {
            db::Connection b;
            const bool yazdi = b.open(tdb->connectionText()) && b.begin()
                               && !b.query("SELECT ID FROM chtanim WHERE ID=60" + b.dialect().forUpdate()).isEmpty()
                               && b.insert("carihareket", {"TIP", "SIRA", "CHID"}, {"C1", 1, 60}) > 0;
            basladi.set_value(yazdi ? QString() : b.lastError());
            if (!yazdi)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(800)); // this user's delete runs now
            b.commit();
        });
        const QString hata = basladi.get_future().get();
        const bool silindi = hata.isEmpty() && k.sil();
        baska.join();
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
        QVERIFY(!silindi);
        QVERIFY(k.kullanimda());
        QCOMPARE(k.hata(), s("Seçili cari hesap kartının hareketleri var. Kartı Silemezsiniz. Bu kart ile çalışmak "
                             "istemiyorsanız \"Pasif\" seçeneğini işaretleyin"));
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM chtanim WHERE ID=60"), 1);
        QCOMPARE(f.adresSayisi(60), 1);
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM carihareket WHERE CHID=60"), 1);
    }

    // Moving all records: CHID moves in all eight tables in one transaction; a failure at the
    // sixth statement leaves all eight as they were; the card itself as target changes nothing.
    void moveRecords()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        cariornek::Firma f(tdb->connection(), tdb->connectionText());
        QVERIFY(f.cari(70, "C070", "KAYNAK"));
        QVERIFY(f.cari(71, "C071", "HEDEF"));
        const QStringList& tablolar = AccountCard::hareketTablolari();
        QCOMPARE(tablolar.size(), 8);
        for (const QString& t : tablolar)
            QVERIFY(f.db->exec(QStringLiteral("INSERT INTO %1 (CHID) VALUES (70),(70),(72)").arg(t)));
        auto sayilar = [&](qint64 chId) {
            QList<qint64> out;
            for (const QString& t : tablolar)
                out << f.db->scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CHID=?").arg(t), {chId}).toLongLong();
            return out;
        };
        const QList<qint64> iki(8, 2), sifir(8, 0), bir(8, 1);
        AccountCard k(f.baglanti());
        QVERIFY(k.yukle(70));

        QVERIFY(k.hareketleriAktar(70));
        QCOMPARE(sayilar(70), iki);

        QCOMPARE(tablolar.at(5), QStringLiteral("terminalziyaret"));
        QVERIFY(f.exec("ALTER TABLE terminalziyaret RENAME TO terminalziyaret_yok"));
        QVERIFY(!k.hareketleriAktar(71));
        QVERIFY(!k.aktarmaHatasi().isEmpty());
        QVERIFY(f.exec("ALTER TABLE terminalziyaret_yok RENAME TO terminalziyaret"));
        QCOMPARE(sayilar(70), iki);
        QCOMPARE(sayilar(71), sifir);

        QVERIFY2(k.hareketleriAktar(71), qPrintable(k.aktarmaHatasi()));
        QCOMPARE(sayilar(70), sifir);
        QCOMPARE(sayilar(71), iki);
        QCOMPARE(sayilar(72), bir);
        QCOMPARE(satir(f, 70).text(QStringLiteral("CHUNVAN")), QStringLiteral("KAYNAK"));
    }

    // Copy: the other card's values into a new card, without its web pair, dated today; the
    // save inserts a new row keeping the copied main account.
    void copy()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        cariornek::Firma f(tdb->connection(), tdb->connectionText());
        QVERIFY(f.cari(80, "C080", "ANA"));
        QVERIFY(f.cari(81, "C081", "KOPYALANAN", "Satıcı",
                       QStringLiteral("ANACHID=80;VELTWEBKULLANICIADI='u';VELTWEBPAROLA='p';EKACIKLAMA3='UC';ISKONTO1=5;"
                                      "KAYITTARIH='2010-01-01 00:00:00'")));
        AccountCard k(f.baglanti());
        k.yeniKart();
        QVERIFY(!k.kopyala(999));
        QVERIFY(k.kopyala(81));
        QVERIFY(k.yeni());
        QCOMPARE(k.webKullaniciAdi(), QString());
        QCOMPARE(k.webParola(), QString());
        QCOMPARE(k.deger(QStringLiteral("KAYITTARIH")).toDate(), QDate::currentDate());
        QCOMPARE(k.ekAciklamalar().at(2), QStringLiteral("UC"));
        QVERIFY(k.anaCariBagli());
        k.setDeger(QStringLiteral("CHKOD"), QStringLiteral("C082"));
        QVERIFY(k.kaydet(QStringLiteral("ahmet")));
        QVERIFY(k.id() != 81);
        db::Dataset r = satir(f, k.id());
        QCOMPARE(r.text(QStringLiteral("CHUNVAN")), QStringLiteral("KOPYALANAN"));
        QCOMPARE(r.text(QStringLiteral("CHMUSTERITIP")), s("Satıcı"));
        QCOMPARE(r.integer(QStringLiteral("ANACHID")), 80);
        QCOMPARE(r.value(QStringLiteral("ISKONTO1")).toDouble(), 5.0);
        QCOMPARE(r.text(QStringLiteral("VELTWEBKULLANICIADI")), QString());
        QCOMPARE(satir(f, 81).text(QStringLiteral("VELTWEBKULLANICIADI")), QStringLiteral("u"));
    }

    // The kind and criterion tables as the other windows read them.
    void kindTables()
    {
        QCOMPARE(accounts::cariTipMetinleri(), (QStringList{s("Alıcı"), s("Satıcı"), s("Alıcı+Satıcı"), s("Genel Cari")}));
        QCOMPARE(accounts::hesapTipiMetinleri().size(), 8);
        accounts::HesapTuru t;
        QVERIFY(accounts::hesapTuru(s("Banka Hesabı"), t) && t == accounts::HesapTuru::BankaHesabi);
        QVERIFY(!accounts::hesapTuru(QString(), t));
        QCOMPARE(accounts::cariTipIndeksi(s("Kasa")), -1);
        QCOMPARE(accounts::fiyatKriteriKolonu(5), QStringLiteral("FIYATPERAKENDE"));
        QCOMPARE(accounts::fiyatKriteriKolonu(6), QStringLiteral("FIYATALIS"));
        QCOMPARE(accounts::fiyatKriteriIndeksi(QVariant()), 0);
        QCOMPARE(accounts::fiyatKriteriIndeksi(9), 0);
        QCOMPARE(accounts::fiyatKriteriBasligi(5), QStringLiteral("Per.Sat.Fiy."));
    }
};

QTEST_MAIN(TestAccountCard)
#include "test_account_card.moc"
