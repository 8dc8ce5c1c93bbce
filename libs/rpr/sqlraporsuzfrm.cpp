// The value-list dialog of the value filter; a tool window without an owner, centred.
#include "sqlraporsuzfrm.h"

#include "rapor_gorunumu.h"
#include "rapor_suzgeci.h"
#include "rpr/rapor_diyaloglari.h"

#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "ui/dialog_seam.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QVBoxLayout>

namespace rpr {

// Lets the user type a value or pick one from a list, and gives back whatever text the edit holds
// at the end. Typing moves the grid to a matching row, while clicks and arrow keys copy the grid's
// value into the edit. Key presses of both children pass through eventFilter, so Enter closes with
// 1 and Escape with 0 wherever the focus is. suzgecSor wraps this and lets the dialog seam answer
// first.
Tsqlraporsuzfrm::Tsqlraporsuzfrm(const QStringList& degerler) : QDialog(nullptr, Qt::Tool)
{
    setObjectName(QStringLiteral("Tsqlraporsuzfrm"));
    setWindowTitle(QStringLiteral("Rapor Süzgeci"));
    raporGorunumu(this);
    for (const QString& d : degerler)
        r_.append({d.left(100)});
    MaskEdit1 = new QLineEdit(this);
    MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    DBGrid2 = new grid::GridView(this);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->horizontalHeader()->hide();
    DBGrid2->horizontalHeader()->setStretchLastSection(true);
    DBGrid2->setFont(raporYazisi(8, false));
    model_ = new grid::GridModel(this);
    grid::ColumnDef isim;
    isim.field = QStringLiteral("ISIM");
    isim.width = 260;
    model_->setColumns({isim});
    model_->setDataset(&r_);
    DBGrid2->setGridModel(model_);
    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(4, 4, 4, 4);
    yerlesim->setSpacing(2);
    yerlesim->addWidget(MaskEdit1);
    yerlesim->addWidget(DBGrid2, 1);
    resize(300, 360);
    // On a 1920 x 1080 screen at the origin the centre is (959, 539); less the window's own centre
    // (149, 179) that gives the corner (810, 360).
    if (QScreen* ekran = QGuiApplication::primaryScreen())
        move(ekran->geometry().center() - rect().center());
    // textEdited fires for typing only, not for setText, so a value copied from the grid does not
    // start a new search.
    connect(MaskEdit1, &QLineEdit::textEdited, this, &Tsqlraporsuzfrm::MaskEdit1Change);
    connect(DBGrid2, &QAbstractItemView::clicked, this, &Tsqlraporsuzfrm::DBGrid2CellClick);
    connect(DBGrid2, &QAbstractItemView::doubleClicked, this, &Tsqlraporsuzfrm::DBGrid2DblClick);
    MaskEdit1->installEventFilter(this);
    DBGrid2->installEventFilter(this);
    DBGrid2->setCurrentViewRow(0);
}

void Tsqlraporsuzfrm::showEvent(QShowEvent* olay)
{
    QDialog::showEvent(olay);
    // The grid already has a current row, but the edit starts empty, so Enter pressed at once
    // returns an empty text and not the first value.
    MaskEdit1->clear();
    MaskEdit1->setFocus();
}

QString Tsqlraporsuzfrm::secili() const
{
    const int kaynak = DBGrid2->currentSourceRow();
    return kaynak < 0 ? QString() : model_->text(kaynak, QStringLiteral("ISIM"));
}

void Tsqlraporsuzfrm::MaskEdit1Change(const QString& metin)
{
    // Without a match the grid keeps its row and the typed text stays, so the result need not be a
    // value from the list.
    const int satir = konumBul(*model_, {QStringLiteral("ISIM")}, metin);
    if (satir >= 0)
        DBGrid2->setCurrentViewRow(satir);
}

void Tsqlraporsuzfrm::satirAdimi(int adim)
{
    const QModelIndex simdiki = DBGrid2->currentIndex();
    // Without a current row either arrow starts at row 0. Steps past the ends are ignored: with 5
    // rows, Down on row 4 gives 5 and nothing moves.
    const int satir = simdiki.isValid() ? simdiki.row() + adim : 0;
    if (satir < 0 || satir >= model_->rowCount())
        return;
    DBGrid2->setCurrentViewRow(satir);
    MaskEdit1->setText(secili());
}

void Tsqlraporsuzfrm::DBGrid2CellClick() { MaskEdit1->setText(secili()); }
// The first click of the pair has already copied the value into the edit, so closing is enough.
void Tsqlraporsuzfrm::DBGrid2DblClick() { done(1); }

void Tsqlraporsuzfrm::keyPressEvent(QKeyEvent* olay)
{
    switch (olay->key()) {
    case Qt::Key_Return: case Qt::Key_Enter: done(1); return;
    case Qt::Key_Escape: done(0); return;
    default: QDialog::keyPressEvent(olay);
    }
}

bool Tsqlraporsuzfrm::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() == QEvent::KeyPress) {
        auto* tus = static_cast<QKeyEvent*>(olay);
        // Handled here and consumed, so neither the edit nor the grid acts on these keys as well.
        if (tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter || tus->key() == Qt::Key_Escape) {
            keyPressEvent(tus);
            return true;
        }
        // Only the edit needs this: in the grid the arrows move the row by themselves.
        if (nesne == MaskEdit1 && (tus->key() == Qt::Key_Down || tus->key() == Qt::Key_Up)) {
            satirAdimi(tus->key() == Qt::Key_Down ? 1 : -1);
            return true;
        }
    } else if (olay->type() == QEvent::KeyRelease && nesne == DBGrid2) {
        // Copied on release, because at the press the grid has not yet moved to its new row.
        MaskEdit1->setText(secili());
    }
    return QDialog::eventFilter(nesne, olay);
}

bool suzgecSor(const QStringList& degerler, QString* metin)
{
    ui::DialogAnswer cevap;
    if (ui::DialogSeam::instance().intercept({QLatin1String(tur::suzgec), QStringLiteral("Rapor Süzgeci"), {}, degerler},
                                             &cevap)) {
        // A default answer counts as cancelled too, and *metin is then left untouched.
        if (cevap.useDefault || cevap.result != 1)
            return false;
        *metin = cevap.value.toString();
        return true;
    }
    Tsqlraporsuzfrm f(degerler);
    if (f.exec() != 1)
        return false;
    *metin = f.MaskEdit1->text();
    return true;
}

} // namespace rpr
