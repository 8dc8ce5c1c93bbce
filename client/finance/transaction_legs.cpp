// The leg rules of the cash, bank, voucher, transfer, POS, credit-card and opening-balance
// codes, the cheque and note codes with their card step, and the columns of each leg. Odd legs
// are credited and even legs debited.
#include "finance/transaction_legs.h"

#include "finance/transaction_codes.h"
#include "finance/transaction_input.h"

#include <QHash>

namespace finance {
namespace {

using B = BacakKarti;

// Cell helpers: a card, then the columns written as 0.
BacakKurali alacak(B kart) { return {kart, Taraf::Alacak}; }
BacakKurali borc(B kart) { return {kart, Taraf::Borc}; }
// Takes the rule by value and returns it changed, so the helpers can be nested in the table. The
// flag matters only on a leg whose card does not itself go to CHID: bacakKolonlari tests the card
// first and writes the 0 only otherwise.
BacakKurali chid0(BacakKurali k) { k.chidSifir = true; return k; }
// The same for GELIRGIDERID; C3 and C4 use it on their account leg, whose card fills CHID.
BacakKurali gg0(BacakKurali k) { k.gelirGiderSifir = true; return k; }
// The flags are positional and depend on the field order of BacakKurali. Opening balances have a
// single leg on the account, with its side fixed by the code.
BacakKurali acilis(Taraf taraf) { return {B::Cari1, taraf, false, false, true}; }

// The argument order is the leg number: the first rule is posted as SIRA 1, the second as SIRA 2.
// KartAdimi::Yok also makes a correction rewrite these legs in full.
IslemKurali iki(const char* kod, BacakKurali bir, BacakKurali iki)
{
    return {QString::fromLatin1(kod), KartAdimi::Yok, {bir, iki}};
}
// Cheque and note codes: legs 1-2 carry the card's due date, legs 3-4 the transaction date.
BacakKurali vadeli(BacakKurali k) { k.kartVadesi = true; return k; }
// The extra legs are appended without vadeli, which is what keeps the transaction date on legs 3
// and 4. The card step also decides whether the legs carry CEKID or SENETID.
IslemKurali kagit(const char* kod, KartAdimi adim, BacakKurali bir, BacakKurali iki, QList<BacakKurali> diger = {})
{
    IslemKurali k{QString::fromLatin1(kod), adim, {vadeli(bir), vadeli(iki)}};
    k.bacaklar << diger;
    return k;
}
IslemKurali tek(const char* kod, BacakKurali bacak) { return {QString::fromLatin1(kod), KartAdimi::Yok, {bacak}}; }
// The side stays open in the rule; alacakli settles it from the side chosen in the window.
IslemKurali dekont(const char* kod, B kart) { return tek(kod, {kart, Taraf::Dekont}); }

QList<IslemKurali> kurallar()
{
    constexpr KartAdimi Cek = KartAdimi::Cek, Senet = KartAdimi::Senet;
    // Four-leg codes first settle the paper and then the money. With N8 and 500, leg 1 credits the
    // cheque's portfolio, leg 2 debits the cheque's account, leg 3 credits that account and leg 4
    // debits the desk, so the account nets to 0. Legs must not be reordered lightly: the load map
    // in the layout table and kasaIzler refer to them by position.
    return {
        iki("N1", alacak(B::Kasa1), borc(B::Cari1)),
        iki("N2", alacak(B::Cari1), borc(B::Kasa1)),
        iki("N3", alacak(B::Kasa1), borc(B::Banka1)),
        iki("N4", alacak(B::Banka1), borc(B::Kasa1)),
        iki("N5", alacak(B::Kasa1), borc(B::GelirGider1)),
        iki("N6", chid0(alacak(B::GelirGider1)), borc(B::Kasa1)),
        iki("NB", alacak(B::Kasa1), borc(B::Kasa2)),
        iki("B2", alacak(B::Cari1), borc(B::Banka1)),
        iki("B3", alacak(B::Banka1), borc(B::Cari1)),
        iki("B4", alacak(B::Banka1), chid0(borc(B::GelirGider1))),
        iki("B5", alacak(B::GelirGider1), borc(B::Banka1)),
        iki("B6", alacak(B::Banka1), borc(B::Banka2)),
        iki("C3", chid0(alacak(B::GelirGider1)), gg0(borc(B::Cari1))),
        iki("C4", gg0(alacak(B::Cari1)), chid0(borc(B::GelirGider1))),
        iki("C5", alacak(B::Cari1), borc(B::Cari2)),
        iki("G1", chid0(alacak(B::GelirGider1)), chid0(borc(B::GelirGider2))),
        iki("P1", alacak(B::Cari1), borc(B::Pos)),
        iki("P2", chid0(alacak(B::GelirGider1)), borc(B::Pos)),
        iki("P3", alacak(B::Pos), borc(B::PosBankasi)),
        iki("T1", alacak(B::KrediKarti), borc(B::Cari1)),
        iki("T2", alacak(B::KrediKarti), chid0(borc(B::GelirGider1))),
        iki("T3", alacak(B::Kasa1), borc(B::KrediKarti)),
        iki("T4", alacak(B::Banka1), borc(B::KrediKarti)),

        kagit("M2", Cek, alacak(B::KartPortfoyu), borc(B::SecilenPortfoy)),
        kagit("Z2", Senet, alacak(B::KartPortfoyu), borc(B::SecilenPortfoy)),
        kagit("M5", Cek, alacak(B::KartPortfoyu), borc(B::SecilenPortfoy)),
        kagit("Z5", Senet, alacak(B::KartPortfoyu), borc(B::SecilenPortfoy)),
        kagit("M8", Cek, alacak(B::KartPortfoyu), borc(B::SecilenPortfoy)),
        kagit("Z8", Senet, alacak(B::KartPortfoyu), borc(B::SecilenPortfoy)),
        kagit("M3", Cek, chid0(alacak(B::KartPortfoyu)), borc(B::Cari1)),
        kagit("Z3", Senet, chid0(alacak(B::KartPortfoyu)), borc(B::Cari1)),
        kagit("M4", Cek, alacak(B::KartPortfoyu), borc(B::PortfoyBankasi)),
        kagit("Z4", Senet, alacak(B::KartPortfoyu), borc(B::PortfoyBankasi)),
        kagit("M6", Cek, alacak(B::KartPortfoyu), borc(B::KartCarisi)),
        kagit("Z6", Senet, alacak(B::KartPortfoyu), borc(B::KartCarisi)),
        kagit("M7", Cek, alacak(B::CiroCarisi), borc(B::KartPortfoyu)),
        kagit("Z7", Senet, alacak(B::CiroCarisi), borc(B::KartPortfoyu)),
        kagit("N8", Cek, alacak(B::KartPortfoyu), borc(B::KartCarisi), {alacak(B::KartCarisi), borc(B::Kasa1)}),
        kagit("NA", Senet, alacak(B::KartPortfoyu), borc(B::KartCarisi), {alacak(B::KartCarisi), borc(B::Kasa1)}),
        kagit("P4", Cek, alacak(B::KartPortfoyu), borc(B::KartCarisi), {alacak(B::KartCarisi), borc(B::Pos)}),
        kagit("P5", Senet, alacak(B::KartPortfoyu), borc(B::KartCarisi), {alacak(B::KartCarisi), borc(B::Pos)}),
        kagit("N7", Cek, alacak(B::KartCarisi), borc(B::KartPortfoyu), {alacak(B::Kasa1), borc(B::KartCarisi)}),
        kagit("N9", Senet, alacak(B::KartCarisi), borc(B::KartPortfoyu), {alacak(B::Kasa1), borc(B::KartCarisi)}),
        kagit("K2", Cek, alacak(B::Banka1), borc(B::KartPortfoyu)),
        kagit("K3", Cek, alacak(B::KartCarisi), borc(B::KartPortfoyu)),
        kagit("Q3", Senet, alacak(B::KartCarisi), borc(B::KartPortfoyu)),

        tek("C1", acilis(Taraf::Borc)),
        tek("C2", acilis(Taraf::Alacak)),
        dekont("N0", B::Kasa1),
        dekont("C0", B::Cari1),
        dekont("B0", B::Banka1),
        dekont("G0", B::GelirGider1),
        dekont("P0", B::Pos),
        dekont("T0", B::KrediKarti),
    };
}

// The column that takes the id of a leg's card; each card belongs to exactly one of the three.
enum class Sutun { Chid, GelirGider, Portfoy };

struct KartDegeri {
    Sutun sutun;
    qint64 id;
    QString kalemOzelKod; // income/expense cards only
};

// Resolves a rule's card to a column and an id. Cards picked in the window come from the input,
// the others from the cards the posting has read, so those must be filled in before legs that use
// them are built.
KartDegeri kartDegeri(B kart, const TransactionInput& g, const OkunanKartlar& o)
{
    switch (kart) {
    case B::Cari1: return {Sutun::Chid, g.cari1, {}};
    case B::Cari2: return {Sutun::Chid, g.cari2, {}};
    case B::Kasa1: return {Sutun::Chid, g.kasa1, {}};
    case B::Kasa2: return {Sutun::Chid, g.kasa2, {}};
    case B::Banka1: return {Sutun::Chid, g.banka1, {}};
    case B::Banka2: return {Sutun::Chid, g.banka2, {}};
    case B::Pos: return {Sutun::Chid, g.pos, {}};
    case B::KrediKarti: return {Sutun::Chid, g.krediKarti, {}};
    case B::GelirGider1: return {Sutun::GelirGider, g.gelirGider1, g.kalemOzelKod1};
    case B::GelirGider2: return {Sutun::GelirGider, g.gelirGider2, g.kalemOzelKod2};
    case B::PosBankasi: return {Sutun::Chid, o.posBankasi, {}};
    case B::KartPortfoyu: return {Sutun::Portfoy, o.kartPortfoyu, {}};
    case B::SecilenPortfoy: return {Sutun::Portfoy, g.portfoy, {}};
    case B::KartCarisi: return {Sutun::Chid, o.kartCarisi, {}};
    case B::PortfoyBankasi: return {Sutun::Chid, o.portfoyBankasi, {}};
    case B::CiroCarisi: return {Sutun::Chid, o.ciroCarisi, {}};
    }
    // Reached only by a value without a case above. A new card kind needs its own case, or its leg
    // would be written with CHID 0.
    return {Sutun::Chid, 0, {}};
}

} // namespace

bool alacakli(const BacakKurali& b, const TransactionInput& g)
{
    // Fixed sides ignore the window; only a voucher leg looks at dekontTarafi, and anything but
    // Alacaklandirma makes it a debit. kasaBankaHareketleri takes its sign from here too, so the
    // reported movement and the written columns agree.
    return b.taraf == Taraf::Alacak || (b.taraf == Taraf::Dekont && g.dekontTarafi == DekontTarafi::Alacaklandirma);
}

const IslemKurali* islemKurali(const QString& kod)
{
    // The index below points into this list, so the list has to be declared first and stay const.
    static const QList<IslemKurali> tablo = kurallar();
    static const QHash<QString, const IslemKurali*> dizin = [] {
        QHash<QString, const IslemKurali*> d;
        for (const IslemKurali& k : tablo)
            d.insert(k.kod, &k);
        return d;
    }();
    // Null means the code has no leg rule, as with Q2, the invoices and the card-window codes.
    // kasaBankaHareketleri and duzeltmeKontrolu then return an empty result.
    return dizin.value(kod, nullptr);
}

QList<BacakKolonlari> bacakKolonlari(const IslemKodu& kod, const IslemKurali& kural, const TransactionInput& g,
                                     const OkunanKartlar& o)
{
    const auto s = [](const char* ad) { return QString::fromLatin1(ad); };
    QList<BacakKolonlari> bacaklar;
    for (qsizetype i = 0; i < kural.bacaklar.size(); ++i) {
        const BacakKurali& b = kural.bacaklar.at(i);
        // Legs are numbered from 1 in the journal, the list from 0.
        const int sira = int(i) + 1;
        const KartDegeri kart = kartDegeri(b.kart, g, o);
        const BacakTipi& tip = kod.bacakTipi(sira);
        BacakKolonlari k{{s("SIRA"), qint64(sira)}};
        if (b.karsiSifir)
            k << Kolon{s("KARSIID"), qint64(0)};
        k << Kolon{s("TIP"), kod.kod};
        // Three outcomes: the card's id, an explicit 0, or no CHID entry at all. Leg 2 of B4 lists
        // 0 because of chid0, while leg 2 of N5 is also an income/expense card but has no flag, so
        // the column is left out. GELIRGIDERID below follows the same pattern.
        if (kart.sutun == Sutun::Chid)
            k << Kolon{s("CHID"), kart.id};
        else if (b.chidSifir)
            k << Kolon{s("CHID"), qint64(0)};
        if (kart.sutun == Sutun::GelirGider)
            k << Kolon{s("GELIRGIDERID"), kart.id};
        else if (b.gelirGiderSifir)
            k << Kolon{s("GELIRGIDERID"), qint64(0)};
        if (kart.sutun == Sutun::Portfoy)
            k << Kolon{s("PORTFOYID"), kart.id};
        // The paper's id goes on every leg, including those on a cash desk or account, so the
        // paper can be found from whichever leg is read.
        if (kural.kartAdimi == KartAdimi::Cek)
            k << Kolon{s("CEKID"), g.cek};
        else if (kural.kartAdimi == KartAdimi::Senet)
            k << Kolon{s("SENETID"), g.senet};
        if (kart.sutun == Sutun::GelirGider)
            k << Kolon{s("KALEMOZELKOD"), kart.kalemOzelKod};
        // Exactly one side carries the amount and the other gets 0. For N1 with 250, leg 1 has
        // ALACAK 250 and BORC 0, and leg 2 the reverse.
        const bool alacakBacak = alacakli(b, g);
        // Only legs marked by vadeli take the due date read from the cheque or note; the others
        // fall due on the transaction date.
        k << Kolon{s("TARIH"), g.tarih} << Kolon{s("VADETARIH"), b.kartVadesi ? o.kartVadesi : g.tarih}
          << Kolon{s("ISLEMTIPI"), qint64(tip.islemTipi)} << Kolon{s("ISLEMTIPIA"), tip.islemTipiA}
          << Kolon{s("ACIKLAMA"), g.aciklama} << Kolon{s("EVRAKNO"), g.evrakNo} << Kolon{s("ODENDIMI"), true}
          << Kolon{s("ODENDIMIA"), s("Evet")} << Kolon{s("BORC"), alacakBacak ? 0.0 : g.tutar}
          << Kolon{s("ALACAK"), alacakBacak ? g.tutar : 0.0};
        bacaklar << k;
    }
    return bacaklar;
}

namespace {

bool kodlardan(const QString& kod, std::initializer_list<const char*> kodlar)
{
    for (const char* k : kodlar)
        if (kod == QLatin1String(k))
            return true;
    return false;
}

// Leg `bacak` (from 0) of a collection whose cash or POS card follows the window in a rewrite.
bool kasaIzler(const QString& kod, qsizetype bacak) { return bacak == 3 && kodlardan(kod, {"N8", "P4", "NA", "P5"}); }

// A card the window's fields choose, not one the posting reads from the moved paper or the POS card.
bool penceredenSecilir(BacakKarti kart)
{
    // Lists the exceptions, so a new card kind counts as chosen in the window until it is added
    // here.
    switch (kart) {
    case B::PosBankasi:
    case B::KartPortfoyu:
    case B::KartCarisi:
    case B::PortfoyBankasi:
    case B::CiroCarisi: return false;
    default: return true;
    }
}

// A full leg: its card, both dates, the texts and the side; an income/expense card its line code.
BacakKolonlari tamBacak(const BacakKurali& b, const TransactionInput& g, const OkunanKartlar& o)
{
    const auto s = [](const char* ad) { return QString::fromLatin1(ad); };
    const KartDegeri kart = kartDegeri(b.kart, g, o);
    // Two columns are enough because no rule without a card step uses a portfolio card. VADETARIH
    // is the transaction date for the same reason: only cheque and note rules set kartVadesi.
    BacakKolonlari k{{kart.sutun == Sutun::GelirGider ? s("GELIRGIDERID") : s("CHID"), kart.id},
                     {s("TARIH"), g.tarih}, {s("ACIKLAMA"), g.aciklama}, {s("EVRAKNO"), g.evrakNo},
                     {s("VADETARIH"), g.tarih}};
    const bool alacakBacak = alacakli(b, g);
    // Both sides are written even though one is 0. When a voucher is switched from debit to
    // credit, the old BORC would otherwise remain beside the new ALACAK.
    k << Kolon{s("ALACAK"), alacakBacak ? g.tutar : 0.0} << Kolon{s("BORC"), alacakBacak ? 0.0 : g.tutar};
    if (kart.sutun == Sutun::GelirGider)
        k << Kolon{s("KALEMOZELKOD"), kart.kalemOzelKod};
    return k;
}

} // namespace

// Returns one column list per leg, in rule order and without SIRA, so the caller has to match
// lists to stored legs by position.
QList<BacakKolonlari> duzeltmeKolonlari(const IslemKurali& kural, const TransactionInput& g, const OkunanKartlar& o)
{
    const auto s = [](const char* ad) { return QString::fromLatin1(ad); };
    QList<BacakKolonlari> bacaklar;
    const bool kagit = kural.kartAdimi != KartAdimi::Yok;
    // The part payments carry their amount on every leg; the cash or POS leg 4 of a collection
    // follows the window, while a payment keeps the desk of its leg 3.
    const bool tutarli = kodlardan(g.kod, {"NA", "P5", "N9"});
    for (qsizetype i = 0; i < kural.bacaklar.size(); ++i) {
        const BacakKurali& b = kural.bacaklar.at(i);
        // Without a paper behind it, a transaction may change its cards, side and amount freely,
        // so the whole leg is rewritten.
        if (!kagit) {
            bacaklar << tamBacak(b, g, o);
            continue;
        }
        BacakKolonlari k;
        // Among the cards of a paper transaction only this one may change: the desk or POS account
        // in leg 4 of N8, NA, P4 and P5. Leaving it out would keep the money on the old card.
        if (kasaIzler(g.kod, i))
            k << Kolon{s("CHID"), kartDegeri(b.kart, g, o).id};
        // The due date is left out on purpose, since legs 1 and 2 hold the paper's own date. For
        // N8 and P4 the amount is left out too, as it belongs to the cheque.
        k << Kolon{s("TARIH"), g.tarih} << Kolon{s("ACIKLAMA"), g.aciklama} << Kolon{s("EVRAKNO"), g.evrakNo};
        // One side is enough here because these rules have fixed sides, so the opposite column
        // already holds 0 from the posting. Correcting NA from 300 to 200 writes 200 to ALACAK on
        // legs 1 and 3 and to BORC on legs 2 and 4.
        if (tutarli)
            k << Kolon{alacakli(b, g) ? s("ALACAK") : s("BORC"), g.tutar};
        bacaklar << k;
    }
    return bacaklar;
}

QList<BacakKarti> duzeltmedeKalanKartlar(const IslemKurali& kural)
{
    QList<BacakKarti> kartlar;
    // A correction rewrites these legs with their cards, so none of them is held.
    if (kural.kartAdimi == KartAdimi::Yok)
        return kartlar;
    for (qsizetype i = 0; i < kural.bacaklar.size(); ++i) {
        const BacakKarti kart = kural.bacaklar.at(i).kart;
        // Holds the cards that duzeltmeKolonlari does not write; the two must change together, or
        // a new choice would pass the check and then be dropped. M3 keeps its account, K2 its bank
        // and N9 the desk of leg 3, while NA yields an empty list because its desk follows the
        // window.
        if (penceredenSecilir(kart) && !kasaIzler(kural.kod, i) && !kartlar.contains(kart))
            kartlar << kart;
    }
    return kartlar;
}

} // namespace finance
