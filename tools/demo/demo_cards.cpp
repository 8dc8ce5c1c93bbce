// The demo's finance and income/expense cards, each saved by the card record its window uses,
// with the values the window hands it: upper-case texts, the "Aktif" box on, no centre.
#include "demo_cards.h"

#include "demo_movements.h"

#include "accounts/definition_card.h"
#include "accounts/finance_card.h"

#include "db/connection.h"

#include <QVariantMap>

namespace demo {
namespace {

using accounts::FinansTuru;
using core::AlanTuru;

// Writes three finance accounts and then the income/expense cards into a firm's database. Control
// runs from writeDemoCards through financeCard or incomeExpenseCard, which build the matching
// record, into saveCard, which sets the values and saves. IDs dictate the order: the bank rows are
// looked up first, and the bank account is saved before the POS because its ID goes into the POS
// values. The first failure ends the run with its text in the caller's `error`; no transaction is
// opened here, so this code does not undo cards already saved.
QString u8(const char* t) { return QString::fromUtf8(t); }

// Saves `values` into a new card of `card`; its ID, 0 with the error.
qint64 saveCard(core::CardRecord& card, const QVariantMap& values, QString* error)
{
    card.alanEkle(QStringLiteral("SM"), AlanTuru::Tamsayi);
    // Both defaults go in before the loop, so an entry for SM or AKTIF in `values` would have the
    // last word.
    card.setDeger(QStringLiteral("SM"), 0);
    card.setDeger(QStringLiteral("AKTIF"), 1);
    // A QVariantMap is walked in key order, not in the order the caller wrote, so BANKAID is set
    // before CHKOD.
    for (auto it = values.begin(); it != values.end(); ++it)
        card.setDeger(it.key(), it.value());
    // The ID is read only after a successful save; 0 stands for failure, which is why callers test
    // for > 0.
    if (card.kaydet(demoUserDescription()))
        return card.id();
    *error = card.hata();
    return 0;
}

// A bank, POS or credit-card account through FinanceCard, refused as its window refuses it.
qint64 financeCard(db::Connection& firm, FinansTuru tur, const QVariantMap& values, QString* error)
{
    accounts::FinanceCard card(firm, tur);
    // The check sees the caller's bare map, before SM and AKTIF are added, and runs before
    // anything is saved. A null result means nothing is missing.
    if (const accounts::FinansKontrolu* missing = card.eksik(values)) {
        *error = missing->mesaj;
        return 0;
    }
    return saveCard(card, values, error);
}

// `isim` is UTF-8 and passes through u8, but the three codes are wrapped in QLatin1String and must
// stay ASCII: a Turkish letter there would be read byte by byte as Latin-1.
struct GelirGiderKarti {
    const char* kod;
    const char* isim;
    int tip; // 1 "Gelir Kartı", 2 "Gider Kartı"
    double kdvOrani;
    const char* muhasebeKodu;
    const char* kdvMuhasebeKodu;
};
constexpr GelirGiderKarti kGelirGiderKartlari[] = {
    {"GD001", "KİRA GİDERİ", 2, 20, "770.01", "191.01"},
    {"GD002", "ELEKTRİK GİDERİ", 2, 20, "770.02", "191.01"},
    {"GL001", "KİRA GELİRİ", 1, 20, "649.01", "391.01"},
};

// The columns the income/expense card window binds and adds besides AKTIF.
const QList<core::KartAlani>& gelirGiderKolonlari()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<core::KartAlani> k{
        {QStringLiteral("KARTKODU"), AlanTuru::Metin},        {QStringLiteral("KARTISMI"), AlanTuru::Metin},
        {QStringLiteral("KDVORAN"), AlanTuru::Ondalik},       {QStringLiteral("OZELKOD"), AlanTuru::Metin},
        {QStringLiteral("MUHASEBEKODU"), AlanTuru::Metin},    {QStringLiteral("KDVMUHASEBEKODU"), AlanTuru::Metin},
        {QStringLiteral("TIP"), AlanTuru::Tamsayi},           {QStringLiteral("KALEMOZELKODVAR"), AlanTuru::Tamsayi}};
    return k;
}

bool incomeExpenseCard(db::Connection& firm, const GelirGiderKarti& k, QString* error)
{
    accounts::DefinitionCard card(firm, accounts::gelirGiderKartTanimi());
    // Added before saveCard runs, so that each value it sets already has its column and type.
    for (const core::KartAlani& a : gelirGiderKolonlari())
        card.alanEkle(a.kolon, a.tur);
    // The `> 0` at the end turns the new card's ID into success or failure. OZELKOD is added above
    // but gets no value here.
    return saveCard(card,
                    {{QStringLiteral("KARTKODU"), QLatin1String(k.kod)}, {QStringLiteral("KARTISMI"), u8(k.isim)},
                     {QStringLiteral("KDVORAN"), k.kdvOrani}, {QStringLiteral("TIP"), k.tip},
                     {QStringLiteral("KALEMOZELKODVAR"), 0}, {QStringLiteral("MUHASEBEKODU"), QLatin1String(k.muhasebeKodu)},
                     {QStringLiteral("KDVMUHASEBEKODU"), QLatin1String(k.kdvMuhasebeKodu)}},
                    error)
        > 0;
}

qint64 bankOf(db::Connection& firm, const char* bankCode, QString* error)
{
    // An unknown code comes back as 0, and the message then names it, as in "banka yok: 64".
    const qint64 id = idOf(firm, "bankatanim", "BANKAKOD", bankCode);
    if (id <= 0)
        *error = QStringLiteral("banka yok: %1").arg(QLatin1String(bankCode));
    return id;
}

} // namespace

// Expects a newly made database: no code is looked up before saving, so a second run would try to
// save B001, GD001 and the others again.
bool writeDemoCards(db::Connection& firm, QString* error)
{
    // The bank list the schema brings: 64 "T.İŞ BANKASI A.Ş", 62 "GARANTİ BANKASI A.Ş".
    const qint64 isBankasi = bankOf(firm, "64", error);
    // The second lookup is skipped once the first fails, so the one test below covers both banks
    // and the first error text is kept.
    const qint64 garanti = isBankasi > 0 ? bankOf(firm, "62", error) : 0;
    if (garanti <= 0)
        return false;
    // The branch text goes into CHADRESFATURA and a number such as 4216-0112345 into CHADRESIS,
    // here and in the two cards below.
    const qint64 hesap = financeCard(
        firm, FinansTuru::BankaHesabi,
        {{QStringLiteral("CHKOD"), QStringLiteral("B001")}, {QStringLiteral("CHUNVAN"), u8("İŞ BANKASI TL HESABI")},
         {QStringLiteral("BANKAID"), isBankasi}, {QStringLiteral("CHADRESFATURA"), u8("KIZILAY ŞUBESİ")},
         {QStringLiteral("CHADRESIS"), QStringLiteral("4216-0112345")},
         {QStringLiteral("IBAN"), QStringLiteral("TR29 0006 4000 0011 2345 6789 01")},
         {QStringLiteral("CHADRESEV"), u8("AYŞE YILMAZ")}, {QStringLiteral("WEB"), QStringLiteral("0312 418 42 16")},
         {QStringLiteral("MUSTERIMUHKODU"), QStringLiteral("102.01")}},
        error);
    // Stopping here keeps a 0 from being stored as the POS's two account links.
    if (hesap <= 0)
        return false;
    // The POS pays into the bank account and is charged its commission there.
    const qint64 pos = financeCard(
        firm, FinansTuru::Pos,
        {{QStringLiteral("CHKOD"), QStringLiteral("P001")}, {QStringLiteral("CHUNVAN"), u8("İŞ BANKASI POS")},
         {QStringLiteral("BANKAID"), isBankasi}, {QStringLiteral("CHADRESFATURA"), u8("KIZILAY ŞUBESİ")},
         {QStringLiteral("CHADRESIS"), QStringLiteral("4216001234")},
         {QStringLiteral("POSTIPI"), QStringLiteral("Komisyonlu")},
         {QStringLiteral("POSKOMISYONVADE"), 2}, {QStringLiteral("POSAKTIFHESAPID"), hesap},
         {QStringLiteral("POSKOMISYONHESAPID"), hesap}, {QStringLiteral("MUSTERIMUHKODU"), QStringLiteral("108.01")}},
        error);
    // Stays 0 without a save when the POS failed, so the test below reports either failure.
    const qint64 kredi = pos > 0 ? financeCard(firm, FinansTuru::KrediKarti,
                                               {{QStringLiteral("CHKOD"), QStringLiteral("KK001")},
                                                {QStringLiteral("CHUNVAN"), u8("GARANTİ FİRMA KREDİ KARTI")},
                                                {QStringLiteral("BANKAID"), garanti},
                                                {QStringLiteral("CHADRESFATURA"), u8("ÇANKAYA ŞUBESİ")},
                                                {QStringLiteral("CHADRESIS"), QStringLiteral("5400 61** **** 4821")},
                                                {QStringLiteral("KREDIKARTILIMIT"), 50000.0},
                                                {QStringLiteral("HESAPKESIM"), 15}, {QStringLiteral("SONODEME"), 25},
                                                {QStringLiteral("MUSTERIMUHKODU"), QStringLiteral("309.01")}},
                                               error)
                                 : 0;
    if (kredi <= 0)
        return false;
    for (const GelirGiderKarti& k : kGelirGiderKartlari)
        if (!incomeExpenseCard(firm, k, error))
            return false;
    return true;
}

} // namespace demo
