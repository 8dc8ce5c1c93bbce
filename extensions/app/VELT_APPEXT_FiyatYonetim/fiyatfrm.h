// Tfiyatfrm "Fiyat Yönetim Merkezi": the price work area's window. A banded grid over the work
// table (the fixed card columns at the left, each price column's value and hidden stored value
// beside them), the status fields, the log, the bottom bar, the keys and the context menu. The
// rules live in FiyatCalismaAlani, KolonDuzeni and FiyatKaydedici; the window asks through the
// dialogs and shows. Registered in the host's window list while it exists; freed when closed.
#pragma once

#include "calisma_alani.h"
#include "kolon_duzeni.h"

#include <QWidget>

#include <functional>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;

namespace appframe {
class EklentiAyarlari;
}
namespace db {
class Dataset;
}
namespace grid {
class GridModel;
class GridView;
}

namespace fiyatyonetim {

class Tfiyatfrm : public QWidget {
    Q_OBJECT
public:
    Tfiyatfrm(appframe::EklentiAyarlari& ayarlar, QWidget* parent = nullptr);
    ~Tfiyatfrm() override;

    FiyatCalismaAlani& alan() { return alan_; }
    static constexpr int kSabitKolonSayisi = KolonDuzeni::kSabitKolonSayisi;

    // Commands.
    void calismaAlaniAc();
    void listeEkle();
    void yeniCalismaAlani();
    void listeyiKaldir();
    void kaydet();
    void seciliListeleriKaydet();
    void bul();
    void sonrakiniBul();
    void oncekiniBul();
    void logYaz(const QString& metin);
    // Bulk edits on the chosen columns and the selected rows (every row when fewer than two).
    void fiyatArttirAzalt();
    void fiyatYaz();
    void fiyatSifirla();
    void urunuDuzelt(); // the one-card editor on the current row
    void listelerArasindaKopyala();
    // Templates and spreadsheets: "Bu Şablonu Kaydet", "Kayıtlı Şablon Aç", "Excel'e Gönder",
    // "Excel'den Doldur". They change the work area only.
    void sablonKaydet();
    void sablonAc();
    void exceleGonder();
    void exceldenDoldur();
    // The spreadsheet calls, the libraries' by default; a test may put its own in.
    std::function<bool(db::Dataset*, const QStringList& alanlar, const QStringList& basliklar, const QString& baslik)>
        excelegonder;
    std::function<int(const QString& dosya, db::Dataset*, const QString& anahtar, const QString& alan, int ondalik,
                      QStringList* reddedilenler)>
        exceldenal;

    // The columns the grid shows: fixed ones, then value and stored value per price column.
    void kolonlariKur();
    bool fiyatKolonuVar() const { return !alan_.kolonlar().isEmpty(); }
    bool band1Gorunur() const { return band1Gorunur_; }
    int odakKolonu() const { return odakKolonu_; } // grid position of the focused column
    void odakKolonuSec(int pozisyon);
    void durumGoster();
    // The context menu as it shows when opened (visibility set as on opening).
    QMenu* baglamMenusu();
    QString aramaMetni() const { return aramaMetni_; }
    QString sablonDosyasi() const { return sablonDosyasi_; }

    grid::GridView* cgridview = nullptr;
    grid::GridModel* model = nullptr;
    QLabel *seciliStok = nullptr, *seciliListe = nullptr, *degistirilmemisFiyat = nullptr;
    QListWidget* log = nullptr;
    QPushButton *kaydetButon = nullptr, *listeEkleButon = nullptr, *yeniButon = nullptr, *kapatButon = nullptr;

protected:
    void closeEvent(QCloseEvent* olay) override;
    bool eventFilter(QObject* hedef, QEvent* olay) override;

private:
    bool hucreYaz(int kaynakSatir, int kolon, const QString& metin);
    QString kolonAnahtari(int pozisyon) const; // the registry key of a price column's grid position
    // The value columns' captions and keys in grid order, with the focused one pre-ticked.
    QStringList kolonBasliklari(QString* onAyar, QStringList* anahtarlar) const;
    bool kaydetVeGoster(const QStringList& anahtarlar);
    // The columns a bulk command or a save works on, asked with the focused one ticked; false
    // when the picker was cancelled.
    bool kolonSecimi(QStringList* secilen);
    // The numbers "Liste Ekle" adds for kind `tip` (prices 1-9, accounts, or one list and its
    // sub-list in `alt`); false when a question was cancelled.
    bool listeSor(int tip, QList<qint64>* numaralar, qint64* alt);
    QList<qint64> seciliSatirlar(QStringList* satirlar) const; // IDs, "(code) name" lines
    void topluUygula(const QStringList& kolonlar, const QList<qint64>& idler, const QString& logSonu,
                     const std::function<void(const QString&)>& uygula);
    void gridBagla(bool bagli);
    void band1Goster(bool goster);
    void kolonlariSigdir();
    void menuHazirla();
    void aramaYap(int yon);
    void yakinda(const QString& komut);

    appframe::EklentiAyarlari& ayarlar_;
    FiyatCalismaAlani alan_;
    QMenu* menu_ = nullptr;
    QList<QAction*> kolonGerektiren_;
    bool band1Gorunur_ = false;
    int odakKolonu_ = 0;
    QString aramaMetni_, sablonDosyasi_;
    QHash<QString, int> genislikler_; // fitted or resized width per field
};

// The plug-in's data folder: the client program's folder + "Eklentiler/VELT_APPEXT_FiyatYonetim".
QString eklentiKlasoru();

} // namespace fiyatyonetim
