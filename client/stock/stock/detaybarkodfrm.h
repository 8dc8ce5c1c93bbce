// Tdetaybarkodfrm "Barkod Şablon Kartı": the barcode-template card over `barkodtanim` on the
// card-window base. Positions, widths and the multiplier are stored as whole numbers (typed
// decimals cut off); a switched-off part keeps the values its fields show and loads as 0.
// No decoder reads barcodes with a template: templates are only stored and shown.
#pragma once

#include "card_record.h"
#include "card_window.h"

#include <QHash>

class QComboBox;
class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;

namespace stock {

// The template record: the load rules of switched-off parts and the whole-number columns.
class BarkodSablonu : public core::CardRecord {
public:
    explicit BarkodSablonu(db::Connection& connection);
    // The switch column of each part with its value columns (position, width, date layout).
    static const QList<QPair<QString, QStringList>>& parcalar();

protected:
    bool detaylariYukle(qint64 kartId) override;
    void ekDegerler(QVariantMap& yazilacak, bool yeniKayit) override;
};

// The help page's address: [Yardim] BarkodSablonu of VELTEntegre.ini, with a default.
QString barkodSablonuYardimAdresi();

class Tdetaybarkodfrm : public core::CardWindow {
    Q_OBJECT
public:
    explicit Tdetaybarkodfrm(db::Connection& connection, QWidget* parent = nullptr);

    QWidget* alan(const QString& kolon) const { return alanlar_.value(kolon); }
    QComboBox* miktarSecimi() const { return miktar_; }
    QComboBox* aktifSecimi() const { return aktif_; }
    void gorunurlukleriUygula();
    void yardim();

    // The date layouts 0-5 of "Tarih Biçimi".
    static QStringList tarihBicimleri();

protected:
    qint64 kartSecici() override;
    bool kartKontrol() override;
    void kartYuklendi() override;
    void kayitHazirla() override;
    void showEvent(QShowEvent* event) override;

private:
    QDoubleSpinBox* sayi(const QString& kolon);
    QHash<QString, QWidget*> alanlar_;
    QHash<QString, QWidget*> paneller_;
    QComboBox* miktar_ = nullptr;
    QComboBox* aktif_ = nullptr;
};

} // namespace stock
