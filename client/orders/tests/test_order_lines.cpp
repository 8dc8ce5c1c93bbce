// The order's line rules and its load on the run's engine, answered through the dialog seam:
// merging, units and refusals as one table of entries; moving back and deleting; the totals
// with their discount cascade and every VAT rate; the unit table of a card; and the load of a
// stored order (stock lines, then income/expense lines, with the stored values mapped).
#include "orders/order.h"
#include "orders/order_lines.h"

#include "depo_ornekleri.h"
#include "kart_ornekleri.h"

#include "dbupdate/firm_test_database.h"
#include "scm/dialog_sonuclari.h"
#include "ui/dialog_seam.h"

#include <QtTest>

using orders::KalemGirisi;
using orders::OrderLines;
using ui::DialogSeam;

namespace {

// Turkish literals have to pass through fromUtf8: a Latin-1 conversion would split each two-byte
// letter into two characters, and the comparisons with dialog and column texts would fail.
QString s(const char* t) { return QString::fromUtf8(t); }

// Flattens the seam's record of shown dialogs into "kind:text" strings, so one QCOMPARE checks
// their number, order, kind and wording. The record grows until clear(), so a test that wants the
// dialogs of one step alone has to clear first.
QStringList gorulen()
{
    QStringList r;
    for (const ui::ShownDialog& d : DialogSeam::instance().shown())
        r << d.kind + u':' + d.text;
    return r;
}

// A unit table: base ADET, unit 2 KOLI with the given factors, unit 3 PAKET with divisor 4 and
// multiplier 3, unit 4 BOS without factors.
orders::BirimTablosu birimler(double carpan = 12, double bolen = 0)
{
    orders::BirimTablosu b;
    b.birim = s("ADET");
    // The base unit sits apart in b.birim, so ek[0] is unit 2. The multiplier comes before the
    // divisor in the initializer; swapping them would turn a box of 12 into a twelfth of a piece.
    b.ek[0] = {true, s("KOLI"), carpan, bolen};
    // Both factors are set so that the tests can tell which one counts: 8 PAKET are 8 / 4 = 2 base
    // units, not 8 × 3 = 24.
    b.ek[1] = {true, s("PAKET"), 3, 4};
    b.ek[2] = {true, s("BOS"), 0, 0};
    return b;
}

// An entry "stok|birim|miktar|fiyat|ki1|depo|ambalaj|ekaciklama" of stock 7 (or 0 for none);
// "H|kart|miktar|fiyat" an income line of card `kart`.
KalemGirisi giris(const QString& metin)
{
    // Trailing fields may be left out: value(i) beyond the end of the list gives an empty string,
    // which reads as 0 or as no text. "7|ADET|2|10" therefore has no discount, warehouse, package
    // or description.
    const QStringList p = metin.split(u'|');
    KalemGirisi g;
    auto n = [&](int i) { return p.value(i).isEmpty() ? 0.0 : p.value(i).replace(u',', u'.').toDouble(); };
    if (p.value(0) == QLatin1String("H")) {
        g.gelirGiderId = p.value(1).toLongLong();
        g.kod = QStringLiteral("GG") + p.value(1);
        g.isim = s("Nakliye");
        g.birim = s("SEFER");
        g.miktar = n(2);
        g.fiyat = n(3);
        g.tutar = g.miktar * g.fiyat;
        g.kdv = 18;
        return g;
    }
    // "0" gives stock ID 0, which the row for a missing card depends on.
    g.stokId = p.value(0).toLongLong();
    // Code and name are the same for every stock ID, so lines of cards 5, 6, 7 and 8 differ in
    // STOKID alone.
    g.kod = s("ÇAY-1");
    g.isim = s("Çaykur Rize çay");
    g.birimler = birimler();
    g.birim = p.value(1);
    g.miktar = n(2);
    g.fiyat = n(3);
    g.tutar = g.miktar * g.fiyat;
    g.ki1 = n(4);
    g.depoId = p.value(5).toLongLong();
    g.ambalajBirim = p.value(6);
    // Naming a package unit means one package per entry; the barcode row counts on this when three
    // entries add up to 3 packages.
    g.ambalajSayi = g.ambalajBirim.isEmpty() ? 0 : 1;
    g.ekAciklama = p.value(7);
    // Stock entries carry 8 % and income entries 18 %; a test that needs another rate overwrites
    // kdv afterwards, as totals() does.
    g.kdv = 8;
    return g;
}

// Renders one line as text so that a whole table compares as a string list. The unit names come
// out as 0 here, so they are checked by name in backAndDelete() and load().
QString satir(const db::Dataset& rx, int r)
{
    QStringList out;
    // Ten significant digits hide binary remainders, and a price such as 55 / 12 has to be
    // formatted the same way on the expected side.
    for (const char* a : {"KALEMTIP", "ID", "BIRIM", "BIRIM2", "MIKTAR", "MIKTAR2", "FIYAT", "FIYAT2", "TUTAR",
                          "MIKTARAMBALAJ"})
        out << QString::number(db::Dataset::toNumber(rx.valueAt(r, rx.fieldIndex(QLatin1String(a)))), 'g', 10);
    return out.join(u'|');
}

} // namespace

class TestOrderLines : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    // Runs before every test function and every data row, so the dialogs compared at the end of a
    // row belong to that row alone.
    void init() { DialogSeam::instance().clear(); }

    void fields()
    {
        const QStringList a = OrderLines::alanlar();
        QCOMPARE(a.size(), 30);
        QCOMPARE(a.first(), QStringLiteral("KALEMTIP"));
        QCOMPARE(a.at(1), QStringLiteral("ID"));
        QCOMPARE(a.last(), QStringLiteral("DEPOISIM"));
        QCOMPARE(OrderLines::kartAlanlari().size(), 30);
    }

    // Entries one after another, each "entry>answer" (answer e yes, h no, nothing: none asked);
    // the table's lines as KALEMTIP|ID|BIRIM|BIRIM2|MIKTAR|MIKTAR2|FIYAT|FIYAT2|TUTAR|MIKTARAMBALAJ
    // (texts as numbers: 0) and the dialogs shown.
    void entries_data()
    {
        QTest::addColumn<QStringList>("girisler");
        QTest::addColumn<bool>("barkod");
        QTest::addColumn<QStringList>("satirlar");
        QTest::addColumn<QStringList>("dialoglar");
        const QString soru = s("onay:Ürün bu evrakta başka bir fiyat veya iskonto ile girilmiş. Eski fiyat (veya iskonto) "
                               "değiştirilsin mi? (Hayır'ı seçerseniz yeni satır eklenir)");
        // ADET is the base unit, so both quantities are 2 + 3 = 5 and both prices 10, which makes
        // the amount 50.
        QTest::newRow("equal twice: one line, no question")
            << QStringList{"7|ADET|2|10", "7|ADET|3|10"} << false << QStringList{"0|1|0|0|5|5|10|10|50|0"} << QStringList{};
        QTest::newRow("other price, no: a second line")
            << QStringList{"7|ADET|2|10", "7|ADET|3|12>h"} << false
            << QStringList{"0|1|0|0|2|2|10|10|20|0", "0|2|0|0|3|3|12|12|36|0"} << QStringList{soru};
        // Yes reprices the quantity already entered too: 5 × 12 = 60, not 2 × 10 + 3 × 12 = 56.
        QTest::newRow("other price, yes: merged at the new price")
            << QStringList{"7|ADET|2|10", "7|ADET|3|12>e"} << false << QStringList{"0|1|0|0|5|5|12|12|60|0"}
            << QStringList{soru};
        // The discount is not among the compared columns, and the amount of 50 is before discount.
        // What this row proves is that 5 against 0 at an equal price raises the question and that
        // yes still gives one line.
        QTest::newRow("other discount asks too")
            << QStringList{"7|ADET|2|10|5", "7|ADET|3|10|0>e"} << false << QStringList{"0|1|0|0|5|5|10|10|50|0"}
            << QStringList{soru};
        // MIKTAR counts pieces, (2 + 3) × 12 = 60, and MIKTAR2 boxes, 5. The new box price of 55
        // gives a piece price of 55 / 12, and the amount is 5 × 55 = 275.
        QTest::newRow("boxes of 12 merged after yes")
            << QStringList{"7|KOLI|2|60", "7|KOLI|3|55>e"} << false
            << QStringList{QStringLiteral("0|1|0|0|60|5|%1|55|275|0").arg(55.0 / 12, 0, 'g', 10)} << QStringList{soru};
        // The quantity is divided and the price multiplied by the same factor, so the amount holds
        // either way: 8 / 4 = 2 pieces at 10 × 4 = 40, and 2 × 40 = 8 × 10 = 80.
        QTest::newRow("divisor wins over multiplier")
            << QStringList{"7|PAKET|8|10"} << false << QStringList{"0|1|0|0|2|8|40|10|80|0"} << QStringList{};
        QTest::newRow("unit without factors refused")
            << QStringList{"7|BOS|2|10"} << false << QStringList{} << QStringList{s("hata2:Belirtilen miktar geçersiz")};
        QTest::newRow("no stock") << QStringList{"0|ADET|1|10"} << false << QStringList{}
                                  << QStringList{s("hata2:Stok kartı seçili değil")};
        QTest::newRow("no quantity refused") << QStringList{"7|ADET|0|10"} << false << QStringList{}
                                             << QStringList{s("hata2:Miktar belirtmelisiniz")};
        // The second entry equals the first in unit and price and would merge without a question,
        // so the refusal has to come before the merge. The first line stays as it was: 24 pieces
        // at 60 / 12 = 5, or 2 boxes at 60.
        QTest::newRow("no quantity of boxes refused, even to merge")
            << QStringList{"7|KOLI|2|60", "7|KOLI|0|60"} << false
            << QStringList{QStringLiteral("0|1|0|0|24|2|5|60|120|0")} << QStringList{s("hata2:Miktar belirtmelisiniz")};
        QTest::newRow("income line without quantity refused")
            << QStringList{"H|3|0|50"} << false << QStringList{} << QStringList{s("hata2:Miktar belirtmelisiniz")};
        QTest::newRow("other warehouse, other package, other description: new lines")
            << QStringList{"7|ADET|1|10", "7|ADET|1|10||4", "7|ADET|1|10|||PAKET", "7|ADET|1|10||||kırmızı>h"} << false
            << QStringList{"0|1|0|0|1|1|10|10|10|0", "0|2|0|0|1|1|10|10|10|0", "0|3|0|0|1|1|10|10|10|1",
                           "0|4|0|0|1|1|10|10|10|0"}
            << QStringList{soru};
        // The latest price applies to the whole line without a question: three pieces at 11 make
        // 33. The packages are summed along with the quantity.
        QTest::newRow("barcode mode merges without asking")
            << QStringList{"7|ADET|1|10|||PAKET", "7|ADET|1|11|||PAKET", "7|ADET|1|11|||PAKET"} << true
            << QStringList{"0|1|0|0|3|3|11|11|33|3"} << QStringList{};
        QTest::newRow("income lines never merge")
            << QStringList{"H|3|1|50", "H|3|1|50"} << false
            << QStringList{"1|1|0|0|1|1|50|50|50|0", "1|2|0|0|1|1|50|50|50|0"} << QStringList{};
        QTest::newRow("income line without price: no")
            << QStringList{"H|3|1|0>h"} << false << QStringList{}
            << QStringList{s("onay:Fiyatsız kalem kaydediyorsunuz. Devam Edilsin mi?")};
        QTest::newRow("income line without price: yes")
            << QStringList{"H|3|2|0>e"} << false << QStringList{"1|1|0|0|2|2|0|0|0|0"}
            << QStringList{s("onay:Fiyatsız kalem kaydediyorsunuz. Devam Edilsin mi?")};
        // The card ID is 0 here, and the refusal has its own text, different from the one for a
        // missing stock card.
        QTest::newRow("income line without card")
            << QStringList{"H|0|1|10"} << false << QStringList{}
            << QStringList{s("hata2:Gelir/Gider/Hizmet Kartı/Stok Kartı seçili değil")};
    }
    void entries()
    {
        QFETCH(QStringList, girisler);
        QFETCH(bool, barkod);
        QFETCH(QStringList, satirlar);
        QFETCH(QStringList, dialoglar);
        db::Dataset rx(OrderLines::alanlar());
        OrderLines k(rx);
        for (const QString& g : girisler) {
            // section() gives an empty string when the entry has no '>', and then nothing is
            // queued. An answer must be queued before the entry is added, because the question
            // comes up inside that call.
            const QString cevap = g.section(u'>', 1);
            if (cevap == QLatin1String("e"))
                DialogSeam::instance().queueResult(scm::kOnayEvet, {}, {}, QLatin1String(scm::tur::onay));
            else if (cevap == QLatin1String("h"))
                DialogSeam::instance().queueResult(scm::kOnayHayir, {}, {}, QLatin1String(scm::tur::onay));
            const KalemGirisi e = giris(g.section(u'>', 0, 0));
            // The startsWith test sends "H|0|1|10" to the income path although its card ID is 0;
            // by the ID alone it would go in as a stock line and get the wrong refusal.
            if (e.gelirGiderId > 0 || g.startsWith(u'H'))
                k.hizmetKalemiEkle(e);
            else
                k.stokKalemiEkle(e, barkod);
        }
        QStringList gercek;
        for (int r = 0; r < rx.recordCount(); ++r)
            gercek << satir(rx, r);
        QCOMPARE(gercek, satirlar);
        QCOMPARE(gorulen(), dialoglar);
    }

    // The line back into its entry: its values, the line gone, the entry's warehouse kept;
    // an empty table refuses; deleting asks and keeps the line on no.
    void backAndDelete()
    {
        db::Dataset rx(OrderLines::alanlar());
        OrderLines k(rx);
        KalemGirisi g;
        bool stoklu = false;
        // With no lines, taking back and deleting both return false with the same message, and no
        // confirmation is asked.
        QVERIFY(!k.kalemiGeriAl(0, g, stoklu));
        QVERIFY(!k.kalemSil(0));
        QCOMPARE(gorulen(), (QStringList{s("hata2:Giriş Seçilmedi ya da Liste Boş"), s("hata2:Giriş Seçilmedi ya da Liste Boş")}));
        DialogSeam::instance().clear();
        // Every optional field is filled, so each value that has to survive the way back into the
        // entry differs from its default.
        k.stokKalemiEkle(giris(s("7|KOLI|2|60|10|4|PAKET|kırmızı")), false);
        k.hizmetKalemiEkle(giris(s("H|3|1|50")));
        // Set before the call and different from the line's 4, so the check below can tell a kept
        // warehouse from a copied one.
        g.depoId = 9;
        QVERIFY(k.kalemiGeriAl(0, g, stoklu));
        QVERIFY(stoklu);
        QCOMPARE(g.stokId, 7);
        QCOMPARE(g.birim, QStringLiteral("KOLI"));
        QCOMPARE(g.miktar, 2.0);
        QCOMPARE(g.fiyat, 60.0);
        QCOMPARE(g.tutar, 120.0);
        QCOMPARE(g.ki1, 10.0);
        QCOMPARE(g.ambalajBirim, QStringLiteral("PAKET"));
        QCOMPARE(g.ekAciklama, s("kırmızı"));
        QCOMPARE(g.depoId, 9); // the entry's warehouse, not the line's 4
        // Taking a line back removes its row, so the income line moves up from row 1 to row 0 and
        // the next call uses index 0 again.
        QCOMPARE(rx.recordCount(), 1);
        QVERIFY(k.kalemiGeriAl(0, g, stoklu));
        QVERIFY(!stoklu);
        QCOMPARE(g.gelirGiderId, 3);
        QCOMPARE(g.birim, s("SEFER"));
        k.hizmetKalemiEkle(giris(s("H|3|1|50")));
        // Drops the earlier record so that the final comparison sees the two delete questions and
        // nothing else.
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayHayir);
        QVERIFY(!k.kalemSil(0));
        QCOMPARE(rx.recordCount(), 1);
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QVERIFY(k.kalemSil(0));
        QCOMPARE(rx.recordCount(), 0);
        QCOMPARE(gorulen(), (QStringList{s("onay:Evrak kalemi silinecek. Emin misiniz?"), s("onay:Evrak kalemi silinecek. Emin misiniz?")}));
        // A new line after a removed one takes the highest ID + 1.
        k.hizmetKalemiEkle(giris(s("H|3|1|50")));
        k.hizmetKalemiEkle(giris(s("H|3|1|50")));
        // The table was empty before these two entries, so numbering began again at 1 and the
        // second line holds 2.
        QCOMPARE(rx.valueAt(1, rx.fieldIndex(QStringLiteral("ID"))).toInt(), 2);
    }

    // Lines changed outside the entry (a grid edit, a delete, a filter, a copy) are seen by the
    // next entry: it joins the first equal shown line and numbers after the highest shown one.
    void linesChangedElsewhere()
    {
        db::Dataset rx(OrderLines::alanlar());
        OrderLines k(rx);
        auto deger = [&rx](int r, const char* alan) {
            return db::Dataset::toNumber(rx.valueAt(r, rx.fieldIndex(QLatin1String(alan))));
        };
        for (const char* g : {"5|ADET|1|10", "6|ADET|2|10", "7|ADET|3|10"})
            k.stokKalemiEkle(giris(s(g)), false);
        // setValue() writes to the current row, so the row has to be chosen first.
        rx.moveTo(0);
        rx.setValue(s("STOKID"), 6); // line 1 now holds card 6 as well: the first such line joins
        // The return value is the row that was joined or added. Rows 0 and 1 both hold card 6 now;
        // the first takes the 4 and becomes 1 + 4 = 5, while the second keeps 2.
        QCOMPARE(k.stokKalemiEkle(giris(s("6|ADET|4|10")), false), 0);
        QCOMPARE(rx.recordCount(), 3);
        QCOMPARE(deger(0, "MIKTAR2"), 5.0);
        QCOMPARE(deger(1, "MIKTAR2"), 2.0);
        rx.moveTo(2);
        rx.deleteRow(); // the highest number goes: the next line takes 3 again
        // Card 8 has no line yet, so a row is added at index 2. The highest number left is 2,
        // hence ID 3.
        QCOMPARE(k.stokKalemiEkle(giris(s("8|ADET|1|10")), false), 2);
        QCOMPARE(deger(2, "ID"), 3.0);
        // Hides rows 0 and 1, which both hold card 6, and leaves card 8 with ID 3 as the highest
        // number in view.
        rx.setFilter([](const db::Dataset& d, int r) { return d.valueAt(r, d.fieldIndex(s("STOKID"))).toInt() != 6; });
        QCOMPARE(rx.recordCount(), 1); // card 6's lines hidden: a new line of it is not joined to them
        k.stokKalemiEkle(giris(s("6|ADET|1|10")), false);
        // The added line is of the filtered card, yet it is expected as the last shown row,
        // numbered 3 + 1 = 4.
        QCOMPARE(deger(rx.recordCount() - 1, "ID"), 4.0);
        rx.setFilter({});
        // The two hidden lines, card 8 and the new line of card 6. Row 0 still has 5 below, so the
        // entry did not reach a hidden line.
        QCOMPARE(rx.recordCount(), 4);
        QCOMPARE(deger(0, "MIKTAR2"), 5.0);
        const db::Dataset kopya = rx; // a copy shares the index until either changes
        // Card 8 is joined at row 2, giving 1 + 2 = 3 in rx, while the copy taken before must
        // still read 1.
        QCOMPARE(k.stokKalemiEkle(giris(s("8|ADET|2|10")), false), 2);
        QCOMPARE(deger(2, "MIKTAR2"), 3.0);
        QCOMPARE(db::Dataset::toNumber(kopya.valueAt(2, kopya.fieldIndex(s("MIKTAR2")))), 1.0);
        QCOMPARE(k.hizmetKalemiEkle(giris(s("H|3|1|50"))), 4);
        QCOMPARE(deger(4, "ID"), 5.0);
    }

    void unitPrices_data()
    {
        QTest::addColumn<double>("carpan");
        QTest::addColumn<double>("bolen");
        QTest::addColumn<QString>("birim");
        QTest::addColumn<double>("fiyat");
        QTest::newRow("base") << 12.0 << 0.0 << "ADET" << 5.0;
        QTest::newRow("multiplier") << 12.0 << 0.0 << "KOLI" << 60.0;
        // With both factors set the price is 5 / 4 = 1.25 and not 5 × 12 = 60.
        QTest::newRow("divisor wins") << 12.0 << 4.0 << "KOLI" << 1.25;
        // A price lookup leaves the price alone when there are no factors, whereas an entry in
        // such a unit is refused.
        QTest::newRow("neither keeps") << 0.0 << 0.0 << "KOLI" << 5.0;
        QTest::newRow("unknown name keeps") << 12.0 << 0.0 << "KASA" << 5.0;
    }
    void unitPrices()
    {
        QFETCH(double, carpan);
        QFETCH(double, bolen);
        QFETCH(QString, birim);
        QFETCH(double, fiyat);
        QCOMPARE(birimler(carpan, bolen).birimFiyati(5, birim), fiyat);
    }

    // The cross calculation and Ctrl+Up/Down at 4 decimals.
    void crossAndVat()
    {
        QCOMPARE(OrderLines::tutarHesapla(3, 12.5), 37.5);
        // The price from an amount is not rounded, unlike the VAT steps below. A quantity of 0
        // gives a price of 0 instead of a division by zero.
        QCOMPARE(OrderLines::fiyatHesapla(100, 3), 100.0 / 3);
        QCOMPARE(OrderLines::fiyatHesapla(100, 0), 0.0);
        QCOMPARE(OrderLines::kdvEkle(100, 18), 118.0);
        QCOMPARE(OrderLines::kdvCikar(100, 18), 84.7458);
        QCOMPARE(OrderLines::kdvEkle(12.3456, 8), 13.3332);
    }

    // 10 × 100 with line discount 10 % and account discount 5 % at 18 %, both VAT modes; a 20 %
    // line in its own row of the breakdown.
    void totals()
    {
        db::Dataset rx(OrderLines::alanlar());
        OrderLines k(rx);
        KalemGirisi g = giris(s("7|ADET|10|100|10"));
        g.kdv = 18;
        g.tutar = 1000;
        k.stokKalemiEkle(g, false);
        // The discounts cascade: 10 % of 1000 is 100, then 5 % of the remaining 900 is 45, not 50.
        // That leaves 855 as the base, with 855 × 0.18 = 153.9 VAT on top.
        orders::SiparisToplamlari t = k.toplamHesapla(5, 0, false);
        QCOMPARE(t.malToplami, 1000.0);
        QCOMPARE(t.kalemIskonto[0], 100.0);
        QCOMPARE(t.iskonto[0], 45.0);
        QCOMPARE(t.iskontoToplami(), 145.0);
        QCOMPARE(t.matrah, 855.0);
        QCOMPARE(t.kdv, 153.9);
        QCOMPARE(t.genelToplam, 1008.9);
        // With VAT included the discounted 855 is already the grand total. The base is 855 / 1.18
        // = 724.58, and the VAT is the rest, 130.42, so the two add up to the total exactly.
        t = k.toplamHesapla(5, 0, true);
        QCOMPARE(t.matrah, 724.58);
        QCOMPARE(t.kdv, 130.42);
        QCOMPARE(t.genelToplam, 855.0);
        KalemGirisi y = giris(s("H|3|1|100"));
        y.kdv = 20;
        y.tutar = 100;
        k.hizmetKalemiEkle(y);
        // Without account discounts the stock line keeps its own 10 %: 900 + 100 = 1000 as the
        // base, and 162 + 20 = 182 VAT.
        t = k.toplamHesapla(0, 0, false);
        QCOMPARE(t.matrah, 1000.0);
        QCOMPARE(t.kdv, 182.0);
        QCOMPARE(t.oranlar.size(), 2);
        QCOMPARE(t.oranlar.value(core::KdvAnahtari(20)).net, 100.0);
        QCOMPARE(t.oranlar.value(core::KdvAnahtari(20)).kdv, 20.0);
        QCOMPARE(t.oranlar.value(core::KdvAnahtari(18)).kdv, 162.0);
    }

    // The unit table of a card: in-use units only, the last equal name wins.
    void unitTable()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        depoornek::Kart kart(QStringLiteral("S1"));
        kart.carpan2 = 12;
        const qint64 id = depoornek::kart(c, kart);
        // KOLI now names both unit 2, with multiplier 12, and unit 3, with divisor 2. Unit 4 has a
        // name but is not in use, so it must appear neither in the list nor in a search.
        QVERIFY(c.exec(QStringLiteral("UPDATE stoktanim SET BIRIM3KULLANILIYOR=1,BIRIM3='KOLI',BIRIM3BOLEN=2,"
                                      "BIRIM4KULLANILIYOR=0,BIRIM4='KASA' WHERE ID=?"),
                       {id}));
        const orders::BirimTablosu b = orders::BirimTablosu::yukle(c, id);
        QCOMPARE(b.liste(), (QStringList{"ADET", "KOLI", "KOLI"}));
        // 10 / 2 = 5 comes from unit 3; unit 2 would have given 10 × 12 = 120.
        QCOMPARE(b.birimFiyati(10, QStringLiteral("KOLI")), 5.0);
        QVERIFY(!b.bul(QStringLiteral("KASA")));
        // An unknown card still gives a table with its base entry, whose name is null, and not an
        // empty list.
        QVERIFY(orders::BirimTablosu::yukle(c, id + 100).liste() == QStringList{QString()});
    }

    // A stored order: the header, its stock lines (joined with their cards) numbered first, then
    // the income line; the stored values mapped into the line fields.
    void load()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        const qint64 stok = depoornek::kart(c, depoornek::Kart(QStringLiteral("S1")));
        const qint64 sip = c.insert(QStringLiteral("siparis"),
                                    {QStringLiteral("CHID"), QStringLiteral("SIPARISNO"), QStringLiteral("ISLEMTIPI"),
                                     QStringLiteral("ISLEMTIPIA"), QStringLiteral("ONAY"), QStringLiteral("KDVDAHIL")},
                                    {5, QStringLiteral("S-001"), 2, s("Satış Sipariş"), 2, 1});
        QVERIFY(sip > 0);
        const QStringList kolonlar{QStringLiteral("SIPARISID"), QStringLiteral("STOK"), QStringLiteral("STOKID"),
                                   QStringLiteral("GELIRGIDERID"), QStringLiteral("KALEMKOD"), QStringLiteral("KALEMISIM"),
                                   QStringLiteral("DEPOID"), QStringLiteral("BIRIM"), QStringLiteral("MIKTAR"),
                                   QStringLiteral("BIRIM2"), QStringLiteral("MIKTAR2"), QStringLiteral("FATURAFIYAT"),
                                   QStringLiteral("FATURAFIYAT2"), QStringLiteral("KDVORAN"),
                                   QStringLiteral("KALEMISKONTO1ORAN"), QStringLiteral("EKACIKLAMA"),
                                   QStringLiteral("BIRIMAMBALAJ"), QStringLiteral("MIKTARAMBALAJ")};
        // The income line stored first: the load still numbers the stock line 1.
        QVERIFY(c.insert(QStringLiteral("sipariskalem"), kolonlar,
                         {sip, 0, 0, 3, QStringLiteral("GG3"), s("Nakliye"), 0, s("SEFER"), 2, s("SEFER"), 2, 25, 25, 18, 0,
                          QString(), QString(), 0}) > 0);
        // Code and name are stored empty, so the ones checked below can come from the card alone.
        // The box price is not exactly 12 × 5.1234 = 61.4808, so a recalculated price would show
        // up against the stored 61.4814.
        QVERIFY(c.insert(QStringLiteral("sipariskalem"), kolonlar,
                         {sip, 1, stok, 0, QString(), QString(), 4, s("ADET"), 24, s("KOLI"), 2, 5.1234, 61.4814, 8, 10,
                          s("kırmızı"), s("PAKET"), 2}) > 0);
        orders::OrderWriter w(c);
        QVERIFY(w.yukle(sip));
        QCOMPARE(w.id(), sip);
        QCOMPARE(w.baslik().value(QStringLiteral("SIPARISNO")).toString(), QStringLiteral("S-001"));
        db::Dataset& rx = w.kalemler();
        QCOMPARE(rx.recordCount(), 2);
        // The base price as its column keeps it, to four decimals.
        QCOMPARE(satir(rx, 0), QStringLiteral("0|1|0|0|24|2|5.1234|61.4814|122.96|2"));
        // The income line was inserted first but gets ID 2. Its amount, 2 × 25 = 50, is not among
        // the stored columns and is worked out on loading.
        QCOMPARE(satir(rx, 1), QStringLiteral("1|2|0|0|2|2|25|25|50|0"));
        rx.moveTo(0);
        QCOMPARE(rx.text(QStringLiteral("KOD")), QStringLiteral("S1"));
        QCOMPARE(rx.text(QStringLiteral("ISIM")), QStringLiteral("S1 ISIM"));
        QCOMPARE(rx.text(QStringLiteral("BIRIM2")), QStringLiteral("KOLI"));
        QCOMPARE(rx.integer(QStringLiteral("DEPOID")), 4);
        QCOMPARE(rx.number(QStringLiteral("KI1")), 10.0);
        QCOMPARE(rx.number(QStringLiteral("KDVYUZDE")), 8.0);
        QCOMPARE(rx.text(QStringLiteral("EKTANIMEKACIKLAMA")), s("kırmızı"));
        QCOMPARE(rx.text(QStringLiteral("BIRIMAMBALAJ")), QStringLiteral("PAKET"));
        rx.moveTo(1);
        // An income line has no stock card to join, so its code comes from the stored KALEMKOD.
        QCOMPARE(rx.text(QStringLiteral("KOD")), QStringLiteral("GG3"));
        QCOMPARE(rx.text(QStringLiteral("BIRIM2")), s("SEFER"));
        QCOMPARE(rx.integer(QStringLiteral("GELIRGIDERID")), 3);
        // A missing order leaves the document as it was.
        QVERIFY(!w.yukle(sip + 50));
        QCOMPARE(w.id(), sip);
        QCOMPARE(w.kalemler().recordCount(), 2);
    }
};

// The Q_OBJECT class is defined in this .cpp, so its generated .moc has to be included after it;
// without that the meta-object is missing and the program does not link.
QTEST_MAIN(TestOrderLines)
#include "test_order_lines.moc"
