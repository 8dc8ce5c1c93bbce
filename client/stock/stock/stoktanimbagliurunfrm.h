// Tstoktanimbagliurunfrm "Bağlı Ürün": the modal dialog of a stock card's linked-product rule.
// It shows the given values, hides what the switches turn off, and on "Tamam [F5]" hands back
// the values as the rule reads them (everything 0 with the rule off, a discount or price 0
// with its switch off); "Kapat [F4]" and the close box hand back the given values.
#pragma once

#include "opener_table.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace db { class Connection; }

namespace stock {

class Tstoktanimbagliurunfrm : public QDialog {
    Q_OBJECT
public:
    explicit Tstoktanimbagliurunfrm(db::Connection& connection, QWidget* parent = nullptr);

    // Shows the dialog modally for card `stokId` with `degerler`; true with the edited values in
    // `degerler` when confirmed, false with them unchanged otherwise.
    bool bagliUrunDuzenle(qint64 stokId, core::BagliUrunDegerleri& degerler);

    // The controls' values as "Tamam [F5]" returns them.
    core::BagliUrunDegerleri sonuc() const;
    // Puts values into the controls (step 1 of the opening) and applies the visibility rules.
    void doldur(qint64 stokId, const core::BagliUrunDegerleri& degerler);
    void gorunurlukleriUygula();
    void bagliUrunSec(); // a key in the linked card's code field: the stock picker
    void tamam();

    QCheckBox* kullan() const { return kullan_; }
    QDoubleSpinBox* temelMiktar() const { return temelMiktar_; }
    QDoubleSpinBox* bagliMiktar() const { return bagliMiktar_; }
    QRadioButton* kendisi() const { return kendisi_; }
    QRadioButton* baskaUrun() const { return baska_; }
    QLineEdit* bagliKod() const { return bagliKod_; }
    QComboBox* onaylama() const { return onay_; }
    QCheckBox* iskontoDegistir() const { return iskontoDegistir_; }
    QCheckBox* iskontoNDegistir(int n) const { return iskontoN_[n - 1]; }
    QDoubleSpinBox* iskonto(int n) const { return iskontoDeger_[n - 1]; }
    QCheckBox* fiyatDegistir() const { return fiyatDegistir_; }
    QDoubleSpinBox* fiyat() const { return fiyat_; }
    QLabel* temelBirim() const { return temelBirim_; }
    QLabel* bagliBirim() const { return bagliBirim_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bagliKartGoster(qint64 id);
    // The card's BIRIM (and code and name); `bulundu` tells whether the card is there.
    QString birimOku(qint64 id, QString* kod = nullptr, QString* isim = nullptr, bool* bulundu = nullptr) const;

    db::Connection& connection_;
    qint64 stokId_ = 0;
    qint64 bagliId_ = 0;
    QCheckBox* kullan_;
    QGroupBox *miktarGrup_, *urunGrup_, *bagliMiktarGrup_, *seceneklerGrup_, *iskontoGrup_, *fiyatGrup_;
    QDoubleSpinBox* temelMiktar_;
    QDoubleSpinBox* bagliMiktar_;
    QLabel* temelBirim_;
    QLabel* bagliBirim_;
    QRadioButton* kendisi_;
    QRadioButton* baska_;
    QLabel* bagliEtiket_;
    QLineEdit* bagliKod_;
    QLineEdit* bagliIsim_;
    QComboBox* onay_;
    QCheckBox* iskontoDegistir_;
    QCheckBox* iskontoN_[3];
    QDoubleSpinBox* iskontoDeger_[3];
    QCheckBox* fiyatDegistir_;
    QDoubleSpinBox* fiyat_;
};

} // namespace stock
