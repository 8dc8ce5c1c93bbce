// "Raporlarıma Kaydet" of the plain report window on both engines, offscreen, with the recording
// dialogs table: the form's controls and messages, the saved lines with the presets resolved,
// the file reopened asking only the ticked parameters, a failed write; a screenshot.
#include "kayitli_scm.h"
#include "rapor_dosyasi.h"
#include "rapor_penceresi_testi.h"
#include "rapor_kutuphanesi.h"
#include "raporlamamdifrm.h"
#include "rpr/rapor_diyaloglari.h"
#include "rpr/velt_rpr.h"
#include "sqlraporduzenlefrm.h"
#include "sqlraporfrm.h"

#include "dbupdate/firm_test_database.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "scm/dialog_sonuclari.h"
#include "testsupport/disk_full.h"
#include "text/cp1254.h"
#include "ui/dialog_seam.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using kayitli_scm::kayit;

namespace {

// The source report most tests open. A ">>NAME@" line belongs to one parameter, and "->NAME@" to
// "@-/" encloses a block that depends on NAME. SQL_SRM is used in the query but has no line under
// PARAMETRELER, so its value has to come in as a preset when the report is opened.
const QStringList kRapor{
    "<VELTTicari Rapor Tanımı>", "RAPORISIM=Cari Rapor", "FORMBASLIK=Cari Listesi", "KAYDEDILEBILIR=Evet",
    "ALTTOPLAMLAR=001", "ARAMAPANEL=Ara$CHUNVAN$Ünvan",
    "Basla ACIKLAMALAR", "@Ünvan $SQL_Unvan", "@Merkez $SQL_SRM", "Bitir",
    "Basla ALANTANIM", "@CHKOD,80,Kod,Kalin", "@CHUNVAN,200,Ünvan,Normal", "@ISKONTO1,70,İskonto,Normal,AcikGri,$2",
    "Bitir",
    "Basla SQLKOD", "@SELECT CHKOD, CHUNVAN, ISKONTO1 FROM chtanim", "@WHERE CHKOD LIKE 'R%'",
    ">>SQL_Unvan@AND CHUNVAN=SQL_Unvan", ">>SQL_SRM@AND SQL_SRM=SQL_SRM", "->SQL_SRM@", "@AND 1=1", "@-/",
    "@ORDER BY CHKOD", "Bitir",
    "Basla PARAMETRELER", "@SQL_Unvan,Ünvan,Metin,'',Hepsi", "Bitir PARAMETRELER",
    "Basla SQLSECENEK", "@ACIKLAMA=Detay", "@DOSYAISIM=d.velt", "Bitir", "Bitir Rapor"};



} // namespace

// Each test follows one path: write a report file, open it with ac(), build a Tsqlraporduzenlefrm
// on the open window, queue the answer of the file dialog, call KaydetClick() and read the written
// file back. QtTest runs the slots in the order they are declared here. They share the database
// and the folder, so files of an earlier test may still be there.
class TstRprRaporlarim : public RaporPenceresiTesti {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void kaydetVeAc();
    void virgulluDegerler();
    void bicimler();
    void hatalar();
    void yazilamayanKarakter();
    void agacYenilenir();

private:
    rpr::Tsqlraporfrm* ac(const QString& yol, const QStringList& onAyarlar);
};

void TstRprRaporlarim::initTestCase()
{
    // The macro declares tdb in this scope; the handle is then moved to the member so that it
    // outlives this slot and serves all the tests.
    VELT_OPEN_FIRM_DATABASE(tdb);
    tdb_ = std::move(tdb);
    db::Connection& c = tdb_->connection();
    const QStringList alanlar{"CHKOD", "CHUNVAN", "ISKONTO1"};
    // The two rows are picked for the cases below. R1 minus 2 is -0.5 and R2 minus 2 is 1.25,
    // giving a negative and a positive amount; R2 also has a comma in its title and, shown as
    // "3,25", in its number. The queries filter on CHKOD LIKE 'R%', so other codes in the table
    // don't change the counts.
    QVERIFY(c.insert("chtanim", alanlar, {"R1", "Ahmet Yılmaz", 1.5}) > 0);
    QVERIFY(c.insert("chtanim", alanlar, {"R2", "Zeynep, Ltd.", 3.25}) > 0);
    anaPencereyiVer();
}

// Runs before each test. The recording table must be put in place anew every time, because
// virgulluDegerler() takes it off and the tests after it read kayit() again.
void TstRprRaporlarim::init()
{
    kayitli_scm::pencereTestiKur(tdb_->connection());
    // The default save folder is what the file dialog is offered: kaydetVeAc() expects the
    // suggested path to be this folder plus the typed name.
    VELT_RPR_ayar_varsayilankayitdizin(klasor_.path().toUtf8().constData());
}

// A failed QVERIFY or QCOMPARE returns from the test at once, so the windows are closed here,
// where QtTest comes by on failure too, and not at the end of each test body.
void TstRprRaporlarim::cleanup() { pencereleriKapat(); }

void TstRprRaporlarim::cleanupTestCase() { veritabaniniKapat(); }

// Opens the report file with the presets, each a line of name, value, text and type such as
// "SQL_SRM,5,Merkez,SqlSecimTamsayi". The result is null when no window of this class comes back
// or when it isn't exposed in time, so callers check it before use.
rpr::Tsqlraporfrm* TstRprRaporlarim::ac(const QString& yol, const QStringList& onAyarlar)
{
    auto* r = qobject_cast<rpr::Tsqlraporfrm*>(
        VELT_RPR_raporac_dosyadan_parametreli(yol.toUtf8().constData(), &onAyarlar));
    if (r && !QTest::qWaitForWindowExposed(r))
        return nullptr;
    return r;
}

void TstRprRaporlarim::kaydetVeAc()
{
    const QString kaynak = klasor_.filePath(QStringLiteral("kaynak.velt"));
    QVERIFY(rapor_dosyasi::yaz(kaynak, kRapor));
    // An answer is the value for the query, then a comma, then the text for the user: 'Ahmet
    // Yılmaz' with its quotes goes into the SQL, the bare name into the captions. It has to be set
    // before the report is opened, as opening is what asks.
    kayit().parametreCevabi = {"'Ahmet Yılmaz',Ahmet Yılmaz"};
    rpr::Tsqlraporfrm* r = ac(kaynak, {"SQL_SRM,5,Merkez,SqlSecimTamsayi"});
    QVERIFY(r);
    QVERIFY(r->raporolusturbuton->isVisible());
    // Of the two rows only R1 has this title; the conditions that come from the preset, 5=5 and
    // 1=1, hold for every row.
    QCOMPARE(r->anaVeri().recordCount(), 1);
    // A caption with a comma, as the user renamed it.
    grid::ColumnDef c = r->anaModel()->columns()[0];
    // The comma separates the fields of an ALANTANIM line, so a caption can't be saved with one:
    // it is expected in the file as "Kod; no", and the width, name and style keep their places.
    c.caption = QStringLiteral("Kod, no");
    r->anaModel()->setColumnDef(0, c);
    rpr::Tsqlraporduzenlefrm f(r);
    f.ac(r, false);
    QCOMPARE(f.windowTitle(), QStringLiteral("Raporlarıma Kaydet"));
    // One entry only, since the list holds the parameters of the PARAMETRELER block and SQL_SRM
    // came as a preset. The text in brackets is the answer's display part.
    QCOMPARE(f.c1->count(), 1);
    QCOMPARE(f.c1->item(0)->text(), QStringLiteral("Ünvan (Ahmet Yılmaz)"));
    // The entry is the part of "@Merkez $SQL_SRM" before the dollar sign, which is why the blank
    // at its end belongs to the expected text.
    QCOMPARE(f.c2->item(1)->text(), QStringLiteral("Merkez "));
    QCOMPARE(f.c3->item(0)->text(), QStringLiteral("Detay"));
    QVERIFY(f.CheckBox1->isChecked() && f.CheckBox2->isChecked());
    // Typing a file name fills the report name.
    QTest::keyClicks(f.e1, QStringLiteral("Benim"));
    QCOMPARE(f.e2->text(), QStringLiteral("Benim"));
    // Only the first header line is ticked, so the saved ACIKLAMALAR block holds the Ünvan line
    // and not the Merkez one.
    f.c2->item(0)->setCheckState(Qt::Checked);
    f.m1->setPlainText(QStringLiteral("Kendi raporum"));
    f.resize(560, 640);
    QVERIFY(f.grab().save(rapor_dosyasi::resimKlasoru() + "/raporlarima_kaydet.png"));
    const QString yol = klasor_.filePath(QStringLiteral("Benim.velt"));
    // The path must be queued before KaydetClick(), which asks for the file while it runs. Result
    // 1 stands for an accepted dialog, and the kind ties the answer to the file dialog.
    ui::DialogSeam::instance().queueResult(1, yol, {}, QLatin1String(rpr::tur::dosyakaydet));
    f.KaydetClick();
    QVERIFY(kayit().olaylar.contains(QStringLiteral("tamam:Rapor Dosyası Oluşturuldu")));
    QCOMPARE(ui::DialogSeam::instance().shown().last().details.value(1), klasor_.filePath(QStringLiteral("Benim")));
    // The preset is resolved for good: "AND SQL_SRM=SQL_SRM" with 5 becomes "@AND 5=5", and "@AND
    // 1=1" stays while the markers around it go. SQL_Unvan remains a parameter, with the given
    // answer as its default and, being unticked, the closing word Gosterme.
    const QStringList beklenen{
        "<VELTTicari Rapor Tanımı>", "RAPORISIM=Benim", "FORMBASLIK=Benim", "FORMBOYU=TAMEKRAN", "FORMENI=700",
        "CIKTI=OTOMATIK", "ALTTOPLAMPANELGENISLIK=24", "OZELACIKLAMA=", "RAPORACIKLAMA=Benim",
        "GRUPLUALTTOPLAMSECENEGI=Evet", "SATIRRENKLENDIRME=%TUMU,AcikGri,Normal,TUMSATIR",
        "ARAMAPANEL=Ara$CHUNVAN$Ünvan", "ALTTOPLAMLAR=001",
        "Basla ACIKLAMALAR", "@Ünvan $SQL_Unvan", "Bitir ACIKLAMALAR",
        "Basla SQLKOD", "@SELECT CHKOD, CHUNVAN, ISKONTO1 FROM chtanim", "@WHERE CHKOD LIKE 'R%'",
        ">>SQL_Unvan@AND CHUNVAN=SQL_Unvan", "@AND 5=5", "@AND 1=1", "@ORDER BY CHKOD", "Bitir SQLKOD",
        "Basla ALANTANIM", "   @CHKOD,80,Kod; no,Kalin,$16777215,,", "   @CHUNVAN,200,Ünvan,Normal,$16777215,,",
        "   @ISKONTO1,70,İskonto,Normal,$13487565,$2,", "Bitir ALANTANIM",
        "Basla PARAMETRELER", "    @SQL_Unvan,Ünvan,Metin,'Ahmet Yılmaz',Ahmet Yılmaz,,Gosterme", "Bitir PARAMETRELER",
        "Basla YARDIM", "@Kendi raporum", "Bitir YARDIM", "Bitir Rapor"};
    const QStringList dosya = rapor_dosyasi::oku(yol);
    // Runs to the longer of the two lists. value() gives an empty string past the end, so a line
    // that is missing or one too many fails at its own index without reading out of range.
    for (int i = 0; i < std::max(dosya.size(), beklenen.size()); ++i)
        QCOMPARE(dosya.value(i), beklenen.value(i));
    // Reopened without presets: the parameter goes to the dialog marked not to be shown (the
    // dialogs library answers it without asking), and the same row comes back.
    kayit().olaylar.clear();
    kayit().parametreCevabi = {"'Ahmet Yılmaz',Ahmet Yılmaz"};
    rpr::Tsqlraporfrm* yeni = ac(yol, {});
    QVERIFY(yeni);
    QVERIFY(kayit().parametreTanimlar.value(0).endsWith(QStringLiteral(",Gosterme")));
    QCOMPARE(yeni->anaVeri().recordCount(), 1);
    QCOMPARE(yeni->kolonBasligi(0), QStringLiteral("Kod; no"));
    // No parameter name may be left in the query that ran: the stored answer has replaced
    // SQL_Unvan, and SQL_SRM was already gone from the file.
    QVERIFY(!yeni->anaSorguSatirlari().join(' ').contains(QStringLiteral("SQL_")));
    // Saved with the parameter ticked: the reopened report asks it, with the last value as default.
    rpr::Tsqlraporduzenlefrm f2(r);
    f2.ac(r, false);
    // Setting the text from code doesn't carry the file name over to the report name as typing
    // does, so both fields are filled here. hatalar() relies on the same difference to reach the
    // message about the missing report name.
    f2.e1->setText(QStringLiteral("Sorulu"));
    f2.e2->setText(QStringLiteral("Sorulu"));
    f2.c1->item(0)->setCheckState(Qt::Checked);
    const QString sorulu = klasor_.filePath(QStringLiteral("Sorulu.velt"));
    ui::DialogSeam::instance().queueResult(1, sorulu, {}, QLatin1String(rpr::tur::dosyakaydet));
    f2.KaydetClick();
    QVERIFY(rapor_dosyasi::oku(sorulu).contains(QStringLiteral("    @SQL_Unvan,Ünvan,Metin,'Ahmet Yılmaz',Ahmet Yılmaz,,")));
    kayit().olaylar.clear();
    // An answer other than the saved default: getting R2 back shows that the new answer went into
    // the query, since the default Ahmet Yılmaz would have found R1.
    kayit().parametreCevabi = {"'Zeynep, Ltd.',Zeynep, Ltd."};
    rpr::Tsqlraporfrm* uc = ac(sorulu, {});
    QVERIFY(uc);
    QCOMPARE(kayit().olaylar.filter(QStringLiteral("parametre:")).size(), 1);
    QVERIFY(!kayit().parametreTanimlar.value(0).contains(QStringLiteral("Gosterme")));
    QCOMPARE(uc->anaVeri().recordCount(), 1);
    QCOMPARE(uc->anaModel()->text(0, QStringLiteral("CHKOD")), QStringLiteral("R2"));
}

// A clerk's values with commas, a number "3,25" and a title "Zeynep, Ltd.", are saved into the
// report and come back whole: the saved report finds the same row with the real dialogs library
// and shows the same texts in its header, and the dialog's defaults are the values typed.
void TstRprRaporlarim::virgulluDegerler()
{
    const QStringList rapor{
        "<VELTTicari Rapor Tanımı>", "RAPORISIM=İskonto", "KAYDEDILEBILIR=Evet",
        "Basla ACIKLAMALAR", "@Ünvan $SQL_Unvan", "@İskonto $SQL_Iskonto", "Bitir",
        "Basla ALANTANIM", "@CHKOD,80,Kod,Normal", "@CHUNVAN,200,Ünvan,Normal", "Bitir",
        "Basla SQLKOD", "@SELECT CHKOD, CHUNVAN, ISKONTO1 FROM chtanim", "@WHERE CHKOD LIKE 'R%'",
        ">>SQL_Unvan@AND CHUNVAN=SQL_Unvan", "@AND ISKONTO1 >= SQL_Iskonto", "Bitir",
        "Basla PARAMETRELER", "@SQL_Unvan,Ünvan,Metin,'',Hepsi", "@SQL_Iskonto,En Az İskonto,Sayi,0,0", "Bitir PARAMETRELER",
        "Bitir Rapor"};
    const QString kaynak = klasor_.filePath(QStringLiteral("iskonto.velt"));
    QVERIFY(rapor_dosyasi::yaz(kaynak, rapor));
    // Only the first comma outside quotes parts value and text: "3.25,3,25" is the value 3.25 with
    // the text "3,25", and the comma in 'Zeynep, Ltd.' is inside the quotes. R2 meets both
    // conditions, its 3.25 being equal to the limit.
    kayit().parametreCevabi = {"'Zeynep, Ltd.',Zeynep, Ltd.", "3.25,3,25"};
    rpr::Tsqlraporfrm* r = ac(kaynak, {});
    QVERIFY(r);
    QCOMPARE(r->anaVeri().recordCount(), 1);
    rpr::Tsqlraporduzenlefrm f(r);
    f.ac(r, false);
    QCOMPARE(f.c1->item(1)->text(), QStringLiteral("En Az İskonto (3,25)"));
    // Saves the same open report under a new name with all parameters asked or none, and returns
    // the path. All the header lines are ticked, because the checks below read both of them from
    // the header grid of the reopened report.
    const auto kaydet = [&](const QString& ad, bool sor) {
        f.e1->setText(ad);
        f.e2->setText(ad);
        for (int i = 0; i < f.c1->count(); ++i)
            f.c1->item(i)->setCheckState(sor ? Qt::Checked : Qt::Unchecked);
        for (int i = 0; i < f.c2->count(); ++i)
            f.c2->item(i)->setCheckState(Qt::Checked);
        const QString yol = klasor_.filePath(ad + QStringLiteral(".velt"));
        ui::DialogSeam::instance().queueResult(1, yol, {}, QLatin1String(rpr::tur::dosyakaydet));
        f.KaydetClick();
        return yol;
    };
    const QString sorusuz = kaydet(QStringLiteral("Sorusuz"), false);
    const QStringList satirlar = rapor_dosyasi::oku(sorusuz);
    // Here the display text is quoted as well, because it has a comma of its own. Unquoted, "3,25"
    // would be read as two fields and push Gosterme out of its place; the value 3.25 needs no
    // quotes.
    QVERIFY(satirlar.contains(QStringLiteral("    @SQL_Unvan,Ünvan,Metin,'Zeynep, Ltd.','Zeynep, Ltd.',,Gosterme")));
    QVERIFY(satirlar.contains(QStringLiteral("    @SQL_Iskonto,En Az İskonto,Sayi,3.25,'3,25',,Gosterme")));

    // The saved report with the real dialogs library: nothing is asked, the values stand.
    kayitli_scm::kaldir();
    rpr::Tsqlraporfrm* yeni = ac(sorusuz, {});
    QVERIFY(yeni);
    QCOMPARE(yeni->anaVeri().recordCount(), 1);
    QCOMPARE(yeni->anaModel()->text(0, QStringLiteral("CHKOD")), QStringLiteral("R2"));
    const grid::GridModel* baslik = yeni->DBGrid2->gridModel();
    QCOMPARE(baslik->rowCount(), 2);
    QCOMPARE(baslik->displayText(0, 1), QStringLiteral("Zeynep, Ltd."));
    QCOMPARE(baslik->displayText(1, 1), QStringLiteral("3,25"));

    // Saved asking both: the dialog starts at the typed values and, accepted, runs with them.
    const QString sorulu = kaydet(QStringLiteral("Sorulu"), true);
    // The dialog is accepted with no value changed, so the texts checked in the header can only be
    // the defaults it read from the file.
    ui::DialogSeam::instance().queueResult(scm::kKabul, {}, {}, QStringLiteral("parametre"));
    rpr::Tsqlraporfrm* uc = ac(sorulu, {});
    QVERIFY(uc);
    QCOMPARE(uc->anaVeri().recordCount(), 1);
    QCOMPARE(uc->DBGrid2->gridModel()->displayText(0, 1), QStringLiteral("Zeynep, Ltd."));
    QCOMPARE(uc->DBGrid2->gridModel()->displayText(1, 1), QStringLiteral("3,25"));
}

// A column's number format as the report's designer wrote it is saved with the report and
// shows the amounts alike when the saved report is opened: negatives in brackets, a fixed
// number of decimals without thousands, a unit after the number. A code ("$3") stays a code.
void TstRprRaporlarim::bicimler()
{
    struct Durum {
        QString bicim;
        QStringList gosterilen; // R1 (1,5 - 2), R2 (3,25 - 2)
    };
    // The amounts are -0.5 and 1.25 in every case. "0.000" and "$3" show them alike, so the
    // display can't tell whether a code was rewritten as a pattern; the check of the saved line
    // does that.
    const QList<Durum> durumlar{
        {"0.00;(0.00);Yok", {"(0,50)", "1,25"}},
        {"0.000", {"-0,500", "1,250"}},
        {"0.00' TL'", {"-0,50 TL", "1,25 TL"}},
        {"$3", {"-0,500", "1,250"}},
    };
    for (const Durum& d : durumlar) {
        const QStringList rapor{
            "<VELTTicari Rapor Tanımı>", "RAPORISIM=İskonto", "KAYDEDILEBILIR=Evet",
            "Basla ALANTANIM", "@CHKOD,80,Kod,Normal", "@ISKONTO1,70,İskonto,Normal,AcikGri," + d.bicim, "Bitir",
            "Basla SQLKOD", "@SELECT CHKOD, ISKONTO1 - 2 AS ISKONTO1 FROM chtanim", "@WHERE CHKOD LIKE 'R%'",
            "@ORDER BY CHKOD", "Bitir", "Bitir Rapor"};
        const QString kaynak = klasor_.filePath(QStringLiteral("bicimli.velt"));
        QVERIFY(rapor_dosyasi::yaz(kaynak, rapor));
        const auto gosterilenler = [](rpr::Tsqlraporfrm* r) {
            QStringList s;
            for (int i = 0; i < r->anaVeri().recordCount(); ++i)
                s << r->anaModel()->displayText(i, 1);
            return s;
        };
        rpr::Tsqlraporfrm* r = ac(kaynak, {});
        QVERIFY(r);
        QCOMPARE(gosterilenler(r), d.gosterilen);
        rpr::Tsqlraporduzenlefrm f(r);
        f.ac(r, false);
        f.e1->setText(QStringLiteral("Bicimli"));
        f.e2->setText(QStringLiteral("Biçimli"));
        const QString yol = klasor_.filePath(QStringLiteral("Bicimli.velt"));
        // All the cases save to the same name. With the old file removed, a save that fails leaves
        // nothing to read, not the result of the case before.
        QFile::remove(yol);
        ui::DialogSeam::instance().queueResult(1, yol, {}, QLatin1String(rpr::tur::dosyakaydet));
        f.KaydetClick();
        QVERIFY2(rapor_dosyasi::oku(yol).contains("   @ISKONTO1,70,İskonto,Normal,$13487565," + d.bicim + ","),
                 qPrintable(d.bicim));
        rpr::Tsqlraporfrm* yeni = ac(yol, {});
        QVERIFY(yeni);
        QCOMPARE(gosterilenler(yeni), d.gosterilen);
    }
}

void TstRprRaporlarim::hatalar()
{
    const QString kaynak = klasor_.filePath(QStringLiteral("kaynak.velt"));
    QVERIFY(rapor_dosyasi::yaz(kaynak, kRapor));
    kayit().parametreCevabi = {"'',Hepsi"};
    rpr::Tsqlraporfrm* r = ac(kaynak, {"SQL_SRM,0,,SqlSecimTamsayi"});
    QVERIFY(r);
    rpr::Tsqlraporduzenlefrm f(r);
    f.ac(r, false);
    // Both names are still empty. The file name is checked first, so its message comes now and the
    // one for the report name only after "x" is set.
    f.KaydetClick();
    QVERIFY(kayit().olaylar.contains(QStringLiteral("kritik:Rapor dosya ismi belirtmelisiniz")));
    f.e1->setText(QStringLiteral("x"));
    f.KaydetClick();
    QVERIFY(kayit().olaylar.contains(QStringLiteral("kritik:Rapor ismi belirtmelisiniz")));
    // A preset block whose test fails is left out, markers and all.
    f.e2->setText(QStringLiteral("X"));
    // satirlar() gives the lines as they would be saved without writing a file. The preset value
    // is 0 here, against 5 in kaydetVeAc(), and that makes the block drop out.
    QVERIFY(!f.satirlar().contains(QStringLiteral("@AND 1=1")));
    QVERIFY(f.satirlar().filter(QStringLiteral("SQL_SRM")).isEmpty());
    // A write error: the message, the dialog stays, an existing file is left whole.
    const QString eski = klasor_.filePath(QStringLiteral("eski.velt"));
    QVERIFY(rapor_dosyasi::yaz(eski, {"eski"}));
    // The folder "yok" was never created, so the file can't be opened for writing. Result 0 below
    // means that the form wasn't accepted; a save that works ends with 1.
    ui::DialogSeam::instance().queueResult(1, klasor_.filePath(QStringLiteral("yok/x.velt")), {},
                                           QLatin1String(rpr::tur::dosyakaydet));
    f.KaydetClick();
    QVERIFY(!kayit().olaylar.filter(QStringLiteral("kritik:Rapor Oluşturma Hatası. ERR:")).isEmpty());
    QCOMPARE(f.result(), 0);
    QCOMPARE(rapor_dosyasi::oku(eski), QStringList{"eski"});
    // A full disk (no file past 64 bytes) over the existing file: the same message, no "done",
    // and the file is left whole; it was taken in cut and reported as created.
    const auto sayi = [](const char* olay) { return kayit().olaylar.filter(QString::fromUtf8(olay)).size(); };
    const qsizetype hatalar = sayi("kritik:Rapor Oluşturma Hatası. ERR:"), tamamlar = sayi("tamam:Rapor Dosyası Oluşturuldu");
    ui::DialogSeam::instance().queueResult(1, eski, {}, QLatin1String(rpr::tur::dosyakaydet));
    {
        // The inner block keeps the limit to this one save. Checking active() first matters:
        // without a limit in force the save would succeed and overwrite the file.
        testsupport::FileSizeLimit full(64);
        QVERIFY(full.active());
        f.KaydetClick();
    }
    QCOMPARE(sayi("kritik:Rapor Oluşturma Hatası. ERR:"), hatalar + 1);
    QCOMPARE(sayi("tamam:Rapor Dosyası Oluşturuldu"), tamamlar);
    QCOMPARE(f.result(), 0);
    QCOMPARE(rapor_dosyasi::oku(eski), QStringList{"eski"});
    // The pattern and the Hidden flag also catch a partly written side file next to the target;
    // after the failed save the old file must be alone.
    QCOMPARE(QDir(klasor_.path()).entryList({QStringLiteral("eski.velt*")}, QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("eski.velt")});
    // The menu item opens the form through the seam.
    r->raporolusturbuton->trigger();
    QCOMPARE(ui::DialogSeam::instance().last().kind, QLatin1String(rpr::tur::raporkaydet));
    QCOMPARE(ui::DialogSeam::instance().last().caption, QStringLiteral("Raporlarıma Kaydet"));
}


namespace {

// Names of the entries directly under the first root of the tree; entries deeper down aren't
// listed. An empty tree has no root item, and the test on kok then gives an empty list.
QStringList kokAdlari(const rpr::Traporlamamdifrm& t)
{
    QStringList adlar;
    const QTreeWidgetItem* kok = t.TreeView1->topLevelItem(0);
    for (int i = 0; kok && i < kok->childCount(); ++i)
        adlar << kok->child(i)->text(0);
    return adlar;
}

} // namespace

// The open report browser lists a report saved into its folder at once, and opens it from there.
// A character the file's code page lacks, typed into a field or come in as a column caption:
// the save names the field and the character and writes nothing, the form stays; with the text
// changed it saves, and the code page's own letters and "€" read back as typed.
void TstRprRaporlarim::yazilamayanKarakter()
{
    const QString kaynak = klasor_.filePath(QStringLiteral("kaynak.velt"));
    QVERIFY(rapor_dosyasi::yaz(kaynak, kRapor));
    kayit().parametreCevabi = {"'',Hepsi"};
    rpr::Tsqlraporfrm* r = ac(kaynak, {"SQL_SRM,0,,SqlSecimTamsayi"});
    QVERIFY(r);
    rpr::Tsqlraporduzenlefrm f(r);
    f.ac(r, false);
    QTest::keyClicks(f.e1, QStringLiteral("Kasa"));
    const QString yol = klasor_.filePath(QStringLiteral("Kasa.velt"));
    // One save per entry: rapor goes to the report name, alt to the footer, yardim to the help
    // text and baslik to the caption of the first column. Each entry has its bad character in one
    // field, so the message must name that field.
    struct Durum {
        QString rapor, alt, yardim, baslik, mesaj;
    };
    // Where a text has two such characters the first is reported: 'ə' comes before '😀' in the
    // third case. The fourth has the emoji alone, which takes two UTF-16 units in a QString and
    // must appear whole in the message.
    const QList<Durum> durumlar{
        {"Kasa ₺", "", "", "Kod", "Rapor ismindeki '₺' karakteri rapor dosyasına yazılamaz."},
        {"Kasa", "Tutar 1.234,50 ₺", "", "Kod", "Alt bilgideki '₺' karakteri rapor dosyasına yazılamaz."},
        {"Kasa", "", "Şəki şubesi\nçay 😀", "Kod", "Yardım metnindeki 'ə' karakteri rapor dosyasına yazılamaz."},
        {"Kasa", "", "çay 😀", "Kod", "Yardım metnindeki '😀' karakteri rapor dosyasına yazılamaz."},
        {"Kasa", "", "", "Tutar ₺", "Rapor tanımındaki '₺' karakteri rapor dosyasına yazılamaz."},
    };
    for (const Durum& d : durumlar) {
        kayit().olaylar.clear();
        f.e2->setText(d.rapor);
        f.e3->setText(d.alt);
        f.m1->setPlainText(d.yardim);
        grid::ColumnDef c = r->anaModel()->columns()[0];
        c.caption = d.baslik;
        r->anaModel()->setColumnDef(0, c);
        ui::DialogSeam::instance().queueResult(1, yol, {}, QLatin1String(rpr::tur::dosyakaydet));
        f.KaydetClick();
        QVERIFY2(kayit().olaylar.contains(QStringLiteral("kritik:") + d.mesaj), qPrintable(kayit().olaylar.join(" | ")));
        QVERIFY(!kayit().olaylar.contains(QStringLiteral("tamam:Rapor Dosyası Oluşturuldu")));
        QVERIFY(!QFile::exists(yol));
        QCOMPARE(f.result(), 0);
        // Drops a queued path that a refused save may have left unused, so that it can't answer
        // the dialog of a later save.
        ui::DialogSeam::instance().clear();
    }
    // Changed to what the code page holds: saved, and read back as typed.
    kayit().olaylar.clear();
    grid::ColumnDef c = r->anaModel()->columns()[0];
    c.caption = QStringLiteral("Tutar €");
    r->anaModel()->setColumnDef(0, c);
    f.e2->setText(QStringLiteral("Kasa İıŞşĞğÜüÖöÇç"));
    f.e3->setText(QStringLiteral("Tutar 12.345.678,90 €"));
    f.m1->setPlainText(QStringLiteral("Şeker, çay"));
    ui::DialogSeam::instance().queueResult(1, yol, {}, QLatin1String(rpr::tur::dosyakaydet));
    f.KaydetClick();
    QVERIFY(kayit().olaylar.contains(QStringLiteral("tamam:Rapor Dosyası Oluşturuldu")));
    QCOMPARE(f.result(), 1);
    const QStringList dosya = rapor_dosyasi::oku(yol);
    QVERIFY(dosya.contains(QStringLiteral("RAPORISIM=Kasa İıŞşĞğÜüÖöÇç")));
    QVERIFY(dosya.contains(QStringLiteral("OZELACIKLAMA=Tutar 12.345.678,90 €")));
    QVERIFY(dosya.contains(QStringLiteral("@Şeker, çay")));
    QVERIFY(!dosya.filter(QStringLiteral(",Tutar €,")).isEmpty());
    QVERIFY(dosya.filter(QStringLiteral("?")).isEmpty());
    // A value typed into the parameter dialog goes into the saved definition: refused alike.
    kayit().olaylar.clear();
    // The answer becomes the default of SQL_Unvan in the saved PARAMETRELER line, so the character
    // reaches the file though no field of the form holds it. The message is therefore the one for
    // the report definition.
    kayit().parametreCevabi = {"'Kasa ₺',Kasa ₺"};
    rpr::Tsqlraporfrm* p = ac(kaynak, {"SQL_SRM,0,,SqlSecimTamsayi"});
    QVERIFY(p);
    rpr::Tsqlraporduzenlefrm g(p);
    g.ac(p, false);
    QTest::keyClicks(g.e1, QStringLiteral("Parametreli"));
    const QString parametreli = klasor_.filePath(QStringLiteral("Parametreli.velt"));
    ui::DialogSeam::instance().queueResult(1, parametreli, {}, QLatin1String(rpr::tur::dosyakaydet));
    g.KaydetClick();
    QVERIFY2(kayit().olaylar.contains(QStringLiteral("kritik:Rapor tanımındaki '₺' karakteri rapor dosyasına yazılamaz.")),
             qPrintable(kayit().olaylar.join(" | ")));
    QVERIFY(!QFile::exists(parametreli));
    QCOMPARE(g.result(), 0);
    ui::DialogSeam::instance().clear();
}

void TstRprRaporlarim::agacYenilenir()
{
    const QString kaynak = klasor_.filePath(QStringLiteral("kaynak.velt"));
    QVERIFY(rapor_dosyasi::yaz(kaynak, kRapor));
    // QPointer turns null if the window is deleted, so the checks never go through a dangling
    // pointer. The browser is opened before the save on purpose: its tree must take in the new
    // report while it is open.
    QPointer<rpr::Traporlamamdifrm> t =
        qobject_cast<rpr::Traporlamamdifrm*>(VELT_RPR_raporlama_ac(klasor_.path().toUtf8().constData()));
    QVERIFY(t);
    QVERIFY(QTest::qWaitForWindowExposed(t));
    QVERIFY(!kokAdlari(*t).contains(QStringLiteral("Şubat Çeşitleri")));
    kayit().parametreCevabi = {"'Ahmet Yılmaz',Ahmet Yılmaz"};
    rpr::Tsqlraporfrm* r = ac(kaynak, {"SQL_SRM,5,Merkez,SqlSecimTamsayi"});
    QVERIFY(r);
    rpr::Tsqlraporduzenlefrm f(r);
    f.ac(r, false);
    f.e1->setText(QStringLiteral("Şubat Çeşitleri"));
    f.e2->setText(QStringLiteral("Şubat Çeşitleri"));
    const QString yol = klasor_.filePath(QStringLiteral("Şubat Çeşitleri.velt"));
    ui::DialogSeam::instance().queueResult(1, yol, {}, QLatin1String(rpr::tur::dosyakaydet));
    f.KaydetClick();
    QVERIFY2(kayit().olaylar.contains(QStringLiteral("tamam:Rapor Dosyası Oluşturuldu")),
             qPrintable(kayit().olaylar.join(u',')));
    // Checked before the tree, so that a save that wrote nothing isn't mistaken for a tree that
    // wasn't refreshed.
    QVERIFY(QFile::exists(yol));
    QVERIFY2(kokAdlari(*t).contains(QStringLiteral("Şubat Çeşitleri")), qPrintable(kokAdlari(*t).join(u',')));
    bool listede = false;
    // The name in the tree isn't enough: some entry must be marked as a report and carry exactly
    // the path that was saved.
    for (const rpr::Traporlamamdifrm::Girdi& g : t->girdiler())
        listede = listede || (g.rapor && g.yol == yol);
    QVERIFY(listede);
    t->close();
}

// The test class is declared in a .cpp file, so the moc output has to be included below it;
// without that the Q_OBJECT members would have no definition at link time.
QTEST_MAIN(TstRprRaporlarim)
#include "tst_rpr_raporlarim.moc"
