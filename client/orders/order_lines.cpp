// The order's line rules: units, merging, lines back into the entry, the cross calculation and
// the totals of the order window, all on the in-memory line table.
#include "orders/order_lines.h"

#include "amount_campaigns.h"
#include "bind_dbu.h"
#include "bind_scm.h"
#include "line_index.h"
#include "u_genel_kalem.h"

#include "db/connection.h"
#include "db/dataset.h"

#include <cmath>

namespace orders {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

double r2(double v) { return yuvarla(v, -2); }
double r4(double v) { return yuvarla(v, -4); }

// alanlar() and kartAlanlari() both walk this list, so they agree on the columns and their order.
// A column added here also needs its type in alanTuru, unless it is a decimal.
constexpr const char* kAlanlar[] = {
    "KALEMTIP", "ID", "STOKID", "DEPOID", "KOD", "ISIM", "BIRIM", "BIRIM2", "KDVYUZDE", "KI1",
    "KI2", "KI3", "MIKTAR", "MIKTAR2", "FIYAT", "FIYAT2", "TUTAR", "GELIRGIDERID", "BIRIMAMBALAJ", "MIKTARAMBALAJ",
    "TEVKIFAT", "EKTANIMSERINO", "EKTANIMSONKULLANMA", "EKTANIMEKACIKLAMA", "EKTANIMRENK", "EKTANIMBEDEN",
    "EKTANIMDESEN", "KAMPANYATIP", "KAMPANYAID", "DEPOISIM"};

// A name in none of the lists counts as a decimal. The type also picks the getter in kolonlariYaz,
// so a text column forgotten here would be read as a number.
core::AlanTuru alanTuru(const QString& ad)
{
    static const QStringList tamsayi{s("KALEMTIP"), s("ID"), s("STOKID"), s("DEPOID"), s("GELIRGIDERID"),
                                     s("KAMPANYATIP"), s("KAMPANYAID")};
    static const QStringList metin{s("KOD"), s("ISIM"), s("BIRIM"), s("BIRIM2"), s("BIRIMAMBALAJ"), s("EKTANIMSERINO"),
                                   s("EKTANIMEKACIKLAMA"), s("EKTANIMRENK"), s("EKTANIMBEDEN"), s("EKTANIMDESEN"),
                                   s("DEPOISIM")};
    if (tamsayi.contains(ad))
        return core::AlanTuru::Tamsayi;
    if (metin.contains(ad))
        return core::AlanTuru::Metin;
    if (ad == QLatin1String("EKTANIMSONKULLANMA"))
        return core::AlanTuru::Tarih;
    return core::AlanTuru::Ondalik;
}

// Numbers compared as the table keeps them: equal to the last few digits of a typed price.
bool esit(double a, double b) { return std::fabs(a - b) < 1e-9; }

} // namespace

// ---------------------------------------------------------------------------------------------
// Units

BirimTablosu BirimTablosu::oku(const db::Dataset& d)
{
    BirimTablosu b;
    b.birim = d.text(s("BIRIM"));
    // The slots 0 to 2 hold the card's units 2 to 4: i = 0 reads BIRIM2KULLANILIYOR, BIRIM2,
    // BIRIM2CARPAN and BIRIM2BOLEN. The SELECT in yukle has to name every column put together
    // here.
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 2);
        b.ek[i].kullaniliyor = d.boolean(s("BIRIM") + n + s("KULLANILIYOR"));
        b.ek[i].ad = d.text(s("BIRIM") + n);
        b.ek[i].carpan = d.number(s("BIRIM") + n + s("CARPAN"));
        b.ek[i].bolen = d.number(s("BIRIM") + n + s("BOLEN"));
    }
    return b;
}

// An unknown card gives a default table without extra units in use. temeleCevir then takes any
// unit as the base unit, 1 to 1.
BirimTablosu BirimTablosu::yukle(db::Connection& c, qint64 stokId)
{
    const db::Dataset d = c.query(s("SELECT BIRIM,BIRIM2KULLANILIYOR,BIRIM2,BIRIM2CARPAN,BIRIM2BOLEN,"
                                    "BIRIM3KULLANILIYOR,BIRIM3,BIRIM3CARPAN,BIRIM3BOLEN,"
                                    "BIRIM4KULLANILIYOR,BIRIM4,BIRIM4CARPAN,BIRIM4BOLEN from stoktanim where ID=?"),
                                  {stokId});
    return d.isEmpty() ? BirimTablosu() : oku(d);
}

// The base unit comes first, even when its name is empty, then the extra units in use in card
// order.
QStringList BirimTablosu::liste() const
{
    QStringList l{birim};
    for (const EkBirim& e : ek)
        if (e.kullaniliyor)
            l << e.ad;
    return l;
}

// Looks at the extra units in use only, so the base unit answers nullptr like an unknown name. The
// match is exact, and when two units share a name the later one wins. The pointer leads into this
// table and must not outlive it.
const EkBirim* BirimTablosu::bul(const QString& ad) const
{
    const EkBirim* bulunan = nullptr;
    for (const EkBirim& e : ek)
        if (e.kullaniliyor && e.ad == ad)
            bulunan = &e;
    return bulunan;
}

// The way back from temeleCevir for the price. With a base price of 60, a divisor of 12 gives 5;
// with a base price of 5, a multiplier of 12 gives 60. The divisor goes first when both are set,
// as in temeleCevir, and the two must keep the same order or a price would not survive the round
// trip. A unit with neither keeps the base price here, while temeleCevir refuses it.
double BirimTablosu::birimFiyati(double temelFiyat, const QString& ad) const
{
    if (ad == birim)
        return temelFiyat;
    const EkBirim* e = bul(ad);
    if (!e)
        return temelFiyat;
    if (e->bolen > 0)
        return temelFiyat / e->bolen;
    if (e->carpan > 0)
        return temelFiyat * e->carpan;
    return temelFiyat;
}

// Quantity and price move in opposite directions, so their product stays the same. With a divisor
// of 12, 24 at 5 becomes 2 at 60; with a multiplier of 12, 2 at 60 becomes 24 at 5. Both come to
// 120. An unknown unit counts as the base unit. On false the two outputs are not written, so the
// caller must not use them.
bool BirimTablosu::temeleCevir(const QString& ad, double q, double p, double& temelMiktar, double& temelFiyat) const
{
    const EkBirim* e = ad == birim ? nullptr : bul(ad);
    if (!e) {
        temelMiktar = q;
        temelFiyat = p;
        return true;
    }
    if (e->bolen > 0) {
        temelMiktar = q / e->bolen;
        temelFiyat = p * e->bolen;
        return true;
    }
    if (e->carpan > 0) {
        temelMiktar = q * e->carpan;
        temelFiyat = p / e->carpan;
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// The line table

QStringList OrderLines::alanlar()
{
    QStringList l;
    for (const char* a : kAlanlar)
        l << QLatin1String(a);
    return l;
}

QList<core::KartAlani> OrderLines::kartAlanlari()
{
    QList<core::KartAlani> l;
    for (const QString& a : alanlar())
        l.append({a, alanTuru(a)});
    return l;
}

// Goes straight to satirEkle, with no merging and no questions. Entered and base unit, quantity
// and price are the same here, so nothing is converted. The two campaign fields mark the line as
// the campaign's.
int OrderLines::kampanyaKalemiEkle(const core::KampanyaKalemi& k)
{
    return satirEkle({{"KALEMTIP", 0}, {"STOKID", k.stokId}, {"DEPOID", 0}, {"KOD", k.kod}, {"ISIM", k.isim},
                      {"BIRIM", k.birim}, {"BIRIM2", k.birim}, {"KDVYUZDE", k.kdvYuzde}, {"KI1", k.ki1}, {"KI2", k.ki2},
                      {"KI3", k.ki3}, {"MIKTAR", k.miktar}, {"MIKTAR2", k.miktar}, {"FIYAT", k.fiyat}, {"FIYAT2", k.fiyat},
                      {"TUTAR", k.tutar}, {"GELIRGIDERID", 0}, {"BIRIMAMBALAJ", QString()}, {"MIKTARAMBALAJ", 0},
                      {"KAMPANYATIP", k.kampanyaTip}, {"KAMPANYAID", k.kampanyaId}});
}

// Writes to the current row, so the caller has to append or move to the row first. Fields not in
// the list keep their values.
void OrderLines::satiraYaz(db::Dataset& rx, const Degerler& degerler)
{
    for (const auto& [alan, deger] : degerler)
        rx.setValue(QLatin1String(alan), deger);
}

// Each pair names the line's field first and the record's column second. The type of the target
// field, not of the column, decides how the value is read.
void OrderLines::kolonlariYaz(db::Dataset& rx, const db::Dataset& kayit, const Eslesme& eslesme)
{
    for (const auto& [alan, kolon] : eslesme) {
        const QString k = QLatin1String(kolon);
        switch (alanTuru(QLatin1String(alan))) {
        case core::AlanTuru::Tamsayi: rx.setValue(QLatin1String(alan), kayit.integer(k)); break;
        case core::AlanTuru::Metin: rx.setValue(QLatin1String(alan), kayit.text(k)); break;
        default: rx.setValue(QLatin1String(alan), kayit.number(k)); break;
        }
    }
}

// A new line numbered after the highest, with the line index kept up to date; answers its row.
int OrderLines::satirEkle(const Degerler& degerler)
{
    core::LineIndex& dizin = core::LineIndex::of(rx_);
    // Asked before the append, because the new row itself changes the table. rowChanged is handed
    // this earlier answer once the row is filled.
    const bool dizinde = dizin.current(rx_);
    const int id = dizin.highestNumber() + 1;
    rx_.append();
    rx_.setValue(s("ID"), id);
    satiraYaz(rx_, degerler);
    dizin.rowChanged(rx_, rx_.recNo(), dizinde);
    return rx_.recordCount() - 1;
}

// The fields a stock and an income/expense line both take from the entry as they stand.
OrderLines::Degerler OrderLines::girisDegerleri(const KalemGirisi& g)
{
    return {{"KOD", g.kod}, {"ISIM", g.isim}, {"KDVYUZDE", g.kdv}, {"KI1", g.ki1}, {"KI2", g.ki2},
            {"KI3", g.ki3}, {"MIKTAR2", g.miktar}, {"FIYAT2", g.fiyat}, {"TUTAR", g.tutar}};
}

// The number satirEkle would give next. Nothing is reserved: two calls without an added line
// between them answer the same number.
int OrderLines::sonrakiId() const { return core::LineIndex::of(rx_).highestNumber() + 1; }

// The first line of the same stock, unit, package unit and warehouse, other than a campaign's
// free goods; with `tam` the first that also has the entry's price, discounts and extra description.
int OrderLines::bul(const KalemGirisi& g, bool tam) const
{
    auto v = [this](int r, const char* alan) { return rx_.valueAt(r, rx_.fieldIndex(QLatin1String(alan))); };
    // The index narrows the search to lines with the same four values, so the loop only has to
    // check campaign marks and terms.
    const QString anahtar = core::LineIndex::key(g.stokId, g.birim, g.ambalajBirim, g.depoId);
    for (const int r : core::LineIndex::of(rx_).lines(anahtar)) {
        if (core::AmountCampaigns::kampanyaKalemi(rx_, r))
            continue;
        if (!tam)
            return r;
        // The tax rate is not compared. A line that differs from the entry only there still counts
        // as the same, and stokKalemiEkle then gives it the entry's rate.
        if (esit(db::Dataset::toNumber(v(r, "FIYAT2")), g.fiyat) && esit(db::Dataset::toNumber(v(r, "KI1")), g.ki1) &&
            esit(db::Dataset::toNumber(v(r, "KI2")), g.ki2) && esit(db::Dataset::toNumber(v(r, "KI3")), g.ki3) &&
            db::Dataset::toText(v(r, "EKTANIMEKACIKLAMA")) == g.ekAciklama)
            return r;
    }
    return -1;
}

// A line needs a quantity: an amount typed beside 0 gives no price, and such a line was stored
// with its amount in the total while the order opened again showed 0 x price.
bool OrderLines::miktarVar(const KalemGirisi& g)
{
    // Only an exact zero is refused; a negative quantity passes.
    if (g.miktar != 0)
        return true;
    scm_mesaj2_kritikdur(s("Miktar belirtmelisiniz"), 1, nullptr);
    return false;
}

// Adds the entry to a matching line or appends a new one, and answers the row. All refusals come
// before the table is touched, so -1 means that no line has changed.
int OrderLines::stokKalemiEkle(const KalemGirisi& g, bool barkodModu)
{
    if (g.stokId <= 0) {
        scm_mesaj2_kritikdur(s("Stok kartı seçili değil"), 1, nullptr);
        return -1;
    }
    if (!miktarVar(g))
        return -1;
    double temelMiktar = 0, temelFiyat = 0;
    if (!g.birimler.temeleCevir(g.birim, g.miktar, g.fiyat, temelMiktar, temelFiyat)) {
        // A unit without multiplier and divisor has no base price: refused, as the priced slip does.
        scm_mesaj2_kritikdur(s("Belirtilen miktar geçersiz"), 2, nullptr);
        return -1;
    }
    const bool kampanyaKalir = g.kampanya.kalir(g.stokId); // free goods are never merged into another line
    // The first search wants the same terms and merges without asking. The second accepts any
    // price or discount and asks first; "no" leads to a new line. In barcode mode the question is
    // left out, so the line found takes over the entry's terms at once.
    int satir = kampanyaKalir ? -1 : bul(g, true);
    if (satir < 0 && !kampanyaKalir) {
        satir = bul(g, false);
        if (satir >= 0 && !barkodModu &&
            !scm_onay(s("Ürün bu evrakta başka bir fiyat veya iskonto ile girilmiş. Eski fiyat (veya iskonto) "
                        "değiştirilsin mi? (Hayır'ı seçerseniz yeni satır eklenir)")))
            satir = -1;
    }
    // Without a base unit name from the card, the entered unit serves as the base, so that BIRIM
    // is not left blank.
    const QString temelBirim = g.birimler.birim.isEmpty() ? g.birim : g.birimler.birim;
    if (satir >= 0) {
        core::LineIndex& dizin = core::LineIndex::of(rx_);
        const bool dizinde = dizin.current(rx_);
        rx_.moveTo(satir);
        // The unit is part of the index key, so both quantities are in the same unit and can be
        // added. The entry's price then holds for the whole line: 3 at 10 merged with 2 at 12
        // becomes 5 at 12, an amount of 60 and not 54. The old quantities are read while the list
        // is being built, before satiraYaz overwrites them.
        const double miktar2 = rx_.number(s("MIKTAR2")) + g.miktar;
        satiraYaz(rx_, {{"KALEMTIP", 0}, {"BIRIM2", g.birim}, {"KDVYUZDE", g.kdv}, {"KI1", g.ki1}, {"KI2", g.ki2},
                        {"KI3", g.ki3}, {"DEPOID", g.depoId}, {"MIKTAR2", miktar2}, {"FIYAT2", g.fiyat},
                        {"MIKTAR", rx_.number(s("MIKTAR")) + temelMiktar}, {"FIYAT", temelFiyat}, {"BIRIM", temelBirim},
                        {"MIKTARAMBALAJ", rx_.number(s("MIKTARAMBALAJ")) + g.ambalajSayi},
                        {"TUTAR", r2(g.fiyat * miktar2)}, {"EKTANIMEKACIKLAMA", g.ekAciklama}});
        dizin.rowChanged(rx_, satir, dizinde);
        return satir;
    }
    // A new line takes the amount as it stands in the entry, while a merged line has it worked out
    // again. MIKTAR2, FIYAT2 and BIRIM2 keep what was entered; MIKTAR, FIYAT and BIRIM hold the
    // same in the base unit.
    Degerler d = girisDegerleri(g);
    d << Deger{"KALEMTIP", 0} << Deger{"STOKID", g.stokId} << Deger{"DEPOID", g.depoId} << Deger{"BIRIM2", g.birim}
      << Deger{"MIKTAR", temelMiktar} << Deger{"FIYAT", temelFiyat} << Deger{"BIRIM", temelBirim}
      << Deger{"BIRIMAMBALAJ", g.ambalajBirim} << Deger{"MIKTARAMBALAJ", g.ambalajSayi} << Deger{"GELIRGIDERID", 0}
      << Deger{"EKTANIMEKACIKLAMA", g.ekAciklama};
    // Puts back the marks kalemiGeriAl read from the line, so free goods that were taken into the
    // entry return as free goods.
    if (kampanyaKalir)
        d << Deger{"KAMPANYATIP", g.kampanya.tip} << Deger{"KAMPANYAID", g.kampanya.kampanyaId};
    return satirEkle(d);
}

// Always a new line, never merged. There is no unit table to convert with, so the entered and the
// base fields get the same values. Warehouse and package count are 0. A price of 0 is allowed
// after a question, but a quantity of 0 is not.
int OrderLines::hizmetKalemiEkle(const KalemGirisi& g)
{
    if (g.gelirGiderId <= 0 && g.stokId <= 0) {
        scm_mesaj2_kritikdur(s("Gelir/Gider/Hizmet Kartı/Stok Kartı seçili değil"), 1, nullptr);
        return -1;
    }
    if (!miktarVar(g))
        return -1;
    if (g.fiyat == 0 && !scm_onay(s("Fiyatsız kalem kaydediyorsunuz. Devam Edilsin mi?")))
        return -1;
    Degerler d = girisDegerleri(g);
    d << Deger{"KALEMTIP", 1} << Deger{"GELIRGIDERID", g.gelirGiderId} << Deger{"STOKID", 0} << Deger{"DEPOID", 0}
      << Deger{"BIRIM", g.birim} << Deger{"BIRIM2", g.birim} << Deger{"MIKTAR", g.miktar} << Deger{"FIYAT", g.fiyat}
      << Deger{"MIKTARAMBALAJ", 0};
    return satirEkle(d);
}

// Moves the line out of the table: the entry is filled and the row deleted, so the line exists
// only in g until it is added again. The unit table is not filled here. The caller has to load it
// before stokKalemiEkle, or an extra unit would be taken as the base unit, 1 to 1. On false
// neither the entry nor the table has changed.
bool OrderLines::kalemiGeriAl(int satir, KalemGirisi& g, bool& stokKalemi)
{
    if (rx_.isEmpty() || satir < 0 || satir >= rx_.recordCount()) {
        scm_mesaj2_kritikdur(s("Giriş Seçilmedi ya da Liste Boş"), 1, nullptr);
        return false;
    }
    rx_.moveTo(satir);
    const qint64 depo = g.depoId; // the entry keeps its own line warehouse
    g = KalemGirisi();
    g.depoId = depo;
    stokKalemi = rx_.integer(s("KALEMTIP")) == 0;
    g.stokId = rx_.integer(s("STOKID"));
    g.gelirGiderId = rx_.integer(s("GELIRGIDERID"));
    g.kod = rx_.text(s("KOD"));
    g.isim = rx_.text(s("ISIM"));
    // A stock line goes back in the unit it was entered in, matching MIKTAR2 and FIYAT2 below.
    // BIRIM holds its base unit.
    g.birim = stokKalemi ? rx_.text(s("BIRIM2")) : rx_.text(s("BIRIM"));
    g.kdv = rx_.number(s("KDVYUZDE"));
    g.ki1 = rx_.number(s("KI1"));
    g.ki2 = rx_.number(s("KI2"));
    g.ki3 = rx_.number(s("KI3"));
    g.miktar = rx_.number(s("MIKTAR2"));
    g.fiyat = rx_.number(s("FIYAT2"));
    g.tutar = rx_.number(s("TUTAR"));
    if (stokKalemi) {
        g.ambalajBirim = rx_.text(s("BIRIMAMBALAJ"));
        g.ambalajSayi = rx_.number(s("MIKTARAMBALAJ"));
        g.ekAciklama = rx_.text(s("EKTANIMEKACIKLAMA"));
        g.kampanya = core::KampanyaIsareti::oku(rx_, satir);
    }
    // Has to stay last: all the reads above, the campaign marks included, need the row.
    rx_.deleteRow();
    return true;
}

// False covers both a bad row and a "no" to the question; the table is unchanged in either case.
bool OrderLines::kalemSil(int satir)
{
    if (rx_.isEmpty() || satir < 0 || satir >= rx_.recordCount()) {
        scm_mesaj2_kritikdur(s("Giriş Seçilmedi ya da Liste Boş"), 1, nullptr);
        return false;
    }
    if (!scm_onay(s("Evrak kalemi silinecek. Emin misiniz?")))
        return false;
    rx_.moveTo(satir);
    rx_.deleteRow();
    return true;
}

// The rate is a percentage: 100 at 18 gives 118, and kdvCikar brings 118 back to 100. Both results
// are rounded, so other prices may not return exactly.
double OrderLines::kdvEkle(double fiyat, double kdv) { return r4(fiyat * (1 + kdv / 100)); }
double OrderLines::kdvCikar(double fiyat, double kdv) { return r4(fiyat / (1 + kdv / 100)); }

// ---------------------------------------------------------------------------------------------
// Totals

SiparisToplamlari OrderLines::toplamHesapla(double iskonto1, double iskonto2, bool kdvDahil) const
{
    // The lines are read with valueAt, so the table's current row does not move. On an empty table
    // the loop adds nothing to the sums.
    SiparisToplamlari t;
    iskonto1 = r2(iskonto1);
    iskonto2 = r2(iskonto2);
    double net = 0, kdv = 0;
    // The fields by name once, not per line.
    const int tutar = rx_.fieldIndex(QStringLiteral("TUTAR")), kdvYuzde = rx_.fieldIndex(QStringLiteral("KDVYUZDE")),
              ki1 = rx_.fieldIndex(QStringLiteral("KI1")), ki2 = rx_.fieldIndex(QStringLiteral("KI2")),
              ki3 = rx_.fieldIndex(QStringLiteral("KI3"));
    auto v = [this](int r, int alan) { return db::Dataset::toNumber(rx_.valueAt(r, alan)); };
    for (int r = 0; r < rx_.recordCount(); ++r) {
        // The goods total adds up the line amounts before any discount; the discounts are
        // collected apart, per line level and per document level.
        const double a = r2(v(r, tutar));
        const double oran = r2(v(r, kdvYuzde));
        core::KalemTutarlari k;
        core::kalem_tutarhesapla(kdvDahil, a, oran, iskonto1, iskonto2, r2(v(r, ki1)), r2(v(r, ki2)), r2(v(r, ki3)), 0, k);
        t.malToplami += a;
        t.kalemIskonto[0] += k.kalemIskonto1;
        t.kalemIskonto[1] += k.kalemIskonto2;
        t.kalemIskonto[2] += k.kalemIskonto3;
        t.iskonto[0] += k.iskonto1;
        t.iskonto[1] += k.iskonto2;
        net += k.net;
        kdv += k.kdv;
        // The first line with a rate creates its entry and later ones add to it. The rate was
        // rounded before, so tiny differences do not split one rate into two. These sums are not
        // rounded here.
        core::KdvToplami& o = t.oranlar[core::KdvAnahtari(oran)];
        o.net += k.net;
        o.kdv += k.kdv;
    }
    // Rounded once at the end, so that small fractions of the lines are not lost one by one. The
    // grand total adds the two rounded figures and therefore agrees with them: 10.004 and 1.804
    // give 10.00 + 1.80 = 11.80, while the raw sum would round to 11.81.
    t.matrah = r2(net);
    t.kdv = r2(kdv);
    t.genelToplam = t.matrah + t.kdv;
    return t;
}

// 0 is what lines without a warehouse of their own carry, so only a positive number counts. An
// empty table answers false, here and in the two checks below.
bool OrderLines::depoluKalemVar() const
{
    for (int r = 0; r < rx_.recordCount(); ++r)
        if (db::Dataset::toInteger(rx_.valueAt(r, rx_.fieldIndex(s("DEPOID")))) > 0)
            return true;
    return false;
}

// At least one whole package is needed: a line with 0.5 does not count.
bool OrderLines::ambalajliKalemVar() const
{
    for (int r = 0; r < rx_.recordCount(); ++r)
        if (db::Dataset::toNumber(rx_.valueAt(r, rx_.fieldIndex(s("MIKTARAMBALAJ")))) >= 1)
            return true;
    return false;
}

// Any text counts, even a single blank, because nothing is trimmed.
bool OrderLines::ekAciklamaVar() const
{
    for (int r = 0; r < rx_.recordCount(); ++r)
        if (!db::Dataset::toText(rx_.valueAt(r, rx_.fieldIndex(s("EKTANIMEKACIKLAMA")))).isEmpty())
            return true;
    return false;
}

} // namespace orders
