// The account statement on the run's engine: the group of a main account, a sub-account, a card
// whose ANACHID is 0, the running balance crossing 0, one day, an empty range, and two
// connections computing at once.
#include "finance/account_statement.h"
#include "finance/statement_prints.h"
#include "finance/account_letters.h"

#include "ui/dialog_seam.h"

#include "data.h"
#include "opener_recorder.h"

#include "dbupdate/firm_test_database.h"
#include "grid/number_format.h"

#include <QFontMetricsF>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using finance::AccountStatement;

namespace {

// Decodes a literal as UTF-8, so expected texts with Turkish letters such as "ÇAYCI " or "Borç"
// compare equal whatever the platform's 8-bit encoding is. Plain ASCII literals are passed without
// it.
QString s(const char* t) { return QString::fromUtf8(t); }
// A day of 2026, month first: g(12, 1) is 1 December. The fixture's movements lie between 1
// November and 5 December 2026, so a range in 2027 finds none of them and has just the carried
// balance.
QDate g(int ay, int gun) { return QDate(2026, ay, gun); }

// Main M with subs A and B; Z with ANACHID 0 and its sub Z1.
struct Firma {
    // Holds the client data object the statements and letters read through, with its own firm
    // connection. The rows are written through db instead, so both must reach the same database:
    // callers pass tdb's connection and its text together.
    openertest::Context c;
    db::Connection& db;
    // Card IDs, filled by the constructor. z1 is the last card it inserts, which missingCard uses
    // to reach an ID beyond the existing ones.
    qint64 m = 0, a = 0, b = 0, z = 0, z1 = 0;
    Firma(db::Connection& baglanti, const QString& metin) : db(baglanti)
    {
        // Opened before the first row is written. Without this connection no later check would
        // mean anything, so qFatal ends the program rather than failing one test.
        if (!c.context->data.baglan(metin))
            qFatal("no firm connection");
        m = kart("M", 0);
        // A main account names itself in ANACHID, but its ID is known after the insert and not
        // before, hence the second step. Z skips this step on purpose and stays at 0, the case the
        // "ANACHID 0" row tests.
        db.exec("UPDATE chtanim SET ANACHID=ID WHERE ID=?", {m});
        a = kart("A", m);
        b = kart("B", m);
        z = kart("Z", 0);
        z1 = kart("Z1", z);
        // Signed as debit minus credit, M's group runs 100 and -30 in November, then 50 and -80 on
        // 1 December, -40 and -100 on the 2nd, and 10 on the 5th. The sum is -90. The expected
        // values of most tests are worked out from these figures, so a changed amount or date here
        // moves them too.
        hareket(m, g(11, 30), 100, 0);
        hareket(a, g(11, 15), 0, 30);
        hareket(b, g(12, 1), 50, 0);
        hareket(m, g(12, 1), 0, 80);
        hareket(a, g(12, 2), 0, 40);
        hareket(a, g(12, 2), 0, 100);
        hareket(b, g(12, 5), 10, 0);
        hareket(z, g(11, 1), 1, 0);
        hareket(z, g(12, 1), 20, 0);
        hareket(z1, g(12, 2), 5, 0);
    }
    qint64 kart(const char* kod, qint64 ana)
    {
        // Returns the new card's ID. The title is "ÇAYCI " followed by the code, which statement()
        // compares with unvan().
        return db.insert("chtanim", {"CHKOD", "CHUNVAN", "ANACHID"}, {kod, s("ÇAYCI ") + kod, ana});
    }
    void hareket(qint64 ch, const QDate& d, double borc, double alacak)
    {
        // Written at midnight of the day; movementsWithinTheDay has its own insert for other
        // hours. The description carries the signed amount, so a debit of 50 reads "h50" and a
        // credit of 80 "h-80", and prints() can recognise a row by it.
        db.insert("carihareket", {"CHID", "TARIH", "BORC", "ALACAK", "ACIKLAMA", "TIP"},
                  {ch, QDateTime(d, QTime(0, 0)), borc, alacak, QString("h") + QString::number(borc - alacak), "N1"});
    }
};

// "CHKOD amount balance side" of every row.
QStringList satirlar(AccountStatement& e)
{
    // The numbers go through QString::arg with its default format of six significant digits.
    // 12345678.9 therefore comes out as 1.23457e+07, and a test with big amounts must check the
    // exact figures elsewhere. The balance is unsigned with its side after it; at zero the side is
    // empty and the text ends in a space, as in "A -40 0 ".
    QStringList r;
    for (e.satirlar.first(); !e.satirlar.eof(); e.satirlar.next())
        r << QStringLiteral("%1 %2 %3 %4")
                 .arg(e.satirlar.text("CHKOD"))
                 .arg(e.satirlar.number("BORC") - e.satirlar.number("ALACAK"))
                 .arg(e.satirlar.number("BAKIYE"))
                 .arg(e.satirlar.text("BA"));
    return r;
}

} // namespace

// Checks the account statement from its computed rows to its printed pages, and the letters
// written from the same movements. Apart from letterLinesPrintedWhole, which fills its data by
// hand, the tests open a firm database, build a Firma in it and add what their case needs. A
// statement is given account and dates, then hesapAc, then ekstreHesapla; the print functions take
// the computed statement and return titles, rows and summary, which listeSayfalari turns into
// placed texts. Tests that end in a dialog or a print set the dialog seam to scripted and clear it
// first, then read what it recorded.
class TestAccountStatement : public QObject {
    Q_OBJECT
private slots:
    void statement_data()
    {
        QTest::addColumn<QString>("kart");
        QTest::addColumn<QDate>("ilk");
        QTest::addColumn<QDate>("son");
        QTest::addColumn<bool>("ana");
        QTest::addColumn<double>("devir");
        QTest::addColumn<QStringList>("satir");
        // t1 t2 t3 t4, first date, last date, count
        QTest::addColumn<QStringList>("alt");
        // Carried over: 100 - 30 = 70. Then 70 + 50 = 120, - 80 = 40, - 40 = 0 with no side, and -
        // 100 leaves 100 on the credit side. The range's debits are 50 and its credits 80 + 40 +
        // 100 = 220. B's movement of the 5th is past the end.
        QTest::newRow("main with two subs, crossing 0")
            << "M" << g(12, 1) << g(12, 3) << true << 70.0
            << QStringList{"B 50 120 Borç", "M -80 40 Borç", "A -40 0 ", "A -100 100 Alacak"}
            << QStringList{"50,00", "220,00", "100,00", "Alacak", "01.12.2026", "02.12.2026", "4"};
        // A's own rows alone: -30 from November, then 30 + 40 = 70 and 70 + 100 = 170, on the
        // credit side throughout. The first movement date is the 2nd, the day of the first listed
        // row and not the start of the range.
        QTest::newRow("sub-account alone")
            << "A" << g(12, 1) << g(12, 3) << false << -30.0
            << QStringList{"A -40 70 Alacak", "A -100 170 Alacak"}
            << QStringList{"0,00", "140,00", "170,00", "Alacak", "02.12.2026", "02.12.2026", "2"};
        // Z's sub-account points at Z while Z itself holds 0, so a group picked by ANACHID alone
        // would lose Z's own rows. With them the balance is 1 carried over, 1 + 20 = 21, and 21 +
        // 5 = 26.
        QTest::newRow("ANACHID 0 keeps its own movements")
            << "Z" << g(12, 1) << g(12, 31) << true << 1.0
            << QStringList{"Z 20 21 Borç", "Z1 5 26 Borç"}
            << QStringList{"25,00", "0,00", "26,00", "Borç", "01.12.2026", "02.12.2026", "2"};
        // The start day's own rows stay out of the carried balance while those of the day before
        // are in it: 100 - 30 + 50 - 80 = 40.
        QTest::newRow("one day, carried over from every earlier day")
            << "M" << g(12, 2) << g(12, 2) << true << 40.0
            << QStringList{"A -40 0 ", "A -100 100 Alacak"}
            << QStringList{"0,00", "140,00", "100,00", "Alacak", "02.12.2026", "02.12.2026", "2"};
        // With nothing listed the closing balance is the carried one, -90, given as 90,00 on the
        // credit side. The totals are zero, and the two movement dates are replaced by a text.
        QTest::newRow("empty range")
            << "M" << QDate(2027, 1, 1) << QDate(2027, 1, 2) << true << -90.0 << QStringList{}
            << QStringList{"0,00", "0,00", "90,00", "Alacak", s("Giriş Yok"), s("Giriş Yok"), "0"};
    }
    void statement()
    {
        QFETCH(QString, kart);
        QFETCH(QDate, ilk);
        QFETCH(QDate, son);
        QFETCH(bool, ana);
        QFETCH(double, devir);
        QFETCH(QStringList, satir);
        QFETCH(QStringList, alt);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        // Built on the client data object rather than on the connection that wrote the rows, as
        // the next step needs the firm connection Firma opened there.
        AccountStatement e(f.c.context->data);
        e.hesapId = f.db.scalar("SELECT ID FROM chtanim WHERE CHKOD=?", {kart}).toLongLong();
        e.baslangic = ilk;
        e.bitis = son;
        // The account is opened first; whether it is a main account and its title are read after
        // this, and the calculation follows.
        QVERIFY(e.hesapAc());
        QCOMPARE(e.anaHesap(), ana);
        QCOMPARE(e.unvan(), s("ÇAYCI ") + kart);
        QVERIFY2(e.ekstreHesapla(), qPrintable(e.hata()));
        QCOMPARE(e.devir, devir);
        QCOMPARE(satirlar(e), satir);
        // The extra parentheses keep the commas of the braced list from being taken as separators
        // of the macro's arguments.
        QCOMPARE((QStringList{e.t1(), e.t2(), e.t3(), e.t4(), e.ilkTarih(), e.sonTarih(), e.adet()}), alt);
    }

    // The printed layouts: titles, the carried-over row on the start date even without
    // movements, the running balance, the summary band and the page numbers.
    void prints()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        AccountStatement e(f.c.context->data);
        e.hesapId = f.m;
        // A range after the last movement, where the carried-over layout must still print one row:
        // dated the first day, 90,00 in the credit and balance columns.
        e.baslangic = QDate(2027, 1, 1);
        e.bitis = QDate(2027, 1, 2);
        QVERIFY(e.hesapAc());
        QVERIFY(e.ekstreHesapla());
        // A fixed moment, so the line with the print's date and time can be compared literally.
        const QDateTime an(QDate(2027, 1, 3), QTime(9, 30));
        core::ListeBaskisi d = finance::ekstreBaskisi(e, finance::EkstreBaskisi::Devirli, s("DENEME TİCARET"), an);
        QCOMPARE(d.baslik, s("Cari Hesap Ekstresi"));
        QCOMPARE(d.satirlar, (QList<QStringList>{{"01.01.2027", "Devreden Bakiye", "", "", "0,00", "90,00", "90,00", "Alacak"}}));
        QCOMPARE(d.bilgiSatirlari.last(), s("Ekstre Düzenlenme Tarih ve Saati : 03.01.2027 09:30"));

        e.baslangic = g(12, 1);
        e.bitis = g(12, 3);
        // The same statement is computed again for new dates without reopening the account. The
        // rows of the earlier range must be gone: the prints below expect exactly the four
        // movements of 1 and 2 December.
        QVERIFY(e.ekstreHesapla());
        d = finance::ekstreBaskisi(e, finance::EkstreBaskisi::Devirli, s("DENEME TİCARET"), an);
        QStringList bakiyeler;
        // Columns 1, 6 and 7 are description, balance and side. The row that reaches zero has an
        // empty side, so its text ends in a space.
        for (const QStringList& r : d.satirlar)
            bakiyeler << r.at(1) + u' ' + r.at(6) + u' ' + r.at(7);
        QCOMPARE(bakiyeler, (QStringList{"Devreden Bakiye 70,00 Borç", "h50 120,00 Borç", "h-80 40,00 Borç", "h-40 0,00 ",
                                         "h-100 100,00 Alacak"}));
        const core::ListeBaskisi r = finance::ekstreBaskisi(e, finance::EkstreBaskisi::HareketRaporu, s("DENEME TİCARET"), an);
        QCOMPARE(r.baslik, s("Cari Hareket Raporu"));
        QCOMPARE(r.sutunlar.size(), 8);
        QCOMPARE(r.bilgiSatirlari.last(), s("Rapor Düzenlenme Tarih ve Saati : 03.01.2027 09:30"));
        const core::ListeBaskisi x = finance::ekstreBaskisi(e, finance::EkstreBaskisi::Ekstre, s("DENEME TİCARET"), an);
        // Four rows, the movements alone: this layout has no carried-over row, where the
        // carried-over layout gave five for the same statement.
        QCOMPARE(x.satirlar.size(), 4);
        QCOMPARE(x.ozetSatirlari.first(), (QStringList{"", s("İlk Hareket Tarihi : 01.12.2026"), "", "", "50,00", "220,00"}));
        // The page number and the firm's name are no part of the list's rows, so they are looked
        // for in the texts placed on the pages, joined with a bar.
        QString sayfaMetni;
        for (const core::Sayfa& sayfa : core::listeSayfalari(x))
            for (const core::SayfaMetni& m : sayfa)
                sayfaMetni += m.metin + u'|';
        QVERIFY2(sayfaMetni.contains("Sayfa No") && sayfaMetni.contains(s("DENEME TİCARET")), qPrintable(sayfaMetni));
    }

    // The letters' balance sentences, the merge flag and the refused dunning letter.
    void letters_data()
    {
        // The number is cast to finance::Mektup in the test. 0 and 1 are the two wordings of the
        // reconciliation letter and 2 is the dunning letter.
        QTest::addColumn<int>("tur");
        QTest::addColumn<QString>("kart");
        QTest::addColumn<bool>("birlestir");
        QTest::addColumn<QString>("cumle"); // the line that begins with the amount; empty: none
        QTest::addColumn<QString>("taraf");
        // The test clears B's amounts first, so its balance is exactly 0; a zero balance is worded
        // as a debit.
        QTest::newRow("zero balance") << 0 << "B" << false << s("0,00 TL (") << s("BORÇ");
        // Up to 2 December, with B cleared, the group holds M's 100 - 80 and A's -30 - 40 - 100:
        // 20 - 170 = -150, a credit of 150.
        QTest::newRow("main merged over the group") << 0 << "M" << true << s("150,00 TL (") << s("ALACAK");
        // The same card without the merge flag counts its own rows alone, 100 - 80 = 20, so the
        // side changes too.
        QTest::newRow("main alone, second wording") << 1 << "M" << false << s("20,00 TL (") << s("BORÇ");
        // A stands at -170, a credit, and a dunning letter needs a debit. The empty sentence sends
        // the test into its branch for a refused letter.
        QTest::newRow("dunning without debit") << 2 << "A" << false << QString() << QString();
    }
    void letters()
    {
        QFETCH(int, tur);
        QFETCH(QString, kart);
        QFETCH(bool, birlestir);
        QFETCH(QString, cumle);
        QFETCH(QString, taraf);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        // Takes B out of the sums without deleting its rows. This gives the zero-balance case and
        // leaves the merged group with M and A.
        f.db.exec("UPDATE carihareket SET BORC=0,ALACAK=0 WHERE CHID=?", {f.b});
        finance::MektupVerisi v;
        const qint64 id = f.db.scalar("SELECT ID FROM chtanim WHERE CHKOD=?", {kart}).toLongLong();
        QVERIFY(finance::mektupVerisiOku(f.c.context->data, id, birlestir, g(12, 2), s("DENEME TİCARET"), v));
        const QStringList r = finance::mektupSatirlari(finance::Mektup(tur), v);
        // A refused letter is checked twice: mektupSatirlari gives no lines, and mektupYazdir
        // shows one message instead of printing. The return is needed because the checks below
        // read the first line of a letter that has none here.
        if (cumle.isEmpty()) {
            QVERIFY(r.isEmpty());
            ui::DialogSeam::instance().setScripted(true);
            ui::DialogSeam::instance().clear();
            finance::mektupYazdir(finance::Mektup::Ihtarname, id, 0, 0, g(12, 2));
            QCOMPARE(openertest::shownDialogs().size(), 1);
            QVERIFY(openertest::shownDialogs().first().endsWith(s("Seçilen cari kart borç bakiyesi vermemektedir")));
            return;
        }
        QCOMPARE(r.first(), s("MUTABAKAT MEKTUBU"));
        // Finds the balance sentence by the amount in front of " TL (". Lines that begin with
        // "Kay" are passed over, as they may hold an amount in the same form.
        const auto satir = std::find_if(r.begin(), r.end(), [](const QString& t) { return t.contains(" TL (") && !t.startsWith("Kay"); });
        QVERIFY(satir != r.end());
        // The amount in words stands between the two checked ends and is left open here;
        // creditLetter compares the whole sentence.
        QVERIFY2(satir->startsWith(cumle) && satir->endsWith(QStringLiteral(") ") + taraf + s(" bakiyesi vermektedir.")), qPrintable(*satir));
        // The list of reasons for disagreement belongs to the first wording and must be absent
        // from the second.
        QCOMPARE(r.contains(s("MUTABAKATSIZLIK NEDENLERİ  :")), tur == 0);
        QVERIFY(r.join(u' ').contains(s("sayılacığımızı")));
    }

    void creditLetter()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        // The update on the next line clears B's debits of 50 and 10 but not its credits, so the
        // balance is exactly -1250.5. The fraction makes the amount in words cover the part after
        // the comma as well.
        f.hareket(f.b, g(12, 1), 0, 1250.5);
        f.db.exec("UPDATE carihareket SET BORC=0 WHERE CHID=?", {f.b});
        finance::MektupVerisi v;
        QVERIFY(finance::mektupVerisiOku(f.c.context->data, f.b, false, g(12, 31), s("DENEME TİCARET"), v));
        QString yazi;
        // The expected words come from the program's own amount-to-words function, so this test
        // fixes where they stand in the sentence and not how they are spelled.
        core::Tdata::tutarYaziyla(0, yazi, 1250.5);
        QVERIFY(finance::mektupSatirlari(finance::Mektup::Mutabakat, v)
                    .contains(s("1.250,50 TL (") + yazi + s(") ALACAK bakiyesi vermektedir.")));
    }

    // A letter whose balance cannot be read (the movements' table out of reach, the card still
    // readable) is refused with the database's error and shows nothing; it threw through the
    // window's event and ended the program.
    void letterWithUnreadableBalance()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        // Renaming makes every query on the movements fail while chtanim stays readable, so the
        // error arises at the balance and not at the card.
        QVERIFY(f.db.exec("ALTER TABLE carihareket RENAME TO carihareket_yedek"));
        finance::MektupVerisi v;
        QString hata;
        // The merged reading of M is checked here and the unmerged letter of A below, so both ways
        // of summing meet the missing table. The table's name in the error shows that the
        // database's own message came through.
        QVERIFY(!finance::mektupVerisiOku(f.c.context->data, f.m, true, g(12, 2), s("DENEME TİCARET"), v, &hata));
        QVERIFY2(hata.contains(QStringLiteral("carihareket")), qPrintable(hata));
        ui::DialogSeam::instance().setScripted(true);
        ui::DialogSeam::instance().clear();
        finance::mektupYazdir(finance::Mektup::Mutabakat, f.a, 0, 0, g(12, 2));
        QCOMPARE(openertest::shownDialogs().size(), 1);
        QVERIFY2(openertest::shownDialogs().first().contains(QStringLiteral("carihareket")),
                 qPrintable(openertest::shownDialogs().first()));
        // Gives the table its name back, so the database is left with the layout it was opened
        // with.
        QVERIFY(f.db.exec("ALTER TABLE carihareket_yedek RENAME TO carihareket"));
    }

    // The item-detailed print table: an invoice movement followed by its stock lines grouped by
    // code, unit, price and VAT, then its income/expense lines; a movement whose invoice is gone
    // adds none.
    void itemDetailed()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        // The debit is 80.24 whatever the invoice's lines add up to. The lines of SF1 come to
        // 59.00 + 21.24 + 5.83 + 1.46 + 5.90 = 93.43, so a total taken from them instead of from
        // the movement would show.
        const auto fatHareketi = [&](const char* no) {
            return f.db.insert("carihareket", {"CHID", "TARIH", "BORC", "ALACAK", "ACIKLAMA", "TIP", "ISLEMTIPIA", "EVRAKNO"},
                               {f.b, QDateTime(g(12, 4), QTime(0, 0)), 80.24, 0, s("Satış"), "F2", s("Fatura"), no});
        };
        const qint64 h = fatHareketi("SF1");
        fatHareketi("SF2"); // its invoice was deleted
        // CHISLEMID ties the invoice to its movement. SF2 gets no such row, so it is listed as a
        // movement with no lines below it.
        const qint64 fat = f.db.insert("fatura", {"CHISLEMID", "FATURANO", "DURUM"}, {h, "SF1", 1});
        QVERIFY(fat > 0);
        const qint64 cay = f.db.insert("stoktanim", {"STOKKOD", "STOKISIM"}, {s("ÇAY1"), s("Çay 1 kg")});
        // One stock line at 18 % VAT: the amount before tax in FIYATxMIKTAR and TUTAR, the amount
        // with tax in TOTAL. Code, unit and rate are the same on each call, so the price alone
        // decides which lines are grouped.
        const auto satir = [&](double miktar, double fiyat) {
            f.db.insert("stokhareket", {"FATURAID", "STOKID", "BIRIM2", "MIKTAR2", "FIYAT2", "KDVORAN", "FIYATxMIKTAR", "TUTAR", "TOTAL"},
                        {fat, cay, "KG", miktar, fiyat, 18, miktar * fiyat, miktar * fiyat, miktar * fiyat * 1.18});
        };
        satir(2, 10);
        satir(1.5, 12);
        // Has the price of the first line, so the two become one: 2 + 3 = 5 pieces, 50 before tax
        // and 59,00 with it. The line priced 12 between them does not keep them apart.
        satir(3, 10);
        satir(4, 1.2345); // a price kept to four places is printed so, not as 1,23
        // Differs from the line before in the fourth decimal place. Grouping by a price rounded to
        // two places would wrongly join them, as both round to 1,23.
        satir(1, 1.2346);
        f.db.insert("gelirgiderkalem", {"FATURAID", "KALEMKOD", "KALEMISIM", "BIRIM", "MIKTAR", "FIYAT", "KDVORAN", "FIYATxMIKTAR", "TUTAR", "TOTAL"},
                    {fat, "NAK", "Nakliye", "AD", 1, 5, 18, 5, 5, 5.9});
        AccountStatement e(f.c.context->data);
        e.hesapId = f.b;
        // B's movement of 5 December falls in this range as well, which is the last expected row,
        // a debit of 10,00 with no invoice.
        e.baslangic = g(12, 4);
        e.bitis = g(12, 5);
        QVERIFY(e.hesapAc());
        QVERIFY(e.ekstreHesapla());
        db::Dataset t;
        QVERIFY(finance::kalemliTabloDoldur(f.db, e, t));
        QStringList r;
        for (int i = 0; i < t.recordCount(); ++i) {
            QStringList v;
            for (const char* alan : {"EVRAKNO", "BORC", "STOKKOD", "MIKTAR", "BIRIM", "FIYAT", "KDV", "TOTAL"})
                v << t.valueAt(i, t.fieldIndex(QLatin1String(alan))).toString();
            r << v.join(u'|');
        }
        // Movement rows fill the first two columns and leave the item columns empty; item rows do
        // the opposite. A group stands where its first line was entered, so price 10 comes before
        // 12, and the income/expense line follows the stock lines.
        QCOMPARE(r, (QStringList{"SF1|80,24||||||", s("||ÇAY1|5|KG|10,00|18|59,00"), s("||ÇAY1|1,5|KG|12,00|18|21,24"),
                                 s("||ÇAY1|4|KG|1,2345|18|5,83"), s("||ÇAY1|1|KG|1,2346|18|1,46"),
                                 "||NAK|1|AD|5,00|18|5,90", "SF2|80,24||||||", "|10,00||||||"}));
        const core::ListeBaskisi b = finance::ekstreBaskisi(e, finance::EkstreBaskisi::Kalemli, s("DENEME TİCARET"),
                                                             QDateTime::currentDateTime(), &t);
        QCOMPARE(b.baslik, s("Cari Hesap Ekstresi"));
        QCOMPARE(b.satirlar.size(), 8);
        QCOMPARE(b.satirlar.at(1).at(1), s("   ÇAY1 Çay 1 kg"));
        // The count is of movements, 3, although the print has 8 rows.
        QCOMPARE(b.ozetSatirlari.at(2).at(1), s("Har.Sayısı : 3"));
    }

    // A letter with the print flag goes straight to the printer, and carries the firm logo
    // when the main window shows one.
    void letterPrintedWithLogo()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        QImage logo(120, 60, QImage::Format_RGB32);
        logo.fill(Qt::blue);
        // With a logo the first item of the first page is the picture at its own size; without one
        // that item has no picture.
        QCOMPARE(finance::mektupSayfalari({s("İHTARNAME")}, logo).first().first().resim.size(), logo.size());
        QVERIFY(finance::mektupSayfalari({s("İHTARNAME")}, QImage()).first().first().resim.isNull());
        QTemporaryDir klasor;
        const QString ini = QCoreApplication::applicationDirPath() + QStringLiteral("/VELTEntegre.ini");
        // Sends the print into a temporary folder. The QSettings object is a temporary that writes
        // its file when it is destroyed at the end of the statement, so the setting is on disk
        // before the letter is printed.
        QSettings(ini, QSettings::IniFormat).setValue(QStringLiteral("Yazdirma/PdfKlasoru"), klasor.path());
        ui::DialogSeam::instance().setScripted(true);
        ui::DialogSeam::instance().clear();
        // The 1 is the print flag. B owes 50 + 10 = 60 at this date, so the dunning letter is not
        // refused.
        finance::mektupYazdir(finance::Mektup::Ihtarname, f.b, 1, 0, g(12, 31));
        // Removed before the first check, since a failing check returns at once and would leave
        // the settings file pointing to a folder that is deleted with this test.
        QSettings(ini, QSettings::IniFormat).remove(QStringLiteral("Yazdirma/PdfKlasoru"));
        const ui::ShownDialog is = ui::DialogSeam::instance().last();
        QCOMPARE(is.kind + u':' + is.caption, s("yazdir:İHTARNAME"));
        // The recorded print names its file. Its size is read while klasor is alive, because the
        // folder and its contents go with that object.
        QCOMPARE(is.details.size(), 1);
        QVERIFY2(is.details.first().startsWith(klasor.path()) && QFileInfo(is.details.first()).size() > 0,
                 qPrintable(is.details.join(u' ')));
    }

    // Every line of a letter is printed whole: a long paragraph of the dunning letter and a long
    // invoice address wrap inside their boxes (a one-line box cut them at the right margin), and
    // the next line starts below them.
    void letterLinesPrintedWhole_data()
    {
        QTest::addColumn<int>("tur");
        QTest::newRow("reconciliation letter") << 0;
        QTest::newRow("second reconciliation letter") << 1;
        QTest::newRow("dunning letter") << 2;
    }
    void letterLinesPrintedWhole()
    {
        QFETCH(int, tur);
        finance::MektupVerisi v;
        v.unvan = s("ÇAĞLAYAN GIDA İTHALAT İHRACAT SANAYİ VE TİCARET LİMİTED ŞİRKETİ");
        v.adres = s("Küçükçekmece İstasyon Mahallesi Şehit Öğretmen Şükrü Güneş Caddesi Gülbahçe Sokak No: 123/4 "
                    "Daire 56 Kat 7 Organize Sanayi Bölgesi Yanı Üsküdar İstanbul Türkiye 34000");
        v.firma = s("DENEME TİCARET");
        // Positive, a debit, or the dunning letter would have no lines to measure.
        v.bakiye = 12345678.9;
        v.tarih = g(12, 31);
        const QStringList satirlar = finance::mektupSatirlari(finance::Mektup(tur), v);
        QVERIFY(!satirlar.isEmpty());
        QString metinler;
        for (const core::Sayfa& sayfa : finance::mektupSayfalari(satirlar, QImage())) {
            // The lowest point reached so far on this page; it starts again at 0 on each new page.
            int sonraki = 0;
            for (const core::SayfaMetni& m : sayfa) {
                const QFontMetricsF olcu(core::sayfaYazisi(m));
                // A wrapping text is measured at its box's width with practically unlimited
                // height, which gives the height it really needs; a one-line text is measured by
                // its full width. Either must fit the box the page gives it.
                const QRectF kapladigi = m.kaydir
                    ? olcu.boundingRect(QRectF(0, 0, m.genislik, 1e6), Qt::AlignLeft | Qt::TextWordWrap, m.metin)
                    : QRectF(0, 0, olcu.horizontalAdvance(m.metin), olcu.height());
                QVERIFY2(kapladigi.width() <= m.genislik && kapladigi.height() <= m.yukseklik, qPrintable(m.metin));
                QVERIFY2(m.y >= sonraki, qPrintable(m.metin));
                // A box may end at most one line height below kSayfaAlt.
                QVERIFY(m.y + m.yukseklik <= core::kSayfaAlt + core::kSayfaSatiri);
                sonraki = m.y + m.yukseklik;
                metinler += m.metin + u'\n';
            }
        }
        // Joined in page order, the printed texts must equal the letter's lines, so a line that is
        // lost, doubled, cut or moved is noticed.
        QCOMPARE(metinler, satirlar.join(u'\n') + u'\n');
    }

    // Movements in the day: one late on the last day of the range is listed, one late on the
    // day before the start is carried over, one just after midnight of the day after is left out.
    void movementsWithinTheDay()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        // A card of its own, made its own main account, so the fixture's movements do not enter
        // the sums.
        const qint64 k = f.kart("SAAT", 0);
        f.db.exec("UPDATE chtanim SET ANACHID=ID WHERE ID=?", {k});
        const auto hareket = [&](const QDateTime& an, double borc, double alacak) {
            f.db.insert("carihareket", {"CHID", "TARIH", "BORC", "ALACAK"}, {k, an, borc, alacak});
        };
        // One second before the range starts: carried over, not listed.
        hareket(QDateTime(g(12, 9), QTime(23, 59, 59)), 1234.5, 0);
        hareket(QDateTime(g(12, 10), QTime(0, 0)), 0, 12.5);
        hareket(QDateTime(g(12, 12), QTime(17, 45)), 12345678.9, 0);
        // One second past midnight after the last day. An end compared as less than or equal to
        // the next midnight would pass this row's neighbour but not this one, and the 99 would
        // show in the totals.
        hareket(QDateTime(g(12, 13), QTime(0, 0, 1)), 99, 0);
        AccountStatement e(f.c.context->data);
        e.hesapId = k;
        e.baslangic = g(12, 10);
        e.bitis = g(12, 12);
        QVERIFY(e.hesapAc());
        QVERIFY(e.ekstreHesapla());
        QCOMPARE(e.devir, 1234.5);
        // Six significant digits hide the end of the large figures here, so the exact closing
        // balance is checked in the next comparison: 1234.50 - 12.50 + 12345678.90 =
        // 12.346.900,90.
        QCOMPARE(satirlar(e), (QStringList{"SAAT -12.5 1222 Borç", "SAAT 1.23457e+07 1.23469e+07 Borç"}));
        QCOMPARE((QStringList{e.t1(), e.t2(), e.t3(), e.t4(), e.ilkTarih(), e.sonTarih()}),
                 (QStringList{"12.345.678,90", "12,50", "12.346.900,90", s("Borç"), "10.12.2026", "12.12.2026"}));
    }

    // Big amounts are printed whole in every layout: no value of the rows or the summary band is
    // cut with "…", and the balance row shows its amount with its side (the item-detailed
    // layout's narrow title column cut "Alacak" off). Column titles may be shortened.
    void bigAmountsPrintedWhole_data()
    {
        QTest::addColumn<int>("tur");
        QTest::addColumn<double>("borc");
        QTest::addColumn<QString>("bakiye");
        // Each layout gets three debits against the same credit of 123456789.12. 98765432.10
        // leaves a credit of 24.691.357,02, 123580245.90 a debit of 123.456,78, and the equal
        // amount leaves 0,00 with no side.
        for (const auto& [ad, tur] : {std::pair{"movement report", finance::EkstreBaskisi::HareketRaporu},
                                      std::pair{"statement", finance::EkstreBaskisi::Ekstre},
                                      std::pair{"item-detailed", finance::EkstreBaskisi::Kalemli},
                                      std::pair{"carried over", finance::EkstreBaskisi::Devirli}}) {
            QTest::addRow("%s, credit balance", ad) << int(tur) << 98765432.1 << s("24.691.357,02 Alacak");
            QTest::addRow("%s, debit balance", ad) << int(tur) << 123580245.9 << s("123.456,78 Borç");
            QTest::addRow("%s, no balance", ad) << int(tur) << 123456789.12 << s("0,00");
        }
    }
    void bigAmountsPrintedWhole()
    {
        QFETCH(int, tur);
        QFETCH(double, borc);
        QFETCH(QString, bakiye);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        const qint64 k = f.kart("BUYUK", 0);
        f.db.exec("UPDATE chtanim SET ANACHID=ID WHERE ID=?", {k});
        for (const auto& [b, a] : {std::pair{borc, 0.0}, std::pair{0.0, 123456789.12}})
            f.db.insert("carihareket", {"CHID", "TARIH", "BORC", "ALACAK", "ACIKLAMA", "ISLEMTIPIA"},
                        {k, QDateTime(g(12, 3), QTime(10, 0)), b, a, s("Şükrü Öğün ıslak çay"), s("Fatura")});
        AccountStatement e(f.c.context->data);
        e.hesapId = k;
        e.baslangic = g(12, 1);
        e.bitis = g(12, 31);
        QVERIFY(e.hesapAc());
        QVERIFY(e.ekstreHesapla());
        db::Dataset t;
        // Filled for each layout, though the item table concerns the item-detailed one. The
        // movements are marked as invoices but have no invoice row, so no item lines are added.
        QVERIFY(finance::kalemliTabloDoldur(f.db, e, t));
        const core::ListeBaskisi b = finance::ekstreBaskisi(e, finance::EkstreBaskisi(tur), s("DENEME TİCARET"),
                                                             QDateTime(g(12, 31), QTime(9, 0)), &t);
        QStringList basliklar, kesik;
        for (const core::ListeSutunu& c : b.sutunlar)
            basliklar << c.baslik;
        QMap<int, QStringList> satirlar; // the printed lines by their height on the page
        for (const core::Sayfa& sayfa : core::listeSayfalari(b))
            for (const core::SayfaMetni& m : sayfa) {
                satirlar[m.y] << m.metin;
                // A shortened column title is allowed. The text without its last character, the
                // "…", must be the beginning of one of the titles; otherwise a cut text counts as
                // a cut value.
                const bool baslik = std::any_of(basliklar.cbegin(), basliklar.cend(),
                                                [&m](const QString& c) { return c.startsWith(m.metin.chopped(1)); });
                if (m.metin.contains(u'…') && !baslik)
                    kesik << m.metin;
            }
        QVERIFY2(kesik.isEmpty(), qPrintable(kesik.join(u'|')));
        QString son; // the summary's balance row, the last line naming it
        // QMap runs through the heights from top to bottom and each match replaces the one before,
        // so the lowest line remains. That matters because a column may also be titled "Bakiye",
        // and its title line matches too.
        for (const QStringList& satir : satirlar)
            if (satir.contains(QStringLiteral("Bakiye"))
                || std::any_of(satir.cbegin(), satir.cend(), [](const QString& m) { return m.startsWith("Bakiye :"); }))
                son = satir.join(u' ').simplified();
        // Amount and side are looked for separately, as a layout may print them as two texts. For
        // a zero balance there is just the amount.
        for (const QString& parca : bakiye.split(u' '))
            QVERIFY2(son.contains(parca), qPrintable(son));
        QString hepsi;
        for (const QStringList& satir : satirlar)
            hepsi += satir.join(u'|') + u'\n';
        for (const QString& tutar : {grid::formatNumber(borc, 2, true), s("123.456.789,12")})
            QVERIFY2(hepsi.contains(tutar), qPrintable(hepsi));
    }

    // The item-detailed statement prints a line's unit whole: "ADET" came out as "AD…" in the
    // unit column.
    void itemUnitsPrintedWhole()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        const qint64 h = f.db.insert("carihareket", {"CHID", "TARIH", "BORC", "ACIKLAMA", "ISLEMTIPIA", "EVRAKNO"},
                                     {f.b, QDateTime(g(12, 4), QTime(14, 0)), 1234.5, s("Satış"), s("Fatura"), "SF9"});
        const qint64 fat = f.db.insert("fatura", {"CHISLEMID", "FATURANO", "DURUM"}, {h, "SF9", 1});
        const QStringList birimler{"ADET", "PAKET", s("KOLİ"), s("LİTRE"), "KG"};
        // A stock card for each unit keeps the lines apart, since lines are grouped by code and
        // unit among others, and each unit must appear in print by itself.
        for (const QString& birim : birimler) {
            const qint64 stok = f.db.insert("stoktanim", {"STOKKOD", "STOKISIM"}, {birim, s("Çay ") + birim});
            f.db.insert("stokhareket", {"FATURAID", "STOKID", "BIRIM2", "MIKTAR2", "FIYAT2", "KDVORAN", "FIYATxMIKTAR", "TUTAR", "TOTAL"},
                        {fat, stok, birim, 1234.5, 1, 20, 1234.5, 1234.5, 1481.4});
        }
        // The narrower price and amount columns still print a four-place price and big amounts whole.
        const qint64 pahali = f.db.insert("stoktanim", {"STOKKOD", "STOKISIM"}, {"ALTIN", s("Altın")});
        // 100 x 12345.6789 = 1234567.89, and with 20 % VAT 1481481.47: a price with four decimal
        // places next to amounts in the millions.
        f.db.insert("stokhareket", {"FATURAID", "STOKID", "BIRIM2", "MIKTAR2", "FIYAT2", "KDVORAN", "FIYATxMIKTAR", "TUTAR", "TOTAL"},
                    {fat, pahali, "GR", 100, 12345.6789, 20, 1234567.89, 1234567.89, 1481481.47});
        AccountStatement e(f.c.context->data);
        e.hesapId = f.b;
        // A single day on which the fixture has no movement, so the print holds this invoice and
        // its lines.
        e.baslangic = e.bitis = g(12, 4);
        QVERIFY(e.hesapAc());
        QVERIFY(e.ekstreHesapla());
        db::Dataset t;
        QVERIFY(finance::kalemliTabloDoldur(f.db, e, t));
        const core::ListeBaskisi b = finance::ekstreBaskisi(e, finance::EkstreBaskisi::Kalemli, s("DENEME TİCARET"),
                                                             QDateTime(g(12, 4), QTime(15, 0)), &t);
        QStringList basilan;
        for (const core::Sayfa& sayfa : core::listeSayfalari(b))
            for (const core::SayfaMetni& m : sayfa)
                basilan << m.metin;
        // QStringList::contains compares whole texts, so a shortened "AD…" or a unit joined to
        // another text would not count.
        for (const QString& birim : birimler)
            QVERIFY2(basilan.contains(birim), qPrintable(basilan.join(u'|')));
        // The quantity is printed without a thousands separator, 1234,5, while price and amounts
        // have one.
        for (const char* metin : {"1234,5", "12.345,6789", "1.234.567,89", "1.481.481,47"})
            QVERIFY2(basilan.contains(QLatin1String(metin)), qPrintable(basilan.join(u'|')));
    }

    // Every layout prints a 16-character invoice number whole, in a smaller size where its
    // column is narrow: it came out as "ABC20260…" (the item-detailed one "ABC2…"), a number
    // no document of the account carries.
    void documentNumbersPrintedWhole_data()
    {
        QTest::addColumn<int>("tur");
        QTest::newRow("movement report") << int(finance::EkstreBaskisi::HareketRaporu);
        QTest::newRow("statement") << int(finance::EkstreBaskisi::Ekstre);
        QTest::newRow("item-detailed") << int(finance::EkstreBaskisi::Kalemli);
        QTest::newRow("carried over") << int(finance::EkstreBaskisi::Devirli);
    }
    void documentNumbersPrintedWhole()
    {
        QFETCH(int, tur);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        // Two numbers of 16 characters, one with a Turkish letter, and a short one that fits
        // without a smaller size.
        const QStringList numaralar{"ABC2026000000123", s("ŞBE2026000004567"), "MK-7"};
        for (const QString& no : numaralar)
            f.db.insert("carihareket", {"CHID", "TARIH", "BORC", "ALACAK", "ACIKLAMA", "ISLEMTIPIA", "EVRAKNO"},
                        {f.b, QDateTime(g(12, 4), QTime(10, 0)), 1234.5, 0.0, s("Aralık satışı çay"), s("Fatura"), no});
        AccountStatement e(f.c.context->data);
        e.hesapId = f.b;
        e.baslangic = e.bitis = g(12, 4);
        QVERIFY(e.hesapAc());
        QVERIFY(e.ekstreHesapla());
        db::Dataset t;
        QVERIFY(finance::kalemliTabloDoldur(f.db, e, t));
        const core::ListeBaskisi b = finance::ekstreBaskisi(e, finance::EkstreBaskisi(tur), s("DENEME TİCARET"),
                                                             QDateTime(g(12, 4), QTime(15, 0)), &t);
        QStringList basilan;
        for (const core::Sayfa& sayfa : core::listeSayfalari(b))
            for (const core::SayfaMetni& m : sayfa) {
                basilan << m.metin;
                // Drawn in the font the page gives it, the number holds its box.
                if (numaralar.contains(m.metin))
                    QVERIFY2(QFontMetricsF(core::sayfaYazisi(m)).horizontalAdvance(m.metin) <= m.genislik, qPrintable(m.metin));
            }
        for (const QString& no : numaralar)
            QVERIFY2(basilan.count(no) == 1, qPrintable(basilan.join(u'|')));
    }

    void missingCard()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        AccountStatement e(f.c.context->data);
        // 50 above the last card added, so no card has this ID. Opening must fail and leave a
        // message for the user.
        e.hesapId = f.z1 + 50;
        QVERIFY(!e.hesapAc());
        QVERIFY(!e.hata().isEmpty());
    }

    // Two workstations computing at the same time each see only their own rows.
    void twoConnections()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma f(tdb->connection(), tdb->connectionText());
        // A second client data object with a connection of its own to the same database, as
        // another workstation would have.
        core::Tdata ikinci;
        QVERIFY(ikinci.baglan(tdb->connectionText()));
        AccountStatement bir(f.c.context->data), iki(ikinci);
        bir.hesapId = f.m;
        iki.hesapId = f.a;
        for (AccountStatement* e : {&bir, &iki}) {
            e->baslangic = g(12, 1);
            e->bitis = g(12, 3);
            QVERIFY(e->hesapAc());
        }
        QVERIFY(bir.ekstreHesapla());
        QVERIFY(iki.ekstreHesapla());
        // The first statement is computed again after the second. It must replace its own rows,
        // giving 4 and not 8, and leave alone those of the other connection, which are read
        // afterwards.
        QVERIFY(bir.ekstreHesapla());
        QCOMPARE(bir.adet(), QStringLiteral("4"));
        QCOMPARE(iki.adet(), QStringLiteral("2"));
        QCOMPARE(satirlar(iki), (QStringList{"A -40 70 Alacak", "A -100 170 Alacak"}));
    }
};

QTEST_MAIN(TestAccountStatement)
#include "test_account_statement.moc"
