// The record date format from the plug-in's settings file, read on each use so that a change
// needs no restart.
#include "frame/kayit_tarihi.h"

#include "frame/eklenti_log.h"
#include "frame/eklenti_tanimi.h"

#include "text/ini_text.h"

#include <QDir>
#include <QRegularExpression>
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

// The format with its two-digit day and month ("dd", "MM") also taking one digit, as a
// terminal may write 2.1.2027 for 02.01.2027; names of days and months ("ddd", "MMMM") stay.
namespace {
QString birHaneli(const QString& format)
{
    static const QRegularExpression gun(QStringLiteral("(?<!d)dd(?!d)")), ay(QStringLiteral("(?<!M)MM(?!M)"));
    return QString(format).replace(gun, QStringLiteral("d")).replace(ay, QStringLiteral("M"));
}

// The format with its four-digit year ("yyyy") taking two digits instead, as a terminal may write
// 28.12.26; empty when the format has no four-digit year.
QString ikiHaneliYilli(const QString& format)
{
    static const QRegularExpression yil(QStringLiteral("(?<!y)yyyy(?!y)"));
    QString kisa = birHaneli(format);
    return kisa.contains(yil) ? kisa.replace(yil, QStringLiteral("yy")) : QString();
}

// A two-digit year is that year of this century, as the desktop's date entries read it: Qt reads
// "yy" as 19yy, moved here by a hundred years (29.02.00 alone stays unread: 1900 had no 29th).
QDate ikiHaneliYilOku(const QString& text, const QString& format)
{
    if (format.isEmpty())
        return {};
    const QDate d = QDate::fromString(text, format);
    return d.isValid() ? d.addYears(100) : QDate();
}
} // namespace

QDate tarih_oku(const QString& text)
{
    const QString t = text.trimmed(), format = tarihBicimi();
    QDate d = QDate::fromString(t, format);
    if (!d.isValid())
        d = QDate::fromString(t, birHaneli(format));
    if (!d.isValid())
        d = ikiHaneliYilOku(t, ikiHaneliYilli(format));
    return d.isValid() ? d : QDate::currentDate();
}

} // namespace tcpext
