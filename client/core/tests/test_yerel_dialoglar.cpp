// The client's own dialogs: layouts, keys (real key events on offscreen windows), results
// through the dialog seam, and a screenshot of each.
#include "client_context.h"
#include "formlar.h"
#include "ikincibirimfrm.h"
#include "mesaj2frm.h"
#include "mesajfrm.h"
#include "onayfrm.h"
#include "sayigirteklifrm.h"
#include "sorgubeklemefrm.h"
#include "tarih_girisi.h"
#include "tarihsecciftlifrm.h"
#include "tarihsecteklifrm.h"
#include "teklisecimfrm.h"
#include "textgirteklifrm.h"
#include "yerel_dialog_sonuclari.h"

#include "scm/dialog_sonuclari.h"
#include "testsupport/modal_focus.h"
#include "ui/dialog_seam.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using ui::DialogSeam;

namespace {

// Dialog texts are compared letter by letter, so the UTF-8 literals need a proper decoding.
QString s(const char* t) { return QString::fromUtf8(t); }

// Runs `keys` on the modal dialog once it is up and active (a person at the keyboard). A
// dialog that the keys left open (a failed check) is closed, so the test goes on.
void whenModal(const std::function<void(QWidget*)>& keys)
{
    // Must be called before the dialog is opened: the opening call blocks in its own event loop,
    // and the timer fires inside that loop. The keys are copied into the lambda because this
    // function has returned by then.
    QTimer::singleShot(0, [keys] {
        // Guarded pointer, so that a dialog deleted while the keys run is noticed below instead of
        // being touched.
        QPointer<QWidget> dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        // A failed QVERIFY returns from the function it stands in. The inner lambda takes that
        // return, so the closing step after it still runs and the blocked test can go on.
        [&] {
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            QCoreApplication::processEvents();
            keys(dialog);
        }();
        if (dialog && QApplication::activeModalWidget() == dialog)
            static_cast<QDialog*>(dialog.data())->done(99);
    });
}

// The target is looked up anew for each key, so after Enter has moved the focus the next key lands
// in the new field. With no focused widget the dialog itself gets it.
void key(Qt::Key k)
{
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeModalWidget();
    QTest::keyClick(target, k);
}

void screenshot(QWidget& w, const char* name)
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/client_screenshots");
    QDir().mkpath(folder);
    // The window has to be on screen before it is grabbed, and it is hidden again afterwards
    // because the dialog objects are reused by later calls.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.grab().save(folder + u'/' + QLatin1String(name) + QStringLiteral(".png")));
    w.hide();
}

// The dialogs answer for themselves while scripted; a test of keys turns that off.
struct Unscripted {
    // The destructor switches scripting back on at any exit, also when a failed check returns
    // early; otherwise the following tests would open real dialogs and wait. It covers the rest of
    // the scope it is declared in.
    Unscripted() { DialogSeam::instance().setScripted(false); }
    ~Unscripted() { DialogSeam::instance().setScripted(true); }
};

} // namespace

class TestYerelDialoglar : public QObject {
    Q_OBJECT
    std::unique_ptr<core::ClientContext> context_;

private slots:
    void initTestCase()
    {
        // Label widths are measured with this font and the dialogs are sized from them, so it is
        // set before the first dialog is created.
        QApplication::setFont(QFont(QStringLiteral("Arial"), 8)); // as the program sets it
        context_ = std::make_unique<core::ClientContext>(std::make_unique<core::TableLoginValues>());
        DialogSeam::instance().setScripted(true);
    }
    // The context is let go after the last test, while the application object still exists.
    void cleanupTestCase() { context_.reset(); }
    void init() { DialogSeam::instance().clear(); }

    // The rows follow two layouts. Wide margins add 320 to the label as long as the sum stays
    // within 400: 60 + 320 = 380, and 80 + 320 = 400 still fits. Beyond that narrow margins add
    // 120: 300 + 120 = 420. The picture stands 50 to the left of the label in both.
    void confirmationLayout_data()
    {
        QTest::addColumn<int>("label");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("labelLeft");
        QTest::addColumn<int>("pictureLeft");
        QTest::addColumn<int>("yesLeft");
        QTest::newRow("short text") << 60 << 380 << 175 << 125 << 77;
        QTest::newRow("80 px gives exactly 400") << 80 << 400 << 175 << 125 << 87;
        QTest::newRow("300 px") << 300 << 420 << 75 << 25 << 97;
        // 90 + 320 = 410 is above 400, so the narrow margins apply, but 90 + 120 = 210 would not
        // hold the two buttons. The width is raised to 237, with Yes at 4 and No at 4 + 154 = 158.
        QTest::newRow("90 px: buttons kept inside") << 90 << 237 << 75 << 25 << 4;
    }
    void confirmationLayout()
    {
        QFETCH(int, label);
        QFETCH(int, width);
        QFETCH(int, labelLeft);
        QFETCH(int, pictureLeft);
        QFETCH(int, yesLeft);
        const core::OnayYerlesimi y = core::onayYerlesimi(label, 75);
        QCOMPARE(y.genislik, width);
        QCOMPARE(y.etiketSol, labelLeft);
        QCOMPARE(y.resimSol, pictureLeft);
        QCOMPARE(y.evetSol, yesLeft);
        // The distance between the buttons is the same in each row; only the pair moves with the
        // width.
        QCOMPARE(y.hayirSol, y.evetSol + 154);
    }

    void confirmationAnswers()
    {
        core::Tonayfrm& onay = core::onayfrm();
        // An answer is used up by the dialog that takes it, so each question needs its own.
        DialogSeam::instance().queueResult(core::kEvet);
        QVERIFY(onay.onayIste(s("Kayıt silinsin mi?")));
        QCOMPARE(DialogSeam::instance().last().kind, QLatin1String(core::yerel::onay));
        QCOMPARE(DialogSeam::instance().last().text, s("Kayıt silinsin mi?"));
        DialogSeam::instance().queueResult(core::kHayir);
        QVERIFY(!onay.onayIste(s("Kayıt silinsin mi?")));
        QVERIFY(!onay.onayIste(s("Cevapsız soru"))); // no answer: no
        const QString uzun = s("Faturada kaydedilmemiş değişiklikler var, yine de kapatılsın mı?");
        // hazirla sets text and sizes without opening the dialog, which allows the measuring here
        // and the screenshot at the end.
        onay.hazirla(uzun);
        QCOMPARE(onay.width(), core::onayYerlesimi(onay.Label1->width(), 75).genislik);
        // This long text gets the narrow margins: a label wider than 200 gives a window wider than
        // 320, with the label at 75.
        QCOMPARE(onay.Label1->x(), onay.width() > 200 + 120 ? 75 : 175);
        // Declared halfway on purpose: the questions above take queued answers, those below run a
        // real modal loop and need real keys.
        Unscripted keys;
        whenModal([](QWidget*) { key(Qt::Key_Return); });
        QVERIFY(onay.onayIste(s("Enter evet mi?")));
        whenModal([](QWidget*) { key(Qt::Key_Escape); });
        QVERIFY(!onay.onayIste(s("Esc hayır mı?")));
        onay.hazirla(s("Kayıt silinsin mi?"));
        screenshot(onay, "onayfrm");
    }

    // Failure and success use the same window, so each call has to replace caption, picture and
    // size left by the one before.
    void messages()
    {
        core::Tmesajfrm& m = core::mesajfrm();
        m.basarisizGoster(s("Bağlantı Kurulamıyor"));
        QCOMPARE(DialogSeam::instance().last().kind, QLatin1String(core::yerel::basarisiz));
        QCOMPARE(DialogSeam::instance().last().caption, s("Başarısız..."));
        QCOMPARE(m.width(), m.gorunum.Label1->width() + 120);
        QCOMPARE(m.gorunum.Label1->x(), 75);
        // Centred, then 2 px to the left.
        QCOMPARE(m.tamamButon->x(), (m.width() - m.tamamButon->width()) / 2 - 2);
        m.basariliGoster(s("Kayıt tamamlandı"));
        QCOMPARE(DialogSeam::instance().last().caption, s("Başarılı"));
        // The window is not shown while scripted, so isVisible() would be false for both pictures.
        // isVisibleTo(&m) tells which one would appear if the window were shown.
        QVERIFY(m.gorunum.basariliImage->isVisibleTo(&m));
        QVERIFY(!m.gorunum.basarisizImage->isVisibleTo(&m));
        Unscripted keys;
        whenModal([](QWidget*) {
            key(Qt::Key_Escape); // does not close it
            // The modal dialog must still be there after Esc; if it had closed, the Enter below
            // would have no dialog to confirm.
            QVERIFY(QApplication::activeModalWidget());
            key(Qt::Key_Return);
        });
        m.basarisizGoster(s("Stok miktarı yetersiz"));
        QVERIFY(!m.isVisible());
        m.hazirla(s("Stok miktarı yetersiz"), true);
        screenshot(m, "mesajfrm");
    }

    void selfClosingMessages()
    {
        core::Tmesaj2frm& m = core::mesaj2frm();
        m.basariliGoster(s("Kaydedildi"), 3, nullptr); // scripted: recorded, not shown
        QCOMPARE(DialogSeam::instance().last().kind, QLatin1String(core::yerel::basarili2));
        QVERIFY(!m.isVisible());
        Unscripted shown;
        // Created before the message is shown, so that its closing cannot be missed. It stays
        // connected and counts the second message as well.
        QSignalSpy gone(&m, &core::Tmesaj2frm::kendiliginden_kapandi);
        // This call returns at once with the window open, which is why its state can be checked
        // right after it.
        m.basarisizGoster(s("Barkod bulunamadı"), 0, nullptr);
        QVERIFY(m.isVisible());
        QCOMPARE(m.kalan(), 1); // 0 counts as 1
        // One unit of remaining time is left, so 5000 ms is a generous upper bound and not the
        // expected duration.
        QVERIFY(gone.wait(5000));
        QVERIFY(!m.isVisible());
        QWidget owner;
        owner.show();
        m.basariliGosterBekle(s("Aktarıldı"), 0, &owner); // returns when it closed itself
        // The first closing and the one just waited for; the scripted message at the start was not
        // shown and came before the spy.
        QCOMPARE(gone.count(), 2);
        QCOMPARE(m.result(), core::kTamam);
        // The message goes away by itself and must leave its owner window open.
        QVERIFY(owner.isVisible());
        // The screenshot shows the same window again, and a timer still running could close it
        // before it is grabbed.
        m.Timer1->stop();
        screenshot(m, "mesaj2frm");
    }

    void textAndNumberEntry()
    {
        core::Ttextgirteklifrm& t = core::textgirteklifrm();
        // The map fills the dialog's fields by name before the result is applied, so Edit1 holds
        // the new text as if it had been typed.
        DialogSeam::instance().queueResult(core::kTamam, QVariantMap{{QStringLiteral("Edit1"), s("Açıklama")}});
        QVERIFY(t.metinSor(s("Yeni açıklamayı girin"), QStringLiteral("eski")));
        QCOMPARE(t.Edit1->text(), s("Açıklama"));
        QCOMPARE(t.windowTitle(), QStringLiteral("Metin Gir"));
        // The answer above is used up, so this call counts as cancelled, yet the field has been
        // set to the new default and no longer shows the earlier text.
        QVERIFY(!t.metinSor(s("Yeni açıklamayı girin"), QStringLiteral("eski")));
        QCOMPARE(t.Edit1->text(), QStringLiteral("eski")); // the default stays in the edit

        core::Tsayigirteklifrm& n = core::sayigirteklifrm();
        DialogSeam::instance().queueResult(core::kTamam, QVariantMap{{QStringLiteral("Edit1"), QStringLiteral("12,5")}});
        QVERIFY(n.sayiGir(s("Miktar"), 3));
        QCOMPARE(n.sayi(), 12.5);
        QCOMPARE(n.windowTitle(), s("Değer Gir"));

        Unscripted keys;
        whenModal([](QWidget*) {
            // Typing a single letter tests the selection: with the whole default selected X
            // replaces it, otherwise the field would hold X together with ABC.
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("X"));
            key(Qt::Key_Return);
        });
        QVERIFY(t.metinSor(QStringLiteral("Kod"), QStringLiteral("ABC"))); // the whole text was selected
        QCOMPARE(t.Edit1->text(), QStringLiteral("X"));
        whenModal([](QWidget*) { key(Qt::Key_Escape); });
        QVERIFY(!n.sayiGir(s("Miktar"), 3));
        // The label still holds the short prompt of the last call, so the picture gets a fuller
        // one.
        t.promptLabel->setText(s("Yeni açıklamayı girin"));
        screenshot(t, "textgirteklifrm");
        screenshot(n, "sayigirteklifrm");
    }

    // "Değer Gir" hands back the number as typed, with the decimal comma, grouped thousands or
    // a point; a text that is no number is refused with "Geçersiz sayı" and the dialog stays
    // for the correction, where it was confirmed and handed back as 0.
    void numberEntryAsTyped_data()
    {
        // In refused rows the value is 7, the correction typed in the second round, not a reading
        // of the first text. An empty field is accepted and counts as 0.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<double>("value");
        QTest::newRow("decimal comma") << "12,5" << true << 12.5;
        // With a comma present the points are grouping: "1.234,50" is 1234.5. In "12.5" the single
        // point is the decimal sign, and "1.234.5" fits neither form.
        QTest::newRow("grouped") << "1.234,50" << true << 1234.5;
        QTest::newRow("big amount") << "12.345.678,90" << true << 12345678.9;
        QTest::newRow("decimal point") << "12.5" << true << 12.5;
        QTest::newRow("negative") << "-3" << true << -3.0;
        QTest::newRow("empty") << "" << true << 0.0;
        QTest::newRow("two points") << "1.234.5" << false << 7.0;
        QTest::newRow("a sign alone") << "-" << false << 7.0;
        QTest::newRow("a comma alone") << "," << false << 7.0;
    }
    void numberEntryAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        QFETCH(double, value);
        core::Tsayigirteklifrm& n = core::sayigirteklifrm();
        DialogSeam::instance().clear();
        const QString tur = QLatin1String(core::yerel::sayi);
        // The answer is tied to the number dialog's kind, so the error message that may come in
        // between cannot use it up.
        DialogSeam::instance().queueResult(core::kTamam, QVariantMap{{QStringLiteral("Edit1"), typed}}, {}, tur);
        // Queued in the order of need: the wrong text, the closing of the message, then 7. All of
        // it is consumed within the single sayiGir call below, because the dialog does not return
        // on a refused text.
        if (!taken) { // the refusal read, then corrected
            DialogSeam::instance().queue(ui::DialogAnswer{}, QLatin1String(scm::tur::hata));
            DialogSeam::instance().queueResult(core::kTamam, QVariantMap{{QStringLiteral("Edit1"), QStringLiteral("7")}}, {}, tur);
        }
        QVERIFY(n.sayiGir(s("Borç bakiyesi şu değerden yüksek olan hesaplar"), 0));
        QCOMPARE(n.sayi(), value);
        QStringList uyarilar;
        // Entries of the number dialog itself are left out, since it is expected anyway; what
        // remains are the messages shown on the way.
        for (const ui::ShownDialog& d : DialogSeam::instance().shown())
            if (d.kind != QLatin1String(core::yerel::sayi))
                uyarilar << d.kind + u':' + d.text;
        QCOMPARE(uyarilar, taken ? QStringList() : QStringList{s("hata:Geçersiz sayı")});
    }

    void singleDate()
    {
        core::Ttarihsecteklifrm& d = core::tarihsecteklifrm();
        Unscripted keys;
        // The field is emptied and just the day is typed. Enter completes it with the current
        // month and year, not with those of the preset 15 March 2024.
        whenModal([](QWidget*) {
            QLineEdit* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            QVERIFY(edit);
            edit->setText(QString());
            edit->home(false);
            QTest::keyClicks(edit, QStringLiteral("05"));
            key(Qt::Key_Return);
        });
        QVERIFY(d.tarihSor(s("Vade tarihi"), QDate(2024, 3, 15)));
        const QDate today = QDate::currentDate();
        QCOMPARE(d.tarihEdit()->tarih(), QDate(today.year(), today.month(), 5));
        screenshot(d, "tarihsecteklifrm");
    }

    void dateRange()
    {
        core::Ttarihsecciftlifrm& d = core::tarihsecciftlifrm();
        // The second text lacks a year and names a day February does not have. It is completed
        // with the current year and the day is brought down to the month's last, 28 or 29.
        DialogSeam::instance().queueResult(core::kTamam, QVariantMap{{QStringLiteral("Edit1"), QStringLiteral("01.02.2024")},
                                                                      {QStringLiteral("Edit2"), QStringLiteral("31.02.    ")}});
        QVERIFY(d.tarihAraligiSor(s("Rapor aralığı"), QDate(2024, 1, 1), QDate(2024, 1, 31)));
        QCOMPARE(d.Edit1->tarih(), QDate(2024, 2, 1));
        QCOMPARE(d.Edit2->tarih().day(), QDate(QDate::currentDate().year(), 2, 1).daysInMonth()); // completed
        Unscripted keys;
        whenModal([&d](QWidget*) {
            QCOMPARE(QApplication::focusWidget(), d.Edit1);
            key(Qt::Key_Escape); // Esc in the first field cancels
        });
        QVERIFY(!d.tarihAraligiSor(s("Rapor aralığı"), QDate(2024, 1, 1), QDate(2024, 1, 31)));
        // Esc depends on the field: in the second it steps back, in the first it cancels. So the
        // focus is checked after each step, and two more Enters are needed after going back.
        whenModal([&d](QWidget*) {
            key(Qt::Key_Return); // first → second
            QCOMPARE(QApplication::focusWidget(), d.Edit2);
            key(Qt::Key_Escape); // second → back to the first
            QCOMPARE(QApplication::focusWidget(), d.Edit1);
            key(Qt::Key_Return);
            key(Qt::Key_Return); // confirms from the second
        });
        QVERIFY(d.tarihAraligiSor(s("Rapor aralığı"), QDate(2024, 1, 1), QDate(2024, 1, 31)));
        // Walking through with keys alone changes nothing: the preset end date comes back.
        QCOMPARE(d.Edit2->tarih(), QDate(2024, 1, 31));
        screenshot(d, "tarihsecciftlifrm");
    }

    // The clerk types both dates as the keys walk, each over the date shown: the first as the
    // dialog opens, Enter, the second, Enter; again after Esc walked back to the first.
    void dateRangeTypedOver()
    {
        core::Ttarihsecciftlifrm& d = core::tarihsecciftlifrm();
        Unscripted keys;
        // The keys go where the dialog has its focus, as the keyboard's do.
        const auto tus = [&d](Qt::Key k) { QTest::keyClick(d.focusWidget(), k); };
        // Eight digits without points, typed over the date already shown: "05012024" has to become
        // 05.01.2024. This works only if entering the field puts the typing position at its start
        // or selects the text.
        const auto yaz = [&](const char* rakamlar) {
            QTest::keyClicks(d.focusWidget(), QString::fromLatin1(rakamlar));
            tus(Qt::Key_Return);
        };
        whenModal([&](QWidget*) {
            yaz("05012024");
            QCOMPARE(d.focusWidget(), d.Edit2);
            yaz("20012024");
        });
        QVERIFY(d.tarihAraligiSor(s("Rapor aralığı"), QDate(2024, 1, 1), QDate(2024, 1, 31)));
        QCOMPARE(d.Edit1->tarih(), QDate(2024, 1, 5));
        QCOMPARE(d.Edit2->tarih(), QDate(2024, 1, 20));
        // Enter leaves the first date as it is, Esc returns to it, and the digits must again
        // replace the whole date. The closing Enter confirms the second field untouched, so 31
        // January stays.
        whenModal([&](QWidget*) {
            tus(Qt::Key_Return);
            tus(Qt::Key_Escape);
            QCOMPARE(d.focusWidget(), d.Edit1);
            yaz("15012024");
            tus(Qt::Key_Return);
        });
        QVERIFY(d.tarihAraligiSor(s("Rapor aralığı"), QDate(2024, 1, 1), QDate(2024, 1, 31)));
        QCOMPARE(d.Edit1->tarih(), QDate(2024, 1, 15));
        QCOMPARE(d.Edit2->tarih(), QDate(2024, 1, 31));
    }

    void singleChoice()
    {
        core::Tteklisecimfrm& c = core::teklisecimfrm();
        const QStringList three{s("Peşin"), s("Kredi Kartı"), s("Açık Hesap")};
        // A cancelled choice is -1, which cannot be mistaken for a row, as rows count from 0.
        QCOMPARE(c.secimSor(three, 1), -1); // no answer: cancelled
        // The height for three rows; it is read after the call because the grid is filled there.
        QCOMPARE(c.height(), 137);
        QCOMPARE(c.DBGrid1->currentRow(), 1);
        // The first column holds the row's index, so the third row shows 2.
        QCOMPARE(c.DBGrid1->item(2, 0)->text(), QStringLiteral("2"));
        DialogSeam::instance().queueResult(core::kTamam, QVariantMap{{QStringLiteral("DBGrid1"), 2}});
        QCOMPARE(c.secimSor(three, -1), 2);
        // The previous choice of row 2 must not linger: without a new answer the result is -1
        // again.
        QCOMPARE(c.secimSor(three, -1), -1);
        QCOMPARE(c.DBGrid1->currentRow(), 0); // the first row when nothing is preselected
        Unscripted keys;
        whenModal([](QWidget*) { key(Qt::Key_Escape); });
        // Row 0 is preselected and Esc still gives -1, so the current row is not handed back by
        // mistake; Enter on the same list gives 0.
        QCOMPARE(c.secimSor(three, 0), -1);
        whenModal([](QWidget*) { key(Qt::Key_Return); });
        QCOMPARE(c.secimSor(three, 0), 0);
        c.DBGrid1->setCurrentCell(1, 1);
        screenshot(c, "teklisecimfrm");
    }

    void secondUnit()
    {
        core::Tikincibirimfrm& b = core::ikincibirimfrm();
        // Start values that differ from the expected ones, so the checks below show that the call
        // has written to both.
        int unit = -1;
        double quantity = 0;
        DialogSeam::instance().queueResult(core::kIptal, QVariantMap{{QStringLiteral("birimcombo"), 1},
                                                                      {QStringLiteral("miktaredit"), QStringLiteral("3,5")}});
        QVERIFY(!b.birimSec(12, 0, 2, QStringLiteral("ST001"), s("Çay 1 kg"), QStringLiteral("ADET"), QString(), unit, quantity));
        // Without a name for the second unit its place in the list is kept and shown as none, so
        // the indexes stay 0 and 1.
        QCOMPARE(b.birimcombo->itemText(1), QStringLiteral("<Yok>"));
        QCOMPARE(unit, 1);          // handed back although cancelled
        QCOMPARE(quantity, 3.5);
        QCOMPARE(b.stokId, 12);
        Unscripted keys;
        whenModal([&b](QWidget*) {
            QCOMPARE(QApplication::focusWidget(), b.birimcombo);
            key(Qt::Key_Return); // unit → quantity
            QCOMPARE(QApplication::focusWidget(), b.miktaredit);
            key(Qt::Key_Return); // confirms
        });
        // Unit 1 and quantity 4 go in, the keys just walk through, and the same values must come
        // out.
        QVERIFY(b.birimSec(12, 1, 4, QStringLiteral("ST001"), s("Çay 1 kg"), QStringLiteral("ADET"), QStringLiteral("KOLI"),
                           unit, quantity));
        QCOMPARE(unit, 1);
        QCOMPARE(quantity, 4.0);
        screenshot(b, "ikincibirimfrm");
    }

    // A quantity typed the Turkish way is handed back as typed; one that is no number is refused
    // at Enter ("Geçersiz sayı") and the dialog stays for the correction: it was confirmed and
    // handed back as 0 packages.
    void secondUnitQuantityTyped_data()
    {
        // beklenen is the quantity handed back at the end: for accepted rows the typed text as a
        // number, for refused ones the correction 3.
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<bool>("reddedilir");
        QTest::addColumn<double>("beklenen");
        QTest::newRow("decimal comma") << "2,5" << false << 2.5;
        QTest::newRow("grouped thousands") << "1.234,5" << false << 1234.5;
        QTest::newRow("decimal point") << "12.5" << false << 12.5;
        QTest::newRow("a letter too") << "12,5x" << true << 3.0;
        QTest::newRow("two commas") << "1,2,5" << true << 3.0;
    }
    void secondUnitQuantityTyped()
    {
        QFETCH(QString, yazilan);
        QFETCH(bool, reddedilir);
        QFETCH(double, beklenen);
        core::Tikincibirimfrm& b = core::ikincibirimfrm();
        Unscripted keys;
        // Has to be set up before birimSec, which blocks until the dialog closes. The result
        // object is filled while the dialog is open and read afterwards.
        const auto sonuc = testsupport::typeWrongThenRight(QStringLiteral("miktaredit"), true, yazilan, QStringLiteral("3"));
        int unit = -1;
        double quantity = 0;
        QVERIFY(b.birimSec(12, 0, 4, QStringLiteral("ST001"), s("Çay 1 kg"), QStringLiteral("ADET"), QStringLiteral("KOLI"),
                           unit, quantity));
        QCOMPARE(quantity, beklenen);
        // An accepted quantity closes the dialog at the first Enter, while a refused one must
        // leave it open.
        QCOMPARE(sonuc->openAfterFirst, reddedilir);
        if (reddedilir) // the quantity before the entry is back in the field, the message on its way
            QCOMPARE(sonuc->keptText, QStringLiteral("4"));
    }

    void waitForm()
    {
        core::Tsorgubeklemefrm& w = core::sorgubeklemefrm();
        // Read before goster(), which replaces this text with one without the dots.
        QCOMPARE(w.Label1->text(), s("Lütfen Bekleyin..."));
        w.goster();
        QCOMPARE(w.Label1->text(), s("Lütfen Bekleyin"));
        // usttenMi() follows the calls goster() and kapat(), not the window on screen: while
        // scripted the form is recorded as shown but stays hidden.
        QVERIFY(w.usttenMi());
        QVERIFY(!w.isVisible());
        QCOMPARE(DialogSeam::instance().last().kind, QLatin1String(core::yerel::bekleme));
        // A second call while the form is already up changes the text, and a single kapat() is
        // enough to end both.
        w.metinleGoster(s("Faturalar aktarılıyor"));
        QCOMPARE(w.Label1->text(), s("Faturalar aktarılıyor"));
        w.kapat();
        QVERIFY(!w.usttenMi());
        QVERIFY(!w.isVisible());
        screenshot(w, "sorgubeklemefrm");
    }
};

// As the class with its slots lives in this source file, the moc output must follow it here.
QTEST_MAIN(TestYerelDialoglar)
#include "test_yerel_dialoglar.moc"
