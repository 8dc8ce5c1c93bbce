// The per-account special-price view: the list lives in the model until the save hands it to
// SpecialPrices in one transaction; a failed save keeps the list as the user left it.
#include "pricing/kartozelfiyatlandirmafrm.h"

#include "pricing/kart_ozel_fiyat_modeli.h"
#include "pricing/special_prices.h"

#include "bind_scm.h"
#include "u_sec_stok.h"

#include "db/connection.h"
#include "db/dataset.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace pricing {

// The editor of the placeholder's code cell: Enter and F2 post the typed code and look it up.
class KodHucresi : public QStyledItemDelegate {
public:
    // The window is both parent and back pointer, so the delegate does not outlive the window it
    // calls.
    explicit KodHucresi(Tkartozelfiyatlandirmafrm* w) : QStyledItemDelegate(w), w_(w) {}

    // Remembers the open editor so that bitir can post it from outside the view; the member is
    // mutable because this method is const.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* e = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* le = qobject_cast<QLineEdit*>(e); le && index.column() == KartOzelFiyatModeli::Kod)
            le->setMaxLength(50);
        editor_ = e;
        return e;
    }
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override
    {
        // The view may destroy an older editor after a newer one has opened; the test keeps the
        // newer one remembered.
        if (editor == editor_)
            editor_ = nullptr;
        QStyledItemDelegate::destroyEditor(editor, index);
    }
    // Posts a pending edit (the save's first step).
    void bitir()
    {
        // The pointer is cleared before the signals, so a nested call finds nothing left to post.
        // commitData must come before closeEditor, because it makes the view write the text into
        // the model.
        if (QWidget* e = editor_) {
            editor_ = nullptr;
            Q_EMIT commitData(e);
            Q_EMIT closeEditor(e, QAbstractItemDelegate::NoHint);
        }
    }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        auto* le = qobject_cast<QLineEdit*>(nesne);
        // Only keys in the code column are caught; in the price column Enter keeps the delegate's
        // usual meaning.
        if (le && olay->type() == QEvent::KeyPress && w_->grid->currentIndex().column() == KartOzelFiyatModeli::Kod) {
            const auto* k = static_cast<QKeyEvent*>(olay);
            const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
            // Enter on the number pad carries KeypadModifier, so that one is let through, while
            // combinations with Shift, Ctrl or Alt go to the base class.
            if ((enter || k->key() == Qt::Key_F2) && !(k->modifiers() & ~Qt::KeypadModifier)) {
                // The text is copied first because bitir closes the editor it belongs to.
                const QString metin = le->text();
                bitir();
                // Enter looks the code up directly; F2 asks for the list.
                w_->kodBul(metin, !enter);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(nesne, olay);
    }

private:
    Tkartozelfiyatlandirmafrm* w_;
    // A QPointer turns null when the editor is deleted by other means, so bitir does not emit
    // signals for a dead widget.
    mutable QPointer<QWidget> editor_;
};

Tkartozelfiyatlandirmafrm::Tkartozelfiyatlandirmafrm(db::Connection& connection, QWidget* parent)
    : RecordWindow(parent), c_(connection)
{
    setObjectName(QStringLiteral("kartozelfiyatlandirmafrm"));
    setWindowTitle(QStringLiteral("Kart Özel Fiyatlandırma"));
    auto* kok = new QVBoxLayout(this);
    baslik = new QLabel(this);
    baslik->setObjectName(QStringLiteral("baslik"));
    QFont kalin = baslik->font();
    kalin.setBold(true);
    kalin.setPointSize(10);
    baslik->setFont(kalin);
    kok->addWidget(baslik);

    model_ = new KartOzelFiyatModeli(this);
    grid = new QTableView(this);
    grid->setObjectName(QStringLiteral("grid"));
    grid->setModel(model_);
    // The view does not take ownership of a delegate set this way; the window, as its parent,
    // does.
    kodHucresi_ = new KodHucresi(this);
    grid->setItemDelegate(kodHucresi_);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(20);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                          | QAbstractItemView::AnyKeyPressed);
    grid->horizontalHeader()->setSectionsMovable(false);
    grid->horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: #D9D6C5; }"));
    grid->setColumnWidth(KartOzelFiyatModeli::Kod, 120);
    grid->setColumnWidth(KartOzelFiyatModeli::Isim, 280);
    grid->horizontalHeader()->setStretchLastSection(true);
    kok->addWidget(grid, 1);
    // The connection must follow setModel, which gives the view a new selection model. The rule
    // runs on a move to another row, and within a row when the new cell cannot be edited: a click
    // on a card's name lands on its price.
    connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& yeni, const QModelIndex& eski) {
                if (yeni.row() != eski.row() || (yeni.isValid() && !(model_->flags(yeni) & Qt::ItemIsEditable)))
                    odakKurali(yeni.row());
            });
    // The model only reports refused text; the message belongs to the window, so the model stays
    // free of dialogs.
    connect(model_, &KartOzelFiyatModeli::gecersizSayi, this, [](const QString& metin) {
        scm_mesaj_kritikdur(QStringLiteral("\"%1\" geçerli bir sayı değil").arg(metin));
    });

    popup = new QMenu(this);
    connect(popup->addAction(QStringLiteral("Satır Ekle")), &QAction::triggered, this, [this] { satirEkle(); });
    connect(popup->addAction(QStringLiteral("Satır Sil")), &QAction::triggered, this, [this] { satirSil(); });
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { popup->exec(grid->viewport()->mapToGlobal(p)); });

    auto* dugmeler = new QHBoxLayout;
    buton_kaydet = dugmeEkle(QStringLiteral("Kaydet [F5]"), dugmeler);
    buton_kaydet->setObjectName(QStringLiteral("buton_kaydet"));
    dugmeler->addStretch(1);
    kapat = dugmeEkle(QStringLiteral("Kapat"), dugmeler);
    kapat->setObjectName(QStringLiteral("kapat"));
    kok->addLayout(dugmeler);
    connect(buton_kaydet, &QPushButton::clicked, this, [this] { kaydet(); });
    connect(kapat, &QPushButton::clicked, this, &QWidget::close);
    resize(560, 440);
}

Tkartozelfiyatlandirmafrm::~Tkartozelfiyatlandirmafrm() = default;

// Loads one account's prices into the model and shows the window. The id is kept in cariId_, the
// account that kaydet later writes to, so this has to run before a save.
void Tkartozelfiyatlandirmafrm::cariIcinAc(qint64 chId)
{
    cariId_ = chId;
    db::Dataset d;
    if (!c_.query(QStringLiteral("SELECT CHKOD,CHUNVAN FROM chtanim WHERE ID=?"), d, {chId}))
        scm_mesaj_kritikdur(c_.lastError());
    const QString unvan = d.text(QStringLiteral("CHUNVAN"));
    baslik->setText(u'(' + d.text(QStringLiteral("CHKOD")) + QStringLiteral(") ") + unvan);
    setWindowTitle(QStringLiteral("Özel Fiyatlandırma [") + unvan + u']');
    SpecialPrices sp(c_);
    const QList<KartOzelFiyati> kartlar = sp.cariFiyatlari(chId);
    if (!sp.hata().isEmpty())
        scm_mesaj_kritikdur(sp.hata());
    model_->doldur(kartlar);
    goster();
    // Row 0 exists even for an account without prices: it is then the placeholder, and the focus
    // lands on its code cell.
    satiraGit(0);
}

// Puts the cursor on the cell of a row that can be typed in: the price of a card, the code of the
// placeholder.
void Tkartozelfiyatlandirmafrm::odakKurali(int satir)
{
    // setCurrentIndex raises currentChanged, whose handler calls this method again; the flag ends
    // that second call at once.
    if (odakKuruluyor_ || satir < 0 || satir >= model_->rowCount())
        return;
    odakKuruluyor_ = true;
    const bool kart = model_->satirlar().at(satir).kartId != 0;
    grid->setCurrentIndex(model_->index(satir, kart ? KartOzelFiyatModeli::Fiyat : KartOzelFiyatModeli::Kod));
    odakKuruluyor_ = false;
}

// A row that odakKurali refuses, such as -1, leaves the current cell alone, and the grid still
// gets the focus.
void Tkartozelfiyatlandirmafrm::satiraGit(int satir)
{
    odakKurali(satir);
    grid->setFocus(Qt::OtherFocusReason);
}

// Reads the card's code and name and hands them to the model. For a card already listed the model
// returns its present row, so the user lands on that price and no second row appears.
void Tkartozelfiyatlandirmafrm::kartEkle(qint64 stokId)
{
    db::Dataset d;
    if (!c_.query(QStringLiteral("SELECT STOKKOD,STOKISIM FROM stoktanim WHERE ID=?"), d, {stokId})) {
        scm_mesaj_kritikdur(c_.lastError());
        return;
    }
    if (d.eof())
        return;
    satiraGit(model_->kartEkle(stokId, d.text(QStringLiteral("STOKKOD")), d.text(QStringLiteral("STOKISIM"))));
}

// The two lookups differ in picker and flag: F2 opens sec_stokmiktarli with the text, Enter goes
// through sec_stok. Without a positive id the list stays as it is.
void Tkartozelfiyatlandirmafrm::kodBul(const QString& metin, bool listeyle)
{
    const qint64 id = listeyle ? sec_stokmiktarli(metin, false) : sec_stok(metin, true);
    if (id > 0)
        kartEkle(id);
}

void Tkartozelfiyatlandirmafrm::satirEkle()
{
    const qint64 id = sec_stok(QString(), false);
    if (id > 0)
        kartEkle(id);
}

void Tkartozelfiyatlandirmafrm::satirSil()
{
    // Without a current cell the row is -1, and on the placeholder it is the last one; the model
    // refuses both and the message follows.
    const int satir = grid->currentIndex().row();
    if (!model_->satirSil(satir)) {
        scm_mesaj_kritikdur(QStringLiteral("Giriş Seçilmedi ya da Liste Boş"));
        return;
    }
    // The row that moved up takes the focus. With three cards, removing row 2 leaves the
    // placeholder at 2, and qMin(2, 2) puts the cursor there.
    satiraGit(qMin(satir, model_->yerTutucu()));
}

// An empty text means there is nothing to ask about.
QString Tkartozelfiyatlandirmafrm::kapatmaSorusu() const
{
    return model_->degisti() ? QStringLiteral("Özel fiyat değişiklikleri kaydedilmedi. Yine de çıkılsın mı?") : QString();
}

// Typed prices and removed cards are the clerk's work: a close asks before it drops them, a
// price still being typed included.
void Tkartozelfiyatlandirmafrm::closeEvent(QCloseEvent* event)
{
    // The open editor has to be posted before degisti is asked, since that compares only what is
    // in the model; the flag is then set before the base class handles the close.
    kodHucresi_->bitir();
    setDegisiklikVar(model_->degisti());
    RecordWindow::closeEvent(event);
}

// Returns whether the list was written. The wait display and the stopped repainting are both
// undone before a message appears, on success and on failure alike.
bool Tkartozelfiyatlandirmafrm::kaydet()
{
    // A price still being typed goes into the model first, otherwise the save would miss it.
    kodHucresi_->bitir();
    scm_bekleme_goster();
    const int satir = grid->currentIndex().row();
    grid->setUpdatesEnabled(false);
    SpecialPrices sp(c_);
    // Only the clerk's changes since the load: another user's writes meanwhile stay.
    const bool ok = sp.cariKaydet(cariId_, model_->satirlar(), &model_->yuklenen());
    // Only a successful save is reported to the model. After a failure the loaded list remains the
    // base of comparison, so the changes still count as unsaved and a close asks about them.
    if (ok)
        model_->kaydedildi();
    satiraGit(satir);
    grid->setUpdatesEnabled(true);
    scm_bekleme_kapat();
    if (ok)
        scm_mesaj2_tamam(QStringLiteral("Özel Fiyat Değerleri Kaydedildi"), 1, this);
    else if (!sp.hata().isEmpty())
        scm_mesaj_kritikdur(sp.hata());
    return ok;
}

} // namespace pricing
