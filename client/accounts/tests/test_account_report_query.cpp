// The account code/title report's query without a window, over one fixture of cards and
// movements on the run's engine: the filters, merging, the cut-off date and the sums of empty
// sides as one table, the twelve sort orders as one table, the lines and their bound values,
// the information rows and menu captions, and the footer totals.
#include "accounts/account_report_query.h"

#include "db/connection.h"
#include "dbupdate/firm_test_database.h"

#include <QtTest>

using accounts::AccountReportOptions;
using accounts::AccountReportQuery;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }
QDateTime gun(int ay, int g) { return QDateTime(QDate(2026, ay, g), QTime(0, 0)); }

// "SUMBORC|SUMALACAK|BAKIYE|BORCALACAK|MINTARIH|MAXTARIH" of the row with the code; NULL as "-".
QString ozet(const db::Dataset& d, const QString& kod)
{
    const int k = d.fieldIndex(QStringLiteral("CHKOD"));
    for (int r = 0; r < d.recordCount(); ++r) {
        if (d.valueAt(r, k).toString() != kod)
            continue;
        QStringList parcalar;
        for (const char* alan : {"SUMBORC", "SUMALACAK", "BAKIYE"}) {
            const QVariant v = d.valueAt(r, d.fieldIndex(QLatin1String(alan)));
            // Fifteen significant digits drop the noise of a double sum: 100.01 and 5 read 105.01.
            parcalar << (v.isNull() ? QStringLiteral("-") : QString::number(db::Dataset::toNumber(v), 'g', 15));
        }
        // Neither a zero balance nor an account without movements has a side, so this part stays
        // empty, as in "20|20|0||01-07|01-08".
        parcalar << d.valueAt(r, d.fieldIndex(QStringLiteral("BORCALACAK"))).toString();
        for (const char* alan : {"MINTARIH", "MAXTARIH"}) {
            const QVariant v = d.valueAt(r, d.fieldIndex(QLatin1String(alan)));
            parcalar << (v.isNull() ? QStringLiteral("-") : db::Dataset::toDateTime(v).date().toString(QStringLiteral("MM-dd")));
        }
        return parcalar.join(u'|');
    }
    return QStringLiteral("yok");
}

QStringList kodlar(const db::Dataset& d)
{
    // Codes in the order of the result, so comparing this list checks the sorting along with the
    // rows that passed the filter.
    QStringList out;
    const int k = d.fieldIndex(QStringLiteral("CHKOD"));
    for (int r = 0; r < d.recordCount(); ++r)
        out << d.valueAt(r, k).toString();
    return out;
}

// The options of a table row, written as "key=value;..." so the rows stay short.
AccountReportOptions secenekler(const QString& metin)
{
    AccountReportOptions o;
    // Keys without "=", such as "kredi", leave v empty and act by being present. A key that is not
    // listed below changes nothing. The value is everything after the first "=", so it may hold
    // another one.
    for (const QString& p : metin.split(u';', Qt::SkipEmptyParts)) {
        const QString a = p.section(u'=', 0, 0), v = p.section(u'=', 1);
        if (a == QLatin1String("tip"))
            o.tipSuzgeci = v.toInt();
        else if (a == QLatin1String("borc"))
            o.borcBakiyeSuzgeci = true, o.borcBakiye = v.toDouble();
        else if (a == QLatin1String("alacak"))
            o.alacakBakiyeSuzgeci = true, o.alacakBakiye = v.toDouble();
        else if (a == QLatin1String("kredi"))
            o.krediLimitSuzgeci = true;
        else if (a == QLatin1String("risk"))
            o.riskLimitSuzgeci = true;
        else if (a == QLatin1String("sifirsiz"))
            o.sifirBakiyeGoster = false;
        else if (a == QLatin1String("birlestir"))
            o.altHesaplariBirlestir = true;
        else if (a == QLatin1String("tarih"))
            o.tarihSuzgeci = true, o.sonTarih = QDate::fromString(v, Qt::ISODate);
        else if (a.startsWith(QLatin1String("ozelkod"))) {
            // The digit after the seven letters of "ozelkod" counts from 1 and the arrays from 0:
            // "ozelkod2" sets index 1.
            const int n = a.mid(7).toInt() - 1;
            o.ozelKodSuzgeci[n] = true, o.ozelKod[n] = v;
        }
        else if (a == QLatin1String("sira"))
            o.siralama = v.toInt();
        else if (a == QLatin1String("fiyat"))
            o.fiyatKriteriSutunu = true;
    }
    return o;
}

} // namespace

// The fixture is written once in initTestCase and the tests only read it, so their order does not
// matter. A new card or movement can shift the expected codes, sums and sort orders of several
// tables at once, so check it against each of them.
class TestAccountReportQuery : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::TestDatabase> tdb_;
    db::Connection& c() { return tdb_->connection(); }

    // Writes a card under a fixed ID, because movements and sub-accounts refer to it by number.
    // The default main card of -1 stands for the card itself; other values, 0 and NULL included,
    // go into ANACHID as given. alanlar and degerler add further columns and must run in parallel.
    void kart(qint64 id, const char* kod, const char* unvan, const QVariant& tip, const QVariant& ana = -1,
              const QStringList& alanlar = {}, const QVariantList& degerler = {})
    {
        QStringList a{"ID", "CHKOD", "CHUNVAN", "CHMUSTERITIP", "ANACHID"};
        QVariantList d{id, QLatin1String(kod), QLatin1String(unvan), tip, ana == QVariant(-1) ? QVariant(id) : ana};
        QVERIFY2(c().insert("chtanim", a + alanlar, d + degerler) >= 0, qPrintable(c().lastError()));
    }
    void hareket(qint64 ch, const QVariant& borc, const QVariant& alacak, const QDateTime& tarih)
    {
        QVERIFY2(c().insert("carihareket", {"CHID", "BORC", "ALACAK", "TARIH", "TIP"},
                            {ch, borc, alacak, tarih, QStringLiteral("C0")}) > 0,
                 qPrintable(c().lastError()));
    }
    // Runs the query on a copy set to the engine of this connection, so the caller's object stays
    // as it was. Text and bound values come from the same copy, which keeps the placeholders and
    // their values in step. A failed query is reported as a warning.
    db::Dataset calistir(const AccountReportQuery& q)
    {
        db::Dataset d;
        AccountReportQuery motorda = q;
        motorda.motor = c().engine();
        if (!c().query(motorda.satirlar().join(u'\n'), d, motorda.degerler()))
            qWarning("%s", qPrintable(c().lastError()));
        return d;
    }

private slots:
    // Cards of every kind: ID 1, sums with NULL sides, a zero balance, no movements, a limit
    // breaker with a later movement, a card with only a later movement, sub-accounts of card 2
    // (one of another kind), cards whose main card is 0 or NULL, two similar special codes, and
    // special codes typed in other letter cases.
    void initTestCase()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        tdb_ = std::move(tdb);
        QVERIFY(c().exec(QStringLiteral("DELETE FROM chtanim")));
        kart(1, "A000", "MIKE", s("Alıcı"));
        kart(2, "A001", "HOTEL", s("Alıcı"));
        // The special codes of cards 3 and 4 differ in letter case alone, while card 5 has a
        // longer one that must not match.
        kart(3, "A002", "DELTA", s("Alıcı"), -1, {"OZELKOD4"}, {s("çay ocağı")});
        kart(4, "A003", "KILO", s("Satıcı"), -1, {"OZELKOD4"}, {s("ÇAY OCAĞI")});
        kart(5, "A004", "ALFA", s("Alıcı+Satıcı"), -1, {"OZELKOD4"}, {s("Çay Ocağı Ek")});
        kart(6, "A005", "GOLF", QStringLiteral("Genel Cari"));
        kart(7, "A006", "BRAVO", QVariant());
        kart(8, "K001", "KASA", QStringLiteral("Kasa"));
        kart(9, "B001", "BANKA", s("Banka Hesabı"));
        // The balance of 650 exceeds both limits, 40 for credit and 200 for risk. The apostrophe
        // in the code tests binding, and card 15 has the same code without it.
        kart(10, "A007", "JULIET", s("Alıcı"), -1, {"OZELKOD2", "KREDILIMIT", "RISKLIMIT"}, {s("O'NEIL"), 40, 200});
        kart(11, "A008", "CHARLIE", s("Satıcı"), -1, {"OZELKOD4"}, {s("IRMAK")});
        // A seller under the buyer card 2: when merged, its movement counts for card 2 and its own
        // kind no longer matters.
        kart(12, "A009", "ECHO", s("Satıcı"), 2);
        // A main card of 0, and NULL on the next card, equal neither card's own ID, so both drop
        // out when merging.
        kart(13, "A010", "INDIA", s("Alıcı"), 0, {"OZELKOD4"}, {s("İRMAK")});
        kart(14, "A011", "FOXTROT", s("Alıcı"), QVariant());
        kart(15, "A012", "LIMA", s("Alıcı"), -1, {"OZELKOD2"}, {QStringLiteral("ONEIL")});
        hareket(1, 1, QVariant(), gun(1, 5));
        // One hundredth over the limit of 100 used below, while the next card stands at exactly
        // 100.
        hareket(2, 100.01, 0, gun(1, 5));
        hareket(3, 100, 0, gun(1, 5));
        hareket(4, 50, QVariant(), gun(1, 5));
        hareket(5, QVariant(), 300, gun(1, 6));
        hareket(6, 20, 0, gun(1, 7));
        hareket(6, 0, 20, gun(1, 8));
        hareket(8, 10, 0, gun(1, 5));
        hareket(10, 150, 0, gun(1, 10));
        hareket(10, 500, 0, gun(3, 1).addSecs(14 * 3600 + 30 * 60)); // afternoons: the cut-off's day counts whole
        hareket(11, 70, 0, gun(3, 1).addSecs(15 * 3600));
        hareket(12, 5, 0, gun(1, 2));
    }
    void cleanupTestCase() { tdb_.reset(); }

    void filters_data()
    {
        QTest::addColumn<QString>("ayar");
        QTest::addColumn<QStringList>("beklenen");
        QTest::addColumn<QStringList>("ozetler"); // "code=summary" of some rows
        // Without a kind filter the report leaves out card 1 and the cash and bank cards, but
        // keeps the general card A005 and A006, whose kind is NULL.
        const QStringList hepsi{"A001", "A002", "A003", "A004", "A005", "A006", "A007", "A008", "A009", "A010", "A011", "A012"};
        // The balance has no sign and BORCALACAK tells its side: A004 with 300 in credit gives 300
        // and Alacak. A NULL side beside a filled one counts as 0, while an account with no
        // movements keeps NULL in its sums and dates.
        QTest::newRow("defaults") << "" << hepsi
                                  << QStringList{s("A003=50|0|50|Borç|01-05|01-05"), "A004=0|300|300|Alacak|01-06|01-06",
                                                 "A005=20|20|0||01-07|01-08", "A006=-|-|-||-|-",
                                                 s("A007=650|0|650|Borç|01-10|03-01")};
        // A kind filter takes the exact kind: A004, both buyer and seller, appears under neither
        // of the two single kinds.
        QTest::newRow("kind Alıcı") << "tip=2" << QStringList{"A001", "A002", "A007", "A010", "A011", "A012"} << QStringList{};
        QTest::newRow("kind Satıcı") << "tip=3" << QStringList{"A003", "A008", "A009"} << QStringList{};
        QTest::newRow("kind Alıcı+Satıcı") << "tip=4" << QStringList{"A004"} << QStringList{};
        // The limit is exclusive: A001 at 100.01 passes and A002 at exactly 100 does not.
        QTest::newRow("debit over 100") << "borc=100" << QStringList{"A001", "A007"} << QStringList{};
        QTest::newRow("credit over 0") << "alacak=0" << QStringList{"A004"} << QStringList{};
        QTest::newRow("debit and credit") << "borc=0;alacak=0" << QStringList{} << QStringList{};
        QTest::newRow("credit limit") << "kredi" << QStringList{"A007"} << QStringList{};
        QTest::newRow("risk limit") << "risk" << QStringList{"A007"} << QStringList{};
        // Accounts without movements count as zero too, so A006, A010, A011 and A012 go along with
        // A005.
        QTest::newRow("zero balances hidden") << "sifirsiz"
                                              << QStringList{"A001", "A002", "A003", "A004", "A007", "A008", "A009"}
                                              << QStringList{};
        QTest::newRow("special code with apostrophe") << s("ozelkod2=O'NEIL") << QStringList{"A007"} << QStringList{};
        // Case is ignored but the whole code must match, so A004 with "Çay Ocağı Ek" stays out.
        QTest::newRow("special code in other letter cases") << s("ozelkod4=Çay Ocağı") << QStringList{"A002", "A003"}
                                                            << QStringList{};
        QTest::newRow("special code, dotless ı") << s("ozelkod4=ırmak") << QStringList{"A008"} << QStringList{};
        QTest::newRow("special code, dotted i") << s("ozelkod4=irmak") << QStringList{"A010"} << QStringList{};
        // The March movements fall away: A007 drops from 650 to 150, and A008 loses its one
        // movement but stays in the list with NULL sums.
        QTest::newRow("cut-off") << "tarih=2026-01-31" << hepsi
                                 << QStringList{s("A007=150|0|150|Borç|01-10|01-10"), "A008=-|-|-||-|-"};
        QTest::newRow("cut-off on the day of afternoon movements")
            << "tarih=2026-03-01" << hepsi
            << QStringList{s("A007=650|0|650|Borç|01-10|03-01"), s("A008=70|0|70|Borç|03-01|03-01")};
        QTest::newRow("cut-off, zero balances hidden")
            << "tarih=2026-01-31;sifirsiz" << QStringList{"A001", "A002", "A003", "A004", "A007", "A009"} << QStringList{};
        // Card 1 is listed when merging. A001 takes over the 5 of its sub-account, 100.01 + 5 =
        // 105.01, and A009 has no row of its own.
        QTest::newRow("merged") << "birlestir"
                                << QStringList{"A000", "A001", "A002", "A003", "A004", "A005", "A006", "A007", "A008", "A012"}
                                << QStringList{s("A001=105.01|0|105.01|Borç|01-02|01-05"), s("A000=1|0|1|Borç|01-05|01-05")};
        QTest::newRow("merged, kind of the main card") << "birlestir;tip=2"
                                                       << QStringList{"A000", "A001", "A002", "A007", "A012"} << QStringList{};
        QTest::newRow("merged, debit over 100") << "birlestir;borc=100" << QStringList{"A001", "A007"} << QStringList{};
        QTest::newRow("price criterion column") << "fiyat" << hepsi << QStringList{};
    }
    void filters()
    {
        QFETCH(QString, ayar);
        QFETCH(QStringList, beklenen);
        QFETCH(QStringList, ozetler);
        AccountReportQuery q;
        q.secenekler = secenekler(ayar);
        const db::Dataset d = calistir(q);
        QCOMPARE(kodlar(d), beklenen);
        for (const QString& o : ozetler)
            QCOMPARE(o.section(u'=', 0, 0) + u'=' + ozet(d, o.section(u'=', 0, 0)), o);
        // An empty list of codes is also what an unanswered query would give; the columns show
        // that it ran.
        QVERIFY(d.hasField(QStringLiteral("SM")));
        QCOMPARE(d.hasField(QStringLiteral("FIYATKRITERA")), q.secenekler.fiyatKriteriSutunu);
    }

    void sortOrders_data()
    {
        QTest::addColumn<int>("sira");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("1 code asc") << 1 << "A001 A002 A003 A004 A005 A006 A007 A008 A009 A010 A011 A012";
        QTest::newRow("2 code desc") << 2 << "A012 A011 A010 A009 A008 A007 A006 A005 A004 A003 A002 A001";
        QTest::newRow("3 title asc") << 3 << "A004 A006 A008 A002 A009 A011 A005 A001 A010 A007 A003 A012";
        QTest::newRow("4 title desc") << 4 << "A012 A003 A007 A010 A001 A005 A011 A009 A002 A008 A006 A004";
        // Ordered by the balance, not by the debit sum: A005 has 20 in debit but a balance of 0,
        // so it comes before A009 with 5. Accounts with equal balances follow their code.
        QTest::newRow("5 debit asc") << 5 << "A004 A005 A006 A010 A011 A012 A009 A003 A008 A002 A001 A007";
        QTest::newRow("6 debit desc") << 6 << "A007 A001 A002 A008 A003 A009 A012 A011 A010 A006 A005 A004";
        // Debit balances count as negative here: A007 with 650 in debit comes first, the accounts
        // at zero come later, and A004 with its 300 in credit is last.
        QTest::newRow("7 credit asc") << 7 << "A007 A001 A002 A008 A003 A009 A005 A006 A010 A011 A012 A004";
        QTest::newRow("8 credit desc") << 8 << "A004 A012 A011 A010 A006 A005 A009 A003 A008 A002 A001 A007";
        // The four accounts without movements have no date; they come first ascending and last
        // descending, whichever engine runs the query.
        QTest::newRow("9 first date asc") << 9 << "A006 A010 A011 A012 A009 A001 A002 A003 A004 A005 A007 A008";
        QTest::newRow("10 first date desc") << 10 << "A008 A007 A005 A004 A003 A002 A001 A009 A012 A011 A010 A006";
        QTest::newRow("11 last date asc") << 11 << "A006 A010 A011 A012 A009 A001 A002 A003 A004 A005 A007 A008";
        QTest::newRow("12 last date desc") << 12 << "A008 A007 A005 A004 A003 A002 A001 A009 A012 A011 A010 A006";
    }
    void sortOrders()
    {
        QFETCH(int, sira);
        QFETCH(QString, beklenen);
        AccountReportQuery q;
        q.secenekler.siralama = sira;
        QCOMPARE(kodlar(calistir(q)).join(u' '), beklenen);
        const accounts::SiralamaTanimi& t = AccountReportQuery::siralamalar().at(sira - 1);
        QCOMPARE(q.satirlar().last(), t.orderBy);
        QCOMPARE(q.bilgiSatirlari().last().metin, s(t.bilgi));
        QCOMPARE(q.menuIsaretleri().siralama, sira);
    }

    // The lines in their order; values only bound; no engine-bound function.
    void lines()
    {
        AccountReportQuery q;
        q.secenekler = secenekler(s("tarih=2026-02-01;ozelkod2=a'b;borc=100.5;kredi;sifirsiz"));
        const QStringList l = q.satirlar();
        QCOMPARE(l.first(), QStringLiteral("SELECT"));
        // The FROM line serves as the anchor: the lines after it are checked by their distance
        // from it, so a line added in between shifts these checks.
        const int kaynak = int(l.indexOf(QStringLiteral("from chtanim LEFT OUTER JOIN")));
        QVERIFY(kaynak > 0);
        // The movements summed per account, the cut-off inside that sum.
        QCOMPARE(l.mid(kaynak + 1, 4),
                 (QStringList{"(SELECT CHID, sum(COALESCE(BORC,0)) as BORC, sum(COALESCE(ALACAK,0)) as ALACAK, COUNT(ID) as "
                              "ADET, max(TARIH) as MAXTARIH, min(TARIH) as MINTARIH FROM carihareket WHERE (TARIH<?) "
                              "GROUP BY CHID) ch1",
                              "on (chtanim.ID=ch1.CHID)", "where(chtanim.ID<>1)", l.at(kaynak + 4)}));
        QVERIFY(l.at(kaynak + 4).startsWith(QLatin1String("and ((chtanim.CHMUSTERITIP=")));
        QCOMPARE(l.at(kaynak + 5), QStringLiteral("and (TRUPPER(chtanim.OZELKOD2) = TRUPPER(?))"));
        QCOMPARE(l.at(kaynak + 6), QStringLiteral("GROUP BY"));
        // Finds the HAVING line by its beginning, since the number of GROUP BY lines is not fixed
        // here. If there is none, mid() returns an empty list and the comparison fails.
        int having = 0;
        while (having < l.size() && !l.at(having).startsWith(QLatin1String("HAVING")))
            ++having;
        // The first condition opens with HAVING and the later ones with "and". The balance is
        // rounded to two decimals before comparing, so noise in a sum does not count as a non-zero
        // balance. The limit of 100.5 is written into the text, not bound.
        QCOMPARE(l.mid(having, 3),
                 (QStringList{"HAVING ((ROUND(sum(COALESCE(ch1.BORC,0))-sum(COALESCE(ch1.ALACAK,0)),2))>100.5)",
                              "and ((ROUND(sum(COALESCE(ch1.BORC,0))-sum(COALESCE(ch1.ALACAK,0)),2))>chtanim.KREDILIMIT)",
                              "and ((ROUND(sum(COALESCE(ch1.BORC,0))-sum(COALESCE(ch1.ALACAK,0)),2))<>0)"}));
        QCOMPARE(l.last(), QStringLiteral("ORDER BY chtanim.CHKOD ASC"));
        const QString metin = l.join(u'\n');
        QVERIFY(!metin.contains(QLatin1String("ISNULL")));
        QVERIFY(!metin.contains(QLatin1String("a'b")));
        QCOMPARE(metin.count(u'?'), 2);
        // Bound in the order of the placeholders: the cut-off stands inside the joined sum, ahead
        // of the special code in the WHERE part. The last day 2026-02-01 is bound as midnight of
        // 2026-02-02 and compared with <, which takes in its afternoon.
        QCOMPARE(q.degerler(), (QVariantList{QDateTime(QDate(2026, 2, 2), QTime(0, 0)), s("a'b")}));
        // Merging reads the sub-accounts through a second join.
        q.secenekler = secenekler(QStringLiteral("birlestir"));
        QVERIFY(q.satirlar().contains(QStringLiteral("on (chtanim2.ID=ch1.CHID)")));
        QVERIFY(q.satirlar().join(u' ').contains(QStringLiteral("FROM carihareket GROUP BY CHID) ch1")));
        QVERIFY(q.satirlar().contains(QStringLiteral("where (chtanim.ID=chtanim.ANACHID)")));
        QVERIFY(q.degerler().isEmpty());
    }

    // Information rows in their order, and the menus' ticks and captions.
    void informationAndMenus()
    {
        AccountReportQuery q;
        QCOMPARE(q.bilgiSatirlari().size(), 1);
        QCOMPARE(q.bilgiSatirlari()[0].baslik, s("Sıralama"));
        QCOMPARE(q.bilgiSatirlari()[0].metin, s("Cari Koda göre artan sıralı liste"));
        accounts::MenuIsaretleri m = q.menuIsaretleri();
        QCOMPARE(m.borcBakiyesiBasligi, s("Borç bakiyesi"));
        QVERIFY(!m.bakiyeSuzgeci && !m.karaListe && !m.tipSuzgeci && m.sifirBakiye && m.tip == 1);

        q.ozelKodBasliklari[1] = QStringLiteral("Bölge");
        // The kind and the risk limit are on as well but add no information row; they are checked
        // through the menu ticks.
        q.secenekler = secenekler(s("ozelkod2=İZMİR;borc=100;alacak=1234.5;birlestir;tip=3;risk;sira=8"));
        QStringList satirlar;
        for (const accounts::BilgiSatiri& b : q.bilgiSatirlari())
            satirlar << b.baslik + u'/' + b.metin;
        QCOMPARE(satirlar, (QStringList{s("Bölge/İZMİR"), s("Borç Bakiye Süzgeci/Borç Bakiyesi en az 100,00 olan hesaplar"),
                                        s("Alacak Bakiye Süzgeci/Alacak Bakiyesi en az 1.234,50 olan hesaplar"),
                                        s("Alt hesapları Birleştir/Alt hesap bakiyeleri ana hesaplarda görünüyor"),
                                        s("Sıralama/Alacak Bakiyesine göre azalan sıralı liste")}));
        m = q.menuIsaretleri();
        // The menu captions write the amount bare, 100 and 1234,5, where the information rows have
        // 100,00 and 1.234,50.
        QCOMPARE(m.borcBakiyesiBasligi, s("Borç bakiyesi (en az 100 olan hesaplar)"));
        QCOMPARE(m.alacakBakiyesiBasligi, s("Alacak bakiyesi (en az 1234,5 olan hesaplar)"));
        QVERIFY(m.borcBakiyesi && m.alacakBakiyesi && m.bakiyeSuzgeci);
        QVERIFY(m.riskLimiti && !m.krediLimiti && m.karaListe);
        QVERIFY(m.tipSuzgeci && m.tip == 3 && m.altHesaplar);
        QCOMPARE(m.siralama, 8);
        // Counted from 1: the first code has no heading of its own and falls back to its number,
        // while the second was named above.
        QCOMPARE(q.ozelKodBasligi(1), s("Özel Kod 1"));
        QCOMPARE(q.ozelKodBasligi(2), s("Bölge"));

        // A reset keeps the codes and values but turns them off; "İlk Haline Dön" keeps merging.
        q.sifirla(true);
        QVERIFY(q.secenekler.altHesaplariBirlestir);
        QCOMPARE(q.secenekler.ozelKod[1], s("İZMİR"));
        QCOMPARE(q.bilgiSatirlari().size(), 2);
        q.sifirla(false);
        QVERIFY(!q.secenekler.altHesaplariBirlestir);
        QCOMPARE(q.secenekler.siralama, 1);
        QCOMPARE(q.secenekler.tipSuzgeci, 1);
        QCOMPARE(q.bilgiSatirlari().size(), 1);
    }

    // Every row counts, a sum whose text runs past 15 characters included; NULL as 0.
    void totals_data()
    {
        QTest::addColumn<QVariantList>("borclar");
        QTest::addColumn<QVariantList>("alacaklar");
        QTest::addColumn<QStringList>("beklenen"); // borç, alacak, borç bakiye, alacak bakiye
        // The debit sum is 1234567890123.45 + 10 = 1234567890133.45; less the credit of 5.5 it
        // leaves 1234567890127.95 on the debit side and 0 on the other.
        QTest::newRow("long sum text") << QVariantList{1234567890123.45, 10.0, QVariant()} << QVariantList{0.0, QVariant(), 5.5}
                                       << QStringList{"1.234.567.890.133,45", "5,50", "1.234.567.890.127,95", "0,00"};
        QTest::newRow("double noise") << QVariantList{1234.5600000000002, 0.1} << QVariantList{0.2, 2000.0}
                                      << QStringList{"1.234,66", "2.000,20", "0,00", "765,54"};
        QTest::newRow("equal") << QVariantList{5.0} << QVariantList{5.0} << QStringList{"5,00", "5,00", "0,00", "0,00"};
        QTest::newRow("empty") << QVariantList{} << QVariantList{} << QStringList{"0,00", "0,00", "0,00", "0,00"};
    }
    void totals()
    {
        QFETCH(QVariantList, borclar);
        QFETCH(QVariantList, alacaklar);
        QFETCH(QStringList, beklenen);
        db::Dataset d(QStringList{"SUMBORC", "SUMALACAK"});
        for (int i = 0; i < borclar.size(); ++i)
            d.append({borclar[i], alacaklar[i]});
        const accounts::RaporToplamlari t = AccountReportQuery::toplamlar(d);
        QCOMPARE((QStringList{accounts::raporTutari(t.borc), accounts::raporTutari(t.alacak), accounts::raporTutari(t.borcBakiye),
                              accounts::raporTutari(t.alacakBakiye)}),
                 beklenen);
        // The formatted amounts above would hide noise beyond two decimals; this comparison holds
        // only if the total itself carries no more than four.
        QCOMPARE(t.borc, QString::number(t.borc, 'f', 4).toDouble());
    }
};

QTEST_MAIN(TestAccountReportQuery)
#include "test_account_report_query.moc"
