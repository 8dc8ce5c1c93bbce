// The card-group kinds (grup.GRUPTIP -1 to 5): the name in "Yeni Grup", the caption of the
// group window, and the table whose ID, code and name columns the members come from.
#pragma once

#include <QString>

namespace accounts {

struct GrupTuru {
    int tip = -1;
    QString ad;        // "Cari Hesap Grubu", ... (empty for -1)
    QString baslik;    // "Cari Kart Grubu", ...; "Grup Kartı" for -1
    QString tablo;     // member table, empty for -1
    QString kodKolonu;
    QString isimKolonu;
};

// Kinds -1 to 5; any other number gives kind -1.
const GrupTuru& grupTuru(int tip);
// The window caption: the kind's caption with " [name]" once the group is saved or opened;
// "Yeni " before it while new (kind -1 keeps "Grup Kartı").
QString grupPencereBasligi(int tip, bool yeni, const QString& isim);

} // namespace accounts
