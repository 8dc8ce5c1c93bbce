// The map page's address from VELT_GPS.ini: a file path relative to the program's folder or a
// full address; the tile server setting is handed to the page in its query.
#include "map_settings.h"

#include "text/ini_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QUrlQuery>

namespace gps {

namespace {
QString& belirlenenKlasor()
{
    static QString k;
    return k;
}
} // namespace

QString ayarKlasoru()
{
    return belirlenenKlasor().isEmpty() ? QCoreApplication::applicationDirPath() : belirlenenKlasor();
}

void ayarKlasorunuBelirle(const QString& klasor)
{
    belirlenenKlasor() = klasor;
}

QUrl haritaSayfasiAdresi()
{
    const QDir klasor(ayarKlasoru());
    QSettings ayar(klasor.filePath(QStringLiteral("VELT_GPS.ini")), QSettings::IniFormat);
    QString adres = text::iniText(ayar, QStringLiteral("Harita/Adres"), QStringLiteral("GPS/harita.html")).trimmed();
    const QString karolar = text::iniText(ayar, QStringLiteral("Harita/Karolar")).trimmed();
    adres.replace(QLatin1Char('\\'), QLatin1Char('/'));

    QUrl url(adres);
    if (url.scheme().size() < 2)  // no scheme, or a drive letter: a file path
        url = QUrl::fromLocalFile(klasor.absoluteFilePath(adres));
    if (!karolar.isEmpty()) {
        QUrlQuery sorgu(url);
        sorgu.addQueryItem(QStringLiteral("karolar"), QString::fromLatin1(QUrl::toPercentEncoding(karolar)));
        url.setQuery(sorgu);
    }
    return url;
}

} // namespace gps
