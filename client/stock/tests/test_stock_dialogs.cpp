// The stock card's dialogs offscreen on the run's engine: the extra barcodes (adding, moving a
// row back into the fields, deleting, the empty list, the resolver finding a saved one), the
// barcode-template card (whole positions, fixed quantity, checks, delete, help, no record history) and the
// linked-product dialog's result and visibility rules; a screenshot of each.
#include "stok_ornekleri.h"

#include "pencere_testi.h"
#include "recording_exports.h"

#include "stock/detaybarkodfrm.h"
#include "stock/ekbarkodfrm.h"
#include "stock/stoktanimbagliurunfrm.h"

#include "bind_msg.h"
#include "bind_msg_table.h"
#include "u_genel_barkod.h"

#include "dbupdate/firm_test_database.h"
#include "scm/dialog_sonuclari.h"
#include "ui/dialog_seam.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

using stoktest::s;
using ui::DialogSeam;

namespace {

// The dialogs shown since the last clear, in order, as kind and text joined by a colon, such as
// "hata:Geçersiz sayı".
QStringList gorulen() { return openertest::shownDialogs(); }

// Gives null if the column's control is not a number box, and the callers use the result at once,
// so the name must be that of a numeric field.
QDoubleSpinBox* sayi(stock::Tdetaybarkodfrm& w, const char* k) { return qobject_cast<QDoubleSpinBox*>(w.alan(QLatin1String(k))); }
// The same for text fields, here KOD and ISIM.
QLineEdit* metin(stock::Tdetaybarkodfrm& w, const char* k) { return qobject_cast<QLineEdit*>(w.alan(QLatin1String(k))); }

// A rule with its switches on and values unlike 0, so that a value cleared by the dialog can be
// told from one that was never set. The ID given decides between another card and the item itself.
core::BagliUrunDegerleri dolu(qint64 bagli)
{
    core::BagliUrunDegerleri d;
    d.kullan = true;
    d.temelMiktar = 10;
    d.bagliUrunId = bagli;
    d.bagliMiktar = 1;
    d.onaylama = 1;
    d.iskontoDegistir = true;
    d.iskontoNDegistir[0] = true;
    d.iskontoN[0] = 7;
    // Discount 3 has a value but its switch is off. F5 must drop the 9 and F4 must leave it, which
    // is how the two results differ in linkedProduct.
    d.iskontoN[2] = 9;
    d.fiyatDegistir = true;
    d.fiyat = 3.5;
    return d;
}

// Puts a whole rule into one line so a data row can state the full result. In "1 10 0 1 1 1|100
// 7/0/0|1 3.5" the last number of the first part is the discount switch, 100 the three single
// switches, 7/0/0 their rates, and the end the price switch and price.
QString metinOf(const core::BagliUrunDegerleri& d)
{
    return QStringLiteral("%1 %2 %3 %4 %5 %6|%7%8%9 %10/%11/%12|%13 %14")
        .arg(d.kullan).arg(d.temelMiktar).arg(d.bagliUrunId).arg(d.bagliMiktar).arg(d.onaylama).arg(d.iskontoDegistir)
        .arg(d.iskontoNDegistir[0]).arg(d.iskontoNDegistir[1]).arg(d.iskontoNDegistir[2])
        .arg(d.iskontoN[0]).arg(d.iskontoN[1]).arg(d.iskontoN[2]).arg(d.fiyatDegistir).arg(d.fiyat);
}

} // namespace

// The dialogs are modal, so the opening call returns when the dialog closes. The steps are
// therefore handed to modaldaYap() before that call and run while it is open, and they have to end
// with done(1) or a key that closes it. What was stored is checked after the call returns.
class TestStockDialogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Answers then come from queueResult() and the shown texts are kept, so a question does
        // not wait for a user.
        DialogSeam::instance().setScripted(true);
        // Calls of ac_gezgin are recorded instead of carried out, and the help test reads them
        // from recording::calls().
        VELT_RECORD(core::bind::msgExports(), MSG, ac_gezgin);
    }
    // Qt Test calls this before each test and each data row, so the lists of shown dialogs and
    // recorded calls start empty and can be compared whole.
    void init()
    {
        DialogSeam::instance().clear();
        recording::calls().clear();
    }

    void extraBarcodes()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        const qint64 id = f.kart(QStringLiteral("S1"), QStringLiteral("ELMA"));
        // A quantity of 3 differs from a new card's 1, so the resolver's answer shows that it read
        // this card's setting.
        QVERIFY(f.exec(QStringLiteral("UPDATE stoktanim SET BARKOD1MIKTAR=3, BARKOD1TERAZIVAR=0 WHERE ID=%1").arg(id)));
        // The function hands out a reference to a shared dialog, so what one opening leaves behind
        // could reach the next.
        stock::Tekbarkodfrm& d = stock::ekbarkodfrm();
        pencere::modaldaYap([&d](QWidget*) {
            // The empty list answers both menu entries; both fields empty refuse the add.
            d.duzeltmeAlanlarinaTasi();
            d.sil();
            d.ekle();
            // The first pair has no barcode 2: one filled field is enough.
            d.barkod1()->setText(QStringLiteral("2000001"));
            QVERIFY(d.ekle());
            d.barkod1()->setText(QStringLiteral("2000002"));
            d.barkod2()->setText(QStringLiteral("9000002"));
            QVERIFY(d.ekle());
            QVERIFY(pencere::ekranGoruntusu(d, "ekbarkodfrm"));
            // Ends the modal loop so that ekBarkodlariAc() below can return.
            d.done(1);
        });
        d.ekBarkodlariAc(id);
        // Two refusals for the menu entries on the empty list, one for the add with both fields
        // empty, then one message for each saved pair.
        QCOMPARE(gorulen(), (QStringList{s("hata2:Giriş seçilmedi ya da liste boş"), s("hata2:Giriş seçilmedi ya da liste boş"),
                                         s("hata2:Barkod alanlarından en az birini doldurmalısınız"),
                                         s("bilgi2:Ek barkod kaydedildi"), s("bilgi2:Ek barkod kaydedildi")}));
        // The barcode left empty reads back as empty text and did not take a value from the pair
        // saved after it.
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT BARKOD2 FROM barkod WHERE BARKOD1='2000001'")).toString(), QString());
        // The list still holds both pairs after the dialog has closed.
        QCOMPARE(d.liste()->rowCount(), 2);

        // The resolver finds the saved extra barcode (read with barcode 1's settings).
        unsigned char slot = 0;
        // The start values differ from the expected result, so an output the resolver did not
        // write would be seen.
        double miktar = 0;
        qint64 birim = -1;
        // The resolver returns the card's ID and fills quantity and unit through its arguments;
        // the 3 is BARKOD1MIKTAR.
        QCOMPARE(core::barkod_coz(QStringLiteral("2000001"), slot, miktar, birim), id);
        QCOMPARE(miktar, 3.0);
    }

    // Barcodes typed at the keyboard are stored as text, exactly as typed (leading zeros, 13 and
    // 14 digits, letters); the resolver finds each, a scale card's extra code reads the weight
    // from the scanned label, and a deleted one resolves no more.
    void typedBarcodesKeptAndResolved_data()
    {
        // barkod1 and barkod2 are typed, taranan is the text handed to the resolver. slot is its
        // answer: 1 for barcode 1 and 0 for barcode 2.
        QTest::addColumn<bool>("terazi");
        QTest::addColumn<QString>("barkod1");
        QTest::addColumn<QString>("barkod2");
        QTest::addColumn<QString>("taranan");
        QTest::addColumn<int>("slot");
        QTest::addColumn<double>("miktar");
        // Stored as a number this code would come back as 8690001, so it shows that the text is
        // kept.
        QTest::newRow("leading zeros") << false << "0008690001" << "" << "0008690001" << 1 << 3.0;
        // Found as barcode 2, so the quantity is BARKOD2MIKTAR, 12, and not the 3 of barcode 1.
        QTest::newRow("13 digits in slot 2") << false << "" << "8690504001234" << "8690504001234" << 0 << 12.0;
        QTest::newRow("14 digits") << false << "08690504001234" << "" << "08690504001234" << 1 << 3.0;
        // Small and capital Turkish letters stay as typed, without the folding that the card's
        // unit names get.
        QTest::newRow("letters and Turkish letters") << false << s("ÇAY-ığ-01") << "" << s("ÇAY-ığ-01") << 1 << 3.0;
        // The label splits as 2800123, 01250 and a last 5. Characters 1 to 7 are the code, the 5
        // from character 8 are the weight, and the last digit is not read: 1250 thousandths times
        // the factor 1 give 1.25.
        QTest::newRow("scale label 1,250 kg") << true << "2800123" << "" << "2800123012505" << 1 << 1.25;
        // Splits as 0000123, 15000 and 0, which gives 15. The code keeps its four zeros, or it
        // would not be found.
        QTest::newRow("scale label leading zero code") << true << "0000123" << "" << "0000123150000" << 1 << 15.0;
    }
    void typedBarcodesKeptAndResolved()
    {
        QFETCH(bool, terazi);
        QFETCH(QString, barkod1);
        QFETCH(QString, barkod2);
        QFETCH(QString, taranan);
        QFETCH(int, slot);
        QFETCH(double, miktar);
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        const qint64 id = f.kart(QStringLiteral("S1"), s("ÇAY"));
        // QString::arg fills the lowest marker first, wherever it stands, so the ID goes to %1 at
        // the end and the scale flag to %2. Barcode 1 gets quantity 3 and barcode 2 quantity 12,
        // so the quantity alone tells which settings were used.
        QVERIFY(f.exec(QStringLiteral("UPDATE stoktanim SET BARKOD1MIKTAR=3, BARKOD1TERAZIVAR=%2, BARKOD1KODBASLANGIC=1,"
                                      " BARKOD1KODBOY=7, BARKOD1MIKTARBASLANGIC=8, BARKOD1MIKTARBOY=5, BARKOD1TERAZICARPAN=1,"
                                      " BARKOD2MIKTAR=12, BARKOD2TERAZIVAR=0, BARKOD2BIRIMID=2 WHERE ID=%1")
                           .arg(id)
                           .arg(terazi ? 1 : 0)));
        stock::Tekbarkodfrm& d = stock::ekbarkodfrm();
        // Works through the keyboard as a user would. Return in barcode 1 moves on to barcode 2,
        // and Return there saves the pair, so ekle() is not called here.
        pencere::modaldaYap([&](QWidget*) {
            d.barkod1()->setFocus();
            pencere::harfleriYaz(barkod1);
            QTest::keyClick(d.barkod1(), Qt::Key_Return);
            pencere::harfleriYaz(barkod2);
            QTest::keyClick(d.barkod2(), Qt::Key_Return);
            d.done(1);
        });
        d.ekBarkodlariAc(id);
        const db::Dataset r = f.db->query(QStringLiteral("SELECT BARKOD1,BARKOD2 FROM barkod WHERE STOKID=?"), {id});
        // The two fields make one row, also when one of them is empty.
        QCOMPARE(r.recordCount(), 1);
        QCOMPARE(r.text(QStringLiteral("BARKOD1")), barkod1);
        QCOMPARE(r.text(QStringLiteral("BARKOD2")), barkod2);

        // 9 and -1 appear in no expected result, so a value left unwritten fails.
        unsigned char bulunanSlot = 9;
        double bulunanMiktar = -1;
        qint64 birim = -1;
        QCOMPARE(core::barkod_coz(taranan, bulunanSlot, bulunanMiktar, birim), id);
        QCOMPARE(int(bulunanSlot), slot);
        QCOMPARE(bulunanMiktar, miktar);
        // The same text with a leading zero dropped or added is another barcode.
        if (!terazi) {
            // 0 means that no card was found. Scale rows are left out, since their code is cut
            // from the label by position and not compared as a whole.
            QCOMPARE(core::barkod_coz(u'0' + taranan, bulunanSlot, bulunanMiktar, birim), 0);
            if (taranan.startsWith(u'0'))
                QCOMPARE(core::barkod_coz(taranan.mid(1), bulunanSlot, bulunanMiktar, birim), 0);
        }

        // A second opening of the same card. The answer is queued before sil(), because the
        // question takes it at once.
        pencere::modaldaYap([&](QWidget*) {
            d.liste()->selectRow(0);
            DialogSeam::instance().queueResult(scm::kOnayEvet);
            d.sil();
            d.done(1);
        });
        d.ekBarkodlariAc(id);
        QCOMPARE(f.sayi(QStringLiteral("SELECT COUNT(*) FROM barkod WHERE STOKID=%1").arg(id)), 0);
        // The resolver must notice the delete, so it may not go on answering with the pair it
        // found before.
        QCOMPARE(core::barkod_coz(taranan, bulunanSlot, bulunanMiktar, birim), 0);
    }

    // A card whose ID is past 32 bits keeps its extra barcodes: the saved pair names that ID.
    void wideCardId()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        // Above 2147483647, the largest signed 32-bit number. Cut to 32 bits it would become
        // -1294967173, and the pair would belong to no card.
        const qint64 id = 3000000123LL;
        // The card is created normally and then given the large ID, so the table's own numbering
        // need not be moved.
        QVERIFY(f.exec(QStringLiteral("UPDATE stoktanim SET ID=%1 WHERE ID=%2").arg(id).arg(f.kart(QStringLiteral("S1"), QStringLiteral("ELMA")))));
        stock::Tekbarkodfrm& d = stock::ekbarkodfrm();
        pencere::modaldaYap([&d](QWidget*) {
            d.barkod1()->setText(QStringLiteral("8690001"));
            QVERIFY(d.ekle());
            // The list reads the pair back by the same ID, so a cut ID would leave it empty even
            // if the row was saved.
            QCOMPARE(d.liste()->rowCount(), 1);
            d.done(1);
        });
        d.ekBarkodlariAc(id);
        QCOMPARE(f.sayi(QStringLiteral("SELECT COUNT(*) FROM barkod WHERE STOKID=%1 AND BARKOD1='8690001'").arg(id)), 1);
    }

    // "Düzeltme Alanlarına Taşı" fills the fields and keeps the row until the corrected pair is
    // saved in its place; "Sil" asks (six trailing blanks) and tells.
    void moveAndDelete()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        const qint64 id = f.kart(QStringLiteral("S1"), QStringLiteral("ELMA"));
        // Two pairs, so that one can be corrected while the other is deleted.
        QVERIFY(f.exec(QStringLiteral("INSERT INTO barkod (STOKID, BARKOD1, BARKOD2) VALUES (%1, 'A1', 'A2'), (%1, 'B1', '')").arg(id)));
        stock::Tekbarkodfrm& d = stock::ekbarkodfrm();
        pencere::modaldaYap([&d, &f, id](QWidget*) {
            d.liste()->selectRow(0);
            d.duzeltmeAlanlarinaTasi();
            QCOMPARE(d.barkod1()->text(), QStringLiteral("A1"));
            QCOMPARE(d.barkod2()->text(), QStringLiteral("A2"));
            // The focus ends in the second field, from where Return saves the pair.
            QCOMPARE(QApplication::focusWidget(), d.barkod2());
            // Moving fills the fields and nothing else: both pairs are still listed and stored.
            QCOMPARE(d.liste()->rowCount(), 2);
            QCOMPARE(f.sayi(QStringLiteral("SELECT COUNT(*) FROM barkod WHERE STOKID=%1").arg(id)), 2);
            // Deletes the B1 pair while A1 is being corrected. The delete must not disturb the
            // correction waiting in the fields.
            d.liste()->selectRow(1);
            // Answered with no first, after which the list must still have both rows.
            DialogSeam::instance().queueResult(scm::kOnayHayir);
            d.sil();
            QCOMPARE(d.liste()->rowCount(), 2);
            DialogSeam::instance().queueResult(scm::kOnayEvet);
            d.sil();
            QCOMPARE(d.liste()->rowCount(), 1);
            // Barcode 1 changes while A2 stays in the second field. The save takes the place of
            // the moved row, so the count stays at 1 instead of rising to 2.
            d.barkod1()->setText(QStringLiteral("A1X"));
            QVERIFY(d.ekle());
            QCOMPARE(d.liste()->rowCount(), 1);
            d.done(1);
        });
        d.ekBarkodlariAc(id);
        QCOMPARE(f.sayi(QStringLiteral("SELECT COUNT(*) FROM barkod WHERE STOKID=%1").arg(id)), 1);
        // A2 stands beside A1X, so the corrected row kept its second barcode.
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT BARKOD2 FROM barkod WHERE BARKOD1='A1X'")).toString(), QStringLiteral("A2"));
        // The question appears twice, for no and for yes, but the message about the deletion once.
        // The texts are compared in full, so the trailing blanks count.
        const QString soru = s("onay:Ek barkod tanımı silinecek, emin misiniz?      ");
        QCOMPARE(gorulen(), (QStringList{soru, soru, s("bilgi2:Ek Barkod Tanımı Silindi"), s("bilgi2:Ek barkod kaydedildi")}));
    }

    // A pair moved into the fields and the dialog closed without a save stays as it was, and the
    // next opening's new pair does not replace it; a barcode takes at most its column's 20
    // characters as it is typed (a longer one failed on PostgreSQL).
    void movedPairKeptWhenClosed()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        const qint64 id = f.kart(QStringLiteral("S1"), s("ÇAY"));
        QVERIFY(f.exec(QStringLiteral("INSERT INTO barkod (STOKID, BARKOD1, BARKOD2) VALUES (%1, '8690001', '')").arg(id)));
        stock::Tekbarkodfrm& d = stock::ekbarkodfrm();
        pencere::modaldaYap([&d](QWidget*) {
            d.liste()->selectRow(0);
            d.duzeltmeAlanlarinaTasi();
            // The field is changed but ekle() is not called, so nothing of it may reach the table.
            d.barkod1()->setText(QStringLiteral("8690009"));
            d.done(1);
        });
        d.ekBarkodlariAc(id);
        // The same dialog is opened again. A row still marked for correction from the first
        // opening would be overwritten by this new pair.
        pencere::modaldaYap([&d](QWidget*) {
            QCOMPARE(d.liste()->rowCount(), 1);
            d.barkod1()->setFocus();
            // 26 characters are typed and 20 are taken: 18 up to the end of the long number, then
            // "(1".
            QTest::keyClicks(d.barkod1(), QStringLiteral("(01)08690001234567(17)2612"));
            QVERIFY(d.ekle());
            d.done(1);
        });
        d.ekBarkodlariAc(id);
        QCOMPARE(f.sayi(QStringLiteral("SELECT COUNT(*) FROM barkod WHERE STOKID=%1 AND BARKOD1='8690001'").arg(id)), 1);
        // The newest row is the one just typed, and it holds the shortened text.
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT BARKOD1 FROM barkod WHERE STOKID=? ORDER BY ID DESC LIMIT 1"), {id}).toString(),
                 QStringLiteral("(01)08690001234567(1"));
        // Two rows: the old pair was neither replaced nor lost.
        QCOMPARE(f.sayi(QStringLiteral("SELECT COUNT(*) FROM barkod WHERE STOKID=%1").arg(id)), 2);
    }

    // Typing stops at the columns' 20 characters, so both engines store what the field shows.
    // On SQLite a longer code stored earlier comes back whole when moved into the fields and is
    // added again whole; the next entry is limited again.
    void barcodeWidth()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        const qint64 id = f.kart(QStringLiteral("S1"), QStringLiteral("ELMA"));
        // SQLite does not enforce a column's declared length, so a longer code can be in the table
        // there. PostgreSQL refuses it, so that part is left out on that engine.
        const bool sqlite = f.db->engine() == db::Engine::Sqlite;
        const QString uzun = QStringLiteral("869000000000000012345"); // 21 digits
        if (sqlite)
            QVERIFY(f.exec(QStringLiteral("INSERT INTO barkod (STOKID, BARKOD1, BARKOD2) VALUES (%1, '%2', '')").arg(id).arg(uzun)));
        stock::Tekbarkodfrm& d = stock::ekbarkodfrm();
        pencere::modaldaYap([&](QWidget*) {
            // 25 digits and 26 characters are typed, and each field stops at 20. The second one
            // ends in "uzun-ya".
            QTest::keyClicks(d.barkod1(), QStringLiteral("1234567890123456789012345"));
            QTest::keyClicks(d.barkod2(), QStringLiteral("kutu-barkodu-uzun-yazilmis"));
            QCOMPARE(d.barkod1()->text(), QStringLiteral("12345678901234567890"));
            QVERIFY(d.ekle());
            if (sqlite) {
                // Row 0 is the long code, stored before the dialog was opened.
                d.liste()->selectRow(0);
                d.duzeltmeAlanlarinaTasi();
                // A QLineEdit also cuts text set from code to its maximum length, so the limit has
                // to be lifted for this row. Otherwise the correction would shorten a stored
                // barcode unnoticed.
                QCOMPARE(d.barkod1()->text(), uzun);
                QVERIFY(d.ekle());
                // After the save the limit is back: 21 digits are typed and 20 stay. This text is
                // not added, so it is missing from the expected rows.
                QTest::keyClicks(d.barkod1(), uzun);
                QCOMPARE(d.barkod1()->text(), uzun.left(20));
            }
            d.done(1);
        });
        d.ekBarkodlariAc(id);
        // Ordered by ID. The long code comes last although it was stored first, because saving it
        // again gave it a new and higher ID.
        QStringList beklenen{QStringLiteral("12345678901234567890|kutu-barkodu-uzun-ya")};
        if (sqlite)
            beklenen << uzun + u'|';
        QStringList kayitli;
        db::Dataset r = f.db->query(QStringLiteral("SELECT BARKOD1,BARKOD2 FROM barkod WHERE STOKID=? ORDER BY ID"), {id});
        for (r.first(); !r.eof(); r.next())
            kayitli << r.text(QStringLiteral("BARKOD1")) + u'|' + r.text(QStringLiteral("BARKOD2"));
        QCOMPARE(kayitli, beklenen);
    }

    // Positions are whole numbers; a fixed quantity keeps the shown values and loads as 0.
    void templateSave()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        // A window without a loaded card is a new template, which the title and the hidden delete
        // button show.
        stock::Tdetaybarkodfrm w(f.baglanti());
        QCOMPARE(w.windowTitle(), s("Yeni Barkod Şablonu"));
        // isVisibleTo() is used because the window itself is not shown; isVisible() would be false
        // for any of its controls.
        QVERIFY(!w.silDugmesi()->isVisibleTo(&w));
        // Refused for the missing code. The next save has a code and is refused for the missing
        // name, so one message comes at a time.
        w.kaydet();
        metin(w, "KOD")->setText(QStringLiteral("T1"));
        w.kaydet();
        QCOMPARE(gorulen(), (QStringList{s("hata:Şablon Kodu Belirtin"), s("hata:Şablon İsmi Belirtin")}));
        metin(w, "ISIM")->setText(QStringLiteral("TERAZI"));
        sayi(w, "URUNX")->setValue(3);
        // Set before the fixed quantity is chosen, so the 8 is a value that gets hidden and must
        // still be stored.
        sayi(w, "MIKTARX")->setValue(8);
        w.miktarSecimi()->setCurrentIndex(1); // "Miktarı Sabit Al"
        sayi(w, "MIKTARSABIT")->setValue(2.5);
        qobject_cast<QCheckBox*>(w.alan(QStringLiteral("URETIMTARIHI")))->setChecked(true);
        qobject_cast<QComboBox*>(w.alan(QStringLiteral("URETIMTARIHITIP")))->setCurrentIndex(5);
        sayi(w, "SERINOX")->setValue(4); // switched off: stored as shown
        // Drops the two refusals, so the list compared below begins with the save questions.
        DialogSeam::instance().clear();
        // With the answer no, kaydet() returns false and writes no row. The window keeps its
        // values, and the next call saves them.
        DialogSeam::instance().queueResult(scm::kOnayHayir);
        QVERIFY(!w.kaydet());
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM barkodtanim"), 0);
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QVERIFY(w.kaydet());
        QCOMPARE(gorulen(), (QStringList{s("onay:Barkod Şablon Kartı Kaydedilecek, Onaylıyor musunuz?"),
                                         s("onay:Barkod Şablon Kartı Kaydedilecek, Onaylıyor musunuz?"),
                                         s("bilgi2:Barkod Şablon Kartı Kaydedildi")}));
        QCOMPARE(w.windowTitle(), s("TERAZI [Barkod Şablonu]"));
        db::Dataset r = f.db->query(QStringLiteral("SELECT * FROM barkodtanim WHERE ID=?"), {w.kartId()});
        r.first();
        // MIKTAR is 0 for the fixed quantity and SERINO is 0 for the part switched off, yet
        // MIKTARX 8 and SERINOX 4 are stored as entered.
        const QList<std::pair<const char*, double>> beklenen{{"URUNX", 3}, {"MIKTAR", 0}, {"MIKTARX", 8}, {"MIKTARSABIT", 2.5},
                                                             {"URETIMTARIHI", 1}, {"URETIMTARIHITIP", 5}, {"SERINO", 0},
                                                             {"SERINOX", 4}, {"AKTIF", 1}};
        for (const auto& [k, v] : beklenen)
            QVERIFY2(r.number(QLatin1String(k)) == v, k);
        QVERIFY(w.kartYukle(w.kartId()));
        // The table holds 8 and 4, but after loading both show 0, as their parts are not in use.
        // The fixed 2.5 is in use and comes back.
        QCOMPARE(sayi(w, "MIKTARX")->value(), 0.0);
        QCOMPARE(sayi(w, "SERINOX")->value(), 0.0);
        QCOMPARE(sayi(w, "MIKTARSABIT")->value(), 2.5);
        // Positions and counts show as whole numbers, the fixed quantity with its decimals.
        QCOMPARE(sayi(w, "URUNX")->text(), QStringLiteral("3"));
        // Three decimals with a decimal comma; the position above has none.
        QCOMPARE(sayi(w, "MIKTARSABIT")->text(), QStringLiteral("2,500"));
        QVERIFY(!w.alan(QStringLiteral("MIKTARX"))->isVisibleTo(&w));
        QVERIFY(pencere::ekranGoruntusu(w, "detaybarkodfrm"));
    }

    // A position, a width or the multiplier typed with a fraction keeps its whole part, shown as
    // stored (the box rounded "12,6" to 13 while a truncation was due).
    void templateNumbersTruncated_data()
    {
        // kolon names both the control in the window and the column in the table.
        QTest::addColumn<QString>("kolon");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<double>("saklanan");
        QTest::addColumn<QString>("gorulen");
        // Cut and not rounded: 12,6 stays 12.
        QTest::newRow("code start 12,6") << "URUNX" << "12,6" << 12.0 << "12";
        // The dot parts the thousands and the comma the decimals, so this is 1234.9. It is stored
        // as 1234 and shown with its dot again.
        QTest::newRow("code width 1.234,9") << "URUNW" << "1.234,9" << 1234.0 << "1.234";
        // Rounding would give 1000, one digit longer than what was typed.
        QTest::newRow("multiplier 999,99") << "MIKTARC" << "999,99" << 999.0 << "999";
        QTest::newRow("quantity start 7") << "MIKTARX" << "7" << 7.0 << "7";
    }
    void templateNumbersTruncated()
    {
        QFETCH(QString, kolon);
        QFETCH(QString, yazilan);
        QFETCH(double, saklanan);
        QFETCH(QString, gorulen);
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        stock::Tdetaybarkodfrm w(f.baglanti());
        // The window is really shown here, because the entry is finished by the field losing the
        // focus.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        metin(w, "KOD")->setText(QStringLiteral("T2"));
        metin(w, "ISIM")->setText(s("GRAMAJ ŞABLONU"));
        QDoubleSpinBox* kutu = sayi(w, kolon.toLatin1().constData());
        kutu->setFocus();
        kutu->selectAll();
        QTest::keyClicks(kutu, yazilan);
        // Leaving the field ends the entry, and then the text is read and cut.
        QTest::keyClick(kutu, Qt::Key_Tab);
        QCoreApplication::processEvents();
        // Checked before the save, so the user sees the whole number that will be stored.
        QCOMPARE(kutu->text(), gorulen);
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QVERIFY(w.kaydet());
        // A column name cannot be bound as a parameter, so it is put into the text, while the ID
        // is bound.
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT %1 FROM barkodtanim WHERE ID=?").arg(kolon), {w.kartId()}).toDouble(), saklanan);
        QVERIFY(w.kartYukle(w.kartId()));
        QCOMPARE(sayi(w, kolon.toLatin1().constData())->text(), gorulen);
    }

    // Delete after the question; a card linked to the template keeps the ID. Help opens the page.
    void templateDeleteAndHelp()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        const qint64 sablon = f.db->insert(QStringLiteral("barkodtanim"), {QStringLiteral("KOD"), QStringLiteral("ISIM"), QStringLiteral("AKTIF")},
                                           {QStringLiteral("T1"), QStringLiteral("ETIKET"), 1});
        const qint64 kart = f.kart(QStringLiteral("S1"), QStringLiteral("ELMA"));
        // A card that uses the template, to see what the delete does to it.
        QVERIFY(f.exec(QStringLiteral("UPDATE stoktanim SET DETAYBARKOD1='1', DETAYBARKOD1ID=%1 WHERE ID=%2").arg(sablon).arg(kart)));
        stock::Tdetaybarkodfrm w(f.baglanti());
        QVERIFY(w.kartYukle(sablon));
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QVERIFY(w.sil());
        QCOMPARE(gorulen(), (QStringList{s("onay:Barkod Şablonu Silinecek. Emin misiniz?"), s("bilgi2:Barkod Şablonu Silindi")}));
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM barkodtanim"), 0);
        // The delete does not touch the card, so code that reads DETAYBARKOD1ID must expect an ID
        // whose template is gone.
        QCOMPARE(f.deger(kart, QStringLiteral("DETAYBARKOD1ID")).toLongLong(), sablon);
        // After the delete the window stands on a new record, so a save from here would not look
        // for the old row.
        QVERIFY(w.kayit().yeni());
        w.yardim();
        // One recorded call that holds both the title and the address of the page.
        QCOMPARE(recording::calls().size(), 1);
        QVERIFY(recording::calls().first().contains(s("VELTTicari WEB Görsel Yardım")));
        QVERIFY(recording::calls().first().contains(stock::barkodSablonuYardimAdresi()));
        QCOMPARE(stock::Tdetaybarkodfrm::tarihBicimleri().size(), 6);
    }

    // A template keeps no record of who saved it (its table has no such columns): a saved one
    // offers neither "Kayıt Bilgileri" nor "Kayıt Geçmişi". The first failed with the engine's
    // "no such column: KKULLANICI", the second showed an empty history.
    void templateHasNoRecordHistory()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        stock::Tdetaybarkodfrm w(f.baglanti());
        // Collects the visible buttons whose text starts with "Kayıt ". It is called after the
        // save and again after a load, as either could bring the buttons back.
        const auto gorunenDugmeler = [&w] {
            QStringList l;
            for (QPushButton* b : w.findChildren<QPushButton*>())
                if (b->isVisibleTo(&w) && b->text().startsWith(s("Kayıt ")))
                    l << b->text();
            return l;
        };
        metin(w, "KOD")->setText(QStringLiteral("T1"));
        metin(w, "ISIM")->setText(s("TERAZİ ETİKETİ"));
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QVERIFY(w.kaydet());
        QVERIFY(!w.kayit().yeni());
        QCOMPARE(gorunenDugmeler(), QStringList());
        QVERIFY(w.kartYukle(w.kayit().id()));
        QCOMPARE(gorunenDugmeler(), QStringList());
        // Clears the save's own dialogs. The two handlers are then called directly, and even
        // without their buttons they must show nothing.
        DialogSeam::instance().clear();
        w.kartBilgileri();
        w.kartGecmisi();
        QCOMPARE(gorulen(), QStringList());
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT ISIM FROM barkodtanim WHERE KOD='T1'")).toString(), s("TERAZİ ETİKETİ"));
    }

    // The result of "Tamam [F5]" by the switches, and "Kapat [F4]".
    void linkedProduct_data()
    {
        // durum picks the branch in the test. beklenen has the form of metinOf(), with B for the
        // linked card's ID, which is not known before the card is created.
        QTest::addColumn<QString>("durum");
        QTest::addColumn<bool>("sonuc");
        QTest::addColumn<QString>("beklenen");
        // With the rule off, the result is 0 throughout, price and quantities included.
        QTest::newRow("use flag off: all 0") << "kapali" << true << "0 0 0 0 0 0|000 0/0/0|0 0";
        // Discount 1 is switched off and its 7 goes; discount 2 is on with 5. The unused 9 of
        // discount 3 goes too.
        QTest::newRow("only discount 2 = 5") << "iskonto2" << true << "1 10 B 1 1 1|010 0/5/0|1 3.5";
        // The main discount switch clears the three single ones with their rates and leaves the
        // price alone.
        QTest::newRow("discount switch off") << "iskontosuz" << true << "1 10 B 1 1 0|000 0/0/0|1 3.5";
        // The item itself is stored as ID 0. The 7 stays because its switch is on, the 9 does not.
        QTest::newRow("item itself") << "kendisi" << true << "1 10 0 1 1 1|100 7/0/0|1 3.5";
        // "Başka Ürün" clicked again empties the code shown: no card is linked any more, and F5
        // is refused until one is picked; it confirmed as the item itself without a word.
        QTest::newRow("other product clicked again") << "baskaYine" << true << "1 10 0 1 1 1|100 7/0/0|1 3.5";
        // Closing without confirming leaves the rule as it was passed in, down to the unused 9.
        QTest::newRow("Kapat [F4]") << "kapat" << false << "1 10 B 1 1 1|100 7/0/9|1 3.5";
    }
    void linkedProduct()
    {
        QFETCH(QString, durum);
        QFETCH(bool, sonuc);
        QFETCH(QString, beklenen);
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        const qint64 id = f.kart(QStringLiteral("S1"), QStringLiteral("ELMA"));
        const qint64 bagli = f.kart(QStringLiteral("S2"), QStringLiteral("ARMUT"));
        // The linked card's unit differs from the ADET of the other card, so the label tells whose
        // unit is shown.
        QVERIFY(f.exec(QStringLiteral("UPDATE stoktanim SET BIRIM='KOLI' WHERE ID=%1").arg(bagli)));
        stock::Tstoktanimbagliurunfrm d(f.baglanti());
        core::BagliUrunDegerleri v = dolu(bagli);
        pencere::modaldaYap([&](QWidget*) {
            QVERIFY(d.baskaUrun()->isChecked());
            QCOMPARE(d.bagliBirim()->text(), QStringLiteral("KOLI"));
            QCOMPARE(d.temelBirim()->text(), QStringLiteral("ADET"));
            // The accessors count discounts from 1 while the arrays count from 0: iskonto(1) shows
            // iskontoN[0]. A rate is visible while its switch is on.
            QVERIFY(d.iskonto(1)->isVisible() && !d.iskonto(2)->isVisible());
            if (durum == QLatin1String("kapali")) {
                d.kullan()->setChecked(false);
                QVERIFY(!d.temelMiktar()->isVisible());
            } else if (durum == QLatin1String("iskonto2")) {
                d.iskontoNDegistir(1)->setChecked(false);
                d.iskontoNDegistir(2)->setChecked(true);
                d.iskonto(2)->setValue(5);
            } else if (durum == QLatin1String("iskontosuz")) {
                d.iskontoDegistir()->setChecked(false);
            } else if (durum == QLatin1String("baskaYine")) {
                // click() sends its signal even though the button is already chosen, and the
                // dialog then empties the code. The unit goes back to the item's own.
                d.baskaUrun()->click();
                QVERIFY(d.bagliKod()->isVisible() && d.bagliKod()->text().isEmpty());
                QCOMPARE(d.bagliBirim()->text(), QStringLiteral("ADET"));
                DialogSeam::instance().clear();
                // F5 is refused and the dialog stays open with the focus in the code field, where
                // the card has to be picked.
                pencere::tus(Qt::Key_F5);
                QCOMPARE(gorulen(), QStringList{s("hata:Başka Ürün için bağlı ürün kartı seçilmedi. Kartı seçin ya da "
                                                  "\"Ürünün Kendisi\" seçeneğini işaretleyin.")});
                QVERIFY(d.isVisible());
                QCOMPARE(QApplication::focusWidget(), d.bagliKod());
                // Choosing the item itself makes the rule complete again, so the F5 at the end can
                // close the dialog.
                d.kendisi()->click();
            } else if (durum == QLatin1String("kendisi")) {
                d.kendisi()->click();
                QVERIFY(!d.bagliKod()->isVisible());
                QCOMPARE(d.bagliBirim()->text(), QStringLiteral("ADET"));
            } else {
                // A change made before F4, to see that it is thrown away.
                d.kullan()->setChecked(false);
                QVERIFY(pencere::ekranGoruntusu(d, "stoktanimbagliurunfrm_kapali"));
                pencere::tus(Qt::Key_F4);
                // Leaves before the F5 below, which would otherwise go to a dialog that is already
                // closed.
                return;
            }
            if (durum == QLatin1String("iskonto2"))
                QVERIFY(pencere::ekranGoruntusu(d, "stoktanimbagliurunfrm"));
            pencere::tus(Qt::Key_F5);
        });
        // v is both input and output: true means that it holds the confirmed rule, false that it
        // was left alone.
        QCOMPARE(d.bagliUrunDuzenle(id, v), sonuc);
        QCOMPARE(metinOf(v), QString(beklenen).replace(u'B', QString::number(bagli)));
    }

    // A linked card deleted since the rule was saved shows "Başka Ürün" with no card, as a
    // click on it does, and F5 asks for a card; the dialog showed empty code and name and
    // confirmed the dead card's ID again.
    void deletedLinkedCardIsAskedFor()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        const qint64 id = f.kart(QStringLiteral("S1"), QStringLiteral("ELMA"));
        const qint64 bagli = f.kart(QStringLiteral("S2"), QStringLiteral("ARMUT"));
        // Removed straight from the table, so the rule in v now names an ID without a card.
        QVERIFY(f.exec(QStringLiteral("DELETE FROM stoktanim WHERE ID=%1").arg(bagli)));
        stock::Tstoktanimbagliurunfrm d(f.baglanti());
        core::BagliUrunDegerleri v = dolu(bagli);
        pencere::modaldaYap([&](QWidget*) {
            QVERIFY(d.baskaUrun()->isChecked());
            QVERIFY(d.bagliKod()->text().isEmpty());
            // With no linked card to read from, the unit shown is the item's own.
            QCOMPARE(d.bagliBirim()->text(), QStringLiteral("ADET"));
            DialogSeam::instance().clear();
            pencere::tus(Qt::Key_F5);
            QCOMPARE(gorulen(), QStringList{s("hata:Başka Ürün için bağlı ürün kartı seçilmedi. Kartı seçin ya da "
                                              "\"Ürünün Kendisi\" seçeneğini işaretleyin.")});
            QVERIFY(d.isVisible());
            // The refusal is settled without picking a card, and the second F5 is accepted.
            d.kendisi()->click();
            pencere::tus(Qt::Key_F5);
        });
        QVERIFY(d.bagliUrunDuzenle(id, v));
        // The linked ID is 0, so the ID of the deleted card is not saved again.
        QCOMPARE(metinOf(v), QStringLiteral("1 10 0 1 1 1|100 7/0/0|1 3.5"));
    }

    // Numbers typed the Turkish way are the ones confirmed, also when F5 comes while the last one
    // is still being typed; Enter moves on from a typed number.
    void linkedProductTyped_data()
    {
        // alan picks the box in the dialog and the matching field of the result.
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<double>("beklenen");
        QTest::newRow("minimum 12,5") << "temel" << "12,5" << 12.5;
        // The dot is read as a thousands mark: 1234.5 and not 1.234.
        QTest::newRow("minimum 1.234,5") << "temel" << "1.234,5" << 1234.5;
        QTest::newRow("linked 0,25") << "bagli" << "0,25" << 0.25;
        QTest::newRow("discount 12,5") << "iskonto" << "12,5" << 12.5;
        // Both marks at once and four decimals, which the price must keep.
        QTest::newRow("price 12.345.678,9012") << "fiyat" << "12.345.678,9012" << 12345678.9012;
    }
    void linkedProductTyped()
    {
        QFETCH(QString, alan);
        QFETCH(QString, yazilan);
        QFETCH(double, beklenen);
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        const qint64 id = f.kart(QStringLiteral("S1"), QStringLiteral("ELMA"));
        stock::Tstoktanimbagliurunfrm d(f.baglanti());
        core::BagliUrunDegerleri v = dolu(0);
        // Taken before the dialog opens. The pointer stays good over both openings, because d
        // lives until the end of the test.
        QDoubleSpinBox* kutu = alan == QLatin1String("temel") ? d.temelMiktar()
                               : alan == QLatin1String("bagli") ? d.bagliMiktar()
                               : alan == QLatin1String("iskonto") ? d.iskonto(1)
                                                                  : d.fiyat();
        // The first pass finishes the number with Return. In the second, F5 comes while the text
        // is still being typed, so the dialog has to read the open entry before it confirms.
        for (const bool enter : {true, false}) {
            pencere::modaldaYap([&](QWidget*) {
                kutu->setFocus();
                kutu->selectAll();
                pencere::harfleriYaz(yazilan);
                if (enter)
                    QTest::keyClick(kutu, Qt::Key_Return);
                pencere::tus(Qt::Key_F5);
            });
            QVERIFY(d.bagliUrunDuzenle(id, v));
            const double sonuc = alan == QLatin1String("temel") ? v.temelMiktar
                                 : alan == QLatin1String("bagli") ? v.bagliMiktar
                                 : alan == QLatin1String("iskonto") ? v.iskontoN[0]
                                                                    : v.fiyat;
            QCOMPARE(sonuc, beklenen);
        }
    }

    // A number typed wrong ("12,5x") and confirmed by F5 or "Tamam [F5]" is refused with
    // "Geçersiz sayı": the dialog stays open with the value it had, and the number typed again
    // is the one confirmed. The dialog closed as confirmed with the value from before the entry,
    // and the message came after it, when nothing could be corrected any more.
    void linkedProductMistypedRefused_data()
    {
        // The key and the button are tried separately: a click can move the focus out of the
        // field, a key does not.
        QTest::addColumn<bool>("dugmeyle");
        QTest::newRow("F5") << false;
        QTest::newRow("Tamam [F5] clicked") << true;
    }
    void linkedProductMistypedRefused()
    {
        QFETCH(bool, dugmeyle);
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        const qint64 id = f.kart(QStringLiteral("S1"), QStringLiteral("ELMA"));
        stock::Tstoktanimbagliurunfrm d(f.baglanti());
        core::BagliUrunDegerleri v = dolu(0);
        QPushButton* tamam = nullptr;
        // The button is looked up by its text, and the check below stops the test if that text
        // changes.
        for (QPushButton* b : d.findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Tamam [F5]"))
                tamam = b;
        QVERIFY(tamam);
        // Filled while the dialog is open and checked after it has closed, together with the
        // result.
        bool acikKaldi = false;
        QString gorunen;
        pencere::modaldaYap([&](QWidget*) {
            d.temelMiktar()->setFocus();
            d.temelMiktar()->selectAll();
            pencere::harfleriYaz(QStringLiteral("12,5x"));
            if (dugmeyle)
                QTest::mouseClick(tamam, Qt::LeftButton);
            else
                pencere::tus(Qt::Key_F5);
            QApplication::processEvents(); // the refusal's message comes from the event loop
            acikKaldi = d.isVisible();
            gorunen = d.temelMiktar()->text();
            // If the dialog has closed after all, nothing more is typed; the check of acikKaldi
            // below then reports it.
            if (!acikKaldi)
                return;
            // Corrects the entry and confirms again, which shows that the refusal leaves the
            // dialog usable.
            d.temelMiktar()->setFocus();
            d.temelMiktar()->selectAll();
            pencere::harfleriYaz(QStringLiteral("12,5"));
            pencere::tus(Qt::Key_F5);
        });
        QVERIFY(d.bagliUrunDuzenle(id, v));
        QVERIFY(acikKaldi);
        // The refused text is gone and the box shows the 10 it had before, with its three
        // decimals.
        QCOMPARE(gorunen, QStringLiteral("10,000"));
        // One message for the wrong entry, and none for the corrected one.
        QCOMPARE(gorulen(), QStringList{s("hata:Geçersiz sayı")});
        QCOMPARE(v.temelMiktar, 12.5);
    }

    // A card linked to itself shows "Ürünün Kendisi" and its own unit.
    void linkedToItself()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        const qint64 id = f.kart(QStringLiteral("S1"), QStringLiteral("ELMA"));
        stock::Tstoktanimbagliurunfrm d(f.baglanti());
        // Fills the dialog without opening it, which is enough to read its state; visibility is
        // therefore asked with isVisibleTo().
        d.doldur(id, dolu(id));
        QVERIFY(d.kendisi()->isChecked());
        QVERIFY(!d.bagliKod()->isVisibleTo(&d));
        QCOMPARE(d.bagliBirim()->text(), QStringLiteral("ADET"));
        // The card's own ID goes in and 0 comes out, so a link to itself has one stored form.
        QCOMPARE(d.sonuc().bagliUrunId, 0);
    }
};

// Supplies main() and the application object that the windows need; the .moc file below belongs to
// the Q_OBJECT class of this .cpp file.
QTEST_MAIN(TestStockDialogs)
#include "test_stock_dialogs.moc"
