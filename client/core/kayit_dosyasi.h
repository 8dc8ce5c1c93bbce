// The save-file question of the client's windows, asked through the dialog seam, and a grid
// written whole to the chosen file as a spreadsheet (the "Excel'e Kaydet" of the list windows).
#pragma once

#include <QString>

class QTableView;
class QWidget;

namespace core {

// Seam kind of the question; its text is the proposed file, a test answers with the file in
// `value` (result 0: cancelled).
inline constexpr const char* kDosyaKaydetTuru = "dosyakaydet";

// The file the user chose, the default suffix added unless the name already ends in it (an .xls
// name becomes .xlsx when the suffix is xlsx); empty when cancelled.
QString kayitDosyasiSor(QWidget* sahip, const QString& baslik, const QString& onerilen, const QString& suzgec,
                        const QString& uzanti);

// The grid's visible columns (captions, widths) and rows as one .xlsx sheet in `dosya`, written
// whole or not at all; false with the reason in *hata. A grouped grid is written as it shows
// (group captions and sums, the rows of opened groups, the footer).
bool gridExcelKaydet(QTableView* grid, const QString& dosya, QString* hata);

// "Excel'e Kaydet" of a list window: asks the file (title "Excel'e Kaydet", the proposed name
// in the folder of the last export) and writes the grid there; a failure is shown as critical.
// True when a file was written.
bool gridExceleKaydet(QWidget* sahip, QTableView* grid, const QString& onerilenAd);

} // namespace core
