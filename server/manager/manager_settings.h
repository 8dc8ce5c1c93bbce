// The manager's installation settings: VELTServerServisYoneticisi.ini beside the program, every
// value with a default: the administration port and the service program it runs itself.
#pragma once

#include <QString>
#include <QStringList>

namespace manager {

struct ManagerSettings {
    quint16 adminPort = 5613;      // [Network] AdminPort; default the port the service's settings name
    quint16 clientPort = 5614;     // the client login port the service it runs opens (its settings)
    quint16 serviceAdminPort = 5613; // the administration port the service it runs opens (its settings)
    QString serviceProgram;        // [Servis] Program, absolute; default ../server/VELTServerSV
    QStringList serviceArguments;  // [Servis] Arguments, added after --foreground
    QString pidFile;               // [Servis] PidFile; default VELTServerSV.pid beside the program

    // Reads `folder`/VELTServerServisYoneticisi.ini; relative paths are relative to `folder`.
    static ManagerSettings load(const QString& folder);
};

// The folder the service keeps its settings and LOG in: its --folder argument (relative to the
// program's folder, where the manager starts it), else the program's folder itself.
QString serviceFolder(const QString& program, const QStringList& arguments);

} // namespace manager
