// Cheque and note movements posted on the run's engine: per code the card's state, paid flag and
// portfolio after, each leg's card and side, the due dates and kinds of the legs; notes paid in
// parts; a portfolio without a bank, a card moved meanwhile and a failing leg writing nothing; a
// delete refused while another user's posting moves the card.
#include "finance/paper_movement_delete.h"
#include "finance/transaction_poster.h"

#include "finans_test_yardim.h"
#include "islem_firmalari.h"

#include "db/dialect.h"
#include "dbupdate/firm_test_database.h"

#include <QtTest>

#include <chrono>
#include <future>
#include <thread>

namespace {

using namespace islemtest;
const QDate kVade(2027, 1, 15);

// Accounts, a cash desk, a POS and a bank account; portfolio p1 (cash) and p2 (bank, naming the
// bank account) and p3 (bank kind without an account).
struct Firma : islemtest::KayitFirmasi {
    explicit Firma(db::Connection& baglanti) : KayitFirmasi(baglanti, {"cari", "cari2", "kasa", "pos", "banka"})
    {
        kart.insert("p1", c.insert("portfoytanim", {"PORTFOYKOD"}, {"P1"}));
        kart.insert("p2", c.insert("portfoytanim", {"PORTFOYKOD", "BANKAHESAPID"}, {"P2", kart["banka"]}));
        kart.insert("p3", c.insert("portfoytanim", {"PORTFOYKOD", "BANKAHESAPID"}, {"P3", 0}));
    }
    qint64 kartYaz(bool senet, const char* durum, const char* portfoy, double tutar = 100, QVariant kalan = {})
    {
        QStringList k{"DURUM", "CHID", "PORTFOYID", "VADETARIH", "TUTAR", "ODENDIMI"};
        QVariantList v{durum, kart["cari"], kart[s(portfoy)], QDateTime(kVade, QTime(0, 0)), tutar, 0};
        if (senet)
            k << "KALAN", v << kalan;
        return c.insert(senet ? "senettanim" : "cektanim", k, v);
    }
    TransactionInput girdi(const QString& kod, bool senet, qint64 id, const char* portfoy = "p2", double tutar = 100)
    {
        TransactionInput g;
        g.kod = kod;
        g.tarih = kGun;
        g.tutar = tutar;
        g.cari1 = kart["cari2"];
        g.kasa1 = kart["kasa"];
        g.pos = kart["pos"];
        g.banka1 = kart["banka"];
        g.portfoy = kart[s(portfoy)];
        (senet ? g.senet : g.cek) = id;
        return g;
    }
    // A card's name; portfolios (p1..p3) and accounts are told apart, their IDs overlap.
    QString ad(qint64 id, bool portfoy) const
    {
        for (auto i = kart.cbegin(); i != kart.cend(); ++i)
            if (i.value() == id && portfoy == (i.key().startsWith(u'p') && i.key() != QLatin1String("pos")))
                return i.key();
        return QString::number(id);
    }
    // "card:A" or "card:B" per leg, the portfolio where the leg has one.
    QString bacaklar(qint64 islem)
    {
        QStringList out;
        db::Dataset d = c.query("SELECT * FROM carihareket WHERE ISLEMID=? ORDER BY SIRA", {islem});
        for (d.first(); !d.eof(); d.next())
            out << (d.integer("PORTFOYID") > 0 ? ad(d.integer("PORTFOYID"), true) : ad(d.integer("CHID"), false))
                       + (d.number("ALACAK") > 0 ? ":A" : ":B");
        return out.join(u'|');
    }
    // DURUM|ODENDIMI|portfolio[|KALAN]
    QString durum(bool senet, qint64 id)
    {
        db::Dataset d = c.query(QStringLiteral("SELECT * FROM ") + (senet ? "senettanim" : "cektanim") + " WHERE ID=?", {id});
        d.first();
        QString t = d.text("DURUM") + u'|' + QString::number(d.integer("ODENDIMI")) + u'|' + ad(d.integer("PORTFOYID"), true);
        if (senet)
            t += u'|' + QString::number(d.number("KALAN"), 'f', 2);
        return t;
    }
    int satirlar() { return c.scalar("SELECT COUNT(*) FROM carihareket").toInt(); }
    // The card's entry transaction: two legs of `tip` carrying it.
    void giris(bool senet, qint64 id, const char* tip)
    {
        const char* kolon = senet ? "SENETID" : "CEKID";
        const qint64 bir = c.insert("carihareket", {"TIP", "SIRA", kolon}, {tip, 1, id});
        c.exec("UPDATE carihareket SET ISLEMID=? WHERE ID=?", {bir, bir});
        c.insert("carihareket", {"TIP", "SIRA", kolon, "ISLEMID"}, {tip, 2, id, bir});
    }
};

} // namespace

class TestPaperMoves : public QObject {
    Q_OBJECT
private slots:
    void stateMoves_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("senet");
        QTest::addColumn<QString>("once");    // the card's state and portfolio before
        QTest::addColumn<QString>("sonra");   // DURUM|ODENDIMI|portfolio after
        QTest::addColumn<QString>("bacak");   // the legs
        const auto row = [](const char* kod, bool senet, const char* once, const char* sonra, const char* bacak) {
            QTest::newRow(kod) << s(kod) << senet << s(once) << s(sonra) << s(bacak);
        };
        row("M2", false, "M1 p1", "M2|0|p2", "p1:A|p2:B");
        row("Z2", true, "M6 p1", "M2|0|p2|0.00", "p1:A|p2:B");
        row("M3", false, "M1 p1", "M3|1|p1", "p1:A|cari2:B");
        row("M4", false, "M2 p2", "M4|1|p2", "p2:A|banka:B");
        row("M5", false, "M2 p2", "M7|0|p1", "p2:A|p1:B");
        row("M6", false, "M1 p1", "M8|1|p1", "p1:A|cari:B");
        row("M7", false, "M3 p1", "M6|0|p1", "cari2:A|p1:B");
        row("Z7", true, "M3 p1", "M6|0|p1|0.00", "0:A|p1:B");
        row("M8", false, "M7 p1", "M7|0|p2", "p1:A|p2:B");
        row("N8", false, "M1 p1", "M5|1|p1", "p1:A|cari:B|cari:A|kasa:B");
        row("P4", false, "M6 p1", "M5|1|p1", "p1:A|cari:B|cari:A|pos:B");
        row("N7", false, "F1 p1", "F3|1|p1", "cari:A|p1:B|kasa:A|cari:B");
        row("K2", false, "F1 p1", "F2|1|p1", "banka:A|p1:B");
        row("K3", false, "F1 p1", "F4|1|p1", "cari:A|p1:B");
        row("Q3", true, "F1 p1", "F4|1|p1|0.00", "cari:A|p1:B");
    }
    void stateMoves()
    {
        QFETCH(QString, kod);
        QFETCH(bool, senet);
        QFETCH(QString, once);
        QFETCH(QString, sonra);
        QFETCH(QString, bacak);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        const qint64 kart = f.kartYaz(senet, qPrintable(once.section(u' ', 0, 0)), qPrintable(once.section(u' ', 1)));
        if (kod == "M7") { // an older and a newer endorsement: the newer one's account comes back
            for (const char* ad : {"cari", "cari2"})
                f.c.insert("carihareket", {"TIP", "SIRA", "CEKID", "CHID"}, {"M3", 2, kart, f.kart[s(ad)]});
        }
        const char* secilen = kod == "M5" ? "p1" : "p2";
        const qint64 islem = f.poster.yeniKaydet(f.girdi(kod, senet, kart, secilen));
        QVERIFY2(islem > 0, qPrintable(f.poster.hata()));
        QCOMPARE(f.durum(senet, kart), sonra);
        QCOMPARE(f.bacaklar(islem), bacak);
        db::Dataset d = f.c.query("SELECT * FROM carihareket WHERE ISLEMID=? ORDER BY SIRA", {islem});
        for (d.first(); !d.eof(); d.next()) {
            const int sira = int(d.integer("SIRA"));
            QCOMPARE(d.integer(senet ? "SENETID" : "CEKID"), kart);
            QCOMPARE(d.dateTime("VADETARIH").date(), sira <= 2 ? kVade : kGun);
            if (sira <= 2)
                QCOMPARE(d.text("ISLEMTIPIA"), senet ? s("Senet") : s("Çek"));
            else
                QCOMPARE(d.text("ISLEMTIPIA"), kod == "P4" ? s("Pos") : s("Nakit"));
            QCOMPARE(d.integer("KARSIID"), f.c.scalar("SELECT ID FROM carihareket WHERE ISLEMID=? AND SIRA=?",
                                                      {islem, sira % 2 ? sira + 1 : sira - 1}).toLongLong());
        }
        if (kod == "M3") // the portfolio leg names no account
            QCOMPARE(f.c.scalar("SELECT CHID FROM carihareket WHERE ID=?", {islem}).toLongLong(), 0);
    }

    // A customer note collected 40 then 60; a company note paid 33,333 then 66,667 closes.
    void notesInParts()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        const qint64 musteri = f.kartYaz(true, "M1", "p1", 100, 100.0);
        QVERIFY(f.poster.yeniKaydet(f.girdi("NA", true, musteri, "p2", 40)) > 0);
        QCOMPARE(f.durum(true, musteri), s("M1|0|p1|60.00"));
        QVERIFY(f.poster.yeniKaydet(f.girdi("NA", true, musteri, "p2", 60)) > 0);
        QCOMPARE(f.durum(true, musteri), s("M5|1|p1|0.00"));

        const qint64 firma = f.kartYaz(true, "F1", "p1");
        QVERIFY(f.poster.yeniKaydet(f.girdi("N9", true, firma, "p2", 33.333)) > 0);
        QCOMPARE(f.durum(true, firma), s("F1|0|p1|66.67"));
        QVERIFY2(f.poster.yeniKaydet(f.girdi("N9", true, firma, "p2", 66.667)) > 0, qPrintable(f.poster.hata()));
        QCOMPARE(f.durum(true, firma), s("F3|1|p1|0.00"));
    }

    // Deleting a movement: the card takes the state of its latest remaining movement, the legs go;
    // an older movement with a later one (even dated earlier) is refused and changes nothing.
    void deleteMovement_data()
    {
        QTest::addColumn<bool>("senet");
        QTest::addColumn<QString>("giris");    // the entry code and state
        QTest::addColumn<QString>("hareketler"); // code:amount:chosen portfolio, posted in order
        QTest::addColumn<int>("silinen");      // the index of the one deleted
        QTest::addColumn<QString>("sonra");    // the card after, or the refusal
        const auto row = [](const char* ad, bool senet, const char* giris, const char* h, int silinen, const char* sonra) {
            QTest::newRow(ad) << senet << s(giris) << s(h) << silinen << s(sonra);
        };
        row("latest M2", false, "M1", "M2:100:p2", 0, "M1|0|p1");
        row("older cheque", false, "M1", "M2:100:p2 M4:100:p2", 0, "Çek kartı bu hareketten sonra hareket görmüş, hareket silinemedi");
        row("older note", true, "Z1", "Z2:100:p2 Z4:100:p2", 0, "Senet kartı bu hareketten sonra hareket görmüş, hareket silinemedi");
        row("M7 back to endorsed", false, "M1", "M3:100:p1 M7:100:p1", 1, "M3|1|p1");
        row("M5 back to collection", false, "M1", "M2:100:p2 M5:100:p1", 1, "M2|0|p2");
        row("N8 of a returned cheque", false, "M1", "M2:100:p2 M5:100:p1 N8:100:p1", 2, "M7|0|p1");
        row("second of two NA", true, "Z1", "NA:40:p1 NA:60:p1", 1, "M1|0|p1|60.00");
        row("N9", true, "Q1", "N9:30:p1 N9:20:p1", 1, "F1|0|p1|70.00");
    }
    void deleteMovement()
    {
        QFETCH(bool, senet);
        QFETCH(QString, giris);
        QFETCH(QString, hareketler);
        QFETCH(int, silinen);
        QFETCH(QString, sonra);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        const bool firma = giris == "Q1";
        const qint64 kart = f.kartYaz(senet, firma ? "F1" : "M1", "p1", 100, senet && !firma ? QVariant(100.0) : QVariant());
        f.giris(senet, kart, qPrintable(giris));
        QList<qint64> islemler;
        int gun = 0;
        for (const QString& h : hareketler.split(u' ')) {
            TransactionInput g = f.girdi(h.section(u':', 0, 0), senet, kart, qPrintable(h.section(u':', 2, 2)),
                                         h.section(u':', 1, 1).toDouble());
            g.tarih = kGun.addDays(-(gun++)); // each later one dated earlier
            islemler << f.poster.yeniKaydet(g);
            QVERIFY2(islemler.last() > 0, qPrintable(h + u' ' + f.poster.hata()));
        }
        const QString once = f.durum(senet, kart);
        const int satirOnce = f.satirlar();
        finance::PaperMovementDelete silici(f.c);
        const qint64 islem = islemler.at(silinen);
        const bool ok = senet ? silici.senetHareketiSil(islem) : silici.cekHareketiSil(islem);
        if (sonra.contains(u'|')) {
            QVERIFY2(ok, qPrintable(silici.hata()));
            QCOMPARE(f.durum(senet, kart), sonra);
            QCOMPARE(f.c.scalar("SELECT COUNT(*) FROM carihareket WHERE ISLEMID=?", {islem}).toInt(), 0);
            QVERIFY(f.satirlar() < satirOnce);
        } else {
            QVERIFY(!ok);
            QCOMPARE(silici.hata(), sonra);
            QCOMPARE(f.durum(senet, kart), once);
            QCOMPARE(f.satirlar(), satirOnce);
        }
        QVERIFY(finance::PaperMovementDelete::cekKodu("N8") && finance::PaperMovementDelete::senetKodu("Q3"));
        QVERIFY(!finance::PaperMovementDelete::cekKodu("NA") && !finance::PaperMovementDelete::senetKodu("N1"));
    }

    // Two movements of one card deleted together go one after another in the given order: the
    // newer first leaves the card as the older one set it, then the older one's delete brings
    // back the entry's state; the older first is refused and changes nothing.
    void deleteTogether()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        for (const bool yeniIlk : {false, true}) {
            const qint64 kart = f.kartYaz(false, "M1", "p1");
            f.giris(false, kart, "M1");
            const qint64 tevdi = f.poster.yeniKaydet(f.girdi("M2", false, kart, "p2"));
            const qint64 iade = f.poster.yeniKaydet(f.girdi("M5", false, kart, "p1"));
            QVERIFY2(tevdi > 0 && iade > 0, qPrintable(f.poster.hata()));
            const int satirOnce = f.satirlar();
            finance::PaperMovementDelete silici(f.c);
            const bool ok = silici.hareketleriSil(false, yeniIlk ? QList<qint64>{iade, tevdi} : QList<qint64>{tevdi, iade});
            QCOMPARE(ok, yeniIlk);
            if (ok) {
                QCOMPARE(f.durum(false, kart), s("M1|0|p1"));
                QCOMPARE(f.satirlar(), satirOnce - 4);
            } else {
                QCOMPARE(silici.hata(), s("Çek kartı bu hareketten sonra hareket görmüş, hareket silinemedi"));
                QCOMPARE(f.durum(false, kart), s("M7|0|p1"));
                QCOMPARE(f.satirlar(), satirOnce);
            }
        }
    }

    // A deposit deleted while another user's collection of the cheque at the bank, not yet
    // committed, has taken the card: the delete waits for it and is refused as a movement with a
    // later one, so the collected cheque is not put back in the portfolio beside its collection.
    void deleteWhileAnotherUserMovesTheCard()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        const qint64 kart = f.kartYaz(false, "M1", "p1", 12345678.9);
        f.giris(false, kart, "M1");
        const qint64 tevdi = f.poster.yeniKaydet(f.girdi("M2", false, kart, "p2", 12345678.9));
        QVERIFY2(tevdi > 0, qPrintable(f.poster.hata()));
        std::promise<QString> basladi;
        std::thread baska([&] {
            db::Connection b;
            qint64 bir = 0;
            if (!b.open(tdb->connectionText()) || !b.begin() ||
                !b.exec("UPDATE cektanim SET DURUM='M4', ODENDIMI=1 WHERE ID=?", {kart}) ||
                (bir = b.insert("carihareket", {"TIP", "SIRA", "CEKID"}, {"M4", 1, kart})) <= 0 ||
                !b.exec("UPDATE carihareket SET ISLEMID=ID WHERE ID=?", {bir})) {
                basladi.set_value(b.lastError());
                return;
            }
            basladi.set_value({});
            std::this_thread::sleep_for(std::chrono::milliseconds(800)); // the delete runs now
            b.commit();
        });
        const QString hata = basladi.get_future().get();
        finance::PaperMovementDelete silici(f.c);
        const bool silindi = silici.cekHareketiSil(tevdi);
        baska.join();
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
        QVERIFY(!silindi);
        QCOMPARE(silici.hata(), s("Çek kartı bu hareketten sonra hareket görmüş, hareket silinemedi"));
        QCOMPARE(f.durum(false, kart), s("M4|1|p2"));
        QCOMPARE(f.c.scalar("SELECT COUNT(*) FROM carihareket WHERE ISLEMID=?", {tevdi}).toInt(), 2);
    }

    // A deposit deleted while another user locks it from the journal, not yet committed: the
    // delete waits for the lock and refuses, and the deposit stays locked with the card in its
    // state. Without the wait the delete removed the locked legs and put the cheque back in the
    // portfolio under a journal that had reported the day locked.
    void deleteWhileAnotherUserLocksIt()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        const qint64 kart = f.kartYaz(false, "M1", "p1", 1234.5);
        f.giris(false, kart, "M1");
        const qint64 tevdi = f.poster.yeniKaydet(f.girdi("M2", false, kart, "p2", 1234.5));
        QVERIFY2(tevdi > 0, qPrintable(f.poster.hata()));
        finance::PaperMovementDelete silici(f.c);
        bool silindi = true;
        const QString hata = finanstest::baskaKullaniciIken(
            tdb->connectionText(),
            [&](db::Connection& b) { return b.exec("UPDATE carihareket SET KILITLI=1 where ISLEMID=? or ID=?", {tevdi, tevdi}); },
            [&] { silindi = silici.cekHareketiSil(tevdi); });
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
        QVERIFY(!silindi);
        QCOMPARE(silici.hata(), s("Üzerinde Çalıştığınız Evrak Değitirilmemesi İçin Kilitlenmiş"));
        QCOMPARE(f.c.scalar("SELECT COUNT(*) FROM carihareket WHERE ISLEMID=? AND KILITLI=1", {tevdi}).toInt(), 2);
        QCOMPARE(f.durum(false, kart), s("M2|0|p2"));
    }

    // Refusals write nothing: a bank collection from a portfolio without a bank account, a card
    // that another posting endorsed after it was chosen, and a leg the database refuses after
    // the card step.
    void refusalsWriteNothing()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        const qint64 bankasiz = f.kartYaz(false, "M2", "p3");
        QCOMPARE(f.poster.yeniKaydet(f.girdi("M4", false, bankasiz)), 0);
        QCOMPARE(f.poster.hata(), s("Banka hesabı seçili değil"));
        QCOMPARE(f.durum(false, bankasiz), s("M2|0|p3"));

        const qint64 cek = f.kartYaz(false, "M1", "p1");
        QVERIFY(f.poster.yeniKaydet(f.girdi("M3", false, cek)) > 0); // another user endorses it first
        const int once = f.satirlar();
        QCOMPARE(f.poster.yeniKaydet(f.girdi("M2", false, cek)), 0);
        QCOMPARE(f.poster.hata(), s("Seçili evrak bu arada başka bir işlem görmüş, kayıt yapılmadı"));
        QCOMPARE(f.poster.hataAlani(), s("m1a2"));
        QCOMPARE(f.durum(false, cek), s("M3|1|p1"));
        QCOMPARE(f.satirlar(), once);

        const qint64 senet = f.kartYaz(true, "M1", "p1", 100, 100.0);
        QVERIFY(f.reddet("INSERT", "NEW.SIRA = 2"));
        QCOMPARE(f.poster.yeniKaydet(f.girdi("NA", true, senet, "p2", 40)), 0);
        QVERIFY2(f.poster.hata().contains("reddedildi"), qPrintable(f.poster.hata()));
        QCOMPARE(f.durum(true, senet), s("M1|0|p1|100.00"));
        QCOMPARE(f.satirlar(), once);
    }
};

QTEST_MAIN(TestPaperMoves)
#include "test_paper_moves.moc"
