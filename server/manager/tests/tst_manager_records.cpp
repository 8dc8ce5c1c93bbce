// The record texts of the manager's pages without a window or a service: the firm text both
// ways, the numbered lists and the TCP server list, and text boxes that refuse separators.
#include "admin_records.h"
#include "refused_characters.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

using namespace manager;

class TstManagerRecords : public QObject {
    Q_OBJECT
private slots:
    // The card is compared through its text, so a field lost in reading shows up as a difference
    // when the card is written again. A new card has ID -1, number 1, and is active with nothing
    // closed.
    void firmTextBothWays()
    {
        FirmCard c;
        c.sqlServer = QStringLiteral("sunucu");
        c.name = QStringLiteral("ACME");
        c.year = QStringLiteral("2026");
        QCOMPARE(firmText(c), QStringLiteral("-1|1|sunucu||||1||ACME|2026|0|0000|0|"));
        c.id = 7;
        c.number = 3;
        c.active = false;
        // Closing the IP check sets the second digit of the flag field, giving 0100.
        c.noIp = true;
        c.centreMode = 2;
        c.password = QStringLiteral("gizli");
        const QString text = firmText(c);
        QCOMPARE(text, QStringLiteral("7|3|sunucu|||gizli|0||ACME|2026|0|0100|2|"));
        const FirmCard back = readFirmText(text);
        QCOMPARE(firmText(back), text);
    }

    // The flag field is read digit by digit, and a digit that is not there counts as open: an
    // empty field gives 000 and "1" gives 100. Only "1" in the active field means active, an ID
    // that is no number becomes 0, and an unknown mode such as 7 becomes -1.
    void firmTextReading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("flags"); // user, IPv4, MAC
        QTest::addColumn<int>("mode");
        QTest::newRow("empty field 12: all open") << "4|1|s|d|u|p|1|K|F|2026|0||1|" << 4 << true << "000" << 1;
        QTest::newRow("short field 12") << "4|1|s|d|u|p|1|K|F|2026|0|1|0|" << 4 << true << "100" << 0;
        QTest::newRow("all closed") << "4|1|s|d|u|p|1|K|F|2026|0|1110|2|" << 4 << true << "111" << 2;
        QTest::newRow("not 1 is passive") << "4|1|s|d|u|p|E|K|F|2026|0|0000|0|" << 4 << false << "000" << 0;
        QTest::newRow("ID not a number, mode unknown") << "x|1|s|d|u|p|1|K|F|2026|0|0000|7|" << 0 << true << "000" << -1;
    }
    void firmTextReading()
    {
        QFETCH(QString, text);
        const FirmCard c = readFirmText(text);
        QTEST(c.id, "id");
        QTEST(c.active, "active");
        // The three flags are joined into one text, so a failing row shows at once which of them
        // differs.
        const QString flags = QString(c.noUser ? u'1' : u'0') + (c.noIp ? u'1' : u'0') + (c.noMac ? u'1' : u'0');
        QTEST(flags, "flags");
        QTEST(c.centreMode, "mode");
    }

    void firmChoices()
    {
        // Reading ends at the empty entry between the two bars, so firm 5 is left out. Lines and
        // IDs run in parallel: the position chosen in the list is also the index of the firm's ID.
        const FirmChoices c = readFirmChoices(QStringLiteral("3$K1$Acme$2026$1|9$K2$Beta$2025$2||5$K$Sonra$2024$3|"));
        QCOMPARE(c.lines, (QStringList{QStringLiteral("[3] Acme (2026)"), QStringLiteral("[9] Beta (2025)")}));
        QCOMPARE(c.ids, (QList<int>{3, 9}));
        QVERIFY(readFirmChoices(QString()).lines.isEmpty());
    }

    void numberedLists()
    {
        // A number that is not one reads as 0; the count stops at the first empty entry.
        const QList<NumberedItem> items = readNumberedList(QStringLiteral("1$Merkez|x$Bilinmeyen|10$|2$İkinci||5$Sonra|"));
        QCOMPARE(items.size(), 4);
        QCOMPARE(items.at(1).number, 0);
        // Writing is not an exact reversal of reading: "x" comes back as 0, while the entry with
        // an empty description is kept.
        QCOMPARE(numberedListText(items), QStringLiteral("1$Merkez|0$Bilinmeyen|10$|2$İkinci|"));
        QCOMPARE(numberedListText({}), QString());
    }

    // Here "%" parts the fields and "$" ends each server, so dollarItems() keeps bars as ordinary
    // text. It stops at the first empty item, which is why "e" is not returned.
    void tcpServerList()
    {
        QCOMPARE(tcpServerListText({{-1, 5616, false, QStringLiteral("VELT_TCPEXT_TestEcho.dll")},
                                    {3, 5640, true, QString()}}),
                 QStringLiteral("-1%5616%0%VELT_TCPEXT_TestEcho.dll%%$3%5640%1%%%$"));
        QCOMPARE(tcpServerListText({}), QString());
        QCOMPARE(dollarItems(QStringLiteral("a|b|$c|d|$$e$")), (QStringList{QStringLiteral("a|b|"), QStringLiteral("c|d|")}));
    }

    // The two sets differ only in "$": plain fields may hold it, while lists use it between number
    // and description. The same input therefore keeps "abc$d" in one and "abcd" in the other.
    void separatorsAreRefusedTypedOrPasted_data()
    {
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("fields") << kFieldSeparators << "a|b#c$d" << "abc$d";
        QTest::newRow("lists") << kListSeparators << "a|b#c$d" << "abcd";
    }
    void separatorsAreRefusedTypedOrPasted()
    {
        QFETCH(QString, refused);
        QFETCH(QString, typed);
        QLineEdit edit;
        refuseCharacters(&edit, refused);
        // Typed keys arrive one at a time, so only the separators are lost and the letters around
        // them stay. A paste arrives as one piece and is taken or refused as a whole.
        QTest::keyClicks(&edit, typed);
        QTEST(edit.text(), "kept");
        const QString before = edit.text();
        QApplication::clipboard()->setText(QStringLiteral("x|y#z"));
        edit.paste();
        QCOMPARE(edit.text(), before); // a paste with a separator is refused whole, nothing is changed
        QApplication::clipboard()->setText(QStringLiteral("Şirket"));
        edit.paste();
        QCOMPARE(edit.text(), before + QStringLiteral("Şirket"));
    }
};

// Creates the application object that the line edit and the clipboard need.
QTEST_MAIN(TstManagerRecords)
#include "tst_manager_records.moc"
