// OrderLineEntry: the entry of one order line from its card, without a window: a stock card
// read and priced for the account, an income/expense card, the package of a scanned barcode,
// the card's package unit and extra description asked before a stock line is committed, and the
// lines with their warehouses for "Evrak İçeriği". Errors and questions go through the common
// dialogs (scm_*), so the dialog seam answers them.
#pragma once

#include "orders/order_lines.h"

#include <QDate>

namespace orders {

// Whom and when a stock line is priced for.
struct Fiyatlama {
    qint64 cariId = 0;
    bool alis = false; // a purchase order: the purchase side of the price lookup
    QDate tarih;
};

class OrderLineEntry {
public:
    explicit OrderLineEntry(db::Connection& c) : c_(c) {}

    // An empty entry keeping the line warehouse of `g` (a "Farklı Depoya Kaydet" choice stays).
    static KalemGirisi bos(const KalemGirisi& g);
    // The base unit's price of an entry (its own price for a unit without multiplier or divisor).
    static double temelFiyat(const KalemGirisi& g);

    // The stock card into an empty entry keeping the line warehouse of `g`: code, name, units at
    // the base unit, the account's VAT rate (else the card's), the price and line discounts of
    // the price lookup, quantity and amount 0. False with `g` untouched when the card is missing;
    // a failed look-up shows its error and leaves the price 0.
    bool stokKarti(qint64 stokId, const Fiyatlama& f, KalemGirisi& g) const;
    // The income/expense card: its code, name and VAT rate, quantity 1, no stock and no line
    // warehouse. False with `g` untouched when the card is missing.
    bool hizmetKarti(qint64 kartId, KalemGirisi& g) const;
    // A scanned barcode of a packaged card: package unit 1 or 2 by the barcode's `slot`, one package.
    void barkodAmbalaji(qint64 stokId, unsigned char slot, KalemGirisi& g) const;
    // Before a stock line is committed: the extra description dropped when the card has none,
    // the package unit and count asked in "İkinci Birim Girişi" for a packaged card, the extra
    // description asked for a card that has one. False when the clerk cancels either (a cancelled
    // package clears the entry's package).
    bool kartEkleri(KalemGirisi& g) const;
    // The lines as "KOD|ISIM|BIRIM|KI1|KI2|KI3|MIKTAR|FIYAT|TUTAR|DEPOKOD|DEPOISIM|", a line
    // without a warehouse of its own in the order's `evrakDepoId`.
    QStringList depoKalemleri(const db::Dataset& rx, qint64 evrakDepoId) const;
    // Before line `satir` of `rx` moves back into the entry: the refusal of a stock line whose
    // unit its card no longer lists (empty when it may move). In another unit of the list its
    // quantity would count with other factors; a base-unit line counts the same under a new name.
    QString birimKullanilmiyor(const db::Dataset& rx, int satir) const;

private:
    db::Connection& c_;
};

} // namespace orders
