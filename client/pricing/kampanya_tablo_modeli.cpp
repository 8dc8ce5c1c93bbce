// The campaign page tables' grid model: cells read and written on the dataset's rows.
#include "pricing/kampanya_tablo_modeli.h"

#include "pricing/campaign_card.h"

#include "db/dataset.h"

#include <QLocale>

#include <cmath>

namespace pricing {

// Presents the rows of a db::Dataset as an editable table, with the column list deciding field,
// title, alignment and editability. The model keeps no copy of the data: data reads the dataset
// directly and setData writes to it, then resets the model so that views read again. Code that
// changes the dataset elsewhere has to call yenile itself.
KampanyaTabloModeli::KampanyaTabloModeli(db::Dataset& tablo, QList<KampanyaSutunu> sutunlar, QObject* parent)
    : QAbstractTableModel(parent), tablo_(tablo), sutunlar_(std::move(sutunlar))
{
}

// An empty reset is enough, as there is nothing to reload here; attached views drop their
// selection and current cell with it.
void KampanyaTabloModeli::yenile()
{
    beginResetModel();
    endResetModel();
}

int KampanyaTabloModeli::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(tablo_.allRows().size());
}

int KampanyaTabloModeli::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(sutunlar_.size()); }

QVariant KampanyaTabloModeli::data(const QModelIndex& index, int role) const
{
    // The row is checked against the dataset's present size, because rows may have gone since the
    // index was made.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const KampanyaSutunu& s = sutunlar_[index.column()];
    if (role == Qt::TextAlignmentRole)
        return s.sayi() ? int(Qt::AlignRight | Qt::AlignVCenter) : int(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const QVariant v = tablo_.allRows()[index.row()].value(tablo_.fieldIndex(s.alan));
    // Numbers use the Turkish decimal comma without grouping, so 1234.5 shows as "1234,5"; a
    // number held as text is shown as stored.
    if (s.sayi() && !v.isNull() && v.typeId() != QMetaType::QString) {
        QLocale tr(QLocale::Turkish);
        tr.setNumberOptions(QLocale::OmitGroupSeparator);
        return tr.toString(v.toDouble(), 'f', QLocale::FloatingPointShortest);
    }
    return db::Dataset::toText(v);
}

bool KampanyaTabloModeli::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const KampanyaSutunu& s = sutunlar_[index.column()];
    // A number cell refuses a text that is no number: it would show as typed and be stored blank.
    // A whole-number cell refuses a fraction too: "1,5" was shown and stored as 0.
    if (s.sayi() && !value.toString().trimmed().isEmpty()) {
        // NaN as the fallback tells unreadable text apart from a real 0. Blank text skips this
        // check and may empty the cell.
        const double sayi = CampaignCard::hucreSayisi(QVariant(value.toString()), qQNaN());
        if (qIsNaN(sayi) || (s.tur == KampanyaSutunu::TamSayi && sayi != std::trunc(sayi)))
            return false;
    }
    const int satir = index.row();
    // When kodYazildi is set it takes over a stock code completely: its answer is returned, and
    // the write, postEdildi and duzenlendi below are skipped.
    if (kodYazildi && s.alan == QLatin1String("STOKKOD"))
        return kodYazildi(satir, value.toString());
    // setValue takes no row, so the dataset must stand on the edited one first.
    tablo_.moveTo(satir);
    tablo_.setValue(s.alan, s.sayi() ? QVariant(value.toString()) : value);
    if (postEdildi)
        postEdildi();
    yenile();
    Q_EMIT duzenlendi();
    return true;
}

QVariant KampanyaTabloModeli::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < sutunlar_.size())
        return sutunlar_[section].baslik;
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags KampanyaTabloModeli::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.isValid() && sutunlar_[index.column()].duzenlenir)
        f |= Qt::ItemIsEditable;
    return f;
}

} // namespace pricing
