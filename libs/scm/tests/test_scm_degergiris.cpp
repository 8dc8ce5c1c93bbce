// Value-entry dialogs: what each shows, accepted and refused results through the exports,
// partial dates typed with real keys, Turkish numbers and the keys of each dialog.
#include "scm/dialog_sonuclari.h"
#include "hakkindafrm.h"
#include "logo.h"
#include "sayiedit.h"
#include "scm_test_yardim.h"
#include "tarih_ole.h"
#include "dates/tarih_tamamla.h"
#include "tarihedit.h"
#include "scm/velt_scm.h"
#include "testsupport/modal_focus.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimeEdit>
#include <QToolButton>
#include <QtTest>

using namespace scm;
using namespace dates;
using ui::DialogSeam;

namespace {

// Gives the day gun of the current month as the number the exports return. The partial-date tests
// expect it, since a missing month and year are filled in from today. gun has to exist in this
// month; the callers pass 1, 15 and the month's own length.
double bugunGun(int gun)
{
    const QDate b = QDate::currentDate();
    return oleTarih(QDate(b.year(), b.month(), gun));
}

} // namespace

// The tests reach the dialogs in two ways. With betikli(true) an answer is queued, the export is
// called and DialogSeam's last() tells what would have been shown. Otherwise modaldaYap() or a
// testsupport helper is given the keys and clicks for the real dialog. Either way the answer has
// to be set up before the export is called, because the export returns only once its dialog has
// ended.
class TestScmDegerGiris : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { scmtest::ayarKlasoru(); }
    // Qt Test calls this after each test function and data row, also after a failed one. Tests
    // with real keys rely on it: most of them don't switch scripting off themselves.
    void cleanup() { scmtest::betikli(false); }

    void tarihSeam()
    {
        scmtest::betikli(true);
        // The day alone is given. Month and year come from today and not from the default 45000
        // passed to the export.
        DialogSeam::instance().queueResult(kKabul, QStringLiteral("15.  .    "));
        QCOMPARE(VELT_SCM_tarihsecim("Fatura tarihini seçin", 45000), bugunGun(15));
        const auto g = DialogSeam::instance().last();
        QCOMPARE(g.kind, QStringLiteral("tarih"));
        QCOMPARE(g.caption, QStringLiteral("Tarih Seç"));
        QCOMPARE(g.text, QStringLiteral("Fatura tarihini seçin"));

        // A refused dialog gives 0, and the date queued with the refusal must not leak into the
        // result.
        DialogSeam::instance().queueResult(kRed, QStringLiteral("01.01.2020"));
        QCOMPARE(VELT_SCM_tarihsecim("Tarih", 45000), 0.0);
        DialogSeam::instance().queueResult(kSistemKapat);
        QCOMPARE(VELT_SCM_tarihsecim("Tarih", 45000), 0.0);
        // No answer: Enter at once takes the default date.
        QCOMPARE(VELT_SCM_tarihsecim("Tarih", 45000.6), 45000.0);
        // The answer may be a QDate as well as text. 29 February 2024 is a real day and has to
        // come back unchanged.
        DialogSeam::instance().queueResult(kKabul, QDate(2024, 2, 29));
        QCOMPARE(VELT_SCM_tarihsecim("Tarih", 45000), oleTarih(QDate(2024, 2, 29)));
    }

    void tarihGercekTuslar()
    {
        // The steps are registered before the export is called, since that call blocks until the
        // dialog closes.
        scmtest::modaldaYap([](QDialog* d) {
            auto* e = scmtest::bul<TarihEdit>(d, "datetimepicker1");
            QCOMPARE(e->selectedText(), e->text());   // whole text selected on showing
            // The edit is emptied and the cursor put at the start, so that the two digits land in
            // the day places of the mask.
            e->setText(QString());
            e->setCursorPosition(0);
            QTest::keyClicks(e, QStringLiteral("15"));
            // The month and year places stay blank until the entry is accepted; completion happens
            // on Enter and not while typing.
            QCOMPARE(e->metin(), QStringLiteral("15.  .    "));
            QTest::keyClick(e, Qt::Key_Return);
        });
        QCOMPARE(VELT_SCM_tarihsecim("Tarih", 45000), bugunGun(15));
        scmtest::modaldaYap([](QDialog* d) { QTest::keyClick(scmtest::bul<TarihEdit>(d, "datetimepicker1"), Qt::Key_Escape); });
        QCOMPARE(VELT_SCM_tarihsecim("Tarih", 45000), 0.0);
        // Quick buttons: "AySonu" gives the last day of this month.
        scmtest::modaldaYap([](QDialog* d) {
            // The quick button is found by its caption. It fills in the date but does not close
            // the dialog, so "tamam" is clicked afterwards.
            for (QPushButton* b : d->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("AySonu"))
                    b->click();
            scmtest::bul<QToolButton>(d, "tamam")->click();
        });
        // For a month of 30 days this expects day 30 of the current month, whatever the default
        // was.
        QCOMPARE(VELT_SCM_tarihsecim("Tarih", 45000), bugunGun(QDate::currentDate().daysInMonth()));
    }

    void tarihAraligi()
    {
        scmtest::betikli(true);
        // The range getters keep their values between calls, so 0 holds just until a first range
        // has been accepted. Qt Test runs the slots in the order of their declaration; this test
        // has to stay ahead of the other range tests.
        QCOMPARE(VELT_SCM_ver_tariharalik_ilktarih(), 0.0);
        QCOMPARE(VELT_SCM_ver_tariharalik_sontarih(), 0.0);
        // Accepted as entered, even with the first date after the last.
        DialogSeam::instance().queueResult(kKabul, QStringList{QStringLiteral("20.03.2024"), QStringLiteral("10.03.2024")});
        // The export itself returns 1 or 0 for accepted or refused; the dates are fetched
        // afterwards through the two getters.
        QCOMPARE(VELT_SCM_tariharaliksecim("Aralık", 45000, 45001), 1);
        QCOMPARE(DialogSeam::instance().last().caption, QStringLiteral("Tarih Aralığı Seç"));
        QCOMPARE(VELT_SCM_ver_tariharalik_ilktarih(), oleTarih(QDate(2024, 3, 20)));
        QCOMPARE(VELT_SCM_ver_tariharalik_sontarih(), oleTarih(QDate(2024, 3, 10)));
        // Refused: the previous range stays readable.
        DialogSeam::instance().queueResult(kRed, QStringList{QStringLiteral("01.01.2020"), QStringLiteral("02.01.2020")});
        QCOMPARE(VELT_SCM_tariharaliksecim("Aralık", 45000, 45001), 0);
        QCOMPARE(VELT_SCM_ver_tariharalik_ilktarih(), oleTarih(QDate(2024, 3, 20)));
        // Partial dates are completed before they are stored.
        DialogSeam::instance().queueResult(kKabul, QStringList{QStringLiteral("01.  .    "), QString(kBosTarih)});
        // "01.  .    " becomes the first of this month, and a wholly empty date becomes today.
        QCOMPARE(VELT_SCM_tariharaliksecim("Aralık", 45000, 45001), 1);
        QCOMPARE(VELT_SCM_ver_tariharalik_ilktarih(), bugunGun(1));
        QCOMPARE(VELT_SCM_ver_tariharalik_sontarih(), oleTarih(QDate::currentDate()));
    }

    void tarihAraligiTuslari()
    {
        // The focus results are kept in flags and checked after the call, so a failing check
        // cannot skip the keys that close the dialog.
        bool ikinciyeGecti = false, geriDondu = false;
        scmtest::modaldaYap([&](QDialog* d) {
            auto* e1 = scmtest::bul<TarihEdit>(d, "datetimepicker1");
            auto* e2 = scmtest::bul<TarihEdit>(d, "datetimepicker2");
            // Enter in the first date moves on instead of accepting, and Esc in the second moves
            // back instead of closing. Just Enter in the second and Esc in the first end the
            // dialog.
            QTest::keyClick(e1, Qt::Key_Return);
            ikinciyeGecti = d->focusWidget() == e2;
            QTest::keyClick(e2, Qt::Key_Escape);
            geriDondu = d->focusWidget() == e1;
            QTest::keyClick(e1, Qt::Key_Return);
            QTest::keyClick(e2, Qt::Key_Return);
        });
        QCOMPARE(VELT_SCM_tariharaliksecim("Aralık", 45100, 45200), 1);
        QVERIFY(ikinciyeGecti);
        QVERIFY(geriDondu);
        QCOMPARE(VELT_SCM_ver_tariharalik_ilktarih(), 45100.0);
        QCOMPARE(VELT_SCM_ver_tariharalik_sontarih(), 45200.0);
        scmtest::modaldaYap([](QDialog* d) { QTest::keyClick(scmtest::bul<TarihEdit>(d, "datetimepicker1"), Qt::Key_Escape); });
        // Different defaults, 1 and 2, are passed here so that the next line can tell the kept
        // range from the one just refused.
        QCOMPARE(VELT_SCM_tariharaliksecim("Aralık", 1, 2), 0);
        QCOMPARE(VELT_SCM_ver_tariharalik_ilktarih(), 45100.0);
    }

    // The clerk types both dates as the keys walk: the first over its text, Enter, the second
    // over its text, Enter; each date is what was typed, also after Esc walks back to the first.
    void tarihAraligiYazarakYuruyus()
    {
        scmtest::modaldaYap([](QDialog* d) {
            // focusWidget() is asked again for each step, so the second call types into whichever
            // field Enter moved to. Nothing is cleared first: the digits have to replace the text
            // already there.
            const auto yaz = [d](const QString& rakamlar) {
                QTest::keyClicks(d->focusWidget(), rakamlar);
                QTest::keyClick(d->focusWidget(), Qt::Key_Return);
            };
            yaz(QStringLiteral("01032026"));
            yaz(QStringLiteral("31032026"));
        });
        QCOMPARE(VELT_SCM_tariharaliksecim("Aralık", 45100, 45200), 1);
        QCOMPARE(VELT_SCM_ver_tariharalik_ilktarih(), oleTarih(QDate(2026, 3, 1)));
        QCOMPARE(VELT_SCM_ver_tariharalik_sontarih(), oleTarih(QDate(2026, 3, 31)));
        scmtest::modaldaYap([](QDialog* d) {
            // Enter goes to the second date and Esc back to the first, which is then typed over.
            // The two closing Enters leave the first date and accept the second untouched, so it
            // keeps its default 45200.
            QTest::keyClick(d->focusWidget(), Qt::Key_Return);
            QTest::keyClick(d->focusWidget(), Qt::Key_Escape);
            QTest::keyClicks(d->focusWidget(), QStringLiteral("15022026"));
            QTest::keyClick(d->focusWidget(), Qt::Key_Return);
            QTest::keyClick(d->focusWidget(), Qt::Key_Return);
        });
        QCOMPARE(VELT_SCM_tariharaliksecim("Aralık", 45100, 45200), 1);
        QCOMPARE(VELT_SCM_ver_tariharalik_ilktarih(), oleTarih(QDate(2026, 2, 15)));
        QCOMPARE(VELT_SCM_ver_tariharalik_sontarih(), 45200.0);
    }

    // A whole date that is no day of the calendar, typed into a date dialog, is refused with a
    // message and kept in the open dialog for correction; corrected, the dialog gives that day.
    // A real day goes through at once, as before.
    void imkansizTarihDuzeltilir_data()
    {
        QTest::addColumn<bool>("aralik");     // the range dialog, else the one-date dialog
        QTest::addColumn<QString>("alan");    // the edit typed into
        QTest::addColumn<QString>("rakamlar");
        QTest::addColumn<bool>("reddedilir");
        const QString ilk = QStringLiteral("datetimepicker1"), son = QStringLiteral("datetimepicker2");
        QTest::newRow("one date, 31 February, Enter") << false << ilk << "31022026" << true;
        QTest::newRow("one date, month 13") << false << ilk << "12132016" << true;
        // 2028 is a leap year, so this separates "February has a 29th" from "February has a 30th";
        // the row below types the valid day.
        QTest::newRow("one date, 30 February of a leap year") << false << ilk << "30022028" << true;
        QTest::newRow("one date, 29 February of a leap year is a day") << false << ilk << "29022028" << false;
        QTest::newRow("range, first date day 00, left by Enter") << true << ilk << "00052016" << true;
        QTest::newRow("range, last date 31 February, Enter") << true << son << "31022026" << true;
        QTest::newRow("range, last date a real day") << true << son << "29022028" << false;
        // Two digits leave the year incomplete in the mask. 27 is no leap year in either century,
        // so 29 February is refused here as well.
        QTest::newRow("one date, 29 February with a two-digit year") << false << ilk << "290227" << true;
        QTest::newRow("range, first date 31 April with a two-digit year") << true << ilk << "310426" << true;
    }
    void imkansizTarihDuzeltilir()
    {
        QFETCH(bool, aralik);
        QFETCH(QString, alan);
        QFETCH(QString, rakamlar);
        QFETCH(bool, reddedilir);
        // The same day as the correction "28022026" typed below; the two have to be changed
        // together.
        const QDate dogru(2026, 2, 28);
        // Called before the export, it returns an object that is filled while the dialog runs, so
        // its fields may be read just after the export has returned. The flag is true for the
        // second date of the range.
        const auto sonuc = testsupport::typeWrongThenRight(alan, alan.endsWith(u'2'), rakamlar,
                                                           QStringLiteral("28022026"));
        double alinan = 0;
        if (aralik) {
            QCOMPARE(VELT_SCM_tariharaliksecim("Aralık", 45100, 45200), 1);
            // Reads the getter of the field that was typed into; the other date of the range keeps
            // its default.
            alinan = alan.endsWith(u'2') ? VELT_SCM_ver_tariharalik_sontarih() : VELT_SCM_ver_tariharalik_ilktarih();
        } else {
            alinan = VELT_SCM_tarihsecim("Tarih", 45000);
        }
        // Invalid for the impossible dates and the two-digit years. It is used in the branch for
        // accepted rows alone, where the text is a real day.
        const QDate yazilan = QDate::fromString(rakamlar, QStringLiteral("ddMMyyyy"));
        if (!reddedilir) {
            QVERIFY(sonuc->boxTexts.isEmpty());
            QCOMPARE(alinan, oleTarih(yazilan));
            return;
        }
        // As the edit shows it: a two-digit year leaves the mask's last two places blank.
        const QString metin = (rakamlar.left(2) + u'.' + rakamlar.mid(2, 2) + u'.' + rakamlar.mid(4)).leftJustified(10);
        // The box texts are joined first, so the message is found even when it is one part of a
        // longer label. On failure the texts found are printed.
        QVERIFY2(sonuc->boxTexts.join(u' ').contains(gecersizTarihMesaji(metin)), qPrintable(sonuc->boxTexts.join(u'|')));
        QVERIFY(sonuc->openAfterFirst);
        QCOMPARE(sonuc->keptText, metin);
        // The focus has to be back in the refused field, so that the clerk can correct it without
        // a click.
        QVERIFY(sonuc->fieldFocused);
        QCOMPARE(alinan, oleTarih(dogru));
    }

    void saat()
    {
        scmtest::betikli(true);
        DialogSeam::instance().queueResult(kKabul, QStringLiteral("14:30"));
        // A time is returned as a fraction of a day without a date part: 14:30 is 14.5 / 24.
        // QCOMPARE compares doubles with a small tolerance, so the quotient need not match to the
        // last bit.
        QCOMPARE(VELT_SCM_saatsecim("Saat seçin", 45000.25), 14.5 / 24);
        // The time dialog has the same caption as the date dialog; the kind checked next is what
        // tells them apart.
        QCOMPARE(DialogSeam::instance().last().caption, QStringLiteral("Tarih Seç"));
        QCOMPARE(DialogSeam::instance().last().kind, QStringLiteral("saat"));
        DialogSeam::instance().queueResult(kRed);
        QCOMPARE(VELT_SCM_saatsecim("Saat", 45000.25), 0.0);
        // The default keeps only its time of day.
        QCOMPARE(VELT_SCM_saatsecim("Saat", 45000.25), 0.25);
        // From here the real dialog is needed, so scripting is switched off in the middle of the
        // test. The default 45000.5 is noon of its day and comes back as 0.5.
        scmtest::betikli(false);
        scmtest::modaldaYap([](QDialog* d) { QTest::keyClick(scmtest::bul<QTimeEdit>(d, "DateTimePicker1"), Qt::Key_Return); });
        QCOMPARE(VELT_SCM_saatsecim("Saat", 45000.5), 0.5);
    }

    // The time typed by keys over the default 12:00:00: as the dialog opens, after Home, over the
    // whole text selected; Enter takes exactly the time typed.
    void saatYazilir_data()
    {
        // The key pressed before typing: 0 means none, Key_End is followed by Home, and Key_A is
        // sent with Ctrl to select the whole text.
        QTest::addColumn<int>("ilkTus");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<double>("beklenen");
        // Six digits without separators have to run through hours, minutes and seconds: 093000 is
        // 09:30:00, thus 9.5 / 24.
        QTest::newRow("as opened") << 0 << QStringLiteral("093000") << 9.5 / 24;
        QTest::newRow("Home") << int(Qt::Key_Home) << QStringLiteral("093000") << 9.5 / 24;
        QTest::newRow("Home after End") << int(Qt::Key_End) << QStringLiteral("174500") << 17.75 / 24;
        // Here the colons are typed too and must not disturb the sections: 08:15:00 is 8.25 / 24.
        QTest::newRow("all selected") << int(Qt::Key_A) << QStringLiteral("08:15:00") << 8.25 / 24;
    }
    void saatYazilir()
    {
        QFETCH(int, ilkTus);
        QFETCH(QString, yazilan);
        QFETCH(double, beklenen);
        scmtest::betikli(false);
        scmtest::modaldaYap([&](QDialog* d) {
            auto* t = scmtest::bul<QTimeEdit>(d, "DateTimePicker1");
            if (ilkTus == Qt::Key_A)
                QTest::keyClick(t, Qt::Key_A, Qt::ControlModifier);
            else if (ilkTus == Qt::Key_End) {
                // End leaves the first section, so the Home after it really has to move back
                // before the hours are typed.
                QTest::keyClick(t, Qt::Key_End);
                QTest::keyClick(t, Qt::Key_Home);
            } else if (ilkTus != 0)
                QTest::keyClick(t, Qt::Key(ilkTus));
            QTest::keyClicks(t, yazilan);
            QTest::keyClick(t, Qt::Key_Return);
        });
        QCOMPARE(VELT_SCM_saatsecim("Saat", 45000.5), beklenen);
    }

    void sayi_data()
    {
        QTest::addColumn<int>("ondalik");
        QTest::addColumn<QVariant>("deger");
        QTest::addColumn<int>("modal");
        QTest::addColumn<double>("beklenen");
        // The point groups thousands and the comma starts the decimals, so "1.500,5" is 1500.5.
        QTest::newRow("turkce ayiricilar") << 2 << QVariant(QStringLiteral("1.500,5")) << kKabul << 1500.5;
        QTest::newRow("grupsuz") << 2 << QVariant(QStringLiteral("1500,25")) << kKabul << 1500.25;
        // A scripted text that is no number leaves the default, the 7.5 that sayi() passes to the
        // export.
        QTest::newRow("sayi degil varsayilan kalir") << 2 << QVariant(QStringLiteral("abc")) << kKabul << 7.5;
        QTest::newRow("ondaliga yuvarlanir") << 1 << QVariant(QStringLiteral("2,46")) << kKabul << 2.5;
        // 9 is not taken as a number of decimals; the result is rounded to 4, so 1,123456 gives
        // 1.1235.
        QTest::newRow("diger ondalik 4") << 9 << QVariant(QStringLiteral("1,123456")) << kKabul << 1.1235;
        // A half rounds up as typed, though 1,005 is held just below it as a binary number.
        QTest::newRow("half up, 2 decimals") << 2 << QVariant(QStringLiteral("1,005")) << kKabul << 1.01;
        QTest::newRow("half up, big amount") << 2 << QVariant(QStringLiteral("12.345.678,905")) << kKabul << 12345678.91;
        // A scripted answer above the range is cut to the largest value. A number typed by hand is
        // refused instead, as the tests with real keys below show.
        QTest::newRow("ust sinir") << 0 << QVariant(1e13) << kKabul << 99999999999.0;
        // Refusal gives -1, which lies outside the range from 0 and so cannot be an entered
        // number. The queued 12 is ignored.
        QTest::newRow("reddedilen -1") << 2 << QVariant(QStringLiteral("12")) << kRed << -1.0;
        QTest::newRow("kapatma -1") << 2 << QVariant() << kSistemKapat << -1.0;
    }
    void sayi()
    {
        QFETCH(int, ondalik);
        QFETCH(QVariant, deger);
        QFETCH(int, modal);
        QFETCH(double, beklenen);
        scmtest::betikli(true);
        DialogSeam::instance().queueResult(modal, deger);
        QCOMPARE(VELT_SCM_sayisecim("Miktar girin", ondalik, 7.5), beklenen);
        QCOMPARE(DialogSeam::instance().last().caption, QStringLiteral("Değer Gir"));
        QCOMPARE(DialogSeam::instance().last().text, QStringLiteral("Miktar girin"));
    }

    void sayiGercekTuslar()
    {
        QString gosterilen, harflerSonrasi;
        scmtest::modaldaYap([&](QDialog* d) {
            // The dialog shows its default in Turkish form and without filling up the decimals:
            // 1500.5 appears as "1.500,5" although two decimals are allowed.
            auto* e = scmtest::bul<SayiEdit>(d, "d8");
            gosterilen = e->text();
            QTest::keyClicks(e, QStringLiteral("abc"));
            harflerSonrasi = e->text();
            // The default text is still in the field after the refused letters, so it is cleared
            // before the new amount is typed.
            e->clear();
            QTest::keyClicks(e, QStringLiteral("2.750,75"));
            QTest::keyClick(e, Qt::Key_Return);
        });
        QCOMPARE(VELT_SCM_sayisecim("Tutar", 2, 1500.5), 2750.75);
        QCOMPARE(gosterilen, QStringLiteral("1.500,5"));
        QCOMPARE(harflerSonrasi, QStringLiteral("1.500,5"));  // letters are refused, the text stays
        scmtest::modaldaYap([](QDialog* d) {
            auto* e = scmtest::bul<SayiEdit>(d, "d8");
            e->clear();
            QTest::keyClicks(e, QStringLiteral("99"));
            QTest::keyClick(e, Qt::Key_Escape);
        });
        QCOMPARE(VELT_SCM_sayisecim("Tutar", 2, 1500.5), -1.0);
        // A typed text that is not a number (two decimal separators), refused with Esc after the
        // message: the dialog's refusal, not the default.
        scmtest::modaldaYap([](QDialog* d) {
            auto* e = scmtest::bul<SayiEdit>(d, "d8");
            e->clear();
            QTest::keyClicks(e, QStringLiteral("1,2,3"));
            QTest::keyClick(e, Qt::Key_Return);
            QTest::keyClick(e, Qt::Key_Escape);
        });
        // The default is 42, so an export that fell back to it would be told apart from the
        // refusal.
        QCOMPARE(VELT_SCM_sayisecim("Tutar", 2, 42), -1.0);
    }

    // Enter on a number that does not read as one ("12.50" for 12,50, the field emptied) or
    // lies outside the dialog's range is refused with a message and the dialog stays open with
    // the entry as typed; corrected, the dialog gives the corrected number, never the default
    // it was opened with.
    void sayiYanlisYaziliDuzeltilir_data()
    {
        QTest::addColumn<QString>("yanlis");
        QTest::addColumn<QString>("dogru");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<double>("beklenen");
        // A point is read as a grouping mark and needs three digits after it, so "12.50" is
        // refused and not taken as 12.5 or 1250.
        QTest::newRow("point for the decimal comma") << "12.50" << "12,50" << "\"12.50\" geçerli bir sayı değil" << 12.5;
        QTest::newRow("two decimal commas") << "1,2,3" << "1,23" << "\"1,2,3\" geçerli bir sayı değil" << 1.23;
        QTest::newRow("grouping in the wrong place") << "12.345.67" << "12.345.678,90" << "\"12.345.67\" geçerli bir sayı değil"
                                                     << 12345678.9;
        // An emptied field has its own message. The typed correction 0 is a valid amount, distinct
        // from having entered nothing.
        QTest::newRow("emptied") << "" << "0" << "Bir sayı girin" << 0.0;
        // Outside the dialog's range: the minus was dropped ("-5" gave 5), a too big amount
        // was cut to the largest.
        QTest::newRow("negative") << "-5" << "5" << "Değer 0 ile 99.999.999.999 arasında olmalıdır" << 5.0;
        QTest::newRow("too big") << "123.456.789.012" << "12.345.678,90" << "Değer 0 ile 99.999.999.999 arasında olmalıdır"
                                 << 12345678.9;
    }
    void sayiYanlisYaziliDuzeltilir()
    {
        QFETCH(QString, yanlis);
        QFETCH(QString, dogru);
        QFETCH(QString, mesaj);
        QFETCH(double, beklenen);
        const auto sonuc = testsupport::typeWrongThenRight(QStringLiteral("d8"), false, yanlis, dogru);
        QCOMPARE(VELT_SCM_sayisecim("Fiyat Değeri Belirtin", 2, 42), beklenen);
        // Here one label has to hold exactly the expected message, whereas the date test looks for
        // it within the joined texts.
        QVERIFY2(sonuc->boxTexts.contains(mesaj), qPrintable(sonuc->boxTexts.join(u'|')));
        QVERIFY(sonuc->openAfterFirst);
        // The refused text is kept character for character, without regrouping or cutting, so that
        // the clerk can see and mend the mistake.
        QCOMPARE(sonuc->keptText, yanlis);
        QVERIFY(sonuc->fieldFocused);
    }

    // A dialog of whole numbers (a term in days, a line number) keeps a typed decimal comma in
    // sight and refuses the fraction with its reason; corrected, the whole number is given. The
    // comma was dropped key by key, so "12,5" gave 125.
    void sayiTamSayidaKesirRed_data()
    {
        QTest::addColumn<QString>("yanlis");
        QTest::addColumn<QString>("dogru");
        QTest::addColumn<double>("beklenen");
        QTest::newRow("decimal comma") << "12,5" << "12" << 12.0;
        QTest::newRow("grouped with a fraction") << "1.234,5" << "1.234" << 1234.0;
        // What counts is the value and not the comma: 7,25 has a fraction and is refused, while
        // 30,0 is a whole number and is accepted as 30.
        QTest::newRow("a zero fraction is whole") << "7,25" << "30,0" << 30.0;
    }
    void sayiTamSayidaKesirRed()
    {
        QFETCH(QString, yanlis);
        QFETCH(QString, dogru);
        QFETCH(double, beklenen);
        const auto sonuc = testsupport::typeWrongThenRight(QStringLiteral("d8"), false, yanlis, dogru);
        // The 0 for the number of decimals is what makes this a dialog of whole numbers.
        QCOMPARE(VELT_SCM_sayisecim("Gün cinsinden evrak vadesi belirtin", 0, 30), beklenen);
        QVERIFY2(sonuc->boxTexts.contains(QStringLiteral("Bu alana tam sayı girilmelidir")),
                 qPrintable(sonuc->boxTexts.join(u'|')));
        QVERIFY(sonuc->openAfterFirst);
        QCOMPARE(sonuc->keptText, yanlis);
    }

    // An entry left with Tab (the focus on "Tamam") stays as typed: accepting it then, with
    // Space or a click on the button or back in the field with Enter, is refused with the
    // message Enter gives, never taken as a clamped or earlier value. A good entry goes through.
    void sayiTablaBirakilan_data()
    {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<int>("kabul");  // 0 Space on Tamam, 1 click on Tamam, 2 Shift+Tab back and Enter
        QTest::addColumn<QString>("mesaj"); // empty: accepted at once
        QTest::addColumn<double>("beklenen");
        const QString aralik = QStringLiteral("Değer 0 ile 99.999.999.999 arasında olmalıdır");
        // The refused rows expect 5 because sayiTablaBirakilan() types "5" as the correction. For
        // "-5" the number alone could not tell a dropped minus from that correction; the checks on
        // the message and the open dialog do.
        QTest::newRow("negative, Space") << "-5" << 0 << aralik << 5.0;
        QTest::newRow("negative, back and Enter") << "-5" << 2 << aralik << 5.0;
        QTest::newRow("too big, click") << "123.456.789.012" << 1 << aralik << 5.0;
        QTest::newRow("point for the comma, Space") << "12.50" << 0 << "\"12.50\" geçerli bir sayı değil" << 5.0;
        QTest::newRow("emptied, back and Enter") << "" << 2 << "Bir sayı girin" << 5.0;
        QTest::newRow("good amount, Space") << "1.234,50" << 0 << "" << 1234.5;
    }
    void sayiTablaBirakilan()
    {
        QFETCH(QString, yazilan);
        QFETCH(int, kabul);
        QFETCH(QString, mesaj);
        QFETCH(double, beklenen);
        QStringList kutu;
        QString tabSonrasi, redSonrasi;
        bool tamamOdakta = false, acikKaldi = false, alanOdakta = false;
        testsupport::whenModalFocused([](QDialog*) { return true; }, [&](QDialog* d) {
            // An accepted entry may end the dialog while these steps are still running. The
            // QPointer turns null if the dialog is deleted, so later steps test it before they
            // touch the dialog.
            QPointer<QDialog> dialog(d);
            auto* e = scmtest::bul<SayiEdit>(d, "d8");
            auto* tamam = scmtest::bul<QToolButton>(d, "tamam");
            // The watcher for the message box is armed before the accepting key or click, since
            // that is what opens the box. Its condition leaves out the entry dialog itself.
            testsupport::whenModalFocused([dialog](QDialog* b) { return dialog && b != dialog; }, [&kutu](QDialog* b) {
                for (QLabel* l : b->findChildren<QLabel*>())
                    kutu << l->text();
                // Enter should close the message. If the box is still visible it is closed
                // directly, so that the test cannot hang on it.
                QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return);
                if (b->isVisible())
                    b->done(0);
            }, d);
            e->clear();
            QTest::keyClicks(e, yazilan);
            QTest::keyClick(e, Qt::Key_Tab);
            // Noted before anything is accepted, this shows that Tab really moved the focus to
            // "tamam"; Space would otherwise go to the wrong place.
            tamamOdakta = d->focusWidget() == tamam;
            tabSonrasi = e->text();
            if (kabul == 0)
                QTest::keyClick(tamam, Qt::Key_Space);
            else if (kabul == 1)
                QTest::mouseClick(tamam, Qt::LeftButton);
            else {
                // Shift+Tab returns to the field, where Enter has to refuse the entry just as the
                // button does.
                QTest::keyClick(tamam, Qt::Key_Tab, Qt::ShiftModifier);
                QTest::keyClick(e, Qt::Key_Return);
            }
            // Gives the message a few rounds of events to appear, and stops early once it was read
            // or the dialog is gone.
            for (int i = 0; i < 10 && dialog && kutu.isEmpty(); ++i)
                QCoreApplication::processEvents();
            acikKaldi = dialog && dialog->isVisible();
            // An accepted entry ends here, because the field belongs to the dialog and must not be
            // used after it.
            if (!acikKaldi)
                return;
            redSonrasi = e->text();
            alanOdakta = d->focusWidget() == e;
            e->clear();
            QTest::keyClicks(e, QStringLiteral("5"));
            QTest::keyClick(e, Qt::Key_Return);
            // If the correction was not accepted either, the dialog is closed so that the export
            // returns and the test can go on to its checks.
            if (dialog && dialog->isVisible())
                dialog->done(99);
        });
        QCOMPARE(VELT_SCM_sayisecim("Fiyat Değeri Belirtin", 2, 42), beklenen);
        QVERIFY(tamamOdakta);
        // An empty mesaj means that no box may have appeared; otherwise the exact message must be
        // among the collected labels.
        QVERIFY2(mesaj.isEmpty() ? kutu.isEmpty() : kutu.contains(mesaj), qPrintable(kutu.join(u'|')));
        QCOMPARE(acikKaldi, !mesaj.isEmpty());
        if (acikKaldi) {
            QCOMPARE(tabSonrasi, yazilan);
            QCOMPARE(redSonrasi, yazilan);
            QVERIFY(alanOdakta);
        }
    }

    void evetHayir_data()
    {
        QTest::addColumn<int>("secili");
        QTest::addColumn<QList<int>>("tuslar");
        QTest::addColumn<int>("beklenen");
        const int enter = Qt::Key_Return, esc = Qt::Key_Escape, asagi = Qt::Key_Down, yukari = Qt::Key_Up;
        QTest::newRow("Evet Enter") << 0 << QList<int>{enter} << 0;
        QTest::newRow("Hayir Enter") << 1 << QList<int>{enter} << 1;
        // 5 is neither of the two rows, so nothing is selected and Enter gives -1 instead of a
        // guessed answer.
        QTest::newRow("secimsiz Enter -1") << 5 << QList<int>{enter} << -1;
        // The list wraps round: down from the last row, Hayır (1), lands on Evet (0), and up from
        // Evet lands on Hayır.
        QTest::newRow("Hayirdan asagi Evet") << 1 << QList<int>{asagi, enter} << 0;
        QTest::newRow("Evetten yukari Hayir") << 0 << QList<int>{yukari, enter} << 1;
        QTest::newRow("Evetten asagi Hayir") << 0 << QList<int>{asagi, enter} << 1;
        QTest::newRow("Esc") << 0 << QList<int>{esc} << -1;
    }
    void evetHayir()
    {
        QFETCH(int, secili);
        QFETCH(QList<int>, tuslar);
        QFETCH(int, beklenen);
        scmtest::modaldaYap([tuslar](QDialog* d) {
            auto* l = scmtest::bul<QListWidget>(d, "combobox1");
            for (int t : tuslar)
                QTest::keyClick(l, Qt::Key(t));
        });
        QCOMPARE(VELT_SCM_evethayirsecim("Aktif mi?", secili), beklenen);
    }

    void evetHayirSeam()
    {
        scmtest::betikli(true);
        DialogSeam::instance().queueResult(kKabul, 1);
        QCOMPARE(VELT_SCM_evethayirsecim("Aktif mi?", 0), 1);
        QCOMPARE(DialogSeam::instance().last().caption, QStringLiteral("Evet/Hayır"));
        // The refusal is queued with 0, the value of Evet; -1 shows that a refused dialog is not
        // read as a yes.
        DialogSeam::instance().queueResult(kRed, 0);
        QCOMPARE(VELT_SCM_evethayirsecim("Aktif mi?", 0), -1);
    }

    void metin()
    {
        scmtest::betikli(true);
        DialogSeam::instance().queueResult(kKabul, QStringLiteral("Şube İstanbul"));
        QCOMPARE(VELT_SCM_metinsecim("Açıklama girin", "eski"), 1);
        // The text is fetched by a second call and read as UTF-8; the letters Ş and İ would come
        // out wrong in another encoding.
        QCOMPARE(QString::fromUtf8(VELT_SCM_ver_metinsecim_sonuc()), QStringLiteral("Şube İstanbul"));
        QCOMPARE(DialogSeam::instance().last().caption, QStringLiteral("Metin Gir"));
        DialogSeam::instance().queueResult(kRed, QStringLiteral("yok sayılır"));
        QCOMPARE(VELT_SCM_metinsecim("Açıklama girin", "eski"), 0);
        // A refusal empties the stored text, unlike the range dialog, whose previous dates stay
        // readable.
        QCOMPARE(QString::fromUtf8(VELT_SCM_ver_metinsecim_sonuc()), QString());
        // Accepted without a value, the dialog returns the text it was opened with, "gizli".
        DialogSeam::instance().queueResult(kKabul);
        QCOMPARE(VELT_SCM_metinsecim_sifreli("Şifre", "gizli"), 1);
        QCOMPARE(DialogSeam::instance().last().kind, QStringLiteral("metin_sifreli"));
        QCOMPARE(QString::fromUtf8(VELT_SCM_ver_metinsecim_sonuc()), QStringLiteral("gizli"));
    }

    void metinGercekTuslar()
    {
        // Starts as Normal, so the Password checked below can come only from the dialog's own
        // edit.
        QLineEdit::EchoMode kip = QLineEdit::Normal;
        scmtest::modaldaYap([&](QDialog* d) {
            auto* e = scmtest::bul<QLineEdit>(d, "maskedit1");
            kip = e->echoMode();
            // Typed straight over the default without clearing it: the result has to be "1234" and
            // not "eski1234".
            QTest::keyClicks(e, QStringLiteral("1234"));
            QTest::keyClick(e, Qt::Key_Return);
        });
        QCOMPARE(VELT_SCM_metinsecim_sifreli("Şifre", "eski"), 1);
        QCOMPARE(kip, QLineEdit::Password);
        QCOMPARE(QString::fromUtf8(VELT_SCM_ver_metinsecim_sonuc()), QStringLiteral("1234"));
        scmtest::modaldaYap([](QDialog* d) { QTest::keyClick(scmtest::bul<QLineEdit>(d, "maskedit1"), Qt::Key_Escape); });
        QCOMPARE(VELT_SCM_metinsecim("Ad", "x"), 0);
    }

    void logoHakkindaAcar()
    {
        scmtest::betikli(true);
        Logo logo;
        // A click on the logo has to open the about box. Scripted, the call comes back at once and
        // its caption and text can be read from the seam.
        QTest::mouseClick(&logo, Qt::LeftButton);
        QCOMPARE(DialogSeam::instance().last().kind, QStringLiteral("hakkinda"));
        QCOMPARE(DialogSeam::instance().last().caption, QStringLiteral("Hakkında"));
        QCOMPARE(DialogSeam::instance().last().text, QStringLiteral("[DLL Versiyon 5.11]"));
        // Unscripted: the box is modal and its button closes it.
        scmtest::betikli(false);
        bool acildi = false;
        // hakkinda_goster() returns when the box is closed, so the click on its button is
        // registered first. The flag stays false if no box with the right title came up.
        scmtest::modaldaYap([&](QDialog* d) {
            acildi = d->windowTitle() == QStringLiteral("Hakkında");
            scmtest::bul<QToolButton>(d, "SpeedButton1")->click();
        });
        hakkinda_goster();
        QVERIFY(acildi);
        // The form is built here without being shown; its window flags and label texts are set by
        // the constructor alone.
        Thakkindafrm f;
        QVERIFY(f.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(f.RxLabel2->text(), QStringLiteral("VELT_SCM.dll"));
        QCOMPARE(f.RxLabel4->text(), QStringLiteral("VELT_SCM.dll bir VELTTicari ürün ailesi bileşenidir"));
    }
};

// As the class sits in a .cpp file, the .moc include after it is needed: it brings in the
// meta-object code through which Qt Test finds the slots.
QTEST_MAIN(TestScmDegerGiris)
#include "test_scm_degergiris.moc"
