// Tsupergridayarfrm "Raporlama Ayarları": one row per grid column in a memory table (shown,
// field, caption, the three summary words, decimals) and the collapsed-group summary box. The
// fill and apply routines work on the grid's models, so the super report uses the same ones.
#pragma once

#include "db/dataset.h"

#include <QDialog>
#include <QVariantMap>

class QCheckBox;
class QMenu;
class QPushButton;
class QTableView;
namespace grid { class GridModel; class GroupModel; enum class Summary; enum class ContentStyle; }

namespace rpr {

// "<Yok>", "Toplam", "Ortalama", "En Büyük", "En Küçük", "Kayıt Sayısı".
QString ozetKelimesi(grid::Summary tur);
// The kind a summary word names; false for any other text.
bool ozetTuru(const QString& kelime, grid::Summary* tur);
// "Kalin", "Italic", "KalinItalic" as the grid's content styles; anything else regular.
grid::ContentStyle icerikStili(const QString& stil);
// The word a definition line keeps for a content style: "Normal", "Kalin", "Italic", "KalinItalic".
QString stilKelimesi(grid::ContentStyle stil);
// Format code of a column list or a definition ("$2", "0.00", ",0.00", "0,00" ...) as the grid's
// summary format ",0" ... ",0.0000"; empty for "<Serbest>", an empty or any other code.
QString ozetBicimi(const QString& kod);

class Tsupergridayarfrm : public QDialog {
    Q_OBJECT
public:
    explicit Tsupergridayarfrm(QWidget* sahip);

    db::Dataset& tablo() { return tablo_; }
    const db::Dataset& tablo() const { return tablo_; }
    void tabloYenilendi(); // after the rows were filled

    // "Tümü Seçili" / "Hiçbiri Seçili Değil": every row's GOSTER, back on the current row.
    void tumunuIsaretle(bool secili);
    // The table edits of a scripted answer: "<NO>.<FIELD>" = value (other keys are ignored).
    void degisiklikleriUygula(const QVariantMap& degisiklikler);

    QTableView* grid = nullptr;
    QCheckBox* kapaliGrupOzet = nullptr; // "Gruplanan Alanlar için Kapalı Grup Başlığında ..."
    QMenu* gosterMenu = nullptr;
    QPushButton* tamam = nullptr;
    QPushButton* vazgec = nullptr;

private:
    db::Dataset tablo_;
    class AyarModeli* model_ = nullptr;
};

// Algorithms of the column settings: one row per column, and back row by row.
void ayarlariDoldur(Tsupergridayarfrm& f, const grid::GridModel& satirlar, const grid::GroupModel& gruplar, bool hepGrupAltligi);
// Applies the rows; answers whether the grid footer shows. Group footers follow the rows' kinds.
bool ayarlariUygula(const Tsupergridayarfrm& f, grid::GridModel& satirlar, grid::GroupModel& gruplar);
// Footer modes after the kinds changed: group footers when any group-footer kind is set (always
// with the box, else for expanded groups); answers whether any footer kind is set.
bool ozetGorunumunuAyarla(grid::GroupModel& gruplar, bool hepGrupAltligi);
// The dialog through the dialog seam; true when "Tamam" closed it.
bool fonk_ayarlarGoster(Tsupergridayarfrm& f);

} // namespace rpr
