// What a chart draws from a dataset: the field lists ("NAME|" or "NAME@Caption|" entries), the
// categories with one value per value field, read summed by label text or one per row.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

namespace db { class Dataset; }

namespace rpr {

struct GrafikAlani {
    QString alan;   // the dataset field: the part before "@"
    QString baslik; // the alias, or the field name without one
};
// Entries separated by "|"; empty entries are skipped.
QList<GrafikAlani> grafikAlanlari(const QString& liste);

struct GrafikVerisi {
    QStringList kategoriler;
    QStringList seriler;              // one title per value field
    QList<QVector<double>> degerler;  // [series][category]
};

// A label text: the label fields' texts as the grid shows them (dates "25.12.2026", fractions
// with the decimal comma), joined by ":" (a ":" only once the text is not empty).
// Both readers answer false with "Alan bulunamadı: <name>" when a label field is missing; a
// missing or non-numeric value counts nothing (summed) or 0 (rows). `kaynakSatirlar` are the
// rows to read, as indexes into the dataset's fetched rows, in the order given (the rows a grid
// shows, under its filter and sort); without them every row the dataset shows, in its order.
// The dataset's cursor does not move.
bool toplayarakOku(const db::Dataset& veri, const QString& etiketler, const QString& degerler,
                   GrafikVerisi* sonuc, QString* hata, const QList<int>* kaynakSatirlar = nullptr);
bool satirlariOku(const db::Dataset& veri, const QString& etiketler, const QString& degerler,
                  GrafikVerisi* sonuc, QString* hata, const QList<int>* kaynakSatirlar = nullptr);

} // namespace rpr
