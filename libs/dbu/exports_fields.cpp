// C exports of typed field reads (on a given dataset or the shared query), navigation of the
// shared query and closing. A refused read returns the type's empty value and leaves its
// message in the error list.
#include "error_log.h"
#include "field_access.h"
#include "results.h"
#include "sql_runner.h"

#include "abi/exports.h"
#include "db/dataset.h"

using abi::fromC;

namespace {

// Common path of the typed reads. The reader reports success and fills either the value or the
// error text; T is fixed by the failure value, so that value must have exactly the type the reader
// writes to (0.0 for a double, not 0).
template <typename T, typename Reader>
T readOr(T failure, const db::Dataset* data, const char* field, Reader reader)
{
    return abi::guarded(failure, [&] {
        T out = failure;
        QString error;
        if (reader(data, fromC(field), &out, &error))
            return out;
        // Only a refusal by the reader is recorded. The caller sees the same value for a refused
        // read and for a field that really holds 0, false or empty text; the error list tells them
        // apart.
        dbu::ErrorLog::instance().record(error);
        return failure;
    });
}

// Reads into a QString first and converts last, so a refused read also leaves through keepText, as
// empty text.
const char* textOr(const db::Dataset* data, const char* field)
{
    return dbu::keepText(readOr(QString(), data, field, dbu::readText));
}

// Runs the body on the shared query, or does nothing when there is none; navigation without an
// open query is therefore silent and records no error.
template <typename Body>
void onShared(Body&& body)
{
    abi::guardedVoid([&] {
        if (db::Dataset* q = dbu::sharedQuery())
            body(*q);
    });
}

} // namespace

VELT_EXPORT int VELT_DBU_FieldN(db::Dataset* d, const char* f) { return readOr(0, d, f, dbu::readInteger); }
VELT_EXPORT const char* VELT_DBU_FieldA(db::Dataset* d, const char* f) { return textOr(d, f); }
VELT_EXPORT bool VELT_DBU_FieldB(db::Dataset* d, const char* f) { return readOr(false, d, f, dbu::readBoolean); }
VELT_EXPORT double VELT_DBU_FieldF(db::Dataset* d, const char* f) { return readOr(0.0, d, f, dbu::readNumber); }
// The D, T and DT reads share one reader and return its double unchanged; no date or time part is
// cut off here.
VELT_EXPORT double VELT_DBU_FieldD(db::Dataset* d, const char* f) { return readOr(0.0, d, f, dbu::readDateTime); }
VELT_EXPORT double VELT_DBU_FieldT(db::Dataset* d, const char* f) { return readOr(0.0, d, f, dbu::readDateTime); }
VELT_EXPORT double VELT_DBU_FieldDT(db::Dataset* d, const char* f) { return readOr(0.0, d, f, dbu::readDateTime); }

// The exports ending in 2 look up the shared query at each call, so they follow it when another
// one is opened. Without one the reader receives a null dataset.
VELT_EXPORT int VELT_DBU_FieldN2(const char* f) { return readOr(0, dbu::sharedQuery(), f, dbu::readInteger); }
VELT_EXPORT const char* VELT_DBU_FieldA2(const char* f) { return textOr(dbu::sharedQuery(), f); }
VELT_EXPORT bool VELT_DBU_FieldB2(const char* f) { return readOr(false, dbu::sharedQuery(), f, dbu::readBoolean); }
VELT_EXPORT double VELT_DBU_FieldF2(const char* f) { return readOr(0.0, dbu::sharedQuery(), f, dbu::readNumber); }
VELT_EXPORT double VELT_DBU_FieldD2(const char* f) { return readOr(0.0, dbu::sharedQuery(), f, dbu::readDateTime); }
VELT_EXPORT double VELT_DBU_FieldT2(const char* f) { return readOr(0.0, dbu::sharedQuery(), f, dbu::readDateTime); }
VELT_EXPORT double VELT_DBU_FieldDT2(const char* f) { return readOr(0.0, dbu::sharedQuery(), f, dbu::readDateTime); }

VELT_EXPORT void VELT_DBU_First() { onShared([](db::Dataset& q) { q.first(); }); }
VELT_EXPORT void VELT_DBU_Next() { onShared([](db::Dataset& q) { q.next(); }); }
VELT_EXPORT void VELT_DBU_Prior() { onShared([](db::Dataset& q) { q.prior(); }); }
VELT_EXPORT void VELT_DBU_Last() { onShared([](db::Dataset& q) { q.last(); }); }

// -1 means there is no shared query, which keeps that case apart from a query with 0 rows.
VELT_EXPORT int VELT_DBU_RecordCount()
{
    return abi::guarded(-1, [] {
        const db::Dataset* q = dbu::sharedQuery();
        return q ? q->recordCount() : -1;
    });
}

// A missing query counts as being at the end, so a caller's loop that runs until EOF stops at once
// instead of spinning.
VELT_EXPORT bool VELT_DBU_EOF()
{
    return abi::guarded(true, [] {
        const db::Dataset* q = dbu::sharedQuery();
        return !q || q->eof();
    });
}

VELT_EXPORT bool VELT_DBU_BOF()
{
    return abi::guarded(true, [] {
        const db::Dataset* q = dbu::sharedQuery();
        return !q || q->bof();
    });
}

VELT_EXPORT void VELT_DBU_tablokapat() { abi::guardedVoid([] { dbu::closeSharedQuery(); }); }

// Takes ownership of the dataset and destroys it; the caller's pointer is dead afterwards.
VELT_EXPORT void VELT_DBU_tablokapat2(db::Dataset* data)
{
    abi::guardedVoid([&] {
        // Has to run before the delete, while the pointer still names a live dataset. A null
        // pointer makes the delete itself a no-op.
        dbu::forgetQuery(data);
        delete data;
    });
}
