// Loading stored transactions on the run's engine: every code the poster writes comes back as
// the inputs it was posted from (cards by the load map, amount, voucher side, common fields,
// cash count after the amount); the hand-over codes take the desk of leg 3 or 4; the stored
// desk is loaded as it is; a missing counter leg leaves its card empty.
#include "finance/transaction_layout.h"
#include "finance/transaction_legs.h"
#include "finance/transaction_loader.h"
#include "finance/transaction_poster.h"

#include "data2.h"

#include "dbupdate/firm_test_database.h"

#include <QtTest>

using finance::TransactionInput;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

TransactionInput girdi(const QString& kod)
{
    TransactionInput g;
    g.kod = kod;
    g.tarih = QDate(2026, 12, 16);
    g.evrakNo = "N-7";
    g.aciklama = s("O'Brien ödemesi");
    g.tutar = 250;
    g.dekontTarafi = finance::DekontTarafi::Alacaklandirma;
    qint64 id = 100;
    for (qint64* k : {&g.cari1, &g.cari2, &g.kasa1, &g.kasa2, &g.banka1, &g.banka2, &g.krediKarti, &g.pos,
                      &g.gelirGider1, &g.gelirGider2})
        *k = ++id;
    g.kalemOzelKod1 = "K1";
    g.kalemOzelKod2 = "K2";
    g.harOzelKod = "HK";
    g.terminalId = 4;
    g.kilitli = true;
    g.nakit.sayilar[0] = 3;
    return g;
}

// The cards of girdi() in the firm, under the IDs it names (the posting refuses a card that is
// not there).
bool kartlariEkle(db::Connection& c)
{
    const TransactionInput g = girdi({});
    for (qint64 id : {g.cari1, g.cari2, g.kasa1, g.kasa2, g.banka1, g.banka2, g.krediKarti, g.pos})
        if (!c.exec("INSERT INTO chtanim (ID, CHKOD) VALUES (?, ?)", {id, QStringLiteral("K%1").arg(id)}))
            return false;
    for (qint64 id : {g.gelirGider1, g.gelirGider2})
        if (!c.exec("INSERT INTO gelirgidertanim (ID, KARTKODU) VALUES (?, ?)", {id, QStringLiteral("G%1").arg(id)}))
            return false;
    return true;
}

// The inputs a code's load map covers, as one text; the others are left out.
QString yuklenenler(const TransactionInput& g, const finance::IslemDuzeni& d)
{
    // Codes without a load map (the opening balances) load only the common fields.
    QStringList t{g.kod, g.tarih.toString(Qt::ISODate), g.evrakNo, g.aciklama,
                  d.yukleme.isEmpty() ? QString() : QString::number(g.tutar), g.harOzelKod, QString::number(g.terminalId), g.kilitli ? "kilitli" : "acik", g.nakit.nakitDagilimYaz()};
    const QHash<QString, qint64> kartlar{{"c1a2", g.cari1}, {"c2a2", g.cari2}, {"n1a2", g.kasa1}, {"n2a2", g.kasa2},
                                         {"b1a2", g.banka1}, {"b2a2", g.banka2}, {"s1a2", g.pos},
                                         {"k1a2", g.krediKarti}, {"g1a2", g.gelirGider1}, {"g2a2", g.gelirGider2}};
    for (const finance::YuklenenKart& k : d.yukleme)
        t << k.alan + u'=' + QString::number(kartlar.value(k.alan));
    if (d.yukleme.size() && d.tutarKaynagi == finance::TutarKaynagi::BorcArtiAlacak)
        t << QString::number(int(g.dekontTarafi));
    for (const finance::YuklenenKart& k : d.yukleme) {
        if (k.alan == "g1a2") t << g.kalemOzelKod1;
        if (k.alan == "g2a2") t << g.kalemOzelKod2;
    }
    return t.join(u'|');
}

} // namespace

class TestTransactionLoader : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QString>("kod");
        for (const char* kod : {"N0", "N1", "N2", "N3", "N4", "N5", "N6", "NB", "B0", "B2", "B3", "B4", "B5", "B6",
                                "C0", "C1", "C2", "C3", "C4", "C5", "G0", "G1", "P0", "P1", "P2", "T0", "T1", "T2", "T3",
                                "T4"})
            QTest::newRow(kod) << s(kod);
    }
    void roundTrip()
    {
        QFETCH(QString, kod);
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        QVERIFY2(kartlariEkle(c), qPrintable(c.lastError()));
        core::Tdata2 yazici(c);
        finance::TransactionPoster poster(yazici, c, "AYŞE");
        const TransactionInput g = girdi(kod);
        const qint64 islem = poster.yeniKaydet(g);
        QVERIFY2(islem > 0, qPrintable(poster.hata()));
        finance::TransactionLoader yukleyici(c);
        const finance::YuklenenIslem y = yukleyici.islemYukle(islem);
        QVERIFY(y.bulundu);
        QCOMPARE(y.islemId, islem);
        QCOMPARE(y.yuklenenTarih, g.tarih);
        const finance::IslemDuzeni& d = *finance::islemDuzeni(kod);
        QCOMPARE(yuklenenler(y.girdi, d), yuklenenler(g, d));
    }

    // N0 with a credit of 250 selects "Hesap Alacaklandırma"; a debit "Hesap Borçlandırma".
    void voucherSide()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        QVERIFY2(kartlariEkle(c), qPrintable(c.lastError()));
        core::Tdata2 yazici(c);
        finance::TransactionPoster poster(yazici, c, "AYŞE");
        finance::TransactionLoader yukleyici(c);
        for (auto taraf : {finance::DekontTarafi::Alacaklandirma, finance::DekontTarafi::Borclandirma}) {
            TransactionInput g = girdi("N0");
            g.dekontTarafi = taraf;
            const finance::YuklenenIslem y = yukleyici.islemYukle(poster.yeniKaydet(g));
            QCOMPARE(y.girdi.dekontTarafi, taraf);
            QCOMPARE(y.girdi.tutar, 250.0);
            QCOMPARE(y.girdi.kasa1, g.kasa1);
        }
    }

    // Hand-over codes: N7/N9 take the desk of leg 3, N8/NA of leg 4; P4/P5 the POS of leg 4.
    // A counter leg that is missing leaves its card 0; an unknown ISLEMID loads nothing.
    void handOverLegs_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<int>("sira");
        QTest::addColumn<QString>("kart");
        for (auto [kod, sira, kart] : {std::tuple{"N7", 3, "m1a2"}, {"N8", 4, "m1a2"}, {"N9", 3, "z1a2"}, {"NA", 4, "z1a2"},
                                       {"P4", 4, "m1a2"}, {"P5", 4, "z1a2"}})
            QTest::newRow(kod) << s(kod) << sira << s(kart);
    }
    void handOverLegs()
    {
        QFETCH(QString, kod);
        QFETCH(int, sira);
        QFETCH(QString, kart);
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        const QString kartKolonu = kart == "m1a2" ? "CEKID" : "SENETID";
        const qint64 bir = c.insert("carihareket", {"TIP", "SIRA", "CHID", kartKolonu, "ALACAK", "TARIH", "NAKITDAGILIM"},
                                    {kod, 1, 900, 77, 120.0, QDateTime(QDate(2026, 12, 1), QTime(0, 0)), "5KR=2/"});
        QVERIFY(c.exec("UPDATE carihareket SET ISLEMID=ID WHERE ID=?", {bir}));
        for (int s2 = 2; s2 <= 4; ++s2)
            c.insert("carihareket", {"TIP", "SIRA", "CHID", kartKolonu, "ISLEMID"}, {kod, s2, 900 + s2, 77, bir});
        finance::TransactionLoader yukleyici(c);
        finance::YuklenenIslem y = yukleyici.islemYukle(bir);
        QVERIFY(y.bulundu);
        const qint64 kasaVeyaPos = kod.startsWith(u'P') ? y.girdi.pos : y.girdi.kasa1;
        QCOMPARE(kasaVeyaPos, 900 + sira);
        QCOMPARE(kart == "m1a2" ? y.girdi.cek : y.girdi.senet, 77);
        QCOMPARE(y.girdi.tutar, 120.0);
        QCOMPARE(y.girdi.nakit.nakitDagilimYaz(), QStringLiteral("5KR=2/"));

        QVERIFY(c.exec("DELETE FROM carihareket WHERE ISLEMID=? AND SIRA=?", {bir, sira}));
        y = yukleyici.islemYukle(bir);
        QVERIFY(y.bulundu);
        QCOMPARE(kod.startsWith(u'P') ? y.girdi.pos : y.girdi.kasa1, 0);
        QVERIFY(!yukleyici.islemYukle(bir + 1000).bulundu);
    }
};

QTEST_MAIN(TestTransactionLoader)
#include "test_transaction_loader.moc"
