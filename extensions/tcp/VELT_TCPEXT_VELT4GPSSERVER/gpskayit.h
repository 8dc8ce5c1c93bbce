// The GPS device line formats: decoders that answer one value of a line by key ("noktaid",
// "enlem", "boylam", "kontak", "kaynak", and "tarih", "saat" of the comma format) and the
// coordinate conversions to millionths of a degree. A field that does not convert raises.
#pragma once

#include <QString>

namespace gps {

// The comma format: message type in field 1, positions in thousandths of an arc-second.
QString gps_coz0(const QString& line, const QString& key);
// "VELT1" (fields by ","): two digits of degrees and six decimals; three digits of degrees
// where the decimal mark follows three digits.
QString gps_coz1(const QString& line, const QString& key);
// "L2": the same fields by "|".
QString gps_coz2(const QString& line, const QString& key);
// "M1", "M2", "M3" (fields by "|"): degrees and minutes, ignition and source.
QString gps_coz3(const QString& line, const QString& key);

QString koordinat_saniye(const QString& text);
// Empty for a field with no digits, so that the line counts as one without that coordinate; a
// leading "-" gives a south or west value of the same digits. Degrees are two digits, or three
// when the decimal mark follows three digits ("121.5", "029,5").
QString koordinat_sekiz(const QString& text);
// A leading "-", or "S" or "W" at either end, gives a south or west (negative) value. With three
// to five digits before the decimal mark the last two are the whole minutes and the ones before
// them the degrees, leading zeros kept ("0512.5", "512.5", "12130.5").
QString koordinat_derecedakika(const QString& text);
// One more than the number of separator characters in the text.
int alan_sayisi(const QString& text, const QString& separator);

} // namespace gps
