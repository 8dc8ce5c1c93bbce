// The widths come from the firm schema's column index; a value that is no text is not measured.
#include "frame/metin_genisligi.h"

#include "frame/kayit_hatasi.h"

#include "dbupdate/firm_schema.h"

#include <QHash>

namespace tcpext {

namespace {

// The widths known of one table, kept per thread by the names as the caller writes them: a
// record measures tens of texts, and the schema's index first folds both names into a new key,
// some half a microsecond a text on the SQLite writer's turn. A connection thread asks about the
// same few tables, so a record's texts look their table up once.
QHash<QString, int>& bilinenGenislikler(const QString& tablo)
{
    thread_local QHash<QString, QHash<QString, int>> bilinen;
    return bilinen[tablo];
}

int genislik(QHash<QString, int>& tablonun, const QString& tablo, const QString& sutun)
{
    if (const auto it = tablonun.constFind(sutun); it != tablonun.cend())
        return *it;
    const int g = dbupdate::currentFirmColumnWidth(tablo, sutun);
    tablonun.insert(sutun, g);
    return g;
}

} // namespace

int metinGenisligi(const QString& tablo, const QString& sutun)
{
    return genislik(bilinenGenislikler(tablo), tablo, sutun);
}

void genislikleriDenetle(const QString& tablo, const QStringList& sutunlar, const QVariantList& degerler)
{
    QHash<QString, int>* tablonun = nullptr;
    for (qsizetype i = 0; i < sutunlar.size() && i < degerler.size(); ++i) {
        const QVariant& v = degerler.at(i);
        if (v.typeId() != QMetaType::QString)
            continue;
        const qsizetype uzunluk = v.toString().size();
        if (uzunluk <= 1)
            continue; // every text column takes one character
        if (!tablonun)
            tablonun = &bilinenGenislikler(tablo);
        const int g = genislik(*tablonun, tablo, sutunlar.at(i));
        if (g > 0 && uzunluk > g)
            throw KayitHatasi(QStringLiteral("%1.%2 en fazla %3 karakter olabilir; gelen metin %4 karakter")
                                  .arg(tablo, sutunlar.at(i))
                                  .arg(g)
                                  .arg(uzunluk));
    }
}

} // namespace tcpext
