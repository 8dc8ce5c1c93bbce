// The rows show the state of the last start or stop sent from the panel itself; nothing
// refreshes them from the service while the panel is open.
#include "extension_panel.h"

#include "admin_channel.h"
#include "admin_records.h"
#include "library_wrappers.h"
#include "mainfrm.h"
#include "manager_form.h"
#include "serverfrm.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

namespace manager {
namespace {

// Builds a window of rows from a "$"-separated list reply, each row with a start and a stop
// button. load() empties the rows, shows the window disabled, has fetch() ask for both replies and
// then lets satirlariKur() turn the list into rows. A row is known by its place n in that list,
// counted from 1: its buttons carry n to send(), which puts it into the command and on "OK" has
// showRunning() repaint the row. Command words, texts and field numbers come from texts_, so one
// code serves replies laid out differently.
QLabel* rowLabel(const QString& text, bool bold, QWidget* parent, int left, int top)
{
    QLabel* label = fontLabel(text, 8, bold, parent);
    label->move(left, top);
    label->adjustSize();
    return label;
}

} // namespace

// The body reads texts_ because the parameter has already been moved from.
ExtensionPanel::ExtensionPanel(ExtensionPanelTexts texts, QWidget* parent) : QWidget(parent, Qt::Window), texts_(std::move(texts))
{
    QVBoxLayout* layout = setUpWindow(this, texts_.name, texts_.caption, texts_.caption);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    content_ = new QWidget(scroll);
    rowsLayout_ = new QVBoxLayout(content_);
    rowsLayout_->setSpacing(1);
    emptyText = new QLabel(texts_.emptyText, content_);
    emptyText->setObjectName(QStringLiteral("emptyText"));
    emptyText->setAlignment(Qt::AlignCenter);
    rowsLayout_->addWidget(emptyText);
    // The stretch takes the spare height below the rows, which satirlariKur() inserts ahead of
    // emptyText and this stretch.
    rowsLayout_->addStretch(1);
    scroll->setWidget(content_);
    layout->addWidget(scroll, 1);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    layout->addWidget(Label2);
    auto* buttons = new QHBoxLayout;
    btn_duzenle = new QPushButton(texts_.editButton, this);
    btn_duzenle->setObjectName(QStringLiteral("btn_duzenle"));
    buttons->addWidget(btn_duzenle);
    buttons->addStretch(1);
    auto* close = new QPushButton(QStringLiteral("Kapat"), this);
    close->setObjectName(QStringLiteral("Kapat"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    resize(460, 420);
}

// Assigns the members only after the module reply has passed its test, so a failure leaves
// serverList, moduleList and Label2 as they were.
bool ExtensionPanel::fetch()
{
    const QString list = komut(texts_.listWord);
    const QString modules = komut(texts_.moduleWord);
    if (const QString failed = channelMessage(modules); !failed.isEmpty()) {
        // load() returns at once on false, so the wait box it opened and the window it disabled
        // are put back here, before the message appears.
        bekleme_kapat();
        setEnabled(true);
        mesaj_kritikdur(failed);
        return false;
    }
    serverList = list;
    moduleList = modules;
    const int found = strparam_count(modules, QStringLiteral("$"));
    Label2->setText(found > 0 ? texts_.foundText.arg(found) : texts_.noneFoundText);
    return true;
}

bool ExtensionPanel::load()
{
    // Rows of an earlier load go first, so no old state stands on screen while the replies are
    // awaited.
    satirlariKur(QString());
    show();
    // Until both replies are in, the row buttons take no click.
    setEnabled(false);
    bekleme_goster2(QStringLiteral("Alınıyor"));
    if (!fetch())
        return false;
    if (texts_.showReplies) {
        mesaj_tamam(moduleList);
        mesaj_tamam(serverList);
    }
    satirlariKur(serverList);
    showInFront(this);
    bekleme_kapat();
    setEnabled(true);
    return true;
}

// Deleting a row's panel also deletes its labels and buttons, so the pointers in rows are dead
// until the clear below. For the same reason this must not run from inside a row button's own
// click.
void ExtensionPanel::satirlariKur(const QString& list)
{
    for (const ExtensionRow& row : rows)
        delete row.panel;
    rows.clear();
    const int count = strparam_count(list, QStringLiteral("$"));
    emptyText->setVisible(count == 0);
    for (int n = 1; n <= count; ++n) {
        const QString item = strparam(list, n, QStringLiteral("$"));
        const auto f = [&](int i) { return strparam(item, i, QStringLiteral("|")); };
        ExtensionRow row;
        auto* panel = new QFrame(content_);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Raised);
        panel->setFixedHeight(57);
        row.panel = panel;
        auto* line = new QHBoxLayout(panel);
        line->setContentsMargins(1, 1, 1, 1);
        auto* left = new QFrame(panel);
        left->setFrameShape(QFrame::Panel);
        left->setFrameShadow(QFrame::Sunken);
        left->setFixedWidth(138);
        row.baslat = new QPushButton(left);
        row.durdur = new QPushButton(left);
        row.baslat->setObjectName(QStringLiteral("baslat%1").arg(n));
        row.durdur->setObjectName(QStringLiteral("durdur%1").arg(n));
        row.baslat->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
        row.durdur->setIcon(style()->standardIcon(QStyle::SP_MediaPause));
        // Both buttons get the same place and size; showRunning() shows one and hides the other.
        for (QPushButton* b : {row.baslat, row.durdur}) {
            b->setGeometry(2, 2, 60, 50);
            b->setIconSize(QSize(32, 32));
        }
        // With a port label the state moves up to 11 and leaves 27 to the port; alone it sits at
        // 20.
        row.durum = rowLabel(QString(), true, left, 67, texts_.portField ? 11 : 20);
        row.durum->setObjectName(QStringLiteral("durum%1").arg(n));
        if (texts_.portField)
            rowLabel(QStringLiteral("Port:") + f(texts_.portField), false, left, 67, 27);
        // n is captured by value, so each button keeps its own row number after the loop has moved
        // on.
        connect(row.baslat, &QPushButton::clicked, this, [this, n] { baslat(n); });
        connect(row.durdur, &QPushButton::clicked, this, [this, n] { durdur(n); });
        line->addWidget(left);
        auto* info = new QWidget(panel);
        rowLabel(f(2), true, info, 10, 5);
        rowLabel(f(1) + QStringLiteral(" [Sürüm:") + f(4) + u']', false, info, 10, 20);
        // With firmField 6, for example, the ID is read from field 5 and the name from field 6.
        rowLabel(QStringLiteral("Firma : ") + firmOfServer(f(texts_.firmField - 1), f(texts_.firmField)), false, info, 10, 35);
        line->addWidget(info, 1);
        // Row 1 goes to index 0, row 2 to index 1, which keeps the list's order.
        rowsLayout_->insertWidget(n - 1, panel);
        // The row must be in the list before showRunning(), which looks it up as rows.at(n - 1).
        rows << row;
        showRunning(n, f(texts_.runningField) == QStringLiteral("1"));
    }
}

// n must name an existing row, as nothing is checked here. The state label lies in no layout, so
// it is resized by hand whenever its text changes.
void ExtensionPanel::showRunning(int n, bool running)
{
    const ExtensionRow& row = rows.at(n - 1);
    row.durum->setText(running ? QStringLiteral("Çalışıyor") : QStringLiteral("Durduruldu"));
    row.durum->setStyleSheet(running ? QStringLiteral("color: #008000;") : QStringLiteral("color: #ff0000;"));
    row.durum->adjustSize();
    row.durdur->setVisible(running);
    row.baslat->setVisible(!running);
}

void ExtensionPanel::baslat(int n) { send(n, true); }
void ExtensionPanel::durdur(int n) { send(n, false); }

// Start or stop of row n; every error is a critical stop after the wait box has closed.
void ExtensionPanel::send(int n, bool start)
{
    // Keeps showRunning() from indexing outside rows and sends no command for a row that is not
    // there.
    if (n < 1 || n > rows.size()) {
        mesaj_kritikdur(QStringLiteral("Servis Eklentisine Ulaşılamıyor"));
        return;
    }
    bekleme_goster2(start ? QStringLiteral("Başlatılıyor") : QStringLiteral("Durduruluyor"));
    // The command names the item by its place alone: for row 3 it is the start or stop word
    // followed by "|3|".
    const QString reply = komut((start ? texts_.startWord : texts_.stopWord) + u'|' + QString::number(n) + u'|');
    bekleme_kapat();
    if (reply == QStringLiteral("OK")) {
        showRunning(n, start);
        return;
    }
    // The channel's own wording comes first; the panel's error table is asked only when the
    // channel has none for this reply.
    QString failed = channelMessage(reply);
    if (failed.isEmpty())
        failed = (start ? texts_.startErrors : texts_.stopErrors).value(reply);
    if (!failed.isEmpty())
        mesaj_kritikdur(failed);
}

} // namespace manager
