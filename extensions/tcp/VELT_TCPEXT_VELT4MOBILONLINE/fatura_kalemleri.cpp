// The stock movement of every document line with its roundings, then the header totals (the
// rounded sums of the unrounded line amounts) and the account movement's side of the total.
#include "fatura_kaydet.h"

#include "evrak_varsayilan.h"
#include "fatura_turu.h"
#include "velt_evrakkayit.h"

#include "frame/kayit_hatasi.h"
#include "frame/kayit_verisi.h"
#include "frame/metin_genisligi.h"
#include "frame/sayilar.h"

#include "db/connection.h"
#include "db/dialect.h"

#include <QDateTime>
#include <QHash>

#include <utility>

namespace mobil {

namespace {

// In a line, quantities go through r3 and prices through r4 before they are multiplied; the header
// totals go through r2.
double r2(double x) { return tcpext::yuvarla_basamak(-2, x); }
double r3(double x) { return tcpext::yuvarla_basamak(-3, x); }
double r4(double x) { return tcpext::yuvarla_basamak(-4, x); }

// The texts a change writes into the header and its movement, in the order of their updates.
const QStringList kDegisenBaslik{QStringLiteral("FATURANO"), QStringLiteral("IRSALIYENO"), QStringLiteral("OZELKOD"),
                                 QStringLiteral("HAROZELKOD")};
// The order must match the value lists given to the width check in hazir_kalemleri_yaz, since
// names and values pair by position.
const QStringList kDegisenHareket{QStringLiteral("EVRAKNO"), QStringLiteral("HAROZELKOD")};

// The header's totals: the rounded sums of the unrounded line amounts.
struct Toplamlar {
    double brut, kdv, matrah;
};
// Rounding comes after the summing: three lines of 10.004 add up to 30.012 and give 30.01, where
// lines rounded first would give 30.00. The VAT is likewise rounded once, from the difference of
// the unrounded sums.
Toplamlar toplamlari(const HazirKalemler& h) { return {r2(h.brut), r2(h.brut - h.net), r2(h.net)}; }

// The account movement's side of the total.
std::pair<double, double> borcAlacak(const FaturaKaydi& k, double brut)
{
    // One side takes the whole total and the other is zero: 118 on a Borc type gives 118 and 0, on
    // another type 0 and 118.
    const bool borc = k.tur->cari == CariYon::Borc;
    return {borc ? brut : 0.0, borc ? 0.0 : brut};
}

} // namespace

// In one query per portion of cards: a round trip per line would cost more than the line's own
// insert.
void ambalajlari_oku(db::Connection& c, FaturaKaydi& k)
{
    constexpr int kPortion = 100; // well below either engine's limit of bound parameters
    // A card used by several lines is asked for once.
    QVariantList ids;
    for (const EvrakKalemi& l : k.kalemler)
        if (!ids.contains(l.stokId))
            ids << l.stokId;
    // Cleared first, so a second call for the same record keeps nothing of the earlier cards.
    k.ambalajlar.clear();
    // 250 different cards make three queries, of 100, 100 and 50 marks; a document without lines
    // makes none.
    for (qsizetype from = 0; from < ids.size(); from += kPortion) {
        const QVariantList portion = ids.mid(from, kPortion);
        QStringList marks;
        for (qsizetype i = 0; i < portion.size(); ++i)
            marks << QStringLiteral("?");
        db::Dataset rows;
        if (!c.query(QStringLiteral("SELECT ID,AMBALAJLIBIRIM,AMBALAJBIRIM1 FROM stoktanim WHERE ID IN (%1)")
                         .arg(marks.join(u',')),
                     rows, portion))
            throw tcpext::KayitHatasi(c.lastError());
        // A card without a row gets no entry in the map, and kalemleri_hazirla then works with a
        // default Ambalaj for it.
        for (rows.first(); !rows.eof(); rows.next()) {
            Ambalaj a;
            a.var = rows.boolean(QStringLiteral("AMBALAJLIBIRIM"));
            // The unit's name is taken only when the card is marked as packaged, so a leftover
            // name does not reach the movement.
            a.birim = a.var ? rows.text(QStringLiteral("AMBALAJBIRIM1")) : QString();
            k.ambalajlar.insert(rows.integer(QStringLiteral("ID")), a);
        }
    }
}

namespace {

// A line's stock movement, its document and account movement keys 0 until they are known.
tcpext::KayitVerisi hareketSatiri(db::Connection& c, const FaturaKaydi& k, const EvrakKalemi& l, const Ambalaj& a,
                                  HazirKalemler& hazir)
{
    const FaturaTuru& t = *k.tur;
    // The amount is worked out from the rounded quantity and price, the same figures the row
    // stores. A quantity of 3 at 1.23456 uses the price 1.2346, and 3.7038 goes into the
    // calculation as 3.70.
    const double q = r3(l.miktar);
    const double p = r4(l.fiyat);
    const KalemTutarlari tutar = kalem_hesapla(k.kdvDahil, r2(p * q), double(l.kdvOrani), k.iskonto1, k.iskonto2,
                                               l.iskonto1, l.iskonto2, l.iskonto3);
    // A pack quantity sent for a card not marked as packaged is stored as 0.
    const double paket = a.var ? r3(l.ambalajMiktar) : 0;
    tcpext::KayitVerisi v(c);
    v.EkleAlanN(QStringLiteral("STOKID"), l.stokId);
    v.EkleAlanN(QStringLiteral("DEPOID"), k.depoId);
    v.EkleAlanN(QStringLiteral("ISLEMTIPI"), t.fatura() ? 2 : 4);
    v.EkleAlanA(QStringLiteral("ISLEMTIPIA"), t.fatura() ? QStringLiteral("Fatura") : QStringLiteral("İrsaliye"));
    v.EkleAlanA(QStringLiteral("ACIKLAMA1"), QString::fromUtf8(t.stokAciklama));
    v.EkleAlanA(QStringLiteral("EVRAKNO"), k.evrakNo);
    v.EkleAlanN(QStringLiteral("CHID"), k.musteriId);
    // Both keys are entered now so that hazir_kalemleri_yaz only has to replace their values once
    // the document and its account movement have IDs.
    v.EkleAlanN(QStringLiteral("CHISLEMID"), 0);
    v.EkleAlanN(QStringLiteral("FATURAID"), 0);
    v.EkleAlanA(QStringLiteral("BIRIM"), l.birim);
    v.EkleAlanA(QStringLiteral("BIRIM2"), l.birim2);
    v.EkleAlanF(QStringLiteral("FIYAT"), p);
    v.EkleAlanF(QStringLiteral("FIYAT2"), r4(l.fiyat2));
    v.EkleAlanF(QStringLiteral("MIKTAR"), q);
    v.EkleAlanF(QStringLiteral("MIKTAR2"), r3(l.miktar2));
    // The row stores rounded amounts, while the sums in hazir take the same figures unrounded
    // further down.
    v.EkleAlanF(QStringLiteral("TUTAR"), r2(tutar.matrah));
    v.EkleAlanD(QStringLiteral("TARIH"), k.simdi);
    v.EkleAlanD(QStringLiteral("FTARIH"), k.simdi);
    v.EkleAlanF(QStringLiteral("KDVORAN"), r2(double(l.kdvOrani)));
    v.EkleAlanF(QStringLiteral("KDVMIKTAR"), r2(tutar.kdv));
    v.EkleAlanF(QStringLiteral("ISKONTO1ORAN"), iskonto_orani(k.iskonto1));
    v.EkleAlanF(QStringLiteral("ISKONTO2ORAN"), iskonto_orani(k.iskonto2));
    v.EkleAlanF(QStringLiteral("ISKONTO1MIKTAR"), r2(tutar.evrakIskonto1));
    v.EkleAlanF(QStringLiteral("ISKONTO2MIKTAR"), r2(tutar.evrakIskonto2));
    v.EkleAlanF(QStringLiteral("KALEMISKONTO1ORAN"), iskonto_orani(l.iskonto1));
    v.EkleAlanF(QStringLiteral("KALEMISKONTO2ORAN"), iskonto_orani(l.iskonto2));
    v.EkleAlanF(QStringLiteral("KALEMISKONTO3ORAN"), iskonto_orani(l.iskonto3));
    v.EkleAlanF(QStringLiteral("KALEMISKONTO1MIKTAR"), r2(tutar.iskonto1));
    v.EkleAlanF(QStringLiteral("KALEMISKONTO2MIKTAR"), r2(tutar.iskonto2));
    v.EkleAlanF(QStringLiteral("KALEMISKONTO3MIKTAR"), r3(tutar.iskonto3));
    v.EkleAlanN(QStringLiteral("SONKULLANMAID"), 0);
    v.EkleAlanF(QStringLiteral("TOPLAMISKONTO"), 0);
    v.EkleAlanF(QStringLiteral("TOTAL"), r2(tutar.toplam));
    for (const char* sutun : {"CFISNO", "DFISNO", "OFISNO"})
        v.EkleAlanN(QString::fromLatin1(sutun), 0);
    // The direction fills one of each pair of columns and zeroes the other: 5 units coming in give
    // GIRENMIKTAR 5 and CIKANMIKTAR 0. The total, amount and pack columns below follow the same
    // rule.
    v.EkleAlanF(QStringLiteral("CIKANMIKTAR"), t.giris ? 0 : q);
    v.EkleAlanF(QStringLiteral("GIRENMIKTAR"), t.giris ? q : 0);
    v.EkleAlanA(QStringLiteral("GC"), t.giris ? QStringLiteral("Giriş") : QStringLiteral("Çıkış"));
    // Multiplies the values as sent and rounds only the product, so it can differ from the amount
    // used above: 1000 at 0.12344 gives 123.44 here, but 123.40 from the rounded price.
    v.EkleAlanF(QStringLiteral("FIYATxMIKTAR"), r2(l.miktar * l.fiyat));
    v.EkleAlanF(QStringLiteral("FATURAFIYAT"), p);
    v.EkleAlanF(QStringLiteral("FATURAFIYAT2"), r4(l.fiyat2));
    v.EkleAlanF(QStringLiteral("GIRENTOTAL"), t.giris ? r2(tutar.toplam) : 0);
    v.EkleAlanF(QStringLiteral("CIKANTOTAL"), t.giris ? 0 : r2(tutar.toplam));
    v.EkleAlanF(QStringLiteral("GIRENTUTAR"), t.giris ? r2(tutar.matrah) : 0);
    v.EkleAlanF(QStringLiteral("CIKANTUTAR"), t.giris ? 0 : r2(tutar.matrah));
    v.EkleAlanA(QStringLiteral("BIRIMAMBALAJ"), a.birim);
    v.EkleAlanA(QStringLiteral("BIRIM2AMBALAJ"), a.birim);
    v.EkleAlanF(QStringLiteral("MIKTARAMBALAJ"), paket);
    v.EkleAlanF(QStringLiteral("MIKTAR2AMBALAJ"), paket);
    v.EkleAlanF(QStringLiteral("GIRENMIKTARAMBALAJ"), t.giris ? paket : 0);
    v.EkleAlanF(QStringLiteral("CIKANMIKTARAMBALAJ"), t.giris ? 0 : paket);
    v.EkleAlanA(QStringLiteral("HAROZELKOD"), k.harOzelKod);
    v.EkleAlanA(QStringLiteral("TIP"), QString::fromLatin1(t.tip));
    // Adds to the caller's running sums as a side effect, so a line must be prepared exactly once
    // for each HazirKalemler or the totals count it twice.
    hazir.brut += tutar.toplam;
    hazir.net += tutar.matrah;
    return v;
}

} // namespace

// Expects ambalajlari_oku to have filled k.ambalajlar for these lines. It inserts nothing, so the
// sums are ready before the header is written and a new header can take its totals in its own
// insert.
HazirKalemler kalemleri_hazirla(db::Connection& c, const FaturaKaydi& k)
{
    HazirKalemler hazir;
    hazir.satirlar.reserve(size_t(k.kalemler.size()));
    for (const EvrakKalemi& l : k.kalemler)
        hazir.satirlar.push_back(hareketSatiri(c, k, l, k.ambalajlar.value(l.stokId), hazir));
    return hazir;
}

// For a caller whose header already exists: the lines are prepared and written in one go.
void fatura_kalemleri_yaz(db::Connection& c, const FaturaKaydi& k, qint64 faturaId, qint64 cariId, bool yeni)
{
    HazirKalemler hazir = kalemleri_hazirla(c, k);
    hazir_kalemleri_yaz(c, k, hazir, faturaId, cariId, yeni);
}

// Adds the totals to a header still to be inserted, so hazir must already hold all its lines; for
// a new document no later update supplies them.
void yeni_baslik_toplamlari(tcpext::KayitVerisi& v, const FaturaKaydi& k, const HazirKalemler& hazir)
{
    const Toplamlar t = toplamlari(hazir);
    v.EkleAlanF(QStringLiteral("FATURATOPLAM"), t.brut);
    v.EkleAlanF(QStringLiteral("KDVTOPLAM"), t.kdv);
    v.EkleAlanF(QStringLiteral("MATRAHTOPLAM"), t.matrah);
    v.EkleAlanA(QStringLiteral("KKULLANICI"), k.kullanici);
    v.EkleAlanSunucuZamani(QStringLiteral("KTARIHSAAT"));
}

// The movement carries the total with VAT, on the side the document type sets, and takes it from
// the same rounded figure as the header's FATURATOPLAM.
void yeni_cari_toplamlari(tcpext::KayitVerisi& v, const FaturaKaydi& k, const HazirKalemler& hazir)
{
    const auto [borc, alacak] = borcAlacak(k, toplamlari(hazir).brut);
    v.EkleAlanF(QStringLiteral("BORC"), borc);
    v.EkleAlanF(QStringLiteral("ALACAK"), alacak);
    v.EkleAlanA(QStringLiteral("KKULLANICI"), k.kullanici);
    v.EkleAlanSunucuZamani(QStringLiteral("KTARIHSAAT"));
}

void hazir_kalemleri_yaz(db::Connection& c, const FaturaKaydi& k, HazirKalemler& hazir, qint64 faturaId, qint64 cariId,
                         bool yeni)
{
    // The header and any account movement must be inserted by now, since their IDs replace the
    // zeros set when the lines were prepared. A cariId of 0 stays in the rows as no movement.
    for (tcpext::KayitVerisi& v : hazir.satirlar) {
        v.DegistirAlanN(QStringLiteral("CHISLEMID"), cariId);
        v.DegistirAlanN(QStringLiteral("FATURAID"), faturaId);
    }
    // All lines in one statement: one round trip instead of one a line.
    tcpext::KayitVerisi::ekleHepsi(c, QStringLiteral("stokhareket"), hazir.satirlar);
    if (yeni)
        return; // its inserts took the totals
    const Toplamlar t = toplamlari(hazir);
    // The widths are checked before the updates, since these statements are built by hand and do
    // not go through KayitVerisi. The document number appears twice because it fills both FATURANO
    // and IRSALIYENO.
    tcpext::genislikleriDenetle(QStringLiteral("fatura"), kDegisenBaslik, {k.evrakNo, k.evrakNo, k.ozelKod, k.harOzelKod});
    tcpext::genislikleriDenetle(QStringLiteral("carihareket"), kDegisenHareket, {k.evrakNo, k.harOzelKod});
    // The changing user, at the database's own time.
    const QString damga = QStringLiteral("DKULLANICI=?,DTARIHSAAT=") + c.dialect().now();
    // The VAT flag and document discounts the lines were worked out with, so that the header
    // does not claim others than its totals hold.
    calistir(c,
             QStringLiteral("UPDATE fatura SET FATURATOPLAM=?,KDVTOPLAM=?,MATRAHTOPLAM=?,FATURANO=?,IRSALIYENO=?,"
                            "OZELKOD=?,HAROZELKOD=?,KDVDAHIL=?,ISKONTO1ORAN=?,ISKONTO2ORAN=?,")
                 + damga + QStringLiteral(" WHERE ID=?"),
             {t.brut, t.kdv, t.matrah, k.evrakNo, k.evrakNo, k.ozelKod, k.harOzelKod, k.kdvDahil ? 1 : 0,
              iskonto_orani(k.iskonto1), iskonto_orani(k.iskonto2), k.kullanici, faturaId});
    // A document without an account movement, or one that is not an invoice, is finished with its
    // header.
    if (cariId == 0 || !k.tur->fatura())
        return;
    const auto [borc, alacak] = borcAlacak(k, t.brut);
    // The stamp's user mark stands after the four columns and before the ID, so the user is bound
    // second to last.
    calistir(c, QStringLiteral("UPDATE carihareket SET BORC=?,ALACAK=?,EVRAKNO=?,HAROZELKOD=?,") + damga
                    + QStringLiteral(" WHERE ID=?"),
             {borc, alacak, k.evrakNo, k.harOzelKod, k.kullanici, cariId});
}

} // namespace mobil
