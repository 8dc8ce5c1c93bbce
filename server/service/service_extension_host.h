// The service extensions: the module scan of PLG/, the table from SvcServer.VELTSYS, start and
// stop of each entry's library, and the lists the administration commands return.
#pragma once

#include "extension_library.h"
#include "records.h"

#include <QList>
#include <QMutex>
#include <memory>
#include <vector>

namespace server {

class ServerLog;
class SettingsFileFormat;
struct Tables;

class ServiceExtensionHost {
public:
    enum Result { Started = 0, NotLoadable = 1, Failed = -2, NoSuchExtension = -100 };

    ServiceExtensionHost(QString programFolder, const SettingsFileFormat& format, ServerLog& log);
    ~ServiceExtensionHost(); // running extensions keep running until the process ends

    void reload(const Tables& tables);
    int count() const;
    // Index from 0; NoSuchExtension outside the table. Both log the status line. A start of an
    // entry without a matched module is NotLoadable (the reload's auto-start counts it started).
    int start(int index);
    int stop(int index);

    QString extensionList() const;
    QString moduleList() const;

private:
    struct Extension;
    void scanModules();
    int startLocked(int index);
    int stopLocked(int index);
    void retain(Extension& e);
    QString statusLine(const QString& label, int index) const;
    void logSvc(const QString& message);

    QString folder_;
    const SettingsFileFormat& format_;
    ServerLog& log_;
    mutable QMutex mutex_;
    QList<ExtensionTexts> modules_;
    std::vector<std::unique_ptr<Extension>> extensions_;
};

} // namespace server
