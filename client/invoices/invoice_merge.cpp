// The merge of invoices: checks in the order the list reports them, then one transaction that
// writes the new movement and header, moves every old document's lines to it and archives and
// deletes the old documents, so that a failure anywhere leaves every row as it was.
#include "invoices/invoice_merge.h"

#include "invoices/document_kinds.h"
#include "invoices/invoice_store.h"

#include "bind_dbu.h"
#include "field_binding.h"
#include "record_rows.h"
#include "record_stamp.h"
#include "u_genel_iptal.h"
#include "u_yetki.h"

#include "db/connection.h"

#include <QTime>


namespace invoices {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

QVariant tarihDegeri(const QDate& d) { return core::alanDegeri(QDateTime(d, QTime(0, 0)), core::AlanTuru::Tarih); }

// The waybill kinds carry no account movement; every other document has one.
bool hareketsizTip(int islemTipi) { return islemTipi >= 5 && islemTipi <= 8; }

} // namespace

InvoiceMerge::InvoiceMerge(db::Connection& baglanti)
    : c_(baglanti),
      kume_({s("TARIH"), s("FATURANO"), s("IRSALIYENO"), s("OZELKOD"), s("ACIKLAMA"), s("ISLEMTIPIA"),
             s("FATURATOPLAM"), s("FATURAID")})
{
}

double InvoiceMerge::iskontoOrani(double oran) { return ::yuvarla(oran, -2); }

QString InvoiceMerge::denetle(const BirlestirilecekFatura& odak, const QList<BirlestirilecekFatura>& secili)
{
    for (const BirlestirilecekFatura& f : secili) {
        if (f.chid != odak.chid)
            return s("Seçimler içinde farklı cari hesaplara bağlı faturalar var. İşleme devam edilmeyecek");
        if (f.islemTipi != odak.islemTipi)
            return s("Seçimler içinde farklı tipte faturalar/irsaliyeler var. İşleme devam edilmeyecek");
        if (iskontoOrani(f.iskonto1Oran) != iskontoOrani(odak.iskonto1Oran))
            return s("Seçimler içinde farklı iskonto 1 değerine sahip faturalar/irsaliyeler var. İşleme devam "
                     "edilmeyecek");
        if (iskontoOrani(f.iskonto2Oran) != iskontoOrani(odak.iskonto2Oran))
            return s("Seçimler içinde farklı iskonto 2 değerine sahip faturalar/irsaliyeler var. İşleme devam "
                     "edilmeyecek");
        if (f.kdvDahil != odak.kdvDahil)
            return s("Seçimler içinde kdv dahil ve hariç faturalar/irsaliyeler var. İşleme devam edilmeyecek");
    }
    if (secili.size() < 2)
        return s("Birleştirme için birden fazla fatura seçmelisiniz (M)");
    return {};
}

void InvoiceMerge::hazirla(const BirlestirilecekFatura& odak, const QList<BirlestirilecekFatura>& secili)
{
    odak_ = odak;
    kume_.clear();
    toplam_ = 0;
    for (const BirlestirilecekFatura& f : secili) {
        kume_.append({f.tarih, f.faturaNo, f.irsaliyeNo, f.ozelKod, f.aciklama, f.islemTipiA, f.faturaToplam, f.id});
        toplam_ += f.faturaToplam;
    }
    kume_.last();
}

bool InvoiceMerge::calistir(const QString& sql, const QVariantList& p)
{
    if (c_.exec(sql, p))
        return true;
    hata_ = c_.lastError();
    return false;
}

// The delete right of each old document's kind.
bool InvoiceMerge::eskileriDenetle()
{
    for (const QVector<QVariant>& satir : kume_.allRows()) {
        const qint64 id = db::Dataset::toInteger(satir.value(kume_.fieldIndex(s("FATURAID"))));
        db::Dataset d;
        if (!faturaBasligiOku(c_, id, s("ISLEMTIPI,CHISLEMID"), d, hata_))
            return false;
        if (!core::yetki_harsilme(kayitliEvrakTipi(c_, int(d.integer(s("ISLEMTIPI"))), d.value(s("CHISLEMID")))))
            return false;
    }
    return true;
}

// Each old document read again inside the transaction with its row locked: one cancelled,
// invoiced, locked, moved to another account or turned into another kind since the list read
// it is not merged. A merged
// waybills' invoice stays as it is, since its waybills point to its own header. Withholding is
// a header flag the lines are computed with, so documents with and without it are not merged.
bool InvoiceMerge::eskileriKilitle()
{
    const bool irsaliye = hareketsizTip(odak_.islemTipi);
    bool ilk = true;
    for (const QVector<QVariant>& satir : kume_.allRows()) {
        const qint64 id = db::Dataset::toInteger(satir.value(kume_.fieldIndex(s("FATURAID"))));
        db::Dataset d;
        if (!faturaDurumuUygun(c_, faturaDurumu(c_, id, true, irsaliye), hata_) ||
            !faturaBasligiOku(c_, id, s("CHID,ISLEMTIPI,KILITLI,TOPLUFATURA,COALESCE(TEVKIFAT,0) AS TEVKIFAT"), d, hata_))
            return false;
        const bool tevkifat = d.integer(s("TEVKIFAT")) != 0;
        if (ilk)
            tevkifat_ = tevkifat;
        ilk = false;
        if (d.integer(s("KILITLI")) != 0)
            hata_ = s("Üzerinde Çalıştığınız Evrak Değitirilmemesi İçin Kilitlenmiş");
        else if (d.integer(s("CHID")) != odak_.chid)
            hata_ = s("Seçimler içinde farklı cari hesaplara bağlı faturalar var. İşleme devam edilmeyecek");
        else if (d.integer(s("ISLEMTIPI")) != odak_.islemTipi)
            hata_ = s("Seçimler içinde farklı tipte faturalar/irsaliyeler var. İşleme devam edilmeyecek");
        else if (d.integer(s("TOPLUFATURA")) != 0)
            hata_ = s("İrsaliyelerden birleştirilen faturalar başka faturalarla birleştirilemez. İşleme devam "
                      "edilmeyecek");
        else if (tevkifat != tevkifat_)
            hata_ = s("Seçimler içinde tevkifatlı ve tevkifatsız faturalar var. İşleme devam edilmeyecek");
        if (!hata_.isEmpty())
            return false;
    }
    return true;
}

qint64 InvoiceMerge::birlestir(const QString& no, const QDate& tarih, const QString& kullanici)
{
    hata_.clear();
    if (kume_.recordCount() < 2) {
        hata_ = s("Birleştirme için birden fazla fatura seçmelisiniz (M)");
        return 0;
    }
    if (!eskileriDenetle())
        return 0;
    db::Transaction islem(c_);
    if (!islem.started()) {
        hata_ = c_.lastError();
        return 0;
    }
    if (!eskileriKilitle())
        return 0;
    qint64 hareketId = 0;
    if (!hareketsizTip(odak_.islemTipi)) {
        db::Dataset d;
        if (!c_.query(s("SELECT f.CHISLEMID,c.BORC FROM fatura f LEFT JOIN carihareket c ON c.ID=f.CHISLEMID "
                        "WHERE f.ID=?"),
                      d, {kume_.integer(s("FATURAID"))})) {
            hata_ = c_.lastError();
            return 0;
        }
        const bool borc = !d.isEmpty() && d.number(s("BORC")) > 0;
        const QString tip = kayitliEvrakTipi(c_, odak_.islemTipi, d.value(s("CHISLEMID")));
        hareketId = hareketEkle(tip, borc, no, tarih, kullanici);
        if (hareketId <= 0)
            return 0;
    }
    const qint64 yeni = baslikEkle(no, tarih, hareketId, kullanici);
    if (yeni <= 0)
        return 0;
    for (const QVector<QVariant>& satir : kume_.allRows())
        if (!eskiyiTasi(db::Dataset::toInteger(satir.value(kume_.fieldIndex(s("FATURAID")))), yeni, tarih, no))
            return 0;
    if (!islem.commit()) {
        hata_ = c_.lastError();
        return 0;
    }
    return yeni;
}

qint64 InvoiceMerge::hareketEkle(const QString& tip, bool borc, const QString& no, const QDate& tarih,
                                 const QString& kullanici)
{
    const double tutar = ::yuvarla(toplam_);
    QVariantMap d{{s("CHID"), odak_.chid},         {s("ISLEMTIPI"), 1},          {s("ISLEMTIPIA"), s("Fatura")},
                  {s("EVRAKNO"), no},              {s("ODENDIMI"), 0},           {s("ODENDIMIA"), s("Hayır")},
                  {s("BORC"), borc ? tutar : 0.0}, {s("ALACAK"), borc ? 0.0 : tutar},             {s("VADETARIH"), tarihDegeri(tarih)},
                  {s("TARIH"), tarihDegeri(tarih)}, {s("TIP"), tip},             {s("SIRA"), 1}};
    QStringList zaman;
    core::damgaEkle(core::Damga::Olusturma, kullanici, d, zaman);
    const qint64 id = core::satirEkle(c_, s("carihareket"), d, hata_, s("ID"), zaman);
    if (id <= 0)
        return 0;
    if (!calistir(s("UPDATE carihareket SET ISLEMID=? WHERE ID=?"), {id, id}))
        return 0;
    return id;
}

// The header in the column order of the merge, with the totals, the withholding and the amounts
// taken off under the totals of the set (the merged total is the lines' total less those
// amounts), and the warehouse when the set has one.
qint64 InvoiceMerge::baslikEkle(const QString& no, const QDate& tarih, qint64 hareketId, const QString& kullanici)
{
    db::Dataset cari;
    if (!c_.query(s("SELECT CHUNVAN,CHADRESFATURA,VERGIDAIRESI,VERGINO,ILI,ILCESI FROM chtanim WHERE ID=?"), cari,
                  {odak_.chid})) {
        hata_ = c_.lastError();
        return 0;
    }
    QVariantList idler;
    QStringList yerler;
    for (const QVector<QVariant>& satir : kume_.allRows()) {
        idler << satir.value(kume_.fieldIndex(s("FATURAID")));
        yerler << s("?");
    }
    db::Dataset t;
    if (!c_.query(s("SELECT COALESCE(SUM(MATRAHTOPLAM),0) AS M,COALESCE(SUM(KDVTOPLAM),0) AS K,"
                    "COALESCE(SUM(TEVKIFATTOPLAM),0) AS TT,COALESCE(SUM(TEVKIFATKDV),0) AS TK,"
                    "COALESCE(SUM(FATURAALTIISKONTO),0) AS A,"
                    "MIN(DEPOID) AS D1,MAX(DEPOID) AS D2,COUNT(DEPOID) AS DN FROM fatura WHERE ID IN (") +
                      yerler.join(u',') + u')',
                  t, idler)) {
        hata_ = c_.lastError();
        return 0;
    }
    QVariantMap d{{s("CHID"), odak_.chid},
                  {s("FATURANO"), no},
                  {s("TARIH"), tarihDegeri(tarih)},
                  {s("SAAT"), QTime::currentTime().toString(s("hh:mm:ss"))},
                  {s("CH_CHUNVAN"), cari.text(s("CHUNVAN"))},
                  {s("CH_ADRES"), cari.text(s("CHADRESFATURA"))},
                  {s("CH_VERGIDAIRESI"), cari.text(s("VERGIDAIRESI"))},
                  {s("CH_VERGINO"), cari.text(s("VERGINO"))},
                  {s("CH_ILI"), cari.text(s("ILI"))},
                  {s("CH_ILCESI"), cari.text(s("ILCESI"))},
                  {s("KDVDAHIL"), odak_.kdvDahil ? 1 : 0},
                  {s("KAPALIFATURA"), 0},
                  {s("VADETARIH"), tarihDegeri(tarih)},
                  {s("IRSALIYENO"), no},
                  {s("IRSALIYETARIH"), tarihDegeri(tarih)},
                  {s("YAZDIRILDI"), 0},
                  {s("ISKONTO1ORAN"), iskontoOrani(odak_.iskonto1Oran)},
                  {s("ISKONTO2ORAN"), iskontoOrani(odak_.iskonto2Oran)},
                  {s("ISLEMTIPI"), odak_.islemTipi},
                  {s("ISLEMTIPIA"), odak_.islemTipiA},
                  {s("DURUM"), 1},
                  {s("DURUMA"), s("Faal")},
                  {s("FATURATOPLAM"), ::yuvarla(toplam_)},
                  {s("TUTARKALAN"), ::yuvarla(toplam_)},
                  {s("MATRAHTOPLAM"), ::yuvarla(t.number(s("M")))},
                  {s("KDVTOPLAM"), ::yuvarla(t.number(s("K")))},
                  {s("TEVKIFAT"), tevkifat_ ? 1 : 0},
                  {s("TEVKIFATTOPLAM"), ::yuvarla(t.number(s("TT")))},
                  {s("TEVKIFATKDV"), ::yuvarla(t.number(s("TK")))},
                  {s("FATURAALTIISKONTO"), ::yuvarla(t.number(s("A")))}};
    if (hareketId > 0)
        d.insert(s("CHISLEMID"), hareketId);
    // The warehouse the merged documents share, so the merged one opened again names it.
    if (t.integer(s("DN")) == idler.size() && t.integer(s("D1")) > 0 && t.integer(s("D1")) == t.integer(s("D2")))
        d.insert(s("DEPOID"), t.integer(s("D1")));
    QStringList zaman;
    core::damgaEkle(core::Damga::Olusturma, kullanici, d, zaman);
    const qint64 id = core::satirEkle(c_, s("fatura"), d, hata_, s("ID"), zaman);
    return id > 0 ? id : 0;
}

// The old document's lines go to the new header with its date and number, and the payments
// linked to it with them (they would otherwise point to a deleted header and drop out of the
// merged invoice's open amount); its archive copy is written before its movement and header
// are deleted.
bool InvoiceMerge::eskiyiTasi(qint64 eski, qint64 yeni, const QDate& tarih, const QString& no)
{
    if (!fatura_iptalkaydet(eski)) {
        hata_.clear(); // the archive copy has shown its own error
        return false;
    }
    const QVariant t = tarihDegeri(tarih);
    return calistir(s("UPDATE stokhareket SET FATURAID=?,TARIH=?,EVRAKNO=? WHERE FATURAID=?"), {yeni, t, no, eski}) &&
           calistir(s("UPDATE gelirgiderkalem SET FATURAID=?,TARIH=?,EVRAKNO=? WHERE FATURAID=?"),
                    {yeni, t, no, eski}) &&
           calistir(s("UPDATE carihareket SET FATURAID=? WHERE FATURAID=?"), {yeni, eski}) &&
           calistir(s("DELETE FROM carihareket WHERE ID=(SELECT CHISLEMID FROM fatura WHERE ID=?)"), {eski}) &&
           calistir(s("DELETE FROM fatura WHERE ID=?"), {eski});
}

} // namespace invoices
