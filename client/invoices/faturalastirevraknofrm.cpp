// The invoice number prompt: number and date side by side, "Faturalaştır" and the cancel
// button below. Enter walks from the number to the date and confirms there; Esc cancels from the
// number and walks back from the date.
#include "invoices/faturalastirevraknofrm.h"

#include "invoices/number_series.h"

#include "formlar.h"
#include "mesajfrm.h"
#include "tarih_girisi.h"
#include "tekil_pencere.h"
#include "u_genel_evrakno.h"
#include "yerel_dialog_sonuclari.h"

#include "ui/scripted_form.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace invoices {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// The next invoice number: this workstation's own series while it is on, as an invoice typed
// here takes it, else the one after the newest stored number.
QString sonrakiFaturaNo()
{
    return NumberSeries::ozelSeri() ? NumberSeries::sonraki(false, QString()) : core::evrakno_faturasonraki(false);
}

} // namespace

Tfaturalastirevraknofrm::Tfaturalastirevraknofrm(QWidget* parent)
    : YerelDialog("Tfaturalastirevraknofrm", s("Fatura Numarası"), false, parent)
{
    (new QLabel(s("Fatura No"), this))->setGeometry(12, 10, 150, 16);
    (new QLabel(s("Fatura Tarihi"), this))->setGeometry(172, 10, 110, 16);
    f1 = new QLineEdit(this);
    f1->setObjectName(s("f1"));
    f1->setMaxLength(20);
    f1->setGeometry(12, 28, 150, 22);
    f2 = new core::TarihGirisi(this);
    f2->setObjectName(s("f2"));
    f2->setGeometry(172, 28, 110, 22);
    tamam = new QPushButton(s("Faturalaştır"), this);
    tamam->setObjectName(s("tamam"));
    tamam->setToolTip(s("Tamam"));
    tamam->setGeometry(106, 64, 96, 26);
    kapat = new QPushButton(s("Vazgeç"), this);
    kapat->setObjectName(s("kapat"));
    kapat->setToolTip(s("Vazgeç"));
    kapat->setGeometry(210, 64, 72, 26);
    ui::setButtonResult(tamam, core::kTamam);
    ui::setButtonResult(kapat, core::kIptal);
    connect(tamam, &QPushButton::clicked, this, &Tfaturalastirevraknofrm::tamamClick);
    connect(kapat, &QPushButton::clicked, this, &Tfaturalastirevraknofrm::kapatClick);
    setFixedSize(294, 102);
}

bool Tfaturalastirevraknofrm::numaraSor(bool oner, const QString& numara, const QDate& enKucukTarih)
{
    enKucukTarih_ = enKucukTarih;
    f1->setText(!numara.isEmpty() ? numara : oner ? sonrakiFaturaNo() : QString());
    f2->setTarih(QDate::currentDate());
    ekranOrtala(this, true, true);
    odakla(f1, true);
    const bool onay = calistir("yerel_faturanumarasi", windowTitle()) == core::kTamam;
    f2->tamamla();
    return onay;
}

QDate Tfaturalastirevraknofrm::tarih() const { return f2->tarih(); }

void Tfaturalastirevraknofrm::tamamClick()
{
    if (!f2->tamamlaVeyaReddet())
        return;
    const QDate t = f2->tarih();
    if (!t.isValid()) {
        // Not a date: today again, nothing confirmed.
        f2->setTarih(QDate::currentDate());
        odakla(f2, true);
        return;
    }
    if (enKucukTarih_.isValid() && t < enKucukTarih_) {
        core::mesajfrm().basarisizGoster(s("İrsaliye tarihi fatura tarihinden önce olamaz"));
        f2->setTarih(enKucukTarih_);
        odakla(f2, true);
        return;
    }
    done(core::kTamam);
}

void Tfaturalastirevraknofrm::kapatClick() { done(core::kIptal); }

bool Tfaturalastirevraknofrm::onizlemeTus(QWidget* hedef, QKeyEvent* olay)
{
    const bool enter = enterMi(olay), esc = olay->key() == Qt::Key_Escape;
    if ((!enter && !esc) || (hedef != f1 && hedef != f2))
        return false;
    if (hedef == f2) {
        if (enter)
            tamamClick();
        else
            odakla(f1, true);
    } else if (enter) {
        odakla(f2, true);
    } else {
        kapatClick();
    }
    return true;
}

Tfaturalastirevraknofrm& faturalastirevraknofrm() { return core::tekilPencere<Tfaturalastirevraknofrm>(); }

} // namespace invoices
