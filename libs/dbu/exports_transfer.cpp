// C exports of table copy and synchronisation: the transfer settings, the two openings, the
// operations and their counters.
#include "table_transfer.h"

#include "abi/exports.h"

using abi::fromC;

namespace {

// Forwards the C calls to one shared TableTransfer, so endpoints, settings and counters carry over
// from call to call. A caller gives each endpoint a connection pointer, or login texts followed by
// the matching connect call, then runs an operation and reads the counters. Calls that convert
// texts or do the work run inside abi::guarded or abi::guardedVoid, so no exception crosses the C
// boundary; plain field reads and writes go straight to the instance.
dbu::TableTransfer& transfer() { return dbu::TableTransfer::instance(); }

// All four texts are const char*, so the compiler cannot catch a swap: the database comes second
// here but last in VELT_DBU_baglantimetniolustur.
void setTexts(dbu::TransferEndpoint& e, const char* server, const char* database, const char* user,
              const char* password)
{
    e.server = fromC(server);
    e.database = fromC(database);
    e.user = fromC(user);
    e.password = fromC(password);
}

} // namespace

// Stores only the pointer, so the connection must stay alive while the transfer uses it.
VELT_EXPORT void VELT_DBU_sqlaktarim_ayar_kaynakbaglanti(db::Connection* connection)
{
    transfer().source.connection = connection;
}

VELT_EXPORT void VELT_DBU_sqlaktarim_ayar_hedefbaglanti(db::Connection* connection)
{
    transfer().target.connection = connection;
}

VELT_EXPORT void VELT_DBU_sqlaktarim_ayar_kaynakbaglanti2(const char* server, const char* database, const char* user,
                                                         const char* password)
{
    abi::guardedVoid([&] { setTexts(transfer().source, server, database, user, password); });
}

VELT_EXPORT void VELT_DBU_sqlaktarim_ayar_hedefbaglanti2(const char* server, const char* database, const char* user,
                                                        const char* password)
{
    abi::guardedVoid([&] { setTexts(transfer().target, server, database, user, password); });
}

VELT_EXPORT bool VELT_DBU_sqlaktarim_kaynagabaglan()
{
    return abi::guarded(false, [] { return transfer().connect(transfer().source); });
}

VELT_EXPORT bool VELT_DBU_sqlaktarim_hedefebaglan()
{
    return abi::guarded(false, [] { return transfer().connect(transfer().target); });
}

VELT_EXPORT void VELT_DBU_sqlaktarim_ayar_durumgosterilsin(bool show)
{
    transfer().showProgress = show;
}

VELT_EXPORT void VELT_DBU_sqlaktarim_ayar_sifirla()
{
    transfer().reset();
}

VELT_EXPORT void VELT_DBU_sqlaktarim_ayar_aktarilacaksayisi(int total)
{
    transfer().tableTotal = total;
}

VELT_EXPORT void VELT_DBU_sqlaktarim_ayar_aktarilacakindisi(int index)
{
    transfer().tableIndex = index;
}

// An exception gives -1, the same result as a failed copy, so callers need one test for both.
VELT_EXPORT int VELT_DBU_sqlaktarim_senkronet(const char* table, const char* key, const char* condition)
{
    return abi::guarded(-1, [&] { return transfer().senkronet(fromC(table), fromC(key), fromC(condition)); });
}

VELT_EXPORT int VELT_DBU_sqlaktarim_senkronet2(const char* sourceSql, const char* table, const char* key,
                                              const char* /*unused*/)
{
    // The fourth text is not passed on, so it cannot narrow the rows; sourceSql has to do that.
    return abi::guarded(-1, [&] { return transfer().senkronet2(fromC(sourceSql), fromC(table), fromC(key)); });
}

VELT_EXPORT int VELT_DBU_sqlaktarim_senkronet_noidentity()
{
    return 0;
}

// Success gives the copied count, so 0 means that nothing was copied and only a negative result is
// a failure.
VELT_EXPORT int VELT_DBU_sqlaktarim_aktar_idli(const char* table, const char* key, const char* condition)
{
    return abi::guarded(-1, [&] { return transfer().aktar_idli(fromC(table), fromC(key), fromC(condition)); });
}

VELT_EXPORT int VELT_DBU_sqlaktarim_aktar(const char* table, const char* condition)
{
    return abi::guarded(-1, [&] { return transfer().aktar(fromC(table), fromC(condition)); });
}

VELT_EXPORT int VELT_DBU_sqlaktarim_ver_eklenen()
{
    return transfer().inserted;
}

VELT_EXPORT int VELT_DBU_sqlaktarim_ver_degistirilen()
{
    return transfer().changed;
}

VELT_EXPORT int VELT_DBU_sqlaktarim_ver_silinen()
{
    return transfer().deleted;
}
