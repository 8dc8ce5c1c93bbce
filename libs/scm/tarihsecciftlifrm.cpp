// Date range: Enter walks from the first date to the second and then accepts; Esc walks back
// and refuses from the first. The two dates are not compared.
#include "tarihsecciftlifrm.h"

#include "tarih_butonlari.h"
#include "tarihedit.h"
#include "tarihsecteklifrm.h"
#include "ui/dialog_seam.h"

#include <QVBoxLayout>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

namespace scm {

// A date-range dialog in which the keys, the tamam button and scripted answers all work on the
// same two edits. hazirla fills them, onizlemeTus turns Enter and Esc into a move or a button
// click, and cevapUygula writes a scripted answer into them. Enter in the second edit clicks tamam
// instead of closing the dialog itself, so the date checks in its handler run for keyboard and
// mouse alike.
Ttarihsecciftlifrm::Ttarihsecciftlifrm(QWidget* parent)
    : DegerDialog(QStringLiteral("Tarih Aralığı Seç"), parent)
{
    setObjectName(QStringLiteral("Ttarihsecciftlifrm"));
    datetimepicker1 = new TarihEdit(this);
    datetimepicker1->setObjectName(QStringLiteral("datetimepicker1"));
    girisKontrolu(datetimepicker1, true);
    datetimepicker2 = new TarihEdit(this);
    datetimepicker2->setObjectName(QStringLiteral("datetimepicker2"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Tarih 1"), datetimepicker1);
    form->addRow(QString(), tarihButonlari(datetimepicker1, this));
    form->addRow(QStringLiteral("Tarih 2"), datetimepicker2);
    form->addRow(QString(), tarihButonlari(datetimepicker2, this));
    govde->addLayout(form);
    // tamam completes both texts before it accepts; an impossible date keeps the dialog open.
    disconnect(tamam, nullptr, this, nullptr);
    // The && stops at the first refusal: with "31.02.2026" in the first edit the second is left as
    // typed, and just one message appears.
    connect(tamam, &QToolButton::clicked, this, [this] {
        if (datetimepicker1->tamamlaVeyaReddet() && datetimepicker2->tamamlaVeyaReddet())
            done(-1);
    });
}

void Ttarihsecciftlifrm::hazirla(const QString& baslik, const QDate& ilk, const QDate& son)
{
    Label1->setText(baslik);
    datetimepicker1->setTarih(ilk);
    datetimepicker2->setTarih(son);
}


bool Ttarihsecciftlifrm::onizlemeTus(QObject* hedef, QKeyEvent* olay)
{
    const bool enter = olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter;
    const bool esc = olay->key() == Qt::Key_Escape;
    if (hedef == datetimepicker1) {
        if (esc)
            kapat->click();
        else if (enter)
            yuruyusleGec(datetimepicker2);
        return esc || enter;
    }
    if (hedef == datetimepicker2) {
        if (esc)
            yuruyusleGec(datetimepicker1);
        else if (enter)
            tamam->click();
        return esc || enter;
    }
    return false;
}

void Ttarihsecciftlifrm::cevapUygula(const ui::DialogAnswer& cevap)
{
    // Entry 0 goes to the first edit and entry 1 to the second. A one-entry list leaves the second
    // date as hazirla set it, and further entries are ignored.
    const QVariantList degerler = cevap.value.toList();
    if (degerler.size() > 0)
        tarihCevabi(datetimepicker1, degerler.at(0));
    if (degerler.size() > 1)
        tarihCevabi(datetimepicker2, degerler.at(1));
}

} // namespace scm
