// History maps over the recording page: the playback stepped tick by tick, the stop markers by
// display mode, the history-details panel and its two tables, each window's own copy of the
// history, and the panel positions a history map records.
#include "gps_test_main.h"
#include "gps_test_windows.h"
#include "kontrolfrm.h"
#include "library_state.h"
#include "map_page.h"
#include "map_settings.h"
#include "noktadetaygecmisfrm.h"
#include "ui/dialog_seam.h"

#include "grid/grid_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>

using namespace gps;
using namespace gps_test;

namespace {

QString satir(const char* konum, const char* saat)
{
    return QStringLiteral("%1|17.12.2026|%2").arg(QLatin1String(konum), QLatin1String(saat));
}

// 08:00, 08:05, a stop until 08:30 at the same place, 08:31.
const QStringList kGecmis = {satir("29.1|41.2", "08:00"), satir("29.2|41.3", "08:05"), satir("29.2|41.3", "08:30:00"),
                             satir("29.4|41.5", "08:31")};

QStringList gecmisHaritasi(int dakika = 10)
{
    return {QStringLiteral("GECMISHARITASI=Evet"), QStringLiteral("GECMISDURAKSAMADAKIKA=%1").arg(dakika),
            QStringLiteral("Bitir PARAMETRELER")};
}

QString tasi(const char* konum)
{
    return QStringLiteral("objeyiyenidenyerlestir(new GLatLng(%1),0,'','','');").arg(QLatin1String(konum));
}

QString git(const char* konum)
{
    return QStringLiteral("map.panTo(new GLatLng(%1));").arg(QLatin1String(konum));
}

QString durak(int n, const char* konum, const char* etiket)
{
    return QStringLiteral("objeolustur(new GLatLng(%1),'',%2,'','','','',2,'%3');")
        .arg(QLatin1String(konum))
        .arg(n)
        .arg(QString::fromUtf8(etiket));
}

QString kaldir(int n)
{
    return QStringLiteral("objeyikaldir(%1);").arg(n);
}

// The field values of a panel table's rows, one text per row.
QStringList sutunDegerleri(const PanelTablosu& t, const char* alan)
{
    QStringList d;
    const int s = t.veri.fieldIndex(QLatin1String(alan));
    for (const auto& r : t.veri.allRows())
        d << r.value(s).toString();
    return d;
}

} // namespace

class TstGpsHistory : public QObject {
    Q_OBJECT
    QTemporaryDir ayarlar_;
    QStringList liste_;  // the host's history list, kept alive as the export asks

    Tharitafrm* gecmisAc(const QStringList& gecmis, const QStringList& parametreler = gecmisHaritasi())
    {
        liste_ = gecmis;
        VELT_GPS_gecmisnoktalistesiyukle(&liste_);
        return ac(parametreler);
    }

private slots:
    void initTestCase()
    {
        ortamiKur(ayarlar_.path());
    }

    void cleanup() { pencereleriKapat(); }

    void yuklemeVeAdim()
    {
        Tharitafrm* w = gecmisAc(kGecmis);
        QVERIFY(w);
        QVERIFY(!w->gecmis_panel->isEnabled());
        QCOMPARE(w->gecmis_slider->maximum(), 3);
        QCOMPARE(w->lbl_gecmis->text(), QStringLiteral("17.12.2026 - 08:00"));
        QCOMPARE(w->cb_hiz->currentText(), QStringLiteral("1 sn"));
        QCOMPARE(w->gecmisZamanlayicisi()->interval(), 1000);
        w->cb_hiz->setCurrentIndex(0);
        QCOMPARE(w->gecmisZamanlayicisi()->interval(), 500);

        w->tmr_yuklemeTimer();
        QVERIFY(w->gecmis_panel->isEnabled());
        // The marker at line 0, then line 0 shown in "Tümü": the first stop's flag, set at the
        // load, is cleared as the position has not passed it.
        const QStringList yukleme = sayfa(w)->betikler();
        QCOMPARE(yukleme.mid(yukleme.size() - 4),
                 QStringList({QStringLiteral("resizeMap();"), tasi("41.2,29.1"), git("41.2,29.1"), kaldir(1)}));
        QVERIFY(yukleme.contains(QStringLiteral("objeolustur(new GLatLng(41.2,29.1),'',0,'','','','',0,'TakipAraci');")));

        sayfa(w)->temizle();
        w->tmr_gecmisTimer();
        QCOMPARE(w->gecmis_slider->value(), 1);
        QCOMPARE(sayfa(w)->betikler(),
                 QStringList({tasi("41.3,29.2"), git("41.3,29.2"), durak(1, "41.2,29.1", "Baslama:08:00")}));
        QCOMPARE(w->lbl_gecmis->text(), QStringLiteral("17.12.2026 - 08:05"));
    }

    void oynatmaVeDuraklatma()
    {
        Tharitafrm* w = gecmisAc(kGecmis);
        w->tmr_yuklemeTimer();
        w->gecmis_slider->setValue(3);
        w->btn_oynatClick();  // at the last position: back to 0
        QCOMPARE(w->gecmis_slider->value(), 0);
        QVERIFY(w->oynatiliyor());
        QVERIFY(w->btn_oynat->isHidden() && !w->btn_duraklat->isHidden());
        for (int i = 0; i < 3; ++i)
            w->tmr_gecmisTimer();
        QCOMPARE(w->gecmis_slider->value(), 3);
        QVERIFY(!w->oynatiliyor());  // it stops by itself at the last position
        QVERIFY(!w->btn_oynat->isHidden() && w->btn_duraklat->isHidden());

        w->btn_oynatClick();
        w->tmr_gecmisTimer();
        emit w->gecmis_slider->sliderReleased();  // releasing the slider pauses
        QVERIFY(!w->oynatiliyor());
        QCOMPARE(w->gecmis_slider->value(), 1);
    }

    void sadeceSeciliSonrakiDurak()
    {
        // The last line does not read: no end line, so nothing follows the stop at line 1.
        Tharitafrm* w = gecmisAc({satir("29.1|41.2", "08:00"), satir("29.3|41.4", "08:30"), satir("29.5|41.6", "sekiz")});
        w->tmr_yuklemeTimer();
        QCOMPARE(w->sonrakiDuraksama(0), 1);
        QCOMPARE(w->sonrakiDuraksama(1), -1);
        w->duraksamaGosterimiAyarla(DuraksamaSecili);
        sayfa(w)->temizle();
        // The unreadable line moves 0 in the details.
        QCOMPARE(sutunDegerleri(w->noktadetaygecmisfrm->rx, "HAREKET"), QStringList({"0", "0.282843", "0"}));
        w->tmr_gecmisTimer();  // 0 -> the next stop, line 1
        QCOMPARE(w->gecmis_slider->value(), 1);
        QCOMPARE(sayfa(w)->betikler(),
                 QStringList({git("41.4,29.3"), kaldir(1), durak(2, "41.4,29.3", "08:00/08:30")}));
        w->tmr_gecmisTimer();  // no later stop: round to 0
        QCOMPARE(w->gecmis_slider->value(), 0);
    }

    void durakIsaretleri_data()
    {
        QTest::addColumn<int>("gosterim");
        QTest::addColumn<int>("konum");
        QTest::addColumn<QStringList>("betikler");
        // From position 2 in "Tümü": stop 1 (line 0) shown; the others not yet.
        QTest::addRow("yok: hepsi kaldirilir") << 0 << 2 << QStringList{kaldir(1), kaldir(2), kaldir(3)};
        QTest::addRow("tumu: gecilenler") << 1 << 3 << QStringList{durak(2, "41.3,29.2", "08:05/08:30")};
        QTest::addRow("secili: konumdaki") << 2 << 2 << QStringList{kaldir(1), durak(2, "41.3,29.2", "08:05/08:30")};
        QTest::addRow("tumu: geri gidince kalkar") << 1 << 0 << QStringList{kaldir(1)};
    }

    void durakIsaretleri()
    {
        QFETCH(int, gosterim);
        QFETCH(int, konum);
        Tharitafrm* w = gecmisAc(kGecmis);
        w->tmr_yuklemeTimer();
        w->gecmis_slider->setValue(2);
        sayfa(w)->temizle();
        w->duraksamaGosterimiAyarla(gosterim);
        w->gecmis_slider->setValue(konum);
        QStringList isaretler;  // the statements for stop markers, without the moving marker's
        for (const QString& b : sayfa(w)->betikler())
            if (!b.startsWith(QLatin1String("objeyiyenidenyerlestir(")) && !b.startsWith(QLatin1String("map.panTo("))
                && b != kaldir(0) && !b.endsWith(QLatin1String("'TakipAraci');")))
                isaretler << b;
        QTEST(isaretler, "betikler");
    }

    void tekVeBosGecmis()
    {
        Tharitafrm* tek = gecmisAc({satir("29.1|41.2", "08:00")});
        tek->tmr_yuklemeTimer();
        QCOMPARE(tek->gecmis_slider->maximum(), 0);
        sayfa(tek)->temizle();
        tek->btn_oynatClick();
        QVERIFY(!tek->btn_duraklat->isHidden());
        tek->tmr_gecmisTimer();
        QVERIFY(sayfa(tek)->betikler().isEmpty());
        QVERIFY(!tek->btn_duraklat->isHidden());  // nothing moves until pause is pressed
        tek->btn_duraklatClick();
        QVERIFY(!tek->btn_oynat->isHidden());

        Tharitafrm* bos = gecmisAc({});
        bos->tmr_yuklemeTimer();
        QVERIFY(bos->sayfaYuklendi());
        QVERIFY(!bos->gecmis_panel->isEnabled());
        QVERIFY(bos->lbl_gecmis->text().isEmpty());
        QVERIFY(bos->noktadetaygecmisfrm);
        QCOMPARE(bos->noktadetaygecmisfrm->rx.veri.allRows().size(), 0);
    }

    void gecmisDetaylari()
    {
        Tharitafrm* w = gecmisAc(kGecmis);
        w->tmr_yuklemeTimer();
        Tnoktadetaygecmisfrm* d = w->noktadetaygecmisfrm;
        QVERIFY(d);  // remembered open by default
        QCOMPARE(d->windowTitle(), QStringLiteral("Hareket Geçmişi"));
        QCOMPARE(d->windowOpacity(), 1.0);
        QCOMPARE(sutunDegerleri(d->rx, "GNO"), QStringList({"1", "2", "3", "4"}));
        QCOMPARE(sutunDegerleri(d->rx, "TARIHSAAT"), QStringList({"08:00", "08:05", "08:30:00", "08:31"}));
        QCOMPARE(sutunDegerleri(d->rx, "HAREKET"), QStringList({"0", "0.141421", "0", "0.282843"}));
        QCOMPARE(sutunDegerleri(d->rxd, "GNO"), QStringList({"1", "3", "4"}));
        QCOMPARE(sutunDegerleri(d->rxd, "ZAMANARALIK"),
                 QStringList({"Baslama:08:00", "08:05 - 08:30", "Bitis:08:31"}));
        // "Tümü" at creation: the box ticked, the radio buttons enabled, the movements open.
        QVERIFY(d->cb_duraksama->isChecked() && d->rb_tumu->isChecked() && d->rb_tumu->isEnabled());
        QVERIFY(!d->duraklarAcik());

        w->btn_oynatClick();
        d->rx.gorunum->setCurrentSourceRow(2);
        d->rxClick();
        QVERIFY(!w->oynatiliyor());
        QCOMPARE(w->gecmis_slider->value(), 2);
        d->rxd.gorunum->setCurrentSourceRow(2);  // the end line, GNO 4
        d->rxdClick();
        QCOMPARE(w->gecmis_slider->value(), 3);
        w->gecmis_slider->setValue(1);  // the playback moves the current movement row
        QCOMPARE(d->rx.seciliSatir(), 1);

        d->cb_duraksama->click();
        QCOMPARE(w->duraksamaGosterimi(), int(DuraksamaYok));
        QVERIFY(!d->rb_tumu->isEnabled());
        d->cb_duraksama->click();
        d->rb_secili->click();
        QCOMPARE(w->duraksamaGosterimi(), int(DuraksamaSecili));
        d->btn_duraklar->click();
        QVERIFY(d->duraklarAcik() && d->durak_govde->isVisible() && !d->hareket_govde->isVisible());
        QCOMPARE(d->btn_duraklar->arrowType(), Qt::DownArrow);

        // Reopened in "Sadece Seçili": the stops section opens.
        d->close();
        w->menu_noktadetaygecmisClick();
        QVERIFY(w->noktadetaygecmisfrm->duraklarAcik() && w->noktadetaygecmisfrm->rb_secili->isChecked());
    }

    // A history of the first days of a month, its dates in the Turkish short form ("5.01.2026"):
    // every position counts in the stops and the movements, none is left out as unreadable.
    void kisaTarihliGecmis()
    {
        const auto ocak = [](const char* konum, const char* saat) {
            return QStringLiteral("%1|5.01.2026|%2").arg(QLatin1String(konum), QLatin1String(saat));
        };
        Tharitafrm* w = gecmisAc({ocak("29.1|41.2", "8:00"), ocak("29.2|41.3", "8:05"), ocak("29.2|41.3", "8:30:00"),
                                  ocak("29.4|41.5", "8:31")});
        w->tmr_yuklemeTimer();
        QCOMPARE(w->duraklar().size(), std::size_t(3));
        QCOMPARE(w->lbl_gecmis->text(), QStringLiteral("5.01.2026 - 8:00"));
        Tnoktadetaygecmisfrm* d = w->noktadetaygecmisfrm;
        QCOMPARE(sutunDegerleri(d->rx, "HAREKET"), QStringList({"0", "0.141421", "0", "0.282843"}));
        QCOMPARE(sutunDegerleri(d->rxd, "ZAMANARALIK"), QStringList({"Baslama:08:00", "08:05 - 08:30", "Bitis:08:31"}));
    }

    // A last line without a readable time: the track still ends at the last position that reads,
    // in the stops table and in "Sadece Seçili" playback, which steps there instead of back to 0.
    void okunmayanSonSatir()
    {
        const auto ocak = [](const char* konum, const char* saat) {
            return QStringLiteral("%1|5.01.2026|%2").arg(QLatin1String(konum), QLatin1String(saat));
        };
        Tharitafrm* w = gecmisAc({ocak("29.1|41.2", "8:00"), ocak("29.2|41.3", "8:05"), ocak("29.2|41.3", "8:30"),
                                  ocak("29.4|41.5", "8:31"), ocak("29.5|41.6", "")});
        w->tmr_yuklemeTimer();
        Tnoktadetaygecmisfrm* d = w->noktadetaygecmisfrm;
        QCOMPARE(sutunDegerleri(d->rxd, "GNO"), QStringList({"1", "3", "4"}));
        QCOMPARE(sutunDegerleri(d->rxd, "ZAMANARALIK"), QStringList({"Baslama:08:00", "08:05 - 08:30", "Bitis:08:31"}));
        QCOMPARE(sutunDegerleri(d->rx, "HAREKET"), QStringList({"0", "0.141421", "0", "0.282843", "0"}));
        d->rb_secili->click();
        w->gecmis_slider->setValue(2);
        w->tmr_gecmisTimer();
        QCOMPARE(w->gecmis_slider->value(), 3);
    }

    void duraksamaAnalizsiz()
    {
        Tharitafrm* w = gecmisAc(kGecmis, gecmisHaritasi(0));
        w->tmr_yuklemeTimer();
        QVERIFY(w->duraklar().empty());
        Tnoktadetaygecmisfrm* d = w->noktadetaygecmisfrm;
        QVERIFY(d->durak_bolum->isHidden() && d->btn_hareketler->isHidden());
        QCOMPARE(d->rx.veri.allRows().size(), 4);
        QVERIFY(!sayfa(w)->betikler().contains(kaldir(1)));
    }

    void ikiPencereKendiDuraklari()
    {
        QStringList birinci = kGecmis;
        VELT_GPS_gecmisnoktalistesiyukle(&birinci);
        Tharitafrm* a = ac(gecmisHaritasi());
        const QStringList ikinci{satir("30|40", "09:00"), satir("30.5|40.5", "09:20")};
        VELT_GPS_gecmisnoktalistesiyukle(&ikinci);
        Tharitafrm* b = ac(gecmisHaritasi());
        birinci.clear();  // the host changes its first list while the window is open
        QCOMPARE(a->duraklar().size(), std::size_t(3));
        QCOMPARE(a->duraklar()[1].etiket, QStringLiteral("08:05/08:30"));
        QCOMPARE(a->gecmis().size(), std::size_t(4));
        QCOMPARE(b->duraklar().size(), std::size_t(2));
        QCOMPARE(b->duraklar()[1].etiket, QStringLiteral("09:00/09:20"));
        a->tmr_yuklemeTimer();
        a->gecmis_slider->setValue(3);
        QCOMPARE(a->lbl_gecmis->text(), QStringLiteral("17.12.2026 - 08:31"));
        QCOMPARE(a->noktadetaygecmisfrm->rxd.veri.allRows().size(), 3);
        QCOMPARE(b->noktadetaygecmisfrm->rxd.veri.allRows().size(), 2);
    }

    void panelYerleri()
    {
        const QString dosyaAdi = QDir(ayarlar_.path()).filePath(QStringLiteral("VELT/VELT_GPS_dll.ini"));
        const auto deger = [&](const char* ad) {
            return QSettings(dosyaAdi, QSettings::IniFormat)
                .value(QStringLiteral("Software/VELT/DLL/VELT_GPS_dll/") + QLatin1String(ad)).toString();
        };
        // Windows large enough for the place, which a smaller map area would fit the panel into.
        const QStringList buyuk{QStringLiteral("GECMISHARITASI=Evet"), QStringLiteral("GECMISDURAKSAMADAKIKA=10"),
                                QStringLiteral("FORMGENISLIK=1000"), QStringLiteral("FORMYUKSEKLIK=700"),
                                QStringLiteral("Bitir PARAMETRELER")};
        Tharitafrm* w = gecmisAc(kGecmis, buyuk);
        QVERIFY(w->kontrolfrm && w->noktadetaygecmisfrm);
        w->noktadetaygecmisfrm->alandaYerlestir(QRect(20, 40, 168, 500));
        w->kontrolfrm->alandaYerlestir(QRect(44, 33, 126, 224));
        w->close();
        QCOMPARE(deger("FPOS_NOKTADETAYGECMIS"), QStringLiteral("1"));
        QCOMPARE(deger("FPOS_NOKTADETAYGECMIS_X") + QLatin1Char(',') + deger("FPOS_NOKTADETAYGECMIS_Y") + QLatin1Char(',')
                     + deger("FPOS_NOKTADETAYGECMIS_W") + QLatin1Char(',') + deger("FPOS_NOKTADETAYGECMIS_H"),
                 QStringLiteral("20,40,168,500"));
        QCOMPARE(deger("FPOS_NAVIGECMIS_X") + QLatin1Char(',') + deger("FPOS_NAVIGECMIS_Y"), QStringLiteral("44,33"));

        Tharitafrm* ikinci = gecmisAc(kGecmis, buyuk);
        QCOMPARE(ikinci->noktadetaygecmisfrm->alandakiYer(), QRect(20, 40, 168, 500));  // applied at opening
        ikinci->noktadetaygecmisfrm->close();
        ikinci->close();
        QCOMPARE(deger("FPOS_NOKTADETAYGECMIS"), QStringLiteral("0"));
        QVERIFY(!gecmisAc(kGecmis)->noktadetaygecmisfrm);
    }

    // The history details stay inside the map area of a 1000 x 700 history map: over neither the
    // speed selector and play button of the history bar nor the bottom bar, also after resizes.
    void gecmisDetayiHaritaAlaninda_data()
    {
        QTest::addColumn<QRect>("kayitli");  // the stored place in the map area
        // Where its own area opens in the 1000 x 620 map area (the offscreen frame adds 2 pixels
        // on every side, and the frame is what fits).
        QTest::addColumn<QRect>("beklenen");
        QTest::newRow("defaults") << QRect(5, 306, 168, 524) << QRect(5, 306, 168, 312);
        QTest::newRow("low down") << QRect(5, 560, 168, 524) << QRect(5, 468, 168, 150);
        QTest::newRow("past the right edge") << QRect(900, 20, 168, 300) << QRect(838, 20, 160, 300);
        QTest::newRow("above and left of it") << QRect(-40, -30, 200, 700) << QRect(2, 2, 200, 616);
        QTest::newRow("inside stays") << QRect(20, 40, 168, 500) << QRect(20, 40, 168, 500);
    }
    void gecmisDetayiHaritaAlaninda()
    {
        QFETCH(QRect, kayitli);
        QFETCH(QRect, beklenen);
        const QString dosyaAdi = QDir(ayarlar_.path()).filePath(QStringLiteral("VELT/VELT_GPS_dll.ini"));
        {
            QSettings s(dosyaAdi, QSettings::IniFormat);
            const QString k = QStringLiteral("Software/VELT/DLL/VELT_GPS_dll/FPOS_NOKTADETAYGECMIS");
            const std::pair<const char*, int> degerler[] = {
                {"_X", kayitli.x()}, {"_Y", kayitli.y()}, {"_W", kayitli.width()}, {"_H", kayitli.height()}};
            for (const auto& [ek, deger] : degerler)
                s.setValue(k + QLatin1String(ek), QString::number(deger));
            s.setValue(k, QStringLiteral("1"));  // open
        }
        Tharitafrm* w = gecmisAc(kGecmis, {QStringLiteral("GECMISHARITASI=Evet"), QStringLiteral("FORMGENISLIK=1000"),
                                           QStringLiteral("FORMYUKSEKLIK=700"), QStringLiteral("Bitir PARAMETRELER")});
        QVERIFY(QTest::qWaitForWindowExposed(w));
        Tnoktadetaygecmisfrm* d = w->noktadetaygecmisfrm;
        QVERIFY(d && QTest::qWaitForWindowExposed(d));
        QCOMPARE(w->harita_panel->size(), QSize(1000, 620));
        const auto alandaCerceve = [w, d] {
            return QRect(w->harita_panel->mapFromGlobal(d->frameGeometry().topLeft()), d->frameGeometry().size());
        };
        const auto ortuyor = [d](QWidget* k) {
            return d->frameGeometry().intersects(QRect(k->mapToGlobal(QPoint(0, 0)), k->size()));
        };
        QCOMPARE(d->alandakiYer(), beklenen);
        QVERIFY(!ortuyor(w->cb_hiz) && !ortuyor(w->btn_oynat) && !ortuyor(w->gecmis_panel) && !ortuyor(w->alt_panel));
        if (QByteArray(QTest::currentDataTag()) == "defaults") {  // the screen shows the window and its panel
            const QRect g = w->frameGeometry();
            const QPixmap ekran = w->screen()->grabWindow(0, g.x(), g.y(), g.width(), g.height());
            QVERIFY(ekran.save(resimKlasoru() + QStringLiteral("/gecmis_harita_detay_yeri.png")));
        }

        // Smaller, then larger again: inside at every size, never grown past its place.
        for (const QSize boyut : {QSize(700, 450), QSize(1000, 700), QSize(400, 260)}) {
            w->resize(boyut);
            QTRY_COMPARE(w->harita_panel->size(), boyut - QSize(0, 80));
            const QRect alan(QPoint(0, 0), w->harita_panel->size());
            QVERIFY2(alan.contains(alandaCerceve()), qPrintable(QStringLiteral("%1 x %2").arg(boyut.width()).arg(boyut.height())));
            QVERIFY(!ortuyor(w->cb_hiz) && !ortuyor(w->btn_oynat) && !ortuyor(w->alt_panel));
            QVERIFY(d->alandakiYer().height() <= beklenen.height());
        }
        w->close();
        QFile::remove(dosyaAdi);
    }

    void resimler()
    {
        QFile::remove(QDir(ayarlar_.path()).filePath(QStringLiteral("VELT/VELT_GPS_dll.ini")));
        Tharitafrm* w = gecmisAc(kGecmis, {QStringLiteral("GECMISHARITASI=Evet"), QStringLiteral("GECMISDURAKSAMADAKIKA=10"),
                                           QStringLiteral("FORMGENISLIK=900"), QStringLiteral("FORMYUKSEKLIK=640"),
                                           QStringLiteral("FORMBASLIK=34 ABC 12 Geçmişi"), QStringLiteral("Bitir PARAMETRELER")});
        w->tmr_yuklemeTimer();
        w->gecmis_slider->setValue(2);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(w->grab().save(resimKlasoru() + QStringLiteral("/gecmis_harita.png")));
        Tnoktadetaygecmisfrm* d = w->noktadetaygecmisfrm;
        QVERIFY(QTest::qWaitForWindowExposed(d));
        QVERIFY(d->grab().save(resimKlasoru() + QStringLiteral("/gecmis_detay_hareket.png")));
        d->btn_duraklar->click();
        QCoreApplication::processEvents();  // the sections are laid out again
        QVERIFY(d->grab().save(resimKlasoru() + QStringLiteral("/gecmis_detay_durak.png")));
    }
};

GPS_TEST_MAIN(TstGpsHistory)
#include "tst_gps_history.moc"
