// The invoice list's rules on the run's engine without a window: which documents a range and a
// centre list, the paged read with the whole range's sums, the bulk changes with their rights,
// locks and counters, the number window's query and row post, and the layout file.
#include "invoices/fatura_listesi_duzeni.h"
#include "invoices/invoice_list.h"
#include "invoices/number_assignment.h"

#include "fatura_ornekleri.h"
#include "opener_recorder.h"

#include "db/connection.h"
#include "dbupdate/firm_test_database.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace invoices;
using faturaornek::ekle;
using faturaornek::s;

namespace {

// Read once at start, so documents and the ranges that list them hang on the same day even when a
// run passes midnight.
const QDate kBugun = QDate::currentDate();

// A document of `islemTipi` on `chid` dated `tarih` (a time of day when given), with `durum`,
// its own movement for invoices, totals 100 + 18 = 118.
qint64 evrak(db::Connection& c, qint64 chid, int islemTipi, const QDateTime& tarih, int durum = 1,
             const QVariantMap& ek = {})
{
    // Waybill kinds 5 to 8 get no movement, nor does a document whose caller passes its own
    // CHISLEMID. pagedRead passes 0 this way to avoid 5,000 movement rows that nothing would point
    // to.
    const bool irsaliye = (islemTipi >= 5 && islemTipi <= 8) || ek.contains(s("CHISLEMID"));
    const qint64 ch = irsaliye ? 0 : faturaornek::hareket(c, chid, 118, s("F2"), tarih.date());
    QVariantMap d{{s("CHID"), chid},        {s("CHISLEMID"), ch},         {s("ISLEMTIPI"), islemTipi},
                  {s("FATURANO"), s("A1")}, {s("TARIH"), tarih},          {s("DURUM"), durum},
                  {s("KILITLI"), 0},        {s("MATRAHTOPLAM"), 100},     {s("KDVTOPLAM"), 18},
                  {s("FATURATOPLAM"), 118}, {s("SAAT"), s("10:00")}};
    // Applied last, so a caller's value replaces the default of the same column, as KILITLI 1 does
    // for locked documents.
    for (auto it = ek.begin(); it != ek.end(); ++it)
        d.insert(it.key(), it.value());
    return ekle(c, "fatura", d);
}

// Midnight unless an hour is given, so documents of one day tie on TARIH and the ID has to decide
// their order.
QDateTime gun(const QDate& d, int saat = 0) { return QDateTime(d, QTime(saat, 0)); }

// Keeps the order of the rows, so comparing the result with a list checks the sorting as well as
// the selection.
QList<qint64> idler(const db::Dataset& d)
{
    QList<qint64> out;
    const int alan = d.fieldIndex(s("ID"));
    for (const auto& r : d.allRows())
        out << db::Dataset::toInteger(r.at(alan));
    return out;
}

} // namespace

// Each test function and each data row runs on its own firm database and rights context, made in
// init and dropped in cleanup, so no test sees rows or rights left by another.
class TestInvoiceList : public QObject {
    Q_OBJECT

    std::unique_ptr<openertest::Context> ctx_;
    std::unique_ptr<testsupport::TestDatabase> tdb_;
    // Valid only between init and cleanup, while tdb_ holds a database.
    db::Connection& c() const { return tdb_->connection(); }
    // Reads one stored value straight from the database, past the list's own rows, to prove that a
    // change was written. Only the ID is bound; the table and column names go into the SQL text,
    // so pass literals.
    QVariant deger(const char* tablo, const char* alan, qint64 id, const char* anahtar = "ID") const
    {
        return c().scalar(s("SELECT %1 FROM %2 WHERE %3=?").arg(QLatin1String(alan), QLatin1String(tablo), QLatin1String(anahtar)),
                          {id});
    }
    // Gives the listed document kinds the same rights text. bulkChanges switches it to "X" to have
    // the changes refused and back to "111111" to go on.
    void haklar(const QString& deger)
    {
        for (const char* k : {"F1", "F2", "F4", "I1", "I2", "I4", "FB"})
            ctx_->set(s("HAR_") + QLatin1String(k), deger);
    }

private slots:
    void init()
    {
        // The macro declares tdb as a local, so it is moved into the member to outlive init.
        VELT_OPEN_FIRM_DATABASE(tdb);
        tdb_ = std::move(tdb);
        ctx_ = std::make_unique<openertest::Context>();
        haklar(s("111111"));
        // The page size is static and outlives a test; without this reset the 150 set by pagedRead
        // would carry over to the tests after it.
        InvoiceList::ilkSayfa = 200;
    }
    void cleanup()
    {
        // The context goes before the database, the reverse of the order in init; the member order
        // alone would destroy the database first.
        ctx_.reset();
        tdb_.reset();
    }

    // The range counts whole days, DURUM other than 1 never shows, rows come in date and ID order.
    void rangeAndStates()
    {
        const qint64 a = faturaornek::cari(c(), s("120.01"));
        const qint64 dun = evrak(c(), a, 2, gun(kBugun.addDays(-1)));
        // Saved before the midnight document but dated 15:00, so it has the lower ID and the later
        // time. The expected order bugun0, bugun1 therefore shows that the date goes before the
        // ID, and that the last day of a range counts beyond midnight.
        const qint64 bugun1 = evrak(c(), a, 2, gun(kBugun, 15));
        const qint64 bugun0 = evrak(c(), a, 6, gun(kBugun));
        evrak(c(), a, 2, gun(kBugun), -1);
        evrak(c(), a, 6, gun(kBugun), -2);
        const qint64 yarin = evrak(c(), a, 1, gun(kBugun.addDays(1)));
        InvoiceList l(c());
        QString hata;
        QVERIFY2(l.listele({kBugun, kBugun}, &hata), qPrintable(hata));
        QVERIFY(l.tamamlandi());
        // Listing does not read the sums; they are a separate step that the caller has to ask for
        // with toplamlariOku.
        QVERIFY(!l.toplamlarOkundu());
        QVERIFY(l.toplamlariOku(&hata));
        QCOMPARE(idler(l.veri()), (QList<qint64>{bugun0, bugun1}));
        QCOMPARE(l.toplamlar().adet, 2);
        // Invoice and waybill both count, 2 * 118; the documents in states -1 and -2 add nothing.
        QCOMPARE(l.toplamlar().genelToplam, 236.0);
        QVERIFY(l.listele({kBugun.addDays(-1), kBugun.addDays(1)}, &hata));
        QCOMPARE(idler(l.veri()), (QList<qint64>{dun, bugun0, bugun1, yarin}));
        l.veri().first();
        QCOMPARE(l.veri().text(s("CHKOD")), s("120.01"));
        QCOMPARE(l.veri().integer(s("EVRAKYAZDIRILDI")), 0);
        // A range without documents is a success with zero sums, although SQL gives NULL for a SUM
        // over no rows.
        QVERIFY(l.listele({kBugun.addDays(5), kBugun.addDays(9)}, &hata));
        QVERIFY(l.toplamlariOku(&hata));
        QCOMPARE(l.veri().recordCount(), 0);
        QCOMPARE(l.toplamlar().adet, 0);
        QCOMPARE(l.toplamlar().matrah, 0.0);
    }

    void centres_data()
    {
        QTest::addColumn<int>("sekil");
        QTest::addColumn<int>("merkez");
        QTest::addColumn<QStringList>("hesaplar");
        // Only mode 1 together with a centre narrows the list. Accounts with SM 0 or NULL belong
        // to no centre and stay visible, so of the four accounts only SM4 drops out.
        QTest::newRow("mode 1, centre 3") << 1 << 3 << QStringList{"SM0", "SMNULL", "SM3"};
        QTest::newRow("mode 1 without centre") << 1 << 0 << QStringList{"SM0", "SMNULL", "SM3", "SM4"};
        QTest::newRow("mode 0") << 0 << 3 << QStringList{"SM0", "SMNULL", "SM3", "SM4"};
        QTest::newRow("mode 2") << 2 << 3 << QStringList{"SM0", "SMNULL", "SM3", "SM4"};
    }
    void centres()
    {
        QFETCH(int, sekil);
        QFETCH(int, merkez);
        QFETCH(QStringList, hesaplar);
        for (const auto& [kod, sm] : {std::pair{"SM0", QVariant(0)}, std::pair{"SMNULL", QVariant()},
                                      std::pair{"SM3", QVariant(3)}, std::pair{"SM4", QVariant(4)}})
            evrak(c(), faturaornek::cari(c(), QLatin1String(kod), {{s("SM"), sm}}), 2, gun(kBugun));
        // The documents share one date, so they come in ID order, which is the order of the
        // accounts in the loop above.
        InvoiceList l(c());
        QString hata;
        QVERIFY2(l.listele({kBugun, kBugun, sekil, merkez}, &hata) && l.toplamlariOku(&hata), qPrintable(hata));
        QStringList gorulen;
        for (l.veri().first(); !l.veri().eof(); l.veri().next())
            gorulen << l.veri().text(s("CHKOD"));
        QCOMPARE(gorulen, hesaplar);
        // The sums have to follow the same centre rule as the rows, or the footer would count
        // documents that the list does not show.
        QCOMPARE(l.toplamlar().adet, hesaplar.size());
    }

    // 5,000 documents over three days, many on one day: the first page comes alone with the sums
    // of all, the portions follow in order without a row twice, across ties of the date.
    void pagedRead()
    {
        const qint64 a = faturaornek::cari(c(), s("120.01"));
        // One transaction around the inserts, so that the engine does not commit 5,000 times.
        QVERIFY(c().begin());
        // i % 3 - 1 spreads the rows over yesterday, today and tomorrow, about 1,667 each and all
        // at midnight. One day is thus far longer than a page, and a read that went on by date
        // alone would lose or repeat rows.
        for (int i = 0; i < 5000; ++i)
            evrak(c(), a, i % 7 == 0 ? 6 : 2, gun(kBugun.addDays(i % 3 - 1)), 1, {{s("CHISLEMID"), 0}});
        QVERIFY(c().commit());
        InvoiceList::ilkSayfa = 150;
        InvoiceList l(c());
        QString hata;
        QVERIFY2(l.listele({kBugun.addDays(-1), kBugun.addDays(1)}, &hata), qPrintable(hata));
        QCOMPARE(l.veri().recordCount(), 150);
        QVERIFY(!l.tamamlandi());
        QVERIFY(l.toplamlariOku(&hata));
        // The sums cover the whole range while only 150 rows are loaded: 5,000 * 100 net, 5,000 *
        // 18 VAT.
        QCOMPARE(l.toplamlar().adet, 5000);
        QCOMPARE(l.toplamlar().matrah, 500000.0);
        QCOMPARE(l.toplamlar().kdv, 90000.0);
        QCOMPARE(l.toplamlar().genelToplam, 590000.0);
        QVERIFY(l.devamOku(1000, &hata));
        // The argument is the size of the portion added, not the new total: 150 + 1,000.
        QCOMPARE(l.veri().recordCount(), 1150);
        QVERIFY(l.hepsiniOku(&hata));
        QVERIFY(l.tamamlandi());
        QCOMPARE(l.veri().recordCount(), 5000);
        QDateTime onceki;
        qint64 oncekiId = 0;
        QSet<qint64> gorulen;
        for (l.veri().first(); !l.veri().eof(); l.veri().next()) {
            const QDateTime t = l.veri().dateTime(s("TARIH"));
            const qint64 id = l.veri().integer(s("ID"));
            // The pair of date and ID must grow strictly from row to row, which rules out both a
            // wrong order and a repeated row where two portions meet. The first row has nothing
            // before it, hence the isValid test.
            QVERIFY(!onceki.isValid() || t > onceki || (t == onceki && id > oncekiId));
            gorulen.insert(id);
            onceki = t;
            oncekiId = id;
        }
        QCOMPARE(gorulen.size(), 5000);
    }

    // The bulk changes: counters, the three tables of the movement code, the states, a locked
    // document skipped by the codes only, a refused right, a group row, a code with an apostrophe.
    void bulkChanges()
    {
        const qint64 a = faturaornek::cari(c(), s("120.01"));
        const qint64 f1 = evrak(c(), a, 2, gun(kBugun));
        const qint64 f2 = evrak(c(), a, 2, gun(kBugun));
        const qint64 kilitli = evrak(c(), a, 2, gun(kBugun), 1, {{s("KILITLI"), 1}});
        const qint64 satir = faturaornek::satir(c(), f1, {});
        InvoiceList l(c());
        QStringList sayac;
        const auto ilerleme = [&](int i, int n) { sayac << s("(%1/%2)").arg(i).arg(n); };

        // The ID 0 stands for a group row: it moves the progress counter like the others but ends
        // up in `bos`. The apostrophe in the code would break the statement if it were put into
        // the SQL text unescaped.
        TopluSonuc r = l.topluDegistir(TopluDegisiklik::OzelKod, {f1, f2, kilitli, 0}, s("TOPTAN'CI"), ilerleme);
        QCOMPARE(sayac, (QStringList{"(1/4)", "(2/4)", "(3/4)", "(4/4)"}));
        QCOMPARE(r.degisen, 2);
        QCOMPARE(r.kilitli, 1);
        QCOMPARE(r.bos, 1);
        QCOMPARE(deger("fatura", "OZELKOD", f2).toString(), s("TOPTAN'CI"));
        QVERIFY(deger("fatura", "OZELKOD", kilitli).isNull());

        // The movement code is kept in three places, so the header, its movement and its stock
        // line are each read back below.
        r = l.topluDegistir(TopluDegisiklik::HareketOzelKod, {f1}, s("H1"), {});
        QCOMPARE(r.degisen, 1);
        QCOMPARE(deger("fatura", "HAROZELKOD", f1).toString(), s("H1"));
        QCOMPARE(deger("carihareket", "HAROZELKOD", deger("fatura", "CHISLEMID", f1).toLongLong()).toString(), s("H1"));
        QCOMPARE(deger("stokhareket", "HAROZELKOD", satir).toString(), s("H1"));

        // Sets the state and then clears it again, so both directions are checked on the same
        // documents.
        for (int v : {1, 0}) {
            r = l.topluDegistir(TopluDegisiklik::Yazdirildi, {f1, kilitli}, v, {});
            QCOMPARE(r.degisen, 2); // a state changes a locked document too
            QCOMPARE(deger("fatura", "YAZDIRILDI", kilitli).toInt(), v);
            r = l.topluDegistir(TopluDegisiklik::Aktarildi, {f2}, v, {});
            QCOMPARE(deger("fatura", "AKTARILDI", f2).toInt(), v);
        }

        // Without the right, both documents are counted as `yetkisiz` and the H1 written earlier
        // must survive in the header and in the line.
        haklar(s("X"));
        r = l.topluDegistir(TopluDegisiklik::HareketOzelKod, {f1, f2}, s("H2"), {});
        QCOMPARE(r.yetkisiz, 2);
        QCOMPARE(r.degisen, 0);
        QCOMPARE(deger("fatura", "HAROZELKOD", f1).toString(), s("H1"));
        QCOMPARE(deger("stokhareket", "HAROZELKOD", satir).toString(), s("H1"));
        // Given back before the next writes, which would otherwise be refused for want of rights
        // and never reach the lock check.
        haklar(s("111111"));

        r = l.entegrasyonKodlariYaz(f1, {s("E'1"), s(""), s("E3")});
        QCOMPARE(r.degisen, 1);
        QCOMPARE(deger("fatura", "ENTEGRASYONKOD1", f1).toString(), s("E'1"));
        QCOMPARE(deger("fatura", "ENTEGRASYONKOD3", f1).toString(), s("E3"));
        QCOMPARE(l.entegrasyonKodlariYaz(kilitli, {s("X"), s("X"), s("X")}).kilitli, 1);
        r = l.siparisBilgisiYaz(f2, s("SİP-7"), QDate(2026, 2, 3));
        QCOMPARE(r.degisen, 1);
        QCOMPARE(deger("fatura", "FATURASIPARISNO", f2).toString(), s("SİP-7"));
        QCOMPARE(db::Dataset::toDateTime(deger("fatura", "FATURASIPARISTARIH", f2)).date(), QDate(2026, 2, 3));
    }

    // The number window's rows: the selected active documents in date, time and ID order; a
    // posted row reaches the header, its lines and its movement; only the waybill number
    // changed still re-sends the invoice number; a waybill has no movement; a locked row stays.
    void numberAssignment()
    {
        const qint64 a = faturaornek::cari(c(), s("120.01"));
        // Saved before the 09:00 document of the same day, so ID order would be wrong here and
        // only SAAT puts `erken` first.
        const qint64 gec = evrak(c(), a, 2, gun(kBugun), 1, {{s("SAAT"), s("11:00")}});
        const qint64 erken = evrak(c(), a, 2, gun(kBugun), 1, {{s("SAAT"), s("09:00")}});
        const qint64 irsaliye = evrak(c(), a, 6, gun(kBugun.addDays(-1)));
        const qint64 iptal = evrak(c(), a, 2, gun(kBugun), -1);
        // Dated tomorrow so that the locked document becomes the last row, index 3.
        const qint64 kilitli = evrak(c(), a, 2, gun(kBugun.addDays(1)), 1, {{s("KILITLI"), 1}});
        const qint64 stok = faturaornek::satir(c(), erken, {});
        const qint64 gelir = ekle(c(), "gelirgiderkalem", {{s("FATURAID"), erken}, {s("EVRAKNO"), s("A1")}});
        // A movement that belongs to no document; it shows below whether a waybill's number leaks
        // into a foreign movement.
        const qint64 baskaHareket = faturaornek::hareket(c(), a, 5);
        QVariantList degerler;
        // The query text and its bound values come as a pair and have to be handed to `ac`
        // together.
        const QString sql = InvoiceList::numaraAtamaSorgusu({gec, erken, irsaliye, iptal, kilitli}, &degerler);
        NumberAssignment n(c());
        QString hata;
        QVERIFY2(n.ac(sql, degerler, &hata), qPrintable(hata));
        // The row indexes used from here on follow this order: 0 the waybill, 1 `erken`, 2 `gec`,
        // 3 the locked one. The cancelled document was selected but does not appear.
        QCOMPARE(idler(n.veri()), (QList<qint64>{irsaliye, erken, gec, kilitli}));
        QVERIFY(!n.duzenlenebilir(3));

        QVERIFY2(n.satirKaydet(1, s("FF'0042"), s("A1"), &hata), qPrintable(hata));
        QCOMPARE(deger("fatura", "FATURANO", erken).toString(), s("FF'0042"));
        QCOMPARE(deger("stokhareket", "EVRAKNO", stok).toString(), s("FF'0042"));
        QCOMPARE(deger("gelirgiderkalem", "EVRAKNO", gelir).toString(), s("FF'0042"));
        QCOMPARE(deger("carihareket", "EVRAKNO", deger("fatura", "CHISLEMID", erken).toLongLong()).toString(), s("FF'0042"));
        // Puts the stock line out of step on purpose. The next save changes only the waybill
        // number, so the line can get its number back only if the invoice number is sent again.
        c().exec(s("UPDATE stokhareket SET EVRAKNO='eski' WHERE ID=?"), {stok});
        QVERIFY(n.satirKaydet(1, s("FF'0042"), s("İRS-9"), &hata));
        QCOMPARE(deger("fatura", "IRSALIYENO", erken).toString(), s("İRS-9"));
        QCOMPARE(deger("stokhareket", "EVRAKNO", stok).toString(), s("FF'0042"));

        QVERIFY(n.satirKaydet(0, s("W-1"), s("W-1"), &hata));
        QCOMPARE(deger("fatura", "FATURANO", irsaliye).toString(), s("W-1"));
        QVERIFY(deger("carihareket", "EVRAKNO", baskaHareket).isNull()); // CHISLEMID 0 names no movement
        // The lock is enforced in the save itself and not only through duzenlenebilir, so a caller
        // that skips that check still changes nothing.
        QVERIFY(!n.satirKaydet(3, s("K-1"), s("K-1"), &hata));
        QCOMPARE(deger("fatura", "FATURANO", kilitli).toString(), s("A1"));
    }

    // The layout file: visible columns first, a later line wins, malformed and unknown lines
    // are skipped; a failed write keeps the earlier file.
    void layoutFile()
    {
        QTemporaryDir klasor;
        // The temporary folder is empty, so the first write has to create DATA by itself.
        const QString dosya = klasor.filePath(s("DATA/FaturaListesi.velttablo"));
        // The hidden column is given second but must be written last, while the visible ones keep
        // their order.
        QVERIFY(kolonDurumlariniYaz(dosya, {{s("TARIH"), 62, true}, {s("VADETARIH"), 70, false}, {s("FATURANO"), 90, true}}));
        QFile f(dosya);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(f.readAll()).split(s("\r\n"), Qt::SkipEmptyParts),
                 (QStringList{"ALAN=TARIH,62,1", "ALAN=FATURANO,90,1", "ALAN=VADETARIH,70,0"}));
        f.close();
        QVERIFY(f.open(QIODevice::Append));
        // Appended with bare line feeds after CRLF lines, so the reader has to take both. BOZUK
        // SATIR and the KOLON line are ignored, which is why TARIH stays visible; the second
        // FATURANO line overrides the first and hides it.
        f.write("BOZUK SATIR\nKOLON=TARIH,1,0\nALAN=YOKBOYLE,3,1\nALAN=FATURANO,90,0\n");
        f.close();
        const QHash<QString, bool> d = kolonDurumlariniOku(dosya);
        QCOMPARE(d.value(s("TARIH")), true);
        // The default of true makes a missing column fail the check instead of passing as hidden.
        QCOMPARE(d.value(s("VADETARIH"), true), false);
        QCOMPARE(d.value(s("FATURANO"), true), false);
        QVERIFY(kolonDurumlariniOku(klasor.filePath(s("yok.velttablo"))).isEmpty());
        // The path runs through an existing file as if it were a folder, so the write must fail.
        QVERIFY(!kolonDurumlariniYaz(klasor.filePath(s("DATA/FaturaListesi.velttablo/alt")), {}));
        // Four entries: the three written columns and YOKBOYLE, which the reader returns although
        // no such column was written by kolonDurumlariniYaz. The count also shows that the failed
        // write left the file as it was.
        QCOMPARE(kolonDurumlariniOku(dosya).size(), 4);
    }
};

QTEST_MAIN(TestInvoiceList)
#include "test_invoice_list.moc"
