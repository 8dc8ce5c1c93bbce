// Plain rules of the drill-down: option and extra-option applicability, the key value written
// into a detail query, the keys of an extra option's lines and the sub-report presets.
#pragma once

#include "rapor_parametreleri.h"

#include <QStringList>
#include <QVariant>

#include <functional>

namespace db { class Dialect; }

namespace rpr {

// The current row as the rules see it: whether one exists, and a field's value.
struct GecerliSatir {
    bool var = false;
    std::function<QVariant(const QString& alan)> deger;
    QString metin(const QString& alan) const;
};

// An option's condition: empty yes, "KAYITVARSA" a current row, "FIELD,VALUE" exact text.
bool secenekKuraliSaglar(const QString& kural, const GecerliSatir& satir);
// The KURAL lines of an extra option in order: KAYITVARSA decides and ends, FIELD,VALUE must hold.
bool ekSecenekKurallariSaglar(const QStringList& satirlar, const GecerliSatir& satir);
// The value of the first KEY=VALUE line of an extra option with that key (empty when none).
QString ekSecenekDegeri(const QStringList& satirlar, const QString& anahtar);
bool ekSecenekAnahtariVar(const QStringList& satirlar, const QString& anahtar);
// The sub-operation blocks whose EKSECENEKBUTON value begins with button number n, in order.
QList<int> ekSecenekBul(const QList<QStringList>& bloklar, int n);
// ISLEMNO as a number; -1 when there is none or it is not a number.
int ekSecenekIslemNo(const QStringList& satirlar);

// A value as SQL text: "Metin" quoted, "Tarih" the dialect's date literal, "Tamsayi" the integer
// part; any other type a number as it is and anything else quoted. Nothing from a row reaches
// SQL unquoted unless it reads as a number.
QString sqlDegeri(const QVariant& deger, const QString& tip, const db::Dialect& lehce);
// A value read as a date: a date value, or text as "dd.MM.yyyy" or ISO. Invalid when neither.
QDate tarihOku(const QVariant& deger);
// The option's SQL lines with "%REFERANS" replaced by the key value of its type; a date key is
// a whole day, placed as a date criterion is and "= %REFERANS" meaning any moment of that day.
QStringList referansYaz(const QStringList& satirlar, const QVariant& anahtar, const QString& tip, const db::Dialect& lehce);

// The presets a sub-report gets from an extra option's "-->" mapping lines.
struct AltRaporKaynaklari {
    GecerliSatir satir;
    QList<Parametre> kriterler;   // this report's criteria, current values
    QList<Parametre> onAyarlar;   // the values this report was opened with
};
QStringList altRaporOnAyarlari(const QStringList& satirlar, const AltRaporKaynaklari& kaynak, const db::Dialect& lehce);

} // namespace rpr
