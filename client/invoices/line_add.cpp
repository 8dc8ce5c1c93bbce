// Committing the line editor into rx: the refusals in their order, the search for an equal
// stock line (same card, unit, package unit, warehouse and direction) with its price question,
// and the new lines; the unit conversion through the chosen unit's divisor or multiplier.
#include "invoices/line_add.h"

#include "invoices/document_kinds.h"
#include "invoices/invoice_lines.h"
#include "amount_campaigns.h"
#include "line_index.h"

#include "bind_dbu.h"
#include "bind_scm.h"

#include "db/connection.h"
#include "db/dataset.h"

namespace invoices {
namespace {

// Turns the state of the line editor into rows of the document's dataset. kalemEkle is the entry:
// it runs the checks, then either adds the quantity to an equal row through kalemeEkle or appends
// one through yeniKalem or depozitoKalemEkle. These three convert through bazaCevir before they
// touch the dataset, so a unit that cannot be converted changes nothing. Stock rows hold two sets
// of figures: MIKTAR2 and FIYAT2 as typed in the chosen unit, MIKTAR and FIYAT in the card's base
// unit. Each writer reads the line index's state before its change and reports the row once its
// fields are set.
QString s(const char* t) { return QString::fromUtf8(t); }

QVariant alan(const db::Dataset& d, int satir, const char* ad) { return d.valueAt(satir, d.fieldIndex(s(ad))); }
double sayi(const db::Dataset& d, int satir, const char* ad) { return db::Dataset::toNumber(alan(d, satir, ad)); }
QString metin(const db::Dataset& d, int satir, const char* ad) { return db::Dataset::toText(alan(d, satir, ad)); }

void ekTanimlar(db::Dataset& rx, const LineEditorState& e)
{
    rx.setValue(s("EKTANIMSERINO"), e.seriNo);
    // An invalid date is stored as an empty variant, so a merge also clears a date the row had
    // before.
    rx.setValue(s("EKTANIMSONKULLANMA"), e.sonKullanma.isValid() ? QVariant(e.sonKullanma) : QVariant());
    rx.setValue(s("EKTANIMEKACIKLAMA"), e.ekAciklama);
    rx.setValue(s("EKTANIMRENK"), e.renk);
    rx.setValue(s("EKTANIMBEDEN"), e.beden);
    rx.setValue(s("EKTANIMDESEN"), e.desen);
}

void bazYaz(db::Dataset& rx, const BazMiktar& b)
{
    rx.setValue(s("MIKTAR"), b.miktar);
    rx.setValue(s("FIYAT"), b.fiyat);
    rx.setValue(s("BIRIM"), b.birim);
}

} // namespace

LineAdd::LineAdd(db::Dataset& rx) : rx_(rx) {}

bool LineAdd::ayniSayi(double a, double b) { return QString::number(a, 'g', 15) == QString::number(b, 'g', 15); }

static_assert(StokKalemi == core::LineIndex::kStokKalemi, "the line index finds stock lines by this kind");

int LineAdd::enBuyukKalemNo(const db::Dataset& rx) { return core::LineIndex::of(rx).highestNumber(); }

bool LineAdd::oncekiFiyatAlisMi(const QString& evrakTipi, bool iadeIstisnasi)
{
    // The exceptions must come before the general rule, which would otherwise decide these four
    // kinds as well; without the flag they do fall through to it.
    if (iadeIstisnasi && (evrakTipi == QLatin1String("F4") || evrakTipi == QLatin1String("I4")))
        return false;
    if (iadeIstisnasi && (evrakTipi == QLatin1String("F3") || evrakTipi == QLatin1String("I3")))
        return true;
    return !borcTarafiMi(evrakTipi);
}

bool LineAdd::ekAciklamaSutunu(const db::Dataset& rx)
{
    for (int r = 0; r < rx.recordCount(); ++r)
        if (!metin(rx, r, "EKTANIMEKACIKLAMA").isEmpty())
            return true;
    return false;
}

// Resets the unit fields first, so a failed read or an unknown card leaves no units of the
// previous card behind. Name 0 is the base unit. Only units in use get a name, so a position in
// birimAdlari is not a position in birimler: with unit 2 off and unit 3 on, name 1 belongs to
// birimler[1], not birimler[0]. That is why bazaCevir searches by name.
bool LineAdd::birimleriYukle(db::Connection& c, qint64 stokId, LineEditorState& e)
{
    e.birimAdlari.clear();
    e.birimler = {};
    e.birimIndeksi = 0;
    db::Dataset d;
    if (!c.query(s("SELECT BIRIM,BIRIM2KULLANILIYOR,BIRIM2,BIRIM2CARPAN,BIRIM2BOLEN,BIRIM3KULLANILIYOR,BIRIM3,"
                   "BIRIM3CARPAN,BIRIM3BOLEN,BIRIM4KULLANILIYOR,BIRIM4,BIRIM4CARPAN,BIRIM4BOLEN FROM stoktanim WHERE ID=?"),
                 d, {stokId}) ||
        d.isEmpty())
        return false;
    e.birimAdlari << d.text(s("BIRIM"));
    for (int n = 0; n < 3; ++n) {
        const QString on = s("BIRIM%1").arg(n + 2);
        BirimKaydi& b = e.birimler[n];
        b.kullaniliyor = d.boolean(on + s("KULLANILIYOR"));
        b.ad = d.text(on);
        b.carpan = d.number(on + s("CARPAN"));
        b.bolen = d.number(on + s("BOLEN"));
        if (b.kullaniliyor)
            e.birimAdlari << b.ad;
    }
    return true;
}

// Quantity and price move in opposite directions, so their product stays the same. With divisor
// 12, 24 at 5 becomes 2 at 60, 120 either way; with multiplier 10, 3 at 50 becomes 30 at 5. On
// false, sonuc is left as it was.
bool LineAdd::bazaCevir(const LineEditorState& e, double miktar, double fiyat, BazMiktar& sonuc)
{
    // The base unit needs no record: figures and unit name pass through unchanged.
    if (e.birimIndeksi <= 0) {
        sonuc = {miktar, fiyat, e.birimMetni()};
        return true;
    }
    // The record of the chosen name, the last match winning.
    const BirimKaydi* kayit = nullptr;
    for (const BirimKaydi& b : e.birimler)
        if (b.ad == e.birimMetni())
            kayit = &b;
    const QString baz = e.birimAdlari.value(0);
    // A positive divisor wins over the multiplier when the record has both.
    if (kayit && kayit->bolen > 0) {
        sonuc = {miktar / kayit->bolen, fiyat * kayit->bolen, baz};
        return true;
    }
    if (kayit && kayit->carpan > 0) {
        sonuc = {miktar * kayit->carpan, fiyat / kayit->carpan, baz};
        return true;
    }
    // Neither: the plain formula would divide by 0 and store an infinite price.
    scm_mesaj2_kritikdur(s("Belirtilen miktar geçersiz"), 1, nullptr);
    return false;
}

// Nothing is written until every check has passed. A refusal made here carries a short code such
// as "g1" or "r8"; a no from fiyatKontrol, or a writer that fails, returns false with an empty
// one.
LineAdd::Sonuc LineAdd::kalemEkle(const LineEditorState& e, bool gelirGider, const QString& evrakTipi,
                                  const std::function<bool()>& fiyatKontrol)
{
    // These lines have a single unit, so they skip the conversion and the search for an equal row,
    // and both quantity and price pairs get the same figures.
    if (gelirGider) {
        if (e.gelirGiderId == 0 && e.stokId == 0) {
            scm_mesaj2_kritikdur(s("Gelir/Gider/Hizmet Kartı/Stok Kartı seçili değil"), 1, nullptr);
            return {false, s("g1")};
        }
        if (e.gFiyat == 0 && !scm_onay(s("Fiyatsız kalem kaydediyorsunuz. Devam Edilsin mi?")))
            return {false, s("g9")};
        core::LineIndex& dizin = core::LineIndex::of(rx_);
        // Asked before append(), since afterwards the answer would concern rows that have already
        // changed; rowChanged() receives it below.
        const bool dizinde = dizin.current(rx_);
        const int no = dizin.highestNumber() + 1;
        rx_.append();
        // setValue names no row, so the cursor has to stand on the new one before the fields are
        // filled.
        rx_.last();
        const QList<QPair<const char*, QVariant>> d{
            {"KALEMTIP", GelirGiderKalemi}, {"ID", no},                      {"GELIRGIDERID", e.gelirGiderId},
            {"STOKID", e.stokId},           {"DEPOID", 0},                   {"KOD", e.gKod},
            {"ISIM", e.gIsim},              {"BIRIM", e.gBirim},             {"BIRIM2", e.gBirim},
            {"KDVYUZDE", e.gKdv},           {"KI1", e.g5},                   {"KI2", e.g6},
            {"KI3", e.g7},                  {"MIKTAR", e.gMiktar},           {"MIKTAR2", e.gMiktar},
            {"FIYAT", e.gFiyat},            {"FIYAT2", e.gFiyat},            {"TUTAR", e.gTutar},
            {"TEVKIFAT", 0},                {"KALEMOZELKOD", e.kalemOzelKod}};
        for (const auto& [k, v] : d)
            rx_.setValue(QLatin1String(k), v);
        rx_.setValue(s("KAYITID"), e.kayitId);
        dizin.rowChanged(rx_, rx_.recNo(), dizinde);
        return {true, {}};
    }
    if (e.stokId == 0) {
        scm_mesaj2_kritikdur(s("Stok kartı seçili değil"), 1, nullptr);
        return {false, s("r1")};
    }
    if (e.miktar == 0) {
        scm_mesaj2_kritikdur(s("Miktar belirtmelisiniz"), 1, nullptr);
        return {false, s("r8")};
    }
    BazMiktar baz;
    // A trial run: baz is dropped and the writers convert again. It stops an unusable unit before
    // the price questions, and it is the only place where a deposit's failed conversion can be
    // reported, as depozitoKalemEkle returns nothing.
    if (!bazaCevir(e, e.depozitoModu && e.tersYon ? -e.miktar : e.miktar, e.fiyat, baz))
        return {false, s("r8")};
    // Deposits leave here, ahead of the price limits, the zero-price question and the merge, so
    // none of these applies to them.
    if (e.depozitoModu) {
        depozitoKalemEkle(e);
        return {true, {}};
    }
    if (fiyatSinirlariDenetlenir(evrakTipi) && fiyatKontrol && !fiyatKontrol())
        return {false, {}};
    if (!irsaliyeMi(evrakTipi) && e.fiyat == 0 && !e.barkodModu &&
        !scm_onay(s("Fiyatsız kalem kaydediyorsunuz. Devam edilsin mi?")))
        return {false, s("r9")};
    if (e.kampanya.kalir(e.stokId))
        return {yeniKalem(e), {}}; // free goods are never merged into another line
    const int eskiYer = rx_.recNo();
    const int esit = esitKalem(e);
    if (esit >= 0) {
        const bool ayni = ayniSayi(sayi(rx_, esit, "FIYAT2"), e.fiyat) && ayniSayi(sayi(rx_, esit, "KI1"), e.d1) &&
                          ayniSayi(sayi(rx_, esit, "KI2"), e.d2) && ayniSayi(sayi(rx_, esit, "KI3"), e.d3);
        // The same price and discounts merge silently, and barcode mode merges without asking even
        // when they differ. Otherwise, with a row at 10 and the editor at 9, yes reprices the
        // whole row to 9 and no appends a second row.
        if (ayni || e.barkodModu ||
            scm_onay(s("Ürün bu evrakta başka bir fiyat veya iskonto ile girilmiş. Eski fiyat (veya iskonto) "
                       "değiştirilsin mi? (Hayır'ı seçerseniz yeni satır eklenir)")))
            return {kalemeEkle(esit, e), {}};
        rx_.moveTo(eskiYer);
    }
    return {yeniKalem(e), {}};
}

// The first stock line of the same card, unit, package unit and warehouse whose quantity is not
// of the opposite sign, other than a campaign's free goods; -1 when none.
int LineAdd::esitKalem(const LineEditorState& e) const
{
    const int miktar = rx_.fieldIndex(s("MIKTAR2"));
    // The index supplies the rows with the same key and the loop drops the unsuitable ones. A row
    // of 5 does not take an entry of -2, as the product is -10; a row of 0 takes either sign.
    for (const int r : core::LineIndex::of(rx_).lines(core::LineIndex::key(e.stokId, e.birimMetni(), e.ambalajBirim, e.kalemDepo)))
        if (e.miktar * db::Dataset::toNumber(rx_.valueAt(r, miktar)) >= 0 &&
            !core::AmountCampaigns::kampanyaKalemi(rx_, r))
            return r;
    return -1;
}

// The row's whole quantity takes over the editor's price, discounts and VAT rate: 3 at 10 plus 2
// at 12 becomes 5 at 12, with 60 in TUTAR.
bool LineAdd::kalemeEkle(int satir, const LineEditorState& e)
{
    // Read before the first setValue, because the new totals overwrite these same fields.
    const double m2 = sayi(rx_, satir, "MIKTAR2"), m = sayi(rx_, satir, "MIKTAR"), a = sayi(rx_, satir, "MIKTARAMBALAJ");
    BazMiktar baz;
    if (!bazaCevir(e, e.miktar, e.fiyat, baz))
        return false;
    core::LineIndex& dizin = core::LineIndex::of(rx_);
    const bool dizinde = dizin.current(rx_);
    rx_.moveTo(satir);
    rx_.setValue(s("BIRIM2"), e.birimMetni());
    rx_.setValue(s("KDVYUZDE"), e.kdv);
    rx_.setValue(s("KI1"), e.d1);
    rx_.setValue(s("KI2"), e.d2);
    rx_.setValue(s("KI3"), e.d3);
    rx_.setValue(s("DEPOID"), e.kalemDepo);
    rx_.setValue(s("MIKTAR2"), m2 + e.miktar);
    rx_.setValue(s("FIYAT2"), e.fiyat);
    // In another unit the base quantity grows by the converted amount: with multiplier 10, a row
    // of 2 (MIKTAR 20) plus 3 gives MIKTAR 50 beside MIKTAR2 5. In the base unit both pairs are
    // equal.
    if (e.birimIndeksi > 0)
        bazYaz(rx_, {m + baz.miktar, baz.fiyat, baz.birim});
    else
        bazYaz(rx_, {m2 + e.miktar, e.fiyat, e.birimMetni()});
    rx_.setValue(s("MIKTARAMBALAJ"), a + e.ambalajMiktar);
    // Computed afresh from the new total, since adding to the old TUTAR would keep the earlier
    // quantity at its former price.
    rx_.setValue(s("TUTAR"), yuvarla(e.fiyat * (m2 + e.miktar), -2));
    rx_.setValue(s("TEVKIFAT"), e.tevkifat);
    ekTanimlar(rx_, e);
    dizin.rowChanged(rx_, satir, dizinde);
    return true;
}

bool LineAdd::yeniKalem(const LineEditorState& e)
{
    BazMiktar baz;
    if (!bazaCevir(e, e.miktar, e.fiyat, baz))
        return false;
    core::LineIndex& dizin = core::LineIndex::of(rx_);
    const bool dizinde = dizin.current(rx_);
    const int no = dizin.highestNumber() + 1;
    rx_.append();
    rx_.last();
    const QList<QPair<const char*, QVariant>> d{
        {"KALEMTIP", StokKalemi}, {"ID", no},          {"STOKID", e.stokId},         {"DEPOID", e.kalemDepo},
        {"KOD", e.stokKod},       {"ISIM", e.stokIsim}, {"BIRIM2", e.birimMetni()}, {"KDVYUZDE", e.kdv},
        {"KI1", e.d1},            {"KI2", e.d2},        {"KI3", e.d3},              {"MIKTAR2", e.miktar},
        {"FIYAT2", e.fiyat},      {"TUTAR", e.tutar},   {"BIRIMAMBALAJ", e.ambalajBirim},
        {"MIKTARAMBALAJ", e.ambalajMiktar},             {"TEVKIFAT", e.tevkifat}};
    for (const auto& [k, v] : d)
        rx_.setValue(QLatin1String(k), v);
    rx_.setValue(s("KAYITID"), e.kayitId);
    // The same test that made kalemEkle skip the merge; yaz() runs while the cursor is on the new
    // row.
    if (e.kampanya.kalir(e.stokId))
        e.kampanya.yaz(rx_);
    bazYaz(rx_, baz);
    ekTanimlar(rx_, e);
    dizin.rowChanged(rx_, rx_.recNo(), dizinde);
    return true;
}

// With tersYon the quantity and the amount turn negative while the price keeps its sign: 6 at 2 is
// stored as -6, 2 and, for a tutar of 12, -12. VAT, discounts, packaging and withholding are
// written as empty or 0, whatever the editor holds.
void LineAdd::depozitoKalemEkle(const LineEditorState& e)
{
    const double isaret = e.tersYon ? -1 : 1;
    BazMiktar baz;
    // kalemEkle has already made this conversion with the same sign, so the silent return is not
    // the user's only notice.
    if (!bazaCevir(e, isaret * e.miktar, e.fiyat, baz))
        return;
    core::LineIndex& dizin = core::LineIndex::of(rx_);
    const bool dizinde = dizin.current(rx_);
    const int no = dizin.highestNumber() + 1;
    rx_.append();
    rx_.last();
    const QList<QPair<const char*, QVariant>> d{
        {"KALEMTIP", DepozitoKalemi}, {"ID", no},       {"STOKID", e.stokId},         {"DEPOID", e.kalemDepo},
        {"KOD", e.stokKod},           {"ISIM", e.stokIsim}, {"BIRIM2", e.birimMetni()}, {"KDVYUZDE", 0},
        {"KI1", 0},                   {"KI2", 0},       {"KI3", 0},                   {"MIKTAR2", isaret * e.miktar},
        {"FIYAT2", e.fiyat},          {"TUTAR", isaret * e.tutar}, {"BIRIMAMBALAJ", QString()},
        {"MIKTARAMBALAJ", 0},         {"TEVKIFAT", 0}};
    for (const auto& [k, v] : d)
        rx_.setValue(QLatin1String(k), v);
    rx_.setValue(s("KAYITID"), e.kayitId);
    bazYaz(rx_, baz);
    dizin.rowChanged(rx_, rx_.recNo(), dizinde);
}

} // namespace invoices
