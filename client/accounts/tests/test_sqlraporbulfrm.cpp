// The report browser offscreen over a temporary program folder: names parsed into group and
// name, the run's one preset and file, rename and delete kept inside the mode's folder and
// answered through the dialog seam, and its screenshot.
#include "accounts/rapor_listesi.h"
#include "accounts/register_openers.h"
#include "accounts/sqlraporbulfrm.h"

#include "recording_exports.h"
#include "pencere_testi.h"

#include "bind_rpr_table.h"
#include "client_context.h"
#include "formliste.h"
#include "login_values.h"
#include "yerel_dialog_sonuclari.h"

#include "db/connection.h"
#include "rpr/velt_rpr.h"
#include "ui/dialog_seam.h"

#include <QAction>
#include <QDir>
#include <QComboBox>
#include <QFile>
#include <QDate>
#include <QFileSystemModel>
#include <QProcess>
#include <QTreeView>
#include <QTableWidget>
#include <QToolButton>
#include <QTemporaryDir>
#include <QtTest>

using ui::DialogSeam;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// A failed open marks the test as failed but leaves only this helper, because QVERIFY returns from
// the function it stands in; the calling loop goes on to the next file.
void dosyaYaz(const QString& yol)
{
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("<VELTTicari Rapor Tanımı>\r\n");
}

// Gives each dialog the seam recorded as "kind:text", in the order shown, so one list comparison
// checks the texts, their order and that nothing else appeared.
QStringList gorulen()
{
    QStringList r;
    for (const ui::ShownDialog& d : DialogSeam::instance().shown())
        r << d.kind + u':' + d.text;
    return r;
}

} // namespace

// The login and context are made once and shared, while init rewrites the report files and makes a
// new browser for each test. A test that depends on a login value must therefore set it itself, as
// run does.
class TestSqlraporbulfrm : public QObject {
    Q_OBJECT

    QTemporaryDir program_;
    // Points into the object that ctx_ owns, so it is valid only while ctx_ lives.
    core::TableLoginValues* login_ = nullptr;
    std::unique_ptr<core::ClientContext> ctx_;
    std::unique_ptr<accounts::Tsqlraporbulfrm> f_;
    // A copy of the report library's calls taken before init replaces two of them; cleanup and
    // demoReportsListAndRun put it back.
    core::bind::RprExports gercekRpr_;

    QString klasor(int mod) const { return accounts::raporKlasoru(program_.path() + u'/', mod); }
    // Joins the first two grid columns with a bar, row by row, so that a comparison also checks
    // the row order and shows a blank at the start of a name.
    QStringList gruplar() const
    {
        QStringList r;
        for (int i = 0; i < f_->DBGrid1->rowCount(); ++i)
            r << f_->DBGrid1->item(i, 0)->text() + u'|' + f_->DBGrid1->item(i, 1)->text();
        return r;
    }

private slots:
    void initTestCase()
    {
        DialogSeam::instance().setScripted(true);
        for (int mod : {1, 2, 3})
            QVERIFY(QDir().mkpath(klasor(mod)));
        auto login = std::make_unique<core::TableLoginValues>();
        // The pointer is taken before the move below; moving the unique_ptr passes on ownership
        // but leaves the object where it is.
        login_ = login.get();
        ctx_ = std::make_unique<core::ClientContext>(std::move(login));
        gercekRpr_ = core::bind::rprExports();
    }
    void init()
    {
        // The folders outlast each test, so whatever a rename or delete left behind, such as
        // X.velt, has to go before the starting files are written again.
        for (int mod : {1, 2, 3})
            for (const QString& d : QDir(klasor(mod)).entryList(QDir::Files))
                QFile::remove(QDir(klasor(mod)).filePath(d));
        // Five files, of which four are reports: the grid must show 4 rows, while the tests that
        // check nothing was deleted count 5 files.
        for (const char* ad : {"Satış 01, Stok Dağılımlı Karlılık Analizi.velt", "A,B,C.velt", "Liste.velt", "RAPOR.VELT", "not.txt"})
            dosyaYaz(QDir(klasor(2)).filePath(s(ad)));
        for (const char* ad : {"Benim.velt", "Dolu.velt"})
            dosyaYaz(QDir(klasor(1)).filePath(s(ad)));
        f_ = std::make_unique<accounts::Tsqlraporbulfrm>(program_.path() + u'/');
        f_->klasorAyarla(klasor(2));
        VELT_RECORD(core::bind::rprExports(), RPR, ayar_arkaform)
        VELT_RECORD(core::bind::rprExports(), RPR, raporac_dosyadan_parametreli)
        recording::calls().clear();
        // Cleared last, after the form is made and its folder set, so that a test sees only the
        // dialogs it causes itself.
        DialogSeam::instance().clear();
    }
    void cleanup()
    {
        // The browser is destroyed while the recorders are still in place; only then do the real
        // library calls return.
        f_.reset();
        core::bind::rprExports() = gercekRpr_;
    }

    // The group is the text before the first comma and the name runs to the second one, so
    // "A,B,C.velt" gives A and B and drops C. Without a comma the group is "Özel". A blank after
    // the comma stays in the name, and the extension is cut only when written in lower case.
    void names_data()
    {
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<QString>("grup");
        QTest::addColumn<QString>("isim");
        QTest::newRow("group and name") << s("Satış 01, Stok Dağılımlı Karlılık Analizi.velt") << s("Satış 01")
                                        << s(" Stok Dağılımlı Karlılık Analizi");
        QTest::newRow("second comma") << "A,B,C.velt" << "A" << "B";
        QTest::newRow("no comma") << "Liste.velt" << s("Özel") << "Liste";
        QTest::newRow("capital extension") << "RAPOR.VELT" << s("Özel") << "RAPOR.VELT";
    }
    void names()
    {
        QFETCH(QString, dosya);
        QFETCH(QString, grup);
        QFETCH(QString, isim);
        const accounts::RaporSatiri r = accounts::raporSatiri(dosya);
        QCOMPARE(r.grup, grup);
        QCOMPARE(r.isim, isim);
        // The full file name must survive the parsing: a name that lost its part after a second
        // comma could not be turned back into a path.
        QCOMPARE(r.dosya, dosya);
    }

    // The ready-report folder lists its .velt files of any case, the text file left out.
    void listing()
    {
        QCOMPARE(gruplar(), (QStringList{"A|B", s("Özel|Liste"), s("Özel|RAPOR.VELT"),
                                         s("Satış 01| Stok Dağılımlı Karlılık Analizi")}));
        // Button and mode numbers differ: RxSpeedButton2 selects mode 1 and RxSpeedButton1 selects
        // mode 3.
        f_->RxSpeedButton2->click();
        QCOMPARE(f_->mod(), 1);
        QCOMPARE(f_->klasor(), QDir(klasor(1)).absolutePath());
        QCOMPARE(gruplar(), (QStringList{s("Özel|Benim"), s("Özel|Dolu")}));
        f_->RxSpeedButton1->click();
        QCOMPARE(f_->mod(), 3);
        // The folder of mode 3 exists but init writes nothing into it, which gives the empty grid
        // needed for the two calls below.
        QCOMPARE(f_->DBGrid1->rowCount(), 0);
        f_->raporCalistir(); // no row: nothing
        f_->menusilClick();
        QVERIFY(recording::calls().isEmpty());
        QVERIFY(gorulen().isEmpty());
    }

    // The preset is one text of four parts split by commas: variable, centre number, centre name
    // and type. The number is passed on in every row, while the name is filled in only when
    // SMCALISMA is 1 and the number is in the login's list, so 1 with 9 leaves the name empty.
    void run_data()
    {
        QTest::addColumn<int>("calisma");
        QTest::addColumn<int>("merkez");
        QTest::addColumn<QString>("onAyar");
        QTest::newRow("no centres") << 0 << 0 << "SQL_SRM,0,,SqlSecimTamsayi";
        QTest::newRow("centre with name") << 1 << 3 << s("SQL_SRM,3,Şube,SqlSecimTamsayi");
        QTest::newRow("mode off keeps the number") << 0 << 3 << "SQL_SRM,3,,SqlSecimTamsayi";
        QTest::newRow("centre not listed") << 1 << 9 << "SQL_SRM,9,,SqlSecimTamsayi";
        // A comma in the name would end the display text and take the type's place.
        QTest::newRow("name with a comma") << 1 << 4 << "SQL_SRM,4,Merkez  Ankara,SqlSecimTamsayi";
    }
    void run()
    {
        QFETCH(int, calisma);
        QFETCH(int, merkez);
        QFETCH(QString, onAyar);
        // Both values are written for each row because the shared login would otherwise keep those
        // of the row before.
        login_->values.insert(QStringLiteral("SMCALISMA"), QString::number(calisma));
        login_->values.insert(QStringLiteral("SM"), QString::number(merkez));
        // Each entry is a number, a bar and a name. In "4|Merkez, Ankara" the comma becomes a
        // blank, and with the blank already after it the expected name has two.
        login_->centres = {QStringLiteral("1|Merkez"), s("3|Şube"), s("31|Alt Şube"), QStringLiteral("4|Merkez, Ankara")};
        // Row 1 is Liste.velt, as "A,B,C.velt" takes row 0; Enter in the grid has to start the
        // report.
        f_->DBGrid1->setCurrentCell(1, 1);
        QTest::keyClick(f_->DBGrid1, Qt::Key_Return);
        // Comparing the whole list fixes the order too: the background form is set before the
        // report starts, and the report gets the full path and exactly one preset.
        QCOMPARE(recording::calls(),
                 (QStringList{"VELT_RPR_ayar_arkaform(ptr)", QStringLiteral("VELT_RPR_raporac_dosyadan_parametreli('") +
                                                                  QDir(klasor(2)).filePath("Liste.velt") + "', [" + onAyar + "])"}));
    }

    // The typed name carries no extension: "X" becomes X.velt, and the grid is filled again
    // afterwards without a further dialog.
    void rename()
    {
        f_->RxSpeedButton2->click();
        f_->DBGrid1->setCurrentCell(0, 0); // Benim.velt
        // Both answers are queued before the call, because menuisimdegistirClick goes through the
        // name question and the confirmation before it returns.
        DialogSeam::instance().queueResult(core::kTamam, QVariantMap{{"Edit1", "X"}}, {}, core::yerel::metin);
        DialogSeam::instance().queueResult(core::kEvet, {}, {}, core::yerel::onay);
        f_->menuisimdegistirClick();
        QCOMPARE(gorulen(), (QStringList{s("yerel_metin:Rapor İsmi :"),
                                         s("yerel_onay:Rapor ismi \"X\" olarak değiştirilecek. Onaylıyor musunuz?")}));
        QVERIFY(QFile::exists(QDir(klasor(1)).filePath("X.velt")));
        QVERIFY(!QFile::exists(QDir(klasor(1)).filePath("Benim.velt")));
        QCOMPARE(gruplar(), (QStringList{s("Özel|Dolu"), s("Özel|X")}));
    }

    // "Dolu" is the other report already in the folder, and "../X" would put the file one level
    // up, directly in SQLRep.
    void renameRefused_data()
    {
        QTest::addColumn<QString>("ad");
        QTest::newRow("taken") << "Dolu";
        QTest::newRow("parent folder") << "../X";
        QTest::newRow("folder part") << "a/b";
        QTest::newRow("backslash") << "a\\b";
        QTest::newRow("empty") << "";
    }
    void renameRefused()
    {
        QFETCH(QString, ad);
        f_->RxSpeedButton2->click();
        f_->DBGrid1->setCurrentCell(0, 0);
        DialogSeam::instance().queueResult(core::kTamam, QVariantMap{{"Edit1", ad}}, {}, core::yerel::metin);
        DialogSeam::instance().queueResult(core::kEvet, {}, {}, core::yerel::onay);
        f_->menuisimdegistirClick();
        // Only the last dialog is compared, so the test leaves open whether the confirmation
        // appears before the refusal.
        QCOMPARE(gorulen().last(), s("yerel_basarisiz:Rapor İsmi Düzeltilemedi!"));
        QCOMPARE(QDir(klasor(1)).entryList(QDir::Files), (QStringList{"Benim.velt", "Dolu.velt"}));
        // SQLRep itself must hold no file, which shows that "../X" did not move the report out of
        // its folder.
        QCOMPARE(QDir(program_.path() + "/SQLRep").entryList(QDir::Files), QStringList());
    }

    // A folder the user browsed to is not the mode's own: rename and delete leave it alone.
    void foreignFolder()
    {
        f_->RxSpeedButton2->click();
        // Must come after the click, which sets the folder of mode 1. The mode stays 1 while the
        // folder is now that of mode 2, and this mismatch is what makes the delete fail with a
        // message.
        f_->klasorAyarla(klasor(2));
        f_->DBGrid1->setCurrentCell(0, 0);
        DialogSeam::instance().queueResult(core::kEvet, {}, {}, core::yerel::onay);
        f_->menusilClick();
        QCOMPARE(gorulen().last(), s("yerel_basarisiz:Rapor Silinemedi!"));
        QCOMPARE(QDir(klasor(2)).entryList(QDir::Files).size(), 5);
    }

    // The same row is tried twice, first answered with no and then with yes. The file must survive
    // the first try, and the only dialogs are the two questions, so a successful delete reports
    // nothing.
    void remove()
    {
        f_->RxSpeedButton2->click();
        f_->DBGrid1->setCurrentCell(1, 0); // Dolu.velt
        DialogSeam::instance().queueResult(core::kHayir, {}, {}, core::yerel::onay);
        f_->menusilClick();
        QVERIFY(QFile::exists(QDir(klasor(1)).filePath("Dolu.velt")));
        f_->DBGrid1->setCurrentCell(1, 0);
        DialogSeam::instance().queueResult(core::kEvet, {}, {}, core::yerel::onay);
        f_->menusilClick();
        QCOMPARE(gorulen(), (QStringList(2, s("yerel_onay:Rapor dosyası silinecek. Onaylıyor musunuz?"))));
        QCOMPARE(QDir(klasor(1)).entryList(QDir::Files), QStringList{"Benim.velt"});
        QCOMPARE(gruplar(), QStringList{s("Özel|Benim")});
    }

    void hiddenInReadyReports()
    {
        // The buttons are taken in the order of modes 1, 2 and 3; rename and delete are offered in
        // the first and last and hidden in mode 2, the ready reports.
        for (auto [buton, gorunur] : {std::pair{f_->RxSpeedButton2, true}, std::pair{f_->RxSpeedButton3, false},
                                      std::pair{f_->RxSpeedButton1, true}}) {
            buton->click();
            QCOMPARE(f_->menuisimdegistir->isVisible(), gorunur);
            QCOMPARE(f_->menusil->isVisible(), gorunur);
        }
        // Mode 2: the handlers themselves do nothing either.
        f_->DBGrid1->setCurrentCell(0, 0);
        f_->menusilClick();
        f_->menuisimdegistirClick();
        QVERIFY(gorulen().isEmpty());
        QCOMPARE(QDir(klasor(2)).entryList(QDir::Files).size(), 5);
    }

    // The opener's entry shows the one window on the folder it was given.
    void openerEntry()
    {
        core::OpenerTable t;
        accounts::registerOpeners(t);
        QWidget* p = t.sqlraporbul.goster(klasor(2));
        QVERIFY(p);
        QVERIFY(p->isVisible());
        // A second call with another folder returns the same window and only changes its folder.
        QCOMPARE(t.sqlraporbul.goster(klasor(1)), p);
        QCOMPARE(static_cast<accounts::Tsqlraporbulfrm*>(p)->klasor(), QDir(klasor(1)).absolutePath());
        p->close();
        QVERIFY(!p->isVisible());
        // The pointer is still good after close, so closing hides the window and the entry shows
        // it again instead of making a new one.
        QCOMPARE(t.sqlraporbul.goster(klasor(2)), p);
        p->hide();
    }

    // A browser made as the program makes it opens on the ready reports; its folder tree and
    // drive list hold the client's report folders only; it is in the open-window bar once,
    // and again after a close only when shown again.
    void opensOnReportFolders()
    {
        QWidget panel;
        core::FormListe bar(&panel);
        // Set before the browser is made, because the browser enters itself in the bar while it is
        // being constructed.
        ctx_->formListe = &bar;
        accounts::Tsqlraporbulfrm f(program_.path() + u'/');
        QCOMPARE(f.mod(), 2);
        QCOMPARE(f.klasor(), QDir(klasor(2)).absolutePath());
        QCOMPARE(f.DBGrid1->rowCount(), 4);
        const QString raporlar = QDir(program_.path() + QStringLiteral("/SQLRep")).absolutePath();
        QCOMPARE(f.DriveComboBox1->count(), 1);
        QCOMPARE(f.DriveComboBox1->itemText(0), QStringLiteral("SQLRep"));
        QCOMPARE(f.DriveComboBox1->itemData(0).toString(), QDir::toNativeSeparators(raporlar));
        auto* agac = f.DirectoryListBox1;
        auto* model = qobject_cast<QFileSystemModel*>(agac->model());
        QCOMPARE(model->filePath(agac->rootIndex()), raporlar);
        // QFileSystemModel reads folders in the background, so the three mode folders may arrive
        // late and the count is polled.
        QTRY_COMPARE(model->rowCount(agac->rootIndex()), 3);
        // The slash after the root keeps a sibling folder whose name merely begins with "SQLRep"
        // from passing.
        for (int r = 0; r < model->rowCount(agac->rootIndex()); ++r)
            QVERIFY(model->filePath(model->index(r, 0, agac->rootIndex())).startsWith(raporlar + u'/'));
        QCOMPARE(bar.acikSayisi(), 1);
        f.close();
        QCOMPARE(bar.acikSayisi(), 0);
        core::formliste_ekle(&f);
        QCOMPARE(bar.acikSayisi(), 1);
        // The bar is a local object, so the shared context must drop its pointer before the bar
        // goes out of scope.
        ctx_->formListe = nullptr;
    }

    // The demo set-up's two ready reports list under "Genel Raporlar" and run on the demo
    // firm's database through the real report library, without an SQL error.
    void demoReportsListAndRun()
    {
        QTemporaryDir demo;
        QProcess setup;
        setup.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        setup.start(QStringLiteral(VELT_DEMO_SETUP_PROGRAM),
                    {demo.filePath(QStringLiteral("server")), demo.filePath(QStringLiteral("client/DATA"))});
        // The set-up gets up to 60 seconds; its error output is forwarded, so the reason for a
        // failure appears in the test log.
        QVERIFY(setup.waitForFinished(60000) && setup.exitCode() == 0);
        db::Connection firma;
        // The database name ends in the current year, for example VELTDEMO2030 when run in 2030.
        QVERIFY(firma.open(QStringLiteral("Provider=QSQLITE;Data Source=sqlite:%1;Initial Catalog=VELTDEMO%2")
                               .arg(demo.filePath(QStringLiteral("client/DATA")))
                               .arg(QDate::currentDate().year())));
        accounts::Tsqlraporbulfrm f(demo.filePath(QStringLiteral("client")) + u'/');
        QCOMPARE(f.mod(), 2);
        QStringList satirlar;
        for (int i = 0; i < f.DBGrid1->rowCount(); ++i)
            satirlar << f.DBGrid1->item(i, 0)->text() + u'|' + f.DBGrid1->item(i, 1)->text();
        QCOMPARE(satirlar, (QStringList{s("Cari|Cari Hesap Bakiye Listesi"), s("Stok|Stok Fiyat Listesi")}));
        // init has put recorders in place of two library calls; without the real ones no report
        // window would open.
        core::bind::rprExports() = gercekRpr_;
        VELT_RPR_ayar_adoconn(&firma);
        for (int satir : {0, 1}) {
            f.DBGrid1->setCurrentCell(satir, 0);
            // The report window is found by comparison: a visible top-level window that was not in
            // this list before the run.
            const QList<QWidget*> once = QApplication::topLevelWidgets();
            f.raporCalistir();
            QWidget* rapor = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (!once.contains(w) && w->isVisible())
                    rapor = w;
            // When no window opened, the dialogs seen so far become the failure message, which
            // usually names the cause.
            QVERIFY2(rapor, qPrintable(gorulen().join(u'\n')));
            QVERIFY2(!gorulen().join(u'\n').contains(QStringLiteral("sqlhata")), qPrintable(gorulen().join(u'\n')));
            if (satir == 0)
                QVERIFY(pencere::ekranGoruntusu(*rapor, "demo_cari_bakiye_raporu"));
            rapor->close();
            // Deleted here so that the first report is gone before the window list for the second
            // is taken.
            delete rapor;
        }
        // The library must let go of the connection before firma, a local object, is destroyed.
        VELT_RPR_ayar_adoconn(nullptr);
    }

    void screenshot()
    {
        // A fixed size keeps the picture's dimensions the same from run to run.
        f_->resize(640, 420);
        QVERIFY(pencere::ekranGoruntusu(*f_, "sqlraporbulfrm"));
    }
};

QTEST_MAIN(TestSqlraporbulfrm)
#include "test_sqlraporbulfrm.moc"
