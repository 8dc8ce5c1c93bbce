// The dates a slip's save asks the day limit for (yetki_surelikontrol), shared by the warehouse
// and the production slip windows.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>

namespace stock {

// A new slip: the date it gets. A saved slip: its stored date and, when moved, the date it is
// moved to too, so a slip cannot be moved back into a closed period that a new slip of that
// date could not enter.
inline QList<QDateTime> gunSiniriTarihleri(bool kayitli, const QDate& kayitliTarih, const QDate& tarih)
{
    QList<QDateTime> tarihler{QDateTime(kayitli ? kayitliTarih : tarih, QTime(0, 0))};
    if (kayitli && tarih != kayitliTarih)
        tarihler << QDateTime(tarih, QTime(0, 0));
    return tarihler;
}

} // namespace stock
