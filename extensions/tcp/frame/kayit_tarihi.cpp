// The record date format from the plug-in's settings file, read on each use so that a change
// needs no restart.
#include "frame/kayit_tarihi.h"

#include "frame/eklenti_log.h"
#include "frame/eklenti_tanimi.h"

#include "text/ini_text.h"

#include <QDir>
#include <QSettings>

namespace tcpext {

QString tarihBicimi()
{
    const QString fallback = QStringLiteral("dd.MM.yyyy");
    const EklentiTanimi* tanim = kayitliTanim();
    if (!tanim)
        return fallback;
    const EklentiLog log(eklentiKlasoru(), *tanim);
    const QSettings ini(QDir(log.klasor()).filePath(QString::fromUtf8(tanim->modulAdi) + QStringLiteral(".ini")),
                        QSettings::IniFormat);
    const QString format = text::iniText(ini, QStringLiteral("Ayar/TarihBicimi")).trimmed();
    return format.isEmpty() ? fallback : format;
}

QDate tarih_oku(const QString& text)
{
    const QDate d = QDate::fromString(text.trimmed(), tarihBicimi());
    return d.isValid() ? d : QDate::currentDate();
}

} // namespace tcpext
