// The server list editor: entries edited in a plain list, written back through the file's
// rewrite that keeps every other line.
#include "sunuculistesiayarfrm.h"

#include "mesajkutusufrm.h"
#include "sunucugirisfrm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lgn {

// Edits a working copy of the known servers and writes it to the file only on confirmation.
// ServerListEdit holds the copy and its rules, while the window moves values between that list,
// the grid and the entry fields. A grid row and a list index are the same number, so each change
// to the list is followed by fillGrid. editing_ links the fields to the entry being changed, with
// -1 for a new one. The slots keep it in step with deletions and clearing.
const QString ServerListEdit::kNothingChosen = QStringLiteral("Giriş Seçilmedi ya da Liste Boş");

// The host is checked before anything changes, so a refused entry leaves the list and its default
// mark as they were.
QString ServerListEdit::save(const KnownServer& entry, int replace)
{
    if (entry.host.trimmed().isEmpty())
        return QStringLiteral("IP Adresi / Host İsmi Belirtmelisiniz");
    // Clearing the other marks first keeps at most one default. Saving an entry that is not the
    // default clears nothing, so a list may also have no default at all.
    if (entry.isDefault)
        for (KnownServer& s : servers_)
            s.isDefault = false;
    // An index outside the list, -1 included, appends. With three servers, 2 replaces the last one
    // and 3 adds a fourth.
    if (replace >= 0 && replace < servers_.size())
        servers_[replace] = entry;
    else
        servers_.append(entry);
    return {};
}

bool ServerListEdit::remove(int index)
{
    if (index < 0 || index >= servers_.size())
        return false;
    servers_.removeAt(index);
    return true;
}

// The pointer refers to an element inside servers_, so it must not be used after a save or a
// removal.
const KnownServer* ServerListEdit::entry(int index) const
{
    return index >= 0 && index < servers_.size() ? &servers_.at(index) : nullptr;
}

// list_ starts as its own copy of file.servers, so cancelling leaves the caller's lists untouched.
// file_ is a reference, and the ConnectionFile must outlive the window.
Tsunuculistesiayarfrm::Tsunuculistesiayarfrm(ConnectionFile& file, const QString& filePath)
    : LgnForm(QStringLiteral("Sunucu Listesi")), file_(file), filePath_(filePath), list_(file.servers)
{
    auto* layout = new QVBoxLayout(this);
    grid_ = addGrid("grid_sunucular", 0, {QStringLiteral("Sunucu IP / Host İsmi"), QStringLiteral("Sunucu Açıklaması"),
                                          QStringLiteral("Yetki No"), QStringLiteral("Varsayılan")});
    layout->addWidget(grid_);

    auto* form = new QFormLayout;
    host_ = new QLineEdit(this);
    host_->setObjectName(QStringLiteral("edt_host"));
    description_ = new QLineEdit(this);
    description_->setObjectName(QStringLiteral("edt_aciklama"));
    numbers_ = new QLineEdit(QStringLiteral("0"), this);
    numbers_->setObjectName(QStringLiteral("edt_yetkino"));
    isDefault_ = new QComboBox(this);
    isDefault_->setObjectName(QStringLiteral("cb_varsayilan"));
    // The order matters: index 1 is read as the default mark when saving and set for it when
    // editing.
    isDefault_->addItems({QStringLiteral("Hayır"), QStringLiteral("Evet")});
    // The file's server line separates its fields with "|": the boxes refuse it as it is typed.
    for (QLineEdit* box : {host_, description_, numbers_})
        box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^|]*")), box));
    form->addRow(QStringLiteral("Sunucu IP / Host İsmi"), host_);
    form->addRow(QStringLiteral("Sunucu Açıklaması"), description_);
    form->addRow(QStringLiteral("Yetki No"), numbers_);
    form->addRow(QStringLiteral("Varsayılan"), isDefault_);
    layout->addLayout(form);
    auto* note = new QLabel(Tsunucugirisfrm::kNumbersNote, this);
    note->setWordWrap(true);
    layout->addWidget(note);

    auto* entryButtons = new QHBoxLayout;
    auto* buttons = new QHBoxLayout;
    // The lambda captures by reference and is called only inside this constructor; what stays
    // connected afterwards is the slot itself.
    auto add = [&](QHBoxLayout* row, const QString& caption, const char* name, int result, auto slot) {
        QPushButton* b = addButton(row, caption, name, result);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    add(entryButtons, QStringLiteral("Kaydet"), "btn_kaydet", 10, &Tsunuculistesiayarfrm::btn_kaydetClick);
    add(entryButtons, QStringLiteral("Düzelt"), "btn_duzelt", 11, &Tsunuculistesiayarfrm::btn_duzeltClick);
    add(entryButtons, QStringLiteral("Sil"), "btn_sil", 12, &Tsunuculistesiayarfrm::btn_silClick);
    add(entryButtons, QStringLiteral("Temizle"), "btn_temizle", 13, &Tsunuculistesiayarfrm::btn_temizleClick);
    add(buttons, QStringLiteral("Tamam [F5]"), "btn_tamam", QDialog::Accepted, &Tsunuculistesiayarfrm::btn_tamamClick);
    auto* cancel = add(buttons, QStringLiteral("İptal [ESC]"), "btn_iptal", QDialog::Rejected, &QDialog::reject);
    layout->addLayout(entryButtons);
    layout->addLayout(buttons);
    setFieldChain({host_, description_, numbers_, isDefault_}, nullptr, cancel);
    fillGrid();
}

void Tsunuculistesiayarfrm::fillGrid()
{
    const QList<KnownServer>& servers = list_.servers();
    // Setting the row count first drops surplus rows after a deletion. In the remaining rows
    // setItem deletes the item it replaces, since the table owns its items.
    grid_->setRowCount(int(servers.size()));
    for (int row = 0; row < servers.size(); ++row) {
        const KnownServer& s = servers.at(row);
        const QStringList cells{s.host, s.description, s.numbers, s.isDefault ? QStringLiteral("Varsayılan") : QString()};
        for (int col = 0; col < cells.size(); ++col)
            grid_->setItem(row, col, new QTableWidgetItem(cells.at(col)));
    }
    // The first row is selected only when there is no current one, so a refresh keeps the user's
    // row and the edit and delete buttons still have a target.
    if (!servers.isEmpty() && grid_->currentRow() < 0)
        grid_->selectRow(0);
}

void Tsunuculistesiayarfrm::btn_kaydetClick()
{
    // The values follow the field order of KnownServer, in which the default mark stands before
    // the numbers.
    const KnownServer entry{host_->text().trimmed(), description_->text().trimmed(), isDefault_->currentIndex() == 1,
                            numbers_->text().trimmed()};
    // On refusal editing_ and the fields stay, so the corrected entry still replaces the one that
    // was being edited.
    if (const QString error = list_.save(entry, editing_); !error.isEmpty()) {
        showMessage(error);
        return;
    }
    editing_ = -1;
    fillGrid();
    btn_temizleClick();
}

void Tsunuculistesiayarfrm::btn_duzeltClick()
{
    const KnownServer* s = list_.entry(grid_->currentRow());
    if (!s) {
        showMessage(ServerListEdit::kNothingChosen);
        return;
    }
    // The row is remembered here because the user may select another one before saving; the save
    // goes to editing_, not to the current row.
    editing_ = grid_->currentRow();
    host_->setText(s->host);
    description_->setText(s->description);
    numbers_->setText(s->numbers);
    isDefault_->setCurrentIndex(s->isDefault ? 1 : 0);
}

void Tsunuculistesiayarfrm::btn_silClick()
{
    // The row is kept from before the removal, because editing_ is compared with it. With editing_
    // at 3, deleting row 1 makes it 2, deleting row 3 makes it -1, and deleting row 4 leaves it.
    const int removed = grid_->currentRow();
    if (!list_.remove(removed)) {
        showMessage(ServerListEdit::kNothingChosen);
        return;
    }
    // The entry being edited keeps its place in the list; once deleted, a save appends it.
    if (removed < editing_)
        --editing_;
    else if (removed == editing_)
        editing_ = -1;
    fillGrid();
}

void Tsunuculistesiayarfrm::btn_temizleClick()
{
    host_->clear();
    description_->clear();
    numbers_->setText(QStringLiteral("0"));
    isDefault_->setCurrentIndex(0);
    // Empty fields stand for a new entry. Without this reset the next save would overwrite the
    // entry edited before.
    editing_ = -1;
}

void Tsunuculistesiayarfrm::btn_tamamClick()
{
    QString error;
    // Only entries already saved into the list are written; text still in the fields is not part
    // of it. On failure the window stays open with the list intact.
    if (!file_.writeServerList(filePath_, list_.servers(), &error)) {
        showMessage(QStringLiteral("Parametre Dosyası Yazılamadı: ") + error);
        return;
    }
    accept();
}

void Tsunuculistesiayarfrm::keyPressEvent(QKeyEvent* event)
{
    // F5 does the same as the confirm button and goes no further; the base form gets the other
    // keys.
    if (event->key() == Qt::Key_F5) {
        btn_tamamClick();
        return;
    }
    LgnForm::keyPressEvent(event);
}

bool editServerList(ConnectionFile& file, const QString& filePath)
{
    Tsunuculistesiayarfrm form(file, filePath);
    return form.runModal() == QDialog::Accepted;
}

} // namespace lgn
