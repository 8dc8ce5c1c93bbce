// The fifteen special-code kinds (stokozelkod.OZELKODNO 1 to 15): the name each has in the
// special-code settings, the record columns that carry its values (counted and rewritten when a
// value is renamed), the column of the mobile terminals' default codes rewritten with them, and
// its caption column in the one-row table stokozelkodaciklama. Plain data, read by the settings
// dialog and by the account and stock lists.
#pragma once

#include <QList>
#include <QString>

namespace accounts {

// A record column that carries a kind's values, and the words after its count in the rename
// question (" stok kartı, ", " cari kartı, ", ...).
struct OzelKodKayitAlani {
    QString tablo;
    QString kolon;
    QString sayimMetni;
};

struct OzelKodTuru {
    int no = 0;                          // OZELKODNO
    QString ad;                          // "Stok Özel Kodu 1", ...
    QList<OzelKodKayitAlani> kayitAlanlari; // empty: the kind's records are never rewritten
    QString terminalKolonu;              // column of table terminal, empty when none
    QString baslikKolonu;                // column of stokozelkodaciklama, empty when none
};

// Kinds 1 to 15 in the dialog's order (index = OZELKODNO - 1).
const QList<OzelKodTuru>& ozelKodTurleri();
// The kind with that number, or nullptr outside 1 to 15.
const OzelKodTuru* ozelKodTuru(int no);

} // namespace accounts
