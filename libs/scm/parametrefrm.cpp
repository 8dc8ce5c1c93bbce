// Criteria dialog: a two-column list plus the two per-row buttons; every change goes through
// KriterListesi and the row is redrawn from it (bold when changed, italic at its default).
#include "parametrefrm.h"

#include "scm/dialog_sonuclari.h"
#include "dll_parametre.h"
#include "logo.h"
#include "pencere.h"
#include "ui/dialog_seam.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace scm {
namespace {

// Shows report criteria in a table and lets the user edit or reset them one row at a time.
// parametre is the entry point: it builds a KriterListesi, lends it to the dialog, and returns its
// result on acceptance. Buttons, keys, double clicks and scripted answers meet in duzenle and
// sifirla, which change the list first and then redraw the row through satirYaz. Row numbers in
// the table are the indices of the criteria, so the two must stay in the same order.
QPushButton* kucukButon(const QString& metin, const QString& ipucu, QWidget* ust)
{
    auto* b = new QPushButton(metin, ust);
    b->setFixedSize(26, 19);
    b->setToolTip(ipucu);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The library's settings dialog runs on this criteria dialog.
[[maybe_unused]] const bool kriterDiyaloguKuruldu = [] {
    // Runs during static initialisation and stores the entry point as a callback; the bool exists
    // only so that this assignment has something to initialise.
    kriterDiyalogu() = [](const QString& baslik, const QString& ust, const QStringList& tanimlar,
                          const QStringList& oncekiler, const QStringList& bloklar, int yeni) {
        return parametre(baslik, ust, tanimlar, oncekiler, bloklar, yeni);
    };
    return true;
}();

} // namespace

Tparametrefrm::Tparametrefrm(QWidget* parent) : ScmDialog(true, parent)
{
    setWindowTitle(QStringLiteral("Rapor Kriterleri"));
    setFont(QFont(QStringLiteral("Arial"), 8));
    Label1 = new QLabel(this);
    QFont bf = Label1->font();
    bf.setPixelSize(16);
    bf.setBold(true);
    Label1->setFont(bf);
    liste = new QTableWidget(this);
    // Column 0 holds the caption, 1 the value, 2 and 3 the edit and reset buttons. Only the value
    // column stretches.
    liste->setColumnCount(4);
    liste->horizontalHeader()->hide();
    liste->verticalHeader()->hide();
    liste->verticalHeader()->setDefaultSectionSize(19);
    liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste->setSelectionMode(QAbstractItemView::SingleSelection);
    liste->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    liste->setColumnWidth(0, 220);
    liste->setColumnWidth(2, 26);
    liste->setColumnWidth(3, 26);
    connect(liste, &QTableWidget::cellDoubleClicked, this, [this](int satir) { duzenle(satir); });
    tamam = new QPushButton(QStringLiteral("Tamam [F5]"), this);
    iptal = new QPushButton(QStringLiteral("İptal [ESC]"), this);
    connect(tamam, &QPushButton::clicked, this, [this] { done(kKabul); });
    connect(iptal, &QPushButton::clicked, this, [this] { done(kRed); });

    auto* ust = new QHBoxLayout;
    ust->addWidget(new Logo(this));
    ust->addWidget(Label1, 1);
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    alt->addWidget(tamam);
    alt->addWidget(iptal);
    auto* dikey = new QVBoxLayout(this);
    dikey->addLayout(ust);
    dikey->addWidget(liste, 1);
    dikey->addLayout(alt);
}

// setItem hands the new cells to the table, which deletes the ones they replace. The buttons in
// columns 2 and 3 are cell widgets and are not touched by a redraw.
void Tparametrefrm::satirYaz(int satir)
{
    const Kriter& k = kriterler_->kriterler()[satir];
    auto* a = new QTableWidgetItem(k.a);
    auto* b = new QTableWidgetItem(k.b);
    QFont f = liste->font();
    f.setBold(k.degisti);
    f.setItalic(!k.degisti);
    b->setFont(f);
    liste->setItem(satir, 0, a);
    liste->setItem(satir, 1, b);
}

// Needs kriterler_ to be set. Each button captures its row number by value, so sorting, inserting
// or removing rows afterwards would make the buttons act on the wrong criterion.
void Tparametrefrm::doldur()
{
    const int n = int(kriterler_->kriterler().size());
    liste->setRowCount(n);
    for (int i = 0; i < n; ++i) {
        satirYaz(i);
        QPushButton* degis = kucukButon(QStringLiteral("..."), QStringLiteral("Değeri değiştir [Enter]"), liste);
        QPushButton* sil = kucukButon(QStringLiteral("x"), QStringLiteral("Kriterin Varsayılan Değerine Dön [Delete]"), liste);
        connect(degis, &QPushButton::clicked, this, [this, i] { duzenle(i); });
        connect(sil, &QPushButton::clicked, this, [this, i] { sifirla(i); });
        liste->setCellWidget(i, 2, degis);
        liste->setCellWidget(i, 3, sil);
    }
    // Makes the first row current so that Enter and Delete have a target as soon as the dialog
    // opens.
    if (n > 0)
        liste->setCurrentCell(0, 1);
}

void Tparametrefrm::duzenle(int satir)
{
    // currentRow() is -1 when nothing is selected, and a scripted answer may name any row; both
    // end here without effect.
    if (satir < 0 || satir >= liste->rowCount())
        return;
    liste->setCurrentCell(satir, 1);
    // The row is redrawn only when the edit reports a change; sifirla below redraws in every case.
    if (kriterler_->duzenle(satir))
        satirYaz(satir);
}

void Tparametrefrm::sifirla(int satir)
{
    if (satir < 0 || satir >= liste->rowCount())
        return;
    liste->setCurrentCell(satir, 1);
    kriterler_->sifirla(satir);
    satirYaz(satir);
}

bool Tparametrefrm::calistirKriterler(const QString& baslik, const QString& ust, KriterListesi& kriterler)
{
    setWindowTitle(baslik);
    Label1->setText(ust);
    // Only a pointer is kept, so the caller's list must outlive the dialog's use of it. It has to
    // be set before doldur, which reads the criteria through it.
    kriterler_ = &kriterler;
    doldur();
    // The width is at least 500. Twelve criteria give a height of 12 * 19 + 145 = 373, where 19
    // matches the row height set in the constructor.
    resize(width() > 500 ? width() : 500, int(kriterler.kriterler().size()) * 19 + 145);
    ekranOrtala(this);
    liste->setFocus();
    return calistir(QStringLiteral("parametre"), ust) < 1;
}

bool Tparametrefrm::onizlemeTus(QObject* hedef, QKeyEvent* olay)
{
    switch (olay->key()) {
    case Qt::Key_F5: done(kKabul); return true;
    case Qt::Key_Escape: done(kRed); return true;
    // Delete resets the current row whichever widget has the focus, unlike Enter, which edits only
    // when the list or its viewport is the target and so does not open an editor from a button.
    case Qt::Key_Delete: sifirla(liste->currentRow()); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (hedef == liste || hedef == liste->viewport()) {
            duzenle(liste->currentRow());
            return true;
        }
        return false;
    default:
        return false;
    }
}

// A scripted answer: rows are the criteria to edit, in order, each with its own value dialog.
void Tparametrefrm::cevapUygula(const ui::DialogAnswer& cevap)
{
    // These are row indices starting at 0, used directly; the typed-parameter dialog matches
    // record numbers instead.
    for (int satir : cevap.rows)
        duzenle(satir);
}

QStringList parametre(const QString& baslik, const QString& ust, const QStringList& tanimlar,
                      const QStringList& oncekiler, const QStringList& bloklar, int yeniVarsayilan)
{
    // Only the value 1 asks for the new defaults; any other number counts as no. The list is
    // declared before the dialog and so is destroyed after it, which keeps the dialog's pointer
    // valid.
    KriterListesi kriterler(tanimlar, oncekiler, bloklar, yeniVarsayilan == 1, QDateTime::currentDateTime());
    // With no criteria there is nothing to ask, and the earlier values come back unchanged without
    // a dialog. A cancelled dialog returns an empty list instead, which is how a caller tells the
    // two apart when earlier values exist.
    if (kriterler.kriterler().isEmpty())
        return oncekiler;
    Tparametrefrm f;
    if (!f.calistirKriterler(baslik, ust, kriterler))
        return {};
    return kriterler.sonuc();
}

} // namespace scm
