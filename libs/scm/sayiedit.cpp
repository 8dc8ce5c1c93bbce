// Numeric edit: the validator keeps letters out while typing; reading and clamping happen when
// the value is taken, so a half-typed entry never turns into a wrong number.
#include "sayiedit.h"

#include "sayi_metin.h"

#include <QRegularExpressionValidator>
#include <cmath>

namespace scm {

SayiEdit::SayiEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight);
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9.,]*")), this));
    setDeger(0);
}

void SayiEdit::setOndalik(int ondalik)
{
    ondalik_ = (ondalik >= 0 && ondalik <= 4) ? ondalik : 4;
    setDeger(deger_);
}

void SayiEdit::setAralik(double enAz, double enCok)
{
    enAz_ = enAz;
    enCok_ = enCok;
    setDeger(deger_);
}

void SayiEdit::setDeger(double deger)
{
    const double carpan = std::pow(10.0, ondalik_);
    deger_ = std::round(std::clamp(deger, enAz_, enCok_) * carpan) / carpan;
    setText(sayiBicimle(deger_, ondalik_));
}

bool SayiEdit::oku()
{
    const auto v = sayiOku(text());
    if (v)
        setDeger(*v);
    else
        setText(sayiBicimle(deger_, ondalik_));
    return bool(v);
}

double SayiEdit::deger()
{
    oku();
    return deger_;
}

void SayiEdit::focusOutEvent(QFocusEvent* olay)
{
    oku();
    QLineEdit::focusOutEvent(olay);
}

} // namespace scm
