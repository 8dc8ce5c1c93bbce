// The amount campaigns' document and their free-goods line in rx.
#include "invoices/invoice_campaigns.h"

#include "invoices/document_kinds.h"
#include "invoices/invoice_lines.h"
#include "invoices/invoice_store.h"
#include "invoices/line_add.h"

#include "db/dataset.h"

namespace invoices {

core::KampanyaBelgesi InvoiceCampaigns::kampanyaBelgesi(const db::Dataset& rx, const InvoiceValues& v)
{
    core::KampanyaBelgesi b;
    b.kalemler = rx;
    b.iskonto1 = v.iskonto1;
    b.iskonto2 = v.iskonto2;
    b.kdvDahil = v.kdvDahil;
    b.alis = alisFiyatiMi(v.evrakTipi);
    b.cariId = v.cariId;
    // The document has a date but no time of day, so the campaign sees it at midnight.
    b.tarih = QDateTime(v.tarih, QTime(0, 0));
    return b;
}

// Adds one line to rx from the campaign item k. The packaging fields and the withholding rate come
// from the editor state e instead.
void InvoiceCampaigns::mfKalemiEkle(db::Dataset& rx, const LineEditorState& e, const core::KampanyaKalemi& k)
{
    // Taken before the append, so the new row plays no part in the search: a largest number of 7
    // gives 8.
    const int no = LineAdd::enBuyukKalemNo(rx) + 1;
    // The editor's first unit name wins; the item's own unit is used only when that list is empty.
    const QString birim = e.birimAdlari.value(0, k.birim);
    rx.append();
    // setValue writes to the current row, so the cursor has to stand on the appended one.
    rx.last();
    // Unit, quantity and price each go into both of their fields. Fields outside this list, such
    // as KAYITID, are not set here.
    const QList<QPair<const char*, QVariant>> d{
        {"KALEMTIP", StokKalemi}, {"ID", no},          {"STOKID", k.stokId},        {"DEPOID", 0},
        {"KOD", k.kod},           {"ISIM", k.isim},    {"BIRIM", birim},            {"BIRIM2", birim},
        {"KDVYUZDE", k.kdvYuzde}, {"KI1", k.ki1},      {"KI2", k.ki2},              {"KI3", k.ki3},
        {"MIKTAR", k.miktar},     {"MIKTAR2", k.miktar}, {"FIYAT", k.fiyat},        {"FIYAT2", k.fiyat},
        {"TUTAR", k.tutar},       {"GELIRGIDERID", 0}, {"BIRIMAMBALAJ", e.ambalajBirim},
        {"MIKTARAMBALAJ", e.ambalajMiktar},            {"TEVKIFAT", e.tevkifat},    {"KAMPANYATIP", k.kampanyaTip},
        {"KAMPANYAID", k.kampanyaId}};
    for (const auto& [alan, deger] : d)
        rx.setValue(QLatin1String(alan), deger);
}

} // namespace invoices
