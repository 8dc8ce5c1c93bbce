// A numeric edit in the Turkish format: shows ",0.##"-style text, takes digits and separators
// only, and keeps its last good value when the text does not read as a number. Left for another
// window (a message about the entry), it keeps an entry that is no number or out of its range
// as typed.
#pragma once

#include <QLineEdit>

#include <optional>

class QRegularExpressionValidator;

namespace scm {

class SayiEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit SayiEdit(QWidget* parent = nullptr);
    void setOndalik(int ondalik);   // 0..4; any other value counts as 4
    void setAralik(double enAz, double enCok);
    // A minus sign can be typed although the range has no negatives, so that a negative entry
    // is seen and refused (`araliktaMi`) instead of losing its sign.
    void setEksiYazilir(bool yazilir);
    // Left for another field of its own window (Tab), the edit keeps an entry that is no number
    // or out of its range as typed, for the window to refuse when it is accepted; without this
    // such an entry is read (clamped) or the earlier value shown again.
    void setYazildigiGibiKalir(bool kalir) { yazildigiGibiKalir_ = kalir; }
    void setDeger(double deger);    // clamped into the range, rounded to the decimals
    double deger();                 // reads the text first (see `oku`)
    // Takes the typed text: a number becomes the value (clamped), anything else is refused
    // and the previous value shown again. Returns whether the text was a number. In an edit of
    // whole numbers (0 decimals) a number with a fraction ("12,5") is refused so.
    bool oku();
    bool sayiMi() const;            // the text reads as a number the edit takes
    bool kesirli() const;           // ... it does not, being a fraction in an edit of whole numbers
    bool araliktaMi() const;        // ... and that number lies in the range
    double enAz() const { return enAz_; }
    double enCok() const { return enCok_; }
    int ondalik() const { return ondalik_; }

protected:
    void focusOutEvent(QFocusEvent* olay) override;

private:
    void dogrulayiciGuncelle();
    std::optional<double> okunan() const; // the text's number when the edit takes it
    QRegularExpressionValidator* dogrulayici_ = nullptr;
    int ondalik_ = 0;
    double enAz_ = 0;
    double enCok_ = 99999999999.0;
    double deger_ = 0;
    bool eksiYazilir_ = false;
    bool yazildigiGibiKalir_ = false;
};

} // namespace scm
