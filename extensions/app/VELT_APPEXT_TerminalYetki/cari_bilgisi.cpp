// The balance is summed by the database in the same statement as the card is read.
#include "cari_bilgisi.h"

#include "db/connection.h"
#include "db/dataset.h"

#include <QLocale>

#include <cmath>

namespace terminalyetki {

// One read fills the struct in member order: code, title, limit, balance. The balance is a
// subquery, not a join, so a customer without movements still gives a row, and the outer COALESCE
// turns its empty sum into 0.
std::optional<CariBilgisi> CariBilgisi::oku(db::Connection& baglanti, qint64 chId)
{
    db::Dataset r;
    const QString sql = QStringLiteral(
        "SELECT ch.CHKOD,ch.CHUNVAN,ch.KREDILIMIT,"
        "(SELECT COALESCE(SUM(COALESCE(c.BORC,0)-COALESCE(c.ALACAK,0)),0) from carihareket c where c.CHID=ch.ID) as BAKIYE "
        "from chtanim ch where ch.ID=?");
    if (!baglanti.query(sql, r, {chId}) || r.eof())
        return std::nullopt;
    return CariBilgisi{r.text(QStringLiteral("CHKOD")), r.text(QStringLiteral("CHUNVAN")),
                       r.number(QStringLiteral("KREDILIMIT")), r.number(QStringLiteral("BAKIYE"))};
}

QString CariBilgisi::tutar(double deger)
{
    static const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    return tr.toString(deger, 'f', 2);
}

QString CariBilgisi::bakiyeMetni() const
{
    // Rounded to the cent before the sign is read: -0.004 gives "0,00" and not an "(A)" side,
    // while -1250.5 gives "1.250,50 (A)".
    const double yuvarlak = std::round(bakiye * 100) / 100;
    if (yuvarlak == 0)
        return QStringLiteral("0,00");
    return tutar(std::fabs(yuvarlak)) + (yuvarlak > 0 ? QStringLiteral(" (B)") : QStringLiteral(" (A)"));
}

QString CariBilgisi::krediLimitMetni() const { return tutar(krediLimit); }

} // namespace terminalyetki
