// The GPS receiver as the server loads it, on both engines: device lines through the plug-in's
// export with a recording peer (rows, replies, log), then one line through the real server.
#include "plugin_test_support.h"
#include "recording_peer.h"

#include "db/connection.h"
#include "dbupdate/firm_test_database.h"

#include <sys/socket.h>

#include <cmath>
#include <memory>
#include <vector>

using testing::ProtocolClient;

namespace {

// Both ways of loading, the direct export and the running server, take this name. The log folder
// read in todaysLog is spelled VELT4GPSServer, in mixed case, so its path cannot be built from
// this constant as it stands.
const QString kPlugin = QStringLiteral("VELT_TCPEXT_VELT4GPSSERVER");
// The refusal rows use 999, which must therefore stay unregistered. The test with many units
// counts up from here, 777 to 784, and relies on those numbers all having three digits.
constexpr qint64 kUnit = 777;
constexpr qint64 kWideUnit = 3000000000LL; // above the 32-bit range, as IMEI-like units are

// Returns the texts of today's log lines in file order. The first 31 characters of each line are
// cut off, so comparisons start at the message itself. A line shorter than that stays in the list
// as an empty string, which keeps the size checks honest about how many non-empty lines were
// written.
QStringList todaysLog(const testing::ServerFolder& folder)
{
    QStringList texts;
    const QString all = plugintest::fileText(folder, QStringLiteral("PLG/VELT_TCPEXT_VELT4GPSServer/VELT4MobilOnline")
                                                         + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))
                                                         + QStringLiteral(".LOG"));
    for (const QString& l : all.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        texts << l.mid(31);
    return texts;
}

// Registers a unit, 777 for example under the code "A777", and returns what the insert gives back.
// The tests compare that value with GPSID, so a movement row points at the gpstanim row and does
// not carry the number the device sent.
qint64 addUnit(db::Connection& c, qint64 unitId)
{
    return c.insert(QStringLiteral("gpstanim"), {QStringLiteral("KOD"), QStringLiteral("UNITID")},
                    {QStringLiteral("A%1").arg(unitId), unitId});
}

} // namespace

// Every test opens the firm database for itself and registers its units before it sends a line,
// because a line from an unregistered unit is refused. Row counts are taken over the whole
// gpshareket table, so they hold only if that table has no rows when a test or data row begins.
// The first test calls the plug-in's export directly and can check replies, rows and log exactly;
// the loopback tests add what only a connection brings: line splitting, several clients and
// closing.
class TestGpsReceiver : public QObject {
    Q_OBJECT

private slots:
    void linesThroughTheExport_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QByteArrayList>("replies");
        // The list is flat, five numbers to a stored row, so three positions take fifteen numbers
        // and an empty list means that nothing may be stored. The fifth number is the device's
        // unit number, which the test translates to the registered row's id before comparing.
        QTest::addColumn<QList<qint64>>("rows"); // per stored row: ENLEM, BOYLAM, KONTAK, KAYNAKNO, unit
        QTest::addColumn<QString>("outcome");     // the log text after "DATA:" + line, "" for none
        // The M formats write degrees and minutes together: 4012.5 is 40 + 12.5/60 = 40.208333
        // degrees, stored as 40208333, and 02912.5678 is 29 + 12.5678/60, stored as 29209463. The
        // 0 at the head of the last field gives KONTAK 0.
        const QString m2 = QStringLiteral("M2|%1|4012.5|02912.5678|x|x|01");
        QTest::newRow("M2") << m2.arg(kUnit) << QByteArrayList{"OK"}
                            << QList<qint64>{40208333, 29209463, 0, 0, kUnit} << " (OK -> <id>)";
        // The same fields as the M2 row, but KONTAK comes out as 1: the status field "01" has no
        // say in an M1 line.
        QTest::newRow("M1") << QStringLiteral("M1|%1|4012.5|02912.5678|x|x|01").arg(kUnit) << QByteArrayList{"OK"}
                            << QList<qint64>{40208333, 29209463, 1, 0, kUnit} << " (OK -> <id>)";
        // With x in place of a 0 or 1 at the head of the status field, the K field decides: in
        // K=13 the 1 becomes KONTAK and the 3 becomes KAYNAKNO.
        QTest::newRow("M2 source") << QStringLiteral("M2|%1|4012.5|02912.5678|x|x|x1|K=13").arg(kUnit) << QByteArrayList{"OK"}
                                   << QList<qint64>{40208333, 29209463, 1, 3, kUnit} << " (OK -> <id>)";
        // 3000000000 is more than 2147483647, the largest signed 32-bit number, so this row fails
        // if the unit number passes through an int anywhere between the line and the lookup.
        QTest::newRow("wide unit") << m2.arg(kWideUnit) << QByteArrayList{"OK"}
                                   << QList<qint64>{40208333, 29209463, 0, 0, kWideUnit} << " (OK -> <id>)";
        // An unregistered unit is answered X1 on a position line but G1 on an M3 line, although
        // the log gives the same reason for both.
        QTest::newRow("unknown unit") << m2.arg(999) << QByteArrayList{"X1"} << QList<qint64>{}
                                      << " (Kabul edilmedi. Modül Bulunamadı)";
        // An M3 line stores no position and adds nothing to the log after the line itself. Its
        // effect is the AKTIVASYON value that the test counts at the end.
        QTest::newRow("M3") << QStringLiteral("M3|%1").arg(kUnit) << QByteArrayList{"OK"} << QList<qint64>{} << "";
        QTest::newRow("M3 unknown") << QStringLiteral("M3|999") << QByteArrayList{"G1"} << QList<qint64>{}
                                    << " (Kabul edilmedi. Modül Bulunamadı)";
        // Comma lines carry the longitude before the latitude, with 3600000 to a degree and 180
        // degrees added: 752400000 / 3600000 = 209, less 180 is 29 east. What follows the @ is not
        // part of the unit number. No reply is sent for these lines.
        QTest::newRow("comma type 1") << QStringLiteral("1,%1@x,d,t,752400000,795600000").arg(kUnit) << QByteArrayList{}
                                      << QList<qint64>{41000000, 29000000, 1, 0, kUnit} << " (OK -> <id>)";
        QTest::newRow("comma type 1, whole tenths") << QStringLiteral("1,%1,d,t,752760000,792720000").arg(kUnit)
                                                   << QByteArrayList{} << QList<qint64>{40200000, 29100000, 1, 0, kUnit}
                                                   << " (OK -> <id>)";
        // The first position is absolute and the later ones are steps from the position before.
        // The steps are summed before converting: 500 / 3.6 gives 138 and 1000 / 3.6 gives 277,
        // whereas adding two converted steps would give 276. One log line covers all three rows
        // and names the id of the last.
        QTest::newRow("comma type 2")
            << QStringLiteral("2,%1,d,t,752400000,795600000,x,x,500,500,x,x,500,500,x,x,*,*").arg(kUnit) << QByteArrayList{}
            << QList<qint64>{41000000, 29000000, 1, 0, kUnit, 41000138, 29000138, 1, 0, kUnit, 41000277, 29000277, 1, 0, kUnit}
            << " (OK -> <id>)";
        // Type 7 yields no coordinates, so the line is refused over its longitude; the numbers 1
        // and 2 at its end are not taken as a position.
        QTest::newRow("comma type without positions") << QStringLiteral("7,%1,d,t,1,2").arg(kUnit) << QByteArrayList{}
                                                      << QList<qint64>{} << " (Kabul edilmedi. Boylam Uygun Değil)";
        // VELT1 and L2 lines put the latitude first, the reverse of the comma lines, and write
        // plain decimal degrees.
        QTest::newRow("VELT1") << QStringLiteral("VELT1,%1,41.05,29.5").arg(kUnit) << QByteArrayList{}
                               << QList<qint64>{41050000, 29500000, 1, 0, kUnit} << " (OK -> <id>)";
        // South and west are stored as negative millionths, not shifted or turned north and east.
        QTest::newRow("VELT1 south and west") << QStringLiteral("VELT1,%1,-33.865,-70.65").arg(kUnit) << QByteArrayList{}
                                              << QList<qint64>{-33865000, -70650000, 1, 0, kUnit} << " (OK -> <id>)";
        // A minus sign and a hemisphere letter mean the same: 3352.2 south is 33 + 52.2/60 = 33.87
        // degrees, and W07039 is 70 + 39/60 = 70.65 degrees west.
        QTest::newRow("M2 south and west") << QStringLiteral("M2|%1|-3352.2|W07039.0000|x|x|11").arg(kUnit)
                                           << QByteArrayList{"OK"} << QList<qint64>{-33870000, -70650000, 1, 0, kUnit}
                                           << " (OK -> <id>)";
        QTest::newRow("VELT1 short degrees") << QStringLiteral("VELT1,%1,4.5,29.5").arg(kUnit) << QByteArrayList{}
                                             << QList<qint64>{45000000, 29500000, 1, 0, kUnit} << " (OK -> <id>)";
        QTest::newRow("VELT1 east of 100 degrees") << QStringLiteral("VELT1,%1,-33.865,151.2093").arg(kUnit)
                                                   << QByteArrayList{} << QList<qint64>{-33865000, 151209300, 1, 0, kUnit}
                                                   << " (OK -> <id>)";
        QTest::newRow("L2 west of 100 degrees") << QStringLiteral("L2|%1|37,77|-122,4194").arg(kUnit) << QByteArrayList{}
                                                << QList<qint64>{37770000, -122419400, 1, 0, kUnit} << " (OK -> <id>)";
        QTest::newRow("M2 east of 100 degrees") << QStringLiteral("M2|%1|3540.37|13941.502|x|x|11").arg(kUnit)
                                                << QByteArrayList{"OK"} << QList<qint64>{35672833, 139691700, 1, 0, kUnit}
                                                << " (OK -> <id>)";
        // The minutes count to four decimals: 12.1234 / 60 gives .202057 after rounding, while all
        // five decimals would come to .2020575.
        QTest::newRow("M2 south of 10 degrees") << QStringLiteral("M2|%1|S0612.12345|10649.6789|x|x|11").arg(kUnit)
                                                << QByteArrayList{"OK"} << QList<qint64>{-6202057, 106827982, 1, 0, kUnit}
                                                << " (OK -> <id>)";
        QTest::newRow("L2") << QStringLiteral("L2|%1|41,05|29.5").arg(kUnit) << QByteArrayList{}
                            << QList<qint64>{41050000, 29500000, 1, 0, kUnit} << " (OK -> <id>)";
        // A report without a position is refused as such, not stored at 0 degrees north and east.
        QTest::newRow("VELT1 without latitude") << QStringLiteral("VELT1,%1,,29.5").arg(kUnit) << QByteArrayList{}
                                                << QList<qint64>{} << " (Kabul edilmedi. Enlem Uygun Değil)";
        // With both coordinates missing the log names the longitude, so that is the reason
        // reported when neither is there.
        QTest::newRow("VELT1 without coordinates") << QStringLiteral("VELT1,%1").arg(kUnit) << QByteArrayList{}
                                                   << QList<qint64>{} << " (Kabul edilmedi. Boylam Uygun Değil)";
        QTest::newRow("L2 with a blank longitude") << QStringLiteral("L2|%1|41,05| ").arg(kUnit) << QByteArrayList{}
                                                   << QList<qint64>{} << " (Kabul edilmedi. Boylam Uygun Değil)";
        // A field holding only a decimal mark has no digits and counts as empty. It ends in a
        // refusal, not in the HATA entry that text which fails to convert produces.
        QTest::newRow("L2 with only a separator") << QStringLiteral("L2|%1|.|29.5").arg(kUnit) << QByteArrayList{}
                                                  << QList<qint64>{} << " (Kabul edilmedi. Enlem Uygun Değil)";
        // No row, no reply and no reason in the log: the line is written down on arrival and
        // nothing more happens with it.
        QTest::newRow("VELT2") << QStringLiteral("VELT2,%1,41.05,29.5").arg(kUnit) << QByteArrayList{} << QList<qint64>{}
                               << "<only the line>";
        QTest::newRow("type not a number") << QStringLiteral("x,%1,d,t,752400000,795600000").arg(kUnit) << QByteArrayList{}
                                           << QList<qint64>{} << "<error>";
        // An M2 line that raises an error gets no reply at all, neither OK nor X1, although its
        // unit is registered.
        QTest::newRow("coordinate does not decode") << QStringLiteral("M2|%1|0512|02912.5678").arg(kUnit) << QByteArrayList{}
                                                    << QList<qint64>{} << "<error>";
        QTest::newRow("M2 without a fix") << QStringLiteral("M2|%1|0000.0000|00000.0000|x|x|01").arg(kUnit) << QByteArrayList{}
                                          << QList<qint64>{} << "<error>";
        // Minutes run 0 to 59.9999: "4160.5" names no position (it would store 42.008 degrees).
        QTest::newRow("minutes of 60 or more") << QStringLiteral("M2|%1|4160.5|02912.5678").arg(kUnit) << QByteArrayList{}
                                               << QList<qint64>{} << "<error>";
        QTest::newRow("longitude minutes of 60 or more") << QStringLiteral("M2|%1|4012.5|12975.0").arg(kUnit)
                                                         << QByteArrayList{} << QList<qint64>{} << "<error>";
        // The first position converts and only the step "5x0" to the second does not, yet no row
        // is expected. A line is stored with all its positions or not at all.
        QTest::newRow("second position does not convert")
            << QStringLiteral("2,%1,d,t,752400000,795600000,x,x,5x0,500").arg(kUnit) << QByteArrayList{} << QList<qint64>{}
            << "<error>";
    }
    // Feeds one line to the loaded export and then checks, in turn, the replies, the stored rows,
    // the activation and the log. The id of the last stored row is kept on the way because the
    // expected log text contains it.
    void linesThroughTheExport()
    {
        QFETCH(QString, line);
        QFETCH(QByteArrayList, replies);
        QFETCH(QList<qint64>, rows);
        QFETCH(QString, outcome);
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        // Two units are registered for every data row, so the lookup has to pick the right one,
        // and the activation count below would show 2 if an M3 line touched both.
        const QHash<qint64, qint64> units{{kUnit, addUnit(c, kUnit)}, {kWideUnit, addUnit(c, kWideUnit)}};
        plugintest::LoadedPlugin plugin;
        QVERIFY2(plugin.load(kPlugin), qPrintable(plugin.library.errorString()));
        QCOMPARE(plugin.text(tcpext::kNameExport), QStringLiteral("VELT4 GPS Sunucusu"));
        QCOMPARE(plugin.text(tcpext::kVersionExport), QStringLiteral("1.01"));
        QCOMPARE(plugin.port(), 5640);

        RecordingPeer peer;
        const QByteArray bytes = line.toLatin1();
        // The export returns an empty string in every case here, refusals and errors included.
        // Replies reach the device only through the peer, which is why they are compared
        // separately.
        QCOMPARE(plugin.command()(bytes.constData(), &c, &peer), "");
        QCOMPARE(peer.lines, replies);

        const db::Dataset stored = c.query(QStringLiteral("SELECT * FROM gpshareket ORDER BY ID"));
        // Checking the count first also keeps the indexes 5 * i to 5 * i + 4 in the loop inside
        // the expected list.
        QCOMPARE(stored.recordCount() * 5, rows.size());
        qint64 lastId = 0;
        for (int i = 0; i < stored.recordCount(); ++i) {
            const auto v = [&](const char* column) { return db::Dataset::toInteger(stored.valueAt(i, stored.fieldIndex(QString::fromLatin1(column)))); };
            QCOMPARE((QList<qint64>{v("ENLEM"), v("BOYLAM"), v("KONTAK"), v("KAYNAKNO"), v("GPSID")}),
                     (QList<qint64>{rows[5 * i], rows[5 * i + 1], rows[5 * i + 2], rows[5 * i + 3], units.value(rows[5 * i + 4])}));
            QCOMPARE(v("PORT1") + v("PORT2") + v("YUKSEKLIK"), 0);
            const QVariant date = stored.valueAt(i, stored.fieldIndex(QStringLiteral("TARIH")));
            const QVariant time = stored.valueAt(i, stored.fieldIndex(QStringLiteral("SAAT")));
            // Date and time are stored in two columns: TARIH holds today at midnight, and SAAT
            // holds a time of day on the fixed date 1900-01-01. The time itself is not compared,
            // since it depends on the moment of the run.
            QCOMPARE(db::Dataset::toDateTime(date), QDateTime(QDate::currentDate(), QTime(0, 0)));
            QCOMPARE(db::Dataset::toDateTime(time).date(), QDate(1900, 1, 1));
            lastId = v("ID");
        }
        // Only the M3 line of the registered unit may set AKTIVASYON. "M3|999" does not match this
        // prefix and must leave the count at 0, as must every position line.
        const bool activation = line.startsWith(QStringLiteral("M3|%1").arg(kUnit));
        QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM gpstanim WHERE AKTIVASYON IS NOT NULL")).toInt(), activation ? 1 : 0);

        const QStringList log = todaysLog(plugin.folder);
        // The line is logged as received before it is judged, so this entry stands first even for
        // refused lines. Using value(0) turns an empty log into a failed comparison and not an
        // access out of range.
        QCOMPARE(log.value(0), QStringLiteral("DATA:") + line);
        // Three endings are told apart: nothing after the line, exactly one entry starting with
        // HATA:, or exactly one entry that repeats the line with its outcome. For a stored line,
        // <id> is first replaced by the last row's id.
        if (outcome == QStringLiteral("<only the line>") || outcome.isEmpty())
            QCOMPARE(log.size(), 1);
        else if (outcome == QStringLiteral("<error>"))
            QVERIFY(log.size() == 2 && log[1].startsWith(QStringLiteral("HATA:")));
        else
            QCOMPARE(log.mid(1), QStringList{QStringLiteral("DATA:") + line + QString(outcome).replace(QStringLiteral("<id>"), QString::number(lastId))});
    }

    // One line through the running server, to show that splitting, dispatch and reply work outside
    // the direct call.
    void realServerOnLoopback()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        const qint64 unit = addUnit(c, kUnit);
        plugintest::RunningServer server;
        QVERIFY(server.start(kPlugin, tdb->connectionText()));
        ProtocolClient peer;
        QVERIFY(peer.connectTo(server.port));
        peer.sendRaw(QStringLiteral("M2|%1|4012.5|02912.5678|x|x|01\r\n").arg(kUnit).toLatin1());
        QCOMPARE(peer.readPlain(), QStringLiteral("OK"));
        // The query follows the reply without waiting, so the row has to be stored before OK is
        // sent.
        const db::Dataset row = c.query(QStringLiteral("SELECT ENLEM, BOYLAM, GPSID FROM gpshareket"));
        QCOMPARE(row.recordCount(), 1);
        QCOMPARE(row.integer(QStringLiteral("ENLEM")), 40208333);
        QCOMPARE(row.integer(QStringLiteral("BOYLAM")), 29209463);
        QCOMPARE(row.integer(QStringLiteral("GPSID")), unit);
        QVERIFY(todaysLog(server.folder).contains(QStringLiteral("DATA:M2|%1|4012.5|02912.5678|x|x|01").arg(kUnit)));
    }

    // Longitudes of 100 degrees or more through the real server, next to ones below 100.
    void longitudesOver100OnLoopback()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        const qint64 unit = addUnit(c, kUnit);
        plugintest::RunningServer server;
        QVERIFY(server.start(kPlugin, tdb->connectionText()));
        ProtocolClient peer;
        QVERIFY(peer.connectTo(server.port));
        peer.sendRaw(QStringLiteral("VELT1,%1,35.6895,139.6917\r\nL2|%1|-33,865|151,2093\r\nL2|%1|37.77|-122.4194\r\n"
                                    "VELT1,%1,41.05,29.5\r\n")
                         .arg(kUnit)
                         .toLatin1());
        const QString rows = QStringLiteral("SELECT ENLEM, BOYLAM, GPSID FROM gpshareket ORDER BY ID");
        // VELT1 and L2 lines are not answered, so there is no reply to wait for; the test polls
        // the row count for up to five seconds instead.
        QTRY_COMPARE_WITH_TIMEOUT(c.query(rows).recordCount(), 4, 5000);
        db::Dataset stored = c.query(rows);
        const QList<std::pair<qint64, qint64>> expected{
            {35689500, 139691700}, {-33865000, 151209300}, {37770000, -122419400}, {41050000, 29500000}};
        for (const auto& [latitude, longitude] : expected) {
            QCOMPARE(stored.integer(QStringLiteral("ENLEM")), latitude);
            QCOMPARE(stored.integer(QStringLiteral("BOYLAM")), longitude);
            QCOMPARE(stored.integer(QStringLiteral("GPSID")), unit);
            stored.next();
        }
    }

    // Units end their lines in more ways than CR LF: LF CR puts the CR at the head of the next
    // line, CR CR LF or a blank leaves one at the end. Each line is still stored and answered as
    // sent, its status field ("01", ignition off) read without the stray character.
    void lineEndsOnLoopback_data()
    {
        QTest::addColumn<QByteArray>("end");
        QTest::newRow("LF") << QByteArray("\n");
        QTest::newRow("LF CR") << QByteArray("\n\r");
        QTest::newRow("CR CR LF") << QByteArray("\r\r\n");
        QTest::newRow("blank CR LF") << QByteArray(" \r\n");
        QTest::newRow("tab LF") << QByteArray("\t\n");
    }
    void lineEndsOnLoopback()
    {
        QFETCH(QByteArray, end);
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        const qint64 unit = addUnit(c, kUnit);
        plugintest::RunningServer server;
        QVERIFY(server.start(kPlugin, tdb->connectionText()));
        ProtocolClient peer;
        QVERIFY(peer.connectTo(server.port));
        QByteArray stream;
        // The latitude minutes differ from line to line, 4012.5 to 4014.5, so a lost, repeated or
        // swapped line shows up in the values and not just in the count.
        for (int minutes = 12; minutes <= 14; ++minutes)
            stream += QStringLiteral("M2|%1|40%2.5|02912.5678|x|x|01").arg(kUnit).arg(minutes).toLatin1() + end;
        peer.sendRaw(stream);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(peer.readPlain(), QStringLiteral("OK"));
        db::Dataset stored = c.query(QStringLiteral("SELECT ENLEM, BOYLAM, KONTAK, GPSID FROM gpshareket ORDER BY ID"));
        QCOMPARE(stored.recordCount(), 3);
        for (int minutes = 12; minutes <= 14; ++minutes, stored.next()) {
            // The expected values are 40208333, 40225000 and 40241667, that is 12.5, 13.5 and 14.5
            // minutes past 40 degrees, rounded to whole millionths.
            QCOMPARE(stored.integer(QStringLiteral("ENLEM")), qint64(std::nearbyint((40 + (minutes + 0.5) / 60) * 1e6)));
            QCOMPARE(stored.integer(QStringLiteral("BOYLAM")), 29209463);
            QCOMPARE(stored.integer(QStringLiteral("KONTAK")), 0);
            QCOMPARE(stored.integer(QStringLiteral("GPSID")), unit);
        }
        const QString log = todaysLog(server.folder).join(u'\n');
        // Exactly three stored lines and no error: a stray CR left over after the last line must
        // not be taken for a line of its own that fails.
        QCOMPARE(log.count(QStringLiteral(" (OK -> ")), 3);
        QVERIFY2(!log.contains(QStringLiteral("HATA:")), qPrintable(log));
    }

    // Many units at once, each on its own connection, their lines cut into chunks of a few bytes
    // and run together: every line is stored once, for the unit that sent it, and answered once.
    void manyUnitsInChunksOnLoopback()
    {
        // A line is 31 bytes and a chunk 7, so the cuts move through the line and also fall inside
        // fields and between CR and LF. Twelve lines make 372 bytes, sent as 53 full chunks and
        // one last byte.
        constexpr int kUnits = 8, kLines = 12, kChunk = 7;
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        QList<qint64> ids;
        for (int u = 0; u < kUnits; ++u)
            ids << addUnit(c, kUnit + u);
        plugintest::RunningServer server;
        QVERIFY(server.start(kPlugin, tdb->connectionText()));
        // The clients are held by pointer because each owns a socket, which can be neither copied
        // nor moved when the vector grows.
        std::vector<std::unique_ptr<ProtocolClient>> peers;
        std::vector<QByteArray> streams;
        for (int u = 0; u < kUnits; ++u) {
            peers.push_back(std::make_unique<ProtocolClient>());
            QVERIFY(peers.back()->connectTo(server.port));
            QByteArray stream;
            for (int i = 0; i < kLines; ++i) // latitude minutes by line, longitude minutes by unit
                stream += QStringLiteral("M2|%1|40%2.5|029%3.25|x|x|11\r\n").arg(kUnit + u).arg(10 + i).arg(10 + u).toLatin1();
            streams.push_back(stream);
        }
        // Each round sends one chunk from every unit, so the server holds eight unfinished lines
        // at a time and must keep them apart by connection. The loop can run on the first stream's
        // size because all streams have the same length.
        for (qsizetype at = 0; at < streams[0].size(); at += kChunk) {
            for (int u = 0; u < kUnits; ++u) {
                peers[u]->socket.write(streams[u].mid(at, kChunk));
                peers[u]->socket.flush();
            }
            QTest::qWait(1);
        }
        for (int u = 0; u < kUnits; ++u)
            for (int i = 0; i < kLines; ++i)
                QCOMPARE(peers[u]->readPlain(), QStringLiteral("OK"));
        const auto millionths = [](double degrees, double minutes) { return qint64(std::nearbyint((degrees + minutes / 60) * 1e6)); };
        for (int u = 0; u < kUnits; ++u) {
            // Within one unit the latitudes must rise with the row ids, which proves the order.
            // The longitude belongs to the unit, so a line filed under another unit would show
            // there.
            db::Dataset rows = c.query(QStringLiteral("SELECT ENLEM, BOYLAM FROM gpshareket WHERE GPSID=? ORDER BY ID"), {ids[u]});
            QCOMPARE(rows.recordCount(), kLines);
            for (int i = 0; i < kLines; ++i, rows.next()) {
                QCOMPARE(rows.integer(QStringLiteral("ENLEM")), millionths(40, 10 + i + 0.5));
                QCOMPARE(rows.integer(QStringLiteral("BOYLAM")), millionths(29, 10 + u + 0.25));
            }
        }
        // The total of 96 also catches rows that the queries by unit would miss, such as one
        // stored under some other GPSID.
        QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM gpshareket")).toInt(), kUnits * kLines);
    }

    // A unit that reports and goes, closing its connection or only its sending side: every whole
    // line it sent is stored, in order, and the line it left unended is not.
    void linesOfAUnitThatCloses_data()
    {
        QTest::addColumn<bool>("halfClose");
        QTest::newRow("closes") << false;
        QTest::newRow("closes its sending side") << true;
    }
    void linesOfAUnitThatCloses()
    {
        QFETCH(bool, halfClose);
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        const qint64 unit = addUnit(c, kUnit);
        plugintest::RunningServer server;
        QVERIFY(server.start(kPlugin, tdb->connectionText()));
        ProtocolClient peer;
        QVERIFY(peer.connectTo(server.port));
        // Three lines are ended and the fourth breaks off after its latitude. M1 is a kind that
        // gets a reply, so the server has something to send on a connection that is already
        // closing.
        peer.sendRaw(QStringLiteral("L2|%1|41.05|29.5\r\nVELT1,%1,40.5,28.25\r\nM1|%1|4012.5|02912.5678\r\nL2|%1|39.1|")
                         .arg(kUnit)
                         .toLatin1());
        // Qt's socket class has no call for closing only the sending side, so shutdown works on
        // the descriptor itself. It bypasses Qt's write buffer, so the bytes must have left that
        // buffer by now; disconnectFromHost waits for them on its own.
        if (halfClose)
            QCOMPARE(::shutdown(int(peer.socket.socketDescriptor()), SHUT_WR), 0);
        else
            peer.socket.disconnectFromHost();
        QVERIFY(peer.closedWithin(5000));
        const QString rows = QStringLiteral("SELECT ENLEM, BOYLAM, GPSID FROM gpshareket ORDER BY ID");
        QTRY_COMPARE_WITH_TIMEOUT(c.query(rows).recordCount(), 3, 5000);
        db::Dataset stored = c.query(rows);
        const QList<std::pair<qint64, qint64>> expected{{41050000, 29500000}, {40500000, 28250000}, {40208333, 29209463}};
        for (const auto& [latitude, longitude] : expected) {
            QCOMPARE(stored.integer(QStringLiteral("ENLEM")), latitude);
            QCOMPARE(stored.integer(QStringLiteral("BOYLAM")), longitude);
            QCOMPARE(stored.integer(QStringLiteral("GPSID")), unit);
            stored.next();
        }
        // The fourth line could still be stored late, so the count is taken again after a short
        // pause.
        QTest::qWait(200);
        QCOMPARE(c.query(rows).recordCount(), 3);
    }
};

QTEST_GUILESS_MAIN(TestGpsReceiver)
#include "tst_gps_receiver.moc"
