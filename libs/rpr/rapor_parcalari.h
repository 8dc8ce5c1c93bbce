// Pieces the plain and the super report window build alike: the counters with the refresh and
// close buttons, the bottom bar, the criteria summary's columns, the extra buttons, menu items,
// the current row as the drill-down rules read it and the connection's dialect.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QStringList>

#include <array>
#include <chrono>

class QAction;
class QGridLayout;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class QWidget;
namespace db { class Connection; class Dataset; class Dialect; }
namespace grid { class GridModel; class GridView; }
namespace ui { struct ShownDialog; }

namespace rpr {

struct GecerliSatir;
struct Secenek;

// "Listelenen Kayıt" / "Sorgu Süresi (sn)" with their values, "Yenile [F6]" and the close button.
struct SayacPaneli {
    QGridLayout* yerlesim;
    QLabel* kayit;              // Label4
    QLabel* sure;               // Label5
    QToolButton* yenile;        // RxSpeedButton1
    QToolButton* kapat;         // RxSpeedButton2
};
SayacPaneli sayacPaneliKur(QWidget* ust);

// Panel2: the product mark, the special description, "Rapor Seçenekleri" and "Tamam".
struct AltPanel {
    QWidget* panel;
    QLabel* logo;
    QLabel* ozelAciklama;
    QPushButton* secenekler;
    QPushButton* tamam;
};
AltPanel altPanelKur(QWidget* ust);

// The criteria summary panel (hidden) with its header-less grid over `rx`, 19-pixel rows.
struct AciklamaPaneli {
    QWidget* panel;
    grid::GridView* gorunum;
    grid::GridModel* model;
};
AciklamaPaneli aciklamaPaneliKur(QWidget* ust, const char* panelAdi, const char* gridAdi, const db::Dataset* rx);

// The criteria summary's two columns (A, B): the caption column as wide as its widest caption
// + 50, the value column the rest less 20.
void aciklamaKolonlariniKur(grid::GridModel& model, grid::GridView& gorunum, const db::Dataset& rx);

// Captions and visibility of the five extra buttons from the blocks' EKSECENEKBUTON lines;
// answers whether one is shown.
bool ekSecenekButonlariniKur(const QList<QStringList>& bloklar, const std::array<QPushButton*, 5>& butonlar);

// The row chooser of double click and Enter: the options that apply to the row, then the
// sub-operations whose rules hold; one is taken at once, several are offered in one list.
// Answers 0 ... 4 for an option, 5 + i for sub-operation i, -1 for none or cancelled.
int satirSecimi(const std::array<Secenek, 5>& secenekler, const QList<QStringList>& bloklar, const GecerliSatir& satir);

QAction* menuOgesi(QMenu* menu, const QString& baslik, const char* ad, const QKeySequence& kisayol = {});
// A submenu of `menu` with its object name.
QMenu* altMenu(QMenu* menu, const QString& baslik, const char* ad);

// A grid's dataset row as the drill-down rules read it (no row when `veriVar` is false).
GecerliSatir gridSatiri(const grid::GridModel* model, int kaynakSatir, bool veriVar);
// The connection's dialect, SQLite's when there is none.
const db::Dialect& baglantiLehcesi(const db::Connection* baglanti);

// The report's own queries (the report, its sub-query and subtotal expressions, the super report
// and its grid) run with a command time-out of 900 seconds, whatever the connection's own.
constexpr std::chrono::seconds kRaporSorguZamanAsimi{900};
bool raporSorgusu(db::Connection& baglanti, const QString& sql, db::Dataset& sonuc);
// The file to save into: the dialog seam answers `istek` (its kind's own fields) when a test
// scripts it, else the save dialog over `sahip` opens with the proposed file, the filter and,
// when given, the default extension, which a chosen name without a suffix gets either way.
// Empty when cancelled.
QString kayitDosyasiSor(QWidget* sahip, const ui::ShownDialog& istek, const QString& onerilen, const QString& suzgec,
                        const QString& uzanti = {});

} // namespace rpr
