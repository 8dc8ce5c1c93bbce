// The plain report window at work on both engines: bands and colouring rules, the value filter,
// the search panel, column commands, keys, show/hide columns, refresh, subtotals with their
// expressions and grouped subtotals; the small dialogs; screenshots as PNG files.
#include "deneme_tablosu.h"
#include "kayitli_scm.h"
#include "rapor_dosyasi.h"
#include "rapor_penceresi_testi.h"
#include "rapor_kutuphanesi.h"
#include "rpr/rapor_diyaloglari.h"
#include "rpr/velt_rpr.h"
#include "scm_baglari.h"
#include "sqlraporalanackapatfrm.h"
#include "sqlraporalttoplamfrm.h"
#include "sqlraporfrm.h"
#include "sqlraporkodfrm.h"
#include "sqlraporsuzfrm.h"
#include "sqlraporyardimfrm.h"
#include "tanim_metni.h"

#include "dbupdate/firm_test_database.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "text/cp1254.h"
#include "testsupport/typing.h"
#include "ui/dialog_seam.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>
#include <QTemporaryDir>
#include <QtTest>

using kayitli_scm::kayit;

namespace {

// Slots: 0 TUTAR ($4), 1 ADET, 2 KOD, 3 SEHIR (own colour), 4 DURUM, 5 GRUP.
const QStringList kSatisRaporu{
    "<VELTTicari Rapor Tanımı>", "RAPORISIM=Satış Raporu", "FORMBASLIK=Satışlar", "RAPORACIKLAMA=Satış hareketleri",
    "FORMENI=460", "ALTTOPLAMLAR=11", "GRUPLUALTTOPLAMSECENEGI=Evet",
    "ARAMAPANEL=Ara:$SEHIR+KOD$Şehir+Kod$SERBEST$GOSTER$ARAMA+SUZME", "SATIRRENKLENDIRME=%TUMU,AcikYesil,AcikGri",
    "Basla ALANTANIM", "@TUTAR,90,Tutar,Kalin,,$4", "@ADET,60,Adet,Normal", "@KOD,60,Kod,Normal",
    "@SEHIR,140,Şehir,Normal,AcikMavi", "@DURUM,70,Durum,Normal", "@GRUP,50,Grup,Normal", "Bitir",
    "Basla SQLKOD", "@SELECT TUTAR, ADET, KOD, SEHIR, DURUM, GRUP FROM rapordeneme", "@ORDER BY KOD", "Bitir",
    "Basla ALTTOPLAMLAR", "@03 KOLON1+KOLON2", "@05 KOLON2/20", "@06 YOKBOYLEFONKSIYON(KOLON1)", "Bitir",
    "Basla RENKLENDIRME", "@DURUM,İPTAL,0,19,AcikKirmizi", "@KOD,K2,0,1,AcikMor", "Bitir RENKLENDIRME", "Bitir Rapor"};

// Returns an edited copy, so kSatisRaporu stays as it is for the next test. The '=' belongs to the
// match: "ALTTOPLAMLAR" hits the line "ALTTOPLAMLAR=11" but not the section head "Basla
// ALTTOPLAMLAR". An empty value turns the line into ";" and keeps the line count; a key that is
// not found leaves the list as it was, with no sign of it.
QStringList degistir(QStringList satirlar, const QString& anahtar, const QString& yeni)
{
    for (QString& s : satirlar) {
        if (s.startsWith(anahtar + QLatin1Char('=')))
            s = yeni.isEmpty() ? QStringLiteral(";") : anahtar + QLatin1Char('=') + yeni;
    }
    return satirlar;
}

// Expected colours go through the report library's own name lookup and number conversion, so the
// comparisons hold for whatever values the colour names have.
QColor renk(const char* ad) { return rpr::renkRengi(rpr::renkCoz(QString::fromLatin1(ad))); }

// The pictures go beside the test program, not into the temporary folder, so they are still there
// after the run. mkpath also succeeds when the folder exists.
QString resimKlasoru()
{
    const QString k = QCoreApplication::applicationDirPath() + QStringLiteral("/rpr_ekran_goruntuleri");
    QDir().mkpath(k);
    return k;
}

// The list callback is a plain function pointer and cannot reach the test object, so its calls are
// counted at file level. A test that reads the counter has to reset it first.
int listeCagrisi = 0;
void listeGetir(void*) { ++listeCagrisi; }

} // namespace

// The three tables are filled once and shared by the tests, while the report windows are opened
// afresh through ac() and closed again in cleanup(). A test that changes table rows must put them
// back itself, because the row numbers and totals in the other tests are written out for the
// original five rows.
class TstRprIslemler : public RaporPenceresiTesti {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void renklendirme_data();
    void renklendirme();
    void degerSuzgeci();
    void aramaPaneli();
    void suzmeTurkce_data();
    void suzmeTurkce();
    void sabitAramaAlani();
    void aramaToplamlari();
    void kolonKomutlari();
    void buyukTutardaArama();
    void tarihteArama();
    void tuslar();
    void alanDuzeniBasliklari();
    void yenileme();
    void alanAcKapat();
    void altListe();
    void altToplamlar();
    void altToplamDegistir();
    void grupluAltToplamlar();
    void suzgecPenceresi();
    void altToplamPenceresi();
    void ekranGoruntuleri();

private:
    rpr::Tsqlraporfrm* ac(const QStringList& satirlar);
    QColor hucre(rpr::Tsqlraporfrm* r, int satir, int slot) const;
    QString kod(rpr::Tsqlraporfrm* r, int satir) const;

    // Raised by ac() before use, so the two reports that some tests open lie in different files.
    int dosyaNo_ = 0;
};

void TstRprIslemler::initTestCase()
{
    VELT_OPEN_FIRM_DATABASE(tdb);
    // The database moves into the member because the tests use its connection long after this
    // function has returned.
    tdb_ = std::move(tdb);
    db::Connection& c = tdb_->connection();
    // The rows are chosen for their totals and their letters: TUTAR adds up to 200 and ADET to 50,
    // "izmir" is in lower case, "İSTANBUL" starts with a dotted capital, and "AB" is a city in K5
    // but a group in K3 and K4. Changing a value here shifts the expected numbers in most tests
    // below.
    const QString hata = deneme_tablosu::kur(
        c, QStringLiteral("rapordeneme"),
        QStringLiteral("KOD varchar(10), SEHIR varchar(40), DURUM varchar(10), TUTAR double precision, ADET integer, GRUP varchar(5)"),
        {QStringLiteral("'K1', 'ANKARA', 'AKTIF', 100, 10, 'A'"), QStringLiteral("'K2', 'izmir', 'İPTAL', 50, 20, 'A'"),
         QStringLiteral("'K3', 'İSTANBUL YOLU', 'AKTIF', 25.5, 5, 'AB'"), QStringLiteral("'K4', 'ANKARA', 'AKTIF', 24.5, 15, 'AB'"),
         QStringLiteral("'K5', 'AB', 'İPTAL', 0, 0, 'A'")});
    QVERIFY2(hata.isEmpty(), qPrintable(hata));
    // Amounts on both sides of a thousand and a million, for buyukTutardaArama. The report orders
    // by KOD, so B1 to B4 are rows 0 to 3.
    const QString buyuk = deneme_tablosu::kur(
        c, QStringLiteral("rapordenemebuyuk"),
        QStringLiteral("KOD varchar(10), SEHIR varchar(40), DURUM varchar(10), TUTAR double precision, ADET integer, GRUP varchar(5)"),
        {QStringLiteral("'B1', 'ANKARA', 'AKTIF', 12.5, 1, 'A'"), QStringLiteral("'B2', 'izmir', 'AKTIF', 1234.5, 2, 'A'"),
         QStringLiteral("'B3', 'BURSA', 'AKTIF', 1234567.89, 3, 'A'"), QStringLiteral("'B4', 'ADANA', 'AKTIF', 1000, 4, 'A'")});
    QVERIFY2(buyuk.isEmpty(), qPrintable(buyuk));
    // T1 and T3 share day and month and differ only in the year, so a search for "25.12" has two
    // hits and a full date has one. By KOD the dates are not in time order, which makes the order
    // of a value list visible.
    const QString tarihli = deneme_tablosu::kur(
        c, QStringLiteral("rapordenemetarih"), QStringLiteral("KOD varchar(10), TARIH datetime"),
        {QStringLiteral("'T1', {2026-12-25}"), QStringLiteral("'T2', {2026-01-05}"), QStringLiteral("'T3', {2025-12-25}")});
    QVERIFY2(tarihli.isEmpty(), qPrintable(tarihli));
    anaPencereyiVer();
}

void TstRprIslemler::init()
{
    // Qt Test runs this before each test function and also before each data row, so rows of the
    // data-driven tests do not share a window.
    kayitli_scm::pencereTestiKur(tdb_->connection());
}

// Runs after a failed check too, when the test function has returned early and left its windows
// open.
void TstRprIslemler::cleanup() { pencereleriKapat(); }

void TstRprIslemler::cleanupTestCase() { veritabaniniKapat(); }

// Writes the lines to a new file, opens it through the library's exported function and returns the
// window. The result is nullptr when the file cannot be written, when the call gives no
// Tsqlraporfrm, or when the window does not appear in time, so callers check it before use.
rpr::Tsqlraporfrm* TstRprIslemler::ac(const QStringList& satirlar)
{
    const QString yol = klasor_.filePath(QStringLiteral("satis%1.velt").arg(++dosyaNo_));
    if (!rapor_dosyasi::yaz(yol, satirlar))
        return nullptr;
    auto* r = qobject_cast<rpr::Tsqlraporfrm*>(VELT_RPR_raporac_dosyadan(yol.toUtf8().constData()));
    // The tests compare isVisible(), label positions and column widths, and these are settled only
    // once the window is on the screen.
    if (r && !QTest::qWaitForWindowExposed(r))
        return nullptr;
    return r;
}

// Takes a row as shown in the grid and asks the model as the view would. Where the model gives no
// background the result is an invalid QColor, which equals the QColor() expected by the last data
// row of renklendirme.
QColor TstRprIslemler::hucre(rpr::Tsqlraporfrm* r, int satir, int slot) const
{
    return r->anaModel()->data(r->anaModel()->index(satir, slot), Qt::BackgroundRole).value<QColor>();
}

// KOD of a shown row. displayText() wants the row number of the fetched data, so the shown row is
// translated first; without sourceRow() a sorted or filtered grid would answer with the wrong
// record. Slot 2 is KOD only in reports laid out like kSatisRaporu.
QString TstRprIslemler::kod(rpr::Tsqlraporfrm* r, int satir) const
{
    return r->anaModel()->displayText(r->anaModel()->sourceRow(satir), 2);
}

// The data rows fix an order of precedence: band colour, then the column's own colour (unless
// TUMSATIR is given), then the rules, where a later rule wins in its own columns. Rows and slots
// count from 0 here, while the row names count from 1.
void TstRprIslemler::renklendirme_data()
{
    QTest::addColumn<QString>("bant");
    QTest::addColumn<bool>("sirala");   // "Bu Alanda Sıralama Yap" on GRUP first
    QTest::addColumn<int>("satir");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QColor>("beklenen");
    const QString tumu = QStringLiteral("%TUMU,AcikYesil,AcikGri");
    // With %TUMU the colours alternate by row: the 1st row takes the second colour named, the 4th
    // row the first one.
    QTest::newRow("row 1 light grey") << tumu << false << 0 << 0 << renk("AcikGri");
    // fromRgb() is a static function of QColor, so the expected value is simply 72, 253, 145. This
    // data row alone pins a colour by its numbers instead of by its name.
    QTest::newRow("row 4 light green") << tumu << false << 3 << 0 << renk("AcikGri").fromRgb(72, 253, 145);
    QTest::newRow("own colour kept") << tumu << false << 0 << 3 << renk("AcikMavi");
    QTest::newRow("TUMSATIR over own colour") << tumu + ",TUMSATIR" << false << 0 << 3 << renk("AcikGri");
    QTest::newRow("rule: whole row") << tumu << false << 4 << 5 << renk("AcikKirmizi");
    // K2 is İPTAL, so the first rule colours slots 0 to 19; the second rule, for KOD K2, then
    // covers slots 0 and 1. Slot 1 ends in the second rule's colour and slot 2 in the next data
    // row keeps the first rule's.
    QTest::newRow("later rule wins") << tumu << false << 1 << 1 << renk("AcikMor");
    QTest::newRow("later rule only in its columns") << tumu << false << 1 << 2 << renk("AcikKirmizi");
    // With a field name the colour changes where the field's value changes, not on every row. GRUP
    // runs A, A, AB, AB, A: K1 and K2 form the first band, K3 and K4 the second. K3 is the third
    // row and would have the other colour if single rows alternated.
    QTest::newRow("band field: K3 starts a band") << "GRUP,AcikYesil,AcikGri" << false << 2 << 2 << renk("AcikYesil");
    QTest::newRow("band field: K4 shares it") << "GRUP,AcikYesil,AcikGri" << false << 3 << 2 << renk("AcikYesil");
    QTest::newRow("band field: K1") << "GRUP,AcikYesil,AcikGri" << false << 0 << 2 << renk("AcikGri");
    // After sorting on GRUP the order is K1, K2, K5, K3, K4, so the second band starts at row
    // index 3. The bands must be worked out from the shown order, not from the fetched one.
    QTest::newRow("sorted: K3 is row 4, first AB") << "GRUP,AcikYesil,AcikGri" << true << 3 << 2 << renk("AcikYesil");
    QTest::newRow("sorted: K5 row 3 under its rule") << "GRUP,AcikYesil,AcikGri" << true << 2 << 2 << renk("AcikKirmizi");
    QTest::newRow("sorted: K1 row 1") << "GRUP,AcikYesil,AcikGri" << true << 0 << 3 << renk("AcikMavi");
    // When the band's colour is "Normal", no background is set at all, which is different from a
    // background of white.
    QTest::newRow("white colour 3 leaves the cell") << "GRUP,AcikYesil,Normal" << false << 0 << 2 << QColor();
}

void TstRprIslemler::renklendirme()
{
    QFETCH(QString, bant);
    QFETCH(bool, sirala);
    QFETCH(int, satir);
    QFETCH(int, slot);
    QFETCH(QColor, beklenen);
    rpr::Tsqlraporfrm* r = ac(degistir(kSatisRaporu, "SATIRRENKLENDIRME", bant));
    QVERIFY(r);
    // The sort has to leave equal GRUP values in KOD order, since the expected cells count on K1
    // first and K5 third. K3 is checked here so that a failed sort is not mistaken for a colouring
    // error.
    if (sirala) {
        r->aktifKolonuSec(5);
        r->BuAlandaSralamaYap1Click();
        QCOMPARE(kod(r, 3), QStringLiteral("K3"));
    }
    QCOMPARE(hucre(r, satir, slot), beklenen);
}

// Covers the value filter from choosing a value to clearing it and cancelling the dialog. The
// dialog takes its answer from the seam, so the answer must be queued before the command is
// called.
void TstRprIslemler::degerSuzgeci()
{
    rpr::Tsqlraporfrm* r = ac(kSatisRaporu);
    QVERIFY(r);
    auto& seam = ui::DialogSeam::instance();
    r->aktifKolonuSec(5);
    seam.queueResult(1, QStringLiteral("A"), {}, QLatin1String(rpr::tur::suzgec));
    r->BuAlandaSzmeYap1Click();
    // The dialog is offered the different values of the column: five rows hold only "A" and "AB".
    QCOMPARE(seam.last().details, (QStringList{"A", "AB"}));
    QCOMPARE(r->anaModel()->rowCount(), 5); // "A" is in "AB" too
    // degerKolonu counts from 1 because 0 means no filter: slot 5 gives 6.
    QCOMPARE(r->suzgec().degerKolonu, 6);
    QCOMPARE(r->anaModel()->headerData(5, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(), QColor(255, 0, 0));
    QCOMPARE(r->anaModel()->headerData(0, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(),
             rpr::renkRengi(12965593));

    // The same command again clears the filter and the red title without asking.
    seam.clear();
    // No answer is queued and the record was just emptied, so an empty shown() proves that no
    // dialog was asked for.
    r->BuAlandaSzmeYap1Click();
    QVERIFY(seam.shown().isEmpty());
    QCOMPARE(r->suzgec().degerKolonu, 0);
    QCOMPARE(r->anaModel()->headerData(5, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(), rpr::renkRengi(12965593));

    // "AB": two rows, totals follow; cancelling leaves the filter as it was.
    seam.queueResult(1, QStringLiteral("AB"), {}, QLatin1String(rpr::tur::suzgec));
    r->BuAlandaSzmeYap1Click();
    QCOMPARE(r->anaModel()->rowCount(), 2);
    // K3 and K4 remain: 25.5 + 24.5 = 50.
    QCOMPARE(r->kolonToplami(0), 50.0);
    QCOMPARE(r->l[0]->text(), QStringLiteral("50,0000"));
    r->aktifKolonuSec(4);
    // Result 0 is a cancelled dialog. The filter on GRUP must survive it, although the command was
    // given on DURUM.
    seam.queueResult(0, {}, {}, QLatin1String(rpr::tur::suzgec));
    r->BuAlandaSzmeYap1Click();
    QCOMPARE(seam.last().details, (QStringList{"AKTIF"})); // the list of the shown rows
    QCOMPARE(r->anaModel()->rowCount(), 2);
    QCOMPARE(r->suzgec().degerKolonu, 6);
}

// The "$" signs split the ARAMAPANEL line into label, fields, captions, chooser kind, visibility
// and methods; "+" separates the items inside a part. The fields here are SEHIR and KOD, and a
// search reaches no other column.
void TstRprIslemler::aramaPaneli()
{
    rpr::Tsqlraporfrm* r = ac(kSatisRaporu);
    QVERIFY(r);
    QVERIFY(r->arama_panel->isVisible());
    QCOMPARE(r->arama_label->text(), QStringLiteral("Ara:"));
    // "<Tümü>" plus the two captions "Şehir" and "Kod".
    QCOMPARE(r->arama_combo->count(), 3);
    QCOMPARE(r->arama_combo->itemText(0), QStringLiteral("<Tümü>"));
    QCOMPARE(r->arama_yontemcombo->currentText(), QStringLiteral("Süz"));
    QVERIFY(r->arama_yontemcombo->isVisible());
    // Read again after each step, because the search box changes its background with the outcome.
    const auto editRengi = [&] { return r->arama_edit->palette().color(QPalette::Base); };
    // One search and its expected outcome. "Süz" changes the number of rows; "Ara" leaves them all
    // and moves the current row, so satirSayisi stays 5 for it.
    struct Durum {
        int yontem;        // 0 Süz, 1 Ara
        QString metin;
        int satirSayisi;
        int gecerliSatir;  // -1: not checked
        bool bulundu;
    };
    const QList<Durum> durumlar{
        {0, "ANKARA", 2, -1, true},
        {0, "ankara", 2, -1, true},  // "Süz" folds case as "Ara" does
        {0, "K4", 1, -1, true},      // "<Tümü>": every search field
        {0, "", 5, -1, true},
        {1, "istanbul", 5, 2, true}, // "Ara": prefix under Turkish case rules
        {1, "ank", 5, 0, true},
        {1, "stanbul", 5, -1, false},
        {1, "", 5, -1, true},
    };
    for (const Durum& d : durumlar) {
        // The method is set before the text, so that the new text is handled by the method of this
        // entry.
        r->arama_yontemcombo->setCurrentIndex(d.yontem);
        r->arama_edit->setText(d.metin);
        QCOMPARE(r->anaModel()->rowCount(), d.satirSayisi);
        if (d.gecerliSatir >= 0)
            QCOMPARE(r->DBGrid1->currentIndex().row(), d.gecerliSatir);
        // White when something was found and also when the box is empty; the other number is the
        // colour for a search without a hit. The empty "Ara" entry follows a failed one, so it
        // also checks that the colour is taken back.
        QCOMPARE(editRengi(), rpr::renkRengi(d.bulundu ? 0xFFFFFF : 7304411));
    }
    // A chosen field searches only that one; changing the chooser empties the edit.
    r->arama_yontemcombo->setCurrentIndex(0);
    // One row, K5, whose city is "AB". K3 and K4 have "AB" only in GRUP, which is not a search
    // field here.
    r->arama_edit->setText(QStringLiteral("AB"));
    QCOMPARE(r->anaModel()->rowCount(), 1);
    // The choice of a field takes effect with the next text. "AB" gave one row over both fields
    // and must give none in KOD alone.
    r->arama_combo->setCurrentIndex(2); // "Kod"
    QVERIFY(r->arama_edit->text().isEmpty());
    r->arama_edit->setText(QStringLiteral("K"));
    QCOMPARE(r->anaModel()->rowCount(), 5);
    r->arama_edit->setText(QStringLiteral("AB"));
    QCOMPARE(r->anaModel()->rowCount(), 0);
    // The value filter and the search filter together.
    r->arama_edit->clear();
    r->aktifKolonuSec(5);
    ui::DialogSeam::instance().queueResult(1, QStringLiteral("AB"), {}, QLatin1String(rpr::tur::suzgec));
    r->BuAlandaSzmeYap1Click();
    // Changing the chooser empties the box, so the text has to be set after it.
    r->arama_combo->setCurrentIndex(0);
    r->arama_edit->setText(QStringLiteral("ANKARA"));
    // GRUP "AB" leaves K3 and K4, the city ANKARA is in K1 and K4; only K4 meets both conditions.
    QCOMPARE(r->anaModel()->rowCount(), 1);
    QCOMPARE(kod(r, 0), QStringLiteral("K4"));
    // A typed key in the grid goes on to the search edit.
    r->arama_edit->clear();
    r->DBGrid1->setFocus();
    // The value filter on "AB" is still on, so the code typed has to be one from that group; K1
    // would leave no row.
    QTest::keyClicks(r->DBGrid1, QStringLiteral("K3"));
    QCOMPARE(r->arama_edit->text(), QStringLiteral("K3"));
    QCOMPARE(r->anaModel()->rowCount(), 1);
}

// kalanlar lists the KOD values in the order shown. An empty list also stands for the not-found
// colour of the box. In Turkish the pairs are i/İ and ı/I, so "istanbul" must find "İSTANBUL YOLU"
// while "ISTANBUL" must not.
void TstRprIslemler::suzmeTurkce_data()
{
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<QStringList>("kalanlar");
    QTest::newRow("küçük yazılan büyük kaydı gizliyordu") << "ankara" << QStringList{"K1", "K4"};
    QTest::newRow("büyük İ küçük i'yi gizliyordu") << "İZMİR" << QStringList{"K2"};
    QTest::newRow("küçük i büyük İ'yi gizliyordu") << "istanbul" << QStringList{"K3"};
    QTest::newRow("kod alanında da") << "k5" << QStringList{"K5"};
    QTest::newRow("noktasız I noktalı İ'yi bulmaz") << "ISTANBUL" << QStringList{};
    QTest::newRow("olmayan metin") << "çay" << QStringList{};
}

// "Süz" keeps the rows "Ara" finds: a clerk's lower-case "ankara" hid every ANKARA row and
// turned the box red as if nothing were there. The totals follow the rows kept.
void TstRprIslemler::suzmeTurkce()
{
    QFETCH(QString, yazilan);
    QFETCH(QStringList, kalanlar);
    rpr::Tsqlraporfrm* r = ac(kSatisRaporu);
    QVERIFY(r);
    r->arama_yontemcombo->setCurrentIndex(0);
    r->arama_edit->setFocus();
    testsupport::typeText(r->arama_edit, yazilan);
    QStringList kodlar;
    for (int i = 0; i < r->anaModel()->rowCount(); ++i)
        kodlar << kod(r, i);
    QCOMPARE(kodlar, kalanlar);
    QCOMPARE(r->arama_edit->palette().color(QPalette::Base), rpr::renkRengi(kalanlar.isEmpty() ? 7304411 : 0xFFFFFF));
    // The expected total is added up from the rows left in the grid, so the check needs no fixed
    // number per data row. With no row left both sides are 0.
    double toplam = 0;
    for (int i = 0; i < r->anaModel()->rowCount(); ++i)
        toplam += r->anaModel()->value(r->anaModel()->sourceRow(i), QStringLiteral("TUTAR")).toDouble();
    QCOMPARE(r->kolonToplami(0), toplam);
}

// The totals under the grid, and so the printed ones, are those of the rows the search leaves.
void TstRprIslemler::aramaToplamlari()
{
    rpr::Tsqlraporfrm* r = ac(kSatisRaporu);
    QVERIFY(r);
    // All five rows: 100 + 50 + 25.5 + 24.5 + 0.
    QCOMPARE(r->kolonToplami(0), 200.0);
    struct Durum {
        int yontem;   // 0 Süz, 1 Ara
        QString metin;
        double tutar; // TUTAR's total
        double adet;  // ADET's total
    };
    // ANKARA is in K1 and K4, hence 100 + 24.5 = 124.5 and 10 + 15 = 25. A search without a hit
    // gives totals of 0, not those of the search before it.
    const QList<Durum> durumlar{
        {0, "ANKARA", 124.5, 25}, {0, "ANKARAX", 0, 0}, {0, "", 200, 50}, {0, "İ", 75.5, 25}, {1, "", 200, 50}, // "İ" keeps İSTANBUL YOLU and izmir
    };
    for (const Durum& d : durumlar) {
        r->arama_yontemcombo->setCurrentIndex(d.yontem);
        r->arama_edit->setText(d.metin);
        // Plain == is enough because the amounts are whole or half numbers, which a double holds
        // exactly. QVERIFY2 puts the search text into the failure message.
        QVERIFY2(r->kolonToplami(0) == d.tutar, qPrintable(d.metin));
        QCOMPARE(r->kolonToplami(1), d.adet);
    }
    r->arama_yontemcombo->setCurrentIndex(0);
    r->arama_edit->setText(QStringLiteral("ANKARA"));
    QCOMPARE(r->l[0]->text(), QStringLiteral("124,5000"));
    // Back to "Ara": every row is shown again and so counted again.
    r->arama_yontemcombo->setCurrentIndex(1);
    // "ANKARA" is still in the box: the change of method alone has to lift the filter and recount
    // the totals.
    QCOMPARE(r->anaModel()->rowCount(), 5);
    QCOMPARE(r->kolonToplami(0), 200.0);
}

// A hidden field chooser ("SABIT") searches every search field, as "<Tümü>" does.
void TstRprIslemler::sabitAramaAlani()
{
    // Only the last three parts matter here: SABIT hides the field chooser, GOSTER shows the
    // panel, and a single method hides the method chooser.
    rpr::Tsqlraporfrm* r = ac(degistir(kSatisRaporu, "ARAMAPANEL", "Bul:$SEHIR+KOD$Şehir+Kod$SABIT$GOSTER$SUZME"));
    QVERIFY(r);
    QVERIFY(!r->arama_combo->isVisible());
    QVERIFY(!r->arama_yontemcombo->isVisible());
    // With "SUZME" as the only method the index is 1, the one the other tests use for "Ara".
    // Typing therefore moves the current row and hides nothing: "k5" leads to row 4, which exists
    // only while all five rows are shown.
    QCOMPARE(r->arama_yontemcombo->currentIndex(), 1);
    r->arama_edit->setText(QStringLiteral("k5"));
    QCOMPARE(r->DBGrid1->currentIndex().row(), 4);
    // GOSTERME in the fifth part hides the whole panel, whatever the other parts say.
    rpr::Tsqlraporfrm* gizli = ac(degistir(kSatisRaporu, "ARAMAPANEL", "Bul:$SEHIR$Şehir$SABIT$GOSTERME$SUZME"));
    QVERIFY(gizli);
    QVERIFY(!gizli->arama_panel->isVisible());
}

// One window goes through the column commands in turn. They act on the column chosen last with
// aktifKolonuSec(), and the later steps build on the state left by the earlier ones.
void TstRprIslemler::kolonKomutlari()
{
    rpr::Tsqlraporfrm* r = ac(kSatisRaporu);
    QVERIFY(r);
    grid::GridModel* m = r->anaModel();
    QCOMPARE(m->displayText(0, 0), QStringLiteral("100,0000")); // "$4"

    // The text dialog is answered from this list, so the answer must be there before the command
    // runs.
    kayit().metinCevaplari = {"Kodu"};
    r->aktifKolonuSec(2);
    r->AlansminiDeitir1Click();
    // The recorded event holds the prompt and, after "|", the text offered for editing, here the
    // old caption.
    QVERIFY(kayit().olaylar.contains(QStringLiteral("metinsecim:Alanın yeni ismini girin|Kod")));
    QCOMPARE(m->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Kodu"));
    QCOMPARE(r->kolonBasligi(2), QStringLiteral("Kodu"));

    // One column search: the text typed, the row where the grid should stand, and the message
    // expected.
    struct Arama {
        int slot;
        QString metin;
        int satir;          // -1: not found
        QString mesaj;
    };
    // Text columns are searched by prefix without regard to case, number columns by value: "24,5"
    // finds 24.5 in K4. "abc" cannot be read as a number and gets a different message from a text
    // that is merely absent.
    const QList<Arama> aramalar{
        {3, "İZM", 1, {}},
        {3, "istanbul", 2, {}},
        {3, "yok", -1, "kritik:Sütunda istenen bilgi bulunamadı"},
        {0, "24,5", 3, {}},
        {0, "abc", -1, "kritik:İstenen bilgi sütunda aramak için uygun değil"},
    };
    for (const Arama& a : aramalar) {
        kayit().olaylar.clear();
        // Starts on row 4, which none of the searches should hit: a hit must move the row, and a
        // miss must leave it where it was.
        r->DBGrid1->setCurrentViewRow(4);
        kayit().metinCevaplari = {a.metin};
        r->aktifKolonuSec(a.slot);
        r->BuAlandaAramaYap1Click();
        QCOMPARE(kayit().olaylar.value(kayit().olaylar.indexOf(QRegularExpression("^metinsecim:.*"))),
                 QStringLiteral("metinsecim:%1 sütununda aramak için metin girin|").arg(r->kolonBasligi(a.slot)));
        QCOMPARE(r->DBGrid1->currentIndex().row(), a.satir < 0 ? 4 : a.satir);
        // value(0) gives an empty string when no error was recorded, which equals the empty mesaj
        // of the successful searches.
        QCOMPARE(kayit().olaylar.filter("kritik:").value(0), a.mesaj);
    }

    // Sorts on the fetched rows and back to the query's order.
    r->aktifKolonuSec(0);
    r->BuAlandaSralamaYap1Click();
    // The smallest TUTAR is 0, in K5. The descending sort also shows that numbers are compared as
    // numbers: as text, 50 would come before 100 and K2 would be first.
    QCOMPARE(kod(r, 0), QStringLiteral("K5"));
    r->BuAlandaTersSralamaYap1Click();
    QCOMPARE(kod(r, 0), QStringLiteral("K1"));
    r->aktifKolonuSec(3);
    r->BuAlandaSralamaYap1Click();
    QCOMPARE(kod(r, 0), QStringLiteral("K5")); // "AB" first
    r->RaporunVarsaylanSralamasnaDn1Click();
    // The query orders by KOD, so K1 returns to the top.
    QCOMPARE(kod(r, 0), QStringLiteral("K1"));

    // Number formats: a text column refuses, a number column takes them; labels follow.
    kayit().olaylar.clear();
    r->aktifKolonuSec(2);
    // KOD is text, so the format is refused with one message and nothing else.
    r->rakamBicimle(3);
    QCOMPARE(kayit().olaylar.filter("kritik:"), QStringList{"kritik:Alanda İstenen Biçimleme Yapılamıyor"});
    r->aktifKolonuSec(0);
    // Format 1 drops the decimals, in the cells as well as in the total under the column.
    r->rakamBicimle(1);
    QCOMPARE(m->displayText(0, 0), QStringLiteral("100"));
    QCOMPARE(r->l[0]->text(), QStringLiteral("200"));
    // Format 0 removes the display format: 25.5 is shown with just the decimals it has, and
    // gorunumBicimi() is empty.
    r->rakamBicimle(0);
    QCOMPARE(m->displayText(2, 0), QStringLiteral("25,5"));
    QCOMPARE(r->gorunumBicimi(0), QString());

    // Bold and colour.
    QVERIFY(m->columns()[0].bold);
    // The command is a toggle on the active column, still slot 0, which the definition starts as
    // "Kalin".
    r->kalinfontClick();
    QVERIFY(!m->columns()[0].bold);
    ui::DialogSeam::instance().queueResult(1, QColor(1, 2, 3), {}, QLatin1String(rpr::tur::renk));
    r->Renlendirme1Click();
    QCOMPARE(m->columns()[0].background, QColor(1, 2, 3));

    // The title menu's captions.
    QStringList basliklar;
    for (QAction* a : r->titlepopup->actions())
        basliklar << a->text();
    // Order and wording are compared as a whole, so a new or moved menu entry has to be entered
    // here too.
    QCOMPARE(basliklar, (QStringList{"Bu Alanda Arama Yap", "Bu Alanda Süzme Yap / Süzmeyi İptal Et", "Bu Alanda Sıralama Yap",
                                     "Bu Alanda Ters Sıralama Yap", "Raporun Varsayılan Sıralamasına Dön",
                                     "Kolon Alt Toplamı Al / Alt Toplamı İptal Et", "Alan İsmini Değiştir", "Kolon Biçimi",
                                     "Rakam Biçimleme"}));
}


// A clerk types dates as the grid shows them, day first: the search panel, the column search and
// the value filter all find them.
void TstRprIslemler::tarihteArama()
{
    // A two-column report: slot 0 is KOD and slot 1 is TARIH.
    const QStringList rapor{
        "<VELTTicari Rapor Tanımı>", "RAPORISIM=Tarihli", "ARAMAPANEL=Ara:$TARIH+KOD$Tarih+Kod$SERBEST$GOSTER$ARAMA+SUZME",
        "Basla ALANTANIM", "@KOD,60,Kod,Normal", "@TARIH,90,Tarih,Normal", "Bitir",
        "Basla SQLKOD", "@SELECT KOD, TARIH FROM rapordenemetarih", "@ORDER BY KOD", "Bitir", "Bitir Rapor"};
    rpr::Tsqlraporfrm* r = ac(rapor);
    QVERIFY(r);
    grid::GridModel* m = r->anaModel();
    QCOMPARE(m->rowCount(), 3);
    QCOMPARE(m->displayText(0, 1), QStringLiteral("25.12.2026"));
    // The class's own kod() reads slot 2, which this report does not have.
    const auto kodu = [&](int satir) { return m->displayText(m->sourceRow(satir), 0); };
    // The filter works on the text as shown and finds it anywhere in the cell: "01.2026" is the
    // end of "05.01.2026", while the stored order "2026-12-25" finds nothing.
    const QList<QPair<QString, int>> suzmeler{{"25.12.2026", 1}, {"25.12", 2}, {"01.2026", 1}, {"2026-12-25", 0}};
    r->arama_yontemcombo->setCurrentIndex(0); // "Süz"
    for (const auto& [metin, sayi] : suzmeler) {
        r->arama_edit->setText(metin);
        QVERIFY2(m->rowCount() == sayi, qPrintable(metin));
    }
    r->arama_edit->clear();
    r->arama_yontemcombo->setCurrentIndex(1); // "Ara"
    r->arama_edit->setText(QStringLiteral("05.01"));
    QCOMPARE(kodu(r->DBGrid1->currentIndex().row()), QStringLiteral("T2"));
    r->arama_edit->clear();

    kayit().olaylar.clear();
    // Starts on T1, which has the same day and month as the date searched. Only a comparison that
    // includes the year goes on to T3.
    r->DBGrid1->setCurrentViewRow(0);
    kayit().metinCevaplari = {QStringLiteral("25.12.2025")};
    r->aktifKolonuSec(1);
    r->BuAlandaAramaYap1Click();
    QCOMPARE(kayit().olaylar.filter("kritik:"), QStringList());
    QCOMPARE(kodu(r->DBGrid1->currentIndex().row()), QStringLiteral("T3"));

    auto& seam = ui::DialogSeam::instance();
    seam.queueResult(1, QStringLiteral("05.01.2026"), {}, QLatin1String(rpr::tur::suzgec));
    r->BuAlandaSzmeYap1Click();
    // The values are offered in row order, as the grid writes them, and not sorted by date.
    QCOMPARE(seam.last().details, (QStringList{"25.12.2026", "05.01.2026", "25.12.2025"}));
    QCOMPARE(m->rowCount(), 1);
    QCOMPARE(kodu(0), QStringLiteral("T2"));
}

// A clerk types amounts in a number column's search the Turkish way, thousands dots included.
void TstRprIslemler::buyukTutardaArama()
{
    QStringList satirlar = kSatisRaporu;
    // Only the table name in the query changes; columns, formats and search settings stay those of
    // kSatisRaporu.
    satirlar.replaceInStrings(QStringLiteral("FROM rapordeneme"), QStringLiteral("FROM rapordenemebuyuk"));
    rpr::Tsqlraporfrm* r = ac(satirlar);
    QVERIFY(r);
    QCOMPARE(r->anaModel()->rowCount(), 4);
    // A dot groups thousands and a comma starts the decimals, so "1.000" means 1000 and finds B4.
    // -1 marks a text that cannot be read as an amount.
    const QList<QPair<QString, int>> aramalar{
        {"12,5", 0}, {"1.234,50", 1}, {"1234,5", 1}, {"1.234.567,89", 2}, {"1.000", 3}, {"1000", 3},
        {"1.234,5x", -1},
    };
    for (const auto& [metin, satir] : aramalar) {
        kayit().olaylar.clear();
        r->DBGrid1->setCurrentViewRow(0);
        kayit().metinCevaplari = {metin};
        r->aktifKolonuSec(0);
        r->BuAlandaAramaYap1Click();
        // A refused text leaves the grid on row 0, where it started. "12,5" is found on that same
        // row, so for this entry the missing error message is what shows the success.
        QVERIFY2(r->DBGrid1->currentIndex().row() == qMax(satir, 0), qPrintable(metin));
        QCOMPARE(kayit().olaylar.filter("kritik:").value(0),
                 satir < 0 ? QStringLiteral("kritik:İstenen bilgi sütunda aramak için uygun değil") : QString());
    }
}
void TstRprIslemler::tuslar()
{
    QStringList satirlar = kSatisRaporu;
    // Inserting at size() - 1 puts each line just before "Bitir Rapor". The list grows with each
    // insertion, so the three lines keep their order.
    satirlar.insert(satirlar.size() - 1, "Basla YARDIM");
    satirlar.insert(satirlar.size() - 1, "@Satışların listesi.");
    satirlar.insert(satirlar.size() - 1, "Bitir YARDIM");
    rpr::Tsqlraporfrm* r = ac(satirlar);
    QVERIFY(r);
    auto& seam = ui::DialogSeam::instance();
    // A key and the window it should open. An empty tur means that the key must open nothing.
    struct Tus {
        Qt::Key tus;
        Qt::KeyboardModifiers ek;
        QString tur;
        QString baslik;
        QStringList satirlar;
    };
    // The sub-query window is empty because this definition has no ALTSQLKOD section. In the
    // column layout, columns without a colour of their own are written with $16777215, and TUTAR's
    // "$4" comes back in the format place.
    const QList<Tus> tuslar{
        {Qt::Key_F8, Qt::ShiftModifier, rpr::tur::sqlkod, "Rapor SQL Kodu - Satışlar", r->anaSorguSatirlari()},
        {Qt::Key_F9, Qt::ShiftModifier, rpr::tur::sqlkod, "Rapor Alt SQL Kodu - Satışlar", {}},
        // SEHIR keeps its own colour AcikMavi, written back as its value.
        {Qt::Key_F11, Qt::ShiftModifier, rpr::tur::sqlkod, "Rapor Alan Düzeni Kodu - Satışlar",
         {"Basla ALANTANIM", "   @TUTAR,90,Tutar,Kalin,$16777215,$4,", "   @ADET,60,Adet,Normal,$16777215,,",
          "   @KOD,60,Kod,Normal,$16777215,,", "   @SEHIR,140,Şehir,Normal,$16758948,,",
          "   @DURUM,70,Durum,Normal,$16777215,,", "   @GRUP,50,Grup,Normal,$16777215,,", "Bitir ALANTANIM"}},
        {Qt::Key_F1, Qt::NoModifier, rpr::tur::yardim, "Rapor Yardım", {"Satışların listesi."}},
        {Qt::Key_F8, Qt::ShiftModifier | Qt::ControlModifier, {}, {}, {}}, // exact modifiers only
    };
    for (const Tus& t : tuslar) {
        // Emptied before each key, so that last() cannot return the window of the key before it.
        seam.clear();
        QTest::keyClick(r->DBGrid1, t.tus, t.ek);
        if (t.tur.isEmpty()) {
            QVERIFY(seam.shown().isEmpty());
            continue;
        }
        QCOMPARE(seam.last().kind, t.tur);
        QCOMPARE(seam.last().caption, t.baslik);
        QCOMPARE(seam.last().details, t.satirlar);
    }
    QCOMPARE(r->anaSorguSatirlari().first(), QStringLiteral("SELECT TUTAR, ADET, KOD, SEHIR, DURUM, GRUP FROM rapordeneme"));

    // Ctrl+Tab in the search box should call the registered function once. It is taken out again
    // below, because the registration is not tied to this window.
    VELT_RPR_ayar_formlistegetirfonksiyon(listeGetir, nullptr);
    listeCagrisi = 0;
    QTest::keyClick(r->arama_edit, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(listeCagrisi, 1);
    VELT_RPR_ayar_formlistegetirfonksiyon(nullptr, nullptr);

    QPointer<rpr::Tsqlraporfrm> kapanan = r;
    QTest::keyClick(r->arama_edit, Qt::Key_Escape);
    // A deletion put off with deleteLater() waits for the event loop, which does not run inside a
    // test function. Sending the pending delete events here lets the QPointer show whether the
    // window is really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!kapanan);

    // Without YARDIM lines the help window says so.
    rpr::Tsqlraporfrm* bos = ac(kSatisRaporu);
    QVERIFY(bos);
    seam.clear();
    QTest::keyClick(bos->DBGrid1, Qt::Key_F1);
    QCOMPARE(seam.last().details, QStringList{"Rapor için içerik/yardım bilgisi belirtilmemiş"});
}

// The generated column layout (Shift+F11) with captions a clerk gave the columns, a VAT rate
// "KDV %1" and a comma: pasted into a definition, the columns come back with those captions
// (the comma as ";", as "Raporlarıma Kaydet" writes it) over the same fields and formats.
void TstRprIslemler::alanDuzeniBasliklari()
{
    rpr::Tsqlraporfrm* r = ac(kSatisRaporu);
    QVERIFY(r);
    // "%1", "%2" and "%5" look like the place markers of QString::arg(), and a layout line built
    // with chained arg() calls could fill them in. The comma is the separator of the column lines,
    // so it cannot stay inside a caption.
    const QStringList basliklar{"KDV %1", "Adet, koli", "Kod %2 %5"};
    for (int i = 0; i < basliklar.size(); ++i) {
        // columns() is only read here: the definition is copied, its caption changed, and the
        // whole handed back through setColumnDef().
        grid::ColumnDef c = r->anaModel()->columns()[i];
        c.caption = basliklar[i];
        r->anaModel()->setColumnDef(i, c);
    }
    auto& seam = ui::DialogSeam::instance();
    seam.clear();
    QTest::keyClick(r->DBGrid1, Qt::Key_F11, Qt::ShiftModifier);
    // Copied, because a window opened later would change what last() returns.
    const QStringList duzen = seam.last().details;
    QCOMPARE(duzen.mid(0, 4), (QStringList{"Basla ALANTANIM", "   @TUTAR,90,KDV %1,Kalin,$16777215,$4,",
                                           "   @ADET,60,Adet; koli,Normal,$16777215,,",
                                           "   @KOD,60,Kod %2 %5,Normal,$16777215,,"}));
    QStringList satirlar = kSatisRaporu;
    const qsizetype bas = satirlar.indexOf(QStringLiteral("Basla ALANTANIM"));
    satirlar.remove(bas, satirlar.indexOf(QStringLiteral("Bitir"), bas) - bas + 1);
    // The generated text brings its own "Basla" and "Bitir ALANTANIM" lines and goes in at the
    // same place, so the sections around it do not move.
    for (qsizetype i = 0; i < duzen.size(); ++i)
        satirlar.insert(bas + i, duzen[i]);
    rpr::Tsqlraporfrm* yeni = ac(satirlar);
    QVERIFY(yeni);
    const QStringList beklenen{"KDV %1", "Adet; koli", "Kod %2 %5", "Şehir"};
    for (int i = 0; i < beklenen.size(); ++i)
        QCOMPARE(yeni->kolonBasligi(i), beklenen[i]);
    QCOMPARE(yeni->anaModel()->columns()[1].field, QStringLiteral("ADET"));
    // The generated "$4" is read back as the same four-decimal display format.
    QCOMPARE(yeni->gorunumBicimi(0), QStringLiteral(",0.0000"));
}

// Refreshing must fetch new rows and still keep the sort, the current row number and the totals in
// step.
void TstRprIslemler::yenileme()
{
    rpr::Tsqlraporfrm* r = ac(kSatisRaporu);
    QVERIFY(r);
    r->aktifKolonuSec(0);
    r->BuAlandaTersSralamaYap1Click();
    r->DBGrid1->setCurrentViewRow(2);
    db::Connection& c = tdb_->connection();
    // 1000 is the largest TUTAR, so K6 comes first in the descending sort, while in the query's
    // own order it would be last.
    QVERIFY(c.exec("INSERT INTO rapordeneme (KOD, SEHIR, DURUM, TUTAR, ADET, GRUP) VALUES ('K6', 'BURSA', 'AKTIF', 1000, 1, 'C')"));
    kayit().olaylar.clear();
    QTest::keyClick(r->DBGrid1, Qt::Key_F6);
    // Deleted straight after the refresh and before the comparisons: a failing QCOMPARE leaves the
    // function at once, and K6 would then stay in the shared table. The window goes on showing the
    // rows it has fetched.
    QVERIFY(c.exec("DELETE FROM rapordeneme WHERE KOD='K6'"));
    QCOMPARE(r->Label4->text(), QStringLiteral("6"));
    QCOMPARE(r->anaModel()->rowCount(), 6);
    QCOMPARE(r->DBGrid1->currentIndex().row(), 2);
    QCOMPARE(kod(r, 0), QStringLiteral("K6")); // the order stays
    // 200 from the five rows plus 1000 from K6.
    QCOMPARE(r->kolonToplami(0), 1200.0);
    // The wait display must open before anything else is recorded and close after everything else.
    QCOMPARE(kayit().olaylar.first(), QStringLiteral("bekleme"));
    QCOMPARE(kayit().olaylar.last(), QStringLiteral("bekleme_kapat"));
    // The second title button closes the window and says so.
    QCOMPARE(r->RxSpeedButton2->toolTip(), QStringLiteral("Kapat"));
    QCOMPARE(r->RxSpeedButton1->toolTip(), QStringLiteral("Yenile [F6]"));
}

void TstRprIslemler::alanAcKapat()
{
    rpr::Tsqlraporfrm* r = ac(kSatisRaporu);
    QVERIFY(r);
    auto& seam = ui::DialogSeam::instance();
    // The answer lists the slots that stay visible. Slot 1 is missing, so ADET is hidden together
    // with its total.
    seam.queueResult(1, {}, {0, 2, 3, 4, 5}, QLatin1String(rpr::tur::alanackapat));
    r->alanackapat->trigger();
    QCOMPARE(seam.last().caption, QStringLiteral("Alan Aç/Kapat"));
    QCOMPARE(seam.last().details, (QStringList{"Tutar", "Adet", "Kod", "Şehir", "Durum", "Grup"}));
    QVERIFY(r->DBGrid1->isColumnHidden(1));
    QVERIFY(!r->DBGrid1->isColumnHidden(2));
    QVERIFY(!r->l[1]->isVisible());
    QVERIFY(r->l[0]->isVisible());
    // The label under the column after the hidden one starts where that column is drawn.
    const int x = r->DBGrid1->viewport()->mapTo(r, QPoint(r->DBGrid1->columnViewportPosition(2), 0)).x();
    // The label and the column have different parents, so both positions are converted to the
    // window's coordinates. The label starts one pixel to the left of the column.
    QCOMPARE(r->alttoplampanel->mapTo(r, r->l[2]->pos()).x(), x - 1);
    seam.queueResult(1, {}, {0, 1, 2, 3, 4, 5}, QLatin1String(rpr::tur::alanackapat));
    // A second action opens the same dialog; here it brings the hidden column back.
    r->AlanAKapat2->trigger();
    QVERIFY(!r->DBGrid1->isColumnHidden(1));
    QVERIFY(r->l[1]->isVisible());
}

// A sub-list without its own columns takes the main grid's formats and follows its columns.
void TstRprIslemler::altListe()
{
    QStringList satirlar = kSatisRaporu;
    const QStringList alt{"Basla ALTSQLKOD", "@SELECT SUM(TUTAR) AS TUTAR, SUM(ADET) AS ADET", "@FROM rapordeneme", "Bitir"};
    // The sub-query goes in as a section of its own, before the subtotal section, so it does not
    // fall inside another one.
    const int yer = int(satirlar.indexOf("Basla ALTTOPLAMLAR"));
    for (int i = 0; i < alt.size(); ++i)
        satirlar.insert(yer + i, alt[i]);
    rpr::Tsqlraporfrm* r = ac(satirlar);
    QVERIFY(r);
    QVERIFY(r->DBGrid3->isVisible());
    // The sub-list has no formats of its own: 200 is written with the four decimals of the main
    // grid's TUTAR.
    QCOMPARE(r->DBGrid3->gridModel()->displayText(0, 0), QStringLiteral("200,0000"));
    QCOMPARE(r->DBGrid3->gridModel()->displayText(0, 1), QStringLiteral("50"));
    // One row of 19 pixels, 4 more, and a header as high as the main grid's.
    QCOMPARE(r->DBGrid3->height(), 19 + 4 + r->DBGrid1->horizontalHeader()->sizeHint().height());
    ui::DialogSeam::instance().queueResult(1, {}, {0, 2, 3, 4, 5}, QLatin1String(rpr::tur::alanackapat));
    r->alanackapat->trigger();
    QVERIFY(r->DBGrid3->isColumnHidden(1));
    QVERIFY(!r->DBGrid3->isColumnHidden(0));
    QTest::keyClick(r->DBGrid1, Qt::Key_F9, Qt::ShiftModifier);
    // The window shows the query without the "@" that starts its lines in the definition.
    QCOMPARE(ui::DialogSeam::instance().last().details, (QStringList{alt[1].mid(1), alt[2].mid(1)}));
}

void TstRprIslemler::altToplamlar()
{
    rpr::Tsqlraporfrm* r = ac(kSatisRaporu);
    QVERIFY(r);
    QCOMPARE(r->alttoplampanel->height(), 24);
    struct Etiket {
        int slot;
        bool gorunur;
        QString metin;
    };
    // The expressions are numbered by column from 01, so "03" belongs to slot 2. KOLON1 and KOLON2
    // stand for the totals of the first two columns: 200 + 50 = 250 and 50 / 20 = 2.5. SEHIR has
    // neither a total nor an expression, so its label is hidden.
    const QList<Etiket> etiketler{
        {0, true, "200,0000"}, // ",0.0000"
        {1, true, "50"},
        {2, true, "250"},      // KOLON1+KOLON2
        {3, false, {}},
        {4, true, "2,5"},      // KOLON2/20: decimal literals, no integer division
        {5, true, "0"},        // failing expression
    };
    for (const Etiket& e : etiketler) {
        QCOMPARE(r->l[e.slot]->isVisible(), e.gorunur);
        if (e.gorunur)
            QCOMPARE(r->l[e.slot]->text(), e.metin);
    }
    QCOMPARE(r->l[0]->width(), r->DBGrid1->columnWidth(0));

    // Only the second column of "01" is totalled.
    rpr::Tsqlraporfrm* iki = ac(degistir(kSatisRaporu, "ALTTOPLAMLAR", "01"));
    QVERIFY(iki);
    QVERIFY(!iki->l[0]->isVisible());
    QVERIFY(iki->l[1]->isVisible());
    QCOMPARE(iki->l[1]->text(), QStringLiteral("50"));
    // A column that is not totalled counts as 0 in an expression.
    QCOMPARE(iki->l[2]->text(), QStringLiteral("50")); // 0 + 50
}

void TstRprIslemler::altToplamDegistir()
{
    QStringList satirlar = degistir(kSatisRaporu, "ALTTOPLAMLAR", "01");
    // Cuts the expression section out, up to the start of the next one. Otherwise KOD's label
    // would be visible because of its expression and could not show that the total was refused.
    satirlar.erase(satirlar.begin() + satirlar.indexOf("Basla ALTTOPLAMLAR"), satirlar.begin() + satirlar.indexOf("Basla RENKLENDIRME"));
    rpr::Tsqlraporfrm* r = ac(satirlar);
    QVERIFY(r);
    r->aktifKolonuSec(0);
    r->KolonaAltToplamAl1Click();
    // One character per column, 20 in all; the command sets the character of the active column.
    QCOMPARE(r->altToplamBayraklari(), QStringLiteral("11") + QString(18, QLatin1Char('0')));
    QCOMPARE(r->l[0]->text(), QStringLiteral("200,0000"));
    kayit().olaylar.clear();
    r->aktifKolonuSec(2);
    r->KolonaAltToplamAl1Click();
    QCOMPARE(r->altToplamBayraklari(), QStringLiteral("11") + QString(18, QLatin1Char('0')));
    QVERIFY(!r->l[2]->isVisible());
    QCOMPARE(kayit().olaylar.filter("kritik:"), QStringList{"kritik:Kod Kolonunda Alt Toplam Alınamıyor!"});
    // The command is a toggle, so calling it on both totalled columns switches them off.
    r->aktifKolonuSec(1);
    r->KolonaAltToplamAl1Click();
    r->aktifKolonuSec(0);
    r->KolonaAltToplamAl1Click();
    // Without totals the panel shrinks to 2 pixels, yet altToplamlarVar() stays true. It must not
    // be read as "some column is totalled at the moment".
    QCOMPARE(r->alttoplampanel->height(), 2);
    QVERIFY(r->altToplamlarVar());
}

void TstRprIslemler::grupluAltToplamlar()
{
    rpr::Tsqlraporfrm* r = ac(kSatisRaporu);
    QVERIFY(r);
    QVERIFY(!r->DBGrid4->isVisible());
    auto& seam = ui::DialogSeam::instance();
    // The slots chosen for grouping and for summing, the number of grouped rows expected, and the
    // content of the first one.
    struct Durum {
        QList<int> grup, toplam;
        int satirlar;
        QString ilkSatir;  // grouped row 0: GRUP text and TUTAR sum
    };
    // Without a grouping field everything falls into one row with an empty GRUP. Grouped by GRUP,
    // A has 100 + 50 + 0 = 150 and AB has 50. With DURUM added, A splits into AKTIF 100 and İPTAL
    // 50, while AB has only AKTIF rows.
    const QList<Durum> durumlar{
        {{}, {0, 1}, 1, "|200"},
        {{5}, {0}, 2, "A|150"},
        {{5, 4}, {0}, 3, "A|100"}, // A+AKTIF, A+İPTAL, AB+AKTIF
    };
    for (const Durum& d : durumlar) {
        QVariantList toplam;
        for (int t : d.toplam)
            toplam << t;
        // The dialog's answer has two parts: the summed slots travel as the value, the grouping
        // slots as the list of indexes.
        seam.queueResult(1, toplam, d.grup, QLatin1String(rpr::tur::alttoplam));
        r->menu_gruplualttoplam->trigger();
        QVERIFY(r->DBGrid4->isVisible());
        QCOMPARE(r->rxg().recordCount(), d.satirlar);
        // The grouped rows keep the report's column positions, so slot numbers work here as well;
        // an additional field "F6" follows the six columns.
        QCOMPARE(r->rxg().fieldNames().value(0), QStringLiteral("TUTAR"));
        QCOMPARE(r->rxg().fieldNames().value(6), QStringLiteral("F6"));
        QCOMPARE(db::Dataset::toText(r->rxg().valueAt(0, 5)) + QLatin1Char('|')
                     + QString::number(r->rxg().valueAt(0, 0).toDouble()),
                 d.ilkSatir);
    }
    QCOMPARE(seam.last().details, (QStringList{"Tutar", "Adet", "Kod", "Şehir", "Durum", "Grup"}));
    QCOMPARE(r->grupluModel()->displayText(0, 0), QStringLiteral("100,0000")); // the slot's format
    // Three grouped rows of 19 pixels, with the same 4 pixels and header height as the sub-list.
    QCOMPARE(r->DBGrid4->height(), 3 * 19 + 4 + r->DBGrid1->horizontalHeader()->sizeHint().height());

    // A value filter recomputes the grouped sums over the rows that pass.
    r->aktifKolonuSec(4);
    seam.queueResult(1, QStringLiteral("AKTIF"), {}, QLatin1String(rpr::tur::suzgec));
    r->BuAlandaSzmeYap1Click();
    // The last grouping, GRUP with DURUM, is still in force. The AKTIF rows K1, K3 and K4 form two
    // groups.
    QCOMPARE(r->rxg().recordCount(), 2);

    // "Alt Toplam İptal [Del]" hides the grid.
    seam.queueResult(2, QVariantList{0}, {5}, QLatin1String(rpr::tur::alttoplam));
    r->menu_gruplualttoplam->trigger();
    QVERIFY(!r->DBGrid4->isVisible());
    QVERIFY(!r->grupluAltToplamAcik());

    // A text summed field fails: the message, the grid hidden, the column subtotals stay.
    kayit().olaylar.clear();
    // Slot 2 is KOD, a text column, which cannot be summed.
    seam.queueResult(1, QVariantList{2}, {5}, QLatin1String(rpr::tur::alttoplam));
    r->menu_gruplualttoplam->trigger();
    QCOMPARE(kayit().olaylar.filter("kritik:"), QStringList{"kritik:Gruplu Alt Toplam Uygulanamıyor!"});
    QVERIFY(!r->DBGrid4->isVisible());
    QVERIFY(!r->grupluAltToplamAcik());
    QVERIFY(r->l[0]->isVisible());

    // Started from the definition's keys.
    QStringList satirlar = kSatisRaporu;
    // Inserted right after the title line, among the keys and before the first section. The field
    // lists end each name with "|".
    satirlar.insert(1, "GRUPLUALTTOPLAMVAR=Evet");
    satirlar.insert(1, "GRUPLUALTTOPLAMGRUPLANANALANLAR=GRUP|");
    satirlar.insert(1, "GRUPLUALTTOPLAMTOPLANANALANLAR=TUTAR|ADET|");
    rpr::Tsqlraporfrm* tanimli = ac(satirlar);
    QVERIFY(tanimli);
    QVERIFY(tanimli->DBGrid4->isVisible());
    QCOMPARE(tanimli->rxg().recordCount(), 2);
    // The dialog shows the definition's choice.
    seam.clear();
    // Cancelling must leave the grouping from the definition as it is.
    seam.queueResult(0, {}, {}, QLatin1String(rpr::tur::alttoplam));
    tanimli->menu_gruplualttoplam->trigger();
    QCOMPARE(tanimli->rxg().recordCount(), 2);
}

// The filter dialog by itself: typing looks for the first value with that beginning, the arrow
// keys walk through the list, and Return accepts what stands in the box.
void TstRprIslemler::suzgecPenceresi()
{
    rpr::Tsqlraporsuzfrm f({"izmir", "ANKARA", "AB", "ANTALYA"});
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCOMPARE(f.windowTitle(), QStringLiteral("Rapor Süzgeci"));
    QVERIFY(f.MaskEdit1->text().isEmpty());
    QTest::keyClicks(f.MaskEdit1, QStringLiteral("an"));
    // The values stay in the order given. "an" stops at ANKARA in row 1, the first match; adding
    // "t" moves on to ANTALYA in row 3.
    QCOMPARE(f.DBGrid2->currentIndex().row(), 1);
    QTest::keyClicks(f.MaskEdit1, QStringLiteral("t"));
    QCOMPARE(f.DBGrid2->currentIndex().row(), 3);
    // From row 3 up to row 2; the arrow key also copies the value into the box.
    QTest::keyClick(f.MaskEdit1, Qt::Key_Up);
    QCOMPARE(f.MaskEdit1->text(), QStringLiteral("AB"));
    // Shortens "AB" to "A", which is not in the list, so that typed text and listed value differ
    // when Return is pressed.
    QTest::keyClick(f.MaskEdit1, Qt::Key_Backspace);
    QTest::keyClick(f.MaskEdit1, Qt::Key_Return);
    QCOMPARE(f.result(), 1);
    QCOMPARE(f.MaskEdit1->text(), QStringLiteral("A")); // the typed text, not the listed value

    rpr::Tsqlraporsuzfrm iptal({"A"});
    iptal.show();
    QVERIFY(QTest::qWaitForWindowExposed(&iptal));
    QTest::keyClick(iptal.MaskEdit1, Qt::Key_Escape);
    QCOMPARE(iptal.result(), 0);
}

// Delete closes the dialog with its own result and clears the ticks in c2, while those in c1
// remain.
void TstRprIslemler::altToplamPenceresi()
{
    rpr::Tsqlraporalttoplamfrm f(nullptr, {"Tutar", "Adet"}, {true, false}, {false, true});
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCOMPARE(f.c2->item(1)->checkState(), Qt::Checked);
    QTest::keyClick(&f, Qt::Key_Delete);
    QCOMPARE(f.result(), int(rpr::Tsqlraporalttoplamfrm::AltToplamIptal));
    QCOMPARE(f.c2->item(1)->checkState(), Qt::Unchecked);
    QCOMPARE(f.c1->item(0)->checkState(), Qt::Checked);
}

void TstRprIslemler::ekranGoruntuleri()
{
    QStringList satirlar = kSatisRaporu;
    satirlar.insert(1, "GRUPLUALTTOPLAMVAR=Evet");
    satirlar.insert(1, "GRUPLUALTTOPLAMGRUPLANANALANLAR=GRUP|");
    satirlar.insert(1, "GRUPLUALTTOPLAMTOPLANANALANLAR=TUTAR|ADET|");
    rpr::Tsqlraporfrm* r = ac(satirlar);
    QVERIFY(r);
    // Leaves the four rows with an "A" in the city or the code, all but K2, so the picture shows a
    // filtered grid along with grouped totals.
    r->arama_edit->setText(QStringLiteral("A"));
    r->DBGrid1->setCurrentViewRow(2);
    const QString klasor = resimKlasoru();
    QVERIFY(r->grab().toImage().save(klasor + QStringLiteral("/rapor_islemleri.png")));

    // QVERIFY returns only from the lambda: a picture that fails is counted as a failure, and the
    // following ones are still taken.
    const auto kaydet = [&](QWidget& w, const char* ad) {
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.grab().toImage().save(klasor + QLatin1Char('/') + QLatin1String(ad)));
    };
    // The ticks repeat the definition above: grouped by GRUP, summed over TUTAR and ADET.
    rpr::Tsqlraporalttoplamfrm alt(nullptr, {"Tutar", "Adet", "Kod", "Şehir", "Durum", "Grup"},
                                   {false, false, false, false, false, true}, {true, true, false, false, false, false});
    kaydet(alt, "alt_toplam.png");
    rpr::Tsqlraporsuzfrm suz({"ANKARA", "izmir", "İSTANBUL YOLU", "AB"});
    kaydet(suz, "rapor_suzgeci.png");
    rpr::Tsqlraporalanackapatfrm alan(&ana_, {"Tutar", "Adet", "Kod", "Şehir"}, {true, false, true, true});
    kaydet(alan, "alan_ac_kapat.png");
    rpr::Tsqlraporyardimfrm yardim(&ana_, {"Satışların listesi.", "F5 ile kriterler değiştirilir."});
    kaydet(yardim, "rapor_yardim.png");
    rpr::Tsqlraporkodfrm kod(&ana_, QStringLiteral("Rapor SQL Kodu - Satışlar"), r->anaSorguSatirlari());
    kaydet(kod, "rapor_sql_kodu.png");
}

// Supplies main() with a QApplication, which the widgets need. The moc file has to be included
// below it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TstRprIslemler)
#include "tst_rpr_islemler.moc"
