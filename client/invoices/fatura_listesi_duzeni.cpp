// Reading and writing the invoice list's column layout file.
#include "invoices/fatura_listesi_duzeni.h"

#include "text/save_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

namespace invoices {

// Keeps the invoice list's column layout as text lines in a file under the program's own
// directory. kolonDurumlariniYaz stores name, width and visibility, while kolonDurumlariniOku
// gives back just the visibility by name.
QString faturaListesiDuzenDosyasi()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/DATA/FaturaListesi.velttablo");
}

bool kolonDurumlariniYaz(const QString& dosya, const QList<KolonDurumu>& kolonlar)
{
    QString metin;
    // Two passes put the visible columns first and keep the given order within each group. A
    // hidden column A followed by a visible B of width 80 gives "ALAN=B,80,1" and then A's line.
    for (bool gorunur : {true, false})
        for (const KolonDurumu& k : kolonlar)
            if (k.gorunur == gorunur)
                metin += QStringLiteral("ALAN=%1,%2,%3\r\n").arg(k.alan).arg(k.genislik).arg(gorunur ? 1 : 0);
    QDir().mkpath(QFileInfo(dosya).absolutePath());
    QSaveFile f(dosya);
    return f.open(QIODevice::WriteOnly) && text::saveFileWhole(f, metin.toUtf8());
}

QHash<QString, bool> kolonDurumlariniOku(const QString& dosya)
{
    QHash<QString, bool> out;
    QFile f(dosya);
    // A file that can't be opened gives an empty result, the same as one without column lines.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return out;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString satir = in.readLine().trimmed();
        const qsizetype esit = satir.indexOf(u'=');
        if (esit < 0 || satir.left(esit) != QLatin1String("ALAN"))
            continue;
        const QStringList parcalar = satir.mid(esit + 1).split(u',');
        if (parcalar.size() < 3 || parcalar.at(0).isEmpty())
            continue;
        // The width is not read back. If a name occurs twice, the later line wins.
        out.insert(parcalar.at(0), parcalar.at(2) == QLatin1String("1"));
    }
    return out;
}

} // namespace invoices
