// The super report window's commands on both engines, offscreen, with the recording dialogs
// table: grouping commands and breakdown templates, the search panel, the column editor, the
// save form with the saved file reopened, the report browser and the about box; screenshots.
#include "hakkindafrm.h"
#include "deneme_tablosu.h"
#include "kayitli_scm.h"
#include "rapor_dosyasi.h"
#include "rapor_penceresi_testi.h"
#include "rapor_kutuphanesi.h"
#include "raporlamamdifrm.h"
#include "rpr/rapor_diyaloglari.h"
#include "rpr/velt_rpr.h"
#include "sqlsuperraporduzenlefrm.h"
#include "sqlsuperraporfrm.h"
#include "sqlsuperraporkolonduzenlefrm.h"

#include "db/dialect.h"
#include "dbupdate/firm_test_database.h"
#include "grid/grid_model.h"
#include "grid/group_model.h"
#include "grid/group_view.h"
#include "text/cp1254.h"
#include "testsupport/typing.h"
#include "ui/dialog_seam.h"

#include <QAction>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

using kayitli_scm::kayit;
using grid::SummaryPosition;

namespace {

const QString kBaslik = QStringLiteral("<VELTTicari Tablo Tanımı>");

// Five sales in three months and two depots; İZMİR and ISTANBUL for the search.
QStringList rapor(const QStringList& parametreler = {}, const QStringList& sql = {})
{
    QStringList s{kBaslik, "FORMBASLIK=Şehir Satışları", "RAPORISIM=Şehir Satışları", "GRUPLAMA=Evet",
                  "Basla ACIKLAMALAR", "@Depo$SQL_Depo", "Bitir ACIKLAMALAR",
                  "Basla KIRILIMLAR", "@YOK/|Eski şablon", "Bitir KIRILIMLAR",
                  "Basla ALANTANIM",
                  "@DEPO,70,Depo,Kalin,,,,0,,,",
                  "@SEHIR,120,Şehir,,,,,,<Yok>,Kayıt Sayısı,",
                  "@TUTAR,,Tutar,,,$2,,,Toplam,Toplam,<Yok>",
                  "@KAR,,Kar,,,$2,,,Toplam,Toplam,",
                  "@TARIH,90,Tarih,,,,,,,,",
                  "Bitir ALANTANIM",
                  "Basla SQLKOD",
                  "@SELECT DEPO, SEHIR, TUTAR, KAR, TARIH FROM komutsatis WHERE 1=1"};
    s << sql << "@ORDER BY TUTAR" << "Bitir SQLKOD" << parametreler << "Bitir Rapor";
    return s;
}

const QStringList kDepoParametresi{"Basla PARAMETRELER", "@SQL_Depo,Depo,Metin,,Hepsi,,,0,", "Bitir PARAMETRELER"};
const QStringList kDepoSatiri{">>SQL_Depo@ AND DEPO=SQL_Depo"};



// Every shown row's cell texts of one column, in order (data rows only).
QStringList sutun(rpr::Tsqlsuperraporfrm* r, const QString& alan)
{
    QStringList s;
    const grid::GridModel* m = r->satirModeli();
    for (int i = 0; i < m->rowCount(); ++i)
        s << m->text(m->sourceRow(i), alan);
    return s;
}

bool hepsiKapali(const grid::GroupModel* g)
{
    for (int i = 0; i < g->groupCount(); ++i) {
        if (g->isExpanded(i))
            return false;
    }
    return true;
}

// A choice in a drop-down as the user makes it: the list opened, the entry clicked.
void listedenSec(QComboBox* c, int i)
{
    c->showPopup();
    QAbstractItemView* v = c->view();
    QTRY_VERIFY(v->isVisible());
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(i, 0)).center());
}

QList<QWidget*> eklenenler;
void barEkle(void*, QWidget* w) { eklenenler << w; }

} // namespace

class TstRprSuperKomutlar : public RaporPenceresiTesti {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void gruplamaKomutlari();
    void kirilimSablonlari();
    void aramaPaneli();
    void suzme();
    void kesirliTutarAramasi();
    void suzmeTurkce_data();
    void suzmeTurkce();
    void temizleSuzgeciKaldirir();
    void araIleYenileme();
    void suzmeVeDegerSuzgeci();
    void kriterDegisinceSuzgecKalkar_data();
    void kriterDegisinceSuzgecKalkar();
    void kolonEditoru();
    void superKaydet();
    void grupDagilimiKaydedilir();
    void baslaIcerenIsimleKaydet();
    void kaydetHatalari();
    void tarayici();
    void tarayiciKapatmaTuslari_data();
    void tarayiciKapatmaTuslari();
    void hakkinda();

private:
    rpr::Tsqlsuperraporfrm* ac(const QStringList& satirlar, const QString& ad = QStringLiteral("komut.velt"),
                               const QStringList& onAyarlar = {});

};

void TstRprSuperKomutlar::initTestCase()
{
    VELT_OPEN_FIRM_DATABASE(tdb);
    tdb_ = std::move(tdb);
    db::Connection& c = tdb_->connection();
    const QString hata = deneme_tablosu::kur(
        c, QStringLiteral("komutsatis"),
        QStringLiteral("DEPO varchar(5), SEHIR varchar(20), TUTAR double precision, KAR double precision, TARIH datetime"),
        {QStringLiteral("'D1', 'ISTANBUL', 10, 1, {2024-03-05}"), QStringLiteral("'D1', 'İZMİR', 20, 2, {2024-03-06}"),
         QStringLiteral("'D2', 'ANKARA', 30, 3, {2024-04-01}"), QStringLiteral("'D2', 'istanbul', 40, 4, {2024-05-01}"),
         QStringLiteral("'D2', 'ŞIRNAK', 50, 5, {2024-05-09}")});
    QVERIFY2(hata.isEmpty(), qPrintable(hata));
    anaPencereyiVer();
}

void TstRprSuperKomutlar::init()
{
    kayitli_scm::pencereTestiKur(tdb_->connection());
    VELT_RPR_ayar_varsayilankayitdizin(klasor_.path().toUtf8().constData());
    kayit().parametre2Degerleri = {{"SQL_Depo", {"", "Hepsi", "''"}}};
}

void TstRprSuperKomutlar::cleanup() { pencereleriKapat(); }

void TstRprSuperKomutlar::cleanupTestCase() { veritabaniniKapat(); }

rpr::Tsqlsuperraporfrm* TstRprSuperKomutlar::ac(const QStringList& satirlar, const QString& ad,
                                                const QStringList& onAyarlar)
{
    if (!rapor_dosyasi::yaz(klasor_.filePath(ad), satirlar))
        return nullptr;
    QWidget* w = VELT_RPR_raporac_dosyadan_parametreli(klasor_.filePath(ad).toUtf8().constData(), &onAyarlar);
    auto* r = qobject_cast<rpr::Tsqlsuperraporfrm*>(w);
    if (!r)
        qWarning().noquote() << "açılmadı:" << kayit().olaylar.join(QLatin1Char('\n'));
    if (r && !QTest::qWaitForWindowExposed(r))
        return nullptr;
    return r;
}

void TstRprSuperKomutlar::gruplamaKomutlari()
{
    rpr::Tsqlsuperraporfrm* r = ac(rapor());
    QVERIFY(r);
    grid::GroupModel* g = r->grupModeli();
    QVERIFY(!r->grupackapatpanel->isHidden());
    // By month: three groups for March, April and May.
    g->setGrouping({4});
    r->AyaGreGrupla1->trigger();
    QCOMPARE(g->dateGrouping(), grid::DateGrouping::Month);
    QCOMPARE(g->groupCount(), 3);
    r->YlaGreGrupla1->trigger();
    QCOMPARE(g->groupCount(), 1);
    const bool uzun = g->longDates();
    r->UzunTarihBiimiKullan1->trigger();
    QCOMPARE(g->longDates(), !uzun);
    r->UzunTarihBiimiKullan1->trigger();
    QCOMPARE(g->longDates(), uzun);
    // One level at a time through the buttons, with their wait texts.
    g->setGrouping({0, 1});
    g->collapseAll();
    kayit().olaylar.clear();
    r->grupac_buton->click();
    QVERIFY(kayit().olaylar.contains(QStringLiteral("bekleme:Açılıyor")));
    QCOMPARE(g->rowLevel(1), 1);
    r->BirAdmleriAl1->trigger();
    QCOMPARE(g->rowLevel(2), 2);
    r->grupkapat_buton->click();
    QVERIFY(kayit().olaylar.contains(QStringLiteral("bekleme:Kapatılıyor")));
    QCOMPARE(g->rowLevel(2), 1);
    r->mGruplarA1->trigger();
    QVERIFY(!hepsiKapali(g));
    r->HepsiniKapat1->trigger();
    QVERIFY(hepsiKapali(g));
    // Group rows take the four colours by level, then again.
    const QColor renkler[] = {QColor(0xD9, 0xD6, 0xC5), QColor(0xC6, 0xAF, 0xA6)};
    g->expandAll();
    for (int satir = 0; satir < g->rowCount(); ++satir) {
        if (g->rowKind(satir) != grid::RowKind::Group)
            continue;
        const QColor c = g->data(g->index(satir, 1), Qt::BackgroundRole).value<QColor>();
        QCOMPARE(c, renkler[g->rowLevel(satir) % 2]);
    }
    // The group-by box toggles; ungrouping hides the level buttons.
    const bool kutu = r->cgrid->groupByBoxVisible();
    r->ggrup_buton->click();
    QCOMPARE(r->cgrid->groupByBoxVisible(), !kutu);
    r->mGruplarDat1->trigger();
    QVERIFY(g->grouping().isEmpty());
    QVERIFY(r->grupackapatpanel->isHidden());
    r->KolonGenilikleriniOtomatikAyarla1->trigger();
}

void TstRprSuperKomutlar::kirilimSablonlari()
{
    rpr::Tsqlsuperraporfrm* r = ac(rapor());
    QVERIFY(r);
    grid::GroupModel* g = r->grupModeli();
    // The definition's template is listed and the panel shows.
    QCOMPARE(r->kirilimcombo->count(), 1);
    QCOMPARE(r->kirilimcombo->itemText(0), QStringLiteral("Eski şablon"));
    QCOMPARE(r->kirilimcombo->currentIndex(), -1);
    QVERIFY(!r->kirilimpanel->isHidden());
    g->setGrouping({0, 1});
    kayit().metinCevaplari = {QStringLiteral("> Depo > Şehir")};
    r->KrlmablonListesineEkle1->trigger();
    QVERIFY(kayit().olaylar.contains(QStringLiteral("metinsecim:Şablon Açıklaması|> Depo > Şehir")));
    QCOMPARE(r->kirilimSablonlari().last(), QStringLiteral("DEPO/SEHIR/|> Depo > Şehir"));
    QCOMPARE(r->kirilimcombo->count(), 2);
    // Cancelled: nothing is added.
    r->KrlmablonListesineEkle1->trigger();
    QCOMPARE(r->kirilimSablonlari().size(), 2);
    // Choosing it regroups; 100 ms later every group is collapsed.
    g->setGrouping({});
    g->expandAll();
    listedenSec(r->kirilimcombo, 1);
    QCOMPARE(g->grouping(), (QList<int>{0, 1}));
    g->expandAll();
    QVERIFY(!hepsiKapali(g));
    QTRY_VERIFY_WITH_TIMEOUT(hepsiKapali(g), 2000);
    QVERIFY(!r->grupackapatpanel->isHidden());
    // Ungrouped by hand, the same template chosen again groups again.
    r->mGruplarDat1->trigger();
    QVERIFY(g->grouping().isEmpty());
    QCOMPARE(r->kirilimcombo->currentIndex(), 1);
    listedenSec(r->kirilimcombo, 1);
    QCOMPARE(g->grouping(), (QList<int>{0, 1}));
    // By the keyboard as well: the arrow key's choice applies at once.
    r->kirilimcombo->setFocus();
    QTest::keyClick(r->kirilimcombo, Qt::Key_Up);
    QCOMPARE(r->kirilimcombo->currentIndex(), 0);
    QVERIFY(g->grouping().isEmpty());
    listedenSec(r->kirilimcombo, 1);
    QCOMPARE(g->grouping(), (QList<int>{0, 1}));
    // A template of unknown fields ungroups.
    listedenSec(r->kirilimcombo, 0);
    QVERIFY(g->grouping().isEmpty());
    QVERIFY(r->grupackapatpanel->isHidden());
    // A criteria change keeps the template list.
    QCOMPARE(r->kirilimSablonlari().size(), 2);
}

void TstRprSuperKomutlar::aramaPaneli()
{
    rpr::Tsqlsuperraporfrm* r = ac(rapor());
    QVERIFY(r);
    QVERIFY(r->pnl_search->isHidden());
    r->ara_buton->click();
    QVERIFY(!r->pnl_search->isHidden());
    QCOMPARE(r->isaretliAramaAlanlari(), (QStringList{"DEPO", "SEHIR", "TUTAR", "KAR", "TARIH"}));
    QCOMPARE(r->cmb_aramayontem->currentText(), QStringLiteral("Süz"));
    // Nothing ticked: "Hiçbiri", and a search finds nothing.
    for (int i = 0; i < 5; ++i)
        r->aramaAlaniIsaretle(i, false);
    QCOMPARE(r->cmb_alanlar->text(), QStringLiteral("Hiçbiri"));
    QVERIFY(!r->sonrakiniBul(QStringLiteral("ist")));
    QCOMPARE(r->lbl_araniyor->text(), QStringLiteral("Arama Metni Bulunamadı"));
    QVERIFY(!r->lbl_araniyor->isHidden());
    // Closing and opening again ticks every column and empties the text.
    r->edt_arama->setText(QStringLiteral("x"));
    r->ara_buton->click();
    QVERIFY(r->pnl_search->isHidden());
    QCOMPARE(r->edt_arama->text(), QString());
    r->ara_buton->click();
    QCOMPARE(r->isaretliAramaAlanlari().size(), 5);
    // "ist" finds ISTANBUL and istanbul in the query's order, then wraps; the groups open.
    r->grupModeli()->collapseAll();
    QVERIFY(r->sonrakiniBul(QStringLiteral("ist")));
    QVERIFY(r->lbl_araniyor->isHidden());
    auto sehir = [r] { return r->satirModeli()->text(r->dbgrid1->currentSourceRow(), QStringLiteral("SEHIR")); };
    QCOMPARE(sehir(), QStringLiteral("ISTANBUL"));
    QVERIFY(r->sonrakiniBul(QStringLiteral("ist")));
    QCOMPARE(sehir(), QStringLiteral("istanbul"));
    QVERIFY(r->sonrakiniBul(QStringLiteral("ist")));
    QCOMPARE(sehir(), QStringLiteral("ISTANBUL"));
    QVERIFY(r->oncekiniBul(QStringLiteral("ist")));
    QCOMPARE(sehir(), QStringLiteral("istanbul"));
    // Turkish letters fold by the Turkish rules: "izm" finds İZMİR, "şır" ŞIRNAK.
    QVERIFY(r->sonrakiniBul(QStringLiteral("izm")));
    QCOMPARE(sehir(), QStringLiteral("İZMİR"));
    QVERIFY(r->sonrakiniBul(QStringLiteral("şır")));
    QCOMPARE(sehir(), QStringLiteral("ŞIRNAK"));
    // Enter with "Ara" searches forward and leaves the rows as they are; "Temizle" empties.
    r->cmb_aramayontem->setCurrentIndex(1);
    r->edt_arama->setText(QStringLiteral("ankara"));
    QTest::keyClick(r->edt_arama, Qt::Key_Return);
    QCOMPARE(sehir(), QStringLiteral("ANKARA"));
    QCOMPARE(r->satirModeli()->rowCount(), 5);
    r->RxSpeedButton3->click();
    QCOMPARE(r->edt_arama->text(), QString());
    r->RxSpeedButton6->click();
    QVERIFY(r->pnl_search->isHidden());
}

// A clerk types an amount with the decimal comma: search and filter find the row holding it.
void TstRprSuperKomutlar::kesirliTutarAramasi()
{
    const QString hata = deneme_tablosu::kur(
        tdb_->connection(), QStringLiteral("komutkesir"),
        QStringLiteral("DEPO varchar(5), SEHIR varchar(20), TUTAR double precision, KAR double precision, TARIH datetime"),
        {QStringLiteral("'D1', 'BURSA', 7, 1, {2024-03-05}"), QStringLiteral("'D1', 'ADANA', 12.5, 2, {2024-03-06}"),
         QStringLiteral("'D2', 'ORDU', 1234.75, 3, {2024-04-01}")});
    QVERIFY2(hata.isEmpty(), qPrintable(hata));
    QStringList satirlar = rapor();
    satirlar.replaceInStrings(QStringLiteral("FROM komutsatis "), QStringLiteral("FROM komutkesir "));
    rpr::Tsqlsuperraporfrm* r = ac(satirlar, QStringLiteral("kesir.velt"));
    QVERIFY(r);
    r->ara_buton->click();
    auto sehir = [r] { return r->satirModeli()->text(r->dbgrid1->currentSourceRow(), QStringLiteral("SEHIR")); };
    QVERIFY(r->sonrakiniBul(QStringLiteral("12,5")));
    QCOMPARE(sehir(), QStringLiteral("ADANA"));
    QVERIFY(r->sonrakiniBul(QStringLiteral("1234,7")));
    QCOMPARE(sehir(), QStringLiteral("ORDU"));
    r->edt_arama->setText(QStringLiteral("34,75"));
    r->suz();
    QCOMPARE(sutun(r, "SEHIR"), QStringList{"ORDU"});
    // The comma of every amount the grid shows with two decimals ("7,00") counts too.
    r->edt_arama->setText(QStringLiteral(","));
    r->suz();
    QCOMPARE(sutun(r, "SEHIR"), (QStringList{"BURSA", "ADANA", "ORDU"}));
    // Typed as the grid shows the amounts ("12,50", "1.234,75"): found and kept as well.
    QCOMPARE(r->satirModeli()->displayText(2, 2), QStringLiteral("1.234,75"));
    r->RxSpeedButton3->click();
    QVERIFY(r->sonrakiniBul(QStringLiteral("12,50")));
    QCOMPARE(sehir(), QStringLiteral("ADANA"));
    QVERIFY(r->sonrakiniBul(QStringLiteral("1.234,75")));
    QCOMPARE(sehir(), QStringLiteral("ORDU"));
    QVERIFY(!r->sonrakiniBul(QStringLiteral("1.234,70")));
    r->edt_arama->setText(QStringLiteral("1.234"));
    r->suz();
    QCOMPARE(sutun(r, "SEHIR"), QStringList{"ORDU"});
    r->edt_arama->setText(QStringLiteral("7,00"));
    r->suz();
    QCOMPARE(sutun(r, "SEHIR"), QStringList{"BURSA"});
}

void TstRprSuperKomutlar::suzme()
{
    rpr::Tsqlsuperraporfrm* r = ac(rapor());
    QVERIFY(r);
    r->ara_buton->click();
    // The filter folds case as the search does: "ist" keeps ISTANBUL and istanbul.
    r->edt_arama->setText(QStringLiteral("ist"));
    QTest::keyClick(r->edt_arama, Qt::Key_Return);
    QCOMPARE(sutun(r, "SEHIR"), (QStringList{"ISTANBUL", "istanbul"}));
    QCOMPARE(r->edt_arama->palette().color(QPalette::Base), QColor(Qt::white));
    r->edt_arama->setText(QStringLiteral("yok"));
    r->suz();
    QCOMPARE(r->satirModeli()->rowCount(), 0);
    QCOMPARE(r->edt_arama->palette().color(QPalette::Base), QColor(Qt::red));
    r->edt_arama->setText(QStringLiteral("D2"));
    r->suz();
    QCOMPARE(r->satirModeli()->rowCount(), 3);
    QCOMPARE(r->edt_arama->palette().color(QPalette::Base), QColor(Qt::white));
    // Only ticked columns count; an empty text lets every row through.
    r->aramaAlaniIsaretle(0, false);
    r->suz();
    QCOMPARE(r->satirModeli()->rowCount(), 0);
    r->edt_arama->clear();
    r->suz();
    QCOMPARE(r->satirModeli()->rowCount(), 5);
    // The group sums follow the filter.
    r->edt_arama->setText(QStringLiteral("D1"));
    r->aramaAlaniIsaretle(0, true);
    r->suz();
    QCOMPARE(r->grupModeli()->footerText(2), QStringLiteral("30,00"));
}

void TstRprSuperKomutlar::suzmeTurkce_data()
{
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<QStringList>("kalanlar");
    QTest::newRow("küçük ş büyük Ş'yi bulmuyordu") << "şır" << QStringList{"ŞIRNAK"};
    QTest::newRow("küçük i büyük İ'yi bulmuyordu") << "izmir" << QStringList{"İZMİR"};
    QTest::newRow("küçük yazılan büyük kaydı bulmuyordu") << "ankara" << QStringList{"ANKARA"};
    QTest::newRow("büyük İ küçük i'yi bulmuyordu") << "İSTANBUL" << QStringList{"istanbul"};
    QTest::newRow("noktasız I noktalı İ'yi bulmaz") << "IZM" << QStringList{};
}

// "Süz" compares as "Ara" does: the Turkish letters fold by the Turkish rules.
void TstRprSuperKomutlar::suzmeTurkce()
{
    QFETCH(QString, yazilan);
    QFETCH(QStringList, kalanlar);
    rpr::Tsqlsuperraporfrm* r = ac(rapor());
    QVERIFY(r);
    r->ara_buton->click();
    testsupport::typeText(r->edt_arama, yazilan);
    QTest::keyClick(r->edt_arama, Qt::Key_Return);
    QCOMPARE(sutun(r, "SEHIR"), kalanlar);
    // Whatever the filter keeps, the search finds the same rows.
    for (const QString& sehir : kalanlar) {
        QVERIFY(r->sonrakiniBul(yazilan));
        QCOMPARE(r->satirModeli()->text(r->dbgrid1->currentSourceRow(), QStringLiteral("SEHIR")), sehir);
    }
}

// "Temizle" empties the text and lifts the filter: every row is back without another Enter.
void TstRprSuperKomutlar::temizleSuzgeciKaldirir()
{
    rpr::Tsqlsuperraporfrm* r = ac(rapor());
    QVERIFY(r);
    r->ara_buton->click();
    QTest::keyClicks(r->edt_arama, QStringLiteral("yok"));
    QTest::keyClick(r->edt_arama, Qt::Key_Return);
    QCOMPARE(r->satirModeli()->rowCount(), 0);
    QCOMPARE(r->edt_arama->palette().color(QPalette::Base), QColor(Qt::red));
    r->RxSpeedButton3->click();
    QCOMPARE(r->edt_arama->text(), QString());
    QCOMPARE(r->satirModeli()->rowCount(), 5);
    QCOMPARE(r->edt_arama->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(r->grupModeli()->footerText(2), QStringLiteral("150,00"));
    // Closing the panel clears it the same way.
    QTest::keyClicks(r->edt_arama, QStringLiteral("d1"));
    QTest::keyClick(r->edt_arama, Qt::Key_Return);
    QCOMPARE(r->satirModeli()->rowCount(), 2);
    r->RxSpeedButton6->click();
    QCOMPARE(r->satirModeli()->rowCount(), 5);
}

// With "Ara" chosen, a refresh (F6) shows every row, as the filter lets every record through in
// that method; it kept the rows of the earlier "Süz". Back on "Süz", the next refresh filters by
// the text in the box again.
void TstRprSuperKomutlar::araIleYenileme()
{
    rpr::Tsqlsuperraporfrm* r = ac(rapor());
    QVERIFY(r);
    r->ara_buton->click();
    testsupport::typeText(r->edt_arama, QStringLiteral("ist"));
    QTest::keyClick(r->edt_arama, Qt::Key_Return);
    QCOMPARE(sutun(r, "SEHIR"), (QStringList{"ISTANBUL", "istanbul"}));
    // Switching the method alone leaves the rows; Enter then searches among them.
    r->cmb_aramayontem->setCurrentIndex(1);
    QCOMPARE(r->cmb_aramayontem->currentText(), QStringLiteral("Ara"));
    QCOMPARE(sutun(r, "SEHIR").size(), 2);
    QTest::keyClick(r->edt_arama, Qt::Key_Return);
    QCOMPARE(sutun(r, "SEHIR").size(), 2);
    r->yenile->trigger();
    QCOMPARE(sutun(r, "SEHIR"), (QStringList{"ISTANBUL", "İZMİR", "ANKARA", "istanbul", "ŞIRNAK"}));
    QCOMPARE(r->grupModeli()->footerText(2), QStringLiteral("150,00"));
    // "Ara" still searches the rows that are back.
    QVERIFY(r->sonrakiniBul(QStringLiteral("ankara")));
    r->cmb_aramayontem->setCurrentIndex(0);
    r->yenile->trigger();
    QCOMPARE(sutun(r, "SEHIR"), (QStringList{"ISTANBUL", "istanbul"}));
    QCOMPARE(r->grupModeli()->footerText(2), QStringLiteral("50,00"));
}

// "Süz" and a value chosen in a column header's drop-down keep rows together: each of them
// replaced the other before, so "ist" after the depot D1 showed istanbul of D2 as well.
void TstRprSuperKomutlar::suzmeVeDegerSuzgeci()
{
    rpr::Tsqlsuperraporfrm* r = ac(rapor(kDepoParametresi, kDepoSatiri));
    QVERIFY(r);
    r->ara_buton->click();
    r->dbgrid1->setValueFilter(0, QStringLiteral("D1"));
    QCOMPARE(sutun(r, "SEHIR").size(), 2);
    QTest::keyClicks(r->edt_arama, QStringLiteral("ist"));
    QTest::keyClick(r->edt_arama, Qt::Key_Return);
    QCOMPARE(sutun(r, "SEHIR"), QStringList{"ISTANBUL"});
    QCOMPARE(r->grupModeli()->footerText(2), QStringLiteral("10,00"));
    // The header's choice after the search keeps the search as well.
    r->dbgrid1->setValueFilter(0, QStringLiteral("D2"));
    QCOMPARE(sutun(r, "SEHIR"), QStringList{"istanbul"});
    // A refresh keeps both; "Temizle" lifts the search alone.
    r->sorguYenile();
    QCOMPARE(sutun(r, "SEHIR"), QStringList{"istanbul"});
    r->RxSpeedButton3->click();
    QCOMPARE(sutun(r, "SEHIR").size(), 3);
    r->dbgrid1->setValueFilter(0, QString());
    QCOMPARE(sutun(r, "SEHIR").size(), 5);
    // A criteria change rebuilds the columns: the header's value goes with them.
    r->dbgrid1->setValueFilter(0, QStringLiteral("D1"));
    kayit().parametre2Degerleri = {{"SQL_Depo", QStringList{"", "Hepsi", "''"}}};
    r->kriterdegistir->trigger();
    QCOMPARE(sutun(r, "SEHIR").size(), 5);
    QVERIFY(r->dbgrid1->valueFilter().isEmpty());
}

void TstRprSuperKomutlar::kriterDegisinceSuzgecKalkar_data()
{
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<QStringList>("suzulmus"); // before the change
    QTest::addColumn<QString>("depo");         // the new criterion; empty: every depot
    QTest::addColumn<QStringList>("yeniSatirlar");
    QTest::addColumn<QStringList>("yeniSuzulmus"); // Enter again, then a refresh
    const QStringList hepsi{"ISTANBUL", "İZMİR", "ANKARA", "istanbul", "ŞIRNAK"};
    QTest::newRow("ist, D2") << "ist" << QStringList{"ISTANBUL", "istanbul"} << "D2"
                             << QStringList{"ANKARA", "istanbul", "ŞIRNAK"} << QStringList{"istanbul"};
    QTest::newRow("şır, D1: nothing left") << "şır" << QStringList{"ŞIRNAK"} << "D1" << QStringList{"ISTANBUL", "İZMİR"}
                                           << QStringList{};
    QTest::newRow("izmir, same criteria") << "izmir" << QStringList{"İZMİR"} << "" << hepsi << QStringList{"İZMİR"};
    QTest::newRow("red box turns white") << "şube" << QStringList{} << "D1" << QStringList{"ISTANBUL", "İZMİR"}
                                         << QStringList{};
}

// A criteria change switches the filter off: every row of the new criteria shows, the text stays
// and the box is white again. A refresh keeps the filter in force.
void TstRprSuperKomutlar::kriterDegisinceSuzgecKalkar()
{
    QFETCH(QString, yazilan);
    QFETCH(QStringList, suzulmus);
    QFETCH(QString, depo);
    QFETCH(QStringList, yeniSatirlar);
    QFETCH(QStringList, yeniSuzulmus);
    rpr::Tsqlsuperraporfrm* r = ac(rapor(kDepoParametresi, kDepoSatiri));
    QVERIFY(r);
    const auto kutuRengi = [r] { return r->edt_arama->palette().color(QPalette::Base); };
    r->ara_buton->click();
    testsupport::typeText(r->edt_arama, yazilan);
    QTest::keyClick(r->edt_arama, Qt::Key_Return);
    QCOMPARE(sutun(r, "SEHIR"), suzulmus);
    kayit().parametre2Degerleri = {{"SQL_Depo", depo.isEmpty() ? QStringList{"", "Hepsi", "''"}
                                                               : QStringList{"'" + depo + "'", depo, "'" + depo + "'"}}};
    r->kriterdegistir->trigger();
    QCOMPARE(sutun(r, "SEHIR"), yeniSatirlar);
    QCOMPARE(r->Label4->text(), QString::number(yeniSatirlar.size()));
    QCOMPARE(r->edt_arama->text(), yazilan);
    QCOMPARE(r->cmb_aramayontem->currentText(), QStringLiteral("Süz"));
    QCOMPARE(kutuRengi(), QColor(Qt::white));
    QTest::keyClick(r->edt_arama, Qt::Key_Return);
    QCOMPARE(sutun(r, "SEHIR"), yeniSuzulmus);
    r->yenile->trigger();
    QCOMPARE(sutun(r, "SEHIR"), yeniSuzulmus);
    QCOMPARE(r->Label4->text(), QString::number(yeniSatirlar.size()));
    QCOMPARE(kutuRengi(), QColor(yeniSuzulmus.isEmpty() ? Qt::red : Qt::white));
}

void TstRprSuperKomutlar::kolonEditoru()
{
    rpr::Tsqlsuperraporfrm* r = ac(rapor());
    QVERIFY(r);
    r->satirModeli()->setColumnVisible(4, false);
    rpr::Tsqlsuperraporkolonduzenlefrm f(r);
    f.ac(r, false);
    QCOMPARE(f.windowTitle(), QStringLiteral("Kolonları Düzenle"));
    QCOMPARE(f.size(), QSize(672, 495));
    QCOMPARE(f.clb->count(), 4); // the hidden date is not offered
    QCOMPARE(f.a71->count(), 4);
    // Two columns ticked, "Toplam" with ",0": sums without decimals, thousands in the cells.
    f.clb->item(2)->setCheckState(Qt::Checked);
    f.clb->item(3)->setCheckState(Qt::Checked);
    f.r[1]->click();
    QVERIFY(f.c[1]->isVisibleTo(&f));
    QVERIFY(!f.c[0]->isVisibleTo(&f));
    f.c[1]->setCurrentIndex(0);
    f.SpeedButton3Click();
    QCOMPARE(r->grupModeli()->footerText(2), QStringLiteral("150"));
    QCOMPARE(r->grupModeli()->footerText(3), QStringLiteral("15"));
    QCOMPARE(r->satirModeli()->columns()[2].decimals, 0);
    // "Ağırlıklı Yüzde" on KAR: KAR / TUTAR x 100 in footer and group rows, one entry however often.
    f.SpeedButton4Click();
    f.clb->item(3)->setCheckState(Qt::Checked);
    f.r[7]->click();
    QVERIFY(f.a81->isVisibleTo(&f) && f.a82->isVisibleTo(&f) && !f.a71->isVisibleTo(&f));
    f.a81->setCurrentIndex(3);
    f.a82->setCurrentIndex(2);
    f.c[7]->setCurrentIndex(1);
    f.SpeedButton3Click();
    f.SpeedButton3Click();
    QCOMPARE(r->hesapliOzetler().alt.size(), 1);
    QCOMPARE(r->grupModeli()->footerText(3), QStringLiteral("10,0"));
    // Font style to the ticked column.
    f.f[3]->setChecked(true);
    f.SpeedButton1Click();
    QCOMPARE(r->grupModeli()->contentStyle(3), grid::ContentStyle::BoldItalic);
    // "<Yok>" with "<Serbest>" hides the grid's footer.
    f.SpeedButton2Click();
    f.r[0]->click();
    f.SpeedButton3Click();
    QVERIFY(!r->dbgrid1->footerVisible());
    QVERIFY(!r->grupModeli()->hasSummaryItem(2, SummaryPosition::Footer));
    // Choosing a kind shows only its lists.
    f.r[8]->click();
    QVERIFY(f.a91->isVisibleTo(&f));
    f.r[2]->click();
    QVERIFY(!f.a91->isVisibleTo(&f));
    f.r[8]->click();
    f.resize(672, 495);
    QVERIFY(f.grab().save(rapor_dosyasi::resimKlasoru() + "/super_kolonlari_duzenle.png"));
    // From the header menu, through the seam.
    r->TabloOzetVeFontStilleri1->trigger();
    QCOMPARE(ui::DialogSeam::instance().last().kind, QLatin1String(rpr::tur::kolonduzenle));
    QCOMPARE(ui::DialogSeam::instance().last().details.size(), 4);
}

void TstRprSuperKomutlar::superKaydet()
{
    const QStringList onAyar{"SQL_SRM,5,Merkez,SqlSecimTamsayi"};
    kayit().parametre2Degerleri = {{"SQL_Depo", {"'D2'", "D2", "'D2'"}}};
    rpr::Tsqlsuperraporfrm* r = ac(rapor(kDepoParametresi, kDepoSatiri + QStringList{"@ AND SQL_SRM=5"}),
                                   QStringLiteral("kaynak.velt"), onAyar);
    QVERIFY(r);
    const QStringList beklenenSatirlar = sutun(r, "SEHIR");
    QCOMPARE(beklenenSatirlar.size(), 3);
    r->grupModeli()->setGrouping({0, 1});
    r->AyaGreGrupla1->trigger();
    r->satirModeli()->setColumnVisible(4, false);
    // Font styles chosen in the column editor: KAR in italic; DEPO keeps its bold from the file.
    {
        rpr::Tsqlsuperraporkolonduzenlefrm k(r);
        k.ac(r, false);
        k.clb->item(3)->setCheckState(Qt::Checked);
        k.f[1]->setChecked(true);
        k.SpeedButton1Click();
    }
    rpr::Tsqlsuperraporduzenlefrm f(r);
    f.kaydetAc(r, false);
    QCOMPARE(f.windowTitle(), QStringLiteral("VELT Rapor Kaydet"));
    QCOMPARE(f.c1->item(0)->text(), QStringLiteral("Depo (D2)"));
    QCOMPARE(f.c2->item(0)->text(), QStringLiteral("Depo"));
    QCOMPARE(f.c4->count(), 4);
    QCOMPARE(f.c4->item(0)->checkState(), Qt::Checked);
    f.c4->item(1)->setCheckState(Qt::Unchecked);
    f.e1->setText(QStringLiteral("yeni.velt"));
    f.e2->setText(QStringLiteral("Kaydedilen"));
    f.resize(620, 560);
    QVERIFY(f.grab().save(rapor_dosyasi::resimKlasoru() + "/velt_rapor_kaydet.png"));
    const QString yol = klasor_.filePath(QStringLiteral("yeni.velt"));
    ui::DialogSeam::instance().queueResult(1, yol, {}, QLatin1String(rpr::tur::dosyakaydet));
    f.SpeedButton1Click();
    const ui::ShownDialog kayitDiyalogu = ui::DialogSeam::instance().shown().last();
    QCOMPARE(kayitDiyalogu.caption, QStringLiteral("Rapor Kaydet"));
    QCOMPARE(kayitDiyalogu.text, QStringLiteral("VELTTicari Rapor Dosyası|*.velt"));
    QCOMPARE(kayitDiyalogu.details.value(1), yol);
    QVERIFY(kayit().olaylar.contains(QStringLiteral("tamam:Rapor Dosyası Oluşturuldu")));
    QCOMPARE(f.result(), 1);
    const QStringList dosya = rapor_dosyasi::oku(yol);
    QCOMPARE(dosya.value(0), kBaslik);
    QVERIFY(dosya.contains(QStringLiteral("TARIHSAATGRUPLAMA=Ay")));
    QVERIFY(dosya.contains(QStringLiteral("        @ AND DEPO='D2'")));
    QVERIFY(dosya.contains(QStringLiteral("@ AND 5=5")));
    QVERIFY(dosya.filter(QStringLiteral("SQL_")).filter(QStringLiteral("ACIKLAMALAR")).isEmpty());
    QVERIFY(dosya.contains(QStringLiteral("   @SEHIR,120,Şehir,Normal,Normal,,Gosterme,1,<Yok>,Kayıt Sayısı,<Yok>,")));
    QVERIFY(dosya.filter(QStringLiteral("@TARIH,")).isEmpty());
    QVERIFY(dosya.contains(QStringLiteral("   @DEPO,70,Depo,Kalin,Normal,,,0,<Yok>,<Yok>,<Yok>,")));
    QVERIFY(dosya.contains(QStringLiteral("   @KAR,80,Kar,Italic,Normal,$2,,,Toplam,Toplam,<Yok>,")));
    QVERIFY(dosya.contains(QStringLiteral("   @YOK/|Eski şablon")));
    // Reopened: nothing is asked, the same rows come back; the unticked column stays hidden.
    r->close();
    kayit().olaylar.clear();
    auto* yeni = qobject_cast<rpr::Tsqlsuperraporfrm*>(VELT_RPR_raporac_dosyadan(yol.toUtf8().constData()));
    QVERIFY(yeni);
    QVERIFY(kayit().olaylar.filter(QStringLiteral("p2_")).isEmpty());
    QCOMPARE(sutun(yeni, "SEHIR"), beklenenSatirlar);
    QCOMPARE(yeni->windowTitle(), QStringLiteral("Kaydedilen"));
    QCOMPARE(yeni->grupModeli()->grouping(), (QList<int>{0, 1}));
    QCOMPARE(yeni->grupModeli()->dateGrouping(), grid::DateGrouping::Month);
    QVERIFY(!yeni->satirModeli()->columns()[1].visible);
    QCOMPARE(yeni->grupModeli()->contentStyle(0), grid::ContentStyle::Bold);
    QCOMPARE(yeni->grupModeli()->contentStyle(3), grid::ContentStyle::Italic);
    QCOMPARE(yeni->grupModeli()->contentStyle(2), grid::ContentStyle::Regular);
    // Saved again with the parameter ticked: the reopened report asks it.
    rpr::Tsqlsuperraporduzenlefrm f2(yeni);
    f2.kaydetAc(yeni, false);
    QCOMPARE(f2.c1->count(), 0);
}

// "% Grup Dağılım" of a column over its own sums: the saved report reopens with the same shares
// in the group rows and the same total in the footer. The file held the share alone ("<Yok>" in
// the footer, the token in the group row), so the reopened report showed %0,00 and no total.
void TstRprSuperKomutlar::grupDagilimiKaydedilir()
{
    rpr::Tsqlsuperraporfrm* r = ac(rapor());
    QVERIFY(r);
    grid::GroupModel* g = r->grupModeli();
    g->setGrouping({0});
    {
        rpr::Tsqlsuperraporkolonduzenlefrm k(r);
        k.ac(r, false);
        k.clb->item(2)->setCheckState(Qt::Checked);
        k.r[8]->click();
        k.a91->setCurrentIndex(2);
        k.SpeedButton3Click();
    }
    const auto gruplar = [](rpr::Tsqlsuperraporfrm* w) {
        QStringList s;
        for (int i = 0; i < w->grupModeli()->groupCount(); ++i)
            s << w->grupModeli()->groupText(i) + QLatin1Char('=') +
                     w->grupModeli()->summaryText(2, SummaryPosition::GroupRow, i);
        return s;
    };
    QCOMPARE(gruplar(r), (QStringList{"D1=%20,00", "D2=%80,00"}));
    QCOMPARE(g->footerText(2), QStringLiteral("150,00"));
    rpr::Tsqlsuperraporduzenlefrm f(r);
    f.kaydetAc(r, false);
    f.e1->setText(QStringLiteral("dagilim.velt"));
    f.e2->setText(QStringLiteral("Depo Payları"));
    const QString yol = klasor_.filePath(QStringLiteral("dagilim.velt"));
    ui::DialogSeam::instance().queueResult(1, yol, {}, QLatin1String(rpr::tur::dosyakaydet));
    f.SpeedButton1Click();
    QVERIFY(kayit().olaylar.contains(QStringLiteral("tamam:Rapor Dosyası Oluşturuldu")));
    // The footer's sum in field 9; the group row's sum under the token after the eleven fields.
    QVERIFY(rapor_dosyasi::oku(yol).contains(
        QStringLiteral("   @TUTAR,80,Tutar,Normal,Normal,$2,,,Toplam,Dagilim/TUTAR/,<Yok>,,Toplam,")));
    r->close();
    auto* yeni = qobject_cast<rpr::Tsqlsuperraporfrm*>(VELT_RPR_raporac_dosyadan(yol.toUtf8().constData()));
    QVERIFY(yeni);
    QCOMPARE(yeni->grupModeli()->grouping(), QList<int>{0});
    QCOMPARE(gruplar(yeni), (QStringList{"D1=%20,00", "D2=%80,00"}));
    QCOMPARE(yeni->grupModeli()->footerText(2), QStringLiteral("150,00"));
    QCOMPARE(yeni->grupModeli()->summary(2, SummaryPosition::GroupRow), grid::Summary::Sum);
}

// A report name or footnote typed with "Basla" in it ("Baslangic Bakiyeleri") comes back with
// the header keys after it: the reader ended the header at that line and dropped the caption,
// the full-screen size and the date grouping of the saved report.
void TstRprSuperKomutlar::baslaIcerenIsimleKaydet()
{
    rpr::Tsqlsuperraporfrm* r = ac(rapor(kDepoParametresi, kDepoSatiri));
    QVERIFY(r);
    r->YlaGreGrupla1->trigger();
    // Texts holding "Bitir": a caption and a template; the columns after it and the template came
    // back lost, the reader ending the section at that line.
    QList<grid::ColumnDef> kolonlar = r->satirModeli()->columns();
    kolonlar[1].caption = QStringLiteral("Bitirilen Şehir");
    r->satirModeli()->setColumns(kolonlar);
    r->grupModeli()->setGrouping({1});
    kayit().metinCevaplari = {QStringLiteral("> Bitirilen Şehir")};
    r->KrlmablonListesineEkle1->trigger();
    rpr::Tsqlsuperraporduzenlefrm f(r);
    f.kaydetAc(r, false);
    f.e1->setText(QStringLiteral("baslangic.velt"));
    f.e2->setText(QStringLiteral("Baslangic Bakiyeleri"));
    f.e3->setText(QStringLiteral("Baslangic: 01.01.2024"));
    const QString yol = klasor_.filePath(QStringLiteral("baslangic.velt"));
    ui::DialogSeam::instance().queueResult(1, yol, {}, QLatin1String(rpr::tur::dosyakaydet));
    f.SpeedButton1Click();
    QVERIFY(kayit().olaylar.contains(QStringLiteral("tamam:Rapor Dosyası Oluşturuldu")));
    r->close();
    auto* yeni = qobject_cast<rpr::Tsqlsuperraporfrm*>(VELT_RPR_raporac_dosyadan(yol.toUtf8().constData()));
    QVERIFY(yeni);
    QCOMPARE(yeni->windowTitle(), QStringLiteral("Baslangic Bakiyeleri"));
    QCOMPARE(yeni->rapor().tanim.raporIsim, QStringLiteral("Baslangic Bakiyeleri"));
    QCOMPARE(yeni->ozelaciklamalabel->text(), QStringLiteral("Baslangic: 01.01.2024"));
    QCOMPARE(yeni->Label1->text(), QStringLiteral("Baslangic Bakiyeleri"));
    QCOMPARE(yeni->grupModeli()->dateGrouping(), grid::DateGrouping::Year);
    QVERIFY(yeni->rapor().tanim.tamEkran());
    QCOMPARE(yeni->satirModeli()->columns().size(), 5);
    QCOMPARE(yeni->satirModeli()->columns()[1].caption, QStringLiteral("Bitirilen Şehir"));
    QCOMPARE(yeni->satirModeli()->columns()[4].field, QStringLiteral("TARIH"));
    QCOMPARE(yeni->kirilimSablonlari(), (QStringList{"YOK/|Eski şablon", "SEHIR/|> Bitirilen Şehir"}));
    QCOMPARE(yeni->grupModeli()->grouping(), QList<int>{1});
}

void TstRprSuperKomutlar::kaydetHatalari()
{
    rpr::Tsqlsuperraporfrm* r = ac(rapor(kDepoParametresi, kDepoSatiri));
    QVERIFY(r);
    rpr::Tsqlsuperraporduzenlefrm f(r);
    f.kaydetAc(r, false);
    f.SpeedButton1Click();
    QVERIFY(kayit().olaylar.contains(QStringLiteral("kritik:Rapor dosya ismi belirtmelisiniz")));
    f.e1->setText(QStringLiteral("a.velt"));
    f.SpeedButton1Click();
    QVERIFY(kayit().olaylar.contains(QStringLiteral("kritik:Rapor ismi belirtmelisiniz")));
    // The dialog cancelled: nothing written, the form stays.
    f.e2->setText(QStringLiteral("A"));
    f.SpeedButton1Click();
    QVERIFY(!QFile::exists(klasor_.filePath(QStringLiteral("a.velt"))));
    // A write error: the message and the form stays for another try.
    const QString yanlis = klasor_.filePath(QStringLiteral("yok/klasor/a.velt"));
    ui::DialogSeam::instance().queueResult(1, yanlis, {}, QLatin1String(rpr::tur::dosyakaydet));
    f.SpeedButton1Click();
    QVERIFY(!kayit().olaylar.filter(QStringLiteral("kritik:Rapor Oluşturma Hatası. ERR:")).isEmpty());
    QVERIFY(!kayit().olaylar.contains(QStringLiteral("tamam:Rapor Dosyası Oluşturuldu")));
    QCOMPARE(f.result(), 0);
    // A report name with "₺", which the file's code page lacks: named, nothing written.
    const QString yol = klasor_.filePath(QStringLiteral("a.velt"));
    f.e2->setText(QStringLiteral("Kasa ₺"));
    ui::DialogSeam::instance().queueResult(1, yol, {}, QLatin1String(rpr::tur::dosyakaydet));
    f.SpeedButton1Click();
    QVERIFY(kayit().olaylar.contains(QStringLiteral("kritik:Rapor ismindeki '₺' karakteri rapor dosyasına yazılamaz.")));
    QVERIFY(!QFile::exists(yol));
    QCOMPARE(f.result(), 0);
    ui::DialogSeam::instance().clear();
    // "Rapor Oluştur" of the window opens the form through the seam; unanswered, it closes.
    r->RaporuKaydet1->trigger();
    QCOMPARE(ui::DialogSeam::instance().last().kind, QLatin1String(rpr::tur::raporkaydet));
    QCOMPARE(ui::DialogSeam::instance().last().caption, QStringLiteral("VELT Rapor Kaydet"));
}

void TstRprSuperKomutlar::tarayici()
{
    QTemporaryDir kok;
    QDir(kok.path()).mkpath(QStringLiteral("Satis"));
    QDir(kok.path()).mkpath(QStringLiteral("Bos"));
    QVERIFY(rapor_dosyasi::yaz(kok.filePath("B.velt"), rapor()));
    QVERIFY(rapor_dosyasi::yaz(kok.filePath("A.velt"), rapor(kDepoParametresi, kDepoSatiri + QStringList{"@ AND SQL_SRM=7"})));
    QVERIFY(rapor_dosyasi::yaz(kok.filePath("Satis/C.velt"), rapor()));
    QVERIFY(rapor_dosyasi::yaz(kok.filePath("notlar.txt"), {"x"}));
    // A link back to the root is listed but not walked again.
    QVERIFY(QFile::link(kok.path(), kok.filePath("Satis/geri")));
    VELT_RPR_ayar_srm_no(7);
    VELT_RPR_ayar_srm_aciklama("Merkez");
    eklenenler.clear();
    VELT_RPR_ayar_formlisteeklefonksiyon(barEkle, nullptr);
    auto* t = qobject_cast<rpr::Traporlamamdifrm*>(VELT_RPR_raporlama_ac(kok.path().toUtf8().constData()));
    QVERIFY(t);
    QVERIFY(QTest::qWaitForWindowExposed(t));
    QVERIFY(!VELT_RPR_raporlama_ac(kok.path().toUtf8().constData()));
    QCOMPARE(t->windowTitle(), QStringLiteral("Raporlama Uygulaması"));
    QCOMPARE(eklenenler, QList<QWidget*>{t});
    QTreeWidgetItem* kokDugum = t->TreeView1->topLevelItem(0);
    QCOMPARE(kokDugum->text(0), QStringLiteral("Raporlama Kök"));
    QStringList adlar;
    for (int i = 0; i < kokDugum->childCount(); ++i)
        adlar << kokDugum->child(i)->text(0);
    QCOMPARE(adlar, (QStringList{"Bos", "Satis", "A", "B"}));
    QTreeWidgetItem* satis = kokDugum->child(1);
    QCOMPARE(satis->childCount(), 2);
    QCOMPARE(satis->child(0)->text(0), QStringLiteral("geri"));
    QCOMPARE(satis->child(0)->childCount(), 0);
    QCOMPARE(satis->child(1)->text(0), QStringLiteral("C"));
    // A folder does nothing; F5 on "Yeni Rapor" does nothing.
    t->TreeView1->setCurrentItem(satis);
    t->TreeView1DblClick();
    QCOMPARE(t->PageControl1->count(), 1);
    QCOMPARE(t->aktifRaporSirasi(), -1);
    QTest::keyClick(t, Qt::Key_F5);
    QVERIFY(kayit().olaylar.filter(QStringLiteral("p2_")).isEmpty());
    // A report asks its criteria and gets a tab with its caption, off the host's bar, with the preset.
    kayit().parametre2Degerleri = {{"SQL_Depo", {"'D1'", "D1", "'D1'"}}};
    t->TreeView1->setCurrentItem(kokDugum->child(2));
    t->TreeView1DblClick();
    QVERIFY(kayit().olaylar.contains(QStringLiteral("p2_sec")));
    QCOMPARE(t->PageControl1->count(), 2);
    QCOMPARE(t->PageControl1->tabText(1), QStringLiteral("Şehir Satışları"));
    QCOMPARE(t->aktifRaporSirasi(), 0);
    QVERIFY(rpr::kutuphane().cubugaEkle);
    QCOMPARE(eklenenler, QList<QWidget*>{t});
    auto* ilk = qobject_cast<rpr::Tsqlsuperraporfrm*>(t->raporPenceresi(0));
    QVERIFY(ilk);
    QCOMPARE(ilk->rapor().onAyarlar, QStringList{"SQL_SRM,7,Merkez,SqlSecimTamsayi"});
    QVERIFY(!ilk->isWindow());
    QCOMPARE(sutun(ilk, "DEPO").size(), 2);
    // Twice: two tabs. A cancelled criteria dialog adds none.
    t->TreeView1DblClick();
    QCOMPARE(t->PageControl1->count(), 3);
    kayit().parametre2Kabul = false;
    t->TreeView1DblClick();
    QCOMPARE(t->PageControl1->count(), 3);
    QVERIFY(rpr::kutuphane().cubugaEkle);
    t->resize(900, 600);
    t->PageControl1->setCurrentIndex(1);
    QCoreApplication::processEvents();
    QVERIFY(t->grab().save(rapor_dosyasi::resimKlasoru() + "/raporlama_uygulamasi.png"));
    // A closed report hides its tab; close-all closes the browser with its reports.
    ilk->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!t->PageControl1->isTabVisible(1));
    QPointer<QWidget> ikinci = t->raporPenceresi(1);
    QPointer<rpr::Traporlamamdifrm> izleyici = t;
    VELT_RPR_rapor_tumunukapat();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!izleyici);
    QVERIFY(!ikinci);
    VELT_RPR_ayar_formlisteeklefonksiyon(nullptr, nullptr);
    VELT_RPR_ayar_srm_no(0);
    VELT_RPR_ayar_srm_aciklama("");
}

void TstRprSuperKomutlar::tarayiciKapatmaTuslari_data()
{
    QTest::addColumn<int>("tus");
    QTest::addColumn<bool>("raporda");
    QTest::addColumn<bool>("tarayiciKapanir");
    QTest::newRow("ağaçta Esc kapatmıyordu") << int(Qt::Key_Escape) << false << true;
    QTest::newRow("ağaçta F4 kapatmıyordu") << int(Qt::Key_F4) << false << true;
    QTest::newRow("sekmedeki raporda Esc yalnız raporu kapatır") << int(Qt::Key_Escape) << true << false;
}

// Esc and F4 close the report browser as its "Kapat" does; a report in a tab takes them itself.
void TstRprSuperKomutlar::tarayiciKapatmaTuslari()
{
    QFETCH(int, tus);
    QFETCH(bool, raporda);
    QFETCH(bool, tarayiciKapanir);
    QTemporaryDir kok;
    QVERIFY(rapor_dosyasi::yaz(kok.filePath("B.velt"), rapor()));
    auto* t = qobject_cast<rpr::Traporlamamdifrm*>(VELT_RPR_raporlama_ac(kok.path().toUtf8().constData()));
    QVERIFY(t);
    QVERIFY(QTest::qWaitForWindowExposed(t));
    QPointer<rpr::Traporlamamdifrm> izleyici = t;
    QWidget* hedef = t->TreeView1;
    QPointer<QWidget> rapor;
    if (raporda) {
        t->TreeView1->setCurrentItem(t->TreeView1->topLevelItem(0)->child(0));
        t->TreeView1DblClick();
        rapor = t->raporPenceresi(0);
        QVERIFY(rapor);
        hedef = qobject_cast<rpr::Tsqlsuperraporfrm*>(rapor.data())->dbgrid1;
    }
    t->activateWindow();
    hedef->setFocus();
    QTest::keyClick(hedef, Qt::Key(tus));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(!izleyici, tarayiciKapanir);
    QVERIFY(!rapor);
    if (izleyici)
        izleyici->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TstRprSuperKomutlar::hakkinda()
{
    rpr::Tsqlsuperraporfrm* r = ac(rapor());
    QVERIFY(r);
    r->RaporlamaHakknda1->trigger();
    ui::ShownDialog d = ui::DialogSeam::instance().last();
    QCOMPARE(d.kind, QLatin1String(rpr::tur::hakkinda));
    QCOMPARE(d.caption, QStringLiteral("Hakkında"));
    QCOMPARE(d.details, (QStringList{"", "VELT_RPR.dll", "[DLL Versiyon 5.21]",
                                     "VELT_RPR.dll bir VELTTicari ürün ailesi bileşenidir", "", "", ""}));
    // The contact lines from VELT_RPR.ini beside the program; a click on the logo opens the box.
    const QString ini = QCoreApplication::applicationDirPath() + QStringLiteral("/VELT_RPR.ini");
    {
        QFile f(ini);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Hakkinda]\nWeb=ornek.test\nEposta=destek@ornek.test\nHazirlayan=Rapor Ekibi\n");
    }
    ui::DialogSeam::instance().clear();
    QTest::mouseClick(r->Image1, Qt::LeftButton);
    QFile::remove(ini);
    d = ui::DialogSeam::instance().last();
    QCOMPARE(d.kind, QLatin1String(rpr::tur::hakkinda));
    QCOMPARE(d.details.mid(4), (QStringList{"ornek.test", "destek@ornek.test", "Rapor Ekibi"}));
    rpr::Thakkindafrm f;
    f.hakkindaGoster(QString(), QStringLiteral("VELT_RPR.dll bir VELTTicari ürün ailesi bileşenidir"),
                     QStringLiteral("ornek.test"), QString(), QString());
    QVERIFY(f.grab().save(rapor_dosyasi::resimKlasoru() + "/hakkinda.png"));
    // The report with its search and template panels.
    r->ara_buton->click();
    r->edt_arama->setText(QStringLiteral("ist"));
    r->resize(900, 480);
    r->grupModeli()->expandAll();
    QCoreApplication::processEvents();
    QVERIFY(r->grab().save(rapor_dosyasi::resimKlasoru() + "/super_rapor_arama_sablon.png"));
}

QTEST_MAIN(TstRprSuperKomutlar)
#include "tst_rpr_superkomutlar.moc"
