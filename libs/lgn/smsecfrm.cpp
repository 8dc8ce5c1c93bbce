// The centre picker: the write list sorted by number as text, the user's or the proposed
// centre selected, Seç / own centre / close.
#include "smsecfrm.h"

#include "centre_rights.h"
#include "mesajkutusufrm.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace lgn {

// Shows the user's write list as a grid and returns one centre number from it. pickCentre builds
// the form and runs it, and both choosing slots set choice_ before accept(), so choice() means
// something only after an accepted run. Row n of the grid is built from lines_ at n, and
// btn_secClick turns the selected row back into a number through lines_, so the two must stay in
// the same order.
const QString Tsmsecfrm::kNote = QStringLiteral(
    "Kendi sorumluluk merkezinizi seçebilir ya da yetkiniz olan aşağıdaki sorumluluk merkezlerinden biri ile işleme "
    "devam edebilirsiniz.");

QStringList Tsmsecfrm::sortedLines(const QStringList& writeList)
{
    QStringList lines = writeList;
    // Text order puts "10" before "9". The sort is stable, so lines with the same number keep the
    // order of the write list.
    std::stable_sort(lines.begin(), lines.end(), [](const QString& a, const QString& b) {
        return CentreRights::numberOf(a) < CentreRights::numberOf(b);
    });
    return lines;
}

QString Tsmsecfrm::userCentreText(const CentreRights& rights)
{
    // The first line carrying the user's number supplies the description, so a second line with
    // that number is ignored.
    const QString u = QString::number(rights.userCentre());
    for (const QString& line : rights.writeList())
        if (CentreRights::numberOf(line) == u)
            return u + QStringLiteral(" : ") + CentreRights::descriptionOf(line);
    return u + QStringLiteral(" <Açıklama Belirtilmemiş>");
}

Tsmsecfrm::Tsmsecfrm(const CentreRights& rights, int proposed)
    : LgnForm(QStringLiteral("Sorumluluk Merkezi Bağlantısı")), userCentre_(rights.userCentre()),
      lines_(sortedLines(rights.writeList()))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Sorumluluk Merkeziniz"), this));
    own_ = new QLabel(userCentreText(rights), this);
    layout->addWidget(own_);
    auto* note = new QLabel(kNote, this);
    note->setWordWrap(true);
    layout->addWidget(note);
    grid_ = addGrid("grid_sm", int(lines_.size()), {QStringLiteral("No"), QStringLiteral("Açıklama")});
    // Both searches keep the first matching row. A negative proposed number means there is no
    // proposal.
    int userRow = -1;
    int proposedRow = -1;
    for (int row = 0; row < lines_.size(); ++row) {
        const int number = CentreRights::numberOf(lines_.at(row)).toInt();
        grid_->setItem(row, 0, new QTableWidgetItem(QString::number(number)));
        grid_->setItem(row, 1, new QTableWidgetItem(CentreRights::descriptionOf(lines_.at(row))));
        if (number == userCentre_ && userRow < 0)
            userRow = row;
        if (proposed >= 0 && number == proposed && proposedRow < 0)
            proposedRow = row;
    }
    // A user's centre outside the list falls back to the first row; an empty list leaves userRow
    // at -1.
    if (userRow < 0 && !lines_.isEmpty())
        userRow = 0;
    // The proposal wins over the user's own centre. With rows 1, 12, 5, user centre 5 and proposal
    // 12, row 1 is selected; without the proposal it is row 2.
    if (userRow >= 0)
        grid_->selectRow(proposedRow >= 0 ? proposedRow : userRow);
    layout->addWidget(grid_);
    connect(grid_, &QTableWidget::cellDoubleClicked, this, &Tsmsecfrm::btn_secClick);

    auto* buttons = new QHBoxLayout;
    auto* choose = addButton(buttons, QStringLiteral("Seç"), "btn_sec", QDialog::Accepted);
    auto* own = addButton(buttons, QStringLiteral("Kendi Sorumluluk Merkezim"), "btn_kendi", 2);
    auto* close = addButton(buttons, QStringLiteral("Kapat"), "btn_kapat", QDialog::Rejected);
    setDefaultButton(choose);
    connect(choose, &QPushButton::clicked, this, &Tsmsecfrm::btn_secClick);
    connect(own, &QPushButton::clicked, this, &Tsmsecfrm::btn_kendiClick);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    setFieldChain({grid_}, choose, close); // Enter on the grid chooses, Esc closes
    layout->addLayout(buttons);
}

QString Tsmsecfrm::seamText() const
{
    return own_->text();
}

void Tsmsecfrm::btn_secClick()
{
    // currentRow() is -1 without a current cell, so this check protects the lines_.at() below.
    const int row = grid_->currentRow();
    if (row < 0 || row >= lines_.size()) {
        showMessage(QStringLiteral("Giriş Seçilmedi ya da Liste Boş"));
        return;
    }
    choice_ = CentreRights::numberOf(lines_.at(row)).toInt();
    accept();
}

void Tsmsecfrm::btn_kendiClick()
{
    // The user's own centre is taken without looking in the grid, so it can be chosen even when
    // the list is empty or lacks it.
    choice_ = userCentre_;
    accept();
}

int pickCentre(const CentreRights& rights, int proposed)
{
    Tsmsecfrm form(rights, proposed);
    return form.runModal() == QDialog::Accepted ? form.choice() : -1;
}

} // namespace lgn
