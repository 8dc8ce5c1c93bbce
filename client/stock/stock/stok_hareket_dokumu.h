// The stock movement listing "Stok Hareket Dökümü": its parameters asked in the typed-parameter
// dialog, its SQL opened in the report engine's free-query grid. Only the date range and its
// criterion reach the SQL; the dialog's other rows are asked and left unused.
#pragma once

#include <QString>
#include <QStringList>

namespace stock {

// Picker definitions handed to the dialog as choices, as new lists.
QStringList stokhareketdokumu_ozelkodsecim(int listeNo);
QStringList stokhareketdokumu_deposecim();
QStringList stokhareketdokumu_stoksecim();
// The 18 movement kinds.
QStringList stokhareketdokumu_islemtipleri();

// One row of the dialog, in the order it is added.
struct DokumParametresi {
    QString ad, baslik, tip;
    int grup = 0; // 0-6
    QStringList secenekler;
    QString gorunen, deger;
};
QStringList stokHareketDokumuGruplari();
QList<DokumParametresi> stokHareketDokumuParametreleri();

// The SQL lines; `tarihKriteri` 1 document date, 2 dispatch date, 3 none, with the first and
// last date in SQL form; the range ends before the day after the last, so that day counts whole.
// A movement is listed under its card's main card and its account's main account, a card or
// account that names none (0 or NULL) being its own. Accounts are joined outer, so rows without one are listed. Every column
// has a name of its own: the main account's special codes 1-3 are OZELKOD1_1..OZELKOD3_1 beside
// the stock card's OZELKOD1..3.
QStringList stokHareketDokumuSql(int tarihKriteri, const QString& ilkTarih, const QString& sonTarih);

void stokhareketdokumu_ac();

} // namespace stock
