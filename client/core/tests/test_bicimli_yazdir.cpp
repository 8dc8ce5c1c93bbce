// The formatted print of a grid (column placement with its questions, the page's bands in
// report units, the PDF, the preview's screenshot) and the spreadsheet export read back.
#include "bicimliyazdirfrm.h"
#include "client_context.h"
#include "yerel_dialog_sonuclari.h"

#include "db/dataset.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "testsupport/ipp_queue.h"
#include "testsupport/print_server.h"
#include "testsupport/text_recorder.h"
#include "testsupport/xlsx_readback.h"
#include "ui/dialog_seam.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

// A grid of `widths.size()` columns C1.. with `rows` rows of texts "r<row>c<col>".
struct Grid {
    // Declared before the view, so it is destroyed after it: the view never outlives the model it
    // shows.
    QStandardItemModel model;
    QTableView view;
    // Builds the model at its full size first, then fills it; the model takes ownership of each
    // item. The texts carry their one-based row and column, so r3c6 found in a report tells
    // exactly which cell was printed.
    Grid(const QList<int>& widths, int rows) : model(rows, int(widths.size()))
    {
        for (int c = 0; c < widths.size(); ++c) {
            model.setHeaderData(c, Qt::Horizontal, QStringLiteral("C%1").arg(c + 1));
            for (int r = 0; r < rows; ++r)
                model.setItem(r, c, new QStandardItem(QStringLiteral("r%1c%2").arg(r + 1).arg(c + 1)));
        }
        // The header has no sections until a model is set, so the widths have to be given after
        // this line.
        view.setModel(&model);
        for (int c = 0; c < widths.size(); ++c)
            view.setColumnWidth(c, widths.at(c));
    }
};

// Reduces a report to the titles of the columns it kept, in print order, so that one list
// comparison checks both which columns were placed and their order.
QStringList titles(const core::BicimliRapor& r)
{
    QStringList l;
    for (const core::BicimliSutun& s : r.sutunlar)
        l << s.baslik;
    return l;
}

// Creates the folder beside the test binary, missing parents included, and returns its path; a
// folder left by an earlier run is simply used again.
QString screenshotFolder()
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/client_screenshots");
    QDir().mkpath(folder);
    return folder;
}

} // namespace

// Most tests here follow one path: a grid is handed to gridYazdir of the shared form, which places
// the columns and shows its dialogs, then the finished report is read from rapor(). Pages are
// checked by drawing them with sayfaCiz on a recorder that keeps texts and positions, on an image,
// or through yazdir into a PDF. Dialogs go through the dialog seam, which answers from a queue and
// lists what was shown, so answers must be queued before the call that asks.
class TestBicimliYazdir : public QObject {
    Q_OBJECT
private slots:
    // The seam is switched to scripted answers before anything else is built, since a real modal
    // dialog would block the run waiting for a user.
    void initTestCase()
    {
        ui::DialogSeam::instance().setScripted(true);
        context_ = std::make_unique<core::ClientContext>(std::make_unique<core::TableLoginValues>());
    }
    // Runs before each data row. The tests compare the number of dialogs shown and read the first
    // or last one, so entries left by the previous row would break those checks.
    void init() { ui::DialogSeam::instance().clear(); }

    // Each row gives the answer queued for the question, the expected return value of gridYazdir,
    // and the number of columns the report should then hold.
    void onSekizSutun_data()
    {
        QTest::addColumn<int>("cevap");
        QTest::addColumn<bool>("yazar");
        QTest::addColumn<int>("sutun");
        QTest::newRow("no prints nothing") << core::kHayir << false << 0;
        QTest::newRow("yes prints the first 18") << core::kEvet << true << 18;
    }
    // Of 21 columns one is hidden, which leaves 20 visible and so more than the 18 that can be
    // printed: the question must come up. A no ends the call with false and a report without
    // columns; a yes keeps the first 18 visible ones.
    void onSekizSutun()
    {
        QFETCH(int, cevap);
        QFETCH(bool, yazar);
        QFETCH(int, sutun);
        // Columns of 30 keep the total small: 18 of them take 540, less than the page width, so
        // the notice about columns crossing the paper cannot mix with the question tested here.
        Grid g(QList<int>(21, 30), 3);
        g.view.setColumnHidden(4, true); // hidden: neither printed nor counted
        // Queued under the key of the confirmation dialog, and before gridYazdir, because the
        // question is asked and answered inside that call.
        ui::DialogSeam::instance().queueResult(cevap, {}, {}, QLatin1String(core::yerel::onay));
        QCOMPARE(core::bicimliyazdirfrm().gridYazdir(&g.view, true, "Liste"), yazar);
        const QList<ui::ShownDialog> shown = ui::DialogSeam::instance().shown();
        QCOMPARE(shown.first().text, QString::fromUtf8("Tabloda 18 sütundan fazla var, biçim yazdırmada fazla olanlar "
                                                       "gösterilmeyecek. Devam edilsin mi?"));
        QCOMPARE(shown.size(), yazar ? 2 : 1); // the preview follows only a yes
        const core::BicimliRapor& r = core::bicimliyazdirfrm().rapor();
        QCOMPARE(r.sutunlar.size(), sutun);
        if (yazar) {
            QCOMPARE(shown.last().kind, QStringLiteral("onizleme"));
            // With C5 hidden, the printed columns are C1 to C4 and then C6, so index 4 holds C6.
            // Four columns before the gap and fourteen from C6 to C19 make the 18.
            QCOMPARE(r.sutunlar.at(4).baslik, QStringLiteral("C6"));
            QCOMPARE(r.sutunlar.last().baslik, QStringLiteral("C19"));
            QCOMPARE(r.satirlar.size(), 3);
            // The cells of a row use the same index as the printed columns, not the grid's: index
            // 4 in the third row is the text of C6.
            QCOMPARE(r.satirlar.at(2).at(4), QStringLiteral("r3c6"));
        }
    }

    // Exactly 18 visible columns ask nothing.
    void onSekizTam()
    {
        // 18 is the largest count that passes without a question, so this pins the limit from
        // below, while the test above is over it with 20.
        Grid g(QList<int>(18, 30), 1);
        QVERIFY(core::bicimliyazdirfrm().gridYazdir(&g.view, false, "Liste"));
        QCOMPARE(core::bicimliyazdirfrm().rapor().sutunlar.size(), 18);
        // The single dialog is the preview; a question about the columns would make it two.
        QCOMPARE(ui::DialogSeam::instance().shown().size(), 1);
    }

    // The widths are those of the grid's columns, and the titles are the columns expected to
    // survive the placement, in order.
    void tasma_data()
    {
        QTest::addColumn<bool>("dikey");
        QTest::addColumn<QList<int>>("genislikler");
        QTest::addColumn<QStringList>("basliklar");
        // The right edges fall at 300, 600 and 900; the first two lie inside a portrait page and
        // the third does not.
        QTest::newRow("third column crosses portrait") << true << QList<int>{300, 300, 300} << QStringList{"C1", "C2"};
        QTest::newRow("landscape takes it") << false << QList<int>{300, 300, 300} << QStringList{"C1", "C2", "C3"};
        // The second column is 10 wide and would fit on its own, yet nothing is printed: placement
        // ends at the first column that crosses the edge instead of trying the later ones.
        QTest::newRow("first column too wide") << true << QList<int>{720, 10} << QStringList{};
        // A hidden column takes no room and does not end the placement, however wide it is, so C3
        // follows C1 directly.
        QTest::newRow("hidden wide one is skipped") << true << QList<int>{300, 2000, 300} << QStringList{"C1", "C3"};
    }
    // Checks which columns are kept and that the user is told when some are dropped. gridYazdir
    // returns true even when no column fits, and the preview is still shown after the notice.
    void tasma()
    {
        QFETCH(bool, dikey);
        QFETCH(QList<int>, genislikler);
        QFETCH(QStringList, basliklar);
        Grid g(genislikler, 2);
        if (QTest::currentDataTag() == QByteArray("hidden wide one is skipped"))
            g.view.setColumnHidden(1, true);
        QVERIFY(core::bicimliyazdirfrm().gridYazdir(&g.view, dikey, "Liste"));
        const core::BicimliRapor& r = core::bicimliyazdirfrm().rapor();
        QCOMPARE(titles(r), basliklar);
        // True when fewer columns are expected than are visible. The comparison of the tag counts
        // as 1 for the hidden row, so there 2 < 3 - 1 is false and no notice is expected, while
        // the first row gives 2 < 3 and expects one.
        const bool tasar = basliklar.size() < genislikler.size() - (QTest::currentDataTag() == QByteArray("hidden wide one is skipped"));
        const QList<ui::ShownDialog> shown = ui::DialogSeam::instance().shown();
        QCOMPARE(shown.size(), tasar ? 2 : 1);
        if (tasar) {
            // The notice comes first and the preview second, so the user knows about the missing
            // columns before seeing the page.
            QCOMPARE(shown.first().kind, QLatin1String(core::yerel::basarisiz));
            QCOMPARE(shown.first().text, QString::fromUtf8("Rapor kağıt düzeninin dışına taşıyor, taşan alanlar gösterilmeyecek"));
        }
        // Titles and texts at offset + 2 with the width - 3.
        if (basliklar.size() >= 2) {
            QCOMPARE(r.sutunlar.at(0).sol, 2);
            QCOMPARE(r.sutunlar.at(0).genislik, 297);
            // The offset is the sum of the printed widths before the column: 300 + 2 = 302. This
            // also holds in the row with the hidden column, where the second printed column is C3
            // and the 2000 adds nothing.
            QCOMPARE(r.sutunlar.at(1).sol, 302);
        }
    }

    // The two numbers are the horizontal positions of the page label and of the page number,
    // measured from the left margin; the test adds kKenar to them.
    void sayfa_data()
    {
        QTest::addColumn<bool>("dikey");
        QTest::addColumn<int>("sayfaNo");
        QTest::addColumn<int>("numara");
        QTest::newRow("portrait") << true << 652 << 700;
        QTest::newRow("landscape") << false << 974 << 1028;
    }
    // Draws each page of a list of 100 rows into a recorder and checks what must repeat on the
    // pages (title, date label, column titles, page number) and what belongs to the last page
    // alone, the record count.
    void sayfa()
    {
        QFETCH(bool, dikey);
        QFETCH(int, sayfaNo);
        QFETCH(int, numara);
        Grid g({100, 80}, 100);
        // Set on the first cell alone, because the report takes a column's alignment from its
        // first cell with a value.
        g.model.item(0, 1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QVERIFY(core::bicimliyazdirfrm().gridYazdir(&g.view, dikey, QString::fromUtf8("Stok Listesi")));
        const core::BicimliRapor& r = core::bicimliyazdirfrm().rapor();
        // At least two pages are needed, or the case of a page that is not the last would not be
        // tested.
        QVERIFY(r.sayfaSayisi() >= 2);
        for (int p = 0; p < r.sayfaSayisi(); ++p) {
            TextRecorder rec;
            // Declared after the recorder it paints on, so it is also destroyed first; a paint
            // device has to outlive its painter.
            QPainter painter(&rec);
            r.sayfaCiz(painter, p);
            painter.end();
            QVERIFY(rec.has(QString::fromUtf8("Stok Listesi")));
            QVERIFY(rec.has(QString::fromUtf8("Rapor Düzenlenme Tarih ve Saati")));
            QVERIFY(rec.has(QStringLiteral("C1")) && rec.has(QStringLiteral("C2")));
            const int label = rec.find(QStringLiteral("Sayfa No"));
            // find gives a negative index for a text that was not drawn, so the index is checked
            // before it is used to read the list.
            QVERIFY(label >= 0);
            QCOMPARE(qRound(rec.texts.at(label).at.x()), core::BicimliRapor::kKenar + sayfaNo);
            // Pages are counted from 0 in the code and from 1 on paper.
            const int number = rec.find(QString::number(p + 1));
            QVERIFY(number >= 0);
            QCOMPARE(qRound(rec.texts.at(number).at.x()), core::BicimliRapor::kKenar + numara);
            const bool last = p == r.sayfaSayisi() - 1;
            // Compared with the flag itself, so the test fails both when the count is missing from
            // the last page and when it appears on an earlier one.
            QCOMPARE(rec.has(QString::fromUtf8("Listelenen Kayıt Sayısı")), last);
            if (last)
                QVERIFY(rec.has(QStringLiteral("100")));
            if (p == 0) {
                QVERIFY(rec.has(QStringLiteral("r1c1")));
                // A right-aligned text ends at the column's right edge.
                const TextRecorder::Text& t = rec.texts.at(rec.find(QStringLiteral("r1c2")));
                // The second column starts at 100 + 2 = 102 and is 80 - 3 = 77 wide. A
                // left-aligned text would start at 102; starting more than 40 further right shows
                // that the text was moved towards the right edge.
                QVERIFY(t.at.x() > core::BicimliRapor::kKenar + 102 + 40);
            }
        }
        // Every row once over the pages.
        int rows = 0;
        // A second pass counts the first cell of each row, which starts with a small r and ends
        // with c1; the title C1 has a capital letter and is not counted. A row lost or drawn twice
        // at a page break changes the total of 100.
        for (int p = 0; p < r.sayfaSayisi(); ++p) {
            TextRecorder rec;
            QPainter painter(&rec);
            r.sayfaCiz(painter, p);
            for (const TextRecorder::Text& t : rec.texts)
                rows += t.text.endsWith(QStringLiteral("c1")) && t.text.startsWith(u'r');
        }
        QCOMPARE(rows, 100);
    }

    // An amount right-aligned in a column narrower than its text prints whole inside the column
    // (smaller), not with its leading digits cut off at the column's left edge.
    void darSutundakiTutar_data()
    {
        // The width is the grid's; the printed column is 3 narrower, so the 13 characters of the
        // first amount have to go into 47 units. The last row is the counterpart that has enough
        // room.
        QTest::addColumn<int>("genislik");
        QTest::addColumn<QString>("tutar");
        QTest::newRow("big amount") << 50 << QStringLiteral("12.345.678,90");
        QTest::newRow("negative") << 45 << QStringLiteral("-1.234.567,89");
        QTest::newRow("fits") << 80 << QStringLiteral("1.250,50");
    }
    // Draws the first page and looks the amount up by its complete text, so an amount shortened
    // like a long name would not be found. Its starting point must then not lie left of the
    // column.
    void darSutundakiTutar()
    {
        QFETCH(int, genislik);
        QFETCH(QString, tutar);
        Grid g({100, genislik}, 2);
        for (int r = 0; r < 2; ++r) {
            auto* item = new QStandardItem(tutar);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The model takes over the new item and deletes the one the Grid had placed there.
            g.model.setItem(r, 1, item);
        }
        QVERIFY(core::bicimliyazdirfrm().gridYazdir(&g.view, true, QStringLiteral("Bakiye Listesi")));
        const core::BicimliRapor& r = core::bicimliyazdirfrm().rapor();
        TextRecorder rec;
        QPainter painter(&rec);
        r.sayfaCiz(painter, 0);
        painter.end();
        const int i = rec.find(tutar);
        QVERIFY(i >= 0);
        const core::BicimliSutun& s = r.sutunlar.at(1);
        // The column's left is counted from the margin, the recorded position from the edge of the
        // page, hence the added margin.
        const double sol = core::BicimliRapor::kKenar + s.sol;
        // Half a unit is allowed for fractional text positions. The message gives both positions,
        // so a failure can be read without a debugger.
        QVERIFY2(rec.texts.at(i).at.x() >= sol - 0.5, qPrintable(QStringLiteral("%1 starts at %2, the column at %3")
                                                                   .arg(tutar).arg(rec.texts.at(i).at.x()).arg(sol)));
    }

    // A long list's four- and five-digit page numbers print whole beside "Sayfa No", inside the
    // page, in both orientations.
    void buyukSayfaNumarasi_data()
    {
        // The row counts are chosen to reach the page counts the test demands: roughly, up to 70
        // rows on a portrait page still give 1000 pages, and up to 40 on a landscape page give
        // 10000. If more rows come to fit on a page, these numbers have to grow.
        QTest::addColumn<bool>("dikey");
        QTest::addColumn<int>("satir");
        QTest::newRow("portrait, page 1000 and more") << true << 70000;
        QTest::newRow("landscape, page 10000 and more") << false << 400020;
    }
    // Fills a report by hand, without a grid or the form, and compares two renderings of its last
    // page number. The recorder tells only which text was drawn and where; clipping shows in the
    // pixels alone, so the ink is counted on images.
    void buyukSayfaNumarasi()
    {
        QFETCH(bool, dikey);
        QFETCH(int, satir);
        core::BicimliRapor r;
        r.dikey = dikey;
        r.baslik = QStringLiteral("Stok Hareketleri");
        r.sutunlar = {{QStringLiteral("Kod"), 2, 80, int(Qt::AlignLeft)}};
        // The rows are copies of one implicitly shared list, so even 400020 of them need little
        // memory and time.
        r.satirlar = QList<QStringList>(satir, QStringList{QStringLiteral("S-1")});
        const int son = r.sayfaSayisi() - 1;
        // Guards the premise of the test: with fewer pages the number would have fewer digits and
        // the check would prove less.
        QVERIFY(son + 1 >= (dikey ? 1000 : 10000));
        TextRecorder rec;
        QPainter kayit(&rec);
        r.sayfaCiz(kayit, son);
        kayit.end();
        const QString numara = QString::number(son + 1);
        const int i = rec.find(numara);
        QVERIFY2(i >= 0, qPrintable(numara));
        // The number's ink on the page equals the number drawn alone and unclipped.
        const QRect bant(int(rec.texts.at(i).at.x()) - 2, r.sayfaYuksekligi() - core::BicimliRapor::kKenar - 22,
                         r.sayfaGenisligi() - int(rec.texts.at(i).at.x()) + 2, 20);
        // Lets the given function paint on a white image of the page's size and returns how many
        // pixels in the band are darker than mid-grey. The band starts 2 left of the number and
        // runs to the right edge of the page.
        const auto murekkep = [&](const std::function<void(QPainter&)>& ciz) {
            QImage resim(r.sayfaGenisligi(), r.sayfaYuksekligi(), QImage::Format_RGB32);
            resim.fill(Qt::white);
            QPainter p(&resim);
            ciz(p);
            p.end();
            int koyu = 0;
            for (int y = bant.top(); y <= bant.bottom(); ++y)
                for (int x = bant.left(); x <= bant.right(); ++x)
                    koyu += qGray(resim.pixel(x, y)) < 128;
            return koyu;
        };
        const int sayfada = murekkep([&](QPainter& p) { r.sayfaCiz(p, son); });
        const int tek = murekkep([&](QPainter& p) {
            // Must be the font and size the page uses for its number; with another font the two
            // counts would differ although nothing is cut.
            QFont yazi(QStringLiteral("Arial"));
            yazi.setPixelSize(11);
            p.setFont(yazi);
            p.drawText(QRect(int(rec.texts.at(i).at.x()), bant.top() - 2, 200, 24), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                       numara);
        });
        // Two empty bands would also be equal, so the reference must contain some ink.
        QVERIFY(tek > 0);
        // A cut digit leaves fewer dark pixels on the page, and foreign ink within the band would
        // leave more, so equality excludes both.
        QCOMPARE(sayfada, tek);
    }

    // A long title or name cut at its column ends with "…", so the reader sees that it is cut;
    // a text that fits prints whole. Titles and rows alike, Turkish letters kept.
    void uzunMetin()
    {
        const QString unvan = QString::fromUtf8("Çağlayan İnşaat Taahhüt Sanayi ve Ticaret Ltd. Şti.");
        Grid g({110, 70}, 2);
        g.model.setHorizontalHeaderLabels({QString::fromUtf8("Müşteri Ünvanı ve Adresi"), QString::fromUtf8("İl")});
        g.model.setItem(0, 0, new QStandardItem(unvan));
        g.model.setItem(0, 1, new QStandardItem(QString::fromUtf8("İzmir")));
        QVERIFY(core::bicimliyazdirfrm().gridYazdir(&g.view, true, QStringLiteral("Cari Listesi")));
        const core::BicimliRapor& r = core::bicimliyazdirfrm().rapor();
        TextRecorder rec;
        QPainter painter(&rec);
        r.sayfaCiz(painter, 0);
        painter.end();
        for (const QString& uzun : {unvan, QString::fromUtf8("Müşteri Ünvanı ve Adresi")}) {
            QVERIFY2(!rec.has(uzun), qPrintable(uzun));
            // Looks for a text that ends with the ellipsis and whose remainder is the beginning of
            // the full text. The ellipsis is one character, so dropping one is enough to get the
            // remainder.
            const auto kesik = std::find_if(rec.texts.begin(), rec.texts.end(), [&](const TextRecorder::Text& t) {
                return t.text.endsWith(QChar(0x2026)) && uzun.startsWith(t.text.chopped(1));
            });
            QVERIFY2(kesik != rec.texts.end(), qPrintable(uzun));
            QFont yazi(QStringLiteral("Arial"));
            yazi.setPixelSize(9);
            // The title is printed bold and the row is not. Bold letters are usually wider, so
            // each text has to be measured in its own weight to tell whether it fits.
            yazi.setBold(uzun != unvan);
            QVERIFY(QFontMetricsF(yazi).horizontalAdvance(kesik->text) <= r.sutunlar.at(0).genislik);
        }
        QVERIFY(rec.has(QString::fromUtf8("İzmir")));
        QVERIFY(rec.has(QString::fromUtf8("İl")));
    }

    // A list's column of amounts whose first row holds NULL (an account without movements) still
    // prints right-aligned, as the grid shows its amounts: the column's alignment is that of its
    // first cell with a value, not the empty first cell's left.
    void bosIlkHucre()
    {
        // Declared before the model, which is given its address and must not outlive it. The first
        // row has no amount, the two after it do.
        db::Dataset d({QStringLiteral("CHUNVAN"), QStringLiteral("BAKIYE")});
        d.append({QString::fromUtf8("Çınar Gıda"), QVariant()});
        d.append({QString::fromUtf8("Ege Market"), 1250.5});
        d.append({QString::fromUtf8("İnci Tic."), 12345678.9});
        grid::GridModel model;
        model.setDataset(&d);
        // With two decimals and thousands marks the amount 1250.5 is printed as 1.250,50, the text
        // looked up below.
        grid::ColumnDef bakiye = grid::column("BAKIYE", "Bakiye", 110, 2);
        bakiye.thousands = true;
        model.setColumns({grid::column("CHUNVAN", "Ünvan", 160), bakiye});
        grid::GridView view;
        view.setModel(&model);
        view.setColumnWidth(0, 160);
        view.setColumnWidth(1, 110);
        QVERIFY(core::bicimliyazdirfrm().gridYazdir(&view, true, QStringLiteral("Bakiye Listesi")));
        const core::BicimliRapor& r = core::bicimliyazdirfrm().rapor();
        // The alignment also carries a vertical part, which the mask removes before the
        // comparison.
        QCOMPARE(r.sutunlar.at(1).hiza & Qt::AlignHorizontal_Mask, int(Qt::AlignRight));
        QCOMPARE(r.sutunlar.at(0).hiza & Qt::AlignHorizontal_Mask, int(Qt::AlignLeft));
        TextRecorder rec;
        QPainter painter(&rec);
        r.sayfaCiz(painter, 0);
        painter.end();
        const int i = rec.find(QStringLiteral("1.250,50"));
        QVERIFY(i >= 0);
        // The column is 110 - 3 = 107 wide, so the text must start more than about 35.7 right of
        // the column's left; left-aligned it would start at that left edge.
        QVERIFY(rec.texts.at(i).at.x() > core::BicimliRapor::kKenar + r.sutunlar.at(1).sol + r.sutunlar.at(1).genislik / 3.0);
    }

    // Prints to a file and counts its pages in the raw bytes, so that the PDF is shown to have as
    // many pages as the report says.
    void pdf()
    {
        Grid g({120, 120, 200}, 60);
        QVERIFY(core::bicimliyazdirfrm().gridYazdir(&g.view, true, QString::fromUtf8("Cari Listesi")));
        const core::BicimliRapor& r = core::bicimliyazdirfrm().rapor();
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        // Format and file name are set before yazdir, because the printer has to know its target
        // when painting begins.
        printer.setOutputFileName(dir.filePath("rapor.pdf"));
        r.yazdir(printer);
        // The printer still exists here, so yazdir must have ended its painting by itself for the
        // file to be complete.
        QFile f(dir.filePath("rapor.pdf"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        // The last part excludes the letter s, so that the node of type Pages, which holds the
        // page tree, is not counted as a page.
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
        QCOMPARE(QString::fromLatin1(bytes).count(page), r.sayfaSayisi());
        QVERIFY(printer.pageLayout().pageSize().id() == QPageSize::A4);
        QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);
    }

    // Saves a picture of the preview for people to look at. The test itself checks that the window
    // appears and that the file is written, not how the page looks.
    void onizlemeEkrani()
    {
        Grid g({90, 160, 80, 80}, 12);
        for (int r = 0; r < 12; ++r) {
            g.model.setItem(r, 0, new QStandardItem(QStringLiteral("S-%1").arg(100 + r)));
            g.model.setItem(r, 1, new QStandardItem(QString::fromUtf8("Ürün çeşidi %1").arg(r + 1)));
            auto* amount = new QStandardItem(QStringLiteral("%1,50").arg(12 * (r + 1)));
            amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            g.model.setItem(r, 2, amount);
        }
        g.model.setHorizontalHeaderLabels({"Kod", QString::fromUtf8("Ünvan"), "Fiyat", "Birim"});
        QVERIFY(core::bicimliyazdirfrm().gridYazdir(&g.view, true, QString::fromUtf8("Stok Fiyat Listesi")));
        auto preview = core::bicimliyazdirfrm().onizleme();
        preview->resize(900, 1000);
        preview->show();
        QVERIFY(QTest::qWaitForWindowExposed(preview.get()));
        // Being exposed means that the window is on the screen; the short wait lets pending layout
        // and paint events run before the picture is taken.
        QTest::qWait(200);
        QVERIFY(preview->grab().save(screenshotFolder() + QStringLiteral("/bicimliyazdirfrm.png")));
    }

    // The preview's print button asks the printer and copies and sends the report to the queue
    // with the copies chosen, the preview then closed; a queue that cannot be reached is told and
    // the preview stays. Qt printed it with its own engine, so a dropped job read as printed.
    void onizlemedenYazdirma_data()
    {
        QTest::addColumn<bool>("sunucu");
        QTest::addColumn<int>("kopya"); // the job's "copies"
        QTest::addColumn<int>("sonuc"); // the preview's result
        QTest::newRow("iki kopya") << true << 2 << int(QDialog::Accepted);
        QTest::newRow("sunucu yok") << false << -1 << 0;
    }
    void onizlemedenYazdirma()
    {
        QFETCH(bool, sunucu);
        QFETCH(int, kopya);
        QFETCH(int, sonuc);
        Grid g({90, 160}, 3);
        QVERIFY(core::bicimliyazdirfrm().gridYazdir(&g.view, true, QStringLiteral("Liste")));
        std::optional<testsupport::IppQueueScope> kuyruk;
        std::optional<testsupport::PrintServerScope> ulasilmaz;
        if (sunucu)
            kuyruk.emplace();
        else
            ulasilmaz.emplace(false);
        auto preview = core::bicimliyazdirfrm().onizleme();
        QAction* yazdir = nullptr;
        // The button has no handle of its own here, so it is found by its caption, taken from the
        // same translation entry that Qt uses; the search therefore works in a translated
        // interface too.
        for (QAction* a : preview->findChildren<QAction*>())
            if (a->text() == QCoreApplication::translate("QPrintPreviewDialog", "Print"))
                yazdir = a;
        QVERIFY(yazdir);
        // The printer question is asked while the action runs, so its answer, two copies on the
        // chosen printer, has to be waiting beforehand.
        ui::DialogSeam::instance().queue(
            ui::DialogAnswer{int(QDialog::Accepted), QVariantMap{{"Yazici", "Lazer"}, {"Kopya", 2}}, {}, false},
            QStringLiteral("yazicisec"));
        // Should Qt's own print dialog open instead, it is closed so that the test fails, not hangs.
        QTimer::singleShot(5000, preview.get(), [] {
            if (QWidget* m = QApplication::activeModalWidget())
                m->close();
        });
        // The action's work is done when this returns, so the result and the last dialog can be
        // read at once.
        yazdir->trigger();
        QCOMPARE(preview->result(), sonuc);
        if (kuyruk)
            QCOMPARE(kuyruk->integer("copies"), kopya);
        // The last dialog is what the user is finally told: the number of columns and records
        // sent, or that the print service cannot be reached.
        const ui::ShownDialog son = ui::DialogSeam::instance().last();
        if (sunucu)
            QCOMPARE(son.kind + u':' + son.text, QString::fromUtf8("yazdir:2 sütun, 3 kayıt"));
        else
            QVERIFY2(son.text.contains(QString::fromUtf8("Yazdırma servisine (CUPS) ulaşılamıyor")), qPrintable(son.text));
    }

    // Exports a grid and reads the file back with a separate reader, so the check does not rely on
    // the exporter's own idea of the format. Without that reader the test is skipped, not failed.
    void excel()
    {
        if (testsupport::xlsxReaderMissing())
            QSKIP("python3-openpyxl is not installed");
        Grid g({400, 30, 100, 96}, 2);
        g.model.setItem(0, 3, new QStandardItem(QStringLiteral("1250,50")));
        g.model.item(0, 3)->setTextAlignment(Qt::AlignRight);
        g.model.setItem(0, 1, new QStandardItem(QString::fromUtf8("Çay")));
        g.view.setColumnHidden(2, true);
        QTemporaryDir dir;
        // The export picks the file name itself and leaves the path in sonAktarimDosyasi; pointing
        // it at a temporary folder keeps the result out of the user's files and lets the files be
        // counted at the end.
        context_->loginfrm.aktarimKlasoru = dir.path();
        QString error;
        QVERIFY2(context_->loginfrm.exceleAktar(&g.view, &error), qPrintable(error));
        QCOMPARE(ui::DialogSeam::instance().last().kind, QStringLiteral("excel"));
        const QJsonObject sheet = testsupport::readXlsxBack(context_->loginfrm.sonAktarimDosyasi);
        auto cell = testsupport::xlsxCell;
        QCOMPARE(cell(sheet, "A1").value("v").toString(), QStringLiteral("C1"));
        QCOMPARE(cell(sheet, "B1").value("v").toString(), QStringLiteral("C2"));
        QCOMPARE(cell(sheet, "C1").value("v").toString(), QStringLiteral("C4")); // the hidden one leaves no gap
        QVERIFY(cell(sheet, "D1").isEmpty());
        QVERIFY(cell(sheet, "A1").value("bold").toBool());
        QCOMPARE(cell(sheet, "A1").value("u").toString(), QStringLiteral("single"));
        QCOMPARE(cell(sheet, "A1").value("size").toDouble(), 8.0);
        QCOMPARE(cell(sheet, "A1").value("font").toString(), QStringLiteral("Arial"));
        QCOMPARE(cell(sheet, "A2").value("v").toString(), QStringLiteral("r1c1"));
        QCOMPARE(cell(sheet, "B2").value("v").toString(), QString::fromUtf8("Çay"));
        QVERIFY(!cell(sheet, "B2").value("bold").toBool());
        QCOMPARE(cell(sheet, "A3").value("v").toString(), QStringLiteral("r2c1"));
        QVERIFY(testsupport::isXlsxNumber(cell(sheet, "C2")));
        // The text with a decimal comma arrives as a real number, so the spreadsheet can calculate
        // with it. It stands in column C because the hidden third column was left out.
        QCOMPARE(cell(sheet, "C2").value("v").toDouble(), 1250.5);
        const QJsonObject widths = sheet.value("widths").toObject();
        // 96 pixels become 12, one for 8 pixels. At that rate 400 would give 50 and 30 would give
        // 3.75, yet 40 and 6 are expected, so very wide and very narrow columns do not follow the
        // ratio.
        QCOMPARE(int(widths.value("A").toDouble()), 40);
        QCOMPARE(int(widths.value("B").toDouble()), 6);
        QCOMPARE(int(widths.value("C").toDouble()), 12);
        // No model: nothing written, the reason told.
        QTableView bos;
        QVERIFY(!context_->loginfrm.exceleAktar(&bos, &error));
        QVERIFY(!error.isEmpty());
        // The one file is that of the successful export; the refused one has added none.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    }

private:
    // Built once and shared by the tests of this class. The export test points its folder at a
    // temporary directory that is gone afterwards, so a later test that exports has to set the
    // folder itself.
    std::unique_ptr<core::ClientContext> context_;
};

// The grids and the preview are widgets and need an application object, which this macro creates
// before it runs the tests. The class is declared in a source file, so its moc output has to be
// included below.
QTEST_MAIN(TestBicimliYazdir)
#include "test_bicimli_yazdir.moc"
