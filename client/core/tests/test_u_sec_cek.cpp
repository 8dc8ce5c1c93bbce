// Cheque, note, portfolio, bank and income/expense pickers on a firm database of each engine, on
// the real picker window offscreen: the rows each mask, kind and flag keeps, their order and texts,
// and the value returned.
#include "sec_test_yardim.h"

#include "u_sec.h"

#include "dbupdate/firm_test_database.h"

#include <QDateTime>
#include <QTest>

using namespace sectest;

namespace {

// Decodes the literal as UTF-8 so that expected texts with Turkish letters compare by character.
QString s(const char* t) { return QString::fromUtf8(t); }

// Midnight on day g of June 2024. The cards differ in due date by the day alone, so the expected
// orders can be read straight from the day numbers.
QDateTime vade(int g) { return QDateTime(QDate(2024, 6, g), QTime(0, 0)); }

// Two accounts, a bank, a cash portfolio P1 and a bank portfolio P2, and cards in many states;
// the cheque C-YETIM has no bank row and is never listed.
struct Kartlar {
    qint64 cari1 = 0, cari2 = 0, banka = 0, p1 = 0, p2 = 0;
    // Card number to row ID, filled by yaz. Looking up a number that was never written yields 0,
    // the value a cancelled picker returns, so a mistyped key would look like a cancelled choice.
    QHash<QString, qint64> cek, senet;

    // Accounts, bank and portfolios are written first because the cheques and notes store their
    // IDs. The ID fields stay 0 until this has run.
    void yaz(db::Connection& c)
    {
        cari1 = kaydet(c, "chtanim", {"CHKOD", "CHUNVAN"}, {"120.1", "MUSTERI BIR"});
        cari2 = kaydet(c, "chtanim", {"CHKOD", "CHUNVAN"}, {"120.2", "MUSTERI IKI"});
        banka = kaydet(c, "bankatanim", {"BANKAKOD", "BANKAISIM"}, {"T1", "TEST BANKASI"});
        p1 = kaydet(c, "portfoytanim", {"PORTFOYKOD", "PORTFOYISIM"}, {"P1", "KASA P"});
        // P2 differs from P1 in having an account ID in BANKAHESAPID, and portfoyler() expects
        // that to list and label it as a bank portfolio.
        p2 = kaydet(c, "portfoytanim", {"PORTFOYKOD", "PORTFOYISIM", "BANKAHESAPID"}, {"P2", "BANKA P", cari2});
        // C-M7 is the one cheque on the second account and in P2, so it shows whether an account
        // or portfolio filter works. C-YETIM is in state M1 and due on day 4, so it would appear
        // between C-M6 and C-M7 if a missing bank did not drop it.
        const struct {
            const char* no;
            const char* durum;
            int gun;
            qint64 cari, portfoy, banka;
        } cekler[] = {{"C-M1", "M1", 9, cari1, p1, banka}, {"C-M6", "M6", 3, cari1, p1, banka},
                      {"C-M7", "M7", 5, cari2, p2, banka}, {"C-M2", "M2", 1, cari1, p1, banka},
                      {"C-F1", "F1", 2, cari1, p1, banka}, {"C-YETIM", "M1", 4, cari1, p1, 0}};
        // The day goes into KAYITNO as well as VADETARIH, so both rise together and these rows
        // cannot tell an order by one from an order by the other.
        for (const auto& k : cekler)
            cek[k.no] = kaydet(c, "cektanim", {"CEKNO", "DURUM", "VADETARIH", "CHID", "PORTFOYID", "BANKAID", "TUTAR", "KAYITNO"},
                               {k.no, k.durum, vade(k.gun), k.cari, k.portfoy, k.banka, 100, k.gun});
        // S-TAM and S-KISMEN share state M1 and the amount 100 but have 100 and 40 left, which is
        // what the state text is expected to tell apart.
        const struct {
            const char* no;
            const char* durum;
            int gun;
            double tutar, kalan;
        } senetler[] = {{"S-TAM", "M1", 4, 100, 100}, {"S-KISMEN", "M1", 2, 100, 40}, {"S-M8", "M8", 3, 50, 50},
                        {"S-M2", "M2", 1, 10, 10}};
        // Every note belongs to the first account and P1, so a filter on the second account must
        // leave nothing.
        for (const auto& k : senetler)
            senet[k.no] = kaydet(c, "senettanim", {"SENETNO", "DURUM", "VADETARIH", "CHID", "PORTFOYID", "TUTAR", "KALAN", "KAYITNO"},
                                 {k.no, k.durum, vade(k.gun), cari1, p1, k.tutar, k.kalan, k.gun});
    }
};

} // namespace

// Qt Test runs each private slot as a test of its own. Each one opens a database and writes the
// rows it needs, so none relies on what another slot left behind.
class TestUSecCek : public QObject {
    Q_OBJECT
private slots:

    void cekler()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Kartlar k;
        k.yaz(tdb->connection());
        Ortam o(*tdb);
        Gorunum g;
        qint64 secilen = 0;
        // A 1 at position n of the mask, counted from 0, keeps state Mn here: positions 1, 6 and 7
        // are set, so M1, M6 and M7 stay while M2 and F1 go.
        pencereyle([&] { secilen = sec_cek("01000011000000", QString(), false, 0, 0); },
                   resimle("sec_cek", sec(1, "C-M1")), &g);
        QCOMPARE(g.baslik, s("Çek Kartı Seç"));
        QCOMPARE(g.kolonlar, QStringList({"Tarih", "Çek No", "K.No", "Vade Tar.", "Banka", "Cari Kod", s("Cari Ünvan"),
                                          s("Portföy"), "Tutar", "Durum"}));
        QCOMPARE(g.kolonDegerleri(1), QStringList({"C-M6", "C-M7", "C-M1"})); // by due date; C-YETIM has no bank
        // The texts follow the row order checked above, M6, M7, M1, so they also tie each state to
        // its own wording.
        QCOMPARE(g.kolonDegerleri(9), QStringList({s("Cirodan İade Müşteri Çeki"), s("Tahsilden İade Müşteri Çeki"),
                                                   s("Portföydeki Müşteri Çeki")}));
        QCOMPARE(g.satirlar[0][4], "TEST BANKASI");
        QCOMPARE(secilen, k.cek["C-M1"]);

        // Masks, account and portfolio: the cheques each keeps.
        const struct {
            const char* maske;
            // An ID of 0 leaves that filter off. With the first account the mask for M1, M6 and M7
            // loses C-M7, and with P2 it keeps C-M7 alone.
            qint64 cari, portfoy;
            QStringList cekler;
        } durumlar[] = {{"00000000001000", 0, 0, {"C-F1"}},
                        {"00000000000000", 0, 0, {}},
                        {"00000000000000000", 0, 0, {}},
                        {"0110001100000", 0, 0, {"C-M2", "C-M6", "C-M7", "C-M1"}},
                        {"01000011000000", k.cari1, 0, {"C-M6", "C-M1"}},
                        {"01000011000000", 0, k.p2, {"C-M7"}}};
        // The cases also cover mask length and position: F1 answers to position 10, an all-zero
        // mask of 14 or 17 characters lists nothing, and one of 13 characters still works.
        for (const auto& d : durumlar) {
            pencereyle([&] { secilen = sec_cek(d.maske, QString(), false, d.cari, d.portfoy); }, iptal(), &g);
            QCOMPARE(g.kolonDegerleri(1), d.cekler);
            // On the first pass secilen still holds C-M1's ID, so a cancelled window has to
            // overwrite it with 0.
            QCOMPARE(secilen, 0);
        }
        pencereyle([&] { sec_cek("00000000001000", QString(), false, 0, 0); }, iptal(), &g);
        QCOMPARE(g.satirlar.value(0).value(9), QString()); // F1 shows no state text

        // Enter on a typed number that one card holds takes it without a window.
        pencereyle([&] { secilen = sec_cek("01000011000000", "C-M7", true, 0, 0); }, iptal(), &g);
        // The cancel action would have given 0 had a window opened, so the closed flag and the
        // returned ID together prove the direct path.
        QVERIFY(!g.acildi);
        QCOMPARE(secilen, k.cek["C-M7"]);

        QString coklu;
        // The multiple-choice list has one more column in front, so the cheque number is in column
        // 2 here and in column 1 in the single picker.
        pencereyle([&] { coklu = sec_cekcoklu("01000011000000", 0, 0); }, tikle(2, {"C-M6", "C-M1"}), &g);
        QCOMPARE(g.kolonDegerleri(2), QStringList({"C-M6", "C-M7", "C-M1"}));
        // Each chosen ID is followed by a bar, the last one included; IDs 3 and 1 would come back
        // as "3|1|".
        QCOMPARE(coklu, QString("%1|%2|").arg(k.cek["C-M6"]).arg(k.cek["C-M1"]));
    }

    void senetler()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Kartlar k;
        k.yaz(tdb->connection());
        Ortam o(*tdb);
        Gorunum g;
        qint64 secilen = 0;
        // Positions 1 and 8 are set, which keeps M1 and M8. By due date that gives day 2, day 3
        // and day 4: S-KISMEN, S-M8, S-TAM.
        pencereyle([&] { secilen = sec_senet("01000000100000", QString(), false, 0, 0); },
                   resimle("sec_senet", sec(1, "S-KISMEN")), &g);
        QCOMPARE(g.baslik, s("Senet Kartı Seç"));
        QCOMPARE(g.kolonlar, QStringList({"Tarih", "Senet No", "K.No", "Vade Tar.", "Cari Kod", s("Cari Ünvan"), s("Portföy"),
                                          "Tutar", "Kalan Tutar", "Durum"}));
        QCOMPARE(g.kolonDegerleri(1), QStringList({"S-KISMEN", "S-M8", "S-TAM"}));
        // The first and last rows are both M1; 40 left of 100 reads as partly paid, 100 left of
        // 100 as simply in the portfolio.
        QCOMPARE(g.kolonDegerleri(9), QStringList({s("Portföydeki Kısmen Ödenmiş Müşteri Senedi"),
                                                   s("Müşteriye İade Müşteri Senedi"), s("Portföydeki Müşteri Senedi")}));
        QCOMPARE(sayi(g.satirlar[0][8]), 40.0);
        QCOMPARE(secilen, k.senet["S-KISMEN"]);

        // Starts with a text that is no valid result, so a call that assigned nothing would not
        // pass for an empty choice.
        QString coklu = "x";
        pencereyle([&] { coklu = sec_senetcoklu("01100000000000", 0, k.p1); }, tikle(2, {"S-M2"}), &g);
        QCOMPARE(g.kolonDegerleri(2), QStringList({"S-M2", "S-KISMEN", "S-TAM"}));
        QCOMPARE(g.kolonDegerleri(10).value(0), s("Tahsildeki Müşteri Senedi"));
        QCOMPARE(coklu, QString("%1|").arg(k.senet["S-M2"]));
        // No note belongs to the second account, so the list is empty. The earlier choice is still
        // in coklu and must be replaced by an empty string.
        pencereyle([&] { coklu = sec_senetcoklu("01100000000000", k.cari2, 0); }, iptal(), &g);
        QCOMPARE(g.satirlar.size(), 0);
        QCOMPARE(coklu, QString());
    }

    void portfoyler()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        Kartlar k;
        k.yaz(c);
        const qint64 bos = kaydet(c, "portfoytanim", {"PORTFOYKOD", "PORTFOYISIM"}, {"P3", "AKTIFSIZ"});
        // P3 has neither a bank account nor a value in AKTIF. It is expected among the cash
        // portfolios with pasif false, so NULL counts as active, unlike P4's 0.
        QVERIFY(c.exec(QString("UPDATE portfoytanim SET AKTIF=NULL WHERE ID=%1").arg(bos)));
        kaydet(c, "portfoytanim", {"PORTFOYKOD", "PORTFOYISIM", "AKTIF", "BANKAHESAPID"}, {"P4", "PASIF BANKA", 0, k.cari2});
        Ortam o(*tdb);
        // M001 and F001 are the new firm's cash portfolios.
        const struct {
            // The first character admits cash portfolios and the second bank portfolios, so "10"
            // drops P2 and "01" drops P1.
            const char* maske;
            // True adds inactive cards to the active ones instead of replacing them: "01" gives P2
            // without it, P2 and P4 with it.
            bool pasif;
            QStringList kodlar;
        } durumlar[] = {{"00", true, {}},
                        {"11", true, {"F001", "M001", "P1", "P2", "P3", "P4"}},
                        {"10", false, {"F001", "M001", "P1", "P3"}},
                        {"01", false, {"P2"}},
                        {"01", true, {"P2", "P4"}}};
        for (const auto& d : durumlar) {
            Gorunum g;
            pencereyle([&] { sec_portfoy(d.maske, QString(), false, d.pasif, 0); }, iptal(), &g);
            QCOMPARE(g.kolonDegerleri(0), d.kodlar);
        }
        Gorunum g;
        qint64 secilen = 0;
        pencereyle([&] { secilen = sec_portfoy("11", QString(), false, false, k.p2); }, resimle("sec_portfoy", ilkSatiriSec()), &g);
        QCOMPARE(g.baslik, s("Portföy Kartı Seç"));
        // The row is found by its code, so these two checks do not depend on the list's order.
        QCOMPARE(g.satirlar.value(g.satirBul(0, "P2")).value(3), s("Banka Portföyü"));
        QCOMPARE(g.satirlar.value(g.satirBul(0, "P1")).value(3), s("Kasa Portföyü"));
        QCOMPARE(secilen, k.p2); // the initial key's row was current
    }

    void bankalar()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Kartlar k;
        k.yaz(tdb->connection());
        Ortam o(*tdb);
        Gorunum g;
        qint64 secilen = 0;
        // The typed text is just the start of "TEST BANKASI", yet it is enough to take the bank
        // directly, since no other bank matches it.
        pencereyle([&] { secilen = sec_banka("TEST BANK", true, 0); }, iptal(), &g);
        QVERIFY(!g.acildi);
        QCOMPARE(secilen, k.banka);
        pencereyle([&] { secilen = sec_banka(QString(), false, k.banka); }, resimle("sec_banka", ilkSatiriSec()), &g);
        QCOMPARE(g.baslik, s("Banka Seç"));
        QCOMPARE(g.satirlar.size(), 28); // the new firm's 27 banks and ours
        QCOMPARE(secilen, k.banka);
    }

    void gelirGider()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        const struct {
            const char* kod;
            int tip;
            // QVariant lets a card carry NULL, which G1B uses for both values.
            QVariant aktif, sm;
        } kartlar[] = {{"G0", 0, 1, 0}, {"G0P", 0, 0, 0}, {"G1", 1, 1, 0}, {"G1B", 1, QVariant(), QVariant()},
                       {"G2", 2, 1, 0}, {"G2P", 2, 0, 0}, {"G1M2", 1, 1, 2}, {"G1M1", 1, 1, 1}};
        QHash<QString, qint64> id;
        for (const auto& k : kartlar)
            id[k.kod] = kaydet(c, "gelirgidertanim", {"KARTKODU", "KARTISMI", "TIP", "AKTIF", "SM"},
                               {k.kod, QString("KART ") + k.kod, k.tip, k.aktif, k.sm});
        // Makes AKTIF NULL whatever the insert stored for the empty value. G1B must still be
        // listed with pasif false.
        QVERIFY(c.exec("UPDATE gelirgidertanim SET AKTIF=NULL WHERE KARTKODU='G1B'"));
        Ortam o(*tdb);
        const struct {
            // Type 1 or 2 keeps its own cards plus those of type 0, which is why G0 appears under
            // both; 0 asks for all types.
            int tip;
            bool pasif;
            QStringList kodlar;
        } durumlar[] = {{1, false, {"G0", "G1", "G1B", "G1M1", "G1M2"}},
                        {2, false, {"G0", "G2"}},
                        {2, true, {"G0", "G0P", "G2", "G2P"}},
                        {0, true, {"G0", "G0P", "G1", "G1B", "G1M1", "G1M2", "G2", "G2P"}}};
        for (const auto& d : durumlar) {
            Gorunum g;
            pencereyle([&] { sec_gelirgider(d.tip, QString(), false, d.pasif, 0); }, iptal(), &g);
            QCOMPARE(g.kolonDegerleri(0), d.kodlar);
        }
        // A centre-mode login sees cards without a centre and its own centre's.
        o.merkezAyarla(1, 1);
        Gorunum g;
        qint64 secilen = 0;
        pencereyle([&] { secilen = sec_gelirgider(1, QString(), false, false, 0); },
                   resimle("sec_gelirgider", sec(0, "G1M1")), &g);
        QCOMPARE(g.baslik, "Gelir/Gider Kartı Seç");
        // G1M2 belongs to centre 2 and is gone, G1M1 belongs to centre 1 and stays. G0 and G1 with
        // SM 0 and G1B with its empty SM count as having no centre.
        QCOMPARE(g.kolonDegerleri(0), QStringList({"G0", "G1", "G1B", "G1M1"}));
        QCOMPARE(g.kolonDegerleri(2), QStringList({s("Belirtilmemiş"), "Gelir", "Gelir", "Gelir"}));
        QCOMPARE(secilen, id["G1M1"]);
        // A type that no card list exists for ends before any window, and must return 0 although
        // secilen holds G1M1's ID.
        pencereyle([&] { secilen = sec_gelirgider(3, QString(), false, false, 0); }, iptal(), &g);
        QVERIFY(!g.acildi);
        QCOMPARE(secilen, 0);
    }
};

// Supplies main with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestUSecCek)
#include "test_u_sec_cek.moc"
