// The customer cheque and note entry without a window, on the run's engine: a new cheque and
// note with their card and two linked legs, the checks in their order, the edit of an unmoved
// and a moved card, an edit while another user's payment moves the card, a failure or a lock
// taken meanwhile writing nothing, the delete, loading and the proposals.
#include "finance/paper_entry.h"

#include "finans_test_yardim.h"
#include "islem_firmalari.h"

#include "db/dialect.h"
#include "dbupdate/firm_test_database.h"

#include <QtTest>

#include <chrono>
#include <future>
#include <thread>

using finance::PaperEntry;
using finance::PaperEntryInput;

namespace {

using islemtest::kGun;
using islemtest::s;
const QDate kVade(2027, 2, 28);

// The firm without the pickers; its cards carry no kind or active flag.
struct Firma : islemtest::PencereFirmasi {
    qint64 cari = 0, cari2 = 0, portfoy = 0, portfoy2 = 0, banka = 0;
    Firma(db::Connection& baglanti, const QString& metin) : PencereFirmasi(baglanti, metin, {"M1", "M2", "Z1", "Z2"}, false)
    {
        cari = db.insert("chtanim", {"CHKOD", "CHUNVAN"}, {"C1", s("ÇAYCI AHMET")});
        cari2 = db.insert("chtanim", {"CHKOD", "CHUNVAN"}, {"C2", s("ÖZ GIDA")});
        portfoy = db.insert("portfoytanim", {"PORTFOYKOD", "PORTFOYISIM"}, {"P1", "KASA"});
        portfoy2 = db.insert("portfoytanim", {"PORTFOYKOD", "PORTFOYISIM"}, {"P2", "MERKEZ"});
        banka = db.insert("bankatanim", {"BANKAKOD", "BANKAISIM"}, {"B1", s("ZİRAAT")});
    }
    PaperEntry giris(const char* kod)
    {
        return PaperEntry(c.context->data2, c.context->data.FirmaConnection, *finance::kagitGirisi(s(kod)), s("AYŞE"));
    }
    PaperEntryInput girdi(double tutar = 1500)
    {
        PaperEntryInput g;
        g.tarih = kGun;
        g.vadeTarih = kVade;
        g.valor = kVade.addDays(2);
        g.cari = cari;
        g.portfoy = portfoy;
        g.banka = banka;
        g.bankaIsim = s("ZİRAAT");
        g.sube = s("KADIKÖY");
        g.no = "AB-123";
        g.hesapNo = "TR12 0001";
        g.borclu = s("ŞEKERCİ ALİ");
        g.aciklama = "O'Brien";
        g.kayitNo = 7;
        g.tutar = tutar;
        g.harOzelKod = "KMP";
        g.terminalId = 3;
        return g;
    }
    db::Dataset bacaklar(qint64 islem) { return db.query("SELECT * FROM carihareket WHERE ISLEMID=? ORDER BY SIRA", {islem}); }
    db::Dataset kart(const char* tablo, qint64 id)
    {
        db::Dataset d = db.query(QStringLiteral("SELECT * FROM %1 WHERE ID=?").arg(tablo), {id});
        d.first();
        return d;
    }
    QString hepsi() { return islemtest::tumSatirlar(db, {"carihareket", "cektanim", "senettanim", "log"}); }
    // The database refuses `olay` (UPDATE or INSERT) of carihareket rows of that SIRA.
    bool reddet(int sira, const QString& olay = QStringLiteral("UPDATE"))
    {
        return finanstest::carihareketReddet(db, QStringLiteral("NEW.SIRA = %1").arg(sira), olay);
    }
};

} // namespace

class TestPaperEntry : public QObject {
    Q_OBJECT
private slots:
    void newEntry_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::newRow("customer cheque") << "M1";
        QTest::newRow("customer note") << "Z1";
    }
    // The card in state M1, unpaid, with the window's values; leg 1 credits the account, leg 2
    // debits the portfolio, both linked and stamped; no log row.
    void newEntry()
    {
        QFETCH(QString, kod);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        PaperEntry giris = f.giris(kod.toLatin1().constData());
        const bool cek = kod == "M1";
        const qint64 islem = giris.yeniKaydet(f.girdi());
        QVERIFY2(islem > 0, qPrintable(giris.hata()));
        db::Dataset d = f.bacaklar(islem);
        QCOMPARE(d.recordCount(), 2);
        d.first();
        const qint64 kartId = d.integer(cek ? "CEKID" : "SENETID");
        db::Dataset k = f.kart(cek ? "cektanim" : "senettanim", kartId);
        QCOMPARE(k.text("DURUM"), QStringLiteral("M1"));
        QCOMPARE(k.integer("ODENDIMI"), 0);
        QCOMPARE(k.integer("KAYITNO"), 7);
        QCOMPARE(k.integer("CIROLU"), 0);
        QCOMPARE(k.number("TUTAR"), 1500.0);
        QCOMPARE(k.integer("CHID"), f.cari);
        QCOMPARE(k.integer("PORTFOYID"), f.portfoy);
        QCOMPARE(k.text(cek ? "CEKNO" : "SENETNO"), QStringLiteral("AB-123"));
        QCOMPARE(k.dateTime("VALOR").date(), kVade.addDays(2));
        QCOMPARE(k.text("BORCLUADI"), s("ŞEKERCİ ALİ"));
        if (cek) {
            QCOMPARE(k.text("BANKAISIM"), s("ZİRAAT"));
            QCOMPARE(k.integer("BANKAID"), f.banka);
            QCOMPARE(k.text("HESAPNO"), QStringLiteral("TR12 0001"));
        } else {
            QCOMPARE(k.number("KALAN"), 1500.0);
        }
        const qint64 bir = d.integer("ID");
        QCOMPARE(bir, islem);
        QCOMPARE(d.integer("CHID"), f.cari);
        QCOMPARE(d.number("ALACAK"), 1500.0);
        QCOMPARE(d.number("BORC"), 0.0);
        d.next();
        const qint64 iki = d.integer("ID");
        QCOMPARE(d.integer("CHID"), 0);
        QCOMPARE(d.integer("PORTFOYID"), f.portfoy);
        QCOMPARE(d.number("BORC"), 1500.0);
        QCOMPARE(d.number("ALACAK"), 0.0);
        QCOMPARE(d.integer("KARSIID"), bir);
        for (d.first(); !d.eof(); d.next()) {
            QCOMPARE(d.text("TIP"), kod);
            QCOMPARE(d.integer("ISLEMTIPI"), cek ? 3 : 4);
            QCOMPARE(d.text("ISLEMTIPIA"), cek ? s("Çek") : QStringLiteral("Senet"));
            QCOMPARE(d.integer("ODENDIMI"), 0);
            QCOMPARE(d.text("ODENDIMIA"), s("Hayır"));
            QCOMPARE(d.text("EVRAKNO"), QStringLiteral("AB-123"));
            QCOMPARE(d.text("ACIKLAMA"), QStringLiteral("O'Brien"));
            QCOMPARE(d.dateTime("VADETARIH").date(), kVade);
            QCOMPARE(d.dateTime("TARIH").date(), kGun);
            QCOMPARE(d.integer("ISLEMID"), bir);
            QCOMPARE(d.integer(cek ? "CEKID" : "SENETID"), kartId);
            QCOMPARE(d.text("KKULLANICI"), s("AYŞE"));
            QVERIFY(d.dateTime("KTARIHSAAT").isValid());
            QCOMPARE(d.text("HAROZELKOD"), QStringLiteral("KMP"));
            QCOMPARE(d.integer("TERMINALID"), 3);
            QCOMPARE(d.integer("KILITLI"), 0);
        }
        d.first();
        QCOMPARE(d.integer("KARSIID"), iki);
        QCOMPARE(f.db.scalar("SELECT COUNT(*) FROM log").toInt(), 0);
        // Read back as the window shows it.
        const finance::YuklenenKagit y = giris.yukle(iki);
        QVERIFY(y.bulundu);
        QCOMPARE(y.islemId, islem);
        QCOMPARE(y.kartId, kartId);
        QCOMPARE(y.girdi.tutar, 1500.0);
        QCOMPARE(y.girdi.no, QStringLiteral("AB-123"));
        QCOMPARE(y.girdi.vadeTarih, kVade);
        QCOMPARE(y.girdi.banka, cek ? f.banka : 0);
        QCOMPARE(y.girdi.harOzelKod, QStringLiteral("KMP"));
    }

    void checks_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("bozuk");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QString>("alan");
        auto row = [](const char* ad, const char* kod, const char* bozuk, const char* mesaj, const char* alan) {
            QTest::newRow(ad) << s(kod) << s(bozuk) << s(mesaj) << s(alan);
        };
        row("no account", "M1", "cari", "Cari hesap seçili değil", "c1");
        row("no portfolio", "M1", "portfoy", "Portföy seçmelisiniz", "p1");
        row("no bank", "M1", "banka", "Banka seçmelisiniz", "e1");
        row("no cheque number", "M1", "no", "Çek no girmelisiniz", "s1");
        row("amount 0", "M1", "tutar", "Tutar kayıt için geçersiz", "d8");
        row("note without account", "Z1", "cari", "Cari hesap seçili değil ", "c1");
        row("note without portfolio", "Z1", "portfoy", "Portföy seçmelisiniz ", "p1");
        row("a note needs no bank", "Z1", "banka", "", "");
        row("note without number", "Z1", "no", "Senet no girmelisiniz ", "s1");
    }
    void checks()
    {
        QFETCH(QString, kod);
        QFETCH(QString, bozuk);
        QFETCH(QString, mesaj);
        QFETCH(QString, alan);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        PaperEntryInput g = f.girdi();
        if (bozuk == "cari") g.cari = 0;
        if (bozuk == "portfoy") g.portfoy = 0;
        if (bozuk == "banka") g.banka = 0;
        if (bozuk == "no") g.no = "  ";
        if (bozuk == "tutar") g.tutar = 0;
        const auto [m, a] = f.giris(kod.toLatin1().constData()).kontrolEt(g);
        QCOMPARE(m, mesaj);
        QCOMPARE(a, alan);
    }

    // An unmoved note's new amount rewrites TUTAR, KALAN and both legs, logs kind 151 and stamps
    // the change; a moved cheque keeps amount, account and portfolio on card and legs while its
    // number and dates change.
    void edit()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        PaperEntry senet = f.giris("Z1");
        const qint64 n = senet.yeniKaydet(f.girdi());
        PaperEntryInput g = f.girdi(1750.25);
        g.cari = f.cari2;
        g.portfoy = f.portfoy2;
        g.kilitli = true;
        PaperEntry degistiren(f.c.context->data2, f.c.context->data.FirmaConnection, *finance::kagitGirisi("Z1"), "MEHMET");
        QVERIFY2(degistiren.duzeltKaydet(n, g), qPrintable(degistiren.hata()));
        db::Dataset d = f.bacaklar(n);
        d.first();
        db::Dataset k = f.kart("senettanim", d.integer("SENETID"));
        QCOMPARE(k.number("TUTAR"), 1750.25);
        QCOMPARE(k.number("KALAN"), 1750.25);
        QCOMPARE(k.integer("CHID"), f.cari2);
        QCOMPARE(d.integer("CHID"), f.cari2);
        QCOMPARE(d.number("ALACAK"), 1750.25);
        d.next();
        QCOMPARE(d.integer("PORTFOYID"), f.portfoy2);
        QCOMPARE(d.number("BORC"), 1750.25);
        for (d.first(); !d.eof(); d.next()) {
            QCOMPARE(d.text("DKULLANICI"), QStringLiteral("MEHMET"));
            QCOMPARE(d.text("KKULLANICI"), s("AYŞE"));
            QCOMPARE(d.integer("KILITLI"), 1);
        }
        QCOMPARE(f.db.scalar("SELECT COUNT(*) FROM log WHERE TIP=151 AND KARTID=? AND KULLANICI='MEHMET'", {n}).toInt(), 1);

        PaperEntry cek = f.giris("M1");
        const qint64 c = cek.yeniKaydet(f.girdi());
        const qint64 kart = f.bacaklar(c).integer("CEKID");
        f.db.insert("carihareket", {"TIP", "SIRA", "CEKID", "ISLEMID"}, {"M2", 1, kart, c + 100});
        QVERIFY(cek.hareketGormus(kart));
        QCOMPARE(cek.tur().hareketMesaji, s("Uyarı: Çek Kartı ilk kayıdından sonra işlem görmüş. Portföy Bağlantısı, Cari "
                                            "bağlantısı ve Tutarı değiştirilemeyecek"));
        PaperEntryInput h = f.girdi(99);
        h.cari = f.cari2;
        h.portfoy = f.portfoy2;
        h.no = "YENI-1";
        h.vadeTarih = kVade.addDays(10);
        QVERIFY2(cek.duzeltKaydet(c, h), qPrintable(cek.hata()));
        db::Dataset ck = f.kart("cektanim", kart);
        QCOMPARE(ck.number("TUTAR"), 1500.0);
        QCOMPARE(ck.integer("CHID"), f.cari);
        QCOMPARE(ck.integer("PORTFOYID"), f.portfoy);
        QCOMPARE(ck.text("CEKNO"), QStringLiteral("YENI-1"));
        QCOMPARE(ck.dateTime("VADETARIH").date(), kVade.addDays(10));
        QCOMPARE(ck.text("DURUM"), QStringLiteral("M1"));
        db::Dataset b = f.bacaklar(c);
        b.first();
        QCOMPARE(b.integer("CHID"), f.cari);
        QCOMPARE(b.number("ALACAK"), 1500.0);
        QCOMPARE(b.text("EVRAKNO"), QStringLiteral("YENI-1"));
        b.next();
        QCOMPARE(b.integer("PORTFOYID"), f.portfoy);
        QCOMPARE(b.number("BORC"), 1500.0);
    }

    // A company cheque edited while another user's payment of it, not yet committed, has taken
    // the card: the edit waits for it and finds the card moved, so the amount, account and
    // portfolio stay those the payment moved, on the card and on the entry's legs. Without the
    // wait the edit wrote the new amount beside a payment of the old one.
    void editWhileAnotherUserPays()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        PaperEntry cek = f.giris("K1");
        const qint64 c = cek.yeniKaydet(f.girdi(12345678.9));
        const qint64 kart = f.bacaklar(c).integer("CEKID");
        std::promise<QString> basladi;
        std::thread baska([&] {
            db::Connection b;
            const auto bacak = [&](int sira) {
                return b.insert("carihareket", {"TIP", "SIRA", "CEKID", "ALACAK", "BORC"},
                                {"K2", sira, kart, sira == 1 ? 12345678.9 : 0.0, sira == 1 ? 0.0 : 12345678.9}) > 0;
            };
            if (!b.open(tdb->connectionText()) || !b.begin() ||
                !b.exec("UPDATE cektanim SET DURUM='F2', ODENDIMI=1 WHERE ID=?", {kart}) || !bacak(1) || !bacak(2)) {
                basladi.set_value(b.lastError());
                return;
            }
            basladi.set_value({});
            std::this_thread::sleep_for(std::chrono::milliseconds(800)); // the edit runs now
            b.commit();
        });
        const QString hata = basladi.get_future().get();
        PaperEntryInput g = f.girdi(99);
        g.cari = f.cari2;
        g.portfoy = f.portfoy2;
        g.no = "YENI-1";
        const bool kaydedildi = cek.duzeltKaydet(c, g);
        baska.join();
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
        QVERIFY2(kaydedildi, qPrintable(cek.hata()));
        db::Dataset ck = f.kart("cektanim", kart);
        QCOMPARE(ck.number("TUTAR"), 12345678.9);
        QCOMPARE(ck.integer("CHID"), f.cari);
        QCOMPARE(ck.integer("PORTFOYID"), f.portfoy);
        QCOMPARE(ck.text("DURUM"), QStringLiteral("F2"));
        QCOMPARE(ck.text("CEKNO"), QStringLiteral("YENI-1"));
        db::Dataset b = f.bacaklar(c);
        b.first();
        QCOMPARE(b.integer("PORTFOYID"), f.portfoy);
        QCOMPARE(b.number("ALACAK"), 12345678.9);
        b.next();
        QCOMPARE(b.integer("CHID"), f.cari);
        QCOMPARE(b.number("BORC"), 12345678.9);
    }

    // Another user locks the entry from the journal while it is being edited here: the edit
    // waits for that lock and refuses, the lock and the card stay. Without the wait the edit's
    // stamp put KILITLI back to 0 under a journal that had reported the day locked.
    void editWhileAnotherUserLocks()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        PaperEntry cek = f.giris("M1");
        const qint64 c = cek.yeniKaydet(f.girdi());
        const qint64 kart = f.bacaklar(c).integer("CEKID");
        PaperEntryInput g = f.girdi(1234.5);
        g.no = "YENI-1";
        bool kaydedildi = true;
        const QString hata = finanstest::baskaKullaniciIken(
            tdb->connectionText(),
            [&](db::Connection& b) { return b.exec("UPDATE carihareket SET KILITLI=1 where ISLEMID=? or ID=?", {c, c}); },
            [&] { kaydedildi = cek.duzeltKaydet(c, g); });
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
        QVERIFY(!kaydedildi);
        QCOMPARE(cek.hata(), s("Üzerinde Çalıştığınız Evrak Değitirilmemesi İçin Kilitlenmiş"));
        QCOMPARE(f.db.scalar("SELECT COUNT(*) FROM carihareket WHERE ISLEMID=? AND KILITLI=1", {c}).toInt(), 2);
        db::Dataset ck = f.kart("cektanim", kart);
        QCOMPARE(ck.text("CEKNO"), QStringLiteral("AB-123"));
        QCOMPARE(ck.number("TUTAR"), 1500.0);
    }

    // A failing leg update or a lock taken after the load leaves card, legs and log as they were;
    // loaded locked, the edit goes through.
    void refusalsWriteNothing()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        PaperEntry cek = f.giris("M1");
        const qint64 c = cek.yeniKaydet(f.girdi());
        QVERIFY(f.reddet(2));
        const QString once = f.hepsi();
        QVERIFY(!cek.duzeltKaydet(c, f.girdi(10)));
        QVERIFY2(cek.hata().contains("reddedildi"), qPrintable(cek.hata()));
        QCOMPARE(f.hepsi(), once);
        QVERIFY(finanstest::reddiKaldir(f.db));
        QVERIFY(f.db.exec("UPDATE carihareket SET KILITLI=1 WHERE ISLEMID=?", {c}));
        const QString kilitli = f.hepsi();
        QVERIFY(!cek.duzeltKaydet(c, f.girdi(10)));
        QCOMPARE(cek.hata(), s("Üzerinde Çalıştığınız Evrak Değitirilmemesi İçin Kilitlenmiş"));
        QCOMPARE(f.hepsi(), kilitli);
        QVERIFY(cek.duzeltKaydet(c, f.girdi(10), true));
        QCOMPARE(f.db.scalar("SELECT SUM(KILITLI) FROM carihareket WHERE ISLEMID=?", {c}).toInt(), 0);
    }

    // A failure in the middle of a new save (leg 2's insert, or leg 1's link update after both
    // legs) leaves no card and no leg.
    void newSaveFailureLeavesNothing_data()
    {
        QTest::addColumn<QString>("olay");
        QTest::addColumn<int>("sira");
        QTest::newRow("leg 2 refused") << "INSERT" << 2;
        QTest::newRow("link of leg 1 refused") << "UPDATE" << 1;
    }
    void newSaveFailureLeavesNothing()
    {
        QFETCH(QString, olay);
        QFETCH(int, sira);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        QVERIFY2(f.reddet(sira, olay), qPrintable(f.db.lastError()));
        PaperEntry cek = f.giris("M1");
        QCOMPARE(cek.yeniKaydet(f.girdi()), 0);
        QVERIFY2(cek.hata().contains("reddedildi"), qPrintable(cek.hata()));
        QCOMPARE(f.db.scalar("SELECT COUNT(*) FROM carihareket").toInt(), 0);
        QCOMPARE(f.db.scalar("SELECT COUNT(*) FROM cektanim").toInt(), 0);
    }

    // The delete removes the card and every movement; the proposals: the register number and the
    // last cheque's bank of an account, none for an account without a cheque.
    void deleteAndProposals()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        PaperEntry cek = f.giris("M1");
        QCOMPARE(cek.kayitNoOner(), 1);
        QVERIFY(!cek.sonCekBankasi(f.cari).var);
        const qint64 c = cek.yeniKaydet(f.girdi());
        QCOMPARE(cek.kayitNoOner(), 8);
        const finance::BankaOnerisi o = cek.sonCekBankasi(f.cari);
        QVERIFY(o.var);
        QCOMPARE(o.banka, f.banka);
        QCOMPARE(o.kod, QStringLiteral("B1"));
        QCOMPARE(o.sube, s("KADIKÖY"));
        QCOMPARE(o.hesapNo, QStringLiteral("TR12 0001"));
        QVERIFY(!cek.sonCekBankasi(f.cari2).var);
        const qint64 kart = f.bacaklar(c).integer("CEKID");
        QVERIFY2(cek.sil(kart), qPrintable(cek.hata()));
        QCOMPARE(f.db.scalar("SELECT COUNT(*) FROM carihareket").toInt(), 0);
        QCOMPARE(f.db.scalar("SELECT COUNT(*) FROM cektanim").toInt(), 0);
    }
};

QTEST_MAIN(TestPaperEntry)
#include "test_paper_entry.moc"
