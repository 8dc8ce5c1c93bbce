// A number box for the cards' numeric columns: shows its value the Turkish way ("1.234,50") and
// reads what a clerk types ("12,5", "12.5", "1.234,5"); a text that is not a number is refused
// with "Geçersiz sayı" when the box is left (or its text is read), and the box keeps the value
// it had before the entry, or the one the program set since (a card loaded while it has the focus).
#pragma once

#include <QDoubleSpinBox>
#include <QSpinBox>

#include <optional>
#include <utility>

namespace core {

class SayiKutusu : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit SayiKutusu(QWidget* parent = nullptr);

    QString textFromValue(double value) const override;
    double valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;
    // What a box of whole numbers (0 decimals) does with a typed fraction ("12,6"): by default
    // it rounds (13); Reddedilir refuses it with "Bu alana tam sayı girilmelidir" as TamSayiKutusu
    // does; Atilir keeps the whole part (12). "1.234" stays a thousand and more.
    enum class Kesir { Yuvarlanir, Reddedilir, Atilir };
    void setKesir(Kesir kesir) { kesir_ = kesir; }
    // Bounds of a typed number inside the box's range (a rate of 0 to 100): one outside them is
    // refused with `neden` and the value before the entry stays. A value the program sets, and
    // the one the box already had, stand even outside them.
    void setSinir(double enAz, double enCok, const char* neden);

protected:
    void focusInEvent(QFocusEvent* e) override;

private:
    bool kesirli(const std::optional<double>& v) const;
    bool sinirDisi(const std::optional<double>& v) const;

    double girisDegeri_ = 0; // the value when the box took the focus or the program set since
    QString yazilan_;        // the text the clerk last typed since the box took the focus
    Kesir kesir_ = Kesir::Yuvarlanir;
    std::optional<std::pair<double, double>> sinir_;
    const char* sinirNedeni_ = nullptr;
    mutable bool uyariBekliyor_ = false;
};

// A spin box of whole numbers (days, positions): a decimal separator typed into it stays in sight;
// "1.234" is read as a thousand and more, a fraction ("12,5") is refused with "Bu alana tam sayı
// girilmelidir" when the box is left, the value before the entry back. A plain spin box drops a
// comma as a thousands separator ("12,5" read as 125) or key by key ("12,5" shown as 12).
class TamSayiKutusu : public QSpinBox {
    Q_OBJECT
public:
    explicit TamSayiKutusu(QWidget* parent = nullptr);

    QValidator::State validate(QString& text, int& pos) const override;
    int valueFromText(const QString& text) const override;
    void fixup(QString& text) const override;

protected:
    void focusInEvent(QFocusEvent* e) override;

private:
    int girisDegeri_ = 0; // the value when the box took the focus or the program set since
    QString yazilan_;     // the text the clerk last typed since the box took the focus
    mutable bool uyariBekliyor_ = false;
};

// Takes the typed text of a number box as leaving it does, for a key that acts on the value
// (Enter that adds a line): false when the text was refused (the value before the entry back,
// the message on its way), so the caller does nothing with it; an empty text is taken.
bool sayiGirisiniAl(QAbstractSpinBox* kutu);
// Takes the entry of the number box or field that holds the keyboard as leaving it does, before
// a command reads the window's values (F5 or a button that takes no focus): false when it was
// refused, so the command does not run with the value the field had before the entry.
bool odaktakiSayiGirisiniAl();

} // namespace core
