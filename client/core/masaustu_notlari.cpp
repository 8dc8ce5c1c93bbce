// Reading and writing the desktop notes file, bytes in Windows-1254 split into lines first.
#include "masaustu_notlari.h"

#include "text/cp1254.h"
#include "text/save_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace core {

QString notDosyasi(const QString& programKlasoru)
{
    return QDir(programKlasoru).filePath(QStringLiteral("Notlar/Notlar.vtn"));
}

QList<MasaustuNotu> notDosyasiOku(const QString& dosya)
{
    QFile f(dosya);
    QList<MasaustuNotu> notlar;
    if (!f.open(QIODevice::ReadOnly))
        return notlar;
    bool gecerli = false; // a note is current: lines join it
    for (QByteArray satir : f.readAll().split('\n')) {
        if (satir.endsWith('\r'))
            satir.chop(1);
        const QString metin = text::fromCp1254(satir);
        const int esit = metin.indexOf(u'=');
        if (esit >= 0 && metin.left(esit) == QLatin1String("@PAR")) {
            const QStringList d = metin.mid(esit + 1).split(u',');
            const QRect alan(d.value(0).trimmed().toInt(), d.value(1).trimmed().toInt(), d.value(2).trimmed().toInt(),
                             d.value(3).trimmed().toInt());
            gecerli = alan.width() != 0 && alan.height() != 0;
            if (gecerli)
                notlar.append({alan, {}});
        } else if (gecerli) {
            notlar.last().satirlar << metin;
        }
    }
    // The file ends with a line feed: the empty piece after it is no line of the last note.
    if (gecerli && !notlar.last().satirlar.isEmpty() && notlar.last().satirlar.last().isEmpty())
        notlar.last().satirlar.removeLast();
    return notlar;
}

bool notDosyasiYaz(const QString& dosya, const QList<MasaustuNotu>& notlar)
{
    if (!QDir().mkpath(QFileInfo(dosya).absolutePath()))
        return false;
    QByteArray veri;
    for (const MasaustuNotu& n : notlar) {
        const QRect& a = n.alan;
        veri += QStringLiteral("@PAR=%1,%2,%3,%4\r\n").arg(a.left()).arg(a.top()).arg(a.width()).arg(a.height()).toLatin1();
        for (const QString& satir : n.satirlar)
            veri += text::toCp1254(satir) + "\r\n";
    }
    QSaveFile f(dosya);
    return f.open(QIODevice::WriteOnly) && text::saveFileWhole(f, veri);
}

} // namespace core
