// Account picker window: the list is read when it opens and when the criterion changes; typing
// only filters the rows read. Debtor rows are drawn red, the others blue, as the legend says.
#include "chseckucukfrm.h"

#include "carikartdetayfrm.h"
#include "client_context.h"
#include "formlar.h"
#include "mesaj2frm.h"
#include "mesajfrm.h"
#include "yerel_dialog_sonuclari.h"

#include "grid/grid_view.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

namespace core {
namespace {

// Lets the user pick an account and returns its ID, or 0 when none was chosen. cariSec first tries
// the quick look-up and shows the window only when that gives no single account. While the window
// is open, liste_ holds the rows: a change of criterion reads them again through listeyiAc, and a
// change of text filters them. Both remember the selected account beforehand and return to it if
// it is still visible. The choice travels as a negative dialog result, which cariSec turns back
// into the ID.
const QColor kMavi(0, 0, 255), kKirmizi(255, 0, 0);
const QString kBosListe = QStringLiteral("Giriş seçilmedi ya da liste boş");

// Draws a row's text in the legend's colour of its balance side.
class BakiyeRengi : public QStyledItemDelegate {
public:
    BakiyeRengi(CariListesi& liste, QObject* ust) : QStyledItemDelegate(ust), liste_(liste) {}
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        // The base call fills the option, palette included, so the colours are set after it or
        // they would be overwritten.
        QStyledItemDelegate::initStyleOption(o, i);
        // The index counts visible rows; under a filter these differ from the source rows borclu
        // expects. A zero balance is no debit and is drawn blue.
        const QColor renk = liste_.borclu(liste_.model().sourceRow(i.row())) ? kKirmizi : kMavi;
        o->palette.setColor(QPalette::Text, renk);
        // A lighter shade of the same colour, so the side can still be told on the selected row.
        o->palette.setColor(QPalette::HighlightedText, renk.lighter(170));
    }

private:
    CariListesi& liste_;
};

QLabel* lejant(const QString& metin, const QColor& renk)
{
    auto* l = new QLabel(metin);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, renk);
    l->setPalette(p);
    return l;
}

} // namespace

Tchseckucukfrm::Tchseckucukfrm(QWidget* parent)
    : YerelDialog("Tchseckucukfrm", QStringLiteral("Cari Kart Seç"), false, parent)
{
    kriterLabel = new QLabel(this);
    QFont kalin = kriterLabel->font();
    kalin.setBold(true);
    kriterLabel->setFont(kalin);
    e1 = new QLineEdit(this);
    e1->setObjectName(QStringLiteral("e1"));
    oncekiButon = new QPushButton(QStringLiteral("Önceki Kriter (CTRL+<)"), this);
    sonrakiButon = new QPushButton(QStringLiteral("Sonraki Kriter (CTRL+>)"), this);
    DBGrid1 = new grid::GridView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // The model belongs to liste_ and stays the same; ac and kapat change just the dataset beneath
    // it, so this is set once.
    DBGrid1->setGridModel(&liste_.model());
    DBGrid1->setItemDelegate(new BakiyeRengi(liste_, DBGrid1));
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    PopupMenu1 = new QMenu(this);
    connect(PopupMenu1->addAction(QStringLiteral("Hareket Ayrıntısı")), &QAction::triggered, this,
            &Tchseckucukfrm::hareketAyrintisi);
    connect(PopupMenu1->addAction(QStringLiteral("Cari Kart Detayı")), &QAction::triggered, this,
            &Tchseckucukfrm::kartDetayi);
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& yer) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(yer)); });

    auto* ust = new QHBoxLayout;
    ust->addWidget(kriterLabel);
    ust->addWidget(e1, 1);
    ust->addWidget(oncekiButon);
    ust->addWidget(sonrakiButon);
    auto* alt = new QHBoxLayout;
    alt->addWidget(lejant(QStringLiteral("Borçsuz ya da Alacaklı Hesaplar"), kMavi));
    alt->addSpacing(20);
    alt->addWidget(lejant(QStringLiteral("Borçlu Hesaplar"), kKirmizi));
    alt->addStretch();
    auto* dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(6, 6, 6, 6);
    dikey->addLayout(ust);
    dikey->addWidget(DBGrid1, 1);
    dikey->addLayout(alt);
    resize(640, 420);

    connect(oncekiButon, &QPushButton::clicked, this, [this] { kriterDegistir(-1); });
    connect(sonrakiButon, &QPushButton::clicked, this, [this] { kriterDegistir(1); });
    connect(e1, &QLineEdit::textChanged, this, [this](const QString& metin) {
        // Taken before the filter changes, because the visible rows shift. If the account is
        // filtered out, the first visible row becomes current, so Enter has a row to choose.
        const qint64 secili = seciliHesap();
        liste_.suz(metin);
        if (!DBGrid1->setCurrentSourceRow(liste_.satirBul(secili)))
            DBGrid1->setCurrentViewRow(0);
    });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, &Tchseckucukfrm::sec);
}

Tchseckucukfrm::~Tchseckucukfrm() = default;

qint64 Tchseckucukfrm::cariSec(int ust, int sol, int tur, const QString& metin, bool hizli)
{
    // Drops the rows and text of the previous use. With no query seciliHesap gives 0, so the new
    // list doesn't go back to an account chosen last time.
    liste_.kapat();
    tur_ = tur;
    ClientContext& c = *ClientContext::current();
    // With a single match the ID is returned without showing the window; none or several matches
    // fall through to the list.
    if (hizli && !metin.isEmpty()) {
        if (const qint64 id = CariListesi::hizliBul(c.data2, tur, metin); id != 0)
            return id;
    }
    {
        // Clearing makes the setText below a real change: QLineEdit sends no textChanged for equal
        // text, and the list would stay unfiltered if the same text were still there. The signal
        // is blocked because the list is closed at this point.
        QSignalBlocker sessiz(e1);
        e1->clear();
    }
    listeyiAc(2);
    // A left position of 0 means "centre the window"; the top position is then ignored.
    if (sol != 0)
        move(sol, ust);
    else
        ekranOrtala(this, true, true);
    e1->setText(metin); // the change filters the list
    odakla(e1, true);
    const int sonuc = calistir(yerel::carisec, windowTitle());
    // sec ends the dialog with the negated ID: -57 gives 57. Zero and positive results mean that
    // nothing was chosen.
    return sonuc < 0 ? -qint64(sonuc) : 0;
}

void Tchseckucukfrm::listeyiAc(int kriter)
{
    // Read before ac replaces the rows, since the same account may stand at another row number in
    // the new order.
    const qint64 secili = seciliHesap();
    liste_.ac(ClientContext::current()->data.FirmaConnection, tur_, kriter);
    kriterLabel->setText(CariListesi::kriterBasligi(kriter));
    DBGrid1->applyColumns();
    if (!DBGrid1->setCurrentSourceRow(liste_.satirBul(secili)))
        DBGrid1->setCurrentViewRow(0);
}

void Tchseckucukfrm::kriterDegistir(int adim)
{
    // Steps round the seven criteria; the added 7 keeps the remainder from going negative. From 1
    // back: (0 - 1 + 7) % 7 + 1 = 7; from 7 on: (6 + 1 + 7) % 7 + 1 = 1.
    listeyiAc((liste_.kriter() - 1 + adim + 7) % 7 + 1);
    // The text belonged to the old criterion. Clearing it fires textChanged, which lifts the
    // filter ac has just applied again and keeps the selected account.
    e1->clear();
    e1->setFocus();
}

qint64 Tchseckucukfrm::seciliHesap() const
{
    const int r = DBGrid1->currentSourceRow();
    return r >= 0 ? liste_.id(r) : 0;
}

bool Tchseckucukfrm::bosListeUyarisi()
{
    // True means the warning was shown and the caller has to stop.
    if (seciliHesap() != 0)
        return false;
    mesajfrm().basarisizGoster(kBosListe);
    return true;
}

void Tchseckucukfrm::sec()
{
    if (bosListeUyarisi())
        return;
    // Negative, so that an account can't be confused with the 0 of Escape.
    done(int(-seciliHesap()));
}

void Tchseckucukfrm::hareketAyrintisi()
{
    const qint64 id = seciliHesap();
    if (id == 0) {
        mesaj2frm().basarisizGosterBekle(QStringLiteral("Giriş Seçilmedi ya da Liste Boş"), 1, this);
        return;
    }
    // The picker isn't ended here, so the user can still choose an account afterwards.
    ClientContext::current()->openers.open(QStringLiteral("Tcarihesapfrm.hesapAc"), {id});
}

void Tchseckucukfrm::kartDetayi()
{
    const qint64 id = seciliHesap();
    if (id == 0) {
        mesaj2frm().basarisizGosterBekle(QStringLiteral("Giriş Seçilmedi ya da Liste Boş"), 1, this);
        return;
    }
    carikartdetayfrm().detayGoster(id);
}

bool Tchseckucukfrm::onizlemeTus(QWidget* hedef, QKeyEvent* olay)
{
    const int tus = olay->key();
    // Tested before the search field's own keys; otherwise Ctrl+Left/Right there would reach the
    // line edit, which uses them to jump by word.
    if ((olay->modifiers() & Qt::ControlModifier) && (tus == Qt::Key_Left || tus == Qt::Key_Right)) {
        kriterDegistir(tus == Qt::Key_Right ? 1 : -1);
        return true;
    }
    // Key events of a scrolling view can arrive at the view or at its viewport, so both count as
    // the grid.
    const bool gridde = hedef == DBGrid1 || hedef == DBGrid1->viewport();
    if (hedef == e1) {
        if (tus == Qt::Key_Escape) {
            done(0);
        } else if (enterMi(olay)) {
            sec();
        } else if (tus == Qt::Key_Up || tus == Qt::Key_Down) {
            const int son = liste_.model().rowCount() - 1;
            // Without a current row the start is -1, so Down gives row 0 and Up, from -2, is
            // clamped to 0. With five rows, Down on row 4 stays at 4.
            const int simdi = DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().row() : -1;
            if (son >= 0)
                DBGrid1->setCurrentViewRow(std::clamp(simdi + (tus == Qt::Key_Down ? 1 : -1), 0, son));
            // The arrow moves one row and then hands the focus to the grid, where the following
            // arrows work by themselves.
            DBGrid1->setFocus();
        } else {
            return false;
        }
        return true;
    }
    if (gridde && enterMi(olay)) {
        sec();
        return true;
    }
    // Escape takes two steps from the grid: first back to the search field, then out of the window
    // with result 0.
    if (tus == Qt::Key_Escape) {
        if (gridde)
            e1->setFocus();
        else
            done(0);
        return true;
    }
    return false;
}

} // namespace core
