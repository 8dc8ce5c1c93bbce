// Every command of the main window on the demo firm: the demo set-up writes its firm into a
// temporary folder, the real main window logs into it with every area's openers filled in as
// the program does and the demo user's rights, and each tool-bar command, drop-down item and
// left-menu entry is triggered in turn with the dialog seam answering. Each must reach its
// first useful step (a window, a picker or a question of its own), not a stop message that a
// missing card, series, layout, warehouse or cash desk of the demo would cause. The demo's bank,
// POS, credit-card and income/expense cards are found by their pickers' own statements, and an
// expense invoice typed on the rent card saves its line.
#include "accounts/fixed_reports.h"

#include "all_openers.h"
#include "bind_dbu_table.h"
#include "bind_scm_table.h"
#include "mdiform.h"
#include "opener_recorder.h"
#include "recording_exports.h"
#include "sec_tanim.h"
#include "solmenu.h"
#include "stock/stok_hareket_dokumu.h"
#include "startup_fixture.h"
#include "u_sec_cari.h"
#include "u_sec_cek.h"
#include "u_yetki.h"

#include "ticari_yetkileri.h"
#include "db/connection.h"
#include "db/dataset.h"
#include "ui/dialog_seam.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <memory>

using startuptest::Fixture;
using ui::DialogSeam;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// One command as a clerk reaches it: "bar/caption", "bar/drop-down/item" or "left/header/entry".
struct Command {
    QString name;
    std::function<void()> run;
};

// The demo user's rights, as the demo set-up gives them: every menu key, every card and
// movement flag, and the highest level in every area.
void grantDemoRights(core::TableLoginValues& login)
{
    const QString module = QStringLiteral("VELT_APPEXT_VELTTicari.dll|");
    for (const ticari::YetkiTanimi& r : ticari::menuYetkileri())
        login.moduleRights[module + r.anahtar] = QStringLiteral("1");
    for (const auto* flags : {&ticari::kartYetkileri(), &ticari::hareketYetkileri()})
        for (const ticari::YetkiTanimi& r : *flags)
            login.moduleRights[module + r.anahtar] = QStringLiteral("111111");
    login.values[QStringLiteral("YETKI")] = QString(99, u'x') + QString(core::yetki_alanlari().size(), u'5');
}

// The items of a drop-down, a sub-menu's items in its place.
void addMenuItems(QList<Command>& out, const QString& prefix, const QMenu& menu)
{
    for (QAction* item : menu.actions()) {
        if (!item->isVisible() || !item->isEnabled() || item->isSeparator() || item->text().isEmpty())
            continue;
        if (item->menu())
            addMenuItems(out, prefix + item->iconText() + u'/', *item->menu());
        else
            out << Command{prefix + item->iconText(), [item] { item->trigger(); }};
    }
}

// The commands of the bands (a drop-down's items one by one) and of the left menu, as shown.
QList<Command> commandsOf(core::Tmdiform& w)
{
    QList<Command> out;
    for (QToolBar* bar : std::as_const(w.bantlar))
        for (QAction* a : bar->actions()) {
            if (!a->isVisible() || a->isSeparator() || a->text().isEmpty())
                continue;
            const QString name = bar->windowTitle() + u'/' + a->iconText();
            if (a->menu())
                addMenuItems(out, name + u'/', *a->menu());
            else
                out << Command{name, [a] { a->trigger(); }};
        }
    QString header;
    for (const core::SolMenu::Slot& slot : w.solMenu().slotlar()) {
        if (slot.indeks == 0)
            header = slot.etiket->text();
        else if (slot.izinli && slot.komut)
            out << Command{QStringLiteral("Sol/") + header + u'/' + slot.etiket->text(), slot.komut};
    }
    return out;
}

// What each command of the demo reaches first: a window by its caption ("pencere:"), a dialog
// of its own ("kind:text"), or a call into the report library (its start). An empty step marks
// the session's commands (lock, user change, close), which are listed but not run here.
struct Step {
    const char* command;
    const char* first;
};
const Step kSteps[] = {
        {"Genel İşlemler/Finansman", "pencere:Finansal Döküm"},
        {"Genel İşlemler/Fatura/Satış Faturası", "pencere:Yeni Satış Faturası"},
        {"Genel İşlemler/Fatura/Alış Faturası", "pencere:Yeni Alış Faturası"},
        {"Genel İşlemler/Fatura/Alış İade Faturası", "pencere:Yeni Alış İade Faturası"},
        {"Genel İşlemler/Fatura/Satış İade Faturası", "pencere:Yeni Satış İade Faturası"},
        {"Genel İşlemler/Fatura/Gelir Faturası", "pencere:Yeni Gelir Faturası"},
        {"Genel İşlemler/Fatura/Gider Faturası", "pencere:Yeni Gider Faturası"},
        {"Genel İşlemler/Fatura/Alış (Kesilen) Fiyat Farkı Faturası", "pencere:Yeni Alış Fiyat Farkı Faturası"},
        {"Genel İşlemler/Fatura/Satış (Alınan) Fiyat Farkı Faturası", "pencere:Yeni Satış Fiyat Farkı Faturası"},
        {"Genel İşlemler/Fatura/Fatura Listesi", "pencere:Fatura Listesi"},
        {"Genel İşlemler/Fatura/İrsaliye Birleştirerek Faturalaştırma", "sec:Cari Hesap"},
        {"Genel İşlemler/İrsaliye/Alış İrsaliye", "pencere:Yeni Alış İrsaliyesi"},
        {"Genel İşlemler/İrsaliye/Satış İrsaliye", "pencere:Yeni Satış İrsaliyesi"},
        {"Genel İşlemler/İrsaliye/Alış İade İrsaliye", "pencere:Yeni Alış İade İrsaliyesi"},
        {"Genel İşlemler/İrsaliye/Satış İade İrsaliye", "pencere:Yeni Satış İade İrsaliyesi"},
        {"Genel İşlemler/Sipariş/Alış Siparişi", "pencere:Yeni Mal Alış Sipariş Fişi"},
        {"Genel İşlemler/Sipariş/Satış Siparişi", "pencere:Yeni Satış Sipariş Fişi"},
        {"Genel İşlemler/Sipariş/Sipariş Listesi", "kütüphane:VELT_RPR_raporac_dosyadan_parametreli"},
        {"Genel İşlemler/Depo Yük./Depolar Arası Hareket", "pencere:Yeni Depolar Arası Hareket Fişi"},
        {"Genel İşlemler/Depo Yük./Depo Girişi", "pencere:Yeni Depo Giriş Fişi"},
        {"Genel İşlemler/Depo Yük./Depo Çıkışı", "pencere:Yeni Depo Çıkış Fişi"},
        {"Genel İşlemler/Depo Yük./Fiyatlı Depolar Arası Hareket", "pencere:Yeni Depolar Arası Hareket Fişi"},
        {"Genel İşlemler/Depo Yük./Fiyatlı Depo Girişi", "pencere:Yeni Depo Giriş Fişi"},
        {"Genel İşlemler/Depo Yük./Fiyatlı Depo Çıkışı", "pencere:Yeni Depo Çıkış Fişi"},
        {"Genel İşlemler/Depo Yük./Depo Hareket Fiş Listesi", "pencere:Depo Hareket Fiş Listesi"},
        {"Genel İşlemler/Depo Yük./Depo Sayım / Düzeltme Fişi", "pencere:Yeni Depo Düzeltme/Sayım Fişi"},
        {"Genel İşlemler/Depo Yük./Depo İrsaliyesi", "pencere:Depo İrsaliyesi"},
        {"Genel İşlemler/İmalat", "pencere:İmalata Giriş / İmalattan Çıkış"},
        {"Genel İşlemler/Fiyat Kontrol", "pencere:Fiyat Listeleri"},
        {"Genel İşlemler/Stok Fiyatlandırma Tablosu", "pencere:Fiyat Kontrol Tablosu"},
        {"Genel İşlemler/Kart Detay/Cari Kart Detayı", "pencere:Cari Kart Detayı"},
        {"Genel İşlemler/Kart Detay/Kasa Kartı Detayı", "pencere:Kasa Kartı Detayı"},
        {"Genel İşlemler/Kart Detay/Banka Hesap Kartı Detayı", "pencere:Banka Hesap Kartı Detayı"},
        {"Genel İşlemler/Kart Detay/Pos Detayı", "pencere:Pos Hesap Detayı"},
        {"Genel İşlemler/Kart Detay/Kredi Kartı Detayı", "pencere:Kredi Kartı Hesap Detayı"},
        {"Genel İşlemler/Kart Detay/Cari Kod Ünvan Tablosu", "pencere:Cari Kod Ünvan Tablosu"},
        {"Genel İşlemler/Kart Detay/Stok Kod Ünvan Tablosu", "pencere:Stok Kod Ünvan Raporu"},
        {"Genel İşlemler/Eklentiler/Eklenti Yöneticisi", "pencere:Eklentiler Yöneticisi"},
        {"Genel İşlemler/Raporlama/Standart Raporlama", "pencere:Raporlar"},
        {"Genel İşlemler/Raporlama/Raporlama Uygulaması", "kütüphane:VELT_RPR_raporlama_ac"},
        {"Genel İşlemler/Raporlama/Cari Kod Ünvan Raporları", "pencere:Cari Kod Ünvan Raporu"},
        {"Genel İşlemler/Raporlama/Stok Kartları Listesi", "pencere:Stok Kod Unvan Raporu"},
        {"Tanımlar/Stok", "pencere:Yeni Stok Kartı"},
        {"Tanımlar/Depo", "pencere:Yeni Depo Kartı"},
        {"Tanımlar/Cari Kart", "pencere:Yeni Cari Hesap Kartı"},
        {"Tanımlar/Banka H.", "pencere:Yeni Banka Hesap Kartı"},
        {"Tanımlar/Kredi K.", "pencere:Yeni Kredi Kartı"},
        {"Tanımlar/Pos", "pencere:Yeni Pos Hesap Kartı"},
        {"Tanımlar/Kasa", "pencere:Yeni Nakit Kasa Kartı"},
        {"Tanımlar/Portföy", "pencere:Yeni Portföy Kartı"},
        {"Tanımlar/Gel/Gid.K.", "pencere:Yeni Gelir/Gider Kartı"},
        {"Tanımlar/Banka", "pencere:Banka Tanımları"},
        {"Tanımlar/Fiyat L.", "pencere:Fiyat Listeleri"},
        {"Tanımlar/Grup", "pencere:Grup Kartı"},
        {"Tanımlar/Ayarlar/Fatura&Matbu Evrak Dizaynı", "pencere:Fatura Dizaynı"},
        {"Tanımlar/Ayarlar/Özel Kod Tanımları", "ozelkodayar:Özel Kod Ayarları"},
        {"Tanımlar/Ayarlar/DLL Parametreleri/VELT_SCM Kütüphane Parametreleri", "parametre:VELT_SCM.dll Parametreleri"},
        {"Diğer/Hatırlatmalar", "pencere:Hatırlatmalar"},
        {"Diğer/Kilitle (Alt+L)", ""},
        {"Diğer/Kullanıcı Değiştir (Alt+Q)", ""},
        {"Diğer/Hakkında", "yerel_hakkinda:Hakkında"},
        {"Diğer/Kapat (Alt+X)", ""},
        {"Sol/Genel İşlemler/Finansman", "pencere:Finansal Döküm"},
        {"Sol/Genel İşlemler/Cari Kartı", "pencere:Cari Kart Detayı"},
        {"Sol/Genel İşlemler/Kasa Kartı", "pencere:Kasa Kartı Detayı"},
        {"Sol/Genel İşlemler/Banka Hesap Kartı", "pencere:Banka Hesap Kartı Detayı"},
        {"Sol/Genel İşlemler/Pos Kartı", "pencere:Pos Hesap Detayı"},
        {"Sol/Genel İşlemler/Kredi Kartı", "pencere:Kredi Kartı Hesap Detayı"},
        {"Sol/Kasa/Kasa Kartı", "pencere:Kasa Kartı Detayı"},
        {"Sol/Cari Hesaplar/Cari Kartı", "pencere:Cari Kart Detayı"},
        {"Sol/Bankalar/Banka Hesap Kartı", "pencere:Banka Hesap Kartı Detayı"},
        {"Sol/Bankalar/Pos Hesap Kartı", "pencere:Pos Hesap Detayı"},
        {"Sol/Bankalar/Kredi Kartı Hesap Kartı", "pencere:Kredi Kartı Hesap Detayı"},
        {"Sol/Faturalar/Alış Faturası", "pencere:Yeni Alış Faturası"},
        {"Sol/Faturalar/Satış Faturası", "pencere:Yeni Satış Faturası"},
        {"Sol/Faturalar/Alış İade Faturası", "pencere:Yeni Alış İade Faturası"},
        {"Sol/Faturalar/Satış İade Faturası", "pencere:Yeni Satış İade Faturası"},
        {"Sol/Faturalar/Gider Faturası", "pencere:Yeni Gider Faturası"},
        {"Sol/Faturalar/Gelir Faturası", "pencere:Yeni Gelir Faturası"},
        {"Sol/Faturalar/Alış (Kesilen) Fiyat Farkı Faturası", "pencere:Yeni Alış Fiyat Farkı Faturası"},
        {"Sol/Faturalar/Satış (Alınan) Fiyat Farkı Faturası", "pencere:Yeni Satış Fiyat Farkı Faturası"},
        {"Sol/Faturalar/Fatura Listesi", "pencere:Fatura Listesi"},
        {"Sol/Depo/Stok/Alış İrsaliyesi", "pencere:Yeni Alış İrsaliyesi"},
        {"Sol/Depo/Stok/Satış İrsaliyesi", "pencere:Yeni Satış İrsaliyesi"},
        {"Sol/Depo/Stok/Alış İade İrsaliyesi", "pencere:Yeni Alış İade İrsaliyesi"},
        {"Sol/Depo/Stok/Satış İade İrsaliyesi", "pencere:Yeni Satış İade İrsaliyesi"},
        {"Sol/Depo/Stok/İrsaliye Toplu Faturalaştırma", "sec:Cari Hesap"},
        {"Sol/Depo/Stok/Depolar Arası Hareket", "pencere:Yeni Depolar Arası Hareket Fişi"},
        {"Sol/Depo/Stok/Depo Giriş Hareketi", "pencere:Yeni Depo Giriş Fişi"},
        {"Sol/Depo/Stok/Depo Çıkış Hareketi", "pencere:Yeni Depo Çıkış Fişi"},
        {"Sol/Tanımlar/Stok Kartı", "pencere:Yeni Stok Kartı"},
        {"Sol/Tanımlar/Depo Kartı", "pencere:Yeni Depo Kartı"},
        {"Sol/Tanımlar/Cari Kartı", "pencere:Yeni Cari Hesap Kartı"},
        {"Sol/Tanımlar/Kasa Kartı", "pencere:Yeni Nakit Kasa Kartı"},
        {"Sol/Tanımlar/Banka Hesap Kartı", "pencere:Yeni Banka Hesap Kartı"},
        {"Sol/Tanımlar/Kredi Kartı", "pencere:Yeni Kredi Kartı"},
        {"Sol/Tanımlar/Pos Kartı", "pencere:Yeni Pos Hesap Kartı"},
        {"Sol/Tanımlar/Çek/Senet Portföy Tanımları", "pencere:Yeni Portföy Kartı"},
        {"Sol/Tanımlar/Gelir/Gider Kartları", "pencere:Yeni Gelir/Gider Kartı"},
        {"Sol/Tanımlar/Fiyat Liste Kartları", "pencere:Fiyat Listeleri"},
        {"Sol/Tanımlar/Grup Kartları", "pencere:Grup Kartı"},
        {"Sol/Tanımlar/Reçete Kartları", "pencere:Yeni Reçete Kartı"},
        {"Sol/Tanımlar/Kampanya Kartları", "pencere:Yeni Kampanya Kartı"},
        {"Sol/Tanımlar/Barkod Şablon Kartları", "pencere:Yeni Barkod Şablonu"},
        {"Sol/Diğer/Kullanıcı Değiştir", ""},
        {"Sol/Diğer/Kilitle", ""},
        {"Sol/Diğer/Hakkında", "yerel_hakkinda:Hakkında"},
};

// The kinds of dialog that stop a command with a message instead of taking it further.
bool stops(const QString& step)
{
    for (const char* kind : {"hata:", "bilgi:", "sqlhata:", "yerel_basarisiz:", "yerel_basarisiz2:",
                             "yerel_veritabanihatasi:"})
        if (step.startsWith(QLatin1String(kind)))
            return true;
    return false;
}

QSet<QWidget*> shownWindows()
{
    QSet<QWidget*> r;
    for (QWidget* x : QApplication::topLevelWidgets())
        if (x->isVisible() && !qobject_cast<QMenu*>(x))
            r << x;
    return r;
}

QString windowName(const QWidget* x)
{
    return x->windowTitle().isEmpty() ? QString::fromLatin1(x->metaObject()->className()) : x->windowTitle();
}

// Closes the modal window a command runs in its own loop, once it is up, noting its name.
struct ModalCloser {
    QStringList seen;
    QTimer timer;
    QWidget* main = nullptr;
    ModalCloser()
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (QWidget* p = QApplication::activePopupWidget())
                p->close();
            QWidget* m = QApplication::activeModalWidget();
            if (m && m != main) {
                seen << windowName(m);
                m->close();
            }
        });
    }
};

} // namespace

class TestDemoCommands : public QObject {
    Q_OBJECT
    QTemporaryDir demo_;
    std::unique_ptr<Fixture> f_;

    core::Tmdiform& w() { return *f_->window; }

    // What `c` led to, in order: the windows it opened ("pencere:" caption), the dialogs the
    // seam saw and the library calls it made. Each window is closed again.
    QStringList outcome(const Command& c)
    {
        DialogSeam::instance().clear();
        recording::calls().clear();
        const QSet<QWidget*> before = shownWindows();
        ModalCloser closer;
        closer.main = &w();
        closer.timer.start();
        c.run();
        QTest::qWait(30);
        closer.timer.stop();
        QStringList result;
        for (const QString& m : std::as_const(closer.seen))
            result << QStringLiteral("pencere:") + m;
        for (QWidget* x : shownWindows() - before) {
            result << QStringLiteral("pencere:") + windowName(x);
            QPointer<QWidget> p(x);
            x->close();
            if (p && p->isVisible())
                p->hide();
        }
        for (const ui::ShownDialog& d : DialogSeam::instance().shown())
            result << d.kind + u':' + d.text + (d.details.isEmpty() ? QString() : u' ' + d.details.join(u'/'));
        for (const QString& call : std::as_const(recording::calls()))
            result << QStringLiteral("kütüphane:") + call;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        result.removeDuplicates();
        return result;
    }

private slots:
    void initTestCase()
    {
        QApplication::setFont(QFont(QStringLiteral("Arial"), 8));
        DialogSeam::instance().setScripted(true);
        startuptest::installStandIns();
        // The login stays scripted; the pickers of the common dialogs library and the update
        // library get the firm's connection as in the program.
        core::bind::scmExports().handle = &::VELT_SCM_handle;
        core::bind::scmExports().ayar_adoconn = &::VELT_SCM_ayar_adoconn;
        core::bind::dbuExports().handle = &::VELT_DBU_handle;
        core::bind::dbuExports().ayar_adoconn = &::VELT_DBU_ayar_adoconn;
        accounts::sabitRaporProgramKlasoruAyarla(QStringLiteral(VELT_CLIENT_STAGE "/"));
        QVERIFY(demo_.isValid());
        QProcess setup;
        setup.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        setup.start(QStringLiteral(VELT_DEMO_SETUP_PROGRAM),
                    {demo_.filePath(QStringLiteral("server")), demo_.filePath(QStringLiteral("client/DATA"))});
        QVERIFY(setup.waitForFinished(60000));
        QCOMPARE(setup.exitCode(), 0);
        const QString year = QString::number(QDate::currentDate().year());
        f_ = std::make_unique<Fixture>(QStringLiteral("Provider=QSQLITE;Data Source=sqlite:%1;Initial Catalog=VELTDEMO%2")
                                           .arg(demo_.filePath(QStringLiteral("client/DATA")), year));
        f_->login->values[QStringLiteral("FIRMA")] = s("Demo Ticaret A.Ş.");
        f_->login->values[QStringLiteral("YIL")] = year;
        f_->login->values[QStringLiteral("KULLANICI")] = QStringLiteral("demo");
        grantDemoRights(*f_->login);
        app::registerAllOpeners(f_->context->openers);
        w().resize(1280, 900);
        QVERIFY(f_->showAndWait());
    }
    void cleanupTestCase() { f_.reset(); }

    // The table follows the window: a command added, renamed or hidden shows here first.
    void theTableListsEveryShownCommand()
    {
        QStringList shown, listed;
        for (const Command& c : commandsOf(w()))
            shown << c.name;
        for (const Step& step : kSteps)
            listed << s(step.command);
        QCOMPARE(shown, listed);
    }

    void everyCommandReachesItsFirstStep_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("first");
        for (const Step& step : kSteps)
            if (*step.first)
                QTest::newRow(step.command) << s(step.command) << s(step.first);
    }
    void everyCommandReachesItsFirstStep()
    {
        QFETCH(QString, command);
        QFETCH(QString, first);
        const QList<Command> commands = commandsOf(w());
        const auto c = std::find_if(commands.begin(), commands.end(), [&](const Command& x) { return x.name == command; });
        QVERIFY2(c != commands.end(), qPrintable(command));
        const QStringList steps = outcome(*c);
        const QString seen = steps.join(QStringLiteral(" | "));
        QVERIFY2(std::none_of(steps.begin(), steps.end(), stops), qPrintable(seen));
        QVERIFY2(std::any_of(steps.begin(), steps.end(), [&](const QString& x) { return x.startsWith(first); }),
                 qPrintable(seen));
    }

    // A window's first field that needs a card of the demo: the demo's code typed into it and
    // Enter find the card at once, with no picker and no stop, and the entry moves on.
    void demoCodesAreFound_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("code");
        const auto row = [](const char* name, const char* command, const char* field, const char* code) {
            QTest::newRow(name) << s(command) << s(field) << s(code);
        };
        row("kaynak depo", "Genel İşlemler/İmalat", "kaynakdepo", "D001");
        row("imalat işlem deposu", "Genel İşlemler/İmalat", "islemdepo", "D002");
        row("satış faturasının müşterisi", "Genel İşlemler/Fatura/Satış Faturası", "a1", "M001");
        row("alış faturasının satıcısı", "Genel İşlemler/Fatura/Alış Faturası", "a1", "S001");
    }
    void demoCodesAreFound()
    {
        QFETCH(QString, command);
        QFETCH(QString, field);
        QFETCH(QString, code);
        const QSet<QWidget*> before = shownWindows();
        const QList<Command> commands = commandsOf(w());
        const auto c = std::find_if(commands.begin(), commands.end(), [&](const Command& x) { return x.name == command; });
        QVERIFY2(c != commands.end(), qPrintable(command));
        c->run();
        const QSet<QWidget*> opened = shownWindows() - before;
        QCOMPARE(opened.size(), 1);
        QWidget* window = *opened.begin();
        auto* edit = window->findChild<QLineEdit*>(field);
        QVERIFY(edit);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        edit->setFocus();
        QTest::keyClicks(edit, code);
        DialogSeam::instance().clear();
        QTest::keyClick(edit, Qt::Key_Return);
        const QStringList seen = openertest::shownDialogs();
        window->close();
        QVERIFY2(seen.isEmpty(), qPrintable(seen.join(QStringLiteral(" | "))));
        QCOMPARE(edit->text(), code);
        QVERIFY(!edit->hasFocus());
    }

    // The demo's finance and income/expense cards as each picker's own statement finds them:
    // the card windows' "Kart Seç [F3]", the line pickers of the expense and income invoices
    // and the income/expense card window's own (passive cards too). Listed by the picker's first
    // column, its code.
    void demoCardsAreListedByTheirPickers_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("codeColumn");
        QTest::addColumn<QStringList>("codes");
        const auto row = [](const char* name, const core::SecTanim& picker, const QStringList& codes) {
            QTest::newRow(name) << picker.sqlMetni() << picker.kolonSatirlari().first().section(u',', 0, 0) << codes;
        };
        row("banka hesabı", core::finansHesabiTanimi(s("Banka Hesabı"), false), {QStringLiteral("B001")});
        row("pos hesabı", core::finansHesabiTanimi(s("Pos Hesabı"), false), {QStringLiteral("P001")});
        row("kredi kartı", core::finansHesabiTanimi(s("Kredi Kartı"), false), {QStringLiteral("KK001")});
        row("gider faturasının kalemi", core::gelirGiderTanimi(2, false),
            {QStringLiteral("GD001"), QStringLiteral("GD002")});
        row("gelir faturasının kalemi", core::gelirGiderTanimi(1, false), {QStringLiteral("GL001")});
        row("gelir/gider kartı", core::gelirGiderTanimi(0, true),
            {QStringLiteral("GD001"), QStringLiteral("GD002"), QStringLiteral("GL001")});
    }
    void demoCardsAreListedByTheirPickers()
    {
        QFETCH(QString, sql);
        QFETCH(QString, codeColumn);
        QFETCH(QStringList, codes);
        db::Dataset rows;
        db::Connection& firm = f_->context->data.FirmaConnection;
        QVERIFY2(firm.query(sql, rows), qPrintable(firm.lastError()));
        QStringList listed;
        for (rows.first(); !rows.eof(); rows.next())
            listed << rows.text(codeColumn);
        QCOMPARE(listed, codes);
    }

    // The demo's stock movements as the stock movement listing finds them: it reads each
    // movement's card through the card's main card, which a card saved by its window names (its
    // own ID when it has none), so the demo's cards must too or their movements drop out.
    void demoStockMovementsAreListed()
    {
        db::Dataset rows;
        db::Connection& firm = f_->context->data.FirmaConnection;
        const QString sql = stock::stokHareketDokumuSql(3, QString(), QString()).join(u' ');
        QVERIFY2(firm.query(sql, rows), qPrintable(firm.lastError()));
        QSet<QString> codes;
        for (rows.first(); !rows.eof(); rows.next())
            codes << rows.text(QStringLiteral("STOKKOD"));
        QCOMPARE(codes, (QSet<QString>{QStringLiteral("ST001"), QStringLiteral("ST002"), QStringLiteral("ST003")}));
        QCOMPARE(rows.recordCount(),
                 firm.scalar(QStringLiteral("SELECT COUNT(*) FROM stokhareket WHERE STOKID>0")).toInt());
    }

    // An expense invoice to M001 with one line of the demo's rent expense card, typed as a clerk
    // types it (the card's code, Enter along the line, the price "1.234,50"), saved with F5: the
    // line is stored on the card with the card's VAT rate.
    void expenseInvoiceSavesItsLine()
    {
        const QSet<QWidget*> before = shownWindows();
        const QList<Command> commands = commandsOf(w());
        const auto c = std::find_if(commands.begin(), commands.end(),
                                    [](const Command& x) { return x.name == s("Genel İşlemler/Fatura/Gider Faturası"); });
        QVERIFY(c != commands.end());
        c->run();
        const QSet<QWidget*> opened = shownWindows() - before;
        QCOMPARE(opened.size(), 1);
        QWidget* window = *opened.begin();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* account = window->findChild<QLineEdit*>(QStringLiteral("a1"));
        auto* code = window->findChild<QLineEdit*>(QStringLiteral("g1"));
        auto* price = window->findChild<QLineEdit*>(QStringLiteral("g9"));
        QVERIFY(account && code && price);
        DialogSeam::instance().clear();
        account->setFocus();
        QTest::keyClicks(account, QStringLiteral("M001"));
        QTest::keyClick(account, Qt::Key_Return);
        QVERIFY(code->hasFocus());
        QTest::keyClicks(code, QStringLiteral("gd001"));
        QTest::keyClick(code, Qt::Key_Return);
        for (int i = 0; i < 10 && !price->hasFocus(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(price->hasFocus());
        QTest::keyClicks(price, QStringLiteral("1.234,50"));
        QTest::keyClick(price, Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // the amount commits the line
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        const QStringList seen = openertest::shownDialogs();
        window->close();
        QVERIFY2(std::none_of(seen.begin(), seen.end(), stops), qPrintable(seen.join(QStringLiteral(" | "))));
        db::Dataset line;
        QVERIFY(f_->context->data.FirmaConnection.query(
            QStringLiteral("SELECT k.KALEMKOD, k.KDVORAN, k.MIKTAR, k.TUTAR, k.TOTAL, f.MATRAHTOPLAM, f.KDVTOPLAM "
                           "FROM gelirgiderkalem k JOIN gelirgidertanim g ON g.ID = k.GELIRGIDERID "
                           "JOIN fatura f ON f.ID = k.FATURAID JOIN chtanim c ON c.ID = f.CHID WHERE c.CHKOD = 'M001'"),
            line));
        QCOMPARE(line.recordCount(), 1);
        line.first();
        QStringList stored;
        for (const char* column : {"KALEMKOD", "KDVORAN", "MIKTAR", "TUTAR", "TOTAL", "MATRAHTOPLAM", "KDVTOPLAM"})
            stored << QLatin1String(column) + u'=' + line.text(QLatin1String(column));
        QCOMPARE(stored, (QStringList{QStringLiteral("KALEMKOD=GD001"), QStringLiteral("KDVORAN=20"),
                                      QStringLiteral("MIKTAR=1"), QStringLiteral("TUTAR=1234.5"),
                                      QStringLiteral("TOTAL=1481.4"), QStringLiteral("MATRAHTOPLAM=1234.5"),
                                      QStringLiteral("KDVTOPLAM=246.9")}));
    }
};

QTEST_MAIN(TestDemoCommands)
#include "test_demo_commands.moc"
