// Rewriting and deleting stored account transactions without a window, on the run's engine: the
// legs found by SIRA and updated in place with their links and creation stamp kept, the change
// stamp and its log row, the per-code table (full legs, text legs, the cash leg 4, part payments
// re-evaluating their note), a failure or a lock taken meanwhile leaving every row as it was.
#include "finance/transaction_loader.h"
#include "finance/transaction_poster.h"

#include "finans_test_yardim.h"
#include "islem_firmalari.h"

#include "db/dialect.h"
#include "dbupdate/firm_test_database.h"

#include <QtTest>

namespace {

using namespace islemtest;

struct Firma : islemtest::KayitFirmasi {
    explicit Firma(db::Connection& baglanti)
        : KayitFirmasi(baglanti, {"kasa1", "kasa2", "cari1", "cari2", "cari3", "pos", "pos2", "banka"})
    {
        kart.insert("p1", c.insert("portfoytanim", {"PORTFOYKOD"}, {"P1"}));
    }
    TransactionInput girdi(const QString& kod, double tutar = 100)
    {
        TransactionInput g;
        g.kod = kod;
        g.tarih = kGun;
        g.evrakNo = "E-1";
        g.aciklama = s("ilk açıklama");
        g.tutar = tutar;
        g.kasa1 = kart["kasa1"];
        g.cari1 = kart["cari1"], g.cari2 = kart["cari2"];
        g.pos = kart["pos"];
        g.portfoy = kart["p1"];
        return g;
    }
    qint64 kagit(bool senet, const char* durum, double tutar = 100)
    {
        return c.insert(senet ? "senettanim" : "cektanim", {"DURUM", "CHID", "PORTFOYID", "TUTAR", "ODENDIMI"},
                        {durum, kart["cari1"], kart["p1"], tutar, 0});
    }
    // Per leg "SIRA:card:B/A amount"; the card by name.
    QString bacaklar(qint64 islem)
    {
        QStringList out;
        db::Dataset d = c.query("SELECT * FROM carihareket WHERE ISLEMID=? ORDER BY SIRA", {islem});
        for (d.first(); !d.eof(); d.next()) {
            QString ad = QString::number(d.integer("CHID"));
            for (auto i = kart.cbegin(); i != kart.cend(); ++i)
                if (i.value() == d.integer("CHID") && i.key() != QLatin1String("p1"))
                    ad = i.key();
            if (d.integer("PORTFOYID") > 0)
                ad = QStringLiteral("p1");
            out << QString::number(d.integer("SIRA")) + u':' + ad + u':' +
                       (d.number("ALACAK") > 0 ? "A" + QString::number(d.number("ALACAK"))
                                               : "B" + QString::number(d.number("BORC")));
        }
        return out.join(u'|');
    }
    // Every column of every row of the transaction tables, to see that nothing moved.
    QString hepsi() { return tumSatirlar(c, {"carihareket", "senettanim", "log"}); }
    QString senet(qint64 id)
    {
        db::Dataset d = c.query("SELECT DURUM, ODENDIMI, KALAN FROM senettanim WHERE ID=?", {id});
        d.first();
        return d.text("DURUM") + u'|' + QString::number(d.integer("ODENDIMI")) + u'|' + QString::number(d.number("KALAN"));
    }
    bool reddet(const QString& kosul) { return KayitFirmasi::reddet(QStringLiteral("UPDATE"), kosul); }
};

} // namespace

class TestTransactionRewrite : public QObject {
    Q_OBJECT
private slots:
    // A C5 whose second account changed: leg 2 moves, the links, SIRA and the creation stamp stay,
    // every leg gets the change stamp and the stamp columns, one log row of kind 152.
    void c5MovesLegTwoAndStamps()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        const qint64 islem = f.kaydet(f.girdi("C5", 250));
        QVERIFY(islem > 0);
        QVERIFY(f.c.exec("UPDATE carihareket SET KTARIHSAAT=? WHERE ISLEMID=?",
                         {QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)), islem}));
        db::Dataset once = f.c.query("SELECT ID, SIRA, KARSIID, ISLEMID FROM carihareket WHERE ISLEMID=? ORDER BY SIRA", {islem});
        TransactionInput g = f.girdi("C5", 300);
        g.cari2 = f.kart["cari3"];
        g.aciklama = "O'Brien";
        g.harOzelKod = s("ÖZEL");
        g.terminalId = 4;
        g.kilitli = true;
        g.nakit.sayilar[1] = 2;
        TransactionPoster degistiren(f.yazici, f.c, s("MEHMET"));
        QVERIFY2(degistiren.duzeltKaydet(islem, g), qPrintable(degistiren.hata()));
        QCOMPARE(f.bacaklar(islem), QStringLiteral("1:cari1:A300|2:cari3:B300"));
        db::Dataset d = f.c.query("SELECT * FROM carihareket WHERE ISLEMID=? ORDER BY SIRA", {islem});
        QCOMPARE(d.recordCount(), 2);
        for (once.first(), d.first(); !d.eof(); d.next(), once.next()) {
            for (const char* k : {"ID", "SIRA", "KARSIID", "ISLEMID"})
                QCOMPARE(d.integer(k), once.integer(k));
            QCOMPARE(d.text("KKULLANICI"), s("AYŞE"));
            QCOMPARE(d.dateTime("KTARIHSAAT"), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
            QCOMPARE(d.text("DKULLANICI"), s("MEHMET"));
            QVERIFY(d.dateTime("DTARIHSAAT").isValid());
            QCOMPARE(d.text("ACIKLAMA"), QStringLiteral("O'Brien"));
            QCOMPARE(d.text("HAROZELKOD"), s("ÖZEL"));
            QCOMPARE(d.integer("TERMINALID"), 4);
            QCOMPARE(d.text("NAKITDAGILIM"), QStringLiteral("100TL=2/"));
            QCOMPARE(d.integer("KILITLI"), 1);
            QCOMPARE(d.text("TIP"), QStringLiteral("C5"));
            QCOMPARE(d.integer("ISLEMTIPI"), 10);
        }
        db::Dataset log = f.c.query("SELECT TIP, KARTID, KULLANICI FROM log");
        QCOMPARE(log.recordCount(), 1);
        log.first();
        QCOMPARE(log.integer("TIP"), 152);
        QCOMPARE(log.integer("KARTID"), islem);
        QCOMPARE(log.text("KULLANICI"), s("MEHMET"));
    }

    void perCode_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("senet");
        QTest::addColumn<QString>("durum");    // the paper's state before, empty: no paper
        QTest::addColumn<double>("yeniTutar"); // the amount of the rewrite
        QTest::addColumn<QString>("bacaklar"); // after the rewrite
        auto row = [](const char* ad, const char* kod, bool senet, const char* durum, double tutar, const char* b) {
            QTest::newRow(ad) << s(kod) << senet << s(durum) << tutar << s(b);
        };
        row("N0 to the credit side", "N0", false, "", 80, "1:kasa2:A80");
        row("N1 on the other desk", "N1", false, "", 80, "1:kasa2:A80|2:cari3:B80");
        row("M3 keeps its account", "M3", false, "M1", 100, "1:p1:A100|2:cari1:B100");
        row("N8 moves its cash leg", "N8", false, "M1", 100, "1:p1:A100|2:cari1:B100|3:cari1:A100|4:kasa2:B100");
        row("N7 keeps the desk of leg 3", "N7", false, "F1", 100, "1:cari1:A100|2:p1:B100|3:kasa1:A100|4:cari1:B100");
        row("P4 moves its POS leg", "P4", false, "M1", 100, "1:p1:A100|2:cari1:B100|3:cari1:A100|4:pos2:B100");
    }
    // Full legs follow the window; text legs keep their cards and amounts.
    void perCode()
    {
        QFETCH(QString, kod);
        QFETCH(bool, senet);
        QFETCH(QString, durum);
        QFETCH(double, yeniTutar);
        QFETCH(QString, bacaklar);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        TransactionInput g = f.girdi(kod);
        if (!durum.isEmpty())
            (senet ? g.senet : g.cek) = f.kagit(senet, durum.toLatin1().constData());
        const qint64 islem = f.kaydet(g);
        QVERIFY(islem > 0);
        g.tutar = yeniTutar;
        g.kasa1 = f.kart["kasa2"];
        g.cari1 = f.kart["cari3"];
        g.pos = f.kart["pos2"];
        g.dekontTarafi = finance::DekontTarafi::Alacaklandirma;
        g.aciklama = s("düzeltildi");
        g.tarih = kGun.addDays(1);
        QVERIFY2(f.poster.duzeltKaydet(islem, g), qPrintable(f.poster.hata()));
        QCOMPARE(f.bacaklar(islem), bacaklar);
        db::Dataset d = f.c.query("SELECT * FROM carihareket WHERE ISLEMID=?", {islem});
        for (d.first(); !d.eof(); d.next()) {
            QCOMPARE(d.text("ACIKLAMA"), s("düzeltildi"));
            QCOMPARE(d.dateTime("TARIH").date(), kGun.addDays(1));
            QCOMPARE(d.integer(senet ? "SENETID" : "CEKID"), senet ? g.senet : g.cek);
        }
    }

    // A transaction opened and saved again untouched keeps every leg as it was stored: the cards,
    // sides and amount ("12.345.678,90"), the dates, the Turkish texts; no leg added or lost. The
    // opening balances load only the common fields (the window asks for account and amount again).
    void resavedAsLoaded_data()
    {
        QTest::addColumn<QString>("kod");
        for (const char* kod : {"N0", "N1", "N2", "N3", "N4", "N5", "N6", "NB", "B0", "B2", "B3", "B4", "B5", "B6",
                                "C0", "C3", "C4", "C5", "G0", "G1", "P0", "P1", "P2", "T0", "T1", "T2", "T3",
                                "T4"})
            QTest::newRow(kod) << s(kod);
    }
    void resavedAsLoaded()
    {
        QFETCH(QString, kod);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        TransactionInput g = f.girdi(kod, 12345678.90);
        g.aciklama = s("İĞDIR ŞUBESİ çay, öğle ünü");
        g.evrakNo = s("Ç-0012");
        g.kasa2 = f.kart["kasa2"];
        g.banka1 = f.kart["banka"];
        g.banka2 = f.kart["cari3"];
        g.krediKarti = f.kart["pos2"];
        g.gelirGider1 = f.c.insert("gelirgidertanim", {"KARTKODU", "KARTISMI"}, {"770.01", s("KİRA GİDERİ")});
        g.gelirGider2 = f.c.insert("gelirgidertanim", {"KARTKODU", "KARTISMI"}, {"770.02", s("ISITMA GİDERİ")});
        g.kalemOzelKod1 = s("ÖK1");
        g.kalemOzelKod2 = s("ÖK2");
        g.dekontTarafi = finance::DekontTarafi::Alacaklandirma;
        g.harOzelKod = s("ÖZEL");
        g.nakit.sayilar[0] = 3;
        const qint64 islem = f.kaydet(g);
        QVERIFY(islem > 0);
        const auto satirlar = [&f] {
            QStringList out;
            db::Dataset d = f.c.query("SELECT ID,ISLEMID,SIRA,TIP,CHID,GELIRGIDERID,PORTFOYID,KARSIID,BORC,ALACAK,TARIH,"
                                      "VADETARIH,ACIKLAMA,EVRAKNO,ISLEMTIPI,ISLEMTIPIA,KALEMOZELKOD,HAROZELKOD,KILITLI,"
                                      "NAKITDAGILIM,TERMINALID,ODENDIMI FROM carihareket ORDER BY ID");
            for (d.first(); !d.eof(); d.next()) {
                QStringList v;
                for (int i = 0; i < d.fieldCount(); ++i)
                    v << d.value(i).toString();
                out << v.join(u'|');
            }
            return out;
        };
        const QStringList once = satirlar();
        QVERIFY(once.join(u'\n').contains(s("İĞDIR ŞUBESİ çay, öğle ünü|Ç-0012")));
        finance::TransactionLoader yukleyici(f.c);
        const finance::YuklenenIslem y = yukleyici.islemYukle(islem);
        QVERIFY(y.bulundu);
        QVERIFY2(f.poster.duzeltKaydet(islem, y.girdi), qPrintable(f.poster.hata()));
        QCOMPARE(satirlar(), once);
    }

    // P3 reads the POS card's bank again: a card that now settles elsewhere moves leg 2 there, one
    // that settles nowhere is refused as the posting refuses it.
    void p3ReadsThePosBankAgain()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        const qint64 pos = f.c.insert("chtanim", {"CHKOD", "POSAKTIFHESAPID"}, {"POS3", f.kart["banka"]});
        TransactionInput g = f.girdi("P3");
        g.pos = pos;
        const qint64 islem = f.kaydet(g);
        QVERIFY(f.c.exec("UPDATE chtanim SET POSAKTIFHESAPID=? WHERE ID=?", {f.kart["kasa2"], pos}));
        QVERIFY2(f.poster.duzeltKaydet(islem, g), qPrintable(f.poster.hata()));
        QCOMPARE(f.bacaklar(islem), QStringLiteral("1:%1:A100|2:kasa2:B100").arg(pos));
        QVERIFY(f.c.exec("UPDATE chtanim SET POSAKTIFHESAPID=0 WHERE ID=?", {pos}));
        QVERIFY(!f.poster.duzeltKaydet(islem, g));
        QCOMPARE(f.poster.hata(), s("Banka hesabı seçili değil"));
        QCOMPARE(f.bacaklar(islem), QStringLiteral("1:%1:A100|2:kasa2:B100").arg(pos));
    }

    // NA: the rest of the note pays it off ("M5", paid, nothing left); a smaller amount gives the
    // remainder and the state the note's latest other state-setting movement set, also after M5.
    // N9 stores a changed amount on its four legs and re-evaluates the company note.
    void partPaymentsReevaluateTheNote()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        const qint64 not1 = f.kagit(true, "M7");
        const qint64 iade = f.c.insert("carihareket", {"TIP", "SIRA", "SENETID", "ALACAK"}, {"Z5", 1, not1, 100.0});
        QVERIFY(f.c.exec("UPDATE carihareket SET ISLEMID=ID WHERE ID=?", {iade}));
        TransactionInput g = f.girdi("NA", 40);
        g.senet = not1;
        const qint64 ilk = f.kaydet(g);
        const qint64 ikinci = f.kaydet(g);
        QVERIFY(ilk > 0 && ikinci > 0);
        QCOMPARE(f.senet(not1), QStringLiteral("M7|0|20"));
        const struct {
            double tutar;
            const char* not_;
        } adimlar[] = {{60, "M5|1|0"}, {25.5, "M7|0|34.5"}, {59.999, "M5|1|0"}, {10, "M7|0|50"}};
        for (const auto& a : adimlar) {
            g.tutar = a.tutar;
            QVERIFY2(f.poster.duzeltKaydet(ikinci, g), qPrintable(f.poster.hata()));
            QCOMPARE(f.senet(not1), QString::fromLatin1(a.not_));
        }
        QCOMPARE(f.bacaklar(ikinci), QStringLiteral("1:p1:A10|2:cari1:B10|3:cari1:A10|4:kasa1:B10"));

        const qint64 not2 = f.kagit(true, "F1");
        TransactionInput n9 = f.girdi("N9", 40);
        n9.senet = not2;
        const qint64 odeme = f.kaydet(n9);
        QCOMPARE(f.senet(not2), QStringLiteral("F1|0|60"));
        n9.tutar = 100;
        n9.kasa1 = f.kart["kasa2"]; // a payment keeps the desk it paid from
        QVERIFY2(f.poster.duzeltKaydet(odeme, n9), qPrintable(f.poster.hata()));
        QCOMPARE(f.senet(not2), QStringLiteral("F3|1|0"));
        QCOMPARE(f.bacaklar(odeme), QStringLiteral("1:cari1:A100|2:p1:B100|3:kasa1:A100|4:cari1:B100"));
        n9.tutar = 30;
        QVERIFY(f.poster.duzeltKaydet(odeme, n9));
        QCOMPARE(f.senet(not2), QStringLiteral("F1|0|70"));
    }

    // A failing leg update, a lock taken after loading and a deleted transaction leave every row
    // as it was; a transaction loaded locked may be rewritten.
    void refusalsWriteNothing_data()
    {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("hata");
        QTest::newRow("leg 2 refused") << "leg2" << "reddedildi";
        QTest::newRow("locked meanwhile") << "kilit" << s("Üzerinde Çalıştığınız Evrak Değitirilmemesi İçin Kilitlenmiş");
        QTest::newRow("deleted meanwhile") << "silindi" << s("Evrak bulunamadı, kayıt yapılmadı");
    }
    void refusalsWriteNothing()
    {
        QFETCH(QString, durum);
        QFETCH(QString, hata);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        const qint64 senet = f.kagit(true, "M1");
        TransactionInput g = f.girdi("NA", 40);
        g.senet = senet;
        const qint64 islem = f.kaydet(g);
        if (durum == "leg2")
            QVERIFY2(f.reddet("NEW.SIRA = 2"), qPrintable(f.c.lastError()));
        else if (durum == "kilit")
            QVERIFY(f.c.exec("UPDATE carihareket SET KILITLI=1 WHERE ISLEMID=?", {islem}));
        const qint64 hedef = durum == "silindi" ? islem + 100 : islem;
        const QString once = f.hepsi();
        g.tutar = 60;
        g.aciklama = "yeni";
        QVERIFY(!f.poster.duzeltKaydet(hedef, g));
        QVERIFY2(f.poster.hata().contains(hata), qPrintable(f.poster.hata()));
        QCOMPARE(f.hepsi(), once);
        QVERIFY(!f.c.inTransaction());
        if (durum == "kilit") {
            g.kilitli = true;
            QVERIFY2(f.poster.duzeltKaydet(islem, g, true), qPrintable(f.poster.hata()));
            QCOMPARE(f.senet(senet), QStringLiteral("M1|0|40"));
        }
    }

    // Another user locks the transaction from the journal while it is rewritten or deleted here:
    // the save waits for that lock and refuses with the lock message, and the lock stays. Without
    // the wait the rewrite put KILITLI back to 0 and the delete removed the locked legs, while the
    // journal had said "Tüm Evraklar Kilitlendi".
    void lockedByAnotherUserMeanwhile_data()
    {
        QTest::addColumn<bool>("sil");
        QTest::newRow("rewrite") << false;
        QTest::newRow("delete") << true;
    }
    void lockedByAnotherUserMeanwhile()
    {
        QFETCH(bool, sil);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        TransactionInput g = f.girdi("N1", 40);
        const qint64 islem = f.kaydet(g);
        const int bacak = f.c.scalar("SELECT COUNT(*) FROM carihareket WHERE ISLEMID=?", {islem}).toInt();
        QVERIFY(bacak >= 2);
        g.tutar = 1234.5;
        g.aciklama = s("çay parası");
        bool sonuc = true;
        const QString hata = finanstest::baskaKullaniciIken(
            tdb->connectionText(),
            [&](db::Connection& b) { return b.exec("UPDATE carihareket SET KILITLI=1 where ISLEMID=? or ID=?", {islem, islem}); },
            [&] { sonuc = sil ? f.poster.sil(islem) : f.poster.duzeltKaydet(islem, g); });
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
        QVERIFY(!sonuc);
        QCOMPARE(f.poster.hata(), s("Üzerinde Çalıştığınız Evrak Değitirilmemesi İçin Kilitlenmiş"));
        QCOMPARE(f.c.scalar("SELECT COUNT(*) FROM carihareket WHERE ISLEMID=? AND KILITLI=1", {islem}).toInt(), bacak);
        QCOMPARE(f.c.scalar("SELECT COUNT(*) FROM carihareket WHERE ISLEMID=? AND ACIKLAMA=?", {islem, g.aciklama}).toInt(), 0);
        QVERIFY(!f.c.inTransaction());
    }

    // A part payment rewritten while another user holds its note card (a slip, a card delete)
    // and then reads the payment's legs: the rewrite waits for the card and then stores. It held
    // the legs first and the card after, so the two deadlocked and one failed (PostgreSQL).
    void partPaymentRewrittenWhileItsNoteIsHeld()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        const qint64 senet = f.kagit(true, "M1");
        TransactionInput g = f.girdi("NA", 40);
        g.senet = senet;
        const qint64 islem = f.kaydet(g);
        g.tutar = 60;
        bool sonuc = false;
        const QString kart = QStringLiteral("SELECT ID FROM senettanim WHERE ID=?") + f.c.dialect().forUpdate();
        const QString bacaklar = QStringLiteral("SELECT KILITLI FROM carihareket WHERE ISLEMID=?") + f.c.dialect().forUpdate();
        const QString hata = finanstest::baskaKullaniciIken(
            tdb->connectionText(), [&](db::Connection& b) { db::Dataset d; return b.query(kart, d, {senet}); },
            [&] { sonuc = f.poster.duzeltKaydet(islem, g); },
            [&](db::Connection& b) { db::Dataset d; return b.query(bacaklar, d, {islem}); });
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
        QVERIFY2(sonuc, qPrintable(f.poster.hata()));
        QCOMPARE(f.senet(senet), QStringLiteral("M1|0|40"));
        QCOMPARE(f.bacaklar(islem), QStringLiteral("1:p1:A60|2:cari1:B60|3:cari1:A60|4:kasa1:B60"));
        QVERIFY(!f.c.inTransaction());
    }

    // The delete of a transaction without a paper removes every leg of its ISLEMID; one locked
    // meanwhile stays, one loaded locked goes.
    void deleteByIslemId()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        const qint64 bir = f.kaydet(f.girdi("N1"));
        const qint64 iki = f.kaydet(f.girdi("C5"));
        QVERIFY(f.poster.sil(bir));
        QCOMPARE(f.c.scalar("SELECT COUNT(*) FROM carihareket WHERE ISLEMID=?", {bir}).toInt(), 0);
        QCOMPARE(f.c.scalar("SELECT COUNT(*) FROM carihareket").toInt(), 2);
        QVERIFY(f.c.exec("UPDATE carihareket SET KILITLI=1 WHERE ISLEMID=? AND SIRA=2", {iki}));
        QVERIFY(!f.poster.sil(iki));
        QCOMPARE(f.poster.hata(), s("Üzerinde Çalıştığınız Evrak Değitirilmemesi İçin Kilitlenmiş"));
        QCOMPARE(f.c.scalar("SELECT COUNT(*) FROM carihareket").toInt(), 2);
        QVERIFY(f.poster.sil(iki, true));
        QCOMPARE(f.c.scalar("SELECT COUNT(*) FROM carihareket").toInt(), 0);
    }
};

QTEST_MAIN(TestTransactionRewrite)
#include "test_transaction_rewrite.moc"
