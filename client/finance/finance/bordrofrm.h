// Tbordrofrm: the deposit and endorsement slip window (four kinds of ChequeSlip). Non-modal, one
// per call, in the open-window bar while it exists and freed on close. It binds the fields, the
// pickers and the line grid to ChequeSlip, asks the questions through the common dialogs and
// checks the movement rights level on save, change and cancel.
#pragma once

#include "record_window.h"

#include <QDate>
#include <QEvent>
#include <QPointer>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace core { class OpenerTable; class TarihGirisi; }
namespace grid { class GridModel; class GridView; }

namespace finance {

class ChequeSlip;
struct BordroBaskisi;

class Tbordrofrm : public core::RecordWindow {
    Q_OBJECT
public:
    explicit Tbordrofrm(QWidget* parent = nullptr);
    ~Tbordrofrm() override;

    // The entry: the kind 1..4 and the date; shows the window.
    void yeniBordroAc(int tur, const QDate& tarih);

    // The actions, each as its button or key runs it.
    void kaydetClick();
    void eskiBordroAcClick();            // the stored-slip picker
    void eskiBordroYukle(qint64 no);     // its choice
    void yeniBordroClick();
    void silbutonClick();                // "Bordro İptal"
    void butonyazdirClick();
    void menusilClick();                 // the line pop-up item on the current line
    void ozelkodbutonClick();
    void cariButonClick();
    void hedefSecildi(qint64 id);        // a portfolio or account taken from its picker
    void evrakSecildi(qint64 id);        // a card taken from the single picker
    void seciliEvrakEkle();
    void cokluEvrakEkle(const QString& secim); // "id|id|" from the multiple picker

    ChequeSlip& slip() const { return *slip_; }
    BordroBaskisi baski() const;         // the print of the lines not marked for removal
    std::optional<qint64> girilenNo() const; // the number edit cut to a whole number; none when not a number
    QLineEdit* alan(const QString& ad) const; // "tarih", "no", "carikod", "portfoykod", "evrakno", "tutar", ...
    grid::GridView* satirlar() const { return grid_; }
    QTableWidget* ozet() const { return ozet_; }
    QString menuMetni() const;
    QLabel* baslik() const { return baslik_; }
    QPushButton* iptalButonu() const { return iptal_; }
    QWidget* cariPaneli() const { return cariPanel_; }
    QWidget* portfoyPaneli() const { return portfoyPanel_; }
    QWidget* kisayolPaneli() const { return kisayol_.data(); }

protected:
    void secTusu() override { eskiBordroAcClick(); } // F3, as the button's caption says
    void kaydetTusu() override { kaydetClick(); }
    QString kapatmaSorusu() const override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void kur();
    bool alanTusu(QObject* alan, QKeyEvent* k);
    void ipucu(QObject* alan, QEvent::Type tur);
    void hedefAra(bool listeden);
    void tekEvrakSec();
    void cokluEvrakSec();
    void yeniDurum();
    void baslikAyarla();
    void hedefGoster();
    void satirlarYenile();
    void ozetGoster();
    void evrakPaneliTemizle();
    void eklendi();
    void ozelKodGoster(const QString& metin);
    void noYaz(qint64 no);

    std::unique_ptr<ChequeSlip> slip_;
    qint64 seciliKart_ = 0;
    QLabel* baslik_ = nullptr;
    core::TarihGirisi* tarih_ = nullptr;
    QLineEdit *no_ = nullptr, *cariKod_ = nullptr, *cariUnvan_ = nullptr, *cariBakiye_ = nullptr;
    QLineEdit *portfoyKod_ = nullptr, *portfoyIsim_ = nullptr;
    QLineEdit *evrakNo_ = nullptr, *evrakUnvan_ = nullptr, *evrakDurum_ = nullptr, *evrakPortfoy_ = nullptr,
              *evrakTutar_ = nullptr;
    QLabel *evrakBaslik_ = nullptr, *evrakNoEtiket_ = nullptr, *evrakDurumEtiket_ = nullptr;
    QWidget *cariPanel_ = nullptr, *portfoyPanel_ = nullptr, *ozelKodPanel_ = nullptr;
    QLabel* ozelKodEtiket_ = nullptr;
    grid::GridView* grid_ = nullptr;
    grid::GridModel* model_ = nullptr;
    QTableWidget* ozet_ = nullptr;
    QMenu* menu_ = nullptr;
    QAction* menusil_ = nullptr;
    QPushButton* iptal_ = nullptr;
    QPointer<QWidget> kisayol_;
};

// Fills the opener table's slip entry with this window.
void bordroAcicisiniKaydet(core::OpenerTable& tablo);

} // namespace finance
