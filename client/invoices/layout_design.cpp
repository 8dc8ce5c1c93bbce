// The designer's load and save share one list of column groups built over the values, so both
// walk the same columns with the same guards. Writes go out as one UPDATE per save, keyed by
// INDEX (the table has no other key), and are mirrored into the working dataset's rows, so
// the prints of this workstation see a saved layout at once.
#include "invoices/layout_design.h"

#include "data.h"
#include "layout_table.h"
#include "query.h"
#include "db_error.h"

#include "db/connection.h"
#include "db/dialect.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <variant>

namespace invoices {
namespace {

// The captions here contain Turkish letters, so they are decoded as UTF-8. Column names are plain
// ASCII and go through QLatin1String instead.
QString s(const char* t) { return QString::fromUtf8(t); }

// Row n must sit at position n - 1, because duzenOgesi indexes the array by number without
// searching. The two letter strings list the columns an element has and the ones the designer
// edits. Element 12 has A12, S12, X12 and Y12 but only Y12 is edited, and element 35 edits none,
// so no A, S, X or Y column of it is loaded or saved.
const DuzenOgesi kKatalog[kOgeSayisi] = {
    {1, "Cari Ünvan", OgeTuru::Baslik, "ASXY", "ASXY"},
    {2, "Cari Fatura Adresi", OgeTuru::Baslik, "ASXY", "ASXY"},
    {3, "Cari Vergi Dairesi", OgeTuru::Baslik, "ASXY", "ASXY"},
    {4, "Cari Vergi Numarası", OgeTuru::Baslik, "ASXY", "ASXY"},
    {5, "Açıklama", OgeTuru::Baslik, "ASXY", "ASXY"},
    {6, "Fatura Tarihi", OgeTuru::Baslik, "ASXY", "ASXY"},
    {7, "Fatura Saati", OgeTuru::Baslik, "ASXY", "ASXY"},
    {8, "Fatura Numarası", OgeTuru::Baslik, "ASXY", "ASXY"},
    {9, "İrsaliye Numarası", OgeTuru::Baslik, "ASXY", "ASXY"},
    {10, "Sevk Tarihi", OgeTuru::Baslik, "ASXY", "ASXY"},
    {11, "Sevk Saati", OgeTuru::Baslik, "ASXY", "ASXY"},
    {12, "Fatura Kalemleri Başlangıcı", OgeTuru::Isaretci, "ASXY", "Y"},
    {13, "Ürün Kodu", OgeTuru::KalemKolonu, "ASXY", "AXY"},
    {14, "Ürün Cinsi", OgeTuru::KalemKolonu, "ASXY", "AXY"},
    {15, "Miktar", OgeTuru::KalemKolonu, "ASXY", "AXY"},
    {16, "Birim", OgeTuru::KalemKolonu, "ASXY", "AXY"},
    {17, "Fiyat", OgeTuru::KalemKolonu, "ASXY", "AXY"},
    {18, "Kalem İskonto 1", OgeTuru::KalemKolonu, "ASXY", "AXY"},
    {19, "Kalem İskonto 2", OgeTuru::KalemKolonu, "ASXY", "AXY"},
    {20, "Kalem İskonto 3", OgeTuru::KalemKolonu, "ASXY", "AXY"},
    {21, "Tutar", OgeTuru::KalemKolonu, "ASXY", "AXY"},
    {22, "Toplam Tutar", OgeTuru::Toplam, "ASXY", "ASXY"},
    {23, "İskonto 1 (Miktar)", OgeTuru::Toplam, "ASXY", "ASXY"},
    {24, "İskonto 2 (Miktar)", OgeTuru::Toplam, "ASXY", "ASXY"},
    {25, "İskonto Toplam", OgeTuru::Toplam, "ASXY", "ASXY"},
    {26, "Kalem İskonto 1", OgeTuru::Toplam, "ASXY", "ASXY"},
    {27, "Kalem İskonto 2", OgeTuru::Toplam, "ASXY", "ASXY"},
    {28, "Kalem İskonto 3", OgeTuru::Toplam, "ASXY", "ASXY"},
    {29, "Kalem İskonto Toplam", OgeTuru::Toplam, "ASXY", "ASXY"},
    {30, "Genel Toplam İskonto", OgeTuru::Toplam, "ASXY", "ASXY"},
    {31, "Matrah Toplam", OgeTuru::Toplam, "ASXY", "ASXY"},
    {32, "Kdv %1", OgeTuru::Toplam, "ASXY", "ASXY"},
    {33, "Kdv %8", OgeTuru::Toplam, "ASXY", "ASXY"},
    {34, "Kdv %18", OgeTuru::Toplam, "ASXY", "ASXY"},
    {35, "", OgeTuru::Toplam, "ASXY", ""},
    {36, "KDV Toplam", OgeTuru::Toplam, "ASXY", "ASXY"},
    {37, "Genel Toplam", OgeTuru::Toplam, "ASXY", "ASXY"},
    {38, "Fatura Altı İskonto", OgeTuru::Toplam, "ASXY", "ASXY"},
    {39, "Fatura Bakiyesi (Rakamla)", OgeTuru::Toplam, "ASXY", "ASXY"},
    {40, "Fatura Bakiyesi (Yazıyla)", OgeTuru::Toplam, "ASXY", "ASXY"},
    {41, "Ambalaj Miktar", OgeTuru::KalemKolonu, "ASXY", "AXY"},
    {42, "Ambalaj Birim", OgeTuru::KalemKolonu, "ASXY", "AXY"},
    {43, "Fatura Alt Toplamlar Başlangıcı", OgeTuru::Isaretci, "AY", "AY"},
    {44, "Alt Toplam Miktar", OgeTuru::AltToplamKolonu, "AXY", "AXY"},
    {45, "Alt Toplam Birim", OgeTuru::AltToplamKolonu, "AXY", "AXY"},
    {46, "Alt Toplam Miktar2", OgeTuru::AltToplamKolonu, "AXY", "AXY"},
    {47, "Alt Toplam Birim2", OgeTuru::AltToplamKolonu, "AXY", "AXY"},
    {48, "Cari İli", OgeTuru::Baslik, "ASXY", "ASXY"},
    {49, "Cari İlçesi", OgeTuru::Baslik, "ASXY", "ASXY"},
    {50, "Cari Son Bakiyesi", OgeTuru::Toplam, "ASXY", "ASXY"},
    {51, "Ek Metin", OgeTuru::Toplam, "ASXY", "ASXY"},
    {52, "İskonto 1 (Yüzde)", OgeTuru::Toplam, "ASXY", "ASXY"},
    {53, "İskonto 2 (Yüzde)", OgeTuru::Toplam, "ASXY", "ASXY"},
    {54, "Cari Kod", OgeTuru::Baslik, "ASXY", "ASXY"},
    {55, "KDV Oranı", OgeTuru::KalemKolonu, "AXY", "AXY"},
    {56, "Tevkifat Tutarı", OgeTuru::Toplam, "ASXY", "ASXY"},
    {57, "Tevkifat Beyan KDV", OgeTuru::Toplam, "ASXY", "ASXY"},
    {58, "Vade Tarihi", OgeTuru::Baslik, "ASXY", "ASXY"},
    {59, "Tapdk No", OgeTuru::Baslik, "ASXY", "ASXY"},
    {60, "Fatura Özel Kodu", OgeTuru::Baslik, "ASXY", "ASXY"},
    {61, "Cari Hareket Özel Kodu", OgeTuru::Baslik, "ASXY", "ASXY"},
    {62, "Terminal/Plasiyer Bağlantısı", OgeTuru::Baslik, "ASXY", "ASXY"},
    {63, "Tevkifat Ara Toplam", OgeTuru::Toplam, "ASXY", "ASXY"},
    {64, "Temel Birim", OgeTuru::KalemKolonu, "AXY", "AXY"},
    {65, "Temel Miktar", OgeTuru::KalemKolonu, "AXY", "AXY"},
    {66, "Temel Fiyat", OgeTuru::KalemKolonu, "AXY", "AXY"},
    {67, "Cari Evrak Öncesi Bakiyesi", OgeTuru::Toplam, "ASXY", "ASXY"},
    {68, "Matrah %1", OgeTuru::Toplam, "ASXY", "ASXY"},
    {69, "Matrah %8", OgeTuru::Toplam, "ASXY", "ASXY"},
    {70, "Matrah %18", OgeTuru::Toplam, "ASXY", "ASXY"},
    {71, "Senet Numaraları", OgeTuru::Baslik, "ASXY", "ASXY"},
    {72, "Cari Kod", OgeTuru::Baslik, "ASXY", "ASXY"},
    {73, "Cari Ünvan", OgeTuru::Baslik, "ASXY", "ASXY"},
    {74, "Cari Fatura Adresi", OgeTuru::Baslik, "ASXY", "ASXY"},
    {75, "Cari İli", OgeTuru::Baslik, "ASXY", "ASXY"},
    {76, "Cari İlçesi", OgeTuru::Baslik, "ASXY", "ASXY"},
    {77, "Cari Vergi Dairesi", OgeTuru::Baslik, "ASXY", "ASXY"},
    {78, "Cari Vergi Numarası", OgeTuru::Baslik, "ASXY", "ASXY"},
    {79, "Sevkiyat Deposu", OgeTuru::Baslik, "ASXY", "ASXY"},
    {80, "Cari Çek Bakiyesi", OgeTuru::Toplam, "ASXY", "ASXY"},
    {81, "Cari Senet Bakiyesi", OgeTuru::Toplam, "ASXY", "ASXY"},
    {82, "Stok Kartı Açıklaması", OgeTuru::KalemKolonu, "AXY", "AXY"},
};

using Hedef = std::variant<bool*, QString*, int*, double*, QVector<int>*>;
// Ties a column name to the field that holds its value. The pointer leads into the DuzenDegerleri
// the list was built over, so a Kolon must not outlive that object.
struct Kolon {
    QString ad;
    Hedef hedef;
};
// A group of columns: optional ones end quietly at a missing column; `once` runs before a load
// of the group, `yedek` after a load that stopped at a missing column.
struct Grup {
    QVector<Kolon> kolonlar;
    // When false, a missing column of the group makes the whole load or save fail with an error
    // text.
    bool korumali = false;
    // Only yukle runs these two. A save must not, since they would wipe the values about to be
    // written.
    std::function<void()> once{}, yedek{};
};

// Joins letter and number into the column name, so 'A' and 12 give "A12".
QString kolonAdi(char harf, int no) { return QChar(QLatin1Char(harf)) + QString::number(no); }

// The edited columns of one letter for the elements first..last.
Grup ogeGrubu(DuzenDegerleri& d, char harf, int ilk, int son, bool korumali)
{
    Grup g;
    g.korumali = korumali;
    for (int n = ilk; n <= son; ++n) {
        // Elements that do not edit this letter add no column, so the group can have gaps: for 'S'
        // the numbers 13 to 21 are left out.
        if (!duzenOgesi(n).duzenlenir(harf))
            continue;
        OgeDegeri& o = d.oge[n];
        // The letter picks both the column name and the matching field, so the two must stay in
        // step. Anything other than A, S or X lands in y, which is why only those three and Y may
        // be passed.
        const Hedef h = harf == 'A' ? Hedef(&o.a) : harf == 'S' ? Hedef(&o.s) : harf == 'X' ? Hedef(&o.x) : Hedef(&o.y);
        g.kolonlar << Kolon{kolonAdi(harf, n), h};
    }
    return g;
}

// Makes an optional group of one column, so its absence triggers its own fallback and leaves the
// neighbouring columns unaffected.
Grup tekKolon(const char* ad, Hedef h, std::function<void()> yedek)
{
    return Grup{{Kolon{QLatin1String(ad), h}}, true, {}, std::move(yedek)};
}

// The columns of a layout in the designer's order. On a save VARSAYILAN is written only when
// ticked (`kayit`), since unticking never clears the stored mark.
QVector<Grup> gruplar(DuzenDegerleri& d, bool kayit)
{
    QVector<Grup> r;
    // Elements 1 to 54 are required and 55 onwards optional, separately for each letter. An
    // optional run ends at its first missing column: without A60, the columns A61 and up are
    // neither read nor written, while S55 and up are still tried.
    for (char harf : {'A', 'S', 'X', 'Y'}) {
        r << ogeGrubu(d, harf, 1, 54, false);
        r << ogeGrubu(d, harf, 55, kOgeSayisi, true);
    }
    // The fallback resets all five flags, also those already read before the missing column, so on
    // a load this set counts either completely or not at all.
    Grup yansit{{}, true, {}, [&d] { d.fiyataYansit.fill(false); }};
    for (int i = 0; i < 5; ++i)
        yansit.kolonlar << Kolon{fiyataYansitKolonu(i), &d.fiyataYansit[i]};
    r << yansit;
    // There is no fallback here, so on a load the attributes from the first missing M column on
    // keep the values the caller passed in.
    Grup nitelik{{}, true};
    for (int i = 0; i < kNitelikSayisi; ++i)
        nitelik.kolonlar << Kolon{QStringLiteral("M%1").arg(i + 1), &d.nitelik[i]};
    r << nitelik;
    // Not guarded: a table without one of these three columns can be neither loaded nor saved.
    r << Grup{{{QStringLiteral("FONTSIZE"), &d.punto}, {QStringLiteral("PAGEHEIGHT"), &d.sayfaBoyu},
               {QStringLiteral("SATIRBOYU"), &d.satirBoyu}}};
    r << tekKolon("SAYFAENI", &d.sayfaEni, [&d] { d.sayfaEni = 0; });
    r << tekKolon("TEXTFONT", &d.textFont, [&d] { d.textFont = 0; });
    r << tekKolon("KALEMSAYISI", &d.kalemSayisi, [&d] { d.kalemSayisi = 0; });
    r << tekKolon("DOSMOD", &d.dosMod, [&d] { d.dosMod = false; });
    r << tekKolon("TURKCEKARAKTER", &d.turkceKarakter, [&d] { d.turkceKarakter = false; });
    // The zeroing runs before the read instead of as a fallback, so widths read ahead of a missing
    // W column are kept and only the rest stay 0.
    Grup genislik{{}, true, [&d] { d.genislik.fill(0); }};
    for (int i = 0; i < int(kGenislikOgeleri.size()); ++i)
        genislik.kolonlar << Kolon{kolonAdi('W', kGenislikOgeleri[i]), &d.genislik[i]};
    r << genislik;
    // Serves as both `once` and `yedek` of the box: the fields start empty, and a missing column
    // discards whatever part of the box was already read.
    const auto kutuyuSifirla = [&d] {
        d.irsaliyeGoster = d.irsaliyeTarihleri = false;
        d.irsaliyeBaslik.clear();
        d.irsaliyeX = d.irsaliyeY = d.irsaliyeW = d.irsaliyeH = 0;
    };
    r << Grup{{{QStringLiteral("IRSALIYEICERIK_GOSTER"), &d.irsaliyeGoster},
               {QStringLiteral("IRSALIYEICERIK_BASLIK"), &d.irsaliyeBaslik},
               {QStringLiteral("IRSALIYEICERIK_X"), &d.irsaliyeX},
               {QStringLiteral("IRSALIYEICERIK_Y"), &d.irsaliyeY},
               {QStringLiteral("IRSALIYEICERIK_W"), &d.irsaliyeW},
               {QStringLiteral("IRSALIYEICERIK_H"), &d.irsaliyeH},
               {QStringLiteral("IRSALIYEICERIK_TARIHLERIYAZ"), &d.irsaliyeTarihleri}},
              true, kutuyuSifirla, kutuyuSifirla};
    // ACIKLAMA and VARSAYILAN are required on a load. On a save of an unticked layout VARSAYILAN
    // is not in the list at all, so it is not even looked for.
    Grup son{{{QStringLiteral("ACIKLAMA"), &d.aciklama}}};
    if (!kayit || d.varsayilan)
        son.kolonlar << Kolon{QStringLiteral("VARSAYILAN"), &d.varsayilan};
    r << son;
    return r;
}

// The type of the target field selects the reader, so a new field type in Hedef needs a branch
// here and in deger. The last branch takes whatever is left, which is the attribute list stored as
// text.
void oku(const core::LayoutTable& t, const Kolon& k)
{
    std::visit(
        [&](auto* p) {
            using T = std::remove_pointer_t<decltype(p)>;
            // The cast cuts towards zero without rounding: a stored 12.7 loads as 12 and -3.9 as
            // -3.
            if constexpr (std::is_same_v<T, bool>)
                *p = t.boolAlan(k.ad);
            else if constexpr (std::is_same_v<T, QString>)
                *p = t.metinAlan(k.ad);
            else if constexpr (std::is_same_v<T, int>)
                *p = int(std::trunc(t.doubleAlan(k.ad))); // whole numbers held in float columns
            else if constexpr (std::is_same_v<T, double>)
                *p = t.doubleAlan(k.ad);
            else
                *p = core::LayoutTable::nitelikleriYukle(t.metinAlan(k.ad));
        },
        k.hedef);
}

// The inverse of oku for a save. Flags become 1 or 0, whole numbers go out as doubles to match
// their float columns, and an attribute list becomes its text form, which oku parses back.
QVariant deger(const Kolon& k)
{
    return std::visit(
        [](auto* p) -> QVariant {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, bool>)
                return *p ? 1 : 0;
            else if constexpr (std::is_same_v<T, QString>)
                return *p;
            else if constexpr (std::is_same_v<T, int>)
                return double(*p);
            else if constexpr (std::is_same_v<T, double>)
                return *p;
            else
                return core::LayoutTable::nitelikleriYaz(*p);
        },
        k.hedef);
}

// Gives the error text that names the missing column.
QString alanYok(const QString& alan)
{
    return s("faturatanim: Alan bulunamadı: ") + alan;
}

// The result is always false, so callers can report and leave in one return statement. `hata` may
// be null when the caller does not want the text.
bool hataVer(QString* hata, const QString& metin)
{
    if (hata)
        *hata = metin;
    return false;
}

// INDEX is a reserved word in common SQL dialects, so its name in a statement has to come from the
// connection's dialect. Dataset lookups use the plain name.
QString indexKolonu(const db::Connection& c) { return c.dialect().identifier(QStringLiteral("INDEX")); }

// Mirrors written values into the current row of the dataset.
void satiraYaz(db::Dataset& d, const QStringList& kolonlar, const QVariantList& degerler)
{
    // The two lists are paired by position and must be equally long. The caller has to place the
    // cursor on the right row first.
    for (int i = 0; i < kolonlar.size(); ++i)
        d.setValue(kolonlar.at(i), degerler.at(i));
}

// The columns a save writes and their values, the optional groups cut at a missing column;
// false at a missing required one.
bool yazilacaklar(const db::Dataset& q, DuzenDegerleri& d, QStringList& kolonlar, QVariantList& degerler, QString* hata)
{
    // `d` is not const only because the groups hold writable pointers into it; its values are just
    // read here. `once` and `yedek` are deliberately left alone.
    for (const Grup& g : gruplar(d, true)) {
        for (const Kolon& k : g.kolonlar) {
            if (!q.hasField(k.ad)) {
                if (!g.korumali)
                    return hataVer(hata, alanYok(k.ad));
                // Ends this group only. The columns already collected from it are still saved, and
                // the next group is tried as usual.
                break;
            }
            kolonlar << k.ad;
            degerler << deger(k);
        }
    }
    return true;
}

} // namespace

bool DuzenOgesi::kolonVar(char harf) const { return std::strchr(kolonlar, harf) != nullptr; }
bool DuzenOgesi::duzenlenir(char harf) const
{
    // Widths have no letter in the catalogue strings; the elements that have one are listed in
    // kGenislikOgeleri.
    if (harf == 'W')
        return std::find(kGenislikOgeleri.begin(), kGenislikOgeleri.end(), no) != kGenislikOgeleri.end();
    return std::strchr(duzenlenen, harf) != nullptr;
}

// Numbers outside the catalogue are clamped instead of refused: 0 gives element 1, and a number
// past the end gives the last element.
const DuzenOgesi& duzenOgesi(int no) { return kKatalog[qBound(1, no, kOgeSayisi) - 1]; }

// An index out of range gives an empty text, as in the other name lookups below.
QString nitelikAdi(int i)
{
    static const char* const adlar[] = {"Gramaj", "Brüt Gramaj", "Uzunluk", "Alan", "Hacim", "Sıvı Hacim", "Ek Nitelik"};
    return i >= 0 && i < kNitelikSayisi ? s(adlar[i]) : QString();
}

// The units follow the order of nitelikAdi, so the same index names an attribute and its unit.
QString nitelikBirimAdi(int i)
{
    static const char* const adlar[] = {"Gramaj Br.",  "Brüt Gr. Birim", "Uzunluk Birim", "Alan Birim",
                                        "Hacim Birim", "Sıvı Hacim Br.", "Ek Nitelik Br."};
    return i >= 0 && i < kNitelikSayisi ? s(adlar[i]) : QString();
}

QString fiyataYansitAdi(int i)
{
    static const char* const adlar[] = {
        "Yazdırırken Cari İskonto 1'i Fiyata Yansıt", "Yazdırırken Cari İskonto 2'yi Fiyata Yansıt",
        "Yazdırırken Kalem İskonto 1'i Fiyata Yansıt", "Yazdırırken Kalem İskonto 2'yi Fiyata Yansıt",
        "Yazdırırken Kalem İskonto 3'ü Fiyata Yansıt"};
    return i >= 0 && i < 5 ? s(adlar[i]) : QString();
}

// The order must match fiyataYansitAdi and the flags in DuzenDegerleri: 0 and 1 are the document
// discounts, 2 to 4 the line discounts.
QString fiyataYansitKolonu(int i)
{
    static const char* const kolonlar[] = {"CI1FIYATAYANSIT", "CI2FIYATAYANSIT", "KI1FIYATAYANSIT",
                                           "KI2FIYATAYANSIT", "KI3FIYATAYANSIT"};
    return i >= 0 && i < 5 ? QLatin1String(kolonlar[i]) : QString();
}

QString grupAdi(int i)
{
    static const char* const adlar[] = {"Satış Faturası", "Satış İrsaliyesi",      "Alış İade Faturası",
                                        "Depo Çıkışı",    "Depolar Arası Hareket", "Gelir Faturası"};
    return i >= 0 && i < kGrupSayisi ? s(adlar[i]) : QString();
}

// Runs parallel to grupAdi. gruplariOku and gruplariYaz walk the same indices, so a reordering
// here would attach a stored choice to another document kind.
QString grupKolonu(int i)
{
    static const char* const kolonlar[] = {"SATISFATURA", "SATISIRSALIYE",    "ALISIADEFATURA",
                                           "DEPOCIKIS",   "DEPOARASIHAREKET", "GELIRFATURA"};
    return i >= 0 && i < kGrupSayisi ? QLatin1String(kolonlar[i]) : QString();
}

int metinGenisligi(int no)
{
    if (no == 51)
        return 150;
    // The condition takes in both ranges before the choice is made: 60 to 63 and 71 to 81 give 20,
    // while 59, 70 and 82 give 40.
    return (no >= 60 && no <= 63) || (no >= 71 && no <= 81) ? 20 : 40;
}

// Gives each attribute a full-length list of zeros, so a new layout has an entry at every position
// before anything is loaded.
DuzenDegerleri::DuzenDegerleri() { nitelik.fill(QVector<int>(core::LayoutTable::kNitelikSayisi, 0)); }

// Only a pointer to the query is kept, so the query must outlive this object.
LayoutDesign::LayoutDesign(core::Query& kayitlar, bool yerel) : kayitlar_(&kayitlar), yerel_(yerel) {}

// Prefers the local table when it is active, otherwise takes the SQL query. The flag passed along
// decides whether yenile rereads the rows before each operation.
LayoutDesign LayoutDesign::acikTablo(core::Tdata& data)
{
    if (data.faturatanim.active())
        return LayoutDesign(*data.faturatanim.rows(), true);
    return LayoutDesign(data.faturatanimsql, false);
}

bool LayoutDesign::yenile(QString* hata)
{
    // The SQL query is used with the rows it already holds, which is why saves must mirror their
    // values into it.
    if (!yerel_)
        return true;
    try {
        // Reopening can move the cursor and replace the rows, so every method calls this before it
        // looks for a record. A read error becomes a false result here and does not reach the
        // caller as an exception.
        kayitlar_->open();
    } catch (const core::DbError& e) {
        return hataVer(hata, e.message());
    }
    return true;
}

bool LayoutDesign::indexVar(QString* hata) const
{
    return kayitlar_->hasField(QStringLiteral("INDEX")) || hataVer(hata, alanYok(QStringLiteral("INDEX")));
}

bool LayoutDesign::bosTabloyuDoldur(QString* hata)
{
    core::Query& q = *kayitlar_;
    // Only an empty SQL table is filled. A local table, or one with a single record already, is
    // left alone and counts as success.
    if (yerel_ || !q.isEmpty())
        return true;
    if (!indexVar(hata))
        return false;
    db::Connection& c = q.connection();
    const QString sql = QStringLiteral("INSERT INTO faturatanim (%1, ACIKLAMA, VARSAYILAN) VALUES (?, ?, ?)").arg(indexKolonu(c));
    db::Transaction islem(c);
    // The layouts are numbered from 1, and only the first gets the default mark.
    for (int n = 1; n <= kDuzenSayisi; ++n)
        c.exec(sql, {n, s("Rapor Düzeni ") + QString::number(n), n == 1 ? 1 : 0});
    if (!islem.commit())
        return hataVer(hata, c.lastError());
    // The dataset gets the same records only after the commit, so a failed commit leaves it empty
    // and the fill can be tried again.
    for (int n = 1; n <= kDuzenSayisi; ++n) {
        q.append();
        satiraYaz(q, {QStringLiteral("INDEX"), QStringLiteral("ACIKLAMA"), QStringLiteral("VARSAYILAN")},
                  {double(n), s("Rapor Düzeni ") + QString::number(n), n == 1 ? 1 : 0});
    }
    // The appends leave the cursor on the last new record; this brings it back to the first.
    q.first();
    return true;
}

bool LayoutDesign::yukle(int index, DuzenDegerleri& d, QString* hata)
{
    if (!yenile(hata) || !indexVar(hata))
        return false;
    core::LayoutTable t(*kayitlar_);
    // An unknown index is not an error: the caller gets a blank layout, and kaydet creates the
    // record if it is saved.
    if (!t.kayitBul(index)) {
        d = DuzenDegerleri{};
        return true;
    }
    // The groups write straight into `d`, so after a missing required column `d` holds a partly
    // loaded layout and must not be used.
    for (const Grup& g : gruplar(d, false)) {
        if (g.once)
            g.once();
        for (const Kolon& k : g.kolonlar) {
            if (!t.alanVarmi(k.ad)) {
                if (!g.korumali)
                    return hataVer(hata, alanYok(k.ad));
                if (g.yedek)
                    g.yedek();
                break;
            }
            oku(t, k);
        }
    }
    return true;
}

bool LayoutDesign::kaydet(int index, const DuzenDegerleri& degerler, QString* hata)
{
    if (!yenile(hata) || !indexVar(hata))
        return false;
    core::Query& q = *kayitlar_;
    // A working copy, because the column groups need writable pointers and the argument is const.
    DuzenDegerleri d = degerler;
    QStringList kolonlar;
    QVariantList degerlerListesi;
    // Done before the transaction starts, so a missing required column ends the save with nothing
    // written.
    if (!yazilacaklar(q, d, kolonlar, degerlerListesi, hata))
        return false;
    // The first five records, whose default mark a ticked "Varsayılan Rapor" clears.
    QVector<int> ilkBes;
    const int indexSutunu = q.fieldIndex(QStringLiteral("INDEX"));
    // These are row positions in the dataset, not INDEX values. With three records the list is 0,
    // 1, 2; with eight it stops at 4.
    for (int r = 0; r < std::min(q.recordCount(), kDuzenSayisi); ++r)
        ilkBes << r;
    core::LayoutTable t(q);
    // Remembered now because it decides twice: whether the table needs an INSERT, and whether the
    // dataset needs a new row.
    const bool var = t.kayitBul(index);

    db::Connection& c = q.connection();
    const QString idx = indexKolonu(c);
    db::Transaction islem(c);
    // The marks must be cleared before the UPDATE below. The saved layout may be one of these
    // records, and clearing afterwards would remove the mark it has just been given.
    if (d.varsayilan) {
        for (int r : ilkBes) {
            const QVariant v = q.valueAt(r, indexSutunu);
            // A record without an INDEX cannot be matched by the WHERE clause, so no statement is
            // sent for it.
            if (!v.isNull())
                c.exec(QStringLiteral("UPDATE faturatanim SET VARSAYILAN=0 WHERE %1=?").arg(idx), {v});
        }
    }
    // Inserts a record holding only its INDEX; the UPDATE that follows then fills new and existing
    // layouts the same way.
    if (!var)
        c.exec(QStringLiteral("INSERT INTO faturatanim (%1) VALUES (?)").arg(idx), {index});
    QStringList atamalar;
    for (const QString& k : kolonlar)
        atamalar << k + QStringLiteral("=?");
    // The values are bound in the order of the assignments, with the index last for the WHERE
    // clause. A column added to one list without the other would shift every later value.
    c.exec(QStringLiteral("UPDATE faturatanim SET %1 WHERE %2=?").arg(atamalar.join(u','), idx),
           QVariantList(degerlerListesi) << index);
    if (!islem.commit())
        return hataVer(hata, c.lastError());

    // From here on the dataset repeats what the database has accepted; a failed commit returned
    // before any row was touched. The order is again clear first, then write the saved row.
    if (d.varsayilan) {
        for (int r : ilkBes) {
            q.moveTo(r);
            q.setValue(QStringLiteral("VARSAYILAN"), 0);
        }
    }
    if (!var) {
        q.append();
        q.setValue(QStringLiteral("INDEX"), double(index));
    } else {
        // The clearing loop may have moved the cursor, so the record is looked up again. Without
        // this the values could land in another layout's row.
        t.kayitBul(index);
    }
    satiraYaz(q, kolonlar, degerlerListesi);
    return true;
}

bool LayoutDesign::gruplariOku(std::array<int, kGrupSayisi>& gruplar, QString* hata)
{
    if (!yenile(hata))
        return false;
    core::LayoutTable t(*kayitlar_);
    // The choices for all document kinds are kept in the first record, whichever layout that is.
    kayitlar_->first();
    for (int i = 0; i < kGrupSayisi; ++i) {
        // Unlike the optional layout columns, each of these must exist; a missing one ends the
        // read with the array partly filled.
        if (!t.alanVarmi(grupKolonu(i)))
            return hataVer(hata, alanYok(grupKolonu(i)));
        // The stored value is a layout position counted from 0. With five layouts a stored 7
        // becomes 4 and -1 becomes 0, so the result can be used as a list index.
        gruplar[i] = qBound(0, t.intAlan(grupKolonu(i)), kDuzenSayisi - 1);
    }
    return true;
}

bool LayoutDesign::gruplariYaz(const std::array<int, kGrupSayisi>& gruplar, QString* hata)
{
    if (!yenile(hata) || !indexVar(hata))
        return false;
    core::Query& q = *kayitlar_;
    q.first();
    // The UPDATE is keyed by INDEX, so an empty table or a first record without one leaves nothing
    // to address and is reported.
    if (q.eof() || q.isNull(QStringLiteral("INDEX")))
        return hataVer(hata, s("faturatanim: Kayıt bulunamadı"));
    QStringList kolonlar, atamalar;
    QVariantList degerler;
    for (int i = 0; i < kGrupSayisi; ++i) {
        kolonlar << grupKolonu(i);
        atamalar << grupKolonu(i) + QStringLiteral("=?");
        // Positions are stored as given; the bounding happens when gruplariOku reads them.
        degerler << gruplar[i];
    }
    db::Connection& c = q.connection();
    db::Transaction islem(c);
    c.exec(QStringLiteral("UPDATE faturatanim SET %1 WHERE %2=?").arg(atamalar.join(u','), indexKolonu(c)),
           QVariantList(degerler) << q.value(QStringLiteral("INDEX")));
    if (!islem.commit())
        return hataVer(hata, c.lastError());
    // The cursor is still on the first record, the one just updated, so the mirrored values go to
    // the right row.
    satiraYaz(q, kolonlar, degerler);
    return true;
}

} // namespace invoices
