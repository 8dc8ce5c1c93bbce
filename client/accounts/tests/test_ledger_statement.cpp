// The ledger statement over real rows on the run's engine: the limited mode at 0, 50 and 51
// movements, running balances (same-day order, NULL amounts, zero balances) checked row by row
// against a correlated sum over the same work table, the sub-account and counter-account
// column per kind, the movement texts, and a failing statement.
#include "accounts/ledger_statement.h"

#include "db/connection.h"
#include "db/dialect.h"
#include "dbupdate/firm_test_database.h"

#include <QtTest>

using accounts::LedgerStatement;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }
QDateTime gun(int g, int saat = 0) { return QDateTime(QDate(2026, 1, 1).addDays(g), QTime(saat, 0)); }

struct Firma {
    db::Connection& c;
    qint64 kart(const QString& unvan, const QString& tip = QStringLiteral("Alıcı"), qint64 ana = -1)
    {
        const qint64 id = c.insert("chtanim", {"CHKOD", "CHUNVAN", "CHMUSTERITIP"}, {unvan, unvan, tip});
        c.exec(QStringLiteral("UPDATE chtanim SET ANACHID=? WHERE ID=?"), {ana < 0 ? id : ana, id});
        return id;
    }
    // One movement; a null amount is written as NULL.
    qint64 hareket(qint64 ch, const QDateTime& tarih, const QVariant& borc, const QVariant& alacak,
                   const QString& tip = QStringLiteral("C0"), const QVariantList& ek = {}, const QStringList& ekAlanlar = {})
    {
        QStringList alanlar{"CHID", "TARIH", "BORC", "ALACAK", "TIP"};
        QVariantList degerler{ch, tarih, borc, alacak, tip};
        alanlar << ekAlanlar;
        degerler << ek;
        return c.insert("carihareket", alanlar, degerler);
    }
};

// The rows' values of a field, as text.
QStringList alan(const db::Dataset& d, const char* ad)
{
    QStringList out;
    const int i = d.fieldIndex(QLatin1String(ad));
    for (const auto& r : d.allRows())
        out << (r[i].isNull() ? QStringLiteral("-") : db::Dataset::toText(r[i]));
    return out;
}

LedgerStatement ekstre(db::Connection& c, int tur, qint64 kart, bool alt = false)
{
    LedgerStatement e(c);
    e.hesapTuru = tur;
    e.kartId = kart;
    e.altHesaplar = alt;
    return e;
}

} // namespace

class TestLedgerStatement : public QObject {
    Q_OBJECT
private slots:
    // Every code of the ledger's list, M1 and Z1 with the due date; codes outside it are null.
    void movementTexts()
    {
        const QDate vade(2026, 2, 5);
        const QList<QPair<const char*, const char*>> tablo = {
            {"N0", "Kasa B/A Dekontu"}, {"N1", "Cariye Nakit Ödeme"}, {"N2", "Cariden Nakit Tahsilat"},
            {"N3", "Bankaya Nakit Yatırma"}, {"N4", "Bankadan Nakit Çekme"}, {"N5", "Kasadan Gider Ödemesi"},
            {"N6", "Kasadan Gelir Tahsilatı"}, {"N7", "Elden Çek Ödemesi"}, {"N8", "Elden Çek Tahsilatı"},
            {"N9", "Elden Senet Ödemesi"}, {"NA", "Elden Senet Tahsilatı"}, {"NB", "Nakit Kasa Virmanı"},
            {"B0", "Banka B/A Dekontu"}, {"B1", "Banka Hesap Açılış"}, {"B2", "Gelen Havale"},
            {"B3", "Giden Havale"}, {"B4", "Banka Gideri"}, {"B5", "Banka Geliri"}, {"B6", "Banka Hesap Virman"},
            {"C0", "Cari Hesap B/A Dekontu"}, {"C3", "GG Kartından Cariye Virman"},
            {"C4", "Cariden GG Kartına Virman"}, {"C5", "Cari Hesap Virman"}, {"G0", "Gelir Gider B/A Dekontu"},
            {"G1", "Gelir/Gider Kartları Virman"}, {"M1", "Çek (Vade:05.02.2026)"}, {"M2", "Tahsile Çıkan Çek"},
            {"M3", "Çek Ciro"}, {"M4", "Bankada Tahsil Çek"}, {"M5", "Tahsilden İade Çek"},
            {"M6", "Müşteriye İade Çek"}, {"M7", "Cirodan İade Çek"}, {"M8", "Çek Portföy Değişimi"},
            {"K1", "Firma Çeki Çıkışı"}, {"K2", "Firma Çeki Ödemesi"}, {"K3", "Firma Çeki İadesi"},
            {"F1", "Alış Faturası"}, {"F2", "Satış Faturası"}, {"F3", "Alış İade Faturası"},
            {"F4", "Satış İade Faturası"}, {"F5", "Gelir Faturası"}, {"F6", "Gider Faturası"},
            {"F7", "Alış Fiyat Farkı Faturası"}, {"F8", "Satış Fiyat Farkı Faturası"},
            {"F9", "Alış Vade Farkı Faturası"}, {"FA", "Satış Vade Farkı Faturası"},
            {"FB", "Perakende Satış Faturası"}, {"P0", "Pos B/A Dekontu"}, {"P1", "Pos Tahsilatı"},
            {"P2", "Pos Gelir Tahsilatı"}, {"P3", "Hesaba Geçen Slip"}, {"P4", "Elden Pos Müş.Çeki Tah."},
            {"P5", "Elden Pos Müş.Senedi Tah."}, {"T0", "Kredi Kartı B/A Dekontu"}, {"T1", "Kredi Kartı ile Ödeme"},
            {"T2", "Kredi Kartı ile Gider Ödemesi"}, {"T3", "Elden Kredi Kartı Ödemesi"},
            {"T4", "Banka Hes.Kredi Kartı Ödemesi"}, {"Z1", "Senet (Vade:05.02.2026)"},
            {"Z2", "Tahsile Çıkan Senet"}, {"Z3", "Senet Ciro"}, {"Z4", "Bankada Tahsil Senet"},
            {"Z5", "Tahsilden İade Senet"}, {"Z6", "Müşteriye İade Senet"}, {"Z7", "Cirodan İade Senet"},
            {"Z8", "Senet Portföy Değişimi"}, {"Q1", "Firma Senet Çıkışı"}, {"Q2", "Firma Senet İadesi"},
            {"C1", nullptr}, {"C2", nullptr}, {"Q3", nullptr}, {"FC", nullptr}, {"", nullptr}, {"n0", nullptr}};
        for (const auto& [kod, metin] : tablo) {
            const QString m = accounts::hareketTipiMetni(QLatin1String(kod), vade);
            QCOMPARE(m, metin ? s(metin) : QString());
            QCOMPARE(m.isNull(), metin == nullptr);
        }
    }

    // The due date as dd.MM.yyyy: two-digit days and months, the first and last years of four
    // digits, a year before or after them, and no date at all.
    void dueDateTexts_data()
    {
        QTest::addColumn<QDate>("vade");
        QTest::addColumn<QString>("metin");
        QTest::newRow("31.12.2026") << QDate(2026, 12, 31) << s("Senet (Vade:31.12.2026)");
        QTest::newRow("10.11.1999") << QDate(1999, 11, 10) << s("Senet (Vade:10.11.1999)");
        QTest::newRow("year 1000") << QDate(1000, 1, 1) << s("Senet (Vade:01.01.1000)");
        QTest::newRow("year 9999") << QDate(9999, 9, 29) << s("Senet (Vade:29.09.9999)");
        QTest::newRow("year 999") << QDate(999, 1, 2) << s("Senet (Vade:02.01.0999)");
        QTest::newRow("year 10000") << QDate(10000, 3, 4) << s("Senet (Vade:04.03.10000)");
        QTest::newRow("none") << QDate() << s("Senet (Vade:)");
    }
    void dueDateTexts()
    {
        QFETCH(QDate, vade);
        QFETCH(QString, metin);
        QCOMPARE(accounts::hareketTipiMetni(QStringLiteral("Z1"), vade), metin);
    }

    // Count -> limited, rows, opening row. With 51 one-a-day movements the start is the 50th
    // newest day and the opening row holds the first day; two movements on the start day both show.
    void limitedMode_data()
    {
        QTest::addColumn<QList<int>>("gunler");
        QTest::addColumn<bool>("sinirli");
        QTest::addColumn<int>("satir");
        QTest::addColumn<int>("baslangicGunu");
        QTest::addColumn<double>("devir");
        QList<int> elli, ellibir, ayniGun;
        for (int g = 1; g <= 50; ++g)
            elli << g;
        ellibir = elli;
        ellibir << 51;
        // 52 movements, the 50th newest on day 2, which has two: both shown after the opening row.
        ayniGun = ellibir;
        ayniGun << 2;
        QTest::newRow("none") << QList<int>{} << false << 0 << 0 << 0.0;
        QTest::newRow("50") << elli << false << 50 << 0 << 0.0;
        QTest::newRow("51") << ellibir << true << 51 << 2 << 1.0;
        QTest::newRow("start day twice") << ayniGun << true << 52 << 2 << 1.0;
    }
    void limitedMode()
    {
        QFETCH(QList<int>, gunler);
        QFETCH(bool, sinirli);
        QFETCH(int, satir);
        QFETCH(int, baslangicGunu);
        QFETCH(double, devir);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f{tdb->connection()};
        const qint64 cari = f.kart(QStringLiteral("C1"));
        // Day g debits g: the sum before the start day is 1+2+... of the earlier days.
        for (int g : gunler)
            QVERIFY(f.hareket(cari, gun(g, 9), double(g), QVariant()) > 0);
        LedgerStatement e = ekstre(f.c, 1, cari);
        db::Dataset d;
        QVERIFY2(e.yukle(d), qPrintable(e.hata()));
        QCOMPARE(e.sinirli(), sinirli);
        QCOMPARE(d.recordCount(), satir);
        QCOMPARE(d.fieldNames(), (QStringList{"I5", "ID", "TIPA", "TARIH", "ACIKLAMA", "TIP", "EVRAKNO", "BORC",
                                              "ALACAK", "ALTHESAP", "BORCBAKIYE", "ALACAKBAKIYE"}));
        if (!sinirli) {
            QVERIFY(!alan(d, "I5").contains(QStringLiteral("-1")));
            return;
        }
        QCOMPARE(e.baslangic, gun(baslangicGunu).date());
        d.first();
        QCOMPARE(d.integer("I5"), -1);
        QCOMPARE(d.integer("ID"), 0);
        QCOMPARE(d.text("ACIKLAMA"), s("Önceki Tarihten Devreden"));
        QCOMPARE(d.dateTime("TARIH"), gun(baslangicGunu));
        QCOMPARE(d.number("BORC"), devir);
        QCOMPARE(d.number("BORCBAKIYE"), devir);
        QVERIFY(d.isNull("ALACAK"));
        d.last();
        double toplam = 0;
        for (int g : gunler)
            toplam += g;
        QCOMPARE(d.number("BORCBAKIYE"), toplam);
    }

    // The opening row carries the earlier movements' sum to the cent, large or small, and the
    // running balances go on from it: the 50 newest movements of 0,01 each after debits and
    // credits with cents.
    void openingSumWithCents_data()
    {
        QTest::addColumn<QList<double>>("onceki");
        QTest::addColumn<double>("devir");
        QTest::newRow("cents") << QList<double>{1234.55, 0.01, -100.27} << 1134.29;
        QTest::newRow("near a trillion") << QList<double>{987654321012.34, 0.01} << 987654321012.35;
        QTest::newRow("credit balance") << QList<double>{-0.05, -12.3} << -12.35;
    }
    void openingSumWithCents()
    {
        QFETCH(QList<double>, onceki);
        QFETCH(double, devir);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f{tdb->connection()};
        const qint64 cari = f.kart(QStringLiteral("C1"));
        for (double tutar : onceki)
            QVERIFY(f.hareket(cari, gun(1), tutar > 0 ? QVariant(tutar) : QVariant(), tutar < 0 ? QVariant(-tutar) : QVariant()) > 0);
        for (int g = 11; g <= 60; ++g)
            QVERIFY(f.hareket(cari, gun(g), 0.01, QVariant()) > 0);
        LedgerStatement e = ekstre(f.c, 1, cari);
        db::Dataset d;
        QVERIFY2(e.yukle(d), qPrintable(e.hata()));
        QVERIFY(e.sinirli());
        d.first();
        QCOMPARE(d.integer("I5"), -1);
        QCOMPARE(d.number(devir > 0 ? "BORCBAKIYE" : "ALACAKBAKIYE"), std::abs(devir));
        QCOMPARE(d.number(devir > 0 ? "BORC" : "ALACAK"), std::abs(devir));
        d.last();
        const double son = devir + 0.01 * 50;
        QCOMPARE(d.number(son > 0 ? "BORCBAKIYE" : "ALACAKBAKIYE"), std::abs(son));
    }

    // Running balances on one fixture: same-day movements in ID order, NULL amounts as 0, a
    // running balance of 0 and an opening balance of 0 leave the cells empty; the window sum
    // equals the correlated sum over every earlier row for every row of the work table.
    void balances()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f{tdb->connection()};
        const qint64 cari = f.kart(QStringLiteral("C1"));
        // 100 and -100 before the start: an opening balance of 0.
        f.hareket(cari, gun(1), 100.0, QVariant());
        f.hareket(cari, gun(1), QVariant(), 100.0);
        // Day 5 is written after day 6's three rows, which run in ID order.
        const qint64 alti1 = f.hareket(cari, gun(6), 30.0, 0.0);
        const qint64 alti2 = f.hareket(cari, gun(6), QVariant(), 50.0);
        const qint64 alti3 = f.hareket(cari, gun(6), QVariant(), QVariant());
        const qint64 bes = f.hareket(cari, gun(5), 20.0, QVariant());
        for (int g = 10; g < 58; ++g)
            f.hareket(cari, gun(g), g % 2 ? 7.5 : 0.0, g % 2 ? 0.0 : 7.5);

        LedgerStatement e = ekstre(f.c, 1, cari);
        e.baslangic = gun(5).date();
        db::Dataset d;
        QVERIFY2(e.yukle(d), qPrintable(e.hata()));
        QVERIFY(e.sinirli());
        QCOMPARE(e.baslangic, gun(5).date()); // a chosen start date stays
        const QStringList ids = alan(d, "ID").mid(0, 5);
        QCOMPARE(ids, (QStringList{"0", QString::number(bes), QString::number(alti1), QString::number(alti2),
                                   QString::number(alti3)}));
        // Opening 0: empty; 20; 50; 0 (empty); 0 again after the NULL row (empty).
        QCOMPARE(alan(d, "BORCBAKIYE").mid(0, 5), (QStringList{"-", "20", "50", "-", "-"}));
        QCOMPARE(alan(d, "ALACAKBAKIYE").mid(0, 5), (QStringList{"-", "-", "-", "-", "-"}));
        QCOMPARE(alan(d, "BORC").mid(0, 5), (QStringList{"-", "20", "30", "-", "-"}));
        QCOMPARE(alan(d, "ALACAK").at(3), QStringLiteral("50"));
        QCOMPARE(alan(d, "ALACAKBAKIYE").at(5), QStringLiteral("7.5")); // day 10: 0 - 7.5

        // The correlated form over the same work table, into F5, against the window sum in F3.
        QVERIFY(f.c.exec(QStringLiteral(
            "UPDATE temprapor SET F5=F4+(SELECT COALESCE(SUM(r.F4),0) from temprapor r where ((r.T1<temprapor.T1) or "
            "((r.T1=temprapor.T1) and (r.I1<temprapor.I1)) or (r.I5=-1))) where I5=0")));
        QCOMPARE(f.c.scalar(QStringLiteral("SELECT COUNT(*) from temprapor where I5=0")).toInt(), 52);
        QCOMPARE(f.c.scalar(QStringLiteral("SELECT COUNT(*) from temprapor where I5=0 and ABS(F5-F3)>0.0001")).toInt(),
                 0);
    }

    // With sub-accounts the 50 newest are taken over the whole group, however unevenly its
    // movements lie, both when each account is read apart and when many sub-accounts are read
    // through the join: 70 one-a-day movements start on day 21 and carry days 1-20 (210).
    void limitedModeWithSubAccounts_data()
    {
        QTest::addColumn<int>("altSayisi");
        QTest::newRow("main 40 days, one sub 30 newer days") << 1;
        QTest::newRow("70 subs, one day each") << 70;
    }
    void limitedModeWithSubAccounts()
    {
        QFETCH(int, altSayisi);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f{tdb->connection()};
        const qint64 ana = f.kart(QStringLiteral("Ana"));
        QList<qint64> altlar;
        for (int i = 0; i < altSayisi; ++i)
            altlar << f.kart(QStringLiteral("Alt %1").arg(i), s("Alıcı"), ana);
        for (int g = 1; g <= 70; ++g) {
            const qint64 hesap = altSayisi == 1 ? (g <= 40 ? ana : altlar[0]) : altlar[g - 1];
            QVERIFY(f.hareket(hesap, gun(g, 9), double(g), QVariant()) > 0);
        }
        f.hareket(f.kart(QStringLiteral("Başka")), gun(69), 1.0, QVariant());
        LedgerStatement e = ekstre(f.c, 1, ana, true);
        db::Dataset d;
        QVERIFY2(e.yukle(d), qPrintable(e.hata()));
        QVERIFY(e.sinirli());
        QCOMPARE(e.baslangic, gun(21).date());
        QCOMPARE(d.recordCount(), 51);
        d.first();
        QCOMPARE(d.number("BORCBAKIYE"), 210.0);
        d.last();
        QCOMPARE(d.number("BORCBAKIYE"), 70.0 * 71 / 2);
    }

    // A movement's date shows as a date at midnight and as the date and time otherwise, whatever
    // the row before it held: the same day at another time, the same time again, midnight after
    // a time of day, the next day at the same time, and a movement without a date stays without
    // one between two of the same date. Where the engine sorts the dateless rows differs, so each
    // row is checked by its movement.
    void movementDates()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f{tdb->connection()};
        const qint64 cari = f.kart(QStringLiteral("C1"));
        const QList<QDateTime> tarihler{gun(3), gun(3, 9), gun(3, 9), gun(3, 17), gun(4), QDateTime(), gun(4),
                                        QDateTime(), gun(5, 17), gun(6, 17), gun(7)};
        QHash<qint64, QVariant> beklenen;
        for (const QDateTime& t : tarihler) {
            const qint64 id = f.hareket(cari, t, 1.0, QVariant());
            QVERIFY(id > 0);
            beklenen.insert(id, !t.isValid() ? QVariant() : t.time() == QTime(0, 0) ? QVariant(t.date()) : QVariant(t));
        }
        db::Dataset d;
        LedgerStatement e = ekstre(f.c, 1, cari);
        QVERIFY2(e.yukle(d), qPrintable(e.hata()));
        QCOMPARE(d.recordCount(), tarihler.size());
        const int kimlik = d.fieldIndex(QStringLiteral("ID")), tarih = d.fieldIndex(QStringLiteral("TARIH"));
        for (const db::Dataset::Row& r : d.allRows()) {
            const QVariant v = r.at(tarih), b = beklenen.take(db::Dataset::toInteger(r.at(kimlik)));
            QCOMPARE(v.isNull(), b.isNull());
            if (!b.isNull()) {
                QCOMPARE(v.metaType(), b.metaType());
                QCOMPARE(v, b);
            }
        }
        QVERIFY(beklenen.isEmpty());
    }

    // Kind 1 with sub-accounts: main and subs in one date order with one balance, each row titled
    // by its own account; without the flag only the card's rows and no titles.
    void subAccounts()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f{tdb->connection()};
        const qint64 ana = f.kart(QStringLiteral("Ana"));
        const qint64 alt1 = f.kart(QStringLiteral("Alt 1"), s("Alıcı"), ana);
        const qint64 alt2 = f.kart(QStringLiteral("Alt 2"), s("Alıcı"), ana);
        const qint64 baska = f.kart(QStringLiteral("Başka"));
        f.hareket(alt2, gun(3), 5.0, QVariant());
        f.hareket(ana, gun(1), 10.0, QVariant());
        f.hareket(alt1, gun(2), QVariant(), 4.0);
        f.hareket(baska, gun(2), 99.0, QVariant());
        db::Dataset d;
        LedgerStatement e = ekstre(f.c, 1, ana, true);
        QVERIFY2(e.yukle(d), qPrintable(e.hata()));
        QCOMPARE(alan(d, "ALTHESAP"), (QStringList{"Ana", "Alt 1", "Alt 2"}));
        QCOMPARE(alan(d, "BORCBAKIYE"), (QStringList{"10", "6", "11"}));
        e.altHesaplar = false;
        QVERIFY(e.yukle(d));
        QCOMPARE(alan(d, "ALTHESAP"), QStringList{"-"});
        // The flag counts for accounts only.
        e.hesapTuru = 2;
        e.altHesaplar = true;
        QVERIFY(e.yukle(d));
        QCOMPARE(d.recordCount(), 1);
    }

    // Kinds 2-5: the counter leg's portfolio, else its income/expense card, else its account,
    // else empty; M1 rows read with their due date.
    void counterAccounts()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f{tdb->connection()};
        const qint64 kasa = f.kart(QStringLiteral("Kasa"), QStringLiteral("Kasa"));
        const qint64 cari = f.kart(QStringLiteral("Müşteri"));
        const qint64 portfoy = f.c.insert("portfoytanim", {"PORTFOYKOD", "PORTFOYISIM"}, {"P9", s("Çek Kasası")});
        const qint64 gg = f.c.insert("gelirgidertanim", {"KARTKODU", "KARTISMI"}, {"G1", s("Kira")});
        // The counter legs: portfolio and card and account set, card and account, account only.
        const qint64 bacakP = f.hareket(cari, gun(1), QVariant(), 1.0, "M1", {portfoy, gg}, {"PORTFOYID", "GELIRGIDERID"});
        const qint64 bacakG = f.hareket(cari, gun(1), QVariant(), 1.0, "N5", {0, gg}, {"PORTFOYID", "GELIRGIDERID"});
        const qint64 bacakC = f.hareket(cari, gun(1), QVariant(), 1.0, "N2");
        f.hareket(kasa, gun(1), 1.0, QVariant(), "M1", {bacakP, gun(40)}, {"KARSIID", "VADETARIH"});
        f.hareket(kasa, gun(2), 1.0, QVariant(), "N5", {bacakG}, {"KARSIID"});
        f.hareket(kasa, gun(3), 1.0, QVariant(), "N2", {bacakC}, {"KARSIID"});
        f.hareket(kasa, gun(4), 1.0, QVariant(), "N0");
        f.hareket(kasa, gun(5), 1.0, QVariant(), "N0", {qint64(999999)}, {"KARSIID"});
        for (int tur = 2; tur <= 5; ++tur) {
            db::Dataset d;
            LedgerStatement e = ekstre(f.c, tur, kasa);
            QVERIFY2(e.yukle(d), qPrintable(e.hata()));
            QCOMPARE(alan(d, "ALTHESAP"), (QStringList{s("Çek Kasası"), "Kira", s("Müşteri"), "-", "-"}));
            QCOMPARE(alan(d, "TIPA").first(), QString(s("Çek (Vade:") + gun(40).toString("dd.MM.yyyy") + u')'));
        }
    }

    // A failing statement: false, the error, the statements up to the failing one, no rows; the
    // next run on the same connection makes its work table anew and succeeds.
    void failingStatement()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f{tdb->connection()};
        const qint64 kasa = f.kart(QStringLiteral("Kasa"), QStringLiteral("Kasa"));
        f.hareket(kasa, gun(1), 1.0, QVariant());
        QVERIFY(f.c.exec(QStringLiteral("ALTER TABLE gelirgidertanim RENAME TO gelirgidertanim_x")));
        LedgerStatement e = ekstre(f.c, 2, kasa);
        db::Dataset d;
        QVERIFY(!e.yukle(d));
        QVERIFY(!e.hata().isEmpty());
        QCOMPARE(d.recordCount(), 0);
        QVERIFY(e.komutlar().first().startsWith(QStringLiteral("SELECT c.TARIH")));
        QVERIFY(e.komutlar().last().contains(QStringLiteral("gelirgidertanim")));
        QVERIFY(f.c.exec(QStringLiteral("ALTER TABLE gelirgidertanim_x RENAME TO gelirgidertanim")));
        QVERIFY2(e.yukle(d), qPrintable(e.hata()));
        QCOMPARE(d.recordCount(), 1);
    }

    // The ledger's statements take the ledger's own time-out, not the connection's: on a
    // connection whose limit (10 ms here, standing for a 30 s default) stops them, a card of
    // 60,000 movements still loads whole, and the connection keeps its limit afterwards.
    void ownTimeOutOverTheConnections()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f{tdb->connection()};
        const qint64 kart = f.kart(s("ÇOK HAREKETLİ"));
        const int n = 60000;
        QVERIFY2(f.c.exec(QStringLiteral("INSERT INTO carihareket (CHID,TARIH,BORC,TIP) WITH RECURSIVE n(x) AS "
                                         "(SELECT 1 UNION ALL SELECT x+1 FROM n WHERE x<%1) SELECT ?,?,x,'C0' FROM n")
                              .arg(n),
                          {kart, gun(3)}),
                 qPrintable(f.c.lastError()));
        QVERIFY(f.c.exec(QStringLiteral("ANALYZE carihareket"))); // the newest 51 along the card's date index
        const std::chrono::milliseconds kisa(10);
        const std::chrono::milliseconds once = f.c.commandTimeout();
        f.c.setCommandTimeout(kisa);
        LedgerStatement e = ekstre(f.c, 1, kart);
        db::Dataset d;
        const bool ok = e.yukle(d);
        QCOMPARE(f.c.commandTimeout(), kisa);
        f.c.setCommandTimeout(once);
        QVERIFY2(ok, qPrintable(e.hata()));
        QCOMPARE(d.recordCount(), n + 1); // the opening row of the limited mode, then every movement
        QCOMPARE(db::Dataset::toNumber(d.allRows().last()[d.fieldIndex(QStringLiteral("BORCBAKIYE"))]),
                 double(n) * (n + 1) / 2);
    }
};

QTEST_GUILESS_MAIN(TestLedgerStatement)
#include "test_ledger_statement.moc"
