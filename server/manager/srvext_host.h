// The server-extension host: finds the VELT_SRVEXT_*.so plug-ins in PLG/ beside the manager,
// reads their descriptions, runs one for the time of its window, and is its command callback.
#pragma once

#include <QList>
#include <QString>

namespace manager {

struct ServerAppShortcut;

// One usable plug-in of the last scan. Texts are cut to the lengths the list window allows.
struct SrvextEntry {
    QString fileName; // the logical name, "VELT_SRVEXT_<x>.dll"
    QString name;
    QString description;
    QString author;
    QString version;
    bool shortcut = false;
};

// The folder scanned and run from: PLG/ beside the program unless a test sets another.
QString srvextFolder();
void setSrvextFolder(const QString& folder);

// Rebuilds the entry list from the folder and answers its size.
int srvext_tara();
const QList<SrvextEntry>& srvextEntries();
// Runs entry `position` (from 0); false, after the critical stop, when it cannot be loaded.
bool srvext_calistir(int position);
// Runs the plug-in of an entry by its logical file name, so that a list window or a tray item
// runs the file it shows even when a later scan has rebuilt the entry list.
bool srvext_calistir(const QString& fileName);
// The command callback handed to the plug-ins: the tray window's channel; the reply lives
// until the next call.
extern "C" const char* srvext_komut(const char* command);
// The tray items: a fresh scan's entries that asked for a shortcut.
QList<ServerAppShortcut> srvextShortcuts();

} // namespace manager
