// Multiple choice: at most 600 pixels high (the list scrolls), as wide as the widest item;
// Enter accepts and Esc refuses wherever the focus is.
#include "coklusecimfrm.h"

#include "pencere.h"
#include "ui/dialog_seam.h"

#include <QVBoxLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace scm {

// Item ticks are exchanged with the caller as a mask text, one character per item. hazirla fills
// the list and sizes the window, isaretle turns a mask into ticks, and sonuc turns the ticks back
// into a mask. The three buttons and a seam answer change the same ticks, so the list's check
// states are the only record of the choice.
Tcoklusecimfrm::Tcoklusecimfrm(QWidget* parent)
    : DegerDialog(QStringLiteral("Seçim"), parent)
{
    setObjectName(QStringLiteral("Tcoklusecimfrm"));
    Label1->hide();
    SpeedButton1 = tamam;
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    govde->addWidget(CheckListBox1, 1);
    // The list takes the focus on showing, so that Space ticks its current item instead of
    // pressing the first button (which accepted the dialog with nothing ticked).
    girisKontrolu(CheckListBox1, false);
    auto* serit = new QHBoxLayout;
    Tumu = new QPushButton(QStringLiteral("Tümü"), this);
    Hicbiri = new QPushButton(QStringLiteral("Hiçbiri"), this);
    Tersi = new QPushButton(QStringLiteral("Tersi"), this);
    for (QPushButton* b : {Tumu, Hicbiri, Tersi}) {
        // A click on one of these buttons leaves the focus in the list, so Space goes on ticking
        // items.
        b->setFocusPolicy(Qt::NoFocus);
        serit->addWidget(b);
    }
    govde->addLayout(serit);
    connect(Tumu, &QPushButton::clicked, this, [this] { hepsini(1); });
    connect(Hicbiri, &QPushButton::clicked, this, [this] { hepsini(0); });
    connect(Tersi, &QPushButton::clicked, this, [this] { hepsini(2); });
}

void Tcoklusecimfrm::hazirla(const QStringList& ogeler, const QString& onAyar)
{
    const QString maske = onAyar.isEmpty() ? QString(ogeler.size(), QLatin1Char('1')) : onAyar;
    CheckListBox1->clear();
    int enGenis = 70;
    for (const QString& oge : ogeler) {
        auto* h = new QListWidgetItem(oge, CheckListBox1);
        h->setFlags(h->flags() | Qt::ItemIsUserCheckable);
        enGenis = std::max(enGenis, metin_genislik(oge));
    }
    isaretle(maske);
    // Ten items give 10 * 14 + 120 = 260 pixels; 35 would give 610 and are held at 600. The width
    // is never below 70 + 80 = 150, even with an empty list.
    setFixedSize(enGenis + 80, std::min(int(ogeler.size()) * 14 + 120, 600));
    ekranOrtala(this);
    if (CheckListBox1->count() > 0)
        CheckListBox1->setCurrentRow(0);
}

void Tcoklusecimfrm::isaretle(const QString& maske)
{
    // Any character other than "1" unticks, and characters beyond the last item are ignored: "101"
    // on four items ticks the first and third.
    for (int i = 0; i < CheckListBox1->count(); ++i)
        CheckListBox1->item(i)->setCheckState(i < maske.size() && maske.at(i) == QLatin1Char('1') ? Qt::Checked
                                                                                                   : Qt::Unchecked);
}

QString Tcoklusecimfrm::sonuc() const
{
    QString s;
    // The length is the item count, so an accepted dialog with nothing ticked gives "000" for
    // three items, not an empty text.
    for (int i = 0; i < CheckListBox1->count(); ++i)
        s += CheckListBox1->item(i)->checkState() == Qt::Checked ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

void Tcoklusecimfrm::hepsini(int kip)
{
    for (int i = 0; i < CheckListBox1->count(); ++i) {
        QListWidgetItem* h = CheckListBox1->item(i);
        // Mode 2 looks at each item's own state; in the other modes only 1 ticks.
        const bool isaretli = kip == 2 ? h->checkState() != Qt::Checked : kip == 1;
        h->setCheckState(isaretli ? Qt::Checked : Qt::Unchecked);
    }
}

bool Tcoklusecimfrm::onizlemeTus(QObject*, QKeyEvent* olay)
{
    // The target is ignored on purpose: the base version answers only for the input control and
    // its direct children.
    return enterEsc(olay, SpeedButton1, kapat);
}

void Tcoklusecimfrm::cevapUygula(const ui::DialogAnswer& cevap)
{
    if (!cevap.rows.isEmpty()) {
        // Row numbers take precedence over a mask value and replace the preset ticks. With four
        // items, rows 1, 3 and 9 give "0101"; the 9 is dropped by the range check.
        QString maske(CheckListBox1->count(), QLatin1Char('0'));
        for (int r : cevap.rows)
            if (r >= 0 && r < maske.size())
                maske[r] = QLatin1Char('1');
        isaretle(maske);
    } else if (cevap.value.isValid()) {
        isaretle(cevap.value.toString());
    }
}

} // namespace scm
