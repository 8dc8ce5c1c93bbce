// The plug-in log file: folder and daily name from the plug-in's definition, one process-wide
// lock around each append, the line encoded in the system's code page.
#include "frame/eklenti_log.h"

#include "frame/eklenti_tanimi.h"
#include "text/cp1254.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <cerrno>
#include <cstdio>
#include <utility>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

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

// Opened for each line and closed after it, as the log always did; three system calls, since
// the records' own lines are written while their transaction holds the database.
int appendTo(const QByteArray& path)
{
    int fd;
    do
        fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// A line's "TARIH=dd.MM.yyyy,SAAT=hh:mm:ss," and a file's "yyyyMMdd" written from the parts: Qt's
// format strings are parsed anew on every call, several times for each record's lines.
QByteArray damga(const QDateTime& zaman)
{
    const QDate d = zaman.date();
    const QTime t = zaman.time();
    char text[64];
    const int n = std::snprintf(text, sizeof text, "TARIH=%02d.%02d.%04d,SAAT=%02d:%02d:%02d,", d.day(), d.month(),
                                d.year(), t.hour(), t.minute(), t.second());
    return QByteArray(text, n);
}

QByteArray gunMetni(const QDateTime& zaman)
{
    const QDate d = zaman.date();
    char text[32];
    const int n = std::snprintf(text, sizeof text, "%04d%02d%02d", d.year(), d.month(), d.day());
    return QByteArray(text, n);
}

// Dates of four-digit years as Qt writes them; any other (none of a clock's) goes through Qt.
bool dortHaneliYil(const QDateTime& zaman)
{
    return zaman.isValid() && zaman.date().year() >= 1000 && zaman.date().year() <= 9999;
}

} // namespace

EklentiLog::EklentiLog(QString plgKlasoru, const EklentiTanimi& tanim) : plg_(std::move(plgKlasoru)), tanim_(tanim) {}

QString EklentiLog::klasor() const { return QDir(plg_).filePath(QString::fromUtf8(tanim_.modulAdi)); }

QString EklentiLog::dosyaYolu(const QDateTime& zaman) const
{
    QString name = QString::fromUtf8(tanim_.logOnEki);
    if (tanim_.gunlukLog)
        name += dortHaneliYil(zaman) ? QString::fromLatin1(gunMetni(zaman)) : zaman.toString(QStringLiteral("yyyyMMdd"));
    return QDir(klasor()).filePath(name + QStringLiteral(".LOG"));
}

// No log line holds more than this much of its text: whatever a peer sends, a line stays short.
constexpr qsizetype kEnUzunMetin = 512;

QByteArray EklentiLog::satir(const QString& text, const QDateTime& zaman) const
{
    const QString kept = text.size() <= kEnUzunMetin
                             ? text
                             : text.left(kEnUzunMetin) + QStringLiteral("... (%1 karakter)").arg(text.size());
    if (!dortHaneliYil(zaman))
        return text::toCp1254(zaman.toString(QStringLiteral("'TARIH='dd.MM.yyyy',SAAT='hh:mm:ss")) + u',' + kept) + "\r\n";
    return damga(zaman) + text::toCp1254(kept) + "\r\n";
}

void EklentiLog::yaz(const QString& text, const QDateTime& zaman) const
{
    if (plg_.isEmpty() || EklentiLogDemeti::tut(*this, text, zaman))
        return;
    ekle(QFile::encodeName(dosyaYolu(zaman)), satir(text, zaman));
}

// Only the write holds the lock: opening and closing the file (a path look-up each) would keep
// every other session's line waiting behind them.
void EklentiLog::ekle(const QByteArray& path, const QByteArray& bytes) const
{
    int fd = appendTo(path);
    if (fd < 0) {
        // The log folder is made on first need (by whichever thread comes first); PLG/ is the
        // server's to create.
        if (errno != ENOENT || !QFileInfo(plg_).isDir())
            return;
        QDir(plg_).mkdir(QString::fromUtf8(tanim_.modulAdi));
        fd = appendTo(path);
        if (fd < 0)
            return;
    }
    {
        const QMutexLocker lock(&logMutex);
        for (qsizetype done = 0; done < bytes.size();) {
            const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += n;
        }
    }
    ::close(fd);
}

namespace {
thread_local EklentiLogDemeti* acikDemet = nullptr;
} // namespace

EklentiLogDemeti::EklentiLogDemeti()
{
    if (!acikDemet) {
        acikDemet = this;
        dis_ = true;
    }
}

EklentiLogDemeti::~EklentiLogDemeti()
{
    if (!dis_)
        return;
    acikDemet = nullptr;
    try {
        // Lines in a row that go to the same file of the same log are appended together.
        for (qsizetype i = 0; i < satirlar_.size();) {
            const Satir& ilk = satirlar_.at(i);
            const EklentiLog log(ilk.plg, *ilk.tanim);
            const QByteArray path = QFile::encodeName(log.dosyaYolu(ilk.zaman));
            QByteArray bytes;
            qsizetype j = i;
            // The path is made of the plug-in's folder, its definition and the day.
            for (; j < satirlar_.size() && satirlar_.at(j).plg == ilk.plg && satirlar_.at(j).tanim == ilk.tanim
                   && satirlar_.at(j).zaman.date() == ilk.zaman.date();
                 ++j)
                bytes += log.satir(satirlar_.at(j).text, satirlar_.at(j).zaman);
            log.ekle(path, bytes);
            i = j;
        }
    } catch (...) {
        // Logging never fails the record that logs.
    }
}

void EklentiLogDemeti::birak()
{
    satirlar_.clear();
}

void EklentiLogDemeti::basaEkle(const QString& text)
{
    if (const EklentiTanimi* tanim = kayitliTanim())
        satirlar_.prepend({eklentiKlasoru(), tanim, text, dates::yerelSaat()});
}

EklentiLogDemeti* EklentiLogDemeti::acik() { return acikDemet; }

DemetOdunc::DemetOdunc(EklentiLogDemeti* demet) : onceki_(std::exchange(acikDemet, demet)) {}

DemetOdunc::~DemetOdunc() { acikDemet = onceki_; }

bool EklentiLogDemeti::tut(const EklentiLog& log, const QString& text, const QDateTime& zaman)
{
    if (!acikDemet)
        return false;
    acikDemet->satirlar_.append({log.plg_, &log.tanim_, text, zaman});
    return true;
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

QString gunlukSatiri(const QByteArray& line)
{
    constexpr qsizetype kKept = 256;
    if (line.size() <= kKept)
        return text::fromCp1254(line);
    return text::fromCp1254(line.left(kKept)) + QStringLiteral("... (%1 bayt)").arg(line.size());
}

void eklenti_log(const QString& text)
{
    const EklentiTanimi* tanim = kayitliTanim();
    if (tanim)
        EklentiLog(eklentiKlasoru(), *tanim).yaz(text);
}

} // namespace tcpext
