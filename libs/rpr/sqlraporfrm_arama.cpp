// The plain report window's rows: the search panel, the one row filter of the grid model (value
// filter and search), the locate of "Ara", and the row bands and colouring rules.
#include "sqlraporfrm.h"

#include "rapor_gorunumu.h"
#include "tanim_metni.h"

#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace rpr {
namespace {

constexpr int kAramaRengi = 7304411;
constexpr int kSeciciGenisligi = 150;
constexpr int kYontemGenisligi = 53;

} // namespace

void Tsqlraporfrm::aramaPanelKur()
{
    arama_panel = new QWidget(this);
    arama_panel->setObjectName(QStringLiteral("arama_panel"));
    arama_panel->setFixedHeight(30);
    arama_label = new QLabel(arama_panel);
    arama_label->setObjectName(QStringLiteral("arama_label"));
    arama_edit = new QLineEdit(arama_panel);
    arama_edit->setObjectName(QStringLiteral("arama_edit"));
    arama_edit->setAutoFillBackground(true);
    arama_combo = new QComboBox(arama_panel);
    arama_combo->setObjectName(QStringLiteral("arama_combo"));
    arama_yontemcombo = new QComboBox(arama_panel);
    arama_yontemcombo->setObjectName(QStringLiteral("arama_yontemcombo"));
    arama_yontemcombo->addItems({QStringLiteral("Süz"), QStringLiteral("Ara")});
    connect(arama_edit, &QLineEdit::textChanged, this, &Tsqlraporfrm::arama_editChange);
    connect(arama_combo, &QComboBox::currentIndexChanged, this, &Tsqlraporfrm::arama_comboChange);
    connect(arama_yontemcombo, &QComboBox::currentIndexChanged, this, &Tsqlraporfrm::arama_yontemcomboChange);
    arama_panel->hide();
}

// Set-up at every show and resize: the choosers go back to their start values, the text stays.
void Tsqlraporfrm::aramaPaneliniKur()
{
    if (!arama_.panelGosterilir())
        return;
    const QSignalBlocker b1(arama_combo), b2(arama_yontemcombo);
    arama_label->setText(arama_.baslik);
    arama_label->adjustSize();
    arama_label->move(6, (arama_panel->height() - arama_label->height()) / 2);
    const int sol = arama_label->x() + arama_label->width() + 6;
    const int genislik = width();
    const int yukseklik = 22, ust = 4;
    arama_combo->clear();
    arama_combo->addItem(QStringLiteral("<Tümü>"));
    arama_combo->addItems(arama_.basliklar);
    arama_combo->setCurrentIndex(0);
    arama_combo->setVisible(arama_.serbest);
    int editGenisligi = genislik - sol - 13 - (arama_.serbest ? kSeciciGenisligi + 2 : 0);
    arama_yontemcombo->setCurrentIndex(arama_.baslangicYontemi());
    arama_yontemcombo->setVisible(arama_.yontemSecilir());
    if (arama_.yontemSecilir())
        editGenisligi -= 55;
    arama_edit->setGeometry(sol, ust, std::max(40, editGenisligi), yukseklik);
    arama_combo->setGeometry(arama_edit->geometry().right() + 3, ust, kSeciciGenisligi, yukseklik);
    const int yontemSol = (arama_.serbest ? arama_combo->geometry().right() : arama_edit->geometry().right()) + 3;
    arama_yontemcombo->setGeometry(yontemSol, ust, kYontemGenisligi, yukseklik);
    arama_panel->show();
}

// The searched fields: the chosen one, or every search field with "<Tümü>" or a hidden chooser.
static QStringList arananAlanlar(const AramaAyarlari& a, const QComboBox* secici, bool* tumu)
{
    *tumu = !secici->isVisibleTo(secici->parentWidget()) || secici->currentIndex() <= 0;
    if (*tumu)
        return a.alanlar;
    return {a.alanlar.value(secici->currentIndex() - 1)};
}

void Tsqlraporfrm::suzgeciUygula()
{
    suzgec_.aramaSuzer = arama_.panelGosterilir() && arama_yontemcombo->currentIndex() == 0;
    suzgec_.aramaMetni = arama_edit->text();
    suzgec_.aramaAlanlari = arananAlanlar(arama_, arama_combo, &suzgec_.aramaTumu);
    suzgec_.degerAlani = suzgec_.degerKolonu > 0 ? anaModel_->columns().value(suzgec_.degerKolonu - 1).field : QString();
    anaModel_->setRowFilter(suzgec_.suzgec(*anaModel_));
}

// The totals and the printed totals follow the rows the search leaves, as after a value filter.
void Tsqlraporfrm::aramaSuzgeciniUygula()
{
    suzgeciUygula();
    altToplamlariHesapla();
    satirBantlariniHesapla();
}

bool Tsqlraporfrm::tumAlanlardaAra(const QString& metin)
{
    const int satir = konumBul(*anaModel_, arama_.alanlar, metin);
    if (satir >= 0)
        DBGrid1->setCurrentViewRow(satir);
    return satir >= 0;
}

void Tsqlraporfrm::arama_editChange()
{
    const QString metin = arama_edit->text();
    bool bulundu = true;
    if (arama_yontemcombo->currentIndex() == 1) {
        if (!metin.isEmpty()) {
            bool tumu = true;
            const QStringList alanlar = arananAlanlar(arama_, arama_combo, &tumu);
            const int satir = konumBul(*anaModel_, alanlar, metin);
            bulundu = satir >= 0;
            if (bulundu)
                DBGrid1->setCurrentViewRow(satir);
        }
    } else {
        suzgec_.acik = true;
        aramaSuzgeciniUygula();
        bulundu = anaModel_->rowCount() > 0;
    }
    aramaRengi(bulundu);
}

void Tsqlraporfrm::aramaRengi(bool bulundu)
{
    QPalette p = arama_edit->palette();
    p.setColor(QPalette::Base, renkRengi(bulundu ? kBeyaz : kAramaRengi));
    arama_edit->setPalette(p);
}

void Tsqlraporfrm::arama_comboChange()
{
    arama_edit->clear();
    arama_edit->setFocus();
}

// Any change of the method empties the edit and lays the filter again for the new method, so
// rows hidden by "Süz" come back when "Ara" is chosen.
void Tsqlraporfrm::arama_yontemcomboChange()
{
    {
        const QSignalBlocker b(arama_edit);
        arama_edit->clear();
    }
    aramaSuzgeciniUygula();
    arama_editChange();
    arama_edit->setFocus();
}

void Tsqlraporfrm::satirAdimi(int adim)
{
    const QModelIndex simdiki = DBGrid1->currentIndex();
    const int satir = std::clamp((simdiki.isValid() ? simdiki.row() : -1) + adim, 0, std::max(0, anaModel_->rowCount() - 1));
    DBGrid1->setCurrentViewRow(satir);
}

bool Tsqlraporfrm::arama_editKeyDown(QKeyEvent* tus)
{
    switch (tus->key()) {
    case Qt::Key_Up: case Qt::Key_PageUp: satirAdimi(-1); break;
    case Qt::Key_Down: case Qt::Key_PageDown: satirAdimi(1); break;
    default: return false;
    }
    DBGrid1->setFocus();
    return true;
}

// Enter is the row action of the drill-down options; other keys but the moving ones go on to
// the search edit when the panel is shown.
bool Tsqlraporfrm::xDBGrid1KeyDown(QKeyEvent* tus)
{
    switch (tus->key()) {
    case Qt::Key_Return: case Qt::Key_Enter:
        detaySec();
        return true;
    case Qt::Key_Escape: case Qt::Key_Up: case Qt::Key_Down:
    case Qt::Key_PageUp: case Qt::Key_PageDown:
        return false;
    default:
        break;
    }
    if (!arama_panel->isVisible() || tus->text().isEmpty() || (tus->modifiers() & Qt::ControlModifier))
        return false;
    arama_edit->setFocus();
    QKeyEvent kopya(tus->type(), tus->key(), tus->modifiers(), tus->text());
    QCoreApplication::sendEvent(arama_edit, &kopya);
    return true;
}

void Tsqlraporfrm::renklendirmeyiKur()
{
    anaModel_->setColourRules(renklendirmeKurallari(tanim_.renklendirme));
    if (!renklendirme_.acik()) {
        anaModel_->setRowBackground({});
        return;
    }
    anaModel_->setRowBackground([this](int satir, int, int kolon) {
        return renklendirme_.bantRengi(satir, kolon >= 0 && kolon < kKolonSayisi ? tanim_.kolonlar[kolon].renk : kBeyaz);
    });
}

void Tsqlraporfrm::satirBantlariniHesapla()
{
    if (!renklendirme_.acik())
        return;
    renklendirme_.bantlariHesapla(*anaModel_);
    anaModel_->repaintRows();
}

// The rows go into the grid with the window's order and filter kept, bands computed for them.
void Tsqlraporfrm::veriyiBagla(int sira, Qt::SortOrder yon)
{
    anaModel_->setDataset(&anaVeri_);
    if (sira >= 0)
        anaModel_->sortByDefColumn(sira, yon);
    suzgeciUygula();
    DBGrid1->applyColumns();
    satirBantlariniHesapla();
}

} // namespace rpr
