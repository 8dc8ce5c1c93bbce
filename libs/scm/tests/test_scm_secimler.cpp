// List pickers: single, multiple and ordered multiple choice with their presets, keys, sizes
// and result texts, through the exports both scripted and with real keys.
#include "coklusecimfrm.h"
#include "scm/dialog_sonuclari.h"
#include "pencere.h"
#include "scm_test_yardim.h"
#include "testsupport/modal_focus.h"
#include "teklisecimfrm.h"
#include "scm/velt_scm.h"

#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

using namespace scm;
using ui::DialogSeam;

namespace {

// Three items, so the valid rows are 0 to 2 and a multiple choice result has three digits.
const QStringList kUcOge{QStringLiteral("Merkez Depo"), QStringLiteral("Şube Depo"), QStringLiteral("Sevkiyat")};
// Each entry is a code, a bar and a text. The lists show the text alone, as with Alfa, and fall
// back to the code when the text is empty, so the last entry shows as C.
const QStringList kSirali{QStringLiteral("A|Alfa"), QStringLiteral("B|Beta"), QStringLiteral("C|")};

// Copies the texts out while the dialog is still alive, so that they can be compared after the
// export has returned.
QStringList metinler(QListWidget* l)
{
    QStringList s;
    for (int i = 0; i < l->count(); ++i)
        s << l->item(i)->text();
    return s;
}

} // namespace

class TestScmSecimler : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { scmtest::ayarKlasoru(); }
    // Runs after each test, failed ones too, so scripted mode can't leak into the next test that
    // drives a real dialog with keys.
    void cleanup() { scmtest::betikli(false); }

    void tekliTuslar_data()
    {
        QTest::addColumn<QStringList>("ogeler");
        QTest::addColumn<int>("secili");
        QTest::addColumn<int>("tus");
        QTest::addColumn<int>("beklenen");
        QTest::newRow("on secim 1 Enter") << kUcOge << 1 << int(Qt::Key_Return) << 1;
        QTest::newRow("Esc") << kUcOge << 1 << int(Qt::Key_Escape) << -1;
        // Row 7 doesn't exist in a list of three, so the picker falls back to row 0 and Enter
        // returns 0.
        QTest::newRow("olmayan on secim ilk satir") << kUcOge << 7 << int(Qt::Key_Return) << 0;
        QTest::newRow("asagi ok") << kUcOge << 0 << int(Qt::Key_Down) << 1;
        // With no rows there is nothing to accept, so even Enter gives -1, the same value as a
        // cancel.
        QTest::newRow("bos liste") << QStringList() << 0 << int(Qt::Key_Return) << -1;
    }
    void tekliTuslar()
    {
        QFETCH(QStringList, ogeler);
        QFETCH(int, secili);
        QFETCH(int, tus);
        QFETCH(int, beklenen);
        // The keys have to be arranged before the export is called, because the call returns only
        // once the dialog has closed. Down merely moves the selection, from row 0 to 1 in its data
        // row, so it needs an extra Enter to finish.
        scmtest::modaldaYap([tus](QDialog* d) {
            auto* g = scmtest::bul<QTableWidget>(d, "DBGrid1");
            QTest::keyClick(g, Qt::Key(tus));
            if (tus == Qt::Key_Down)
                QTest::keyClick(g, Qt::Key_Return);
        });
        QCOMPARE(VELT_SCM_teklisecim(&ogeler, secili), beklenen);
    }

    void tekliSeamVeBoyut()
    {
        scmtest::betikli(true);
        DialogSeam::instance().queueResult(kKabul, {}, {2});
        QCOMPARE(VELT_SCM_teklisecim(&kUcOge, 0), 2);
        QCOMPARE(DialogSeam::instance().last().kind, QStringLiteral("teklisecim"));
        QCOMPARE(DialogSeam::instance().last().caption, QStringLiteral("Seçim"));
        QCOMPARE(DialogSeam::instance().last().text, kUcOge.join(QLatin1Char('\n')));
        // A rejected answer wins over the row queued with it: the result is -1, not 2.
        DialogSeam::instance().queueResult(kRed, {}, {2});
        QCOMPARE(VELT_SCM_teklisecim(&kUcOge, 0), -1);
        QCOMPARE(VELT_SCM_teklisecim(&kUcOge, 1), 1);  // no answer: Enter on the preselected row

        Tteklisecimfrm f;
        f.hazirla(kUcOge, -1);
        // The expected width starts from a floor of 50 and grows to the widest item. The window
        // adds 88 to that but is never under 220, while the column adds 50. The height is 19 per
        // row plus 80, so 137 for three items.
        int enGenis = 50;
        for (const QString& s : kUcOge)
            enGenis = std::max(enGenis, metin_genislik(s));
        QCOMPARE(f.width(), std::max(enGenis + 88, 220));
        // Short items left the window so narrow that its title read "S...": 220 pixels at least.
        Tteklisecimfrm kisa;
        kisa.hazirla({QStringLiteral("Kar"), QStringLiteral("Pay")}, -1);
        QCOMPARE(kisa.width(), 220);
        QVERIFY(kisa.DBGrid1->columnWidth(0) < kisa.width());
        QCOMPARE(f.height(), 3 * 19 + 80);
        QCOMPARE(f.DBGrid1->columnWidth(0), enGenis + 50);
        QCOMPARE(f.DBGrid1->currentRow(), 0);
    }

    void tekliCiftTiklama()
    {
        scmtest::modaldaYap([](QDialog* d) {
            auto* g = scmtest::bul<QTableWidget>(d, "DBGrid1");
            // The item rectangle is in viewport coordinates, so the clicks go to the viewport and
            // not to the table itself.
            const QRect r = g->visualItemRect(g->item(2, 0));
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, r.center());
        });
        QCOMPARE(VELT_SCM_teklisecim(&kUcOge, 0), 2);
    }

    void cokluTuslar_data()
    {
        QTest::addColumn<QString>("onAyar");
        QTest::addColumn<QString>("dugme");
        QTest::addColumn<int>("tus");
        QTest::addColumn<QString>("beklenen");
        // Presets and results hold one digit per item in list order, 1 for ticked. Inverting 101
        // therefore gives 010.
        QTest::newRow("101 Tersi Enter") << "101" << "Tersi" << int(Qt::Key_Return) << "010";
        // An empty preset ticks everything, whereas a preset that is too short, such as 1 for
        // three items, leaves the items it doesn't reach unticked and gives 100.
        QTest::newRow("bos on ayar hepsi") << "" << "" << int(Qt::Key_Return) << "111";
        // Esc gives an empty text, which keeps a cancel apart from 000, an accepted choice with
        // nothing ticked.
        QTest::newRow("Esc bos") << "101" << "" << int(Qt::Key_Escape) << "";
        QTest::newRow("kisa on ayar") << "1" << "" << int(Qt::Key_Return) << "100";
        QTest::newRow("Hicbiri") << "111" << "Hiçbiri" << int(Qt::Key_Return) << "000";
        QTest::newRow("Tumu") << "010" << "Tümü" << int(Qt::Key_Return) << "111";
    }
    void cokluTuslar()
    {
        QFETCH(QString, onAyar);
        QFETCH(QString, dugme);
        QFETCH(int, tus);
        QFETCH(QString, beklenen);
        scmtest::modaldaYap([dugme, tus](QDialog* d) {
            // Buttons are found by their caption; the rows with an empty dugme go straight to the
            // key.
            for (QPushButton* b : d->findChildren<QPushButton*>())
                if (b->text() == dugme)
                    b->click();
            QTest::keyClick(scmtest::bul<QListWidget>(d, "CheckListBox1"), Qt::Key(tus));
        });
        // The temporary byte array behind the preset lives until the end of the full expression,
        // so the pointer stays valid for the whole call.
        QCOMPARE(QString::fromUtf8(VELT_SCM_coklusecim(&kUcOge, onAyar.toUtf8().constData())), beklenen);
    }

    // The list has the focus when the dialog shows: Space ticks the current item, Down moves on.
    void cokluBoslukIsaretler()
    {
        QString odak;
        scmtest::modaldaYap([&odak](QDialog* d) {
            // The keys go to whichever widget holds the focus, not to the list by name. Space
            // ticks item 0, two Downs reach item 2, Space ticks that, and Enter returns 101.
            QWidget* w = d->focusWidget() ? d->focusWidget() : d;
            odak = w->objectName();
            QTest::keyClick(w, Qt::Key_Space);
            QTest::keyClick(w, Qt::Key_Down);
            QTest::keyClick(w, Qt::Key_Down);
            QTest::keyClick(w, Qt::Key_Space);
            QTest::keyClick(w, Qt::Key_Return);
        });
        QCOMPARE(QString::fromUtf8(VELT_SCM_coklusecim(&kUcOge, "000")), QStringLiteral("101"));
        QCOMPARE(odak, QStringLiteral("CheckListBox1"));
    }

    void cokluSeamVeBoyut()
    {
        scmtest::betikli(true);
        // A scripted answer can name the ticked rows, where 0 and 2 become 101, or give the digits
        // as text, which comes back unchanged.
        DialogSeam::instance().queueResult(kKabul, {}, {0, 2});
        QCOMPARE(QString::fromUtf8(VELT_SCM_coklusecim(&kUcOge, "")), QStringLiteral("101"));
        QCOMPARE(DialogSeam::instance().last().kind, QStringLiteral("coklusecim"));
        DialogSeam::instance().queueResult(kKabul, QStringLiteral("011"));
        QCOMPARE(QString::fromUtf8(VELT_SCM_coklusecim(&kUcOge, "")), QStringLiteral("011"));
        // This answer ends the dialog like a cancel: the result is empty although the preset had
        // ticked all three.
        DialogSeam::instance().queueResult(kSistemKapat);
        QCOMPARE(QString::fromUtf8(VELT_SCM_coklusecim(&kUcOge, "111")), QString());
        const QStringList bos;
        QCOMPARE(QString::fromUtf8(VELT_SCM_coklusecim(&bos, "")), QString());

        // Sixty items at 14 pixels each plus 120 would need 960, so the height stops at 600. Three
        // items stay below that limit and get 162.
        QStringList cok;
        for (int i = 0; i < 60; ++i)
            cok << QStringLiteral("Öğe %1").arg(i);
        Tcoklusecimfrm f;
        f.hazirla(cok, QString());
        QCOMPARE(f.height(), 600);
        Tcoklusecimfrm g;
        g.hazirla(kUcOge, QString());
        QCOMPARE(g.height(), 3 * 14 + 120);
    }

    void sirali()
    {
        QStringList sag, sol;
        scmtest::modaldaYap([&](QDialog* d) {
            sag = metinler(scmtest::bul<QListWidget>(d, "ListBox2"));
            sol = metinler(scmtest::bul<QListWidget>(d, "ListBox1"));
            QCOMPARE(d->windowTitle(), QStringLiteral("VELT"));
            QTest::keyClick(scmtest::bul<QListWidget>(d, "ListBox1"), Qt::Key_Return);
        });
        // The preset lists positions counted from 1, each followed by a slash, in the order
        // chosen. So 3/1/ puts C before Alfa on the right, leaves Beta on the left, and comes back
        // unchanged on Enter.
        QCOMPARE(QString::fromUtf8(VELT_SCM_siralicoklusecim(&kSirali, "3/1/")), QStringLiteral("3/1/"));
        QCOMPARE(sag, (QStringList{QStringLiteral("C"), QStringLiteral("Alfa")}));
        QCOMPARE(sol, QStringList{QStringLiteral("Beta")});

        // Move Alfa back (the second row of the chosen list) and accept.
        scmtest::modaldaYap([](QDialog* d) {
            auto* l2 = scmtest::bul<QListWidget>(d, "ListBox2");
            // Row 1 on the right is Alfa. Sending it back leaves only C, which is position 3,
            // hence the result 3/.
            l2->setCurrentRow(1);
            scmtest::bul<QToolButton>(d, "SpeedButton2")->click();
            QCOMPARE(l2->currentRow(), 0);  // the moved row was the last: the new last row
            QTest::keyClick(l2, Qt::Key_Return);
        });
        QCOMPARE(QString::fromUtf8(VELT_SCM_siralicoklusecim(&kSirali, "3/1/")), QStringLiteral("3/"));

        // Everything back gives "/"; Esc gives an empty text.
        scmtest::modaldaYap([](QDialog* d) {
            auto* l2 = scmtest::bul<QListWidget>(d, "ListBox2");
            // Space in the chosen list sends the current row back, so the list shrinks by one each
            // round. Row 0 is selected anew every time so that there is always a current row to
            // move.
            while (l2->count() > 0) {
                l2->setCurrentRow(0);
                QTest::keyClick(l2, Qt::Key_Space);
            }
            QTest::keyClick(l2, Qt::Key_Return);
        });
        // A lone slash means accepted with nothing chosen and must stay distinct from the empty
        // text of a cancel.
        QCOMPARE(QString::fromUtf8(VELT_SCM_siralicoklusecim(&kSirali, "3/1/")), QStringLiteral("/"));
        scmtest::modaldaYap([](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); });
        QCOMPARE(QString::fromUtf8(VELT_SCM_siralicoklusecim(&kSirali, "3/1/")), QString());
    }

    void siraliTuslar()
    {
        // Space in the left list chooses the selected row; Right moves to the chosen list.
        bool sagaGecti = false;
        scmtest::modaldaYap([&](QDialog* d) {
            auto* l1 = scmtest::bul<QListWidget>(d, "ListBox1");
            // Row 1 is Beta. Once it has moved over, C slides up into row 1 and stays selected, so
            // the second Space takes C and the result is 2/3/.
            l1->setCurrentRow(1);
            QTest::keyClick(l1, Qt::Key_Space);
            QCOMPARE(l1->currentRow(), 1);  // same position stays selected
            QTest::keyClick(l1, Qt::Key_Space);
            QTest::keyClick(l1, Qt::Key_Right);
            // The focus has to be read here, while the dialog exists. The Enter that follows is
            // sent to the left list directly, wherever the focus is now.
            sagaGecti = d->focusWidget() == scmtest::bul<QListWidget>(d, "ListBox2");
            QTest::keyClick(l1, Qt::Key_Return);
        });
        QCOMPARE(QString::fromUtf8(VELT_SCM_siralicoklusecim(&kSirali, "")), QStringLiteral("2/3/"));
        QVERIFY(sagaGecti);
    }

    // The list of available items has the focus when the dialog shows, its first row current:
    // the clerk's Space chooses that row and Down moves on. The focus sat on the accepting
    // button, and Space accepted the dialog with nothing chosen.
    void siraliKlavyeyleAcilir_data()
    {
        QTest::addColumn<QList<int>>("tuslar");
        QTest::addColumn<QString>("beklenen");
        const int bosluk = Qt::Key_Space, asagi = Qt::Key_Down;
        QTest::newRow("Space") << QList<int>{bosluk} << "1/";
        QTest::newRow("Down, Space") << QList<int>{asagi, bosluk} << "2/";
        QTest::newRow("Space twice") << QList<int>{bosluk, bosluk} << "1/2/";
        // The test itself adds the closing Enter, so an empty key list means Enter alone.
        QTest::newRow("Enter at once") << QList<int>{} << "/";
    }
    void siraliKlavyeyleAcilir()
    {
        QFETCH(QList<int>, tuslar);
        QFETCH(QString, beklenen);
        QString odak;
        // The keys go to the focused window and Qt passes them on to the focus widget, as with a
        // real keyboard, so a wrong initial focus changes the result. The visibility checks stop
        // the typing once a key has closed the dialog.
        testsupport::whenModalFocused([](QDialog*) { return true; }, [&](QDialog* d) {
            odak = d->focusWidget() ? d->focusWidget()->objectName() : QString();
            for (int t : tuslar)
                if (d->isVisible())
                    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key(t));
            if (d->isVisible())
                QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return);
        });
        QCOMPARE(QString::fromUtf8(VELT_SCM_siralicoklusecim(&kSirali, "")), beklenen);
        QCOMPARE(odak, QStringLiteral("ListBox1"));
    }

    void siraliSeam()
    {
        scmtest::betikli(true);
        // Scripted rows count from 0 and keep their order, so 1 then 0 becomes 2/1/ and replaces
        // the preset 3/.
        DialogSeam::instance().queueResult(kKabul, {}, {1, 0});
        QCOMPARE(QString::fromUtf8(VELT_SCM_siralicoklusecim(&kSirali, "3/")), QStringLiteral("2/1/"));
        QCOMPARE(DialogSeam::instance().last().kind, QStringLiteral("siralisecim"));
        QCOMPARE(DialogSeam::instance().last().text, kSirali.join(QLatin1Char('\n')));
        // With no answer queued the preset is accepted as it stands, and a repeated position is
        // kept, not merged.
        QCOMPARE(QString::fromUtf8(VELT_SCM_siralicoklusecim(&kSirali, "2/2/")), QStringLiteral("2/2/"));
        // An empty list is accepted with nothing chosen and gives the slash, unlike the plain
        // multiple choice, which gives an empty text.
        const QStringList bos;
        QCOMPARE(QString::fromUtf8(VELT_SCM_siralicoklusecim(&bos, "")), QStringLiteral("/"));
    }
};

QTEST_MAIN(TestScmSecimler)
#include "test_scm_secimler.moc"
