// The price-copy dialog: three fields in a fixed layout, Enter and Esc moving between them, and
// its two checks through the failure message of the core.
#include "stock/fiyataktarfrm.h"

#include "field_binding.h"
#include "formlar.h"
#include "mesajfrm.h"
#include "tekil_pencere.h"
#include "u_genel_bilgi.h"
#include "yerel_dialog_sonuclari.h"

#include "ui/scripted_form.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace stock {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// A typed percentage as a clerk types a number ("12,5", "1.250", "12.5"); an empty text is 0,
// false when it is no number.
bool yuzdeOku(const QString& metin, double& deger)
{
    // The caller's variable is written on failure too, with 0, and 0 is also a valid percentage.
    // The return value is therefore what tells "0 typed" from "not a number".
    const std::optional<double> v = core::sayiCoz(metin);
    deger = v.value_or(0);
    return v.has_value();
}

} // namespace

Tfiyataktarfrm& fiyataktarfrm() { return core::tekilPencere<Tfiyataktarfrm>(); }

void fiyataktarfrmOlustur() { core::tekilPencere<Tfiyataktarfrm>(); }

// Builds the controls at fixed pixel positions, without a layout, so a new row means moving what
// lies below it and enlarging the fixed size at the end.
Tfiyataktarfrm::Tfiyataktarfrm(QWidget* parent)
    : YerelDialog("fiyataktarfrm", s("Fiyat Alanları Arasında Kopyala"), false, parent)
{
    // One list fills both boxes, so equal indices mean the same price field; SpeedButton1Click
    // relies on this when it compares them.
    const QStringList fiyatlar{QStringLiteral("Fiyat 1"), QStringLiteral("Fiyat 2"), QStringLiteral("Fiyat 3")};
    auto etiket = [this](const char* metin, int y) {
        auto* l = new QLabel(s(metin), this);
        l->setGeometry(12, y, 170, 22);
    };
    etiket("Kopyalanacak Fiyat Alanı", 12);
    kaynakCombo = new QComboBox(this);
    kaynakCombo->setObjectName(QStringLiteral("kaynakcombo"));
    kaynakCombo->addItems(fiyatlar);
    kaynakCombo->setGeometry(190, 12, 150, 22);
    etiket("Hedef Fiyat Alanı", 42);
    hedefCombo = new QComboBox(this);
    hedefCombo->setObjectName(QStringLiteral("hedefcombo"));
    hedefCombo->addItems(fiyatlar);
    hedefCombo->setGeometry(190, 42, 150, 22);
    etiket("Aktarım Yüzdesi", 72);
    yuzdeEdit = new QLineEdit(this);
    yuzdeEdit->setObjectName(QStringLiteral("yuzdeedit"));
    yuzdeEdit->setAlignment(Qt::AlignRight);
    yuzdeEdit->setGeometry(190, 72, 150, 22);
    auto* not_ = new QLabel(s("Aktarım Yüzdesi 100 veya 0 seçilirse kaynak fiyat değerleri hedef fiyat alanlarına aynen "
                              "aktarılır. Örneğin %5 lik bir indirimle hedef fiyat alanına yazılacak ise, aktarım yüzdesi "
                              "seçeneği %95 seçilmelidir"),
                            this);
    not_->setWordWrap(true);
    not_->setGeometry(12, 106, 328, 66);
    tamamButon = new QPushButton(QStringLiteral("Tamam"), this);
    tamamButon->setObjectName(QStringLiteral("SpeedButton1"));
    tamamButon->setGeometry(164, 182, 84, 26);
    vazgecButon = new QPushButton(QStringLiteral("Vazgeç"), this);
    vazgecButon->setObjectName(QStringLiteral("kapat"));
    vazgecButon->setGeometry(256, 182, 84, 26);
    ui::setButtonResult(tamamButon, core::kTamam);
    ui::setButtonResult(vazgecButon, core::kIptal);
    connect(tamamButon, &QPushButton::clicked, this, &Tfiyataktarfrm::SpeedButton1Click);
    // Cancelling ends the dialog directly, while the other button goes through the checks in
    // SpeedButton1Click first.
    connect(vazgecButon, &QPushButton::clicked, this, [this] { done(core::kIptal); });
    // Leaves a 12 pixel margin: the fields end at 190 + 150 = 340 of 352, the buttons at 182 + 26
    // = 208 of 220.
    setFixedSize(352, 220);
}

// Resets the fields before each showing, so an earlier choice does not reappear. The defaults,
// Fiyat 1 to Fiyat 2 at 0, pass both checks as they stand. After false, kaynak_, hedef_ and yuzde_
// still hold whatever they held before, so they are to be read after true.
bool Tfiyataktarfrm::aktarimSor()
{
    kaynakCombo->setCurrentIndex(0);
    hedefCombo->setCurrentIndex(1);
    yuzdeEdit->setText(QStringLiteral("0"));
    ekranOrtala(this, true, true);
    odakla(kaynakCombo, false);
    return calistir("fiyataktar", windowTitle()) == core::kTamam;
}

// A failed check puts the focus on the field to correct and returns without calling done.
void Tfiyataktarfrm::SpeedButton1Click()
{
    if (kaynakCombo->currentIndex() == hedefCombo->currentIndex()) {
        core::mesajfrm().basarisizGoster(s("Kaynak ve hedef fiyat alanları aynı"));
        hedefCombo->setFocus();
        return;
    }
    double yuzde = 0;
    // Text that is no number is refused as a negative one is, so nothing is copied from it.
    if (!yuzdeOku(yuzdeEdit->text(), yuzde) || yuzde < 0) {
        core::mesajfrm().basarisizGoster(s("Aktarım yüzdesi değeri geçerli değil"));
        yuzdeEdit->setFocus();
        return;
    }
    // Written once both checks have passed, so the three members change together. The indices
    // count from 0: Fiyat 3 is stored as 2.
    kaynak_ = kaynakCombo->currentIndex();
    hedef_ = hedefCombo->currentIndex();
    // Kept as typed, 0 included. The note in the dialog gives 0 the same meaning as 100, and that
    // equivalence is not applied here.
    yuzde_ = yuzde;
    done(core::kTamam);
}

// Returns true for a key it has used up. Enter walks source, target, percentage, Tamam; Esc walks
// the same path back and, from the source box, clicks Vazgeç.
bool Tfiyataktarfrm::onizlemeTus(QWidget* hedef, QKeyEvent* olay)
{
    const bool enter = enterMi(olay);
    const bool esc = olay->key() == Qt::Key_Escape;
    if (hedef == yuzdeEdit && olay->key() == Qt::Key_H && olay->modifiers() == Qt::ControlModifier) {
        core::hesapmakinesi_ac(true, yuzdeEdit); // the percentage is a calculator edit
        return true;
    }
    if (!enter && !esc)
        return false;
    if (hedef == kaynakCombo) {
        if (enter)
            hedefCombo->setFocus();
        else
            vazgecButon->click();
    } else if (hedef == hedefCombo) {
        (enter ? static_cast<QWidget*>(yuzdeEdit) : kaynakCombo)->setFocus();
    } else if (hedef == yuzdeEdit) {
        (enter ? static_cast<QWidget*>(tamamButon) : hedefCombo)->setFocus();
    } else if (auto* dugme = qobject_cast<QPushButton*>(hedef); dugme && enter) {
        // Enter presses the button that has the focus. Esc on a button fails this condition and
        // drops to the next branch, back to the percentage.
        dugme->click();
    } else if (esc) {
        yuzdeEdit->setFocus();
    } else {
        return false;
    }
    return true;
}

} // namespace stock
