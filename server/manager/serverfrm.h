// The administration window Tserverfrm: the tree of the server's administrative pages, each
// leaf opening its page by number; server_ac logs in before it creates the window.
#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace manager {

// Pages of the tree: 1 firms, 2 users, 3 access rules, 5 centres, 6 TCP servers, 7 module
// rights, 8 user groups, 9 server applications, 10 module settings, 11 service extensions.
void registerPage(int page, std::function<void()> opener);
void openPage(int page);

class Tserverfrm : public QWidget {
    Q_OBJECT
public:
    explicit Tserverfrm(QWidget* parent = nullptr);
    // The open window, nullptr when none is open.
    static Tserverfrm* current();

    QTreeWidget* TreeView1 = nullptr;
    QLabel* altbilgilabel = nullptr;

public slots:
    void TreeView1DblClick(QTreeWidgetItem* item);
};

// Shows the open window, or logs in and creates it.
void server_ac();
// Brings a window to the front and gives it the focus (restored when minimised).
void showInFront(QWidget* window);

} // namespace manager
