// The order document: kinds, texts and the load of a stored order into the header map and the
// line table.
#include "orders/order.h"

#include "orders/order_lines.h"

#include "amount_campaigns.h"
#include "bind_dbu.h"
#include "document_totals.h"
#include "record_rows.h"

#include "db/connection.h"
#include "db/dataset.h"
#include "db/dialect.h"

#include <QSet>

#include <cmath>

namespace orders {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }

// The change stamp of a stored order as one text, compared with one read by the same engine.
QString degisimDamgasi(const QVariant& kullanici, const QVariant& zaman)
{
    const QString z = zaman.typeId() == QMetaType::QDateTime ? zaman.toDateTime().toString(Qt::ISODateWithMs) : zaman.toString();
    return kullanici.toString() + u'|' + z;
}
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
    // A stock line whose card is gone (a database restored or merged outside the program) comes
    // too, without code and name: left out, the next save would delete it.
    db::Dataset stoklu, stoksuz;
    if (!connection().query(s("SELECT s.*,st.STOKKOD,st.STOKISIM from sipariskalem s "
                              "LEFT JOIN stoktanim st ON st.ID=s.STOKID "
                              "where s.SIPARISID=? and (st.ID IS NOT NULL or s.STOK<>0)"),
                            stoklu, {id}) ||
        !connection().query(s("SELECT s.* from sipariskalem s where s.SIPARISID=? and (s.STOK=0)"), stoksuz, {id})) {
        setHata(connection().lastError());
        return false;
    }
    // Both kinds numbered in one run, stock lines first; the amount and the VAT rate are the ones
    // the save wrote (see core::kayitliTutar and core::kayitliKdvOrani), the line's quantity times
    // its price and the stored rate when they cannot be told.
    const bool kdvDahil = db::Dataset::toBoolean(ust.value(s("KDVDAHIL")));
    const double isk1 = db::Dataset::toNumber(ust.value(s("ISKONTO1ORAN")));
    const double isk2 = db::Dataset::toNumber(ust.value(s("ISKONTO2ORAN")));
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
        rx.setValue(s("TUTAR"), core::kayitliTutar(d, kdvDahil, isk1, isk2, rx.number(s("MIKTAR2")), rx.number(s("FIYAT2"))));
        rx.setValue(s("KDVYUZDE"), core::kayitliKdvOrani(d));
    };
    for (stoklu.first(); !stoklu.eof(); stoklu.next())
        satir(stoklu, 0,
              {{"STOKID", "STOKID"}, {"KOD", "STOKKOD"}, {"ISIM", "STOKISIM"}, {"DEPOID", "DEPOID"}, {"BIRIM2", "BIRIM2"},
               {"FIYAT2", "FATURAFIYAT2"}, {"MIKTAR2", "MIKTAR2"}, {"BIRIMAMBALAJ", "BIRIMAMBALAJ"},
               {"MIKTARAMBALAJ", "MIKTARAMBALAJ"}, {"EKTANIMEKACIKLAMA", "EKACIKLAMA"}},
              // The base price to the four decimals its column keeps: cut to three, a save of the
              // order or of its invoice would store 10,001 for the 10,0007 of 1.000,07 for 100.
              {{"GELIRGIDERID", 0}, {"FIYAT", yuvarla(stoklu.number(s("FATURAFIYAT")), -4)}});
    for (stoksuz.first(); !stoksuz.eof(); stoksuz.next())
        satir(stoksuz, 1,
              {{"GELIRGIDERID", "GELIRGIDERID"}, {"KOD", "KALEMKOD"}, {"ISIM", "KALEMISIM"}, {"BIRIM2", "BIRIM"},
               {"FIYAT", "FATURAFIYAT"}, {"FIYAT2", "FATURAFIYAT"}, {"MIKTAR2", "MIKTAR"}},
              {{"STOKID", 0}, {"DEPOID", 0}, {"MIKTARAMBALAJ", 0}});
    baslik() = ust;
    kayitliOnay_ = db::Dataset::toInteger(ust.value(s("ONAY")));
    damgayiAl();
    kalemler(0).setRows(rx.allRows());
    setId(id);
    // The free goods of an amount campaign come back as ordinary lines (the order keeps no
    // marks); marked again, a new application replaces them instead of adding them twice.
    core::AmountCampaigns::yuklenenKalemleriIsaretle(connection(), kalemler(0));
    return true;
}

SiparisToplamlari OrderWriter::siparisToplamlari() const
{
    const QVariantMap& b = baslik();
    OrderLines satirlar(const_cast<OrderWriter*>(this)->kalemler());
    return satirlar.toplamHesapla(b.value(s("ISKONTO1ORAN")).toDouble(), b.value(s("ISKONTO2ORAN")).toDouble(),
                                  db::Dataset::toBoolean(b.value(s("KDVDAHIL"))));
}

void OrderWriter::damgayiAl()
{
    kayitliDamga_ = degisimDamgasi(baslik().value(s("DKULLANICI")), baslik().value(s("DTARIHSAAT")));
}

bool OrderWriter::kayitliDurumKontrol(qint64 baslikId, QString& hata)
{
    db::Dataset d;
    if (!connection().query(s("SELECT DKULLANICI,DTARIHSAAT FROM siparis WHERE ID=?") + connection().dialect().forUpdate(), d,
                            {baslikId})) {
        hata = connection().lastError();
        return false;
    }
    if (d.isEmpty()) {
        hata = s("Evrak bulunamadı");
        return false;
    }
    if (degisimDamgasi(d.value(s("DKULLANICI")), d.value(s("DTARIHSAAT"))) != kayitliDamga_) {
        hata = s("Üzerinde çalıştığınız sipariş siz açtıktan sonra başka bir kullanıcı tarafından değiştirilmiş. "
                 "Değişiklikleriniz kaydedilmeyecek, siparişi yeniden açınız.");
        return false;
    }
    return true;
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
    // The approval is written only when this window changed it: an invoice saved from the order
    // meanwhile marked it delivered, which the approval it was opened with must not undo.
    if (!yeniKayit && db::Dataset::toInteger(yazilacak.value(s("ONAY"))) == kayitliOnay_)
        yazilacak.remove(s("ONAY"));
    // The dates every line repeats, converted once: a local date-time costs a time-zone lookup.
    const char* const tarihler[3] = {"TARIH", "TERMINTARIH", "TESLIMTARIH"};
    for (int i = 0; i < 3; ++i)
        tarihler_[i] = core::alanDegeri(baslik().value(QLatin1String(tarihler[i])), core::AlanTuru::Tarih);
    // What every line repeats of the header, and the line fields by name, taken once per save.
    const QVariantMap& b = baslik();
    tur_ = tur;
    chId_ = b.value(s("CHID")).toLongLong();
    evrakNo_ = b.value(s("SIPARISNO")).toString();
    kdvDahil_ = db::Dataset::toBoolean(b.value(s("KDVDAHIL")));
    iskonto_[0] = b.value(s("ISKONTO1ORAN")).toDouble();
    iskonto_[1] = b.value(s("ISKONTO2ORAN")).toDouble();
    alanlariBul();
    const SiparisToplamlari t = siparisToplamlari();
    yazilacak.insert(s("SIPARISTOPLAM"), yuvarla(t.genelToplam, -2));
    yazilacak.insert(s("KDVTOPLAM"), t.kdv);
    yazilacak.insert(s("MATRAHTOPLAM"), t.matrah);
}

QString OrderWriter::eksikKartDenetle(const db::Dataset& rx, const QString& siparisNo)
{
    const int tip = rx.fieldIndex(s("KALEMTIP")), stok = rx.fieldIndex(s("STOKID"));
    QVariantList kartlar;
    for (int r = 0; r < rx.recordCount(); ++r)
        if (db::Dataset::toInteger(rx.valueAt(r, tip)) == 0)
            kartlar << db::Dataset::toInteger(rx.valueAt(r, stok));
    if (kartlar.isEmpty())
        return {};
    db::Dataset d;
    if (!connection().query(s("SELECT ID FROM stoktanim WHERE ID IN (") + db::placeholders(kartlar.size()) + u')', d,
                            kartlar))
        return connection().lastError();
    QSet<qint64> bulunan;
    for (d.first(); !d.eof(); d.next())
        bulunan.insert(d.integer(s("ID")));
    for (const QVariant& k : kartlar)
        if (!bulunan.contains(k.toLongLong()))
            return (siparisNo.isEmpty() ? s("Siparişteki") : siparisNo + s(" numaralı siparişteki")) +
                   s(" bir kalemin stok kartı (ID %1) bulunamadı. İşleme devam edilmeyecek").arg(k.toLongLong());
    return {};
}

namespace {
// The line fields a save reads, in the order of kOkunanlar.
enum Okunan { KALEMTIP, STOKID, DEPOID, GELIRGIDERID, KOD, ISIM, BIRIM, MIKTAR, BIRIM2, MIKTAR2, FIYAT, FIYAT2,
              MIKTARAMBALAJ, BIRIMAMBALAJ, KDVYUZDE, KI1, KI2, KI3, EKTANIMEKACIKLAMA, TUTAR };
const char* const kOkunanlar[] = {"KALEMTIP", "STOKID", "DEPOID", "GELIRGIDERID", "KOD", "ISIM", "BIRIM", "MIKTAR",
                                  "BIRIM2", "MIKTAR2", "FIYAT", "FIYAT2", "MIKTARAMBALAJ", "BIRIMAMBALAJ", "KDVYUZDE",
                                  "KI1", "KI2", "KI3", "EKTANIMEKACIKLAMA", "TUTAR"};
} // namespace

void OrderWriter::alanlariBul()
{
    static_assert(std::size(kOkunanlar) == std::tuple_size_v<decltype(alanlar_)>);
    for (size_t i = 0; i < std::size(kOkunanlar); ++i)
        alanlar_[i] = kalemler().fieldIndex(QLatin1String(kOkunanlar[i]));
}

// The column names are literals: no text is made per row, and the same text every row lets the
// connection find the insert's shape by the names' addresses.
bool OrderWriter::kalemDegerleri(int, int satir, qint64 baslikId, core::KalemDegerleri& d, QString&)
{
    const db::Dataset& rx = kalemler();
    auto v = [this, &rx, satir](Okunan a) { return rx.valueAt(satir, alanlar_[a]); };
    auto n = [&v](Okunan a) { return db::Dataset::toNumber(v(a)); };
    const bool stoklu = db::Dataset::toInteger(v(KALEMTIP)) == 0;
    d.kolonlar.reserve(34);
    d.degerler.reserve(34);
    d.ekle(QStringLiteral("SIPARISID"), baslikId);
    d.ekle(QStringLiteral("SIRA"), satir + 1);
    d.ekle(QStringLiteral("CHID"), chId_);
    d.ekle(QStringLiteral("EVRAKNO"), evrakNo_);
    if (stoklu) {
        d.ekle(QStringLiteral("STOKID"), db::Dataset::toInteger(v(STOKID)));
        d.ekle(QStringLiteral("DEPOID"), db::Dataset::toInteger(v(DEPOID)));
        d.ekle(QStringLiteral("GELIRGIDERID"), 0);
        d.ekle(QStringLiteral("STOK"), 1);
    } else {
        d.ekle(QStringLiteral("STOKID"), 0);
        d.ekle(QStringLiteral("GELIRGIDERID"), db::Dataset::toInteger(v(GELIRGIDERID)));
        d.ekle(QStringLiteral("STOK"), 0);
        d.ekle(QStringLiteral("KALEMKOD"), db::Dataset::toText(v(KOD)));
        d.ekle(QStringLiteral("KALEMISIM"), db::Dataset::toText(v(ISIM)));
    }
    d.ekle(QStringLiteral("BIRIM"), db::Dataset::toText(v(BIRIM)));
    d.ekle(QStringLiteral("MIKTAR"), n(MIKTAR));
    d.ekle(QStringLiteral("BIRIM2"), db::Dataset::toText(v(BIRIM2)));
    d.ekle(QStringLiteral("MIKTAR2"), n(MIKTAR2));
    d.ekle(QStringLiteral("FATURAFIYAT"), n(FIYAT));
    d.ekle(QStringLiteral("FATURAFIYAT2"), n(FIYAT2));
    if (n(MIKTARAMBALAJ) > 0) {
        d.ekle(QStringLiteral("BIRIMAMBALAJ"), db::Dataset::toText(v(BIRIMAMBALAJ)));
        d.ekle(QStringLiteral("MIKTARAMBALAJ"), n(MIKTARAMBALAJ));
    }
    d.ekle(QStringLiteral("TARIH"), tarihler_[0]);
    d.ekle(QStringLiteral("TERMINTARIH"), tarihler_[1]);
    d.ekle(QStringLiteral("TESLIMTARIH"), tarihler_[2]);
    d.ekle(QStringLiteral("ISLEMTIPI"), tur_.islemTipi);
    d.ekle(QStringLiteral("ISLEMTIPIA"), tur_.islemTipiA);
    d.ekle(QStringLiteral("KDVORAN"), n(KDVYUZDE));
    d.ekle(QStringLiteral("KALEMISKONTO1ORAN"), n(KI1));
    d.ekle(QStringLiteral("KALEMISKONTO2ORAN"), n(KI2));
    d.ekle(QStringLiteral("KALEMISKONTO3ORAN"), n(KI3));
    d.ekle(QStringLiteral("EKACIKLAMA"), db::Dataset::toText(v(EKTANIMEKACIKLAMA)));
    const SiparisKalemTutarlari k = siparisKalemTutarlari(kdvDahil_, n(TUTAR), n(KDVYUZDE), n(KI1), n(KI2), n(KI3),
                                                          iskonto_[0], iskonto_[1], n(FIYAT), n(FIYAT2), n(MIKTAR));
    d.ekle(QStringLiteral("FIYAT"), k.fiyat);
    d.ekle(QStringLiteral("FIYAT2"), k.fiyat2);
    d.ekle(QStringLiteral("FIYATXMIKTAR"), k.fiyatxMiktar);
    d.ekle(QStringLiteral("TUTAR"), k.tutar);
    d.ekle(QStringLiteral("TOTAL"), k.total);
    d.ekle(QStringLiteral("FATURALASTIRILDI"), faturalastirildi_ ? 1 : 0);
    return true;
}

void OrderWriter::yenidenOku()
{
    QVariantMap ust;
    QString hata;
    if (core::satirOku(connection(), baslikTablosu(), id(), ust, hata))
        baslik() = ust;
    // The approval and the change stamp just written are the stored ones the next save compares with.
    kayitliOnay_ = db::Dataset::toInteger(baslik().value(s("ONAY")));
    damgayiAl();
}

} // namespace orders
