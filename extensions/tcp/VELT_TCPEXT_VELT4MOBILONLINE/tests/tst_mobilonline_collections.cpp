// Cash and POS collections, cheques, promissory notes and visits through the line handler on
// both engines: the legs and cards written, the terminal's accounts, changes and deletions with
// the ownership check, a cheque changed into cash, failed inserts and visit times.
#include "evrak_varsayilan.h"
#include "plugin_log_reader.h"
#include "record_fixture.h"

#include "frame/eklenti_log.h"
#include "frame/eklenti_tanimi.h"
#include "frame/kayit_hatasi.h"

#include "dbupdate/firm_test_database.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The rows a collection record refers to: two terminals, the accounts for leg 2, a portfolio, a
// bank and a customer. It inserts no movement, so the tests can compare row counts with exact
// numbers.
struct Fixture : RecordFixture {
    // pos2 belongs to no terminal at first, so finding it on a leg proves that it came from the
    // record or from a later change of the terminal's setting.
    qint64 other = 0, kasa = 0, pos = 0, pos2 = 0, portfolio = 0, bank = 0;

    // The accounts and the portfolio go in before the terminal, because the terminal's row carries
    // their IDs.
    explicit Fixture(db::Connection& conn) : RecordFixture(conn)
    {
        kasa = account(QStringLiteral("K01"), QStringLiteral("Kasa"));
        pos = account(QStringLiteral("P01"), QStringLiteral("Pos Hesabı"));
        pos2 = account(QStringLiteral("P02"), QStringLiteral("Pos Hesabı"));
        portfolio = add(QStringLiteral("portfoytanim"), {QStringLiteral("PORTFOYKOD")}, {QStringLiteral("PF1")});
        bank = add(QStringLiteral("bankatanim"), {QStringLiteral("BANKAKOD"), QStringLiteral("BANKAISIM")},
                   {QStringLiteral("999"), QStringLiteral("DENEME BANKASI")});
        // Special code mode 1 makes the terminal's TER win over the GEL that the records send, and
        // POS mode 0 makes POSID win over the account offered in field 8. Tests that need another
        // rule overwrite the column with setTerminal.
        terminal = add(QStringLiteral("terminal"),
                       {QStringLiteral("KOD"), QStringLiteral("ISIM"), QStringLiteral("NAKITKASAID"), QStringLiteral("POSID"),
                        QStringLiteral("PORTFOYID"), QStringLiteral("HAROZELKOD"), QStringLiteral("HAROZELKODCALISMASEKLI"),
                        QStringLiteral("POSCALISMASEKLI")},
                       {QStringLiteral("T01"), QStringLiteral("Terminal 1"), kasa, pos, portfolio, QStringLiteral("TER"), 1, 0});
        // The second terminal has the same cash desk and POS account as the first, so a refusal of
        // its collection comes from who owns it and not from a missing account.
        other = add(QStringLiteral("terminal"), {QStringLiteral("KOD"), QStringLiteral("NAKITKASAID"), QStringLiteral("POSID")},
                    {QStringLiteral("T02"), kasa, pos});
        // Code and name are both given because the log texts show the customer as "(C001) ACME".
        customer = account(QStringLiteral("C001"), QStringLiteral("Alıcı"), QStringLiteral("ACME"));
    }
    qint64 account(const QString& code, const QString& kind, const QString& name = {})
    {
        // Without a name the code serves as the title too. The kind is a plain text column here,
        // and the ID of the new row is what terminals and legs refer to.
        return add(QStringLiteral("chtanim"), {QStringLiteral("CHKOD"), QStringLiteral("CHMUSTERITIP"), QStringLiteral("CHUNVAN")},
                   {code, kind, name.isEmpty() ? code : name});
    }
    db::Dataset leg(qint64 id) { return row(QStringLiteral("SELECT * FROM carihareket WHERE ID=?"), {id}); }
    qint64 rows() // every row these records can write
    {
        // Movements, cheque cards, note cards and visits are added up, so one comparison with 0
        // shows that a refused record left nothing behind in these four tables. The guard table
        // mobilkayit is not part of the sum and is counted separately where it matters.
        qint64 n = 0;
        for (const char* t : {"carihareket", "cektanim", "senettanim", "terminalziyaret"})
            n += count(QString::fromLatin1(t));
        return n;
    }
};

// A cash collection of receipt R1 and the given amount, visit 12, special code GEL, invoice 44.
QString cash(const QString& amount = QStringLiteral("150.125")) { return QStringLiteral("R1|") + amount + QStringLiteral("|12|GEL|44"); }
// A POS collection: POS account offered in field 8, invoice 45.
QString card(qint64 offered, const QString& amount = QStringLiteral("75,5"))
{
    // The offered account counts under POSCALISMASEKLI 1 or 2 and is ignored under 0. The extra
    // field moves the invoice from field 8, where cash has it, to field 9. The default amount uses
    // a decimal comma, while the cash helper uses a point, so both spellings get read.
    return QStringLiteral("R2|") + amount + QStringLiteral("|12|GEL|%1|45").arg(offered);
}
// A cheque: number, amount, due date, not-endorsed flag, debtor, bank, visit, special code, invoice.
QString cheque(const QString& flag, qint64 bank) { return QStringLiteral("CK1|100.5|15.03.2027|%1|Ali Veli|%2|12|GEL|44").arg(flag).arg(bank); }
// A note: number, amount, due date, not-endorsed flag, debtor, visit, special code, invoice.
QString note() { return QStringLiteral("SN1|200,25|20.04.2027|1|Ayşe|12|GEL|44"); }

// Builds a local time with zero seconds, the form in which the tests expect day columns (midnight)
// and visit times.
QDateTime at(const QDate& d, int h, int m) { return QDateTime(d, QTime(h, m)); }

} // namespace

// Each test function opens a firm database, builds a Fixture on it, sends record lines through the
// handler and then reads back the reply, the rows and the log. The log reader is shared by the
// whole class and remembers its position, so a test calls newLogTexts() once beforehand to drop
// what came earlier.
class TestMobilOnlineCollections : public LogReadingTest {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The plug-in log needs its folder and definition before the first record is sent; without
        // a log file newLogTexts() returns an empty list and the text checks would fail.
        QVERIFY(log_.start());
    }

    // Follows one new N2 record from the line to both legs: first the columns that differ between
    // the legs, then the ones they share, then the log.
    void newCashCollection()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connection());
        // The result is thrown away on purpose: the read moves the position past earlier lines, so
        // the later read holds what this record logged.
        newLogTexts();
        const qint64 id = f.stored(f.line(QStringLiteral("N2;K;0"), cash()));
        QVERIFY(id > 0);
        const db::Dataset one = f.leg(id);
        // Leg 2 is reached through leg 1's KARSIID, and its own KARSIID is checked below to lead
        // back, so the link is proved in both directions.
        const qint64 two = one.integer(QStringLiteral("KARSIID"));
        const db::Dataset other = f.leg(two);
        QCOMPARE(f.count(QStringLiteral("carihareket")), 2);
        QCOMPARE(one.integer(QStringLiteral("CHID")), f.customer);
        // The record sends 150.125, which is rounded to two decimals when it is read. Both legs
        // then take the same rounded 150.13, so they stay balanced.
        QCOMPARE(one.number(QStringLiteral("ALACAK")), 150.13);
        QCOMPARE(one.number(QStringLiteral("BORC")), 0.0);
        QCOMPARE(one.integer(QStringLiteral("SIRA")), 1);
        QCOMPARE(other.integer(QStringLiteral("CHID")), f.kasa);
        QCOMPARE(other.number(QStringLiteral("BORC")), 150.13);
        QCOMPARE(other.number(QStringLiteral("ALACAK")), 0.0);
        QCOMPARE(other.integer(QStringLiteral("SIRA")), 2);
        QCOMPARE(other.integer(QStringLiteral("KARSIID")), id);
        for (const db::Dataset* l : {&one, &other}) {
            // Leg 1's ID stands for the transaction on both legs, leg 1 included. Changes
            // recognise leg 1 by it, and a deletion removes the rows that carry it.
            QCOMPARE(l->integer(QStringLiteral("ISLEMID")), id);
            QCOMPARE(l->text(QStringLiteral("ACIKLAMA")), QStringLiteral("Online Terminal Nakit Tahsilat"));
            QCOMPARE(l->integer(QStringLiteral("ISLEMTIPI")), 2);
            QCOMPARE(l->text(QStringLiteral("ISLEMTIPIA")), QStringLiteral("Nakit"));
            QCOMPARE(l->text(QStringLiteral("TIP")), QStringLiteral("N2"));
            // A new cash collection starts as unpaid, unlike a POS one. A later change sets the
            // flag to 1, which changeAndDelete checks.
            QCOMPARE(l->integer(QStringLiteral("ODENDIMI")), 0);
            QCOMPARE(l->text(QStringLiteral("ODENDIMIA")), QStringLiteral("Hayır"));
            // The creating user is the terminal's KOD, stamped once both legs are inserted and
            // linked.
            QCOMPARE(l->text(QStringLiteral("KKULLANICI")), QStringLiteral("T01"));
            QVERIFY(l->dateTime(QStringLiteral("KTARIHSAAT")).isValid());
            QCOMPARE(l->text(QStringLiteral("EVRAKNO")), QStringLiteral("R1"));
            // The document day is stored as midnight of today; the time of entry is kept apart in
            // KTARIHSAAT.
            QCOMPARE(l->dateTime(QStringLiteral("TARIH")), at(QDate::currentDate(), 0, 0));
            QCOMPARE(l->dateTime(QStringLiteral("VADETARIH")), at(QDate::currentDate(), 0, 0));
            QCOMPARE(l->integer(QStringLiteral("TERMINALID")), f.terminal);
            QCOMPARE(l->integer(QStringLiteral("ZIYARETID")), 12);
            QCOMPARE(l->integer(QStringLiteral("FATURAID")), 44);
            // The record sent GEL, but mode 1 takes the terminal's own code.
            QCOMPARE(l->text(QStringLiteral("HAROZELKOD")), QStringLiteral("TER"));
        }
        const QStringList log = newLogTexts();
        // The second text is put together from the terminal, the operation, the customer and the
        // receipt number, and is logged after the legs were written.
        for (const QString& e : {QStringLiteral("İşlem Tipi : Nakit Tahsilat Hareketi"),
                                 QStringLiteral("(T01) Terminal 1 [Nakit Tahsilat (Yeni Kayıt) :(C001) ACME, R1]")})
            QVERIFY2(log.contains(e), qPrintable(log.join(u'\n')));
    }

    void specialCodeModes_data()
    {
        // Modes 2 and 3 give the same result, and a mode outside the known ones, here 7, gives no
        // code, just as 0 does.
        QTest::addColumn<int>("mode"); // HAROZELKODCALISMASEKLI
        QTest::addColumn<QString>("code");
        QTest::newRow("0 none") << 0 << "";
        QTest::newRow("1 the terminal's") << 1 << "TER";
        QTest::newRow("2 the record's") << 2 << "GEL";
        QTest::newRow("3 the record's") << 3 << "GEL";
        QTest::newRow("7 none") << 7 << "";
    }
    void specialCodeModes()
    {
        QFETCH(int, mode);
        QFETCH(QString, code);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connection());
        f.setTerminal(QStringLiteral("HAROZELKODCALISMASEKLI"), mode);
        // Cash and cheque are tried under the same mode, because both must pick the special code
        // by the same rule although they are separate record kinds.
        for (const QString& l : {f.line(QStringLiteral("N2;K;0"), cash()), f.line(QStringLiteral("M1;K;0"), cheque({}, 0))}) {
            const qint64 id = f.stored(l);
            QVERIFY(id > 0);
            // A count of 2 means that both legs carry the code. COALESCE lets a stored NULL and an
            // empty text both pass as "none".
            QCOMPARE(f.count(QStringLiteral("carihareket"), QStringLiteral("ISLEMID=? AND COALESCE(HAROZELKOD,'')=?"), {id, code}), 2);
        }
    }

    void accountOfLegTwo_data()
    {
        // The table names accounts by word, because their IDs exist only after the test has built
        // its fixture; the test turns the word into an ID.
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("mode");       // POSCALISMASEKLI (P1)
        QTest::addColumn<bool>("offerPos2"); // field 8 names the second POS account
        QTest::addColumn<bool>("noCashDesk");
        QTest::addColumn<QString>("account"); // pos, pos2, kasa or refused
        QTest::newRow("P1 mode 0: the terminal's") << "P1" << 0 << true << false << "pos";
        QTest::newRow("P1 mode 1: the record's") << "P1" << 1 << true << false << "pos2";
        QTest::newRow("P1 mode 2: the record's") << "P1" << 2 << true << false << "pos2";
        // With 0 in field 8 the mode still picks the record's account, finds none and refuses. It
        // does not fall back to the terminal's POSID.
        QTest::newRow("P1 mode 1 with none sent") << "P1" << 1 << false << false << "refused";
        // Modes 3, 4 and 9 resolve to account 0 even though the record offers a valid one and the
        // terminal has its own.
        QTest::newRow("P1 mode 3") << "P1" << 3 << true << false << "refused";
        QTest::newRow("P1 mode 4") << "P1" << 4 << true << false << "refused";
        QTest::newRow("P1 mode 9") << "P1" << 9 << true << false << "refused";
        // POS mode 3 would refuse a POS record; the cash collection goes through because it looks
        // at NAKITKASAID alone.
        QTest::newRow("N2 the cash desk") << "N2" << 3 << true << false << "kasa";
        QTest::newRow("N2 without cash desk") << "N2" << 0 << true << true << "refused";
    }
    void accountOfLegTwo()
    {
        QFETCH(QString, code);
        QFETCH(int, mode);
        QFETCH(bool, offerPos2);
        QFETCH(bool, noCashDesk);
        QFETCH(QString, account);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connection());
        f.setTerminal(QStringLiteral("POSCALISMASEKLI"), mode);
        // The empty QVariant writes NULL, which is read as 0 and so counts as no cash desk.
        if (noCashDesk)
            f.setTerminal(QStringLiteral("NAKITKASAID"), QVariant());
        const bool p1 = code == QStringLiteral("P1");
        const QString l = f.line(code + QStringLiteral(";K;0"), p1 ? card(offerPos2 ? f.pos2 : 0) : cash());
        newLogTexts();
        if (account == QStringLiteral("refused")) {
            // "X!0/" is the reply to a refused record. The account check comes before the first
            // insert, so there are no half-written legs to take back.
            QCOMPARE(f.send(l), QByteArrayList{"X!0/"});
            QCOMPARE(f.rows(), 0);
            // A refused line must not be remembered by the resend guard, or the terminal could not
            // send the same line again with success once its account was set.
            QCOMPARE(f.count(QStringLiteral("mobilkayit")), 0);
            QVERIFY(newLogTexts().contains(p1 ? QStringLiteral("Pos Hesabı Bulunamadı!!!!!!!!!!!!!!")
                                              : QStringLiteral("Nakit Kasası Bulunamadı!!!!!!!!!!!!!!")));
            return;
        }
        const qint64 id = f.stored(l);
        QVERIFY(id > 0);
        const db::Dataset two = f.leg(f.leg(id).integer(QStringLiteral("KARSIID")));
        // The third branch covers "kasa"; "refused" has already returned above.
        const qint64 expected = account == QStringLiteral("pos") ? f.pos : account == QStringLiteral("pos2") ? f.pos2 : f.kasa;
        QCOMPARE(two.integer(QStringLiteral("CHID")), expected);
        if (p1) {
            // One count with every condition in it checks both legs together: if a single column
            // were wrong on one leg, the result would be 1 instead of 2.
            QCOMPARE(f.count(QStringLiteral("carihareket"),
                             QStringLiteral("ISLEMID=? AND TIP='P1' AND ISLEMTIPI=6 AND ISLEMTIPIA='Pos Slip' AND ODENDIMI=1 "
                                            "AND ODENDIMIA='Evet' AND FATURAID=45 AND ACIKLAMA='Online Terminal Pos Tahsilat'"),
                             {id}),
                     2);
            // The line carried "75,5", so this also shows that a decimal comma is read as a point.
            QCOMPARE(two.number(QStringLiteral("BORC")), 75.5);
        }
    }

    // Stores one cash and one POS collection, alters the terminal's settings and the stored rows,
    // then changes both, tries missing ones and an unknown letter, and deletes the cash one. The
    // later steps rely on the rows left by the earlier ones.
    void changeAndDelete()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connection());
        const qint64 n2 = f.stored(f.line(QStringLiteral("N2;K;0"), cash()));
        const qint64 p1 = f.stored(f.line(QStringLiteral("P1;K;0"), card(0)));
        QVERIFY(n2 > 0 && p1 > 0);
        // The terminal's accounts change: an N2 change keeps its cash desk, a P1 change moves.
        const qint64 kasa2 = f.account(QStringLiteral("K02"), QStringLiteral("Kasa"));
        // The new desk makes the difference visible: were leg 2 of the N2 change to take the
        // terminal's current desk, it would show K02 instead of K01.
        f.setTerminal(QStringLiteral("NAKITKASAID"), kasa2);
        f.setTerminal(QStringLiteral("POSID"), f.pos2);
        f.setTerminal(QStringLiteral("HAROZELKOD"), QStringLiteral("YEN"));
        // Values no record would write are set on all four legs. They must survive the changes
        // below, which shows that a change leaves the document day and the invoice alone.
        QVERIFY(f.c.exec(QStringLiteral("UPDATE carihareket SET TARIH=?, FATURAID=7"), {at(QDate(2020, 1, 2), 0, 0)}));
        newLogTexts();
        // Visit 13 and invoice 99 differ from what is stored and must both be ignored; the receipt
        // number and the amount must be taken over.
        QCOMPARE(f.send(f.line(QStringLiteral("N2;D;%1").arg(n2), QStringLiteral("R1B|80.25|13|GEL|99"))), okReply(n2));
        QVERIFY(newLogTexts().contains(QStringLiteral("(T01) Terminal 1 [Nakit Tahsilat (Kayıt Düzeltme) :(C001) ACME, R1B]")));
        // No account is offered, since POS mode 0 takes the terminal's POSID, which is now pos2.
        QCOMPARE(f.send(f.line(QStringLiteral("P1;D;%1").arg(p1), card(0, QStringLiteral("60")))), okReply(p1));
        for (const qint64 id : {n2, p1}) {
            const db::Dataset one = f.leg(id);
            const db::Dataset two = f.leg(one.integer(QStringLiteral("KARSIID")));
            const bool cashCase = id == n2;
            QCOMPARE(one.number(QStringLiteral("ALACAK")), cashCase ? 80.25 : 60.0);
            QCOMPARE(two.number(QStringLiteral("BORC")), cashCase ? 80.25 : 60.0);
            QCOMPARE(one.integer(QStringLiteral("CHID")), f.customer);
            QCOMPARE(two.integer(QStringLiteral("CHID")), cashCase ? f.kasa : f.pos2);
            QCOMPARE(one.text(QStringLiteral("HAROZELKOD")), QStringLiteral("YEN"));
            // A cash change writes the special code on both legs, a POS change on leg 1 alone, so
            // leg 2 of the POS collection keeps the TER it was created with.
            QCOMPARE(two.text(QStringLiteral("HAROZELKOD")), cashCase ? QStringLiteral("YEN") : QStringLiteral("TER"));
            for (const db::Dataset* l : {&one, &two}) {
                // The cash collection was stored with 0. A change writes 1 and "Evet" on both legs
                // whatever the kind.
                QCOMPARE(l->integer(QStringLiteral("ODENDIMI")), 1);
                QCOMPARE(l->text(QStringLiteral("ODENDIMIA")), QStringLiteral("Evet"));
                QCOMPARE(l->text(QStringLiteral("DKULLANICI")), QStringLiteral("T01"));
                QVERIFY(l->dateTime(QStringLiteral("DTARIHSAAT")).isValid());
                QCOMPARE(l->text(QStringLiteral("EVRAKNO")), cashCase ? QStringLiteral("R1B") : QStringLiteral("R2"));
                QCOMPARE(l->dateTime(QStringLiteral("VADETARIH")).date(), QDate::currentDate());
                // VADETARIH moves to the day of the change while TARIH keeps the day set above.
                QCOMPARE(l->dateTime(QStringLiteral("TARIH")).date(), QDate(2020, 1, 2));
                QCOMPARE(l->integer(QStringLiteral("FATURAID")), 7);
                // The cash record sent visit 13; the stored 12 shows that the column is not among
                // those a change writes.
                QCOMPARE(l->integer(QStringLiteral("ZIYARETID")), 12);
            }
        }
        // Missing ones: an N2 change and both deletions "Z!0/", a P1 change "X!0/".
        const qint64 missing = p1 + 50;
        newLogTexts();
        QCOMPARE(f.send(f.line(QStringLiteral("N2;D;%1").arg(missing), cash())), QByteArrayList{"Z!0/"});
        // The two kinds differ in this one case: a change of a missing collection gives -2 for
        // cash and -1 for POS, and the line handler answers these with "Z!0/" and "X!0/".
        QCOMPARE(f.send(f.line(QStringLiteral("P1;D;%1").arg(missing), card(0))), QByteArrayList{"X!0/"});
        QCOMPARE(f.send(f.line(QStringLiteral("N2;S;%1").arg(missing), cash())), QByteArrayList{"Z!0/"});
        // A record ID that is not a number does not count as an unreadable field: the record gets
        // a reply and is treated like one that names a missing collection.
        QCOMPARE(f.send(f.line(QStringLiteral("P1;S;abc"), card(0))), QByteArrayList{"Z!0/"});
        // The text is logged for all four records, so the log does not show the difference between
        // the "Z" and "X" replies.
        QCOMPARE(newLogTexts().count(QStringLiteral("Tahsilat Hareketi bulunamadı!!!!!!!!!!!!!!")), 4);
        // An unknown letter writes nothing.
        QCOMPARE(f.send(f.line(QStringLiteral("N2;Q;0"), cash())), QByteArrayList{"X!0/"});
        // Two legs for each of the two collections: neither the missing ones nor the unknown
        // letter added or removed a row.
        QCOMPARE(f.count(QStringLiteral("carihareket")), 4);
        // A deletion removes every leg of the transaction, the other stays.
        QCOMPARE(f.send(f.line(QStringLiteral("N2;S;%1").arg(n2), cash())), okReply(n2));
        QVERIFY(newLogTexts().contains(QStringLiteral("(T01) Terminal 1 [Nakit Tahsilat (Kayıt Silme) :(C001) ACME, R1]")));
        QCOMPARE(f.count(QStringLiteral("carihareket"), QStringLiteral("ISLEMID=?"), {n2}), 0);
        QCOMPARE(f.count(QStringLiteral("carihareket"), QStringLiteral("ISLEMID=?"), {p1}), 2);
    }

    void refusedChangesAndDeletions_data()
    {
        // The operation is kept as "code;letter", ready to have the record ID appended.
        QTest::addColumn<QString>("op");
        // Another terminal's, an invoice's movement, a locked one, or the second leg of the
        // terminal's own: the terminal got leg 1's ID for its collection, and leg 2 named instead
        // would have the amount written on the other side of both legs, or nothing deleted yet OK.
        QTest::addColumn<QString>("target");
        // Sixteen combinations: every operation meets every target, so that neither kind nor
        // letter has a way around the checks.
        for (const char* op : {"N2;D", "N2;S", "P1;D", "P1;S"})
            for (const char* target : {"other", "invoice", "locked", "leg 2"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(op), QLatin1String(target))))
                    << QString::fromLatin1(op) << QString::fromLatin1(target);
        // A change for another customer than leg 1's: the money would stay on the first one.
        for (const char* op : {"N2;D", "P1;D"})
            QTest::newRow(qPrintable(QStringLiteral("%1 customer").arg(QLatin1String(op))))
                << QString::fromLatin1(op) << QStringLiteral("customer");
    }
    // Stores or builds the target, sends the operation as terminal T01 and compares the movements
    // before and after. The customer case exists for changes alone, because a deletion does not
    // compare the customer.
    void refusedChangesAndDeletions()
    {
        QFETCH(QString, op);
        QFETCH(QString, target);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connection());
        qint64 id = 0;
        // The row belongs to this terminal and is its own leg 1, so its TIP F2, which is not among
        // the collection kinds, is the one thing left to refuse it.
        if (target == QStringLiteral("invoice")) {
            id = f.add(QStringLiteral("carihareket"),
                       {QStringLiteral("CHID"), QStringLiteral("TIP"), QStringLiteral("TERMINALID"), QStringLiteral("BORC"),
                        QStringLiteral("EVRAKNO")},
                       {f.customer, QStringLiteral("F2"), f.terminal, 35.4, QStringLiteral("F1")});
            // Sets the row up as a leg 1. No WHERE is needed because it is the only movement so
            // far.
            QVERIFY(f.c.exec(QStringLiteral("UPDATE carihareket SET ISLEMID=ID")));
        } else {
            // A cash collection is stored for the POS operations too. That is no reason for
            // refusal, since one kind of collection may be changed into the other.
            id = f.stored(f.line(QStringLiteral("N2;K;0"), cash(), target == QStringLiteral("other") ? f.other : 0));
        }
        QVERIFY(id > 0);
        // Locking leg 1 is enough, because the ownership check looks at the row the record names.
        if (target == QStringLiteral("locked"))
            QVERIFY(f.c.exec(QStringLiteral("UPDATE carihareket SET KILITLI=1 WHERE ID=?"), {id}));
        // From here on the record names the second leg, a row that has the right terminal and kind
        // and is not locked; it fails because its ISLEMID is not its own ID.
        if (target == QStringLiteral("leg 2"))
            id = f.leg(id).integer(QStringLiteral("KARSIID"));
        // Swapping the fixture's customer makes the line built below name C002, while the stored
        // leg 1 stays with C001.
        if (target == QStringLiteral("customer"))
            f.customer = f.account(QStringLiteral("C002"), QStringLiteral("Alıcı"));
        // The copy is taken after the target has been prepared, so the comparison covers what the
        // refused record did and not the preparation.
        db::Dataset before = f.row(QStringLiteral("SELECT * FROM carihareket ORDER BY ID"));
        newLogTexts();
        // The cash amount is 1 rather than the stored 150.13, so a write that slipped through
        // would show in ALACAK or BORC.
        QCOMPARE(f.send(f.line(op + QStringLiteral(";%1").arg(id), op.startsWith(u'P') ? card(0) : cash(QStringLiteral("1")))),
                 QByteArrayList{"X!0/"});
        // The text tells which check refused: each of the three groups must stop at its own check,
        // not merely be refused for some reason.
        const QString log = target == QStringLiteral("leg 2")      ? QStringLiteral("Tahsilat Hareketi Değiştirilemiyor!!!!!")
                            : target == QStringLiteral("customer") ? QStringLiteral("Kayıt başka bir cariye ait, değiştirilemez!")
                                                                   : QStringLiteral("Kayıt bu terminale ait değil veya kilitli!");
        QVERIFY(newLogTexts().contains(log));
        db::Dataset after = f.row(QStringLiteral("SELECT * FROM carihareket ORDER BY ID"));
        QCOMPARE(after.recordCount(), before.recordCount());
        // Both sets are ordered by ID and have the same number of rows, as checked above, so
        // walking them side by side compares each row with itself.
        for (before.first(), after.first(); !before.eof(); before.next(), after.next())
            for (const char* column : {"CHID", "ALACAK", "BORC", "TIP", "EVRAKNO", "ODENDIMI", "DKULLANICI"})
                QCOMPARE(after.value(QString::fromLatin1(column)), before.value(QString::fromLatin1(column)));
    }

    // A change of a collection once the terminal has no cash desk or POS account any more, or
    // whose leg 2 is gone. An N2 change of an N2 keeps leg 2's cash desk, so it needs none; a
    // cheque changed into cash moves leg 2 to the cash desk, and a P1 change to the POS account.
    // Without leg 2 only leg 1 would take the new amount, the transaction no longer balanced.
    void changeWithoutLegTwosAccount_data()
    {
        QTest::addColumn<QString>("stored"); // N2, P1 or M1
        QTest::addColumn<QString>("into");   // N2 or P1
        // The third kind, "leg 2 of another", is set up by the last branch of the test, which
        // takes whatever the first two do not match.
        QTest::addColumn<QString>("case_");  // no account, no leg 2
        QTest::addColumn<QString>("log");    // empty: changed
        const QString noDesk = QStringLiteral("Nakit Kasası Bulunamadı!!!!!!!!!!!!!!");
        const QString noLeg = QStringLiteral("Tahsilat Hareketinin karşı bacağı bulunamadı, değiştirilemez!");
        // An empty log text marks the row in which the change must succeed; the others name the
        // message of the refusal.
        QTest::newRow("N2 kept desk") << "N2" << "N2" << "no account" << "";
        // The cheque's leg 2 sits on a portfolio and has no account, so there is no cash desk to
        // keep and the change cannot do without the terminal's.
        QTest::newRow("M1 into N2") << "M1" << "N2" << "no account" << noDesk;
        QTest::newRow("P1 no POS") << "P1" << "P1" << "no account" << "Pos Hesabı Bulunamadı!!!!!!!!!!!!!!";
        QTest::newRow("N2 no leg 2") << "N2" << "N2" << "no leg 2" << noLeg;
        QTest::newRow("P1 no leg 2") << "P1" << "P1" << "no leg 2" << noLeg;
        // Leg 1 points to a row that exists but carries another transaction's ISLEMID. Looking for
        // the row by its ID alone would accept it, and the change would overwrite another
        // collection's leg.
        QTest::newRow("N2 leg 2 of another") << "N2" << "N2" << "leg 2 of another" << noLeg;
    }
    void changeWithoutLegTwosAccount()
    {
        QFETCH(QString, stored);
        QFETCH(QString, into);
        QFETCH(QString, case_);
        QFETCH(QString, log);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connection());
        const QString first = stored == QStringLiteral("N2") ? cash() : stored == QStringLiteral("P1") ? card(0) : cheque({}, f.bank);
        const qint64 id = f.stored(f.line(stored + QStringLiteral(";K;0"), first));
        QVERIFY(id > 0);
        // Read before the setup below deletes that leg or makes leg 1 point elsewhere.
        const qint64 two = f.leg(id).integer(QStringLiteral("KARSIID"));
        if (case_ == QStringLiteral("no account")) {
            // Both accounts are cleared whatever the kind, so the cash row succeeds without any
            // account on the terminal.
            f.setTerminal(QStringLiteral("NAKITKASAID"), QVariant());
            f.setTerminal(QStringLiteral("POSID"), QVariant());
        } else if (case_ == QStringLiteral("no leg 2")) {
            QVERIFY(f.c.exec(QStringLiteral("DELETE FROM carihareket WHERE ID=?"), {two}));
        } else {
            // The amount 12 makes this line differ from the first one. An equal line would be
            // taken for a resend and answered with the first ID, and no second collection would
            // exist.
            const qint64 another = f.stored(f.line(QStringLiteral("N2;K;0"), cash(QStringLiteral("12"))));
            QVERIFY(f.c.exec(QStringLiteral("UPDATE carihareket SET KARSIID=? WHERE ID=?"),
                             {f.leg(another).integer(QStringLiteral("KARSIID")), id}));
        }
        db::Dataset before = f.row(QStringLiteral("SELECT * FROM carihareket ORDER BY ID"));
        // Counted because a change of a cheque into cash also removes its card when it goes
        // through; a refused one must leave the card.
        const qint64 papers = f.count(QStringLiteral("cektanim"));
        newLogTexts();
        const QByteArrayList reply =
            f.send(f.line(into + QStringLiteral(";D;%1").arg(id), into == QStringLiteral("P1") ? card(0, QStringLiteral("60")) : cash(QStringLiteral("60"))));
        // The successful case: 60 reaches both legs, and leg 2 still has the original desk
        // although NAKITKASAID is now NULL.
        if (log.isEmpty()) {
            QCOMPARE(reply, okReply(id));
            QCOMPARE(f.leg(id).number(QStringLiteral("ALACAK")), 60.0);
            QCOMPARE(f.leg(two).number(QStringLiteral("BORC")), 60.0);
            QCOMPARE(f.leg(two).integer(QStringLiteral("CHID")), f.kasa);
            return;
        }
        QCOMPARE(reply, QByteArrayList{"X!0/"});
        QVERIFY2(newLogTexts().contains(log), qPrintable(log));
        QCOMPARE(f.count(QStringLiteral("cektanim")), papers);
        db::Dataset after = f.row(QStringLiteral("SELECT * FROM carihareket ORDER BY ID"));
        QCOMPARE(after.recordCount(), before.recordCount());
        // The rows are compared for every refusal, mainly to show that leg 1 did not take the new
        // amount on its own.
        for (before.first(), after.first(); !before.eof(); before.next(), after.next())
            for (const char* column : {"CHID", "ALACAK", "BORC", "TIP", "EVRAKNO", "DKULLANICI"})
                QCOMPARE(after.value(QString::fromLatin1(column)), before.value(QString::fromLatin1(column)));
    }

    void paperChangedIntoCollection_data()
    {
        // Eighteen rows: cheque or note, each changed into cash, changed into POS or deleted, and
        // each of these with a paper still at hand, one that has moved on, and a failure in the
        // middle of the record.
        QTest::addColumn<QString>("paper");  // M1 or Z1
        QTest::addColumn<QString>("into");   // N2;D, P1;D or N2;S
        QTest::addColumn<QString>("case_");  // free, moved on, failure after
        for (const char* paper : {"M1", "Z1"})
            for (const char* into : {"N2;D", "P1;D", "N2;S"})
                for (const char* c : {"free", "moved", "failure"})
                    QTest::newRow(qPrintable(QStringLiteral("%1 into %2, %3").arg(QLatin1String(paper), QLatin1String(into),
                                                                               QLatin1String(c))))
                        << QString::fromLatin1(paper) << QString::fromLatin1(into) << QString::fromLatin1(c);
    }
    // A cheque or note is stored first and then named by a cash or POS record. When that succeeds
    // the paper's card must go; when it is refused or fails, card and legs must be as before.
    void paperChangedIntoCollection()
    {
        QFETCH(QString, paper);
        QFETCH(QString, into);
        QFETCH(QString, case_);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connection());
        const bool cheque_ = paper == QStringLiteral("M1");
        const QString cardTable = cheque_ ? QStringLiteral("cektanim") : QStringLiteral("senettanim");
        // The legs refer to the card through a different column for each paper; the other steps
        // are the same for both.
        const QString link = cheque_ ? QStringLiteral("CEKID") : QStringLiteral("SENETID");
        const qint64 id = f.stored(f.line(paper + QStringLiteral(";K;0"), cheque_ ? cheque({}, f.bank) : note()));
        QVERIFY(id > 0);
        // Noted now because the checks after the change look for the card by this ID, when it may
        // be gone.
        const qint64 cardId = f.leg(id).integer(link);
        QVERIFY(cardId > 0);
        // A later movement of another kind refers to the same card. The collection itself is
        // untouched, so the refusal must come from looking up where the paper went.
        if (case_ == QStringLiteral("moved")) // the paper went on to a bank since
            f.add(QStringLiteral("carihareket"), {QStringLiteral("TIP"), link, QStringLiteral("TERMINALID")},
                  {QStringLiteral("B1"), cardId, f.terminal});
        // Counted after the extra movement, so it is part of the expected number.
        const qint64 movementsBefore = f.count(QStringLiteral("carihareket"));
        const bool deletion = into.endsWith(u'S');
        const bool pos = into.startsWith(u'P');
        const QString l = f.line(into + QStringLiteral(";%1").arg(id), pos ? card(0) : cash());
        newLogTexts();
        // The hook runs after leg 1 has been rewritten and before leg 2 is, so the exception
        // strikes when the transaction is half changed and the rollback has something to undo.
        if (case_ == QStringLiteral("failure"))
            mobil::baslikSonrasiKancasi([](const QString& t) { throw tcpext::KayitHatasi(QStringLiteral("kesildi ") + t); });
        const QByteArrayList reply = f.send(l);
        // Cleared straight after the send and before any check: a failing check leaves the
        // function, and the hook would then break the tests that follow.
        mobil::baslikSonrasiKancasi({});
        const QStringList log = newLogTexts();
        // A deletion does not pass the hook, so its "failure" row runs like the free one and is
        // checked below as a success.
        if (case_ == QStringLiteral("moved") || (case_ == QStringLiteral("failure") && !deletion)) {
            // A refusal is answered with "X!0/", while a raised error gives no reply at all.
            QCOMPARE(reply, case_ == QStringLiteral("moved") ? QByteArrayList{"X!0/"} : QByteArrayList{});
            if (case_ == QStringLiteral("moved"))
                QVERIFY(log.contains(QStringLiteral("Tahsilat Hareketi Değiştirilemiyor!!!!!")));
            QCOMPARE(f.count(cardTable, QStringLiteral("ID=?"), {cardId}), 1);
            // Both legs must still have the paper's own kind. A leg 1 left as N2 or P1 would mean
            // that the first half of the change was kept.
            QCOMPARE(f.count(QStringLiteral("carihareket"), QStringLiteral("ISLEMID=? AND TIP=?"), {id, paper}), 2);
            QCOMPARE(f.count(QStringLiteral("carihareket")), movementsBefore);
            return;
        }
        QCOMPARE(reply, okReply(id));
        // Once the collection is cash or POS, or deleted, the card has nothing left to stand for
        // and must not stay as a paper in hand.
        QCOMPARE(f.count(cardTable, QStringLiteral("ID=?"), {cardId}), 0);
        if (deletion) {
            QCOMPARE(f.count(QStringLiteral("carihareket"), QStringLiteral("ISLEMID=?"), {id}), 0);
            return;
        }
        const QString code = into.left(2);
        // The rewritten legs still hold the ID of the deleted card, because a change does not
        // write the link column.
        QCOMPARE(f.count(QStringLiteral("carihareket"), QStringLiteral("ISLEMID=? AND TIP=? AND %1=?").arg(link), {id, code, cardId}), 2);
        // Leg 2 leaves the portfolio for the cash desk or the POS account.
        const db::Dataset two = f.leg(f.leg(id).integer(QStringLiteral("KARSIID")));
        QCOMPARE(two.integer(QStringLiteral("CHID")), pos ? f.pos : f.kasa);
        // A portfolio left on the leg would keep the amount in the portfolio as well as on the new
        // account.
        QCOMPARE(two.integer(QStringLiteral("PORTFOYID")), 0);
    }

    // A cheque or note of 150,125 is stored as 150,13 on the card and both legs, as PostgreSQL
    // stores it in their two-decimal columns; SQLite kept 150,125, and the account's balance
    // and the portfolio's total read a half cent more there.
    void chequeAndNoteAmountsKeepTwoDecimals_data()
    {
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("cardColumn");
        // The helper's fixed amount is replaced in a copy of its text, so the remaining fields
        // stay those of the other tests.
        QTest::newRow("cheque") << "M1;K;0" << QString(cheque(QString(), 0)).replace(QStringLiteral("100.5"), QStringLiteral("150,125"))
                                << "cektanim" << "CEKID";
        QTest::newRow("note") << "Z1;K;0" << QString(note()).replace(QStringLiteral("200,25"), QStringLiteral("150,125"))
                              << "senettanim" << "SENETID";
    }
    // Reads the amount in each place it is stored, on both legs and the card, because the legs and
    // the card are separate inserts and must agree.
    void chequeAndNoteAmountsKeepTwoDecimals()
    {
        QFETCH(QString, head);
        QFETCH(QString, fields);
        QFETCH(QString, card);
        QFETCH(QString, cardColumn);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connection());
        const qint64 id = f.stored(f.line(head, fields));
        QVERIFY(id > 0);
        const db::Dataset one = f.leg(id);
        const db::Dataset two = f.leg(one.integer(QStringLiteral("KARSIID")));
        QCOMPARE(one.number(QStringLiteral("ALACAK")), 150.13);
        QCOMPARE(two.number(QStringLiteral("BORC")), 150.13);
        // The leg's link column gives the card's ID, so this also shows that the amount is checked
        // on the card of this very transaction.
        const db::Dataset k = f.row(QStringLiteral("SELECT * FROM %1 WHERE ID=?").arg(card), {one.integer(cardColumn)});
        QCOMPARE(k.number(QStringLiteral("TUTAR")), 150.13);
        // Notes have a second amount, the part still open, which must be rounded the same way or a
        // fully paid note would keep a fraction.
        if (card == QStringLiteral("senettanim"))
            QCOMPARE(k.number(QStringLiteral("KALAN")), 150.13);
    }

    void newCheque_data()
    {
        // The field says "not endorsed" while the column says "endorsed", so the two are
        // opposites: "1" is stored as 0, and "0" or an empty field as 1.
        QTest::addColumn<QString>("flag");    // field 7
        QTest::addColumn<bool>("knownBank");
        QTest::addColumn<bool>("endorsed");   // CIROLU
        QTest::newRow("1: not endorsed") << "1" << true << false;
        QTest::newRow("0: endorsed") << "0" << true << true;
        QTest::newRow("empty: endorsed, unknown bank") << "" << false << true;
    }
    void newCheque()
    {
        QFETCH(QString, flag);
        QFETCH(bool, knownBank);
        QFETCH(bool, endorsed);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connection());
        // No bank has this ID, since the fixture inserts a single one. The cheque must be stored
        // all the same, with the ID as sent and an empty name.
        const qint64 bankId = knownBank ? f.bank : f.bank + 1000;
        newLogTexts();
        const qint64 id = f.stored(f.line(QStringLiteral("M1;K;0"), cheque(flag, bankId)));
        QVERIFY(id > 0);
        const QStringList log = newLogTexts();
        // E0, E1 and E3 are step marks logged along the way; failedPaperWritesNothing uses the
        // absence of E3 as the sign of a record that did not get through.
        for (const QString& e : {QStringLiteral("İşlem Tipi : Çek Tahsilat Hareketi"), QStringLiteral("E0"), QStringLiteral("E1"),
                                 QStringLiteral("E3"), QStringLiteral("(T01) Terminal 1 [Çek Tahsilat (Yeni Kayıt) :(C001) ACME, CK1]")})
            QVERIFY2(log.contains(e), qPrintable(log.join(u'\n')));
        const db::Dataset one = f.leg(id);
        const qint64 cardId = one.integer(QStringLiteral("CEKID"));
        const db::Dataset k = f.row(QStringLiteral("SELECT * FROM cektanim WHERE ID=?"), {cardId});
        QCOMPARE(k.recordCount(), 1);
        QCOMPARE(k.integer(QStringLiteral("CIROLU")), endorsed ? 1 : 0);
        QCOMPARE(k.integer(QStringLiteral("BANKAID")), bankId);
        QCOMPARE(k.text(QStringLiteral("BANKAISIM")), knownBank ? QStringLiteral("DENEME BANKASI") : QString());
        QCOMPARE(k.text(QStringLiteral("CEKNO")), QStringLiteral("CK1"));
        QCOMPARE(k.number(QStringLiteral("TUTAR")), 100.5);
        QCOMPARE(k.dateTime(QStringLiteral("VADETARIH")), at(QDate(2027, 3, 15), 0, 0));
        // The value date has no field of its own in the record and takes the due date.
        QCOMPARE(k.dateTime(QStringLiteral("VALOR")), at(QDate(2027, 3, 15), 0, 0));
        QCOMPARE(k.dateTime(QStringLiteral("TARIH")).date(), QDate::currentDate());
        QCOMPARE(k.text(QStringLiteral("BORCLUADI")), QStringLiteral("Ali Veli"));
        // The card's state, which is M1 for a note as well, as newNote shows, so it must not be
        // read as the record's code.
        QCOMPARE(k.text(QStringLiteral("DURUM")), QStringLiteral("M1"));
        QCOMPARE(k.integer(QStringLiteral("ODENDIMI")), 0);
        QCOMPARE(k.integer(QStringLiteral("PORTFOYID")), f.portfolio);
        QCOMPARE(k.integer(QStringLiteral("CHID")), f.customer);
        const qint64 twoId = one.integer(QStringLiteral("KARSIID"));
        const db::Dataset two = f.leg(twoId);
        QCOMPARE(one.integer(QStringLiteral("CHID")), f.customer);
        QCOMPARE(one.integer(QStringLiteral("PORTFOYID")), 0);
        QCOMPARE(one.number(QStringLiteral("ALACAK")), 100.5);
        // Leg 2 of a cheque has no account: the portfolio takes the place that the cash desk or
        // POS account has in the other collections. This is why a later change into cash has to
        // supply an account.
        QCOMPARE(two.integer(QStringLiteral("CHID")), 0);
        QCOMPARE(two.integer(QStringLiteral("PORTFOYID")), f.portfolio);
        QCOMPARE(two.number(QStringLiteral("BORC")), 100.5);
        QCOMPARE(two.integer(QStringLiteral("KARSIID")), id);
        QCOMPARE(two.integer(QStringLiteral("SIRA")), 2);
        for (const db::Dataset* l : {&one, &two}) {
            QCOMPARE(l->integer(QStringLiteral("ISLEMID")), id);
            QCOMPARE(l->text(QStringLiteral("TIP")), QStringLiteral("M1"));
            QCOMPARE(l->integer(QStringLiteral("ISLEMTIPI")), 3);
            QCOMPARE(l->text(QStringLiteral("ISLEMTIPIA")), QStringLiteral("Çek"));
            // Both legs refer to the card, so it can be found from either of them.
            QCOMPARE(l->integer(QStringLiteral("CEKID")), cardId);
            QCOMPARE(l->text(QStringLiteral("ACIKLAMA")), QStringLiteral("Online Çek Tahsilat"));
            // The user stays empty for a cheque although the time is stamped, unlike a cash
            // collection, which carries the terminal's code here.
            QCOMPARE(l->text(QStringLiteral("KKULLANICI")), QString());
            QVERIFY(l->dateTime(QStringLiteral("KTARIHSAAT")).isValid());
            QCOMPARE(l->text(QStringLiteral("EVRAKNO")), QStringLiteral("CK1"));
            // The legs take the cheque's due date, not the day of entry as cash and POS do.
            QCOMPARE(l->dateTime(QStringLiteral("VADETARIH")).date(), QDate(2027, 3, 15));
            QCOMPARE(l->integer(QStringLiteral("ZIYARETID")), 12);
            QCOMPARE(l->integer(QStringLiteral("FATURAID")), 44);
            QCOMPARE(l->text(QStringLiteral("ODENDIMIA")), QStringLiteral("Hayır"));
        }
    }

    // The note's counterpart of newCheque, limited to what differs: the open amount, the missing
    // number on the card and the link through SENETID.
    void newNote()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connection());
        newLogTexts();
        const qint64 id = f.stored(f.line(QStringLiteral("Z1;K;0"), note()));
        QVERIFY(id > 0);
        QVERIFY(newLogTexts().contains(QStringLiteral("(T01) Terminal 1 [Senet Tahsilat (Yeni Kayıt) :(C001) ACME, SN1]")));
        const qint64 cardId = f.leg(id).integer(QStringLiteral("SENETID"));
        const db::Dataset k = f.row(QStringLiteral("SELECT * FROM senettanim WHERE ID=?"), {cardId});
        QCOMPARE(k.recordCount(), 1);
        QCOMPARE(k.number(QStringLiteral("TUTAR")), 200.25);
        // Nothing has been paid yet, so the open amount equals the whole amount.
        QCOMPARE(k.number(QStringLiteral("KALAN")), 200.25);
        QCOMPARE(k.text(QStringLiteral("DURUM")), QStringLiteral("M1"));
        QCOMPARE(k.integer(QStringLiteral("CIROLU")), 0);
        QCOMPARE(k.text(QStringLiteral("BORCLUADI")), QStringLiteral("Ayşe"));
        // The number SN1 is not put on the card; it is found as EVRAKNO on the legs, which the
        // count below checks.
        QCOMPARE(k.text(QStringLiteral("SENETNO")), QString());
        QCOMPARE(k.dateTime(QStringLiteral("VADETARIH")).date(), QDate(2027, 4, 20));
        // COALESCE on CEKID accepts NULL as well as 0; the point is that a note's leg names no
        // cheque.
        QCOMPARE(f.count(QStringLiteral("carihareket"),
                         QStringLiteral("ISLEMID=? AND TIP='Z1' AND ISLEMTIPI=4 AND ISLEMTIPIA='Senet' AND SENETID=? "
                                        "AND EVRAKNO='SN1' AND ACIKLAMA='Online Senet Tahsilat' AND ZIYARETID=12 AND FATURAID=44 "
                                        "AND COALESCE(CEKID,0)=0"),
                         {id, cardId}),
                 2);
    }

    // A terminal that writes its days and months without a leading zero, or the year with two
    // digits: the due date is the one sent, not today's; a text that names no day still gives today.
    void chequeDueDateAsSent_data()
    {
        QTest::addColumn<QString>("due");
        // A null date stands for today and is resolved when the test runs, not when the table is
        // built.
        QTest::addColumn<QDate>("stored"); // null: today
        QTest::newRow("padded") << "02.01.2027" << QDate(2027, 1, 2);
        QTest::newRow("day and month unpadded") << "2.1.2027" << QDate(2027, 1, 2);
        QTest::newRow("day unpadded") << "5.11.2027" << QDate(2027, 11, 5);
        QTest::newRow("month unpadded") << "15.3.2027" << QDate(2027, 3, 15);
        QTest::newRow("spaces around") << " 7.4.2027 " << QDate(2027, 4, 7);
        QTest::newRow("two-digit year") << "28.12.26" << QDate(2026, 12, 28);
        QTest::newRow("unpadded, two-digit year") << "5.1.27" << QDate(2027, 1, 5);
        // A day or month out of range is not carried over into the next month; the whole text
        // counts as no date.
        QTest::newRow("day 32") << "32.1.2027" << QDate();
        QTest::newRow("month 13") << "2.13.2027" << QDate();
        QTest::newRow("no year") << "2.1" << QDate();
    }
    void chequeDueDateAsSent()
    {
        QFETCH(QString, due);
        QFETCH(QDate, stored);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connection());
        // The same fields serve twice, first with an amount that cannot be read and then
        // corrected. The Turkish letters in the debtor's name also check the way through the
        // terminal's code page and back.
        const QString fields = QStringLiteral("CK1|1.250,5|%1|0|Şükrü Öztürk|%2|12|GEL|44").arg(due).arg(f.bank);
        QCOMPARE(f.send(f.line(QStringLiteral("M1;K;0"), fields)), QByteArrayList{}); // 1.250,5 is no amount
        // The failed first line must leave no row and no trace in the resend guard, so that the
        // corrected line is stored as new.
        QCOMPARE(f.rows(), 0);
        // QString::replace changes its own text, so it works on a copy of the constant.
        const qint64 id = f.stored(f.line(QStringLiteral("M1;K;0"), QString(fields).replace(QStringLiteral("1.250,5"), QStringLiteral("1250,5"))));
        QVERIFY(id > 0);
        const QDate wanted = stored.isValid() ? stored : QDate::currentDate();
        const db::Dataset k = f.row(QStringLiteral("SELECT * FROM cektanim WHERE ID=?"), {f.leg(id).integer(QStringLiteral("CEKID"))});
        // The card's due date, its value date and the leg's due date must agree, since a single
        // field of the record feeds all three.
        QCOMPARE(k.dateTime(QStringLiteral("VADETARIH")).date(), wanted);
        QCOMPARE(k.dateTime(QStringLiteral("VALOR")).date(), wanted);
        QCOMPARE(k.number(QStringLiteral("TUTAR")), 1250.5);
        QCOMPARE(k.text(QStringLiteral("BORCLUADI")), QStringLiteral("Şükrü Öztürk"));
        QCOMPARE(f.leg(id).dateTime(QStringLiteral("VADETARIH")).date(), wanted);
    }

    // A refused amount is logged as the terminal sent it, so the administrator finds that text.
    void refusedAmountLoggedAsSent_data()
    {
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("fields");
        // The text expected inside the quotes of the message, with its points and comma exactly as
        // in the line.
        QTest::addColumn<QString>("sent");
        QTest::newRow("cash") << "N2;K;0" << cash(QStringLiteral("1.234,5")) << "1.234,5";
        QTest::newRow("pos") << "P1;K;0" << card(0, QStringLiteral("12.345.678,90")) << "12.345.678,90";
        QTest::newRow("note") << "Z1;K;0" << QStringLiteral("SN1|2.00,25|20.04.2027|1|Ayşe|12|GEL|44") << "2.00,25";
    }
    void refusedAmountLoggedAsSent()
    {
        QFETCH(QString, head);
        QFETCH(QString, fields);
        QFETCH(QString, sent);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connection());
        newLogTexts();
        // An empty reply list means that the record raised an error; a record that is merely
        // refused would have been answered with "X!0/".
        QCOMPARE(f.send(f.line(head, fields)), QByteArrayList{});
        QCOMPARE(f.rows(), 0);
        const QString log = newLogTexts().join(u'\n');
        // The message has other text around it, so the test searches the joined log rather than
        // comparing whole lines.
        QVERIFY2(log.contains(QStringLiteral("'%1' geçerli bir sayı değil").arg(sent)), qPrintable(log));
    }

    void paperOnlyNew_data()
    {
        // ID 1 names no collection here, but that does not matter: the papers refuse the letter
        // itself, and the reply is "X!0/" where a missing collection could give "Z!0/".
        QTest::addColumn<QString>("head");
        QTest::newRow("M1 change") << "M1;D;1";
        QTest::newRow("M1 deletion") << "M1;S;1";
        QTest::newRow("Z1 change") << "Z1;D;1";
        QTest::newRow("Z1 deletion") << "Z1;S;1";
        QTest::newRow("M1 unknown letter") << "M1;Q;0";
    }
    void paperOnlyNew()
    {
        QFETCH(QString, head);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connection());
        newLogTexts();
        // Cheques and notes can be entered but not changed or deleted under their own codes; a
        // record of code N2 or P1 does that, as paperChangedIntoCollection shows.
        QCOMPARE(f.send(f.line(head, head.startsWith(u'M') ? cheque({}, 0) : note())), QByteArrayList{"X!0/"});
        QCOMPARE(f.rows(), 0);
        // The null string equals an empty text, so this expects a line that has nothing after its
        // date and time stamp.
        QVERIFY(newLogTexts().contains(QString()));
    }

    void failedPaperWritesNothing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("table");  // whose column is dropped to make the step fail
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("log");
        // The rows follow the order of writing: card, leg 1, leg 2, then the user stamp. The first
        // four texts name the step that failed; the last one is the general text.
        QTest::newRow("cheque card") << "M1" << "cektanim" << "BORCLUADI" << "HATA1:";
        QTest::newRow("note card") << "Z1" << "senettanim" << "KALAN" << "HATA2:";
        // The card is already inserted when leg 1 fails, so this row and the two after it show
        // that the earlier inserts are taken back.
        QTest::newRow("leg 1") << "M1" << "carihareket" << "CEKID" << "HATA3:";
        QTest::newRow("leg 2") << "Z1" << "carihareket" << "PORTFOYID" << "HATA4:";
        QTest::newRow("user stamp") << "M1" << "carihareket" << "KKULLANICI" << "Sonuçta Hata!";
        QTest::newRow("bank name") << "M1" << "bankatanim" << "BANKAISIM" << "Sonuçta Hata!";
    }
    void failedPaperWritesNothing()
    {
        QFETCH(QString, code);
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QString, log);
        VELT_OPEN_FIRM_DATABASE(tdb);
        // The fixture has to be complete before a column goes, because it writes some of these
        // columns itself, such as BANKAISIM.
        Fixture f(tdb->connection());
        // SQLite keeps an index on the column (PostgreSQL drops it with the column): it goes first.
        if (f.c.engine() == db::Engine::Sqlite) {
            db::Dataset indexes;
            // The index's SQL text is searched for the column's name. Indexes that SQLite makes by
            // itself have no SQL text, so LIKE does not match them, and they could not be dropped
            // this way anyway.
            QVERIFY(f.c.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type='index' AND tbl_name=? AND sql LIKE ?"),
                              indexes, {table, u'%' + column + u'%'}));
            for (indexes.first(); !indexes.eof(); indexes.next())
                QVERIFY(f.c.exec(QStringLiteral("DROP INDEX ") + indexes.text(QStringLiteral("name"))));
        }
        QVERIFY2(f.c.exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(table, column)), qPrintable(f.c.lastError()));
        newLogTexts();
        const QString rest = code == QStringLiteral("M1") ? cheque({}, f.bank) : note();
        // Unlike a field that cannot be read, a failed insert of a paper is answered, with "X!0/",
        // so the terminal learns that the record was not stored.
        QCOMPARE(f.send(f.line(code + QStringLiteral(";K;0"), rest)), QByteArrayList{"X!0/"});
        const QStringList texts = newLogTexts();
        // Only the start is compared, because the database's own error text may follow it and
        // differs between the engines.
        QVERIFY2(std::any_of(texts.begin(), texts.end(), [&](const QString& t) { return t.startsWith(log); }),
                 qPrintable(texts.join(u'\n')));
        QVERIFY(!texts.contains(QStringLiteral("E3")));
        QCOMPARE(f.rows(), 0);
        // The guard row must disappear with the rest, or a resend of the line would be answered as
        // if the paper had been stored.
        QCOMPARE(f.count(QStringLiteral("mobilkayit")), 0);
    }

    void unreadableRecordsWriteNothing_data()
    {
        // The placeholders <t> and <c> stand for the terminal and customer, whose IDs are known
        // only after the fixture exists.
        QTest::addColumn<QString>("line"); // <t> the terminal
        QTest::newRow("N2 amount abc") << "N2;K;0|<t>|<c>|R1|abc|0";
        QTest::newRow("N2 amount empty") << "N2;K;0|<t>|<c>|R1||0";
        QTest::newRow("P1 customer x") << "P1;K;0|<t>|x|R1|5|0";
        // ID 1 does not exist, yet the record ends in an error and not in "not found": the fields
        // are read before the collection is looked up.
        QTest::newRow("N2 change, amount 1.234,5") << "N2;D;1|<t>|<c>|R1|1.234,5|0";
        QTest::newRow("M1 amount empty") << "M1;K;0|<t>|<c>|CK1||01.01.2027|0|A|0";
        QTest::newRow("Z1 customer empty") << "Z1;K;0|<t>||SN1|5|01.01.2027|0|A|0";
        // 24 is just past the last hour, as 60 is past the last minute. Such a time is an error,
        // whereas an empty hour counts as 0 and an unreadable date as today, as the visits test
        // shows.
        QTest::newRow("ZY start hour 24") << "ZY;K;0|<t>|<c>|01.01.2027|24|0|01.01.2027|10|0|1|0|";
        QTest::newRow("ZY start minute 60") << "ZY;K;0|<t>|<c>|01.01.2027|9|60|01.01.2027|10|0|1|0|";
        QTest::newRow("ZY end hour -1") << "ZY;K;0|<t>|<c>|01.01.2027|9|0|01.01.2027|-1|0|1|0|";
        QTest::newRow("ZY customer abc") << "ZY;K;0|<t>|abc|01.01.2027|9|0|01.01.2027|10|0|1|0|";
    }
    void unreadableRecordsWriteNothing()
    {
        QFETCH(QString, line);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connection());
        line.replace(QStringLiteral("<t>"), QString::number(f.terminal)).replace(QStringLiteral("<c>"), QString::number(f.customer));
        newLogTexts();
        // No reply at all, the same as for any record that raises an error.
        QCOMPARE(f.send(line), QByteArrayList{});
        QCOMPARE(f.rows(), 0);
        const QStringList log = newLogTexts();
        // The error must be the last line, so nothing may be logged after it, such as a success
        // text.
        QVERIFY2(!log.isEmpty() && log.last().startsWith(QStringLiteral("HATA:")), qPrintable(log.join(u'\n')));
    }

    void visits_data()
    {
        // In order: start date, hour and minute, end date, hour and minute, GPS flag, result
        // number and result text.
        QTest::addColumn<QString>("rest");   // fields 4 to 12
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<bool>("gps");
        // The times of day of start and end as they appear in the log, each on a line of its own.
        QTest::addColumn<QStringList>("logged");
        // Taken once for the whole table, so the rows that fall back to today expect the same day.
        const QDate today = QDate::currentDate();
        QTest::newRow("dated, GPS 1") << "05.03.2027|9|5|05.03.2027|10|30|1|2|Satış yapıldı" << at(QDate(2027, 3, 5), 9, 5)
                                      << at(QDate(2027, 3, 5), 10, 30) << true << QStringList{"09:05:00", "10:30:00"};
        // Empty dates become today, and empty hours and minutes become 0, so both times are
        // midnight.
        QTest::newRow("empty dates and hours, GPS 0") << "||||||0|0|" << at(today, 0, 0) << at(today, 0, 0) << false
                                                      << QStringList{"00:00:00", "00:00:00"};
        // An end before the start is stored as sent, neither refused nor swapped.
        QTest::newRow("end before start, GPS empty") << "06.03.2027|23|59|05.03.2027|8|0||1|x" << at(QDate(2027, 3, 6), 23, 59)
                                                     << at(QDate(2027, 3, 5), 8, 0) << false << QStringList{"23:59:00", "08:00:00"};
        // Both dates name no day and become today while the hours are kept. "evet" is not 1, so
        // the GPS flag is stored as 0.
        QTest::newRow("unreadable date, GPS evet") << "32.13.2027|7|0|yok|7|15|evet|1|" << at(today, 7, 0) << at(today, 7, 15)
                                                   << false << QStringList{"07:00:00", "07:15:00"};
    }
    void visits()
    {
        QFETCH(QString, rest);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        QFETCH(bool, gps);
        QFETCH(QStringList, logged);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connection());
        newLogTexts();
        // The line is kept because the same text is sent a second time at the end.
        const QString l = f.line(QStringLiteral("ZY;K;0"), rest);
        const qint64 id = f.stored(l);
        QVERIFY(id > 0);
        const QStringList log = newLogTexts();
        // This local variable hides the helper at() for the rest of the function, so the expected
        // times have to come from the table. The end time must be logged directly after the start
        // time.
        const qsizetype at = log.indexOf(logged[0]);
        QVERIFY2(at >= 0 && log.value(at + 1) == logged[1], qPrintable(log.join(u'\n')));
        const db::Dataset v = f.row(QStringLiteral("SELECT * FROM terminalziyaret WHERE ID=?"), {id});
        QCOMPARE(v.integer(QStringLiteral("CHID")), f.customer);
        QCOMPARE(v.integer(QStringLiteral("TERMINALID")), f.terminal);
        QCOMPARE(v.dateTime(QStringLiteral("BASLANGICZAMAN")), start);
        QCOMPARE(v.dateTime(QStringLiteral("BITISZAMAN")), end);
        QCOMPARE(v.integer(QStringLiteral("GPSONAY")), gps ? 1 : 0);
        // Sections count from 0 and the text begins with field 4, so section 7 is field 11, the
        // result number, and section 8 is field 12, its text.
        QCOMPARE(v.integer(QStringLiteral("SONUC")), rest.section(u'|', 7, 7).toLongLong());
        QCOMPARE(v.text(QStringLiteral("SONUCSTR")), rest.section(u'|', 8, 8));
        // The same line again: one visit, the same ID for the terminal's later records.
        QCOMPARE(f.send(l), okReply(id));
        // The second line was answered by the resend guard with the stored ID and inserted no
        // second visit.
        QCOMPARE(f.count(QStringLiteral("terminalziyaret")), 1);
    }
};

// Runs the tests on a core application without a GUI, so no display is needed.
QTEST_GUILESS_MAIN(TestMobilOnlineCollections)
#include "tst_mobilonline_collections.moc"
