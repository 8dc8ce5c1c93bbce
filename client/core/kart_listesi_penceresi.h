// The base of the card list windows (the account and stock code/title tables): the frame around
// the grid, the live filter, find in the list, the current card and the window's own keys
// (Ctrl+Tab the open-window bar, Ctrl+H the calculator, Enter on a card row opens the card).
// It sits in the open-window bar while it lives.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;

namespace grid { struct ColumnDef; class GridModel; class GroupModel; class GroupTableView; }

namespace core {

class Query;

class KartListesiPenceresi : public QWidget {
    Q_OBJECT
public:
    ~KartListesiPenceresi() override;

    const Query& liste() const { return *liste_; }

    // Forgets the find text, reloads keeping the row and shows the window maximised in front.
    void listeAc();
    // "Arama Metni Girin", then the first match; the next and the previous match of that text.
    void ara();
    void sonrakiniBul();
    void oncekiniBul();
    virtual void listeyiYenile() = 0;
    virtual void kartTanimi() = 0;
    virtual void yeniKart() = 0;
    virtual void kolonlariDuzenle() = 0;
    virtual void exceleKaydet() = 0;

    QLineEdit* aramaEdit = nullptr;
    QComboBox* aramaKapsami = nullptr;
    grid::GroupTableView* gorunum = nullptr;
    grid::GridModel* model = nullptr;
    grid::GroupModel* gruplar = nullptr;
    QMenu* menu = nullptr;
    QPushButton *excelButon = nullptr, *kapatButon = nullptr;

protected:
    explicit KartListesiPenceresi(QWidget* parent);

    // The list's model over `sutunlar` (Arial) and its group model with the footer count
    // "Kart Sayısı : n" under the code field `kodAlani`.
    void modelleriKur(const QList<grid::ColumnDef>& sutunlar, const QString& kodAlani);
    // An item of the popup; one with a key also answers the key anywhere in the window.
    QAction* oge(QMenu* m, const char* metin, const std::function<void()>& islev, const QKeySequence& tus = {});
    // Lays the frame out around `izgara` (the grid view, or the grid with its group box) once
    // `model`, `gruplar` and `gorunum` exist, and wires the grid, the search field and the buttons.
    void cerceveKur(QWidget* izgara);
    // Once every widget exists: the window sees their keys first and joins the open-window bar.
    void pencereyiBagla();
    // The popup's list items: find (Ctrl+F, F3, Shift+F3), "Yenile" (F6), `yeniKartMetni` (F7)
    // and "Kolonları Düzenle", with separators before the find and the reload.
    void listeOgeleriniEkle(const QString& yeniKartMetni);
    bool eventFilter(QObject* nesne, QEvent* olay) override;

    void aramaUygula();
    int mevcutKaynak() const; // the current data row, -1 on a group row or none
    qint64 mevcutId() const;  // 0 when none
    bool mevcutKartVar();     // with the stop box when there is none
    QString deger(int kaynak, const char* alan) const;

    std::unique_ptr<Query> liste_;
    QString bulMetni_; // the text of the last find; a new listeAc forgets it

private:
    void bul(int yon);
};

} // namespace core
