// The line popups of a document offscreen on the run's engine: the stacked-discount sum and its
// window (typed rates, deletes, the two ways out), the banded line details that change nothing,
// the lines with their warehouses, the scanned-barcode rows of a new and a saved document and
// the stock area's history list they go to; one screenshot per window.
#include "invoices/faturakalemdetayfrm.h"
#include "invoices/fazlaiskontofrm.h"
#include "invoices/iskonto_alani.h"
#include "invoices/invoice_lines.h"
#include "invoices/line_popups.h"

#include "fatura_ornekleri.h"
#include "pencere_testi.h"

#include "db_error.h"
#include "opener_table.h"

#include "dbupdate/firm_test_database.h"
#include "grid/band_header.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "scm/dialog_sonuclari.h"
#include "stock/log1frm.h"
#include "stock/register_openers.h"
#include "ui/dialog_seam.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace invoices;
using faturaornek::s;
using ui::DialogSeam;

class TestLinePopups : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }

    void stackedDiscount_data()
    {
        QTest::addColumn<QList<double>>("oranlar");
        QTest::addColumn<double>("sonuc");
        QTest::newRow("10+10") << QList<double>{10, 10} << 19.0;
        QTest::newRow("10+10+50") << QList<double>{10, 10, 50} << 59.5;
        QTest::newRow("boş") << QList<double>{} << 0.0;
        QTest::newRow("tek") << QList<double>{12.5} << 12.5;
        QTest::newRow("üç kere üçte bir") << QList<double>{33.333, 33.333, 33.333} << 70.37;
        QTest::newRow("yüz") << QList<double>{100, 20} << 100.0;
    }
    void stackedDiscount()
    {
        QFETCH(QList<double>, oranlar);
        QFETCH(double, sonuc);
        QCOMPARE(fazlaIskontoSonucu(oranlar), sonuc);
    }

    // Rates typed as a clerk types them, a wrong entry refused, deletes down to none, and the two
    // ways out: "Tamam" gives the result, butonkapat the discount it was given.
    void stackedDiscountWindow()
    {
        DialogSeam::instance().clear();
        Tfazlaiskontofrm w;
        w.hazirla(10, 20, 5);
        QCOMPARE(w.Label3->text(), s("5,00"));
        QCOMPARE(w.Label5->text(), s("20,00"));
        QCOMPARE(w.res->text(), s("10,00"));
        QVERIFY(w.degerYaz(1, s("10")));
        QCOMPARE(w.res->text(), s("19,00"));
        // Down on the last row opens a new row for typing; Enter posts it.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.grid->setFocus();
        w.grid->setCurrentSourceRow(1);
        QTest::keyClick(w.grid, Qt::Key_Down);
        QVERIFY(QApplication::focusWidget() != w.grid);
        pencere::yaz(s("50"));
        pencere::tus(Qt::Key_Return);
        QTRY_COMPARE(w.sonuc(), 59.5); // the edit is posted once the key is handled
        QCOMPARE(w.rx().recordCount(), 3);
        QVERIFY(w.isVisible()); // Enter inside the edit only posts the row
        grid::GridModel& m = *w.grid->gridModel();
        // A wrong entry and a rate outside 0 to 100 (one of 150 % gave a result above 100 and a
        // negative line) are refused with their reason; the cell keeps its rate.
        const QList<QPair<QString, QString>> yanlislar{{s("5o"), s("Geçersiz sayı")},
                                                        {s("150"), s(core::kIskontoSiniri)},
                                                        {s("-10"), s(core::kIskontoSiniri)},
                                                        {s("100,01"), s(core::kIskontoSiniri)}};
        for (const auto& [yazilan, mesaj] : yanlislar) {
            QVERIFY2(!m.setData(m.index(2, 0), yazilan, Qt::EditRole), qPrintable(yazilan));
            QCOMPARE(DialogSeam::instance().last().text, mesaj);
            QCOMPARE(w.sonuc(), 59.5);
            QCOMPARE(m.data(m.index(2, 0)).toString(), s("50,00"));
        }
        QVERIFY(m.setData(m.index(2, 0), s("12,5"), Qt::EditRole)); // the third row rewritten
        QCOMPARE(w.res->text(), s("29,12"));
        QCOMPARE(m.data(m.index(2, 0)).toString(), s("12,50"));
        QVERIFY(pencere::ekranGoruntusu(w, "fazlaiskontofrm"));
        for (int i = 0; i < 3; ++i)
            w.satirSil(0);
        QCOMPARE(w.rx().recordCount(), 0);
        QCOMPARE(w.res->text(), s("0,00"));
        w.hide();

        // Through the entry: Esc (no answer) and butonkapat keep 7,5; "Tamam" answers the sum.
        QCOMPARE(fazlaiskonto_hesapla(7.5, 0, 0, nullptr), 7.5);
        DialogSeam::instance().queueResult(QDialog::Rejected);
        QCOMPARE(fazlaiskonto_hesapla(7.5, 0, 0, nullptr), 7.5);
        DialogSeam::instance().queueResult(QDialog::Accepted);
        QCOMPARE(fazlaiskonto_hesapla(7.456, 0, 0, nullptr), 7.46);
    }

    // The window's own copy of every field, shown as the document's line grid shows them;
    // closing with "Tamam [F5]" leaves the document's lines.
    void lineDetails()
    {
        db::Dataset rx = yeniRx();
        faturaornek::rxSatiri(rx, 7, 2, 12.5);
        rx.setValue(s("DEPOISIM"), s("MERKEZ Depo"));
        rx.setValue(s("EKTANIMRENK"), s("Kırmızı"));
        rx.setValue(s("KDVYUZDE"), 17.99);
        rx.setValue(s("MIKTARAMBALAJ"), 2.5);
        faturaornek::rxSatiri(rx, 8, 1, 3);
        rx.setValue(s("MIKTARAMBALAJ"), 3);
        rx.setValue(s("MIKTAR2"), 1234.5);
        rx.setValue(s("MIKTAR"), 12345.678);
        rx.moveTo(1);
        const QVector<db::Dataset::Row> once = rx.allRows();
        Tfaturakalemdetayfrm w;
        w.doldur(rx);
        QCOMPARE(w.rx().recordCount(), 2);
        QCOMPARE(w.rx().valueAt(0, w.rx().fieldIndex(s("EKTANIMRENK"))).toString(), s("Kırmızı"));
        const grid::GridModel& m = *w.cgridview->gridModel();
        QCOMPARE(m.columns().size(), 26);
        QCOMPARE(m.columns().at(12).caption, s("Depo"));
        QCOMPARE(m.columns().at(22).caption, s("Fiyat2"));
        // A rate set from a VAT amount and a package count of two and a half show as entered.
        const auto hucre = [&](int satir, int sutun) { return m.data(m.index(satir, sutun), Qt::DisplayRole).toString(); };
        QCOMPARE(hucre(0, 3), s("17,99"));
        QCOMPARE(hucre(1, 3), s("18"));
        QCOMPARE(hucre(0, 11), s("2,5"));
        QCOMPARE(hucre(1, 11), s("3"));
        // Both quantities group their thousands as the invoice's line grid does.
        QCOMPARE(hucre(1, 7), s("1.234,500"));
        QCOMPARE(hucre(1, 21), s("12.345,678"));
        QVERIFY(pencere::ekranGoruntusu(w, "faturakalemdetayfrm"));
        QCOMPARE(w.bantlar->bands(), (QStringList{s("Stok Kartı"), s("Değerler")}));
        w.tamamButon->click();
        QCOMPARE(rx.allRows(), once);
        QCOMPARE(rx.recNo(), 1);

        DialogSeam::instance().queueResult(QDialog::Accepted);
        faturakalemdetay_goster(rx, nullptr);
        QCOMPARE(DialogSeam::instance().last().caption, s("Kalem Detayları"));
        QCOMPARE(DialogSeam::instance().last().details, (QStringList{s("S7"), s("S8")}));
        QCOMPARE(rx.allRows(), once);
    }

    // One "|"-terminated text per line; a line without its own warehouse (or with the
    // document's) shows the document's, a line elsewhere its own.
    void linesWithWarehouses()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        const qint64 merkez = faturaornek::depo(c, s("MERKEZ")), sube = faturaornek::depo(c, s("ŞUBE"));
        db::Dataset rx = yeniRx();
        faturaornek::rxSatiri(rx, 1, 2.5, 12.5);
        rx.setValue(s("KI2"), 7.5);
        rx.setValue(s("EKTANIMSERINO"), s("SN-1"));
        rx.setValue(s("EKTANIMSONKULLANMA"), QDateTime(QDate(2027, 5, 1), QTime(0, 0)));
        faturaornek::rxSatiri(rx, 2, 1, 3, sube);
        faturaornek::rxSatiri(rx, 3, 1, 3, merkez);
        const QStringList satirlar = evrakIcerigiSatirlari(c, rx, merkez);
        QCOMPARE(satirlar.size(), 3);
        QCOMPARE(satirlar.at(0), s("S1|Çay|Adet|0|7,5|0|2,5|12,5|31,25|MERKEZ|MERKEZ Depo|SN-1|01.05.2027|||||"));
        QCOMPARE(satirlar.at(1).split(u'|').mid(9, 2), (QStringList{s("ŞUBE"), s("ŞUBE Depo")}));
        QCOMPARE(satirlar.at(1).split(u'|').value(12), QString()); // no expiry date
        QCOMPARE(satirlar.at(2).split(u'|').mid(9, 2), (QStringList{s("MERKEZ"), s("MERKEZ Depo")}));
        for (const QString& t : satirlar)
            QCOMPARE(t.count(u'|'), 17);
    }

    // A "|" typed in a name or a note keeps the columns in place, shown as the broken bar.
    void linesWithBarInTexts()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        const qint64 merkez = faturaornek::depo(c, s("MERKEZ"));
        db::Dataset rx = yeniRx();
        faturaornek::rxSatiri(rx, 1, 2.5, 12.5);
        rx.setValue(s("ISIM"), s("Çay | Şeker"));
        rx.setValue(s("EKTANIMEKACIKLAMA"), s("kutu|koli"));
        rx.setValue(s("EKTANIMRENK"), s("Kırmızı"));
        const QStringList satirlar = evrakIcerigiSatirlari(c, rx, merkez);
        QCOMPARE(satirlar.size(), 1);
        const QStringList alanlar = satirlar.at(0).split(u'|');
        QCOMPARE(alanlar.size(), 18);
        QCOMPARE(alanlar.at(1), s("Çay ¦ Şeker"));
        QCOMPARE(alanlar.at(6), s("2,5"));
        QCOMPARE(alanlar.at(9), s("MERKEZ"));
        QCOMPARE(alanlar.at(13), s("kutu¦koli"));
        QCOMPARE(alanlar.at(14), s("Kırmızı"));
    }

    // A new document has no rows (not those of slips with no document); a saved one its own rows
    // in scan order, shown by the stock area's history list.
    void barcodeDetails()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        const qint64 a = faturaornek::stok(c, s("A1")), b = faturaornek::stok(c, s("B2"));
        const auto okut = [&c](qint64 fatura, qint64 stok, double miktar) {
            faturaornek::ekle(c, "barkodhareketdetay", {{s("FATURAID"), fatura}, {s("STOKID"), stok}, {s("MIKTAR"), miktar}, {s("DFISNO"), 0}});
        };
        okut(0, a, 9); // a warehouse slip's row
        okut(41, b, 1);
        okut(41, a, 2.5);
        okut(42, a, 1);
        QCOMPARE(barkodDetaylari(c, 0).recordCount(), 0);
        const db::Dataset d = barkodDetaylari(c, 41);
        QCOMPARE(d.recordCount(), 2);
        QCOMPARE(d.valueAt(0, d.fieldIndex(s("STOKKOD"))).toString(), s("B2"));
        QCOMPARE(d.valueAt(1, d.fieldIndex(s("STOKID"))).toLongLong(), a);
        QCOMPARE(d.valueAt(1, d.fieldIndex(s("MIKTAR"))).toDouble(), 2.5);
        QCOMPARE(d.valueAt(1, d.fieldIndex(s("BIRIM"))).toString(), s("Adet"));

        stock::Tlog1frm w;
        w.doldur(d);
        QCOMPARE(w.grid()->rowCount(), 2);
        QCOMPARE(w.grid()->item(1, 1)->text(), s("A1 Çay"));
        QCOMPARE(w.grid()->item(1, 2)->text(), s("2,5"));
        QVERIFY(pencere::ekranGoruntusu(w, "log1frm_barkod_detaylari"));
        w.doldur(barkodDetaylari(c, 0));
        QCOMPARE(w.grid()->item(0, 1)->text(), s("<Liste Boş>"));

        // The stock area's entry shows its own window of the rows, modally.
        core::OpenerTable t;
        stock::registerOpeners(t);
        DialogSeam::instance().clear();
        t.log1.gecmisGoster(d);
        QCOMPARE(DialogSeam::instance().last().caption, s("İşlem Geçmişi"));
        QCOMPARE(DialogSeam::instance().last().details,
                 (QStringList{s("B2|B2 Çay|1|Adet"), s("A1|A1 Çay|2,5|Adet")}));
    }
};

QTEST_MAIN(TestLinePopups)
#include "test_line_popups.moc"
