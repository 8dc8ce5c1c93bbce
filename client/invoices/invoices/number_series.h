// The document numbers of this workstation: the shared sequence (the newest stored number with
// the typed prefix) or the private series kept in DATA/faturano.velt and DATA/irsaliyeno.velt.
// F2 takes the next number, F6 switches the workstation between the two, and a save writes the
// number it used back into the kind's private file. No window is needed.
#pragma once

#include <QString>

namespace invoices {

class NumberSeries {
public:
    // The private series is on while the invoice file exists.
    static bool ozelSeri();
    // The next number of the invoice or waybill series after the typed prefix.
    static QString sonraki(bool irsaliye, const QString& onEk);
    // F6: the private series on (both files with "FF000001") or off (both files deleted).
    // `ozel` tells which it is now; false with `hata` when a file cannot be written or removed.
    static bool degistir(bool& ozel, QString& hata);
    // After a save: a waybill writes its waybill number into irsaliyeno.velt, another kind its
    // invoice number into faturano.velt, only for a new document or a number taken with F2 and
    // only when that file exists and the number is not blank. False with `hata` when the file
    // cannot be written.
    static bool geriYaz(const QString& evrakTipi, bool yeniEvrak, bool faturaNoSeriden, bool irsaliyeNoSeriden,
                        const QString& faturaNo, const QString& irsaliyeNo, QString& hata);
};

} // namespace invoices
