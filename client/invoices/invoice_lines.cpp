// The field lists of rx and brx and the empty datasets made from them.
#include "invoices/invoice_lines.h"

#include "document_totals.h"

#include "db/dataset.h"

#include <QStringList>

#include <cmath>

namespace invoices {
namespace {

using T = core::AlanTuru;

// Only the names are used: the dataset gets one column per field in list order. The types and
// lengths in the list do not reach it.
db::Dataset bos(const QList<SatirAlani>& alanlar)
{
    QStringList adlar;
    for (const SatirAlani& a : alanlar)
        adlar << QString::fromLatin1(a.ad);
    return db::Dataset(adlar);
}

} // namespace

// Each entry holds name, type and text length, with 0 as the length of fields that are not text.
// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const QList<SatirAlani>& rxAlanlari()
{
    static const QList<SatirAlani> alanlar = {
        {"KALEMTIP", T::Tamsayi, 0},      {"ID", T::Tamsayi, 0},
        {"STOKID", T::Tamsayi, 0},        {"DEPOID", T::Tamsayi, 0},
        {"KOD", T::Metin, 100},           {"ISIM", T::Metin, 255},
        {"BIRIM", T::Metin, 20},          {"BIRIM2", T::Metin, 20},
        {"KDVYUZDE", T::Ondalik, 0},      {"KI1", T::Ondalik, 0},
        {"KI2", T::Ondalik, 0},           {"KI3", T::Ondalik, 0},
        {"MIKTAR", T::Ondalik, 0},        {"MIKTAR2", T::Ondalik, 0},
        {"FIYAT", T::Ondalik, 0},         {"FIYAT2", T::Ondalik, 0},
        {"TUTAR", T::Ondalik, 0},         {"GELIRGIDERID", T::Tamsayi, 0},
        {"BIRIMAMBALAJ", T::Metin, 20},   {"MIKTARAMBALAJ", T::Ondalik, 0},
        {"TEVKIFAT", T::Ondalik, 0},      {"EKTANIMSERINO", T::Metin, 255},
        {"EKTANIMSONKULLANMA", T::Tarih, 0}, {"EKTANIMEKACIKLAMA", T::Metin, 255},
        {"EKTANIMRENK", T::Metin, 50},    {"EKTANIMBEDEN", T::Metin, 50},
        {"EKTANIMDESEN", T::Metin, 50},   {"EKTANIMPARTINO", T::Metin, 50},
        {"KAMPANYATIP", T::Tamsayi, 0},   {"KAMPANYAID", T::Tamsayi, 0},
        {"DEPOISIM", T::Metin, 20},       {"KALEMOZELKOD", T::Metin, 100},
        {"OTV", T::Ondalik, 0},           {"OZELMATRAH", T::Ondalik, 0},
        {"KAYITID", T::Tamsayi, 0}, // the stored row of the line (0: none), in its kind's table
    };
    return alanlar;
}

// These are the unsummed waybill rows behind a merged invoice: IRSALIYEID ties a row to its
// waybill, while rx shows the rows added up. The names differ from rx, for example STOKKOD for KOD
// and I1 for KI1, so a field name of one list cannot be assumed in the other.
const QList<SatirAlani>& brxAlanlari()
{
    static const QList<SatirAlani> alanlar = {
        {"SID", T::Tamsayi, 0},         {"IRSALIYEID", T::Tamsayi, 0}, {"STOKID", T::Tamsayi, 0},
        {"STOKKOD", T::Metin, 100},     {"STOKISIM", T::Metin, 255},   {"BIRIM", T::Metin, 20},
        {"BIRIMAMBALAJ", T::Metin, 20}, {"MIKTAR", T::Ondalik, 0},     {"MIKTARAMBALAJ", T::Ondalik, 0},
        {"FIYAT", T::Ondalik, 0},       {"KDV", T::Ondalik, 0},        {"I1", T::Ondalik, 0},
        {"I2", T::Ondalik, 0},          {"I3", T::Ondalik, 0},         {"DUZELT", T::Tamsayi, 0},
        {"TEVKIFAT", T::Ondalik, 0},    {"TEVKIFATYUZDE", T::Ondalik, 0}, {"DEPOZITO", T::Tamsayi, 0},
        {"TUTAR", T::Ondalik, 0}, // the row's amount as its waybill stored it (see WaybillMerge::satirTutari)
    };
    return alanlar;
}

db::Dataset yeniRx() { return bos(rxAlanlari()); }
db::Dataset yeniBrx() { return bos(brxAlanlari()); }

// Gives distinct card IDs in order of first appearance, ready to bind to an IN list. Lines with
// STOKID 5, 0, 3, 5 give 5, 3.
QVariantList stokIdleri(const db::Dataset& rx)
{
    const int c = rx.fieldIndex(QStringLiteral("STOKID"));
    QVariantList idler;
    for (int r = 0; r < rx.recordCount(); ++r) {
        const qint64 id = db::Dataset::toInteger(rx.valueAt(r, c));
        // Zero or a negative number means the line has no stock card to look up.
        if (id > 0 && !idler.contains(id))
            idler << id;
    }
    return idler;
}

// Normally the product of quantity and price. When the totals rule accepts the given amount as the
// one behind a cut price, that amount is returned, so that rounding in the price does not alter
// it.
double fiyatKereMiktar(double miktar, double fiyat, double tutar)
{
    const double carpim = miktar * fiyat;
    // Sizes are compared without sign, and the result takes the product's sign. Quantity -3, price
    // 3.33 and amount 10 have the product -9.99; if the rule accepts the amount, the result is
    // -10.
    if (core::kesikFiyatTutari(std::fabs(tutar), std::fabs(carpim), miktar))
        return std::copysign(std::fabs(tutar), carpim);
    return carpim;
}

} // namespace invoices
