// The code table of the account transactions. The journal's type texts stay in the core's
// display list (dokum_tipmetinleri); a code reads its text there instead of keeping a copy.
#include "finance/transaction_codes.h"

#include "u_dokum.h"

#include <QHash>

namespace finance {
namespace {

using K = KartTuru;
using P = AcilanPencere;

// Each constant pairs a number with its text, and bacakKolonlari writes them as ISLEMTIPI and
// ISLEMTIPIA. The number alone does not identify a type: 8 is both Dekont and Virman, and 10 is
// Virman, B.Dekont and Açılış, so the pair has to stay together.
const BacakTipi kFatura{1, QStringLiteral("Fatura")};
const BacakTipi kNakit{2, QStringLiteral("Nakit")};
const BacakTipi kCek{3, QStringLiteral("Çek")};
const BacakTipi kSenet{4, QStringLiteral("Senet")};
const BacakTipi kKrediK{5, QStringLiteral("Kredi K.")};
const BacakTipi kPos{6, QStringLiteral("Pos")};
const BacakTipi kDekont{8, QStringLiteral("Dekont")};
const BacakTipi kVirman8{8, QStringLiteral("Virman")};
const BacakTipi kHavale{9, QStringLiteral("Havale")};
const BacakTipi kVirman{10, QStringLiteral("Virman")};
const BacakTipi kBDekont{10, QStringLiteral("B.Dekont")};
const BacakTipi kAcilis{10, QStringLiteral("Açılış")};

// Receipt titles follow the direction of the cash: N1, N5 and N7 pay out and take kTediye, while
// N2, N6 and N8 take money in and use kTahsilat. The cash note codes N9 and NA pass no title.
const QString kTediye = QStringLiteral("Nakit Tediye Makbuzu");
const QString kTahsilat = QStringLiteral("Nakit Tahsilat Makbuzu");

// Builds one table row. Only the codes with four legs pass t34, because their later legs move
// money while the first ones move the paper: N7 has kCek and then kNakit. The other codes leave it
// default.
IslemKodu kod(const char* k, const char* baslik, QList<KartTuru> kartlar, int bacak, BacakTipi t12,
              BacakTipi t34 = {}, QString makbuz = {}, AcilanPencere pencere = P::CariIslem)
{
    // The braces fill IslemKodu by position, so the order here has to follow its declaration.
    // Titles are read as UTF-8 because they hold Turkish letters; codes are plain ASCII, so
    // Latin-1 is enough.
    return {QString::fromLatin1(k), QString::fromUtf8(baslik), std::move(kartlar), bacak, std::move(t12),
            std::move(t34), std::move(makbuz), pencere};
}

// A code whose first row is written by its card window.
IslemKodu kartKodu(const char* k, KartTuru kart, AcilanPencere pencere)
{
    // Zero legs and an empty leg type fit codes that this posting has no rule for: islemKurali and
    // islemDuzeni both return null for M1, K1, Q1 and Z1.
    return kod(k, "", {kart, K::Cari}, 0, {}, {}, {}, pencere);
}

// Invoice codes differ only in the code itself. They open the invoice window, and neither the leg
// rules nor the layout table has a row for them, so callers of those lookups must expect null.
IslemKodu faturaKodu(const char* k) { return kod(k, "", {K::Cari}, 1, kFatura, {}, {}, P::Fatura); }

QList<IslemKodu> tablo()
{
    // In a two-card transfer the credited card comes first: N1 lists cash desk then account, and
    // its leg rule credits the desk and debits the account. The leg count also includes legs on
    // cards the user does not pick, so P3 lists one card but has 2 legs, the second on the bank of
    // the POS account. Where a code has a leg rule, this count equals the number of its legs.
    return {
        kod("N0", "Kasa Borçlandırma/Alacaklandırma", {K::Kasa}, 1, kBDekont),
        kod("N1", "Cariye Nakit Ödeme", {K::Kasa, K::Cari}, 2, kNakit, {}, kTediye),
        kod("N2", "Cariden Nakit Tahsilat", {K::Cari, K::Kasa}, 2, kNakit, {}, kTahsilat),
        kod("N3", "Bankaya Nakit Yatırma", {K::Kasa, K::Banka}, 2, kNakit),
        kod("N4", "Bankadan Nakit Çekme", {K::Banka, K::Kasa}, 2, kNakit),
        kod("N5", "Kasadan Gider Ödemesi", {K::Kasa, K::Gider}, 2, kNakit, {}, kTediye),
        kod("N6", "Kasaya Gelir Girişi", {K::Gelir, K::Kasa}, 2, kNakit, {}, kTahsilat),
        kod("N7", "Elden Firma Çeki Ödemesi", {K::FirmaCeki, K::Kasa}, 4, kCek, kNakit, kTediye),
        kod("N8", "Elden Müşteri Çeki Tahsilatı", {K::MusteriCeki, K::Kasa}, 4, kCek, kNakit, kTahsilat),
        kod("N9", "Elden Firma Senedi Ödemesi", {K::FirmaSenedi, K::Kasa}, 4, kSenet, kNakit),
        kod("NA", "Elden Müşteri Senedi Tahsilatı", {K::MusteriSenedi, K::Kasa}, 4, kSenet, kNakit),
        kod("NB", "Nakit Kasa Virman", {K::Kasa, K::Kasa}, 2, kVirman),

        kod("B0", "Banka Hesabı Borçlandırma Alacakland.", {K::Banka}, 1, kBDekont),
        kod("B2", "Gelen Havale", {K::Cari, K::Banka}, 2, kHavale),
        kod("B3", "Giden Havale", {K::Banka, K::Cari}, 2, kHavale),
        kod("B4", "Banka Gideri", {K::Banka, K::Gider}, 2, kDekont),
        kod("B5", "Banka Geliri", {K::Gelir, K::Banka}, 2, kDekont),
        kod("B6", "Banka Virman/Hesaplar Arası Havale/EFT", {K::Banka, K::Banka}, 2, kVirman),

        kod("C0", "Cari Hesap Borçlandırma/Alacaklandırma", {K::Cari}, 1, kBDekont),
        kod("C1", "", {K::Cari}, 1, kAcilis),
        kod("C2", "", {K::Cari}, 1, kAcilis),
        kod("C3", "Gelir Gider Kartından Cari Hesaba Virman", {K::GelirGider, K::Cari}, 2, kVirman8),
        kod("C4", "Cari Hesaptan Gelir Gider Kartına Virman", {K::Cari, K::GelirGider}, 2, kVirman8),
        kod("C5", "Cari Virman Hareketi", {K::Cari, K::Cari}, 2, kVirman),

        kod("G0", "Gelir Gider Kartı Borçland./Alacakland.", {K::GelirGider}, 1, kBDekont),
        kod("G1", "Gelir/Gider Kartları Arası Virman", {K::GelirGider, K::GelirGider}, 2, kVirman8),

        kartKodu("M1", K::MusteriCeki, P::MusteriCeki),
        kod("M2", "Tahsile Çıkan Çek", {K::MusteriCeki, K::Portfoy}, 2, kCek),
        kod("M3", "Çek Ciro", {K::MusteriCeki, K::Cari}, 2, kCek),
        kod("M4", "Çek Bankada Tahsil", {K::MusteriCeki}, 2, kCek),
        kod("M5", "Bankadan İade Çek", {K::MusteriCeki, K::Portfoy}, 2, kCek),
        kod("M6", "Müşteriye İade Çek", {K::MusteriCeki}, 2, kCek),
        kod("M7", "Cirodan İade Çek", {K::MusteriCeki}, 2, kCek),
        kod("M8", "Müşteri Çeki Portföy Değişimi", {K::MusteriCeki, K::Portfoy}, 2, kCek),

        kartKodu("K1", K::FirmaCeki, P::FirmaCeki),
        kod("K2", "Firma Çeki Ödemesi", {K::FirmaCeki, K::Banka}, 2, kCek),
        kod("K3", "Firma Çeki İadesi", {K::FirmaCeki}, 2, kCek),

        faturaKodu("F1"), faturaKodu("F2"), faturaKodu("F3"), faturaKodu("F4"), faturaKodu("F5"), faturaKodu("F6"),
        faturaKodu("F7"), faturaKodu("F8"), faturaKodu("F9"), faturaKodu("FA"), faturaKodu("FB"), faturaKodu("FC"),

        kod("P0", "Pos Hesabı Borçlandırma/Alacaklandırma", {K::Pos}, 1, kBDekont),
        kod("P1", "Pos Tahsilatı", {K::Cari, K::Pos}, 2, kPos, {}, QStringLiteral("Pos Tahsilat Makbuzu")),
        kod("P2", "Pos ile Gelir Tahsilatı", {K::Gelir, K::Pos}, 2, kPos),
        kod("P3", "Hesaba Geçen Slip", {K::Pos}, 2, kPos),
        kod("P4", "Elden Pos Müşteri Çeki Tahsilatı", {K::MusteriCeki, K::Pos}, 4, kCek, kPos),
        kod("P5", "Elden Pos Müşteri Senet Tahsilatı", {K::MusteriSenedi, K::Pos}, 4, kSenet, kPos),

        kod("T0", "Kredi Kartı Borçlandırma/Alacaklandırma", {K::KrediKarti}, 1, kBDekont),
        kod("T1", "Kredi Kartı ile Ödeme", {K::KrediKarti, K::Cari}, 2, kKrediK),
        kod("T2", "Kredi Kartı ile Gider Ödemesi", {K::KrediKarti, K::Gider}, 2, kKrediK),
        kod("T3", "Elden Kredi Kartı Borcu Ödemesi", {K::Kasa, K::KrediKarti}, 2, kKrediK),
        kod("T4", "Banka Hesabından Kredi Kartı Borcu Ödemesi", {K::Banka, K::KrediKarti}, 2, kKrediK),

        kartKodu("Q1", K::FirmaSenedi, P::FirmaSenedi),
        kod("Q2", "", {K::FirmaSenedi}, 0, {}),
        kod("Q3", "Firma Senedi İadesi", {K::FirmaSenedi}, 2, kSenet),

        kartKodu("Z1", K::MusteriSenedi, P::MusteriSenedi),
        kod("Z2", "Tahsile Çıkan Senet", {K::MusteriSenedi, K::Portfoy}, 2, kSenet),
        kod("Z3", "Senet Ciro", {K::MusteriSenedi, K::Cari}, 2, kSenet),
        kod("Z4", "Senet Bankada Tahsil", {K::MusteriSenedi}, 2, kSenet),
        kod("Z5", "Bankadan İade Senet", {K::MusteriSenedi, K::Portfoy}, 2, kSenet),
        kod("Z6", "Müşteriye İade Senet", {K::MusteriSenedi}, 2, kSenet),
        kod("Z7", "Cirodan İade Senet", {K::MusteriSenedi}, 2, kSenet),
        kod("Z8", "Müşteri Senedi Portföy Değişimi", {K::MusteriSenedi, K::Portfoy}, 2, kSenet),
    };
}

} // namespace

const QList<IslemKodu>& islemKodlari()
{
    // Built on the first call from the constants above, so that call must not come from another
    // file's static initialiser, which may run before they exist. The list is const afterwards,
    // which lets islemKodu hand out pointers into it.
    static const QList<IslemKodu> kodlar = tablo();
    return kodlar;
}

const IslemKodu* islemKodu(const QString& kod)
{
    // The index stores addresses of elements in the static list, so the loop variable must stay a
    // reference; a copy would leave dangling pointers. If a code appeared twice, the later row
    // would replace the earlier one here.
    static const QHash<QString, const IslemKodu*> dizin = [] {
        QHash<QString, const IslemKodu*> d;
        for (const IslemKodu& k : islemKodlari())
            d.insert(k.kod, &k);
        return d;
    }();
    // The match is exact and case-sensitive; an unknown code gives null, which callers have to
    // test.
    return dizin.value(kod, nullptr);
}

QString IslemKodu::metin() const
{
    // The code is turned into bytes once, before the scan, so that each row of the display list is
    // compared by content. The first matching row wins, and a code without a row gives an empty
    // text.
    const QByteArray k = kod.toLatin1();
    for (const HareketTipiMetni& t : dokum_tipmetinleri())
        if (k == t.kod)
            return QString::fromUtf8(t.metin);
    return {};
}

QString makbuzBaslikVer(const QString& kod)
{
    // An unknown code and a code without a receipt both give an empty string, so the result cannot
    // tell them apart: N1 returns its payment title, N3 returns nothing.
    const IslemKodu* k = islemKodu(kod);
    return k ? k->makbuzBasligi : QString();
}

} // namespace finance
