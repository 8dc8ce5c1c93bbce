// The about box's fixed texts.
#include "aboutfrm.h"

#include "startup.h"
#include "yerel_dialog_sonuclari.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace core {

// Puts a few labels and one button into a fixed-size modal box and returns the result the box
// closes with. The button's click handler calls done(kTamam), and onizlemeTus sends its accepted
// keys through that same button, so mouse and keyboard end alike. goster centres the box before
// calistir runs it.
Taboutfrm::Taboutfrm(QWidget* parent) : YerelDialog("aboutfrm", QStringLiteral("Hakkında"), false, parent)
{
    auto* dikey = new QVBoxLayout(this);
    auto* urun = new QLabel(QStringLiteral("VELTTicari - VELTEntegre"), this);
    QFont f = urun->font();
    f.setPointSize(14);
    f.setBold(true);
    urun->setFont(f);
    dikey->addWidget(urun);
    dikey->addWidget(new QLabel(QStringLiteral("Sürüm ") + QLatin1String(kProgramVersion), this));
    dikey->addWidget(new QLabel(QStringLiteral("Ticari hesap, stok, fatura, çek-senet ve rapor işlemleri\n"
                                               "için bütünleşik muhasebe programı."),
                                this));
    dikey->addSpacing(8);
    tamamButon = new QPushButton(QStringLiteral("Tamam"), this);
    tamamButon->setFixedWidth(90);
    dikey->addWidget(tamamButon, 0, Qt::AlignRight);
    connect(tamamButon, &QPushButton::clicked, this, [this] { done(kTamam); });
    // Comes last because sizeHint counts only what the layout already holds. The 340 is a minimum
    // width; the 0 leaves the hinted height.
    setFixedSize(sizeHint().expandedTo(QSize(340, 0)));
}

bool Taboutfrm::onizlemeTus(QWidget*, QKeyEvent* olay)
{
    if (!enterMi(olay) && olay->key() != Qt::Key_Escape && olay->key() != Qt::Key_F4)
        return false;
    tamamButon->click();
    return true;
}

int Taboutfrm::goster()
{
    ekranOrtala(this, true, true);
    return calistir(yerel::hakkinda, windowTitle());
}

} // namespace core
