// Value forms shared by the criteria and typed-parameter dialogs: dates and times in the
// system's formats, the relative date words, SQL literals through the platform quoting and
// dialect, and the display text of an ordered choice.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>

namespace db { class Dialect; }

namespace scm {

QString tarihMetni(const QDate& tarih);           // dd.MM.yyyy, the system's short date
QString saatMetni(const QTime& saat);             // hh:mm:ss
std::optional<QDate> tarihOku(const QString& metin); // dd.MM.yyyy (also d.M.yyyy and ISO)
std::optional<QTime> saatOku(const QString& metin);  // hh:mm[:ss]
// "Bugün", "Yılbaşı", "Aybaşı", "Yılsonu", "Aysonu" on the given day; nothing for other texts.
std::optional<QDate> goreliTarih(const QString& kelime, const QDate& bugun);
// A relative word or a date; `bugun` when the text is neither (and when it is empty).
QDate tarihCoz(const QString& metin, const QDate& bugun);

// The dialect of the library's connection (SQLite's when none is set).
const db::Dialect& kutuphaneLehcesi();
QString sqlTarih(const QDate& tarih);             // the dialect's date literal
QString sqlSaat(const QTime& saat);               // 'hh:mm:ss'
QString sqlSayi(double sayi);                     // "." as decimal separator, never an exponent
// A value of a type without its own SQL form: kept when it is a number or a "|"/"/" list of
// numbers (its own forms), quoted otherwise, so no other text reaches SQL raw.
QString sqlGuvenli(const QString& deger);

// The part before the first "|" of each chosen item (order "3/1/", items from 1), joined by "/".
QString siraliMetin(const QStringList& secenekler, const QString& sira);

} // namespace scm
