// The "Hesap Detay" statement of one account card: its movements of a date range on the core's
// list page, under the title "Cari Hesap Ekstresi" with the card and the range in its header
// lines and the debit, credit and balance totals in its "Toplam" footer.
#pragma once

#include "sayfa_baskisi.h"

#include <QDate>
#include <QString>

namespace db { class Connection; }

namespace accounts {

// The statement of card `id` from `ilk` to the end of `son`; `hata` gets the database's message
// when a query fails (the print then has no rows). `duzenlenme` is printed as the statement's
// date and time.
core::ListeBaskisi hesapDetayBaskisi(db::Connection& c, qint64 id, const QDate& ilk, const QDate& son,
                                     const QString& firma, const QDateTime& duzenlenme, QString* hata = nullptr);

} // namespace accounts
