// The chart window: in 3-D over Qt Data Visualization where OpenGL can be had, else flat over Qt
// Charts; bar series per value field, labels turned 90 degrees, legend on the left, title on the
// right; the view controls are scroll bars laid over the chart.
#include "grafikfrm.h"

#include "grafik_3b.h"

#include "hakkindafrm.h"

#include "rapor_gorunumu.h"
#include "rapor_kutuphanesi.h"
#include "scm_baglari.h"

#include "db/dataset.h"
#include "grid/grid_model.h"

#include <Q3DBars>
#include <Q3DTheme>
#include <QBar3DSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategory3DAxis>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QGraphicsSimpleTextItem>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLegend>
#include <QPushButton>
#include <QScrollBar>
#include <QLocale>
#include <QValueAxis>
#include <QVBoxLayout>

#include <optional>

namespace rpr {
namespace {

// The start position is set before the caller connects valueChanged, so creating a bar does not
// apply a view.
QScrollBar* kontrol(QWidget* ust, const char* ad, int en, int enBuyuk, int konum)
{
    auto* s = new QScrollBar(Qt::Horizontal, ust);
    s->setObjectName(QLatin1String(ad));
    s->setRange(en, enBuyuk);
    s->setValue(konum);
    s->setFixedSize(150, 16);
    s->setToolTip(QLatin1String(ad));
    return s;
}

// The category axis keeps each label once; a label that repeats (row reading) gets as many
// zero-width spaces as earlier copies, so it shows the same and keeps its own bars.
QStringList ayriEtiketler(const QStringList& etiketler)
{
    QStringList sonuc;
    QHash<QString, int> sayilar;
    // The count is used before it is raised: "A", "B", "A" become "A", "B" and "A" plus one
    // zero-width space.
    for (const QString& e : etiketler)
        sonuc << e + QString(sayilar[e]++, QChar(0x200B));
    return sonuc;
}

QLocale turkce() { return QLocale(QLocale::Turkish, QLocale::Turkey); }

} // namespace

Tgrafikfrm::Tgrafikfrm(QWidget* sahip) : QWidget(sahip, Qt::Window)
{
    setObjectName(QStringLiteral("Tgrafikfrm"));
    // The window deletes itself on closing, so a pointer kept from grafikAc is valid only until
    // then.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Grafik"));
    raporGorunumu(this);
    resize(760, 520);

    auto* ust = new QWidget(this);
    ust->setFixedHeight(28);
    Label6 = new QLabel(ust);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setFont(raporYazisi(10, true));
    auto* ustYer = new QHBoxLayout(ust);
    ustYer->setContentsMargins(8, 2, 8, 2);
    ustYer->addWidget(Label6);

    grafikAlani = new QWidget(this);
    grafikAlani->setObjectName(QStringLiteral("grafikAlani"));
    // The chart comes before the bars: the loop below needs to know whether Chart3B was set, and
    // sibling widgets created later stack above earlier ones. A failed 3-D attempt leaves the area
    // without a layout, free for the flat chart.
    if (!ucBoyutluKur(grafikAlani))
        duzGrafikKur(grafikAlani);

    zoom = kontrol(grafikAlani, "zoom", 1, 500, 90);
    yataydondur = kontrol(grafikAlani, "yataydondur", 270, 360, 360);
    dikeydondur = kontrol(grafikAlani, "dikeydondur", 270, 360, 360);
    yataykaydir = kontrol(grafikAlani, "yataykaydir", -1500, 1500, 0);
    dikeykaydir = kontrol(grafikAlani, "dikeykaydir", -1500, 1500, 0);
    for (QScrollBar* s : {zoom, yataydondur, dikeydondur, yataykaydir, dikeykaydir}) {
        // Connected only after all five bars exist, because gorunumuUygula reads every one of them
        // whichever has moved.
        connect(s, &QScrollBar::valueChanged, this, &Tgrafikfrm::gorunumuUygula);
        if (Chart3B) { // native, so they stay above the graph's own window
            s->setAttribute(Qt::WA_NativeWindow);
            s->raise();
        }
    }

    auto* alt = new QWidget(this);
    alt->setFixedHeight(33);
    Image1 = logoEtiketi(alt);
    logoyaHakkindaBagla(Image1);
    kapat = new QPushButton(QStringLiteral("Kapat [ESC]"), alt);
    kapat->setObjectName(QStringLiteral("kapat"));
    kapat->setFixedSize(90, 25);
    connect(kapat, &QPushButton::clicked, this, &QWidget::close);
    auto* altYer = new QHBoxLayout(alt);
    altYer->setContentsMargins(6, 3, 6, 3);
    altYer->addWidget(Image1);
    altYer->addStretch();
    altYer->addWidget(kapat);

    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->setSpacing(0);
    yerlesim->addWidget(ust);
    yerlesim->addWidget(grafikAlani, 1);
    yerlesim->addWidget(alt);
}

// Builds an empty chart; series and axes come later from ikiBoyutluSeriler. The title is a free
// text item inside the chart, so it needs its own room and its own placement.
void Tgrafikfrm::duzGrafikKur(QWidget* ust)
{
    auto* grafik = new QChart;
    grafik->legend()->setAlignment(Qt::AlignLeft);
    grafik->setLocale(turkce()); // axis numbers as the grids show them: "15.690,00"
    grafik->setLocalizeNumbers(true);
    baslik = new QGraphicsSimpleTextItem(grafik);
    baslik->setFont(raporYazisi(10, true));
    QMargins kenar = grafik->margins();
    // Reserves 24 pixels above the plot for the title item, which the chart's layout does not know
    // about.
    kenar.setTop(kenar.top() + 24);
    grafik->setMargins(kenar);
    // The title is right-aligned by hand, so it has to be moved again on every size change. The
    // signal can arrive before Chart1 is assigned, which basligiYerlestir allows for.
    connect(grafik, &QGraphicsWidget::geometryChanged, this, &Tgrafikfrm::basligiYerlestir);
    Chart1 = new QChartView(grafik, ust);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setRenderHint(QPainter::Antialiasing);
    auto* yer = new QVBoxLayout(ust);
    yer->setContentsMargins(0, 0, 0, 0);
    yer->addWidget(Chart1);
}

// The 3-D graph in a window container, the title above it on the right and the legend on the
// left; false (nothing built) when no OpenGL context can be had.
bool Tgrafikfrm::ucBoyutluKur(QWidget* ust)
{
    if (!ucBoyutluCizilebilir())
        return false;
    // The session check alone is not enough: the graph itself can still fail to get a context. It
    // is then deleted before Chart3B is set, so the rest of the class sees a flat chart.
    auto* grafik = new Q3DBars;
    if (!grafik->hasContext()) {
        delete grafik;
        qInfo().noquote() << "VELT_RPR: 3 boyutlu grafik açılamadı, grafik iki boyutlu çizilir";
        return false;
    }
    Chart3B = grafik;
    // The graph is a separate window and receives its own key presses, so keyPressEvent does not
    // see Esc while the graph has the focus; eventFilter handles it.
    grafik->installEventFilter(this);
    grafik->setObjectName(QStringLiteral("Chart1"));
    grafik->setOrthoProjection(false);  // perspective on
    // The ratio is width to depth: 1 / 0.35 is about 2.86.
    grafik->setBarThickness(1.0f / 0.35f); // bars 35 percent as deep as they are wide
    grafik->setMultiSeriesUniform(true);
    grafik->columnAxis()->setLabelAutoRotation(90.0f);
    grafik->setLocale(turkce());
    grafik->valueAxis()->setLabelFormat(QStringLiteral("%.2f"));
    grafik->activeTheme()->setType(Q3DTheme::ThemePrimaryColors);
    // The camera holds its zoom within these limits; they match the zoom bar's range so that each
    // bar position takes effect.
    grafik->scene()->activeCamera()->setMinZoomLevel(1.0f);
    grafik->scene()->activeCamera()->setMaxZoomLevel(500.0f);
    // The container takes ownership of the graph, which is therefore freed with this widget tree.
    QWidget* kap = QWidget::createWindowContainer(grafik, ust);
    kap->setMinimumSize(200, 150);
    baslik3B = new QLabel(ust);
    baslik3B->setObjectName(QStringLiteral("baslik"));
    baslik3B->setFont(raporYazisi(10, true));
    baslik3B->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    efsane = new QLabel(ust);
    efsane->setObjectName(QStringLiteral("efsane"));
    efsane->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The legend text is HTML, with one coloured square per series.
    efsane->setTextFormat(Qt::RichText);
    auto* orta = new QHBoxLayout;
    orta->addWidget(efsane);
    orta->addWidget(kap, 1);
    auto* yer = new QVBoxLayout(ust);
    yer->setContentsMargins(4, 4, 4, 0);
    yer->addWidget(baslik3B);
    yer->addLayout(orta, 1);
    return true;
}

// The rows a grid model over the dataset shows, in its order; null for any other data source.
static std::optional<QList<int>> gosterilenSatirlar(const db::Dataset& veri, const QAbstractItemModel* kaynak)
{
    // A null source or another kind of model fails the cast, and a grid over a different dataset
    // is refused because its row numbers would not fit this one.
    const auto* model = qobject_cast<const grid::GridModel*>(kaynak);
    if (!model || model->dataset() != &veri)
        return std::nullopt;
    QList<int> satirlar;
    satirlar.reserve(model->rowCount());
    for (int v = 0; v < model->rowCount(); ++v)
        satirlar << model->sourceRow(v);
    return satirlar;
}

Tgrafikfrm* Tgrafikfrm::grafikAc(const QString& baslik, const QString& grafikBasligi, const db::Dataset& veri,
                                 QAbstractItemModel* veriKaynagi, const QString& etiketler, const QString& degerler,
                                 bool toplanmis)
{
    // The readers go by row index and leave the dataset's cursor, so the caller's grid (which
    // shows the dataset through its own model) keeps its row without being detached.
    scm_bekleme_goster();
    GrafikVerisi okunan;
    QString hata;
    const std::optional<QList<int>> satirlar = gosterilenSatirlar(veri, veriKaynagi);
    // A grid that shows no rows gives an empty list, so nothing is read; only a missing list means
    // all of the dataset's rows. The pointer refers into satirlar, which has to live until the
    // read ends.
    const QList<int>* okunacak = satirlar ? &*satirlar : nullptr;
    const bool tamam = toplanmis ? toplayarakOku(veri, etiketler, degerler, &okunan, &hata, okunacak)
                                 : satirlariOku(veri, etiketler, degerler, &okunan, &hata, okunacak);
    // The readers fail before any window is created, so there is nothing to release. The wait
    // window goes first, so that it does not stay up behind the message box.
    if (!tamam) {
        scm_bekleme_kapat();
        scm_mesaj_kritikdur(hata);
        return nullptr;
    }
    auto* pencere = new Tgrafikfrm(kutuphane().anaPencere);
    pencere->Label6->setText(baslik);
    pencere->grafigiKur(grafikBasligi, okunan);
    // The opening view: 335 becomes a rotation of -25 degrees and 345 an elevation of 15. Both
    // differ from the bars' start value of 360, so each call fires valueChanged and applies the
    // view to the finished chart.
    pencere->yataydondur->setValue(335);
    pencere->dikeydondur->setValue(345);
    scm_bekleme_kapat();
    pencere->show();
    return pencere;
}

// Can be called again on an open window: both branches drop the earlier series before adding the
// new ones, and the current bar positions are applied to the result.
void Tgrafikfrm::grafigiKur(const QString& grafikBasligi, const GrafikVerisi& veri)
{
    if (Chart3B) {
        baslik3B->setText(grafikBasligi);
        ucBoyutluSerilerKur(veri);
    } else {
        baslik->setText(grafikBasligi);
        // The new text has another width, so the right-aligned position must be worked out again.
        basligiYerlestir();
        ikiBoyutluSeriler(veri);
    }
    gorunumuUygula();
}

void Tgrafikfrm::ikiBoyutluSeriler(const GrafikVerisi& veri)
{
    QChart* c = Chart1->chart();
    c->removeAllSeries();
    // Old axes are taken off as well, otherwise a second call would draw its axes beside the first
    // ones.
    for (QAbstractAxis* eksen : c->axes())
        c->removeAxis(eksen);
    auto* seriler = new QBarSeries;
    // One bar set per value field inside a single series, so the fields stand side by side in each
    // category.
    for (int s = 0; s < veri.seriler.size(); ++s) {
        auto* kume = new QBarSet(veri.seriler[s]);
        for (double d : veri.degerler[s])
            *kume << d;
        seriler->append(kume);
    }
    // The series has to be in the chart before an axis can be attached to it, and each axis has to
    // be added before it is attached.
    c->addSeries(seriler);
    auto* kategoriler = new QBarCategoryAxis;
    // The axis drops a label it already has, which would shift the later bars against their
    // labels; hence the made-distinct texts.
    kategoriler->append(ayriEtiketler(veri.kategoriler));
    kategoriler->setLabelsAngle(-90);
    c->addAxis(kategoriler, Qt::AlignBottom);
    seriler->attachAxis(kategoriler);
    auto* degerEkseni = new QValueAxis;
    degerEkseni->setLabelFormat(QStringLiteral("%.2f"));
    c->addAxis(degerEkseni, Qt::AlignLeft);
    seriler->attachAxis(degerEkseni);
}

void Tgrafikfrm::ucBoyutluSerilerKur(const GrafikVerisi& veri)
{
    // removeSeries gives ownership back, so the old series is deleted here. The loop runs over a
    // returned list, which the removal does not change.
    for (QBar3DSeries* eski : Chart3B->seriesList()) {
        Chart3B->removeSeries(eski);
        delete eski;
    }
    // Legend colours come from the theme by series position and start over at the end: with five
    // colours the sixth series gets the first again. Grey stands in when the theme lists none.
    const QList<QColor> renkler = Chart3B->activeTheme()->baseColors();
    QString metin;
    const QList<QBar3DSeries*> seriler = ucBoyutluSeriler(veri);
    for (int i = 0; i < seriler.size(); ++i) {
        // From here the graph owns the series; reading its name below is still fine because the
        // graph keeps it alive.
        Chart3B->addSeries(seriler[i]);
        const QColor renk = renkler.isEmpty() ? QColor(Qt::gray) : renkler[i % renkler.size()];
        // Titles come from field captions and are escaped, since a "<" in one would otherwise be
        // read as markup. Both arguments go in one arg call, so a "%1" inside a title is not
        // replaced.
        metin += QStringLiteral("<div><span style=\"color:%1\">&#9632;</span> %2</div>")
                     .arg(renk.name(), seriler[i]->name().toHtmlEscaped());
    }
    efsane->setText(metin);
}

// The bars' positions become the view values; the 3-D camera takes them all, the flat chart
// zooms in percent around its middle and shifts by the offsets in pixels.
void Tgrafikfrm::gorunumuUygula()
{
    gorunum_ = grafikGorunumu(zoom->value(), yataydondur->value(), dikeydondur->value(), yataykaydir->value(),
                              dikeykaydir->value());
    if (Chart3B) {
        ucBoyutluGorunum(Chart3B, gorunum_);
        return;
    }
    QChart* c = Chart1->chart();
    const QPointF orta = c->boundingRect().center();
    // The flat chart uses the raw positions: offsets are pixels here, not the -1..1 values kept in
    // gorunum_.
    const double olcek = zoom->value() / 100.0;
    QTransform t;
    // The calls act on a point in reverse order: the centre moves to the origin, the scale
    // applies, the centre moves back, then the offset is added unscaled. With zoom 90 and the
    // centre at x = 380, a point at 480 lands on 470.
    t.translate(yataykaydir->value(), dikeykaydir->value());
    t.translate(orta.x(), orta.y());
    t.scale(olcek, olcek);
    t.translate(-orta.x(), -orta.y());
    c->setTransform(t);
}

QString Tgrafikfrm::grafikBasligi() const { return Chart3B ? baslik3B->text() : baslik->text(); }

void Tgrafikfrm::basligiYerlestir()
{
    // Also reached while the chart is being built, when there is no view yet to measure.
    if (!Chart1)
        return;
    const QSizeF boyut = Chart1->chart()->size();
    // Leaves 16 pixels at the right edge: a chart 760 wide with a title 200 wide puts it at x =
    // 544.
    baslik->setPos(boyut.width() - baslik->boundingRect().width() - 16, 10);
}

// The bars lie over the chart outside any layout, so they are placed by hand from the bottom up,
// 20 pixels apart. In an area 459 high the lowest is at 419 and zoom, the last, at 339.
void Tgrafikfrm::FormResize()
{
    int y = grafikAlani->height() - 24 - dikeykaydir->height();
    for (QScrollBar* s : {dikeykaydir, yataykaydir, dikeydondur, yataydondur, zoom}) {
        s->move(4, y);
        y -= 20;
    }
    // The flat chart scales around its centre, which moves with the size, so the transform has to
    // be computed afresh.
    gorunumuUygula();
}

void Tgrafikfrm::resizeEvent(QResizeEvent* olay)
{
    QWidget::resizeEvent(olay);
    FormResize();
}

void Tgrafikfrm::showEvent(QShowEvent* olay)
{
    QWidget::showEvent(olay);
    // Repeats the placement on showing, so it does not depend on a resize event having come with
    // the final height.
    FormResize();
}

bool Tgrafikfrm::eventFilter(QObject* hedef, QEvent* olay)
{
    // The type is checked before the cast, which is valid only for key events. Other keys go on to
    // the graph.
    if (hedef == Chart3B && olay->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(olay)->key() == Qt::Key_Escape) {
        // Deletion on close is deferred to the event loop, so returning from the filter afterwards
        // is still valid.
        close();
        return true;
    }
    return QWidget::eventFilter(hedef, olay);
}

void Tgrafikfrm::keyPressEvent(QKeyEvent* olay)
{
    if (olay->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(olay);
}

} // namespace rpr
