// The document save on the run's engine: the rows a new sales invoice writes, the kinds'
// variants, the line arithmetic, the re-save with its log row and kept creator, the warehouse
// guard, a failed line insert that leaves every table as it was, the merged invoice over its
// waybills' rows, the order marks, and the state re-read.
#include "invoices/invoice_lines.h"
#include "invoices/invoice_store.h"

#include "db/connection.h"
#include "dbupdate/firm_test_database.h"

#include <QTest>

using namespace invoices;

namespace {

// Saves invoices and waybills through InvoiceStore into a test firm database and compares the
// stored rows, read back with plain SQL, with worked numbers. A typical test wraps the open
// connection in Ortam, lets hazirla fill a store with values and lines, calls yeniKaydet, and then
// queries the tables; re-save tests go on to duzeltKaydet with the same store or one loaded by
// yukle. The totals are computed before the save, so a test that changes lines, discounts or the
// VAT flag after hazirla and compares totals has to call toplamlariYenile again. Many queries have
// no WHERE, so they rely on the database holding no documents but the test's own.
QString s(const char* t) { return QString::fromUtf8(t); }

// One line as the test tables write it. The tables use positional braces, so the field order is
// part of their meaning: {StokKalemi, 1, 10, 18, 0, 0, 1, 9} is quantity 1 at price 10 with 18
// percent VAT, no discounts, card 1, warehouse 9. A new field belongs at the end.
struct Kalem {
    int tip = StokKalemi;
    double miktar = 1, fiyat = 0, kdv = 18, ki1 = 0, ki2 = 0;
    // A depo of 0 gives the line no warehouse of its own, and the stored row then carries the
    // document's.
    qint64 stok = 1, depo = 0;
};

// Writes through the dataset's current record, so the append has to come before the values. It
// leaves the totals alone; the caller refreshes them once its lines are in.
void kalemEkle(InvoiceStore& f, const Kalem& k)
{
    db::Dataset& rx = f.rx();
    rx.append();
    rx.setValue(s("KALEMTIP"), k.tip);
    // Counted after the append, so the first line gets 1; after a clear the numbering starts at 1
    // again.
    rx.setValue(s("ID"), rx.recordCount());
    rx.setValue(s("STOKID"), k.stok);
    rx.setValue(s("DEPOID"), k.depo);
    rx.setValue(s("KOD"), s("K%1").arg(k.stok));
    rx.setValue(s("ISIM"), s("Çay"));
    rx.setValue(s("BIRIM"), s("Adet"));
    rx.setValue(s("BIRIM2"), s("Adet"));
    rx.setValue(s("MIKTAR"), k.miktar);
    // Both units are the same here, so the second quantity and price equal the first.
    rx.setValue(s("MIKTAR2"), k.miktar);
    rx.setValue(s("FIYAT"), k.fiyat);
    rx.setValue(s("FIYAT2"), k.fiyat);
    // The plain product before discounts and VAT, for example 5 x 10 = 50.
    rx.setValue(s("TUTAR"), k.miktar * k.fiyat);
    rx.setValue(s("KDVYUZDE"), k.kdv);
    rx.setValue(s("KI1"), k.ki1);
    rx.setValue(s("KI2"), k.ki2);
    rx.setValue(s("KI3"), 0);
    rx.setValue(s("TEVKIFAT"), 0);
}

// A new document of kind `tip` for account 7 in warehouse 3 with these lines, totals computed.
void hazirla(InvoiceStore& f, const char* tip, const QList<Kalem>& kalemler)
{
    f.yeniEvrak(s(tip));
    // A reference into the store: the assignments below change the document itself, with no step
    // to hand them back.
    InvoiceValues& v = f.degerler();
    v.cariId = 7;
    v.faturaNo = s("A-1001");
    v.irsaliyeNo = s("I-55");
    // The three dates differ on purpose of comparison: a column filled from the wrong date shows,
    // as the FB rows of kindVariants rely on.
    v.tarih = QDate(2026, 3, 14);
    v.irsaliyeTarih = QDate(2026, 3, 13);
    v.vadeTarih = QDate(2026, 4, 14);
    v.aciklama = s("Şubat siparişi");
    v.depoId = 3;
    for (const Kalem& k : kalemler)
        kalemEkle(f, k);
    // Has to follow the lines, because the totals are computed from them.
    f.toplamlariYenile();
}

// Short forms for reading the tables back. It holds a reference to the connection, so the test
// database must outlive it.
struct Ortam {
    db::Connection& c;
    explicit Ortam(db::Connection& baglanti) : c(baglanti) {}
    QVariant deger(const QString& sql, const QVariantList& p = {}) { return c.scalar(sql, p); }
    double sayi(const QString& sql, const QVariantList& p = {}) { return deger(sql, p).toDouble(); }
    db::Dataset satirlar(const QString& sql, const QVariantList& p = {}) { return c.query(sql, p); }
    // A fingerprint of the tables a save writes: five row counts and the sum of the stock amounts.
    // Two equal lists mean that a refused or rolled back save neither added nor removed rows in
    // them.
    QList<qint64> sayimlar()
    {
        QList<qint64> n;
        for (const char* t : {"fatura", "carihareket", "stokhareket", "gelirgiderkalem", "log"})
            n << deger(s("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))).toLongLong();
        // The counts alone would miss a row rewritten with another amount. SUM over an empty table
        // is NULL, which COALESCE turns into 0.
        n << deger(s("SELECT COALESCE(SUM(TUTAR),0) FROM stokhareket")).toLongLong();
        return n;
    }
};

// A store whose checks are followed by another clerk's change of the stored row, committed
// before the save's transaction begins: the moment two clerks saving at once race for.
class YarisanStore : public InvoiceStore {
public:
    using InvoiceStore::InvoiceStore;
    // Needs exactly one placeholder, which receives the document's ID. While it is empty the store
    // behaves like its base class, so the document can first be saved undisturbed.
    QString baskaKatip; // the other clerk's statement, the document's ID bound
protected:
    // The base checks run against the old state and pass, then the row changes, and the result
    // still says the save may go on. The save therefore continues on an answer that is already out
    // of date.
    bool kontrol(QString& hata) override
    {
        if (!InvoiceStore::kontrol(hata))
            return false;
        // QVERIFY returns without a value and cannot be used in a function returning bool, so a
        // failing statement ends the test program instead of letting the race go untested.
        if (!baskaKatip.isEmpty() && !connection().exec(baskaKatip, {id()}))
            qFatal("%s", qPrintable(connection().lastError()));
        return true;
    }
};

// Amount columns keep four decimals on PostgreSQL.
bool yakin(double a, double b) { return qAbs(a - b) < 1e-4; }

} // namespace

// Lets Kalem travel in a QVariant through the test data columns. The macro specialises a Qt
// template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Kalem)

class TestInvoiceStore : public QObject {
    Q_OBJECT
private slots:
    // Follows one line of 5 x 10 at 18 percent through the account movement, the header and the
    // stock row: 50 net, 9 VAT, 59 in total.
    void newSalesInvoice()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection());
        InvoiceStore f(o.c);
        hazirla(f, "F2", {{StokKalemi, 5, 10}});
        QVERIFY2(f.yeniKaydet(s("ayse")), qPrintable(f.hata()));
        const qint64 id = f.id();
        // The save leaves both new IDs in the store, the document's and its account movement's.
        QVERIFY(id > 0 && f.cariIslemId() > 0);
        QVERIFY(!f.kapaliFaturaNakitGerekli());

        db::Dataset ch = o.satirlar(s("SELECT * FROM carihareket"));
        QCOMPARE(ch.recordCount(), 1);
        QCOMPARE(ch.text(s("TIP")), s("F2"));
        QCOMPARE(ch.integer(s("ISLEMTIPI")), 1);
        QCOMPARE(ch.text(s("ISLEMTIPIA")), s("Fatura"));
        // A sale debits the account with the total including VAT, 50 + 9 = 59; the purchase kind
        // F1 puts the same 59 into ALACAK.
        QCOMPARE(ch.number(s("BORC")), 59.0);
        QCOMPARE(ch.number(s("ALACAK")), 0.0);
        QCOMPARE(ch.integer(s("SIRA")), 1);
        QCOMPARE(ch.text(s("EVRAKNO")), s("A-1001"));
        QCOMPARE(ch.integer(s("ODENDIMI")), 0);
        QCOMPARE(ch.text(s("ODENDIMIA")), s("Hayır"));
        QCOMPARE(ch.text(s("KKULLANICI")), s("ayse"));
        // The movement refers to itself: ISLEMID repeats the row's own ID, and resave checks that
        // it survives an update.
        QCOMPARE(ch.integer(s("ISLEMID")), ch.integer(s("ID")));
        QVERIFY(!ch.isNull(s("KTARIHSAAT")));

        db::Dataset fa = o.satirlar(s("SELECT * FROM fatura WHERE ID=?"), {id});
        QCOMPARE(fa.integer(s("ISLEMTIPI")), 2);
        QCOMPARE(fa.text(s("ISLEMTIPIA")), s("Satış"));
        QCOMPARE(fa.integer(s("DURUM")), 1);
        QCOMPARE(fa.text(s("DURUMA")), s("Faal"));
        // The link from the header to its account movement; a waybill, which has no movement,
        // stores 0 here.
        QCOMPARE(fa.integer(s("CHISLEMID")), ch.integer(s("ID")));
        QCOMPARE(fa.number(s("MATRAHTOPLAM")), 50.0);
        QCOMPARE(fa.number(s("KDVTOPLAM")), 9.0);
        QCOMPARE(fa.number(s("FATURATOPLAM")), 59.0);
        QCOMPARE(fa.text(s("KKULLANICI")), s("ayse"));
        QCOMPARE(fa.text(s("ACIKLAMA")), s("Şubat siparişi"));
        QCOMPARE(fa.dateTime(s("VADETARIH")).date(), QDate(2026, 4, 14));
        // The time depends on when the test runs, so its length is checked and not its value.
        QCOMPARE(fa.text(s("SAAT")).size(), 8);

        db::Dataset sh = o.satirlar(s("SELECT * FROM stokhareket WHERE FATURAID=?"), {id});
        QCOMPARE(sh.recordCount(), 1);
        QCOMPARE(sh.text(s("GC")), s("Çıkış"));
        // The quantity goes into the column of its direction and the other one holds 0. A negative
        // quantity swaps them, as kindVariants shows.
        QCOMPARE(sh.number(s("CIKANMIKTAR")), 5.0);
        QCOMPARE(sh.number(s("GIRENMIKTAR")), 0.0);
        QCOMPARE(sh.text(s("TIP")), s("F2"));
        QCOMPARE(sh.integer(s("ISLEMTIPI")), 2);
        QCOMPARE(sh.text(s("ISLEMTIPIA")), s("Fatura"));
        QCOMPARE(sh.number(s("TUTAR")), 50.0);
        QCOMPARE(sh.number(s("KDVMIKTAR")), 9.0);
        QCOMPARE(sh.number(s("TOTAL")), 59.0);
        QCOMPARE(sh.integer(s("SIRA")), 1);
        // The line was added with warehouse 0, so this 3 comes from the document.
        QCOMPARE(sh.integer(s("DEPOID")), 3);
        QCOMPARE(sh.integer(s("CHID")), 7);
    }

    // The rows share one small document and differ in kind, lines and the single value they read
    // back, so a new rule can be covered by one more row.
    void kindVariants_data()
    {
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QList<Kalem>>("kalemler");
        QTest::addColumn<QString>("sorgu");     // one value read back
        // The variant's type selects the comparison in kindVariants: 0 compares whole numbers, 0.0
        // allows a small difference, a QDate compares the day, and a string compares text.
        QTest::addColumn<QVariant>("beklenen");
        const QList<Kalem> bir = {{StokKalemi, 5, 10}};
        QTest::newRow("I2 no movement") << s("I2") << bir << s("SELECT COUNT(*) FROM carihareket") << QVariant(0);
        QTest::newRow("I2 CHISLEMID") << s("I2") << bir << s("SELECT CHISLEMID FROM fatura") << QVariant(0);
        QTest::newRow("I2 row kind") << s("I2") << bir << s("SELECT ISLEMTIPI||' '||ISLEMTIPIA||' '||TIP FROM stokhareket")
                                     << QVariant(s("4 İrsaliye I2"));
        QTest::newRow("F1 credit") << s("F1") << bir << s("SELECT ALACAK FROM carihareket") << QVariant(59.0);
        QTest::newRow("F1 no debit") << s("F1") << bir << s("SELECT BORC FROM carihareket") << QVariant(0.0);
        QTest::newRow("F1 entry") << s("F1") << bir << s("SELECT GC FROM stokhareket") << QVariant(s("Giriş"));
        // hazirla sets the due date to 14 April, but FB stores the document's own 14 March. Its
        // waybill date changes from 13 to 14 March in the same way, and the waybill number I-55 is
        // dropped.
        QTest::newRow("FB due") << s("FB") << bir << s("SELECT VADETARIH FROM fatura") << QVariant(QDate(2026, 3, 14));
        QTest::newRow("FB waybill date") << s("FB") << bir << s("SELECT IRSALIYETARIH FROM fatura")
                                         << QVariant(QDate(2026, 3, 14));
        QTest::newRow("FB waybill no") << s("FB") << bir << s("SELECT IRSALIYENO FROM fatura") << QVariant(QString());
        // COALESCE makes a NULL and an empty TIP count as the same answer.
        QTest::newRow("F7 stock line TIP") << s("F7") << bir << s("SELECT COALESCE(TIP,'') FROM stokhareket")
                                           << QVariant(QString());
        // An expense line keeps its negative sign, unlike a stock line. The price includes VAT for
        // F6, so -2 x 10 = -20 is the TOTAL and -20 / 1.18 = -16.95 the TUTAR.
        const QList<Kalem> gider = {{GelirGiderKalemi, -2, 10}};
        QTest::newRow("expense -2 MIKTAR") << s("F6") << gider << s("SELECT MIKTAR FROM gelirgiderkalem") << QVariant(-2.0);
        QTest::newRow("expense -2 TUTAR") << s("F6") << gider << s("SELECT TUTAR FROM gelirgiderkalem")
                                          << QVariant(-20.0 / 1.18);
        QTest::newRow("expense -2 TOTAL") << s("F6") << gider << s("SELECT TOTAL FROM gelirgiderkalem") << QVariant(-20.0);
        // A negative stock line on a sale turns into an entry: -5 is stored as the positive
        // quantity 5 with the direction Giriş.
        const QList<Kalem> ters = {{StokKalemi, -5, 10}};
        QTest::newRow("-5 entering") << s("F2") << ters << s("SELECT GIRENMIKTAR FROM stokhareket") << QVariant(5.0);
        QTest::newRow("-5 quantity") << s("F2") << ters << s("SELECT MIKTAR FROM stokhareket") << QVariant(5.0);
        QTest::newRow("-5 direction") << s("F2") << ters << s("SELECT GC FROM stokhareket") << QVariant(s("Giriş"));
        // The boundary of that reversal: on a sale, zero already counts as an entry.
        QTest::newRow("0 reversed") << s("F2") << QList<Kalem>{{StokKalemi, 0, 10}} << s("SELECT GC FROM stokhareket")
                                    << QVariant(s("Giriş"));
        QTest::newRow("deposit") << s("F2") << QList<Kalem>{{DepozitoKalemi, 2, 5}}
                                 << s("SELECT GC||' '||DEPOZITO FROM stokhareket") << QVariant(s("Çıkış 1"));
        // The sum tests three columns at once. 2 x 5 = 10 going out plus a TOTAL of 10 gives 20 as
        // long as the line's default 18 percent adds nothing; with VAT it would be 10 + 11.80 +
        // 1.80 = 23.60.
        QTest::newRow("deposit amount") << s("F2") << QList<Kalem>{{DepozitoKalemi, 2, 5}}
                                        << s("SELECT CIKANTUTAR+TOTAL+KDVMIKTAR FROM stokhareket") << QVariant(20.0);
        // The cast drops the decimals, so the joined text does not depend on how the engine prints
        // them.
        QTest::newRow("deposit against") << s("F2") << QList<Kalem>{{DepozitoKalemi, -2, 5}}
                                         << s("SELECT GC||' '||CAST(GIRENMIKTAR AS INTEGER) FROM stokhareket") << QVariant(s("Giriş 2"));
        QTest::newRow("own warehouse") << s("F2") << QList<Kalem>{{StokKalemi, 1, 10, 18, 0, 0, 1, 9}}
                                       << s("SELECT DEPOID FROM stokhareket") << QVariant(9);
        QTest::newRow("document's warehouse") << s("F2") << QList<Kalem>{{StokKalemi, 1, 10, 18, 0, 0, 1, 3}}
                                              << s("SELECT DEPOID FROM stokhareket") << QVariant(3);
        // One counter runs over the document's lines whatever table they go to: the stock rows get
        // 1 and 3, the expense between them gets 2.
        QTest::newRow("SIRA over both tables")
            << s("F2") << QList<Kalem>{{StokKalemi, 1, 10}, {GelirGiderKalemi, 1, 10}, {StokKalemi, 1, 10}}
            << s("SELECT (SELECT MIN(SIRA)||','||MAX(SIRA) FROM stokhareket)||'/'||(SELECT SIRA FROM gelirgiderkalem)")
            << QVariant(s("1,3/2"));
    }
    // Saves the row's document in a newly opened database and reads one value with the row's
    // query.
    void kindVariants()
    {
        QFETCH(QString, tip);
        QFETCH(QList<Kalem>, kalemler);
        QFETCH(QString, sorgu);
        QFETCH(QVariant, beklenen);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection());
        InvoiceStore f(o.c);
        hazirla(f, tip.toLatin1().constData(), kalemler);
        // Set after hazirla has computed the totals; the F6 rows compare columns of the expense
        // line and no document total.
        if (tip == s("F6"))
            f.degerler().kdvDahil = true;
        QVERIFY2(f.yeniKaydet(s("ayse")), qPrintable(f.hata()));
        const QVariant okunan = o.deger(sorgu);
        // The expected type decides, not the type read back, since a count or a date may arrive
        // from the database in another form.
        if (beklenen.typeId() == QMetaType::QDate)
            QCOMPARE(db::Dataset::toDateTime(okunan).date(), beklenen.toDate());
        else if (beklenen.typeId() == QMetaType::Double)
            QVERIFY2(yakin(okunan.toDouble(), beklenen.toDouble()), qPrintable(okunan.toString()));
        else if (beklenen.typeId() == QMetaType::Int)
            QCOMPARE(okunan.toLongLong(), beklenen.toLongLong());
        else
            QCOMPARE(okunan.toString(), beklenen.toString());
    }

    // The amount cascade of a stock row: VAT taken out of an included price; five discounts
    // one after another with nothing rounded.
    void lineArithmetic_data()
    {
        // The names in kolonlar and the numbers in beklenen are paired by position, so both lists
        // need the same length and order.
        QTest::addColumn<bool>("kdvDahil");
        QTest::addColumn<double>("i1");
        QTest::addColumn<Kalem>("kalem");
        QTest::addColumn<QStringList>("kolonlar");
        QTest::addColumn<QList<double>>("beklenen");
        // 118 / 1.18 = 100 is the net price, and FATURAFIYAT keeps the 118 that was entered.
        QTest::newRow("VAT included") << true << 0.0 << Kalem{StokKalemi, 1, 118}
                                      << QStringList{"FIYAT", "FATURAFIYAT", "TUTAR", "KDVMIKTAR", "TOTAL"}
                                      << QList<double>{100, 118, 100, 18, 118};
        // Each discount works on what the one before left: 100 - 10 = 90, 90 - 9 = 81, 81 - 8.10 =
        // 72.90. The discounts add up to 27.10; VAT on 72.90 is 13.122, which gives 86.022.
        QTest::newRow("discounts") << false << 10.0 << Kalem{StokKalemi, 1, 100, 18, 10, 10}
                                   << QStringList{"KALEMISKONTO1MIKTAR", "KALEMISKONTO2MIKTAR", "ISKONTO1MIKTAR",
                                                  "TOPLAMISKONTO", "TUTAR", "KDVMIKTAR", "TOTAL"}
                                   << QList<double>{10, 9, 8.1, 27.1, 72.9, 13.12, 86.022};
    }
    void lineArithmetic()
    {
        QFETCH(bool, kdvDahil);
        QFETCH(double, i1);
        QFETCH(Kalem, kalem);
        QFETCH(QStringList, kolonlar);
        QFETCH(QList<double>, beklenen);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection());
        InvoiceStore f(o.c);
        hazirla(f, "F2", {kalem});
        f.degerler().kdvDahil = kdvDahil;
        f.degerler().iskonto1 = i1;
        // hazirla computed the totals before the VAT flag and the account discount were set, so
        // they are computed again.
        f.toplamlariYenile();
        QVERIFY2(f.yeniKaydet(s("ayse")), qPrintable(f.hata()));
        db::Dataset sh = o.satirlar(s("SELECT * FROM stokhareket"));
        for (int i = 0; i < kolonlar.size(); ++i)
            // KDVMIKTAR is a column of two decimals: 13.122 is stored as 13.12 on PostgreSQL.
            QVERIFY2(qAbs(sh.number(kolonlar[i]) - beklenen[i]) < 0.0051,
                     qPrintable(kolonlar[i] + s(" ") + sh.text(kolonlar[i])));
    }

    // A first save by ayse, then a re-save by mehmet from a second store, checking which rows are
    // updated in place, which are replaced and which values stay the creator's.
    void resave()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection());
        InvoiceStore f(o.c);
        // The expense line has price 0: it adds nothing to the totals but leaves a row in
        // gelirgiderkalem that the re-save has to delete.
        hazirla(f, "F2", {{StokKalemi, 1, 100}, {GelirGiderKalemi, 1, 0, 18}});
        f.degerler().topluFatura = false;
        QVERIFY2(f.yeniKaydet(s("ayse")), qPrintable(f.hata()));
        const qint64 id = f.id(), cari = f.cariIslemId();
        // Kept to show later that the stock row was replaced and not updated.
        const qint64 eskiKalem = o.deger(s("SELECT ID FROM stokhareket")).toLongLong();
        const QVariant olusturma = o.deger(s("SELECT KTARIHSAAT FROM fatura"));
        // Written past the store, so the discount of 10 can reach the re-save through yukle alone.
        o.c.exec(s("UPDATE fatura SET FATURAALTIISKONTO=10, TOPLUFATURA=0 WHERE ID=?"), {id});

        // A separate store, so what it holds comes from the tables and not from the memory of the
        // first save.
        InvoiceStore g(o.c);
        QVERIFY(g.yukle(id));
        QCOMPARE(g.degerler().evrakTipi, s("F2"));
        QCOMPARE(g.cariIslemId(), cari);
        QCOMPARE(g.degerler().faturaAltiIskonto, 10.0);
        // The load brings the stored lines (the stock line too, though its card 1 does not
        // exist); the rewrite replaces them with one stock line.
        QCOMPARE(g.rx().recordCount(), 2);
        g.rx().clear();
        kalemEkle(g, {StokKalemi, 1, 100});
        g.degerler().aciklama = s("düzeltildi");
        g.toplamlariYenile();
        QVERIFY2(g.duzeltKaydet(s("mehmet")), qPrintable(g.hata()));

        QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM carihareket")), 1.0);
        // 100 + 18 VAT - 10 discount below the invoice = 108, the same in the movement and the
        // header.
        QCOMPARE(o.sayi(s("SELECT BORC FROM carihareket")), 108.0);
        QCOMPARE(o.sayi(s("SELECT FATURATOPLAM FROM fatura")), 108.0);
        QCOMPARE(o.deger(s("SELECT ACIKLAMA FROM carihareket")).toString(), s("düzeltildi"));
        // The movement is updated in place: there is still one row and its ISLEMID is unchanged.
        QCOMPARE(o.deger(s("SELECT ISLEMID FROM carihareket")).toLongLong(), cari);
        // mehmet saved last, yet the header and the movement keep ayse as creator, and the header
        // its creation time.
        QCOMPARE(o.deger(s("SELECT KKULLANICI FROM fatura")).toString(), s("ayse"));
        QCOMPARE(o.deger(s("SELECT KTARIHSAAT FROM fatura")), olusturma);
        QCOMPARE(o.deger(s("SELECT KKULLANICI FROM carihareket")).toString(), s("ayse"));
        QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM log WHERE TIP=151 AND KARTID=?"), {id}), 1.0);
        QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM stokhareket WHERE FATURAID=?"), {id}), 1.0);
        QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM gelirgiderkalem WHERE FATURAID=?"), {id}), 0.0);
        // A new ID means that an ordinary re-save deletes its stock rows and inserts them again.
        // Other code cannot rely on a stock row's ID across such a save; a merged invoice keeps
        // its rows.
        QVERIFY(o.deger(s("SELECT ID FROM stokhareket")).toLongLong() != eskiKalem);

        // TOPLUFATURA is the insert's: an update leaves it as stored.
        o.c.exec(s("UPDATE fatura SET TOPLUFATURA=1 WHERE ID=?"), {id});
        // The store was loaded while the column held 0, so writing its own value back would undo
        // the 1 set just above.
        QVERIFY2(g.duzeltKaydet(s("mehmet")), qPrintable(g.hata()));
        QCOMPARE(o.sayi(s("SELECT TOPLUFATURA FROM fatura")), 1.0);
    }

    // A refused or failed save leaves every table as it was and keeps the values and lines.
    void refusalsAndFailures()
    {
        // Three causes in turn: a missing warehouse refused by the checks, an insert that fails in
        // the database, and a document cancelled in the meantime.
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection());
        InvoiceStore f(o.c);
        // Two different cards, so that the stored document fits the unique index created further
        // down.
        hazirla(f, "F2", {{StokKalemi, 1, 100, 18, 0, 0, 1}, {StokKalemi, 2, 50, 18, 0, 0, 2}});
        QVERIFY2(f.yeniKaydet(s("ayse")), qPrintable(f.hata()));
        const QList<qint64> once = o.sayimlar();

        f.degerler().depoId = 0;
        QVERIFY(!f.duzeltKaydet(s("ayse")));
        QCOMPARE(f.hata(), s("Hareket depo kartı seçmelisiniz"));
        QCOMPARE(o.sayimlar(), once);
        // Put back so that the next failure comes from the index and not from the warehouse check.
        f.degerler().depoId = 3;

        // One stock card twice on one invoice breaks this index: the last line's insert fails.
        QVERIFY(o.c.exec(s("CREATE UNIQUE INDEX IX_TEST_TEKSTOK ON stokhareket (FATURAID, STOKID)")));
        // Moves to the second line; giving it card 1 makes it collide with the first line.
        f.rx().last();
        f.rx().setValue(s("STOKID"), 1);
        QVERIFY(!f.duzeltKaydet(s("ayse")));
        QVERIFY(!f.hata().isEmpty());
        QCOMPARE(o.sayimlar(), once);
        QCOMPARE(f.rx().recordCount(), 2);

        InvoiceStore yeni(o.c);
        hazirla(yeni, "F2", {{StokKalemi, 1, 10, 18, 0, 0, 5}, {StokKalemi, 1, 10, 18, 0, 0, 5}});
        QVERIFY(!yeni.yeniKaydet(s("ayse")));
        // After the rollback the store must still count as new, or it would go on as if it had a
        // stored document.
        QVERIFY(yeni.yeni());
        QCOMPARE(o.sayimlar(), once);
        QCOMPARE(yeni.rx().recordCount(), 2);

        // Cancelled by another user meanwhile.
        o.c.exec(s("UPDATE fatura SET DURUM=-1 WHERE ID=?"), {f.id()});
        QVERIFY(!f.duzeltKaydet(s("ayse")));
        // The duplicate card is still in the lines and would fail the save too, so the message is
        // checked to show that the cancel stopped it.
        QVERIFY(f.hata().contains(s("iptal edilmiş")));
    }

    // The waybills' own stock rows become the invoice's rows, and the order behind the invoice is
    // marked as invoiced.
    void mergedInvoiceAndOrder()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection());
        // Two stored sales waybills with two and one stock rows.
        QList<qint64> irsaliyeler, satirlar;
        for (int n = 0; n < 2; ++n) {
            InvoiceStore i(o.c);
            hazirla(i, "I2", n == 0 ? QList<Kalem>{{StokKalemi, 2, 10, 18, 0, 0, 1}, {StokKalemi, 1, 20, 8, 0, 0, 2}}
                                    : QList<Kalem>{{StokKalemi, 3, 5, 18, 0, 0, 1}});
            QVERIFY2(i.yeniKaydet(s("ayse")), qPrintable(i.hata()));
            irsaliyeler << i.id();
        }
        InvoiceStore f(o.c);
        // No lines of its own: the waybill rows go into brx below, not into rx.
        hazirla(f, "F2", {});
        f.degerler().topluFatura = true;
        f.degerler().siparisId = o.c.insert(s("siparis"), {s("ONAY"), s("FATURALASTIRILDI")}, {0, 0});
        // The third line belongs to order 999 and has to stay unmarked, which is why two marked
        // lines are expected later.
        for (int k = 0; k < 3; ++k)
            o.c.insert(s("sipariskalem"), {s("SIPARISID"), s("FATURALASTIRILDI")}, {k < 2 ? f.degerler().siparisId : 999, 0});
        db::Dataset kaynak = o.satirlar(s("SELECT ID, FATURAID, STOKID, MIKTAR, FIYAT, KDVORAN FROM stokhareket ORDER BY ID"));
        for (kaynak.first(); !kaynak.eof(); kaynak.next()) {
            // ID, FATURAID and STOKID are given by position and the remaining values by name. The
            // ID ties the line to the stored stock row that the save rewrites.
            f.brx().append({kaynak.value(s("ID")), kaynak.value(s("FATURAID")), kaynak.value(s("STOKID"))});
            f.brx().setValue(s("MIKTAR"), kaynak.number(s("MIKTAR")));
            f.brx().setValue(s("FIYAT"), kaynak.number(s("FIYAT")));
            f.brx().setValue(s("KDV"), kaynak.number(s("KDVORAN")));
            satirlar << kaynak.integer(s("ID"));
        }
        // Copied before the save, because a successful save sets siparisId back to 0.
        const qint64 siparis = f.degerler().siparisId;
        QVERIFY2(f.yeniKaydet(s("ayse")), qPrintable(f.hata()));
        const qint64 id = f.id();

        db::Dataset sh = o.satirlar(s("SELECT * FROM stokhareket ORDER BY ID"));
        // Still three: 2 + 1 waybill rows were taken over and none was inserted beside them.
        QCOMPARE(sh.recordCount(), 3);
        for (sh.first(); !sh.eof(); sh.next()) {
            QVERIFY(satirlar.contains(sh.integer(s("ID"))));
            QCOMPARE(sh.integer(s("SIRA")), 0);
            QCOMPARE(sh.integer(s("FATURAID")), id);
            QCOMPARE(sh.integer(s("ISLEMTIPI")), 2);
            QCOMPARE(sh.text(s("GC")), s("Çıkış")); // the waybill's direction stays
        }
        // 2 x 10 at 18 percent, 20 at 8 percent and 3 x 5 at 18 percent: 23.60 + 21.60 + 17.70 =
        // 62.90.
        QCOMPARE(o.sayi(s("SELECT SUM(TOTAL) FROM stokhareket")), 2 * 10 * 1.18 + 20 * 1.08 + 15 * 1.18);
        for (const qint64 irs : irsaliyeler) {
            db::Dataset w = o.satirlar(s("SELECT DURUM, DURUMA, IRSFATURAID FROM fatura WHERE ID=?"), {irs});
            // A merged waybill stays stored, but with state -2 and a pointer to the invoice that
            // took its rows.
            QCOMPARE(w.integer(s("DURUM")), -2);
            QCOMPARE(w.text(s("DURUMA")), s("İrs."));
            QCOMPARE(w.integer(s("IRSFATURAID")), id);
        }
        QCOMPARE(o.sayi(s("SELECT ONAY FROM siparis WHERE ID=?"), {siparis}), 3.0);
        QCOMPARE(o.sayi(s("SELECT FATURALASTIRILDI FROM siparis WHERE ID=?"), {siparis}), 1.0);
        QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM sipariskalem WHERE FATURALASTIRILDI=1")), 2.0);
        QCOMPARE(f.degerler().siparisId, 0);

        // A re-save of the merged invoice rewrites the same rows and deletes none of them.
        QVERIFY2(f.duzeltKaydet(s("ayse")), qPrintable(f.hata()));
        QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM stokhareket WHERE FATURAID=?"), {id}), 3.0);
    }

    // The expected codes: 0 lets the document be saved, 1 means missing or cancelled, 2 means a
    // waybill that has been invoiced. The kind matters: state -2 gives 2 for the waybill and 0 for
    // the invoice.
    void stateReread_data()
    {
        QTest::addColumn<QString>("tip");
        QTest::addColumn<int>("islemTipi");
        QTest::addColumn<int>("durum");
        QTest::addColumn<bool>("sil");
        QTest::addColumn<int>("beklenen");
        // The row is deleted, so its type and state values are not used.
        QTest::newRow("missing") << s("F2") << 2 << 1 << true << 1;
        QTest::newRow("cancelled") << s("F2") << 2 << -1 << false << 1;
        QTest::newRow("invoice in force") << s("F2") << 2 << 1 << false << 0;
        // The state is still 1; the changed ISLEMTIPI alone tells that the waybill has become an
        // invoice.
        QTest::newRow("waybill became invoice") << s("I2") << 2 << 1 << false << 2;
        QTest::newRow("waybill merged") << s("I2") << 6 << -2 << false << 2;
        QTest::newRow("waybill in force") << s("I2") << 6 << 1 << false << 0;
        QTest::newRow("invoice marked -2") << s("F2") << 2 << -2 << false << 0;
    }
    void stateReread()
    {
        QFETCH(QString, tip);
        QFETCH(int, islemTipi);
        QFETCH(int, durum);
        QFETCH(bool, sil);
        QFETCH(int, beklenen);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection());
        InvoiceStore f(o.c);
        hazirla(f, tip.toLatin1().constData(), {{StokKalemi, 1, 10}});
        QVERIFY2(f.yeniKaydet(s("ayse")), qPrintable(f.hata()));
        // Both statements take the ID as their one bound value; type and state are put into the
        // text of the update.
        QVERIFY(o.c.exec(sil ? s("DELETE FROM fatura WHERE ID=?") : s("UPDATE fatura SET ISLEMTIPI=%1, DURUM=%2 WHERE ID=?").arg(islemTipi).arg(durum),
                         {f.id()}));
        QCOMPARE(f.durumKontrol(f.id()), beklenen);
        // A nonzero code must also stop the save itself, not just be reported.
        if (beklenen != 0)
            QVERIFY(!f.duzeltKaydet(s("ayse")));
    }

    // Another clerk's cancel or conversion committed after the checks still stops the save: the
    // state is read inside the save's transaction, and nothing of the save is written.
    void stateReadInsideTheSave_data()
    {
        // The statements carry one placeholder for the ID, as YarisanStore expects.
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("baskaKatip");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("invoice cancelled") << s("F2") << s("UPDATE fatura SET DURUM=-1 WHERE ID=?") << s("iptal edilmiş");
        QTest::newRow("waybill invoiced") << s("I2") << s("UPDATE fatura SET ISLEMTIPI=2 WHERE ID=?")
                                          << s("faturalaştırılmış");
        QTest::newRow("waybill merged") << s("I2") << s("UPDATE fatura SET DURUM=-2 WHERE ID=?") << s("faturalaştırılmış");
    }
    void stateReadInsideTheSave()
    {
        QFETCH(QString, tip);
        QFETCH(QString, baskaKatip);
        QFETCH(QString, mesaj);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection());
        YarisanStore f(o.c);
        hazirla(f, tip.toLatin1().constData(), {{StokKalemi, 2, 10}});
        // baskaKatip is still empty, so this first save runs undisturbed; the statement set next
        // takes effect in the re-save.
        QVERIFY2(f.yeniKaydet(s("ayse")), qPrintable(f.hata()));
        f.baskaKatip = baskaKatip;
        f.degerler().aciklama = s("Değişen açıklama");
        f.rx().first();
        // The header text and a line are both changed, so a save that wrote either part before
        // stopping would show in the queries below.
        f.rx().setValue(s("MIKTAR"), 3);
        QVERIFY(!f.duzeltKaydet(s("mehmet")));
        QVERIFY2(f.hata().contains(mesaj), qPrintable(f.hata()));
        const db::Dataset d = o.satirlar(s("SELECT ACIKLAMA, DKULLANICI FROM fatura WHERE ID=?"), {f.id()});
        QCOMPARE(d.text(s("ACIKLAMA")), s("Şubat siparişi"));
        // No editor's name was written, so mehmet's save did not reach the header.
        QVERIFY(d.text(s("DKULLANICI")).isEmpty());
        // The stored quantity is still 2, not the 3 set in the store.
        QCOMPARE(o.sayi(s("SELECT SUM(MIKTAR) FROM stokhareket WHERE FATURAID=?"), {f.id()}), 2.0);
    }

    // A closed invoice is due its cash posting after the save; a closed waybill is not.
    void closedInvoicePosting()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection());
        // Both documents go into one database. The waybill writes no account movement, so the
        // query after the loop finds the FB row alone.
        for (const char* tip : {"FB", "I2"}) {
            InvoiceStore f(o.c);
            hazirla(f, tip, {{StokKalemi, 1, 10}});
            f.degerler().kapaliFatura = true;
            QVERIFY2(f.yeniKaydet(s("ayse")), qPrintable(f.hata()));
            // QByteArray compares the text; comparing the two char pointers would not.
            QCOMPARE(f.kapaliFaturaNakitGerekli(), QByteArray(tip) == "FB");
        }
        // An open invoice stores Hayır here, as newSalesInvoice shows.
        QCOMPARE(o.deger(s("SELECT ODENDIMIA FROM carihareket")).toString(), s("Evet"));
    }
};

// Runs on a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestInvoiceStore)
#include "test_invoice_store.moc"
