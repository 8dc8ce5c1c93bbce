// Tfaturadizaynfrm "Fatura Dizaynı": the editor of the five print layouts. It binds its
// controls to the layout values of LayoutDesign, loads and saves them over the working dataset
// (the layout table open at its showing, or a chosen layout file for the two file buttons) and
// opens the group-default dialog. Shown non-modally, in the open-window bar, freed on close.
#pragma once

#include "invoices/layout_design.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QWidget;

namespace core { class SayiKutusu; class Tdata; }

namespace invoices {

// The seam kind of the open-file question of the two file buttons; a test answers with the
// file in `value` (result 0: cancelled).
inline constexpr const char* kDuzenDosyasiTuru = "dosyaac";

class Tfaturadizaynfrm : public QWidget {
    Q_OBJECT
public:
    explicit Tfaturadizaynfrm(core::Tdata& data, QWidget* parent = nullptr);
    ~Tfaturadizaynfrm() override;

    // Runs the group dialog of "Evraklara Göre Düzen Seçenekleri"; true when it saved.
    std::function<bool()> duzenSecenekleri;

    void duzeniYukle(int index);
    void kayitClick();
    void ComboBox1Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void irsaliyeicerik_gosterClick();
    void kapatClick();

    // The controls' values and their filling, the M1..M7 controls included.
    DuzenDegerleri degerler() const;
    void degerleriGoster(const DuzenDegerleri& d);
    void nitelikleriYukle(const std::array<QVector<int>, kNitelikSayisi>& m);
    std::array<QVector<int>, kNitelikSayisi> nitelikleriYaz() const;

    LayoutDesign* calismaTablosu() { return calisma_ ? &*calisma_ : nullptr; }

    QComboBox* ComboBox1;
    QLineEdit* aciklama;
    QCheckBox* varsayilan;
    QTabWidget* PageControl1;
    std::array<QCheckBox*, kOgeSayisi + 1> a{};
    std::array<QLineEdit*, kOgeSayisi + 1> s{};
    std::array<QSpinBox*, kOgeSayisi + 1> x{}, y{};
    std::array<QSpinBox*, 5> w{}; // W1, W2, W5, W73, W74
    // Kalemler-2: per attribute the four groups of Part order (line, unit, subtotal, its unit).
    std::array<std::array<QCheckBox*, 4>, kNitelikSayisi> mGoster{};
    std::array<std::array<QSpinBox*, 8>, kNitelikSayisi> mSayi{};
    QComboBox *dosmod, *turkcekarakter, *textfont, *punto;
    core::SayiKutusu *sayfaboyu, *sayfaeni, *kalemgenislik, *kalemsayisi;
    std::array<QCheckBox*, 5> fiyataYansit{};
    QCheckBox* irsaliyeicerik_goster;
    QWidget* irsaliyeicerikPaneli;
    QLineEdit* irsaliyeicerik_baslik;
    QSpinBox *irsaliyeicerik_x, *irsaliyeicerik_y, *irsaliyeicerik_w, *irsaliyeicerik_h;
    QComboBox* irsaliyeicerik_tarihleriyaz;
    QPushButton *kayit, *SpeedButton1, *SpeedButton2, *SpeedButton3, *kapat;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* hedef, QEvent* olay) override;

private:
    void FormShow();
    QSpinBox* sayiKutusu(const QString& ad);
    QWidget* ogeSatirlari(QGroupBox* kutu, const QList<int>& ogeler, const QList<std::pair<int, const char*>>& genislikler);
    QWidget* ustBilgiler();
    QWidget* kalemler();
    QWidget* kalemler2();
    QWidget* altToplamlar();
    QWidget* sayfaAyarlari();
    QWidget* birlestirilmis();
    bool dosyaIle(const std::function<void()>& islem);
    void hataGoster(const QString& hata);

    core::Tdata& data_;
    std::optional<LayoutDesign> calisma_;
};

// A new designer shown over `data`, its group button running `duzenSecenekleri`.
QWidget* faturaDizayniGoster(core::Tdata& data, std::function<bool()> duzenSecenekleri);

} // namespace invoices
