// The stock price grid's table on the run's engine: the load with two accounts, the changed
// test, the save of changed card columns and special prices by pair with its rollback and
// rights, the copy rule, the account slots, and the fill from a sheet.
#include "ozel_fiyat_ornekleri.h"

#include "pricing/stock_price_grid.h"

#include "dbupdate/firm_test_database.h"
#include "ui/dialog_seam.h"
#include "xlsx_writer.h"

#include <QDate>
#include <QTemporaryDir>
#include <QTest>

using namespace ozelfiyattest;
using pricing::StockPriceGrid;

namespace {

const QVariant kBos = QVariant(QMetaType::fromType<double>());

struct Izgara {
    OzelFiyatFirma f;
    db::Connection& c;
    qint64 a = 0, b = 0, p = 0, alfa = 0, beta = 0;
    Izgara(db::Connection& conn, const QString& text) : f(conn, text), c(f.baglanti())
    {
        f.c.set(QStringLiteral("STOKTANIM"), QStringLiteral("111111"));
        a = stokKarti(c, "A001", {{QStringLiteral("FIYAT1"), 10}, {QStringLiteral("FIYAT2"), 20}});
        b = stokKarti(c, "B002", {{QStringLiteral("FIYAT1"), 10.005}, {QStringLiteral("ISKONTO1"), 5}});
        p = stokKarti(c, "P003", {{QStringLiteral("AKTIF"), 0}});
        alfa = cari(c, QStringLiteral("C1"), QStringLiteral("ALFA TİCARET"), 0);
        beta = cari(c, QStringLiteral("C2"), QStringLiteral("BETA GIDA"), 0);
        ozelFiyat(c, alfa, a, 1, 5);
        ozelFiyat(c, alfa, p, 1, 6); // a passive card: not listed
        ozelFiyat(c, beta, a, 1, kBos);
    }
    double kart(qint64 id, const char* alan)
    {
        return c.scalar(QStringLiteral("SELECT %1 FROM stoktanim WHERE ID=?").arg(QLatin1String(alan)), {id}).toDouble();
    }
};

QString metin(const QVariant& v) { return v.isNull() ? QStringLiteral("-") : sayiMetni(v); }

} // namespace

class TestStockPriceGrid : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::DialogSeam::instance().setScripted(true); }
    void init() { ui::DialogSeam::instance().clear(); }

    // Active cards by code, NULL as 0; an account's column from its rows, NULL as 0, other
    // cards empty; the same account twice refused with the other slot's message; a new
    // account 1 keeps account 2's column.
    void loadsCardsAndAccounts()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Izgara z(tdb->connection(), tdb->connectionText());
        StockPriceGrid g(z.c);
        QVERIFY2(g.yukle(), qPrintable(g.hata()));
        QCOMPARE(g.satirSayisi(), 2);
        QCOMPARE(g.deger(0, QStringLiteral("STOKKOD")).toString(), QStringLiteral("A001"));
        QCOMPARE(metin(g.deger(0, QStringLiteral("FIYAT3"))), QStringLiteral("0"));
        QCOMPARE(metin(g.deger(1, QStringLiteral("EISKONTO1"))), QStringLiteral("5"));
        QCOMPARE(g.cariSec(1, z.alfa), QString());
        QCOMPARE(g.cariUnvan(1), QStringLiteral("ALFA TİCARET"));
        QCOMPARE(g.cariSec(2, z.beta), QString());
        QCOMPARE(metin(g.deger(0, QStringLiteral("C1FIYAT"))), QStringLiteral("5"));
        QCOMPARE(metin(g.deger(1, QStringLiteral("C1FIYAT"))), QStringLiteral("-"));
        QCOMPARE(metin(g.deger(0, QStringLiteral("EC2FIYAT"))), QStringLiteral("0"));
        QCOMPARE(g.cariSec(2, z.alfa), QStringLiteral("1. Cari Özel Fiyat Listesinde de aynı cari kart seçilmiş"));
        QCOMPARE(g.cariSec(1, z.beta), QStringLiteral("2. Cari Özel Fiyat Listesinde de aynı cari kart seçilmiş"));
        QCOMPARE(g.cariId(1), z.alfa);
        const qint64 gama = cari(z.c, QStringLiteral("C3"), QStringLiteral("GAMA"), 0);
        g.degerYaz(0, QStringLiteral("C2FIYAT"), 4.0);
        QCOMPARE(g.cariSec(1, gama), QString());
        QCOMPARE(metin(g.deger(0, QStringLiteral("C1FIYAT"))), QStringLiteral("-"));
        QCOMPARE(metin(g.deger(0, QStringLiteral("C2FIYAT"))), QStringLiteral("4"));
        QVERIFY(g.cariDegisti(2));
        g.cariKapat(2);
        QCOMPARE(g.cariId(2), 0);
        QVERIFY(!g.degisiklikVarmi());
    }

    // The save, step by step on one grid: typed back is no change; only the changed card
    // column is written (another user's FIYAT1 survives); an emptied special price deletes
    // the pair, 0 writes a row of 0, a pair inserted meanwhile is updated, not doubled.
    void savesOnlyWhatChanged()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Izgara z(tdb->connection(), tdb->connectionText());
        StockPriceGrid g(z.c);
        QVERIFY(g.yukle());
        g.degerYaz(0, QStringLiteral("FIYAT2"), 21.0);
        g.degerYaz(0, QStringLiteral("FIYAT2"), 20.0);
        QVERIFY(!g.satirDegisti(0));
        QVERIFY(!g.degisiklikVarmi());

        QVERIFY(g.cariSec(1, z.alfa).isEmpty() && g.cariSec(2, z.beta).isEmpty());
        g.degerYaz(0, QStringLiteral("FIYAT3"), 7.5);
        QVERIFY(z.c.exec(QStringLiteral("UPDATE stoktanim SET FIYAT1=99 WHERE ID=?"), {z.a}));
        g.degerYaz(0, QStringLiteral("C1FIYAT"), kBos);  // emptied: delete
        g.degerYaz(1, QStringLiteral("C1FIYAT"), 0.0);   // 0: a special price of 0
        g.degerYaz(1, QStringLiteral("C2FIYAT"), 8.0);
        ozelFiyat(z.c, z.beta, z.b, 2, 3);               // another user's row meanwhile
        QVERIFY(g.satirDegisti(0) && g.satirDegisti(1));
        QVERIFY2(g.kaydet(), qPrintable(g.hata()));
        QCOMPARE(z.kart(z.a, "FIYAT1"), 99.0);
        QCOMPARE(z.kart(z.a, "FIYAT3"), 7.5);
        QCOMPARE(stokSatirlari(z.c, z.a), QStringList({QStringLiteral("%1:1/NULL").arg(z.beta)}));
        QCOMPARE(stokSatirlari(z.c, z.b), QStringList({QStringLiteral("%1:2/8").arg(z.beta), QStringLiteral("%1:NULL/0").arg(z.alfa)}));
        QVERIFY(!g.degisiklikVarmi());
        QCOMPARE(metin(g.deger(0, QStringLiteral("EFIYAT3"))), QStringLiteral("7.5"));
        QCOMPARE(metin(g.deger(0, QStringLiteral("EC1FIYAT"))), QStringLiteral("-"));
    }

    // A failure on the last statement or a refused right: nothing written, every edited row
    // still changed.
    void failedSaveKeepsEverything()
    {
        struct Durum {
            const char* ad;
            bool tetik;
            const char* stokHak;
            const char* cariHak;
        };
        const Durum durumlar[] = {
            {"last insert fails", true, "111111", "111111"},
            {"stock right refused", false, "110000", "111111"},
            {"account right refused", false, "111111", "110000"},
        };
        for (const Durum& d : durumlar) {
            VELT_OPEN_FIRM_DATABASE(tdb);
            Izgara z(tdb->connection(), tdb->connectionText());
            z.f.c.set(QStringLiteral("STOKTANIM"), QLatin1String(d.stokHak));
            z.f.cariHaklari(QLatin1String(d.cariHak));
            StockPriceGrid g(z.c);
            QVERIFY(g.yukle());
            QVERIFY(g.cariSec(1, z.alfa).isEmpty());
            if (d.tetik)
                eklemeHatasiZorla(z.c, QStringLiteral("fiyat"), QStringLiteral("NEW.STOKID=%1").arg(z.b));
            g.degerYaz(0, QStringLiteral("FIYAT2"), 25.0);
            g.degerYaz(0, QStringLiteral("C1FIYAT"), 6.0);
            g.degerYaz(1, QStringLiteral("C1FIYAT"), 4.0);
            QVERIFY2(!g.kaydet(), d.ad);
            QCOMPARE(d.tetik, !g.hata().isEmpty());
            QCOMPARE(z.kart(z.a, "FIYAT2"), 20.0);
            QCOMPARE(cariSatirlari(z.c, z.alfa), QStringList({QStringLiteral("%1:1/5").arg(z.a), QStringLiteral("%1:1/6").arg(z.p)}));
            QVERIFY2(g.satirDegisti(0) && g.satirDegisti(1), d.ad);
        }
    }

    // Cards another user deleted after the load, one with a card price and one with a special
    // price typed: the save names them and writes nothing; their rows are then left out, and
    // the next save writes the other rows' changes.
    void cardDeletedMeanwhileIsNotReportedSaved()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Izgara z(tdb->connection(), tdb->connectionText());
        const qint64 c = stokKarti(z.c, "C003");
        StockPriceGrid g(z.c);
        QVERIFY(g.yukle());
        QVERIFY(g.cariSec(1, z.alfa).isEmpty());
        g.degerYaz(0, QStringLiteral("FIYAT2"), 25.0);  // A001, deleted meanwhile
        g.degerYaz(1, QStringLiteral("FIYAT3"), 3.5);   // B002, stays
        g.degerYaz(2, QStringLiteral("C1FIYAT"), 4.0);  // C003, deleted meanwhile
        QVERIFY(z.c.exec(QStringLiteral("DELETE FROM stoktanim WHERE ID IN (?,?)"), {z.a, c}));
        QVERIFY(!g.kaydet());
        QCOMPARE(g.hata(), QStringLiteral("A001, C003 stok kartı artık yok, değerleri kaydedilemedi. Hiçbir değişiklik "
                                          "kaydedilmedi; diğer kartlar için yeniden kaydedin"));
        QCOMPARE(z.kart(z.b, "FIYAT3"), 0.0);
        QCOMPARE(stokSatirlari(z.c, c), QStringList());
        QVERIFY(g.degisiklikVarmi());
        QVERIFY2(g.kaydet(), qPrintable(g.hata()));
        QCOMPARE(z.kart(z.b, "FIYAT3"), 3.5);
        QCOMPARE(stokSatirlari(z.c, c), QStringList());
        QVERIFY(!g.degisiklikVarmi());

        // The chosen account deleted meanwhile: its typed price is not written under no card.
        g.degerYaz(1, QStringLiteral("C1FIYAT"), 6.0);
        QVERIFY(z.c.exec(QStringLiteral("DELETE FROM chtanim WHERE ID=?"), {z.alfa}));
        QVERIFY(!g.kaydet());
        QCOMPARE(g.hata(), QStringLiteral("ALFA TİCARET cari kartı artık yok, değerleri kaydedilemedi"));
        QCOMPARE(stokSatirlari(z.c, z.b), QStringList());
        QVERIFY(g.degisiklikVarmi());
    }

    // The copy dialog's choice: 0 and 100 copy unrounded, 110 with 2 decimals rounds 11.0055.
    void copiesByPercentage()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Izgara z(tdb->connection(), tdb->connectionText());
        StockPriceGrid g(z.c);
        QVERIFY(g.yukle());
        struct Durum {
            double yuzde;
            int ondalik, hedef;
            const char* alan;
            double beklenen;
        };
        const Durum durumlar[] = {
            {100, 2, 1, "FIYAT2", 10.005}, {0, 2, 5, "FIYATPERAKENDE", 10.005},
            {110, 2, 6, "FIYATALIS", 11.01}, {110, 4, 2, "FIYAT3", 11.0055},
        };
        for (const Durum& d : durumlar) {
            g.fiyatKopyala(1, 0, d.hedef, d.yuzde, d.ondalik);
            QCOMPARE(g.deger(1, QLatin1String(d.alan)).toDouble(), d.beklenen);
        }
        g.fiyatKopyala(1, 0, 0, 200, 2); // source and target the same field
        QCOMPARE(g.deger(1, QStringLiteral("FIYAT1")).toDouble(), 20.01);
        QCOMPARE(g.deger(0, QStringLiteral("FIYAT2")).toDouble(), 20.0);
    }

    void cleansNumberTexts()
    {
        const std::pair<const char*, double> durumlar[] = {
            {"12,5 TL", 12.5}, {"1.234,50", 1234.5}, {"  7 ", 7}, {"abc", -1}, {"", -1}, {"12,5,1", -1},
            // A lone point is the decimal point, as the other separator is read elsewhere; a
            // point in thousands groups stays the Turkish grouping.
            {"12.5", 12.5}, {"1234.50", 1234.5}, {"0.75 TL", 0.75}, {"12.345.678,90", 12345678.9}, {"1.234", 1234},
            {"1,234.50", -1}, {"1.2.3", -1},
        };
        for (const auto& [metin, beklenen] : durumlar)
            QCOMPARE(StockPriceGrid::sayiMetniTemizle(QString::fromUtf8(metin)), beklenen);
    }

    // A date typed into the price column is refused, not read as the price 45358 (its serial)
    // nor 20240307 (its digits); an amount with its own format beside it is taken.
    void dateCellIsNoPrice()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Izgara z(tdb->connection(), tdb->connectionText());
        StockPriceGrid g(z.c);
        QVERIFY(g.yukle());
        QTemporaryDir dir;
        const QString dosya = dir.filePath(QStringLiteral("tarihli.xlsx"));
        {
            dbu::XlsxWriter w(dosya);
            w.write(0, 0, QStringLiteral("A001"), dbu::XlsxWriter::Style::Data);
            w.write(0, 1, QDate(2024, 3, 7), dbu::XlsxWriter::Style::Data);
            w.write(1, 0, QStringLiteral("B002"), dbu::XlsxWriter::Style::Data);
            w.write(1, 1, 1234.5, dbu::XlsxWriter::Style::Data, QStringLiteral("#,##0.00 \"TL\""));
            QString hata;
            QVERIFY2(w.close(&hata), qPrintable(hata));
        }
        QCOMPARE(g.exceldenFiyatAl(dosya, 2, QStringLiteral("FIYAT4"), QStringLiteral("STOKKOD")), 1);
        QCOMPARE(g.deger(0, QStringLiteral("FIYAT4")).toDouble(), 0.0);
        QCOMPARE(g.deger(1, QStringLiteral("FIYAT4")).toDouble(), 1234.5);
        QCOMPARE(g.alinmayanlar(), QStringList{QString::fromUtf8("Satır 1: A001 için '2024-03-07' sayı olarak okunamadı")});
    }

    // Column A the code, B the value, until the first empty A; a heading, an unknown code and
    // "abc" set nothing; number and text cells alike; nothing written before the save.
    void fillsFromSheet()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Izgara z(tdb->connection(), tdb->connectionText());
        const qint64 c = stokKarti(z.c, "C004");
        StockPriceGrid g(z.c);
        QVERIFY(g.yukle());
        QTemporaryDir dir;
        const QString dosya = dir.filePath(QStringLiteral("fiyatlar.xlsx"));
        {
            dbu::XlsxWriter w(dosya);
            const QVariantList a{QStringLiteral("Stok Kodu"), QStringLiteral("A001"), QStringLiteral("B002"),
                                 QStringLiteral("X999"), QVariant(), QStringLiteral("C004")};
            const QVariantList b{QStringLiteral("Fiyat"), 12.5, QStringLiteral("12,5 TL"), 3, 0, 4};
            for (int r = 0; r < a.size(); ++r) {
                if (a[r].isValid())
                    w.write(r, 0, a[r], dbu::XlsxWriter::Style::Data);
                w.write(r, 1, b[r], dbu::XlsxWriter::Style::Data);
            }
            QString hata;
            QVERIFY2(w.close(&hata), qPrintable(hata));
        }
        QCOMPARE(g.exceldenFiyatAl(dosya, 2, QStringLiteral("FIYAT4"), QStringLiteral("STOKKOD")), 2);
        QCOMPARE(g.deger(0, QStringLiteral("FIYAT4")).toDouble(), 12.5);
        QCOMPARE(g.deger(1, QStringLiteral("FIYAT4")).toDouble(), 12.5);
        QCOMPARE(g.deger(2, QStringLiteral("FIYAT4")).toDouble(), 0.0); // after the empty row 5
        QCOMPARE(z.kart(z.a, "FIYAT4"), 0.0);
        QVERIFY(g.satirDegisti(0) && !g.satirDegisti(2));
        Q_UNUSED(c);

        const QString csv = dir.filePath(QStringLiteral("fiyatlar.csv"));
        QFile f(csv);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("A001;abc\nB002;3,14159\n");
        f.close();
        QCOMPARE(g.exceldenFiyatAl(csv, 3, QStringLiteral("FIYAT5"), QStringLiteral("STOKKOD")), 1);
        QCOMPARE(g.deger(0, QStringLiteral("FIYAT5")).toDouble(), 0.0);
        QCOMPARE(g.deger(1, QStringLiteral("FIYAT5")).toDouble(), 3.142);
        QCOMPARE(g.exceldenFiyatAl(dir.filePath(QStringLiteral("yok.xlsx")), 2, QStringLiteral("FIYAT5"),
                                   QStringLiteral("STOKKOD")),
                 -1);
        QVERIFY(!g.hata().isEmpty());

        // Every row read but not set is named: the heading, a code not in the grid, an unreadable
        // value, a negative one (a minus is never dropped into a positive price), a blank one.
        f.setFileName(csv);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Stok Kodu;Fiyat\r\nA001;12.5\r\nX999;3\r\nB002;1,234.50\r\nC004;-5 TL\r\nC004;-2\r\nB002;\r\n"
                ";9\r\n\r\nC004;4\r\n");
        f.close();
        const QVariant onceB = g.deger(1, QStringLiteral("FIYAT3")), onceC = g.deger(2, QStringLiteral("FIYAT3"));
        QCOMPARE(g.exceldenFiyatAl(csv, 2, QStringLiteral("FIYAT3"), QStringLiteral("STOKKOD")), 1);
        QCOMPARE(g.alinmayanlar(),
                 (QStringList{QString::fromUtf8("Satır 1: Stok Kodu kodu bulunamadı"),
                              QString::fromUtf8("Satır 3: X999 kodu bulunamadı"),
                              QString::fromUtf8("Satır 4: B002 için '1,234.50' sayı olarak okunamadı"),
                              QString::fromUtf8("Satır 5: C004 için -5 TL eksi bir değer"),
                              QString::fromUtf8("Satır 6: C004 için -2 eksi bir değer"),
                              QString::fromUtf8("Satır 7: B002 için değer boş"),
                              QString::fromUtf8("Satır 8: kod boş"),
                              QString::fromUtf8("Satır 10: boş satırdan sonra geldiği için okunmadı")}));
        QCOMPARE(g.deger(0, QStringLiteral("FIYAT3")).toDouble(), 12.5);
        QCOMPARE(g.deger(1, QStringLiteral("FIYAT3")), onceB);
        QCOMPARE(g.deger(2, QStringLiteral("FIYAT3")), onceC);
        QVERIFY(g.kaydet());
        QCOMPARE(z.kart(z.a, "FIYAT3"), 12.5);
        QCOMPARE(z.kart(z.b, "FIYAT4"), 12.5);
        QCOMPARE(z.kart(z.b, "FIYAT5"), 3.142);
    }
};

QTEST_MAIN(TestStockPriceGrid)
#include "test_stock_price_grid.moc"
