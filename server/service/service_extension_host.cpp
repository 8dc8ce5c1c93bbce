// A service extension's library is loaded only while it runs: the scan reads and frees it,
// a start loads it again and a stop frees it after its stop function returned; a library
// whose stop is missing or threw stays loaded, as its threads may still run.
#include "service_extension_host.h"

#include "db/connection_provider.h"
#include "fields.h"
#include "server_log.h"
#include "server_tables.h"
#include "svc/service_extension.h"
#include "settings_file.h"

#include <QDir>
#include <QLibrary>
#include <QMutexLocker>

namespace server {
namespace {

const QString kFile = QStringLiteral("SvcServer.VELTSYS");
const QString kPrefix = QStringLiteral("VELT_SVCEXT_");

QString startOutcome(int result)
{
    switch (result) {
    case ServiceExtensionHost::Started: return QStringLiteral(",Başlatıldı");
    case ServiceExtensionHost::NotLoadable: return QStringLiteral(",Başlatılamıyor (Modül Bulunamıyor)");
    default: return QStringLiteral(",Başlatılamıyor (Sebep Tespit Edilemedi)");
    }
}

QString stopOutcome(int result)
{
    return result == 0 ? QStringLiteral(",Durduruldu") : QStringLiteral(",Durdurulamıyor (Sebep Tespit Edilemedi)");
}

} // namespace

struct ServiceExtensionHost::Extension {
    FirmRecord firm;
    bool autoStart = false;
    bool moduleMatched = false;
    ExtensionTexts module;
    std::unique_ptr<db::ConnectionProvider> database; // null without a firm
    std::unique_ptr<QLibrary> library;                // while running
    VELT_SVCEXT_StopFunction stopFunction = nullptr;
};

ServiceExtensionHost::ServiceExtensionHost(QString programFolder, const SettingsFileFormat& format,
                                           ServerLog& log)
    : folder_(std::move(programFolder)), format_(format), log_(log)
{
}

// The service ends without stopping its extensions; their libraries and connections are left
// to the end of the process, so a running extension never finds its handle freed.
ServiceExtensionHost::~ServiceExtensionHost()
{
    for (auto& e : extensions_)
        if (e->library)
            retain(*e);
}

// An extension that may still run (it was not stopped, or its stop export is missing or
// threw) keeps its library loaded and its database handle alive for the life of the process;
// the entry itself counts as stopped and gets a fresh handle for a later start.
void ServiceExtensionHost::retain(Extension& e)
{
    (void)e.library.release();
    (void)e.database.release();
    e.stopFunction = nullptr;
    if (e.firm.id > 0)
        e.database = std::make_unique<db::ConnectionProvider>(e.firm.connectionText());
}

void ServiceExtensionHost::logSvc(const QString& message)
{
    log_.log(message, QStringLiteral("SVC"), QStringLiteral("SVC"));
}

void ServiceExtensionHost::reload(const Tables& tables)
{
    QMutexLocker lock(&mutex_);
    QStringList records;
    if (!readExtensionTable(format_, QDir(folder_).filePath(kFile), log_, QStringLiteral("Servis Sunucu Eklenti Dosyasına (SvcServer.VELTSYS) Ulaşılamıyor"),
                            QStringLiteral("Servis Sunucu Eklenti Dosyasında (SvcServer.VELTSYS) Yapı Hatası"), &records))
        return;
    for (size_t i = 0; i < extensions_.size(); ++i)
        if (extensions_[i]->library)
            stopLocked(int(i));
    extensions_.clear();
    logSvc(QStringLiteral("Servis Eklenti Modülleri Yükleniyor"));
    scanModules();
    for (int i = 0; i < modules_.size(); ++i)
        logSvc(QStringLiteral("SVC Modül %1.:").arg(i) + modules_.at(i).file);
    logSvc(QStringLiteral("Servis Sunucu Eklentileri Yükleniyor"));
    for (const QString& line : records) {
        const QHash<QString, QString> v = entryFields(line);
        auto e = std::make_unique<Extension>();
        if (v.contains(QStringLiteral("FIRMA"))) {
            const int id = toInt(v.value(QStringLiteral("FIRMA")), 0);
            for (const FirmRecord& f : tables.firms)
                if (f.id == id)
                    e->firm = f;
        }
        e->autoStart = v.value(QStringLiteral("OTOMATIKBASLAT")) == QStringLiteral("1");
        for (const ExtensionTexts& m : modules_) {
            if (v.contains(QStringLiteral("DLL")) && m.file == v.value(QStringLiteral("DLL"))) {
                e->module = m;
                e->moduleMatched = true;
            }
        }
        if (e->firm.id > 0)
            e->database = std::make_unique<db::ConnectionProvider>(e->firm.connectionText());
        extensions_.push_back(std::move(e));
    }
    for (size_t i = 0; i < extensions_.size(); ++i) {
        const QString status = statusLine(QStringLiteral("Servis Sunucusu "), int(i));
        logSvc(status + (extensions_[i]->autoStart ? startOutcome(startLocked(int(i)))
                                                   : QStringLiteral(",Otomatik Başlatılmıyor")));
    }
}

void ServiceExtensionHost::scanModules()
{
    modules_.clear();
    for (const QString& file : extensionFiles(folder_, kPrefix)) {
        QLibrary library(extensionPath(folder_, file));
        if (loadScannedLibrary(library, file, QStringLiteral("Servis Eklentisi"), svcext::kStartExport, log_))
            modules_ << readExtensionTexts(library, file, kPrefix);
        library.unload();
    }
}

int ServiceExtensionHost::count() const
{
    QMutexLocker lock(&mutex_);
    return int(extensions_.size());
}

int ServiceExtensionHost::start(int index)
{
    QMutexLocker lock(&mutex_);
    if (index < 0 || size_t(index) >= extensions_.size())
        return NoSuchExtension;
    // An entry whose module is not there loads nothing: a start by command says so ("DLLERR")
    // rather than "started", so the panel keeps showing it stopped as the list does.
    const int result = extensions_.at(size_t(index))->moduleMatched ? startLocked(index) : NotLoadable;
    logSvc(statusLine(QStringLiteral("Servis Eklentisi "), index) + startOutcome(result));
    return result;
}

int ServiceExtensionHost::stop(int index)
{
    QMutexLocker lock(&mutex_);
    if (index < 0 || size_t(index) >= extensions_.size())
        return NoSuchExtension;
    const int result = stopLocked(index);
    logSvc(statusLine(QStringLiteral("Servis Eklentisi "), index) + stopOutcome(result));
    return result;
}

// A running extension is not started a second time.
int ServiceExtensionHost::startLocked(int index)
{
    Extension& e = *extensions_.at(size_t(index));
    if (!e.moduleMatched || e.library)
        return Started;
    auto library = std::make_unique<QLibrary>(extensionPath(folder_, e.module.file));
    if (!library->load())
        return NotLoadable;
    const auto start = reinterpret_cast<VELT_SVCEXT_StartFunction>(library->resolve(svcext::kStartExport));
    if (!start) {
        library->unload();
        return NotLoadable;
    }
    try {
        start(e.database.get());
    } catch (const std::exception& ex) {
        log_.log(QStringLiteral("Servis Eklentisi Başlatma Hatası :") + QString::fromUtf8(ex.what()),
                 QStringLiteral("SVC"), QStringLiteral("SVC"));
        library->unload();
        return Failed;
    } catch (...) {
        log_.log(QStringLiteral("Servis Eklentisi Başlatma Hatası :"), QStringLiteral("SVC"), QStringLiteral("SVC"));
        library->unload();
        return Failed;
    }
    e.stopFunction = reinterpret_cast<VELT_SVCEXT_StopFunction>(library->resolve(svcext::kStopExport));
    e.library = std::move(library);
    return Started;
}

int ServiceExtensionHost::stopLocked(int index)
{
    Extension& e = *extensions_.at(size_t(index));
    if (!e.moduleMatched)
        return Failed;
    if (!e.library)
        return Started;
    bool stopped = false;
    if (e.stopFunction) {
        try {
            e.stopFunction();
            stopped = true;
        } catch (const std::exception& ex) {
            log_.log(QStringLiteral("Servis Eklentisi Durdurma Hatası : ") + QString::fromUtf8(ex.what()),
                     QStringLiteral("TEST"), QStringLiteral("TEST"));
        } catch (...) {
            log_.log(QStringLiteral("Servis Eklentisi Durdurma Hatası : "), QStringLiteral("TEST"), QStringLiteral("TEST"));
        }
    }
    if (!stopped) {
        retain(e);
        return Failed;
    }
    e.library->unload();
    e.library.reset();
    e.stopFunction = nullptr;
    return Started;
}

QString ServiceExtensionHost::statusLine(const QString& label, int index) const
{
    const Extension& e = *extensions_.at(size_t(index));
    return label + QString::number(index) + u':' + moduleStatus(e.module.file, e.moduleMatched) + firmStatus(e.firm);
}

QString ServiceExtensionHost::extensionList() const
{
    QMutexLocker lock(&mutex_);
    QString out;
    for (const auto& e : extensions_) {
        const ExtensionTexts& t = e->module;
        out += t.file + u'|' + t.name + u'|' + t.description + u'|' + t.version + u'|' + t.author + u'|'
               + firmListFields(e->firm) + QString(e->library ? u'1' : u'0') + u'|' + QString(e->autoStart ? u'1' : u'0')
               + u'$';
    }
    return out;
}

QString ServiceExtensionHost::moduleList() const
{
    QMutexLocker lock(&mutex_);
    QString out;
    for (const ExtensionTexts& t : modules_)
        out += t.file + u'|' + t.name + u'|' + t.description + u'|' + t.version + u'|' + t.author + QStringLiteral("|$");
    return out;
}

} // namespace server
