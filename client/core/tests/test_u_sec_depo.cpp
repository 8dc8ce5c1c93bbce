// Warehouse pickers on a firm database of each engine, on the real picker window offscreen:
// the lists each condition keeps, the "not specified" row, the initial key's row and multiple choice.
#include "sec_test_yardim.h"

#include "u_sec.h"

#include "dbupdate/firm_test_database.h"

#include <QTest>

using namespace sectest;

namespace {

// Decodes the literal as UTF-8, for expected titles and names with Turkish letters.
QString s(const char* t) { return QString::fromUtf8(t); }

struct Depolar {
    // Warehouse code to row ID. An unknown code yields 0, which is also what a cancelled picker
    // returns.
    QHash<QString, qint64> id;

    // Has to run before any lookup in id, because the tests pass these IDs as initial keys and
    // compare them with the returned values.
    void yaz(db::Connection& c)
    {
        struct Depo {
            const char* kod;
            const char* isim;
            int aktif, tip, sm;
        };
        // Names and codes sort differently on purpose of the checks: by name the order is D1, D5,
        // D3, D2, D001, D4, so a list sorted by code would fail. D3 is the inactive one, D4
        // belongs to centre 2 and D5 to centre 1.
        for (const Depo& d : {Depo{"D1", "ANA DEPO", 1, 1, 0}, Depo{"D2", "IMALAT DEPO", 1, 3, 0},
                              Depo{"D3", "ESKI IMALAT", 0, 3, 0}, Depo{"D4", "UZAK DEPO", 1, 3, 2},
                              Depo{"D5", "BIZIM DEPO", 1, 0, 1}}) {
            const qint64 yeni = c.insert("depotanim", {"DEPOKOD", "DEPOISIM", "AKTIF", "DEPOTIP", "SM"},
                                         {d.kod, d.isim, d.aktif, d.tip, d.sm});
            QVERIFY2(yeni > 0, qPrintable(c.lastError()));
            id[d.kod] = yeni;
        }
        // Its name is MERKEZ DEPO, which places it between IMALAT DEPO and UZAK DEPO in the lists.
        id["D001"] = c.scalar("SELECT ID FROM depotanim WHERE DEPOKOD='D001'").toLongLong(); // the new firm's
    }
};

} // namespace

// Each private slot is a separate Qt test that opens a database and writes its own warehouses.
class TestUSecDepo : public QObject {
    Q_OBJECT
private slots:

    void listeler()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Depolar d;
        d.yaz(tdb->connection());
        Ortam o(*tdb);
        using Islem = qint64 (*)(const QString&, bool, qint64);
        struct Durum {
            // Both pickers take the typed text, the Enter flag and the initial key, so one loop
            // can run the same checks on either.
            Islem islem;
            QStringList kodlar;
        };
        // D3 is missing from both lists because it is inactive. The second list keeps DEPOTIP 3,
        // which leaves D2 and D4.
        const QList<Durum> durumlar = {
            {sec_depo, {"D1", "D5", "D2", "D001", "D4"}}, // D001: the new firm's warehouse
            {sec_imalatdeposu, {"D2", "D4"}}, // active production warehouses only
        };
        for (const Durum& x : durumlar) {
            Gorunum g;
            // Neither a row ID nor the 0 of a cancelled window, so a call that assigned nothing is
            // noticed.
            qint64 secilen = -99;
            // The key is that of the last listed warehouse and the action accepts the current row.
            // Getting the last ID back shows that the window opened on the key's row and not at
            // the top.
            pencereyle([&] { secilen = x.islem(QString(), false, d.id[x.kodlar.last()]); }, ilkSatiriSec(), &g);
            QCOMPARE(g.baslik, s("Depo Kartı"));
            QCOMPARE(g.kolonlar, QStringList({"Depo Kodu", s("Depo İsmi")}));
            QCOMPARE(g.kolonDegerleri(0), x.kodlar);
            QCOMPARE(secilen, d.id[x.kodlar.last()]);
            // The typed code matches one warehouse, so its ID must come back without a window.
            pencereyle([&] { secilen = x.islem(x.kodlar.first(), true, 0); }, iptal(), &g);
            QVERIFY(!g.acildi);
            QCOMPARE(secilen, d.id[x.kodlar.first()]);
            pencereyle([&] { secilen = x.islem(QString(), false, 0); }, iptal(), &g);
            QCOMPARE(secilen, 0);
        }
        // From here the login is bound to centre 1: D4 with SM 2 disappears, D5 with SM 1 stays,
        // and so do the warehouses with SM 0.
        o.merkezAyarla(1, 1);
        Gorunum g;
        pencereyle([&] { sec_depo(QString(), false, 0); }, iptal(), &g);
        QCOMPARE(g.kolonDegerleri(0), QStringList({"D1", "D5", "D2", "D001"})); // centre 2 hidden
    }

    void belirtilmemisli()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Depolar d;
        d.yaz(tdb->connection());
        Ortam o(*tdb);
        Gorunum g;
        qint64 secilen = 0;
        const QString bos = s("<Depo Belirtilmemiş>");
        pencereyle([&] { secilen = sec_depobelirtilmemisli(QString(), false, 0); },
                   resimle("sec_depobelirtilmemisli", sec(1, bos)), &g);
        // The "not specified" row gives -1, which keeps it apart from the 0 of a cancelled choice.
        // The cast gives both sides of QCOMPARE the same type.
        QCOMPARE(secilen, qint64(-1));
        QStringList isimler = g.kolonDegerleri(1);
        // Taking the row out first leaves an order that holds on every engine; removeOne also
        // fails the test if the row is absent.
        QVERIFY(isimler.removeOne(bos)); // where "<" sorts is the engine's collation
        QCOMPARE(isimler, QStringList({"ANA DEPO", "BIZIM DEPO", "IMALAT DEPO", "MERKEZ DEPO", "UZAK DEPO"}));
        pencereyle([&] { secilen = sec_depobelirtilmemisli(QString(), false, d.id["D2"]); }, ilkSatiriSec(), &g);
        QCOMPARE(secilen, d.id["D2"]);
    }

    void tumuVeCoklu()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Depolar d;
        d.yaz(tdb->connection());
        Ortam o(*tdb);
        Gorunum g;
        qint64 secilen = 0;
        // D3 is inactive, so finding it as the current row needs both the wider list and the
        // initial key.
        pencereyle([&] { secilen = sec_depotumu(d.id["D3"]); }, ilkSatiriSec(), &g);
        QCOMPARE(g.kolonDegerleri(0), QStringList({"D1", "D5", "D3", "D2", "D001", "D4"})); // passive too
        // Counted from 0: D1 is row 0, D5 row 1 and D3 row 2.
        QCOMPARE(g.guncelSatir, 2);
        QCOMPARE(secilen, d.id["D3"]);

        QString coklu = "x";
        // Codes are in column 1 here, one further right than in the single pickers.
        pencereyle([&] { coklu = sec_depocoklu(QString(), false); }, tikle(1, {"D1", "D4"}), &g);
        QCOMPARE(g.kolonDegerleri(1), QStringList({"D1", "D5", "D2", "D001", "D4"}));
        QCOMPARE(coklu, QString("%1|%2|").arg(d.id["D1"]).arg(d.id["D4"]));
        // The first argument uses the same format as the result, an ID followed by a bar.
        // Accepting without a click must hand the earlier choice back, and true brings the
        // inactive D3 into the list.
        pencereyle([&] { coklu = sec_depocoklu(QString("%1|").arg(d.id["D3"]), true); }, ilkSatiriSec(), &g);
        QCOMPARE(g.kolonDegerleri(1), QStringList({"D1", "D5", "D3", "D2", "D001", "D4"}));
        QCOMPARE(coklu, QString("%1|").arg(d.id["D3"]));
        pencereyle([&] { coklu = sec_depocoklu(QString(), false); }, iptal(), &g);
        QCOMPARE(coklu, QString());
    }
    void depoFisleri()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Depolar d;
        d.yaz(tdb->connection());
        db::Connection& c = tdb->connection();
        // Writes one slip and returns its FISNO, the value the picker is expected to return. A
        // null source or target is stored as NULL, as for the entry slips that have no source.
        const auto fis = [&](int tip, const QDateTime& tarih, const char* evrak, const char* kaynak, const char* hedef) {
            return c.insert("depolararasihareket",
                                       {"ISLEMTIPI", "TARIH", "EVRAKNO", "ACIKLAMA", "KAYNAKDEPOID", "HEDEFDEPOID"},
                                       {tip, tarih, evrak, QString("FIS ") + evrak, kaynak ? d.id[kaynak] : QVariant(),
                                        hedef ? d.id[hedef] : QVariant()},
                                       "FISNO");
        };
        const QDate gun(2024, 5, 10);
        const qint64 girisBizim = fis(1, QDateTime(gun, QTime(9, 0)), "G1", nullptr, "D5");
        fis(1, QDateTime(gun, QTime(10, 0)), "G2", nullptr, "D4"); // into centre 2's warehouse
        // T1 and T2 have the same date and time, so the slip number alone decides their order; T3
        // is a day later and must come first.
        const qint64 transfer1 = fis(0, QDateTime(gun, QTime(0, 0)), "T1", "D1", "D2");
        const qint64 transfer2 = fis(0, QDateTime(gun, QTime(0, 0)), "T2", "D1", "D5");
        const qint64 transfer3 = fis(0, QDateTime(gun.addDays(1), QTime(0, 0)), "T3", "D2", "D1");
        const qint64 imalat = fis(3, QDateTime(gun, QTime(0, 0)), "U7", "D2", "D1");
        QVERIFY2(girisBizim > 0 && imalat > 0, qPrintable(c.lastError()));
        // Starts the login in centre 1, so G2, which goes into D4 of centre 2, must not be listed.
        Ortam o(*tdb, 1, 1);

        Gorunum g;
        qint64 secilen = -99;
        pencereyle([&] { secilen = sec_depofisi(1); }, resimle("sec_depofisi", ilkSatiriSec()), &g);
        QCOMPARE(g.baslik, s("Depo Giriş Fişi Seç"));
        QCOMPARE(g.kolonlar, QStringList({"Tarih", "Kod", "Hedef Depo", "Evrak No", s("Açıklama")}));
        QCOMPARE(g.satirlar.size(), 1); // the slip into the other centre's warehouse hidden
        // The date is left out here and checked on its own below, where the entry's 09:00 is part
        // of the text. The transfers, stored at midnight, show the day alone.
        QCOMPARE(g.satirlar[0].mid(1), QStringList({"D5", "BIZIM DEPO", "G1", "FIS G1"}));
        QCOMPARE(g.satirlar[0][0], QString("10.05.2024 09:00:00")); // day first on both engines
        QCOMPARE(secilen, girisBizim);

        // Newest first, and within a day the greater slip number first.
        pencereyle([&] { secilen = sec_depofisi(0); }, sec(5, "T2"), &g);
        QCOMPARE(g.kolonlar, QStringList({"Tarih", "Kod", "Kaynak Depo", "Kod", "Hedef Depo", "Evrak No", s("Açıklama")}));
        QCOMPARE(g.kolonDegerleri(5), QStringList({"T3", "T2", "T1"}));
        QCOMPARE(g.kolonDegerleri(0), QStringList({"11.05.2024", "10.05.2024", "10.05.2024"}));
        // Guards the assumption behind the order above: T2 comes before T1 because it has the
        // greater number.
        QVERIFY(transfer1 < transfer2 && transfer3 > 0);
        QCOMPARE(secilen, transfer2);

        // Production slips: the warehouse columns are searched, the document number is not.
        Gorunum aranan;
        pencereyle([&] { secilen = sec_depofisi(3); }, yazipBak("U7", &aranan), &g);
        QCOMPARE(g.baslik, s("İmalat Fişi Seç"));
        QCOMPARE(g.kolonDegerleri(5), QStringList({"U7"}));
        QCOMPARE(aranan.satirlar.size(), 0);
        // Matches through the source warehouse D2, whose name is IMALAT DEPO.
        pencereyle([&] { sec_depofisi(3); }, yazipBak("IMALAT", &aranan), &g);
        QCOMPARE(aranan.kolonDegerleri(5), QStringList({"U7"}));
        pencereyle([&] { sec_depofisi(0); }, yazipBak("T1", &aranan), &g);
        QCOMPARE(aranan.kolonDegerleri(5), QStringList({"T1"})); // the transfer list searches it
        // Checks the result of the first production search, the last call that assigned secilen:
        // looking at the rows without choosing one returns 0.
        QCOMPARE(secilen, 0);
    }
};

// Supplies main and the application object; the moc include below is needed because the test class
// is defined in this source file.
QTEST_MAIN(TestUSecDepo)
#include "test_u_sec_depo.moc"
