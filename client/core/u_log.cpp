// The change log: one row per saved change after the save's commit, and the history window.
#include "u_log.h"

#include "client_context.h"
#include "db_error.h"
#include "logfrm.h"

#include "db/connection.h"
#include "db/dialect.h"

#include <memory>

namespace core {

// Writes change rows to the log table and opens the history window. The short log_yaz only looks
// up the firm connection and passes on to the other, which does the insert.
void log_yaz(int tur, qint64 kartId, const QString& kullanici)
{
    log_yaz(ClientContext::current()->data.FirmaConnection, tur, kartId, kullanici);
}

void log_yaz(db::Connection& baglanti, int tur, qint64 kartId, const QString& kullanici)
{
    static const QStringList kolonlar{QStringLiteral("TIP"), QStringLiteral("KARTID"), QStringLiteral("KULLANICI"),
                                      QStringLiteral("TARIHSAAT")};
    // The three placeholders take tur, kartId and kullanici; the time is an SQL expression in the
    // text, so TARIHSAAT has no bound value. The order must follow kolonlar.
    const QString degerler = QStringLiteral("?,?,?,") + baglanti.dialect().now();
    // A negative result from insert means that it failed.
    if (baglanti.insert(QStringLiteral("log"), kolonlar, {tur, kartId, kullanici}, QStringLiteral("ID"), degerler) < 0)
        throw DbError(baglanti.lastError(),
                      {QStringLiteral("INSERT INTO log (%1) VALUES (%2)").arg(kolonlar.join(u','), degerler)});
}

void log_goster(const QString& olusturan, const QString& olusturmaZamani, int tur, qint64 kartId)
{
    auto pencere = std::make_unique<Tlogfrm>();
    pencere->doldur(olusturan, olusturmaZamani, tur, kartId);
    pencere->calistir();
}

} // namespace core
