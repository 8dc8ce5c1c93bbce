// Information and critical-stop box: laid out around the message as the original computed it;
// only the button or Enter closes it.
#include "mesajfrm.h"

#include "scm/dialog_sonuclari.h"
#include "mesaj_gorunum.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace scm {

namespace {
constexpr int kYukseklik = 112;
}

Tmesajfrm::Tmesajfrm(QWidget* parent)
    : ScmDialog(true, parent)
{
    setObjectName(QStringLiteral("Tmesajfrm"));
    setWindowTitle(QStringLiteral("Kritik Dur"));
    QWidget* ic = mesajCercevesi(this);
    Label1 = mesajEtiketi(ic);
    Image1 = mesajResmi(ic, QStyle::SP_MessageBoxCritical, "Image1");
    Image2 = mesajResmi(ic, QStyle::SP_MessageBoxInformation, "Image2");
    Kaydet = new QPushButton(QStringLiteral("Tamam (ENTER)"), ic);
    Kaydet->setObjectName(QStringLiteral("Kaydet"));
    Panel3 = new QFrame(ic);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    connect(Kaydet, &QPushButton::clicked, this, [this] { done(kKabul); });
}

void Tmesajfrm::hazirla(const QString& mesaj, bool kritik)
{
    // A message of several lines pushes the separator and the button down, so that no line
    // is hidden behind them or cut off at the bottom.
    const int ek = mesajiYerlestir(Label1, mesaj, 120);
    const int w = Label1->width() + 120;
    const int h = kYukseklik + ek;
    Label1->move(75, 26);
    Image1->move(35, 18);
    Image2->move(35, 18);
    Kaydet->setGeometry((w - 128) / 2 - 2, 72 + ek, 128, 26);
    Panel3->setGeometry(0, 62 + ek, w - 8, 2);
    QWidget* ic = Label1->parentWidget();
    ic->parentWidget()->setGeometry(0, 0, w, h);
    ic->setGeometry(2, 2, w - 4, h - 4);
    setFixedSize(w, h);
    const QScreen* ekran = QGuiApplication::primaryScreen();
    const int ust = ekran ? (ekran->geometry().height() - h) / 2 : 0;
    move(ekranSolu(w), ust);
    setWindowTitle(QStringLiteral("VELT"));
    Image1->setVisible(kritik);
    Image2->setVisible(!kritik);
}

bool Tmesajfrm::onizlemeTus(QObject*, QKeyEvent* olay)
{
    return enterEsc(olay, Kaydet, escKapatir ? Kaydet : nullptr);
}

void Tmesajfrm::reject() {}

} // namespace scm
