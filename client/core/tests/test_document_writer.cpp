// The document base without a window, over an example invoice on the run's engine: owned tables
// cleaned by their link when a re-save drops a movement kind and on delete; line IDs kept over a
// re-save (kept lines updated, removed ones deleted, new ones inserted) while a rewritten line
// table takes new IDs; movements keyed to their lines; marks on other rows set, moved and
// cleared; a header another connection deleted, a failing log row and a mark on a missing row
// each leave nothing of the save; the archive copy inside the delete; the numbering hook;
// several documents in one transaction; VAT totals keyed by the rounded rate.
#include "document_totals.h"
#include "document_writer.h"

#include "db/connection.h"
#include "dbupdate/firm_test_database.h"

#include <QTest>

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// A sales invoice: stock lines that keep their IDs, income/expense lines written anew, the
// account movement (carihareket, one per line keyed by CHISLEMID plus the total) or the cash
// movement (perakendetahsilat by FISNO), marks on merged waybills (back-linked by IRSFATURAID)
// and on orders (no back link), the log row on update and delete.
class OrnekFatura : public core::DocumentWriter {
public:
    enum class Odeme { Cari, Nakit };
    Odeme odeme = Odeme::Cari;
    int irsaliye = -1, siparis = -1;
    int numaraSayisi = 0;
    bool arsivBozuk = false; // the archive copy fails (a statement the database refuses)

    explicit OrnekFatura(db::Connection& c) : DocumentWriter(c, QStringLiteral("fatura"))
    {
        kalemTablosuEkle(QStringLiteral("stokhareket"), QStringLiteral("FATURAID"),
                         {{QStringLiteral("STOKID"), core::AlanTuru::Tamsayi},
                          {QStringLiteral("MIKTAR"), core::AlanTuru::Ondalik},
                          {QStringLiteral("FIYAT"), core::AlanTuru::Ondalik}});
        kalemTablosuEkle(QStringLiteral("gelirgiderkalem"), QStringLiteral("FATURAID"),
                         {{QStringLiteral("KALEMISIM"), core::AlanTuru::Metin}, {QStringLiteral("TUTAR"), core::AlanTuru::Ondalik}},
                         core::KalemKimligi::YenidenYazilir);
        sahipTabloEkle(QStringLiteral("carihareket"), QStringLiteral("FATURAID"));
        sahipTabloEkle(QStringLiteral("perakendetahsilat"), QStringLiteral("FISNO"));
        baslikAlaniEkle(QStringLiteral("FATURANO"), core::AlanTuru::Metin);
        irsaliye = isaretTuruEkle({QStringLiteral("fatura"), {{QStringLiteral("DURUM"), 1}}, {{QStringLiteral("DURUM"), 0}},
                                   QStringLiteral("IRSFATURAID")});
        siparis = isaretTuruEkle({QStringLiteral("siparis"), {{QStringLiteral("FATURALASTIRILDI"), 1}},
                                  {{QStringLiteral("FATURALASTIRILDI"), 0}}, QString()});
        setLogTuru(151, true);
    }

    void stokKalemi(qint64 stok, double miktar, double fiyat)
    {
        db::Dataset& k = kalemler(0);
        k.append({stok, miktar, fiyat, QVariant()});
    }
    void gelirKalemi(const QString& ad, double tutar) { kalemler(1).append({ad, tutar, QVariant()}); }
    QList<qint64> kalemIdleri(int tablo)
    {
        QList<qint64> idler;
        db::Dataset& d = kalemler(tablo);
        for (d.first(); !d.eof(); d.next())
            idler << d.integer(QStringLiteral("ID"));
        return idler;
    }

protected:
    void baslikDegerleri(QVariantMap& yazilacak, bool) override { yazilacak.insert(QStringLiteral("ISLEMTIPI"), 2); }
    bool numaraVer(QString&) override
    {
        baslik().insert(QStringLiteral("FATURANO"), QStringLiteral("F-%1").arg(++numaraSayisi));
        return true;
    }
    // The archive copy of a deleted invoice: its header into iptal_fatura, inside the delete.
    bool silmedenOnce(qint64 baslikId, QString& hata) override
    {
        const QString sql = arsivBozuk ? QStringLiteral("INSERT INTO iptal_fatura (ID,OLMAYANKOLON) VALUES (?,1)")
                                       : QStringLiteral("INSERT INTO iptal_fatura (ID,FATURANO) SELECT ID,FATURANO FROM fatura "
                                                        "WHERE ID=?");
        if (connection().exec(sql, {baslikId}))
            return true;
        hata = connection().lastError();
        return false;
    }
    bool hareketleriHazirla(QString&) override
    {
        hareketler().clear();
        double toplam = 0;
        const db::Dataset& k = kalemler(0);
        for (int r = 0; r < k.recordCount(); ++r) {
            const double tutar = db::Dataset::toNumber(k.valueAt(r, 1)) * db::Dataset::toNumber(k.valueAt(r, 2));
            toplam += tutar;
            if (odeme == Odeme::Cari)
                hareketler().append({QStringLiteral("carihareket"), QStringLiteral("FATURAID"),
                                     {{QStringLiteral("TIP"), QStringLiteral("K")}, {QStringLiteral("BORC"), tutar}}, 0, r,
                                     QStringLiteral("CHISLEMID")});
        }
        if (odeme == Odeme::Cari)
            hareketler().append({QStringLiteral("carihareket"), QStringLiteral("FATURAID"),
                                 {{QStringLiteral("TIP"), QStringLiteral("F2")}, {QStringLiteral("BORC"), toplam}}});
        else
            hareketler().append({QStringLiteral("perakendetahsilat"), QStringLiteral("FISNO"),
                                 {{QStringLiteral("TIP"), 1}, {QStringLiteral("TUTAR"), toplam}}});
        return true;
    }
};

struct Ortam {
    db::Connection& c;
    db::Connection baska; // another workstation's connection
    explicit Ortam(testsupport::TestDatabase& tdb) : c(tdb.connection())
    {
        if (!baska.open(tdb.connectionText()))
            qFatal("second connection: %s", qPrintable(baska.lastError()));
    }
    qint64 sayi(const QString& sql, const QVariantList& p = {}) { return c.scalar(sql, p).toLongLong(); }
    qint64 satir(const char* tablo, const char* bag, qint64 id)
    {
        return sayi(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2=?").arg(QLatin1String(tablo), QLatin1String(bag)), {id});
    }
    // Every table the invoice writes, counted whole: what a failed save must leave unchanged.
    QList<qint64> hepsi()
    {
        QList<qint64> n;
        for (const char* t : {"fatura", "stokhareket", "gelirgiderkalem", "carihareket", "perakendetahsilat", "log"})
            n << sayi(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t)));
        n << sayi(QStringLiteral("SELECT COUNT(*) FROM fatura WHERE DURUM=1"));
        n << sayi(QStringLiteral("SELECT COUNT(*) FROM siparis WHERE FATURALASTIRILDI=1"));
        return n;
    }
    qint64 irsaliyeEkle(const QString& no)
    {
        return c.insert(QStringLiteral("fatura"), {QStringLiteral("FATURANO"), QStringLiteral("ISLEMTIPI"), QStringLiteral("DURUM")},
                        {no, 8, 0});
    }
    qint64 siparisEkle()
    {
        return c.insert(QStringLiteral("siparis"), {QStringLiteral("FATURALASTIRILDI")}, {0});
    }
};

// A saved invoice of two stock lines, one income line, on the account.
qint64 kaydedilmis(OrnekFatura& f)
{
    f.stokKalemi(1, 2, 10);
    f.stokKalemi(2, 1, 5);
    f.gelirKalemi(s("Nakliye"), 7);
    if (!f.kaydet(QStringLiteral("ahmet")))
        qWarning("save: %s", qPrintable(f.hata()));
    return f.id();
}

} // namespace

class TestDocumentWriter : public QObject {
    Q_OBJECT
private slots:
    // The account movement becomes a cash one: no old carihareket row stays; a delete leaves no
    // row in any owned table, clears nothing else and writes its log row.
    void ownedTablesOnResaveAndDelete()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(*tdb);
        OrnekFatura f(o.c);
        const qint64 id = kaydedilmis(f);
        QVERIFY(id > 0);
        QCOMPARE(f.baslik().value(QStringLiteral("FATURANO")).toString(), QStringLiteral("F-1"));
        QCOMPARE(o.c.scalar(QStringLiteral("SELECT FATURANO FROM fatura WHERE ID=?"), {id}).toString(), QStringLiteral("F-1"));
        QCOMPARE(o.satir("carihareket", "FATURAID", id), 3);
        QCOMPARE(o.satir("perakendetahsilat", "FISNO", id), 0);
        QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM log")), 0); // a new document logs nothing

        f.odeme = OrnekFatura::Odeme::Nakit;
        QVERIFY2(f.kaydet(QStringLiteral("ahmet")), qPrintable(f.hata()));
        QCOMPARE(f.numaraSayisi, 1); // an update keeps its number
        QCOMPARE(o.satir("carihareket", "FATURAID", id), 0);
        QCOMPARE(o.satir("perakendetahsilat", "FISNO", id), 1);
        QCOMPARE(o.sayi(QStringLiteral("SELECT TUTAR FROM perakendetahsilat WHERE FISNO=?"), {id}), 25);
        QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM log WHERE TIP=151 AND KARTID=?"), {id}), 1);

        const qint64 baskaFatura = [&] {
            OrnekFatura b(o.c);
            return kaydedilmis(b);
        }();
        QVERIFY(f.sil(QStringLiteral("ahmet")));
        QVERIFY(f.yeni());
        for (const auto& [tablo, bag] : QList<QPair<const char*, const char*>>{{"fatura", "ID"},
                                                                             {"stokhareket", "FATURAID"},
                                                                             {"gelirgiderkalem", "FATURAID"},
                                                                             {"carihareket", "FATURAID"},
                                                                             {"perakendetahsilat", "FISNO"}})
            QCOMPARE(o.satir(tablo, bag, id), 0);
        QCOMPARE(o.satir("stokhareket", "FATURAID", baskaFatura), 2);
        QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM log WHERE TIP=151 AND KARTID=?"), {id}), 2);
        // A document that is gone is not found.
        OrnekFatura yok(o.c);
        QVERIFY(!yok.yukle(id));
        QCOMPARE(yok.hata(), s("Evrak bulunamadı!"));
    }

    // Kept lines keep their IDs (a row pointing at one still finds it), a removed line is
    // deleted, a new one inserted; the rewritten income lines take new IDs; the account rows
    // keyed to the lines follow them; a fresh load shows the stored lines in ID order.
    void lineIdentityOverResave()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(*tdb);
        OrnekFatura f(o.c);
        f.stokKalemi(3, 1, 1);
        const qint64 id = kaydedilmis(f);
        const QList<qint64> stok = f.kalemIdleri(0);
        const QList<qint64> gelir = f.kalemIdleri(1);
        QCOMPARE(stok.size(), 3);
        for (qint64 k : stok)
            QVERIFY(k > 0);
        // Another document's row that points at the second line.
        const qint64 gosteren = o.c.insert(QStringLiteral("stokhareket"), {QStringLiteral("STOKHAREKETID")}, {stok[1]});
        QVERIFY(gosteren > 0);

        db::Dataset& k = f.kalemler(0);
        QVERIFY(k.moveTo(0));
        k.deleteRow();                                        // the first line goes
        QVERIFY(k.moveTo(1));
        QVERIFY(k.setValue(QStringLiteral("MIKTAR"), 4));     // the (old) third line changes
        f.stokKalemi(4, 1, 100);                              // and a new one comes
        QVERIFY2(f.kaydet(), qPrintable(f.hata()));

        const QList<qint64> yeni = f.kalemIdleri(0);
        QCOMPARE(yeni.size(), 3);
        QCOMPARE(yeni[0], stok[1]);
        QCOMPARE(yeni[1], stok[2]);
        QVERIFY(!stok.contains(yeni[2]) && yeni[2] > 0);
        QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM stokhareket WHERE ID=?"), {stok[0]}), 0);
        QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM stokhareket h JOIN stokhareket g ON g.STOKHAREKETID=h.ID "
                                       "WHERE g.ID=?"),
                        {gosteren}),
                 1);
        QCOMPARE(o.sayi(QStringLiteral("SELECT MIKTAR FROM stokhareket WHERE ID=?"), {stok[2]}), 4);
        QCOMPARE(o.satir("gelirgiderkalem", "FATURAID", id), 1);
        QVERIFY(!gelir.contains(f.kalemIdleri(1).value(0)));
        // One account row per line, each keyed to a line of this invoice, and the total.
        QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM carihareket c JOIN stokhareket s ON s.ID=c.CHISLEMID "
                                       "WHERE c.FATURAID=? AND s.FATURAID=?"),
                        {id, id}),
                 3);
        QCOMPARE(o.sayi(QStringLiteral("SELECT BORC FROM carihareket WHERE FATURAID=? AND TIP='F2'"), {id}), 140); // 2x10 + 4x5 + 1x100

        OrnekFatura okunan(o.c);
        QVERIFY(okunan.yukle(id));
        QCOMPARE(okunan.kalemIdleri(0), yeni);
        QCOMPARE(okunan.kalemler(1).recordCount(), 1);
        QCOMPARE(okunan.kalemler(1).text(QStringLiteral("KALEMISIM")), s("Nakliye"));
    }

    // Marks on two waybills and an order: dropping one waybill clears it alone; a fresh load
    // finds the back-linked marks; the delete clears what is left.
    void marksOnOtherRows()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(*tdb);
        const qint64 w1 = o.irsaliyeEkle(QStringLiteral("I-1")), w2 = o.irsaliyeEkle(QStringLiteral("I-2"));
        const qint64 sp = o.siparisEkle();
        OrnekFatura f(o.c);
        f.isaretle(f.irsaliye, {w1, w2});
        f.isaretle(f.siparis, {sp});
        const qint64 id = kaydedilmis(f);
        const auto durum = [&o](qint64 w) {
            return QPair<qint64, qint64>(o.sayi(QStringLiteral("SELECT DURUM FROM fatura WHERE ID=?"), {w}),
                                         o.sayi(QStringLiteral("SELECT COALESCE(IRSFATURAID,0) FROM fatura WHERE ID=?"), {w}));
        };
        const auto siparisi = [&o, sp] { return o.sayi(QStringLiteral("SELECT FATURALASTIRILDI FROM siparis WHERE ID=?"), {sp}); };
        QCOMPARE(durum(w1), (QPair<qint64, qint64>(1, id)));
        QCOMPARE(durum(w2), (QPair<qint64, qint64>(1, id)));
        QCOMPARE(siparisi(), 1);

        OrnekFatura g(o.c);
        QVERIFY(g.yukle(id));
        QCOMPARE(g.isaretliler(g.irsaliye), (QList<qint64>{w1, w2}));
        g.isaretle(g.irsaliye, {w1});
        QVERIFY2(g.kaydet(), qPrintable(g.hata()));
        QCOMPARE(durum(w1), (QPair<qint64, qint64>(1, id)));
        QCOMPARE(durum(w2), (QPair<qint64, qint64>(0, 0)));

        // The order's mark has no back link: the writer that set it clears it.
        f.isaretle(f.siparis, {});
        f.isaretle(f.irsaliye, {w1});
        QVERIFY2(f.kaydet(), qPrintable(f.hata()));
        QCOMPARE(siparisi(), 0);
        f.isaretle(f.siparis, {sp});
        QVERIFY(f.kaydet());
        QCOMPARE(siparisi(), 1);

        QVERIFY(f.sil());
        QCOMPARE(durum(w1), (QPair<qint64, qint64>(0, 0)));
        QCOMPARE(durum(w2), (QPair<qint64, qint64>(0, 0)));
        QCOMPARE(siparisi(), 0);
    }

    // Each of these fails the save of a stored invoice with its message and leaves every
    // table as it was: the header deleted by another connection, the log row refused, a mark
    // on a waybill that is gone.
    void failuresInsideTheTransaction_data()
    {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("header deleted meanwhile") << 0 << s("Evrak bulunamadı!");
        QTest::newRow("log row refused") << 1 << QString();
        QTest::newRow("marked row gone") << 2 << s("İşaretlenecek kayıt bulunamadı!");
    }
    void failuresInsideTheTransaction()
    {
        QFETCH(int, durum);
        QFETCH(QString, mesaj);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(*tdb);
        OrnekFatura f(o.c);
        const qint64 id = kaydedilmis(f);
        QVERIFY(id > 0);
        f.odeme = OrnekFatura::Odeme::Nakit;
        f.gelirKalemi(s("Sigorta"), 3);
        f.stokKalemi(9, 1, 1);
        const qint64 gidenIrsaliye = o.irsaliyeEkle(QStringLiteral("I-9"));
        switch (durum) {
        case 0: QVERIFY(o.baska.exec(QStringLiteral("DELETE FROM fatura WHERE ID=?"), {id})); break;
        case 1: QVERIFY(o.baska.exec(QStringLiteral("DROP TABLE log"))); break;
        case 2:
            f.isaretle(f.irsaliye, {gidenIrsaliye});
            QVERIFY(o.baska.exec(QStringLiteral("DELETE FROM fatura WHERE ID=?"), {gidenIrsaliye}));
            break;
        }
        const QList<qint64> once = [&o, durum] {
            QList<qint64> n = o.hepsi();
            if (durum == 1)
                n[5] = -1; // no log table to count
            return n;
        }();
        const QList<qint64> kalemlerOnce = f.kalemIdleri(0);
        QVERIFY(!f.kaydet(QStringLiteral("ahmet")));
        QVERIFY(!f.hata().isEmpty());
        if (!mesaj.isEmpty())
            QVERIFY2(f.hata().startsWith(mesaj), qPrintable(f.hata()));
        QList<qint64> sonra = o.hepsi();
        if (durum == 1)
            sonra[5] = -1;
        QCOMPARE(sonra, once);
        QCOMPARE(f.kalemIdleri(0), kalemlerOnce); // the new line still has no ID
        QCOMPARE(f.kalemIdleri(0).last(), 0);
        QCOMPARE(f.id(), id);
    }

    // The archive copy runs inside the delete: when it fails nothing is deleted, no mark is
    // cleared and no log row written; when it works the copy stays and the invoice goes.
    void archiveCopyInsideTheDelete()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(*tdb);
        const qint64 w1 = o.irsaliyeEkle(QStringLiteral("I-1"));
        OrnekFatura f(o.c);
        f.isaretle(f.irsaliye, {w1});
        const qint64 id = kaydedilmis(f);
        f.arsivBozuk = true;
        const QList<qint64> once = o.hepsi();
        QVERIFY(!f.sil(QStringLiteral("ahmet")));
        QVERIFY(!f.hata().isEmpty());
        QCOMPARE(o.hepsi(), once);
        QCOMPARE(f.id(), id);
        f.arsivBozuk = false;
        QVERIFY2(f.sil(QStringLiteral("ahmet")), qPrintable(f.hata()));
        QCOMPARE(o.c.scalar(QStringLiteral("SELECT FATURANO FROM iptal_fatura WHERE ID=?"), {id}).toString(), QStringLiteral("F-1"));
        QCOMPARE(o.satir("fatura", "ID", id), 0);
        QCOMPARE(o.sayi(QStringLiteral("SELECT DURUM FROM fatura WHERE ID=?"), {w1}), 0);
    }

    // Two documents in one transaction: the second one's failure leaves neither.
    void severalDocumentsInOneTransaction()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(*tdb);
        OrnekFatura a(o.c), b(o.c);
        a.stokKalemi(1, 1, 1);
        b.stokKalemi(2, 1, 1);
        b.isaretle(b.irsaliye, {987654}); // no such waybill
        const QList<qint64> once = o.hepsi();
        QString hata;
        QVERIFY(!core::DocumentWriter::hepsiniKaydet({&a, &b}, QStringLiteral("ahmet"), hata));
        QVERIFY(hata.startsWith(s("İşaretlenecek kayıt bulunamadı!")));
        QCOMPARE(o.hepsi(), once);
        QVERIFY(a.yeni() && b.yeni());
        b.isaretle(b.irsaliye, {});
        QVERIFY2(core::DocumentWriter::hepsiniKaydet({&a, &b}, QStringLiteral("ahmet"), hata), qPrintable(hata));
        QVERIFY(a.id() > 0 && b.id() > a.id());
        // The number the hook gave inside the transaction is the one stored.
        QCOMPARE(o.c.scalar(QStringLiteral("SELECT FATURANO FROM fatura WHERE ID=?"), {b.id()}).toString(),
                 b.baslik().value(QStringLiteral("FATURANO")).toString());
    }

    // VAT totals fall on the rounded rate: a rate read back as 17.9999999 joins 18.
    void vatTotalsByRoundedRate()
    {
        const core::EvrakToplamlari t = core::evrak_toplamlari(
            {{100, 18}, {50, 17.999999999}, {10, 8}, {10, 0.5}}, core::EvrakIskontolari{});
        QCOMPARE(t.kdvOranlari.size(), 3);
        QCOMPARE(t.kdvOranlari.value(18).net, 150.0);
        QCOMPARE(t.kdvOranlari.value(0.5).net, 10.0);
        QCOMPARE(t.kdvOranlari.firstKey().oran(), 0.5);
    }

    // The VAT rate of a stored line: the stored whole rate where it explains the amounts without
    // and with VAT, else the two-decimal rate within half a percent that does (as PostgreSQL
    // rounds the whole-percent column); rows whose amounts no such rate explains keep theirs.
    void storedVatRate_data()
    {
        QTest::addColumn<QVariant>("kdvOrani");
        QTest::addColumn<QVariant>("tutar");
        QTest::addColumn<QVariant>("toplam");
        QTest::addColumn<double>("beklenen");
        QTest::newRow("whole rate") << QVariant(18) << QVariant(1000) << QVariant(1180) << 18.0;
        QTest::newRow("18,52 stored as 19") << QVariant(19) << QVariant(1000) << QVariant(1185.2) << 18.52;
        QTest::newRow("8,5 stored as 9, four decimals") << QVariant(9) << QVariant(921.659) << QVariant(1000.0) << 8.5;
        QTest::newRow("8,5 kept by SQLite") << QVariant(8.5) << QVariant(200) << QVariant(217) << 8.5;
        QTest::newRow("small amount, 18,49 stored as 18") << QVariant(18) << QVariant(3.1) << QVariant(3.6732) << 18.49;
        QTest::newRow("18,01 stored as 18, under a cent apart") << QVariant(18) << QVariant(50.55) << QVariant(59.6541) << 18.01;
        QTest::newRow("tiny amount the stored rate explains") << QVariant(18) << QVariant(0.5) << QVariant(0.5901) << 18.0;
        QTest::newRow("terminal's amounts rounded to cents") << QVariant(18) << QVariant(10.0) << QVariant(11.81) << 18.0;
        QTest::newRow("amounts of no rate") << QVariant(18) << QVariant(10.0049) << QVariant(11.8043) << 18.0;
        QTest::newRow("more than half a percent off") << QVariant(18) << QVariant(100) << QVariant(120) << 18.0;
        QTest::newRow("no amount") << QVariant(19) << QVariant(0) << QVariant(0) << 19.0;
        QTest::newRow("no total") << QVariant(19) << QVariant(100) << QVariant() << 19.0;
    }
    void storedVatRate()
    {
        QFETCH(QVariant, kdvOrani);
        QFETCH(QVariant, tutar);
        QFETCH(QVariant, toplam);
        QFETCH(double, beklenen);
        db::Dataset d(QStringList{QStringLiteral("KDVORAN"), QStringLiteral("TUTAR"), QStringLiteral("TOTAL")});
        d.append();
        d.setValue(QStringLiteral("KDVORAN"), kdvOrani);
        d.setValue(QStringLiteral("TUTAR"), tutar);
        d.setValue(QStringLiteral("TOTAL"), toplam);
        QCOMPARE(core::kayitliKdvOrani(d), beklenen);
    }
};

QTEST_GUILESS_MAIN(TestDocumentWriter)
#include "test_document_writer.moc"
