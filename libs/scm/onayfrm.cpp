// Yes/no confirmation: wide layout for short messages, compact for longer ones; Enter presses
// "Evet", Esc presses "Hayır".
#include "onayfrm.h"

#include "scm/dialog_sonuclari.h"
#include "mesaj_gorunum.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace scm {

Tonayfrm::Tonayfrm(QWidget* parent)
    : ScmDialog(true, parent)
{
    setObjectName(QStringLiteral("Tonayfrm"));
    QWidget* ic = mesajCercevesi(this);
    Label1 = mesajEtiketi(ic);
    rxgifanimator = mesajResmi(ic, QStyle::SP_MessageBoxQuestion, "rxgifanimator");
    Kaydet = new QPushButton(QStringLiteral("Evet [ENTER]"), ic);
    Kaydet->setObjectName(QStringLiteral("Kaydet"));
    Kapat = new QPushButton(QStringLiteral("Hayır [ESC]"), ic);
    Kapat->setObjectName(QStringLiteral("Kapat"));
    Panel3 = new QFrame(ic);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    // The answer comes from Enter, Esc or the mouse: a button holding the focus would answer a
    // Space typed on as the box pops up, and that was "Evet".
    for (QPushButton* b : {Kaydet, Kapat})
        b->setFocusPolicy(Qt::NoFocus);
    connect(Kaydet, &QPushButton::clicked, this, [this] { done(kOnayEvet); });
    connect(Kapat, &QPushButton::clicked, this, [this] { done(kOnayHayir); });
}

int Tonayfrm::yerlesim(const QString& mesaj)
{
    // A long message wraps at the screen's width (the compact layout's 120 pixels beside it);
    // its lines push the separator and the buttons down.
    ek_ = mesajiYerlestir(Label1, mesaj, 120);
    const int h = kYukseklik + ek_;
    int w = Label1->width() + 320;
    int etiketSol = 175, resimSol = 125;
    if (w > 400) {
        etiketSol = 75;
        resimSol = 25;
        w -= 200;
    }
    Label1->move(etiketSol, 30);
    rxgifanimator->move(resimSol, 22);
    Panel3->setGeometry(0, 70 + ek_, w - 8, 2);
    QWidget* ic = Label1->parentWidget();
    auto* cerceve = ic->parentWidget();
    cerceve->setStyleSheet(QStringLiteral("#Panel1{border:2px solid black;}"));
    cerceve->setGeometry(0, 0, w, h);
    ic->setGeometry(2, 2, w - 4, h - 4);
    setFixedSize(w, h);
    const QScreen* ekran = QGuiApplication::primaryScreen();
    move(ekranSolu(w), ekran ? (ekran->geometry().height() - h) / 2 : 0);
    return w;
}

void Tonayfrm::hazirla(const QString& mesaj)
{
    const int w = yerlesim(mesaj);
    const int sol = (w - 116) / 2 - 65;
    Kaydet->setGeometry(sol, 80 + ek_, 116, 26);
    Kapat->setGeometry(sol + 124, 80 + ek_, 116, 26);
}

bool Tonayfrm::onizlemeTus(QObject*, QKeyEvent* olay)
{
    return enterEsc(olay, Kaydet, Kapat);
}

int Tonayfrm::varsayilanSonuc()
{
    return kOnayEvet;
}

} // namespace scm
