// The seam's answer file: answers in order, a malformed line skipped, the log one JSON per dialog.
#include "ui/dialog_script.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

class TestDialogScript : public QObject {
    Q_OBJECT
private slots:
    void answersInOrderAndMalformedLinesSkipped()
    {
        // Seven lines go in and four answers come out: the blank line, the object with an unquoted
        // key and the bare array are dropped, so a[1] comes from the fifth line. That line also
        // ends in \r\n, which must not spoil it.
        const QList<ui::DialogAnswer> a = ui::DialogScript::parse(
            "{\"result\":1,\"value\":{\"edt_kullanici\":\"demo\",\"cb_firma\":0}}\n"
            "\n"
            "{result: 2}\n"
            "[1]\n"
            "{\"result\":-5,\"value\":\"12,5\",\"rows\":[0,2]}\r\n"
            "{\"value\":2.5}\n"
            "{}\n");
        QCOMPARE(a.size(), 4);
        QCOMPARE(a[0].result, 1);
        QCOMPARE(a[0].value.toMap().value("edt_kullanici").toString(), QStringLiteral("demo"));
        // The type is checked as well as the value, because toInt on a missing key would give 0
        // too.
        QCOMPARE(a[0].value.toMap().value("cb_firma").typeId(), QMetaType::Int); // a combo index
        QCOMPARE(a[0].value.toMap().value("cb_firma").toInt(), 0);
        QVERIFY(!a[0].useDefault);
        QCOMPARE(a[1].result, -5);
        QCOMPARE(a[1].value.toString(), QStringLiteral("12,5"));
        QCOMPARE(a[1].rows, (QList<int>{0, 2}));
        QCOMPARE(a[2].value.toDouble(), 2.5);
        // An empty object still counts as an answer, with result 0.
        QCOMPARE(a[3].result, 0);
    }

    void programAnswersFromTheFileAndLogs()
    {
        QTemporaryDir dir;
        const QString script = dir.filePath("script.jsonl"), log = dir.filePath("log.jsonl");
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{\"result\":7}\n");
        // Closed before the script is read, so the buffered line is on disk.
        f.close();
        // Both variables must be set before fromEnvironment is called.
        qputenv("VELT_DIALOG_SCRIPT", script.toUtf8());
        qputenv("VELT_DIALOG_LOG", log.toUtf8());
        const ui::DialogScript s = ui::DialogScript::fromEnvironment();
        QVERIFY(s.active());
        QCOMPARE(s.answers().size(), 1);
        s.log({QStringLiteral("hata"), QStringLiteral("Giriş"), QString::fromUtf8("Parola yanlış"), {"a"}});
        QFile l(log);
        QVERIFY(l.open(QIODevice::ReadOnly));
        // Reading one line is enough, as each dialog is logged on its own line; the Turkish text
        // must survive the trip through the file.
        const QJsonObject o = QJsonDocument::fromJson(l.readLine()).object();
        QCOMPARE(o.value("kind").toString(), QStringLiteral("hata"));
        QCOMPARE(o.value("text").toString(), QString::fromUtf8("Parola yanlış"));
        qunsetenv("VELT_DIALOG_SCRIPT");
        QVERIFY(!ui::DialogScript::fromEnvironment().active());
    }
};

// Runs without a GUI application, so no test here may create a widget.
QTEST_GUILESS_MAIN(TestDialogScript)
#include "test_dialog_script.moc"
