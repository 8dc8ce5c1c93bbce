// Splits an SQL script into statements on ';', outside quoted texts, quoted names and comments.
#pragma once

#include <QString>
#include <QStringList>

namespace db {

QStringList splitSqlScript(const QString& script); // empty statements are dropped

} // namespace db
