// KartOzelFiyatModeli: the per-account view's memory table as a grid model: one row per stock
// card with its special sale price ("Kart Kodu", "Kart İsmi", "Fiyat") and, always last, the
// placeholder row "<Başka Stok Kartı>" (card 0) whose code cell takes a typed stock code. On a
// card row only "Fiyat" is editable, on the placeholder only "Kart Kodu".
#pragma once

#include "pricing/special_prices.h"

#include <QAbstractTableModel>

namespace pricing {

class KartOzelFiyatModeli : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Sutun { Kod, Isim, Fiyat, SutunSayisi };
    explicit KartOzelFiyatModeli(QObject* parent = nullptr);

    // The account's rows, then the placeholder; they are also the list as loaded.
    void doldur(const QList<KartOzelFiyati>& kartlar);
    const QList<KartOzelFiyati>& satirlar() const { return satirlar_; }
    // The list as loaded or last saved, which a save compares with; a save makes it the list.
    const QList<KartOzelFiyati>& yuklenen() const { return yuklenen_; }
    void kaydedildi() { yuklenen_ = satirlar_; }
    // Whether a save would write anything: the cards kept with their prices differ from those
    // of the list as loaded (a card added with no price yet writes nothing).
    bool degisti() const;
    int yerTutucu() const { return int(satirlar_.size()) - 1; }
    int satirOf(qint64 kartId) const; // -1 when the card is not listed
    // The card takes the placeholder's row (empty price) and a new placeholder follows; a card
    // already listed adds nothing. Either way the placeholder's typed code is cleared and the
    // card's row is answered.
    int kartEkle(qint64 kartId, const QString& kod, const QString& isim);
    // A card row leaves the list; false on the placeholder.
    bool satirSil(int satir);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

Q_SIGNALS:
    void gecersizSayi(const QString& metin);

private:
    static KartOzelFiyati yerTutucuSatiri();
    QList<KartOzelFiyati> satirlar_;
    QList<KartOzelFiyati> yuklenen_;
};

} // namespace pricing
