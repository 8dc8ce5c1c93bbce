// One-date dialog: Enter accepts and Esc refuses in the edit; leaving the edit completes it.
#include "tarihsecteklifrm.h"

#include "tarih_butonlari.h"
#include "tarihedit.h"
#include "ui/dialog_seam.h"

#include <QVBoxLayout>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

namespace scm {

void tarihCevabi(TarihEdit* edit, const QVariant& deger)
{
    if (deger.metaType().id() == QMetaType::QDate)
        edit->setTarih(deger.toDate());
    else if (deger.isValid())
        edit->setMetin(deger.toString());
}

Ttarihsecteklifrm::Ttarihsecteklifrm(QWidget* parent)
    : DegerDialog(QStringLiteral("Tarih Seç"), parent)
{
    setObjectName(QStringLiteral("Ttarihsecteklifrm"));
    datetimepicker1 = new TarihEdit(this);
    datetimepicker1->setObjectName(QStringLiteral("datetimepicker1"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Tarih"), datetimepicker1);
    govde->addLayout(form);
    govde->addLayout(tarihButonlari(datetimepicker1, this));
}

void Ttarihsecteklifrm::hazirla(const QString& baslik, const QDate& tarih)
{
    Label1->setText(baslik);
    datetimepicker1->setTarih(tarih);
}

void Ttarihsecteklifrm::showEvent(QShowEvent* olay)
{
    DegerDialog::showEvent(olay);
    odakla(datetimepicker1, true);
}

bool Ttarihsecteklifrm::onizlemeTus(QObject* hedef, QKeyEvent* olay)
{
    if (hedef != datetimepicker1)
        return false;
    if (olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter) {
        tamam->click();
        return true;
    }
    if (olay->key() == Qt::Key_Escape) {
        kapat->click();
        return true;
    }
    return false;
}

void Ttarihsecteklifrm::cevapUygula(const ui::DialogAnswer& cevap)
{
    tarihCevabi(datetimepicker1, cevap.value);
}

} // namespace scm
