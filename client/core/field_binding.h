// The binding of a window's widgets to the columns of its record: each bound widget names its
// column and the column's type; filling puts the record's values into the widgets, reading
// takes them back, and every user edit of a bound widget reports a change. Amounts show in the
// Turkish format with 2 decimals.
#pragma once

#include "record_rows.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>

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
};

// The value as a column of that type is written: text (null as ""), whole number, number,
// flag 0/1, date at midnight, date and time; other nulls stay null.
QVariant alanDegeri(const QVariant& deger, AlanTuru tur);

// A widget bound to a column. Widgets understood: QLineEdit, QPlainTextEdit, QComboBox (its
// text, or its index for Tamsayi), QCheckBox, QSpinBox, QDoubleSpinBox, QDateEdit, QDateTimeEdit.
struct BagliAlan {
    QWidget* widget = nullptr;
    KartAlani alan;
};

class FieldBindings {
public:
    // `degisti` is called after every user edit of a bound widget (not while filling).
    explicit FieldBindings(std::function<void()> degisti = {});

    void bagla(QWidget* widget, const QString& kolon, AlanTuru tur);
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

} // namespace core
