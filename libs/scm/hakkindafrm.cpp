// About box: a stay-on-top tool window with the library's name and version; its button closes it.
// The maker's lines are this build's own texts.
#include "hakkindafrm.h"

#include "scm/dialog_sonuclari.h"
#include "scm_durum.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace scm {

// Seven labels and a closing button are stacked in one column, and the fixed texts are filled in
// afterwards. hakkinda_goster builds the box on the stack, runs it through calistir and lets it go
// on return. There is no accepting path: the button ends it with kRed, and nobody reads a result.
Thakkindafrm::Thakkindafrm(QWidget* parent)
    : ScmDialog(false, parent)
{
    setObjectName(QStringLiteral("Thakkindafrm"));
    setWindowTitle(QStringLiteral("Hakkında"));
    // This call replaces the whole set of window flags, including those set by the base
    // constructor, so any further flag must be added here.
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    auto* lay = new QVBoxLayout(this);
    // Labels enter the layout as they are made, so the order of the calls below is the order on
    // screen.
    auto etiket = [&](const char* ad) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(ad));
        lay->addWidget(l);
        return l;
    };
    RxLabel1 = etiket("RxLabel1");
    RxLabel2 = etiket("RxLabel2");
    RxLabel3 = etiket("RxLabel3");
    RxLabel4 = etiket("RxLabel4");
    RxLabel5 = etiket("RxLabel5");
    RxLabel6 = etiket("RxLabel6");
    RxLabel7 = etiket("RxLabel7");
    RxLabel2->setStyleSheet(QStringLiteral("font-weight:bold"));
    auto* kapat = new QToolButton(this);
    kapat->setObjectName(QStringLiteral("SpeedButton1"));
    kapat->setText(QStringLiteral("Kapat"));
    lay->addWidget(kapat, 0, Qt::AlignRight);
    connect(kapat, &QToolButton::clicked, this, [this] { done(kRed); });

    RxLabel1->setText(QString());
    RxLabel2->setText(QLatin1String(kDosyaAdi));
    RxLabel3->setText(QStringLiteral("[DLL Versiyon %1]").arg(QLatin1String(kSurum)));
    RxLabel4->setText(QStringLiteral("VELT_SCM.dll bir VELTTicari ürün ailesi bileşenidir"));
    RxLabel5->setText(QStringLiteral("www.velt.com.tr"));
    RxLabel6->setText(QStringLiteral("destek@velt.com.tr"));
    RxLabel7->setText(QStringLiteral("VELT Yazılım"));
}

void hakkinda_goster()
{
    Thakkindafrm f;
    // The version line is passed as the dialog's text, so it must be filled in by the constructor
    // before this call.
    f.calistir(QLatin1String(tur::hakkinda), f.RxLabel3->text());
}

} // namespace scm
