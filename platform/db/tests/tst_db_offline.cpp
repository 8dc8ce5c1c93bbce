// Platform pieces that need no database server: connection text, open errors, dataset
// navigation and editing, the table model, dialect type mapping and script splitting.
#include "db/connection.h"
#include "db/dataset.h"
#include "db/dataset_model.h"
#include "db/dialect.h"
#include "db/number_reading.h"
#include "db/sql_script.h"

#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <ctime>

using db::ConnectionText;
using db::Dataset;

// Runs the database layer on parsed texts, in-memory rows and SQLite files in temporary folders.
// The connection tests go from parsing a text to opening, creating and dropping a file, and check
// what is reported when that fails. The Dataset tests fill rows by hand and follow the cursor, the
// filter, conversions and deferred loading; the table model is then laid over such a Dataset. The
// last tests compare generated or split SQL with the expected text. Tests build their own objects
// and folders; the time zone of the process is shared, so the test that changes it also puts it
// back.
class TstDbOffline : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void connectionTextKeepsOrderAndQuotes()
    {
        // Inside double quotes a semicolon and an equals sign are plain characters, and a doubled
        // quote stands for one. The password written as "a;b=c""d" therefore reads as a;b=c"d and
        // does not end at its semicolon.
        const ConnectionText t = ConnectionText::parse(QStringLiteral(
            "Provider=QPSQL;Password=\"a;b=c\"\"d\";Persist Security Info=True;User ID=sa;Initial Catalog=FIRMA2026;Data Source=srv:5433"));
        QCOMPARE(t.password(), QStringLiteral("a;b=c\"d"));
        QCOMPARE(t.user(), QStringLiteral("sa"));
        QCOMPARE(t.database(), QStringLiteral("FIRMA2026"));
        QCOMPARE(t.server(), QStringLiteral("srv:5433"));
        QCOMPARE(t.value(QStringLiteral("persist security info")), QStringLiteral("True"));
        QCOMPARE(t.engine(), db::Engine::Postgres);
        // Index 2 is the third item as written, after Provider and Password. It keeps its own
        // spelling, although the lookup by name above found it in lower case.
        QCOMPARE(t.items().at(2).first, QStringLiteral("Persist Security Info"));
        // The round trip holds only if toString quotes the password again; otherwise its semicolon
        // would split it into two items.
        QCOMPARE(ConnectionText::parse(t.toString()).items(), t.items());
        QCOMPARE(ConnectionText::parse(QStringLiteral("Password='x;y'")).password(), QStringLiteral("x;y"));
        // An empty value stays in the text as Password= and is not dropped, and values that need
        // no quotes get none.
        QCOMPARE(ConnectionText::parse(QStringLiteral("Provider=QSQLITE;Password=;Data Source=sqlite:DATA")).toString(),
                 QStringLiteral("Provider=QSQLITE;Password=;Data Source=sqlite:DATA"));
    }

    void openFailuresGiveClearErrors()
    {
        // One Connection goes through all the failures below, so a failed open has to leave it
        // closed, ready for another text, and with the error of the latest attempt.
        db::Connection c;
        QVERIFY(!c.open(QStringLiteral("Provider=SQLOLEDB.1;Initial Catalog=X;Data Source=srv")));
        QVERIFY(c.lastError().contains(QStringLiteral("SQLOLEDB.1")));
        QVERIFY(!c.isOpen());

        QVERIFY(!c.open(QStringLiteral("Provider=QSQLITE;Initial Catalog=X;Data Source=sqlite:/no/such/folder")));
        QVERIFY(c.lastError().contains(QStringLiteral("/no/such/folder")));

        QTemporaryDir dir;
        // The folder exists this time and only the file is missing. SQLite by default creates a
        // missing file on opening, so the open has to refuse here or a mistyped firm name would
        // yield an empty database.
        QVERIFY(!c.open(QStringLiteral("Provider=QSQLITE;Initial Catalog=absent;Data Source=sqlite:") + dir.path()));
        QVERIFY(c.lastError().contains(QStringLiteral("absent.sqlite")));
        // The catalog name is a path that leads out of the folder; the open fails and the error
        // carries the name as it was given.
        QVERIFY(!c.open(QStringLiteral("Provider=QSQLITE;Initial Catalog=../escape;Data Source=sqlite:") + dir.path()));
        QVERIFY(c.lastError().contains(QStringLiteral("../escape")));

        // A port on which nothing listens: the server refuses.
        QTcpServer probe;
        // Without a port argument the system picks a free one. Closing the probe after reading the
        // number leaves a port that was in reach a moment ago and now has no listener.
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const quint16 port = probe.serverPort();
        probe.close();
        QVERIFY(!c.open(QStringLiteral("Provider=QPSQL;User ID=u;Password=p;Initial Catalog=x;Data Source=127.0.0.1:%1").arg(port)));
        QVERIFY(!c.lastError().isEmpty());
        // A statement on a connection that is not open fails without a server, and its own message
        // replaces the one left by the refused open.
        QVERIFY(!c.exec(QStringLiteral("SELECT 1")));
        QVERIFY(c.lastError().contains(QStringLiteral("açık değil")));
    }

    void createAndDropSqliteDatabase()
    {
        QTemporaryDir dir;
        const QString text = QStringLiteral("Provider=QSQLITE;Initial Catalog=F1;Data Source=sqlite:") + dir.path();
        QVERIFY(!db::Connection::databaseExists(text));
        QString error;
        QVERIFY2(db::Connection::createDatabase(text, &error), qPrintable(error));
        QVERIFY(db::Connection::databaseExists(text));
        QVERIFY(!db::Connection::createDatabase(text, &error)); // never overwrites a firm
        db::Connection c;
        QVERIFY2(c.open(text), qPrintable(c.lastError()));
        // A new SQLite file starts with the delete journal, so wal shows that the mode was set
        // when the file was created or opened.
        QCOMPARE(c.scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
        // The test runs open their files without a flush at each commit (0 = OFF); the program
        // keeps the engine's own FULL (2).
        const int expected = qEnvironmentVariable("VELT_SQLITE_SYNCHRONOUS") == QLatin1String("OFF") ? 0 : 2;
        // SQLite does not store this setting in the file; the value read belongs to this
        // connection and has to be set at each open.
        QCOMPARE(c.scalar(QStringLiteral("PRAGMA synchronous")).toInt(), expected);
        // Close before dropping, so that no open handle is left on the file. In wal mode the last
        // close normally also clears the log files beside it.
        c.close();
        QVERIFY(db::Connection::dropDatabase(text));
        QVERIFY(!db::Connection::databaseExists(text));
    }

    // A file the system refuses to create: the message names the file and the system's reason,
    // and the firm already in the folder stays as it was.
    void sqliteCreateFailureGivesReason_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("missingTarget");
        QTest::addColumn<int>("reason");
        // Each Ş takes two bytes in UTF-8, so 300 of them make 600 bytes, beyond the 255 that
        // common file systems allow for one name.
        QTest::newRow("name too long") << QString(300, u'Ş') << QString() << ENAMETOOLONG;
        // The link itself can be made, but creating a file through it fails with ENOENT because
        // the folder gone does not exist.
        QTest::newRow("left-over link to a removed folder") << QStringLiteral("İŞLETME") << QStringLiteral("gone/x.sqlite")
                                                            << ENOENT;
    }

    void sqliteCreateFailureGivesReason()
    {
        QFETCH(QString, name);
        QFETCH(QString, missingTarget);
        QFETCH(int, reason);
        QTemporaryDir dir;
        const QString base = QStringLiteral("Provider=QSQLITE;Data Source=sqlite:") + dir.path() + QStringLiteral(";Initial Catalog=");
        QString error;
        QVERIFY2(db::Connection::createDatabase(base + QStringLiteral("KALAN"), &error), qPrintable(error));
        // An empty target means that the row needs no link. QFile::link runs from the target to
        // the new link, so the link takes the very name that createDatabase is about to use.
        if (!missingTarget.isEmpty())
            QVERIFY(QFile::link(dir.filePath(missingTarget), dir.filePath(name + QStringLiteral(".sqlite"))));

        QVERIFY(!db::Connection::createDatabase(base + name, &error));
        QVERIFY2(error.startsWith(QStringLiteral("Veritabanı dosyası oluşturulamadı: ")), qPrintable(error));
        QVERIFY2(error.contains(name), qPrintable(error));
        // The expected words come from strerror in the running system, so the test does not depend
        // on one wording of the reason.
        QVERIFY2(error.contains(QString::fromLocal8Bit(std::strerror(reason))), qPrintable(error));
        // QFileInfo::exists follows links, so the dangling link counts as absent; this would fail
        // if a file had been made at its target.
        QVERIFY(!QFileInfo::exists(dir.filePath(name + QStringLiteral(".sqlite"))));
        QVERIFY(db::Connection::databaseExists(base + QStringLiteral("KALAN")));
    }

    void datasetNavigation()
    {
        Dataset d({QStringLiteral("ID"), QStringLiteral("AD")});
        // Without rows the cursor is at both ends at once, so a loop that tests eof does not enter
        // its body.
        QVERIFY(d.eof() && d.bof());
        d.append({1, QStringLiteral("İzmir")});
        d.append({2, QStringLiteral("Ankara")});
        d.append({3, QVariant()});
        QCOMPARE(d.recordCount(), 3);
        d.first();
        QVERIFY(!d.bof() && !d.eof());
        // Field names are found in either case: id reads the field ID.
        QCOMPARE(d.integer(QStringLiteral("id")), 1);
        // Going back from the first row sets bof but does not leave the row, so the next line
        // still reads ID 1.
        d.prior();
        QVERIFY(d.bof());
        QCOMPARE(d.integer(QStringLiteral("ID")), 1);
        int seen = 0;
        for (d.first(); !d.eof(); d.next())
            ++seen;
        QCOMPARE(seen, 3);
        d.last();
        // The last row holds NULL in AD. Text gives an empty string and number gives 0.0, and the
        // text of an unknown field is empty too, so isNull and hasField are needed to tell these
        // cases apart.
        QVERIFY(d.isNull(QStringLiteral("AD")));
        QCOMPARE(d.text(QStringLiteral("AD")), QString());
        QCOMPARE(d.number(QStringLiteral("AD")), 0.0);
        QCOMPARE(d.text(QStringLiteral("NOFIELD")), QString());
        QVERIFY(!d.hasField(QStringLiteral("NOFIELD")));

        // The third argument ignores case. The stored name starts with the Turkish dotted İ, whose
        // Unicode lower case is i with a combining dot, so simple lower-casing on both sides would
        // not match izmir.
        QVERIFY(d.locate(QStringLiteral("AD"), QStringLiteral("izmir"), true));
        QCOMPARE(d.integer(QStringLiteral("ID")), 1);
        // The fourth argument accepts a part of the value: ANK finds Ankara.
        QVERIFY(d.locate(QStringLiteral("AD"), QStringLiteral("ANK"), true, true));
        QCOMPARE(d.integer(QStringLiteral("ID")), 2);
        QVERIFY(!d.locate(QStringLiteral("AD"), QStringLiteral("izmir"))); // exact case
        QCOMPARE(d.integer(QStringLiteral("ID")), 2);                        // stays put
        // The types need not agree, as a stored int is found by a 64-bit number and by a text. The
        // second search starts with the cursor on the last row and still finds the first, so rows
        // before the cursor are searched as well.
        QVERIFY(d.locate(QStringLiteral("ID"), qint64(3)));
        QVERIFY(d.locate(QStringLiteral("ID"), QStringLiteral("1")));
    }

    void datasetEditingAndFilter()
    {
        Dataset d({QStringLiteral("ID"), QStringLiteral("TUTAR")});
        for (int i = 1; i <= 5; ++i)
            d.append({i, i * 10.5});
        // IDs 1, 3 and 5 pass, so three of the five rows are visible.
        d.setFilter([](const Dataset& row, int r) { return row.valueAt(r, 0).toInt() % 2 == 1; });
        QCOMPARE(d.recordCount(), 3);
        d.last();
        QCOMPARE(d.integer(QStringLiteral("ID")), 5);
        // Visible row 2 is the one with ID 5, stored at index 4; sourceRow translates from the
        // first numbering to the second.
        QCOMPARE(d.sourceRow(2), 4);
        // The write goes to the stored row behind the visible one. That is why 1.25 is still there
        // in place of 52.5 once the filter is cleared.
        QVERIFY(d.setValue(QStringLiteral("TUTAR"), 1.25));
        d.clearFilter();
        QCOMPARE(d.recordCount(), 5);
        d.last();
        QCOMPARE(d.number(QStringLiteral("TUTAR")), 1.25);
        d.first();
        // The row after the deleted one moves up under the cursor: with ID 1 gone, ID 2 is current
        // without a call to next. A loop that deletes rows must not step on after a deletion.
        d.deleteRow();
        QCOMPARE(d.recordCount(), 4);
        QCOMPARE(d.integer(QStringLiteral("ID")), 2);
        d.addField(QStringLiteral("YENI"));
        QVERIFY(d.isNull(QStringLiteral("YENI")));
        QVERIFY(d.setValue(QStringLiteral("YENI"), true));
        QVERIFY(d.boolean(QStringLiteral("YENI")));
    }

    // Stored date texts become dates or timestamps, runs of the same text and changes between
    // them alike; NULL stays NULL and a value that is a timestamp already is kept.
    void storedDatesConvert()
    {
        Dataset d({QStringLiteral("T"), QStringLiteral("V")});
        const QDateTime ogle(QDate(2026, 6, 15), QTime(12, 30));
        d.setRows({{"2026-06-15 00:00:00", "2026-06-15 12:30:00"},
                   {"2026-06-15 00:00:00", QVariant()},
                   {"2026-06-16", "2026-06-15 12:30:00"},
                   {"2026-06-15 00:00:00", ogle},
                   {"bozuk", "2026-06-15T12:31:00"}});
        // This copy is taken before the conversion, so it still holds the texts for the check at
        // the end.
        Dataset t = d;
        // With true the column becomes plain dates and the 00:00:00 falls away; without it, as for
        // V, the values become timestamps.
        d.convertToDateTime({QStringLiteral("T")}, true);
        d.convertToDateTime({QStringLiteral("V")});
        const QList<QVariant> gunler{QDate(2026, 6, 15), QDate(2026, 6, 15), QDate(2026, 6, 16), QDate(2026, 6, 15)};
        for (int r = 0; r < 4; ++r)
            QCOMPARE(d.valueAt(r, 0), gunler[r]);
        // A text that cannot be read gives no valid date. The check leaves open whether the cell
        // keeps its text.
        QVERIFY(!d.valueAt(4, 0).toDate().isValid());
        QCOMPARE(d.valueAt(0, 1).toDateTime(), ogle);
        QVERIFY(d.valueAt(1, 1).isNull());
        QCOMPARE(d.valueAt(2, 1).toDateTime(), ogle);
        QCOMPARE(d.valueAt(3, 1).toDateTime(), ogle);
        QCOMPARE(d.valueAt(4, 1).toDateTime(), ogle.addSecs(60));
        // Without the date flag, a text that has only a date becomes midnight of that day.
        t.convertToDateTime({QStringLiteral("T")});
        QCOMPARE(t.valueAt(2, 0).toDateTime(), QDateTime(QDate(2026, 6, 16), QTime(0, 0)));
    }

    // A computed column reaches the rows a filter hides too and leaves the cursor where it was.
    void computedColumnFillsEveryRow()
    {
        Dataset d({QStringLiteral("ID"), QStringLiteral("KAT")});
        d.setRows({{1}, {2}, {3}});
        d.setFilter([](const Dataset& row, int r) { return row.valueAt(r, 0).toInt() != 2; });
        d.last();
        // The function receives the row itself and not a visible index, so ID 2 gets 20 while the
        // filter hides it.
        d.setColumn(1, [](const Dataset::Row& r) { return r.at(0).toInt() * 10; });
        // An index past the two fields is ignored; no field is added, as the count at the end
        // shows.
        d.setColumn(5, [](const Dataset::Row&) { return 1; }); // no such column
        QCOMPARE(d.integer(QStringLiteral("ID")), 3);
        QCOMPARE(d.integer(QStringLiteral("KAT")), 30);
        d.clearFilter();
        QCOMPARE(d.valueAt(1, 1).toInt(), 20);
        QCOMPARE(d.fieldCount(), 2);
    }

    // Rows appended later (a list read in portions) pass the filter like the first ones; the
    // current row stays where it was.
    void appendedRowsMeetTheFilter()
    {
        Dataset d({QStringLiteral("ID"), QStringLiteral("AD")});
        d.setRows({{1, "a"}, {2, "b"}, {3, "c"}});
        d.setFilter([](const Dataset& row, int r) { return row.valueAt(r, 0).toInt() % 2 == 1; });
        d.last();
        // Of the new rows only ID 5 is odd, so the visible rows become 1, 3 and 5, and visible row
        // 2 is stored row 4.
        d.appendRows({{4, "d"}, {5}}); // a short row gets the missing fields as NULL
        QCOMPARE(d.integer(QStringLiteral("ID")), 3);
        QCOMPARE(d.recordCount(), 3);
        QCOMPARE(d.sourceRow(2), 4);
        QCOMPARE(d.allRows().size(), 5);
        d.last();
        QVERIFY(d.isNull(QStringLiteral("AD")));
        d.clearFilter();
        d.appendRows({});
        QCOMPARE(d.recordCount(), 5);
    }

    // Deferred rows are read once, at the first use, by a copy or a move too; a dataset
    // assigned over drops its own load.
    void deferredRowsAreReadWhenFirstUsed()
    {
        int loads = 0;
        // The loader assigns over the very dataset it was called for. The dataset therefore has to
        // let go of its stored loader before the call, or the assignment would replace the
        // function while it runs.
        const auto load = [&loads](Dataset& self) {
            ++loads;
            self = Dataset({QStringLiteral("ID")});
            self.append({7});
            self.first();
        };
        Dataset d;
        d.deferRows(load);
        QVERIFY(d.rowsDeferred());
        // Copying counts as a first use: the source loads, and both sides then have the row.
        // Reading d afterwards does not load again, so the count stays at 1.
        const Dataset copy = d;
        QCOMPARE(loads, 1);
        QCOMPARE(copy.integer(QStringLiteral("ID")), 7);
        QCOMPARE(d.recordCount(), 1);
        QCOMPARE(loads, 1);

        Dataset moved;
        moved.deferRows(load);
        // A move runs the pending load as well, so the new dataset receives rows and not a loader.
        const Dataset taken = std::move(moved);
        QCOMPARE(loads, 2);
        QCOMPARE(taken.integer(QStringLiteral("ID")), 7);

        d.deferRows(load);
        // The assignment discards the pending load without running it: the count stays at 2 and
        // the dataset has the field AD.
        d = Dataset({QStringLiteral("AD")});
        QVERIFY(!d.rowsDeferred());
        QVERIFY(d.hasField(QStringLiteral("AD")));
        QCOMPARE(loads, 2);
    }

    void typedConversions()
    {
        QCOMPARE(Dataset::toInteger(QStringLiteral(" 42 ")), 42);
        QCOMPARE(Dataset::toInteger(QStringLiteral("x")), 0);
        // 9000000000 does not fit in 32 bits, so the result has to be a 64-bit integer all the
        // way.
        QCOMPARE(Dataset::toInteger(qint64(9000000000LL)), 9000000000LL);
        QCOMPARE(Dataset::toNumber(QStringLiteral("12.50")), 12.5);
        QVERIFY(Dataset::toBoolean(QStringLiteral("True")));
        QVERIFY(Dataset::toBoolean(1));
        QVERIFY(!Dataset::toBoolean(QStringLiteral("0")));
        QCOMPARE(Dataset::toDateTime(QStringLiteral("2026-05-01 10:11:12")), QDateTime(QDate(2026, 5, 1), QTime(10, 11, 12)));
        QCOMPARE(Dataset::toDateTime(QStringLiteral("2026-05-01T10:11:12.500")), QDateTime(QDate(2026, 5, 1), QTime(10, 11, 12, 500)));
        QVERIFY(!Dataset::toDateTime(QStringLiteral("garbage")).isValid());
        // An impossible hour makes the whole value invalid; it does not fall back to the date
        // alone.
        QVERIFY(!Dataset::toDateTime(QStringLiteral("2026-05-01 25:00:00")).isValid());
        QCOMPARE(Dataset::toDateTime(QStringLiteral("2026-05-01")), QDateTime(QDate(2026, 5, 1), QTime(0, 0)));
        // Stored numbers and texts, and a NULL that keeps its column's type, as the engines give them.
        for (const QMetaType t : {QMetaType::fromType<int>(), QMetaType::fromType<qlonglong>(),
                                  QMetaType::fromType<double>(), QMetaType::fromType<QString>()}) {
            // A QVariant built from a type alone is null but keeps that type. Its own toString
            // would give 0 for an int, so toText has to test for null before it converts.
            const QVariant bos(t);
            QVERIFY2(Dataset::toText(bos).isNull() && Dataset::toInteger(bos) == 0 && Dataset::toNumber(bos) == 0.0,
                     t.name());
        }
        QCOMPARE(Dataset::toText(QVariant(-7)), QStringLiteral("-7"));
        QCOMPARE(Dataset::toText(QVariant(qlonglong(9000000000LL))), QStringLiteral("9000000000"));
        QCOMPARE(Dataset::toText(QVariant(1250.5)), QStringLiteral("1250.5"));
        QCOMPARE(Dataset::toText(QVariant(QString())), QString());
        QCOMPARE(Dataset::toInteger(QVariant(-7)), -7);
        // The fraction is cut off, not rounded.
        QCOMPARE(Dataset::toInteger(QVariant(12.9)), 12);
        QCOMPARE(Dataset::toNumber(QVariant(qlonglong(3))), 3.0);
        QCOMPARE(Dataset::toNumber(QVariant(2)), 2.0);
        // The checked reading: the same numbers, and a text that is not one named in the error.
        double d = -1;
        QString hata;
        // The -1 in d would show a call that left its result untouched. NULL counts as a
        // successful 0 below, whereas a text that is no number answers false and leaves 0 in d.
        QVERIFY(db::readNumber(QStringLiteral(" 12.5 "), d, &hata) && d == 12.5 && hata.isEmpty());
        QVERIFY(db::readNumber(QVariant(), d, &hata) && d == 0);
        QVERIFY(!db::readNumber(QStringLiteral("abc"), d, &hata));
        QCOMPARE(d, 0.0);
        QCOMPARE(hata, QStringLiteral("'abc' sayı değil"));
    }

    void wallClockTimeInADaylightSavingGap()
    {
        // Istanbul skipped 03:00-04:00 on 2015-03-29; the stored wall-clock value still reads back.
        const QByteArray keep = qgetenv("TZ");
        // The zone belongs to the whole process, and the C library takes up the new value at
        // tzset.
        qputenv("TZ", "Europe/Istanbul");
        tzset();
        const QDateTime dt = Dataset::toDateTime(QStringLiteral("2015-03-29 03:30:00"));
        // 03:30 did not exist in local time that day, so a QDateTime in local time could not hold
        // it unchanged. The conversion has to keep the clock reading as stored, without a shift by
        // an hour.
        QVERIFY(dt.isValid());
        QCOMPARE(dt.date(), QDate(2015, 3, 29));
        QCOMPARE(dt.time(), QTime(3, 30));
        // qgetenv gives an empty result both for an unset and for an empty variable, and either
        // way TZ is removed. Later tests in this process would otherwise run in Istanbul time.
        if (keep.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", keep);
        tzset();
    }

    void modelShowsVisibleRows()
    {
        Dataset d({QStringLiteral("ID"), QStringLiteral("AD")});
        d.append({1, QStringLiteral("a")});
        d.append({2, QStringLiteral("b")});
        // The model works on the dataset through this pointer and not on a copy, so the dataset
        // has to outlive it; an edit made in the model is read back from d below.
        db::DatasetModel m(&d);
        QCOMPARE(m.rowCount(), 2);
        QCOMPARE(m.columnCount(), 2);
        QCOMPARE(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("AD"));
        QCOMPARE(m.data(m.index(1, 1)).toString(), QStringLiteral("b"));
        // The model is read-only until setEditable(true), and a refused edit answers false.
        QVERIFY(!m.setData(m.index(0, 1), QStringLiteral("z")));
        m.setEditable(true);
        QVERIFY(m.setData(m.index(0, 1), QStringLiteral("z")));
        d.first();
        QCOMPARE(d.text(QStringLiteral("AD")), QStringLiteral("z"));
    }

    void dialectTypeMapping_data()
    {
        QTest::addColumn<QString>("original");
        QTest::addColumn<QString>("sqlite");
        QTest::addColumn<QString>("postgres");
        QTest::newRow("nvarchar") << "nvarchar(50)" << "varchar(50)" << "varchar(50)";
        QTest::newRow("nvarchar max") << "nvarchar(max)" << "text" << "text";
        QTest::newRow("numeric") << "numeric(18, 2)" << "numeric(18,2)" << "numeric(18,2)";
        QTest::newRow("float") << "float" << "double precision" << "double precision";
        // A bit column becomes a small number, not a boolean, so its values arrive as 0 and 1;
        // toBoolean accepts such numbers.
        QTest::newRow("bit") << "bit" << "smallint" << "smallint";
        QTest::newRow("datetime") << "datetime" << "timestamp" << "timestamp";
        QTest::newRow("smalldatetime") << "SMALLDATETIME" << "timestamp" << "timestamp";
        QTest::newRow("int") << "int" << "integer" << "integer";
        // This is the one row of the table in which the two engines differ.
        QTest::newRow("image") << "image" << "blob" << "bytea";
    }
    void dialectTypeMapping()
    {
        QFETCH(QString, original);
        QFETCH(QString, sqlite);
        QFETCH(QString, postgres);
        QCOMPARE(db::Dialect::forEngine(db::Engine::Sqlite).columnType(original), sqlite);
        QCOMPARE(db::Dialect::forEngine(db::Engine::Postgres).columnType(original), postgres);
    }

    void dialectIdentifiers()
    {
        // Which names need quotes depends on the engine: INDEX is quoted for SQLite and left bare
        // for PostgreSQL.
        QCOMPARE(db::Dialect::forEngine(db::Engine::Sqlite).identifier(QStringLiteral("INDEX")), QStringLiteral("\"INDEX\""));
        QCOMPARE(db::Dialect::forEngine(db::Engine::Postgres).identifier(QStringLiteral("INDEX")), QStringLiteral("INDEX"));
        // PostgreSQL folds unquoted names to lower case, so the quoted form has to be lower case
        // too, or it would name a different column from a bare ORDER_ID style name folded on
        // creation.
        QCOMPARE(db::Dialect::forEngine(db::Engine::Postgres).identifier(QStringLiteral("ORDER")), QStringLiteral("\"order\""));
        QCOMPARE(db::Dialect::forEngine(db::Engine::Sqlite).identifier(QStringLiteral("ADI")), QStringLiteral("ADI"));
        QCOMPARE(db::quote(QStringLiteral("O'Neil")), QStringLiteral("'O''Neil'"));
    }

    void scriptSplitting()
    {
        // Semicolons inside either kind of quotes or inside a comment do not split, and the empty
        // pieces between ;; are dropped. The comment at the end makes no statement of its own, so
        // two remain.
        const QStringList s = db::splitSqlScript(QStringLiteral(
            "INSERT INTO t VALUES ('a;b', \"c;d\");\n-- comment; with semicolon\n;;"
            "UPDATE t SET A = 'it''s;';/* block ; */\n  -- only a comment"));
        QCOMPARE(s.size(), 2);
        QCOMPARE(s.at(0), QStringLiteral("INSERT INTO t VALUES ('a;b', \"c;d\")"));
        // Only the end is compared, since the line comment before UPDATE may stay with the
        // statement. The doubled apostrophe in it''s does not close the literal, so the semicolon
        // after it is kept.
        QVERIFY(s.at(1).endsWith(QStringLiteral("UPDATE t SET A = 'it''s;'")));
    }
};

QTEST_GUILESS_MAIN(TstDbOffline)
#include "tst_db_offline.moc"
