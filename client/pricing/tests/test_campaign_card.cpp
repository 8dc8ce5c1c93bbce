// The campaign card's record on the run's engine: a new card's defaults and checks, the scope
// rules of the header, the lines of kinds 0-3 through save and load, the kind change that
// replaces the lines, the failed save and the delete, each in one transaction.
#include "fiyat_ornekleri.h"

#include "pricing/campaign_card.h"

#include "dbupdate/firm_test_database.h"
#include "ui/dialog_seam.h"

#include <QTest>

using namespace fiyattest;
using pricing::CampaignCard;
using pricing::KampanyaBasligi;

namespace {

// Drives CampaignCard against the run's firm database and checks both what the card reports and
// what its tables kampanyatanim and kampanyatanimkalem then hold. A test typically fills a card's
// header and line tables, saves, reads the raw rows back through the helpers here, and loads the
// card into a second CampaignCard to see what survives. The raw read and the reload are separate
// checks, because a blank is stored as -1, 0 or NULL depending on the column and must come back as
// a blank. Field names are upper-cased in the header map, so the same lookups work on PostgreSQL,
// which folds unquoted names to lower case.
QVariantMap satir(db::Connection& c, qint64 id)
{
    QVariantMap m;
    const db::Dataset d = c.query(QStringLiteral("SELECT * FROM kampanyatanim WHERE ID=?"), {id});
    for (const QString& f : d.fieldNames())
        m.insert(f.toUpper(), d.value(f));
    return m;
}

// The card's lines as "TIP:STOKID:MIKTAR/FIYAT/ISKONTO1/..." in ID order (C number form, NULL empty).
QStringList kalemler(db::Connection& c, qint64 id, const char* kolonlar = "MIKTAR,FIYAT,ISKONTO1,ISKONTO2,ISKONTO3")
{
    // TIP and STOKID are fixed as the first two columns, so the value loop starts at index 2
    // whatever column list is passed. NULL gives an empty piece while 0 and -1 are printed:
    // quantity 2, a NULL price and discount -1 read "/2//-1" after a NULL first column.
    QStringList out;
    const db::Dataset d = c.query(QStringLiteral("SELECT TIP,STOKID,%1 FROM kampanyatanimkalem WHERE KAMPANYAID=? ORDER BY ID")
                                      .arg(QLatin1String(kolonlar)),
                                  {id});
    for (const db::Dataset::Row& r : d.allRows()) {
        QStringList v;
        for (int i = 2; i < r.size(); ++i)
            v << (r[i].isNull() ? QString() : sayiMetni(r[i]));
        out << QStringLiteral("%1:%2:%3").arg(db::Dataset::toInteger(r[0])).arg(db::Dataset::toInteger(r[1])).arg(v.join(u'/'));
    }
    return out;
}

// Fills the two header fields a save insists on, code and name, so that a test can go straight to
// its own subject. It leaves the rest of the header as the constructor set it.
void kart(CampaignCard& k, const char* kod = "K1", const char* isim = "KAMPANYA")
{
    k.baslik.kod = QString::fromUtf8(kod);
    k.baslik.isim = QString::fromUtf8(isim);
}

// Reads a cell by row number from the full row list, so the table's current record plays no part.
// The row must exist: tests that depend on the number of rows compare recordCount separately.
QString alan(const db::Dataset& t, int satir, const char* a) { return db::Dataset::toText(t.allRows()[satir].value(t.fieldIndex(QLatin1String(a)))); }

} // namespace

class TestCampaignCard : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this slot once before the others, so the dialog seam is already scripted when
    // the first card is made.
    void initTestCase() { ui::DialogSeam::instance().setScripted(true); }

    void newCardDefaultsAndChecks()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        FiyatFirma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        CampaignCard k(c);
        k.sifirla();
        // The checks run in a fixed order, code before name: with both empty the message is about
        // the code, and only once the code is set does the name's message appear.
        QVERIFY(!k.kaydet(QStringLiteral("ahmet")));
        QCOMPARE(k.hata(), s("Kampanya Kart Kodu Belirtmelisiniz"));
        k.baslik.kod = QStringLiteral("K1");
        QVERIFY(!k.kaydet(QStringLiteral("ahmet")));
        QCOMPARE(k.hata(), s("Kampanya Kart İsmi Belirtmelisiniz"));
        // Counts the whole table after both refusals, so a header row written before the checks
        // would show up here.
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM kampanyatanim")), 0);
        k.baslik.isim = QStringLiteral("YAZ");
        QVERIFY2(k.kaydet(QStringLiteral("ahmet")), qPrintable(k.hata()));
        const QVariantMap r = satir(c, k.id());
        QCOMPARE(r.value("KAMPANYATIP").toInt(), 0);
        QCOMPARE(r.value("AKTIF").toInt(), 1);
        QCOMPARE(r.value("TARIHSECIM").toInt(), 0);
        // Both ends of the default period are today at 00:00, with no time of day, even though
        // TARIHSECIM is 0.
        QCOMPARE(db::Dataset::toDateTime(r.value("ILKTARIH")), QDateTime(QDate::currentDate(), QTime(0, 0)));
        QCOMPARE(db::Dataset::toDateTime(r.value("SONTARIH")), QDateTime(QDate::currentDate(), QTime(0, 0)));
        // A NULL also converts to 0 through toInt, so isNull is asked separately: these columns
        // must hold a real 0. The column name is passed as the failure message, since the loop
        // would otherwise not tell which one failed.
        for (const char* k0 : {"CHOZELKODSECIM", "CHGRUPID", "DEPOSECIM", "DEPOID", "DEPOGRUPID", "K3STOKSECIM",
                               "K3TOPLAMKRITERI", "K3STOKGRUPID", "K4STOKSECIM", "K4TOPLAMKRITERI", "K4STOKGRUPID",
                               "K4ISKONTOUYGULAMASEKLI", "KDMFKOSULMIKTARTIP", "KDMFSONUCMIKTARTIP", "KDMFPROMOSYONTIP",
                               "CHOZELKOD1SECILI", "CHOZELKODVEVEYA"})
            QVERIFY2(!r.value(k0).isNull() && r.value(k0).toInt() == 0, k0);
        // The counterpart of the loop above: this column has to stay NULL and not turn into 0.
        QVERIFY(r.value("KILITLI").isNull());
        // The default kind 0 with empty tables writes no line at all. Kinds 4 and 5 differ, as
        // they store group rows or the special-code row even without a product.
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM kampanyatanimkalem")), 0);
    }

    // The scope rules: only the chosen scope's values are stored.
    void scopes_data()
    {
        // The two numbers go into chSecim and depoSecim; the text lists the five stored columns in
        // the order the test joins them, so an empty value shows as "CHOZELKOD1=".
        QTest::addColumn<int>("cari");
        QTest::addColumn<int>("depo");
        QTest::addColumn<QString>("beklenen");
        // Scope 2 with group ID 0 is accepted and stored as 0; only an ID whose group no longer
        // exists is refused, as deletedScope checks.
        QTest::newRow("account group without group") << 2 << 0 << "CHGRUPID=0 CHOZELKOD1SECILI=0 CHOZELKOD1= DEPOID=0 DEPOGRUPID=0";
        QTest::newRow("all accounts clears the codes") << 0 << 2 << "CHGRUPID=0 CHOZELKOD1SECILI=0 CHOZELKOD1= DEPOID=0 DEPOGRUPID=8";
        // Account scope 1 keeps the code and drops group 9, and warehouse scope 1 keeps warehouse
        // 5 and drops warehouse group 8.
        QTest::newRow("special codes") << 1 << 1 << "CHGRUPID=0 CHOZELKOD1SECILI=1 CHOZELKOD1=İSTANBUL DEPOID=5 DEPOGRUPID=0";
    }
    void scopes()
    {
        // The card is given values for every scope at once, chosen or not. A save that passed the
        // header through unfiltered would therefore store leftovers: with warehouse scope 2 both 5
        // and 8 are set, and only DEPOGRUPID=8 may reach the row.
        QFETCH(int, cari);
        QFETCH(int, depo);
        QFETCH(QString, beklenen);
        VELT_OPEN_FIRM_DATABASE(tdb);
        FiyatFirma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        // The account group 9, the warehouse 5 and the warehouse group 8 the card names.
        QVERIFY(c.exec(QStringLiteral("INSERT INTO grup (ID, KOD, ISIM, GRUPTIP) VALUES (9, 'G9', 'BAYİLER', 0), (8, 'G8', 'ŞUBELER', 2)")));
        QVERIFY(c.exec(QStringLiteral("INSERT INTO depotanim (ID, DEPOKOD, DEPOISIM) VALUES (5, 'D5', 'ANA DEPO')")));
        CampaignCard k(c);
        kart(k);
        k.baslik.chSecim = cari;
        k.baslik.ozelKodSecili[0] = true;
        k.baslik.ozelKod[0] = s("İSTANBUL");
        k.baslik.veVeya = 1;
        // Only the account-group row gets ID 0. The other rows name group 9, so that its
        // disappearance from the stored row proves the clearing.
        k.baslik.chGrupId = cari == 2 ? 0 : 9;
        k.baslik.depoSecim = depo;
        k.baslik.depoId = 5;
        k.baslik.depoGrupId = 8;
        QVERIFY2(k.kaydet(QStringLiteral("ahmet")), qPrintable(k.hata()));
        const QVariantMap r = satir(c, k.id());
        QStringList got;
        for (const char* a : {"CHGRUPID", "CHOZELKOD1SECILI", "CHOZELKOD1", "DEPOID", "DEPOGRUPID"})
            got << QLatin1String(a) + u'=' + db::Dataset::toText(r.value(a));
        QCOMPARE(got.join(u' '), beklenen);
        // veVeya is 1 in each run, yet it may be stored only with scope 1, where the special codes
        // it joins are in use.
        QCOMPARE(r.value("CHOZELKODVEVEYA").toInt(), cari == 1 ? 1 : 0);
    }

    // A scope's group or warehouse deleted after the card was saved: the load drops its ID (the box
    // shows it empty) and the next save stores 0, not the ID a later group or warehouse would take
    // over. One deleted while the card is open is named at the save, which stores nothing.
    void deletedScope_data()
    {
        QTest::addColumn<int>("cari");
        QTest::addColumn<int>("depo");
        QTest::addColumn<QString>("silinen");
        QTest::addColumn<QString>("mesaj");
        // Each data row deletes the one record its own scope points to. The other scope is 0, so
        // exactly one ID is at stake and the expected message is unambiguous.
        QTest::newRow("account group") << 2 << 0 << "DELETE FROM grup WHERE ID=9" << "Seçili cari grup silinmiş. Cari grubu yeniden seçin.";
        QTest::newRow("warehouse") << 0 << 1 << "DELETE FROM depotanim WHERE ID=5"
                                   << "Seçili depo kartı silinmiş. Depo kartını yeniden seçin.";
        QTest::newRow("warehouse group") << 0 << 2 << "DELETE FROM grup WHERE ID=8"
                                         << "Seçili depo grubu silinmiş. Depo grubunu yeniden seçin.";
    }
    void deletedScope()
    {
        QFETCH(int, cari);
        QFETCH(int, depo);
        QFETCH(QString, silinen);
        QFETCH(QString, mesaj);
        VELT_OPEN_FIRM_DATABASE(tdb);
        FiyatFirma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        QVERIFY(c.exec(QStringLiteral("INSERT INTO grup (ID, KOD, ISIM, GRUPTIP) VALUES (9, 'G9', 'BAYİLER', 0), (8, 'G8', 'ŞUBELER', 2)")));
        QVERIFY(c.exec(QStringLiteral("INSERT INTO depotanim (ID, DEPOKOD, DEPOISIM) VALUES (5, 'D5', 'ANA DEPO')")));
        // Joins the three scope IDs of the stored row as CHGRUPID/DEPOID/DEPOGRUPID. The
        // account-group case stores "9/0/0", because the scope rules drop warehouse 5 and
        // warehouse group 8.
        const auto kimlikler = [&c](qint64 id) {
            const QVariantMap r = satir(c, id);
            return QStringLiteral("%1/%2/%3").arg(r.value("CHGRUPID").toLongLong()).arg(r.value("DEPOID").toLongLong())
                .arg(r.value("DEPOGRUPID").toLongLong());
        };
        CampaignCard k(c);
        kart(k);
        k.baslik.chSecim = cari;
        k.baslik.chGrupId = 9;
        k.baslik.depoSecim = depo;
        k.baslik.depoId = 5;
        k.baslik.depoGrupId = 8;
        QVERIFY2(k.kaydet(QStringLiteral("ahmet")), qPrintable(k.hata()));
        const QString saklanan = kimlikler(k.id());
        // Guards the rest of the test: had the first save stored no ID, the later comparisons with
        // "0/0/0" would pass without proving anything.
        QVERIFY(saklanan != QLatin1String("0/0/0"));
        QVERIFY(c.exec(silinen));

        // Deleted while this card is open: refused, the row as it was.
        k.baslik.isim = s("DEĞİŞTİ");
        // The open card still holds the deleted ID in memory. The name is changed first, so that
        // the comparison with KAMPANYA below shows the header was not partly updated.
        QVERIFY(!k.kaydet(QStringLiteral("ahmet")));
        QCOMPARE(k.hata(), mesaj);
        QCOMPARE(satir(c, k.id()).value("ISIM").toString(), QStringLiteral("KAMPANYA"));
        QCOMPARE(kimlikler(k.id()), saklanan);

        // Opened again: the ID is gone with its card, and the save stores none.
        CampaignCard yeniden(c);
        QVERIFY(yeniden.yukle(k.id()));
        const KampanyaBasligi& b = yeniden.baslik;
        QCOMPARE(QStringLiteral("%1/%2/%3").arg(b.chGrupId).arg(b.depoId).arg(b.depoGrupId), QStringLiteral("0/0/0"));
        QVERIFY2(yeniden.kaydet(QStringLiteral("ahmet")), qPrintable(yeniden.hata()));
        QCOMPARE(kimlikler(k.id()), QStringLiteral("0/0/0"));
        // Only the ID falls away. The scope choice itself stays 2 or 1 as saved, so the card does
        // not silently widen to all accounts or all warehouses.
        QCOMPARE(satir(c, k.id()).value("CHOZELKODSECIM").toInt(), cari);
        QCOMPARE(satir(c, k.id()).value("DEPOSECIM").toInt(), depo);
    }

    // The pages' tables through a post, a save and a load.
    void linesRoundTrip()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        FiyatFirma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const qint64 a = stokKarti(c, "A"), b = stokKarti(c, "B");
        CampaignCard k(c);
        kart(k);
        // Kind 0: a condition row without a product goes at the post; 1.23456 becomes 1.235; a
        // product may stand twice.
        k.tablo(1).append({a, "A", "A", "ADET", QStringLiteral("1,23456"), 1});
        k.tablo(1).append({0, QString(), QString(), QString(), QStringLiteral("4"), 1});
        k.tablo(1).append({a, "A", "A", "ADET", QString(), 2});
        // Three rows go in and two remain, since the one with stock ID 0 is dropped. The typed
        // comma is read as the decimal sign, and the blank quantity of the last row becomes 0
        // rather than staying blank.
        k.satirlariDuzenle(1);
        QCOMPARE(k.tablo(1).recordCount(), 2);
        QCOMPARE(alan(k.tablo(1), 0, "MIKTAR"), QStringLiteral("1.235"));
        QCOMPARE(alan(k.tablo(1), 1, "MIKTAR"), QStringLiteral("0"));
        // A price typed -5 is emptied; blank discounts stay blank.
        k.tablo(2).append({b, "B", "B", "ADET", QStringLiteral("2"), QStringLiteral("-5"), QStringLiteral("10,5"), QString(), QStringLiteral("x")});
        k.tablo(2).append({b, "B", "B", "ADET", QStringLiteral("1"), QStringLiteral("3,14159"), QString(), QString(), QString()});
        // A discount keeps the two decimals of its column (PostgreSQL stored 12,35 for 12,345 shown).
        k.tablo(2).append({a, "A", "A", "ADET", QStringLiteral("1"), QString(), QStringLiteral("12,345"), QString(), QString()});
        // Prices are rounded to three decimals and discounts to two: 3,14159 gives 3.142 and
        // 12,345 gives 12.35. The text "x" in the third discount is no number and is treated as a
        // blank.
        k.satirlariDuzenle(2);
        QVERIFY(alan(k.tablo(2), 0, "FIYAT").isEmpty());
        QCOMPARE(alan(k.tablo(2), 1, "FIYAT"), QStringLiteral("3.142"));
        QCOMPARE(alan(k.tablo(2), 2, "KI1"), QStringLiteral("12.35"));
        QVERIFY2(k.kaydet(QStringLiteral("ahmet")), qPrintable(k.hata()));
        // Blank prices and discounts of kind 2 lines are stored as -1, which keeps them apart from
        // a real 0. Columns a line type does not use stay NULL: condition lines have no price, and
        // result lines have no KOSULNO.
        QCOMPARE(kalemler(c, k.id(), "KOSULNO,MIKTAR,FIYAT,ISKONTO1,ISKONTO2,ISKONTO3"),
                 (QStringList{QStringLiteral("1:%1:1/1.235////").arg(a), QStringLiteral("1:%1:2/0////").arg(a),
                              QStringLiteral("2:%1:/2/-1/10.5/-1/-1").arg(b), QStringLiteral("2:%1:/1/3.142/-1/-1/-1").arg(b),
                              QStringLiteral("2:%1:/1/-1/12.35/-1/-1").arg(a)}));

        // A second card object is loaded, so that the values checked come from the database and
        // not from the tables just filled. The stored -1 must turn back into a blank on the way.
        CampaignCard okunan(c);
        QVERIFY(okunan.yukle(k.id()));
        QCOMPARE(okunan.tablo(1).recordCount(), 2);
        QCOMPARE(alan(okunan.tablo(1), 1, "KOSULNO"), QStringLiteral("2"));
        QCOMPARE(alan(okunan.tablo(1), 0, "STOKKOD"), QStringLiteral("A"));
        QVERIFY(alan(okunan.tablo(2), 0, "FIYAT").isEmpty());
        QCOMPARE(alan(okunan.tablo(2), 0, "KI1"), QStringLiteral("10.5"));
        QVERIFY(alan(okunan.tablo(2), 0, "KI2").isEmpty());
        // Table 3 belongs to kind 1, so a kind 0 card loads it empty.
        QVERIFY(okunan.tablo(3).isEmpty());

        // Kind 2: bands with open bounds and an untouched "Ek"; products of the hidden list.
        okunan.baslik.tip = 2;
        okunan.baslik.k3StokSecim = 0;
        QVERIFY(okunan.listeyeEkle(4, a, "A", "A"));
        // Adding the same product again returns false and leaves one row. This differs from table
        // 1, where a repeated product is kept.
        QVERIFY(!okunan.listeyeEkle(4, a, "A", "A"));
        QCOMPARE(okunan.tablo(4).recordCount(), 1);
        // The row has open bounds, first discount 5, second blank, a null first mark and "E" as
        // the second. A mark left null has to be stored as 0, the same as "H".
        okunan.tablo(5).append({QString(), QString(), QStringLiteral("5"), QString(), QVariant(), QStringLiteral("E")});
        QVERIFY2(okunan.kaydet(QStringLiteral("ahmet")), qPrintable(okunan.hata()));
        QCOMPARE(kalemler(c, k.id(), "MINTUTAR,MAXTUTAR,CHISKONTO1,CHISKONTO2,CHISKONTO1EK,CHISKONTO2EK"),
                 (QStringList{QStringLiteral("4:%1:-1/-1/-1/-1/0/0").arg(a), QStringLiteral("5:0:-1/-1/5/-1/0/1")}));
        QCOMPARE(satir(c, k.id()).value("K3STOKSECIM").toInt(), 0);
        // The card was loaded with kind 0 lines and still holds them in tables 1 and 2. After the
        // change to kind 2 the save writes the new kind's lines only, and the old ones must be
        // gone from the database.
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM kampanyatanimkalem WHERE TIP IN (1,2)")), 0);
        CampaignCard bant(c);
        QVERIFY(bant.yukle(k.id()));
        QCOMPARE(bant.baslik.tip, 2);
        // The reverse mapping of the save: bound -1 becomes a blank, and the marks 0 and 1 become
        // "H" and "E". The null mark thus comes back as "H".
        QVERIFY(alan(bant.tablo(5), 0, "MINTUTAR").isEmpty());
        QCOMPARE(alan(bant.tablo(5), 0, "EKISKONTO1"), QStringLiteral("H"));
        QCOMPARE(alan(bant.tablo(5), 0, "EKISKONTO2"), QStringLiteral("E"));
        QCOMPARE(alan(bant.tablo(4), 0, "STOKKOD"), QStringLiteral("A"));

        // Kind 3 and kind 1.
        bant.baslik.tip = 3;
        bant.baslik.k4IskontoSekli = 6;
        bant.tablo(6).append({b, "B", "B"});
        bant.tablo(7).append({a, "A", "A", QStringLiteral("100"), QString(), QStringLiteral("2,5"), QString(), QString(),
                              QStringLiteral("E"), QString(), QStringLiteral("H")});
        QVERIFY(bant.kaydet(QStringLiteral("ahmet")));
        // Product list lines of TIP 6 leave the discounts NULL, while band lines of TIP 7 store a
        // blank discount as -1. The marks "E", blank and "H" become 1, 0 and 0.
        QCOMPARE(kalemler(c, k.id(), "MINTUTAR,MAXTUTAR,ISKONTO1,ISKONTO2,ISKONTO3,ISKONTO1EK,ISKONTO2EK,ISKONTO3EK"),
                 (QStringList{QStringLiteral("6:%1:-1/-1////0/0/0").arg(b), QStringLiteral("7:%1:100/-1/2.5/-1/-1/1/0/0").arg(a)}));
        QCOMPARE(satir(c, k.id()).value("K4ISKONTOUYGULAMASEKLI").toInt(), 6);
    }

    // A failure on the last line insert: a new card leaves nothing, a stored one stays as it was.
    // Kind 4: groups through save and load; the group total, decimals kept, empty groups kept,
    // a removed group renumbering the later ones.
    void detailedGroupsRoundTrip()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        FiyatFirma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const qint64 a = stokKarti(c, "A"), b = stokKarti(c, "B");
        CampaignCard k(c);
        kart(k);
        k.baslik.tip = 4;
        // grupEkle returns the number of the new group, counted from 1, and the group names follow
        // the same numbers.
        QCOMPARE(k.kosullar.grupEkle(), 1);
        QCOMPARE(k.kosullar.grupEkle(), 2);
        QCOMPARE(k.kosullar.grupAdlari(), (QStringList{QString::fromUtf8("Koşul 1"), QString::fromUtf8("Koşul 2")}));
        QVERIFY2(k.kaydet(QStringLiteral("ahmet")), qPrintable(k.hata()));
        // Each group is a line of its own with stock ID 0, its number in KOSULNO and its total in
        // MIKTAR. That row is what lets a group without products survive a save.
        QCOMPARE(kalemler(c, k.id(), "KOSULNO,MIKTAR"), (QStringList{"8:0:1/0", "8:0:2/0"}));

        // "Toplam Miktar" 10: a product added takes 10; the box changed later moves the group row only.
        k.kosullar.toplamMiktarYaz(1, 10);
        QVERIFY(k.kosullar.urunEkle(1, a, "A", "A", "ADET") > 0);
        k.kosullar.toplamMiktarYaz(1, 12);
        QCOMPARE(k.kosullar.toplamMiktar(1), 12.0);
        // The filter leaves the group's product rows alone, so the count is 1 and the quantity
        // read is the product's 10, not the group total of 12.
        k.kosullar.suz(1);
        QCOMPARE(k.rx9().recordCount(), 1);
        QCOMPARE(k.rx9().number(QStringLiteral("MIKTAR")), 10.0);
        // "Ayrık Miktarlı" 2.5 on a result product of group 3; group 2 stays empty.
        k.baslik.kdmfSonuc = 1;
        for (int i = 0; i < 3; ++i)
            k.sonuclar.grupEkle();
        const int sonuc = k.sonuclar.urunEkle(3, b, "B", "B", "KG");
        QVERIFY(sonuc > 0);
        // urunEkle returns the row's ID. The row has to be made current with locate first, because
        // setValue writes to the current record.
        k.rx10().locate(QStringLiteral("ID"), sonuc);
        k.rx10().setValue(QStringLiteral("MIKTAR"), QStringLiteral("2,5"));
        // The product list of group 2 is empty, so value(0, -1) yields -1; no row has that ID and
        // the removal must report false.
        QVERIFY(!k.sonuclar.satirSil(k.sonuclar.urunler(2).value(0, -1))); // group 2 has no product
        // "Çıkar" on the empty group 2: the product's group 3 becomes 2.
        QVERIFY(k.sonuclar.grupCikar(2));
        QVERIFY2(k.kaydet(QStringLiteral("ahmet")), qPrintable(k.hata()));
        // For each TIP the group rows come first, then the products. Three result groups were
        // added, yet only 9:0:1 and 9:0:2 remain, and the product added to group 3 is stored under
        // 2 with its 2.5 intact.
        QCOMPARE(kalemler(c, k.id(), "KOSULNO,MIKTAR"),
                 (QStringList{"8:0:1/12", "8:0:2/0", QStringLiteral("8:%1:1/10").arg(a), "9:0:1/0", "9:0:2/0",
                              QStringLiteral("9:%1:2/2.5").arg(b)}));

        CampaignCard okunan(c);
        QVERIFY(okunan.yukle(k.id()));
        QCOMPARE(okunan.kosullar.grupSayisi(), 2);
        QCOMPARE(okunan.sonuclar.grupSayisi(), 2);
        QCOMPARE(okunan.sonuclar.urunler(2).size(), 1);
        QCOMPARE(okunan.kosullar.toplamMiktar(1), 12.0);
        okunan.sonuclar.suz(2);
        QCOMPARE(okunan.rx10().number(QStringLiteral("MIKTAR")), 2.5);
        QCOMPARE(okunan.baslik.kdmfSonuc, qint64(1));
        // This removal stays in memory, as the card is not saved afterwards; the stored lines
        // still hold the product when the card is loaded again below.
        QVERIFY(okunan.kosullar.satirSil(okunan.kosullar.urunler(1).value(0)));
        QVERIFY(okunan.kosullar.urunler(1).isEmpty());

        // A card stored with groups 1 and 3 loads three groups, the second empty.
        c.exec(QStringLiteral("UPDATE kampanyatanimkalem SET KOSULNO=3 WHERE TIP=8 AND KOSULNO=2 AND KAMPANYAID=?"), {k.id()});
        CampaignCard bosluklu(c);
        QVERIFY(bosluklu.yukle(k.id()));
        // The number of groups follows the highest KOSULNO, not the count of group rows: rows 1
        // and 3 give three groups.
        QCOMPARE(bosluklu.kosullar.grupSayisi(), 3);
        QVERIFY(bosluklu.kosullar.urunler(2).isEmpty());
        // "Çıkar" on group 2 of three leaves groups 1 and 2 (the former 3).
        QVERIFY(bosluklu.kosullar.grupCikar(2));
        QCOMPARE(bosluklu.kosullar.grupSayisi(), 2);
        // The former group 3 had total 0 and now answers as group 2, while group 1 keeps its 12,
        // so totals move along with the numbering.
        QCOMPARE(bosluklu.kosullar.toplamMiktar(2), 0.0);
        QCOMPARE(bosluklu.kosullar.toplamMiktar(1), 12.0);
    }

    // Kind 5: the special-code row, then the products or the one discount row.
    void specialCodeRoundTrip()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        FiyatFirma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const qint64 a = stokKarti(c, "A");
        CampaignCard k(c);
        kart(k);
        k.baslik.tip = 5;
        k.ozelKodKosulu.stokOzelKodNo = 3;
        k.ozelKodKosulu.ozelKod = QString::fromUtf8("İÇECEK");
        k.ozelKodKosulu.miktar = 24;
        k.ozelKodKosulu.malFazlasi = true;
        QVERIFY2(k.kaydet(QStringLiteral("ahmet")), qPrintable(k.hata()));
        // With free goods chosen but no product entered, only the TIP 10 row is written, holding
        // the code number 3 and the quantity 24.
        QCOMPARE(kalemler(c, k.id(), "STOKOZELKODNO,MIKTAR"), QStringList{"10:0:3/24"});
        CampaignCard okunan(c);
        // Set before the load on purpose. The stored card has neither a TIP 11 nor a TIP 12 line
        // to decide the choice, so the load has nothing to replace it with.
        okunan.ozelKodKosulu.malFazlasi = true;
        QVERIFY(okunan.yukle(k.id()));
        QVERIFY(okunan.ozelKodKosulu.malFazlasi); // no product row: the page's choice stays
        QCOMPARE(okunan.ozelKodKosulu.ozelKod, QString::fromUtf8("İÇECEK"));

        k.rxStoSonuc().append({a, "A", "A", "ADET", QStringLiteral("2"), QStringLiteral("x"), QString(), QString(), QString()});
        k.rxStoSonuc().append({0, QString(), QString(), QString(), QStringLiteral("1"), QString(), QString(), QString(), QString()});
        // Drops the row with stock ID 0 and blanks the price "x", which the save then stores as
        // -1.
        k.stoSonucDuzenle();
        QCOMPARE(k.rxStoSonuc().recordCount(), 1);
        QVERIFY2(k.kaydet(QStringLiteral("ahmet")), qPrintable(k.hata()));
        QCOMPARE(kalemler(c, k.id()), (QStringList{"10:0:24////", QStringLiteral("11:%1:2/-1/-1/-1/-1").arg(a)}));

        k.ozelKodKosulu.malFazlasi = false;
        k.ozelKodKosulu.iskonto[0] = 10;
        k.ozelKodKosulu.iskonto[2] = 2.5;
        QVERIFY2(k.kaydet(QStringLiteral("ahmet")), qPrintable(k.hata()));
        // The product is still in the table, but with malFazlasi false its TIP 11 line is not
        // written and a single TIP 12 line takes its place. The discount never set is stored as 0,
        // not as -1.
        QCOMPARE(kalemler(c, k.id(), "ISKONTO1,ISKONTO2,ISKONTO3"), (QStringList{"10:0://", "12:0:10/0/2.5"}));
        // The same object is loaded a second time with malFazlasi still true from before; the TIP
        // 12 line now present must turn it off.
        QVERIFY(okunan.yukle(k.id()));
        QVERIFY(!okunan.ozelKodKosulu.malFazlasi);
        QCOMPARE(okunan.ozelKodKosulu.iskonto[2], 2.5);
    }


    // Two users on one card: the later save of a card another user saved meanwhile is refused
    // and stores nothing (it replaced the other's lines and header unseen); read again, it
    // saves. A save of one's own, a save by the other that changed nothing, and a delete by the
    // other are no such change.
    void secondUsersChangeKept_data()
    {
        QTest::addColumn<QString>("oteki");  // what the other user does after both read the card
        QTest::addColumn<bool>("reddedilir");
        QTest::newRow("other adds a line") << "satir" << true;
        QTest::newRow("other renames") << "isim" << true;
        // Content decides, not the mere fact of a save: the other user's save leaves the same
        // values, so the first user's card still counts as current.
        QTest::newRow("other saves unchanged") << "ayni" << false;
        QTest::newRow("nobody else") << "" << false;
        QTest::newRow("other deletes") << "sil" << true;
    }
    void secondUsersChangeKept()
    {
        QFETCH(QString, oteki);
        QFETCH(bool, reddedilir);
        VELT_OPEN_FIRM_DATABASE(tdb);
        FiyatFirma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const qint64 a = stokKarti(c, "A"), b = stokKarti(c, "B");
        CampaignCard ilk(c);
        kart(ilk, "K1", "ÇAY KAMPANYASI");
        ilk.baslik.tip = 1;
        ilk.tablo(3).append({a, "A", "A", "ADET", 1.0, 2.0, QVariant(), QVariant(), QVariant()});
        QVERIFY(ilk.kaydet(QStringLiteral("ahmet")));
        QVERIFY2(ilk.kaydet(QStringLiteral("ahmet")), qPrintable(ilk.hata())); // one's own save twice
        // Two card objects on one connection stand for the two users. Both load before either
        // saves, so they start from the same stored content and the later save meets a card that
        // has moved on.
        CampaignCard ayse(c), mehmet(c);
        QVERIFY(ayse.yukle(ilk.id()));
        QVERIFY(mehmet.yukle(ilk.id()));
        if (oteki == QLatin1String("satir"))
            mehmet.tablo(3).append({b, "B", "B", "ADET", 5.0, 7.5, QVariant(), QVariant(), QVariant()});
        else if (oteki == QLatin1String("isim"))
            mehmet.baslik.isim = s("ÇAY VE ŞEKER");
        if (oteki == QLatin1String("sil"))
            QVERIFY(mehmet.sil());
        else if (!oteki.isEmpty())
            QVERIFY2(mehmet.kaydet(QStringLiteral("mehmet")), qPrintable(mehmet.hata()));
        // Taken after the other user's action, so a refused save is measured against that user's
        // result and not against the card as first stored.
        const QStringList onceki = kalemler(c, ilk.id());
        const QString oncekiIsim = satir(c, ilk.id()).value("ISIM").toString();

        ayse.baslik.aciklama = s("ıslak mendil hediyeli");
        ayse.tablo(3).append({a, "A", "A", "ADET", 10.0, 1.5, QVariant(), QVariant(), QVariant()});
        // The negation makes success and refusal one comparison: a row with reddedilir true
        // expects kaydet to return false.
        QCOMPARE(!ayse.kaydet(QStringLiteral("ayse")), reddedilir);
        if (!reddedilir) {
            QCOMPARE(satir(c, ilk.id()).value("ACIKLAMA").toString(), s("ıslak mendil hediyeli"));
            QCOMPARE(kalemler(c, ilk.id()).size(), 2);
            return;
        }
        // A deleted card gets its own message, and the save must neither bring the card back nor
        // leave lines without a header.
        if (oteki == QLatin1String("sil")) {
            QCOMPARE(ayse.hata(), s("Kayıt bulunamadı!"));
            QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM kampanyatanimkalem")), 0);
            return;
        }
        QCOMPARE(ayse.hata(), s("Üzerinde çalıştığınız kampanya kartı başka bir kullanıcı tarafından değiştirilmiş. "
                                "Değişiklikleriniz kaydedilmedi; kartı yeniden açın."));
        QCOMPARE(kalemler(c, ilk.id()), onceki);
        QCOMPARE(satir(c, ilk.id()).value("ISIM").toString(), oncekiIsim);
        QVERIFY(satir(c, ilk.id()).value("ACIKLAMA").toString().isEmpty());
        // Loading discards the line added in memory, which is why the stored lines still equal
        // onceki after the save and only the description is new.
        QVERIFY(ayse.yukle(ilk.id())); // read again, the card saves
        ayse.baslik.aciklama = s("ıslak mendil hediyeli");
        QVERIFY2(ayse.kaydet(QStringLiteral("ayse")), qPrintable(ayse.hata()));
        QCOMPARE(kalemler(c, ilk.id()), onceki);
    }


    // A product whose stock card was deleted after the card was saved: read back, its row shows
    // no code, and the next save is refused with the reason and changes nothing (it kept the
    // dead ID); with the row removed the card saves. Only the kind's own tables count.
    void deletedStockCardInCampaign_data()
    {
        QTest::addColumn<int>("tip");
        QTest::newRow("kind 0 campaign products") << 0;
        QTest::newRow("kind 1 fixed prices") << 1;
        QTest::newRow("kind 3 product bands") << 3;
        QTest::newRow("kind 4 result group") << 4;
        QTest::newRow("kind 5 free goods") << 5;
    }
    void deletedStockCardInCampaign()
    {
        QFETCH(int, tip);
        VELT_OPEN_FIRM_DATABASE(tdb);
        FiyatFirma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const qint64 a = stokKarti(c, "A"), silinen = stokKarti(c, s("ÇAY"));
        CampaignCard k(c);
        kart(k, "K1", "ÇAY KAMPANYASI");
        k.baslik.tip = tip;
        // These nine values fit tables 2 and 3 and the free-goods table alike. Table 7 has bounds
        // and marks instead, so kind 3 builds its own row below.
        const QVariantList urun{silinen, s("ÇAY"), s("ÇAY"), "ADET", 1.0, 2.0, QVariant(), QVariant(), QVariant()};
        db::Dataset* t = nullptr;
        switch (tip) {
        case 0: t = &k.tablo(2); break;
        case 1: t = &k.tablo(3); break;
        case 3: t = &k.tablo(7); break;
        // malFazlasi has to be true here, otherwise the save would write the discount line and the
        // product under test would never be stored.
        case 5: t = &k.rxStoSonuc(); k.ozelKodKosulu.malFazlasi = true; break;
        default: break;
        }
        if (tip == 3)
            t->append({silinen, s("ÇAY"), s("ÇAY"), QStringLiteral("1000"), QString(), QStringLiteral("10"), QString(), QString(),
                       QString(), QString(), QString()});
        else if (t)
            t->append(urun);
        // Kind 4 has no plain table to append to, so t stays null. The inner grupEkle creates the
        // result group and hands its number to urunEkle.
        if (tip == 4)
            k.sonuclar.urunEkle(k.sonuclar.grupEkle(), silinen, s("ÇAY"), s("ÇAY"), "ADET");
        k.tablo(4).append({a, "A", "A"}); // another kind's list: not written, not checked
        QVERIFY2(k.kaydet(QStringLiteral("ahmet")), qPrintable(k.hata()));
        QVERIFY(c.exec(QStringLiteral("DELETE FROM stoktanim WHERE ID=?"), {silinen}));
        const QStringList once = kalemler(c, k.id());

        CampaignCard okunan(c);
        QVERIFY(okunan.yukle(k.id()));
        okunan.baslik.aciklama = QStringLiteral("yeni");
        QVERIFY(!okunan.kaydet(QStringLiteral("ahmet")));
        QCOMPARE(okunan.hata(), s("Kampanya satırlarından birinin stok kartı silinmiş. Boş görünen satırı çıkarın ya da "
                                  "ürününü yeniden seçin."));
        QCOMPARE(kalemler(c, k.id()), once);
        QVERIFY(satir(c, k.id()).value("ACIKLAMA").toString().isEmpty());
        // Picks the table that holds the dead product for this kind, matching the one filled
        // above.
        db::Dataset& d = tip == 0 ? okunan.tablo(2) : tip == 1 ? okunan.tablo(3) : tip == 3 ? okunan.tablo(7)
                       : tip == 4 ? okunan.rx10() : okunan.rxStoSonuc();
        // The rows to keep are collected first and put back in one step, so the table is not
        // changed while it is being walked. On the way, the dropped row is checked to show no
        // code.
        QVector<db::Dataset::Row> kalan;
        for (const db::Dataset::Row& r : d.allRows())
            if (db::Dataset::toInteger(r.value(d.fieldIndex(QStringLiteral("STOKID")))) != silinen)
                kalan << r;
            else
                QVERIFY(r.value(d.fieldIndex(QStringLiteral("STOKKOD"))).toString().isEmpty()); // shown without a code
        d.setRows(kalan);
        QVERIFY2(okunan.kaydet(QStringLiteral("ahmet")), qPrintable(okunan.hata()));
        QCOMPARE(satir(c, k.id()).value("ACIKLAMA").toString(), QStringLiteral("yeni"));
    }

    // A failure in the middle of a save must undo all of it: a new card leaves no header or line
    // behind, and a stored one keeps its old name and lines. The delete at the end checks that
    // header and lines go together.
    void failedSaveLeavesStored()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        FiyatFirma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        const qint64 a = stokKarti(c, "A"), b = stokKarti(c, "B");
        CampaignCard eski(c);
        kart(eski, "ESKI", "ESKİ");
        eski.baslik.tip = 1;
        eski.tablo(3).append({a, "A", "A", "ADET", 1.0, 2.0, QVariant(), QVariant(), QVariant()});
        QVERIFY(eski.kaydet(QStringLiteral("ahmet")));
        // Installed only after the first card is saved, and limited to product B. Inserts of A
        // still succeed, so each failing save has already written something when it breaks off.
        eklemeHatasiZorla(c, QStringLiteral("kampanyatanimkalem"), QStringLiteral("NEW.STOKID=%1").arg(b));

        CampaignCard yeni(c);
        kart(yeni, "YENI", "YENİ");
        yeni.baslik.tip = 1;
        yeni.tablo(3).append({a, "A", "A", "ADET", 1.0, 2.0, QVariant(), QVariant(), QVariant()});
        yeni.tablo(3).append({b, "B", "B", "ADET", 1.0, 2.0, QVariant(), QVariant(), QVariant()});
        QVERIFY(!yeni.kaydet(QStringLiteral("ahmet")));
        QVERIFY(yeni.hata().contains(QLatin1String("zorlanan hata")));
        // The card must still count as new after the failure; otherwise the next save would try to
        // update a header row that was rolled back.
        QVERIFY(yeni.yeni());
        // The one card and one line left are those of ESKI. The header of YENI and its line for A
        // were undone along with the failed line for B.
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM kampanyatanim")), 1);
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM kampanyatanimkalem")), 1);

        eski.baslik.isim = s("DEĞİŞTİ");
        eski.tablo(3).append({b, "B", "B", "ADET", 1.0, 2.0, QVariant(), QVariant(), QVariant()});
        QVERIFY(!eski.kaydet(QStringLiteral("ahmet")));
        QCOMPARE(satir(c, eski.id()).value("ISIM").toString(), s("ESKİ"));
        // The stored line for A is intact although the save replaces a card's lines, so the
        // removal of the old ones is undone too.
        QCOMPARE(kalemler(c, eski.id()), QStringList{QStringLiteral("3:%1:1/2/-1/-1/-1").arg(a)});

        QVERIFY(eski.sil());
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM kampanyatanim")), 0);
        QCOMPARE(sayi(c, QStringLiteral("SELECT COUNT(*) FROM kampanyatanimkalem")), 0);
    }
};

// The test class with Q_OBJECT lives in a .cpp file, so its moc output is included right after
// this line; without it the meta-object code would be missing at link time.
QTEST_MAIN(TestCampaignCard)
#include "test_campaign_card.moc"
