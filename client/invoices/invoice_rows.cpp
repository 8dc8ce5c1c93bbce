// The column values of every row kind a document save writes, and the column maps that say
// which of them an insert and an update take.
#include "invoices/invoice_rows.h"

#include "invoices/document_kinds.h"
#include "invoices/invoice_lines.h"
#include "invoices/invoice_store.h"
#include "invoices/invoice_totals.h"
#include "invoices/waybill_merge.h"

#include "bind_dbu.h"
#include "field_binding.h"

#include "db/dataset.h"

#include <QDateTime>
#include <QSet>

#include <cmath>

namespace invoices {
namespace {

// An invalid date becomes a null value instead of a converted one, so callers can pass an unset
// date straight through. A valid date is converted as midnight of its day.
QVariant tarih(const QDate& d)
{
    return d.isValid() ? core::alanDegeri(QDateTime(d, QTime(0, 0)), core::AlanTuru::Tarih) : QVariant();
}

QString s(const char* t) { return QString::fromUtf8(t); }

// One line of rx or brx read by field name.
struct Satir {
    // Held by reference, so a Satir must not outlive the dataset it reads; the row writers build
    // one on the stack for the length of a single call.
    const db::Dataset& d;
    int r;
    double n(const char* alan) const { return db::Dataset::toNumber(deger(alan)); }
    qint64 i(const char* alan) const { return db::Dataset::toInteger(deger(alan)); }
    QString t(const char* alan) const { return db::Dataset::toText(deger(alan)); }
    QVariant deger(const char* alan) const { return d.valueAt(r, d.fieldIndex(QString::fromLatin1(alan))); }
};

// The direction text of an entry or an exit.
QString yon(bool giris) { return giris ? s("Giriş") : s("Çıkış"); }

// The columns every stokhareket row of a document shares: link, account, numbers, kind, dates.
void ortakStok(QVariantMap& m, const InvoiceValues& v, const Satir& k, int sira, qint64 faturaId)
{
    // The line's own depot wins only when it is a real ID. With document depot 3, a line depot of
    // 7 is stored as 7, while 0 or a negative value falls back to 3.
    const qint64 kalemDepo = k.i("DEPOID");
    m[s("SIRA")] = sira;
    m[s("CHID")] = v.cariId;
    m[s("FATURAID")] = faturaId;
    m[s("HAROZELKOD")] = v.harOzelKod;
    m[s("EVRAKNO")] = v.faturaNo;
    m[s("STOKID")] = k.i("STOKID");
    m[s("DEPOID")] = (kalemDepo == v.depoId || kalemDepo < 1) ? v.depoId : kalemDepo;
    m[s("BIRIM")] = k.t("BIRIM");
    m[s("BIRIM2")] = k.t("BIRIM2");
    // FATURAFIYAT and FATURAFIYAT2 keep the price as entered, with VAT still inside when the
    // document's prices include it. The row writers derive FIYAT and FIYAT2 from the same fields,
    // and stokSatiri takes the VAT out there: 120 entered at 20 % stays 120 here and becomes 100
    // in FIYAT.
    m[s("FATURAFIYAT")] = k.n("FIYAT");
    m[s("FATURAFIYAT2")] = k.n("FIYAT2");
    m[s("TARIH")] = tarih(v.tarih);
    // A slip takes its own date here, because its header ignores the waybill date too; other kinds
    // take the waybill date, which is stored as null when it is not set.
    m[s("FTARIH")] = tarih(fisDuzeniMi(v.evrakTipi) ? v.tarih : v.irsaliyeTarih);
    const bool irsaliye = irsaliyeMi(v.evrakTipi);
    m[s("ISLEMTIPI")] = irsaliye ? 4 : 2;
    m[s("ISLEMTIPIA")] = irsaliye ? s("İrsaliye") : s("Fatura");
    m[s("TIP")] = kalemTipKoduVer(v.evrakTipi);
    m[s("CFISNO")] = 0;
}

// Entry and exit columns: `deger` on the side of the direction, 0 on the other.
void tarafli(QVariantMap& m, const char* giren, const char* cikan, bool giris, double deger)
{
    // Both sides are set on every call, so a row that is updated after its direction changed does
    // not keep the old amount on the other side.
    m[s(giren)] = giris ? deger : 0.0;
    m[s(cikan)] = giris ? 0.0 : deger;
}

// With `mutlak` the amounts lose their sign, which suits stock rows, whose direction is told by GC
// and the entry and exit columns. Income/expense and merged rows pass false and keep the sign of a
// negative line.
void iskontolar(QVariantMap& m, const KalemHesabi& h, bool mutlak)
{
    auto f = [mutlak](double x) { return mutlak ? std::fabs(x) : x; };
    m[s("KALEMISKONTO1MIKTAR")] = f(h.d1);
    m[s("KALEMISKONTO2MIKTAR")] = f(h.d2);
    m[s("KALEMISKONTO3MIKTAR")] = f(h.d3);
    m[s("ISKONTO1MIKTAR")] = f(h.e1);
    m[s("ISKONTO2MIKTAR")] = f(h.e2);
}

// The two document discount rates come from `v` whatever the line is. A row that takes no discount
// must therefore set ISKONTO1ORAN and ISKONTO2ORAN to 0 after this call, as both deposit writers
// do; done before it, the zeros would be overwritten.
void oranlar(QVariantMap& m, const InvoiceValues& v, double kdv, double k1, double k2, double k3)
{
    m[s("KDVORAN")] = kdv;
    m[s("ISKONTO1ORAN")] = v.iskonto1;
    m[s("ISKONTO2ORAN")] = v.iskonto2;
    m[s("KALEMISKONTO1ORAN")] = k1;
    m[s("KALEMISKONTO2ORAN")] = k2;
    m[s("KALEMISKONTO3ORAN")] = k3;
}

// Every row kind's columns; line rows are inserted only.
const QList<KolonKurali> hareketKolonlari = {
    {"CHID", true, true},      {"ACIKLAMA", true, true},   {"HAROZELKOD", true, true}, {"ISLEMTIPI", true, true},
    {"ISLEMTIPIA", true, true}, {"TERMINALID", true, true}, {"TIP", true, true},        {"EVRAKNO", true, true},
    {"ODENDIMI", true, true},  {"ODENDIMIA", true, true},  {"BORC", true, true},       {"ALACAK", true, true},
    {"TARIH", true, true},     {"VADETARIH", true, true},  {"SIRA", true, true},       {"KILITLI", true, true},
    {"ISLEMID", false, true},
};

// TOPLUFATURA is taken by an insert but not by an update, so saving a stored document again cannot
// change whether it is a merged invoice.
const QList<KolonKurali> baslikKolonlari = {
    {"CHID", true, true},         {"FATURANO", true, true},     {"YUKLEMEIRSALIYENO", true, true},
    {"ACIKLAMA", true, true},     {"OZELKOD", true, true},      {"HAROZELKOD", true, true},
    {"TARIH", true, true},        {"SAAT", true, true},         {"DEPOID", true, true},
    {"CH_CHUNVAN", true, true},   {"CH_ADRES", true, true},     {"CH_VERGIDAIRESI", true, true},
    {"CH_VERGINO", true, true},   {"CH_ILI", true, true},       {"CH_ILCESI", true, true},
    {"TEVKIFAT", true, true},     {"KDVDAHIL", true, true},     {"KAPALIFATURA", true, true},
    {"TOPLUFATURA", true, false}, {"VADETARIH", true, true},    {"IRSALIYENO", true, true},
    {"IRSALIYETARIH", true, true}, {"CHISLEMID", true, true},   {"ISKONTO1ORAN", true, true},
    {"ISKONTO2ORAN", true, true}, {"ISLEMTIPI", true, true},    {"ISLEMTIPIA", true, true},
    {"DURUM", true, true},        {"DURUMA", true, true},       {"FATURATOPLAM", true, true},
    {"KDVTOPLAM", true, true},    {"MATRAHTOPLAM", true, true}, {"TEVKIFATTOPLAM", true, true},
    {"TEVKIFATKDV", true, true},  {"TERMINALID", true, true},   {"KILITLI", true, true},
    {"YAZDIRILDI", true, true},
};

// Builds a one-sided list: by default the columns are for inserts and not updates, with `duzelt`
// the other way round. So "SIRA" becomes {"SIRA", true, false} for a stock row and {"SIRA", false,
// true} for a merged one.
QList<KolonKurali> ekleme(std::initializer_list<const char*> kolonlar, bool duzelt = false)
{
    QList<KolonKurali> l;
    for (const char* k : kolonlar)
        l.append({k, !duzelt, duzelt});
    return l;
}

// Shared by stock and deposit rows, which go to the same table. A value computed by a row writer
// but missing here is silently left out of the insert. The list also decides what
// yazilmayanKolonlar carries over: a column added here stops being preserved from the stored row,
// so its writer must then supply it.
const QList<KolonKurali> stokKolonlari = ekleme({
    "SIRA", "CHID", "FATURAID", "HAROZELKOD", "EVRAKNO", "STOKID", "DEPOID", "BIRIM", "MIKTAR", "BIRIM2", "MIKTAR2",
    "FATURAFIYAT", "FATURAFIYAT2", "GIRENMIKTAR", "CIKANMIKTAR", "BIRIMAMBALAJ", "BIRIM2AMBALAJ", "MIKTARAMBALAJ",
    "MIKTAR2AMBALAJ", "GIRENMIKTARAMBALAJ", "CIKANMIKTARAMBALAJ", "TARIH", "FTARIH", "ISLEMTIPI", "ISLEMTIPIA", "TIP",
    "KDVORAN", "ISKONTO1ORAN", "ISKONTO2ORAN", "KALEMISKONTO1ORAN", "KALEMISKONTO2ORAN", "KALEMISKONTO3ORAN",
    "EKACIKLAMA", "CFISNO", "TEVKIFATYUZDE", "FIYAT", "FIYAT2", "FIYATxMIKTAR", "TUTAR", "KDVMIKTAR", "TOTAL",
    "GIRENTUTAR", "CIKANTUTAR", "GIRENTOTAL", "CIKANTOTAL", "KALEMISKONTO1MIKTAR", "KALEMISKONTO2MIKTAR",
    "KALEMISKONTO3MIKTAR", "ISKONTO1MIKTAR", "ISKONTO2MIKTAR", "TOPLAMISKONTO", "GC", "DEPOZITO",
});

// These rows have no GC or entry and exit columns, so the direction of a negative line survives
// only in the signs of its quantity and amounts.
const QList<KolonKurali> gelirGiderKolonlari = ekleme({
    "SIRA", "CHID", "HAROZELKOD", "FATURAID", "EVRAKNO", "GELIRGIDERID", "STOKID", "KALEMKOD", "KALEMISIM", "BIRIM",
    "MIKTAR", "FATURAFIYAT", "TARIH", "ISLEMTIPI", "KDVORAN", "ISKONTO1ORAN", "ISKONTO2ORAN", "KALEMISKONTO1ORAN",
    "KALEMISKONTO2ORAN", "KALEMISKONTO3ORAN", "KALEMOZELKOD", "FIYAT", "FIYATxMIKTAR", "TOTAL", "TUTAR",
    "KDVMIKTAR", "KALEMISKONTO1MIKTAR", "KALEMISKONTO2MIKTAR", "KALEMISKONTO3MIKTAR", "ISKONTO1MIKTAR",
    "ISKONTO2MIKTAR",
});

// Merged rows already exist as the waybills' stock rows and are updated in place. Quantities,
// stock card, depot, account and GC are absent on purpose of that: they stay as the waybill stored
// them, while prices, amounts and document links become the invoice's.
const QList<KolonKurali> birlesikKolonlari = ekleme(
    {"SIRA", "FATURAID", "HAROZELKOD", "EVRAKNO", "FATURAFIYAT", "FATURAFIYAT2", "IRSALIYEID", "TARIH", "ISLEMTIPI",
     "ISLEMTIPIA", "TIP", "KDVORAN", "ISKONTO1ORAN", "ISKONTO2ORAN", "KALEMISKONTO1ORAN", "KALEMISKONTO2ORAN",
     "KALEMISKONTO3ORAN", "FIYAT", "FIYAT2", "FIYATxMIKTAR", "TUTAR", "KDVMIKTAR", "TOTAL", "CIKANTUTAR",
     "CIKANTOTAL", "GIRENTUTAR", "GIRENTOTAL", "KALEMISKONTO1MIKTAR", "KALEMISKONTO2MIKTAR", "KALEMISKONTO3MIKTAR",
     "ISKONTO1MIKTAR", "ISKONTO2MIKTAR", "TOPLAMISKONTO", "TEVKIFATYUZDE"},
    true);

} // namespace

const QList<KolonKurali>& satirKolonlari(SatirTuru tur)
{
    switch (tur) {
    case SatirTuru::Hareket: return hareketKolonlari;
    case SatirTuru::Baslik: return baslikKolonlari;
    case SatirTuru::Stok:
    case SatirTuru::Depozito: return stokKolonlari;
    case SatirTuru::GelirGider: return gelirGiderKolonlari;
    case SatirTuru::Birlesik: break;
    }
    return birlesikKolonlari;
}

// Keeps the columns that the row kind's rule allows and the writer has supplied. The contains test
// matters: without it, a missing key would be added as a null value and written, for example for
// the packaging columns of a stock row that has no packaging.
QVariantMap kolonlariSec(SatirTuru tur, const QVariantMap& hepsi, bool yeni)
{
    QVariantMap secilen;
    for (const KolonKurali& k : satirKolonlari(tur)) {
        const QString kolon = QString::fromLatin1(k.kolon);
        if ((yeni ? k.ekle : k.duzelt) && hepsi.contains(kolon))
            secilen.insert(kolon, hepsi.value(kolon));
    }
    return secilen;
}

// Finds what must be carried over when a document's lines are deleted and inserted again. Names
// are compared in upper case on both sides, since the rule "FIYATxMIKTAR" has a small x and would
// otherwise miss a stored FIYATXMIKTAR. The test uses the column rules and not the values
// supplied, so packaging data dropped from a line is not brought back from its old row.
QVariantMap yazilmayanKolonlar(SatirTuru tur, const db::Dataset& kayitli, int satir)
{
    // ID counts as written because the reinserted line gets a new one; carrying the old key over
    // would override that.
    QSet<QString> yazilan{s("ID")};
    for (const KolonKurali& k : satirKolonlari(tur))
        if (k.ekle)
            yazilan.insert(QString::fromLatin1(k.kolon).toUpper());
    QVariantMap kalan;
    const QStringList& alanlar = kayitli.fieldNames();
    for (int a = 0; a < alanlar.size(); ++a) {
        const QString kolon = alanlar.at(a).toUpper();
        const QVariant deger = kayitli.valueAt(satir, a);
        if (!yazilan.contains(kolon) && !deger.isNull())
            kalan.insert(kolon, deger);
    }
    return kalan;
}

// Discounts cascade: each rate applies to what the earlier ones left, line discounts first and
// document discounts after them. For 1000 with ki1 = 10, ki2 = 10 and i1 = 10, d1 is 100, d2 is 90
// and e1 is 81, which leaves 729, not the 700 that adding the rates would give. Nothing is rounded
// here, and a negative amount gives negative parts.
KalemHesabi kalemHesapla(double a, double ki1, double ki2, double ki3, double i1, double i2, double kdvYuzde,
                         bool kdvDahil)
{
    KalemHesabi h;
    h.d1 = a * ki1 / 100;
    h.d2 = (a - h.d1) * ki2 / 100;
    h.d3 = (a - h.d1 - h.d2) * ki3 / 100;
    h.e1 = (a - h.d1 - h.d2 - h.d3) * i1 / 100;
    h.e2 = (a - h.d1 - h.d2 - h.d3 - h.e1) * i2 / 100;
    const double n = a - h.d1 - h.d2 - h.d3 - h.e1 - h.e2;
    const double k = kdvYuzde / 100;
    // The remainder is either the gross or the net amount. At 20 % VAT, 120 with VAT included
    // splits into net 100 and VAT 20; 100 without it grows to gross 120. Taking the VAT by
    // subtraction in the first case keeps net and VAT adding up to the gross that was entered.
    if (kdvDahil) {
        h.brut = n;
        h.net = n / (1 + k);
        h.kdv = n - h.net;
    } else {
        h.net = n;
        h.kdv = n * k;
        h.brut = n * (1 + k);
    }
    return h;
}

// The total goes to one of BORC and ALACAK and 0 to the other, so an update also clears the side
// it no longer uses. `kendiId` reaches the table through updates alone: the column rules drop
// ISLEMID from an insert, and the store sets it in a second statement once the new ID is known.
QVariantMap hareketDegerleri(const InvoiceValues& v, const FaturaToplamlari& t, qint64 kendiId)
{
    const double tutar = t.odenecekToplam(v.faturaAltiIskonto);
    const bool borc = borcTarafiMi(v.evrakTipi);
    const QDate vade = fisDuzeniMi(v.evrakTipi) ? v.tarih : v.vadeTarih;
    return {{s("CHID"), v.cariId},
            {s("ACIKLAMA"), v.aciklama},
            {s("HAROZELKOD"), v.harOzelKod},
            {s("ISLEMTIPI"), 1},
            {s("ISLEMTIPIA"), s("Fatura")},
            {s("TERMINALID"), v.terminalId},
            {s("TIP"), v.evrakTipi},
            {s("EVRAKNO"), v.faturaNo},
            {s("ODENDIMI"), v.kapaliFatura ? 1 : 0},
            {s("ODENDIMIA"), v.kapaliFatura ? s("Evet") : s("Hayır")},
            {s("BORC"), borc ? tutar : 0.0},
            {s("ALACAK"), borc ? 0.0 : tutar},
            {s("TARIH"), tarih(v.tarih)},
            {s("VADETARIH"), tarih(vade)},
            {s("SIRA"), 1},
            {s("KILITLI"), v.kilitli ? 1 : 0},
            {s("ISLEMID"), kendiId}};
}

// The header total comes from the same odenecekToplam call as the account movement, so the two
// agree as long as both get the same totals. A waybill has no account movement, hence its
// CHISLEMID is 0 whatever ID is passed in.
QVariantMap baslikDegerleri(const InvoiceValues& v, const FaturaToplamlari& t, qint64 cariIslemId, const QString& saat)
{
    // A slip has no due date or waybill of its own: both dates repeat the document date and the
    // waybill number stays empty, even if `v` still holds values for them.
    const bool fis = fisDuzeniMi(v.evrakTipi);
    return {{s("CHID"), v.cariId},
            {s("FATURANO"), v.faturaNo},
            {s("YUKLEMEIRSALIYENO"), v.yuklemeIrsaliyeNo},
            {s("ACIKLAMA"), v.aciklama},
            {s("OZELKOD"), v.ozelKod},
            {s("HAROZELKOD"), v.harOzelKod},
            {s("TARIH"), tarih(v.tarih)},
            {s("SAAT"), saat},
            {s("DEPOID"), v.depoId},
            {s("CH_CHUNVAN"), v.chUnvan},
            {s("CH_ADRES"), v.chAdres},
            {s("CH_VERGIDAIRESI"), v.chVergiDairesi},
            {s("CH_VERGINO"), v.chVergiNo},
            {s("CH_ILI"), v.chIli},
            {s("CH_ILCESI"), v.chIlcesi},
            {s("TEVKIFAT"), v.tevkifatUygulandi ? 1 : 0},
            {s("KDVDAHIL"), v.kdvDahil ? 1 : 0},
            {s("KAPALIFATURA"), v.kapaliFatura ? 1 : 0},
            {s("TOPLUFATURA"), v.topluFatura ? 1 : 0},
            {s("VADETARIH"), tarih(fis ? v.tarih : v.vadeTarih)},
            {s("IRSALIYENO"), fis ? QString() : v.irsaliyeNo},
            {s("IRSALIYETARIH"), tarih(fis ? v.tarih : v.irsaliyeTarih)},
            {s("CHISLEMID"), irsaliyeMi(v.evrakTipi) ? 0 : cariIslemId},
            {s("ISKONTO1ORAN"), v.iskonto1},
            {s("ISKONTO2ORAN"), v.iskonto2},
            {s("ISLEMTIPI"), islemTipiVer(v.evrakTipi)},
            {s("ISLEMTIPIA"), islemTipiAdiVer(v.evrakTipi)},
            {s("DURUM"), 1},
            {s("DURUMA"), s("Faal")},
            {s("FATURATOPLAM"), t.odenecekToplam(v.faturaAltiIskonto)},
            {s("KDVTOPLAM"), ::yuvarla(t.kdvToplam, -2)},
            {s("MATRAHTOPLAM"), ::yuvarla(t.matrahToplam, -2)},
            {s("TEVKIFATTOPLAM"), t.tevkifatToplam},
            {s("TEVKIFATKDV"), t.tevkifatToplam},
            {s("TERMINALID"), v.terminalId},
            {s("KILITLI"), v.kilitli ? 1 : 0},
            {s("YAZDIRILDI"), v.yazdirildi ? 1 : 0}};
}

QVariantMap stokSatiri(const InvoiceValues& v, const db::Dataset& rx, int satir, int sira, qint64 faturaId)
{
    const Satir k{rx, satir};
    QVariantMap m;
    ortakStok(m, v, k, sira, faturaId);
    // The sign of the quantity turns the document's direction. On a debit-side document, 5 is an
    // exit and -2 is an entry; on the other side it is the reverse.
    const double miktar = k.n("MIKTAR");
    // A quantity of 0 counts as negative: the row goes against the document's direction.
    const bool giris = (miktar > 0) != borcTarafiMi(v.evrakTipi);
    const double kdvYuzde = k.n("KDVYUZDE"), kat = 1 + kdvYuzde / 100;
    // With VAT included the line total is rounded before the discounts are worked out.
    // FIYATxMIKTAR below starts from the unrounded TUTAR instead.
    const double a = v.kdvDahil ? ::yuvarla(k.n("TUTAR"), -2) : k.n("TUTAR");
    const KalemHesabi h = kalemHesapla(a, k.n("KI1"), k.n("KI2"), k.n("KI3"), v.iskonto1, v.iskonto2, kdvYuzde, v.kdvDahil);
    // From here on magnitudes are stored, as the direction is already in `giris`. A quantity of -2
    // with a net of -100 on a debit-side document gives MIKTAR 2, GIRENMIKTAR 2, CIKANMIKTAR 0 and
    // GIRENTUTAR 100.
    m[s("MIKTAR")] = std::fabs(miktar);
    m[s("MIKTAR2")] = std::fabs(k.n("MIKTAR2"));
    tarafli(m, "GIRENMIKTAR", "CIKANMIKTAR", giris, std::fabs(miktar));
    // Without a positive packaging quantity these columns are not put in the map at all, so the
    // insert does not name them. The deposit writer, in contrast, stores explicit blanks and
    // zeros.
    const double ambalaj = k.n("MIKTARAMBALAJ");
    if (ambalaj > 0) {
        m[s("BIRIMAMBALAJ")] = m[s("BIRIM2AMBALAJ")] = k.t("BIRIMAMBALAJ");
        m[s("MIKTARAMBALAJ")] = m[s("MIKTAR2AMBALAJ")] = ambalaj;
        tarafli(m, "GIRENMIKTARAMBALAJ", "CIKANMIKTARAMBALAJ", giris, ambalaj);
    }
    oranlar(m, v, kdvYuzde, k.n("KI1"), k.n("KI2"), k.n("KI3"));
    m[s("EKACIKLAMA")] = k.t("EKTANIMEKACIKLAMA");
    m[s("TEVKIFATYUZDE")] = k.n("TEVKIFAT");
    // Takes VAT out of the entered prices, so FIYAT and FIYATxMIKTAR are net whichever way the
    // document was entered. FIYATxMIKTAR is the amount before discounts, TUTAR the one after them.
    const double bolen = v.kdvDahil ? kat : 1;
    m[s("FIYAT")] = k.n("FIYAT") / bolen;
    m[s("FIYAT2")] = k.n("FIYAT2") / bolen;
    m[s("FIYATxMIKTAR")] = std::fabs(fiyatKereMiktar(miktar, k.n("FIYAT") / bolen, k.n("TUTAR") / bolen));
    m[s("TUTAR")] = std::fabs(h.net);
    m[s("KDVMIKTAR")] = std::fabs(h.kdv);
    m[s("TOTAL")] = std::fabs(h.brut);
    tarafli(m, "GIRENTUTAR", "CIKANTUTAR", giris, std::fabs(h.net));
    tarafli(m, "GIRENTOTAL", "CIKANTOTAL", giris, std::fabs(h.brut));
    iskontolar(m, h, true);
    m[s("TOPLAMISKONTO")] = std::fabs(h.iskontoToplami());
    m[s("GC")] = yon(giris);
    m[s("DEPOZITO")] = 0;
    return m;
}

QVariantMap depozitoSatiri(const InvoiceValues& v, const db::Dataset& rx, int satir, int sira, qint64 faturaId)
{
    const Satir k{rx, satir};
    QVariantMap m;
    ortakStok(m, v, k, sira, faturaId);
    const double miktar = k.n("MIKTAR");
    // A quantity of 0 is not reversed here, unlike in stokSatiri: on a debit-side document a
    // deposit of 0 is an exit, while a stock line of 0 is an entry.
    const bool ters = miktar < 0; // "Evrak Ters Yönünde"
    const bool giris = ters == borcTarafiMi(v.evrakTipi);
    // Flips the amount of a reversed line, so that a negative total matching its negative quantity
    // is stored as positive on the opposite side.
    const double tutar = ters ? -k.n("TUTAR") : k.n("TUTAR");
    m[s("GC")] = yon(giris);
    m[s("MIKTAR")] = std::fabs(miktar);
    m[s("MIKTAR2")] = std::fabs(k.n("MIKTAR2"));
    tarafli(m, "GIRENMIKTAR", "CIKANMIKTAR", giris, std::fabs(miktar));
    m[s("BIRIMAMBALAJ")] = m[s("BIRIM2AMBALAJ")] = QString();
    for (const char* c : {"MIKTARAMBALAJ", "MIKTAR2AMBALAJ", "GIRENMIKTARAMBALAJ", "CIKANMIKTARAMBALAJ"})
        m[s(c)] = 0;
    // Stock and deposit rows share a table, and this mark tells them apart; birlesikSatir reads it
    // back when the waybill is merged into an invoice.
    m[s("DEPOZITO")] = 1;
    m[s("FIYATxMIKTAR")] = std::fabs(miktar) * k.n("FIYAT");
    // Deposits carry no VAT or discounts. The document's rates that this call writes are zeroed on
    // the next line, and the prices below stay undivided even when the document includes VAT.
    oranlar(m, v, 0, 0, 0, 0);
    m[s("ISKONTO1ORAN")] = m[s("ISKONTO2ORAN")] = 0;
    m[s("TEVKIFATYUZDE")] = 0;
    m[s("FIYAT")] = k.n("FIYAT");
    m[s("FIYAT2")] = k.n("FIYAT2");
    m[s("KDVMIKTAR")] = 0;
    m[s("TUTAR")] = m[s("TOTAL")] = tutar;
    tarafli(m, "GIRENTUTAR", "CIKANTUTAR", giris, tutar);
    tarafli(m, "GIRENTOTAL", "CIKANTOTAL", giris, tutar);
    iskontolar(m, {}, false);
    m[s("TOPLAMISKONTO")] = 0;
    return m;
}

QVariantMap gelirGiderSatiri(const InvoiceValues& v, const db::Dataset& rx, int satir, int sira, qint64 faturaId)
{
    const Satir k{rx, satir};
    const double kdvYuzde = k.n("KDVYUZDE");
    // The rounded total feeds both the discounts and FIYATxMIKTAR here, whereas a stock row passes
    // the unrounded one to the latter.
    const double a = v.kdvDahil ? ::yuvarla(k.n("TUTAR"), -2) : k.n("TUTAR");
    const KalemHesabi h = kalemHesapla(a, k.n("KI1"), k.n("KI2"), k.n("KI3"), v.iskonto1, v.iskonto2, kdvYuzde, v.kdvDahil);
    const double bolen = v.kdvDahil ? 1 + kdvYuzde / 100 : 1;
    const double fiyat = k.n("FIYAT") / bolen;
    QVariantMap m = {{s("SIRA"), sira},
                     {s("CHID"), v.cariId},
                     {s("HAROZELKOD"), v.harOzelKod},
                     {s("FATURAID"), faturaId},
                     {s("EVRAKNO"), v.faturaNo},
                     {s("GELIRGIDERID"), k.i("GELIRGIDERID")},
                     {s("STOKID"), k.i("STOKID")},
                     {s("KALEMKOD"), k.t("KOD")},
                     {s("KALEMISIM"), k.t("ISIM")},
                     {s("BIRIM"), k.t("BIRIM")},
                     {s("MIKTAR"), k.n("MIKTAR")},
                     {s("FATURAFIYAT"), k.n("FIYAT")},
                     {s("TARIH"), tarih(v.tarih)},
                     {s("ISLEMTIPI"), 1},
                     {s("KALEMOZELKOD"), k.t("KALEMOZELKOD")},
                     {s("FIYAT"), fiyat},
                     {s("FIYATxMIKTAR"), fiyatKereMiktar(k.n("MIKTAR"), fiyat, a / bolen)},
                     {s("TOTAL"), h.brut},
                     {s("TUTAR"), h.net},
                     {s("KDVMIKTAR"), h.kdv}};
    oranlar(m, v, kdvYuzde, k.n("KI1"), k.n("KI2"), k.n("KI3"));
    // Signs are kept, in line with the signed quantity and amounts above.
    iskontolar(m, h, false);
    return m;
}

namespace {

// A merged waybill's deposit row as the deposit writer stores one: its direction from its sign,
// the amount without VAT and discounts on that side.
void birlesikDepozito(QVariantMap& m, const InvoiceValues& v, const Satir& k)
{
    // Replaces the document-wide direction that birlesikSatir has set: on a debit-side document a
    // quantity of -3 goes to the entry columns with a positive amount. The amount is recomputed
    // from quantity and price, not taken from the merged line total.
    const double miktar = k.n("MIKTAR");
    const bool giris = (miktar < 0) == borcTarafiMi(v.evrakTipi);
    const double tutar = std::fabs(miktar) * k.n("FIYAT");
    m[s("FIYATxMIKTAR")] = m[s("TUTAR")] = m[s("TOTAL")] = tutar;
    // Puts back the undivided price, as the caller has already taken VAT out of it at the line's
    // own rate.
    m[s("FIYAT")] = m[s("FIYAT2")] = k.n("FIYAT");
    m[s("KDVMIKTAR")] = m[s("TOPLAMISKONTO")] = m[s("TEVKIFATYUZDE")] = 0;
    oranlar(m, v, 0, 0, 0, 0);
    m[s("ISKONTO1ORAN")] = m[s("ISKONTO2ORAN")] = 0;
    tarafli(m, "GIRENTUTAR", "CIKANTUTAR", giris, tutar);
    tarafli(m, "GIRENTOTAL", "CIKANTOTAL", giris, tutar);
    iskontolar(m, {}, false);
}

} // namespace

QVariantMap birlesikSatir(const InvoiceValues& v, const db::Dataset& brx, int satir, qint64 faturaId)
{
    const Satir k{brx, satir};
    const double kdvYuzde = k.n("KDV");
    // The line total comes from the merge's own calculation and, unlike in the other writers, is
    // not rounded here before the discounts.
    const double a = WaybillMerge::satirTutari(brx, satir);
    const KalemHesabi h = kalemHesapla(a, k.n("I1"), k.n("I2"), k.n("I3"), v.iskonto1, v.iskonto2, kdvYuzde, v.kdvDahil);
    const double bolen = v.kdvDahil ? 1 + kdvYuzde / 100 : 1;
    const double fiyat = k.n("FIYAT") / bolen;
    const bool borc = borcTarafiMi(v.evrakTipi);
    // FIYAT and FIYAT2 both get the entry-unit price for now. The store then recomputes FIYAT for
    // rows with a second unit from FIYAT2*MIKTAR2/MIKTAR: 60 for each of 2 boxes holding 24 pieces
    // in all becomes 5 a piece. FIYAT2 and FATURAFIYAT2 must therefore be written before that
    // statement runs.
    QVariantMap m = {{s("SIRA"), 0},
                     {s("FATURAID"), faturaId},
                     {s("HAROZELKOD"), v.harOzelKod},
                     {s("EVRAKNO"), v.faturaNo},
                     {s("FATURAFIYAT"), k.n("FIYAT")},
                     {s("FATURAFIYAT2"), k.n("FIYAT")},
                     {s("IRSALIYEID"), k.i("IRSALIYEID")},
                     {s("TARIH"), tarih(v.tarih)},
                     {s("ISLEMTIPI"), 2},
                     {s("ISLEMTIPIA"), s("Fatura")},
                     {s("TIP"), kalemTipKoduVer(v.evrakTipi)},
                     {s("FIYAT"), fiyat},
                     {s("FIYAT2"), fiyat},
                     {s("FIYATxMIKTAR"), fiyatKereMiktar(k.n("MIKTAR"), fiyat, a / bolen)},
                     {s("TUTAR"), h.net},
                     {s("KDVMIKTAR"), h.kdv},
                     {s("TOTAL"), h.brut},
                     {s("TOPLAMISKONTO"), h.iskontoToplami()},
                     {s("TEVKIFATYUZDE"), k.n("TEVKIFATYUZDE")}};
    oranlar(m, v, kdvYuzde, k.n("I1"), k.n("I2"), k.n("I3"));
    // The side follows the document alone, so a negative line stays on it with a negative amount
    // instead of moving across as in stokSatiri.
    tarafli(m, "GIRENTUTAR", "CIKANTUTAR", !borc, h.net);
    tarafli(m, "GIRENTOTAL", "CIKANTOTAL", !borc, h.brut);
    iskontolar(m, h, false);
    // Must come last, because it overwrites the VAT, discount, price and direction values set
    // above for an ordinary line.
    if (k.i("DEPOZITO") != 0)
        birlesikDepozito(m, v, k);
    return m;
}

} // namespace invoices
