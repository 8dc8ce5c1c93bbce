// The demo firm's print layouts: the five records the layout designer seeds, layout 1 designed
// for a plain A4 sales invoice and waybill (firm line, account, numbers, dates, lines, totals,
// VAT and the amount in words), so that the first "Yazdır [Ctrl-P]" prints a readable page.
#pragma once

#include <QString>

namespace db { class Connection; }

namespace demo {

// Through the designer's own saver (invoices::LayoutDesign); a table that holds layouts
// already stays as it is. False with the error.
bool writeDemoLayout(db::Connection& firm, const QString& firmName, QString* error);

} // namespace demo
