// The super report's search and filter rules, callable without a window: the match of the
// search ("Ara"), the record walk with wrap-around over the grid model's rows, and the row
// filter of "Süz".
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace grid { class GridModel; }

namespace rpr {

// The search ignores case: "ist" finds "ISTANBUL" as plain Latin letters do, and under Turkish
// rules "i" finds "İ", "ı" finds "I" and "ş" finds "Ş".
bool aramaEslesir(const QString& alanMetni, const QString& aranan);

// The view row of the next (yon +1) or previous (-1) row after `baslangic` whose text of one of
// the fields, or its cell as the grid shows it ("1.234,75"), matches, wrapping past the end;
// every row is tried once, the start row last. -1 when none matches (also with no field).
// `baslangic` -1 starts before the first row (forward) or after the last (backward).
int aramaSatiriBul(const grid::GridModel& model, const QStringList& alanlar, const QString& aranan, int baslangic,
                   int yon);

// "Süz": a row passes when the text is empty or one of the fields holds it, compared as the
// search compares ("şube" keeps "ŞUBE", "DEVİR" keeps "devir").
std::function<bool(int sourceRow)> aramaSuzgeci(const grid::GridModel& model, const QStringList& alanlar,
                                               const QString& metin);

} // namespace rpr
