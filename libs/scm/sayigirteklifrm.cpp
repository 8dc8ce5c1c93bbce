// Number dialog: Enter accepts and Esc refuses in the edit; a typed text that is no number or
// lies outside the range (a minus typed too) is refused with a message and kept for correction,
// also when it was left with Tab and the dialog is accepted from its button. A scripted text goes
// in as typed; one that is no number leaves the value as it was.
#include "sayigirteklifrm.h"

#include "mesajlar.h"
#include "sayi_metin.h"
#include "sayiedit.h"
#include "scm/dialog_sonuclari.h"
#include "ui/dialog_seam.h"
#include "ui/refused_field.h"

#include <QVBoxLayout>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

namespace scm {

Tsayigirteklifrm::Tsayigirteklifrm(QWidget* parent)
    : DegerDialog(QStringLiteral("Değer Gir"), parent)
{
    setObjectName(QStringLiteral("Tsayigirteklifrm"));
    d8 = new SayiEdit(this);
    girisKontrolu(d8, true);
    d8->setObjectName(QStringLiteral("d8"));
    d8->setAralik(0, 99999999999.0);
    d8->setEksiYazilir(true);
    d8->setYazildigiGibiKalir(true);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Değer"), d8);
    govde->addLayout(form);
}

void Tsayigirteklifrm::hazirla(const QString& baslik, int ondalik, double deger)
{
    d8->setOndalik(ondalik);
    Label1->setText(baslik);
    d8->setDeger(deger);
}



void Tsayigirteklifrm::done(int sonuc)
{
    if (sonuc == kKabul && !d8->araliktaMi()) {
        const QString yazilan = d8->text();
        const QString mesaj = yazilan.trimmed().isEmpty() ? QStringLiteral("Bir sayı girin")
                              : d8->kesirli()        ? QStringLiteral("Bu alana tam sayı girilmelidir")
                              : !d8->sayiMi()        ? QStringLiteral("\"%1\" geçerli bir sayı değil").arg(yazilan)
                                                     : QStringLiteral("Değer %1 ile %2 arasında olmalıdır")
                                                           .arg(sayiBicimle(d8->enAz(), 0), sayiBicimle(d8->enCok(), 0));
        ui::refuseAndReturnFocus(d8, [mesaj] { mesaj_kritikdur(mesaj); });
        return;
    }
    DegerDialog::done(sonuc);
}

void Tsayigirteklifrm::cevapUygula(const ui::DialogAnswer& cevap)
{
    if (cevap.value.metaType().id() == QMetaType::QString) {
        d8->setText(cevap.value.toString());
        d8->oku();
    } else if (cevap.value.isValid()) {
        d8->setDeger(cevap.value.toDouble());
    }
}

} // namespace scm
