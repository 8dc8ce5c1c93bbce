// Parsing and writing of the KEY=VALUE;... connection text, with quoted values.
#include "db/connection_text.h"

namespace db {
namespace {

// Only case is ignored, not spaces, so callers trim first: parse() trims keys and engine() trims
// the provider.
bool sameKey(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Reads one value starting at pos (after '='); advances pos past the closing ';'.
QString readValue(const QString& text, qsizetype& pos)
{
    while (pos < text.size() && text.at(pos) == u' ')
        ++pos;
    // A quote opens a quoted value only as the first character after the spaces; further in, it is
    // plain text, so a=b'c keeps its quote.
    if (pos < text.size() && (text.at(pos) == u'"' || text.at(pos) == u'\'')) {
        const QChar q = text.at(pos++);
        QString value;
        while (pos < text.size()) {
            if (text.at(pos) == q) {
                // A doubled quote gives one and reading goes on: "a""b" yields a"b. The other kind
                // of quote needs no doubling. If the closing quote never comes, the value runs to
                // the end of the text.
                if (pos + 1 < text.size() && text.at(pos + 1) == q) {
                    value += q;
                    pos += 2;
                    continue;
                }
                ++pos;
                break;
            }
            value += text.at(pos++);
        }
        while (pos < text.size() && text.at(pos) != u';')
            ++pos; // anything between the closing quote and ';' is not part of the value
        // With no ';' left this puts pos one past the size, which ends the loop in parse() just as
        // well.
        ++pos;
        return value;
    }
    const qsizetype end = text.indexOf(u';', pos);
    const QString value = text.mid(pos, end < 0 ? -1 : end - pos).trimmed();
    pos = end < 0 ? text.size() : end + 1;
    return value;
}

} // namespace

ConnectionText ConnectionText::parse(const QString& text)
{
    ConnectionText result;
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype eq = text.indexOf(u'=', pos);
        const qsizetype semi = text.indexOf(u';', pos);
        // The next '=' belongs to a later segment when a ';' comes first: in "A;B=1", eq is 3 and
        // semi is 1, so reading resumes at 2, on B.
        if (eq < 0 || (semi >= 0 && semi < eq)) {
            // A segment without '=' carries no key; skip it.
            pos = semi < 0 ? text.size() : semi + 1;
            continue;
        }
        const QString key = text.mid(pos, eq - pos).trimmed();
        pos = eq + 1;
        // Read even when the key is empty, since this is what moves pos past the segment. A
        // repeated key keeps its first place and takes its last value.
        const QString value = readValue(text, pos);
        if (!key.isEmpty())
            result.setValue(key, value);
    }
    return result;
}

// A missing key and an empty value both come back as an empty string; contains() tells them apart.
QString ConnectionText::value(const QString& key) const
{
    for (const auto& item : items_)
        if (sameKey(item.first, key))
            return item.second;
    return {};
}

bool ConnectionText::contains(const QString& key) const
{
    for (const auto& item : items_)
        if (sameKey(item.first, key))
            return true;
    return false;
}

void ConnectionText::setValue(const QString& key, const QString& value)
{
    for (auto& item : items_)
        if (sameKey(item.first, key)) {
            item.second = value;
            return;
        }
    items_.append({key, value});
}

void ConnectionText::remove(const QString& key)
{
    items_.removeIf([&](const QPair<QString, QString>& item) { return sameKey(item.first, key); });
}

QString quoteConnectionValue(const QString& value)
{
    // Outer spaces need quotes because readValue() trims an unquoted value.
    const bool needs = value.contains(u';') || value.contains(u'=') || value.contains(u'"')
        || value.contains(u'\'') || value != value.trimmed();
    if (!needs)
        return value;
    QString v = value;
    // Only double quotes are doubled, as they are the ones wrapped around the value: a;"b becomes
    // "a;""b", which readValue() turns back.
    v.replace(u'"', QStringLiteral("\"\""));
    return u'"' + v + u'"';
}

QString ConnectionText::toString() const
{
    QStringList parts;
    for (const auto& item : items_)
        parts << item.first + u'=' + quoteConnectionValue(item.second);
    return parts.join(u';');
}

Engine ConnectionText::engine() const
{
    const QString p = provider().trimmed();
    if (sameKey(p, QStringLiteral("QSQLITE")))
        return Engine::Sqlite;
    if (sameKey(p, QStringLiteral("QPSQL")))
        return Engine::Postgres;
    return Engine::None;
}

QString firmConnectionText(const QString& server, const QString& database, const QString& user,
                           const QString& password)
{
    // Same test as in Connection::sqliteFilePath(), trimmed and without case, so a text marked
    // QSQLITE here passes the prefix check there.
    const bool sqlite = server.trimmed().startsWith(QStringLiteral("sqlite:"), Qt::CaseInsensitive);
    ConnectionText t;
    // Each new key is appended, so the order of these calls is the key order of the text.
    t.setValue(QStringLiteral("Provider"), sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"));
    t.setValue(QStringLiteral("Password"), password);
    t.setValue(QStringLiteral("Persist Security Info"), QStringLiteral("True"));
    t.setValue(QStringLiteral("User ID"), user);
    if (!database.isEmpty())
        t.setValue(QStringLiteral("Initial Catalog"), database);
    t.setValue(QStringLiteral("Data Source"), server);
    // Keys only ADO knew: kept for the text's shape, ignored on open.
    t.setValue(QStringLiteral("Use Procedure for Prepare"), QStringLiteral("1"));
    t.setValue(QStringLiteral("Auto Translate"), QStringLiteral("True"));
    t.setValue(QStringLiteral("Packet Size"), QStringLiteral("4096"));
    t.setValue(QStringLiteral("Workstation ID"), server);
    t.setValue(QStringLiteral("Use Encryption for Data"), QStringLiteral("False"));
    t.setValue(QStringLiteral("Tag with column collation when possible"), QStringLiteral("False"));
    return t.toString();
}

} // namespace db
