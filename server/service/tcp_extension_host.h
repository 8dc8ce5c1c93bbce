// The TCP servers of the extensions: the module scan of PLG/, the table from TcpServer.VELTSYS,
// start and stop of each server's port, and the lists the administration commands return.
#pragma once

#include "extension_library.h"
#include "line_listener.h"
#include "records.h"
#include "tcp/tcp_extension.h"

#include <QHostAddress>
#include <QList>
#include <QMutex>
#include <chrono>
#include <memory>
#include <vector>

namespace server {

class ListenerThread;
class ServerLog;
class SettingsFileFormat;
struct Tables;
struct TcpServerRuntime;

struct TcpModule {
    ExtensionTexts texts;
    int defaultPort = 0;
    VELT_TCPEXT_CommandFunction command = nullptr;
    bool keepsLeftLines = false; // VELT_TCPEXT_BirakilanSatirlar answered 1
    VELT_TCPEXT_EndFunction connectionEnded = nullptr; // VELT_TCPEXT_BaglantiBitti, when exported
};

// Where the TCP servers listen and how their peers are limited (each server counts its own).
struct TcpHostOptions {
    QHostAddress address = QHostAddress(QStringLiteral("0.0.0.0"));
    int backlog = 500;
    LineLimits limits{1048576, 3600000, 0, 1000, 128, 0, 0, 10000};
    // The database connections one TCP server's peers share (0: one per peer thread), and how
    // long a line waits for a free one before its record is refused.
    int databaseConnections = 20;
    std::chrono::milliseconds databaseWait{30000};
};

class TcpExtensionHost {
public:
    // Start results, as the status line and the commands read them.
    enum Result { Started = 0, PortError = 2, DatabaseError = 3, OtherError = -2, NoSuchServer = -100 };

    TcpExtensionHost(QString programFolder, const SettingsFileFormat& format, ServerLog& log,
                     TcpHostOptions options);
    ~TcpExtensionHost();

    // Rebuilds the table from TcpServer.VELTSYS (the firms copied from `tables`); a missing or
    // refused file leaves the running servers as they are.
    void reload(const Tables& tables);
    // Writes TcpServer.VELTSYS from "firm%port%auto%file%networks$..." entries and reloads; false
    // when the file could not be written. Networks: see AllowedNetworks (empty: this machine's).
    bool writeTable(const QString& entries, const Tables& tables);

    int count() const;
    // Index from 0; NoSuchServer outside the table. Both log the status line.
    int start(int index);
    int stop(int index); // 0 or -2
    void stopAll();

    QString serverList() const;
    QString moduleList() const;

private:
    struct TcpServer;
    void scanModules();
    void createServers(const QStringList& entries, const Tables& tables);
    int startLocked(int index);
    int stopLocked(int index);
    QString statusLine(int index) const;
    void logSvc(const QString& message);

    QString folder_;
    const SettingsFileFormat& format_;
    ServerLog& log_;
    TcpHostOptions options_;
    mutable QMutex mutex_;
    QList<TcpModule> modules_;
    std::vector<std::unique_ptr<TcpServer>> servers_;
};

} // namespace server
