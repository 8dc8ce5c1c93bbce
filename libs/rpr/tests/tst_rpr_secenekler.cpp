// Drill-down of the plain report window on both engines: options and their detail windows,
// extra options, extra buttons, sub-reports, the host's record window and criteria change;
// the plain rules of key values and sub-report presets; a screenshot of a detail window.
#include "deneme_tablosu.h"
#include "kayitli_scm.h"
#include "rapor_dosyasi.h"
#include "rapor_penceresi_testi.h"
#include "rapor_kutuphanesi.h"
#include "rpr/rapor_diyaloglari.h"
#include "rpr/velt_rpr.h"
#include "secenek_kurallari.h"
#include "sqlrapordetayfrm.h"
#include "sqlraporfrm.h"
#include "tanim_metni.h"

#include "db/dialect.h"
#include "dbupdate/firm_test_database.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "testsupport/typing.h"
#include "ui/dialog_seam.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using kayitli_scm::kayit;

namespace {

// Options: 1 by a Metin key (every row), 2 by a Tarih key only on group B, 3 a failing query;
// extra options A and B need rows of groups Z and Y, C (record window 7) applies on every row.
const QStringList kDetayRaporu{
    "<VELTTicari Rapor Tanımı>", "RAPORISIM=Detay Raporu", "FORMBASLIK=Detaylar", "RAPORACIKLAMA=Detay deneme",
    "FORMENI=420",
    "Basla ALANTANIM", "@KOD,80,Kod,Kalin", "@ISIM,120,İsim,Normal", "@TARIH,120,Tarih,Normal", "@GRUP,50,Grup,Normal", "Bitir",
    "Basla SQLKOD", "@SELECT KOD, ISIM, TARIH, GRUP FROM detaydeneme", ">>SQL_Grup@WHERE GRUP=SQL_Grup", "@ORDER BY KOD", "Bitir",
    "Basla PARAMETRELER", "@SQL_Grup,Grup,Metin,'',Hepsi", "Bitir PARAMETRELER",
    "Basla SECENEK",
    "Basla SECENEK1", "@ACIKLAMA=İsme Göre", "@REFERANS=ISIM", "@REFERANSTIP=Metin", "@DIKEY=250",
    "Basla SECENEK_ALANTANIM", "@KOD,70,Kod,Kalin", "@MIKTAR,80,Miktar,Normal,,$2", "Bitir",
    "Basla SECENEK_SQLKOD", "@SELECT KOD, MIKTAR FROM detayhareket WHERE ISIM = %REFERANS ORDER BY MIKTAR", "Bitir",
    "Bitir",
    "Basla SECENEK2", "@ACIKLAMA=Tarihe Göre", "@REFERANS=TARIH", "@REFERANSTIP=Tarih", "@DIKEY=200", "@KURAL=GRUP,B",
    "Basla SECENEK_ALANTANIM", "@KOD,70,Kod,Kalin", "Bitir",
    "Basla SECENEK_SQLKOD", "@SELECT KOD FROM detaydeneme WHERE TARIH = %REFERANS", "Bitir",
    "Bitir",
    "Basla SECENEK3", "@ACIKLAMA=Bozuk", "@REFERANS=KOD", "@KURAL=GRUP,Q",
    "Basla SECENEK_ALANTANIM", "@KOD,70,Kod,Kalin", "Bitir",
    "Basla SECENEK_SQLKOD", "@SELECT KOD FROM yokboyletablo", "Bitir",
    "Bitir",
    "Bitir SECENEK",
    "Basla SQLSECENEK", "@ACIKLAMA=A", "@KURAL=GRUP,Z", "@DOSYAISIM=alt.velt", "@EKSECENEKBUTON=2,İkinci", "Bitir",
    "Basla SQLSECENEK", "@ACIKLAMA=B", "@KURAL=GRUP,Y", "@DOSYAISIM=yok.velt", "Bitir",
    "Basla SQLSECENEK", "@ACIKLAMA=C", "@KURAL=KAYITVARSA", "@ISLEMNO=7", "@DEGERALAN=KOD", "Bitir",
    "Basla SQLSECENEK", "@ACIKLAMA=Alt", "@KURAL=GRUP,Q", "@DOSYAISIM=alt.velt", "@EKSECENEKBUTON=2,İkinci",
    "@-->SQL_Kod,Metin,KOD,ISIM", "@-->SQL_Sabit,Tamsayi,$5,$Beş", "@-->SQL_Ust,Metin,%SQL_Grup", "Bitir",
    "Bitir Rapor"};

// Has no PARAMETRELER block: SQL_Kod in its query gets a value only from the preset that the
// opening report hands over through its "-->SQL_Kod" line. initTestCase writes it as alt.velt, the
// name the extra options A and Alt give in DOSYAISIM.
const QStringList kAltRapor{
    "<VELTTicari Rapor Tanımı>", "RAPORISIM=Alt Rapor", "FORMBASLIK=Alt", "Basla ALANTANIM", "@KOD,80,Kod,Kalin", "Bitir",
    "Basla SQLKOD", "@SELECT KOD FROM detaydeneme WHERE KOD = SQL_Kod", "Bitir", "Bitir Rapor"};

// Branches of two groups with the search panel over name and code, for the filter on a criteria change.
const QStringList kSubeRaporu{
    "<VELTTicari Rapor Tanımı>", "RAPORISIM=Şube Raporu", "FORMBASLIK=Şubeler",
    "ARAMAPANEL=Ara:$ISIM+KOD$İsim+Kod$SERBEST$GOSTER$ARAMA+SUZME",
    "Basla ALANTANIM", "@KOD,60,Kod,Normal", "@ISIM,140,İsim,Normal", "@GRUP,50,Grup,Normal", "Bitir",
    "Basla SQLKOD", "@SELECT KOD, ISIM, GRUP FROM subedeneme", ">>SQL_Grup@WHERE GRUP=SQL_Grup", "@ORDER BY KOD", "Bitir",
    "Basla PARAMETRELER", "@SQL_Grup,Grup,Metin,'',Hepsi", "Bitir PARAMETRELER", "Bitir Rapor"};

// What the host received in its last record window call. yenile and baglam are kept so that a test
// can call back later as the host would; sayi counts the calls since init, so 0 means the host was
// not called.
struct Islem {
    int tur = 0;
    QString anahtar;
    VELT_RPR_yenile_fonksiyonu yenile = nullptr;
    void* baglam = nullptr;
    int sayi = 0;
};
Islem sonIslem;
// Stands in for the host's record window. The key is copied into a QString, so the tests can read
// it after the caller's buffer is gone. The right side is built before the assignment, so the
// counter goes on from its old value.
void islemAc(void*, int tur, const char* anahtar, VELT_RPR_yenile_fonksiyonu yenile, void* baglam)
{
    sonIslem = {tur, QString::fromUtf8(anahtar), yenile, baglam, sonIslem.sayi + 1};
}

// The prefix has no colon on purpose: it collects "kritik:" and "kritik2:" entries alike, in the
// order they were recorded. An empty list therefore means that neither kind of message came up.
QStringList kritikler()
{
    QStringList sonuc;
    for (const QString& o : kayit().olaylar) {
        if (o.startsWith(QLatin1String("kritik")))
            sonuc << o;
    }
    return sonuc;
}

} // namespace

// Qt Test runs the private slots in the order they are declared and calls each "_data" slot before
// its test. The tables made in initTestCase are shared by the whole run, so a test that changes
// one must put it back; windows and recorded events belong to a single test.
class TstRprSecenekler : public RaporPenceresiTesti {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void sqlDegerleri_data();
    void sqlDegerleri();
    void tarihKolonuTarihGosterir();
    void altRaporOnAyarlari();
    void kurallar_data();
    void kurallar();

    void tekSecenekHemenAcilir();
    void ikiSecenekSorulur();
    void anahtarlarSatirlariniBulur_data();
    void anahtarlarSatirlariniBulur();
    void tarihAnahtariTumGun_data();
    void tarihAnahtariTumGun();
    void bosRaporVeSorguHatasi();
    void menuOgeleriSatiraUyar();
    void ekSecenekler();
    void ekButonlar();
    void altRaporAcilir();
    void kayitPenceresiVeYenileme();
    void kriterDegistir();
    void kriterDegisinceSuzgecKalkar_data();
    void kriterDegisinceSuzgecKalkar();
    void ekranGoruntusu();

private:
    rpr::Tsqlraporfrm* ac(const QStringList& satirlar, const QString& ad = QStringLiteral("detay.velt"));
    void satiraGit(rpr::Tsqlraporfrm* r, const QString& kod);
    QStringList detaylar() const;

};

void TstRprSecenekler::initTestCase()
{
    // The macro declares the local tdb; the fixture takes it over, so the connection lives until
    // cleanupTestCase.
    VELT_OPEN_FIRM_DATABASE(tdb);
    tdb_ = std::move(tdb);
    db::Connection& c = tdb_->connection();
    // kur returns an error text, empty on success. K1 and K3 share a day so that a date key finds
    // two rows, K2 and K3 form group B, and K4 is alone in group Q, which the failing option and
    // the extra option Alt need. The doubled quote in O''Neil is SQL writing for one.
    QString hata = deneme_tablosu::kur(c, QStringLiteral("detaydeneme"),
                                       QStringLiteral("KOD varchar(10), ISIM varchar(40), TARIH datetime, GRUP varchar(5)"),
                                       {QStringLiteral("'K1', 'O''Neil', {2024-12-31}, 'A'"), QStringLiteral("'K2', 'Ayşe', {2024-01-01}, 'B'"),
                                        QStringLiteral("'K3', 'Can', {2024-12-31}, 'B'"), QStringLiteral("'K4', 'Deniz', {2025-03-04}, 'Q'")});
    QVERIFY2(hata.isEmpty(), qPrintable(hata));
    // H1 has the larger amount, so ORDER BY MIKTAR must return H2 before H1. H3 carries the name
    // without its apostrophe: it would show up if the key lost the quote on its way into the
    // query. Can and Deniz have no movement, which gives the empty detail windows.
    hata = deneme_tablosu::kur(c, QStringLiteral("detayhareket"), QStringLiteral("KOD varchar(10), ISIM varchar(40), MIKTAR double precision"),
                               {QStringLiteral("'H1', 'O''Neil', 3"), QStringLiteral("'H2', 'O''Neil', 1.5"),
                                QStringLiteral("'H3', 'ONeil', 9"), QStringLiteral("'H4', 'Ayşe', 2")});
    QVERIFY2(hata.isEmpty(), qPrintable(hata));
    // S4 has the searched word in capitals and not at the start as typed, S3 lacks it altogether,
    // and S5 is the only row with "Ocak". The groups split as A: S1, S5 and B: S2, S3, S4.
    hata = deneme_tablosu::kur(c, QStringLiteral("subedeneme"), QStringLiteral("KOD varchar(10), ISIM varchar(40), GRUP varchar(5)"),
                               {QStringLiteral("'S1', 'Merkez şube', 'A'"), QStringLiteral("'S2', 'Kadıköy şube', 'B'"),
                                QStringLiteral("'S3', 'Depo', 'B'"), QStringLiteral("'S4', 'ŞUBE Ankara', 'B'"),
                                QStringLiteral("'S5', 'Ocak devri', 'A'")});
    QVERIFY2(hata.isEmpty(), qPrintable(hata));
    // Movements that carry a time: the last moment of 30 December, three of 31 December, the
    // midnight of 1 January.
    hata = deneme_tablosu::kur(c, QStringLiteral("detayzaman"), QStringLiteral("KOD varchar(10), TARIH datetime"), {});
    QVERIFY2(hata.isEmpty(), qPrintable(hata));
    const QList<std::pair<const char*, QDateTime>> anlar{
        {"Z0", QDateTime(QDate(2024, 12, 30), QTime(23, 59, 59))}, {"Z1", QDateTime(QDate(2024, 12, 31), QTime(0, 0))},
        {"Z2", QDateTime(QDate(2024, 12, 31), QTime(14, 30))},     {"Z3", QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59))},
        {"Z4", QDateTime(QDate(2025, 1, 1), QTime(0, 0))}};
    // The values are bound instead of written into the SQL, so the time of day reaches both
    // engines without a literal in either one's format.
    for (const auto& [kod, an] : anlar)
        QVERIFY(c.exec("INSERT INTO detayzaman (KOD, TARIH) VALUES (?, ?)", {QString::fromLatin1(kod), an}));
    anaPencereyiVer();
    QVERIFY(yaz(QStringLiteral("alt.velt"), kAltRapor));
}

// Runs before each test and before each data row, so nothing recorded or answered in one row
// reaches the next.
void TstRprSecenekler::init()
{
    kayitli_scm::pencereTestiKur(tdb_->connection());
    // ekSecenekler points this folder to a place that does not exist; without the reset the later
    // sub-report test would not find alt.velt.
    VELT_RPR_ayar_altdosyalardizin("");
    VELT_RPR_ayar_islemacfonksiyon(&islemAc, nullptr);
    sonIslem = {};
    // The answer to the criteria dialog that opens with the report, as "value,shown text". The
    // empty SQL text with "Hepsi" leaves out the GRUP condition, so all rows load. An empty list
    // means the dialog was cancelled.
    kayit().parametreCevabi = {"'',Hepsi"};
}

// The tests leave their report windows open, so they are closed here, before the next test counts
// or opens any.
void TstRprSecenekler::cleanup() { pencereleriKapat(); }

void TstRprSecenekler::cleanupTestCase() { veritabaniniKapat(); }

// Puts the lines into a report file in the fixture's folder and opens it. The result can be null,
// so callers check it before use. A test that opens two different reports gives the second its own
// name.
rpr::Tsqlraporfrm* TstRprSecenekler::ac(const QStringList& satirlar, const QString& ad)
{
    return rapor_dosyasi::ac(klasor_.filePath(ad), satirlar);
}

// Walks the rows as shown, not the records: a row hidden by a filter is not found and fails the
// test. QFAIL leaves only this helper, not the calling test.
void TstRprSecenekler::satiraGit(rpr::Tsqlraporfrm* r, const QString& kod)
{
    for (int i = 0; i < r->anaModel()->rowCount(); ++i) {
        // i is a place in the view and sourceRow turns it into the record's row, which text
        // expects; the cursor below is set with the view row again.
        if (r->anaModel()->text(r->anaModel()->sourceRow(i), QStringLiteral("KOD")) == kod) {
            r->DBGrid1->setCurrentViewRow(i);
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("row %1 not shown").arg(kod)));
}

// Gives each detail window as "title:row;row" with the cells of a row parted by "|", for example
// "İsme Göre:H2|1,50;H1|3,00". A window without rows reads "İsme Göre:", so it differs from no
// window at all. The list grows during a test and is not emptied by reading it.
QStringList TstRprSecenekler::detaylar() const
{
    QStringList sonuc;
    for (const ui::ShownDialog& d : ui::DialogSeam::instance().shown()) {
        if (d.kind == QLatin1String(rpr::tur::detay))
            sonuc << d.caption + QLatin1Char(':') + d.details.join(QLatin1Char(';'));
    }
    return sonuc;
}

void TstRprSecenekler::sqlDegerleri_data()
{
    QTest::addColumn<QVariant>("deger");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("beklenen");
    QTest::newRow("Metin: quotes doubled") << QVariant("O'Neil") << "Metin" << "'O''Neil'";
    // A date typed as text becomes midnight of that day in the engine's own form, here year first.
    QTest::newRow("Tarih text: the dialect's literal") << QVariant("31.12.2024") << "Tarih" << "'2024-12-31 00:00:00'";
    // The time 13:05 is cut off: a date key stands for the day, not for the moment.
    QTest::newRow("Tarih value") << QVariant(QDateTime(QDate(2024, 12, 31), QTime(13, 5))) << "Tarih" << "'2024-12-31 00:00:00'";
    // Text that is no date is not put in raw. It becomes a string literal with its quote doubled,
    // so "OR 1=1" stays inside the text instead of becoming a condition.
    QTest::newRow("Tarih unreadable: quoted text") << QVariant("x' OR 1=1") << "Tarih" << "'x'' OR 1=1'";
    // Whole numbers are cut towards zero, not rounded: 12.9 gives 12 and -12.9 gives -12, where
    // rounding down would give -13.
    QTest::newRow("Tamsayi 12.9") << QVariant(12.9) << "Tamsayi" << "12";
    QTest::newRow("Tamsayi -12.9") << QVariant(-12.9) << "Tamsayi" << "-12";
    // The comma counts as the decimal sign, so "7,5" is read as a number first and then cut to 7.
    QTest::newRow("Tamsayi text 7,5") << QVariant("7,5") << "Tamsayi" << "7";
    QTest::newRow("Serbest number") << QVariant(5) << "Serbest" << "5";
    // Serbest writes a value unquoted only when the whole of it is a number; "1;DROP" merely
    // starts with one.
    QTest::newRow("Serbest 1;DROP quoted") << QVariant("1;DROP") << "Serbest" << "'1;DROP'";
    QTest::newRow("other type: number as it is") << QVariant("250.5") << "" << "250.5";
    QTest::newRow("other type: text quoted") << QVariant("K1' --") << "" << "'K1'' --'";
}

void TstRprSecenekler::sqlDegerleri()
{
    QFETCH(QVariant, deger);
    QFETCH(QString, tip);
    QFETCH(QString, beklenen);
    // The dialect is named here rather than taken from the connection, so the expected texts hold
    // whichever engine the run uses.
    QCOMPARE(rpr::sqlDegeri(deger, tip, db::Dialect::forEngine(db::Engine::Sqlite)), beklenen);
}

// A date column reads as a date on both engines (SQLite hands back the stored text), and the
// date option still finds the rows of that day.
void TstRprSecenekler::tarihKolonuTarihGosterir()
{
    // ORDER BY KOD puts K1 and K2 in the first two rows; column 2 is TARIH.
    rpr::Tsqlraporfrm* r = ac(kDetayRaporu);
    QVERIFY(r);
    grid::GridModel* m = r->anaModel();
    QCOMPARE(m->displayText(m->sourceRow(0), 2), QStringLiteral("31.12.2024"));
    QCOMPARE(m->displayText(m->sourceRow(1), 2), QStringLiteral("01.01.2024"));
    const db::Dataset& veri = r->anaVeri();
    // The value in the dataset must itself be a date and time, not only look like one in the grid,
    // because the date option takes its key from it.
    QCOMPARE(veri.valueAt(0, veri.fieldIndex(QStringLiteral("TARIH"))).metaType().id(), int(QMetaType::QDateTime));
}

void TstRprSecenekler::altRaporOnAyarlari()
{
    // The three places a preset can draw on are filled by hand: the current row, the criteria of
    // the run, and the presets the report itself was opened with.
    rpr::AltRaporKaynaklari k;
    k.satir.var = true;
    const QVariantMap satir{{"KOD", "K'1"}, {"ISIM", "Ad, Soyad"}, {"MIKTAR", -12.9}, {"SERBEST", "1;DROP"}};
    k.satir.deger = [satir](const QString& alan) { return satir.value(alan); };
    k.kriterler = {{"SQL_X", "Metin", "'x'", "X gösterim", true}};
    k.onAyarlar = {{"SQL_Y", "", "7", "yedi", false}};
    // Each line is "-->name,type,source[,shown text]". A source with "$" is a constant, one with
    // "%" names a criterion or preset of the opening report, and a bare word is a field of the
    // row. The last line does not begin with "-->" and must be ignored.
    const QStringList satirlar{"ACIKLAMA=Alt", "-->N1,Tamsayi,$5,$Beş", "-->N2,Metin,KOD,ISIM", "-->N3,Tamsayi,MIKTAR",
                               "-->N4,Serbest,SERBEST", "-->N5,Metin,%SQL_X", "-->N6,Tamsayi,%SQL_Y", "-->N7,Bilinmez,KOD",
                               "--x>değil"};
    // The result is "name,value,shown text,type". As commas part the pieces, the comma in "Ad,
    // Soyad" becomes a blank, which leaves two. N3 cuts the value to -12 but shows -12.9. N5 takes
    // 'x' over as it is, without quoting it twice. N6 finds SQL_Y among the presets and uses its
    // own line's type. The unknown type of N7 leaves just the name.
    const QStringList beklenen{"N1,5,Beş,Tamsayi", "N2,'K''1',Ad  Soyad,Metin", "N3,-12,-12.9,Tamsayi",
                               "N4,'1;DROP',1;DROP,Serbest", "N5,'x',X gösterim,Metin", "N6,7,yedi,Tamsayi", "N7"};
    QCOMPARE(rpr::altRaporOnAyarlari(satirlar, k, db::Dialect::forEngine(db::Engine::Sqlite)), beklenen);
}

void TstRprSecenekler::kurallar_data()
{
    QTest::addColumn<QStringList>("satirlar");
    QTest::addColumn<bool>("kayitVar");
    QTest::addColumn<bool>("secenek");   // the first KURAL as an option's condition
    QTest::addColumn<bool>("ekSecenek"); // the lines as an extra option
    QTest::newRow("no rule") << QStringList{"ACIKLAMA=x"} << true << true << true;
    QTest::newRow("KAYITVARSA, rows") << QStringList{"KURAL=KAYITVARSA"} << true << true << true;
    QTest::newRow("KAYITVARSA, empty") << QStringList{"KURAL=KAYITVARSA"} << false << false << false;
    QTest::newRow("field matches") << QStringList{"KURAL=GRUP,B"} << true << true << true;
    // The comparison is exact in case: the row holds "B", so "b" does not match.
    QTest::newRow("field differs") << QStringList{"KURAL=GRUP,b"} << true << false << false;
    // The row belongs to group B, so GRUP,Z would fail if it were read. It is not: with a record
    // present, KAYITVARSA settles the matter for the extra option, and an option looks at its
    // first rule alone.
    QTest::newRow("KAYITVARSA ends the check") << QStringList{"KURAL=KAYITVARSA", "KURAL=GRUP,Z"} << true << true << true;
    QTest::newRow("a failed field before KAYITVARSA still decides by rows")
        << QStringList{"KURAL=GRUP,Z", "KURAL=KAYITVARSA"} << true << false << true;
}

void TstRprSecenekler::kurallar()
{
    QFETCH(QStringList, satirlar);
    QFETCH(bool, kayitVar);
    QFETCH(bool, secenek);
    QFETCH(bool, ekSecenek);
    rpr::GecerliSatir s;
    s.var = kayitVar;
    // Only GRUP has a value; any other field comes back as an invalid QVariant, like a column the
    // row does not have.
    s.deger = [](const QString& alan) { return alan == QLatin1String("GRUP") ? QVariant("B") : QVariant(); };
    // The two callers read the same lines differently: an option is judged by its first KURAL, an
    // extra option by going through the lines in order. That is why the last data row expects
    // false here and true below.
    QCOMPARE(rpr::secenekKuraliSaglar(rpr::ekSecenekDegeri(satirlar, "KURAL"), s), secenek);
    QCOMPARE(rpr::ekSecenekKurallariSaglar(satirlar, s), ekSecenek);
}

// K1 (group A): option 1 and extra option C apply; on K4 (group Q) only 1 and C and the
// failing 3 and "Alt"; the row action on K1 asks between "İsme Göre" and "C".
void TstRprSecenekler::tekSecenekHemenAcilir()
{
    QStringList satirlar = kDetayRaporu;
    // Without the extra options option 1 alone applies on K1.
    const int bas = satirlar.indexOf("Basla SQLSECENEK");
    // Removes everything from the first extra option up to, but not including, the final "Bitir
    // Rapor", which has to stay as the end of the report.
    satirlar.erase(satirlar.begin() + bas, satirlar.end() - 1);
    rpr::Tsqlraporfrm* r = ac(satirlar);
    QVERIFY(r);
    satiraGit(r, "K1");
    QTest::keyClick(r->DBGrid1, Qt::Key_Return);
    // With a single option that applies, the row action must open it without putting up the choice
    // dialog.
    QCOMPARE(kayit().olaylar.filter("teklisecim:"), QStringList{});
    // H2 comes first by amount. The "$2" in the column's definition shows 1.5 as "1,50", and H3
    // with the name ONeil stays out.
    QCOMPARE(detaylar(), QStringList{"İsme Göre:H2|1,50;H1|3,00"});
    const QPoint yer = r->DBGrid1->visualRect(r->anaModel()->index(0, 0)).center();
    QTest::mouseClick(r->DBGrid1->viewport(), Qt::LeftButton, {}, yer);
    // The cell's place is worked out again, so the double click meets the first row even if the
    // click before it moved the view.
    QTest::mouseDClick(r->DBGrid1->viewport(), Qt::LeftButton, {}, r->DBGrid1->visualRect(r->anaModel()->index(0, 0)).center());
    // One window from Return and one from the double click: the single click before it must open
    // none.
    QCOMPARE(detaylar().size(), 2);
}

void TstRprSecenekler::ikiSecenekSorulur()
{
    rpr::Tsqlraporfrm* r = ac(kDetayRaporu);
    QVERIFY(r);
    satiraGit(r, "K3");
    r->detaySec(); // Esc: nothing
    // K3 is in group B, so options 1 and 2 apply and of the extra options only C, whose rule needs
    // just a record. Options come first, then extra options; "@0" is the entry marked at the
    // start.
    QCOMPARE(kayit().olaylar.filter("teklisecim:"), QStringList{"teklisecim:İsme Göre|Tarihe Göre|C@0"});
    QCOMPARE(detaylar(), QStringList{});
    QCOMPARE(sonIslem.sayi, 0);
    // The answer is a place in the list just asked, not an option number: 1 is "Tarihe Göre" and
    // 2, further down, is the extra option C.
    kayit().tekliCevaplari = {1};
    r->detaySec();
    QCOMPARE(detaylar(), QStringList{"Tarihe Göre:K1;K3"});
    kayit().tekliCevaplari = {2};
    r->detaySec();
    QCOMPARE(sonIslem.sayi, 1);
    // The number comes from ISLEMNO=7 and the key from the field named in DEGERALAN, here KOD of
    // the current row.
    QCOMPARE(sonIslem.tur, 7);
    QCOMPARE(sonIslem.anahtar, QStringLiteral("K3"));
}

void TstRprSecenekler::anahtarlarSatirlariniBulur_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<int>("secenek");
    QTest::addColumn<QStringList>("kodlar");
    QTest::newRow("Metin key O'Neil") << "K1" << 0 << QStringList{"H2", "H1"};
    // Can has no movement. That is no error: the window is still made, with an empty result.
    QTest::newRow("Metin key without rows") << "K3" << 0 << QStringList{};
    QTest::newRow("Tarih key 31.12.2024") << "K3" << 1 << QStringList{"K1", "K3"};
    QTest::newRow("Tarih key 01.01.2024") << "K2" << 1 << QStringList{"K2"};
}

void TstRprSecenekler::anahtarlarSatirlariniBulur()
{
    QFETCH(QString, kod);
    QFETCH(int, secenek);
    QFETCH(QStringList, kodlar);
    rpr::Tsqlraporfrm* r = ac(kDetayRaporu);
    QVERIFY(r);
    satiraGit(r, kod);
    QString hata;
    // Builds the detail window without showing it, so its query can be read directly. The caller
    // owns it; on failure it is null and hata holds the reason.
    std::unique_ptr<rpr::Tsqlrapordetayfrm> p = r->secenekPenceresi(secenek, &hata);
    QVERIFY2(p, qPrintable(hata));
    QStringList bulunan;
    for (int i = 0; i < p->ADOQuery1.recordCount(); ++i)
        bulunan << p->ADOQuery1.valueAt(i, 0).toString();
    QCOMPARE(bulunan, kodlar);
    QCOMPARE(p->windowTitle(), r->tanim().secenekler[secenek].aciklama);
}

// A date key is the row's day: "=" finds every movement of that day whatever its time, the
// bounds and whole-day shifts read it as a date criterion does; other comparisons stay as written.
void TstRprSecenekler::tarihAnahtariTumGun_data()
{
    QTest::addColumn<QString>("kosul");
    QTest::addColumn<QStringList>("kodlar");
    // The key in all these rows is the date of K3, 31.12.2024. Z1, Z2 and Z3 lie at 00:00, 14:30
    // and 23:59:59 of that day, so a plain comparison with midnight would find Z1 alone.
    QTest::newRow("=") << "TARIH=%REFERANS" << QStringList{"Z1", "Z2", "Z3"};
    // The brackets and the condition after them must survive the rewriting of "=" into a whole
    // day.
    QTest::newRow("= with blanks, in brackets") << "(TARIH = %REFERANS) AND KOD<>'Z9'" << QStringList{"Z1", "Z2", "Z3"};
    // The shift moves the whole day: 31 December plus one is 1 January, which holds only the
    // midnight movement Z4. Minus one in the next row gives 30 December and its last second, Z0.
    QTest::newRow("= next day") << "TARIH=%REFERANS+1" << QStringList{"Z4"};
    QTest::newRow("= previous day") << "TARIH = %REFERANS - 1" << QStringList{"Z0"};
    // The lower bound begins at midnight of the 31st and the upper one takes in the rest of that
    // day, so Z3 at 23:59:59 is in and Z4 one second later is out.
    QTest::newRow(">= and <=") << "TARIH>=%REFERANS AND TARIH<=%REFERANS" << QStringList{"Z1", "Z2", "Z3"};
    QTest::newRow("BETWEEN") << "TARIH BETWEEN %REFERANS AND %REFERANS" << QStringList{"Z1", "Z2", "Z3"};
    QTest::newRow("<") << "TARIH<%REFERANS" << QStringList{"Z0"};
    QTest::newRow("<>: only midnight left out") << "TARIH<>%REFERANS" << QStringList{"Z0", "Z2", "Z3", "Z4"};
}

void TstRprSecenekler::tarihAnahtariTumGun()
{
    QFETCH(QString, kosul);
    QFETCH(QStringList, kodlar);
    // The condition under test is placed in the option's query as the report file would carry it,
    // so it passes through the same reading and key replacement. ORDER BY KOD fixes the order that
    // the expected lists rely on.
    const QStringList rapor{
        "<VELTTicari Rapor Tanımı>", "RAPORISIM=Gün Raporu", "FORMBASLIK=Günler",
        "Basla ALANTANIM", "@KOD,80,Kod,Kalin", "@TARIH,120,Tarih,Normal", "Bitir",
        "Basla SQLKOD", "@SELECT KOD, TARIH FROM detaydeneme ORDER BY KOD", "Bitir",
        "Basla SECENEK",
        "Basla SECENEK1", "@ACIKLAMA=Günün Hareketleri", "@REFERANS=TARIH", "@REFERANSTIP=Tarih",
        "Basla SECENEK_ALANTANIM", "@KOD,70,Kod,Kalin", "Bitir",
        "Basla SECENEK_SQLKOD", "@SELECT KOD FROM detayzaman", "@WHERE " + kosul, "@ORDER BY KOD", "Bitir",
        "Bitir",
        "Bitir SECENEK", "Bitir Rapor"};
    rpr::Tsqlraporfrm* r = ac(rapor, QStringLiteral("gun.velt"));
    QVERIFY(r);
    satiraGit(r, QStringLiteral("K3")); // 31.12.2024
    QString hata;
    std::unique_ptr<rpr::Tsqlrapordetayfrm> p = r->secenekPenceresi(0, &hata);
    QVERIFY2(p, qPrintable(hata));
    QStringList bulunan;
    for (int i = 0; i < p->ADOQuery1.recordCount(); ++i)
        bulunan << p->ADOQuery1.valueAt(i, 0).toString();
    QCOMPARE(bulunan, kodlar);
}

void TstRprSecenekler::bosRaporVeSorguHatasi()
{
    rpr::Tsqlraporfrm* r = ac(kDetayRaporu);
    QVERIFY(r);
    satiraGit(r, "K4");
    // Index 2 is the third option, whose query names a table that does not exist.
    r->secenekAc(2);
    QCOMPARE(kritikler().size(), 1);
    // The text in the brackets comes from the database and differs between engines, so only its
    // presence is checked. The fixed parts take 35 characters, so a length over 40 asks for at
    // least 6 characters of reason.
    QVERIFY2(kritikler()[0].startsWith("kritik:Alt Listede Sorgu Hatası! (") && kritikler()[0].endsWith(")")
                 && kritikler()[0].size() > 40,
             qPrintable(kritikler()[0]));
    // The message is the last event and the wait indicator's closing is also recorded, so the
    // indicator is gone before the message appears.
    QCOMPARE(kayit().olaylar.last(), kritikler()[0]);
    QVERIFY(kayit().olaylar.contains("bekleme_kapat"));
    kayit().olaylar.clear();
    // No row belongs to this group, which leaves the report open but empty.
    kayit().parametreCevabi = {"'YOK',YOK"};
    r->KriterDeitir1Click();
    QCOMPARE(r->anaVeri().recordCount(), 0);
    kayit().olaylar.clear();
    r->secenekAc(0);
    // Option 1 has no rule of its own, yet without a row there is no key to take: a message comes
    // instead of a detail window.
    QCOMPARE(kritikler(), QStringList{"kritik2:Giriş Seçilmedi ya da Liste Boş"});
    QCOMPARE(detaylar(), QStringList{});
}

void TstRprSecenekler::menuOgeleriSatiraUyar()
{
    rpr::Tsqlraporfrm* r = ac(kDetayRaporu);
    QVERIFY(r);
    // Lists the visible option entries of the row and marks the menu's default one with "*".
    auto gorunenler = [r] {
        QStringList s;
        for (QAction* a : r->secenek) {
            if (a->isVisible())
                s << a->text() + (r->PopupMenu2->defaultAction() == a ? "*" : "");
        }
        return s;
    };
    satiraGit(r, "K1");
    // C applies on K1 too but is not listed, because these entries hold the options and not the
    // extra options.
    QCOMPARE(gorunenler(), (QStringList{"İsme Göre*"}));
    satiraGit(r, "K2");
    QCOMPARE(gorunenler(), (QStringList{"İsme Göre*", "Tarihe Göre"}));
    // Only the column changes here; the entries depend on the row and must stay as they were.
    r->DBGrid1->setCurrentIndex(r->anaModel()->index(r->DBGrid1->currentIndex().row(), 2)); // another column
    QCOMPARE(gorunenler(), (QStringList{"İsme Göre*", "Tarihe Göre"}));
    satiraGit(r, "K4");
    QCOMPARE(gorunenler(), (QStringList{"İsme Göre*", "Bozuk"}));
    r->secenek[0]->trigger();
    // Deniz has no movements, so the window opens with no rows and without a message. The failing
    // third option, though visible, is not run by triggering the first.
    QCOMPARE(detaylar(), QStringList{"İsme Göre:"});
    QCOMPARE(kritikler(), QStringList{});
}

void TstRprSecenekler::ekSecenekler()
{
    rpr::Tsqlraporfrm* r = ac(kDetayRaporu);
    QVERIFY(r);
    satiraGit(r, "K1");
    QVERIFY(!r->ekSecenekGecerliMi(0));
    QVERIFY(!r->ekSecenekGecerliMi(1));
    QVERIFY(r->ekSecenekGecerliMi(2));
    QCOMPARE(r->ekSecenekIslemNo(2), 7);
    // Extra option A opens a sub-report and has no ISLEMNO; -1 tells that there is no record
    // window.
    QCOMPARE(r->ekSecenekIslemNo(0), -1);
    // Calling an extra option directly does not get round its rule: group Z does not match K1, so
    // both ways refuse, each with its own message.
    r->altRaporAc(0);
    r->kayitAc(0);
    QCOMPARE(kritikler(), (QStringList{"kritik:Rapor oluşturulamadı", "kritik:Seçim Geçersiz"}));
    QCOMPARE(sonIslem.sayi, 0);
    // The file of an extra option that applies is missing.
    satiraGit(r, "K4");
    kayit().olaylar.clear();
    QStringList satirlar = r->tanim().ekSecenekler[3];
    // The folder is given with its closing slash. init sets it back to empty for the next test.
    VELT_RPR_ayar_altdosyalardizin(qPrintable(klasor_.filePath("yokklasor") + "/"));
    r->altRaporAc(3);
    QCOMPARE(kritikler(), QStringList{"kritik:Alt rapor dosyasına ulaşılamıyor. Dosya : alt.velt"});
}

void TstRprSecenekler::ekButonlar()
{
    rpr::Tsqlraporfrm* r = ac(kDetayRaporu);
    QVERIFY(r);
    // The button number in EKSECENEKBUTON starts at 1 and the array at 0, so "2,İkinci" is
    // ekbuton[1]. The first button has no extra option bound to it and stays hidden.
    QVERIFY(r->ekbuton[1]->isVisibleTo(r));
    QCOMPARE(r->ekbuton[1]->text(), QStringLiteral("İkinci"));
    QVERIFY(!r->ekbuton[0]->isVisibleTo(r));
    satiraGit(r, "K1");
    QTest::mouseClick(r->ekbuton[1], Qt::LeftButton); // two bound: asks, Esc
    // The button offers every extra option bound to it, even though neither A (group Z) nor Alt
    // (group Q) applies on K1. The rule is checked only once one is chosen, as the refusal below
    // shows.
    QCOMPARE(kayit().olaylar.filter("teklisecim:"), QStringList{"teklisecim:A|Alt@0"});
    QCOMPARE(kritikler(), QStringList{});
    kayit().tekliCevaplari = {0};
    QTest::mouseClick(r->ekbuton[1], Qt::LeftButton);
    QCOMPARE(kritikler(), QStringList{"kritik:Rapor oluşturulamadı"});
    r->ekButonSecenegi(0); // none bound
    // The count stays at the two questions from the clicks above: a button with nothing bound asks
    // nothing.
    QCOMPARE(kayit().olaylar.filter("teklisecim:").size(), 2);
}

void TstRprSecenekler::altRaporAcilir()
{
    rpr::Tsqlraporfrm* r = ac(kDetayRaporu);
    QVERIFY(r);
    satiraGit(r, "K4");
    // A new window is added at the end of the list, so the count from before is also the index of
    // the sub-report.
    const int once = rpr::kutuphane().duzRaporlar.sayi();
    r->altRaporAc(3);
    QCOMPARE(kritikler(), QStringList{});
    QCOMPARE(rpr::kutuphane().duzRaporlar.sayi(), once + 1);
    auto* alt = qobject_cast<rpr::Tsqlraporfrm*>(rpr::kutuphane().duzRaporlar.pencere(once));
    QVERIFY(alt);
    // SQL_Kod takes its value from KOD and its shown text from ISIM of the current row, SQL_Sabit
    // is the constant pair, and SQL_Ust passes on the criterion this report was run with.
    QCOMPARE(alt->parametreler().onAyarlar(), (QStringList{"SQL_Kod,'K4',Deniz,Metin", "SQL_Sabit,5,Beş,Tamsayi",
                                                           "SQL_Ust,'',Hepsi,Metin"}));
    // The preset reached the query: only K4 is found, not the four rows of the table.
    QCOMPARE(alt->anaVeri().recordCount(), 1);
    QCOMPARE(rpr::kutuphane().arkaForm.data(), r);
}

void TstRprSecenekler::kayitPenceresiVeYenileme()
{
    rpr::Tsqlraporfrm* r = ac(kDetayRaporu);
    QVERIFY(r);
    satiraGit(r, "K2");
    r->kayitAc(2);
    QCOMPARE(sonIslem.sayi, 1);
    QCOMPARE(sonIslem.anahtar, QStringLiteral("K2"));
    QVERIFY(sonIslem.yenile);
    db::Connection& c = tdb_->connection();
    QVERIFY(c.exec("INSERT INTO detaydeneme (KOD, ISIM, GRUP) VALUES ('K9', 'Yeni', 'A')"));
    // Acts as the host reporting that a record was saved. The report runs its query again, so the
    // row added behind its back appears and the four records become five.
    sonIslem.yenile(sonIslem.baglam);
    QCOMPARE(r->anaVeri().recordCount(), 5);
    QCOMPARE(r->Label4->text(), QStringLiteral("5"));
    // The table serves all tests and later ones count four rows, so the extra one must go.
    QVERIFY(c.exec("DELETE FROM detaydeneme WHERE KOD = 'K9'"));
    // After the window is gone the host's call does nothing.
    const Islem kalan = sonIslem;
    // The host may keep its function and context longer than the report lives. The call after this
    // must find out that the window is gone and not touch it.
    delete r;
    kalan.yenile(kalan.baglam);
}

void TstRprSecenekler::kriterDegistir()
{
    QStringList kritersiz = kDetayRaporu;
    // Cuts the whole block with its closing line, hence the + 1. The query line that depends on
    // SQL_Grup has to go as well, since nothing would give it a value any more.
    kritersiz.erase(kritersiz.begin() + kritersiz.indexOf("Basla PARAMETRELER"), kritersiz.begin() + kritersiz.indexOf("Bitir PARAMETRELER") + 1);
    kritersiz.removeAll(">>SQL_Grup@WHERE GRUP=SQL_Grup");
    rpr::Tsqlraporfrm* r0 = ac(kritersiz, "kritersiz.velt");
    QVERIFY(r0);
    r0->KriterDeitir1Click();
    QCOMPARE(kritikler(), QStringList{"kritik:Rapor için seçilebilecek kriter yok"});
    r0->close();

    kayit().olaylar.clear();
    rpr::Tsqlraporfrm* r = ac(kDetayRaporu);
    QVERIFY(r);
    QCOMPARE(r->anaVeri().recordCount(), 4);
    // Value filter on "B" first: the criteria change drops it.
    r->aktifKolonuSec(3);
    // The answer must be waiting before the filter is called, because its dialog takes the queued
    // result at once.
    ui::DialogSeam::instance().queueResult(1, QStringLiteral("B"), {}, QLatin1String(rpr::tur::suzgec));
    r->BuAlandaSzmeYap1Click();
    // Column 0 is not filtered, so its header gives the normal colour, used further down to see
    // that the red of the filtered column is gone.
    const QColor baslik = r->anaModel()->headerData(0, Qt::Horizontal, Qt::BackgroundRole).value<QColor>();
    QCOMPARE(r->anaModel()->headerData(3, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(), QColor(255, 0, 0));
    QCOMPARE(r->anaModel()->rowCount(), 2);
    // Cancel changes nothing.
    kayit().parametreCevabi = {};
    QTest::keyClick(r->DBGrid1, Qt::Key_F5);
    // The dialog was handed the values of the current run.
    QCOMPARE(kayit().parametreDegerler, QStringList{"'',Hepsi"});
    QCOMPARE(r->anaModel()->rowCount(), 2);
    // Group B: every row of the new result shows, the counter follows, the options are assembled anew.
    kayit().parametreCevabi = {"'B',B"};
    QTest::keyClick(r->DBGrid1, Qt::Key_F5);
    // The records themselves are now two. Before, there were four of which the filter showed two,
    // so the row count alone would not tell the new run from the old filter.
    QCOMPARE(r->anaVeri().recordCount(), 2);
    QCOMPARE(r->suzgec().degerKolonu, 0);
    QCOMPARE(r->anaModel()->rowCount(), 2);
    QCOMPARE(r->Label4->text(), QStringLiteral("2"));
    QCOMPARE(r->anaModel()->headerData(3, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(), baslik);
    kayit().parametreCevabi = {"'A',A"};
    r->KriterDeitir1Click();
    // Group A has just K1. Had the value filter on "B" survived, no row would be left.
    QCOMPARE(r->anaModel()->rowCount(), 1);
    QCOMPARE(r->Label4->text(), QStringLiteral("1"));
    QCOMPARE(kayit().parametreDegerler, QStringList{"'B',B"});
    // The dialog starts from the current run's values (mode 0), not from the defaults.
    QCOMPARE(kayit().olaylar.filter("parametre:").last(), QStringLiteral("parametre:Rapor Kriterleri|Detay Raporu|0"));
    satiraGit(r, "K1");
    QString hata;
    QVERIFY2(r->secenekPenceresi(0, &hata), qPrintable(hata));
}

// A criteria change switches the row filter off: every row of the new criteria shows although the
// edit still holds the old text; the panel set-up after it brings the method chooser back to its
// start ("Süz"), and the next typing filters the new rows.
void TstRprSecenekler::kriterDegisinceSuzgecKalkar_data()
{
    // Index in the method chooser at the time of typing.
    QTest::addColumn<int>("yontem");         // 0 "Süz", 1 "Ara"
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<QString>("degerSuzgeci"); // value filter on GRUP first; empty: none
    QTest::addColumn<QStringList>("suzulmus");  // shown before the change
    QTest::addColumn<QString>("kriter");
    QTest::addColumn<QStringList>("yeniSatirlar");
    QTest::addColumn<QStringList>("yeniSuzulmus"); // after typing again
    const QStringList b{"S2", "S3", "S4"};
    // "Süz" folds case by the Turkish rules: "şube" keeps "ŞUBE Ankara" too.
    QTest::newRow("süz, other group") << 0 << "şube" << QString() << QStringList{"S1", "S2", "S4"} << "'B',B" << b
                                      << QStringList{"S2", "S4"};
    // The filter goes even when the answer is the same as before: all five rows return until
    // something is typed.
    QTest::newRow("süz, same criteria") << 0 << "şube" << QString() << QStringList{"S1", "S2", "S4"} << "'',Hepsi"
                                       << QStringList{"S1", "S2", "S3", "S4", "S5"} << QStringList{"S1", "S2", "S4"};
    QTest::newRow("süz over value filter") << 0 << "şube" << "A" << QStringList{"S1"} << "'B',B" << b
                                           << QStringList{"S2", "S4"};
    QTest::newRow("süz, lower case keeps its row") << 0 << "ocak" << QString() << QStringList{"S5"} << "'A',A"
                                                   << QStringList{"S1", "S5"} << QStringList{"S5"};
    // A text no row holds leaves no row and a red edit, white again over the new rows.
    QTest::newRow("süz, nothing left") << 0 << "kasa" << QString() << QStringList{} << "'A',A" << QStringList{"S1", "S5"}
                                       << QStringList{};
    // "Ara" hides no row, so all five stay visible. After the change the chooser is back at "Süz",
    // and therefore the same text now filters S1 and S5 down to S1.
    QTest::newRow("ara leaves rows") << 1 << "şube" << QString() << QStringList{"S1", "S2", "S3", "S4", "S5"} << "'A',A"
                                     << QStringList{"S1", "S5"} << QStringList{"S1"};
}

void TstRprSecenekler::kriterDegisinceSuzgecKalkar()
{
    QFETCH(int, yontem);
    QFETCH(QString, yazilan);
    QFETCH(QString, degerSuzgeci);
    QFETCH(QStringList, suzulmus);
    QFETCH(QString, kriter);
    QFETCH(QStringList, yeniSatirlar);
    QFETCH(QStringList, yeniSuzulmus);
    rpr::Tsqlraporfrm* r = ac(kSubeRaporu, "sube.velt");
    QVERIFY(r);
    const auto kodlar = [r] {
        QStringList s;
        for (int i = 0; i < r->anaModel()->rowCount(); ++i)
            s << r->anaModel()->text(r->anaModel()->sourceRow(i), QStringLiteral("KOD"));
        return s;
    };
    QCOMPARE(kodlar().size(), 5);
    if (!degerSuzgeci.isEmpty()) {
        // In this report GRUP is column 2. The value filter comes before the typing, so that the
        // text filter works on top of it: group A with "şube" leaves S1.
        r->aktifKolonuSec(2);
        ui::DialogSeam::instance().queueResult(1, degerSuzgeci, {}, QLatin1String(rpr::tur::suzgec));
        r->BuAlandaSzmeYap1Click();
    }
    // The method is set before the typing, since the typed text is worked on by the method in
    // force.
    r->arama_yontemcombo->setCurrentIndex(yontem);
    testsupport::typeText(r->arama_edit, yazilan);
    QCOMPARE(kodlar(), suzulmus);
    kayit().parametreCevabi = {kriter};
    QTest::keyClick(r->DBGrid1, Qt::Key_F5);
    // The edit still holds the old text, so this shows that the text alone does not filter the new
    // rows.
    QCOMPARE(kodlar(), yeniSatirlar);
    QCOMPARE(r->Label4->text(), QString::number(yeniSatirlar.size()));
    QCOMPARE(r->arama_edit->text(), yazilan);
    QCOMPARE(r->arama_yontemcombo->currentText(), QStringLiteral("Süz"));
    QCOMPARE(r->suzgec().degerKolonu, 0);
    const auto editRengi = [r] { return r->arama_edit->palette().color(QPalette::Base); };
    // White again even after a text that had found nothing.
    QCOMPARE(editRengi(), rpr::renkRengi(0xFFFFFF));
    // The clerk corrects the last letter: the text filters the new rows again.
    QTest::keyClick(r->arama_edit, Qt::Key_Backspace);
    // Taking off the last letter and typing it again ends in the same text, "şube" by way of
    // "şub", but it counts as typing and so starts the filter.
    testsupport::typeText(r->arama_edit, yazilan.right(1));
    QCOMPARE(kodlar(), yeniSuzulmus);
    // The edit is coloured only when the new rows hold no match, as with "kasa".
    QCOMPARE(editRengi(), rpr::renkRengi(yeniSuzulmus.isEmpty() ? 7304411 : 0xFFFFFF));
}

void TstRprSecenekler::ekranGoruntusu()
{
    rpr::Tsqlraporfrm* r = ac(kDetayRaporu);
    QVERIFY(r);
    satiraGit(r, "K1");
    QString hata;
    std::unique_ptr<rpr::Tsqlrapordetayfrm> p = r->secenekPenceresi(0, &hata);
    QVERIFY2(p, qPrintable(hata));
    // The height is the option's DIKEY value.
    QCOMPARE(p->height(), 250);
    // Each column takes its defined width plus one, 70 and 80 giving 71 and 81, and the window
    // adds 32: 184 in all.
    QCOMPARE(p->width(), 71 + 81 + 32);
    p->show();
    // The picture is taken only once the window is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(p.get()));
    const QString klasor = QCoreApplication::applicationDirPath() + QStringLiteral("/rpr_ekran_goruntuleri");
    QDir().mkpath(klasor);
    // save returns false if the folder could not be made or written, and that fails the test.
    QVERIFY(p->grab().toImage().save(klasor + QStringLiteral("/secenek_detay.png")));
}

// Makes the application object that the windows need. The moc file has to be included after it
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TstRprSecenekler)
#include "tst_rpr_secenekler.moc"
