// The new-group dialog.
#include "accounts/yenigruptanimfrm.h"

#include "accounts/group_kinds.h"

#include "bind_scm.h"
#include "yerel_dialog_sonuclari.h"

#include "ui/scripted_form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace accounts {

Tyenigruptanimfrm::Tyenigruptanimfrm(QWidget* parent) : core::YerelDialog("yenigruptanimfrm", QStringLiteral("Yeni Grup"), false, parent)
{
    kodEdit = new QLineEdit(this);
    kodEdit->setObjectName(QStringLiteral("Edit1"));
    isimEdit = new QLineEdit(this);
    isimEdit->setObjectName(QStringLiteral("Edit2"));
    tipCombo = new QComboBox(this);
    tipCombo->setObjectName(QStringLiteral("ComboBox1"));
    // The position in the list is the group type itself: grupSor returns currentIndex as tip, so
    // the entries must stay in the order 0 to 5.
    for (int tip = 0; tip <= 5; ++tip)
        tipCombo->addItem(grupTuru(tip).ad);
    olusturButon = new QPushButton(QString::fromUtf8("Liste Oluştur"), this);
    vazgecButon = new QPushButton(QString::fromUtf8("Vazgeç"), this);
    ui::setButtonResult(olusturButon, kOlustur);
    ui::setButtonResult(vazgecButon, core::kIptal);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Grup Kodu"), kodEdit);
    form->addRow(QString::fromUtf8("Grup İsmi"), isimEdit);
    form->addRow(QStringLiteral("Grup Tipi"), tipCombo);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    dugmeler->addWidget(olusturButon);
    dugmeler->addWidget(vazgecButon);
    auto* ana = new QVBoxLayout(this);
    ana->addLayout(form);
    ana->addLayout(dugmeler);
    resize(360, 150);

    // Connected to the check and not straight to done, so the dialog cannot be accepted by this
    // button with the name or type missing.
    connect(olusturButon, &QPushButton::clicked, this, &Tyenigruptanimfrm::listeOlustur);
    connect(vazgecButon, &QPushButton::clicked, this, [this] { done(core::kIptal); });
}

// The code and name passed in are the starting texts. On any result but kOlustur all three
// arguments keep their old values; the incoming tip is never shown.
bool Tyenigruptanimfrm::grupSor(int& tip, QString& kod, QString& isim)
{
    kodEdit->setText(kod);
    isimEdit->setText(isim);
    // No type is preselected, so the user has to choose one before listeOlustur accepts.
    tipCombo->setCurrentIndex(-1);
    odakla(kodEdit, true);
    if (calistir("yenigrup", windowTitle()) != kOlustur)
        return false;
    tip = tipCombo->currentIndex();
    kod = kodEdit->text();
    isim = isimEdit->text();
    return true;
}

// Checks the name first and then the type, stopping at the first one missing with the focus on its
// field and the dialog still open. An empty code is allowed.
void Tyenigruptanimfrm::listeOlustur()
{
    if (isimEdit->text().isEmpty()) {
        scm_mesaj_kritikdur(QString::fromUtf8("Grup İsmi Belirtmelisiniz"));
        odakla(isimEdit, false);
        return;
    }
    if (tipCombo->currentIndex() < 0) {
        scm_mesaj_kritikdur(QStringLiteral("Grup Tipi Belirtmelisiniz"));
        odakla(tipCombo, false);
        return;
    }
    done(kOlustur);
}

// Enter leads from code to name to type and then creates the group through the same checks as the
// button. Esc goes from name back to code and cancels there; in the type list it is not handled
// here.
bool Tyenigruptanimfrm::onizlemeTus(QWidget* hedef, QKeyEvent* olay)
{
    const bool enter = enterMi(olay), esc = olay->key() == Qt::Key_Escape;
    if (hedef == kodEdit && (enter || esc)) {
        if (enter)
            odakla(isimEdit, false);
        else
            done(core::kIptal);
        return true;
    }
    if (hedef == isimEdit && (enter || esc)) {
        // The cast gives both branches one type, as QComboBox and QLineEdit pointers do not
        // convert to each other.
        odakla(enter ? static_cast<QWidget*>(tipCombo) : kodEdit, false);
        return true;
    }
    if (hedef == tipCombo && enter) {
        listeOlustur();
        return true;
    }
    return false;
}

} // namespace accounts
