// Notepad: no owner, frees itself and its tray icon on closing; a double click on the tray icon
// shows it again. "Notu Sil" empties the note and Esc closes as "Kapat [Esc]" says; the note
// has nowhere to be saved, so "Kaydet [F5]" does nothing.
#include "notdefterifrm.h"

#include "logo.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace scm {

Tnotdefterifrm::Tnotdefterifrm()
    : QWidget(nullptr)
{
    setObjectName(QStringLiteral("Tnotdefterifrm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("VELT Not Defteri"));
    auto* lay = new QVBoxLayout(this);
    sayfalar = new QTabWidget(this);
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    sayfalar->addTab(RichEdit1, QStringLiteral("Yeni Not"));
    lay->addWidget(sayfalar);
    auto* serit = new QHBoxLayout;
    serit->addWidget(new Logo(this));
    serit->addStretch();
    kaydet = new QPushButton(QStringLiteral("Kaydet [F5]"), this);
    notuSil = new QPushButton(QStringLiteral("Notu Sil"), this);
    kapat = new QPushButton(QStringLiteral("Kapat [Esc]"), this);
    kapat->setObjectName(QStringLiteral("kapat"));
    serit->addWidget(kaydet);
    serit->addWidget(notuSil);
    serit->addWidget(kapat);
    lay->addLayout(serit);
    resize(480, 360);
    connect(notuSil, &QPushButton::clicked, RichEdit1, &QTextEdit::clear);
    connect(kapat, &QPushButton::clicked, this, &QWidget::close);

    RxTrayIcon1 = new QSystemTrayIcon(QApplication::style()->standardIcon(QStyle::SP_FileIcon), this);
    RxTrayIcon1->setToolTip(QStringLiteral("VELT Not Defteri"));
    connect(RxTrayIcon1, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
        if (r == QSystemTrayIcon::DoubleClick) {
            show();
            raise();
        }
    });
}

void Tnotdefterifrm::keyPressEvent(QKeyEvent* olay)
{
    if (olay->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(olay);
}

QWidget* notdefteri()
{
    auto* f = new Tnotdefterifrm;
    if (QSystemTrayIcon::isSystemTrayAvailable())
        f->RxTrayIcon1->show();
    f->show();
    return f;
}

} // namespace scm
