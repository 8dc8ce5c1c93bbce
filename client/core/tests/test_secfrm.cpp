// The client's own grid picker Tsecfrm on a firm database of the run's engine: the keys it reads,
// sizes and fonts, accept and cancel results, auto-pick, the initial row, a failing statement,
// the title menu (value filter with the search, sorts without a new query) and real keys.
#include "client_context.h"
#include "db_error.h"
#include "pencere_testi.h"
#include "secfrm.h"
#include "sqlraporsuzfrm.h"
#include "formlar.h"
#include "yerel_dialog_sonuclari.h"

#include "dbupdate/firm_test_database.h"
#include "grid/grid_view.h"
#include "testsupport/modal_focus.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using ui::DialogSeam;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// Accounts of kind "Alıcı" (the seeded cash desk is another kind), listed by code.
QStringList tanim(const QStringList& ekler = {}, const QString& tablo = "chtanim")
{
    return QStringList{"BASLIK=Cari Kart", "ARAMA=11", "SONUC=ID", "SONUCSTR=CHUNVAN", "ARAMAALAN=CHKOD",
                       "FORMENI=420", "METINACIKLAMA=Cari Kodu / Ünvanı"}
           + ekler
           + QStringList{"Basla SQLKOD", "\t@SELECT c.ID,c.CHKOD,c.CHUNVAN,c.OZELKOD1 from " + tablo + " c",
                         s(" @where c.CHMUSTERITIP='Alıcı'"), "\t@ORDER BY c.CHKOD", "Bitir SQLKOD", "Basla ALANLAR",
                         "\t@CHKOD,80,Cari Kodu,Kalin,Acik Sari", s("\t@CHUNVAN,220,Ünvanı,Normal,Normal"),
                         s("\t@OZELKOD1,90,Bölge,Normal,Normal"), "Bitir ALANLAR", "Basla RENKLENDIRME",
                         "\t@OZELKOD1,EGE,0,0,AcikMavi", "Bitir RENKLENDIRME", "Bitir SECIM"};
}

// Both texts start as "?", so a test that expects an empty string also shows that secimYap wrote
// to them: an untouched field would still read "?".
struct Sonuc {
    bool secildi = false;
    QString deger = "?", metin = "?";
};

// Blocks until the picker closes, so whatever drives the window has to be in place before the
// call: a result queued on DialogSeam, or a step registered with modaldaYap that ends by closing
// the picker.
Sonuc calistir(core::Tsecfrm& f, const QStringList& t, const QString& ilkMetin = {}, quint8 otomatik = 0)
{
    Sonuc r;
    r.secildi = f.secimYap(t, r.deger, r.metin, ilkMetin, otomatik);
    return r;
}

// The text under "e1" is what the scripted clerk leaves in the search box before accepting.
// Passing the kind secim ties the result to the picker, not to a message box.
void kabulEder(const QString& e1)
{
    DialogSeam::instance().queueResult(core::kTamam, QVariantMap{{"e1", e1}}, {}, core::yerel::secim);
}

using pencere::gorulenTurler;

// Reads the rows the grid shows, in their current order, so filters and sorts are reflected. It
// dereferences kurallar() unchecked: call it when a list has been loaded, not after a failed query
// or on a new form.
QStringList kodlar(core::Tsecfrm& f)
{
    return pencere::gosterilen(f.kurallar()->model(), "CHKOD");
}

} // namespace

// Four accounts inserted once serve the whole class, and tests that change them have to put them
// back. Two styles of test share them: scripted ones queue the picker's result and check what
// secimYap returned, while those with real keys register a step that runs while the picker is
// open, copies what it sees into locals and closes it. The copies are compared after calistir
// returns.
class TestSecfrm : public QObject {
    Q_OBJECT
    std::unique_ptr<core::ClientContext> context_;
    // Has to outlive context_, whose connection is open on this database; cleanupTestCase
    // therefore resets the context first.
    std::unique_ptr<testsupport::TestDatabase> tdb_;
    // Account code to the ID the insert returned. The IDs are not fixed, so expectations name a
    // code and look it up here; turkceArama also uses it to see whether its own rows exist.
    QMap<QString, qint64> id_;

private slots:
    void initTestCase()
    {
        // pencereTanimdanKurulur compares the grid's font family with this one. The size 8 differs
        // from the 7 and 10 expected there, so a grid that merely inherited the application size
        // would fail.
        QApplication::setFont(QFont(QStringLiteral("Arial"), 8));
        DialogSeam::instance().setScripted(true);
        VELT_OPEN_FIRM_DATABASE(tdb);
        // The macro's tdb is local to this function; moving it into the member keeps the database
        // for the remaining tests.
        tdb_ = std::move(tdb);
        context_ = std::make_unique<core::ClientContext>(std::make_unique<core::TableLoginValues>());
        QVERIFY(context_->data.baglan(tdb_->connectionText()));
        db::Connection& c = context_->data.FirmaConnection;
        // The values are chosen for the cases below: two titles contain ANKARA and one BURSA for
        // the auto-pick, two regions are EGE for the filter and the colouring, and the order by
        // title differs from the order by code.
        const QList<QStringList> hesaplar = {{"A01", s("ANKARA GIDA"), "EGE"}, {"A02", s("İZMİR TEKSTİL"), "EGE"},
                                            {"B01", s("BURSA OTO"), "MARMARA"}, {"B02", s("ANKARA YAPI"), "İÇ"}};
        for (const QStringList& h : hesaplar)
            id_[h[0]] = c.insert("chtanim", {"CHKOD", "CHUNVAN", "OZELKOD1", "CHMUSTERITIP"}, {h[0], h[1], h[2], s("Alıcı")});
    }

    void cleanupTestCase()
    {
        context_.reset();
        tdb_.reset();
    }

    // Runs before each test function and each data row. Results a test queued but did not use
    // would otherwise answer the next test's window, and shown() would still list earlier windows.
    void init() { DialogSeam::instance().clear(); }

    void pencereTanimdanKurulur()
    {
        DialogSeam::instance().queueResult(core::kIptal, {}, {}, core::yerel::secim);
        core::Tsecfrm f;
        calistir(f, tanim({"COKLUSECIM=Evet"}));
        QCOMPARE(DialogSeam::instance().last().caption, s("Cari Kart"));
        // Each column takes its defined width plus one pixel, and 33 is added once: 81 + 221 + 91
        // + 33 = 426. The 420 of FORMENI turns up in the height below, not here.
        QCOMPARE(f.width(), (80 + 1) + (220 + 1) + (90 + 1) + 33);
        QCOMPARE(f.height(), 420);
        QCOMPARE(f.Label6->text(), s("Cari Kodu / Ünvanı"));
        grid::GridModel& m = f.kurallar()->model();
        QVERIFY(!m.hasTickColumn()); // single choice whatever COKLUSECIM says
        QCOMPARE(m.columnCount(), 3);
        QCOMPARE(kodlar(f), QStringList({"A01", "A02", "B01", "B02"}));
        QCOMPARE(f.dbgrid1->font().family(), QString("Arial"));
        QCOMPARE(f.dbgrid1->font().pointSize(), 7);
        QVERIFY(f.dbgrid1->font().bold());
        // Row 0 is A01 with region EGE, so the rule's colour wins over the yellow defined for the
        // CHKOD column. Row 2 is B01 in MARMARA, where no rule applies and the column colour
        // shows. The title cell of row 0 stays white: the rule does not paint the whole row.
        QCOMPARE(m.data(m.index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor(0, 255, 255)); // colouring rule
        QCOMPARE(m.data(m.index(2, 0), Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 108)); // column colour
        QCOMPARE(m.data(m.index(0, 1), Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
        core::Tsecfrm g;
        DialogSeam::instance().queueResult(core::kIptal, {}, {}, core::yerel::secim);
        calistir(g, tanim({"GRIDFONT=10"}));
        QCOMPARE(g.dbgrid1->font().pointSize(), 10);
    }

    void kabulVeIptal_data()
    {
        QTest::addColumn<QStringList>("ekler");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<bool>("kabul");
        QTest::addColumn<bool>("secildi");
        QTest::addColumn<QString>("deger"); // "#B01": the ID of B01
        QTest::addColumn<QString>("metin");
        const QStringList serbest{"SERBESTSECIM=Evet", s("BOSDONUSDEGERI=<Cari Seçin>")};
        QTest::newRow("a row: ID and title") << QStringList{} << "BURSA" << true << true << "#B01" << s("BURSA OTO");
        QTest::newRow("multiple choice ignored") << QStringList{"COKLUSECIM=Evet", "COKLUSECIMDEF=1|"} << "BURSA" << true
                                                 << true << "#B01" << s("BURSA OTO");
        // Accepting an empty box in free entry counts as a choice: the value is empty and the text
        // comes from BOSDONUSDEGERI. The cancel row further down uses the same keys and expects
        // both empty, so the substitute text belongs to accepting.
        QTest::newRow("free entry, empty box") << serbest << "" << true << true << "" << s("<Cari Seçin>");
        // What is typed here is the ID, the SONUC field, not the code; the text returned is then
        // that row's title. A value found in no row, like XYZ below, comes back as both value and
        // text.
        QTest::newRow("free entry, a row's value") << serbest << "#A02" << true << true << "#A02" << s("İZMİR TEKSTİL");
        QTest::newRow("free entry, a value not listed") << serbest << "XYZ" << true << true << "XYZ" << "XYZ";
        QTest::newRow("cancel") << QStringList{} << "BURSA" << false << false << "" << "";
        QTest::newRow("cancel with BOSDONUSDEGERI") << serbest << "" << false << false << "" << "";
        // The extra SONUC= follows the SONUC=ID of the base definition, since tanim places the
        // additions after its own keys. Accepting succeeds but hands back nothing.
        QTest::newRow("information list") << QStringList{"SONUC=", s("SECIMKUTUSU=Hayır")} << "" << true << true << ""
                                          << "";
    }
    void kabulVeIptal()
    {
        QFETCH(QStringList, ekler);
        QFETCH(QString, yazilan);
        QFETCH(bool, kabul);
        QFETCH(bool, secildi);
        QFETCH(QString, deger);
        QFETCH(QString, metin);
        // Turns "#B01" into the ID of B01 as text and passes other strings through. It serves both
        // the typed text and the expected value, so the two cannot drift apart.
        const auto idli = [this](QString t) { return t.startsWith('#') ? QString::number(id_.value(t.mid(1))) : t; };
        DialogSeam::instance().queueResult(kabul ? core::kTamam : core::kIptal, QVariantMap{{"e1", idli(yazilan)}}, {},
                                           core::yerel::secim);
        core::Tsecfrm f;
        const Sonuc r = calistir(f, tanim(ekler));
        QCOMPARE(r.secildi, secildi);
        QCOMPARE(r.deger, idli(deger));
        QCOMPARE(r.metin, metin);
        // isVisibleTo asks whether the control would show if the form did. Plain isVisible would
        // be false for any control once the form is closed and would prove nothing.
        if (ekler.contains(s("SECIMKUTUSU=Hayır")))
            QVERIFY(!f.e1->isVisibleTo(&f) && !f.ac->isVisibleTo(&f) && !f.Label6->isVisibleTo(&f));
    }

    void bosListedeKabulPencereyiKapatmaz()
    {
        // Three results are consumed in turn: accept with a text that matches no row, the answer
        // to the message, then cancel. The third is needed because the picker is still open after
        // the message.
        kabulEder("YOK");
        DialogSeam::instance().queueResult(core::kTamam, {}, {}, core::yerel::basarisiz);
        DialogSeam::instance().queueResult(core::kIptal, {}, {}, core::yerel::secim);
        core::Tsecfrm f;
        const Sonuc r = calistir(f, tanim());
        QVERIFY(!r.secildi);
        QCOMPARE(gorulenTurler(), QStringList({core::yerel::secim, core::yerel::basarisiz, core::yerel::secim}));
        QCOMPARE(DialogSeam::instance().shown()[1].text, s("Giriş Seçilmedi ya da Liste Boş"));
    }

    // A search that matches nothing, then Enter: the message opens over the picker, on real
    // windows, and the clerk's next key reaches it through the window that has the focus: Enter
    // and Esc each close it and leave the picker open.
    void bosListeMesajiTuslarla_data()
    {
        QTest::addColumn<int>("tus");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void bosListeMesajiTuslarla()
    {
        QFETCH(int, tus);
        DialogSeam::instance().setScripted(false);
        // Set up before the picker opens, because calistir does not return until it has closed.
        // What was seen is collected in the returned object and checked afterwards.
        const auto tuslar = testsupport::pressOnBoxOverDialog("YOK", Qt::Key(tus), core::kIptal);
        core::Tsecfrm f;
        const Sonuc r = calistir(f, tanim());
        // Restored before the first check: a failing QVERIFY leaves the function at once, and
        // later scripted tests would then open real windows.
        DialogSeam::instance().setScripted(true);
        QVERIFY(!r.secildi);
        QVERIFY2(tuslar->boxTexts.contains(QStringLiteral("Giriş Seçilmedi ya da Liste Boş")),
                 qPrintable(tuslar->boxTexts.join(u'|')));
        QVERIFY(tuslar->boxClosed);
        QVERIFY(tuslar->dialogOpen);
    }

    void yanlisTabloPencereAcmaz()
    {
        core::Tsecfrm f;
        // The "?" values prove that secimYap empties both outputs even when it leaves by an
        // exception.
        QString deger = "?", metin = "?";
        try {
            f.secimYap(tanim({}, "chtanimyok"), deger, metin, {}, 0);
            QFAIL("no error");
        } catch (const core::DbError& e) {
            QVERIFY2(e.message().contains("chtanimyok", Qt::CaseInsensitive), qPrintable(e.message()));
        }
        // The statement fails before a window opens, so the clerk sees no empty picker.
        QVERIFY(DialogSeam::instance().shown().isEmpty());
        QVERIFY(deger.isEmpty() && metin.isEmpty());
    }

    void otomatikVeIlkSatir_data()
    {
        QTest::addColumn<QString>("ilkMetin");
        QTest::addColumn<int>("otomatik");
        QTest::addColumn<bool>("pencere");
        QTest::addColumn<QString>("ilkKod"); // the current row when the window opens
        QTest::newRow("one row left: no window") << "BURSA" << 1 << false << "";
        QTest::newRow("one row by code") << "A02" << 1 << false << "";
        // ANKARA matches A01 and B02, so auto-pick has no single row to take; the window opens on
        // the first of them, A01.
        QTest::newRow("two rows left: the window") << "ANKARA" << 1 << true << "A01";
        QTest::newRow("auto-pick off") << "BURSA" << 0 << true << "B01";
        QTest::newRow("ARAMAALAN names the row") << "B02" << 0 << true << "B02";
        QTest::newRow("no initial text: the first row") << "" << 0 << true << "A01";
    }
    void otomatikVeIlkSatir()
    {
        QFETCH(QString, ilkMetin);
        QFETCH(int, otomatik);
        QFETCH(bool, pencere);
        QFETCH(QString, ilkKod);
        core::Tsecfrm f;
        QString acilisKodu;
        // Queued for the rows without a window too, where it stays unused until init() clears it.
        DialogSeam::instance().queueResult(core::kIptal, {}, {}, core::yerel::secim);
        connect(&f, &QDialog::finished, this, [&] {}); // keeps the result of the scripted close
        // Takes the current row as a source row, the numbering model().text expects, and not as a
        // position on screen. A negative number means no current row and gives an empty code.
        const auto kod = [&] {
            const int r = f.dbgrid1->currentSourceRow();
            return r < 0 ? QString() : f.kurallar()->model().text(r, "CHKOD");
        };
        const Sonuc r = calistir(f, tanim(), ilkMetin, quint8(otomatik));
        acilisKodu = f.kurallar() ? kod() : QString();
        QCOMPARE(gorulenTurler().contains(core::yerel::secim), pencere);
        if (!pencere) {
            QVERIFY(r.secildi);
            // BURSA is part of a title, not a key of id_, so it is mapped to B01 by hand; the
            // other row without a window already passes a code.
            QCOMPARE(r.deger, QString::number(id_.value(ilkMetin == "BURSA" ? "B01" : ilkMetin)));
        } else {
            QCOMPARE(acilisKodu, ilkKod);
            QCOMPARE(f.e1->text(), ilkMetin);
        }
    }

    // Sorting reorders the rows read: with the codes changed behind the list, the sorts still show
    // the codes fetched, and the default order brings back the ORDER BY order.
    void siralamaSorguyuTekrarlamaz()
    {
        pencere::Betiksiz gercek;
        core::Tsecfrm f;
        QStringList azalan, varsayilan;
        pencere::modaldaYap([&](QWidget*) {
            // Prefixing the stored codes makes a repeated query visible: it would return ZA01
            // where the list already read holds A01.
            QVERIFY(context_->data.FirmaConnection.exec("UPDATE chtanim SET CHKOD='Z'||CHKOD"));
            const QList<QAction*> menu = f.titlepopup->actions();
            QHeaderView* h = f.dbgrid1->horizontalHeader();
            // The click on the header decides which column the menu acts on: section 1 is the
            // title. The point lies 5 pixels inside the section's left edge, at half its height.
            QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionPosition(1) + 5, h->height() / 2));
            QVERIFY(f.titlepopup->isVisible());
            f.titlepopup->hide();
            // Actions are addressed by position: 0 filter, 1 ascending, 2 descending, 3 default
            // order. Inserting a menu entry shifts these indexes.
            menu[2]->trigger(); // "Bu Alanda Ters Sıralama Yap" on the title column
            azalan = kodlar(f);
            menu[3]->trigger(); // "Varsayılan Sıralamaya Dön"
            varsayilan = kodlar(f);
            pencere::tus(Qt::Key_Escape);
        });
        QVERIFY(!calistir(f, tanim()).secildi);
        // Takes the one-letter prefix off again, ZA01 back to A01, because later tests look for
        // the original codes.
        QVERIFY(context_->data.FirmaConnection.exec("UPDATE chtanim SET CHKOD=SUBSTR(CHKOD,2)"));
        QCOMPARE(f.titlepopup->actions()[0]->text(), s("Bu Alanda Süzme Yap / Süzmeyi İptal Et"));
        QCOMPARE(f.titlepopup->actions()[1]->text(), s("Bu Alanda Sıralama Yap"));
        QCOMPARE(azalan, QStringList({"A02", "B01", "B02", "A01"})); // İZMİR, BURSA, ANKARA YAPI, ANKARA GIDA
        QCOMPARE(varsayilan, QStringList({"A01", "A02", "B01", "B02"}));
    }

    // The title menu's value filter and the search box act together; a second use removes the filter.
    void baslikSuzgeciVeArama()
    {
        pencere::Betiksiz gercek;
        core::Tsecfrm f;
        QStringList suzulmus, ikisi, kaldirilinca;
        QColor kirmizi;
        pencere::modaldaYap([&](QWidget* pencereSec) {
            QHeaderView* h = f.dbgrid1->horizontalHeader();
            QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionPosition(2) + 5, h->height() / 2));
            f.titlepopup->hide();
            // The step for the value list has to be registered before the trigger below, which
            // does not return until that list is closed.
            pencere::modaldaYap([](QWidget*) {
                pencere::yaz("EGE");
                pencere::tus(Qt::Key_Return);
            }, pencereSec);
            f.titlepopup->actions()[0]->trigger(); // the value list runs modally over the picker
            suzulmus = kodlar(f);
            kirmizi = f.kurallar()->model().headerData(2, Qt::Horizontal, Qt::BackgroundRole).value<QBrush>().color();
            // The box turns this into İZM, with the dotted capital, which is found in İZMİR
            // TEKSTİL. Of the two EGE rows A01 and A02, that leaves A02.
            QTest::keyClicks(f.e1, "izm");
            ikisi = kodlar(f);
            f.titlepopup->actions()[0]->trigger(); // same column: off, without the list
            kaldirilinca = kodlar(f);
            QTest::keyClick(f.e1, Qt::Key_Return);
        });
        const Sonuc r = calistir(f, tanim());
        QCOMPARE(suzulmus, QStringList({"A01", "A02"}));
        QCOMPARE(kirmizi, QColor(255, 0, 0));
        QCOMPARE(f.e1->text(), s("İZM"));
        QCOMPARE(ikisi, QStringList({"A02"}));
        QCOMPARE(kaldirilinca, QStringList({"A02"})); // the search alone
        QVERIFY(r.secildi);
        QCOMPARE(r.deger, QString::number(id_.value("A02")));
    }

    // Keys: a letter in the list only moves to the search box; arrows in the box move the row
    // and the focus to the list; Enter accepts, Esc cancels.
    void tuslar_data()
    {
        QTest::addColumn<QString>("tuslar"); // l: focus list, a: key A, d: Down, e: Enter, x: Esc
        QTest::addColumn<bool>("secildi");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("kutu");
        // The list opens on A01. The first Down, pressed in the box, moves to A02 and puts the
        // focus in the list; the second goes to the list and reaches B01, which Enter accepts.
        QTest::newRow("Down Down Enter") << "dde" << true << "B01" << "";
        QTest::newRow("letter in the list types nothing") << "lae" << true << "A01" << "";
        QTest::newRow("Down in the list, Enter") << "lde" << true << "A02" << "";
        QTest::newRow("Esc") << "dx" << false << "" << "";
    }
    void tuslar()
    {
        QFETCH(QString, tuslar);
        QFETCH(bool, secildi);
        QFETCH(QString, kod);
        QFETCH(QString, kutu);
        pencere::Betiksiz gercek;
        core::Tsecfrm f;
        // Starts true so that the key sequences without an "a" pass the focus check at the end.
        bool odakKutuda = true;
        pencere::modaldaYap([&](QWidget*) {
            for (QChar c : tuslar) {
                if (c == 'l') {
                    f.dbgrid1->setFocus();
                } else if (c == 'a') {
                    pencere::tus(Qt::Key_A);
                    // Read right after the key, since later keys in the sequence may close the
                    // picker and move the focus.
                    odakKutuda = QApplication::focusWidget() == f.e1;
                } else {
                    pencere::tus(c == 'd' ? Qt::Key_Down : c == 'e' ? Qt::Key_Return : Qt::Key_Escape);
                }
            }
        });
        const Sonuc r = calistir(f, tanim());
        QCOMPARE(r.secildi, secildi);
        // Cancelling must leave the value empty, not the ID of the row that was current.
        QCOMPARE(r.deger, secildi ? QString::number(id_.value(kod)) : QString());
        QCOMPARE(f.e1->text(), kutu);
        QVERIFY(odakKutuda);
    }

    void ekranGoruntusu()
    {
        pencere::Betiksiz gercek;
        core::Tsecfrm f;
        bool yazildi = false;
        pencere::modaldaYap([&](QWidget*) {
            f.e1->setText("A");
            // The outcome is kept and checked after the picker has closed, so Escape is sent
            // whether or not the picture was written.
            yazildi = pencere::ekranGoruntusu(f, "client_secfrm");
            pencere::tus(Qt::Key_Escape);
        });
        calistir(f, tanim());
        QVERIFY(yazildi);
    }

    // The search box finds names of every case the Turkish way, the dotted and dotless i apart.
    void turkceArama_data()
    {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QStringList>("bulunan");
        QTest::newRow("çay") << s("çay") << QStringList{"S01", "S02"};
        QTest::newRow("ÇAY") << s("ÇAY") << QStringList{"S01", "S02"};
        QTest::newRow("Çay") << s("Çay") << QStringList{"S01", "S02"};
        QTest::newRow("inci") << s("inci") << QStringList{"S03"};
        QTest::newRow("ınci") << s("ınci") << QStringList{};
    }

    void turkceArama()
    {
        QFETCH(QString, yazilan);
        QFETCH(QStringList, bulunan);
        db::Connection& c = context_->data.FirmaConnection;
        // The test runs once per data row, so the accounts are inserted on the first pass only.
        // Their kind is Satıcı, which keeps them out of the Alıcı lists the other tests compare
        // exactly.
        if (!id_.contains("S01"))
            for (const QStringList& h : QList<QStringList>{{"S01", s("Çay 1 kg Ltd.")}, {"S02", s("ÇAY ŞEKERLİ")},
                                                         {"S03", s("İnci Gıda")}, {"S04", s("Kahve Evi")}})
                id_[h[0]] = c.insert("chtanim", {"CHKOD", "CHUNVAN", "CHMUSTERITIP"}, {h[0], h[1], s("Satıcı")});
        QStringList t = tanim();
        // Swaps the kind in the definition's where line, so the picker lists the four S accounts
        // and none of the A and B ones.
        t.replaceInStrings(s("CHMUSTERITIP='Alıcı'"), s("CHMUSTERITIP='Satıcı'"));
        pencere::Betiksiz gercek;
        core::Tsecfrm f;
        QStringList gorulen;
        pencere::modaldaYap([&](QWidget*) {
            // The key code is Key_unknown, so the letter reaches the box through the event's text
            // alone.
            for (QChar harf : yazilan) // Turkish letters as a keyboard sends them
                QTest::sendKeyEvent(QTest::Click, f.e1, Qt::Key_unknown, QString(harf), Qt::NoModifier);
            gorulen = kodlar(f);
            pencere::tus(Qt::Key_Escape);
        });
        calistir(f, t);
        QCOMPARE(gorulen, bulunan);
    }
};

// Supplies main with a QApplication, which the widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestSecfrm)
#include "test_secfrm.moc"
