// Splits an SQL script into statements on ';', outside quoted texts, quoted names and comments.
#pragma once

#include <QString>
#include <QStringList>

namespace db {

QStringList splitSqlScript(const QString& script); // empty statements are dropped

// Parameters bind to one statement, so a parameterised text holding a second one is refused on
// both engines with this message: run as given, one engine would skip the rest, the other would
// run it unbound.
QString oneStatementMessage();

} // namespace db
