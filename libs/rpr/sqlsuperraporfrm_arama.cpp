// The super report window's search panel `pnl_search`: "Ara / Süz" opens and closes it, the
// ticked columns of `cmb_alanlar` are searched ("Ara", with wrap-around) or filtered ("Süz",
// the grid model's row filter); the text box turns red when a filter leaves no row.
#include "sqlsuperraporfrm.h"

#include "super_arama.h"

#include "grid/grid_model.h"
#include "grid/group_model.h"
#include "grid/group_view.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

namespace rpr {
namespace {

// The button becomes a child of `ust`, so Qt deletes it together with the panel and the caller
// keeps only a plain pointer.
QToolButton* panelDugmesi(QWidget* ust, const char* ad, const QString& metin)
{
    auto* b = new QToolButton(ust);
    b->setObjectName(QLatin1String(ad));
    b->setText(metin);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setAutoRaise(true);
    return b;
}

} // namespace

// Builds the panel hidden. It has to run before `aramaKomutlariniBagla`, which connects the
// buttons made here.
QWidget* Tsqlsuperraporfrm::aramaPaneliKur()
{
    pnl_search = new QWidget(this);
    pnl_search->setObjectName(QStringLiteral("pnl_search"));
    pnl_search->setAutoFillBackground(true);
    auto* y = new QHBoxLayout(pnl_search);
    y->setContentsMargins(6, 2, 2, 2);
    y->addWidget(new QLabel(QStringLiteral("Arama Metni"), pnl_search));
    edt_arama = new QLineEdit(pnl_search);
    edt_arama->setObjectName(QStringLiteral("edt_arama"));
    edt_arama->setAutoFillBackground(true);
    y->addWidget(edt_arama, 1);
    cmb_alanlar = panelDugmesi(pnl_search, "cmb_alanlar", QStringLiteral("Hiçbiri"));
    // With InstantPopup a click opens the column menu at once; the button has no click action of
    // its own.
    cmb_alanlar->setPopupMode(QToolButton::InstantPopup);
    cmb_alanlar->setAutoRaise(false);
    cmb_alanlar->setMinimumWidth(160);
    aramaAlanMenusu_ = new QMenu(cmb_alanlar);
    cmb_alanlar->setMenu(aramaAlanMenusu_);
    y->addWidget(cmb_alanlar);
    cmb_aramayontem = new QComboBox(pnl_search);
    cmb_aramayontem->setObjectName(QStringLiteral("cmb_aramayontem"));
    // The order is a contract: index 0 is "Süz" and index 1 is "Ara". `suz`, `suzgeciYenile` and
    // `aramaKutusuTusu` compare the bare index, so moving or inserting an entry here means
    // changing them too.
    cmb_aramayontem->addItems({QStringLiteral("Süz"), QStringLiteral("Ara")});
    y->addWidget(cmb_aramayontem);
    RxSpeedButton3 = panelDugmesi(pnl_search, "RxSpeedButton3", QStringLiteral("Temizle"));
    RxSpeedButton4 = panelDugmesi(pnl_search, "RxSpeedButton4", QStringLiteral("Önceki"));
    RxSpeedButton5 = panelDugmesi(pnl_search, "RxSpeedButton5", QStringLiteral("Sonraki"));
    for (QToolButton* b : {RxSpeedButton3, RxSpeedButton4, RxSpeedButton5})
        y->addWidget(b);
    lbl_araniyor = new QLabel(QStringLiteral("Aranıyor..."), pnl_search);
    lbl_araniyor->setObjectName(QStringLiteral("lbl_araniyor"));
    lbl_araniyor->hide();
    y->addWidget(lbl_araniyor);
    y->addStretch();
    RxSpeedButton6 = panelDugmesi(pnl_search, "RxSpeedButton6", QStringLiteral("✕"));
    y->addWidget(RxSpeedButton6);
    pnl_search->hide();
    return pnl_search;
}

void Tsqlsuperraporfrm::aramaKomutlariniBagla()
{
    connect(ara_buton, &QToolButton::clicked, this, &Tsqlsuperraporfrm::ara_butonClick);
    connect(RxSpeedButton3, &QToolButton::clicked, this, &Tsqlsuperraporfrm::temizle);
    connect(RxSpeedButton4, &QToolButton::clicked, this, [this] { oncekiniBul(edt_arama->text()); });
    connect(RxSpeedButton5, &QToolButton::clicked, this, [this] { sonrakiniBul(edt_arama->text()); });
    connect(RxSpeedButton6, &QToolButton::clicked, this, [this] {
        pnl_search->hide();
        temizle();
    });
}

void Tsqlsuperraporfrm::ara_butonClick()
{
    // isHidden tells whether the panel itself was hidden, even when its window is not on the
    // screen; isVisible would also depend on the parents. Opening fills the column list first,
    // while closing goes through `temizle`, so no filter stays on behind a closed panel.
    const bool gizliydi = pnl_search->isHidden();
    if (gizliydi)
        aramaAlanlariniDoldur();
    pnl_search->setVisible(gizliydi);
    if (gizliydi)
        edt_arama->setFocus();
    else
        temizle();
}

void Tsqlsuperraporfrm::aramaAlanlariniDoldur()
{
    // Clearing deletes the menu's old actions, so the ticks of an earlier opening are lost and
    // each column starts ticked again, invisible ones included.
    aramaAlanMenusu_->clear();
    for (const grid::ColumnDef& c : satirlar_->columns()) {
        QAction* a = aramaAlanMenusu_->addAction(c.caption);
        a->setData(c.field);
        a->setCheckable(true);
        // Ticked before the connect below, so filling the list does not rewrite the button text
        // for each column; the single call after the loop does it once.
        a->setChecked(true);
        connect(a, &QAction::toggled, this, &Tsqlsuperraporfrm::aramaAlanlariMetni);
    }
    aramaAlanlariMetni();
}

void Tsqlsuperraporfrm::aramaAlaniIsaretle(int sira, bool isaretli)
{
    // value() gives a null pointer for an index outside the list, so such a `sira` is ignored. A
    // real change of the tick emits toggled, which brings the button text up to date.
    if (QAction* a = aramaAlanMenusu_->actions().value(sira))
        a->setChecked(isaretli);
}

// Returns the field names kept in the actions' data, not the captions the user sees, in column
// order; empty when nothing is ticked.
QStringList Tsqlsuperraporfrm::isaretliAramaAlanlari() const
{
    QStringList alanlar;
    for (const QAction* a : aramaAlanMenusu_->actions()) {
        if (a->isChecked())
            alanlar << a->data().toString();
    }
    return alanlar;
}

// The drop-down's text: the ticked captions, "Hiçbiri" when none is ticked.
void Tsqlsuperraporfrm::aramaAlanlariMetni()
{
    QStringList basliklar;
    for (const QAction* a : aramaAlanMenusu_->actions()) {
        if (a->isChecked())
            basliklar << a->text();
    }
    cmb_alanlar->setText(basliklar.isEmpty() ? QStringLiteral("Hiçbiri") : basliklar.join(QStringLiteral(", ")));
}

bool Tsqlsuperraporfrm::sonrakiniBul(const QString& metin) { return bul(metin, 1); }
bool Tsqlsuperraporfrm::oncekiniBul(const QString& metin) { return bul(metin, -1); }

// The walk starts after (or before) the focused data row; a match becomes the focused row.
bool Tsqlsuperraporfrm::bul(const QString& metin, int yon)
{
    lbl_araniyor->setText(QStringLiteral("Aranıyor"));
    lbl_araniyor->show();
    // The search below runs in this same call without returning to the event loop, so the label is
    // painted now or it would not appear until the search is over.
    lbl_araniyor->repaint();
    const int kaynak = dbgrid1->currentSourceRow();
    // The search works in view rows, the grid's focus in source rows. With no focused data row the
    // start is -1; a hit is converted back with `sourceRow` further down.
    const int baslangic = kaynak >= 0 ? satirlar_->viewRow(kaynak) : -1;
    const int satir = aramaSatiriBul(*satirlar_, isaretliAramaAlanlari(), metin, baslangic, yon);
    if (satir < 0) {
        lbl_araniyor->setText(QStringLiteral("Arama Metni Bulunamadı"));
        return false;
    }
    lbl_araniyor->hide();
    const int bulunan = satirlar_->sourceRow(satir);
    // The groups around the hit are opened first, so that the row is on show when it takes the
    // focus.
    gruplar_->expandToSource(bulunan);
    dbgrid1->setCurrentSourceRow(bulunan);
    return true;
}

// Called from `eventFilter` for the text box only. True means the key is used up; false passes it
// on to `FormKeyDown`, so Escape typed here still closes the window.
bool Tsqlsuperraporfrm::aramaKutusuTusu(QKeyEvent* tus)
{
    // The Enter key of the number pad carries KeypadModifier, so it has to pass as an unmodified
    // key; Shift+Enter, for example, is left alone.
    if (tus->modifiers() != Qt::NoModifier && tus->modifiers() != Qt::KeypadModifier)
        return false;
    if (tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter) {
        if (cmb_aramayontem->currentIndex() == 1)
            sonrakiniBul(edt_arama->text());
        else
            suz();
        return true;
    }
    if (tus->key() == Qt::Key_Down) {
        dbgrid1->setFocus();
        return true;
    }
    return false;
}

void Tsqlsuperraporfrm::suz()
{
    lbl_araniyor->show();
    lbl_araniyor->repaint();
    if (cmb_aramayontem->currentIndex() == 0) {
        // Set before the call, because `suzgeciYenile` does nothing while the flag is off.
        suzgecAcik_ = true;
        suzgeciYenile();
        aramaKutusuRengi(satirlar_->rowCount() == 0);
    }
    lbl_araniyor->hide();
}

// The filter as the panel stands now, kept together with a value chosen in a column header's
// drop-down: with "Süz" the rows holding the text in the ticked columns, with "Ara" every row
// (a refresh after switching to "Ara" kept the rows of the earlier "Süz").
void Tsqlsuperraporfrm::suzgeciYenile()
{
    if (!suzgecAcik_)
        return;
    // The named std::function type gives both branches a common type. An empty function stands for
    // "no panel filter", while `suzgecAcik_` stays set until `suzgeciKaldir`.
    suzgec_ = cmb_aramayontem->currentIndex() == 0
                  ? aramaSuzgeci(*satirlar_, isaretliAramaAlanlari(), edt_arama->text())
                  : std::function<bool(int)>{};
    dbgrid1->setPanelFilter(suzgec_);
}

void Tsqlsuperraporfrm::aramaKutusuRengi(bool bos)
{
    QPalette p = edt_arama->palette();
    p.setColor(QPalette::Base, bos ? Qt::red : Qt::white);
    edt_arama->setPalette(p);
}

// Emptying the text also lifts a filter it had set, so the rows come back at once.
void Tsqlsuperraporfrm::temizle()
{
    lbl_araniyor->hide();
    edt_arama->clear();
    suzgeciKaldir();
}

// Shared by `temizle` and the criteria change; it leaves the search text alone. Without a filter
// there is nothing to undo: the box turns red only in `suz`, after the flag is set.
void Tsqlsuperraporfrm::suzgeciKaldir()
{
    if (!suzgecAcik_)
        return;
    suzgecAcik_ = false;
    suzgec_ = {};
    dbgrid1->setPanelFilter({});
    aramaKutusuRengi(false);
}

} // namespace rpr
