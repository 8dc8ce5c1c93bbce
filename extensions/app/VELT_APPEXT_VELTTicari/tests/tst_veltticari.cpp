// The client-module plug-in as the hosts load it (QLibrary, exports by name): its texts, the
// client's host binding it without a run entry, the rights page with its reading rules and
// templates answered through the dialog seam, the client's own menu and card keys on the page,
// and a screenshot of the page.
#include "app/app_extension.h"
#include "eklenti_host.h"
#include "form_openers.h"
#include "u_yetki.h"

#include "scm/dialog_sonuclari.h"
#include "scm/velt_scm_secim.h"
#include "ui/dialog_seam.h"

#include <QApplication>
#include <QDialog>
#include <QRegularExpression>
#include <QSet>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

// The literals in this file hold Turkish letters as UTF-8, so they are decoded here and not
// through the Latin-1 helpers.
QString s(const char* t) { return QString::fromUtf8(t); }
ui::DialogSeam& seam() { return ui::DialogSeam::instance(); }

// One library object for the whole run: initTestCase() loads it, and sayfa() and the tests resolve
// their exports from it.
QLibrary& eklenti()
{
    static QLibrary l(QStringLiteral(VELT_TEST_PLUGIN_FILE));
    return l;
}

// One page through the export; the answer copied at once, as a host does.
QString sayfa(const QString& gorunen, const QString& haklar)
{
    // The byte arrays made by toUtf8() live until the end of the full return expression, so both
    // pointers stay good during the call and while the answer is copied. A missing export gives
    // "yok", which then fails the caller's compare with a readable text.
    auto f = reinterpret_cast<VELT_APPEXT_SrvModulYetkiFunction>(eklenti().resolve(appext::kRightsEditorExport));
    return f ? QString::fromUtf8(f(gorunen.toUtf8().constData(), haklar.toUtf8().constData())) : QStringLiteral("yok");
}

// The items of a saved page's answer, "key=value" each, after checking the closing "//".
QStringList ogeler(const QString& cevap)
{
    // A refused page answers "X//", which lacks the bar before the slashes. It comes back as one
    // item starting with "bozuk: ", so a count or key check fails and the answer shows in the
    // message.
    if (!cevap.endsWith(QStringLiteral("|//")))
        return {QStringLiteral("bozuk: ") + cevap};
    // Taking off three characters removes the last bar too, so no empty item follows: "A=1|B=0|//"
    // becomes "A=1|B=0" and gives two items.
    return cevap.chopped(3).split(u'|');
}

// Reads the display text kept under the key for the page shown last, so a call to sayfa() has to
// come first.
QString gosterilen(const char* anahtar) { return QString::fromUtf8(VELT_SCM_parametre2_ver_degerstr(anahtar)); }

} // namespace

// Qt Test runs the private slots in the order they are declared, with init() before each of them
// and before each data row. The tests go through the exports by name and read the dialogs from the
// seam, which is why the seam has to start empty each time.
class TstVeltticari : public QObject {
    Q_OBJECT
private slots:
    // A failure here ends the run before the first test function, so the tests below can count on
    // a loaded library.
    void initTestCase() { QVERIFY2(eklenti().load(), qPrintable(eklenti().errorString())); }
    void init()
    {
        // Set again each time, since ekranGoruntusu() switches scripting off for the real dialog.
        seam().setScripted(true);
        seam().clear();
    }

    void bilgiler()
    {
        const auto metin = [](const char* ad) {
            auto f = reinterpret_cast<VELT_APPEXT_TextFunction>(eklenti().resolve(ad));
            return f ? QString::fromUtf8(f()) : QStringLiteral("yok");
        };
        QCOMPARE(metin(appext::kNameExport), QStringLiteral("VELTTicari"));
        QCOMPARE(metin(appext::kInfoExport), QStringLiteral("VELTTicari"));
        QCOMPARE(metin(appext::kVersionExport), QStringLiteral("1.02"));
        QCOMPARE(metin(appext::kAuthorExport), QStringLiteral(VELT_APPEXT_AUTHOR_TEXT));
        auto dagitim = reinterpret_cast<VELT_APPEXT_IntFunction>(eklenti().resolve(appext::kDistributionExport));
        QVERIFY(dagitim);
        QCOMPARE(dagitim(), 120326);
        QVERIFY(eklenti().resolve(appext::kSettingsHandleExport));
        auto ayar = reinterpret_cast<VELT_APPEXT_IgnoredFunction>(eklenti().resolve(appext::kSettingsEditorExport));
        QVERIFY(ayar);
        ayar(0); // does nothing
        QVERIFY(eklenti().resolve(appext::kRunExport)); // says why it opens nothing
        // These three must stay absent: the host binds what it can resolve, and istemciListesi()
        // relies on the missing close export when it expects e.kapat to be unset.
        for (const char* yok : {appext::kCloseAllExport, appext::kConnExport, appext::kUserExport})
            QVERIFY2(!eklenti().resolve(yok), yok);
    }

    void istemciListesi()
    {
        // The client's host binds it (only the window setter is there) and lists it; picking it
        // in the menu said nothing and opened nothing: now the user is told why.
        QTemporaryDir klasor;
        // A fresh folder with this one file in it makes the expected count of 1 below exact.
        QVERIFY(QFile::copy(QStringLiteral(VELT_TEST_PLUGIN_FILE), klasor.filePath(QStringLiteral("VELT_APPEXT_VELTTicari.so"))));
        QWidget ana;
        core::EklentiHost host;
        host.klasor = klasor.path();
        // The values are handed over by a callback that holds the window by reference. The window
        // is declared before the host and so is destroyed after it.
        host.degerler = [&ana] {
            core::EklentiDegerleri d;
            d.pencere = &ana;
            d.firmaIsim = QStringLiteral("Merkez");
            return d;
        };
        QCOMPARE(host.eklenti_yukle(), 1);
        const core::Eklenti& e = host.eklentiler().first();
        QCOMPARE(e.isim + QStringLiteral(" (") + e.surum + u')', QStringLiteral("VELTTicari (1.02)"));
        // The module name ends in .dll although the file copied above ends in .so; rights are
        // stored and asked under the .dll name on each platform.
        QCOMPARE(e.dosyaAdi, QStringLiteral("VELT_APPEXT_VELTTicari.dll"));
        QVERIFY(e.calistir);
        QVERIFY(!e.kapat);
        // Empties the record after loading, so the one dialog counted below comes from the run
        // itself.
        seam().clear();
        QCOMPARE(host.eklenti_calistir(0, 0), 0);
        QCOMPARE(seam().shown().size(), 1);
        QCOMPARE(seam().last().text, s("VELTTicari eklentisinin bu programda açılan bir ekranı yoktur. VELTEntegre modül "
                                       "yetkileri, sunucu yöneticisinde kullanıcının veya kullanıcı grubunun yetkilerinden "
                                       "düzenlenir."));
        // The plug-in has no close export, so this also checks that closing all gets past an entry
        // without one.
        host.eklenti_tumunukapat();
    }

    void bosSayfa()
    {
        const QStringList o = ogeler(sayfa(s("Satış Kullanıcı Grubu"), ""));
        // 55 menu rows, 14 cards, 81 movements, the period row and 14 restrictions make 165. A row
        // added to a table in ticari_yetkileri.cpp moves this sum and the index limits below.
        QCOMPARE(o.size(), 165);
        const ui::ShownDialog d = seam().last();
        QCOMPARE(d.caption, s("VELTEntegre Modül Yetkileri"));
        QCOMPARE(d.text, s("Kullanıcı:Satış Kullanıcı Grubu"));
        // The groups in order, every value at its default.
        for (int i = 0; i < o.size(); ++i) {
            const QString& x = o.at(i);
            // The limits are running sums: menus end before 55, cards before 69 (55 + 14),
            // movements before 150 (69 + 81), the period is row 150 and the restrictions follow.
            // The card pattern allows no underscore before TANIM, so a menu key such as
            // M_STOKTANIM in the card range would fail.
            const char* beklenen = i < 55 ? "^M_[A-Z_]+=0$"
                                 : i < 69 ? "^[A-Z]+TANIM=000000$"
                                 : i < 150 ? "^HAR_[A-Z0-9]{2}=000000$"
                                 : i == 150 ? "^SURELIYETKIGUN=0$"
                                            : "^KISITLAMA_[A-Z0-9]+=1$";
            QVERIFY2(QRegularExpression(QLatin1String(beklenen)).match(x).hasMatch(), qPrintable(QString::number(i) + u' ' + x));
        }
        QCOMPARE(o.at(0), QStringLiteral("M_FINANSMAN=0"));
        QCOMPARE(o.at(54), QStringLiteral("M_HATIRLATMALAR=0"));
        QCOMPARE(o.at(55), QStringLiteral("STOKTANIM=000000"));
        QCOMPARE(o.at(68), QStringLiteral("BARKODSABLONTANIM=000000"));
        QCOMPARE(o.at(69), QStringLiteral("HAR_F1=000000"));
        QCOMPARE(o.at(149), QStringLiteral("HAR_S2=000000"));
        // The invoice kinds in code order, then the money movements.
        QCOMPARE(o.mid(69, 13).join(u' ').remove(QStringLiteral("=000000")),
                 QStringLiteral("HAR_F1 HAR_F2 HAR_F3 HAR_F4 HAR_F5 HAR_F6 HAR_F7 HAR_F8 HAR_F9 HAR_FA HAR_FB HAR_FC HAR_N0"));
        QCOMPARE(o.at(151), QStringLiteral("KISITLAMA_MINIMUMFIYATKONTROLU=1"));
        QCOMPARE(o.at(164), QStringLiteral("KISITLAMA_EKSISTOK=1"));
        // A set drops equal items, so its size falls below 165 if two rows share a key and a
        // default.
        QCOMPARE(QSet<QString>(o.begin(), o.end()).size(), 165); // no key twice
        QCOMPARE(gosterilen("M_FINANSMAN"), s("Hayır"));
        // A flag value of six zeros has no flag name to show, so its text is empty, unlike a menu
        // row, which shows "Hayır" for 0.
        QCOMPARE(gosterilen("CARITANIM"), QString());
        // Choices count from one: the default 1 shows the first text of the list.
        QCOMPARE(gosterilen("KISITLAMA_EKSISTOK"), s("Devam Et"));
        QCOMPARE(gosterilen("SURELIYETKIGUN"), QStringLiteral("0"));

        // The queued refusal answers the next page. The changed right passed in must not appear in
        // the answer, which is the bare "X//".
        seam().queueResult(scm::kRed, {}, {}, QStringLiteral("parametre2"));
        QCOMPARE(sayfa(s("ali"), "M_FINANSMAN=1|"), QStringLiteral("X//"));
    }

    // Each row gives a saved rights text, the key to look at, the value the page must save back
    // and the text it must show. The rows cover odd input as well as plain input.
    void okuma_data()
    {
        QTest::addColumn<QString>("haklar");
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<QString>("deger");
        QTest::addColumn<QString>("metin");
        QTest::newRow("menu 1") << "M_FINANSMAN=1|" << "M_FINANSMAN" << "1" << "Evet";
        // A yes/no row takes 1 as yes; "X" and "11" both come back as 0.
        QTest::newRow("menu X") << "M_FINANSMAN=X|" << "M_FINANSMAN" << "0" << s("Hayır");
        QTest::newRow("menu 11") << "M_AYARLAR=11|" << "M_AYARLAR" << "0" << s("Hayır");
        // Text that is not a number falls back to the row's default of 1, the first choice.
        QTest::newRow("restriction abc") << "KISITLAMA_EKSISTOK=abc|" << "KISITLAMA_EKSISTOK" << "1" << "Devam Et";
        // A number beyond the three choices is kept as it was, but has no text to show.
        QTest::newRow("restriction 5") << "KISITLAMA_EKSISTOK=5|" << "KISITLAMA_EKSISTOK" << "5" << "";
        QTest::newRow("restriction 3") << "KISITLAMA_KREDILIMITASIMI=3|" << "KISITLAMA_KREDILIMITASIMI" << "3"
                                       << s("İşlemi Durdur");
        QTest::newRow("waybill row") << "HAR_I1=100000|HAR_F1=111111|" << "HAR_I1" << "100000" << s("İzleme/");
        // The same input as the row before, read for the other key: each movement has to get its
        // own value, whatever the order in the text.
        QTest::newRow("invoice row") << "HAR_I1=100000|HAR_F1=111111|" << "HAR_F1" << "111111"
                                     << s("İzleme/Kaydetme/Düzeltme/Silme/Kilitleme/Kilit Açma/");
        QTest::newRow("expense slip row") << "HAR_FC=111100|HAR_F9=1|" << "HAR_FC" << "111100"
                                          << s("İzleme/Kaydetme/Düzeltme/Silme/");
        // A short flag text is not padded: "1" is saved back as "1", and its one flag shows as the
        // first name.
        QTest::newRow("short late-fee row") << "HAR_FC=111100|HAR_F9=1|" << "HAR_F9" << "1" << s("İzleme/");
        QTest::newRow("short card flags") << "CARITANIM=11|" << "CARITANIM" << "11" << s("İzleme/Kaydetme/");
        QTest::newRow("period 30") << "SURELIYETKIGUN=30|" << "SURELIYETKIGUN" << "30" << "30";
        QTest::newRow("period not a number") << "SURELIYETKIGUN=bir|" << "SURELIYETKIGUN" << "0" << "0";
        // Keys are matched with their case, so the lower-case key is passed over and HAR_F1 keeps
        // its default.
        QTest::newRow("key case exact") << "har_f1=111111|" << "HAR_F1" << "000000" << "";
        // What follows an empty item is not read, so M_FINANSMAN stays at 0 although the text sets
        // it to 1.
        QTest::newRow("after a double bar") << "M_AYARLAR=1||M_FINANSMAN=1|" << "M_FINANSMAN" << "0" << s("Hayır");
    }
    void okuma()
    {
        QFETCH(QString, haklar);
        QFETCH(QString, anahtar);
        QFETCH(QString, deger);
        QFETCH(QString, metin);
        const QStringList o = ogeler(sayfa(s("ali"), haklar)); // saved unchanged
        // Looks for the whole item, so a right key with a wrong value fails too.
        QVERIFY(o.contains(anahtar + u'=' + deger));
        QCOMPARE(gosterilen(anahtar.toUtf8().constData()), metin);
    }

    void sablonlar_data()
    {
        QTest::addColumn<QString>("sablon");
        QTest::addColumn<QString>("onEk");  // the keys the template sets: a pattern
        QTest::addColumn<QString>("deger");
        QTest::addColumn<QString>("metin"); // shown on the page's first row of the group
        QTest::newRow("moves unauthorised") << s("Hareketler|Yetkisiz") << "^HAR_" << "000000" << "";
        QTest::newRow("moves view only") << s("Hareketler|Sadece İzleme") << "^HAR_" << "100000" << s("İzleme/");
        // The pattern is tied to both ends and takes letters alone before TANIM, so it picks
        // CARITANIM but not the menu key M_CARITANIM.
        QTest::newRow("cards authorised") << s("Kart Tanımları|Yetkili") << "^[A-Z]+TANIM$" << "111100"
                                          << s("İzleme/Kaydetme/Düzeltme/Silme/");
        QTest::newRow("menus shown") << s("Menü Görünümü|Tüm Menüleri Göster") << "^M_" << "1" << "Evet";
        QTest::newRow("menus closed") << s("Menü Görünümü|Tüm Menüleri Kapat") << "^M_" << "0" << s("Hayır");
    }
    void sablonlar()
    {
        QFETCH(QString, sablon);
        QFETCH(QString, onEk);
        QFETCH(QString, deger);
        QFETCH(QString, metin);
        // Every group holds a changed value before, so a template touching the wrong rows shows.
        const QString once = s("M_FINANSMAN=1|M_AYARLAR=0|CARITANIM=11|STOKTANIM=111111|HAR_F1=111111|HAR_S2=1|"
                               "SURELIYETKIGUN=9|KISITLAMA_EKSISTOK=3|");
        // The same input is saved once without a template. Comparing with this answer, not with
        // the input text, leaves out differences that come from filling in defaults.
        const QStringList oncesi = ogeler(sayfa(s("ali"), once));
        // Accepts the next page with the template's menu path as the picked entry, so the page
        // applies it before saving.
        seam().queueResult(scm::kKabul, sablon, {}, QStringLiteral("parametre2"));
        const QStringList sonrasi = ogeler(sayfa(s("ali"), once));
        QCOMPARE(sonrasi.size(), 165);
        const QRegularExpression grup(onEk);
        int ayarlanan = 0;
        for (int i = 0; i < sonrasi.size(); ++i) {
            const QString anahtar = sonrasi.at(i).section(u'=', 0, 0);
            if (grup.match(anahtar).hasMatch()) {
                QCOMPARE(sonrasi.at(i), anahtar + u'=' + deger);
                ++ayarlanan;
            } else {
                // Rows outside the template's group have to match the first answer at the same
                // index, which also shows that the row order did not move.
                QCOMPARE(sonrasi.at(i), oncesi.at(i));
            }
        }
        const bool hareket = onEk == QLatin1String("^HAR_"), menu = onEk == QLatin1String("^M_");
        // Counts the rows that were set, so a pattern that matched nothing cannot let the loop
        // pass: 81 movements, 55 menus or 14 cards.
        QCOMPARE(ayarlanan, hareket ? 81 : menu ? 55 : 14);
        // The first row of the group: index 69 for movements, 0 for menus, 55 for cards.
        const QString ilk = sonrasi.at(hareket ? 69 : menu ? 0 : 55);
        QCOMPARE(gosterilen(ilk.section(u'=', 0, 0).toUtf8().constData()), metin);
        // The message names the entry without its menu: "Hareketler|Yetkisiz" gives "Yetkisiz" in
        // quotes. It is the last dialog recorded because the page itself was recorded first.
        QCOMPARE(seam().shown().last().text, u'"' + sablon.section(u'|', 1) + QStringLiteral("\" şablonu yüklendi"));
    }

    void istemciAnahtarlari()
    {
        // Every menu and card key the client asks under this module is a row of the page.
        QStringList anahtarlar;
        for (const QString& o : ogeler(sayfa(s("ali"), "")))
            anahtarlar << o.section(u'=', 0, 0);
        // Takes the keys from the client's own lists, not from a copy here, so a key added there
        // without a row on the page fails this test by name.
        for (const core::MenuKomutu& m : core::yetki_menukomutlari())
            QVERIFY2(anahtarlar.contains(m.anahtar), qPrintable(m.anahtar));
        for (const QString& k : core::yetki_kartanahtarlari())
            QVERIFY2(anahtarlar.contains(k), qPrintable(k));
        // Every document kind the client opens and saves asks HAR_ + its code; a key missing
        // from the page stays undefined and refuses every user silently (F9, FA, FC were).
        for (int tip = 1; tip <= 16; ++tip) {
            const QString k = QStringLiteral("HAR_") + core::faturaKodu(tip);
            QVERIFY2(anahtarlar.contains(k), qPrintable(k));
        }
        QCOMPARE(QString::fromLatin1(core::kTicariModul), QStringLiteral("VELT_APPEXT_VELTTicari.dll"));
    }

    void ekranGoruntusu()
    {
        // The real dialog offscreen, groups opened, photographed, then closed without saving.
        seam().setScripted(false);
        const QString dosya = QStringLiteral(VELT_SCREENSHOT_DIR "/veltticari_modul_yetkileri.png");
        QVERIFY(QDir().mkpath(QStringLiteral(VELT_SCREENSHOT_DIR)));
        // Removes the picture of an earlier run, so the size check at the end can pass only on a
        // new one.
        QFile::remove(dosya);
        bool cekildi = false;
        // Declared apart from its value so the lambda can hand itself to the timer again. It holds
        // the locals by reference, which works because sayfa() does not return until the dialog is
        // closed.
        std::function<void()> bekle;
        bekle = [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d) {
                // No modal dialog is up yet, so it looks again in 20 ms.
                QTimer::singleShot(20, bekle);
                return;
            }
            const auto agaclar = d->findChildren<QTreeWidget*>();
            for (QTreeWidget* t : agaclar)
                if (t->columnCount() == 2 && t->topLevelItemCount() > 0) {
                    // Opens the menu group and the restriction group, where M_FINANSMAN,
                    // KISITLAMA_EKSISTOK and SURELIYETKIGUN from the input below show their
                    // changed values.
                    t->topLevelItem(0)->setExpanded(true);
                    t->topLevelItem(3)->setExpanded(true);
                }
            // Lets the event loop lay out and paint the opened rows before the picture is taken.
            QTest::qWait(50);
            cekildi = d->grab().save(dosya);
            // Ends the modal loop; without it sayfa() would wait for a user. The refusal is also
            // why the answer below is "X//".
            d->done(scm::kRed);
        };
        // Has to be queued before the call below, which blocks in the dialog's own event loop; the
        // timer fires inside that loop.
        QTimer::singleShot(0, bekle);
        QCOMPARE(sayfa(s("Satış Kullanıcı Grubu"), "M_FINANSMAN=1|CARITANIM=11|KISITLAMA_EKSISTOK=3|SURELIYETKIGUN=30|"),
                 QStringLiteral("X//"));
        QVERIFY(cekildi);
        QVERIFY(QFileInfo(dosya).size() > 0);
    }
};

// The class has Q_OBJECT in a .cpp file, so the moc output is included after it, below.
QTEST_MAIN(TstVeltticari)
#include "tst_veltticari.moc"
