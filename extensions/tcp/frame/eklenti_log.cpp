// The plug-in log file: folder and daily name from the plug-in's definition, one process-wide
// lock around each append, the line encoded in the system's code page.
#include "frame/eklenti_log.h"

#include "frame/eklenti_tanimi.h"
#include "text/cp1254.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <dlfcn.h>

namespace tcpext {

namespace {

QMutex logMutex;     // one writer at a time, for every thread of the process
QMutex folderMutex;
QString folderOverride;

// The folder of the shared object that holds this code: the plug-in file in the server's PLG/.
QString loadedFromFolder()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<const void*>(&loadedFromFolder), &info) || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

} // namespace

EklentiLog::EklentiLog(QString plgKlasoru, const EklentiTanimi& tanim) : plg_(std::move(plgKlasoru)), tanim_(tanim) {}

QString EklentiLog::klasor() const { return QDir(plg_).filePath(QString::fromUtf8(tanim_.modulAdi)); }

QString EklentiLog::dosyaYolu(const QDateTime& zaman) const
{
    QString name = QString::fromUtf8(tanim_.logOnEki);
    if (tanim_.gunlukLog)
        name += zaman.toString(QStringLiteral("yyyyMMdd"));
    return QDir(klasor()).filePath(name + QStringLiteral(".LOG"));
}

void EklentiLog::yaz(const QString& text, const QDateTime& zaman) const
{
    const QByteArray line = text::toCp1254(zaman.toString(QStringLiteral("'TARIH='dd.MM.yyyy',SAAT='hh:mm:ss"))
                                           + u',' + text)
                            + "\r\n";
    QMutexLocker lock(&logMutex);
    if (plg_.isEmpty() || !QFileInfo(plg_).isDir())
        return; // PLG/ is the server's to create
    const QString folder = klasor();
    if (!QFileInfo(folder).isDir() && !QDir(plg_).mkdir(QString::fromUtf8(tanim_.modulAdi)))
        return;
    QFile file(dosyaYolu(zaman));
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(line);
}

QString eklentiKlasoru()
{
    QMutexLocker lock(&folderMutex);
    if (folderOverride.isEmpty())
        folderOverride = loadedFromFolder();
    return folderOverride;
}

void eklentiKlasoruAyarla(const QString& plgKlasoru)
{
    QMutexLocker lock(&folderMutex);
    folderOverride = plgKlasoru;
}

void eklenti_log(const QString& text)
{
    const EklentiTanimi* tanim = kayitliTanim();
    if (tanim)
        EklentiLog(eklentiKlasoru(), *tanim).yaz(text);
}

} // namespace tcpext
