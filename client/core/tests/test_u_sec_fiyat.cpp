// Price-list, price, campaign and barcode-template pickers on a firm database of each engine, on
// the real picker windows offscreen: the rows listed, the free entry of the price pickers and the
// values returned (-1 for no price, so that a chosen 0 stays 0).
#include "sec_test_yardim.h"

#include "u_sec.h"
#include "sec_tanim.h"
#include "u_sec_fiyat.h"

#include "dbupdate/firm_test_database.h"

#include <QDateTime>
#include <QTest>

using namespace sectest;

namespace {

// Titles with Turkish letters are narrow literals holding UTF-8 bytes, so the decoding is spelled
// out before they are compared with the window's texts.
QString s(const char* t) { return QString::fromUtf8(t); }

// Midnight, so movements and validity dates differ by their day alone and the time plays no part
// in the order.
QDateTime gun(int yil, int ay, int g) { return QDateTime(QDate(yil, ay, g), QTime(0, 0)); }

// A stock with FIYAT1 10 and FIYATALIS 7, two accounts (the second with a special price), an
// active list with a price of 9, a list with a price of 0 and a passive list.
struct Fiyatlar {
    // The IDs stay 0 until yaz() has run; afterwards they serve both as foreign keys for further
    // rows and as the expected results of the pickers.
    qint64 stok = 0, cari = 0, ozelCari = 0, listeA = 0, listeB = 0, listeP = 0;

    // The stock, the accounts and the lists go in first, because the price lines at the end store
    // their IDs.
    void yaz(db::Connection& c)
    {
        stok = kaydet(c, "stoktanim", {"STOKKOD", "STOKISIM", "FIYAT1", "FIYATALIS", "AKTIF"}, {"S1", "STOK BIR", 10, 7, 1});
        cari = kaydet(c, "chtanim", {"CHKOD", "CHUNVAN"}, {"120.1", "CARI BIR"});
        ozelCari = kaydet(c, "chtanim", {"CHKOD", "CHUNVAN"}, {"120.2", "CARI IKI"});
        listeA = kaydet(c, "fiyatliste", {"KOD", "ISIM", "AKTIF", "SM"}, {"LA", "LISTE A", 1, 0});
        listeB = kaydet(c, "fiyatliste", {"KOD", "ISIM", "AKTIF", "SM"}, {"LB", "LISTE B", 1, 0});
        listeP = kaydet(c, "fiyatliste", {"KOD", "ISIM", "AKTIF", "SM"}, {"LP", "LISTE PASIF", 0, 0});
        kaydet(c, "fiyatlistekalem", {"FIYATLISTEID", "STOKID", "FIYAT"}, {listeA, stok, 9});
        // A line with price 0 is the counterpart of list A's 9: stokFiyati() expects LISTE A among
        // the rows but not LISTE B, so a list without a real price is not offered.
        kaydet(c, "fiyatlistekalem", {"FIYATLISTEID", "STOKID", "FIYAT"}, {listeB, stok, 0});
        // Bound to the second account only, so the same stock must show one row more for ozelCari
        // than for cari.
        kaydet(c, "fiyat", {"STOKID", "CHID", "SATISFIYAT"}, {stok, ozelCari, 8.5});
    }
};

} // namespace

// QtTest runs the private slots one by one. Those that need rows open a database and fill it
// themselves, so no slot relies on what an earlier one left behind and a new one can go anywhere.
class TestUSecFiyat : public QObject {
    Q_OBJECT
private slots:

    void stokFiyati()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fiyatlar f;
        f.yaz(tdb->connection());
        // The rows are written before the environment and the window exist. Declared after tdb, o
        // is also destroyed before it.
        Ortam o(*tdb);
        Gorunum g;
        double fiyat = 0;
        pencereyle([&] { fiyat = sec_stokfiyati(f.cari, f.stok); }, resimle("sec_stokfiyati", iptal()), &g);
        QCOMPARE(g.baslik, s("Fiyat Seçimi"));
        QCOMPARE(g.kolonlar, QStringList({s("Açıklama"), "Fiyat"}));
        // The order is fixed: the purchase price, the five sale prices, the retail price, then the
        // price lists. The stock's own prices are listed even when they are 0, unlike a price
        // list's 0.
        QCOMPARE(g.kolonDegerleri(0), QStringList({s("Alış Fiyatı"), "Fiyat 1", "Fiyat 2", "Fiyat 3", "Fiyat 4", "Fiyat 5",
                                                   s("Perakende Satış Fiyatı"), "LISTE A"}));
        // The cells are texts, so they are turned into numbers first; the check then does not hang
        // on how many decimals the window shows.
        QList<double> degerler;
        for (const QString& d : g.kolonDegerleri(1))
            degerler << sayi(d);
        // 7 is FIYATALIS and 10 is FIYAT1. The five zeros are Fiyat 2 to 5 and the retail price,
        // which yaz() leaves unset, and 9 is the line of list A.
        QCOMPARE(degerler, QList<double>({7, 10, 0, 0, 0, 0, 0, 9}));
        QCOMPARE(fiyat, -1.0); // Esc

        // Free entry: the typed price with a decimal comma; a listed 0 stays 0; a chosen row.
        const struct {
            // Each case pairs what the user does in the window with the price the call must then
            // return.
            Eylem eylem;
            double beklenen;
        } secimler[] = {{yaz("12,5"), 12.5}, {yaz("12.5"), 12.5}, {sec(0, "Fiyat 2"), 0}, {sec(0, "LISTE A"), 9},
                        {yaz("ABC"), 0}};
        // Text that is no number, such as ABC, gives 0 like a chosen row without a price. Only
        // leaving the window gives -1, so a caller has to test for -1 and not for 0.
        for (const auto& x : secimler) {
            pencereyle([&] { fiyat = sec_stokfiyati(f.cari, f.stok); }, x.eylem, &g);
            QCOMPARE(fiyat, x.beklenen);
        }

        // The account with a special price sees it, after the retail price.
        pencereyle([&] { fiyat = sec_stokfiyati(f.ozelCari, f.stok); }, sec(0, s("Cari Özel Fiyatı")), &g);
        // mid(6) skips the purchase price and Fiyat 1 to 5, at indexes 0 to 5, so the comparison
        // starts at the retail price.
        QCOMPARE(g.kolonDegerleri(0).mid(6), QStringList({s("Perakende Satış Fiyatı"), s("Cari Özel Fiyatı"), "LISTE A"}));
        QCOMPARE(fiyat, 8.5);
    }

    // The stock, account, price-list and campaign-line IDs are bound to the statements, in the
    // order of their '?', none written into the SQL.
    void fiyatSecicileriIdleriBaglar()
    {
        // Long, distinct numbers, because the test searches the SQL text for them: an ID such as 1
        // would also be found inside a column name like FIYAT1.
        const qint64 stok = 987654321, cari = 123456789, liste = 555444333, kalem1 = 111222333, kalem2 = 777888999;
        const struct {
            core::SecTanim tanim;
            // The values in the order of the placeholders. The price statement takes ten: the
            // stock eight times, then the account, then the stock once more. Moving a part of that
            // statement means moving its values too.
            QVariantList baglananlar;
        } durumlar[] = {
            {core::stokFiyatiTanimi(cari, stok), {stok, stok, stok, stok, stok, stok, stok, stok, cari, stok}},
            {core::oncekiFiyatTanimi(cari, stok, true), {cari, stok}},
            {core::oncekiFiyatTumTanimi(stok), {stok}},
            {core::fiyatAltListeTanimi(false, liste), {liste}},
            {core::uygunKampanyaTanimi({kalem1, kalem2}, QString()), {kalem1, kalem2}},
        };
        // Only the definitions are built here, so this test needs neither a database nor a window.
        for (const auto& d : durumlar) {
            const QString sql = d.tanim.sqlMetni();
            // Each statement is searched for all five IDs, not just its own, which keeps the check
            // the same for every row of the table.
            for (const qint64 id : {stok, cari, liste, kalem1, kalem2})
                QVERIFY2(!sql.contains(QString::number(id)), qPrintable(sql));
            QCOMPARE(d.tanim.baglananlar(), d.baglananlar);
            // Catches a placeholder without a value and a value without a placeholder. The
            // campaign statement has to grow with its list: two line IDs, two '?'.
            QCOMPARE(sql.count(u'?'), d.baglananlar.size());
        }
    }

    void oncekiFiyatlar()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        Fiyatlar f;
        f.yaz(c);
        // One column list for all the movements, so the rows below differ only in account, kind,
        // date, document, quantity and price.
        const QStringList alanlar = {"STOKID", "CHID", "TIP", "TARIH", "EVRAKNO", "MIKTAR2", "FATURAFIYAT2"};
        kaydet(c, "stokhareket", alanlar, {f.stok, f.cari, "F2", gun(2024, 1, 5), "SAT-1", 2, 11});
        kaydet(c, "stokhareket", alanlar, {f.stok, f.cari, "F2", gun(2024, 2, 5), "SAT-2", 3, 12});
        // F1 is a purchase and F2 a sale, as the kind texts checked further down show. Its date
        // lies between SAT-1 and SAT-2, so a list over both kinds has to mix them by date.
        kaydet(c, "stokhareket", alanlar, {f.stok, f.cari, "F1", gun(2024, 1, 9), "ALIS-1", 5, 6.25});
        // The other account's sale: it must be missing from the lists of f.cari and come first in
        // the list over all accounts.
        kaydet(c, "stokhareket", alanlar, {f.stok, f.ozelCari, "F2", gun(2024, 3, 1), "SAT-3", 1, 13});
        // It has the latest date of all, so it would stand at the top of a list that let its kind
        // through.
        kaydet(c, "stokhareket", alanlar, {f.stok, f.cari, "I2", gun(2024, 3, 2), "IRS-1", 1, 14}); // a waybill
        Ortam o(*tdb);
        Gorunum g;
        double fiyat = 0;
        // With false the sales are listed, with true the purchases. The older row is chosen on
        // purpose: 11 can only come from SAT-1, while the top row would give 12.
        pencereyle([&] { fiyat = sec_oncekifiyat(f.cari, f.stok, false); }, resimle("sec_oncekifiyat", sec(1, "SAT-1")), &g);
        QCOMPARE(g.baslik, s("Önceki Hareketlere Göre Fiyat Seçimi"));
        // Only the leading four columns are pinned; further columns do not affect this test.
        QCOMPARE(g.kolonlar.mid(0, 4), QStringList({"Tarih", "Evrak No", "Miktar", "Fiyat"}));
        QCOMPARE(g.kolonDegerleri(1), QStringList({"SAT-2", "SAT-1"}));
        QCOMPARE(fiyat, 11.0);
        pencereyle([&] { fiyat = sec_oncekifiyat(f.cari, f.stok, true); }, ilkSatiriSec(), &g);
        QCOMPARE(g.kolonDegerleri(1), QStringList({"ALIS-1"}));
        QCOMPARE(fiyat, 6.25);

        // This variant takes no account and lists both kinds, so account and kind get columns of
        // their own. The cancel must replace the 6.25 still held from the previous call with -1.
        pencereyle([&] { fiyat = sec_oncekifiyattum(f.stok); }, iptal(), &g);
        QCOMPARE(g.kolonlar.mid(0, 4), QStringList({"Tarih", s("İşl.Tip."), "Cari Hesap", "Evrak No"}));
        // Newest first across accounts and kinds: 1 March, 5 February, 9 January, 5 January.
        QCOMPARE(g.kolonDegerleri(3), QStringList({"SAT-3", "SAT-2", "ALIS-1", "SAT-1"}));
        QCOMPARE(g.kolonDegerleri(1), QStringList({s("Satış"), s("Satış"), s("Alış"), s("Satış")}));
        QCOMPARE(g.kolonDegerleri(2).value(0), "CARI IKI");
        QCOMPARE(fiyat, -1.0);
    }

    void fiyatListeleri()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        Fiyatlar f;
        f.yaz(c);
        const QStringList alanlar = {"FIYATLISTEID", "ACIKLAMA", "ILKTARIH", "SONTARIH", "ONCELIK", "AKTIF"};
        // Null dates mean no limit on that side; the picker shows them as a text instead of an
        // empty cell.
        kaydet(c, "fiyataltliste", alanlar, {f.listeA, "SINIRSIZ", QVariant(), QVariant(), 1, 1});
        kaydet(c, "fiyataltliste", alanlar, {f.listeA, "YIL", gun(2024, 1, 5), gun(2024, 12, 31), 2, 1});
        // Inactive, so it is listed only when passive rows are asked for, yet it still counts in
        // the sub-list number of its price list.
        kaydet(c, "fiyataltliste", alanlar, {f.listeA, "ESKI", gun(2023, 1, 1), gun(2023, 6, 30), 3, 0});
        // Belongs to list B and must not show among the sub-lists of list A. Its start without an
        // end gives the half-open case checked in the list picker.
        kaydet(c, "fiyataltliste", alanlar, {f.listeB, "BASKA", gun(2024, 2, 1), QVariant(), 1, 1});
        Ortam o(*tdb);

        Gorunum g;
        qint64 secilen = 0;
        pencereyle([&] { secilen = sec_fiyataltliste(QString(), false, false, f.listeA); },
                   resimle("sec_fiyataltliste", sec(0, "YIL")), &g);
        QCOMPARE(g.baslik, "Fiyat Alt Listeleri");
        QStringList satirlar; // no order line: the engine's order
        for (const QStringList& r : g.satirlar)
            satirlar << r.join(u'/');
        // Both sides are in sorted order, so the comparison holds whatever order the engine
        // returns the rows in.
        satirlar.sort();
        QCOMPARE(satirlar, QStringList({s("SINIRSIZ/<Sınırsız>/<Sınırsız>/1"), "YIL/05.01.2024/31.12.2024/2"}));
        QVERIFY(secilen > 0);
        // The IDs of the sub-lists were not kept when they were written, so the returned one is
        // checked by reading its row back.
        QCOMPARE(c.scalar(QString("SELECT ACIKLAMA FROM fiyataltliste WHERE ID=%1").arg(secilen)).toString(), "YIL");
        // The third argument adds the inactive rows: SINIRSIZ, YIL and ESKI make 3.
        pencereyle([&] { sec_fiyataltliste(QString(), false, true, f.listeA); }, iptal(), &g);
        QCOMPARE(g.satirlar.size(), 3);

        // The lists with their sub-list count and the newest sub-list's dates.
        pencereyle([&] { secilen = sec_fiyatlistesi(QString(), false, false); }, sec(0, "LB"), &g);
        QCOMPARE(g.baslik, "Fiyat Listeleri");
        QCOMPARE(g.kolonDegerleri(0), QStringList({"LA", "LB"}));
        // List A has 3 because the inactive ESKI is counted along with the two active ones.
        QCOMPARE(g.kolonDegerleri(2), QStringList({"3", "1"}));
        QVERIFY2(g.satirlar[1][3].contains("2024"), qPrintable(g.satirlar[1][3]));
        QCOMPARE(g.satirlar[1][4], QString()); // its newest sub-list is open-ended
        QCOMPARE(secilen, f.listeB);
        pencereyle([&] { sec_fiyatlistesi(QString(), false, true); }, iptal(), &g);
        QCOMPARE(g.kolonDegerleri(0), QStringList({"LA", "LB", "LP"}));

        // The purchase row comes first and gives -1.
        pencereyle([&] { secilen = sec_fiyatlistesialisli(QString(), false, false); }, ilkSatiriSec(), &g);
        QCOMPARE(g.kolonDegerleri(1), QStringList({s("<Alış Fiyat Listesi>"), "LISTE A", "LISTE B"}));
        QCOMPARE(secilen, qint64(-1));
        // With the passive lists included, LP can be chosen and gives its own ID, so the special
        // result belongs to the purchase row alone.
        pencereyle([&] { secilen = sec_fiyatlistesialisli(QString(), false, true); }, sec(1, "LISTE PASIF"), &g);
        QCOMPARE(secilen, f.listeP);
        // A cancel gives 0, which callers must keep apart from the -1 of the purchase row.
        pencereyle([&] { secilen = sec_fiyatlistesialisli(QString(), false, true); }, iptal(), &g);
        QCOMPARE(secilen, 0);
    }

    void kampanyalar()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        Fiyatlar f;
        f.yaz(c);
        const qint64 aktif = kaydet(c, "kampanyatanim", {"KOD", "ISIM", "ACIKLAMA", "AKTIF"}, {"K1", "BAHAR", "YUZDE ON", 1});
        const qint64 pasif = kaydet(c, "kampanyatanim", {"KOD", "ISIM", "AKTIF"}, {"K2", "KIS", 0});
        const QStringList alanlar = {"KAMPANYAID", "TIP", "STOKID"};
        const qint64 l3 = kaydet(c, "kampanyatanimkalem", alanlar, {aktif, 5, f.stok});
        // The line itself is like l9 in kind, but its campaign is inactive.
        const qint64 l8 = kaydet(c, "kampanyatanimkalem", alanlar, {pasif, 7, f.stok});
        // A line without a stock; it must still be listed, so the stock name may not be a
        // condition for the row.
        const qint64 l9 = kaydet(c, "kampanyatanimkalem", alanlar, {aktif, 7, QVariant()});
        const qint64 l1 = kaydet(c, "kampanyatanimkalem", alanlar, {aktif, 1, f.stok}); // a kind not offered here
        Ortam o(*tdb);

        Gorunum g;
        // A start value no picker returns, so a result that was never assigned would not pass for
        // an empty selection.
        QString secilen = "x";
        // Three lines are offered and one row is left: l8 falls out with its inactive campaign and
        // l1 by its kind. The code is in column 1 of this ticking list, not in column 0 as in the
        // single-choice ones.
        pencereyle([&] { secilen = sec_uygunkampanya({l3, l8, l1}, QString()); },
                   resimle("sec_uygunkampanya", tikle(1, {"K1"})), &g);
        QCOMPARE(g.baslik, s("Uygun Kampanya Kartları"));
        QCOMPARE(g.kolonDegerleri(1), QStringList({"K1"}));
        QCOMPARE(g.satirlar[0].mid(2), QStringList({"BAHAR", "YUZDE ON", "STOK BIR"}));
        QCOMPARE(secilen, QString("%1|").arg(l3)); // a campaign line's ID, not the campaign's
        // Selected IDs travel as text, each followed by '|', in the same form for the preselection
        // and the result.
        pencereyle([&] { secilen = sec_uygunkampanya({l3, l9}, QString("%1|").arg(l9)); }, ilkSatiriSec(), &g);
        QCOMPARE(g.satirlar.size(), 2);
        QCOMPARE(secilen, QString("%1|").arg(l9)); // the preselection stays ticked
        // No line IDs must give an empty list, not every campaign.
        pencereyle([&] { secilen = sec_uygunkampanya({}, QString()); }, iptal(), &g);
        QCOMPARE(g.satirlar.size(), 0);
        QCOMPARE(secilen, QString());

        qint64 kampanya = 0;
        pencereyle([&] { kampanya = sec_kampanya(QString(), false, false); }, ilkSatiriSec(), &g);
        QCOMPARE(g.kolonDegerleri(0), QStringList({"K1"}));
        QCOMPARE(kampanya, aktif);
        // The text K2 fits one card, so its ID comes back without a window. K2 is inactive and is
        // found because the last argument lets passive cards in.
        pencereyle([&] { kampanya = sec_kampanya("K2", true, true); }, iptal(), &g);
        QVERIFY(!g.acildi);
        QCOMPARE(kampanya, pasif);
    }

    void barkodSablonlari()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        const qint64 b1 = kaydet(c, "barkodtanim", {"KOD", "ISIM", "AKTIF"}, {"B1", "TERAZI", 1});
        const qint64 b2 = kaydet(c, "barkodtanim", {"KOD", "ISIM", "AKTIF"}, {"B2", "RAF", 1});
        const qint64 b3 = kaydet(c, "barkodtanim", {"KOD", "ISIM", "AKTIF"}, {"B3", "ESKI", 0});
        QVERIFY(b1 > 0 && b3 > 0);
        Ortam o(*tdb);
        Gorunum g;
        qint64 secilen = 0;
        // The argument order differs from the neighbouring pickers: the passive flag is second and
        // the initial key third.
        pencereyle([&] { secilen = sec_barkodsablon(QString(), false, b2, false); }, resimle("sec_barkodsablon", ilkSatiriSec()),
                   &g);
        QCOMPARE(g.baslik, s("Barkod Şablon Kartı"));
        QCOMPARE(g.kolonlar, QStringList({s("Şablon Kodu"), s("Şablon İsmi")}));
        QCOMPARE(g.kolonDegerleri(0), QStringList({"B1", "B2"}));
        QCOMPARE(secilen, b2); // positioned by the initial key
        // The initial key is an inactive template here, so it can only be positioned on because
        // the passive cards are listed too.
        pencereyle([&] { secilen = sec_barkodsablon(QString(), true, b3, false); }, ilkSatiriSec(), &g);
        QCOMPARE(g.kolonDegerleri(0), QStringList({"B1", "B2", "B3"}));
        QCOMPARE(secilen, b3);
    }
};

// Supplies main() with the application object the windows need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestUSecFiyat)
#include "test_u_sec_fiyat.moc"
