// The service's in-memory tables, loaded from the settings files beside the program and
// published to every connection thread as an immutable snapshot that a write replaces whole.
#pragma once

#include "records.h"
#include "settings_file.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>

namespace server {

class ServerLog;

// Everything the readers see; QList copies are shared until written, so a snapshot is cheap.
struct Tables {
    QList<FirmRecord> firms;
    QList<UserRecord> users;
    QList<NumberedEntry> centres;
    QList<NumberedEntry> groups;
    QList<AccessRule> rules;
    QList<ModuleRight> moduleRights;
};

// A settings file could not be written (disk full, no access); the command that wrote fails.
struct SettingsWriteError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The TCP-server and service-extension tables, reloaded at the end of every full reload while
// the write lock is held; they receive the freshly published tables to copy firm records from.
class ExtensionReloads {
public:
    virtual ~ExtensionReloads() = default;
    virtual void reloadTcpServers(const Tables& tables) = 0;
    virtual void reloadServiceExtensions(const Tables& tables) = 0;
    // At the end of the service: every TCP server stops.
    virtual void stopAllTcpServers() = 0;
};

// The first user whose name equals exactly (case counts) and whose password matches, or id -1.
UserRecord checkUser(const QList<UserRecord>& users, const QString& name, const QString& password);
// The stored password of the first user named exactly "admin" (the one ADMINLOGIN checks);
// empty when there is none.
QString adminPasswordHash(const QList<UserRecord>& users);
// The id of that user; -1 when there is none.
int administratorId(const QList<UserRecord>& users);

class ServerTables {
public:
    ServerTables(QString programFolder, LineScramble settingsScramble, QString initialAdminPassword,
                 ServerLog& log);

    void setExtensionReloads(ExtensionReloads* reloads);
    // Called, under the write lock, when a write or reload changes the administrator's password.
    void setAdminPasswordChanged(std::function<void()> changed);

    // Rebuilds every table from its file; false when a table could not be read.
    bool fullReload();
    void reloadModuleRights();

    // The tables as last published; never waits for a writer.
    Tables snapshot() const;
    FirmRecord findFirm(int id) const;   // id -1 when none
    UserRecord findUser(int id) const;   // id -1 when none
    UserRecord checkUser(const QString& name, const QString& password) const;

    // Writers, serialised among themselves: each stores its file, reloads and publishes the new
    // tables before it returns; SettingsWriteError when the file fails, RecordError (nothing
    // stored) when a number of the command is not a number.
    // The firm's id; -1 for an unknown id, kFirmNumberTaken when another firm holds its
    // number and working year (nothing stored). Throws RecordError on a bad id or number.
    int saveFirm(const QString& firmText);
    static constexpr int kFirmNumberTaken = -2;
    // A firm or user text with a field longer than its width (records.h names it): refused.
    static constexpr int kFieldTooLong = -3;
    // The user's id; -1 for an unknown id, kUserNameTaken when another user holds the login
    // name exactly (as the login compares it: the later user could never log in).
    int saveUser(const QString& userText);
    static constexpr int kUserNameTaken = -2;
    // The answer when a write would delete or rename the administrator (the first user named
    // "admin", whom the administration login checks): nothing is stored.
    static constexpr int kAdministratorKept = -4;
    int deleteFirm(int id);
    int deleteUser(int id); // the id, -1 for an unknown one, or kAdministratorKept
    void writeGroups(const QString& commandText);  // "KULLANICIGRUPLISTESIYAZ|n$text|..."
    void writeCentres(const QString& commandText); // "SMLISTESIYAZ|n$text|..."
    int writeAccessRules(const QStringList& ruleTexts);
    // "right=value|" pairs up to the first empty one; RecordError (nothing stored) when a value
    // holds "=".
    void writeModuleRights(int key, const QString& module, const QString& rightsText);

    QString filePath(const QString& fileName) const;
    QString folder() const { return folder_; }
    const SettingsFileFormat& format() const { return format_; }

private:
    bool reloadLocked();
    void publish(Tables tables);
    void writeDefaults();
    // How one table's file is loaded and what its failures log.
    struct TableFile {
        QString file = {};
        QString missing = {}; // logged, and the reload stops, when the file is missing; empty: empty table
        QString refused = {}; // logged, and the reload stops, when the file is refused
        bool errorRefuses = false; // a line that cannot be read refuses the file
        QString errorPrefix = {};  // otherwise logged before the error text, and the reload goes on
        QString errorCode = QStringLiteral("EXC");
        QString errorSource = QStringLiteral("SVC");
    };
    template <typename Record, typename Parse>
    bool loadTable(const TableFile& table, QList<Record>& into, Parse parse);
    bool loadFirms(Tables& t);
    bool loadUsers(Tables& t);
    bool loadCentres(Tables& t);
    bool loadGroups(Tables& t);
    bool loadRules(Tables& t);
    void loadModuleRights(Tables& t);
    void writeFile(const QString& fileName, const QStringList& records);
    template <typename Record>
    int deleteRecord(QList<Record> Tables::*list, int id, void (ServerTables::*writeTable)(Tables&),
                     const std::function<bool(const Tables&, int)>& kept = {});
    void logAdministratorKept();
    void writeFirmFile(Tables& t);
    void writeUserFile(Tables& t);
    void writeNumbered(const QString& fileName, const QString& prefix, const QString& commandText);
    void logSvc(const QString& message, const QString& source = QStringLiteral("SVC"),
                const QString& code = QStringLiteral("SVC"));

    QString folder_;
    SettingsFileFormat format_;
    QString initialAdminPassword_;
    ServerLog& log_;
    ExtensionReloads* extensions_ = nullptr;
    std::function<void()> adminPasswordChanged_;
    QMutex writeMutex_; // held by every reload and write, never by a reader
    std::atomic<std::shared_ptr<const Tables>> current_;
};

} // namespace server
