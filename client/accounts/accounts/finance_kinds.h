// The CHMUSTERITIP texts of the four finance kinds of chtanim.
#pragma once

#include <QString>

namespace accounts {

inline QString kasaTipi() { return QStringLiteral("Kasa"); }
inline QString bankaHesabiTipi() { return QString::fromUtf8("Banka Hesabı"); }
inline QString posHesabiTipi() { return QString::fromUtf8("Pos Hesabı"); }
inline QString krediKartiTipi() { return QString::fromUtf8("Kredi Kartı"); }

} // namespace accounts
