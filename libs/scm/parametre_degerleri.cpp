// Dates read day first as the Turkish system writes them; SQL literals only through db::quote
// and the dialect, so a value from a dialog can never change what a statement does.
#include "parametre_degerleri.h"

#include "db/connection.h"
#include "db/dialect.h"
#include "scm_durum.h"

#include <QRegularExpression>

namespace scm {

// Converts between the text values that parameters are stored as, real dates and times, and the
// literals placed in SQL. Reading is tolerant and returns nothing on failure, while tarihCoz
// builds on goreliTarih and tarihOku and always ends with a date. The SQL side takes the date form
// from the dialect of the current connection and sends other text through db::quote.
QString tarihMetni(const QDate& tarih)
{
    return tarih.toString(QStringLiteral("dd.MM.yyyy"));
}

QString saatMetni(const QTime& saat)
{
    return saat.toString(QStringLiteral("hh:mm:ss"));
}

// Tries the formats in order, then a timestamp. For "2024-03-05 14:30:00.123" the space becomes
// "T", left(19) drops the fraction, and the time of day is discarded.
std::optional<QDate> tarihOku(const QString& metin)
{
    const QString t = metin.trimmed();
    for (const char* bicim : {"dd.MM.yyyy", "d.M.yyyy", "yyyy-MM-dd"}) {
        const QDate d = QDate::fromString(t, QLatin1String(bicim));
        if (d.isValid())
            return d;
    }
    // A timestamp as the engines return it ("yyyy-MM-dd hh:mm:ss", or with a "T").
    const QDateTime z = QDateTime::fromString(QString(t).replace(QLatin1Char(' '), QLatin1Char('T')).left(19), Qt::ISODate);
    return z.isValid() ? std::optional<QDate>(z.date()) : std::nullopt;
}

// A text without seconds gets zero seconds: "14:30" reads as 14:30:00.
std::optional<QTime> saatOku(const QString& metin)
{
    const QString t = metin.trimmed();
    for (const char* bicim : {"hh:mm:ss", "h:mm:ss", "hh:mm", "h:mm"}) {
        const QTime s = QTime::fromString(t, QLatin1String(bicim));
        if (s.isValid())
            return s;
    }
    return std::nullopt;
}

// Words must match exactly, including case and spaces. "Aysonu" on 10.02.2024 gives 29.02.2024,
// since daysInMonth knows leap years.
std::optional<QDate> goreliTarih(const QString& kelime, const QDate& bugun)
{
    if (kelime == QStringLiteral("Bugün"))
        return bugun;
    if (kelime == QStringLiteral("Yılbaşı"))
        return QDate(bugun.year(), 1, 1);
    if (kelime == QStringLiteral("Aybaşı"))
        return QDate(bugun.year(), bugun.month(), 1);
    if (kelime == QStringLiteral("Yılsonu"))
        return QDate(bugun.year(), 12, 31);
    if (kelime == QStringLiteral("Aysonu"))
        return QDate(bugun.year(), bugun.month(), bugun.daysInMonth());
    return std::nullopt;
}

QDate tarihCoz(const QString& metin, const QDate& bugun)
{
    if (const auto g = goreliTarih(metin, bugun))
        return *g;
    return tarihOku(metin).value_or(bugun);
}

const db::Dialect& kutuphaneLehcesi()
{
    const db::Connection* c = durum().baglanti;
    // A connection whose engine is None is handled like no connection at all.
    return db::Dialect::forEngine(c && c->engine() != db::Engine::None ? c->engine() : db::Engine::Sqlite);
}

QString sqlTarih(const QDate& tarih)
{
    return kutuphaneLehcesi().dateLiteral(tarih);
}

QString sqlSaat(const QTime& saat)
{
    return db::quote(saatMetni(saat));
}

QString sqlSayi(double sayi)
{
    // Ten fixed decimals avoid an exponent; digits beyond them are rounded away. 12.5 becomes
    // "12.5000000000" and is trimmed to "12.5".
    QString t = QString::number(sayi, 'f', 10);
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    // A tiny negative such as -0.00000000001 rounds to "-0.0000000000" and is trimmed to "-0",
    // which is returned as "0".
    return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

QString sqlGuvenli(const QString& deger)
{
    // "3|1|" and "-2.5" match and stay as they are; "1,5", "5 OR 1" and an empty text do not match
    // and are quoted.
    static const QRegularExpression sayiListesi(QStringLiteral(R"(^-?\d+(\.\d+)?([|/]-?\d+(\.\d+)?)*[|/]?$)"));
    return sayiListesi.match(deger).hasMatch() ? deger : db::quote(deger);
}

QString siraliMetin(const QStringList& secenekler, const QString& sira)
{
    QStringList parcalar;
    for (const QString& no : sira.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // Numbers start at 1, so "3/1/" takes items 2 and 0. An unknown or unreadable number
        // yields an empty part and keeps its place between the slashes.
        const QString oge = secenekler.value(no.toInt() - 1);
        parcalar << oge.section(QLatin1Char('|'), 0, 0);
    }
    return parcalar.join(QLatin1Char('/'));
}

} // namespace scm
