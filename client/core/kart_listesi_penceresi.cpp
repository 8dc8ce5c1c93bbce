// The card list window base over the shared list pieces of liste_araclari.
#include "kart_listesi_penceresi.h"

#include "bind_scm.h"
#include "formliste.h"
#include "liste_araclari.h"
#include "query.h"
#include "u_genel_bilgi.h"

#include "grid/column_def.h"
#include "grid/grid_model.h"
#include "grid/group_model.h"
#include "grid/group_view.h"

#include <QFont>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace core {

// Runs the common part of a card list window: models, frame, popup items, keys, live filter and
// find, while the derived window supplies the data and the card actions. The derived class also
// sets gorunum before cerceveKur and menu before listeOgeleriniEkle, as the base creates neither.
// aramaUygula and mevcutId identify a card by its source row in the model, not by its shown
// position, which filtering and grouping change.
KartListesiPenceresi::KartListesiPenceresi(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

KartListesiPenceresi::~KartListesiPenceresi()
{
    formliste_kaldir(this);
    // The members, liste_ among them, are destroyed before the QObject base deletes the child
    // model, so the model lets go of its dataset first. model is null when modelleriKur never ran.
    if (model)
        model->setDataset(nullptr);
}

void KartListesiPenceresi::modelleriKur(const QList<grid::ColumnDef>& sutunlar, const QString& kodAlani)
{
    model = new grid::GridModel(this);
    model->setColumns(sutunlar);
    model->setBaseFont(QFont(QStringLiteral("Arial")));
    gruplar = new grid::GroupModel(model, this);
    const int kod = model->defColumnOfField(kodAlani);
    gruplar->setSummary(kod, grid::SummaryPosition::Footer, grid::Summary::Count);
    gruplar->setSummaryFormat(kod, QString::fromUtf8("Kart Sayısı : ,0"));
}

QAction* KartListesiPenceresi::oge(QMenu* m, const char* metin, const std::function<void()>& islev,
                                   const QKeySequence& tus)
{
    return menuOgesi(this, m, QString::fromUtf8(metin), islev, tus);
}

void KartListesiPenceresi::cerceveKur(QWidget* izgara)
{
    // The lambdas read menu and call the virtuals when they fire, not here, so menu may still be
    // null at this point.
    kartListesiGorunumu(
        gorunum, [this](const QPoint& yer) { menu->popup(yer); }, [this] { kartTanimi(); }, [this] { aramaUygula(); });
    const KartListesiCercevesi c = kartListesiCercevesiKur(this, izgara, gorunum);
    aramaEdit = c.aramaEdit;
    aramaKapsami = c.aramaKapsami;
    excelButon = c.excelButon;
    kapatButon = c.kapatButon;
    connect(aramaEdit, &QLineEdit::textChanged, this, [this] { aramaUygula(); });
    connect(excelButon, &QPushButton::clicked, this, [this] { exceleKaydet(); });
    resize(1000, 600);
}

void KartListesiPenceresi::pencereyiBagla()
{
    installEventFilter(this);
    // findChildren goes through all levels but finds just the widgets present now; one created
    // later does not pass its keys through eventFilter.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    formliste_ekle(this);
}

void KartListesiPenceresi::listeOgeleriniEkle(const QString& yeniKartMetni)
{
    menu->addSeparator();
    oge(menu, "Ara", [this] { ara(); }, QKeySequence(Qt::CTRL | Qt::Key_F));
    oge(menu, "Sonrakini Bul", [this] { sonrakiniBul(); }, QKeySequence(Qt::Key_F3));
    oge(menu, "Öncekini Bul", [this] { oncekiniBul(); }, QKeySequence(Qt::SHIFT | Qt::Key_F3));
    menu->addSeparator();
    oge(menu, "Yenile", [this] { listeyiYenile(); }, QKeySequence(Qt::Key_F6));
    // The caption comes as a QString, so this calls menuOgesi directly; oge takes UTF-8 char text.
    menuOgesi(this, menu, yeniKartMetni, [this] { yeniKart(); }, QKeySequence(Qt::Key_F7));
    oge(menu, "Kolonları Düzenle", [this] { kolonlariDuzenle(); });
}

void KartListesiPenceresi::listeAc()
{
    // With the text empty, F3 and Shift+F3 do nothing until a new find.
    bulMetni_.clear();
    listeyiYenile();
    showMaximized();
    raise();
    activateWindow();
}

// Handles three keys ahead of the focused widget and passes the rest on. A key that could be a
// shortcut arrives twice: first as ShortcutOverride, which is accepted so that no shortcut takes
// it, then as the KeyPress that does the work.
bool KartListesiPenceresi::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() != QEvent::KeyPress && olay->type() != QEvent::ShortcutOverride)
        return QWidget::eventFilter(nesne, olay);
    auto* k = static_cast<QKeyEvent*>(olay);
    const bool ctrl = k->modifiers() & Qt::ControlModifier;
    const bool tabTusu = k->key() == Qt::Key_Tab && ctrl;
    // Ctrl+Shift+H is left alone.
    const bool hesapTusu = k->key() == Qt::Key_H && ctrl && !(k->modifiers() & Qt::ShiftModifier);
    // Enter counts when the grid itself receives it; in the search field or on a button it keeps
    // its usual effect.
    const bool enter = (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && nesne == gorunum;
    if (!tabTusu && !hesapTusu && !enter)
        return QWidget::eventFilter(nesne, olay);
    if (olay->type() == QEvent::ShortcutOverride) {
        olay->accept(); // the key comes here as a key press, before any shortcut
        return true;
    }
    // On a group row Enter goes on to the view instead of opening a card.
    if (tabTusu)
        formliste_sec();
    else if (hesapTusu)
        hesapmakinesi_ac(false, nullptr);
    else if (gruplar->rowKind(gorunum->currentRow()) == grid::RowKind::Group)
        return QWidget::eventFilter(nesne, olay);
    else
        kartTanimi();
    return true;
}

// The filter rebuilds the rows: the current card stays current while it passes, otherwise the
// first listed card becomes current, so Enter and the menu act on a row the clerk sees.
void KartListesiPenceresi::aramaUygula()
{
    // Taken before the filter runs, because the rebuild can move or drop the current row.
    const int onceki = gorunum->currentSourceRow();
    canliSuzgecUygula(aramaEdit, model);
    // A false result means the earlier card did not pass the filter, so the first row is tried
    // below.
    if (onceki >= 0 && gorunum->setCurrentSourceRow(onceki))
        return;
    if (model->rowCount() > 0)
        gorunum->setCurrentSourceRow(model->sourceRow(0));
}

int KartListesiPenceresi::mevcutKaynak() const { return gorunum->currentSourceRow(); }

qint64 KartListesiPenceresi::mevcutId() const
{
    const int k = mevcutKaynak();
    return k < 0 ? 0 : db::Dataset::toInteger(model->value(k, QStringLiteral("ID")));
}

bool KartListesiPenceresi::mevcutKartVar()
{
    if (mevcutId() != 0)
        return true;
    scm_mesaj_kritikdur(QString::fromUtf8("Giriş Seçilmedi ya da Liste Boş"));
    return false;
}

QString KartListesiPenceresi::deger(int kaynak, const char* alan) const
{
    return kaynak < 0 ? QString() : model->text(kaynak, QLatin1String(alan));
}

void KartListesiPenceresi::bul(int yon)
{
    // yon is 0 for the first match, 1 for the next and 2 for the previous one.
    listedeBul(*liste_, gorunum, bulMetni_, yon, this, [this] { aramaUygula(); });
}

void KartListesiPenceresi::ara()
{
    // Cancelling keeps the earlier find text, so F3 goes on with it; confirming an empty text
    // clears it.
    if (!scm_metinsecim(QStringLiteral("Arama Metni Girin"), QString()))
        return;
    bulMetni_ = scm_ver_metinsecim_sonuc();
    if (!bulMetni_.isEmpty())
        bul(0);
}

void KartListesiPenceresi::sonrakiniBul()
{
    if (!bulMetni_.isEmpty())
        bul(1);
}

void KartListesiPenceresi::oncekiniBul()
{
    if (!bulMetni_.isEmpty())
        bul(2);
}

} // namespace core
