// Stock pickers on a firm database of each engine: quantities over all warehouses, one
// warehouse, source and target and with orders; passive cards, packages, recipes and the
// quantity-per-warehouse list, each on the real picker window offscreen.
#include "sec_test_yardim.h"

#include "sec_tanim.h"
#include "u_sec.h"

#include "dbupdate/firm_test_database.h"

#include <QTest>

using namespace sectest;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// The rows shared by the stock tests. The quantities are small enough to work out by hand, and the
// expected numbers below all follow from yaz().
struct Veri {
    qint64 vida = 0, somun = 0, pasif = 0, depoA = 0, depoB = 0, depoPasif = 0, depoMerkez2 = 0;

    void yaz(db::Connection& c)
    {
        // The third value is the sort number. The passive card has 0 and so leads every list that
        // includes it, ahead of A100 with 1 and A200 with 2.
        vida = c.insert("stoktanim", {"STOKKOD", "STOKISIM", "STOKSIRA", "BIRIM", "AKTIF"}, {"A100", "VIDA", 1, "AD", 1});
        somun = c.insert("stoktanim", {"STOKKOD", "STOKISIM", "STOKSIRA", "BIRIM", "AKTIF"}, {"A200", "SOMUN", 2, "KG", 1});
        pasif = c.insert("stoktanim", {"STOKKOD", "STOKISIM", "STOKSIRA", "BIRIM", "AKTIF"}, {"B300", "PASIF", 0, "AD", 0});
        QVERIFY2(vida > 0 && somun > 0 && pasif > 0, qPrintable(c.lastError()));
        depoA = depo(c, "D1", "ANA DEPO", 1, 0);
        depoB = depo(c, "D2", "YAN DEPO", 1, 1);
        // Inactive, so it must be missing from the quantity-per-warehouse list.
        depoPasif = depo(c, "D3", "ESKI DEPO", 0, 0);
        // Active but of centre 2: shown until the test switches to centre 1.
        depoMerkez2 = depo(c, "D4", "UZAK DEPO", 1, 2);
        // VIDA has 10 in and 2 out in depoA, which leaves 8, and 5 in depoB, so 13 over all
        // warehouses.
        hareket(c, vida, depoA, 10, 0);
        hareket(c, vida, depoA, 0, 2);
        hareket(c, vida, depoB, 5, 0);
        // The outgoing quantity is null, not 0. In SQL 3 minus null is null, so the pickers must
        // count null as 0 to show 3.
        hareket(c, somun, depoA, 3, QVariant());
    }

    // Static, so a test can add a warehouse of its own without another set of rows.
    static qint64 depo(db::Connection& c, const char* kod, const char* isim, int aktif, int sm)
    {
        return c.insert("depotanim", {"DEPOKOD", "DEPOISIM", "AKTIF", "SM"}, {kod, isim, aktif, sm});
    }

    // Must return void: a failing QVERIFY leaves the function with a plain return. It ends only
    // this function, not the test that called it.
    static void hareket(db::Connection& c, qint64 stok, qint64 depo, const QVariant& giren, const QVariant& cikan)
    {
        QVERIFY(c.insert("stokhareket", {"STOKID", "DEPOID", "GIRENMIKTAR", "CIKANMIKTAR"}, {stok, depo, giren, cikan}) > 0);
    }
};

// Quantity columns of the shown rows by stock code.
QList<double> miktarlar(const Gorunum& g, const QString& kod, QList<int> kolonlar)
{
    QList<double> out;
    // The row is looked up by its code, so the quantities can be checked whatever the row order.
    // value() yields an empty row or cell for an index out of range.
    for (int k : kolonlar)
        out << sayi(g.satirlar.value(g.satirBul(0, kod)).value(k));
    return out;
}

} // namespace

class TestUSecStok : public QObject {
    Q_OBJECT
private slots:

    void sadeListeler()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Veri v;
        v.yaz(tdb->connection());
        Ortam o(*tdb);
        using Islem = qint64 (*)(const QString&, bool);
        // The four pickers share one signature, so a function pointer lets the same steps run for
        // each; only the columns and the listed codes differ.
        struct Durum {
            Islem islem;
            QStringList kolonlar, kodlar;
        };
        const QList<Durum> durumlar = {
            {sec_stok, {"Stok Kodu", "Stok Cinsi"}, {"A100", "A200"}},
            {sec_stok2, {"Stok Kodu", "Stok Cinsi"}, {"A100", "A200"}},
            {sec_stokmiktarli, {"Stok Kodu", "Stok Cinsi", s("Tüm Stok"), "Birim"}, {"A100", "A200"}},
            {sec_stoktumu, {"Stok Kodu", "Stok Cinsi", "Birim"}, {"B300", "A100", "A200"}}, // passive too
        };
        for (const Durum& d : durumlar) {
            Gorunum g;
            // No picker in these tests returns -99, so it cannot be mistaken for an ID, for the 0
            // of a cancel or for -1.
            qint64 secilen = -99;
            pencereyle([&] { secilen = d.islem(QString(), false); }, sec(0, "A200"), &g);
            QCOMPARE(g.baslik, s("Stok Kartı"));
            QCOMPARE(g.kolonlar, d.kolonlar);
            QCOMPARE(g.kolonDegerleri(0), d.kodlar);
            QCOMPARE(secilen, v.somun);
            // The second argument asks for a quick search. It also looks at the name: SOMUN fits
            // one card, whose ID comes back without a window.
            pencereyle([&] { secilen = d.islem("SOMUN", true); }, iptal(), &g);
            QVERIFY(!g.acildi);
            QCOMPARE(secilen, v.somun);
        }
        Gorunum g;
        pencereyle([&] { sec_stokmiktarli(QString(), false); }, iptal(), &g);
        // 10 - 2 in depoA plus 5 in depoB: the total covers all warehouses.
        QCOMPARE(miktarlar(g, "A100", {2}), QList<double>{13});
        QCOMPARE(miktarlar(g, "A200", {2}), QList<double>{3});
        QCOMPARE(g.satirlar[1][3], QString("KG"));
    }

    void depoMiktarli()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Veri v;
        v.yaz(tdb->connection());
        Ortam o(*tdb);
        struct Durum {
            qint64 depo;
            QString baslik;
            double vida, somun;
        };
        // A warehouse ID gives that warehouse's balance and its own column title. Both 0 and -1
        // mean all warehouses: VIDA 8 + 5 = 13, SOMUN 3 + 0 = 3.
        for (const Durum& d : QList<Durum>{{v.depoA, s("Seçili Depo"), 8, 3}, {v.depoB, s("Seçili Depo"), 5, 0},
                                           {0, s("Tüm Stok"), 13, 3}, {-1, s("Tüm Stok"), 13, 3}}) {
            Gorunum g;
            qint64 secilen = -99;
            pencereyle([&] { secilen = sec_stokdepomiktarli(QString(), false, d.depo); }, sec(0, "A100"), &g);
            QCOMPARE(g.kolonlar, QStringList({"Stok Kodu", "Stok Cinsi", d.baslik, "Birim"}));
            QCOMPARE(miktarlar(g, "A100", {2}), QList<double>{d.vida});
            QCOMPARE(miktarlar(g, "A200", {2}), QList<double>{d.somun});
            QCOMPARE(secilen, v.vida);
        }
        Gorunum g;
        qint64 secilen = -99;
        // The text A fits both active cards, so the quick search cannot decide and the window
        // opens for the choice.
        pencereyle([&] { secilen = sec_stokdepomiktarli("A", true, v.depoA); }, sec(0, "A200"), &g);
        QCOMPARE(g.kolonlar, QStringList({"Stok Kodu", "Stok Cinsi"})); // quick: no quantities
        QCOMPARE(g.kolonDegerleri(0), QStringList({"A100", "A200"}));
        QCOMPARE(secilen, v.somun);
    }

    void kaynakHedef()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Veri v;
        v.yaz(tdb->connection());
        Ortam o(*tdb);
        Gorunum g;
        qint64 secilen = -99;
        // The source comes first, then the target, each with a column of its own: VIDA shows 8 and
        // 5. Swapping the two arguments would swap the figures.
        pencereyle([&] { secilen = sec_stokkaynakhedef(QString(), false, v.depoA, v.depoB); }, sec(0, "A100"), &g);
        QCOMPARE(g.kolonlar, QStringList({"Stok Kodu", "Stok Cinsi", "Kaynak", "Hedef", "Birim"}));
        QCOMPARE(miktarlar(g, "A100", {2, 3}), QList<double>({8, 5}));
        // SOMUN never moved in the target; it must stay in the list with 0 there instead of
        // dropping out.
        QCOMPARE(miktarlar(g, "A200", {2, 3}), QList<double>({3, 0}));
        QCOMPARE(secilen, v.vida);
        // Target 0: the plain statement and columns.
        const core::SecTanim sade = core::stokKaynakHedefTanimi(false, v.depoA, 0);
        // Compared line by line, so the lines and their order belong to what this test pins. No
        // quantity is read and no warehouse appears in the statement.
        QCOMPARE(sade.sqlSatirlari(), QStringList({"SELECT s.ID,s.STOKKOD,s.STOKISIM,s.STOKSIRA", "from stoktanim s",
                                                   "where", "s.AKTIF=1", "ORDER BY s.STOKSIRA,s.STOKKOD"}));
        QVERIFY(sade.ayarSatirlari().contains("ARAMA=11000"));
        pencereyle([&] { sec_stokkaynakhedef(QString(), false, v.depoA, 0); }, iptal(), &g);
        QCOMPARE(g.kolonlar, QStringList({"Stok Kodu", "Stok Cinsi"}));
    }

    void siparisli()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Veri v;
        v.yaz(tdb->connection());
        db::Connection& c = tdb->connection();
        // A warehouse of its own with 10 pieces, so the 13 that yaz() spread over the other two
        // would show up if the balance were not limited to it.
        const qint64 depo4 = Veri::depo(c, "D9", "SIPARIS DEPO", 1, 0);
        Veri::hareket(c, v.vida, depo4, 10, 0);
        // Writes an order with a single line for VIDA. The status and the warehouse are in the
        // order, the quantity in its line, so the picker has to join the two.
        const auto siparis = [&](int onay, qint64 depo, double miktar) {
            const qint64 sip = c.insert("siparis", {"ONAY", "DEPOID"}, {onay, depo});
            QVERIFY(c.insert("sipariskalem", {"SIPARISID", "STOKID", "MIKTAR"}, {sip, v.vida, miktar}) > 0);
        };
        // Status 0 is waiting and 2 is approved. The amounts are chosen so that a wrong filter
        // shows: counting status 1 as approved would give 52 instead of 2, ignoring the warehouse
        // 73 waiting instead of 3.
        siparis(0, depo4, 3);
        siparis(2, depo4, 2);
        siparis(1, depo4, 50);      // neither waiting nor approved
        siparis(0, v.depoA, 70);    // another warehouse
        Ortam o(*tdb);
        Gorunum g;
        qint64 secilen = -99;
        pencereyle([&] { secilen = sec_stoksiparisli(QString(), false, depo4); }, resimle("sec_stoksiparisli", sec(0, "A100")),
                   &g);
        QCOMPARE(g.kolonlar, QStringList({"Stok Kodu", "Stok Cinsi", "Depo Miktar", "Bekleyen Sip.", s("Onaylı Sip."), "Birim"}));
        QCOMPARE(miktarlar(g, "A100", {2, 3, 4}), QList<double>({10, 3, 2}));
        // A stock without movements or orders in this warehouse is still listed, with 0 in all
        // three columns.
        QCOMPARE(miktarlar(g, "A200", {2, 3, 4}), QList<double>({0, 0, 0}));
        QCOMPARE(secilen, v.vida);
        // Warehouse 0 leaves out the quantity and order columns, as target 0 does in
        // sec_stokkaynakhedef.
        pencereyle([&] { sec_stoksiparisli(QString(), false, 0); }, iptal(), &g);
        QCOMPARE(g.kolonlar, QStringList({"Stok Kodu", "Stok Cinsi"}));
    }

    void cokluPaketRecete()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Veri v;
        v.yaz(tdb->connection());
        db::Connection& c = tdb->connection();
        // The names run against the codes, ALFA being P2, so sorting by name gives a different
        // order than sorting by code.
        const qint64 paket1 = c.insert("stokpaket", {"KOD", "ISIM", "AKTIF"}, {"P1", "BETA PAKET", 1});
        const qint64 paket2 = c.insert("stokpaket", {"KOD", "ISIM", "AKTIF"}, {"P2", "ALFA PAKET", 0});
        const qint64 recete1 = c.insert("recete", {"KOD", "ISIM", "AKTIF"}, {"R1", "KEK", 1});
        const qint64 recete2 = c.insert("recete", {"KOD", "ISIM", "AKTIF"}, {"R2", "TURTA", 0});
        QVERIFY(paket1 > 0 && paket2 > 0 && recete1 > 0 && recete2 > 0);
        Ortam o(*tdb);
        Gorunum g;
        QString coklu = "x";
        // Column 0 is not the code in a ticking list, so ticking and checking both use column 1.
        pencereyle([&] { coklu = sec_stokcoklu(QString(), false); }, tikle(1, {"A100", "A200"}), &g);
        QCOMPARE(g.kolonDegerleri(1), QStringList({"A100", "A200"}));
        QCOMPARE(coklu, QString("%1|%2|").arg(v.vida).arg(v.somun));
        // The preselected card is passive; with the passive cards listed it stays ticked and comes
        // back alone.
        pencereyle([&] { coklu = sec_stokcoklu(QString("%1|").arg(v.pasif), true); }, ilkSatiriSec(), &g);
        QCOMPARE(g.kolonDegerleri(1), QStringList({"B300", "A100", "A200"}));
        QCOMPARE(coklu, QString("%1|").arg(v.pasif));

        qint64 secilen = -99;
        pencereyle([&] { secilen = sec_stokpaket(QString(), false, paket1, 0); }, ilkSatiriSec(), &g);
        QCOMPARE(g.baslik, s("Stok Paket Kartı"));
        QCOMPARE(g.kolonDegerleri(0), QStringList({"P2", "P1"})); // passive too, by name
        QCOMPARE(secilen, paket1);                                  // on the initial key's row
        // A last argument of 1 keeps the active packages only, where 0 lists all. The cancel
        // replaces the ID held from the call before with 0.
        pencereyle([&] { secilen = sec_stokpaket(QString(), false, 0, 1); }, iptal(), &g);
        QCOMPARE(g.kolonDegerleri(0), QStringList({"P1"}));
        QCOMPARE(secilen, 0);

        // The definition carries no BASLIK line, which is why the window checked next shows a
        // general title.
        QCOMPARE(core::receteTanimi(true).ayarSatirlari(),
                 QStringList({"ARAMA=11", "SONUC=ID", "ARAMAALAN=KOD", "FORMENI=400", "GRIDFONT=8",
                              s("METINACIKLAMA=Reçete Kodu / Reçete İsmi")}));
        pencereyle([&] { secilen = sec_recete(QString(), false, true); }, sec(0, "R2"), &g);
        QCOMPARE(g.baslik, s("Seçim")); // no title line: the picker's own
        QCOMPARE(g.kolonlar, QStringList({s("Reçete Kodu"), s("Reçete İsmi")}));
        QCOMPARE(g.kolonDegerleri(0), QStringList({"R1", "R2"}));
        QCOMPARE(secilen, recete2);
        // Without the passive flag the inactive R2 disappears.
        pencereyle([&] { secilen = sec_recete(QString(), false, false); }, iptal(), &g);
        QCOMPARE(g.kolonDegerleri(0), QStringList({"R1"}));
    }

    void depoDagilimi()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Veri v;
        v.yaz(tdb->connection());
        Ortam o(*tdb);
        Gorunum g;
        // The call returns nothing: this window only informs, so the test checks what it shows and
        // not a choice.
        pencereyle([&] { sec_stokdepodagilimi(v.vida); }, resimle("sec_stokdepodagilimi", ilkSatiriSec()), &g);
        QCOMPARE(g.baslik, s("Stok Kartı Depo Dağılımı"));
        QCOMPARE(g.kolonlar, QStringList({s("Depo İsmi"), "Bakiye"}));
        QVERIFY(!g.aramaGorunur);
        // MERKEZ DEPO: the new firm's warehouse, where nothing moved.
        QCOMPARE(g.kolonDegerleri(0), QStringList({"ANA DEPO", "MERKEZ DEPO", "UZAK DEPO", "YAN DEPO"}));
        // 10 in and 2 out leave 8 in ANA DEPO, and YAN DEPO holds the 5 received there; the two
        // between them show 0.
        QCOMPARE(sayi(g.satirlar[0][1]), 8.0);
        QCOMPARE(sayi(g.satirlar[1][1]), 0.0);
        QCOMPARE(sayi(g.satirlar[2][1]), 0.0);
        QCOMPARE(sayi(g.satirlar[3][1]), 5.0);
        o.merkezAyarla(1, 1); // the other centre's warehouse hidden
        // This stock has no movements at all, yet the visible warehouses must be listed with 0, so
        // the rows have to come from the warehouses and not from the movements.
        pencereyle([&] { sec_stokdepodagilimi(v.pasif); }, iptal(), &g);
        QCOMPARE(g.kolonDegerleri(0), QStringList({"ANA DEPO", "MERKEZ DEPO", "YAN DEPO"}));
        // Makes sure the loop below has three balances to check, since it would pass on an empty
        // list.
        QCOMPARE(g.kolonDegerleri(1).size(), 3);
        for (const QString& b : g.kolonDegerleri(1))
            QCOMPARE(sayi(b), 0.0);
    }
};

QTEST_MAIN(TestUSecStok)
#include "test_u_sec_stok.moc"
