// Deposit and endorsement slips on the run's engine, without a window: numbers per kind, the legs
// and card states of a new slip of each kind, the checks, adding, the summary, a stored slip
// changed line by line, the cancel, the later-movement and lock refusals, a line deleted elsewhere
// while the slip was open, a card moved by another user during a cancel or save, a forced failure
// that leaves nothing behind, and the print data.
#include "finance/bordro_baskisi.h"
#include "finance/cheque_slip.h"
#include "finance/paper_movement_delete.h"

#include "finans_test_yardim.h"
#include "islem_firmalari.h"

#include "db/connection.h"
#include "db/dialect.h"
#include "dbupdate/firm_test_database.h"

#include <QtTest>

#include <chrono>
#include <future>
#include <thread>

using finance::ChequeSlip;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }
const QDate kGun(2026, 12, 17);

// Two accounts, a cash portfolio p1 and a bank portfolio p2, and cards made on demand.
struct Firma {
    db::Connection& c;
    qint64 cari1 = 0, cari2 = 0, p1 = 0, p2 = 0;
    explicit Firma(db::Connection& baglanti) : c(baglanti)
    {
        cari1 = c.insert("chtanim", {"CHKOD", "CHUNVAN"}, {"120.001", s("ÇAYCI AHMET")});
        cari2 = c.insert("chtanim", {"CHKOD", "CHUNVAN"}, {"320.001", s("TOPTANCI İSMAİL")});
        p1 = c.insert("portfoytanim", {"PORTFOYKOD", "PORTFOYISIM"}, {"P1", "KASA"});
        p2 = c.insert("portfoytanim", {"PORTFOYKOD", "PORTFOYISIM", "BANKAHESAPID"}, {"P2", s("TAHSİL BANKASI"), cari2});
    }
    qint64 kart(bool senet, const QString& no, const char* durum, double tutar = 100, int gun = 30, qint64 portfoy = -1)
    {
        const QDateTime vade(kGun.addDays(gun), QTime(0, 0));
        if (senet)
            return c.insert("senettanim", {"SENETNO", "DURUM", "CHID", "PORTFOYID", "TUTAR", "VADETARIH", "ODENDIMI"},
                            {no, durum, cari1, portfoy < 0 ? p1 : portfoy, tutar, vade, 0});
        return c.insert("cektanim", {"CEKNO", "DURUM", "CHID", "PORTFOYID", "TUTAR", "VADETARIH", "ODENDIMI", "BANKAISIM",
                                     "BANKASUBE", "HESAPNO"},
                        {no, durum, cari1, portfoy < 0 ? p1 : portfoy, tutar, vade, 0, s("ZİRAAT"), "KADIKOY", "123-4"});
    }
    // "DURUM|ODENDIMI|PORTFOYID" of a card.
    QString hal(bool senet, qint64 id)
    {
        db::Dataset d = c.query(QStringLiteral("SELECT DURUM, ODENDIMI, PORTFOYID FROM %1 WHERE ID=?")
                                    .arg(senet ? "senettanim" : "cektanim"),
                                {id});
        d.first();
        return QStringLiteral("%1|%2|%3").arg(d.text("DURUM")).arg(d.integer("ODENDIMI")).arg(d.integer("PORTFOYID"));
    }
    qint64 bacaklar(const char* tip, qint64 no)
    {
        return c.scalar("SELECT COUNT(*) FROM carihareket WHERE TIP=? AND FISNO=?", {tip, no}).toLongLong();
    }
    qint64 tumBacaklar() { return c.scalar("SELECT COUNT(*) FROM carihareket").toLongLong(); }
    // A stored movement of `tip` on a card, as a posting writes leg 1 (ISLEMID its own ID).
    qint64 hareket(const char* tip, bool senet, qint64 kart)
    {
        const qint64 id = c.insert("carihareket", {"TIP", "SIRA", senet ? "SENETID" : "CEKID", "TARIH"},
                                   {tip, 1, kart, QDateTime(kGun.addDays(-5), QTime(0, 0))});
        c.exec("UPDATE carihareket SET ISLEMID=? WHERE ID=?", {id, id});
        return id;
    }
    ChequeSlip slip(int tur, qint64 hedef)
    {
        ChequeSlip b(c, tur, s("AYŞE"));
        b.yeniBordro(kGun);
        b.setHedef(hedef);
        return b;
    }
};

QStringList modlar(const ChequeSlip& b)
{
    QStringList out;
    for (int i = 0; i < b.satirSayisi(); ++i)
        out << b.cekNo(i) + u'=' + QString::number(b.mod(i));
    return out;
}

} // namespace

class TestChequeSlip : public QObject {
    Q_OBJECT
private slots:
    // An empty table proposes 1 for every kind; kinds number apart; 0 is never found used; a used
    // number is found for its kind only, and never against the slip's own number.
    void numbers()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        for (int tur = 1; tur <= 4; ++tur)
            QCOMPARE(f.slip(tur, 0).sonrakiBordroNo(), 1);
        f.c.insert("carihareket", {"TIP", "SIRA", "FISNO"}, {"M3", 2, 5});
        f.c.insert("carihareket", {"TIP", "SIRA", "FISNO"}, {"Z2", 1, 9});
        const struct {
            int tur;
            qint64 sonraki;
            bool bes, dokuz;
        } beklenen[] = {{1, 1, false, false}, {2, 6, true, false}, {3, 10, false, true}, {4, 1, false, false}};
        for (const auto& b : beklenen) {
            ChequeSlip slip = f.slip(b.tur, 0);
            QCOMPARE(slip.sonrakiBordroNo(), b.sonraki);
            QCOMPARE(slip.bordroNoKullanilmis(5), b.bes);
            QCOMPARE(slip.bordroNoKullanilmis(9), b.dokuz);
            QVERIFY(!slip.bordroNoKullanilmis(0));
        }
        QVERIFY(!f.slip(2, 0).bordroNoKullanilmis(5, 5));
    }

    // Number 0 is refused for every kind before anything is written, on a new slip and as the new
    // number of a stored one; two slips could otherwise share it and neither be opened again.
    void numberZeroRefused()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        for (int tur = 1; tur <= 4; ++tur) {
            const bool senet = tur > 2, tevdi = tur % 2 == 1;
            ChequeSlip slip = f.slip(tur, tevdi ? f.p2 : f.cari2);
            const qint64 kart = f.kart(senet, QStringLiteral("S%1").arg(tur), "M1");
            QCOMPARE(slip.evraklariEkle({kart}), 1);
            QCOMPARE(slip.degisiklikKontrol(0), ChequeSlip::bosNoMesaji());
            QCOMPARE(slip.kaydet(0), ChequeSlip::Sonuc::Hata);
            QCOMPARE(slip.hata(), ChequeSlip::bosNoMesaji());
            QCOMPARE(f.tumBacaklar(), 0);
            QCOMPARE(f.hal(senet, kart), QStringLiteral("M1|0|%1").arg(f.p1));
            QVERIFY(slip.yeni());
        }
        ChequeSlip slip = f.slip(1, f.p2);
        QCOMPARE(slip.evraklariEkle({f.kart(false, "T-1", "M1")}), 1);
        QCOMPARE(slip.kaydet(3), ChequeSlip::Sonuc::Tamam);
        QCOMPARE(slip.kaydet(0), ChequeSlip::Sonuc::Hata);
        QCOMPARE(slip.hata(), ChequeSlip::bosNoMesaji());
        QCOMPARE(f.bacaklar("M2", 3), 2);
        QCOMPARE(f.bacaklar("M2", 0), 0);
        QCOMPARE(slip.bordroNo(), 3);
    }

    // Every kind, two cards as slip 7: the two legs of each line with their columns, the links,
    // the stamp, the cards' state after, and the lines stored.
    void newSlipOfEachKind()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        const struct {
            int tur;
            const char *tip, *kolon, *islemA;
            int islem;
            bool tevdi;
        } turler[] = {{1, "M2", "CEKID", "Çek", 3, true},
                      {2, "M3", "CEKID", "Çek", 3, false},
                      {3, "Z2", "SENETID", "Senet", 4, true},
                      {4, "Z3", "SENETID", "Senet", 4, false}};
        for (const auto& t : turler) {
            const bool senet = t.tur > 2;
            const qint64 a = f.kart(senet, QStringLiteral("A%1").arg(t.tur), "M1", 100, 10);
            const qint64 b = f.kart(senet, QStringLiteral("B%1").arg(t.tur), "M7", 300, 20);
            ChequeSlip slip = f.slip(t.tur, t.tevdi ? f.p2 : f.cari2);
            slip.setHarOzelKod("K1");
            QCOMPARE(slip.evraklariEkle({a, b}), 2);
            QCOMPARE(slip.kaydet(7), ChequeSlip::Sonuc::Tamam);
            QVERIFY(!slip.yeni());
            QCOMPARE(slip.bordroNo(), 7);
            QCOMPARE(modlar(slip), (QStringList{QStringLiteral("A%1=2").arg(t.tur), QStringLiteral("B%1=2").arg(t.tur)}));
            QCOMPARE(f.bacaklar(t.tip, 7), 4);
            for (qint64 kart : {a, b}) {
                QCOMPARE(f.hal(senet, kart), t.tevdi ? QStringLiteral("M2|0|%1").arg(f.p2) : QStringLiteral("M3|1|%1").arg(f.p1));
                db::Dataset d = f.c.query(QStringLiteral("SELECT * FROM carihareket WHERE %1=? ORDER BY SIRA").arg(t.kolon), {kart});
                QCOMPARE(d.recordCount(), 2);
                d.first();
                const qint64 bir = d.integer("ID");
                const double tutar = kart == a ? 100 : 300;
                QCOMPARE(d.integer("PORTFOYID"), f.p1);
                QCOMPARE(d.number("ALACAK"), tutar);
                QCOMPARE(d.number("BORC"), 0.0);
                QCOMPARE(d.integer("ISLEMID"), bir);
                QCOMPARE(d.integer("CHID"), 0);
                const qint64 karsi = d.integer("KARSIID");
                d.next();
                QCOMPARE(d.integer("ID"), karsi);
                QCOMPARE(d.integer("ISLEMID"), bir);
                QCOMPARE(d.integer("KARSIID"), bir);
                QCOMPARE(d.number("BORC"), tutar);
                QCOMPARE(d.integer(t.tevdi ? "PORTFOYID" : "CHID"), t.tevdi ? f.p2 : f.cari2);
                for (d.first(); !d.eof(); d.next()) {
                    QCOMPARE(d.text("TIP"), QString::fromLatin1(t.tip));
                    QCOMPARE(d.integer("FISNO"), 7);
                    QCOMPARE(d.integer("ISLEMTIPI"), t.islem);
                    QCOMPARE(d.text("ISLEMTIPIA"), s(t.islemA));
                    QCOMPARE(d.integer("ODENDIMI"), 1);
                    QCOMPARE(d.text("ODENDIMIA"), QStringLiteral("Evet"));
                    QCOMPARE(d.dateTime("TARIH").date(), kGun);
                    QCOMPARE(d.dateTime("VADETARIH").date(), kGun.addDays(kart == a ? 10 : 20));
                    QCOMPARE(d.text("EVRAKNO"), QStringLiteral("%1%2").arg(kart == a ? "A" : "B").arg(t.tur));
                    QCOMPARE(d.text("KKULLANICI"), s("AYŞE"));
                    QCOMPARE(d.text("HAROZELKOD"), QStringLiteral("K1"));
                    QVERIFY(!d.isNull("KTARIHSAAT"));
                }
            }
        }
    }

    // The checks: no target, no lines, a used number, and a card that moved meanwhile (the
    // line is named, nothing is stored, the lines keep MOD 0).
    void checks()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        f.c.insert("carihareket", {"TIP", "SIRA", "FISNO"}, {"M2", 1, 3});
        const qint64 a = f.kart(false, "123", "M1"), b = f.kart(false, "124", "M1");
        const struct {
            int tur;
            qint64 hedef, no;
            bool satirli;
            const char* mesaj;
        } durumlar[] = {{1, 0, 8, true, "Portföy Hesabı seçili değil"},
                        {2, 0, 8, true, "Cirolanacak cari hesap seçili değil"},
                        {1, -1, 8, false, "Bordroda hiç hareket yok. Bu şekilde kaydedilemez"},
                        {1, -1, 3, true, "Belirtilen bordro numarası başka bir bordro için kullanılmış"}};
        for (const auto& d : durumlar) {
            ChequeSlip slip = f.slip(d.tur, d.hedef < 0 ? f.p2 : d.hedef);
            if (d.satirli)
                slip.evraklariEkle({a});
            QCOMPARE(slip.kaydet(d.no), ChequeSlip::Sonuc::Hata);
            QCOMPARE(slip.hata(), s(d.mesaj));
        }
        ChequeSlip slip = f.slip(1, f.p2);
        QCOMPARE(slip.evraklariEkle({a, b}), 2);
        f.c.exec("UPDATE cektanim SET DURUM='M3' WHERE ID=?", {b});
        QVERIFY(!slip.evrakUygunmu(b) && slip.evrakUygunmu(a));
        QCOMPARE(slip.kaydet(8), ChequeSlip::Sonuc::UygunsuzEvrak);
        QCOMPARE(slip.uygunsuzSatir(), 1);
        QCOMPARE(slip.hata(), s("Bordrodaki 124 numaralı müşteri evrağı değiştirilmiş ya da işlem görmüş, bordroya işlenemiyor. "
                                "Şimdi bordrodan silinsin mi?"));
        QCOMPARE(f.tumBacaklar(), 1);
        QCOMPARE(f.hal(false, a), QStringLiteral("M1|0|%1").arg(f.p1));
        QCOMPARE(modlar(slip), (QStringList{"123=0", "124=0"}));
        QVERIFY(slip.yeni());
    }

    // A card whose amount changed after it was put on a new slip (its entry edited to 1.234,50, a
    // note collected in part down to 60) is refused at the save as a changed paper, naming its
    // line, and nothing is stored; removed and added again it goes with the card's amount. The
    // save moved the old amount: 1.000 out of the portfolio for a cheque of 1.234,50.
    void amountChangedSinceAdded_data()
    {
        QTest::addColumn<int>("tur");
        QTest::addColumn<QString>("degisiklik");
        QTest::addColumn<double>("yeniTutar");
        QTest::newRow("cheque entry edited") << 1 << "UPDATE cektanim SET TUTAR=1234.5 WHERE ID=?" << 1234.5;
        QTest::newRow("cheque endorsed, edited") << 2 << "UPDATE cektanim SET TUTAR=999.99 WHERE ID=?" << 999.99;
        QTest::newRow("note collected in part") << 3 << "UPDATE senettanim SET KALAN=60 WHERE ID=?" << 60.0;
    }
    void amountChangedSinceAdded()
    {
        QFETCH(int, tur);
        QFETCH(QString, degisiklik);
        QFETCH(double, yeniTutar);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        const bool senet = tur >= 3;
        const qint64 a = f.kart(senet, "A-1", "M1", 250), b = f.kart(senet, "B-2", "M1", 1000);
        ChequeSlip slip = f.slip(tur, tur % 2 ? f.p2 : f.cari2);
        QCOMPARE(slip.evraklariEkle({a, b}), 2);
        QVERIFY(f.c.exec(degisiklik, {b}));
        QCOMPARE(slip.kaydet(8), ChequeSlip::Sonuc::UygunsuzEvrak);
        QCOMPARE(slip.uygunsuzSatir(), 1);
        QCOMPARE(slip.hata(), s("Bordrodaki B-2 numaralı müşteri evrağı değiştirilmiş ya da işlem görmüş, bordroya işlenemiyor. "
                                "Şimdi bordrodan silinsin mi?"));
        QCOMPARE(f.tumBacaklar(), 0);
        QCOMPARE(f.hal(senet, b), QStringLiteral("M1|0|%1").arg(f.p1));
        slip.satirKaldir(1);
        QCOMPARE(slip.evraklariEkle({b}), 1);
        QCOMPARE(slip.kaydet(8), ChequeSlip::Sonuc::Tamam);
        const QString kolon = senet ? "SENETID" : "CEKID";
        QCOMPARE(f.c.scalar("SELECT ALACAK FROM carihareket WHERE SIRA=1 AND " + kolon + "=?", {b}).toDouble(), yeniTutar);
        QCOMPARE(f.c.scalar("SELECT BORC FROM carihareket WHERE SIRA=2 AND " + kolon + "=?", {b}).toDouble(), yeniTutar);
        QCOMPARE(f.c.scalar("SELECT ALACAK FROM carihareket WHERE SIRA=1 AND " + kolon + "=?", {a}).toDouble(), 250.0);
    }

    // Two clerks endorse the same cheque at once: another user's posting has changed the card in
    // a transaction not yet committed when this slip is saved. The save waits for it and finds the
    // card moved, so the cheque is not endorsed a second time (its legs and state stay the
    // other posting's) and the slip stores nothing.
    void cardTakenMeanwhileByAnotherUser()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        const qint64 a = f.kart(false, "125", "M1", 1234.5), b = f.kart(false, "126", "M1", 12345678.9);
        ChequeSlip slip = f.slip(2, f.cari2);
        QCOMPARE(slip.evraklariEkle({a, b}), 2);

        std::promise<QString> basladi;
        std::thread baska([&] {
            db::Connection c;
            if (!c.open(tdb->connectionText()) || !c.begin() ||
                !c.exec("UPDATE cektanim SET DURUM='M3', ODENDIMI=1 WHERE ID=?", {b}) ||
                c.insert("carihareket", {"TIP", "SIRA", "CEKID", "FISNO"}, {"M3", 1, b, 99}) <= 0) {
                basladi.set_value(c.lastError());
                return;
            }
            basladi.set_value({});
            std::this_thread::sleep_for(std::chrono::milliseconds(800)); // the slip's save runs now
            c.commit();
        });
        const QString hata = basladi.get_future().get();
        const ChequeSlip::Sonuc sonuc = slip.kaydet(8);
        baska.join();
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
        QCOMPARE(sonuc, ChequeSlip::Sonuc::UygunsuzEvrak);
        QCOMPARE(slip.uygunsuzSatir(), 1);
        QCOMPARE(f.tumBacaklar(), 1); // the other posting's leg alone
        QCOMPARE(f.bacaklar("M3", 8), 0);
        QCOMPARE(f.hal(false, a), QStringLiteral("M1|0|%1").arg(f.p1));
        QCOMPARE(f.hal(false, b), QStringLiteral("M3|1|%1").arg(f.p1));
        QVERIFY(slip.yeni());

        // Without the moved cheque the slip goes through with the other one.
        slip.satirKaldir(1);
        QCOMPARE(slip.kaydet(8), ChequeSlip::Sonuc::Tamam);
        QCOMPARE(f.bacaklar("M3", 8), 2);
        QCOMPARE(f.hal(false, a), QStringLiteral("M3|1|%1").arg(f.p1));
    }

    // A stored slip's new lines put in against ID order while another save, locking the same
    // cards in ID order, holds the first and then takes the second: both saves go through, one
    // waiting for the other, and neither is failed as a deadlock.
    void crossingSavesWaitInsteadOfDeadlock()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        const qint64 x = f.kart(false, "124", "M1"), a = f.kart(false, "125", "M1", 1234.5),
                     b = f.kart(false, "126", "M1", 12345678.9);
        ChequeSlip slip = f.slip(2, f.cari2);
        QCOMPARE(slip.evraklariEkle({x}), 1);
        QCOMPARE(slip.kaydet(8), ChequeSlip::Sonuc::Tamam);
        QCOMPARE(slip.evraklariEkle({b, a}), 2); // grid order b, a; a has the lower ID

        std::promise<void> basladi;
        QString hata;
        std::thread baska([&] {
            db::Connection c;
            const auto kilitle = [&c](qint64 id) {
                return !c.query("SELECT ID FROM cektanim WHERE ID=?" + c.dialect().forUpdate(), {id}).isEmpty();
            };
            if (!c.open(tdb->connectionText()) || !c.begin() || !kilitle(a)) {
                hata = c.lastError();
                basladi.set_value();
                return;
            }
            basladi.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(500)); // the slip's save waits now
            if (!kilitle(b) || !c.commit())
                hata = c.lastError();
        });
        basladi.get_future().get();
        const ChequeSlip::Sonuc sonuc = slip.kaydet(8);
        baska.join();
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
        QCOMPARE(sonuc, ChequeSlip::Sonuc::Tamam);
        QCOMPARE(f.bacaklar("M3", 8), 6);
        QCOMPARE(f.hal(false, a), QStringLiteral("M3|1|%1").arg(f.p1));
        QCOMPARE(f.hal(false, b), QStringLiteral("M3|1|%1").arg(f.p1));
    }

    // A stored slip cancelled or saved while another user's posting, not yet committed, collects
    // one of its cheques at the bank. The cancel or save waits for it and finds the cheque moved:
    // the collection keeps its state and legs, the slip all of its own. Without the wait the
    // cancel put the collected cheque back in the portfolio beside its collection.
    void storedSlipWhileAnotherUserMovesACard_data()
    {
        QTest::addColumn<bool>("iptal");
        QTest::newRow("cancel") << true;
        QTest::newRow("save with a line marked") << false;
    }
    void storedSlipWhileAnotherUserMovesACard()
    {
        QFETCH(bool, iptal);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        const qint64 a = f.kart(false, "125", "M1", 1234.5), b = f.kart(false, "126", "M1", 12345678.9);
        ChequeSlip slip = f.slip(1, f.p2);
        QCOMPARE(slip.evraklariEkle({a, b}), 2);
        QCOMPARE(slip.kaydet(3), ChequeSlip::Sonuc::Tamam);
        ChequeSlip acik(f.c, 1, s("AYŞE"));
        QVERIFY(acik.eskiBordroAc(3));
        acik.satirIsaretle(0, true);

        std::promise<QString> basladi;
        std::thread baska([&] {
            db::Connection c;
            if (!c.open(tdb->connectionText()) || !c.begin() ||
                !c.exec("UPDATE cektanim SET DURUM='M4', ODENDIMI=1 WHERE ID=?", {b}) ||
                c.insert("carihareket", {"TIP", "SIRA", "CEKID", "PORTFOYID"}, {"M4", 1, b, f.p2}) <= 0) {
                basladi.set_value(c.lastError());
                return;
            }
            basladi.set_value({});
            std::this_thread::sleep_for(std::chrono::milliseconds(800)); // the slip's cancel or save runs now
            c.commit();
        });
        const QString hata = basladi.get_future().get();
        const bool gecti = iptal ? acik.iptal() : acik.kaydet(3) == ChequeSlip::Sonuc::Tamam;
        baska.join();
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
        QVERIFY(!gecti);
        QCOMPARE(acik.hata(), s("Bordrodaki evraklardan biri veya birkaçı bordronun önceki kaydedilişinden sonra hareket "
                                "görmüş. Bu bordroyu değiştiremezsiniz"));
        QCOMPARE(f.hal(false, b), QStringLiteral("M4|1|%1").arg(f.p2));
        QCOMPARE(f.hal(false, a), QStringLiteral("M2|0|%1").arg(f.p2));
        QCOMPARE(f.bacaklar("M2", 3), 4);
        QCOMPARE(f.c.scalar("SELECT COUNT(*) FROM carihareket WHERE TIP='M4'").toInt(), 1);
    }

    // A stored slip cancelled or saved while another user locks one of its lines from the
    // journal, not yet committed: the cancel or save waits for the lock and refuses, and the slip
    // keeps its lines, legs and lock. Without the wait the cancel deleted the locked line and the
    // journal's "Tüm Evraklar Kilitlendi" stood over a document that was gone.
    void storedSlipWhileAnotherUserLocksALine_data()
    {
        QTest::addColumn<bool>("iptal");
        QTest::newRow("cancel") << true;
        QTest::newRow("save with a line marked") << false;
    }
    void storedSlipWhileAnotherUserLocksALine()
    {
        QFETCH(bool, iptal);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        const qint64 a = f.kart(false, "125", "M1", 1234.5), b = f.kart(false, "126", "M1", 12345678.9);
        ChequeSlip slip = f.slip(1, f.p2);
        QCOMPARE(slip.evraklariEkle({a, b}), 2);
        QCOMPARE(slip.kaydet(3), ChequeSlip::Sonuc::Tamam);
        ChequeSlip acik(f.c, 1, s("AYŞE"));
        QVERIFY(acik.eskiBordroAc(3));
        acik.satirIsaretle(0, true);
        const qint64 satir = f.c.scalar("SELECT ISLEMID FROM carihareket WHERE CEKID=? AND TIP='M2' AND SIRA=1", {b}).toLongLong();
        bool gecti = true;
        const QString hata = finanstest::baskaKullaniciIken(
            tdb->connectionText(),
            [&](db::Connection& c) { return c.exec("UPDATE carihareket SET KILITLI=1 where ISLEMID=? or ID=?", {satir, satir}); },
            [&] { gecti = iptal ? acik.iptal() : acik.kaydet(3) == ChequeSlip::Sonuc::Tamam; });
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
        QVERIFY(!gecti);
        QCOMPARE(acik.hata(), s("Üzerinde Çalıştığınız Evrak Değitirilmemesi İçin Kilitlenmiş"));
        QCOMPARE(f.bacaklar("M2", 3), 4);
        QCOMPARE(f.c.scalar("SELECT COUNT(*) FROM carihareket WHERE ISLEMID=? AND KILITLI=1", {satir}).toInt(), 2);
        QCOMPARE(f.hal(false, a), QStringLiteral("M2|0|%1").arg(f.p2));
        QCOMPARE(f.hal(false, b), QStringLiteral("M2|0|%1").arg(f.p2));
    }

    // Adding: cards on the slip are skipped, unknown IDs too, the chosen order is kept, and a
    // marked line's card can be added again.
    void adding()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        const qint64 a = f.kart(false, "A", "M1"), b = f.kart(false, "B", "M6"), c = f.kart(false, "C", "M7");
        QCOMPARE(ChequeSlip::secimIdleri(QStringLiteral("%1|%2|%3|").arg(c).arg(a).arg(b)), (QList<qint64>{c, a, b}));
        ChequeSlip slip = f.slip(1, f.p2);
        QVERIFY(slip.evrakEkle(b));
        QVERIFY(!slip.evrakEkle(b));
        QCOMPARE(slip.evraklariEkle({c, b, a}), 2);
        QCOMPARE(modlar(slip), (QStringList{"B=0", "C=0", "A=0"}));
        QCOMPARE(slip.evraklariEkle({a, b, 999999}), 0);
        QCOMPARE(slip.kaydet(1), ChequeSlip::Sonuc::Tamam);
        slip.satirIsaretle(0, true);
        QVERIFY(!slip.bordrodaVar(b));
        QCOMPARE(slip.evraklariEkle({b}), 1);
        QCOMPARE(modlar(slip), (QStringList{"B=1", "C=2", "A=2", "B=0"}));
        QCOMPARE(slip.rx().valueAt(3, slip.rx().fieldIndex("CHKOD")).toString(), QStringLiteral("120.001"));
        QCOMPARE(slip.kaydet(1), ChequeSlip::Sonuc::Tamam); // its old legs go before the new ones come
        QCOMPARE(modlar(slip), (QStringList{"C=2", "A=2", "B=2"}));
        QCOMPARE(f.c.scalar("SELECT COUNT(*) FROM carihareket WHERE CEKID=? AND FISNO=1", {b}).toLongLong(), 2);
        QCOMPARE(f.hal(false, b), QStringLiteral("M2|0|%1").arg(f.p2));
    }

    // The summary over the lines not marked: 10 and 20 days with 100 and 300 give 2, 15, 17 and
    // 400; a later date recomputes; a due date before the slip date counts negative days.
    void summary()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        ChequeSlip slip = f.slip(3, f.p2);
        slip.evraklariEkle({f.kart(true, "S1", "M1", 100, 10), f.kart(true, "S2", "M1", 300, 20)});
        const auto ozet = [&slip] {
            QList<double> out;
            for (int i = 0; i < 4; ++i)
                out << slip.arx().valueAt(i, slip.arx().fieldIndex("B")).toDouble();
            return out;
        };
        const struct {
            QDate tarih;
            QList<double> beklenen;
        } durumlar[] = {{kGun, {2, 15, 17, 400}},
                        {kGun.addDays(15), {2, 0, 2, 400}},   // -5 and 5: 0; (-500 + 1500) / 400 = 2.5
                        {kGun.addDays(31), {2, -16, -13, 400}}}; // -21 and -11: -16; -5,300 / 400 cut = -13
        for (const auto& d : durumlar) {
            slip.setTarih(d.tarih);
            QCOMPARE(ozet(), d.beklenen);
        }
        QCOMPARE(slip.arx().valueAt(0, slip.arx().fieldIndex("A")).toString(), s("Senet Sayısı"));
        QCOMPARE(slip.arx().valueAt(2, slip.arx().fieldIndex("C")).toString(), s("Gün"));
        slip.setTarih(kGun);
        QVERIFY(slip.kaydet(1) == ChequeSlip::Sonuc::Tamam);
        slip.satirIsaretle(1, true);
        QCOMPARE(ozet(), (QList<double>{1, 10, 10, 100}));
    }

    // The print data without a window: a note slip's five columns, the line marked for removal
    // left out of the lines, the count and the sum; the heading values as given.
    void printData()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        ChequeSlip slip = f.slip(3, f.p2);
        slip.evraklariEkle({f.kart(true, "S1", "M1", 100, 10), f.kart(true, "S2", "M1", 1250.5, 20)});
        QCOMPARE(slip.kaydet(7), ChequeSlip::Sonuc::Tamam);
        slip.satirIsaretle(0, true);
        const finance::BordroBaskisi b = finance::bordroBaskisi(slip, s("ÇAY EVİ"), s("TAHSİL BANKASI"), 7);
        QCOMPARE(b.firma, s("ÇAY EVİ"));
        QCOMPARE(b.baslik, slip.tur().baslik);
        QCOMPARE(b.hedef, s("TAHSİL BANKASI"));
        QCOMPARE(b.no, 7);
        QCOMPARE(b.tarih, kGun);
        QVERIFY(b.senet);
        QCOMPARE(b.satirlar, (QList<QStringList>{{"S2", "120.001", s("ÇAYCI AHMET"), "06.01.2027", "1.250,50"}}));
        QCOMPARE(b.adet, 1);
        QCOMPARE(b.toplam, 1250.5);
    }

    // A stored deposit slip: one line marked, one kept, one added. The marked card gets back the
    // state of its latest remaining movement (returned from collection: M7) in leg 1's portfolio;
    // the kept one is rewritten with the new date and number; the new one gets its two legs.
    void storedSlipChanged()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        const qint64 a = f.kart(false, "A", "M7"), b = f.kart(false, "B", "M1"), c = f.kart(false, "C", "M1");
        f.hareket("M5", false, a);
        {
            ChequeSlip ilk = f.slip(1, f.p2);
            ilk.evraklariEkle({a, b});
            QVERIFY(ilk.kaydet(4) == ChequeSlip::Sonuc::Tamam);
        }
        ChequeSlip slip(f.c, 1, s("MEHMET"));
        QVERIFY(!slip.eskiBordroAc(99));
        QVERIFY(slip.eskiBordroAc(4));
        QCOMPARE(slip.hedef(), f.p2);
        QCOMPARE(slip.tarih(), kGun);
        QCOMPARE(modlar(slip), (QStringList{"A=2", "B=2"}));
        slip.satirIsaretle(0, true);
        QCOMPARE(slip.evraklariEkle({c}), 1);
        slip.setTarih(kGun.addDays(1));
        QCOMPARE(slip.degisiklikKontrol(5), QString());
        QCOMPARE(slip.kaydet(5), ChequeSlip::Sonuc::Tamam);
        QCOMPARE(modlar(slip), (QStringList{"B=2", "C=2"}));
        QCOMPARE(f.bacaklar("M2", 4), 0);
        QCOMPARE(f.bacaklar("M2", 5), 4);
        QCOMPARE(f.c.scalar("SELECT COUNT(*) FROM carihareket WHERE CEKID=?", {a}).toLongLong(), 1); // its M5 stays
        QCOMPARE(f.hal(false, a), QStringLiteral("M7|0|%1").arg(f.p1));
        QCOMPARE(f.hal(false, c), QStringLiteral("M2|0|%1").arg(f.p2));
        db::Dataset kept = f.c.query("SELECT TARIH, DKULLANICI, DTARIHSAAT, KKULLANICI FROM carihareket WHERE CEKID=?", {b});
        for (kept.first(); !kept.eof(); kept.next()) {
            QCOMPARE(kept.dateTime("TARIH").date(), kGun.addDays(1));
            QCOMPARE(kept.text("DKULLANICI"), s("MEHMET"));
            QCOMPARE(kept.text("KKULLANICI"), s("AYŞE"));
            QVERIFY(!kept.isNull("DTARIHSAAT"));
        }

        // Every line marked: no leg keeps the number.
        for (int i = 0; i < slip.satirSayisi(); ++i)
            slip.satirIsaretle(i, true);
        QVERIFY(slip.tumuIsaretli());
        QCOMPARE(slip.kaydet(5), ChequeSlip::Sonuc::Tamam);
        QCOMPARE(f.bacaklar("M2", 5), 0);
        QCOMPARE(slip.satirSayisi(), 0);
        QCOMPARE(f.hal(false, b), QStringLiteral("M1|0|%1").arg(f.p1));
    }

    // An endorsement slip cancelled: every card back (ODENDIMI 0), no leg left; a later movement
    // or a locked leg refuses the change and the cancel, changing nothing.
    void cancelAndRefusals()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        const qint64 a = f.kart(true, "S-1", "M1"), b = f.kart(true, "S-2", "M6");
        f.hareket("Z7", true, b); // returned from an earlier endorsement
        ChequeSlip slip = f.slip(4, f.cari2);
        slip.evraklariEkle({a, b});
        QVERIFY(slip.kaydet(2) == ChequeSlip::Sonuc::Tamam);
        QCOMPARE(f.hal(true, a), QStringLiteral("M3|1|%1").arg(f.p1));

        const QString hareketGordu = s("Bordrodaki evraklardan biri veya birkaçı bordronun önceki kaydedilişinden sonra hareket "
                                       "görmüş. Bu bordroyu değiştiremezsiniz");
        const QString kilitli = s("Üzerinde Çalıştığınız Evrak Değitirilmemesi İçin Kilitlenmiş");
        const qint64 sonraki = f.hareket("Z7", true, a);
        QCOMPARE(slip.degisiklikKontrol(2), hareketGordu);
        QCOMPARE(slip.kaydet(2), ChequeSlip::Sonuc::Hata);
        QCOMPARE(slip.hata(), hareketGordu);
        QVERIFY(!slip.iptal());
        QCOMPARE(slip.hata(), hareketGordu);
        f.c.exec("DELETE FROM carihareket WHERE ID=?", {sonraki});
        f.c.exec("UPDATE carihareket SET KILITLI=1 WHERE SENETID=? AND SIRA=1", {b});
        QCOMPARE(slip.kaydet(2), ChequeSlip::Sonuc::Hata);
        QCOMPARE(slip.hata(), kilitli);
        QVERIFY(!slip.iptal());
        QCOMPARE(slip.hata(), kilitli);
        QCOMPARE(f.bacaklar("Z3", 2), 4);
        QCOMPARE(modlar(slip), (QStringList{"S-1=2", "S-2=2"}));

        f.c.exec("UPDATE carihareket SET KILITLI=0");
        QVERIFY2(slip.iptal(), qPrintable(slip.hata()));
        QCOMPARE(f.bacaklar("Z3", 2), 0);
        QCOMPARE(f.hal(true, a), QStringLiteral("M1|0|%1").arg(f.p1));
        QCOMPARE(f.hal(true, b), QStringLiteral("M6|0|%1").arg(f.p1)); // the state its return left
        QCOMPARE(slip.satirSayisi(), 0);
    }

    // A cancelled slip of cards with earlier movements, cheques and notes: each card takes the
    // state of its newest remaining movement that sets one (not the oldest one, and past a
    // portfolio change, which sets none), M1 without one, and the portfolio its leg 1 came from,
    // cards of one state in two portfolios kept apart; the earlier movements stay.
    void cancelRestoresEachCard()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        const qint64 p3 = f.c.insert("portfoytanim", {"PORTFOYKOD", "PORTFOYISIM"}, {"P3", s("ŞUBE KASASI")});
        const struct {
            const char* no;
            QStringList onceki; // oldest first
            bool ikinciPortfoy;
            const char* sonra;
        } kartlar[] = {{"A", {"M7", "M5"}, false, "M7|0"}, {"B", {"M5", "M7"}, true, "M6|0"},
                       {"C", {"M7", "M8"}, false, "M6|0"}, {"D", {}, true, "M1|0"},
                       {"E", {"M6"}, false, "M8|1"},       {"F", {"M5"}, true, "M7|0"}};
        for (const int tur : {1, 3}) {
            const bool senet = tur == 3;
            QList<qint64> idler;
            for (const auto& k : kartlar) {
                const qint64 portfoy = k.ikinciPortfoy ? p3 : f.p1;
                idler << f.kart(senet, QStringLiteral("%1%2").arg(k.no).arg(tur), "M1", 100, 30, portfoy);
                for (QString kod : k.onceki)
                    f.hareket(qPrintable(senet ? kod.replace(u'M', u'Z') : kod), senet, idler.last());
            }
            ChequeSlip ilk = f.slip(tur, f.p2);
            QCOMPARE(ilk.evraklariEkle(idler), int(idler.size()));
            QCOMPARE(ilk.kaydet(6), ChequeSlip::Sonuc::Tamam);
            ChequeSlip slip(f.c, tur, s("MEHMET"));
            QVERIFY(slip.eskiBordroAc(6));
            QVERIFY2(slip.iptal(), qPrintable(slip.hata()));
            QCOMPARE(f.bacaklar(senet ? "Z2" : "M2", 6), 0);
            for (qsizetype i = 0; i < idler.size(); ++i) {
                const auto& k = kartlar[i];
                QCOMPARE(f.hal(senet, idler[i]), QStringLiteral("%1|%2").arg(k.sonra).arg(k.ikinciPortfoy ? p3 : f.p1));
                QCOMPARE(f.c.scalar(QStringLiteral("SELECT COUNT(*) FROM carihareket WHERE %1=?").arg(senet ? "SENETID" : "CEKID"),
                                    {idler[i]})
                             .toLongLong(),
                         k.onceki.size());
            }
        }
    }

    // A failure forced on the second line's first leg: no leg and no card changed, the lines
    // kept with MOD 0; once the fault is gone the same number saves.
    void failureLeavesNothing()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        const qint64 a = f.kart(false, "A", "M1"), b = f.kart(false, "B", "M1");
        QVERIFY(finanstest::carihareketReddet(f.c, QStringLiteral("NEW.CEKID = %1").arg(b)));
        ChequeSlip slip = f.slip(2, f.cari2);
        slip.evraklariEkle({a, b});
        QCOMPARE(slip.kaydet(1), ChequeSlip::Sonuc::Hata);
        QVERIFY2(slip.hata().contains("reddedildi"), qPrintable(slip.hata()));
        QCOMPARE(f.tumBacaklar(), 0);
        QCOMPARE(f.hal(false, a), QStringLiteral("M1|0|%1").arg(f.p1));
        QCOMPARE(modlar(slip), (QStringList{"A=0", "B=0"}));
        QVERIFY(slip.yeni());
        QCOMPARE(slip.rx().valueAt(0, slip.rx().fieldIndex("CHISLEMID")).toLongLong(), 0);
        QVERIFY(finanstest::reddiKaldir(f.c));
        QCOMPARE(slip.kaydet(1), ChequeSlip::Sonuc::Tamam);
        QCOMPARE(f.bacaklar("M3", 1), 4);
    }

    // A stored slip still open while one of its lines was deleted elsewhere (the movement opened
    // from the journal and deleted, its cheque back in the portfolio): saving the slip's changes
    // is refused and changes nothing, as it would put the cheque at the bank again with no
    // movement taking it there; opened anew, the slip saves its remaining line. Both kinds.
    void lineDeletedMeanwhile_data()
    {
        QTest::addColumn<int>("tur");
        QTest::newRow("cheque deposit") << 1;
        QTest::newRow("note endorsement") << 4;
    }
    void lineDeletedMeanwhile()
    {
        QFETCH(int, tur);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        const bool senet = tur == 4;
        const qint64 hedef = senet ? f.cari2 : f.p2;
        const qint64 a = f.kart(senet, "A", "M1", 1234.5), b = f.kart(senet, "B", "M1", 12345678.9);
        ChequeSlip slip = f.slip(tur, hedef);
        QCOMPARE(slip.evraklariEkle({a, b}), 2);
        QCOMPARE(slip.kaydet(3), ChequeSlip::Sonuc::Tamam);
        const qint64 islem = slip.rx().valueAt(0, slip.rx().fieldIndex("ISLEMID")).toLongLong();
        finance::PaperMovementDelete sil(f.c);
        QVERIFY2(senet ? sil.senetHareketiSil(islem) : sil.cekHareketiSil(islem), qPrintable(sil.hata()));
        QCOMPARE(f.hal(senet, a), QStringLiteral("M1|0|%1").arg(f.p1));
        const QString once = islemtest::tumSatirlar(f.c, {"carihareket", "cektanim", "senettanim"});

        slip.setTarih(kGun.addDays(2));
        QCOMPARE(slip.kaydet(3), ChequeSlip::Sonuc::Hata);
        QCOMPARE(slip.hata(), s("Bordrodaki evraklardan biri veya birkaçı bordronun önceki kaydedilişinden sonra hareket "
                                "görmüş. Bu bordroyu değiştiremezsiniz"));
        QCOMPARE(islemtest::tumSatirlar(f.c, {"carihareket", "cektanim", "senettanim"}), once);

        ChequeSlip yeniden(f.c, tur, s("MEHMET"));
        QVERIFY(yeniden.eskiBordroAc(3));
        QCOMPARE(modlar(yeniden), QStringList{"B=2"});
        yeniden.setTarih(kGun.addDays(2));
        QCOMPARE(yeniden.kaydet(3), ChequeSlip::Sonuc::Tamam);
        QCOMPARE(f.hal(senet, a), QStringLiteral("M1|0|%1").arg(f.p1));
        QCOMPARE(f.hal(senet, b).section(u'|', 0, 1), senet ? QStringLiteral("M3|1") : QStringLiteral("M2|0"));
        QCOMPARE(f.bacaklar(senet ? "Z3" : "M2", 3), 2);
    }
};

QTEST_MAIN(TestChequeSlip)
#include "test_cheque_slip.moc"
