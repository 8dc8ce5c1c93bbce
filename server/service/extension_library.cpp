// Plug-ins are stored and shown with ".dll" names and lie on disk as ".so" files of the same
// base name; text exports are UTF-8 and cut to the width the lists keep.
#include "extension_library.h"

#include "fields.h"
#include "records.h"
#include "server_log.h"
#include "settings_file.h"

#include <QDir>
#include <QLibrary>

namespace server {
namespace {

// Finds plug-in libraries under PLG/, checks and loads them, and reads their texts and table
// entries for the extension hosts. Names travel with the .dll suffix: extensionFiles() turns disk
// names into logical ones and extensionPath() turns them back. A library has to pass
// loadScannedLibrary() before readExtensionTexts() is of use, since the texts come from calling
// its exports. The remaining functions parse entry lines and build the status and list texts.
const QString kDll = QStringLiteral(".dll");
const QString kSo = QStringLiteral(".so");

QString textExport(QLibrary& library, const QString& name)
{
    using Text = const char* (*)();
    // The export must be a C function without arguments that returns a zero-terminated string; the
    // cast cannot check this.
    const auto f = reinterpret_cast<Text>(library.resolve(name.toLatin1().constData()));
    if (!f)
        return {};
    try {
        const char* text = f();
        // The cut comes after decoding, so it counts UTF-16 units, not bytes, and cannot split a
        // UTF-8 sequence. The result is a copy, independent of the library's memory.
        return text ? QString::fromUtf8(text).left(255) : QString();
    } catch (...) {
        return {};
    }
}

} // namespace

QStringList extensionFiles(const QString& programFolder, const QString& prefix)
{
    const QDir plg(QDir(programFolder).filePath(QStringLiteral("PLG")));
    QStringList names;
    for (const QString& f : plg.entryList({prefix + u'*' + kSo}, QDir::Files, QDir::Name))
        names << f.chopped(kSo.size()) + kDll;
    return names;
}

QString extensionPath(const QString& programFolder, const QString& logicalName)
{
    QString base = logicalName;
    // The suffix is matched in any case and may be absent: X.dll, X.DLL and X all lead to
    // PLG/X.so.
    if (base.endsWith(kDll, Qt::CaseInsensitive))
        base.chop(kDll.size());
    // Only a plain file name: a name from a settings file never leads out of PLG/.
    base = base.section(u'/', -1).section(u'\\', -1);
    return QDir(QDir(programFolder).filePath(QStringLiteral("PLG"))).filePath(base + kSo);
}

ExtensionTexts readExtensionTexts(QLibrary& library, const QString& file, const QString& prefix)
{
    return {file, textExport(library, prefix + QStringLiteral("Ver_EklentiIsim")),
            textExport(library, prefix + QStringLiteral("Ver_EklentiBilgi")),
            textExport(library, prefix + QStringLiteral("Ver_EklentiHazirlayan")),
            textExport(library, prefix + QStringLiteral("Ver_EklentiSurum"))};
}

bool readExtensionTable(const SettingsFileFormat& format, const QString& path, ServerLog& log,
                        const QString& missing, const QString& refused, QStringList* records)
{
    const SettingsFileContent c = format.read(path);
    // On failure *records keeps what it held, so a caller must look at the result before using it.
    if (c.status != SettingsFileContent::Accepted) {
        log.log(c.status == SettingsFileContent::Missing ? missing : refused, QStringLiteral("SVC"), QStringLiteral("SVC"));
        return false;
    }
    *records = c.records;
    return true;
}

QHash<QString, QString> entryFields(const QString& line)
{
    QHash<QString, QString> values;
    for (int n = 1;; ++n) {
        const QString f = field(line, n, QStringLiteral("|"));
        if (f.isEmpty())
            break;
        const qsizetype eq = f.indexOf(u'=');
        // A field without a key or without "=" is skipped, but reading goes on. Only the first "="
        // separates, so A=b=c gives A the value b=c; a repeated key keeps its last value.
        if (eq > 0)
            values.insert(f.left(eq), f.mid(eq + 1));
    }
    return values;
}

QString firmStatus(const FirmRecord& firm)
{
    if (firm.id <= 0)
        return QStringLiteral("DB:<Tanımlı Olmayan Firma>,");
    return QStringLiteral("DB:") + firm.name + QStringLiteral(" [") + firm.year + u']';
}

QString moduleStatus(const QString& file, bool matched)
{
    return matched ? QStringLiteral("MODUL:") + file + u',' : QStringLiteral("MODUL:<Tanımlı Olmayan Modul>,");
}

bool loadScannedLibrary(QLibrary& library, const QString& file, const QString& kind, const char* requiredExport,
                        ServerLog& log)
{
    QString why;
    // The export is looked up only after a successful load, so errorString() here describes the
    // load failure. An empty text in why means that both steps passed.
    if (!library.load())
        why = kind + QStringLiteral(" Yüklenemedi: ") + file + QStringLiteral(" (") + library.errorString() + u')';
    else if (!library.resolve(requiredExport))
        why = kind + QStringLiteral(" Listelenmedi: ") + file + QStringLiteral(" (") + QLatin1String(requiredExport)
              + QStringLiteral(" yok)");
    if (why.isEmpty())
        return true;
    log.logKept(why, QStringLiteral("SVC"), QStringLiteral("SVC"));
    return false;
}

QString firmListFields(const FirmRecord& firm)
{
    // Firm 3, named Demo, of year 2025 becomes 3|Demo[2025]| with no blank before the bracket,
    // unlike firmStatus().
    return QString::number(firm.id) + u'|' + firm.name + u'[' + firm.year + QStringLiteral("]|");
}

} // namespace server
