// The open-window bar on real offscreen windows: rows in registration order, shortening,
// caption check, chooser (through a recorder of the common dialogs' single choice), close-all
// with a window that refuses, double registration, and windows that go without unregistering.
#include "bind_scm_table.h"
#include "formliste.h"
#include "recording_exports.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Decodes the literal explicitly as UTF-8, so captions with letters such as "ı" and "Ş" compare
// equal to the titles the windows carry.
QString s(const char* t) { return QString::fromUtf8(t); }

// The row chooser() answers with; a test sets it before calling sec(), and init() puts it back to
// -1.
int chosenRow = -1;
// Takes the place of the single-choice dialog: it logs the titles and the preselected row, then
// answers at once, so sec() runs without waiting for a user.
int chooser(const QStringList* items, int preselected)
{
    // Titles A, B, C with row 2 give "VELT_SCM_teklisecim([A|B|C], 2)". The titles go in first, so
    // one holding a marker like %1 would take the number meant for %2.
    recording::calls() << QStringLiteral("VELT_SCM_teklisecim([%1], %2)").arg(items->join(u'|')).arg(preselected);
    return chosenRow;
}

class Refuser : public QWidget {
protected:
    // An ignored close event makes QWidget::close() return false and leaves the window visible.
    void closeEvent(QCloseEvent* e) override { e->ignore(); }
};

// The window comes back hidden and owned by the test, which can destroy it at a chosen moment with
// reset().
std::unique_ptr<QWidget> window(const QString& title)
{
    auto w = std::make_unique<QWidget>();
    w->setWindowTitle(title);
    w->resize(200, 100);
    return w;
}

QStringList rowTexts(const core::FormListe& bar)
{
    QStringList texts;
    for (QToolButton* b : bar.baslikButonlari())
        texts << b->text();
    return texts;
}

} // namespace

class TestFormListe : public QObject {
    Q_OBJECT
    QWidget panel_;
    // Declared after panel_, so it is destroyed first: the bar holds a pointer to the panel and
    // must not outlive it.
    std::unique_ptr<core::FormListe> bar_;

private slots:
    void initTestCase() { core::bind::scmExports().teklisecim = &chooser; }
    void init()
    {
        bar_ = std::make_unique<core::FormListe>(&panel_);
        recording::calls().clear();
        chosenRow = -1;
    }

    void rowsFollowRegistrationAndClosing()
    {
        QVERIFY(!panel_.isVisibleTo(nullptr) || panel_.isHidden());
        auto a = window("Cari Kartı"), b = window("Stok Kartı"), c = window("Fatura");
        for (QWidget* w : {a.get(), b.get(), c.get()})
            bar_->ekle(w);
        QCOMPARE(rowTexts(*bar_), (QStringList{s("Cari Kartı"), s("Stok Kartı"), "Fatura"}));
        // Rows are 19 pixels apart with 7 pixels over for the panel: three rows give 64, the two
        // left after b goes give 45.
        QCOMPARE(panel_.height(), 3 * 19 + 7);
        // The third row starts at 2 * 19 + 4 = 42. Its close button covers x 3 to 22, so the
        // caption at 25 leaves two pixels between them.
        QCOMPARE(bar_->baslikButonlari().at(2)->geometry(), QRect(25, 2 * 19 + 4, 196, 18));
        QCOMPARE(bar_->kapatButonlari().at(2)->geometry(), QRect(3, 2 * 19 + 4, 20, 18));
        b.reset(); // the middle window goes without unregistering
        QCOMPARE(rowTexts(*bar_), (QStringList{s("Cari Kartı"), "Fatura"}));
        QCOMPARE(panel_.height(), 45);
        bar_->kaldir(a.get());
        bar_->kaldir(c.get());
        QCOMPARE(bar_->acikSayisi(), 0);
        QVERIFY(panel_.isHidden());
    }

    void captionsAreShortenedAndChecked()
    {
        // The two sides of the limit: 30 characters stay whole, 31 are cut to 30 and get three
        // dots, 33 characters in the end.
        const QString thirty(30, u'a'), thirtyOne = thirty + u'b';
        QCOMPARE(core::FormListe::kisalt(thirty, 30), thirty);
        QCOMPARE(core::FormListe::kisalt(thirtyOne, 30), thirty + QStringLiteral("..."));
        auto w = window(thirtyOne);
        bar_->ekle(w.get());
        QCOMPARE(rowTexts(*bar_), QStringList{thirty + QStringLiteral("...")});
        w->setWindowTitle(s("Satış Faturası A-000123"));
        QCOMPARE(rowTexts(*bar_), QStringList{thirty + QStringLiteral("...")}); // until the next check
        bar_->yenile();
        QCOMPARE(rowTexts(*bar_), QStringList{s("Satış Faturası A-000123")});
    }

    // A button takes a single "&" as the mark of a shortcut letter; a title holding one (an
    // account "YILMAZ & OĞULLARI") shows as written and gives its row no Alt shortcut.
    void captionsWithAnAmpersandShowAsWritten_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        // The cut counts the title as written: its 30th character is the "U" of "OĞU", with the
        // "&" counted once.
        QTest::newRow("shortened") << s("Cari Hesap Kartı [YILMAZ & OĞULLARI LTD. ŞTİ.]")
                                   << s("Cari Hesap Kartı [YILMAZ & OĞU...");
        QTest::newRow("letter") << s("Ak&Su Gıda [Cari Kart Detayı]") << s("Ak&Su Gıda [Cari Kart Detayı]");
        QTest::newRow("double") << s("A && B") << s("A && B");
        QTest::newRow("last") << s("Satış &") << s("Satış &");
    }
    void captionsWithAnAmpersandShowAsWritten()
    {
        QFETCH(QString, title);
        QFETCH(QString, shown);
        auto w = window(title);
        bar_->ekle(w.get());
        QToolButton* b = bar_->baslikButonlari().value(0);
        QVERIFY(b);
        // The accessible name has Qt's shortcut marks resolved, so it can be compared with the
        // visible caption, which text() need not equal.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b);
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Name), shown);
        QVERIFY(b->shortcut().isEmpty());
        bar_->yenile(); // the caption check sees no change: the row stays
        QCOMPARE(bar_->baslikButonlari().value(0), b);
    }

    void chooserPreselectsTheNewest()
    {
        bar_->sec();
        QVERIFY(recording::calls().isEmpty()); // none open: nothing happens
        auto a = window("A"), b = window("B"), c = window("C");
        for (QWidget* w : {a.get(), b.get(), c.get()})
            bar_->ekle(w);
        // Minimised so that the later choice of row 0 has an effect to check: the window must be
        // restored, not just raised.
        a->showMinimized();
        chosenRow = 7; // a row the bar does not have is ignored
        bar_->sec();
        QCOMPARE(recording::calls(), QStringList{"VELT_SCM_teklisecim([A|B|C], 2)"});
        chosenRow = 0;
        bar_->sec();
        QVERIFY(!a->isMinimized());
        QVERIFY(a->isVisible());
    }

    void buttonsBringToFrontAndClose()
    {
        auto a = window("A"), b = window("B");
        bar_->ekle(a.get());
        bar_->ekle(b.get());
        // Neither window has been shown yet, so b can become visible here through its caption
        // button alone.
        bar_->baslikButonlari().at(1)->click();
        QVERIFY(b->isVisible());
        bar_->kapatButonlari().at(1)->click();
        QVERIFY(!b->isVisible());
    }

    void closeAllReportsARefusal()
    {
        Refuser unsaved;
        // On the heap because WA_DeleteOnClose makes Qt delete it once it accepts the close.
        auto* plain = new QWidget;
        plain->setAttribute(Qt::WA_DeleteOnClose);
        unsaved.show();
        plain->show();
        bar_->ekle(plain);
        bar_->ekle(&unsaved);
        // One refusal makes the result false, yet the window that accepts is still closed.
        QVERIFY(!bar_->tumunukapat());
        // Deletion on close is deferred, so the event is delivered by hand; until then the plain
        // window would still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(bar_->acikPencereler(), QList<QWidget*>{&unsaved});
        QVERIFY(unsaved.isVisible());
        bar_->kaldir(&unsaved);
        QVERIFY(bar_->tumunukapat()); // none left: nothing refuses
    }

    void twiceRegisteredShowsTwiceAndGoesWithBoth()
    {
        auto a = window("A"), b = window("B");
        bar_->ekle(a.get());
        bar_->ekle(b.get());
        bar_->ekle(a.get());
        QCOMPARE(rowTexts(*bar_), (QStringList{"A", "B", "A"}));
        // One call removes both rows of a, and below the destruction of b likewise takes both of
        // its rows.
        bar_->kaldir(a.get());
        QCOMPARE(rowTexts(*bar_), QStringList{"B"});
        bar_->ekle(b.get());
        b.reset();
        QCOMPARE(bar_->acikSayisi(), 0);
        bar_->sifirla();
        QVERIFY(panel_.isHidden());
    }
};

QTEST_MAIN(TestFormListe)
#include "test_formliste.moc"
