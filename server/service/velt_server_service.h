// The service object of VELTServerSV: its log, tables and the two listeners (administration
// and client port) and the extension hosts, with the service control requests start, pause, continue, stop, shutdown.
#pragma once

#include "admin_protocol.h"
#include "login_protocol.h"
#include "server_log.h"
#include "server_tables.h"
#include "service_options.h"

#include <QObject>
#include <atomic>
#include <memory>

namespace server {

class ExtensionHosts;
class LineListener;

class VeltServerService : public QObject {
    Q_OBJECT
public:
    static inline const QString kVersionTag = QStringLiteral("111128");

    explicit VeltServerService(ServiceOptions options, QObject* parent = nullptr);
    ~VeltServerService() override; // the end of the service: "Servis Yokedildi"

    // True when both ports listen. A port that cannot be bound is logged; the program then
    // ends with a failure status, so that a second server on held ports does not stay running.
    bool start();
    void pause();
    void resume(); // the continue request
    void stop();
    void shutdown();

    // Callable from any thread (the administration commands run on connection threads).
    bool openClientPort();
    bool closeClientPort();
    bool clientPortListening() const;
    quint16 clientPort() const { return clientPort_; }
    void setClientPort(quint16 port) { clientPort_ = port; }

    ServerLog& log() { return log_; }
    ServerTables& tables() { return tables_; }
    AdminProtocol& admin() { return admin_; }
    const LoginProtocol& login() const { return login_; }
    ExtensionHosts& extensions() { return *extensions_; }
    const ServiceOptions& options() const { return options_; }

private:
    bool openAdminPort(const QString& source);
    void warnOfInitialAdminPassword();
    void stopListeners();
    void logEvent(const QString& message, const QString& source, const QString& code);
    template <typename F>
    auto onServiceThread(F&& f);

    ServiceOptions options_;
    ServerLog log_;
    ServerTables tables_;
    std::unique_ptr<ExtensionHosts> extensions_;
    LoginProtocol login_;
    AdminProtocol admin_;
    std::unique_ptr<LineListener> adminListener_;
    std::unique_ptr<LineListener> clientListener_;
    std::atomic<quint16> clientPort_;
};

} // namespace server
