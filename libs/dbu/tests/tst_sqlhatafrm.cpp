// The library's windows on Qt's offscreen platform: the SQL error window and the information
// boxes belong to the window given to VELT_DBU_handle and show the exact texts; the message
// and error lists show as their boxes read.
#include "sqlhatafrm.h"
#include "dbu/velt_dbu.h"

#include "ui/dialog_seam.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Runs `inspect` on the first modal window of type W that opens, then closes it.
template <typename W>
void whenShown(std::function<void(W*)> inspect)
{
    // The caller arms this before a call that opens a modal window. That call blocks in its own
    // event loop, which is where the 10 ms ticks arrive.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, inspect] {
        // With no modal window up yet, or one of another type, the cast gives null and the next
        // tick tries again.
        if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget())) {
            // Stopped before inspect, which closes the window and may run events, so a further
            // tick cannot inspect twice. The delete is deferred because the timer is still
            // emitting the signal.
            timer->stop();
            timer->deleteLater();
            inspect(w);
        }
    });
    timer->start();
}

QStringList shownTexts()
{
    QStringList texts;
    for (const ui::ShownDialog& d : ui::DialogSeam::instance().shown())
        texts << d.text;
    return texts;
}

} // namespace

class TestSqlHataFrm : public QObject {
    Q_OBJECT
private slots:
    void init();
    // Has to stay ahead of messageList(). Qt Test runs the slots in declaration order, and the
    // "not created" text is expected while nothing has been added to the list.
    void messageListBeforeCreation();
    void errorWindowOwnedByHandleWindow();
    void informationBoxOwnedByHandleWindow();
    void valueBoxes();
    void messageList();
    void errorListBoxes();
    void errorListHandedOutBeforeReset();
};

// Qt Test calls this before each test. Scripted mode, the recorded dialogs and the error list
// outlive a test, and two tests switch scripted mode off.
void TestSqlHataFrm::init()
{
    ui::DialogSeam::instance().setScripted(true);
    ui::DialogSeam::instance().clear();
    VELT_DBU_hatamesajlistesi_sifirla();
}

void TestSqlHataFrm::messageListBeforeCreation()
{
    VELT_DBU_msggoster();
    QCOMPARE(shownTexts(), QStringList{QStringLiteral("<Mesaj Listesi Yaratılmadı>")});
}

void TestSqlHataFrm::errorWindowOwnedByHandleWindow()
{
    QWidget application;
    application.show();
    VELT_DBU_handle(&application);
    ui::DialogSeam::instance().setScripted(false); // the real window, closed by the timer below

    // Becomes null when the window is destroyed, which is how the test sees that it frees itself.
    QPointer<dbu::Tsqlhatafrm> seen;
    QWidget* owner = nullptr;
    QString title, label1, label2, memo;
    // The values are copied out while the window is open, since it is gone once the insert returns
    // and events have run.
    whenShown<dbu::Tsqlhatafrm>([&](dbu::Tsqlhatafrm* w) {
        seen = w;
        owner = w->parentWidget();
        title = w->windowTitle();
        label1 = w->Label1->text();
        label2 = w->Label2->text();
        memo = w->Memo1->toPlainText();
        QTest::mouseClick(w->kapat, Qt::LeftButton);
    });
    // Without a connection the insert cannot run, so ekle() opens the error window and returns 0
    // after the click on kapat has closed it.
    VELT_DBU_ayar_adoconn(nullptr);
    VELT_DBU_hazirla();
    VELT_DBU_EkleAlanA("KOD", "x");
    QCOMPARE(VELT_DBU_ekle("stok"), 0); // no connection: the SQL error path

    QCOMPARE(owner, &application);
    QCOMPARE(title, QStringLiteral("VELT-SQL Hata Raporu"));
    QCOMPARE(label1, QStringLiteral("Sorgu Hatası"));
    QCOMPARE(label2, QStringLiteral("HATA:Veritabanı bağlantısı açık değil"));
    // Just the first six lines are compared, so the memo may go on after the value list.
    QCOMPARE(memo.split(u'\n').mid(0, 6), (QStringList{"INSERT INTO stok", "(", "KOD", ")", "VALUES(", "'x'"}));
    QTRY_VERIFY(seen.isNull()); // the window frees itself when closed
    // The seam saw it too, with the same texts.
    QCOMPARE(ui::DialogSeam::instance().last().kind, QStringLiteral("sqlhata"));
    // application lives on this function's stack, so the library has to let go of it before the
    // function ends.
    VELT_DBU_handle(nullptr);
}

void TestSqlHataFrm::informationBoxOwnedByHandleWindow()
{
    QWidget application;
    application.show();
    VELT_DBU_handle(&application);
    ui::DialogSeam::instance().setScripted(false);
    QWidget* owner = nullptr;
    QString text;
    whenShown<QMessageBox>([&](QMessageBox* box) {
        owner = box->parentWidget();
        text = box->text();
        box->accept();
    });
    // Returns its argument once the timer has accepted the box.
    QCOMPARE(VELT_DBU_msgN(42), 42);
    QCOMPARE(owner, &application);
    QCOMPARE(text, QStringLiteral("42"));
    VELT_DBU_handle(nullptr);
}

void TestSqlHataFrm::valueBoxes()
{
    // The Turkish locale gives the decimal comma: 1234.5 reads "1234,5", without a thousands
    // separator.
    QLocale::setDefault(QLocale(QStringLiteral("tr_TR")));
    // 2 instead of 1 shows that a nonzero value reads EVET and comes back unchanged.
    QCOMPARE(VELT_DBU_msgB(2), (unsigned char)2);
    VELT_DBU_msgB(0);
    VELT_DBU_msgB2("A", 0);
    VELT_DBU_msgN2("Sayı", -5);
    VELT_DBU_msgF(1234.5);
    QCOMPARE(VELT_DBU_msgF2("Tutar", 0.25), 0.25);
    QLocale::setDefault(QLocale::c());
    QCOMPARE(shownTexts(), (QStringList{"EVET", "HAYIR", "A = HAYIR", "Sayı = -5", "1234,5", "Tutar = 0,25"}));
    QCOMPARE(ui::DialogSeam::instance().last().kind, QStringLiteral("bilgi"));
}

void TestSqlHataFrm::messageList()
{
    VELT_DBU_msgekle("bir");
    VELT_DBU_msgekle("iki");
    VELT_DBU_msggoster();
    // A reset list is empty but created, so its text differs from the one in
    // messageListBeforeCreation().
    VELT_DBU_msgsifirla();
    VELT_DBU_msggoster();
    QCOMPARE(shownTexts(), (QStringList{"0 -->\"bir\"\n\r1 -->\"iki\"\n\r", "<Mesaj Listesi Boş>"}));
}

void TestSqlHataFrm::errorListBoxes()
{
    VELT_DBU_hatamesajlistesi_tumunugoster("Stok");
    VELT_DBU_hatamesajlistesi_tumunugoster("");
    // Each text that is not a number adds one error, and the list then shows one box per error,
    // numbered from 1.
    VELT_DBU_StrToFloat("bir");
    VELT_DBU_StrToFloat("iki");
    ui::DialogSeam::instance().clear();
    VELT_DBU_hatamesajlistesi_tumunugoster("Stok");
    const QStringList texts = shownTexts();
    QCOMPARE(texts.size(), 2);
    QVERIFY(texts.at(0).startsWith(QStringLiteral("[Stok] HATANO:1, HATA:")));
    QVERIFY(texts.at(0).contains(QStringLiteral("bir")));
    QVERIFY(texts.at(1).startsWith(QStringLiteral("[Stok] HATANO:2, HATA:")));
    VELT_DBU_hatamesajlistesi_sifirla();
    ui::DialogSeam::instance().clear();
    VELT_DBU_hatamesajlistesi_tumunugoster("Stok");
    // A null title leaves out the bracketed prefix.
    VELT_DBU_hatamesajlistesi_tumunugoster(nullptr);
    QCOMPARE(shownTexts(), (QStringList{"[Stok] <VELT_DBU.dll> BELİRLENMİŞ HATA MESAJI YOK",
                                        "<VELT_DBU.dll> BELİRLENMİŞ HATA MESAJI YOK"}));
}

void TestSqlHataFrm::errorListHandedOutBeforeReset()
{
    VELT_DBU_StrToFloat("x");
    QStringList* before = VELT_DBU_ver_hatamesajlistesi();
    QCOMPARE(before->size(), 1);
    // The reset starts another list object instead of emptying the one handed out, so "y" goes to
    // the new list and before keeps its single entry.
    VELT_DBU_hatamesajlistesi_sifirla();
    VELT_DBU_StrToFloat("y");
    QCOMPARE(before->size(), 1); // still valid, nothing more added
    QCOMPARE(VELT_DBU_ver_hatamesajlistesi()->size(), 1);
    QVERIFY(VELT_DBU_ver_hatamesajlistesi() != before);
}

QTEST_MAIN(TestSqlHataFrm)
#include "tst_sqlhatafrm.moc"
