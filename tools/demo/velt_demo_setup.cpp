// The demo installation: a demo firm database on SQLite with the current schema, a few cards
// (accounts, stock, a production warehouse, a bank, POS and credit-card account, income and
// expense cards) and their first movements, the print layout of a plain A4 invoice (printed into PDF files), the client's ready reports, the server's settings for it (the
// firm, a demo user with a manager's rights, loopback addresses) and the client's connection
// parameter file (this computer's server, the demo firm first). Existing data stays; a database
// that a failed or stopped run left half-filled is made anew.
#include "loginfile/connection_file.h"
#include "db/connection.h"
#include "ticari_yetkileri.h"
#include "demo_cards.h"
#include "demo_layout.h"
#include "demo_movements.h"
#include "dbupdate/firm_schema.h"
#include "server_log.h"
#include "server_tables.h"
#include "service_options.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTextStream>

namespace {

// Fills a new database with its schema, cards, movements and layouts.
bool fillDemoDatabase(const QString& text, QString* error)
{
    if (!db::Connection::createDatabase(text, error))
        return false;
    db::Connection connection;
    const auto failed = [&] {
        *error = connection.lastError();
        return false;
    };
    if (!connection.open(text))
        return failed();
    if (!dbupdate::createFirmSchema(connection, error))
        return false;
    db::Transaction transaction(connection);
    const QStringList account{QStringLiteral("CHKOD"), QStringLiteral("CHUNVAN"), QStringLiteral("CHMUSTERITIP"),
                              QStringLiteral("ILI"), QStringLiteral("FIYATKRITERI"), QStringLiteral("CHADRESFATURA"),
                              QStringLiteral("VERGIDAIRESI"), QStringLiteral("VERGINO")};
    // The firm's schema brings its cash desk, K001 "MERKEZ NAKİT KASASI"; these are the accounts.
    const QList<QVariantList> accounts{
        {QStringLiteral("M001"), QStringLiteral("Anadolu Gıda Ltd. Şti."), QStringLiteral("Alıcı"), QStringLiteral("Ankara"), 0,
         QStringLiteral("Kızılay Mah. Atatürk Blv. No: 12 Çankaya"), QStringLiteral("Çankaya"), QStringLiteral("0680012345")},
        {QStringLiteral("M002"), QStringLiteral("Ege Market A.Ş."), QStringLiteral("Alıcı"), QStringLiteral("İzmir"), 1,
         QStringLiteral("Alsancak Mah. Kıbrıs Şehitleri Cad. No: 40 Konak"), QStringLiteral("Konak"), QStringLiteral("3250067890")},
        {QStringLiteral("S001"), QStringLiteral("Karadeniz Toptan"), QStringLiteral("Satıcı"), QStringLiteral("Trabzon"), 6,
         QStringLiteral("Ortahisar Mah. Uzun Sok. No: 7 Ortahisar"), QStringLiteral("Karadeniz"), QStringLiteral("5230011223")},
        {QStringLiteral("M003"), QStringLiteral("İnci Gıda San. Tic."), QStringLiteral("Alıcı"), QStringLiteral("Bursa"), 0,
         QStringLiteral("Nilüfer Org. San. Böl. 3. Cad. No: 5 Nilüfer"), QStringLiteral("Nilüfer"), QStringLiteral("4710044556")},
    };
    const QStringList stock{QStringLiteral("STOKKOD"), QStringLiteral("STOKISIM"), QStringLiteral("BIRIM"),
                            QStringLiteral("FIYAT1"), QStringLiteral("FIYATALIS"), QStringLiteral("KDVYUZDE")};
    const QList<QVariantList> stocks{
        {QStringLiteral("ST001"), QStringLiteral("Çay 1 kg"), QStringLiteral("ADET"), 185.0, 140.0, 10},
        {QStringLiteral("ST002"), QStringLiteral("Şeker 5 kg"), QStringLiteral("ADET"), 210.0, 165.0, 10},
        {QStringLiteral("ST003"), QStringLiteral("Zeytinyağı 1 lt"), QStringLiteral("ŞİŞE"), 320.0, 250.0, 10},
        {QStringLiteral("ST004"), QStringLiteral("ÇAY ŞEKERLİ"), QStringLiteral("ADET"), 42.5, 30.0, 10},
    };
    // Each account is its own main account, as the account card saves a card without one.
    for (const QVariantList& values : accounts) {
        const qint64 id = connection.insert(QStringLiteral("chtanim"), account, values);
        if (id < 0 || !connection.exec(QStringLiteral("UPDATE chtanim SET ANACHID=? WHERE ID=?"), {id, id}))
            return failed();
    }
    // Each stock card is its own main card too, as the stock card saves one without a link.
    for (const QVariantList& values : stocks) {
        const qint64 id = connection.insert(QStringLiteral("stoktanim"), stock, values);
        if (id < 0 || !connection.exec(QStringLiteral("UPDATE stoktanim SET ANASTOKID=? WHERE ID=?"), {id, id}))
            return failed();
    }
    // A production warehouse (type 3) beside the firm's main one, so that "İmalat" can be tried.
    if (connection.insert(QStringLiteral("depotanim"), {QStringLiteral("DEPOKOD"), QStringLiteral("DEPOISIM"), QStringLiteral("DEPOTIP")},
                          {QStringLiteral("D002"), QStringLiteral("İMALAT İŞLEM DEPOSU"), 3}) < 0)
        return failed();
    if (!transaction.commit())
        return failed();
    return demo::writeDemoCards(connection, error) && demo::writeDemoMovements(connection, error)
        && demo::writeDemoLayout(connection, QStringLiteral("Demo Ticaret A.Ş."), error);
}

// Creates the database when it does not exist yet. A mark file beside it stands while it is
// being filled: a database left by a run that failed or was stopped midway still has its mark,
// so the next run makes it anew instead of keeping a half-filled one or adding its rows twice.
bool createDemoDatabase(const QString& folder, const QString& name, QString* error)
{
    const QString text = QStringLiteral("Provider=QSQLITE;Data Source=sqlite:%1;Initial Catalog=%2")
                             .arg(QDir(folder).absolutePath(), name);
    const QString mark = QDir(folder).absoluteFilePath(name + QStringLiteral(".incomplete"));
    const bool unfinished = QFileInfo::exists(mark);
    if (!unfinished && db::Connection::databaseExists(text))
        return true;
    QFile markFile(mark);
    if (!QDir().mkpath(folder) || !markFile.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("%1: %2").arg(mark, markFile.errorString());
        return false;
    }
    markFile.close();
    if (unfinished && db::Connection::databaseExists(text) && !db::Connection::dropDatabase(text, error))
        return false;
    if (!fillDemoDatabase(text, error))
        return false;
    if (!QFile::remove(mark)) {
        *error = QStringLiteral("%1 silinemedi").arg(mark);
        return false;
    }
    return true;
}

// A shop manager's rights for the demo user in the client's module, from the module's own key
// table (its rights page's), once: rights given or changed later in the manager stay.
void giveDemoRights(server::ServerTables& tables)
{
    const int demo = tables.checkUser(QStringLiteral("demo"), QStringLiteral("demo")).id;
    const QString module = QStringLiteral("VELT_APPEXT_VELTTicari.dll");
    if (demo == -1)
        return;
    for (const server::ModuleRight& r : tables.snapshot().moduleRights)
        if (r.key == demo && r.module == module)
            return;
    QString rights; // every menu shown, every card and transaction flag granted
    for (const ticari::YetkiTanimi& r : ticari::menuYetkileri())
        rights += r.anahtar + QStringLiteral("=1|");
    for (const auto* flags : {&ticari::kartYetkileri(), &ticari::hareketYetkileri()})
        for (const ticari::YetkiTanimi& r : *flags)
            rights += r.anahtar + QStringLiteral("=111111|");
    tables.writeModuleRights(demo, module, rights);
}

// The demo server listens on loopback only: its ini names that for the client port and the TCP
// servers unless it already names an address (a wider one opens the demo to the network).
void keepDemoOnLoopback(const QString& serverFolder)
{
    QSettings ini(server::ServiceOptions::iniPath(serverFolder), QSettings::IniFormat);
    for (const char* key : {"Network/ClientAddress", "Network/TcpAddress"})
        if (!ini.contains(QLatin1String(key)))
            ini.setValue(QLatin1String(key), QStringLiteral("127.0.0.1"));
    ini.sync();
}

// The firm card names the data folder absolutely, however long, so that the manager's
// database plug-ins (update, backup) and the server's TCP extensions reach the file the client
// opens: the card's server field has no width limit.
QString demoDatabaseServer(const QString& dataFolder)
{
    return QStringLiteral("sqlite:") + QDir(dataFolder).absolutePath();
}

// The client's lbaglanti.velt beside its DATA folder, as the login library writes it at a first
// run, naming the demo server's client port and the demo firm as the default; a file that is
// there already stays.
bool writeClientParameters(const QString& dataFolder, int port, int firmNumber, QString* error)
{
    const QString path = QDir(dataFolder).absoluteFilePath(QStringLiteral("../lbaglanti.velt"));
    if (QFileInfo::exists(path))
        return true;
    return lgn::ConnectionFile::writeFirstRun(path, QStringLiteral("127.0.0.1"), port, 0, QString(), error)
        && lgn::ConnectionFile::writeDefaultFirm(path, firmNumber, error);
}

// The demo's printed documents go to PDF files in the client's PDF folder (a demo machine
// often has no printer), unless VELTEntegre.ini already says where prints go.
void sendDemoPrintsToPdf(const QDir& clientFolder)
{
    QSettings ini(clientFolder.absoluteFilePath(QStringLiteral("VELTEntegre.ini")), QSettings::IniFormat);
    if (!ini.contains(QStringLiteral("Yazdirma/PdfKlasoru")))
        ini.setValue(QStringLiteral("Yazdirma/PdfKlasoru"),
                     QDir::cleanPath(clientFolder.absoluteFilePath(QStringLiteral("PDF"))));
    ini.sync();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "usage: velt_demo_setup <server folder> <client DATA folder>\n";
        return 2;
    }
    keepDemoOnLoopback(args[1]);
    server::ServiceOptions options;
    QString error;
    if (!server::ServiceOptions::load({args[0], QStringLiteral("--folder"), args[1]}, args[1], &options, &error)) {
        QTextStream(stderr) << error << '\n';
        return 2;
    }
    const QString year = QString::number(QDate::currentDate().year());
    const QString database = QStringLiteral("VELTDEMO") + year;
    if (!createDemoDatabase(args[2], database, &error)) {
        QTextStream(stderr) << "demo database: " << error << '\n';
        return 1;
    }
    // The client's report folders beside DATA, the ready ones holding the demo's two reports.
    const QDir client(QDir(args[2]).absoluteFilePath(QStringLiteral("..")));
    for (const char* folder : {"SQLRep/Raporlarim", "SQLRep/Ozel"})
        QDir().mkpath(client.absoluteFilePath(QLatin1String(folder)));
    if (!demo::writeDemoReports(client.absoluteFilePath(QStringLiteral("SQLRep/Hazir")), &error)) {
        QTextStream(stderr) << "demo reports: " << error << '\n';
        return 1;
    }
    sendDemoPrintsToPdf(client);

    server::ServerLog log(options.folder);
    server::ServerTables tables(options.folder, options.settingsFiles(), options.initialAdminPassword, log);
    tables.fullReload();
    const server::Tables t = tables.snapshot();
    if (t.firms.isEmpty()
        && tables.saveFirm(QStringLiteral("-1|1|%1|%2|||1|DEMO|Demo Ticaret A.Ş.|%3|0|000|0|")
                               .arg(demoDatabaseServer(args[2]), database, year)) < 0) {
        QTextStream(stderr) << "demo firm: the service refused the firm card\n";
        return 1;
    }
    // The login is demo/demo: a demo user whose password was changed gets it back (the service
    // refuses a second user of the name).
    if (server::checkUser(t.users, QStringLiteral("demo"), QStringLiteral("demo")).id == -1) {
        int id = 0;
        for (const server::UserRecord& u : t.users)
            if (u.name == QStringLiteral("demo") && id == 0)
                id = u.id;
        if (tables.saveUser(QStringLiteral("%1|demo|demo|%2|1|0|0|").arg(id).arg(demo::demoUserDescription())) < 0) {
            QTextStream(stderr) << "demo user: the service refused the user card\n";
            return 1;
        }
    }
    giveDemoRights(tables);
    if (!writeClientParameters(args[2], options.clientPort, 1, &error)) {
        QTextStream(stderr) << "lbaglanti.velt: " << error << '\n';
        return 1;
    }
    for (const server::FirmRecord& f : tables.snapshot().firms)
        QTextStream(stdout) << "firma " << f.id << ": " << f.name << " [" << f.year << "] " << f.dbServer << '/'
                            << f.dbName << '\n';
    QTextStream(stdout) << "kullanicilar: admin (ilk parola: VELTServerSV.ini [Security] InitialAdminPassword, README), demo/demo\n";
    QTextStream(stdout) << "yazdirilan evraklar: "
                        << QSettings(client.absoluteFilePath(QStringLiteral("VELTEntegre.ini")), QSettings::IniFormat)
                               .value(QStringLiteral("Yazdirma/PdfKlasoru"))
                               .toString()
                        << '\n';
    QTextStream(stdout) << "VELTServerSV: client port " << options.clientAddress.toString() << ':' << options.clientPort
                        << ", administration port " << options.adminAddress.toString() << ':' << options.adminPort
                        << ", TCP servers " << options.tcpAddress.toString() << '\n';
    return 0;
}
