// Loading a stored document into the store: the kind, the header values and the lines as the
// window shows them. Stock rows carry no sign; their direction GC gives it, read against the
// document's side, so a returned line shows negative quantities and amount.
#include "invoices/invoice_store.h"

#include "invoices/document_kinds.h"
#include "invoices/invoice_lines.h"

#include "amount_campaigns.h"
#include "bind_dbu.h"
#include "document_totals.h"
#include "record_rows.h"

#include "db/connection.h"

#include <cmath>

namespace invoices {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// The signed quantity of the stock-line query: rows moving against the document's direction
// (into the firm on a debit-side kind, out of it on a credit-side one) negative.
QString isaretliMiktar(const char* kolon, bool borcTarafi)
{
    const QString ters = borcTarafi ? s("'Giriş'") : s("'Çıkış'");
    const QString k = QLatin1String(kolon);
    return s("CASE WHEN ((s.GC=") + ters + s(") AND (COALESCE(s.DEPOZITO,0)=0)) THEN s.") + k + s("*-1 ELSE s.") + k +
           s(" END AS ") + k;
}

} // namespace

// The amount of a stored line as the save wrote it (core::kayitliTutar): a price with more
// decimals than the price columns keep comes back with the amount typed, not the quantity times
// the cut price.
double InvoiceStore::kayitliTutar(const db::Dataset& satir, double miktar, double fiyat) const
{
    const InvoiceValues& v = degerler_;
    return core::kayitliTutar(satir, v.kdvDahil, v.iskonto1, v.iskonto2, miktar, fiyat);
}

QString kayitliEvrakTipi(db::Connection& baglanti, int islemTipi, const QVariant& chIslemId)
{
    if (islemTipi >= 5 && islemTipi <= 8)
        return faturaKodu(islemTipi);
    // Without its movement row, the kind of the number (an empty kind would be saved back as
    // ISLEMTIPI 0).
    const QString tip = baglanti.scalar(s("SELECT TIP FROM carihareket WHERE ID=?"), {chIslemId}).toString().trimmed();
    return evrakTuru(tip) ? tip : faturaKodu(islemTipi);
}

bool faturaBasligiOku(db::Connection& baglanti, qint64 faturaId, const QString& alanlar, db::Dataset& d, QString& hata)
{
    if (!baglanti.query(s("SELECT ") + alanlar + s(" FROM fatura WHERE ID=?"), d, {faturaId})) {
        hata = baglanti.lastError();
        return false;
    }
    if (d.isEmpty()) {
        hata = s("Evrak bulunamadı!");
        return false;
    }
    return true;
}

bool InvoiceStore::yukle(qint64 faturaId)
{
    QVariantMap r;
    QString hata;
    if (!core::satirOku(connection(), baslikTablosu(), faturaId, r, hata)) {
        setHata(hata.isEmpty() ? s("Evrak bulunamadı!") : hata);
        return false;
    }
    const QString tip = kayitliEvrakTipi(connection(), r.value(s("ISLEMTIPI")).toInt(), r.value(s("CHISLEMID")));
    const qint64 imlec = imlecKalemId_;
    yeniEvrak(tip);
    imlecKalemId_ = imlec;
    InvoiceValues& v = degerler_;
    auto t = [&](const char* k) { return r.value(s(k)).toString(); };
    auto n = [&](const char* k) { return r.value(s(k)).toDouble(); };
    auto i = [&](const char* k) { return r.value(s(k)).toLongLong(); };
    auto d = [&](const char* k) { return db::Dataset::toDateTime(r.value(s(k))).date(); };
    v.cariId = i("CHID");
    v.faturaNo = t("FATURANO");
    v.irsaliyeNo = t("IRSALIYENO");
    v.yuklemeIrsaliyeNo = t("YUKLEMEIRSALIYENO");
    v.tarih = d("TARIH");
    v.irsaliyeTarih = d("IRSALIYETARIH");
    v.vadeTarih = d("VADETARIH");
    v.aciklama = t("ACIKLAMA");
    v.ozelKod = t("OZELKOD");
    v.harOzelKod = t("HAROZELKOD");
    v.kdvDahil = i("KDVDAHIL") != 0;
    v.kapaliFatura = i("KAPALIFATURA") != 0;
    v.tevkifatUygulandi = i("TEVKIFAT") != 0;
    v.topluFatura = i("TOPLUFATURA") != 0;
    v.yazdirildi = kayitliYazdirildi_ = i("YAZDIRILDI") != 0;
    v.kilitli = kayitliKilitli_ = i("KILITLI") != 0;
    v.iskonto1 = n("ISKONTO1ORAN");
    v.iskonto2 = n("ISKONTO2ORAN");
    v.faturaAltiIskonto = n("FATURAALTIISKONTO");
    v.chUnvan = t("CH_CHUNVAN");
    v.chAdres = t("CH_ADRES");
    v.chVergiDairesi = t("CH_VERGIDAIRESI");
    v.chVergiNo = t("CH_VERGINO");
    v.chIli = t("CH_ILI");
    v.chIlcesi = t("CH_ILCESI");
    // A merged invoice has several warehouses; a kind that moves no stock has none.
    v.depoId = v.topluFatura || !stokluTipMi(tip) ? 0 : i("DEPOID");
    v.terminalId = i("TERMINALID");
    cariIslemId_ = irsaliyeMi(tip) ? 0 : i("CHISLEMID");
    imlecSatiri_ = -1;
    birdenFazlaDepo_ = false;
    if (!(v.topluFatura ? birlesikKalemleriOku(faturaId, hata) : kalemleriOku(faturaId, hata))) {
        setHata(hata);
        return false;
    }
    baslik() = r;
    setId(faturaId);
    toplamlariYenile();
    return true;
}

bool InvoiceStore::kalemleriOku(qint64 faturaId, QString& hata)
{
    imlecSatiri_ = -1;
    birdenFazlaDepo_ = false;
    if (!stokKalemleriniOku(faturaId, hata) || !gelirGiderKalemleriniOku(faturaId, hata))
        return false;
    // The free goods of an amount campaign come back as ordinary lines (a stored line keeps no
    // mark); marked again, a product typed in is not merged into them, where the next
    // application would take the typed quantity away with them.
    core::AmountCampaigns::yuklenenKalemleriIsaretle(connection(), rx_);
    return true;
}

// A line whose stock card is gone (a database restored or merged outside the program) comes
// too, without code and name: left out, the next save would delete its row and change the totals.
bool InvoiceStore::stokKalemleriniOku(qint64 faturaId, QString& hata)
{
    const bool borc = borcTarafiMi(degerler_.evrakTipi);
    const QString sql = s("SELECT s.ID,st.STOKKOD,st.STOKISIM,s.STOKID,s.DEPOID,s.BIRIM,s.BIRIM2,"
                          "CAST(s.FATURAFIYAT2 AS float) AS FATURAFIYAT2,") +
                        isaretliMiktar("MIKTAR", borc) + u',' + isaretliMiktar("MIKTAR2", borc) +
                        s(",CAST(s.FATURAFIYAT AS float) AS FATURAFIYAT,s.KALEMISKONTO1ORAN,s.KALEMISKONTO2ORAN,"
                          "s.KALEMISKONTO3ORAN,s.KDVORAN,s.BIRIMAMBALAJ,s.MIKTARAMBALAJ,s.TEVKIFATYUZDE,s.EKACIKLAMA,"
                          "s.DEPOZITO,s.GC,CAST(s.TUTAR AS float) AS TUTAR,CAST(s.TOTAL AS float) AS TOTAL "
                          "FROM stokhareket s LEFT JOIN stoktanim st ON st.ID=s.STOKID WHERE s.FATURAID=? "
                          "ORDER BY s.ID");
    db::Dataset q;
    if (!connection().query(sql, q, {faturaId})) {
        hata = connection().lastError();
        return false;
    }
    int no = 0;
    for (q.first(); !q.eof(); q.next()) {
        const qint64 depo = q.integer(s("DEPOID"));
        const bool depozito = q.integer(s("DEPOZITO")) != 0;
        const double fiyat2 = q.number(s("FATURAFIYAT2"));
        // The query signs stock rows; a deposit row against the document's direction here.
        const double isaret =
            depozito && q.text(s("GC")) != (borc ? s("Çıkış") : s("Giriş")) ? -1.0 : 1.0;
        const double miktar2 = q.number(s("MIKTAR2")) * isaret;
        rx_.append();
        rx_.last();
        rx_.setValue(s("KALEMTIP"), depozito ? DepozitoKalemi : StokKalemi);
        rx_.setValue(s("ID"), ++no);
        rx_.setValue(s("KAYITID"), q.integer(s("ID")));
        rx_.setValue(s("STOKID"), q.integer(s("STOKID")));
        rx_.setValue(s("DEPOID"), depo == degerler_.depoId ? 0 : depo);
        rx_.setValue(s("KOD"), q.text(s("STOKKOD")));
        rx_.setValue(s("ISIM"), q.text(s("STOKISIM")));
        rx_.setValue(s("BIRIM"), q.text(s("BIRIM")));
        rx_.setValue(s("BIRIM2"), q.text(s("BIRIM2")));
        rx_.setValue(s("FIYAT2"), fiyat2);
        rx_.setValue(s("MIKTAR2"), miktar2);
        rx_.setValue(s("FIYAT"), yuvarla(q.number(s("FATURAFIYAT")), -8));
        rx_.setValue(s("MIKTAR"), q.number(s("MIKTAR")) * isaret);
        rx_.setValue(s("KI1"), q.number(s("KALEMISKONTO1ORAN")));
        rx_.setValue(s("KI2"), q.number(s("KALEMISKONTO2ORAN")));
        rx_.setValue(s("KI3"), q.number(s("KALEMISKONTO3ORAN")));
        rx_.setValue(s("KDVYUZDE"), core::kayitliKdvOrani(q));
        // Stock rows store the amount unsigned: the signed quantity gives it its sign.
        const double tutar = kayitliTutar(q, std::fabs(miktar2), fiyat2);
        rx_.setValue(s("TUTAR"), depozito ? fiyat2 * miktar2 : miktar2 < 0 ? -tutar : tutar);
        rx_.setValue(s("BIRIMAMBALAJ"), q.text(s("BIRIMAMBALAJ")));
        rx_.setValue(s("MIKTARAMBALAJ"), q.number(s("MIKTARAMBALAJ")));
        rx_.setValue(s("TEVKIFAT"), q.number(s("TEVKIFATYUZDE")));
        rx_.setValue(s("EKTANIMEKACIKLAMA"), q.text(s("EKACIKLAMA")));
        if (depo != degerler_.depoId && depo > 0)
            birdenFazlaDepo_ = true;
        if (imlecKalemId_ != 0 && q.integer(s("ID")) == imlecKalemId_)
            imlecSatiri_ = rx_.recordCount() - 1;
    }
    return true;
}

bool InvoiceStore::gelirGiderKalemleriniOku(qint64 faturaId, QString& hata)
{
    db::Dataset q;
    if (!connection().query(s("SELECT g.* FROM gelirgiderkalem g WHERE g.FATURAID=? ORDER BY g.ID"), q, {faturaId})) {
        hata = connection().lastError();
        return false;
    }
    int no = rx_.recordCount();
    for (q.first(); !q.eof(); q.next()) {
        const double miktar = q.number(s("MIKTAR"));
        const double fiyat = q.number(s("FATURAFIYAT"));
        rx_.append();
        rx_.last();
        rx_.setValue(s("KALEMTIP"), GelirGiderKalemi);
        rx_.setValue(s("ID"), ++no);
        rx_.setValue(s("KAYITID"), q.integer(s("ID")));
        rx_.setValue(s("GELIRGIDERID"), q.integer(s("GELIRGIDERID")));
        rx_.setValue(s("STOKID"), q.integer(s("STOKID")));
        rx_.setValue(s("DEPOID"), 0);
        rx_.setValue(s("KOD"), q.text(s("KALEMKOD")));
        rx_.setValue(s("ISIM"), q.text(s("KALEMISIM")));
        rx_.setValue(s("BIRIM"), q.text(s("BIRIM")));
        rx_.setValue(s("BIRIM2"), q.text(s("BIRIM")));
        rx_.setValue(s("FIYAT"), fiyat);
        rx_.setValue(s("FIYAT2"), fiyat);
        rx_.setValue(s("MIKTAR"), miktar);
        rx_.setValue(s("MIKTAR2"), miktar);
        rx_.setValue(s("TUTAR"), kayitliTutar(q, miktar, fiyat));
        rx_.setValue(s("KI1"), q.number(s("KALEMISKONTO1ORAN")));
        rx_.setValue(s("KI2"), q.number(s("KALEMISKONTO2ORAN")));
        rx_.setValue(s("KI3"), q.number(s("KALEMISKONTO3ORAN")));
        rx_.setValue(s("KDVYUZDE"), core::kayitliKdvOrani(q));
        rx_.setValue(s("KALEMOZELKOD"), q.text(s("KALEMOZELKOD")));
        rx_.setValue(s("TEVKIFAT"), 0);
    }
    return true;
}

} // namespace invoices
