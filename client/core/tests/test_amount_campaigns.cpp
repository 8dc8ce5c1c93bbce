// Amount-band campaigns on documents built in memory over a real firm database of the run's
// engine: the band test, the product-limited and product-own bases, the free goods of a band.
#include "amount_campaigns.h"
#include "client_context.h"

#include "db/dataset.h"
#include "dbupdate/firm_test_database.h"
#include "ui/dialog_seam.h"

#include <QTest>

#include <functional>
#include <memory>

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// A firm with one customer and three products. `urun` is the product the bands give away; `mal`
// and `diger` are the ordinary goods that fill the documents.
struct Firma {
    core::ClientContext context{std::make_unique<core::TableLoginValues>()};
    // Refers into `context`, which therefore has to be declared, and so built, before it.
    db::Connection& c = context.data.FirmaConnection;
    qint64 cari = 0, urun = 0, mal = 0, diger = 0;

    explicit Firma(const QString& connectionText)
    {
        if (!context.data.baglan(connectionText))
            qFatal("firm connection failed");
        const QStringList stok{"STOKKOD", "STOKISIM", "BIRIM", "FIYAT1", "KDVYUZDE", "AKTIF"};
        // The free units expected in freeGoods and secondBandOwnBase are counted from this price
        // of 45, and the added line is checked against this unit and this VAT of 20.
        urun = ekle("stoktanim", stok, {"HEDIYE", s("Çay bardağı"), "ADET", 45, 20, 1});
        mal = ekle("stoktanim", stok, {"CAY", s("Rize çay"), "KG", 100, 8, 1});
        diger = ekle("stoktanim", stok, {"SEKER", s("Toz şeker"), "KG", 50, 1, 1});
        cari = ekle("chtanim", {"CHKOD", "CHUNVAN", "AKTIF", "FIYATKRITERI", "KDVKRITERI"}, {"M1", s("Çınar Gıda"), 1, 0, 0});
    }
    qint64 ekle(const QString& table, const QStringList& columns, const QVariantList& values)
    {
        // A fixture row that cannot be written aborts the whole program, so the IDs kept in the
        // members are above 0.
        const qint64 id = c.insert(table, columns, values);
        if (id <= 0)
            qFatal("%s: %s", qPrintable(table), qPrintable(c.lastError()));
        return id;
    }
    // A kind-3 campaign valid from `ilk` to `son` (null: no dates) with one band line; the band's ID.
    qint64 bant(int sekil, double min, double max, const QVariantList& iskontolar, int aktif = 1,
                const QDate& ilk = {}, const QDate& son = {}, int tip = 7, int stokSecim = 0, qint64* kampanya = nullptr)
    {
        // `tip` decides where the settings go: 7 makes a campaign of KAMPANYATIP 3 with stokSecim
        // in K4STOKSECIM, another value one of KAMPANYATIP 2, where only 5 writes stokSecim, to
        // K3STOKSECIM. TARIHSECIM follows `ilk` alone, so an end date needs a start date with it.
        // Both total criteria start at 0; a test that wants another one updates the row.
        const qint64 k = ekle("kampanyatanim",
                              {"KOD", "ISIM", "AKTIF", "TARIHSECIM", "ILKTARIH", "SONTARIH", "KAMPANYATIP",
                               "K3TOPLAMKRITERI", "K4TOPLAMKRITERI", "K3STOKSECIM", "K4STOKSECIM", "K4ISKONTOUYGULAMASEKLI"},
                              {"K" + QString::number(sekil), s("Bardak kampanyası"), aktif, ilk.isValid() ? 1 : 0,
                               ilk.isValid() ? QVariant(QDateTime(ilk, QTime(0, 0))) : QVariant(),
                               son.isValid() ? QVariant(QDateTime(son, QTime(0, 0))) : QVariant(), tip == 7 ? 3 : 2, 0, 0,
                               tip == 5 ? stokSecim : 0, tip == 7 ? stokSecim : 0, sekil});
        // The return value is the band line's ID, so a test that adds lines to the campaign or
        // updates it gets the campaign's ID here.
        if (kampanya)
            *kampanya = k;
        // Rates left out are stored as -1, the value that also leaves a bound open: {10} becomes
        // 10, -1, -1. The product is `urun` for each band.
        return ekle("kampanyatanimkalem", {"KAMPANYAID", "TIP", "STOKID", "MINTUTAR", "MAXTUTAR", "ISKONTO1", "ISKONTO2", "ISKONTO3"},
                    {k, tip, urun, min, max, iskontolar.value(0, -1), iskontolar.value(1, -1), iskontolar.value(2, -1)});
    }
    void temizle()
    {
        // Lines go before the campaigns they name in KAMPANYAID. Products and customer stay, so
        // the IDs in the members remain valid between cases.
        c.exec(QStringLiteral("DELETE FROM kampanyatanimkalem"));
        c.exec(QStringLiteral("DELETE FROM kampanyatanim"));
    }
};

// A document of stock lines (stock, amount) at VAT 18 without discounts.
core::KampanyaBelgesi belge(const Firma& f, const QList<QPair<qint64, double>>& satirlar)
{
    core::KampanyaBelgesi b;
    // append fills the columns by position, so its values must keep this order. The quantity is 1
    // and the price equals the amount; a null KAMPANYATIP marks a line that no campaign added.
    b.kalemler = db::Dataset({"KALEMTIP", "STOKID", "MIKTAR", "FIYAT", "TUTAR", "KI1", "KI2", "KI3", "KDVYUZDE", "KAMPANYATIP"});
    for (const auto& [stok, tutar] : satirlar)
        b.kalemler.append({0, stok, 1, tutar, tutar, 0, 0, 0, 18, QVariant()});
    b.cariId = f.cari;
    // Midnight, as bant writes its dates, so a campaign bound set to today equals the document's
    // date exactly.
    b.tarih = QDateTime(QDate::currentDate(), QTime(0, 0));
    return b;
}

} // namespace

// bandTest checks the band rule on plain numbers; the other tests build a Firma on a database of
// their own, so campaigns left by one do not reach the next.
class TestAmountCampaigns : public QObject {
    Q_OBJECT
private slots:
    // No person answers here, so a dialog raised on the way must not wait for one.
    void initTestCase() { ui::DialogSeam::instance().setScripted(true); }

    void bandTest_data()
    {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("tutar");
        QTest::addColumn<bool>("uyar");
        QTest::newRow("inside") << 1000.0 << 5000.0 << 2000.0 << true;
        QTest::newRow("lower bound inclusive") << 1000.0 << 5000.0 << 1000.0 << true;
        QTest::newRow("upper bound exclusive") << 1000.0 << 5000.0 << 5000.0 << false;
        // With the lower bound included and the upper one excluded, equal bounds leave no amount
        // that fits.
        QTest::newRow("min equals max never") << 1000.0 << 1000.0 << 1000.0 << false;
        // -1 leaves a side open, so even an amount of 0 fits.
        QTest::newRow("both open") << -1.0 << -1.0 << 0.0 << true;
        QTest::newRow("only lower") << 1000.0 << -1.0 << 99999.0 << true;
        QTest::newRow("only upper") << -1.0 << 500.0 << 499.99 << true;
        // Only -1 means open. Another negative bound makes the band fit nothing, although 100 lies
        // above -2.
        QTest::newRow("negative bound never") << -2.0 << -1.0 << 100.0 << false;
        // 292,08 + 461,78 + 246,14 summed in binary: 999,9999999999999 for the 1.000,00 typed.
        const double yazilan = 292.08 + 461.78 + 246.14;
        // The sum is a hair below 1000, so a plain comparison would leave it out of the band.
        QTest::newRow("typed 1.000,00 reaches a band from 1.000") << 1000.0 << 5000.0 << yazilan << true;
        // The same sum at the other end: compared unrounded it would still be below 1000 and stay
        // in a band it has to leave.
        QTest::newRow("typed 1.000,00 leaves a band up to 1.000") << -1.0 << 1000.0 << yazilan << false;
        // Guards against rounding too coarsely: one kuruş below the bound has to stay outside.
        QTest::newRow("999,99 stays below 1.000") << 1000.0 << -1.0 << 999.99 << false;
        QTest::newRow("big amount at its bound") << 12345678.9 << -1.0 << 12345678.9 << true;
    }
    void bandTest()
    {
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(double, tutar);
        QFETCH(bool, uyar);
        QCOMPARE(core::AmountCampaigns::bandaUyar(min, max, tutar), uyar);
    }

    // One table over the database: the band, the document, what is offered and what it adds.
    void freeGoods()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connectionText());
        const QDate bugun = QDate::currentDate();
        // kur holds `f` by reference and runs inside the loop, after the tables are emptied, so
        // building the list writes nothing to the database.
        struct Case {
            const char* ad;
            std::function<void()> kur;               // the campaigns
            QList<QPair<qint64, double>> satirlar;   // the document
            // Counts offers, not added lines: a band can be offered and still add nothing, which
            // is aday 1 with miktar 0.
            int aday;                                // candidates offered
            double miktar, fiyat, ki1, ki2, tutar;   // the added line (miktar 0: none)
        };
        // The free amount is divided by the price of 45 and rounded down. 10 % of 2000 is 200, so
        // 4 units. Rates 10 and 5 in cascade give 200 + 90 = 290, so 6 units; value 5 adds them to
        // 15 %, 300, also 6 units. Value 2 keeps the price, so 4 units show 180 with the discount
        // at 100. With open bounds, 450 gives 45 and one unit, while 440 gives 44 and none.
        const QList<Case> cases{
            {"value 1: 200 free buys 4 at price 0", [&] { f.bant(1, 1000, 5000, {10}); }, {{f.mal, 2000}}, 1, 4, 0, 0, 0, 0},
            {"value 1 cascade: 290 free, 6 units", [&] { f.bant(1, 1000, 5000, {10, 5}); }, {{f.mal, 2000}}, 1, 6, 0, 0, 0, 0},
            {"value 5 with the product on the order: 300 free", [&] { f.bant(5, 1000, 5000, {10, 5}); },
             {{f.urun, 2000}}, 1, 6, 0, 0, 0, 0},
            {"value 5 without the product: not offered", [&] { f.bant(5, 1000, 5000, {10, 5}); }, {{f.mal, 2000}}, 0, 0, 0, 0, 0, 0},
            {"value 2: price kept, 100 % where the band has a value", [&] { f.bant(2, 1000, 5000, {10}); },
             {{f.mal, 2000}}, 1, 4, 45, 100, 0, 180},
            {"min 1000 max 1000 never fits", [&] { f.bant(1, 1000, 1000, {10}); }, {{f.mal, 1000}}, 0, 0, 0, 0, 0, 0},
            {"both open always fits", [&] { f.bant(1, -1, -1, {10}); }, {{f.mal, 450}}, 1, 1, 0, 0, 0, 0},
            {"free amount below one unit adds nothing", [&] { f.bant(1, -1, -1, {10}); }, {{f.mal, 440}}, 1, 0, 0, 0, 0, 0},
            {"TIP 5 band not offered", [&] { f.bant(1, -1, -1, {10}, 1, {}, {}, 5); }, {{f.mal, 2000}}, 0, 0, 0, 0, 0, 0},
            {"TIP 7 value 0 not offered", [&] { f.bant(0, -1, -1, {10}); }, {{f.mal, 2000}}, 0, 0, 0, 0, 0, 0},
            {"ending today offered all day", [&] { f.bant(1, -1, -1, {10}, 1, bugun.addDays(-3), bugun); },
             {{f.mal, 2000}}, 1, 4, 0, 0, 0, 0},
            {"starting today offered", [&] { f.bant(1, -1, -1, {10}, 1, bugun, bugun.addDays(3)); }, {{f.mal, 2000}}, 1, 4, 0, 0, 0, 0},
            {"ended yesterday not offered", [&] { f.bant(1, -1, -1, {10}, 1, bugun.addDays(-3), bugun.addDays(-1)); },
             {{f.mal, 2000}}, 0, 0, 0, 0, 0, 0},
            {"passive not offered", [&] { f.bant(1, -1, -1, {10}, 0); }, {{f.mal, 2000}}, 0, 0, 0, 0, 0, 0},
            {"product-limited sums only its TIP 6 products",
             [&] {
                 // stokSecim 1 limits the base to the products named by TIP 6 lines, which need
                 // the campaign's ID. Here only `mal` is named and its 900 stays below 1000.
                 qint64 k = 0;
                 f.bant(1, 1000, 5000, {10}, 1, {}, {}, 7, 1, &k);
                 f.ekle("kampanyatanimkalem", {"KAMPANYAID", "TIP", "STOKID"}, {k, 6, f.mal});
             },
             {{f.mal, 900}, {f.diger, 5000}}, 0, 0, 0, 0, 0, 0},
            {"product-limited reaching the band",
             [&] {
                 // Only the 1800 of `mal` counts: 180 free buys 4 units. The whole document,
                 // 10800, would lie above the band's 5000, so an offer shows that `diger` was left
                 // out.
                 qint64 k = 0;
                 f.bant(1, 1000, 5000, {10}, 1, {}, {}, 7, 1, &k);
                 f.ekle("kampanyatanimkalem", {"KAMPANYAID", "TIP", "STOKID"}, {k, 6, f.mal});
             },
             {{f.mal, 1800}, {f.diger, 9000}}, 1, 4, 0, 0, 0, 0},
        };
        for (const Case& k : cases) {
            // Bands of the case before would otherwise be offered as well and change the number of
            // candidates.
            f.temizle();
            k.kur();
            const core::AmountCampaigns ac(f.c);
            const core::KampanyaBelgesi b = belge(f, k.satirlar);
            const QList<core::KampanyaAdayi> adaylar = ac.adaylar(b);
            // The cases share one test function, so the message names the case; the first failure
            // ends the function and the later cases do not run.
            QVERIFY2(adaylar.size() == k.aday, k.ad);
            if (adaylar.isEmpty())
                continue;
            const QList<core::KampanyaKalemi> eklenen = ac.kalemler(b, adaylar.first());
            // The band was offered, but its free amount does not pay for one unit, so no line may
            // come back.
            if (k.miktar == 0) {
                QVERIFY2(eklenen.isEmpty(), k.ad);
                continue;
            }
            QVERIFY2(eklenen.size() == 1, k.ad);
            const core::KampanyaKalemi& e = eklenen.first();
            // Seven values are joined into one text, so a failure shows the whole line at once.
            // The last two have to be campaign type 7 and 1, the latter meaning that kampanyaId
            // holds the band line's ID from the offer.
            const QString got = QStringLiteral("%1 %2 %3 %4 %5 %6 %7").arg(e.miktar).arg(e.fiyat).arg(e.ki1).arg(e.ki2).arg(e.tutar)
                                    .arg(e.kampanyaTip).arg(e.kampanyaId == adaylar.first().kalemId);
            const QString want = QStringLiteral("%1 %2 %3 %4 %5 7 1").arg(k.miktar).arg(k.fiyat).arg(k.ki1).arg(k.ki2).arg(k.tutar);
            QVERIFY2(got == want, qPrintable(QStringLiteral("%1: %2, expected %3").arg(k.ad, got, want)));
            QCOMPARE(e.stokId, f.urun);
            QCOMPARE(e.birim, QStringLiteral("ADET"));
            // The 20 is the given product's own rate; the document's lines carry 18.
            QCOMPARE(e.kdvYuzde, 20.0);
        }
    }

    // The units are the floor of the unrounded free amount over the price: 449,96 at 10 % is
    // 44,996 free, 2 units at 15 (45,00 rounded first would buy 3); exact amounts stay whole.
    void freeUnitsFloorUnrounded_data()
    {
        QTest::addColumn<int>("sekil");
        QTest::addColumn<QVariantList>("iskontolar");
        QTest::addColumn<double>("taban");
        QTest::addColumn<double>("fiyat");
        QTest::addColumn<double>("miktar");
        QTest::newRow("449,96 at 10 %, price 15") << 1 << QVariantList{10} << 449.96 << 15.0 << 2.0;
        QTest::newRow("450 at 10 %, price 15") << 1 << QVariantList{10} << 450.0 << 15.0 << 3.0;
        // Value 5 adds the rates: 6 + 4 is 10 %, so 44,996 free at 15 buys 2 units, the same as
        // the single rate above.
        QTest::newRow("value 5: 449,96 at 6 + 4 %") << 5 << QVariantList{6, 4} << 449.96 << 15.0 << 2.0;
        // 100 + 90 = 190 free, and 190 / 45 is 4,2, so 4 units.
        QTest::newRow("cascade 1000 at 10 and 10 %, price 45") << 3 << QVariantList{10, 10} << 1000.0 << 45.0 << 4.0;
        QTest::newRow("200 free at 50") << 1 << QVariantList{10} << 2000.0 << 50.0 << 4.0;
        // 200 + 90 = 290 is exactly 10 units of 29; a binary result just below 10 must not be cut
        // to 9.
        QTest::newRow("cascade 290 free at 29") << 1 << QVariantList{10, 5} << 2000.0 << 29.0 << 10.0;
    }
    void freeUnitsFloorUnrounded()
    {
        QFETCH(int, sekil);
        QFETCH(QVariantList, iskontolar);
        QFETCH(double, taban);
        QFETCH(double, fiyat);
        QFETCH(double, miktar);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connectionText());
        // The units are counted from the product's stored price, so the row's price replaces the
        // 45 before the campaign is applied.
        QVERIFY(f.c.exec(QStringLiteral("UPDATE stoktanim SET FIYAT1=? WHERE ID=?"), {fiyat, f.urun}));
        f.bant(sekil, -1, -1, iskontolar);
        const core::AmountCampaigns ac(f.c);
        // The document holds the given product itself, because value 5 takes only that product's
        // total as its base; with another product its row would get no offer.
        const core::KampanyaBelgesi b = belge(f, {{f.urun, taban}});
        const QList<core::KampanyaAdayi> a = ac.adaylar(b);
        QCOMPARE(int(a.size()), 1);
        const QList<core::KampanyaKalemi> k = ac.kalemler(b, a.first());
        QCOMPARE(int(k.size()), 1);
        QCOMPARE(k.first().miktar, miktar);
    }

    // Two bands offered; the second chosen alone is applied with its own base (the product's
    // own total for value 5), and lines of an earlier run never count.
    void secondBandOwnBase()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connectionText());
        // This band takes the whole document, 3000 + 450 = 3450, while the value 5 band below
        // takes only the product's own 450.
        f.bant(1, 1000, -1, {10});
        f.bant(5, -1, -1, {20});
        core::KampanyaBelgesi b = belge(f, {{f.mal, 3000}, {f.urun, 450}});
        // KAMPANYATIP 7 marks the line as added by a campaign. It is on `urun` with a large
        // amount, so counting it would spoil both bases checked below.
        b.kalemler.append({0, f.urun, 99, 0, 99999, 0, 0, 0, 18, 7}); // an earlier run's free goods
        const core::AmountCampaigns ac(f.c);
        const QList<core::KampanyaAdayi> a = ac.adaylar(b);
        QCOMPARE(int(a.size()), 2);
        // The offers are expected in the order in which the bands were inserted.
        QCOMPARE(a[0].tabanTutar, 3450.0);
        QCOMPARE(a[1].tabanTutar, 450.0);
        const QList<core::KampanyaKalemi> k = ac.kalemler(b, a[1]);
        QCOMPARE(int(k.size()), 1);
        QCOMPARE(k.first().miktar, 2.0); // 450 × 20 % = 90 at 45
        // kalemler only returns its lines and b was not given them, so the one line removed is the
        // marked one from above and the two sold lines stay.
        QCOMPARE(core::AmountCampaigns::kampanyaKalemleriniSil(b.kalemler), 1);
        QCOMPARE(b.kalemler.recordCount(), 2);
    }

    // A stored document's lines carry no campaign marks: the free goods of a band that adds
    // goods are found again by product and by being free as that band makes them, and nothing
    // else is taken for them.
    void storedFreeGoodsRecognised()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connectionText());
        const QDate bugun = QDate::currentDate();
        // The fields after kur describe the stored line under test; isaretli tells whether it has
        // to be recognised as the band's free goods.
        struct Case {
            const char* ad;
            std::function<void()> kur;
            int kalemTip;
            qint64 stok;
            double fiyat, tutar, ki1, ki2;
            bool isaretli;
        };
        // Under value 2 each discount the band sets has to stand at 100 on the line: with {10},
        // KI1 at 100 is enough, while with {10, 5} a KI2 of 0 means the line is not the band's.
        // Values 1 and 3 are known by price 0, which value 2 does not accept because it keeps the
        // price.
        const QList<Case> cases{
            {"value 1: the product at price 0", [&] { f.bant(1, -1, -1, {10}); }, 0, f.urun, 0, 0, 0, 0, true},
            {"value 1: the product sold at its price", [&] { f.bant(1, -1, -1, {10}); }, 0, f.urun, 45, 180, 0, 0, false},
            {"value 3: the product at price 0", [&] { f.bant(3, -1, -1, {10}); }, 0, f.urun, 0, 0, 0, 0, true},
            {"value 2: 100 % where the band sets a discount", [&] { f.bant(2, -1, -1, {10}); }, 0, f.urun, 45, 180, 100, 0, true},
            {"value 2: a set discount not at 100 %", [&] { f.bant(2, -1, -1, {10, 5}); }, 0, f.urun, 45, 180, 100, 0, false},
            {"value 2: price 0 is not what it adds", [&] { f.bant(2, -1, -1, {10}); }, 0, f.urun, 0, 0, 0, 0, false},
            {"another product at price 0", [&] { f.bant(1, -1, -1, {10}); }, 0, f.mal, 0, 0, 0, 0, false},
            {"an income line", [&] { f.bant(1, -1, -1, {10}); }, 1, f.urun, 0, 0, 0, 0, false},
            {"passive campaign", [&] { f.bant(1, -1, -1, {10}, 0); }, 0, f.urun, 0, 0, 0, 0, false},
            {"campaign ended yesterday", [&] { f.bant(1, -1, -1, {10}, 1, bugun.addDays(-5), bugun.addDays(-1)); }, 0,
             f.urun, 0, 0, 0, 0, false},
            {"campaign ending today", [&] { f.bant(1, -1, -1, {10}, 1, bugun.addDays(-5), bugun); }, 0, f.urun, 0, 0, 0, 0,
             true},
            {"discount-only band", [&] { f.bant(0, -1, -1, {10}); }, 0, f.urun, 0, 0, 0, 0, false},
            {"TIP 5 band", [&] { f.bant(1, -1, -1, {10}, 1, {}, {}, 5); }, 0, f.urun, 0, 0, 0, 0, false},
        };
        for (const Case& k : cases) {
            f.temizle();
            k.kur();
            // kur returns nothing, so the band's ID is read back. temizle emptied the table and
            // each case adds one line, so the highest ID is that band's.
            const qint64 bantId = db::Dataset::toInteger(f.c.scalar(QStringLiteral("SELECT MAX(ID) FROM kampanyatanimkalem")));
            db::Dataset rx({"KALEMTIP", "STOKID", "MIKTAR", "FIYAT", "FIYAT2", "TUTAR", "KI1", "KI2", "KI3", "KDVYUZDE",
                            "KAMPANYATIP", "KAMPANYAID"});
            // An ordinary sold line of another product in front, which has to stay unmarked in
            // each case. Both lines start with null campaign fields, as a stored document has
            // them.
            rx.append({0, f.mal, 1, 2000, 2000, 2000, 0, 0, 0, 18, QVariant(), QVariant()});
            rx.append({k.kalemTip, k.stok, 4, k.fiyat, k.fiyat, k.tutar, k.ki1, k.ki2, 0, 20, QVariant(), QVariant()});
            const core::AmountCampaigns ac(f.c);
            QVERIFY2(ac.kayitliKampanyaKalemleriniIsaretle(rx) == (k.isaretli ? 1 : 0), k.ad);
            QVERIFY2(db::Dataset::toInteger(rx.valueAt(0, rx.fieldIndex(QStringLiteral("KAMPANYATIP")))) == 0, k.ad);
            const int tip = int(db::Dataset::toInteger(rx.valueAt(1, rx.fieldIndex(QStringLiteral("KAMPANYATIP")))));
            const qint64 id = db::Dataset::toInteger(rx.valueAt(1, rx.fieldIndex(QStringLiteral("KAMPANYAID"))));
            // A recognised line gets type 7 and the ID of the band line, not of the campaign; one
            // that is not recognised has to read as 0 in both fields.
            QVERIFY2(tip == (k.isaretli ? 7 : 0) && id == (k.isaretli ? bantId : 0), k.ad);
            // Runs last because it deletes from rx. It shows that the marks just set are those by
            // which campaign lines are removed: one line goes when one was marked, otherwise none.
            QVERIFY2(core::AmountCampaigns::kampanyaKalemleriniSil(rx) == (k.isaretli ? 1 : 0), k.ad);
        }
    }

    // Criteria 1 and 2: with VAT and net after line and document discounts.

    // The tax base and the document total are tested as the document shows them: 1.111,11 at
    // 10 % line discount is a tax base of 999,999 that shows as 1.000,00, and with 18 % VAT a
    // total of 1.180,00. Unrounded, neither reached a band from its shown amount, and the free
    // goods were counted from a kuruş less (99,9999 free at 25 bought 3, not 4).
    void bandAtTheShownTotal_data()
    {
        QTest::addColumn<int>("kriter");
        QTest::addColumn<double>("alt");
        // The base expected in the offer; 0 means that no offer is expected.
        QTest::addColumn<double>("taban");
        QTest::addColumn<double>("miktar"); // at 10 % of the base, price 25
        // 10 % of the shown 1.000,00 is 100, which buys 4 units at 25.
        QTest::newRow("tax base 1.000,00") << 2 << 1000.0 << 1000.0 << 4.0;
        // 10 % of 1.180,00 is 118, and 118 / 25 is 4,72, so 4 units.
        QTest::newRow("document total 1.180,00") << 1 << 1180.0 << 1180.0 << 4.0;
        // The band is reached even without rounding, so this row checks the count alone: the free
        // amount has to come from the shown 1.000,00.
        QTest::newRow("tax base, band from 900") << 2 << 900.0 << 1000.0 << 4.0;
        // One kuruş above the shown tax base, so rounding must not lift the amount into the band.
        QTest::newRow("below the shown tax base") << 2 << 1000.01 << 0.0 << 0.0;
    }
    void bandAtTheShownTotal()
    {
        QFETCH(int, kriter);
        QFETCH(double, alt);
        QFETCH(double, taban);
        QFETCH(double, miktar);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connectionText());
        QVERIFY(f.c.exec(QStringLiteral("UPDATE stoktanim SET FIYAT1=? WHERE ID=?"), {25, f.urun}));
        qint64 k = 0;
        f.bant(1, alt, -1, {10}, 1, {}, {}, 7, 0, &k);
        // bant writes the criterion as 0, so the campaign is switched to the row's criterion
        // before the offers are asked for.
        QVERIFY(f.c.exec(QStringLiteral("UPDATE kampanyatanim SET K4TOPLAMKRITERI=? WHERE ID=?"), {kriter, k}));
        core::KampanyaBelgesi b = belge(f, {{f.mal, 1111.11}});
        // setValue writes to the current record, so the dataset is placed on the document's only
        // line first.
        b.kalemler.first();
        b.kalemler.setValue(QStringLiteral("KI1"), 10);
        const core::AmountCampaigns ac(f.c);
        const QList<core::KampanyaAdayi> adaylar = ac.adaylar(b);
        QCOMPARE(adaylar.size(), taban > 0 ? 1 : 0);
        // The row without an offer is finished here, and first() needs a list that is not empty.
        if (adaylar.isEmpty())
            return;
        QCOMPARE(adaylar.first().tabanTutar, taban);
        const QList<core::KampanyaKalemi> eklenen = ac.kalemler(b, adaylar.first());
        QCOMPARE(eklenen.size(), 1);
        QCOMPARE(eklenen.first().miktar, miktar);
    }

    void totalsByCriterion()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connectionText());
        core::KampanyaBelgesi b = belge(f, {{f.mal, 1000}});
        b.kalemler.first();
        b.kalemler.setValue(QStringLiteral("KI1"), 10);
        // Line discount first, then the document's: 1000 less 10 % is 900, less 5 % is 855, and
        // with 18 % VAT 1008,90. Taken unrounded, 5.004 % would give 854,96 and miss the expected
        // 855. Criterion 0 leaves both discounts and VAT out and stays at 1000.
        b.iskonto1 = 5.004; // rounded to 5
        QCOMPARE(core::AmountCampaigns::toplam(b, 0), 1000.0);
        QCOMPARE(core::AmountCampaigns::toplam(b, 2), 855.0);
        QCOMPARE(core::AmountCampaigns::toplam(b, 1), 1008.9);
    }
};

QTEST_MAIN(TestAmountCampaigns)
#include "test_amount_campaigns.moc"
