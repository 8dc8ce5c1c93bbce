// Full reload order: defaults, firms, users, centres, groups, access rules, module rights, then
// the extension tables. A refused firm or user file stops the reload and keeps later tables.
// Readers take the published snapshot; a writer builds a new one and swaps it in whole.
#include "server_tables.h"

#include "fields.h"
#include "password_hash.h"
#include "server_log.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSet>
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

// A new record gets the highest id plus one (new users and firms also skip the ids that
// rules and rights still name, below).
template <typename Record>
int nextId(const QList<Record>& records)
{
    int highest = 0;
    for (const Record& r : records)
        highest = std::max(highest, r.id);
    return highest + 1;
}

// A new user's id is also past every id that access rules or module rights still name: a
// deleted user's rules and rights stay in their files, and the next user must not inherit them.
int freeUserId(const Tables& t)
{
    int next = nextId(t.users);
    for (const AccessRule& r : t.rules)
        next = std::max(next, r.userId + 1);
    for (const ModuleRight& r : t.moduleRights)
        next = std::max(next, r.key + 1);
    return next;
}

// Likewise a new firm's id is past every firm id that an access rule still names.
int freeFirmId(const Tables& t)
{
    int next = nextId(t.firms);
    for (const AccessRule& r : t.rules)
        next = std::max(next, r.firmId + 1);
    return next;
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
    e.description = field(line, 3, kBar);
    return e;
}

// The entries "number$description" of a group or centre write, up to the first empty one; a
// number that is not one, or a description over 255 characters, refuses the whole write before
// anything is stored.
QStringList numberedLines(const QString& prefix, const QString& commandText)
{
    QStringList lines;
    const QString dollar = QStringLiteral("$");
    for (int n = 2;; ++n) {
        const QString entry = field(commandText, n, kBar);
        if (entry.isEmpty())
            break;
        bool ok = false;
        toInt(field(entry, 1, dollar), 0, &ok);
        if (!ok)
            throw RecordError("number expected: " + field(entry, 1, dollar).toStdString());
        if (field(entry, 2, dollar).size() > 255) // refused, never cut
            throw RecordError("Açıklama en fazla 255 karakter olabilir");
        lines << prefix + kBar + field(entry, 1, dollar) + kBar + field(entry, 2, dollar) + kBar;
    }
    return lines;
}

} // namespace

ServerTables::ServerTables(QString programFolder, LineScramble settingsScramble, QString initialAdminPassword,
                           ServerLog& log)
    : folder_(std::move(programFolder))
    , format_(settingsScramble)
    , initialAdminPassword_(std::move(initialAdminPassword))
    , log_(log)
    , current_(std::make_shared<const Tables>())
{
}

void ServerTables::setExtensionReloads(ExtensionReloads* reloads)
{
    QMutexLocker lock(&writeMutex_);
    extensions_ = reloads;
}

QString ServerTables::filePath(const QString& fileName) const
{
    return QDir(folder_).filePath(fileName);
}

void ServerTables::logSvc(const QString& message, const QString& source, const QString& code)
{
    log_.log(message, source, code);
}

void ServerTables::setAdminPasswordChanged(std::function<void()> changed)
{
    QMutexLocker lock(&writeMutex_);
    adminPasswordChanged_ = std::move(changed);
}

// Sessions opened on the administrator's old password end once the new tables are visible.
void ServerTables::publish(Tables tables)
{
    const bool adminChanged = adminPasswordHash(tables.users) != adminPasswordHash(current_.load()->users);
    current_.store(std::make_shared<const Tables>(std::move(tables)));
    if (adminChanged && adminPasswordChanged_)
        adminPasswordChanged_();
}

bool ServerTables::fullReload()
{
    QMutexLocker lock(&writeMutex_);
    return reloadLocked();
}

void ServerTables::reloadModuleRights()
{
    QMutexLocker lock(&writeMutex_);
    Tables next = snapshot();
    loadModuleRights(next);
    publish(std::move(next));
}

// The tables read so far are published even when a later one fails, as the reload stops there.
bool ServerTables::reloadLocked()
{
    writeDefaults();
    Tables next = snapshot();
    const bool read = loadFirms(next) && loadUsers(next) && loadCentres(next) && loadGroups(next) && loadRules(next);
    if (read)
        loadModuleRights(next);
    publish(std::move(next));
    if (!read)
        return false;
    if (extensions_) {
        const Tables published = snapshot();
        extensions_->reloadTcpServers(published);
        extensions_->reloadServiceExtensions(published);
    }
    logSvc(QStringLiteral("Servis Yenileniyor"), QStringLiteral("Service"), QStringLiteral("SC0"));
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
        logSvc(table.errorPrefix + QString::fromStdString(e.what()), table.errorSource, table.errorCode);
    }
    return true;
}

bool ServerTables::loadFirms(Tables& t)
{
    // A firm line that cannot be read refuses the whole file, like a damaged one.
    return loadTable({.file = kFirmFile,
                      .missing = QStringLiteral("Firma Bilgileri Dosyasına (Firma.VELTSYS) Ulaşılamıyor"),
                      .refused = QStringLiteral("Firma Dosyasında Yapı Hatası"),
                      .errorRefuses = true},
                     t.firms, [](const QString& line) { return FirmRecord::fromText(afterFirstField(line)); });
}

bool ServerTables::loadUsers(Tables& t)
{
    return loadTable({.file = kUserFile,
                      .missing = QStringLiteral("Kullanıcı Bilgileri Dosyasına (Kullanici.VELTSYS) Ulaşılamıyor"),
                      .refused = QStringLiteral("Kullanıcı Bilgileri Dosyasında Yapı Hatası"),
                      .errorCode = QStringLiteral("TEST"),
                      .errorSource = QStringLiteral("TEST")},
                     t.users, [](const QString& line) { return UserRecord::fromText(afterFirstField(line), true); });
}

bool ServerTables::loadCentres(Tables& t)
{
    return loadTable({.file = kCentreFile, .refused = QStringLiteral("Sorumluluk Merkezi Bilgileri Dosyasında Yapı Hatası")},
                     t.centres, numberedFromLine);
}

bool ServerTables::loadGroups(Tables& t)
{
    return loadTable({.file = kGroupFile,
                      .refused = QStringLiteral("Kullanıcı Grup Bilgileri Dosyasında Yapı Hatası"),
                      .errorPrefix = QStringLiteral("Kullanıcı Grupları Yüklemesinde Hata:")},
                     t.groups, numberedFromLine);
}

bool ServerTables::loadRules(Tables& t)
{
    return loadTable({.file = kRuleFile, .refused = QStringLiteral("Yetki Bilgileri Dosyasında Yapı Hatası")},
                     t.rules, AccessRule::fromText);
}

void ServerTables::loadModuleRights(Tables& t)
{
    t.moduleRights.clear();
    for (const QString& line : format_.read(filePath(kModuleRightFile)).records) {
        const ModuleRight r = ModuleRight::fromLine(line);
        if (r.key != 0)
            t.moduleRights << r;
    }
}

Tables ServerTables::snapshot() const
{
    return *current_.load();
}

FirmRecord ServerTables::findFirm(int id) const
{
    const auto t = current_.load();
    for (const FirmRecord& f : t->firms)
        if (f.id == id)
            return f;
    return {};
}

UserRecord ServerTables::findUser(int id) const
{
    const auto t = current_.load();
    for (const UserRecord& u : t->users)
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

QString adminPasswordHash(const QList<UserRecord>& users)
{
    for (const UserRecord& u : users)
        if (u.name == QStringLiteral("admin"))
            return u.password;
    return {};
}

int administratorId(const QList<UserRecord>& users)
{
    for (const UserRecord& u : users)
        if (u.name == QStringLiteral("admin"))
            return u.id;
    return -1;
}

void ServerTables::logAdministratorKept()
{
    logSvc(QStringLiteral("Yönetici Kullanıcısı (admin) Silinemez, Adı Değiştirilemez: İstek Reddedildi"));
}

UserRecord ServerTables::checkUser(const QString& name, const QString& password) const
{
    return server::checkUser(current_.load()->users, name, password);
}

void ServerTables::writeFile(const QString& fileName, const QStringList& records)
{
    if (!format_.write(filePath(fileName), records)) {
        // The change was made on a copy: read the untouched files back, so the tables never
        // serve what is not stored.
        reloadLocked();
        throw SettingsWriteError("cannot write " + fileName.toStdString());
    }
}

void ServerTables::writeFirmFile(Tables& t)
{
    QList<FirmRecord> kept;
    for (const FirmRecord& f : t.firms)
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

void ServerTables::writeUserFile(Tables& t)
{
    QStringList lines;
    for (UserRecord& u : t.users) {
        // A password kept in the clear by an older file is stored hashed from now on.
        if (!isPasswordHash(u.password))
            u.password = hashPassword(u.password);
        if (u.id > 0)
            lines << kUserPrefix + kBar + u.text();
    }
    writeFile(kUserFile, lines);
}

// The client's firm list routes a firm number and working year to one database: a second firm
// with the same two would have its year opened in the first firm's database.
int ServerTables::saveFirm(const QString& firmText)
{
    if (!FirmRecord::tooLong(firmText).isEmpty())
        return kFieldTooLong;
    FirmRecord firm = FirmRecord::fromText(firmText);
    QMutexLocker lock(&writeMutex_);
    Tables next = snapshot();
    if (firm.id != -1 && !byId(next.firms, firm.id))
        return -1;
    for (const FirmRecord& other : std::as_const(next.firms))
        if (other.id != firm.id && other.number == firm.number && other.year.trimmed() == firm.year.trimmed())
            return kFirmNumberTaken;
    if (firm.id == -1) {
        firm.id = freeFirmId(next);
        next.firms << firm;
    } else if (FirmRecord* existing = byId(next.firms, firm.id)) {
        *existing = firm;
    } else {
        return -1;
    }
    writeFirmFile(next);
    reloadLocked();
    return firm.id;
}

int ServerTables::saveUser(const QString& userText)
{
    if (!UserRecord::tooLong(userText).isEmpty())
        return kFieldTooLong;
    UserRecord user = UserRecord::fromText(userText, false);
    QMutexLocker lock(&writeMutex_);
    Tables next = snapshot();
    UserRecord* existing = user.id == -1 ? nullptr : byId(next.users, user.id);
    if (user.id != -1 && !existing)
        return -1;
    // Renamed, the administrator could no longer log in to the administration port.
    if (existing && existing->id == administratorId(next.users) && user.name != existing->name) {
        logAdministratorKept();
        return kAdministratorKept;
    }
    for (const UserRecord& other : std::as_const(next.users))
        if (other.id != user.id && other.name == user.name)
            return kUserNameTaken;
    // The stored hash stays when the card sends no new password (it is never shown back).
    if (existing && (user.password.isEmpty() || user.password == existing->password))
        user.password = existing->password;
    else
        user.password = hashPassword(user.password);
    if (existing) {
        *existing = user;
    } else {
        user.id = freeUserId(next);
        next.users << user;
    }
    writeUserFile(next);
    reloadLocked();
    return user.id;
}

// The first record with the id gets id -1, so the file is written without it; the file is
// written and reloaded even when no record had the id. A record that `kept` holds on to stays,
// nothing is written, and the answer is kAdministratorKept.
template <typename Record>
int ServerTables::deleteRecord(QList<Record> Tables::*list, int id, void (ServerTables::*writeTable)(Tables&),
                               const std::function<bool(const Tables&, int)>& kept)
{
    QMutexLocker lock(&writeMutex_);
    Tables next = snapshot();
    if (kept && kept(next, id))
        return kAdministratorKept;
    Record* record = byId(next.*list, id);
    if (record)
        record->id = -1;
    (this->*writeTable)(next);
    reloadLocked();
    return record ? id : -1;
}

int ServerTables::deleteFirm(int id)
{
    return deleteRecord(&Tables::firms, id, &ServerTables::writeFirmFile);
}

// The administrator stays: without it nobody can log in to the administration port.
int ServerTables::deleteUser(int id)
{
    return deleteRecord(&Tables::users, id, &ServerTables::writeUserFile, [this](const Tables& t, int deleted) {
        if (deleted == -1 || deleted != administratorId(t.users))
            return false;
        logAdministratorKept();
        return true;
    });
}

void ServerTables::writeNumbered(const QString& fileName, const QString& prefix,
                                 const QString& commandText)
{
    const QStringList lines = numberedLines(prefix, commandText);
    QMutexLocker lock(&writeMutex_);
    writeFile(fileName, lines);
    reloadLocked();
}

// A group's module rights (kept under minus its number) go with the group: left behind, they
// would be granted to the next group given that number. The rights are stored first and put
// back when the group list cannot be stored, so both files change or neither.
void ServerTables::writeGroups(const QString& commandText)
{
    const QStringList lines = numberedLines(kGroupPrefix, commandText);
    QSet<int> listed;
    for (const QString& line : lines)
        listed.insert(toInt(field(line, 2, kBar), 0));
    QMutexLocker lock(&writeMutex_);
    const QStringList rights = format_.read(filePath(kModuleRightFile)).records;
    QStringList keptRights;
    for (const QString& line : rights) {
        bool read = false;
        const int key = toInt(field(line, 1, kBar), 0, &read);
        if (!read || key >= 0 || listed.contains(-key))
            keptRights << line;
    }
    const bool rightsDropped = keptRights.size() != rights.size();
    if (rightsDropped)
        writeFile(kModuleRightFile, keptRights);
    if (!format_.write(filePath(kGroupFile), lines)) {
        if (rightsDropped && !format_.write(filePath(kModuleRightFile), rights))
            logSvc(QStringLiteral("Silinen Kullanıcı Gruplarının Modül Yetkileri Geri Yazılamadı (ModulYetki.VELTSYS)"));
        reloadLocked();
        throw SettingsWriteError("cannot write " + kGroupFile.toStdString());
    }
    reloadLocked();
}

void ServerTables::writeCentres(const QString& commandText)
{
    writeNumbered(kCentreFile, kCentrePrefix, commandText);
}

int ServerTables::writeAccessRules(const QStringList& ruleTexts)
{
    QStringList lines;
    for (const QString& text : ruleTexts)
        lines << AccessRule::fromText(text).text();
    QMutexLocker lock(&writeMutex_);
    writeFile(kRuleFile, lines);
    reloadLocked();
    return int(snapshot().rules.size());
}

void ServerTables::writeModuleRights(int key, const QString& module, const QString& rightsText)
{
    const QString eq = QStringLiteral("=");
    QList<ModuleRight> rights;
    for (int n = 1;; ++n) {
        const QString entry = field(rightsText, n, kBar);
        if (entry.isEmpty())
            break;
        // The list and login replies end a value at the next "=": one holding it would read back cut.
        if (entry.count(u'=') > 1)
            throw RecordError("a module right value holds \"=\": " + entry.toStdString());
        rights << ModuleRight{key, module, field(entry, 1, eq), field(entry, 2, eq)};
    }
    QMutexLocker lock(&writeMutex_);
    QStringList lines;
    for (const QString& line : format_.read(filePath(kModuleRightFile)).records) {
        const ModuleRight r = ModuleRight::fromLine(line);
        if (r.key != key || r.module != module)
            lines << line;
    }
    for (const ModuleRight& r : std::as_const(rights))
        lines << r.line();
    writeFile(kModuleRightFile, lines);
    Tables next = snapshot();
    loadModuleRights(next);
    publish(std::move(next));
}

} // namespace server
