// Waybills into invoices on the store: a stored merged invoice reads its waybill rows into brx
// and shows them summed in rx; a waybill is saved and turned into its invoice in one
// transaction, so a failure leaves neither the save nor the conversion.
#include "invoices/invoice_store.h"

#include "invoices/document_kinds.h"
#include "invoices/waybill_merge.h"

#include "db/connection.h"
#include "db/dialect.h"

namespace invoices {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

} // namespace

bool InvoiceStore::birlesikKalemleriOku(qint64 faturaId, QString& hata)
{
    imlecSatiri_ = -1;
    birdenFazlaDepo_ = false;
    // The invoice's own rows came from several waybills: its warehouse stays "several".
    qint64 tekDepo = 0;
    if (!WaybillMerge::irsaliyeKalemleriniOku(connection(), {faturaId}, false, brx_, tekDepo, hata))
        return false;
    WaybillMerge::birlesikKalemleriKur(brx_, rx_);
    return true;
}

bool InvoiceStore::irsaliyeyiFaturalastir(const QString& kullanici)
{
    if (faturalasanKod(degerler_.evrakTipi).isEmpty()) {
        setHata(s("Sadece irsaliyeler faturalaştırılabilir."));
        return false;
    }
    // A stored row whose stock card is gone would become an invoice line of no card: the
    // conversion is refused, nothing written.
    if (!yeni()) {
        const QString eksik = WaybillMerge::eksikKartDenetle(connection(), id());
        if (!eksik.isEmpty()) {
            setHata(eksik);
            return false;
        }
    }
    faturalastir_ = true;
    faturalastirmaHareketi_ = 0;
    const bool yazildi = yeni() ? yeniKaydet(kullanici) : duzeltKaydet(kullanici);
    faturalastir_ = false;
    return yazildi;
}

// Inside the save's transaction, after the waybill's rows: the invoice's movement (its own ID as
// ISLEMID, the creator and server time in the insert), the header's kind and movement, and the
// stock rows' kind.
bool InvoiceStore::faturalastirmaYaz(qint64 faturaId, QString& hata)
{
    InvoiceValues v = degerler_;
    v.evrakTipi = faturalasanKod(degerler_.evrakTipi);
    const qint64 hareket = hareketEkle(v, hata);
    if (hareket <= 0)
        return false;
    db::Connection& c = connection();
    if (!c.exec(s("UPDATE fatura SET CHISLEMID=?,ISLEMTIPI=?,ISLEMTIPIA=?,TERMINALID=?,") +
                    core::damgaAtamasi(core::Damga::Degisiklik, c.dialect()) + s(" WHERE ID=?"),
                {hareket, islemTipiVer(v.evrakTipi), islemTipiAdiVer(v.evrakTipi), v.terminalId, kaydeden(), faturaId}) ||
        !c.exec(s("UPDATE stokhareket SET ISLEMTIPI=2,ISLEMTIPIA='Fatura',TIP=? WHERE FATURAID=?"),
                {v.evrakTipi, faturaId})) {
        hata = c.lastError();
        return false;
    }
    faturalastirmaHareketi_ = hareket;
    return true;
}

} // namespace invoices
