// The stock code/title table offscreen over real cards on the run's engine, its questions
// answered through the dialog seam and other windows reached through recording entries: the list
// and its columns, the live filter, the chooser, find, the popup's operations, the bulk active
// flag and special codes through the shared walk with the stock card's right and centre checks,
// the export and a screenshot.
#include "stock/register_openers.h"
#include "stock/stok_kod_unvan.h"
#include "stock/stokkodunvanfrm.h"

#include "liste_testi.h"
#include "pencere_testi.h"
#include "stok_ornekleri.h"

#include "bind_scm_table.h"
#include "form_openers.h"
#include "liste_araclari.h"
#include "query.h"

#include "db/connection.h"
#include "db/dialect.h"
#include "dbupdate/firm_test_database.h"
#include "grid/grid_model.h"
#include "grid/group_model.h"
#include "grid/group_view.h"
#include "scm/dialog_sonuclari.h"
#include "testsupport/xlsx_readback.h"
#include "ui/dialog_seam.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

using stock::Tstokkodunvanfrm;
using stoktest::s;
using ui::DialogSeam;

namespace {

using listetest::listeOnay;
using listetest::sunulanMaske;
using listetest::sunulanOgeler;
// A named array rather than a literal, because C++ does not accept a string literal as a template
// argument. It is the key column the tests use to name rows, as in "A100".
constexpr char kKod[] = "STOKKOD";

using pencere::gorulen;
using pencere::metinler;

} // namespace

// One database and one firm serve the whole run, while the cards and the window are made afresh
// for each test. QObject has to stay the first base, as moc requires. The second base is told the
// window type and the key column.
class TestStokkodunvanfrm : public QObject, listetest::KodluListe<Tstokkodunvanfrm, kKod> {
    Q_OBJECT

    std::unique_ptr<testsupport::TestDatabase> tdb_;
    // Built on *tdb_ and declared after it, so that even default destruction, which runs in
    // reverse order, takes the firm down before its database.
    std::unique_ptr<stoktest::Firma> f_;
    // Collects one text per call of a replaced opener, such as "stoktanim.kartAc 12", so a test
    // can compare which window was asked for, with which ID and in which order.
    openertest::Recorder r_;
    // A copy of the export table from before the column chooser is replaced by a recording one;
    // cleanupTestCase writes it back.
    core::bind::ScmExports gercekScm_;
    // Turns null by itself when the window is destroyed, so cleanup can delete it without knowing
    // whether the test opened a window or still has one.
    QPointer<Tstokkodunvanfrm> w_;

    db::Connection& c() { return f_->baglanti(); }
    // Writes an active card straight to the table, without the card window. alanlar and degerler
    // are matched by position and need equal lengths: {"OZELKOD1"} with {"MEYVE"} gives a seventh
    // column and a seventh value. Columns not named are left out of the insert, and
    // bulkFailureGoesOn relies on that when it expects OZELKOD2 to be NULL.
    qint64 kart(const QString& kod, const QString& isim, int sira = 0, int sm = 0, const QStringList& alanlar = {},
                const QVariantList& degerler = {})
    {
        const qint64 id = c().insert("stoktanim", QStringList{"STOKKOD", "STOKISIM", "BIRIM", "STOKSIRA", "SM", "AKTIF"} + alanlar,
                                     QVariantList{kod, isim, "ADET", sira, sm, 1} + degerler);
        // QVERIFY returns without a value and so cannot be used in a function that returns an ID.
        // qFatal ends the run instead, since no later expectation would mean anything without the
        // card.
        if (id <= 0)
            qFatal("kart: %s", qPrintable(c().lastError()));
        return id;
    }
    // Asks the firm by card ID instead of reading the window's model, so a check after a bulk
    // change looks at the stored value and not at what the list shows.
    QVariant alan(qint64 id, const char* a) { return f_->deger(id, QLatin1String(a)); }
    bool postgres() { return c().dialect().engine() == db::Engine::Postgres; }
    // A trigger that refuses every update of the card with that code.
    bool reddeden(const QString& kod)
    {
        // The code is put into the text because a trigger definition takes no bound values, so it
        // must not contain an apostrophe. RAISE(ABORT) undoes just the refused statement, and
        // updates of other cards still go through.
        if (!postgres())
            return c().exec(QStringLiteral("CREATE TRIGGER reddet BEFORE UPDATE ON stoktanim WHEN OLD.STOKKOD='%1' "
                                           "BEGIN SELECT RAISE(ABORT, 'reddedildi'); END").arg(kod));
        // PostgreSQL triggers call a function, so the function has to exist first. RETURN NEW lets
        // the other cards be updated; returning NULL from a BEFORE row trigger would silently skip
        // their update instead.
        return c().exec(QStringLiteral("CREATE FUNCTION reddet() RETURNS trigger AS $$ BEGIN IF OLD.STOKKOD='%1' THEN "
                                       "RAISE EXCEPTION 'reddedildi'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql").arg(kod))
               && c().exec(QStringLiteral("CREATE TRIGGER reddet BEFORE UPDATE ON stoktanim FOR EACH ROW EXECUTE FUNCTION reddet()"));
    }
    // Has to be called by the test that used reddeden: init deletes rows but leaves triggers in
    // place, and a trigger left behind would refuse updates in later tests that reuse the code.
    bool reddedeniKaldir()
    {
        if (!postgres())
            return c().exec(QStringLiteral("DROP TRIGGER reddet"));
        // The trigger goes first, because PostgreSQL will not drop a function that a trigger still
        // depends on.
        return c().exec(QStringLiteral("DROP TRIGGER reddet ON stoktanim")) && c().exec(QStringLiteral("DROP FUNCTION reddet()"));
    }
    // Opens the window through the same entry the program uses, then looks it up and remembers it
    // for cleanup. Cards a test expects in the list have to be written before this call, since the
    // rows are loaded on opening.
    Tstokkodunvanfrm* ac()
    {
        core::stokkodunvan_ac();
        w_ = bul();
        return w_;
    }
    // Reads the captions from the model's column definitions, in definition order, so the result
    // does not depend on the order of sections in the header.
    static QStringList gorunenBasliklar(const Tstokkodunvanfrm& f)
    {
        QStringList out;
        for (const grid::ColumnDef& d : f.model->columns())
            if (d.visible)
                out << d.caption;
        return out;
    }

private slots:
    void initTestCase()
    {
        DialogSeam::instance().setScripted(true);
        VELT_OPEN_FIRM_DATABASE(tdb);
        // The macro leaves the database in a local variable; without the move it would be gone at
        // the end of this function, before the first test.
        tdb_ = std::move(tdb);
        f_ = stoktest::pencereFirmasi(*tdb_);
        core::OpenerTable& t = f_->c.table();
        // Replaces the openers for the card, the new card and the movement detail with recording
        // ones, so the popup's operations can be checked without building those windows.
        stoktest::kaydedilsin(r_, t.stoktanim.kartAc, t.stoktanim.yeniKartAc, t.stokdetay.detayAc);
        // The copy must be taken before the next line, which puts the recording chooser in place;
        // taken afterwards, it would bring the recorder back at the end.
        gercekScm_ = core::bind::scmExports();
        listetest::cokluSecimiKaydet();
    }
    // Runs before each test and each data row. It undoes what a test may have changed outside its
    // window: queued answers, recorded calls, the rights, the centres and the cards.
    void init()
    {
        DialogSeam::instance().clear();
        r_.calls.clear();
        // The third character is the change right: bulkActiveFlag sets it to 0 to show that
        // nothing is then asked or written, and the other bulk tests need it back at 1.
        f_->c.set(QStringLiteral("STOKTANIM"), QStringLiteral("111111"));
        // Centre 0 is what kart writes by default, so ordinary cards may be changed; a test that
        // gives a card another centre widens this list itself.
        f_->c.login->writableCentres = {0};
        QVERIFY(c().exec(QStringLiteral("DELETE FROM stoktanim")));
    }
    // Qt Test calls this after a failed check too. Deleting the window matters because opening
    // again while one exists returns that same window, and the next test would then see the old
    // rows.
    void cleanup() { delete w_.data(); }
    void cleanupTestCase()
    {
        // The exports are global to the process, so the original ones go back before the objects
        // of this run are destroyed.
        core::bind::scmExports() = gercekScm_;
        f_.reset();
        tdb_.reset();
    }

    // Ordered by STOKSIRA then STOKKOD, passive cards listed with their text; the seven columns,
    // bold code cells and headers, the card count; the kept window.
    void list()
    {
        kart("B200", "Armut", 1);
        const qint64 p = kart("A100", "Elma", 2);
        kart("C300", "Kiraz", 1);
        kart("Z900", "Erik", 0);
        c().exec(QStringLiteral("UPDATE stoktanim SET AKTIF=0 where ID=?"), {p});
        Tstokkodunvanfrm* f = ac();
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), s("Stok Kod Ünvan Raporu"));
        // Z900 has order number 0, B200 and C300 share 1 and are settled by code, and A100 with 2
        // comes last although its code is the lowest.
        QCOMPARE(kodlar(*f), (QStringList{"Z900", "B200", "C300", "A100"}));
        QCOMPARE(f->model->text(kaynak(*f, "A100"), "AKTIFSTR"), QStringLiteral("Pasif"));
        QCOMPARE(f->model->text(kaynak(*f, "B200"), "AKTIFSTR"), QStringLiteral("Aktif"));
        QCOMPARE(gorunenBasliklar(*f), (QStringList{s("Sıra"), "Stok Kodu", s("Stok İsmi"), "Birim", s("Özel Kod 1"),
                                                   s("Özel Kod 2"), s("Özel Kod 3")}));
        const int kod = f->model->defColumnOfField("STOKKOD");
        QVERIFY(f->model->index(0, kod).data(Qt::FontRole).value<QFont>().bold());
        QVERIFY(!f->model->index(0, kod + 1).data(Qt::FontRole).value<QFont>().bold());
        QVERIFY(f->gorunum->horizontalHeader()->font().bold());
        // The passive card A100 is counted as well, which makes it four and not three.
        QCOMPARE(f->gruplar->footerText(f->model->modelColumnOf(kod)), s("Kart Sayısı : 4"));
        QCOMPARE(f->gorunum->emptyText(), s("<Listelenecek Veri Yok>"));
        QCOMPARE(f->gorunum->selectionMode(), QAbstractItemView::ExtendedSelection);
        core::stokkodunvan_ac();
        QCOMPARE(bul(), f);
    }

    // The live filter on the loaded rows: as typed, visible columns only, red when nothing
    // passes and white again when cleared; no statement runs per keystroke.
    void liveFilter_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("isimGizli");
        QTest::addColumn<QStringList>("beklenen");
        QTest::newRow("no column holds it") << "zzz" << false << QStringList{};
        QTest::newRow("name") << "Elma" << false << QStringList{"A100"};
        QTest::newRow("lower case") << "elma" << false << QStringList{"A100"};
        QTest::newRow("upper case") << "ELMA" << false << QStringList{"A100"};
        QTest::newRow("upper case code") << "B2" << false << QStringList{"B200"};
        QTest::newRow("special code column") << "MEYVE" << false << QStringList{"A100", "B200"};
        // A100 does hold the barcode 8690001, but BARKOD1 is not among the columns shown at
        // opening, so the text finds nothing.
        QTest::newRow("hidden barcode") << "869" << false << QStringList{};
        QTest::newRow("name hidden") << "Elma" << true << QStringList{};
        QTest::newRow("name hidden, code still") << "A1" << true << QStringList{"A100"};
    }
    void liveFilter()
    {
        QFETCH(QString, metin);
        QFETCH(bool, isimGizli);
        QFETCH(QStringList, beklenen);
        kart("A100", "Elma", 0, 0, {"OZELKOD1", "BARKOD1"}, {"MEYVE", "8690001"});
        kart("B200", "Armut", 0, 0, {"OZELKOD1"}, {"MEYVE"});
        kart("C300", "Kiraz");
        Tstokkodunvanfrm* f = ac();
        if (isimGizli)
            f->model->setColumnVisible(f->model->defColumnOfField("STOKISIM"), false);
        // The loaded rows are filtered in place: the table may change, the grid does not ask.
        kart("D400", "Elma Yeni");
        f->aramaEdit->setText(metin);
        // D400 "Elma Yeni" was written after loading, so a filter that queried the table again
        // would give A100 and D400 for "Elma" and fail here.
        QCOMPARE(kodlar(*f), beklenen);
        QCOMPARE(f->aramaEdit->palette().color(QPalette::Base), beklenen.isEmpty() ? QColor(219, 116, 111) : QColor(Qt::white));
        f->aramaEdit->clear();
        QCOMPARE(kodlar(*f), (QStringList{"A100", "B200", "C300"}));
        QCOMPARE(f->aramaEdit->palette().color(QPalette::Base), QColor(Qt::white));
    }

    // Hiding a column from the header's menu filters again at once: names stop matching.
    void headerMenuHidesName()
    {
        kart("A100", "Elma");
        kart("B200", "Armut");
        Tstokkodunvanfrm* f = ac();
        f->aramaEdit->setText(QStringLiteral("Elma"));
        QCOMPARE(kodlar(*f), QStringList{"A100"});
        // The callback is needed because hiding a column changes which texts are searched while
        // the edit's own text stays the same, so no text change would trigger the filter.
        QMenu* menu = core::suzgecliKolonMenusu(f->gorunum, [f] { core::canliSuzgecUygula(f->aramaEdit, f->model); });
        QAction* isim = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == s("Stok İsmi"))
                isim = a;
        QVERIFY(isim && isim->isChecked());
        // Unticking the action changes its checked state as a click in the menu would, so the
        // column and the filter are driven through the menu's own connections.
        isim->setChecked(false);
        QVERIFY(f->gorunum->isColumnHidden(f->model->modelColumnOf(f->model->defColumnOfField("STOKISIM"))));
        QCOMPARE(kodlar(*f), QStringList{});
        QCOMPARE(f->aramaEdit->palette().color(QPalette::Base), QColor(219, 116, 111));
        isim->setChecked(true);
        QCOMPARE(kodlar(*f), QStringList{"A100"});
        delete menu;
    }

    // 22 entries with the visible ones ticked; the accepted ticks show and hide; a cancel keeps.
    void columnChooser()
    {
        kart("A100", "Elma", 0, 0, {"FIYATPERAKENDE", "ENTEGRASYONKOD"}, {12.5, "ENT-1"});
        kart("A200", "Armut", 0, 0, {"FIYATPERAKENDE"}, {1234.5679});
        Tstokkodunvanfrm* f = ac();
        DialogSeam::instance().queueResult(scm::kRed, {}, {}, QStringLiteral("coklusecim"));
        f->kolonlariDuzenle();
        QCOMPARE(sunulanOgeler.size(), 22);
        QCOMPARE(sunulanOgeler.first(), QStringLiteral("Birim"));
        QCOMPARE(sunulanOgeler.at(9), QStringLiteral("Fiyat Perakende"));
        QCOMPARE(sunulanOgeler.at(14), QStringLiteral("Aktif/Pasif"));
        QCOMPARE(sunulanOgeler.last(), QStringLiteral("Entegrasyon Kodu"));
        // Four ones, seven zeros, a one and ten zeros make the 22 entries, five of them ticked.
        // Seven columns are visible because the stock code and name are shown as well but are not
        // governed by the mask.
        QCOMPARE(sunulanMaske, QStringLiteral("1111") + QString(7, u'0') + u'1' + QString(10, u'0'));
        QCOMPARE(gorunenBasliklar(*f).size(), 7);
        QString maske(22, u'0');
        // Ticks "Fiyat Perakende" at 9 and the last entry at 21, and leaves the rest unticked. The
        // five columns ticked before disappear, while the code and name stay, which gives the four
        // captions expected below.
        maske[9] = maske[21] = u'1';
        DialogSeam::instance().queueResult(scm::kKabul, maske, {}, QStringLiteral("coklusecim"));
        f->kolonlariDuzenle();
        QCOMPARE(gorunenBasliklar(*f), (QStringList{"Stok Kodu", s("Stok İsmi"), "Fiyat Per.", "Entegrasyon Kodu"}));
        // Prices as the card keeps them, to four places: "12,50", and "1.234,5679" not "1.234,57".
        QCOMPARE(f->model->displayText(0, f->model->defColumnOfField("FIYATPERAKENDE")), QStringLiteral("12,50"));
        QCOMPARE(f->model->displayText(1, f->model->defColumnOfField("FIYATPERAKENDE")), QStringLiteral("1.234,5679"));
        QVERIFY(!f->gorunum->isColumnHidden(f->model->modelColumnOf(f->model->defColumnOfField("ENTEGRASYONKOD"))));
        // The integration code has just become visible, so the live filter now searches it too.
        f->aramaEdit->setText(QStringLiteral("ENT-"));
        QCOMPARE(kodlar(*f), QStringList{"A100"});
    }

    // Find in every field from the current row; the popup's single operations through openers;
    // an empty list stops them.
    void findAndPopup()
    {
        const qint64 a = kart("A100", "Elma", 0, 0, {"BARKOD2"}, {"GIZLI-77"});
        const qint64 b = kart("B200", "Armut");
        Tstokkodunvanfrm* f = ac();
        // B200 is the last row and the match is in A100 above it, so the search has to wrap round
        // to find it. The match is in BARKOD2, which the list does not show.
        f->gorunum->setCurrentSourceRow(kaynak(*f, "B200"));
        DialogSeam::instance().queueResult(scm::kKabul, QStringLiteral("GIZLI"), {}, QStringLiteral("metin"));
        f->ara();
        QCOMPARE(metinler("metin"), QStringList{"Arama Metni Girin"});
        QCOMPARE(f->gorunum->currentSourceRow(), kaynak(*f, "A100"));
        // A100 holds the single match, so the next search comes round to the same row.
        f->sonrakiniBul();
        QCOMPARE(f->gorunum->currentSourceRow(), kaynak(*f, "A100"));
        f->kartTanimi();
        f->hareketDetayi();
        f->yeniKart();
        QCOMPARE(r_.calls, (QStringList{"stoktanim.kartAc " + QString::number(a), "stokdetay.detayAc " + QString::number(a),
                                        "stoktanim.yeniKartAc"}));
        r_.calls.clear();
        // Key presses reach shortcuts and the grid reliably only in an active window with focus,
        // hence the wait before the clicks.
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        f->gorunum->setFocus();
        f->gorunum->setCurrentSourceRow(kaynak(*f, "B200"));
        QTest::keyClick(f->gorunum, Qt::Key_Return);
        QTest::keyClick(f->gorunum, Qt::Key_D, Qt::ControlModifier);
        QTest::keyClick(f->gorunum, Qt::Key_F7);
        QCOMPARE(r_.calls, (QStringList{"stoktanim.kartAc " + QString::number(b), "stokdetay.detayAc " + QString::number(b),
                                        "stoktanim.yeniKartAc"}));
        QStringList menu;
        for (QAction* x : f->menu->actions())
            if (!x->isSeparator())
                menu << x->text();
        QCOMPARE(menu, (QStringList{s("Stok Kartı Tanımı"), s("Stok Hareket Detayı"), s("Özel Kodunu Değiştir"),
                                    s("Aktif / Pasif Durumunu Düzenle"), "Ara", "Sonrakini Bul", s("Öncekini Bul"), "Yenile",
                                    s("Yeni Stok Kartı"), s("Kolonları Düzenle")}));
        f->aramaEdit->setText(QStringLiteral("yok"));
        DialogSeam::instance().clear();
        f->hareketDetayi();
        QCOMPARE(metinler("hata"), QStringList{s("Giriş Seçilmedi ya da Liste Boş")});
    }

    // Find runs over the rows the live filter lets through: a match only in a row the filter
    // hides is not found (the message, the current row kept), a listed match becomes current.
    void findWithinLiveFilter_data()
    {
        QTest::addColumn<QString>("aranan");
        QTest::addColumn<QString>("bulunan");
        QTest::addColumn<bool>("mesaj");
        QTest::newRow("only in a hidden row") << "ELMA" << "C300" << true;
        QTest::newRow("in a listed row, typed in lower case") << "kiraz" << "C300" << false;
        // A100 and B200 both hold "MEYVE", but the filter hides A100. Starting from C300, the last
        // listed row, the search wraps to B200.
        QTest::newRow("in listed and hidden rows") << "MEYVE" << "B200" << false;
    }
    void findWithinLiveFilter()
    {
        QFETCH(QString, aranan);
        QFETCH(QString, bulunan);
        QFETCH(bool, mesaj);
        kart("A100", "ELMA", 0, 0, {"OZELKOD1"}, {"MEYVE"});
        kart("B200", "ARMUT ŞEKERİ", 0, 0, {"OZELKOD1"}, {"MEYVE"});
        kart("C300", "KİRAZ ŞEKERİ");
        Tstokkodunvanfrm* f = ac();
        f->aramaEdit->setText(s("şeker"));
        QCOMPARE(kodlar(*f), (QStringList{"B200", "C300"}));
        f->gorunum->setCurrentSourceRow(kaynak(*f, "C300"));
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kKabul, aranan, {}, QStringLiteral("metin"));
        f->ara();
        QCOMPARE(f->gorunum->currentSourceRow(), kaynak(*f, bulunan));
        QCOMPARE(metinler("hata2").contains(s("Arama Metni Bulunamadı")), mesaj);
        QCOMPARE(kodlar(*f), (QStringList{"B200", "C300"}));
    }

    // The bulk active flag: the "(code) name" lines, one wait text and one UPDATE per card, a card
    // of another centre skipped and counted; without the change right nothing is asked or written.
    void bulkActiveFlag()
    {
        // The three centres are chosen against the writable list {0, 3} set below: A100 in 3 and
        // C300 in 0 may be changed, B200 in 5 may not.
        const qint64 a = kart("A100", "Elma", 0, 3);
        const qint64 b = kart("B200", "Armut", 0, 5);
        const qint64 g = kart("C300", "Kiraz", 0, 0);
        Tstokkodunvanfrm* f = ac();
        f_->c.login->writableCentres = {0, 3};
        sec(*f, {"A100", "B200", "C300"});
        listeOnay(true);
        f->aktifPasifDegistir(false);
        const QList<ui::ShownDialog> onaylar = gorulen("listeonay");
        QCOMPARE(onaylar.size(), 1);
        QCOMPARE(onaylar[0].text, s("Seçili Kartlar Pasif Olarak Değiştirilecek. Onaylıyor musunuz?"));
        QCOMPARE(onaylar[0].details, (QStringList{"(A100) Elma", "(B200) Armut", "(C300) Kiraz"}));
        QCOMPARE(metinler("bekleme").filter(QRegularExpression(QStringLiteral("^Bekleyin \\("))),
                 (QStringList{"Bekleyin (1/3)", "Bekleyin (2/3)", "Bekleyin (3/3)"}));
        QCOMPARE(alan(a, "AKTIF").toInt(), 0);
        QCOMPARE(alan(b, "AKTIF").toInt(), 1);
        QCOMPARE(alan(g, "AKTIF").toInt(), 0);
        QCOMPARE(metinler("hata"), QStringList{s("1 kart için işlem yapılmadı. Sorumluluk Merkezi Yetkiniz Yok")});
        QCOMPARE(f->model->text(kaynak(*f, "A100"), "AKTIFSTR"), QStringLiteral("Pasif")); // reloaded

        // Without the change right: no question, no statement.
        DialogSeam::instance().clear();
        f_->c.set(QStringLiteral("STOKTANIM"), QStringLiteral("110111"));
        sec(*f, {"A100"});
        // Asks for active while the card is passive, so an unwanted write would show as 1 in the
        // check below.
        f->aktifPasifDegistir(true);
        QVERIFY(gorulen("listeonay").isEmpty());
        QCOMPARE(alan(a, "AKTIF").toInt(), 0);
        // A refused confirmation writes nothing either.
        f_->c.set(QStringLiteral("STOKTANIM"), QStringLiteral("111111"));
        listeOnay(false);
        f->aktifPasifDegistir(true);
        QCOMPARE(alan(a, "AKTIF").toInt(), 0);
        listeOnay(true);
        // The same call with a yes does write, which shows that the zeros above came from the
        // missing right and the refused question.
        f->aktifPasifDegistir(true);
        QCOMPARE(alan(a, "AKTIF").toInt(), 1);
    }

    // A card whose update the database refuses: "Hata", and the walk goes on with the next card,
    // for the active flag and for a special code alike.
    void bulkFailureGoesOn_data()
    {
        QTest::addColumn<bool>("ozelKod");
        QTest::newRow("active flag") << false;
        QTest::newRow("special code") << true;
    }
    void bulkFailureGoesOn()
    {
        QFETCH(bool, ozelKod);
        const qint64 a = kart("A100", "Elma");
        const qint64 b = kart("B200", "Armut");
        QVERIFY(reddeden("A100"));
        Tstokkodunvanfrm* f = ac();
        sec(*f, {"A100", "B200"});
        // Stands in for the special code picker and answers at once; the active flag case never
        // calls it.
        f->ozelKodSecici = [](int, const QString&, QString& kod) {
            kod = QStringLiteral("YENI");
            return true;
        };
        listeOnay(true);
        if (ozelKod)
            f->ozelKodDegistir(2);
        else
            f->aktifPasifDegistir(false);
        // Removed before the checks, because a failing check leaves the test at once and the
        // trigger would remain for the following ones.
        QVERIFY(reddedeniKaldir());
        QCOMPARE(metinler("mesaj"), QStringList{"Hata"});
        QCOMPARE(metinler("bekleme").filter(QRegularExpression(QStringLiteral("^Bekleyin \\("))), (QStringList{"Bekleyin (1/2)", "Bekleyin (2/2)"}));
        QCOMPARE(alan(b, ozelKod ? "OZELKOD2" : "AKTIF").toString(), ozelKod ? QStringLiteral("YENI") : QStringLiteral("0"));
        QVERIFY(alan(a, "OZELKOD2").isNull());
        QCOMPARE(alan(a, "AKTIF").toInt(), 1);
    }

    // Special code k: the picker on list 1, 2, 3, 13 or 14 starting at the current row's value,
    // the lines with the label of code k, the question, the value bound as typed to every
    // selected card and no other; a cancelled picker asks nothing and changes nothing.
    void bulkSpecialCode_data()
    {
        QTest::addColumn<int>("kodNo");
        QTest::addColumn<int>("liste");
        QTest::addColumn<QString>("deger");
        QTest::newRow("code 1") << 1 << 1 << "YAZ";
        QTest::newRow("code 3") << 3 << 3 << "K3";
        // Has to be stored letter for letter: if the text were put into the statement, the
        // apostrophe would end the string. The count of four cards further down confirms that the
        // table is untouched.
        QTest::newRow("code 4, typed outside list 13") << 4 << 13 << "O'NEIL; DROP TABLE stoktanim --";
        // Clearing writes an empty text and not NULL, which the isNull check below tells apart.
        QTest::newRow("code 5, cleared") << 5 << 14 << "";
    }
    void bulkSpecialCode()
    {
        QFETCH(int, kodNo);
        QFETCH(int, liste);
        QFETCH(QString, deger);
        const QString alanAdi = QStringLiteral("OZELKOD%1").arg(kodNo);
        const qint64 a = kart("A100", "Elma", 0, 0, {alanAdi}, {"ESKI"});
        const qint64 b = kart("B200", "Armut", 0, 0, {alanAdi}, {"ESKI"});
        const qint64 g = kart("C300", "Kiraz", 0, 0, {alanAdi}, {"ESKI"});
        const qint64 d = kart("D400", "Erik", 0, 0, {alanAdi}, {"ESKI"});
        c().insert("stokozelkod", {"OZELKODNO", "KOD", "ACIKLAMA"}, {13, "K", "Listede"});
        Tstokkodunvanfrm* f = ac();
        // B200 is named first and so becomes the current row: its old code is what the picker
        // starts from, and it heads the confirmation lines. D400 is left out as the card that must
        // not change.
        sec(*f, {"B200", "A100", "C300"});
        int sorulanListe = 0;
        QString ilk;
        f->ozelKodSecici = [&](int l, const QString& i, QString& kod) {
            sorulanListe = l;
            ilk = i;
            kod = deger;
            return true;
        };
        listeOnay(true);
        f->ozelKodDegistir(kodNo);
        QCOMPARE(sorulanListe, liste);
        QCOMPARE(ilk, QStringLiteral("ESKI"));
        const QList<ui::ShownDialog> onaylar = gorulen("listeonay");
        QCOMPARE(onaylar.size(), 1);
        const QString no = QString::number(kodNo);
        QCOMPARE(onaylar[0].text, s("Seçili Kartların Özel Kod ") + no + s(" Alanları ") + deger
                                      + s(" Olarak Değiştirilecek. Onaylıyor musunuz?"));
        QCOMPARE(onaylar[0].details.value(0), s("(B200) Armut Özel Kod ") + no + QStringLiteral(":ESKI"));
        QCOMPARE(onaylar[0].details.size(), 3);
        for (qint64 id : {a, b, g})
            QCOMPARE(alan(id, alanAdi.toLatin1().constData()).toString(), deger);
        QCOMPARE(alan(d, alanAdi.toLatin1().constData()).toString(), QStringLiteral("ESKI"));
        QVERIFY(!alan(a, alanAdi.toLatin1().constData()).isNull());
        QCOMPARE(c().scalar(QStringLiteral("SELECT COUNT(*) from stoktanim")).toInt(), 4);
        QCOMPARE(f->gorunum->currentSourceRow(), kaynak(*f, "B200")); // the row number is kept

        // A cancelled picker: no question, no change.
        DialogSeam::instance().clear();
        f->ozelKodSecici = [](int, const QString&, QString&) { return false; };
        f->ozelKodDegistir(kodNo);
        QVERIFY(gorulen("listeonay").isEmpty());
        QCOMPARE(alan(d, alanAdi.toLatin1().constData()).toString(), QStringLiteral("ESKI"));
    }

    // A special code fills its column (100 characters, Turkish letters one each) on every
    // selected card; one more is refused once with its limit before the confirmation list,
    // and no card changes on either engine (no "Hata" per card).
    void bulkSpecialCodeAtItsWidth_data()
    {
        QTest::addColumn<int>("fazla");
        QTest::newRow("the column's width") << 0;
        QTest::newRow("one over") << 1;
    }
    void bulkSpecialCodeAtItsWidth()
    {
        QFETCH(int, fazla);
        const qint64 a = kart("A100", "Elma", 0, 0, {"OZELKOD5"}, {"ESKI"});
        const qint64 b = kart("B200", "Armut", 0, 0, {"OZELKOD5"}, {"ESKI"});
        Tstokkodunvanfrm* f = ac();
        sec(*f, {"A100", "B200"});
        // The phrase has 29 characters, so four repeats give 116 and the cut leaves exactly 100,
        // ending in a letter and not a space. With fazla at 1 the added letter makes the 101 named
        // in the message.
        const QString kod = s("ÇAY OCAĞI İÇİN ŞİŞE ÜÇ GÖZLÜ ").repeated(4).left(100) + QString(fazla, u'Ö');
        f->ozelKodSecici = [kod](int, const QString&, QString& k) {
            k = kod;
            return true;
        };
        // In the refused case no answer is queued, since the question must not be reached at all.
        if (!fazla)
            listeOnay(true);
        f->ozelKodDegistir(5);
        QCOMPARE(gorulen("listeonay").size(), fazla ? 0 : 1);
        QCOMPARE(metinler("hata"),
                 fazla ? QStringList{s("Özel Kod 5 en fazla 100 karakter olabilir; girilen metin 101 karakter. Lütfen kısaltın.")}
                       : QStringList());
        QVERIFY(metinler("mesaj").isEmpty());
        for (qint64 id : {a, b})
            QCOMPARE(alan(id, "OZELKOD5").toString(), fazla ? QStringLiteral("ESKI") : kod);
    }

    // "Excel'e Kaydet": the proposed name, the visible columns in the .xlsx; .xls becomes .xlsx.
    void exportWorkbook()
    {
        kart("A100", "Elma", 4);
        Tstokkodunvanfrm* f = ac();
        QTemporaryDir klasor;
        // The path has no extension, and the file is expected as tablo.xlsx.
        DialogSeam::instance().queueResult(1, klasor.filePath("tablo"), {}, QStringLiteral("dosyakaydet"));
        f->exceleKaydet();
        const QList<ui::ShownDialog> d = gorulen("dosyakaydet");
        QCOMPARE(d.size(), 1);
        QCOMPARE(d[0].caption, QStringLiteral("Excel'e Kaydet"));
        QVERIFY(d[0].text.endsWith(s("VELT Stok Kod Ünvan Tablosu")));
        QVERIFY(QFile::exists(klasor.filePath("tablo.xlsx")));
        DialogSeam::instance().queueResult(1, klasor.filePath("eski.xls"), {}, QStringLiteral("dosyakaydet"));
        f->exceleKaydet();
        QVERIFY(QFile::exists(klasor.filePath("eski.xlsx")));
        QVERIFY(metinler("hata").isEmpty());
        // The file names and the absence of errors are checked before this point, so a machine
        // without the reader still tests that much.
        if (testsupport::xlsxReaderMissing())
            QSKIP("python3-openpyxl is not installed");
        const QJsonObject sayfa = testsupport::readXlsxBack(klasor.filePath("tablo.xlsx"));
        // A cell that is absent gives an empty text, which is what the check of H1 relies on: the
        // seven visible columns end at G, so nothing may follow.
        auto hucre = [&](const char* a) { return testsupport::xlsxCell(sayfa, a).value("v").toVariant().toString(); };
        QCOMPARE(hucre("A1"), s("Sıra"));
        QCOMPARE(hucre("B1"), QStringLiteral("Stok Kodu"));
        QCOMPARE(hucre("G1"), s("Özel Kod 3"));
        QVERIFY(hucre("H1").isEmpty());
        QCOMPARE(hucre("B2"), QStringLiteral("A100"));
    }

    void screenshot()
    {
        kart("A100", "Elma Starking", 1, 0, {"OZELKOD1", "OZELKOD2"}, {"MEYVE", "YERLI"});
        kart("B200", s("Armut Deveci"), 2, 0, {"OZELKOD1"}, {"MEYVE"});
        kart("C300", s("Çilek Kasa 500 g"), 3, 0, {"OZELKOD1", "OZELKOD3"}, {"MEYVE", s("SOĞUK")});
        Tstokkodunvanfrm* f = ac();
        f->showNormal();
        f->resize(1000, 420);
        QVERIFY(pencere::ekranGoruntusu(*f, "stokkodunvanfrm"));
    }
};

// Creates the application object the widgets need and runs the private slots. The moc file has to
// be included after it because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestStokkodunvanfrm)
#include "test_stokkodunvanfrm.moc"
