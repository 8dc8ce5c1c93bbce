// One-date dialog: Enter accepts and Esc refuses in the edit; leaving the edit completes it.
// A scripted answer is a QDate or the text as typed, blanks as spaces.
#include "tarihsecteklifrm.h"

#include "tarih_butonlari.h"
#include "scm/dialog_sonuclari.h"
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
    girisKontrolu(datetimepicker1, true);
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



void Ttarihsecteklifrm::cevapUygula(const ui::DialogAnswer& cevap)
{
    tarihCevabi(datetimepicker1, cevap.value);
}

void Ttarihsecteklifrm::done(int sonuc)
{
    if (sonuc == kKabul && !datetimepicker1->tamamlaVeyaReddet())
        return;
    DegerDialog::done(sonuc);
}

} // namespace scm
