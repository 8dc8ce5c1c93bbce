// Numeric edit: the validator keeps letters out while typing; reading and clamping happen when
// the value is taken, so a half-typed entry never turns into a wrong number.
#include "sayiedit.h"

#include "sayi_metin.h"
#include "ui/refused_field.h"

#include <QRegularExpressionValidator>
#include <cmath>

namespace scm {

SayiEdit::SayiEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight);
    dogrulayici_ = new QRegularExpressionValidator(this);
    setValidator(dogrulayici_);
    dogrulayiciGuncelle();
    setDeger(0);
}

// A minus sign only where the range allows negatives. The decimal comma is typed also in an edit
// of whole numbers: dropped key by key, "12,5" would read as 125; seen, it is refused (`oku`).
void SayiEdit::dogrulayiciGuncelle()
{
    const QString eksi = enAz_ < 0 || eksiYazilir_ ? QStringLiteral("-?") : QString();
    dogrulayici_->setRegularExpression(QRegularExpression(eksi + QStringLiteral("[0-9.,]*")));
}

void SayiEdit::setOndalik(int ondalik)
{
    ondalik_ = (ondalik >= 0 && ondalik <= 4) ? ondalik : 4;
    dogrulayiciGuncelle();
    setDeger(deger_);
}

void SayiEdit::setAralik(double enAz, double enCok)
{
    enAz_ = enAz;
    enCok_ = enCok;
    dogrulayiciGuncelle();
    setDeger(deger_);
}

void SayiEdit::setEksiYazilir(bool yazilir)
{
    eksiYazilir_ = yazilir;
    dogrulayiciGuncelle();
}

void SayiEdit::setDeger(double deger)
{
    // Rounded half up as the number reads in decimals: 1,005 is held just below 1.005 in binary,
    // and scaled directly it would round down to 1,00.
    const double carpan = std::pow(10.0, ondalik_);
    const double olcekli = QString::number(std::clamp(deger, enAz_, enCok_) * carpan, 'g', 15).toDouble();
    deger_ = std::round(olcekli) / carpan;
    setText(sayiBicimle(deger_, ondalik_));
}

namespace {

// A number with a fraction where the edit takes whole numbers only.
bool kesirVar(const std::optional<double>& v, int ondalik) { return v && ondalik == 0 && *v != std::trunc(*v); }

} // namespace

bool SayiEdit::kesirli() const
{
    return kesirVar(sayiOku(text()), ondalik_);
}

std::optional<double> SayiEdit::okunan() const
{
    const auto v = sayiOku(text());
    return kesirVar(v, ondalik_) ? std::nullopt : v;
}

bool SayiEdit::oku()
{
    const auto v = okunan();
    if (v)
        setDeger(*v);
    else
        setText(sayiBicimle(deger_, ondalik_));
    return bool(v);
}

bool SayiEdit::sayiMi() const
{
    return okunan().has_value();
}

bool SayiEdit::araliktaMi() const
{
    const auto v = okunan();
    return v && *v >= enAz_ && *v <= enCok_;
}

double SayiEdit::deger()
{
    oku();
    return deger_;
}

void SayiEdit::focusOutEvent(QFocusEvent* olay)
{
    if (araliktaMi() || (!yazildigiGibiKalir_ && !ui::focusLeftForAWhile(olay)))
        oku();
    QLineEdit::focusOutEvent(olay);
}

} // namespace scm
