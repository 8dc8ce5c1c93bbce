// The listing helpers: column widths and visibility on a real grid, the row append, and the SQL
// fragments both as lines and run inside a caller's statement on each engine.
#include "client_context.h"
#include "u_dokum.h"

#include "db/dataset.h"
#include "db/dataset_model.h"
#include "dbupdate/firm_test_database.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// A grid of `n` columns named C1..Cn, shown at the given width.
struct Grid {
    // Stands before the view so that it is destroyed after it; the view holds a pointer to this
    // model and does not own it.
    QStandardItemModel model;
    QTableView view;
    explicit Grid(int n, int width = 300) : model(1, n)
    {
        view.setModel(&model);
        view.resize(width, 200);
    }
    // One character for each column in the model's order, 1 for shown. Moving a header section
    // does not change the positions, which gorunurlukGorselSira relies on.
    QString visible() const
    {
        QString m;
        for (int i = 0; i < model.columnCount(); ++i)
            m += view.isColumnHidden(i) ? u'0' : u'1';
        return m;
    }
};

// Runs the lines as one statement, joined by line breaks as a caller of the helpers would join
// them, and returns the IDs in the order the query gives them.
QList<qint64> ids(db::Connection& c, const QStringList& sql)
{
    QList<qint64> l;
    db::Dataset d = c.query(sql.join(u'\n'));
    for (d.first(); !d.eof(); d.next())
        l << d.integer("ID");
    return l;
}

} // namespace

// The helpers append text to a caller's list or change a view, so most tests compare lines or
// column states directly. Only sorgudaCalisir opens a database, to show that the same fragments
// are valid SQL and select the right rows.
class TestUDokum : public QObject {
    Q_OBJECT
private slots:
    void ikinciSutun()
    {
        Grid g(3, 300);
        g.view.setColumnWidth(0, 80);
        dokum_ikincisutunugenislet(&g.view);
        // The second column takes what the first leaves of the view's width, less 20: 300 - 80 -
        // 20 = 200. The third column is not taken into account.
        QCOMPARE(g.view.columnWidth(1), 200);
        Grid tek(1);
        dokum_ikincisutunugenislet(&tek.view); // no second column: nothing to widen
        dokum_ikincisutunugenislet(nullptr);
    }

    void gorunurluk_data()
    {
        QTest::addColumn<int>("sutun");
        QTest::addColumn<QString>("maske");
        QTest::addColumn<QString>("gorunen");
        // A mask shorter than the grid hides the columns past its end: "101" on five columns acts
        // as "10100".
        QTest::newRow("101 on five") << 5 << "101" << "10100";
        QTest::newRow("longer mask") << 2 << "1111" << "11";
        QTest::newRow("other characters hide") << 4 << "1x0 " << "1000";
        // An empty mask hides every column here, while an empty answer in sutunSec changes
        // nothing.
        QTest::newRow("empty") << 3 << "" << "000";
    }
    void gorunurluk()
    {
        QFETCH(int, sutun);
        QFETCH(QString, maske);
        QFETCH(QString, gorunen);
        Grid g(sutun);
        // Hidden beforehand so that the cases whose mask begins with 1 also prove that the mask
        // shows a column again, not only that it hides.
        g.view.setColumnHidden(0, true);
        dokum_sutungorunurlukuygula(maske, &g.view);
        QCOMPARE(g.visible(), gorunen);
        // The view must be left repainting, whatever the helper does to its updates while it
        // works.
        QVERIFY(g.view.updatesEnabled());
    }

    // The mask follows the order the user sees, not the model's.
    void gorunurlukGorselSira()
    {
        Grid g(3);
        g.view.horizontalHeader()->moveSection(2, 0); // seen: C3 C1 C2
        dokum_sutungorunurlukuygula("100", &g.view);
        // The first place on screen is C3, the model's third column, so the mask "100" leaves just
        // that one shown and visible() reads "001".
        QCOMPARE(g.visible(), QStringLiteral("001"));
    }

    // The column choice offers the titles in the order seen, with the shown ones ticked.
    void sutunSec_data()
    {
        QTest::addColumn<bool>("onay");
        QTest::addColumn<QString>("sonuc");
        QTest::addColumn<QString>("gorunen");
        QTest::newRow("confirmed") << true << "0110" << "0110";
        QTest::newRow("cancelled") << false << "" << "1011";
        // A confirmed choice with nothing ticked leaves the columns as they were; applied as a
        // mask it would hide them all.
        QTest::newRow("confirmed empty") << true << "" << "1011";
    }
    void sutunSec()
    {
        QFETCH(bool, onay);
        QFETCH(QString, sonuc);
        QFETCH(QString, gorunen);
        // Must exist before dokum_sutunsec runs: the helper is given only the view, and reaches
        // the replaced opener through the context.
        core::ClientContext ctx(std::make_unique<core::TableLoginValues>());
        Grid g(4);
        g.model.setHorizontalHeaderLabels({"Kod", s("Ünvan"), "Tutar", "Tarih"});
        g.view.setColumnHidden(1, true);
        QStringList ogeler;
        QString onSecim;
        int genislik = 0;
        // Stands in for the choice dialog and records what it was offered. It writes the result
        // only when confirmed, so a cancel leaves the caller's text untouched.
        ctx.openers.coklusecim.sec = [&](const QStringList& o, const QString& p, QString& r, int w) {
            ogeler = o;
            onSecim = p;
            genislik = w;
            if (onay)
                r = sonuc;
            return onay;
        };
        dokum_sutunsec(&g.view);
        QCOMPARE(ogeler, (QStringList{"Kod", s("Ünvan"), "Tutar", "Tarih"}));
        // The second column was hidden above, so its place in the preselection is 0.
        QCOMPARE(onSecim, QStringLiteral("1011"));
        QCOMPARE(genislik, 1);
        QCOMPARE(g.visible(), gorunen);
    }

    void satirEkle()
    {
        db::Dataset t({"A", "B"});
        dokum_satirekle(t, "x", s("ğ"));
        dokum_satirekle(t, "y", "z");
        QCOMPARE(t.recordCount(), 2);
        // The row appended last is the current one, so its value is read without moving.
        QCOMPARE(t.text("A"), QStringLiteral("y"));
        t.first();
        QCOMPARE(t.text("B"), s("ğ"));
    }

    void tipMetinleri()
    {
        QStringList sql;
        dokum_tipmetinleriekle(sql);
        // One WHEN line for each code. They are meant to stand between the caller's CASE and END,
        // and they read the column through the alias ch, which the caller's statement must
        // therefore define.
        QCOMPARE(sql.size(), 69);
        QCOMPARE(sql.first(), QStringLiteral("WHEN ch.TIP='N0' THEN 'Kasa B/A Dekontu'"));
        // The twelve N codes take indexes 0 to 11, so the B group begins at 12.
        QCOMPARE(sql.at(11), QStringLiteral("WHEN ch.TIP='NB' THEN 'Nakit Kasa Virman'"));
        QCOMPARE(sql.at(12), QStringLiteral("WHEN ch.TIP='B0' THEN 'Banka Hesap B/A Dekontu'"));
        QCOMPARE(sql.last(), s("WHEN ch.TIP='Z8' THEN 'Senet Portföy Değişimi'"));
        // A company note's payment and its return read apart.
        QCOMPARE(sql.at(59), s("WHEN ch.TIP='Q2' THEN 'Firma Senet Ödemesi'"));
        QCOMPARE(sql.at(60), s("WHEN ch.TIP='Q3' THEN 'Firma Senedi İadesi'"));
        // The order of the codes: N, B, C, G, M, K, F, P, T, Q, Z, each group in its own order.
        QString codes;
        // Joins the codes of the table itself into one text, so a code that is missing, added or
        // out of place shows up in a single comparison.
        for (const HareketTipiMetni& t : dokum_tipmetinleri())
            codes += QString::fromLatin1(t.kod) + u' ';
        QCOMPARE(codes.trimmed(), QStringLiteral("N0 N1 N2 N3 N4 N5 N6 N7 N8 N9 NA NB B0 B2 B3 B4 B5 B6 C0 C3 C4 C5 "
                                                 "G0 G1 M1 M2 M3 M4 M5 M6 M7 M8 K1 K2 K3 F1 F2 F3 F4 F5 F6 F7 F8 F9 "
                                                 "FA FB FC P0 P1 P2 P3 P4 P5 T0 T1 T2 T3 T4 Q1 Q2 Q3 Z1 Z2 Z3 Z4 Z5 Z6 Z7 Z8"));
    }

    void cariSuzgec_data()
    {
        QTest::addColumn<int>("mod");
        QTest::addColumn<bool>("alt");
        QTest::addColumn<QList<int>>("kodlar");
        QTest::addColumn<QStringList>("satirlar");
        // Mode 1 adds no line even though a special code is switched on: the mode decides, not the
        // flags.
        QTest::newRow("all") << 1 << false << QList<int>{1} << QStringList{};
        QTest::newRow("one account") << 2 << false << QList<int>{} << QStringList{" and (ch.ID=17)"};
        // With sub-accounts the test is on ANACHID alone, so the main account is found only if its
        // own row carries its ID there.
        QTest::newRow("with sub-accounts") << 2 << true << QList<int>{} << QStringList{" and (ch.ANACHID=17)"};
        // Codes are numbered from one and the arrays from zero: code 4 reads ozelkod[3]. The quote
        // in O'Neil is doubled to stay inside the SQL text.
        QTest::newRow("codes 2 and 4") << 3 << false << QList<int>{2, 4}
                                       << QStringList{" and (ch.OZELKOD2='K2')", " and (ch.OZELKOD4='O''Neil')"};
    }
    void cariSuzgec()
    {
        QFETCH(int, mod);
        QFETCH(bool, alt);
        QFETCH(QList<int>, kodlar);
        QFETCH(QStringList, satirlar);
        tdokumcarisuzgec f;
        f.mod = mod;
        f.chid = 17;
        f.altcarilerle = alt;
        f.ozelkod = {"K1", "K2", "K3", "O'Neil", "K5"};
        for (int k : kodlar)
            f.ozelkodvar[k - 1] = true;
        // The list starts with a line of its own, to show that the helper appends and keeps what
        // was there.
        QStringList sql{"SELECT"};
        dokum_carisuzgecekle(f, sql);
        QCOMPARE(sql.mid(1), satirlar);
    }

    void faturaTipi_data()
    {
        QTest::addColumn<QString>("maske");
        QTest::addColumn<QStringList>("satirlar");
        // These two lines come whatever the mask says: type 0 is always let through, which also
        // keeps the bracket from being empty.
        const QStringList bas{"and (", "(f.ISLEMTIPI=0)"};
        // A 1 at position n, counted from one, lets type n through. The order of the lines is
        // checked as well, and 11 comes before 10.
        QTest::newRow("positions 10 and 11") << "000000000110000"
                                             << bas + QStringList{"or (f.ISLEMTIPI=11)", "or (f.ISLEMTIPI=10)", ")"};
        QTest::newRow("no 1") << "000000000000000" << bas + QStringList{")"};
        // Positions past the end of a short mask count as not set.
        QTest::newRow("short mask") << "01" << bas + QStringList{"or (f.ISLEMTIPI=2)", ")"};
        QTest::newRow("first and last") << "100000000000001"
                                        << bas + QStringList{"or (f.ISLEMTIPI=1)", "or (f.ISLEMTIPI=15)", ")"};
    }
    void faturaTipi()
    {
        QFETCH(QString, maske);
        QFETCH(QStringList, satirlar);
        QStringList sql;
        dokum_faturatipisuzgecekle(maske, sql);
        QCOMPARE(sql, satirlar);
    }

    // The fragments inside statements of the list windows, on the run's engine.
    void sorgudaCalisir()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        const qint64 ana = c.insert("chtanim", {"CHKOD", "OZELKOD2", "OZELKOD4"}, {"A", "K2", "O'Neil"});
        // The main account is made its own parent, so the one condition ANACHID=ana returns both
        // it and its sub-account B.
        QVERIFY(c.exec("UPDATE chtanim SET ANACHID=ID WHERE ID=?", {ana}));
        const qint64 alt = c.insert("chtanim", {"CHKOD", "ANACHID", "OZELKOD2"}, {"B", ana, "K2"});
        const qint64 baska = c.insert("chtanim", {"CHKOD", "OZELKOD2"}, {"C", "K9"});
        tdokumcarisuzgec f;
        f.mod = 2;
        f.chid = ana;
        f.altcarilerle = true;
        QStringList sql{"SELECT ch.ID from chtanim ch where (1=1)"};
        dokum_carisuzgecekle(f, sql);
        QCOMPARE(ids(c, sql + QStringList{"order by ch.ID"}), (QList<qint64>{ana, alt}));
        f.mod = 3;
        // Both conditions must hold. A and B share K2 in the second code, but only A has O'Neil in
        // the fourth, so B drops out.
        f.ozelkodvar[1] = f.ozelkodvar[3] = true;
        f.ozelkod[1] = "K2";
        f.ozelkod[3] = "O'Neil";
        sql = QStringList{"SELECT ch.ID from chtanim ch where (1=1)"};
        dokum_carisuzgecekle(f, sql);
        QCOMPARE(ids(c, sql), (QList<qint64>{ana}));
        f.mod = 1;
        // The list is built afresh for each mode, since the helper would otherwise add its lines
        // to those of the mode before.
        sql = QStringList{"SELECT ch.ID from chtanim ch where (1=1)"};
        dokum_carisuzgecekle(f, sql);
        QVERIFY(ids(c, sql).contains(baska));
        QCOMPARE(ids(c, sql).size(), c.scalar("SELECT COUNT(*) FROM chtanim").toInt());

        const qint64 h = c.insert("carihareket", {"CHID", "TIP"}, {ana, "NA"});
        // XX is not among the codes, and the CASE has no ELSE, so SQL gives null for this row.
        c.insert("carihareket", {"CHID", "TIP"}, {ana, "XX"});
        sql = QStringList{"SELECT ch.ID,", "CASE"};
        dokum_tipmetinleriekle(sql);
        sql << "END as TIPA" << "from carihareket ch order by ch.ID";
        db::Dataset d = c.query(sql.join(u'\n'));
        QVERIFY2(d.recordCount() == 2, qPrintable(c.lastError()));
        d.first();
        QCOMPARE(d.integer("ID"), h);
        QCOMPARE(d.text("TIPA"), s("Elden Müşteri Senedi Tahsilatı"));
        d.next();
        QVERIFY(d.isNull("TIPA")); // no other code gets a text

        // The mask below sets positions 2 and 10. With type 0 always included, three of these four
        // invoices match and the one of type 11 is left out.
        for (int k : {0, 2, 10, 11})
            c.insert("fatura", {"ISLEMTIPI"}, {k});
        sql = QStringList{"SELECT f.ID from fatura f where (1=1)"};
        dokum_faturatipisuzgecekle("010000000100000", sql); // sales and income invoices
        QCOMPARE(c.query(sql.join(u'\n')).recordCount(), 3);
    }
};

QTEST_MAIN(TestUDokum)
#include "test_u_dokum.moc"
