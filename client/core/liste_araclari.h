// Pieces the card list windows share: their frame and grid look, the popup's items, the
// "(code) name" line of a card, the live filter of a search field over the grid's visible
// columns, the column chooser and the bulk walk's cards taken from the selected rows, and the
// find in a list window.
#pragma once

#include "toplu_kart_islemi.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QComboBox;
class QDate;
class QKeySequence;
class QLineEdit;
class QMenu;
class QPoint;
class QPushButton;
class QWidget;
namespace db { class Dataset; }
namespace grid { class GridModel; class GroupTableView; }

namespace core {

// The widgets of a card list window's frame: the search row ("Arama", the field, the scope box
// "Tüm Görünen Kolonlar") above the grid, and "Excel'e Kaydet" ... "Kapat" below it.
struct KartListesiCercevesi {
    QLineEdit* aramaEdit = nullptr;
    QComboBox* aramaKapsami = nullptr;
    QPushButton* excelButon = nullptr;
    QPushButton* kapatButon = nullptr;
};
// Lays the frame out on `pencere` around `izgara` (the grid, or the grid with its group box);
// "Kapat" closes the window, the search field comes first in the tab order.
KartListesiCercevesi kartListesiCercevesiKur(QWidget* pencere, QWidget* izgara, QWidget* ilkOdak);

// The card list grid: read-only rows chosen whole and many at once, the footer, bold Arial
// titles, "<Listelenecek Veri Yok>", `menuAc` on a right click (at the viewport's point),
// `kartAc` on a double click, and the header's column menu that runs `suzgec` again.
void kartListesiGorunumu(grid::GroupTableView* gorunum, const std::function<void(const QPoint&)>& menuAc,
                         const std::function<void()>& kartAc, const std::function<void()>& suzgec);

// An item of a window's popup; one with a key also answers the key anywhere in the window.
QAction* menuOgesi(QWidget* pencere, QMenu* menu, const QString& metin, const std::function<void()>& islev,
                   const QKeySequence& tus);

// "(" code ") " name
QString kartSatiri(const QString& kod, const QString& isim);

// The field's text as a case-sensitive filter over the visible columns of the rows already
// loaded (the model's cached display texts: no query runs); the field light red (219, 116, 111)
// when a text lets no row pass, white otherwise.
void canliSuzgecUygula(QLineEdit* alan, grid::GridModel* model);

// The header's column menu of the grid (one tick per column) that runs `suzgec` (the live
// filter) again after a column is shown or hidden, so a hidden column stops matching at once.
// `baslikMenusuBagla` puts it on the header's context menu; the menu frees itself when closed.
QMenu* suzgecliKolonMenusu(grid::GroupTableView* gorunum, const std::function<void()>& suzgec);
void baslikMenusuBagla(grid::GroupTableView* gorunum, const std::function<void()>& suzgec);

// The column chooser: `ogeler[i]` stands for definition column `sutunlar[i]`, ticked when it is
// shown; the accepted ticks show or hide the columns. False when cancelled (nothing changes).
bool kolonlariSec(grid::GridModel* model, const QStringList& ogeler, const QList<int>& sutunlar);

// Find in every field of the loaded rows (hidden columns included) from the current row: `yon` 0
// the first match from the top (arama_ilk), 1 the next, 2 the previous. The walk detaches the grid,
// so `suzgec` (the live filter) runs again afterwards; the match becomes current, else the start
// row (the first row when that is gone). True when found.
bool listedeBul(db::Dataset& liste, grid::GroupTableView* gorunum, const QString& metin, int yon, QWidget* sahip,
                const std::function<void()>& suzgec);

// Enter (either key) on `izgara` runs `komut` in place of the widget's own handling of it.
void enterKomutu(QWidget* izgara, std::function<void()> komut);

// The opener of a list window kept one at a time: `acik` (the open one) brought forward; else the
// range asked ("Tarih Aralığı Belirtin", today both) and `yap` makes, loads and shows a list of
// it. The window shown, nullptr when the question was cancelled.
QWidget* tarihAralikliListeAc(QWidget* acik, const std::function<QWidget*(const QDate& ilk, const QDate& son)>& yap);

// The cards of the bulk walk from dataset rows: ID, SM and the confirmation line of each.
QList<TopluKart> topluKartlar(const grid::GridModel& model, const QList<int>& kaynaklar,
                              const std::function<QString(int kaynak)>& satir);

} // namespace core
