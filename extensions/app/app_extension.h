// The interface between the hosts (client, server manager) and the application extensions
// VELT_APPEXT_*.so: export names and function types, bound by name with QLibrary.
#pragma once

class QWidget;
namespace db {
class Connection;
}

// Every export is optional: a host skips a name the library does not export. Texts are
// zero-terminated UTF-8; a returned text stays valid until the next call into the same library,
// so the host copies it at once. No exception leaves an export: the plug-in guards its own.
//
// Information (both hosts): VELT_APPEXT_Ver_EklentiIsim, _Bilgi, _Hazirlayan, _Surum: name,
// description, author, version; a missing one reads as empty.
//
// The server manager's rights pages:
// - VELT_APPEXT_SrvModulYetki_Calistir(display, rights): the module-rights editor. `display` names
//   the user or group, `rights` is "key=value|" per right; answers the new rights text followed
//   by "//", or "X//" when cancelled.
// - VELT_APPEXT_SrvModulAyar_Calistir: the module-settings editor; the manager only checks that it
//   exists.
//
// The client, bound in this order after the four texts (each setter called once per binding,
// again after every change of user with the new login's values):
// - VELT_APPEXT_Ayar_Handle(window): the client's main window, owner of the plug-in's dialogs.
// - VELT_APPEXT_Ayar_Conn(connection): the client's firm connection; the client owns it.
// - VELT_APPEXT_Ayar_FirmaIsim, _Kullanici, _Parola (text): firm name, user name, and the
//   client's plug-in password setting.
// - VELT_APPEXT_Ayar_FormListesineEkleProc, _FormListesindenKaldirProc (form method),
//   _FormListesiGetirProc (list method): the open-window bar; a plug-in registers each window
//   it creates and unregisters it when it is destroyed.
// - VELT_APPEXT_Ayar_ModulYetkiKontrolFunc (rights method): the user's value for a module (the
//   plug-in's logical file name, "VELT_APPEXT_TelefonRehberi.dll") and key, "X" when undefined;
//   the answer stays valid until the next call of the method.
// - VELT_APPEXT_Ayar_IslemAcProc (record method): opens a record of kind 1-9 by its key as
//   decimal text; the opened window calls `refresh(refreshObject)` after saving.
// - VELT_APPEXT_Calistir(option): runs the plug-in (the client passes 0); a plain C function.
// - VELT_APPEXT_TumunuKapat(): closes the plug-in's windows; called once, when the client closes.
// A method is a record of code and object: the plug-in calls `code(object, ...)`.
//
// Generation 2 only (no host of this system calls them; a generation-2 plug-in takes the setters
// above in the same forms and writes its working values at once, without waiting for a run):
// - VELT_APPEXT_Ver_EklentiDagitimNo() → distribution number; VELT_APPEXT_Ver_Menu() → menu text,
//   entries ended by "|", each a caption path separated by "\" followed by "\.\" and an action key.
// - VELT_APPEXT_Ayar_CalismaYili(text): the working year.
// - VELT_APPEXT_ModulCalistir(action key, unused) → 0: runs the screen of an action key.
// - VELT_APPEXT_Ayar_ModulCalistirFonk, _ModulYetkiVerFonk, _ModulYetkiVerBaskaKullaniciFonk
//   (plain function pointer): stored only, never called.
// - VELT_APPEXT_Ayar_SMCalismaSekli, _SM (integer), _SMListe (text): shared-memory values, stored.
// - VELT_APPEXT_Ayar_Klasor, VELT_APPEXT_SrvAyar_Calistir, VELT_APPEXT_OtomatikCalistir (one
//   argument, ignored): do nothing.
extern "C" {
using VELT_APPEXT_TextFunction = const char* (*)();
using VELT_APPEXT_SrvModulYetkiFunction = const char* (*)(const char* display, const char* rights);

struct VELT_APPEXT_FormMethod {
    void (*code)(void* object, QWidget* form);
    void* object;
};
struct VELT_APPEXT_ListMethod {
    void (*code)(void* object);
    void* object;
};
struct VELT_APPEXT_RightsMethod {
    const char* (*code)(void* object, const char* module, const char* key);
    void* object;
};
struct VELT_APPEXT_RecordMethod {
    void (*code)(void* object, int kind, const char* key, void (*refresh)(void* refreshObject), void* refreshObject);
    void* object;
};

using VELT_APPEXT_HandleSetter = void (*)(QWidget* window);
using VELT_APPEXT_ConnSetter = void (*)(db::Connection* connection);
using VELT_APPEXT_TextSetter = void (*)(const char* text);
using VELT_APPEXT_FormMethodSetter = void (*)(VELT_APPEXT_FormMethod method);
using VELT_APPEXT_ListMethodSetter = void (*)(VELT_APPEXT_ListMethod method);
using VELT_APPEXT_RightsMethodSetter = void (*)(VELT_APPEXT_RightsMethod method);
using VELT_APPEXT_RecordMethodSetter = void (*)(VELT_APPEXT_RecordMethod method);
using VELT_APPEXT_CalistirFunction = int (*)(int option);
using VELT_APPEXT_TumunuKapatFunction = void (*)();

using VELT_APPEXT_IntFunction = int (*)();
using VELT_APPEXT_IntSetter = void (*)(int value);
using VELT_APPEXT_HostFunction = void (*)(); // a host function a generation-2 plug-in only stores
using VELT_APPEXT_HostFunctionSetter = void (*)(VELT_APPEXT_HostFunction function);
using VELT_APPEXT_ModulCalistirFunction = int (*)(const char* actionKey, int unused);
using VELT_APPEXT_IgnoredFunction = void (*)(int unused);
}

namespace appext {

inline constexpr const char* kNameExport = "VELT_APPEXT_Ver_EklentiIsim";
inline constexpr const char* kInfoExport = "VELT_APPEXT_Ver_EklentiBilgi";
inline constexpr const char* kAuthorExport = "VELT_APPEXT_Ver_EklentiHazirlayan";
inline constexpr const char* kVersionExport = "VELT_APPEXT_Ver_EklentiSurum";
inline constexpr const char* kRightsEditorExport = "VELT_APPEXT_SrvModulYetki_Calistir";
inline constexpr const char* kSettingsEditorExport = "VELT_APPEXT_SrvModulAyar_Calistir";
inline constexpr const char* kSettingsHandleExport = "VELT_APPEXT_Ayar_Handle";

inline constexpr const char* kConnExport = "VELT_APPEXT_Ayar_Conn";
inline constexpr const char* kFirmNameExport = "VELT_APPEXT_Ayar_FirmaIsim";
inline constexpr const char* kUserExport = "VELT_APPEXT_Ayar_Kullanici";
inline constexpr const char* kPasswordExport = "VELT_APPEXT_Ayar_Parola";
inline constexpr const char* kAddFormExport = "VELT_APPEXT_Ayar_FormListesineEkleProc";
inline constexpr const char* kRemoveFormExport = "VELT_APPEXT_Ayar_FormListesindenKaldirProc";
inline constexpr const char* kListFormsExport = "VELT_APPEXT_Ayar_FormListesiGetirProc";
inline constexpr const char* kRightsExport = "VELT_APPEXT_Ayar_ModulYetkiKontrolFunc";
inline constexpr const char* kOpenRecordExport = "VELT_APPEXT_Ayar_IslemAcProc";
inline constexpr const char* kRunExport = "VELT_APPEXT_Calistir";
inline constexpr const char* kCloseAllExport = "VELT_APPEXT_TumunuKapat";

// Generation 2 only.
inline constexpr const char* kDistributionExport = "VELT_APPEXT_Ver_EklentiDagitimNo";
inline constexpr const char* kMenuExport = "VELT_APPEXT_Ver_Menu";
inline constexpr const char* kWorkingYearExport = "VELT_APPEXT_Ayar_CalismaYili";
inline constexpr const char* kModuleRunExport = "VELT_APPEXT_ModulCalistir";
inline constexpr const char* kModuleRunFunctionExport = "VELT_APPEXT_Ayar_ModulCalistirFonk";
inline constexpr const char* kGiveRightFunctionExport = "VELT_APPEXT_Ayar_ModulYetkiVerFonk";
inline constexpr const char* kGiveOtherUserRightFunctionExport = "VELT_APPEXT_Ayar_ModulYetkiVerBaskaKullaniciFonk";
inline constexpr const char* kSharedMemoryModeExport = "VELT_APPEXT_Ayar_SMCalismaSekli";
inline constexpr const char* kSharedMemoryExport = "VELT_APPEXT_Ayar_SM";
inline constexpr const char* kSharedMemoryListExport = "VELT_APPEXT_Ayar_SMListe";
inline constexpr const char* kFolderExport = "VELT_APPEXT_Ayar_Klasor";
inline constexpr const char* kServerSettingsExport = "VELT_APPEXT_SrvAyar_Calistir";
inline constexpr const char* kAutoRunExport = "VELT_APPEXT_OtomatikCalistir";

// The file pattern of the plug-ins in their folder, and the logical name's suffix the system
// stores and shows ("VELT_APPEXT_X.so" is module "VELT_APPEXT_X.dll").
inline constexpr const char* kFilePattern = "VELT_APPEXT_*.so";
inline constexpr const char* kLogicalSuffix = ".dll";

} // namespace appext
