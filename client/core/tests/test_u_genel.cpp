// u_genel's document line rules on a real firm database of the run's engine: price lookup,
// VAT criterion, numbers and codes with their private series files, duplicate checks and
// barcodes; the discount cascade and the unit summaries without a database.
#include "bind_dbu.h"
#include "client_context.h"
#include "db_error.h"
#include "u_genel.h"

#include "db/dataset.h"
#include "db/dataset_model.h"
#include "dbupdate/firm_test_database.h"
#include "text/cp1254.h"
#include "ui/dialog_seam.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTableView>
#include <QTest>

#include <memory>

namespace {

// Test literals are UTF-8 in the source, so Turkish letters such as Ş reach the calls as one
// QString character each.
QString s(const char* t) { return QString::fromUtf8(t); }
// Fifteen significant digits drop the last-bit noise of a double, so a computed 12.3457 and the
// literal 12.3457 give the same text and results can be compared as strings.
QString n(double v) { return QString::number(v, 'g', 15); }

// A client context over the test's firm database.
struct Firma {
    core::ClientContext context{std::make_unique<core::TableLoginValues>()};
    // Binds into context, so it must be declared after it: members are initialised in declaration
    // order.
    db::Connection& c = context.data.FirmaConnection;
    // Running count of error sounds. It is not reset between calls, so a test compares it with its
    // own running total.
    int sesler = 0;

    // Connects the context to the test database. The sound callback captures this, so the object
    // has to stay where it was built, and it must exist before any core call, since those calls
    // take no connection argument.
    explicit Firma(const QString& connectionText)
    {
        context.hataSesi = [this] { ++sesler; };
        if (!context.data.baglan(connectionText))
            qFatal("firm connection failed");
    }
    // Inserts one row and returns its new ID, which the tests use to link tables. Columns and
    // values pair up by position. A failed insert ends the whole program, because a test running
    // on incomplete data would report misleading differences.
    qint64 ekle(const QString& table, const QStringList& columns, const QVariantList& values)
    {
        const qint64 id = c.insert(table, columns, values);
        if (id <= 0)
            qFatal("%s: %s", qPrintable(table), qPrintable(c.lastError()));
        return id;
    }
};

// A private series file beside the test program, removed again when the guard goes.
struct SeriDosyasi {
    QString yol;
    // Creates missing folders, then writes the bytes exactly as given, so a test controls line
    // ends and encoding. The local QFile closes when the constructor returns, which puts the
    // content on disk before the code under test reads it.
    SeriDosyasi(const QString& path, const QByteArray& content) : yol(path)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(path));
    }
    // Runs on leaving the block, also when a failed QCOMPARE returns early, so a series file can't
    // change the numbers the following tests expect.
    ~SeriDosyasi() { QFile::remove(yol); }
};

// The four values that core::fiyat_bul fills by reference: the price and three discount rates.
struct Fiyatlar {
    double fiyat, iskonto1, iskonto2, iskonto3;
};

} // namespace

// Each test that needs data opens its own firm database and fills it with just the rows its cases
// discuss, so expected numbers can be worked out from the inserts above them. Functions ending in
// _data supply the rows for the test of the same name.
class TestUGenel : public QObject {
    Q_OBJECT
private slots:
    // A series file takes precedence over the invoice numbers in the database, so one left on disk
    // would make invoiceNumbers and proposalsWithoutPrefix fail for no visible reason. It is
    // checked once, before any test runs.
    void initTestCase()
    {
        ui::DialogSeam::instance().setScripted(true);
        for (const QString& f : {core::evrakno_dosyasi(false), core::evrakno_dosyasi(true)})
            QVERIFY2(!QFile::exists(f), qPrintable(f + " left behind"));
    }
    // Qt Test calls this before each test function and each data row, so shown() and last() report
    // only the messages of the current one.
    void init() { ui::DialogSeam::instance().clear(); }

    void priceLookup()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connectionText());
        const QDate gun(2026, 3, 10);
        const QStringList stokKolon{"STOKKOD", "FIYAT1", "FIYAT2", "FIYAT3", "FIYAT4", "FIYAT5", "FIYATPERAKENDE",
                                    "FIYATALIS", "ISKONTO1", "ISKONTO2", "ISKONTO3"};
        // Every price column is the base plus its own offset, so a result names its source: with
        // base 20, 22 is FIYAT2 and 27 is FIYATALIS. The card discounts are 5, 6 and 7 on all
        // cards.
        auto stok = [&](const QString& kod, double taban) {
            return f.ekle("stoktanim", stokKolon,
                          {kod, taban + 1, taban + 2, taban + 3, taban + 4, taban + 5, taban + 6, taban + 7, 5, 6, 7});
        };
        const qint64 s1 = stok("S1", 10), s2 = stok("S2", 20), s3 = stok("S3", 30), s4 = stok("S4", 40),
                     s5 = stok("S5", 50), s6 = stok("S6", 60);
        // AKTIF decides whether a list counts: the lines of PASIF exist but must have no effect.
        const qint64 satis = f.ekle("fiyatliste", {"KOD", "AKTIF"}, {"SATIS", 1});
        const qint64 pasif = f.ekle("fiyatliste", {"KOD", "AKTIF"}, {"PASIF", 0});
        const qint64 alis = f.ekle("fiyatliste", {"KOD", "AKTIF"}, {"ALIS", 1});
        const QStringList kalemKolon{"FIYATLISTEID", "STOKID", "FIYAT", "ISKONTO1", "ISKONTO2", "ISKONTO3",
                                     "ONCELIK", "ILKTARIH", "SONTARIH", "ALTLISTEID"};
        const QVariant yok;
        // Each line leaves ISKONTO2 NULL and sets ISKONTO3 to -1. Both mean that the list has no
        // such discount, so the card's 6 or 7 applies if the account's flag for it is set.
        auto kalem = [&](qint64 liste, qint64 st, const QVariant& fiyat, const QVariant& i1, const QVariant& oncelik,
                         const QVariant& ilk = QVariant(), const QVariant& son = QVariant(), qint64 alt = 0) {
            f.ekle("fiyatlistekalem", kalemKolon, {liste, st, fiyat, i1, yok, -1, oncelik, ilk, son, alt});
        };
        // Has more decimals than the result keeps: the price becomes 12.3457 and the discount
        // 3.33.
        kalem(satis, s1, 12.345678, 3.333, 0);
        // Three competing lines for one stock with priorities 1, 3 and NULL. The second must win
        // with 33, although the third has the higher price. Its ALTLISTEID 42 is read back at the
        // end of the test.
        kalem(satis, s2, 11, 1, 1);
        kalem(satis, s2, 33, 2, 3, yok, yok, 42);
        kalem(satis, s2, 99, 9, yok);
        kalem(satis, s3, 44, yok, yok);
        kalem(satis, s3, 55, yok, -1);
        // Its high priority 9 must not help: the line ended at 23:59 the day before, so the price
        // falls back to the card.
        kalem(satis, s4, 50, yok, 9, yok, QDateTime(gun.addDays(-1), QTime(23, 59)));
        // Validity is judged from the start of the day, although the lookup is made at 15:30. A
        // start at 10:00 today is later than midnight, so the priority 5 line is out; an end at
        // 00:00 today still counts, so 61 wins with priority 1.
        kalem(satis, s5, 60, yok, 5, QDateTime(gun, QTime(10, 0)));
        kalem(satis, s5, 61, yok, 1, yok, QDateTime(gun, QTime(0, 0)));
        // Zero means different things per field: price 0 gives way to the card's 62, while
        // discount 0 replaces the card's 5.
        kalem(satis, s6, 0, 0, 0);
        kalem(pasif, s1, 77, 1, 0);
        kalem(alis, s1, 8.123456, 1.5, 0);
        const QStringList cariKolon{"CHKOD", "FIYATLISTEID", "ALISFIYATLISTEID", "FIYATKRITERI", "ISKONTO1VAR",
                                    "ISKONTO2VAR", "ISKONTO3VAR", "KDVKRITERI"};
        // The three flags decide whether a card discount may fill in for one the list lacks. With
        // a flag off and no list value, the caller's variable stays untouched.
        auto cari = [&](const QString& kod, qint64 liste, qint64 alisListe, int kriter, bool i1, bool i2, bool i3,
                        int kdv = 0) {
            return f.ekle("chtanim", cariKolon, {kod, liste, alisListe, kriter, i1, i2, i3, kdv});
        };
        // The price criterion counts from 0, so 1 selects FIYAT2: S4 gives 40 + 2 = 42. Criterion
        // 6 selects FIYATALIS, and 9 selects nothing.
        const qint64 listeli = cari("A1", satis, 0, 1, true, true, false);
        const qint64 ozel = cari("A2", satis, 0, 1, true, true, true);
        const qint64 pasifListeli = cari("A3", pasif, 0, 0, false, false, false);
        const qint64 alisKriterli = cari("A4", 0, 0, 6, false, false, false);
        const qint64 kriterDokuz = cari("A5", 0, 0, 9, false, false, false);
        const qint64 alisListeli = cari("A6", 0, alis, 3, true, false, false);
        // Special prices for one account and stock. 9.8765 must beat the list price of 12.3457,
        // while the purchase price 1.5 must not appear in any result.
        f.ekle("fiyat", {"STOKID", "CHID", "ALISFIYAT", "SATISFIYAT"}, {s1, ozel, 1.5, 9.8765});
        f.ekle("fiyat", {"STOKID", "CHID", "ALISFIYAT", "SATISFIYAT"}, {s1, alisKriterli, 1.5, 3.25});

        // -9 is a value no lookup yields, so finding it afterwards proves that the call left that
        // output alone.
        const Fiyatlar bos{-9, -9, -9, -9};
        struct Case {
            const char* name;
            qint64 cari, stok;
            bool alis;
            Fiyatlar beklenen;
        };
        const Case cases[] = {
            {"list price 4 decimals, list discount 2, card discount where the list has none", listeli, s1, false,
             {12.3457, 3.33, 6, -9}},
            {"special price as stored, discounts still from the list", ozel, s1, false, {9.8765, 3.33, 6, 7}},
            {"priority 3 beats 1 and NULL", listeli, s2, false, {33, 2, 6, -9}},
            {"NULL priority ranks as 0, above -1", listeli, s3, false, {44, 5, 6, -9}},
            {"ended yesterday: the criterion's card price", listeli, s4, false, {42, 5, 6, -9}},
            {"starts today 10:00: not yet; ends today midnight: still", listeli, s5, false, {61, 5, 6, -9}},
            {"list price 0 is no price, list discount 0 is one", listeli, s6, false, {62, 0, 6, -9}},
            {"inactive list ignored", pasifListeli, s1, false, {11, -9, -9, -9}},
            {"criterion 6 sells at FIYATALIS", alisKriterli, s2, false, {27, -9, -9, -9}},
            {"criterion 9 leaves the price", kriterDokuz, s1, false, bos},
            {"purchase never reads the special price", alisKriterli, s1, true, {17, -9, -9, -9}},
            {"purchase list price and discount", alisListeli, s1, true, {8.1235, 1.5, -9, -9}},
            {"purchase without a list line: FIYATALIS", alisListeli, s2, true, {27, 5, -9, -9}},
            {"missing account sells at FIYAT1", 999999, s1, false, {11, -9, -9, -9}},
            {"missing account buys at FIYATALIS", 999999, s1, true, {17, -9, -9, -9}},
            {"missing stock: card values 0", listeli, 999999, false, {0, 0, 0, -9}},
        };
        // Every case starts from the untouched marks, because the outputs are passed by reference
        // and a value left from the previous case would hide a missing assignment.
        for (const Case& k : cases) {
            Fiyatlar v = bos;
            core::fiyat_bul(k.cari, k.stok, k.alis, v.fiyat, v.iskonto1, v.iskonto2, v.iskonto3,
                            QDateTime(gun, QTime(15, 30)));
            const QString got = QStringList{n(v.fiyat), n(v.iskonto1), n(v.iskonto2), n(v.iskonto3)}.join(u' ');
            const Fiyatlar& e = k.beklenen;
            const QString want = QStringList{n(e.fiyat), n(e.iskonto1), n(e.iskonto2), n(e.iskonto3)}.join(u' ');
            QVERIFY2(got == want, qPrintable(QStringLiteral("%1: %2, expected %3").arg(k.name, got, want)));
        }

        // Starts at -1 so that a written 0 can be told from no write at all.
        qint64 alt = -1;
        const core::FiyatListesiBaglami b{s2, satis, 0, gun};
        // The second argument picks the field: 0 is the price and 3 is ISKONTO3. The winning line
        // of S2 also reports its ALTLISTEID through the pointer.
        QCOMPARE(core::fiyat_listedegeri(b, 0, false, &alt), 33.0);
        QCOMPARE(alt, qint64(42));
        QCOMPARE(core::fiyat_listedegeri(b, 3, false, &alt), -1.0); // ISKONTO3 -1 sets nothing
        // When no line supplies a value, the 42 of the previous call is cleared rather than kept.
        QCOMPARE(alt, qint64(0));
        QCOMPARE(core::fiyat_listedegeri(b, 0, true, &alt), -1.0);  // no purchase list
    }

    // Criterion 1 takes KDVYUZDE2 and 2 takes KDVYUZDE3, while 3 and the unknown 7 mean a rate of
    // 0. For 0, NULL or a missing account the result is -1, which has to stay distinct from a real
    // rate of 0; the card's own 20 is not returned.
    void vatCriterion()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connectionText());
        const qint64 st = f.ekle("stoktanim", {"STOKKOD", "KDVYUZDE", "KDVYUZDE2", "KDVYUZDE3"}, {"S", 20, 8, 18});
        const QVariant criteria[] = {0, 1, 2, 3, 7, QVariant()};
        const double expected[] = {-1, 8, 18, 0, 0, -1};
        for (int i = 0; i < 6; ++i) {
            const qint64 ch = f.ekle("chtanim", {"CHKOD", "KDVKRITERI"}, {QStringLiteral("K%1").arg(i), criteria[i]});
            QVERIFY2(core::ver_carikdvyuzde(ch, st) == expected[i], qPrintable(criteria[i].toString()));
        }
        QCOMPARE(core::ver_carikdvyuzde(999999, st), -1.0);
    }

    // Each discount is taken from what the previous one left, line discounts first and document
    // discounts after them. VAT is worked out on the remaining net amount.
    void cascade_data()
    {
        QTest::addColumn<bool>("dahil");
        QTest::addColumn<QList<double>>("girdi"); // amount, VAT, doc 1, doc 2, line 1, 2, 3, withholding
        QTest::addColumn<QList<double>>("sonuc"); // line 1, 2, 3, doc 1, 2 amounts, net, VAT, gross, withheld
        // The second 10 percent applies to 90, not 100: 100 - 10 - 9 = 81, VAT 81 * 0.18 = 14.58,
        // gross 95.58.
        QTest::newRow("two line discounts, VAT added")
            << false << QList<double>{100, 18, 0, 0, 10, 10, 0, 0} << QList<double>{10, 9, 0, 0, 0, 81, 14.58, 95.58, 0};
        // With the VAT-included flag set, the amount is first divided by 1.18, so 118 gives net
        // 100.
        QTest::newRow("VAT taken out") << true << QList<double>{118, 18, 0, 0, 0, 0, 0, 0}
                                       << QList<double>{0, 0, 0, 0, 0, 100, 18, 118, 0};
        // Withholding is a share of the VAT, 50 percent of 18 = 9. It is reported separately and
        // does not lower the gross of 118.
        QTest::newRow("withholding 50 on VAT 18") << false << QList<double>{100, 18, 0, 0, 0, 0, 0, 50}
                                                  << QList<double>{0, 0, 0, 0, 0, 100, 18, 118, 9};
        QTest::newRow("rate rounded to 6 decimals") << false << QList<double>{100, 0, 0, 0, 12.3456789, 0, 0, 0}
                                                    << QList<double>{12.345679, 0, 0, 0, 0, 87.654321, 0, 87.654321, 0};
        // The line's 50 percent leaves 100, document discount 1 takes 10, and document discount 2
        // takes half of 90. With the document discounts first, the single amounts would differ
        // although the net would still be 45.
        QTest::newRow("document discounts after the line's") << false << QList<double>{200, 10, 10, 50, 50, 0, 0, 0}
                                                             << QList<double>{100, 0, 0, 10, 45, 45, 4.5, 49.5, 0};
        QTest::newRow("rate 100 zeroes the later steps") << false << QList<double>{100, 18, 5, 0, 100, 10, 0, 0}
                                                         << QList<double>{100, 0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("negative rate is a surcharge") << false << QList<double>{100, 0, 0, 0, -10, 0, 0, 0}
                                                      << QList<double>{-10, 0, 0, 0, 0, 110, 0, 110, 0};
    }
    void cascade()
    {
        QFETCH(bool, dahil);
        QFETCH(QList<double>, girdi);
        QFETCH(QList<double>, sonuc);
        core::KalemTutarlari t;
        // Preset to a wrong value, so that the row expecting net 0 passes only if the call really
        // writes it.
        t.net = -1;
        core::kalem_tutarhesapla(dahil, girdi[0], girdi[1], girdi[2], girdi[3], girdi[4], girdi[5], girdi[6], girdi[7], t);
        const QList<double> got{t.kalemIskonto1, t.kalemIskonto2, t.kalemIskonto3, t.iskonto1, t.iskonto2,
                                t.net, t.kdv, t.brut, t.tevkifat};
        for (int i = 0; i < got.size(); ++i)
            QVERIFY2(qAbs(got[i] - sonuc[i]) < 1e-9, qPrintable(QStringLiteral("output %1: %2").arg(i).arg(got[i], 0, 'g', 17)));
        // The single-value function must agree with the full calculation: 0 asks for the gross, 1
        // for the net and 2 for the VAT. It takes no withholding rate, and none of the three
        // amounts depends on one.
        const double tekli[3] = {t.brut, t.net, t.kdv};
        for (int tur = 0; tur < 3; ++tur)
            QCOMPARE(core::kalem_tutarver(tur, dahil, girdi[0], girdi[1], girdi[2], girdi[3], girdi[4], girdi[5], girdi[6]),
                     tekli[tur]);
        // An unknown kind returns 0.
        QCOMPARE(core::kalem_tutarver(3, dahil, girdi[0], girdi[1], girdi[2], girdi[3], girdi[4], girdi[5], girdi[6]), 0.0);
    }

    // The reflected price: each flag takes its own rate, in the order account 1, account 2,
    // line 1, 2, 3; the value and the result rounded to 6 decimals, the rates not.
    void reflectedPrice_data()
    {
        QTest::addColumn<QString>("bayraklar"); // account 1, account 2, line 1, 2, 3
        QTest::addColumn<double>("deger");
        QTest::addColumn<double>("sonuc");
        // Rates: account 10 and 20, line 5, 50 and 12.3456789.
        QTest::newRow("none") << "00000" << 100.0 << 100.0;
        // No flag is set, yet the result changes, because the value itself is rounded before any
        // rate is applied.
        QTest::newRow("value rounded first") << "00000" << 1.23456789 << 1.234568;
        QTest::newRow("account 1") << "10000" << 100.0 << 90.0;
        QTest::newRow("account 2") << "01000" << 100.0 << 80.0;
        QTest::newRow("both accounts") << "11000" << 100.0 << 72.0;
        QTest::newRow("line 2") << "00010" << 100.0 << 50.0;
        // The large value makes the unrounded rate visible: 12.3456789 gives 876543.211, whereas a
        // rate rounded to 12.345679 would give 876543.21. The cascade above does round its rates,
        // so the two calculations can't be swapped.
        QTest::newRow("line 3 unrounded rate") << "00001" << 1000000.0 << 876543.211;
        QTest::newRow("line 3 small value") << "00001" << 0.1 << 0.087654;
        QTest::newRow("all five") << "11111" << 200.0 << 200 * 0.9 * 0.8 * 0.95 * 0.5 * (1 - 0.123456789);
        QTest::newRow("negative value") << "10000" << -50.0 << -45.0;
    }
    void reflectedPrice()
    {
        QFETCH(QString, bayraklar);
        QFETCH(double, deger);
        QFETCH(double, sonuc);
        const auto b = [&](int i) { return bayraklar.at(i) == u'1'; };
        // The account flags come first, then the value and all five rates, and the line flags
        // last. With so many neighbouring bools and numbers, a swapped argument would still
        // compile.
        const double fiyat = core::iskontolu_fiyathesapla(b(0), b(1), deger, 10, 20, 5, 50, 12.3456789, b(2), b(3), b(4));
        // The expected value is rounded to 6 decimals as well, since rows such as "all five" give
        // an unrounded product.
        QVERIFY2(qAbs(fiyat - yuvarla(sonuc, -6)) < 1e-12, qPrintable(QString::number(fiyat, 'g', 17)));
    }

    // The summaries have to walk through all lines of a dataset that a grid is showing. The test
    // puts both the grid and the dataset on the middle row first and then checks that neither has
    // moved.
    void unitSummaries()
    {
        db::Dataset kalemler(QStringList{"ID", "BIRIMAMBALAJ", "MIKTARAMBALAJ", "BIRIM2", "MIKTAR2"});
        kalemler.append({1, "KOLI", 2, "ADET", -3});
        kalemler.append({2, "PAKET", 0, "KG", 1.5});
        kalemler.append({3, "KOLI", 3, "ADET", 1});
        db::DatasetModel model(&kalemler);
        QTableView grid;
        grid.setModel(&model);
        grid.setCurrentIndex(model.index(1, 0));
        kalemler.moveTo(1);
        QListWidget liste;
        auto lines = [&] {
            QStringList l;
            for (int i = 0; i < liste.count(); ++i)
                l << liste.item(i)->text();
            return l;
        };
        // An old entry that has to be gone after the first summary.
        liste.addItem("eski");
        // KOLI adds up to 2 + 3 = 5. PAKET has the total 0 and gets no line.
        core::liste_ambalajtoplam(kalemler, &liste);
        QCOMPARE(lines(), QStringList{"5 KOLI"});
        // A new top-level widget counts as hidden until it is shown, so this proves that the
        // summary made the list visible.
        QVERIFY(!liste.isHidden());
        core::liste_birim2toplam(kalemler, &liste);
        // Here a negative total is listed: -3 + 1 = -2. The decimal sign is a comma.
        QCOMPARE(lines(), (QStringList{"-2 ADET", "1,5 KG"}));
        QCOMPARE(grid.currentIndex().row(), 1);
        QCOMPARE(kalemler.recNo(), 1);
        QCOMPARE(kalemler.integer("ID"), qint64(2));

        // Package totals of 0 and -1 are both left out, unlike the negative total of the second
        // unit above. With no line to show, the list is emptied and hidden.
        db::Dataset sifir(QStringList{"ID", "BIRIMAMBALAJ", "MIKTARAMBALAJ"});
        sifir.append({1, "KOLI", 0});
        sifir.append({2, "PAKET", -1});
        core::liste_ambalajtoplam(sifir, &liste);
        QCOMPARE(liste.count(), 0);
        QVERIFY(liste.isHidden());
    }

    // The digits are counted up in place: leading zeros keep the width, text around them stays,
    // and a number without digits gets a 1 at its end. The 23-digit row shows that the number
    // can't pass through an integer type.
    void increments_data()
    {
        QTest::addColumn<QString>("numara");
        QTest::addColumn<QString>("sonraki");
        QTest::newRow("letters around") << "INV-0099/A" << "INV-0100/A";
        QTest::newRow("grows a digit") << "A99" << "A100";
        QTest::newRow("suffix kept") << "12B" << "13B";
        QTest::newRow("empty") << "" << "1";
        QTest::newRow("letters only") << "ABC" << "ABC1";
        QTest::newRow("10 digits, no 32-bit wrap") << "9999999999" << "10000000000";
        QTest::newRow("past 64 bits") << "X99999999999999999999999" << "X100000000000000000000000";
    }
    void increments()
    {
        QFETCH(QString, numara);
        QFETCH(QString, sonraki);
        QCOMPARE(core::evrakno_artir(numara), sonraki);
    }

    // Which invoices feed a series depends on type, account and column, so the rows below are a
    // mix of counted and ignored ones. The expected numbers hold only if every ignored row, most
    // of them with higher numbers, really stays out.
    void invoiceNumbers()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connectionText());
        const qint64 normal = f.ekle("chtanim", {"CHKOD", "EFATURA_KULLANIYOR"}, {"C1", 0});
        const qint64 efatura = f.ekle("chtanim", {"CHKOD", "EFATURA_KULLANIYOR"}, {"C2", 1});
        auto fatura = [&](const QVariant& no, const QVariant& irsaliye, int tur, qint64 ch) {
            f.ekle("fatura", {"FATURANO", "IRSALIYENO", "ISLEMTIPI", "CHID"}, {no, irsaliye, tur, ch});
        };
        fatura("ABCDE000517", QVariant(), 11, normal);
        fatura("AB000001", QVariant(), 6, normal);
        fatura("B999999", QVariant(), 3, normal);
        // One invoice can continue two series: 122 in the invoice numbers and 400 in the waybill
        // numbers.
        fatura("A000122", "A000400", 2, normal);
        fatura("A000123", QVariant(), 9, normal);
        fatura("A000200", "A000500", 2, efatura); // e-invoice: only its waybill number counts
        fatura("A000300", "A000600", 1, normal);  // purchase: outside the series
        fatura("A000900", QVariant(), 2, 999999);    // no such account: outside the new-number series
        fatura("QWERTYUIO1", QVariant(), 2, normal); // no digit among the first eight

        // A prefix has to match the whole letter part: A continues 123 and is not disturbed by
        // AB000001 or ABCDE000517. B999999 starts again at 1. An unused prefix such as Z comes
        // back unchanged, and _ and % are ordinary characters, not SQL wildcards.
        struct Case {
            bool irsaliye;
            const char* onEk;
            const char* beklenen;
        } const cases[] = {
            {false, "A", "A000124"},        {true, "A", "A000501"},
            {false, "B", "B000001"},        {false, "ABCDE", "ABCDE000518"},
            {false, "Z", "Z"},              {false, "A_", "A_"},
            {false, "%", "%"},              {false, "AB", "AB000002"},
        };
        for (const Case& k : cases)
            QCOMPARE(core::evrakno_faturayeni(k.irsaliye, s(k.onEk)), s(k.beklenen));
        QVERIFY(ui::DialogSeam::instance().shown().isEmpty()); // no earlier number: silently

        // Without a prefix argument the most recently entered number continues, not the largest,
        // as B999999 is larger. Here the invoice with the missing account does count, and the last
        // row is passed over for lack of an early digit.
        QCOMPARE(core::evrakno_faturasonraki(false), QStringLiteral("A000901"));
        QCOMPARE(core::evrakno_faturasonraki(true), QStringLiteral("A000501"));

        {
            // The first line of the file decides, even against the requested prefix A, and the
            // second line is ignored. The Windows line end must not become part of the number.
            SeriDosyasi dosya(core::evrakno_dosyasi(false), "FF000041\r\nA000999\r\n");
            QCOMPARE(core::evrakno_faturayeni(false, "A"), QStringLiteral("FF000042"));
            QCOMPARE(core::evrakno_faturayeni(true, "A"), QStringLiteral("A000501")); // the waybill series stays
        }
        {
            // An empty first line still takes over from the database: the result is 2 and not
            // A000501.
            SeriDosyasi dosya(core::evrakno_dosyasi(true), "\n");
            QCOMPARE(core::evrakno_faturayeni(true, "A"), QStringLiteral("2"));
        }
        {
            // A number from the file grows to eleven digits, whereas the series in the database
            // goes back to 1 after 999999.
            SeriDosyasi dosya(core::evrakno_dosyasi(false), "9999999999");
            QCOMPARE(core::evrakno_faturayeni(false, "A"), QStringLiteral("10000000000"));
        }
        {
            // The file is read as Windows-1254, where Ş is a single byte, so the test has to write
            // it in that encoding.
            SeriDosyasi dosya(core::evrakno_dosyasi(false), text::toCp1254(s("ŞB000009")));
            QCOMPARE(core::evrakno_faturayeni(false, ""), s("ŞB000010"));
        }
        // All guards are gone by now, so the database series must be back.
        QCOMPARE(core::evrakno_faturayeni(false, "A"), QStringLiteral("A000124"));
    }

    // Without a prefix the newest number of the whole series continues, on either engine, and
    // 999999 wraps to 1.
    void proposalsWithoutPrefix()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connectionText());
        const qint64 ch = f.ekle("chtanim", {"CHKOD", "EFATURA_KULLANIYOR"}, {"C1", 0});
        f.ekle("fatura", {"FATURANO", "IRSALIYENO", "ISLEMTIPI", "CHID"}, {"SF000041", "IR999999", 2, ch});
        f.ekle("carihareket", {"TIP", "EVRAKNO", "SIRA"}, {"N1", "KS000041", 1});
        f.ekle("carihareket", {"TIP", "EVRAKNO", "SIRA"}, {"N2", "999999", 1});
        // A null QString and an empty one are different values in Qt, and both must mean "no
        // prefix".
        for (const QString& bos : {QString(), QStringLiteral("")}) {
            QCOMPARE(core::evrakno_faturayeni(false, bos), QStringLiteral("SF000042"));
            QCOMPARE(core::evrakno_faturayeni(true, bos), QStringLiteral("IR000001"));
            // Transactions drop the letters when no prefix is given: KS000041 continues as 000042,
            // while the invoice above keeps its SF.
            QCOMPARE(core::evrakno_cariyeni("N1", bos), QStringLiteral("000042"));
            QCOMPARE(core::evrakno_cariyeni("N2", bos), QStringLiteral("000001"));
        }
        QVERIFY(ui::DialogSeam::instance().shown().isEmpty());
    }

    void transactionNumbers()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connectionText());
        // SIRA is 1 unless given, which marks the row as the main one of its document for the
        // duplicate check below.
        auto hareket = [&](const QString& tip, const QVariant& no, const QVariant& sira = 1) {
            return f.ekle("carihareket", {"TIP", "EVRAKNO", "SIRA"}, {tip, no, sira});
        };
        hareket("N1", "K5");
        hareket("N1", "K17");
        hareket("N2", "K99");
        hareket("N1", "L000300");
        hareket("N1", "ABCDEFGHI1"); // no digit among the first eight
        // Only rows of the same type count, so N2's K99 is ignored, and K17 is followed by 18
        // filled up to six digits.
        QCOMPARE(core::evrakno_cariyeni("N1", "K"), QStringLiteral("K000018"));
        QCOMPARE(core::evrakno_cariyeni("N1", "L"), QStringLiteral("L000301"));
        QVERIFY(ui::DialogSeam::instance().shown().isEmpty());
        // With no earlier number the prefix is returned and a message is shown; the invoice
        // function does the same without a message.
        QCOMPARE(core::evrakno_cariyeni("N3", "K"), QStringLiteral("K"));
        QCOMPARE(ui::DialogSeam::instance().last().text, s("Bu seriden düzenlenmiş bir evrak numarası bulunamadı"));
        // If _ worked as a wildcard, K17 would match here and a number would come back.
        QCOMPARE(core::evrakno_cariyeni("N1", "K_"), QStringLiteral("K_"));
        {
            SeriDosyasi dosya(core::evrakno_caridosyasi("N1"), "KS000041\n");
            QCOMPARE(core::evrakno_cariyeni("N1", "KS"), QStringLiteral("KS000042"));
            // The file supplies only the running number, 41 + 1, and the requested prefix goes in
            // front. Invoice files work differently: there the file's own prefix wins.
            QCOMPARE(core::evrakno_cariyeni("N1", "T"), QStringLiteral("T000042")); // the prefix stays
        }
        QCOMPARE(core::evrakno_carisonraki("N1"), QStringLiteral("L000301"));
        // Plain counting up keeps the existing width, so K99 becomes K100, not K000100.
        QCOMPARE(core::evrakno_carisonraki("N2"), QStringLiteral("K100"));
        QCOMPARE(core::evrakno_carisonraki("N9"), QString());

        // Two rows of one document share the number E1. Only rows with SIRA 1 count as holders of
        // a number, and the row whose ID is passed is left out: asked for ana there is no other
        // holder, asked for bacak there is. SIRA 2 alone or NULL does not occupy a number.
        const qint64 ana = hareket("KS", "E1", 1), bacak = hareket("KS", "E1", 2);
        hareket("BN", "E2", 2);
        hareket("BN", "E3", QVariant());
        struct Case {
            const char* tip;
            const char* no;
            qint64 id;
            bool var;
        } const cases[] = {
            {"KS", "E1", ana, false}, {"KS", "E1", bacak, true}, {"KS", "E1", 0, true},
            {"BN", "E2", 0, false},   {"BN", "E3", 0, false},    {"BN", "E1", 0, false},
            {"KS", "", 0, false},
        };
        for (const Case& k : cases)
            QVERIFY2(core::carihareket_numaravarmi(k.tip, k.no, k.id) == k.var, k.no);
    }

    void invoiceDuplicates()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connectionText());
        const qint64 id = f.ekle("fatura", {"FATURANO", "ISLEMTIPI"}, {"F1", 1});
        // A stored empty number, so that the last check shows that empty numbers don't count as
        // duplicates even when one exists.
        f.ekle("fatura", {"FATURANO", "ISLEMTIPI"}, {"", 2});
        // An invoice being saved again must not collide with itself; ID 0 stands for one not saved
        // yet.
        QVERIFY(!core::fatura_numaravarmi("F1", id));
        QVERIFY(core::fatura_numaravarmi("F1", 0));
        QVERIFY(!core::fatura_numaravarmi("F2", 0));
        QVERIFY(!core::fatura_numaravarmi("", 0));
    }

    void cardCodes()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connectionText());
        // The order of entry matters. With a prefix the highest code continues, so ST0099 counts
        // although ST0050 came later. Without one the last active card continues, which is ABC and
        // not X999.
        for (const char* kod : {"ST0099", "ST0050", "X999", "999", "ABC"})
            f.ekle("stoktanim", {"STOKKOD", "AKTIF"}, {kod, 1});
        // Entered last but inactive; if it counted, the empty prefix would give ZZ6.
        f.ekle("stoktanim", {"STOKKOD", "AKTIF"}, {"ZZ5", 0});
        f.ekle("chtanim", {"CHKOD", "CHMUSTERITIP"}, {"C001", s("Alıcı")});
        f.ekle("chtanim", {"CHKOD", "CHMUSTERITIP"}, {"C005", "Kasa"});
        // SQL that is appended to the query's condition, hence the leading "and". It keeps the
        // Kasa account C005 out, so C is followed by C002 and not C006.
        const QString alicilar =
            s("and ((CHMUSTERITIP='Alıcı') or (CHMUSTERITIP='Satıcı') or (CHMUSTERITIP='Alıcı+Satıcı'))");
        struct Case {
            const char* kolon;
            const char* tablo;
            QString ek;
            const char* onEk;
            const char* beklenen;
        } const cases[] = {
            {"STOKKOD", "stoktanim", "", "ST", "ST0100"}, {"STOKKOD", "stoktanim", "", "9", "1000"},
            {"STOKKOD", "stoktanim", "", "AB", "ABC1"},   {"STOKKOD", "stoktanim", "", "Q", "1"},
            {"STOKKOD", "stoktanim", "", "S_", "1"},      {"STOKKOD", "stoktanim", "", "", "ABC1"},
            {"CHKOD", "chtanim", alicilar, "C", "C002"},
        };
        for (const Case& k : cases)
            QCOMPARE(core::kartkodu_yeni(k.kolon, k.tablo, k.ek, s(k.onEk)), s(k.beklenen));
        // An empty table gives an empty text, unlike an unmatched prefix, which gives "1".
        QCOMPARE(core::kartkodu_yeni("KOD", "barkodtanim", "", ""), QString()); // no active card
    }

    void barcodes()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connectionText());
        // Positions count from 1. In 1234567007505 the first 7 characters are the code and the 5
        // from position 8 are the quantity, 00750; the last digit belongs to neither. Quantity is
        // 750 * multiplier 1 / 1000 = 0.75.
        const qint64 terazi = f.ekle(
            "stoktanim",
            {"STOKKOD", "BARKOD1", "BARKOD1TERAZIVAR", "BARKOD1KODBASLANGIC", "BARKOD1KODBOY",
             "BARKOD1MIKTARBASLANGIC", "BARKOD1MIKTARBOY", "BARKOD1TERAZICARPAN", "BARKOD1BIRIMID"},
            {"T", "1234567", 1, 1, 7, 8, 5, 1, 3});
        const qint64 koli = f.ekle("stoktanim",
                                   {"STOKKOD", "BARKOD1", "BARKOD1TERAZIVAR", "BARKOD1MIKTAR", "BARKOD1BIRIMID",
                                    "BARKOD2", "BARKOD2TERAZIVAR", "BARKOD2MIKTAR", "BARKOD2BIRIMID"},
                                   {"K", "K1", 0, 1, 1, "8690000000012", 0, 12, 4});
        const qint64 kendi = f.ekle("stoktanim", {"STOKKOD", "BARKOD1", "BARKOD1TERAZIVAR", "BARKOD1MIKTAR"},
                                    {"O", "555", 0, 2});
        const qint64 bayraksiz = f.ekle("stoktanim", {"STOKKOD", "BARKOD1", "BARKOD1TERAZIVAR", "BARKOD1MIKTAR"},
                                        {"N", "444", QVariant(), 3});
        // 555 is also the own barcode of another card, so this row tests which of the two is found
        // first.
        f.ekle("barkod", {"STOKID", "BARKOD1", "BARKOD2"}, {koli, "555", "888"});
        // The empty second barcode must not be found when an empty text is scanned.
        f.ekle("barkod", {"STOKID", "BARKOD1", "BARKOD2"}, {koli, "777", ""});

        // slot is 1 for the first barcode of a card and 0 for the second. An extra barcode borrows
        // quantity and unit from the card's slot of the same position: 777 takes slot 1 and 888
        // takes slot 2.
        struct Case {
            const char* name;
            const char* barkod;
            qint64 stok;
            int slot;
            double miktar;
            qint64 birim;
        } const cases[] = {
            {"scale barcode", "1234567007505", terazi, 1, 0.75, 3},
            {"letters in the quantity", "12345670A7B05", terazi, 1, 0, 3},
            {"ordinary slot 2", "8690000000012", koli, 0, 12, 4},
            {"own slot 1 beats an extra barcode", "555", kendi, 1, 2, 0},
            {"extra barcode, the card's slot 1", "777", koli, 1, 1, 1},
            {"extra barcode, the card's slot 2", "888", koli, 0, 12, 4},
            {"NULL scale flag found as an ordinary barcode", "444", bayraksiz, 1, 3, 0},
            {"unknown", "000", 0, 1, -1, -1},
            {"empty text", "", 0, 1, -1, -1},
        };
        // Expected sounds so far, one for each barcode not found. Comparing the totals also
        // catches a sound made by a successful scan.
        int beklenenSes = 0;
        for (const Case& k : cases) {
            // Marks that no successful case expects. A failed scan sets slot to 1 but leaves
            // quantity and unit at -1.
            unsigned char slot = 7;
            double miktar = -1;
            qint64 birim = -1;
            const qint64 id = core::barkod_coz(k.barkod, slot, miktar, birim);
            beklenenSes += k.stok == 0 ? 1 : 0;
            const QString got = QStringLiteral("%1 %2 %3 %4 sounds %5").arg(id).arg(slot).arg(n(miktar)).arg(birim).arg(f.sesler);
            const QString want = QStringLiteral("%1 %2 %3 %4 sounds %5")
                                     .arg(k.stok).arg(k.slot).arg(n(k.miktar)).arg(k.birim).arg(beklenenSes);
            QVERIFY2(got == want, qPrintable(QStringLiteral("%1: %2, expected %3").arg(k.name, got, want)));
        }

        // The scanned 750 is multiplied first and divided by 1000 afterwards: 750 * 10000000 =
        // 7500000000 no longer fits 32 bits, and the result must still be 7500000. A multiplier of
        // 0 gives 0.
        const double carpanlar[] = {10, 0, 10000000}; // the last overflows 32 bits
        const double miktarlar[] = {7.5, 0, 7500000};
        for (int i = 0; i < 3; ++i) {
            QVERIFY(f.c.exec("UPDATE stoktanim SET BARKOD1TERAZICARPAN=? WHERE ID=?", {carpanlar[i], terazi}));
            unsigned char slot = 0;
            double miktar = -1;
            qint64 birim = 0;
            QCOMPARE(core::barkod_coz("1234567007505", slot, miktar, birim), terazi);
            QCOMPARE(miktar, miktarlar[i]);
        }
    }

    // A scale card whose code or quantity length or start was typed negative ("-7") stops no
    // scan: every scale card's code stretch is cut in each lookup, and PostgreSQL refused the
    // whole statement ("negative substring length not allowed"), so no barcode of the firm
    // resolved any more. A negative start was read from the end of the barcode on SQLite and
    // from before its start on PostgreSQL, so the same scan found a card on one engine only.
    // The broken code stretch matches nothing; a broken quantity stretch reads 0.
    void scaleCardWithNegativeStretch()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connectionText());
        // The multiplier is 1 and the fixed quantity 2 on each card, so a result of 2 shows that
        // the barcode was treated as an ordinary one.
        const auto kart = [&f](const char* kod, const char* barkod, int terazi, int kodBas, int kodBoy, int miktarBas,
                               int miktarBoy) {
            return f.ekle("stoktanim",
                          {"STOKKOD", "BARKOD1", "BARKOD1TERAZIVAR", "BARKOD1KODBASLANGIC", "BARKOD1KODBOY",
                           "BARKOD1MIKTARBASLANGIC", "BARKOD1MIKTARBOY", "BARKOD1TERAZICARPAN", "BARKOD1MIKTAR"},
                          {kod, barkod, terazi, kodBas, kodBoy, miktarBas, miktarBoy, 1, 2});
        };
        kart("BOZUKKOD", "2800999", 1, 1, -7, 8, 5);
        const qint64 bozukMiktar = kart("BOZUKMIKTAR", "2800888", 1, 1, 7, 8, -5);
        kart("EKSIKODBAS", "2800777", 1, -13, 7, 8, 5); // the first 7 of 13, counted from the end
        // Read from the end, the last five characters of 2800666012505 would give 12.505, so the
        // expected 0 shows that a negative start is not taken that way.
        const qint64 eksiMiktarBas = kart("EKSIMIKTARBAS", "2800666", 1, 1, 7, -5, 5);
        const qint64 terazi = kart("TERAZI", "2800123", 1, 1, 7, 8, 5);
        // Has code and quantity positions but no scale flag, so they must be ignored.
        const qint64 sabit = kart("SABIT", "8690000000012", 0, 1, 7, 8, 5);
        const qint64 ek = kart("EK", "", 0, 1, 7, 8, 5);
        f.ekle("barkod", {"STOKID", "BARKOD1", "BARKOD2"}, {ek, "08690504001234", ""});
        // All cards are in the table during each scan, so the first three cases show that intact
        // cards are still found beside the broken ones. A broken code finds no card and leaves the
        // quantity at -1; a broken quantity finds the card with 0.
        struct Case {
            const char* barkod;
            qint64 stok;
            double miktar;
        } const cases[] = {
            {"2800123012505", terazi, 1.25},
            {"8690000000012", sabit, 2},
            {"08690504001234", ek, 2},
            {"2800888012505", bozukMiktar, 0},
            {"2800999012505", 0, -1},
            {"2800777012505", 0, -1},
            {"2800666012505", eksiMiktarBas, 0},
        };
        for (const Case& k : cases) {
            unsigned char slot = 7;
            double miktar = -1;
            qint64 birim = -1;
            qint64 id = -1;
            // Caught here so that a refused statement is reported together with the barcode that
            // caused it.
            try {
                id = core::barkod_coz(k.barkod, slot, miktar, birim);
            } catch (const core::DbError& e) {
                QFAIL(qPrintable(QStringLiteral("%1: %2").arg(k.barkod, e.message())));
            }
            QVERIFY2(id == k.stok && miktar == k.miktar,
                     qPrintable(QStringLiteral("%1: %2 %3").arg(k.barkod).arg(id).arg(miktar)));
        }
    }
};

// Built with Qt Widgets, this macro creates a QApplication, which the list and table widgets in
// unitSummaries need.
QTEST_MAIN(TestUGenel)
#include "test_u_genel.moc"
