// The text pages' toolkit. The labels are made once, in a fixed order: head, bottom, the box
// and weight total, the line columns, the attribute columns and the "." mark.
#include "printing/metin_sayfa_araclari.h"

#include "printing/fatura_yazdirma_degerleri.h"

#include "bind_dbu.h"
#include "bind_scm.h"
#include "layout_table.h"

#include "grid/number_format.h"

#include "text/turkish_case.h"

#include <algorithm>
#include <cmath>

namespace printing {
namespace {

// Both ends of a pair are included: {{1, 4}, {6, 8}} gives 1, 2, 3, 4, 6, 7, 8. A pair whose first
// number is the larger adds nothing.
QList<int> aralik(std::initializer_list<std::pair<int, int>> parcalar)
{
    QList<int> r;
    for (const auto& [ilk, son] : parcalar)
        for (int n = ilk; n <= son; ++n)
            r << n;
    return r;
}

// The one place that spells a numbered label's name; the constructor and qz() must agree on it to
// reach the same label.
QString ad(int n) { return QStringLiteral("qz%1").arg(n); }

// The rx field of each line column and whether it is right-aligned.
struct SatirAlani {
    int n;
    const char* alan;
    bool sag;
};
const SatirAlani kSatirAlanlari[] = {
    {13, "KOD", false}, {14, "ISIM", false}, {15, "MIKTARS", true}, {16, "BIRIM", false}, {41, "MIKTARAMBALAJ", true},
    {42, "BIRIMAMBALAJ", true}, {17, "FIYATS", true}, {18, "I1", true}, {19, "I2", true}, {20, "I3", true},
    {21, "TUTARS", true}, {55, "KDV", true}, {64, "TEMELBIRIM", false}, {65, "TEMELMIKTAR", true},
    {66, "TEMELFIYAT", true}, {82, "STOKACIKLAMA", false},
};

// Where etiketleriSifirla parks a label until a layout position is written over it.
constexpr int kSifirSatir = 101, kSifirKolon = 1;

} // namespace

const QList<int>& MetinSayfaAraclari::basElemanlari()
{
    static const QList<int> r = aralik({{1, 4}, {6, 11}, {48, 49}, {54, 54}, {58, 62}, {72, 79}});
    return r;
}

// Shares no number with basElemanlari, so the constructor gives each label a single band.
const QList<int>& MetinSayfaAraclari::altElemanlari()
{
    static const QList<int> r =
        aralik({{5, 5}, {22, 40}, {44, 47}, {50, 53}, {56, 57}, {63, 63}, {67, 70}, {80, 81}});
    return r;
}

// The same numbers as in kSatirAlanlari; a line column added to one has to be added to the other.
const QList<int>& MetinSayfaAraclari::satirElemanlari()
{
    static const QList<int> r = aralik({{13, 21}, {41, 42}, {55, 55}, {64, 66}, {82, 82}});
    return r;
}

// altElemanlari without 44 to 47, the unit sub-totals. Those four are neither given their band
// again by the reset nor shifted by altAlaniKonumla.
const QList<int>& MetinSayfaAraclari::kendiSatirindakiler()
{
    static const QList<int> r = aralik({{5, 5}, {22, 40}, {50, 53}, {56, 57}, {63, 63}, {67, 70}, {80, 81}});
    return r;
}

MetinSayfaAraclari::MetinSayfaAraclari()
{
    for (int n : basElemanlari())
        zrp.etiket(ad(n)).bant = Bant::Baslik;
    for (int n : altElemanlari())
        zrp.etiket(ad(n)).bant = Bant::Alt;
    for (KarakterEtiketi* e : {&irsaliyeIcerik(), &toplamGramaj(), &toplamGramajBirim()})
        e->bant = Bant::Alt;
    irsaliyeIcerik().sarmali = true;
    irsaliyeIcerik().buyume = Buyume::Yok;
    toplamGramaj().sagaYasli = true;
    for (int n = 44; n <= 47; ++n) { // one row per unit, at the column's width
        qz(n).buyume = Buyume::Yukseklik;
        // 44 and 46 are right-aligned; 45 and 47 keep the alignment they have.
        qz(n).sagaYasli = n % 2 == 0;
    }
    for (const SatirAlani& s : kSatirAlanlari) {
        KarakterEtiketi& e = qz(s.n);
        e.bant = Bant::Detay;
        e.alan = QLatin1String(s.alan);
        e.sagaYasli = s.sag;
        e.buyume = Buyume::Yok;
    }
    // Seven pairs, one for each entry of FaturaSatiri's M and B arrays; the records carry them
    // under the field names M1 to M7 and B1 to B7.
    for (int i = 1; i <= 7; ++i) {
        for (KarakterEtiketi* e : {&qzm(i), &qzb(i)}) {
            e->bant = Bant::Detay;
            e->buyume = Buyume::Yok;
        }
        qzm(i).alan = QStringLiteral("M%1").arg(i);
        qzm(i).sagaYasli = true;
        qzb(i).alan = QStringLiteral("B%1").arg(i);
    }
    qz(40).butun = true; // the amount in words: cut, it names another amount
    KarakterEtiketi& nokta = zrp.etiket(QStringLiteral("nokta"));
    nokta.bant = Bant::Alt;
    nokta.metin = QStringLiteral(".");
    nokta.altSatirda = true;
    etiketleriSifirla();
}

KarakterEtiketi& MetinSayfaAraclari::qz(int n) { return zrp.etiket(ad(n)); }
KarakterEtiketi& MetinSayfaAraclari::qzm(int i) { return zrp.etiket(QStringLiteral("qzm%1").arg(i)); }
KarakterEtiketi& MetinSayfaAraclari::qzb(int i) { return zrp.etiket(QStringLiteral("qzb%1").arg(i)); }
KarakterEtiketi& MetinSayfaAraclari::toplamGramaj() { return zrp.etiket(QStringLiteral("qtoplamGRAMAJ")); }
KarakterEtiketi& MetinSayfaAraclari::toplamGramajBirim() { return zrp.etiket(QStringLiteral("qtoplamGRAMAJBIRIM")); }
KarakterEtiketi& MetinSayfaAraclari::irsaliyeIcerik() { return zrp.etiket(QStringLiteral("zirsaliyeicerik_label")); }

// The line columns, the attribute columns and the "." mark are left out, so a reset keeps their
// fields and the mark's text.
QList<KarakterEtiketi*> MetinSayfaAraclari::sifirlananlar()
{
    QList<KarakterEtiketi*> r;
    for (int n : basElemanlari())
        r << &qz(n);
    for (int n : altElemanlari())
        r << &qz(n);
    r << &irsaliyeIcerik() << &toplamGramaj() << &toplamGramajBirim();
    return r;
}

// Placing a page changes bands as well as rows: etiketiAltaTasi turns head labels into bottom ones
// and altAlaniKonumla turns bottom labels into head ones. Both are undone here, or the next layout
// would start with the bands of the last one.
void MetinSayfaAraclari::etiketleriSifirla()
{
    for (KarakterEtiketi* e : sifirlananlar()) {
        e->ust = kSifirSatir;
        e->sol = kSifirKolon;
        e->metin.clear();
    }
    for (int n : basElemanlari())
        qz(n).bant = Bant::Baslik;
    for (int n : kendiSatirindakiler())
        qz(n).bant = Bant::Alt;
}

void MetinSayfaAraclari::sayfaBoyuAyarla(double boy) { zrp.sayfaBoyu = int(boy); }

// A height or width below 1 falls back to the default. The character page gets the height cut to
// whole rows while the caller gets it uncut: 66.5 sets 66 and returns 66.5.
double MetinSayfaAraclari::sayfaAyarla(const core::LayoutTable& duzen)
{
    const double boy = duzen.doubleAlan(QStringLiteral("PAGEHEIGHT"));
    const double sayfaBoyu = boy >= 1 ? boy : kVarsayilanBoy;
    sayfaBoyuAyarla(sayfaBoyu);
    const int en = duzen.intAlan(QStringLiteral("SAYFAENI"));
    zrp.sayfaGenisligi = en >= 1 ? en : kVarsayilanGenislik;
    zrp.sikistirilmis = duzen.intAlan(QStringLiteral("TEXTFONT")) == 1;
    turkceKarakterKullanma = duzen.boolAlan(QStringLiteral("TURKCEKARAKTER"));
    return sayfaBoyu;
}

QString MetinSayfaAraclari::turkceKarakterCevir(const QString& metin) const
{
    return turkceKarakterKullanma ? text::foldTurkishLetters(metin) : metin;
}

// The free function takes the text first, so the arguments change places; the qualifier is needed
// because this member hides its name.
QString MetinSayfaAraclari::soldanDoldur(int genislik, const QString& metin) { return printing::soldanDoldur(metin, genislik); }

// For each value, finds the fewest decimals, 0 to 6, at which rounding leaves it unchanged, and
// returns the largest of these. 12.5 needs 1 and 3.125 needs 3, so the answer is 3. A value that
// needs more than 6 counts as -1 and does not raise the result; an empty list gives -1.
int MetinSayfaAraclari::ondalikBasamakBul(const QList<double>& degerler)
{
    int enCok = -1;
    for (double v : degerler) {
        int d = 0;
        while (d <= 6 && v != yuvarla(v, -d))
            ++d;
        enCok = std::max(enCok, d > 6 ? -1 : d);
    }
    return enCok;
}

// Fifteen significant digits hide binary noise and 'g' drops trailing zeros: 0.1 + 0.2 gives "0,3"
// and 5.0 gives "5".
QString MetinSayfaAraclari::sayiMetni(double v) { return QString::number(v, 'g', 15).replace(u'.', u','); }

// Replaces the character page's records with those of one page. A carried-over total becomes an
// extra first row that holds only an amount; `kayit` builds the record of every other row, and the
// three number texts are then added to all of them.
void MetinSayfaAraclari::satirlariYaz(bool nakli, double nakliToplam, const QString& nakliMetni,
                                      const QList<FaturaSatiri>& satirlar,
                                      const std::function<KarakterKaydi(const FaturaSatiri&)>& kayit, bool dordeYuvarla)
{
    // std::nearbyint in the default rounding mode takes a tie to the even neighbour.
    const auto dortBasamak = [dordeYuvarla](double v) { return dordeYuvarla ? std::nearbyint(v * 1e4) / 1e4 : v; };
    QList<FaturaSatiri> sayfa;
    if (nakli) {
        FaturaSatiri n;
        n.TUTAR = nakliToplam;
        sayfa << n;
    }
    sayfa << satirlar;
    QList<double> fiyatlar;
    for (const FaturaSatiri& r : sayfa)
        fiyatlar << r.FIYAT;
    // One number of decimals for the whole page, so the prices line up. The carried row's price of
    // 0 cannot raise it, and the -1 for prices without a short form becomes 2.
    const int basamak = std::clamp(ondalikBasamakBul(fiyatlar), 2, 6);
    zrp.rx.clear();
    for (int i = 0; i < sayfa.size(); ++i) {
        const FaturaSatiri& r = sayfa[i];
        // The carried row does not come from the document, so `kayit` is not called for it and its
        // record starts with the caption alone.
        KarakterKaydi kaydi = nakli && i == 0 ? KarakterKaydi{{QStringLiteral("ISIM"), turkceKarakterCevir(nakliMetni)}} : kayit(r);
        // With dordeYuvarla the price is first rounded to four decimals: 0.03125 becomes 312.5,
        // the tie goes to 312, and 0.0312 is what gets rounded to `basamak`.
        kaydi.insert(QStringLiteral("FIYATS"), grid::formatNumber(yuvarla(dortBasamak(r.FIYAT), -basamak), basamak, true));
        kaydi.insert(QStringLiteral("TUTARS"), tutarMetni(dortBasamak(r.TUTAR)));
        kaydi.insert(QStringLiteral("MIKTARS"), sayiMetni(r.MIKTAR));
        zrp.rx << kaydi;
    }
}

void MetinSayfaAraclari::irsaliyeIcerikHazirla(bool goster, const QString& metin, const core::LayoutTable* duzen)
{
    KarakterEtiketi& e = irsaliyeIcerik();
    // Without a layout there is no position to read, so the box is hidden even when it was asked
    // for, and its old text and place stay unused.
    e.gorunur = goster && duzen;
    if (!e.gorunur)
        return;
    e.metin = metin;
    e.genislik = duzen->intAlan(QStringLiteral("IRSALIYEICERIK_W"));
    e.yukseklik = duzen->intAlan(QStringLiteral("IRSALIYEICERIK_H"));
    // The row is counted from the top of the page, as in the layout; altAlaniKonumla later makes
    // it relative to the bottom area.
    e.ust = duzen->intAlan(QStringLiteral("IRSALIYEICERIK_Y"));
    e.sol = duzen->intAlan(QStringLiteral("IRSALIYEICERIK_X"));
}

void MetinSayfaAraclari::nitelikKolonlariniAyarla(bool goster, const core::LayoutTable* duzen)
{
    const auto kolon = [](KarakterEtiketi& e, bool gorunur, int sol, int genislik) {
        e.gorunur = gorunur;
        e.sol = sol;
        e.genislik = genislik;
    };
    // Everything is hidden first, so each early return below leaves no column of an earlier layout
    // showing.
    for (int i = 1; i <= 7; ++i) {
        kolon(qzm(i), false, 0, 0);
        kolon(qzb(i), false, 0, 0);
    }
    toplamGramaj().gorunur = toplamGramajBirim().gorunur = false;
    if (!goster || !duzen)
        return;
    // All seven texts are read before any column is shown; a missing M5 must not leave the first
    // four visible.
    QList<QVector<int>> alanlar;
    for (int i = 1; i <= 7; ++i) {
        const QString a = QStringLiteral("M%1").arg(i);
        if (!duzen->alanVarmi(a))
            return; // a text that cannot be read hides them all
        alanlar << core::LayoutTable::nitelikleriYukle(duzen->metinAlan(a));
    }
    for (int i = 1; i <= 7; ++i) {
        const QVector<int>& f = alanlar[i - 1];
        // Each column takes three numbers: shown when 1, then left position and width. 0 to 2 are
        // for the value and 3 to 5 for its unit.
        kolon(qzm(i), f[0] == 1, f[1], f[2]);
        kolon(qzb(i), f[3] == 1, f[4], f[5]);
    }
    // M1 also places the weight total in 6 to 8 and its unit in 9 to 11, so its list must hold
    // twelve numbers where the others need six.
    const QVector<int>& m1 = alanlar[0];
    kolon(toplamGramaj(), m1[6] == 1, m1[7], m1[8]);
    kolon(toplamGramajBirim(), m1[9] == 1, m1[10], m1[11]);
}

// A head element placed below the header belongs under the lines. With a header of 20 rows and a
// shift of 35, row 40 becomes row 5 of the bottom band, while row 20 stays in the head.
void MetinSayfaAraclari::etiketiAltaTasi(KarakterEtiketi& etiket, int kaydirma)
{
    if (etiket.ust <= zrp.baslikYuksekligi)
        return;
    etiket.bant = Bant::Alt;
    etiket.ust -= kaydirma;
}

// Only the header and the lines are counted, and an exact fit passes: on 66 rows a header of 20
// takes 46 lines, and a 47th brings the message and false.
bool MetinSayfaAraclari::satirAlaniSigar(int baslikAlani, int satirSayisi) const
{
    const int boy = zrp.sayfaBoyu;
    if (baslikAlani + satirSayisi <= boy)
        return true;
    scm_mesaj_kritikdur(QStringLiteral("Rapor düzeninin sayfa boyu (%1 satır) başlık alanına (%2 satır) ve sayfadaki %3 "
                                       "kalem satırına yetmiyor, hiçbir şey yazdırılmadı. Rapor düzenini \"Fatura Dizaynı\" "
                                       "penceresinde düzeltin.")
                            .arg(boy)
                            .arg(baslikAlani)
                            .arg(satirSayisi));
    return false;
}

// Turns page rows into rows of the bottom band by taking off the header and the lines: 20 and 15
// give a shift of 35. The rows are changed in place, so the layout's positions must be set again
// before another call.
void MetinSayfaAraclari::altAlaniKonumla(int kalemSayisi)
{
    const int kaydirma = zrp.baslikYuksekligi + kalemSayisi;
    for (int n : basElemanlari())
        etiketiAltaTasi(qz(n), kaydirma);
    // A bottom element placed on a row of the header ("Açıklama" beside the address) prints there,
    // on every page, as a head element would; moved by the shift it would land above the footer
    // band and print nowhere.
    for (int n : kendiSatirindakiler()) {
        KarakterEtiketi& e = qz(n);
        if (e.ust < zrp.baslikYuksekligi)
            e.bant = Bant::Baslik;
        else
            e.ust -= kaydirma;
    }
    // Shifted without the header test, as this box stays in the bottom band wherever the layout
    // puts it.
    irsaliyeIcerik().ust -= kaydirma;
}

} // namespace printing
