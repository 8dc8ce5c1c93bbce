// The main window's shell: dark desktop, white labels at the bottom left, status bar panel
// "VELTEntegre5", and the title "VELTTicari-VELTEntegre Sürüm <v> - <firm> (<year>)".
#include "mdiform.h"

#include <QLabel>
#include <QStatusBar>

namespace core {

Tmdiform::Tmdiform(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("mdiform"));
    Panel5 = new QWidget(this);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    Panel5->setAutoFillBackground(true);
    QPalette p = Panel5->palette();
    p.setColor(QPalette::Window, QColor(0x20, 0x24, 0x2B));
    Panel5->setPalette(p);
    setCentralWidget(Panel5);
    for (QLabel** label : {&surumlabel, &firmalabel, &kullanicilabel}) {
        *label = new QLabel(Panel5);
        (*label)->setStyleSheet(QStringLiteral("color: white;"));
    }
    surumlabel->setObjectName(QStringLiteral("surumlabel"));
    firmalabel->setObjectName(QStringLiteral("firmalabel"));
    kullanicilabel->setObjectName(QStringLiteral("kullanicilabel"));
    auto* panel0 = new QLabel(QStringLiteral("VELTEntegre5"));
    statusBar()->addWidget(panel0);
    resize(1024, 700);
}

void Tmdiform::basliklariYaz(const QString& version, const QString& firm, const QString& year, const QString& user)
{
    surumlabel->setText(QStringLiteral("Sürüm ") + version);
    firmalabel->setText(firm + QStringLiteral(" (") + year + u')');
    kullanicilabel->setText(QStringLiteral("Kullanıcı :") + user);
    setWindowTitle(QStringLiteral("VELTTicari-VELTEntegre ") + surumlabel->text() + QStringLiteral(" - ")
                   + firmalabel->text());
    placeLabels();
}

void Tmdiform::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    placeLabels();
}

// Labels at left 20, tops H-77, H-57 and H-37 of the desktop (version, firm, user).
void Tmdiform::placeLabels()
{
    const int h = Panel5->height();
    int top = 77;
    for (QLabel* label : {surumlabel, firmalabel, kullanicilabel}) {
        label->adjustSize();
        label->move(20, h - top);
        top -= 20;
    }
}

} // namespace core
