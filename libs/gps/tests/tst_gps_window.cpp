// The map window and the library's exports over the recording page: set-up by mode, the
// statements of a page load, the page-load watch stepped tick by tick, point updates through the
// window pool, commands before the load, openers and the message windows' pictures.
#include "activity_log.h"
#include "gps/velt_gps.h"
#include "gps_test_main.h"
#include "gps_test_windows.h"
#include "haritafrm.h"
#include "katmanfrm.h"
#include "kontrol2frm.h"
#include "kontrolfrm.h"
#include "library_state.h"
#include "map_page.h"
#include "map_settings.h"
#include "mesaj2frm.h"
#include "mesajfrm.h"
#include "gecmisfrm.h"
#include "hakkindafrm.h"
#include "noktadetayfrm.h"
#include "recording_map_page.h"
#include "ui/dialog_seam.h"

#include <QComboBox>
#include <QDir>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>

#include "grid/grid_model.h"
#include "grid/grid_view.h"

using namespace gps;
using namespace gps_test;

namespace {

// Shared sample points. Longitude comes first and latitude second, and the page statements turn
// them round: "29.1|41.2" becomes GLatLng(41.2,29.1). The second line writes its decimals with
// commas and has an apostrophe in its name, so number reading and script escaping are both
// exercised. The fifth field (77, 78, 90) is the number that updates address, while the page and
// the windows use the position in the list (0, 1, 2).
const QStringList kNoktalar = {QStringLiteral("29.1|41.2|1|3|77|1|Araç Bir|ilk|b3|b4"),
                               QStringLiteral("32,5|39,9|1|2|78|1|O'Neil Tır|ikinci|c3|c4"),
                               QStringLiteral("27.1|38.4|2|1|90|0|Merkez Depo|depo||")};

// Builds the parameter list of a map that carries its own three points. No mode key is given,
// which yields mode 0. The extra lines go in front of the point block, so they are read as
// parameters and not as points.
QStringList genelHarita(const QStringList& ek = {})
{
    QStringList l{QStringLiteral("Basla PARAMETRELER")};
    l += ek;
    l << QStringLiteral("Basla NOKTALAR") << kNoktalar << QStringLiteral("Bitir NOKTALAR") << QStringLiteral("Bitir PARAMETRELER");
    return l;
}

// Builds a follow map's list. It has no point block, only NOKTALARVERILDI, so a caller has to fill
// the library's point table first if the window is to have something to show. The argument is a
// position in that table, not a point's number: 1 follows "O'Neil Tır", whose number is 78.
QStringList takipHaritasi(int no)
{
    return {QStringLiteral("SADECETAKIP=Evet"), QStringLiteral("SADECETAKIPNO=%1").arg(no),
            QStringLiteral("NOKTALARVERILDI=Evet"), QStringLiteral("Bitir PARAMETRELER")};
}

} // namespace

// The tests share one process, and with it the library's point table, captions, window pool and
// activity log, as well as one settings file below the temporary folder. Qt Test runs the slots in
// the order they are declared. A test that depends on stored panel places therefore removes the
// settings file first, and one that reads the log first marks where its own lines begin.
class TstGpsWindow : public QObject {
    Q_OBJECT
    QTemporaryDir ayarlar_;

private slots:
    void initTestCase()
    {
        QCOMPARE(QByteArray(VELT_GPS_ver_surum()), QByteArray("5.00"));  // before any window
        // The temporary folder stands in for both the program folder and the user's settings:
        // later tests look for GPS/harita.html and VELT/VELT_GPS_dll.ini below it.
        ortamiKur(ayarlar_.path());
    }

    // Qt Test calls this after each test function and each data row, also when a failed check left
    // the function early. Tests that return with their windows still open rely on it.
    void cleanup() { pencereleriKapat(); }

    // The version text is handed to the host as a plain char pointer, so it has to stay readable
    // after later calls into the library.
    void surum()
    {
        const char* ilk = VELT_GPS_ver_surum();
        QStringList bos;
        VELT_GPS_ayar_sagtusislemlistesi(&bos);
        // QCOMPARE on two char pointers compares the texts, not the addresses. The line after it
        // reads the first pointer once more, after another export and a second version call have
        // run.
        QCOMPARE(VELT_GPS_ver_surum(), ilk);
        QCOMPARE(QByteArray(ilk), QByteArray("5.00"));
    }

    // Opens a map with a single point of its own and checks its mode, its place on the screen, its
    // labels and the page address, then steps the page load by hand.
    void tekNoktaHaritasi()
    {
        const QStringList l{QStringLiteral("ORTANOKTA_X=29"), QStringLiteral("ORTANOKTA_Y=41"), QStringLiteral("ZOOM=12"),
                            QStringLiteral("TEKNOKTAHARITASI=Evet"), QStringLiteral("SADECETAKIPNO=0"),
                            QStringLiteral("FORMGENISLIK=800"), QStringLiteral("FORMYUKSEKLIK=600"),
                            QStringLiteral("FORMSAG=-1"), QStringLiteral("FORMUST=-1"), QStringLiteral("FORMBASLIK=Cari=Konum"),
                            QStringLiteral("Basla NOKTALAR"), kNoktalar[0], QStringLiteral("Bitir NOKTALAR"),
                            QStringLiteral("Bitir PARAMETRELER")};
        Tharitafrm* w = ac(l);
        QVERIFY(w);
        QCOMPARE(w->mod(), int(TekNoktaHaritasi));
        QCOMPARE(w->size(), QSize(800, 600));
        const QSize ekran = w->screen()->geometry().size();
        // -1 for both FORMSAG and FORMUST means centred on the screen. On a 1024 x 768 screen an
        // 800 x 600 window would stand at (112, 84).
        QCOMPARE(w->pos(), QPoint((ekran.width() - 800) / 2, (ekran.height() - 600) / 2));
        QVERIFY(w->takip_ust_panel->isVisible());
        QVERIFY(!w->takip_alt_panel->isVisible());
        QCOMPARE(w->lbl_takip->text(), QStringLiteral("Araç Bir"));
        // The value ends at a second equals sign: "FORMBASLIK=Cari=Konum" gives "Cari", and the
        // window adds its "[VELTGPS]" suffix to that.
        QCOMPARE(w->windowTitle(), QStringLiteral("Cari [VELTGPS]"));
        QCOMPARE(sayfa(w)->adres(), QUrl::fromLocalFile(QDir(ayarlar_.path()).absoluteFilePath(QStringLiteral("GPS/harita.html"))));

        w->tmr_yuklemeTimer();  // mode 3 pans to its followed point at load
        QCOMPARE(sayfa(w)->betikler().last(), QStringLiteral("map.panTo(new GLatLng(41.2,29.1));"));
    }

    // An own-points map's top label names the point its follow list follows, none for no point.
    void tekNoktaTakipEtiketi()
    {
        QStringList l{QStringLiteral("TEKNOKTAHARITASI=Evet"), QStringLiteral("TAKIPARACPENCERE=Evet"),
                      QStringLiteral("SADECETAKIPNO=0"),         QStringLiteral("FORMGENISLIK=640"),
                      QStringLiteral("FORMYUKSEKLIK=400"),       QStringLiteral("Basla NOKTALAR")};
        l << kNoktalar << QStringLiteral("Bitir NOKTALAR") << QStringLiteral("Bitir PARAMETRELER");
        Tharitafrm* w = yuklenmis(l);
        QVERIFY(w && w->kontrol2frm);
        Tkontrol2frm* t = w->kontrol2frm;
        QCOMPARE(w->lbl_takip->text(), QStringLiteral("Araç Bir"));
        // One row per click: list row, guide or follow mode, the followed point expected and the
        // label expected. Row 0 is "<Serbest>", so a point's position is its row less one: row 2
        // gives 1. In guide mode a point is marked but not followed, hence -1 and an empty label
        // for row 2 in the fifth step; the sixth shows that following works again afterwards.
        const struct {
            int satir;
            bool klavuz;
            int takip;
            const char* etiket;
        } adimlar[] = {{2, false, 1, "O'Neil Tır"}, {3, false, 2, "Merkez Depo"}, {0, false, -1, ""},
                       {1, false, 0, "Araç Bir"},   {2, true, -1, ""},           {3, false, 2, "Merkez Depo"}};
        for (const auto& a : adimlar) {
            // Both buttons are set in each step. In an exclusive group Qt ignores
            // setChecked(false) on the checked button, so it is the setChecked(true) on the other
            // one that switches the mode.
            t->rb_klavuz->setChecked(a.klavuz);
            t->rb_takipet->setChecked(!a.klavuz);
            t->lb_liste->setCurrentRow(a.satir);
            // The click handler is called directly, because choosing a row from code is not a
            // mouse click.
            t->lb_listeClick();
            QCOMPARE(w->takipNokta(), a.takip);
            QCOMPARE(w->lbl_takip->text(), QString::fromUtf8(a.etiket));
        }
        // Drops the statements of the six steps above, so that the comparison below sees the
        // button's statement alone.
        sayfa(w)->temizle();
        w->btn_takipgitClick();  // the button pans to the point the label names
        QCOMPARE(sayfa(w)->betikler(), QStringList{QStringLiteral("map.panTo(new GLatLng(38.4,27.1));")});
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(w->grab().save(resimKlasoru() + QStringLiteral("/tek_nokta_takip.png")));
    }

    // Covers a list without size, place or title, and the two spellings of "no" for TAKIPSECIMI.
    void boyutsuzVeTakipSecimi()
    {
        QList<QRect> yerler;
        // The value is written once with a plain "i" and once with the Turkish dotless one. Both
        // lists must open a window, and both windows must get the same place and size.
        for (const char* deger : {"Hayir", "Hayır"}) {
            Tharitafrm* w = ac({QStringLiteral("COKNOKTAHARITASI=Evet"), QStringLiteral("TAKIPSECIMI=") + QString::fromUtf8(deger),
                                QStringLiteral("Bitir PARAMETRELER")});
            QVERIFY(w);
            // Without FORMBASLIK the title is the bare program name, with no brackets round it.
            QCOMPARE(w->windowTitle(), QStringLiteral("VELTGPS"));
            yerler.append(QRect(w->pos(), w->size()));
        }
        // Without size and place keys the window falls back to 200 x 200 at the screen's top left
        // corner.
        QCOMPARE(yerler[0], QRect(0, 0, 200, 200));
        QCOMPARE(yerler[1], yerler[0]);

        Tharitafrm* kucuk = ac({QStringLiteral("COKNOKTAHARITASI=Evet"), QStringLiteral("FORMGENISLIK=300"),
                                QStringLiteral("FORMYUKSEKLIK=240"), QStringLiteral("FORMSAG=-1"), QStringLiteral("FORMUST=-1"),
                                QStringLiteral("Bitir PARAMETRELER")});
        const QSize ekran = kucuk->screen()->geometry().size();
        QCOMPARE(kucuk->pos(), QPoint((ekran.width() - 300) / 2, (ekran.height() - 240) / 2));
    }

    // One row per mode. In the button string "1" stands for a shown button and "0" for a hidden
    // one, in the order given at the column.
    void dugmelerVeCubuklar_data()
    {
        QTest::addColumn<QStringList>("liste");
        QTest::addColumn<int>("mod");
        QTest::addColumn<QString>("dugmeler");  // layers, follow, navigation, details, history
        QTest::addRow("genel") << genelHarita() << 0 << "11110";
        // A follow map offers none of the five buttons.
        QTest::addRow("takip") << takipHaritasi(1) << 1 << "00000";
        QTest::addRow("gecmis") << QStringList{QStringLiteral("GECMISHARITASI=Evet"), QStringLiteral("Bitir PARAMETRELER")} << 2
                                << "00101";
        // The only row that switches both frames off. Its button string equals the general map's,
        // so hiding the bars must not change the buttons' own state.
        QTest::addRow("cok nokta") << QStringList{QStringLiteral("COKNOKTAHARITASI=Evet"), QStringLiteral("ALTFRAME=Hayir"),
                                                  QStringLiteral("USTFRAME=Hayir"), QStringLiteral("Bitir PARAMETRELER")}
                                   << 4 << "11110";
    }

    void dugmelerVeCubuklar()
    {
        QFETCH(QStringList, liste);
        QFETCH(QString, dugmeler);
        // The "takip" row's list has no points of its own. Without this table its labels below
        // would have no second point to name.
        VELT_GPS_noktalistesiyukle(&kNoktalar);
        Tharitafrm* w = ac(liste);
        QVERIFY(w);
        QTEST(w->mod(), "mod");
        QString gorunen;
        // isHidden() asks for the button's own state. isVisible() would also be false for a button
        // whose parent is hidden, and the "cok nokta" row expects "11110" while its bars are off.
        for (QPushButton* d : {w->btn_katman, w->btn_takip, w->btn_navigasyon, w->btn_noktadetay, w->btn_gecmisdetay})
            gorunen += !d->isHidden() ? QLatin1Char('1') : QLatin1Char('0');
        QCOMPARE(gorunen, dugmeler);
        const bool cerceveli = QTest::currentDataTag() != QByteArray("cok nokta");
        QCOMPARE(w->alt_panel->isVisible(), cerceveli);
        QCOMPARE(w->ust_panel->isVisible(), cerceveli);
        QCOMPARE(w->gecmis_panel->isVisible(), w->mod() == GecmisHaritasi);
        // No load tick has run yet, so the waiting panel still covers the map and the web view is
        // parked far above the window at y = -5000. sayfaYuklenince checks that both change after
        // the load.
        QVERIFY(w->bekleme_panel->isVisible());
        QCOMPARE(w->wb->y(), -5000);
        if (w->mod() == TakipHaritasi) {
            QVERIFY(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            // A follow map's top label joins the name and the first text in brackets; the two
            // bottom labels take the point's last two texts, "c3" and "c4".
            QCOMPARE(w->lbl_takip->text(), QStringLiteral("O'Neil Tır (ikinci)"));
            QCOMPARE(w->lbl_alt1->text() + w->lbl_alt2->text(), QStringLiteral("c3c4"));
        }
    }

    // Checks the complete list of statements that a general map sends when its page is ready, and
    // their order.
    void sayfaYuklenince()
    {
        // The log goes on from test to test, so the comparison starts at the line count taken
        // before the window opens.
        const qsizetype bas = islemGecmisi().satirlar().size();
        Tharitafrm* w = ac(genelHarita());
        QVERIFY(w);
        // The timer's handler is called directly, which makes the load independent of real time.
        // One tick is enough when the page accepts the load.
        w->tmr_yuklemeTimer();
        QVERIFY(w->sayfaYuklendi());
        // Centre and zoom come first, here the defaults because the list names none. Guide
        // setting, map type, one marker per point and the resize follow. A marker carries its list
        // position as third argument and its name without spaces as the last. The apostrophe in
        // "O'Neil Tır" must arrive escaped, or it would end the script string early. The depot's
        // two empty fields arrive as empty strings.
        QCOMPARE(sayfa(w)->betikler(),
                 QStringList({QStringLiteral("map.setCenter(new GLatLng(38.891725,35.244313), 6);"),
                              QStringLiteral("klavuzgosterimayarla(false);"), QStringLiteral("map.setMapType(G_NORMAL_MAP);"),
                              QStringLiteral("objeolustur(new GLatLng(41.2,29.1),'Araç Bir',0,'Araç Bir','ilk','b3','b4',3,'AraçBir');"),
                              QStringLiteral("objeolustur(new GLatLng(39.9,32.5),'O\\'Neil Tır',1,'O\\'Neil Tır','ikinci','c3','c4',2,'O\\'NeilTır');"),
                              QStringLiteral("objeolustur(new GLatLng(38.4,27.1),'Merkez Depo',2,'Merkez Depo','depo','','',1,'MerkezDepo');"),
                              QStringLiteral("resizeMap();")}));
        QCOMPARE(mesajlar(bas), QStringList({QStringLiteral("Açılış"), QStringLiteral("Bağlantı kuruldu")}));
        QVERIFY(!w->bekleme_panel->isVisible());
        QVERIFY(w->wb->y() != -5000);
        QVERIFY(!w->klavuz_yatay->isVisible());
    }

    // Steps the load watch against a page that keeps refusing, up to the tick on which it gives
    // up.
    void sayfaHicYuklenmez()
    {
        const qsizetype bas = islemGecmisi().satirlar().size();
        Tharitafrm* w = ac(genelHarita({QStringLiteral("KLAVUZGOSTER=Evet")}));
        sayfa(w)->reddet(true);
        // Ticks 1 to 11 each log a retry and the twelfth logs the cancellation, so the log holds
        // thirteen lines with "Açılış" in front.
        for (int i = 0; i < 12; ++i)
            w->tmr_yuklemeTimer();
        QStringList beklenen{QStringLiteral("Açılış")};
        for (int i = 0; i < 11; ++i)
            beklenen << QStringLiteral("Bağlantı kurulamadı, tekrar deneniyor");
        beklenen << QStringLiteral("Bağlantı İptal Edildi");
        QCOMPARE(mesajlar(bas), beklenen);
        QCOMPARE(ui::DialogSeam::instance().last().text, QStringLiteral("Harita Yüklenemiyor"));
        // Giving up removes the waiting panel but leaves the window open. The page is not counted
        // as loaded, and no statement may have reached it.
        QVERIFY(!w->bekleme_panel->isVisible());
        QVERIFY(w->isVisible());
        QVERIFY(!w->sayfaYuklendi());
        QVERIFY(sayfa(w)->betikler().isEmpty());
    }

    // Sends point updates through the exports while windows of several kinds are open, and checks
    // which windows pass them to their pages.
    void noktaGuncellemeleri()
    {
        VELT_GPS_noktalistesiyukle(&kNoktalar);
        Tharitafrm* genel1 = yuklenmis(genelHarita());
        Tharitafrm* genel2 = yuklenmis(genelHarita());
        Tharitafrm* takip = yuklenmis(takipHaritasi(0));
        Tharitafrm* kapanan = yuklenmis(genelHarita());
        Tharitafrm* tekNokta = yuklenmis({QStringLiteral("TEKNOKTAHARITASI=Evet"), QStringLiteral("SADECETAKIPNO=0"),
                                          QStringLiteral("Basla NOKTALAR"), kNoktalar[0], QStringLiteral("Bitir NOKTALAR"),
                                          QStringLiteral("Bitir PARAMETRELER")});
        // This window is opened but gets no load tick, so an update must not write to its page.
        Tharitafrm* yuklenmemis = ac(genelHarita());
        QVERIFY(genel1 && genel2 && takip && kapanan && tekNokta && yuklenmemis);
        kapanan->close();
        // No event loop runs here, so the deferred deletion that follows the close has to be
        // delivered by hand. Otherwise the closed window would still exist when the update is
        // sent.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // At least six entries are expected although only five of this test's windows are left. A
        // closed window thus keeps its place in the pool, and the updates below have to step over
        // it.
        QVERIFY(kutuphane().havuz.size() >= 6);

        // An update line is longitude, latitude, point number and three texts. Number 77 is looked
        // up and becomes position 0 in the statement.
        VELT_GPS_noktaguncelle("29.1|41.2|77|a|b|c");
        const QString tasi = QStringLiteral("objeyiyenidenyerlestir(new GLatLng(41.2,29.1),0,'a','b','c');");
        QCOMPARE(sayfa(genel1)->betikler(), QStringList({tasi}));
        QCOMPARE(sayfa(genel2)->betikler(), QStringList({tasi}));
        // The follow window first moves the marker and then pans to it, because the moved point is
        // the one it follows.
        QCOMPARE(sayfa(takip)->betikler(), QStringList({tasi, QStringLiteral("map.panTo(new GLatLng(41.2,29.1));")}));
        // The own-points map holds a point numbered 77 as well, yet it takes no updates from the
        // library's export.
        QVERIFY(sayfa(tekNokta)->betikler().isEmpty());
        QVERIFY(sayfa(yuklenmemis)->betikler().isEmpty());

        for (Tharitafrm* w : {genel1, genel2, takip})
            sayfa(w)->temizle();
        VELT_GPS_noktaguncelle("1|1|999|x|y|z");       // no such point
        VELT_GPS_noktaguncelle("1|1x|78|x|y|z");       // a line that does not read
        // Number 90 occurs twice. The expected statements below hold it once, with the later
        // values (42,32 and j, k, l) but in the place of its first line, ahead of 78. The position
        // 30|40 never reaches the page.
        const QStringList liste{QStringLiteral("30|40|90|d|e|f"), QStringLiteral("31|41|78|g|h|i"),
                                QStringLiteral("32|42|90|j|k|l")};
        VELT_GPS_noktalistesiguncelle(&liste);
        QCOMPARE(sayfa(genel1)->betikler(),
                 QStringList({QStringLiteral("objeyiyenidenyerlestir(new GLatLng(42,32),2,'j','k','l');"),
                              QStringLiteral("objeyiyenidenyerlestir(new GLatLng(41,31),1,'g','h','i');")}));
        // An update's texts go to the page only: after "g" was sent for point 78, the table still
        // holds its original name.
        QCOMPARE(kutuphane().noktalar.nokta(1).isim, QStringLiteral("O'Neil Tır"));
        // The unreadable line is the one that was logged. The unknown number 999 and the list
        // update must not have added a later line. The first 30 characters are exactly the fixed
        // part of the message.
        QCOMPARE(mesajlar(islemGecmisi().satirlar().size() - 1).value(0).left(30), QStringLiteral("Nokta güncelleme satırı hatalı"));

        // Removing the followed point stops the panning.
        takip->noktaKaldir(0);
        // Clears whatever the removal itself wrote, so that only the update below is counted.
        sayfa(takip)->temizle();
        VELT_GPS_noktaguncelle("29.5|41.5|77|a|b|c");
        // One statement instead of the two seen earlier: the pan is gone once the window has no
        // followed point.
        QCOMPARE(sayfa(takip)->betikler().size(), 1);
    }

    // A list that cannot be read, or a null list, yields no window, and a broken point list leaves
    // the table as it was.
    void bozukListeAcilmaz()
    {
        const qsizetype bas = islemGecmisi().satirlar().size();
        const std::size_t havuz = kutuphane().havuz.size();
        const QStringList l{QStringLiteral("ZOOM=on iki"), QStringLiteral("Bitir PARAMETRELER")};
        QVERIFY(!VELT_GPS_yeniharita(&l));
        QVERIFY(!VELT_GPS_yeniharita(nullptr));
        QCOMPARE(mesajlar(bas).value(0), QStringLiteral("Harita parametreleri hatalı: ZOOM sayı değil: \"on iki\""));
        // The two refused calls must not have taken a place in the window pool either.
        QCOMPARE(kutuphane().havuz.size(), havuz);

        const QStringList bozukNoktalar{QStringLiteral("1|2|0|0|5"), QStringLiteral("a|b")};
        VELT_GPS_noktalistesiyukle(&kNoktalar);
        // Loading is all or nothing. The table keeps the three points loaded just before, although
        // the broken list has two lines and only one of them needs to be unreadable.
        VELT_GPS_noktalistesiyukle(&bozukNoktalar);
        QCOMPARE(kutuphane().noktalar.sayi(), 3);  // the broken list loaded nothing
    }

    // Before the page is loaded, a key press is dropped silently while a button press tells the
    // user to wait. Neither may write to the page.
    void yuklenmedenKomutlar()
    {
        Tharitafrm* w = ac(genelHarita());
        QTest::keyClick(w, Qt::Key_Plus, Qt::KeypadModifier);
        QVERIFY(ui::DialogSeam::instance().shown().isEmpty());
        w->btn_yaklas2->click();
        QCOMPARE(ui::DialogSeam::instance().last().text, QStringLiteral("Haritanın yüklenmesini bekleyin"));
        QVERIFY(sayfa(w)->betikler().isEmpty());

        // One tick loads the page. Its set-up statements are cleared next, so that the list below
        // holds the four commands only.
        w->tmr_yuklemeTimer();
        sayfa(w)->temizle();
        QTest::keyClick(w, Qt::Key_Plus, Qt::KeypadModifier);
        QTest::keyClick(w, Qt::Key_Left);
        w->zoomAyarla(12);
        // Emitting activated() reproduces a choice made by the user. Setting the index from code
        // would not send that signal.
        w->cb_haritatipi2->activated(2);
        QCOMPARE(sayfa(w)->betikler(), QStringList({QStringLiteral("yaklas();"), QStringLiteral("map.panDirection(1,0);"),
                                                    QStringLiteral("zoomayarla(12);"), QStringLiteral("map.setMapType(G_HYBRID_MAP);")}));
        QCOMPARE(ui::DialogSeam::instance().last().text, QStringLiteral("Zoom Seviyesi : 12"));
        // The choice was made in the second map type box; the first one has to follow it, so the
        // two show the same type.
        QCOMPARE(w->cb_haritatipi->currentIndex(), 2);
    }

    // Esc and F4 press "Kapat" from any control of the map, before and after its page loads.
    void kapatmaTuslari_data()
    {
        QTest::addColumn<int>("tus");
        QTest::addColumn<int>("degistirici");
        QTest::addColumn<bool>("yuklendi");
        QTest::addColumn<bool>("kapanir");
        QTest::newRow("Esc kapatmıyordu") << int(Qt::Key_Escape) << 0 << true << true;
        QTest::newRow("sayfa yüklenmeden Esc kapatmıyordu") << int(Qt::Key_Escape) << 0 << false << true;
        QTest::newRow("F4 kapatmıyordu") << int(Qt::Key_F4) << 0 << true << true;
        // The modifier matters: Esc together with Shift has to leave the map open.
        QTest::newRow("Shift+Esc kapatmaz") << int(Qt::Key_Escape) << int(Qt::ShiftModifier) << true << false;
    }
    void kapatmaTuslari()
    {
        QFETCH(int, tus);
        QFETCH(int, degistirici);
        QFETCH(bool, yuklendi);
        QFETCH(bool, kapanir);
        Tharitafrm* w = ac(genelHarita());
        QVERIFY(w);
        if (yuklendi)
            w->tmr_yuklemeTimer();
        // Closing can delete the window, so it is watched through a QPointer, which turns null
        // instead of dangling.
        QPointer<Tharitafrm> iz(w);
        // The key goes to the map type box and not to the window, to show that a control holding
        // the focus does not swallow it.
        QTest::keyClick(w->cb_haritatipi, Qt::Key(tus), Qt::KeyboardModifiers(degistirici));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A window counts as closed when it is deleted or merely hidden. The null test comes first
        // because the second half dereferences the pointer.
        QCOMPARE(!iz || !iz->isVisible(), kapanir);
    }

    // The panels' frames ask for their title and a close box only, and are wide enough for the
    // title beside the frame's boxes: "Takip" and "Kontrol" read "..." at 124 and 126 pixels.
    void panelCerceveleri()
    {
        VELT_GPS_noktalistesiyukle(&kNoktalar);
        Tharitafrm* w = yuklenmis(genelHarita());
        w->menu_kontrolClick();
        w->menu_kontrol2Click();
        const QList<QPair<QWidget*, QString>> paneller{{w->kontrolfrm.data(), QStringLiteral("Kontrol")},
                                                       {w->kontrol2frm.data(), QStringLiteral("Takip")}};
        for (const auto& [panel, baslik] : paneller) {
            QVERIFY(panel);
            QCOMPARE(panel->windowTitle(), baslik);
            const Qt::WindowFlags f = panel->windowFlags();
            // With CustomizeWindowHint Qt drops its default title bar hints, so the frame shows
            // only the boxes asked for. That is why the close box is tested separately.
            QVERIFY2(f.testFlag(Qt::CustomizeWindowHint), qPrintable(baslik));
            QVERIFY(f.testFlag(Qt::WindowCloseButtonHint));
            QVERIFY(!f.testFlag(Qt::WindowMinimizeButtonHint) && !f.testFlag(Qt::WindowMaximizeButtonHint));
            QVERIFY2(panel->width() >= 160, qPrintable(baslik + u' ' + QString::number(panel->width())));
        }
    }

    // A window opened with an opener closes together with it. One opened without an opener does
    // not, and a follow window that closes leaves its opener alone.
    void acaninPencereleri()
    {
        VELT_GPS_noktalistesiyukle(&kNoktalar);
        Tharitafrm* genel = ac(genelHarita());
        // The second argument makes the general map the opener; the window opened on the next line
        // has none.
        Tharitafrm* takip = Tharitafrm::ac(takipHaritasi(1), genel);
        Tharitafrm* baska = ac(takipHaritasi(0));
        QPointer<Tharitafrm> izTakip(takip), izBaska(baska), izGenel(genel);
        Tharitafrm* takip2 = Tharitafrm::ac(takipHaritasi(2), genel);
        takip2->close();  // a follow window closes only itself
        QVERIFY(izGenel && izGenel->isVisible());
        genel->close();
        // Delivers the pending deletions, so that the QPointers below show which windows are
        // really gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!izGenel);
        QVERIFY(!izTakip);
        QVERIFY(izBaska && izBaska->isVisible());
    }

    // The host's window becomes the parent of maps opened while it is set.
    void sahipPencere()
    {
        // The owner lives on the stack. Qt deletes a parent's children with it, so the map opened
        // under it ends when this test returns.
        QWidget sahip;
        VELT_GPS_handle(&sahip);
        Tharitafrm* w = ac(genelHarita());
        // The handle is library-wide state. It is reset at once, and the window opened further
        // down shows that later maps then have no parent.
        VELT_GPS_handle(nullptr);
        QCOMPARE(w->parentWidget(), &sahip);
        // With a parent, a widget would be embedded by default; the map has to remain a window of
        // its own.
        QVERIFY(w->isWindow());
        Tharitafrm* kendi = ac(genelHarita());
        QVERIFY(!kendi->parentWidget());
    }

    void sagTusVeKatmanlar()
    {
        const QStringList ilk{QStringLiteral("Sil"), QStringLiteral("Düzelt")}, ikinci{QStringLiteral("Göster")};
        VELT_GPS_ayar_sagtusislemlistesi(&ilk);
        VELT_GPS_ayar_sagtusislemlistesi(&ikinci);
        // The second caption list replaces the first and is not added to it.
        QCOMPARE(kutuphane().sagTusBasliklari, ikinci);
        const QStringList katmanlar{QStringLiteral("3|Araçlar"), QStringLiteral("x|Depolar")};
        VELT_GPS_katmanlistesiyukle(&katmanlar);
        // A layer line with an unreadable code is still kept with its name, so both lines are
        // counted.
        QCOMPARE(kutuphane().katmanlar.size(), std::size_t(2));
        QCOMPARE(kutuphane().katmanlar[0].kod, 3);
        QCOMPARE(kutuphane().katmanlar[1].isim, QStringLiteral("Depolar"));
        int ctx = 0;
        // A lambda without captures converts to the plain function pointer that the export takes.
        // The context is handed over beside it and must be stored unchanged.
        VELT_GPS_ayar_sagtusislemproc([](void*, int, const char*, int, int) {}, &ctx);
        QCOMPARE(kutuphane().sagTusBaglam, static_cast<void*>(&ctx));
    }

    // Follows the navigation panel's stored state through several maps in a row. Each step builds
    // on the values that the window closed before it left in the file.
    void panelYerleriVeNavigasyon()
    {
        const QString dosyaAdi = QDir(ayarlar_.path()).filePath(QStringLiteral("VELT/VELT_GPS_dll.ini"));
        // Opens the settings anew for each reading. A key that does not exist comes back as an
        // empty text.
        const auto deger = [&](const char* ad) {
            return QSettings(dosyaAdi, QSettings::IniFormat)
                .value(QStringLiteral("Software/VELT/DLL/VELT_GPS_dll/") + QLatin1String(ad)).toString();
        };
        // Starts without a file, so that the defaults apply and the check that a follow map writes
        // nothing means something.
        QFile::remove(dosyaAdi);
        VELT_GPS_noktalistesiyukle(&kNoktalar);
        Tharitafrm* takip = ac(takipHaritasi(0));
        takip->close();
        QVERIFY(!QFile::exists(dosyaAdi));  // a follow map writes nothing

        Tharitafrm* w = yuklenmis(genelHarita({QStringLiteral("ZOOM=17")}));
        // Opening the first general map is enough to write the full set of 31 keys; no window of
        // that kind has been closed yet.
        QCOMPARE(QSettings(dosyaAdi, QSettings::IniFormat).allKeys().size(), 31);
        QVERIFY(w->kontrolfrm && w->kontrolfrm->isVisible());
        QVERIFY(w->kontrol2frm && w->katmanfrm && w->noktadetayfrm);  // every default flag is "1"
        Tkontrolfrm* k = w->kontrolfrm;
        // The list asks for zoom 17, but the slider stands at 16, the level at which the button
        // below no longer zooms in.
        QCOMPARE(k->tb_zoom->value(), 16);
        k->btn_yaklasClick();  // at 16 nothing happens
        QVERIFY(sayfa(w)->betikler().isEmpty());
        k->tb_zoom->setValue(12);
        // The command belongs to letting the slider go. The one statement expected below shows
        // that changing the value alone sends nothing.
        emit k->tb_zoom->sliderReleased();
        QCOMPARE(sayfa(w)->betikler(), QStringList({QStringLiteral("zoomayarla(12);")}));
        QCOMPARE(ui::DialogSeam::instance().last().text, QStringLiteral("Zoom Seviyesi : 12"));
        // The panel is closed before its map, so the map stores it as closed: "0" in FPOS_NAVI.
        k->close();
        w->close();
        QCOMPARE(deger("FPOS_NAVI"), QStringLiteral("0"));

        Tharitafrm* sonraki = ac(genelHarita());
        QVERIFY(!sonraki->kontrolfrm);  // closed last time: not reopened
        // Reopened through the menu and still open when the map closes, the panel is stored as "1"
        // again.
        sonraki->menu_kontrolClick();
        sonraki->close();
        QCOMPARE(deger("FPOS_NAVI"), QStringLiteral("1"));

        Tharitafrm* gecmis = ac({QStringLiteral("GECMISHARITASI=Evet"), QStringLiteral("Bitir PARAMETRELER")});
        QVERIFY(gecmis->kontrolfrm);
        // A history map stores its navigation panel under FPOS_NAVIGECMIS keys, so this move to
        // (40, 30) must not touch the general map's FPOS_NAVI place.
        gecmis->kontrolfrm->alandaYerlestir(QRect(40, 30, 126, 224));
        gecmis->close();
        QCOMPARE(deger("FPOS_NAVIGECMIS_X") + QLatin1Char(',') + deger("FPOS_NAVIGECMIS_Y"), QStringLiteral("40,30"));
        QCOMPARE(deger("FPOS_NAVI_X"), QStringLiteral("2"));  // the general map kept its own, at (2, 2)
    }

    // Takes the follow list through its menu, its guide mode and its double click.
    void takipListesi()
    {
        VELT_GPS_noktalistesiyukle(&kNoktalar);
        Tharitafrm* w = yuklenmis(genelHarita());
        QVERIFY(w->kontrol2frm);
        Tkontrol2frm* t = w->kontrol2frm;
        // Three points and the "<Serbest>" row in front of them, so point n stands in row n + 1.
        QCOMPARE(t->lb_liste->count(), 4);
        QCOMPARE(t->lb_liste->item(0)->text(), QStringLiteral("<Serbest>"));

        // The host's right-click operations: none for "<Serbest>", two captions for a point.
        static QList<QPair<int, QByteArray>> cagrilar;
        // The callback is a plain function pointer and cannot capture, which is why the list it
        // fills is static.
        VELT_GPS_ayar_sagtusislemproc([](void*, int k, const char* id, int, int) { cagrilar.append({k, id}); }, nullptr);
        const QStringList basliklar{QStringLiteral("Kartı Aç"), QStringLiteral("Mesaj Gönder")};
        VELT_GPS_ayar_sagtusislemlistesi(&basliklar);
        // The menu holds its actions permanently and only shows or hides them, so the visible ones
        // are counted and not the entries.
        const auto gorunen = [t] {
            int n = 0;
            for (QAction* a : t->menu_islemler)
                n += a->isVisible();
            return n;
        };
        t->menuHazirla();
        QCOMPARE(gorunen(), 0);
        t->lb_liste->setCurrentRow(2);
        t->menuHazirla();
        QCOMPARE(gorunen(), 2);
        QCOMPARE(t->menu_islemler[1]->text(), QStringLiteral("Mesaj Gönder"));
        t->menu_islemler[1]->trigger();
        // The host receives the operation counted from 1 and the point's number as text: the
        // action at index 1 on row 2 gives operation 2 for "78".
        QCOMPARE(cagrilar, (QList<QPair<int, QByteArray>>{{2, "78"}}));
        // Takes the callback out again, as it is library-wide and would otherwise serve the
        // following tests.
        VELT_GPS_ayar_sagtusislemproc(nullptr, nullptr);

        // "Klavuzla Göster": a point gets the guide marking; "<Serbest>" removes it.
        t->rb_klavuz->setChecked(true);
        t->lb_listeClick();
        t->lb_liste->setCurrentRow(0);
        t->lb_listeClick();
        QCOMPARE(sayfa(w)->betikler(), QStringList({QStringLiteral("noktaklavuzyerlestir(new GLatLng(39.9,32.5));"),
                                                    QStringLiteral("noktaklavuzkaldir();")}));

        // A double click opens a follow window that closes with its general map.
        t->lb_liste->setCurrentRow(1);
        t->lb_listeDblClick();
        // The newest window stands last in the list of open ones, so this is the follow window
        // that the double click opened.
        Tharitafrm* takip = kutuphane().acikPencereler().back();
        QPointer<Tharitafrm> iz(takip);
        QCOMPARE(takip->acan(), w);
        QCOMPARE(takip->mod(), int(TakipHaritasi));
        QCOMPARE(QRect(takip->pos(), takip->size()), QRect(300, 300, 400, 400));
        QCOMPARE(takip->windowTitle(), QStringLiteral("Araç Bir [VELTGPS]"));
        QVERIFY(takip->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // The general map itself now reports row 1's point, position 0, as the one it follows.
        QCOMPARE(w->takipNokta(), 0);
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!iz);
    }

    // The host reloads its point table without the last two units while a general map's follow
    // list still names them: choosing one of them is like "<Serbest>" (nothing to follow, no menu,
    // no follow window), and a follow window waiting for its page draws no point that is gone.
    void takipListesiKaldirilanNoktalar()
    {
        VELT_GPS_noktalistesiyukle(&kNoktalar);
        Tharitafrm* w = yuklenmis(genelHarita());
        // Opened for position 2 while the table still has three points, and left without a load
        // tick until the table has shrunk.
        Tharitafrm* bekleyenTakip = ac(takipHaritasi(2));
        Tkontrol2frm* t = w->kontrol2frm;
        QVERIFY(t && bekleyenTakip);
        const QStringList kalan{kNoktalar[0]};
        VELT_GPS_noktalistesiyukle(&kalan);
        QCOMPARE(t->lb_liste->count(), 4);  // not rebuilt: the list still names the removed units
        const QStringList basliklar{QStringLiteral("Kartı Aç")};
        VELT_GPS_ayar_sagtusislemlistesi(&basliklar);
        const std::size_t pencereler = kutuphane().acikPencereler().size();
        // Rows 2 and 3 stand for positions 1 and 2, which no longer exist in a table of one point.
        // The selection must read as -1 instead of reaching past the table's end.
        for (int satir : {2, 3}) {
            t->lb_liste->setCurrentRow(satir);
            QCOMPARE(t->seciliNokta(), -1);
            t->lb_listeDblClick();
            QCOMPARE(kutuphane().acikPencereler().size(), pencereler);
            t->menuHazirla();
            QVERIFY(!t->menu_islemler[0]->isVisible());
            // With nothing to follow, the click leaves the map without a followed point and writes
            // nothing to the page, as the check after the loop shows.
            t->lb_listeClick();
            QCOMPARE(w->takipNokta(), -1);
        }
        QVERIFY(sayfa(w)->betikler().isEmpty());
        t->lb_liste->setCurrentRow(1);  // the unit that stayed is followed as before
        t->lb_listeClick();
        QCOMPARE(w->takipNokta(), 0);
        QCOMPARE(sayfa(w)->betikler(), QStringList({QStringLiteral("map.panTo(new GLatLng(41.2,29.1));")}));

        // The load itself succeeds although the followed point is gone; just no marker may be
        // drawn.
        bekleyenTakip->tmr_yuklemeTimer();
        QVERIFY(bekleyenTakip->sayfaYuklendi());
        for (const QString& b : sayfa(bekleyenTakip)->betikler())
            QVERIFY2(!b.startsWith(QLatin1String("objeolustur(")), qPrintable(b));
        const QStringList bos;
        // Empties the caption list, which the library keeps beyond this test.
        VELT_GPS_ayar_sagtusislemlistesi(&bos);
    }

    // Checks how the layer row and the vehicle rows below it depend on each other, and which
    // statements their check marks send.
    void katmanPaneli()
    {
        VELT_GPS_noktalistesiyukle(&kNoktalar);
        Tharitafrm* bekleyen = ac(genelHarita());
        Tkatmanfrm* once = bekleyen->katmanfrm;
        QVERIFY(once);
        // A page that is not loaded cannot remove a marker, so the check mark has to jump back to
        // match what the map will show.
        once->cl_b->item(1)->setCheckState(Qt::Unchecked);  // before the page has loaded
        QVERIFY(once->cl_b->item(1)->checkState() == Qt::Checked);
        QVERIFY(sayfa(bekleyen)->betikler().isEmpty());

        Tharitafrm* w = yuklenmis(genelHarita());
        Tkatmanfrm* k = w->katmanfrm;
        QStringList metinler;
        for (int i = 0; i < k->cl_b->count(); ++i)
            metinler << k->cl_b->item(i)->text();
        // The depot is missing from the rows: the layer lists the two vehicles only.
        QCOMPARE(metinler, QStringList({QStringLiteral("Tüm Araçlar"), QStringLiteral("   Araç Bir"), QStringLiteral("   O'Neil Tır")}));
        k->cl_b->item(1)->setCheckState(Qt::Unchecked);
        QVERIFY(k->cl_b->item(0)->checkState() == Qt::Checked);  // the other vehicle is still shown
        k->cl_b->item(2)->setCheckState(Qt::Unchecked);
        QVERIFY(k->cl_b->item(0)->checkState() == Qt::Unchecked);  // the last shown vehicle went
        k->cl_b->item(1)->setCheckState(Qt::Checked);
        // The layer row loses its mark with the last shown vehicle, but showing a single vehicle
        // again does not bring the mark back.
        QVERIFY(k->cl_b->item(0)->checkState() == Qt::Unchecked);
        QCOMPARE(sayfa(w)->betikler().mid(0, 2), QStringList({QStringLiteral("objeyikaldir(0);"), QStringLiteral("objeyikaldir(1);")}));
        // The follow list is rebuilt along with the check marks: the second vehicle is still
        // hidden, so only two points stand below "<Serbest>".
        QCOMPARE(w->kontrol2frm->lb_liste->count(), 3);  // "<Serbest>", the shown vehicle and the depot

        k->cb_noktalarsecilebilsin->click();
        // The click takes the vehicles' own rows away and leaves the layer row alone.
        QCOMPARE(k->cl_b->count(), 1);
        sayfa(w)->temizle();
        k->cl_b->item(0)->setCheckState(Qt::Unchecked);
        // Switching the layer off removes only what is still on the map. Vehicle 1 was already
        // hidden, so one statement for vehicle 0 is enough, and the depot at position 2 stays
        // shown.
        QCOMPARE(sayfa(w)->betikler(), QStringList({QStringLiteral("objeyikaldir(0);")}));
        QVERIFY(w->gosteriliyor(2));
    }

    void panelKayitlari()
    {
        const QString dosyaAdi = QDir(ayarlar_.path()).filePath(QStringLiteral("VELT/VELT_GPS_dll.ini"));
        // Joins the values without a separator, so flags read as a digit string and 30, 190, 240,
        // 370 read as "30190240370".
        const auto degerler = [&](std::initializer_list<const char*> adlar) {
            QSettings s(dosyaAdi, QSettings::IniFormat);
            QString d;
            for (const char* ad : adlar)
                d += s.value(QStringLiteral("Software/VELT/DLL/VELT_GPS_dll/") + QLatin1String(ad)).toString();
            return d;
        };
        QFile::remove(dosyaAdi);
        VELT_GPS_noktalistesiyukle(&kNoktalar);
        // Large enough for the places below, which a smaller map area would fit the panels into.
        const QStringList buyuk{QStringLiteral("FORMGENISLIK=1000"), QStringLiteral("FORMYUKSEKLIK=800")};
        Tharitafrm* w = ac(genelHarita(buyuk));
        w->katmanfrm->alandaYerlestir(QRect(30, 300, 190, 360));
        w->katmanfrm->close();
        w->noktadetayfrm->alandaYerlestir(QRect(240, 310, 350, 370));
        w->close();
        // The layer panel was closed before the map and the other three were open when it closed,
        // hence "0111".
        QCOMPARE(degerler({"FPOS_KATMAN", "FPOS_NOKTADETAY", "FPOS_NAVI", "FPOS_TAKIP"}), QStringLiteral("0111"));
        QCOMPARE(degerler({"FPOS_KATMAN_X", "FPOS_KATMAN_W", "FPOS_NOKTADETAY_X", "FPOS_NOKTADETAY_H"}),
                 QStringLiteral("30190240370"));
        Tharitafrm* sonraki = ac(genelHarita(buyuk));
        QVERIFY(!sonraki->katmanfrm && sonraki->noktadetayfrm);
        // The place survives from one map to the next, both position and size.
        QCOMPARE(sonraki->noktadetayfrm->alandakiYer(), QRect(240, 310, 350, 370));
        sonraki->close();

        // An own-points map with its follow list only: the next general map opens that alone.
        Tharitafrm* tek = ac({QStringLiteral("TEKNOKTAHARITASI=Evet"), QStringLiteral("TAKIPARACPENCERE=Evet"),
                              QStringLiteral("SADECETAKIPNO=0"), QStringLiteral("Basla NOKTALAR"), kNoktalar[0],
                              QStringLiteral("Bitir NOKTALAR"), QStringLiteral("Bitir PARAMETRELER")});
        QVERIFY(tek->kontrol2frm && !tek->kontrolfrm && !tek->katmanfrm && !tek->noktadetayfrm);
        tek->close();
        // The own-points map stores its panels under the same flags as a general map. Only its
        // follow list was open, which leaves "1000" for the next one.
        QCOMPARE(degerler({"FPOS_TAKIP", "FPOS_NAVI", "FPOS_KATMAN", "FPOS_NOKTADETAY"}), QStringLiteral("1000"));
        Tharitafrm* genel = ac(genelHarita());
        QVERIFY(genel->kontrol2frm && !genel->kontrolfrm && !genel->katmanfrm && !genel->noktadetayfrm);
        genel->close();
        QFile::remove(dosyaAdi);  // the tests after this one start from the defaults
    }

    // Places stored on a larger screen (or dragged out of the map): the layer panel and the point
    // details open inside the map area of an 800 x 600 general map, keeping their size where it
    // fits, so the user can reach them; a place inside the area is kept as stored.
    void panelYeriHaritaAlaninda_data()
    {
        QTest::addColumn<QRect>("kayitli");
        // The first row's corner is the area's far edge less frame and size: 800 - 2 - 160 = 638
        // and 546 - 2 - 150 = 394.
        QTest::addColumn<QRect>("beklenen");  // in the 800 x 546 map area, the frame 2 pixels around it
        // Past the area's far corner: moved back to it, shrunk as the history details are.
        QTest::newRow("larger screen") << QRect(1500, 900, 182, 378) << QRect(638, 394, 160, 150);
        // Only the position is wrong here, so it moves to the frame's width from the corner, (2,
        // 2), and the size stays.
        QTest::newRow("above and left") << QRect(-400, -300, 352, 372) << QRect(2, 2, 352, 372);
        // The place is kept and the height gives way: 546 - 20 - 2 = 524.
        QTest::newRow("taller than the area") << QRect(40, 20, 200, 900) << QRect(40, 20, 200, 524);
        QTest::newRow("inside stays") << QRect(240, 110, 350, 370) << QRect(240, 110, 350, 370);
    }
    void panelYeriHaritaAlaninda()
    {
        QFETCH(QRect, kayitli);
        QFETCH(QRect, beklenen);
        const QString dosyaAdi = QDir(ayarlar_.path()).filePath(QStringLiteral("VELT/VELT_GPS_dll.ini"));
        QFile::remove(dosyaAdi);
        {
            // The inner block ends the QSettings object, whose destructor writes the values out
            // before the map reads them.
            QSettings s(dosyaAdi, QSettings::IniFormat);
            for (const char* panel : {"FPOS_KATMAN", "FPOS_NOKTADETAY"}) {
                const QString k = QStringLiteral("Software/VELT/DLL/VELT_GPS_dll/") + QLatin1String(panel);
                const std::pair<const char*, int> degerler[] = {
                    {"_X", kayitli.x()}, {"_Y", kayitli.y()}, {"_W", kayitli.width()}, {"_H", kayitli.height()}};
                for (const auto& [ek, deger] : degerler)
                    s.setValue(k + QLatin1String(ek), QString::number(deger));
            }
        }
        VELT_GPS_noktalistesiyukle(&kNoktalar);
        Tharitafrm* w = ac(genelHarita({QStringLiteral("FORMGENISLIK=800"), QStringLiteral("FORMYUKSEKLIK=600")}));
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The bars take 54 of the window's 600 pixels. The expected places in the data rows hold
        // for exactly this area.
        QCOMPARE(w->harita_panel->size(), QSize(800, 546));
        const QRect alan(QPoint(0, 0), w->harita_panel->size());
        // The element type is spelled out because the two members have different panel types, from
        // which the loop could not deduce a common one.
        for (HaritaPaneli* p : std::initializer_list<HaritaPaneli*>{w->katmanfrm, w->noktadetayfrm}) {
            QVERIFY(p && QTest::qWaitForWindowExposed(p));
            QCOMPARE(p->alandakiYer(), beklenen);
            // A top-level window's frame geometry is in screen coordinates, so its corner is
            // mapped into the map area before the two are compared.
            const QRect cerceve(w->harita_panel->mapFromGlobal(p->frameGeometry().topLeft()), p->frameGeometry().size());
            QVERIFY2(alan.contains(cerceve), qPrintable(p->windowTitle()));
        }
        // A smaller window keeps both inside its map area, as it keeps the history details.
        w->resize(500, 400);
        // 400 less the same 54 pixels gives 346. The check is repeated until it holds, since the
        // new size may arrive with a later event.
        QTRY_COMPARE(w->harita_panel->size(), QSize(500, 346));
        for (HaritaPaneli* p : std::initializer_list<HaritaPaneli*>{w->katmanfrm, w->noktadetayfrm}) {
            const QRect cerceve(w->harita_panel->mapFromGlobal(p->frameGeometry().topLeft()), p->frameGeometry().size());
            QVERIFY2(QRect(QPoint(0, 0), w->harita_panel->size()).contains(cerceve), qPrintable(p->windowTitle()));
        }
        w->close();
        QFile::remove(dosyaAdi);
    }

    // The same under a window manager, whose frames are not known before the panels show: a
    // panel taller than the map area and one stored past its corner end up with their own area
    // inside the map area once the window manager has mapped them.
    void panelAlandaKalir()
    {
        const QString dosyaAdi = QDir(ayarlar_.path()).filePath(QStringLiteral("VELT/VELT_GPS_dll.ini"));
        QFile::remove(dosyaAdi);
        {
            QSettings s(dosyaAdi, QSettings::IniFormat);
            const QString k = QStringLiteral("Software/VELT/DLL/VELT_GPS_dll/");
            // The first pair names the element type; the bare braces after it are converted to
            // that type.
            for (const auto& [ad, deger] : {std::pair{"FPOS_KATMAN_X", 40}, {"FPOS_KATMAN_Y", 20}, {"FPOS_KATMAN_W", 200},
                                            {"FPOS_KATMAN_H", 900}, {"FPOS_NOKTADETAY_X", 1500}, {"FPOS_NOKTADETAY_Y", 900},
                                            {"FPOS_NOKTADETAY_W", 352}, {"FPOS_NOKTADETAY_H", 372}})
                s.setValue(k + QLatin1String(ad), QString::number(deger));
        }
        VELT_GPS_noktalistesiyukle(&kNoktalar);
        Tharitafrm* w = ac(genelHarita({QStringLiteral("FORMGENISLIK=800"), QStringLiteral("FORMYUKSEKLIK=600")}));
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(QTest::qWaitForWindowExposed(w->katmanfrm) && QTest::qWaitForWindowExposed(w->noktadetayfrm));
        QTest::qWait(200);  // the window manager's answers are in
        const QRect alan(QPoint(0, 0), w->harita_panel->size());
        // Compares the panel's own area, not its frame, whose size depends on the window manager.
        // The message gives place and size, as the failure may occur on one system only.
        for (HaritaPaneli* p : std::initializer_list<HaritaPaneli*>{w->katmanfrm, w->noktadetayfrm})
            QVERIFY2(alan.contains(p->alandakiYer()), qPrintable(p->windowTitle() + QStringLiteral(" %1,%2 %3x%4")
                                                                     .arg(p->alandakiYer().x()).arg(p->alandakiYer().y())
                                                                     .arg(p->width()).arg(p->height())));
        w->close();
        QFile::remove(dosyaAdi);
    }

    // A panel left where it opened stays there from session to session: the place a map stores
    // when it closes is the place it opened at, also under a window manager that frames the
    // panels with a title bar (run once more so, beside the offscreen run).
    void panelYeriOturumlarArasi()
    {
        const QString dosyaAdi = QDir(ayarlar_.path()).filePath(QStringLiteral("VELT/VELT_GPS_dll.ini"));
        // Reads a panel's stored place as "x,y,w,h", so a single comparison covers all four
        // values.
        const auto yer = [&](const char* panel) {
            QSettings s(dosyaAdi, QSettings::IniFormat);
            const QString k = QStringLiteral("Software/VELT/DLL/VELT_GPS_dll/") + QLatin1String(panel);
            QStringList d;
            for (const char* ek : {"_X", "_Y", "_W", "_H"})
                d << s.value(k + QLatin1String(ek)).toString();
            return d.join(QLatin1Char(','));
        };
        QFile::remove(dosyaAdi);
        {
            QSettings s(dosyaAdi, QSettings::IniFormat);
            const QString k = QStringLiteral("Software/VELT/DLL/VELT_GPS_dll/");
            for (const auto& [ad, deger] : {std::pair{"FPOS_KATMAN_X", 240}, {"FPOS_KATMAN_Y", 110}, {"FPOS_KATMAN_W", 190},
                                            {"FPOS_KATMAN_H", 360}, {"FPOS_NOKTADETAY_X", 20}, {"FPOS_NOKTADETAY_Y", 150},
                                            {"FPOS_NOKTADETAY_W", 200}, {"FPOS_NOKTADETAY_H", 300}})
                s.setValue(k + QLatin1String(ad), QString::number(deger));
        }
        VELT_GPS_noktalistesiyukle(&kNoktalar);
        // Three sessions in a row, because a small error adds up: if a title bar of 20 pixels were
        // counted in at each close, y would go from 110 to 130, 150 and 170.
        for (int oturum = 1; oturum <= 3; ++oturum) {
            Tharitafrm* w = ac(genelHarita({QStringLiteral("FORMGENISLIK=800"), QStringLiteral("FORMYUKSEKLIK=600")}));
            QVERIFY(QTest::qWaitForWindowExposed(w));
            QVERIFY(QTest::qWaitForWindowExposed(w->katmanfrm) && QTest::qWaitForWindowExposed(w->noktadetayfrm));
            QTest::qWait(200);  // the window manager's frames are in place
            w->close();
            QCOMPARE(yer("FPOS_KATMAN"), QStringLiteral("240,110,190,360"));
            QCOMPARE(yer("FPOS_NOKTADETAY"), QStringLiteral("20,150,200,300"));
        }
        QFile::remove(dosyaAdi);
    }

    void noktaDetaylari()
    {
        VELT_GPS_noktalistesiyukle(&kNoktalar);
        Tharitafrm* w = yuklenmis(genelHarita());
        Tnoktadetayfrm* d = w->noktadetayfrm;
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QStringLiteral("Haritadaki Noktalar"));
        // The opacity is a fraction of 1 while the panel counts in 255ths. Rounding absorbs the
        // loss in the conversion, and 180 is the starting value.
        QCOMPARE(qRound(d->windowOpacity() * 255), 180);
        const grid::GridModel* m = d->tablo.gorunum->gridModel();
        QStringList basliklar;
        for (int c = 0; c < m->columnCount(); ++c)
            if (!d->tablo.gorunum->isColumnHidden(c))
                basliklar << m->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(basliklar, QStringList({QStringLiteral("Nokta İsmi"), QStringLiteral("Açıklama"), QStringLiteral("Oturum Son Erişim")}));
        QCOMPARE(m->rowCount(), 3);
        QCOMPARE(m->text(2, QStringLiteral("BILGI1")), QStringLiteral("Merkez Depo"));
        QCOMPARE(m->text(1, QStringLiteral("KATMAN")), QStringLiteral("1"));
        // The shown text has six decimals and a decimal comma, whereas the fields above are read
        // by name without display formatting.
        QCOMPARE(m->displayText(1, m->defColumnOfField(QStringLiteral("Y"))), QStringLiteral("39,900000"));
        QCOMPARE(d->tablo.seciliSatir(), 0);
        // The last-access time stays null until the first update for that point arrives.
        QVERIFY(m->value(1, QStringLiteral("SONBILGI")).isNull());

        // One second back, so that a time stored without its milliseconds still counts as not
        // earlier.
        const QDateTime once = QDateTime::currentDateTime().addSecs(-1);
        VELT_GPS_noktaguncelle("32.6|40.0|78|a|b|c");  // the second point
        QVERIFY(m->value(1, QStringLiteral("SONBILGI")).toDateTime() >= once);
        QVERIFY(m->value(0, QStringLiteral("SONBILGI")).isNull());
        QCOMPARE(m->text(1, QStringLiteral("BILGI2")), QStringLiteral("ikinci"));  // not refilled while open

        d->tb_opaklik->setValue(100);
        QCOMPARE(qRound(d->windowOpacity() * 255), 100);
    }

    // The panels are windows of their own and do not follow the map by themselves: the clock tick
    // hides them when the map is minimised and shows them again later.
    void kucultme()
    {
        VELT_GPS_noktalistesiyukle(&kNoktalar);
        Tharitafrm* w = yuklenmis(genelHarita());
        // The list is taken before minimising, so the same four panels are examined in each state.
        const std::vector<HaritaPaneli*> paneller = w->acikPaneller();
        QCOMPARE(paneller.size(), std::size_t(4));
        w->showMinimized();
        QVERIFY(w->isMinimized());
        for (HaritaPaneli* p : paneller)
            QVERIFY(p->isVisible());  // until the next clock tick
        w->tmr_saatTimer();
        for (HaritaPaneli* p : paneller)
            QVERIFY(p->isHidden());
        w->showNormal();
        w->tmr_saatTimer();
        for (HaritaPaneli* p : paneller)
            QVERIFY(p->isVisible());
        QCOMPARE(w->acikPaneller().size(), std::size_t(4));  // hidden panels stay open
    }

    // Checks the activity log and its window together, including what happens when the log is
    // full.
    void islemGecmisiPenceresi()
    {
        // The library's first lines, then a general map's in order.
        if (islemGecmisi().satirlar().size() < IslemGecmisi::kEnFazlaSatir)
            QCOMPARE(mesajlar(0).value(0), QStringLiteral("VELT_GPS.DLL Yüklendi"));
        const qsizetype bas = islemGecmisi().satirlar().size();
        VELT_GPS_noktalistesiyukle(&kNoktalar);
        Tharitafrm* w = yuklenmis(genelHarita());
        QCOMPARE(mesajlar(bas), QStringList({QStringLiteral("Açılış"), QStringLiteral("Bağlantı kuruldu")}));

        w->menu_islemgecmisiClick();
        // Asking again returns the window already opened by the menu instead of a second one.
        Tgecmisfrm* f = islemGecmisiniGoster();  // the one already open
        QCOMPARE(f->windowTitle(), QStringLiteral("İşlem Geçmişi"));
        QVERIFY(f->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(f->lb_gecmis->count(), int(islemGecmisi().satirlar().size()));
        QCOMPARE(f->lb_gecmis->currentRow(), f->lb_gecmis->count() - 1);
        // Writes five lines more than the log can hold, so the oldest are dropped while the window
        // is open. The window's list has to shrink with the log and keep the newest line selected.
        for (int i = 0; i < IslemGecmisi::kEnFazlaSatir + 5; ++i)
            w->tmr_veriyokTimer();  // "Gelen GPS verisi yok!" every 10 s for hours
        QCOMPARE(islemGecmisi().satirlar().size(), IslemGecmisi::kEnFazlaSatir);
        QCOMPARE(mesajlar(islemGecmisi().satirlar().size() - 1), QStringList({QStringLiteral("Gelen GPS verisi yok!")}));
        QCOMPARE(f->lb_gecmis->count(), IslemGecmisi::kEnFazlaSatir);
        QCOMPARE(f->lb_gecmis->currentItem()->text(), islemGecmisi().satirlar().last());
        QPointer<Tgecmisfrm> iz(f);
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The log window deletes itself when it is closed, so a kept plain pointer would dangle.
        QVERIFY(!iz);
    }

    void hakkindaKutusu()
    {
        Tharitafrm* w = ac(genelHarita());
        // The about box is not searched for on the screen; its caption, text and details are read
        // back from the seam's last shown dialog.
        QTest::mouseClick(w->img_logo, Qt::LeftButton);
        const ui::ShownDialog d = ui::DialogSeam::instance().last();
        QCOMPARE(d.caption, QStringLiteral("Hakkında"));
        QCOMPARE(d.text, QStringLiteral("VELT_GPS.dll"));
        QCOMPARE(d.details, QStringList({QStringLiteral("Sürüm 5.00")}));
    }

    // Saves a picture of each message window, of the general map and of its panels.
    void mesajResimleri()
    {
        const QString klasor = resimKlasoru();
        Tmesajfrm mesaj(QStringLiteral("Haritanın yüklenmesini bekleyin"));
        Tmesaj2frm bildirim(QStringLiteral("Zoom Seviyesi : 12"), 60);
        // This window lives on the stack. With delete-on-close left on, closing it would delete an
        // object that was never allocated with new.
        bildirim.setAttribute(Qt::WA_DeleteOnClose, false);
        VELT_GPS_noktalistesiyukle(&kNoktalar);
        Tharitafrm* w = yuklenmis(genelHarita());
        // Guide mode, the settings button and an update bring the panels into a state with
        // something to show, such as a last-access time in the point details.
        w->kontrol2frm->rb_klavuz->setChecked(true);
        w->kontrol2frm->btn_ayar->click();
        VELT_GPS_noktaguncelle("29.1|41.2|77|a|b|c");
        Thakkindafrm hakkinda;
        Tgecmisfrm* gecmis = islemGecmisiniGoster();
        const QList<QPair<QWidget*, QString>> pencereler{{&mesaj, QStringLiteral("mesaj.png")},
                                                         {&hakkinda, QStringLiteral("hakkinda.png")},
                                                         {gecmis, QStringLiteral("islem_gecmisi.png")},
                                                         {w->noktadetayfrm, QStringLiteral("noktadetay.png")},
                                                         {w, QStringLiteral("genel_harita.png")},
                                                         {&bildirim, QStringLiteral("mesaj2.png")},
                                                         {w->kontrolfrm, QStringLiteral("kontrol.png")},
                                                         {w->kontrol2frm, QStringLiteral("takip.png")},
                                                         {w->katmanfrm, QStringLiteral("katman.png")}};
        // Inside the loop, w is the window being pictured and hides the map's pointer of the same
        // name.
        for (const auto& [w, ad] : pencereler) {
            // A window is exposed only after it is shown, and it is hidden again after its
            // picture. The panels come after the map in the list and are shown one by one,
            // whatever hiding the map did to them.
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
            QVERIFY(w->grab().save(klasor + QLatin1Char('/') + ad));
            w->hide();
        }
    }
};

// The moc output is included after this line because the class with Q_OBJECT is defined in this
// source file and not in a header.
GPS_TEST_MAIN(TstGpsWindow)
#include "tst_gps_window.moc"
