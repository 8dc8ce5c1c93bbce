// The left menu panel of the main window: 61 slots in `solmenupanel` inside `solmenuarkapanel`,
// grouped under headers that expand and collapse, each entry shown only when its menu key is
// permitted, laid out 20 pixels a slot with the scroll bar `solpanelkaydirma` at the right
// (22 pixels a step), hovered labels lime.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QLabel;
class QScrollBar;
class QWidget;

namespace core {

// One row of the menu's table: group, index in the group (0 the header), text, menu key
// (empty: none) and command.
struct SolMenuGirdisi {
    int grup = 0;
    int indeks = 0;
    QString metin;
    QString anahtar;
    std::function<void()> komut;
};

class SolMenu : public QObject {
    Q_OBJECT
public:
    static constexpr int kSlotSayisi = 61;
    static constexpr int kSlotYuksekligi = 20;
    static constexpr int kAdim = 22;

    // The menu lives in `arkaPanel`; `izinli` tells whether a menu key is permitted.
    SolMenu(QWidget* arkaPanel, std::function<bool(const QString& anahtar)> izinli, QObject* parent = nullptr);

    void solMenuOlustur(const QList<SolMenuGirdisi>& tablo); // at most 54 rows: slots 0-53
    void solMenuYetkiUygula();
    void solMenuYerlestir();
    void solMenuVurgula(int slot); // -1: the bare menu panel
    void solMenuTikla(int slot);

    QWidget* solmenupanel() const { return menuPanel_; }
    QScrollBar* solpanelkaydirma() const { return kaydirma_; }
    int slotOf(const QObject* nesne) const; // -1 for anything that is not a slot's part

    struct Slot {
        QWidget* panel = nullptr;
        QLabel* etiket = nullptr;
        QLabel* resim = nullptr;
        int grup = 0;
        int indeks = 0;
        bool izinli = false;
        QString anahtar;
        std::function<void()> komut;
    };
    const QList<Slot>& slotlar() const { return slotlar_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void slotlariBirak();
    void yonlendir(QWidget* w);

    QWidget* arkaPanel_;
    QWidget* menuPanel_;
    QScrollBar* kaydirma_;
    std::function<bool(const QString&)> izinli_;
    QList<Slot> slotlar_;
    int vurgulu_ = -2; // the slot whose label is lime; -2 before the first hover
};

} // namespace core
