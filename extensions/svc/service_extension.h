// The interface between VELTServerSV and its service extensions VELT_SVCEXT_*.so: the exports
// the server binds by name and the database handle it passes at start.
#pragma once

namespace db {
class ConnectionProvider;
}

// Exports of a service extension, bound by name; a missing text export reads as empty, a
// library without VELT_SVCEXT_Baslat is not taken as a module. No export lets an exception out.
// - VELT_SVCEXT_Ver_EklentiIsim, _Bilgi, _Hazirlayan, _Surum: UTF-8 texts in the library's own
//   storage, valid while it is loaded.
// - VELT_SVCEXT_Baslat(database): starts the extension's own work. `database` hands out
//   connections to the entry's firm database, one per calling thread (the extension's threads
//   each take their own); null when the entry names no firm. Owned by the server, valid until
//   VELT_SVCEXT_Durdur has returned.
// - VELT_SVCEXT_Durdur(): ends that work and every thread of the extension before it returns;
//   the server frees the library right after.
extern "C" {
using VELT_SVCEXT_StartFunction = void (*)(db::ConnectionProvider* database);
using VELT_SVCEXT_StopFunction = void (*)();
}

namespace svcext {

inline constexpr const char* kStartExport = "VELT_SVCEXT_Baslat";
inline constexpr const char* kStopExport = "VELT_SVCEXT_Durdur";

} // namespace svcext
