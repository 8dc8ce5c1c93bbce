// The price copy and change dialog offscreen: the two layouts, the controls reset on every
// call, the Enter chain to "Tamam" and Esc in the source combo, answers through the seam.
#include "fiyatkopyala/fiyatkopyalafrm.h"

#include "ui/date_field.h"
#include "ui/dialog_seam.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>

using ui::DialogSeam;

namespace {

// Keys on the focused field of the dialog once it is up, then whatever `sonra` checks.
void modaldaTuslar(Tfiyatkopyalafrm& f, QList<Qt::Key> tuslar, std::function<void()> sonra = {})
{
    QTimer::singleShot(50, &f, [&f, tuslar, sonra] {
        if (sonra)
            sonra();
        for (Qt::Key k : tuslar)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f, k);
        if (f.isVisible())
            f.done(99);
    });
}

} // namespace

class TestFiyatkopyalafrm : public QObject {
    Q_OBJECT
private slots:
    void init() { DialogSeam::instance().clear(); }

    // Copy mode with both combos and 261 px, change mode without them and 196 px; each call
    // resets the controls; a scripted "Tamam" hands its values to the caller.
    void layoutsAndDefaults()
    {
        DialogSeam::instance().setScripted(true);
        Tfiyatkopyalafrm f;
        QCOMPARE(f.windowTitle(), QStringLiteral("Fiyat Kopyalama / Değiştirme"));
        DialogSeam::instance().queueResult(1, QVariantMap{{"liste1", 5}, {"liste2", 6}, {"yuzdeoran", "95,5"}, {"ondalik", 2}},
                                           {}, QStringLiteral("fiyatkopyala"));
        QVERIFY(f.secenekSor(1));
        QCOMPARE(f.height(), 261);
        QVERIFY(f.Panel3->isVisibleTo(&f));
        QCOMPARE(f.liste1->currentIndex(), 5);
        QCOMPARE(f.liste2->currentIndex(), 6);
        QCOMPARE(f.yuzdeOrani(), 95.5);
        QCOMPARE(f.ondalik->currentIndex(), 2);

        QVERIFY(!f.secenekSor(0)); // no answer: cancelled
        QCOMPARE(f.height(), 196);
        QVERIFY(!f.Panel3->isVisibleTo(&f));
        QCOMPARE(f.yuzdeoran->text(), QStringLiteral("100"));
        QCOMPARE(f.ondalik->currentText(), QStringLiteral("2"));
        QCOMPARE(f.liste1->currentIndex() + f.liste2->currentIndex(), 0);
        QVERIFY(f.Label5->text().startsWith(QStringLiteral("Aktarım Yüzdesi 100 veya 0 seçilirse")));
        const QString klasor = QCoreApplication::applicationDirPath() + QStringLiteral("/client_screenshots");
        QDir().mkpath(klasor);
        for (int mod : {1, 0}) {
            DialogSeam::instance().queueResult(2, {}, {}, QStringLiteral("fiyatkopyala"));
            f.secenekSor(mod);
            f.show();
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            QVERIFY(f.grab().save(klasor + (mod ? QStringLiteral("/fiyatkopyala_kopya.png") : QStringLiteral("/fiyatkopyala_degistir.png"))));
            f.hide();
        }
    }

    // A person at the keys: Enter along the chain confirms on the decimals; Esc in the source
    // combo cancels; in change mode Esc on the percentage cancels.
    void keys()
    {
        DialogSeam::instance().setScripted(false);
        Tfiyatkopyalafrm f;
        modaldaTuslar(f, {Qt::Key_Down, Qt::Key_Return, Qt::Key_Return, Qt::Key_Return, Qt::Key_Return});
        QVERIFY(f.secenekSor(1));
        QCOMPARE(f.liste1->currentIndex(), 1);
        QCOMPARE(f.yuzdeOrani(), 100.0);
        modaldaTuslar(f, {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Escape});
        QVERIFY(!f.secenekSor(1));
        QCOMPARE(f.result(), 2);
        modaldaTuslar(f, {Qt::Key_Escape});
        QVERIFY(!f.secenekSor(0));
        QCOMPARE(f.result(), 2);
        // A percentage that is no number keeps the dialog open (its refusal told to a recorder).
        QStringList anlatilan;
        ui::DateField::setRefusalTeller([&anlatilan](const QString& m) { anlatilan << m; });
        modaldaTuslar(f, {Qt::Key_Return}, [&f] { f.yuzdeoran->setText(QStringLiteral("9x")); f.ondalik->setFocus(); });
        QVERIFY(!f.secenekSor(0));
        ui::DateField::setRefusalTeller({});
        QCOMPARE(f.result(), 99);
        QCOMPARE(anlatilan.size(), 1);
        DialogSeam::instance().setScripted(true);
    }

    // "Tamam" over a percentage typed by hand: a number of 0 or more with the decimal comma
    // closes the dialog with its value; anything else is told in a box naming the text, and the
    // dialog stays open on the field with the text as typed. A negative percentage (a clerk's
    // "-5" for five per cent off) would make every price it reaches negative.
    void typedPercentage_data()
    {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<bool>("kabul");
        QTest::addColumn<double>("oran");
        QTest::addColumn<QString>("neden");
        const QString sayiDegil = QStringLiteral("\"%1\" geçerli bir sayı değil");
        const QString eksi = QStringLiteral("\"%1\": yüzde eksi olamaz (örneğin %5 indirim için 95 yazın)");
        QTest::newRow("decimal comma") << QStringLiteral("12,5") << true << 12.5 << QString();
        QTest::newRow("thousands") << QStringLiteral("1.234,50") << true << 1234.5 << QString();
        QTest::newRow("zero") << QStringLiteral("0") << true << 0.0 << QString();
        QTest::newRow("decimal point") << QStringLiteral("12.5") << false << 0.0 << sayiDegil;
        QTest::newRow("letters") << QStringLiteral("9x") << false << 0.0 << sayiDegil;
        QTest::newRow("empty") << QString() << false << 0.0 << sayiDegil;
        QTest::newRow("minus five") << QStringLiteral("-5") << false << 0.0 << eksi;
        QTest::newRow("minus decimal") << QStringLiteral("-12,5") << false << 0.0 << eksi;
    }
    void typedPercentage()
    {
        QFETCH(QString, yazilan);
        QFETCH(bool, kabul);
        QFETCH(double, oran);
        QFETCH(QString, neden);
        DialogSeam::instance().setScripted(false);
        QStringList anlatilan;
        ui::DateField::setRefusalTeller([&anlatilan](const QString& m) { anlatilan << m; });
        Tfiyatkopyalafrm f;
        bool acikKaldi = false;
        QString kalanMetin;
        QTimer::singleShot(50, &f, [&] {
            f.yuzdeoran->setText(yazilan);
            f.ondalik->setFocus();
            QTest::keyClick(f.ondalik, Qt::Key_Return);
            acikKaldi = f.isVisible();
            kalanMetin = f.yuzdeoran->text();
            if (acikKaldi)
                f.done(99);
        });
        const bool sonuc = f.secenekSor(0);
        ui::DateField::setRefusalTeller({});
        DialogSeam::instance().setScripted(true);
        QCOMPARE(sonuc, kabul);
        QCOMPARE(acikKaldi, !kabul);
        QCOMPARE(kalanMetin, yazilan);
        if (kabul) {
            QVERIFY(anlatilan.isEmpty());
            QCOMPARE(f.yuzdeOrani(), oran);
        } else {
            QCOMPARE(anlatilan, QStringList{neden.arg(yazilan)});
        }
    }
};

QTEST_MAIN(TestFiyatkopyalafrm)
#include "test_fiyatkopyalafrm.moc"
