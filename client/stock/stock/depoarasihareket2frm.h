// Tdepoarasihareket2frm "Depolar Arası Hareket": the warehouse slip window of kinds 0 transfer,
// 1 entry, 2 exit on the document window base. Its rules and writes sit in WarehouseSlip and
// WarehouseSlipStore, and the base saves and deletes it as a WarehouseSlipDocument (the base's
// actions named "Fişi Kaydet [F5]" and "Yeni Fiş Aç [F8]"); the window binds the header fields, the warehouse panels and the line entry
// (stock pickers, unit list, package dialog, merging, barcode mode with the scan codes
// "3333331" and "3333332"), keeps its own entry history, shows the lock image (blinking while a
// lock waits for its save), steps between slips and prints through the core's print entries.
// Built priced (Tdepoarasihareketfiyatli2frm) it handles kinds 3-5 stored as 4-6, with the price
// and amount fields, their cross calculation, the priced merge and the "Tutar" total; it has no
// F7 and keeps no history rows.
#pragma once

#include "document_window.h"
#include "opener_table.h"

#include "stock/stock_units.h"
#include "stock/warehouse_slip.h"

#include <QDate>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPainter;
class QPushButton;
class QTimer;

namespace stock {

class Tdepoarasihareket2frm : public core::DocumentWindow {
    Q_OBJECT
public:
    explicit Tdepoarasihareket2frm(db::Connection& baglanti, QWidget* parent = nullptr);
    ~Tdepoarasihareket2frm() override;

    // Entries of the openers: a new slip of kind 0..2 (priced: window kind 3..5, stored as
    // ISLEMTIPI 4..6) for the date (closed state, shown), or a stored slip by FISNO with the
    // stokhareket row to select (0: the last line), shown; false (and the window freed) when the
    // slip is missing.
    void yeniFisAc(int tur, const QDate& tarih);
    bool fisAc(qint64 fisNo, qint64 satirId);
    // The opener's refresh, called when the window closes (its failure ignored).
    void setKapaninca(core::Yenile yenile) { kapaninca_ = std::move(yenile); }

    // Header and warehouses. depoSec: the warehouse field `hangi` (1 or 2) by its typed code
    // (liste false, Enter) or from the picker (liste true, F2); the next step follows.
    bool depoSec(int hangi, bool liste);
    void depoAta(int hangi, qint64 depoId);
    void depoKoduGeriKoy(int hangi);
    bool kalemGirisiBaslat();

    // Line entry. stokBul: Enter with text finds by code, empty opens the list; F2 the list with
    // quantities; F7 a new card. stokAta takes a card into the entry fields.
    enum class StokArama { Bul, Miktarli, YeniKart };
    bool stokBul(StokArama arama);
    void stokAta(qint64 stokId);
    bool kalemOnayla();              // Enter in the quantity (priced: amount) field: checks, package dialog, line
    // The cross calculation of the priced entry fields: a new quantity, or a new price while the
    // amount field has no focus, sets the amount (2 decimals); a new amount typed into the
    // focused amount field sets the price (4 decimals) when the quantity is not 0.
    void miktarFiyatDegisti(QLineEdit* degisen);
    void tutarDegisti();
    bool kalemiDuzeltmeyeTasi(int satir);
    bool kalemiSil(int satir);
    void barkodModuDegistir();       // F9
    bool barkodModu() const { return barkodModu_; }
    void barkodIsle(const QString& metin);
    bool barkodKomutuKaydet(bool yazdir);

    // Slip actions. fisKaydet is F5 "Fişi Kaydet [F5]" (open state only): the base's save with
    // its checks; a refused or failed save leaves the slip in the window as it was.
    bool fisKaydet();
    bool fisSil();
    bool adim(bool ileri);
    bool eskiFisYukle();
    bool yazdir();                   // Ctrl+P
    void bosA4Yazdir();              // "Boş A4'e Yazdır": the page in a print preview
    void a4Ciz(QPainter& p, const QRectF& sayfa) const;
    void gecmisGoster();             // "İşl."
    void kilitGoster();              // the lock image; the 500 ms timer calls it
    void yeniFis();                  // F8: a new slip of the same kind (closed state)

    const WarehouseSlip& fis() const { return fis_; }
    WarehouseSlip& fis() { return fis_; }
    bool acik() const { return acik_; }
    bool fiyatli() const { return fiyatli_; }
    QString baslikMetni() const override;

    QDateEdit* tarihEdit = nullptr;
    QLineEdit* evrakNoEdit = nullptr;
    QLineEdit* aciklamaEdit = nullptr;
    QLabel* depo1Etiket = nullptr;
    QLineEdit* depo1Edit = nullptr;
    QLabel* depo1Isim = nullptr;
    QWidget* depo2Panel = nullptr;
    QLineEdit* depo2Edit = nullptr;
    QLabel* depo2Isim = nullptr;
    QWidget* kalemPaneli = nullptr;
    QWidget* butonPaneli = nullptr;
    QLineEdit* stokKodEdit = nullptr;
    QLabel* stokIsimEtiket = nullptr;
    QComboBox* birimCombo = nullptr;
    QLineEdit* miktarEdit = nullptr;
    QLineEdit* fiyatEdit = nullptr;     // priced only: "Fiyat" per entered unit
    QLineEdit* tutarEdit = nullptr;     // priced only: "Tutar"
    QLabel* tutarToplam = nullptr;      // priced only: the sum of TUTAR
    QLabel* barkodEtiket = nullptr;
    QLabel* barkodIpucu = nullptr;
    QLabel* sonKalemEtiket = nullptr;
    QLabel* kilitResmi = nullptr;
    QListWidget* birim2Toplam = nullptr;
    QListWidget* ambalajToplam = nullptr;
    QPushButton* eskiFisButon = nullptr;
    QPushButton* kullaniciButon = nullptr;
    QTimer* kilitZamanlayici = nullptr;
    QTimer* barkodZamanlayici = nullptr;

protected:
    Tdepoarasihareket2frm(db::Connection& baglanti, bool fiyatli, QWidget* parent);
    // The day limit: a new slip's date; a saved one's stored date and the date it is moved to.
    QList<QDateTime> sureliTarihler() const override;
    bool evrakKontrol() override;
    void yaziciyaAktar() override;
    void evrakYuklendi() override;
    void kaydedildi(bool yeniKayit) override;
    void kaydetTusu() override;
    void yeniTusu() override;
    void kilitTusu() override;
    void secTusu() override;
    void adimTusu(bool ileri) override { adim(ileri); }
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void kurHeader();
    void kurKalemler();
    void kurButonlar();
    void kapaliDurum();
    void acikDurum();
    void baslikYenile();
    void depoPanelleriniKur();
    // The warehouse checks of starting the lines and of the save: the first warehouse's
    // message, then the second's and "same"; `ayniyken` gets the focus when they are equal.
    bool depolarSecili(const QString& birinciYok, QWidget* ayniyken);
    void girisTemizle();
    // A line moved back for correction waits in the entry fields: refused with the message, the
    // focus on its quantity, since clearing the fields would drop it.
    bool tasinanKalemBekliyor();
    // A card and a quantity typed in the entry fields but not added (girisSatiriDolu): the
    // save is refused likewise, and closing and F8 ask as about unsaved changes.
    bool girisSatiriDolu() const;
    bool girisSatiriBekliyor();
    void kalemleriGoster(int secili = -1);
    void sayiSutunlariniGenislet();
    bool kalemEkle(double q, int birimIndeksi);
    // A priced line needs a main-unit price: a unit other than the main one with multiplier 0
    // and no divisor is refused with "Belirtilen miktar geçersiz".
    bool birimGecerli(int birimIndeksi);
    bool fisYukle(qint64 fisNo, qint64 satirId);
    bool baskaPencereninFisi(qint64 fisNo, qint64 satirId);
    bool birimleriYukle(qint64 stokId);
    QString birimAdi(int birimIndeksi) const;
    QString depoIsmi(qint64 id) const;
    int tur() const { return fis_.islemTipi; }
    // The plain kind 0..2 whose texts the window shows (a priced kind's ISLEMTIPI 4..6 less 4).
    int duzTur() const { return fiyatli_ ? fis_.islemTipi - FiyatliDepolarArasi : fis_.islemTipi; }

    const bool fiyatli_;
    WarehouseSlipStore store_;
    WarehouseSlip fis_;
    bool acik_ = false;
    bool barkodModu_ = false;
    bool tasinanBekliyor_ = false; // a line moved back waits in the entry fields: a save would drop it
    bool kilitYanik_ = false;
    QDate kayitliTarih_;
    core::Yenile kapaninca_;
    // The line in entry.
    qint64 stokId_ = 0;
    QString stokKod_, stokIsim_;
    StokBirimleri birimler_;
    QString ambalajBirim_;
    double ambalajSayi_ = 0;
};

} // namespace stock
