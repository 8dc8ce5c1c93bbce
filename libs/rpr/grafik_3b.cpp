/*
 * Turns chart data into 3D bar series, decides whether this process can draw them, and aims a
 * chart's camera. Values are copied into the series as floats, so the chart data need not outlive
 * them. The only state kept between calls is the answer about OpenGL.
 */
#include "grafik_3b.h"

#include "grafik_gorunumu.h"
#include "grafik_verisi.h"

#include <QBar3DSeries>
#include <QBarDataProxy>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <Q3DBars>
#include <Q3DCamera>
#include <Q3DScene>
#include <QVector3D>

namespace rpr {

// Each series holds a single row with one bar per category. It owns its proxy, and the proxy its
// array; the series itself belongs to the caller until a graph takes it.
QList<QBar3DSeries*> ucBoyutluSeriler(const GrafikVerisi& veri)
{
    QList<QBar3DSeries*> seriler;
    for (int s = 0; s < veri.seriler.size(); ++s) {
        auto* satir = new QBarDataRow;
        for (double d : veri.degerler.value(s))
            satir->append(QBarDataItem(float(d)));
        auto* dizi = new QBarDataArray;
        dizi->append(satir);
        auto* vekil = new QBarDataProxy;
        vekil->resetArray(dizi, QStringList{QString()}, veri.kategoriler);
        auto* seri = new QBar3DSeries(vekil);
        seri->setName(veri.seriler[s]);
        seri->setItemLabelFormat(QStringLiteral("@seriesName: @colLabel = @valueLabel"));
        seriler << seri;
    }
    return seriler;
}

bool ucBoyutluCizilebilir()
{
    // Worked out on the first call and kept, so the application object must exist by then and the
    // message appears at most once.
    static const bool var = [] {
        const QString platform = QGuiApplication::platformName();
        bool olur = platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
        if (olur) {
            QOpenGLContext baglam;
            olur = baglam.create() && baglam.isValid();
        }
        if (!olur)
            qInfo().noquote() << "VELT_RPR: OpenGL bağlamı yok (" + platform + "), grafikler iki boyutlu çizilir";
        return olur;
    }();
    return var;
}

void ucBoyutluGorunum(Q3DBars* grafik, const GrafikGorunumu& gorunum)
{
    Q3DCamera* kamera = grafik->scene()->activeCamera();
    kamera->setZoomLevel(gorunum.zoom);
    kamera->setXRotation(gorunum.donus);
    kamera->setYRotation(gorunum.yukseklik);
    // The camera looks at its target: moving the target left moves the chart right on screen,
    // moving it up moves the chart down.
    kamera->setTarget(QVector3D(-gorunum.yatayKayma, gorunum.dikeyKayma, 0.0f));
}

} // namespace rpr
