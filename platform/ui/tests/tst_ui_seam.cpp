// The window test seam: the window check per thread, answers queued for a kind of dialog (and
// the loud failure when another kind takes one), and a form driven by scripted answers.
#include "ui/can_show_windows.h"
#include "ui/dialog_seam.h"
#include "ui/scripted_form.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QThread>

#include <memory>

namespace {

constexpr const char* kChildVariable = "VELT_TEST_SEAM_CHILD";

// A form with one field of each kind the answers fill, "Tamam" (-1) and "Vazgeç" (1). "Tamam"
// closes only with a name typed, as a real form refuses an empty entry.
struct Form : QDialog {
    QLineEdit* ad = new QLineEdit(this);
    QComboBox* tur = new QComboBox(this);
    QCheckBox* onay = new QCheckBox(this);
    QTableWidget* liste = new QTableWidget(3, 1, this);
    QPushButton* tamam = new QPushButton(QStringLiteral("Tamam"), this);
    QPushButton* vazgec = new QPushButton(QStringLiteral("Vazgeç"), this);
    int tamamPressed = 0;

    Form()
    {
        ad->setObjectName(QStringLiteral("ad"));
        tur->setObjectName(QStringLiteral("tur"));
        tur->addItems({QStringLiteral("Alış"), QStringLiteral("Satış")});
        onay->setObjectName(QStringLiteral("onay"));
        onay->setCheckable(true);
        liste->setObjectName(QStringLiteral("liste"));
        liste->setSelectionBehavior(QAbstractItemView::SelectRows);
        auto* layout = new QVBoxLayout(this);
        for (QWidget* w : {static_cast<QWidget*>(ad), static_cast<QWidget*>(tur), static_cast<QWidget*>(onay),
                           static_cast<QWidget*>(liste), static_cast<QWidget*>(tamam), static_cast<QWidget*>(vazgec)})
            layout->addWidget(w);
        ui::setButtonResult(tamam, -1);
        ui::setButtonResult(vazgec, 1);
        connect(tamam, &QPushButton::clicked, this, [this] {
            ++tamamPressed;
            if (!ad->text().isEmpty())
                done(-1);
        });
        connect(vazgec, &QPushButton::clicked, this, [this] { done(1); });
    }
};

ui::ShownDialog shownAs(const QString& kind)
{
    return {kind, QStringLiteral("Başlık"), QStringLiteral("Metin"), {}};
}

} // namespace

class TestUiSeam : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void windowsOnlyOnTheGuiThread();
    void answerForAKindIsTakenByThatKind();
    void otherKindFailsLoudly();
    void scriptedFormFillsFieldsAndPresses();
    void scriptedFormWithoutAnswerClosesAsEsc();
};

void TestUiSeam::init()
{
    ui::DialogSeam::instance().clear();
    ui::DialogSeam::instance().setScripted(true);
    ui::DialogSeam::instance().setMismatchHandler({});
}

void TestUiSeam::windowsOnlyOnTheGuiThread()
{
    QVERIFY(ui::canShowWindows());
    bool elsewhere = true;
    std::unique_ptr<QThread> t(QThread::create([&] { elsewhere = ui::canShowWindows(); }));
    t->start();
    QVERIFY(t->wait(10000));
    QVERIFY(!elsewhere);
}

void TestUiSeam::answerForAKindIsTakenByThatKind()
{
    auto& seam = ui::DialogSeam::instance();
    seam.queueResult(1, {}, {}, QStringLiteral("onay"));
    seam.queueResult(7); // any kind
    ui::DialogAnswer a;
    QVERIFY(seam.intercept(shownAs(QStringLiteral("onay")), &a));
    QCOMPARE(a.result, 1);
    QVERIFY(!a.useDefault);
    QVERIFY(seam.intercept(shownAs(QStringLiteral("hata")), &a));
    QCOMPARE(a.result, 7);
}

void TestUiSeam::otherKindFailsLoudly()
{
    auto& seam = ui::DialogSeam::instance();
    QStringList reported;
    seam.setMismatchHandler([&](const QString& message) { reported << message; });
    seam.queueResult(1, {}, {}, QStringLiteral("onay"));
    ui::DialogAnswer a;
    QVERIFY(seam.intercept(shownAs(QStringLiteral("bilgi")), &a));
    QCOMPARE(reported.size(), 1);
    QVERIFY(reported.first().contains(QStringLiteral("\"onay\"")));
    QVERIFY(reported.first().contains(QStringLiteral("\"bilgi\"")));
    QVERIFY(a.useDefault); // the out-of-step dialog took nothing...
    QVERIFY(seam.intercept(shownAs(QStringLiteral("onay")), &a)); // ...the answer waits for its own
    QCOMPARE(a.result, 1);

    // Without a handler of its own the test program stops with the message.
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(kChildVariable), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(30000));
    QVERIFY(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0);
    QVERIFY(child.readAllStandardError().contains("but a \"bilgi\" dialog"));
}

void TestUiSeam::scriptedFormFillsFieldsAndPresses()
{
    auto& seam = ui::DialogSeam::instance();
    // "Tamam" on an empty name keeps the form open; the next answer fills it and closes it.
    seam.queueResult(-1, QVariantMap{{QStringLiteral("onay"), true}});
    seam.queueResult(-1, QVariantMap{{QStringLiteral("ad"), QStringLiteral("Çağlar")},
                                     {QStringLiteral("tur"), QStringLiteral("Satış")},
                                     {QStringLiteral("liste"), 2},
                                     {QStringLiteral("yok"), 5}});
    seam.queueResult(1); // left over: the form closed before it
    Form form;
    QCOMPARE(ui::runForm(&form, shownAs(QStringLiteral("form"))), -1);
    QCOMPARE(form.tamamPressed, 2);
    QCOMPARE(form.ad->text(), QStringLiteral("Çağlar"));
    QCOMPARE(form.tur->currentIndex(), 1);
    QVERIFY(form.onay->isChecked());
    QVERIFY(form.liste->selectionModel()->isRowSelected(2, {}));
    QCOMPARE(seam.shown().size(), 2);

    // A disabled button is not pressed; a result without a button closes with that result.
    Form other;
    other.vazgec->setEnabled(false);
    seam.clear();
    seam.queueResult(1);
    seam.queueResult(5);
    QCOMPARE(ui::runForm(&other, shownAs(QStringLiteral("form"))), 5);
}

void TestUiSeam::scriptedFormWithoutAnswerClosesAsEsc()
{
    Form form;
    QCOMPARE(ui::runForm(&form, shownAs(QStringLiteral("form"))), int(QDialog::Rejected));
    QCOMPARE(form.tamamPressed, 0);
}

// The child run of otherKindFailsLoudly: an answer for "onay" meets a "bilgi" dialog.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(kChildVariable)) {
        ui::DialogSeam::instance().setScripted(true);
        ui::DialogSeam::instance().queueResult(1, {}, {}, QStringLiteral("onay"));
        ui::DialogAnswer a;
        ui::DialogSeam::instance().intercept(shownAs(QStringLiteral("bilgi")), &a);
        return 0; // not reached
    }
    QApplication app(argc, argv);
    TestUiSeam test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ui_seam.moc"
