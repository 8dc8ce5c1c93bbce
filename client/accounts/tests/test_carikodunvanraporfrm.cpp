// The account code/title report offscreen over real cards on the run's engine, reached through
// the core's entry, its prompts answered through the dialog seam and the account transactions'
// printers as recording entries: the defaults and captions, the option prompts, the footer, the
// current row across rebuilds, the resets, the bulk changes with their right and centre checks,
// the statement window and prints, the print, formatted print, export and find, and a screenshot.
#include "accounts/carikodunvanraporfrm.h"
#include "accounts/hesap_detay.h"
#include "accounts/register_openers.h"

#include "liste_testi.h"
#include "opener_recorder.h"
#include "pencere_testi.h"

#include "bind_dbu.h"
#include "bind_dbu_table.h"
#include "form_openers.h"
#include "formliste.h"
#include "query.h"
#include "sayfa_baskisi.h"
#include "yerel_dialog_sonuclari.h"

#include "db/connection.h"
#include "dbupdate/firm_test_database.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "scm/dialog_sonuclari.h"
#include "testsupport/screenshot_dir.h"
#include "ui/dialog_seam.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QtTest>

using accounts::Tcarikodunvanraporfrm;
using Kapsam = accounts::Tcarikodunvanraporfrm::Kapsam;
using ui::DialogSeam;

namespace {

// The literals are UTF-8, so text with letters such as "ı" or "Ş" has to pass through here;
// QLatin1String would read each byte as a character of its own and turn one such letter into two
// wrong ones. Plain ASCII literals can do without it.
QString s(const char* t) { return QString::fromUtf8(t); }
// Midnight of a day in 2026, month first: gun(3, 1) is 1 March, not 3 January.
QDateTime gun(int ay, int g) { return QDateTime(QDate(2026, ay, g), QTime(0, 0)); }

// Queues the answer to one confirmation; it has to be queued before the call that asks.
// evet(false) queues a no.
void evet(bool e = true) { DialogSeam::instance().queueResult(e ? core::kEvet : core::kHayir, {}, {}, core::yerel::onay); }
// Queues the answer to one input prompt of kind `tur`. The map's keys are the prompt's field
// names, "Edit1" for a single value and "Edit1" with "Edit2" for a date range. Passing kIptal as
// the result stands for Esc, whatever values come with it.
void alan(const char* tur, const QVariantMap& degerler, int sonuc = core::kTamam)
{
    DialogSeam::instance().queueResult(sonuc, degerler, {}, QLatin1String(tur));
}

// The texts of the recorded dialogs of one kind, in the order the seam lists them. Comparing the
// whole list checks the number of prompts as well as their wording, so a question asked twice
// fails a test just as a wrong text does.
QStringList metinler(const char* tur)
{
    QStringList out;
    for (const ui::ShownDialog& d : DialogSeam::instance().shown())
        if (d.kind == QLatin1String(tur))
            out << d.text;
    return out;
}

// The first action of `menu` (searched through its sub-menus) with this text.
QAction* oge(QMenu* menu, const QString& yol)
{
    QMenu* m = menu;
    // The path is cut at each "/", so an item whose own caption holds a slash cannot be reached by
    // it.
    const QStringList parcalar = yol.split(u'/');
    for (int i = 0; i < parcalar.size(); ++i) {
        QAction* bulunan = nullptr;
        for (QAction* a : m->actions())
            if (a->text() == parcalar[i])
                bulunan = a;
        // A missing name gives null. The last part is returned as it stands, sub-menu title or
        // plain item, which is how a test reads the tick of a title such as "Cari Hesap Tipi
        // Süzgeci".
        if (!bulunan || i == parcalar.size() - 1)
            return bulunan;
        m = bulunan->menu();
        // A plain item in the middle of a path has no menu to go down into.
        if (!m)
            return nullptr;
    }
    return nullptr;
}

} // namespace

// The tests share one firm database, one context and one report window. init() empties the tables
// and restores the rights and the picker's answer, cleanup() closes the window, and ac() opens it
// again with its options reset. A test therefore adds its cards first and opens the window
// afterwards, so that the report is built over them.
class TestCarikodunvanraporfrm : public QObject {
    Q_OBJECT

    listetest::TestFirmasi firma_;
    // A reference to the pointer inside firma_, so firma_ must stay declared above it. The pointer
    // is null until the context is made, which is why cleanupTestCase() tests it.
    std::unique_ptr<openertest::Context>& ctx_ = firma_.ctx;
    openertest::Recorder r_;
    // The export table as it was at the end of initTestCase(). cleanup() writes it back, so a test
    // may replace an entry, as formattedPrintExportFind() does, without changing the tests after
    // it.
    core::bind::DbuExports gercekDbu_;
    QString secilenKod_;   // what the special-code picker answers; null: Esc
    // The list number the report passed at each call of the picker, in call order. Special code 1
    // asks for list 4 and code 2 for list 5, so the entries show which code was meant and how
    // often the picker came up.
    QList<int> secilenListe_;
    // Turns null by itself if the window is destroyed, so the clean-up code can test it before
    // use.
    QPointer<Tcarikodunvanraporfrm> f_;
    // Declared before bar_, which takes its address: the panel is built first and destroyed last.
    QWidget barPaneli_;
    core::FormListe bar_{&barPaneli_};

    db::Connection& c() { return firma_.c(); }
    // A card with explicit ID (kept apart from the identity) and its own main card.
    qint64 kart(qint64 id, const char* kod, const char* unvan, const QVariant& tip, const QStringList& alanlar = {},
                const QVariantList& degerler = {})
    {
        // The extra columns and values are paired by position, so both lists need the same length.
        // ANACHID gets the card's own ID, and SM starts at 0; rightsAndCentres() sets other
        // centres afterwards.
        const bool ok = c().insert("chtanim", QStringList{"ID", "CHKOD", "CHUNVAN", "CHMUSTERITIP", "ANACHID", "SM"} + alanlar,
                                   QVariantList{id, QLatin1String(kod), s(unvan), tip, id, 0} + degerler) >= 0;
        // QVERIFY returns without a value and cannot be used in a function that returns an ID. A
        // card that could not be written stops the whole run here, as the checks built on it would
        // mean nothing.
        if (!ok)
            qFatal("kart: %s", qPrintable(c().lastError()));
        return id;
    }
    // One movement on card `ch`, dated 5 January unless told otherwise. An invalid QVariant as an
    // amount writes NULL, which is not the same case as 0: defaults() uses it for a card whose
    // credits are all NULL.
    void hareket(qint64 ch, const QVariant& borc, const QVariant& alacak, const QDateTime& tarih = gun(1, 5))
    {
        c().insert("carihareket", {"CHID", "BORC", "ALACAK", "TARIH", "TIP"}, {ch, borc, alacak, tarih, QStringLiteral("C0")});
    }
    // Reads the field from the database and not from the window's model, so a check on it proves
    // the write and not just the redraw. The column name is put into the SQL text because a
    // placeholder cannot stand for a name; the ID is bound.
    QVariant deger(qint64 id, const char* a)
    {
        return c().scalar(QStringLiteral("SELECT %1 from chtanim where ID=?").arg(QLatin1String(a)), {id});
    }
    void merkez(int sekil, int sm) { firma_.merkez(sekil, sm); }
    // Opens the report as the program does and then looks for it among the visible top-level
    // windows. Calling it again on an open report yields the same window with its options reset,
    // which rebuildsAndResets() relies on.
    Tcarikodunvanraporfrm* ac()
    {
        core::carikodunvanrapor_ac();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<Tcarikodunvanraporfrm*>(w); p && p->isVisible())
                f_ = p;
        return f_;
    }
    static QStringList kodlar(const Tcarikodunvanraporfrm& f) { return pencere::gosterilen(*f.model, QStringLiteral("CHKOD")); }
    // The row in the model's source numbering, which text(), value() and displayText() expect; the
    // view needs viewRow() on top of it. Gives -1 when the code is not listed.
    static int satir(const Tcarikodunvanraporfrm& f, const QString& kod)
    {
        for (int r = 0; r < f.model->sourceRowCount(); ++r)
            if (f.model->text(r, QStringLiteral("CHKOD")) == kod)
                return r;
        return -1;
    }
    // The current row named by its card code, since a rebuild may put the same card on another row
    // number.
    static QString mevcutKod(const Tcarikodunvanraporfrm& f)
    {
        return f.model->text(f.izgara->currentSourceRow(), QStringLiteral("CHKOD"));
    }
    // Selects the rows of the codes; the first becomes current.
    static void sec(Tcarikodunvanraporfrm& f, const QStringList& kodlar)
    {
        f.izgara->clearSelection();
        bool ilk = true;
        for (const QString& k : kodlar) {
            // The selection model works with view rows, so the source row is translated first.
            // Each code has to be in the list, because satir() gives -1 for one that is not.
            const QModelIndex i = f.model->index(f.model->viewRow(satir(f, k)), 0);
            // setCurrentIndex() moves the current row, while select() only adds to the selection.
            // So sec(f, {"A002", "A001"}) leaves A002 current although A001 stands above it in the
            // list.
            if (ilk)
                f.izgara->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            else
                f.izgara->selectionModel()->select(i, QItemSelectionModel::Select | QItemSelectionModel::Rows);
            ilk = false;
        }
    }
    // The information table as "name/value" strings, so that one comparison covers its rows, their
    // contents and their order.
    static QStringList bilgi(const Tcarikodunvanraporfrm& f)
    {
        QStringList out;
        for (const auto& r : f.bilgiTablosu().allRows())
            out << r.value(0).toString() + u'/' + r.value(1).toString();
        return out;
    }
    // The footer in a fixed order: number of cards, debit total, credit total, debit balance,
    // credit balance.
    static QStringList yekun(const Tcarikodunvanraporfrm& f)
    {
        return {f.kartSayisi->text(), f.borcToplam->text(), f.alacakToplam->text(), f.borcBakiye->text(), f.alacakBakiye->text()};
    }

private slots:
    void initTestCase()
    {
        // Has to come before any code that may open a dialog: from here on the prompts are
        // answered from the queued results, with nobody at the screen.
        DialogSeam::instance().setScripted(true);
        // The macro supplies `tdb`. Where the engine is not available the run is skipped here,
        // before the context exists.
        VELT_OPEN_FIRM_DATABASE(tdb);
        // Ownership of the test database moves to firma_, which lets go of it in birak().
        QVERIFY(firma_.kur(std::move(tdb)));
        ctx_->context->formListe = &bar_;
        ctx_->login->values.insert(QStringLiteral("KULLANICI"), QStringLiteral("ayse"));
        ctx_->login->values.insert(QStringLiteral("FIRMA"), s("DENEME TİCARET A.Ş."));
        ctx_->levels('7');
        core::OpenerTable& t = ctx_->table();
        // The order of these registrations matters, because the last assignment to an entry wins:
        // first the recorder's entries for the table, then the accounts' own openers over them,
        // then the card, statement and letter entries below turned back into recording ones.
        openertest::registerAll(t, r_);
        accounts::registerOpeners(t);
        // The name is read from the entry before it is replaced. It becomes the first word of the
        // recorded call, as in "caritanim.kartAc 4".
        t.caritanim.kartAc = r_.entry(t.caritanim.kartAc.name());
        auto& h = t.carihesap;
        h.hesapAc = r_.entry(h.hesapAc.name());
        h.mutabakatYazdir = r_.entry(h.mutabakatYazdir.name());
        h.devirliEkstreYazdir = r_.entry(h.devirliEkstreYazdir.name());
        h.kalemliEkstreYazdir = r_.entry(h.kalemliEkstreYazdir.name());
        // Stands in for the special-code picker: it notes the list number, hands over secilenKod_
        // and reports whether something was picked. The test is for a null string, so an empty but
        // non-null text would count as a choice.
        t.ozelkodseckucuk.ozelKodSec = [this](int tur, QString* metin) {
            secilenListe_ << tur;
            *metin = secilenKod_;
            return !secilenKod_.isNull();
        };
        // The column chooser ticks every column.
        t.coklusecim.sec = [](const QStringList& ogeler, const QString&, QString& sonuc, int) {
            // The answer is a string with one character per offered item, "1" for ticked; three
            // items give "111".
            sonuc = QString(ogeler.size(), u'1');
            return true;
        };
        gercekDbu_ = core::bind::dbuExports();
    }
    void init()
    {
        // Without this the dialogs recorded by one test would show up in the next one's metinler()
        // lists and break their exact comparisons.
        DialogSeam::instance().clear();
        r_.calls.clear();
        secilenListe_.clear();
        // A null string, so a test that reaches the picker without setting a code gets the answer
        // of an Esc.
        secilenKod_ = QString();
        merkez(0, 0);
        // Full rights on the card definition. rightsAndCentres() sets the third character to 0 to
        // refuse changes.
        ctx_->set(QStringLiteral("CARITANIM"), QStringLiteral("111111"));
        // These are the tables the tests of this class insert into. A test that writes to a
        // further table has to add it here, or its rows stay for the tests after it.
        QVERIFY(firma_.bosalt({"carihareket", "chtanim", "fiyatliste", "stokozelkodaciklama"}));
    }
    // Qt Test runs this after a failed check too, so a replaced export never outlives its test and
    // the window is closed in either case.
    void cleanup()
    {
        core::bind::dbuExports() = gercekDbu_;
        if (f_)
            f_->close();
    }
    void cleanupTestCase()
    {
        // The window leaves the bar while the context still points to that bar; the pointer is
        // cleared further down.
        if (f_)
            core::formliste_kaldir(f_);
        if (!ctx_)
            return; // the engine was skipped before the context was made
        ctx_->context->formListe = nullptr;
        firma_.birak();
    }

    // The window behind the core's entry: captions, the first twelve columns, the information
    // row, the ticks of a new report; ID 1 and finance cards left out, NULL kinds in.
    void defaults()
    {
        // Code 1 gets a name, code 2 stays NULL and code 3 is an empty text. The captions checked
        // below show that both of the last two fall back to "Özel Kod 2" and "Özel Kod 3".
        QVERIFY(c().exec(s("INSERT INTO stokozelkodaciklama (CHOZELKOD1, CHOZELKOD3) VALUES ('Bölge', '')")));
        // An ordinary kind on purpose, so that nothing but its ID can keep this card out of the
        // list.
        kart(1, "A000", "MERKEZ", s("Alıcı"));
        kart(2, "A002", "BETA", s("Satıcı"));
        // A higher ID with a lower code than the card above, so a list in ID order would not pass
        // for one in code order.
        kart(3, "A001", "ALFA", QVariant());
        kart(4, "K001", "KASA", QStringLiteral("Kasa"));
        kart(5, "P001", "POS", s("Pos Hesabı"));
        hareket(2, 50, QVariant());
        Tcarikodunvanraporfrm* f = ac();
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), s("Cari Kod Ünvan Raporu"));
        QCOMPARE(kodlar(*f), (QStringList{"A001", "A002"}));
        QStringList gorunen;
        for (const grid::ColumnDef& d : f->model->columns())
            if (d.visible)
                gorunen << d.caption;
        QCOMPARE(gorunen, (QStringList{"Cari Kodu", s("Cari Ünvan"), s("Bölge"), s("Özel Kod 2"), s("Özel Kod 3"),
                                       s("Özel Kod 4"), s("Özel Kod 5"), "C/H Tipi", s("Borç Toplam"), "Alacak Toplam",
                                       "Bakiye", "B/A"}));
        // The model holds all 32 columns and shows twelve; "Fiyat Kriteri", the last one at index
        // 31, is among the hidden ones.
        QCOMPARE(f->model->columns().size(), 32);
        QCOMPARE(f->model->columns().last().caption, s("Fiyat Kriteri"));
        QCOMPARE(f->izgara->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(bilgi(*f), QStringList{s("Sıralama/Cari Koda göre artan sıralı liste")});
        // One information row: 1 * 19 + 4 = 23. With two rows balanceFilters() expects 42.
        QCOMPARE(f->bilgiIzgara->height(), 23);
        QCOMPARE(f->raporNiteligi->currentText(),
                 s("Varsayılan Rapor Süzgeci (Tüm hesaplar, cari koduna göre artan sıralı liste)"));
        QCOMPARE(f->raporBasligi(), s("Cari Kod Ünvan Raporu"));
        // The empty side and sums of a card without movements; "Borç" with every ALACAK NULL.
        const int a = satir(*f, "A001"), b = satir(*f, "A002");
        const int bakiye = f->model->defColumnOfField("BAKIYE");
        // No movements give an empty balance, not "0,00". A card whose movements cancel out does
        // show "0,00", see settledAccount().
        QCOMPARE(f->model->displayText(a, bakiye), QString());
        QCOMPARE(f->model->text(a, "BORCALACAK"), QString());
        QCOMPARE(f->model->displayText(b, bakiye), QStringLiteral("50,00"));
        QCOMPARE(f->model->text(b, "BORCALACAK"), s("Borç"));
        QCOMPARE(f->model->displayText(b, f->model->defColumnOfField("MAXTARIH")), QStringLiteral("05.01.2026"));
        QCOMPARE(f->model->displayText(a, f->model->defColumnOfField("MINTARIH")), QString());
        QCOMPARE(yekun(*f), (QStringList{"2", "50,00", "0,00", "50,00", "0,00"}));
        QVERIFY(oge(f->menu, s("Cari Hesap Tipi Süzgeci/Tümü"))->isChecked());
        // The title of the kind filter is ticked only while a kind is chosen, whereas the sort
        // titles below are ticked for the default order as well.
        QVERIFY(!oge(f->menu, s("Cari Hesap Tipi Süzgeci"))->isChecked());
        QVERIFY(oge(f->menu, s("Sıralama/Cari Koduna Göre/Artan"))->isChecked());
        QVERIFY(oge(f->menu, s("Sıralama/Cari Koduna Göre"))->isChecked());
        QVERIFY(oge(f->menu, s("Bakiyesi Sıfır Olanları Göster"))->isChecked());
        // The menu takes over the name given to a special code: "Bölge" stands where code 1 would
        // be, and code 2 keeps its default name.
        QVERIFY(oge(f->menu, s("Ek İşlemler/Özel Kodunu Değiştir/Bölge/Bu Kartın")));
        QVERIFY(oge(f->menu, s("Ek İşlemler/Özel Kodunu Değiştir/Özel Kod 2/Listelenen Tüm Kartların")));
        QVERIFY(oge(f->menu, s("Ekstre Yazdır/Hesap Detay/Listelenen Tüm Kartların")));
        QVERIFY(oge(f->menu, s("Ekstre Yazdır/Mütabakat Yazdır/Seçili Kartların")));
        QCOMPARE(f->menu->defaultAction()->text(), s("Cari Kartı Göster"));
        // The same window again, reset and rebuilt, once in the open-window bar; "Tamam" hides it
        // and takes it out of the bar.
        core::carikodunvanrapor_ac();
        QCOMPARE(ac(), f);
        // The list must hold the window once, although the entry has been called several times by
        // now.
        QCOMPARE(bar_.acikPencereler(), QList<QWidget*>{f});
        f->tamamButon->click();
        QVERIFY(f->isHidden());
        QCOMPARE(bar_.acikSayisi(), 0);
        QCOMPARE(ac(), f);
        QCOMPARE(bar_.acikPencereler(), QList<QWidget*>{f});
        // Esc and F4 from the grid close it as "Tamam" does.
        for (const Qt::Key tus : {Qt::Key_Escape, Qt::Key_F4}) {
            QVERIFY(pencere::tusKapatir(f, f->izgara, tus));
            QCOMPARE(bar_.acikSayisi(), 0);
            // Opens the window again for the next key, and shows that closing by key keeps it
            // alive for reuse.
            QCOMPARE(ac(), f);
        }
    }

    // The debit prompt: 100.01 listed, 100.00 not, the row, caption and note; Esc changes
    // nothing; with the credit filter as well the list is empty.
    void balanceFilters()
    {
        // The inner kart() runs first and returns the ID, so the card exists before its movement
        // is written. The two debit cards lie on either side of the limit of 100.
        hareket(kart(2, "A001", "BIR", s("Alıcı")), 100.01, 0);
        hareket(kart(3, "A002", "IKI", s("Alıcı")), 100, 0);
        hareket(kart(4, "A003", "UC", s("Alıcı")), 0, 70);
        Tcarikodunvanraporfrm* f = ac();
        alan(core::yerel::sayi, {{"Edit1", "100"}});
        f->borcBakiyeSuzgeci();
        QCOMPARE(metinler(core::yerel::sayi), QStringList{s("Borç bakiyesi şu değerden yüksek olan hesaplar")});
        QCOMPARE(kodlar(*f), QStringList{"A001"});
        QCOMPARE(bilgi(*f), (QStringList{s("Borç Bakiye Süzgeci/Borç Bakiyesi en az 100,00 olan hesaplar"),
                                         s("Sıralama/Cari Koda göre artan sıralı liste")}));
        QCOMPARE(f->bilgiIzgara->height(), 2 * 19 + 4);
        QCOMPARE(f->oge.borc->text(), s("Borç bakiyesi (en az 100 olan hesaplar)"));
        QVERIFY(f->oge.borc->isChecked() && f->oge.bakiye->isChecked());
        QCOMPARE(metinler(core::yerel::basarili2), QStringList{s("Borç bakiyesi en az 100 olan cari hesaplar seçildi")});
        // The "5" comes with an Esc. If it were used all the same, the credit filter would go on
        // and A001, a debit card, would leave the list.
        alan(core::yerel::sayi, {{"Edit1", "5"}}, core::kIptal);
        f->alacakBakiyeSuzgeci();
        QCOMPARE(kodlar(*f), QStringList{"A001"});
        QVERIFY(!f->rapor().secenekler.alacakBakiyeSuzgeci);
        // A003 alone would pass a credit limit of 0, but the debit filter is still on, and no card
        // has a balance on both sides.
        alan(core::yerel::sayi, {{"Edit1", "0"}});
        f->alacakBakiyeSuzgeci();
        QVERIFY(kodlar(*f).isEmpty());
        // Counts the conditions in the query's own lines: the first opens with HAVING, the second
        // with "and", and each tests a rounded sum.
        QCOMPARE(f->liste().SQL.filter(QRegularExpression(QStringLiteral("^(HAVING|and) \\(\\(ROUND\\(sum"))).size(), 2);
        // These filters are switches: when one is on, the call turns it off and asks for no limit,
        // so no answer is queued here.
        f->borcBakiyeSuzgeci(); // off again without a prompt
        QCOMPARE(kodlar(*f), QStringList{"A003"});
        QCOMPARE(metinler(core::yerel::basarili2).last(), s("Borç bakiyesi süzgeci kapatıldı"));
        QCOMPARE(f->oge.borc->text(), s("Borç bakiyesi"));
        // The kind filter, the limits and the zero balances through their items.
        f->sifirBakiyeleriGoster();
        QCOMPARE(metinler(core::yerel::basarili2).last(), s("Bakiyesi olmayan hesaplar gösterilmiyor"));
        // Kinds are numbered from 1 in the call and from 0 in the menu array, so 3 ticks
        // tipler[2]. The cards here are all of kind "Alıcı", so none is left.
        f->tipSuzgeci(3);
        QCOMPARE(metinler(core::yerel::basarili2).last(), s("Cari hesap tipi süzgeci açıldı"));
        QVERIFY(kodlar(*f).isEmpty());
        QVERIFY(f->oge.tip->isChecked() && f->oge.tipler[2]->isChecked() && !f->oge.tipler[0]->isChecked());
    }

    // Cents that net to 0 (10,10 + 20,20 - 30,30) make a settled account: no side, a balance of
    // 0,00, and hidden with the zero balances, on both engines.
    void settledAccount()
    {
        const qint64 a = kart(2, "A001", "BIR", s("Alıcı"));
        // Amounts like these have no exact binary form, and their sum may leave a tiny rest
        // instead of 0. The side and the zero-balance filter have to judge the rounded amount, or
        // this card would count as open.
        hareket(a, 10.10, 0);
        hareket(a, 20.20, 0);
        hareket(a, 0, 30.30);
        // A card with an open balance, to show that hiding zero balances removes the settled card
        // alone.
        hareket(kart(3, "A002", "IKI", s("Alıcı")), 5, 0);
        Tcarikodunvanraporfrm* f = ac();
        const int r = satir(*f, "A001");
        QCOMPARE(f->model->text(r, "BORCALACAK"), QString());
        QCOMPARE(f->model->displayText(r, f->model->defColumnOfField("BAKIYE")), QStringLiteral("0,00"));
        f->sifirBakiyeleriGoster();
        QCOMPARE(kodlar(*f), QStringList{"A002"});
    }

    // Every row counts in the footer, one whose sum reads longer than 15 characters included.
    void footerTotals()
    {
        // Written out, 1234567890123.45 has 16 characters, one more than the length this test is
        // about.
        hareket(kart(2, "A001", "BIR", s("Alıcı")), 1234567890123.45, 0);
        hareket(kart(3, "A002", "IKI", s("Alıcı")), 0, 10.25);
        kart(4, "A003", "UC", s("Alıcı"));
        Tcarikodunvanraporfrm* f = ac();
        QVERIFY(db::Dataset::toText(f->model->value(satir(*f, "A001"), "SUMBORC")).size() > 15);
        // The balances are the net of the two totals, put on one side: 1.234.567.890.123,45 less
        // 10,25 is 1.234.567.890.113,20 on the debit side. The 10,25 that A002 has in credit
        // therefore does not appear as a credit balance.
        QCOMPARE(yekun(*f), (QStringList{"3", "1.234.567.890.123,45", "10,25", "1.234.567.890.113,20", "0,00"}));
        // The print's summary band carries the same values.
        const core::ListeBaskisi b = f->baski();
        QCOMPARE(b.baslik, s("Cari Kod Ünvan Raporu"));
        QCOMPARE(b.firma, s("DENEME TİCARET A.Ş."));
        QCOMPARE(b.sutunlar.size(), 6);
        QCOMPARE(b.satirlar.size(), 3);
        QCOMPARE(b.satirlar[0], (QStringList{"A001", "BIR", "1.234.567.890.123,45", "0,00", "1.234.567.890.123,45", s("Borç")}));
        // The summary is two lines under the columns, the captions and then the values. The first
        // cell stays blank in both, which puts the count under the second column.
        QCOMPARE(b.ozetSatirlari, (QList<QStringList>{{"", s("Listelenen Hareket Sayısı"), s("Borç Top."), "Alacak Top.",
                                                       s("Borç Bak."), "Alacak Bak."},
                                                      {"", "3", "1.234.567.890.123,45", "10,25", "1.234.567.890.113,20", "0,00"}}));
        // Only the start is compared, since the rest of the line holds the time of the run.
        QVERIFY(b.bilgiSatirlari.value(0).startsWith(s("Rapor Düzenlenme Tarih ve Saati")));
        f->yazdir();
        const QList<ui::ShownDialog> on = DialogSeam::instance().shown();
        QCOMPARE(on.last().kind, QStringLiteral("onizleme"));
        QCOMPARE(on.last().caption, s("Cari Kod Ünvan Raporu"));
        QCOMPARE(on.last().text, s("3 satır, 1 sayfa"));
    }

    // The current card stays current through rebuilds; the cut-off prompt; the exact special
    // code filter; "İlk Haline Dön" keeps merging, raporAc does not.
    void rebuildsAndResets()
    {
        // Two codes that differ by the apostrophe alone. The filter on "O'NEIL" must not bring
        // A002 in, and the apostrophe must not end the text inside the query.
        kart(2, "A001", "BIR", s("Alıcı"), {"OZELKOD1"}, {s("O'NEIL")});
        kart(3, "A002", "IKI", s("Alıcı"), {"OZELKOD1"}, {QStringLiteral("ONEIL")});
        // Dated 1 March, so the cut-off of 31 January leaves this movement out.
        hareket(kart(4, "A003", "UC", s("Alıcı"), {"OZELKOD1"}, {s("O'NEIL")}), 10, 0, gun(3, 1));
        Tcarikodunvanraporfrm* f = ac();
        sec(*f, {"A002"});
        f->siralamaSec(2);
        QCOMPARE(kodlar(*f), (QStringList{"A003", "A002", "A001"}));
        QCOMPARE(mevcutKod(*f), QStringLiteral("A002"));
        QCOMPARE(metinler(core::yerel::basarili2), QStringList{s("Cari koduna göre azalan sıralı liste")});
        QVERIFY(f->oge.siralar[1]->isChecked() && !f->oge.siralar[0]->isChecked());
        // The cut-off: the later movement no longer counts.
        alan(core::yerel::tarih, {{"Edit1", "31.01.2026"}});
        f->tarihSuzgeci();
        QCOMPARE(metinler(core::yerel::tarih), QStringList{s("Bakiyeler için tarih girin")});
        QVERIFY(f->oge.tarih->isChecked());
        // The cut-off drops movements and not cards: A003 is still listed, with a sum of NULL
        // instead of 0.
        QVERIFY(f->model->value(satir(*f, "A003"), "SUMBORC").isNull());
        f->tarihSuzgeci();
        QCOMPARE(f->model->displayText(satir(*f, "A003"), f->model->defColumnOfField("SUMBORC")), QStringLiteral("10,00"));
        // The special code with an apostrophe, exactly.
        secilenKod_ = s("O'NEIL");
        f->ozelKodSuzgeci(1);
        // The filter on special code 1 asks the picker for list 4.
        QCOMPARE(secilenListe_, QList<int>{4});
        QCOMPARE(kodlar(*f), (QStringList{"A003", "A001"}));
        QCOMPARE(bilgi(*f).first(), s("Özel Kod 1/O'NEIL"));
        QCOMPARE(metinler(core::yerel::basarili2).last(), s("Özel Kod 1 süzgeci açıldı"));
        // A card gone from the list: the first row becomes current.
        QCOMPARE(mevcutKod(*f), QStringLiteral("A003"));
        f->altHesaplariBirlestir();
        QCOMPARE(metinler(core::yerel::basarili2).last(), s("Alt Hesaplar Ana Hesapta birleştiriliyor"));
        f->ilkHalineDon();
        QCOMPARE(metinler(core::yerel::basarili2).last(),
                 s("Tüm süzgeçler, alan tanımları ve sıralama tipi ilk haline getirildi"));
        QVERIFY(f->rapor().secenekler.altHesaplariBirlestir);
        QVERIFY(!f->rapor().secenekler.ozelKodSuzgeci[0]);
        QCOMPARE(bilgi(*f), (QStringList{s("Alt hesapları Birleştir/Alt hesap bakiyeleri ana hesaplarda görünüyor"),
                                         s("Sıralama/Cari Koda göre artan sıralı liste")}));
        QCOMPARE(kodlar(*f), (QStringList{"A001", "A002", "A003"}));
        // Opening through the core's entry is the full reset: it turns merging off too, which the
        // reset above had left on.
        ac();
        QVERIFY(!f->rapor().secenekler.altHesaplariBirlestir);
        QVERIFY(!f->oge.altHesaplar->isChecked());
    }

    // The selected cards move to a special code after the yes; "no" writes nothing; all listed
    // cards of the old code leave an empty list.
    void specialCodeBulk()
    {
        kart(2, "A001", "BIR", s("Alıcı"), {"OZELKOD1"}, {QStringLiteral("ESKI")});
        kart(3, "A002", "IKI", s("Alıcı"), {"OZELKOD1"}, {QStringLiteral("ESKI")});
        kart(4, "A003", "UC", s("Alıcı"), {"OZELKOD1"}, {QStringLiteral("ESKI")});
        Tcarikodunvanraporfrm* f = ac();
        // A002 is named first and so is current, below A001 in the list; the check after the
        // rebuild depends on this order.
        sec(*f, {"A002", "A001"});
        secilenKod_ = QStringLiteral("T");
        evet(false);
        f->ozelKodDegistir(2, Kapsam::Secili);
        QVERIFY(deger(2, "OZELKOD2").toString().isEmpty());
        // Drops the refused question from the record, so the comparison below sees the second one
        // alone.
        DialogSeam::instance().clear();
        evet();
        f->ozelKodDegistir(2, Kapsam::Secili);
        // Two entries for two calls: the picker comes before the confirmation, so it was asked in
        // the refused run as well.
        QCOMPARE(secilenListe_, (QList<int>{5, 5}));
        QCOMPARE(metinler(core::yerel::onay), QStringList{s("Seçili kartlar toplu olarak T grubuna taşınacak, onaylıyor musunuz?")});
        QCOMPARE(metinler(core::yerel::basarili2), QStringList{s("Seçili kartlar T grubuna taşındı")});
        QCOMPARE(deger(2, "OZELKOD2").toString(), QStringLiteral("T"));
        QCOMPARE(deger(3, "OZELKOD2").toString(), QStringLiteral("T"));
        QVERIFY(deger(4, "OZELKOD2").toString().isEmpty());
        QCOMPARE(mevcutKod(*f), QStringLiteral("A002")); // kept through the rebuild
        QCOMPARE(f->model->text(satir(*f, "A001"), "OZELKOD2"), QStringLiteral("T"));
        // The current card, without a question.
        DialogSeam::instance().clear();
        // The apostrophe checks the write as rebuildsAndResets() checks the filter: it has to
        // arrive in the column unchanged.
        secilenKod_ = s("A'B");
        f->ozelKodDegistir(3, Kapsam::Bu);
        QVERIFY(metinler(core::yerel::onay).isEmpty());
        QCOMPARE(metinler(core::yerel::basarili2), QStringList{s("Seçili kart A'B grubuna taşındı")});
        QCOMPARE(deger(3, "OZELKOD3").toString(), s("A'B"));
        // With no row selected nothing is written, but the note is still shown.
        f->izgara->clearSelection();
        DialogSeam::instance().clear();
        secilenKod_ = QStringLiteral("HIC");
        // The question is asked even with nothing selected, so it needs an answer.
        evet();
        f->ozelKodDegistir(4, Kapsam::Secili);
        QCOMPARE(metinler(core::yerel::basarili2), QStringList{s("Seçili kartlar HIC grubuna taşındı")});
        QCOMPARE(c().scalar(QStringLiteral("SELECT COUNT(*) from chtanim where OZELKOD4='HIC'")).toInt(), 0);
        // Filtered by the old code, all listed cards move: the list is empty afterwards.
        secilenKod_ = QStringLiteral("ESKI");
        // The filter uses the same picker as the change, so this call adds an entry to
        // secilenListe_ too.
        f->ozelKodSuzgeci(1);
        QCOMPARE(kodlar(*f).size(), 3);
        DialogSeam::instance().clear();
        secilenKod_ = QStringLiteral("YENI");
        evet();
        // Each card stops matching the filter as soon as its code changes. The count of 3 below
        // shows that all the cards listed at the start are written and none is dropped on the way.
        f->ozelKodDegistir(1, Kapsam::Tumu);
        QCOMPARE(metinler(core::yerel::onay),
                 QStringList{s("Listelenen tüm kartlar toplu olarak YENI grubuna taşınacak, onaylıyor musunuz?")});
        QVERIFY(kodlar(*f).isEmpty());
        QCOMPARE(c().scalar(QStringLiteral("SELECT COUNT(*) from chtanim where OZELKOD1='YENI'")).toInt(), 3);
        // An empty list stops before the picker.
        DialogSeam::instance().clear();
        f->ozelKodDegistir(1, Kapsam::Tumu);
        QCOMPARE(metinler(core::yerel::basarisiz2), QStringList{s("Giriş seçilmedi ya da liste boş")});
        f->fiyatKriteriDegistir(0, Kapsam::Bu);
        QCOMPARE(metinler(core::yerel::basarisiz2).last(), s("Giriş Seçilmedi ya da Liste Boş"));
        // Two changes of code 2, one each of codes 3 and 4, the filter, and the change of code 1
        // make six. The two calls on the empty list added nothing.
        QCOMPARE(secilenListe_.size(), 6);
    }

    // Special codes on selected cards: a card of another centre is skipped and counted; a
    // refused change right asks and writes nothing.
    void rightsAndCentres()
    {
        kart(2, "A001", "BIR", s("Alıcı"));
        kart(3, "A002", "IKI", s("Alıcı"));
        kart(4, "A003", "UC", s("Alıcı"));
        // kart() writes centre 0, so the centres are set afterwards: the first and third card
        // belong to centre 3, the second to 5.
        for (const auto& [sm, id] : {std::pair{3, 2}, {5, 3}, {3, 4}})
            QVERIFY(c().exec(QStringLiteral("UPDATE chtanim SET SM=? WHERE ID=?"), {sm, id}));
        merkez(1, 3);
        Tcarikodunvanraporfrm* f = ac();
        // All three cards stay listed: here the centre limits what may be changed, not what is
        // shown.
        QCOMPARE(kodlar(*f).size(), 3);
        sec(*f, {"A001", "A002", "A003"});
        secilenKod_ = QStringLiteral("S");
        evet();
        f->ozelKodDegistir(1, Kapsam::Secili);
        QCOMPARE(deger(2, "OZELKOD1").toString(), QStringLiteral("S"));
        QVERIFY(deger(3, "OZELKOD1").toString().isEmpty());
        QCOMPARE(deger(4, "OZELKOD1").toString(), QStringLiteral("S"));
        // The skipped card is reported once with a count, in place of the success note.
        QCOMPARE(metinler("hata"), QStringList{s("1 kart için işlem yapılmadı. Sorumluluk Merkezi Yetkiniz Yok")});
        QVERIFY(metinler(core::yerel::basarili2).isEmpty()); // not every card was changed
        DialogSeam::instance().clear();
        ctx_->set(QStringLiteral("CARITANIM"), QStringLiteral("110111"));
        // The centre check is taken away again, so that the missing change right alone can stop
        // the two calls below.
        merkez(0, 0);
        sec(*f, {"A002"});
        secilenKod_ = QStringLiteral("R");
        f->ozelKodDegistir(1, Kapsam::Secili);
        f->fiyatKriteriDegistir(2, Kapsam::Bu);
        QVERIFY(metinler(core::yerel::onay).isEmpty());
        QVERIFY(deger(3, "OZELKOD1").toString().isEmpty());
        // Still NULL, meaning the column was never written; a comparison with 0 could not tell
        // that apart from a written 0.
        QVERIFY(deger(3, "FIYATKRITERI").isNull());
        QVERIFY(metinler(core::yerel::basarili2).isEmpty());
    }

    // The price criterion, the special price list and the terminal text, per scope.
    void priceAndTerminal()
    {
        kart(2, "A001", "BIR", s("Alıcı"));
        kart(3, "A002", "IKI", s("Satıcı"), {"ACIKLAMA2"}, {QStringLiteral("eski")});
        kart(4, "A003", "UC", QStringLiteral("Genel Cari"));
        // insert() hands back the new row's ID, which the picker below returns and the cards are
        // expected to hold.
        const qint64 liste = c().insert("fiyatliste", {"KOD", "ISIM", "AKTIF"}, {"L1", "Bayi", 1});
        Tcarikodunvanraporfrm* f = ac();
        evet();
        // The criterion counts from 0 and its caption from 1, so the value 2 reads "Fiyat 3" in
        // the question and in the note.
        f->fiyatKriteriDegistir(2, Kapsam::Tumu);
        QCOMPARE(metinler(core::yerel::onay),
                 QStringList{s("Listelenen tüm kartların fiyat kriterleri Fiyat 3 grubuna taşınacak, onaylıyor musunuz?")});
        QCOMPARE(metinler(core::yerel::basarili2), QStringList{s("Listelenen tüm kartların fiyat kriterleri Fiyat 3 grubuna taşındı")});
        QCOMPARE(c().scalar(QStringLiteral("SELECT COUNT(*) from chtanim where FIYATKRITERI=2")).toInt(), 3);
        DialogSeam::instance().clear();
        sec(*f, {"A002"});
        // For the current card alone there is no question, and the note names the card's title.
        f->fiyatKriteriDegistir(0, Kapsam::Bu);
        QCOMPARE(metinler(core::yerel::basarili2), QStringList{s("IKI ünvanlı cari kartın fiyat kriteri değiştirildi")});
        QCOMPARE(deger(3, "FIYATKRITERI").toInt(), 0);
        QCOMPARE(deger(2, "FIYATKRITERI").toInt(), 2);

        DialogSeam::instance().clear();
        // Replaces the price list picker by a function returning the chosen list's ID. A return of
        // 0, used further down, means that nothing was chosen.
        f->fiyatListesiSecici = [liste] { return liste; };
        // Leaves out A002 between the two, so the selection is not one unbroken block.
        sec(*f, {"A001", "A003"});
        evet();
        f->ozelFiyatListesiBelirle(Kapsam::Secili);
        QCOMPARE(metinler(core::yerel::onay),
                 QStringList{s("Seçili kartların özel fiyat listeleri \"Bayi\" olarak ayarlanacak, onaylıyor musunuz?")});
        QCOMPARE(deger(2, "FIYATLISTEID").toLongLong(), liste);
        QCOMPARE(deger(4, "FIYATLISTEID").toLongLong(), liste);
        sec(*f, {"A003"}); // a rebuild leaves no selection
        evet();
        f->ozelFiyatListesiBaglantisiniSil(Kapsam::Secili);
        QCOMPARE(metinler(core::yerel::basarili2).last(), s("Seçili kartların özel fiyat kriterleri sıfırlandı"));
        QCOMPARE(deger(4, "FIYATLISTEID").toInt(), 0);
        // Only A003 was selected for the removal, so A001 keeps its link.
        QCOMPARE(deger(2, "FIYATLISTEID").toLongLong(), liste);
        f->fiyatListesiSecici = [] { return qint64(0); };
        DialogSeam::instance().clear();
        f->ozelFiyatListesiBelirle(Kapsam::Bu);
        // Without a chosen list the call ends before any question or note.
        QVERIFY(DialogSeam::instance().shown().isEmpty());

        // The current card's terminal text, from its own; then all listed cards.
        sec(*f, {"A002"});
        alan(core::yerel::metin, {{"Edit1", s("Kapı 'B'")}});
        f->terminalBilgiDuzelt(Kapsam::Bu);
        QCOMPARE(metinler(core::yerel::metin),
                 QStringList{s("Cari Hesap için yeni terminal açıklaması belirleyin. (Bu açıklama el terminalleri içindir)")});
        QCOMPARE(deger(3, "ACIKLAMA2").toString(), s("Kapı 'B'"));
        QCOMPARE(metinler(core::yerel::basarili2), QStringList{s("Cari kart bilgisi güncellendi")});
        // For all cards the text prompt comes first and the confirmation after it, because the
        // question quotes the entered text.
        alan(core::yerel::metin, {{"Edit1", QStringLiteral("X")}});
        evet();
        f->terminalBilgiDuzelt(Kapsam::Tumu);
        QCOMPARE(metinler(core::yerel::onay).last(),
                 s("Seçili kartların terminal açıklamaları toplu olarak \"X\" seklinde duzeltilecek, onaylıyor musunuz?"));
        QCOMPARE(c().scalar(QStringLiteral("SELECT COUNT(*) from chtanim where ACIKLAMA2='X'")).toInt(), 3);
        QCOMPARE(mevcutKod(*f), QStringLiteral("A002"));
    }

    // A terminal text one character longer than its column (51, Turkish letters among them) is
    // refused with its limit for the current card and for all listed ones, nothing asked or
    // written; 50 go in whole.
    void terminalTextAtItsWidth()
    {
        kart(2, "A001", "BIR", s("Alıcı"), {"ACIKLAMA2"}, {QStringLiteral("eski")});
        kart(3, "A002", "IKI", s("Alıcı"), {"ACIKLAMA2"}, {QStringLiteral("eski")});
        Tcarikodunvanraporfrm* f = ac();
        // left() counts UTF-16 units, and each of these Turkish letters is one unit but two bytes
        // in UTF-8. A limit measured in bytes would refuse this text, although its 50 characters
        // fit the column.
        const QString elli = s("ÇAY OCAĞI İÇİN KAPI ŞİFRESİ: ÖĞLEN ÜÇTE GİRİŞ YAPIN").left(50);
        // Guards the sample itself: had the sentence been shorter than 50, left() would return it
        // whole and the test would miss the limit.
        QCOMPARE(elli.size(), 50);
        const QString hata = s("Terminal Bilgi Alanı en fazla 50 karakter olabilir; girilen metin 51 karakter. Lütfen kısaltın.");
        sec(*f, {"A002"});
        for (Kapsam k : {Kapsam::Bu, Kapsam::Tumu}) {
            DialogSeam::instance().clear();
            alan(core::yerel::metin, {{"Edit1", elli + u'Ş'}});
            f->terminalBilgiDuzelt(k);
            QCOMPARE(metinler("hata"), QStringList{hata});
            QVERIFY(metinler(core::yerel::onay).isEmpty());
            QVERIFY(metinler(core::yerel::basarili2).isEmpty());
            // Neither card may have changed, not even with a cut text.
            QCOMPARE(c().scalar(QStringLiteral("SELECT COUNT(*) from chtanim where ACIKLAMA2='eski'")).toInt(), 2);
        }
        DialogSeam::instance().clear();
        alan(core::yerel::metin, {{"Edit1", elli}});
        evet();
        f->terminalBilgiDuzelt(Kapsam::Tumu);
        QVERIFY(metinler("hata").isEmpty());
        QCOMPARE(deger(2, "ACIKLAMA2").toString(), elli);
        QCOMPARE(deger(3, "ACIKLAMA2").toString(), elli);
    }

    // A special code as wide as its column (100 characters, Turkish letters one each) goes in
    // whole; one more is refused once with its limit before any confirmation, and no card
    // changes on either engine.
    void specialCodeAtItsWidth_data()
    {
        // The scope travels as an int and is cast back in the test. Qt Test runs init() and
        // cleanup() around each row, so every row starts with fresh cards.
        QTest::addColumn<int>("kapsam");
        QTest::addColumn<int>("fazla");
        QTest::newRow("this card, one over") << int(Kapsam::Bu) << 1;
        QTest::newRow("selected, the column's width") << int(Kapsam::Secili) << 0;
        QTest::newRow("selected, one over") << int(Kapsam::Secili) << 1;
        QTest::newRow("all listed, one over") << int(Kapsam::Tumu) << 1;
    }
    void specialCodeAtItsWidth()
    {
        QFETCH(int, kapsam);
        QFETCH(int, fazla);
        kart(2, "A001", "BIR", s("Alıcı"), {"OZELKOD3"}, {QStringLiteral("ESKI")});
        kart(3, "A002", "IKI", s("Alıcı"), {"OZELKOD3"}, {QStringLiteral("ESKI")});
        Tcarikodunvanraporfrm* f = ac();
        sec(*f, {"A002", "A001"});
        // The phrase has 29 characters; four copies give 116, cut to exactly 100. `fazla` then
        // adds no letter or one, for a length of 100 or 101.
        secilenKod_ = s("ÇAY OCAĞI İÇİN ŞİŞE ÜÇ GÖZLÜ ").repeated(4).left(100) + QString(fazla, u'ğ');
        // The yes is queued only where a question is expected; a text that is too long must be
        // refused before it gets that far.
        if (!fazla)
            evet();
        f->ozelKodDegistir(3, Kapsam(kapsam));
        QCOMPARE(metinler(core::yerel::onay).size(), fazla ? 0 : 1);
        QCOMPARE(metinler("hata"),
                 fazla ? QStringList{s("Özel Kod 3 en fazla 100 karakter olabilir; girilen metin 101 karakter. Lütfen kısaltın.")}
                       : QStringList());
        QVERIFY(metinler("mesaj").isEmpty()); // no "Hata" per card
        for (qint64 id : {2, 3})
            QCOMPARE(deger(id, "OZELKOD3").toString(), fazla ? QStringLiteral("ESKI") : secilenKod_);
        QCOMPARE(metinler(core::yerel::basarili2).size(), fazla ? 0 : 1);
    }

    // Statements and letters through the recording printers; the statement window by kind.
    void prints()
    {
        kart(2, "A001", "BIR", s("Alıcı"));
        kart(3, "A002", "IKI", QStringLiteral("Genel Cari"));
        kart(4, "A003", "UC", s("Alıcı"));
        Tcarikodunvanraporfrm* f = ac();
        sec(*f, {"A001"});
        alan(core::yerel::tarih, {{"Edit1", "31.03.2026"}});
        f->mutabakatYazdir(Kapsam::Bu);
        QCOMPARE(metinler(core::yerel::tarih), QStringList{s("Mütabakat Tarihi Seçin")});
        // The recorded call carries the card's ID, two figures and the date. The two figures turn
        // from 0 0 to 1 1 once sub-accounts are merged, as the next round shows.
        QCOMPARE(r_.calls, QStringList{"carihesap.mutabakatYazdir 2 0 0 2026-03-31"});
        r_.calls.clear();
        f->altHesaplariBirlestir();
        sec(*f, {"A003", "A001"});
        alan(core::yerel::tarih, {{"Edit1", "31.03.2026"}});
        evet();
        f->mutabakatYazdir(Kapsam::Secili);
        QCOMPARE(metinler(core::yerel::onay).last(),
                 s("Seçili Cari Hesapların mütabakat belgeleri yazdırılacak, işlem süresi kart sayısına bağlı olarak uzun "
                   "sürebilir. Devam edilsin mi?"));
        // The letters follow the order of the list and not that of the selection: A003 was
        // selected first, yet A001 with ID 2 is printed before it.
        QCOMPARE(r_.calls, (QStringList{"carihesap.mutabakatYazdir 2 1 1 2026-03-31", "carihesap.mutabakatYazdir 4 1 1 2026-03-31"}));
        QCOMPARE(mevcutKod(*f), QStringLiteral("A003"));
        // Turns merging off again, for the rest of the test.
        f->altHesaplariBirlestir();
        // A statement of every listed card; a "no" or an Esc prints nothing.
        r_.calls.clear();
        alan(core::yerel::tariharalik, {{"Edit1", "01.01.2026"}, {"Edit2", "31.01.2026"}});
        evet();
        f->ekstreYazdir(0, Kapsam::Tumu);
        QCOMPARE(metinler(core::yerel::tariharalik).last(), s("Cari hesap ayrıntısı için başlangıç ve bitiş tarihi seçin"));
        QCOMPARE(r_.calls, (QStringList{"carihesap.devirliEkstreYazdir 2 2026-01-01 2026-01-31",
                                        "carihesap.devirliEkstreYazdir 3 2026-01-01 2026-01-31",
                                        "carihesap.devirliEkstreYazdir 4 2026-01-01 2026-01-31"}));
        r_.calls.clear();
        // Two ways out before one common check: a no after the dates were given, and an Esc at the
        // date prompt itself.
        alan(core::yerel::tariharalik, {{"Edit1", "01.01.2026"}, {"Edit2", "31.01.2026"}});
        evet(false);
        f->ekstreYazdir(1, Kapsam::Secili);
        alan(core::yerel::tariharalik, {}, core::kIptal);
        f->ekstreYazdir(1, Kapsam::Bu);
        QVERIFY(r_.calls.isEmpty());
        alan(core::yerel::tariharalik, {{"Edit1", "01.02.2026"}, {"Edit2", "28.02.2026"}});
        // The first argument picks the kind of statement: 1 goes to the kalemli printer and 0,
        // above, to the devirli one. The current card is printed without a question.
        f->ekstreYazdir(1, Kapsam::Bu);
        QCOMPARE(r_.calls, QStringList{"carihesap.kalemliEkstreYazdir 4 2026-02-01 2026-02-28"});
        // "Cari Hareketlerini Göster": a "Genel Cari" card does nothing, an Alıcı opens its window.
        r_.calls.clear();
        sec(*f, {"A002"});
        f->cariHareketleriniGoster();
        QVERIFY(r_.calls.isEmpty());
        sec(*f, {"A003"});
        f->cariHareketleriniGoster();
        QCOMPARE(r_.calls, QStringList{"carihesap.hesapAc 4"});
        QCOMPARE(mevcutKod(*f), QStringLiteral("A003"));
        // The card, by Enter; none on an empty list.
        r_.calls.clear();
        f->izgara->setFocus();
        QTest::keyClick(f->izgara, Qt::Key_Return);
        QCOMPARE(r_.calls, QStringList{"caritanim.kartAc 4"});
        // Kind 3 fits none of the cards here, so this is a quick way to an empty list.
        f->tipSuzgeci(3);
        DialogSeam::instance().clear();
        f->kartiGoster();
        f->cariHareketleriniGoster();
        QCOMPARE(metinler(core::yerel::basarisiz), (QStringList{s("Giriş Seçilmedi ya da Liste Boş"), s("Giriş Seçilmedi ya da Liste Boş")}));
    }

    // "Hesap Detay": the date range, for several cards the confirmation, one preview of the
    // statements; a statement holds the range's movements in date order and its totals.
    void hesapDetay()
    {
        const qint64 a = kart(2, "A001", "BIR", s("Alıcı"));
        // Entered with the later date first, so the statement's order can only come from sorting
        // by date.
        hareket(a, 0, 40.5, gun(1, 20));
        hareket(a, 100, 0, gun(1, 10));
        hareket(a, 7, 0, gun(2, 1)); // after the range
        kart(3, "A002", "IKI", s("Alıcı"));
        Tcarikodunvanraporfrm* f = ac();
        sec(*f, {"A001"});
        alan(core::yerel::tariharalik, {{"Edit1", "01.01.2026"}, {"Edit2", "31.01.2026"}});
        // Goes through the menu item instead of calling a method, which checks the item's
        // connection and its scope as well.
        oge(f->menu, s("Ekstre Yazdır/Hesap Detay/Bu Kartın"))->trigger();
        QCOMPARE(metinler(core::yerel::tariharalik), QStringList{s("Cari hesap ayrıntısı için başlangıç ve bitiş tarihi seçin")});
        QCOMPARE(DialogSeam::instance().last().kind, QStringLiteral("onizleme"));
        QCOMPARE(DialogSeam::instance().last().caption, s("Cari Hesap Ekstresi"));
        QCOMPARE(DialogSeam::instance().last().text, s("1 kart, 1 sayfa"));

        // Builds one statement directly. The last argument is its time of issue, fixed here so
        // that the information lines can be compared in full.
        const core::ListeBaskisi b = accounts::hesapDetayBaskisi(c(), a, QDate(2026, 1, 1), QDate(2026, 1, 31),
                                                                 s("DENEME TİCARET A.Ş."), gun(3, 1));
        QCOMPARE(b.baslik, s("Cari Hesap Ekstresi"));
        QCOMPARE(b.bilgiSatirlari, (QStringList{s("Cari Kart Kodu : A001"), s("Cari Ünvan : BIR"),
                                                s("Ekstre Düzenlenme Tarih ve Saati : 01.03.2026 00:00"),
                                                s("Ekstre Başlangıç Tarihi : 01.01.2026"), s("Ekstre Bitiş Tarihi : 31.01.2026")}));
        QCOMPARE(b.sutunlar.size(), 6);
        QCOMPARE(b.satirlar.size(), 2);
        QCOMPARE(b.satirlar[0].mid(0, 1), QStringList{"10.01.2026"});
        // Columns 4 and 5 of the six hold the debit and the credit.
        QCOMPARE(b.satirlar[0].mid(4), (QStringList{"100,00", "0,00"}));
        QCOMPARE(b.satirlar[1].mid(4), (QStringList{"0,00", "40,50"}));
        QCOMPARE(b.ozetSatirlari.first().first(), s("Toplam"));
        QCOMPARE(b.ozetSatirlari[1].mid(4), (QStringList{"100,00", "40,50"}));
        // 100,00 less 40,50 leaves 59,50; the 7 of 1 February lies outside the range and is not in
        // it.
        QCOMPARE(b.ozetSatirlari[2].mid(4), (QStringList{"Bakiye", "59,50"}));

        // Every listed card: the confirmation first; a "no" prints nothing.
        DialogSeam::instance().clear();
        alan(core::yerel::tariharalik, {{"Edit1", "01.01.2026"}, {"Edit2", "31.01.2026"}});
        evet(false);
        oge(f->menu, s("Ekstre Yazdır/Hesap Detay/Listelenen Tüm Kartların"))->trigger();
        QVERIFY(metinler("onizleme").isEmpty());
        alan(core::yerel::tariharalik, {{"Edit1", "01.01.2026"}, {"Edit2", "31.01.2026"}});
        evet();
        oge(f->menu, s("Ekstre Yazdır/Hesap Detay/Listelenen Tüm Kartların"))->trigger();
        QCOMPARE(metinler(core::yerel::onay).last(),
                 s("Listelenen tüm kartların ekstreleri yazdırılacak, işlem süresi kart sayısına bağlı olarak uzun "
                   "sürebilir. Devam edilsin mi?"));
        // A002 has no movements and still gets its own page: two cards, two pages.
        QCOMPARE(metinler("onizleme"), QStringList{s("2 kart, 2 sayfa")});
    }

    // A statement of a card with a long title: the "Cari Ünvan" line wraps whole onto the lines it
    // needs, above the column titles, and a description cut at its column ends with "…".
    void hesapDetayUzunUnvan()
    {
        const QString unvan = s("ÇAĞRI IŞIKLI ÖĞÜTÜLMÜŞ ŞEKER VE GIDA ÜRÜNLERİ SANAYİ VE DIŞ TİCARET LİMİTED ŞİRKETİ İZMİR "
                                "GÜZELBAHÇE ŞUBESİ ÜRETİM VE DAĞITIM MERKEZİ");
        const QString aciklama = s("Şubat ayı çiğ süt bedeli, İğneada çiftliğinden gelen ikinci parti");
        // kart() takes UTF-8 text, so the QString is turned back. The temporary byte array lives
        // until the call has returned.
        const qint64 a = kart(2, "A001", unvan.toUtf8().constData(), s("Alıcı"));
        c().insert("carihareket", {"CHID", "BORC", "ALACAK", "TARIH", "TIP", "ACIKLAMA"},
                   {a, 1234567.5, 0, gun(1, 5), QStringLiteral("C0"), aciklama});
        // Makes sure the column kept the whole title; with a title cut on the way in, the check of
        // the wrapping would prove nothing.
        QCOMPARE(deger(a, "CHUNVAN").toString(), unvan);
        Tcarikodunvanraporfrm* f = ac();
        sec(*f, {"A001"});
        alan(core::yerel::tariharalik, {{"Edit1", "01.01.2026"}, {"Edit2", "31.01.2026"}});
        oge(f->menu, s("Ekstre Yazdır/Hesap Detay/Bu Kartın"))->trigger();
        QCOMPARE(DialogSeam::instance().last().text, s("1 kart, 1 sayfa"));

        // Kept in a local variable because `baslik` and `tarihBasligi` point into it further down.
        const core::Sayfa sayfa = core::listeSayfalari(accounts::hesapDetayBaskisi(
            c(), a, QDate(2026, 1, 1), QDate(2026, 1, 31), s("DENEME TİCARET A.Ş."), gun(3, 1))).first();
        const core::SayfaMetni* baslik = nullptr;
        const core::SayfaMetni* tarihBasligi = nullptr;
        // Hides the helper function of the same name for the rest of this test.
        QStringList metinler;
        for (const core::SayfaMetni& m : sayfa) {
            metinler << m.metin;
            if (m.metin == s("Cari Ünvan : ") + unvan)
                baslik = &m;
            // The weight is part of the match, so that only the bold column title counts.
            if (m.metin == s("Tarih") && m.kalin)
                tarihBasligi = &m;
        }
        QVERIFY2(baslik && tarihBasligi, qPrintable(metinler.join(u'|')));
        // At least two lines high, so the title really did wrap; the next check wants the column
        // titles to start below its last line.
        QVERIFY(baslik->kaydir && baslik->yukseklik >= 2 * core::kSayfaSatiri);
        QVERIFY(tarihBasligi->y >= baslik->y + baslik->yukseklik);
        const QStringList kesik = metinler.filter(aciklama.left(10));
        QCOMPARE(kesik.size(), 1);
        // Without the closing "…" the printed text must be the beginning of the description, so
        // nothing but its end was cut.
        QVERIFY2(kesik.first().endsWith(u'…') && aciklama.startsWith(kesik.first().chopped(1)), qPrintable(kesik.first()));
        QVERIFY(metinler.contains(QStringLiteral("1.234.567,50")));
        QImage resim(core::kSayfaEni, core::kSayfaBoyu, QImage::Format_RGB32);
        resim.fill(Qt::white);
        {
            // The braces end the painter before the image is saved, as an image should not be in
            // use by a painter at that point.
            QPainter p(&resim);
            core::sayfaCiz(p, sayfa);
        }
        QVERIFY(resim.save(testsupport::screenshotDir(QStringLiteral("client_screenshots")) + QStringLiteral("/hesap_detay_uzun_unvan.png")));
    }

    // More than 18 columns asks the formatted print's question; a failed export; the find.
    void formattedPrintExportFind()
    {
        kart(2, "A001", "BIR", s("Alıcı"));
        hareket(kart(3, "A002", "IKI", s("Alıcı")), 12, 0);
        Tcarikodunvanraporfrm* f = ac();
        // With the columns of a new report there is no question and the preview comes at once.
        f->bicimiYazdir(true);
        QCOMPARE(DialogSeam::instance().last().kind, QStringLiteral("onizleme"));
        f->alanlariDuzenle(); // every column shown: the price criterion is read too
        QVERIFY(f->rapor().secenekler.fiyatKriteriSutunu);
        // The card has no price criterion of its own, so NULL is shown as the first price.
        QCOMPARE(f->model->text(satir(*f, "A001"), "FIYATKRITERA"), QStringLiteral("Fiyat1"));
        QVERIFY(!f->izgara->isColumnHidden(f->model->modelColumnOf(31)));
        // Narrow columns, so that more than 18 fit on the page.
        for (int k = 0; k < f->model->columnCount(); ++k)
            f->izgara->setColumnWidth(k, 25);
        DialogSeam::instance().clear();
        // Answers the question about the columns beyond 18 with a no, after which no preview may
        // appear.
        evet(false);
        f->bicimiYazdir(false);
        QCOMPARE(metinler(core::yerel::onay),
                 QStringList{s("Tabloda 18 sütundan fazla var, biçim yazdırmada fazla olanlar gösterilmeyecek. Devam edilsin mi?")});
        QVERIFY(metinler("onizleme").isEmpty());
        // Makes the export fail without starting a spreadsheet program; cleanup() puts the real
        // entry back.
        core::bind::dbuExports().transfer_excelegonder = [](QTableView*, const char*) { return false; };
        f->exceleGonder();
        QCOMPARE(metinler("hata"), QStringList{s("Excel ile haberleşme hatası")});
        // A title click finds in that column.
        DialogSeam::instance().clear();
        // "IK" is enough to find "IKI": the search in the title column takes a part of the text.
        DialogSeam::instance().queueResult(scm::kKabul, QStringLiteral("IK"), {}, QStringLiteral("metin"));
        emit f->izgara->headerClicked(f->model->modelColumnOf(1), QPoint());
        QCOMPARE(mevcutKod(*f), QStringLiteral("A002"));
        DialogSeam::instance().queueResult(scm::kKabul, QStringLiteral("yok"), {}, QStringLiteral("metin"));
        emit f->izgara->headerClicked(f->model->modelColumnOf(1), QPoint());
        // Letters cannot be searched for in a column of amounts, which has its own message,
        // different from the one for a search without a match.
        DialogSeam::instance().queueResult(scm::kKabul, QStringLiteral("abc"), {}, QStringLiteral("metin"));
        emit f->izgara->headerClicked(f->model->modelColumnOf(f->model->defColumnOfField("SUMBORC")), QPoint());
        QCOMPARE(metinler("hata"), (QStringList{s("Sütunda istenen bilgi bulunamadı"), s("İstenen bilgi sütunda aramak için uygun değil")}));
    }

    void screenshot()
    {
        QVERIFY(c().exec(s("INSERT INTO stokozelkodaciklama (CHOZELKOD1, CHOZELKOD2) VALUES ('Bölge', 'Satış Temsilcisi')")));
        hareket(kart(2, "C001", "ALFA GIDA TİC. LTD. ŞTİ.", s("Alıcı"), {"OZELKOD1", "OZELKOD2"}, {s("İSTANBUL"), s("AHMET")}),
                125000.5, 32500.75);
        hareket(kart(3, "C002", "BETA İNŞAAT A.Ş.", s("Satıcı"), {"OZELKOD1"}, {QStringLiteral("ANKARA")}), 0, 84000);
        // Equal sums on both sides, so the picture holds a settled account beside open ones and
        // beside one without movements.
        hareket(kart(4, "C003", "GAMA MARKET", s("Alıcı+Satıcı"), {"OZELKOD1"}, {s("İZMİR")}), 1500, 1500);
        kart(5, "C004", "DELTA TEKSTİL", QStringLiteral("Genel Cari"));
        Tcarikodunvanraporfrm* f = ac();
        alan(core::yerel::sayi, {{"Edit1", "0"}});
        f->borcBakiyeSuzgeci();
        // The second call switches the filter off again, so the picture shows all cards after one
        // pass through the filter.
        f->borcBakiyeSuzgeci();
        f->altHesaplariBirlestir();
        f->resize(1240, 480);
        sec(*f, {"C001"});
        QVERIFY(pencere::ekranGoruntusu(*f, "carikodunvanraporfrm"));
        // "Biçimi Yazdır" leaves room on both sides of its caption for the arrow in its corner.
        const int ok = f->bicimButon->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, f->bicimButon);
        // Twice the arrow's width, once for each side, so that the caption can stay centred
        // without running under the arrow.
        QVERIFY(f->bicimButon->width() >= f->bicimButon->fontMetrics().horizontalAdvance(f->bicimButon->text()) + 2 * ok);
        // The first page of "Yazdır", drawn as the preview draws it.
        QImage sayfa(core::kSayfaEni, core::kSayfaBoyu, QImage::Format_RGB32);
        sayfa.fill(Qt::white);
        QPainter p(&sayfa);
        core::sayfaCiz(p, core::listeSayfalari(f->baski()).first());
        // The painter has to let go of the image before it is saved below.
        p.end();
        QVERIFY(sayfa.save(QCoreApplication::applicationDirPath() + QStringLiteral("/client_screenshots/carikodunvanrapor_sayfa.png")));
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc file is included after it
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestCarikodunvanraporfrm)
#include "test_carikodunvanraporfrm.moc"
