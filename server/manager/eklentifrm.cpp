// Rows stand 58 pixels apart from the top: a raised panel of 57 with the run button on its
// right in a lowered panel and the entry's three texts on its left.
#include "eklentifrm.h"

#include "library_wrappers.h"
#include "manager_form.h"
#include "serverfrm.h"
#include "srvext_host.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace manager {
namespace {

// Fills a scrolling window with one raised panel per entry that srvextEntries() holds, each with a
// button that starts the entry's file. The order matters: eklenti_ac scans first, then creates the
// window, whose constructor lays out only the empty list, and listeyiKur adds the rows. A click
// passes the row's file name to calistirClick, which hands it to srvext_calistir and shows a
// message when that answers false. listeyiKur adds rows without removing earlier ones, so it is
// called once per window.
QLabel* rowText(const QString& text, int points, bool bold, QWidget* parent, int top)
{
    QLabel* label = fontLabel(text, points, bold, parent);
    label->move(10, top);
    label->adjustSize();
    return label;
}

QFrame* panel(QWidget* parent, QFrame::Shadow shadow)
{
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(shadow);
    return frame;
}

} // namespace

Teklentifrm::Teklentifrm(QWidget* parent) : QWidget(parent, Qt::Window)
{
    QVBoxLayout* layout = setUpWindow(this, "eklentifrm", QStringLiteral("Sunucu Uygulamaları"),
                                      QStringLiteral("Sunucu Uygulamaları"));
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    content_ = new QWidget(scroll);
    auto* rows = new QVBoxLayout(content_);
    rows->setContentsMargins(0, 0, 0, 0);
    // The 1 pixel gap and the fixed row height of 57 give the step of 58: the third row starts at
    // 2 * 58 = 116.
    rows->setSpacing(1);
    emptyText = new QLabel(QStringLiteral("[ Hiçbir Sunucu Uygulaması Bulunamadı ]"), content_);
    emptyText->setObjectName(QStringLiteral("emptyText"));
    emptyText->setAlignment(Qt::AlignCenter);
    rows->addWidget(emptyText);
    // The stretch stays the last item and takes the spare height, so a short list keeps to the
    // top.
    rows->addStretch(1);
    scroll->setWidget(content_);
    layout->addWidget(scroll, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* close = namedButton(QStringLiteral("Kapat"), "Kapat", this);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    resize(460, 420);
}

void Teklentifrm::listeyiKur()
{
    const QList<SrvextEntry>& list = srvextEntries();
    // A hidden widget takes no room in a Qt layout, so with entries present the first row starts
    // at the top.
    emptyText->setVisible(list.isEmpty());
    auto* rows = static_cast<QVBoxLayout*>(content_->layout());
    for (int i = 0; i < list.size(); ++i) {
        const SrvextEntry& entry = list.at(i);
        QFrame* row = panel(content_, QFrame::Raised);
        row->setFixedHeight(57);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(1, 1, 1, 1);
        auto* info = new QWidget(row);
        nameLabels << rowText(entry.name, 8, true, info, 5);
        fileLabels << rowText(entry.fileName + QStringLiteral(" [S:") + entry.version + u']', 8, false, info, 20);
        descriptionLabels << rowText(entry.description, 7, false, info, 35);
        line->addWidget(info, 1);
        QFrame* right = panel(row, QFrame::Sunken);
        right->setFixedWidth(58);
        auto* run = new QPushButton(QStringLiteral("Çalıştır"), right);
        run->setObjectName(QStringLiteral("calistir%1").arg(i + 1));
        run->setFlat(true);
        QFont bold = run->font();
        bold.setBold(true);
        run->setFont(bold);
        run->setGeometry(2, 2, 54, 51);
        connect(run, &QPushButton::clicked, this, [this, file = entry.fileName] { calistirClick(file); });
        runButtons << run;
        line->addWidget(right);
        // Index count() - 1 is that of the stretch, so rows go in before it and keep entry order:
        // with the label and the stretch the count is 2 and the first row gets index 1, the next
        // index 2.
        rows->insertWidget(rows->count() - 1, row);
    }
}

void Teklentifrm::calistirClick(const QString& fileName)
{
    if (!srvext_calistir(fileName))
        mesaj_kritikdur(QStringLiteral("Eklenti Bozuldu!"));
}

Teklentifrm* eklenti_ac()
{
    srvext_tara();
    auto* window = new Teklentifrm;
    window->listeyiKur();
    showInFront(window);
    return window;
}

} // namespace manager
