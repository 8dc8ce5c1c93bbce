// The library is loaded only for the scan and for one edit run, and freed right after.
#include "app_extensions.h"

#include "admin_channel.h"
#include "admin_records.h"
#include "library_wrappers.h"
#include "mainfrm.h"

#include "app/app_extension.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace manager {
namespace {

QString& folderOverride()
{
    static QString folder;
    return folder;
}

QString text(QLibrary& library, const char* exportName)
{
    auto f = reinterpret_cast<VELT_APPEXT_TextFunction>(library.resolve(exportName));
    const char* t = f ? f() : nullptr;
    return t ? QString::fromUtf8(t) : QString();
}

// A channel code shown as the critical stop of the rights commands; true when it was one.
bool rightsChannelFailed(const QString& reply)
{
    const QString message = channelMessage(reply);
    if (message.isEmpty())
        return false;
    bekleme_kapat();
    mesaj_kritikdur(message);
    return true;
}

// The service keeps a right as "key=value" between "$" and the login hands it on ending the
// value at the next "=": a "$" anywhere or a second "=" in a pair would be stored or read cut.
// It splits the pairs at "|" and stops at an empty one, so every pair but the closing empty
// one holds exactly one "=": a "|" inside a value would store its tail as a right of its own.
bool rightsKeptWhole(const QString& rights)
{
    if (rights.contains(u'$'))
        return false;
    QStringList pairs = rights.split(u'|');
    if (pairs.last().isEmpty())
        pairs.removeLast();
    for (const QString& pair : std::as_const(pairs))
        if (pair.count(u'=') != 1)
            return false;
    return true;
}

} // namespace

QString appExtensionFolder()
{
    return folderOverride().isEmpty() ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("PLG"))
                                      : folderOverride();
}

void setAppExtensionFolder(const QString& folder) { folderOverride() = folder; }

QString moduleName(const QString& fileName) { return QFileInfo(fileName).completeBaseName() + QStringLiteral(".dll"); }

QList<AppExtensionEntry> appext_tara()
{
    QList<AppExtensionEntry> entries;
    const QDir dir(appExtensionFolder());
    for (const QString& file : dir.entryList({QStringLiteral("VELT_APPEXT_*.so")}, QDir::Files, QDir::Unsorted)) {
        QLibrary library(dir.filePath(file));
        if (!library.load()) {
            // Not listed and not asked about; the log tells the administrator which file and why.
            qWarning("VELTServerServisYoneticisi: uygulama eklentisi atlandı: %s (%s)", qPrintable(library.fileName()),
                     qPrintable(library.errorString()));
            continue;
        }
        AppExtensionEntry e;
        e.fileName = file;
        e.name = text(library, appext::kNameExport);
        e.description = text(library, appext::kInfoExport);
        e.author = text(library, appext::kAuthorExport);
        e.version = text(library, appext::kVersionExport);
        e.rightsEditor = library.resolve(appext::kRightsEditorExport) != nullptr;
        e.settingsEditor = library.resolve(appext::kSettingsEditorExport) != nullptr;
        library.resolve(appext::kSettingsHandleExport); // looked up, never called
        library.unload();
        if (e.rightsEditor || e.settingsEditor)
            entries << e;
    }
    return entries;
}

std::optional<QStringList> modulyetki_listesi(int key, const QString& module)
{
    const QString reply = komut(QStringLiteral("MODULYETKILISTESIVER$") + QString::number(key) + u'$' + module + u'$');
    if (rightsChannelFailed(reply))
        return std::nullopt;
    QStringList lines = dollarItems(reply);
    // Any other reply (the empty line of a command that failed on the service) is no list either.
    if (lines.isEmpty() || lines.first() != QStringLiteral("MODULYETKI")) {
        rightsChannelFailed(QStringLiteral("X"));
        return std::nullopt;
    }
    lines.removeFirst();
    return lines;
}

QString modulyetki_yaz(int key, const QString& module, const QString& rights)
{
    bekleme_goster();
    const QString reply =
        komut(QStringLiteral("MODULYETKILISTESIYAZ$") + QString::number(key) + u'|' + module + u'$' + rights);
    bekleme_kapat();
    rightsChannelFailed(reply);
    return reply;
}

bool appext_yetkiDuzenle(int key, const QString& display, const AppExtensionEntry& entry)
{
    QLibrary library(QDir(appExtensionFolder()).filePath(entry.fileName));
    if (!library.load()) {
        mesaj_kritikdur(QStringLiteral("Modül Yetki Prosedürü Yüklenemedi!"));
        return false;
    }
    auto editor = reinterpret_cast<VELT_APPEXT_SrvModulYetkiFunction>(library.resolve(appext::kRightsEditorExport));
    if (!editor) {
        library.unload();
        return false;
    }
    bekleme_goster();
    const QString module = moduleName(entry.fileName);
    // The editor's result replaces every stored right of the key and module: an editor opened
    // over rights that could not be read would erase them all once the service answers again.
    const std::optional<QStringList> stored = modulyetki_listesi(key, module);
    if (!stored) {
        library.unload();
        return false;
    }
    QString rights;
    for (const QString& line : *stored)
        rights += line + u'|';
    const char* answered = editor(display.toUtf8().constData(), rights.toUtf8().constData());
    QString result = answered ? QString::fromUtf8(answered) : QString(); // copied before any other call
    if (!result.endsWith(QStringLiteral("//"))) {
        mesaj_kritikdur(QStringLiteral("Modul Sonucunda Yapı Hatası, Değişiklikler Geri Alınacak!"));
        bekleme_kapat();
        library.unload();
        return false;
    }
    result.chop(2);
    if (result == QStringLiteral("X")) {
        bekleme_kapat();
        library.unload();
        return false;
    }
    if (!rightsKeptWhole(result)) {
        bekleme_kapat();
        library.unload();
        mesaj_kritikdur(QStringLiteral("Modül Yetkileri Güncellenemedi! Yetki değerleri \"=\", \"|\" ve \"$\" "
                                       "karakterlerini içeremez; değişiklikler kaydedilmedi."));
        return false;
    }
    const QString reply = modulyetki_yaz(key, module, result);
    library.unload();
    if (!channelMessage(reply).isEmpty())
        return false; // modulyetki_yaz has shown it
    // The service answers "OK" once the rights are stored; a rights file it could not write is
    // answered with an empty line.
    if (reply != QStringLiteral("OK")) {
        mesaj_kritikdur(QStringLiteral("Modül Yetkileri Güncellenemedi!"));
        return false;
    }
    return true;
}

} // namespace manager
