// One map window over our own map page in Qt WebEngine, offscreen: the page takes the window's
// statements as written (markers read back from the page) and the window is saved as a picture.
#include "activity_log.h"
#include "gps/velt_gps.h"
#include "haritafrm.h"
#include "map_settings.h"
#include "ui/dialog_seam.h"
#include "webengine_map_page.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace gps;

#ifdef __SANITIZE_ADDRESS__
// Qt WebEngine frees one of its own objects with a sized delete of another size inside
// ~WebContentsAdapter; the sanitizer build leaves that check off in this program alone.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}
#endif

namespace {

// The page's answer to an expression, waited for (the page answers asynchronously).
QVariant sor(WebEngineMapPage* sayfa, const QString& ifade)
{
    QVariant sonuc;
    bool geldi = false;
    sayfa->sorgula(ifade, [&](const QVariant& v) {
        sonuc = v;
        geldi = true;
    });
    (void)QTest::qWaitFor([&] { return geldi; }, 20000);
    return sonuc;  // null when the page never answered
}

} // namespace

class TstGpsWebEngine : public QObject {
    Q_OBJECT
    QTemporaryDir kullaniciAyarlari_;

private slots:
    void initTestCase()
    {
        ayarKlasorunuBelirle(QStringLiteral(VELT_CLIENT_STAGE));
        // The panel positions go to this run's own folder, not to the user's settings.
        QVERIFY(kullaniciAyarlari_.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, kullaniciAyarlari_.path());
        QVERIFY(QFile::exists(QStringLiteral(VELT_CLIENT_STAGE "/GPS/harita.html")));
        QVERIFY(QFile::exists(QStringLiteral(VELT_CLIENT_STAGE "/GPS/leaflet/leaflet.js")));
        ui::DialogSeam::instance().setScripted(true);
    }

    void gercekSayfa()
    {
        const QStringList l{QStringLiteral("ORTANOKTA_X=30.5"), QStringLiteral("ORTANOKTA_Y=39.9"), QStringLiteral("ZOOM=7"),
                            QStringLiteral("FORMBASLIK=Araç Takip"), QStringLiteral("FORMGENISLIK=900"),
                            QStringLiteral("FORMYUKSEKLIK=640"), QStringLiteral("KLAVUZGOSTER=Evet"),
                            QStringLiteral("Basla NOKTALAR"), QStringLiteral("29.0|41.0|1|0|77|1|34 ABC 77|İstanbul||"),
                            QStringLiteral("32.85|39.93|1|1|78|1|O'Neil Tır|Ankara\nmerkez||"),
                            QStringLiteral("27.14|38.42|2|2|90|0|İzmir Depo|depo||"), QStringLiteral("Bitir NOKTALAR"),
                            QStringLiteral("Bitir PARAMETRELER")};
        auto* w = qobject_cast<Tharitafrm*>(VELT_GPS_yeniharita(&l));
        QVERIFY(w);
        w->yuklemeZamanlayicisi()->stop();
        auto* sayfa = dynamic_cast<WebEngineMapPage*>(w->sayfa());
        QVERIFY(sayfa);
        QTRY_VERIFY_WITH_TIMEOUT(sayfa->hazir(), 30000);
        w->tmr_yuklemeTimer();
        QVERIFY(w->sayfaYuklendi());

        QCOMPARE(sor(sayfa, QStringLiteral("objesayisi()")).toInt(), 3);
        QCOMPARE(sor(sayfa, QStringLiteral("objeler[1].options.title")).toString(), QStringLiteral("O'Neil Tır"));
        QCOMPARE(sor(sayfa, QStringLiteral("objeler[1].metinler[1]")).toString(), QStringLiteral("Ankara\nmerkez"));
        QCOMPARE(sor(sayfa, QStringLiteral("lmap.getZoom()")).toInt(), 7);

        // Updates move markers; numbers the page does not hold are ignored.
        const QStringList guncelle{QStringLiteral("29.5|40.5|77|a|b|c"), QStringLiteral("1|1|999|x|y|z")};
        VELT_GPS_noktalistesiguncelle(&guncelle);
        w->betikCalistir(QStringLiteral("objeyiyenidenyerlestir(new GLatLng(1,1),99,'','','');"));
        w->betikCalistir(QStringLiteral("objeyikaldir(99);"));
        QCOMPARE(sor(sayfa, QStringLiteral("objeler[0].getLatLng().lat + ',' + objeler[0].getLatLng().lng")).toString(),
                 QStringLiteral("40.5,29.5"));
        QCOMPARE(sor(sayfa, QStringLiteral("objesayisi()")).toInt(), 3);
        w->noktaGoster(2, false);
        QCOMPARE(sor(sayfa, QStringLiteral("objesayisi()")).toInt(), 2);
        w->noktaGoster(2, true);
        w->klavuzYerlestir(2);
        QCOMPARE(sor(sayfa, QStringLiteral("klavuzNokta !== null")).toBool(), true);
        for (const QString& satir : islemGecmisi().satirlar())
            QVERIFY2(!satir.contains(QStringLiteral("Harita sayfası hatası")), qPrintable(satir));

        // The picture, once the grid has drawn its tiles.
        w->betikCalistir(QStringLiteral("map.setCenter(new GLatLng(39.9,30.5), 7);"));
        QTRY_VERIFY_WITH_TIMEOUT(sor(sayfa, QStringLiteral("document.querySelectorAll('canvas.leaflet-tile-loaded').length > 0")).toBool(), 20000);
        QTest::qWait(300);  // let the compositor show the last frame
        const QString klasor = QCoreApplication::applicationDirPath() + QStringLiteral("/gps_ekran_goruntuleri");
        QVERIFY(QDir().mkpath(klasor));
        QVERIFY(w->grab().save(klasor + QStringLiteral("/harita.png")));
        w->close();
    }
};

// Started as the client program starts: no sandbox setting of its own, so a run as root shows
// that the library itself keeps WebEngine from ending the program.
int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication uygulama(argc, argv);
    TstGpsWebEngine test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_gps_webengine.moc"
