// The server-extension frame on the real VELTServerSV through the manager's callback: the firm
// rows in list order with their texts whole (a long database name or folder in more lines), a
// firm the service does not know, the channel codes that open no window, and the exports' texts.
#include "manager_fixture.h"

#include "frame/eklenti_baslat.h"
#include "frame/eklenti_tanimi.h"
#include "frame/firma_tablosu.h"
#include "frame/firmafrm.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "mainfrm.h"
#include "manager_form.h"
#include "manager_settings.h"
#include "srvext_host.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <QTimer>

using namespace fixture;

namespace {

// Runs the start routine over a plain frame window and answers the rows it showed; `cut` gets
// the database names wider than their column.
QList<QStringList> shownRows(bool* opened, QStringList* cut = nullptr)
{
    // Filled by reference from inside the start routine; it stays empty when no window opens,
    // which the channel code tests rely on.
    QList<QStringList> rows;
    *opened = srvframe::eklenti_baslat(
        [](QWidget* owner) { return new srvframe::Tfirmafrm(QStringLiteral("Deneme"), {}, {}, owner); },
        [&rows, cut](srvframe::Tfirmafrm& w) {
            // Reads the rows from the dataset, not the grid, and leaves its cursor past the last
            // row.
            for (w.firmalar.first(); !w.firmalar.eof(); w.firmalar.next()) {
                QStringList row;
                for (const QString& f : w.firmalar.fieldNames())
                    row << w.firmalar.text(f);
                rows << row;
            }
            // Field name to defined column to model column, then the centre of each cell in view
            // coordinates; kesikMetin gives an empty text for a cell shown whole. Without `cut`
            // the inner loop does not run.
            for (const char* field : {"DBSERVER", "DBNAME"}) {
                const int column = w.model->modelColumnOf(w.model->defColumnOfField(QLatin1String(field)));
                for (int r = 0; cut && r < w.model->rowCount(); ++r)
                    if (const QString text = w.kesikMetin(w.DBGrid1->visualRect(w.model->index(r, column)).center());
                        !text.isEmpty())
                        *cut << text;
            }
            QCOMPARE(w.model->rowCount(), rows.size());
            screenshot(&w, QStringLiteral("srvext_frame"));
            // Posted rather than called, so the window closes from the event loop after this
            // callback has returned.
            QTimer::singleShot(0, &w, &QWidget::close);
        });
    return rows;
}

} // namespace

// The tests feed the frame in two ways: through the manager's own callback, against a running or
// an unreachable service, or through small lambdas that return a fixed reply. Qt Test calls init()
// before every test function and data row, so each starts from the fixture's reset state.
class TstSrvextFrame : public QObject {
    Q_OBJECT

private slots:
    void init() { reset(); }

    void firmsInListOrderWithWholeTexts()
    {
        ServerProcess server;
        QVERIFY(server.start());
        manager::Tmainfrm reach(settingsFor(server));
        answer(manager::kAccept, kAdminLogin);
        const QString password(30, u'p');
        const QString database = QStringLiteral("veritabani_") + QString(34, u'd');
        // Numbers, names and codes are deliberately out of order, so a row filled from the wrong
        // firm cannot match by chance.
        const QStringList firms{QStringLiteral("12|sqlite:/var/lib/velt/firmalar/2024|ucuncu|u3|p3|1|C|Üçüncü Firma|2024|0||1|"),
                                QStringLiteral("5|pgsunucu:5433|") + database + QStringLiteral("|kullanici|") + password
                                    + QStringLiteral("|1|A|Alfa|2026|0||1|"),
                                QStringLiteral("8|srv|ikinci|u2|p2|0|B|İkinci|2025|0||1|")};
        // ids[i] is the service's reply to saving firms[i]; it later leads from an ID in the list
        // back to the text that was sent.
        QStringList ids;
        for (const QString& f : firms)
            ids << reach.komutGonder(QStringLiteral("FIRMAYAZ|-1|") + f);
        srvframe::ayarKomutFunc(&manager::srvext_komut);
        const QString list = reach.komutGonder(QStringLiteral("FIRMALISTESIVER"));
        // The callback path must give the same list as the direct channel before the rows are
        // compared with it.
        QCOMPARE(manager::komut(QStringLiteral("FIRMALISTESIVER")), list);

        bool opened = false;
        QStringList cut;
        const QList<QStringList> rows = shownRows(&opened, &cut);
        QVERIFY(opened);
        QCOMPARE(cut, QStringList()); // a long server folder and database name are shown whole
        QCOMPARE(rows.size(), 3);
        // the rows follow the list reply; each row's texts are those of its own firm
        QStringList listed;
        // Entry i of the list, cut at "$": for "7$Alfa|8$Beta|" and i = 2 the section is "8$Beta"
        // and the ID "8".
        for (int i = 1; i <= 3; ++i)
            listed << list.section(u'|', i - 1, i - 1).section(u'$', 0, 0);
        for (int i = 0; i < 3; ++i) {
            // The expected row is the firm's number twice, then name, year, server, user, password
            // and database; that is why the password is read at 6 and the database at 7 below.
            const QStringList fields = firms.at(ids.indexOf(listed.at(i))).split(u'|');
            QCOMPARE(rows.at(i), (QStringList{fields.at(0), fields.at(0), fields.at(7), fields.at(8), fields.at(1),
                                              fields.at(3), fields.at(4), fields.at(2)}));
        }
        const QStringList alfa = rows.at(listed.indexOf(ids.at(1)));
        QCOMPARE(alfa.at(6), password);
        QCOMPARE(alfa.at(7), database);
        // Guards the test data itself: 11 characters of "veritabani_" and 34 of "d".
        QCOMPARE(database.size(), 45);
    }

    // A SQLite folder wider than its column goes on in more lines of a higher row, whole: it was
    // cut in its middle. A cell shown whole has no tool tip.
    void longFolderShownWholeInLines()
    {
        ServerProcess server;
        QVERIFY(server.start());
        manager::Tmainfrm reach(settingsFor(server));
        answer(manager::kAccept, kAdminLogin);
        const QString folder = QStringLiteral("sqlite:/srv/velt/Kurulumlar/Demo Ticaret Anonim Şirketi Merkez Şube Bilgisayarı/"
                                              "Muhasebe Bölümü Ortak Klasörü/firmalar/2026 çalışma yılı");
        QVERIFY(!reach.komutGonder(QStringLiteral("FIRMAYAZ|-1|3|") + folder + QStringLiteral("|ucuncu|u3|p3|1|C|Üçüncü Firma|2026|0||1|"))
                     .isEmpty());
        srvframe::ayarKomutFunc(&manager::srvext_komut);
        // Gathered in the callback and compared after it: a failing QCOMPARE returns from the
        // function it stands in, here the lambda, before the close is posted.
        QStringList tips, cut;
        int rowHeight = 0, lineHeight = 0;
        const bool opened = srvframe::eklenti_baslat(
            [](QWidget* owner) { return new srvframe::Tfirmafrm(QStringLiteral("Deneme"), {}, {}, owner); },
            [&](srvframe::Tfirmafrm& w) { // no check in here: the window must close
                // The short firm name is the control beside the long folder. The help event goes
                // to the viewport, whose coordinates visualRect uses and where an item view
                // handles tool tips.
                for (const char* field : {"FIRMAISIM", "DBSERVER"}) {
                    const int column = w.model->modelColumnOf(w.model->defColumnOfField(QLatin1String(field)));
                    const QPoint at = w.DBGrid1->visualRect(w.model->index(0, column)).center();
                    QHelpEvent help(QEvent::ToolTip, at, w.DBGrid1->viewport()->mapToGlobal(at));
                    QApplication::sendEvent(w.DBGrid1->viewport(), &help);
                    tips << (QToolTip::isVisible() ? QToolTip::text() : QString());
                    cut << w.kesikMetin(at);
                }
                QToolTip::hideText();
                rowHeight = w.DBGrid1->rowHeight(0);
                lineHeight = w.DBGrid1->fontMetrics().height();
                screenshot(&w, QStringLiteral("srvext_frame_uzun_klasor"));
                QTimer::singleShot(0, &w, &QWidget::close);
            });
        QVERIFY(opened);
        QCOMPARE(cut, (QStringList{QString(), QString()}));
        QCOMPARE(tips, (QStringList{QString(), QString()}));
        // Proves that the text wrapped and was not merely reported whole: with a line height of 16
        // the row must be at least 32 high.
        QVERIFY2(rowHeight >= 2 * lineHeight, qPrintable(QString::number(rowHeight)));
    }

    // A firm that is listed but answered with "X1" still takes a row, with ID 0 and no name: not
    // even "Yok" from the list is carried over.
    void unknownFirmGivesEmptyRow()
    {
        db::Dataset table = srvframe::firmaTablosu({QStringLiteral("ACIKLAMA")});
        srvframe::ayarKomutFunc([](const char* command) -> const char* {
            // Both answers are string literals, so the returned pointer outlives the call. The
            // closing "|" in the prefix keeps an ID such as 91 from matching.
            return QByteArray(command).startsWith("FIRMAVER|9|") ? "X1" : "";
        });
        srvframe::firmalariDoldur(table, QStringLiteral("9$Yok|"));
        QCOMPARE(table.recordCount(), 1);
        QCOMPARE(table.integer(QStringLiteral("FIRMAID")), 0);
        QCOMPARE(table.text(QStringLiteral("FIRMAISIM")), QString());
        QVERIFY(table.isNull(QStringLiteral("ACIKLAMA")));
        // Filling again replaces the earlier rows, so an empty list leaves none.
        srvframe::firmalariDoldur(table, QString());
        QCOMPARE(table.recordCount(), 0);
    }

    void channelCodesOpenNoWindow_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("message");
        QTest::newRow("stopped") << QStringLiteral("W1") << QStringLiteral("Servise Ulaşılamıyor");
        // Text after "W2" is the greeting of whatever answered, so the code has to be recognised
        // by its prefix.
        QTest::newRow("another program") << QStringLiteral("W2HELLO") << QStringLiteral("Servis Tanınmıyor");
        QTest::newRow("no answer") << QStringLiteral("X") << QStringLiteral("Servis Bilgisi Alınamıyor");
    }
    void channelCodesOpenNoWindow()
    {
        QFETCH(QString, reply);
        QFETCH(QString, message);
        // Static, because a lambda with a capture does not convert to the plain function pointer,
        // and the bytes must outlive the call that returns them.
        static QByteArray answerText;
        answerText = reply.toUtf8();
        srvframe::ayarKomutFunc([](const char*) -> const char* { return answerText.constData(); });
        // Starts as true, so the check below shows that the start routine itself set it to false.
        bool opened = true;
        QVERIFY(shownRows(&opened).isEmpty());
        QVERIFY(!opened);
        QCOMPARE(shownTexts(QStringLiteral("hata")), QStringList{message});
    }

    // The "W1" case again, this time produced by a failed connect in the manager's channel instead
    // of a fixed reply.
    void stoppedServiceThroughTheManager()
    {
        auto tray = trayFor(freePort());
        srvframe::ayarKomutFunc(&manager::srvext_komut);
        bool opened = true;
        shownRows(&opened);
        QVERIFY(!opened);
        QCOMPARE(shownTexts(QStringLiteral("hata")), QStringList{QStringLiteral("Servise Ulaşılamıyor")});
    }
};

QTEST_MAIN(TstSrvextFrame)
#include "tst_srvext_frame.moc"
