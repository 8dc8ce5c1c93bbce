// The chart window over Qt Charts: bar sets per value field, labels turned 90 degrees, legend on
// the left, title on the right; the view controls are scroll bars laid over the chart.
#include "grafikfrm.h"

#include "hakkindafrm.h"

#include "rapor_gorunumu.h"
#include "rapor_kutuphanesi.h"
#include "scm_baglari.h"

#include "db/dataset.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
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
#include <QValueAxis>
#include <QVBoxLayout>

namespace rpr {
namespace {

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
    for (const QString& e : etiketler)
        sonuc << e + QString(sayilar[e]++, QChar(0x200B));
    return sonuc;
}

} // namespace

Tgrafikfrm::Tgrafikfrm(QWidget* sahip) : QWidget(sahip, Qt::Window)
{
    setObjectName(QStringLiteral("Tgrafikfrm"));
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

    auto* grafik = new QChart;
    grafik->legend()->setAlignment(Qt::AlignLeft);
    baslik = new QGraphicsSimpleTextItem(grafik);
    baslik->setFont(raporYazisi(10, true));
    QMargins kenar = grafik->margins();
    kenar.setTop(kenar.top() + 24);
    grafik->setMargins(kenar);
    connect(grafik, &QGraphicsWidget::geometryChanged, this, &Tgrafikfrm::basligiYerlestir);
    Chart1 = new QChartView(grafik, this);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setRenderHint(QPainter::Antialiasing);

    zoom = kontrol(Chart1, "zoom", 1, 500, 90);
    yataydondur = kontrol(Chart1, "yataydondur", 270, 360, 360);
    dikeydondur = kontrol(Chart1, "dikeydondur", 270, 360, 360);
    yataykaydir = kontrol(Chart1, "yataykaydir", -1500, 1500, 0);
    dikeykaydir = kontrol(Chart1, "dikeykaydir", -1500, 1500, 0);
    for (QScrollBar* s : {zoom, yataykaydir, dikeykaydir})
        connect(s, &QScrollBar::valueChanged, this, &Tgrafikfrm::gorunumuUygula);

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
    yerlesim->addWidget(Chart1, 1);
    yerlesim->addWidget(alt);
}

Tgrafikfrm* Tgrafikfrm::grafikAc(const QString& baslik, const QString& grafikBasligi, const db::Dataset& veri,
                                 QAbstractItemModel*, const QString& etiketler, const QString& degerler,
                                 bool toplanmis)
{
    // The readers go by row index and leave the dataset's cursor, so the caller's grid (which
    // shows the dataset through its own model) keeps its row without being detached.
    scm_bekleme_goster();
    GrafikVerisi okunan;
    QString hata;
    const bool tamam = toplanmis ? toplayarakOku(veri, etiketler, degerler, &okunan, &hata)
                                 : satirlariOku(veri, etiketler, degerler, &okunan, &hata);
    if (!tamam) {
        scm_bekleme_kapat();
        scm_mesaj_kritikdur(hata);
        return nullptr;
    }
    auto* pencere = new Tgrafikfrm(kutuphane().anaPencere);
    pencere->Label6->setText(baslik);
    pencere->grafigiKur(grafikBasligi, okunan);
    pencere->yataydondur->setValue(335);
    pencere->dikeydondur->setValue(345);
    scm_bekleme_kapat();
    pencere->show();
    return pencere;
}

void Tgrafikfrm::grafigiKur(const QString& grafikBasligi, const GrafikVerisi& veri)
{
    QChart* c = Chart1->chart();
    c->removeAllSeries();
    for (QAbstractAxis* eksen : c->axes())
        c->removeAxis(eksen);
    baslik->setText(grafikBasligi);
    basligiYerlestir();
    auto* seriler = new QBarSeries;
    for (int s = 0; s < veri.seriler.size(); ++s) {
        auto* kume = new QBarSet(veri.seriler[s]);
        for (double d : veri.degerler[s])
            *kume << d;
        seriler->append(kume);
    }
    c->addSeries(seriler);
    auto* kategoriler = new QBarCategoryAxis;
    kategoriler->append(ayriEtiketler(veri.kategoriler));
    kategoriler->setLabelsAngle(-90);
    c->addAxis(kategoriler, Qt::AlignBottom);
    seriler->attachAxis(kategoriler);
    auto* degerEkseni = new QValueAxis;
    c->addAxis(degerEkseni, Qt::AlignLeft);
    seriler->attachAxis(degerEkseni);
    gorunumuUygula();
}

// Zoom in percent around the chart's middle, then the offsets in pixels.
void Tgrafikfrm::gorunumuUygula()
{
    QChart* c = Chart1->chart();
    const QPointF orta = c->boundingRect().center();
    const double olcek = zoom->value() / 100.0;
    QTransform t;
    t.translate(yataykaydir->value(), dikeykaydir->value());
    t.translate(orta.x(), orta.y());
    t.scale(olcek, olcek);
    t.translate(-orta.x(), -orta.y());
    c->setTransform(t);
}

void Tgrafikfrm::basligiYerlestir()
{
    const QSizeF boyut = Chart1->chart()->size();
    baslik->setPos(boyut.width() - baslik->boundingRect().width() - 16, 10);
}

void Tgrafikfrm::FormResize()
{
    int y = Chart1->height() - 24 - dikeykaydir->height();
    for (QScrollBar* s : {dikeykaydir, yataykaydir, dikeydondur, yataydondur, zoom}) {
        s->move(4, y);
        y -= 20;
    }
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
    FormResize();
}

void Tgrafikfrm::keyPressEvent(QKeyEvent* olay)
{
    if (olay->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(olay);
}

} // namespace rpr
