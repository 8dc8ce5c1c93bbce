// Tfiyat2frm "Fiyat Listeleri": the price-list editor over pricing::PriceListStore. The header
// (code, name, "Aktif"/"Pasif", the responsibility centre), one grid row per stock card with the
// list's or current sub-list's four values, the sub-list area and grid with its menus, and the
// bottom buttons: open, new, save, delete, linked accounts, record history, close. One window
// per call, not modal; unsaved changes are asked about before they are dropped.
#pragma once

#include "pricing/price_list.h"

#include "record_window.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QVBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QSplitter;
class QTableWidget;

namespace db { class Connection; }
namespace grid { class GridView; }

namespace pricing {

class FiyatSatirModeli;

class Tfiyat2frm : public core::RecordWindow {
    Q_OBJECT
public:
    explicit Tfiyat2frm(db::Connection& connection, QWidget* parent = nullptr);
    ~Tfiyat2frm() override;

    // The opener's entry: a new list, view mode 0, shown.
    void listeleriAc();

    void gorunumAyarla(int mod);
    // Below 0 hidden (no current sub-list), 0 "not used", above 0 the current sub-list's area.
    void altListeAlaniAyarla(int mod);
    bool listeAc(qint64 listeId);
    void stoklariYukle();
    void satirlariYukle();
    void altListeleriYukle(qint64 odak);
    bool satirlarDegisti() const;
    bool kaydedilmemisVar() const { return altListeDegisti_ || satirlarDegisti(); }

    // The commands behind buttons, menus and keys.
    void eskiListeAc();     // "Eski Liste Aç [F3]"
    void yeniListe();       // "Yeni Liste Oluştur"
    bool kaydet();          // "Kaydet [F5]"
    bool listeyiSil();      // "Listeyi Sil"
    void bagliCariler();    // "Bağlı Cari Hesaplar", Ctrl+P
    void kayitGecmisi();    // the record history button
    void altListeMenusuHazirla();
    void altListeYeni();    // "Yeni Alt Liste Oluştur" / "Bu Listeyi Alt Liste Haline Getir" / "Alt Liste Ekle"
    void altListeSil();     // "Bu Alt Listeyi Sil" / "Alt Listeyi Sil"
    void altListeleriKapat(); // the menu's third entry
    void tarihAraligiDegistir();
    void oncelikAyarla(int oncelik);
    void durumAyarla(bool aktif);
    void altListeOdakDegisti(int satir); // the sub-list grid's focused row changed

    int mod() const { return mod_; }
    qint64 listeId() const { return listeId_; }
    qint64 altListeId() const { return altListeId_; }
    bool yeniListeMi() const { return yeniListe_; }
    const AltListe& altListe() const { return alt_; }
    QList<ListeSatiri>& satirlar() { return satirlar_; }
    FiyatSatirModeli* model() const { return model_; }
    // The row of a stock card in the line grid, -1 when none; the focused row's stock.
    int satirOf(const QString& stokKod) const;
    qint64 odaktakiStok() const;

    QLineEdit* e1 = nullptr;
    QLineEdit* e2 = nullptr;
    QComboBox* aktifpasif = nullptr;
    QWidget* smbox = nullptr;
    QComboBox* smcombo = nullptr;
    grid::GridView* cgrid = nullptr;
    QWidget* altlistepanel = nullptr;
    // The line grid's tools: the filter of the two check boxes, several selected rows, the
    // context menu's placing, clearing, percentage change and fills, and find (Ctrl+F).
    void filtreUygula();
    QList<int> seciliSatirlar() const; // the selected rows, the focused one when none is
    void seciliSatirlaraYaz(int sutun, bool sifirla);
    void fiyatArttirAzalt();
    void baskaListedenDoldur();
    void bul();
    void sonrakiniBul(bool ileri);
    void exceldenDoldur(int sutun); // "Değerleri Excel'den Doldur", 0 price, 1-3 discounts
    void excelegonder();            // "Excel'e Gönder"
    QList<int> gorunenSatirlar() const;
    QPushButton* SpeedButton5 = nullptr; // "Excel'e Gönder", view mode 2
    QCheckBox* CheckBox1 = nullptr; // "Sadece İşaretli Stok Kartları"
    QCheckBox* CheckBox2 = nullptr; // "Sadece Aktif Stok Kartları"
    QMenu* popup = nullptr;
    QLabel* Label7 = nullptr;
    QTableWidget* cgridaltliste = nullptr;
    QMenu* altlistemenu = nullptr;
    QAction* altlistemenu_yeniliste = nullptr;
    QAction* altlistemenu_sil = nullptr;
    QAction* altlistemenu_tumunusil = nullptr;
    QMenu* altlistepopup = nullptr;
    QWidget* duzelt_kaydet = nullptr;
    QWidget* SpeedButton2 = nullptr; // "Eski Liste Aç [F3]"
    QWidget* duzelt_sil = nullptr;   // "Yeni Liste Oluştur"
    QWidget* SpeedButton6 = nullptr; // "Listeyi Sil"
    QWidget* SpeedButton3 = nullptr; // "Bağlı Cari Hesaplar"
    QWidget* kullanicibuton = nullptr;
    QWidget* altListeButonu = nullptr;

protected:
    void secTusu() override;
    void kaydetTusu() override;
    QString kapatmaSorusu() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    static inline const QString kYetki = QStringLiteral("FIYATLISTETANIM"); // the right every write asks for
    void kur();
    void araclariKur(QVBoxLayout* kok);
    void satirlarDegistirildi(qint64 odak);
    void aramaSonucunuGoster(); // the row rx's find stopped on becomes the grid's current row // after a tool changed rows: redraw, filter, focus
    QWidget* altListeAlaniKur();
    bool listeyiKaydet();
    void altListeBasligiYenile();
    void stokuOdakla(qint64 stokId);
    bool degisiklikSor();
    bool yazabilir() const; // the save or change right by the new-list flag
    bool hataGoster(bool ok);

    db::Connection& connection_;
    PriceListStore store_;
    QList<ListeSatiri> satirlar_;
    FiyatSatirModeli* model_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QList<AltListe> altListeler_;
    AltListe alt_;
    int mod_ = 0;
    qint64 listeId_ = 0;
    qint64 altListeId_ = 0;
    bool yeniListe_ = true;
    bool altListeDegisti_ = false;
    bool yukleniyor_ = false; // the sub-list grid is being refilled
    bool boyutlandi_ = false;
    QString aramaMetni_;
    bool aramaYapildi_ = false; // find-next and find-previous follow a first find
};

} // namespace pricing
