// The run panels of the service's extensions (service extensions, TCP servers): one row per
// configured item with its state and a start or stop button, loaded from the list replies.
#pragma once

#include "serverfrm.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace manager {

// One row of the panel: item n of the list reply.
struct ExtensionRow {
    QWidget* panel = nullptr;
    QLabel* durum = nullptr;
    QPushButton* baslat = nullptr;
    QPushButton* durdur = nullptr;
};

// What differs between the panels.
struct ExtensionPanelTexts {
    const char* name;          // object name of the window
    QString caption;
    QString listWord, moduleWord, startWord, stopWord;
    QString emptyText;         // no configured item
    QString foundText;         // "%1": the number of libraries found
    QString noneFoundText;
    QString editButton;
    int portField;             // 0: no port label
    int firmField, runningField; // the firm's ID is the field before its name
    QHash<QString, QString> startErrors, stopErrors; // reply -> critical stop
    bool showReplies;          // the two replies in plain boxes on opening
};

class ExtensionPanel : public QWidget {
    Q_OBJECT
public:
    ExtensionPanel(ExtensionPanelTexts texts, QWidget* parent = nullptr);

    // Fetches both lists and builds the rows; false after a failure it has shown.
    bool load();
    void satirlariKur(const QString& list);
    void baslat(int n);
    void durdur(int n);

    QString serverList; // the list reply
    QString moduleList; // the module reply
    QLabel* Label2 = nullptr;
    QLabel* emptyText = nullptr;
    QPushButton* btn_duzenle = nullptr;
    QList<ExtensionRow> rows;

protected:
    // Fetches the two lists and shows the module count; false after a shown failure.
    bool fetch();

private:
    void showRunning(int n, bool running);
    void send(int n, bool start);

    ExtensionPanelTexts texts_;
    QWidget* content_ = nullptr;
    QVBoxLayout* rowsLayout_ = nullptr;
};

// The one open panel of kind `Panel`.
template <class Panel>
QPointer<Panel>& openPanel()
{
    static QPointer<Panel> panel;
    return panel;
}

// Shows the open panel `open` in front; without one creates and loads a panel and keeps it as
// the open one (freed again when the load fails, answering null).
template <class Panel>
Panel* showOrLoad(Panel* open)
{
    if (open) {
        showInFront(open);
        return open;
    }
    auto* panel = new Panel;
    if (!panel->load()) {
        delete panel;
        return nullptr;
    }
    openPanel<Panel>() = panel;
    return panel;
}

} // namespace manager
