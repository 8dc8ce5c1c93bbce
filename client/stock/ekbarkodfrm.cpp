// Tekbarkodfrm: the extra-barcode dialog of a stock card over the record writer's `barkod`
// dataset; rows are never changed in place, a correction is a delete and a new insert.
#include "stock/ekbarkodfrm.h"

#include "bind_scm.h"
#include "client_context.h"
#include "data2.h"
#include "db_error.h"
#include "field_binding.h"
#include "tekil_pencere.h"

#include "db/connection.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QFormLayout>

namespace stock {
namespace {

// Lists, adds, corrects and deletes the extra barcodes of one stock card. Opening stores the
// card's id, and the list and new rows use it from then on. Moving a row back to the fields just
// remembers its id; the next save deletes that row and inserts the new one in a single
// transaction. Database failures travel as DbError and are caught in the method the user started,
// which shows the message. The window is shared, so opening has to reset what the last use left
// behind.
QString s(const char* t) { return QString::fromUtf8(t); }
// Fetched from the current context at each call, so no reference to an earlier context is kept.
core::Tdata2& data2() { return core::ClientContext::current()->data2; }

// The field takes no more than its `barkod` column holds (QLineEdit's own limit without one).
void sinirla(QLineEdit* e, const QString& kolon)
{
    const int genislik = core::kolonGenisligi(QStringLiteral("barkod"), kolon);
    e->setMaxLength(genislik > 0 ? genislik : 32767);
}

} // namespace

Tekbarkodfrm& ekbarkodfrm() { return core::tekilPencere<Tekbarkodfrm>(); }

void ekbarkodfrmOlustur() { core::tekilPencere<Tekbarkodfrm>(); }

Tekbarkodfrm::Tekbarkodfrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ekbarkodfrm"));
    setWindowTitle(s("Alternatif Barkod Tanımları"));
    auto* kok = new QVBoxLayout(this);
    baslik_ = new QLabel(this);
    QFont f = baslik_->font();
    f.setBold(true);
    baslik_->setFont(f);
    kok->addWidget(baslik_);
    auto* grup = new QGroupBox(s("Stok Kartı Ek Barkod Tanımı"), this);
    auto* form = new QFormLayout(grup);
    barkod1_ = new QLineEdit(grup);
    barkod1_->setObjectName(QStringLiteral("barkod1"));
    barkod2_ = new QLineEdit(grup);
    barkod2_->setObjectName(QStringLiteral("barkod2"));
    form->addRow(QStringLiteral("Barkod1"), barkod1_);
    form->addRow(QStringLiteral("Barkod2"), barkod2_);
    auto* not1 = new QLabel(s("Stok kartına tanımlanan ek barkodlar, barkod ayarlarında seçili seçeneklerle çalışır"), grup);
    not1->setWordWrap(true);
    form->addRow(not1);
    kok->addWidget(grup);
    liste_ = new QTableWidget(0, 2, this);
    liste_->setHorizontalHeaderLabels({QStringLiteral("Barkod1"), QStringLiteral("Barkod2")});
    liste_->horizontalHeader()->setStretchLastSection(true);
    liste_->setColumnWidth(0, 180);
    liste_->verticalHeader()->hide();
    liste_->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste_->setSelectionMode(QAbstractItemView::SingleSelection);
    liste_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste_->setContextMenuPolicy(Qt::CustomContextMenu);
    kok->addWidget(liste_, 1);
    menu_ = new QMenu(this);
    connect(menu_->addAction(s("Düzeltme Alanlarına Taşı")), &QAction::triggered, this, [this] { duzeltmeAlanlarinaTasi(); });
    connect(menu_->addAction(QStringLiteral("Sil")), &QAction::triggered, this, [this] { sil(); });
    // An item view reports the position relative to its viewport, not to the widget with its
    // header, so the viewport has to do the mapping or the menu would open too high.
    connect(liste_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { menu_->popup(liste_->viewport()->mapToGlobal(p)); });
    auto* kapat = new QPushButton(QStringLiteral("Kapat"), this);
    // As an auto-default button it would be pressed by Enter while the list has the focus, and the
    // window would close.
    kapat->setAutoDefault(false);
    connect(kapat, &QPushButton::clicked, this, [this] { done(1); });
    kok->addWidget(kapat, 0, Qt::AlignRight);
    barkod1_->installEventFilter(this);
    barkod2_->installEventFilter(this);
    resize(460, 420);
}

void Tekbarkodfrm::ekBarkodlariAc(qint64 stokId)
{
    stokId_ = stokId;
    // A correction left open at the last use has to be forgotten; otherwise the first barcode
    // saved for this card would delete a row of the previous one.
    duzeltilen_ = 0;
    try {
        // A card that is not found leaves the title blank and the dialog still opens; an exception
        // ends the method before exec().
        baslik_->setText(data2().stoktanimAc(stokId) ? data2().stoktanim.text(QStringLiteral("STOKISIM")) : QString());
        alanlariTemizle();
        listeyiYenile();
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
        return;
    }
    barkod1_->setFocus();
    exec();
}

// Typing stops at the column's width: a longer code was stored whole by SQLite and refused
// with the engine's own error by PostgreSQL. A moved-back row may have widened the limit.
void Tekbarkodfrm::alanlariTemizle()
{
    barkod1_->clear();
    barkod2_->clear();
    sinirla(barkod1_, QStringLiteral("BARKOD1"));
    sinirla(barkod2_, QStringLiteral("BARKOD2"));
}

// Reports a failure by throwing, so it has to be called inside a try block, as its three callers
// do. The query runs before the table is emptied, so on a failure the old rows stay visible.
void Tekbarkodfrm::listeyiYenile()
{
    db::Connection& c = core::ClientContext::current()->data.FirmaConnection;
    db::Dataset d;
    const QString sql = QStringLiteral("SELECT b.ID,b.BARKOD1,b.BARKOD2 FROM barkod b WHERE b.STOKID=? ORDER BY b.ID");
    if (!c.query(sql, d, {stokId_}))
        throw core::DbError(c.lastError(), {sql});
    liste_->setRowCount(0);
    for (d.first(); !d.eof(); d.next()) {
        const int r = liste_->rowCount();
        liste_->insertRow(r);
        auto* b1 = new QTableWidgetItem(d.text(QStringLiteral("BARKOD1")));
        // The record id travels in the first cell of the row; seciliId reads it from there, so
        // that cell must not be replaced without it.
        b1->setData(Qt::UserRole, d.integer(QStringLiteral("ID")));
        liste_->setItem(r, 0, b1);
        liste_->setItem(r, 1, new QTableWidgetItem(d.text(QStringLiteral("BARKOD2"))));
    }
    if (liste_->rowCount() > 0)
        liste_->selectRow(0);
}

qint64 Tekbarkodfrm::seciliId() const
{
    // With no current row the first one is taken. In an empty table item() gives null and the
    // result is 0, which callers read as "nothing selected".
    const int r = liste_->currentRow() >= 0 ? liste_->currentRow() : 0;
    QTableWidgetItem* i = liste_->item(r, 0);
    return i ? i->data(Qt::UserRole).toLongLong() : 0;
}

// Shows the message and moves the focus itself, so the callers just return on true.
bool Tekbarkodfrm::listeBos()
{
    if (liste_->rowCount() > 0 && seciliId() > 0)
        return false;
    scm_mesaj2_kritikdur(s("Giriş seçilmedi ya da liste boş"), 1, this);
    barkod1_->setFocus();
    return true;
}

bool Tekbarkodfrm::ekle()
{
    // One filled field is enough; the save is refused when both are empty.
    if (barkod1_->text().isEmpty() && barkod2_->text().isEmpty()) {
        scm_mesaj2_kritikdur(s("Barkod alanlarından en az birini doldurmalısınız"), 1, this);
        barkod1_->setFocus();
        return false;
    }
    try {
        db::Connection& c = core::ClientContext::current()->data.FirmaConnection;
        db::Transaction islem(c);
        if (!islem.started())
            throw core::DbError(c.lastError(), {});
        core::Tdata2& d = data2();
        // The old row is deleted in the same transaction as the insert below, so a correction is
        // not committed with the delete alone.
        if (duzeltilen_ > 0)
            d.barkodSil(duzeltilen_);
        // Fields collected for an earlier write would otherwise go into this insert. The catch
        // block empties the lists again, so a failed save leaves none behind for the next writer.
        d.listeleriSifirla();
        d.ekleAlanN(QStringLiteral("STOKID"), stokId_);
        d.ekleAlanA(QStringLiteral("BARKOD1"), barkod1_->text());
        d.ekleAlanA(QStringLiteral("BARKOD2"), barkod2_->text());
        d.barkodEkle();
        if (!islem.commit())
            throw core::DbError(c.lastError(), {});
        // Forgotten only after the commit. If the save fails, the id stays and a second try still
        // replaces the old row.
        duzeltilen_ = 0;
        listeyiYenile();
    } catch (const core::DbError& e) {
        data2().listeleriSifirla();
        scm_mesaj_kritikdur(e.message());
        return false;
    }
    alanlariTemizle();
    barkod1_->setFocus();
    scm_mesaj2_tamam(s("Ek barkod kaydedildi"), 1, this);
    return true;
}

void Tekbarkodfrm::duzeltmeAlanlarinaTasi()
{
    if (listeBos())
        return;
    try {
        const qint64 id = seciliId();
        core::Tdata2& d = data2();
        // If the row can no longer be opened, the fields and any correction in progress stay
        // untouched.
        if (d.barkodAc(id)) {
            // A longer code stored before the limit comes back whole, not cut by the field.
            barkod1_->setText(core::tumunuAl(barkod1_, d.barkodtanim.text(QStringLiteral("BARKOD1"))));
            barkod2_->setText(core::tumunuAl(barkod2_, d.barkodtanim.text(QStringLiteral("BARKOD2"))));
            // Nothing is deleted yet: the row stays in the list and the database until ekle()
            // replaces it, so closing the window now loses nothing.
            duzeltilen_ = id;
        }
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
        return;
    }
    barkod2_->setFocus();
}

void Tekbarkodfrm::sil()
{
    if (listeBos())
        return;
    if (!scm_onay(s("Ek barkod tanımı silinecek, emin misiniz?      ")))
        return;
    try {
        const qint64 id = seciliId();
        data2().barkodSil(id);
        // If the deleted row was the one being corrected, the link is dropped. With row 12 moved
        // to the fields and then deleted, the text stays there and the next save is a plain insert
        // that does not try to delete 12 again.
        if (id == duzeltilen_)
            duzeltilen_ = 0;
        listeyiYenile();
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
        return;
    }
    scm_mesaj2_tamam(s("Ek Barkod Tanımı Silindi"), 1, this);
    barkod1_->setFocus();
}

// Enter in "Barkod1" moves on, in "Barkod2" saves; Esc in "Barkod2" moves back, in "Barkod1" closes.
bool Tekbarkodfrm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        // Both keys are used up here; passed on, Esc would close the dialog from either field. The
        // filter is installed on the two barcode fields alone, so a widget other than barkod1_ can
        // be taken for barkod2_.
        if (enter || key == Qt::Key_Escape) {
            if (watched == barkod1_)
                enter ? barkod2_->setFocus() : done(1);
            else if (enter)
                ekle();
            else
                barkod1_->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace stock
