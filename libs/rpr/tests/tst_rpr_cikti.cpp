// Printing, documents, e-mail and the spreadsheet copy of the plain report window on both
// engines: column placement and orientation tables, the printed texts of every band, PDF and
// HTML files with their messages, the e-mail attachments, the sheet read back with openpyxl and
// a screenshot of a printed page.
#include "cikti_sayfasi.h"
#include "deneme_tablosu.h"
#include "kayitli_scm.h"
#include "rapor_dosyasi.h"
#include "rapor_gorunumu.h"
#include "rapor_parcalari.h"
#include "rapor_penceresi_testi.h"
#include "rpr/rapor_diyaloglari.h"
#include "rpr/velt_rpr.h"
#include "sqlraporfrm.h"

#include "dbupdate/firm_test_database.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "testsupport/screenshot_dir.h"
#include "testsupport/text_recorder.h"
#include "testsupport/xlsx_readback.h"
#include "ui/dialog_seam.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using kayitli_scm::kayit;

namespace {

// Slots 0 KOD, 1 ISIM (print width 0), 2 TUTAR (totalled), 3 NOTU (text); two criteria lines;
// a sub-list of the sum.
const QStringList kCiktiRaporu{
    "<VELTTicari Rapor Tanımı>", "RAPORISIM=Çıktı Raporu", "FORMBASLIK=Çıktılar", "RAPORACIKLAMA=Aylık satışlar",
    "FORMENI=460", "ALTTOPLAMLAR=001", "CIKTI=DIKEY", "CIKTISATIRALTICIZGILERI=Evet",
    "Basla ALANTANIM", "@KOD,60,Kod,Kalin", "@ISIM,150,İsim,Normal", "@TUTAR,90,Tutar,Normal,,$2", "@NOTU,80,Not,Normal", "Bitir",
    "Basla SQLKOD", "@SELECT KOD, ISIM, TUTAR, NOTU FROM ciktideneme ORDER BY KOD", "Bitir",
    "Basla ALTSQLKOD", "@SELECT 'Toplam' AS KOD, SUM(TUTAR) AS TUTAR FROM ciktideneme", "Bitir",
    "Basla ACIKLAMALAR", "@Dönem$Ocak 2025", "@Bölge$Ege", "Bitir",
    "Basla CIKTI", "@60", "@0", "@90", "@80", "Bitir",
    "Bitir Rapor"};

// Works on its own copy of the lines, so the shared kCiktiRaporu stays unchanged. The key is
// compared together with its "=", so "CIKTI" matches "CIKTI=DIKEY" but not
// "CIKTISATIRALTICIZGILERI=Evet". An empty `yeni` turns the line into ";" instead of removing it,
// which keeps the line positions; a key the definition lacks changes nothing.
QStringList degistir(QStringList satirlar, const QString& anahtar, const QString& yeni)
{
    for (QString& s : satirlar) {
        if (s.startsWith(anahtar + QLatin1Char('=')))
            s = yeni.isEmpty() ? QStringLiteral(";") : anahtar + QLatin1Char('=') + yeni;
    }
    return satirlar;
}

// What the e-mail callback last received and, below, how often it ran; init() resets both, so a
// case counts from 0.
QStringList eposta;
int epostaSayisi = 0;
void epostaGonder(void*, const QStringList* alicilar, const QStringList* ekler)
{
    ++epostaSayisi;
    // The attachments are kept when the recipient list is given but empty and the attachment list
    // is not null. Otherwise the list becomes "?", which equals no expected file list, so a wrong
    // call shows up in the comparison.
    eposta = alicilar && alicilar->isEmpty() && ekler ? *ekler : QStringList{"?"};
}

// Row lines: 1 pixel high, from x = 4 across the slots (the closing line under the rows too).
int yatayCizgiler(const rpr::CiktiBelgesi& b)
{
    int n = 0;
    // Each comparison adds 0 or 1. A separator taller than 1 pixel is not counted, nor is a dot of
    // 1 by 1.
    for (const rpr::CiktiOgesi& o : b.tumOgeler())
        n += o.tur == rpr::CiktiOgesi::Cizgi && o.alan.height() == 1 && o.alan.width() > 1;
    return n;
}

} // namespace

// Qt Test runs the cases in the order of the slots, with init() and cleanup() around each data
// row. A window case writes its definition with ac(), then takes the print document from
// ciktiHazirla() or triggers a menu action, and reads the result from that document, the written
// file, or the recorded dialogs and messages. The table is made once and shared, so a case that
// needs other values changes its SELECT, not the table.
class TstRprCikti : public RaporPenceresiTesti {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void kolonYerleri_data();
    void kolonYerleri();
    void yonler_data();
    void yonler();
    void yazdirYalnizCiktiIle();
    void bantMetinleri();
    void yirminciToplam();
    void darKolondakiTutar_data();
    void darKolondakiTutar();
    void kesikMetin_data();
    void kesikMetin();
    void bosIlkTutar();
    void sayfalaraBolunur();
    void pdfKaydet();
    void uzantisizDosyaAdi_data();
    void uzantisizDosyaAdi();
    void ciktisizRaporBelgesi();
    void belgeHatalari();
    void belgeAdiOnerisi();
    void epostaBelgeleri();
    void excelKopyasi();
    void bolumluBicim();
    void ekranGoruntusu();

private:
    rpr::Tsqlraporfrm* ac(const QStringList& satirlar);
};

void TstRprCikti::initTestCase()
{
    VELT_OPEN_FIRM_DATABASE(tdb);
    // The macro opens the database in the local `tdb`; moving it into the member keeps it open for
    // the cases until cleanupTestCase().
    tdb_ = std::move(tdb);
    db::Connection& c = tdb_->connection();
    // The amounts add up to 1250.5 + 10 + 4 = 1264.5, the total the cases look for as "1.264,50".
    // The notes are a number kept as text, a word and NULL. `kur` hands back an error text, empty
    // when the table was made.
    const QString hata = deneme_tablosu::kur(c, QStringLiteral("ciktideneme"),
                                             QStringLiteral("KOD varchar(10), ISIM varchar(40), TUTAR double precision, NOTU varchar(20)"),
                                             {QStringLiteral("'K1', 'Ayşe', 1250.5, '12'"), QStringLiteral("'K2', 'Can', 10, 'iade'"),
                                              QStringLiteral("'K3', 'Deniz', 4, NULL")});
    QVERIFY2(hata.isEmpty(), qPrintable(hata));
    anaPencereyiVer();
    VELT_RPR_ayar_firmaisim("Deneme Ticaret");
}

void TstRprCikti::init()
{
    kayitli_scm::pencereTestiKur(tdb_->connection());
    // Set anew for each case because epostaBelgeleri() takes the callback away at its end; without
    // it the e-mail submenu would stay hidden afterwards.
    VELT_RPR_ayar_epostagonderfonksiyon(&epostaGonder, nullptr);
    eposta.clear();
    epostaSayisi = 0;
}

// Qt Test calls this after a failed case too, so a QVERIFY that returns early leaves no window
// open for the next one.
void TstRprCikti::cleanup() { pencereleriKapat(); }

void TstRprCikti::cleanupTestCase() { veritabaniniKapat(); }

rpr::Tsqlraporfrm* TstRprCikti::ac(const QStringList& satirlar)
{
    // Each call writes the same cikti.velt over the last one, so a case can open a second
    // definition after the first. The result is null when writing or showing failed, hence the
    // QVERIFY after each call.
    return rapor_dosyasi::ac(klasor_.filePath(QStringLiteral("cikti.velt")), satirlar);
}

void TstRprCikti::kolonYerleri_data()
{
    // The first slot starts at x = 4 and 8 pixels lie between slots, with the separator in their
    // middle. For 60, 150, 90: slot 0 ends at 64, the line is at 68, slot 1 runs from 72 to 222,
    // the line is at 226 and slot 2 starts at 230. A left edge of -1 marks a slot that is not
    // printed.
    QTest::addColumn<QList<int>>("genislikler");
    QTest::addColumn<QList<int>>("soller");
    QTest::addColumn<QList<int>>("ayiraclar");
    QTest::newRow("three slots") << QList<int>{60, 150, 90} << QList<int>{4, 72, 230} << QList<int>{68, 226};
    // The zero slot prints nothing and the separator before it goes; its 8 pixels stay.
    QTest::newRow("slot 2 zero") << QList<int>{60, 0, 90} << QList<int>{4, -1, 80} << QList<int>{76};
    // Slot 1 starts at 4 + 0 + 8 = 12. The separator at 8 lies in the gap after the empty slot, so
    // unlike the one before an empty slot it stays.
    QTest::newRow("first slot zero") << QList<int>{0, 50} << QList<int>{-1, 12} << QList<int>{8};
}

void TstRprCikti::kolonYerleri()
{
    QFETCH(QList<int>, genislikler);
    QFETCH(QList<int>, soller);
    QFETCH(QList<int>, ayiraclar);
    // The braces set the slots past the given widths to 0. They must add no separator, which is
    // why the whole separator list is compared at the end.
    std::array<rpr::CiktiKolonu, rpr::kKolonSayisi> k{};
    for (int i = 0; i < genislikler.size(); ++i)
        k[i].genislik = genislikler[i];
    const rpr::KolonYerleri y = rpr::kolonYerleri(k);
    for (int i = 0; i < soller.size(); ++i)
        QCOMPARE(y.sol[i], soller[i]);
    QCOMPARE(y.ayiraclar, ayiraclar);
}

void TstRprCikti::yonler_data()
{
    // OTOMATIK goes by the sum of the grid widths: 200 + 200 + 200 + 60 = 660 turns the page, 659
    // keeps it upright, so the limit lies at 660. YATAY gives landscape even for a sum of 240,
    // DIKEY portrait even for 1600. sayfaNoX is the x of the "Sayfa No" caption, which moves with
    // the orientation.
    QTest::addColumn<QString>("cikti");
    QTest::addColumn<QList<int>>("genislikler"); // grid widths of KOD, ISIM, TUTAR, NOTU
    QTest::addColumn<bool>("yatay");
    QTest::addColumn<QString>("sayfaNoX");
    QTest::newRow("OTOMATIK 700 landscape") << "OTOMATIK" << QList<int>{200, 200, 200, 100} << true << "974";
    QTest::newRow("OTOMATIK 600 portrait") << "OTOMATIK" << QList<int>{200, 200, 100, 100} << false << "652";
    QTest::newRow("OTOMATIK 660 landscape") << "OTOMATIK" << QList<int>{200, 200, 200, 60} << true << "974";
    QTest::newRow("OTOMATIK 659 portrait") << "OTOMATIK" << QList<int>{200, 200, 200, 59} << false << "652";
    QTest::newRow("YATAY") << "YATAY" << QList<int>{60, 60, 60, 60} << true << "974";
    QTest::newRow("DIKEY wide grid stays portrait") << "DIKEY" << QList<int>{400, 400, 400, 400} << false << "652";
}

void TstRprCikti::yonler()
{
    QFETCH(QString, cikti);
    QFETCH(QList<int>, genislikler);
    QFETCH(bool, yatay);
    QFETCH(QString, sayfaNoX);
    rpr::Tsqlraporfrm* r = ac(degistir(kCiktiRaporu, "CIKTI", cikti));
    QVERIFY(r);
    // The widths have to be set before ciktiHazirla(), which decides the orientation from them.
    // modelColumnOf() turns the definition's slot number into the grid's column.
    for (int i = 0; i < genislikler.size(); ++i)
        r->DBGrid1->setColumnWidth(r->anaModel()->modelColumnOf(i), genislikler[i]);
    const rpr::CiktiBelgesi b = r->ciktiHazirla(false);
    QCOMPARE(b.yatay, yatay);
    QCOMPARE(b.alan.width() > b.alan.height(), yatay);
    // Without this flag a page lacking the caption would pass, as the loop would compare nothing.
    // value(0) gives an empty page when the document has none, which then fails here as well.
    bool bulundu = false;
    for (const rpr::CiktiOgesi& o : b.sayfalar.value(0)) {
        if (o.metin == QLatin1String("Sayfa No")) {
            QCOMPARE(QString::number(o.alan.x()), sayfaNoX);
            bulundu = true;
        }
    }
    QVERIFY(bulundu);
    if (cikti == QLatin1String("OTOMATIK")) {
        // The print widths are the grid's.
        rpr::CiktiGirdisi g;
        // The definition still holds the print widths 60, 0, 90, 80, so 200 in slot 0 shows that
        // the grid's widths have taken their place. Slot 4 has no column and stays 0.
        r->ciktiKolonlariniYerlestir(g);
        QCOMPARE(g.kolonlar[0].genislik, genislikler[0]);
        QCOMPARE(g.kolonlar[4].genislik, 0);
    }
}

void TstRprCikti::yazdirYalnizCiktiIle()
{
    ui::DialogSeam& seam = ui::DialogSeam::instance();
    // The empty value takes CIKTI out of the definition. The shortcut and a direct call of
    // yazdirClick() are tried besides the disabled button, because the direct call goes past the
    // button and the method itself has to refuse.
    rpr::Tsqlraporfrm* yok = ac(degistir(kCiktiRaporu, "CIKTI", ""));
    QVERIFY(yok);
    QVERIFY(!yok->yazdir->isEnabled());
    QTest::keyClick(yok->DBGrid1, Qt::Key_P, Qt::ControlModifier);
    yok->yazdirClick();
    for (const ui::ShownDialog& d : seam.shown())
        QVERIFY(d.kind != QLatin1String(rpr::tur::onizleme));

    rpr::Tsqlraporfrm* r = ac(kCiktiRaporu);
    QVERIFY(r);
    QVERIFY(r->yazdir->isEnabled());
    // Drops the records of the first window, so last() below can come from this key press alone.
    seam.clear();
    QTest::keyClick(r->DBGrid1, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(seam.last().kind, QString(rpr::tur::onizleme));
    QCOMPARE(seam.last().caption, QStringLiteral("Çıktılar"));
    QCOMPARE(seam.last().text, QStringLiteral("1"));
}

void TstRprCikti::bantMetinleri()
{
    QStringList satirlar = kCiktiRaporu;
    // The settings go in at index 1, behind the opening line, so they stand before the first
    // "Basla" section.
    satirlar.insert(1, "GRUPLUALTTOPLAMVAR=Evet");
    satirlar.insert(1, "GRUPLUALTTOPLAMGRUPLANANALANLAR=NOTU|");
    satirlar.insert(1, "GRUPLUALTTOPLAMTOPLANANALANLAR=TUTAR|");
    satirlar.insert(1, "CIKTIDAVELTSIMGESIGOSTER=Evet");
    rpr::Tsqlraporfrm* r = ac(satirlar);
    QVERIFY(r);
    QVERIFY(r->DBGrid4->isVisible());
    const rpr::CiktiBelgesi b = r->ciktiHazirla(true);
    const QStringList m = b.metinler();
    // Header, description, criteria, titles (slot 1 has print width 0), rows, sub-list, grouped
    // rows, totals, footer; in printing order.
    const QStringList beklenen{"Deneme Ticaret", "Çıktılar", "Aylık satışlar", "Dönem", "Ocak 2025", "Bölge", "Ege",
                               "Kod", "Tutar", "Not", "K1", "1.250,50", "12", "K2", "10,00", "iade", "K3", "4,00", "",
                               "Toplam", "1.264,50", ""};
    // Empty texts count as items: K3 has NULL in NOTU and the sub-list's SELECT has no NOTU, so
    // both leave "" in the last slot. With slot 1 hidden, each row gives three texts: KOD, TUTAR
    // and NOTU.
    QCOMPARE(m.mid(0, beklenen.size()), beklenen);
    QVERIFY2(!m.contains("Ayşe"), "a slot of print width 0 prints nothing");
    // The date and time differ from run to run, so that item is compared with itself; what is
    // checked are the captions around it, the page number and that these four close the page.
    QCOMPARE(m.mid(m.size() - 4), (QStringList{"Rapor Düzenlenme Tarih ve Saati", m[m.size() - 3], "Sayfa No", "1"}));
    QVERIFY(m.contains(r->l[2]->text()));
    // Grouped rows: one per NOTU value, with their sums in slot 2.
    QCOMPARE(r->rxg().recordCount(), 3);
    int grupluToplamlar = 0;
    // count() compares whole texts, so "4,00" is not found inside a longer amount. Each amount is
    // printed once in its report row and once in the grouped row of its NOTU value: 3 x 2 = 6.
    for (const char* s : {"1.250,50", "10,00", "4,00"})
        grupluToplamlar += int(m.count(s));
    QCOMPARE(grupluToplamlar, 6);
    // The product mark at 8, the date caption at 80; row lines with the setting.
    bool simge = false;
    for (const rpr::CiktiOgesi& o : b.tumOgeler()) {
        if (o.tur == rpr::CiktiOgesi::Resim && o.metin == QLatin1String("veltlogo"))
            simge = o.alan.x() == 8;
        if (o.metin == QLatin1String("Rapor Düzenlenme Tarih ve Saati"))
            QCOMPARE(o.alan.x(), 80);
    }
    QVERIFY(simge);
    QCOMPARE(yatayCizgiler(b), 3 + 1 + 1); // three report rows, the closing line, one sub-list row
    // The argument switches the row lines: without them the line closing the rows is the one left
    // of the five.
    QCOMPARE(yatayCizgiler(r->ciktiHazirla(false)), 1);
}

// Fills the layout's input by hand, without a window or the database, so that each slot carries a
// total. Slot i gets the text i + 1, so "20" is the total of slot 19 and "19" that of slot 18;
// both must reach the page.
void TstRprCikti::yirminciToplam()
{
    rpr::CiktiGirdisi g;
    for (int i = 0; i < rpr::kKolonSayisi; ++i) {
        g.kolonlar[i].genislik = 30;
        g.kolonlar[i].toplamli = true;
        g.kolonlar[i].toplam = QString::number(i + 1);
    }
    g.toplamVar = true;
    g.yatay = true;
    const QStringList m = rpr::ciktiSayfalari(g).metinler();
    QVERIFY(m.contains("20"));
    QVERIFY(m.contains("19"));
}

// An amount or total right-aligned in a print width narrower than its text is drawn whole inside
// its slot (smaller), on the page and in the HTML document, not with its leading digits cut off
// at the slot's left edge; the slot's other texts keep the report's size.
void TstRprCikti::darKolondakiTutar_data()
{
    QTest::addColumn<int>("genislik"); // print width of TUTAR
    QTest::addColumn<QStringList>("butunler");
    // 40 pixels are too few for "1.250,50" at the report's size, 90 are enough. `butunler` lists
    // the texts that must be drawn whole in either case.
    QTest::newRow("row and total narrow") << 40 << QStringList{"1.250,50", "1.264,50"};
    QTest::newRow("wide enough") << 90 << QStringList{"1.250,50", "1.264,50"};
}

void TstRprCikti::darKolondakiTutar()
{
    QFETCH(int, genislik);
    QFETCH(QStringList, butunler);
    QStringList satirlar = kCiktiRaporu;
    // The search compares whole lines, so "@90" finds the print width in the CIKTI section and not
    // the "@TUTAR,90,..." column line. If the shared definition's width changes, this text must
    // follow, as indexOf() would give -1.
    satirlar[satirlar.indexOf("@90")] = QStringLiteral("@%1").arg(genislik);
    rpr::Tsqlraporfrm* r = ac(satirlar);
    QVERIFY(r);
    const rpr::CiktiBelgesi b = r->ciktiHazirla(false);
    // A paint device that notes each text with its position, painted at factor 1.0 so that the
    // positions can be compared with the document's slots. The name hides the function kayit() in
    // this method.
    TextRecorder kayit;
    QPainter ressam(&kayit);
    rpr::sayfaCiz(ressam, b, 0, 1.0);
    ressam.end();
    QTemporaryDir klasor;
    QString hata;
    QVERIFY2(rpr::htmlYaz(b, klasor.filePath("rapor.html"), &hata), qPrintable(hata));
    QFile h(klasor.filePath("rapor.html"));
    QVERIFY(h.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(h.readAll());
    // The report's normal pixel size, against which the sizes in the HTML are measured.
    const int boy = rpr::raporYazisi(8).pixelSize();
    for (const QString& metin : butunler) {
        // Looks up the slot's left edge. "1.264,50" stands in the sub-list row and in the totals,
        // both in the TUTAR slot, so the first hit serves for both.
        const auto oge = std::find_if(b.sayfalar[0].begin(), b.sayfalar[0].end(),
                                      [&](const rpr::CiktiOgesi& o) { return o.metin == metin; });
        QVERIFY2(oge != b.sayfalar[0].end(), qPrintable(metin));
        QVERIFY2(kayit.has(metin), qPrintable(metin));
        for (const TextRecorder::Text& t : kayit.texts) {
            // A right-aligned text too wide for its slot would start to the left of it; half a
            // pixel is allowed for rounding.
            if (t.text == metin)
                QVERIFY2(t.at.x() >= oge->alan.x() - 0.5,
                         qPrintable(QStringLiteral("%1 starts at %2, its slot at %3").arg(metin).arg(t.at.x()).arg(oge->alan.x())));
        }
        // The first capture is the pixel size, the second the text of a box.
        static const QRegularExpression yazi(QStringLiteral("font:\\w+ (\\d+)px Arial;[^>]*>([^<]*)</div>"));
        int sayi = 0;
        for (auto it = yazi.globalMatch(html); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (m.captured(2) != metin)
                continue;
            ++sayi;
            const int htmlBoyu = m.captured(1).toInt();
            // At width 40 the size must be below the report's, at 90 exactly the report's, so a
            // text that fits is not made smaller.
            QVERIFY2(genislik < 90 ? htmlBoyu < boy : htmlBoyu == boy, qPrintable(metin + u' ' + QString::number(htmlBoyu)));
        }
        // Fails when the pattern finds no box with this text; the loop would otherwise have
        // checked nothing.
        QVERIFY(sayi > 0);
    }
}

// A text wider than its slot, also an amount too big for it in its smaller size, is painted
// ending with "…" where it is cut, on the page, in the PDF and in the HTML copy; one that fits
// is painted whole.
void TstRprCikti::kesikMetin_data()
{
    QTest::addColumn<int>("isimGenisligi");
    QTest::addColumn<int>("tutarGenisligi");
    QTest::addColumn<QStringList>("kesikler");
    QTest::addColumn<QStringList>("butunler");
    const QString unvan = QStringLiteral("İĞNECİ ŞÜKRÜ ÖZGÜR Çiftçi Gıda Ticaret A.Ş.");
    // `kesikler` are the texts that must end in "…", `butunler` those painted whole. The last row
    // has both in one slot of 40 pixels: "1.250,50" still fits once it is made smaller, the amount
    // with 14 digits before the comma does not.
    QTest::newRow("wide enough") << 300 << 160 << QStringList{} << QStringList{unvan, "Can", "12.345.678.901.234,90", "1.250,50"};
    QTest::newRow("long title cut") << 90 << 160 << QStringList{unvan} << QStringList{"Can", "12.345.678.901.234,90"};
    QTest::newRow("amount too big even smaller") << 300 << 40 << QStringList{"12.345.678.901.234,90"} << QStringList{unvan, "1.250,50"};
}

void TstRprCikti::kesikMetin()
{
    QFETCH(int, isimGenisligi);
    QFETCH(int, tutarGenisligi);
    QFETCH(QStringList, kesikler);
    QFETCH(QStringList, butunler);
    QStringList satirlar = kCiktiRaporu;
    // The long values are made in the SELECT: K1 gets the long title, K2 the large amount. Column
    // names and order stay the same, so the slots and print widths still fit.
    satirlar[satirlar.indexOf("@SELECT KOD, ISIM, TUTAR, NOTU FROM ciktideneme ORDER BY KOD")] = QStringLiteral(
        "@SELECT KOD, CASE WHEN KOD='K1' THEN 'İĞNECİ ŞÜKRÜ ÖZGÜR Çiftçi Gıda Ticaret A.Ş.' ELSE ISIM END AS ISIM,"
        " CASE WHEN KOD='K2' THEN 12345678901234.9 ELSE TUTAR END AS TUTAR, NOTU FROM ciktideneme ORDER BY KOD");
    // "@0" is the print width that hides ISIM in the shared definition; it needs a real width here
    // for the title to be printed at all.
    satirlar[satirlar.indexOf("@0")] = QStringLiteral("@%1").arg(isimGenisligi);
    satirlar[satirlar.indexOf("@90")] = QStringLiteral("@%1").arg(tutarGenisligi);
    rpr::Tsqlraporfrm* r = ac(satirlar);
    QVERIFY(r);
    const rpr::CiktiBelgesi b = r->ciktiHazirla(false);
    for (const QString& metin : kesikler + butunler) // the page keeps the whole text
        QVERIFY2(b.metinler().contains(metin), qPrintable(metin));
    TextRecorder kayit;
    QPainter ressam(&kayit);
    rpr::sayfaCiz(ressam, b, 0, 1.0);
    ressam.end();
    for (const QString& metin : butunler)
        QVERIFY2(kayit.has(metin), qPrintable(metin));
    for (const QString& metin : kesikler) {
        QVERIFY2(!kayit.has(metin), qPrintable(metin));
        // A cut text is known by its sign: there must be more than the "…" alone, and the part
        // before it must be the beginning of the full text. A text cut at its front would not
        // pass.
        const auto kesik = std::find_if(kayit.texts.begin(), kayit.texts.end(), [&](const TextRecorder::Text& t) {
            return t.text.size() > 1 && t.text.endsWith(u'…') && metin.startsWith(t.text.chopped(1));
        });
        QVERIFY2(kesik != kayit.texts.end(), qPrintable(metin));
    }
    QTemporaryDir klasor;
    QString hata;
    // The HTML copy cuts the same texts the same way, never clipping one without a sign.
    QVERIFY2(rpr::htmlYaz(b, klasor.filePath("kesik.html"), &hata), qPrintable(hata));
    QFile h(klasor.filePath("kesik.html"));
    QVERIFY(h.open(QIODevice::ReadOnly));
    QStringList htmlMetinleri;
    // Collects the content of the boxes whose style names a font; the texts are then compared as a
    // list, so each one must fill its box exactly.
    static const QRegularExpression kutu(QStringLiteral("<div style=\"[^\"]*font:[^>]*>([^<]*)</div>"));
    for (auto it = kutu.globalMatch(QString::fromUtf8(h.readAll())); it.hasNext();)
        htmlMetinleri << it.next().captured(1);
    // The document holds escaped text, so the expected one is escaped the same way before the
    // comparison.
    for (const QString& metin : butunler)
        QVERIFY2(htmlMetinleri.contains(metin.toHtmlEscaped()), qPrintable(metin));
    for (const QString& metin : kesikler) {
        QVERIFY2(!htmlMetinleri.contains(metin.toHtmlEscaped()), qPrintable(metin));
        QVERIFY2(std::any_of(htmlMetinleri.begin(), htmlMetinleri.end(), [&](const QString& t) {
                     return t.size() > 1 && t.endsWith(u'…') && metin.toHtmlEscaped().startsWith(t.chopped(1));
                 }),
                 qPrintable(metin));
    }
    const QString pdf = klasor.filePath("kesik.pdf");
    QVERIFY2(rpr::pdfYaz(b, pdf, &hata), qPrintable(hata));
    // The PDF goes with the temporary folder, while the picture is kept in the screenshot folder.
    // Its name carries the data row with "_" for spaces, as in kesik_metin_long_title_cut, so the
    // rows do not overwrite one another. pdftoppm adds ".png" itself, which is why the path has no
    // suffix here.
    const QString png = testsupport::screenshotDir(QStringLiteral("rpr_ekran_goruntuleri")) + QStringLiteral("/kesik_metin_")
                        + QString::fromUtf8(QTest::currentDataTag()).replace(u' ', u'_');
    // The case needs pdftoppm on the machine: execute() gives -2 when the program cannot be
    // started, which fails here.
    QCOMPARE(QProcess::execute(QStringLiteral("pdftoppm"), {"-png", "-r", "96", "-singlefile", pdf, png}), 0);
    QVERIFY(!QImage(png + QStringLiteral(".png")).isNull());
}

// A report whose first row's amount is NULL prints the amounts right-aligned all the same, as
// its grid shows them; the texts stay left.
void TstRprCikti::bosIlkTutar()
{
    QStringList satirlar = kCiktiRaporu;
    // K1 comes first in the order by KOD, so the first row is the one without an amount. An
    // alignment judged from the first value would then go wrong for the whole column.
    satirlar[satirlar.indexOf("@SELECT KOD, ISIM, TUTAR, NOTU FROM ciktideneme ORDER BY KOD")] =
        QStringLiteral("@SELECT KOD, ISIM, CASE WHEN KOD='K1' THEN NULL ELSE TUTAR END AS TUTAR, NOTU FROM ciktideneme ORDER BY KOD");
    rpr::Tsqlraporfrm* r = ac(satirlar);
    QVERIFY(r);
    rpr::CiktiGirdisi g;
    r->ciktiKolonlariniYerlestir(g);
    // The flags may include a vertical part; the mask leaves the horizontal one for the
    // comparison.
    QCOMPARE(int(g.kolonlar[2].hizalama & Qt::AlignHorizontal_Mask), int(Qt::AlignRight));
    QCOMPARE(int(g.kolonlar[0].hizalama & Qt::AlignHorizontal_Mask), int(Qt::AlignLeft));
    const rpr::CiktiBelgesi b = r->ciktiHazirla(false);
    bool bulundu = false;
    for (const rpr::CiktiOgesi& o : b.sayfalar.value(0)) {
        // The amount of K2, the first row that has one. It checks the alignment on the printed
        // item itself, not just in the column set-up above.
        if (o.metin == QLatin1String("10,00")) {
            QVERIFY(o.hizalama & Qt::AlignRight);
            bulundu = true;
        }
    }
    QVERIFY(bulundu);
}

// Rows past the footer continue on a new page with the page header, the column titles above
// the first row and its own page number; no row is lost or printed twice. A page that holds
// only the totals after the last row gets no titles.
void TstRprCikti::sayfalaraBolunur()
{
    // The input is filled by hand with two columns and 150 rows, so the page breaks depend on the
    // layout alone.
    rpr::CiktiGirdisi g;
    g.firma = QStringLiteral("Firma");
    g.kolonlar[0].genislik = 80;
    g.kolonlar[0].baslik = QStringLiteral("Stok İsmi");
    g.kolonlar[1].genislik = 90;
    g.kolonlar[1].baslik = QStringLiteral("Tutar");
    g.kolonlar[1].hizalama = Qt::AlignRight;
    for (int i = 0; i < 150; ++i)
        g.satirlar << QStringList{QStringLiteral("S%1").arg(i), QStringLiteral("1.234,50")};
    const rpr::CiktiBelgesi b = rpr::ciktiSayfalari(g);
    QCOMPARE(b.sayfalar.size(), 3);
    QStringList satirlar;
    for (int p = 0; p < b.sayfalar.size(); ++p) {
        QStringList sayfa;
        // -1 means not found yet. A page lacking the titles or the rows keeps a -1 and fails the
        // comparison after the loop.
        int baslikY = -1, ilkSatirY = -1;
        for (const rpr::CiktiOgesi& o : b.sayfalar[p]) {
            // Checked before the texts are picked out, so lines and pictures must stay on the page
            // as well.
            QVERIFY(o.alan.bottom() < b.alan.height());
            if (o.tur != rpr::CiktiOgesi::Metin)
                continue;
            sayfa << o.metin;
            if (o.metin == QStringLiteral("Stok İsmi"))
                baslikY = o.alan.y();
            // Row texts run from S0 to S149, but the title "Stok İsmi" and the caption "Sayfa No"
            // begin with S too and have to be left out. The test for < 0 keeps the first row's
            // position.
            if (ilkSatirY < 0 && o.metin.startsWith(u'S') && o.metin != QStringLiteral("Stok İsmi") &&
                o.metin != QLatin1String("Sayfa No"))
                ilkSatirY = o.alan.y();
        }
        QCOMPARE(sayfa.value(0), QStringLiteral("Firma"));
        // The page number must be the last text printed on a page; index 0 shows "1".
        QCOMPARE(sayfa.last(), QString::number(p + 1));
        QCOMPARE(sayfa.count(QStringLiteral("Stok İsmi")), 1);
        QCOMPARE(sayfa.count(QStringLiteral("Tutar")), 1);
        QVERIFY2(baslikY >= 0 && baslikY < ilkSatirY, qPrintable(QStringLiteral("page %1").arg(p + 1)));
        // The pattern takes the row texts alone, so the list grows over the pages in printing
        // order.
        satirlar << sayfa.filter(QRegularExpression("^S\\d+$"));
    }
    QCOMPARE(satirlar.size(), 150);
    QCOMPARE(satirlar.first(), QStringLiteral("S0"));
    QCOMPARE(satirlar.last(), QStringLiteral("S149"));
    // removeDuplicates() returns how many it took out. With 150 texts counted above, 0 here means
    // that no row is repeated at a page break in place of a lost one.
    QCOMPARE(satirlar.removeDuplicates(), 0);
    const QString klasor = QCoreApplication::applicationDirPath() + QStringLiteral("/rpr_ekran_goruntuleri");
    QDir().mkpath(klasor);
    // Pages are counted from 0, so this is the second page.
    QVERIFY(rpr::sayfaResmi(b, 1).save(klasor + QStringLiteral("/yazdir_ikinci_sayfa.png")));

    // 57 rows fill the first page; the totals band goes over alone.
    g.satirlar = g.satirlar.mid(0, 57);
    g.toplamVar = true;
    g.kolonlar[1].toplamli = true;
    // 57 x 1.234,50 = 70.366,50. The layout gets the total as finished text.
    g.kolonlar[1].toplam = QStringLiteral("70.366,50");
    const rpr::CiktiBelgesi t = rpr::ciktiSayfalari(g);
    QCOMPARE(t.sayfalar.size(), 2);
    QStringList ikinci;
    for (const rpr::CiktiOgesi& o : t.sayfalar[1])
        ikinci << o.metin;
    QVERIFY2(ikinci.contains(QStringLiteral("70.366,50")), qPrintable(ikinci.join(u'|')));
    QVERIFY2(!ikinci.contains(QStringLiteral("Stok İsmi")), qPrintable(ikinci.join(u'|')));
}

void TstRprCikti::pdfKaydet()
{
    ui::DialogSeam& seam = ui::DialogSeam::instance();
    rpr::Tsqlraporfrm* r = ac(kCiktiRaporu);
    QVERIFY(r);
    const QString klasor = QCoreApplication::applicationDirPath() + QStringLiteral("/Kaydedilen Dokumanlarim");
    // Cleared first, because the checks below expect the folder to be empty and later to hold
    // exactly one file.
    QDir(klasor).removeRecursively();
    // Cancel: the folder is made, nothing written.
    r->PDFOlarakKaydet1->trigger();
    // With no answer queued the dialog counts as cancelled, yet its caption, proposed name and
    // filter are recorded. The name comes from RAPORACIKLAMA, not from the window title
    // "Çıktılar".
    QCOMPARE(seam.last().kind, QString(rpr::tur::belgekaydet));
    QCOMPARE(seam.last().caption, QStringLiteral("PDF Dökümanı Olarak Kaydet"));
    QCOMPARE(seam.last().text, klasor + QStringLiteral("/Aylık satışlar.pdf"));
    QCOMPARE(seam.last().details, QStringList{"Adobe Acrobat Taşınabilir Döküman Dosyası|*.pdf"});
    QVERIFY(QFileInfo(klasor).isDir());
    QVERIFY(QDir(klasor).isEmpty());

    const QString hedef = klasor + QStringLiteral("/Aylık satışlar.pdf");
    // Queued before the trigger, since the dialog takes its answer while the action runs. 1
    // accepts the dialog, and the kind ties the answer to the save dialog.
    seam.queueResult(1, hedef, {}, QLatin1String(rpr::tur::belgekaydet));
    r->PDFOlarakKaydet1->trigger();
    QCOMPARE(kayit().olaylar.filter("tamam:"), QStringList{"tamam:PDF Dökümanı Oluşturuldu!"});
    QFile pdf(hedef);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
    // The document must be the one file there, so no working copy may stay beside it.
    QCOMPARE(QDir(klasor).entryList(QDir::Files), QStringList{"Aylık satışlar.pdf"});

    // HTML: proposed ".html", the page and the two logos, written over an old file.
    seam.clear();
    const QString html = klasor + QStringLiteral("/rapor.html");
    QFile eski(html);
    QVERIFY(eski.open(QIODevice::WriteOnly));
    eski.write("eski");
    eski.close();
    seam.queueResult(1, html, {}, QLatin1String(rpr::tur::belgekaydet));
    r->HTMLOlarakKaydet2->trigger();
    // The records were cleared above, so the first entry is the save dialog of this HTML document.
    QCOMPARE(seam.shown().value(0).caption, QStringLiteral("HTML Dökümanı Olarak Kaydet"));
    QCOMPARE(seam.shown().value(0).text, klasor + QStringLiteral("/Aylık satışlar.html"));
    QVERIFY(kayit().olaylar.contains("tamam:HTML Dökümanı Oluşturuldu!"));
    QFile h(html);
    QVERIFY(h.open(QIODevice::ReadOnly));
    const QString icerik = QString::fromUtf8(h.readAll());
    // One text each for the description, a report row, the footer, the firm logo's file and a
    // criterion.
    for (const char* s : {"Aylık satışlar", "1.250,50", "Sayfa No", "firmalogo.jpg", "Ocak 2025"})
        QVERIFY2(icerik.contains(QString::fromUtf8(s)), s);
    // No row lines in documents although the definition asks for them: only the closing line.
    QCOMPARE(int(icerik.count(QStringLiteral("height:1px;background:#000"))), 1);
    QVERIFY(QFile::exists(klasor + QStringLiteral("/veltlogo.jpg")));
    // Loading the picture proves that it can be read as an image, which its mere existence would
    // not.
    QVERIFY(!QImage(klasor + QStringLiteral("/firmalogo.jpg")).isNull());
    // The next preview has them again.
    QCOMPARE(yatayCizgiler(r->ciktiHazirla(r->tanim().ciktiSatirAltiCizgileri)), 5);
    QDir(klasor).removeRecursively();
}

// A name typed without a suffix is saved with the kind's own; a dot in a folder's name or a
// suffix of another case is left as typed.
void TstRprCikti::uzantisizDosyaAdi_data()
{
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<QString>("uzanti");
    QTest::addColumn<QString>("dosya");
    QTest::newRow("no suffix") << "/tmp/satışlar" << "pdf" << "/tmp/satışlar.pdf";
    // The dot belongs to the folder 2025.yedek, so searching the whole path for a dot would
    // wrongly find a suffix here.
    QTest::newRow("dot in a folder") << "/tmp/2025.yedek/Aylık satışlar" << "pdf" << "/tmp/2025.yedek/Aylık satışlar.pdf";
    QTest::newRow("suffix kept") << "/tmp/rapor.pdf" << "pdf" << "/tmp/rapor.pdf";
    QTest::newRow("upper-case suffix kept") << "/tmp/RAPOR.PDF" << "pdf" << "/tmp/RAPOR.PDF";
    // The dot already typed is used: "rapor." becomes "rapor.html", not "rapor..html".
    QTest::newRow("trailing dot") << "/tmp/rapor." << "html" << "/tmp/rapor.html";
    QTest::newRow("no default") << "/tmp/rapor" << "" << "/tmp/rapor";
    QTest::newRow("cancelled") << "" << "pdf" << "";
}

void TstRprCikti::uzantisizDosyaAdi()
{
    QFETCH(QString, yazilan);
    QFETCH(QString, uzanti);
    QFETCH(QString, dosya);
    // 0 stands for a cancelled dialog, 1 for an accepted one. The cancelled row must give back an
    // empty name, not a bare ".pdf".
    ui::DialogSeam::instance().queueResult(yazilan.isEmpty() ? 0 : 1, yazilan, {}, QLatin1String(rpr::tur::belgekaydet));
    QCOMPARE(rpr::kayitDosyasiSor(nullptr, {QLatin1String(rpr::tur::belgekaydet), QStringLiteral("Kaydet"), {}, {}}, {},
                                  QStringLiteral("*.pdf"), uzanti),
             dosya);
    // The part through the window is the same whichever row runs, so one row is enough. The
    // QLatin1String makes this a comparison of the text and not of two pointers.
    if (QTest::currentDataTag() != QLatin1String("no suffix"))
        return;
    // Through the window: "PDF Olarak Kaydet" writes the PDF under the name with ".pdf".
    rpr::Tsqlraporfrm* r = ac(kCiktiRaporu);
    QVERIFY(r);
    QTemporaryDir dir;
    // The folder has a dot in its name, so that case is covered along the whole way from the menu
    // to the file as well.
    const QString klasor = dir.filePath(QStringLiteral("Arşiv.2025"));
    QVERIFY(QDir().mkpath(klasor));
    ui::DialogSeam::instance().queueResult(1, klasor + QStringLiteral("/Aylık"), {}, QLatin1String(rpr::tur::belgekaydet));
    r->PDFOlarakKaydet1->trigger();
    QVERIFY(kayit().olaylar.contains("tamam:PDF Dökümanı Oluşturuldu!"));
    QCOMPARE(QDir(klasor).entryList(QDir::Files), QStringList{"Aylık.pdf"});
    QFile pdf(klasor + QStringLiteral("/Aylık.pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
}

// A report without CIKTI cannot be printed, but its HTML document holds its rows at the grid's
// widths instead of an empty page under the title.
void TstRprCikti::ciktisizRaporBelgesi()
{
    QStringList satirlar = degistir(kCiktiRaporu, "CIKTI", "");
    const int bolum = int(satirlar.indexOf("Basla CIKTI"));
    // Six lines go: "Basla CIKTI", the four print widths and "Bitir". When the shared definition
    // gets another width, this number has to grow with it.
    satirlar.erase(satirlar.begin() + bolum, satirlar.begin() + bolum + 6);
    rpr::Tsqlraporfrm* r = ac(satirlar);
    QVERIFY(r);
    QVERIFY(!r->yazdir->isEnabled());
    rpr::CiktiGirdisi g;
    r->ciktiKolonlariniYerlestir(g);
    // Slot 1 is the one the shared definition hides with print width 0. A width above 0 therefore
    // comes from the grid, and "Ayşe" can appear in the document below.
    QCOMPARE(g.kolonlar[1].genislik, r->DBGrid1->columnWidth(r->anaModel()->modelColumnOf(1)));
    QVERIFY(g.kolonlar[1].genislik > 0);

    QTemporaryDir dir;
    const QString html = dir.filePath(QStringLiteral("rapor.html"));
    ui::DialogSeam::instance().queueResult(1, html, {}, QLatin1String(rpr::tur::belgekaydet));
    r->HTMLOlarakKaydet2->trigger();
    QVERIFY(kayit().olaylar.contains("tamam:HTML Dökümanı Oluşturuldu!"));
    QFile h(html);
    QVERIFY(h.open(QIODevice::ReadOnly));
    const QString icerik = QString::fromUtf8(h.readAll());
    for (const char* s : {"Kod", "İsim", "Tutar", "K1", "Ayşe", "1.250,50", "iade"})
        QVERIFY2(icerik.contains(QString::fromUtf8(s)), s);
}

void TstRprCikti::belgeHatalari()
{
    rpr::Tsqlraporfrm* r = ac(kCiktiRaporu);
    QVERIFY(r);
    // A target that cannot be replaced (here a folder of that name) stays as it was.
    const QString tutulan = klasor_.filePath(QStringLiteral("tutulan.pdf"));
    // The inner folder keeps the target from being replaced, and shows afterwards that nothing in
    // it was removed.
    QVERIFY(QDir().mkpath(tutulan + QStringLiteral("/icinde")));
    // "-" is neither empty nor a path, so finding it unchanged shows that a failed save does not
    // touch the out parameter.
    QString olusan = QStringLiteral("-");
    QVERIFY(!r->belgeKaydet(0, tutulan, true, &olusan));
    QCOMPARE(olusan, QStringLiteral("-"));
    QCOMPARE(kayit().olaylar.filter("kritik:"),
             QStringList{"kritik:Döküman Oluşturulamadı! Üzerine yazılacak dosya başka bir uygulama tarafından kullanılıyor"});
    QVERIFY(QFileInfo(tutulan + QStringLiteral("/icinde")).isDir());
    QVERIFY(!QFile::exists(tutulan + QStringLiteral(".yeni")));
    // A file that cannot be written: the export's error; nothing is left.
    kayit().olaylar.clear();
    // The folders yok/klasor do not exist, and the save must fail rather than make them.
    const QString yazilamaz = klasor_.filePath(QStringLiteral("yok/klasor/x.html"));
    QVERIFY(!r->belgeKaydet(1, yazilamaz, true, &olusan));
    const QStringList k = kayit().olaylar.filter("kritik:");
    QCOMPARE(k.size(), 1);
    // The fixed part of the message has 42 characters, so a size above 44 means that at least
    // three more follow it as the reason.
    QVERIFY2(k[0].startsWith("kritik:HTML Dökümanı Oluşturulamadı. HATA:") && k[0].size() > 44, qPrintable(k[0]));
    QVERIFY(kayit().olaylar.filter("tamam:").isEmpty());
}

// The proposed document name is the description made a file name: taken as it stands, the
// document lands in the save folder, not in a folder the description's "/" or ".." name, and
// it is no hidden file of a name starting with a dot.
void TstRprCikti::belgeAdiOnerisi()
{
    ui::DialogSeam& seam = ui::DialogSeam::instance();
    const QString klasor = QCoreApplication::applicationDirPath() + QStringLiteral("/Kaydedilen Dokumanlarim");
    QDir(klasor).removeRecursively();
    for (const QString& aciklama : {QStringLiteral("Alış/Satış: Aralık"), QStringLiteral("../Çay"),
                                    QStringLiteral(".Gizli İşler v1.2"), QStringLiteral(". . ."),
                                    QStringLiteral(" .. Şubat  ")}) {
        rpr::Tsqlraporfrm* r = ac(degistir(kCiktiRaporu, "RAPORACIKLAMA", aciklama));
        QVERIFY(r);
        r->PDFOlarakKaydet1->trigger(); // cancelled: only the proposal is looked at
        // The dialog's text is the full proposed path; the same path is handed back as the answer
        // below, as if the user had accepted it unchanged.
        const QString onerilen = seam.last().text;
        // absolutePath() is the folder part, so a "/" left in the name would show up here as
        // another folder.
        QCOMPARE(QFileInfo(onerilen).absolutePath(), klasor);
        seam.queueResult(1, onerilen, {}, QLatin1String(rpr::tur::belgekaydet));
        r->PDFOlarakKaydet1->trigger();
        QVERIFY2(QFile::exists(onerilen), qPrintable(onerilen));
    }
    // "/" and ":" become "_", and dots and blanks at the start are dropped: "../Çay" gives "_Çay",
    // " .. Şubat  " gives "Şubat". The dot inside "v1.2" stays and ".pdf" is still added. ". . ."
    // leaves nothing, so "Rapor" takes its place. Hidden files are listed too, so a name starting
    // with a dot would be noticed.
    QCOMPARE(QDir(klasor).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"_Çay.pdf", "Alış_Satış_ Aralık.pdf", "Gizli İşler v1.2.pdf", "Rapor.pdf", "Şubat.pdf"}));
    // "../Çay" taken literally would have landed here, one folder above the save folder.
    QVERIFY(!QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/Çay.pdf")));
    QDir(klasor).removeRecursively();
}

void TstRprCikti::epostaBelgeleri()
{
    const QString klasor = QCoreApplication::applicationDirPath() + QStringLiteral("/Rapor_Eposta");
    QDir(klasor).removeRecursively();
    // A description that would lead out of the folder; as a file name it becomes "_x".
    rpr::Tsqlraporfrm* r = ac(degistir(kCiktiRaporu, "RAPORACIKLAMA", "../x"));
    QVERIFY(r);
    QVERIFY(r->epostagondermenu->menuAction()->isVisible());
    r->HTMLOlarakGnder1->trigger();
    QCOMPARE(epostaSayisi, 1);
    // The HTML document goes out with its two pictures, so three files are attached, in this
    // order; the PDF below is a single file.
    const QStringList beklenen{klasor + "/_x.HTML", klasor + "/firmalogo.jpg", klasor + "/veltlogo.jpg"};
    QCOMPARE(eposta, beklenen);
    for (const QString& f : eposta)
        QVERIFY2(QFile::exists(f), qPrintable(f));
    QVERIFY(!QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/x.HTML")));
    // Sending gives no success message and, as the next check shows, does not ask for a file name.
    QVERIFY(kayit().olaylar.filter("tamam:").isEmpty());
    QVERIFY(ui::DialogSeam::instance().shown().isEmpty() || ui::DialogSeam::instance().last().kind != QLatin1String(rpr::tur::belgekaydet));

    r->PDFOlarakGnder1->trigger();
    QCOMPARE(epostaSayisi, 2);
    QCOMPARE(eposta, QStringList{klasor + "/_x.PDF"});
    QVERIFY(QFile::exists(eposta[0]));
    QDir(klasor).removeRecursively();

    // Without the host's callback the submenu does not show.
    VELT_RPR_ayar_epostagonderfonksiyon(nullptr, nullptr);
    // A second window is opened without the callback; init() sets it again before the next case.
    rpr::Tsqlraporfrm* yok = ac(kCiktiRaporu);
    QVERIFY(yok);
    QVERIFY(!yok->epostagondermenu->menuAction()->isVisible());
}

void TstRprCikti::excelKopyasi()
{
    VELT_REQUIRE_XLSX_READER();
    ui::DialogSeam& seam = ui::DialogSeam::instance();
    QStringList satirlar = kCiktiRaporu;
    satirlar.insert(1, "GRUPLUALTTOPLAMVAR=Evet");
    satirlar.insert(1, "GRUPLUALTTOPLAMGRUPLANANALANLAR=NOTU|");
    satirlar.insert(1, "GRUPLUALTTOPLAMTOPLANANALANLAR=TUTAR|");
    rpr::Tsqlraporfrm* r = ac(satirlar);
    QVERIFY(r);
    // NOTU is a text column shown right-aligned: its numbers become numbers, its text stays.
    grid::ColumnDef notu = r->anaModel()->columns()[3];
    // A copy of the column is changed and handed back to the model, before the spreadsheet is made
    // from it.
    notu.alignment = Qt::AlignRight;
    r->anaModel()->setColumnDef(3, notu);
    // 400 / 8 = 50 lies above the limit of 40 characters, so this column shows the limit at work.
    r->DBGrid1->setColumnWidth(r->anaModel()->modelColumnOf(1), 400);
    r->MenuItem5->trigger();
    QCOMPARE(seam.last().kind, QStringLiteral("excel"));
    // The recorded text is the path of the written sheet; it is read back at once and then
    // removed.
    const QString dosya = seam.last().text;
    // The sheet's rows: 1 the description, 2 and 3 the criteria, 4 the titles, 5 to 7 the report
    // rows, 8 the sub-list, 9 to 11 the grouped rows, 12 the totals. Another row in the table or
    // another criterion shifts the cell names used below.
    const QJsonObject s = testsupport::readXlsxBack(dosya);
    QFile::remove(dosya);
    QCOMPARE(testsupport::xlsxCell(s, "A1").value("v").toString(), QStringLiteral("Aylık satışlar"));
    QCOMPARE(testsupport::xlsxCell(s, "A1").value("font").toString(), QStringLiteral("Arial Narrow"));
    QCOMPARE(testsupport::xlsxCell(s, "A1").value("size").toDouble(), 16.0);
    QVERIFY(testsupport::xlsxCell(s, "A1").value("bold").toBool());
    QCOMPARE(testsupport::xlsxCell(s, "A2").value("v").toString(), QStringLiteral("Dönem : Ocak 2025"));
    QCOMPARE(testsupport::xlsxCell(s, "A3").value("v").toString(), QStringLiteral("Bölge : Ege"));
    QCOMPARE(testsupport::xlsxCell(s, "A4").value("v").toString(), QStringLiteral("Kod"));
    QCOMPARE(testsupport::xlsxCell(s, "B4").value("v").toString(), QStringLiteral("İsim"));
    QVERIFY(testsupport::xlsxCell(s, "A4").value("bold").toBool());
    QCOMPARE(testsupport::xlsxCell(s, "A4").value("u").toString(), QStringLiteral("single"));
    const QJsonObject en = s.value("widths").toObject();
    // 60 / 8 = 7 and 400 / 8 limited to 40 characters (the file's width adds the cell padding).
    QCOMPARE(int(en.value("A").toDouble()), 7);
    QCOMPARE(int(en.value("B").toDouble()), 40);
    // Rows: the amount a number, NOTU "12" a number, "iade" text.
    QCOMPARE(testsupport::xlsxCell(s, "C5").value("v").toDouble(), 1250.5);
    // The type is asked and not the value, because "12" kept as text would read the same.
    QCOMPARE(testsupport::xlsxCell(s, "D5").value("t").toString(), QStringLiteral("int"));
    QCOMPARE(testsupport::xlsxCell(s, "D6").value("v").toString(), QStringLiteral("iade"));
    QVERIFY(!testsupport::xlsxCell(s, "A5").value("bold").toBool());
    // Sub-list row bold (its missing fields empty), three grouped rows bold, the totals row.
    QCOMPARE(testsupport::xlsxCell(s, "A8").value("v").toString(), QStringLiteral("Toplam"));
    QVERIFY(testsupport::xlsxCell(s, "A8").value("bold").toBool());
    QVERIFY(testsupport::xlsxCell(s, "B8").isEmpty());
    QVERIFY(testsupport::xlsxCell(s, "C9").value("bold").toBool());
    QVERIFY(!testsupport::xlsxCell(s, "C11").isEmpty());
    // The total must arrive as the number 1264.5, not as the formatted text "1.264,50".
    QCOMPARE(testsupport::xlsxCell(s, "C12").value("v").toDouble(), 1264.5);
    QCOMPARE(testsupport::xlsxCell(s, "C12").value("u").toString(), QStringLiteral("single"));
    QVERIFY(testsupport::xlsxCell(s, "A12").isEmpty());
    // The amounts carry the grid's number format (they read 1250.5 rather than 1.250,50).
    const struct { const char* hucre; const char* bicim; } bicimler[] = {
        {"C5", "#,##0.00"},  // a report row
        {"C8", "#,##0.00"},  // the sub-list row
        {"C9", "#,##0.00"},  // a grouped row
        {"C12", "#,##0.00"}, // the totals row
        {"D5", "General"},   // NOTU has no number format of its own
    };
    // Each row names its cell in the failure message, which the loop would otherwise hide.
    for (const auto& b : bicimler)
        QVERIFY2(testsupport::xlsxCell(s, b.hucre).value("fmt").toString() == QLatin1String(b.bicim),
                 qPrintable(QString::fromLatin1(b.hucre) + u' ' + testsupport::xlsxCell(s, b.hucre).value("fmt").toString()));

    // Without titles the captions start in row 1.
    rpr::Tsqlraporfrm* yalin = ac(QStringList(kCiktiRaporu).replaceInStrings("CIKTI=DIKEY", "BASLIKLARIEXCELEGONDER=Hayır"));
    QVERIFY(yalin);
    yalin->MenuItem5->trigger();
    const QString ikinci = seam.last().text;
    const QJsonObject s2 = testsupport::readXlsxBack(ikinci);
    QFile::remove(ikinci);
    // BASLIKLARIEXCELEGONDER=Hayır took the place of the CIKTI line. The description and both
    // criteria lines are left out, so the captions move from row 4 to row 1 and K1 from row 5 to
    // row 2.
    QCOMPARE(testsupport::xlsxCell(s2, "A1").value("v").toString(), QStringLiteral("Kod"));
    QCOMPARE(testsupport::xlsxCell(s2, "A2").value("v").toString(), QStringLiteral("K1"));
}

// A designer's format with sections on the amounts: negatives in brackets, zero as "Yok", alike
// in the grid, the print and the spreadsheet copy (which keeps the stored numbers).
void TstRprCikti::bolumluBicim()
{
    QStringList satirlar = kCiktiRaporu;
    // The sections are divided by ";". A comma must not appear in the format, as it divides the
    // fields of a column line.
    satirlar.replaceInStrings("@TUTAR,90,Tutar,Normal,,$2", "@TUTAR,90,Tutar,Normal,,0.00;(0.00);Yok");
    // Gives one value for each section: 10 - 1250.5 = -1240.5, 10 - 10 = 0 and 10 - 4 = 6, shown
    // as "(1240,50)", "Yok" and "6,00". The sub-list's SELECT does not contain the replaced text
    // and stays as it is.
    satirlar.replaceInStrings("SELECT KOD, ISIM, TUTAR, NOTU", "SELECT KOD, ISIM, 10 - TUTAR AS TUTAR, NOTU");
    rpr::Tsqlraporfrm* r = ac(satirlar);
    QVERIFY(r);
    const QStringList tutarlar{"(1240,50)", "Yok", "6,00"};
    const rpr::CiktiBelgesi b = r->ciktiHazirla(false);
    QVERIFY(!b.sayfalar.isEmpty());
    const auto& sayfa = b.sayfalar.first();
    for (int i = 0; i < tutarlar.size(); ++i) {
        // Grid and print are checked against the same text, so a difference between the two cannot
        // go unnoticed.
        QCOMPARE(r->anaModel()->displayText(i, 2), tutarlar[i]);
        const bool basildi = std::any_of(sayfa.begin(), sayfa.end(),
                                         [&](const rpr::CiktiOgesi& o) { return o.metin == tutarlar[i]; });
        QVERIFY2(basildi, qPrintable(tutarlar[i]));
    }

    VELT_REQUIRE_XLSX_READER();
    r->MenuItem5->trigger();
    const QString dosya = ui::DialogSeam::instance().last().text;
    const QJsonObject s = testsupport::readXlsxBack(dosya);
    QFile::remove(dosya);
    // The cells hold the signed number and the zero; brackets and "Yok" come from the cell's
    // format alone.
    QCOMPARE(testsupport::xlsxCell(s, "C5").value("v").toDouble(), -1240.5);
    QCOMPARE(testsupport::xlsxCell(s, "C6").value("v").toDouble(), 0.0);
    // The literal parts are put in quotes for the sheet, and the sections keep their order:
    // positive, negative, zero.
    QCOMPARE(testsupport::xlsxCell(s, "C5").value("fmt").toString(), QStringLiteral("0.00;\"(\"0.00\")\";\"Yok\""));
}

void TstRprCikti::ekranGoruntusu()
{
    QStringList satirlar = kCiktiRaporu;
    satirlar.insert(1, "CIKTIDAVELTSIMGESIGOSTER=Evet");
    rpr::Tsqlraporfrm* r = ac(satirlar);
    QVERIFY(r);
    // The first page, with the row lines and the product mark. The case checks the size and that
    // the picture could be saved; its look is left to the eye.
    const QImage sayfa = rpr::sayfaResmi(r->ciktiHazirla(true), 0);
    QCOMPARE(sayfa.size(), QSize(793, 1123)); // A4 at 96 dpi
    const QString klasor = QCoreApplication::applicationDirPath() + QStringLiteral("/rpr_ekran_goruntuleri");
    QDir().mkpath(klasor);
    QVERIFY(sayfa.save(klasor + QStringLiteral("/yazdir_sayfa.png")));
}

QTEST_MAIN(TstRprCikti)
#include "tst_rpr_cikti.moc"
