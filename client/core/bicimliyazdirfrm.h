// Tbicimliyazdirfrm: the formatted print of a grid. It places the grid's visible columns on an
// A4 page as they are seen (titles, widths, alignment), at most 18 and only those that fit,
// asking or telling the user as it goes, and shows the print preview; the user prints from there.
#pragma once

#include "bicimli_rapor.h"

#include <memory>

class QPrintPreviewDialog;
class QPrinter;
class QTableView;
class QWidget;

namespace core {

class Tbicimliyazdirfrm {
public:
    // The grid's print preview, portrait ("A4 Kağıdına Dikey") or landscape ("A4 Kağıdına
    // Yatay"). False when the user chose not to go on with more than 18 columns.
    bool gridYazdir(QTableView* grid, bool dikey, const QString& baslik);

    // The report of the latest call, as the preview shows it.
    const BicimliRapor& rapor() const { return rapor_; }
    // A preview window of the report (the preview's own modal run is up to the caller); its
    // print button sends the pages as a list's preview does (sayfa_baskisi.h).
    std::unique_ptr<QPrintPreviewDialog> onizleme(QWidget* sahip = nullptr) const;

private:
    bool sutunlariYerlestir(QTableView* grid);
    void satirlariOku(QTableView* grid);
    void onizlemeGoster() const;
    QString ozet() const; // "n sütun, m kayıt"

    BicimliRapor rapor_;
};

// The one instance of the client, made on first use.
Tbicimliyazdirfrm& bicimliyazdirfrm();

} // namespace core
