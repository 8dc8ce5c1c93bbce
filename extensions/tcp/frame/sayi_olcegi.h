// Fractions against the decimals of their firm columns. PostgreSQL rounds a number bound to a
// numeric(p,s) column to s decimals, SQLite keeps every digit of the double: a record's
// fractions are rounded as PostgreSQL rounds them before its statements, so that the row reads
// back, sums and prints alike on both engines.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace tcpext {

// `deger` with at most `olcek` decimals, rounded half away from zero on its shortest decimal
// form (the digits the database is sent): 10.12345 at 4 gives 10.1235, though the double lies
// just below the half.
double olcegine(double deger, int olcek);
// Every double of `degerler` bound to a numeric column of a fixed scale, rounded to it; one with
// more digits before the point than the column takes raises KayitReddi.
void olcegeYuvarla(const QString& tablo, const QStringList& sutunlar, QVariantList& degerler);
// A record's values made ready for their columns: a text wider than its column raises KayitHatasi
// (genislikleriDenetle), then the fractions are rounded (olcegeYuvarla).
void sutunlaraUydur(const QString& tablo, const QStringList& sutunlar, QVariantList& degerler);

} // namespace tcpext
