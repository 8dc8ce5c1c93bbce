// The records of the service's tables (firms, users, groups and centres, access rules, module
// rights) and their texts as stored in the settings files and exchanged by the commands.
#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>

namespace server {

// Thrown when a record text cannot be read (a firm id or firm number that is not a number).
struct RecordError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct FirmRecord {
    int id = -1;
    int number = 0;
    QString code, name, year;
    QString dbServer, dbName, dbUser, dbPassword;
    bool active = false;
    int authorisation = 0;
    QString accessDefaults;
    int centreMode = 0;

    // The firm text: id|number|server|database|user|password|active|code|name|year|auth|defaults|mode|
    QString text() const;
    static FirmRecord fromText(const QString& text); // throws RecordError; nothing is cut
    // The message naming the limit of the first field of a firm text longer than its width
    // (the database server has none: it may hold a whole folder); empty when every field fits.
    static QString tooLong(const QString& text);
    // The connection text (ADO's keys, Qt's driver as provider) of the firm's database, which
    // the extension hosts open.
    QString connectionText() const;
};

struct UserRecord {
    int id = -1;
    QString name, password, description; // password holds the stored (hashed) form
    bool active = false;
    int centre = 0;
    int group = 0;

    // The user text: id|name|password|description|active|centre|group| ("|" removed from texts).
    QString text() const;
    // fromFile: active only when "1"; otherwise (a command's text) every value but "0" is active.
    static UserRecord fromText(const QString& text, bool fromFile);
    // The same for a typed user text (name, password, description).
    static QString tooLong(const QString& text);
};

// A user group or a responsibility centre: number and description.
struct NumberedEntry {
    int number = 0;
    QString description;
};

struct AccessRule {
    int id = -1;
    int firmId = 0;
    int userId = 0;
    QString ipMask;
    QString networkAddress;
    bool refuses = false; // ISLEM
    bool active = false;  // AKTIF: a passive rule is skipped by the access decision

    QString text() const; // "VELTSERVERYETKI|" id|firm|user|mask|address|ISLEM|AKTIF|
    static AccessRule fromText(const QString& text);
};

struct ModuleRight {
    int key = -1; // a user id, or minus a group number
    QString module, rightKey, value;

    QString line() const; // key|module|right key|value
    static ModuleRight fromLine(const QString& line);
};

// Record prefixes of the settings files.
inline const QString kFirmPrefix = QStringLiteral("VELTSERVERFIRMA");
inline const QString kUserPrefix = QStringLiteral("VELTSERVERKULLANICI");
inline const QString kGroupPrefix = QStringLiteral("KULLANICIGRUP");
inline const QString kCentrePrefix = QStringLiteral("VELTSERVERSM");
inline const QString kRulePrefix = QStringLiteral("VELTSERVERYETKI");

// The remainder of a line after its first "|" (a firm or user text after its prefix).
QString afterFirstField(const QString& line);

} // namespace server
