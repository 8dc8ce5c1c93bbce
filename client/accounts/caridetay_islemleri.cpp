// The detail window's tables as data: kind captions and the posting popups with the kinds of
// every item; one routine maps an item or a chosen code to its opener.
#include "accounts/caridetay_islemleri.h"

#include "form_openers.h"

#include <initializer_list>

namespace accounts {
namespace {

// Turns the UTF-8 literals of the tables into QString. The captions hold Turkish letters such as
// "ı" and "Ö", which a Latin-1 conversion would garble, so they pass through here first.
QString u8(const char* t) { return QString::fromUtf8(t); }

// Packs account kinds into a bit mask with one bit per kind number. For {1, 2} the loop sets bits
// 1 and 2, giving 2 + 4 = 6; {2, 3} gives 12. Bit 0 stays unused because the kinds in the tables
// start at 1.
unsigned turlar(std::initializer_list<int> t)
{
    unsigned m = 0;
    for (int k : t)
        m |= 1u << k;
    return m;
}

// "Metin (KOD)" shown for the kinds; the code is the text between the last brackets.
IslemOgesi oge(const char* metin, std::initializer_list<int> t, IslemAcici acici = IslemAcici::Tur,
               IslemAcici cariAcici = IslemAcici::Tur)
{
    const QString m = u8(metin);
    // The search runs from the right, so a bracket earlier in a caption would do no harm. In
    // "Cariye Ödeme (N1)" the bracket is at 13 and the text is 17 long, so mid(14, 2) gives "N1".
    // A caption must therefore end exactly with the closing bracket: a trailing space would end up
    // in the code.
    const int a = m.lastIndexOf(u'(');
    return {m, m.mid(a + 1, m.size() - a - 2), turlar(t), acici, cariAcici};
}

// Builds the table behind the posting bar. The order of buttons and items counts, because the
// window builds its widgets in the same order and later finds them by index. The same code may
// stand under two buttons with different openers: N8 is listed under both Nakit and Müş.Çeki. The
// caption must end with its letter in brackets, since harfinButonu looks for that ending.
QList<IslemButonu> butonlar()
{
    using A = IslemAcici;
    const A cs = A::CekSenet;
    const std::initializer_list<int> cari{1};
    return {
        {u8("Nakit [N]"),
         {oge("Kasa Borçlandırma/Alacaklandırma (N0)", {2}), oge("Cariye Ödeme (N1)", {1, 2}),
          oge("Cariden Tahsilat (N2)", {1, 2}), oge("Bankaya Yatırılan Nakit (N3)", {2, 3}),
          oge("Bankadan Çekilen Nakit (N4)", {2, 3}), oge("Gider Ödemesi (N5)", {2}), oge("Gelir Tahsilatı (N6)", {2}),
          oge("Elden Nakit Firma Çeki Ödemesi (N7)", {1, 2}, A::Tur, cs),
          oge("Elden Nakit Müşteri Çeki Tahsilatı (N8)", {1, 2}, A::Tur, cs),
          oge("Elden Nakit Firma Senet Ödemesi (N9)", {1, 2}, A::Tur, cs),
          oge("Elden Nakit Müşteri Senet Tahsilatı (NA)", {1, 2}, A::Tur, cs), oge("Nakit Kasa Virman (NB)", {2})}},
        {u8("Banka [B]"),
         {oge("Banka Hesabı Borçlandırma/Alacaklandırma (B0)", {3}), oge("Gelen Havale (B2)", {1, 3}),
          oge("Giden Havale (B3)", {1, 3}), oge("Bankaya Yatırılan Nakit (N3)", {2, 3}),
          oge("Bankadan Çekilen Nakit (N4)", {2, 3}), oge("Banka Gideri (B4)", {3}), oge("Banka Geliri (B5)", {3}),
          oge("Banka Hesapları Arası Virman (B6)", {3})}},
        {u8("Pos [P]"),
         {oge("Pos Hesabı Borçlandırma/Alacaklandırma (P0)", {4}), oge("Pos Tahsilat (P1)", {1, 4}),
          oge("Pos Gelir Hesabı Tahsilatı (P2)", {4}), oge("Hesaba Geçen Slip (P3)", {4}),
          oge("Elden Pos Müşteri Çeki Tahsilatı (P4)", {1, 4}, A::Tur, cs),
          oge("Elden Pos Müşteri Senedi Tahsilatı (P5)", {1, 4}, A::Tur, cs)}},
        {u8("Kredi K.[T]"),
         {oge("Kredi Kartı Hesabı Borçlandırma/Alacaklandırma (T0)", {5}), oge("Kredi Kartı ile Ödeme (T1)", {1, 5}),
          oge("Kredi Kartı ile Gider Ödemesi (T2)", {5}), oge("Elden Kredi Kartı Ödemesi (T3)", {2, 5}),
          oge("Hesaptan Havale Kredi Kartı Ödemesi (T4)", {3, 5})}},
        {u8("Diğer [C]"),
         {oge("Cari Hesap Borçlandırma/Alacaklandırma (C0)", cari),
          oge("Gelir/Gider Kartından Cari Hesaba Virman (C3)", cari),
          oge("Cari Hesaptan Gelir/Gider Kartına Virman (C4)", cari), oge("Cari Hesaplar Arası Virman (C5)", cari)}},
        {u8("Fatura [F]"),
         {oge("Alış Faturası (F1)", cari, A::Fatura), oge("Satış Faturası (F2)", cari, A::Fatura),
          oge("Alış İade Faturası (F3)", cari, A::Fatura), oge("Satış İade Faturası (F4)", cari, A::Fatura),
          oge("Gelir Faturası (F5)", cari, A::Fatura), oge("Gider Faturası (F6)", cari, A::Fatura),
          oge("Alış Fiyat Farkı Faturası (F7)", cari, A::Fatura), oge("Satış Fiyat Farkı Faturası (F8)", cari, A::Fatura),
          oge("Perakende Satış Faturası (FB)", cari, A::Fatura)}},
        {u8("Firma Çeki [K]"),
         {oge("Firma Çeki Çıkışı (K1)", cari, A::FirmaCeki), oge("Elden Firma Çeki Ödemesi (N7)", cari, A::Cari)}},
        {u8("Müş.Çeki [M]"),
         {oge("Müşteri Çeki Girişi (M1)", cari, A::MusteriCeki), oge("Çek Ciro (M3)", cari, A::Cari),
          oge("Elden Nakit Müşteri Çeki Tahsilatı (N8)", cari, cs), oge("Elden Pos Müşteri Çeki Tahsilatı (P4)", cari, cs)}},
        {u8("Fir.Senet [Q]"), {oge("Firma Senet Çıkışı (Q1)", cari, A::FirmaSenedi)}},
        {u8("Müş.Senet [Z]"),
         {oge("Müşteri Senet Girişi (Z1)", cari, A::MusteriSenedi), oge("Senet Ciro (Z3)", cari, A::Cari),
          oge("Elden Nakit Müşteri Senet Tahsilatı (NA)", cari, cs),
          oge("Elden Pos Müşteri Senedi Tahsilatı (P5)", cari, cs)}},
    };
}

} // namespace

// Gives the captions and the card table name for an account kind. The rows stand in kind order
// from 1 to 5, so kind 3 reads row 2, the bank texts. A new kind needs its row in the same place
// and a wider range check below.
const HesapTuruMetinleri& hesapTuruMetinleri(int tur)
{
    static const HesapTuruMetinleri metinler[] = {
        {u8("Cari Kart Detayı"), u8("Cari Kart Kodu"), u8("Alt Hesap"), u8("Cari Kart Tanımı"),
         u8("Cari Hesap Ekstresi"), u8("chtanim")},
        {u8("Kasa Kartı Detayı"), u8("Kasa Kodu"), u8("Karşı Hesap"), u8("Kasa Kartı Tanımı"),
         u8("Nakit Kasa Ekstresi"), u8("kasatanim")},
        {u8("Banka Hesap Kartı Detayı"), u8("Banka Hesap Kodu"), u8("Karşı Hesap"), u8("Banka Hesap Kartı"),
         u8("Banka Hesap Ekstresi"), u8("bankahesaptanim")},
        {u8("Pos Hesap Detayı"), u8("Pos Hesabı Kodu"), u8("Karşı Hesap"), u8("Pos Hesap Kartı"),
         u8("Pos Hesap Ekstresi"), u8("postanim")},
        {u8("Kredi Kartı Hesap Detayı"), u8("Kredi Kartı Kodu"), u8("Karşı Hesap"), u8("Kredi Kartı Hesabı"),
         u8("Kredi Kartı Hesap Ekstresi"), u8("kredikartitanim")},
    };
    // A kind outside 1 to 5 falls back to row 0, the texts of kind 1, so the index never leaves
    // the array.
    return metinler[tur >= 1 && tur <= 5 ? tur - 1 : 0];
}

// A button is worth showing as soon as one of its items fits the kind; a button without items is
// never visible.
bool IslemButonu::gorunur(int tur) const
{
    for (const IslemOgesi& o : ogeler)
        if (o.gorunur(tur))
            return true;
    return false;
}

const QList<IslemButonu>& islemButonlari()
{
    // Built on the first call and constant afterwards. The window's menu actions keep references
    // to the items in this list, so it must live as long as the program and must not be rebuilt or
    // changed.
    static const QList<IslemButonu> b = butonlar();
    return b;
}

// Opens the window for a posting in two steps: a specific opener wins, and Tur leaves the choice
// to the account kind. The result is the opener's own number, which the callers read as the new
// movement's ID when it is 1 or more.
int islemAc(IslemAcici acici, const QString& kod, int tur, qint64 kartId, const QDate& tarih, core::Yenile yenile)
{
    using A = IslemAcici;
    switch (acici) {
    case A::Cari: return core::cariislem_cariac(kod, kartId, 0, tarih);
    case A::CekSenet: return core::cariislem_ceksenetac(kod, kartId, 0, tarih);
    case A::MusteriCeki: return core::cektanim2_cariac(kartId, 0, tarih, tarih);
    case A::FirmaCeki: return core::cektanim3_cariac(kartId, 0, tarih, tarih);
    case A::MusteriSenedi: return core::senettanim2_cariac(kartId, 0, tarih, tarih);
    case A::FirmaSenedi: return core::senettanim3_cariac(kartId, 0, tarih, tarih);
    // This is the one branch that takes the refresh callback. The other openers drop it, so their
    // callers must reload the ledger themselves from the returned number.
    case A::Fatura: return core::fatura_cariac(kod, false, kartId, std::move(yenile), tarih);
    case A::Tur: break;
    }
    // Reached only for Tur. With kind 3 and code B2 the bank opener is called; kind 1 and unknown
    // kinds take the default.
    switch (tur) {
    case 2: return core::cariislem_kasaac(kod, kartId, 0, tarih);
    case 3: return core::cariislem_bankaac(kod, kartId, 0, tarih);
    case 4: return core::cariislem_posac(kod, kartId, 0, tarih);
    case 5: return core::cariislem_kredikartiac(kod, kartId, 0, tarih);
    default: return core::cariislem_cariac(kod, kartId, 0, tarih);
    }
}

// Used when a letter key gave a bare code and there is no table item to ask. Four codes have a
// window of their own, codes beginning with F go to the invoice window, and the rest follow the
// account kind.
IslemAcici kodunAcicisi(const QString& kod)
{
    if (kod == QLatin1String("M1"))
        return IslemAcici::MusteriCeki;
    if (kod == QLatin1String("K1"))
        return IslemAcici::FirmaCeki;
    if (kod == QLatin1String("Z1"))
        return IslemAcici::MusteriSenedi;
    if (kod == QLatin1String("Q1"))
        return IslemAcici::FirmaSenedi;
    if (kod.startsWith(u'F'))
        return IslemAcici::Fatura;
    return IslemAcici::Tur;
}

int kayitMesajiSuresi(const QString& kod, int tur)
{
    static const QStringList kisa{"N0", "N1", "T0", "T1", "T2", "T3", "T4"};
    static const QStringList kasaKisa{"N2", "N3", "N4"};
    // The condition is read as a whole before the choice: N1 gives 1 for any kind, N2 gives 1 for
    // kind 2 but 2 for kind 1.
    return kisa.contains(kod) || (tur == 2 && kasaKisa.contains(kod)) ? 1 : 2;
}

bool kisayolHarfi(QChar harf) { return QStringLiteral("BCFGKMNPQTZ").contains(harf.toUpper()); }

// Returns the index of the button whose menu the letter should open, or -1 when the letter should
// go to the code choice instead. The index also fits the window's button and menu lists.
int harfinButonu(QChar harf, int tur)
{
    const QChar h = harf.toUpper();
    const QList<IslemButonu>& butonlar = islemButonlari();
    // A visible item whose code begins with the letter takes precedence over the button. For kind
    // 2, N finds N0 and gives -1. B finds no visible B code there, yet the Banka button is visible
    // through N3 and N4, so the second loop returns 1.
    for (const IslemButonu& b : butonlar)
        for (const IslemOgesi& o : b.ogeler)
            if (o.gorunur(tur) && o.kod.startsWith(h))
                return -1;
    const QString isaret = QStringLiteral("[") + h + u']';
    for (int i = 0; i < butonlar.size(); ++i)
        if (butonlar[i].gorunur(tur) && butonlar[i].metin.endsWith(isaret))
            return i;
    return -1;
}

} // namespace accounts
