// Tdepoduzeltmefrm "Depo Düzeltme / Sayım Fişi": the count and correction slip window over
// DepoSayimi. The warehouse and the date criterion load one line per active card; the counted
// quantity and the price are typed into the grid (the difference follows at once), filtered by
// the search field; "Ek Seçenekler" resets counts or prices, fills prices from the cards and
// reads a text file of barcodes; F5 saves the differences once as entry and exit slips.
#pragma once

#include "record_window.h"

#include "stock/depo_sayimi.h"
#include "stock/warehouse_slip.h"

#include <QAbstractTableModel>
#include <QDate>

class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;

namespace stock {

// The lines of the count in a grid: the lines that pass the search, the counted quantity and
// (until the save) the price editable.
class SayimModeli : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Sutun { StokKod, StokAdi, Birim, Simdiki, Gercek, Girecek, Cikacak, Fiyat, SutunSayisi };
    explicit SayimModeli(DepoSayimi& sayim, QObject* parent = nullptr);

    void yenile();                          // after the lines changed
    void setArama(const QString& metin);    // empty: all lines
    int gorunenSayisi() const { return int(gorunen_.size()); }
    int satirIndeksi(int gorunenSatir) const { return gorunen_.value(gorunenSatir, -1); }
    void setFiyatDuzenlenir(bool evet) { fiyatDuzenlenir_ = evet; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

Q_SIGNALS:
    void farkDegisti(); // an edit changed a line's entry or exit quantity

private:
    DepoSayimi& sayim_;
    QString arama_;
    QList<int> gorunen_;
    bool fiyatDuzenlenir_ = true;
};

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
    void aramaUygula(const QString& metin);

    // F5 "Fişi Kaydet [F5]" with its checks, choice and confirmation; true when saved.
    bool fisKaydet();
    void yeniFis(); // F8 "İptal / Yeni Fiş [F8]"
    // The options of "Ek Seçenekler".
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

private:
    void kapaliDurum();
    void acikDurum();
    void headerAktar();

    WarehouseSlipStore store_;
    DepoSayimi sayim_;
    SayimModeli* model_ = nullptr;
    QWidget* aramaPaneli_ = nullptr;
    bool acik_ = false;
    bool kaydedilebilir_ = false;
};

} // namespace stock
