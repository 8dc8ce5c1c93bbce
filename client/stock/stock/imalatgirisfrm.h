// Timalatgirisfrm "İmalata Giriş / İmalattan Çıkış": the production slip window on the document
// window base (no single grid or totals line: two sections of its own), over a
// stock::ProductionSlip saved and deleted as a ProductionSlipDocument through the base. Header (date, document number, description, the
// source and the process warehouse), two line sections with an entry row each (stock code and
// name, unit list, quantity, price, amount with the cross calculation), the package dialog,
// barcode mode (F9), totals and both differences, costing, a recipe (F6), F3/F5/F8, delete and
// the A4 preview (Ctrl+P). Modes empty (0), new (1) and saved (2).
#pragma once

#include "stock/imalat_fisi_sayfasi.h"
#include "stock/production_slip.h"
#include "stock/stock_units.h"

#include "document_window.h"

#include "db/dataset.h"

#include <optional>

class QAction;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace db { class Connection; }
namespace grid { class GridModel; class GridView; }

namespace stock {

class Timalatgirisfrm : public core::DocumentWindow {
    Q_OBJECT
public:
    enum Mod { Bos = 0, Yeni = 1, Kayitli = 2 };

    // One side's entry row, its grid and totals.
    struct Bolum {
        QWidget* kutu = nullptr;
        QLineEdit* stokKod = nullptr;
        QLineEdit* stokIsim = nullptr;
        QComboBox* birim = nullptr;
        QDoubleSpinBox* miktar = nullptr;
        QDoubleSpinBox* fiyat = nullptr;
        QDoubleSpinBox* tutar = nullptr;
        grid::GridView* grid = nullptr;
        grid::GridModel* model = nullptr;
        db::Dataset tablo;
        QLabel* miktarToplami = nullptr;
        QLabel* tutarToplami = nullptr;
        // The entry row's card, its units (chooser entry i is unit birimIndeksleri[i]) and package.
        qint64 stokId = 0;
        QString stokKodu, stokAdi;
        StokBirimleri birimler;
        QList<int> birimIndeksleri;
        double ambalajSayisi = 0;
        QString ambalajBirimi;
        // The price of a line moved back, kept whole while neither price nor amount is typed:
        // the price box shows three decimals where the line may hold four (0,0025).
        std::optional<double> tasinanFiyat;
        // A line moved back waits in the entry row until Enter adds it again: a save now would drop it.
        bool tasinanBekliyor = false;
    };

    explicit Timalatgirisfrm(db::Connection& connection, QWidget* parent = nullptr);
    ~Timalatgirisfrm() override;

    // The opener's entry: everything emptied, date today, the empty mode, shown.
    void yeniFisAc();

    // The actions behind keys and buttons, for the window and for tests.
    void kaynakDepoBul(bool liste);          // Enter / F2 in the source warehouse field
    void islemDepoBul(bool liste);           // Enter / F2 in the process warehouse field
    void kaynakDepoSecildi(qint64 depoId);
    void islemDepoSecildi(qint64 depoId);
    void stokBul(int taraf, bool liste);     // Enter / F2 in a stock code field (barcode mode off)
    void stokSecildi(int taraf, qint64 stokId);
    void tutarEnter(int taraf);              // the package dialog for packaged cards, then kalemEkle
    bool kalemEkle(int taraf);
    void barkodModuDegistir();               // F9
    void barkodIsle(int taraf, const QString& barkod);
    void kalemiTasi(int taraf);              // "Kalemi Düzeltme Alanlarına Taşı"
    void kalemiSil(int taraf);               // "Kalemi Sil"
    void fisMaliyetlendir();
    bool fisKaydet();                        // F5
    void eskiFis();                          // F3
    bool fisYukle(qint64 fisNo);
    bool fisSil();
    void yeniFis();                          // F8
    void receteUygula();                     // F6
    void yazdir();                           // Ctrl+P

    int mod() const { return mod_; }
    bool barkodModu() const { return barkodModu_; }
    ProductionSlip& fis() { return fis_; }
    Bolum& bolum(int taraf) { return bolumler_[taraf]; }
    QDateEdit* tarihEdit() const { return tarih_; }
    QLineEdit* evrakNoEdit() const { return evrakNo_; }
    QLineEdit* aciklamaEdit() const { return aciklama_; }
    QLineEdit* kaynakDepoEdit() const { return kaynakKod_; }
    QLineEdit* islemDepoEdit() const { return islemKod_; }
    QLabel* fireEtiketi() const { return fire_; }
    QLabel* tutarFarkiEtiketi() const { return tutarFarki_; }
    QPushButton* dugme(const QString& metin) const;
    // The page the preview shows.
    ImalatFisiBaskisi baskiBilgisi() const;

protected:
    void secTusu() override { eskiFis(); }
    void kaydetTusu() override { fisKaydet(); }
    void yeniTusu() override { yeniFis(); }
    // The base's save: the day limit on the stored date (a new slip's date field) and on a date
    // a saved slip is moved to, the header
    // taken from the fields, the slip's checks with their messages, then the slip's document.
    QList<QDateTime> sureliTarihler() const override;
    void yaziciyaAktar() override { basligiAl(); }
    bool evrakKontrol() override;
    void kaydedildi(bool yeniKayit) override;
    QString baslikMetni() const override { return ayarlar().baslik; }
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bolumKur(int taraf, const QString& baslik, int tutarOndalik, double tutarUst);
    void modAyarla(int mod);
    void bolumuYenile(int taraf, int seciliIndeks = -1);
    void toplamlariYaz();
    void girisTemizle(int taraf);
    // A line moved back for correction waits in an entry row: refused with the message, the
    // focus on its amount, since clearing the rows would drop it.
    bool tasinanKalemBekliyor(int taraf = -1); // -1: either side
    // A card and quantity typed in an entry row and not added with Enter: refused with the
    // message, the focus on that quantity, since a save would leave the line out.
    bool girisKalemiBekliyor();
    int girisSatiriDolu() const; // the side of such a line, -1 for none
    // The close question before F3 or F8 leaves the slip, asked when anything would be lost.
    bool birakmaOnayi();
    void birimleriYukle(int taraf, int seciliIndeks);
    void depoGoster(bool kaynak, qint64 depoId);
    void depoKoduGeriKoy(bool kaynak);
    void stokKoduGeriKoy(int taraf);
    void basligiAl();
    void tumunuTemizle();
    void seciliSatirlariHatirla(int (&satirlar)[2]) const;
    int tarafOf(QObject* alan) const;

    db::Connection& connection_;
    ProductionSlipStore store_;
    ProductionSlip fis_;
    int mod_ = Bos;
    bool barkodModu_ = false;
    QDate kayitliTarih_;
    QDateEdit* tarih_ = nullptr;
    QLineEdit* evrakNo_ = nullptr;
    QLineEdit* aciklama_ = nullptr;
    QLineEdit* kaynakKod_ = nullptr;
    QLineEdit* kaynakIsim_ = nullptr;
    QLineEdit* islemKod_ = nullptr;
    QLineEdit* islemIsim_ = nullptr;
    QLabel* fire_ = nullptr;
    QLabel* tutarFarki_ = nullptr;
    QWidget* farkPaneli_ = nullptr;
    QLabel* barkodEtiketi_ = nullptr;
    QLabel* barkodIpucu_ = nullptr;
    QTimer* barkodZamanlayici_ = nullptr;
    QAction* yazdirEylemi_ = nullptr;
    QAction* silEylemi_ = nullptr;
    QAction* maliyetEylemi_ = nullptr;
    QAction* barkodEylemi_ = nullptr; // its caption shows the barcode mode
    int kayitSatirlari_[2] = {-1, -1}; // the selected rows kept over a save
    Bolum bolumler_[2];
};

} // namespace stock
