// Ttoplunakithareketfrm "Toplu Nakit Hareketi": cash payments to and collections from many accounts
// on one day, each posted at once through BulkCash as an account row and its cash row and listed
// with the day's totals. Made once and kept for the run; shown modally on the caller's date. A
// row taken back into the entry line leaves the list but stays stored until the entry is posted
// in its place; another take-back, a new showing or closing leaves it as it was.
#pragma once

#include "finance/bulk_cash.h"

#include "yerel_dialog.h"

#include <QDate>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace core { class OpenerTable; }
namespace grid { class GridModel; class GridView; }

namespace finance {

class Ttoplunakithareketfrm : public core::YerelDialog {
    Q_OBJECT
public:
    explicit Ttoplunakithareketfrm(QWidget* parent = nullptr);
    ~Ttoplunakithareketfrm() override;

    // Shows the window modally on `tarih`; "Kapat" ends it with 1.
    int goster(const QDate& tarih);
    // What showing does: the date, the entry line emptied but for the kept account, the day's
    // list and totals.
    void hazirla(const QDate& tarih);

    void islemKaydet();
    void girisTemizle();
    void listeYukle();
    void toplamlariGoster();
    void cariSec(bool listeden);   // through the small account picker
    void cariSecildi(qint64 id);   // 0 changes nothing
    void HareketiSil1Click();
    void GiriiDzeltmeAlanlarnaTa1Click();

    BulkCash& nakit() { return *nakit_; }
    QDate tarih() const { return tarih_; }
    qint64 seciliCari() const { return cari_; }
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* RxCalcEdit6 = nullptr;
    QLineEdit* RxCalcEdit7 = nullptr;
    QComboBox* kasa = nullptr;
    QWidget* kisayol1 = nullptr;
    grid::GridView* DBGrid2 = nullptr;
    grid::GridModel* model = nullptr;
    QLabel* odemeToplami = nullptr;
    QLabel* tahsilatToplami = nullptr;
    QLabel* tarihEtiketi = nullptr;
    QMenu* PopupMenu1 = nullptr;

protected:
    bool onizlemeTus(QWidget* hedef, QKeyEvent* olay) override;
    bool eventFilter(QObject* hedef, QEvent* olay) override;

private:
    void kur();
    void kasalariDoldur();
    bool cariGoster(qint64 id); // the card's code and title into the line; false when not read
    qint64 seciliSatir() const;
    void basarisiz(const QString& mesaj, QWidget* odak);

    std::unique_ptr<BulkCash> nakit_;
    QDate tarih_;
    qint64 cari_ = 0;
    qint64 tasinan_ = 0;      // the account row taken back into the entry line, 0 none
    NakitGirisi tasinanGiris_; // that pair as stored
};

// Fills the opener table's toplunakithareket entry with the kept window.
void topluNakitHareketAcicisiniKaydet(core::OpenerTable& tablo);
// The kept window, made on first use.
Ttoplunakithareketfrm& toplunakithareketfrm();

} // namespace finance
