// The order document: kinds, texts and the load of a stored order into the header map and the
// line table.
#include "orders/order.h"

#include "orders/order_lines.h"

#include "bind_dbu.h"
#include "record_rows.h"

#include "db/connection.h"
#include "db/dataset.h"

namespace orders {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

SiparisTuru siparisTuru(int islemTipi)
{
    SiparisTuru t;
    if (islemTipi == 1) {
        t = {s("S1"), 1, s("Alış Sipariş"), 2, 0, s("Mal Alış Sipariş Fişi"), s("Yeni Mal Alış Sipariş Fişi")};
    } else {
        t = {s("S2"), 2, s("Satış Sipariş"), 1, 1, s("Satış Sipariş Fişi"), s("Yeni Satış Sipariş Fişi")};
    }
    return t;
}

SiparisTuru siparisTuru(const QString& kod) { return siparisTuru(kod == QLatin1String("S1") ? 1 : 2); }

QStringList onayMetinleri()
{
    return {s("Beklemede"), s("Onaylanmadı"), s("Onaylandı"), s("Teslim Edildi")};
}

QStringList odemeSekilleri()
{
    return {s("Belirtilmemiş"), s("Nakit"), s("Pos"), s("Çek"), s("Senet"), s("Açık Hesap")};
}

SiparisKalemTutarlari siparisKalemTutarlari(bool kdvDahil, double tutar, double kdvYuzde, double ki1, double ki2,
                                            double ki3, double iskonto1, double iskonto2, double fiyat, double fiyat2,
                                            double miktar)
{
    SiparisKalemTutarlari k;
    const double v = kdvYuzde / 100;
    const double t = kdvDahil ? yuvarla(tutar, -2) : tutar;
    const double oranlar[5] = {ki1, ki2, ki3, iskonto1, iskonto2};
    double kalan = t;
    for (int i = 0; i < 5; ++i) {
        k.iskonto[i] = kalan * oranlar[i] / 100;
        kalan -= k.iskonto[i];
    }
    k.kalan = kalan;
    if (!kdvDahil) {
        k.fiyat = fiyat;
        k.fiyat2 = fiyat2;
        k.fiyatxMiktar = fiyat * miktar;
        k.tutar = kalan;
        k.total = kalan * (1 + v);
    } else {
        k.fiyat = fiyat / (1 + v);
        k.fiyat2 = fiyat2 / (1 + v);
        k.fiyatxMiktar = fiyat / (1 + v) * miktar;
        k.total = kalan;
        k.tutar = kalan / (1 + v);
    }
    return k;
}

OrderWriter::OrderWriter(db::Connection& c) : DocumentWriter(c, s("siparis"))
{
    // The header columns in the order the save writes them.
    using T = core::AlanTuru;
    const std::pair<const char*, T> kolonlar[] = {
        {"CHID", T::Tamsayi}, {"SIPARISNO", T::Metin}, {"ACIKLAMA", T::Metin}, {"OZELKOD", T::Metin},
        {"HAROZELKOD", T::Metin}, {"TARIH", T::Tarih}, {"TERMINTARIH", T::Tarih}, {"TESLIMTARIH", T::Tarih},
        {"CH_CHUNVAN", T::Metin}, {"CH_ADRES", T::Metin}, {"CH_VERGIDAIRESI", T::Metin}, {"CH_VERGINO", T::Metin},
        {"CH_ILI", T::Metin}, {"CH_ILCESI", T::Metin}, {"DEPOID", T::Tamsayi}, {"TERMINALID", T::Tamsayi},
        {"KDVDAHIL", T::Mantik}, {"ODEMESEKLI", T::Tamsayi}, {"ODEMESEKLICEKSENETGUN", T::Tamsayi},
        {"SEVKIYATNOTU", T::Metin}, {"FATURALASTIRILDI", T::Mantik}, {"ISKONTO1ORAN", T::Ondalik},
        {"ISKONTO2ORAN", T::Ondalik}, {"ISLEMTIPI", T::Tamsayi}, {"ISLEMTIPIA", T::Metin}, {"ONAY", T::Tamsayi},
        {"SIPARISTOPLAM", T::Ondalik}, {"KDVTOPLAM", T::Ondalik}, {"MATRAHTOPLAM", T::Ondalik}};
    for (const auto& [kolon, tur] : kolonlar)
        baslikAlaniEkle(QLatin1String(kolon), tur);
    setKayitBilgisi(true);
    // The lines are written anew at every save (they get new IDs); the table's ID is the line
    // number inside the window.
    kalemTablosuEkle(s("sipariskalem"), s("SIPARISID"), OrderLines::kartAlanlari(), core::KalemKimligi::YenidenYazilir);
    setBulunamadiMetni(s("Evrak bulunamadı"));
}

bool OrderWriter::yukle(qint64 id)
{
    QVariantMap ust;
    QString hata;
    if (!core::satirOku(connection(), baslikTablosu(), id, ust, hata)) {
        setHata(hata.isEmpty() ? s("Evrak bulunamadı") : hata);
        return false;
    }
    db::Dataset stoklu, stoksuz;
    if (!connection().query(s("SELECT s.*,st.STOKKOD,st.STOKISIM from sipariskalem s,stoktanim st "
                              "where s.SIPARISID=? and st.ID=s.STOKID"),
                            stoklu, {id}) ||
        !connection().query(s("SELECT s.* from sipariskalem s where s.SIPARISID=? and (s.STOK=0)"), stoksuz, {id})) {
        setHata(connection().lastError());
        return false;
    }
    // Both kinds numbered in one run, stock lines first; the amount is the line's quantity
    // times its price in the line's own unit.
    db::Dataset rx(OrderLines::alanlar());
    int no = 0;
    auto satir = [&](const db::Dataset& d, int tip, const OrderLines::Eslesme& kolonlar, const OrderLines::Degerler& sabit) {
        rx.append();
        OrderLines::satiraYaz(rx, {{"KALEMTIP", tip}, {"ID", ++no}});
        OrderLines::kolonlariYaz(rx, d, {{"KI1", "KALEMISKONTO1ORAN"}, {"KI2", "KALEMISKONTO2ORAN"},
                                         {"KI3", "KALEMISKONTO3ORAN"}, {"KDVYUZDE", "KDVORAN"}, {"BIRIM", "BIRIM"},
                                         {"MIKTAR", "MIKTAR"}});
        OrderLines::kolonlariYaz(rx, d, kolonlar);
        OrderLines::satiraYaz(rx, sabit);
        rx.setValue(s("TUTAR"), yuvarla(rx.number(s("MIKTAR2")) * rx.number(s("FIYAT2")), -2));
    };
    for (stoklu.first(); !stoklu.eof(); stoklu.next())
        satir(stoklu, 0,
              {{"STOKID", "STOKID"}, {"KOD", "STOKKOD"}, {"ISIM", "STOKISIM"}, {"DEPOID", "DEPOID"}, {"BIRIM2", "BIRIM2"},
               {"FIYAT2", "FATURAFIYAT2"}, {"MIKTAR2", "MIKTAR2"}, {"BIRIMAMBALAJ", "BIRIMAMBALAJ"},
               {"MIKTARAMBALAJ", "MIKTARAMBALAJ"}, {"EKTANIMEKACIKLAMA", "EKACIKLAMA"}},
              {{"GELIRGIDERID", 0}, {"FIYAT", yuvarla(stoklu.number(s("FATURAFIYAT")), -3)}});
    for (stoksuz.first(); !stoksuz.eof(); stoksuz.next())
        satir(stoksuz, 1,
              {{"GELIRGIDERID", "GELIRGIDERID"}, {"KOD", "KALEMKOD"}, {"ISIM", "KALEMISIM"}, {"BIRIM2", "BIRIM"},
               {"FIYAT", "FATURAFIYAT"}, {"FIYAT2", "FATURAFIYAT"}, {"MIKTAR2", "MIKTAR"}},
              {{"STOKID", 0}, {"DEPOID", 0}, {"MIKTARAMBALAJ", 0}});
    baslik() = ust;
    kalemler(0).setRows(rx.allRows());
    setId(id);
    return true;
}

SiparisToplamlari OrderWriter::siparisToplamlari() const
{
    const QVariantMap& b = baslik();
    OrderLines satirlar(const_cast<OrderWriter*>(this)->kalemler());
    return satirlar.toplamHesapla(b.value(s("ISKONTO1ORAN")).toDouble(), b.value(s("ISKONTO2ORAN")).toDouble(),
                                  db::Dataset::toBoolean(b.value(s("KDVDAHIL"))));
}

bool OrderWriter::kontrol(QString& hata)
{
    if (kalemler().isEmpty()) {
        hata = s("Herhangibir giriş yapmamışsınız, bu şekilde kaydedilemez");
        return false;
    }
    return DocumentWriter::kontrol(hata);
}

void OrderWriter::baslikDegerleri(QVariantMap& yazilacak, bool yeniKayit)
{
    const SiparisTuru tur = siparisTuru(baslik().value(s("ISLEMTIPI")).toInt());
    yazilacak.insert(s("ISLEMTIPI"), tur.islemTipi);
    yazilacak.insert(s("ISLEMTIPIA"), tur.islemTipiA);
    // Runs inside the save's transaction: the stored mark is read as it stands now.
    faturalastirildi_ = !yeniKayit && db::Dataset::toBoolean(connection().scalar(
                                          s("SELECT FATURALASTIRILDI FROM siparis WHERE ID=?"), {id()}));
    if (yeniKayit)
        yazilacak.insert(s("FATURALASTIRILDI"), 0);
    else
        yazilacak.remove(s("FATURALASTIRILDI"));
    // The dates every line repeats, converted once: a local date-time costs a time-zone lookup.
    const char* const tarihler[3] = {"TARIH", "TERMINTARIH", "TESLIMTARIH"};
    for (int i = 0; i < 3; ++i)
        tarihler_[i] = core::alanDegeri(baslik().value(QLatin1String(tarihler[i])), core::AlanTuru::Tarih);
    const SiparisToplamlari t = siparisToplamlari();
    yazilacak.insert(s("SIPARISTOPLAM"), yuvarla(t.genelToplam, -2));
    yazilacak.insert(s("KDVTOPLAM"), t.kdv);
    yazilacak.insert(s("MATRAHTOPLAM"), t.matrah);
}

bool OrderWriter::kalemSatiri(int, int satir, qint64, QVariantMap& d, QString&)
{
    const QVariantMap& b = baslik();
    const db::Dataset& rx = kalemler();
    auto v = [&rx, satir](const char* a) { return rx.valueAt(satir, rx.fieldIndex(QLatin1String(a))); };
    auto n = [&v](const char* a) { return db::Dataset::toNumber(v(a)); };
    const SiparisTuru tur = siparisTuru(b.value(s("ISLEMTIPI")).toInt());
    const bool stoklu = db::Dataset::toInteger(v("KALEMTIP")) == 0;
    d.insert(s("SIRA"), satir + 1);
    d.insert(s("CHID"), b.value(s("CHID")).toLongLong());
    d.insert(s("EVRAKNO"), b.value(s("SIPARISNO")).toString());
    if (stoklu) {
        d.insert(s("STOKID"), db::Dataset::toInteger(v("STOKID")));
        d.insert(s("DEPOID"), db::Dataset::toInteger(v("DEPOID")));
        d.insert(s("GELIRGIDERID"), 0);
        d.insert(s("STOK"), 1);
    } else {
        d.insert(s("STOKID"), 0);
        d.insert(s("GELIRGIDERID"), db::Dataset::toInteger(v("GELIRGIDERID")));
        d.insert(s("STOK"), 0);
        d.insert(s("KALEMKOD"), db::Dataset::toText(v("KOD")));
        d.insert(s("KALEMISIM"), db::Dataset::toText(v("ISIM")));
    }
    d.insert(s("BIRIM"), db::Dataset::toText(v("BIRIM")));
    d.insert(s("MIKTAR"), n("MIKTAR"));
    d.insert(s("BIRIM2"), db::Dataset::toText(v("BIRIM2")));
    d.insert(s("MIKTAR2"), n("MIKTAR2"));
    d.insert(s("FATURAFIYAT"), n("FIYAT"));
    d.insert(s("FATURAFIYAT2"), n("FIYAT2"));
    if (n("MIKTARAMBALAJ") > 0) {
        d.insert(s("BIRIMAMBALAJ"), db::Dataset::toText(v("BIRIMAMBALAJ")));
        d.insert(s("MIKTARAMBALAJ"), n("MIKTARAMBALAJ"));
    }
    d.insert(s("TARIH"), tarihler_[0]);
    d.insert(s("TERMINTARIH"), tarihler_[1]);
    d.insert(s("TESLIMTARIH"), tarihler_[2]);
    d.insert(s("ISLEMTIPI"), tur.islemTipi);
    d.insert(s("ISLEMTIPIA"), tur.islemTipiA);
    d.insert(s("KDVORAN"), n("KDVYUZDE"));
    d.insert(s("KALEMISKONTO1ORAN"), n("KI1"));
    d.insert(s("KALEMISKONTO2ORAN"), n("KI2"));
    d.insert(s("KALEMISKONTO3ORAN"), n("KI3"));
    d.insert(s("EKACIKLAMA"), db::Dataset::toText(v("EKTANIMEKACIKLAMA")));
    const SiparisKalemTutarlari k = siparisKalemTutarlari(
        db::Dataset::toBoolean(b.value(s("KDVDAHIL"))), n("TUTAR"), n("KDVYUZDE"), n("KI1"), n("KI2"), n("KI3"),
        b.value(s("ISKONTO1ORAN")).toDouble(), b.value(s("ISKONTO2ORAN")).toDouble(), n("FIYAT"), n("FIYAT2"), n("MIKTAR"));
    d.insert(s("FIYAT"), k.fiyat);
    d.insert(s("FIYAT2"), k.fiyat2);
    d.insert(s("FIYATXMIKTAR"), k.fiyatxMiktar);
    d.insert(s("TUTAR"), k.tutar);
    d.insert(s("TOTAL"), k.total);
    d.insert(s("FATURALASTIRILDI"), faturalastirildi_ ? 1 : 0);
    return true;
}

void OrderWriter::yenidenOku()
{
    QVariantMap ust;
    QString hata;
    if (core::satirOku(connection(), baslikTablosu(), id(), ust, hata))
        baslik() = ust;
}

} // namespace orders
