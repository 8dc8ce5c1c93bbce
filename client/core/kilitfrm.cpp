// The lock's layout (centred labels, the panel with the password field) and its keys.
#include "kilitfrm.h"

#include "bind_scm.h"
#include "client_context.h"
#include "yerel_dialog_sonuclari.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

namespace core {

Tkilitfrm::Tkilitfrm(QWidget* parent) : YerelDialog("kilitfrm", QStringLiteral("Kilit"), true, parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);
    label1 = new QLabel(this);
    label2 = new QLabel(this);
    QFont f(QStringLiteral("Arial"), 14);
    f.setBold(true);
    label1->setFont(f);
    f.setPointSize(10);
    f.setBold(false);
    label2->setFont(f);
    Panel5 = new QWidget(this);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    Panel5->setFixedSize(300, 44);
    Panel5->setAutoFillBackground(true);
    QPalette pp = Panel5->palette();
    pp.setColor(QPalette::Window, QColor(40, 40, 40));
    Panel5->setPalette(pp);
    MaskEdit1 = new QLineEdit(Panel5);
    MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    MaskEdit1->setEchoMode(QLineEdit::Password);
    MaskEdit1->setFixedSize(220, 24);
}

int Tkilitfrm::kilitle(const QString& surum)
{
    label1->setText(QStringLiteral("VELTTicari, Sürüm ") + surum);
    label2->setText(QStringLiteral("Bu uygulama \"") + ClientContext::current()->login().kullanici()
                    + QStringLiteral("\" kullanıcısı tarafından kilitlenmiştir, devam etmek için kullanıcı parolası girin"));
    MaskEdit1->clear();
    aciliyor_ = false;
    return calistir(yerel::kilit, label2->text());
}

// Step A5-A7: the whole screen, the labels and the panel centred, the field inside the panel.
void Tkilitfrm::yerlestir()
{
    const QScreen* ekran = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect alan = ekran ? ekran->geometry() : QRect(0, 0, 1024, 768);
    setGeometry(alan);
    const int w = alan.width(), h = alan.height();
    for (QLabel* l : {label1, label2})
        l->adjustSize();
    label1->move((w - label1->width()) / 2, h / 2 - 90);
    label2->move((w - label2->width()) / 2, h / 2 - 50);
    Panel5->move((w - Panel5->width()) / 2, h / 2 - 10);
    MaskEdit1->move((Panel5->width() - MaskEdit1->width()) / 2, (Panel5->height() - MaskEdit1->height()) / 2);
}

void Tkilitfrm::showEvent(QShowEvent* olay)
{
    yerlestir();
    YerelDialog::showEvent(olay);
    tut();
    odakla(MaskEdit1, false);
}

Tkilitfrm::~Tkilitfrm()
{
    birak();
}

void Tkilitfrm::tut()
{
    if (kilitli_)
        return;
    QApplication::setOverrideCursor(Qt::BlankCursor);
    // The field takes the keyboard: a grabbing widget gets every key itself, so a grab by the
    // window left the typed password out of the field and the lock could not be opened. The
    // window's key preview still sees each key through its filter on the field.
    MaskEdit1->grabKeyboard();
    grabMouse();
    kilitli_ = true;
}

void Tkilitfrm::birak()
{
    if (!kilitli_)
        return;
    releaseMouse();
    MaskEdit1->releaseKeyboard();
    QApplication::restoreOverrideCursor();
    kilitli_ = false;
}

void Tkilitfrm::hideEvent(QHideEvent* olay)
{
    birak();
    YerelDialog::hideEvent(olay);
}

void Tkilitfrm::closeEvent(QCloseEvent* olay)
{
    if (aciliyor_)
        olay->accept();
    else
        olay->ignore();
}

void Tkilitfrm::reject()
{
    MaskEdit1->clear(); // Esc empties the field; nothing else ends the lock
}

void Tkilitfrm::parolaKontrol()
{
    const QString yazilan = MaskEdit1->text();
    MaskEdit1->clear();
    if (!ClientContext::current()->login().parolaDogru(yazilan)) {
        birak(); // the message box must get the keys and the mouse
        scm_mesaj_kritikdur(QStringLiteral("Erişim engellendi"));
        if (isVisible()) {
            tut();
            odakla(MaskEdit1, false);
        }
        return;
    }
    aciliyor_ = true;
    done(kKilitAcildi);
}

bool Tkilitfrm::onizlemeTus(QWidget*, QKeyEvent* olay)
{
    if (olay->key() == Qt::Key_F4)
        return true;
    if (enterMi(olay)) {
        parolaKontrol();
        return true;
    }
    if (olay->key() == Qt::Key_Escape) {
        MaskEdit1->clear();
        return true;
    }
    return false;
}

} // namespace core
