// The restriction checks of a document on the run's engine, without a window: each case a small
// firm, the document's inputs, the key values of the login table, the answer queued for the
// restriction routine, and what the check answers and shows.
#include "invoices/invoice_lines.h"
#include "invoices/restriction_checks.h"

#include "diyalog_kaydi.h"
#include "fatura_ornekleri.h"

#include "dbupdate/firm_test_database.h"
#include "scm/dialog_sonuclari.h"
#include "ui/dialog_seam.h"

#include <functional>

using namespace invoices;
using faturaornek::s;
using ui::DialogSeam;
using faturatest::gorulen;

namespace {

// The text as gorulen() returns it: the dialog kind, the title, then the message. The yes and the
// no credit cases expect this same question and differ only in the answer.
const QString kOnayKredi = s("onay:Yetki Kodu:KISITLAMA_KREDILIMITASIMI için yetkilisiniz. Devam edilsin mi?");

// Surroundings of one case. The inputs in g point at the member rx, so an Ortam must stay where it
// was built: a copy's g.rx would still point at the first object's lines. f is declared before c
// because c is bound to the connection that f hands out.
struct Ortam {
    ornek::Firma f;
    db::Connection& c;
    KisitlamaGirdisi g;
    db::Dataset rx = yeniRx();
    Ortam(db::Connection& baglanti, const QString& metin) : f(baglanti, metin), c(f.baglanti())
    {
        g.evrakTipi = s("F2");
        // Lines a case adds to rx after construction reach the check through this pointer.
        g.rx = &rx;
    }
    // Sets one key value. In these cases "0" refuses without a dialog, "1" lets the document
    // through and "2" asks for confirmation.
    void anahtar(const char* k, const char* v) { f.c.set(QLatin1String(k), QLatin1String(v)); }
};

struct Durum {
    const char* ad;
    // Held as a function because the table is filled before a case's database exists; the loop
    // calls it with a fresh Ortam.
    std::function<bool(Ortam&)> calistir; // builds the case and runs its check
    bool beklenen;
    // The expected dialogs in order; an empty list means that nothing may be shown.
    QStringList gosterilen;
    // The loop queues an answer just when this differs from 0.
    int cevap = 0; // queued for a confirmation, 0: none
};

} // namespace

class TestRestrictionChecks : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }

    void checks()
    {
        using namespace faturaornek;
        // The limit of 1000 and the 900 of movements sit on the main account, while the document
        // belongs to the branch. A total of 100.00 gives exactly 1000 and passes; 100.01 exceeds
        // it. If the branch's 5000 counted, both would fail.
        const auto kredi = [](double toplam) {
            return [toplam](Ortam& o) {
                o.anahtar("KISITLAMA_KREDILIMITASIMI", "2");
                const qint64 ana = cari(o.c, s("ANA"), {{s("KREDILIMIT"), 1000}});
                o.g.cariId = cari(o.c, s("SUBE"), {{s("ANACHID"), ana}});
                hareket(o.c, ana, 900);
                hareket(o.c, o.g.cariId, 5000); // the branch's own movements count nothing
                o.g.genelToplam = toplam;
                return RestrictionChecks(o.c, o.g).krediLimitKontrol();
            };
        };
        // Limit 1000 against movements, a cheque of 300 and the document. With movements 600 + 300
        // + 100.00 just fits; without them 300 + 700.01 is already over. The key is "0", so a
        // refusal shows no dialog.
        const auto risk = [](double toplam, bool hareketli, const char* durum = "M1", bool odendi = false) {
            return [=](Ortam& o) {
                o.anahtar("KISITLAMA_RISKLIMITASIMI", "0");
                o.g.cariId = cari(o.c, s("RISK"), {{s("RISKLIMIT"), 1000}});
                if (hareketli)
                    hareket(o.c, o.g.cariId, 600);
                cek(o.c, o.g.cariId, 300, QLatin1String(durum), odendi);
                o.g.genelToplam = toplam;
                return RestrictionChecks(o.c, o.g).riskLimitKontrol();
            };
        };
        // This ban comes from the account card, so the case sets no key. What varies is the
        // document type, and the refusal is an error box that offers no choice.
        const auto satisYasagi = [](const char* tip) {
            return [tip](Ortam& o) {
                o.g.evrakTipi = QLatin1String(tip);
                o.g.cariId = cari(o.c, s("YASAK"), {{s("SATISYAPMA"), 1}, {s("SATISYAPMAACIKLAMA"), s("Ödenmemiş çekler")}});
                return RestrictionChecks(o.c, o.g).satisYapmaKontrol();
            };
        };
        // Warehouse A holds 5 and B holds 1. Lines of one stock are summed before the comparison:
        // 3 + 3 = 6 is too much, 8 - 3 = 5 fits. With baskaDepo the line names B, so 2 is too much
        // there although A has enough.
        const auto stokDurumu = [](QList<double> miktarlar, bool baskaDepo = false) {
            return [=](Ortam& o) {
                o.anahtar("KISITLAMA_EKSISTOK", "2");
                const qint64 a = depo(o.c, s("A")), b = depo(o.c, s("B"));
                const qint64 st = stok(o.c, s("ÇAY"));
                stokHareketi(o.c, st, a, 5, 0);
                stokHareketi(o.c, st, b, 1, 0);
                o.g.depoId = a;
                for (double m : miktarlar)
                    rxSatiri(o.rx, st, m, 10, baskaDepo ? b : 0);
                return RestrictionChecks(o.c, o.g).eksiStokKontrol();
            };
        };
        // The card's maximum is 10 and the check compares the net price: 12 is over, but 12 less
        // the 20 % document discount is 9.60 and passes. With kartli false the line carries stock
        // ID 0 and has no maximum to meet.
        const auto fiyat = [](double f, double iskonto, bool kartli = true) {
            return [=](Ortam& o) {
                o.anahtar("KISITLAMA_MAKSIMUMFIYATKONTROLU", "0");
                const qint64 st = stok(o.c, s("SINIR"), 0, 10);
                rxSatiri(o.rx, kartli ? st : 0, 1, f);
                o.g.i1 = iskonto;
                return RestrictionChecks(o.c, o.g).evrakFiyatKontrol();
            };
        };
        const auto sifirFiyat = [](const char* deger) {
            return [deger](Ortam& o) {
                o.anahtar("KISITLAMA_FATURASIFIRFIYAT", deger);
                rxSatiri(o.rx, 1, 2, 5);
                // The zero price is on the second line, so a check that stopped at the first line
                // would miss it.
                rxSatiri(o.rx, 1, 1, 0);
                return RestrictionChecks(o.c, o.g).sifirFiyatKontrol();
            };
        };
        const QString yasak = s("hata:Cari Kart Satış Evrakları için Kısıtlı\nÖdenmemiş çekler");
        const QString eksiStok = s("onay:Yetki Kodu:KISITLAMA_EKSISTOK için yetkilisiniz. Devam edilsin mi?");
        const QList<Durum> durumlar{
            {"credit 900 + 100.00 equals the limit", kredi(100.00), true, {}},
            {"credit 900 + 100.01 asks, yes", kredi(100.01), true, {kOnayKredi}, scm::kOnayEvet},
            {"credit 900 + 100.01 asks, no", kredi(100.01), false, {kOnayKredi}, scm::kOnayHayir},
            {"risk 600 + cheque 300 + 100.00", risk(100.00, true), true, {}},
            {"risk 600 + cheque 300 + 100.01 refused", risk(100.01, true), false, {}},
            {"risk: the cheque counts without movements", risk(700.01, false), false, {}},
            {"risk: a paid cheque does not count", risk(100.01, true, "M1", true), true, {}},
            {"risk: an endorsed cheque not yet due counts", risk(100.01, true, "M3", true), false, {}},
            {"risk: a company cheque does not count", risk(100.01, true, "F1"), true, {}},
            {"sales ban stops F2", satisYasagi("F2"), false, {yasak}},
            {"sales ban stops I2", satisYasagi("I2"), false, {yasak}},
            {"sales ban leaves FB", satisYasagi("FB"), true, {}},
            {"stock 5, one line of 5", stokDurumu({5}), true, {}},
            {"stock 5, two lines of 3", stokDurumu({3, 3}), false, {eksiStok}, scm::kOnayHayir},
            {"stock 5, one line of 6", stokDurumu({6}), false, {eksiStok}, scm::kOnayHayir},
            {"a line of its own warehouse with 1", stokDurumu({2}, true), false, {eksiStok}, scm::kOnayHayir},
            {"a returned line adds to the stock", stokDurumu({8, -3}), true, {}},
            {"net price above the maximum", fiyat(12, 0), false, {}},
            {"the document discount brings it under", fiyat(12, 20), true, {}},
            {"a line without a stock card passes", fiyat(12, 0, false), true, {}},
            {"zero price with value 1", sifirFiyat("1"), true, {}},
            {"zero price with value 2 asks",
             sifirFiyat("2"),
             false,
             {s("onay:Yetki Kodu:KISITLAMA_FATURASIFIRFIYAT için yetkilisiniz. Devam edilsin mi?")},
             scm::kOnayHayir},
        };
        for (const Durum& d : durumlar) {
            // A database for each case, so accounts, movements and keys of one case cannot add to
            // the sums of the next.
            VELT_OPEN_FIRM_DATABASE(tdb);
            Ortam o(tdb->connection(), tdb->connectionText());
            // Must come before the queueing below, as it empties the seam of what the previous
            // case left.
            DialogSeam::instance().clear();
            if (d.cevap != 0)
                DialogSeam::instance().queueResult(d.cevap, {}, {}, QLatin1String(scm::tur::onay));
            // The check has to run before gorulen() is read. A failure ends the whole test
            // function, so later rows of the table are not tried; the name tells which row failed.
            QVERIFY2(d.calistir(o) == d.beklenen, d.ad);
            QVERIFY2(gorulen() == d.gosterilen, qPrintable(QLatin1String(d.ad) + u' ' + gorulen().join(u'|')));
        }
    }

    // A stored invoice checked again counts neither its own movement nor its own stock rows.
    void storedInvoiceLeavesItselfOut()
    {
        using namespace faturaornek;
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        DialogSeam::instance().clear();
        o.anahtar("KISITLAMA_KREDILIMITASIMI", "0");
        o.anahtar("KISITLAMA_RISKLIMITASIMI", "0");
        o.anahtar("KISITLAMA_EKSISTOK", "0");
        const qint64 a = depo(o.c, s("A"));
        const qint64 st = stok(o.c, s("ÇAY"));
        o.g.cariId = cari(o.c, s("TEKRAR"), {{s("KREDILIMIT"), 1000}, {s("RISKLIMIT"), 1000}});
        hareket(o.c, o.g.cariId, 400);
        Belge b;
        b.cari = o.g.cariId;
        b.depo = a;
        const qint64 fatura = belge(o.c, b); // its own movement of 100
        // Raised to 600 so that counting it would show: 400 + 600 of the document is exactly 1000,
        // while the stored 600 on top would make 1600.
        o.c.exec(s("UPDATE carihareket SET BORC=600 WHERE ID=(SELECT CHISLEMID FROM fatura WHERE ID=?)"), {fatura});
        stokHareketi(o.c, st, a, 5, 0);
        // The invoice's own issue brings the stock to 0. Left out, 5 remain, just enough for the
        // line of 5.
        stokHareketi(o.c, st, a, 0, 5, fatura);
        o.g.faturaId = fatura;
        o.g.yeniEvrak = false;
        o.g.depoId = a;
        o.g.genelToplam = 600;
        rxSatiri(o.rx, st, 5, 120);
        RestrictionChecks k(o.c, o.g);
        QVERIFY(k.krediLimitKontrol());
        QVERIFY(k.riskLimitKontrol());
        QVERIFY(k.eksiStokKontrol());
        // 400 + 600.01 is over the limit, which shows that the other movement still counts.
        o.g.genelToplam = 600.01;
        QVERIFY(!RestrictionChecks(o.c, o.g).krediLimitKontrol());
        // As a new document the stored rows count: 400 + 600 + 600.01 and no stock left.
        o.g.faturaId = 0;
        o.g.yeniEvrak = true;
        // With a total of only 1 the refusal comes from the stored movement: 400 + 600 + 1 = 1001.
        o.g.genelToplam = 1;
        QVERIFY(!RestrictionChecks(o.c, o.g).krediLimitKontrol());
        QVERIFY(!RestrictionChecks(o.c, o.g).eksiStokKontrol());
        // All three keys are "0", so the refusals above must have been silent.
        QVERIFY(gorulen().isEmpty());
    }

    // The overdue box comes before the routine; the line check compares the editor's price.
    void overdueAndLinePrice()
    {
        using namespace faturaornek;
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        DialogSeam::instance().clear();
        o.anahtar("KISITLAMA_FATURAVADELIMITASIMI", "2");
        o.g.cariId = cari(o.c, s("VADE"), {{s("MUAFIYET"), 30}});
        // Dated from today, so the movement is 60 days old on whatever day the test runs, past the
        // 30 days of grace.
        hareket(o.c, o.g.cariId, 1250, s("F2"), QDate::currentDate().addDays(-60));
        DialogSeam::instance().queue({}, QLatin1String(scm::tur::hata));
        DialogSeam::instance().queueResult(scm::kOnayHayir, {}, {}, QLatin1String(scm::tur::onay));
        QVERIFY(!RestrictionChecks(o.c, o.g).vadeLimitKontrol());
        QCOMPARE(gorulen(), (QStringList{s("hata:Vadesi Aşan Tutar : 1.250,00, Muafiyet : 30 Gün"),
                                         s("onay:Yetki Kodu:KISITLAMA_FATURAVADELIMITASIMI için yetkilisiniz. Devam "
                                           "edilsin mi?")}));
        // A grace of 0 checks nothing.
        o.c.exec(s("UPDATE chtanim SET MUAFIYET=0"));
        // Drops the two boxes recorded above, which would otherwise fail the isEmpty() below.
        DialogSeam::instance().clear();
        QVERIFY(RestrictionChecks(o.c, o.g).vadeLimitKontrol());
        QVERIFY(gorulen().isEmpty());

        o.anahtar("KISITLAMA_MINIMUMFIYATKONTROLU", "0");
        const qint64 st = stok(o.c, s("ALT"), 50, 0);
        RestrictionChecks k(o.c, o.g);
        // A price equal to the minimum of 50 passes.
        QVERIFY(k.kalemFiyatKontrol({st, 50, 0, 0, 0}));
        // The discounts apply one after the other: 60 less 10 % is 54, less 10 % is 48.60, below
        // 50.
        QVERIFY(!k.kalemFiyatKontrol({st, 60, 10, 10, 0})); // 48.60
        // This test creates no card with that ID; without a card there is no minimum to compare.
        QVERIFY(k.kalemFiyatKontrol({999999, 1, 0, 0, 0}));
        // Every price key off: nothing is compared.
        o.anahtar("KISITLAMA_MINIMUMFIYATKONTROLU", "1");
        // The same object k is used after the key changed, so the check must take the key's value
        // when it is called, not when k was built.
        QVERIFY(k.kalemFiyatKontrol({st, 1, 0, 0, 0}));

        // The terminal link: a document of a terminal passes, one without asks.
        o.anahtar("KISITLAMA_TERMINALBAGLANTIZORUNLU", "2");
        o.g.terminalId = 4;
        QVERIFY(RestrictionChecks(o.c, o.g).terminalKontrol());
        o.g.terminalId = 0;
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayEvet, {}, {}, QLatin1String(scm::tur::onay));
        QVERIFY(RestrictionChecks(o.c, o.g).terminalKontrol());
        // The pass came from the queued yes: exactly one question was shown.
        QCOMPARE(gorulen().size(), 1);
    }

    void netPrice()
    {
        // Percentages compound rather than add up: 100 less 10 % is 90, less 10 % is 81, not 80.
        // The two rates stand in separate positions with zeros between, which must change nothing.
        QCOMPARE(RestrictionChecks::netFiyat(100, 10, 0, 0, 10, 0), 81.0);
        QCOMPARE(RestrictionChecks::netFiyat(100, 0, 0, 0, 0, 0), 100.0);
    }
};

QTEST_MAIN(TestRestrictionChecks)
#include "test_restriction_checks.moc"
