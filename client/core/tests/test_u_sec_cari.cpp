// Account pickers on a firm database of each engine: the real picker window offscreen answered
// with keys, the rows and columns it lists, the value it returns, and the lines carrying a rule.
#include "sec_test_yardim.h"

#include "sec_parcalari.h"
#include "sec_tanim.h"
#include "u_sec.h"

#include "dbupdate/firm_test_database.h"
#include "ui/dialog_seam.h"

#include <QDateTime>
#include <QTest>

using namespace sectest;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// One account card of the fixture. The texts are UTF-8 literals and go through s() before they are
// stored.
struct Kart {
    const char* kod;
    const char* unvan;
    const char* tip;
    int aktif;
    // A QVariant, so that a card can have a NULL centre as well as 0, 1 or 2.
    QVariant sm;
};

// The fixture: the four kinds of group 0 (one passive), the bank-like and finance kinds, and
// cards of other centres; movements give a debit, an even and a credit balance and none.
struct Kartlar {
    // Card IDs by code, filled by yaz. Reading an unknown code with [] gives 0 and adds it to the
    // hash, so yaz must run before the IDs are used.
    QHash<QString, qint64> id;

    // Writes the cards first and the movements after them, because hareket looks up the account ID
    // by the card's code.
    void yaz(db::Connection& c)
    {
        const QList<Kart> kartlar = {
            {"120.01", "ALICI A", "Alıcı", 1, 0},           {"120.02", "SATICI B", "Satıcı", 0, 0},
            {"320.01", "IKISI C", "Alıcı+Satıcı", 1, QVariant()}, {"330.01", "GENEL D", "Genel Cari", 1, 0},
            {"120.05", "MERKEZ IKI", "Alıcı", 1, 2},        {"120.06", "MERKEZ BIR", "Alıcı", 1, 1},
            {"100.01", "NAKIT KASA", "Kasa", 1, 0},          {"100.02", "ESKI KASA", "Kasa", 0, 0},
            {"102.01", "BANKA A", "Banka Hesabı", 1, 0},     {"102.02", "KOMISYON", "Pos Komisyon Hesabı", 1, 0},
            {"309.01", "KART A", "Kredi Kartı", 1, 0},       {"108.01", "POS A", "Pos Hesabı", 1, 0},
            {"108.02", "POS ESKI", "Pos Hesabı", 0, 0}};
        for (const Kart& k : kartlar) {
            // Each card gets its own OZELKOD1, "OK" and its code, for example OK120.01. The other
            // four code fields are not written, which the cases on special codes rely on.
            const qint64 yeni = c.insert("chtanim", {"CHKOD", "CHUNVAN", "CHMUSTERITIP", "AKTIF", "SM", "OZELKOD1"},
                                         {s(k.kod), s(k.unvan), s(k.tip), k.aktif, k.sm, QString("OK") + k.kod});
            QVERIFY2(yeni > 0, qPrintable(c.lastError()));
            id[s(k.kod)] = yeni;
        }
        id["K001"] = c.scalar("SELECT ID FROM chtanim WHERE CHKOD='K001'").toLongLong(); // the new firm's cash desk
        // 100 - 40 leaves a debit of 60 on 120.01.
        hareket(c, "120.01", 100, 0, QDate(2024, 3, 1));
        hareket(c, "120.01", 0, 40, QDate(2024, 3, 5));
        hareket(c, "120.02", 50, 0, QDate(2024, 2, 1));
        hareket(c, "120.02", 0, 50, QDate(2024, 2, 2));
        // Still settled: 0,10 + 0,20 - 0,30, which binary fractions on SQLite do not net to 0.
        hareket(c, "120.02", 0.10, 0, QDate(2024, 2, 3));
        hareket(c, "120.02", 0.20, 0, QDate(2024, 2, 3));
        hareket(c, "120.02", 0, 0.30, QDate(2024, 2, 3));
        // A credit alone gives the list its "Alacak" row, 30 on 330.01.
        hareket(c, "330.01", 0, 30, QDate(2024, 1, 9));
        hareket(c, "102.01", 500, 0, QDate(2024, 1, 9));
        // An amount above a thousand, to check the thousands dot in the list: 31.857,38.
        hareket(c, "120.05", 31857.38, 0, QDate(2024, 12, 19));
    }

    // Needs the card's ID in the hash already. The time of day is fixed, as the cases differ only
    // in the day.
    void hareket(db::Connection& c, const char* kod, double borc, double alacak, const QDate& gun)
    {
        QVERIFY(c.insert("carihareket", {"CHID", "BORC", "ALACAK", "TARIH"},
                         {id[s(kod)], borc, alacak, QDateTime(gun, QTime(9, 0))}) > 0);
    }
};

// One shown row by its code: (balance, side, whether a date shows).
struct Bakiye {
    QString bakiye, yon;
    bool tarihli;
};

// The texts of a list that has no order of its own, sorted, so the check holds whichever order the
// database returns its rows in.
QStringList sirali(QStringList metinler)
{
    metinler.sort();
    return metinler;
}

// Finds the row by the code in column 0 and takes balance, side and date from columns 2 to 4.
// value() gives empty texts where an index is out of range, so a missing row can look like a card
// without movements; check the codes in column 0 as well.
Bakiye bakiyeSatiri(const Gorunum& g, const QString& kod)
{
    const QStringList satir = g.satirlar.value(g.satirBul(0, kod));
    return {satir.value(2), satir.value(3), !satir.value(4).isEmpty()};
}

} // namespace

// Except for kuralSatirlari, each case opens a database of its own, fills it through Kartlar and
// sets up an Ortam over it. pencereyle then runs a picker against one scripted action and fills a
// Gorunum with what the window showed, while pencerelerle does so for several windows in turn.
class TestUSecCari : public QObject {
    Q_OBJECT
private slots:

    void cariListesiBakiyeli()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Kartlar k;
        k.yaz(tdb->connection());
        Ortam o(*tdb);
        Gorunum g;
        // No picker is expected to answer -99, so a call that never ran cannot pass for a
        // cancelled one, which answers 0.
        qint64 secilen = -99;
        pencereyle([&] { secilen = sec_cari(0, QString(), false, 0); }, resimle("sec_cari", sec(0, "330.01")), &g);
        QVERIFY(g.acildi);
        QCOMPARE(g.baslik, QString("Cari Hesap"));
        QCOMPARE(g.kolonlar, QStringList({s("Cari Kodu"), s("Cari Ünvanı"), "Bakiye", " ", s("Son İşl.T. ")}));
        // Group 0 lists the passive 120.02 too, but no cash, bank, card or POS account.
        QCOMPARE(g.kolonDegerleri(0), QStringList({"120.01", "120.02", "120.05", "120.06", "320.01", "330.01"}));
        const Bakiye borclu = bakiyeSatiri(g, "120.01");
        QCOMPARE(borclu.bakiye, QStringLiteral("60,00")); // an amount: thousands dot, two decimals
        QCOMPARE(bakiyeSatiri(g, "120.05").bakiye, QStringLiteral("31.857,38"));
        QCOMPARE(borclu.yon, s("Borç"));
        QVERIFY(borclu.tarihli);
        // Movements that cancel out show 0,00 with no side, whereas a card without movements,
        // 320.01 below, shows an empty balance.
        const Bakiye esit = bakiyeSatiri(g, "120.02"); // passive, debit equal to credit
        QCOMPARE(esit.bakiye, QStringLiteral("0,00"));
        QCOMPARE(esit.yon, QString());
        const Bakiye hareketsiz = bakiyeSatiri(g, "320.01");
        QCOMPARE(hareketsiz.bakiye, QString());
        QCOMPARE(hareketsiz.yon, QString());
        QVERIFY(!hareketsiz.tarihli);
        const Bakiye alacakli = bakiyeSatiri(g, "330.01");
        // A credit balance is shown without a minus sign; only the side column tells it from a
        // debit.
        QCOMPARE(sayi(alacakli.bakiye), 30.0);
        QCOMPARE(alacakli.yon, QString("Alacak"));
        QCOMPARE(secilen, k.id["330.01"]);
    }

    void grupVeIlkAnahtar()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Kartlar k;
        k.yaz(tdb->connection());
        Ortam o(*tdb);
        struct Durum {
            int grup;
            QStringList kodlar;
        };
        // Expected codes of each group in list order. Group 2 holds just 320.01 because the only
        // plain seller, 120.02, is passive; 7 takes active cards of every kind and -1 the passive
        // ones as well.
        const QList<Durum> durumlar = {
            {3, {"120.01", "120.05", "120.06", "320.01", "330.01"}}, // passive 120.02 hidden
            {1, {"120.01", "120.05", "120.06", "320.01"}},
            {2, {"320.01"}},
            {4, {"102.01", "102.02"}},
            {5, {"309.01"}},
            {6, {"108.01"}},
            {7, {"100.01", "102.01", "102.02", "108.01", "120.01", "120.05", "120.06", "309.01", "320.01", "330.01", "K001"}},
            {-1, {"100.01", "100.02", "102.01", "102.02", "108.01", "108.02", "120.01", "120.02", "120.05", "120.06",
                  "309.01", "320.01", "330.01", "K001"}}}; // K001: the new firm's cash desk
        for (const Durum& d : durumlar) {
            Gorunum g;
            qint64 secilen = -99;
            // The initial key is the last expected card, so the window has to move off its first
            // row to show it. Cancelling must still answer 0 and not that key.
            pencereyle([&] { secilen = sec_cari(d.grup, QString(), false, k.id[d.kodlar.last()]); }, iptal(), &g);
            QCOMPARE(g.kolonDegerleri(0), d.kodlar);
            QCOMPARE(g.guncelSatir, d.kodlar.size() - 1); // the initial key's row
            QCOMPARE(secilen, 0);
        }
    }

    void hizliSecim()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Kartlar k;
        k.yaz(tdb->connection());
        Ortam o(*tdb);
        Gorunum g;
        qint64 secilen = -99;
        // The cancel action is there in case a window opens after all; the answer would then be 0
        // and the checks below would fail.
        pencereyle([&] { secilen = sec_cari(3, "320", true, 0); }, iptal(), &g);
        QVERIFY(!g.acildi); // one account holds 320: no window
        QCOMPARE(secilen, k.id["320.01"]);

        // 120 fits three active cards, so the window opens with the typed text in its search box.
        // The passive 120.02 is not offered in group 3.
        pencereyle([&] { secilen = sec_cari(3, "120", true, 0); }, sec(0, "120.06"), &g);
        QVERIFY(g.acildi);
        QCOMPARE(g.arama, QString("120"));
        QCOMPARE(g.kolonDegerleri(0), QStringList({"120.01", "120.05", "120.06"}));
        // The quick list shows the five special codes in place of the balance, side and date.
        QCOMPARE(g.kolonlar, QStringList({s("Cari Kodu"), s("Cari Ünvanı"), s("Özel Kod1"), s("Özel Kod2"),
                                          s("Özel Kod3"), s("Özel Kod4"), s("Özel Kod5")}));
        QCOMPARE(g.satirlar[0][2], QString("OK120.01"));
        QCOMPARE(secilen, k.id["120.06"]);
    }

    // Checks the text of the definitions without a database. The type line is compared as a whole,
    // so the order of the kinds and the brackets count too.
    void kuralSatirlari()
    {
        struct Durum {
            int grup;
            QString tipSatiri;
            bool aktif;
        };
        // An empty tipSatiri means that no line may name the kind of account. Groups 0 and -1 have
        // no AKTIF line, which is why their windows list passive cards.
        const QList<Durum> durumlar = {
            {0, s("and ((ch.CHMUSTERITIP='Alıcı+Satıcı') or (ch.CHMUSTERITIP='Alıcı') or (ch.CHMUSTERITIP='Satıcı') "
                  "or (ch.CHMUSTERITIP='Genel Cari'))"), false},
            {1, s("and ((ch.CHMUSTERITIP='Alıcı+Satıcı') or (ch.CHMUSTERITIP='Alıcı'))"), true},
            {4, s("and ((ch.CHMUSTERITIP='Banka Hesabı') or (ch.CHMUSTERITIP='Pos Komisyon Hesabı') "
                  "or (ch.CHMUSTERITIP='Kredi Kartı Faiz Hesabı'))"), true},
            {5, s("and ((ch.CHMUSTERITIP='Kredi Kartı'))"), true},
            {7, QString(), true},
            {-1, QString(), false}};
        for (const Durum& d : durumlar) {
            // The quick list and the balance list differ in columns, yet both must carry the same
            // type and active lines.
            for (bool hizli : {false, true}) {
                const QStringList sql = core::cariTanimi(d.grup, hizli).sqlSatirlari();
                // Looks for the column name in any line, so a wrong type line is also noticed in
                // groups that should have none.
                const bool tipli = std::any_of(sql.begin(), sql.end(), [](const QString& l) { return l.contains("CHMUSTERITIP"); });
                QCOMPARE(tipli, !d.tipSatiri.isEmpty());
                if (tipli)
                    QVERIFY2(sql.contains(d.tipSatiri), qPrintable(d.tipSatiri));
                QCOMPARE(sql.contains("and (ch.AKTIF=1)"), d.aktif);
            }
        }
        // The whole definition in its order, as the quick account list writes it.
        const QStringList tanim = core::cariTanimi(5, true).satirlar();
        QCOMPARE(tanim, QStringList({"BASLIK=Cari Hesap", "ARAMA=11", "SONUC=ID", "ARAMAALAN=CHKOD", "FORMENI=600",
                                     "GRIDFONT=8", s("METINACIKLAMA=Cari Kodu / Ünvanı"), "Basla SQLKOD",
                                     "\t@SELECT ch.ID,ch.CHKOD,ch.CHUNVAN", "\t@,",
                                     "\t@ch.OZELKOD1,ch.OZELKOD2,ch.OZELKOD3,ch.OZELKOD4,ch.OZELKOD5",
                                     "\t@from chtanim ch", "\t@where (ch.ID>0)",
                                     s("\t@and ((ch.CHMUSTERITIP='Kredi Kartı'))"), "\t@and (ch.AKTIF=1)",
                                     "\t@ORDER BY ch.CHKOD", "Bitir SQLKOD", "Basla ALANLAR",
                                     "\t@CHKOD,80,Cari Kodu,Kalin,Acik Sari", s("\t@CHUNVAN,300,Cari Ünvanı,Normal,Normal"),
                                     s("\t@OZELKOD1,80,Özel Kod1,Normal,Normal"), s("\t@OZELKOD2,80,Özel Kod2,Normal,Normal"),
                                     s("\t@OZELKOD3,80,Özel Kod3,Normal,Normal"), s("\t@OZELKOD4,80,Özel Kod4,Normal,Normal"),
                                     s("\t@OZELKOD5,80,Özel Kod5,Normal,Normal"), "Bitir ALANLAR", "Basla RENKLENDIRME",
                                     "Bitir RENKLENDIRME", "Bitir SECIM"}));
    }

    void sorumlulukMerkezi()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Kartlar k;
        k.yaz(tdb->connection());
        Ortam o(*tdb);
        // The line expected for a user of centre 1: cards of that centre and cards with no centre,
        // where COALESCE makes NULL count as 0.
        const QString satir = "and ((COALESCE(ch.SM,0)=0) or (COALESCE(ch.SM,0)=1))";
        struct Durum {
            int sekil, merkez;
            bool satirli;
        };
        // Only mode 1 together with a centre other than 0 gives the line. Mode 1 with centre 0,
        // and modes 2 and 0 with centre 1, leave the lists unrestricted.
        for (const Durum& d : QList<Durum>{{1, 1, true}, {1, 0, false}, {2, 1, false}, {0, 1, false}}) {
            // Changes the settings on the same Ortam; the definitions are built anew in each check
            // and so pick up the new values.
            o.merkezAyarla(d.sekil, d.merkez);
            QCOMPARE(core::smKosulu("ch").isEmpty(), !d.satirli);
            QCOMPARE(core::cariTanimi(0, false).sqlSatirlari().contains(satir), d.satirli);
            QCOMPARE(core::finansHesabiTanimi(s("Kasa"), false).sqlSatirlari().contains(satir), d.satirli);
        }
        QCOMPARE(core::smKosulu("t"), QString("")); // mode 0 now
        o.merkezAyarla(1, 1);
        // The argument is the table alias and goes in front of both column names.
        QCOMPARE(core::smKosulu("d"), QString("and ((COALESCE(d.SM,0)=0) or (COALESCE(d.SM,0)=1))"));
        Gorunum g;
        // Group 1 has four active cards here, and only 120.05 with centre 2 drops out.
        pencereyle([&] { sec_cari(1, QString(), false, 0); }, iptal(), &g);
        // Centre 2 hidden; no centre (NULL), 0 and the user's own centre shown.
        QCOMPARE(g.kolonDegerleri(0), QStringList({"120.01", "120.06", "320.01"}));
    }

    void cokluSecim()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Kartlar k;
        k.yaz(tdb->connection());
        Ortam o(*tdb);
        // Starts as "x" so that an empty answer must come from the picker.
        QString sonuc = "x";
        Gorunum g;
        // In the lists with ticks the codes are in column 1, not in column 0 as in the single
        // pickers.
        pencereyle([&] { sonuc = sec_caricoklu(0, QString(), false); }, tikle(1, {"120.01", "320.01", "330.01"}), &g);
        QCOMPARE(g.kolonDegerleri(1), QStringList({"120.01", "120.05", "120.06", "320.01", "330.01"}));
        // The answer is each ID followed by a bar, the last one included: 4, 7 and 9 would give
        // 4|7|9|.
        QCOMPARE(sonuc, QString("%1|%2|%3|").arg(k.id["120.01"]).arg(k.id["320.01"]).arg(k.id["330.01"]));

        pencereyle([&] { sonuc = sec_caricoklu(0, QString(), false); }, iptal());
        // Cancelling empties the answer, although the call before it had returned three cards.
        QCOMPARE(sonuc, QString());

        // Passive cards with the flag; the preselection ticked as the list opens.
        const QString onSecim = QString("%1|").arg(k.id["120.02"]);
        pencereyle([&] { sonuc = sec_caricoklu(0, onSecim, true); }, ilkSatiriSec(), &g);
        QVERIFY(g.kolonDegerleri(1).contains("120.02"));
        // Accepting without ticking anything gives back just the preselected card, so the row
        // accepted on does not add itself.
        QCOMPARE(sonuc, onSecim);

        // The POS list follows the same rules: the flag adds the passive 108.02, and without it
        // only 108.01 remains.
        pencereyle([&] { sonuc = sec_poscoklu(QString(), true); }, tikle(1, {"108.02"}), &g);
        QCOMPARE(g.baslik, s("Pos Hesabı"));
        QCOMPARE(g.kolonDegerleri(1), QStringList({"108.01", "108.02"}));
        QCOMPARE(sonuc, QString("%1|").arg(k.id["108.02"]));
        pencereyle([&] { sonuc = sec_poscoklu(QString(), false); }, iptal(), &g);
        QCOMPARE(g.kolonDegerleri(1), QStringList({"108.01"}));
        QCOMPARE(sonuc, QString());
    }

    void finansHesaplari()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Kartlar k;
        k.yaz(tdb->connection());
        Ortam o(*tdb);
        using Islem = qint64 (*)(const QString&, bool, bool, qint64);
        // The four pickers share one signature, so a single loop can run them all. aktifler is the
        // list without passive cards and tumu the list with them.
        struct Durum {
            Islem islem;
            QString baslik;
            QStringList aktifler, tumu;
        };
        // Only the cash and POS kinds have a passive card in the fixture, so only their two lists
        // differ. K001 comes with the new firm and is active.
        const QList<Durum> durumlar = {
            {sec_bankahesabi, s("Banka Hesabı"), {"102.01"}, {"102.01"}},
            {sec_kasa, s("Nakit Kasa Kartı"), {"100.01", "K001"}, {"100.01", "100.02", "K001"}},
            {sec_pos, s("Pos Hesabı"), {"108.01"}, {"108.01", "108.02"}},
            {sec_kredikarti, s("Kredi Kartı Hesabı"), {"309.01"}, {"309.01"}}};
        for (const Durum& d : durumlar) {
            Gorunum g;
            qint64 secilen = -99;
            // The initial key is the last card of the full list. For cash this is K001, the third
            // row, so an answer of 100.01 would mean that the key had been ignored.
            pencereyle([&] { secilen = d.islem(QString(), false, true, k.id[d.tumu.last()]); }, ilkSatiriSec(), &g);
            QCOMPARE(g.baslik, d.baslik);
            QCOMPARE(g.kolonlar, QStringList({"Hesap Kodu", s("Hesap İsmi"), "Bakiye", " ", s("Son İşl.T. ")}));
            QCOMPARE(g.kolonDegerleri(0), d.tumu);
            QCOMPARE(secilen, k.id[d.tumu.last()]); // accepted on the initial key's row
            pencereyle([&] { secilen = d.islem(QString(), false, false, 0); }, iptal(), &g);
            QCOMPARE(g.kolonDegerleri(0), d.aktifler);
            QCOMPARE(secilen, 0);
            // Enter on a typed code that one account holds takes it without a window.
            pencereyle([&] { secilen = d.islem(d.aktifler.first(), true, false, 0); }, iptal(), &g);
            QVERIFY(!g.acildi);
            QCOMPARE(secilen, k.id[d.aktifler.first()]);
        }
        Gorunum g;
        pencereyle([&] { sec_bankahesabi(QString(), false, false, 0); }, iptal(), &g);
        // The bank account has a single debit movement of 500, so its balance is 500 on the "Borç"
        // side.
        QCOMPARE(sayi(g.satirlar.value(0).value(2)), 500.0);
        QCOMPARE(g.satirlar.value(0).value(3), s("Borç"));
        // Nothing chosen shows no message of its own: the picker is the only dialog.
        QCOMPARE(ui::DialogSeam::instance().last().kind, QString("sec"));
    }

    void ozelKodlu()
    {
        // The field index counts from 0, so 1 means OZELKOD2. The quote in the code is doubled to
        // keep it inside the SQL text.
        QCOMPARE(core::cariOzelKodSatiri(1, "A'B"), QString("and ch.OZELKOD2='A''B'"));
        // Indexes 0 to 4 cover the five code fields; 5 is past the last one and gives no line.
        QCOMPARE(core::cariOzelKodSatiri(5, "A"), QString());
        VELT_OPEN_FIRM_DATABASE(tdb);
        Kartlar k;
        k.yaz(tdb->connection());
        Ortam o(*tdb);
        Gorunum g;
        qint64 secilen = -99;
        // The client's own picker: the balance list of the group, only the cards with that code.
        pencereyle([&] { secilen = sec_cariozelkodlu(0, 0, "OK120.01"); }, resimle("sec_cariozelkodlu", ilkSatiriSec()), &g);
        QCOMPARE(g.baslik, QString("Cari Hesap"));
        QCOMPARE(g.kolonlar, QStringList({s("Cari Kodu"), s("Cari Ünvanı"), "Bakiye", " ", s("Son İşl.T. ")}));
        QCOMPARE(g.kolonDegerleri(0), QStringList({"120.01"}));
        QCOMPARE(sayi(g.satirlar[0][2]), 60.0);
        QCOMPARE(secilen, k.id["120.01"]);
        // Index 3 searches OZELKOD4. The same code stands in OZELKOD1 of 120.01, so an empty list
        // shows that the field index is respected.
        pencereyle([&] { secilen = sec_cariozelkodlu(1, 3, "OK120.01"); }, iptal(), &g);
        QCOMPARE(g.kolonDegerleri(0), QStringList()); // OZELKOD4 holds none
        QCOMPARE(secilen, 0);
    }

    // Three windows follow one another: the code field, a code from that field's list, and the
    // cards holding the code. Each test passes one action per window.
    void ozelKodaGore()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Kartlar k;
        k.yaz(tdb->connection());
        db::Connection& c = tdb->connection();
        for (const char* kod : {"OK320.01", "OK120.01"}) // not in the codes' order
            QVERIFY(c.exec("INSERT INTO stokozelkod (OZELKODNO, KISAISIM, ACIKLAMA) VALUES (4, 'X', ?)", {kod}));
        // List 5 belongs to the second code field and gets a different code, so a mix-up of the
        // two lists would show.
        QVERIFY(c.exec("INSERT INTO stokozelkod (OZELKODNO, KISAISIM, ACIKLAMA) VALUES (5, 'Y', 'OK120.02')"));
        Ortam o(*tdb);
        // Cancelled at each step: 0, and the next step never shows.
        const QList<QList<Eylem>> iptaller = {{iptal()}, {tabloSatiri(0), iptal()},
                                             {tabloSatiri(0), sec(1, "OK320.01"), iptal()}};
        for (const QList<Eylem>& adimlar : iptaller) {
            QList<Gorunum> g;
            qint64 secilen = -99;
            pencerelerle([&] { secilen = sec_cariozelkodagore(3); }, adimlar, &g);
            QCOMPARE(secilen, 0);
            // As many windows as actions: the cancelled one was the last to open.
            QCOMPARE(g.size(), adimlar.size());
        }
        QList<Gorunum> g;
        qint64 secilen = -99;
        pencerelerle([&] { secilen = sec_cariozelkodagore(3); }, {tabloSatiri(0), sec(1, "OK320.01"), ilkSatiriSec()}, &g);
        QCOMPARE(g.size(), 3);
        QCOMPARE(g[0].kolonDegerleri(1), QStringList({s("Cari Özel Kod 1"), s("Cari Özel Kod 2"), s("Cari Özel Kod 3"),
                                                      s("Cari Özel Kod 4"), s("Cari Özel Kod 5")}));
        // List 4 (code field 1), in the order the database returns: no order of its own.
        QCOMPARE(sirali(g[1].kolonDegerleri(1)), QStringList({"OK120.01", "OK320.01"}));
        // Only the card whose OZELKOD1 holds the chosen code is listed, out of five active cards
        // in group 3.
        QCOMPARE(g[2].kolonDegerleri(0), QStringList({"320.01"}));
        QCOMPARE(secilen, k.id["320.01"]);
        // The second field asks list 5.
        pencerelerle([&] { secilen = sec_cariozelkodagore(0); }, {tabloSatiri(1), sec(1, "OK120.02"), iptal()}, &g);
        // Only the code of list 5 is offered. Card 120.02 does hold it, but in OZELKOD1, so the
        // search in OZELKOD2 finds nothing.
        QCOMPARE(g[1].kolonDegerleri(1), QStringList({"OK120.02"}));
        QCOMPARE(g[2].kolonDegerleri(0), QStringList()); // OZELKOD2 of no card holds it
        QCOMPARE(secilen, 0);
    }

    void ozelFiyatli()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Kartlar k;
        k.yaz(tdb->connection());
        db::Connection& c = tdb->connection();
        const qint64 aktifStok = c.insert("stoktanim", {"STOKKOD", "AKTIF"}, {"S1", 1});
        const qint64 pasifStok = c.insert("stoktanim", {"STOKKOD", "AKTIF"}, {"S2", 0});
        // 120.01 gets two prices, one on an active and one on a passive stock card. The list below
        // must count only the first.
        for (qint64 stok : {aktifStok, pasifStok})
            QVERIFY(c.insert("fiyat", {"STOKID", "CHID"}, {stok, k.id["120.01"]}) > 0);
        QVERIFY(c.insert("fiyat", {"STOKID", "CHID"}, {aktifStok, k.id["320.01"]}) > 0);
        // Mode 1 and centre 1 would hide 120.05 in the other lists, but here it must stay.
        Ortam o(*tdb, 1, 1); // this list has no centre line
        Gorunum g;
        qint64 secilen = -99;
        pencereyle([&] { secilen = sec_cariozelfiyatli(); }, sec(0, "320.01"), &g);
        QCOMPARE(g.kolonlar, QStringList({s("Cari Kodu"), s("Cari Ünvanı"), s("Özel Fiyat Sayısı")}));
        QCOMPARE(g.kolonDegerleri(0), QStringList({"120.01", "120.05", "120.06", "320.01", "330.01"}));
        // Cards without a special price are listed with 0 and not left out. 120.01 shows 1 despite
        // its two prices, as the one on the passive stock card does not count.
        QCOMPARE(g.kolonDegerleri(2), QStringList({"1", "0", "0", "1", "0"}));
        QCOMPARE(secilen, k.id["320.01"]);
    }
};

QTEST_MAIN(TestUSecCari)
#include "test_u_sec_cari.moc"
