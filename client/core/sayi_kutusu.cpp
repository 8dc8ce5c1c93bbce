// The Turkish number box: the core's number reading behind a spin box without buttons.
#include "sayi_kutusu.h"

#include "bind_scm.h"
#include "field_binding.h"

#include "grid/number_format.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <cmath>

namespace core {
namespace {

// Tells the user why box `kutu` refused its entry once the spin box is done with it; the fixups
// of one refusal give one message.
void sonraUyar(const QObject* kutu, bool& bekliyor, const char* neden)
{
    if (bekliyor)
        return;
    bekliyor = true;
    QTimer::singleShot(0, kutu, [&bekliyor, neden] {
        bekliyor = false;
        scm_mesaj_kritikdur(QString::fromUtf8(neden));
    });
}

// Whether box `kutu`, whose editor is `editor`, took its new value from the program (a card
// loaded, a step) rather than from the clerk's typing: typing reports the edited text before the
// value changes, so the editor then shows that text; a value set shows its own text, also while
// the box holds the focus.
bool programdan(const QWidget* kutu, const QLineEdit* editor, const QString& yazilan)
{
    return !kutu->hasFocus() || editor->text() != yazilan;
}

} // namespace

SayiKutusu::SayiKutusu(QWidget* parent) : QDoubleSpinBox(parent)
{
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    // Values not typed here (a card loaded, also while the box holds the focus) are the ones a
    // refused entry goes back to.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) { yazilan_ = t; });
    connect(this, &QDoubleSpinBox::valueChanged, this, [this](double v) {
        if (programdan(this, lineEdit(), yazilan_))
            girisDegeri_ = v;
    });
}

QString SayiKutusu::textFromValue(double value) const { return grid::formatNumber(value, decimals(), true); }

double SayiKutusu::valueFromText(const QString& text) const
{
    const double v = sayiCoz(text).value_or(value());
    return kesir_ == Kesir::Atilir ? std::trunc(v) : v;
}

// Any text may be typed (so a wrong one can be refused with its reason, not swallowed key by
// key); only a number within the range is taken.
QValidator::State SayiKutusu::validate(QString& text, int&) const
{
    const std::optional<double> v = sayiCoz(text);
    if (v && !text.trimmed().isEmpty() && *v >= minimum() && *v <= maximum() && !kesirli(v) && !sinirDisi(v))
        return QValidator::Acceptable;
    return QValidator::Intermediate;
}

bool SayiKutusu::kesirli(const std::optional<double>& v) const
{
    return kesir_ == Kesir::Reddedilir && v && *v != std::trunc(*v);
}

void SayiKutusu::setSinir(double enAz, double enCok, const char* neden)
{
    sinir_ = std::pair{enAz, enCok};
    sinirNedeni_ = neden;
}

bool SayiKutusu::sinirDisi(const std::optional<double>& v) const
{
    return sinir_ && v && (*v < sinir_->first || *v > sinir_->second) && *v != girisDegeri_;
}

void SayiKutusu::focusInEvent(QFocusEvent* e)
{
    girisDegeri_ = value();
    yazilan_.clear();
    QDoubleSpinBox::focusInEvent(e);
}

// Called when the box is left with a text that is not taken: the box goes back to the value it
// had before the entry and, once the spin box is done, the user is told why.
void SayiKutusu::fixup(QString& text) const
{
    if (text.trimmed().isEmpty())
        return;
    const std::optional<double> v = sayiCoz(text);
    const char* neden = kesirli(v) ? kTamSayiOlmali : sinirDisi(v) ? sinirNedeni_ : kGecersizSayi;
    text = textFromValue(girisDegeri_);
    sonraUyar(this, uyariBekliyor_, neden);
}

TamSayiKutusu::TamSayiKutusu(QWidget* parent) : QSpinBox(parent)
{
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    // The box takes each whole number as it is typed ("12" of "12,5"); the value a refused entry
    // goes back to is the one it had before the entry, or the one the program set since.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) { yazilan_ = t; });
    connect(this, &QSpinBox::valueChanged, this, [this](int v) {
        if (programdan(this, lineEdit(), yazilan_))
            girisDegeri_ = v;
    });
}

void TamSayiKutusu::focusInEvent(QFocusEvent* e)
{
    girisDegeri_ = value();
    yazilan_.clear();
    QSpinBox::focusInEvent(e);
}

namespace {

bool ayiracli(const QString& text) { return text.contains(u',') || text.contains(u'.'); }

// The reason a text with a separator is refused: a fraction, or no number at all.
const char* ayiracliRedNedeni(const QString& text)
{
    const std::optional<double> v = sayiCoz(text);
    return v && *v != std::trunc(*v) ? kTamSayiOlmali : !v ? kGecersizSayi : nullptr;
}

} // namespace

// Digits as the spin box reads them; with a separator the text is read the Turkish way
// ("1.234" a thousand and more) and taken only as a whole number within the range.
QValidator::State TamSayiKutusu::validate(QString& text, int& pos) const
{
    if (!ayiracli(text))
        return QSpinBox::validate(text, pos);
    const std::optional<double> v = sayiCoz(text);
    return v && *v == std::trunc(*v) && *v >= minimum() && *v <= maximum() ? QValidator::Acceptable
                                                                          : QValidator::Intermediate;
}

int TamSayiKutusu::valueFromText(const QString& text) const
{
    if (!ayiracli(text))
        return QSpinBox::valueFromText(text);
    return int(sayiCoz(text).value_or(value()));
}

// Called when the box is left with a text it does not take: one with a separator goes back to
// the value before the entry and gets its reason once the spin box is done.
void TamSayiKutusu::fixup(QString& text) const
{
    const char* neden = ayiracli(text) ? ayiracliRedNedeni(text) : nullptr;
    if (!neden)
        return;
    text = textFromValue(girisDegeri_);
    sonraUyar(this, uyariBekliyor_, neden);
}

bool sayiGirisiniAl(QAbstractSpinBox* kutu)
{
    const bool alinir = kutu->hasAcceptableInput() || kutu->text().trimmed().isEmpty();
    kutu->interpretText();
    return alinir;
}

bool odaktakiSayiGirisiniAl()
{
    QWidget* odak = QApplication::focusWidget();
    for (QWidget* w = odak; w; w = w->parentWidget())
        if (auto* kutu = qobject_cast<QAbstractSpinBox*>(w))
            return sayiGirisiniAl(kutu);
    auto* alan = qobject_cast<QLineEdit*>(odak);
    return !sayiAlaniMi(alan) || sayiAlaniGirisiniAl(alan);
}

} // namespace core
