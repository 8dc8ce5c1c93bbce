// Full reload order: defaults, firms, users, centres, groups, access rules, module rights, then
// the extension tables. A refused firm or user file stops the reload and keeps later tables.
#include "server_tables.h"

#include "fields.h"
#include "password_hash.h"
#include "server_log.h"

#include <QDir>
#include <QFileInfo>
#include <QReadLocker>
#include <QWriteLocker>
#include <algorithm>

namespace server {
namespace {

const QString kFirmFile = QStringLiteral("Firma.VELTSYS");
const QString kUserFile = QStringLiteral("Kullanici.VELTSYS");
const QString kGroupFile = QStringLiteral("KullaniciGrup.VELTSYS");
const QString kCentreFile = QStringLiteral("SmListe.VELTSYS");
const QString kRuleFile = QStringLiteral("Yetki.VELTSYS");
const QString kModuleRightFile = QStringLiteral("ModulYetki.VELTSYS");
const QString kTcpServerFile = QStringLiteral("TcpServer.VELTSYS");
const QString kBar = QStringLiteral("|");

// Ids are never reused while the highest stays: a new record gets the highest id plus one.
template <typename Record>
int nextId(const QList<Record>& records)
{
    int highest = 0;
    for (const Record& r : records)
        highest = std::max(highest, r.id);
    return highest + 1;
}

template <typename Record>
Record* byId(QList<Record>& records, int id)
{
    for (Record& r : records)
        if (r.id == id)
            return &r;
    return nullptr;
}

NumberedEntry numberedFromLine(const QString& line)
{
    bool ok = false;
    NumberedEntry e;
    e.number = toInt(field(line, 2, kBar), 0, &ok);
    if (!ok)
        throw RecordError("number expected: " + field(line, 2, kBar).toStdString());
    e.description = field(line, 3, kBar).left(255);
    return e;
}

} // namespace

ServerTables::ServerTables(QString programFolder, LineScramble settingsScramble, QString initialAdminPassword,
                           ServerLog& log)
    : folder_(std::move(programFolder))
    , format_(settingsScramble)
    , initialAdminPassword_(std::move(initialAdminPassword))
    , log_(log)
{
}

void ServerTables::setExtensionReloads(ExtensionReloads* reloads)
{
    QWriteLocker lock(&lock_);
    extensions_ = reloads;
}

QString ServerTables::filePath(const QString& fileName) const
{
    return QDir(folder_).filePath(fileName);
}

void ServerTables::logSvc(const QString& message, const QString& code, const QString& source)
{
    log_.log(message, source, code);
}

bool ServerTables::fullReload()
{
    QWriteLocker lock(&lock_);
    return reloadLocked();
}

void ServerTables::reloadModuleRights()
{
    QWriteLocker lock(&lock_);
    loadModuleRightsLocked();
}

bool ServerTables::reloadLocked()
{
    writeDefaults();
    if (!loadFirms() || !loadUsers() || !loadCentres() || !loadGroups() || !loadRules())
        return false;
    loadModuleRightsLocked();
    if (extensions_) {
        extensions_->reloadTcpServers(t_);
        extensions_->reloadServiceExtensions(t_);
    }
    logSvc(QStringLiteral("Servis Yenileniyor"), QStringLiteral("SC0"), QStringLiteral("Service"));
    return true;
}

void ServerTables::writeDefaults()
{
    QDir dir(folder_);
    dir.mkpath(QStringLiteral("LOG"));
    dir.mkpath(QStringLiteral("PLG"));
    for (const QString& name : {kFirmFile, kGroupFile, kRuleFile, kModuleRightFile, kCentreFile,
                                kTcpServerFile}) {
        if (!QFileInfo::exists(filePath(name)))
            format_.write(filePath(name), {});
    }
    if (!QFileInfo::exists(filePath(kUserFile))) {
        UserRecord admin;
        admin.id = 1;
        admin.name = QStringLiteral("admin");
        admin.password = hashPassword(initialAdminPassword_);
        admin.description = QStringLiteral("VELTServerAdmin");
        admin.active = true;
        format_.write(filePath(kUserFile), {kUserPrefix + kBar + admin.text()});
    }
}

template <typename Record, typename Parse>
bool ServerTables::loadTable(const TableFile& table, QList<Record>& into, Parse parse)
{
    into.clear();
    const SettingsFileContent c = format_.read(filePath(table.file));
    if (c.status == SettingsFileContent::Missing && !table.missing.isEmpty()) {
        logSvc(table.missing);
        return false;
    }
    if (c.status == SettingsFileContent::Refused) {
        logSvc(table.refused);
        return false;
    }
    try {
        for (const QString& line : c.records)
            into << parse(line);
    } catch (const std::exception& e) {
        if (table.errorRefuses) {
            into.clear();
            logSvc(table.refused);
            return false;
        }
        logSvc(table.errorPrefix + QString::fromStdString(e.what()), table.errorCode, table.errorSource);
    }
    return true;
}

bool ServerTables::loadFirms()
{
    // A firm line that cannot be read refuses the whole file, like a damaged one.
    return loadTable({.file = kFirmFile,
                      .missing = QStringLiteral("Firma Bilgileri Dosyasına (Firma.VELTSYS) Ulaşılamıyor"),
                      .refused = QStringLiteral("Firma Dosyasında Yapı Hatası"),
                      .errorRefuses = true},
                     t_.firms, [](const QString& line) { return FirmRecord::fromText(afterFirstField(line)); });
}

bool ServerTables::loadUsers()
{
    return loadTable({.file = kUserFile,
                      .missing = QStringLiteral("Kullanıcı Bilgileri Dosyasına (Kullanici.VELTSYS) Ulaşılamıyor"),
                      .refused = QStringLiteral("Kullanıcı Bilgileri Dosyasında Yapı Hatası"),
                      .errorCode = QStringLiteral("TEST"),
                      .errorSource = QStringLiteral("TEST")},
                     t_.users, [](const QString& line) { return UserRecord::fromText(afterFirstField(line), true); });
}

bool ServerTables::loadCentres()
{
    return loadTable({.file = kCentreFile, .refused = QStringLiteral("Sorumluluk Merkezi Bilgileri Dosyasında Yapı Hatası")},
                     t_.centres, numberedFromLine);
}

bool ServerTables::loadGroups()
{
    return loadTable({.file = kGroupFile,
                      .refused = QStringLiteral("Kullanıcı Grup Bilgileri Dosyasında Yapı Hatası"),
                      .errorPrefix = QStringLiteral("Kullanıcı Grupları Yüklemesinde Hata:")},
                     t_.groups, numberedFromLine);
}

bool ServerTables::loadRules()
{
    return loadTable({.file = kRuleFile, .refused = QStringLiteral("Yetki Bilgileri Dosyasında Yapı Hatası")},
                     t_.rules, AccessRule::fromText);
}

void ServerTables::loadModuleRightsLocked()
{
    t_.moduleRights.clear();
    for (const QString& line : format_.read(filePath(kModuleRightFile)).records) {
        const ModuleRight r = ModuleRight::fromLine(line);
        if (r.key != 0)
            t_.moduleRights << r;
    }
}

Tables ServerTables::snapshot() const
{
    QReadLocker lock(&lock_);
    return t_;
}

FirmRecord ServerTables::findFirm(int id) const
{
    QReadLocker lock(&lock_);
    for (const FirmRecord& f : t_.firms)
        if (f.id == id)
            return f;
    return {};
}

UserRecord ServerTables::findUser(int id) const
{
    QReadLocker lock(&lock_);
    for (const UserRecord& u : t_.users)
        if (u.id == id)
            return u;
    return {};
}

UserRecord checkUser(const QList<UserRecord>& users, const QString& name, const QString& password)
{
    for (const UserRecord& u : users)
        if (u.name == name && passwordMatches(u.password, password))
            return u;
    return {};
}

UserRecord ServerTables::checkUser(const QString& name, const QString& password) const
{
    return server::checkUser(snapshot().users, name, password);
}

void ServerTables::writeFile(const QString& fileName, const QStringList& records)
{
    if (!format_.write(filePath(fileName), records)) {
        // The change was made in memory first: read the untouched files back, so the tables
        // never serve what is not stored.
        reloadLocked();
        throw SettingsWriteError("cannot write " + fileName.toStdString());
    }
}

void ServerTables::writeFirmFile()
{
    QList<FirmRecord> kept;
    for (const FirmRecord& f : t_.firms)
        if (f.id != -1)
            kept << f;
    const auto sortKey = [](const FirmRecord& f) {
        return qint64(f.number) * 10000 + toInt(f.year, 0);
    };
    std::stable_sort(kept.begin(), kept.end(),
                     [&](const FirmRecord& a, const FirmRecord& b) { return sortKey(a) < sortKey(b); });
    QStringList lines;
    for (const FirmRecord& f : kept)
        lines << kFirmPrefix + kBar + f.text();
    writeFile(kFirmFile, lines);
}

void ServerTables::writeUserFile()
{
    QStringList lines;
    for (UserRecord& u : t_.users) {
        // A password kept in the clear by an older file is stored hashed from now on.
        if (!isPasswordHash(u.password))
            u.password = hashPassword(u.password);
        if (u.id > 0)
            lines << kUserPrefix + kBar + u.text();
    }
    writeFile(kUserFile, lines);
}

int ServerTables::saveFirm(const QString& firmText)
{
    QWriteLocker lock(&lock_);
    FirmRecord firm = FirmRecord::fromText(firmText);
    if (firm.id == -1) {
        firm.id = nextId(t_.firms);
        t_.firms << firm;
    } else if (FirmRecord* existing = byId(t_.firms, firm.id)) {
        *existing = firm;
    } else {
        return -1;
    }
    writeFirmFile();
    reloadLocked();
    return firm.id;
}

int ServerTables::saveUser(const QString& userText)
{
    QWriteLocker lock(&lock_);
    UserRecord user = UserRecord::fromText(userText, false);
    UserRecord* existing = user.id == -1 ? nullptr : byId(t_.users, user.id);
    if (user.id != -1 && !existing)
        return -1;
    // The stored hash stays when the card sends no new password (it is never shown back).
    if (existing && (user.password.isEmpty() || user.password == existing->password))
        user.password = existing->password;
    else
        user.password = hashPassword(user.password);
    if (existing) {
        *existing = user;
    } else {
        user.id = nextId(t_.users);
        t_.users << user;
    }
    writeUserFile();
    reloadLocked();
    return user.id;
}

// The first record with the id gets id -1, so the file is written without it; the file is
// written and reloaded even when no record had the id.
template <typename Record>
int ServerTables::deleteRecord(QList<Record>& records, int id, void (ServerTables::*writeTable)())
{
    QWriteLocker lock(&lock_);
    Record* record = byId(records, id);
    if (record)
        record->id = -1;
    (this->*writeTable)();
    reloadLocked();
    return record ? id : -1;
}

int ServerTables::deleteFirm(int id)
{
    return deleteRecord(t_.firms, id, &ServerTables::writeFirmFile);
}

int ServerTables::deleteUser(int id)
{
    return deleteRecord(t_.users, id, &ServerTables::writeUserFile);
}

void ServerTables::writeNumbered(const QString& fileName, const QString& prefix,
                                 const QString& commandText)
{
    QStringList lines;
    for (int n = 2;; ++n) {
        const QString entry = field(commandText, n, kBar);
        if (entry.isEmpty())
            break;
        const QString dollar = QStringLiteral("$");
        lines << prefix + kBar + field(entry, 1, dollar) + kBar + field(entry, 2, dollar) + kBar;
    }
    QWriteLocker lock(&lock_);
    writeFile(fileName, lines);
    reloadLocked();
}

void ServerTables::writeGroups(const QString& commandText)
{
    writeNumbered(kGroupFile, kGroupPrefix, commandText);
}

void ServerTables::writeCentres(const QString& commandText)
{
    writeNumbered(kCentreFile, kCentrePrefix, commandText);
}

int ServerTables::writeAccessRules(const QStringList& ruleTexts)
{
    QWriteLocker lock(&lock_);
    QStringList lines;
    for (const QString& text : ruleTexts)
        lines << AccessRule::fromText(text).text();
    writeFile(kRuleFile, lines);
    reloadLocked();
    return int(t_.rules.size());
}

void ServerTables::writeModuleRights(int key, const QString& module, const QString& rightsText)
{
    QWriteLocker lock(&lock_);
    QStringList lines;
    for (const QString& line : format_.read(filePath(kModuleRightFile)).records) {
        const ModuleRight r = ModuleRight::fromLine(line);
        if (r.key != key || r.module != module)
            lines << line;
    }
    for (int n = 1;; ++n) {
        const QString entry = field(rightsText, n, kBar);
        if (entry.isEmpty())
            break;
        const QString eq = QStringLiteral("=");
        ModuleRight r{key, module, field(entry, 1, eq), field(entry, 2, eq)};
        lines << r.line();
    }
    writeFile(kModuleRightFile, lines);
    loadModuleRightsLocked();
}

} // namespace server
