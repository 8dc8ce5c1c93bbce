// Ordered choice window: both lists are rebuilt from the working state after every change;
// after a move the same position (or the new last row) stays selected.
#include "siralicoklusecimfrm.h"

#include "ui/dialog_seam.h"

#include <QVBoxLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

namespace scm {

// The raw item lines are kept beside the state built from them because cevapUygula needs them to
// start a fresh SiraliSecim.
Tsiralicoklusecimfrm::Tsiralicoklusecimfrm(const QStringList& ogeler, QWidget* parent)
    : DegerDialog(QStringLiteral("VELT"), parent), ogeler_(ogeler), durum_(ogeler)
{
    setObjectName(QStringLiteral("Tsiralicoklusecimfrm"));
    // CustomizeWindowHint lets the title bar stay while its close button is taken away.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) & ~Qt::WindowCloseButtonHint);
    Label1->hide();
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    // The available items take the focus on showing, so that Space chooses the current one
    // instead of pressing the first button (which accepted the dialog with nothing chosen).
    girisKontrolu(ListBox1, false);
    ListBox2 = new QListWidget(this);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setArrowType(Qt::RightArrow);
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setArrowType(Qt::LeftArrow);
    auto* izgara = new QGridLayout;
    izgara->addWidget(new QLabel(QStringLiteral("Seçilebilir Öğeler"), this), 0, 0);
    izgara->addWidget(new QLabel(QStringLiteral("Seçilen Öğeler"), this), 0, 2);
    izgara->addWidget(ListBox1, 1, 0, 2, 1);
    izgara->addWidget(SpeedButton1, 1, 1);
    izgara->addWidget(SpeedButton2, 2, 1);
    izgara->addWidget(ListBox2, 1, 2, 2, 1);
    govde->addLayout(izgara);
    resize(460, 360);
    connect(SpeedButton1, &QToolButton::clicked, this, &Tsiralicoklusecimfrm::sagaTasi);
    connect(SpeedButton2, &QToolButton::clicked, this, &Tsiralicoklusecimfrm::solaTasi);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &Tsiralicoklusecimfrm::sagaTasi);
    connect(ListBox2, &QListWidget::itemDoubleClicked, this, &Tsiralicoklusecimfrm::solaTasi);
}

// The preset is appended to whatever durum_ already holds, so a second call would add its items to
// the first call's choice instead of replacing it.
void Tsiralicoklusecimfrm::hazirla(const QString& onAyar)
{
    durum_.onAyar(onAyar);
    yenile();
    if (ListBox1->count() > 0)
        ListBox1->setCurrentRow(0);
}

// Clearing the lists also loses their current rows, so callers read the row before this and select
// again afterwards.
void Tsiralicoklusecimfrm::yenile()
{
    ListBox1->clear();
    ListBox2->clear();
    ListBox1->addItems(durum_.solListe());
    ListBox2->addItems(durum_.sagListe());
}

// With three rows, moving row 1 leaves two and selects row 1, the item that followed; moving row 2
// selects row 1, the new last.
void Tsiralicoklusecimfrm::yeniSecim(QListWidget* liste, int satir, bool sonSatirdi)
{
    const int n = liste->count();
    if (n == 0)
        return;
    liste->setCurrentRow(sonSatirdi || satir >= n ? n - 1 : satir);
}

void Tsiralicoklusecimfrm::sagaTasi()
{
    const int satir = ListBox1->currentRow();
    // A list's current row can be unselected, and such a row is not moved.
    if (satir < 0 || !ListBox1->item(satir)->isSelected())
        return;
    const bool son = satir == ListBox1->count() - 1;
    // Left rows skip chosen items, so the row is translated first: with item 1 of 0, 1, 2 chosen,
    // row 1 is item 2.
    durum_.sec(durum_.soldakiOge(satir));
    yenile();
    yeniSecim(ListBox1, satir, son);
}

void Tsiralicoklusecimfrm::solaTasi()
{
    const int satir = ListBox2->currentRow();
    if (satir < 0 || !ListBox2->item(satir)->isSelected())
        return;
    const bool son = satir == ListBox2->count() - 1;
    // The right list has one row per entry of sira(), so the row indexes it directly. An item
    // preset twice loses both entries: "2/2/1/" shrinks from three rows to one, which is why
    // yeniSecim limits the row.
    durum_.birak(durum_.sira().at(satir));
    yenile();
    yeniSecim(ListBox2, satir, son);
}

bool Tsiralicoklusecimfrm::onizlemeTus(QObject* hedef, QKeyEvent* olay)
{
    if (enterEsc(olay, tamam, kapat))
        return true;
    switch (olay->key()) {
    case Qt::Key_Space:
        if (hedef == ListBox1)
            sagaTasi();
        else if (hedef == ListBox2)
            solaTasi();
        // Space counts as handled in either list even when nothing moved; elsewhere it is reported
        // as unhandled.
        return hedef == ListBox1 || hedef == ListBox2;
    case Qt::Key_Right:
        if (hedef != ListBox1)
            return false;
        ListBox2->setFocus();
        return true;
    case Qt::Key_Left:
        if (hedef != ListBox2)
            return false;
        ListBox1->setFocus();
        return true;
    default: return false;
    }
}

// Rows win over the value and are 0-based, while the text is 1-based: rows 2, 0 and the text
// "3/1/" give the same choice. An answer with neither keeps the preset.
void Tsiralicoklusecimfrm::cevapUygula(const ui::DialogAnswer& cevap)
{
    if (cevap.rows.isEmpty() && !cevap.value.isValid())
        return;
    // sec and onAyar only append, so the preset must be dropped first.
    durum_ = SiraliSecim(ogeler_);
    if (!cevap.rows.isEmpty())
        for (int k : cevap.rows)
            durum_.sec(k);
    else
        durum_.onAyar(cevap.value.toString());
    yenile();
}

} // namespace scm
