// What the record tests share: rows added to a firm database, lines sent through the line
// handler to a recording peer, the ID of an "OK!<id>/" reply, and counts and rows read back.
#pragma once

#include "kayit_dagitici.h"
#include "recording_peer.h"

#include "db/connection.h"
#include "text/cp1254.h"

#include <QDebug>

struct RecordFixture {
    db::Connection& c;
    qint64 terminal = 0, customer = 0; // set by the test's fixture

    explicit RecordFixture(db::Connection& conn) : c(conn) {}

    qint64 add(const QString& table, const QStringList& columns, const QVariantList& values)
    {
        const qint64 id = c.insert(table, columns, values);
        if (id <= 0)
            qWarning() << c.lastError();
        return id;
    }
    void setTerminal(const QString& column, const QVariant& value)
    {
        if (!c.exec(QStringLiteral("UPDATE terminal SET %1=? WHERE ID=?").arg(column), {value, terminal}))
            qWarning() << c.lastError();
    }
    // "<code>;<op>;<id>|<terminal>|<customer>|<rest>", by default of the fixture's terminal.
    QString line(const QString& head, const QString& rest, qint64 t = 0) const
    {
        return head + QStringLiteral("|%1|%2|").arg(t ? t : terminal).arg(customer) + rest;
    }
    QByteArrayList send(const QString& l)
    {
        RecordingPeer peer;
        mobil::komut_isle(text::toCp1254(l), &c, &peer);
        return peer.lines;
    }
    // The new record's ID from its "OK!<id>/" reply.
    qint64 stored(const QString& l)
    {
        const QByteArrayList r = send(l);
        if (r.size() != 1 || !r[0].startsWith("OK!")) {
            qWarning() << "reply" << r;
            return 0;
        }
        return r[0].mid(3).chopped(1).toLongLong();
    }
    db::Dataset row(const QString& sql, const QVariantList& params = {}) { return c.query(sql, params); }
    qint64 count(const QString& table, const QString& where = QStringLiteral("1=1"), const QVariantList& params = {})
    {
        return c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where), params).toLongLong();
    }
};

// "OK!<id>/".
inline QByteArrayList okReply(qint64 id) { return {"OK!" + QByteArray::number(id) + "/"}; }
