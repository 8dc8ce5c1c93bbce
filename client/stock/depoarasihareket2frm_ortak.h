// What the warehouse slip window's source files share: the texts' decoding, the close question,
// Turkish number texts, the openers and the user of the current context.
#pragma once

#include "client_context.h"
#include "opener_table.h"

#include <QLocale>
#include <QString>

namespace stock::depofisi {

inline QString s(const char* t) { return QString::fromUtf8(t); }

inline QString kapatmaMetni() { return s("Fişi kapatırsanız kaydetmediğiniz verileri kaybedersiniz. Şimdi kapatılsın mı?"); }

inline QString sayiMetni(double v) { return QLocale(QLocale::Turkish).toString(v, 'f', QLocale::FloatingPointShortest); }

// A quantity as the clerk typed it ("12,5"), or in the C form as a fallback.
inline double sayiOku(const QString& metin)
{
    bool ok = false;
    const double v = QLocale(QLocale::Turkish).toDouble(metin.trimmed(), &ok);
    return ok ? v : QLocale::c().toDouble(metin.trimmed());
}

inline core::OpenerTable& openers() { return core::ClientContext::current()->openers; }
inline QString kullanici() { return core::ClientContext::current()->login().kullanici(); }

} // namespace stock::depofisi
