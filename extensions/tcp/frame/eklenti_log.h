// The plug-in log: one line "TARIH=dd.MM.yyyy,SAAT=hh:mm:ss,<text>" CR LF per call, in
// Windows-1254, appended to the plug-in's file in PLG/<module name>; failures are silent.
#pragma once

#include <QDateTime>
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
    void yaz(const QString& text, const QDateTime& zaman = QDateTime::currentDateTime()) const;

private:
    QString plg_;
    const EklentiTanimi& tanim_;
};

// The server's PLG/ folder: where the plug-in file was loaded from, unless set.
QString eklentiKlasoru();
// Sets the PLG/ folder (tests that link the frame into a program of their own).
void eklentiKlasoruAyarla(const QString& plgKlasoru);

// Logs through the registered plug-in definition (nothing when none is registered).
void eklenti_log(const QString& text);

} // namespace tcpext
