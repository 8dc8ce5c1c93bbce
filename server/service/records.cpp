// Field positions and widths of the service's record texts; texts longer than their width are
// cut when they are read.
#include "records.h"

#include "fields.h"
#include "db/connection_text.h"

namespace server {
namespace {

const QString kBar = QStringLiteral("|");

QString f(const QString& text, int n) { return field(text, n, kBar); }
QString cut(const QString& text, int width) { return text.left(width); }
QString flag(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }
QString noBars(QString text) { return text.remove(u'|'); }

int requiredInt(const QString& text, const char* what)
{
    bool ok = false;
    const int v = toInt(text, 0, &ok);
    if (!ok)
        throw RecordError(std::string(what) + " is not a number: " + text.toStdString());
    return v;
}

QString joinFields(const QStringList& fields)
{
    QString out;
    for (const QString& s : fields)
        out += s + kBar;
    return out;
}

} // namespace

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
    r.dbServer = cut(f(t, 3), 50);
    r.dbName = cut(f(t, 4), 50);
    r.dbUser = cut(f(t, 5), 50);
    r.dbPassword = cut(f(t, 6), 50);
    r.active = f(t, 7) == QStringLiteral("1");
    r.code = cut(f(t, 8), 50);
    r.name = cut(f(t, 9), 255);
    r.year = cut(f(t, 10), 4);
    r.authorisation = toInt(f(t, 11), 0);
    r.accessDefaults = cut(f(t, 12), 4);
    r.centreMode = toInt(f(t, 13), 0);
    return r;
}

QString FirmRecord::connectionText() const
{
    return db::firmConnectionText(dbServer, dbName, dbUser, dbPassword);
}

QString UserRecord::text() const
{
    return joinFields({QString::number(id), noBars(name), noBars(password), noBars(description),
                       flag(active), QString::number(centre), QString::number(group)});
}

UserRecord UserRecord::fromText(const QString& t, bool fromFile)
{
    UserRecord r;
    const int id = toInt(f(t, 1), 0);
    r.id = id == 0 ? -1 : id;
    r.name = cut(f(t, 2), 30);
    // A stored hash is longer than a typed password; only a typed one is cut to the width.
    const QString password = f(t, 3);
    r.password = fromFile ? password : cut(password, 30);
    r.description = cut(f(t, 4), 30);
    r.active = fromFile ? f(t, 5) == QStringLiteral("1") : f(t, 5) != QStringLiteral("0");
    r.centre = toInt(f(t, 6), 0);
    r.group = toInt(f(t, 7), 0);
    return r;
}

QString AccessRule::text() const
{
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
    return QString::number(key) + kBar + module + kBar + rightKey + kBar + value;
}

ModuleRight ModuleRight::fromLine(const QString& l)
{
    ModuleRight r;
    r.key = toInt(f(l, 1), -1);
    r.module = cut(f(l, 2), 255);
    r.rightKey = cut(f(l, 3), 255);
    r.value = cut(f(l, 4), 255);
    return r;
}

} // namespace server
