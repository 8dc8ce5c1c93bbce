// The grid picker while its rows still arrive: the window opens on the first few rows and reads
// the rest in portions. Scripted runs answer before any later portion is read, so they show
// that every rule (search, auto-pick, ticks, initial key, free entry) gives what it gives over
// the whole list; real windows show the rows arriving and the menus that speak of every row.
#include "secim_test_ortami.h"

#include "grid/grid_view.h"
#include "scm/dialog_sonuclari.h"

#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using namespace scm;
using scmtest::Calisma;
using scmtest::calistir;
using ui::DialogSeam;

namespace {

constexpr int kSatir = 60;

// Stock cards 1..60 coded K001..K060; cards 3 and 45 share the name "İKİZ", card 50 alone has ABC.
void veriHazirla(db::Connection& c)
{
    QVERIFY2(c.exec("CREATE TABLE stoktanim (ID integer, STOKKOD varchar(20), STOKISIM varchar(50), "
                    "STOKSIRA integer, AKTIF smallint)"), qPrintable(c.lastError()));
    db::Transaction t(c);
    for (int i = 1; i <= kSatir; ++i) {
        const QString isim = i == 3 || i == 45 ? QStringLiteral("İKİZ") : i == 50 ? QStringLiteral("ABC") : QStringLiteral("STOK %1").arg(i);
        QVERIFY2(c.exec("INSERT INTO stoktanim (ID, STOKKOD, STOKISIM, STOKSIRA, AKTIF) VALUES (?,?,?,?,1)",
                        {i, QStringLiteral("K%1").arg(i, 3, 10, QLatin1Char('0')), isim, i}),
                 qPrintable(c.lastError()));
    }
    QVERIFY(t.commit());
}

QStringList tanim(const QStringList& ekler = {})
{
    return QStringList{"BASLIK=Stok Kartı", "ARAMA=11", "SONUC=ID", "ARAMAALAN=STOKKOD", "FORMENI=400"} + ekler
           + QStringList{"Basla SQLKOD", "\t@SELECT s.ID,s.STOKKOD,s.STOKISIM FROM stoktanim s",
                         "\t@ORDER BY s.STOKSIRA", "Bitir SQLKOD", "Basla ALANLAR", "\t@STOKKOD,80,Stok Kodu,Normal,Normal",
                         "\t@STOKISIM,200,Stok Cinsi,Normal,Normal", "Bitir ALANLAR", "Bitir SECIM"};
}

} // namespace

class TestSecimParcali : public QObject {
    Q_OBJECT
    scmtest::SecimVeritabani veritabani_;

private Q_SLOTS:
    void initTestCase() { scmtest::ayarKlasoru(); }

    void init()
    {
        veritabani_.ac(veriHazirla);
        SecimListesi::ilkParca = 5;
        SecimListesi::parcaBoyu = 5;
    }

    void cleanup()
    {
        SecimListesi::ilkParca = 500;
        SecimListesi::parcaBoyu = 2000;
        veritabani_.kapat();
    }

    void ilkParcaOkunurGeriKalaniBekler()
    {
        DialogSeam::instance().queueResult(kSistemKapat);
        Tsecfrm f;
        calistir(f, tanim());
        QCOMPARE(f.liste()->model().rowCount(), 5);
        QVERIFY(!f.liste()->hepsiOkundu());
        QVERIFY(f.liste()->hepsiniOku());
        QCOMPARE(f.liste()->model().rowCount(), kSatir);
        QCOMPARE(f.liste()->model().text(kSatir - 1, "STOKKOD"), QString("K060"));
    }

    // On SQLite the first rows come from the statement bounded to them and the whole statement
    // follows: when its first rows differ from the ones shown (here card 2 moved to the end in
    // between), its rows are taken, with the search kept; no row is lost or shown twice.
    void ilkSayfaButunSorguylaDogrulanir()
    {
        DialogSeam::instance().queueResult(kSistemKapat);
        Tsecfrm f;
        calistir(f, tanim());
        SecimListesi& l = *f.liste();
        QCOMPARE(l.model().rowCount(), 5);
        db::Connection& c = veritabani_.baglanti();
        QVERIFY(c.exec("UPDATE stoktanim SET STOKSIRA=100 WHERE ID=2"));
        l.aramaUygula(QStringLiteral("k00"));
        QVERIFY(l.hepsiniOku());
        auto kodlar = [&l] {
            QStringList k;
            for (int i = 0; i < l.model().rowCount(); ++i)
                k << l.model().text(l.model().sourceRow(i), "STOKKOD");
            return k;
        };
        QStringList beklenen{"K001", "K003", "K004", "K005", "K006", "K007", "K008", "K009"};
        if (c.engine() == db::Engine::Sqlite)
            beklenen << "K002"; // read after the change
        else
            beklenen.insert(1, "K002"); // the whole statement ran before it
        QCOMPARE(kodlar(), beklenen);
        l.aramaUygula({});
        const QStringList hepsi = kodlar();
        QCOMPARE(hepsi.size(), kSatir);
        QCOMPARE(QSet<QString>(hepsi.begin(), hepsi.end()).size(), kSatir);
    }

    // A search typed before its rows arrived: Enter takes its first row, as over the whole list.
    void aramaGelmeyenSatirlardanSecer()
    {
        DialogSeam::instance().queueResult(kKabul, "K05");
        Tsecfrm f;
        const Calisma c = calistir(f, tanim());
        QVERIFY(c.secildi);
        QCOMPARE(c.deger, QString("50"));
        QVERIFY(f.liste()->hepsiniOku());
        QCOMPARE(f.liste()->model().rowCount(), 10); // K050..K059, the later ones filtered as they came
    }

    void otomatikSecimGecGelenTekSatir_data()
    {
        QTest::addColumn<QString>("ilkMetin");
        QTest::addColumn<bool>("pencereYok");
        QTest::addColumn<QString>("deger");
        QTest::addColumn<int>("gorulen");
        QTest::newRow("the one match is far down") << "ABC" << true << "50" << 1;
        QTest::newRow("a second match comes later") << "İKİZ" << false << "" << 2;
        QTest::newRow("no match at all") << "ZZZ" << false << "" << 0;
    }
    void otomatikSecimGecGelenTekSatir()
    {
        QFETCH(QString, ilkMetin);
        QFETCH(bool, pencereYok);
        QFETCH(QString, deger);
        QFETCH(int, gorulen);
        DialogSeam::instance().queueResult(kSistemKapat);
        Tsecfrm f;
        const Calisma c = calistir(f, tanim(), ilkMetin, {}, true);
        QCOMPARE(c.secildi, pencereYok);
        QCOMPARE(c.deger, deger);
        QCOMPARE(DialogSeam::instance().shown().isEmpty(), pencereYok);
        QCOMPARE(f.liste()->model().rowCount(), gorulen);
    }

    void ilkAnahtarVeMetinGecGelir()
    {
        Tsecfrm f; // the default answer is Enter at once: the row the list opened on
        QCOMPARE(calistir(f, tanim(), {}, "57").deger, QString("57"));
        Tsecfrm g;
        QCOMPARE(calistir(g, tanim(), "K042").deger, QString("42"));
        Tsecfrm h; // a key that no row has: the first row, after reading every row for it
        QCOMPARE(calistir(h, tanim(), {}, "777").deger, QString("1"));
        QVERIFY(h.liste()->hepsiOkundu());
    }

    void tiklerGecGelenSatirlarda()
    {
        const QStringList t = tanim({"COKLUSECIM=Evet", "SONUCSTR=STOKKOD"});
        {
            Tsecfrm f;
            const Calisma c = calistir(f, t, "2|58|31|");
            QCOMPARE(c.deger, QString("2|31|58|"));
            QCOMPARE(c.metin, QString("K002|K031|K058|"));
        }
        {
            DialogSeam::instance().queueResult(kKabul, {}, {1}); // unticks card 2, shown second
            Tsecfrm f;
            QCOMPARE(calistir(f, t, "2|58|").deger, QString("58|"));
        }
    }

    void serbestGirisGecGelenSatirinMetni()
    {
        DialogSeam::instance().queueResult(kKabul, "K055");
        Tsecfrm f;
        const Calisma c = calistir(f, tanim({"SERBESTSECIM=Evet", "SONUC=STOKKOD", "SONUCSTR=STOKISIM"}));
        QCOMPARE(c.deger, QString("K055"));
        QCOMPARE(c.metin, QString("STOK 55"));
    }

    // A real window: the rows arrive while it is open, and a search typed then covers them all.
    void gercekPencereSatirlarGelir()
    {
        scmtest::betikli(false);
        int gorulen = -1;
        scmtest::modaldaYap([&](QDialog* d) {
            auto* f = static_cast<Tsecfrm*>(d);
            QTest::keyClicks(f->e1, "ik"); // İK under Turkish capitals
            QTRY_VERIFY(f->liste()->hepsiOkundu());
            gorulen = f->liste()->model().rowCount();
            const QString klasor = QCoreApplication::applicationDirPath() + QStringLiteral("/scm_ekran_goruntuleri");
            QVERIFY(QDir().mkpath(klasor));
            QVERIFY(f->grab().save(klasor + QStringLiteral("/secim_parcali_arama.png")));
            QTest::keyClick(f->e1, Qt::Key_Down);
            QTest::keyClick(f->dbgrid1, Qt::Key_Return);
        });
        Tsecfrm f;
        const Calisma c = calistir(f, tanim());
        QCOMPARE(gorulen, 2);
        QCOMPARE(c.deger, QString("45")); // Down from the first of the two
    }

    // "Tümünü Seç" and the sort menu speak of every row, arrived or not.
    void menulerHerSatiraUyar()
    {
        scmtest::betikli(false);
        scmtest::modaldaYap([&](QDialog* d) {
            auto* f = static_cast<Tsecfrm*>(d);
            f->title0popup->actions().at(0)->trigger();
            f->ac->click();
        });
        Tsecfrm f;
        const Calisma c = calistir(f, tanim({"COKLUSECIM=Evet"}));
        QCOMPARE(c.deger.count(u'|'), kSatir);

        scmtest::modaldaYap([&](QDialog* d) {
            auto* g = static_cast<Tsecfrm*>(d);
            Q_EMIT g->dbgrid1->headerClicked(0, QPoint()); // the code column's title menu
            g->titlepopup->close();
            g->titlepopup->actions().at(2)->trigger(); // "Bu Alanda Ters Sıralama Yap"
            g->dbgrid1->setCurrentViewRow(0);
            g->ac->click();
        });
        Tsecfrm g;
        QCOMPARE(calistir(g, tanim()).deger, QString("60"));
    }
};

QTEST_MAIN(TestSecimParcali)
#include "test_secim_parcali.moc"
