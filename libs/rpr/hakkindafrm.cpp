// The about box: labels in a column over the product mark, a tool window on top of the others,
// centred; a test reads its labels through the dialog seam.
#include "hakkindafrm.h"

#include "rapor_gorunumu.h"
#include "rapor_kutuphanesi.h"
#include "rpr/rapor_diyaloglari.h"

#include "text/ini_text.h"
#include "ui/dialog_seam.h"
#include "ui/scripted_form.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>
#include <QToolButton>
#include <QVBoxLayout>

namespace rpr {
namespace {

QLabel* satir(QWidget* ust, const char* ad, int punto, bool kalin)
{
    auto* e = new QLabel(ust);
    e->setObjectName(QLatin1String(ad));
    e->setFont(raporYazisi(punto, kalin));
    e->setAlignment(Qt::AlignCenter);
    // Lets the user select and copy a line such as the web or e-mail text.
    e->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return e;
}

// Watches a label for clicks, since QLabel has no clicked signal. It needs no signals or slots of
// its own.
class LogoTiklama : public QObject {
public:
    using QObject::QObject;
protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        // Acts on the left button's release and consumes it; the type test comes first because the
        // cast holds only for mouse events. Everything else passes through.
        if (olay->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent*>(olay)->button() == Qt::LeftButton) {
            fonk_hakkinda();
            return true;
        }
        return QObject::eventFilter(nesne, olay);
    }
};

} // namespace

HakkindaBilgileri hakkindaBilgileri()
{
    // The path is built from the program's folder, not the working directory, so the way the
    // program was started does not matter.
    QSettings ini(QCoreApplication::applicationDirPath() + QStringLiteral("/VELT_RPR.ini"), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Hakkinda"));
    // The values fill the struct by position, so their order must follow its members: web, e-mail,
    // author.
    return {text::iniText(ini, QStringLiteral("Web")), text::iniText(ini, QStringLiteral("Eposta")),
            text::iniText(ini, QStringLiteral("Hazirlayan"))};
}

Thakkindafrm::Thakkindafrm(QWidget* sahip) : QDialog(sahip, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Thakkindafrm"));
    setWindowTitle(QStringLiteral("Hakkında"));
    raporGorunumu(this);
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(16, 12, 16, 12);
    y->addWidget(logoEtiketi(this), 0, Qt::AlignCenter);
    RxLabel1 = satir(this, "RxLabel1", 10, true);
    RxLabel2 = satir(this, "RxLabel2", 12, true);
    RxLabel3 = satir(this, "RxLabel3", 8, false);
    RxLabel4 = satir(this, "RxLabel4", 8, false);
    RxLabel4->setWordWrap(true);
    RxLabel5 = satir(this, "RxLabel5", 8, false);
    RxLabel6 = satir(this, "RxLabel6", 8, false);
    RxLabel7 = satir(this, "RxLabel7", 8, false);
    // The order of this list is the order of the lines in the column.
    for (QLabel* e : {RxLabel1, RxLabel2, RxLabel3, RxLabel4, RxLabel5, RxLabel6, RxLabel7})
        y->addWidget(e);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("Kapat"));
    SpeedButton1->setFixedSize(90, 25);
    y->addWidget(SpeedButton1, 0, Qt::AlignCenter);
    connect(SpeedButton1, &QToolButton::clicked, this, &QDialog::accept);
    ui::setButtonResult(SpeedButton1, QDialog::Accepted);
    setFixedSize(340, 250);
}

// Fills the labels, centres the box and runs it, returning the form's result. File name and
// version come from the library record, the other texts from the caller.
int Thakkindafrm::hakkindaGoster(const QString& urun, const QString& aile, const QString& web, const QString& eposta,
                                 const QString& hazirlayan)
{
    const Kutuphane& k = kutuphane();
    RxLabel1->setText(urun);
    RxLabel2->setText(k.dosyaAdi);
    RxLabel3->setText(QStringLiteral("[DLL Versiyon ") + k.surum + QLatin1Char(']'));
    RxLabel4->setText(aile);
    RxLabel5->setText(web);
    RxLabel6->setText(eposta);
    RxLabel7->setText(hazirlayan);
    // Relies on the fixed size set in the constructor. On a 1920 x 1080 screen the centre (959,
    // 539) minus the box's (169, 124) puts the corner at (790, 415). Without a screen the box is
    // not moved.
    if (const QScreen* ekran = QGuiApplication::primaryScreen())
        move(ekran->geometry().center() - rect().center());
    // Collected after all labels are set, in their order on the box, so whoever receives the form
    // description gets the texts as displayed.
    QStringList satirlar;
    for (const QLabel* e : {RxLabel1, RxLabel2, RxLabel3, RxLabel4, RxLabel5, RxLabel6, RxLabel7})
        satirlar << e->text();
    return ui::runForm(this, {QLatin1String(tur::hakkinda), windowTitle(), QString(), satirlar});
}

void fonk_hakkinda()
{
    // The settings are read at every opening, so an edited file shows without a restart. The box
    // lives on the stack and is gone when this returns.
    const HakkindaBilgileri b = hakkindaBilgileri();
    Thakkindafrm f(kutuphane().anaPencere);
    f.hakkindaGoster(QString(), QStringLiteral("VELT_RPR.dll bir VELTTicari ürün ailesi bileşenidir"), b.web, b.eposta,
                     b.hazirlayan);
}

void logoyaHakkindaBagla(QLabel* logo)
{
    logo->setCursor(Qt::PointingHandCursor);
    // The filter is a child of the logo and is freed with it, so the caller has nothing to keep.
    logo->installEventFilter(new LogoTiklama(logo));
}

} // namespace rpr
