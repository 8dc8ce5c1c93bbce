// The date completion rules of the date dialogs, kept free of widgets so they can be checked
// against a fixed "today".
#include "dates/tarih_tamamla.h"

namespace dates {
namespace {

int sayiVeya0(const QString& s)
{
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    return ok ? v : 0;
}

// The date (year, month, day) or, when the month is shorter, up to three days earlier.
QDate geriDeneyerek(int yil, int ay, int gun, const QDate& bugun)
{
    for (int geri = 0; geri <= 3; ++geri) {
        const QDate d(yil, ay, gun - geri);
        if (d.isValid())
            return d;
    }
    return bugun;
}

// A two-digit year ("29.02.27  ") written whole ("29.02.2027"), so that it runs the rules of the
// four-digit form: a day the month cannot hold is refused as such, not moved to another day.
QString yiliTamYaz(const QString& metin)
{
    const QString yil = metin.mid(6, 4);
    return ikiHaneliYil(yil) ? metin.left(6) + QStringLiteral("20") + yil.trimmed() : metin;
}

} // namespace

QDate tarih_tamamla(const QString& yazilan, const QDate& bugun)
{
    const QString metin = yiliTamYaz(yazilan);
    QDate aday = QDate::fromString(metin, QStringLiteral("dd.MM.yyyy"));
    if (metin == QLatin1String(kBosTarih))
        return bugun;

    QString gunMetni = metin.mid(0, 2);
    const QString ayMetni = metin.mid(3, 2);
    const QString yilMetni = metin.mid(6, 4);
    if (gunMetni.size() == 2 && gunMetni.at(1) == QLatin1Char(' '))
        gunMetni = gunMetni.left(1);

    int gun = sayiVeya0(gunMetni);
    if (gun > 31)
        gun = 31;
    if (gun <= 1)
        gun = 1;
    const int ay = sayiVeya0(ayMetni);
    const int yil = sayiVeya0(yilMetni);
    const bool ayBos = ay > 12 || ay < 1;
    const bool yilBos = yil < 1900 || yil > 2100;

    if (ayBos && yilBos)
        return geriDeneyerek(bugun.year(), bugun.month(), gun, bugun);
    if (yilBos)
        return geriDeneyerek(bugun.year(), ay, gun, bugun);
    // A blank month with a two-digit year ("15.  .27") is this month of that year.
    if (ayBos && ikiHaneliYil(yazilan.mid(6, 4)))
        return geriDeneyerek(yil, bugun.month(), gun, bugun);
    if (aday.isValid())
        return aday;
    // A whole date with a one-digit day or month ("3 .12.2026") is that day.
    const QDate tam(yil, ay, sayiVeya0(metin.mid(0, 2)));
    return tam.isValid() ? tam : bugun;
}

bool tarih_gecersiz(const QString& yazilan)
{
    const QString metin = yiliTamYaz(yazilan);
    // Whole: a day and a month typed (one digit each is enough, "3 .12.2026") and a year of the
    // range; such a date is completed only when it is a day of the calendar.
    if (metin.size() != 10 || metin.mid(0, 2).trimmed().isEmpty() || metin.mid(3, 2).trimmed().isEmpty())
        return false;
    const int yil = sayiVeya0(metin.mid(6, 4));
    return yil >= 1900 && yil <= 2100 && !QDate(yil, sayiVeya0(metin.mid(3, 2)), sayiVeya0(metin.mid(0, 2))).isValid();
}

QString gecersizTarihMesaji(const QString& metin)
{
    return QStringLiteral("Geçersiz tarih: %1. Günü, ayı ve yılı düzeltin.").arg(metin.trimmed());
}

bool ikiHaneliYil(const QString& yil)
{
    const QString rakamlar = yil.trimmed();
    return rakamlar.size() == 2 && rakamlar.at(0).isDigit() && rakamlar.at(1).isDigit();
}

} // namespace dates
