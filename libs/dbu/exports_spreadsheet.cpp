// C exports of the spreadsheet export and import.
#include "error_log.h"
#include "spreadsheet_export.h"
#include "spreadsheet_import.h"

#include "dbu/sheet_blocks.h"

#include "abi/exports.h"

using abi::fromC;

VELT_EXPORT bool VELT_DBU_transfer_excelegonder(QTableView* grid, const char* title)
{
    return abi::guarded(false, [&] { return dbu::transfer_excelegonder(grid, fromC(title)); });
}

// Each of the three lists may be null and then counts as empty. They are passed as values, so the
// caller's lists are left as they were.
VELT_EXPORT bool VELT_DBU_transfer_excelegonder2(db::Dataset* data, QStringList* fields, QStringList* captions,
                                                 QStringList* headerLines, const char* title)
{
    return abi::guarded(false, [&] {
        return dbu::transfer_excelegonder2(data, fields ? *fields : QStringList(), captions ? *captions : QStringList(),
                                           headerLines ? *headerLines : QStringList(), fromC(title));
    });
}

// A null sheet gives false before writeBlockSheet is reached, and no message is recorded here for
// either kind of failure.
VELT_EXPORT bool VELT_DBU_transfer_excelbloklari(const VELT_DBU_SheetBlocks* sheet)
{
    return abi::guarded(false, [&] { return sheet && dbu::writeBlockSheet(*sheet); });
}

VELT_EXPORT int VELT_DBU_transfer_exceldenal_referansli2(const char* file, db::Dataset* data, const char* keyField,
                                                         const char* valueField, unsigned char numeric, int decimals,
                                                         QStringList* refused)
{
    return abi::guarded(-1, [&] {
        QString error;
        // Emptied before the import starts, so entries from an earlier call never mix with this
        // one's, even if this import fails.
        if (refused)
            refused->clear();
        const int count = dbu::transfer_exceldenal_referansli(fromC(file), data, fromC(keyField), fromC(valueField),
                                                              numeric != 0, decimals, &error, refused);
        // Only a negative count is a failure; 0 passes as a normal result and records nothing. The
        // count is returned unchanged either way.
        if (count < 0)
            dbu::ErrorLog::instance().record(QStringLiteral("Excel Veri Aktarım Hatası (") + error + u')');
        return count;
    });
}

// Same import for callers that do not want the refused entries: the null list skips the clearing
// and is passed on as it is.
VELT_EXPORT int VELT_DBU_transfer_exceldenal_referansli(const char* file, db::Dataset* data, const char* keyField,
                                                        const char* valueField, unsigned char numeric, int decimals)
{
    return VELT_DBU_transfer_exceldenal_referansli2(file, data, keyField, valueField, numeric, decimals, nullptr);
}

VELT_EXPORT bool VELT_DBU_transfer_tablokaydet(const grid::ShownTable* tablo, const char* file)
{
    return abi::guarded(false, [&] {
        QString error;
        if (tablo && dbu::transfer_tablokaydet(*tablo, fromC(file), &error))
            return true;
        // Reached for a failed export and for a null tablo; in the second case error is still
        // empty, so the message ends in empty parentheses.
        dbu::ErrorLog::instance().record(QStringLiteral("Excel Veri Aktarım Hatası (") + error + u')');
        return false;
    });
}
