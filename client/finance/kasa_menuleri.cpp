// The journal's toolbar menus, one data table in the order the buttons stand.
#include "finance/kasa_menuleri.h"

namespace finance {
namespace {

QString u8(const char* t) { return QString::fromUtf8(t); }

// An item that starts what its code starts, the code being the caption's last parenthesis
// ("Cariye Ödeme (N1)" is N1): the same action as the code's letter key.
KasaMenuOgesi islem(const char* metin)
{
    const QString m = u8(metin);
    // Searching from the right skips parentheses inside the caption: in "İade (Bankadan Portföye)
    // (M5)" the last one stands before M5, and the two characters after it are the code. A caption
    // must end in a two-character code in parentheses; without any parenthesis lastIndexOf gives
    // -1 and the caption's first two letters would be taken as the code.
    const QString kod = m.mid(m.lastIndexOf(u'(') + 1, 2);
    // The last field is the slip mode, which belongs to the items made by bordro, so it is 0 here.
    // "Firma Çeki Çıkışı (K1)" comes out as FirmaCeki, "Firma Çeki Ödemesi (K2)" as YeniIslem.
    return {m, kod, kodunEylemi(kod), 0};
}

// An item that opens the slip window in mode `tur` (1..4).
KasaMenuOgesi bordro(const char* metin, int tur) { return {u8(metin), {}, KasaEylemi::Bordro, tur}; }

// Text and code stay empty because aracCubuguKur tests for Ayrac first and adds a separator
// without reading them.
KasaMenuOgesi ayrac() { return {{}, {}, KasaEylemi::Ayrac, 0}; }

} // namespace

// Built once, on the first call, and kept until the program ends. The toolbar's click handlers
// hold references to its items, so it must stay a static constant and not become a list made anew
// for each caller.
const QList<KasaMenusu>& kasaMenuleri()
{
    // A code may stand in several menus under different captions: N9 is in the cash menu and in
    // "Firma Senet H.", worded differently, and starts the same thing, as the action depends on
    // the code alone.
    static const QList<KasaMenusu> menuler{
    {u8("Nakit [N]"),
     {
         islem("Kasa Borçlandırma/Alacaklandırma (N0)"),
         islem("Cariye Ödeme (N1)"),
         islem("Cariden Tahsilat (N2)"),
         islem("Bankaya Yatırılan Nakit (N3)"),
         islem("Bankadan Çekilen Nakit (N4)"),
         islem("Gider Ödemesi (N5)"),
         islem("Gelir Tahsilatı (N6)"),
         islem("Elden Nakit Firma Çeki Ödemesi (N7)"),
         islem("Elden Nakit Müşteri Çeki Tahsilatı (N8)"),
         islem("Elden Nakit Firma Senet Ödemesi (N9)"),
         islem("Elden Nakit Müşteri Senet Tahsilatı (NA)"),
         islem("Nakit Kasa Virman (NB)"),
     }},
    {u8("Banka [B]"),
     {
         islem("Banka Hesabı Borçlandırma/Alacaklandırma (B0)"),
         islem("Gelen Havale (B2)"),
         islem("Giden Havale (B3)"),
         islem("Bankaya Yatırılan Nakit (N3)"),
         islem("Bankadan Çekilen Nakit (N4)"),
         islem("Banka Gideri (B4)"),
         islem("Banka Geliri (B5)"),
         islem("Banka Hesapları Arası Virman (B6)"),
     }},
    {u8("Firma Çeki [K]"),
     {
         islem("Firma Çeki Çıkışı (K1)"),
         islem("Firma Çeki Ödemesi (K2)"),
         islem("Elden Firma Çeki Ödemesi (N7)"),
         islem("Firma Çeki İadesi (K3)"),
     }},
    {u8("Müş.Çeki.H."),
     {
         islem("Müşteri Çeki Girişi (M1)"),
         islem("Tahsile Çıkan Çek (M2)"),
         islem("Çek Ciro (M3)"),
         islem("Bankada Tahsil (M4)"),
         islem("İade (Bankadan Portföye) (M5)"),
         islem("İade (Müşteriye) (M6)"),
         islem("İade (Cirodan) (M7)"),
         islem("Çek Portföy Değişimi (M8)"),
         islem("Elden Nakit Müşteri Çeki Tahsilatı (N8)"),
         islem("Elden Pos Müşteri Çeki Tahsilatı (P4)"),
         ayrac(),
         bordro("Tahsile Çıkan Çek Bordrosu (Tevdi Bordrosu)", 1),
         bordro("Cirolanan Çek Bordrosu", 2),
     }},
    {u8("Firma Senet H."),
     {
         islem("Firma Senet Çıkışı (Q1)"),
         islem("Elden Firma Senet Ödemesi (N9)"),
         islem("Firma Senet İadesi (Q3)"),
     }},
    {u8("Müş.Senet.H."),
     {
         islem("Müşteri Senet Girişi (Z1)"),
         islem("Tahsile Çıkan Senet (Z2)"),
         islem("Senet Ciro (Z3)"),
         islem("Senet Bankada Tahsil (Z4)"),
         islem("Senet İade (Bankadan Portföye) (Z5)"),
         islem("Senet İade (Müşteriye) (Z6)"),
         islem("Senet İade (Cirodan) (Z7)"),
         islem("Senet Portföy Değişimi (Z8)"),
         islem("Elden Nakit Müşteri Senedi Tahsilatı (NA)"),
         islem("Elden Pos Müşteri Senedi Tahsilatı (P5)"),
         ayrac(),
         bordro("Tahsile Çıkan Senet Bordrosu (Tevdi Bordrosu)", 3),
         bordro("Cirolanan Senet Bordrosu", 4),
     }},
    {u8("Pos [P]"),
     {
         islem("Pos Hesabı Borçlandırma/Alacaklandırma (P0)"),
         islem("Pos Tahsilat (P1)"),
         islem("Pos Gelir Hesabı Tahsilatı (P2)"),
         islem("Hesaba Geçen Slip (P3)"),
         islem("Elden Pos Müşteri Çeki Tahsilatı (P4)"),
         islem("Elden Pos Müşteri Senet Tahsilatı (P5)"),
     }},
    {u8("Kredi K [T]"),
     {
         islem("Kredi Kartı Hesabı Borçlandırma/Alacaklandırma (T0)"),
         islem("Kredi Kartı ile Ödeme (T1)"),
         islem("Kredi Kartı ile Gider Ödemesi (T2)"),
         islem("Elden Kredi Kartı Ödemesi (T3)"),
         islem("Hesaptan Havale Kredi Kartı Ödemesi (T4)"),
     }},
    {u8("Gel/Gid.[G]"),
     {
         islem("Gelir Gider Kartı Borçlandırma/Alacaklandırma (G0)"),
         islem("Kasadan Gider Ödemesi (N5)"),
         islem("Kasaya Gelir Tahsilatı (N6)"),
         islem("Banka Gideri (B4)"),
         islem("Banka Geliri (B5)"),
         islem("Gelir/Gider Kartından Cari Hesaba Virman (C3)"),
         islem("Cari Hesaptan Gelir/Gider Kartına Virman (C4)"),
         islem("Gelir Gider Hesapları Arası Virman (G1)"),
     }},
    {u8("Diğer Cari H. [C]"),
     {
         islem("Cari Hesap Borçlandırma/Alacaklandırma (C0)"),
         islem("Gelir/Gider Kartından Cari Hesaba Virman (C3)"),
         islem("Cari Hesaptan Gelir/Gider Kartına Virman (C4)"),
         islem("Cari Hesaplar Arası Virman (C5)"),
     }},
    {u8("Fatura [F]"),
     {
         islem("Alış Faturası (F1)"),
         islem("Satış Faturası (F2)"),
         islem("Alış İade Faturası (F3)"),
         islem("Satış İade Faturası (F4)"),
         islem("Gelir Faturası (F5)"),
         islem("Gider Faturası (F6)"),
         islem("Alış Fiyat Farkı Faturası (F7)"),
         islem("Satış Fiyat Farkı Faturası (F8)"),
         islem("Perakende Satış Fişi (FB)"),
     }},
    };
    return menuler;
}

// No code is refused: one that matches none of the tests, an empty one included, comes out as
// YeniIslem. The comparisons are case-sensitive.
KasaEylemi kodunEylemi(const QString& kod)
{
    // Of the cheque and note codes just M1, K1, Z1 and Q1 have their own action; later steps such
    // as M2 fall through to YeniIslem. The same four are set apart in degisiklik, which looks for
    // their log rows under kind 151.
    if (kod == QLatin1String("M1"))
        return KasaEylemi::MusteriCeki;
    if (kod == QLatin1String("K1"))
        return KasaEylemi::FirmaCeki;
    if (kod == QLatin1String("Z1"))
        return KasaEylemi::MusteriSenedi;
    if (kod == QLatin1String("Q1"))
        return KasaEylemi::FirmaSenedi;
    // The prefix covers F1 to F8 and FB alike.
    return kod.startsWith(u'F') ? KasaEylemi::Fatura : KasaEylemi::YeniIslem;
}

} // namespace finance
