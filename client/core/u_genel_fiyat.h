// u_genel's price lookup: a document line's unit price and three line discounts from the
// account's special price, its sales or purchase price list or the stock card, and the VAT rate
// the account's criterion imposes. Reads the firm database of the current client context; a
// failed statement throws core::DbError.
#pragma once

#include <QDate>
#include <QDateTime>

namespace core {

// What fiyat_listedegeri works on: the stock, the account's two lists and the document day.
struct FiyatListesiBaglami {
    qint64 stokId = 0;
    qint64 satisListeId = 0; // chtanim.FIYATLISTEID
    qint64 alisListeId = 0;  // chtanim.ALISFIYATLISTEID
    QDate tarih;
};

// Kind 0 the list price, 1-3 list discount 1-3: the value of the best line (highest priority,
// NULL as 0; among equals the later start, an open start earliest, then the higher ID) of the
// side's list that is active, sets that value and is valid on the day at midnight; -1 when none. *altListeId gets the line's sub-list (0 without a line).
double fiyat_listedegeri(const FiyatListesiBaglami& baglam, int tur, bool alis, qint64* altListeId = nullptr);

// Writes only the values a rule gives: the card's and the list's discounts where the account's
// flag n is set, then the price (sales: special price, positive list price, the criterion's card
// price; purchase: positive purchase-list price, FIYATALIS). List prices are rounded to 4
// decimals and list discounts to 2.
void fiyat_bul(qint64 chId, qint64 stokId, bool alis, double& fiyat, double& iskonto1, double& iskonto2,
               double& iskonto3, const QDateTime& tarih);

// The VAT rate of the account's KDVKRITERI: 0 (and a missing account) -1, which means the stock
// line's own rate; 1 KDVYUZDE2, 2 KDVYUZDE3 of the stock card; any other value 0.
double ver_carikdvyuzde(qint64 chId, qint64 stokId);

} // namespace core
