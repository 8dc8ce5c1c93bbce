// The completion is the one rule the common dialogs library runs too (velt_date_completion);
// the server date asks the database for its day difference through the dialect.
#include "tarih_cevir.h"

#include "client_context.h"
#include "query.h"

#include "dates/tarih_tamamla.h"
#include "db/connection.h"
#include "db/dialect.h"

#include <cmath>

namespace core {

QDate tarih_cevir(const QString& metin, const QDate& bugun)
{
    return dates::tarih_tamamla(metin, bugun);
}

QDate ver_sunucutarihi(db::Connection& connection, const QDate& bugun)
{
    const db::Dialect& d = connection.dialect();
    Query q(connection);
    q.setSql(QStringLiteral("SELECT ") + d.dayDiff(d.dateLiteral(bugun), d.now()) + QStringLiteral(" as TARIHFARK"));
    q.open();
    return bugun.addDays(std::llround(q.number(QStringLiteral("TARIHFARK"))));
}

QDate ver_sunucutarihi()
{
    return ver_sunucutarihi(ClientContext::current()->data.FirmaConnection);
}

} // namespace core
