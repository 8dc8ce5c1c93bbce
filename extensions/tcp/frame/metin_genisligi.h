// Texts against the widths of their firm columns. SQLite keeps a text of any length in a
// varchar column where PostgreSQL refuses it, so a record's texts are measured before its
// statements: a text wider than its column fails the record alike on both engines.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace tcpext {

// The width of a text column of the firm schema; 0 when the column is no text of known width.
int metinGenisligi(const QString& tablo, const QString& sutun);
// Raises KayitHatasi naming the first text value wider than its column.
void genislikleriDenetle(const QString& tablo, const QStringList& sutunlar, const QVariantList& degerler);

} // namespace tcpext
