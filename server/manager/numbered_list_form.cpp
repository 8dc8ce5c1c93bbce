// The table is a working copy: nothing reaches the service before "Tamam [F5]", and then the
// service's list is exactly the table in its sorted order. A failed save keeps the window.
#include "numbered_list_form.h"

#include "admin_channel.h"
#include "changed_since_read.h"
#include "library_wrappers.h"
#include "list_grid.h"
#include "mainfrm.h"
#include "refused_characters.h"
#include "window_keys.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace manager {
namespace {

// Edits a list of numbered descriptions in memory and sends it back to the service whole. yukle()
// reads the list, fill() turns each entry into a table row, and sortTable() orders the rows and
// hands them to the grid. The entry boxes add or change one row, the grid's menu copies a row back
// to the boxes or deletes it, and a changed table is sorted again at once. Saving builds its
// command from items(), while asRead_ keeps the service's last answer for the questions asked
// before the save.
const QString kAciklama = QStringLiteral("ACIKLAMA");
constexpr int kDescriptionWidth = 255; // the service refuses the whole list over a longer one

} // namespace

// Column 0 is the number and column 1 the description; the methods below rely on these indexes.
// The base and `table` are initialised before `texts_`, so they still read `texts` before it is
// moved from. Declaring `texts_` ahead of `table` in the class would break that.
NumberedListForm::NumberedListForm(NumberedListTexts texts, QWidget* parent)
    : ManagerForm(parent, texts.caption), table({texts.numberField, kAciklama}), texts_(std::move(texts))
{
    setObjectName(QLatin1String(texts_.name));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fontLabel(texts_.caption, 12, true, this));
    auto* entry = new QHBoxLayout;
    entry->addWidget(new QLabel(texts_.entryLabel, this));
    se_no = new QSpinBox(this);
    se_no->setObjectName(QStringLiteral("se_no"));
    se_no->setRange(0, 255);
    e_aciklama = new QLineEdit(this);
    e_aciklama->setObjectName(QStringLiteral("e_aciklama"));
    refuseCharacters(e_aciklama, kListSeparators);
    btn_ekle = namedButton(QStringLiteral("Ekle"), "btn_ekle", this);
    btn_temizle = namedButton(QStringLiteral("Temizle"), "btn_temizle", this);
    entry->addWidget(se_no);
    entry->addWidget(e_aciklama, 1);
    entry->addWidget(btn_ekle);
    entry->addWidget(btn_temizle);
    layout->addLayout(entry);

    model_ = new grid::GridModel(this);
    model_->setColumns({listColumn(texts_.numberField, texts_.numberCaption, 60, texts_.numberAsText),
                        listColumn(kAciklama, QStringLiteral("Açıklama"), 300)});
    model_->setBaseFont(QFont(QStringLiteral("Arial"), 8));
    model_->setDataset(&table);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addAction(QStringLiteral("Düzelt"), this, &NumberedListForm::duzeltClick);
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(QStringLiteral("Sil"), this, &NumberedListForm::silClick);
    DBGrid1 = listGrid(model_, PopupMenu1, this);
    layout->addWidget(DBGrid1, 1);

    layout->addLayout(acceptCloseRow(this, QStringLiteral("Tamam [F5]"), "btn_tamam", &btn_tamam, &btn_kapat));
    setButtonResult(btn_tamam, kAccept);
    setButtonResult(btn_kapat, kRefuse);
    connect(btn_ekle, &QPushButton::clicked, this, &NumberedListForm::btn_ekleClick);
    connect(btn_temizle, &QPushButton::clicked, this, &NumberedListForm::btn_temizleClick);
    connect(btn_tamam, &QPushButton::clicked, this, &NumberedListForm::btn_tamamClick);
    connect(btn_kapat, &QPushButton::clicked, this, [this] { done(kRefuse); });
    se_no->installEventFilter(this);
    e_aciklama->installEventFilter(this);
    installKeyButtons(this, {{Qt::Key_F5, btn_tamam}});
    resize(460, 400);
}

QVariant NumberedListForm::storedNumber(int number) const
{
    // fill(), btn_ekleClick() and rowOfNumber() all take their number from here, so 7 is held and
    // looked up either as "7" or as the integer 7, and the two forms do not mix.
    return texts_.numberAsText ? QVariant(QString::number(number)) : QVariant(number);
}

bool NumberedListForm::yukle()
{
    const QString reply = komut(texts_.readWord);
    if (channelFailed(reply))
        return false;
    fill(readNumberedList(reply));
    // Set only after a good reply has filled the table; a channel failure leaves both the table
    // and this text as they were.
    asRead_ = reply;
    return true;
}

void NumberedListForm::fill(const QList<NumberedItem>& items)
{
    table.clear();
    for (const NumberedItem& i : items)
        table.append({storedNumber(i.number), i.description});
    // The first entry received stays current wherever the sort puts it: 2 and 10 held as text
    // become "10", "2", and row 1 is then current.
    sortTable(0);
}

QList<NumberedItem> NumberedListForm::items() const
{
    QList<NumberedItem> out;
    // Converts the number back from either stored form, so callers work with an int even when the
    // table holds text.
    for (const db::Dataset::Row& r : table.allRows())
        out << NumberedItem{int(db::Dataset::toInteger(r.at(0))), db::Dataset::toText(r.at(1))};
    return out;
}

int NumberedListForm::currentRow() const
{
    // A negative row from the grid becomes 0, so a table with rows gives a row that can be used as
    // an index. Only an empty table gives -1.
    return table.recordCount() == 0 ? -1 : qMax(0, DBGrid1->currentSourceRow());
}

void NumberedListForm::setCurrentRow(int row) { DBGrid1->setCurrentSourceRow(row); }

// Sorts ascending (stable) and keeps `keepRow`'s entry current where it moved to.
void NumberedListForm::sortTable(int keepRow)
{
    QVector<db::Dataset::Row> rows = table.allRows();
    // Takes a copy of the row before sorting, since its index means nothing afterwards. An index
    // past the end gives an empty row instead of failing.
    const db::Dataset::Row kept = rows.value(keepRow);
    std::stable_sort(rows.begin(), rows.end(), [this](const db::Dataset::Row& a, const db::Dataset::Row& b) {
        return texts_.numberAsText ? a.at(0).toString() < b.at(0).toString() : a.at(0).toInt() < b.at(0).toInt();
    });
    // After the last of three rows is deleted, keepRow is 2 with two rows left: the empty row is
    // not found, current becomes 2, and qBound brings it down to 1, the new last row.
    const int current = int(std::find(rows.begin(), rows.end(), kept) - rows.begin());
    table.setRows(rows);
    model_->setDataset(&table);
    if (!rows.isEmpty())
        setCurrentRow(qBound(0, current, int(rows.size()) - 1));
}

int NumberedListForm::rowOfNumber(int number) const
{
    const QVariant wanted = storedNumber(number);
    const QVector<db::Dataset::Row>& rows = table.allRows();
    for (int r = 0; r < rows.size(); ++r)
        if (rows.at(r).at(0) == wanted)
            return r;
    return -1;
}

// The numbers the service holds that the table no longer has: asked about before they go.
bool NumberedListForm::droppingConfirmed()
{
    if (texts_.dropQuestion.isEmpty() || !asRead_)
        return true;
    QStringList dropped;
    // Parses the last answer again and looks up each number in the table. With 1, 2 and 3 stored
    // and 1 and 3 in the table, the question names 2. A changed description alone does not count
    // as dropped.
    for (const NumberedItem& stored : readNumberedList(*asRead_))
        if (rowOfNumber(stored.number) < 0)
            dropped << QString::number(stored.number);
    return dropped.isEmpty() || onay(texts_.dropQuestion.arg(dropped.join(QStringLiteral(", "))));
}

void NumberedListForm::btn_ekleClick()
{
    const int number = se_no->value();
    if (texts_.checkEntries && number <= 0) {
        mesaj_kritikdur(QStringLiteral("Grup Numarası Sıfırdan Büyük Olmalıdır"));
        se_no->setFocus();
        return;
    }
    if (texts_.checkEntries && e_aciklama->text().isEmpty()) {
        mesaj_kritikdur(QStringLiteral("Grup Açıklaması Belirtmelisiniz"));
        e_aciklama->setFocus();
        return;
    }
    // Refused here, where the entry can be corrected: at the save the service would refuse the
    // whole list with nothing to say which entry.
    if (e_aciklama->text().size() > kDescriptionWidth) {
        mesaj_kritikdur(tooLongMessage(QStringLiteral("Açıklama"), kDescriptionWidth));
        e_aciklama->setFocus();
        return;
    }
    int row = rowOfNumber(number);
    if (row >= 0) {
        // The row in question is made current before asking, so the user sees the entry about to
        // change. Refusing leaves the table and the boxes as they are.
        setCurrentRow(row);
        if (!onay(texts_.changeQuestion.arg(number)))
            return;
    } else {
        // An empty row is appended so that new and existing entries are written by the same
        // setValue() calls below.
        table.append({});
        row = table.recordCount() - 1;
    }
    table.moveTo(row);
    table.setValue(0, storedNumber(number));
    table.setValue(1, e_aciklama->text());
    // Adding 3 to a table of 1 and 5 appends it as row 2; the sort moves it to row 1 and keeps it
    // current.
    sortTable(row);
    btn_temizleClick();
}

void NumberedListForm::btn_temizleClick()
{
    se_no->setValue(0);
    e_aciklama->clear();
    se_no->setFocus();
}

void NumberedListForm::duzeltClick()
{
    if (listEmpty(table.recordCount()))
        return;
    // Only fills the boxes; the table changes when the add button is pressed, which finds the same
    // number and asks before replacing. With another number typed in, that button writes a
    // different entry and this row stays.
    const NumberedItem item = items().at(currentRow());
    se_no->setValue(item.number);
    e_aciklama->setText(item.description);
}

void NumberedListForm::silClick()
{
    // The empty check comes first, so currentRow() cannot hand -1 to moveTo() below.
    if (listEmpty(table.recordCount()) || !onay(texts_.deleteQuestion))
        return;
    const int row = currentRow();
    table.moveTo(row);
    table.deleteRow();
    // The index now belongs to the row that followed the deleted one, so that neighbour becomes
    // current.
    sortTable(row);
}

void NumberedListForm::btn_tamamClick()
{
    // Both questions come before anything is sent, and a no to either leaves the table ready for
    // more editing. Without an earlier answer in asRead_ there is nothing to compare with, and
    // neither is asked.
    if (asRead_ && !mayOverwrite(texts_.readWord, *asRead_, listChangedQuestion()))
        return;
    if (!droppingConfirmed())
        return;
    const int row = currentRow();
    bekleme_goster();
    const QString command = texts_.writeWord + u'|' + numberedListText(items());
    if (row >= 0)
        setCurrentRow(row);
    const QString reply = komut(command);
    // Closed before the reply is judged, so the failure returns below do not leave the wait notice
    // open.
    bekleme_kapat();
    if (channelFailed(reply))
        return;
    if (reply != QStringLiteral("OK")) {
        mesaj_kritikdur(QStringLiteral("Bilinmeyen HATA!"));
        return;
    }
    // Reads the list back so that later checks in a window that stays open start from what the
    // service now holds, not from the list before this save. An answer carrying a channel message
    // is not kept as a list.
    const QString stored = komut(texts_.readWord);
    asRead_ = channelMessage(stored).isEmpty() ? std::optional<QString>(stored) : std::nullopt;
    mesaj_tamam(texts_.savedText);
    if (texts_.closeWhenSaved)
        done(kAccept);
}

// Number box: Enter to the description, Escape presses the close button. Description box:
// Enter presses the add button, Escape back to the number box.
bool NumberedListForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || (watched != se_no && watched != e_aciklama))
        return ManagerForm::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!enter && key != Qt::Key_Escape)
        return ManagerForm::eventFilter(watched, event);
    // Uses click() rather than calling the slots, so the keys take the same path as the mouse and
    // a disabled button stays without effect.
    if (watched == se_no)
        enter ? e_aciklama->setFocus() : btn_kapat->click();
    else
        enter ? btn_ekle->click() : se_no->setFocus();
    // Ends the key here; otherwise the box or the form could act on the same Enter or Escape
    // again.
    return true;
}

} // namespace manager
