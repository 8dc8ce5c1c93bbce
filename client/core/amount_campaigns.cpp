// Amount-band campaigns: the three document totals, the band lines of valid active campaigns,
// the band test and the free goods of a chosen kind-3 band.
#include "amount_campaigns.h"

#include "bind_dbu.h"
#include "db_error.h"
#include "u_genel_fiyat.h"
#include "u_genel_kalem.h"

#include "db/connection.h"
#include "db/dialect.h"

#include <QHash>
#include <QPair>

#include <cmath>

namespace core {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

db::Dataset sorgu(db::Connection& c, const QString& sql, const QVariantList& p)
{
    db::Dataset d;
    if (!c.query(sql, d, p))
        throw DbError(c.lastError(), {sql});
    return d;
}

bool kampanyaKalemiMi(const db::Dataset& d, int r)
{
    const int k = d.fieldIndex(s("KAMPANYATIP"));
    if (k < 0)
        return false;
    const qint64 tip = db::Dataset::toInteger(d.valueAt(r, k));
    return tip == 5 || tip == 7;
}

// Values 1-6 add goods; 0 gives the discount instead and anything else is unknown.
bool malVerir(int tip, int sekil) { return tip == 7 && sekil >= 1 && sekil <= 6; }
bool urunAranir(int sekil) { return sekil >= 3 && sekil <= 6; }

// The band's own value, NULL read as the open bound.
double sinir(const db::Dataset& d, const char* alan)
{
    return d.isNull(s(alan)) ? -1 : d.number(s(alan));
}

// Whether a stock occurs on the document outside the lines an earlier run added.
bool stokVar(const db::Dataset& d, qint64 stokId)
{
    const int c = d.fieldIndex(s("STOKID"));
    for (int r = 0; r < d.recordCount(); ++r)
        if (!kampanyaKalemiMi(d, r) && db::Dataset::toInteger(d.valueAt(r, c)) == stokId)
            return true;
    return false;
}

// The product lists of the active campaigns (TIP 4 and 6 lines) by campaign and TIP, read in
// one statement however many bands limit themselves to them.
using UrunListeleri = QHash<QPair<qint64, int>, QList<qint64>>;

UrunListeleri urunListeleriniOku(db::Connection& c)
{
    const db::Dataset d = sorgu(c, s("SELECT kk.KAMPANYAID,kk.TIP,kk.STOKID FROM kampanyatanimkalem kk,kampanyatanim k"
                                     " WHERE k.ID=kk.KAMPANYAID AND k.AKTIF=1 AND ((kk.TIP=4) OR (kk.TIP=6))"),
                                {});
    UrunListeleri l;
    for (int r = 0; r < d.recordCount(); ++r)
        l[{db::Dataset::toInteger(d.valueAt(r, 0)), int(db::Dataset::toInteger(d.valueAt(r, 1)))}]
            << db::Dataset::toInteger(d.valueAt(r, 2));
    return l;
}

} // namespace

bool AmountCampaigns::kampanyaKalemi(const db::Dataset& kalemler, int satir) { return kampanyaKalemiMi(kalemler, satir); }

int AmountCampaigns::kampanyaKalemleriniSil(db::Dataset& kalemler)
{
    int silinen = 0;
    kalemler.first();
    while (!kalemler.eof()) {
        if (kampanyaKalemiMi(kalemler, kalemler.recNo())) {
            kalemler.deleteRow();
            ++silinen;
        } else {
            kalemler.next();
        }
    }
    kalemler.last();
    return silinen;
}

double AmountCampaigns::toplam(const KampanyaBelgesi& belge, int kriter, const QList<qint64>* stoklar)
{
    const db::Dataset& d = belge.kalemler;
    const auto sutun = [&d](const char* a) { return d.fieldIndex(s(a)); };
    const int cStok = sutun("STOKID"), cTutar = sutun("TUTAR"), cKdv = sutun("KDVYUZDE");
    const int cKi[3] = {sutun("KI1"), sutun("KI2"), sutun("KI3")};
    const auto sayi = [&d](int r, int c) { return c < 0 ? 0.0 : db::Dataset::toNumber(d.valueAt(r, c)); };
    const double i1 = yuvarla(belge.iskonto1, -2), i2 = yuvarla(belge.iskonto2, -2);
    double mal = 0, net = 0, kdv = 0;
    for (int r = 0; r < d.recordCount(); ++r) {
        if (kampanyaKalemiMi(d, r))
            continue;
        if (stoklar && !stoklar->contains(db::Dataset::toInteger(d.valueAt(r, cStok))))
            continue;
        const double tutar = sayi(r, cTutar);
        mal += tutar;
        if (kriter == 0)
            continue;
        const auto tutari = [&](int tur) {
            return kalem_tutarver(tur, belge.kdvDahil, yuvarla(tutar, -2), yuvarla(sayi(r, cKdv), -2), i1, i2,
                                  yuvarla(sayi(r, cKi[0]), -2), yuvarla(sayi(r, cKi[1]), -2), yuvarla(sayi(r, cKi[2]), -2));
        };
        net += tutari(1);
        kdv += tutari(2);
    }
    // The tax base and the document total as the document shows them, in kuruş (the base and
    // the VAT each rounded): a tax base of 999,999 shows as 1.000,00 and meets a band from 1.000.
    if (kriter == 0)
        return mal;
    return kriter == 2 ? yuvarla(net, -2) : yuvarla(net, -2) + yuvarla(kdv, -2);
}

bool AmountCampaigns::bandaUyar(double minTutar, double maxTutar, double tutar)
{
    const auto acik = [](double v) { return v == -1; };
    if ((minTutar < 0 && !acik(minTutar)) || (maxTutar < 0 && !acik(maxTutar)))
        return false;
    // A sum of amounts in kuruş carries binary noise (292,08 + 461,78 + 246,14 adds up to
    // 999,9999999999999): rounded off far below a kuruş, a total typed to a bound meets it.
    tutar = std::round(tutar * 1e6) / 1e6;
    return (acik(minTutar) || minTutar <= tutar) && (acik(maxTutar) || tutar < maxTutar);
}

double AmountCampaigns::bedelsizTutar(int uygulamaSekli, double taban, const double iskonto[3], const bool iskontoVar[3])
{
    if (uygulamaSekli >= 1 && uygulamaSekli <= 4) {
        double kalan = taban;
        for (int i = 0; i < 3; ++i)
            if (iskontoVar[i] && iskonto[i] > 0)
                kalan -= kalan * iskonto[i] / 100;
        return taban - kalan;
    }
    if (uygulamaSekli == 5 || uygulamaSekli == 6) {
        double oran = 0;
        for (int i = 0; i < 3; ++i)
            if (iskontoVar[i] && iskonto[i] > 0)
                oran += iskonto[i];
        return taban * oran / 100;
    }
    return 0;
}

QString AmountCampaigns::gecerliKampanya() const
{
    // Their days compared with today's date, so a campaign ending today stays offered all day.
    const db::Dialect& d = firma_.dialect();
    return s(" AND k.AKTIF=1 AND ((COALESCE(k.TARIHSECIM,0)=0) OR ((k.TARIHSECIM=1) AND (%1<=%3) AND (%2>=%3)))")
        .arg(d.dateOnly(s("k.ILKTARIH")), d.dateOnly(s("k.SONTARIH")), d.dateOnly(d.now()));
}

int AmountCampaigns::kayitliKampanyaKalemleriniIsaretle(db::Dataset& kalemler,
                                                       const std::function<bool(int satir)>& kayitli) const
{
    if (kalemler.isEmpty())
        return 0;
    const db::Dataset bantlar =
        sorgu(firma_,
              s("SELECT kk.ID,kk.STOKID,k.K4ISKONTOUYGULAMASEKLI,kk.ISKONTO1,kk.ISKONTO2,kk.ISKONTO3"
                " FROM kampanyatanim k,kampanyatanimkalem kk WHERE k.ID=kk.KAMPANYAID AND kk.TIP=7") +
                  gecerliKampanya() + s(" ORDER BY kk.ID"),
              {});
    const auto sutun = [&kalemler](const char* a) { return kalemler.fieldIndex(s(a)); };
    const int cTip = sutun("KALEMTIP"), cStok = sutun("STOKID"), cFiyat = sutun("FIYAT2"), cTutar = sutun("TUTAR");
    const int cKi[3] = {sutun("KI1"), sutun("KI2"), sutun("KI3")};
    const int cKampanyaTip = sutun("KAMPANYATIP"), cKampanya = sutun("KAMPANYAID");
    if (cKampanyaTip < 0 || cKampanya < 0)
        return 0;
    const auto sayi = [&kalemler](int r, int c) { return c < 0 ? 0.0 : db::Dataset::toNumber(kalemler.valueAt(r, c)); };
    // Whether line r is the free goods band b adds: its product, at price 0 (values 1, 3, 5)
    // or with 100 % in each discount the band sets (values 2, 4, 6).
    const auto bedava = [&](int r, int b) {
        const int sekil = int(db::Dataset::toInteger(bantlar.valueAt(b, 2)));
        const qint64 urun = db::Dataset::toInteger(bantlar.valueAt(b, 1));
        if (!malVerir(7, sekil) || db::Dataset::toInteger(kalemler.valueAt(r, cStok)) != urun)
            return false;
        if (sekil % 2 == 1)
            return sayi(r, cFiyat) == 0 && sayi(r, cTutar) == 0;
        bool yuzde = false;
        for (int i = 0; i < 3; ++i) {
            const QVariant iskonto = bantlar.valueAt(b, 3 + i);
            if (iskonto.isNull() || db::Dataset::toNumber(iskonto) < 0)
                continue;
            if (sayi(r, cKi[i]) != 100)
                return false;
            yuzde = true;
        }
        return yuzde;
    };
    int isaretlenen = 0;
    for (int r = 0; r < kalemler.recordCount(); ++r) {
        if (kampanyaKalemiMi(kalemler, r) || db::Dataset::toInteger(kalemler.valueAt(r, cTip)) != 0 ||
            (kayitli && !kayitli(r)))
            continue;
        for (int b = 0; b < bantlar.recordCount(); ++b) {
            if (!bedava(r, b))
                continue;
            kalemler.moveTo(r);
            kalemler.setValue(cKampanyaTip, 7);
            kalemler.setValue(cKampanya, bantlar.valueAt(b, 0));
            ++isaretlenen;
            break;
        }
    }
    return isaretlenen;
}

void AmountCampaigns::yuklenenKalemleriIsaretle(db::Connection& firma, db::Dataset& kalemler)
{
    try {
        AmountCampaigns(firma).kayitliKampanyaKalemleriniIsaretle(kalemler);
    } catch (const DbError&) {
    }
    kalemler.first();
}

QList<KampanyaAdayi> AmountCampaigns::adaylar(const KampanyaBelgesi& belge) const
{
    const double toplamlar[3] = {toplam(belge, 0), toplam(belge, 1), toplam(belge, 2)};
    const QString sql = s("SELECT k.ID KID,kk.ID KKID,kk.TIP,kk.MAXTUTAR,kk.MINTUTAR,k.K3TOPLAMKRITERI,"
                          "k.K4TOPLAMKRITERI,k.K3STOKSECIM,k.K4STOKSECIM,k.K4ISKONTOUYGULAMASEKLI,kk.STOKID"
                          " FROM kampanyatanim k,kampanyatanimkalem kk WHERE k.ID=kk.KAMPANYAID") +
                        gecerliKampanya() + s(" AND ((kk.TIP=5) OR (kk.TIP=7)) ORDER BY kk.ID");
    db::Dataset bantlar = sorgu(firma_, sql, {});
    QList<KampanyaAdayi> sonuc;
    UrunListeleri urunListeleri;
    bool urunListeleriOkundu = false;
    for (bantlar.first(); !bantlar.eof(); bantlar.next()) {
        KampanyaAdayi a;
        a.kampanyaId = bantlar.integer(s("KID"));
        a.kalemId = bantlar.integer(s("KKID"));
        a.tip = int(bantlar.integer(s("TIP")));
        a.uygulamaSekli = int(bantlar.integer(s("K4ISKONTOUYGULAMASEKLI")));
        a.stokId = bantlar.integer(s("STOKID"));
        // A TIP 5 band or a discount-only TIP 7 band changes nothing here: never offered.
        if (!malVerir(a.tip, a.uygulamaSekli))
            continue;
        const bool k3 = a.tip == 5;
        const int kriter = int(bantlar.integer(s(k3 ? "K3TOPLAMKRITERI" : "K4TOPLAMKRITERI")));
        if (kriter < 0 || kriter > 2)
            continue;
        double taban = toplamlar[kriter];
        if (bantlar.integer(s(k3 ? "K3STOKSECIM" : "K4STOKSECIM")) != 0) {
            // The card's own product list: TIP 4 lines for kind 2, TIP 6 lines for kind 3.
            if (!urunListeleriOkundu) {
                urunListeleri = urunListeleriniOku(firma_);
                urunListeleriOkundu = true;
            }
            const QList<qint64> stoklar = urunListeleri.value({a.kampanyaId, k3 ? 4 : 6});
            taban = toplam(belge, kriter, &stoklar);
        }
        const QList<qint64> urun{a.stokId};
        if (urunAranir(a.uygulamaSekli) && !stokVar(belge.kalemler, a.stokId))
            continue;
        if (!bandaUyar(sinir(bantlar, "MINTUTAR"), sinir(bantlar, "MAXTUTAR"), taban))
            continue;
        a.tabanTutar = urunAranir(a.uygulamaSekli) ? toplam(belge, kriter, &urun) : taban;
        sonuc << a;
    }
    return sonuc;
}

QList<KampanyaKalemi> AmountCampaigns::kalemler(const KampanyaBelgesi& belge, const KampanyaAdayi& aday) const
{
    const db::Dataset bant = sorgu(firma_, s("SELECT kk.STOKID,kk.ISKONTO1,kk.ISKONTO2,kk.ISKONTO3,"
                                             "k.K4ISKONTOUYGULAMASEKLI,kk.TIP,st.STOKKOD,st.STOKISIM,st.BIRIM,st.KDVYUZDE"
                                             " FROM kampanyatanim k,kampanyatanimkalem kk"
                                             " LEFT OUTER JOIN stoktanim st ON (st.ID=kk.STOKID)"
                                             " WHERE k.ID=kk.KAMPANYAID AND kk.ID=?"),
                                   {aday.kalemId});
    if (bant.isEmpty() || aday.tabanTutar == 0 || bant.isNull(s("STOKKOD")))
        return {};
    const int tip = int(bant.integer(s("TIP")));
    const int sekil = int(bant.integer(s("K4ISKONTOUYGULAMASEKLI")));
    if (!malVerir(tip, sekil))
        return {};
    KampanyaKalemi k;
    k.stokId = bant.integer(s("STOKID"));
    k.kod = bant.text(s("STOKKOD"));
    k.isim = bant.text(s("STOKISIM"));
    k.birim = bant.text(s("BIRIM"));
    // The product as the document's stock entry gets it: the account's VAT rate and price.
    const double cariKdv = ver_carikdvyuzde(belge.cariId, k.stokId);
    k.kdvYuzde = cariKdv < 0 ? bant.number(s("KDVYUZDE")) : cariKdv;
    double fiyat = 0;
    fiyat_bul(belge.cariId, k.stokId, belge.alis, fiyat, k.ki1, k.ki2, k.ki3, belge.tarih);
    if (fiyat <= 0)
        return {};
    double iskonto[3];
    bool var[3];
    for (int i = 0; i < 3; ++i) {
        const QString alan = s("ISKONTO%1").arg(i + 1);
        var[i] = !bant.isNull(alan);
        iskonto[i] = bant.number(alan);
    }
    // The whole units the free amount buys, floored unrounded: 44,996 free at 15 buys 2, not
    // the 3 that 45,00 would. The small margin only absorbs the binary noise of the cascade, so
    // 200 free at 50 still buys 4.
    const double bedelsiz = bedelsizTutar(sekil, aday.tabanTutar, iskonto, var);
    const double miktar = std::floor(bedelsiz / fiyat * (1 + 1e-12));
    if (bedelsiz <= 0 || miktar < 1)
        return {};
    k.miktar = miktar;
    k.kampanyaId = aday.kalemId;
    if (sekil % 2 == 0) {
        double* ki[3] = {&k.ki1, &k.ki2, &k.ki3};
        for (int i = 0; i < 3; ++i)
            if (var[i] && iskonto[i] >= 0)
                *ki[i] = 100;
        k.fiyat = fiyat;
    } else {
        k.fiyat = 0;
    }
    k.tutar = yuvarla(k.miktar * k.fiyat, -2);
    return {k};
}

} // namespace core
