// The default firm dialog: the server's default or the selected firm, written into
// lbaglanti.velt keeping every other line.
#include "varsayilanfirmafrm.h"

#include "loginfile/connection_file.h"
#include "mesajkutusufrm.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lgn {

// The dialog turns a radio choice and a grid row into one firm number, where 0 stands for the
// server's default. The constructor preselects from the current number, the save slot writes the
// new one through ConnectionFile, and chosen_ changes only after that write succeeds. Grid row r
// and firms_ index r mean the same firm, so the grid must keep the list's order.
const QString Tvarsayilanfirmafrm::kNote = QStringLiteral(
    "* Varsayılan Firma ayarı sadece ayarın yapıldığı sistem için geçerlidir. Her bilgisayar sistemi için ayrı ayrı "
    "ayar yapılması gerekir.");

Tvarsayilanfirmafrm::Tvarsayilanfirmafrm(const FirmList& firms, int current, const QString& filePath)
    : LgnForm(QStringLiteral("Varsayılan Firma Seçimi")), firms_(firms.firms()), filePath_(filePath), chosen_(current)
{
    auto* layout = new QVBoxLayout(this);
    server_ = new QRadioButton(QStringLiteral("Sunucu Varsayılanını Kullan"), this);
    selected_ = new QRadioButton(QStringLiteral("Seçili Firmayı Varsayılan Olarak Kullan"), this);
    server_->setObjectName(QStringLiteral("rb_sunucu"));
    selected_->setObjectName(QStringLiteral("rb_secili"));
    grid_ = addGrid("grid_firmalar", int(firms_.size()), {QStringLiteral("No"), QStringLiteral("Firma")});
    // Stays -1 when no firm matches; with current 7 and groups 3, 7, 9 it becomes 1.
    int currentRow = -1;
    for (int row = 0; row < firms_.size(); ++row) {
        grid_->setItem(row, 0, new QTableWidgetItem(QString::number(firms_.at(row).group)));
        grid_->setItem(row, 1, new QTableWidgetItem(firms_.at(row).name));
        if (current > 0 && firms_.at(row).group == current)
            currentRow = row;
    }
    layout->addWidget(server_);
    layout->addWidget(selected_);
    layout->addWidget(grid_);
    auto* note = new QLabel(kNote, this);
    note->setWordWrap(true);
    layout->addWidget(note);
    // Connected before the initial choice is set, so that checking selected_ below also shows the
    // grid.
    connect(selected_, &QRadioButton::toggled, grid_, &QWidget::setVisible);
    if (current > 0) {
        selected_->setChecked(true);
        // A current firm that is no longer in the list falls back to the first row.
        grid_->selectRow(currentRow >= 0 ? currentRow : 0);
    } else {
        server_->setChecked(true);
        // Hidden by hand: selected_ was unchecked already, so no toggled signal arrives to do it.
        grid_->setVisible(false);
    }

    auto* buttons = new QHBoxLayout;
    auto* save = addButton(buttons, QStringLiteral("Kaydet"), "btn_kaydet", QDialog::Accepted);
    auto* cancel = addButton(buttons, QStringLiteral("İptal"), "btn_iptal", QDialog::Rejected);
    connect(save, &QPushButton::clicked, this, &Tvarsayilanfirmafrm::btn_kaydetClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addLayout(buttons);
}

void Tvarsayilanfirmafrm::btn_kaydetClick()
{
    int firm = 0;
    if (selected_->isChecked()) {
        const int row = grid_->currentRow();
        // currentRow() is -1 without a current row, as with an empty list; returning keeps the
        // dialog open.
        if (row < 0 || row >= firms_.size()) {
            showMessage(QStringLiteral("Giriş Seçilmedi ya da Liste Boş"));
            return;
        }
        firm = firms_.at(row).group;
    }
    QString error;
    // On failure the dialog stays open and chosen_ keeps its old value.
    if (!ConnectionFile::writeDefaultFirm(filePath_, firm, &error)) {
        showMessage(QStringLiteral("Parametre Dosyası Yazılamadı: ") + error);
        return;
    }
    chosen_ = firm;
    accept();
}

int chooseDefaultFirm(const FirmList& firms, int current, const QString& filePath)
{
    Tvarsayilanfirmafrm form(firms, current, filePath);
    form.runModal();
    // The modal result can be ignored, since chosen_ starts as current and changes only on a
    // successful save.
    return form.chosenFirm();
}

} // namespace lgn
