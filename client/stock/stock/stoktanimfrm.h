// Tstoktanimfrm "Stok Kartı Tanımı": the stock card window on the card-window base over a
// StockCard. Three pages of controls made from the column map, the visibility rules, the unit
// choosers, the two Enter/Esc runs, F9 for the next code, the main-card and template pickers,
// "Başka Bir Karttan Yükle", the arrows and the "Ayrıntılar" menu.
#pragma once

#include "card_window.h"
#include "opener_table.h"

#include <QHash>
#include <QList>
#include <QPointer>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QDoubleSpinBox;
class QCheckBox;
class QGroupBox;
class QFormLayout;

namespace stock {

class StockCard;

class Tstoktanimfrm : public core::CardWindow {
    Q_OBJECT
public:
    explicit Tstoktanimfrm(db::Connection& connection, QWidget* parent = nullptr);
    ~Tstoktanimfrm() override;

    StockCard& kart();
    // The control of a mapped column (object name = the column), nullptr when it has none.
    QWidget* alan(const QString& kolon) const { return alanlar_.value(kolon); }
    QTabWidget* sayfalar() const { return sayfalar_; }

    // The four unit choosers (barcode 1, barcode 2, detailed barcode 1, 2) and the rebuild.
    QList<QComboBox*> birimSecicileri() const;
    void birimListeleriniYenile();
    void gorunurlukleriUygula();

    // Actions of the keys and buttons, for the window and the tests.
    void kaydetTikla();                 // "Kaydet [F5]": the centre check, then the base's save
    void silTikla();                    // "Sil": the centre check, then the base's delete
    void kartKoduYeni();                // F9 in "Stok Kodu" of a new card
    void anaStokSec(bool listeGoster);  // Enter (false) / F2 (true) in "Ana Stok Kartı"
    void sablonSec(int n, bool listeGoster); // Enter / F2 in "Barkod Şablonu" of detailed barcode n
    void bascaKarttanYukle();           // "Başka Bir Karttan Yükle": the picker, then sablondanYukle
    void sablondanYukle(qint64 id);     // card `id`'s values into this new card, its centre offered
    QMenu* ayrintiMenusu() const { return ayrintilar_; }
    void bagliUrun();                   // "Bağlı Ürün" of "Ayrıntılar"

    // Widgets that are not columns.
    QComboBox* anaStokBagi() const { return anaStokBagi_; }
    QLineEdit* anaStokKodu() const { return anaStokKodu_; }
    QComboBox* perakendeKdv() const { return perakendeKdv_; }
    QDoubleSpinBox* perakendeKdvOrani() const { return perakendeKdvOrani_; }
    QCheckBox* nitelikSecimi(const QString& kolon) const { return nitelikler_.value(kolon); }
    QLineEdit* sablonKodu(int n) const { return sablonKodu_[n - 1]; }
    QPushButton* bascaKartDugmesi() const { return bascaKart_; }
    QPushButton* ayrintiDugmesi() const { return ayrintiDugme_; }

protected:
    qint64 kartSecici() override;
    bool kartKontrol() override;
    void kartYuklendi() override;
    void kaydedildi(bool yeniKayit) override;
    void kaydetTusu() override { kaydetTikla(); }
    QString kapatmaSorusu() const override { return {}; } // "Kapat [F4]" closes without a question
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sayfalariKur();
    QWidget* kolonKontrolu(const QString& kolon);
    void satir(QFormLayout* form, const QString& etiket, const QString& kolon);
    void dugmeleriKur();
    void ayrintilariKur();
    void kontrolleriDoldur();
    void kontrolleriOku();
    void ozelAlanlariDoldur();
    bool uzunluklarUygun();
    void alaniGoster(QWidget* w);
    void anaStokGoster(qint64 id);
    void sablonGoster(int n, qint64 id);
    void ozelKodBasliklari();
    bool runIcinde(QWidget* w, bool ileri);
    bool tusIsle(QWidget* w, int key);

    QHash<QString, QWidget*> alanlar_;
    QTabWidget* sayfalar_ = nullptr;
    QComboBox* anaStokBagi_ = nullptr;
    QLineEdit* anaStokKodu_ = nullptr;
    QLineEdit* anaStokIsim_ = nullptr;
    QWidget* anaStokPaneli_ = nullptr;
    QComboBox* perakendeKdv_ = nullptr;
    QDoubleSpinBox* perakendeKdvOrani_ = nullptr;
    QHash<QString, QCheckBox*> nitelikler_; // value column -> its switch
    QCheckBox* ekNitelik_ = nullptr;
    QLineEdit* sablonKodu_[2] = {};
    QLineEdit* sablonIsim_[2] = {};
    QHash<QString, QWidget*> paneller_;     // deciding column -> the panel it shows
    QList<QLabel*> ozelKodEtiketleri_;
    QList<QList<QWidget*>> runlar_;
    QPushButton* bascaKart_ = nullptr;
    QPushButton* ayrintiDugme_ = nullptr;
    QMenu* ayrintilar_ = nullptr;
    bool dolduruluyor_ = false;
};

} // namespace stock
