// Yes/no/cancel confirmation: the yes/no box's look with a centred three-button panel; Enter,
// Esc and Backspace press the buttons their captions name.
#include "onayevethayiriptalfrm.h"

#include "scm/dialog_sonuclari.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace scm {

Tonayevethayiriptalfrm::Tonayevethayiriptalfrm(QWidget* parent)
    : Tonayfrm(parent)
{
    setObjectName(QStringLiteral("Tonayevethayiriptalfrm"));
    setWindowTitle(QStringLiteral("VELT_SCM"));
    panel = new QWidget(Label1->parentWidget());
    panel->setObjectName(QStringLiteral("panel"));
    panel->setFixedSize(289, 26);
    Kaydet->setParent(panel);
    Kapat->setParent(panel);
    iptal = new QPushButton(QStringLiteral("İptal [BKSP]"), panel);
    iptal->setObjectName(QStringLiteral("iptal"));
    iptal->setFocusPolicy(Qt::NoFocus); // as "Evet" and "Hayır": no Space answers the box
    Kaydet->setGeometry(0, 0, 93, 26);
    Kapat->setGeometry(98, 0, 93, 26);
    iptal->setGeometry(196, 0, 93, 26);
    Kaydet->disconnect(this);
    Kapat->disconnect(this);
    connect(Kaydet, &QPushButton::clicked, this, [this] { done(kKabul); });
    connect(Kapat, &QPushButton::clicked, this, [this] { done(kRed); });
    connect(iptal, &QPushButton::clicked, this, [this] { done(kOnayIptal); });
}

void Tonayevethayiriptalfrm::hazirla(const QString& mesaj)
{
    const int w = yerlesim(mesaj);
    panel->move((w - panel->width()) / 2, 80 + ek_);
}

bool Tonayevethayiriptalfrm::onizlemeTus(QObject* hedef, QKeyEvent* olay)
{
    if (olay->key() == Qt::Key_Backspace) {
        iptal->click();
        return true;
    }
    return Tonayfrm::onizlemeTus(hedef, olay);
}

int Tonayevethayiriptalfrm::varsayilanSonuc()
{
    return kKabul;
}

} // namespace scm
