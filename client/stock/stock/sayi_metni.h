// Numbers in the entry fields and editable cells of the slip windows: Turkish decimal comma, no
// grouping, at most the given decimals with trailing zeros dropped ("12,5", "33,3333").
#pragma once

#include <QLocale>
#include <QString>

#include <cmath>

namespace stock {

inline QString ondalikMetni(double v, int hane)
{
    QLocale tr(QLocale::Turkish);
    tr.setNumberOptions(QLocale::OmitGroupSeparator);
    const double olcek = std::pow(10.0, hane);
    return tr.toString(std::round(v * olcek) / olcek, 'f', QLocale::FloatingPointShortest);
}

} // namespace stock
