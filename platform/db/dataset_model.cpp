// Table model over a Dataset's visible rows; editing writes back into the dataset.
#include "db/dataset_model.h"

#include "db/dataset.h"

namespace db {

// Serves a dataset's visible rows to Qt views without copying them: counts, headers and cells are
// read from the dataset on request. The dataset sends the model no signals, so code that changes
// it directly has to call refresh() afterwards, while setData writes through the dataset's cursor
// and announces the changed cell itself.
DatasetModel::DatasetModel(Dataset* dataset, QObject* parent)
    : QAbstractTableModel(parent), dataset_(dataset)
{
}

void DatasetModel::setDataset(Dataset* dataset)
{
    beginResetModel();
    dataset_ = dataset;
    endResetModel();
}

void DatasetModel::refresh()
{
    beginResetModel();
    endResetModel();
}

int DatasetModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent counts 0 rows.
    return parent.isValid() || !dataset_ ? 0 : dataset_->recordCount();
}

int DatasetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !dataset_ ? 0 : dataset_->fieldCount();
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const
{
    if (!dataset_ || !index.isValid())
        return {};
    // valueAt takes a visible row index, so painting leaves the dataset's cursor alone.
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return dataset_->valueAt(index.row(), index.column());
    return {};
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || !dataset_)
        return {};
    if (orientation == Qt::Horizontal)
        return dataset_->fieldNames().value(section);
    return section + 1;
}

bool DatasetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!editable_ || !dataset_ || !index.isValid() || role != Qt::EditRole)
        return false;
    // setValue writes to the current row only, so the cursor has to visit the edited row.
    const int keep = dataset_->recNo();
    dataset_->moveTo(index.row());
    const bool ok = dataset_->setValue(index.column(), value);
    dataset_->moveTo(keep);
    // setValue does not run the filter again, so index still names the edited row.
    if (ok)
        Q_EMIT dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return ok;
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (editable_)
        f |= Qt::ItemIsEditable;
    return f;
}

} // namespace db
