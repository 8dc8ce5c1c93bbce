// The three ways of cancelling a stored document. Every branch starts with the archive copy
// inside its own transaction: when the copy fails nothing is deleted or changed.
#include "invoices/invoice_cancel.h"

#include "invoices/document_kinds.h"
#include "invoices/invoice_rows.h"
#include "invoices/invoice_store.h"

#include "u_genel_iptal.h"

#include "db/connection.h"

namespace invoices {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// The waybill kind of an invoice kind: F1..F4 give I1..I4, any other kind none.
QString irsaliyeKarsiligi(const QString& kod)
{
    for (const char* k : {"F1", "F2", "F3", "F4"})
        if (kod == QLatin1String(k))
            return u'I' + kod.mid(1);
    return {};
}

} // namespace

InvoiceCancel::InvoiceCancel(db::Connection& baglanti, qint64 faturaId) : c_(baglanti), faturaId_(faturaId) {}

bool InvoiceCancel::oku()
{
    db::Dataset d;
    if (!faturaBasligiOku(c_, faturaId_, s("ISLEMTIPI,CHISLEMID,TOPLUFATURA"), d, hata_))
        return false;
    evrakTipi_ = kayitliEvrakTipi(c_, int(d.integer(s("ISLEMTIPI"))), d.integer(s("CHISLEMID")));
    cariIslemId_ = irsaliyeMi(evrakTipi_) ? 0 : d.integer(s("CHISLEMID"));
    topluFatura_ = d.integer(s("TOPLUFATURA")) != 0;
    // Stock lines as stored (deposit lines are not goods of a waybill).
    stokKalemiVar_ = c_.scalar(s("SELECT COUNT(*) FROM stokhareket WHERE FATURAID=? AND COALESCE(DEPOZITO,0)=0"),
                               {faturaId_})
                         .toLongLong() > 0;
    return true;
}

bool InvoiceCancel::irsaliyeSorusu() const { return stokKalemiVar_ && !irsaliyeKarsiligi(evrakTipi_).isEmpty(); }

InvoiceCancel::Yol InvoiceCancel::yol(bool irsaliyelerDeIptal) const
{
    // A merged invoice without stock rows asks nothing: its waybills were never answered for
    // and are freed, not deleted with it.
    if (topluFatura_ && !stokKalemiVar_)
        return Yol::IrsaliyeleriAyir;
    if (irsaliyelerDeIptal || !irsaliyeSorusu())
        return Yol::TumunuSil;
    return topluFatura_ ? Yol::IrsaliyeleriAyir : Yol::IrsaliyeyeDonustur;
}

bool InvoiceCancel::bagliHareketVar() const
{
    db::Dataset d;
    return c_.query(s("SELECT ID FROM carihareket WHERE FATURAID=? LIMIT 1"), d, {faturaId_}) && !d.isEmpty();
}

QString InvoiceCancel::sonrakiTip(Yol yol) const
{
    return yol == Yol::IrsaliyeyeDonustur ? irsaliyeKarsiligi(evrakTipi_) : evrakTipi_;
}

bool InvoiceCancel::calistir(const QString& sql, const QVariantList& parametreler)
{
    if (c_.exec(sql, parametreler))
        return true;
    hata_ = c_.lastError();
    return false;
}

bool InvoiceCancel::iptalEt(Yol yol)
{
    hata_.clear();
    if (yol != Yol::TumunuSil && !irsaliyeSorusu() && !(yol == Yol::IrsaliyeleriAyir && topluFatura_)) {
        hata_ = s("Bu evrak irsaliyeye dönüştürülemez.");
        return false;
    }
    db::Transaction islem(c_);
    if (!islem.started()) {
        hata_ = c_.lastError();
        return false;
    }
    if (!okunaniDenetle() || !arsivle())
        return false;
    const bool yapildi = yol == Yol::TumunuSil          ? tumunuSil()
                         : yol == Yol::IrsaliyeleriAyir ? birlesikIrsaliyeleriAyir()
                                                        : irsaliyeyeDonustur();
    if (!yapildi)
        return false;
    if (!islem.commit()) {
        hata_ = c_.lastError();
        return false;
    }
    return true;
}

// The document read again inside the transaction with its row locked, as the save does: a
// cancel, conversion or change another user committed since oku() stops this cancel, and one
// that starts later waits for it; so does a lock set since the window loaded it unlocked.
bool InvoiceCancel::okunaniDenetle()
{
    const QString tip = evrakTipi_;
    const qint64 hareket = cariIslemId_;
    const bool toplu = topluFatura_, stoklu = stokKalemiVar_;
    if (!faturaDurumuUygun(c_, faturaDurumu(c_, faturaId_, true, irsaliyeMi(tip)), hata_) || !oku())
        return false;
    if (!yuklenenKilitli_ && !faturaKilitsiz(c_, faturaId_, hata_))
        return false;
    if (evrakTipi_ == tip && cariIslemId_ == hareket && topluFatura_ == toplu && stokKalemiVar_ == stoklu)
        return true;
    hata_ = s("Üzerinde çalıştığınız evrak başka bir kullanıcı tarafından değiştirilmiş. İptal işlemine devam "
              "edilmeyecek.");
    return false;
}

// The copy joins the running transaction; its failure has shown "HATA:" and dooms it.
bool InvoiceCancel::arsivle()
{
    if (fatura_iptalkaydet(faturaId_))
        return true;
    hata_.clear();
    return false;
}

// A merged invoice's waybills go with it: their lines were the invoice's, and a header left in
// the merged state would point to an invoice that no longer exists.
bool InvoiceCancel::tumunuSil()
{
    return calistir(s("DELETE FROM stokhareket WHERE FATURAID=?"), {faturaId_}) &&
           calistir(s("DELETE FROM gelirgiderkalem WHERE FATURAID=?"), {faturaId_}) &&
           (!topluFatura_ || calistir(s("DELETE FROM fatura WHERE IRSFATURAID=? AND DURUM=-2"), {faturaId_})) &&
           calistir(s("DELETE FROM fatura WHERE ID=?"), {faturaId_}) &&
           (irsaliyeMi(evrakTipi_) || cariIslemId_ <= 0 ||
            calistir(s("DELETE FROM carihareket WHERE ID=?"), {cariIslemId_}));
}

// The stock rows go back to the waybills they came from, each taking its waybill's number
// again (read in the same statement, so only the rows moved now are renumbered); the OFISNO 1
// marker tells restored rows. The waybills are active again with totals from their lines, also
// one left without rows.
bool InvoiceCancel::birlesikIrsaliyeleriAyir()
{
    // The waybills in the order of their rows, then each marked as merged into the invoice that
    // has no row left in it: freed too, or it would stay invoiced by a deleted invoice and never
    // be invoiced again.
    QList<qint64> irsaliyeler;
    const auto topla = [&](const QString& sql, const QString& kolon) {
        db::Dataset d;
        if (!c_.query(sql, d, {faturaId_})) {
            hata_ = c_.lastError();
            return false;
        }
        for (d.first(); !d.eof(); d.next())
            if (!irsaliyeler.contains(d.integer(kolon)))
                irsaliyeler << d.integer(kolon);
        return true;
    };
    if (!topla(s("SELECT IRSALIYEID FROM stokhareket WHERE FATURAID=? AND COALESCE(IRSALIYEID,0)<>0 ORDER BY ID"),
               s("IRSALIYEID")) ||
        !topla(s("SELECT ID FROM fatura WHERE IRSFATURAID=? AND DURUM=-2 ORDER BY ID"), s("ID")))
        return false;
    const QString tip = irsaliyeKarsiligi(evrakTipi_);
    if (!calistir(s("UPDATE stokhareket SET FATURAID=IRSALIYEID,ISLEMTIPI=4,ISLEMTIPIA='İrsaliye',CHISLEMID=0,"
                    "TARIH=FTARIH,IRSALIYEID=0,TIP=?,OFISNO=1,"
                    "EVRAKNO=(SELECT f.IRSALIYENO FROM fatura f WHERE f.ID=stokhareket.IRSALIYEID) "
                    "WHERE FATURAID=? AND COALESCE(IRSALIYEID,0)<>0"),
                  {tip, faturaId_}))
        return false;
    for (qint64 irsaliye : irsaliyeler)
        if (!irsaliyeToplamlari(irsaliye))
            return false;
    // Rows that came from no waybill and the income/expense lines belong to the invoice alone.
    return calistir(s("DELETE FROM stokhareket WHERE FATURAID=?"), {faturaId_}) &&
           calistir(s("DELETE FROM gelirgiderkalem WHERE FATURAID=?"), {faturaId_}) &&
           calistir(s("DELETE FROM fatura WHERE ID=?"), {faturaId_}) &&
           (cariIslemId_ <= 0 || calistir(s("DELETE FROM carihareket WHERE ID=?"), {cariIslemId_}));
}

// A restored waybill active again, its totals by the document totals rule over its lines.
bool InvoiceCancel::irsaliyeToplamlari(qint64 irsaliyeId)
{
    InvoiceStore irsaliye(c_);
    if (!irsaliye.yukle(irsaliyeId)) {
        hata_ = irsaliye.hata();
        return false;
    }
    const QVariantMap t = baslikDegerleri(irsaliye.degerler(), irsaliye.toplamlar(), 0, QString());
    return calistir(s("UPDATE fatura SET DURUM=1,DURUMA='Faal',FATURATOPLAM=?,MATRAHTOPLAM=?,KDVTOPLAM=?,CHISLEMID=0,"
                      "IRSFATURAID=NULL WHERE ID=?"),
                    {t.value(s("FATURATOPLAM")), t.value(s("MATRAHTOPLAM")), t.value(s("KDVTOPLAM")), irsaliyeId});
}

bool InvoiceCancel::irsaliyeyeDonustur()
{
    const QString tip = irsaliyeKarsiligi(evrakTipi_);
    return (cariIslemId_ <= 0 || calistir(s("DELETE FROM carihareket WHERE ID=?"), {cariIslemId_})) &&
           calistir(s("UPDATE fatura SET CHISLEMID=0,ISLEMTIPI=?,ISLEMTIPIA=?,TARIH=IRSALIYETARIH WHERE ID=?"),
                    {islemTipiVer(tip), islemTipiAdiVer(tip), faturaId_}) &&
           calistir(s("UPDATE stokhareket SET ISLEMTIPI=4,ISLEMTIPIA='İrsaliye',TARIH=FTARIH,TIP=? WHERE FATURAID=?"),
                    {tip, faturaId_});
}

} // namespace invoices
