// What the order window's source files share: the texts' decoding, Turkish number texts, the
// captions of the totals, the openers and the firm connection of the current context.
#pragma once

#include "bind_dbu.h"
#include "client_context.h"
#include "field_binding.h"

#include <QLocale>
#include <QString>

namespace orders::siparis {

inline QString s(const char* t) { return QString::fromUtf8(t); }

// A number field's value (its last valid number while the text is not one).
inline double sayi(const QLineEdit* e) { return core::sayiAlaniDegeri(e); }
inline void yaz(QLineEdit* e, double v) { core::sayiAlaniYaz(e, v); }
// 2 decimals with thousands separators, as the totals show: rounded as the stored totals are,
// so that a half cent a binary number holds just below .5 shows as the total it adds into.
inline QString tutar(double v) { return QLocale(QLocale::Turkish).toString(yuvarla(v, -2), 'f', 2); }
// The shortest decimal text of a number to 15 significant digits, as the grid shows it: the
// binary remainder of a sum ("3,3000000000000003" for 1,1 + 2,2) is no digit of the quantity.
inline QString kisa(double v)
{
    return QLocale(QLocale::Turkish).toString(QString::number(v, 'g', 15).toDouble(), 'f', QLocale::FloatingPointShortest);
}

// The totals' captions in their order (four a column); toplamHesapla fills them in this order.
inline constexpr const char* kToplamlar[] = {"Mal Toplamı", "Kalem İskonto 1", "Kalem İskonto 2", "Kalem İskonto 3",
                                             "Kalem İsk. Top.", "İskonto 1", "İskonto 2", "İsk. Toplamı",
                                             "Matrah", "KDV Toplam", "Genel Toplam"};

inline core::OpenerTable& openers() { return core::ClientContext::current()->openers; }

} // namespace orders::siparis
