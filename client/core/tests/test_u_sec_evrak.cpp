// Document, order, deposit-slip and cash-day pickers and the document-content list on a firm
// database of each engine, on the real picker windows offscreen: what each condition keeps or
// drops, the order, the values shown and the value returned.
#include "sec_test_yardim.h"

#include "u_sec.h"

#include "dbupdate/firm_test_database.h"

#include <QDateTime>
#include <QTest>

using namespace sectest;

namespace {

// Decodes the literal as UTF-8 so that Turkish letters in expected texts compare correctly.
QString s(const char* t) { return QString::fromUtf8(t); }

// Midnight on the given month and day of 2024, the year shared by all rows of these tests.
QDateTime gun(int ay, int g) { return QDateTime(QDate(2024, ay, g), QTime(0, 0)); }

// Whether a shown cell holds the day: the engine's timestamp as the grid writes it, or its text.
bool gosterir(const QString& hucre, const QDate& tarih)
{
    // For 3 March 2024 it accepts exactly "03.03.2024", or a text starting with "2024-03-03",
    // whatever time follows it.
    return hucre == tarih.toString("dd.MM.yyyy") || hucre.startsWith(tarih.toString("yyyy-MM-dd"));
}

// A content line of 17 fields.
QString icerik(const QString& kod, const QString& miktar, const QString& fiyat, const QString& ekAciklama = {})
{
    // The position of a field is also its column in the window: 6 is the quantity, 7 the price and
    // 13 the extra note. The bar separates fields, so no text passed in may contain one.
    QStringList f{kod, "STOK " + kod, "AD", "0", "0", "0", miktar, fiyat, "10", "D1", "ANA DEPO", "", "", ekAciklama, "", "", ""};
    return f.join(u'|');
}

} // namespace

// Each private slot is a separate Qt test with its own database and rows.
class TestUSecEvrak : public QObject {
    Q_OBJECT
private slots:

    void evrakIcerigi()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(*tdb);
        // The height follows the number of lines, between 200 and 800.
        for (const auto& [n, yukseklik] : QList<std::pair<int, int>>{{3, 200}, {10, 340}, {30, 800}}) {
            QStringList satirlar;
            // Numbers are padded to two digits, S00, S01 and so on, and the last row is later
            // expected to carry n - 1.
            for (int i = 0; i < n; ++i)
                satirlar << icerik(QString("S%1").arg(i, 2, 10, QChar('0')), "1", "1");
            Gorunum g;
            pencereyle([&] { sec_evrakicerigi(satirlar); }, iptal(), &g);
            // 3 lines end on the lower limit and 30 on the upper one; 10 lines give 340, which
            // shows the height growing between them.
            QCOMPARE(g.yukseklik, yukseklik);
            QCOMPARE(g.satirlar.size(), n);
            QCOMPARE(g.satirlar.last().value(0), QString("S%1").arg(n - 1, 2, 10, QChar('0'))); // list order
        }
        // The single quotes must reach the cell unchanged, at the start of a word as well as
        // inside one.
        const QString tirnakli = s("O'NUN 'ÖZEL' SİPARİŞİ");
        Gorunum g;
        // The number fields cover a decimal comma, an empty text, letters and a decimal point.
        // Unreadable ones are expected as 0 without losing the line.
        pencereyle([&] { sec_evrakicerigi({icerik("A1", "2,5", "", tirnakli), icerik("A2", "abc", "1.25")}); },
                   resimle("sec_evrakicerigi", iptal()), &g);
        QCOMPARE(g.baslik, s("Evrak İçeriği"));
        QCOMPARE(g.kolonlar.size(), 17);
        QCOMPARE(g.kolonlar.value(13), s("Ek.Aç."));
        QVERIFY(!g.aramaGorunur);
        QCOMPARE(g.kolonDegerleri(0), QStringList({"A1", "A2"}));
        QCOMPARE(sayi(g.satirlar[0][6]), 2.5); // the quantity with a decimal comma
        QCOMPARE(sayi(g.satirlar[0][7]), 0.0); // an empty price
        QCOMPARE(g.satirlar[0][13], tirnakli);
        QCOMPARE(sayi(g.satirlar[1][6]), 0.0); // no number
        QCOMPARE(sayi(g.satirlar[1][7]), 1.25);

        // No lines: no statement and no window.
        pencereyle([&] { sec_evrakicerigi({}); }, iptal(), &g);
        QVERIFY(!g.acildi);
    }

    void faturalar()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        const QStringList cariAlanlari = {"CHKOD", "CHUNVAN", "CHMUSTERITIP", "AKTIF", "ANACHID"};
        const qint64 ana = kaydet(c, "chtanim", cariAlanlari, {"120", "ANA CARI", s("Alıcı"), 1, 0});
        // The one account with a main account: its ANACHID points to ana, while the other two have
        // 0. The picker by main account depends on this link.
        const qint64 alt = kaydet(c, "chtanim", cariAlanlari, {"120.1", "ALT CARI", s("Alıcı"), 1, ana});
        const qint64 diger = kaydet(c, "chtanim", cariAlanlari, {"320", "DIGER", s("Satıcı"), 1, 0});
        const QStringList alanlar = {"CHID", "FATURANO", "IRSALIYENO", "TARIH", "DURUM", "ISLEMTIPIA", "FATURATOPLAM"};
        const qint64 f1 = kaydet(c, "fatura", alanlar, {alt, "F-1", "", gun(3, 1), 1, s("Satış Faturası"), 118});
        const qint64 f2 = kaydet(c, "fatura", alanlar, {diger, "F-2", "I-2", gun(3, 5), 1, s("Alış Faturası"), 50});
        // Same day as F-2 but inserted later, so its greater ID must put it first in the
        // newest-first list.
        const qint64 f3 = kaydet(c, "fatura", alanlar, {alt, "F-3", "", gun(3, 5), 1, s("Satış Faturası"), 20});
        kaydet(c, "fatura", alanlar, {alt, "F-IPTAL", "", gun(3, 9), 0, s("Satış Faturası"), 10}); // not valid
        QVERIFY(f1 > 0 && f2 > 0 && f3 > 0);
        Ortam o(*tdb);

        Gorunum g;
        qint64 secilen = 0;
        pencereyle([&] { secilen = sec_fatura(); }, resimle("sec_fatura", sec(1, "F-2")), &g);
        QCOMPARE(g.baslik, s("Fatura / İrsaliye Seç"));
        QCOMPARE(g.kolonlar, QStringList({"Tarih", "Fatura No", s("İrs. No"), "Cari Kod", s("Cari Ünvan"), s("Açıklama"),
                                          "Fatura Tipi", "Toplam"}));
        QCOMPARE(g.kolonDegerleri(1), QStringList({"F-3", "F-2", "F-1"})); // newest first, then the greater ID
        QCOMPARE(secilen, f2);
        pencereyle([&] { secilen = sec_fatura(); }, iptal(), &g);
        QCOMPARE(secilen, 0);

        // The documents of the main account's sub-accounts, oldest first.
        pencereyle([&] { secilen = sec_faturacari(ana); }, sec(1, "F-3"), &g);
        QCOMPARE(g.kolonDegerleri(1), QStringList({"F-1", "F-3"}));
        // Column 7 has another title here than in the general invoice picker, where it is
        // "Toplam".
        QCOMPARE(g.kolonlar.value(7), "KDV");
        QCOMPARE(secilen, f3);
        // The account has two valid invoices of its own, but nothing lies beneath it, so the list
        // is empty: the argument is matched as a main account, not as the invoice's account.
        pencereyle([&] { secilen = sec_faturacari(alt); }, iptal(), &g); // no account's main account
        QCOMPARE(g.satirlar.size(), 0);
        QCOMPARE(secilen, 0);
    }

    void siparisler()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        const qint64 cari = kaydet(c, "chtanim", {"CHKOD", "CHUNVAN"}, {"120", "CARI"});
        const QStringList alanlar = {"CHID", "SIPARISNO", "TARIH", "ONAY"};
        const struct {
            const char* no;
            int ay;
            // QVariant allows an order without any approval value. It is expected to read
            // "Beklemede", just as 0 does.
            QVariant onay;
            const char* durum;
        } siparisler[] = {{"S-BOS", 1, QVariant(), "Beklemede"},    {"S-0", 2, 0, "Beklemede"},
                          {"S-1", 3, 1, "Onaylanmadı"},           {"S-2", 4, 2, "Onaylandı"},
                          {"S-3", 5, 3, "Teslim Edildi"}};
        QHash<QString, qint64> id;
        // Every order gets a month of its own, rising through the table, so newest first is the
        // table read backwards.
        for (const auto& x : siparisler)
            id[x.no] = kaydet(c, "siparis", alanlar, {cari, x.no, gun(x.ay, 1), x.onay});
        Ortam o(*tdb);
        Gorunum g;
        qint64 secilen = 0;
        pencereyle([&] { secilen = sec_siparis(); }, sec(1, "S-BOS"), &g);
        QCOMPARE(g.baslik, s("Sipariş Fişi Seç"));
        // The title says invoice number, but the column shows the order number, as the next check
        // confirms.
        QCOMPARE(g.kolonlar.value(1), "Fatura No");
        QCOMPARE(g.kolonDegerleri(1), QStringList({"S-3", "S-2", "S-1", "S-0", "S-BOS"}));
        // Rows are looked up by order number, so the state text is tied to the order and not to
        // its place in the list.
        for (const auto& x : siparisler)
            QCOMPARE(g.satirlar.value(g.satirBul(1, x.no)).value(9), s(x.durum));
        QCOMPARE(secilen, id["S-BOS"]);
    }

    void cekBordrolari()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        // Writes a cheque with the given amount and returns its ID, so every leg below gets a
        // cheque of its own; senet does the same for notes.
        const auto cek = [&](double tutar) { return kaydet(c, "cektanim", {"CEKNO", "TUTAR"}, {"C", tutar}); };
        const auto senet = [&](double tutar) { return kaydet(c, "senettanim", {"SENETNO", "TUTAR"}, {"S", tutar}); };
        // Writes one leg of a slip. A senetId of 0 is stored as NULL while a cekId of 0 stays 0,
        // and fis is a QVariant so that a leg can lack a slip number.
        const auto hareket = [&](const char* tip, const QVariant& fis, int sira, const QDateTime& tarih, qint64 cekId,
                                 qint64 senetId, double borc = 0) {
            QVERIFY(kaydet(c, "carihareket", {"TIP", "FISNO", "SIRA", "TARIH", "CEKID", "SENETID", "BORC"},
                           {tip, fis, sira, tarih, cekId, senetId ? QVariant(senetId) : QVariant(), borc}) > 0);
        };
        // Slip 10 (M2): two cheques on main legs of 5 and 3 March, a second leg dated earlier.
        hareket("M2", 10, 1, gun(3, 5), cek(100), 0);
        // The earlier of the two main legs, so slip 10 is expected to carry this date, 3 March.
        hareket("M2", 10, 1, gun(3, 3), cek(250.5), 0);
        // SIRA 2 marks it as no main leg. If it counted, the slip's date would become 1 March.
        hareket("M2", 10, 2, gun(3, 1), 0, 0);
        hareket("M2", 11, 1, gun(2, 1), cek(40), 0);
        hareket("M3", 20, 1, gun(3, 7), cek(70), 0);
        // Slip 30 (Z2): a note of 15 and a note of 60 of which 25 was unpaid when it was endorsed.
        hareket("Z2", 30, 1, gun(3, 8), 0, senet(15), 15);
        // Here the leg's BORC is 25 and the note's own amount 60, which separates the two possible
        // sums for slip 30: 15 + 25 = 40 against 15 + 60 = 75.
        hareket("Z2", 30, 1, gun(3, 8), 0, senet(60), 25);
        hareket("Z3", 40, 1, gun(3, 9), 0, senet(5), 5);
        // Dated 9 March, it would stand among the newest rows if a missing slip number did not
        // keep it out.
        hareket("M2", QVariant(), 1, gun(3, 9), cek(1), 0); // no slip number
        Ortam o(*tdb);

        Gorunum g;
        qint64 secilen = 0;
        // Kind 1 keeps the M2 slips, 10 and 11. What comes back is the slip number, not a row ID.
        pencereyle([&] { secilen = sec_cekbordrosu(1); }, resimle("sec_cekbordrosu", sec(1, "10")), &g);
        QCOMPARE(g.baslik, s("Çek Bordrosu"));
        QCOMPARE(g.kolonlar, QStringList({"Tarih", s("Fiş No"), "Bordro Tipi", s("Çek Sayısı"), "Tutar"}));
        QCOMPARE(g.kolonDegerleri(1), QStringList({"10", "11"})); // each slip once, newest first
        const QStringList onuncu = g.satirlar[0];
        QVERIFY2(gosterir(onuncu[0], QDate(2024, 3, 3)), qPrintable(onuncu[0])); // the earliest main leg
        QCOMPARE(onuncu[2], s("Tahsile Çıkan Çek Bordrosu"));
        // Two cheques on two main legs, with amounts 100 + 250.5 = 350.5; the second leg adds to
        // neither figure.
        QCOMPARE(sayi(onuncu[3]), 2.0);
        QCOMPARE(sayi(onuncu[4]), 350.5);
        QCOMPARE(secilen, 10);

        pencereyle([&] { secilen = sec_cekbordrosu(0); }, iptal(), &g);
        // Kind 0 lists all four types together. The dates are 9, 8, 7 and 3 March, then 1 February
        // for slip 11.
        QCOMPARE(g.kolonDegerleri(1), QStringList({"40", "30", "20", "10", "11"}));
        QCOMPARE(g.kolonDegerleri(2), QStringList({s("Cirolanan Senet Bordrosu"), s("Tahsile Çıkan Senet Bordrosu"),
                                                   s("Cirolanan Çek Bordrosu"), s("Tahsile Çıkan Çek Bordrosu"),
                                                   s("Tahsile Çıkan Çek Bordrosu")}));
        const QStringList notlar = g.satirlar.value(g.satirBul(1, "30"));
        QCOMPARE(sayi(notlar.value(3)), 2.0); // the note slip counts its notes
        QCOMPARE(sayi(notlar.value(4)), 40.0); // what its legs moved, not the notes' whole amounts
        QCOMPARE(secilen, 0);

        // The remaining kinds: 2 stands for M3, 3 for Z2 and 4 for Z3.
        for (const auto& [tip, fisler] : QList<std::pair<int, QStringList>>{{2, {"20"}}, {3, {"30"}}, {4, {"40"}}}) {
            pencereyle([&] { sec_cekbordrosu(tip); }, iptal(), &g);
            QCOMPARE(g.kolonDegerleri(1), fisler);
        }
    }

    void kasaTarihleri()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        // Writes one cash movement. Its TIP decides the column it is summed in, and the sum is
        // ALACAK minus BORC.
        const auto hareket = [&](const char* tip, int sira, const QDateTime& tarih, double borc, double alacak) {
            QVERIFY(kaydet(c, "carihareket", {"TIP", "SIRA", "TARIH", "BORC", "ALACAK"}, {tip, sira, tarih, borc, alacak}) > 0);
        };
        hareket("NT", 1, gun(3, 2), 0, 100);   // a cash receipt
        // Were this leg counted, the day's total would be 100 - 100 = 0 instead of 100.
        hareket("CT", 2, gun(3, 2), 100, 0);   // its second leg: not a main leg
        hareket("BH", 1, gun(3, 1), 30, 0);
        hareket("FS", 1, gun(3, 1), 0, 80);
        hareket("TK", 1, gun(3, 1), 0, 5);
        // Stored at 16:45 on 1 March. Grouping by the full timestamp would make a third row, while
        // the list must have two.
        hareket("NT", 1, gun(3, 1).addSecs(16 * 3600 + 45 * 60), 0, 7); // a terminal's, with its time: the same day
        Ortam o(*tdb);

        Gorunum g;
        QDate secilen;
        // Accepts the row that is current on opening, which has to be the newest day, 2 March.
        pencereyle([&] { secilen = sec_kasatarihi(); }, resimle("sec_kasatarihi", ilkSatiriSec()), &g);
        QCOMPARE(g.baslik, s("Kasa Tarihi Seç"));
        QCOMPARE(g.kolonlar, QStringList({"Tarih", "Nakit", "Banka", s("Fir.Çek"), s("Müş.Çek"), "Gel/Gid.", "Cari",
                                          "Fatura", "Pos", "Kredi K.", "Toplam"}));
        QCOMPARE(g.satirlar.size(), 2);
        const QStringList ikinci = g.satirlar[0]; // newest first
        QCOMPARE(sayi(ikinci[1]), 100.0);
        QCOMPARE(sayi(ikinci[10]), 100.0);
        // Columns without a movement that day must be empty, not show a zero.
        for (int k = 2; k <= 9; ++k)
            QVERIFY2(ikinci[k].isEmpty(), qPrintable(ikinci[k]));
        const QStringList birinci = g.satirlar[1];
        QCOMPARE(birinci[0], QStringLiteral("01.03.2024"));
        QCOMPARE(sayi(birinci[1]), 7.0);
        // The 30 was entered as BORC, so it counts as money going out and appears negative.
        QCOMPARE(sayi(birinci[2]), -30.0);
        QCOMPARE(sayi(birinci[7]), 80.0);
        QCOMPARE(sayi(birinci[9]), 5.0);
        // The day's total is 7 - 30 + 80 + 5 = 62, from the cash, bank, invoice and credit card
        // columns.
        QCOMPARE(sayi(birinci[10]), 62.0);
        QCOMPARE(secilen, QDate(2024, 3, 2));

        // secilen still holds 2 March, so a cancelled window must replace it with an invalid date.
        pencereyle([&] { secilen = sec_kasatarihi(); }, iptal(), &g);
        QVERIFY(!secilen.isValid());
    }
};

// Supplies main and the application object; the moc include below is needed because the test class
// is defined in this source file.
QTEST_MAIN(TestUSecEvrak)
#include "test_u_sec_evrak.moc"
