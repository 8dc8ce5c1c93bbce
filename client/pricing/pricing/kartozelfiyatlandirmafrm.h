// Tkartozelfiyatlandirmafrm "Kart Özel Fiyatlandırma": the special sale prices of one account for
// all its stock cards, edited as a list and written together by "Kaydet [F5]". One window per
// opening, not modal, in the open-window bar; closing with unsaved changes asks first.
#pragma once

#include "record_window.h"

class QLabel;
class QMenu;
class QPushButton;
class QTableView;

namespace db { class Connection; }

namespace pricing {

class KartOzelFiyatModeli;
class KodHucresi;

class Tkartozelfiyatlandirmafrm : public core::RecordWindow {
    Q_OBJECT
public:
    explicit Tkartozelfiyatlandirmafrm(db::Connection& connection, QWidget* parent = nullptr);
    ~Tkartozelfiyatlandirmafrm() override;

    // Loads the account's list and shows the window; returns at once.
    void cariIcinAc(qint64 chId);
    // Adds the stock card through the placeholder row, or moves to its row when listed.
    void kartEkle(qint64 stokId);

    // The commands of the menu, the button and the code cell, for the window and for tests.
    void satirEkle(); // "Satır Ekle"
    void satirSil();  // "Satır Sil"
    bool kaydet();    // "Kaydet [F5]"
    void kodBul(const QString& metin, bool listeyle); // Enter (quick) or F2 in the code cell

    qint64 cariId() const { return cariId_; }
    KartOzelFiyatModeli* model() const { return model_; }
    // Puts the focus on a row, in the cell its kind allows.
    void satiraGit(int satir);

    QLabel* baslik = nullptr;
    QTableView* grid = nullptr;
    QMenu* popup = nullptr;
    QPushButton* buton_kaydet = nullptr;
    QPushButton* kapat = nullptr;

protected:
    void kaydetTusu() override { kaydet(); }
    QString kapatmaSorusu() const override;
    void closeEvent(QCloseEvent* event) override;

private:
    void odakKurali(int satir);

    db::Connection& c_;
    qint64 cariId_ = 0;
    KartOzelFiyatModeli* model_ = nullptr;
    KodHucresi* kodHucresi_ = nullptr;
    bool odakKuruluyor_ = false;
};

} // namespace pricing
