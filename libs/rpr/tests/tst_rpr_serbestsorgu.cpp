// The free-query window through the report library's exports on both engines: the editor mode
// and its run, the open from a column list, empty and failing queries, the refresh, the column
// settings dialog through the dialog seam, close-all; screenshots as PNG files.
#include "deneme_tablosu.h"
#include "kayitli_scm.h"
#include "rapor_kutuphanesi.h"
#include "rapor_parcalari.h"
#include "rpr/rapor_diyaloglari.h"
#include "rpr/velt_rpr.h"
#include "supergridayarfrm.h"
#include "supergridfrm.h"

#include "db/connection.h"
#include "grid/grid_model.h"
#include "grid/group_model.h"
#include "grid/group_view.h"
#include "testsupport/test_database.h"
#include "ui/dialog_seam.h"

#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

using grid::Summary;
using grid::SummaryPosition;
using kayitli_scm::kayit;

namespace {

// The select order gives columns 0 KOD, 1 SEHIR and 2 TUTAR when no column list is passed, and
// ORDER BY KOD fixes the rows as K1 to K4, so the tests can name cells by index.
const QStringList kSorgu{"SELECT KOD, SEHIR, TUTAR", "FROM sorgudeneme", "ORDER BY KOD"};
// Fields are split at "|": name, caption, shown, then the summaries for footer, group row and
// group footer, then format, width, style and group index. TUTAR comes first here although the
// query returns it last, so the grid's column order must follow this list. "KOD|Kod" stops after
// two fields to cover the defaults: visible, regular style, no summary, not grouped.
const QStringList kKolonlar{"TUTAR|Tutar|1|Toplam|<Yok>|Toplam|$2|80|Kalin|-1", "KOD|Kod",
                            "SEHIR|Şehir|1|<Yok>|Kayıt Sayısı|<Yok>||60|Italic|0"};

// The exports hand back a plain QWidget pointer. The cast gives null for a null pointer and for a
// window of another class, so one QVERIFY on the result covers both.
rpr::Tsupergridfrm* pencere(QWidget* w) { return qobject_cast<rpr::Tsupergridfrm*>(w); }

// mkpath also succeeds when the folder is already there, so repeated runs write over the same
// pictures beside the test program.
QString resimKlasoru()
{
    const QString k = QCoreApplication::applicationDirPath() + QStringLiteral("/rpr_ekran_goruntuleri");
    QDir().mkpath(k);
    return k;
}

// The status colour is read from the label's palette, so a colour set there is what the tests
// compare: black when ready, green after success, red after an error.
QColor yaziRengi(const QLabel* l) { return l->palette().color(QPalette::WindowText); }

QStringList basliklar(const grid::GridModel& m)
{
    QStringList out;
    for (const auto& c : m.columns())
        out << c.caption.toUpper();
    return out;
}

} // namespace

// The tests share one connection and the table sorgudeneme. None of them writes to that table, so
// each can count on its four rows; a test that needs to change data makes a table of its own.
class TstRprSerbestSorgu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void parcaVer_data();
    void parcaVer();
    void bicimler_data();
    void bicimler();
    void editorModu();
    void editorHatasi();
    void parametrelerden();
    void parametrelerdenHata();
    void sonucYok();
    void yenileme();
    void ayarlar();
    void ayarlarVazgec();
    void tumunuSec();
    void yazilanBaslik();
    void tumunuKapat();
    void ekranGoruntuleri();
    void sorguZamanAsimi();
    void sonucMetinleri();

private:
    rpr::Tsupergridfrm* editorla(const QStringList& sql);
    rpr::Tsupergridfrm* parametreli(const QStringList& sql, const QStringList* kolonlar);

    // Owns the database from initTestCase to cleanupTestCase; every test borrows the same
    // connection from it.
    std::unique_ptr<testsupport::TestDatabase> tdb_;
    // The widget whose address is given to the library as its handle. It can be a plain member
    // because QTEST_MAIN creates the QApplication before the test object.
    QWidget ana_;
};

void TstRprSerbestSorgu::initTestCase()
{
    VELT_OPEN_TEST_DATABASE(tdb);
    // The macro's database is local to this function; moving it into the member keeps the
    // connection alive for all the tests.
    tdb_ = std::move(tdb);
    db::Connection& c = tdb_->connection();
    // The rows are picked for their edge cases: two spellings of one city that differ in the
    // dotted capital İ, and a NULL and a zero amount, which leave the total at 1000 + 234.5 =
    // 1234.5. An empty return value means the table was built.
    const QString hata = deneme_tablosu::kur(c, QStringLiteral("sorgudeneme"),
                                             QStringLiteral("KOD varchar(20), SEHIR varchar(40), TUTAR double precision"),
                                             {QStringLiteral("'K1', 'istanbul', 1000.0"), QStringLiteral("'K2', 'İSTANBUL', 234.5"),
                                              QStringLiteral("'K3', 'Ankara', NULL"), QStringLiteral("'K4', 'Ankara', 0.0")});
    QVERIFY2(hata.isEmpty(), qPrintable(hata));
    ana_.resize(800, 600);
    VELT_RPR_handle(&ana_);
}

void TstRprSerbestSorgu::init()
{
    kayitli_scm::pencereTestiKur(tdb_->connection());
}

// Runs after failed tests too, since a failing QVERIFY only returns from the test function.
// Windows deleted later go away only when their posted events are delivered, and no event loop
// runs here, so the events are sent by hand; otherwise a window could live on into the next test.
void TstRprSerbestSorgu::cleanup()
{
    VELT_RPR_rapor_tumunukapat();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TstRprSerbestSorgu::cleanupTestCase()
{
    // The recorder was set up with this connection, so it is taken down before the connection is
    // destroyed.
    kayitli_scm::kaldir();
    tdb_.reset();
}

// The window's query runs with the report's 900 seconds (the engine that can tell reads it back),
// and the connection keeps its own time-out afterwards.
void TstRprSerbestSorgu::sorguZamanAsimi()
{
    db::Connection& c = tdb_->connection();
    const std::chrono::milliseconds once = c.commandTimeout();
    // 250 ms differs from the report's 900 seconds, so the check at the end can tell a restored
    // value from one left behind.
    c.setCommandTimeout(std::chrono::milliseconds(250));
    db::Dataset sonuc;
    QVERIFY(rpr::raporSorgusu(c, QStringLiteral("SELECT COUNT(*) FROM sorgudeneme"), sonuc));
    QCOMPARE(sonuc.valueAt(0, 0).toInt(), 4);
    // SHOW answers with a single row whose column is named after the setting. PostgreSQL prints
    // the time in the largest unit that fits, so 900 seconds reads "15min".
    if (c.engine() == db::Engine::Postgres) {
        rpr::Tsupergridfrm* p = parametreli({QStringLiteral("SHOW statement_timeout")}, nullptr);
        QVERIFY(p);
        QCOMPARE(p->satirModeli()->value(0, QStringLiteral("statement_timeout")).toString(), QStringLiteral("15min"));
    }
    QCOMPARE(c.commandTimeout(), std::chrono::milliseconds(250));
    // The connection is shared, so the value found at the start goes back for the tests that
    // follow.
    c.setCommandTimeout(once);
}

// Opens the window in editor mode: the lines are placed in the SQL box but not run, so a test must
// press F5 or click the button before it can expect rows.
rpr::Tsupergridfrm* TstRprSerbestSorgu::editorla(const QStringList& sql)
{
    return pencere(VELT_RPR_raporac2_serbestsorgu("Serbest", &sql));
}

// Opens the window from parameters, which runs the query at once. With a null kolonlar the columns
// come from the result itself.
rpr::Tsupergridfrm* TstRprSerbestSorgu::parametreli(const QStringList& sql, const QStringList* kolonlar)
{
    return pencere(VELT_RPR_raporac2_parametrelerden("Stok Hareket Dökümü", "", &sql, kolonlar, 0, 0));
}

// Parts are counted from 1. A part after the last separator, an empty part in the middle and a
// number past the end all give an empty string, so a caller cannot tell a missing part from an
// empty one.
void TstRprSerbestSorgu::parcaVer_data()
{
    QTest::addColumn<QString>("metin");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("parca");
    QTest::newRow("ilk") << "A|B|C" << 1 << "A";
    QTest::newRow("son") << "A|B|C" << 3 << "C";
    QTest::newRow("sondan sonra") << "A|B|" << 3 << "";
    QTest::newRow("yok") << "A|B" << 5 << "";
    QTest::newRow("boş arada") << "A||C" << 2 << "";
}

void TstRprSerbestSorgu::parcaVer()
{
    QFETCH(QString, metin);
    QFETCH(int, n);
    QFETCH(QString, parca);
    QCOMPARE(rpr::Tsupergridfrm::parcaVer(metin, n, QLatin1Char('|')), parca);
}

void TstRprSerbestSorgu::bicimler_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("bicim");
    // Only whole, known spellings count: "$5" is past the four decimals covered and "0,00 TL" has
    // extra text, so both give no format, just like "<Serbest>".
    for (const char* k : {"", "<Serbest>", "$5", "0,00 TL"})
        QTest::newRow(k) << k << "";
    // The digit after "$" is the number of decimals. Dot and comma spellings lead to the same
    // result, which is written with a comma in front for the thousands and a dot for the decimals.
    for (const char* k : {"$0", "0", ",0"})
        QTest::newRow(k) << k << ",0";
    for (const char* k : {"$1", "0.0", ",0.0", "0,0"})
        QTest::newRow(k) << k << ",0.0";
    for (const char* k : {"$2", "0.00", ",0.00", "0,00"})
        QTest::newRow(k) << k << ",0.00";
    for (const char* k : {"$3", "0.000", ",0.000", "0,000"})
        QTest::newRow(k) << k << ",0.000";
    for (const char* k : {"$4", "0.0000", ",0.0000", "0,0000"})
        QTest::newRow(k) << k << ",0.0000";
}

void TstRprSerbestSorgu::bicimler()
{
    QFETCH(QString, kod);
    QFETCH(QString, bicim);
    QCOMPARE(rpr::ozetBicimi(kod), bicim);
}

void TstRprSerbestSorgu::editorModu()
{
    // The count is compared with its value before the call, so the test doesn't depend on how many
    // windows were registered earlier.
    const int once = rpr::kutuphane().gridler.sayi();
    rpr::Tsupergridfrm* p = editorla(kSorgu);
    QVERIFY(p);
    QCOMPARE(rpr::kutuphane().gridler.sayi(), once + 1);
    QVERIFY(p->isVisible());
    QCOMPARE(p->windowTitle(), QStringLiteral("VELT Raporlama"));
    QCOMPARE(p->Label1->text(), QStringLiteral("Serbest"));
    QVERIFY(p->sorgukodpanel->isVisible());
    QCOMPARE(p->sorgu->toPlainText(), kSorgu.join('\n'));
    QCOMPARE(p->Label6->text(), QStringLiteral("Hazır"));
    QCOMPARE(yaziRengi(p->Label6), QColor(Qt::black));
    // No rows yet: opening in editor mode must not run the query.
    QCOMPARE(p->grupModeli()->rowCount(), 0);

    // The key is sent to the text box, where the user's cursor would be, and must still start the
    // query of the whole window.
    QTest::keyClick(p->sorgu, Qt::Key_F5);
    QCOMPARE(p->Label4->text(), QStringLiteral("4"));
    // The time has a decimal comma and at most three decimals, and the fraction may be missing
    // altogether, so both "0,012" and "1" pass.
    QVERIFY2(QRegularExpression("^Sorgu Başarılı, 4 sonuca \\d+(,\\d{1,3})? sn\\.de ulaşıldı$").match(p->Label6->text()).hasMatch(),
             qPrintable(p->Label6->text()));
    // Split at spaces, "Sorgu Başarılı, 4 sonuca 0,012 sn.de" has the time as piece 4, counting
    // from 0; it must be the same text as in Label5.
    QCOMPARE(p->Label6->text().section(' ', 4, 4), p->Label5->text());
    QCOMPARE(yaziRengi(p->Label6), QColor(0, 128, 0));
    QVERIFY(p->sorgukodpanel->isHidden());
    QCOMPARE(basliklar(*p->satirModeli()), (QStringList{"KOD", "SEHIR", "TUTAR"}));
    QCOMPARE(p->grupModeli()->rowCount(), 4);
    // The wait notice has to be the last thing closed; a different last event would mean it was
    // left open or something followed it.
    QVERIFY(kayit().olaylar.contains("bekleme") && kayit().olaylar.last() == "bekleme_kapat");
    // Best fit: the city column is as wide as "İSTANBUL", not the 100 pixels it was made with.
    const int sehir = p->satirModeli()->columns()[1].width;
    QVERIFY(sehir != 100 && sehir >= p->cgridtable->fontMetrics().horizontalAdvance("İSTANBUL"));
    // The model's width and the header's real section size are separate values, so both are
    // checked for agreement.
    QCOMPARE(p->cgridtable->horizontalHeader()->sectionSize(1), sehir);

    // F5 runs again while the SQL panel is hidden; "Sorgu Kod Girişi" brings it back.
    p->sorgu->setPlainText("SELECT KOD FROM sorgudeneme WHERE KOD = 'K2'");
    // Changing the SQL text alone puts the status back to ready, because the old result no longer
    // belongs to the text.
    QCOMPARE(p->Label6->text(), QStringLiteral("Hazır"));
    // This time the key goes to the window, as the text box sits in the hidden panel.
    QTest::keyClick(p, Qt::Key_F5);
    QCOMPARE(p->Label4->text(), QStringLiteral("1"));
    p->RxSpeedButton1->click();
    QVERIFY(p->sorgukodpanel->isVisible());
}

void TstRprSerbestSorgu::editorHatasi()
{
    rpr::Tsupergridfrm* p = editorla({"SELECT NOPE FROM yoktablo"});
    p->sorgubutton->click();
    // "HATA! " is six characters long, so a length above six proves that a message from the engine
    // follows it.
    QVERIFY2(p->Label6->text().startsWith("HATA! ") && p->Label6->text().size() > 6, qPrintable(p->Label6->text()));
    QCOMPARE(yaziRengi(p->Label6), QColor(255, 0, 0));
    // After an error the SQL panel stays open so that the text can be corrected; only a successful
    // run hides it.
    QVERIFY(p->sorgukodpanel->isVisible());
    QCOMPARE(p->grupModeli()->rowCount(), 0);
    // In editor mode the error goes to the status label and no message box opens, unlike in a
    // window opened from parameters.
    QVERIFY(!kayit().olaylar.join('\n').contains("kritik:"));
    // The editor keeps working: a good query after the bad one runs.
    p->sorgu->setPlainText(kSorgu.join('\n'));
    p->sorgubutton->click();
    QCOMPARE(p->grupModeli()->rowCount(), 4);
}

void TstRprSerbestSorgu::parametrelerden()
{
    rpr::Tsupergridfrm* p = parametreli(kSorgu, &kKolonlar);
    QVERIFY(p && p->isVisible());
    // A window opened from parameters shows none of the query panels, since the user has no SQL to
    // edit there.
    QVERIFY(p->Panel9->isHidden() && p->sorgukodpanel->isHidden() && p->sorgupanel->isHidden());
    QCOMPARE(p->Label1->text(), QStringLiteral("Stok Hareket Dökümü"));
    grid::GridModel& m = *p->satirModeli();
    grid::GroupModel& g = *p->grupModeli();
    QCOMPARE(m.columns().size(), 3);
    QCOMPARE(m.columns()[0].caption, QStringLiteral("Tutar"));
    QVERIFY(m.columns()[0].visible && m.columns()[1].visible);
    QCOMPARE(g.contentStyle(0), grid::ContentStyle::Bold);
    QCOMPARE(g.contentStyle(1), grid::ContentStyle::Regular);
    QCOMPARE(g.contentStyle(2), grid::ContentStyle::Italic);
    QCOMPARE(g.summary(0, SummaryPosition::Footer), Summary::Sum);
    // "<Yok>" in the fifth field means no summary on the group row, while the fields on either
    // side of it set Sum for the footer and the group footer.
    QCOMPARE(g.summary(0, SummaryPosition::GroupRow), Summary::None);
    QCOMPARE(g.summary(0, SummaryPosition::GroupFooter), Summary::Sum);
    QCOMPARE(g.summary(1, SummaryPosition::Footer), Summary::None);
    QCOMPARE(g.summaryFormat(0), QStringLiteral(",0.00"));
    // 1000 + 234.5 + 0, with the NULL adding nothing, is 1234.5; the format ",0.00" shows it with
    // Turkish separators as "1.234,50".
    QCOMPARE(g.footerText(0), QStringLiteral("1.234,50"));
    QVERIFY(p->altBilgiGorunur());
    // TUTAR has a group footer summary, so group footers are on, but only for expanded groups.
    QCOMPARE(g.footerMode(), grid::GroupFooterMode::Expanded);
    // Group index 0 groups the city; Tutar (-1) and Kod (no number) are not grouped.
    QCOMPARE(g.grouping(), (QList<int>{2}));
    QCOMPARE(g.groupCount(), 2); // "istanbul" and "İSTANBUL" together
    // Ankara sorts first as group 0, so the city written in two ways is group 1 and shows the
    // spelling of its first row, K1.
    QCOMPARE(g.groupText(1), QStringLiteral("istanbul"));
    g.expandAll();
    // The last argument is the group. Group 1 holds K1 and K2, hence 1234.5, while Ankara's rows
    // K3 and K4 would sum to zero.
    QCOMPARE(g.summaryText(0, SummaryPosition::GroupFooter, 1), QStringLiteral("1.234,50"));
    QCOMPARE(g.summaryText(2, SummaryPosition::GroupRow, 0), QStringLiteral("2"));
    // The list's widths give way to the fit.
    QVERIFY(m.columns()[1].width > 1);
    // F5 does nothing in a window opened from parameters.
    const int olaylar = int(kayit().olaylar.size());
    QTest::keyClick(p, Qt::Key_F5);
    QCOMPARE(int(kayit().olaylar.size()), olaylar);
}

void TstRprSerbestSorgu::parametrelerdenHata()
{
    rpr::Tsupergridfrm* p = parametreli({"SELECT * FROM yoktablo"}, &kKolonlar);
    QVERIFY(p && p->isVisible());
    // value(0) returns an empty string when no box was recorded, so the next check fails with a
    // message instead of reading past the end.
    const QString kutu = kayit().olaylar.filter(QRegularExpression("^kritik:")).value(0);
    // The frame "kritik:HATA! (" plus the closing bracket takes 15 characters, so more than 16
    // means there is real text between the brackets.
    QVERIFY2(kutu.startsWith("kritik:HATA! (") && kutu.endsWith(')') && kutu.size() > 16, qPrintable(kutu));
    QCOMPARE(p->grupModeli()->rowCount(), 0);
    // The wait notice must be closed on the failing path as well.
    QCOMPARE(kayit().olaylar.last(), QStringLiteral("bekleme_kapat"));
}

void TstRprSerbestSorgu::sonucYok()
{
    rpr::Tsupergridfrm* p = parametreli({"SELECT KOD, TUTAR FROM sorgudeneme WHERE KOD = 'yok'"}, nullptr);
    QCOMPARE(p->Label4->text(), QStringLiteral("0"));
    QCOMPARE(p->grupModeli()->rowCount(), 0);
    QCOMPARE(p->cgridtable->emptyText(), QStringLiteral("<Gösterilecek Veri Yok>"));
    // An empty result still describes its columns, so the grid gets its headers without a single
    // row.
    QCOMPARE(basliklar(*p->satirModeli()), (QStringList{"KOD", "TUTAR"}));
}

void TstRprSerbestSorgu::yenileme()
{
    db::Connection& c = tdb_->connection();
    QVERIFY(c.exec("CREATE TABLE gecici (KOD varchar(10))"));
    QVERIFY(c.exec("INSERT INTO gecici (KOD) VALUES ('A'), ('B'), ('C')"));
    rpr::Tsupergridfrm* p = editorla({"SELECT KOD FROM gecici ORDER BY KOD"});
    p->sorgubutton->click();
    // Row 2 is 'C'. The new row 'D' sorts after it, so after the refresh the same index must still
    // be selected.
    p->cgridtable->setCurrentRow(2);
    QVERIFY(c.exec("INSERT INTO gecici (KOD) VALUES ('D')"));
    p->RxSpeedButton4->click();
    QCOMPARE(p->Label4->text(), QStringLiteral("4"));
    QCOMPARE(p->cgridtable->currentRow(), 2);
    // A refresh whose query fails reports it and keeps the rows and the window working.
    QVERIFY(c.exec("DROP TABLE gecici"));
    p->RxSpeedButton4->click();
    QVERIFY(p->Label6->text().startsWith("HATA! "));
    QCOMPARE(p->grupModeli()->rowCount(), 4);
    p->sorgu->setPlainText(kSorgu.join('\n'));
    p->sorgubutton->click();
    QCOMPARE(p->grupModeli()->rowCount(), 4);
    // The grid held four rows before this run too, so the row count alone proves nothing; the
    // status text shows that the good query really ran.
    QVERIFY(p->Label6->text().startsWith("Sorgu Başarılı"));

    // From parameters the failing refresh shows the box.
    QVERIFY(c.exec("CREATE TABLE gecici (KOD varchar(10))"));
    rpr::Tsupergridfrm* q = parametreli({"SELECT KOD FROM gecici"}, nullptr);
    QVERIFY(c.exec("DROP TABLE gecici"));
    // Clears what opening the window recorded, so that exactly one box can be asked of the
    // refresh.
    kayit().olaylar.clear();
    q->RxSpeedButton4->click();
    const QStringList kutular = kayit().olaylar.filter(QRegularExpression("^kritik:HATA! \\("));
    QVERIFY(kutular.size() == 1 && kutular[0].endsWith(')'));
    QVERIFY(q->isVisible());
}

void TstRprSerbestSorgu::ayarlar()
{
    rpr::Tsupergridfrm* p = parametreli(kSorgu, nullptr);
    grid::GroupModel& g = *p->grupModeli();
    QCOMPARE(g.footerMode(), grid::GroupFooterMode::Hidden);
    // The seam answers the next settings dialog in place of a user, so the answer must be queued
    // before the click. Keys are "row.field" with rows counted from 1: "3.GRUPALTOZETTIP" is
    // TUTAR, index 2 in the model. "kapaliGrupOzet" has no row number because it belongs to the
    // dialog as a whole.
    ui::DialogSeam::instance().queueResult(1, QVariantMap{{"3.GRUPALTOZETTIP", "Ortalama"}, {"2.FIELDTITLE", "Şehir"},
                                                          {"1.GOSTER", false}, {"3.OZETONDALIK", "0,0"},
                                                          {"kapaliGrupOzet", true}},
                                           {}, QLatin1String(rpr::tur::ayarlar));
    p->RxSpeedButton3->click();
    const ui::ShownDialog d = ui::DialogSeam::instance().last();
    QCOMPARE(d.caption, QStringLiteral("Raporlama Ayarları"));
    QCOMPARE(d.details.size(), 3); // one row per column
    QCOMPARE(d.details[0].section('|', 0, 1).toUpper(), QStringLiteral("1|KOD"));
    // The details are what the dialog was opened with, before the queued answer was applied, so
    // they still show no summaries and no format.
    QVERIFY(d.details[0].endsWith("|<Yok>|<Yok>|<Yok>|<Serbest>"));
    QCOMPARE(g.summary(2, SummaryPosition::GroupFooter), Summary::Average);
    // One column with a group footer summary and the box ticked gives footers on collapsed groups
    // too; without the box the mode would be Expanded.
    QCOMPARE(g.footerMode(), grid::GroupFooterMode::Always);
    // The grid's own footer depends on the footer summaries only, and no column has one yet.
    QVERIFY(!p->altBilgiGorunur());
    QCOMPARE(p->satirModeli()->columns()[1].caption, QStringLiteral("Şehir"));
    QVERIFY(!p->satirModeli()->columns()[0].visible);
    QVERIFY(p->cgridtable->isColumnHidden(0));
    QCOMPARE(g.summaryFormat(2), QStringLiteral(",0.0"));
    QCOMPARE(p->satirModeli()->displayText(1, 2), QStringLiteral("234,5")); // the field's format too

    // Every "<Yok>" hides group footers, the box notwithstanding; "<Serbest>" clears the format.
    ui::DialogSeam::instance().queueResult(1, QVariantMap{{"3.GRUPALTOZETTIP", "<Yok>"}, {"3.OZETONDALIK", "<Serbest>"},
                                                          {"1.ALTOZETTIP", "Kayıt Sayısı"}},
                                           {}, QLatin1String(rpr::tur::ayarlar));
    p->RxSpeedButton3->click();
    QVERIFY(ui::DialogSeam::instance().last().details[0].contains("|<Yok>|<Yok>|<Yok>|"));
    QCOMPARE(g.footerMode(), grid::GroupFooterMode::Hidden);
    QVERIFY(p->altBilgiGorunur());
    // The count in KOD's footer covers all four rows.
    QCOMPARE(g.footerText(0), QStringLiteral("4"));
    QCOMPARE(g.summaryFormat(2), QString());
}

void TstRprSerbestSorgu::ayarlarVazgec()
{
    rpr::Tsupergridfrm* p = parametreli(kSorgu, &kKolonlar);
    const auto kolonlar = p->satirModeli()->columns();
    // Result 0 is a cancelled dialog. Changed values are queued with it on purpose, to show that
    // they are dropped.
    ui::DialogSeam::instance().queueResult(0, QVariantMap{{"1.FIELDTITLE", "Başka"}, {"1.ALTOZETTIP", "<Yok>"}},
                                           {}, QLatin1String(rpr::tur::ayarlar));
    p->RxSpeedButton3->click();
    QCOMPARE(p->satirModeli()->columns()[0].caption, QStringLiteral("Tutar"));
    QCOMPARE(p->grupModeli()->summary(0, SummaryPosition::Footer), Summary::Sum);
    QCOMPARE(p->grupModeli()->footerMode(), grid::GroupFooterMode::Expanded);
    // Unanswered (closed by its window button): nothing changes either.
    p->RxSpeedButton3->click();
    QCOMPARE(p->satirModeli()->columns().size(), kolonlar.size());
    QCOMPARE(p->grupModeli()->summary(0, SummaryPosition::GroupFooter), Summary::Sum);
}

void TstRprSerbestSorgu::tumunuSec()
{
    rpr::Tsupergridfrm* p = parametreli(kSorgu, &kKolonlar);
    rpr::Tsupergridayarfrm f(p);
    // Fills the dialog straight from the models, without the seam, so that its own table and menu
    // can be tested.
    rpr::ayarlariDoldur(f, *p->satirModeli(), *p->grupModeli(), false);
    QCOMPARE(f.tablo().allRows().size(), 3);
    // A current row other than the first is chosen, so that marking all rows can be seen to leave
    // the cursor where it was.
    f.grid->setCurrentIndex(f.grid->model()->index(1, 2));
    auto gosterilenler = [&] {
        QList<bool> out;
        for (const auto& s : f.tablo().allRows())
            out << s[f.tablo().fieldIndex("GOSTER")].toBool();
        return out;
    };
    f.tumunuIsaretle(false);
    QCOMPARE(gosterilenler(), (QList<bool>{false, false, false}));
    QCOMPARE(f.grid->currentIndex().row(), 1);
    f.gosterMenu->actions().at(0)->trigger(); // "Tümü Seçili"
    QCOMPARE(f.gosterMenu->actions().at(0)->text(), QStringLiteral("Tümü Seçili"));
    QCOMPARE(f.gosterMenu->actions().at(1)->text(), QStringLiteral("Hiçbiri Seçili Değil"));
    QCOMPARE(gosterilenler(), (QList<bool>{true, true, true}));
    QCOMPARE(f.grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Alan Başlığı"));
    // Column 1 is read-only; the caption the user may type is in column 2, which yazilanBaslik
    // edits.
    QVERIFY(!(f.grid->model()->flags(f.grid->model()->index(0, 1)) & Qt::ItemIsEditable));
}

// A caption still being typed when "Tamam" is clicked is in the settings the dialog hands back.
void TstRprSerbestSorgu::yazilanBaslik()
{
    rpr::Tsupergridfrm* p = parametreli(kSorgu, &kKolonlar);
    rpr::Tsupergridayarfrm f(p);
    rpr::ayarlariDoldur(f, *p->satirModeli(), *p->grupModeli(), false);
    f.show();
    // The window must really be on screen before the cell can take the focus and open its editor.
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const QModelIndex baslik = f.grid->model()->index(0, 2);
    f.grid->setFocus();
    f.grid->setCurrentIndex(baslik);
    if (!f.grid->indexWidget(baslik)) // moving onto the cell may have opened it already
        f.grid->edit(baslik);
    QApplication::processEvents();
    // Item views create their cell editors as children of the viewport, so they are looked up
    // there.
    QList<QLineEdit*> editorler = f.grid->viewport()->findChildren<QLineEdit*>();
    editorler.removeIf([](const QLineEdit* e) { return !e->isVisible(); }); // a closed one awaits deletion
    QCOMPARE(editorler.size(), 1);
    editorler.first()->selectAll();
    // Neither Enter nor Tab follows, so at the click below the text exists only in the open editor
    // and the dialog has to fetch it from there.
    QTest::keyClicks(editorler.first(), QStringLiteral("Net Tutar"));
    QTest::mouseClick(f.tamam, Qt::LeftButton);
    QCOMPARE(f.result(), 1);
    QCOMPARE(f.tablo().allRows().at(0).at(f.tablo().fieldIndex(QStringLiteral("FIELDTITLE"))).toString(), QStringLiteral("Net Tutar"));
}

void TstRprSerbestSorgu::tumunuKapat()
{
    // A QPointer turns null when its object is destroyed, which makes it possible to tell deleted
    // windows from merely hidden ones, in both ways of opening.
    QPointer<QWidget> a = editorla(kSorgu);
    QPointer<QWidget> b = parametreli(kSorgu, nullptr);
    VELT_RPR_rapor_tumunukapat();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!a && !b);
}

// The pictures are for looking at; the test itself fails only if a window does not appear or a
// file cannot be saved.
void TstRprSerbestSorgu::ekranGoruntuleri()
{
    rpr::Tsupergridfrm* e = editorla(kSorgu);
    e->resize(700, 420);
    QVERIFY(QTest::qWaitForWindowExposed(e));
    QVERIFY(e->grab().save(resimKlasoru() + "/serbestsorgu_editor.png"));

    rpr::Tsupergridfrm* p = parametreli(kSorgu, &kKolonlar);
    p->grupModeli()->setSummary(0, SummaryPosition::GroupRow, Summary::Sum);
    p->grupModeli()->expandAll();
    // The widths are fitted after the groups are expanded and the extra sum is set, so that those
    // texts are taken into account.
    p->cgridtable->bestFit();
    p->cgrid->setGroupByBoxVisible(true);
    p->grupModeli()->setGroupRowColours({QColor(0xC5, 0xD6, 0xD9)});
    p->resize(700, 420);
    QVERIFY(QTest::qWaitForWindowExposed(p));
    QVERIFY(p->grab().save(resimKlasoru() + "/serbestsorgu_gruplu.png"));

    rpr::Tsupergridayarfrm f(p);
    rpr::ayarlariDoldur(f, *p->satirModeli(), *p->grupModeli(), true);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QVERIFY(f.grab().save(resimKlasoru() + "/raporlama_ayarlari.png"));
}

// A typed query's values as the grid shows them on either engine: a long text whole with its
// Turkish letters, dates in the day's form, a numeric column's fraction with the decimal comma,
// a negative whole number. A statement that changes rows runs and reports no rows.
void TstRprSerbestSorgu::sonucMetinleri()
{
    db::Connection& c = tdb_->connection();
    // 300 letters of two bytes each in UTF-8, then a distinct ending: a value cut short anywhere
    // loses "SON" and the comparison fails.
    const QString uzun = QString(300, QChar(u'ş')) + QStringLiteral("İĞÜÖÇı SON");
    QVERIFY(c.exec(QStringLiteral("DROP TABLE IF EXISTS sorgubicim")));
    const QString hata = deneme_tablosu::kur(
        c, QStringLiteral("sorgubicim"), QStringLiteral("SIRA int, ACIKLAMA varchar(400), TARIH datetime, FIYAT numeric(18,4), ADET int"),
        {QStringLiteral("1, '%1', {2026-12-25}, 12345678.9, 3").arg(uzun), QStringLiteral("2, 'Çay', {2026-01-02}, 12.5, -4")});
    QVERIFY2(hata.isEmpty(), qPrintable(hata));
    rpr::Tsupergridfrm* p = editorla({"SELECT ACIKLAMA, TARIH, FIYAT, ADET", "FROM sorgubicim ORDER BY SIRA"});
    p->sorgubutton->click();
    QCOMPARE(p->Label4->text(), QStringLiteral("2"));
    // No format is set on these columns, so 12345678.9 from numeric(18,4) appears without
    // thousands separators and without the trailing zeros.
    const QStringList beklenen[] = {{uzun, "25.12.2026", "12345678,9", "3"}, {"Çay", "02.01.2026", "12,5", "-4"}};
    for (int r = 0; r < 2; ++r) {
        QStringList gorunen;
        for (int k = 0; k < 4; ++k)
            gorunen << p->satirModeli()->displayText(p->satirModeli()->sourceRow(r), k);
        QCOMPARE(gorunen, beklenen[r]);
    }
    p->sorgu->setPlainText("UPDATE sorgubicim SET ADET = 7");
    p->sorgubutton->click();
    QVERIFY2(p->Label6->text().startsWith("Sorgu Başarılı, 0 sonuca "), qPrintable(p->Label6->text()));
    // Two rows set to 7 add up to 14. The sum is read over the connection, not from the grid,
    // which proves that the statement changed the table.
    QCOMPARE(db::Dataset::toNumber(c.query("SELECT SUM(ADET) FROM sorgubicim").allRows().value(0).value(0)), 14.0);
}

QTEST_MAIN(TstRprSerbestSorgu)
#include "tst_rpr_serbestsorgu.moc"
