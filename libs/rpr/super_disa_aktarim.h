// Grid exports of the super report window: the save dialog of each format (title, filter and
// extension), then the grid's shown rows written as HTML, XML or a workbook. The workbook is the
// database utilities library's writer, reached through its export when the host has loaded it.
#pragma once

#include <QString>

namespace grid { class GroupTableView; }

namespace rpr {

enum class DisaAktarim { Excel, Html, Xml };

// Asks for the file and writes it; cancelling writes nothing. With groups collapsed it asks
// whether their rows go out too. A failure shows its box.
bool gridiDisaAktar(const grid::GroupTableView& gorunum, const QString& baslik, DisaAktarim tur);

} // namespace rpr
