// The installation's settings of the service: VELTServerSV.ini beside the program (every value
// has a default), overridden by command-line options for development and tests.
#pragma once

#include "line_listener.h"
#include "line_scramble.h"
#include "scramble/scramble_keys.h"

#include <QHostAddress>
#include <QString>
#include <QStringList>

namespace server {

// What the log line of a peer turned away by a limit adds: the limit and the VELTServerSV.ini
// setting that raises it. `settingPrefix` is the port's: "Admin", "Client" or "Tcp".
QString connectionLimitRemedy(ConnectionLimit limit, const LineLimits& limits, const QString& settingPrefix);
QString queuedLinesRemedy(const LineLimits& limits, const QString& settingPrefix);

struct ServiceOptions {
    QString folder;                // the program's folder: settings files, LOG, PLG
    quint16 adminPort = 5613;
    quint16 clientPort = 5614;     // the client port every start begins with
    QHostAddress adminAddress = QHostAddress(QStringLiteral("127.0.0.1"));
    QHostAddress clientAddress = QHostAddress(QStringLiteral("0.0.0.0"));
    int adminBacklog = 500;
    // A backlog of 0 drops the connections of workstations that log in at the same moment.
    int clientBacklog = 500;
    // The manager saves whole tables in one line (module rights, access rules of many users).
    LineLimits adminLimits{1048576, 120000, 0, 64, 32};
    // A workstation keeps its login connection all day once it has spoken; a peer that says
    // nothing is dropped after two minutes, and at most 1000 are served at once, 64 of them
    // from one address.
    // A login thread runs the short login protocol only: 512 KiB of stack, and up to 256 threads
    // parked for the next login once theirs ended (the login protocol keeps nothing per thread).
    LineLimits clientLimits{16384, 36000000, 120000, 1000, 64, 512 * 1024, 256};
    scramble::Keys keys; // from VELTScramble.ini in the folder, as every deliverable reads them
    QString initialAdminPassword = QStringLiteral("8593");
    int adminSessionMinutes = 60; // an ADMINLOGIN token lapses after this long unused
    // The TCP servers of the extensions: mobile terminals send whole documents in one line.
    QHostAddress tcpAddress = QHostAddress(QStringLiteral("0.0.0.0"));
    int tcpBacklog = 500;
    // Terminals may send many rows of a table without waiting.
    LineLimits tcpLimits{1048576, 3600000, 0, 1000, 128, 0, 0, 10000};
    // The database connections the peers of one TCP server share, well under a PostgreSQL
    // server's usual 100 (0: one per peer thread), and a line's wait for a free one.
    int tcpDatabaseConnections = 20;
    int tcpDatabaseWaitMs = 30000;
    // Bytes a day's log file may reach before only the service's own lines are written (0: no cap).
    qint64 logDayCapBytes = 200LL * 1024 * 1024;
    // Values of the ini file that were refused (the default was kept); logged at every start.
    QStringList iniWarnings;
    bool foreground = false; // "--foreground": log lines go to standard error too (the journal)
    bool help = false;       // "--help": print the options and end

    // The options the program takes, as "--help" prints them.
    static QString usage();

    LineScramble network() const { return {keys.protocolKey, keys.multiplier}; }
    LineScramble settingsFiles() const { return {keys.settingsKey, keys.multiplier}; }

    static QString iniPath(const QString& folder);
    // Reads the ini file of the folder; then applies "--folder", "--admin-port", "--client-port",
    // "--foreground" and "--help". Returns false with *error set on an option it cannot read.
    static bool load(const QStringList& arguments, const QString& programFolder,
                     ServiceOptions* out, QString* error);
};

} // namespace server
