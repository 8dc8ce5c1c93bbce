// Tstokkodunvanraporfrm "Stok Kod Unvan Raporu": every stock card with its balance, prices,
// codes and barcodes; 30 column switches, four sort orders, three special-code filters, search
// in a column, opening a card, export, the formatted and the fixed A4 print; and the bulk
// changes of special codes, barcodes and prices over one, the selected or all listed cards.
// One window for the program: made at start-up, reset and shown by raporAc, hidden on close.
#pragma once

#include "stock/stok_kod_unvan_raporu.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTableView;

namespace core { class Query; struct ListeBaskisi; }
namespace grid { class GridModel; class GridView; }

namespace stock {

class Tstokkodunvanraporfrm : public QWidget {
    Q_OBJECT
public:
    explicit Tstokkodunvanraporfrm(QWidget* parent = nullptr);
    ~Tstokkodunvanraporfrm() override;

    // The options reset to the defaults, the list reloaded and the window shown.
    void raporAc();
    // Check marks and columns from the options, the list queried again, the row count shown;
    // the current card stays current while it is listed.
    void listeYenile();
    // The per-unit totals under "Yekün": (quantity text, unit) per line.
    QList<QStringList> altToplamHazirla();
    // The fixed A4 page of the list as "Yazdır" previews it.
    core::ListeBaskisi sayfaBaskisi();

    const StokRaporDurumu& durum() const { return durum_; }
    const QStringList& sorguMetni() const { return sorgu_.satirlar; }
    const QVariantList& sorguDegerleri() const { return sorgu_.degerler; }
    qint64 mevcutId() const;     // the current row's ID, 0 when none
    bool satiraGit(qint64 id);   // false when the card is not listed
    int kartSayisi() const;

    // Popup and buttons (Part names kept for the handlers).
    void menu_kartacClick();                 // "Kartı Görüntüle", Enter, double click
    void DBGrid1TitleClick(int sutun);       // search in the column (0-based)
    void SpeedButton3Click();                // "Excel'e Gönder"
    void duzelt_yazdirClick();               // "Yazdır"
    void bicimliYazdir(bool dikey);          // "A4 Kağıdına Dikey" / "A4 Kağıdına Yatay"
    void siralaClick(int siralama);          // 1..4
    void ozelKodSuzgeciClick(int n);         // 1..3
    void mSzgelerptal1Click();               // "Tüm Süzgeçler İptal"
    void alanClick(int sutun);               // 0..29
    void a0Click();                          // "Tümü"
    void akapatClick();                      // "Tüm Alanları Kapat"
    void ilkHalineDon();                     // "İlk Haline Dön (...)"

    // The bulk changes: one card, the selected cards, every listed card.
    enum class Kapsam { BuKart, Secili, Tumu };
    void ozelKodDegistir(int n, Kapsam kapsam); // special code 1..3
    void barkodDegistir(int n);                 // barcode 1 or 2 of the current card (F7, F8)
    void fiyatAktar(Kapsam kapsam);             // "Fiyat Alanları Arasında Kopyala"

    // The spreadsheet export of the visible grid; a test may replace it.
    std::function<bool(QTableView*, const QString&)> excelegonder;

    QComboBox* raporNiteligi = nullptr;
    QLabel* kartSayisiLabel = nullptr;
    grid::GridView* grid = nullptr;
    grid::GridModel* model = nullptr;
    QMenu* popup = nullptr;
    QMenu* alanlarMenu = nullptr;
    QList<QAction*> alanOgeleri;        // the 30 switches
    QAction* tumuOgesi = nullptr;       // "Tümü"
    QList<QAction*> siralamaOgeleri;    // sort orders 1..4
    QMenu* ozelKodSuzgeciMenu = nullptr;
    QList<QAction*> suzgecOgeleri;      // special-code filters 1..3
    QList<QMenu*> ozelKodDegistirMenuleri; // lists 1..3 under "Özel Kodunu Değiştir"
    QPushButton* excelButon = nullptr;
    QPushButton* bicimButon = nullptr;
    QPushButton* yazdirButon = nullptr;
    QPushButton* tamamButon = nullptr;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void showEvent(QShowEvent* olay) override;
    void closeEvent(QCloseEvent* olay) override;

private:
    void arayuzKur();
    void menuKur();
    void topluMenuKur();
    void basliklariAyarla();
    void isaretleriAyarla();
    void basarisiz(const QString& metin);
    void basarili(const QString& metin);
    bool listeDolu();
    // The special-code picker of list n; false when cancelled or unreadable (told to the user).
    bool ozelKodSor(int n, QString& kod);
    QList<int> seciliKaynaklar() const;
    QList<int> kapsamKaynaklari(Kapsam kapsam) const;
    // One write per card of `kaynaklar` through the shared bulk walk; true when it ran, no card
    // was refused by the centre check and no write failed.
    bool topluYaz(const QList<int>& kaynaklar, const QString& onay, bool onaySor, const std::function<bool(qint64)>& yaz);

    StokRaporDurumu durum_ = StokRaporDurumu::varsayilan();
    RaporSorgusu sorgu_;
    std::unique_ptr<core::Query> liste_;
    std::array<QString, kRaporOzelKodSayisi> ozelKodAdlari_;
};

// The one window of the program, made by the stock area's registerOpeners (or on first use).
Tstokkodunvanraporfrm& stokkodunvanraporfrm();
void stokkodunvanraporfrmOlustur();

} // namespace stock
