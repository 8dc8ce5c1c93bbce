// Field positions and widths of the service's record texts. A typed text longer than its width
// is refused by the command that brings it; nothing is cut when it is stored or read.
#include "records.h"

#include "fields.h"
#include "db/connection_text.h"

namespace server {
namespace {

// Turns firm, user, access rule and module right records into bar-separated texts and back, with
// fields addressed by position from 1. Each text writer and its reader must agree on those
// positions, and the width tables use the same numbers, so moving a field means changing all of
// them together. The readers check no widths; the tooLong functions do that separately on the text
// as typed.
const QString kBar = QStringLiteral("|");

QString f(const QString& text, int n) { return field(text, n, kBar); }
struct Width {
    int field;
    int width;
    const char* caption;
};

const Width kFirmWidths[] = {{4, 50, "Veritabanı"},  {5, 50, "Kullanıcı"}, {6, 50, "Parola"},
                             {8, 50, "Firma Kodu"},  {9, 255, "Firma İsmi"}, {10, 4, "Çalışma Yılı"},
                             {12, 4, "Erişim Varsayılanları"}};
const Width kUserWidths[] = {{2, 30, "Kullanıcı Adı"}, {3, 30, "Parola"}, {4, 30, "Açıklama"}};

// Reports only the first field over its limit, in table order: a user name of 31 characters gives
// "Kullanıcı Adı en fazla 30 karakter olabilir". A length equal to the width passes.
template <size_t N>
QString firstTooLong(const QString& text, const Width (&widths)[N])
{
    for (const Width& w : widths)
        if (f(text, w.field).size() > w.width)
            return QStringLiteral("%1 en fazla %2 karakter olabilir").arg(QString::fromUtf8(w.caption)).arg(w.width);
    return {};
}
QString flag(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }
QString noBars(QString text) { return text.remove(u'|'); }

// For fields without which a record is unusable: it throws where the other numeric fields settle
// for a default.
int requiredInt(const QString& text, const char* what)
{
    bool ok = false;
    const int v = toInt(text, 0, &ok);
    if (!ok)
        throw RecordError(std::string(what) + " is not a number: " + text.toStdString());
    return v;
}

// The last field gets a bar as well, so "a" and "b" become "a|b|".
QString joinFields(const QStringList& fields)
{
    QString out;
    for (const QString& s : fields)
        out += s + kBar;
    return out;
}

} // namespace

// "VELTSERVERFIRMA|3|1|" gives "3|1|"; a line without a bar gives an empty text.
QString afterFirstField(const QString& line)
{
    const qsizetype bar = line.indexOf(u'|');
    return bar < 0 ? QString() : line.mid(bar + 1);
}

QString FirmRecord::text() const
{
    return joinFields({QString::number(id), QString::number(number), dbServer, dbName, dbUser,
                       dbPassword, flag(active), code, name, year, QString::number(authorisation),
                       accessDefaults, QString::number(centreMode)});
}

FirmRecord FirmRecord::fromText(const QString& t)
{
    FirmRecord r;
    r.id = requiredInt(f(t, 1), "firm id");
    r.number = requiredInt(f(t, 2), "firm number");
    r.dbServer = f(t, 3);
    r.dbName = f(t, 4);
    r.dbUser = f(t, 5);
    r.dbPassword = f(t, 6);
    r.active = f(t, 7) == QStringLiteral("1");
    r.code = f(t, 8);
    r.name = f(t, 9);
    r.year = f(t, 10);
    r.authorisation = toInt(f(t, 11), 0);
    r.accessDefaults = f(t, 12);
    r.centreMode = toInt(f(t, 13), 0);
    return r;
}

QString FirmRecord::tooLong(const QString& text)
{
    return firstTooLong(text, kFirmWidths);
}

// Meant for the password as typed: a hash from hashPassword has 116 characters and would exceed
// the limit of 30.
QString UserRecord::tooLong(const QString& text)
{
    return firstTooLong(text, kUserWidths);
}

QString FirmRecord::connectionText() const
{
    return db::firmConnectionText(dbServer, dbName, dbUser, dbPassword);
}

QString UserRecord::text() const
{
    // A bar inside a text would shift every later field on reading, so "Ali|x" is written as
    // "Alix".
    return joinFields({QString::number(id), noBars(name), noBars(password), noBars(description),
                       flag(active), QString::number(centre), QString::number(group)});
}

UserRecord UserRecord::fromText(const QString& t, bool fromFile)
{
    UserRecord r;
    const int id = toInt(f(t, 1), 0);
    // An id of 0 becomes -1, the value a record has before it is given an id.
    r.id = id == 0 ? -1 : id;
    r.name = f(t, 2);
    r.password = f(t, 3); // a stored hash is longer than a typed password
    r.description = f(t, 4);
    // An empty field therefore means active in a command's text but passive in a file.
    r.active = fromFile ? f(t, 5) == QStringLiteral("1") : f(t, 5) != QStringLiteral("0");
    r.centre = toInt(f(t, 6), 0);
    r.group = toInt(f(t, 7), 0);
    return r;
}

QString AccessRule::text() const
{
    // The prefix is part of this text and takes position 1, so fromText finds the id at 2; firm
    // and user texts start with the id itself.
    return kRulePrefix + kBar
           + joinFields({QString::number(id), QString::number(firmId), QString::number(userId),
                         ipMask, networkAddress, flag(refuses), flag(active)});
}

AccessRule AccessRule::fromText(const QString& t)
{
    AccessRule r;
    const int id = toInt(f(t, 2), 0);
    r.id = id == 0 ? -1 : id;
    r.firmId = toInt(f(t, 3), 0);
    r.userId = toInt(f(t, 4), 0);
    r.ipMask = f(t, 5);
    r.networkAddress = f(t, 6);
    r.refuses = f(t, 7) == QStringLiteral("1");
    r.active = f(t, 8) == QStringLiteral("1");
    return r;
}

QString ModuleRight::line() const
{
    // Unlike the joinFields texts, this line ends without a bar.
    return QString::number(key) + kBar + module + kBar + rightKey + kBar + value;
}

ModuleRight ModuleRight::fromLine(const QString& l)
{
    ModuleRight r;
    r.key = toInt(f(l, 1), -1);
    r.module = f(l, 2);
    r.rightKey = f(l, 3);
    r.value = f(l, 4);
    return r;
}

} // namespace server
