// The interface between the server manager and its server extensions VELT_SRVEXT_*.so: the
// exports the manager binds by name, their types, and the command callback it hands them.
#pragma once

class QWidget;

// Exports of a server extension. Every one but VELT_SRVEXT_Eklenti_Basla is optional for the
// host; a library without it is not listed. No export lets an exception out.
// - VELT_SRVEXT_Ver_EklentiIsim, _EklentiBilgi, _EklentiHazirlayan, _EklentiSurum: UTF-8 texts in
//   the library's own storage, valid while it is loaded; the host copies them at once.
// - VELT_SRVEXT_Eklenti_Ver_KisayolVarmi: whether the plug-in wants an item in the tray menu.
// - VELT_SRVEXT_Ayar_Handle(window): the manager's application window, owner of the plug-in's
//   windows; called first at every run.
// - VELT_SRVEXT_Ayar_SRVKomutFunc(callback): the command callback, called second. It takes one
//   UTF-8 command and answers the service's reply ("W1", "W2..." and "X" as the channel gives
//   them); the reply lives until the callback's next call, so the plug-in copies it.
// - VELT_SRVEXT_Servis_Basla(n): unused by the manager.
// - VELT_SRVEXT_Eklenti_Basla(0): runs the plug-in; returns when its window has closed.
extern "C" {
using VELT_SRVEXT_KomutFunc = const char* (*)(const char* command);
using VELT_SRVEXT_TextFunction = const char* (*)();
using VELT_SRVEXT_FlagFunction = bool (*)();
using VELT_SRVEXT_HandleFunction = void (*)(QWidget* window);
using VELT_SRVEXT_SetCommandFunction = void (*)(VELT_SRVEXT_KomutFunc callback);
using VELT_SRVEXT_StartFunction = void (*)(int unused);
}

namespace srvext {

inline constexpr const char* kNameExport = "VELT_SRVEXT_Ver_EklentiIsim";
inline constexpr const char* kDescriptionExport = "VELT_SRVEXT_Ver_EklentiBilgi";
inline constexpr const char* kAuthorExport = "VELT_SRVEXT_Ver_EklentiHazirlayan";
inline constexpr const char* kVersionExport = "VELT_SRVEXT_Ver_EklentiSurum";
inline constexpr const char* kShortcutExport = "VELT_SRVEXT_Eklenti_Ver_KisayolVarmi";
inline constexpr const char* kHandleExport = "VELT_SRVEXT_Ayar_Handle";
inline constexpr const char* kCommandExport = "VELT_SRVEXT_Ayar_SRVKomutFunc";
inline constexpr const char* kServiceStartExport = "VELT_SRVEXT_Servis_Basla";
inline constexpr const char* kStartExport = "VELT_SRVEXT_Eklenti_Basla";

} // namespace srvext
