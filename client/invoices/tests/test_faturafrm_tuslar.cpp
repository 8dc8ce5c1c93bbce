// The document window's own keys, menus, barcode mode and timers offscreen on the run's engine,
// answered through the dialog seam: the key table, the barcode lines with their package units,
// the widened line table, a typed date left by Tab for the waybill number, the lock picture, the
// popup menus and their screenshots.
#include "invoices/faturafrm.h"
#include "invoices/iskonto_alani.h"
#include "invoices/invoice_store.h"

#include "diyalog_kaydi.h"
#include "fatura_ornekleri.h"
#include "pencere_testi.h"

#include "bind_scm.h"
#include "field_binding.h"
#include "yerel_dialog_sonuclari.h"

#include "dbupdate/firm_test_database.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "scm/dialog_sonuclari.h"
#include "ui/dialog_seam.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <functional>

using namespace invoices;
using faturaornek::s;
using faturatest::gorulen;
using faturatest::onayla;
using ui::DialogSeam;

namespace {

// Every document right, no private series file, a customer and a card.
struct Ortam {
    ornek::Firma f;
    // This reference is bound from f.baglanti(), so f has to stay declared above it: members are
    // built in declaration order, and the other way round the call would reach an unbuilt Firma.
    db::Connection& c;
    qint64 cari = 0, stok = 0;
    Ortam(db::Connection& baglanti, const QString& metin) : f(baglanti, metin), c(f.baglanti())
    {
        faturaornek::pencereHazirla(f);
        cari = faturaornek::cari(c, s("MUSTERI"));
        stok = faturaornek::stok(c, s("ÇAY-1KG"));
        // The connection goes out as a raw pointer, which the destructor takes back before f is
        // destroyed. Tests declare their windows after the Ortam, so the windows are gone by then.
        scm_ayar_adoconn(&c);
        // The seam is one object for the whole run and a failed QVERIFY leaves a test early, so
        // the next test must not start with what that one left in it.
        DialogSeam::instance().clear();
    }
    ~Ortam() { scm_ayar_adoconn(nullptr); }
    // A shown new document of `kod` for the customer, with one line when `satirli`.
    std::unique_ptr<Tfaturafrm> yeni(const QString& kod, bool satirli = true)
    {
        std::unique_ptr<Tfaturafrm> w(new Tfaturafrm(c));
        w->cariYeniEvrakAc(kod, false, cari, QDate(2026, 3, 1));
        if (satirli) {
            // The line is written straight into the store's line set, past the edit fields, so the
            // window learns of it only through the kalemleriDegisti() that follows.
            faturaornek::rxSatiri(w->store().rx(), stok, 2, 10);
            w->kalemleriDegisti();
        }
        w->goster();
        // Cleared last, so that dialogs recorded while the document opened and was shown do not
        // count. Callers rely on this when they compare gorulen() with an exact list or expect it
        // to be empty.
        DialogSeam::instance().clear();
        return w;
    }
};

// The answer to the next text entry: its result and the text of Edit1.
void metinYaz(int sonuc, const QString& metin)
{
    // The last argument ties the answer to the text entry dialog, so it is not meant for a dialog
    // of another kind that opens first.
    DialogSeam::instance().queueResult(sonuc, QVariantMap{{s("Edit1"), metin}}, {}, QLatin1String(core::yerel::metin));
}

} // namespace

// The slots share no window or document: each test opens a firm database, then an Ortam, then its
// windows, in that order, so that they are torn down in reverse. What they do share is the
// DialogSeam singleton, where answers are queued before an action and the dialogs shown are read
// back after it through gorulen().
class TestFaturafrmTuslar : public QObject {
    Q_OBJECT
private slots:
    // Set once for the whole run, so that dialogs are answered from the queue and recorded instead
    // of waiting for a user. discountKeyDialogs() steps out of this mode for its own two dialogs.
    void initTestCase() { DialogSeam::instance().setScripted(true); }

    // The window's keys as one table: kind, the focused field, key, modifiers, what follows.
    void keyTable()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        using W = Tfaturafrm;
        // One row of the table. The loop focuses the field from alan, runs once, sends the key and
        // then asks sonra whether the window and the recorded dialogs are as expected.
        struct Durum {
            const char* ad;
            const char* kod;
            // A function and not a widget pointer, because the window a row works on is created
            // only when the loop reaches that row.
            std::function<QWidget*(W&)> alan;
            Qt::Key tus;
            Qt::KeyboardModifiers degistirici;
            std::function<void(W&)> once; // answers queued before the key
            std::function<bool(W&)> sonra;
        };
        const auto r1 = [](W& w) -> QWidget* { return w.r1; };
        const auto hic = [](W&) {};
        // By the rows' own names F2 is an invoice, I2 a waybill and F5 a slip. Rows where nothing
        // should happen check for an empty dialog list, which holds only because yeni() clears the
        // seam after opening.
        const QList<Durum> durumlar{
            {"F5 saves", "F2", r1, Qt::Key_F5, Qt::NoModifier, hic,
             [](W& w) { return !w.yeniEvrak && w.faturaId > 0 && gorulen().contains(s("bilgi2:Evrak kaydedildi")); }},
            {"Ctrl+F5 on a waybill converts", "I2", r1, Qt::Key_F5, Qt::ControlModifier,
             [](W&) { DialogSeam::instance().queueResult(core::kIptal, {}, {}, s("yerel_faturanumarasi")); },
             [](W& w) { return gorulen() == QStringList{s("yerel_faturanumarasi:Fatura Numarası")} && w.yeniEvrak; }},
            {"Ctrl+F5 on an invoice does nothing", "F2", r1, Qt::Key_F5, Qt::ControlModifier, hic,
             [](W& w) { return gorulen().isEmpty() && w.yeniEvrak; }},
            {"F5 with Ctrl and Shift does not save", "F2", r1, Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier, hic,
             [](W& w) { return gorulen().isEmpty() && w.yeniEvrak; }},
            {"F8 starts a new document", "F2", r1, Qt::Key_F8, Qt::NoModifier, [](W&) { onayla(scm::kOnayEvet); },
             [](W& w) { return w.store().rx().recordCount() == 0 && w.gpanel3->isHidden(); }},
            {"Ctrl+P on a new document does nothing", "F2", r1, Qt::Key_P, Qt::ControlModifier, hic,
             [](W&) { return gorulen().isEmpty(); }},
            {"Ctrl+F sets the number", "F2", r1, Qt::Key_F, Qt::ControlModifier,
             [](W&) { metinYaz(core::kTamam, s("A-100")); },
             [](W& w) { return w.f1->text() == s("A-100") && gorulen() == QStringList{s("yerel_metin:Evrak Numarası")}; }},
            {"Ctrl+F with a number longer than the field was cut", "F2", r1, Qt::Key_F, Qt::ControlModifier,
             [](W&) { metinYaz(core::kTamam, s("ŞUBE-2026-").repeated(11)); },
             [](W& w) {
                 // Eleven repeats of a ten-character prefix make 110 characters, so the row has a
                 // meaning only while the field's limit is below that. The number is refused
                 // whole: f1 stays empty, and the second dialog, after the entry itself, names the
                 // limit read from maxLength().
                 return w.f1->text().isEmpty() && gorulen().size() == 2 &&
                        gorulen().last().contains(s("Fat.No en fazla %1 karakter olabilir").arg(w.f1->maxLength()));
             }},
            {"Ctrl+F cancelled keeps the number", "F2", r1, Qt::Key_F, Qt::ControlModifier,
             [](W&) { metinYaz(core::kIptal, s("A-100")); },
             [](W& w) { return w.f1->text() != s("A-100"); }},
            {"Ctrl+D on a slip without warehouse row does nothing", "F5", r1, Qt::Key_D, Qt::ControlModifier, hic,
             [](W&) { return gorulen().isEmpty(); }},
            {"Ctrl+D opens the warehouse picker", "F2", r1, Qt::Key_D, Qt::ControlModifier, hic,
             [](W&) { return gorulen().size() == 1 && gorulen().first().startsWith(s("sec:")); }},
            {"Ctrl+H in r9 puts the result into r9", "F2", [](W& w) -> QWidget* { return w.r9; }, Qt::Key_H,
             Qt::ControlModifier,
             [](W& w) {
                 // With 4 in r8 and 12,5 typed into r9 the product would be 50. The calculator's
                 // 1,5625 has to replace the typed value and carry on into r10: 4 x 1,5625 = 6,25.
                 core::sayiAlaniYaz(w.r8, 4);
                 // Selected first so that the typed digits replace the field's present text
                 // instead of being added to it.
                 w.r9->selectAll();
                 QTest::keyClicks(w.r9, s("12,5"));
                 DialogSeam::instance().queueResult(scm::kKabul, s("C1,5625="));
             },
             [](W& w) { return core::sayiAlaniDegeri(w.r9) == 1.5625 && w.r10->text() == s("6,25"); }},
            {"Ctrl+H in r5 refuses a discount above 100 and keeps the rate", "F2",
             [](W& w) -> QWidget* { return w.r5; }, Qt::Key_H, Qt::ControlModifier,
             [](W& w) {
                 // A rate of 10 is set beforehand so that a refusal can be told from a cleared
                 // field: after the answer 1000 the field must still read 10.
                 core::sayiAlaniYaz(w.r5, 10);
                 DialogSeam::instance().queueResult(scm::kKabul, s("C1000="));
             },
             [](W& w) {
                 return core::sayiAlaniDegeri(w.r5) == 10 && gorulen().contains(s("hata:") + s(core::kIskontoSiniri));
             }},
            {"Ctrl+H in i1 puts 12,5 into the document discount", "F2", [](W& w) -> QWidget* { return w.i1; },
             Qt::Key_H, Qt::ControlModifier, [](W&) { DialogSeam::instance().queueResult(scm::kKabul, s("C12,5=")); },
             [](W& w) { return core::sayiAlaniDegeri(w.i1) == 12.5; }},
            {"Ctrl+H elsewhere opens a free calculator", "F2", [](W& w) -> QWidget* { return w.r2; }, Qt::Key_H,
             Qt::ControlModifier, hic, [](W&) { return gorulen().size() == 1 && gorulen().first().startsWith(s("hesapmakinesi:")); }},
            {"F9 switches barcode mode on", "F2", r1, Qt::Key_F9, Qt::NoModifier, hic,
             [](W& w) { return w.barkodModu && gorulen() == QStringList{s("bilgi2:Barkod Modu")}; }},
        };
        for (const Durum& d : durumlar) {
            // A new window for each row, so a number, a rate or the barcode mode set by one row
            // cannot reach the next.
            std::unique_ptr<Tfaturafrm> w = o.yeni(s(d.kod));
            QVERIFY(QTest::qWaitForWindowExposed(w.get()));
            QWidget* alan = d.alan(*w);
            // The focus is set before the key because the same key acts by field: Ctrl+H fills r9,
            // r5 or i1 when pressed there and opens a free calculator in r2.
            alan->setFocus();
            d.once(*w);
            QTest::keyClick(alan, d.tus, d.degistirici);
            // The rows share this one check, so the message carries the row's name and the dialogs
            // seen; the line of the failure alone would not tell which row broke.
            QVERIFY2(d.sonra(*w), qPrintable(QLatin1String(d.ad) + s(": ") + gorulen().join(u'|')));
            DialogSeam::instance().clear();
        }
    }

    // Barcode lines as one table: the scanned text, the card's barcode and package settings, and
    // the line it gives; a scale barcode carries its quantity in the text.
    void barcodeLines()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        // Scale barcode: "27" + item code 12345 + grams in five digits + a check digit.
        o.c.exec(s("UPDATE stoktanim SET BARKOD1='12345', BARKOD1TERAZIVAR=1, BARKOD1KODBASLANGIC=3, "
                   "BARKOD1KODBOY=5, BARKOD1MIKTARBASLANGIC=8, BARKOD1MIKTARBOY=5, BARKOD1TERAZICARPAN=1, "
                   "BARKOD2='8690002', BARKOD2MIKTAR=1, BARKOD2TERAZIVAR=0, AMBALAJLIBIRIM=1, "
                   "AMBALAJBIRIM1='KASA', AMBALAJBIRIM2='KOLİ', AMBALAJBIRIMESIKVAR=1, FIYAT1=10 WHERE ID=?"),
                 {o.stok});
        // A row pairs a scanned text with the two package thresholds written to the card and with
        // the line expected from them. esik1 belongs to the first barcode and esik2 to the second.
        struct Durum {
            const char* ad;
            const char* barkod;
            double esik1, esik2;
            bool esikVar;
            double miktar, ambalaj;
            const char* ambalajBirim;
        };
        // In 2712345015009 the five digits from position 3 are 12345, the card, and the five from
        // position 8 are 01500, that is 1500 grams or 1,5. A threshold of 0,5 gives 1,5 / 0,5 = 3
        // packages. Below the threshold, with a zero or negative one, or with thresholds switched
        // off, the package quantity is 1. The unit follows the barcode that matched, KASA for the
        // first and KOLİ for the second.
        const QList<Durum> durumlar{
            {"scale, below the threshold", "2712345015009", 2, 0, true, 1.5, 1, "KASA"},
            {"scale, threshold 0", "2712345015009", 0, 0, true, 1.5, 1, "KASA"},
            {"scale, threshold 0,5", "2712345015009", 0.5, 0, true, 1.5, 3, "KASA"},
            {"scale, no threshold", "2712345015009", 0.5, 0, false, 1.5, 1, "KASA"},
            {"second barcode, negative threshold", "8690002", 0, -1, true, 1, 1, "KOLİ"},
        };
        for (const Durum& d : durumlar) {
            // All three threshold columns are written for every row, since the rows share one card
            // and a value left from the row before would change the package quantity.
            o.c.exec(s("UPDATE stoktanim SET AMBALAJBIRIMESIK1=?, AMBALAJBIRIMESIK2=?, AMBALAJBIRIMESIKVAR=? WHERE ID=?"),
                     {d.esik1, d.esik2, d.esikVar ? 1 : 0, o.stok});
            // Opened without a line, so that the scanned one is row 0 and the record count must be
            // exactly 1.
            std::unique_ptr<Tfaturafrm> w = o.yeni(s("F2"), false);
            // Set on the member and not through F9, which would record its own notice and break
            // the check below that a scan shows no dialog.
            w->barkodModu = true;
            QVERIFY(w->barkodKalemEkle(s(d.barkod)));
            const db::Dataset& rx = w->store().rx();
            const auto deger = [&](const char* k) { return rx.valueAt(0, rx.fieldIndex(s(k))); };
            QVERIFY2(gorulen().isEmpty(), qPrintable(QLatin1String(d.ad) + s(": ") + gorulen().join(u'|')));
            QCOMPARE(rx.recordCount(), 1);
            QCOMPARE(deger("MIKTAR").toDouble(), d.miktar);
            // QVERIFY2 instead of QCOMPARE so that a failure prints the row's name; the package
            // quantity is the value that varies with the thresholds.
            QVERIFY2(deger("MIKTARAMBALAJ").toDouble() == d.ambalaj, d.ad);
            QCOMPARE(deger("BIRIMAMBALAJ").toString(), s(d.ambalajBirim));
        }

        // Two scans of one card at different prices join one line without a question.
        o.c.exec(s("UPDATE stoktanim SET AMBALAJLIBIRIM=0 WHERE ID=?"), {o.stok});
        // Packages are off from here on, so that the two scans differ in price alone.
        std::unique_ptr<Tfaturafrm> w = o.yeni(s("F2"), false);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->barkodModu = true;
        QVERIFY(w->barkodKalemEkle(s("8690002")));
        // The price moves from 10 to 12 between the scans. The line already holds the card at 10,
        // and the second scan must still join it.
        o.c.exec(s("UPDATE stoktanim SET FIYAT1=12 WHERE ID=?"), {o.stok});
        QVERIFY(w->barkodKalemEkle(s("8690002")));
        QVERIFY2(gorulen().isEmpty(), qPrintable(gorulen().join(u'|')));
        QCOMPARE(w->store().rx().recordCount(), 1);
        // BARKOD2MIKTAR is 1, so the two scans add up to 1 + 1 = 2 on the one line.
        QCOMPARE(w->store().rx().valueAt(0, w->store().rx().fieldIndex(s("MIKTAR"))).toDouble(), 2.0);
        // The focus is back in r1, ready for the next scan. This needs a shown window, hence the
        // wait for exposure that the rows above do without.
        QCOMPARE(QApplication::focusWidget(), w->r1);
    }

    // F9 and blabel3 switch the mode with their notices; switching on empties the editor; the
    // timer blinks "Barkod" while it is on and hides it when off. One screenshot in barcode mode.
    void barcodeModeAndTimer()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tfaturafrm> w = o.yeni(s("F2"));
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // The interval and the running state are checked here, and the ticks below are then made
        // by calling the handler directly, so the test neither waits for real half seconds nor
        // depends on their timing.
        QCOMPARE(w->Timer1->interval(), 500);
        QVERIFY(w->Timer1->isActive());
        // Text left in the editor would run together with the next scanned code, so switching the
        // mode on has to remove it.
        w->r1->setText(s("ÇAY"));
        w->blabel3->trigger();
        QVERIFY(w->barkodModu);
        QVERIFY(w->r1->text().isEmpty());
        QVERIFY(w->barkodlabel->isVisible());
        w->Timer1Timer();
        QVERIFY(w->barkodlabel->isHidden());
        w->Timer1Timer();
        QVERIFY(w->barkodlabel->isVisible());
        QVERIFY(pencere::ekranGoruntusu(*w, "faturafrm_barkod_modu"));
        w->r1->setFocus();
        QTest::keyClick(w->r1, Qt::Key_F9);
        QVERIFY(!w->barkodModu);
        QCOMPARE(gorulen(), (QStringList{s("bilgi2:Barkod Modu"), s("bilgi2:Barkod Modu Kapalı")}));
        // Two ticks, because one would prove nothing: a label still blinking would be hidden by
        // the first tick as well and come back with the second.
        w->Timer1Timer();
        w->Timer1Timer();
        QVERIFY(w->barkodlabel->isHidden());
    }

    // F11 lets the line table fill the window with the focus in the editor; F11 again, F12 or
    // entering the header bring the middle part back; a new document shows it again too.
    void widenLineTable()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tfaturafrm> w = o.yeni(s("F2"));
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // The height with the middle part shown, kept as the measure for the widened table.
        const int dar = w->DBGrid2->height();
        // The focus starts in r2, so finding it in r1 afterwards proves that F11 moved it. A
        // QVERIFY in here returns from the lambda only: the failure is recorded, but the test runs
        // on.
        const auto genislet = [&] {
            w->r2->setFocus();
            QTest::keyClick(w->r2, Qt::Key_F11);
            QVERIFY(w->panelfaturaorta->isHidden());
            QCOMPARE(QApplication::focusWidget(), w->r1);
        };
        genislet();
        // Tried repeatedly because the layout hands out the freed height only once events have
        // been processed; hiding the panel does not resize the grid at once.
        QTRY_VERIFY(w->DBGrid2->height() > dar);
        QTest::keyClick(w->r1, Qt::Key_F11);
        QVERIFY(!w->panelfaturaorta->isHidden());
        genislet();
        const bool hareketler = w->gpanel5->isHidden();
        QTest::keyClick(w->r1, Qt::Key_F12);
        QVERIFY(!w->panelfaturaorta->isHidden());
        Q_UNUSED(hareketler)
        genislet();
        // The focus event is sent to f2 by hand, so its reaction is tested without the real focus
        // having to move there.
        QFocusEvent giris(QEvent::FocusIn);
        QApplication::sendEvent(w->f2, &giris);
        QVERIFY(!w->panelfaturaorta->isHidden());
        genislet();
        // With the other line fields chosen the table is still wide, so the first switch brings
        // the middle part back and the second widens again. This time the focus must go to g1 and
        // not to r1.
        w->kalemAlaniSec(1);
        w->blabel4Click();
        w->blabel4->trigger();
        QVERIFY(w->panelfaturaorta->isHidden());
        QCOMPARE(QApplication::focusWidget(), w->g1);
        // The document is opened while the table is still wide; otherwise the check after it would
        // pass without testing anything.
        w->cariYeniEvrakAc(s("F2"), false, o.cari, QDate(2026, 3, 1));
        QVERIFY(!w->panelfaturaorta->isHidden());
    }

    // The clerk types the invoice's date (the day alone, with dots, as bare digits, or nothing on a
    // date left as it stands), tabs on to the waybill number and types it: the stored invoice has
    // the date as typed, not one with its month or year changed, and the number.
    void dateThenTabThenWaybill_data()
    {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QDate>("tarih");
        // The document is dated 01.03.2026, so a lone 24 must give 24.03.2026 with month and year
        // kept. The other rows replace the whole date or, with nothing typed, leave it.
        QTest::newRow("day") << s("24") << QDate(2026, 3, 24);
        QTest::newRow("dotted") << s("25.12.2026") << QDate(2026, 12, 25);
        QTest::newRow("digits") << s("25122026") << QDate(2026, 12, 25);
        QTest::newRow("tabbed through") << QString() << QDate(2026, 3, 1);
    }
    void dateThenTabThenWaybill()
    {
        QFETCH(QString, yazilan);
        QFETCH(QDate, tarih);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tfaturafrm> w = o.yeni(s("F2"));
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // QApplication::focusWidget() is null while no window of the application is active, and
        // the keys below are sent to whatever it returns.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        // The Tab reason is passed because a field can react to how it was entered; Qt's line
        // edits, for one, select their text when reached by Tab.
        w->f2->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(w->f2->hasFocus());
        // Keys go to the widget holding the focus, as from a real keyboard, and not to a named
        // field. A Tab landing in the wrong place is therefore noticed.
        QTest::keyClicks(QApplication::focusWidget(), yazilan);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->f3);
        QTest::keyClicks(QApplication::focusWidget(), s("D002"));
        QCOMPARE(w->f3->text(), s("D002"));
        // The field is checked before saving and the row after it, so a failure shows whether the
        // typing or the storing changed the date.
        QCOMPARE(w->f2->date(), tarih);
        QVERIFY2(w->duzelt_kaydetClick(), qPrintable(gorulen().join(u'|')));
        db::Dataset d;
        QVERIFY(o.c.query(s("SELECT TARIH, IRSALIYENO FROM fatura WHERE ID=?"), d, {w->faturaId}));
        QCOMPARE(d.dateTime(s("TARIH")).date(), tarih);
        QCOMPARE(d.text(s("IRSALIYENO")), s("D002"));
    }

    // The lock picture: locking a saved document blinks it until the save, then it stays;
    // unlocking a locked one hides it at once.
    void lockPicture()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tfaturafrm> w = o.yeni(s("F2"));
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QCOMPARE(w->kilittimer->interval(), 500);
        // The document is saved first, so that the lock is the only difference between the window
        // and the stored row.
        QVERIFY(w->duzelt_kaydetClick());
        QVERIFY(w->kilitimage->isHidden());
        w->kilitbutonpanel->click();
        // Two states are kept apart: the lock as shown in the window and the lock as stored. The
        // picture blinks while the first is set and the second is not.
        QVERIFY(w->kilitliGorunum && !w->kilitliKayit);
        QVERIFY(w->kilitimage->isVisible()); // at once
        w->kilittimerTimer();
        QVERIFY(w->kilitimage->isHidden());
        w->kilittimerTimer();
        QVERIFY(w->kilitimage->isVisible());
        // This third tick leaves the picture in its hidden phase, so the check after the save
        // cannot pass merely because the blink happened to be showing it.
        w->kilittimerTimer();
        QVERIFY(w->duzelt_kaydetClick());
        QVERIFY(w->kilitimage->isVisible()); // stored: steady from the save on
        // A picture that still blinked would be hidden by the first of these ticks.
        for (int i = 0; i < 3; ++i) {
            w->kilittimerTimer();
            QVERIFY(w->kilitimage->isVisible());
        }
        w->kilitbutonpanel->click();
        QVERIFY(!w->kilitliGorunum);
        QVERIFY(w->kilitimage->isHidden());
        // Nothing has been saved since the unlocking, yet one more tick must not bring the picture
        // back: only a lock waiting to be stored blinks.
        w->kilittimerTimer();
        QVERIFY(w->kilitimage->isHidden());
    }

    // The popup menus in their order; the F9/F11/F12 items hidden with no document open; the
    // kind change offered on an invoice, not on a retail slip; the line grid's colours by kind.
    // One screenshot of each menu open.
    void popupMenus()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        // Built by hand instead of through yeni(), which opens the document with an account. Here
        // the document has none at first, and cariAta() below is what makes the three items
        // visible.
        std::unique_ptr<Tfaturafrm> w(new Tfaturafrm(o.c));
        w->yeniEvrakAc(s("F2"), false, QDate(2026, 3, 1));
        w->goster();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        for (QAction* a : {w->blabel3, w->blabel4, w->f12menuitem})
            QVERIFY(!a->isVisible());
        w->cariAta(o.cari);
        for (QAction* a : {w->blabel3, w->blabel4, w->f12menuitem})
            QVERIFY(a->isVisible());
        // Separators are left out, hidden items are not, so the lists below fix the texts and
        // their order whatever is visible at the moment.
        const auto metinler = [](QMenu* m) {
            QStringList r;
            for (QAction* a : m->actions())
                if (!a->isSeparator())
                    r << a->text();
            return r;
        };
        QCOMPARE(metinler(w->popup),
                 (QStringList{s("[F9] Barkod Modu / Barkod Modu Kapalı"), s("[F11] Kalem Tablosunu Genişlet / Daralt"),
                              s("[F12] Cari Hesap Bilgileri / Kayıt Geçmişi"), s("Yeni Cari Hareket"),
                              s("Fatura Tipini Değiştir"), s("Tevkifat Uygula"), s("Terminal / Plasiyer Bağlantısı [Yok]"),
                              s("Tutar Kampanyalarını (3.ve 4.Tip Kampanyalar) Uygula"), s("İskonto Yansıtmaları"),
                              s("Barkod Detayları"), s("Merkez Bankası Döviz Kurları"), s("[Ctrl-P] Yazdır"),
                              s("Yazdır (Boş A4)"), s("Yazdır (Boş A5)")}));
        QCOMPARE(metinler(w->kalemPopup),
                 (QStringList{s("Kalemi Düzeltme Alanlarına Taşı"), s("Satırı Sil"), s("Tevkifat Oranını Değiştir"),
                              s("Depo Dağılımı"), s("Kalem Detayları"), s("Fiyatları Fiyat Listesinden Al"),
                              s("Excel'e Gönder")}));
        QCOMPARE(metinler(w->PopupMenu2), (QStringList{s("Hareket Ayrıntısını Göster"), s("Yeni Cari İşlem")}));

        // popup() returns at once, unlike exec(), so the test can take the picture and hide the
        // menu itself.
        const auto menuAc = [&](QMenu* m, const char* ad) {
            m->popup(w->mapToGlobal(QPoint(40, 40)));
            QVERIFY(QTest::qWaitForWindowExposed(m));
            QVERIFY(pencere::ekranGoruntusu(*m, ad));
            m->hide();
        };
        // This menu is opened through its button handler and not through menuAc, since the handler
        // is also what decides whether the kind change is offered.
        w->eksecenekbutonClick();
        QVERIFY(QTest::qWaitForWindowExposed(w->popup));
        QVERIFY(w->ftd->menuAction()->isVisible());
        QVERIFY(pencere::ekranGoruntusu(*w->popup, "faturafrm_popupmenu3"));
        w->popup->hide();
        faturaornek::rxSatiri(w->store().rx(), o.stok, 2, 10);
        w->kalemleriDegisti();
        menuAc(w->kalemPopup, "faturafrm_popupmenu1");
        menuAc(w->PopupMenu2, "faturafrm_popupmenu2");

        // Colours of the first column: stock blue, income/expense red, deposit pink.
        db::Dataset& rx = w->store().rx();
        // setValue() writes to the current row, the one just appended, so each KALEMTIP has to be
        // set before the next line is added. Row 0 is the stock line from above, row 1 gets type 1
        // and row 2 type 2.
        faturaornek::rxSatiri(rx, o.stok, 1, 5);
        rx.setValue(s("KALEMTIP"), 1);
        faturaornek::rxSatiri(rx, o.stok, 1, 5);
        rx.setValue(s("KALEMTIP"), 2);
        w->kalemleriDegisti();
        const auto renk = [&](int satir, int sutun) {
            return w->DBGrid2->model()->index(satir, sutun).data(Qt::BackgroundRole).value<QColor>();
        };
        QCOMPARE(renk(0, 0), QColor(Qt::blue));
        QCOMPARE(renk(1, 0), QColor(Qt::red));
        QCOMPARE(renk(2, 0), QColor(255, 102, 255));
        // Only the first column carries the type's colour; the cell beside it must not be blue.
        QVERIFY(renk(0, 1) != QColor(Qt::blue));

        std::unique_ptr<Tfaturafrm> fis = o.yeni(s("F5"));
        fis->eksecenekbutonClick();
        QVERIFY(!fis->ftd->menuAction()->isVisible());
        fis->popup->hide();
    }

    // Header hints: the number fields' on entry when filled and while typing; a name typed in
    // g2 without a card is refused back to g1; the g1 button picks as F2 does.
    void headerHintsAndHandlers()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tfaturafrm> w = o.yeni(s("F2"));
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // Returns the joined texts of all labels in the hint's panel, or an empty text while no
        // such hint is visible, so one call answers both whether the hint is shown and what it
        // offers.
        const auto ipucu = [&]() -> QString {
            // The hint panel's texts, found by its first shortcut's.
            for (QLabel* l : w->findChildren<QLabel*>())
                if (l->isVisible() && l->text().contains(s("Seriden Evrak Numarası Getir"))) {
                    QStringList metinler;
                    for (QLabel* k : l->parentWidget()->findChildren<QLabel*>())
                        metinler << k->text();
                    return metinler.join(u'|');
                }
            return {};
        };
        // Emptied before it gets the focus: entering an empty number field must show no hint, the
        // first letter brings it, and deleting that letter takes it away.
        w->f1->clear();
        w->f1->setFocus();
        QVERIFY(ipucu().isEmpty());
        QTest::keyClicks(w->f1, s("A"));
        QVERIFY(!ipucu().isEmpty());
        QVERIFY(!ipucu().contains(s("F6")));
        QTest::keyClick(w->f1, Qt::Key_Backspace);
        QVERIFY(ipucu().isEmpty());
        w->f1->setText(s("FF000001"));
        // The focus leaves and returns because setFocus() on a field that already has it gives no
        // new entry, and the F6 hint appears on entering a filled field, not while typing.
        w->f2->setFocus();
        w->f1->setFocus();
        QVERIFY(ipucu().contains(s("F6")));

        w->kalemAlaniSec(1);
        w->g2->setFocus();
        QTest::keyClicks(w->g2, s("kira"));
        // Tested with contains because all four letters are sent to g2 itself, even if the focus
        // has moved after the first, so the notice may come more than once.
        QVERIFY(gorulen().contains(s("hata2:Gelir/Gider/Hizmet kartı seçin")));
        QCOMPARE(QApplication::focusWidget(), w->g1);

        const qint64 gg = faturaornek::ekle(o.c, "gelirgidertanim",
                                            {{s("KARTKODU"), s("600.01")}, {s("KARTISMI"), s("Hizmet Geliri")},
                                             {s("KDVORAN"), 20}, {s("TIP"), 1}, {s("AKTIF"), 1}});
        DialogSeam::instance().clear();
        // The answer picks row 0 of the picker, which must be the card just inserted; the
        // comparison with gg confirms it.
        DialogSeam::instance().queueResult(scm::kKabul, {}, {0}, s("sec"));
        w->g1Buton->trigger();
        QVERIFY2(w->editor().gelirGiderId == gg, qPrintable(gorulen().join(u'|')));
        QCOMPARE(w->g2->text(), s("Hizmet Geliri"));
        QCOMPARE(core::FieldBindings::tutarDegeri(w->g8->text()), 1.0);
    }

    // F6/F7 in the document discounts on a 10 x 100,00 line at VAT 18 (total 1.180,00, base
    // 1.000,00): the number dialog's answer as a clerk types it, the rate the field gets, the
    // total after it, and the refusal. No answer takes the dialog's default (F7: the current
    // discount amount, which keeps the rate); Esc (-1) changes nothing.
    void discountKeys_data()
    {
        QTest::addColumn<QString>("alan");
        QTest::addColumn<int>("tus");
        QTest::addColumn<double>("oncekiOran");
        QTest::addColumn<int>("sonuc");
        QTest::addColumn<QString>("cevap");
        QTest::addColumn<double>("oran");
        QTest::addColumn<double>("toplam");
        QTest::addColumn<QString>("mesaj");
        const QString gecersiz = s("hata:Tutar İskonto Oranı Belirlemek İçin Geçersiz");
        // F6 turns a wanted total into a rate: 1 - 1000 / 1180 is 15,254 %, kept as 15,25. The
        // rounding shows in the total: 847,50 x 1,18 = 1.000,05 and not 1.000,00.
        QTest::newRow("F6 wanted total") << "i1" << int(Qt::Key_F6) << 0.0 << scm::kKabul << s("1.000,00") << 15.25
                                         << 1000.05 << QString();
        // At 10 % the total is 1.062,00. The missing share, 1 - 1000 / 1062 = 5,84 %, is added to
        // the rate, giving 15,84 and 841,60 x 1,18 = 993,09. The total ends below the wanted one
        // because that share is measured on the discounted total but applied to the full base.
        QTest::newRow("F6 adds to the rate") << "i2" << int(Qt::Key_F6) << 10.0 << scm::kKabul << s("1.000,00")
                                             << 15.84 << 993.09 << QString();
        QTest::newRow("F6 above the total") << "i1" << int(Qt::Key_F6) << 0.0 << scm::kKabul << s("2.000,00") << 0.0
                                            << 1180.0 << gecersiz;
        // The limit itself is refused too: a wanted total has to be below the present one.
        QTest::newRow("F6 equal to the total") << "i1" << int(Qt::Key_F6) << 0.0 << scm::kKabul << s("1.180,00") << 0.0
                                               << 1180.0 << gecersiz;
        QTest::newRow("F6 Esc") << "i1" << int(Qt::Key_F6) << 5.0 << scm::kRed << s("900") << 5.0 << 1121.0 << QString();
        // With no rate to scale, F7 measures the amount against the base: 50 of 1.000,00 is 5 %,
        // and 950 x 1,18 = 1.121,00.
        QTest::newRow("F7 from the base") << "i1" << int(Qt::Key_F7) << 0.0 << scm::kKabul << s("50") << 5.0 << 1121.0
                                          << QString();
        // 10 % is an amount of 100,00, so asking for 200,00 doubles the rate to 20, and 800 x 1,18
        // = 944,00.
        QTest::newRow("F7 scales the rate") << "i2" << int(Qt::Key_F7) << 10.0 << scm::kKabul << s("200,00") << 20.0
                                            << 944.0 << QString();
        // The 0 marks a row for which no answer is queued, so the dialog's own default of 100,00
        // comes back and the rate stays at 10.
        QTest::newRow("F7 default keeps it") << "i2" << int(Qt::Key_F7) << 10.0 << 0 << QString() << 10.0 << 1062.0
                                             << QString();
        // 1.500,00 of 1.000,00 would be 150 %; the rate stops at 100 and the total at zero,
        // without a message.
        QTest::newRow("F7 capped at 100") << "i1" << int(Qt::Key_F7) << 0.0 << scm::kKabul << s("1.500,00") << 100.0
                                          << 0.0 << QString();
        QTest::newRow("F7 Esc") << "i1" << int(Qt::Key_F7) << 0.0 << scm::kRed << s("50") << 0.0 << 1180.0 << QString();
    }
    void discountKeys()
    {
        QFETCH(QString, alan);
        QFETCH(int, tus);
        QFETCH(double, oncekiOran);
        QFETCH(int, sonuc);
        QFETCH(QString, cevap);
        QFETCH(double, oran);
        QFETCH(double, toplam);
        QFETCH(QString, mesaj);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tfaturafrm> w = o.yeni(s("F2"), false);
        faturaornek::rxSatiri(w->store().rx(), o.stok, 10, 100);
        w->kalemleriDegisti();
        QLineEdit* e = alan == QLatin1String("i1") ? w->i1 : w->i2;
        // The earlier rate is set before the key because both F6 and F7 start from the rate and
        // total in force at that moment.
        core::sayiAlaniYaz(e, oncekiOran);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        e->setFocus();
        DialogSeam::instance().clear();
        if (sonuc != 0)
            DialogSeam::instance().queueResult(sonuc, cevap, {}, QLatin1String(scm::tur::sayi));
        QTest::keyClick(e, Qt::Key(tus));
        const QStringList g = gorulen();
        // Guards the first() below, which must not be called on an empty list.
        QVERIFY2(!g.isEmpty(), "no dialog");
        QCOMPARE(g.first(), (tus == Qt::Key_F6 ? s("sayi:Evrak Tutarı")
                                               : s("sayi:İskonto Tutarı (0.01 hassasiyetli en uygun yüzde değeri "
                                                   "hesaplanır)")));
        // Everything after the number dialog must be the refusal or nothing at all, so an
        // unexpected extra message fails the row as well.
        QCOMPARE(g.mid(1), mesaj.isEmpty() ? QStringList() : QStringList{mesaj});
        QCOMPARE(core::sayiAlaniDegeri(e), oran);
        QCOMPARE(w->genelToplam(), toplam);
    }

    // The two number dialogs shown for real and typed into; screenshots looked at.
    void discountKeyDialogs()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tfaturafrm> w = o.yeni(s("F2"), false);
        faturaornek::rxSatiri(w->store().rx(), o.stok, 10, 100);
        w->kalemleriDegisti();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        pencere::Betiksiz betiksiz;
        // Both steps run on one window, so the second starts at the first one's 15,25 %, an amount
        // of 152,50. Typing 305 doubles it to 30,5 %, and 695 x 1,18 = 820,10.
        const struct { Qt::Key tus; const char* resim; const char* yazi; double oran, toplam; } adimlar[] = {
            {Qt::Key_F6, "faturafrm_iskonto_f6", "1.000,00", 15.25, 1000.05},
            {Qt::Key_F7, "faturafrm_iskonto_f7", "305", 30.5, 820.1}};
        for (const auto& a : adimlar) {
            w->i1->setFocus();
            bool resim = false;
            // Handed over before the key is sent, because the key's call does not return while the
            // modal dialog is open; the typing has to happen from inside it.
            pencere::modaldaYap([&](QWidget* d) {
                resim = pencere::ekranGoruntusu(*d, a.resim);
                auto* sayi = d->findChild<QLineEdit*>(s("d8"));
                QVERIFY(sayi);
                // The dialog opens with a default value, which would otherwise mix with the typed
                // digits.
                sayi->clear();
                QTest::keyClicks(sayi, s(a.yazi));
                QTest::keyClick(sayi, Qt::Key_Return);
            });
            QTest::keyClick(w->i1, a.tus);
            // Still false if no dialog came up, so this also proves that the steps above were run.
            QVERIFY(resim);
            QCOMPARE(core::sayiAlaniDegeri(w->i1), a.oran);
            QCOMPARE(w->genelToplam(), a.toplam);
        }
    }
};

QTEST_MAIN(TestFaturafrmTuslar)
#include "test_faturafrm_tuslar.moc"
