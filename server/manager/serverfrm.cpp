// The tree is fixed; pages are registered by the windows that own them, so a page that is not
// built yet only logs a line. A leaf opens by a double click or by Enter. Page 10 has no settings to show and says so.
#include "serverfrm.h"

#include "adminloginfrm.h"
#include "library_wrappers.h"
#include "manager_form.h"
#include "mainfrm.h"
#include "svcyonetimfrm.h"

#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtDebug>

namespace manager {
namespace {

// Shows the administration pages as a tree and opens them by number. server_ac() is the way in: it
// brings an open window forward, or logs in and creates one. Activating a leaf passes the page
// number stored in it to openPage(), which handles two pages itself and looks up the others in
// this table. registerPage() fills the table, so an opener must be registered before its leaf is
// used. The table is a function-local static, built on first use, so registration does not depend
// on the order in which static objects are initialised.
QHash<int, std::function<void()>>& pages()
{
    static QHash<int, std::function<void()>> table;
    return table;
}

QPointer<Tserverfrm>& openWindow()
{
    // QPointer becomes null when the window is deleted, so no destructor has to reset it.
    static QPointer<Tserverfrm> window;
    return window;
}

struct Leaf {
    const char* group;
    const char* leaf;
    int page;
};

// The order here is the order on screen. Leaves are gathered under a group by its exact text, so a
// group spelled differently would become a second branch.
constexpr Leaf kTree[] = {
    {"Firma İşlemleri", "Firma Yönetimi", 1},
    {"Firma İşlemleri", "Sorumluluk Merkezleri", 5},
    {"Kullanıcı Yönetimi", "Kullanıcı Kartları", 2},
    {"Kullanıcı Yönetimi", "Kullanıcı Grupları", 8},
    {"Kullanıcı Yönetimi", "Giriş Yetkileri", 3},
    {"Kullanıcı Yönetimi", "Modül Yetkileri", 7},
    {"Modüller", "Modül Ayarları", 10},
    {"Sunucu Uygulamaları", "Sunucu Uygulamaları", 9},
    {"Servis Eklenti Yönetimi", "Servis Eklenti Yönetimi", 11},
    {"TCP Yönetimi", "TCP Sunucuları", 6},
};

constexpr int kPageRole = Qt::UserRole + 1;

} // namespace

void registerPage(int page, std::function<void()> opener)
{
    // Registering a page again replaces its opener. Openers for 10 and 11 would not be called, as
    // openPage() answers those before it looks here.
    pages().insert(page, std::move(opener));
}

void openPage(int page)
{
    if (page == 10) {
        mesaj_kritikdur(QStringLiteral("Ayarlama Kriterleri Belirtilmiş Sunucu Eklentisi Bulunamadı"));
        return;
    }
    if (page == 11) {
        Tsvcyonetimfrm::ac();
        return;
    }
    const auto it = pages().constFind(page);
    if (it == pages().constEnd()) {
        qInfo("VELTServerServisYoneticisi: sayfa %d henüz yok", page);
        return;
    }
    (*it)();
}

void showInFront(QWidget* window)
{
    window->show();
    // Clears only the minimised bit, so a maximised window comes back maximised.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
    window->setFocus();
}

// A closed window is hidden until its deferred deletion: it counts as gone at once.
Tserverfrm* Tserverfrm::current() { return openWindow() && !openWindow()->isHidden() ? openWindow().data() : nullptr; }

Tserverfrm::Tserverfrm(QWidget* parent) : QWidget(parent, Qt::Window)
{
    QVBoxLayout* layout = setUpWindow(this, "serverfrm", QStringLiteral("VELTServer"),
                                      QStringLiteral("Uygulama Sunucusu Yönetimi"));
    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->header()->hide();
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* root = new QTreeWidgetItem(TreeView1, {QStringLiteral("Sunucu")});
    QHash<QString, QTreeWidgetItem*> groups;
    for (const Leaf& l : kTree) {
        const QString group = QString::fromUtf8(l.group);
        // A group's item is created at its first leaf and reused after that: "Firma İşlemleri" is
        // made for page 1 and found again for page 5.
        if (!groups.contains(group))
            groups.insert(group, new QTreeWidgetItem(root, {group}));
        auto* leaf = new QTreeWidgetItem(groups.value(group), {QString::fromUtf8(l.leaf)});
        // Only leaves carry a page number; the root and the groups have none, which is how
        // TreeView1DblClick() tells them apart.
        leaf->setData(0, kPageRole, l.page);
    }
    TreeView1->expandAll();
    connect(TreeView1, &QTreeWidget::itemDoubleClicked, this, &Tserverfrm::TreeView1DblClick);
    // Enter opens the current leaf as a double click does, so the pages open from the keyboard;
    // the tree starts on its first leaf with the focus.
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        // The widget context limits the shortcut to the tree's own focus, so Enter on the close
        // button does not open a page.
        auto* enter = new QShortcut(QKeySequence(key), TreeView1, nullptr, nullptr, Qt::WidgetShortcut);
        connect(enter, &QShortcut::activated, this, [this] { TreeView1DblClick(TreeView1->currentItem()); });
    }
    // Needs at least one entry in kTree, otherwise child(0) is null. As the table stands, this
    // selects "Firma Yönetimi".
    TreeView1->setCurrentItem(root->child(0)->child(0));
    // Focus given to the window goes to the tree, so the setFocus() in showInFront() makes the
    // arrow keys and Enter work at once.
    setFocusProxy(TreeView1);
    layout->addWidget(TreeView1, 1);
    auto* bottom = new QHBoxLayout;
    altbilgilabel = new QLabel(this);
    altbilgilabel->setObjectName(QStringLiteral("altbilgilabel"));
    altbilgilabel->setText(QStringLiteral("VELTServerSVY Yapı5, Dağıtım: ") + QLatin1String(kBuildTag)
                           + QStringLiteral(", VELT_DBU.dll S:") + dbu_surum()
                           + QStringLiteral(", VELT_SCM.dll S:") + scm_surum());
    bottom->addWidget(altbilgilabel, 1);
    auto* close = new QPushButton(QStringLiteral("Kapat"), this);
    close->setObjectName(QStringLiteral("Kapat"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    bottom->addWidget(close);
    layout->addLayout(bottom);
    resize(480, 460);
    openWindow() = this;
}

void Tserverfrm::TreeView1DblClick(QTreeWidgetItem* item)
{
    // currentItem() may be null when Enter is pressed; that and an item without a page both give
    // an invalid value, and nothing opens.
    const QVariant page = item ? item->data(0, kPageRole) : QVariant();
    if (page.isValid())
        openPage(page.toInt());
}

void server_ac()
{
    if (Tserverfrm* open = Tserverfrm::current()) {
        showInFront(open);
        return;
    }
    // Only 0 creates the window, whose constructor records it for the next call to find. 1 and 2
    // each show their reason, and other results end without a message.
    switch (adminlogin_giris()) {
    case 0:
        showInFront(new Tserverfrm);
        break;
    case 1:
        mesaj_tamam(QStringLiteral("Sunucu Yönetim Konsoluna Erişilemiyor (Kullanıcı Adı veya Parola Reddedildi)"));
        break;
    case 2:
        mesaj_tamam(QStringLiteral("Sunucu Yönetim Konsoluna Erişilemiyor (Servis Cevap Vermiyor)"));
        break;
    default:
        break;
    }
}

} // namespace manager
