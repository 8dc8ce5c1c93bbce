// The fixed content of the update's closing steps: the type changes, the repair batches of
// settings left NULL or 0, and the columns of the closing steps that add or drop one.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace dbupdate {

struct TypeChange {
    QString table;
    QString column;
    QString type; // original form, as the definitions write types
};

// A group of statements run in order as one guarded block: the first failure ends the block.
// `probe` is true of every row that one of the statements would change (so the block has
// nothing to do while no row meets it); `columns` are all the columns the statements name.
struct RepairBatch {
    QString table;
    QStringList statements;
    QString probe;
    QStringList columns;
};

// The single type changes that run after the drop of the old password-folder column. Changes
// that the type-change batch makes again later in the same run are left out: the batch's type
// is the one a column ends with (the price columns of stock movements end as numeric(18,4)).
QList<TypeChange> singleTypeChanges();
// The type-change batch that follows the repairs.
const QList<TypeChange>& typeChangeBatch();
// Copy tables of an older layout widened to the columns they copy, after the batch.
QList<TypeChange> copyTableWidenings();

// Scale-barcode positions of stock cards (NULL or 0 takes the working value).
RepairBatch stockBarcodeDefaults();
// A terminal without a sales-return warehouse uses its own warehouse, one without a purchase-
// return warehouse its sales-return warehouse.
RepairBatch terminalReturnWarehouses();
// Terminal settings left NULL take their working values.
RepairBatch terminalSettingDefaults();
// Invoice-layout settings and the VAT-included flag of accounts left NULL take 0.
RepairBatch layoutDefaults();
RepairBatch accountVatIncludedDefault();

// Old columns of the terminal table, dropped when present.
// Not inline: an inline variable is a unique symbol that keeps the loaded library from ever
// being unloaded.
const QStringList kDroppedTerminalColumns{QStringLiteral("SIFREKLASOR"), QStringLiteral("CONNSTR")};
// The invoice kinds of account movements (F1 to FB; FC is no invoice movement).
QStringList invoiceMovementKinds();

} // namespace dbupdate
