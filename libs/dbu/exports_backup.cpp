// C exports of backup and restore and of the named shared-memory blocks.
#include "backup.h"
#include "error_log.h"
#include "results.h"
#include "shared_memory.h"

#include "abi/exports.h"

using abi::fromC;

namespace {

// Hands ok back unchanged, so an export can return this call directly. The error text is looked at
// only when ok is false.
bool recordFailure(bool ok, const QString& error)
{
    if (!ok)
        dbu::ErrorLog::instance().record(error);
    return ok;
}

} // namespace

VELT_EXPORT bool VELT_DBU_sql_yedekal(const char* connectionText, const char* database, const char* file)
{
    return abi::guarded(false, [&] {
        QString error;
        // The message is passed by reference and read only inside recordFailure, after sql_yedekal
        // has filled it, so the order in which the two arguments are evaluated does not matter.
        return recordFailure(dbu::sql_yedekal(fromC(connectionText), fromC(database), fromC(file), &error), error);
    });
}

VELT_EXPORT bool VELT_DBU_sql_yedektenyukle(const char* connectionText, const char* file, const char* database,
                                            const char* dataFile)
{
    return abi::guarded(false, [&] {
        QString error;
        const bool ok = dbu::sql_yedektenyukle(fromC(connectionText), fromC(file), fromC(database), fromC(dataFile), &error);
        return recordFailure(ok, error);
    });
}

// Falls back to 1, whereas the write and read exports fall back to -1; a caller cannot use one
// failure test for all three.
VELT_EXPORT int VELT_DBU_mem_paylasilanbellekyarat(const char* name)
{
    return abi::guarded(1, [&] { return dbu::paylasilanbellekyarat(fromC(name)); });
}

VELT_EXPORT int VELT_DBU_mem_paylasilanbellekyaz(const char* name, const char* text)
{
    return abi::guarded(-1, [&] { return dbu::paylasilanbellekyaz(fromC(name), fromC(text)); });
}

VELT_EXPORT int VELT_DBU_mem_paylasilanbellekoku(const char* name)
{
    return abi::guarded(-1, [&] { return dbu::paylasilanbellekoku(fromC(name)); });
}

// Second half of a read: VELT_DBU_mem_paylasilanbellekoku returns only a number, and the text is
// fetched here afterwards.
VELT_EXPORT const char* VELT_DBU_mem_ver_sonuc()
{
    return abi::guarded<const char*>("", [] { return dbu::keepText(dbu::sharedMemoryReadResult()); });
}
