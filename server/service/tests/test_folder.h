// Test helpers: a server folder in a temporary directory with settings files written in the
// service's own format, the log read back, and a free loopback port.
#pragma once

#include "extension_hosts.h"
#include "scramble/scramble.h"
#include "server_log.h"
#include "server_tables.h"
#include "settings_file.h"
#include "testsupport/server_process.h"
#include "text/cp1254.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace testing {

inline const server::LineScramble kSettingsScramble{scramble::kDefaultSettingsKey};

using testsupport::freePort;

struct ServerFolder {
    QTemporaryDir dir;
    server::SettingsFileFormat format{kSettingsScramble};

    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    void write(const QString& name, const QStringList& records) const
    {
        QVERIFY(format.write(path(name), records));
    }
    QStringList records(const QString& name) const { return format.read(path(name)).records; }

    // Every line of every daily log file, decoded.
    QStringList logLines() const
    {
        QStringList lines;
        QDir logDir(path(QStringLiteral("LOG")));
        for (const QString& f : logDir.entryList({QStringLiteral("*.LOG")}, QDir::Files, QDir::Name)) {
            QFile file(logDir.filePath(f));
            if (file.open(QIODevice::ReadOnly))
                lines << text::fromCp1254(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        }
        return lines;
    }
    // The log lines without their time stamp: "code|source|message".
    QStringList logEvents() const
    {
        QStringList events;
        for (const QString& l : logLines())
            events << l.mid(15);
        return events;
    }
};

// Tables over a fresh server folder, with the extension step of the reload in place.
struct TablesFixture {
    ServerFolder folder;
    server::ServerLog log{folder.dir.path()};
    server::ServerTables tables{folder.dir.path(), kSettingsScramble, QStringLiteral("8593"), log};
    server::ExtensionHosts extensions{tables, log, server::TcpHostOptions{}};
    TablesFixture() { tables.setExtensionReloads(&extensions); }
};

} // namespace testing
