// Thatirlatmafrm "Hatırlatmalar": the reminders board of one day, a date picker with back and
// forward, the summary page "Genel" and five list pages; double-clicks open a summary row's page
// or a reminder card. Non-modal, in the open-window bar, freed when closed.
#pragma once

#include "hatirlatma_listeleri.h"

#include <QDate>
#include <QWidget>

class QDateEdit;
class QPushButton;
class QTabWidget;

namespace grid { class GridModel; class GridView; }

namespace core {

class Thatirlatmafrm : public QWidget {
    Q_OBJECT
public:
    explicit Thatirlatmafrm(QWidget* parent = nullptr);
    ~Thatirlatmafrm() override;

    // Sets the picker to the second date, fills the board and shows it.
    void tarihAc(bool sadeceVarsa, const QDate& ilkTarih, const QDate& ikinciTarih);
    // Fills every page for the picker's date and shows "Genel"; a failing read shows its error.
    void listeleriYenile();

    QDate tarih() const;
    const HatirlatmaListeleri& listeler() const { return listeler_; }
    grid::GridView* grid(HatirlatmaListeleri::Sayfa sayfa) const { return gridler_[sayfa]; }
    grid::GridModel* model(HatirlatmaListeleri::Sayfa sayfa) const { return modeller_[sayfa]; }

    QDateEdit* tarihEdit = nullptr;
    QPushButton *geriButon = nullptr, *ileriButon = nullptr, *kapatButon = nullptr, *raporButon = nullptr,
                *yeniNotButon = nullptr;
    QTabWidget* sayfalar = nullptr;

    // Double-click commands of the summary and of the notes list.
    void ozetCiftTik();
    void notCiftTik();
    void yeniNot();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void gunKaydir(int gun);
    void yeniTarihiGoster();

    HatirlatmaListeleri listeler_;
    QDate gosterilenTarih_; // the day the lists were filled for
    grid::GridView* gridler_[6] = {};
    grid::GridModel* modeller_[6] = {};
};

} // namespace core
