// The plain document page: printed lines, totals, balance line and the placed texts of the page.
#include "invoices/invoice_print_page.h"

#include "invoices/invoice_lines.h"

#include "field_binding.h"
#include "layout_table.h"
#include "u_genel_kalem.h"
#include "bind_dbu.h"

#include <QLocale>

#include <iterator>

namespace invoices {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// satirlariDoldur appends its values by position in this order, so a field added or moved here
// must move in that append too.
const QStringList kCiktiAlanlari{s("KOD"), s("ISIM"), s("BIRIM"), s("MIKTAR"), s("KI1"),
                                 s("KI2"), s("KI3"),  s("FIYAT"), s("TUTAR")};

QString tutar(double v) { return core::FieldBindings::tutarMetni(v); }

// A quantity, rate or price as typed: Turkish separators, as many decimals as it has (prices at
// least two).
QString sayi(double v, bool enAzIki = false)
{
    // Six decimals cut binary noise before the shortest form is taken: 0.1 + 0.2 would otherwise
    // print as 0,30000000000000004.
    const double y = yuvarla(v, -6);
    // A price of 12.5 equals its own two-decimal rounding and goes to tutar; 12.3456 does not, and
    // prints as 12,3456.
    if (enAzIki && y == yuvarla(y, -2))
        return tutar(y);
    return QLocale(QLocale::Turkish).toString(y, 'f', QLocale::FloatingPointShortest);
}

// The column band of the lines: caption, field, width weight, right aligned.
struct Sutun {
    const char* baslik;
    // Looked up by name in the printed rows, so the columns may stand in another order than
    // kCiktiAlanlari, as the quantity and the unit do.
    const char* alan;
    int agirlik;
    bool sagaYasli;
};
// sayfalar refers to these columns by index: 1 takes the spare width, 4 to 6 share the discount
// heading, and the switch picks each text format. Reordering the table means changing those
// numbers too. The discount columns have an empty caption because the shared heading stands above
// them.
constexpr Sutun kSutunlar[] = {{"Ürün Kodu", "KOD", 90, false}, {"Ürün İsmi", "ISIM", 0, false},
                               {"Miktar", "MIKTAR", 55, true},  {"Birim", "BIRIM", 45, false},
                               {"", "KI1", 32, true},           {"", "KI2", 32, true},
                               {"", "KI3", 32, true},           {"Fiyat", "FIYAT", 75, true},
                               {"Tutar", "TUTAR", 80, true}};
constexpr int kSutunSayisi = int(std::size(kSutunlar));

// A text on the dizici's current line; a larger size gets a taller box.
void yaz(core::SayfaDizici& d, int x, int genislik, const QString& metin, bool kalin = false, bool sagaYasli = false,
         int punto = 8)
{
    // The text is placed at d.y without moving it, so several calls can fill one line; the caller
    // moves down afterwards.
    core::SayfaMetni m{x, d.y, genislik, metin, kalin, sagaYasli};
    m.punto = punto;
    m.yukseklik = core::kSayfaSatiri + (punto > 8 ? 8 : 0);
    d.sayfalar.last().append(m);
}

} // namespace

// One character per flag, account discounts first and then line discounts: cari1 and kalem2 alone
// give "10010". bayraklardan reads the same positions, so the order must stay the same in both.
QString FiyatYansitma::bayraklar() const
{
    QString out;
    for (bool b : {cari1, cari2, kalem1, kalem2, kalem3})
        out += b ? u'1' : u'0';
    return out;
}

FiyatYansitma FiyatYansitma::bayraklardan(const QString& metin)
{
    // A position past the end of the text, or holding anything but '1', reads as false: "11" sets
    // the two account discounts and an empty text sets none.
    const auto b = [&metin](int i) { return i < metin.size() && metin.at(i) == u'1'; };
    return {b(0), b(1), b(2), b(3), b(4)};
}

InvoicePrintPage::InvoicePrintPage() : rxcikti_(kCiktiAlanlari) {}

// The first record's SATISFATURA plus one is the value kayitBul searches for (a stored 2 looks for
// 3), and the flags come from the record found. The search moves the current record of duzen. With
// no record, no such field or no match, the default FiyatYansitma comes back.
FiyatYansitma InvoicePrintPage::yansitmaVarsayilanlari(core::LayoutTable& duzen)
{
    db::Dataset& d = duzen.kayitlar();
    d.first();
    if (d.eof() || !duzen.alanVarmi(s("SATISFATURA")))
        return {};
    if (!duzen.kayitBul(duzen.intAlan(s("SATISFATURA")) + 1))
        return {};
    return {duzen.boolAlan(s("CI1FIYATAYANSIT")), duzen.boolAlan(s("CI2FIYATAYANSIT")),
            duzen.boolAlan(s("KI1FIYATAYANSIT")), duzen.boolAlan(s("KI2FIYATAYANSIT")),
            duzen.boolAlan(s("KI3FIYATAYANSIT"))};
}

// Rebuilds the printed rows and both totals from the document's lines. It has to run before
// a4Toplamlari, which reads those totals, and before sayfalar, which prints the rows; a4Toplamlari
// needs the same flags.
void InvoicePrintPage::satirlariDoldur(const db::Dataset& rx, double cariIsk1, double cariIsk2, const FiyatYansitma& y)
{
    rxcikti_.clear();
    malToplami_ = iskontoluToplam_ = 0;
    const auto kolon = [&rx](const char* ad) { return rx.fieldIndex(QLatin1String(ad)); };
    // Quantity, unit and price come from the fields ending in 2 and are printed under the plain
    // names. The local tutar is a column index and hides the function of that name in this method.
    const int kod = kolon("KOD"), isim = kolon("ISIM"), miktar = kolon("MIKTAR2"), birim = kolon("BIRIM2"),
              fiyat = kolon("FIYAT2"), tutar = kolon("TUTAR"), ki1 = kolon("KI1"), ki2 = kolon("KI2"), ki3 = kolon("KI3");
    for (int r = 0; r < rx.recordCount(); ++r) {
        // A field the dataset lacks has a negative index and reads as 0 or as empty text, so the
        // line is still printed.
        const auto sayiAl = [&](int k) { return k < 0 ? 0.0 : db::Dataset::toNumber(rx.valueAt(r, k)); };
        const auto metinAl = [&](int k) { return k < 0 ? QString() : db::Dataset::toText(rx.valueAt(r, k)); };
        const double m = sayiAl(miktar), f = sayiAl(fiyat), k1 = sayiAl(ki1), k2 = sayiAl(ki2), k3 = sayiAl(ki3);
        // A price or amount with the reflected discounts taken off.
        const auto yansit = [&](double deger) {
            return core::iskontolu_fiyathesapla(y.cari1, y.cari2, deger, cariIsk1, cariIsk2, k1, k2, k3, y.kalem1, y.kalem2,
                                                y.kalem3);
        };
        const double basilan = yansit(f);
        // The line's own amount, reflected: the quantity times the price read back with four
        // decimals would miss a typed amount by cents.
        const double satirTutari = yuvarla(yansit(fiyatKereMiktar(m, f, sayiAl(tutar))), -2);
        // A discount already taken into the price is printed as 0, so that the reader does not
        // take it off a second time.
        rxcikti_.append({metinAl(kod), metinAl(isim), metinAl(birim), m, y.kalem1 ? 0.0 : k1, y.kalem2 ? 0.0 : k2,
                         y.kalem3 ? 0.0 : k3, basilan, satirTutari});
        // With an amount of 100, a reflected account discount of 10% and an unreflected line
        // discount of 5%, the line prints 90. That 90 goes to the goods total and 85.50 to the
        // discounted total, which leaves 4.50 as the discount shown.
        malToplami_ += satirTutari;
        // The discounts not in the price, taken off the printed line amount as the window takes
        // them off its line amount: goods total less discounts is then the window's base to the
        // cent (per unit, a third decimal of the quantity times the price could move it a cent).
        iskontoluToplam_ += core::iskontolu_fiyathesapla(!y.cari1, !y.cari2, satirTutari, cariIsk1, cariIsk2, k1, k2, k3,
                                                         !y.kalem1, !y.kalem2, !y.kalem3);
    }
    // Adding many cent amounts as doubles leaves tiny remainders. Rounding both totals lets
    // a4Toplamlari compare them for equality.
    malToplami_ = yuvarla(malToplami_, -2);
    iskontoluToplam_ = yuvarla(iskontoluToplam_, -2);
    rxcikti_.first();
}

void InvoicePrintPage::a4Toplamlari(const QString& matrah, const QString& kdv, const QString& toplam, double cariIsk1,
                                    double cariIsk2, const FiyatYansitma& y)
{
    const QString yok = s("<Yok>");
    alt.malToplam = tutar(malToplami_);
    alt.iskontoToplam = malToplami_ == iskontoluToplam_ ? yok : tutar(malToplami_ - iskontoluToplam_);
    alt.matrah = matrah;
    alt.kdv = kdv;
    alt.toplam = toplam;
    // A reflected account discount is already inside the printed prices, so its rate gives way to
    // the "none" text.
    alt.cariIskonto1 = y.cari1 ? yok : tutar(cariIsk1);
    alt.cariIskonto2 = y.cari2 ? yok : tutar(cariIsk2);
}

// Takes the totals as ready texts and uses nothing satirlariDoldur summed; both account rates are
// printed whether reflected or not. The balance line is left as it was, as in a4Toplamlari.
void InvoicePrintPage::a5Toplamlari(const QString& malToplami, const QString& iskToplami, const QString& matrah,
                                    const QString& kdv, const QString& toplam, double cariIsk1, double cariIsk2)
{
    alt.malToplam = malToplami;
    alt.iskontoToplam = iskToplami;
    alt.matrah = matrah;
    alt.kdv = kdv;
    alt.toplam = toplam;
    alt.cariIskonto1 = tutar(cariIsk1);
    alt.cariIskonto2 = tutar(cariIsk2);
}

QString InvoicePrintPage::bakiyeSatiri(double bakiye)
{
    // Rounding comes before the sign test, so a remainder such as 0.004 prints as a zero balance
    // with no debit or credit word.
    const double b = yuvarla(bakiye, -2);
    const QString bas = s("Son Hesap Bakiyesi :");
    if (b > 0)
        return bas + tutar(b) + s(" TL Borç");
    // The side word carries the sign: -150 is printed as a positive 150 followed by Alacak.
    if (b < 0)
        return bas + tutar(-b) + s(" TL Alacak");
    return bas + s("0,00 TL");
}

// Lays the page out from top to bottom with d.y as the cursor. It only reads baslik, alt and the
// printed rows, so these must be filled beforehand.
QList<core::Sayfa> InvoicePrintPage::sayfalar(core::Kagit kagit) const
{
    const bool a5 = kagit == core::Kagit::A5;
    const int en = a5 ? core::kA5Eni : core::kSayfaEni, boy = a5 ? core::kA5Boyu : core::kSayfaBoyu;
    const int sol = core::kSayfaSol, sag = en - core::kSayfaSol, genislik = sag - sol;
    core::SayfaDizici d;
    d.alt = boy - 60;

    // Title band.
    yaz(d, sol, genislik, baslik.firma, true);
    d.y += core::kSayfaSatiri;
    yaz(d, sol, genislik, s("Fatura Dökümü"), true, false, 12);
    d.y += core::kSayfaSatiri + 12;

    // Header band: captions and values in two columns.
    const auto tarih = [](const QDate& t) { return t.isValid() ? t.toString(s("dd.MM.yyyy")) : QString(); };
    const QList<QPair<QString, QString>> solda{{s("Cari Hesap"), baslik.cari},
                                               {s("Fatura No"), baslik.faturaNo},
                                               {s("İrsaliye No"), baslik.irsaliyeNo},
                                               {s("Açıklama"), baslik.aciklama},
                                               {s("Sevkiyat Deposu"), baslik.depo}};
    const QList<QPair<QString, QString>> sagda{{s("Fatura Tarihi"), tarih(baslik.faturaTarihi)},
                                               {s("İrsaliye Tarihi"), tarih(baslik.irsaliyeTarihi)},
                                               {s("Vade Tarihi"), tarih(baslik.vadeTarihi)},
                                               {s("KDV"), baslik.kdvDahil ? s("KDV Dahil") : s("KDV Hariç")}};
    const int basEni = a5 ? 92 : 95, sagSol = sol + genislik * 62 / 100, sagBasEni = a5 ? 80 : 85;
    // The left list sets the number of lines; a right-hand pair beyond its length would not be
    // printed.
    for (int i = 0; i < solda.size(); ++i) {
        yaz(d, sol, basEni, solda[i].first, true);
        yaz(d, sol + basEni, sagSol - sol - basEni - 6, s(": ") + solda[i].second);
        if (i < sagda.size()) {
            yaz(d, sagSol, sagBasEni, sagda[i].first, true);
            yaz(d, sagSol + sagBasEni, sag - sagSol - sagBasEni, s(": ") + sagda[i].second);
        }
        d.y += core::kSayfaSatiri;
    }
    d.y += core::kSayfaSatiri / 2;

    // Column lefts: fixed widths (narrower on A5), the name takes what is left.
    int sabit = 0;
    const double olcek = a5 ? 0.8 : 1.0;
    int genislikler[kSutunSayisi];
    for (int c = 0; c < kSutunSayisi; ++c) {
        // The cast drops fractions: on A5 a discount column of 32 becomes 25.6 and then 25.
        genislikler[c] = int(kSutunlar[c].agirlik * olcek);
        sabit += genislikler[c];
    }
    // The name column has weight 0 in the table, so sabit holds only the other widths. Giving it
    // the rest, lost fractions included, makes the last column end exactly at the right margin.
    genislikler[1] = genislik - sabit;
    int soller[kSutunSayisi];
    for (int c = 0, x = sol; c < kSutunSayisi; x += genislikler[c], ++c)
        soller[c] = x;
    // Kept as a lambda because the detail loop draws the band again whenever yerAc returns true.
    const auto sutunBandi = [&] {
        yaz(d, soller[4], genislikler[4] * 3, s("İskontolar (%)"), true, true);
        d.y += core::kSayfaSatiri;
        for (int c = 0; c < kSutunSayisi; ++c)
            if (*kSutunlar[c].baslik)
                yaz(d, soller[c] + 2, genislikler[c] - 4, s(kSutunlar[c].baslik), true, kSutunlar[c].sagaYasli);
        d.y += core::kSayfaSatiri + 2;
    };
    sutunBandi();

    // Detail band.
    for (int r = 0; r < rxcikti_.recordCount(); ++r) {
        if (d.yerAc(1))
            sutunBandi();
        for (int c = 0; c < kSutunSayisi; ++c) {
            const QVariant v = rxcikti_.valueAt(r, rxcikti_.fieldIndex(QLatin1String(kSutunlar[c].alan)));
            QString metin;
            switch (c) {
            case 0:
            case 1:
            case 3: metin = db::Dataset::toText(v); break;
            case 7: metin = sayi(db::Dataset::toNumber(v), true); break;
            case 8: metin = tutar(db::Dataset::toNumber(v)); break;
            default: metin = sayi(db::Dataset::toNumber(v)); break;
            }
            yaz(d, soller[c] + 2, genislikler[c] - 4, metin, false, kSutunlar[c].sagaYasli);
        }
        d.y += core::kSayfaSatiri;
    }

    // Footer band: the totals at the right, the account discounts and the balance at the left.
    d.y += core::kSayfaSatiri / 2;
    // Room for the whole footer is asked for at once, because the left part is drawn later by
    // going back up to ust and both parts must be on the same page. The result is ignored, so no
    // column band is drawn above the totals.
    d.yerAc(6);
    const QList<QPair<QString, QString>> toplamlar{{s("Mal Toplam"), alt.malToplam}, {s("İskonto Top."), alt.iskontoToplam},
                                                   {s("Matrah"), alt.matrah},        {s("KDV"), alt.kdv},
                                                   {s("Toplam"), alt.toplam}};
    const QList<QPair<QString, QString>> iskontolar{{s("Cari İsk.1(%)"), alt.cariIskonto1},
                                                    {s("Cari İsk.2(%)"), alt.cariIskonto2}};
    const int degerEni = a5 ? 80 : 100, toplamBasEni = a5 ? 75 : 90;
    const int toplamSol = sag - degerEni - toplamBasEni;
    const int ust = d.y;
    for (int i = 0; i < toplamlar.size(); ++i) {
        yaz(d, toplamSol, toplamBasEni, toplamlar[i].first, true);
        yaz(d, sag - degerEni, degerEni, toplamlar[i].second, i == toplamlar.size() - 1, true);
        d.y += core::kSayfaSatiri;
    }
    const int altY = d.y;
    // Back to the top of the totals, to set the discounts and the balance beside them; altY then
    // puts the cursor below the totals again.
    d.y = ust;
    for (const auto& [b, v] : iskontolar) {
        yaz(d, sol, basEni, b, true);
        yaz(d, sol + basEni, 60, v, false, true);
        d.y += core::kSayfaSatiri;
    }
    d.y += core::kSayfaSatiri / 2;
    // The width stops 8 units short of the totals' captions, which stand on the same lines.
    yaz(d, sol, toplamSol - sol - 8, alt.bakiye, true);
    d.y = altY;
    return d.sayfalar;
}

void InvoicePrintPage::onizle(core::Kagit kagit, QWidget* sahip) const
{
    const QList<core::Sayfa> sayfalar_ = sayfalar(kagit);
    core::sayfalariOnizle(s("Fatura Dökümü"),
                          QStringLiteral("%1 kalem, %2 sayfa").arg(rxcikti_.recordCount()).arg(sayfalar_.size()), sayfalar_,
                          sahip, false, kagit);
}

} // namespace invoices
