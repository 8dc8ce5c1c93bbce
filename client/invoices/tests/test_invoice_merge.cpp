// Merging invoices and changing an invoice's kind without a window, on the run's engine: the
// merge checks as one table, a merge of two sales invoices with its archive, the payments and
// line numbers it carries over, the refusals (lock, rights, a failure in the second document)
// that leave every row as it was, and the kind pairs.
#include "invoices/invoice_kind_change.h"
#include "invoices/invoice_merge.h"

#include "kayitli_evraklar.h"

#include "dbupdate/firm_test_database.h"
#include "ui/dialog_seam.h"

using namespace invoices;
using faturaornek::s;

namespace {

struct Ortam : kayitli::Firma {
    Ortam(db::Connection& baglanti, const QString& metin)
        : kayitli::Firma(baglanti, metin, {"F1", "F2", "F3", "F4", "I1", "I2"})
    {
    }
    // A stored document of one line.
    qint64 belge(const char* tip, const QString& no, double miktar, double fiyat, double kdv)
    {
        kayitli::Evrak e = evrak;
        e.tip = tip;
        e.no = no;
        e.kalemler = {{StokKalemi, miktar, fiyat, kdv}};
        return kayitli::kaydet(c, e);
    }
    // The list row of a stored document, as the older list reads it.
    BirlestirilecekFatura satir(qint64 id)
    {
        db::Dataset d;
        c.query(s("SELECT * FROM fatura WHERE ID=?"), d, {id});
        BirlestirilecekFatura f;
        f.id = id;
        f.chid = d.integer(s("CHID"));
        f.islemTipi = int(d.integer(s("ISLEMTIPI")));
        f.islemTipiA = d.text(s("ISLEMTIPIA"));
        f.iskonto1Oran = d.number(s("ISKONTO1ORAN"));
        f.iskonto2Oran = d.number(s("ISKONTO2ORAN"));
        f.kdvDahil = d.boolean(s("KDVDAHIL"));
        f.tarih = d.dateTime(s("TARIH")).date();
        f.faturaNo = d.text(s("FATURANO"));
        f.faturaToplam = d.number(s("FATURATOPLAM"));
        return f;
    }
    // Rows of the tables a merge touches.
    QList<qint64> sayilar()
    {
        QList<qint64> r;
        for (const char* t : {"fatura", "carihareket", "stokhareket", "iptal_fatura"})
            r << sayi(s("SELECT COUNT(*) FROM ") + QLatin1String(t));
        r << sayi(s("SELECT SUM(FATURAID) FROM stokhareket"));
        return r;
    }
};

BirlestirilecekFatura ornekSatir(qint64 chid, int tip, double i1, double i2, bool kdvDahil)
{
    BirlestirilecekFatura f;
    f.chid = chid;
    f.islemTipi = tip;
    f.iskonto1Oran = i1;
    f.iskonto2Oran = i2;
    f.kdvDahil = kdvDahil;
    return f;
}

const char* const kFarkliCari = "Seçimler içinde farklı cari hesaplara bağlı faturalar var. İşleme devam edilmeyecek";
const char* const kFarkliTip = "Seçimler içinde farklı tipte faturalar/irsaliyeler var. İşleme devam edilmeyecek";
const char* const kIskonto1 =
    "Seçimler içinde farklı iskonto 1 değerine sahip faturalar/irsaliyeler var. İşleme devam edilmeyecek";
const char* const kKdv = "Seçimler içinde kdv dahil ve hariç faturalar/irsaliyeler var. İşleme devam edilmeyecek";
const char* const kTekSatir = "Birleştirme için birden fazla fatura seçmelisiniz (M)";

} // namespace

Q_DECLARE_METATYPE(QList<invoices::BirlestirilecekFatura>)

class TestInvoiceMerge : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::DialogSeam::instance().setScripted(true); }

    // The focused row is 1 / F2 / 2.0 / 0.0 / VAT excluded; the selected rows in order.
    void checks_data()
    {
        using L = QList<BirlestirilecekFatura>;
        QTest::addColumn<L>("secili");
        QTest::addColumn<QString>("mesaj");
        const auto r = ornekSatir;
        QTest::newRow("two accounts") << L{r(1, 2, 2, 0, false), r(7, 2, 2, 0, false)} << s(kFarkliCari);
        QTest::newRow("2.4 and 2.0") << L{r(1, 2, 2, 0, false), r(1, 2, 2.4, 0, false)} << s(kIskonto1);
        QTest::newRow("2.5 and 2.0") << L{r(1, 2, 2, 0, false), r(1, 2, 2.5, 0, false)} << s(kIskonto1);
        QTest::newRow("2.001 is the column's 2.00") << L{r(1, 2, 2, 0, false), r(1, 2, 2.001, 0, false)} << QString();
        QTest::newRow("2.6 and 2.0") << L{r(1, 2, 2, 0, false), r(1, 2, 2.6, 0, false)} << s(kIskonto1);
        QTest::newRow("account and kind differ") << L{r(1, 2, 2, 0, false), r(7, 3, 2, 0, false)} << s(kFarkliCari);
        QTest::newRow("kind") << L{r(1, 2, 2, 0, false), r(1, 1, 2, 0, false)} << s(kFarkliTip);
        QTest::newRow("VAT included") << L{r(1, 2, 2, 0, false), r(1, 2, 2, 0, true)} << s(kKdv);
        QTest::newRow("first difference ends the comparison")
            << L{r(1, 2, 3, 0, false), r(9, 2, 2, 0, false)} << s(kIskonto1);
        QTest::newRow("one row") << L{r(1, 2, 2, 0, false)} << s(kTekSatir);
    }
    void checks()
    {
        QFETCH(QList<BirlestirilecekFatura>, secili);
        QFETCH(QString, mesaj);
        QCOMPARE(InvoiceMerge::denetle(ornekSatir(1, 2, 2, 0, false), secili), mesaj);
    }

    // Two sales invoices of 59.00 and 41.00 become one of 100.00 with one debit movement; the
    // old documents are gone and archived; their stock lines carry the new header and date.
    void mergeTwoSalesInvoices()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 a = o.belge("F2", s("SF-1"), 5, 10, 18), b = o.belge("F2", s("SF-2"), 1, 41, 0);
        QVERIFY(a > 0 && b > 0);
        const qint64 hareketA = o.sayi(s("SELECT CHISLEMID FROM fatura WHERE ID=?"), {a});
        InvoiceMerge m(o.c);
        const QList<BirlestirilecekFatura> secili{o.satir(a), o.satir(b)};
        QVERIFY(InvoiceMerge::denetle(secili[0], secili).isEmpty());
        m.hazirla(secili[0], secili);
        QCOMPARE(m.toplam(), 100.0);
        const QDate tarih(2026, 4, 2);
        const qint64 yeni = m.birlestir(s("BRL-1"), tarih, s("ahmet"));
        QVERIFY2(yeni > 0, qPrintable(m.hata()));

        db::Dataset f;
        QVERIFY(o.c.query(s("SELECT * FROM fatura WHERE ID=?"), f, {yeni}));
        QCOMPARE(f.number(s("FATURATOPLAM")), 100.0);
        QCOMPARE(f.number(s("TUTARKALAN")), 100.0);
        QCOMPARE(f.number(s("MATRAHTOPLAM")), 91.0);
        QCOMPARE(f.number(s("KDVTOPLAM")), 9.0);
        QCOMPARE(f.integer(s("ISLEMTIPI")), 2);
        QCOMPARE(f.text(s("FATURANO")), s("BRL-1"));
        QCOMPARE(f.text(s("KKULLANICI")), s("ahmet"));
        QVERIFY(!f.isNull(s("KTARIHSAAT")));
        db::Dataset h;
        QVERIFY(o.c.query(s("SELECT * FROM carihareket WHERE ID=?"), h, {f.integer(s("CHISLEMID"))}));
        QCOMPARE(h.recordCount(), 1);
        QCOMPARE(h.number(s("BORC")), 100.0);
        QCOMPARE(h.number(s("ALACAK")), 0.0);
        QCOMPARE(h.text(s("TIP")), s("F2"));
        QCOMPARE(h.integer(s("SIRA")), 1);
        QCOMPARE(h.integer(s("ISLEMID")), h.integer(s("ID")));

        QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM fatura WHERE ID IN (?,?)"), {a, b}), 0);
        QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM carihareket WHERE ID=?"), {hareketA}), 0);
        QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM carihareket")), 1);
        QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM iptal_fatura WHERE ID IN (?,?)"), {a, b}), 2);
        db::Dataset st;
        QVERIFY(o.c.query(s("SELECT FATURAID,TARIH FROM stokhareket"), st));
        QCOMPARE(st.recordCount(), 2);
        for (st.first(); !st.eof(); st.next()) {
            QCOMPARE(st.integer(s("FATURAID")), yeni);
            QCOMPARE(st.dateTime(s("TARIH")).date(), tarih);
        }
    }

    // Two sales invoices under a document discount of decimals (2,5 %, 12,5 %) merged: the new
    // header keeps the rate its lines were computed with, so the merged invoice opened again
    // shows the stored total (with the rate rounded to 2 % it showed another, and a save
    // rewrote the account's debt).
    void mergeKeepsDocumentDiscount_data()
    {
        QTest::addColumn<double>("iskonto1");
        QTest::addColumn<double>("iskonto2");
        QTest::newRow("2,5 %") << 2.5 << 0.0;
        QTest::newRow("12,5 % and 2 %") << 12.5 << 2.0;
        QTest::newRow("whole 3 %") << 3.0 << 0.0;
    }
    void mergeKeepsDocumentDiscount()
    {
        QFETCH(double, iskonto1);
        QFETCH(double, iskonto2);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        QList<qint64> idler;
        for (const auto& [no, miktar] : {std::pair{s("SF-1"), 5.0}, std::pair{s("SF-2"), 3.0}}) {
            kayitli::Evrak e = o.evrak;
            e.no = no;
            e.kalemler = {{StokKalemi, miktar, 40, 18}}; // amounts in whole cents on both
            InvoiceStore f(o.c);
            kayitli::degerler(f, e);
            f.degerler().iskonto1 = iskonto1;
            f.degerler().iskonto2 = iskonto2;
            kayitli::kalemleriYaz(f, e);
            idler << kayitli::yeniKaydet(f);
            QVERIFY(idler.last() > 0);
        }
        InvoiceMerge m(o.c);
        const QList<BirlestirilecekFatura> secili{o.satir(idler[0]), o.satir(idler[1])};
        QVERIFY(InvoiceMerge::denetle(secili[0], secili).isEmpty());
        m.hazirla(secili[0], secili);
        const qint64 yeni = m.birlestir(s("BRL-1"), QDate(2026, 4, 2), s("ahmet"));
        QVERIFY2(yeni > 0, qPrintable(m.hata()));
        db::Dataset f;
        QVERIFY(o.c.query(s("SELECT CAST(ISKONTO1ORAN AS float) AS I1,CAST(ISKONTO2ORAN AS float) AS I2,"
                            "CAST(FATURATOPLAM AS float) AS T FROM fatura WHERE ID=?"),
                          f, {yeni}));
        QCOMPARE(f.number(s("I1")), iskonto1);
        QCOMPARE(f.number(s("I2")), iskonto2);
        InvoiceStore acilan(o.c);
        QVERIFY2(acilan.yukle(yeni), qPrintable(acilan.hata()));
        QCOMPARE(acilan.toplamlar().genelToplam, f.number(s("T")));
    }

    // Invoices with an amount taken off under the totals ("1.234,50" off one, "12,5" off the
    // other, none off a third; the column comes from outside writers, a save keeps it) merged:
    // the new header carries the sum of those amounts, so the merged invoice opened again pays
    // what was stored and what the account owes (without them it showed the lines' full total,
    // and a save raised the account's debt by the amounts).
    void mergeKeepsAmountOffTheTotal_data()
    {
        QTest::addColumn<QList<double>>("indirimler");
        QTest::newRow("two invoices, one off each") << QList<double>{1234.5, 12.5};
        QTest::newRow("three invoices, none off one") << QList<double>{1234.5, 0, 12.5};
    }
    void mergeKeepsAmountOffTheTotal()
    {
        QFETCH(QList<double>, indirimler);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        QList<qint64> idler;
        double borc = 0;
        for (double indirim : indirimler) {
            kayitli::Evrak e = o.evrak;
            e.no = s("SF-%1").arg(idler.size() + 1);
            e.kalemler = {{StokKalemi, 12.5, 1234.5, 20}};
            InvoiceStore f(o.c);
            kayitli::degerler(f, e);
            f.degerler().faturaAltiIskonto = indirim;
            kayitli::kalemleriYaz(f, e);
            idler << kayitli::yeniKaydet(f);
            QVERIFY(idler.last() > 0);
            QVERIFY(o.c.exec(s("UPDATE fatura SET FATURAALTIISKONTO=? WHERE ID=?"), {indirim, idler.last()}));
        }
        QList<BirlestirilecekFatura> secili;
        for (qint64 id : idler) {
            secili << o.satir(id);
            borc += secili.last().faturaToplam;
        }
        // 12,5 x 1.234,50 = 15.431,25 and 20 % VAT on each, less its amount.
        QCOMPARE(secili[0].faturaToplam, 18517.5 - 1234.5);
        InvoiceMerge m(o.c);
        m.hazirla(secili[0], secili);
        const qint64 yeni = m.birlestir(s("BRL-1"), QDate(2026, 4, 2), s("ahmet"));
        QVERIFY2(yeni > 0, qPrintable(m.hata()));
        db::Dataset f;
        QVERIFY(o.c.query(s("SELECT CAST(f.FATURAALTIISKONTO AS float) AS A,CAST(f.FATURATOPLAM AS float) AS T,"
                            "CAST(c.BORC AS float) AS B FROM fatura f,carihareket c WHERE c.ID=f.CHISLEMID AND f.ID=?"),
                          f, {yeni}));
        QCOMPARE(f.number(s("A")), 1234.5 + 12.5);
        QCOMPARE(f.number(s("T")), borc);
        QCOMPARE(f.number(s("B")), borc);
        InvoiceStore acilan(o.c);
        QVERIFY2(acilan.yukle(yeni), qPrintable(acilan.hata()));
        QCOMPARE(acilan.toplamlar().odenecekToplam(acilan.degerler().faturaAltiIskonto), borc);
    }

    // Invoices of one warehouse merged: the new header names that warehouse, so the merged
    // invoice opened again shows it and its save asks for none; invoices of two warehouses
    // give a header of none, their lines keeping their own.
    void mergeKeepsCommonWarehouse_data()
    {
        QTest::addColumn<bool>("ayniDepo");
        QTest::newRow("one warehouse") << true;
        QTest::newRow("two warehouses") << false;
    }
    void mergeKeepsCommonWarehouse()
    {
        QFETCH(bool, ayniDepo);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 ikinciDepo = faturaornek::depo(o.c, s("İZMİR"));
        QList<qint64> idler;
        for (const qint64 depo : {o.evrak.depo, ayniDepo ? o.evrak.depo : ikinciDepo}) {
            kayitli::Evrak e = o.evrak;
            e.no = s("SF-%1").arg(idler.size() + 1);
            e.depo = depo;
            e.kalemler = {{StokKalemi, 12.5, 1234.5, 20}};
            idler << kayitli::kaydet(o.c, e);
            QVERIFY(idler.last() > 0);
        }
        InvoiceMerge m(o.c);
        const QList<BirlestirilecekFatura> secili{o.satir(idler[0]), o.satir(idler[1])};
        m.hazirla(secili[0], secili);
        const qint64 yeni = m.birlestir(s("BRL-1"), QDate(2026, 4, 2), s("ahmet"));
        QVERIFY2(yeni > 0, qPrintable(m.hata()));
        const qint64 beklenen = ayniDepo ? o.evrak.depo : 0;
        QCOMPARE(o.sayi(s("SELECT COALESCE(DEPOID,0) FROM fatura WHERE ID=?"), {yeni}), beklenen);
        InvoiceStore acilan(o.c);
        QVERIFY2(acilan.yukle(yeni), qPrintable(acilan.hata()));
        QCOMPARE(acilan.degerler().depoId, beklenen);
        QCOMPARE(o.sayi(s("SELECT COUNT(DISTINCT DEPOID) FROM stokhareket WHERE FATURAID=?"), {yeni}),
                 ayniDepo ? 1 : 2);
    }

    // Invoices with withholding (40 % of the VAT withheld on their lines) merged: the new header
    // keeps the withholding and its amounts, so the merged invoice opened again shows the stored
    // total (without them it added the withheld VAT back). Withheld and plain invoices together
    // are refused, every row left as it was.
    void mergeKeepsWithholding_data()
    {
        QTest::addColumn<bool>("ikinciTevkifatli");
        QTest::newRow("both withheld") << true;
        QTest::newRow("one withheld, one plain") << false;
    }
    void mergeKeepsWithholding()
    {
        QFETCH(bool, ikinciTevkifatli);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        QList<qint64> idler;
        for (const auto& [no, tevkifatli] : {std::pair{s("SF-1"), true}, std::pair{s("SF-2"), ikinciTevkifatli}}) {
            kayitli::Evrak e = o.evrak;
            e.no = no;
            e.kalemler = {{StokKalemi, 12.5, 1234.5, 20}};
            InvoiceStore f(o.c);
            kayitli::degerler(f, e);
            f.degerler().tevkifatUygulandi = tevkifatli;
            kayitli::kalemleriYaz(f, e);
            f.rx().first();
            f.rx().setValue(s("TEVKIFAT"), 40);
            idler << kayitli::yeniKaydet(f);
            QVERIFY(idler.last() > 0);
        }
        // Each: 12,5 x 1.234,50 = 15.431,25 net and 3.086,25 VAT, 40 % of it withheld.
        const auto toplamlar = [&](const QString& kosul, const QVariantList& p) {
            db::Dataset d;
            o.c.query(s("SELECT COALESCE(SUM(CAST(TEVKIFATTOPLAM AS float)),0) AS TT,"
                        "COALESCE(SUM(CAST(TEVKIFATKDV AS float)),0) AS TK,"
                        "SUM(CAST(FATURATOPLAM AS float)) AS T,MIN(TEVKIFAT) AS TV FROM fatura WHERE ") + kosul,
                      d, p);
            return QList<double>{d.number(s("TT")), d.number(s("TK")), d.number(s("T")), d.number(s("TV"))};
        };
        const QList<double> eskiler = toplamlar(s("ID IN (?,?)"), {idler[0], idler[1]});
        QCOMPARE(eskiler[0], ikinciTevkifatli ? 2469.0 : 1234.5); // 40 % of 3.086,25 on each withheld one
        const QList<qint64> once = o.sayilar();
        InvoiceMerge m(o.c);
        const QList<BirlestirilecekFatura> secili{o.satir(idler[0]), o.satir(idler[1])};
        m.hazirla(secili[0], secili);
        const qint64 yeni = m.birlestir(s("BRL-1"), QDate(2026, 4, 2), s("ahmet"));
        if (!ikinciTevkifatli) {
            QCOMPARE(yeni, 0);
            QCOMPARE(m.hata(), s("Seçimler içinde tevkifatlı ve tevkifatsız faturalar var. İşleme devam edilmeyecek"));
            QCOMPARE(o.sayilar(), once);
            return;
        }
        QVERIFY2(yeni > 0, qPrintable(m.hata()));
        QCOMPARE(toplamlar(s("ID=?"), {yeni}), eskiler);
        InvoiceStore acilan(o.c);
        QVERIFY2(acilan.yukle(yeni), qPrintable(acilan.hata()));
        QCOMPARE(acilan.toplamlar().genelToplam, eskiler[2]);
    }

    // The old documents' payments follow them into the merged invoice, so its panel and open
    // amount count them; a payment of another document stays where it is.
    void mergeKeepsPayments()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 a = o.belge("F2", s("SF-1"), 5, 10, 18), b = o.belge("F2", s("SF-2"), 1, 41, 0);
        const qint64 baska = o.belge("F2", s("SF-3"), 1, 7, 0);
        QVERIFY(a > 0 && b > 0 && baska > 0);
        // A collection of 20,00 for SF-1 and one of 7,00 for SF-3, each with its cash leg.
        const qint64 kasa = faturaornek::cari(o.c, s("KASA"));
        const auto tahsilat = [&](qint64 fatura, double tutar) {
            o.c.exec(s("INSERT INTO carihareket (CHID,TIP,BORC,ALACAK,FATURAID,SIRA) VALUES (?,'N2',0,?,?,1)"),
                     {o.evrak.cari, tutar, fatura});
            const qint64 ilk = o.sayi(s("SELECT MAX(ID) FROM carihareket"));
            o.c.exec(s("INSERT INTO carihareket (CHID,TIP,BORC,ALACAK,FATURAID,SIRA,ISLEMID) VALUES (?,'N2',?,0,?,2,?)"),
                     {kasa, tutar, fatura, ilk});
            o.c.exec(s("UPDATE carihareket SET ISLEMID=? WHERE ID=?"), {ilk, ilk});
        };
        tahsilat(a, 20);
        tahsilat(baska, 7);
        QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM carihareket WHERE COALESCE(FATURAID,0)>0")), 4);
        InvoiceMerge m(o.c);
        m.hazirla(o.satir(a), {o.satir(a), o.satir(b)});
        const qint64 yeni = m.birlestir(s("BRL-1"), QDate(2026, 4, 2), s("ahmet"));
        QVERIFY2(yeni > 0, qPrintable(m.hata()));

        QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM carihareket WHERE FATURAID=?"), {yeni}), 2);
        QCOMPARE(o.c.scalar(s("SELECT SUM(ALACAK) FROM carihareket WHERE FATURAID=?"), {yeni}).toDouble(), 20.0);
        QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM carihareket WHERE FATURAID IN (?,?)"), {a, b}), 0);
        QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM carihareket WHERE FATURAID=?"), {baska}), 2);
    }

    // The moved stock and income/expense lines carry the merged invoice's number, as every line
    // of a document carries its document's; the lines of a document not merged keep theirs.
    void mergedLinesTakeTheNewNumber()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        kayitli::Evrak e = o.evrak;
        e.no = s("SF-1");
        e.kalemler = {{StokKalemi, 5, 10, 18}, {GelirGiderKalemi, 1, 12.5, 0}};
        const qint64 a = kayitli::kaydet(o.c, e);
        const qint64 b = o.belge("F2", s("SF-2"), 1, 41, 0), baska = o.belge("F2", s("SF-3"), 1, 7, 0);
        QVERIFY(a > 0 && b > 0 && baska > 0);
        QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM gelirgiderkalem WHERE FATURAID=?"), {a}), 1);
        InvoiceMerge m(o.c);
        m.hazirla(o.satir(a), {o.satir(a), o.satir(b)});
        const qint64 yeni = m.birlestir(s("BRL-1"), QDate(2026, 4, 2), s("ahmet"));
        QVERIFY2(yeni > 0, qPrintable(m.hata()));
        for (const char* tablo : {"stokhareket", "gelirgiderkalem"}) {
            db::Dataset d;
            QVERIFY(o.c.query(s("SELECT EVRAKNO FROM ") + QLatin1String(tablo) + s(" WHERE FATURAID=?"), d, {yeni}));
            QCOMPARE(d.recordCount(), QLatin1String(tablo) == QLatin1String("stokhareket") ? 2 : 1);
            for (d.first(); !d.eof(); d.next())
                QCOMPARE(d.text(s("EVRAKNO")), s("BRL-1"));
        }
        QCOMPARE(o.c.scalar(s("SELECT EVRAKNO FROM stokhareket WHERE FATURAID=?"), {baska}).toString(), s("SF-3"));
    }

    // A purchase invoice is a credit; waybills get no movement at all.
    void movementSide_data()
    {
        QTest::addColumn<QString>("tip");
        QTest::addColumn<int>("hareket"); // 1 debit, -1 credit, 0 none
        QTest::newRow("purchase invoice") << s("F1") << -1;
        QTest::newRow("sales waybill") << s("I2") << 0;
    }
    void movementSide()
    {
        QFETCH(QString, tip);
        QFETCH(int, hareket);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const QByteArray k = tip.toLatin1();
        const qint64 a = o.belge(k.constData(), s("X-1"), 1, 10, 0), b = o.belge(k.constData(), s("X-2"), 1, 20, 0);
        InvoiceMerge m(o.c);
        m.hazirla(o.satir(a), {o.satir(a), o.satir(b)});
        const qint64 yeni = m.birlestir(s("X-3"), QDate(2026, 4, 2), s("ahmet"));
        QVERIFY2(yeni > 0, qPrintable(m.hata()));
        const qint64 chislem = o.sayi(s("SELECT COALESCE(CHISLEMID,0) FROM fatura WHERE ID=?"), {yeni});
        QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM carihareket")), hareket == 0 ? 0 : 1);
        if (hareket != 0) {
            QCOMPARE(o.c.scalar(s("SELECT ALACAK FROM carihareket WHERE ID=?"), {chislem}).toDouble(), 30.0);
            QCOMPARE(o.c.scalar(s("SELECT BORC FROM carihareket WHERE ID=?"), {chislem}).toDouble(), 0.0);
        } else {
            QCOMPARE(chislem, 0);
        }
    }

    // A locked document, a refused delete right, a failure in the second document's writes and
    // a document moved to another account since the list read it (its debt would have gone to
    // the first account) each leave every row as before.
    void refusalsKeepRows_data()
    {
        QTest::addColumn<int>("durum");
        QTest::newRow("locked") << 0;
        QTest::newRow("no delete right") << 1;
        QTest::newRow("failure in the second document") << 2;
        QTest::newRow("moved to another account meanwhile") << 3;
    }
    void refusalsKeepRows()
    {
        QFETCH(int, durum);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 a = o.belge("F2", s("SF-1"), 5, 10, 18), b = o.belge("F2", s("SF-2"), 1, 41, 0);
        const BirlestirilecekFatura listedeA = o.satir(a), listedeB = o.satir(b);
        if (durum == 0)
            QVERIFY(o.c.exec(s("UPDATE fatura SET KILITLI=1 WHERE ID=?"), {b}));
        if (durum == 3)
            QVERIFY(o.c.exec(s("UPDATE fatura SET CHID=? WHERE ID=?"), {faturaornek::cari(o.c, s("BAŞKA")), b}));
        if (durum == 1)
            o.f.c.set(s("HAR_F2"), s("000000"));
        if (durum == 2)
            QVERIFY(o.c.exec(s("CREATE TRIGGER engel BEFORE DELETE ON fatura WHEN OLD.ID=") + QString::number(b) +
                             s(" BEGIN SELECT RAISE(ABORT,'engel'); END")) ||
                    (o.c.exec(s("CREATE FUNCTION engel() RETURNS trigger AS $$ BEGIN IF OLD.ID=") + QString::number(b) +
                              s(" THEN RAISE EXCEPTION 'engel'; END IF; RETURN OLD; END $$ LANGUAGE plpgsql")) &&
                     o.c.exec(s("CREATE TRIGGER engel BEFORE DELETE ON fatura FOR EACH ROW EXECUTE FUNCTION engel()"))));
        const QList<qint64> once = o.sayilar();
        InvoiceMerge m(o.c);
        m.hazirla(listedeA, {listedeA, listedeB});
        QCOMPARE(m.birlestir(s("BRL-1"), QDate(2026, 4, 2), s("ahmet")), 0);
        if (durum == 0)
            QCOMPARE(m.hata(), s("Üzerinde Çalıştığınız Evrak Değitirilmemesi İçin Kilitlenmiş"));
        if (durum == 3)
            QCOMPARE(m.hata(), s(kFarkliCari));
        if (durum == 2)
            QVERIFY(m.hata().contains(s("engel")));
        QCOMPARE(o.sayilar(), once);
    }

    // The kind pairs: an invoice into an invoice of the other side, or into a waybill with its
    // movement deleted; the same kind, an unlisted pair and a refused right write nothing.
    void kindChange_data()
    {
        QTest::addColumn<QString>("tip");
        QTest::addColumn<int>("hedef");
        QTest::addColumn<bool>("yapilir");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("F2 to sales waybill") << s("F2") << 6 << true << QString();
        QTest::newRow("F1 to sales return invoice") << s("F1") << 4 << true << QString();
        QTest::newRow("F1 to F1") << s("F1") << 1 << false << s("Fatura/İrsaliye kendi tipine dönüştürülemez");
        QTest::newRow("pair not in the table") << s("F2") << 1 << false << QString();
        QTest::newRow("edit right refused") << s("F2") << 3 << false << QString();
    }
    void kindChange()
    {
        QFETCH(QString, tip);
        QFETCH(int, hedef);
        QFETCH(bool, yapilir);
        QFETCH(QString, mesaj);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const QByteArray k = tip.toLatin1();
        const qint64 id = o.belge(k.constData(), s("SF-1"), 5, 10, 18);
        const qint64 hareket = o.sayi(s("SELECT CHISLEMID FROM fatura WHERE ID=?"), {id});
        if (QByteArray(QTest::currentDataTag()).startsWith("edit right"))
            o.f.c.set(s("HAR_F2"), s("110111"));
        const QList<qint64> once = o.sayilar();
        const QVariant onceTip = o.c.scalar(s("SELECT ISLEMTIPI FROM fatura WHERE ID=?"), {id});
        InvoiceKindChange d(o.c, id);
        QVERIFY(d.oku());
        QCOMPARE(d.denetle(hedef), mesaj);
        QVERIFY(d.onaySorulur());
        QCOMPARE(d.degistir(hedef), yapilir);
        QCOMPARE(d.hata(), mesaj);
        if (!yapilir) {
            QCOMPARE(o.sayilar(), once);
            QCOMPARE(o.c.scalar(s("SELECT ISLEMTIPI FROM fatura WHERE ID=?"), {id}), onceTip);
            return;
        }
        QCOMPARE(o.sayi(s("SELECT ISLEMTIPI FROM fatura WHERE ID=?"), {id}), hedef);
        db::Dataset st;
        QVERIFY(o.c.query(s("SELECT ISLEMTIPI,TIP FROM stokhareket WHERE FATURAID=?"), st, {id}));
        if (InvoiceKindChange::irsaliyeyeCevirir(hedef)) {
            QCOMPARE(o.sayi(s("SELECT CHISLEMID FROM fatura WHERE ID=?"), {id}), 0);
            QCOMPARE(o.sayi(s("SELECT COUNT(*) FROM carihareket WHERE ID=?"), {hareket}), 0);
            QCOMPARE(st.integer(s("ISLEMTIPI")), 4);
            QCOMPARE(st.text(s("TIP")), s("I2"));
        } else {
            QCOMPARE(st.text(s("TIP")), s("F4"));
            QCOMPARE(o.c.scalar(s("SELECT TIP FROM carihareket WHERE ID=?"), {hareket}).toString(), s("F4"));
        }
    }
};

QTEST_MAIN(TestInvoiceMerge)
#include "test_invoice_merge.moc"
