// The reads and sums behind the line popups of a document: the stacked-discount result of "Daha
// Fazla İskonto", the lines with their warehouses for "Evrak İçeriği" and the scanned-barcode rows
// of a stored document for "Barkod Detayları". Failed reads throw core::DbError.
#pragma once

#include "db/dataset.h"

#include <QList>
#include <QStringList>

namespace db { class Connection; }

namespace invoices {

// 100 - 100 x the product of (1 - rate / 100), the product term rounded to 2 decimals; no rates: 0.
double fazlaIskontoSonucu(const QList<double>& oranlar);

// One text per line of `rx`, each field followed by "|": code, name, base unit, the three line
// discounts, base quantity, base price, amount, the warehouse code and name (the line's own when
// it has one other than the document's `depoId`), serial number, expiry date (empty when none),
// extra description, colour, size, pattern.
QStringList evrakIcerigiSatirlari(db::Connection& baglanti, const db::Dataset& rx, qint64 depoId);

// The barcode-detail rows of document `faturaId` in the order they were scanned: STOKID,
// STOKKOD, STOKISIM, MIKTAR and the card's BIRIM. A document not saved yet (ID 0) has none.
db::Dataset barkodDetaylari(db::Connection& baglanti, qint64 faturaId);

} // namespace invoices
