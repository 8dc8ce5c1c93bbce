// Writes the server's settings for the demo installation into a server folder: one demo firm
// on SQLite (database under DATA/) and a demo user beside the administrator. Existing records stay.
#include "extension_files_check.h"
#include "server_log.h"
#include "server_tables.h"
#include "service_options.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QTextStream>

// Prepares a server folder, given as the only argument, for the demo. It loads the service
// options, creates the data folder, reads the tables, adds a firm and a user where the checks find
// none, and prints the resulting firms. The tables must be loaded before the checks, which work on
// a snapshot of them.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: velt_demo_settings <server folder>\n";
        return 2;
    }
    server::ServiceOptions options;
    QString error;
    // The folder is passed as a --folder argument too, so the options are read as from a command
    // line.
    if (!server::ServiceOptions::load({args[0], QStringLiteral("--folder"), args[1]}, args[1], &options, &error)) {
        QTextStream(stderr) << error << '\n';
        return 2;
    }
    QDir(options.folder).mkpath(QStringLiteral("DATA"));
    server::ServerLog log(options.folder);
    server::ServerTables tables(options.folder, options.settingsFiles(), options.initialAdminPassword, log);
    tables.fullReload();
    const QString year = QString::number(QDate::currentDate().year());
    const server::Tables t = tables.snapshot();
    // Any existing firm prevents this one. The year fills both %1 places: 2025 gives database
    // VELTDEMO2025 and firm year 2025.
    if (t.firms.isEmpty())
        tables.saveFirm(QStringLiteral("-1|1|sqlite:DATA|VELTDEMO%1|||1|DEMO|Demo Ticaret A.Ş.|%1|0|000|0|").arg(year));
    if (server::checkUser(t.users, QStringLiteral("demo"), QStringLiteral("demo")).id == -1)
        tables.saveUser(QStringLiteral("0|demo|demo|Demo Kullanıcı|1|0|0|"));
    // A fresh snapshot, because t was taken before the saves.
    for (const server::FirmRecord& f : tables.snapshot().firms)
        QTextStream(stdout) << "firma " << f.id << ": " << f.name << " [" << f.year << "] " << f.dbServer << '/'
                            << f.dbName << '\n';
    QTextStream(stdout) << "kullanicilar: admin (ilk parola ayari), demo/demo\n";
    return 0;
}
