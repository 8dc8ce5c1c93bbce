// Shared look of the report windows and the query-time text.
#include "rapor_gorunumu.h"

#include "tanim_metni.h"

#include <QPalette>
#include <QWidget>

#include <cmath>

namespace rpr {

QFont raporYazisi(int punto, bool kalin)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(int(std::lround(punto * 96.0 / 72.0)));
    f.setBold(kalin);
    return f;
}

void raporGorunumu(QWidget* pencere)
{
    pencere->setFont(raporYazisi());
    pencere->setAutoFillBackground(true);
    QPalette p = pencere->palette();
    p.setColor(QPalette::Window, renkRengi(kPencereRengi));
    pencere->setPalette(p);
}

QString sureMetni(double saniye)
{
    QString t = QString::number(std::round(saniye * 1000.0) / 1000.0, 'f', 3);
    while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.'))))
        t.chop(1);
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace rpr
