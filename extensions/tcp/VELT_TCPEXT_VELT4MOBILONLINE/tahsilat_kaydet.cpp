// Cash and POS collections as one family: the table of what differs between them, the record
// read whole before any write, the terminal's defaults, and the new, change and delete flows,
// the last two only for the terminal's own, unlocked collection, cheque or note entry.
#include "tahsilat_kaydet.h"

#include "cari_bacaklari.h"
#include "evrak_varsayilan.h"
#include "hareket_degisebilir.h"
#include "sahiplik.h"

#include "frame/eklenti_log.h"
#include "frame/kayit_hatasi.h"
#include "frame/kayit_satiri.h"
#include "frame/sayilar.h"

#include "db/connection.h"

namespace mobil {

namespace {

struct TahsilatTuru {
    const char* kod;        // TIP of both legs
    const char* ad;         // in the log texts
    const char* aciklama;   // ACIKLAMA of both legs
    int islemTipi;
    const char* islemTipiA;
    bool odendi;            // ODENDIMI of a new collection
    int faturaAlani;        // the field of the invoice ID
    const char* hesapYok;   // logged when leg 2 would have no account
    qint64 degisenYok;      // result of a change of a missing collection
};

const TahsilatTuru kNakit{"N2", "Nakit", "Online Terminal Nakit Tahsilat", 2, "Nakit", false, 8,
                          "Nakit Kasası Bulunamadı!!!!!!!!!!!!!!", -2};
const TahsilatTuru kPos{"P1", "Pos", "Online Terminal Pos Tahsilat", 6, "Pos Slip", true, 9,
                        "Pos Hesabı Bulunamadı!!!!!!!!!!!!!!", -1};

const QString kBulunamadi = QStringLiteral("Tahsilat Hareketi bulunamadı!!!!!!!!!!!!!!");
const QString kDegistirilemiyor = QStringLiteral("Tahsilat Hareketi Değiştirilemiyor!!!!!");
const QString kKarsiBacakYok = QStringLiteral("Tahsilat Hareketinin karşı bacağı bulunamadı, değiştirilemez!");

struct TahsilatKaydi {
    const TahsilatTuru* tur = nullptr;
    qint64 terminalId = 0, musteriId = 0, ziyaretId = 0, faturaId = 0, posGelen = 0;
    QString evrakNo, harOzelKodGelen;
    double tutar = 0;
    // From the terminal's defaults.
    QString harOzelKod, kullanici;
    qint64 hesapId = 0; // leg 2's account: the cash desk or the POS account
};

TahsilatKaydi kaydi_oku(const tcpext::KayitSatiri& s, const TahsilatTuru& tur)
{
    TahsilatKaydi k;
    k.tur = &tur;
    k.terminalId = tcpext::tamsayi_oku(s.alan(2));
    k.musteriId = tcpext::tamsayi_oku(s.alan(3));
    k.evrakNo = s.alan(4);
    k.tutar = tcpext::yuvarla_basamak(-2, tcpext::sayi_oku(s.alan(5)));
    k.ziyaretId = tcpext::tamsayi_veya(s.alan(6));
    k.harOzelKodGelen = s.alan(7);
    if (&tur == &kPos)
        k.posGelen = tcpext::tamsayi_veya(s.alan(8));
    k.faturaId = tcpext::tamsayi_veya(s.alan(tur.faturaAlani));
    return k;
}

db::Dataset terminali_oku(db::Connection& c, qint64 id)
{
    return terminal_oku(c, id,
                        {QStringLiteral("KOD"), QStringLiteral("ISIM"), QStringLiteral("HAROZELKOD"),
                         QStringLiteral("COALESCE(HAROZELKODCALISMASEKLI,0) AS HAROZELKODCALISMASEKLI"),
                         QStringLiteral("COALESCE(NAKITKASAID,0) AS NAKITKASAID"), QStringLiteral("COALESCE(POSID,0) AS POSID"),
                         QStringLiteral("COALESCE(POSCALISMASEKLI,0) AS POSCALISMASEKLI")});
}

// POSCALISMASEKLI: 0 the terminal's POSID, 1 or 2 the account the record offers, else none.
qint64 posHesabi(const db::Dataset& t, qint64 gelen)
{
    switch (t.isEmpty() ? -1 : t.integer(QStringLiteral("POSCALISMASEKLI"))) {
    case 0: return t.integer(QStringLiteral("POSID"));
    case 1:
    case 2: return gelen;
    default: return 0;
    }
}

void varsayilanlari_al(TahsilatKaydi& k, const db::Dataset& t)
{
    const qint64 mod = t.isEmpty() ? -1 : t.integer(QStringLiteral("HAROZELKODCALISMASEKLI"));
    k.harOzelKod = ozelkod_secimi(mod, t.text(QStringLiteral("HAROZELKOD")), k.harOzelKodGelen);
    k.kullanici = t.text(QStringLiteral("KOD"));
    k.hesapId = k.tur == &kPos ? posHesabi(t, k.posGelen) : (t.isEmpty() ? 0 : t.integer(QStringLiteral("NAKITKASAID")));
}

QString islemMetni(const TahsilatTuru& tur, const QString& islem)
{
    const QString kelime = islem == u'K'   ? QStringLiteral("Yeni Kayıt")
                           : islem == u'D' ? QStringLiteral("Kayıt Düzeltme")
                                           : QStringLiteral("Kayıt Silme");
    return QStringLiteral(" [%1 Tahsilat (%2) :").arg(QString::fromUtf8(tur.ad), kelime);
}

// The columns a new collection gives both legs.
Sutunlar ortakSutunlar(const TahsilatKaydi& k)
{
    const QVariant bugun = gun_degeri(QDate::currentDate());
    return {{QStringLiteral("ACIKLAMA"), QString::fromUtf8(k.tur->aciklama)},
            {QStringLiteral("ISLEMTIPI"), k.tur->islemTipi},
            {QStringLiteral("ISLEMTIPIA"), QString::fromUtf8(k.tur->islemTipiA)},
            {QStringLiteral("EVRAKNO"), k.evrakNo},
            {QStringLiteral("ODENDIMI"), k.tur->odendi ? 1 : 0},
            {QStringLiteral("ODENDIMIA"), k.tur->odendi ? QStringLiteral("Evet") : QStringLiteral("Hayır")},
            {QStringLiteral("VADETARIH"), bugun},
            {QStringLiteral("TARIH"), bugun},
            {QStringLiteral("TERMINALID"), k.terminalId},
            {QStringLiteral("ZIYARETID"), k.ziyaretId},
            {QStringLiteral("FATURAID"), k.faturaId},
            {QStringLiteral("HAROZELKOD"), k.harOzelKod},
            {QStringLiteral("TIP"), QString::fromLatin1(k.tur->kod)}};
}

qint64 yeniTahsilat(db::Connection& c, const TahsilatKaydi& k)
{
    const Sutunlar ortak = ortakSutunlar(k);
    const qint64 bir = bacak_ekle(c,
                                  {{QStringLiteral("CHID"), k.musteriId},
                                   {QStringLiteral("BORC"), 0.0},
                                   {QStringLiteral("ALACAK"), k.tutar},
                                   {QStringLiteral("SIRA"), 1}},
                                  ortak);
    const qint64 iki = bacak_ekle(c,
                                  Sutunlar{{QStringLiteral("CHID"), k.hesapId},
                                           {QStringLiteral("BORC"), k.tutar},
                                           {QStringLiteral("ALACAK"), 0.0}}
                                      + ikinci_bacak_baglari(bir),
                                  ortak);
    bacaklari_bagla(c, bir, iki);
    bacaklari_damgala(c, bir, k.kullanici);
    return bir;
}

// The columns a change writes on a leg: the amount on ALACAK (leg 1) or BORC (leg 2).
Sutunlar degisenSutunlar(const TahsilatKaydi& k, const QString& tutarSutunu)
{
    return {{QStringLiteral("EVRAKNO"), k.evrakNo},
            {QStringLiteral("ACIKLAMA"), QString::fromUtf8(k.tur->aciklama)},
            {tutarSutunu, k.tutar},
            {QStringLiteral("ISLEMTIPI"), k.tur->islemTipi},
            {QStringLiteral("ISLEMTIPIA"), QString::fromUtf8(k.tur->islemTipiA)},
            {QStringLiteral("ODENDIMI"), 1},
            {QStringLiteral("ODENDIMIA"), QStringLiteral("Evet")},
            {QStringLiteral("VADETARIH"), gun_degeri(QDate::currentDate())},
            {QStringLiteral("TIP"), QString::fromLatin1(k.tur->kod)}};
}

// Leg 1 and leg 2 of the stored transaction rewritten. A P1 change moves leg 2 to the POS account
// resolved now; an N2 change keeps leg 2's cash desk, unless the transaction was of another kind
// (its leg 2 a POS account or, for a cheque or note, no account on a portfolio): then leg 2 takes
// the cash desk and leaves the portfolio.
void tahsilatiDegistir(db::Connection& c, const TahsilatKaydi& k, qint64 id, const QString& eskiTip, qint64 karsiId)
{
    Sutunlar bir = degisenSutunlar(k, QStringLiteral("ALACAK"));
    bir << std::pair{QStringLiteral("HAROZELKOD"), QVariant(k.harOzelKod)};
    bacak_duzelt(c, id, bir, k.kullanici);
    baslikYazildi(QStringLiteral("carihareket"));
    Sutunlar iki = degisenSutunlar(k, QStringLiteral("BORC"));
    const bool turDegisti = eskiTip != QLatin1String(k.tur->kod);
    if (k.tur == &kPos || turDegisti)
        iki << std::pair{QStringLiteral("CHID"), QVariant(k.hesapId)};
    if (turDegisti)
        iki << std::pair{QStringLiteral("PORTFOYID"), QVariant(0)};
    if (k.tur != &kPos)
        iki << std::pair{QStringLiteral("HAROZELKOD"), QVariant(k.harOzelKod)};
    bacak_duzelt(c, karsiId, iki, k.kullanici);
}

// The stored leg 1 a change (`degisiklik`) or deletion names, when this terminal may touch it:
// its TIP and KARSIID. The result instead when it may not: -2 or `yoksa` for a missing one, -1
// refused.
struct SahipOlunan {
    qint64 sonuc = 0; // 0: found and owned
    QString tip;
    qint64 karsiId = 0;
};

// Whether leg 2 (`karsiId`) is there, in the transaction of leg 1 (`id`).
bool ikinciBacakVar(db::Connection& c, qint64 id, qint64 karsiId)
{
    if (karsiId == 0 || karsiId == id)
        return false;
    const QVariant n = c.scalar(QStringLiteral("SELECT COUNT(*) FROM carihareket WHERE ID=? AND ISLEMID=?"), {karsiId, id});
    if (!n.isValid())
        throw tcpext::KayitHatasi(c.lastError());
    return n.toLongLong() > 0;
}

SahipOlunan sahipOlunan(db::Connection& c, const TahsilatKaydi& k, qint64 id, qint64 yoksa, bool degisiklik)
{
    const Sahiplik s = sahiplik_kontrol(c, QStringLiteral("carihareket"), id, k.terminalId, QStringLiteral("TIP"),
                                        QVariantList{QStringLiteral("N2"), QStringLiteral("P1"), QStringLiteral("M1"),
                                                     QStringLiteral("Z1")});
    if (s == Sahiplik::Yok) {
        tcpext::eklenti_log(kBulunamadi);
        return {yoksa, {}, 0};
    }
    if (s == Sahiplik::Degil)
        return {-1, {}, 0};
    const db::Dataset row = c.query(QStringLiteral("SELECT TIP, COALESCE(KARSIID,0) AS KARSIID, COALESCE(ISLEMID,0) AS ISLEMID, "
                                                   "COALESCE(CHID,0) AS CHID FROM carihareket WHERE ID=?"),
                                    {id});
    if (row.isEmpty())
        throw tcpext::KayitHatasi(c.lastError());
    SahipOlunan o;
    o.tip = row.text(QStringLiteral("TIP"));
    o.karsiId = row.integer(QStringLiteral("KARSIID"));
    // Only leg 1 stands for the transaction (its ISLEMID is its own ID): for leg 2 the change
    // would write the amount on the other side of both legs, and the deletion by ISLEMID would
    // remove nothing.
    if (row.integer(QStringLiteral("ISLEMID")) != id) {
        tcpext::eklenti_log(kDegistirilemiyor);
        o.sonuc = -1;
        return o;
    }
    // A change keeps leg 1's customer: a record of another one would leave the money on the first.
    if (degisiklik && !cari_ayni(row.integer(QStringLiteral("CHID")), k.musteriId)) {
        o.sonuc = -1;
        return o;
    }
    // A change rewrites both legs: without its leg 2 only leg 1 would take the new amount.
    if (degisiklik && !ikinciBacakVar(c, id, o.karsiId)) {
        tcpext::eklenti_log(kKarsiBacakYok);
        o.sonuc = -1;
        return o;
    }
    // An N2 change of an N2 keeps leg 2's cash desk; of another kind it moves leg 2 to the cash
    // desk resolved now, which it needs.
    if (degisiklik && k.hesapId == 0 && o.tip != QLatin1String(k.tur->kod)) {
        tcpext::eklenti_log(QString::fromUtf8(k.tur->hesapYok));
        o.sonuc = -1;
        return o;
    }
    if (!hareket_degisebilir(c, id, QString::fromLatin1(k.tur->kod))) {
        tcpext::eklenti_log(kDegistirilemiyor);
        o.sonuc = -1;
    }
    return o;
}

qint64 tahsilat_kaydet(db::Connection& c, const tcpext::KayitSatiri& satir, const TahsilatTuru& tur)
{
    tcpext::eklenti_log(QStringLiteral("İşlem Tipi : %1 Tahsilat Hareketi").arg(QString::fromUtf8(tur.ad)));
    TahsilatKaydi k = kaydi_oku(satir, tur);
    const QString islem = satir.islem();
    const qint64 kayitId = satir.kayitId();
    if (islem != u'K' && islem != u'D' && islem != u'S')
        return 0;
    const db::Dataset terminal = terminali_oku(c, k.terminalId);
    varsayilanlari_al(k, terminal);
    const QString logMetni = kayit_log_metni(terminal, islemMetni(tur, islem), musteri_oku(c, k.musteriId), k.evrakNo);
    // A new collection needs leg 2's account, and so does a P1 change, which moves leg 2 to it.
    if ((islem == u'K' || (islem == u'D' && &tur == &kPos)) && k.hesapId == 0) {
        tcpext::eklenti_log(QString::fromUtf8(tur.hesapYok));
        return -1;
    }
    if (islem == u'K') {
        const qint64 id = yeniTahsilat(c, k);
        tcpext::eklenti_log(logMetni);
        return id;
    }
    const SahipOlunan o = sahipOlunan(c, k, kayitId, islem == u'D' ? tur.degisenYok : -2, islem == u'D');
    if (o.sonuc != 0)
        return o.sonuc;
    if (islem == u'D')
        tahsilatiDegistir(c, k, kayitId, o.tip, o.karsiId);
    else
        calistir(c, QStringLiteral("DELETE FROM carihareket WHERE ISLEMID=?"), {kayitId});
    tcpext::eklenti_log(logMetni);
    return kayitId;
}

} // namespace

qint64 nakit_kaydet(db::Connection& c, const tcpext::KayitSatiri& satir) { return tahsilat_kaydet(c, satir, kNakit); }
qint64 pos_kaydet(db::Connection& c, const tcpext::KayitSatiri& satir) { return tahsilat_kaydet(c, satir, kPos); }

} // namespace mobil
