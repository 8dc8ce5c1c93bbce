// Cheques and notes carried through slips and the postings after them on the run's engine: a
// deposit collected at the bank or returned unpaid, an endorsement returned, each step's card
// state, legs and balances, the slip refused while a later movement stands and undone whole once
// it is deleted.
#include "finance/cheque_slip.h"
#include "finance/paper_movement_delete.h"
#include "finance/transaction_poster.h"

#include "islem_firmalari.h"

#include "dbupdate/firm_test_database.h"

#include <QtTest>

namespace {

using namespace islemtest;
using finance::ChequeSlip;

// A customer, a supplier and a bank account; p1 a cash portfolio, p2 a bank portfolio booking its
// collections on the bank account.
struct Firma : islemtest::KayitFirmasi {
    explicit Firma(db::Connection& baglanti) : KayitFirmasi(baglanti, {"musteri", "tedarikci", "banka"})
    {
        kart.insert("p1", c.insert("portfoytanim", {"PORTFOYKOD", "PORTFOYISIM"}, {"P1", "KASA"}));
        kart.insert("p2", c.insert("portfoytanim", {"PORTFOYKOD", "PORTFOYISIM", "BANKAHESAPID"},
                                   {"P2", s("TAHSİL BANKASI"), kart["banka"]}));
    }
    // A customer cheque in p1 with its entry transaction.
    qint64 cek(const char* no, double tutar)
    {
        const qint64 id = c.insert("cektanim", {"CEKNO", "DURUM", "CHID", "PORTFOYID", "TUTAR", "VADETARIH", "ODENDIMI"},
                                   {no, "M1", kart["musteri"], kart["p1"], tutar, QDateTime(kGun.addDays(45), QTime(0, 0)), 0});
        const qint64 bir = c.insert("carihareket", {"TIP", "SIRA", "CEKID", "CHID", "ALACAK", "BORC", "TARIH"},
                                    {"M1", 1, id, kart["musteri"], tutar, 0.0, QDateTime(kGun.addDays(-3), QTime(0, 0))});
        c.exec("UPDATE carihareket SET ISLEMID=? WHERE ID=?", {bir, bir});
        c.insert("carihareket", {"TIP", "SIRA", "CEKID", "PORTFOYID", "BORC", "ALACAK", "ISLEMID", "TARIH"},
                 {"M1", 2, id, kart["p1"], tutar, 0.0, bir, QDateTime(kGun.addDays(-3), QTime(0, 0))});
        return id;
    }
    ChequeSlip slip(int tur, const char* hedef)
    {
        ChequeSlip b(c, tur, s("AYŞE"));
        b.yeniBordro(kGun);
        b.setHedef(kart[s(hedef)]);
        return b;
    }
    qint64 hareket(const char* kod, qint64 cekId, const char* portfoy = "p1")
    {
        TransactionInput g;
        g.kod = s(kod);
        g.tarih = kGun.addDays(1);
        g.tutar = c.scalar("SELECT TUTAR FROM cektanim WHERE ID=?", {cekId}).toDouble();
        g.portfoy = kart[s(portfoy)];
        g.cek = cekId;
        return kaydet(g);
    }
    // DURUM|ODENDIMI|portfolio of a cheque.
    QString hal(qint64 id)
    {
        db::Dataset d = c.query("SELECT DURUM, ODENDIMI, PORTFOYID FROM cektanim WHERE ID=?", {id});
        d.first();
        const qint64 p = d.integer("PORTFOYID");
        return QStringLiteral("%1|%2|%3").arg(d.text("DURUM")).arg(d.integer("ODENDIMI")).arg(p == kart["p1"] ? "p1" : p == kart["p2"] ? "p2" : QString::number(p));
    }
    // Debit minus credit of an account card, of a portfolio with `portfoy`.
    double bakiye(const char* ad, bool portfoy = false)
    {
        return c.scalar(QStringLiteral("SELECT COALESCE(SUM(BORC-ALACAK),0) FROM carihareket WHERE %1=?")
                            .arg(portfoy ? "PORTFOYID" : "CHID"),
                        {kart[s(ad)]})
            .toDouble();
    }
    qint64 bacaklar(const char* tip) { return c.scalar("SELECT COUNT(*) FROM carihareket WHERE TIP=?", {tip}).toLongLong(); }
};

} // namespace

class TestSlipLifecycle : public QObject {
    Q_OBJECT
private slots:
    // A deposit slip of two cheques: one collected at the bank, one returned unpaid into p1. The
    // bank account holds the collected amount, p2 nothing; the stored slip can neither change nor
    // be cancelled while the later movements stand; deleted, each card is back at collection, and
    // the cancel then puts both back in p1 with no slip leg left.
    void depositCollectedAndReturned()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        const qint64 a = f.cek("A-1", 12345678.9), b = f.cek("B-2", 1234.5);
        ChequeSlip slip = f.slip(1, "p2");
        QCOMPARE(slip.evraklariEkle({a, b}), 2);
        QCOMPARE(slip.kaydet(4), ChequeSlip::Sonuc::Tamam);
        QCOMPARE(f.hal(a), QStringLiteral("M2|0|p2"));
        QCOMPARE(f.bakiye("p2", true), 12345678.9 + 1234.5);
        QCOMPARE(f.bakiye("p1", true), 0.0);

        const qint64 tahsil = f.hareket("M4", a), iade = f.hareket("M5", b, "p1");
        QVERIFY(tahsil > 0 && iade > 0);
        QCOMPARE(f.hal(a), QStringLiteral("M4|1|p2"));
        QCOMPARE(f.hal(b), QStringLiteral("M7|0|p1"));
        QCOMPARE(f.bakiye("banka"), 12345678.9);
        QCOMPARE(f.bakiye("p2", true), 0.0);
        QCOMPARE(f.bakiye("p1", true), 1234.5);

        ChequeSlip acik(f.c, 1, s("AYŞE"));
        QVERIFY(acik.eskiBordroAc(4));
        QCOMPARE(acik.satirSayisi(), 2);
        acik.satirIsaretle(1, true);
        QCOMPARE(acik.kaydet(4), ChequeSlip::Sonuc::Hata);
        QVERIFY(!acik.iptal());
        QCOMPARE(f.bacaklar("M2"), 4);
        QCOMPARE(f.hal(a), QStringLiteral("M4|1|p2"));

        finance::PaperMovementDelete sil(f.c);
        QVERIFY2(sil.cekHareketiSil(tahsil) && sil.cekHareketiSil(iade), qPrintable(sil.hata()));
        QCOMPARE(f.hal(a), QStringLiteral("M2|0|p2"));
        QCOMPARE(f.hal(b), QStringLiteral("M2|0|p2"));
        QCOMPARE(f.bakiye("banka"), 0.0);

        ChequeSlip yeniden(f.c, 1, s("AYŞE"));
        QVERIFY(yeniden.eskiBordroAc(4));
        QVERIFY2(yeniden.iptal(), qPrintable(yeniden.hata()));
        QCOMPARE(f.hal(a), QStringLiteral("M1|0|p1"));
        QCOMPARE(f.hal(b), QStringLiteral("M1|0|p1"));
        QCOMPARE(f.bacaklar("M2"), 0);
        QCOMPARE(f.bakiye("p2", true), 0.0);
        QCOMPARE(f.bakiye("p1", true), 12345678.9 + 1234.5);
    }

    // A cheque returned unpaid and deposited again on a second slip: undoing that slip gives it
    // back as returned (M7) in p1, not as a fresh portfolio cheque.
    void returnedChequeDepositedAgain()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        const qint64 a = f.cek("A-1", 500);
        ChequeSlip ilk = f.slip(1, "p2");
        QCOMPARE(ilk.evraklariEkle({a}), 1);
        QCOMPARE(ilk.kaydet(1), ChequeSlip::Sonuc::Tamam);
        QVERIFY(f.hareket("M5", a, "p1") > 0);
        ChequeSlip ikinci = f.slip(1, "p2");
        QCOMPARE(ikinci.evraklariEkle({a}), 1);
        QCOMPARE(ikinci.kaydet(2), ChequeSlip::Sonuc::Tamam);
        QCOMPARE(f.hal(a), QStringLiteral("M2|0|p2"));
        QVERIFY2(ikinci.iptal(), qPrintable(ikinci.hata()));
        QCOMPARE(f.hal(a), QStringLiteral("M7|0|p1"));
        QCOMPARE(f.bakiye("p2", true), 0.0);
        QCOMPARE(f.bakiye("p1", true), 500.0);
        QVERIFY(!ilk.iptal()); // the return stands after the first slip
    }

    // An endorsement to the supplier returned: the return credits the supplier the slip debited,
    // the card comes back returned from endorsement (M6) in its portfolio; undoing a later
    // endorsement slip of it gives M6 back and the supplier's balance stays 0.
    void endorsementReturned()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        const qint64 a = f.cek("C-3", 1234.5);
        ChequeSlip ciro = f.slip(2, "tedarikci");
        QCOMPARE(ciro.evraklariEkle({a}), 1);
        QCOMPARE(ciro.kaydet(1), ChequeSlip::Sonuc::Tamam);
        QCOMPARE(f.hal(a), QStringLiteral("M3|1|p1"));
        QCOMPARE(f.bakiye("tedarikci"), 1234.5);
        QVERIFY(f.hareket("M7", a) > 0);
        QCOMPARE(f.hal(a), QStringLiteral("M6|0|p1"));
        QCOMPARE(f.bakiye("tedarikci"), 0.0);
        QCOMPARE(f.bakiye("p1", true), 1234.5);

        ChequeSlip tekrar = f.slip(2, "tedarikci");
        QCOMPARE(tekrar.evraklariEkle({a}), 1);
        QCOMPARE(tekrar.kaydet(2), ChequeSlip::Sonuc::Tamam);
        QCOMPARE(f.hal(a), QStringLiteral("M3|1|p1"));
        QVERIFY2(tekrar.iptal(), qPrintable(tekrar.hata()));
        QCOMPARE(f.hal(a), QStringLiteral("M6|0|p1"));
        QCOMPARE(f.bakiye("tedarikci"), 0.0);
        QCOMPARE(f.bacaklar("M3"), 2);
    }
};

QTEST_MAIN(TestSlipLifecycle)
#include "test_slip_lifecycle.moc"
