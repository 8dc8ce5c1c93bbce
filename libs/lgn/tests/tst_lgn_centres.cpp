// Tests of the responsibility-centre rights: the write and read lists, the centre for a new
// record, the write right, and the read filter lines run against a real database.
#include "centre_rights.h"
#include "smsecfrm.h"

#include "db/dataset.h"
#include "testsupport/test_database.h"

#include <QTest>

using namespace lgn;

namespace {

// Each line is "number|name". The numbers nest by their leading digits: 12 lies under 1, 120 under
// 12, and 13 beside 12. The expected lists below depend on these five entries.
const QStringList kCentres{QStringLiteral("0|Genel"), QStringLiteral("1|Bölge"), QStringLiteral("12|Şube"),
                           QStringLiteral("120|Depo"), QStringLiteral("13|Diğer")};

// Takes the user's centre first and the mode second, while most of the data tables below name the
// mode first; both are plain ints, so the compiler would not notice a swap.
CentreRights rights(int u, int mode, const QStringList& lines = kCentres)
{
    CentreRights r;
    r.build(u, mode, lines);
    return r;
}

// Cuts "12|Şube" down to "12", so the expected lists can be written without the names.
QStringList numbers(const QStringList& lines)
{
    QStringList out;
    for (const QString& l : lines)
        out << CentreRights::numberOf(l);
    return out;
}

} // namespace

// Each rule is a data table with a test function of the same name that builds its rights afresh
// through rights(), so no case depends on another. The filter is checked twice: as text, and by
// the rows it selects in a real table.
class TstLgnCentres : public QObject {
    Q_OBJECT
private slots:
    void writeAndReadLists_data()
    {
        QTest::addColumn<int>("u");
        QTest::addColumn<QStringList>("write");
        QTest::addColumn<QStringList>("read");
        // Writing covers the own centre and those whose number begins with it, here 12 and 120.
        // Reading adds the centres above it, 1 and 0, but not the neighbour 13.
        QTest::newRow("U=12") << 12 << QStringList{"12", "120"} << QStringList{"0", "1", "12", "120"};
        QTest::newRow("U=0 all") << 0 << QStringList{"0", "1", "12", "120", "13"} << QStringList{"0", "1", "12", "120", "13"};
        QTest::newRow("U=1") << 1 << QStringList{"1", "12", "120", "13"} << QStringList{"0", "1", "12", "120", "13"};
        QTest::newRow("U=120") << 120 << QStringList{"120"} << QStringList{"0", "1", "12", "120"};
        // A centre missing from the list gives nothing to write, yet centre 0 can still be read.
        QTest::newRow("U=5 unknown") << 5 << QStringList{} << QStringList{"0"};
    }
    void writeAndReadLists()
    {
        QFETCH(int, u);
        // Mode 2 is the mode in which the tests expect the write right and the read filter to
        // follow these lists.
        const CentreRights r = rights(u, 2);
        QTEST(numbers(r.writeList()), "write");
        QTEST(numbers(r.readList()), "read");
    }

    void centreForNewRecord_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("u");
        QTest::addColumn<int>("proposed");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("picked");
        // Mode 0 ignores the proposed 5 and answers 0 without asking.
        QTest::newRow("mode 0") << 0 << 12 << 5 << 0 << false;
        QTest::newRow("mode 1 U=0 several") << 1 << 0 << 3 << 99 << true;
        // In mode 1 an ordinary centre takes the proposed number as it is, here 7; a proposal of
        // -1 means none, and the next row falls back to the user's own 5.
        QTest::newRow("mode 1 U=5 proposed") << 1 << 5 << 7 << 7 << false;
        QTest::newRow("mode 1 U=5 none") << 1 << 5 << -1 << 5 << false;
        QTest::newRow("mode 2 several") << 2 << 12 << -1 << 99 << true;
        // The write list of 120 holds one entry, so there is nothing to pick and the picker must
        // stay closed; 12 in the row above has two entries and asks.
        QTest::newRow("mode 2 one") << 2 << 120 << -1 << 120 << false;
        // An unknown mode and a negative centre both answer -1, meaning no centre, and do not open
        // the picker.
        QTest::newRow("unknown mode") << 7 << 1 << 1 << -1 << false;
        QTest::newRow("negative U") << 2 << -3 << 1 << -1 << false;
    }
    void centreForNewRecord()
    {
        QFETCH(int, mode);
        QFETCH(int, u);
        QFETCH(int, proposed);
        bool picked = false;
        const int got = rights(u, mode).centreForNewRecord(proposed, [&](int p) {
            picked = true;
            return p == proposed ? 99 : -5;
        });
        QTEST(got, "expected");
        QTEST(picked, "picked");
    }

    void writeRight_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("u");
        QTest::addColumn<int>("centre");
        QTest::addColumn<bool>("allowed");
        // Mode 0 allows writing even to 99, which is not in the centre list.
        QTest::newRow("mode 0") << 0 << 5 << 99 << true;
        QTest::newRow("mode 1 U=0") << 1 << 0 << 7 << true;
        // In mode 1 the users 0, 1 and 2 have rules of their own: 0 may write to 7, 1 is refused
        // centre 0, and 2 is refused centre 1. User 5 gets only his own centre.
        QTest::newRow("mode 1 U=1 C=0") << 1 << 1 << 0 << false;
        QTest::newRow("mode 1 U=1 C=3") << 1 << 1 << 3 << true;
        QTest::newRow("mode 1 U=1 C=-1: true unless C is 0") << 1 << 1 << -1 << true;
        QTest::newRow("mode 1 U=2 C=1") << 1 << 2 << 1 << false;
        QTest::newRow("mode 1 U=2 C=7") << 1 << 2 << 7 << true;
        QTest::newRow("mode 1 U=5 C=5") << 1 << 5 << 5 << true;
        QTest::newRow("mode 1 U=5 C=6") << 1 << 5 << 6 << false;
        // Mode 2 goes by the nesting: 120 lies under 12 and is allowed, while 1 lies above it and
        // can only be read.
        QTest::newRow("mode 2 own") << 2 << 12 << 120 << true;
        QTest::newRow("mode 2 above") << 2 << 12 << 1 << false;
        QTest::newRow("unknown mode") << 3 << 0 << 0 << false;
    }
    void writeRight()
    {
        QFETCH(int, mode);
        QFETCH(int, u);
        QFETCH(int, centre);
        QTEST(rights(u, mode).mayWrite(centre), "allowed");
    }

    void filterLines_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("u");
        QTest::addColumn<QStringList>("centres");
        QTest::addColumn<QString>("alias");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QStringList>("lines");
        // No lines at all means no restriction, so the caller's query reads every record.
        QTest::newRow("mode 0") << 0 << 5 << kCentres << "f" << "" << QStringList{};
        QTest::newRow("U=0") << 2 << 0 << kCentres << "f" << "" << QStringList{};
        QTest::newRow("mode 1 U=2") << 1 << 2 << kCentres << "f" << "" << QStringList{};
        // COALESCE makes a record without a centre count as centre 0. The lines open with "and",
        // so they can only follow an existing condition.
        QTest::newRow("mode 1 U=5") << 1 << 5 << kCentres << "f" << ""
                                    << QStringList{"and ((COALESCE(f.SM,0)=0)", "or (COALESCE(f.SM,0)=1)",
                                                   "or (COALESCE(f.SM,0)=5)", ")"};
        // The first comparison, with -1, lets every centre be added as an "or" line and keeps the
        // brackets valid when there are none. The prefix goes before the conditions but not before
        // the closing bracket.
        QTest::newRow("mode 2 U=12 prefix") << 2 << 12 << kCentres << "" << "  "
                                            << QStringList{"  and ((COALESCE(SM,0)=-1)", "  or (COALESCE(SM,0)=0)",
                                                           "  or (COALESCE(SM,0)=1)", "  or (COALESCE(SM,0)=12)",
                                                           "  or (COALESCE(SM,0)=120)", ")"};
        QTest::newRow("mode 2 empty read list") << 2 << 7 << QStringList{} << "" << ""
                                                << QStringList{"and ((COALESCE(SM,0)=-1)", ")"};
        // The part before "|" goes into the SQL text as it stands, so "4) or (1=1" would close the
        // bracket early and let other records through. Only the plain 4 may remain.
        QTest::newRow("centre number not a number is left out")
            << 2 << 0 + 4 << QStringList{"4|a", "4) or (1=1|b"} << "" << ""
            << QStringList{"and ((COALESCE(SM,0)=-1)", "or (COALESCE(SM,0)=4)", ")"};
        // The centre list is full here, yet the result is the same as for an empty one: a mode the
        // code does not know must not open any record.
        QTest::newRow("unknown mode reads nothing") << 9 << 4 << kCentres << "" << ""
                                                    << QStringList{"and ((COALESCE(SM,0)=-1)", ")"};
    }
    void filterLines()
    {
        QFETCH(int, mode);
        QFETCH(int, u);
        QFETCH(QStringList, centres);
        QFETCH(QString, alias);
        QFETCH(QString, prefix);
        QTEST(rights(u, mode, centres).readFilter(alias, prefix), "lines");
    }

    void filterRunsOnTheEngine_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("u");
        QTest::addColumn<QList<int>>("ids");
        // Mode 1 lets user 5 read centres 0, 1 and 5. Record 1 has no centre and counts as 0, so
        // the records are 1, 2, 3 and 6.
        QTest::newRow("mode 1 U=5") << 1 << 5 << QList<int>{1, 2, 3, 6};
        // The read list of 12 is 0, 1, 12 and 120, which gives records 1 to 5; centres 5 and 13
        // drop out.
        QTest::newRow("mode 2 U=12") << 2 << 12 << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("mode 0") << 0 << 12 << QList<int>{1, 2, 3, 4, 5, 6, 7};
    }
    void filterRunsOnTheEngine()
    {
        QFETCH(int, mode);
        QFETCH(int, u);
        VELT_OPEN_TEST_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        QVERIFY2(c.exec(QStringLiteral("CREATE TABLE chtanim (ID integer, SM integer)")), qPrintable(c.lastError()));
        // 1: no centre, 2: centre 0, 3: 1, 4: 12, 5: 120, 6: 5, 7: 13
        const QList<QVariantList> rows{{1, QVariant()}, {2, 0}, {3, 1}, {4, 12}, {5, 120}, {6, 5}, {7, 13}};
        for (const QVariantList& row : rows)
            QVERIFY2(c.exec(QStringLiteral("INSERT INTO chtanim (ID, SM) VALUES (?, ?)"), row), qPrintable(c.lastError()));
        // The condition on ID holds for every row and is there so that the filter's leading "and"
        // has something to follow. The alias c must match the one given to readFilter.
        QStringList sql{QStringLiteral("SELECT c.ID FROM chtanim c WHERE c.ID > 0")};
        sql += rights(u, mode).readFilter(QStringLiteral("c"), QStringLiteral(" "));
        // Without an order the engine may return the rows in any sequence, and the comparison of
        // the id lists would be unreliable.
        sql << QStringLiteral("ORDER BY c.ID");
        db::Dataset ds;
        QVERIFY2(c.query(sql.join(u'\n'), ds), qPrintable(c.lastError()));
        QList<int> ids;
        for (ds.first(); !ds.eof(); ds.next())
            ids << ds.value(QStringLiteral("ID")).toInt();
        QTEST(ids, "ids");
    }

    // The lines go in as 120, 12 and must come out by number. A user centre that is not in the
    // list gets the placeholder text instead of a name.
    void pickerRowsAndHeading()
    {
        const CentreRights r = rights(12, 2, {QStringLiteral("120|Depo"), QStringLiteral("12|Şube")});
        QCOMPARE(numbers(Tsmsecfrm::sortedLines(r.writeList())), (QStringList{"12", "120"}));
        QCOMPARE(Tsmsecfrm::userCentreText(r), QStringLiteral("12 : Şube"));
        QCOMPARE(Tsmsecfrm::userCentreText(rights(7, 2)), QStringLiteral("7 <Açıklama Belirtilmemiş>"));
    }
};

QTEST_MAIN(TstLgnCentres)
#include "tst_lgn_centres.moc"
