// Tgruptanimfrm "Grup Tanım": one card group at a time over CardGroup. State 0 offers only
// "Eski Grup Aç [F3]" and "Yeni Grup Oluştur"; state 2 shows the header fields, the member
// list and its commands, save, delete and history. Unsaved member or header changes make a new
// or another group, and closing the window, ask first. Non-modal, in the open-window bar, freed when closed. Pickers,
// the export and the map are reached through the members below, which hold the real ones.
#pragma once

#include "accounts/card_group.h"

#include "db/dataset.h"

#include <QWidget>

#include <functional>

class QAction;
class QCloseEvent;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class QWidget;
namespace grid { class GridModel; class GridView; }

namespace accounts {

class Tgruptanimfrm : public QWidget {
    Q_OBJECT
public:
    explicit Tgruptanimfrm(QWidget* parent = nullptr);
    ~Tgruptanimfrm() override;

    void grupAc(int tip); // a new window's start: kind, state 0, captions, shown
    void yeniGrupOlustur();
    void eskiGrupAc();
    bool grupKaydet();    // true when saved
    void grupSil();
    void tekKartEkle();
    void cokKartEkle();
    void kartCikar();
    void yukariTasi();
    void asagiTasi();
    void siraNumarasiGir();
    void gecmisGoster();
    void excelGonder();
    void seciliNoktayiGoster();
    void tumNoktalariGoster();

    int durum() const { return durum_; }
    const CardGroup& grup() const { return grup_; }
    int guncelSatir() const; // current member row, -1 when none
    void satiraGit(int satir);

    // The outside services, the real ones unless a caller puts others in.
    std::function<qint64(int tip)> tekKartSecici;    // 0 when cancelled
    std::function<QString(int tip)> cokKartSecici;   // IDs joined by "|", empty when cancelled
    std::function<qint64()> grupSecici;              // every kind, passive ones too
    std::function<bool(QTableView*, const QString&)> excelegonder;
    std::function<void(qint64)> haritaCari;
    std::function<void(const QStringList&)> haritaCariler;

    QLabel* baslikLabel = nullptr;
    QLineEdit *kodEdit = nullptr, *isimEdit = nullptr;
    QComboBox *aktifCombo = nullptr, *ozelKodCombo = nullptr;
    QPushButton *acButon = nullptr, *yeniButon = nullptr, *kaydetButon = nullptr, *silButon = nullptr,
                *gecmisButon = nullptr, *excelButon = nullptr, *digerButon = nullptr, *kapatButon = nullptr,
                *ekleButon = nullptr, *cikarButon = nullptr, *yukariButon = nullptr, *asagiButon = nullptr;
    QMenu *ekleMenu = nullptr, *digerMenu = nullptr, *gridMenu = nullptr, *baslikMenu = nullptr;
    QAction *tekKartAction = nullptr, *cokKartAction = nullptr, *seciliNoktaAction = nullptr,
            *tumNoktalarAction = nullptr, *yukariAction = nullptr, *asagiAction = nullptr, *siraAction = nullptr,
            *aramaAction = nullptr;
    grid::GridView* grid = nullptr;
    QWidget* uyePaneli = nullptr; // member list and member buttons
    QWidget* baslikPaneli = nullptr;

protected:
    void keyPressEvent(QKeyEvent* olay) override;
    void closeEvent(QCloseEvent* olay) override;
    bool eventFilter(QObject* hedef, QEvent* olay) override;

private:
    bool tusPadi(const QKeyEvent* olay); // + and - of the numeric pad
    void kartlariEkle(const std::function<QString()>& secici);
    void durumAyarla(int durum);
    void basliklariAyarla();
    void alanlariGoster();
    void listeyiGoster(int guncel);
    void basligiAl();
    bool kayipOnayi();
    void ozelKodlariDoldur();

    CardGroup grup_;
    int durum_ = 0;
    bool alanlarYukleniyor_ = false;
    int aramaKolonu_ = 0;
    db::Dataset liste_;
    grid::GridModel* model_ = nullptr;
};

} // namespace accounts
