// Subtotals of the plain report window: the labels under the columns, the expression labels and
// the grouped-subtotal grid; the sums themselves are the plain rules of alt_toplamlar.
#include "sqlraporfrm.h"

#include "kolon_bicimi.h"
#include "rapor_parcalari.h"
#include "scm_baglari.h"
#include "sqlraporalttoplamfrm.h"

#include "db/connection.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QHeaderView>
#include <QLabel>

namespace rpr {
namespace {

// Pairs slot i with the field of model column i. A model with fewer columns than slots leaves the
// remaining slots at their default value.
KolonDizisi slotAlanlari(const grid::GridModel& m)
{
    KolonDizisi alanlar;
    for (int i = 0; i < kKolonSayisi && i < m.columns().size(); ++i)
        alanlar[i] = m.columns()[i].field;
    return alanlar;
}

} // namespace

// One label: left under its column (one pixel to the left), as wide as the column, shown when
// the slot is flagged and its column shown, or when it holds an expression's value.
void Tsqlraporfrm::etiketYaz(int slot, bool ifadeDegeri, double deger)
{
    etiketYeri(slot);
    const bool gorunur = !DBGrid1->isColumnHidden(anaModel_->modelColumnOf(slot));
    // An expression's label needs no flag, yet it still disappears along with its column.
    if (ifadeDegeri) {
        l[slot]->setText(toplamMetni(deger, bicimler_[slot], 3));
        l[slot]->setVisible(gorunur);
        return;
    }
    l[slot]->setText(toplamMetni(deger, bicimler_[slot]));
    l[slot]->setVisible(gorunur && bayrakAcik(bayraklar_, slot));
}

// Labels follow the grid's columns as drawn, so a hidden column leaves no gap under the others.
void Tsqlraporfrm::etiketYeri(int slot)
{
    const int m = anaModel_->modelColumnOf(slot);
    // The header gives the column's position in the grid's viewport, scrolling included. The grid
    // and the label panel have separate coordinates, so it passes through the window's: window x
    // 40 over a panel starting at 10 gives 30, and the label starts at 29.
    const QPoint yer = DBGrid1->viewport()->mapTo(this, QPoint(DBGrid1->horizontalHeader()->sectionViewportPosition(m), 0));
    l[slot]->setGeometry(alttoplampanel->mapFrom(this, yer).x() - 1, 3, DBGrid1->columnWidth(m), 18);
}

void Tsqlraporfrm::altToplamEtiketleriniYerlestir()
{
    for (int i = 0; i < kKolonSayisi; ++i)
        etiketYeri(i);
}

void Tsqlraporfrm::altToplamEtiketleriniYaz()
{
    // Height 2 is the collapsed panel that altToplamlariHesapla leaves when no slot is flagged;
    // its labels are hidden then.
    if (alttoplampanel->height() <= 2)
        return;
    for (int i = 0; i < kKolonSayisi; ++i)
        etiketYaz(i, false, toplamlar_[i]);
}

// The order matters: plain sums come first because the expressions take them as input, then the
// grouped list, and last the current row is set again.
void Tsqlraporfrm::altToplamlariHesapla()
{
    const int satir = DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().row() : 0;
    toplamlar_.fill(0);
    // Clearing before the early return keeps values of an earlier run from surviving when no flag
    // is left.
    ifadeToplamlari_.fill(QVariant());
    if (!bayraklar_.contains(QLatin1Char('1'))) {
        alttoplampanel->setFixedHeight(2);
        for (QLabel* e : l)
            e->hide();
        if (!grupluAltToplamHesapla())
            grupluHatasi();
        DBGrid1->setCurrentViewRow(satir);
        return;
    }
    alttoplampanel->setFixedHeight(24);
    for (QLabel* e : l)
        e->setText(QStringLiteral("0,00"));
    QStringList mesajlar;
    if (altToplamVar_) {
        KolonDizisi basliklar;
        for (int i = 0; i < kKolonSayisi; ++i)
            basliklar[i] = kolonBasligi(i);
        toplamlar_ = kolonToplamlari(*anaModel_, &bayraklar_, slotAlanlari(*anaModel_), basliklar, &mesajlar);
    }
    for (int i = 0; i < kKolonSayisi; ++i)
        etiketYaz(i, false, toplamlar_[i]);
    // Runs after the plain labels, so an expression's value replaces the sum just written in its
    // slot.
    for (int i = 0; i < kKolonSayisi; ++i) {
        if (tanim_.altToplamIfadeleri[i].isEmpty())
            continue;
        db::Dataset sonuc;
        // The sums are put into the expression's text and the database does the arithmetic. Only
        // the first field of the first row is read; a closed connection, a failed query or an
        // empty result counts as 0.
        const QString sql = QStringLiteral("SELECT ") + ifadeyiHazirla(tanim_.altToplamIfadeleri[i], toplamlar_);
        const bool tamam = baglanti_ && baglanti_->isOpen() && raporSorgusu(*baglanti_, sql, sonuc) && sonuc.fieldCount() > 0
                           && !sonuc.isEmpty();
        ifadeToplamlari_[i] = tamam ? db::Dataset::toNumber(sonuc.valueAt(0, 0)) : 0.0;
        etiketYaz(i, true, ifadeToplamlari_[i].toDouble());
    }
    if (!grupluAltToplamHesapla())
        grupluHatasi();
    DBGrid1->setCurrentViewRow(satir);
    // Shown once labels, grouped list and current row are settled, and only the first message
    // appears.
    if (!mesajlar.isEmpty())
        scm_mesaj_kritikdur(mesajlar.first());
}

void Tsqlraporfrm::grupluHatasi()
{
    scm_mesaj_kritikdur(QStringLiteral("Gruplu Alt Toplam Uygulanamıyor!"));
    // With the flag off, the call below takes the hiding branch and returns true, so the error
    // can't repeat itself.
    grupluVar_ = false;
    grupAlanlari_.clear();
    toplananAlanlar_.clear();
    grupluAltToplamHesapla();
}

bool Tsqlraporfrm::grupluAltToplamHesapla()
{
    if (!grupluVar_) {
        DBGrid4->hide();
        return true;
    }
    // The model holds a pointer to rxg_, so it is detached before the dataset is refilled. On
    // failure it stays detached and rxg_ is emptied.
    grupluModel_->setDataset(nullptr);
    QString hata;
    const KolonDizisi alanlar = slotAlanlari(*anaModel_);
    if (!grupluToplamlar(*anaModel_, grupAlanlari_, toplananAlanlar_, alanlar, &rxg_, &hata)) {
        rxg_ = db::Dataset();
        return false;
    }
    const QStringList adlar = grupluAlanAdlari(alanlar);
    QList<grid::ColumnDef> kolonlar;
    for (int i = 0; i < kKolonSayisi; ++i) {
        grid::ColumnDef c;
        c.field = adlar[i];
        c.caption = kolonBasligi(i);
        c.bold = true;
        // Formats reach the summed fields; the grouped texts keep their own text.
        if (toplananAlanlar_.contains(adlar[i], Qt::CaseInsensitive))
            bicimUygula(bicimler_[i], c);
        kolonlar << c;
    }
    grupluModel_->setColumns(kolonlar);
    grupluModel_->setDataset(&rxg_);
    // Must follow setColumns, because the matching loop runs over the grouped model's columns.
    grupluListeKolonlariniEsitle();
    DBGrid4->setFixedHeight(listeYuksekligi(rxg_.recordCount()));
    DBGrid4->setCurrentViewRow(0);
    DBGrid4->show();
    return true;
}

void Tsqlraporfrm::grupluListeKolonlariniEsitle()
{
    for (int i = 0; i < kKolonSayisi && i < grupluModel_->columns().size(); ++i) {
        // The main grid's column is looked up through its model, while the grouped grid uses the
        // slot number directly.
        const int m = anaModel_->modelColumnOf(i);
        const bool gizli = DBGrid1->isColumnHidden(m);
        grupluModel_->setColumnVisible(i, !gizli);
        grupluModel_->setColumnWidth(i, DBGrid1->columnWidth(m));
        DBGrid4->setColumnHidden(i, gizli);
        // Qt's table views report width 0 for a hidden column, so that width is not passed on to
        // the view.
        if (!gizli)
            DBGrid4->setColumnWidth(i, DBGrid1->columnWidth(m));
    }
}

void Tsqlraporfrm::KolonaAltToplamAl1Click()
{
    bayraklar_ = bayrakDegistir(bayraklar_, aktifKolon_);
    // The flag is only switched on here; when the last slot is cleared, altToplamlariHesapla
    // collapses the panel by looking at bayraklar_ alone.
    if (bayraklar_.contains(QLatin1Char('1')))
        altToplamVar_ = true;
    altToplamlariHesapla();
}

void Tsqlraporfrm::menu_gruplualttoplamClick()
{
    // Finds the last visible slot. Hidden slots before it stay in the lists so that list index and
    // slot number agree: with 0, 2 and 3 visible, son is 3 and four entries are offered, slot 1
    // among them.
    int son = -1;
    for (int i = 0; i < kKolonSayisi; ++i) {
        if (!DBGrid1->isColumnHidden(anaModel_->modelColumnOf(i)))
            son = i;
    }
    QStringList basliklar;
    QList<bool> grup, toplam;
    for (int i = 0; i <= son; ++i) {
        const QString alan = anaModel_->columns()[i].field;
        basliklar << kolonBasligi(i);
        grup << (grupluVar_ && grupAlanlari_.contains(alan, Qt::CaseInsensitive));
        toplam << (grupluVar_ && toplananAlanlar_.contains(alan, Qt::CaseInsensitive));
    }
    // Cancelling leaves the previous grouping untouched, since the field lists are cleared only
    // afterwards. The returned lists must still hold son + 1 entries, as they are indexed by slot.
    if (!altToplamSor(basliklar, &grup, &toplam))
        return;
    grupAlanlari_.clear();
    toplananAlanlar_.clear();
    for (int i = 0; i <= son; ++i) {
        const QString alan = anaModel_->columns()[i].field;
        if (grup[i])
            grupAlanlari_ << alan;
        if (toplam[i])
            toplananAlanlar_ << alan;
    }
    // Group fields without a summed field switch the grouping off, and the call below then hides
    // the list.
    grupluVar_ = !toplananAlanlar_.isEmpty();
    const int satir = DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().row() : 0;
    if (!grupluAltToplamHesapla())
        grupluHatasi();
    DBGrid1->setCurrentViewRow(satir);
}

} // namespace rpr
