// Tests of the grid picker on a real database of the run's engine: the window built from the
// definition, search, auto-pick, the initial row, multiple choice, free entry, information lists,
// cancelling, every message of the run, and the list's keys on a real offscreen window.
#include "secim_test_ortami.h"

#include "scm/dialog_sonuclari.h"
#include "grid/grid_view.h"
#include "secim_ayarlari.h"
#include "scm/velt_scm_secim.h"
#include "testsupport/modal_focus.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using namespace scm;
using scmtest::Calisma;
using scmtest::calistir;
using ui::DialogSeam;

namespace {

// Fills the table every test starts from. QVERIFY2 in this helper returns from the helper alone,
// after recording the failure.
void veriHazirla(db::Connection& c)
{
    QVERIFY2(c.exec("CREATE TABLE stoktanim (ID integer, STOKKOD varchar(20), STOKISIM varchar(50), "
                    "STOKSIRA integer, AKTIF smallint, FIYAT numeric(18,2))"), qPrintable(c.lastError()));
    // The rows are picked for their edge cases: the same word in capitals and mixed case, ABC in
    // codes and names, a price that rounds up, and one inactive card, K013. IDs have gaps, so an
    // ID cannot be mistaken for a row position.
    const QList<QVariantList> satirlar = {
        {1, "K001", "ANKARA ŞUBE", 1, 1, 1234.5}, {2, "K002", "Ankara", 2, 1, 10},
        {3, "ABC1", "ABC MAKİNA", 3, 1, 0},     {4, "K004", "İZMİR", 4, 1, 7.25},
        {5, "X5", "ABCDEF", 5, 1, 99999.999},   {9, "K009", "DEF", 6, 1, 1},
        {12, "K012", "GHI", 7, 1, 2},           {13, "K013", "PASİF", 8, 0, 3}};
    for (const QVariantList& s : satirlar)
        QVERIFY2(c.exec("INSERT INTO stoktanim (ID, STOKKOD, STOKISIM, STOKSIRA, AKTIF, FIYAT) VALUES (?,?,?,?,?,?)", s),
                 qPrintable(c.lastError()));
}

// Builds a complete picker definition. The extra lines go in after the standard settings and
// before the blocks, so a repeated key such as ARAMA or FORMENI overrides the value given above
// it.
QStringList stokTanimi(const QStringList& ekler = {})
{
    return QStringList{"BASLIK=Stok Kartı", "ARAMA=11", "SONUC=ID", "ARAMAALAN=STOKKOD", "FORMENI=600", "GRIDFONT=8",
                       "METINACIKLAMA=Stok Kodu / Stok İsmi"}
           + ekler
           + QStringList{"Basla SQLKOD", "\t@SELECT s.ID,s.STOKKOD,s.STOKISIM,s.STOKSIRA,s.FIYAT", " @from stoktanim s",
                         " @where", " @s.AKTIF=1", "\t@ORDER BY s.STOKSIRA,s.STOKKOD", "Bitir SQLKOD", "Basla ALANLAR",
                         "\t@STOKKOD,80,Stok Kodu,Kalin,Acik Kirmizi", "\t@STOKISIM,300,Stok Cinsi,Normal,Normal",
                         "Bitir ALANLAR", "Basla RENKLENDIRME", "Bitir RENKLENDIRME", "Bitir SECIM"};
}

// Lists the kinds of the dialogs shown, in order. An empty list proves that no window was opened.
QStringList gorulenTurler()
{
    QStringList out;
    for (const ui::ShownDialog& d : DialogSeam::instance().shown())
        out << d.kind;
    return out;
}

} // namespace

class TestSecimPenceresi : public QObject {
    Q_OBJECT
    scmtest::SecimVeritabani veritabani_;

private Q_SLOTS:
    void initTestCase() { scmtest::ayarKlasoru(); }

    // Runs before every test function and data row, so a test may alter the definition or add a
    // table without affecting the next one.
    void init() { veritabani_.ac(veriHazirla); }

    void cleanup() { veritabani_.kapat(); }

    void stokOrnegiAcilir()
    {
        // The queued answer closes the window at once, without a choice; the form object outlives
        // the run and can be inspected afterwards.
        DialogSeam::instance().queueResult(kSistemKapat);
        Tsecfrm f;
        const Calisma c = calistir(f, stokTanimi());
        QVERIFY(!c.secildi);
        QCOMPARE(DialogSeam::instance().last().kind, QString("sec"));
        QCOMPARE(DialogSeam::instance().last().caption, QString("Stok Kartı"));
        QCOMPARE(f.windowTitle(), QString("Stok Kartı"));
        // Each column takes its defined width plus 1, and 41 is added for the rest: 81 + 301 + 41
        // = 423.
        QCOMPARE(f.width(), (80 + 1) + (300 + 1) + 41);
        QCOMPARE(f.height(), 600);
        auto& m = f.liste()->model();
        QCOMPARE(m.columnCount(), 2);
        QCOMPARE(m.headerData(0, Qt::Horizontal).toString(), QString("Stok Kodu"));
        QCOMPARE(m.headerData(1, Qt::Horizontal).toString(), QString("Stok Cinsi"));
        QCOMPARE(f.dbgrid1->horizontalHeader()->sectionSize(0), 80);
        // Eight cards are stored, but the statement asks for AKTIF=1, so K013 is missing.
        QCOMPARE(m.rowCount(), 7);
        QVERIFY(m.data(m.index(0, 0), Qt::FontRole).value<QFont>().bold());
        QCOMPARE(m.data(m.index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor(252, 31, 48));
        // A column defined as Normal supplies no font of its own, leaving the grid's font in
        // force, while its background is given explicitly as white.
        QVERIFY(!m.data(m.index(0, 1), Qt::FontRole).isValid());
        QCOMPARE(m.data(m.index(0, 1), Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
        QCOMPARE(f.Label6->text(), QString("Stok Kodu / Stok İsmi"));
        QVERIFY(f.e1->isVisibleTo(&f));
    }

    // Two narrow columns (as the bank picker has) left the search box a few pixels wide between
    // its label and the buttons; the window widens for the bottom bar, wide lists keep their width.
    void darListedeAramaKutusuOkunur()
    {
        // Narrows the name column from 300 to 150, so the columns alone ask for 81 + 151 + 41 =
        // 273 pixels.
        QStringList tanim = stokTanimi();
        tanim.replaceInStrings("STOKISIM,300,", "STOKISIM,150,");
        tanim.replaceInStrings("METINACIKLAMA=Stok Kodu / Stok İsmi", "METINACIKLAMA=Banka Kodu / İsmi");
        DialogSeam::instance().queueResult(kSistemKapat);
        Tsecfrm f;
        calistir(f, tanim);
        // The window is measured after the run, so the layout is made to place its widgets before
        // their geometry is read.
        f.layout()->activate();
        QVERIFY(f.width() >= (80 + 1) + (150 + 1) + 41);
        QVERIFY2(f.e1->width() >= 80, qPrintable(QString::number(f.e1->width())));
        QVERIFY(f.kapat->geometry().right() < f.width());
        // The label must end before the search box starts; otherwise a box of sufficient width
        // could still be covered.
        QVERIFY(f.Label6->geometry().right() < f.e1->geometry().left());
    }

    // The columns hold the typed text, what the search box shows after conversion, and the codes
    // left in the list, in list order.
    void aramaSuzerVeBuyukHarfeCevirir_data()
    {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QString>("kutu");
        QTest::addColumn<QStringList>("kodlar");
        // The stored name "Ankara" is in mixed case, so the search has to convert the data too,
        // not just the typed text.
        QTest::newRow("lower case becomes capitals, mixed case found") << "ank" << "ANK" << QStringList{"K001", "K002"};
        QTest::newRow("Turkish letters") << "şube" << "ŞUBE" << QStringList{"K001"};
        // The Turkish capital of i is İ. The ordinary conversion would give IZMIR, which does not
        // occur in the data.
        QTest::newRow("Turkish i") << "izmir" << "İZMİR" << QStringList{"K004"};
        // ABC1 matches by code and name, X5 by its name ABCDEF alone.
        QTest::newRow("code or name") << "ABC" << "ABC" << QStringList{"ABC1", "X5"};
        QTest::newRow("nothing") << "zzz" << "ZZZ" << QStringList{};
    }

    void aramaSuzerVeBuyukHarfeCevirir()
    {
        QFETCH(QString, yazilan);
        QFETCH(QString, kutu);
        QFETCH(QStringList, kodlar);
        // The second argument stands for the text typed into the search box before the window is
        // closed.
        DialogSeam::instance().queueResult(kSistemKapat, yazilan);
        Tsecfrm f;
        calistir(f, stokTanimi());
        QCOMPARE(f.e1->text(), kutu);
        QStringList gorulen;
        auto& m = f.liste()->model();
        // The loop counts view rows, while text() expects a row of the unfiltered data, so every
        // row goes through sourceRow first.
        for (int r = 0; r < m.rowCount(); ++r)
            gorulen << m.text(m.sourceRow(r), "STOKKOD");
        QCOMPARE(gorulen, kodlar);
    }

    void aramaMaskesi()
    {
        DialogSeam::instance().queueResult(kSistemKapat, "K0");
        Tsecfrm f;
        // The mask has one digit for each column. With 01 the code column is left out, and since
        // no name contains K0 the list is empty although most codes do.
        calistir(f, stokTanimi({"ARAMA=01"})); // a later ARAMA line wins: only the name is searched
        QCOMPARE(f.liste()->model().rowCount(), 0);
    }

    void otomatikSecim()
    {
        // Exactly one row holds ABC1: the run returns it without a window.
        VELT_SCM_ayar_sec("", "", "ABC1", 1);
        const QStringList tanim = stokTanimi({"SONUCSTR=STOKISIM"});
        // Goes through the exported functions here, so the result is read back from the getters
        // rather than from the form.
        VELT_SCM_sec(&tanim);
        // No dialog was recorded, so the single match was returned directly.
        QVERIFY(gorulenTurler().isEmpty());
        QCOMPARE(VELT_SCM_ver_sec_islemsonu(), 1);
        QCOMPARE(QString::fromUtf8(VELT_SCM_ver_sec_sonuc()), QString("3"));
        QCOMPARE(QString::fromUtf8(VELT_SCM_ver_sec_sonucstr()), QString("ABC MAKİNA"));

        // Two rows hold ABC: the window opens with the box holding ABC and only those rows.
        DialogSeam::instance().queueResult(kSistemKapat);
        Tsecfrm f;
        // The last argument switches auto-pick on. ABC fits ABC1 and X5, and two matches leave the
        // choice to the user.
        const Calisma c = calistir(f, tanim, "ABC", {}, true);
        QVERIFY(!c.secildi);
        QCOMPARE(gorulenTurler(), QStringList{"sec"});
        QCOMPARE(f.e1->text(), QString("ABC"));
        QCOMPARE(f.liste()->model().rowCount(), 2);
    }

    void otomatikSecimBosListe()
    {
        DialogSeam::instance().queueResult(kSistemKapat);
        Tsecfrm f;
        QStringList tanim = stokTanimi();
        // No card has AKTIF=7, so the statement succeeds but returns no rows.
        tanim.replaceInStrings(" @s.AKTIF=1", " @s.AKTIF=7");
        calistir(f, tanim, {}, {}, true);
        // Auto-pick needs exactly one row; with none, the window still opens and shows the empty
        // list.
        QCOMPARE(gorulenTurler(), QStringList{"sec"});
        QCOMPARE(f.liste()->model().rowCount(), 0);
    }

    void ilkSatir()
    {
        Tsecfrm f; // initial key 12 wins over ARAMAALAN; the default answer is Enter at once
        // The text K0 leaves K001, K002, K004, K009 and K012. The key then selects the last of
        // them, so the result is not simply the first row.
        QCOMPARE(calistir(f, stokTanimi(), "K0", "12").deger, QString("12"));
        Tsecfrm g; // no key: the ARAMAALAN row; the initial text also filters, so it stays shown
        QCOMPARE(calistir(g, stokTanimi(), "K004").deger, QString("4"));
        Tsecfrm h; // no match: the first row
        QCOMPARE(calistir(h, stokTanimi(), {}, "777").deger, QString("1"));
    }

    void cokluSecim()
    {
        // COKLUSECIMDEF is present but empty here, which leaves the initial text in charge of the
        // ticks.
        const QStringList tanim = stokTanimi({"COKLUSECIM=Evet", "COKLUSECIMDEF=", "SONUCSTR=STOKKOD"});
        {
            Tsecfrm f; // preselection from the initial text, accepted unchanged
            const Calisma c = calistir(f, tanim, "3|5|");
            QVERIFY(c.secildi);
            QCOMPARE(c.deger, QString("3|5|"));
            QCOMPARE(c.metin, QString("ABC1|X5|"));
            // The tick column comes on top of the two defined columns, and it adds 19 to the
            // expected width below.
            QCOMPARE(f.liste()->model().columnCount(), 3);
            QCOMPARE(f.width(), 19 + 81 + 301 + 41);
        }
        {
            // Preselection from COKLUSECIMDEF, one more tick on the view row of ID 12.
            DialogSeam::instance().queueResult(kKabul, {}, {6});
            Tsecfrm f;
            // A filled COKLUSECIMDEF replaces the initial text, so card 1 is not ticked. View row
            // 6 is the seventh card, ID 12, and joins 4 and 9.
            QCOMPARE(calistir(f, stokTanimi({"COKLUSECIM=Evet", "COKLUSECIMDEF=4|9|"}), "1|").deger, QString("4|9|12|"));
        }
        {
            // Ticks survive a search: search ABC, tick its first row (ID 3), accept with the search still set.
            DialogSeam::instance().queueResult(kKabul, "ABC", {0});
            Tsecfrm f;
            // Card 12 was ticked at the start and is hidden by the search, yet it stays in the
            // result. The IDs come out in list order, so 3 precedes 12.
            QCOMPARE(calistir(f, tanim, "12|").deger, QString("3|12|"));
            QCOMPARE(f.liste()->model().rowCount(), 7); // accepting shows every row again
        }
        {
            Tsecfrm f; // reading stops at the first empty item
            QCOMPARE(calistir(f, tanim, "5||7|").deger, QString("5|"));
        }
        {
            // Naming a row that is already ticked removes its tick.
            DialogSeam::instance().queueResult(kKabul, {}, {0}); // untick the only tick
            Tsecfrm f;
            const Calisma c = calistir(f, tanim, "1|");
            // Accepting with nothing ticked is still an acceptance: the run reports success with
            // an empty value, unlike a cancelled run.
            QVERIFY(c.secildi);
            QCOMPARE(c.deger, QString());
        }
    }

    void cokluSecimBaslikMenusu()
    {
        // The search leaves two visible rows, so the counts below show that the menu works on all
        // seven.
        DialogSeam::instance().queueResult(kSistemKapat, "ABC");
        Tsecfrm f;
        calistir(f, stokTanimi({"COKLUSECIM=Evet"}), "4|");
        auto& m = f.liste()->model();
        const QList<QAction*> komutlar = f.title0popup->actions();
        QCOMPARE(komutlar.size(), 3);
        QCOMPARE(komutlar[0]->text(), QString("Tümünü Seç"));
        QCOMPARE(komutlar[1]->text(), QString("Tüm Seçimi Kaldır"));
        QCOMPARE(komutlar[2]->text(), QString("Seçimi Tersine Çevir"));
        komutlar[2]->trigger(); // rows hidden by the search are inverted too
        // One of the seven rows was ticked before, so inverting leaves six.
        QCOMPARE(m.tickCount(), 6);
        // isTicked counts rows in the unfiltered data, where ID 4 is the fourth card, index 3.
        QVERIFY(!m.isTicked(3)); // ID 4 was ticked before
        komutlar[1]->trigger();
        QCOMPARE(m.tickCount(), 0);
        komutlar[0]->trigger();
        QCOMPARE(m.tickCount(), 7);
    }

    void serbestGiris_data()
    {
        QTest::addColumn<QStringList>("ekler");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QString>("deger");
        QTest::addColumn<QString>("metin");
        // The value comes from the code column and the display text from the name column, so a
        // typed code can be matched to its card.
        const QStringList serbest{"SERBESTSECIM=Evet", "SONUC=STOKKOD", "SONUCSTR=STOKISIM"};
        // A text that no card has is returned as it was typed, as value and as display text.
        QTest::newRow("not in the list") << serbest << "XYZ" << "XYZ" << "XYZ";
        QTest::newRow("a row's value") << serbest << "K004" << "K004" << "İZMİR";
        // An empty entry is a real answer and must differ from cancelling, so it gets its own
        // marker texts; the row below replaces both through the definition.
        QTest::newRow("empty") << serbest << "" << "[BOS]" << "[BOŞ]";
        QTest::newRow("empty overridden") << serbest + QStringList{"BOSSECIMDEGERI=0", "BOSSECIMDEGERISTR=Yok"} << ""
                                          << "0" << "Yok";
    }

    void serbestGiris()
    {
        QFETCH(QStringList, ekler);
        QFETCH(QString, yazilan);
        QFETCH(QString, deger);
        QFETCH(QString, metin);
        // With free entry the queued text is the answer itself rather than a search.
        DialogSeam::instance().queueResult(kKabul, yazilan);
        Tsecfrm f;
        const Calisma c = calistir(f, stokTanimi(ekler));
        QVERIFY(c.secildi);
        QCOMPARE(c.deger, deger);
        QCOMPARE(c.metin, metin);
        QCOMPARE(f.liste()->model().rowCount(), 7); // free entry does not filter
    }

    void iptalVeKapatma()
    {
        const QStringList tanim = stokTanimi({"BOSDONUSDEGERI=<Terminal Seçin>", "SONUCSTR=STOKKOD"});
        // Puts an old result in place first, so the checks show that it is cleared and not merely
        // absent.
        VELT_SCM_ayar_sec("9", "önceki", "", 0);
        DialogSeam::instance().queueResult(kRed);
        VELT_SCM_sec(&tanim);
        QCOMPARE(VELT_SCM_ver_sec_islemsonu(), 0);
        QCOMPARE(QString::fromUtf8(VELT_SCM_ver_sec_sonuc()), QString());
        // Cancelling returns the definition's BOSDONUSDEGERI as display text, with an empty value.
        QCOMPARE(QString::fromUtf8(VELT_SCM_ver_sec_sonucstr()), QString("<Terminal Seçin>"));
        // Closing the window through the system differs from cancelling: the display text is empty
        // as well.
        DialogSeam::instance().queueResult(kSistemKapat);
        VELT_SCM_sec(&tanim);
        QCOMPARE(VELT_SCM_ver_sec_islemsonu(), 0);
        QCOMPARE(QString::fromUtf8(VELT_SCM_ver_sec_sonuc()), QString());
        QCOMPARE(QString::fromUtf8(VELT_SCM_ver_sec_sonucstr()), QString());
    }

    void bilgiListesi()
    {
        Tsecfrm f;
        // Without a search box and a result field the picker merely shows information: the box,
        // its label and the accept button are hidden. Enter still ends the run as accepted, with
        // an empty value.
        const Calisma c = calistir(f, stokTanimi({"SECIMKUTUSU=Hayır", "SONUC="}));
        QVERIFY(c.secildi);
        QCOMPARE(c.deger, QString());
        QVERIFY(!f.e1->isVisibleTo(&f));
        QVERIFY(!f.ac->isVisibleTo(&f));
        QVERIFY(!f.Label6->isVisibleTo(&f));
    }

    void bosListedeKabulUyarir()
    {
        // The three answers are used in this order: accept while ZZZ has emptied the list, close
        // the warning, then cancel the picker that is shown again.
        DialogSeam::instance().queueResult(kKabul, "ZZZ");
        DialogSeam::instance().queueResult(kKabul); // the critical-stop box
        DialogSeam::instance().queueResult(kRed);
        Tsecfrm f;
        const Calisma c = calistir(f, stokTanimi());
        QVERIFY(!c.secildi);
        // The second "sec" shows that the warning leads back to the picker instead of ending the
        // run.
        QCOMPARE(gorulenTurler(), QStringList({"sec", "hata", "sec"}));
        QCOMPARE(DialogSeam::instance().shown()[1].text, QString("Giriş Seçilmedi ya da Liste Boş"));
    }

    // The list's statement runs with the picker's own 60 s: on a connection whose limit (10 ms,
    // standing for a 30 s default) stops it, a statement that counts to two million still
    // lists its row, and the connection keeps its limit afterwards.
    void kendiZamanAsimiyla()
    {
        db::Connection& c = veritabani_.baglanti();
        // Keeps the present limit, so it can be put back on the connection once the run is over.
        const std::chrono::milliseconds once = c.commandTimeout(), kisa(10);
        c.setCommandTimeout(kisa);
        DialogSeam::instance().queueResult(kKabul);
        Tsecfrm f;
        QStringList tanim = stokTanimi();
        const int bas = int(tanim.indexOf("Basla SQLKOD")), son = int(tanim.indexOf("Bitir SQLKOD"));
        // Removes the lines strictly between the two markers; the markers stay, and the new
        // statement is inserted right after the first one.
        tanim.erase(tanim.begin() + bas + 1, tanim.begin() + son);
        tanim.insert(bas + 1, "\t@WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM n WHERE x<2000000)");
        tanim.insert(bas + 2, "\t@SELECT COUNT(*) as ID,'SAYIM' as STOKKOD,'SAYIM' as STOKISIM FROM n");
        const Calisma sonuc = calistir(f, tanim);
        // The picker's longer limit holds for its own statement alone; afterwards the connection
        // must be back at 10 ms.
        QCOMPARE(c.commandTimeout(), kisa);
        c.setCommandTimeout(once);
        QCOMPARE(gorulenTurler(), QStringList{"sec"});
        QVERIFY(sonuc.secildi);
        // The statement returns one row whose ID is the count, so this value proves that it ran to
        // its end.
        QCOMPARE(sonuc.deger, QString("2000000"));
    }

    // A search that matches nothing, then Enter: the box "Giriş Seçilmedi ya da Liste Boş" opens
    // over the picker, on real windows, and the key the clerk presses next reaches it through the
    // window that has the focus: Enter and Esc each close the box and leave the picker open.
    void bosListeKutusuTuslarla_data()
    {
        QTest::addColumn<int>("tus");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void bosListeKutusuTuslarla()
    {
        QFETCH(int, tus);
        // Real windows are needed here, because the test is about which window receives the key.
        DialogSeam::instance().setScripted(false);
        // Set up before the run, since calistir blocks until the picker closes. The returned
        // object collects what happened and is read afterwards.
        const auto tuslar = testsupport::pressOnBoxOverDialog("ZZZ", Qt::Key(tus), kRed);
        Tsecfrm f;
        const Calisma c = calistir(f, stokTanimi());
        // Restored before the checks, because a failing QVERIFY leaves the function immediately.
        DialogSeam::instance().setScripted(true);
        QVERIFY(!c.secildi);
        QVERIFY2(tuslar->boxTexts.contains(QStringLiteral("Giriş Seçilmedi ya da Liste Boş")),
                 qPrintable(tuslar->boxTexts.join(u'|')));
        QVERIFY(tuslar->boxClosed);
        QVERIFY(tuslar->dialogOpen);
    }

    void bozukSql()
    {
        VELT_SCM_ayar_sec("", "", "", 0);
        QStringList tanim = stokTanimi();
        // Points the statement at a table that does not exist, so it fails in the database and not
        // while the definition is read.
        tanim.replaceInStrings(" @from stoktanim s", " @from olmayan_tablo s");
        VELT_SCM_sec(&tanim);
        // The SQL error box is the only dialog: the picker itself is not opened for a failed
        // statement.
        QCOMPARE(gorulenTurler(), QStringList{"sqlhata"});
        QCOMPARE(VELT_SCM_ver_sec_islemsonu(), 0);
        QCOMPARE(QString::fromUtf8(VELT_SCM_ver_sec_sonuc()), QString());
    }

    void baglantiMesajlari()
    {
        const QStringList tanim = stokTanimi();
        durum().baglanti = nullptr;
        // The earlier result 5 must not survive a run that cannot start, or the caller would take
        // it for a new choice.
        VELT_SCM_ayar_sec("5", "beş", "", 0);
        VELT_SCM_sec(&tanim);
        QCOMPARE(DialogSeam::instance().last().text,
                 QString("Bağlantı Nesnesi Ayarlanmamış. Veritabanı Yöneticinizle Görüşün"));
        QCOMPARE(VELT_SCM_ver_sec_islemsonu(), 0);
        QCOMPARE(QString::fromUtf8(VELT_SCM_ver_sec_sonuc()), QString());
        // A connection object that was never opened: the pointer is set, so this reaches the
        // second message and not the one for a missing connection.
        db::Connection kapali;
        durum().baglanti = &kapali;
        VELT_SCM_sec(&tanim);
        QCOMPARE(DialogSeam::instance().last().text,
                 QString("Veritabanı Bağlantı Problemi. Veritabanı Yöneticinizle Görüşün"));
        QCOMPARE(QString::fromUtf8(VELT_SCM_ver_sec_sonucstr()), QString());
    }

    void tanimHatasiTestMesajiyla()
    {
        VELT_SCM_ayar_sec("", "", "", 0);
        // The later FORMENI line overrides 600 with a text that is no number, and the message must
        // quote that text.
        QStringList tanim = stokTanimi({"FORMENI=yarım"});
        VELT_SCM_sec(&tanim);
        QCOMPARE(DialogSeam::instance().last().text, QString("TEST:'yarım' geçerli bir tamsayı değeri değil"));
        QCOMPARE(VELT_SCM_ver_sec_islemsonu(), 0);
        tanim = stokTanimi();
        // Drops the closing "Bitir SECIM" line, which marks the definition as complete.
        tanim.removeLast();
        VELT_SCM_sec(&tanim);
        QCOMPARE(DialogSeam::instance().last().text, QString("TEST:Seçim tanımı \"Bitir SECIM\" satırı ile bitmiyor"));
        // A null definition must end as a run without a choice, too.
        VELT_SCM_sec(nullptr);
        QCOMPARE(VELT_SCM_ver_sec_islemsonu(), 0);
    }

    void siralamaVeRenklerVeBicim()
    {
        QStringList tanim = stokTanimi();
        const int kolonSonu = int(tanim.indexOf("Bitir ALANLAR"));
        // Inserting at the position of the end marker puts the new column last in its block, as
        // view column 2. The $2 at its end asks for grouped digits with two decimals.
        tanim.insert(kolonSonu, "\t@FIYAT,90,Fiyat,Normal,Normal,$2");
        const int renkSonu = int(tanim.indexOf("Bitir RENKLENDIRME"));
        // A colour rule for one value: the code cell of K002 turns blue, while the price cell in
        // the same row keeps its white.
        tanim.insert(renkSonu, "@STOKKOD,K002,0,1,Mavi");
        DialogSeam::instance().queueResult(kSistemKapat);
        Tsecfrm f;
        calistir(f, tanim);
        auto& m = f.liste()->model();
        QCOMPARE(m.data(m.index(0, 2)).toString(), QString("1.234,50"));
        // 99999.999 rounds up at two decimals and gains a digit, which also moves the grouping
        // point: 100.000,00.
        QCOMPARE(m.data(m.index(4, 2)).toString(), QString("100.000,00"));
        QCOMPARE(m.data(m.index(1, 0), Qt::BackgroundRole).value<QColor>(), QColor(0, 0, 255));
        QCOMPARE(m.data(m.index(1, 2), Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
        // Emits the header's signal directly, which prepares the title menu for the name column
        // without a mouse click.
        Q_EMIT f.dbgrid1->headerClicked(1, QPoint(0, 0));
        const QList<QAction*> komutlar = f.titlepopup->actions();
        QVERIFY(!komutlar[0]->isVisible());
        QCOMPARE(komutlar[2]->text(), QString("Bu Alanda Ters Sıralama Yap"));
        komutlar[2]->trigger();
        f.titlepopup->hide();
        QCOMPARE(m.text(m.sourceRow(0), "ID"), QString("4")); // İZMİR comes last in Turkish order
        komutlar[3]->trigger();
        // The last command drops the column sorting, and the statement's own order by STOKSIRA
        // puts card 1 first again.
        QCOMPARE(m.text(m.sourceRow(0), "ID"), QString("1"));
    }

    // A date column shows the day first on both engines (SQLite hands back the stored text);
    // a text column that holds other texts stays as it is; rows read later are turned too.
    void tarihKolonuGunIleBaslar()
    {
        db::Connection& c = veritabani_.baglanti();
        QVERIFY2(c.exec("CREATE TABLE fis (FISNO integer, TARIH timestamp, EVRAKNO varchar(20))"), qPrintable(c.lastError()));
        // Card dates run from 11 to 17 December 2026. Just the seventh has a time other than
        // midnight, and the first document number looks like a date.
        for (int i = 1; i <= 7; ++i)
            QVERIFY2(c.exec("INSERT INTO fis (FISNO, TARIH, EVRAKNO) VALUES (?,?,?)",
                            {i, QDateTime(QDate(2026, 12, 10 + i), i == 7 ? QTime(14, 30) : QTime(0, 0)),
                             i == 1 ? QStringLiteral("2026-01-01") : QStringLiteral("DG%1").arg(i)}),
                     qPrintable(c.lastError()));
        const QStringList tanim{"BASLIK=Fiş", "ARAMA=1", "SONUC=FISNO", "FORMENI=500", "GRIDFONT=8", "METINACIKLAMA=Evrak No",
                                "Basla SQLKOD", "\t@SELECT FISNO,TARIH,EVRAKNO from fis ORDER BY FISNO", "Bitir SQLKOD",
                                "Basla ALANLAR", "\t@TARIH,60,Tarih,Kalin,Acik Yesil", "\t@EVRAKNO,80,Evrak No,Normal,Normal",
                                "Bitir ALANLAR", "Basla RENKLENDIRME", "Bitir RENKLENDIRME", "Bitir SECIM"};
        // With portions of three, the seven rows arrive in several reads, so the later portions
        // are covered as well.
        SecimListesi::ilkParca = 3;
        SecimListesi::parcaBoyu = 3;
        DialogSeam::instance().queueResult(kSistemKapat);
        Tsecfrm f;
        calistir(f, tanim);
        // The sizes are static and shared by all pickers, so they are put back before a failing
        // check could leave the function early.
        SecimListesi::ilkParca = 500;
        SecimListesi::parcaBoyu = 2000;
        QVERIFY(f.liste()->hepsiniOku());
        auto& m = f.liste()->model();
        QCOMPARE(m.rowCount(), 7);
        // Midnight is left out of the display; the seventh row below keeps its 14:30:00.
        QCOMPARE(m.data(m.index(0, 0)).toString(), QString("11.12.2026"));
        // Row 5 lies beyond the first three rows and was read later, yet it is shown in the same
        // form.
        QCOMPARE(m.data(m.index(5, 0)).toString(), QString("16.12.2026"));
        QCOMPARE(m.data(m.index(6, 0)).toString(), QString("17.12.2026 14:30:00"));
        // The other texts in this column, such as DG2, are no dates, so the one that resembles a
        // date must stay as stored.
        QCOMPARE(m.data(m.index(0, 1)).toString(), QString("2026-01-01"));
    }

    // The list's keys on a real window: a letter typed in the list goes to the search box,
    // Down moves back into the list, Enter accepts the current row.
    void gercekPencereTuslari()
    {
        scmtest::betikli(false);
        QString kutu;
        scmtest::modaldaYap([&](QDialog* d) {
            auto* f = static_cast<Tsecfrm*>(d);
            f->dbgrid1->setFocus();
            // The key goes to the list, but its letter has to arrive in the search box, where it
            // appears as the capital İ.
            QTest::keyClick(f->dbgrid1, Qt::Key_I);
            QTest::keyClicks(f->e1, "zm");
            kutu = f->e1->text();
            QTest::keyClick(f->e1, Qt::Key_Down);
            // İZM leaves one card, İZMİR, so Enter in the list must return ID 4.
            QTest::keyClick(f->dbgrid1, Qt::Key_Return);
        });
        Tsecfrm f;
        const Calisma c = calistir(f, stokTanimi());
        QCOMPARE(kutu, QString("İZM"));
        QVERIFY(c.secildi);
        QCOMPARE(c.deger, QString("4"));
    }

    // Sorted by a column from its title menu, then searched and walked with the keys: Enter
    // gives the row the clerk sees highlighted, whichever way the list was ordered.
    void siraliVeAranmisListedeVurgulananSatir_data()
    {
        QTest::addColumn<int>("komut");       // of the title menu: 1 ascending, 2 descending, 3 default
        QTest::addColumn<QString>("arama");
        // Counts the presses sent to the list itself; the one that leads from the search box into
        // the list comes on top.
        QTest::addColumn<int>("asagi");       // Down presses in the list
        // The letter a leaves four cards: K001, K002, ABC1 and X5.
        QTest::newRow("descending, 'a', third row") << 2 << "a" << 2;
        QTest::newRow("ascending, 'a', second row") << 1 << "a" << 1;
        QTest::newRow("descending, no search, last row") << 2 << "" << 6;
        QTest::newRow("back to default, 'k', second row") << 3 << "k" << 1;
    }
    void siraliVeAranmisListedeVurgulananSatir()
    {
        QFETCH(int, komut);
        QFETCH(QString, arama);
        QFETCH(int, asagi);
        scmtest::betikli(false);
        QString vurgulanan;
        scmtest::modaldaYap([&](QDialog* d) {
            auto* f = static_cast<Tsecfrm*>(d);
            // Sorting comes before the search, so the filter is applied to a list whose view order
            // already differs from the data order.
            Q_EMIT f->dbgrid1->headerClicked(1, QPoint(0, 0));
            f->titlepopup->actions().at(komut)->trigger();
            f->titlepopup->hide();
            QTest::keyClicks(f->e1, arama);
            QTest::keyClick(f->e1, Qt::Key_Down);
            for (int i = 0; i < asagi; ++i)
                QTest::keyClick(f->dbgrid1, Qt::Key_Down);
            auto& m = f->liste()->model();
            // Takes the code through the source row, then compares it with the text displayed in
            // the current view row. The two agree only if sorting and filtering are mapped back
            // correctly.
            vurgulanan = m.text(f->dbgrid1->currentSourceRow(), "STOKKOD");
            QCOMPARE(f->dbgrid1->currentIndex().siblingAtColumn(0).data().toString(), vurgulanan);
            QTest::keyClick(f->dbgrid1, Qt::Key_Return);
        });
        Tsecfrm f;
        const Calisma c = calistir(f, stokTanimi());
        QVERIFY(c.secildi);
        auto& m = f.liste()->model();
        QString secilen;
        // The run returns an ID, so the matching code is looked up in the list to compare it with
        // the highlighted one.
        for (int r = 0; r < m.rowCount(); ++r)
            if (m.text(m.sourceRow(r), "ID") == c.deger)
                secilen = m.text(m.sourceRow(r), "STOKKOD");
        // Two empty texts would compare as equal, so this makes sure that a row was highlighted at
        // all.
        QVERIFY(!vurgulanan.isEmpty());
        QCOMPARE(secilen, vurgulanan);
    }

    void gercekPencereCokluVeEsc()
    {
        scmtest::betikli(false);
        scmtest::modaldaYap([&](QDialog* d) {
            auto* f = static_cast<Tsecfrm*>(d);
            QTest::keyClick(f->dbgrid1, Qt::Key_Space);         // ticks ID 1
            QTest::keyClick(f->dbgrid1, Qt::Key_Down);
            QTest::keyClick(f->dbgrid1, Qt::Key_Space);         // ticks ID 2
            // With ticks present, Enter returns the ticked cards and not merely the current row.
            QTest::keyClick(f->dbgrid1, Qt::Key_Return);
        });
        Tsecfrm f;
        QCOMPARE(calistir(f, stokTanimi({"COKLUSECIM=Evet"})).deger, QString("1|2|"));
        // Esc in the search box cancels the picker, so the text from BOSDONUSDEGERI comes back as
        // it does for a cancelled scripted run.
        scmtest::modaldaYap([&](QDialog* d) { QTest::keyClick(static_cast<Tsecfrm*>(d)->e1, Qt::Key_Escape); });
        Tsecfrm g;
        const Calisma c = calistir(g, stokTanimi({"BOSDONUSDEGERI=yok"}));
        QVERIFY(!c.secildi);
        QCOMPARE(c.metin, QString("yok"));
    }
};

// Creates main with a QApplication for the windows; the moc output follows because the test class
// is declared in this .cpp file.
QTEST_MAIN(TestSecimPenceresi)
#include "test_secim_penceresi.moc"
