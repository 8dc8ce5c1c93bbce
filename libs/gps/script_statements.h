// The script statements a map window sends to its map page, written exactly as the page expects
// them: coordinates with "." and up to 15 significant digits, texts as safe single-quoted literals.
#pragma once

#include <QString>

namespace gps::betik {

QString sayi(double deger);
// A single-quoted literal: "'" and "\" escaped with "\", control characters and the two line
// separators U+2028 and U+2029 as escapes, so no text can end or change the statement.
QString metin(const QString& deger);
QString konum(double enlem, double boylam);  // "new GLatLng(<lat>,<lng>)"

QString merkez(double enlem, double boylam, int zoom);
QString klavuzGosterim(bool acik);
QString haritaTipi(int tip);                 // empty for a number that selects no type
QString objeOlustur(double enlem, double boylam, const QString& baslik, int n, const QString& t1,
                    const QString& t2, const QString& t3, const QString& t4, int sembol, const QString& anahtar);
QString objeTasi(double enlem, double boylam, int n, const QString& t2, const QString& t3, const QString& t4);
QString objeKaldir(int n);
QString git(double enlem, double boylam);
QString klavuzYerlestir(double enlem, double boylam);
QString klavuzKaldir();
// Pan directions of the map page: (0,1) up, (1,0) left, (0,-1) down, (-1,0) right.
QString kaydir(int dx, int dy);
QString yaklas();
QString uzaklas();
QString zoom(int seviye);
QString boyutla();

} // namespace gps::betik
