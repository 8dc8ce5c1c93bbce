// The flat exports of VELT_DB_Update over one module-wide update run; they catch everything,
// so no failure crosses the library boundary as an exception.
#include "dbupdate/velt_db_update.h"

#include "schema_update.h"

namespace {

dbupdate::SchemaUpdate& lastRun()
{
    static dbupdate::SchemaUpdate update;
    return update;
}

dbupdate::UpdateOptions& options()
{
    static dbupdate::UpdateOptions value;
    return value;
}

// Not thread_local: a thread-local object with a destructor pins the library until its thread
// ends, and its loader unloads it when its window closes. The run state is module-wide anyway.
abi::ReturnBuffer& buffer()
{
    static abi::ReturnBuffer value;
    return value;
}

// A database message on one line, as a grid row or a tooltip line shows it: PostgreSQL's own
// lines (the statement, the caret under it) and its padding become single spaces.
QString oneLine(const QString& message)
{
    return message.simplified();
}

QString failureLines()
{
    QStringList lines;
    for (const dbupdate::FailedStep& f : lastRun().failures())
        lines << QStringLiteral("%1|%2|%3|%4").arg(f.number).arg(f.table, f.column, oneLine(f.message));
    return lines.join(u'\n');
}

} // namespace

VELT_EXPORT int VELTDBUpdate_updatedatabase(db::Connection* connection)
{
    return abi::guarded(-1, [&] {
        if (!lastRun().run(connection, options()))
            return -1;
        return lastRun().failures().isEmpty() ? 0 : 1;
    });
}

VELT_EXPORT int VELTDBUpdate_updatedatabase_connstr(const char*)
{
    return 0;
}

VELT_EXPORT int VELTDBUpdate_ver_kontroledilen()
{
    return lastRun().checked();
}

VELT_EXPORT int VELTDBUpdate_ver_degistirilen()
{
    return lastRun().changed();
}

VELT_EXPORT const char* VELTDBUpdate_ver_dbsurum()
{
    return dbupdate::kDatabaseVersion;
}

VELT_EXPORT void VELTDBUpdate_handle(QWidget*) {}

VELT_EXPORT const char* VELTDBUpdate_ver_hata()
{
    return abi::guarded<const char*>("", [] { return buffer().keep(oneLine(lastRun().error())); });
}

VELT_EXPORT int VELTDBUpdate_ver_hatalisayisi()
{
    return int(lastRun().failures().size());
}

VELT_EXPORT const char* VELTDBUpdate_ver_hatalar()
{
    return abi::guarded<const char*>("", [] { return buffer().keep(failureLines()); });
}

VELT_EXPORT int VELTDBUpdate_ver_silinen()
{
    return lastRun().removedMovements();
}

VELT_EXPORT int VELTDBUpdate_ver_erisimkapatildi()
{
    return lastRun().closedToOthers() ? 1 : 0;
}

VELT_EXPORT int VELTDBUpdate_ayar_wssunucu(const char* host)
{
    return abi::guarded(-1, [&] {
        const QString text = abi::fromC(host).trimmed();
        if (dbupdate::mobileSyncUrl(text).isEmpty())
            return -1;
        options().mobileSyncHost = text;
        return 0;
    });
}
