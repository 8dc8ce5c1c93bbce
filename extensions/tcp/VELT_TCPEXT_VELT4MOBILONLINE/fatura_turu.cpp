// The table of document kinds written by terminal invoices (texts as the documents show them).
#include "fatura_turu.h"

namespace mobil {

namespace {
// Shared because an invoice's stock movements carry the matching waybill's text: "SF" writes
// kSatisIrs to its lines, while "SI" uses it for header and lines alike.
constexpr const char* kSatisIrs = "Online Terminal Satış İrsaliyesi";
constexpr const char* kAlisIrs = "Online Terminal Alış İrsaliyesi";
constexpr const char* kSatisIadeIrs = "Online Terminal Satış İade İrsaliyesi";
constexpr const char* kAlisIadeIrs = "Online Terminal Alış İade İrsaliyesi";
constexpr const char* kPerakende = "Online Terminal Perakende Satış Fişi";

// Goods come in for purchases and sales returns; of these the invoices credit the customer and the
// outgoing ones debit. "PS" has a side too, so fatura() holds for it. islemTipi is stored in the
// header and passed to the ownership check, so renumbering a row would mismatch stored documents.
const FaturaTuru kTurler[] = {
    {"AF", "F1", 1, "Alış", CariYon::Alacak, true, "Alış Faturası", "Online Terminal Alış Faturası", kAlisIrs},
    {"SF", "F2", 2, "Satış", CariYon::Borc, false, "Satış Faturası", "Online Terminal Satış Faturası", kSatisIrs},
    {"AIF", "F3", 3, "Alış İade", CariYon::Borc, false, "Alış İade Faturası", "Online Terminal Alış İade Faturası",
     kAlisIadeIrs},
    {"SIF", "F4", 4, "Satış İade", CariYon::Alacak, true, "Satış İade Faturası",
     "Online Terminal Satış İade Faturası", kSatisIadeIrs},
    {"AI", "I1", 5, "Alış İrs.", CariYon::Yok, true, "Alış İrsaliyesi", kAlisIrs, kAlisIrs},
    {"SI", "I2", 6, "Satış İrs.", CariYon::Yok, false, "Satış İrsaliyesi", kSatisIrs, kSatisIrs},
    {"AII", "I3", 7, "Alış İade İrs.", CariYon::Yok, false, "Alış İade İrsaliyesi", kAlisIadeIrs, kAlisIadeIrs},
    {"SII", "I4", 8, "Satış İade İrs.", CariYon::Yok, true, "Satış İade İrsaliyesi", kSatisIadeIrs, kSatisIadeIrs},
    {"PS", "FB", 9, "Per.Satış", CariYon::Borc, false, "Perakende Satış Fişi", kPerakende, kPerakende},
};
} // namespace

// The pointer leads into the static table, so FaturaKaydi::tur can keep it until the deferred
// write.
const FaturaTuru* faturaTuru(const QString& kod)
{
    // Whole codes are compared, case included: "SI" never matches "SIF", whatever the row order.
    for (const FaturaTuru& t : kTurler)
        if (kod == QLatin1String(t.kod))
            return &t;
    // fatura_hazirla turns null into a step answering 0, sent as "X!0/".
    return nullptr;
}

} // namespace mobil
