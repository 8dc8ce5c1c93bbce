// Ttoplufiyatdegisiklikfrm "Fiyat Kontrol Tablosu": every active stock card's prices beside one
// account's special sale price, with the price a sales document takes marked green; cells,
// F5 and the bulk commands write to the database at once through PriceControlTable. Not modal,
// in the open-window bar, freed when closed.
#pragma once

#include "pricing/price_control_table.h"

#include "sutun_suzgeci.h"

#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QMenu;
class QPushButton;
class QTableWidget;

namespace db { class Connection; }
namespace grid { class GridModel; class GridView; }

namespace pricing {

class Ttoplufiyatdegisiklikfrm : public QWidget {
    Q_OBJECT
public:
    explicit Ttoplufiyatdegisiklikfrm(db::Connection& connection, QWidget* parent = nullptr);
    ~Ttoplufiyatdegisiklikfrm() override;

    void tabloAc();              // no account, filters off, loaded and shown
    void tabloYukle();           // reloads keeping the current card and the sort
    void suzgecPaneliDoldur();   // one row per active special-code filter
    void fiyatKopyala(qint64 stokId);

    // The commands of the titles, the popup and the keys, for the window and for tests.
    void baslikTiklandi(int kolon, const QPoint& konum); // grid column 0-12
    void cariSec();
    void ozelFiyatAcKapat();                // F5
    void kopyala(int kapsam);               // 0 this card, 1 selected cards, 2 all listed cards
    void degeriTumSatirlaraYaz();
    void ozelKodSuzgeci(int no);            // 1 to 3
    void sutundaAra();
    void sutunFiltrele();
    void sirala(int yon);                   // 1 ascending, -1 descending, 0 the query's order
    void exceleGonder();
    // A typed cell posted: the row's change written, the cell back to the stored value when refused.
    bool hucreYaz(int kaynakSatir, int kolon, const QString& metin);
    // The guard of an edit start in the SATISFIYAT column.
    bool duzenlemeBaslar(int kaynakSatir, int kolon);

    PriceControlTable& tablo() { return *tablo_; }
    qint64 guncelKart() const;
    bool kartaGit(qint64 stokId);
    int guncelKolon = 0;

    QLabel* ustMetin1 = nullptr;
    QLabel* ustMetin2 = nullptr;
    QTableWidget* suzgecPaneli = nullptr;
    grid::GridView* grid = nullptr;
    grid::GridModel* model = nullptr;
    QMenu* baslikMenusu = nullptr;
    QMenu* popup = nullptr;
    QPushButton* excelButonu = nullptr;
    QPushButton* kapat = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void arayuzKur();
    void menuleriKur();
    void kolonlariKur();
    void yeniden(qint64 kart);
    void hataGoster();
    QList<qint64> seciliKartlar() const;
    std::optional<QList<qint64>> gorunenKartlar() const;
    bool kopyaSecimiSor(PriceControlTable::KopyaSecimi& secim);

    db::Connection& c_;
    std::unique_ptr<PriceControlTable> tablo_;
    core::SutunSuzgeci sutunSuzgeci_;
    int siralamaKolonu_ = -1;
    int siralamaYonu_ = 1;
};

} // namespace pricing
