// The plug-in log: one line "TARIH=dd.MM.yyyy,SAAT=hh:mm:ss,<text>" CR LF per call, in
// Windows-1254, appended to the plug-in's file in PLG/<module name>; failures are silent.
#pragma once

#include "dates/yerel_saat.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace tcpext {

struct EklentiTanimi;

class EklentiLog {
public:
    // plgKlasoru: the server's PLG/ folder; the log folder is created in it, one level only.
    EklentiLog(QString plgKlasoru, const EklentiTanimi& tanim);

    QString klasor() const;                              // PLG/<module name>
    QString dosyaYolu(const QDateTime& zaman) const;     // the file a line at that time goes to
    // Appends one line stamped with `zaman`; lines of all threads are serialised.
    void yaz(const QString& text, const QDateTime& zaman = dates::yerelSaat()) const;

private:
    friend class EklentiLogDemeti;
    QByteArray satir(const QString& text, const QDateTime& zaman) const; // the encoded line with CR LF
    void ekle(const QByteArray& path, const QByteArray& bytes) const; // under the process-wide lock

    QString plg_;
    const EklentiTanimi& tanim_;
};

// While one lives, the plug-in log lines of its thread are kept and appended when it goes, in
// one write per file: a record's lines then cost its transaction, which holds the database, no
// file access and no formatting. Lines keep their own time stamps and order; a nested one joins
// the outer one.
class EklentiLogDemeti {
public:
    EklentiLogDemeti();
    ~EklentiLogDemeti();
    EklentiLogDemeti(const EklentiLogDemeti&) = delete;
    EklentiLogDemeti& operator=(const EklentiLogDemeti&) = delete;

    // The bundle open on this thread, if any.
    static EklentiLogDemeti* acik();
    // Keeps the line when a bundle is open on this thread; false when none is.
    static bool tut(const EklentiLog& log, const QString& text, const QDateTime& zaman);
    // The outermost bundle only: drops the lines kept so far, or puts one line of the
    // registered plug-in's log before them.
    void birak();
    void basaEkle(const QString& text);

private:
    struct Satir {
        QString plg;
        const EklentiTanimi* tanim;
        QString text;
        QDateTime zaman;
    };
    QList<Satir> satirlar_;
    bool dis_ = false; // the outermost of its thread: the one that writes
};

// While one lives, the lines logged on its thread join `demet`, a bundle of a thread that waits
// for this one's work (a record's writes run on the database's writer thread for its session).
class DemetOdunc {
public:
    explicit DemetOdunc(EklentiLogDemeti* demet);
    ~DemetOdunc();
    DemetOdunc(const DemetOdunc&) = delete;
    DemetOdunc& operator=(const DemetOdunc&) = delete;

private:
    EklentiLogDemeti* onceki_;
};

// The server's PLG/ folder: where the plug-in file was loaded from, unless set.
QString eklentiKlasoru();
// Sets the PLG/ folder (tests that link the frame into a program of their own).
void eklentiKlasoruAyarla(const QString& plgKlasoru);

// A received line as a log line keeps it: its first 256 bytes decoded and, when longer, its
// length, so that one peer's long line cannot fill the disk.
QString gunlukSatiri(const QByteArray& line);

// Logs through the registered plug-in definition (nothing when none is registered).
void eklenti_log(const QString& text);

} // namespace tcpext
