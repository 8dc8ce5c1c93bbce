// The history of issued permissions as a report definition held in memory, and its opening in
// the report engine over the window that owns it.
#pragma once

#include <QStringList>

class QWidget;
namespace db {
class Dialect;
}

namespace terminalyetki {

// The definition's lines: header keys, descriptions, the select with the kind names and the
// conditional filter lines, the columns and the parameters with their embedded pickers; the
// SQL in the subset both engines run, the time of day written by `dialect`.
QStringList yetkigecmisi_tanimi(const db::Dialect& dialect);

// Makes `sahip` the report's owner and opens the definition with an empty value list.
QWidget* yetkigecmisi_raporac(QWidget* sahip, const db::Dialect& dialect);

} // namespace terminalyetki
