// The demo firm's first movements (opening balances of two accounts, a warehouse entry slip of
// three stock cards and a sales invoice in January, a cash collection dated today) and its two
// ready reports, so that ledgers, stock details, today's cash book and the report browser show
// rows on first use.
#pragma once

#include <QString>

namespace db { class Connection; }

namespace demo {

// The demo user's description. The login server hands it to the client as the user, so the
// client's saves stamp it into KKULLANICI; the demo's own movements carry the same.
inline QString demoUserDescription() { return QString::fromUtf8("Demo Kullanıcı"); }

// The ID of the row of `table` whose `codeColumn` holds `code`; 0 when there is none.
qint64 idOf(db::Connection& c, const char* table, const char* codeColumn, const char* code);

// Written through the client's own savers: the record writer for the opening balances (C1 and
// C2 rows of carihareket), WarehouseSlipStore for the entry slip, InvoiceStore for the sales
// invoice, TransactionPoster for the cash collection. False with the error.
bool writeDemoMovements(db::Connection& firm, QString* error);

// "Cari,Cari Hesap Bakiye Listesi.velt" and "Stok,Stok Fiyat Listesi.velt" in `hazirFolder`
// (the client's SQLRep/Hazir), each only when it is not there yet. False with the error.
bool writeDemoReports(const QString& hazirFolder, QString* error);

} // namespace demo
