// The value list: typing searches by prefix (case ignored), arrows and clicks copy the value into
// the box, Enter or a double-click accepts the box's text, Esc cancels.
#include "sqlraporsuzfrm.h"

#include "yerel_dialog_sonuclari.h"

#include "grid/column_values.h"
#include "grid/grid_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

namespace core {
namespace {
// Must match the field name tablo_ is declared with, because the column, the prefix search and the
// copying all go by it.
const QString kIsim = QStringLiteral("ISIM");
} // namespace

Tsqlraporsuzfrm::Tsqlraporsuzfrm(QWidget* parent)
    : YerelDialog("Tsqlraporsuzfrm", QStringLiteral("Rapor Süzgeci"), false, parent)
{
    setWindowFlag(Qt::Tool);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(217, 214, 197));
    setPalette(p);
    setAutoFillBackground(true);

    MaskEdit1 = new QLineEdit(this);
    MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    // The same limit that degerSor cuts the listed values to, so a row's text fits into the box
    // whole.
    MaskEdit1->setMaxLength(100);
    grid::ColumnDef isim;
    isim.field = kIsim;
    isim.caption = QStringLiteral("Stok İsim");
    isim.width = 260;
    model_.setColumns({isim});
    model_.setDataset(&tablo_);
    DBGrid1 = new grid::GridView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setGridModel(&model_);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->viewport()->installEventFilter(this);

    auto* dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(4, 4, 4, 4);
    dikey->addWidget(MaskEdit1);
    dikey->addWidget(DBGrid1, 1);
    setFixedSize(300, 360);

    // textEdited reports the user's typing but not setText, so copying a row into the box does not
    // start a new search.
    connect(MaskEdit1, &QLineEdit::textEdited, this, &Tsqlraporsuzfrm::aramaDegisti);
    connect(DBGrid1, &QAbstractItemView::clicked, this, &Tsqlraporsuzfrm::satiriKutuyaAl);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        satiriKutuyaAl();
        done(kTamam);
    });
}

// The same form serves one question after another, so rows, box and cursor are set afresh each
// time. `secilen` is written only on acceptance and must not be null then.
bool Tsqlraporsuzfrm::degerSor(const QStringList& degerler, QString* secilen)
{
    QVector<db::Dataset::Row> satirlar;
    // A value of 120 characters is listed, and so returned, as its first 100.
    for (const QString& d : degerler)
        satirlar.append({d.left(100)});
    tablo_.setRows(std::move(satirlar));
    model_.setDataset(&tablo_);
    // The box starts empty although the first row is current, so Enter pressed straight away
    // accepts an empty text and not that row's value.
    MaskEdit1->clear();
    DBGrid1->setCurrentViewRow(0);
    ekranOrtala(this, true, true);
    odakla(MaskEdit1, false);
    if (calistir(yerel::raporsuzgeci, windowTitle(), degerler) != kTamam)
        return false;
    *secilen = MaskEdit1->text();
    return true;
}

void Tsqlraporsuzfrm::aramaDegisti(const QString& metin)
{
    const int satir = grid::findPrefix(model_, kIsim, metin);
    // Only the cursor moves; the box keeps what was typed. After typing "Ka" with the cursor on
    // "Kalem", Enter returns "Ka". Without a match the cursor stays where it was.
    if (satir >= 0)
        DBGrid1->setCurrentViewRow(satir);
}

void Tsqlraporsuzfrm::satiriKutuyaAl()
{
    // The model is read by source row, which need not equal the row's position in the view.
    // Without a current row the box keeps its text.
    const int r = DBGrid1->currentSourceRow();
    if (r >= 0)
        MaskEdit1->setText(model_.text(r, kIsim));
}

// Returning true marks the key as handled here. Enter and Esc act wherever the focus is, the
// arrows only in the box.
bool Tsqlraporsuzfrm::onizlemeTus(QWidget* hedef, QKeyEvent* olay)
{
    if (enterMi(olay)) {
        done(kTamam);
        return true;
    }
    if (olay->key() == Qt::Key_Escape) {
        done(kIptal);
        return true;
    }
    if (hedef == MaskEdit1 && (olay->key() == Qt::Key_Down || olay->key() == Qt::Key_Up)) {
        const int son = model_.rowCount() - 1;
        const int simdi = DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().row() : -1;
        // An empty list is left out because clamp needs its lower bound not to exceed the upper.
        // Without a current row simdi is -1, so Down gives 0 and Up gives -2, raised to 0; on the
        // last row Down stays put.
        if (son >= 0)
            DBGrid1->setCurrentViewRow(std::clamp(simdi + (olay->key() == Qt::Key_Down ? 1 : -1), 0, son));
        satiriKutuyaAl();
        // Later arrows go to the list itself, and their rows reach the box through eventFilter.
        DBGrid1->setFocus();
        return true;
    }
    return false;
}

bool Tsqlraporsuzfrm::eventFilter(QObject* hedef, QEvent* olay)
{
    // A key released in the list copies the row it moved to.
    if (olay->type() == QEvent::KeyRelease && (hedef == DBGrid1 || hedef == DBGrid1->viewport()))
        satiriKutuyaAl();
    return YerelDialog::eventFilter(hedef, olay);
}

} // namespace core
