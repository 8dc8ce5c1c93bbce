// Libraries are loaded for one scan or one run only; nothing of a plug-in stays loaded between
// them. On disk a plug-in is a .so; the manager shows and keeps it by its ".dll" name.
#include "srvext_host.h"

#include "library_wrappers.h"
#include "mainfrm.h"
#include "srv/srv_extension.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace manager {
namespace {

// Scans a folder for plug-in libraries and runs them, keeping the result of the last scan in one
// process-wide list. srvext_tara() rebuilds that list by loading each library, reading its exports
// and unloading it. srvext_calistir() finds the library again by its logical name, gives it the
// main window and the command callback, calls its start function and unloads it. The tray
// shortcuts come from a fresh scan and run through the same path.
QString& folderSetting()
{
    static QString folder;
    return folder;
}

QList<SrvextEntry>& entries()
{
    static QList<SrvextEntry> list;
    return list;
}

// Only the last suffix is replaced: VELT_SRVEXT_A.1.so becomes VELT_SRVEXT_A.1.dll.
QString logicalName(const QString& file) { return QFileInfo(file).completeBaseName() + QStringLiteral(".dll"); }
// Reverses logicalName(). The base name carries no directory, so a path in the argument is dropped
// and the result lies in srvextFolder().
QString diskPath(const QString& logical)
{
    return QDir(srvextFolder()).filePath(QFileInfo(logical).completeBaseName() + QStringLiteral(".so"));
}

// Copies the text into a QString while the library is still loaded, as the plug-in's pointer may
// not outlive unload(). A missing export or a null pointer gives an empty text; length counts
// UTF-16 units, not bytes.
QString text(QLibrary& library, const char* exportName, int length)
{
    auto get = reinterpret_cast<VELT_SRVEXT_TextFunction>(library.resolve(exportName));
    if (!get)
        return {};
    const char* value = get();
    return value ? QString::fromUtf8(value).left(length) : QString();
}

// A missing export and an exception from the plug-in both count as no shortcut, so one plug-in
// cannot end the scan this way.
bool shortcutFlag(QLibrary& library)
{
    auto get = reinterpret_cast<VELT_SRVEXT_FlagFunction>(library.resolve(srvext::kShortcutExport));
    try {
        return get && get();
    } catch (...) {
        return false;
    }
}

} // namespace

QString srvextFolder()
{
    return folderSetting().isEmpty() ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("PLG"))
                                     : folderSetting();
}

void setSrvextFolder(const QString& folder) { folderSetting() = folder; }

int srvext_tara()
{
    // Emptied in place: a reference taken earlier from srvextEntries() sees the new scan, and
    // earlier positions may mean other plug-ins.
    entries().clear();
    const QStringList files = QDir(srvextFolder()).entryList({QStringLiteral("VELT_SRVEXT_*.so")}, QDir::Files, QDir::Unsorted);
    for (const QString& file : files) {
        QLibrary library(QDir(srvextFolder()).filePath(file));
        if (!library.load()) {
            // Not listed and not asked about; the log tells the administrator which file and why.
            qWarning("VELTServerServisYoneticisi: sunucu eklentisi atlandı: %s (%s)", qPrintable(library.fileName()),
                     qPrintable(library.errorString()));
            continue;
        }
        SrvextEntry entry;
        entry.fileName = logicalName(file).left(255);
        entry.name = text(library, srvext::kNameExport, 255);
        entry.description = text(library, srvext::kDescriptionExport, 255);
        entry.author = text(library, srvext::kAuthorExport, 50);
        entry.version = text(library, srvext::kVersionExport, 10);
        entry.shortcut = shortcutFlag(library);
        // A library without the start export has nothing to run, so it is left out of the list.
        if (library.resolve(srvext::kStartExport))
            entries().append(entry);
        library.unload();
    }
    return int(entries().size());
}

const QList<SrvextEntry>& srvextEntries() { return entries(); }

bool srvext_calistir(int position)
{
    // A position outside the list becomes an empty name, which the overload below answers with the
    // critical stop: with 3 entries, 0 to 2 are looked up, while -1 and 3 fail.
    return srvext_calistir(position >= 0 && position < entries().size() ? entries().at(position).fileName : QString());
}

bool srvext_calistir(const QString& fileName)
{
    QLibrary library;
    if (!fileName.isEmpty())
        library.setFileName(diskPath(fileName));
    // An empty file name here means that setFileName() was skipped because the argument was empty.
    if (library.fileName().isEmpty() || !library.load()) {
        mesaj_kritikdur(QStringLiteral("Sunucu Eklenti Başlatma Prosedürü Yüklenemedi!"));
        return false;
    }
    // The window and the callback are handed over before start(), so the plug-in has both when its
    // own work begins. Each of these exports is optional.
    if (auto handle = reinterpret_cast<VELT_SRVEXT_HandleFunction>(library.resolve(srvext::kHandleExport)))
        handle(Tmainfrm::instance());
    if (auto setCommand = reinterpret_cast<VELT_SRVEXT_SetCommandFunction>(library.resolve(srvext::kCommandExport)))
        setCommand(&srvext_komut);
    if (auto start = reinterpret_cast<VELT_SRVEXT_StartFunction>(library.resolve(srvext::kStartExport))) {
        QCoreApplication::processEvents();
        start(0);
    }
    // Pending events are handled while the plug-in's code is still loaded; one that reaches into
    // the library after unload() would call code that is gone.
    QCoreApplication::processEvents();
    library.unload();
    return true;
}

extern "C" const char* srvext_komut(const char* command)
{
    static QByteArray reply;
    // No exception may cross the C interface into the plug-in, so a failure becomes the reply "X".
    // A null command is sent as an empty text.
    try {
        reply = komut(QString::fromUtf8(command ? command : "")).toUtf8();
    } catch (...) {
        reply = QByteArrayLiteral("X");
    }
    return reply.constData();
}

QList<ServerAppShortcut> srvextShortcuts()
{
    QList<ServerAppShortcut> shortcuts;
    srvext_tara();
    // The action captures a copy of the file name, not the index, because the next scan rebuilds
    // the list.
    for (int i = 0; i < entries().size(); ++i)
        if (entries().at(i).shortcut)
            shortcuts.append({entries().at(i).name, [file = entries().at(i).fileName] { srvext_calistir(file); }});
    return shortcuts;
}

} // namespace manager
