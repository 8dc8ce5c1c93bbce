// C exports of the field-list row writer: starting lists, the adders of every value kind on
// the library's or the caller's lists, and the INSERT, UPDATE and DELETE statements.
#include "fieldlists/field_lists.h"
#include "library_state.h"
#include "row_writer.h"

#include "abi/exports.h"

using abi::fromC;
using dbu::FieldLists;

namespace {

// Bundles the caller's three pointers in the order columns, values, assignments. Nothing is copied
// or checked for null here, and the caller keeps the lists.
FieldLists callerLists(QStringList* columns, QStringList* values, QStringList* assignments)
{
    return {columns, values, assignments};
}

// Read anew at each call, so a connection set through VELT_DBU_ayar_adoconn applies from the next
// statement on.
db::Connection* stored()
{
    return dbu::LibraryState::instance().connection;
}

// Raw and text values both arrive as C strings; only the choice between rawValue and textValue
// tells an expression from a literal text. Swapping the two would change what is written into the
// statement.
dbu::FieldValue rawOf(const char* expression) { return dbu::rawValue(fromC(expression)); }
dbu::FieldValue textOf(const char* text) { return dbu::textValue(fromC(text)); }

// The value is taken by copy and moved on, so the temporary built by the macro's make(value) is
// not duplicated. The column name is passed on as a C string, without the fromC conversion that
// table and key names get below.
void insertField(const FieldLists& lists, const char* column, dbu::FieldValue value)
{
    dbu::addInsertField(lists, column, std::move(value));
}

void updateField(const FieldLists& lists, const char* column, dbu::FieldValue value)
{
    dbu::addUpdateField(lists, column, std::move(value));
}

} // namespace

// Concerns only the library's own lists, the ones used by adders and statements that take no list
// arguments. Callers with their own lists begin with VELT_DBU_hazirla2 instead.
VELT_EXPORT void VELT_DBU_hazirla()
{
    abi::guardedVoid([] { dbu::startLibraryLists(); });
}

// Creates up to three empty lists and hands them to the caller, who owns them: no pointer to them
// is kept here. Whatever a place held before is overwritten without being deleted, so calling this
// twice on the same variables loses the first lists.
VELT_EXPORT void VELT_DBU_hazirla2(QStringList** columns, QStringList** values, QStringList** assignments)
{
    abi::guardedVoid([&] {
        // A null place is skipped, so a caller can ask for fewer than three lists.
        for (QStringList** place : {columns, values, assignments})
            if (place)
                *place = new QStringList;
    });
}

// Four exports per value kind: insert and update adders on the library's and the caller's lists.
#define VELT_DBU_ADDERS(Kind, ValueType, make)                                                     \
    VELT_EXPORT void VELT_DBU_EkleAlan##Kind(const char* column, ValueType value)                  \
    {                                                                                              \
        abi::guardedVoid([&] { dbu::addLibraryInsertField(column, make(value)); });        \
    }                                                                                              \
    VELT_EXPORT void VELT_DBU_EkleAlan##Kind##2(const char* column, ValueType value, QStringList* c, \
                                                QStringList* v, QStringList* a)                    \
    {                                                                                              \
        abi::guardedVoid([&] { insertField(callerLists(c, v, a), column, make(value)); }); \
    }                                                                                              \
    VELT_EXPORT void VELT_DBU_DuzeltAlan##Kind(const char* column, ValueType value)                \
    {                                                                                              \
        abi::guardedVoid([&] { dbu::addLibraryUpdateField(column, make(value)); });        \
    }                                                                                              \
    VELT_EXPORT void VELT_DBU_DuzeltAlan##Kind##2(const char* column, ValueType value, QStringList* c, \
                                                  QStringList* v, QStringList* a)                  \
    {                                                                                              \
        abi::guardedVoid([&] { updateField(callerLists(c, v, a), column, make(value)); }); \
    }

// The empty first argument is intended: with nothing to paste, the names become VELT_DBU_EkleAlan,
// VELT_DBU_EkleAlan2, VELT_DBU_DuzeltAlan and VELT_DBU_DuzeltAlan2. With A the first one is
// VELT_DBU_EkleAlanA. F, D, T and DT all take a double, so the compiler cannot notice a wrong
// kind; the make function alone decides how the number is treated.
VELT_DBU_ADDERS(, const char*, rawOf)
VELT_DBU_ADDERS(A, const char*, textOf)
VELT_DBU_ADDERS(B, unsigned char, dbu::booleanValue)
VELT_DBU_ADDERS(N, int, dbu::integerValue)
VELT_DBU_ADDERS(F, double, dbu::numberValue)
VELT_DBU_ADDERS(D, double, dbu::dateValue)
VELT_DBU_ADDERS(T, double, dbu::timeValue)
VELT_DBU_ADDERS(DT, double, dbu::dateTimeValue)

#undef VELT_DBU_ADDERS

namespace {

// All eight insert exports end here. A null key means the export has no key argument; it still
// goes through fromC, and insertRow receives the result. The fallback is 0.
int insertGuarded(db::Connection* c, const char* table, const char* key, const FieldLists& lists)
{
    return abi::guarded(0, [&] { return dbu::insertRow(c, fromC(table), fromC(key), lists); });
}

// Counterpart for the eight update exports; n is handed to updateRow unchanged, together with the
// key name. The fallback is false.
bool updateGuarded(db::Connection* c, const char* table, int n, const char* key, const FieldLists& lists)
{
    return abi::guarded(false, [&] { return dbu::updateRow(c, fromC(table), n, fromC(key), lists); });
}

// Deleting needs no field lists, so neither the library's nor the caller's lists are touched.
bool deleteGuarded(db::Connection* c, const char* table, int n, const char* key)
{
    return abi::guarded(false, [&] { return dbu::deleteRow(c, fromC(table), n, fromC(key)); });
}

} // namespace

using Lists = QStringList*;

// The digit follows a pattern. Take the number less one in binary (no digit counts as 1): the
// lowest bit selects the caller's lists, the next an explicit connection, the highest a key name.
// For example ekle6 gives 5, binary 101: key name and caller's lists, on the stored connection.
// Keep to it when editing, since these signatures are what callers are built against.
VELT_EXPORT int VELT_DBU_ekle(const char* t) { return insertGuarded(stored(), t, nullptr, dbu::libraryLists()); }
VELT_EXPORT int VELT_DBU_ekle2(const char* t, Lists c, Lists v, Lists a) { return insertGuarded(stored(), t, nullptr, callerLists(c, v, a)); }
VELT_EXPORT int VELT_DBU_ekle3(const char* t, db::Connection* k) { return insertGuarded(k, t, nullptr, dbu::libraryLists()); }
VELT_EXPORT int VELT_DBU_ekle4(const char* t, db::Connection* k, Lists c, Lists v, Lists a) { return insertGuarded(k, t, nullptr, callerLists(c, v, a)); }
VELT_EXPORT int VELT_DBU_ekle5(const char* t, const char* key) { return insertGuarded(stored(), t, key, dbu::libraryLists()); }
VELT_EXPORT int VELT_DBU_ekle6(const char* t, const char* key, Lists c, Lists v, Lists a) { return insertGuarded(stored(), t, key, callerLists(c, v, a)); }
VELT_EXPORT int VELT_DBU_ekle7(const char* t, db::Connection* k, const char* key) { return insertGuarded(k, t, key, dbu::libraryLists()); }
VELT_EXPORT int VELT_DBU_ekle8(const char* t, db::Connection* k, const char* key, Lists c, Lists v, Lists a) { return insertGuarded(k, t, key, callerLists(c, v, a)); }

// Same numbering as the insert exports, with n added after the table: duzelt7 gives 6, binary 110,
// so an explicit connection and a key name with the library's lists.
VELT_EXPORT bool VELT_DBU_duzelt(const char* t, int n) { return updateGuarded(stored(), t, n, nullptr, dbu::libraryLists()); }
VELT_EXPORT bool VELT_DBU_duzelt2(const char* t, int n, Lists c, Lists v, Lists a) { return updateGuarded(stored(), t, n, nullptr, callerLists(c, v, a)); }
VELT_EXPORT bool VELT_DBU_duzelt3(const char* t, int n, db::Connection* k) { return updateGuarded(k, t, n, nullptr, dbu::libraryLists()); }
VELT_EXPORT bool VELT_DBU_duzelt4(const char* t, int n, db::Connection* k, Lists c, Lists v, Lists a) { return updateGuarded(k, t, n, nullptr, callerLists(c, v, a)); }
VELT_EXPORT bool VELT_DBU_duzelt5(const char* t, int n, const char* key) { return updateGuarded(stored(), t, n, key, dbu::libraryLists()); }
VELT_EXPORT bool VELT_DBU_duzelt6(const char* t, int n, const char* key, Lists c, Lists v, Lists a) { return updateGuarded(stored(), t, n, key, callerLists(c, v, a)); }
VELT_EXPORT bool VELT_DBU_duzelt7(const char* t, int n, db::Connection* k, const char* key) { return updateGuarded(k, t, n, key, dbu::libraryLists()); }
VELT_EXPORT bool VELT_DBU_duzelt8(const char* t, int n, db::Connection* k, const char* key, Lists c, Lists v, Lists a) { return updateGuarded(k, t, n, key, callerLists(c, v, a)); }

// Without lists two bits are enough: the low one stands for an explicit connection, the high one
// for a key name. sil3 gives 2, binary 10: key name, stored connection.
VELT_EXPORT bool VELT_DBU_sil(const char* t, int n) { return deleteGuarded(stored(), t, n, nullptr); }
VELT_EXPORT bool VELT_DBU_sil2(const char* t, int n, db::Connection* k) { return deleteGuarded(k, t, n, nullptr); }
VELT_EXPORT bool VELT_DBU_sil3(const char* t, int n, const char* key) { return deleteGuarded(stored(), t, n, key); }
VELT_EXPORT bool VELT_DBU_sil4(const char* t, int n, db::Connection* k, const char* key) { return deleteGuarded(k, t, n, key); }
