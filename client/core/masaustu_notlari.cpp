// Reading and writing the desktop notes file, bytes in Windows-1254 split into lines first. A
// note holding a character the code page lacks ("₺", an emoji) would come back as "?": such a
// file is written in UTF-8 behind its byte-order mark, which the reading looks for.
#include "masaustu_notlari.h"

#include "text/cp1254.h"
#include "text/save_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace core {
namespace {
const QByteArray kUtf8Isareti("\xEF\xBB\xBF");

bool kodSayfasinaSigar(const QList<MasaustuNotu>& notlar)
{
    for (const MasaustuNotu& n : notlar)
        for (const QString& satir : n.satirlar)
            if (!text::firstOutsideCp1254(satir).isEmpty())
                return false;
    return true;
}
} // namespace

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
    QByteArray veri = f.readAll();
    const bool utf8 = veri.startsWith(kUtf8Isareti);
    if (utf8)
        veri.remove(0, kUtf8Isareti.size());
    for (QByteArray satir : veri.split('\n')) {
        if (satir.endsWith('\r'))
            satir.chop(1);
        const QString metin = utf8 ? QString::fromUtf8(satir) : text::fromCp1254(satir);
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
    const bool utf8 = !kodSayfasinaSigar(notlar);
    QByteArray veri = utf8 ? kUtf8Isareti : QByteArray();
    for (const MasaustuNotu& n : notlar) {
        const QRect& a = n.alan;
        veri += QStringLiteral("@PAR=%1,%2,%3,%4\r\n").arg(a.left()).arg(a.top()).arg(a.width()).arg(a.height()).toLatin1();
        for (const QString& satir : n.satirlar)
            veri += (utf8 ? satir.toUtf8() : text::toCp1254(satir)) + "\r\n";
    }
    QSaveFile f(dosya);
    return f.open(QIODevice::WriteOnly) && text::saveFileWhole(f, veri);
}

} // namespace core
