// SablonDosyasi: a price-column template, one line "KOLON=" + key + "/" + width per value column,
// CR LF, Windows-1254, the system's local text-file form. Reading parses the keys back into
// kinds; opening one loads its columns into a cleared work area.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace fiyatyonetim {

class FiyatCalismaAlani;

struct SablonKolonu {
    int tip = 0;
    qint64 no = 0, alt = 0;
};

class SablonDosyasi {
public:
    // The lines for the value columns and their widths, in grid order.
    static QStringList satirlar(const QList<QPair<QString, int>>& kolonlar);
    // The columns the lines name, in order: "KOLON" lines only; a card key gives kind 0, "C" + an
    // integer kind 2, "D" + integer + "X" + integer kind 1; anything else is skipped.
    static QList<SablonKolonu> oku(const QStringList& satirlar);

    // Written through VELT_DBU (Windows-1254, CR LF); false when the file cannot be written.
    static bool kaydet(const QString& dosya, const QStringList& satirlar);
    // Every line of the file decoded from Windows-1254; false when it cannot be read.
    static bool satirlariOku(const QString& dosya, QStringList* satirlar);

    // Clears the work area, adds the fields, rebuilds and loads each column once in file order
    // (columns of deleted accounts or lists are left out).
    static void ac(FiyatCalismaAlani& alan, const QStringList& satirlar);
};

} // namespace fiyatyonetim
