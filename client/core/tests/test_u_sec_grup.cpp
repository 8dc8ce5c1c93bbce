// Group, special-code and terminal pickers on a firm database of each engine, on the real picker
// window offscreen: kinds and their texts, free entry of codes, the no-terminal row.
#include "sec_test_yardim.h"

#include "sec_tanim.h"
#include "u_sec.h"

#include "dbupdate/firm_test_database.h"

#include <QTest>

using namespace sectest;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

} // namespace

// The slots share no rows: those that open windows fill their own database, and ayarSatirlari()
// only compares definitions.
class TestUSecGrup : public QObject {
    Q_OBJECT
private slots:

    void gruplar()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        // Maps a group's code to its new ID, so the expected results below can be written by code.
        QHash<QString, qint64> id;
        // One active group for each kind, with the kind's number in its code: G4 is of kind 4.
        for (int tip = 0; tip <= 5; ++tip)
            id[QString("G%1").arg(tip)] = c.insert("grup", {"KOD", "ISIM", "GRUPTIP", "AKTIF"},
                                                   {QString("G%1").arg(tip), QString("GRUP %1").arg(tip), tip, 1});
        // A second group of kind 2, but inactive. It shows whether the kind and the passive flag
        // are applied together.
        id["G2P"] = c.insert("grup", {"KOD", "ISIM", "GRUPTIP", "AKTIF"}, {"G2P", "ESKI DEPO GRUBU", 2, 0});
        Ortam o(*tdb);
        Gorunum g;
        qint64 secilen = 0;
        // Kind -1 lists the groups of all kinds, and the title is then the general one.
        pencereyle([&] { secilen = sec_grup(-1, QString(), false, false); }, sec(0, "G4"), &g);
        QCOMPARE(g.baslik, QString("Gruplar"));
        QCOMPARE(g.kolonlar, QStringList({"Grup Kodu", s("Grup İsmi"), "Grup Tipi"}));
        QCOMPARE(g.kolonDegerleri(0), QStringList({"G0", "G1", "G2", "G3", "G4", "G5"}));
        // The kind numbers are shown as texts. As the rows run from G0 to G5, this list is also
        // the table of kinds 0 to 5 in order.
        QCOMPARE(g.kolonDegerleri(2),
                 QStringList({"Cari Hesap Grubu", s("Stok Kartı Grubu"), s("Depo Kartı Grubu"), s("Grup Kartı Grubu"),
                              s("Terminal Kartı Grubu"), s("Pos Kartı Grubu")}));
        QCOMPARE(secilen, id["G4"]);
        // A given kind narrows the rows and puts its own name in the title; the passive flag then
        // adds G2P beside G2.
        pencereyle([&] { secilen = sec_grup(2, QString(), false, true); }, sec(0, "G2P"), &g);
        QCOMPARE(g.baslik, s("Depo Kartı Grupları"));
        QCOMPARE(g.kolonDegerleri(0), QStringList({"G2", "G2P"}));
        QCOMPARE(secilen, id["G2P"]);
        // G2P starts with the same text, but passive groups are left out here, so G2 is the one
        // match and is returned without a window.
        pencereyle([&] { secilen = sec_grup(2, "G2", true, false); }, iptal(), &g);
        QVERIFY(!g.acildi);
        QCOMPARE(secilen, id["G2"]);

        QString coklu = "x";
        pencereyle([&] { coklu = sec_grupcoklu(1, false); }, ilkSatiriSec(), &g);
        QCOMPARE(g.baslik, s("Stok Kartı Grupları"));
        QCOMPARE(g.kolonDegerleri(1), QStringList({"G1"}));
        QCOMPARE(coklu, QString()); // opened with nothing ticked, accepted so
        // All kinds and passive groups together, so groups of different kinds can be ticked in one
        // go. The result holds their IDs, each closed by '|'.
        pencereyle([&] { coklu = sec_grupcoklu(-1, true); }, resimle("sec_grupcoklu", tikle(1, {"G0", "G2P"})), &g);
        QCOMPARE(coklu, QString("%1|%2|").arg(id["G0"]).arg(id["G2P"]));
    }

    void ayarSatirlari()
    {
        // The settings are compared line by line, order included, so adding or moving one in the
        // definition needs the same change here. The third argument makes it a multiple choice,
        // which brings in the COKLUSECIM lines.
        QCOMPARE(core::grupTanimi(3, false, true).ayarSatirlari(),
                 QStringList({s("BASLIK=Grup Kartı Grupları"), "ARAMA=11", "SONUC=ID", "ARAMAALAN=KOD", "FORMENI=400",
                              "GRIDFONT=8", "COKLUSECIM=Evet", "COKLUSECIMSTR=", s("METINACIKLAMA=Grup Kodu / Grup İsmi")}));
        // A single choice: the same kind of settings without the COKLUSECIM lines.
        QCOMPARE(core::terminalTanimi(false, nullptr).ayarSatirlari(),
                 QStringList({s("BASLIK=Terminal Kartı"), "ARAMA=10", "SONUC=ID", "ARAMAALAN=KOD", "FORMENI=500",
                              "GRIDFONT=8", s("METINACIKLAMA=Terminal Kodu / Terminal İsmi")}));
        // The empty accept of a special code gives no code rather than the "[BOS]" marker.
        QCOMPARE(core::ozelKodTanimi(4).ayarSatirlari(),
                 QStringList({s("BASLIK=Özel Kod Seçimi"), "ARAMA=00", "SONUC=ACIKLAMA", "SONUCSTR=FUL", "FORMENI=400",
                              "GRIDFONT=8", "ARAMAALAN=ACIKLAMA", "SERBESTSECIM=Evet", s("METINACIKLAMA=Özel Kod"),
                              "BOSSECIMDEGERI=", "BOSSECIMDEGERISTR="}));
        // FUL is the column SONUCSTR names as the result text. It joins the short code and the
        // description: A1 and ANKARA give "(A1) ANKARA".
        QCOMPARE(core::ozelKodTanimi(4).sqlSatirlari().value(1), QString("('(' || ozk.KISAISIM || ') ' || ozk.ACIKLAMA) as FUL"));
    }

    void ozelKodlar()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        // List number, short code, description. A1 is in list 4 and in list 10, so a statement
        // that forgot the list number would show it twice.
        const QList<QVariantList> kodlar = {{4, "A1", "ANKARA"}, {4, "B2", "BURSA"}, {5, "C3", "CORUM"}, {10, "A1", "KIRA"}};
        for (const QVariantList& k : kodlar)
            QVERIFY(c.exec("INSERT INTO stokozelkod (OZELKODNO, KISAISIM, ACIKLAMA) VALUES (?,?,?)", k));
        Ortam o(*tdb);
        // One run of the picker: the text it starts with, the user's action, and the expected
        // return value and code.
        struct Durum {
            QString ilkMetin;
            Eylem eylem;
            bool secildi;
            QString kod;
        };
        // The code handed back is the description (BURSA), not the short code B2. Acceptance and
        // code are separate results: an empty accept returns true with an empty code, a cancel
        // returns false and does not keep the initial ANKARA.
        const QList<Durum> durumlar = {
            {QString(), sec(1, "BURSA"), true, "BURSA"},
            {QString(), yaz("IZMIR"), true, "IZMIR"},   // not in the list: taken as typed
            {QString(), yaz(QString()), true, QString()}, // an empty accept: no code
            {"ANKARA", ilkSatiriSec(), true, "ANKARA"},
            {"ANKARA", iptal(), false, QString()},
        };
        for (const Durum& d : durumlar) {
            Gorunum g;
            QString kod = "x";
            // Starts as the opposite of what is expected, so the check fails unless the call
            // really sets it.
            bool secildi = !d.secildi;
            pencereyle([&] { secildi = sec_ozelkod(4, d.ilkMetin, kod); }, d.eylem, &g);
            QCOMPARE(g.baslik, s("Özel Kod Seçimi"));
            QCOMPARE(g.kolonlar, QStringList({"Kod", s("Açıklama")}));
            QStringList listelenen = g.kolonDegerleri(0);
            // Sorted because only the set of rows matters in this test, not their order.
            listelenen.sort();
            QCOMPARE(listelenen, QStringList({"A1", "B2"})); // list 4 only
            QCOMPARE(secildi, d.secildi);
            QCOMPARE(kod, d.kod);
        }
    }

    void hareketOzelKodu()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        // The function takes no list number; it must show the two rows of list 10 and leave out C3
        // of list 4.
        for (const QVariantList& k : QList<QVariantList>{{10, "A1", "KIRA"}, {10, "B2", "ELEKTRIK"}, {4, "C3", "BASKA"}})
            QVERIFY(c.exec("INSERT INTO stokozelkod (OZELKODNO, KISAISIM, ACIKLAMA) VALUES (?,?,?)", k));
        Ortam o(*tdb);
        struct Durum {
            QString ilkMetin;
            Eylem eylem;
            bool secildi;
            // Here the short code and the full text come back separately, unlike sec_ozelkod,
            // which returns the description.
            QString kod, tam;
        };
        // The initial B2 decides the second case: it is returned although A1 is listed as well.
        // After a cancel both texts are empty, even with an initial code.
        const QList<Durum> durumlar = {
            {QString(), sec(0, "A1"), true, "A1", "(A1) KIRA"},
            {"B2", ilkSatiriSec(), true, "B2", "(B2) ELEKTRIK"},
            {QString(), yaz("Z9"), true, "Z9", "Z9"}, // free entry: the typed code stands for both
            {"A1", iptal(), false, QString(), QString()},
        };
        for (const Durum& d : durumlar) {
            Gorunum g;
            QString kod = "x", tam = "x";
            bool secildi = !d.secildi;
            pencereyle([&] { secildi = sec_harozelkod(d.ilkMetin, kod, tam); }, d.eylem, &g);
            QCOMPARE(g.baslik, s("Cari Hareket Özel Kod Seçimi"));
            QCOMPARE(g.kolonlar, QStringList({"Kod", s("Açıklama")}));
            QStringList listelenen = g.kolonDegerleri(0);
            listelenen.sort();
            QCOMPARE(listelenen, QStringList({"A1", "B2"}));
            QCOMPARE(secildi, d.secildi);
            QCOMPARE(kod, d.kod);
            QCOMPARE(tam, d.tam);
        }
    }

    void terminaller()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        QHash<QString, qint64> id;
        // By name the order is T2, T3, T1, so sorting by code would be noticed. The third value is
        // the centre, used at the end of the test.
        for (const QVariantList& t : QList<QVariantList>{{"T1", "ZEYNEP", 0}, {"T2", "AHMET", 1}, {"T3", "MEHMET", 2}})
            id[t[0].toString()] = c.insert("terminal", {"KOD", "ISIM", "SM"}, t);
        Ortam o(*tdb);
        const QString yok = s("<Terminal Bağlantısı Yok>");
        Gorunum g;
        qint64 secilen = 0;
        // The second argument adds the row for no terminal, and the third is the ID the window
        // starts on. Choosing that row gives -1.
        pencereyle([&] { secilen = sec_terminal(false, true, id["T3"]); }, sec(1, yok), &g);
        QCOMPARE(g.baslik, s("Terminal Kartı"));
        QCOMPARE(g.kolonlar, QStringList({"Term.Kodu", s("Terminal İsmi")}));
        QCOMPARE(g.kolonDegerleri(1).value(g.guncelSatir), QString("MEHMET")); // the initial key's row
        QStringList isimler = g.kolonDegerleri(1);
        // Where the extra row stands is left open. Once one copy is removed exactly the three
        // terminals must remain, so it can occur only once.
        QVERIFY(isimler.removeOne(yok));
        QCOMPARE(isimler, QStringList({"AHMET", "MEHMET", "ZEYNEP"}));
        QCOMPARE(secilen, qint64(-1));

        // Without the extra row the list holds terminals only, and accepting on the initial key
        // returns T3.
        pencereyle([&] { secilen = sec_terminal(false, false, id["T3"]); }, ilkSatiriSec(), &g);
        QCOMPARE(g.kolonDegerleri(1), QStringList({"AHMET", "MEHMET", "ZEYNEP"}));
        QCOMPARE(secilen, id["T3"]);

        // Has to come before the picker is opened. T1 with centre 0 stays visible to centre 1,
        // while T3 of centre 2 does not.
        o.merkezAyarla(1, 1);
        QString coklu = "x";
        // T2 comes in ticked and T1 is ticked by hand, so the result must hold both, not just the
        // new one.
        pencereyle([&] { coklu = sec_terminalcoklu(QString("%1|").arg(id["T2"]), 0); }, tikle(1, {"T1"}), &g);
        QCOMPARE(g.kolonDegerleri(1), QStringList({"T2", "T1"})); // centre 2 hidden; by name
        QCOMPARE(coklu, QString("%1|%2|").arg(id["T2"]).arg(id["T1"]));
    }
};

// Builds the program's main() around this one class.
QTEST_MAIN(TestUSecGrup)
#include "test_u_sec_grup.moc"
