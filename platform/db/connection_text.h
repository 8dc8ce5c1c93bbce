// The connection text: ADO's "KEY=VALUE;..." shape with its key order. Provider names the Qt
// driver (QSQLITE or QPSQL); Data Source is "sqlite:<folder>" or a PostgreSQL "host[:port]".
#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace db {

enum class Engine { None, Sqlite, Postgres };

class ConnectionText {
public:
    ConnectionText() = default;

    // Reads "K=V;K2="v;v";..."; a value in double or single quotes may hold ';' and '=',
    // a doubled quote inside stands for one. Keys keep their order; lookups ignore case.
    static ConnectionText parse(const QString& text);

    QString value(const QString& key) const;
    bool contains(const QString& key) const;
    void setValue(const QString& key, const QString& value); // replaces in place or appends
    void remove(const QString& key);
    const QList<QPair<QString, QString>>& items() const { return items_; }

    // Writes the text back; values holding ';', '=', quotes or outer spaces are quoted.
    QString toString() const;

    QString provider() const { return value(QStringLiteral("Provider")); }
    QString server() const { return value(QStringLiteral("Data Source")); }
    QString database() const { return value(QStringLiteral("Initial Catalog")); }
    QString user() const { return value(QStringLiteral("User ID")); }
    QString password() const { return value(QStringLiteral("Password")); }

    // Engine from the provider; Engine::None when the provider is not one we know.
    Engine engine() const;

private:
    QList<QPair<QString, QString>> items_;
};

// One value as the connection text must hold it (quoted when needed).
QString quoteConnectionValue(const QString& value);

// The connection text of a firm database in ADO's key order: the provider follows from the
// server value ("sqlite:<folder>" is SQLite, anything else a PostgreSQL host); an empty
// database leaves out Initial Catalog. Every program builds firm connection texts with this.
QString firmConnectionText(const QString& server, const QString& database, const QString& user,
                           const QString& password);

} // namespace db
