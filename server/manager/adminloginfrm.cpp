// Enter in the user field moves to the password, Escape there cancels; Enter in the password
// confirms, Escape there goes back to the user field. The texts are sent as typed.
#include "adminloginfrm.h"

#include "library_wrappers.h"
#include "manager_form.h"
#include "mainfrm.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace manager {

// Asks for the administrator's name and password in a modal form and exchanges them with the
// service for a result code. adminlogin_giris opens the form only after "KONTROL" was answered
// with "OK", then sends the texts and translates the reply; adminlogin_oturum adds the box for a
// refusal. Both buttons end the form through done, with kAccept or kRefuse, and the key filter
// presses these same buttons, so keyboard and mouse take one path.
Tadminloginfrm::Tadminloginfrm(QWidget* parent) : ManagerForm(parent, QStringLiteral("Yönetici Girişi"))
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(fontLabel(QStringLiteral("Uygulama Sunucusu Yönetim Merkezi"), 11, true, this), 0, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Kullanıcı Adı"), this), 1, 0);
    e1 = new QLineEdit(QStringLiteral("admin"), this);
    e1->setObjectName(QStringLiteral("e1"));
    grid->addWidget(e1, 1, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Parola"), this), 2, 0);
    e2 = new QLineEdit(this);
    e2->setObjectName(QStringLiteral("e2"));
    e2->setEchoMode(QLineEdit::Password);
    grid->addWidget(e2, 2, 1, 1, 2);
    auto* note = new QLabel(QStringLiteral("* Bu alana girebilmek için VELTServer Yönetici Yetkilerine sahip olmanız gerekir"), this);
    note->setWordWrap(true);
    grid->addWidget(note, 3, 0, 1, 3);
    kapat = new QPushButton(QStringLiteral("Tamam"), this);
    kapat->setObjectName(QStringLiteral("kapat"));
    SpeedButton1 = new QPushButton(QStringLiteral("İptal"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    // An auto-default button in a dialog can react to Enter by itself; with this off, Enter is
    // left to eventFilter.
    for (QPushButton* b : {kapat, SpeedButton1})
        b->setAutoDefault(false);
    grid->addWidget(kapat, 4, 1);
    grid->addWidget(SpeedButton1, 4, 2);
    setButtonResult(kapat, kAccept);
    setButtonResult(SpeedButton1, kRefuse);
    connect(kapat, &QPushButton::clicked, this, [this] { done(kAccept); });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { done(kRefuse); });
    e1->installEventFilter(this);
    e2->installEventFilter(this);
    resize(360, 170);
}

// The user name is already filled in, so typing starts at the password each time the form is
// shown.
void Tadminloginfrm::showEvent(QShowEvent* event)
{
    ManagerForm::showEvent(event);
    e2->setFocus();
}

bool Tadminloginfrm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || (watched != e1 && watched != e2))
        return ManagerForm::eventFilter(watched, event);
    // The cast is valid only because the test above let nothing but key presses through.
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!enter && key != Qt::Key_Escape)
        return ManagerForm::eventFilter(watched, event);
    if (watched == e1)
        enter ? e2->setFocus() : SpeedButton1->click();
    else
        enter ? kapat->click() : e1->setFocus();
    // The key counts as handled: passed on, an Escape that only moves the focus back could also
    // close the form.
    return true;
}

int adminlogin_giris()
{
    Tmainfrm* main = Tmainfrm::instance();
    if (!main || main->komutGonder(QStringLiteral("KONTROL")) != QStringLiteral("OK"))
        return 2;
    QString user, password;
    {
        // A hidden main window is not taken as parent. The inner block destroys the form before
        // the command is sent, so the texts are copied out first.
        Tadminloginfrm form(main->isVisible() ? main : nullptr);
        if (form.runModal() != kAccept)
            return -1;
        user = form.e1->text();
        password = form.e2->text();
    }
    const QString reply =
        main->komutGonder(QStringLiteral("ADMINLOGIN|") + user + u'|' + password + u'|');
    if (reply == QStringLiteral("OK"))
        return 0;
    if (reply == QStringLiteral("X1"))
        return 1;
    if (reply == QStringLiteral("W1"))
        return 2;
    // An unknown or empty reply ends like a cancelled form, without a message from here.
    return -1;
}

// Only code 1 shows a box; for 2 and -1 the caller has to decide what the user sees.
int adminlogin_oturum()
{
    const int code = adminlogin_giris();
    if (code == 1)
        mesaj_tamam(QStringLiteral("Sunucu Yönetim Konsoluna Erişilemiyor (Kullanıcı Adı veya Parola Reddedildi)"));
    return code;
}

} // namespace manager
