// The main window's commands on the real window offscreen after a real start-up: the left
// menu's rights, expansion, layout and scrolling under mouse clicks, every tool-bar command's
// call in the opener table, the barcode line and the window keys under real key events, the
// desktop's click and popup, and the screenshot of the window with its left menu expanded.
#include "client_context.h"
#include "formliste.h"
#include "mdiform.h"
#include "notpencerefrm.h"
#include "recording_exports.h"
#include "solmenu.h"
#include "opener_recorder.h"
#include "startup_fixture.h"
#include "u_yetki.h"

#include "bind_scm_table.h"
#include "dbupdate/firm_test_database.h"
#include "ui/dialog_seam.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <cmath>
#include <functional>

using startuptest::Fixture;

namespace {

// Captions here hold Turkish letters, so the literals are read as UTF-8 before they are compared
// with the window's texts.
QString s(const char* t) { return QString::fromUtf8(t); }

// Every entry the commands reach records "entry arg arg ...", today's date written "bugün".
openertest::Recorder& recorder()
{
    // One recorder serves the whole run, made at its first use. Its list therefore outlives each
    // test's window, and recordOpeners empties it at every start-up.
    static openertest::Recorder r;
    return r;
}

// Works on a copy of the recorded calls, so the recorder keeps the real dates and the method can
// be asked again. The date is matched in Qt's ISO form anywhere in an entry, which lets an
// expected text such as "depoduzeltme.yeniFisAc bugün" hold on every day.
QStringList opened()
{
    return QStringList(recorder().calls).replaceInStrings(QDate::currentDate().toString(Qt::ISODate), s("bugün"));
}

// Empties the list first, so a test sees the calls of its own window only. The single assignments
// follow registerAll and so decide what these entries do, whatever it put there.
void recordOpeners(core::OpenerTable& t)
{
    openertest::Recorder& r = recorder();
    r.calls.clear();
    openertest::registerAll(t, r);
    t.barkodkomut.komutCalistir = r.entry(QStringLiteral("barkodkomut.komutCalistir"));
    t.faturalistesi2_ac = r.entry(QStringLiteral("faturalistesi2_ac"));
    t.toplufaturala.irsaliyeSecimiAc = r.entry(QStringLiteral("toplufaturala.irsaliyeSecimiAc"));
    t.sabitrapor_siparisdokum = r.entry(QStringLiteral("sabitrapor_siparisdokum"));
    t.depohareketliste_ac = r.entry(QStringLiteral("depohareketliste_ac"));
    t.bankakart.goster = r.entry<int>(QStringLiteral("bankakart.goster"), 1);
    t.ozelkodayar.ayarAc = r.entry(QStringLiteral("ozelkodayar.ayarAc"));
    t.carikodunvan.listeAc = r.entry(QStringLiteral("carikodunvan.listeAc"));
    t.stokkodunvan.listeAc = r.entry(QStringLiteral("stokkodunvan.listeAc"));
    t.carikodunvanrapor.raporAc = r.entry(QStringLiteral("carikodunvanrapor.raporAc"));
    t.stokkodunvanrapor.raporAc = r.entry(QStringLiteral("stokkodunvanrapor.raporAc"));
}

// The rights the openers behind the commands ask: card and document flags and every area
// level above 1 (the menu keys some openers ask too are each test's own).
void grantOpeners(core::TableLoginValues& login)
{
    QStringList keys;
    for (const char* card : {"CARITANIM", "STOKTANIM", "DEPOTANIM", "KASATANIM", "BANKAHESAPTANIM", "KREDIKARTITANIM",
                             "POSTANIM", "PORTFOYTANIM", "GELIRGIDERTANIM", "FIYATLISTETANIM", "GRUPTANIM",
                             "RECETETANIM", "KAMPANYATANIM"})
        keys << QLatin1String(card);
    // Each code becomes a right of its own, "F1" giving the key "HAR_F1".
    for (const char* code : {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "I1", "I2", "I3", "I4"})
        keys << QStringLiteral("HAR_") + QLatin1String(code);
    for (const QString& key : keys)
        login.moduleRights[QStringLiteral("VELT_APPEXT_VELTTicari.dll|") + key] = QStringLiteral("1");
    // The area levels start behind 99 filler characters, one character for each area: the first
    // area's level is at index 99, the next at 100. Taking the count from yetki_alanlari() keeps
    // the text long enough when areas are added.
    login.values[QStringLiteral("YETKI")] = QString(99, u'x') + QString(core::yetki_alanlari().size(), u'5');
}

// Stands in for the library's window chooser, so no test waits for a choice. It records the
// offered texts joined by "|" and returns -1, which is no index into the list. With one open
// window "Cari Kartı" the record is "VELT_SCM_teklisecim(Cari Kartı)".
int chooser(const QStringList* items, int)
{
    recording::calls() << QStringLiteral("VELT_SCM_teklisecim(%1)").arg(items->join(u'|'));
    return -1;
}

// The left menu's slot of `text` under the header `header`.
int slotOf(const core::SolMenu& menu, const QString& header, const QString& text)
{
    // The slots are one flat list in which a slot with indeks 0 is a header and the following ones
    // belong to it. The header is taken over before the comparison, so a header is found under
    // itself: ("Faturalar", "Faturalar") gives the header's own slot. Hidden slots are found too.
    QString current;
    for (int i = 0; i < menu.slotlar().size(); ++i) {
        const core::SolMenu::Slot& slot = menu.slotlar().at(i);
        if (slot.indeks == 0)
            current = slot.etiket->text();
        if (current == header && slot.etiket->text() == text)
            return i;
    }
    return -1;
}

void click(const core::SolMenu& menu, const QString& header, const QString& text)
{
    // A text that is not in the menu gives -1; the check then fails the test and leaves this
    // helper before the index is used. QVERIFY2 returns from the helper only, so the calling test
    // still runs its next line.
    const int i = slotOf(menu, header, text);
    QVERIFY2(i >= 0, qPrintable(header + u'/' + text));
    QTest::mouseClick(menu.slotlar().at(i).etiket, Qt::LeftButton);
}

// Resizes the window by what the panel `back` lacks of `wanted` pixels; true once it has them.
// The bands above it may take another row as a resize arranges them, which moves the panel by
// that row, so a test asks again until the panel has settled at its height.
bool resizedToPanelHeight(QWidget& window, const QWidget* back, int wanted)
{
    // Example: the window is 700 high, the panel 560 and 590 is wanted, so the window becomes 730.
    // If the bands wrap at that moment the panel ends elsewhere, this returns false, and the next
    // call corrects by the new difference.
    if (back->height() != wanted)
        window.resize(window.width(), window.height() + wanted - back->height());
    return back->height() == wanted;
}

QStringList visibleTexts(const core::SolMenu& menu, bool headers)
{
    QStringList texts;
    // isVisibleTo asks only about hiding below the menu panel. An entry scrolled out of view still
    // counts, while one under a collapsed header does not. The texts come in slot order, so
    // comparisons check the order as well.
    for (const core::SolMenu::Slot& slot : menu.slotlar())
        if (slot.panel->isVisibleTo(menu.solmenupanel()) && (slot.indeks == 0) == headers)
            texts << slot.etiket->text();
    return texts;
}

// Only adds rights; whatever the login already holds stays.
void grant(core::TableLoginValues& login, const QStringList& keys)
{
    for (const QString& key : keys)
        login.moduleRights[QStringLiteral("VELT_APPEXT_VELTTicari.dll|") + key] = QStringLiteral("1");
}

QStringList allMenuKeys(const core::SolMenu& menu)
{
    QStringList keys;
    // Slots without a key are left out, as there is no right to grant for them. A key shared by
    // several slots comes more than once, which does no harm because grant writes the same value
    // again.
    for (const core::SolMenu::Slot& slot : menu.slotlar())
        if (!slot.anahtar.isEmpty())
            keys << slot.anahtar;
    return keys;
}

// The headers that expand, in menu order. "Çıkış" is also a header but is kept out, because a
// click on it closes the window; the tests can therefore click every name in this list.
const QStringList kHeaders{"Genel İşlemler", "Kasa", "Cari Hesaplar", "Bankalar", "Faturalar", "Depo/Stok",
                           "Tanımlar", "Diğer"};

// The typed keys go where a person's would: to the widget that has the focus.
void type(const QString& text)
{
    // The focus is asked again for each letter, because a key can move it: the Q of "QDH1234"
    // takes the focus to the barcode line, and the rest must follow it there. Only Latin-1 letters
    // can be typed this way.
    for (const QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

} // namespace

// Each test gets a fresh firm database from init(), then calls start() with the menu keys it
// needs, acts on the window with clicks, keys or triggers, and compares what was recorded.
// Commands that open something leave their call in opened(); calls into the libraries go to
// recording::calls(). start() empties only the first list, so a test that reads the second one
// clears it itself.
class TestMdiKomutlar : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::TestDatabase> tdb_;
    // Declared after tdb_, so it is also destroyed before it: the window works on a connection to
    // that database.
    std::unique_ptr<Fixture> f_;

    // Valid only after start(), since init() makes the database but no window.
    core::Tmdiform& w() { return *f_->window; }
    core::SolMenu& menu() { return f_->window->solMenu(); }

    // A window after its start-up, granted `keys` (all keys of the left menu when `all`).
    void start(const QStringList& keys, bool all = false)
    {
        // Rights and recorders are put in place before showAndWait, so that start-up already finds
        // them. Checks in here return from this helper only.
        f_ = std::make_unique<Fixture>(tdb_->connectionText());
        if (all) {
            // The keys are known only from the slots, which do not exist before the window is
            // shown, so the hook that makes them is called early.
            w().kancalar.solMenuOlustur(); // the slots, for their keys
            grant(*f_->login, allMenuKeys(w().solMenu()));
        }
        grant(*f_->login, keys);
        grantOpeners(*f_->login);
        recordOpeners(f_->context->openers);
        // A fixed size before showing gives the band and menu checks the same starting geometry
        // each time.
        w().resize(1024, 700);
        QVERIFY(f_->showAndWait());
        // Without an active window Qt reports no focus widget, and both type() and the shortcuts
        // depend on one.
        w().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w()));
    }

private slots:
    void initTestCase()
    {
        // Button widths and row breaks follow the font, so it is set here instead of being left to
        // the machine's default.
        QApplication::setFont(QFont(QStringLiteral("Arial"), 8));
        ui::DialogSeam::instance().setScripted(true);
        startuptest::installStandIns();
        // Set after installStandIns, so this chooser is the one left in the export table.
        core::bind::scmExports().teklisecim = &chooser;
        VELT_RECORD(core::bind::scmExports(), SCM, hesapmakinesi)
        VELT_RECORD(core::bind::scmExports(), SCM, ayar_dllparametre)
    }
    // Qt Test calls this before every test function and also before every data row, so each row
    // works on a database of its own. The macro leaves it in a local, which is moved into the
    // member to outlive this method.
    void init()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        tdb_ = std::move(tdb);
    }
    // The window goes before the database it is connected to.
    void cleanup()
    {
        f_.reset();
        tdb_.reset();
    }

    void onlyPermittedGroupsAndEntriesShow()
    {
        // One invoice key is enough to bring up the header "Faturalar". "Diğer" and "Çıkış" show
        // even without any key, as exitHeaderClosesTheWindow checks with an empty list. All groups
        // start collapsed, hence no entries until the header is clicked; a second click collapses
        // it again.
        start({QStringLiteral("M_FATURA_GIDER")});
        QCOMPARE(visibleTexts(menu(), true), (QStringList{"Faturalar", s("Diğer"), s("Çıkış")}));
        QVERIFY(visibleTexts(menu(), false).isEmpty());
        click(menu(), s("Faturalar"), s("Faturalar"));
        QCOMPARE(visibleTexts(menu(), false), QStringList{s("Gider Faturası")});
        QVERIFY(opened().isEmpty()); // a header that expands runs nothing
        click(menu(), s("Faturalar"), s("Gider Faturası"));
        QCOMPARE(opened(), QStringList{s("fatura.yeniEvrakAc F6 false bugün 0 yenilemesiz")});
        click(menu(), s("Faturalar"), s("Faturalar"));
        QVERIFY(visibleTexts(menu(), false).isEmpty());
    }

    // Each row grants a single key and expects exactly one entry under "Tanımlar". An entry tied
    // to another row's key would show the wrong text here, and one opening the wrong card would
    // record another call.
    void definitionEntriesFollowTheirOwnKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("call");
        QTest::newRow("kasa") << "M_KASATANIM" << s("Kasa Kartı") << "kasatanim.yeniKartAc";
        QTest::newRow("banka") << "M_BANKAHESAPTANIM" << s("Banka Hesap Kartı") << "bankahesaptanim.yeniKartAc";
        QTest::newRow("kredi") << "M_KREDIKARTITANIM" << s("Kredi Kartı") << "kredikartitanim.yeniKartAc";
        QTest::newRow("pos") << "M_POSTANIM" << s("Pos Kartı") << "postanim.yeniKartAc";
        QTest::newRow("grup") << "M_GRUPTANIM" << s("Grup Kartları") << "gruptanim.grupAc -1";
    }
    void definitionEntriesFollowTheirOwnKeys()
    {
        QFETCH(QString, key);
        QFETCH(QString, entry);
        QFETCH(QString, call);
        start({key});
        QCOMPARE(visibleTexts(menu(), true), (QStringList{s("Tanımlar"), s("Diğer"), s("Çıkış")}));
        click(menu(), s("Tanımlar"), s("Tanımlar"));
        QCOMPARE(visibleTexts(menu(), false), QStringList{entry});
        click(menu(), s("Tanımlar"), entry);
        QCOMPARE(opened(), QStringList{call});
    }

    void exitHeaderClosesTheWindow()
    {
        start({});
        QCOMPARE(visibleTexts(menu(), true), (QStringList{s("Diğer"), s("Çıkış")}));
        click(menu(), s("Diğer"), s("Diğer"));
        QCOMPARE(visibleTexts(menu(), false), (QStringList{s("Kullanıcı Değiştir"), "Kilitle", s("Hakkında")}));
        click(menu(), s("Diğer"), s("Hakkında"));
        QCOMPARE(opened(), QStringList{"about.goster"});
        click(menu(), s("Çıkış"), s("Çıkış"));
        // The fixture notes the exit code instead of ending the process, so the test can still
        // compare. One 0 means closed exactly once, without an error code.
        QCOMPARE(f_->terminations, QList<int>{0});
    }

    void layoutAndScrolling()
    {
        start({}, true);
        const core::SolMenu& m = menu();
        QScrollBar* bar = m.solpanelkaydirma();
        QVERIFY(!bar->isVisible());
        QCOMPARE(visibleTexts(m, true), kHeaders + QStringList{s("Çıkış")});
        for (const QString& header : kHeaders)
            click(m, header, header);
        // With every group open there are 8 headers, 45 entries and "Çıkış", 54 rows in all; at 20
        // pixels each the panel is 1080 high. A new menu entry changes both numbers and the window
        // heights calculated below.
        QCOMPARE(visibleTexts(m, false).size(), 45);
        QCOMPARE(m.solmenupanel()->height(), 54 * 20);
        // Tops n × 20 + 2, headers bold at 25, entries regular at 35.
        const core::SolMenu::Slot& tenth = m.slotlar().at(9);
        // While everything is open a slot's index is also its row, so the tenth slot lies at 9 ×
        // 20 + 2 = 182. Slot 54 comes after the 54 rows in use and must stay hidden.
        QCOMPARE(tenth.panel->geometry().top(), 9 * 20 + 2);
        QCOMPARE(tenth.etiket->x(), 25);
        QVERIFY(tenth.etiket->font().bold());
        QCOMPARE(m.slotlar().at(10).etiket->x(), 35);
        QVERIFY(!m.slotlar().at(10).etiket->font().bold());
        QVERIFY(!m.slotlar().at(54).panel->isVisibleTo(m.solmenupanel()));

        // The maximum rounds half to even: window heights giving x.5 steps both ways.
        QWidget* back = w().solmenuarkapanel;
        for (const double steps : {24.5, 25.5, 30.0}) {
            // Turns the steps that do not fit into a panel height: 24.5 gives 1080 - 490 = 590,
            // 25.5 gives 570 and 30 gives 480. The expected maxima are 24 + 1 = 25, 26 + 1 = 27
            // and 30 + 1 = 31.
            const int wanted = int(54 * 20 - steps * 20);
            QTRY_VERIFY2(resizedToPanelHeight(w(), back, wanted), qPrintable(QString::number(back->height())));
            QVERIFY(bar->isVisible());
            QCOMPARE(bar->maximum(), int(std::nearbyint(steps)) + 1);
        }
        // nearbyint follows the current rounding mode. This checks that the mode really is half to
        // even, as the expected maxima above were calculated with the same function and would move
        // along with it.
        QCOMPARE(QList<int>({int(std::nearbyint(24.5)), int(std::nearbyint(25.5))}), QList<int>({24, 26}));
        bar->setValue(3);
        // At value 3 the panel stands at -66, that is 22 pixels for each step, although the rows
        // are 20 apart.
        QCOMPARE(m.solmenupanel()->y(), -66);
        // Slot 16 lies at 16 × 20 + 2 = 322 in the panel, so after scrolling it is at 322 - 66 =
        // 256 and within the visible part, where the pointer can reach it.
        QLabel* hovered = m.slotlar().at(16).etiket;
        QTest::mouseMove(w().windowHandle(), hovered->mapTo(&w(), QPoint(3, 3))); // through the window, as a pointer moves
        QTRY_COMPARE(hovered->palette().color(QPalette::WindowText), QColor(Qt::green));
        QCOMPARE(m.slotlar().at(15).etiket->palette().color(QPalette::WindowText), QColor(Qt::white));
        // The added 66 undoes the scrolling: 107 in the panel is 41 pixels below the top of the
        // visible part.
        QTest::mouseMove(w().windowHandle(), m.solmenupanel()->mapTo(&w(), QPoint(1, 66 + 2 * 20 + 1))); // beside the slots
        QTRY_COMPARE(hovered->palette().color(QPalette::WindowText), QColor(Qt::white));

        const QString shot = QCoreApplication::applicationDirPath() + QStringLiteral("/client_screenshots");
        QDir().mkpath(shot);
        // Back to the top, so the picture begins with the first header.
        bar->setValue(0);
        w().resize(1280, 760); // the bands "Tanımlar" and "Diğer" share a row from 1280 pixels on
        QTRY_COMPARE(w().height(), 760);
        QVERIFY(w().grab().save(shot + QStringLiteral("/mdiform_solmenu.png")));

        // A second click on each header collapses it. The remaining rows fit again, so the bar
        // hides and the panel returns to its resting place at 2. None of the header clicks may
        // have run a command.
        for (const QString& header : kHeaders)
            click(m, header, header);
        QVERIFY(!bar->isVisible());
        QCOMPARE(m.solmenupanel()->y(), 2);
        QCOMPARE(bar->y(), 2);
        QVERIFY(opened().isEmpty());
    }

    // At 1024 pixels and wider every button of the three bands shows: none waits behind a
    // band's "››" button and every band lies within the window.
    void bandsShowEveryButton()
    {
        start({}, true);
        // The width goes back to 1024 at the end, because the bands must also wrap correctly after
        // they have shared a row.
        for (const int genislik : {1024, 1280, 1024}) {
            w().resize(genislik, 700);
            QTRY_COMPARE(w().width(), genislik);
            // Lets the resize and the new band arrangement take effect before their geometry is
            // read.
            QCoreApplication::processEvents();
            for (QToolBar* bant : std::as_const(w().bantlar)) {
                // right() is the last pixel inside the band, so at a width of 1024 it may be 1023
                // at most.
                QVERIFY2(bant->geometry().right() < genislik, qPrintable(bant->windowTitle()));
                for (QAction* a : bant->actions())
                    if (a->isVisible())
                        QTRY_VERIFY2(bant->widgetForAction(a)->isVisible(), qPrintable(a->text()));
            }
        }
        // A click on a drop-down button opens its list and runs no command; once the list has
        // closed with the mouse elsewhere, the button drops its raised hover frame.
        recorder().calls.clear();
        // Counts the buttons really clicked. Invisible ones are skipped, and without the minimum
        // of four at the end the loop could pass without testing anything.
        int tiklanan = 0;
        for (const char* metin : {"Fatura", "İrsaliye", "Sipariş", "Depo Yük.", "Kart Detay", "Eklentiler",
                                  "Raporlama", "Ayarlar"}) {
            QAction* a = w().komut(s(metin));
            QVERIFY2(a && a->menu(), metin);
            QToolButton* b = nullptr;
            // A command sits in one band and the other bands give null for it, so all are searched
            // until a button is found.
            for (QToolBar* bant : w().bantlar)
                if (!b)
                    b = qobject_cast<QToolButton*>(bant->widgetForAction(a));
            QVERIFY2(b, metin);
            QCOMPARE(b->popupMode(), QToolButton::MenuButtonPopup);
            if (!b->isVisible())
                continue; // hidden by this user's menu keys
            ++tiklanan;
            QPointer<QMenu> acilan;
            // It must run before the click, because mouseClick may not return until the list has
            // closed. Each tick looks for an open popup and does nothing while there is none.
            QTimer bekci; // closes the list once it is up, as a second click would
            bekci.setInterval(10);
            QObject::connect(&bekci, &QTimer::timeout, [&acilan, &bekci] {
                acilan = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (!acilan)
                    return;
                bekci.stop();
                // The pointer leaves before the list closes; otherwise the button would rightly
                // remain under the mouse and the later check could not succeed.
                QCursor::setPos(0, 0);
                acilan->close();
            });
            bekci.start();
            // Puts the real pointer where the click goes, so that its later departure is a true
            // change for the button.
            QCursor::setPos(b->mapToGlobal(QPoint(5, b->height() / 2)));
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2)); // on the caption
            // Proves that the popup that came up is this button's own list and not another one.
            QTRY_COMPARE(acilan.data(), a->menu());
            QTRY_VERIFY2(!b->underMouse(), metin);
        }
        QVERIFY(tiklanan >= 4);
        QVERIFY(opened().isEmpty());
        const QString shot = QCoreApplication::applicationDirPath() + QStringLiteral("/client_screenshots");
        QDir().mkpath(shot);
        QVERIFY(w().grab().save(shot + QStringLiteral("/mdiform_bantlar_1024.png")));
    }

    // A menu hides a single "&" as a shortcut mark: every button and item shows its caption as
    // written, "&" included, and the caption the clerk reads finds its command.
    void captionsShowAsWritten()
    {
        start({}, true);
        QAction* ayarlar = w().komut(s("Ayarlar"));
        QVERIFY(ayarlar && ayarlar->menu());
        QStringList gorunen;
        // iconText() is derived from the text with the shortcut mark removed, where "&&" becomes
        // "&". A caption stored with a single "&" would come out here as "FaturaMatbu Evrak
        // Dizaynı".
        for (QAction* a : ayarlar->menu()->actions())
            if (!a->isSeparator())
                gorunen << a->iconText();
        QCOMPARE(gorunen, (QStringList{s("Fatura&Matbu Evrak Dizaynı"), s("Özel Kod Tanımları"), s("DLL Parametreleri")}));

        // A std::function, because the lambda calls itself for the drop-down lists and their
        // submenus.
        std::function<void(const QList<QAction*>&)> hepsi = [&](const QList<QAction*>& actions) {
            for (QAction* a : actions) {
                if (a->isSeparator() || a->text().isEmpty() || a->menu() == w().eklentilerMenusu)
                    continue;
                // Looking up the caption must give back this very action, so two commands with the
                // same caption would fail here as well. The check returns from the lambda only.
                QVERIFY2(w().komut(a->iconText()) == a, qPrintable(a->iconText()));
                if (a->menu())
                    hepsi(a->menu()->actions());
            }
        };
        for (QToolBar* bant : std::as_const(w().bantlar))
            hepsi(bant->actions());

        // popup() returns at once, unlike exec(), so the test can go on to take the picture of the
        // open menu.
        ayarlar->menu()->popup(w().mapToGlobal(QPoint(200, 60)));
        QVERIFY(QTest::qWaitForWindowExposed(ayarlar->menu()));
        const QString shot = QCoreApplication::applicationDirPath() + QStringLiteral("/client_screenshots");
        QDir().mkpath(shot);
        QVERIFY(ayarlar->menu()->grab().save(shot + QStringLiteral("/mdiform_ayarlar_menusu.png")));
        ayarlar->menu()->close();
    }

    void toolBarCommands_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("call");
        // The caption serves both as the row's name and as the key for finding the command; the
        // second text is the one call expected. Rows such as "Satış Faturası" and "Alış Faturası"
        // differ only in the code passed on, F2 against F1.
        const auto row = [](const char* item, const char* call) { QTest::newRow(item) << s(item) << s(call); };
        row("Finansman", "kasa.goster");
        row("Satış Faturası", "fatura.yeniEvrakAc F2 false bugün 0 yenilemesiz");
        row("Alış Faturası", "fatura.yeniEvrakAc F1 false bugün 0 yenilemesiz");
        row("Gelir Faturası", "fatura.yeniEvrakAc F5 false bugün 0 yenilemesiz");
        row("Satış (Alınan) Fiyat Farkı Faturası", "fatura.yeniEvrakAc F8 false bugün 0 yenilemesiz");
        row("Fatura Listesi", "faturalistesi2_ac");
        row("İrsaliye Birleştirerek Faturalaştırma", "toplufaturala.irsaliyeSecimiAc");
        row("Satış İade İrsaliye", "fatura.yeniEvrakAc I4 false bugün 0 yenilemesiz");
        row("Satış Siparişi", "siparis.yeniSiparisAc 2 false");
        row("Sipariş Listesi", "sabitrapor_siparisdokum [] pencere");
        row("Depo Çıkışı", "depoarasihareket2.yeniFisAc 2 bugün");
        row("Fiyatlı Depo Girişi", "depoarasihareketfiyatli2.yeniFisAc 4 bugün");
        row("Depo Hareket Fiş Listesi", "depohareketliste_ac");
        row("Depo Sayım / Düzeltme Fişi", "depoduzeltme.yeniFisAc bugün");
        row("Depo İrsaliyesi", "depoirsaliyeyazdir.depoIrsaliyesiAc");
        row("İmalat", "imalatgiris.yeniFisAc");
        row("Fiyat Kontrol", "fiyatliste.stokFiyatlariAc");
        row("Stok Fiyatlandırma Tablosu", "toplufiyatdegisiklik.tabloAc");
        row("Pos Detayı", "caridetay.detayAc 0 4");
        row("Stok Kod Ünvan Tablosu", "stokkodunvan.listeAc yok");
        row("Cari Kod Ünvan Raporları", "carikodunvanrapor.raporAc");
        row("Stok Kartları Listesi", "stokkodunvanrapor.raporAc");
        row("Stok", "stoktanim.yeniKartAc");
        row("Gel/Gid.K.", "gelirgidertanim.yeniKartAc");
        row("Banka", "bankakart.goster");
        row("Grup", "gruptanim.grupAc -1");
        row("Özel Kod Tanımları", "ozelkodayar.ayarAc");
        row("Hatırlatmalar", "hatirlatma.tarihAc false bugün bugün");
        row("Hakkında", "about.goster");
    }
    void toolBarCommands()
    {
        QFETCH(QString, item);
        QFETCH(QString, call);
        start({QStringLiteral("M_FINANSMAN"), QStringLiteral("M_FIYATKONTROL"), QStringLiteral("M_BASITIMALAT")});
        QAction* a = w().komut(item);
        QVERIFY(a);
        // trigger() runs the action itself, so a row does not need its button to be on screen.
        // Comparing the whole list also shows that nothing else was opened.
        a->trigger();
        QCOMPARE(opened(), QStringList{call});
    }

    void reportsCalculatorDropDownsAndDesktop()
    {
        start({});
        // start() does not empty this list, so whatever earlier steps left in it must go before
        // the comparison.
        recording::calls().clear();
        w().komut(s("Raporlama Uygulaması"))->trigger();
        QCOMPARE(recording::calls(), QStringList{"VELT_RPR_raporlama_ac('" + w().programKlasoru + "SQLRep')"});
        QCOMPARE(w().komut(QStringLiteral("Raporlama"))->menu()->defaultAction(), w().komut(s("Raporlama Uygulaması")));
        // The report browser: pointed at SQLRep/Hazir, restored from minimised, in the bar.
        QWidget browser;
        browser.setWindowTitle(QStringLiteral("Raporlar"));
        // Replaces the recorder's entry because the command works on the window it gets back. The
        // window is handed over minimised, so the check below shows that the command restores it.
        f_->context->openers.sqlraporbul.goster = [&browser](const QString& folder) {
            recorder().calls << QStringLiteral("sqlraporbul.goster ") + folder;
            browser.showMinimized();
            return &browser;
        };
        w().komut(QStringLiteral("Standart Raporlama"))->trigger();
        QCOMPARE(opened(), QStringList{"sqlraporbul.goster " + w().programKlasoru + "SQLRep/Hazir"});
        QVERIFY(!(browser.windowState() & Qt::WindowMinimized));
        QCOMPARE(w().formListe().acikPencereler(), QList<QWidget*>{&browser});
        w().komut(QStringLiteral("Standart Raporlama"))->trigger(); // shown again: still one entry
        QCOMPARE(w().formListe().acikPencereler(), QList<QWidget*>{&browser});
        // Takes the browser off the window list again; the chooser further down must be offered
        // "Cari Kartı" alone.
        core::formliste_kaldir(&browser);

        // The layout designer is made once and shown again while it is open.
        int designers = 0;
        // Becomes null when the designer is deleted, so the test never holds a dangling pointer.
        QPointer<QWidget> designer;
        f_->context->openers.faturadizayn.goster = [&designers, &designer] {
            ++designers;
            designer = new QWidget;
            designer->show();
            return designer.data();
        };
        QAction* design = w().komut(s("Fatura&Matbu Evrak Dizaynı"));
        design->trigger();
        design->trigger();
        QCOMPARE(designers, 1);
        // Deleting stands for closing the designer. Two triggers before it made one designer, and
        // the next trigger has to make the second.
        delete designer.data();
        design->trigger();
        QCOMPARE(designers, 2);
        delete designer.data();
        recording::calls().clear();
        w().komut(s("VELT_SCM Kütüphane Parametreleri"))->trigger();
        QCOMPARE(recording::calls(), QStringList{"VELT_SCM_ayar_dllparametre()"});
        QCOMPARE(w().bantlar.size(), 3);
        QCOMPARE(w().bantlar.at(1)->windowTitle(), s("Tanımlar"));

        recording::calls().clear();
        QTest::keyClick(&w(), Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(recording::calls(), QStringList{"VELT_SCM_hesapmakinesi(0, 0)"});

        // The desktop: a click opens the window chooser, a right click the popup.
        QWidget card;
        card.setWindowTitle(s("Cari Kartı"));
        // The card is never shown; being in the window list is enough for the chooser to offer it.
        core::formliste_ekle(&card);
        recording::calls().clear();
        QTest::mouseClick(w().Image1, Qt::LeftButton, {}, QPoint(300, 300));
        QCOMPARE(recording::calls(), QStringList{s("VELT_SCM_teklisecim(Cari Kartı)")});
        recording::calls().clear();
        w().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w()));
        QTest::keyClick(&w(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(recording::calls(), QStringList{s("VELT_SCM_teklisecim(Cari Kartı)")});
        // The event is built by hand, because a simulated right click sent to a widget brings only
        // mouse events and no context menu event.
        QContextMenuEvent right(QContextMenuEvent::Mouse, QPoint(300, 300), w().Image1->mapToGlobal(QPoint(300, 300)));
        QApplication::sendEvent(w().Image1, &right);
        QTRY_VERIFY(w().PopupMenu1->isVisible());
        QStringList items;
        for (const QAction* a : w().PopupMenu1->actions())
            items << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(items, (QStringList{s("Masaüstü Notu"), "-", "Kilitle [Alt+L]", s("Kullanıcı Değiştir [Alt+Q]"), "-",
                                     s("Çıkış [Alt+X]")}));
        w().PopupMenu1->close();

        // The lock and the credits reach their hooks; Alt+X closes like "Kapat (Alt+X)".
        int locks = 0, credits = 0, notes = 0;
        // The hooks are replaced by counters on the running window, so the keys and clicks that
        // follow must reach them at the time of use.
        w().kancalar.kilitle = [&locks] { ++locks; };
        w().kancalar.gizliKrediler = [&credits] { ++credits; };
        w().kancalar.masaustuNotu = [&notes] { ++notes; };
        w().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w()));
        QTest::keyClick(&w(), Qt::Key_L, Qt::AltModifier);
        // The separators count as actions too: index 2 is "Kilitle [Alt+L]" and index 0 is
        // "Masaüstü Notu".
        w().PopupMenu1->actions().at(2)->trigger();
        w().PopupMenu1->actions().at(0)->trigger();
        QTest::mouseClick(w().Label1, Qt::LeftButton);
        QTest::mouseClick(w().Label6, Qt::LeftButton);
        // Two locks from Alt+L and the popup item, two credits from the clicks on Label1 and
        // Label6, one note from the popup.
        QCOMPARE(QList<int>({locks, credits, notes}), QList<int>({2, 2, 1}));
        QTest::keyClick(&w(), Qt::Key_X, Qt::AltModifier);
        QCOMPARE(f_->terminations, QList<int>{0});
    }

    void menuKeysHideCommandsAndEmptyDropDowns()
    {
        // A drop-down shows as long as one of its items does. The first key keeps "Depo Hareket
        // Fiş Listesi" and with it "Depo Yük.", the second does the same for "Gider Faturası" and
        // "Fatura", while "İrsaliye" has no permitted item left and disappears.
        start({QStringLiteral("M_DH_DEPOHAREKETLISTE"), QStringLiteral("M_FATURA_GIDER"), QStringLiteral("M_STOKTANIM")});
        // Reads the action's own visible flag, which says nothing about whether its button has
        // room on the screen.
        const auto visible = [this](const char* caption) { return w().komut(s(caption))->isVisible(); };
        QVERIFY(visible("Depo Yük."));
        QVERIFY(visible("Depo Hareket Fiş Listesi"));
        QVERIFY(!visible("Depo İrsaliyesi"));
        QVERIFY(!visible("İrsaliye")); // all four waybill items hidden
        QVERIFY(visible("Fatura"));
        QVERIFY(visible("Gider Faturası"));
        QVERIFY(!visible("Satış Faturası"));
        QVERIFY(!visible("Finansman"));
        QVERIFY(!visible("Eklentiler"));
        QVERIFY(!visible("Fiyat Kontrol"));
        QVERIFY(!visible("Stok Fiyatlandırma Tablosu"));
        QVERIFY(visible("Stok"));
        QVERIFY(!visible("Kasa"));
        QVERIFY(visible("Kapat (Alt+X)")); // commands without a key stay
    }

    void barcodeLine()
    {
        start({});
        QLineEdit* line = w().Edit1;
        // The line starts with its own name as text. The first scan has to replace it: "QDH1234"
        // is expected below, not "Edit1QDH1234".
        QCOMPARE(line->text(), QStringLiteral("Edit1"));
        QVERIFY(line->isVisible());
        QVERIFY(w().solpanel->geometry().contains(line->geometry())); // hidden behind the left panel
        type(QStringLiteral("QDH1234"));
        QCOMPARE(QApplication::focusWidget(), line);
        QCOMPARE(line->text(), QStringLiteral("QDH1234"));
        QTest::keyClick(line, Qt::Key_Return);
        // The leading Q only marks a scan and is not part of the command: "QDH1234" is run as
        // "DH1234". Enter also empties the line for the next scan.
        QCOMPARE(opened(), QStringList{"barkodkomut.komutCalistir DH1234"});
        QVERIFY(line->text().isEmpty());

        // A second scan while the line has the focus starts afresh.
        type(QStringLiteral("QS9"));
        // The Q replaces what an unfinished scan left behind, so the line holds "QST5" and not
        // "QS9QST5".
        type(QStringLiteral("QST5"));
        QCOMPARE(line->text(), QStringLiteral("QST5"));
        line->clear();

        recorder().calls.clear();
        // The line still has the focus, so these letters land in it without a Q. Enter then runs
        // nothing but empties the line all the same.
        type(QStringLiteral("X12"));
        QCOMPARE(line->text(), QStringLiteral("X12"));
        QTest::keyClick(line, Qt::Key_Return);
        QVERIFY(opened().isEmpty());
        QVERIFY(line->text().isEmpty());

        // Q typed into a desktop note (a child of the window) is the clerk's own letter: it stays
        // in the note, and the Enter after it is the note's new line, not a barcode command.
        recorder().calls.clear();
        // Owned by its parent Panel5, which deletes it with the window.
        auto* note = new core::Tnotpencerefrm(w().Panel5);
        note->show();
        note->list->setFocus();
        QCOMPARE(QApplication::focusWidget(), note->list);
        // Has both a capital and a small q, as neither may be taken for the start of a scan.
        type(QStringLiteral("Qara q"));
        QTest::keyClick(note->list, Qt::Key_Return);
        QCOMPARE(note->satirlar(), (QStringList{QStringLiteral("Qara q"), QString()}));
        QCOMPARE(QApplication::focusWidget(), note->list);
        QVERIFY(line->text().isEmpty());
        QVERIFY(opened().isEmpty());

        // Q typed in another window's field stays there.
        QWidget other;
        auto* field = new QLineEdit(&other);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // The focus is set after the window has become active, so the letters go to a field that
        // really has it.
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("Qara"));
        QCOMPARE(field->text(), QStringLiteral("Qara"));
        QVERIFY(line->text().isEmpty());
    }
};

// Creates the QApplication and runs the private slots in their order of declaration. The .moc file
// is included below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestMdiKomutlar)
#include "test_mdi_komutlar.moc"
