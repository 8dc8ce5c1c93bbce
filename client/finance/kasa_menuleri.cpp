// The journal's toolbar menus, one data table in the order the buttons stand.
#include "finance/kasa_menuleri.h"

namespace finance {
namespace {
QString u8(const char* t) { return QString::fromUtf8(t); }
} // namespace

const QList<KasaMenusu>& kasaMenuleri()
{
    static const QList<KasaMenusu> menuler{
    {u8("Nakit [N]"),
     {
         {u8("Kasa Borçlandırma/Alacaklandırma (N0)"), QStringLiteral("N0"), KasaEylemi::YeniIslem, 0},
         {u8("Cariye Ödeme (N1)"), QStringLiteral("N1"), KasaEylemi::YeniIslem, 0},
         {u8("Cariden Tahsilat (N2)"), QStringLiteral("N2"), KasaEylemi::YeniIslem, 0},
         {u8("Bankaya Yatırılan Nakit (N3)"), QStringLiteral("N3"), KasaEylemi::YeniIslem, 0},
         {u8("Bankadan Çekilen Nakit (N4)"), QStringLiteral("N4"), KasaEylemi::YeniIslem, 0},
         {u8("Gider Ödemesi (N5)"), QStringLiteral("N5"), KasaEylemi::YeniIslem, 0},
         {u8("Gelir Tahsilatı (N6)"), QStringLiteral("N6"), KasaEylemi::YeniIslem, 0},
         {u8("Elden Nakit Firma Çeki Ödemesi (N7)"), QStringLiteral("N7"), KasaEylemi::YeniIslem, 0},
         {u8("Elden Nakit Müşteri Çeki Tahsilatı (N8)"), QStringLiteral("N8"), KasaEylemi::YeniIslem, 0},
         {u8("Elden Nakit Firma Senet Ödemesi (N9)"), QStringLiteral("N9"), KasaEylemi::YeniIslem, 0},
         {u8("Elden Nakit Müşteri Senet Tahsilatı (NA)"), QStringLiteral("NA"), KasaEylemi::YeniIslem, 0},
         {u8("Nakit Kasa Virman (NB)"), QStringLiteral("NB"), KasaEylemi::YeniIslem, 0},
     }},
    {u8("Banka [B]"),
     {
         {u8("Banka Hesabı Borçlandırma/Alacaklandırma (B0)"), QStringLiteral("B0"), KasaEylemi::YeniIslem, 0},
         {u8("Gelen Havale (B2)"), QStringLiteral("B2"), KasaEylemi::YeniIslem, 0},
         {u8("Giden Havale (B3)"), QStringLiteral("B3"), KasaEylemi::YeniIslem, 0},
         {u8("Bankaya Yatırılan Nakit (N3)"), QStringLiteral("N3"), KasaEylemi::YeniIslem, 0},
         {u8("Bankadan Çekilen Nakit (N4)"), QStringLiteral("N4"), KasaEylemi::YeniIslem, 0},
         {u8("Banka Gideri (B4)"), QStringLiteral("B4"), KasaEylemi::YeniIslem, 0},
         {u8("Banka Geliri (B5)"), QStringLiteral("B5"), KasaEylemi::YeniIslem, 0},
         {u8("Banka Hesapları Arası Virman (B6)"), QStringLiteral("B6"), KasaEylemi::YeniIslem, 0},
     }},
    {u8("Firma Çeki [K]"),
     {
         {u8("Firma Çeki Çıkışı (K1)"), QStringLiteral("K1"), KasaEylemi::FirmaCeki, 0},
         {u8("Firma Çeki Ödemesi (K2)"), QStringLiteral("K2"), KasaEylemi::YeniIslem, 0},
         {u8("Elden Firma Çeki Ödemesi (N7)"), QStringLiteral("N7"), KasaEylemi::YeniIslem, 0},
         {u8("Firma Çeki İadesi (K3)"), QStringLiteral("K3"), KasaEylemi::YeniIslem, 0},
     }},
    {u8("Müş.Çeki.H."),
     {
         {u8("Müşteri Çeki Girişi (M1)"), QStringLiteral("M1"), KasaEylemi::MusteriCeki, 0},
         {u8("Tahsile Çıkan Çek (M2)"), QStringLiteral("M2"), KasaEylemi::YeniIslem, 0},
         {u8("Çek Ciro (M3)"), QStringLiteral("M3"), KasaEylemi::YeniIslem, 0},
         {u8("Bankada Tahsil (M4)"), QStringLiteral("M4"), KasaEylemi::YeniIslem, 0},
         {u8("İade (Bankadan Portföye) (M5)"), QStringLiteral("M5"), KasaEylemi::YeniIslem, 0},
         {u8("İade (Müşteriye) (M6)"), QStringLiteral("M6"), KasaEylemi::YeniIslem, 0},
         {u8("İade (Cirodan) (M7)"), QStringLiteral("M7"), KasaEylemi::YeniIslem, 0},
         {u8("Çek Portföy Değişimi (M8)"), QStringLiteral("M8"), KasaEylemi::YeniIslem, 0},
         {u8("Elden Nakit Müşteri Çeki Tahsilatı (N8)"), QStringLiteral("N8"), KasaEylemi::YeniIslem, 0},
         {u8("Elden Pos Müşteri Çeki Tahsilatı (P4)"), QStringLiteral("P4"), KasaEylemi::YeniIslem, 0},
         {{}, {}, KasaEylemi::Ayrac, 0},
         {u8("Tahsile Çıkan Çek Bordrosu (Tevdi Bordrosu)"), {}, KasaEylemi::Bordro, 1},
         {u8("Cirolanan Çek Bordrosu"), {}, KasaEylemi::Bordro, 2},
     }},
    {u8("Firma Senet H."),
     {
         {u8("Firma Senet Çıkışı (Q1)"), QStringLiteral("Q1"), KasaEylemi::FirmaSenedi, 0},
         {u8("Elden Firma Senet Ödemesi (N9)"), QStringLiteral("N9"), KasaEylemi::YeniIslem, 0},
         {u8("Firma Senet İadesi (Q3)"), QStringLiteral("Q3"), KasaEylemi::YeniIslem, 0},
     }},
    {u8("Müş.Senet.H."),
     {
         {u8("Müşteri Senet Girişi (Z1)"), QStringLiteral("Z1"), KasaEylemi::MusteriSenedi, 0},
         {u8("Tahsile Çıkan Senet (Z2)"), QStringLiteral("Z2"), KasaEylemi::YeniIslem, 0},
         {u8("Senet Ciro (Z3)"), QStringLiteral("Z3"), KasaEylemi::YeniIslem, 0},
         {u8("Senet Bankada Tahsil (Z4)"), QStringLiteral("Z4"), KasaEylemi::YeniIslem, 0},
         {u8("Senet İade (Bankadan Portföye) (Z5)"), QStringLiteral("Z5"), KasaEylemi::YeniIslem, 0},
         {u8("Senet İade (Müşteriye) (Z6)"), QStringLiteral("Z6"), KasaEylemi::YeniIslem, 0},
         {u8("Senet İade (Cirodan) (Z7)"), QStringLiteral("Z7"), KasaEylemi::YeniIslem, 0},
         {u8("Senet Portföy Değişimi (Z8)"), QStringLiteral("Z8"), KasaEylemi::YeniIslem, 0},
         {u8("Elden Nakit Müşteri Senedi Tahsilatı (NA)"), QStringLiteral("NA"), KasaEylemi::YeniIslem, 0},
         {u8("Elden Pos Müşteri Senedi Tahsilatı (P5)"), QStringLiteral("P5"), KasaEylemi::YeniIslem, 0},
         {{}, {}, KasaEylemi::Ayrac, 0},
         {u8("Tahsile Çıkan Senet Bordrosu (Tevdi Bordrosu)"), {}, KasaEylemi::Bordro, 3},
         {u8("Cirolanan Senet Bordrosu"), {}, KasaEylemi::Bordro, 4},
     }},
    {u8("Pos [P]"),
     {
         {u8("Pos Hesabı Borçlandırma/Alacaklandırma (P0)"), QStringLiteral("P0"), KasaEylemi::YeniIslem, 0},
         {u8("Pos Tahsilat (P1)"), QStringLiteral("P1"), KasaEylemi::YeniIslem, 0},
         {u8("Pos Gelir Hesabı Tahsilatı (P2)"), QStringLiteral("P2"), KasaEylemi::YeniIslem, 0},
         {u8("Hesaba Geçen Slip (P3)"), QStringLiteral("P3"), KasaEylemi::YeniIslem, 0},
         {u8("Elden Pos Müşteri Çeki Tahsilatı (P4)"), QStringLiteral("P4"), KasaEylemi::YeniIslem, 0},
         {u8("Elden Pos Müşteri Senet Tahsilatı (P5)"), QStringLiteral("P5"), KasaEylemi::YeniIslem, 0},
     }},
    {u8("Kredi K [T]"),
     {
         {u8("Kredi Kartı Hesabı Borçlandırma/Alacaklandırma (T0)"), QStringLiteral("T0"), KasaEylemi::YeniIslem, 0},
         {u8("Kredi Kartı ile Ödeme (T1)"), QStringLiteral("T1"), KasaEylemi::YeniIslem, 0},
         {u8("Kredi Kartı ile Gider Ödemesi (T2)"), QStringLiteral("T2"), KasaEylemi::YeniIslem, 0},
         {u8("Elden Kredi Kartı Ödemesi (T3)"), QStringLiteral("T3"), KasaEylemi::YeniIslem, 0},
         {u8("Hesaptan Havale Kredi Kartı Ödemesi (T4)"), QStringLiteral("T4"), KasaEylemi::YeniIslem, 0},
     }},
    {u8("Gel/Gid.[G]"),
     {
         {u8("Gelir Gider Kartı Borçlandırma/Alacaklandırma (G0)"), QStringLiteral("G0"), KasaEylemi::YeniIslem, 0},
         {u8("Kasadan Gider Ödemesi (N5)"), QStringLiteral("N5"), KasaEylemi::YeniIslem, 0},
         {u8("Kasaya Gelir Tahsilatı (N6)"), QStringLiteral("N6"), KasaEylemi::YeniIslem, 0},
         {u8("Banka Gideri (B4)"), QStringLiteral("B4"), KasaEylemi::YeniIslem, 0},
         {u8("Banka Geliri (B5)"), QStringLiteral("B5"), KasaEylemi::YeniIslem, 0},
         {u8("Gelir/Gider Kartından Cari Hesaba Virman (C3)"), QStringLiteral("C3"), KasaEylemi::YeniIslem, 0},
         {u8("Cari Hesaptan Gelir/Gider Kartına Virman (C4)"), QStringLiteral("C4"), KasaEylemi::YeniIslem, 0},
         {u8("Gelir Gider Hesapları Arası Virman (G1)"), QStringLiteral("G1"), KasaEylemi::YeniIslem, 0},
     }},
    {u8("Diğer Cari H. [C]"),
     {
         {u8("Cari Hesap Borçlandırma/Alacaklandırma (C0)"), QStringLiteral("C0"), KasaEylemi::YeniIslem, 0},
         {u8("Gelir/Gider Kartından Cari Hesaba Virman (C3)"), QStringLiteral("C3"), KasaEylemi::YeniIslem, 0},
         {u8("Cari Hesaptan Gelir/Gider Kartına Virman (C4)"), QStringLiteral("C4"), KasaEylemi::YeniIslem, 0},
         {u8("Cari Hesaplar Arası Virman (C5)"), QStringLiteral("C5"), KasaEylemi::YeniIslem, 0},
     }},
    {u8("Fatura [F]"),
     {
         {u8("Alış Faturası (F1)"), QStringLiteral("F1"), KasaEylemi::Fatura, 0},
         {u8("Satış Faturası (F2)"), QStringLiteral("F2"), KasaEylemi::Fatura, 0},
         {u8("Alış İade Faturası (F3)"), QStringLiteral("F3"), KasaEylemi::Fatura, 0},
         {u8("Satış İade Faturası (F4)"), QStringLiteral("F4"), KasaEylemi::Fatura, 0},
         {u8("Gelir Faturası (F5)"), QStringLiteral("F5"), KasaEylemi::Fatura, 0},
         {u8("Gider Faturası (F6)"), QStringLiteral("F6"), KasaEylemi::Fatura, 0},
         {u8("Alış Fiyat Farkı Faturası (F7)"), QStringLiteral("F7"), KasaEylemi::Fatura, 0},
         {u8("Satış Fiyat Farkı Faturası (F8)"), QStringLiteral("F8"), KasaEylemi::Fatura, 0},
         {u8("Perakende Satış Fişi (FB)"), QStringLiteral("FB"), KasaEylemi::Fatura, 0},
     }},
    };
    return menuler;
}

KasaEylemi kodunEylemi(const QString& kod)
{
    if (kod == QLatin1String("M1"))
        return KasaEylemi::MusteriCeki;
    if (kod == QLatin1String("K1"))
        return KasaEylemi::FirmaCeki;
    if (kod == QLatin1String("Z1"))
        return KasaEylemi::MusteriSenedi;
    if (kod == QLatin1String("Q1"))
        return KasaEylemi::FirmaSenedi;
    return kod.startsWith(u'F') ? KasaEylemi::Fatura : KasaEylemi::YeniIslem;
}

} // namespace finance
