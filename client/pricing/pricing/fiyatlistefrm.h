// Tfiyatlistefrm "Fiyat Listeleri": the stock price grid over pricing::StockPriceGrid. Every
// active card's prices and discounts and two accounts' special prices, edited in memory; bulk
// copies, write-all, the fill from a sheet, column chooser, find, column filters and sorts,
// and "Kaydet [F5]". One window per opening, not modal, in the open-window bar.
#pragma once

#include "pricing/stock_price_grid.h"

#include "record_window.h"
#include "sutun_suzgeci.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;

namespace db { class Connection; }
namespace grid { class GridModel; class GridView; }

namespace pricing {

class Tfiyatlistefrm : public core::RecordWindow {
    Q_OBJECT
public:
    // Grid columns (definitions, from 0): code, name, then old/new pairs, accounts, codes.
    enum Kolon { StokKod = 0, StokIsim = 1, Cari1Eski = 22, Cari1 = 23, Cari2Eski = 24, Cari2 = 25, OzelKod1 = 26 };

    explicit Tfiyatlistefrm(db::Connection& connection, QWidget* parent = nullptr);
    ~Tfiyatlistefrm() override;

    void stokFiyatlariAc();
    void cariFiyatlariYukle(bool hesap1, bool hesap2);
    void cariSec(int hesap);                // the choose button or an account title
    void cariAta(int hesap, qint64 chId);   // the picker's answer
    void cariKapat(int hesap);
    void eskiFiyatlariGoster(bool gorunur);
    bool degisiklikVarmi() const { return grid_.degisiklikVarmi(); }
    void fiyatKopyala(qint64 stokId);
    bool kaydet();                          // "Kaydet [F5]"
    void kopyala(int kapsam);               // 0 "Bu Kart", 1 "Seçili Kartlar", 2 "Tüm Kartlar"
    void degeriTumSatirlaraYaz();
    void exceldenDoldur();
    void alanAcKapat();
    void ara();
    void sonrakiniBul(bool ileri);
    void baslikMenusu(int kolon, const QPoint& yer);
    void ozelKodSuz(int kod);               // "Stok Özel Kod 1-3": a code, empty clears
    void excelegonder();
    void popupHazirla();

    StockPriceGrid& izgara() { return grid_; }
    grid::GridModel* model() const { return model_; }
    int mevcutKolon() const { return kolon_; }
    void setMevcutKolon(int kolon) { kolon_ = kolon; }
    QList<int> listelenenler() const; // the listed source rows in view order
    void suzgecUygula();
    core::SutunSuzgeci& suzgec() { return suzgec_; }
    void ozelKodSuzgeci(int kod, const QString& deger); // applied directly

    QLabel* baslik = nullptr;
    grid::GridView* cgrid = nullptr;
    QPushButton* cari1sec = nullptr;
    QPushButton* cari1iptal = nullptr;
    QPushButton* cari2sec = nullptr;
    QPushButton* cari2iptal = nullptr;
    QCheckBox* eskifiyat = nullptr;
    QPushButton* kaydetbuton = nullptr;
    QPushButton* kapatbuton = nullptr;
    QMenu* popup = nullptr;
    QAction* sonrakiniBulMenu = nullptr;
    QAction* oncekiniBulMenu = nullptr;

protected:
    void kaydetTusu() override { kaydet(); }
    void secTusu() override { sonrakiniBul(true); }
    QString kapatmaSorusu() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool bekleyenHucreyiYaz();
    void kur();
    void kolonlariKur();
    void cariBasliklari(int hesap);
    bool hucreYaz(int satir, int kolon, const QString& metin);
    void yenile();
    void cariDugmeleri(int hesap);
    bool cariDegisiklikleriBirakilsin(int hesap);

    db::Connection& c_;
    StockPriceGrid grid_;
    grid::GridModel* model_ = nullptr;
    core::SutunSuzgeci suzgec_;
    QString ozelKodlar_[3];
    QString aramaMetni_;
    int kolon_ = -1;
    int reddedilen_ = 0; // typed texts refused as no number, so a save can tell its own post failed
};

} // namespace pricing
