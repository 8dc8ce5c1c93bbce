// The change log: one row per saved change after the save's commit, and the history window.
#include "u_log.h"

#include "client_context.h"
#include "db_error.h"
#include "logfrm.h"

#include "db/connection.h"
#include "db/dialect.h"

#include <memory>

namespace core {

void log_yaz(int tur, qint64 kartId, const QString& kullanici)
{
    log_yaz(ClientContext::current()->data.FirmaConnection, tur, kartId, kullanici);
}

void log_yaz(db::Connection& baglanti, int tur, qint64 kartId, const QString& kullanici)
{
    const QString sql = QStringLiteral("INSERT INTO log (TIP,KARTID,KULLANICI,TARIHSAAT) VALUES (?,?,?,%1)")
                            .arg(baglanti.dialect().now());
    if (baglanti.insertSql(sql, {tur, kartId, kullanici}) < 0)
        throw DbError(baglanti.lastError(), {sql});
}

void log_goster(const QString& olusturan, const QString& olusturmaZamani, int tur, qint64 kartId)
{
    auto pencere = std::make_unique<Tlogfrm>();
    pencere->doldur(olusturan, olusturmaZamani, tur, kartId);
    pencere->calistir();
}

} // namespace core
