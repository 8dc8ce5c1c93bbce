// The board's pages over the lists of HatirlatmaListeleri; every grid colours its odd rows.
#include "hatirlatmafrm.h"

#include "bind_scm.h"
#include "client_context.h"
#include "db_error.h"
#include "form_openers.h"
#include "formliste.h"

#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "ui/date_field.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace core {
namespace {

using Sayfa = HatirlatmaListeleri::Sayfa;

// The trailing number is the same colour with red in the lowest byte: 211*65536 + 224*256 + 226 =
// 13885666.
const QColor kTekSatir(226, 224, 211); // 13885666

// The field is a column name of the dataset the page will show. An amount column (`tutar`) gets
// two decimals and thousands grouping; the others keep the defaults of ColumnDef.
grid::ColumnDef sutun(const char* alan, const char* baslik, int genislik, bool tutar = false)
{
    grid::ColumnDef c;
    c.field = QLatin1String(alan);
    c.caption = QString::fromUtf8(baslik);
    c.width = genislik;
    if (tutar) {
        c.decimals = 2;
        c.thousands = true;
    }
    return c;
}

// The field names must match what HatirlatmaListeleri::doldur selects or builds. Genel leaves out
// the summary's NO column, which only ozetCiftTik reads, and Notlar leaves out ID, which
// notCiftTik reads from the dataset.
QList<grid::ColumnDef> sutunlar(Sayfa sayfa)
{
    switch (sayfa) {
    case HatirlatmaListeleri::Genel:
        return {sutun("A", "Açıklama", 300), sutun("B", "Borç", 110, true), sutun("C", "Alacak", 110, true)};
    case HatirlatmaListeleri::Notlar:
        return {sutun("TARIH", "Tarih", 80), sutun("ACIKLAMA", "Açıklama", 300), sutun("BORC", "Borç", 100, true),
                sutun("ALACAK", "Alacak", 100, true)};
    // The four cheque and promissory note pages share one layout because their SQL names CEKNO and
    // SENETNO alike as EVRAKNO.
    default:
        return {sutun("TARIH", "Tarih", 80), sutun("ACIKLAMA", "Açıklama", 300), sutun("EVRAKNO", "Çek No", 100),
                sutun("TUTAR", "Tutar", 100, true)};
    }
}

// Indexed by Sayfa, so the order must stay that of the enum: 0 is Genel, 5 is Notlar.
const char* const kSayfaAdlari[] = {"Genel", "Firma Çekleri", "Müşteri Çekleri", "Firma Senetleri",
                                    "Müşteri Senetleri", "Hatırlatma Notları"};

} // namespace

Thatirlatmafrm::Thatirlatmafrm(QWidget* parent)
    : QWidget(parent, Qt::Window), listeler_(ClientContext::current()->data.FirmaConnection)
{
    setObjectName(QStringLiteral("hatirlatmafrm"));
    setWindowTitle(QStringLiteral("Hatırlatmalar"));
    // Closing frees the window, so callbacks that may run later hold it through a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* ust = new QHBoxLayout;
    geriButon = new QPushButton(QStringLiteral("<"), this);
    ileriButon = new QPushButton(QStringLiteral(">"), this);
    for (QPushButton* b : {geriButon, ileriButon})
        b->setFixedWidth(28);
    tarihEdit = new ui::DateField(this);
    tarihEdit->setObjectName(QStringLiteral("DateTimePicker1"));
    tarihEdit->setCalendarPopup(true);
    tarihEdit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    raporButon = new QPushButton(QStringLiteral("Rapor"), this);
    kapatButon = new QPushButton(QStringLiteral("Kapat"), this);
    ust->addWidget(geriButon);
    ust->addWidget(tarihEdit);
    ust->addWidget(ileriButon);
    ust->addStretch(1);
    ust->addWidget(raporButon);
    ust->addWidget(kapatButon);

    sayfalar = new QTabWidget(this);
    // The loop index serves as Sayfa value, array slot and tab position at once. ozetCiftTik and
    // listeleriYenile switch tabs by that number, so the tabs must be added in enum order.
    for (int i = 0; i < 6; ++i) {
        const auto sayfa = Sayfa(i);
        auto* model = new grid::GridModel(this);
        model->setColumns(sutunlar(sayfa));
        // Rows count from 0 here, so rows 0, 2 and 4 are coloured, the odd ones when counted from
        // 1.
        model->setRowBackground([](int satir, int, int) { return satir % 2 == 0 ? kTekSatir : QColor(Qt::white); });
        // Created without a parent: addTab takes the grid over, or for Notlar the layout of the
        // page that wraps it below the button.
        auto* g = new grid::GridView;
        g->setGridModel(model);
        modeller_[i] = model;
        gridler_[i] = g;
        QWidget* yer = g;
        if (sayfa == HatirlatmaListeleri::Notlar) {
            yer = new QWidget;
            auto* dikey = new QVBoxLayout(yer);
            dikey->setContentsMargins(0, 0, 0, 0);
            yeniNotButon = new QPushButton(QStringLiteral("Yeni Hatırlatma Notu"), yer);
            auto* satir = new QHBoxLayout;
            satir->addWidget(yeniNotButon);
            satir->addStretch(1);
            dikey->addLayout(satir);
            dikey->addWidget(g, 1);
        }
        sayfalar->addTab(yer, QString::fromUtf8(kSayfaAdlari[i]));
    }
    auto* dikey = new QVBoxLayout(this);
    dikey->addLayout(ust);
    dikey->addWidget(sayfalar, 1);
    resize(780, 440);

    connect(geriButon, &QPushButton::clicked, this, [this] { gunKaydir(-1); });
    connect(ileriButon, &QPushButton::clicked, this, [this] { gunKaydir(1); });
    // A date typed and accepted (Enter, the field left) or picked in the calendar fills the
    // board as the arrows do; the day already shown is not read again.
    connect(tarihEdit, &QDateEdit::editingFinished, this, &Thatirlatmafrm::yeniTarihiGoster);
    // Queued: the picker takes the calendar's day first.
    for (auto sinyal : {&QCalendarWidget::clicked, &QCalendarWidget::activated})
        connect(tarihEdit->calendarWidget(), sinyal, this, &Thatirlatmafrm::yeniTarihiGoster, Qt::QueuedConnection);
    connect(kapatButon, &QPushButton::clicked, this, &QWidget::close);
    connect(raporButon, &QPushButton::clicked, this,
            [this] { ClientContext::current()->openers.sabitrapor_hatirlatmalar(this); });
    connect(yeniNotButon, &QPushButton::clicked, this, &Thatirlatmafrm::yeniNot);
    connect(gridler_[HatirlatmaListeleri::Genel], &QAbstractItemView::doubleClicked, this, &Thatirlatmafrm::ozetCiftTik);
    // An empty list answers a double-click too, so the click is taken from the viewport.
    gridler_[HatirlatmaListeleri::Notlar]->viewport()->installEventFilter(this);
    // Paired with formliste_kaldir in the destructor.
    formliste_ekle(this);
}

Thatirlatmafrm::~Thatirlatmafrm()
{
    // The lists are a member and die before the base class deletes the child models, so the models
    // must let go of them in this body.
    formliste_kaldir(this);
    // The models go with the window after the grids that show them.
    for (grid::GridModel* m : modeller_)
        m->setDataset(nullptr);
}

// Returning true ends the event here, so the notes grid does not handle the double-click as well.
bool Thatirlatmafrm::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() == QEvent::MouseButtonDblClick && nesne == gridler_[HatirlatmaListeleri::Notlar]->viewport()) {
        notCiftTik();
        return true;
    }
    return QWidget::eventFilter(nesne, olay);
}

QDate Thatirlatmafrm::tarih() const { return tarihEdit->date(); }

// The picker is set first because listeleriYenile takes the day from it. The board is filled even
// when that day was already shown.
void Thatirlatmafrm::tarihAc(bool, const QDate&, const QDate& ikinciTarih)
{
    tarihEdit->setDate(ikinciTarih);
    listeleriYenile();
    show();
    raise();
    activateWindow();
}

// Detaches the models, reads the lists, then attaches them again, so no grid looks at a dataset
// while doldur replaces it.
void Thatirlatmafrm::listeleriYenile()
{
    for (grid::GridModel* m : modeller_)
        m->setDataset(nullptr);
    // Noted before the read: if the picker reports its date again while the error message is open,
    // yeniTarihiGoster finds the same day and starts no second read.
    gosterilenTarih_ = tarih();
    try {
        listeler_.doldur(tarih(), ClientContext::current()->login().kullanici());
    } catch (const DbError& e) {
        scm_mesaj_kritikdur(e.message());
    }
    // Runs after a failed read too. doldur replaces the lists only once every query has succeeded,
    // so the models then get the rows held before.
    modeller_[HatirlatmaListeleri::Genel]->setDataset(&listeler_.ozet());
    for (int i = 1; i < 6; ++i)
        modeller_[i]->setDataset(&listeler_.liste(Sayfa(i)));
    for (grid::GridView* g : gridler_)
        g->applyColumns();
    // Each refresh returns to the summary, also the one that follows a note saved from the Notlar
    // page.
    sayfalar->setCurrentIndex(HatirlatmaListeleri::Genel);
}

// Works on calendar days, so one step forward from 31.01 gives 01.02. The refresh is called
// directly rather than left to the picker's signals.
void Thatirlatmafrm::gunKaydir(int gun)
{
    tarihEdit->setDate(tarih().addDays(gun));
    listeleriYenile();
}

// One choice can arrive more than once, as Enter and then leaving the field, or as both calendar
// signals. The comparison lets only the first one read.
void Thatirlatmafrm::yeniTarihiGoster()
{
    if (tarih() != gosterilenTarih_)
        listeleriYenile();
}

void Thatirlatmafrm::ozetCiftTik()
{
    const int satir = gridler_[HatirlatmaListeleri::Genel]->currentSourceRow();
    if (satir < 0)
        return;
    // doldur numbers the summary rows 1 to 5 in the order of the list pages, so NO is also the tab
    // index: the third row, "Firma Senetleri", opens tab 3.
    const int no = int(db::Dataset::toInteger(listeler_.ozet().allRows().at(satir).value(0)));
    if (no >= 1 && no <= 5)
        sayfalar->setCurrentIndex(no);
}

// The board refreshes after the card saved or deleted, while the board is still open.
void Thatirlatmafrm::notCiftTik()
{
    // The row comes from the grid's current row, not from the position of the click. An empty list
    // and a missing selection get the same message.
    const db::Dataset& notlar = listeler_.liste(HatirlatmaListeleri::Notlar);
    const int satir = gridler_[HatirlatmaListeleri::Notlar]->currentSourceRow();
    if (notlar.recordCount() == 0 || satir < 0) {
        scm_mesaj_kritikdur(QStringLiteral("Giriş Seçilmedi ya da Liste Boş"));
        return;
    }
    const qint64 id = db::Dataset::toInteger(notlar.allRows().at(satir).value(notlar.fieldIndex(QStringLiteral("ID"))));
    // The board may be closed and freed while the card is open; the QPointer is then null and the
    // refresh is skipped.
    QPointer<Thatirlatmafrm> ben(this);
    hatirlatmatanim_kartac(id, [ben] {
        if (ben)
            ben->listeleriYenile();
    });
}

// The new note takes the day in the picker at the moment of the click. The refresh is guarded as
// in notCiftTik.
void Thatirlatmafrm::yeniNot()
{
    QPointer<Thatirlatmafrm> ben(this);
    hatirlatmatanim_ac(
        [ben] {
            if (ben)
                ben->listeleriYenile();
        },
        tarih());
}

} // namespace core
