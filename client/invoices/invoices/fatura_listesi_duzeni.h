// The invoice list's layout file DATA/FaturaListesi.velttablo: one line "ALAN=key,width,flag" per
// chooser column, the visible ones first, each group in chooser order. Written whole (a new file
// renamed over the old one), read line by line with unknown or malformed lines skipped.
#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace invoices {

struct KolonDurumu {
    QString alan;
    int genislik = 0;
    bool gorunur = true;
};

// The file under the program's folder.
QString faturaListesiDuzenDosyasi();
// False when the file could not be written (the earlier file then stays as it was).
bool kolonDurumlariniYaz(const QString& dosya, const QList<KolonDurumu>& kolonlar);
// Column key → visible, a later line for a key overriding an earlier one; empty without a file.
QHash<QString, bool> kolonDurumlariniOku(const QString& dosya);

} // namespace invoices
