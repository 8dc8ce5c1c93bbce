// The interface between the hosts (client, server manager) and the application extensions
// VELT_APPEXT_*.so: export names and function types, bound by name with QLibrary.
#pragma once

// Exports of an application extension used by the server manager; a missing text export reads as
// empty. Texts are zero-terminated UTF-8; a returned text stays valid until the next call into
// the same library, so the host copies it at once.
// - VELT_APPEXT_Ver_EklentiIsim, _Bilgi, _Hazirlayan, _Surum: name, description, author, version.
// - VELT_APPEXT_SrvModulYetki_Calistir(display, rights): the module-rights editor. `display` names
//   the user or group, `rights` is "key=value|" per right; answers the new rights text followed
//   by "//", or "X//" when cancelled.
// - VELT_APPEXT_SrvModulAyar_Calistir: the module-settings editor; the manager only checks that it
//   exists.
extern "C" {
using VELT_APPEXT_TextFunction = const char* (*)();
using VELT_APPEXT_SrvModulYetkiFunction = const char* (*)(const char* display, const char* rights);
}

namespace appext {

inline constexpr const char* kNameExport = "VELT_APPEXT_Ver_EklentiIsim";
inline constexpr const char* kInfoExport = "VELT_APPEXT_Ver_EklentiBilgi";
inline constexpr const char* kAuthorExport = "VELT_APPEXT_Ver_EklentiHazirlayan";
inline constexpr const char* kVersionExport = "VELT_APPEXT_Ver_EklentiSurum";
inline constexpr const char* kRightsEditorExport = "VELT_APPEXT_SrvModulYetki_Calistir";
inline constexpr const char* kSettingsEditorExport = "VELT_APPEXT_SrvModulAyar_Calistir";
inline constexpr const char* kSettingsHandleExport = "VELT_APPEXT_Ayar_Handle";

} // namespace appext
