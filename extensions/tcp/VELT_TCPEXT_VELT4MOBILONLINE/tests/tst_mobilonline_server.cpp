// The plug-in file as the server loads it: its exports and log through QLibrary from a PLG/
// folder, then the real VELTServerSV on loopback with a TCP server of this plug-in.
#include "plugin_test_support.h"
#include "recording_peer.h"

#include "db/connection.h"
#include "dbupdate/firm_test_database.h"
#include "text/cp1254.h"

#include <QRegularExpression>
#include <QSet>

#include <memory>
#include <vector>

using testing::ProtocolClient;

namespace {

const QString kPlugin = QStringLiteral("VELT_TCPEXT_VELT4MOBILONLINE");

QString todaysLog(const testing::ServerFolder& folder)
{
    return plugintest::fileText(folder, QStringLiteral("PLG/VELT_TCPEXT_VELT4MOBILONLINE/VELT4MobilOnline")
                                            + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".LOG"));
}

// A cash desk, a customer and a terminal whose cash collections go to that desk.
struct Cards {
    qint64 cash = 0, customer = 0, terminal = 0;
    explicit Cards(db::Connection& c)
    {
        cash = c.insert(QStringLiteral("chtanim"), {QStringLiteral("CHKOD"), QStringLiteral("CHMUSTERITIP")},
                        {QStringLiteral("K1"), QStringLiteral("Kasa")});
        customer = c.insert(QStringLiteral("chtanim"), {QStringLiteral("CHKOD")}, {QStringLiteral("C1")});
        terminal = c.insert(QStringLiteral("terminal"), {QStringLiteral("KOD"), QStringLiteral("NAKITKASAID")},
                            {QStringLiteral("T1"), cash});
    }
    bool ok() const { return cash > 0 && customer > 0 && terminal > 0; }
    // A cash collection line: operation and record ID, receipt number, amount as typed.
    QByteArray collection(const QString& operation, const QString& receipt, const QString& amount) const
    {
        return QStringLiteral("N2;%1|%2|%3|%4|%5|0||0\r\n").arg(operation).arg(terminal).arg(customer).arg(receipt, amount).toLatin1();
    }
};

// The ID of an "OK!<ID>/" answer, 0 for any other.
qint64 answeredId(const QByteArray& reply)
{
    if (!reply.startsWith("OK!") || !reply.endsWith('/'))
        return 0;
    return reply.mid(3, reply.size() - 4).toLongLong();
}

// Makes the database refuse a stock line of document `evrakNo` for stock card `stok`.
bool refuseLine(db::Connection& c, const QString& evrakNo, qint64 stok)
{
    const QString when = QStringLiteral("NEW.EVRAKNO='%1' AND NEW.STOKID=%2").arg(evrakNo).arg(stok);
    if (c.engine() != db::Engine::Postgres)
        return c.exec(QStringLiteral("CREATE TRIGGER reddet BEFORE INSERT ON stokhareket WHEN %1 "
                                     "BEGIN SELECT RAISE(ABORT, 'reddedildi'); END")
                          .arg(when));
    return c.exec(QStringLiteral("CREATE FUNCTION reddet() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'reddedildi'; "
                                 "END $$ LANGUAGE plpgsql"))
           && c.exec(QStringLiteral("CREATE TRIGGER reddet BEFORE INSERT ON stokhareket FOR EACH ROW WHEN (%1) "
                                    "EXECUTE FUNCTION reddet()")
                         .arg(when));
}

// A terminal, a customer and two stock cards, and a sales invoice of two lines on them: two
// of the first at 12,5 and 1,5 of the second at 40, 18% VAT.
struct InvoiceCards {
    qint64 terminal = 0, customer = 0, cay = 0, seker = 0;
    explicit InvoiceCards(db::Connection& c)
    {
        terminal = c.insert(QStringLiteral("terminal"), {QStringLiteral("KOD"), QStringLiteral("DEPOID")}, {QStringLiteral("T1"), 1});
        customer = c.insert(QStringLiteral("chtanim"), {QStringLiteral("CHKOD")}, {QStringLiteral("C1")});
        cay = c.insert(QStringLiteral("stoktanim"), {QStringLiteral("AMBALAJLIBIRIM")}, {0});
        seker = c.insert(QStringLiteral("stoktanim"), {QStringLiteral("AMBALAJLIBIRIM")}, {0});
    }
    bool ok() const { return terminal > 0 && customer > 0 && cay > 0 && seker > 0; }
    QByteArray invoice(const QString& no, const QString& unit = QStringLiteral("ADET")) const
    {
        return text::toCp1254(QStringLiteral("SF;K;0|%1|%2|%3æ0æ0æææ|0|0|%4æ18æ2æ%6æ12,5æ0æxæ0æ0æ0æ|%5æ18æ1,5æADETæ40æ0æxæ0æ0æ0æ\r\n")
                                  .arg(terminal).arg(customer).arg(no).arg(cay).arg(seker).arg(unit));
    }
};

// The first column of every row a statement reads.
QStringList texts(db::Connection& c, const QString& sql)
{
    QStringList all;
    db::Dataset rows = c.query(sql);
    for (rows.first(); !rows.eof(); rows.next())
        all << rows.value(0).toString();
    return all;
}

// A text of n characters with Turkish letters, as a clerk types it on the terminal.
QString turkishText(int n) { return QStringLiteral("ÇaySekerÖğünİğneŞükrüıç-").repeated(n / 24 + 1).left(n); }

} // namespace

class TestMobilOnlineServer : public QObject {
    Q_OBJECT

private slots:
    void exportsAndLogOfThePluginFile()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        plugintest::LoadedPlugin plugin;
        QVERIFY2(plugin.load(kPlugin), qPrintable(plugin.library.errorString()));
        QCOMPARE(plugin.text(tcpext::kNameExport), QStringLiteral("VELT4 Online Veri İletişim Sunucusu"));
        QCOMPARE(plugin.text(tcpext::kDescriptionExport), QStringLiteral("VELT4 Online Veri İletişim Sunucusu"));
        QCOMPARE(plugin.text(tcpext::kVersionExport), QStringLiteral("1.00"));
        QCOMPARE(plugin.text(tcpext::kAuthorExport), QStringLiteral(VELT_PLUGIN_AUTHOR_TEXT));
        QCOMPARE(plugin.port(), 5616);
        QVERIFY(plugin.library.resolve("VELT_TCPEXT_Handle"));
        const auto command = plugin.command();
        QVERIFY(command);

        RecordingPeer peer;
        const char* result = command("testconn", &tdb->connection(), &peer);
        QVERIFY(result && !*result); // replies go out through the peer only
        QCOMPARE(peer.take(), (QByteArrayList{"X!0/", "Baglanti Acik"}));
        command("KOMUT \xC7\xDD\xD0", &tdb->connection(), &peer); // Turkish letters as the peer's bytes
        QCOMPARE(command(nullptr, &tdb->connection(), &peer), "");
        QCOMPARE(peer.take(), QByteArrayList{"X!0/"});
        const QStringList lines = todaysLog(plugin.folder).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].contains(QRegularExpression(QStringLiteral("^TARIH=\\d\\d\\.\\d\\d\\.\\d{4},SAAT=\\d\\d:\\d\\d:\\d\\d,KOMUT:testconn$"))));
        QVERIFY(lines[1].endsWith(QStringLiteral(",KOMUT:KOMUT ÇİĞ")));
        QVERIFY(lines[2].isEmpty());
    }

    void realServerOnLoopback()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        const qint64 terminal = c.insert(QStringLiteral("terminal"), {QStringLiteral("KOD")}, {QStringLiteral("T1")});
        const qint64 customer = c.insert(QStringLiteral("chtanim"), {QStringLiteral("CHKOD")}, {QStringLiteral("C1")});
        QVERIFY(terminal > 0 && customer > 0);

        plugintest::RunningServer server;
        QVERIFY(server.start(kPlugin, tdb->connectionText()));
        testing::AdminClient admin{server.adminPort, {}};
        QVERIFY(admin.login());
        QCOMPARE(admin.command(QStringLiteral("TCPMODULLISTESIVER")),
                 kPlugin + QStringLiteral(".dll|VELT4 Online Veri İletişim Sunucusu|VELT4 Online Veri İletişim Sunucusu|1.00|")
                     + QStringLiteral(VELT_PLUGIN_AUTHOR_TEXT) + QStringLiteral("|5616|$"));

        ProtocolClient peer;
        QVERIFY(peer.connectTo(server.port));
        peer.sendRaw("testconn\r\n");
        QCOMPARE(peer.readPlain(), QStringLiteral("X!0/"));
        QCOMPARE(peer.readPlain(), QStringLiteral("Baglanti Acik"));
        peer.sendRaw(QStringLiteral("GPSETK;K;0|%1|%2|41000000|29000000\r\n").arg(terminal).arg(customer).toLatin1());
        QCOMPARE(peer.readPlain(), QStringLiteral("OK!%1/").arg(customer));
        const db::Dataset row = c.query(QStringLiteral("SELECT GPSENLEM, GPSBOYLAM FROM chtanim WHERE ID=?"), {customer});
        QCOMPARE(row.integer(QStringLiteral("GPSENLEM")), 41000000);
        QCOMPARE(row.integer(QStringLiteral("GPSBOYLAM")), 29000000);
        peer.sendRaw("X\r\n");
        QCOMPARE(peer.readPlain(), QStringLiteral("X!0/"));
        QCOMPARE(peer.readPlain(), QStringLiteral("Baglanti Sonlandirildi"));
        QVERIFY(peer.closedWithin(5000));
        QVERIFY(todaysLog(server.folder).contains(QStringLiteral(",KOMUT:GPSETK;K;0|%1|").arg(terminal)));
    }

    // Whole records a terminal sent before it went are stored once, also when it left no time
    // for their answers or its next line was too long; sent again on a new connection, each is
    // answered with the ID it was stored under and not stored twice.
    void recordsSentBeforeTheTerminalWent_data()
    {
        QTest::addColumn<QByteArray>("after"); // what follows the two records
        QTest::addColumn<int>("answered");     // answers the terminal still reads
        QTest::newRow("closes at once") << QByteArray() << 0;
        QTest::newRow("a line too long") << QByteArray(300, 'x') + "\r\n" << 2;
    }
    void recordsSentBeforeTheTerminalWent()
    {
        QFETCH(QByteArray, after);
        QFETCH(int, answered);
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        const Cards cards(c);
        QVERIFY(cards.ok());
        const QByteArray records = cards.collection(QStringLiteral("K;0"), QStringLiteral("R-1"), QStringLiteral("150,125"))
                                   + cards.collection(QStringLiteral("K;0"), QStringLiteral("R-2"), QStringLiteral("99.5"));

        plugintest::RunningServer server;
        QFile ini(server.folder.path(QStringLiteral("VELTServerSV.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly) && ini.write("[Network]\nTcpMaxLineLength=200\n") > 0);
        ini.close();
        QVERIFY(server.start(kPlugin, tdb->connectionText()));
        ProtocolClient peer;
        QVERIFY(peer.connectTo(server.port));
        peer.sendRaw(records + after);
        QByteArrayList replies;
        if (answered == 0)
            peer.socket.disconnectFromHost();
        for (int i = 0; i < answered; ++i)
            replies << peer.readRaw();
        QVERIFY(peer.closedWithin(5000));

        const QString legs = QStringLiteral("SELECT ID, ALACAK FROM carihareket WHERE TIP='N2' AND SIRA=1 ORDER BY ID");
        QTRY_COMPARE_WITH_TIMEOUT(c.query(legs).recordCount(), 2, 5000);
        db::Dataset stored = c.query(legs);
        QByteArrayList ids;
        for (const double amount : {150.13, 99.5}) {
            QCOMPARE(stored.number(QStringLiteral("ALACAK")), amount);
            ids << "OK!" + QByteArray::number(stored.integer(QStringLiteral("ID"))) + '/';
            stored.next();
        }
        if (answered > 0)
            QCOMPARE(replies, ids);

        ProtocolClient again;
        QVERIFY(again.connectTo(server.port));
        again.sendRaw(records);
        QCOMPARE((QByteArrayList{again.readRaw(), again.readRaw()}), ids);
        QCOMPARE(c.query(legs).recordCount(), 2);
    }

    // A collection the terminal deleted or changed and the clerk then enters again as it first
    // was is a new record: stored under a new ID, not answered with the old one; a resend of
    // that new line is still answered with its own ID.
    void aRecordEnteredAgainAfterItsChangeOrDeletion_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<double>("firstLeft"); // ALACAK of the first record afterwards; 0: gone
        QTest::newRow("deleted") << "S" << 0.0;
        QTest::newRow("changed") << "D" << 80.0;
    }
    void aRecordEnteredAgainAfterItsChangeOrDeletion()
    {
        QFETCH(QString, operation);
        QFETCH(double, firstLeft);
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        const Cards cards(c);
        QVERIFY(cards.ok());
        plugintest::RunningServer server;
        QVERIFY(server.start(kPlugin, tdb->connectionText()));
        ProtocolClient peer;
        QVERIFY(peer.connectTo(server.port));
        const QByteArray entered = cards.collection(QStringLiteral("K;0"), QStringLiteral("R-7"), QStringLiteral("75,5"));
        peer.sendRaw(entered);
        const qint64 first = answeredId(peer.readRaw());
        QVERIFY(first > 0);
        peer.sendRaw(cards.collection(operation + u';' + QString::number(first), QStringLiteral("R-7"), QStringLiteral("80")));
        QCOMPARE(answeredId(peer.readRaw()), first);

        peer.sendRaw(entered);
        const qint64 again = answeredId(peer.readRaw());
        QVERIFY(again > 0 && again != first);
        peer.sendRaw(entered); // its answer lost: the resend is the same record
        QCOMPARE(answeredId(peer.readRaw()), again);

        const QString leg = QStringLiteral("SELECT ALACAK FROM carihareket WHERE ID=? AND SIRA=1");
        QCOMPARE(c.query(leg, {again}).number(QStringLiteral("ALACAK")), 75.5);
        const db::Dataset old = c.query(leg, {first});
        QCOMPARE(old.recordCount(), firstLeft > 0 ? 1 : 0);
        if (firstLeft > 0)
            QCOMPARE(old.number(QStringLiteral("ALACAK")), firstLeft);
        QCOMPARE(c.query(QStringLiteral("SELECT ID FROM carihareket WHERE TIP='N2' AND SIRA=1")).recordCount(),
                 firstLeft > 0 ? 2 : 1);
    }

    // A text that fills its column is stored as sent, Turkish letters and all; one character more
    // fails the record on both engines alike (SQLite would keep it whole, PostgreSQL refuse it
    // with its own error): no row, no answer, the column and its width in the log, and the
    // connection goes on.
    void textsWiderThanTheirColumns_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("column"); // table.COLUMN
        QTest::addColumn<int>("width");
        QTest::newRow("collection receipt") << "N2" << "carihareket.EVRAKNO" << 100;
        QTest::newRow("invoice number, its movement first") << "SF" << "carihareket.EVRAKNO" << 100;
        QTest::newRow("invoice line unit") << "SF unit" << "stokhareket.BIRIM" << 15;
        QTest::newRow("visit result") << "ZY" << "terminalziyaret.SONUCSTR" << 255;
    }
    void textsWiderThanTheirColumns()
    {
        QFETCH(QString, record);
        QFETCH(QString, column);
        QFETCH(int, width);
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        const Cards cash(c);
        const InvoiceCards goods(c);
        QVERIFY(cash.ok() && goods.ok());
        const auto line = [&](const QString& text) -> QByteArray {
            if (record == QStringLiteral("N2"))
                return text::toCp1254(QStringLiteral("N2;K;0|%1|%2|%3|12,5|0||0\r\n").arg(cash.terminal).arg(cash.customer).arg(text));
            if (record == QStringLiteral("SF"))
                return goods.invoice(text);
            if (record == QStringLiteral("SF unit"))
                return goods.invoice(QStringLiteral("F-") + QString::number(text.size()), text);
            return text::toCp1254(QStringLiteral("ZY;K;0|%1|%2|01.01.2027|9|0|01.01.2027|10|0|1|3|%3\r\n")
                                      .arg(cash.terminal).arg(cash.customer).arg(text));
        };
        const QString table = column.section(u'.', 0, 0);
        const QString stored = QStringLiteral("SELECT %1 FROM %2 ORDER BY ID").arg(column.section(u'.', 1), table);

        plugintest::RunningServer server;
        QVERIFY(server.start(kPlugin, tdb->connectionText()));
        ProtocolClient peer;
        QVERIFY(peer.connectTo(server.port));
        const QString fits = turkishText(width);
        peer.sendRaw(line(fits));
        QVERIFY(answeredId(peer.readRaw()) > 0);
        const QStringList before = texts(c, stored);
        QVERIFY2(before.contains(fits), qPrintable(before.join(u'\n')));

        peer.sendRaw(line(turkishText(width + 1)));
        bool answered = true;
        peer.readRaw(500, &answered);
        QVERIFY(!answered);
        QCOMPARE(texts(c, stored), before);
        QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM fatura")).toInt(), record.startsWith(u'S') ? 1 : 0);
        QVERIFY2(todaysLog(server.folder).contains(QStringLiteral(",HATA:%1 en fazla %2 karakter olabilir; gelen metin %3 karakter")
                                                      .arg(column).arg(width).arg(width + 1)), qPrintable(todaysLog(server.folder).right(400)));
        peer.sendRaw("testconn\r\n");
        QCOMPARE(peer.readPlain(), QStringLiteral("X!0/"));
        QCOMPARE(peer.readPlain(), QStringLiteral("Baglanti Acik"));
    }

    // A change of a stored invoice whose special code (sent by the terminal, as its working mode
    // says) is wider than the header's column leaves the invoice as it was and gets no answer; a
    // code that fits is stored as sent.
    void changedInvoiceWithASpecialCodeTooWide()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        const InvoiceCards cards(c);
        QVERIFY(cards.ok());
        QVERIFY(c.exec(QStringLiteral("UPDATE terminal SET FATURAOZELKODCALISMASEKLI=2 WHERE ID=?"), {cards.terminal}));
        plugintest::RunningServer server;
        QVERIFY(server.start(kPlugin, tdb->connectionText()));
        ProtocolClient peer;
        QVERIFY(peer.connectTo(server.port));
        peer.sendRaw(cards.invoice(QStringLiteral("F-1")));
        const qint64 id = answeredId(peer.readRaw());
        QVERIFY(id > 0);
        const auto change = [&](const QString& code) {
            return text::toCp1254(QStringLiteral("SF;D;%1|%2|%3|F-1æ0æ0ææ%4|0|0|%5æ18æ3æADETæ12,5æ0æxæ0æ0æ0æ\r\n")
                                      .arg(id).arg(cards.terminal).arg(cards.customer).arg(code).arg(cards.cay));
        };
        const QString fits = turkishText(255);
        peer.sendRaw(change(fits));
        QCOMPARE(answeredId(peer.readRaw()), id);
        const QString header = QStringLiteral("SELECT OZELKOD, FATURATOPLAM FROM fatura WHERE ID=?");
        QCOMPARE(c.query(header, {id}).text(QStringLiteral("OZELKOD")), fits);
        const double total = c.query(header, {id}).number(QStringLiteral("FATURATOPLAM"));

        peer.sendRaw(change(turkishText(256)) + "testconn\r\n");
        QCOMPARE(peer.readPlain(), QStringLiteral("X!0/")); // testconn's two lines, nothing before them
        QCOMPARE(peer.readPlain(), QStringLiteral("Baglanti Acik"));
        QCOMPARE(c.query(header, {id}).text(QStringLiteral("OZELKOD")), fits);
        QCOMPARE(c.query(header, {id}).number(QStringLiteral("FATURATOPLAM")), total);
        QCOMPARE(c.scalar(QStringLiteral("SELECT SUM(MIKTAR) FROM stokhareket WHERE FATURAID=?"), {id}).toDouble(), 3.0);
        QVERIFY(todaysLog(server.folder).contains(QStringLiteral(",HATA:fatura.OZELKOD en fazla 255 karakter olabilir; gelen metin 256 karakter")));
    }

    // Three sales invoices of two lines over one terminal's connection, the second refused by
    // the database at its second line: the first and third are stored whole and answered, the
    // second leaves no row and no answer (the terminal sends it again), and sent again once the
    // database takes it, it is stored; the first sent again is answered with its ID.
    void aFailedRecordBetweenTwoGoodOnes()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        const InvoiceCards cards(c);
        QVERIFY(cards.ok());
        const qint64 cay = cards.cay, seker = cards.seker;
        QVERIFY2(refuseLine(c, QStringLiteral("F-2"), seker), qPrintable(c.lastError()));
        const auto invoice = [&](const QString& no) { return cards.invoice(no); };
        plugintest::RunningServer server;
        QVERIFY(server.start(kPlugin, tdb->connectionText()));
        ProtocolClient peer;
        QVERIFY(peer.connectTo(server.port));
        peer.sendRaw(invoice(QStringLiteral("F-1")) + invoice(QStringLiteral("F-2")) + invoice(QStringLiteral("F-3")));
        const qint64 first = answeredId(peer.readRaw());
        const qint64 third = answeredId(peer.readRaw());
        QVERIFY(first > 0 && third > first);
        bool more = true;
        peer.readRaw(500, &more);
        QVERIFY(!more);

        const QString lines = QStringLiteral("SELECT STOKID, MIKTAR FROM stokhareket WHERE FATURAID=? ORDER BY ID");
        for (const qint64 id : {first, third}) {
            db::Dataset l = c.query(lines, {id});
            QCOMPARE(l.recordCount(), 2);
            QCOMPARE(l.integer(QStringLiteral("STOKID")), cay);
            QCOMPARE(l.number(QStringLiteral("MIKTAR")), 2.0);
            l.next();
            QCOMPARE(l.integer(QStringLiteral("STOKID")), seker);
            QCOMPARE(l.number(QStringLiteral("MIKTAR")), 1.5);
            // 25 + 60 net and 18% VAT on it.
            QCOMPARE(c.query(QStringLiteral("SELECT FATURATOPLAM FROM fatura WHERE ID=?"), {id}).number(QStringLiteral("FATURATOPLAM")),
                     100.3);
        }
        for (const char* where : {"fatura WHERE FATURANO", "carihareket WHERE EVRAKNO", "stokhareket WHERE EVRAKNO"})
            QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1='F-2'").arg(QString::fromLatin1(where))).toInt(), 0);
        QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM fatura")).toInt(), 2);

        QVERIFY(c.exec(QStringLiteral("DROP TRIGGER reddet") + (c.engine() == db::Engine::Postgres ? QStringLiteral(" ON stokhareket") : QString())));
        peer.sendRaw(invoice(QStringLiteral("F-2")) + invoice(QStringLiteral("F-1")));
        const qint64 second = answeredId(peer.readRaw());
        QVERIFY(second > third);
        QCOMPARE(answeredId(peer.readRaw()), first);
        QCOMPARE(c.query(lines, {second}).recordCount(), 2);
        QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM fatura")).toInt(), 3);
    }

    // Six terminals send four invoices each at once, so that on SQLite records queue for the
    // file's writer and share its commits; one invoice in the middle of one terminal's run is
    // refused by the database. Every other invoice is answered with an ID of its own and stored
    // whole; the refused one leaves no row and no answer, and sent again once the database takes
    // it, it is stored once, while an invoice already stored sent again gets its ID.
    void terminalsAtOnceWithOneRefusedInvoice()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        const InvoiceCards cards(c);
        QVERIFY(cards.ok());
        QVERIFY2(refuseLine(c, QStringLiteral("F-3-2"), cards.seker), qPrintable(c.lastError()));
        plugintest::RunningServer server;
        QVERIFY(server.start(kPlugin, tdb->connectionText()));
        constexpr int kPeers = 6, kInvoices = 4;
        std::vector<std::unique_ptr<ProtocolClient>> peers;
        const auto number = [](int p, int i) { return QStringLiteral("F-%1-%2").arg(p).arg(i); };
        for (int p = 0; p < kPeers; ++p) {
            peers.push_back(std::make_unique<ProtocolClient>());
            QVERIFY(peers.back()->connectTo(server.port));
        }
        for (int p = 0; p < kPeers; ++p) {
            QByteArray run;
            for (int i = 1; i <= kInvoices; ++i)
                run += cards.invoice(number(p, i));
            peers[p]->sendRaw(run);
        }
        QSet<qint64> ids;
        qint64 storedFirst = 0;
        for (int p = 0; p < kPeers; ++p) {
            for (int i = 1; i <= kInvoices; ++i) {
                if (p == 3 && i == 2)
                    continue; // refused: no answer
                const qint64 id = answeredId(peers[p]->readRaw(30000));
                QVERIFY2(id > 0, qPrintable(number(p, i)));
                ids.insert(id);
                QCOMPARE(c.query(QStringLiteral("SELECT ID FROM fatura WHERE FATURANO=?"), {number(p, i)}).integer(QStringLiteral("ID")), id);
                QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM stokhareket WHERE FATURAID=?"), {id}).toInt(), 2);
                if (p == 3 && i == 1)
                    storedFirst = id;
            }
        }
        bool more = true;
        peers[3]->readRaw(500, &more);
        QVERIFY(!more);
        QCOMPARE(ids.size(), kPeers * kInvoices - 1);
        for (const char* where : {"fatura WHERE FATURANO", "carihareket WHERE EVRAKNO", "stokhareket WHERE EVRAKNO"})
            QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1='F-3-2'").arg(QString::fromLatin1(where))).toInt(), 0);

        QVERIFY(c.exec(QStringLiteral("DROP TRIGGER reddet") + (c.engine() == db::Engine::Postgres ? QStringLiteral(" ON stokhareket") : QString())));
        peers[3]->sendRaw(cards.invoice(number(3, 2)) + cards.invoice(number(3, 1)));
        const qint64 resent = answeredId(peers[3]->readRaw(30000));
        QVERIFY(resent > 0 && !ids.contains(resent));
        QCOMPARE(answeredId(peers[3]->readRaw(30000)), storedFirst);
        QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM fatura")).toInt(), kPeers * kInvoices);
        QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM fatura WHERE FATURANO='F-3-2'")).toInt(), 1);
        QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM stokhareket")).toInt(), 2 * kPeers * kInvoices);
    }
};

QTEST_GUILESS_MAIN(TestMobilOnlineServer)
#include "tst_mobilonline_server.moc"
