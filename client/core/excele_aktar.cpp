// Tloginfrm.exceleAktar: a grid to a new workbook through the spreadsheet core that VELT_DBU's
// export uses, so both write the same captions, widths and cells.
#include "loginfrm.h"

#include "grid_sheet.h"

namespace core {

bool Tloginfrm::exceleAktar(QTableView* grid, QString* hata)
{
    QString neden;
    const QString dosya = dbu::writeNewWorkbook(
        aktarimKlasoru.isEmpty() ? dbu::defaultExportFolder() : aktarimKlasoru, QStringLiteral("VELT"),
        [grid](dbu::XlsxWriter& w, QString* error) { return dbu::writeGridSheet(w, grid, 0, error); }, &neden);
    if (dosya.isEmpty()) {
        if (hata)
            *hata = neden;
        return false;
    }
    sonAktarimDosyasi = dosya;
    return true;
}

} // namespace core
