// The activity log: lines with the date and time they were added, the oldest dropped past the limit.
#include "activity_log.h"

#include <QDateTime>
#include <QLocale>

namespace gps {

void IslemGecmisi::ekle(const QString& mesaj)
{
    const QDateTime simdi = QDateTime::currentDateTime();
    const QString satir = QStringLiteral("[%1,%2] %3")
                              .arg(QLocale().toString(simdi.date(), QLocale::ShortFormat),
                                   simdi.time().toString(QStringLiteral("HH:mm:ss")), mesaj);
    satirlar_.append(satir);
    if (satirlar_.size() > kEnFazlaSatir)
        satirlar_.remove(0, satirlar_.size() - kEnFazlaSatir);
    emit eklendi(satir);
}

IslemGecmisi& islemGecmisi()
{
    static IslemGecmisi* g = [] {
        auto* yeni = new IslemGecmisi;  // lives as long as the library
        yeni->ekle(QStringLiteral("VELT_GPS.DLL Yüklendi"));
        return yeni;
    }();
    return *g;
}

void gecmis_ekle(const QString& mesaj)
{
    islemGecmisi().ekle(mesaj);
}

} // namespace gps
