// Trecetefrm "Reçete Kartı": the recipe card window over stock::Recipe. Code, name and
// "Aktif"/"Pasif"; per side an entry row (stock code, name, unit, quantity), the lines grid with
// "Satır Düzenle"/"Satır Sil", the criterion list and the "Özel Fiyat Grubu" price list. F3
// picks a recipe (passive ones too), F5 saves after its checks and the confirmation, F8 starts
// a new recipe, "Sil" deletes a saved one; closing asks nothing.
#pragma once

#include "stock/recipe.h"

#include "record_window.h"

#include "db/dataset.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace db { class Connection; }
namespace grid { class GridModel; class GridView; }

namespace stock {

class Trecetefrm : public core::RecordWindow {
    Q_OBJECT
public:
    // One side of the recipe: its entry row, lines and price box.
    struct Taraf {
        QLineEdit* stokKod = nullptr;
        QLineEdit* stokIsim = nullptr;
        QLineEdit* birim = nullptr;
        QDoubleSpinBox* miktar = nullptr;
        grid::GridView* grid = nullptr;
        grid::GridModel* model = nullptr;
        db::Dataset tablo;
        QComboBox* kriter = nullptr;
        QCheckBox* ozelFiyat = nullptr;
        QLineEdit* listeKod = nullptr;
        QLineEdit* listeIsim = nullptr;
        QWidget* listePaneli = nullptr;
        qint64 listeId = 0;
        QString listeKodu; // the kept list's KOD, which the code field shows
        ReceteSatiri secili; // the entry row's card (stokId 0: none)
        bool tasinanBekliyor = false; // a line moved back waits in the entry row: a save would drop it
        QList<ReceteSatiri>* satirlar = nullptr;
    };

    explicit Trecetefrm(db::Connection& connection, QWidget* parent = nullptr);
    ~Trecetefrm() override;

    // The opener's entry: a cleared new recipe, shown.
    void yeniKartAc();
    void kartTemizle();
    bool kartYukle(qint64 id);

    // The actions behind keys and buttons, for the window and for tests.
    void stokBul(int taraf, bool liste);      // Enter (find mode) / F2 (list) on a side's stock field
    void stokSecildi(int taraf, qint64 stokId);
    // A code or name typed over the entry row's card and not looked up (or not found) gives way
    // to that card's once the focus leaves the pair (`hemen`: at once), so the fields never show
    // one card while the line is added with another.
    void stokGeriKoy(int taraf, bool hemen = false);
    void satirEkle(int taraf);                // Enter in a side's quantity field
    void satirDuzenle(int taraf);
    void satirSil(int taraf);
    void listeBul(int taraf, bool liste);     // Enter / F2 in a side's price list code field
    // A price list code typed but not looked up (or not found) gives way to the list the side
    // keeps, so the field never shows one list while the recipe saves another.
    void listeKoduGeriKoy(int taraf);
    bool kaydet();
    bool sil();
    void kartSec();                           // F3

    const Recipe& recete() const { return recete_; }
    Taraf& taraf(int i) { return taraflar_[i]; }
    QLineEdit* kodEdit() const { return kod_; }
    QLineEdit* isimEdit() const { return isim_; }
    QComboBox* durumCombo() const { return durum_; }
    QPushButton* silDugmesi() const { return silButon_; }

protected:
    void secTusu() override { kartSec(); }
    void kaydetTusu() override { kaydet(); }
    void yeniTusu() override { kartTemizle(); }
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* tarafKur(int i, const QString& baslik, const QString& fiyatBaslik);
    void tabloYenile(int i);
    void girisTemizle(int i);
    void baslikYaz();
    void formdanAl();
    int tarafOf(QObject* alan) const;
    int seciliSatir(int i) const; // the side's current line; -1 with the message when there is none
    // A line moved back waits on side `taraf` (-1: either): refused with the message, the focus
    // on its quantity.
    bool tasinanKalemBekliyor(int taraf = -1);
    // A card and quantity typed in an entry row and not added with Enter: refused with the
    // message, the focus on that quantity, since a save would leave the line out.
    bool girisKalemiBekliyor();

    db::Connection& connection_;
    Recipe recete_;
    QLineEdit* kod_ = nullptr;
    QLineEdit* isim_ = nullptr;
    QComboBox* durum_ = nullptr;
    QPushButton* silButon_ = nullptr;
    Taraf taraflar_[2];
};

} // namespace stock
