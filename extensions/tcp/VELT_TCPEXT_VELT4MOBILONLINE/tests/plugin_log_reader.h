// Sets up the plug-in log in a test's PLG/ folder and reads it from where the last read ended,
// as the texts of its lines without their date and time stamp; the base of the tests that read it.
#pragma once

#include "kayit_dagitici.h"

#include "frame/eklenti_log.h"
#include "frame/eklenti_tanimi.h"
#include "text/cp1254.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>

struct PluginLogReader {
    QString plg;
    qint64 size = 0;

    // Makes the PLG/ folder and logs this plug-in's lines there.
    bool start() const
    {
        if (!QDir().mkpath(plg))
            return false;
        tcpext::tanimKaydet(mobil::eklentiTanimi());
        tcpext::eklentiKlasoruAyarla(plg);
        return true;
    }

    QStringList newTexts()
    {
        QFile f(tcpext::EklentiLog(plg, mobil::eklentiTanimi()).dosyaYolu(QDateTime::currentDateTime()));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        f.seek(size);
        const QByteArray bytes = f.readAll();
        size += bytes.size();
        QStringList texts;
        for (const QString& l : text::fromCp1254(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            texts << l.mid(31); // "TARIH=dd.MM.yyyy,SAAT=hh:mm:ss,"
        return texts;
    }
};

// The base of the record tests: the plug-in log in a temporary PLG/ folder (started by the test's
// initTestCase) and the texts logged since the last look.
class LogReadingTest : public QObject {
protected:
    QStringList newLogTexts() { return log_.newTexts(); }

    QTemporaryDir dir;
    PluginLogReader log_{dir.filePath(QStringLiteral("PLG"))};
};
