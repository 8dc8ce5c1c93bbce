// What the production slip window's source files share: the close question and the silent set
// of an entry field (no cross calculation while the window fills it).
#pragma once

#include <QDoubleSpinBox>
#include <QSignalBlocker>
#include <QString>

namespace stock::imalatfisi {

inline QString kapatmaSorusu()
{
    return QStringLiteral("Fişi kapatırsanız kaydetmediğiniz verileri kaybedersiniz. Şimdi kapatılsın mı?");
}

inline void sessizAyarla(QDoubleSpinBox* s, double v)
{
    const QSignalBlocker b(s);
    s->setValue(v);
}

} // namespace stock::imalatfisi
