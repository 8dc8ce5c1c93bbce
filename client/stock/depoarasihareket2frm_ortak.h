// What the warehouse slip window's source files share: the texts' decoding, the close question,
// Turkish number texts and the openers.
#pragma once

#include "client_context.h"
#include "field_binding.h"
#include "opener_table.h"

#include <QLocale>
#include <QString>

namespace stock::depofisi {

inline QString s(const char* t) { return QString::fromUtf8(t); }

inline QString kapatmaMetni() { return s("Fişi kapatırsanız kaydetmediğiniz verileri kaybedersiniz. Şimdi kapatılsın mı?"); }

inline QString sayiMetni(double v) { return QLocale(QLocale::Turkish).toString(v, 'f', QLocale::FloatingPointShortest); }

// A number field of the slip (core::sayiAlani): its last valid number while the text is not one.
inline double sayiOku(const QLineEdit* e) { return core::sayiAlaniDegeri(e); }

// The usual widths of the grid's "Miktar" and the priced grid's "Fiyat" and "Tutar" columns; a wider
// value widens them.
constexpr int kMiktarSutunEni = 80;
constexpr int kFiyatSutunEni = 80;
constexpr int kTutarSutunEni = 90;

inline core::OpenerTable& openers() { return core::ClientContext::current()->openers; }

} // namespace stock::depofisi
