// Terminal orders: the two field layouts ("SD" carries payment terms in fields 8 and 9 and its
// lines from field 13), the terminal's working modes, the header and lines and their totals.
#include "siparis_kaydet.h"

#include "evrak_kalemi.h"
#include "evrak_varsayilan.h"
#include "sahiplik.h"
#include "velt_evrakkayit.h"

#include "frame/eklenti_log.h"
#include "frame/kayit_hatasi.h"
#include "frame/kayit_satiri.h"
#include "frame/kayit_tarihi.h"
#include "frame/kayit_verisi.h"
#include "frame/metin_genisligi.h"
#include "frame/sayi_olcegi.h"
#include "frame/sayilar.h"

#include "db/connection.h"
#include "db/dialect.h"

#include <QDateTime>

namespace mobil {

namespace {

// Turns one order line into a header row in siparis and its item rows in sipariskalem, or changes
// or deletes a stored order. The fields are read into one SiparisKaydi, which the terminal's
// settings then complete before anything is written. A change or deletion must pass the ownership
// check and then the office's hold before the old items are removed. The header is written before
// the items because they carry its ID, and the order's totals are set last, from the amounts of
// the items.
const QString kBulunamadi = QStringLiteral("Sipariş bulunamadı!!!!!!!!!!!!!!");
const QString kAktarildi = QStringLiteral("Sipariş faturalaştırılmış, değiştirilemez!");
const QString kOnaylandi = QStringLiteral("Sipariş onaylanmış, değiştirilemez!");

// The fields ending in Gelen hold what the terminal sent. Their counterparts without that ending
// hold what is stored, and stay empty or 0 until varsayilanlari_al has run.
struct SiparisKaydi {
    bool satis = true;
    qint64 terminalId = 0, musteriId = 0;
    QString siparisNo, harOzelKodGelen, ozelKodGelen;
    qint64 ziyaretId = 0, depoGelen = 0;
    double iskonto1 = 0, iskonto2 = 0;
    QDate teslimTarih;
    bool kdvDahil = false, tevkifat = false;
    qint64 odemeSekli = 0, odemeGun = 0;
    QList<EvrakKalemi> kalemler;
    // From the terminal's working modes.
    QString harOzelKod, ozelKod, kullanici;
    qint64 depoId = 0;
};

// Leaves kalemler and the fields taken from the terminal's settings unfilled; siparis_kaydet
// completes them.
SiparisKaydi kaydi_oku(const tcpext::KayitSatiri& s)
{
    const bool vadeli = s.komutKodu() == QLatin1String("SD");
    SiparisKaydi k;
    k.satis = s.komutKodu() != QLatin1String("AS");
    k.terminalId = tcpext::tamsayi_oku(s.alan(2));
    k.musteriId = tcpext::tamsayi_oku(s.alan(3));
    k.siparisNo = s.altAlan(4, 1);
    k.ziyaretId = tcpext::tamsayi_veya(s.altAlan(4, 2));
    k.harOzelKodGelen = s.altAlan(4, 3);
    k.ozelKodGelen = s.altAlan(4, 4);
    k.depoGelen = tcpext::tamsayi_veya(s.altAlan(4, 5));
    k.iskonto1 = ondalik_oku(s.alan(5));
    k.iskonto2 = ondalik_oku(s.alan(6));
    k.teslimTarih = tcpext::tarih_oku(s.alan(7));
    // The two payment fields of "SD" push the flags back by two: KDVDAHIL and TEVKIFAT are read
    // from fields 10 and 11 there, and from 8 and 9 for "SS" and "AS".
    const int bayrak = vadeli ? 10 : 8;
    if (vadeli) {
        k.odemeSekli = tcpext::tamsayi_veya(s.alan(8));
        k.odemeGun = tcpext::tamsayi_veya(s.alan(9));
    }
    k.kdvDahil = s.alan(bayrak) == u'1';
    k.tevkifat = s.alan(bayrak + 1) == u'1';
    return k;
}

// Settles whether the terminal's own value or the sent one is stored. For the depot, mode 1 takes
// DEPOID, mode 2 SIPARISDEPOID, and modes 3 and 4 the depot sent in the line; with mode 2 and
// SIPARISDEPOID 7 the order gets depot 7 whatever was sent.
void varsayilanlari_al(SiparisKaydi& k, const db::Dataset& t)
{
    // An unknown terminal gives -1, which matches no depot mode, so the depot stays 0.
    auto mod = [&](const char* sutun) { return t.isEmpty() ? -1 : t.integer(QString::fromLatin1(sutun)); };
    k.harOzelKod = ozelkod_secimi(mod("HAROZELKODCALISMASEKLI"), t.text(QStringLiteral("HAROZELKOD")), k.harOzelKodGelen);
    k.ozelKod = ozelkod_secimi(mod("FATURAOZELKODCALISMASEKLI"), t.text(QStringLiteral("FATURAOZELKOD")), k.ozelKodGelen);
    switch (mod("SIPARISDEPOCALISMASEKLI")) {
    case 1: k.depoId = t.integer(QStringLiteral("DEPOID")); break;
    case 2: k.depoId = t.integer(QStringLiteral("SIPARISDEPOID")); break;
    case 3:
    case 4: k.depoId = k.depoGelen; break;
    default: k.depoId = 0;
    }
    k.kullanici = t.text(QStringLiteral("KOD"));
}

// Any letter other than "K" and "D" gets the deletion text. An unknown letter never reaches the
// log with it, since siparis_kaydet returns 0 before logging the text.
QString islemMetni(const QString& islem, bool satis)
{
    const QString tur = satis ? QStringLiteral("Satış") : QStringLiteral("Alış");
    if (islem == u'K')
        return QStringLiteral(" [%1 Sipariş (Yeni Kayıt) :").arg(tur);
    if (islem == u'D')
        return QStringLiteral(" [%1 Siparişi (Kayıt Düzeltme) :").arg(tur);
    return QStringLiteral(" [%1 Sipariş (Kayıt Silme) :").arg(tur);
}

QDateTime gun(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

// The header columns, the same for a new and a changed order.
QList<std::pair<QString, QVariant>> basliklar(const SiparisKaydi& k, const Musteri& m)
{
    // A changed order gets today's date as well, so TARIH is the day of the last write and not of
    // the first one.
    const QDateTime bugun = gun(QDate::currentDate());
    return {{QStringLiteral("CHID"), k.musteriId},
            {QStringLiteral("SIPARISNO"), k.siparisNo},
            {QStringLiteral("ACIKLAMA"), k.satis ? QStringLiteral("Online Terminal Satış Siparişi")
                                                 : QStringLiteral("Online Terminal Alış Siparişi")},
            {QStringLiteral("TARIH"), bugun},
            {QStringLiteral("TERMINTARIH"), bugun},
            {QStringLiteral("TESLIMTARIH"), gun(k.teslimTarih)},
            {QStringLiteral("ISKONTO1ORAN"), iskonto_orani(k.iskonto1)},
            {QStringLiteral("ISKONTO2ORAN"), iskonto_orani(k.iskonto2)},
            {QStringLiteral("ISLEMTIPI"), k.satis ? 2 : 1},
            {QStringLiteral("ISLEMTIPIA"), k.satis ? QStringLiteral("Satış Sipariş") : QStringLiteral("Alış Sipariş")},
            {QStringLiteral("CH_CHUNVAN"), m.unvan},
            {QStringLiteral("CH_ADRES"), m.adres},
            {QStringLiteral("CH_VERGIDAIRESI"), m.vergiDairesi},
            {QStringLiteral("CH_VERGINO"), m.vergiNo},
            {QStringLiteral("CH_ILI"), m.il},
            {QStringLiteral("CH_ILCESI"), m.ilce},
            {QStringLiteral("HAROZELKOD"), k.harOzelKod},
            {QStringLiteral("KDVDAHIL"), k.kdvDahil ? 1 : 0},
            {QStringLiteral("FATURALASTIRILDI"), 0},
            {QStringLiteral("OZELKOD"), k.ozelKod},
            {QStringLiteral("TEVKIFAT"), k.tevkifat ? 1 : 0},
            {QStringLiteral("ZIYARETID"), k.ziyaretId},
            {QStringLiteral("TERMINALID"), k.terminalId},
            {QStringLiteral("DEPOID"), k.depoId},
            {QStringLiteral("ODEMESEKLI"), k.odemeSekli},
            {QStringLiteral("ODEMESEKLICEKSENETGUN"), k.odemeGun}};
}

// A new header with the creating user, or the changed one with the changing user, both at the
// database's time.
qint64 baslikYaz(db::Connection& c, const SiparisKaydi& k, const Musteri& m, qint64 id)
{
    // Names and values are parallel lists: whatever is added to one needs its partner at the same
    // position in the other, except the time columns, which take SQL text instead of a bound
    // value.
    QStringList sutunlar;
    QVariantList degerler;
    for (const auto& [sutun, deger] : basliklar(k, m)) {
        sutunlar << sutun;
        degerler << deger;
    }
    tcpext::sutunlaraUydur(QStringLiteral("siparis"), sutunlar, degerler);
    const QString now = c.dialect().now();
    if (id == 0) {
        sutunlar << QStringLiteral("KKULLANICI");
        degerler << k.kullanici;
        // Built before KTARIHSAAT joins the list, so that column gets the database's time
        // expression and no placeholder. Three columns so far give "?,?,?," followed by the
        // expression: four columns, three bound values.
        const QString yerler = QStringLiteral("?,").repeated(sutunlar.size()) + now;
        sutunlar << QStringLiteral("KTARIHSAAT");
        const qint64 yeni = c.insert(QStringLiteral("siparis"), sutunlar, degerler, QStringLiteral("ID"), yerler);
        // The item rows need a real ID, so a failed insert raises here instead of returning.
        if (yeni <= 0)
            throw tcpext::KayitHatasi(c.lastError());
        return yeni;
    }
    // Joining with "=?," leaves the last name bare, and the "=?" after %1 completes it: A and B
    // become "A=?,B=?". The ID is bound last because WHERE comes after all the columns.
    sutunlar << QStringLiteral("DKULLANICI");
    degerler << k.kullanici << id;
    calistir(c, QStringLiteral("UPDATE siparis SET %1=?,DTARIHSAAT=%2 WHERE ID=?").arg(sutunlar.join(QStringLiteral("=?,")), now),
             degerler);
    return id;
}

// Only inserts, so the old items of a changed order must be gone before the call. Without items
// the three totals are written as 0.
void kalemleriYaz(db::Connection& c, const SiparisKaydi& k, qint64 siparisId)
{
    const QDateTime bugun = gun(QDate::currentDate());
    double toplam = 0, net = 0;
    for (int i = 0; i < k.kalemler.size(); ++i) {
        const EvrakKalemi& l = k.kalemler[i];
        // The line's gross amount goes in together with the two discounts of the order and the
        // three of the item, so the amounts that come back belong to this item alone and can be
        // summed.
        const KalemTutarlari t = kalem_hesapla(k.kdvDahil, l.fiyat * l.miktar, double(l.kdvOrani), k.iskonto1,
                                               k.iskonto2, l.iskonto1, l.iskonto2, l.iskonto3);
        tcpext::KayitVerisi v(c);
        v.EkleAlanB(QStringLiteral("STOK"), true);
        v.EkleAlanN(QStringLiteral("STOKID"), l.stokId);
        v.EkleAlanN(QStringLiteral("GELIRGIDERID"), 0);
        v.EkleAlanN(QStringLiteral("KDVORAN"), l.kdvOrani);
        v.EkleAlanF(QStringLiteral("MIKTAR"), l.miktar);
        v.EkleAlanF(QStringLiteral("MIKTAR2"), l.miktar2);
        v.EkleAlanA(QStringLiteral("BIRIM"), l.birim);
        v.EkleAlanA(QStringLiteral("BIRIM2"), l.birim2);
        v.EkleAlanF(QStringLiteral("FIYAT"), l.fiyat);
        v.EkleAlanF(QStringLiteral("FIYAT2"), l.fiyat2);
        v.EkleAlanF(QStringLiteral("FATURAFIYAT"), l.fiyat);
        v.EkleAlanF(QStringLiteral("FATURAFIYAT2"), l.fiyat2);
        // The rates as the amounts applied them.
        v.EkleAlanF(QStringLiteral("KALEMISKONTO1ORAN"), iskonto_orani(l.iskonto1));
        v.EkleAlanF(QStringLiteral("KALEMISKONTO2ORAN"), iskonto_orani(l.iskonto2));
        v.EkleAlanF(QStringLiteral("KALEMISKONTO3ORAN"), iskonto_orani(l.iskonto3));
        v.EkleAlanF(QStringLiteral("TUTAR"), t.matrah);
        v.EkleAlanF(QStringLiteral("TOTAL"), t.toplam);
        // Price times quantity before any discount, unlike TUTAR and TOTAL, which come from
        // kalem_hesapla.
        v.EkleAlanF(QStringLiteral("FIYATxMIKTAR"), tcpext::yuvarla_basamak(-2, l.fiyat * l.miktar));
        v.EkleAlanN(QStringLiteral("SIPARISID"), siparisId);
        // Positions are stored from 0, while kaydiLogla counts the same items from 1.
        v.EkleAlanN(QStringLiteral("SIRA"), i);
        v.EkleAlanB(QStringLiteral("FATURALASTIRILDI"), false);
        v.EkleAlanN(QStringLiteral("ISLEMTIPI"), k.satis ? 2 : 1);
        v.EkleAlanA(QStringLiteral("ISLEMTIPIA"), k.satis ? QStringLiteral("Satış Sipariş") : QStringLiteral("Alış Sipariş"));
        v.EkleAlanD(QStringLiteral("TARIH"), bugun);
        v.EkleAlanD(QStringLiteral("TERMINTARIH"), bugun);
        v.EkleAlanD(QStringLiteral("TESLIMTARIH"), gun(k.teslimTarih));
        v.EkleAlanA(QStringLiteral("EVRAKNO"), k.siparisNo);
        v.EkleAlanN(QStringLiteral("CHID"), k.musteriId);
        v.EkleAlanF(QStringLiteral("ISKONTO1ORAN"), iskonto_orani(k.iskonto1));
        v.EkleAlanF(QStringLiteral("ISKONTO2ORAN"), iskonto_orani(k.iskonto2));
        v.ekle(QStringLiteral("sipariskalem"));
        toplam += t.toplam;
        net += t.matrah;
    }
    static const QStringList kToplamlar{QStringLiteral("SIPARISTOPLAM"), QStringLiteral("MATRAHTOPLAM"),
                                        QStringLiteral("KDVTOPLAM")};
    // The tax total is the difference of the two sums: items totalling 118 with a net of 100 give
    // 18.
    QVariantList toplamlar{toplam, net, toplam - net};
    tcpext::olcegeYuvarla(QStringLiteral("siparis"), kToplamlar, toplamlar);
    // The ID joins the list only after the rounding, which pairs the values with exactly three
    // column names.
    calistir(c, QStringLiteral("UPDATE siparis SET SIPARISTOPLAM=?,MATRAHTOPLAM=?,KDVTOPLAM=? WHERE ID=?"),
             toplamlar << siparisId);
}

// What holds the order against the terminal, as the log says it; empty when nothing does. The
// office has turned it into an invoice or waybill, as its conversion marks it: a terminal's
// change would clear that mark and let it be converted a second time. Or the office has approved
// it (ONAY 2): a change would stay marked approved with lines nobody approved.
QString kilit(db::Connection& c, qint64 siparisId)
{
    db::Dataset row;
    if (!c.query(QStringLiteral("SELECT COALESCE(FATURALASTIRILDI,0) AS FATURALASTIRILDI, COALESCE(ONAY,0) AS ONAY FROM siparis WHERE ID=?"),
                 row, {siparisId}))
        throw tcpext::KayitHatasi(c.lastError());
    if (row.isEmpty())
        return {};
    const qint64 onay = row.integer(QStringLiteral("ONAY"));
    // Both marks are needed here: FATURALASTIRILDI with ONAY 1 does not hold the order. ONAY 2
    // holds it whatever FATURALASTIRILDI says.
    if (row.boolean(QStringLiteral("FATURALASTIRILDI")) && onay == 3)
        return kAktarildi;
    return onay == 2 ? kOnaylandi : QString();
}

void kaydiLogla(const QString& logMetni, const SiparisKaydi& k)
{
    tcpext::eklenti_log(logMetni);
    tcpext::eklenti_log(QStringLiteral("Satır Sayısı :") + QString::number(k.kalemler.size()));
    for (int i = 0; i < k.kalemler.size(); ++i)
        tcpext::eklenti_log(QStringLiteral("Satir %1 : ").arg(i + 1) + k.kalemler[i].alan);
}

} // namespace

// Returns the order's ID on success, 0 for a code or letter it does not handle and -1 for a
// refusal; database errors raise. It opens no transaction of its own and relies on the
// dispatcher's to undo the rows already written when a later step raises.
qint64 siparis_kaydet(db::Connection& c, const tcpext::KayitSatiri& satir)
{
    const QString kod = satir.komutKodu();
    if (kod != QLatin1String("SS") && kod != QLatin1String("AS") && kod != QLatin1String("SD"))
        return 0;
    const QString islem = satir.islem();
    const qint64 kayitId = satir.kayitId();
    tcpext::eklenti_log(kod == QLatin1String("AS") ? QStringLiteral("İşlem Tipi : Alış Siparişi İsteği")
                                                   : QStringLiteral("İşlem Tipi : Satış Siparişi İsteği"));
    SiparisKaydi k = kaydi_oku(satir);
    tcpext::eklenti_log(QStringLiteral("ZiyaretID -------> ") + QString::number(k.ziyaretId));
    // The aliases matter: varsayilanlari_al looks the modes up by these names, and COALESCE turns
    // an unset mode into 0.
    const db::Dataset terminal = terminal_oku(
        c, k.terminalId,
        {QStringLiteral("KOD"), QStringLiteral("ISIM"), QStringLiteral("HAROZELKOD"),
         QStringLiteral("COALESCE(HAROZELKODCALISMASEKLI,0) AS HAROZELKODCALISMASEKLI"), QStringLiteral("FATURAOZELKOD"),
         QStringLiteral("COALESCE(FATURAOZELKODCALISMASEKLI,0) AS FATURAOZELKODCALISMASEKLI"),
         QStringLiteral("COALESCE(DEPOID,0) AS DEPOID"),
         QStringLiteral("COALESCE(SIPARISDEPOCALISMASEKLI,0) AS SIPARISDEPOCALISMASEKLI"),
         QStringLiteral("COALESCE(SIPARISDEPOID,0) AS SIPARISDEPOID")});
    varsayilanlari_al(k, terminal);
    const Musteri musteri = musteri_oku(c, k.musteriId);
    const QString logMetni = kayit_log_metni(terminal, islemMetni(islem, k.satis), musteri, k.siparisNo);
    // Items start after the header fields, two later for "SD" because of its payment fields. They
    // are read for a deletion too.
    k.kalemler = kalemleri_oku(satir, kod == QLatin1String("SD") ? 13 : 11);

    if (islem != u'K' && islem != u'D' && islem != u'S')
        return 0;
    qint64 siparisId = 0;
    if (islem != u'K') {
        // "SS" and "SD" both stand for kind 2 and may change each other's orders; "AS" reaches
        // only kind 1.
        const Sahiplik s = sahiplik_kontrol(c, QStringLiteral("siparis"), kayitId, k.terminalId,
                                            QStringLiteral("ISLEMTIPI"), k.satis ? 2 : 1);
        if (s == Sahiplik::Yok) {
            tcpext::eklenti_log(kBulunamadi);
            // A resent deletion of an order already deleted is answered as done.
            return islem == u'S' ? kayitId : -1;
        }
        if (s == Sahiplik::Degil)
            return -1;
        if (const QString neden = kilit(c, kayitId); !neden.isEmpty()) {
            tcpext::eklenti_log(neden);
            return -1;
        }
        // A change replaces all items instead of comparing them, so the item rows get new IDs
        // while the order keeps its own.
        calistir(c, QStringLiteral("DELETE FROM sipariskalem WHERE SIPARISID=?"), {kayitId});
        if (islem == u'S') {
            calistir(c, QStringLiteral("DELETE FROM siparis WHERE ID=?"), {kayitId});
            tcpext::eklenti_log(logMetni);
            return kayitId;
        }
        siparisId = kayitId;
    }
    // Still 0 for a new order, which makes baslikYaz insert; a change passes the stored ID and
    // gets the same one back.
    siparisId = baslikYaz(c, k, musteri, siparisId);
    baslikYazildi(QStringLiteral("siparis"));
    kalemleriYaz(c, k, siparisId);
    kaydiLogla(logMetni, k);
    return siparisId;
}

} // namespace mobil
