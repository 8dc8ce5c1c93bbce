// The Turkish number box: the core's number reading behind a spin box without buttons.
#include "sayi_kutusu.h"

#include "bind_scm.h"
#include "field_binding.h"

#include "grid/number_format.h"

#include <QTimer>

namespace core {

SayiKutusu::SayiKutusu(QWidget* parent) : QDoubleSpinBox(parent)
{
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    // Values set while the user is not typing here are the ones a refused entry goes back to.
    connect(this, &QDoubleSpinBox::valueChanged, this, [this](double v) {
        if (!hasFocus())
            girisDegeri_ = v;
    });
}

QString SayiKutusu::textFromValue(double value) const { return grid::formatNumber(value, decimals(), true); }

double SayiKutusu::valueFromText(const QString& text) const { return sayiCoz(text).value_or(value()); }

// Any text may be typed (so a wrong one can be refused with its reason, not swallowed key by
// key); only a number within the range is taken.
QValidator::State SayiKutusu::validate(QString& text, int&) const
{
    const std::optional<double> v = sayiCoz(text);
    if (v && !text.trimmed().isEmpty() && *v >= minimum() && *v <= maximum())
        return QValidator::Acceptable;
    return QValidator::Intermediate;
}

void SayiKutusu::focusInEvent(QFocusEvent* e)
{
    girisDegeri_ = value();
    QDoubleSpinBox::focusInEvent(e);
}

// Called when the box is left with a text that is not taken: the box goes back to the value it
// had before the entry and, once the spin box is done, the user is told why.
void SayiKutusu::fixup(QString& text) const
{
    if (text.trimmed().isEmpty())
        return;
    text = textFromValue(girisDegeri_);
    if (uyariBekliyor_)
        return;
    uyariBekliyor_ = true;
    QTimer::singleShot(0, this, [this] {
        uyariBekliyor_ = false;
        scm_mesaj_kritikdur(QString::fromUtf8(kGecersizSayi));
    });
}

bool sayiGirisiniAl(QAbstractSpinBox* kutu)
{
    const bool alinir = kutu->hasAcceptableInput() || kutu->text().trimmed().isEmpty();
    kutu->interpretText();
    return alinir;
}

} // namespace core
