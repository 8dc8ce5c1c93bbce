// Tdepoduzeltmefrm "Depo Düzeltme / Sayım Fişi": the count and correction slip window over
// DepoSayimi. The warehouse and the date criterion load one line per active card; the counted
// quantity and the price are typed into the grid (the difference follows at once), filtered by
// the search field; "Ek Seçenekler" resets counts or prices, fills prices from the cards and
// reads a text file of barcodes; F5 saves the differences once as entry and exit slips.
#pragma once

#include "record_window.h"

#include "stock/depo_sayimi.h"
#include "stock/sayim_modeli.h"
#include "stock/warehouse_slip.h"

#include <QDate>

class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;

namespace stock {

class Tdepoduzeltmefrm : public core::RecordWindow {
    Q_OBJECT
public:
    explicit Tdepoduzeltmefrm(db::Connection& baglanti, QWidget* parent = nullptr);
    ~Tdepoduzeltmefrm() override;

    // The opener's entry: the closed state with the date, shown.
    void yeniFisAc(const QDate& tarih);

    // Enter (liste false) or F2 (true) in the warehouse field: the picker, then depoAta.
    bool depoSec(bool liste);
    // Takes the warehouse (after the question of unsaved changes), asks the date criterion and
    // loads the lines; the open state follows.
    bool depoAta(qint64 depoId);
    void depoKoduGeriKoy();
    // The code and name of warehouse `depoId` into the header; false, the fields as they were,
    // when it is not stored.
    bool depoGoster(qint64 depoId);
    void aramaUygula(const QString& metin);

    // F5 "Fişi Kaydet [F5]" with its checks, choice and confirmation; true when saved.
    bool fisKaydet();
    void yeniFis(); // F8 "İptal / Yeni Fiş [F8]"
    // The options of "Ek Seçenekler". "Tümünü Sıfırla" and "Dosyadan Oku (Txt)" after the save
    // are refused with a message: their counts could not be saved.
    void tumunuSifirla();
    void tumFiyatlariSifirla();
    void fiyatlariDoldur();
    void dosyadanOku();

    DepoSayimi& sayim() { return sayim_; }
    SayimModeli* model() const { return model_; }
    bool kaydedilebilir() const { return kaydedilebilir_; }

    QDateEdit* tarihEdit = nullptr;
    QLineEdit* evrakNoEdit = nullptr;
    QLineEdit* aciklamaEdit = nullptr;
    QLineEdit* depoEdit = nullptr;
    QLabel* depoIsim = nullptr;
    QLineEdit* aramaEdit = nullptr;
    QTableView* grid = nullptr;
    QWidget* butonPaneli = nullptr;
    QMenu* ekSecenekler = nullptr;

protected:
    void kaydetTusu() override { fisKaydet(); }
    void yeniTusu() override;
    QString kapatmaSorusu() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void kapaliDurum();
    void acikDurum();
    void headerAktar();
    bool kaydedildiyseUyar(); // saved: the refusal of a further count, true
    bool bakiyeTarihiniEsle(bool yeniden = false);

    WarehouseSlipStore store_;
    DepoSayimi sayim_;
    SayimModeli* model_ = nullptr;
    QWidget* aramaPaneli_ = nullptr;
    bool acik_ = false;
    bool kaydedilebilir_ = false;
};

} // namespace stock
