// The stock card's record without a window on the run's engine: the defaults a new card
// writes, the second save's BAGLIURUNID and log row, the one transaction of insert + ANASTOKID
// and of update + log row, the round trip of every mapped column and its stored forms, the
// checks, the duplicate questions over every conflicting card, the movement test and the
// delete that takes the card's extra barcodes.
#include "stok_ornekleri.h"

#include "stock/stock_card.h"

#include "dbupdate/firm_test_database.h"
#include "ui/dialog_seam.h"

#include <QTest>

using stock::StockCard;
using stoktest::s;

namespace {

// reddeden() asks this because the two engines need different SQL for a trigger that fails.
bool postgres(db::Connection& c) { return c.dialect().engine() == db::Engine::Postgres; }

// A trigger that refuses `olay` ("UPDATE OF ANASTOKID ON stoktanim", "INSERT ON log").
bool reddeden(db::Connection& c, const QString& olay)
{
    // SQLite can raise the error inside the trigger body, so one statement is enough. ABORT undoes
    // the failing statement and gives its text back as the error, which the test then looks for.
    if (!postgres(c))
        return c.exec(QStringLiteral("CREATE TRIGGER reddet BEFORE %1 BEGIN SELECT RAISE(ABORT, 'reddedildi'); END").arg(olay));
    // PostgreSQL wants a function first, because the trigger names it. The && stops at a failed
    // function, so the trigger is not tried without it. Both branches raise the same text, so the
    // caller can check one message on either engine.
    return c.exec(QStringLiteral("CREATE FUNCTION reddet() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'reddedildi'; END $$ "
                                 "LANGUAGE plpgsql"))
           && c.exec(QStringLiteral("CREATE TRIGGER reddet BEFORE %1 FOR EACH ROW EXECUTE FUNCTION reddet()").arg(olay));
}

// A value of every mapped column unlike its default, as the stored form comes back.
QVariant ornekDeger(const stock::StokKolonu& k, int i)
{
    // The value depends on the column and its running number alone, so the round trip can work out
    // the expected value again instead of keeping a list. Both callers count from 1 in map order.
    switch (k.tur) {
    case core::AlanTuru::Metin: return QStringLiteral("V%1").arg(i);
    // The opposite of the default: a flag that defaults to 1 becomes 0, one that defaults to 0
    // becomes 1. A save that fell back to the default would show.
    case core::AlanTuru::Mantik: return 1 - k.varsayilan.toInt();
    case core::AlanTuru::Tamsayi:
        // The control kind is asked before the plain integer, as a column chosen from a list gets
        // a small fixed number and not the 11 to 19 below.
        if (k.kontrol == stock::StokKontrol::KodSecim)
            return 3;
        // The package units flip their default, so BARKOD1AMBALAJBIRIM goes from 0 to 1 and
        // BARKOD2AMBALAJBIRIM from 1 to 0. The other choices take 2.
        if (k.kontrol == stock::StokKontrol::Secim)
            return k.kolon.endsWith(QLatin1String("AMBALAJBIRIM")) ? 1 - k.varsayilan.toInt() : 2;
        // Gives 11 to 19: column 1 gets 12, column 8 gets 19, column 9 gets 11 again.
        return i % 9 + 11;
    // Gives 2 to 8: column 1 gets 3, column 6 gets 8, column 7 gets 2. Neighbouring columns
    // differ, so two swapped columns would be noticed.
    default: return double(i % 7 + 2); // whole numbers fit every decimal column, (18,0) too
    }
}

} // namespace

// Each test that touches tables opens its own firm database, and so does each data row, so
// whole-table counts such as "no log row" can be exact. Expected values are read back through SQL
// or through a second StockCard, so that what the saving object holds in memory does not answer
// for the table.
class TestStockCard : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test, so the scripted mode is on before any card is
    // saved.
    void initTestCase() { ui::DialogSeam::instance().setScripted(true); }

    // A new card: every default of the map, ANASTOKID its own ID, BAGLIURUNID 0, creator and
    // no log row; the second save: BAGLIURUNID its own ID and one log row of kind 102.
    void newCardDefaultsThenSecondSave()
    {
        // The macro declares tdb; the Firma fixture then works on that same database.
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        StockCard k(f.baglanti());
        k.setDeger(QStringLiteral("STOKKOD"), QStringLiteral("S1"));
        k.setDeger(QStringLiteral("STOKISIM"), QStringLiteral("ELMA"));
        k.setMerkez(0);
        // On failure the card's own error text is printed, which says more than a bare false.
        QVERIFY2(k.kaydet(QStringLiteral("ahmet")), qPrintable(k.hata()));
        // Read after the save, since the insert gives the ID and ANASTOKID is expected to equal
        // it.
        const qint64 id = k.id();
        // The two barcodes share their positions and lengths but not their units: barcode 1 has
        // unit 0, barcode 2 has unit 1. A default copied from one barcode to the other would fail
        // here.
        const QList<std::pair<const char*, QVariant>> beklenen{
            {"BARKOD1MIKTAR", 1}, {"BARKOD2MIKTAR", 1}, {"BARKOD1TERAZICARPAN", 1}, {"BARKOD2TERAZICARPAN", 1},
            {"BARKOD1KODBASLANGIC", 1}, {"BARKOD1KODBOY", 7}, {"BARKOD1MIKTARBASLANGIC", 8}, {"BARKOD1MIKTARBOY", 5},
            {"BARKOD2KODBASLANGIC", 1}, {"BARKOD2KODBOY", 7}, {"BARKOD2MIKTARBASLANGIC", 8}, {"BARKOD2MIKTARBOY", 5},
            {"BARKOD1AMBALAJBIRIM", 0}, {"BARKOD1TERAZIBIRIM", 0}, {"BARKOD2AMBALAJBIRIM", 1}, {"BARKOD2TERAZIBIRIM", 1},
            {"BARKOD1AMBALAJCARPAN", 1}, {"PERKDVYUZDE", -1}, {"BAGLIURUNID", 0}, {"ANASTOKID", id}, {"AKTIF", 1},
            {"TEVKIFATVAR", 0}, {"SM", 0}, {"KKULLANICI", QStringLiteral("ahmet")}};
        // Equal text or an equal number passes, because a decimal column may give back 1.000 where
        // 1 is expected. The column name is the failure message.
        for (const auto& [kolon, deger] : beklenen)
            QVERIFY2(f.deger(id, QLatin1String(kolon)).toString() == deger.toString()
                         || f.deger(id, QLatin1String(kolon)).toDouble() == deger.toDouble(),
                     kolon);
        // The first save is an insert and leaves the log empty, so the single row counted further
        // down must come from the second save.
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM log"), 0);
        // The same object is saved again. It now has an ID, so this is an update, done under
        // another user name.
        QVERIFY(k.kaydet(QStringLiteral("ayse")));
        // The second save turned the stored 0 into the card's own ID, while ANASTOKID keeps the
        // value from the first.
        QCOMPARE(f.deger(id, QStringLiteral("BAGLIURUNID")).toLongLong(), id);
        QCOMPARE(f.deger(id, QStringLiteral("ANASTOKID")).toLongLong(), id);
        QCOMPARE(f.sayi(QStringLiteral("SELECT COUNT(*) FROM log WHERE TIP=102 AND KARTID=%1").arg(id)), 1);
        // Loaded again, both links to itself read as none.
        StockCard yeniden(f.baglanti());
        // A fresh object is used so that the values come from the table and not from what k still
        // holds.
        QVERIFY(yeniden.kartYukle(id));
        // The table holds the card's own ID in both columns, yet the loaded card gives 0. Code
        // that reads these through StockCard must not expect the stored number.
        QCOMPARE(yeniden.deger(QStringLiteral("BAGLIURUNID")).toLongLong(), 0);
        QCOMPARE(yeniden.deger(QStringLiteral("ANASTOKID")).toLongLong(), 0);
    }

    // Each save is one transaction: a refused ANASTOKID update leaves no row, a refused log
    // row leaves the card as it was.
    void oneTransactionPerSave_data()
    {
        // olay is the event text that reddeden() puts after BEFORE; guncelleme says whether a
        // stored card is changed or a new one added.
        QTest::addColumn<QString>("olay");
        QTest::addColumn<bool>("guncelleme");
        // UPDATE OF fires on an update that names the column, so the insert itself passes and the
        // refusal hits the statement after it. Without the rollback the inserted row would remain.
        QTest::newRow("insert + ANASTOKID") << "UPDATE OF ANASTOKID ON stoktanim" << false;
        // Here the card's own update has already passed when the log row is refused, so the new
        // code and name must be taken back.
        QTest::newRow("update + log") << "INSERT ON log" << true;
    }
    void oneTransactionPerSave()
    {
        QFETCH(QString, olay);
        QFETCH(bool, guncelleme);
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        StockCard k(f.baglanti());
        // Loading a stored card makes the coming save an update. For the insert row k stays new
        // and the table stays empty.
        if (guncelleme)
            QVERIFY(k.kartYukle(f.kart(QStringLiteral("S1"), QStringLiteral("ELMA"))));
        // Both rows use the code S2, so one query finds a leftover insert as well as a leftover
        // update.
        k.setDeger(QStringLiteral("STOKKOD"), QStringLiteral("S2"));
        k.setDeger(QStringLiteral("STOKISIM"), QStringLiteral("ARMUT"));
        // Created after the fixture's card is written, so that the first statement it can refuse
        // belongs to the save under test.
        QVERIFY(reddeden(*f.db, olay));
        QVERIFY(!k.kaydet(QStringLiteral("ahmet")));
        // The trigger's text in hata() proves that the save stopped at the trigger and not
        // earlier, for example at a field check.
        QVERIFY(k.hata().contains(QStringLiteral("reddedildi")));
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM stoktanim WHERE STOKKOD='S2'"), 0);
        // After the refused update the one card is still there, and as no S2 was found it keeps
        // its old code. After the refused insert the table is empty.
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM stoktanim"), guncelleme ? 1 : 0);
    }

    // Every mapped column survives save, load, save unchanged (in its stored form).
    void roundTripEveryColumn()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        // A real second card for the two link columns, since a link to the card itself would be
        // read back as 0.
        const qint64 ana = f.kart(QStringLiteral("ANA"), QStringLiteral("ANA KART"));
        StockCard k(f.baglanti());
        int i = 0;
        // The number grows with the map's order. The checking loop starts again at 0 over the same
        // list, so column and value pair up in the same way.
        for (const stock::StokKolonu& c : stock::stokKolonlari())
            k.setDeger(c.kolon, ornekDeger(c, ++i));
        // Set after the loop, which had put a made-up number into the link.
        k.setDeger(QStringLiteral("ANASTOKID"), ana);
        k.setMerkez(0);
        QVERIFY2(k.kaydet(QStringLiteral("ahmet")), qPrintable(k.hata())); // BAGLIURUNID 0 on the insert
        // The insert stored 0 here, so the link has to be given again and saved by an update
        // before it can be checked.
        k.setDeger(QStringLiteral("BAGLIURUNID"), ana);
        QVERIFY2(k.kaydet(QStringLiteral("ahmet")), qPrintable(k.hata()));
        // Takes the stored values before the unchanged save below, through an object of its own,
        // so the later load cannot alter them.
        const QVariantMap yazilan = [&] {
            StockCard y(f.baglanti());
            y.kartYukle(k.id());
            return y.degerler();
        }();
        StockCard y(f.baglanti());
        // Load, save with nothing changed, load again: a column that is altered a little by each
        // save would drift here.
        QVERIFY(y.kartYukle(k.id()));
        QVERIFY(y.kaydet(QStringLiteral("ahmet")));
        QVERIFY(y.kartYukle(k.id()));
        i = 0;
        for (const stock::StokKolonu& c : stock::stokKolonlari()) {
            QVariant beklenen = ornekDeger(c, ++i);
            // The scale unit follows the package unit of the same barcode, whatever was entered.
            // For BARKOD1TERAZIBIRIM the first 7 characters give BARKOD1, so the value of
            // BARKOD1AMBALAJBIRIM is expected.
            if (c.kolon.endsWith(QLatin1String("TERAZIBIRIM")))
                beklenen = k.deger(c.kolon.left(7) + QStringLiteral("AMBALAJBIRIM"));
            else if (c.kolon == QLatin1String("ANASTOKID") || c.kolon == QLatin1String("BAGLIURUNID"))
                beklenen = ana;
            else if (c.kolon == QLatin1String("SM"))
                beklenen = 0;
            else if (c.kolon == QLatin1String("TEVKIFATVAR"))
                beklenen = 1; // the rate is above 0
            // Text is compared as text and the rest as numbers, because the engines may return 1,
            // 1.0 or true for the same stored value.
            const QVariant geri = y.deger(c.kolon);
            const bool ayni = c.tur == core::AlanTuru::Metin ? geri.toString() == beklenen.toString()
                                                            : geri.toDouble() == beklenen.toDouble();
            QVERIFY2(ayni, qPrintable(c.kolon + QStringLiteral(": ") + geri.toString() + QStringLiteral(" <> ")
                                      + beklenen.toString()));
            // The second comparison is on text against the values from before the unchanged save,
            // so the form must stay the same too, not just the number.
            QCOMPARE(geri.toString(), yazilan.value(c.kolon).toString());
        }
    }

    // Stored forms of single entries.
    void storedForms_data()
    {
        // girilen is set on the card and saklanan is what the table must hold. Columns missing
        // from saklanan are not checked, so a row can stay with the ones it is about.
        QTest::addColumn<QVariantMap>("girilen");
        QTest::addColumn<QVariantMap>("saklanan");
        // Builds the maps from plain literals. A QVariantMap is ordered by key, so the entries are
        // set in alphabetical order and not as written in the row.
        auto m = [](std::initializer_list<std::pair<const char*, QVariant>> l) {
            QVariantMap r;
            for (const auto& [k, v] : l)
                r.insert(QLatin1String(k), v);
            return r;
        };
        QTest::newRow("gross weight in Kg.") << m({{"BIRIMBRUTGRAMAJ", 2.5}, {"BIRIMBRUTGRAMAJBIRIM", 3}})
                                             << m({{"BIRIMBRUTGRAMAJ", 2.5}, {"BIRIMBRUTGRAMAJBIRIM", 3}});
        // Turkish letters are stored as their plain capitals: KOLİ becomes KOLI and ŞİŞE becomes
        // SISE.
        QTest::newRow("unit 2 folded") << m({{"BIRIM2", s("KOLİ")}, {"BIRIM3", s("ŞİŞE")}})
                                       << m({{"BIRIM2", QStringLiteral("KOLI")}, {"BIRIM3", QStringLiteral("SISE")}});
        // 0 is a real rate and -1 means unused, so the two must stay apart in the table.
        QTest::newRow("retail VAT 0 is used") << m({{"PERKDVYUZDE", 0}}) << m({{"PERKDVYUZDE", 0}});
        QTest::newRow("retail VAT unused") << m({{"PERKDVYUZDE", -1}}) << m({{"PERKDVYUZDE", -1}});
        // The flag is entered as 1, but the rate decides: with a rate of 0 it is stored as 0.
        QTest::newRow("withholding 0 clears its flag") << m({{"TEVKIFATVAR", 1}, {"TEVKIFATYUZDE", 0}})
                                                       << m({{"TEVKIFATVAR", 0}, {"TEVKIFATYUZDE", 0}});
        // 3.7 is stored as 3; rounding would give 4.
        QTest::newRow("listing order truncated") << m({{"STOKSIRA", 3.7}}) << m({{"STOKSIRA", 3}});
        // The flag is 0, so the 4.5 entered beside it is dropped.
        QTest::newRow("special base off writes 0") << m({{"OZELMATRAHVAR", 0}, {"FIYATOZELMATRAH", 4.5}})
                                                   << m({{"FIYATOZELMATRAH", 0}});
        // Without a barcode text its template ID 4 and unit ID 2 have nothing to belong to, so
        // both are stored as 0.
        QTest::newRow("empty detailed barcode") << m({{"DETAYBARKOD1", QString()}, {"DETAYBARKOD1ID", 4}, {"DETAYBARKOD1BIRIMID", 2}})
                                                << m({{"DETAYBARKOD1ID", 0}, {"DETAYBARKOD1BIRIMID", 0}});
        QTest::newRow("extra attribute unit text") << m({{"BIRIMEKNITELIK", 2}, {"BIRIMEKNITELIKBIRIM", QStringLiteral("PAKET")}})
                                                   << m({{"BIRIMEKNITELIKBIRIM", QStringLiteral("PAKET")}});
    }
    void storedForms()
    {
        QFETCH(QVariantMap, girilen);
        QFETCH(QVariantMap, saklanan);
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        StockCard k(f.baglanti());
        // A code and a name come first, since the rows below name just the columns they are about.
        k.setDeger(QStringLiteral("STOKKOD"), QStringLiteral("S1"));
        k.setDeger(QStringLiteral("STOKISIM"), QStringLiteral("ELMA"));
        for (auto it = girilen.cbegin(); it != girilen.cend(); ++it)
            k.setDeger(it.key(), it.value());
        QVERIFY2(k.kaydet(QStringLiteral("ahmet")), qPrintable(k.hata()));
        // Reads the table through the fixture, because the card object could still hold the value
        // as entered.
        for (auto it = saklanan.cbegin(); it != saklanan.cend(); ++it)
            QVERIFY2(f.deger(k.id(), it.key()).toString() == it.value().toString()
                         || f.deger(k.id(), it.key()).toDouble() == it.value().toDouble(),
                     qPrintable(it.key() + QStringLiteral(" = ") + f.deger(k.id(), it.key()).toString()));
    }

    void checks_data()
    {
        // mesaj and alan are both empty when the check passes.
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("isim");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QString>("alan");
        // Code and name are both missing, but a single message comes back: the code is tested
        // first.
        QTest::newRow("both empty") << "" << "" << s("Stok kodu olmadan işleme devam edemezsiniz") << "STOKKOD";
        // Two blanks count as no code.
        QTest::newRow("blank code") << "  " << "ELMA" << s("Stok kodu olmadan işleme devam edemezsiniz") << "STOKKOD";
        QTest::newRow("no name") << "S1" << "" << s("Stok kartı ismi olmadan işleme devam edemezsiniz") << "STOKISIM";
        QTest::newRow("both given") << "S1" << "ELMA" << "" << "";
    }
    void checks()
    {
        QFETCH(QString, kod);
        QFETCH(QString, isim);
        QFETCH(QString, mesaj);
        QFETCH(QString, alan);
        VELT_OPEN_FIRM_DATABASE(tdb);
        // No fixture and no stored card are needed, as the check looks at the values set on the
        // object.
        StockCard k(tdb->connection());
        k.setDeger(QStringLiteral("STOKKOD"), kod);
        k.setDeger(QStringLiteral("STOKISIM"), isim);
        QString kolon;
        // The column at fault comes back through the pointer and stays empty when there is no
        // message.
        QCOMPARE(k.alanKontrolu(&kolon), mesaj);
        QCOMPARE(kolon, alan);
    }

    // The five tests against every other card, each asked once, naming the first match.
    void duplicateQuestions_data()
    {
        // kod, b1 and b2 are the card's own values; sorular lists the questions in the order they
        // must come.
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("b1");
        QTest::addColumn<QString>("b2");
        QTest::addColumn<QStringList>("sorular");
        // The brackets hold the code of the other card, not the value that clashed: barcode 869 is
        // reported as (S2).
        const QString kodSorusu = s("Belirtilen Stok Kodu (S1) ELMA stok kartına kaydedilmiş. Kayıda devam edilsin mi?");
        const QString b1b2 = s("Belirtilen Barkod1 (S2) ARMUT stok kartına Barkod2 olarak kaydedilmiş. Kayıda devam edilsin mi?");
        // Barcode 2 is empty here and S1 was created without one, yet no question comes: empty
        // barcodes do not match each other.
        QTest::newRow("none") << "S9" << "111" << "" << QStringList{};
        QTest::newRow("taken code") << "S1" << "" << "" << QStringList{kodSorusu};
        // 869 is barcode 2 of both S2 and S3, and the question names S2, the first of them.
        QTest::newRow("barcode 1 = other's barcode 2") << "S9" << "869" << "" << QStringList{b1b2};
        // The code belongs to S1 and the barcode to S2, so one card's match does not end the
        // search. The code's question comes first.
        QTest::newRow("two cards, both asked") << "S1" << "869" << "" << QStringList{kodSorusu, b1b2};
        // 100 is barcode 1 of S1 and S3. One question is asked for the pair of fields, and it
        // names S1.
        QTest::newRow("barcode 2 = barcode 1, first card named")
            << "S9" << "" << "100" << QStringList{s("Belirtilen Barkod2 (S1) ELMA stok kartına Barkod1 olarak kaydedilmiş. Kayıda devam edilsin mi?")};
        // s1 and S1 are different codes on both engines.
        QTest::newRow("case differs: no match") << "s1" << "" << "" << QStringList{};
    }
    void duplicateQuestions()
    {
        QFETCH(QString, kod);
        QFETCH(QString, b1);
        QFETCH(QString, b2);
        QFETCH(QStringList, sorular);
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        f.kart(QStringLiteral("S1"), QStringLiteral("ELMA"), QStringLiteral("100"));
        f.kart(QStringLiteral("S2"), QStringLiteral("ARMUT"), QStringLiteral("200"), QStringLiteral("869"));
        f.kart(QStringLiteral("S3"), QStringLiteral("AYVA"), QStringLiteral("100"), QStringLiteral("869"));
        // The fixture writes the clashing card directly, so the questions can be asked of a card
        // that is already stored.
        const qint64 kendi = f.kart(kod, QStringLiteral("KENDI"), b1, b2);
        StockCard k(f.baglanti());
        QVERIFY(k.kartYukle(kendi)); // the card itself is never a conflict
        QStringList sorulan;
        for (const stock::CiftKayitSorusu& q : k.ciftKayitSorulari())
            sorulan << q.soru;
        // Comparing the whole list checks the order and the count too, so a question asked twice
        // fails.
        QCOMPARE(sorulan, sorular);
    }

    // In use through a stock movement, an income/expense line, an order's or a recipe's line:
    // refused (an order or recipe whose card went would lose that line at its next opening and
    // save); named as the main card of another card: refused, naming that card (its movements
    // would drop out of the movement listing); in a campaign's line: refused, naming the campaign
    // (it would keep a line of no product); in a special price or a price list's line: refused,
    // naming the account or the list (the price would point at no card); free, or its own main card only: the card and its
    // own extra barcodes go, another card's stay.
    void deleteWithMovementTest_data()
    {
        // hareket is SQL with %1 for the card's ID, its commands parted by a semicolon and a
        // blank. An empty mesaj means that the delete must go through.
        QTest::addColumn<QString>("hareket");
        QTest::addColumn<QString>("mesaj");
        const QString hareketVar = s("Seçili stok kartının hareketleri var. Kartı Silemezsiniz. Bu kart ile çalışmak "
                                     "istemiyorsanız \"Pasif\" seçeneğini işaretleyin");
        QTest::newRow("stokhareket") << "INSERT INTO stokhareket (STOKID) VALUES (%1)" << hareketVar;
        QTest::newRow("gelirgiderkalem") << "INSERT INTO gelirgiderkalem (STOKID) VALUES (%1)" << hareketVar;
        QTest::newRow("sipariskalem") << "INSERT INTO sipariskalem (STOKID) VALUES (%1)" << hareketVar;
        QTest::newRow("recetekalem") << "INSERT INTO recetekalem (RECETEID, STOKID, GC, MIKTAR) VALUES (1, %1, 0, 2)"
                                     << hareketVar;
        // S3 points at the card to be deleted, and the message names S3, the card that would lose
        // its main card.
        QTest::newRow("main card of another")
            << "UPDATE stoktanim SET ANASTOKID=%1 WHERE STOKKOD='S3'"
            << s("Seçili stok kartı (S3) ÇAY 1 KG stok kartının ana stok kartı. Kartı Silemezsiniz. Bu kart ile "
                 "çalışmak istemiyorsanız \"Pasif\" seçeneğini işaretleyin");
        // The campaign is written before its line and both carry the ID 7, through which the
        // message finds the code and name to show.
        QTest::newRow("campaign line")
            << "INSERT INTO kampanyatanim (ID, KOD, ISIM, KAMPANYATIP) VALUES (7, 'K7', 'YAZ KAMPANYASI', 1); "
               "INSERT INTO kampanyatanimkalem (KAMPANYAID, TIP, STOKID, MIKTAR) VALUES (7, 3, %1, 5)"
            << s("Seçili stok kartı (K7) YAZ KAMPANYASI kampanya kartında kullanılıyor. Kartı Silemezsiniz. Bu kart ile "
                 "çalışmak istemiyorsanız \"Pasif\" seçeneğini işaretleyin");
        QTest::newRow("special price")
            << "INSERT INTO chtanim (ID, CHKOD, CHUNVAN) VALUES (4, 'C4', 'BAKKAL AHMET'); "
               "INSERT INTO fiyat (STOKID, CHID, SATISFIYAT) VALUES (%1, 4, 12.5)"
            << s("Seçili stok kartı (C4) BAKKAL AHMET cari kartının özel fiyatında kullanılıyor. Kartı Silemezsiniz. "
                 "Bu kart ile çalışmak istemiyorsanız \"Pasif\" seçeneğini işaretleyin");
        QTest::newRow("price list line")
            << "INSERT INTO fiyatliste (ID, KOD, ISIM) VALUES (2, 'L2', 'TOPTAN LİSTE'); "
               "INSERT INTO fiyatlistekalem (FIYATLISTEID, STOKID, FIYAT) VALUES (2, %1, 1234.5)"
            << s("Seçili stok kartı (L2) TOPTAN LİSTE fiyat listesinde kullanılıyor. Kartı Silemezsiniz. Bu kart ile "
                 "çalışmak istemiyorsanız \"Pasif\" seçeneğini işaretleyin");
        // A saved card has its own ID in ANASTOKID, so counting that as a use would make ordinary
        // cards impossible to delete.
        QTest::newRow("its own main card") << "UPDATE stoktanim SET ANASTOKID=%1 WHERE ID=%1" << QString();
        QTest::newRow("free") << "" << QString();
    }
    void deleteWithMovementTest()
    {
        QFETCH(QString, hareket);
        QFETCH(QString, mesaj);
        VELT_OPEN_FIRM_DATABASE(tdb);
        stoktest::Firma f(tdb->connection(), tdb->connectionText());
        const qint64 id = f.kart(QStringLiteral("S1"), QStringLiteral("ELMA"));
        const qint64 baska = f.kart(QStringLiteral("S2"), QStringLiteral("ARMUT"));
        const qint64 ucuncu = f.kart(QStringLiteral("S3"), s("ÇAY 1 KG"));
        // Gives the three cards the link to themselves that a normal save leaves.
        QVERIFY(f.exec(QStringLiteral("UPDATE stoktanim SET ANASTOKID=ID")));
        // Two extra barcode rows for the card to be deleted and one for S2, which explains the
        // counts of 2 and 1 at the end.
        QVERIFY(f.exec(QStringLiteral("INSERT INTO barkod (STOKID, BARKOD1, BARKOD2) VALUES (%1, 'E1', ''), (%1, '', 'E2'), "
                                      "(%2, 'B1', '')").arg(id).arg(baska)));
        // The commands are run one by one. The empty text of the free card is skipped, as it would
        // become one empty command.
        if (!hareket.isEmpty())
            for (const QString& komut : hareket.arg(id).split(QStringLiteral("; ")))
                QVERIFY(f.exec(komut));
        StockCard k(f.baglanti());
        QVERIFY(k.kartYukle(id));
        // These four are refused for a use outside the movement tables, so hareketVarmi() must say
        // false although sil() still refuses.
        const bool baskaKartta = QTest::currentDataTag() == QLatin1String("main card of another")
                              || QTest::currentDataTag() == QLatin1String("campaign line")
                              || QTest::currentDataTag() == QLatin1String("special price")
                              || QTest::currentDataTag() == QLatin1String("price list line");
        // True for the four movement rows, where the card has a message and is not in the list
        // above.
        QCOMPARE(k.hareketVarmi(), !baskaKartta && !mesaj.isEmpty());
        QCOMPARE(k.sil(), mesaj.isEmpty());
        // Asked after sil(): a refused delete reports the use here and its reason in hata(), and
        // after a delete that went through both are clear.
        QCOMPARE(k.kullanimda(), !mesaj.isEmpty());
        QCOMPARE(k.hata(), mesaj);
        // A refusal keeps the card and its two barcode rows; otherwise both counts are 0. A partly
        // done delete fits neither.
        const qint64 kalan = mesaj.isEmpty() ? 0 : 1;
        QCOMPARE(f.sayi(QStringLiteral("SELECT COUNT(*) FROM stoktanim WHERE ID=%1").arg(id)), kalan);
        QCOMPARE(f.sayi(QStringLiteral("SELECT COUNT(*) FROM barkod WHERE STOKID=%1").arg(id)), kalan * 2);
        // The other card's barcode row and the third card must be there in both outcomes.
        QCOMPARE(f.sayi(QStringLiteral("SELECT COUNT(*) FROM barkod WHERE STOKID=%1").arg(baska)), 1);
        QCOMPARE(f.sayi(QStringLiteral("SELECT COUNT(*) FROM stoktanim WHERE ID=%1").arg(ucuncu)), 1);
    }
};

// Supplies main(). The .moc file is included below it because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestStockCard)
#include "test_stock_card.moc"
