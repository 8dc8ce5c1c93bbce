// The super report window on both engines, offscreen, with the recording dialogs-library table:
// the load from the file opener, the grouping grid with footer, group and computed summaries,
// criteria change, refresh, keys, help, extra buttons and sub-reports, the chart table, the
// summary layouts, the grid exports read back, failing queries; a screenshot of a grouped report.
#include "deneme_tablosu.h"
#include "kayitli_scm.h"
#include "grafikfrm.h"
#include "rapor_dosyasi.h"
#include "rapor_penceresi_testi.h"
#include "rapor_kutuphanesi.h"
#include "rpr/rapor_diyaloglari.h"
#include "rpr/velt_rpr.h"
#include "spreadsheet_reader.h"
#include "sqlraporfrm.h"
#include "sqlsuperraporfrm.h"

#include "db/dialect.h"
#include "dbupdate/firm_test_database.h"
#include "grid/grid_model.h"
#include "grid/group_model.h"
#include "grid/group_view.h"
#include "testsupport/disk_full.h"
#include "testsupport/xlsx_readback.h"
#include "text/cp1254.h"
#include "ui/dialog_seam.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QValueAxis>

using kayitli_scm::kayit;
using grid::SummaryPosition;

namespace {

// First line of the super-report definitions built here. The sub-report in ekButonlarVeAltRapor
// starts with a different first line and opens as Tsqlraporfrm, whereas definitions with this one
// open as Tsqlsuperraporfrm, which is what ac() casts to.
const QString kBaslik = QStringLiteral("<VELTTicari Tablo Tanımı>");

// Depots D1 (100 of 800, profit 25), D2 (700, profit 70) and D3 (nothing sold, profit 5).
QStringList satisRaporu(const QStringList& parametreler, const QStringList& ek = {})
{
    // In a column line the eighth field makes the column a group, the ninth is the footer summary,
    // the tenth the group-row summary and the eleventh the group-footer summary. KOD therefore has
    // no footer but a count in its group rows. The order of the lines is the column index the
    // tests use: DEPO 0, KOD 1, TUTAR 2, KAR 3, ORAN 4, PAY 5, TARIH 6. ORAN and PAY are 0 in the
    // query, so whatever their summaries show was computed by the window.
    QStringList s{kBaslik, "FORMBASLIK=Satışlar", "RAPORISIM=Satış Raporu", "RAPORACIKLAMA=Depo satışları",
                  "GRUPLAMA=Evet",
                  "Basla ALANTANIM",
                  "@DEPO,70,Depo,Kalin,,,,1,,,",
                  "@KOD,130,Kod,,,,,,<Yok>,Kayıt Sayısı,",
                  "@TUTAR,,Tutar (DOVIZ),Kalin,,$2,,,Toplam,Toplam,<Yok>",
                  "@KAR,,Kar,,,$2,,,Toplam,Toplam,",
                  "@ORAN,90,Kâr %,,,$2,,,Yuzde/KAR/TUTAR,Yuzde/KAR/TUTAR,",
                  "@PAY,90,Pay,,,$2,,,Dagilim/TUTAR,Dagilim/TUTAR,",
                  "@TARIH,90,Tarih,Italic,,,Gosterme,,,,",
                  "Bitir ALANTANIM",
                  "Basla SQLKOD",
                  "@SELECT DEPO, KOD, TUTAR, KAR, 0 AS ORAN, 0 AS PAY, TARIH FROM supersatis WHERE 1=1"};
    // The filter goes in only with a real parameter section: kParametreler has four entries, while
    // {} has none and an empty section has its two border lines. The line after ">>SQL_Depo" drops
    // out of the query when the depot is left open, so the default values load all four rows.
    if (parametreler.size() > 2)
        s << ">>SQL_Depo@ AND DEPO=SQL_Depo";
    // Sorting by KOD fixes the source rows: K1 is row 0, K2 row 1, K3 row 2 and K4 row 3. Tests
    // that select a row by number rely on this. The extra blocks must come before "Bitir Rapor",
    // which closes the definition.
    s << "@ORDER BY KOD" << "Bitir SQLKOD" << parametreler << ek << "Bitir Rapor";
    return s;
}

// The eighth field is the parameter's group in the dialog: 0 for the depot, while the "x" of DOVIZ
// arrives there as -1. DOVIZ does not appear in the query; it is replaced in the caption "Tutar
// (DOVIZ)". satisRaporu() looks at the length of this list, so keep it above two entries.
const QStringList kParametreler{"Basla PARAMETRELER", "@SQL_Depo,Depo,Metin,,Hepsi,,,0,Depo seçin",
                                "@DOVIZ,Döviz,Metin,'TL',TL,,,x,", "Bitir PARAMETRELER"};

// Sets what the recorded criteria dialog answers, so it must run before the window is opened or F5
// is pressed. The middle text of DOVIZ has no quotes and is the one seen in captions, as in "Tutar
// (EUR)"; the outer two are quoted for SQL. An empty depot is shown as "Hepsi" and leaves the
// query unfiltered.
void degerler(const QString& depo, const QString& depoSql, const QString& doviz)
{
    kayit().parametre2Degerleri = {{"SQL_Depo", {depo, depo.isEmpty() ? "Hepsi" : depo, depoSql}},
                                   {"DOVIZ", {"'" + doviz + "'", doviz, "'" + doviz + "'"}}};
}

QStringList kritikler()
{
    QStringList sonuc;
    for (const QString& o : kayit().olaylar) {
        if (o.startsWith(QLatin1String("kritik")))
            sonuc << o;
    }
    return sonuc;
}

// Reads the other record: dialogs that went through ui::DialogSeam, filtered by kind and written
// as "caption|detail;detail". Clearing kayit().olaylar does not empty this list, so indexes into
// the result count from the dialogs shown earlier too.
QStringList olaylar(const char* tur)
{
    QStringList sonuc;
    for (const ui::ShownDialog& d : ui::DialogSeam::instance().shown()) {
        if (d.kind == QLatin1String(tur))
            sonuc << d.caption + QLatin1Char('|') + d.details.join(QLatin1Char(';'));
    }
    return sonuc;
}

// The pictures go beside the test program and not into the temporary folder, so they are still
// there after the run. mkpath also succeeds when the folder exists, so both callers can ask for it
// without checking.
QString resimKlasoru()
{
    const QString k = QCoreApplication::applicationDirPath() + QStringLiteral("/rpr_ekran_goruntuleri");
    QDir().mkpath(k);
    return k;
}

void tus(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(w, k, m); }

} // namespace

// Each test writes a definition file, opens it with ac() through the library's file opener and
// then drives the real window by keys, actions and public members. Results are read from three
// places: the grid's row and group models, the kayit() log of the dialogs library, and the dialogs
// caught by ui::DialogSeam. Answers have to be queued in kayit() or the seam before the step that
// asks for them. The supersatis table is filled once and shared, so a test that must change or
// drop a table creates its own.
class TstRprSuperPencere : public RaporPenceresiTesti {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void acilisVeIzgara();
    void hesapliOzetler();
    void hesapliOzetHatalari();
    void kriterDegistir();
    void parametresizVeBos();
    void yenileVeTuslar();
    void sorguHatalari();
    void ekButonlarVeAltRapor();
    void grafikTablosu();
    void hesapliOzetGrafigi();
    void satirOzetModlari();
    void kolonlariDuzenle();
    void kolonAyarlariMetinKolonu();
    void metinTutarToplamlari();
    void tamEkranVeKayitPenceresi();
    void disaAktarim();
    void disaAktarimSayilari_data();
    void disaAktarimSayilari();
    void ekranGoruntusu();

private:
    // Writes the definition into the test folder under the given name and opens it; a second call
    // with the same name replaces the file. Returns null when no super report window came up,
    // which some tests expect.
    rpr::Tsqlsuperraporfrm* ac(const QStringList& satirlar, const QString& ad = QStringLiteral("super.velt"));
    // Finds a top group by its text, "D1" for example, and returns -1 when there is none. Look the
    // number up again after regrouping rather than keeping it.
    int grupNo(rpr::Tsqlsuperraporfrm* r, const QString& metin) const;

};

// Fills the shared table once for the whole run. Expected figures throughout come from these four
// rows: TUTAR is 60 + 40 = 100 for D1, 700 for D2 and 0 for D3, 800 in total; KAR is 10 + 15 = 25,
// 70 and 5, 100 in total. Changing a row here changes sums, shares, charts and exports in many
// tests.
void TstRprSuperPencere::initTestCase()
{
    VELT_OPEN_FIRM_DATABASE(tdb);
    // The macro leaves the database in a local variable; moving it to the member keeps the
    // connection open until cleanupTestCase(). From here on it must be reached through tdb_.
    tdb_ = std::move(tdb);
    db::Connection& c = tdb_->connection();
    const QString hata = deneme_tablosu::kur(
        c, QStringLiteral("supersatis"),
        QStringLiteral("DEPO varchar(5), KOD varchar(10), TUTAR double precision, KAR double precision, TARIH datetime"),
        {QStringLiteral("'D1', 'K1', 60, 10, {2024-03-05}"), QStringLiteral("'D1', 'K2', 40, 15, {2024-03-06}"),
         QStringLiteral("'D2', 'K3', 700, 70, {2024-04-01}"), QStringLiteral("'D3', 'K4', 0, 5, {2024-05-01}")});
    QVERIFY2(hata.isEmpty(), qPrintable(hata));
    anaPencereyiVer();
}

// Gives each test the same start: the recording table on this connection, then the default
// answers, which are no depot filter and EUR. A test wanting other criteria calls degerler()
// itself after this.
void TstRprSuperPencere::init()
{
    kayitli_scm::pencereTestiKur(tdb_->connection());
    VELT_RPR_ayar_altdosyalardizin("");
    degerler(QString(), QString(), QStringLiteral("EUR"));
}

// Qt Test calls this also after a failed check has left the test function early, so a window
// opened by one test does not stay for the next. That matters where tests search the application's
// widgets for a visible chart window.
void TstRprSuperPencere::cleanup() { pencereleriKapat(); }

void TstRprSuperPencere::cleanupTestCase() { veritabaniniKapat(); }

rpr::Tsqlsuperraporfrm* TstRprSuperPencere::ac(const QStringList& satirlar, const QString& ad)
{
    if (!yaz(ad, satirlar))
        return nullptr;
    // The path goes through the C interface as UTF-8. The temporary byte array lives until the end
    // of this statement, so the pointer is good for the length of the call.
    QWidget* w = VELT_RPR_raporac_dosyadan(klasor_.filePath(ad).toUtf8().constData());
    // A null widget passes through the cast as null, so a cancelled dialog, a failed query and a
    // window of another type all end as null here.
    auto* r = qobject_cast<rpr::Tsqlsuperraporfrm*>(w);
    // This prints the dialog log to show why nothing opened. It also appears for the openings that
    // are meant to fail, "bozuk.velt" and "iptal.velt", so the warning by itself is not a test
    // failure.
    if (!r)
        qWarning().noquote() << "açılmadı:" << kayit().olaylar.join(QLatin1Char('\n'));
    // Waiting for exposure makes sure the window is shown before keys are sent to it or it is
    // grabbed. Running out of time counts as not opened.
    if (r && !QTest::qWaitForWindowExposed(r))
        return nullptr;
    return r;
}

// Walks the groups the model has at this moment and compares their displayed text. The first match
// wins, which is enough here because the depots are distinct.
int TstRprSuperPencere::grupNo(rpr::Tsqlsuperraporfrm* r, const QString& metin) const
{
    for (int g = 0; g < r->grupModeli()->groupCount(); ++g) {
        if (r->grupModeli()->groupText(g) == metin)
            return g;
    }
    return -1;
}

// Checks the first load from the dialog to the totals, with the values init() set: EUR and no
// depot, hence four rows.
void TstRprSuperPencere::acilisVeIzgara()
{
    rpr::Tsqlsuperraporfrm* r = ac(satisRaporu(kParametreler));
    QVERIFY(r);
    QCOMPARE(r->windowTitle(), QStringLiteral("Satışlar"));
    QCOMPARE(r->Label1->text(), QStringLiteral("Depo satışları"));
    QCOMPARE(r->Label4->text(), QStringLiteral("4"));
    // The dialog: the report's name as caption, one row per definition, group -1 for "x".
    const QStringList p2 = kayit().olaylar.filter(QStringLiteral("p2_"));
    // value() gives an empty string past the end of the list, so a dialog call that was not logged
    // shows up as a failed comparison and not as an out-of-range access.
    QCOMPARE(p2.value(0), QStringLiteral("p2_hazirla:Rapor Kriterleri|Satış Raporu|1"));
    QCOMPARE(p2.value(1), QStringLiteral("p2_param:SQL_Depo|Depo|Metin||Hepsi||Hepsi|1||0|Depo seçin"));
    QVERIFY(p2.value(2).endsWith(QStringLiteral("|-1|")));
    // Size and place: screen less 100 by less 150, centred.
    const QRect ekran = r->screen()->geometry();
    // The 100 and 150 taken off are split evenly between the two sides, which gives the position
    // 50, 75. That expectation holds for a screen whose top left corner is at 0, 0.
    QCOMPARE(r->size(), QSize(ekran.width() - 100, ekran.height() - 150));
    QCOMPARE(r->pos(), QPoint(50, 75));
    // Columns: width 80 by default, bold content, the summary format; TARIH hidden; grouped by DEPO.
    grid::GridModel* m = r->satirModeli();
    grid::GroupModel* g = r->grupModeli();
    // The hidden TARIH column is counted as well; hiding it leaves the indexes of the others as
    // they are in the definition.
    QCOMPARE(m->columns().size(), 7);
    QCOMPARE(m->columns()[2].width, 80);
    QCOMPARE(m->columns()[2].caption, QStringLiteral("Tutar (EUR)"));
    QCOMPARE(g->contentStyle(2), grid::ContentStyle::Bold);
    QCOMPARE(g->contentStyle(6), grid::ContentStyle::Italic);
    QCOMPARE(g->summaryFormat(2), QStringLiteral(",0.00"));
    QVERIFY(!m->columns()[6].visible);
    QCOMPARE(g->grouping(), QList<int>{0});
    QVERIFY(r->dbgrid1->footerVisible());
    QVERIFY(r->cgrid->groupByBoxVisible());
    QCOMPARE(r->dbgrid1->emptyText(), QStringLiteral("<Liste Boş>"));
    // Footer and group-row sums, the count in the group row, the field's display format.
    QCOMPARE(g->footerText(2), QStringLiteral("800,00"));
    // D1 has K1 with 60 and K2 with 40, hence 100,00 in the group row and a count of 2 under KOD.
    QCOMPARE(g->summaryText(2, SummaryPosition::GroupRow, grupNo(r, "D1")), QStringLiteral("100,00"));
    QCOMPARE(g->summaryText(1, SummaryPosition::GroupRow, grupNo(r, "D1")), QStringLiteral("2"));
    QCOMPARE(m->columns()[2].decimals, 2);
}

// Covers the two computed kinds. "Yuzde/KAR/TUTAR" divides the group's sums and multiplies by 100;
// "Dagilim/TUTAR" is the group's part of the grand total and is written with a leading percent
// sign.
void TstRprSuperPencere::hesapliOzetler()
{
    rpr::Tsqlsuperraporfrm* r = ac(satisRaporu(kParametreler));
    QVERIFY(r);
    grid::GroupModel* g = r->grupModeli();
    // D1: 25 / 100 is 25 percent and 100 / 800 is 12,50. D2: 70 / 700 is 10 percent and 700 / 800
    // is 87,50. D3 has a profit of 5 on sales of 0, and the division by zero has to come out as
    // 0,00 without an error text.
    const struct { const char* depo; const char* oran; const char* pay; } beklenen[] = {
        {"D1", "25,00", "%12,50"}, {"D2", "10,00", "%87,50"}, {"D3", "0,00", "%0,00"}};
    for (const auto& b : beklenen) {
        const int no = grupNo(r, b.depo);
        // The group must be found before its number is used; -1 would make the comparisons below
        // meaningless.
        QVERIFY(no >= 0);
        QCOMPARE(g->summaryText(4, SummaryPosition::GroupRow, no), QString::fromUtf8(b.oran));
        QCOMPARE(g->summaryText(5, SummaryPosition::GroupRow, no), QString::fromUtf8(b.pay));
    }
    // Footer: KAR / TUTAR × 100 over the grand totals; "Dagilim" in the footer shows nothing computed.
    QCOMPARE(g->footerText(4), QStringLiteral("12,50"));
    QCOMPARE(g->footerText(5), QString());
    // A regrouping recomputes: collapsed or not, the texts follow the new groups.
    g->setGrouping({});
    // Grouping is taken off and put back, so the computed texts have to be made again for new
    // group rows. The group number is looked up anew for the same reason.
    g->setGrouping({0});
    QCOMPARE(g->summaryText(5, SummaryPosition::GroupRow, grupNo(r, "D1")), QStringLiteral("%12,50"));
    // ORAN and PAY are the two computed columns, present both in the group rows and in the footer.
    // Their eleventh field is empty, so the group-footer list stays at 0.
    QCOMPARE(r->hesapliOzetler().grup.size(), 2);
    QCOMPARE(r->hesapliOzetler().alt.size(), 2);
    QCOMPARE(r->hesapliOzetler().grupAlt.size(), 0);
}

// Operands that fail: ADET holds "abc" in D2 (a text column, the other rows "5"), BUYUK sums past
// the largest double in D1. The quotient of a non-number shows the data layer's error and
// counts 0 ("ALT TOPLAM:" before it in the footer); a result that cannot be written is "HATA"
// with its message. Each text is shown once per recomputation.
void TstRprSuperPencere::hesapliOzetHatalari()
{
    // Column indexes here are DEPO 0, TUTAR 1, ADET 2, BUYUK 3, ORAN 4 and TASAN 5. There is no
    // parameter section, so the load asks nothing and the log holds just the messages of the
    // computation.
    const QStringList tanim{kBaslik, "FORMBASLIK=Hatalar", "RAPORISIM=Hatalar", "GRUPLAMA=Evet",
                            "Basla ALANTANIM",
                            "@DEPO,70,Depo,Kalin,,,,1,,,",
                            "@TUTAR,,Tutar,,,$2,,,Toplam,Toplam,",
                            "@ADET,,Adet,,,$2,,,Toplam,Toplam,",
                            "@BUYUK,,Büyük,,,$2,,,Toplam,Toplam,",
                            "@ORAN,90,Oran,,,$2,,,Yuzde/ADET/TUTAR,Yuzde/ADET/TUTAR,",
                            "@TASAN,90,Taşan,,,$2,,,Bolum/BUYUK/TUTAR,Bolum/BUYUK/TUTAR,",
                            "Bitir ALANTANIM",
                            "Basla SQLKOD",
                            "@SELECT DEPO, TUTAR, CASE WHEN DEPO='D2' THEN 'abc' ELSE '5' END AS ADET,",
                            "@CASE WHEN DEPO='D1' THEN CAST(1e308 AS double precision) ELSE CAST(1 AS double precision) END "
                            "AS BUYUK, 0 AS ORAN, 0 AS TASAN FROM supersatis ORDER BY KOD",
                            "Bitir SQLKOD",
                            "Bitir Rapor"};
    // The message list below is compared as a whole, so the log has to be empty before the load
    // that produces it.
    kayit().olaylar.clear();
    rpr::Tsqlsuperraporfrm* r = ac(tanim);
    QVERIFY(r);
    grid::GroupModel* g = r->grupModeli();
    // D1: ADET is 5 + 5 = 10 over 100, so 10 percent, while BUYUK is 1e308 twice, past the largest
    // double of about 1.8e308, hence "HATA". D2: "abc" counts as 0, and 1 / 700 rounds to 0,00.
    // D3: both divide by a TUTAR of 0 and show 0,00.
    const struct { const char* depo; const char* oran; const char* tasan; } beklenen[] = {
        {"D1", "10,00", "HATA"}, {"D2", "0,00", "0,00"}, {"D3", "0,00", "0,00"}};
    for (const auto& b : beklenen) {
        const int no = grupNo(r, b.depo);
        QVERIFY(no >= 0);
        QCOMPARE(g->summaryText(4, SummaryPosition::GroupRow, no), QString::fromUtf8(b.oran));
        QCOMPARE(g->summaryText(5, SummaryPosition::GroupRow, no), QString::fromUtf8(b.tasan));
    }
    // The footer runs over all rows, so the single "abc" of D2 and the overflow of D1 both reach
    // it: 0,00 for ORAN and "HATA" for TASAN.
    QCOMPARE(g->footerText(4), QStringLiteral("0,00"));
    QCOMPARE(g->footerText(5), QStringLiteral("HATA"));
    const QStringList mesajlar = kayit().olaylar.filter(QStringLiteral("tamam:"));
    // The order follows the computation: groups before the footer, and columns from left to right
    // within each. D1's overflow comes first, then D2's text, then the footer's ORAN and TASAN. A
    // change in that order breaks this check even if the texts stay the same.
    QCOMPARE(mesajlar, (QStringList{QStringLiteral("tamam:Group İşlem Hata"), QStringLiteral("tamam:'abc' sayı değil"),
                                    QStringLiteral("tamam:ALT TOPLAM:'abc' sayı değil"),
                                    QStringLiteral("tamam:Alt Toplam İşlem Hata")}));
}

// Criteria change by F5: an accepted dialog rebuilds columns, grouping and query from the
// definition, and a cancelled one leaves the window as it was.
void TstRprSuperPencere::kriterDegistir()
{
    rpr::Tsqlsuperraporfrm* r = ac(satisRaporu(kParametreler));
    QVERIFY(r);
    r->grupModeli()->setGrouping({1}); // by hand: lost on criteria change
    // The new answers must be in place before the key, since the dialog is answered within the key
    // press. Both the depot and the currency change, so the row count and the caption can each
    // show that the change arrived.
    degerler(QStringLiteral("'D1'"), QStringLiteral("'D1'"), QStringLiteral("USD"));
    // Opening the report has already logged the dialog once; without this the check for "p2_sec"
    // would pass even if F5 did nothing.
    kayit().olaylar.clear();
    tus(r->dbgrid1, Qt::Key_F5);
    QVERIFY(kayit().olaylar.contains(QStringLiteral("p2_sec")));
    QCOMPARE(r->Label4->text(), QStringLiteral("2"));
    // Still seven: the columns are replaced on the rebuild, not added to the existing ones.
    QCOMPARE(r->satirModeli()->columns().size(), 7);
    QCOMPARE(r->satirModeli()->columns()[2].caption, QStringLiteral("Tutar (USD)"));
    // Back to DEPO from the definition, although KOD had been set as the group above.
    QCOMPARE(r->grupModeli()->grouping(), QList<int>{0});
    QCOMPARE(r->grupModeli()->footerText(2), QStringLiteral("100,00"));
    QVERIFY(r->sorguSatirlari().join(' ').contains(QStringLiteral("AND DEPO='D1'")));
    // Cancelled: nothing changes.
    kayit().parametre2Kabul = false;
    // TL and an open depot would give four rows and "Tutar (TL)" if the cancelled dialog were
    // taken as accepted, so the two checks below can tell the difference.
    degerler(QString(), QString(), QStringLiteral("TL"));
    tus(r->dbgrid1, Qt::Key_F5);
    QCOMPARE(r->Label4->text(), QStringLiteral("2"));
    QCOMPARE(r->satirModeli()->columns()[2].caption, QStringLiteral("Tutar (USD)"));
}

// Three cases around the criteria dialog: no parameter section, a section with nothing in it, and
// a dialog that is cancelled during the load.
void TstRprSuperPencere::parametresizVeBos()
{
    rpr::Tsqlsuperraporfrm* r = ac(satisRaporu({}));
    QVERIFY(r);
    QVERIFY(kayit().olaylar.filter(QStringLiteral("p2_")).isEmpty());
    // Without a section there is nothing to change, so the action is disabled; with an empty
    // section it stays enabled and F5 answers with a message.
    QVERIFY(!r->kriterdegistir->isEnabled());
    QCOMPARE(r->Label4->text(), QStringLiteral("4"));
    r->close();
    // An empty section: no dialog, the assembly runs, F5 has no criteria.
    kayit().olaylar.clear();
    // Two entries are not more than two, so satisRaporu() leaves the depot filter out and the
    // query does not refer to a parameter that is not defined.
    r = ac(satisRaporu({"Basla PARAMETRELER", "Bitir PARAMETRELER"}));
    QVERIFY(r);
    QVERIFY(kayit().olaylar.filter(QStringLiteral("p2_")).isEmpty());
    QVERIFY(r->kriterdegistir->isEnabled());
    tus(r->dbgrid1, Qt::Key_F5);
    QCOMPARE(kritikler(), QStringList{QStringLiteral("kritik:Rapor için seçilebilecek kriter yok")});
    // Cancelling the dialog at load releases the window unshown.
    kayit().parametre2Kabul = false;
    // The definition is the one that loads in other tests, so the null result comes from the
    // cancelled dialog.
    QVERIFY(!ac(satisRaporu(kParametreler), QStringLiteral("iptal.velt")));
}

// Keys pressed in the grid must reach the report window: F6 refreshes, Shift+F8 shows the SQL, F1
// the help, and Escape closes.
void TstRprSuperPencere::yenileVeTuslar()
{
    rpr::Tsqlsuperraporfrm* r = ac(satisRaporu(kParametreler, {"Basla YARDIM", "Bitir YARDIM"}));
    QVERIFY(r);
    // Data rows in closed groups are not on view, so the groups are opened before row 2, which is
    // K3, is made current.
    r->grupModeli()->expandAll();
    QVERIFY(r->dbgrid1->setCurrentSourceRow(2));
    tus(r->dbgrid1, Qt::Key_F6);
    // The refresh loads the rows again but has to return to the same source row.
    QCOMPARE(r->dbgrid1->currentSourceRow(), 2);
    // Shift+F8 shows the SQL; with Ctrl too nothing opens.
    tus(r->dbgrid1, Qt::Key_F8, Qt::ShiftModifier);
    tus(r->dbgrid1, Qt::Key_F8, Qt::ShiftModifier | Qt::ControlModifier);
    const QStringList sql = olaylar(rpr::tur::sqlkod);
    // Two key presses, one dialog: the count shows that the press with Ctrl added opened nothing.
    QCOMPARE(sql.size(), 1);
    QVERIFY(sql[0].startsWith(QStringLiteral("Rapor SQL Kodu - Satışlar|SELECT DEPO")));
    tus(r->dbgrid1, Qt::Key_F1);
    // The definition has a help section without any lines, which gives the message that no help
    // was entered.
    QCOMPARE(olaylar(rpr::tur::yardim), QStringList{QStringLiteral("Rapor Yardım|Rapor için içerik/yardım bilgisi belirtilmemiş")});
    // The window deletes itself after closing, so r must not be used past Escape. The guarded
    // pointer turns null when the object is gone and can be tested without touching it.
    QPointer<QWidget> p(r);
    tus(r->dbgrid1, Qt::Key_Escape);
    // Deferred deletion normally waits for the event loop, and the test function has not returned
    // to it. Sending the posted delete events here makes the window go before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!p);
}

// A failing query at load gives a message and no window; a failing query in a refresh gives the
// same message but must keep the window and its old rows.
void TstRprSuperPencere::sorguHatalari()
{
    QStringList bozuk = satisRaporu({});
    // The search needs the exact line satisRaporu() writes. If that line is changed there, it has
    // to be changed here too, or indexOf returns -1 and there is nothing to replace.
    bozuk.replace(bozuk.indexOf(QStringLiteral("@ORDER BY KOD")), QStringLiteral("@ORDER BY YOKBOYLEALAN"));
    QVERIFY(!ac(bozuk, QStringLiteral("bozuk.velt")));
    QCOMPARE(kritikler().size(), 1);
    QVERIFY(kritikler()[0].startsWith(QStringLiteral("kritik:Sorgu Hatası! (")));
    QCOMPARE(olaylar(rpr::tur::sqlhata).size(), 1);
    // In a refresh: the box, and the grid keeps its rows and works.
    db::Connection& c = tdb_->connection();
    // A table of its own is needed because it is dropped further down; supersatis must stay for
    // the other tests.
    QVERIFY(c.exec("CREATE TABLE supergecici (DEPO varchar(5), TUTAR double precision)"));
    QVERIFY(c.exec("INSERT INTO supergecici VALUES ('D1', 5)"));
    const QStringList gecici{kBaslik, "FORMBASLIK=Geçici", "Basla ALANTANIM", "@DEPO,70,Depo,,,,,0,,,",
                             "@TUTAR,,Tutar,,,$2,,,Toplam,Toplam,", "Bitir ALANTANIM", "Basla SQLKOD",
                             "@SELECT DEPO, TUTAR FROM supergecici", "Bitir SQLKOD", "Bitir Rapor"};
    // Removes the critical message of the failed load above, so that the count after F6 is that of
    // the refresh alone.
    kayit().olaylar.clear();
    rpr::Tsqlsuperraporfrm* r = ac(gecici, QStringLiteral("gecici.velt"));
    QVERIFY(r);
    // Dropped between load and refresh, so the same query that has just worked now fails in F6.
    QVERIFY(c.exec("DROP TABLE supergecici"));
    tus(r->dbgrid1, Qt::Key_F6);
    QCOMPARE(kritikler().size(), 1);
    QVERIFY(kritikler()[0].startsWith(QStringLiteral("kritik:Sorgu Hatası! (")));
    // The one row and its total of 5,00 are still there, so the failed refresh did not empty the
    // data before the new query had succeeded.
    QCOMPARE(r->veri().recordCount(), 1);
    QCOMPARE(r->grupModeli()->footerText(1), QStringLiteral("5,00"));
    r->grupModeli()->expandAll();
    QVERIFY(r->dbgrid1->setCurrentSourceRow(0));
}

// Extra buttons, the choice between several blocks on one button, and opening a sub-report with
// values taken from the current row.
void TstRprSuperPencere::ekButonlarVeAltRapor()
{
    // Its query expects a date and a depot. They are not defined as parameters in this file but
    // are handed over by the calling window through the "-->" lines.
    const QStringList alt{"<VELTTicari Rapor Tanımı>", "RAPORISIM=Alt", "FORMBASLIK=Alt Rapor",
                          "Basla ALANTANIM", "@KOD,80,Kod,Kalin", "Bitir",
                          "Basla SQLKOD", "@SELECT KOD FROM supersatis WHERE TARIH = SQL_Tarih AND DEPO = SQL_Depo", "Bitir",
                          "Bitir Rapor"};
    QVERIFY(yaz(QStringLiteral("alt.velt"), alt));
    // Both blocks name button 2, which is ekbuton[1] because the array counts from 0. In a "-->"
    // line come the sub-report's parameter, its type and the column of the current row that
    // supplies the value. The file yok.velt is not written, so choosing the first block must fail.
    const QStringList bloklar{"Basla SQLSECENEK", "@ACIKLAMA=Birinci", "@EKSECENEKBUTON=2,Alt Rapor", "@DOSYAISIM=yok.velt", "Bitir",
                              "Basla SQLSECENEK", "@ACIKLAMA=İkinci", "@KURAL=KAYITVARSA", "@EKSECENEKBUTON=2,Alt Rapor",
                              "@DOSYAISIM=alt.velt", "@-->SQL_Tarih,Tarih,TARIH", "@-->SQL_Depo,Metin,DEPO", "Bitir"};
    rpr::Tsqlsuperraporfrm* r = ac(satisRaporu(kParametreler, bloklar));
    QVERIFY(r);
    QVERIFY(!r->eksecenekpanel->isHidden());
    QVERIFY(!r->ekbuton[1]->isHidden());
    // No block names button 1, so it stays hidden while its neighbour is shown.
    QVERIFY(r->ekbuton[0]->isHidden());
    QCOMPARE(r->ekbuton[1]->text(), QStringLiteral("Alt Rapor"));
    r->grupModeli()->expandAll();
    QVERIFY(r->dbgrid1->setCurrentSourceRow(0)); // K1 of D1, 5 March 2024
    // Two blocks on button 2 are offered in block order; the first's file is missing.
    kayit().tekliCevaplari = {0, 1};
    // Takes the first queued answer, 0, and so the block whose file does not exist. The next click
    // takes the 1.
    r->ekbuton[1]->click();
    QCOMPARE(kayit().olaylar.filter(QStringLiteral("teklisecim:")).value(0), QStringLiteral("teklisecim:Birinci|İkinci@-1"));
    QCOMPARE(kritikler().value(0), QStringLiteral("kritik:Alt rapor dosyasına ulaşılamıyor. Dosya : yok.velt"));
    // The second: the file beside the definition, the date as the dialect's literal.
    r->ekbuton[1]->click();
    QCOMPARE(rpr::kutuphane().duzRaporlar.sayi() > 0, true);
    // Windows are listed in the order they were opened, so the last entry is the sub-report just
    // opened.
    auto* altPencere = qobject_cast<rpr::Tsqlraporfrm*>(
        rpr::kutuphane().duzRaporlar.pencere(rpr::kutuphane().duzRaporlar.sayi() - 1));
    QVERIFY(altPencere);
    // The two engines write dates differently, so the expected text is asked from the connection's
    // dialect instead of being spelled out.
    const QString tarih = tdb_->connection().dialect().dateLiteral(QDate(2024, 3, 5));
    QVERIFY2(altPencere->anaSorguSatirlari().join(' ').contains(QStringLiteral("TARIH = ") + tarih),
             qPrintable(altPencere->anaSorguSatirlari().join(' ')));
    // One row: of D1's two, K1 is dated 5 March and K2 the day after, so both the date and the
    // depot reached the query.
    QCOMPARE(altPencere->anaVeri().recordCount(), 1);
    QCOMPARE(rpr::kutuphane().arkaForm.data(), r);
    // Double click on a data row offers the sub-operations whose rules hold.
    kayit().olaylar.clear();
    kayit().tekliCevaplari = {-1};
    // Calls the double click's handler directly. The answer -1 is no entry of the list; the point
    // here is which entries are offered, not what they open.
    r->detaySec();
    // The second block asks for a record (KAYITVARSA) and the current row fulfils that; the first
    // has no rule, so both are listed.
    QCOMPARE(kayit().olaylar.filter(QStringLiteral("teklisecim:")).value(0), QStringLiteral("teklisecim:Birinci|İkinci@0"));
}

// The chart table takes one row per top group, so a report without grouping gets a message
// instead. The grouped report is then followed from the column choice to the chart window.
void TstRprSuperPencere::grafikTablosu()
{
    QStringList gruplanmamis = satisRaporu({});
    // The same DEPO line without the 1 in its eighth field, which leaves the report ungrouped. The
    // line must match the helper's text exactly.
    gruplanmamis.replace(gruplanmamis.indexOf(QStringLiteral("@DEPO,70,Depo,Kalin,,,,1,,,")), QStringLiteral("@DEPO,70,Depo,Kalin,,,,,,,"));
    rpr::Tsqlsuperraporfrm* r = ac(gruplanmamis, QStringLiteral("duz.velt"));
    QVERIFY(r);
    r->GrafikOlutur2->trigger();
    QCOMPARE(kritikler(), QStringList{QStringLiteral("kritik:Alan Gruplaması Bulunamadı")});
    r->close();
    r = ac(satisRaporu({}));
    QVERIFY(r);
    // The answer 0 is Tutar. The list offers the four columns with an amount in their group rows;
    // KOD is left out, though it has a count there.
    kayit().tekliCevaplari = {0};
    r->GrafikOlutur1->trigger(); // the command menu's item does the same
    QCOMPARE(kayit().olaylar.filter(QStringLiteral("teklisecim:")).value(0),
             QStringLiteral("teklisecim:Tutar (DOVIZ)|Kar|Kâr %|Pay@-1"));
    // Column 0 holds the group's text and column 1 its value. D3 keeps its row with 0, so a depot
    // without sales is not lost from the chart.
    const db::Dataset& t = r->rxgrafik();
    QCOMPARE(t.recordCount(), 3);
    QCOMPARE(t.valueAt(0, 0).toString(), QStringLiteral("D1"));
    QCOMPARE(t.valueAt(0, 1).toDouble(), 100.0);
    QCOMPARE(t.valueAt(1, 1).toDouble(), 700.0);
    QCOMPARE(t.valueAt(2, 1).toDouble(), 0.0);
    // The table is shown in the chart window, one bar per top group.
    rpr::Tgrafikfrm* grafik = nullptr;
    // The chart window is not returned by the action, so it is searched for among the
    // application's widgets. Hidden ones are skipped, since closed windows may still exist.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* g = qobject_cast<rpr::Tgrafikfrm*>(w); g && g->isVisible())
            grafik = g;
    QVERIFY(grafik);
    QCOMPARE(grafik->Label6->text(), QStringLiteral("Grafik:") + r->windowTitle());
    // The series is "Değer" (it read the table's field name "DEGER"), the value axis writes
    // Turkish numbers ("15.690,00", not "15690.00").
    if (!grafik->Chart3B) {
        QChart* c = grafik->Chart1->chart();
        auto* seri = qobject_cast<QBarSeries*>(c->series().value(0));
        QVERIFY(seri);
        QCOMPARE(seri->barSets().value(0)->label(), QStringLiteral("Değer"));
        auto* eksen = qobject_cast<QValueAxis*>(c->axes(Qt::Vertical).value(0));
        QVERIFY(eksen);
        QVERIFY(c->localizeNumbers());
        QCOMPARE(eksen->labelFormat(), QStringLiteral("%.2f"));
        QCOMPARE(c->locale().toString(15690.0, 'f', 2), QStringLiteral("15.690,00"));
    }
    grafik->resize(700, 450);
    QVERIFY(grafik->grab().save(resimKlasoru() + "/super_grafik.png"));
    grafik->close();
}

// A computed column charts what its group rows show: the percentage of "Kâr %" and the share
// of "Pay" per depot, not the column's own sum (0 in every row of the query).
void TstRprSuperPencere::hesapliOzetGrafigi()
{
    rpr::Tsqlsuperraporfrm* r = ac(satisRaporu({}));
    QVERIFY(r);
    // The number is the position in the list checked in grafikTablosu: Tutar 0, Kar 1, Kâr % 2,
    // Pay 3. The expected values are the group-row figures of hesapliOzetler.
    const struct { int secim; const char* kolon; QList<double> degerler; } durumlar[] = {
        {0, "Tutar (DOVIZ)", {100, 700, 0}}, {2, "Kâr %", {25, 10, 0}}, {3, "Pay", {12.5, 87.5, 0}}};
    for (const auto& d : durumlar) {
        kayit().tekliCevaplari = {d.secim};
        r->GrafikOlutur2->trigger();
        const db::Dataset& t = r->rxgrafik();
        QList<double> okunan;
        for (int i = 0; i < t.recordCount(); ++i)
            okunan << t.valueAt(i, 1).toDouble();
        // Comparing whole lists also checks the length, so rows left over from the previous round
        // would fail. Plain equality on doubles works because numbers such as 12.5 and 87.5 are
        // exact in binary.
        QVERIFY2(okunan == d.degerler, d.kolon);
        QCOMPARE(t.valueAt(0, 0).toString(), QStringLiteral("D1"));
        // Each round opens another chart window; closing it here keeps them from piling up during
        // the test.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* g = qobject_cast<rpr::Tgrafikfrm*>(w); g && g->isVisible())
                g->close();
    }
}

// The four summary layouts are run in sequence on one window, so each step starts from what the
// previous one left. The order of the triggers is part of the test.
void TstRprSuperPencere::satirOzetModlari()
{
    rpr::Tsqlsuperraporfrm* r = ac(satisRaporu(kParametreler));
    QVERIFY(r);
    grid::GroupModel* g = r->grupModeli();
    using grid::Summary;
    // Under the group: the sum of TUTAR moves from the group row to the group footer, which is
    // then shown for closed groups as well.
    r->SatrAltnda1->trigger();
    QCOMPARE(g->footerMode(), grid::GroupFooterMode::Always);
    QCOMPARE(g->summary(2, SummaryPosition::GroupRow), Summary::None);
    QCOMPARE(g->summary(2, SummaryPosition::GroupFooter), Summary::Sum);
    QCOMPARE(g->summary(1, SummaryPosition::GroupRow), Summary::Count); // no footer kind: unchanged
    // Both places: the sum removed from the group row by the step before has to come back, while
    // the footer appears for open groups.
    r->m1->trigger();
    QCOMPARE(g->footerMode(), grid::GroupFooterMode::Expanded);
    QCOMPARE(g->summary(2, SummaryPosition::GroupRow), Summary::Sum);
    QCOMPARE(g->summary(2, SummaryPosition::GroupFooter), Summary::Sum);
    // Group row alone: the footer is hidden and its summary kind is cleared too, not just its
    // display.
    r->Satrda1->trigger();
    QCOMPARE(g->footerMode(), grid::GroupFooterMode::Hidden);
    QCOMPARE(g->summary(2, SummaryPosition::GroupFooter), Summary::None);
    // No summaries at all: this also removes the count of KOD, which the first layout had left in
    // place.
    r->SatrzetYok1->trigger();
    QCOMPARE(g->summary(2, SummaryPosition::GroupRow), Summary::None);
    QCOMPARE(g->summary(1, SummaryPosition::GroupRow), Summary::None);
}

// The column settings dialog is answered with changes to a few fields; the rest must stay, and the
// changes must reach captions, summaries, formats and cells.
void TstRprSuperPencere::kolonlariDuzenle()
{
    rpr::Tsqlsuperraporfrm* r = ac(satisRaporu(kParametreler));
    QVERIFY(r);
    grid::GroupModel* g = r->grupModeli();
    // Row 4 is KAR: its group-footer kind and one decimal; row 2's caption; the box ticked.
    ui::DialogSeam::instance().queueResult(1, QVariantMap{{"4.GRUPALTOZETTIP", "Ortalama"}, {"2.FIELDTITLE", "Kodlar"},
                                                          {"4.OZETONDALIK", "0,0"}, {"kapaliGrupOzet", true}},
                                           {}, QLatin1String(rpr::tur::ayarlar));
    // The answer has to be queued before this, since the dialog runs inside the trigger. Keys
    // begin with the dialog's row counted from 1, so "4." is column index 3.
    r->KolonlarDzenle2->trigger();
    const QStringList satirlar = ui::DialogSeam::instance().last().details;
    // One detail line per column of the definition, the hidden TARIH included.
    QCOMPARE(satirlar.size(), 7);
    QCOMPARE(r->satirModeli()->columns()[1].caption, QStringLiteral("Kodlar"));
    QCOMPARE(g->summary(3, SummaryPosition::GroupFooter), grid::Summary::Average);
    // The dialog writes the decimals with a comma, "0,0"; the model keeps them as the format
    // ",0.0".
    QCOMPARE(g->summaryFormat(3), QStringLiteral(",0.0"));
    QCOMPARE(g->footerMode(), grid::GroupFooterMode::Always);
    // 10 + 15 + 70 + 5 is 100, now with one decimal. The cells follow the same choice, as the 10,0
    // of K1 on the next line shows.
    QCOMPARE(g->footerText(3), QStringLiteral("100,0"));
    QCOMPARE(r->satirModeli()->displayText(0, 3), QStringLiteral("10,0"));
}

// Amounts a text column holds as a clerk typed them ("1.234,50", "12,5") are summed and bound as
// they read: the footer and group rows gave 0,00 under cells that held them.
void TstRprSuperPencere::metinTutarToplamlari()
{
    // MIKTAR and EN hold the same texts: 1.234,50 for K1, 12,5 for K2 and K3, and -2,5 for K4. One
    // column is summed, the other gives the largest in the footer and the smallest in the group
    // rows. ORAN is a percentage in the footer and a plain quotient in the group rows.
    rpr::Tsqlsuperraporfrm* r = ac({kBaslik, "FORMBASLIK=Metin", "Basla ALANTANIM", "@DEPO,70,Depo,,,,,0,,,",
                                    "@MIKTAR,80,Miktar,,,$2,,,Toplam,Toplam,", "@EN,80,En,,,$2,,,En Büyük,En Küçük,",
                                    "@ORAN,80,Oran,,,$2,,,Yuzde/MIKTAR/EN,Bolum/MIKTAR/EN,", "Bitir ALANTANIM",
                                    "Basla SQLKOD",
                                    "@SELECT DEPO, CASE WHEN KOD='K1' THEN '1.234,50' WHEN KOD='K4' THEN '-2,5' ELSE '12,5' END",
                                    "@AS MIKTAR, CASE WHEN KOD='K1' THEN '1.234,50' WHEN KOD='K4' THEN '-2,5' ELSE '12,5' END",
                                    "@AS EN, 0 AS ORAN FROM supersatis ORDER BY KOD", "Bitir SQLKOD", "Bitir Rapor"},
                                   QStringLiteral("metintutar.velt"));
    QVERIFY(r);
    grid::GroupModel* g = r->grupModeli();
    QCOMPARE(r->satirModeli()->displayText(0, 1), QStringLiteral("1.234,50"));
    // 1234,50 + 12,50 + 12,50 - 2,50 is 1257,00. The point must be read as the thousands mark and
    // the comma as the decimal mark for this to come out.
    QCOMPARE(g->footerText(1), QStringLiteral("1.257,00"));
    QCOMPARE(g->footerText(2), QStringLiteral("1.234,50"));
    QCOMPARE(g->summaryText(1, SummaryPosition::GroupRow, grupNo(r, "D1")), QStringLiteral("1.247,00"));
    // The smallest of D1 by value. Compared as text, "1.234,50" would sort before "12,5" and be
    // taken instead, so this shows that the amounts are compared as numbers.
    QCOMPARE(g->summaryText(2, SummaryPosition::GroupRow, grupNo(r, "D1")), QStringLiteral("12,50"));
    QCOMPARE(g->summaryText(1, SummaryPosition::GroupRow, grupNo(r, "D3")), QStringLiteral("-2,50"));
    // D1: 1247 / 12,50 is 99,76. Footer: 1257 / 1234,50 times 100 is 101,82. The operands are the
    // summaries of their own place, so EN counts as the smallest in one and the largest in the
    // other.
    QCOMPARE(g->summaryText(3, SummaryPosition::GroupRow, grupNo(r, "D1")), QStringLiteral("99,76"));
    QCOMPARE(g->footerText(3), QStringLiteral("101,82"));
    // The computed summaries read them without a message.
    QVERIFY(kayit().olaylar.filter(QStringLiteral("sayı değil")).isEmpty());
}

// A format chosen for a text column whose codes are digits ("00120") leaves its cells as stored;
// only a numeric field takes the display format.
void TstRprSuperPencere::kolonAyarlariMetinKolonu()
{
    // HESAP is a text constant and TUTAR a numeric field, so the same choice of decimals can be
    // seen on both kinds in one report.
    rpr::Tsqlsuperraporfrm* r = ac({kBaslik, "FORMBASLIK=Hesaplar", "Basla ALANTANIM", "@HESAP,80,Hesap,,,,,,,,",
                                    "@TUTAR,80,Tutar,,,,,,Toplam,,", "Bitir ALANTANIM", "Basla SQLKOD",
                                    "@SELECT '00120' AS HESAP, TUTAR FROM supersatis ORDER BY KOD", "Bitir SQLKOD",
                                    "Bitir Rapor"},
                                   QStringLiteral("hesaplar.velt"));
    QVERIFY(r);
    grid::GridModel* m = r->satirModeli();
    QCOMPARE(m->displayText(0, 0), QStringLiteral("00120"));
    ui::DialogSeam::instance().queueResult(1, QVariantMap{{"1.OZETONDALIK", "0,00"}, {"2.OZETONDALIK", "0,00"}}, {},
                                           QLatin1String(rpr::tur::ayarlar));
    r->KolonlarDzenle2->trigger();
    // The text column does store the chosen format for its summaries; it is the cell that must not
    // be run through it, or "00120" would lose its zeros.
    QCOMPARE(r->grupModeli()->summaryFormat(0), QStringLiteral(",0.00"));
    QCOMPARE(m->displayText(0, 0), QStringLiteral("00120"));
    QCOMPARE(m->displayText(0, 1), QStringLiteral("60,00"));
    // A refresh keeps both as they are.
    r->sorguYenile();
    QCOMPARE(m->displayText(0, 0), QStringLiteral("00120"));
    QCOMPARE(m->displayText(0, 1), QStringLiteral("60,00"));
}

// Full-screen opening, date grouping options, and Return on a row whose single operation is
// handled by the host program's callback.
void TstRprSuperPencere::tamEkranVeKayitPenceresi()
{
    // Static because the callback below is a plain function pointer, for which a lambda may not
    // capture anything. It outlives the test function, hence the clear before use.
    static QStringList acilanlar;
    acilanlar.clear();
    VELT_RPR_ayar_islemacfonksiyon(
        [](void*, int tur, const char* anahtar, VELT_RPR_yenile_fonksiyonu yenile, void* baglam) {
            // Operation number and key value as the host receives them, "7:K3" for row 2:
            // ISLEMNO=7 and the KOD of the current row.
            acilanlar << QStringLiteral("%1:%2").arg(tur).arg(QString::fromUtf8(anahtar));
            yenile(baglam); // the host saved: the window refreshes
        },
        nullptr);
    QStringList tanim = satisRaporu({}, {"Basla SQLSECENEK", "@ACIKLAMA=Kart", "@KURAL=KAYITVARSA", "@ISLEMNO=7",
                                         "@DEGERALAN=KOD", "Bitir"});
    // Index 2 is just after the header and the form caption, so the three settings land in the
    // head of the definition, before the column section starts.
    tanim.insert(2, QStringLiteral("FORMBOYU=TAMEKRAN"));
    tanim.insert(2, QStringLiteral("TARIHSAATGRUPLAMA=Ay"));
    tanim.insert(2, QStringLiteral("UZUNTARIHBICIMI=Evet"));
    rpr::Tsqlsuperraporfrm* r = ac(tanim, QStringLiteral("tamekran.velt"));
    QVERIFY(r);
    QVERIFY(r->windowState() & Qt::WindowMaximized);
    QCOMPARE(r->grupModeli()->dateGrouping(), grid::DateGrouping::Month);
    QVERIFY(r->grupModeli()->longDates());
    r->grupModeli()->expandAll();
    QVERIFY(r->dbgrid1->setCurrentSourceRow(2));
    kayit().olaylar.clear();
    QTest::keyClick(r->dbgrid1, Qt::Key_Return);
    QCOMPARE(acilanlar, QStringList{QStringLiteral("7:K3")});
    // The callback refreshed the window while the key was still being handled, and the current row
    // must survive that.
    QCOMPARE(r->dbgrid1->currentSourceRow(), 2);
    QVERIFY(kayit().olaylar.filter(QStringLiteral("teklisecim")).isEmpty()); // one choice: no list
    // The callback is set for the library, not for this window, so it is taken out again before
    // other tests open reports.
    VELT_RPR_ayar_islemacfonksiyon(nullptr, nullptr);
}

// Exports the same grid with one closed group to HTML, XML and a spreadsheet, reads each file
// back, and then repeats the first two while writing fails.
void TstRprSuperPencere::disaAktarim()
{
    rpr::Tsqlsuperraporfrm* r = ac(satisRaporu(kParametreler));
    QVERIFY(r);
    grid::GroupModel* g = r->grupModeli();
    g->expandAll();
    // D2 holds K3 alone, so the presence of K3 in an output tells whether rows of closed groups
    // were written.
    g->setExpanded(grupNo(r, "D2"), false);
    auto& seam = ui::DialogSeam::instance();
    // Cancel writes nothing.
    seam.queueResult(0, {}, {}, QLatin1String(rpr::tur::dosyakaydet));
    r->Html1->trigger();
    QVERIFY(QDir(klasor_.path()).entryList({"*.html"}).isEmpty());
    // The spreadsheet path has no extension on purpose: the export adds it, and the file is read
    // back below as "cikti.xlsx".
    const QString html = klasor_.filePath("cikti.html"), xml = klasor_.filePath("cikti.xml"),
                  xlsx = klasor_.filePath("cikti");
    kayit().onayCevabi = false; // only the shown rows
    seam.queueResult(1, html, {}, QLatin1String(rpr::tur::dosyakaydet));
    r->Html1->trigger();
    seam.queueResult(1, xml, {}, QLatin1String(rpr::tur::dosyakaydet));
    r->Xml1->trigger();
    seam.queueResult(1, xlsx, {}, QLatin1String(rpr::tur::dosyakaydet));
    r->Excel1->trigger();
    QCOMPARE(olaylar(rpr::tur::dosyakaydet).value(0), QStringLiteral("Html'e Kaydet|html"));
    // Index 3 because the cancelled HTML dialog is counted too: HTML, HTML, XML, Excel.
    QCOMPARE(olaylar(rpr::tur::dosyakaydet).value(3), QStringLiteral("Excel'e Kaydet|xlsx"));
    QVERIFY2(kritikler().isEmpty(), qPrintable(kritikler().join('\n')));

    QFile h(html);
    QVERIFY(h.open(QIODevice::ReadOnly));
    const QString sayfa = QString::fromUtf8(h.readAll());
    QVERIFY(sayfa.contains(QStringLiteral("K1")));
    QVERIFY(!sayfa.contains(QStringLiteral("K3"))); // D2 collapsed: its row stays out
    // D2's share stands in its group row, so it belongs in the page although the group is closed.
    QVERIFY(sayfa.contains(QStringLiteral("%87,50")));
    QVERIFY(sayfa.contains(QStringLiteral("800,00")));

    QFile x(xml);
    QVERIFY(x.open(QIODevice::ReadOnly));
    QXmlStreamReader okuyucu(&x);
    int grup = 0, veri = 0;
    while (!okuyucu.atEnd()) {
        if (okuyucu.readNext() == QXmlStreamReader::StartElement && okuyucu.name() == QLatin1String("row")) {
            const QString tur = okuyucu.attributes().value(QLatin1String("kind")).toString();
            // The comparison adds 1 or 0. Expected are three group rows and the three data rows
            // K1, K2 and K4.
            grup += tur == QLatin1String("group");
            veri += tur == QLatin1String("data");
        }
    }
    // The reader also reports the end when it stops at broken XML, so without this check a cut
    // file could be taken as a complete one.
    QVERIFY(!okuyucu.hasError());
    QCOMPARE(grup, 3);
    QCOMPARE(veri, 3);

    dbu::SheetCells hucreler;
    QString hata;
    QVERIFY2(dbu::readSpreadsheet(xlsx + ".xlsx", &hucreler, &hata), qPrintable(hata));
    QStringList ilkSutun;
    for (int i = 0; i < hucreler.rowCount(); ++i)
        ilkSutun << hucreler.cell(i, 0).toString();
    QVERIFY(ilkSutun.contains(QStringLiteral("K1")));
    QVERIFY(!ilkSutun.contains(QStringLiteral("K3")));
    // Three questions for four triggers: the export whose file dialog was cancelled did not get as
    // far as asking.
    QCOMPARE(kayit().olaylar.filter(QStringLiteral("onay:Kapalı gruplar var.")).size(), 3);

    // Exported again over the page on a full disk (no file past 64 bytes), HTML and XML say
    // they could not save and leave the earlier file whole: it was taken in cut without a word.
    for (const QString& dosya : {html, xml}) {
        // The earlier content is kept in memory before the failing export, to be compared byte for
        // byte afterwards.
        QFile once(dosya);
        QVERIFY(once.open(QIODevice::ReadOnly));
        const QByteArray onceki = once.readAll();
        once.close();
        kayit().olaylar.clear();
        seam.queueResult(1, dosya, {}, QLatin1String(rpr::tur::dosyakaydet));
        {
            // The limit ends with this inner block, so it covers the export alone and not the
            // checks that follow.
            testsupport::FileSizeLimit full(64);
            QVERIFY(full.active());
            (dosya == html ? r->Html1 : r->Xml1)->trigger();
        }
        QCOMPARE(kritikler().size(), 1);
        QVERIFY2(kritikler().first().startsWith(QStringLiteral("kritik:Dosya kaydedilemedi (")), qPrintable(kritikler().first()));
        QVERIFY(once.open(QIODevice::ReadOnly));
        QCOMPARE(once.readAll(), onceki);
        once.close();
    }
    // Hidden files are listed too, so a half-written temporary file left beside the targets under
    // the same base name would be noticed.
    QCOMPARE(QDir(klasor_.path()).entryList({QStringLiteral("cikti.*")}, QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("cikti.html"), QStringLiteral("cikti.xlsx"), QStringLiteral("cikti.xml")}));
}

// Columns: whether D2 is closed, the answer to the question, whether the question is expected, and
// whether K3 is expected in the sheet. In the last row the answer is no, yet K3 is there, because
// with open groups nothing is asked.
void TstRprSuperPencere::disaAktarimSayilari_data()
{
    QTest::addColumn<bool>("kapali");
    QTest::addColumn<bool>("cevap");
    QTest::addColumn<bool>("soruldu");
    QTest::addColumn<bool>("k3Var");
    QTest::newRow("kapalı grubun satırları sessizce düşüyordu") << true << true << true << true;
    QTest::newRow("yalnız görünen satırlar istenir") << true << false << true << false;
    QTest::newRow("gruplar açıkken soru yok") << false << false << false << true;
}

// The spreadsheet of a grouped report: detail amounts, group subtotals and the grand total are
// all numbers with the grid's number format (the subtotals and the total were texts); collapsed
// groups ask whether their rows go out too.
void TstRprSuperPencere::disaAktarimSayilari()
{
    VELT_REQUIRE_XLSX_READER();
    QFETCH(bool, kapali);
    QFETCH(bool, cevap);
    QFETCH(bool, soruldu);
    QFETCH(bool, k3Var);
    rpr::Tsqlsuperraporfrm* r = ac(satisRaporu(kParametreler));
    QVERIFY(r);
    grid::GroupModel* g = r->grupModeli();
    g->expandAll();
    if (kapali)
        g->setExpanded(grupNo(r, "D2"), false);
    kayit().onayCevabi = cevap;
    const QString xlsx = klasor_.filePath("sayilar");
    // The data rows share the folder and the file name; removing the old file stops a failed
    // export from being judged by the sheet of the row before.
    QFile::remove(xlsx + ".xlsx");
    ui::DialogSeam::instance().queueResult(1, xlsx, {}, QLatin1String(rpr::tur::dosyakaydet));
    r->Excel1->trigger();
    QVERIFY2(kritikler().isEmpty(), qPrintable(kritikler().join('\n')));
    QCOMPARE(!kayit().olaylar.filter(QStringLiteral("onay:Kapalı gruplar var.")).isEmpty(), soruldu);
    // Writing the rows of a closed group must not leave that group open on the screen.
    QCOMPARE(g->isExpanded(grupNo(r, "D2")), !kapali); // the grid is left as it was

    const QJsonObject sayfa = testsupport::readXlsxBack(xlsx + ".xlsx");
    const QMap<int, QJsonObject> kod = testsupport::xlsxColumn(sayfa, QStringLiteral("Kod"));
    // The column is found by its heading, which contains the chosen currency, so the caption is
    // taken from the model.
    const QMap<int, QJsonObject> tutar = testsupport::xlsxColumn(sayfa, r->satirModeli()->columns()[2].caption);
    QVERIFY(!tutar.isEmpty());
    QStringList kodlar;
    for (const QJsonObject& h : kod)
        kodlar << h.value("v").toString();
    QCOMPARE(kodlar.contains(QStringLiteral("K3")), k3Var);
    // Every amount of the column, the subtotals and the total among them, is a formatted number.
    QList<double> sayilar;
    // The map is ordered by sheet row, so the first entry is the heading, which is text and is
    // skipped. For the same reason the last entry is the grand total.
    for (auto i = std::next(tutar.begin()); i != tutar.end(); ++i) {
        QVERIFY2(testsupport::isXlsxNumber(i.value()), qPrintable(QString::number(i.key()) + u' ' + i.value().value("v").toVariant().toString()));
        QCOMPARE(i.value().value("fmt").toString(), QStringLiteral("#,##0.00"));
        sayilar << i.value().value("v").toDouble();
    }
    // No single row has an amount of 100; it can come just from 60 + 40, so finding it proves the
    // subtotal. For 700 that proof lies in the data row that leaves K3 out, since otherwise K3
    // itself has that amount.
    QVERIFY(sayilar.contains(100.0)); // the D1 subtotal
    QCOMPARE(sayilar.last(), 800.0);  // the grand total
    QCOMPARE(sayilar.contains(700.0), true); // D2's subtotal, shown even when collapsed
    // A computed share ("%12,50" on the screen) is the number under its "%" format.
    const QMap<int, QJsonObject> pay = testsupport::xlsxColumn(sayfa, QStringLiteral("Pay"));
    // The loop may run without meeting 12.5, in which case the format would not be checked at all;
    // the flag turns that into a failure.
    bool payBulundu = false;
    for (const QJsonObject& h : pay) {
        if (h.value("v").toDouble() == 12.5) {
            payBulundu = true;
            // The percent sign is quoted because a bare one makes a spreadsheet multiply by 100
            // and would show 1250 for 12.5.
            QCOMPARE(h.value("fmt").toString(), QStringLiteral("\"%\"#,##0.00"));
        }
    }
    QVERIFY(payBulundu);
}

// Takes the picture of a grouped report. The description section ties labels to parameters, and
// its presence is what brings up the panel checked below.
void TstRprSuperPencere::ekranGoruntusu()
{
    rpr::Tsqlsuperraporfrm* r = ac(satisRaporu(kParametreler, {"Basla ACIKLAMALAR", "@Depo$SQL_Depo", "@Döviz$DOVIZ",
                                                               "Bitir ACIKLAMALAR"}));
    QVERIFY(r);
    r->resize(900, 480);
    r->grupModeli()->expandAll();
    // Lets the new size and the opened groups be laid out before the window is grabbed.
    QCoreApplication::processEvents();
    QVERIFY(!r->aciklamapanel->isHidden());
    QVERIFY(r->grab().save(resimKlasoru() + "/super_rapor_gruplu.png"));
}

// The test class is declared in this .cpp file with Q_OBJECT, so its generated code has to be
// included after it.
QTEST_MAIN(TstRprSuperPencere)
#include "tst_rpr_superpencere.moc"
