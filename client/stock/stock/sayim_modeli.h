// SayimModeli: the lines of a count (DepoSayimi) as a grid model, filtered by the search text,
// with the counted quantity and (until the save) the price editable.
#pragma once

#include "stock/depo_sayimi.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

namespace stock {

// The lines of the count in a grid: the lines that pass the search, the counted quantity and
// (until the save) the price editable.
class SayimModeli : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Sutun { StokKod, StokAdi, Birim, Simdiki, Gercek, Girecek, Cikacak, Fiyat, SutunSayisi };
    explicit SayimModeli(DepoSayimi& sayim, QObject* parent = nullptr);

    void yenile();                          // after the lines changed
    void setArama(const QString& metin);    // empty: all lines
    int gorunenSayisi() const { return int(gorunen_.size()); }
    int satirIndeksi(int gorunenSatir) const { return gorunen_.value(gorunenSatir, -1); }
    void setFiyatDuzenlenir(bool evet) { fiyatDuzenlenir_ = evet; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

Q_SIGNALS:
    void farkDegisti(); // an edit changed a line's entry or exit quantity
    void gecersizGiris(); // a typed count or price that is not a number was refused

private:
    DepoSayimi& sayim_;
    QString arama_;
    QList<int> gorunen_;
    bool fiyatDuzenlenir_ = true;
};

} // namespace stock
