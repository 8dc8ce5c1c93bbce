// History point lines and the stop analysis: gaps between consecutive readable positions of at
// least the threshold are stops, labelled with the times on both sides.
#include "history.h"

#include "text_fields.h"

#include <cmath>
#include <vector>

namespace gps {

GecmisSatiri gecmisSatiriOku(const QString& satir)
{
    const QChar ayirici = QLatin1Char('|');
    GecmisSatiri g;
    g.x = ondalikOku(alan(satir, 1, ayirici)).value_or(0);
    g.y = ondalikOku(alan(satir, 2, ayirici)).value_or(0);
    g.tarih = alan(satir, 3, ayirici);
    g.saat = alan(satir, 4, ayirici);
    // The Turkish short date writes the day without its leading zero ("5.01.2026"), and a time
    // may come without the hour's ("8:05"); both read as their two-digit forms do.
    const QDate tarih = QDate::fromString(g.tarih.trimmed(), QStringLiteral("d.M.yyyy"));
    QTime saat = QTime::fromString(g.saat.trimmed(), QStringLiteral("H:mm:ss"));
    if (!saat.isValid())
        saat = QTime::fromString(g.saat.trimmed(), QStringLiteral("H:mm"));
    if (tarih.isValid() && saat.isValid())
        g.zaman = QDateTime(tarih, saat);
    return g;
}

QStringList gecmis_duraksamaBul(const QStringList& satirlar, int esikDakika)
{
    const auto hhmm = [](const QDateTime& t) { return t.time().toString(QStringLiteral("hh:mm")); };
    std::vector<QDateTime> zamanlar;
    zamanlar.reserve(std::size_t(satirlar.size()));
    qsizetype son = -1;  // the last readable position ends the track, even before skipped lines
    for (qsizetype k = 0; k < satirlar.size(); ++k) {
        zamanlar.push_back(gecmisSatiriOku(satirlar[k]).zaman);
        if (zamanlar.back().isValid())
            son = k;
    }
    QStringList duraklar;
    QDateTime onceki(QDate(1899, 12, 30), QTime(0, 0));
    bool ilk = true;  // the first readable position starts the track, even after skipped lines
    for (qsizetype k = 0; k <= son; ++k) {
        const QDateTime& t = zamanlar[std::size_t(k)];
        if (!t.isValid())
            continue;
        const qint64 dakika = onceki.secsTo(t) / 60;
        if (dakika >= esikDakika) {
            if (ilk)
                duraklar << QStringLiteral("0|Baslama:") + hhmm(t);
            else
                duraklar << QStringLiteral("%1|%2/%3").arg(k).arg(hhmm(onceki), hhmm(t));
        } else if (k == son) {
            duraklar << QStringLiteral("%1|Bitis:%2").arg(k).arg(hhmm(t));
        }
        onceki = t;
        ilk = false;
    }
    return duraklar;
}

double hareketMesafesi(const GecmisSatiri& a, const GecmisSatiri& b)
{
    const double d = std::round(std::hypot(b.x - a.x, b.y - a.y) * 1e6) / 1e6;
    return d < 0.000001 ? 0 : d;
}

} // namespace gps
