// The application extensions of the manager's PLG/ folder as the module-rights page sees them:
// the scan (appext_tara), the rights of a key and module on the service (modulyetki_listesi,
// modulyetki_yaz) and one edit run through an extension's rights editor (appext_yetkiDuzenle).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace manager {

struct AppExtensionEntry {
    QString fileName; // without folder, as found ("VELT_APPEXT_X.so")
    QString name, description, author, version;
    bool rightsEditor = false;
    bool settingsEditor = false;
};

// PLG/ beside the manager's program, unless a test set another folder.
QString appExtensionFolder();
void setAppExtensionFolder(const QString& folder);

// The module of a right as the client asks it: the library's logical name with ".dll".
QString moduleName(const QString& fileName);

// Every VELT_APPEXT_*.so file that loads and has either editor export, each unloaded after.
QList<AppExtensionEntry> appext_tara();

// "MODULYETKILISTESIVER$key$module$" as "key=value" lines; none (after a shown stop) on a channel
// code or any reply that is not the list.
std::optional<QStringList> modulyetki_listesi(int key, const QString& module);
// "MODULYETKILISTESIYAZ$key|module$rights"; the reply.
QString modulyetki_yaz(int key, const QString& module, const QString& rights);

// Loads the entry's library, hands the editor the stored rights, writes its result back and
// frees the library; true when the rights were written. Rights that cannot be read open no editor.
bool appext_yetkiDuzenle(int key, const QString& display, const AppExtensionEntry& entry);

} // namespace manager
