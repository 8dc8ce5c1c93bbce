// The price-list editor's grid tools in the window offscreen on the run's engine, answered
// through the dialog seam: the check-box filter, placing with and without the list question,
// the percentage change through the copy dialog, the fill from a card column, find, and a
// screenshot with marked cells and the context menu open.
#include "fiyat_ornekleri.h"
#include "pencere_testi.h"

#include "pricing/fiyat2frm.h"
#include "pricing/fiyat_satir_modeli.h"
#include "pricing/register_openers.h"

#include "bind_dbu_table.h"
#include "grid/grid_view.h"

#include "dbupdate/firm_test_database.h"
#include "scm/dialog_sonuclari.h"
#include "ui/dialog_seam.h"

#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPainter>
#include <QTableView>
#include <QTest>

using namespace fiyattest;
using pricing::FiyatSatirModeli;
using pricing::Tfiyat2frm;
using ui::DialogSeam;

namespace {

// Queues one answer for the next dialog of kind tur. Answers have to be queued before the call
// that opens the dialog, and two of the same kind are used up in the order they were queued. The
// parameters are in another order than those of queueResult, so that value and rows can be left
// out here.
void cevap(const char* tur, int sonuc, const QVariant& deger = {}, const QList<int>& satirlar = {})
{
    DialogSeam::instance().queueResult(sonuc, deger, satirlar, QLatin1String(tur));
}

// Reads the grid as it is shown: each view row is turned into its source row first, because
// displayText takes source rows. A row with price 10 gives "A=10", one without a price "D=", so
// one comparison covers filter, order and prices.
QStringList gorunenler(Tfiyat2frm& w)
{
    QStringList out;
    for (int v = 0; v < w.model()->rowCount(); ++v) {
        const int r = w.model()->sourceRow(v);
        out << w.model()->displayText(r, FiyatSatirModeli::StokKod) + u'=' + w.model()->displayText(r, FiyatSatirModeli::Fiyat);
    }
    return out;
}

// Replaces the selection with the rows of these codes. The list must not be empty, since its first
// code also becomes the current cell.
void sec(Tfiyat2frm& w, const QStringList& kodlar)
{
    w.cgrid->clearSelection();
    // Each pass adds to the selection, as Select without Clear keeps the rows already chosen. The
    // Rows flag widens the index in column 0 to the whole row.
    for (const QString& k : kodlar)
        w.cgrid->selectionModel()->select(w.model()->index(w.model()->viewRow(w.satirOf(k)), 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // NoUpdate moves the current cell to the price of the first code and leaves the selection
    // built above alone.
    w.cgrid->selectionModel()->setCurrentIndex(w.model()->index(w.model()->viewRow(w.satirOf(kodlar.first())),
                                                                w.model()->modelColumnOf(FiyatSatirModeli::Fiyat)),
                                               QItemSelectionModel::NoUpdate);
}

// Picks the dialogs of one kind out of the seam's record, in the order they were shown. The record
// grows until clear(), so a check that counts or takes the first entry needs a clear() before its
// step.
QList<ui::ShownDialog> gorulen(const char* tur)
{
    QList<ui::ShownDialog> out;
    for (const ui::ShownDialog& d : DialogSeam::instance().shown())
        if (d.kind == QLatin1String(tur))
            out << d;
    return out;
}

// A recording stand-in for the spreadsheet export of the library.
struct Aktarim {
    // What the last export was given: field names, headings, and the stock code of each row in
    // dataset order.
    QStringList alanlar, basliklar, satirlar;
    bool sonuc = true;
};
Aktarim& aktarim()
{
    static Aktarim a;
    return a;
}
// Has the signature of the export entry it replaces. It walks the dataset from first() to the end,
// so the rows it records are those the caller passed on after filtering, and it needs a STOKKOD
// field in them.
bool aktarimKaydet(db::Dataset* d, QStringList* alanlar, QStringList* basliklar, QStringList*, const char*)
{
    aktarim().alanlar = *alanlar;
    aktarim().basliklar = *basliklar;
    aktarim().satirlar.clear();
    for (d->first(); !d->eof(); d->next())
        aktarim().satirlar << d->text(QStringLiteral("STOKKOD"));
    return aktarim().sonuc;
}

} // namespace

// One long scenario: each step starts from the prices, selection and check boxes the previous one
// left. A failed check returns from the function, so nothing after it runs.
class TestFiyat2frmAraclar : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    // Runs before each test function, so that no answer or shown dialog is carried over into it.
    void init() { DialogSeam::instance().clear(); }

    void gridTools()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        FiyatFirma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        // The FIYAT2 values 6, 0 and 8 on A, B and D are the source of the later fill from a card
        // column; P is the passive card.
        const qint64 a = stokKarti(c, "A", {{QStringLiteral("FIYAT2"), 6}});
        const qint64 b = stokKarti(c, "B", {{QStringLiteral("FIYAT2"), 0}});
        const qint64 p = stokKarti(c, "P", {{QStringLiteral("AKTIF"), 0}});
        stokKarti(c, "D", {{QStringLiteral("FIYAT2"), 8}, {QStringLiteral("OZELKOD2"), s("GIDA")}, {QStringLiteral("OZELKOD3"), s("ÇAY")}});
        const qint64 l = ekle(c, "fiyatliste", {{QStringLiteral("KOD"), "L1"}, {QStringLiteral("ISIM"), "Perakende"}, {QStringLiteral("AKTIF"), 1}});
        // D gets no line here, which makes it the card without a price. P has a price but is
        // passive, so each of the two check boxes has a row of its own to hide.
        for (auto [stok, fiyat] : {std::pair{a, 10.0}, std::pair{b, 20.0}, std::pair{p, 30.0}})
            ekle(c, "fiyatlistekalem", {{QStringLiteral("FIYATLISTEID"), l}, {QStringLiteral("STOKID"), stok},
                                        {QStringLiteral("FIYAT"), fiyat}, {QStringLiteral("ISKONTO1"), 2},
                                        {QStringLiteral("ISKONTO2"), -1}, {QStringLiteral("ISKONTO3"), -1},
                                        {QStringLiteral("ALTLISTEID"), 0}});
        pricing::registerOpeners(f.c.table());
        Tfiyat2frm w(c);
        w.resize(900, 520);
        QVERIFY(w.listeAc(l));
        QVERIFY(w.CheckBox1->isChecked() && w.CheckBox2->isChecked());
        QStringList basliklar;
        // Only the headings of columns left visible are gathered, in model order.
        for (int k = 0; k < w.model()->columnCount(); ++k)
            if (!w.cgrid->isColumnHidden(k))
                basliklar << w.model()->headerData(k, Qt::Horizontal).toString();
        QCOMPARE(basliklar, (QStringList{s("Stok Kod"), s("Stok İsim"), s("Özel Kod 1"), s("Özel Kod 2"), s("Özel Kod 3"),
                                         s("Fiyat"), s("İsk.1%"), s("İsk.2%"), s("İsk.3%")}));
        // satirOf finds D although the filter hides it at this point: it gives a source row, not a
        // view row.
        const int d = w.satirOf(QStringLiteral("D"));
        QCOMPARE(w.model()->displayText(d, FiyatSatirModeli::OzelKod2) + u'/' + w.model()->displayText(d, FiyatSatirModeli::OzelKod3),
                 s("GIDA/ÇAY"));
        // With both boxes ticked D is missing for want of a price and P because it is passive.
        QCOMPARE(gorunenler(w), (QStringList{"A=10", "B=20"}));
        // Unticking CheckBox2 lets the passive P in; unticking CheckBox1 after it lets in D, which
        // has no price.
        w.CheckBox2->setChecked(false);
        QCOMPARE(gorunenler(w), (QStringList{"A=10", "B=20", "P=30"}));
        w.CheckBox1->setChecked(false);
        QCOMPARE(gorunenler(w), (QStringList{"A=10", "B=20", "D=", "P=30"}));
        // Hides P again, so the steps up to the reload work on A, B and D.
        w.CheckBox2->setChecked(true);

        // One row: no question; two rows: the list question with both rows.
        sec(w, {QStringLiteral("D")});
        cevap(scm::tur::sayi, scm::kKabul, QStringLiteral("5"));
        w.seciliSatirlaraYaz(0, false);
        QVERIFY(gorulen(scm::tur::listeonay).isEmpty());
        sec(w, {QStringLiteral("A"), QStringLiteral("B")});
        cevap(scm::tur::sayi, scm::kKabul, QStringLiteral("12"));
        cevap(scm::tur::listeonay, scm::kKabul);
        w.seciliSatirlaraYaz(0, false);
        const QList<ui::ShownDialog> sorular = gorulen(scm::tur::listeonay);
        // One question in all, although two placements ran: the record was not cleared in between,
        // so the single row D is shown to have asked nothing.
        QCOMPARE(sorular.size(), 1);
        QCOMPARE(sorular[0].text, s("12 Değeri Seçili Kartlara Kopyalanacak, Onaylıyor musunuz?"));
        QCOMPARE(sorular[0].details, (QStringList{s("(A) A İSMİ"), s("(B) B İSMİ")}));
        QStringList bekleme;
        for (const ui::ShownDialog& d : gorulen(scm::tur::bekleme))
            bekleme << d.text;
        // The wait text counts the rows as they are written. The check looks for the two texts
        // instead of comparing the whole list, as the record also covers the placement on D.
        QVERIFY2(bekleme.contains(QStringLiteral("Bekleyin (1/2)")) && bekleme.contains(QStringLiteral("Bekleyin (2/2)")),
                 qPrintable(bekleme.join(u';')));
        QCOMPARE(gorunenler(w), (QStringList{"A=12", "B=12", "D=5"}));
        // Placing changes only the loaded rows; the list stays unsaved, which is why the reload
        // further down has to be confirmed.
        QVERIFY(w.kaydedilmemisVar());

        // A discount placed on the rows is bound as a typed one (the number dialog itself takes
        // nothing below 0): over 100 it is refused with its reason before any row is asked about
        // or changed.
        struct Yerlestirme {
            // The column number given to seciliSatirlaraYaz: 0 is the price, 1 to 3 are the
            // discounts.
            int sutun;
            const char* deger;
        };
        // The texts use the comma as decimal mark and the dot for thousands: 100,01 is just over
        // the bound and 1.234,5 is 1234.5.
        const Yerlestirme reddedilenler[] = {{1, "150"}, {2, "100,01"}, {3, "1.234,5"}};
        // Nine texts, the three discounts of A, then of B, then of D. The loop relies on Iskonto1
        // to Iskonto3 being consecutive column values.
        const auto iskontolar = [&w] {
            QStringList l;
            for (const QString& kod : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("D")})
                for (int k = FiyatSatirModeli::Iskonto1; k <= FiyatSatirModeli::Iskonto3; ++k)
                    l << w.model()->displayText(w.satirOf(kod), k);
            return l;
        };
        const QStringList onceki = iskontolar();
        for (const Yerlestirme& y : reddedilenler) {
            // Clearing on every pass makes the counts below belong to this value alone. A and B
            // are still selected, so a list question would show up here if the bound were checked
            // after it.
            DialogSeam::instance().clear();
            cevap(scm::tur::sayi, scm::kKabul, s(y.deger));
            w.seciliSatirlaraYaz(y.sutun, false);
            QCOMPARE(gorulen(scm::tur::listeonay).size(), 0);
            QStringList hatalar;
            for (const ui::ShownDialog& d : gorulen(scm::tur::hata))
                hatalar << d.text;
            QCOMPARE(hatalar, QStringList{s("İskonto oranı 0 ile 100 arasında olmalıdır")});
        }
        QCOMPARE(gorunenler(w), (QStringList{"A=12", "B=12", "D=5"}));
        QCOMPARE(iskontolar(), onceki);
        sec(w, {QStringLiteral("A"), QStringLiteral("B")});
        cevap(scm::tur::sayi, scm::kKabul, QStringLiteral("100"));
        cevap(scm::tur::listeonay, scm::kKabul);
        w.seciliSatirlaraYaz(3, false); // the bound itself is taken
        QCOMPARE(w.model()->displayText(w.satirOf(QStringLiteral("A")), FiyatSatirModeli::Iskonto3), QStringLiteral("100"));
        QCOMPARE(w.model()->displayText(w.satirOf(QStringLiteral("B")), FiyatSatirModeli::Iskonto3), QStringLiteral("100"));
        sec(w, {QStringLiteral("A"), QStringLiteral("B")});
        cevap(scm::tur::listeonay, scm::kKabul);
        // With true the column is emptied: no number is queued, only the list question is
        // answered. The discounts then read as before, so an emptied one looks the same as the -1
        // stored at the start.
        w.seciliSatirlaraYaz(3, true);
        QCOMPARE(iskontolar(), onceki);

        // 95 % with 2 decimals on A and D, after the list question.
        DialogSeam::instance().clear();
        w.seciliSatirlaraYaz(0, false); // cancelled number dialog: nothing changes
        sec(w, {QStringLiteral("A"), QStringLiteral("D")});
        // The percentage is the share that remains, not the change: 12 * 0.95 = 11.4 and 5 * 0.95
        // = 4.75. B is not selected and keeps 12.
        cevap("fiyatkopyala", 1, QVariantMap{{QStringLiteral("yuzdeoran"), QStringLiteral("95")}});
        cevap(scm::tur::listeonay, scm::kKabul);
        w.fiyatArttirAzalt();
        QCOMPARE(gorulen(scm::tur::listeonay).value(0).text, s("Seçili Ürünlerde %95 Oranında Değiştirilecek, Onaylıyor musunuz?"));
        QCOMPARE(gorunenler(w), (QStringList{"A=11,4", "B=12", "D=4,75"}));
        // The percentage applies to the price only; the discount keeps its stored 2.
        QCOMPARE(w.model()->displayText(w.satirOf(QStringLiteral("A")), FiyatSatirModeli::Iskonto1), QStringLiteral("2"));

        // From "Fiyat 2" for all products: 0 empties the price.
        cevap(scm::tur::teklisecim, scm::kKabul, {}, {2});
        cevap(scm::tur::teklisecim, scm::kKabul, {}, {1});
        w.baskaListedenDoldur();
        QCOMPARE(gorunenler(w), (QStringList{"A=6", "B=", "D=8"}));

        // Find through the core's search over the shown rows: an empty text and find-next
        // without a find do nothing; a found row is current; next and previous go round; a
        // text on no shown row (the passive card P) says so and leaves the row.
        const auto stokOf = [&w](const char* kod) { return w.satirlar()[w.satirOf(QLatin1String(kod))].stokId; };
        w.cgrid->setCurrentIndex(w.model()->index(0, 0));
        w.sonrakiniBul(true);
        QCOMPARE(w.odaktakiStok(), stokOf("A"));
        cevap(scm::tur::metin, scm::kKabul, QString());
        w.bul();
        QCOMPARE(w.odaktakiStok(), stokOf("A"));
        cevap(scm::tur::metin, scm::kKabul, s("İSMİ"));
        w.bul();
        // The current row itself can be the hit: A matches and stays current, and only find-next
        // moves on to B.
        QCOMPARE(w.odaktakiStok(), stokOf("A"));
        w.sonrakiniBul(true);
        QCOMPARE(w.odaktakiStok(), stokOf("B"));
        w.sonrakiniBul(false);
        w.sonrakiniBul(false);
        QCOMPARE(w.odaktakiStok(), stokOf("D")); // before the first shown row: the last
        DialogSeam::instance().clear();
        // Among the cards only the hidden P could match, so this shows that the search keeps to
        // the shown rows.
        cevap(scm::tur::metin, scm::kKabul, s("p i"));
        w.bul();
        QCOMPARE(w.odaktakiStok(), stokOf("D"));
        QCOMPARE(gorulen(scm::tur::hata2).value(0).text, s("Arama Metni Bulunamadı"));
        // A lower-case text finds the code D, so case does not matter.
        cevap(scm::tur::metin, scm::kKabul, s("d"));
        w.bul();
        QCOMPARE(w.odaktakiStok(), stokOf("D"));

        // Excel fills after a new load: only rows that hold a value until "Sadece İşaretli Stok
        // Kartları" is unticked; passive cards never.
        QVERIFY(!w.SpeedButton5->isHidden());

        // "Excel'e Gönder": the visible columns in view order (a moved column follows), the rows
        // the filter shows; a failing export says so.
        auto& dbu = core::bind::dbuExports();
        // The table is held by reference and outlives this test, so the real entry is kept here
        // and put back after the two exports.
        const auto gercek = dbu.transfer_excelegonder2;
        dbu.transfer_excelegonder2 = &aktarimKaydet;
        QStringList& alanlar = aktarim().alanlar;
        // moveSection takes visual positions. Model columns can serve as such only because no
        // column has been moved yet.
        w.cgrid->horizontalHeader()->moveSection(w.model()->modelColumnOf(FiyatSatirModeli::Fiyat),
                                                 w.model()->modelColumnOf(FiyatSatirModeli::StokKod));
        DialogSeam::instance().clear();
        w.SpeedButton5->click();
        QCOMPARE(alanlar, (QStringList{"FIYAT", "STOKKOD", "STOKISIM", "OZELKOD1", "OZELKOD2", "OZELKOD3", "ISKONTO1",
                                       "ISKONTO2", "ISKONTO3"}));
        QCOMPARE(aktarim().basliklar.first(), s("Fiyat"));
        QCOMPARE(aktarim().satirlar, (QStringList{"A", "B", "D"}));
        QVERIFY(gorulen(scm::tur::hata).isEmpty());
        aktarim().sonuc = false;
        w.SpeedButton5->click();
        QCOMPARE(gorulen(scm::tur::hata).value(0).text, s("Excel ile haberleşme hatası"));
        dbu.transfer_excelegonder2 = gercek;
        // Undoes the move: the price now stands where the stock code was, and goes back from there
        // to its own place.
        w.cgrid->horizontalHeader()->moveSection(w.model()->modelColumnOf(FiyatSatirModeli::StokKod),
                                                 w.model()->modelColumnOf(FiyatSatirModeli::Fiyat));
        QTemporaryDir klasorTmp;
        const QString csv = klasorTmp.filePath(QStringLiteral("fiyatlar.csv"));
        QFile dosya(csv);
        QVERIFY(dosya.open(QIODevice::WriteOnly));
        // Code and value per line, without a heading line. X has no card at all, P is passive, and
        // D is on the list only while CheckBox1 is unticked.
        dosya.write("A;3\nB;4\nD;7\nP;9\nX;5\n");
        dosya.close();
        cevap(scm::tur::onay, scm::kOnayEvet); // dropping the unsaved changes
        QVERIFY(w.listeAc(l));
        // Loading has dropped the placed prices and ticked CheckBox1 again, as D is no longer
        // shown.
        QCOMPARE(gorunenler(w), (QStringList{"A=10", "B=20"}));
        DialogSeam::instance().clear();
        cevap("dosyaac", 1, csv);
        // Column 1 is the first discount. A and B are filled with 3 and 4; D, P and X are refused,
        // which makes 3 of 5 lines.
        w.exceldenDoldur(1);
        // The rows the grid does not show are named, not dropped without a word.
        QCOMPARE(gorulen(scm::tur::bilgi).value(0).text,
                 s("2 Stok Kartı İçin İskonto1 Değeri Dolduruldu\n\n5 satırdan 3 satır alınmadı:\n"
                   "Satır 3: D kodu bulunamadı\nSatır 4: P kodu bulunamadı\nSatır 5: X kodu bulunamadı"));
        QCOMPARE(w.model()->displayText(w.satirOf(QStringLiteral("B")), FiyatSatirModeli::Iskonto1), QStringLiteral("4"));
        // Brings D into view, so the same file now fills three rows and leaves out only P and X.
        w.CheckBox1->setChecked(false);
        DialogSeam::instance().clear();
        cevap("dosyaac", 1, csv);
        cevap(scm::tur::teklisecim, scm::kKabul, {}, {0});
        w.exceldenDoldur(0);
        QCOMPARE(gorulen(scm::tur::bilgi).value(0).text,
                 s("3 Stok Kartı İçin Fiyat Değeri Dolduruldu\n\n5 satırdan 2 satır alınmadı:\n"
                   "Satır 4: P kodu bulunamadı\nSatır 5: X kodu bulunamadı"));
        QCOMPARE(gorunenler(w), (QStringList{"A=3", "B=4", "D=7"}));
        // Read from the row data because P is not shown: it keeps its 30 although the file holds 9
        // for it.
        QCOMPARE(w.satirlar()[w.satirOf(QStringLiteral("P"))].deger[0], std::optional<double>(30));
        DialogSeam::instance().clear();
        w.exceldenDoldur(0); // no file chosen: nothing
        QVERIFY(gorulen(scm::tur::bilgi).isEmpty());
        // A file that is no workbook fills nothing and says so, never "0 … Dolduruldu".
        const QString bozuk = klasorTmp.filePath(QStringLiteral("bozuk.xlsx"));
        // The file is rewritten as plain text and then renamed, so only its name claims to be a
        // workbook. Had the text been read after all, A would show 99 below.
        QVERIFY(dosya.open(QIODevice::WriteOnly | QIODevice::Truncate));
        dosya.write("A;99\n");
        dosya.close();
        QVERIFY(QFile::rename(csv, bozuk));
        DialogSeam::instance().clear();
        cevap("dosyaac", 1, bozuk);
        cevap(scm::tur::teklisecim, scm::kKabul, {}, {0});
        w.exceldenDoldur(0);
        QVERIFY(gorulen(scm::tur::bilgi).isEmpty());
        QCOMPARE(gorulen(scm::tur::hata).value(0).text, bozuk + s(" dosyası okunamadı"));
        QCOMPARE(gorunenler(w), (QStringList{"A=3", "B=4", "D=7"}));

        // The editor with marked cells and its context menu open.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // popup() returns at once, where exec() would wait for the menu to close. The window has
        // to be on screen first for the mapping to global coordinates to hold.
        w.popup->popup(w.cgrid->viewport()->mapToGlobal(QPoint(120, 30)));
        QVERIFY(QTest::qWaitForWindowExposed(w.popup));
        QPixmap resim = w.grab();
        {
            // The menu is a window of its own and is missing from the grab of the editor, so it is
            // painted in at its place, with its global position mapped back to the editor. The
            // block ends the painter before the picture is saved.
            QPainter boya(&resim);
            boya.drawPixmap(w.mapFromGlobal(w.popup->pos()), w.popup->grab());
        }
        const QString klasor = QCoreApplication::applicationDirPath() + QStringLiteral("/client_screenshots");
        // Saving does not create folders, so the path is made first; an existing one is no error.
        QDir().mkpath(klasor);
        QVERIFY(resim.save(klasor + QStringLiteral("/fiyat2_araclar.png")));
        w.popup->hide();
        w.hide();
    }
};

QTEST_MAIN(TestFiyat2frmAraclar)
#include "test_fiyat2frm_araclar.moc"
