// The report browser: the tree of definition files, report windows embedded borderless in tabs
// after "Yeni Rapor", F5/F6 for plain report tabs, and the one-instance opener.
#include "raporlamamdifrm.h"

#include "rapor_acici.h"
#include "rapor_gorunumu.h"
#include "rapor_kutuphanesi.h"
#include "scm_baglari.h"
#include "sqlraporfrm.h"

#include "ui/close_key.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <exception>

namespace rpr {
namespace {

// Runs the browser window from construction to its end. A listing empties the tree, walks the
// folder and records one entry per node; a double click looks up the entry of the current node,
// opens its file and moves the resulting window into a new tab. Tab 0 is the tree and report i
// sits in tab i + 1, a pairing on which the key, resize and lookup code depends. Host hooks are
// told once when the window first shows and again when it is destroyed, through this wrapper,
// which drops their exceptions.
void yut(const std::function<void()>& is)
{
    try {
        is();
    } catch (...) {
    }
}

} // namespace

Traporlamamdifrm::Traporlamamdifrm(QWidget* sahip) : QWidget(sahip, Qt::Window)
{
    setObjectName(QStringLiteral("Traporlamamdifrm"));
    // Closing destroys the browser, and with it the reports embedded in its tabs, since they are
    // its descendants.
    setAttribute(Qt::WA_DeleteOnClose);
    raporGorunumu(this);
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(0, 0, 0, 0);
    auto* logo = new QWidget(this);
    logo->setObjectName(QStringLiteral("logopanel"));
    auto* ly = new QHBoxLayout(logo);
    ly->setContentsMargins(6, 4, 6, 4);
    ly->addWidget(logoEtiketi(logo));
    Label1 = new QLabel(QStringLiteral("Yerel Raporlama Uygulaması"), logo);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(raporYazisi(10, true));
    ly->addWidget(Label1);
    ly->addStretch();
    SpeedButton1 = new QToolButton(logo);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("Kapat"));
    SpeedButton1->setFixedSize(90, 25);
    ly->addWidget(SpeedButton1);
    y->addWidget(logo);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TreeView1 = new QTreeWidget;
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The tree has to be the first tab: aktifRaporSirasi and FormResize take index 0 as "no
    // report". addTab also gives the parentless tree its owner.
    PageControl1->addTab(TreeView1, QStringLiteral("Yeni Rapor"));
    y->addWidget(PageControl1, 1);
    connect(SpeedButton1, &QToolButton::clicked, this, &QWidget::close);
    // The clicked item and column are ignored; the handler reads the tree's current item instead.
    connect(TreeView1, &QTreeWidget::itemDoubleClicked, this, [this] { TreeView1DblClick(); });
    resize(900, 600);
}

Traporlamamdifrm::~Traporlamamdifrm()
{
    // The tabs and their reports go with the browser; their ends no longer touch its tabs.
    for (const QPointer<QWidget>& p : std::as_const(pencereler_)) {
        // The base destructor deletes the child windows after this body, while connections to this
        // object still exist. Without the disconnect, each destroyed signal would run the
        // tab-hiding lambda on a half-destroyed browser. The pointer is null for a report that
        // ended earlier.
        if (p)
            disconnect(p, nullptr, this, nullptr);
    }
    Kutuphane& k = kutuphane();
    // An exception leaving a destructor ends the program, so each hook is wrapped separately, and
    // a failure in the first does not skip the second.
    yut([&] { fonk_formlistekaldir(this); });
    if (k.kaldirProseduru)
        yut([&] { k.kaldirProseduru(this); });
}

void Traporlamamdifrm::showEvent(QShowEvent* olay)
{
    QWidget::showEvent(olay);
    // raporlariListele calls show() each time and a window can be hidden and shown again, so the
    // flag keeps the host from being told twice about the same browser.
    if (gosterildi_)
        return;
    gosterildi_ = true;
    Kutuphane& k = kutuphane();
    yut([&] { fonk_formlisteekle(this); });
    if (k.ekleProseduru)
        yut([&] { k.ekleProseduru(this); });
}

void Traporlamamdifrm::raporlariListele()
{
    TreeView1->clear();
    // clear() has just deleted the tree items, so the entries holding pointers to them must go
    // too. The set of walked folders is emptied as well, or a second listing would find the root
    // already walked and show nothing under it.
    girdiler_.clear();
    gezilenler_.clear();
    QString klasor = klasor_.isEmpty() ? QCoreApplication::applicationDirPath() : klasor_;
    klasor.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // "C:/Raporlar/" becomes "C:/Raporlar", while a lone "/" stays as it is, since cutting it
    // would leave an empty path.
    if (klasor.endsWith(QLatin1Char('/')) && klasor.size() > 1)
        klasor.chop(1);
    setWindowTitle(QStringLiteral("Raporlama Uygulaması"));
    auto* kok = new QTreeWidgetItem(TreeView1, {QStringLiteral("Raporlama Kök")});
    // The root is entry 0, which TreeView1DblClick uses as its harmless default.
    girdiler_ << Girdi{false, QString(), kok};
    klasorDoldur(kok, klasor);
    kok->setExpanded(true);
    show();
}

void Traporlamamdifrm::raporKaydedildi()
{
    // Hidden browsers are skipped because raporlariListele ends in show() and would bring them up.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* b = qobject_cast<Traporlamamdifrm*>(w); b && b->isVisible())
            b->raporlariListele();
}

// Subfolders first (each filled in turn), then the report files; both sorted by name. A folder
// whose real path was walked before (reached again through a link) is listed but not walked.
void Traporlamamdifrm::klasorDoldur(QTreeWidgetItem* dugum, const QString& klasor)
{
    const QDir d(klasor);
    const QString gercek = QFileInfo(klasor).canonicalFilePath();
    // The real path is empty when the folder does not exist; its node then stays without children.
    if (gercek.isEmpty() || gezilenler_.contains(gercek))
        return;
    // Recorded before the recursion, so that a link pointing back to a parent folder ends there
    // instead of descending for ever.
    gezilenler_.insert(gercek);
    const QIcon klasorResmi = style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon raporResmi = style()->standardIcon(QStyle::SP_FileIcon);
    for (const QString& alt : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        auto* c = new QTreeWidgetItem(dugum, {alt});
        c->setIcon(0, klasorResmi);
        klasorDoldur(c, d.filePath(alt));
        // A folder's entry follows those of its contents, so the list is not in display order;
        // entries are found by node, not by position.
        girdiler_ << Girdi{false, QString(), c};
    }
    for (const QString& dosya : d.entryList({QStringLiteral("*.velt")}, QDir::Files, QDir::Name)) {
        // Only the last extension is removed: "satis.2024.velt" is shown as "satis.2024".
        auto* c = new QTreeWidgetItem(dugum, {QFileInfo(dosya).completeBaseName()});
        c->setIcon(0, raporResmi);
        girdiler_ << Girdi{true, d.filePath(dosya), c};
    }
}

// Builds name, value, display text and type. With number 12 and description "Depo,Ankara" the
// result is "SQL_SRM,12,Depo Ankara,SqlSecimTamsayi". The replacement works on a copy, leaving the
// library's text unchanged.
QString Traporlamamdifrm::srmOnAyari()
{
    const Kutuphane& k = kutuphane();
    // A comma in the description would end the display text there and take the type's place.
    return QStringLiteral("SQL_SRM,") + QString::number(k.srmNo) + QLatin1Char(',')
         + QString(k.srmAciklama).replace(QLatin1Char(','), QLatin1Char(' ')) + QStringLiteral(",SqlSecimTamsayi");
}

void Traporlamamdifrm::TreeView1DblClick()
{
    const QTreeWidgetItem* secili = TreeView1->currentItem();
    // Starts from the root entry, which is no report, so a click without a matching node ends at
    // the test below.
    Girdi girdi = girdiler_.value(0);
    for (const Girdi& g : std::as_const(girdiler_)) {
        if (g.dugum == secili)
            girdi = g;
    }
    if (!girdi.rapor)
        return;
    Kutuphane& k = kutuphane();
    // Switched off just for this opening and set back after the handlers. Both catch branches fall
    // through to that line, so a failed opening restores it too.
    k.cubugaEkle = false;
    QWidget* pencere = nullptr;
    try {
        pencere = fonk_dosyadanac(girdi.yol, {srmOnAyari()});
    } catch (const std::exception& e) {
        // The waiting display is closed before the message, as the exception may have left it
        // open.
        scm_bekleme_kapat();
        scm_mesaj_kritikdur(QString::fromUtf8(e.what()));
    } catch (...) {
        scm_bekleme_kapat();
        scm_mesaj_kritikdur(QStringLiteral("Rapor açılamadı: ") + girdi.yol);
    }
    k.cubugaEkle = true;
    if (pencere && pencere->isVisible())
        raporSekmesiEkle(pencere);
}

// The window leaves its own frame for the tab; when it closes, its tab is hidden.
void Traporlamamdifrm::raporSekmesiEkle(QWidget* pencere)
{
    auto* sekme = new QWidget;
    auto* y = new QVBoxLayout(sekme);
    y->setContentsMargins(0, 0, 0, 0);
    const int no = PageControl1->addTab(sekme, pencere->windowTitle());
    // Changing the parent with plain widget flags removes the window frame, but it also hides the
    // widget, which is why show() is called again below.
    pencere->setParent(sekme, Qt::Widget);
    pencere->setWindowState(Qt::WindowNoState);
    y->addWidget(pencere);
    pencere->show();
    sekmeler_ << sekme;
    pencereler_ << pencere;
    connect(pencere, &QObject::destroyed, this, [this, sekme] {
        // The tab is looked up when the signal arrives. It is hidden and not removed, because
        // removal would shift the later tabs and break the pairing of report i with tab i + 1.
        const int i = PageControl1->indexOf(sekme);
        if (i >= 0)
            PageControl1->setTabVisible(i, false);
    });
    PageControl1->setCurrentIndex(no);
}

int Traporlamamdifrm::aktifRaporSirasi() const
{
    const int i = PageControl1->currentIndex();
    // Tab 0 and "no tab" (-1) both give -1; tab 3 gives report 2.
    return i <= 0 ? -1 : i - 1;
}

void Traporlamamdifrm::FormResize()
{
    PageControl1->hide();
    for (int i = 0; i < pencereler_.size(); ++i) {
        QWidget* p = pencereler_[i];
        if (p && PageControl1->isTabVisible(i + 1)) {
            // Qt ignores a request for the state a widget already has, so the detour through the
            // normal state makes the maximising count as a change on every resize.
            p->setWindowState(Qt::WindowNoState);
            p->setWindowState(Qt::WindowMaximized);
        }
    }
    PageControl1->show();
}

void Traporlamamdifrm::resizeEvent(QResizeEvent* olay)
{
    QWidget::resizeEvent(olay);
    FormResize();
}

void Traporlamamdifrm::FormKeyDown(QKeyEvent* tus)
{
    // Esc and F4 that no report in a tab took close the browser, as its "Kapat" does.
    if (ui::isCloseKey(*tus)) {
        SpeedButton1->click();
        return;
    }
    if (tus->modifiers() != Qt::NoModifier || (tus->key() != Qt::Key_F5 && tus->key() != Qt::Key_F6))
        return;
    const int i = aktifRaporSirasi();
    // The result is null on the tree tab, for a window already destroyed and for windows of
    // another class, such as one that is not a plain report; the keys then do nothing.
    auto* rapor = i < 0 ? nullptr : qobject_cast<Tsqlraporfrm*>(pencereler_.value(i).data());
    if (!rapor)
        return;
    yut([&] { (tus->key() == Qt::Key_F5 ? rapor->kriterdegistir : rapor->yenile)->trigger(); });
}

void Traporlamamdifrm::keyPressEvent(QKeyEvent* olay)
{
    FormKeyDown(olay);
    // Still valid after a close key: a window set to delete on close is deleted later by the event
    // loop, not inside close().
    QWidget::keyPressEvent(olay);
}

QWidget* fonk_raporlamaac(const QString& klasor)
{
    Kutuphane& k = kutuphane();
    // An open browser keeps its own folder; the argument is not applied to it.
    if (QWidget* t = k.tarayici) {
        t->show();
        t->raise();
        t->activateWindow();
        return nullptr;
    }
    auto* t = new Traporlamamdifrm(k.anaPencere);
    k.tarayici = t;
    // The folder must be set before the listing, which reads it and also shows the window.
    t->klasorAyarla(klasor);
    t->raporlariListele();
    return t;
}

} // namespace rpr
