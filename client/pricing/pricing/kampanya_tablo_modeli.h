// KampanyaTabloModeli: one page table of a campaign card (a db::Dataset) as an editable grid
// model. Number cells take the typed text in either decimal form and show numbers the Turkish
// way; product and "Ek" cells are read-only (their pickers fill them). An edit posts the row:
// the owner's normalisation runs through `postEdildi`.
#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>

#include <functional>

namespace db { class Dataset; }

namespace pricing {

struct KampanyaSutunu {
    QString alan, baslik;
    enum Tur { Metin, Sayi, TamSayi, Ek } tur = Metin; // TamSayi: a number cell that takes whole numbers only
    bool sayi() const { return tur == Sayi || tur == TamSayi; }
    bool duzenlenir = false;
    int genislik = 80;
};

// The campaign-product columns (code, name, unit, quantity titled `miktar`, price, three discounts).
QList<KampanyaSutunu> kampanyaUrunSutunlari(const char* miktar);

class KampanyaTabloModeli : public QAbstractTableModel {
    Q_OBJECT
public:
    KampanyaTabloModeli(db::Dataset& tablo, QList<KampanyaSutunu> sutunlar, QObject* parent = nullptr);

    const QList<KampanyaSutunu>& sutunlar() const { return sutunlar_; }
    db::Dataset& tablo() const { return tablo_; }
    std::function<void()> postEdildi; // after an edit of a cell
    // Where set, a text typed into the code cell (STOKKOD) goes here instead of into the cell:
    // the owner finds the product by it; false refuses the entry.
    std::function<bool(int satir, const QString& metin)> kodYazildi;
    void yenile();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

Q_SIGNALS:
    void duzenlendi();

private:
    db::Dataset& tablo_;
    QList<KampanyaSutunu> sutunlar_;
};

} // namespace pricing
