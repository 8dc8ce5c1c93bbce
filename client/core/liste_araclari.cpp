// The list windows' shared pieces over the platform grid model and VELT_SCM's chooser.
#include "liste_araclari.h"

#include "bind_scm.h"
#include "u_genel_arama.h"

#include "db/dataset.h"
#include "grid/grid_model.h"
#include "grid/group_view.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

namespace core {

// Builds the search line, the grid and the bottom buttons into the window and hands back pointers
// to the new widgets, which the window owns as their parent. Only the close button is connected
// here; the search field and the export button are left for the caller to connect.
KartListesiCercevesi kartListesiCercevesiKur(QWidget* pencere, QWidget* izgara, QWidget* ilkOdak)
{
    KartListesiCercevesi c;
    auto* dikey = new QVBoxLayout(pencere);
    auto* ust = new QHBoxLayout;
    ust->addWidget(new QLabel(QStringLiteral("Arama"), pencere));
    c.aramaEdit = new QLineEdit(pencere);
    c.aramaEdit->setObjectName(QStringLiteral("aramaEdit"));
    c.aramaEdit->setAutoFillBackground(true);
    ust->addWidget(c.aramaEdit, 1);
    c.aramaKapsami = new QComboBox(pencere);
    c.aramaKapsami->addItem(QString::fromUtf8("Tüm Görünen Kolonlar"));
    ust->addWidget(c.aramaKapsami);
    dikey->addLayout(ust);
    dikey->addWidget(izgara, 1);
    auto* alt = new QHBoxLayout;
    c.excelButon = new QPushButton(QStringLiteral("Excel'e Kaydet"), pencere);
    c.kapatButon = new QPushButton(QStringLiteral("Kapat"), pencere);
    alt->addWidget(c.excelButon);
    alt->addStretch(1);
    alt->addWidget(c.kapatButon);
    dikey->addLayout(alt);
    QObject::connect(c.kapatButon, &QPushButton::clicked, pencere, &QWidget::close);
    // Tab goes from the search text to its scope and then to ilkOdak. Qt needs the widgets of a
    // tab order in one window, so this comes after the layout has taken the grid in.
    QWidget::setTabOrder(c.aramaEdit, c.aramaKapsami);
    QWidget::setTabOrder(c.aramaKapsami, ilkOdak);
    return c;
}

// The callbacks are copied into connections that last as long as the view, so whatever they
// capture must live that long too.
void kartListesiGorunumu(grid::GroupTableView* gorunum, const std::function<void(const QPoint&)>& menuAc,
                         const std::function<void()>& kartAc, const std::function<void()>& suzgec)
{
    gorunum->setObjectName(QStringLiteral("cgrid"));
    gorunum->setEmptyText(QStringLiteral("<Listelenecek Veri Yok>"));
    gorunum->setSelectionBehavior(QAbstractItemView::SelectRows);
    gorunum->setSelectionMode(QAbstractItemView::ExtendedSelection);
    gorunum->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gorunum->setFooterVisible(true);
    QFont baslik(QStringLiteral("Arial"));
    baslik.setBold(true);
    gorunum->horizontalHeader()->setFont(baslik);
    gorunum->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the menu position in viewport coordinates, so it is mapped through the
    // viewport; mapping through the view itself would shift the menu by the header's size.
    QObject::connect(gorunum, &QWidget::customContextMenuRequested, gorunum,
                     [gorunum, menuAc](const QPoint& yer) { menuAc(gorunum->viewport()->mapToGlobal(yer)); });
    QObject::connect(gorunum, &QAbstractItemView::doubleClicked, gorunum, [kartAc] { kartAc(); });
    baslikMenusuBagla(gorunum, suzgec);
}

QAction* menuOgesi(QWidget* pencere, QMenu* menu, const QString& metin, const std::function<void()>& islev,
                   const QKeySequence& tus)
{
    QAction* a = menu->addAction(metin);
    QObject::connect(a, &QAction::triggered, pencere, [islev] { islev(); });
    // The action is also added to the window because a shortcut held only by a closed menu would
    // not fire. The context limits it to focus inside this window, so another window may use the
    // same key. The menu still owns the action, so the shortcut lasts only as long as the menu.
    if (!tus.isEmpty()) {
        a->setShortcut(tus);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        pencere->addAction(a);
    }
    return a;
}

QString kartSatiri(const QString& kod, const QString& isim) { return u'(' + kod + QStringLiteral(") ") + isim; }

// The search covers the columns visible at the time of the call, so it has to run again after a
// column is shown or hidden.
void canliSuzgecUygula(QLineEdit* alan, grid::GridModel* model)
{
    QList<int> gorunen;
    for (int d = 0; d < model->columns().size(); ++d)
        if (model->columns()[d].visible)
            gorunen << d;
    const QString metin = alan->text();
    model->setSearch(metin, gorunen, grid::GridModel::Match::TurkishIgnoreCase);
    // Judged after setSearch, since the row count must be the filtered one. A list that is empty
    // with no search text keeps the white field.
    const bool hicbiri = !metin.isEmpty() && model->rowCount() == 0;
    QPalette p = alan->palette();
    p.setColor(QPalette::Base, hicbiri ? QColor(219, 116, 111) : QColor(Qt::white));
    alan->setPalette(p);
}

QMenu* suzgecliKolonMenusu(grid::GroupTableView* gorunum, const std::function<void()>& suzgec)
{
    QMenu* menu = gorunum->columnMenu();
    // Connected after the view's own handler, so the filter sees the column's new state.
    for (QAction* a : menu->actions())
        QObject::connect(a, &QAction::toggled, menu, [suzgec] {
            // The filter callback is optional; calling an empty std::function would throw.
            if (suzgec)
                suzgec();
        });
    return menu;
}

void baslikMenusuBagla(grid::GroupTableView* gorunum, const std::function<void()>& suzgec)
{
    QHeaderView* baslik = gorunum->horizontalHeader();
    // Drops whatever handlers the header's menu signal already had, so one right click opens one
    // menu, and a repeated call replaces the earlier binding instead of adding to it.
    QObject::disconnect(baslik, &QWidget::customContextMenuRequested, nullptr, nullptr);
    QObject::connect(baslik, &QWidget::customContextMenuRequested, gorunum, [gorunum, baslik, suzgec](const QPoint& yer) {
        suzgecliKolonMenusu(gorunum, suzgec)->popup(baslik->mapToGlobal(yer));
    });
}

// The entries in ogeler and the columns in sutunlar must run in the same order, as the mask has
// one character for each column. With columns 0, 2 and 5 and only 2 hidden, the chooser gets
// "101"; the answer "011" hides 0 and shows 2 and 5. An empty answer changes nothing, and columns
// past the end of a short answer are hidden.
bool kolonlariSec(grid::GridModel* model, const QStringList& ogeler, const QList<int>& sutunlar)
{
    QString maske;
    for (int d : sutunlar)
        maske += model->columns().value(d).visible ? u'1' : u'0';
    const QString cevap = scm_coklusecim(ogeler, maske);
    if (cevap.isEmpty())
        return false;
    for (int i = 0; i < sutunlar.size(); ++i)
        model->setColumnVisible(sutunlar[i], i < cevap.size() && cevap.at(i) == u'1');
    return true;
}

bool listedeBul(db::Dataset& liste, grid::GroupTableView* gorunum, const QString& metin, int yon, QWidget* sahip,
                const std::function<void()>& suzgec)
{
    grid::GridModel* model = gorunum->gridModel();
    // The search runs on the dataset's own cursor, so that cursor is first brought to the row
    // selected in the view, or to the first record when none is selected.
    const int baslangic = gorunum->currentSourceRow();
    if (baslangic >= 0)
        liste.moveTo(baslangic);
    else
        liste.first();
    bool bulundu = false;
    switch (yon) {
    case 0: bulundu = arama_ilk(liste, model, metin, sahip); break;
    case 1: bulundu = arama_sonraki(liste, model, metin, sahip); break;
    default: bulundu = arama_onceki(liste, model, metin, sahip); break;
    }
    // The filter runs before the target row is revealed, because it can change which rows are on
    // show. It must leave the dataset's cursor where it is, since the found record is read from
    // there next.
    if (suzgec)
        suzgec();
    const int hedef = bulundu ? liste.recNo() : baslangic;
    // A failed search goes back to the starting row; if there was none, or the row cannot be
    // revealed, the first row becomes current.
    if (hedef < 0 || !gorunum->revealSourceRow(hedef))
        gorunum->setCurrentRow(0);
    return bulundu;
}

// The cards come out in the order of kaynaklar, repeats included, and satir is called with the
// source row, not the row on display.
QList<TopluKart> topluKartlar(const grid::GridModel& model, const QList<int>& kaynaklar,
                              const std::function<QString(int)>& satir)
{
    QList<TopluKart> out;
    for (int k : kaynaklar)
        out << TopluKart{db::Dataset::toInteger(model.value(k, QStringLiteral("ID"))),
                         int(db::Dataset::toInteger(model.value(k, QStringLiteral("SM")))), satir(k)};
    return out;
}

namespace {
// Watches one widget's key presses for Enter.
class EnterSuzgeci : public QObject {
public:
    EnterSuzgeci(QWidget* izgara, std::function<void()> komut) : QObject(izgara), komut_(std::move(komut)) {}
    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        if (olay->type() == QEvent::KeyPress) {
            const int tus = static_cast<QKeyEvent*>(olay)->key();
            if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
                komut_();
                // Returning true keeps the key from the grid, so Enter runs the command and
                // nothing else.
                return true;
            }
        }
        return QObject::eventFilter(nesne, olay);
    }

private:
    std::function<void()> komut_;
};
} // namespace

void enterKomutu(QWidget* izgara, std::function<void()> komut)
{
    // The grid owns the filter as its parent. Qt asks the filter installed last first, so after a
    // second call the newer command takes Enter and the older one no longer runs.
    izgara->installEventFilter(new EnterSuzgeci(izgara, std::move(komut)));
}

// An open window is brought forward with the range it already has, without asking again. Otherwise
// the result is the window built by yap, or null when the date choice is cancelled, so the caller
// must expect null.
QWidget* tarihAralikliListeAc(QWidget* acik, const std::function<QWidget*(const QDate& ilk, const QDate& son)>& yap)
{
    if (acik) {
        acik->show();
        acik->raise();
        acik->activateWindow();
        return acik;
    }
    const QDate bugun = QDate::currentDate();
    if (!scm_tariharaliksecim(QString::fromUtf8("Tarih Aralığı Belirtin"), bugun, bugun))
        return nullptr;
    // The two dates are read from the chooser only after it was confirmed.
    return yap(scm_ver_tariharalik_ilktarih(), scm_ver_tariharalik_sontarih());
}

} // namespace core
