// Date criteria in SQL: the midnight literal of a day, moved by whole days or to the day's end.
#include "tarih_degeri.h"

#include <QDate>
#include <QRegularExpression>

#include <optional>

namespace rpr {
namespace {

// Puts a criterion's value in place of its name in a line of SQL. The value is first tried as a
// midnight literal; when it is none, the name is replaced by the plain text. Otherwise the
// occurrences are handled from left to right, and the text on both sides of each one decides the
// day shift, the time of day and whether an equals sign becomes a BETWEEN.
struct GunDegeri {
    QString onEk; // "TIMESTAMP " or empty
    QDate gun;
};

std::optional<GunDegeri> gunBasi(const QString& deger)
{
    static const QRegularExpression bicim(QStringLiteral("^((?:TIMESTAMP )?)'(\\d{4}-\\d{2}-\\d{2}) 00:00:00'$"));
    const auto m = bicim.match(deger);
    if (!m.hasMatch())
        return std::nullopt;
    // The pattern checks digits only: '2024-02-30 00:00:00' matches but gives an invalid date, so
    // the value goes in as plain text.
    const QDate gun = QDate::fromString(m.captured(2), Qt::ISODate);
    return gun.isValid() ? std::optional<GunDegeri>({m.captured(1), gun}) : std::nullopt;
}

QString yazi(const GunDegeri& g, bool gunSonu)
{
    const QString saat = gunSonu ? QStringLiteral("23:59:59.999999") : QStringLiteral("00:00:00");
    return g.onEk + u'\'' + g.gun.toString(Qt::ISODate) + u' ' + saat + u'\'';
}

// "+ 3" or "-1" right after the name: the days and the length of that text.
int gunKaydir(const QString& sonrasi, qsizetype* uzunluk)
{
    // The lookahead refuses a partial number: for "+12.5" neither 12 nor 1 is taken, so the shift
    // is 0 and the text stays.
    static const QRegularExpression kaydir(QStringLiteral("^\\s*([+-])\\s*(\\d{1,5})(?![\\d.,])"));
    const auto m = kaydir.match(sonrasi);
    if (!m.hasMatch()) {
        *uzunluk = 0;
        return 0;
    }
    *uzunluk = m.capturedLength();
    const int gun = m.captured(2).toInt();
    return m.captured(1) == QLatin1String("-") ? -gun : gun;
}

bool ustSinir(const QString& oncesi, const QString& sonrasi)
{
    static const QRegularExpression kucukEsit(QStringLiteral("<=\\s*$"));
    // No other AND may stand between BETWEEN and the closing one: in "BETWEEN 1 AND 5 AND " the
    // last AND joins a new condition and marks no upper bound.
    static const QRegularExpression arasi(QStringLiteral("\\bBETWEEN\\b(?:(?!\\bAND\\b).)*\\bAND\\s*$"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression buyukEsit(QStringLiteral("^\\s*>="));
    return kucukEsit.match(oncesi).hasMatch() || arasi.match(oncesi).hasMatch() || buyukEsit.match(sonrasi).hasMatch();
}

// The position of a plain "=" (not "<=", ">=", "!=" or "==") that ends `oncesi`, or -1.
qsizetype esittirYeri(const QString& oncesi)
{
    static const QRegularExpression esittir(QStringLiteral("(?<![<>!=])=\\s*$"));
    const auto m = esittir.match(oncesi);
    return m.hasMatch() ? m.capturedStart() : -1;
}

} // namespace

QString degerYerlestir(QString satir, const QString& isim, const QString& deger, GunEsitligi esitlik)
{
    const std::optional<GunDegeri> g = gunBasi(deger);
    // An empty name would be found again after each insertion, so it must not reach the loop.
    if (!g || isim.isEmpty())
        return satir.replace(isim, deger);
    for (qsizetype i = satir.indexOf(isim); i >= 0; i = satir.indexOf(isim, i)) {
        qsizetype kaydirma = 0;
        // A fresh copy for each occurrence keeps the shift of one from adding to the next.
        GunDegeri gun = *g;
        gun.gun = gun.gun.addDays(gunKaydir(satir.mid(i + isim.size()), &kaydirma));
        const qsizetype son = i + isim.size() + kaydirma;
        const qsizetype esittir = esitlik == GunEsitligi::TumGun ? esittirYeri(satir.left(i)) : -1;
        const qsizetype bas = esittir < 0 ? i : esittir;
        // With '2024-05-03 00:00:00', "<= NAME-1" gets '2024-05-02 23:59:59.999999', while "=
        // NAME+1" under TumGun loses its "=" and spans 2024-05-04 from 00:00:00 to
        // 23:59:59.999999.
        const QString yeni = esittir < 0 ? yazi(gun, ustSinir(satir.left(i), satir.mid(son)))
                                         : QStringLiteral(" BETWEEN ") + yazi(gun, false) + QStringLiteral(" AND ")
                                               + yazi(gun, true) + u' ';
        satir.replace(bas, son - bas, yeni);
        // The search goes on behind the inserted text, so that text is not scanned for the name.
        i = bas + yeni.size();
    }
    return satir;
}

} // namespace rpr
