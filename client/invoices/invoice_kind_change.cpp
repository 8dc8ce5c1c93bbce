// The kind change of the older invoice list: each pair's statements run together in one
// transaction, so a document never ends half an invoice and half a waybill.
#include "invoices/invoice_kind_change.h"

#include "invoices/document_kinds.h"
#include "invoices/invoice_store.h"

#include "u_yetki.h"

#include "db/connection.h"

namespace invoices {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

} // namespace

// The pairs are directed, current kind first. Kinds 5 and 6 occur only as targets, so a document
// of those kinds has no way out through this table.
bool InvoiceKindChange::ciftVar(int mevcut, int hedef)
{
    static const int ciftler[][2] = {{1, 4}, {1, 5}, {2, 3}, {2, 6}, {3, 2}, {3, 6}, {4, 1}, {4, 5}};
    for (const auto& c : ciftler)
        if (c[0] == mevcut && c[1] == hedef)
            return true;
    return false;
}

InvoiceKindChange::InvoiceKindChange(db::Connection& baglanti, qint64 faturaId) : c_(baglanti), faturaId_(faturaId) {}

// Has to succeed before denetle or degistir, which decide from the kind, movement, lock and merged
// flag stored here.
bool InvoiceKindChange::oku()
{
    db::Dataset d;
    if (!faturaBasligiOku(c_, faturaId_, s("ISLEMTIPI,CHISLEMID,KILITLI,TOPLUFATURA"), d, hata_))
        return false;
    islemTipi_ = int(d.integer(s("ISLEMTIPI")));
    cariIslemId_ = d.integer(s("CHISLEMID"));
    kilitli_ = d.integer(s("KILITLI")) != 0;
    topluFatura_ = d.integer(s("TOPLUFATURA")) != 0;
    return true;
}

// An empty text means no objection. Whether the pair exists is not judged here; degistir asks
// ciftVar for that.
QString InvoiceKindChange::denetle(int hedef) const
{
    if (hedef == islemTipi_)
        return s("Fatura/İrsaliye kendi tipine dönüştürülemez");
    if (!tipiDegisebilir())
        return s("İrsaliyelerden birleştirilen faturaların tipi değiştirilemez. İşleme devam edilmeyecek");
    return {};
}

// Kinds 1 and 4 share one group of targets, 2 and 3 the other. The document's own kind is in the
// answer too, although denetle refuses it.
bool InvoiceKindChange::hedefGosterilir(int islemTipi, int hedef)
{
    if (islemTipi == 1 || islemTipi == 4)
        return hedef == 1 || hedef == 4 || hedef == 5;
    if (islemTipi == 2 || islemTipi == 3)
        return hedef == 2 || hedef == 3 || hedef == 6;
    return false;
}

// Keeps the error of the failing statement. The false result ends the && chains in degistir, so no
// later statement overwrites that error.
bool InvoiceKindChange::calistir(const QString& sql, const QVariantList& p)
{
    if (c_.exec(sql, p))
        return true;
    hata_ = c_.lastError();
    return false;
}

// All refusals come before the transaction opens, so a refused change has written nothing.
bool InvoiceKindChange::degistir(int hedef)
{
    hata_ = denetle(hedef);
    // A pair missing from the table returns false with hata_ empty; only denetle's objections
    // carry a text.
    if (!hata_.isEmpty() || !ciftVar(islemTipi_, hedef))
        return false;
    if (kilitli_) {
        hata_ = s("Üzerinde Çalıştığınız Evrak Değitirilmemesi İçin Kilitlenmiş");
        return false;
    }
    // The right is asked for the kind the document has now, not for the target, and a refusal
    // leaves hata_ empty.
    if (!core::yetki_harduzeltme(kayitliEvrakTipi(c_, islemTipi_, cariIslemId_)))
        return false;
    const QString kod = faturaKodu(hedef);
    db::Transaction islem(c_);
    if (!islem.started()) {
        hata_ = c_.lastError();
        return false;
    }
    bool yapildi = false;
    // Turning into a waybill removes the account movement, so CHISLEMID is set to 0 in the same
    // transaction; otherwise the header would point to a deleted row.
    if (irsaliyeyeCevirir(hedef)) {
        yapildi = calistir(s("DELETE FROM carihareket WHERE ID=?"), {cariIslemId_}) &&
                  calistir(s("UPDATE fatura SET CHISLEMID=0,ISLEMTIPI=?,ISLEMTIPIA=? WHERE ID=?"),
                           {hedef, islemTipiAdiVer(kod), faturaId_}) &&
                  calistir(s("UPDATE stokhareket SET ISLEMTIPI=4,ISLEMTIPIA=?,TIP=? WHERE FATURAID=?"),
                           {s("İrsaliye"), kod, faturaId_});
    } else {
        // Here the movement stays. Header, stock rows and movement all take the new code, so the
        // three tables agree on the kind.
        yapildi = calistir(s("UPDATE fatura SET ISLEMTIPI=?,ISLEMTIPIA=? WHERE ID=?"),
                           {hedef, islemTipiAdiVer(kod), faturaId_}) &&
                  calistir(s("UPDATE stokhareket SET TIP=? WHERE FATURAID=?"), {kod, faturaId_}) &&
                  calistir(s("UPDATE carihareket SET TIP=? WHERE ID=?"), {kod, cariIslemId_});
    }
    // Returning without the commit leaves the statements that did succeed uncommitted.
    if (!yapildi)
        return false;
    if (!islem.commit()) {
        hata_ = c_.lastError();
        return false;
    }
    return true;
}

} // namespace invoices
