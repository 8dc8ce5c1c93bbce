// Accounts on the map: one account or a list of accounts turned into the map library's
// parameter list and opened through gps_yeniharita. Locations are the chtanim columns GPSENLEM
// and GPSBOYLAM in millionths of a degree; 0 or NULL means not set. Problems are told in
// critical-stop boxes and open no map.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace accounts {

// A coordinate in degrees with "." whatever the locale, shortest form, at most six decimals.
QString koordinatMetni(double derece);

struct HaritaNoktasi {
    double enlem = 0, boylam = 0;
    QString baslik;
};
// The parameter list: one point with its title in the caption, or many points centred on the
// first; a "|" in a caption is written as a blank so it cannot shift the point line's fields.
QStringList haritaParametreleri(const QList<HaritaNoktasi>& noktalar, bool tekNokta);

void harita_teknoktaac(const QString& baslik, double enlem, double boylam);
// Three parallel lists; a longer list's extra entries are left out.
void harita_coknoktaac(const QList<double>& enlemler, const QList<double>& boylamlar, const QStringList& basliklar);

void harita_cariac(qint64 chId);
// IDs as decimal texts; accounts missing, unplaced or not numbers are skipped.
void harita_carilerac(const QStringList& idler);
// Captioned by OZELKOD1 .. OZELKOD5 (`kodNo` 1-5).
void harita_carilerozelkodluac(const QStringList& idler, int kodNo);

} // namespace accounts
