// The account code/title report's options and everything built from them without a window: the
// grouped query over chtanim and carihareket (one text line each, the filter codes and the
// cut-off date bound), the twelve sort orders, the information rows, the ticks and captions of
// the option menus, and the footer totals of a result.
#pragma once

#include "db/connection_text.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <array>

namespace db { class Dataset; }

namespace accounts {

// The report's options; the defaults are those of a reset.
struct AccountReportOptions {
    std::array<bool, 5> ozelKodSuzgeci{};   // special-code filter n on
    std::array<QString, 5> ozelKod;         // its code, compared exactly
    bool borcBakiyeSuzgeci = false;         // debit balance greater than borcBakiye
    double borcBakiye = 0;
    bool alacakBakiyeSuzgeci = false;       // credit balance greater than alacakBakiye
    double alacakBakiye = 0;
    bool krediLimitSuzgeci = false;         // debit balance greater than KREDILIMIT
    bool riskLimitSuzgeci = false;          // debit balance greater than RISKLIMIT
    int tipSuzgeci = 1;                     // 1 all current-account kinds, 2 Alıcı, 3 Satıcı, 4 Alıcı+Satıcı
    int siralama = 1;                       // 1..12
    bool sifirBakiyeGoster = true;
    bool altHesaplariBirlestir = false;     // one row per main account with its sub-accounts' sums
    bool tarihSuzgeci = false;              // only movements dated on or before sonTarih count
    QDate sonTarih;
    bool fiyatKriteriSutunu = false;        // the query also returns FIYATKRITERA
};

// One of the twelve sort orders of the "Sıralama" menu.
struct SiralamaTanimi {
    const char* ustMenu;     // "Cari Koduna Göre" ...
    const char* altMenu;     // "Artan" or "Azalan"
    const char* not_;        // the success note when chosen
    const char* bilgi;       // the text of the information row "Sıralama"
    QString orderBy;         // the query's last line
};

struct BilgiSatiri {
    QString baslik; // field A
    QString metin;  // field B
};

// The state of the option menus after a build.
struct MenuIsaretleri {
    bool borcBakiyesi = false, alacakBakiyesi = false, bakiyeSuzgeci = false;
    QString borcBakiyesiBasligi, alacakBakiyesiBasligi;
    bool krediLimiti = false, riskLimiti = false, karaListe = false;
    int tip = 1;                 // the ticked one of "Tümü", "Alıcılar", "Satıcılar", "Alıcı+Satıcılar"
    bool tipSuzgeci = false;
    bool altHesaplar = false;
    bool sifirBakiye = true;
    int siralama = 1;            // the ticked "Artan"/"Azalan" item; its parent is (siralama + 1) / 2
};

// The footer's four amounts, each rounded to four decimals.
struct RaporToplamlari {
    double borc = 0, alacak = 0, borcBakiye = 0, alacakBakiye = 0;
};

class AccountReportQuery {
public:
    AccountReportOptions secenekler;
    // The captions of account special codes 1..5 (empty: "Özel Kod n").
    std::array<QString, 5> ozelKodBasliklari;
    // The engine the query runs on (its Turkish case-insensitive comparison).
    db::Engine motor = db::Engine::Sqlite;

    // Every option to its default; `birlestirmeyiKoru` keeps merging as it is ("İlk Haline Dön").
    void sifirla(bool birlestirmeyiKoru);
    QString ozelKodBasligi(int n) const; // n = 1..5

    QStringList satirlar() const;        // the query, one line each, in order
    QVariantList degerler() const;       // bound to its '?' in order
    QList<BilgiSatiri> bilgiSatirlari() const;
    MenuIsaretleri menuIsaretleri() const;

    static const QList<SiralamaTanimi>& siralamalar(); // the twelve, order 1 first
    static RaporToplamlari toplamlar(const db::Dataset& sonuc);
};

// Amounts as the report shows them: thousands separators and two decimals ("1.234,50").
QString raporTutari(double deger);
// The general number form with a decimal comma ("100", "100,5").
QString genelSayiMetni(double deger);

} // namespace accounts
