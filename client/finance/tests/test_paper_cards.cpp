// Cheque and note card rules on the run's engine: the register-number proposal, the moved test,
// the state texts and the delete of a card with its later transactions, locked or refused ones
// deleting nothing.
#include "finance/paper_cards.h"

#include "finans_test_yardim.h"
#include "islem_firmalari.h"
#include "opener_recorder.h"

#include "dbupdate/firm_test_database.h"

#include <QtTest>

using finance::KagitTuru;
using finance::PaperCards;

namespace {

using islemtest::s;

struct Firma : islemtest::FirmaBaglantisi {
    Firma(db::Connection& baglanti, const QString& metin) : FirmaBaglantisi(baglanti, metin)
    {
        haklar({"M1", "M2", "M3", "Z1", "Z2"});
    }
    int say(const QString& sql, const QVariantList& p = {}) { return db.scalar(sql, p).toInt(); }
    // One transaction of legs on the card: ISLEMID = the first leg's ID.
    qint64 islem(const char* tip, const QString& kolon, qint64 kart, int bacak, int kilitli = 0)
    {
        qint64 ilk = 0;
        for (int i = 1; i <= bacak; ++i) {
            const qint64 id = db.insert("carihareket", {"TIP", "SIRA", kolon, "ISLEMID", "KILITLI"},
                                        {tip, i, kart, ilk, kilitli});
            if (!ilk)
                ilk = id;
        }
        db.exec("UPDATE carihareket SET ISLEMID=? WHERE ID=?", {ilk, ilk});
        return ilk;
    }
};

struct Tur {
    KagitTuru tur;
    const char* tablo;
    const char* kolon;
    const char* giris;
    const char* sonraki;
};
const Tur kTurler[] = {{KagitTuru::Cek, "cektanim", "CEKID", "M1", "M2"}, {KagitTuru::Senet, "senettanim", "SENETID", "Z1", "Z2"}};

} // namespace

class TestPaperCards : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::DialogSeam::instance().setScripted(true); }
    void init() { ui::DialogSeam::instance().clear(); }

    // Empty, without register numbers, and with one: the proposal; two legs not moved, three moved.
    void numberAndMovedTest()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        for (const Tur& t : kTurler) {
            PaperCards kartlar(f.db, t.tur);
            QCOMPARE(kartlar.sonrakiKayitNo(), 1);
            const qint64 kart = f.db.insert(t.tablo, {"DURUM"}, {"F1"});
            QCOMPARE(kartlar.sonrakiKayitNo(), 1);
            f.db.insert(t.tablo, {"DURUM", "KAYITNO"}, {"M1", 41});
            QCOMPARE(kartlar.sonrakiKayitNo(), 42);
            f.islem(t.giris, s(t.kolon), kart, 2);
            QVERIFY(!kartlar.hareketGormus(kart));
            f.islem(t.sonraki, s(t.kolon), kart, 1);
            QVERIFY(kartlar.hareketGormus(kart));
        }
        QCOMPARE(PaperCards(f.db, KagitTuru::Cek).durumMetni("M3"), s(" vadeli, Ciro Edilmiş Müşteri Çeki"));
        QCOMPARE(PaperCards(f.db, KagitTuru::Senet).durumMetni("F4"), s(" vadeli, İade Firma Senedi"));
    }

    // A moved card goes with its entry and its later transactions whole (legs without the card
    // too); another card's rows stay. A locked later leg or a refused right deletes nothing; ID 0
    // deletes nothing.
    void deleteWithMovements_data()
    {
        QTest::addColumn<int>("kilitli");
        QTest::addColumn<int>("girisKilitli");
        QTest::addColumn<bool>("yetki");
        QTest::addColumn<bool>("silindi");
        QTest::addColumn<QString>("mesaj");
        const QString kilit = s("Üzerinde Çalıştığınız Evrak Değitirilmemesi İçin Kilitlenmiş");
        QTest::newRow("free") << 0 << 0 << true << true << QString();
        QTest::newRow("locked later") << 1 << 0 << true << false << kilit;
        // Locked from the journal after the entry window read it unlocked.
        QTest::newRow("locked entry") << 0 << 1 << true << false << kilit;
        QTest::newRow("no right") << 0 << 0 << false << false << QString();
    }
    void deleteWithMovements()
    {
        QFETCH(int, kilitli);
        QFETCH(int, girisKilitli);
        QFETCH(bool, yetki);
        QFETCH(bool, silindi);
        QFETCH(QString, mesaj);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        for (const Tur& t : kTurler) {
            const QString kolon = s(t.kolon);
            const qint64 kart = f.db.insert(t.tablo, {"DURUM"}, {"M2"});
            const qint64 baska = f.db.insert(t.tablo, {"DURUM"}, {"M1"});
            f.islem(t.giris, kolon, kart, 2, girisKilitli);
            const qint64 sonraki = f.islem(t.sonraki, kolon, kart, 2, kilitli);
            f.db.exec("UPDATE carihareket SET " + kolon + "=0 WHERE ISLEMID=? AND SIRA=2", {sonraki}); // a leg without the card
            f.islem(t.giris, kolon, baska, 2);
            f.c.set(QStringLiteral("HAR_") + t.sonraki, yetki ? "111111" : "111011");
            PaperCards kartlar(f.db, t.tur);
            QCOMPARE(kartlar.kartSil(kart), silindi);
            QCOMPARE(kartlar.hata(), mesaj);
            QCOMPARE(f.say(QStringLiteral("SELECT COUNT(*) FROM ") + t.tablo + " WHERE ID=?", {kart}), silindi ? 0 : 1);
            QCOMPARE(f.say("SELECT COUNT(*) FROM carihareket WHERE " + kolon + "=?", {kart}), silindi ? 0 : 3);
            QCOMPARE(f.say("SELECT COUNT(*) FROM carihareket WHERE ISLEMID=?", {sonraki}), silindi ? 0 : 2);
            QCOMPARE(f.say("SELECT COUNT(*) FROM carihareket WHERE " + kolon + "=?", {baska}), 2);
            QVERIFY(kartlar.kartSil(0));
            QCOMPARE(f.say(QStringLiteral("SELECT COUNT(*) FROM ") + t.tablo), silindi ? 1 : 2);
        }
    }

    // A card confirmed unmoved is deleted while another user's deposit slip, not yet committed,
    // moves it: the delete waits for the slip and refuses, and card, entry and slip legs stay.
    // Without the wait the delete took the entry and the card and left the slip's legs moving a
    // card that no longer existed. A delete the user confirmed with its movements goes through.
    void deleteWhileAnotherUserMovesIt()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        for (const Tur& t : kTurler) {
            const QString kolon = s(t.kolon);
            const qint64 kart = f.db.insert(t.tablo, {"DURUM"}, {"M1"});
            const qint64 giris = f.islem(t.giris, kolon, kart, 2);
            PaperCards kartlar(f.db, t.tur);
            bool silindi = true;
            const QString hata = finanstest::baskaKullaniciIken(
                tdb->connectionText(),
                [&](db::Connection& b) {
                    return b.exec(QStringLiteral("UPDATE ") + t.tablo + " SET DURUM='M2' WHERE ID=?", {kart})
                           && b.insert("carihareket", {"TIP", "SIRA", kolon}, {t.sonraki, 1, kart}) > 0
                           && b.insert("carihareket", {"TIP", "SIRA", kolon}, {t.sonraki, 2, kart}) > 0;
                },
                [&] { silindi = kartlar.kartSil(kart, false); });
            QVERIFY2(hata.isEmpty(), qPrintable(hata));
            QVERIFY(!silindi);
            QCOMPARE(kartlar.hata(), kartlar.sonradanHareketMesaji());
            QCOMPARE(f.say(QStringLiteral("SELECT COUNT(*) FROM ") + t.tablo + " WHERE ID=? AND DURUM='M2'", {kart}), 1);
            QCOMPARE(f.say("SELECT COUNT(*) FROM carihareket WHERE " + kolon + "=?", {kart}), 4);
            QCOMPARE(f.say("SELECT COUNT(*) FROM carihareket WHERE ISLEMID=?", {giris}), 2);
            QVERIFY2(kartlar.kartSil(kart, true), qPrintable(kartlar.hata()));
            QCOMPARE(f.say("SELECT COUNT(*) FROM carihareket WHERE " + kolon + "=?", {kart}), 0);
        }
        QCOMPARE(PaperCards(f.db, KagitTuru::Cek).sonradanHareketMesaji(),
                 s("Çek kartı bu arada başka bir hareket görmüş, kart silinmedi"));
    }

    // A moved card deleted with its movements confirmed, while another user locks its later
    // movement from the journal: the delete waits for the lock and refuses, deleting nothing.
    // The delete took the locked movement with it.
    void deleteWhileAnotherUserLocksALaterMovement()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        for (const Tur& t : kTurler) {
            const QString kolon = s(t.kolon);
            const qint64 kart = f.db.insert(t.tablo, {"DURUM"}, {"M2"});
            f.islem(t.giris, kolon, kart, 2);
            const qint64 sonraki = f.islem(t.sonraki, kolon, kart, 2);
            PaperCards kartlar(f.db, t.tur);
            bool silindi = true;
            const QString hata = finanstest::baskaKullaniciIken(
                tdb->connectionText(),
                [&](db::Connection& b) { return b.exec("UPDATE carihareket SET KILITLI=1 where ISLEMID=? or ID=?", {sonraki, sonraki}); },
                [&] { silindi = kartlar.kartSil(kart, true); });
            QVERIFY2(hata.isEmpty(), qPrintable(hata));
            QVERIFY(!silindi);
            QCOMPARE(kartlar.hata(), s("Üzerinde Çalıştığınız Evrak Değitirilmemesi İçin Kilitlenmiş"));
            QCOMPARE(f.say("SELECT COUNT(*) FROM carihareket WHERE " + kolon + "=?", {kart}), 4);
            QCOMPARE(f.say("SELECT COUNT(*) FROM carihareket WHERE ISLEMID=? AND KILITLI=1", {sonraki}), 2);
            QCOMPARE(f.say(QStringLiteral("SELECT COUNT(*) FROM ") + t.tablo + " WHERE ID=?", {kart}), 1);
        }
    }
};

QTEST_MAIN(TestPaperCards)
#include "test_paper_cards.moc"
