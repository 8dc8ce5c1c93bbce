// Pickers of price lists (fiyatliste) and their dated sub-lists (fiyataltliste), of a document
// line's price (the stock card's prices, the account's special price, the lists' prices, or earlier
// invoice lines; free entry), of campaigns (kampanyatanim) and the campaign lines a document
// qualifies for, and of barcode templates (barkodtanim).
#pragma once

#include <QList>
#include <QString>

namespace core { class SecTanim; }

qint64 sec_fiyatlistesi(const QString& ilkMetin, bool otomatik, bool pasiflerDahil);
// -1 for the row "<Alış Fiyat Listesi>" (the stock cards' purchase price in place of a list).
qint64 sec_fiyatlistesialisli(const QString& ilkMetin, bool otomatik, bool pasiflerDahil);
qint64 sec_fiyataltliste(const QString& ilkMetin, bool otomatik, bool pasiflerDahil, qint64 fiyatListeId);
// The price pickers give the chosen or typed price (read with either decimal separator, 0 when it
// is no number), or -1 when nothing was chosen, so that a chosen 0 stays 0.
double sec_stokfiyati(qint64 cariId, qint64 stokId);
// Earlier lines of purchase (F1) or sales (F2) invoices of this account for the stock.
double sec_oncekifiyat(qint64 cariId, qint64 stokId, bool alis);
// Earlier purchase and sales invoice lines of every account for the stock.
double sec_oncekifiyattum(qint64 stokId);
qint64 sec_kampanya(const QString& ilkMetin, bool otomatik, bool pasiflerDahil);
// Multiple choice among the campaign lines `kalemIdleri` of active campaigns: the chosen line
// IDs, each followed by "|"; an empty text when none was chosen.
QString sec_uygunkampanya(const QList<qint64>& kalemIdleri, const QString& onSecim);
qint64 sec_barkodsablon(const QString& ilkMetin, bool pasiflerDahil, qint64 ilkAnahtar, bool otomatik);

namespace core {
SecTanim fiyatListesiTanimi(bool pasiflerDahil);
SecTanim fiyatListesiAlisliTanimi(bool pasiflerDahil);
SecTanim fiyatAltListeTanimi(bool pasiflerDahil, qint64 fiyatListeId);
SecTanim stokFiyatiTanimi(qint64 cariId, qint64 stokId);
SecTanim oncekiFiyatTanimi(qint64 cariId, qint64 stokId, bool alis);
SecTanim oncekiFiyatTumTanimi(qint64 stokId);
SecTanim kampanyaTanimi(bool pasiflerDahil);
SecTanim uygunKampanyaTanimi(const QList<qint64>& kalemIdleri, const QString& onSecim);
SecTanim barkodSablonTanimi(bool pasiflerDahil);
} // namespace core
