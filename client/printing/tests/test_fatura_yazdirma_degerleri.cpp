// The invoice print values on the run's engine over a small fixture: a sales invoice of an
// account with a main account, three stock lines and one income line, two cheques that count
// and two that do not, one note; the totals with and without reflected discounts, the VAT rows,
// the head with folding, balances, cheques and notes, the lines and sub-totals, the printed
// line values, and the layout columns that must or may be missing.
#include "printing/fatura_dokumu.h"
#include "printing/fatura_yazdirma_degerleri.h"
#include "yazdirma_ornekleri.h"

#include "bind_dbu.h"
#include "client_context.h"
#include "db_error.h"
#include "layout_table.h"
#include "opener_recorder.h"

#include "db/connection.h"
#include "db/dialect.h"
#include "dbupdate/firm_test_database.h"

#include <QTest>

using printing::FaturaYazdirmaDegerleri;
using printing::FaturaYolu;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

struct Fatura : baski::FirmaBaglami {
    qint64 ana = 0, cari = 0, id = 0;
    explicit Fatura(const QString& text) : FirmaBaglami(text)
    {
        ana = ekle("chtanim", {"CHKOD", "CHUNVAN", "CHMUSTERITIP"}, {"M1", s("Ana Cari"), s("Alıcı")});
        cari = ekle("chtanim", {"CHKOD", "CHUNVAN", "CHMUSTERITIP", "ANACHID", "EVRAKALTISONBAKIYE", "TAPDKNO"},
                    {"C1", s("Çınar Ltd"), s("Alıcı"), ana, 0, "T-9"});
        id = ekle("fatura", {"ISLEMTIPI", "CHID", "CH_CHUNVAN", "FATURANO", "TARIH", "FATURATOPLAM", "FATURAALTIISKONTO", "KDVDAHIL",
                             "TEVKIFAT", "TOPLUFATURA"},
                  {2, cari, s("Çınar Ltd"), "A-1", QDateTime(QDate(2024, 1, 9), QTime(0, 0)), 500, 10, 0, 0, 0});
        const struct { const char* kod; const char* birim; double miktar, fiyat, kdv, kalem2, ambalaj; double gramaj; int gramajBirim; } satirlar[] = {
            {"K1", "ADET", 5, 10, 20, 50, 0, 0.5, 3},
            {"K2", "KOLI", 3, 20, 25, 0, 0, 0, 0},
            {"K3", "ADET", 2, 50, 18, 0, 2, 0, 9},
        };
        int sira = 1;
        for (const auto& r : satirlar) {
            const qint64 stok = ekle("stoktanim", {"STOKKOD", "STOKISIM", "BIRIMGRAMAJ", "BIRIMGRAMAJBIRIM"},
                                     {r.kod, QLatin1String(r.kod) + QStringLiteral(" ISIM"), r.gramaj, r.gramajBirim});
            ekle("stokhareket", {"FATURAID", "STOKID", "SIRA", "BIRIM", "BIRIM2", "MIKTAR", "MIKTAR2", "FATURAFIYAT", "FATURAFIYAT2",
                                 "FIYATxMIKTAR", "KDVORAN", "ISKONTO1ORAN", "ISKONTO2ORAN", "KALEMISKONTO1ORAN", "KALEMISKONTO2ORAN",
                                 "KALEMISKONTO3ORAN", "MIKTAR2AMBALAJ", "BIRIM2AMBALAJ"},
                 {id, stok, sira++, r.birim, r.birim, r.miktar, r.miktar, r.fiyat, r.fiyat, r.miktar * r.fiyat, r.kdv, 10, 0, 0,
                  r.kalem2, 0, r.ambalaj, r.ambalaj > 0 ? QVariant("PAKET") : QVariant()});
        }
        ekle("gelirgiderkalem", {"FATURAID", "SIRA", "KALEMKOD", "KALEMISIM", "BIRIM", "MIKTAR", "FATURAFIYAT", "FIYATxMIKTAR",
                                 "KDVORAN", "ISKONTO1ORAN", "ISKONTO2ORAN", "KALEMISKONTO1ORAN", "KALEMISKONTO2ORAN", "KALEMISKONTO3ORAN"},
             {id, 4, "G1", s("Nakliye"), s("HİZMET"), 1, 100, 100, 18, 10, 0, 0, 0, 0});
        ekle("carihareket", {"CHID", "BORC", "ALACAK"}, {cari, 0, 1250.5});
        const QDateTime yarin(QDate::currentDate().addDays(1), QTime(0, 0)), dun(QDate::currentDate().addDays(-1), QTime(0, 0));
        const struct { double tutar; int odendi; QDateTime vade; const char* durum; } cekler[] = {
            {100, 0, dun, "M1"}, {50, 1, yarin, "M3"}, {30, 1, dun, "M3"}, {70, 0, yarin, "C1"}};
        for (const auto& k : cekler)
            ekle("cektanim", {"CHID", "TUTAR", "ODENDIMI", "VADETARIH", "DURUM"}, {ana, k.tutar, k.odendi, k.vade, k.durum});
        ekle("senettanim", {"CHID", "KALAN", "ODENDIMI", "VADETARIH", "DURUM"}, {ana, 75, 0, dun, "M1"});

        // One layout with every element shown and a caption on 1 and 39.
        db().exec(QStringLiteral("INSERT INTO faturatanim (%1, ACIKLAMA, S1, S39) VALUES (1, 'D', ?, ?)")
                      .arg(db().dialect().identifier(QStringLiteral("INDEX"))),
                  {s("Sayın "), s("Bakiye:")});
        QStringList atamalar;
        for (int n = 1; n <= 82; ++n)
            if (db().columnExists(QStringLiteral("faturatanim"), QStringLiteral("A%1").arg(n)))
                atamalar << QStringLiteral("A%1=1").arg(n);
        db().exec(QStringLiteral("UPDATE faturatanim SET ") + atamalar.join(u','));
    }
    // The values of the invoice on one path, with the layout as stored now.
    std::unique_ptr<FaturaYazdirmaDegerleri> degerler(FaturaYolu yol = FaturaYolu::Metin)
    {
        duzenleriAc();
        core::Tdata& d = c.context->data;
        auto v = std::make_unique<FaturaYazdirmaDegerleri>(d, c.context->data2, yol);
        try {
            v->topla(id, core::LayoutTable(d));
        } catch (const core::DbError& e) {
            qFatal("values: %s | %s", qPrintable(e.message()), qPrintable(e.statement().join(u' ')));
        }
        return v;
    }
};

QString dolgu(const char* t) { return QString::fromUtf8(t).rightJustified(9, u' '); }

} // namespace

class TestFaturaYazdirmaDegerleri : public QObject {
    Q_OBJECT
private slots:
    // No reflect flag: 22 the rounded sum of the line amounts, 23-30 every discount, the VAT
    // rows by rate, 37 padded and 39 with its caption not (both the stored payable total), 40
    // in words.
    void totals()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fatura f(tdb->connectionText());
        const auto v = f.degerler();
        const struct { int n; const char* metin; } beklenen[] = {
            {22, "310,00"}, {23, "28,50"}, {24, "0,00"}, {25, "28,50"}, {26, "0,00"}, {27, "25,00"}, {28, "0,00"},
            {29, "25,00"}, {30, "53,50"}, {31, "256,50"}, {32, "0,00"}, {33, "0,00"}, {34, "32,40"}, {35, "13,50"},
            {36, "50,40"}, {37, "500,00"}, {38, "10,00"}, {52, "10,0"}, {53, "0,0"}, {68, "0,00"}, {70, "180,00"},
        };
        for (const auto& b : beklenen)
            QVERIFY2(v->eleman(b.n) == dolgu(b.metin), qPrintable(QStringLiteral("%1: '%2'").arg(b.n).arg(v->eleman(b.n))));
        QCOMPARE(v->eleman(39), s("Bakiye: 500,00"));
        QString yazi;
        core::Tdata::tutarYaziyla(0, yazi, 500);
        QCOMPARE(v->eleman(40), yazi);
        QVERIFY(v->eleman(56).isEmpty() && v->eleman(57).isEmpty() && v->eleman(63).isEmpty()); // no withholding

        f.db().exec(QStringLiteral("UPDATE fatura SET TEVKIFAT=1, TEVKIFATTOPLAM=5, TEVKIFATKDV=3 WHERE ID=?"), {f.id});
        QCOMPARE(f.degerler()->eleman(63), dolgu("505,00"));
        QCOMPARE(f.degerler(FaturaYolu::Grafik)->eleman(63), QString()); // not printed on the Windows path
        QCOMPARE(f.degerler(FaturaYolu::Grafik)->eleman(37), QStringLiteral("500,00"));
    }

    // A stored total below 0 (a sales invoice whose returned lines outweigh the sold ones): the
    // balance prints with its minus sign and its words say "Eksi" on both paths; a minus sign
    // walked as a digit dropped the sign or ended the program.
    void negativeBalanceInWords()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fatura f(tdb->connectionText());
        QVERIFY(f.db().exec(QStringLiteral("UPDATE fatura SET FATURATOPLAM=-150, FATURAALTIISKONTO=0 WHERE ID=?"), {f.id}));
        for (FaturaYolu yol : {FaturaYolu::Metin, FaturaYolu::Grafik}) {
            const auto v = f.degerler(yol);
            QCOMPARE(v->eleman(39), s("Bakiye: -150,00"));
            QCOMPARE(v->eleman(40), s("EksiYüzElli TL "));
        }
    }

    // A document with a bottom discount as the invoice window saves it: 100,00 + 18,00 VAT less
    // a bottom discount of 10,00 stores the payable 108,00 in FATURATOPLAM and debits the account
    // 108,00. Both paths print that payable total in 37, 39 and in words, as the invoice summary
    // does; taking the discount off the stored total again printed 98,00 ("DoksanSekiz TL").
    void bottomDiscountTakenOnce()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fatura f(tdb->connectionText());
        const qint64 stok = f.db().scalar(QStringLiteral("SELECT ID FROM stoktanim WHERE STOKKOD='K1'")).toLongLong();
        f.id = f.ekle("fatura", {"ISLEMTIPI", "CHID", "FATURANO", "TARIH", "FATURATOPLAM", "FATURAALTIISKONTO", "KDVDAHIL",
                                 "TEVKIFAT", "TOPLUFATURA"},
                      {2, f.cari, "A-5", QDateTime(QDate(2024, 1, 9), QTime(0, 0)), 108, 10, 0, 0, 0});
        f.ekle("stokhareket", {"FATURAID", "STOKID", "SIRA", "BIRIM", "BIRIM2", "MIKTAR", "MIKTAR2", "FATURAFIYAT", "FATURAFIYAT2",
                               "FIYATxMIKTAR", "KDVORAN", "TUTAR", "KDVMIKTAR", "TOTAL", "ISKONTO1ORAN", "ISKONTO2ORAN",
                               "KALEMISKONTO1ORAN", "KALEMISKONTO2ORAN", "KALEMISKONTO3ORAN"},
               {f.id, stok, 1, "ADET", "ADET", 1, 1, 100, 100, 100, 18, 100, 18, 118, 0, 0, 0, 0, 0});
        QString yazi;
        core::Tdata::tutarYaziyla(0, yazi, 108);
        QCOMPARE(yazi, s("YüzSekiz TL "));
        for (FaturaYolu yol : {FaturaYolu::Metin, FaturaYolu::Grafik}) {
            const auto v = f.degerler(yol);
            const char* const yolAdi = yol == FaturaYolu::Metin ? "text path" : "Windows path";
            QVERIFY2(v->eleman(31).trimmed() == s("100,00"), yolAdi);
            QVERIFY2(v->eleman(36).trimmed() == s("18,00"), yolAdi);
            QVERIFY2(v->eleman(38).trimmed() == s("10,00"), yolAdi);
            QVERIFY2(v->eleman(37).trimmed() == s("108,00"), qPrintable(v->eleman(37)));
            QVERIFY2(v->eleman(39) == s("Bakiye: 108,00"), qPrintable(v->eleman(39)));
            QVERIFY2(v->eleman(40) == yazi, qPrintable(v->eleman(40)));
        }
        printing::FaturaDokumu dokum(f.c.context->data, f.c.context->data2);
        dokum.topla(f.id);
        QCOMPARE(dokum.toplamlar.last(), qMakePair(s("Fatura Tutarı"), s("108,00")));
    }

    // A line amount with a third decimal (4,25 x 1.234,50 = 5.246,625) counts as the invoice
    // window stored it, rounded to the cent, on both paths: the printed base and VAT are those
    // of the saved document and add up to its printed total.
    void lineAmountsToTheCent()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fatura f(tdb->connectionText());
        const qint64 stok = f.db().scalar(QStringLiteral("SELECT ID FROM stoktanim WHERE STOKKOD='K1'")).toLongLong();
        f.id = f.ekle("fatura", {"ISLEMTIPI", "CHID", "FATURANO", "TARIH", "FATURATOPLAM", "KDVDAHIL", "TEVKIFAT", "TOPLUFATURA"},
                      {2, f.cari, "A-2", QDateTime(QDate(2024, 1, 9), QTime(0, 0)), 5064.31, 0, 0, 0});
        f.ekle("stokhareket", {"FATURAID", "STOKID", "SIRA", "BIRIM", "BIRIM2", "MIKTAR", "MIKTAR2", "FATURAFIYAT", "FATURAFIYAT2",
                               "FIYATxMIKTAR", "KDVORAN", "ISKONTO1ORAN", "ISKONTO2ORAN", "KALEMISKONTO1ORAN", "KALEMISKONTO2ORAN",
                               "KALEMISKONTO3ORAN"},
               {f.id, stok, 1, "ADET", "ADET", 4.25, 4.25, 1234.5, 1234.5, 5246.625, 10, 0, 2.5, 10, 0, 0});
        for (FaturaYolu yol : {FaturaYolu::Metin, FaturaYolu::Grafik}) {
            const auto v = f.degerler(yol);
            QCOMPARE(v->eleman(31).trimmed(), s("4.603,92"));
            QCOMPARE(v->eleman(36).trimmed(), s("460,39"));
        }
    }

    // Lines as the invoice window saves them where the columns keep less than the window typed:
    // 100 KOLİ (12 Adet each) at 100,00 keep the base price 8,3333, and a VAT rate of 17,99 taken
    // from a typed VAT amount is kept whole. The print counts each line as the window shows it
    // opened again (the entry unit's quantity and price, the amounts saved): its goods total,
    // base and VAT are the saved document's, and base plus VAT its printed total.
    void linesAsTheWindowStoresThem()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fatura f(tdb->connectionText());
        const qint64 stok = f.db().scalar(QStringLiteral("SELECT ID FROM stoktanim WHERE STOKKOD='K2'")).toLongLong();
        for (const bool kdvDahil : {false, true}) {
            f.id = f.ekle("fatura", {"ISLEMTIPI", "CHID", "FATURANO", "TARIH", "FATURATOPLAM", "KDVDAHIL", "TEVKIFAT", "TOPLUFATURA"},
                          {2, f.cari, kdvDahil ? "A-4" : "A-3", QDateTime(QDate(2024, 1, 9), QTime(0, 0)), 12979.9, kdvDahil, 0, 0});
            // Entry unit price as typed (with VAT when it is included) and the base price the
            // column keeps; the amounts without and with VAT.
            const struct { const char* birim2; double miktar, miktar2, fiyat, fiyat2, kdv, tutar, toplam; } satirlar[] = {
                {"KOLİ", 1200, 100, kdvDahil ? 9.8333 : 8.3333, kdvDahil ? 118.0 : 100.0, 18, 10000, 11800},
                {"ADET", 1, 1, kdvDahil ? 1179.9 : 1000, kdvDahil ? 1179.9 : 1000, 18, 1000, 1179.9},
            };
            int sira = 1;
            for (const auto& r : satirlar)
                f.ekle("stokhareket", {"FATURAID", "STOKID", "SIRA", "BIRIM", "BIRIM2", "MIKTAR", "MIKTAR2", "FATURAFIYAT",
                                       "FATURAFIYAT2", "FIYATxMIKTAR", "KDVORAN", "TUTAR", "KDVMIKTAR", "TOTAL", "ISKONTO1ORAN",
                                       "ISKONTO2ORAN", "KALEMISKONTO1ORAN", "KALEMISKONTO2ORAN", "KALEMISKONTO3ORAN"},
                       {f.id, stok, sira++, "ADET", s(r.birim2), r.miktar, r.miktar2, r.fiyat, r.fiyat2, r.tutar, r.kdv, r.tutar,
                        r.toplam - r.tutar, r.toplam, 0, 0, 0, 0, 0});
            for (FaturaYolu yol : {FaturaYolu::Metin, FaturaYolu::Grafik}) {
                const auto v = f.degerler(yol);
                const char* const durum = kdvDahil ? "VAT included" : "VAT excluded";
                QVERIFY2(v->eleman(22).trimmed() == s(kdvDahil ? "12.979,90" : "11.000,00"), durum);
                QVERIFY2(v->eleman(31).trimmed() == s("11.000,00"), durum);
                QVERIFY2(v->eleman(36).trimmed() == s("1.979,90"), durum);
                QVERIFY2(v->eleman(37).trimmed() == s("12.979,90"), durum);
            }
        }
    }

    // A line moving against the document (a returned line of a sales invoice, a sold line of a
    // sales return) is stored without a sign, its direction in GC; an income line keeps its
    // negative quantity and amounts. Both count against the document on paper as in the window:
    // base and VAT add up to the printed total, and the lines show their negative quantities.
    void linesAgainstTheDocument_data()
    {
        QTest::addColumn<int>("islemTipi");
        QTest::addColumn<QString>("yon");
        QTest::addColumn<QString>("ters");
        QTest::newRow("sales invoice") << 2 << s("Çıkış") << s("Giriş");
        QTest::newRow("sales return") << 4 << s("Giriş") << s("Çıkış");
    }
    void linesAgainstTheDocument()
    {
        QFETCH(int, islemTipi);
        QFETCH(QString, yon);
        QFETCH(QString, ters);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fatura f(tdb->connectionText());
        const qint64 stok = f.db().scalar(QStringLiteral("SELECT ID FROM stoktanim WHERE STOKKOD='K1'")).toLongLong();
        f.id = f.ekle("fatura", {"ISLEMTIPI", "CHID", "FATURANO", "TARIH", "FATURATOPLAM", "KDVDAHIL", "TEVKIFAT", "TOPLUFATURA"},
                      {islemTipi, f.cari, "A-5", QDateTime(QDate(2024, 1, 9), QTime(0, 0)), 900, 0, 0, 0});
        const struct { const QString& gc; double miktar; } satirlar[] = {{yon, 10}, {ters, 2}};
        int sira = 1;
        for (const auto& r : satirlar)
            f.ekle("stokhareket", {"FATURAID", "STOKID", "SIRA", "BIRIM", "BIRIM2", "MIKTAR", "MIKTAR2", "FATURAFIYAT",
                                   "FATURAFIYAT2", "FIYATxMIKTAR", "KDVORAN", "TUTAR", "KDVMIKTAR", "TOTAL", "GC", "ISKONTO1ORAN",
                                   "ISKONTO2ORAN", "KALEMISKONTO1ORAN", "KALEMISKONTO2ORAN", "KALEMISKONTO3ORAN"},
                   {f.id, stok, sira++, "ADET", "ADET", r.miktar, r.miktar, 100, 100, r.miktar * 100, 20, r.miktar * 100,
                    r.miktar * 20, r.miktar * 120, r.gc, 0, 0, 0, 0, 0});
        f.ekle("gelirgiderkalem", {"FATURAID", "SIRA", "KALEMKOD", "KALEMISIM", "BIRIM", "MIKTAR", "FATURAFIYAT", "FIYATxMIKTAR",
                                   "KDVORAN", "TUTAR", "KDVMIKTAR", "TOTAL", "ISKONTO1ORAN", "ISKONTO2ORAN", "KALEMISKONTO1ORAN",
                                   "KALEMISKONTO2ORAN", "KALEMISKONTO3ORAN"},
               {f.id, 3, "G1", s("Nakliye"), s("HİZMET"), -1, 50, -50, 20, -50, -10, -60, 0, 0, 0, 0, 0});
        for (FaturaYolu yol : {FaturaYolu::Metin, FaturaYolu::Grafik}) {
            const auto v = f.degerler(yol);
            QCOMPARE(v->eleman(22).trimmed(), s("750,00"));
            QCOMPARE(v->eleman(31).trimmed(), s("750,00"));
            QCOMPARE(v->eleman(36).trimmed(), s("150,00"));
            QCOMPARE(v->eleman(37).trimmed(), s("900,00"));
            QStringList miktarlar;
            for (const printing::FaturaSatiri& r : v->satirlar)
                miktarlar << r.KOD + u'=' + QString::number(r.MIKTAR);
            QCOMPARE(miktarlar, (QStringList{"K1=10", "K1=-2", "G1=-1"}));
        }
        QCOMPARE(f.degerler()->eleman(44), QStringLiteral("8"));

        // A merged invoice's groups sum the signed quantities.
        f.db().exec(QStringLiteral("UPDATE fatura SET TOPLUFATURA=1 WHERE ID=?"), {f.id});
        const auto v = f.degerler();
        QCOMPARE(v->eleman(31).trimmed(), s("800,00"));
        QCOMPARE(v->satirlar.size(), 1);
        QCOMPARE(v->satirlar.at(0).MIKTAR, 8.0);
    }

    // Reflected discounts: the flag's sum prints 0, the goods total and the prices carry it.
    void reflectFlags()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fatura f(tdb->connectionText());
        f.duzen(QStringLiteral("CI1FIYATAYANSIT=1"));
        auto v = f.degerler();
        QCOMPARE(v->eleman(23), dolgu("0,00"));
        QCOMPARE(v->eleman(22), dolgu("279,00"));
        QCOMPARE(v->eleman(25), dolgu("0,00"));
        printing::FaturaSatiri r = printing::yazdirilanSatir(v->satirlar.at(1), v->yansit, v->cariIskonto1, v->cariIskonto2,
                                                             FaturaYolu::Metin);
        QCOMPARE(r.FIYAT, 18.0);
        QCOMPARE(r.TUTAR, 54.0);

        f.duzen(QStringLiteral("CI1FIYATAYANSIT=0, KI2FIYATAYANSIT=1"));
        v = f.degerler();
        QCOMPARE(v->eleman(27), dolgu("0,00"));
        QCOMPARE(v->eleman(22), dolgu("285,00"));
        r = printing::yazdirilanSatir(v->satirlar.at(0), v->yansit, v->cariIskonto1, v->cariIskonto2, FaturaYolu::Metin);
        QCOMPARE(r.I2, 0.0);
        QCOMPARE(r.FIYAT, 5.0);
        QCOMPARE(r.TUTAR, 25.0);
    }

    // Head with its caption and folding, the main account, balances, cheques and notes.
    void headAndBalances()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fatura f(tdb->connectionText());
        auto v = f.degerler();
        QCOMPARE(v->eleman(1), s("Sayın Çınar Ltd"));
        QCOMPARE(v->eleman(6), QStringLiteral("09.01.2024"));
        QCOMPARE(v->eleman(54), QStringLiteral("C1"));
        QCOMPARE(v->eleman(59), QStringLiteral("T-9"));
        QCOMPARE(v->eleman(72), QStringLiteral("M1"));
        QCOMPARE(v->eleman(73), s("Ana Cari"));
        QCOMPARE(v->eleman(50), QStringLiteral("1.250,50 TL Alacak"));
        QCOMPARE(v->eleman(67), QStringLiteral("1.750,50 TL Alacak"));
        QCOMPARE(v->eleman(80), QStringLiteral("150,00 TL"));
        QCOMPARE(v->eleman(81), QStringLiteral("75,00 TL"));

        f.db().exec(QStringLiteral("UPDATE carihareket SET BORC=2000, ALACAK=0"));
        f.duzen(QStringLiteral("TURKCEKARAKTER=1"));
        v = f.degerler();
        QCOMPARE(v->eleman(1), QStringLiteral("Sayin Cinar Ltd"));
        QCOMPARE(v->eleman(50), QStringLiteral("2.000,00 TL Borc"));
        QCOMPARE(v->eleman(67), QStringLiteral("1.500,00 TL Borc"));
        f.duzen(QStringLiteral("TURKCEKARAKTER=0"));
        QCOMPARE(f.degerler()->eleman(50), s("2.000,00 TL Borç"));

        // A purchase invoice credits the account: the balance before it is balance + total.
        f.db().exec(QStringLiteral("UPDATE fatura SET ISLEMTIPI=1 WHERE ID=?"), {f.id});
        QCOMPARE(f.degerler()->eleman(67), QStringLiteral("2.500,00 TL Borc"));
        f.db().exec(QStringLiteral("UPDATE carihareket SET BORC=0"));
        v = f.degerler();
        QCOMPARE(v->eleman(50), QStringLiteral("0,00 TL"));
        QCOMPARE(v->eleman(67), QStringLiteral("500,00 TL Borc"));
        f.db().exec(QStringLiteral("UPDATE carihareket SET BORC=2000"));

        // The account alone: its own balance, and its own (no) cheques.
        f.db().exec(QStringLiteral("UPDATE chtanim SET EVRAKALTISONBAKIYE=1 WHERE ID=?"), {f.cari});
        v = f.degerler();
        QCOMPARE(v->eleman(50), s("2.000,00 TL Borç"));
        QCOMPARE(v->eleman(80), QString());
        QCOMPARE(v->eleman(81), QString());
    }

    // The lines in order with the income line, attributes and units, the sub-totals, the texts.
    void linesAndSubtotals()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fatura f(tdb->connectionText());
        f.db().exec(QStringLiteral("UPDATE stoktanim SET BIRIMEKNITELIKBOLEN=12, BIRIMEKNITELIKBIRIM='DZ' WHERE STOKKOD='K2'"));
        const auto v = f.degerler();
        QCOMPARE(v->satirlar.at(1).M[6], 0.25); // base quantity 3 / 12
        QCOMPARE(v->satirlar.at(1).B[6], QStringLiteral("DZ"));
        QStringList kodlar;
        for (const printing::FaturaSatiri& r : v->satirlar)
            kodlar << r.KOD;
        QCOMPARE(kodlar, (QStringList{"K1", "K2", "K3", "G1"}));
        QCOMPARE(v->satirlar.at(0).M[0], 2.5);
        QCOMPARE(v->satirlar.at(0).B[0], QStringLiteral("Kg"));
        QCOMPARE(v->satirlar.at(2).B[0], QString()); // unknown unit code
        QCOMPARE(v->eleman(44), QStringLiteral("7\n3\n1"));
        QCOMPARE(v->eleman(45), s("ADET\nKOLI\nHİZMET"));
        QCOMPARE(v->eleman(46), QStringLiteral("2"));
        QCOMPARE(v->eleman(47), QStringLiteral("PAKET"));
        QCOMPARE(v->agirlikToplami, QStringLiteral("2,5"));

        QList<printing::FaturaSatiri> sayfa;
        for (const printing::FaturaSatiri& r : v->satirlar)
            sayfa << printing::yazdirilanSatir(r, v->yansit, v->cariIskonto1, v->cariIskonto2, FaturaYolu::Metin);
        sayfa[1].FIYAT = 1234.125;
        printing::satirMetinleri(sayfa);
        QCOMPARE(sayfa.at(1).FIYATS, QStringLiteral("1.234,125"));
        QCOMPARE(sayfa.at(0).FIYATS, QStringLiteral("10,000"));
        QCOMPARE(sayfa.at(0).TUTARS, QStringLiteral("50,00"));
        QCOMPARE(sayfa.at(0).MIKTARS, QStringLiteral("5"));
    }

    // A merged invoice: the waybill box with its dates (a number twice with two dates), 9-11
    // off, the product lines grouped per product and price, by code, without the income line.
    void mergedInvoice()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fatura f(tdb->connectionText());
        f.db().exec(QStringLiteral("UPDATE fatura SET TOPLUFATURA=1, IRSALIYENO='X' WHERE ID=?"), {f.id});
        const struct { const char* no; QDate tarih; } irsaliyeler[] = {
            {"IRS-1", QDate(2024, 1, 5)}, {"IRS-2", QDate(2024, 1, 7)}, {"IRS-2", QDate(2024, 1, 8)}};
        for (const auto& i : irsaliyeler)
            f.ekle("fatura", {"ISLEMTIPI", "IRSALIYENO", "IRSALIYETARIH", "IRSFATURAID"},
                   {9, i.no, QDateTime(i.tarih, QTime(0, 0)), f.id});
        const qint64 k1 = f.db().scalar(QStringLiteral("SELECT ID FROM stoktanim WHERE STOKKOD='K1'")).toLongLong();
        f.ekle("stokhareket", {"FATURAID", "STOKID", "SIRA", "BIRIM", "MIKTAR", "FATURAFIYAT", "FATURAFIYAT2", "MIKTAR2", "KDVORAN",
                               "KALEMISKONTO1ORAN", "KALEMISKONTO2ORAN", "KALEMISKONTO3ORAN", "FIYATxMIKTAR"},
               {f.id, k1, 0, "ADET", 4, 10, 10, 4, 20, 0, 50, 0, 40});
        f.duzen(s("IRSALIYEICERIK_GOSTER=1, IRSALIYEICERIK_TARIHLERIYAZ=1, IRSALIYEICERIK_BASLIK='İrsaliyeler: '"));
        auto v = f.degerler();
        QVERIFY(v->irsaliyeIcerikGoster);
        QCOMPARE(v->irsaliyeIcerik, s("İrsaliyeler: IRS-1(05.01.2024), IRS-2(07.01.2024), IRS-2(08.01.2024)"));
        QVERIFY(v->eleman(9).isEmpty() && !v->gosterilir(10) && !v->gosterilir(11));
        QStringList satirlar;
        for (const printing::FaturaSatiri& r : v->satirlar)
            satirlar << r.KOD + u'=' + QString::number(r.MIKTAR);
        QCOMPARE(satirlar, (QStringList{"K1=9", "K2=3", "K3=2"}));
        f.duzen(QStringLiteral("IRSALIYEICERIK_TARIHLERIYAZ=0"));
        QCOMPARE(f.degerler(FaturaYolu::Grafik)->irsaliyeIcerik, s("İrsaliyeler: IRS-1, IRS-2, IRS-2"));
    }

    // A printed line's amount is the stored one where the price column, kept to four decimals,
    // cannot give it back, on both paths, and the lines add up to the printed goods total:
    // - a merged invoice prints in base units at the base price: 100 KOLİ of 12 at 100,00 and
    //   30 ADET at 8,3333 are 1.230 ADET at 8,3333 for 10.250,00 (10.249,96 by the price);
    // - a line whose amount was typed, 300 ADET for 10.000,00, keeps the price 33,3333 (9.999,99);
    // - a merged invoice of two waybill rows typed as 1.100 ADET for 10.000,00 each prints
    //   2.200 ADET for 20.000,00 (19.999,98 by the price 9,0909).
    // With line discount 2 (50%) reflected into the prices, the amount is halved from the stored one.
    void linesAtTheStoredAmount_data()
    {
        QTest::addColumn<int>("ornek"); // 0: merged in base units, 1: typed amount, 2: merged typed amounts
        QTest::addColumn<double>("miktar");
        QTest::addColumn<QString>("tutar");
        QTest::addColumn<QString>("yarisi");
        QTest::newRow("merged invoice") << 0 << 1230.0 << s("10.250,00") << s("5.125,00");
        QTest::newRow("typed amount") << 1 << 300.0 << s("10.000,00") << s("5.000,00");
        QTest::newRow("merged typed amounts") << 2 << 2200.0 << s("20.000,00") << s("10.000,00");
    }
    void linesAtTheStoredAmount()
    {
        QFETCH(int, ornek);
        const bool toplu = ornek != 1;
        QFETCH(double, miktar);
        QFETCH(QString, tutar);
        QFETCH(QString, yarisi);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fatura f(tdb->connectionText());
        const qint64 k2 = f.db().scalar(QStringLiteral("SELECT ID FROM stoktanim WHERE STOKKOD='K2'")).toLongLong();
        f.id = f.ekle("fatura", {"ISLEMTIPI", "CHID", "FATURANO", "TARIH", "FATURATOPLAM", "KDVDAHIL", "TEVKIFAT", "TOPLUFATURA"},
                      {2, f.cari, "T-1", QDateTime(QDate(2024, 1, 9), QTime(0, 0)), 10000, 0, 0, toplu ? 1 : 0});
        // The merged invoice: two waybills' rows of one product and base price.
        const struct { const char* birim2; double miktar, miktar2, fiyat, fiyat2, tutar; } satirlar[] = {
            {"KOLİ", 1200, 100, 8.3333, 100, 10000}, {"ADET", 30, 30, 8.3333, 8.3333, 250}};
        const struct { const char* birim2; double miktar, miktar2, fiyat, fiyat2, tutar; } yazilan[] = {
            {"ADET", 300, 300, 33.3333, 33.3333, 10000}};
        const struct { const char* birim2; double miktar, miktar2, fiyat, fiyat2, tutar; } kesikler[] = {
            {"ADET", 1100, 1100, 9.0909, 9.0909, 10000}, {"ADET", 1100, 1100, 9.0909, 9.0909, 10000}};
        const auto ekle = [&](const auto& r, double iskonto) {
            f.ekle("stokhareket", {"FATURAID", "STOKID", "SIRA", "BIRIM", "BIRIM2", "MIKTAR", "MIKTAR2", "FATURAFIYAT",
                                   "FATURAFIYAT2", "FIYATxMIKTAR", "TUTAR", "TOTAL", "KDVORAN", "ISKONTO1ORAN", "ISKONTO2ORAN",
                                   "KALEMISKONTO1ORAN", "KALEMISKONTO2ORAN", "KALEMISKONTO3ORAN"},
                   {f.id, k2, 1, "ADET", s(r.birim2), r.miktar, r.miktar2, r.fiyat, r.fiyat2, r.tutar,
                    r.tutar * (1 - iskonto / 100), r.tutar * (1 - iskonto / 100), 0, 0, 0, 0, iskonto, 0});
        };
        for (const bool yansit : {false, true}) {
            f.db().exec(QStringLiteral("DELETE FROM stokhareket WHERE FATURAID=?"), {f.id});
            if (ornek == 0)
                for (const auto& r : satirlar)
                    ekle(r, yansit ? 50 : 0);
            else if (ornek == 2)
                for (const auto& r : kesikler)
                    ekle(r, yansit ? 50 : 0);
            else
                ekle(yazilan[0], yansit ? 50 : 0);
            f.duzen(QStringLiteral("KALEMSAYISI=0, CI1FIYATAYANSIT=0, CI2FIYATAYANSIT=0, KI1FIYATAYANSIT=0, KI3FIYATAYANSIT=0, "
                                   "KI2FIYATAYANSIT=%1").arg(yansit ? 1 : 0));
            for (FaturaYolu yol : {FaturaYolu::Metin, FaturaYolu::Grafik}) {
                const auto v = f.degerler(yol);
                QCOMPARE(v->satirlar.size(), 1);
                const printing::FaturaSatiri r = printing::yazdirilanSatir(v->satirlar.first(), v->yansit, v->cariIskonto1,
                                                                            v->cariIskonto2, yol);
                const QString durum = QStringLiteral("%1, %2").arg(yol == FaturaYolu::Metin ? "text" : "Windows",
                                                                   yansit ? "reflected" : "plain");
                QVERIFY2(qFuzzyCompare(r.MIKTAR, miktar), qPrintable(durum));
                QVERIFY2(printing::tutarMetni(r.TUTAR) == (yansit ? yarisi : tutar),
                         qPrintable(durum + u' ' + printing::tutarMetni(r.TUTAR)));
                QVERIFY2(v->eleman(22).trimmed() == printing::tutarMetni(r.TUTAR), qPrintable(durum + u' ' + v->eleman(22)));
            }
        }
    }

    // The account's own codes on the text path with the table and a group; the card's codes
    // for an unmapped product, without the table or the group, and on the Windows path.
    void ownCodes()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fatura f(tdb->connectionText());
        const auto kodlar = [&f](FaturaYolu yol) {
            QStringList r;
            const auto v = f.degerler(yol);
            for (const printing::FaturaSatiri& s : v->satirlar)
                r << s.KOD + u'/' + s.ISIM;
            return r.join(u',');
        };
        const QString kartlar = QStringLiteral("K1/K1 ISIM,K2/K2 ISIM,K3/K3 ISIM,G1/Nakliye");
        f.db().exec(QStringLiteral("UPDATE chtanim SET PROGRAMKOD='G1' WHERE ID=?"), {f.cari});
        QCOMPARE(kodlar(FaturaYolu::Metin), kartlar); // no table yet
        QVERIFY(f.db().exec(QStringLiteral("CREATE TABLE chtanim_stokkodisim (STOKID bigint, STOKKODGRUBU varchar(20), "
                                           "KOD varchar(100), ISIM varchar(255))")));
        const qint64 k1 = f.db().scalar(QStringLiteral("SELECT ID FROM stoktanim WHERE STOKKOD='K1'")).toLongLong();
        const QString kod = QStringLiteral("INSERT INTO chtanim_stokkodisim (STOKID, STOKKODGRUBU, KOD, ISIM) VALUES (?, ?, ?, ?)");
        QVERIFY(f.db().exec(kod, {k1, "G1", "OZ1", s("Öz Bir")}));
        QVERIFY(f.db().exec(kod, {k1, "G2", "OZ2", "Yanlis"}));
        QCOMPARE(kodlar(FaturaYolu::Metin), s("OZ1/Öz Bir,K2/K2 ISIM,K3/K3 ISIM,G1/Nakliye"));
        QCOMPARE(kodlar(FaturaYolu::Grafik), kartlar);
        f.db().exec(QStringLiteral("UPDATE chtanim SET PROGRAMKOD='' WHERE ID=?"), {f.cari});
        QCOMPARE(kodlar(FaturaYolu::Metin), kartlar);
    }

    // A layout without A1 ends with the database layer's error; one without A55-A82 and the
    // reflect flags gives its values with those off.
    void layoutColumns()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fatura f(tdb->connectionText());
        core::Tdata& d = f.c.context->data;
        FaturaYazdirmaDegerleri v(d, f.c.context->data2, FaturaYolu::Metin);
        db::Dataset kisa(QStringList{QStringLiteral("INDEX")});
        for (int n = 1; n <= 54; ++n) {
            kisa.addField(QStringLiteral("A%1").arg(n));
            kisa.addField(QStringLiteral("S%1").arg(n));
        }
        kisa.append({1});
        for (int n = 1; n <= 54; ++n)
            kisa.setValue(QStringLiteral("A%1").arg(n), 1);
        v.topla(f.id, core::LayoutTable(kisa));
        QCOMPARE(v.eleman(22), dolgu("310,00"));
        QCOMPARE(v.eleman(72), QString());
        QVERIFY(!v.gosterilir(80));

        db::Dataset eksik(QStringList{QStringLiteral("INDEX"), QStringLiteral("A2")});
        eksik.append({1, 1});
        bool hata = false;
        try {
            v.topla(f.id, core::LayoutTable(eksik));
        } catch (const std::exception&) {
            hata = true;
        }
        QVERIFY(hata);
    }
};

QTEST_MAIN(TestFaturaYazdirmaDegerleri)
#include "test_fatura_yazdirma_degerleri.moc"
