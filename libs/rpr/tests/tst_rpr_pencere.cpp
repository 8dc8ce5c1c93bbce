// The report engine through its exports on both engines: openers and first lines, the window
// lists, close-all and the host callbacks, criteria, the opened window and the query-error path,
// with a recording dialogs-library table and the dialog seam scripted. Screenshots as PNG files.
#include "kayitli_scm.h"
#include "rapor_dosyasi.h"
#include "rapor_penceresi_testi.h"
#include "rpr/rapor_diyaloglari.h"
#include "rapor_gorunumu.h"
#include "rapor_kutuphanesi.h"
#include "raporlamamdifrm.h"
#include "rpr/velt_rpr.h"
#include "scm_baglari.h"
#include "sqlraporfrm.h"
#include "sqlraporhatafrm.h"

#include "db/dialect.h"
#include "dbupdate/firm_test_database.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "text/cp1254.h"
#include "ui/dialog_seam.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLibrary>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

using kayitli_scm::kayit;

namespace {

// Drives the report library through its exported functions and checks the windows, lists and
// messages that come out. A test takes the lines of this sample report, changes some, writes them
// to a file through yaz() and opens it through ac(); a null answer means that no window was
// opened. Messages and criteria dialogs do not wait for a user: kayit() records them and supplies
// the answers, and ui::DialogSeam keeps the error dialogs. The database and the main window serve
// the whole run, while init() and cleanup() renew the recordings and close the windows around each
// test row.
const QStringList kCariRaporu{
    "<VELTTicari Rapor Tanımı>", "RAPORISIM=Cari Rapor", "FORMBASLIK=Cari Listesi", "RAPORACIKLAMA=Carilerin listesi",
    "FORMENI=420", "ALTTOPLAMLAR=00100",
    "Basla ACIKLAMALAR", "@Ünvan $SQL_Unvan", ">>SQL_Unvan@Seçili $evet", "Bitir",
    "Basla ALANTANIM", "@CHKOD,80,Kod,Kalin", "@CHUNVAN,200,Ünvan,Normal", "@ISKONTO1,70,İskonto,Normal,AcikGri,$2", "Bitir",
    "Basla SQLKOD", "@SELECT CHKOD, CHUNVAN, ISKONTO1 FROM chtanim", "@WHERE CHKOD LIKE 'T%'", "",
    ">>SQL_Unvan@AND CHUNVAN=SQL_Unvan", "@ORDER BY CHKOD", "Bitir",
    "Basla PARAMETRELER", "@SQL_Unvan,Ünvan,Metin,'',Hepsi", "Bitir PARAMETRELER", "Bitir Rapor"};

// Collects what the two bar callbacks were told, in call order. It travels as the untyped context
// pointer, so it must still exist whenever a registered callback can run.
struct BarKaydi {
    QStringList olaylar;
};

void barEkle(void* b, QWidget* f) { static_cast<BarKaydi*>(b)->olaylar << QStringLiteral("ekle:") + f->objectName(); }
void barKaldir(void* b, QWidget* f) { static_cast<BarKaydi*>(b)->olaylar << QStringLiteral("kaldir:") + f->objectName(); }
// Throws an int and not a std::exception, so a handler written only for standard exceptions would
// not catch it.
void firlat(void*, QWidget*) { throw 42; }

// Gives null when the window is of another class or when w itself is null, so callers check w
// first.
rpr::Tsqlraporfrm* rapor(QWidget* w) { return qobject_cast<rpr::Tsqlraporfrm*>(w); }

// The pictures go beside the test program. mkpath also succeeds when the folder is already there,
// so repeated runs write to the same place.
QString resimKlasoru()
{
    const QString k = QCoreApplication::applicationDirPath() + QStringLiteral("/rpr_ekran_goruntuleri");
    QDir().mkpath(k);
    return k;
}

} // namespace

// The database, the main window and the temporary folder used below are inherited from
// RaporPenceresiTesti; only the file counter belongs to this class.
class TstRprPencere : public RaporPenceresiTesti {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void disaAktarimlar();
    void baglantisizAcilis();
    void ilkSatirlar_data();
    void ilkSatirlar();
    void pencereListeleriVeKapatma();
    void karartma();
    void kriterler();
    void kriterIptal();
    void acilanPencere();
    void pencereOlculeri_data();
    void pencereOlculeri();
    void donusumHatasi();
    void sorguHatasi();
    void tarihKriteri_data();
    void tarihKriteri();
    void merkezAdindaVirgul();
    void ekranGoruntuleri();

private:
    QString yaz(const QString& ad, const QStringList& satirlar);
    QWidget* ac(const QStringList& satirlar, const QStringList& onAyarlar = {});

    // Raised before each use by ac(), so the reports become rapor1.velt, rapor2.velt and so on,
    // and no test reads a file left by an earlier one.
    int dosyaNo_ = 0;
};

// Builds the data once for all tests, which may read these rows but must not change them: later
// tests count on exactly three customers whose code starts with T.
void TstRprPencere::initTestCase()
{
    VELT_OPEN_FIRM_DATABASE(tdb);
    tdb_ = std::move(tdb);
    db::Connection& c = tdb_->connection();
    const QStringList alanlar{"CHKOD", "CHUNVAN", "ISKONTO1"};
    QVERIFY(c.insert("chtanim", alanlar, {"T1", "Ahmet Yılmaz", 1.5}) > 0);
    // The apostrophe in this name and the comma in the next are needed: the first must be doubled
    // in SQL text, the second must not split a criterion whose parts are separated by commas.
    QVERIFY(c.insert("chtanim", alanlar, {"T2", "O'Brien", 2.0}) > 0);
    QVERIFY(c.insert("chtanim", alanlar, {"T3", "Zeynep, Ltd.", 3.25}) > 0);
    // Movements around a date range of 01.12.2026 - 31.12.2026, times of day included.
    const db::Dialect& d = c.dialect();
    // The type name for a date with time differs between engines, so it is taken from the dialect;
    // the rest of the statement is common to both.
    QVERIFY2(c.exec(QStringLiteral("CREATE TABLE rprhareket (ID integer, TARIH %1, TUTAR numeric(18,2))")
                        .arg(d.columnType(QStringLiteral("datetime")))),
             qPrintable(c.lastError()));
    // The moments sit right at the edges of December: one minute before it, its first instant, the
    // middle, its last half minute, and the first instant of January. The ids run from 1 to 5 in
    // this order.
    const QList<QDateTime> anlar{{{2026, 11, 30}, {23, 59}}, {{2026, 12, 1}, {0, 0}}, {{2026, 12, 15}, {10, 30}},
                                 {{2026, 12, 31}, {23, 59, 30}}, {{2027, 1, 1}, {0, 0}}};
    for (int i = 0; i < anlar.size(); ++i)
        QVERIFY2(c.exec(QStringLiteral("INSERT INTO rprhareket VALUES (?, ?, ?)"), {i + 1, anlar[i], 1234.5 * (i + 1)}),
                 qPrintable(c.lastError()));
    ana_.setObjectName(QStringLiteral("ana"));
    anaPencereyiVer();
}

// QtTest calls this before every test function and again before every data row, so recorded events
// and scripted answers do not carry over.
void TstRprPencere::init()
{
    kayitli_scm::pencereTestiKur(tdb_->connection());
}

// Windows are closed while the callbacks are still registered, then both callbacks are set to null
// so that the next test starts without a host bar.
void TstRprPencere::cleanup()
{
    pencereleriKapat();
    VELT_RPR_ayar_formlisteeklefonksiyon(nullptr, nullptr);
    VELT_RPR_ayar_formlistekaldirfonksiyon(nullptr, nullptr);
}

void TstRprPencere::cleanupTestCase() { veritabaniniKapat(); }

// An empty path means that writing failed; the opener then meets a file that cannot be opened.
QString TstRprPencere::yaz(const QString& ad, const QStringList& satirlar)
{
    const QString yol = klasor_.filePath(ad);
    return rapor_dosyasi::yaz(yol, satirlar) ? yol : QString();
}

// The presets use the form name, SQL value, shown text and, optionally, type. Without presets the
// criteria dialog is asked, and its answer must have been put in kayit() beforehand.
QWidget* TstRprPencere::ac(const QStringList& satirlar, const QStringList& onAyarlar)
{
    const QString yol = yaz(QStringLiteral("rapor%1.velt").arg(++dosyaNo_), satirlar);
    // Kept in a variable because the call receives only a pointer into these bytes.
    const QByteArray ad = yol.toUtf8();
    return VELT_RPR_raporac_dosyadan_parametreli(ad.constData(), &onAyarlar);
}

// Looks the functions up by name in the built library file. Linking alone would not show that a
// host which loads the library at run time can find them.
void TstRprPencere::disaAktarimlar()
{
    QLibrary kutuphane(QStringLiteral(VELT_RPR_FILE));
    QVERIFY2(kutuphane.load(), qPrintable(kutuphane.errorString()));
    const char* adlar[] = {
        "VELT_RPR_handle", "VELT_RPR_ayar_adoconn", "VELT_RPR_ayar_varsayilankayitdizin", "VELT_RPR_ayar_altdosyalardizin",
        "VELT_RPR_ayar_firmaisim", "VELT_RPR_ayar_arkaform", "VELT_RPR_ayar_srm_liste", "VELT_RPR_ayar_srm_no",
        "VELT_RPR_ayar_srm_aciklama", "VELT_RPR_ayar_srm_calismasekli", "VELT_RPR_ayar_islemacfonksiyon",
        "VELT_RPR_ayar_formlisteeklefonksiyon", "VELT_RPR_ayar_formlistekaldirfonksiyon",
        "VELT_RPR_ayar_formlistegetirfonksiyon", "VELT_RPR_ayar_epostagonderfonksiyon",
        "VELT_RPR_ayar_formlistefonksiyonlari", "VELT_RPR_raporac_dosyadan", "VELT_RPR_raporac_dosyadan_parametreli",
        "VELT_RPR_raporac_dosyadan_tekrarlamali", "VELT_RPR_raporac_dosyadan_tekrarlamali_parametreli",
        "VELT_RPR_raporac_bellekten_parametreli", "VELT_RPR_raporac2_serbestsorgu", "VELT_RPR_raporac2_parametrelerden",
        "VELT_RPR_grafikac1", "VELT_RPR_raporlama_ac", "VELT_RPR_rapor_tumunukapat", "VELT_RPR_ver_surum"};
    // Guards the list itself: a name removed by accident would otherwise just go unchecked.
    QCOMPARE(int(std::size(adlar)), 27);
    for (const char* ad : adlar)
        QVERIFY2(kutuphane.resolve(ad), ad);
    QCOMPARE(QString::fromUtf8(VELT_RPR_ver_surum()), QStringLiteral("5.21"));
    // The browser: one at a time, a second call brings it up and answers null.
    QWidget* tarayici = VELT_RPR_raporlama_ac("SQLRep");
    QVERIFY(tarayici);
    QVERIFY(!VELT_RPR_raporlama_ac("SQLRep"));
    tarayici->close();
    QStringList sql{"SELECT 1"};
    QVERIFY(VELT_RPR_raporac2_serbestsorgu("Sorgu", &sql));
}

// With no connection the opener answers null and reports twice: a critical message with the
// reason, and the SQL error dialog with the query it could not run. The next init() hands the
// connection over again.
void TstRprPencere::baglantisizAcilis()
{
    VELT_RPR_ayar_adoconn(nullptr);
    QVERIFY(!ac(kCariRaporu, {"SQL_Unvan,'',Hepsi"}));
    QVERIFY(kayit().olaylar.contains(QStringLiteral("kritik:Sorgu Hatası! (Veritabanı bağlantısı yok)")));
    const ui::ShownDialog hata = ui::DialogSeam::instance().last();
    QCOMPARE(hata.kind, QLatin1String(rpr::tur::sqlhata));
    QCOMPARE(hata.caption, QStringLiteral("VELT-SQL Hata Raporu"));
    QVERIFY(hata.details.first().startsWith(QStringLiteral("SELECT CHKOD")));
}

// The first line has to match exactly, so one blank at its end or small letters are enough to
// refuse the file.
void TstRprPencere::ilkSatirlar_data()
{
    QTest::addColumn<QString>("ilkSatir");
    QTest::addColumn<bool>("acilir");
    QTest::newRow("VELTTicari") << "<VELTTicari Rapor Tanımı>" << true;
    QTest::newRow("SatışTakip") << "<VELT SatışTakip Rapor Tanımı>" << true;
    QTest::newRow("sonda boşluk") << "<VELTTicari Rapor Tanımı> " << false;
    QTest::newRow("küçük harf") << "<veltticari rapor tanımı>" << false;
}

void TstRprPencere::ilkSatirlar()
{
    QFETCH(QString, ilkSatir);
    QFETCH(bool, acilir);
    QStringList satirlar = kCariRaporu;
    satirlar[0] = ilkSatir;
    const int once = rpr::kutuphane().duzRaporlar.sayi();
    QWidget* w = ac(satirlar, {"SQL_Unvan,'',Hepsi"});
    QCOMPARE(w != nullptr, acilir);
    // The list grows by one for a refused report too: the entry is made before the content is
    // judged. A file that cannot be opened at all, checked below, adds none.
    QCOMPARE(rpr::kutuphane().duzRaporlar.sayi(), once + 1);
    if (acilir)
        QVERIFY(w->isVisible());
    else
        QCOMPARE(kayit().olaylar.filter(QStringLiteral("kritik:")), QStringList{"kritik:Dosya içeriği tanınmıyor!!"});

    // A missing file: a critical box and no window, before any window is made.
    kayit().olaylar.clear();
    QVERIFY(!VELT_RPR_raporac_dosyadan(qPrintable(klasor_.filePath(QStringLiteral("yok.velt")))));
    QCOMPARE(kayit().olaylar.filter(QStringLiteral("kritik:Rapor dosyası açılamıyor")).size(), 1);
    QCOMPARE(rpr::kutuphane().duzRaporlar.sayi(), once + 1);
}

// Follows windows through the library's list and the host's bar. List positions are counted from
// the size at the start, because entries of earlier tests stay in the list.
void TstRprPencere::pencereListeleriVeKapatma()
{
    BarKaydi bar;
    VELT_RPR_ayar_formlisteeklefonksiyon(barEkle, &bar);
    VELT_RPR_ayar_formlistekaldirfonksiyon(barKaldir, &bar);
    rpr::PencereListesi& liste = rpr::kutuphane().duzRaporlar;
    const int once = liste.sayi();
    const QString yol = yaz(QStringLiteral("iki.velt"), kCariRaporu);
    const QStringList onAyar{"SQL_Unvan,'',Hepsi"};
    // QPointer turns null when its window is destroyed, which is how the test tells a deleted
    // window from a merely hidden one.
    QPointer<QWidget> bir = VELT_RPR_raporac_dosyadan_parametreli(qPrintable(yol), &onAyar);
    QPointer<QWidget> iki = VELT_RPR_raporac_dosyadan_parametreli(qPrintable(yol), &onAyar);
    QVERIFY(bir && iki && bir != iki);
    QCOMPARE(liste.sayi(), once + 2);
    QCOMPARE(bar.olaylar, (QStringList{"ekle:Tsqlraporfrm", "ekle:Tsqlraporfrm"}));
    QCOMPARE(bir->parentWidget(), &ana_);
    // The main window owns the report, yet the report is a top-level window and not a panel inside
    // it.
    QVERIFY(bir->isWindow());

    // One closed by hand, then close-all: both gone, both entries closed, remove called twice.
    bir->close();
    // Closing only schedules the deletion. No event loop is running here, so the pending deletions
    // are carried out by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!bir);
    // A closed report keeps its position and is marked as closed, so the other one is still found
    // at once + 1.
    QVERIFY(liste.kapandi(once));
    QVERIFY(!liste.kapandi(once + 1));
    VELT_RPR_rapor_tumunukapat();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!iki);
    QVERIFY(liste.kapandi(once + 1));
    QCOMPARE(bar.olaylar.filter(QStringLiteral("kaldir:")).size(), 2);
    VELT_RPR_rapor_tumunukapat(); // nothing left: does nothing

    // Without the bar flag no registration; a throwing callback changes nothing.
    bar.olaylar.clear();
    rpr::kutuphane().cubugaEkle = false;
    QPointer<QWidget> uc = VELT_RPR_raporac_dosyadan_parametreli(qPrintable(yol), &onAyar);
    // The flag belongs to the shared library object, so it is put back before the next check; a
    // failing QVERIFY leaves the function at that point.
    rpr::kutuphane().cubugaEkle = true;
    QVERIFY(uc);
    // A window that was never added to the bar must not be reported as removed either, so the
    // recording stays empty after its deletion.
    delete uc;
    QVERIFY(bar.olaylar.isEmpty());
    // From here the host throws on both calls: the window must still open and show, and its
    // deletion must go through.
    VELT_RPR_ayar_formlisteeklefonksiyon(firlat, nullptr);
    VELT_RPR_ayar_formlistekaldirfonksiyon(firlat, nullptr);
    QPointer<QWidget> dort = VELT_RPR_raporac_dosyadan_parametreli(qPrintable(yol), &onAyar);
    QVERIFY(dort && dort->isVisible());
    delete dort;
}

// Dimming on before every criteria dialog and critical box, off before every information box.
void TstRprPencere::karartma()
{
    rpr::scm_mesaj_tamam(QStringLiteral("bilgi"));
    rpr::scm_mesaj_kritikdur(QStringLiteral("dur"));
    // Sets the answer for the single criterion of the sample report, so the dialog counts as
    // accepted and the report opens.
    kayit().parametreCevabi = {"'',Hepsi"};
    QVERIFY(ac(kCariRaporu));
    const QStringList& o = kayit().olaylar;
    for (int i = 0; i < o.size(); ++i) {
        if (o[i].startsWith(QLatin1String("tamam:")))
            QCOMPARE(o.value(i - 1), QStringLiteral("transparan:0"));
        if (o[i].startsWith(QLatin1String("kritik:")) || o[i].startsWith(QLatin1String("parametre:")))
            QCOMPARE(o.value(i - 1), QStringLiteral("transparan:1"));
    }
    // Makes sure the loop really met a criteria dialog; with none recorded its checks would pass
    // without testing anything.
    QCOMPARE(o.filter(QStringLiteral("parametre:")).size(), 1);
}

// Adds a criterion with a choice list and compares what the dialog receives with what the report
// makes of the answers.
void TstRprPencere::kriterler()
{
    QStringList satirlar = kCariRaporu;
    // The position is looked up again for each insertion, so the new lines land before the end of
    // the section in the order written here.
    satirlar.insert(satirlar.indexOf("Bitir PARAMETRELER"), "@SQL_Tip,Tip,TekliSecim,1,A");
    satirlar.insert(satirlar.indexOf("Bitir PARAMETRELER"), ">>>A");
    satirlar.insert(satirlar.indexOf("Bitir PARAMETRELER"), ">>>B");
    satirlar.insert(satirlar.indexOf("Bitir PARAMETRELER"), ">>>//");
    // An answer holds the SQL value, a comma and the shown text. The apostrophe is doubled in the
    // first and single in the second.
    kayit().parametreCevabi = {"'O''Brien',O'Brien", "1,A"};
    QWidget* w = ac(satirlar);
    QVERIFY(w);
    QCOMPARE(kayit().olaylar.filter(QStringLiteral("parametre:")), QStringList{"parametre:Rapor Kriterleri|Cari Rapor|1"});
    QCOMPARE(kayit().parametreTanimlar, (QStringList{"SQL_Unvan,Ünvan,Metin,'',Hepsi", "SQL_Tip,Tip,TekliSecim,1,A"}));
    QCOMPARE(kayit().parametreDegerler, (QStringList{"'',Hepsi", "1,A"}));
    // Choices go to the dialog between a start and an end line that name their criterion. The
    // ">>>" marks are taken off and the "//" line is not passed on.
    QCOMPARE(kayit().parametreIcMetinler, (QStringList{"Basla SQL_Tip", "A", "B", "Bitir SQL_Tip"}));
    rpr::Tsqlraporfrm* r = rapor(w);
    QCOMPARE(r->anaVeri().recordCount(), 1);
    QCOMPARE(r->anaVeri().valueAt(0, 1).toString(), QStringLiteral("O'Brien"));
    // The query line marked >>SQL_Unvan@ is used because the criterion has a value, and the name
    // in it is replaced by the SQL text with its doubled apostrophe.
    QVERIFY(r->anaSorguSatirlari().contains(QStringLiteral("AND CHUNVAN='O''Brien'")));
    QVERIFY(r->Panel6->isVisible());
    // Both description lines of the report are shown now that a name is chosen: 2 * 19 + 4 = 42
    // pixels.
    QCOMPARE(r->Panel6->height(), 2 * 19 + 4);
    QCOMPARE(r->DBGrid2->gridModel()->displayText(0, 1), QStringLiteral("O'Brien"));

    // Every parameter preset: no dialog, the report runs at once.
    kayit().olaylar.clear();
    // The comma inside the quotes belongs to the value. Split there, the name would be cut to
    // 'Zeynep and customer T3 would not be found.
    QWidget* hepsi = ac(kCariRaporu, {"SQL_Unvan,'Zeynep, Ltd.',Zeynep,Metin"});
    QVERIFY(hepsi);
    QVERIFY(kayit().olaylar.filter(QStringLiteral("parametre:")).isEmpty());
    QCOMPARE(rapor(hepsi)->anaVeri().recordCount(), 1);
    QCOMPARE(rapor(hepsi)->anaVeri().valueAt(0, 0).toString(), QStringLiteral("T3"));
}

void TstRprPencere::kriterIptal()
{
    rpr::PencereListesi& liste = rpr::kutuphane().duzRaporlar;
    // An empty answer list stands for a cancelled dialog.
    kayit().parametreCevabi = {};
    QVERIFY(!ac(kCariRaporu));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The cancelled report still took a place in the list; it must be marked as closed and hold no
    // window once the pending deletion has run.
    QVERIFY(liste.kapandi(liste.sayi() - 1));
    QVERIFY(!liste.pencere(liste.sayi() - 1));
}

// Checks a normal report with its one criterion left at Hepsi: texts, number of rows, formatted
// cells, and the query as it was really sent.
void TstRprPencere::acilanPencere()
{
    QWidget* w = ac(kCariRaporu, {"SQL_Unvan,'',Hepsi,Metin"});
    QVERIFY2(w, qPrintable(kayit().olaylar.join('\n')));
    rpr::Tsqlraporfrm* r = rapor(w);
    QCOMPARE(r->windowTitle(), QStringLiteral("Cari Listesi"));
    QCOMPARE(r->Label1->text(), QStringLiteral("Carilerin listesi"));
    QCOMPARE(r->Label4->text(), QStringLiteral("3"));
    QVERIFY(!r->Label5->text().contains(QLatin1Char('.')));
    QCOMPARE(r->anaModel()->rowCount(), 3);
    QCOMPARE(r->anaModel()->displayText(1, 1), QStringLiteral("O'Brien"));
    // The $2 at the end of the column's definition gives two decimals, so 2.0 shows as 2,00.
    QCOMPARE(r->anaModel()->displayText(1, 2), QStringLiteral("2,00"));
    QCOMPARE(r->anaModel()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("İskonto"));
    // The sample query contains an empty line on purpose; it must be gone from the lines that were
    // run.
    for (const QString& s : r->anaSorguSatirlari())
        QVERIFY2(!s.trimmed().isEmpty(), "blank SQL line");
    // With the empty value '' the marked condition is left out. Had it stayed, the query would
    // look for customers without a name and return none.
    QVERIFY(!r->anaSorguSatirlari().join(' ').contains(QLatin1String("CHUNVAN=")));
    QVERIFY(r->kriterdegistir->isEnabled());
    QCOMPARE(r->alttoplampanel->height(), 24);
    QVERIFY(!r->DBGrid3->isVisible());
    // The summary panel keeps only the rows whose conditions hold.
    QCOMPARE(r->DBGrid2->gridModel()->rowCount(), 1);
    QCOMPARE(r->DBGrid2->gridModel()->displayText(0, 1), QStringLiteral("Hepsi"));
    // Up to three decimals with a comma, zeros at the end dropped: 0.1234 becomes 0,123 and 1.0
    // becomes 1.
    QCOMPARE(QString(rpr::sureMetni(0.25)), QStringLiteral("0,25"));
    QCOMPARE(QString(rpr::sureMetni(1.0)), QStringLiteral("1"));
    QCOMPARE(QString(rpr::sureMetni(0.1234)), QStringLiteral("0,123"));
}

void TstRprPencere::pencereOlculeri_data()
{
    QTest::addColumn<QStringList>("degisiklik"); // key lines put first, section lines removed
    QTest::addColumn<int>("genislik");
    QTest::addColumn<int>("altToplam");
    QTest::addColumn<bool>("tamEkran");
    QTest::addColumn<bool>("kriterDegisir");
    // A column takes its defined width plus one pixel, and 37 more are added for the window: 81 +
    // 201 + 71 + 37 = 390. The subtotal flags 00100 give a panel 24 high, while 00000 shrinks it
    // to 2.
    QTest::newRow("üç kolon") << QStringList{} << 81 + 201 + 71 + 37 << 24 << false << true;
    QTest::newRow("00000 ve tam ekran") << QStringList{"ALTTOPLAMLAR=00000", "FORMBOYU=TAMEKRAN"} << 81 + 201 + 71 + 37 << 2
                                        << true << true;
    // Without column definitions the twenty columns count 65 pixels each, so the window is 20 * 65
    // + 37 = 1337 wide. Without parameters there is nothing to change and the criteria button is
    // off.
    QTest::newRow("ALANTANIM yok, PARAMETRELER yok") << QStringList{"-ALANTANIM", "-PARAMETRELER"} << 20 * 65 + 37 << 24
                                                     << false << false;
}

void TstRprPencere::pencereOlculeri()
{
    QFETCH(QStringList, degisiklik);
    QFETCH(int, genislik);
    QFETCH(int, altToplam);
    QFETCH(bool, tamEkran);
    QFETCH(bool, kriterDegisir);
    QStringList satirlar = kCariRaporu;
    for (const QString& d : degisiklik) {
        // A change without a leading "-" is a key line. The old line with the same key is removed
        // first, so the report does not hold two values for it.
        if (!d.startsWith(QLatin1Char('-'))) {
            const QString anahtar = d.section(QLatin1Char('='), 0, 0) + QLatin1Char('=');
            satirlar.erase(std::remove_if(satirlar.begin(), satirlar.end(),
                                          [&](const QString& s) { return s.startsWith(anahtar); }),
                           satirlar.end());
            // Position 1 keeps the recognised first line in its place; a key put above it would
            // make the file unreadable as a report.
            satirlar.insert(1, d);
            continue;
        }
        const int bas = satirlar.indexOf(QStringLiteral("Basla ") + d.mid(1));
        int son = bas + 1;
        // Ends at the first line starting with "Bitir", with or without a section name after it.
        // The section must exist, since the search does not check for a missing start.
        while (!satirlar[son].startsWith(QLatin1String("Bitir")))
            ++son;
        satirlar.erase(satirlar.begin() + bas, satirlar.begin() + son + 1);
    }
    QWidget* w = ac(satirlar, {"SQL_Unvan,'',Hepsi,Metin"});
    QVERIFY(w);
    rpr::Tsqlraporfrm* r = rapor(w);
    QCOMPARE(r->isMaximized(), tamEkran);
    QCOMPARE(r->alttoplampanel->height(), altToplam);
    QCOMPARE(r->kriterdegistir->isEnabled(), kriterDegisir);
    // The model has twenty columns however many the report defines, so column numbers stay the
    // same for the code that uses them.
    QCOMPARE(r->anaModel()->columnCount(), 20);
    // A maximized window gets its size from the screen, so the numbers are compared only for the
    // others. The height is the report's FORMENI value, and the position centres the window on its
    // screen.
    if (!tamEkran) {
        const QRect ekran = r->screen()->geometry();
        QCOMPARE(r->width(), genislik);
        QCOMPARE(r->height(), 420);
        QCOMPARE(r->x(), (ekran.width() - genislik) / 2);
        QCOMPARE(r->y(), (ekran.height() - 420) / 2);
    }
    // With no definitions the columns stay visible but show nothing, even though the query
    // returned rows.
    if (satirlar.indexOf(QStringLiteral("Basla ALANTANIM")) < 0) {
        for (int i = 0; i < 20; ++i) {
            QVERIFY(!r->DBGrid1->isColumnHidden(i));
            QVERIFY(r->anaModel()->displayText(0, i).isEmpty());
        }
    }
}

// A value that should be a number stops the opening with one critical message that quotes the
// faulty line, so the user can find it in the report.
void TstRprPencere::donusumHatasi()
{
    QStringList satirlar = kCariRaporu;
    satirlar[satirlar.indexOf("FORMENI=420")] = "FORMENI=abc";
    QVERIFY(!ac(satirlar, {"SQL_Unvan,'',Hepsi"}));
    QCOMPARE(kayit().olaylar.filter(QStringLiteral("kritik:")).size(), 1);
    QVERIFY(kayit().olaylar.filter(QStringLiteral("kritik:")).first().contains(QLatin1String("FORMENI=abc")));
    QVERIFY(kayit().olaylar.filter(QStringLiteral("parametre:")).isEmpty());
}

// Asks for a column the table does not have, so the database itself refuses the query. The engines
// word this differently, so the test compares the message with the dialog's text and not with a
// fixed one.
void TstRprPencere::sorguHatasi()
{
    QStringList satirlar = kCariRaporu;
    satirlar[satirlar.indexOf("@SELECT CHKOD, CHUNVAN, ISKONTO1 FROM chtanim")] = "@SELECT YOKALAN FROM chtanim";
    QVERIFY(!ac(satirlar, {"SQL_Unvan,'',Hepsi,Metin"}));
    const QStringList kritik = kayit().olaylar.filter(QStringLiteral("kritik:"));
    QCOMPARE(kritik.size(), 1);
    QVERIFY(kritik.first().startsWith(QStringLiteral("kritik:Sorgu Hatası! (")));
    const ui::ShownDialog hata = ui::DialogSeam::instance().last();
    QCOMPARE(hata.kind, QLatin1String(rpr::tur::sqlhata));
    QVERIFY(!hata.text.isEmpty());
    QCOMPARE(hata.details.first(), QStringLiteral("SELECT YOKALAN FROM chtanim"));
    QVERIFY(kritik.first().contains(hata.text));
    // The call that ends the waiting state must come last on the failing path as well.
    QCOMPARE(kayit().olaylar.last(), QStringLiteral("bekleme_kapat"));

    // The memory opener shows the SQL error window only.
    kayit().olaylar.clear();
    // Emptied so that the count of one below covers only the memory opener.
    ui::DialogSeam::instance().clear();
    QStringList bellek = satirlar;
    // The memory opener takes the report without its recognition line, which belongs to the file
    // form.
    bellek.removeFirst();
    const QStringList onAyar{"SQL_Unvan,'',Hepsi,Metin"};
    QVERIFY(!VELT_RPR_raporac_bellekten_parametreli(&bellek, &onAyar));
    QVERIFY(kayit().olaylar.filter(QStringLiteral("kritik:")).isEmpty());
    QCOMPARE(ui::DialogSeam::instance().shown().size(), 1);
    QCOMPARE(ui::DialogSeam::instance().last().kind, QLatin1String(rpr::tur::sqlhata));
}

// The criteria are 01.12.2026 and 31.12.2026 as bare dates. Taken literally, the upper one means
// midnight and would lose row 4; row 5, at midnight of the next day, has to stay out.
void TstRprPencere::tarihKriteri_data()
{
    QTest::addColumn<QString>("kosul");
    QTest::addColumn<bool>("onAyarli");
    QTest::addColumn<QString>("idler");
    // Rows: 1 = 30.11 23:59, 2 = 01.12 00:00, 3 = 15.12 10:30, 4 = 31.12 23:59:30, 5 = 01.01 00:00.
    QTest::newRow("son gün dahil") << "TARIH>=SQL_Bas AND TARIH<=SQL_Bit" << false << "2,3,4";
    QTest::newRow("boşluklu") << "TARIH >= SQL_Bas AND TARIH <= SQL_Bit" << false << "2,3,4";
    QTest::newRow("ön ayar") << "TARIH>=SQL_Bas AND TARIH<=SQL_Bit" << true << "2,3,4";
    // Here the report steps to the next day by itself. The limit becomes 01.01 00:00 and must not
    // be widened once more, or row 5 would come in.
    QTest::newRow("ertesi gün") << "TARIH>=SQL_Bas AND TARIH<SQL_Bit+1" << false << "2,3,4";
    QTest::newRow("ters yazım") << "SQL_Bas<=TARIH AND SQL_Bit>=TARIH" << false << "2,3,4";
    QTest::newRow("between") << "TARIH BETWEEN SQL_Bas AND SQL_Bit" << false << "2,3,4";
    // Only an upper limit that includes its day is widened; a strict "before the first day" keeps
    // row 1 alone.
    QTest::newRow("öncesi") << "TARIH<SQL_Bas" << false << "1";
    // Taking one day off gives 30.11 00:00 as the lower limit, so only row 1 lies between it and
    // 01.12.
    QTest::newRow("bir gün önce") << "TARIH>=SQL_Bas - 1 AND TARIH<SQL_Bas" << false << "1";
    // Compares the first ten characters as text, that is the day without its time. The criterion
    // inside the CAST must still be that day, which lets row 4 in and keeps row 5 out.
    QTest::newRow("gün olarak") << "SUBSTR(CAST(TARIH AS varchar(19)),1,10)<=SUBSTR(CAST(SQL_Bit AS varchar(19)),1,10)"
                                << false << "1,2,3,4";
}

// A date range criterion keeps the movements of its last day whatever their time, and whole days
// added to or taken from a date criterion move it by days, on both engines.
void TstRprPencere::tarihKriteri()
{
    QFETCH(QString, kosul);
    QFETCH(bool, onAyarli);
    QFETCH(QString, idler);
    const db::Dialect& d = tdb_->connection().dialect();
    // Each engine writes a date in its own way, so the SQL values come from the dialect while the
    // shown texts stay the same.
    const QString bas = d.dateLiteral(QDate(2026, 12, 1)), bit = d.dateLiteral(QDate(2026, 12, 31));
    const QStringList satirlar{
        "<VELTTicari Rapor Tanımı>", "RAPORISIM=Hareketler", "Basla ALANTANIM", "@ID,40,[SQL]SELECT COUNT(*) FROM rprhareket WHERE TARIH>=SQL_Bas AND TARIH<=SQL_Bit[/SQL],Normal",
        "@TUTAR,90,Tutar,Normal,Normal,$2", "Bitir", "Basla SQLKOD", "@SELECT ID, TUTAR FROM rprhareket",
        "@WHERE " + kosul, "@ORDER BY ID", "Bitir", "Basla PARAMETRELER", "@SQL_Bas,Başlangıç,Tarih,Bugün,Bugün",
        "@SQL_Bit,Bitiş,Tarih,Bugün,Bugün", "Bitir PARAMETRELER", "Bitir Rapor"};
    // Both ways in are prepared with the same dates; a row uses either the dialog's answers or the
    // presets, and the result must not depend on which.
    kayit().parametreCevabi = {bas + ",01.12.2026", bit + ",31.12.2026"};
    const QStringList onAyarlar{"SQL_Bas," + bas + ",01.12.2026,Tarih", "SQL_Bit," + bit + ",31.12.2026,Tarih"};
    QWidget* w = ac(satirlar, onAyarli ? onAyarlar : QStringList{});
    QVERIFY2(w, qPrintable(kayit().olaylar.join(u'\n')));
    const rpr::Tsqlraporfrm* r = rapor(w);
    QStringList bulunan;
    for (int i = 0; i < r->anaVeri().recordCount(); ++i)
        bulunan << r->anaVeri().valueAt(i, 0).toString();
    // The query sorts by ID, so joining the ids checks the selection and the order at once.
    QCOMPARE(bulunan.join(QLatin1Char(',')), idler);
    QCOMPARE(r->kolonBasligi(0), QStringLiteral("3")); // a caption's query takes the whole last day too
}

// The browser's centre preset keeps its type when the centre's name holds a comma: its marker
// lines are decided by the centre number, so the report lists the centre's rows.
void TstRprPencere::merkezAdindaVirgul()
{
    // The preset is built while the centre is set, then the settings are cleared. The report below
    // therefore knows the centre only from the preset text.
    VELT_RPR_ayar_srm_no(7);
    VELT_RPR_ayar_srm_aciklama("Merkez, Ankara");
    const QString onAyar = rpr::Traporlamamdifrm::srmOnAyari();
    VELT_RPR_ayar_srm_no(0);
    VELT_RPR_ayar_srm_aciklama("");
    // The line marked ">>" is for a chosen centre and the one marked "!>" for none. 7=SQL_SRM
    // holds when the number arrives intact, while 1=0 would empty the report, so three rows show
    // that the right line was taken.
    const QStringList satirlar{
        "<VELTTicari Rapor Tanımı>", "RAPORISIM=Merkez", "Basla ACIKLAMALAR", "@Merkez $SQL_SRM", "Bitir",
        "Basla ALANTANIM", "@CHKOD,80,Kod,Kalin", "Bitir", "Basla SQLKOD", "@SELECT CHKOD FROM chtanim",
        "@WHERE CHKOD LIKE 'T%'", ">>SQL_SRM@AND 7=SQL_SRM", "!>SQL_SRM@AND 1=0", "@ORDER BY CHKOD", "Bitir",
        "Basla PARAMETRELER", "Bitir PARAMETRELER", "Bitir Rapor"};
    QWidget* w = ac(satirlar, {onAyar});
    QVERIFY2(w, qPrintable(kayit().olaylar.join(u'\n')));
    QCOMPARE(rapor(w)->anaVeri().recordCount(), 3);
    // The comma in the name is replaced by a blank, which together with the blank already there
    // makes two.
    QCOMPARE(rapor(w)->DBGrid2->gridModel()->displayText(0, 1), QStringLiteral("Merkez  Ankara"));
}

void TstRprPencere::ekranGoruntuleri()
{
    kayit().parametreCevabi = {"'Ahmet Yılmaz',Ahmet Yılmaz"};
    QStringList satirlar = kCariRaporu;
    // The conditions are joined with OR here, so choosing one customer does not shrink the
    // pictured grid to a single row.
    satirlar[satirlar.indexOf("@WHERE CHKOD LIKE 'T%'")] = "@WHERE CHKOD LIKE 'T%' OR CHKOD='K001'";
    satirlar[satirlar.indexOf(">>SQL_Unvan@AND CHUNVAN=SQL_Unvan")] = ">>SQL_Unvan@OR CHUNVAN=SQL_Unvan";
    QWidget* w = ac(satirlar);
    QVERIFY(w);
    // A window has to be on the screen before its picture is taken; otherwise the image could miss
    // its final layout.
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QString klasor = resimKlasoru();
    QVERIFY(w->grab().toImage().save(klasor + QStringLiteral("/rapor_penceresi.png")));

    // The error window is filled by hand with a fixed text, so its picture does not depend on how
    // an engine words the error.
    rpr::Tsqlraporhatafrm hata(&ana_, QStringLiteral("no such column: YOKALAN"),
                               {"SELECT YOKALAN FROM chtanim", "WHERE CHKOD LIKE 'T%'", "ORDER BY CHKOD"});
    hata.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hata));
    QVERIFY(hata.grab().toImage().save(klasor + QStringLiteral("/sql_hata_penceresi.png")));
}

// Creates the application object that widgets need and runs the slots. The moc include after it is
// required because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TstRprPencere)
#include "tst_rpr_pencere.moc"
