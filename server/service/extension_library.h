// What the two extension hosts share: the plug-in files of PLG/ by their logical ".dll" names,
// the text exports read into a module record, and the KEY=VALUE fields of a table entry.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class QLibrary;

namespace server {

struct FirmRecord;
class ServerLog;
class SettingsFileFormat;

// Name, description, author and version of an extension library (each at most 255 characters).
struct ExtensionTexts {
    QString file; // logical file name, "VELT_TCPEXT_X.dll"
    QString name, description, author, version;
};

// The logical names of the plug-in files "<prefix>*.so" in the folder's PLG/, in name order.
QStringList extensionFiles(const QString& programFolder, const QString& prefix);
// The file on disk of a logical name.
QString extensionPath(const QString& programFolder, const QString& logicalName);
// Loads a library found by the scan; one that does not load, or lacks `requiredExport`, is left
// out with a log line naming the file and why ("<kind> Yüklenemedi: ...", "<kind> Listelenmedi:
// ..."), so an administrator sees why a module is missing. The library stays loaded otherwise.
bool loadScannedLibrary(QLibrary& library, const QString& file, const QString& kind, const char* requiredExport,
                        ServerLog& log);
// The four texts of a loaded library whose exports are named prefix + "Ver_Eklenti...".
ExtensionTexts readExtensionTexts(QLibrary& library, const QString& file, const QString& prefix);

// The records of an extension table's file; a missing or refused file logs its line (code and
// source "SVC") and answers false.
bool readExtensionTable(const SettingsFileFormat& format, const QString& path, ServerLog& log,
                        const QString& missing, const QString& refused, QStringList* records);

// The KEY=VALUE fields of an entry line, read up to the first empty field.
QHash<QString, QString> entryFields(const QString& line);

// "DB:" firm name " [" year "]", or "DB:<Tanımlı Olmayan Firma>," for no firm.
QString firmStatus(const FirmRecord& firm);
// "MODUL:" file ",", or "MODUL:<Tanımlı Olmayan Modul>," when no module was matched.
QString moduleStatus(const QString& file, bool matched);
// The firm as the extension lists show it: id "|" name "[" year "]|".
QString firmListFields(const FirmRecord& firm);

} // namespace server
