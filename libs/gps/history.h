// A vehicle's position history as the host hands it over: history point lines read into
// positions, the stop analysis over them and the distance moved between two positions.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace gps {

struct GecmisSatiri {
    double x = 0;        // longitude (field 1); 0 when it does not read
    double y = 0;        // latitude (field 2)
    QString tarih;       // field 3, d.M.yyyy (the day and month with or without a leading zero)
    QString saat;        // field 4, H:mm:ss or H:mm
    QDateTime zaman;     // date and time; invalid when either does not read
};

GecmisSatiri gecmisSatiriOku(const QString& satir);

// The stop list for a threshold in minutes: "0|Baslama:hh:mm", "<k>|hh:mm/hh:mm" per gap of at
// least the threshold before line k, and "<last>|Bitis:hh:mm" when the track ends without a gap.
// Lines whose date or time does not read are skipped: the end line stands at the last line that
// reads.
QStringList gecmis_duraksamaBul(const QStringList& satirlar, int esikDakika);

// Straight distance in degrees, rounded to 6 decimals; below 0.000001 it is 0.
double hareketMesafesi(const GecmisSatiri& onceki, const GecmisSatiri& sonraki);

} // namespace gps
