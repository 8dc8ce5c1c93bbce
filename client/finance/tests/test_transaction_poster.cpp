// Posting new account transactions on the run's engine: the two legs of N1 with their links
// and stamp, every two-leg code's cards, kinds and sides, the single legs of vouchers and
// opening balances, P3's bank from the POS card, stored texts and amounts as given, and a
// failure at any step (or a code without a rule) leaving no row behind.
#include "finance/transaction_legs.h"
#include "finance/transaction_poster.h"
#include "finance/transaction_codes.h"

#include "islem_firmalari.h"

#include "db/dialect.h"
#include "dbupdate/firm_test_database.h"

#include <QtTest>

namespace {

using namespace islemtest;

// A firm's cards by name: cash desks, accounts, bank accounts, a POS card settling to bank
// account 1 and one settling nowhere, a credit card; income/expense cards.
struct Firma : islemtest::KayitFirmasi {
    // The base is built first and creates the named cards, so the body can already use
    // kart["banka1"] when it adds the POS card that settles there.
    explicit Firma(db::Connection& baglanti)
        : KayitFirmasi(baglanti, {"kasa1", "kasa2", "cari1", "cari2", "banka1", "banka2", "kredi"})
    {
        kart.insert("pos", c.insert("chtanim", {"CHKOD", "POSAKTIFHESAPID"}, {"POS", kart["banka1"]}));
        // POSAKTIFHESAPID is left out of this insert; p3TakesTheBankOfThePosCard uses the card to
        // test the refusal.
        kart.insert("posbos", c.insert("chtanim", {"CHKOD"}, {"POS2"}));
        // Income and expense cards live in their own table, so their IDs can equal those of
        // account cards. ad() has to know which table an ID comes from.
        kart.insert("gelir", c.insert("gelirgidertanim", {"KARTKODU"}, {"GELIR"}));
        kart.insert("gider", c.insert("gelirgidertanim", {"KARTKODU"}, {"GIDER"}));
    }
    // Every card field filled, so that each rule picks its own.
    TransactionInput girdi(const QString& kod, double tutar = 100.5) const
    {
        // The voucher side, the cheque and the note are not set here; singleLegs sets the side
        // itself, and the M2 case of failureLeavesNothing relies on the missing cheque.
        TransactionInput g;
        g.kod = kod;
        g.tarih = kGun;
        g.evrakNo = "E-1";
        g.aciklama = s("tahsilat açıklaması");
        g.tutar = tutar;
        g.kasa1 = kart["kasa1"], g.kasa2 = kart["kasa2"];
        g.cari1 = kart["cari1"], g.cari2 = kart["cari2"];
        g.banka1 = kart["banka1"], g.banka2 = kart["banka2"];
        g.pos = kart["pos"];
        g.krediKarti = kart["kredi"];
        g.gelirGider1 = kart["gelir"], g.gelirGider2 = kart["gider"];
        g.kalemOzelKod1 = "OK1", g.kalemOzelKod2 = "OK2";
        return g;
    }
    // The order by SIRA puts leg 1 first, which the tests rely on when they step through the legs.
    // Legs that lack the transaction's ISLEMID are not returned; satirSayisi finds those.
    db::Dataset bacaklar(qint64 islemId)
    {
        return c.query("SELECT * FROM carihareket WHERE ISLEMID=? ORDER BY SIRA", {islemId});
    }
    // Counts the whole table without a filter, so a stray leg with no ISLEMID or a wrong one still
    // shows up in the total.
    int satirSayisi() { return c.scalar("SELECT COUNT(*) FROM carihareket").toInt(); }
    // A card id by its name; 0 stays "0".
    QString ad(qint64 id, bool gelirGider) const
    {
        // An ID matches only a name of the right table: if kasa1 and gelir both had ID 1,
        // gelirGider false would give "kasa1" and true would give "gelir".
        for (auto i = kart.cbegin(); i != kart.cend(); ++i)
            if (i.value() == id && (gelirGider == (i.key() == "gelir" || i.key() == "gider")))
                return i.key();
        return QString::number(id);
    }
};

// CHID|GELIRGIDERID|KALEMOZELKOD of the current leg, cards by name.
QString kartlari(const Firma& f, const db::Dataset& d)
{
    // A leg on a cash desk reads "kasa1|0|" and an income leg "0|gelir|OK1". A column that was not
    // written also shows as 0 here, so columnsOfTheCells checks separately what is written.
    return f.ad(d.integer("CHID"), false) + u'|' + f.ad(d.integer("GELIRGIDERID"), true) + u'|' + d.text("KALEMOZELKOD");
}

// Tells whether the plan names the column at all, whatever its value; a planned 0 counts as
// present.
bool hasColumn(const finance::BacakKolonlari& bacak, const char* ad)
{
    return std::any_of(bacak.begin(), bacak.end(), [ad](const finance::Kolon& k) { return k.ad == QLatin1String(ad); });
}

// Returns an invalid QVariant when the plan lacks the column. Its toLongLong is 0 as well, so a
// test that expects a written 0 must also check isValid.
QVariant kolon(const finance::BacakKolonlari& bacak, const char* ad)
{
    for (const finance::Kolon& k : bacak)
        if (k.ad == QLatin1String(ad))
            return k.deger;
    return {};
}

} // namespace

// Most tests post through the firm's poster and read the rows back, each on a database it opens
// itself; columnsOfTheCells checks the planned columns without one.
class TestTransactionPoster : public QObject {
    Q_OBJECT
private slots:
    void n1TwoLinkedLegs()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        // The reference time comes from the database's own clock, so a difference from the clock
        // of the test machine cannot disturb the check of KTARIHSAAT.
        const QDateTime once = f.c.scalar("SELECT " + f.c.dialect().now()).toDateTime();
        const qint64 islem = f.poster.yeniKaydet(f.girdi("N1", 100.50));
        QVERIFY2(islem > 0, qPrintable(f.poster.hata()));
        db::Dataset d = f.bacaklar(islem);
        QCOMPARE(d.recordCount(), 2);
        d.first();
        const qint64 bir = d.integer("ID");
        // yeniKaydet returns the ID of leg 1, and the same number is the ISLEMID of both legs;
        // that is why bacaklar(islem) finds them.
        QCOMPARE(bir, islem);
        QCOMPARE(d.integer("CHID"), f.kart["kasa1"]);
        QCOMPARE(d.number("ALACAK"), 100.50);
        QCOMPARE(d.number("BORC"), 0.0);
        QCOMPARE(d.integer("SIRA"), 1);
        d.next();
        const qint64 iki = d.integer("ID");
        QCOMPARE(d.integer("CHID"), f.kart["cari1"]);
        QCOMPARE(d.number("BORC"), 100.50);
        QCOMPARE(d.number("ALACAK"), 0.0);
        QCOMPARE(d.integer("SIRA"), 2);
        // The links cross: leg 1 holds the ID of leg 2 and leg 2 that of leg 1. Leg 2 has no ID
        // while leg 1 is being inserted, so the link on leg 1 has to come in a later update.
        QCOMPARE(d.integer("KARSIID"), bir);
        d.first();
        QCOMPARE(d.integer("KARSIID"), iki);
        for (d.first(); !d.eof(); d.next()) {
            QCOMPARE(d.text("TIP"), QStringLiteral("N1"));
            QCOMPARE(d.integer("ISLEMTIPI"), 2);
            QCOMPARE(d.text("ISLEMTIPIA"), QStringLiteral("Nakit"));
            QCOMPARE(d.integer("ODENDIMI"), 1);
            QCOMPARE(d.text("ODENDIMIA"), QStringLiteral("Evet"));
            QCOMPARE(d.dateTime("TARIH"), QDateTime(kGun, QTime(0, 0)));
            QCOMPARE(d.dateTime("VADETARIH"), QDateTime(kGun, QTime(0, 0)));
            QCOMPARE(d.integer("ISLEMID"), bir);
            QCOMPARE(d.text("EVRAKNO"), QStringLiteral("E-1"));
            QCOMPARE(d.text("ACIKLAMA"), s("tahsilat açıklaması"));
            QCOMPARE(d.text("KKULLANICI"), s("AYŞE"));
            const QDateTime damga = d.dateTime("KTARIHSAAT");
            // The second of slack below leaves room for a stamp stored without fractions of a
            // second; the minute above leaves room for a slow run.
            QVERIFY2(damga >= once.addSecs(-1) && damga <= once.addSecs(60), qPrintable(damga.toString()));
            // Inputs left empty are stored as empty texts, not as NULL. The two text comparisons
            // below could not show the difference, so NULL is ruled out first.
            QVERIFY(!d.isNull("HAROZELKOD") && !d.isNull("NAKITDAGILIM"));
            QCOMPARE(d.text("HAROZELKOD"), QString());
            QCOMPARE(d.text("NAKITDAGILIM"), QString());
            QCOMPARE(d.integer("TERMINALID"), 0);
            QCOMPARE(d.integer("KILITLI"), 0);
        }
        // The total over the table shows that the posting left nothing beyond the two linked legs.
        QCOMPARE(f.satirSayisi(), 2);
    }

    void twoLegCodes_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("bir");
        QTest::addColumn<QString>("iki");
        QTest::addColumn<QString>("tip");
        auto row = [](const char* kod, const char* bir, const char* iki, const char* tip) {
            QTest::newRow(kod) << s(kod) << s(bir) << s(iki) << s(tip);
        };
        // Cells read CHID|GELIRGIDERID|KALEMOZELKOD with cards by name, in the form kartlari()
        // builds. The first cell is the credited leg, the second the debited one.
        row("N1", "kasa1|0|", "cari1|0|", "2 Nakit");
        row("N2", "cari1|0|", "kasa1|0|", "2 Nakit");
        row("N3", "kasa1|0|", "banka1|0|", "2 Nakit");
        row("N4", "banka1|0|", "kasa1|0|", "2 Nakit");
        row("N5", "kasa1|0|", "0|gelir|OK1", "2 Nakit");
        row("N6", "0|gelir|OK1", "kasa1|0|", "2 Nakit");
        row("NB", "kasa1|0|", "kasa2|0|", "10 Virman");
        row("B2", "cari1|0|", "banka1|0|", "9 Havale");
        row("B3", "banka1|0|", "cari1|0|", "9 Havale");
        row("B4", "banka1|0|", "0|gelir|OK1", "8 Dekont");
        row("B5", "0|gelir|OK1", "banka1|0|", "8 Dekont");
        row("B6", "banka1|0|", "banka2|0|", "10 Virman");
        row("C3", "0|gelir|OK1", "cari1|0|", "8 Virman");
        row("C4", "cari1|0|", "0|gelir|OK1", "8 Virman");
        row("C5", "cari1|0|", "cari2|0|", "10 Virman");
        row("G1", "0|gelir|OK1", "0|gider|OK2", "8 Virman");
        row("P1", "cari1|0|", "pos|0|", "6 Pos");
        row("P2", "0|gelir|OK1", "pos|0|", "6 Pos");
        // P3 expects banka1 because the POS card settles there; girdi() also puts banka1 in the
        // bank field, so only p3TakesTheBankOfThePosCard can tell the two sources apart.
        row("P3", "pos|0|", "banka1|0|", "6 Pos");
        row("T1", "kredi|0|", "cari1|0|", "5 Kredi K.");
        row("T2", "kredi|0|", "0|gelir|OK1", "5 Kredi K.");
        row("T3", "kasa1|0|", "kredi|0|", "5 Kredi K.");
        row("T4", "banka1|0|", "kredi|0|", "5 Kredi K.");
    }
    // Leg 1 credited, leg 2 debited, each on the card of its cell.
    void twoLegCodes()
    {
        QFETCH(QString, kod);
        QFETCH(QString, bir);
        QFETCH(QString, iki);
        QFETCH(QString, tip);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        // girdi() fills nearly every card field with a different card, so a rule that picks the
        // wrong field shows up as a wrong name in the cell.
        const qint64 islem = f.poster.yeniKaydet(f.girdi(kod, 250));
        QVERIFY2(islem > 0, qPrintable(f.poster.hata()));
        db::Dataset d = f.bacaklar(islem);
        QCOMPARE(d.recordCount(), 2);
        QStringList bacaklar;
        for (d.first(); !d.eof(); d.next()) {
            bacaklar << kartlari(f, d);
            QCOMPARE(QString::number(d.integer("ISLEMTIPI")) + u' ' + d.text("ISLEMTIPIA"), tip);
            QCOMPARE(d.text("TIP"), kod);
            // The side follows from SIRA alone: for 250, leg 1 has ALACAK 250 and BORC 0, and leg
            // 2 the reverse.
            const bool alacak = d.integer("SIRA") == 1;
            QCOMPARE(d.number("ALACAK"), alacak ? 250.0 : 0.0);
            QCOMPARE(d.number("BORC"), alacak ? 0.0 : 250.0);
            // Checks only that each leg points to some other row; n1TwoLinkedLegs checks the exact
            // pair.
            QVERIFY(d.integer("KARSIID") > 0 && d.integer("KARSIID") != d.integer("ID"));
            QCOMPARE(d.integer("CEKID"), 0);  // the default: no cheque column written
            QVERIFY(d.isNull("SENETID"));
        }
        // The legs were gathered in SIRA order, so swapped legs fail even when both cards are
        // right.
        QCOMPARE(bacaklar, (QStringList{bir, iki}));
    }

    // What a cell names is written, a 0 where it says so, and nothing else: N5's expense leg
    // writes no CHID while N6's income leg writes CHID 0; C3 and C4 write GELIRGIDERID 0 on
    // the account leg; no rule of these codes writes cheque, note or portfolio columns.
    void columnsOfTheCells()
    {
        // Builds a code's column plan from its table entry and rule without touching a database.
        // The IDs 1 to 4 differ, so a value tells which input it came from: 3 can only be
        // gelirGider1.
        const auto plan = [](const char* kod) {
            TransactionInput g;
            g.kod = s(kod);
            g.cari1 = 1, g.kasa1 = 2, g.gelirGider1 = 3, g.gelirGider2 = 4;
            g.kalemOzelKod1 = "A", g.kalemOzelKod2 = "B";
            return finance::bacakKolonlari(*finance::islemKodu(g.kod), *finance::islemKurali(g.kod), g, {});
        };
        QVERIFY(!hasColumn(plan("N5").at(1), "CHID"));
        QCOMPARE(kolon(plan("N5").at(1), "GELIRGIDERID").toLongLong(), 3);
        QCOMPARE(kolon(plan("N6").at(0), "CHID").toLongLong(), 0);
        // Needed beside the line above, since a missing CHID would also convert to 0; only isValid
        // proves that the 0 is really planned.
        QVERIFY(kolon(plan("N6").at(0), "CHID").isValid());
        QCOMPARE(kolon(plan("C3").at(1), "GELIRGIDERID").toLongLong(), 0);
        QVERIFY(kolon(plan("C3").at(1), "GELIRGIDERID").isValid());
        QVERIFY(kolon(plan("C4").at(0), "GELIRGIDERID").isValid());
        QVERIFY(!hasColumn(plan("N1").at(0), "GELIRGIDERID") && !hasColumn(plan("N1").at(0), "KALEMOZELKOD"));
        QCOMPARE(kolon(plan("G1").at(0), "KALEMOZELKOD").toString(), QStringLiteral("A"));
        QCOMPARE(kolon(plan("G1").at(1), "KALEMOZELKOD").toString(), QStringLiteral("B"));
        QVERIFY(!hasColumn(plan("G0").at(0), "CHID"));
        // A voucher such as C0 plans no KARSIID, while the opening balance C1 plans a 0.
        // singleLegs finds the same difference in the stored rows, as NULL and "0".
        QVERIFY(!hasColumn(plan("C0").at(0), "KARSIID"));
        QCOMPARE(kolon(plan("C1").at(0), "KARSIID").toLongLong(), 0);
        // Goes through the whole table, so a new code whose rule has no card step is covered
        // without adding it here.
        for (const finance::IslemKodu& k : finance::islemKodlari()) {
            const finance::IslemKurali* r = finance::islemKurali(k.kod);
            if (!r || r->kartAdimi != finance::KartAdimi::Yok)
                continue; // the cheque and note codes are tested with their cards
            // plan() copies the code through s(), so the temporary Latin-1 bytes need to last only
            // for that call, not for the loop.
            for (const finance::BacakKolonlari& b : plan(k.kod.toLatin1().constData()))
                for (const char* yok : {"CEKID", "SENETID", "PORTFOYID", "ISLEMID"})
                    QVERIFY2(!hasColumn(b, yok), qPrintable(k.kod + u' ' + QLatin1String(yok)));
        }
    }

    // A side of 1 credits and 0 debits. Each row has its own name because C0 appears twice, once
    // for each side.
    void singleLegs_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<int>("taraf");
        QTest::addColumn<QString>("kart");
        QTest::addColumn<bool>("alacak");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("karsi");
        auto row = [](const char* ad, const char* kod, int taraf, const char* kart, bool alacak, const char* tip,
                      const char* karsi) {
            QTest::newRow(ad) << s(kod) << taraf << s(kart) << alacak << s(tip) << s(karsi);
        };
        row("C0 credit", "C0", 1, "cari1|0|", true, "10 B.Dekont", "NULL");
        row("C0 debit", "C0", 0, "cari1|0|", false, "10 B.Dekont", "NULL");
        row("N0 credit", "N0", 1, "kasa1|0|", true, "10 B.Dekont", "NULL");
        row("B0 debit", "B0", 0, "banka1|0|", false, "10 B.Dekont", "NULL");
        row("G0 credit", "G0", 1, "0|gelir|OK1", true, "10 B.Dekont", "NULL");
        row("P0 debit", "P0", 0, "pos|0|", false, "10 B.Dekont", "NULL");
        row("T0 credit", "T0", 1, "kredi|0|", true, "10 B.Dekont", "NULL");
        // The side asks for a credit and the leg is still debited, since an opening balance takes
        // its side from the code; C2 below is the reverse, credited although the side says debit.
        row("C1 whatever the side", "C1", 1, "cari1|0|", false, "10 Açılış", "0");
        row("C2", "C2", 0, "cari1|0|", true, "10 Açılış", "0");
    }
    void singleLegs()
    {
        QFETCH(QString, kod);
        QFETCH(int, taraf);
        QFETCH(QString, kart);
        QFETCH(bool, alacak);
        QFETCH(QString, tip);
        QFETCH(QString, karsi);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        TransactionInput g = f.girdi(kod, 75.25);
        // The data column carries the side as a plain int, so the enum is restored here; girdi()
        // leaves the side at its default.
        g.dekontTarafi = finance::DekontTarafi(taraf);
        const qint64 islem = f.poster.yeniKaydet(g);
        QVERIFY2(islem > 0, qPrintable(f.poster.hata()));
        db::Dataset d = f.bacaklar(islem);
        QCOMPARE(d.recordCount(), 1);
        d.first();
        QCOMPARE(d.integer("ID"), islem);
        QCOMPARE(d.integer("SIRA"), 1);
        QCOMPARE(kartlari(f, d), kart);
        QCOMPARE(d.number("ALACAK"), alacak ? 75.25 : 0.0);
        QCOMPARE(d.number("BORC"), alacak ? 0.0 : 75.25);
        QCOMPARE(QString::number(d.integer("ISLEMTIPI")) + u' ' + d.text("ISLEMTIPIA"), tip);
        // integer() alone could not tell a NULL link from a written 0, so the NULL is turned into
        // a text of its own before comparing.
        QCOMPARE(d.isNull("KARSIID") ? QStringLiteral("NULL") : QString::number(d.integer("KARSIID")), karsi);
        QCOMPARE(f.satirSayisi(), 1);
    }

    // P3 settles to the POS card's bank account; a POS card without one is refused unwritten.
    void p3TakesTheBankOfThePosCard()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        TransactionInput g = f.girdi("P3");
        g.banka1 = f.kart["banka2"]; // the bank field plays no part
        const qint64 islem = f.poster.yeniKaydet(g);
        QVERIFY(islem > 0);
        db::Dataset d = f.bacaklar(islem);
        // The result already stands on leg 1, the POS card, so one step reaches leg 2, whose CHID
        // is the bank account.
        d.next();
        QCOMPARE(d.integer("CHID"), f.kart["banka1"]);

        g.pos = f.kart["posbos"];
        QCOMPARE(f.poster.yeniKaydet(g), 0);
        QCOMPARE(f.poster.hata(), s("Banka hesabı seçili değil"));
        // Besides the message, the poster names the input at fault: the POS field, although the
        // missing account is a bank's.
        QCOMPARE(f.poster.hataAlani(), QStringLiteral("s1a2"));
        // The first refusal had the column unwritten; this one stores an explicit 0, which must
        // count as no account too.
        QVERIFY(f.c.exec("UPDATE chtanim SET POSAKTIFHESAPID=0 WHERE ID=?", {f.kart["posbos"]}));
        QCOMPARE(f.poster.yeniKaydet(g), 0);
        QCOMPARE(f.poster.hata(), s("Banka hesabı seçili değil"));
        // The two rows are the legs of the first, accepted posting; neither refusal added one.
        QCOMPARE(f.satirSayisi(), 2);
    }

    // Texts with quotes, the stamp's values and an amount beyond two decimals reach every leg
    // as given: the posting rounds nothing, so both legs hold what the column keeps of 33.333.
    void storedAsGiven()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        TransactionInput g = f.girdi("C5", 33.333);
        g.aciklama = "O'Brien";
        g.evrakNo = "A'1";
        g.harOzelKod = s("ÖZEL'KOD");
        g.terminalId = 7;
        g.kilitli = true;
        // The cash count is stored as text with the empty denominations left out: 3 at index 0 and
        // 2 at index 10 become "200TL=3/5KR=2/".
        g.nakit.sayilar[0] = 3;
        g.nakit.sayilar[10] = 2;
        // The user name belongs to the poster, so a second one is made for the name with a quote;
        // it shares the firm's writer and connection.
        TransactionPoster tirnakli(f.yazici, f.c, "O'Neil");
        const qint64 islem = tirnakli.yeniKaydet(g);
        QVERIFY2(islem > 0, qPrintable(tirnakli.hata()));
        // A bare row shows what the BORC column itself keeps of 33.333. The legs are compared with
        // that value, so the test holds whether or not the database rounds.
        const qint64 ham = f.c.insert("carihareket", {"BORC"}, {33.333});
        const double saklanan = f.c.scalar("SELECT BORC FROM carihareket WHERE ID=?", {ham}).toDouble();
        // The probe row is not part of the transaction, so it is removed once its value has been
        // read.
        QVERIFY(f.c.exec("DELETE FROM carihareket WHERE ID=?", {ham}));
        db::Dataset d = f.bacaklar(islem);
        for (d.first(); !d.eof(); d.next()) {
            QCOMPARE(d.text("ACIKLAMA"), QStringLiteral("O'Brien"));
            QCOMPARE(d.text("EVRAKNO"), QStringLiteral("A'1"));
            QCOMPARE(d.text("KKULLANICI"), QStringLiteral("O'Neil"));
            QCOMPARE(d.text("HAROZELKOD"), s("ÖZEL'KOD"));
            QCOMPARE(d.integer("TERMINALID"), 7);
            QCOMPARE(d.text("NAKITDAGILIM"), QStringLiteral("200TL=3/5KR=2/"));
            QCOMPARE(d.integer("KILITLI"), 1);
            // One of the two sides is 0 on each leg, so the sum is the leg's amount, whichever
            // side it stands on.
            QCOMPARE(d.number("BORC") + d.number("ALACAK"), saklanan);
        }
        if (!f.postgres())
            QCOMPARE(saklanan, 33.333); // SQLite keeps the value whole
    }

    // A failure at any step leaves no row and no ID; the next posting writes one full set.
    void failureLeavesNothing_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("olay");
        QTest::addColumn<QString>("kosul");
        QTest::addColumn<QString>("hata");
        // Leg 1 is already inserted when leg 2 is refused, so an empty table afterwards proves
        // that the first insert was undone.
        QTest::newRow("leg 2 refused") << "N2" << "INSERT" << "NEW.SIRA = 2" << "reddedildi";
        // Here both legs exist and the update that links leg 1 fails, a later point of the same
        // posting.
        QTest::newRow("link refused") << "B3" << "UPDATE" << "NEW.KARSIID IS NOT NULL AND NEW.SIRA = 1" << "reddedildi";
        // C0 has a single leg and no link to write, so its refusal comes at the update that sets
        // the user name.
        QTest::newRow("stamp refused") << "C0" << "UPDATE" << "NEW.KKULLANICI IS NOT NULL" << "reddedildi";
        // An empty event means that no refusal is set up: the posting must fail by itself, and the
        // message must contain the last cell, here the code.
        QTest::newRow("Q2 has no rule") << "Q2" << "" << "" << "Q2";
        // M2 has a rule, but girdi() sets no cheque, so the posting stops at the card and the
        // message is about the card, not the code.
        QTest::newRow("cheque code without its card") << "M2" << "" << "" << s("başka bir işlem görmüş");
        QTest::newRow("no code") << "B1" << "" << "" << "B1";
    }
    void failureLeavesNothing()
    {
        QFETCH(QString, kod);
        QFETCH(QString, olay);
        QFETCH(QString, kosul);
        QFETCH(QString, hata);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection());
        if (!olay.isEmpty())
            QVERIFY2(f.reddet(olay, kosul), qPrintable(f.c.lastError()));
        // 0 is the failure result; an ID above 0 would mean that a transaction was stored.
        QCOMPARE(f.poster.yeniKaydet(f.girdi(kod)), 0);
        QVERIFY2(f.poster.hata().contains(hata), qPrintable(f.poster.hata()));
        QCOMPARE(f.satirSayisi(), 0);
        // Zero rows could also be seen with a transaction still open, so its end is checked
        // separately; one left open would affect the next posting on this connection.
        QVERIFY(!f.c.inTransaction());
        if (olay.isEmpty())
            return;
        // Lifts the refusal, so the same poster and inputs can be tried again; a failed posting
        // must leave the poster usable.
        QVERIFY(f.kabulEt());
        const qint64 islem = f.poster.yeniKaydet(f.girdi(kod));
        QVERIFY2(islem > 0, qPrintable(f.poster.hata()));
        // The message of the failed attempt must be gone after a success, or a caller that reads
        // hata() would take the new posting for a failure.
        QCOMPARE(f.poster.hata(), QString());
        QCOMPARE(f.satirSayisi(), kod == "C0" ? 1 : 2);
        // All rows in the table must carry this transaction's ISLEMID and a user name: 1 of 1 for
        // C0, 2 of 2 for N2 and B3.
        QCOMPARE(f.c.scalar("SELECT COUNT(*) FROM carihareket WHERE ISLEMID=? AND KKULLANICI IS NOT NULL", {islem}).toInt(),
                 f.satirSayisi());
    }
};

QTEST_MAIN(TestTransactionPoster)
#include "test_transaction_poster.moc"
