// The binding of a window's widgets to the columns of its record: each bound widget names its
// column and the column's type; filling puts the record's values into the widgets, reading
// takes them back, and every user edit of a bound widget reports a change. Numbers are typed and
// shown the Turkish way (decimal comma, dot grouping; amounts with 2 decimals); a text that is
// not a number is refused with a message and the field keeps its previous value.
#pragma once

#include "record_rows.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>

class QLineEdit;
class QWidget;
namespace db { class Connection; }

namespace core {

// The type a column is written and shown as.
enum class AlanTuru {
    Metin,     // text
    Tamsayi,   // whole number
    Ondalik,   // amount or rate, shown "1.234,50"
    Mantik,    // flag 0/1
    Tarih,     // date
    TarihSaat, // date and time
};

// One column of a record with its type.
struct KartAlani {
    QString kolon;
    AlanTuru tur = AlanTuru::Metin;
    int ondalik = 2; // decimals an Ondalik column shows
};

// Adds the upper-cased `kolon` to `alanlar` unless it is listed already (cards and documents).
void alanEkleTekil(QList<KartAlani>& alanlar, const QString& kolon, AlanTuru tur);

// The message of a refused number entry.
inline constexpr const char* kGecersizSayi = "Geçersiz sayı";
// The message of a number with a fraction in a field of whole numbers.
inline constexpr const char* kTamSayiOlmali = "Bu alana tam sayı girilmelidir";

// A number as a clerk types it: the Turkish form ("12,5", "1.234,5", dots grouping thousands),
// or a decimal point when no comma is typed and the dot does not group thousands ("12.5",
// "0.125": a first group of 0 groups nothing);
// an empty text is 0. Nothing when the text is not a number ("ab12c", "12,5x", "1,2,3").
// With `ondalik` 0 or more the number is rounded half away from zero to that many decimals, as
// its column keeps it ("250,755" to 250.76 for an amount), so what is stored is what is shown.
std::optional<double> sayiCoz(const QString& metin, int ondalik = -1);

// Makes a line edit a number field: reached by the keyboard or a window's walk it selects its text,
// so typing replaces the value; leaving it (or Enter) with a text that is not a number puts
// back its last valid text and shows kGecersizSayi. `sayiAlaniDegeri` reads the field's value,
// the last valid one while the text is not a number; `sayiAlaniYaz` shows a value (nothing
// clears the field), grouped in thousands when it has decimals. The value read is rounded to the
// field's decimals, the ones it shows and its column keeps. With `enAzOndalik` 0 or more the
// field shows at least that many decimals and the others only where they are not 0 (a price
// of ",0.####": 12,5 and 9,0909 shown so).
void sayiAlani(QLineEdit* e, int ondalik = 2, int enAzOndalik = -1);
// A number field of whole numbers (a count of days for an int column): a number with a
// fraction is refused as a text that is no number is, with kTamSayiOlmali.
void tamSayiAlani(QLineEdit* e);
// The refusal of a discount rate outside 0 to 100.
inline constexpr const char* kIskontoSiniri = "İskonto oranı 0 ile 100 arasında olmalıdır";
// Whether a discount rate lies in 0 to 100: over 100 it would turn a document's line negative.
inline bool iskontoSinirda(double oran) { return oran >= 0 && oran <= 100; }

// Bounds of a number field (a percentage 0 to 100): a number the clerk types outside them is
// refused as a text that is no number is, with `neden` shown, and the value before stands; read
// before he leaves the field it counts as that value. A value the program writes (a price list's
// discount) is neither refused nor changed, even outside them.
void sayiAlaniSiniri(QLineEdit* e, double enAz, double enCok, const char* neden = kGecersizSayi);
// Whether number field `e` has bounds of its own.
bool sayiAlaniSinirli(const QLineEdit* e);
// The refusal of a number with more whole digits than its column holds.
inline constexpr const char* kSayiCokBuyuk = "Girilen sayı bu alan için çok büyük";
// A value the clerk brings into number field `e` another way (the calculator): false, with the
// field's reason shown, when it lies outside the field's bounds or has a fraction in a field of
// whole numbers.
bool sayiAlaniAlir(const QLineEdit* e, double deger);
// A percent-discount field: a rate the clerk types outside 0 to 100, which would make a line or
// the document negative, is refused with kIskontoSiniri (sayiAlaniSiniri).
void iskontoAlani(QLineEdit* e);
// The refusal of a VAT rate outside 0 to 100.
inline constexpr const char* kKdvSiniri = "KDV oranı 0 ile 100 arasında olmalıdır";
// A VAT-rate field: a rate the clerk types outside 0 to 100 (a mistyped "1.234,50" taken as
// 1.234,5 %) is refused with kKdvSiniri (sayiAlaniSiniri); a stored rate written in stands.
void kdvAlani(QLineEdit* e);
double sayiAlaniDegeri(const QLineEdit* e);
// Takes a number field's typed text as leaving the field does, for a key that acts on the value
// without leaving it (Enter that commits a line): false when the text was refused (the last
// valid text back, the message shown), so the caller does nothing with it.
bool sayiAlaniGirisiniAl(QLineEdit* e);
// Whether `e` was made a number field (sayiAlani).
bool sayiAlaniMi(const QLineEdit* e);
void sayiAlaniYaz(QLineEdit* e, std::optional<double> deger);

// The widest text a column of the current firm schema takes (its varchar width), the columns
// that the update adds included; 0 when it has none.
int kolonGenisligi(const QString& tablo, const QString& kolon);
// The decimals a number column of the current firm schema keeps: the scale of a numeric one, 0
// for a whole-number one; -1 for a column that keeps any (float) or is no number.
int kolonOndaligi(const QString& tablo, const QString& kolon);

// The value as a column of that type is written: text (null as ""), whole number, number,
// flag 0/1, date at midnight, date and time; other nulls stay null.
QVariant alanDegeri(const QVariant& deger, AlanTuru tur);

// A widget bound to a column. Widgets understood: QLineEdit, QPlainTextEdit, QComboBox (its
// text, or its index for Tamsayi), QCheckBox, QSpinBox, QDoubleSpinBox, QDateEdit, QDateTimeEdit.
struct BagliAlan {
    QWidget* widget = nullptr;
    KartAlani alan;
    int genislik = 0; // the column's width for a text, once uzunluklariSinirla has read it
};

class FieldBindings {
public:
    // `degisti` is called after every user edit of a bound widget (not while filling).
    explicit FieldBindings(std::function<void()> degisti = {});

    void bagla(QWidget* widget, const QString& kolon, AlanTuru tur, int ondalik = 2);
    // Limits every bound text field to its column's width in that table of the firm schema:
    // typing stops there. A longer text put in by doldur() is shown whole (the field widens its
    // limit to it) and uzunlukHatasi() then names it, so nothing is ever cut without a word.
    void uzunluklariSinirla(const QString& tablo);
    // The message for the first bound text longer than its column ("Açıklama en fazla 255
    // karakter olabilir ..."), naming the field by its label; empty when every text fits.
    // `alan` gets that field, for the focus.
    QString uzunlukHatasi(QWidget** alan = nullptr) const;
    const QList<BagliAlan>& baglar() const { return baglar_; }
    QList<KartAlani> alanlar() const;

    // Puts the values into the widgets (a missing or null value clears the widget).
    void doldur(const QVariantMap& degerler);
    // Clears every bound widget.
    void temizle();
    // Writes each bound widget's value into `degerler` under its column.
    void oku(QVariantMap& degerler) const;
    QVariant deger(const QWidget* widget) const;

    bool dolduruluyor() const { return dolduruluyor_; }

    // The texts of amounts: "1.234,50" (2 decimals, Turkish separators) and back.
    static QString tutarMetni(double tutar);
    static double tutarDegeri(const QString& metin);

private:
    void izle(QWidget* widget);
    void yaz(const BagliAlan& b, const QVariant& v);

    std::function<void()> degisti_;
    QList<BagliAlan> baglar_;
    bool dolduruluyor_ = false;
};

// A text put into a field whose limit is shorter widens the limit to it: QLineEdit would cut it
// without a word, and a save would store it cut. Answers `metin`, for setText.
const QString& tumunuAl(QLineEdit* e, const QString& metin);
// Drops the blanks before and after the code typed in `e`, so that "C001 " cannot be saved
// beside "C001" nor be told apart from it by a search.
void koduKirp(QLineEdit* e);
// "<etiket> en fazla <genislik> karakter olabilir; ..." for a text of `uzunluk` characters.
QString uzunlukMetni(const QString& etiket, int genislik, qsizetype uzunluk);
// uzunlukMetni for `metin` when it is longer than the column `kolon` of `tablo` in the current
// firm schema; empty when it fits or the column has no width.
QString metinUzunlukHatasi(const QString& tablo, const QString& kolon, const QString& etiket, const QString& metin);
// metinUzunlukHatasi shown as a critical stop; true when `metin` fits. Asked once before a bulk
// write, so that a text too long for its column is written to no card on any engine.
bool metinSigiyor(const QString& tablo, const QString& kolon, const QString& etiket, const QString& metin);
// Typing in a text field or editable combo box stops at `genislik` (a column's width, 0: no
// limit); a box's list item longer than that stays choosable whole, for the save to name.
void metinAlaniSiniri(QWidget* alan, int genislik);
// uzunlukHatasi() shown as a critical stop with the field focused; true when every text fits.
bool uzunluklarUygun(const FieldBindings& baglar);

} // namespace core
