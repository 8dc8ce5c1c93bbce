// tarih_cevir against a fixed "today", ver_sunucutarihi on the run's engine, and the date
// field a clerk leaves with a whole date that is no day of the calendar, on a real window.
#include "tarih_cevir.h"
#include "tarih_girisi.h"
#include "tarihsecciftlifrm.h"
#include "tarihsecteklifrm.h"

#include "dates/tarih_tamamla.h"
#include "dbupdate/firm_test_database.h"
#include "testsupport/modal_focus.h"
#include "ui/dialog_seam.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A window with the masked date field and a field after it.
struct TarihPenceresi {
    QWidget pencere;
    core::TarihGirisi* tarih = nullptr;
    QLineEdit* sonraki = nullptr;

    TarihPenceresi()
    {
        auto* dikey = new QVBoxLayout(&pencere);
        tarih = new core::TarihGirisi(&pencere);
        sonraki = new QLineEdit(&pencere);
        dikey->addWidget(tarih);
        dikey->addWidget(sonraki);
        pencere.show();
    }
    // Types the digits from the day on, as a clerk types them, then moves to the next field.
    void yazVeAyril(const QString& rakamlar)
    {
        tarih->setFocus(Qt::TabFocusReason);
        tarih->setCursorPosition(0);
        QTest::keyClicks(tarih, rakamlar);
        sonraki->setFocus(Qt::TabFocusReason);
    }
};

} // namespace

class TestTarihCevir : public QObject {
    Q_OBJECT
private slots:
    void completion_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("expected");
        const QDate march(2026, 3, 10), leapMarch(2024, 3, 10);
        QTest::newRow("day 15 only") << "15.  .    " << march << QDate(2026, 3, 15);
        QTest::newRow("31.02 in a common year") << "31.02.    " << march << QDate(2026, 2, 28);
        QTest::newRow("31.02 in a leap year") << "31.02.    " << leapMarch << QDate(2024, 2, 29);
        QTest::newRow("31.04") << "31.04.    " << march << QDate(2026, 4, 30);
        QTest::newRow("45.06 is 31.06") << "45.06.    " << march << QDate(2026, 6, 30);
        QTest::newRow("single digit, blank second") << "5 .  .    " << march << QDate(2026, 3, 5);
        QTest::newRow("single digit, blank first") << " 5.  .    " << march << QDate(2026, 3, 5);
        QTest::newRow("00.05.2016") << "00.05.2016" << march << march;
        QTest::newRow("12.13.2016") << "12.13.2016" << march << march;
        QTest::newRow("year 1850 is missing") << "12.05.1850" << march << QDate(2026, 5, 12);
        QTest::newRow("year 2150 is missing") << "12.05.2150" << march << QDate(2026, 5, 12);
        QTest::newRow("empty mask") << QString::fromLatin1(core::kBosTarihMaskesi) << march << march;
        QTest::newRow("full date") << "03.11.2023" << march << QDate(2023, 11, 3);
        QTest::newRow("one-digit day of a whole date") << "3 .12.2026" << march << QDate(2026, 12, 3);
        QTest::newRow("one-digit day, blank first") << " 3.12.2026" << march << QDate(2026, 12, 3);
        QTest::newRow("one-digit month of a whole date") << "28.2 .2026" << march << QDate(2026, 2, 28);
        QTest::newRow("two-digit year is this century") << "15.03.27  " << march << QDate(2027, 3, 15);
        QTest::newRow("two-digit year, last year") << "01.12.25  " << march << QDate(2025, 12, 1);
        // A two-digit year is the four-digit one: a day its month cannot hold is no date of it
        // (today, as "31.02.2028" gives), never a day moved back; the fields refuse it first.
        QTest::newRow("two-digit year, 31.02 as 31.02.2028") << "31.02.28  " << march << march;
        QTest::newRow("two-digit year, 29.02 of a common year") << "29.02.27  " << march << march;
        QTest::newRow("two-digit year, 29.02 of a leap year") << "29.02.28  " << march << QDate(2028, 2, 29);
        QTest::newRow("two-digit year, one-digit day") << "1 .1 .27  " << march << QDate(2027, 1, 1);
        QTest::newRow("two-digit year, month blank") << "15.  .27  " << march << QDate(2027, 3, 15);
        QTest::newRow("two-digit year, month blank, 31 steps back") << "31.  .27  " << QDate(2026, 4, 10)
                                                                    << QDate(2027, 4, 30);
        QTest::newRow("one-digit year is missing") << "15.03.7   " << march << QDate(2026, 3, 15);
    }
    void completion()
    {
        QFETCH(QString, typed);
        QFETCH(QDate, today);
        QFETCH(QDate, expected);
        QCOMPARE(core::tarih_cevir(typed, today), expected);
    }

    // Which texts are refused rather than completed: only a whole date (a day, a month and a year)
    // that is no day; a whole date with a one-digit day or month is that day.
    void impossibleDateRule_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::newRow("31 February") << "31.02.2026" << true;
        QTest::newRow("month 13") << "12.13.2016" << true;
        QTest::newRow("day 00") << "00.05.2016" << true;
        QTest::newRow("a real day") << "03.12.2026" << false;
        QTest::newRow("one-digit day, blank second") << "3 .12.2026" << false;
        QTest::newRow("one-digit day, blank first") << " 3.12.2026" << false;
        QTest::newRow("one-digit month, 31 February") << "31.2 .2026" << true;
        QTest::newRow("one-digit month, a real day") << "28.2 .2026" << false;
        QTest::newRow("no year") << "31.02.    " << false;
        QTest::newRow("year out of range is completed") << "31.02.1850" << false;
        QTest::newRow("two-digit year, 29 February of 2027") << "29.02.27  " << true;
        QTest::newRow("two-digit year, 31 April") << "31.04.26  " << true;
        QTest::newRow("two-digit year, month 13") << "12.13.26  " << true;
        QTest::newRow("two-digit year, 29 February of 2028") << "29.02.28  " << false;
        QTest::newRow("two-digit year, one-digit day and month") << "1 .1 .27  " << false;
        QTest::newRow("one-digit year is no year") << "31.02.7   " << false;
    }
    void impossibleDateRule()
    {
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        QCOMPARE(dates::tarih_gecersiz(typed), refused);
    }

    // Leaving a date field with a whole date that does not exist is refused: the text stays as
    // typed, the message names it and the focus comes back; a real date or a partial one goes on.
    void impossibleDateRefused_data()
    {
        QTest::addColumn<QString>("rakamlar");
        QTest::addColumn<QString>("kalan"); // the text left in the field; empty: refused nothing
        QTest::newRow("31 February") << "31022026" << "31.02.2026";
        QTest::newRow("day 00") << "00052016" << "00.05.2016";
        QTest::newRow("month 13") << "12132016" << "12.13.2016";
        QTest::newRow("30 February of a leap year") << "30022028" << "30.02.2028";
        QTest::newRow("29 February of a leap year is a day") << "29022028" << QString();
        QTest::newRow("day and month only completes") << "3102" << QString();
        QTest::newRow("29 February, two-digit year") << "290227" << "29.02.27  ";
        QTest::newRow("31 April, two-digit year") << "310426" << "31.04.26  ";
    }
    void impossibleDateRefused()
    {
        QFETCH(QString, rakamlar);
        QFETCH(QString, kalan);
        ui::DialogSeam::instance().setScripted(true);
        ui::DialogSeam::instance().clear();
        TarihPenceresi p;
        QVERIFY(QTest::qWaitForWindowActive(&p.pencere));
        p.yazVeAyril(rakamlar);
        QCoreApplication::processEvents();
        if (kalan.isEmpty()) {
            QVERIFY(ui::DialogSeam::instance().shown().isEmpty());
            QVERIFY(p.sonraki->hasFocus());
            return;
        }
        QTRY_VERIFY(p.tarih->hasFocus());
        QCOMPARE(p.tarih->metin(), kalan);
        const QList<ui::ShownDialog> gorulen = ui::DialogSeam::instance().shown();
        QCOMPARE(gorulen.size(), 1);
        QCOMPARE(gorulen.first().kind, QStringLiteral("hata"));
        QVERIFY2(gorulen.first().text.contains(kalan.trimmed()), qPrintable(gorulen.first().text));
        // Corrected, the field lets the focus go and holds the corrected day.
        ui::DialogSeam::instance().clear();
        p.yazVeAyril(QStringLiteral("28022026"));
        QCoreApplication::processEvents();
        QVERIFY(p.sonraki->hasFocus());
        QVERIFY(ui::DialogSeam::instance().shown().isEmpty());
        QCOMPARE(p.tarih->tarih(), QDate(2026, 2, 28));
    }

    // A clerk types a due date with a two-digit year: leaving the field writes that year whole.
    void twoDigitYearTyped_data()
    {
        QTest::addColumn<QString>("rakamlar");
        QTest::addColumn<QDate>("beklenen");
        QTest::newRow("next year") << "150327" << QDate(2027, 3, 15);
        QTest::newRow("day and month with a year") << "010130" << QDate(2030, 1, 1);
    }
    void twoDigitYearTyped()
    {
        QFETCH(QString, rakamlar);
        QFETCH(QDate, beklenen);
        ui::DialogSeam::instance().setScripted(true);
        ui::DialogSeam::instance().clear();
        TarihPenceresi p;
        QVERIFY(QTest::qWaitForWindowActive(&p.pencere));
        p.yazVeAyril(rakamlar);
        QCoreApplication::processEvents();
        QVERIFY(ui::DialogSeam::instance().shown().isEmpty());
        QCOMPARE(p.tarih->tarih(), beklenen);
        QCOMPARE(p.tarih->metin(), beklenen.toString(QStringLiteral("dd.MM.yyyy")));
    }

    // The date dialogs: a whole date that is no day, confirmed by Enter or left for the next
    // field, is refused with a message and kept in the open dialog; corrected, the dialog gives
    // that day. A real day is confirmed at once, as before.
    void dialogKeepsImpossibleDate_data()
    {
        QTest::addColumn<bool>("aralik"); // the range dialog, else the one-date dialog
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("rakamlar");
        QTest::addColumn<bool>("reddedilir");
        QTest::newRow("one date, 31 February") << false << "Edit1" << "31022026" << true;
        QTest::newRow("one date, 29 February of a leap year is a day") << false << "Edit1" << "29022028" << false;
        QTest::newRow("one date, 29 February with a two-digit year") << false << "Edit1" << "290227" << true;
        QTest::newRow("range, first date month 13, left by Enter") << true << "Edit1" << "12132016" << true;
        QTest::newRow("range, last date 30 February of a leap year") << true << "Edit2" << "30022028" << true;
        QTest::newRow("range, last date a real day") << true << "Edit2" << "29022028" << false;
        QTest::newRow("range, last date 31 April with a two-digit year") << true << "Edit2" << "310426" << true;
    }
    void dialogKeepsImpossibleDate()
    {
        QFETCH(bool, aralik);
        QFETCH(QString, alan);
        QFETCH(QString, rakamlar);
        QFETCH(bool, reddedilir);
        ui::DialogSeam::instance().setScripted(false);
        ui::DialogSeam::instance().clear();
        const auto sonuc = testsupport::typeWrongThenRight(alan, alan == QLatin1String("Edit2"), rakamlar,
                                                           QStringLiteral("28022026"));
        QDate alinan;
        if (aralik) {
            core::Ttarihsecciftlifrm f;
            QVERIFY(f.tarihAraligiSor(QStringLiteral("Aralık"), QDate(2026, 1, 1), QDate(2026, 3, 31)));
            alinan = (alan == QLatin1String("Edit2") ? f.Edit2 : f.Edit1)->tarih();
        } else {
            core::Ttarihsecteklifrm f;
            QVERIFY(f.tarihSor(QStringLiteral("Tarih"), QDate(2026, 1, 1)));
            alinan = f.tarihEdit()->tarih();
        }
        if (!reddedilir) {
            QVERIFY(sonuc->boxTexts.isEmpty());
            QCOMPARE(alinan, QDate::fromString(rakamlar, QStringLiteral("ddMMyyyy")));
            return;
        }
        // As the field shows it: a two-digit year leaves the mask's last two places blank.
        const QString metin = (rakamlar.left(2) + u'.' + rakamlar.mid(2, 2) + u'.' + rakamlar.mid(4)).leftJustified(10);
        QVERIFY2(sonuc->boxTexts.join(u' ').contains(dates::gecersizTarihMesaji(metin)),
                 qPrintable(sonuc->boxTexts.join(u'|')));
        QVERIFY(sonuc->openAfterFirst);
        QCOMPARE(sonuc->keptText, metin);
        QVERIFY(sonuc->fieldFocused);
        QCOMPARE(alinan, QDate(2026, 2, 28));
    }

    // A range that ends before it starts would list nothing, as if the days had no movement: it
    // is refused, the dialog stays open with the dates as typed, and the corrected range is taken.
    void rangeEndingBeforeItStartsRefused()
    {
        ui::DialogSeam::instance().setScripted(false);
        ui::DialogSeam::instance().clear();
        const auto sonuc = testsupport::typeWrongThenRight(QStringLiteral("Edit2"), true, QStringLiteral("15122025"),
                                                           QStringLiteral("31012026"));
        core::Ttarihsecciftlifrm f;
        QVERIFY(f.tarihAraligiSor(QStringLiteral("Aralık"), QDate(2026, 1, 1), QDate(2026, 1, 31)));
        QVERIFY2(sonuc->boxTexts.contains(QString::fromUtf8(core::kTersTarihAraligi)), qPrintable(sonuc->boxTexts.join(u'|')));
        QVERIFY(sonuc->openAfterFirst);
        QCOMPARE(sonuc->keptText, QStringLiteral("15.12.2025"));
        QCOMPARE(f.Edit1->tarih(), QDate(2026, 1, 1));
        QCOMPARE(f.Edit2->tarih(), QDate(2026, 1, 31));
    }

    void serverDate()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        const QDate today = QDate::currentDate(); // the test database runs on this computer's clock
        QCOMPARE(core::ver_sunucutarihi(tdb->connection(), today), today);
        QCOMPARE(core::ver_sunucutarihi(tdb->connection(), today.addDays(-1)), today); // a clock a day behind
        QCOMPARE(core::ver_sunucutarihi(tdb->connection(), today.addDays(3)), today);
    }
};

QTEST_MAIN(TestTarihCevir)
#include "test_tarih_cevir.moc"
