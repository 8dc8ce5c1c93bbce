// Charts: the field lists and the two readers over a memory dataset (tables), the chart window
// with its series, labels and view controls, the export, the chart wizard and the charts of a
// definition on both engines; the 3-D series and the view values the bars set (no drawing
// context needed), the 3-D window where OpenGL is at hand; screenshots of the chart window and
// the wizard.
#include "grafik_3b.h"
#include "grafik_gorunumu.h"
#include "grafik_verisi.h"
#include "grafikfrm.h"
#include "deneme_tablosu.h"
#include "kayitli_scm.h"
#include "rapor_dosyasi.h"
#include "rapor_penceresi_testi.h"
#include "rpr/rapor_diyaloglari.h"
#include "rpr/velt_rpr.h"
#include "sqlraporfrm.h"
#include "sqlraporgrafikolusturfrm.h"

#include "db/dataset.h"
#include "dbupdate/firm_test_database.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "testsupport/typing.h"
#include "ui/dialog_seam.h"

#include <Q3DBars>
#include <Q3DCamera>
#include <Q3DScene>
#include <QAction>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBar3DSeries>
#include <QBarDataProxy>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLegend>
#include <QMap>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QtTest>

using kayitli_scm::kayit;

namespace {

// The chart block is edited by exact text: tanimGrafikleri finds lines with indexOf and removes
// them, so a changed chart line here must change there too. The third chart names YOKALAN, which
// the query does not select, to reach the missing-field message. The query sorts by SIRA because
// the expected categories depend on row order.
const QStringList kGrafikRaporu{
    "<VELTTicari Rapor Tanımı>", "RAPORISIM=Stok Grafiği", "FORMBASLIK=Stoklar", "RAPORACIKLAMA=Stok miktarları",
    "Basla ALANTANIM", "@STOKKOD,60,Kod,Kalin", "@STOKISIM,120,İsim,Normal", "@MIKTAR,70,Miktar,Normal",
    "@TUTAR,70,Tutar,Normal", "Bitir",
    "Basla SQLKOD", "@SELECT STOKKOD, STOKISIM, MIKTAR, TUTAR FROM grafikdeneme ORDER BY SIRA", "Bitir",
    "Basla GRAFIKLER", "@Miktarlar,x,STOKKOD|,MIKTAR@Miktar|TUTAR|", "@İsimler,x,STOKKOD|STOKISIM|,MIKTAR|",
    "@Bozuk,x,YOKALAN|,MIKTAR|", "Bitir GRAFIKLER",
    "Bitir Rapor"};

// Each row must give its values in the order of the four field names. Values keep the variant type
// they were given, which lets a test put a text or an empty variant into a number column. An empty
// list gives a dataset that has its fields but no rows.
db::Dataset veri(const QList<QVariantList>& satirlar)
{
    db::Dataset d(QStringList{"STOKKOD", "STOKISIM", "MIKTAR", "TUTAR"});
    for (const QVariantList& s : satirlar)
        d.append(s.toVector());
    return d;
}

// The flat chart keeps one bar series, with one bar set per value field inside it. Any other
// number or kind of series gives null. It reads Chart1, so it must not be called for a window
// drawn in 3-D, where Chart1 is null.
QBarSeries* seriler(rpr::Tgrafikfrm* g)
{
    const QList<QAbstractSeries*> s = g->Chart1->chart()->series();
    return s.size() == 1 ? qobject_cast<QBarSeries*>(s[0]) : nullptr;
}

QStringList kategoriler(rpr::Tgrafikfrm* g)
{
    if (g->Chart3B) // drawn in 3-D (a GL-capable display): the series' column labels
        return g->Chart3B->seriesList().value(0)->dataProxy()->columnLabels();
    const QList<QAbstractAxis*> e = g->Chart1->chart()->axes(Qt::Horizontal);
    auto* k = e.isEmpty() ? nullptr : qobject_cast<QBarCategoryAxis*>(e[0]);
    // A missing axis gives "?" and not an empty list, so it cannot pass for a chart without rows.
    QStringList sonuc = k ? k->categories() : QStringList{"?"};
    // QBarCategoryAxis holds a category text only once, so repeated labels differ by zero-width
    // spaces (U+200B). Taking these out lets a test expect plain A, B, A. An expected label must
    // therefore not contain that character itself.
    return sonuc.replaceInStrings(QString(QChar(0x200B)), QString()); // repeated labels are told apart

}

// The first series' title and first value, flat or in 3-D.
QPair<QString, double> ilkSeri(rpr::Tgrafikfrm* g)
{
    // Both branches read the value at position 0 without checking for it, so the chart must have
    // at least one bar. For a chart of an empty dataset, use ilkSeriDegerleri or the bar set's
    // count.
    if (g->Chart3B) {
        QBar3DSeries* s = g->Chart3B->seriesList().value(0);
        return {s->name(), s->dataProxy()->itemAt(0, 0)->value()};
    }
    QBarSet* k = seriler(g)->barSets().value(0);
    return {k->label(), k->at(0)};
}

// Every value of the first series, flat or in 3-D.
QList<double> ilkSeriDegerleri(rpr::Tgrafikfrm* g)
{
    QList<double> d;
    if (g->Chart3B) {
        // The 3-D series keeps its values in a single row with one column per category, so walking
        // row 0 gives the same order as the flat bar set. A null row gives an empty list.
        const QBarDataRow* satir = g->Chart3B->seriesList().value(0)->dataProxy()->rowAt(0);
        for (int i = 0; satir && i < satir->size(); ++i)
            d << satir->at(i).value();
        return d;
    }
    const QBarSet* k = seriler(g)->barSets().value(0);
    for (int i = 0; i < k->count(); ++i)
        d << k->at(i);
    return d;
}

// Only visible windows count, so a chart that was closed but not yet deleted is left out. The list
// covers the whole application, not one report; tests that expect an exact number rely on cleanup
// having closed the charts of the test before.
QList<rpr::Tgrafikfrm*> grafikPencereleri()
{
    QList<rpr::Tgrafikfrm*> p;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* g = qobject_cast<rpr::Tgrafikfrm*>(w); g && g->isVisible())
            p << g;
    }
    return p;
}

QString resimKlasoru()
{
    const QString k = QCoreApplication::applicationDirPath() + QStringLiteral("/rpr_ekran_goruntuleri");
    QDir().mkpath(k);
    return k;
}

} // namespace

// The database and the grafikdeneme table are made once for the whole run, while init and cleanup
// run around each test function and each of its data rows. Tests may therefore read grafikdeneme
// but must not change it, and each begins without open chart windows.
class TstRprGrafik : public RaporPenceresiTesti {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void alanListeleri_data();
    void alanListeleri();
    void okuyucular_data();
    void okuyucular();
    void eksikEtiketAlani();
    void pencere();
    void ucBoyutluSeriler_data();
    void ucBoyutluSeriler();
    void gorunumKontrolleri_data();
    void gorunumKontrolleri();
    void ucBoyutluPencere();
    void disaAcilan();
    void sihirbaz();
    void tanimGrafikleri();
    void gosterilenSatirlar();
    void tarihliEtiketler();
    void bosEtiketlerVeDegerler_data();
    void bosEtiketlerVeDegerler();

private:
    rpr::Tsqlraporfrm* ac(const QStringList& satirlar);
};

void TstRprGrafik::initTestCase()
{
    VELT_OPEN_FIRM_DATABASE(tdb);
    // The connection has to outlive this function, so the local handle is moved into the fixture,
    // where every later test reaches it.
    tdb_ = std::move(tdb);
    db::Connection& c = tdb_->connection();
    // The rows are chosen for the two ways of reading: A appears twice, so summing gives 1 + 3 =
    // 4, and the lower-case a must stay a category of its own. The last TUTAR is NULL. A setup
    // error comes back as text, and an empty text means success.
    const QString hata = deneme_tablosu::kur(
        c, QStringLiteral("grafikdeneme"),
        QStringLiteral("SIRA int, STOKKOD varchar(10), STOKISIM varchar(40), MIKTAR double precision, TUTAR double precision"),
        {QStringLiteral("1, 'A', 'Elma', 1, 10"), QStringLiteral("2, 'B', 'Armut', 2, 20"), QStringLiteral("3, 'A', 'Elma', 3, 30"),
         QStringLiteral("4, 'a', 'ayva', 5, NULL")});
    QVERIFY2(hata.isEmpty(), qPrintable(hata));
    anaPencereyiVer();
}

void TstRprGrafik::init()
{
    kayitli_scm::pencereTestiKur(tdb_->connection());
}

void TstRprGrafik::cleanup()
{
    // Reports are closed first, then the charts still open. The list of charts is taken before the
    // first close, so closing does not disturb the loop.
    VELT_RPR_rapor_tumunukapat();
    for (rpr::Tgrafikfrm* g : grafikPencereleri())
        g->close();
    // Widgets that delete themselves on close wait for a DeferredDelete event, which ordinary
    // event processing may leave pending here. Sending it now destroys them before the next test
    // looks at the open windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TstRprGrafik::cleanupTestCase() { veritabaniniKapat(); }

// Each definition goes to the same file name in the fixture's folder, so a test that opens several
// reports reuses one path. Callers check the result for null before they use it.
rpr::Tsqlraporfrm* TstRprGrafik::ac(const QStringList& satirlar)
{
    return rapor_dosyasi::ac(klasor_.filePath(QStringLiteral("grafik.velt")), satirlar);
}

// A bar ends an entry and an @ splits the field name from its caption. The rows fix the edge
// cases: in "||A@x y|B" the two empty entries are dropped and B counts although no bar follows it.
void TstRprGrafik::alanListeleri_data()
{
    QTest::addColumn<QString>("liste");
    QTest::addColumn<QStringList>("alanlar");
    QTest::addColumn<QStringList>("basliklar");
    QTest::newRow("alias and none") << "MIKTAR@Miktar|TUTAR|" << QStringList{"MIKTAR", "TUTAR"} << QStringList{"Miktar", "TUTAR"};
    QTest::newRow("no closing bar, empty entries") << "||A@x y|B" << QStringList{"A", "B"} << QStringList{"x y", "B"};
    QTest::newRow("empty alias is the name") << "C@|" << QStringList{"C"} << QStringList{"C"};
    QTest::newRow("empty") << "" << QStringList{} << QStringList{};
}

void TstRprGrafik::alanListeleri()
{
    QFETCH(QString, liste);
    QFETCH(QStringList, alanlar);
    QFETCH(QStringList, basliklar);
    QStringList a, b;
    for (const rpr::GrafikAlani& g : rpr::grafikAlanlari(liste)) {
        a << g.alan;
        b << g.baslik;
    }
    QCOMPARE(a, alanlar);
    QCOMPARE(b, basliklar);
}

// The expected numbers belong to the four rows built in okuyucular: A 1, B 2, A 3, a 5. Summed by
// STOKKOD this gives A 1 + 3 = 4, B 2 and a 5, in the order in which each label first appears.
void TstRprGrafik::okuyucular_data()
{
    QTest::addColumn<bool>("toplanmis");
    QTest::addColumn<QString>("etiketler");
    QTest::addColumn<QString>("degerler");
    QTest::addColumn<QStringList>("kategoriler");
    QTest::addColumn<QList<double>>("ilkSeri");
    QTest::newRow("summed: first-row order, case apart") << true << "STOKKOD|" << "MIKTAR|"
                                                        << QStringList{"A", "B", "a"} << QList<double>{4, 2, 5};
    QTest::newRow("rows") << false << "STOKKOD|" << "MIKTAR|" << QStringList{"A", "B", "A", "a"} << QList<double>{1, 2, 3, 5};
    QTest::newRow("two labels joined by :") << false << "STOKKOD|STOKISIM|" << "MIKTAR|"
                                            << QStringList{"A:Elma", "B:Armut", "A:Elma", "a:ayva"} << QList<double>{1, 2, 3, 5};
    // TUTAR holds 10, the text "x", an empty variant and 1. Summed, A is 10 plus nothing, B is 0
    // and a is 1; B keeps its category although it has no number.
    QTest::newRow("summed: no number adds nothing") << true << "STOKKOD|" << "TUTAR|" << QStringList{"A", "B", "a"}
                                                   << QList<double>{10, 0, 1};
    QTest::newRow("rows: no number is 0") << false << "STOKKOD|" << "TUTAR|" << QStringList{"A", "B", "A", "a"}
                                          << QList<double>{10, 0, 0, 1};
    QTest::newRow("missing value field counts 0") << false << "STOKKOD|" << "YOK|" << QStringList{"A", "B", "A", "a"}
                                                  << QList<double>{0, 0, 0, 0};
    // Without label fields every row shares the empty label, so all of MIKTAR falls into one bar:
    // 1 + 2 + 3 + 5 = 11.
    QTest::newRow("no label fields: one empty label") << true << "" << "MIKTAR|" << QStringList{""} << QList<double>{11};
}

void TstRprGrafik::okuyucular()
{
    QFETCH(bool, toplanmis);
    QFETCH(QString, etiketler);
    QFETCH(QString, degerler);
    QFETCH(QStringList, kategoriler);
    QFETCH(QList<double>, ilkSeri);
    db::Dataset d = veri({{"A", "Elma", 1, 10}, {"B", "Armut", 2, "x"}, {"A", "Elma", 3, QVariant()}, {"a", "ayva", 5, 1}});
    // The cursor is put on a row in the middle before reading, so that a reader which walks the
    // rows and leaves the cursor at the start or the end is caught below.
    d.moveTo(2);
    rpr::GrafikVerisi g;
    QString hata;
    // Both readers have the same signature, so one call checks either of them against the same
    // rows.
    QVERIFY((toplanmis ? rpr::toplayarakOku : rpr::satirlariOku)(d, etiketler, degerler, &g, &hata, nullptr));
    QCOMPARE(g.kategoriler, kategoriler);
    QCOMPARE(g.degerler.value(0).toList(), ilkSeri);
    QCOMPARE(d.text("STOKKOD"), QStringLiteral("A")); // the cursor stayed on row 2
    // STOKKOD is A on row 0 as well as on row 2, so only MIKTAR, 1 against 3, proves which row the
    // cursor is on.
    QCOMPARE(d.number("MIKTAR"), 3.0);
}

// A missing label field stops the chart, unlike a missing value field, which counts as 0. One
// unknown name is enough, even beside a known one such as STOKKOD.
void TstRprGrafik::eksikEtiketAlani()
{
    db::Dataset d = veri({{"A", "Elma", 1, 10}});
    d.moveTo(0);
    QVERIFY(!rpr::Tgrafikfrm::grafikAc("Grafik", "Başlık", d, nullptr, "STOKKOD|YOKALAN|", "MIKTAR|", false));
    // The whole log is compared, so order matters: bekleme_kapat has to come before the kritik
    // entry that names the field.
    QCOMPARE(kayit().olaylar, (QStringList{"adoconn", "bekleme", "bekleme_kapat", "transparan:1", "kritik:Alan bulunamadı: YOKALAN"}));
    QVERIFY(grafikPencereleri().isEmpty());
    QCOMPARE(d.text("STOKKOD"), QStringLiteral("A"));
}

void TstRprGrafik::pencere()
{
    if (rpr::ucBoyutluCizilebilir())
        QSKIP("drawn in 3-D on this display: the flat chart is checked on the offscreen platform");
    db::Dataset d = veri({{"A", "Elma", 1, 10}, {"B", "Armut", 2, 20}, {"A", "Elma", 3, 30}});
    // The first text goes to Label6 and the second becomes the chart's title, while the window
    // title is always checked as plain "Grafik". The last argument asks for summing, so A gets 1 +
    // 3 = 4 in the first set and B keeps 20 in the second.
    rpr::Tgrafikfrm* g = rpr::Tgrafikfrm::grafikAc("Grafik:Stoklar", "Stoklar", d, nullptr, "STOKKOD|", "MIKTAR@Miktar|TUTAR|", true);
    QVERIFY(g);
    QVERIFY(QTest::qWaitForWindowExposed(g));
    QCOMPARE(g->windowTitle(), QStringLiteral("Grafik"));
    QCOMPARE(g->Label6->text(), QStringLiteral("Grafik:Stoklar"));
    QCOMPARE(g->grafikBasligi(), QStringLiteral("Stoklar"));
    QBarSeries* s = seriler(g);
    QVERIFY(s);
    // The count is the number of bar sets, one per value field, and not the number of bars.
    QCOMPARE(s->count(), 2);
    QCOMPARE(s->barSets()[0]->label(), QStringLiteral("Miktar"));
    QCOMPARE(s->barSets()[1]->label(), QStringLiteral("TUTAR"));
    QCOMPARE(s->barSets()[0]->at(0), 4.0);
    QCOMPARE(s->barSets()[1]->at(1), 20.0);
    QCOMPARE(kategoriler(g), (QStringList{"A", "B"}));
    QCOMPARE(qobject_cast<QBarCategoryAxis*>(g->Chart1->chart()->axes(Qt::Horizontal)[0])->labelsAngle(), -90);
    QCOMPARE(g->Chart1->chart()->legend()->alignment(), Qt::AlignLeft);
    // View controls: ranges, start values, rotation and elevation after building.
    const struct { QScrollBar* s; int en, enBuyuk, deger; } kontroller[] = {
        {g->zoom, 1, 500, 90}, {g->yataydondur, 270, 360, 335}, {g->dikeydondur, 270, 360, 345},
        {g->yataykaydir, -1500, 1500, 0}, {g->dikeykaydir, -1500, 1500, 0}};
    for (const auto& k : kontroller) {
        QCOMPARE(k.s->minimum(), k.en);
        QCOMPARE(k.s->maximum(), k.enBuyuk);
        QCOMPARE(k.s->value(), k.deger);
    }
    // The zoom bar is a percentage, so 90 scales the flat chart by 0.9 and 200 by 2.0.
    QCOMPARE(g->Chart1->chart()->transform().m11(), 0.9);
    g->zoom->setValue(200);
    g->yataykaydir->setValue(-40);
    g->dikeykaydir->setValue(25);
    QCOMPARE(g->Chart1->chart()->transform().m11(), 2.0);
    const QPointF orta = g->Chart1->chart()->boundingRect().center();
    // The centre moves by exactly the two offsets although the chart is doubled in size. This
    // holds only when scaling is done about the chart's centre; scaled about the origin, the
    // centre would move away with the zoom.
    QCOMPARE(g->Chart1->chart()->transform().map(orta), orta + QPointF(-40, 25));
    // The controls sit over the chart, 20 pixels apart upwards from 24 above its bottom.
    QCOMPARE(g->dikeykaydir->y(), g->grafikAlani->height() - 24 - g->dikeykaydir->height());
    QCOMPARE(g->yataykaydir->y(), g->dikeykaydir->y() - 20);
    // Zoom is the topmost of the five bars, four steps of 20 above the lowest one.
    QCOMPARE(g->zoom->y(), g->dikeykaydir->y() - 80);
    // The opening values come back before the picture is taken, so the screenshot shows the chart
    // as a user first sees it.
    g->zoom->setValue(90);
    g->yataykaydir->setValue(0);
    g->dikeykaydir->setValue(0);
    QVERIFY(g->grab().save(resimKlasoru() + QStringLiteral("/grafik.png")));
    // Esc closes, "Kapat [ESC]" too.
    QCOMPARE(g->kapat->text(), QStringLiteral("Kapat [ESC]"));
    // QPointer turns null when its window is destroyed, so the check covers deletion and not just
    // hiding. The deferred deletion must be sent before looking.
    QPointer<rpr::Tgrafikfrm> izle(g);
    QTest::keyClick(g, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!izle);
    // An empty dataset is not an error: the window opens with its one bar set, which holds no
    // values.
    db::Dataset bos = veri({});
    rpr::Tgrafikfrm* ikinci = rpr::Tgrafikfrm::grafikAc("x", "y", bos, nullptr, "STOKKOD|", "MIKTAR|", false);
    QVERIFY(ikinci);
    QCOMPARE(seriler(ikinci)->barSets()[0]->count(), 0);
    izle = ikinci;
    ikinci->kapat->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!izle);
}

// The 3-D series of the two readers: one per value field, titled by alias or name, one row whose
// column labels are the categories.
void TstRprGrafik::ucBoyutluSeriler_data()
{
    QTest::addColumn<bool>("toplanmis");
    QTest::addColumn<QStringList>("kategoriler");
    QTest::addColumn<QList<double>>("miktar");
    QTest::addColumn<QList<double>>("tutar");
    // Summing gives 1 + 3 = 4 and 10 + 30 = 40 for A, while the unsummed row below keeps both A
    // rows apart.
    QTest::newRow("summed A/B/A") << true << QStringList{"A", "B"} << QList<double>{4, 2} << QList<double>{40, 20};
    QTest::newRow("rows A/B/A") << false << QStringList{"A", "B", "A"} << QList<double>{1, 2, 3} << QList<double>{10, 20, 30};
}

void TstRprGrafik::ucBoyutluSeriler()
{
    QFETCH(bool, toplanmis);
    QFETCH(QStringList, kategoriler);
    QFETCH(QList<double>, miktar);
    QFETCH(QList<double>, tutar);
    db::Dataset d = veri({{"A", "Elma", 1, 10}, {"B", "Armut", 2, 20}, {"A", "Elma", 3, 30}});
    rpr::GrafikVerisi g;
    QString hata;
    QVERIFY((toplanmis ? rpr::toplayarakOku : rpr::satirlariOku)(d, "STOKKOD|", "MIKTAR@Miktar|TUTAR|", &g, &hata, nullptr));
    const QList<QBar3DSeries*> seriler = rpr::ucBoyutluSeriler(g);
    QCOMPARE(seriler.size(), 2);
    const QList<QList<double>> beklenen{miktar, tutar};
    const QStringList adlar{"Miktar", "TUTAR"};
    for (int s = 0; s < 2; ++s) {
        QBarDataProxy* v = seriler[s]->dataProxy();
        QCOMPARE(seriler[s]->name(), adlar[s]);
        QCOMPARE(v->rowCount(), 1);
        QCOMPARE(v->columnLabels(), kategoriler);
        QList<double> degerler;
        for (const QBarDataItem& b : *v->rowAt(0))
            degerler << b.value();
        QCOMPARE(degerler, beklenen[s]);
    }
    // These series were not added to a graph, which would own them, so the test deletes them
    // itself.
    qDeleteAll(seriler);
    db::Dataset bos = veri({});
    // The same g is filled a second time on purpose. It held two value fields from the first read,
    // so the single series expected below shows that a reader replaces old content and does not
    // add to it.
    QVERIFY(rpr::satirlariOku(bos, "STOKKOD|", "MIKTAR|", &g, &hata));
    const QList<QBar3DSeries*> bosSeriler = rpr::ucBoyutluSeriler(g);
    QCOMPARE(bosSeriler.size(), 1);
    // The row is dereferenced here, so even an empty dataset must give a series with one row, only
    // without columns.
    QCOMPARE(bosSeriler[0]->dataProxy()->rowAt(0)->size(), 0); // an empty dataset: a series without points
    qDeleteAll(bosSeriler);
}

// Each bar moves the one view value it names; the window opens at rotation 335 and elevation 345.
void TstRprGrafik::gorunumKontrolleri_data()
{
    QTest::addColumn<QString>("cubuk");
    QTest::addColumn<int>("konum");
    QTest::addColumn<QString>("deger");
    QTest::addColumn<float>("beklenen");
    QTest::newRow("zoom") << "zoom" << 250 << "zoom" << 250.0f;
    QTest::newRow("zoom at its least") << "zoom" << 1 << "zoom" << 1.0f;
    // Rotation is the bar's position less 360, so 300 gives -60 and the opening 335 gives -25.
    QTest::newRow("rotation") << "yataydondur" << 300 << "donus" << -60.0f;
    // Elevation runs the other way, 360 less the position: 280 gives 80, the opening 345 gives 15,
    // and 360 looks straight on at 0.
    QTest::newRow("elevation") << "dikeydondur" << 280 << "yukseklik" << 80.0f;
    QTest::newRow("elevation straight on") << "dikeydondur" << 360 << "yukseklik" << 0.0f;
    // Offsets are the position divided by the bar's limit of 1500, so -750 gives -0.5 and the full
    // 1500 gives 1.
    QTest::newRow("horizontal offset") << "yataykaydir" << -750 << "yatayKayma" << -0.5f;
    QTest::newRow("vertical offset") << "dikeykaydir" << 1500 << "dikeyKayma" << 1.0f;
}

void TstRprGrafik::gorunumKontrolleri()
{
    QFETCH(QString, cubuk);
    QFETCH(int, konum);
    QFETCH(QString, deger);
    QFETCH(float, beklenen);
    db::Dataset d = veri({{"A", "Elma", 1, 10}, {"B", "Armut", 2, 20}});
    rpr::Tgrafikfrm* g = rpr::Tgrafikfrm::grafikAc("Grafik", "Stoklar", d, nullptr, "STOKKOD|", "MIKTAR|", false);
    QVERIFY(g);
    const rpr::GrafikGorunumu acilis{90, -25, 15, 0, 0};
    QCOMPARE(g->gorunum(), acilis);
    // Turning the struct into a map by name lets a data row pick the value it expects to change,
    // and lets the rest be compared in one step once that entry is removed from both maps.
    auto alanlar = [](const rpr::GrafikGorunumu& v) {
        return QMap<QString, float>{{"zoom", v.zoom}, {"donus", v.donus}, {"yukseklik", v.yukseklik},
                                    {"yatayKayma", v.yatayKayma}, {"dikeyKayma", v.dikeyKayma}};
    };
    QMap<QString, float> once = alanlar(g->gorunum());
    // Bars are found by object name, so renaming one in the window breaks the matching data rows
    // here.
    auto* s = g->findChild<QScrollBar*>(cubuk);
    QVERIFY(s);
    s->setValue(konum);
    QMap<QString, float> sonra = alanlar(g->gorunum());
    QCOMPARE(sonra.value(deger), beklenen);
    once.remove(deger);
    sonra.remove(deger);
    QCOMPARE(sonra, once); // the other four stay
    // The view values are kept in both kinds of window, so the checks above also run where the
    // flat chart is drawn.
    if (g->Chart3B) {      // the camera follows where it exists
        QCOMPARE(g->Chart3B->scene()->activeCamera()->zoomLevel(), g->gorunum().zoom);
        QCOMPARE(g->Chart3B->scene()->activeCamera()->xRotation(), g->gorunum().donus);
    }
}

// The 3-D window where an OpenGL context can be had (a GL-capable X display); skipped on the
// offscreen platform, which draws the flat chart above.
void TstRprGrafik::ucBoyutluPencere()
{
    if (!rpr::ucBoyutluCizilebilir())
        QSKIP("no OpenGL context on this platform: the flat chart is drawn");
    db::Dataset d = veri({{"A", "Elma", 1, 10}, {"B", "Armut", 2, 20}, {"A", "Elma", 3, 30}, {"C", "Ceviz", 4, 15}});
    // Summing works on the joined label: the two A rows share "A:Elma", so four rows give three
    // columns.
    rpr::Tgrafikfrm* g = rpr::Tgrafikfrm::grafikAc("Grafik:Stoklar", "Stoklar", d, nullptr, "STOKKOD|STOKISIM|",
                                                   "MIKTAR@Miktar|TUTAR|", true);
    QVERIFY(g);
    QVERIFY(g->Chart3B);
    QVERIFY(!g->Chart1);
    QVERIFY(QTest::qWaitForWindowExposed(g));
    QCOMPARE(g->grafikBasligi(), QStringLiteral("Stoklar"));
    const QList<QBar3DSeries*> s = g->Chart3B->seriesList();
    QCOMPARE(s.size(), 2);
    QCOMPARE(s[0]->name(), QStringLiteral("Miktar"));
    QCOMPARE(s[1]->dataProxy()->columnLabels(), (QStringList{"A:Elma", "B:Armut", "C:Ceviz"}));
    Q3DCamera* k = g->Chart3B->scene()->activeCamera();
    QCOMPARE(k->xRotation(), -25.0f);
    QCOMPARE(k->yRotation(), 15.0f);
    QCOMPARE(k->zoomLevel(), 90.0f);
    QTest::qWait(500);
    QVERIFY(g->Chart3B->renderToImage(0, QSize(640, 420)).save(resimKlasoru() + QStringLiteral("/grafik_3b.png")));
    // The whole window as the screen shows it, the view controls over the graph.
    QVERIFY(g->screen()->grabWindow(g->winId()).save(resimKlasoru() + QStringLiteral("/grafik_3b_pencere.png")));
    // Esc in the graph's own window closes the chart window too.
    QPointer<rpr::Tgrafikfrm> izle(g);
    QTest::keyClick(g->Chart3B, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!izle);
}

void TstRprGrafik::disaAcilan()
{
    db::Dataset d = veri({{"A", "Elma", 1, 10}, {"B", "Armut", 2, 20}});
    QWidget* w = VELT_RPR_grafikac1("Pencere", "Başlık", &d, nullptr, "STOKKOD|STOKISIM|", "MIKTAR|", false, 0, 0);
    auto* g = qobject_cast<rpr::Tgrafikfrm*>(w);
    QVERIFY(g);
    QCOMPARE(g->Label6->text(), QStringLiteral("Pencere"));
    QCOMPARE(kategoriler(g), (QStringList{"A:Elma", "B:Armut"}));
    // A null dataset and an unknown label field both give a null result, so a caller must check it
    // before use.
    QVERIFY(!VELT_RPR_grafikac1("P", "B", nullptr, nullptr, "STOKKOD|", "MIKTAR|", false, 0, 0));
    QVERIFY(!VELT_RPR_grafikac1("P", "B", &d, nullptr, "YOK|", "MIKTAR|", false, 0, 0));
}

void TstRprGrafik::sihirbaz()
{
    ui::DialogSeam& seam = ui::DialogSeam::instance();
    rpr::Tsqlraporfrm* r = ac(kGrafikRaporu);
    QVERIFY(r);
    // Slots up to the last visible one: hiding slot 3 leaves three items per list.
    r->DBGrid1->setColumnHidden(r->anaModel()->modelColumnOf(3), true);
    // The grid is moved off its first row so that the check after the chart can show that reading
    // the rows did not move it.
    r->DBGrid1->setCurrentViewRow(2);
    // The answer has to be queued before the command is triggered. Result 0 means the wizard was
    // cancelled, so the offered lists can be read from the seam without a chart being drawn.
    seam.queueResult(0, {}, {}, QLatin1String(rpr::tur::grafikolustur));
    r->GrafikOlutur1->trigger();
    QCOMPARE(seam.last().details, (QStringList{"R:Kod", "R:İsim", "R:Miktar", "D:Kod", "D:İsim", "D:Miktar"}));
    QVERIFY(grafikPencereleri().isEmpty());
    // Reference Kod and İsim, value Miktar, summed.
    seam.queueResult(1, true, {0, 1, 5}, QLatin1String(rpr::tur::grafikolustur));
    r->GrafikOlutur1->trigger();
    QList<rpr::Tgrafikfrm*> p = grafikPencereleri();
    QCOMPARE(p.size(), 1);
    QCOMPARE(p[0]->Label6->text(), QStringLiteral("Grafik:Stoklar"));
    QCOMPARE(p[0]->grafikBasligi(), QStringLiteral("Stoklar"));
    QCOMPARE(kategoriler(p[0]), (QStringList{"A:Elma", "B:Armut", "a:ayva"}));
    QCOMPARE(ilkSeri(p[0]), (QPair<QString, double>{"Miktar", 4.0}));
    QCOMPARE(r->DBGrid1->currentIndex().row(), 2); // the caller's row is kept
    // The lists the wizard gives: "F|" and "F@Caption|".
    rpr::GrafikSecimi secim{{0, 1}, {2}, false};
    QCOMPARE(rpr::referansListesi(secim, {"STOKKOD", "STOKISIM", "MIKTAR"}), QStringLiteral("STOKKOD|STOKISIM|"));
    QCOMPARE(rpr::degerListesi(secim, {"STOKKOD", "STOKISIM", "MIKTAR"}, {"Kod", "İsim", "Miktar"}), QStringLiteral("MIKTAR@Miktar|"));

    rpr::Tsqlraporgrafikolusturfrm f(nullptr, {"Kod", "İsim", "Miktar", "Tutar"});
    f.c1->item(0)->setCheckState(Qt::Checked);
    f.c2->item(2)->setCheckState(Qt::Checked);
    f.CheckBox1->setChecked(true);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCOMPARE(f.windowTitle(), QStringLiteral("Grafik Oluştur"));
    QVERIFY(f.grab().save(resimKlasoru() + QStringLiteral("/grafik_olustur.png")));
    QTest::keyClick(&f, Qt::Key_Escape);
    QCOMPARE(f.result(), int(QDialog::Rejected));
}

void TstRprGrafik::tanimGrafikleri()
{
    rpr::Tsqlraporfrm* r = ac(kGrafikRaporu);
    QVERIFY(r);
    QVERIFY(r->grafik1->isVisible());
    QVERIFY(r->grafikbuton->isVisible());
    // Three lines: the single choice of their titles, first preselected; cancel draws nothing.
    r->grafik1->trigger();
    // With no answer prepared the choice counts as cancelled. The log entry holds the titles
    // joined by bars and, after the @, the preselected position.
    QCOMPARE(kayit().olaylar.filter("teklisecim:"), QStringList{"teklisecim:Miktarlar|İsimler|Bozuk@0"});
    QVERIFY(grafikPencereleri().isEmpty());
    kayit().tekliCevaplari = {1};
    r->grafik2->trigger();
    QList<rpr::Tgrafikfrm*> p = grafikPencereleri();
    QCOMPARE(p.size(), 1);
    // A chart of the definition shows the report's name in Label6, while the wizard shows
    // "Grafik:" and the form's caption. The chart's title comes from its own line.
    QCOMPARE(p[0]->Label6->text(), QStringLiteral("Stok Grafiği"));
    QCOMPARE(p[0]->grafikBasligi(), QStringLiteral("İsimler"));
    QCOMPARE(kategoriler(p[0]), (QStringList{"A:Elma", "B:Armut", "A:Elma", "a:ayva"})); // not summed
    // A missing label field: the message, no window.
    kayit().olaylar.clear();
    kayit().tekliCevaplari = {2};
    r->grafikbuton->click();
    QCOMPARE(kayit().olaylar.filter("kritik:"), QStringList{"kritik:Alan bulunamadı: YOKALAN"});
    // The window counted here is the one from the choice before; the failed chart added none.
    QCOMPARE(grafikPencereleri().size(), 1);

    // One line draws at once.
    QStringList tek = kGrafikRaporu;
    tek.removeAt(tek.indexOf("@İsimler,x,STOKKOD|STOKISIM|,MIKTAR|"));
    tek.removeAt(tek.indexOf("@Bozuk,x,YOKALAN|,MIKTAR|"));
    rpr::Tsqlraporfrm* bir = ac(tek);
    QVERIFY(bir);
    kayit().olaylar.clear();
    bir->grafik1->trigger();
    QVERIFY(kayit().olaylar.filter("teklisecim:").isEmpty());
    QCOMPARE(grafikPencereleri().size(), 2);
    // None: the menu items stay hidden and the command does nothing.
    QStringList yok = kGrafikRaporu;
    // The end of an erase range is not removed itself, so the + 1 takes the closing line out as
    // well.
    yok.erase(yok.begin() + yok.indexOf("Basla GRAFIKLER"), yok.begin() + yok.indexOf("Bitir GRAFIKLER") + 1);
    rpr::Tsqlraporfrm* hic = ac(yok);
    QVERIFY(hic);
    QVERIFY(!hic->grafik1->isVisible());
    // The handler is called directly, so the case without charts is tested although its menu item
    // is hidden.
    hic->grafik1Click();
    QCOMPARE(grafikPencereleri().size(), 2);
}

// A chart reads the rows the report's grid shows: the search filter's rows in the grid's order,
// both for the wizard (summed) and for a chart of the definition (one per row); the table and the
// chart then hold the same figures.
void TstRprGrafik::gosterilenSatirlar()
{
    QStringList satirlar = kGrafikRaporu;
    satirlar.insert(1, QStringLiteral("ARAMAPANEL=Ara:$STOKISIM$İsim$SABIT$GOSTER$ARAMA"));
    rpr::Tsqlraporfrm* r = ac(satirlar);
    QVERIFY(r);
    testsupport::typeText(r->arama_edit, QStringLiteral("Elma"));
    QCOMPARE(r->arama_edit->text(), QStringLiteral("Elma"));
    QCOMPARE(r->anaModel()->rowCount(), 2);
    r->aktifKolonuSec(2);
    r->BuAlandaTersSralamaYap1Click(); // Miktar 3 before 1

    kayit().tekliCevaplari = {0};
    r->grafik1->trigger();
    QList<rpr::Tgrafikfrm*> p = grafikPencereleri();
    QCOMPARE(p.size(), 1);
    QCOMPARE(kategoriler(p[0]), (QStringList{"A", "A"}));
    // The first bar is 3 because the grid is sorted downwards; the dataset's own order would give
    // 1 and a sum would give 4.
    QCOMPARE(ilkSeri(p[0]), (QPair<QString, double>{"Miktar", 3.0}));
    // The chart is closed and deleted before the next one opens, so the next count is 1 again.
    p[0]->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The wizard, Kod against Miktar summed: the two Elma rows only (4), not B's 2 nor a's 5.
    ui::DialogSeam::instance().queueResult(1, true, {0, 6}, QLatin1String(rpr::tur::grafikolustur));
    r->GrafikOlutur1->trigger();
    p = grafikPencereleri();
    QCOMPARE(p.size(), 1);
    QCOMPARE(kategoriler(p[0]), QStringList{"A"});
    QCOMPARE(ilkSeri(p[0]), (QPair<QString, double>{"Miktar", 4.0}));
    p[0]->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The search emptied: every row again, in the sorted order.
    r->arama_edit->clear();
    QCOMPARE(r->anaModel()->rowCount(), 4);
    kayit().tekliCevaplari = {0};
    r->grafik1->trigger();
    p = grafikPencereleri();
    QCOMPARE(p.size(), 1);
    // The descending sort outlives the search: MIKTAR 5, 3, 2, 1 belongs to a, A, B, A.
    QCOMPARE(kategoriler(p[0]), (QStringList{"a", "A", "B", "A"}));
}

// Dates and fractions as labels read as the report's grid shows them, on either engine: sales
// per day of a report charted by date give "25.12.2026", not the stored "2026-12-25 00:00:00".
void TstRprGrafik::tarihliEtiketler()
{
    const QString hata = deneme_tablosu::kur(
        tdb_->connection(), QStringLiteral("grafiktarih"), QStringLiteral("SIRA int, TARIH datetime, ORAN double precision, TUTAR double precision"),
        {QStringLiteral("1, {2026-12-25}, 12.5, 100"), QStringLiteral("2, {2026-12-31}, 18, 50"),
         QStringLiteral("3, {2026-12-25}, 12.5, 25")});
    QVERIFY2(hata.isEmpty(), qPrintable(hata));
    rpr::Tsqlraporfrm* r = ac({"<VELTTicari Rapor Tanımı>", "RAPORISIM=Günlük Satış", "FORMBASLIK=Satışlar",
                               "Basla ALANTANIM", "@TARIH,80,Tarih,Normal", "@ORAN,50,Oran,Normal", "@TUTAR,70,Tutar,Normal", "Bitir",
                               "Basla SQLKOD", "@SELECT TARIH, ORAN, TUTAR FROM grafiktarih ORDER BY SIRA", "Bitir",
                               "Basla GRAFIKLER", "@Günlük,x,TARIH|ORAN|,TUTAR|", "Bitir GRAFIKLER", "Bitir Rapor"});
    QVERIFY(r);
    // The grid's own text is checked first, so a wrong label further down points to the chart and
    // not to the grid's format.
    QCOMPARE(r->anaModel()->displayText(r->anaModel()->sourceRow(0), 0), QStringLiteral("25.12.2026"));
    r->grafik1->trigger();
    QList<rpr::Tgrafikfrm*> p = grafikPencereleri();
    QCOMPARE(p.size(), 1);
    QCOMPARE(kategoriler(p[0]), (QStringList{"25.12.2026:12,5", "31.12.2026:18", "25.12.2026:12,5"}));
    p[0]->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Summed by label through the wizard: the two sales of 25.12.2026 in one category.
    ui::DialogSeam::instance().queueResult(1, true, {0, 5}, QLatin1String(rpr::tur::grafikolustur));
    r->GrafikOlutur1->trigger();
    p = grafikPencereleri();
    QCOMPARE(p.size(), 1);
    QCOMPARE(kategoriler(p[0]), (QStringList{"25.12.2026", "31.12.2026"}));
    QCOMPARE(ilkSeri(p[0]), (QPair<QString, double>{"Tutar", 125.0}));
}

// Rows without a label (NULL or an empty text, as a product without a group shows blank), labels
// with Turkish letters, negative, fractional and large values, on either engine: the chart has
// one label per bar, each bar under its own row's label, and the value axis reaches the negative
// bar. The flat chart's category axis used to drop a NULL label, so every later label moved one
// bar to the left.
void TstRprGrafik::bosEtiketlerVeDegerler_data()
{
    QTest::addColumn<bool>("toplanmis");
    QTest::addColumn<QStringList>("etiketler");
    QTest::addColumn<QList<double>>("degerler");
    QTest::newRow("one per row") << false << QStringList{"", "Çay Şekeri", "", "İĞNE ığne", ""}
                                 << QList<double>{-12.5, 12345678.9, 0.25, 1234.5, 3};
    // NULL and the empty text fall into the same category: -12.5 + 0.25 + 3 = -9.25. It comes
    // first because row 1 has no label.
    QTest::newRow("summed: blank labels in one") << true << QStringList{"", "Çay Şekeri", "İĞNE ığne"}
                                                 << QList<double>{-9.25, 12345678.9, 1234.5};
}

void TstRprGrafik::bosEtiketlerVeDegerler()
{
    QFETCH(bool, toplanmis);
    QFETCH(QStringList, etiketler);
    QFETCH(QList<double>, degerler);
    // This test runs once per data row, so the second run finds the table of the first and has to
    // drop it before creating it again.
    QVERIFY(tdb_->connection().exec(QStringLiteral("DROP TABLE IF EXISTS grafikbos")));
    const QString hata = deneme_tablosu::kur(
        tdb_->connection(), QStringLiteral("grafikbos"), QStringLiteral("SIRA int, GRUP varchar(20), TUTAR double precision"),
        {QStringLiteral("1, NULL, -12.5"), QStringLiteral("2, 'Çay Şekeri', 12345678.9"), QStringLiteral("3, '', 0.25"),
         QStringLiteral("4, 'İĞNE ığne', 1234.5"), QStringLiteral("5, NULL, 3")});
    QVERIFY2(hata.isEmpty(), qPrintable(hata));
    rpr::Tsqlraporfrm* r = ac({"<VELTTicari Rapor Tanımı>", "RAPORISIM=Grup Tutarları", "FORMBASLIK=Gruplar",
                               "Basla ALANTANIM", "@GRUP,80,Grup,Normal", "@TUTAR,70,Tutar,Normal", "Bitir",
                               "Basla SQLKOD", "@SELECT GRUP, TUTAR FROM grafikbos ORDER BY SIRA", "Bitir",
                               "Basla GRAFIKLER", "@Tutarlar,x,GRUP|,TUTAR@Tutar|", "Bitir GRAFIKLER", "Bitir Rapor"});
    QVERIFY(r);
    // Only the wizard needs a queued answer. The definition has a single chart line, which draws
    // without asking.
    if (toplanmis)
        ui::DialogSeam::instance().queueResult(1, true, {0, 3}, QLatin1String(rpr::tur::grafikolustur)); // Grup, Tutar
    (toplanmis ? r->GrafikOlutur1 : r->grafik1)->trigger();
    const QList<rpr::Tgrafikfrm*> p = grafikPencereleri();
    QCOMPARE(p.size(), 1);
    QCOMPARE(kategoriler(p[0]), etiketler);
    QCOMPARE(ilkSeriDegerleri(p[0]), degerler);
    if (!p[0]->Chart3B) {
        const QList<QAbstractAxis*> e = p[0]->Chart1->chart()->axes(Qt::Vertical);
        auto* eksen = e.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(e[0]);
        QVERIFY(eksen);
        // One limit serves both data rows: -9.25 is the lowest summed value, and the unsummed
        // -12.5 lies below it.
        QVERIFY(eksen->min() <= -9.25);
        QVERIFY(eksen->max() >= 12345678.9);
    }
    // Only the unsummed run saves a picture, since both runs would write to the same file name.
    if (!toplanmis)
        QVERIFY(p[0]->grab().save(resimKlasoru() + QStringLiteral("/grafik_bos_etiketler.png")));
}

// Widgets need a QApplication, which this macro creates before it runs the tests. The moc file is
// included below because the class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TstRprGrafik)
#include "tst_rpr_grafik.moc"
