// Terminal invoices, waybills, retail slips and orders through the line handler on both
// engines: the rows of each kind, roundings, warehouses and special codes, changes and
// deletions with the ownership check, unreadable records and a failure after the header.
#include "evrak_varsayilan.h"
#include "kayit_dagitici.h"
#include "plugin_log_reader.h"
#include "record_fixture.h"

#include "frame/eklenti_log.h"
#include "frame/eklenti_tanimi.h"
#include "frame/kayit_hatasi.h"
#include "text/cp1254.h"

#include "dbupdate/firm_test_database.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One document line: stock, VAT, quantity, unit, price, packages, -, three discounts, unit 2, ...
QString kalem(qint64 stok, const QString& rest = QStringLiteral("18æ3æADETæ10æ2æxæ0æ0æ0æ"))
{
    // The default rest gives 3 x 10 = 30 before VAT, 5.40 VAT at 18 % and 35.40 in all, the
    // numbers many tests below expect. Two packages are sent too, which matter for a packaged card
    // alone. The closing separator leaves the second unit empty.
    return QString::number(stok) + u'æ' + rest;
}

// Adds to the base fixture's terminal and customer a second terminal and two stock cards. A test
// builds it on a newly opened database and then sends records through it, so counts over a whole
// table can be compared with fixed numbers.
struct Fixture : RecordFixture {
    // IDs of the rows the constructor adds: other is a second terminal for the ownership checks,
    // stock a card without packaging, packaged a card with it.
    qint64 other = 0, stock = 0, packaged = 0;

    explicit Fixture(db::Connection& conn) : RecordFixture(conn)
    {
        // The name and the code return in the expected log lines, and warehouse 7 is what a
        // document gets when the terminal has no special warehouse for its kind.
        terminal = add(QStringLiteral("terminal"), {QStringLiteral("KOD"), QStringLiteral("ISIM"), QStringLiteral("DEPOID")},
                       {QStringLiteral("T01"), QStringLiteral("Terminal 1"), 7});
        other = add(QStringLiteral("terminal"), {QStringLiteral("KOD")}, {QStringLiteral("T02")});
        // The customer's title and province are read back from the CH_ columns of the document
        // header; the dotted capital İ also shows that Turkish letters survive the way into the
        // database.
        customer = add(QStringLiteral("chtanim"), {QStringLiteral("CHKOD"), QStringLiteral("CHUNVAN"), QStringLiteral("ILI")},
                       {QStringLiteral("C001"), QStringLiteral("ACME"), QStringLiteral("İzmir")});
        // Both cards name the unit KOLI and differ in the AMBALAJLIBIRIM flag alone, so the tests
        // show that the flag, not the unit's name, decides whether package amounts are stored.
        stock = add(QStringLiteral("stoktanim"), {QStringLiteral("AMBALAJLIBIRIM"), QStringLiteral("AMBALAJBIRIM1")},
                    {0, QStringLiteral("KOLI")});
        packaged = add(QStringLiteral("stoktanim"), {QStringLiteral("AMBALAJLIBIRIM"), QStringLiteral("AMBALAJBIRIM1")},
                       {1, QStringLiteral("KOLI")});
    }
    // <t>, <c> and <s> of a line become the terminal, the customer and the plain stock card.
    void fill(QString& l) const
    {
        // Changes the string in place. The placeholders are needed because the data functions run
        // before a test has its database, when no ID is known yet. Others, such as <id>, are left
        // for the test itself to replace.
        l.replace(QStringLiteral("<t>"), QString::number(terminal))
            .replace(QStringLiteral("<c>"), QString::number(customer))
            .replace(QStringLiteral("<s>"), QString::number(stock));
    }
    // Taken before and after a record that must write nothing. It is one sum over five tables, so
    // tests that refuse a change also read back a field of the stored document. The table
    // mobilkayit is not part of it and is counted separately.
    qint64 rows() // every row a document record can write
    {
        qint64 n = 0;
        for (const char* t : {"fatura", "stokhareket", "carihareket", "siparis", "sipariskalem"})
            n += count(QString::fromLatin1(t));
        return n;
    }
};

} // namespace

// Tests compare three things: the reply bytes to the terminal, the rows in the database and the
// log entries. A call of newLogTexts() whose result is dropped separates earlier entries from
// those of the record under test.
class TestMobilOnlineDocuments : public LogReadingTest {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Must come before any record is sent, as the tests read entries back. When a check in
        // initTestCase fails, Qt Test runs none of the test functions.
        QVERIFY(log_.start());
    }

    // One row for each of the nine kinds. Among the invoices, BORC goes with goods leaving and
    // ALACAK with goods entering, so a return takes the side opposite to its sale or purchase.
    // Waybills move stock but post nothing to the account.
    void newDocumentOfEachKind_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("kind");        // fatura.ISLEMTIPI
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("side");    // account movement: BORC, ALACAK or none
        // True when the goods enter the warehouse, which selects the GIREN columns of stokhareket
        // instead of the CIKAN ones.
        QTest::addColumn<bool>("in");
        QTest::addColumn<QString>("text");    // fatura.ACIKLAMA
        QTest::newRow("SF") << "SF" << 2 << "F2" << "BORC" << false << "Online Terminal Satış Faturası";
        QTest::newRow("AF") << "AF" << 1 << "F1" << "ALACAK" << true << "Online Terminal Alış Faturası";
        QTest::newRow("AIF") << "AIF" << 3 << "F3" << "BORC" << false << "Online Terminal Alış İade Faturası";
        QTest::newRow("SIF") << "SIF" << 4 << "F4" << "ALACAK" << true << "Online Terminal Satış İade Faturası";
        // The retail slip behaves as an invoice here: it has an account movement and its stock row
        // is marked "Fatura".
        QTest::newRow("PS") << "PS" << 9 << "FB" << "BORC" << false << "Online Terminal Perakende Satış Fişi";
        // With "none" the test expects no carihareket row and a CHISLEMID of 0 in both the header
        // and the stock row.
        QTest::newRow("AI") << "AI" << 5 << "I1" << "none" << true << "Online Terminal Alış İrsaliyesi";
        QTest::newRow("SI") << "SI" << 6 << "I2" << "none" << false << "Online Terminal Satış İrsaliyesi";
        QTest::newRow("AII") << "AII" << 7 << "I3" << "none" << false << "Online Terminal Alış İade İrsaliyesi";
        QTest::newRow("SII") << "SII" << 8 << "I4" << "none" << true << "Online Terminal Satış İade İrsaliyesi";
    }
    // Sends one new document with one line, then follows the IDs: the reply gives the header, the
    // header's CHISLEMID the account movement, and the stock row is found by its FATURAID. The
    // three must agree on amounts, kind and number.
    void newDocumentOfEachKind()
    {
        QFETCH(QString, code);
        QFETCH(int, kind);
        QFETCH(QString, tip);
        QFETCH(QString, side);
        QFETCH(bool, in);
        QFETCH(QString, text);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connection());
        newLogTexts();
        // The head is kind, operation and ID: K stores a new document and carries ID 0, D changes
        // and S deletes the document with the given ID. In field 4 the number comes first, then
        // the VAT flag, here 0 for prices without VAT; the next two fields are the document
        // discounts.
        const qint64 id = f.stored(f.line(code + QStringLiteral(";K;0"), QStringLiteral("F123æ0æ0æææ|0|0|") + kalem(f.stock)));
        QVERIFY(id > 0);
        // Covers the retail slip as well, since what counts is having an account side.
        const bool invoice = side != QStringLiteral("none");
        const db::Dataset h = f.row(QStringLiteral("SELECT * FROM fatura WHERE ID=?"), {id});
        QCOMPARE(h.integer(QStringLiteral("ISLEMTIPI")), kind);
        QCOMPARE(h.text(QStringLiteral("ACIKLAMA")), text);
        QCOMPARE(h.integer(QStringLiteral("DURUM")), 1);
        QCOMPARE(h.text(QStringLiteral("DURUMA")), QStringLiteral("Faal"));
        // 3 x 10 = 30 is the base, 18 % of it 5.40, and the two together 35.40.
        QCOMPARE(h.number(QStringLiteral("MATRAHTOPLAM")), 30.0);
        QCOMPARE(h.number(QStringLiteral("KDVTOPLAM")), 5.4);
        QCOMPARE(h.number(QStringLiteral("FATURATOPLAM")), 35.4);
        QCOMPARE(h.text(QStringLiteral("KKULLANICI")), QStringLiteral("T01"));
        QVERIFY(h.dateTime(QStringLiteral("KTARIHSAAT")).isValid());
        QCOMPARE(h.text(QStringLiteral("FATURANO")), QStringLiteral("F123"));
        QCOMPARE(h.text(QStringLiteral("CH_CHUNVAN")), QStringLiteral("ACME"));
        QCOMPARE(h.text(QStringLiteral("CH_ILI")), QStringLiteral("İzmir"));
        QCOMPARE(h.integer(QStringLiteral("TERMINALID")), f.terminal);
        // The record names no warehouse. The return kinds end up at 7 too, because this terminal
        // has no return warehouses set and the choice falls back to DEPOID.
        QCOMPARE(h.integer(QStringLiteral("DEPOID")), 7);
        QCOMPARE(h.dateTime(QStringLiteral("TARIH")).date(), QDate::currentDate());
        QVERIFY(QTime::fromString(h.text(QStringLiteral("SAAT")), QStringLiteral("hh:mm:ss")).isValid());
        // The link from header to account movement; a waybill reads back 0.
        const qint64 movement = h.integer(QStringLiteral("CHISLEMID"));
        QCOMPARE(movement != 0, invoice);
        QCOMPARE(f.count(QStringLiteral("carihareket")), invoice ? 1 : 0);
        if (invoice) {
            const db::Dataset m = f.row(QStringLiteral("SELECT * FROM carihareket WHERE ID=?"), {movement});
            // The movement takes the total with VAT, 35.40 and not 30, on one side, while the
            // other side stays 0.
            QCOMPARE(m.number(QStringLiteral("BORC")), side == QStringLiteral("BORC") ? 35.4 : 0.0);
            QCOMPARE(m.number(QStringLiteral("ALACAK")), side == QStringLiteral("ALACAK") ? 35.4 : 0.0);
            QCOMPARE(m.text(QStringLiteral("TIP")), tip);
            // ISLEMTIPI means something different in each table: in fatura it is the kind of
            // document, in carihareket it is 1 for an invoice, and in stokhareket 2 for an invoice
            // or 4 for a waybill. The values cannot be carried from one table to another.
            QCOMPARE(m.integer(QStringLiteral("ISLEMTIPI")), 1);
            QCOMPARE(m.text(QStringLiteral("ISLEMTIPIA")), QStringLiteral("Fatura"));
            QCOMPARE(m.integer(QStringLiteral("ODENDIMI")), 0);
            QCOMPARE(m.text(QStringLiteral("ODENDIMIA")), QStringLiteral("Hayır"));
            QCOMPARE(m.text(QStringLiteral("ACIKLAMA")), text);
            QCOMPARE(m.text(QStringLiteral("EVRAKNO")), QStringLiteral("F123"));
            QCOMPARE(m.text(QStringLiteral("KKULLANICI")), QStringLiteral("T01"));
            QCOMPARE(m.integer(QStringLiteral("CHID")), f.customer);
        }
        // Lines of waybills hang on FATURAID as well, since both sorts of document keep their
        // header in fatura.
        const db::Dataset s = f.row(QStringLiteral("SELECT * FROM stokhareket WHERE FATURAID=?"), {id});
        QCOMPARE(s.recordCount(), 1);
        QCOMPARE(s.number(QStringLiteral("TUTAR")), 30.0);
        QCOMPARE(s.number(QStringLiteral("KDVMIKTAR")), 5.4);
        QCOMPARE(s.number(QStringLiteral("TOTAL")), 35.4);
        // Quantity and amounts go into one pair of columns by direction. A sale of 3 gives
        // CIKANMIKTAR 3 and GIRENMIKTAR 0, a purchase the reverse.
        QCOMPARE(s.number(QStringLiteral("CIKANMIKTAR")), in ? 0.0 : 3.0);
        QCOMPARE(s.number(QStringLiteral("GIRENMIKTAR")), in ? 3.0 : 0.0);
        // The TOTAL columns hold the amount with VAT and the TUTAR columns the one without, hence
        // 35.40 here against 30 in the next check.
        QCOMPARE(s.number(QStringLiteral("GIRENTOTAL")), in ? 35.4 : 0.0);
        QCOMPARE(s.number(QStringLiteral("CIKANTUTAR")), in ? 0.0 : 30.0);
        QCOMPARE(s.text(QStringLiteral("GC")), in ? QStringLiteral("Giriş") : QStringLiteral("Çıkış"));
        QCOMPARE(s.text(QStringLiteral("TIP")), tip);
        QCOMPARE(s.integer(QStringLiteral("ISLEMTIPI")), invoice ? 2 : 4);
        QCOMPARE(s.text(QStringLiteral("ISLEMTIPIA")), invoice ? QStringLiteral("Fatura") : QStringLiteral("İrsaliye"));
        // The stock row repeats the header's movement ID, so invoice lines lead to the account
        // posting directly; on a waybill both are 0.
        QCOMPARE(s.integer(QStringLiteral("CHISLEMID")), movement);
        QCOMPARE(s.number(QStringLiteral("FIYATxMIKTAR")), 30.0);
        // The log and the line's text are checked for one kind. ACIKLAMA1 of the line names a
        // waybill although the document is an invoice, so it differs from the header's ACIKLAMA.
        if (code == QStringLiteral("SF")) {
            QCOMPARE(s.text(QStringLiteral("ACIKLAMA1")), QStringLiteral("Online Terminal Satış İrsaliyesi"));
            // These are the entries since the call before the record was sent. The request, the
            // summary with terminal, customer and number, and the line count are looked up one by
            // one, so their order does not matter.
            const QStringList log = newLogTexts();
            for (const QString& expected :
                 {QStringLiteral("İşlem Tipi : Satış Faturası İsteği"),
                  QStringLiteral("(T01) Terminal 1 [Satış Faturası (Yeni Kayıt) :(C001) ACME, F123]"),
                  QStringLiteral("Satır Sayısı :1")})
                QVERIFY2(log.contains(expected), qPrintable(log.join(u'\n')));
        }
    }

    // Checks how one line's amounts, second unit and packages are worked out, then how the header
    // adds the lines up, and last a document with no lines. The second line mixes 2,5 and 4.0, so
    // both decimal signs must be read.
    void lineAmountsAndUnits()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connection());
        // VAT included; the second line names its second unit and is of a packaged card.
        const QString lines = kalem(f.stock) + u'|' + kalem(f.packaged, QStringLiteral("8æ2,5æKGæ4.0æ1.5æxæ10æ0æ0æKOLIæ0.25æ40"));
        const qint64 id = f.stored(f.line(QStringLiteral("SF;K;0"), QStringLiteral("F9æ1æ0æææ|0|0|") + lines));
        QVERIFY(id > 0);
        // ORDER BY ID puts the rows in the order in which they were written, which is that of the
        // lines in the record; the checks below rely on it.
        db::Dataset s = f.row(QStringLiteral("SELECT * FROM stokhareket WHERE FATURAID=? ORDER BY ID"), {id});
        QCOMPARE(s.recordCount(), 2);
        // With VAT included, 3 x 10 = 30 is already the total. The base is 30 / 1.18 = 25.42 and
        // the VAT is the remainder, 4.58, so that the two add up to 30 exactly.
        QCOMPARE(s.number(QStringLiteral("TOTAL")), 30.0);
        QCOMPARE(s.number(QStringLiteral("TUTAR")), 25.42);
        QCOMPARE(s.number(QStringLiteral("KDVMIKTAR")), 4.58);
        // A line that names no second unit repeats its first one: same unit, quantity 3 and price
        // 10.
        QCOMPARE(s.text(QStringLiteral("BIRIM2")), QStringLiteral("ADET"));
        QCOMPARE(s.number(QStringLiteral("MIKTAR2")), 3.0);
        QCOMPARE(s.number(QStringLiteral("FIYAT2")), 10.0);
        // The record did send 2 packages, but the card is not a packaged one, so the unit stays
        // empty and the amounts 0.
        QCOMPARE(s.text(QStringLiteral("BIRIMAMBALAJ")), QString());
        QCOMPARE(s.number(QStringLiteral("MIKTARAMBALAJ")), 0.0);
        QCOMPARE(s.number(QStringLiteral("CIKANMIKTARAMBALAJ")), 0.0);
        s.next();
        // 2.5 x 4 = 10, less 10 %: 9 with VAT 8 % included.
        QCOMPARE(s.number(QStringLiteral("FIYATxMIKTAR")), 10.0);
        QCOMPARE(s.number(QStringLiteral("KALEMISKONTO1MIKTAR")), 1.0);
        QCOMPARE(s.number(QStringLiteral("TOTAL")), 9.0);
        // 9 / 1.08 = 8.33, leaving 0.67 for VAT.
        QCOMPARE(s.number(QStringLiteral("TUTAR")), 8.33);
        QCOMPARE(s.number(QStringLiteral("KDVMIKTAR")), 0.67);
        QCOMPARE(s.text(QStringLiteral("BIRIM2")), QStringLiteral("KOLI"));
        // The second unit is stored as sent and not converted: 0.25 KOLI at 40 is the same 10 as
        // 2.5 KG at 4.
        QCOMPARE(s.number(QStringLiteral("MIKTAR2")), 0.25);
        QCOMPARE(s.number(QStringLiteral("FIYAT2")), 40.0);
        QCOMPARE(s.text(QStringLiteral("BIRIMAMBALAJ")), QStringLiteral("KOLI"));
        // On the packaged card the sent 1.5 packages are kept, and they follow the direction of
        // the goods: a sale fills the CIKAN column and leaves the GIREN one at 0.
        QCOMPARE(s.number(QStringLiteral("MIKTARAMBALAJ")), 1.5);
        QCOMPARE(s.number(QStringLiteral("CIKANMIKTARAMBALAJ")), 1.5);
        QCOMPARE(s.number(QStringLiteral("GIRENMIKTARAMBALAJ")), 0.0);
        // The header sums the lines: 30 + 9.
        const db::Dataset h = f.row(QStringLiteral("SELECT FATURATOPLAM, KDVDAHIL FROM fatura WHERE ID=?"), {id});
        QCOMPARE(h.number(QStringLiteral("FATURATOPLAM")), 39.0);
        QCOMPARE(h.integer(QStringLiteral("KDVDAHIL")), 1);
        // A purchase invoice without lines: header and movement with totals 0.
        const qint64 empty = f.stored(f.line(QStringLiteral("AF;K;0"), QStringLiteral("A1æ0æ0æææ|0|0")));
        QVERIFY(empty > 0);
        QCOMPARE(f.row(QStringLiteral("SELECT FATURATOPLAM FROM fatura WHERE ID=?"), {empty}).number(QStringLiteral("FATURATOPLAM")), 0.0);
        // The sale above posted 39 to BORC, so the count finds just the movement of the empty
        // purchase. The movement is written even with nothing to post.
        QCOMPARE(f.count(QStringLiteral("carihareket"), QStringLiteral("ALACAK=0 AND BORC=0")), 1);
    }

    // The first column lists the terminal's three warehouses in the order the test sets them.
    // Other documents use DEPOID. A sales return uses IADEDEPOID, a purchase return ALISIADEDEPOID
    // and then IADEDEPOID; a 0 passes the choice on, with DEPOID at the end.
    void warehousesAndSpecialCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QVariantList>("depots"); // DEPOID, IADEDEPOID, ALISIADEDEPOID
        // The mode decides where HAROZELKOD comes from. In these rows 1 takes the terminal's code
        // TER, 2 and 3 take GEL from the record, and 0 and 4 leave it empty.
        QTest::addColumn<int>("mode");            // HAROZELKODCALISMASEKLI
        QTest::addColumn<qint64>("depot");
        QTest::addColumn<QString>("harOzelKod");
        QTest::newRow("SF DEPOID, mode 0") << "SF" << QVariantList{7, 8, 9} << 0 << qint64(7) << "";
        QTest::newRow("SIF IADEDEPOID") << "SIF" << QVariantList{7, 8, 9} << 1 << qint64(8) << "TER";
        QTest::newRow("SIF DEPOID when 0") << "SIF" << QVariantList{7, 0, 9} << 2 << qint64(7) << "GEL";
        // All three warehouses are set, so 9 can come from ALISIADEDEPOID alone.
        QTest::newRow("AIF ALISIADEDEPOID") << "AIF" << QVariantList{7, 8, 9} << 3 << qint64(9) << "GEL";
        QTest::newRow("AIF then IADEDEPOID") << "AIF" << QVariantList{7, 8, 0} << 4 << qint64(8) << "";
        // Both return warehouses are 0, so the choice goes through them to DEPOID, 7.
        QTest::newRow("AII then DEPOID") << "AII" << QVariantList{7, 0, 0} << 1 << qint64(7) << "TER";
        QTest::newRow("SII IADEDEPOID") << "SII" << QVariantList{7, 8, 9} << 1 << qint64(8) << "TER";
    }
    // Three records in a row: a new document, a second one after the terminal's settings have
    // moved, and a change of the first. New documents follow the settings of the moment; the
    // change keeps what its document was stored with.
    void warehousesAndSpecialCodes()
    {
        QFETCH(QString, code);
        QFETCH(QVariantList, depots);
        QFETCH(int, mode);
        QFETCH(qint64, depot);
        QFETCH(QString, harOzelKod);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connection());
        f.setTerminal(QStringLiteral("DEPOID"), depots[0]);
        f.setTerminal(QStringLiteral("IADEDEPOID"), depots[1]);
        f.setTerminal(QStringLiteral("ALISIADEDEPOID"), depots[2]);
        f.setTerminal(QStringLiteral("HAROZELKODCALISMASEKLI"), mode);
        f.setTerminal(QStringLiteral("HAROZELKOD"), QStringLiteral("TER"));
        // Mode 2 takes the document's OZELKOD from the record, so OZ is expected in every row
        // whatever the other mode is.
        f.setTerminal(QStringLiteral("FATURAOZELKODCALISMASEKLI"), 2);
        const qint64 id = f.stored(f.line(code + QStringLiteral(";K;0"), QStringLiteral("N1æ0æ0æGELæOZæ|0|0|") + kalem(f.stock)));
        QVERIFY(id > 0);
        const db::Dataset h = f.row(QStringLiteral("SELECT DEPOID, HAROZELKOD, OZELKOD FROM fatura WHERE ID=?"), {id});
        QCOMPARE(h.integer(QStringLiteral("DEPOID")), depot);
        QCOMPARE(h.text(QStringLiteral("HAROZELKOD")), harOzelKod);
        QCOMPARE(h.text(QStringLiteral("OZELKOD")), QStringLiteral("OZ"));
        // The line carries warehouse and code itself and must match its header, as stock is kept
        // by the line's warehouse.
        const db::Dataset s = f.row(QStringLiteral("SELECT DEPOID, HAROZELKOD FROM stokhareket WHERE FATURAID=?"), {id});
        QCOMPARE(s.integer(QStringLiteral("DEPOID")), depot);
        QCOMPARE(s.text(QStringLiteral("HAROZELKOD")), harOzelKod);

        // The next record, read with the resend guard's look-up, takes the terminal's defaults
        // as they stand by then.
        const QStringList columns{QStringLiteral("DEPOID"), QStringLiteral("IADEDEPOID"), QStringLiteral("ALISIADEDEPOID")};
        // Raising each set warehouse by 10 shows which column was read, while a 0 stays 0 so that
        // the same fallback applies. For a sales return {7, 0, 9} becomes {17, 0, 19}, and 17 is
        // expected.
        for (int i = 0; i < 3; ++i)
            if (depots[i].toInt() != 0)
                f.setTerminal(columns[i], depots[i].toInt() + 10);
        f.setTerminal(QStringLiteral("HAROZELKOD"), QStringLiteral("TÜR"));
        // The new number N2 makes this another record than the first one, so it must be stored as
        // a document of its own with a higher ID.
        const qint64 next = f.stored(f.line(code + QStringLiteral(";K;0"), QStringLiteral("N2æ0æ0æGELæOZæ|0|0|") + kalem(f.stock)));
        QVERIFY(next > id);
        const db::Dataset n = f.row(QStringLiteral("SELECT DEPOID, HAROZELKOD FROM fatura WHERE ID=?"), {next});
        QCOMPARE(n.integer(QStringLiteral("DEPOID")), depot + 10);
        // Only a code that came from the terminal moves with the terminal; GEL from the record and
        // an empty code stay as they were.
        QCOMPARE(n.text(QStringLiteral("HAROZELKOD")), harOzelKod == QLatin1String("TER") ? QStringLiteral("TÜR") : harOzelKod);

        // A change of the first document, sent days later, keeps its warehouse and date, header
        // and lines alike: the goods left the warehouse it names on its day, whatever the
        // terminal's warehouse is by now.
        const QDateTime day(QDate::currentDate().addDays(-3), QTime(0, 0));
        // Only the header is moved back three days; its line still bears the date of storing. The
        // line's date after the change can therefore have come from nowhere but the header.
        QVERIFY(f.c.exec(QStringLiteral("UPDATE fatura SET TARIH=? WHERE ID=?"), {day, id}));
        QCOMPARE(f.send(f.line(code + QStringLiteral(";D;%1").arg(id), QStringLiteral("N1æ0æ0æGELæOZæ|0|0|") + kalem(f.stock))),
                 okReply(id));
        QCOMPARE(f.row(QStringLiteral("SELECT DEPOID FROM fatura WHERE ID=?"), {id}).integer(QStringLiteral("DEPOID")), depot);
        // A change writes the lines anew, so the row read here is not the one stored at first.
        // Both of its dates must be the header's day, to the time.
        const db::Dataset d = f.row(QStringLiteral("SELECT DEPOID, TARIH, FTARIH FROM stokhareket WHERE FATURAID=?"), {id});
        QCOMPARE(d.recordCount(), 1);
        QCOMPARE(d.integer(QStringLiteral("DEPOID")), depot);
        QCOMPARE(d.dateTime(QStringLiteral("TARIH")), day);
        QCOMPARE(d.dateTime(QStringLiteral("FTARIH")), day);
    }

    // Two invoices are stored so that the change of one can be seen to leave the other alone. The
    // change must keep the header's ID and the movement's ID, and replace the lines.
    void changeAndDeleteOwnDocuments()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connection());
        const QString one = QStringLiteral("F1æ0æ0æææ|0|0|") + kalem(f.stock);
        const qint64 id = f.stored(f.line(QStringLiteral("SF;K;0"), one));
        const qint64 second = f.stored(f.line(QStringLiteral("SF;K;0"), QStringLiteral("F2æ0æ0æææ|0|0|") + kalem(f.stock)));
        QVERIFY(id > 0 && second > id);
        // Read before the change: the same row is looked up afterwards, which proves that the
        // movement was updated in place and not replaced by another.
        const qint64 movement = f.row(QStringLiteral("SELECT CHISLEMID FROM fatura WHERE ID=?"), {id}).integer(QStringLiteral("CHISLEMID"));
        const QString three = kalem(f.stock) + u'|' + kalem(f.stock) + u'|' + kalem(f.packaged);
        newLogTexts();
        QCOMPARE(f.send(f.line(QStringLiteral("SF;D;%1").arg(id), QStringLiteral("F1Bæ0æ0æææ|0|0|") + three)),
                 QByteArrayList{"OK!" + QByteArray::number(id) + "/"});
        QVERIFY(newLogTexts().contains(QStringLiteral("(T01) Terminal 1 [Satış Faturası (Kayıt Düzeltme) :(C001) ACME, F1B]")));
        QCOMPARE(f.count(QStringLiteral("stokhareket"), QStringLiteral("FATURAID=?"), {id}), 3);
        QCOMPARE(f.count(QStringLiteral("stokhareket"), QStringLiteral("FATURAID=?"), {second}), 1);
        // KKULLANICI names who stored the document and survives the change, while DKULLANICI and
        // DTARIHSAAT are filled by it. This holds for the header and for its movement.
        for (const QString& table : {QStringLiteral("fatura"), QStringLiteral("carihareket")}) {
            const db::Dataset r = f.row(QStringLiteral("SELECT * FROM %1 WHERE ID=?").arg(table),
                                        {table == QStringLiteral("fatura") ? id : movement});
            QCOMPARE(r.text(QStringLiteral("DKULLANICI")), QStringLiteral("T01"));
            QVERIFY(r.dateTime(QStringLiteral("DTARIHSAAT")).isValid());
            QCOMPARE(r.text(QStringLiteral("KKULLANICI")), QStringLiteral("T01"));
            // The number is in FATURANO in one table and in EVRAKNO in the other. Whichever is
            // filled is compared, so one check serves both passes of the loop.
            QCOMPARE(r.text(QStringLiteral("EVRAKNO")).isEmpty() ? r.text(QStringLiteral("FATURANO")) : r.text(QStringLiteral("EVRAKNO")),
                     QStringLiteral("F1B"));
        }
        // Three lines of 35.40 each give 106.20; the packaged card does not change the price.
        QCOMPARE(f.row(QStringLiteral("SELECT BORC FROM carihareket WHERE ID=?"), {movement}).number(QStringLiteral("BORC")), 106.2);
        // A retail slip deleted: header, lines and its own movement go, the other document stays.
        const qint64 slip = f.stored(f.line(QStringLiteral("PS;K;0"), one));
        QCOMPARE(f.send(f.line(QStringLiteral("PS;S;%1").arg(slip), one)), QByteArrayList{"OK!" + QByteArray::number(slip) + "/"});
        QCOMPARE(f.count(QStringLiteral("fatura"), QStringLiteral("ID=?"), {slip}), 0);
        QCOMPARE(f.count(QStringLiteral("stokhareket"), QStringLiteral("FATURAID=?"), {slip}), 0);
        // What is left are the movements of the two invoices, and below their lines, three of the
        // changed one and one of the second.
        QCOMPARE(f.count(QStringLiteral("carihareket")), 2);
        QCOMPARE(f.count(QStringLiteral("stokhareket")), 4);
    }

    // A change computes its lines with the VAT flag and document discounts it carries; the header
    // takes them too, or the office's invoice window, which works its totals out from the header's,
    // would show other totals than the ones stored and posted.
    void changeTakesItsVatFlagAndDiscounts_data()
    {
        QTest::addColumn<QString>("header"); // field 4 to 6 of the change
        QTest::addColumn<int>("kdvDahil");
        QTest::addColumn<double>("iskonto1");
        QTest::addColumn<double>("iskonto2");
        // One figure serves for the header, the line and the account movement. The discounts apply
        // one after the other: 30 less 10.5 % is 26.85, and less 2 % of that 26.313. Adding the
        // rates to 12.5 % would give 26.25.
        QTest::addColumn<double>("toplam");
        // 3 x 10 at 18 %: less 10,5 % and 2 %, 26,313 with VAT; excluded, 30 and 5,40 VAT.
        QTest::newRow("vat included, discounts") << QStringLiteral("F1æ1æ0æææ|10,5|2") << 1 << 10.5 << 2.0 << 26.31;
        // Going back to 0 is tested on its own, because a change that skipped empty or zero values
        // would leave the old flag and the old 5 % in the header.
        QTest::newRow("vat excluded again") << QStringLiteral("F1æ0æ0æææ|0|0") << 0 << 0.0 << 0.0 << 35.4;
    }

    void changeTakesItsVatFlagAndDiscounts()
    {
        QFETCH(QString, header);
        QFETCH(int, kdvDahil);
        QFETCH(double, iskonto1);
        QFETCH(double, iskonto2);
        QFETCH(double, toplam);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connection());
        // Stored the other way round: VAT included with a discount, or excluded without one.
        const QString first = kdvDahil ? QStringLiteral("F1æ0æ0æææ|0|0|") : QStringLiteral("F1æ1æ0æææ|5|0|");
        const qint64 id = f.stored(f.line(QStringLiteral("SF;K;0"), first + kalem(f.stock)));
        QVERIFY(id > 0);
        // The header text ends at the second discount, without a separator, so one is put in
        // before the line.
        QCOMPARE(f.send(f.line(QStringLiteral("SF;D;%1").arg(id), header + u'|' + kalem(f.stock))), okReply(id));
        const db::Dataset h = f.row(
            QStringLiteral("SELECT KDVDAHIL, ISKONTO1ORAN, ISKONTO2ORAN, FATURATOPLAM, CHISLEMID FROM fatura WHERE ID=?"), {id});
        QCOMPARE(h.integer(QStringLiteral("KDVDAHIL")), kdvDahil);
        QCOMPARE(h.number(QStringLiteral("ISKONTO1ORAN")), iskonto1);
        QCOMPARE(h.number(QStringLiteral("ISKONTO2ORAN")), iskonto2);
        QCOMPARE(h.number(QStringLiteral("FATURATOPLAM")), toplam);
        // With a single line its total equals the header's. The line also keeps a copy of the
        // document discount, which must be the changed one.
        const db::Dataset s = f.row(QStringLiteral("SELECT TOTAL, ISKONTO1ORAN FROM stokhareket WHERE FATURAID=?"), {id});
        QCOMPARE(s.number(QStringLiteral("TOTAL")), toplam);
        QCOMPARE(s.number(QStringLiteral("ISKONTO1ORAN")), iskonto1);
        QCOMPARE(f.row(QStringLiteral("SELECT BORC FROM carihareket WHERE ID=?"), {h.integer(QStringLiteral("CHISLEMID"))})
                     .number(QStringLiteral("BORC")),
                 toplam);
    }

    // Each row is a request that must leave the database as it was. A missing invoice is answered
    // with X!0/ to a change but Z!0/ to a deletion; the other refusals answer X!0/ to both.
    void refusedChangesAndDeletions_data()
    {
        QTest::addColumn<QString>("head");    // <id> stands for the stored invoice
        QTest::addColumn<QString>("case_");   // how the stored invoice differs
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("log");
        const QString missing = QStringLiteral("Fatura bulunamadı!!!!!!!!!!!!!!");
        const QString refused = QStringLiteral("Kayıt bu terminale ait değil veya kilitli!");
        QTest::newRow("change missing") << "SF;D;<missing>" << "" << QByteArray("X!0/") << missing;
        QTest::newRow("delete missing") << "SF;S;<missing>" << "" << QByteArray("Z!0/") << missing;
        // An ID of 0, or one that is not a number as in the next row, is treated as a document
        // that is not there, and not as an unreadable record.
        QTest::newRow("change ID 0") << "SF;D;0" << "" << QByteArray("X!0/") << missing;
        QTest::newRow("delete not a number") << "SF;S;abc" << "" << QByteArray("Z!0/") << missing;
        QTest::newRow("change another terminal's") << "SF;D;<id>" << "other" << QByteArray("X!0/") << refused;
        QTest::newRow("delete another terminal's") << "SF;S;<id>" << "other" << QByteArray("X!0/") << refused;
        // The kind in the request must match the stored document. Having the right ID and the
        // right terminal is not enough to reach an invoice through the waybill code.
        QTest::newRow("delete as another kind") << "SI;S;<id>" << "" << QByteArray("X!0/") << refused;
        QTest::newRow("change as another kind") << "AF;D;<id>" << "" << QByteArray("X!0/") << refused;
        QTest::newRow("delete locked") << "SF;S;<id>" << "locked" << QByteArray("X!0/") << refused;
        QTest::newRow("change locked") << "SF;D;<id>" << "locked" << QByteArray("X!0/") << refused;
        // A waybill merged into an invoice keeps its lines under the invoice.
        const QString merged = QStringLiteral("İrsaliye faturalaştırılmış, değiştirilemez!");
        QTest::newRow("change merged waybill") << "SI;D;<id>" << "merged" << QByteArray("X!0/") << merged;
        QTest::newRow("delete merged waybill") << "SI;S;<id>" << "merged" << QByteArray("X!0/") << merged;
        // A letter other than K, D or S is refused, not ignored. The empty log text means that no
        // particular entry is asked for.
        QTest::newRow("unknown operation") << "SF;Q;<id>" << "" << QByteArray("X!0/") << "";
        // The header and its movement keep their customer: the new lines would name another one.
        QTest::newRow("change for another customer") << "SF;D;<id>" << "customer" << QByteArray("X!0/")
                                                     << "Kayıt başka bir cariye ait, değiştirilemez!";
        // The movement the invoice names is gone: the new total would reach no account.
        QTest::newRow("change without its movement") << "SF;D;<id>" << "no movement" << QByteArray("X!0/")
                                                     << "Faturanın cari hareketi bulunamadı, değiştirilemez!";
    }
    // Stores a document, brings it into the state case_ names, sends the request and compares
    // rows, number, reply and log with what was there before.
    void refusedChangesAndDeletions()
    {
        QFETCH(QString, head);
        QFETCH(QString, case_);
        QFETCH(QByteArray, reply);
        QFETCH(QString, log);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connection());
        const QString rest = QStringLiteral("F1æ0æ0æææ|0|0|") + kalem(f.stock);
        const QString kind = case_ == QStringLiteral("merged") ? QStringLiteral("SI") : QStringLiteral("SF");
        // In the "other" case the document is stored by the second terminal, while the request
        // further down is sent without naming it and so comes from the fixture's usual one.
        const qint64 id = f.stored(f.line(kind + QStringLiteral(";K;0"), rest, case_ == QStringLiteral("other") ? f.other : 0));
        QVERIFY(id > 0);
        if (case_ == QStringLiteral("locked"))
            QVERIFY(f.c.exec(QStringLiteral("UPDATE fatura SET KILITLI=1 WHERE ID=?"), {id}));
        if (case_ == QStringLiteral("merged")) {
            // As the invoice's save leaves it: the lines under the invoice, the waybill closed.
            const qint64 invoice = f.add(QStringLiteral("fatura"), {QStringLiteral("FATURANO"), QStringLiteral("ISLEMTIPI")},
                                         {QStringLiteral("FT1"), 2});
            // The lines now hang on the invoice, with IRSALIYEID pointing back to the waybill. A
            // change or deletion that looks for lines by the waybill's ID would find none.
            QVERIFY(f.c.exec(QStringLiteral("UPDATE stokhareket SET FATURAID=?,IRSALIYEID=? WHERE FATURAID=?"), {invoice, id, id}));
            QVERIFY(f.c.exec(QStringLiteral("UPDATE fatura SET DURUM=-2,DURUMA='İrs.',IRSFATURAID=? WHERE ID=?"), {invoice, id}));
        }
        // The fixture's customer is replaced after the document was stored, so the request built
        // below names another customer than the header does.
        if (case_ == QStringLiteral("customer"))
            f.customer = f.add(QStringLiteral("chtanim"), {QStringLiteral("CHKOD")}, {QStringLiteral("C002")});
        if (case_ == QStringLiteral("no movement"))
            QVERIFY(f.c.exec(QStringLiteral("DELETE FROM carihareket")));
        // An ID 50 above the stored one does not exist in this database. Both placeholders are
        // replaced here because the ID is known only now.
        head.replace(QStringLiteral("<missing>"), QString::number(id + 50)).replace(QStringLiteral("<id>"), QString::number(id));
        // Counted after the state was set up, so rows added or deleted for the case are already in
        // the number.
        const qint64 before = f.rows();
        newLogTexts();
        // The request differs from the stored document in its number and in having two lines, so a
        // change that slipped through would show in the row count or in FATURANO.
        QCOMPARE(f.send(f.line(head, QStringLiteral("XXæ0æ0æææ|0|0|") + kalem(f.stock) + u'|' + kalem(f.stock))),
                 QByteArrayList{reply});
        QCOMPARE(f.rows(), before);
        QCOMPARE(f.row(QStringLiteral("SELECT FATURANO FROM fatura WHERE ID=?"), {id}).text(QStringLiteral("FATURANO")),
                 QStringLiteral("F1"));
        if (!log.isEmpty())
            QVERIFY(newLogTexts().contains(log));
    }

    // A number longer than its column takes (a typo of 17 digits for a quantity): PostgreSQL
    // refuses the statement, SQLite would store it. Both engines answer the record as refused, log
    // why and keep what was stored before.
    void numberTooLongIsRefused_data()
    {
        QTest::addColumn<QString>("head"); // <id> stands for the stored invoice
        QTest::addColumn<QString>("rest");
        // The same fields as an ordinary line, with 17 digits in the quantity. The text can be
        // read as a number, so the record gets past the reading and fails at the column's limit.
        const QString longQuantity = QStringLiteral("18æ12345678901234567æADETæ10æ0æxæ0æ0æ0æ");
        QTest::newRow("new invoice") << "SF;K;0" << QStringLiteral("F2æ0æ0æææ|0|0|<s>æ") + longQuantity;
        QTest::newRow("changed invoice") << "SF;D;<id>" << QStringLiteral("F1æ0æ0æææ|0|0|<s>æ") + longQuantity;
        QTest::newRow("new order") << "SS;K;0" << QStringLiteral("S1æ0æææ|0|0|01.02.2027|0|0||<s>æ") + longQuantity;
        // Here the quantity is 1 and the price has 16 digits, which shows that the limit is
        // checked for prices as well.
        QTest::newRow("huge price") << "SF;K;0" << QStringLiteral("F2æ0æ0æææ|0|0|<s>æ18æ1æADETæ1000000000000000æ0æxæ0æ0æ0æ");
        // Not a document but a collection, with the amount right after the receipt number: the
        // same rule holds for the other records of the line handler.
        QTest::newRow("cash collection") << "N2;K;0" << QStringLiteral("R1|12345678901234567|0||0");
    }
    // One good invoice is stored first. It is the target of the change and, in the other rows, the
    // proof that a refused record leaves earlier documents alone.
    void numberTooLongIsRefused()
    {
        QFETCH(QString, head);
        QFETCH(QString, rest);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connection());
        // Used by the cash collection, which books to the account named here. The customer's card
        // serves, so that the number is what the record fails on.
        f.setTerminal(QStringLiteral("NAKITKASAID"), f.customer);
        const qint64 id = f.stored(f.line(QStringLiteral("SF;K;0"), QStringLiteral("F1æ0æ0æææ|0|0|") + kalem(f.stock)));
        QVERIFY(id > 0);
        f.fill(rest);
        head.replace(QStringLiteral("<id>"), QString::number(id));
        const qint64 before = f.rows();
        newLogTexts();
        // The record was understood but could not be stored, so the terminal gets a refusal. An
        // unreadable record, in the next test, gets no reply at all.
        QCOMPARE(f.send(f.line(head, rest)), QByteArrayList{"X!0/"});
        QCOMPARE(f.rows(), before);
        // For the changed invoice this matters most: a change replaces the lines, so the old line
        // of 3 must still be there once the new one has been refused.
        QCOMPARE(f.row(QStringLiteral("SELECT MIKTAR FROM stokhareket WHERE FATURAID=?"), {id}).number(QStringLiteral("MIKTAR")), 3.0);
        const QStringList log = newLogTexts();
        // The message must be an error entry that speaks of the whole digits the column takes and
        // of the number received. Any position in the log will do.
        QVERIFY2(std::any_of(log.cbegin(), log.cend(),
                             [](const QString& e) { return e.startsWith(QStringLiteral("HATA:")) && e.contains(QStringLiteral(" tam basamak alabilir; gelen sayı ")); }),
                 qPrintable(log.join(u'\n')));
    }

    void unreadableRecordWritesNothing_data()
    {
        // Whole records with one field each that cannot be read. New documents, changes, invoices
        // and orders are mixed, as the same rule must hold for all of them.
        QTest::addColumn<QString>("line"); // <s> the stock card
        const QString ok = QStringLiteral("<s>æ18æ3æADETæ10æ0æxæ0æ0æ0æ");
        QTest::newRow("empty field 5") << "SF;K;0|<t>|<c>|F1æ0æ0æææ||0|" + ok;
        // VAT has to be a whole number, so even 18.0 is unreadable. The first line is good and
        // must not be stored without the second.
        QTest::newRow("VAT 18.0") << "SF;K;0|<t>|<c>|F1æ0æ0æææ|0|0|" + ok + "|<s>æ18.0æ3æADETæ10æ0æxæ0æ0æ0æ";
        QTest::newRow("quantity abc") << "SF;K;0|<t>|<c>|F1æ0æ0æææ|0|0|<s>æ18æabcæADETæ10æ0æxæ0æ0æ0æ";
        QTest::newRow("customer abc") << "SF;K;0|<t>|abc|F1æ0æ0æææ|0|0|" + ok;
        // The second unit has a name and a quantity but no price. Leaving it out altogether is
        // allowed, giving half of it is not.
        QTest::newRow("second unit without price") << "AF;K;0|<t>|<c>|F1æ0æ0æææ|0|0|<s>æ18æ3æADETæ10æ0æxæ0æ0æ0æKOLIæ1æ";
        // No invoice with ID 1 exists in this database. As no reply is expected, not X!0/, the
        // lines must be read before the invoice is looked up.
        QTest::newRow("change, discount empty") << "SF;D;1|<t>|<c>|F1æ0æ0æææ|0|0|<s>æ18æ3æADETæ10æ0æxææ0æ0æ";
        QTest::newRow("order VAT 18,5") << "SS;K;0|<t>|<c>|S1æ0ææææ|0|0||1|0||<s>æ18,5æ3æADETæ10æ0æxæ0æ0æ0æ";
        // In this layout many fields may be empty, but the second discount in field 6 may not.
        QTest::newRow("order field 6 empty") << "SD;K;0|<t>|<c>|S1æ0ææææ|0||||||||" + ok;
    }
    void unreadableRecordWritesNothing()
    {
        QFETCH(QString, line);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connection());
        f.fill(line);
        newLogTexts();
        // An empty list means that the terminal gets no answer, neither OK nor a refusal.
        QCOMPARE(f.send(line), QByteArrayList{});
        QCOMPARE(f.rows(), 0);
        const QStringList log = newLogTexts();
        // The error has to be the last entry: nothing more is done with the record after it.
        QVERIFY2(log.last().startsWith(QStringLiteral("HATA:")), qPrintable(log.join(u'\n')));
    }

    void failureAfterHeaderLeavesNothing_data()
    {
        QTest::addColumn<QString>("rest");
        QTest::newRow("invoice") << "SF;K;0|<t>|<c>|F1æ0æ0æææ|0|0|<s>æ18æ3æADETæ10æ0æxæ0æ0æ0æ";
        QTest::newRow("order") << "SS;K;0|<t>|<c>|S1æ0ææææ|0|0||0|0||<s>æ18æ3æADETæ10æ0æxæ0æ0æ0æ";
    }
    // Breaks the storing off between header and lines and expects that nothing stays behind, then
    // sends the very same record again.
    void failureAfterHeaderLeavesNothing()
    {
        QFETCH(QString, rest);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connection());
        f.fill(rest);
        // The hook gets the name of the header's table and throws the handler's own kind of error,
        // as a failing statement would in the middle of a document.
        mobil::baslikSonrasiKancasi([](const QString& tablo) { throw tcpext::KayitHatasi(QStringLiteral("kesildi ") + tablo); });
        const QByteArrayList replies = f.send(rest);
        // Taken out before the first check. A failing QCOMPARE returns from the function at once,
        // and a hook left in place would break the resend and the tests after it.
        mobil::baslikSonrasiKancasi({});
        QCOMPARE(replies, QByteArrayList{});
        QCOMPARE(f.rows(), 0);
        // The note of the record must be undone together with the header. If it stayed, the resend
        // below would count as a record already stored, and the document would be lost.
        QCOMPARE(f.count(QStringLiteral("mobilkayit")), 0);
        // The resend after the failure is stored.
        QVERIFY(f.stored(rest) > 0);
        QCOMPARE(f.count(QStringLiteral("mobilkayit")), 1);
    }

    void orders_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        // Expected ODEMESEKLI. SD is a sales order like SS whose record also carries a way of
        // payment and a number of days; the other two have no such fields and store 0.
        QTest::addColumn<int>("payment");
        QTest::newRow("SS") << "SS" << 2 << "Online Terminal Satış Siparişi" << 0;
        QTest::newRow("AS") << "AS" << 1 << "Online Terminal Alış Siparişi" << 0;
        QTest::newRow("SD") << "SD" << 2 << "Online Terminal Satış Siparişi" << 3;
    }
    // Takes one order through its life: stored, changed, refused to another terminal, deleted, and
    // deleted once more. The steps build on each other, so their order matters.
    void orders()
    {
        QFETCH(QString, code);
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(int, payment);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connection());
        // In mode 3 the warehouse is the one in the record, here 4. The terminal's own is 7, so
        // the two cannot be mixed up.
        f.setTerminal(QStringLiteral("SIPARISDEPOCALISMASEKLI"), 3);
        const bool sd = code == QStringLiteral("SD");
        // Fields 8 to 11 (or 13 on): flags, then lines.
        const QString flags = sd ? QStringLiteral("3|30|1|0||") : QStringLiteral("1|0||");
        // The first line is 3 x 10.125 = 30.375, chosen because it does not fit two decimals. The
        // second is 2 x 5 = 10, with a second unit of 1 KOLI at 10.
        const QString lines = kalem(f.stock, QStringLiteral("18æ3æADETæ10.125æ0æxæ0æ0æ0æ")) + u'|'
                              + kalem(f.packaged, QStringLiteral("8æ2æKGæ5æ0æxæ0æ0æ0æKOLIæ1æ10"));
        // Field 4 of an order differs from an invoice's: after the number comes the visit, 12, and
        // its last part is the warehouse, 4. The VAT flag is not in it but among the flags further
        // on.
        const QString rest = QStringLiteral("S7æ12æHKæOKæ4|0|0|01.02.2027|") + flags + lines;
        newLogTexts();
        const qint64 id = f.stored(f.line(code + QStringLiteral(";K;0"), rest));
        QVERIFY(id > 0);
        const db::Dataset h = f.row(QStringLiteral("SELECT * FROM siparis WHERE ID=?"), {id});
        QCOMPARE(h.integer(QStringLiteral("ISLEMTIPI")), kind);
        QCOMPARE(h.text(QStringLiteral("ACIKLAMA")), text);
        QCOMPARE(h.integer(QStringLiteral("FATURALASTIRILDI")), 0);
        QCOMPARE(h.integer(QStringLiteral("ODEMESEKLI")), payment);
        QCOMPARE(h.integer(QStringLiteral("ODEMESEKLICEKSENETGUN")), sd ? 30 : 0);
        QCOMPARE(h.integer(QStringLiteral("KDVDAHIL")), 1);
        QCOMPARE(h.integer(QStringLiteral("DEPOID")), 4);
        QCOMPARE(h.integer(QStringLiteral("ZIYARETID")), 12);
        QCOMPARE(h.text(QStringLiteral("SIPARISNO")), QStringLiteral("S7"));
        QCOMPARE(h.dateTime(QStringLiteral("TESLIMTARIH")).date(), QDate(2027, 2, 1));
        QCOMPARE(h.text(QStringLiteral("CH_CHUNVAN")), QStringLiteral("ACME"));
        // 30.375 and 10, VAT included.
        QVERIFY(qAbs(h.number(QStringLiteral("SIPARISTOPLAM")) - 40.375) < 0.006);
        db::Dataset l = f.row(QStringLiteral("SELECT * FROM sipariskalem WHERE SIPARISID=? ORDER BY SIRA"), {id});
        QCOMPARE(l.recordCount(), 2);
        // The lines are numbered from 0 in the order of the record.
        QCOMPARE(l.integer(QStringLiteral("SIRA")), 0);
        QCOMPARE(l.integer(QStringLiteral("STOK")), 1);
        // 30.375 is kept with two decimals, the half rounded up, while the order's total is
        // compared with a tolerance above.
        QCOMPARE(l.number(QStringLiteral("FIYATxMIKTAR")), 30.38);
        QCOMPARE(l.text(QStringLiteral("BIRIM2")), QStringLiteral("ADET"));
        l.next();
        QCOMPARE(l.integer(QStringLiteral("SIRA")), 1);
        QCOMPARE(l.number(QStringLiteral("FIYAT2")), 10.0);
        const QStringList log = newLogTexts();
        const QString word = kind == 2 ? QStringLiteral("Satış") : QStringLiteral("Alış");
        // The entry for the second line holds the line's text as it was received. section() with
        // index 1 takes everything after the first separator, which is that line.
        for (const QString& e : {QStringLiteral("İşlem Tipi : %1 Siparişi İsteği").arg(word), QStringLiteral("ZiyaretID -------> 12"),
                                 QStringLiteral("(T01) Terminal 1 [%1 Sipariş (Yeni Kayıt) :(C001) ACME, S7]").arg(word),
                                 QStringLiteral("Satır Sayısı :2"), QStringLiteral("Satir 2 : ") + lines.section(u'|', 1)})
            QVERIFY2(log.contains(e), qPrintable(e + u'\n' + log.join(u'\n')));

        // A change rewrites the header and replaces the lines.
        QVERIFY(f.c.exec(QStringLiteral("UPDATE siparis SET TARIH=?, FATURALASTIRILDI=1 WHERE ID=?"),
                         {QDateTime(QDate(2020, 1, 1), QTime(0, 0)), id}));
        // Before this the stored order was dated back and its header marked as converted, to see
        // both reset. ONAY and the lines' own marks were not touched, so the order is not held as
        // in heldOrderRefusesTerminalChanges.
        const QString changed = QStringLiteral("S8æ12æHKæOKæ4|0|0|01.02.2027|") + flags + kalem(f.stock);
        QCOMPARE(f.send(f.line(code + QStringLiteral(";D;%1").arg(id), changed)), QByteArrayList{"OK!" + QByteArray::number(id) + "/"});
        const db::Dataset h2 = f.row(QStringLiteral("SELECT * FROM siparis WHERE ID=?"), {id});
        // Unlike an invoice, which keeps its day, a changed order is dated anew.
        QCOMPARE(h2.dateTime(QStringLiteral("TARIH")).date(), QDate::currentDate());
        QCOMPARE(h2.dateTime(QStringLiteral("TERMINTARIH")).date(), QDate::currentDate());
        QCOMPARE(h2.integer(QStringLiteral("FATURALASTIRILDI")), 0);
        QCOMPARE(h2.text(QStringLiteral("SIPARISNO")), QStringLiteral("S8"));
        QCOMPARE(h2.text(QStringLiteral("DKULLANICI")), QStringLiteral("T01"));
        // One line replaces the two stored before; lines left over from the old order would make
        // it 3.
        QCOMPARE(f.count(QStringLiteral("sipariskalem"), QStringLiteral("SIPARISID=?"), {id}), 1);
        // Another terminal may not delete it; deleting it twice answers OK both times.
        QCOMPARE(f.send(f.line(code + QStringLiteral(";S;%1").arg(id), changed, f.other)), QByteArrayList{"X!0/"});
        QCOMPARE(f.count(QStringLiteral("siparis")), 1);
        // For an order the second deletion is answered OK although nothing is left to delete,
        // whereas a missing invoice answers Z!0/.
        for (int i = 0; i < 2; ++i)
            QCOMPARE(f.send(f.line(code + QStringLiteral(";S;%1").arg(id), changed)),
                     QByteArrayList{"OK!" + QByteArray::number(id) + "/"});
        QCOMPARE(f.rows(), 0);
        // The OK for a missing order is for deletions alone: a change has nothing to write to and
        // is refused, and so is a deletion with ID 0, which names no order.
        QCOMPARE(f.send(f.line(code + QStringLiteral(";D;%1").arg(id), changed)), QByteArrayList{"X!0/"});
        QCOMPARE(f.send(f.line(code + QStringLiteral(";S;0"), changed)), QByteArrayList{"X!0/"});
    }

    // An order the office has turned into an invoice keeps its mark and its lines: a terminal's
    // change or deletion is refused, or the order would stand open to be converted again. Once
    // the office moves its approval back (its invoice cancelled), the terminal may change it.
    // The office's hold on an order: converted into an invoice (the conversion's marks, as the
    // invoice's save sets them), or approved (ONAY 2), when a change would stay marked approved
    // with lines nobody approved.
    void heldOrderRefusesTerminalChanges_data()
    {
        QTest::addColumn<bool>("converted");
        QTest::addColumn<QString>("log");
        QTest::newRow("converted") << true << "Sipariş faturalaştırılmış, değiştirilemez!";
        QTest::newRow("approved") << false << "Sipariş onaylanmış, değiştirilemez!";
    }
    // Sets the office's marks on a stored order, tries a change and a deletion, and reads header
    // and line after each. Then it lifts the approval and expects the same change to go through.
    void heldOrderRefusesTerminalChanges()
    {
        QFETCH(bool, converted);
        QFETCH(QString, log);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connection());
        const QString rest = QStringLiteral("S7æ0æææ|0|0|01.02.2027|0|0||")
                             + kalem(f.stock, QStringLiteral("18æ2,5æADETæ1234,5æ0æxæ0æ0æ0æ"));
        const qint64 id = f.stored(f.line(QStringLiteral("SS;K;0"), rest));
        QVERIFY(id > 0);
        const int mark = converted ? 1 : 0;
        // ONAY is 3 for a converted order and 2 for an approved one. The conversion also sets
        // FATURALASTIRILDI on the header and, in the next statement, on the lines.
        QVERIFY(f.c.exec(QStringLiteral("UPDATE siparis SET ONAY=?,FATURALASTIRILDI=? WHERE ID=?"), {converted ? 3 : 2, mark, id}));
        QVERIFY(f.c.exec(QStringLiteral("UPDATE sipariskalem SET FATURALASTIRILDI=? WHERE SIPARISID=?"), {mark, id}));
        // Another number and two lines in place of one, so that a change let through would show in
        // both tables.
        const QString changed = QStringLiteral("S8æ0æææ|0|0|01.02.2027|0|0||") + kalem(f.stock) + u'|' + kalem(f.stock);
        newLogTexts();
        // Both operations run against the same order, and the checks inside the loop make sure
        // that the refused change left it whole before the deletion is tried.
        for (const char* op : {"D", "S"}) {
            QCOMPARE(f.send(f.line(QStringLiteral("SS;%1;%2").arg(QLatin1String(op)).arg(id), changed)), QByteArrayList{"X!0/"});
            const db::Dataset h = f.row(QStringLiteral("SELECT * FROM siparis WHERE ID=?"), {id});
            QCOMPARE(h.recordCount(), 1);
            QCOMPARE(h.text(QStringLiteral("SIPARISNO")), QStringLiteral("S7"));
            QCOMPARE(h.integer(QStringLiteral("FATURALASTIRILDI")), mark);
            QCOMPARE(h.integer(QStringLiteral("ONAY")), converted ? 3 : 2);
            const db::Dataset l = f.row(QStringLiteral("SELECT * FROM sipariskalem WHERE SIPARISID=?"), {id});
            QCOMPARE(l.recordCount(), 1);
            QCOMPARE(l.number(QStringLiteral("MIKTAR")), 2.5);
            QCOMPARE(l.number(QStringLiteral("FIYAT")), 1234.5);
            QCOMPARE(l.integer(QStringLiteral("FATURALASTIRILDI")), mark);
        }
        // One entry for each refused operation. The reason is the same text for a change and a
        // deletion.
        QCOMPARE(newLogTexts().count(log), 2);
        // Not approved (ONAY 1): the terminal's to mend.
        QVERIFY(f.c.exec(QStringLiteral("UPDATE siparis SET ONAY=1 WHERE ID=?"), {id}));
        // In the converted row FATURALASTIRILDI is still 1 on the header and the line, so it is
        // ONAY that holds the order or lets it go.
        QCOMPARE(f.send(f.line(QStringLiteral("SS;D;%1").arg(id), changed)), QByteArrayList{"OK!" + QByteArray::number(id) + "/"});
        QCOMPARE(f.count(QStringLiteral("sipariskalem"), QStringLiteral("SIPARISID=?"), {id}), 2);
    }

    // A fraction goes into a numeric column with that column's decimals, rounded half away
    // from zero as PostgreSQL rounds the number it is given: SQLite would keep every digit,
    // and the same order or line would read back, sum and print otherwise on the two engines.
    void amountsKeepTheirColumnsDecimals_data()
    {
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("rest");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QList<double>>("values");
        // 2,3456 at 10,12345 (10,123449999... as a double), VAT 18 included; a second unit of
        // 0,1955 boxes at 121,48145.
        const QString line = QStringLiteral("<s>æ18æ2,3456æADETæ10,12345æ0æxæ0æ0æ0æKOLIæ0,1955æ121,48145");
        const QString order = QStringLiteral("S9æ0ææææ|2,125|0|01.02.2027|1|0||") + line;
        // Header amounts have two decimals where the lines have four: 23.24 and 19.69, with 3.55
        // between them. The rate 2.125 is an exact double, a true half, and goes up to 2.13.
        QTest::newRow("order header") << "SS;K;0" << order << "siparis" << "ID=?"
                                      << QStringList{"SIPARISTOPLAM", "MATRAHTOPLAM", "KDVTOPLAM", "ISKONTO1ORAN"}
                                      << QList<double>{23.24, 19.69, 3.55, 2.13};
        // Each column has its own number of decimals: three for quantities, four for prices, TOTAL
        // and TUTAR, two for FIYATxMIKTAR and the rate.
        QTest::newRow("order line") << "SS;K;0" << order << "sipariskalem" << "SIPARISID=?"
                                    << QStringList{"MIKTAR", "FIYAT", "MIKTAR2", "FIYAT2", "TOTAL", "TUTAR", "FIYATxMIKTAR", "ISKONTO1ORAN"}
                                    << QList<double>{2.346, 10.1235, 0.196, 121.4815, 23.2398, 19.6947, 23.75, 2.13};
        // A third line discount of 12,35 % of 10: 1,235 at three decimals, the column has two.
        QTest::newRow("invoice line") << "SF;K;0" << QStringLiteral("F9æ0æ0ææ|0|0|<s>æ18æ1æADETæ10æ0æxæ0æ0æ12,35æ")
                                      << "stokhareket" << "FATURAID=?" << QStringList{"KALEMISKONTO3MIKTAR"}
                                      << QList<double>{1.24};
        // A discount rate is stored as the amounts applied it (1,025 and 2,175 at two decimals:
        // 1,02 and 2,17, their doubles lying below the half), not rounded again another way, or
        // the document would claim a rate its amounts were not worked out with.
        const QString rates = QStringLiteral("S9æ0ææææ|1,025|0|01.02.2027|0|0||<s>æ0æ1æADETæ10æ0æxæ2,175æ0æ0æ");
        // No VAT here, so the discounts alone make the total: 10 less 1.02 % is 9.898, less 2.17 %
        // of that 9.6832, which the header keeps as 9.68.
        QTest::newRow("order header's rates") << "SS;K;0" << rates << "siparis" << "ID=?"
                                              << QStringList{"ISKONTO1ORAN", "SIPARISTOPLAM"} << QList<double>{1.02, 9.68};
        // The total at four decimals tells the rates apart: with 1.025 and 2.175 as sent it would
        // be 9.6822 and not 9.6832.
        QTest::newRow("order line's rates") << "SS;K;0" << rates << "sipariskalem" << "SIPARISID=?"
                                            << QStringList{"ISKONTO1ORAN", "KALEMISKONTO1ORAN", "TOTAL"}
                                            << QList<double>{1.02, 2.17, 9.6832};
        // The same rule for fatura, where both rates are document discounts.
        QTest::newRow("invoice header's rates") << "SF;K;0" << QStringLiteral("F9æ0æ0ææ|1,025|2,175|<s>æ0æ1æADETæ10æ0æxæ0æ0æ0æ")
                                                << "fatura" << "ID=?" << QStringList{"ISKONTO1ORAN", "ISKONTO2ORAN"}
                                                << QList<double>{1.02, 2.17};
    }
    void amountsKeepTheirColumnsDecimals()
    {
        QFETCH(QString, head);
        QFETCH(QString, rest);
        QFETCH(QString, table);
        QFETCH(QString, where);
        QFETCH(QStringList, columns);
        QFETCH(QList<double>, values);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connection());
        f.fill(rest);
        const qint64 id = f.stored(f.line(head, rest));
        QVERIFY(id > 0);
        // Table and condition come from the data rows above. The ID of the stored header serves
        // for each of them, as the lines are found by their reference to it.
        const db::Dataset r = f.row(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(table, where), {id});
        QCOMPARE(r.recordCount(), 1);
        // The values are compared with ==, because QCOMPARE lets doubles differ by a small
        // relative amount. The message prints 17 digits, enough to show the last bit of a double.
        for (qsizetype i = 0; i < columns.size(); ++i)
            QVERIFY2(r.number(columns[i]) == values[i],
                     qPrintable(QStringLiteral("%1: %2, expected %3").arg(columns[i]).arg(r.number(columns[i]), 0, 'g', 17).arg(values[i])));
    }

    // An order with no lines is stored with totals of 0. The same record shows the terminal's
    // modes that the orders test does not use, and which unreadable fields of an order are
    // forgiven.
    void orderWithoutLinesAndTerminalModes()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connection());
        // Mode 2 takes the terminal's SIPARISDEPOID, so 11 is expected although the record names
        // warehouse 4.
        f.setTerminal(QStringLiteral("SIPARISDEPOCALISMASEKLI"), 2);
        f.setTerminal(QStringLiteral("SIPARISDEPOID"), 11);
        // Mode 4 leaves HAROZELKOD empty even though the record carries codes.
        f.setTerminal(QStringLiteral("HAROZELKODCALISMASEKLI"), 4);
        // Mode 1 takes the terminal's FATURAOZELKOD, TOZ, for an order too, whatever the record
        // says.
        f.setTerminal(QStringLiteral("FATURAOZELKODCALISMASEKLI"), 1);
        f.setTerminal(QStringLiteral("FATURAOZELKOD"), QStringLiteral("TOZ"));
        // The visit "x" becomes 0 and the delivery date "yok" becomes today. Unlike a bad quantity
        // or discount, these two do not make the record unreadable.
        const qint64 id = f.stored(f.line(QStringLiteral("SS;K;0"), QStringLiteral("S1æxæHKæOKæ4|0|0|yok|0|0|")));
        QVERIFY(id > 0);
        const db::Dataset h = f.row(QStringLiteral("SELECT * FROM siparis WHERE ID=?"), {id});
        QCOMPARE(h.integer(QStringLiteral("DEPOID")), 11);
        QCOMPARE(h.text(QStringLiteral("HAROZELKOD")), QString());
        QCOMPARE(h.text(QStringLiteral("OZELKOD")), QStringLiteral("TOZ"));
        QCOMPARE(h.integer(QStringLiteral("ZIYARETID")), 0);
        QCOMPARE(h.number(QStringLiteral("SIPARISTOPLAM")), 0.0);
        QCOMPARE(h.number(QStringLiteral("KDVTOPLAM")), 0.0);
        QCOMPARE(h.dateTime(QStringLiteral("TESLIMTARIH")).date(), QDate::currentDate());
        QCOMPARE(f.count(QStringLiteral("sipariskalem")), 0);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc output has to be
// included at the end because the class with Q_OBJECT is declared in a source file, not in a
// header.
QTEST_GUILESS_MAIN(TestMobilOnlineDocuments)
#include "tst_mobilonline_documents.moc"
