// C exports of the text-file helpers. A file that cannot be opened gives false (or an empty
// list) and leaves its message in the error list.
#include "error_log.h"
#include "sql_runner.h"
#include "text_files.h"

#include "abi/exports.h"

namespace db { class Dataset; }

using abi::fromC;

namespace {

bool write(const char* file, const QStringList& lines, dbu::WriteMode mode)
{
    return abi::guarded(false, [&] {
        QString error;
        if (dbu::writeLines(fromC(file), lines, mode, &error))
            return true;
        if (!error.isEmpty())
            dbu::ErrorLog::instance().record(error);
        return false;
    });
}

QStringList linesOf(const QStringList* list)
{
    return list ? *list : QStringList();
}

} // namespace

VELT_EXPORT bool VELT_DBU_StringListesiniDosyayaYaz(QStringList* list, const char* file)
{
    return write(file, linesOf(list), dbu::WriteMode::Replace);
}

VELT_EXPORT bool VELT_DBU_StringListesiniDosyayaEkle(QStringList* list, const char* file)
{
    return write(file, linesOf(list), dbu::WriteMode::Append);
}

VELT_EXPORT bool VELT_DBU_StringiDosyayaEkle(const char* text, const char* file)
{
    return write(file, {fromC(text)}, dbu::WriteMode::Append);
}

VELT_EXPORT QStringList* VELT_DBU_DosyadanStringListesiAl(const char* file)
{
    return abi::guarded<QStringList*>(nullptr, [&] {
        auto* list = new QStringList;
        QString error;
        if (!dbu::readFirstLine(fromC(file), list, &error))
            dbu::ErrorLog::instance().record(error);
        return list;
    });
}

// The SQL text that the library last opened into the query.
VELT_EXPORT bool VELT_DBU_SorguyuDosyayaYaz(db::Dataset* query, const char* file)
{
    return write(file, dbu::sqlTextOf(query), dbu::WriteMode::Replace);
}
