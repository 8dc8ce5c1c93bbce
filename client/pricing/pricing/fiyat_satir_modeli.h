// FiyatSatirModeli: the editor's line table rx as a grid model, one row per stock card, with
// "Fiyat", "İsk.1%", "İsk.2%", "İsk.3%" editable in Turkish number form; a text that is no
// number is refused (gecersizSayi) and the cell keeps its value.
#pragma once

#include "pricing/price_list.h"

#include <QAbstractTableModel>

namespace pricing {

class FiyatSatirModeli : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Sutun { StokKod, StokIsim, OzelKod1, Fiyat, Iskonto1, Iskonto2, Iskonto3, SutunSayisi };
    explicit FiyatSatirModeli(QList<ListeSatiri>& satirlar, QObject* parent = nullptr);

    void yenile(); // after the rows were replaced or refilled
    int satirOf(qint64 stokId) const; // -1 when the card has no row

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // A value as the grid shows it: decimal comma, no grouping; empty for none.
    static QString degerMetni(const std::optional<double>& v);
    // A typed value: empty gives none; false when the text is no number.
    static bool degerOku(const QString& metin, std::optional<double>& v);

Q_SIGNALS:
    void gecersizSayi(const QString& metin);
    void degisti();

private:
    QList<ListeSatiri>& satirlar_;
};

} // namespace pricing
