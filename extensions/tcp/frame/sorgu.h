// One statement with bound parameters on the firm connection; an error is logged in two lines
// ("Sorgu Hatası:" + message, "Sorgu:" + statement) and answered false.
#pragma once

#include <QString>
#include <QVariantList>

namespace db {
class Connection;
}

namespace tcpext {

bool sorgu_calistir(db::Connection& connection, const QString& sql, const QVariantList& params = {});

} // namespace tcpext
