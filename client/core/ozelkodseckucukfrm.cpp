// Special-code picker: the grid shows one list of stokozelkod; the edit takes the clicked or
// browsed text or whatever is typed, and Enter accepts it as it stands.
#include "ozelkodseckucukfrm.h"

#include "client_context.h"
#include "query.h"
#include "yerel_dialog_sonuclari.h"

#include "grid/grid_view.h"
#include "ui/scripted_form.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace core {
namespace {
// Lets the user pick or type one special code. Each call of ozelKodSec reads the whole stokozelkod
// table, and a row filter leaves only the asked kind in the grid. Clicks, double clicks and the
// keys caught in onizlemeTus all come down to two steps: satiriAl copies the current row's text
// into MaskEdit1, and sec closes the dialog as accepted. The form keeps its query and model
// between calls, so each call has to reset them before showing.
const QString kAciklama = QStringLiteral("ACIKLAMA");
} // namespace

Tozelkodseckucukfrm::Tozelkodseckucukfrm(QWidget* parent)
    : YerelDialog("Tozelkodseckucukfrm", QStringLiteral("Özel Kod Seç"), false, parent)
{
    setFixedSize(330, 340);
    Label1 = new QLabel(this);
    Label1->setGeometry(8, 6, 314, 18);
    QFont kalin = Label1->font();
    kalin.setBold(true);
    Label1->setFont(kalin);
    grid::ColumnDef kisa, aciklama;
    kisa.field = QStringLiteral("KISAISIM");
    kisa.caption = QStringLiteral("Kısa İsim");
    kisa.width = 90;
    aciklama.field = kAciklama;
    aciklama.caption = QStringLiteral("Açıklama");
    aciklama.width = 200;
    model_.setColumns({kisa, aciklama});
    DBGrid1 = new grid::GridView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setGridModel(&model_);
    DBGrid1->setGeometry(8, 28, 314, 264);
    auto* kod = new QLabel(QStringLiteral("Kod"), this);
    kod->setGeometry(8, 304, 30, 22);
    MaskEdit1 = new QLineEdit(this);
    MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    MaskEdit1->setGeometry(42, 302, 280, 24);
    ekranOrtala(this, true, true);

    connect(DBGrid1, &QAbstractItemView::clicked, this, &Tozelkodseckucukfrm::satiriAl);
    // The text is copied before closing because sec only ends the dialog and takes nothing from
    // the grid.
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        satiriAl();
        sec();
    });
}

Tozelkodseckucukfrm::~Tozelkodseckucukfrm() = default;

QString Tozelkodseckucukfrm::baslikAlani(int tur)
{
    // Position is the kind less one: 1-3 are the stock codes, 4-8 the account codes, 9 the invoice
    // code. Kind 6, for example, reads index 5, CHOZELKOD3.
    static const char* const alanlar[] = {"OZELKOD1",   "OZELKOD2",   "OZELKOD3",   "CHOZELKOD1", "CHOZELKOD2",
                                          "CHOZELKOD3", "CHOZELKOD4", "CHOZELKOD5", "FTOZELKOD"};
    return tur >= 1 && tur <= 9 ? QLatin1String(alanlar[tur - 1]) : QString();
}

bool Tozelkodseckucukfrm::ozelKodSec(int tur)
{
    Tdata& data = ClientContext::current()->data;
    // The model lets go of the old query first, since the next assignment destroys it.
    model_.setDataset(nullptr);
    sorgu_ = std::make_unique<Query>(data.FirmaConnection);
    sorgu_->SQL = QStringList{QStringLiteral("SELECT"), QStringLiteral("ok.OZELKODNO,"), QStringLiteral("ok.KISAISIM,"),
                              QStringLiteral("ok.ACIKLAMA"), QStringLiteral("from stokozelkod ok")};
    sorgu_->open();
    // The captions are opened once and then kept, unlike the code list, which is read again on
    // every call.
    if (!data.stokozelkodaciklama.active())
        data.stokozelkodaciklama.open();
    const QString alan = baslikAlani(tur);
    Label1->setText(QStringLiteral("Kriter ") + (alan.isEmpty() ? QString() : data.stokozelkodaciklama.text(alan)));
    model_.setDataset(sorgu_.get());
    const int no = sorgu_->fieldIndex(QStringLiteral("OZELKODNO"));
    const Query* q = sorgu_.get();
    // The filter gets a row's index among all rows read, not its place in the grid. For kind 4 it
    // keeps the rows whose OZELKODNO is 4.
    model_.setRowFilter([q, no, tur](int r) { return db::Dataset::toInteger(q->allRows()[r].value(no)) == tur; });
    // The same form serves every choice, so the text of the previous one must go.
    MaskEdit1->clear();
    odakla(MaskEdit1, false);
    return calistir(yerel::ozelkod, Label1->text()) == kTamam;
}

void Tozelkodseckucukfrm::satiriAl()
{
    // With the filter on, the row's place in the grid differs from its place in the dataset, so
    // the source row is asked for. Without a current row the edit keeps its text.
    const int r = DBGrid1->currentSourceRow();
    if (r >= 0)
        MaskEdit1->setText(model_.text(r, kAciklama));
}

// Accepts without checking the text, so ozelKodSec can return true with MaskEdit1 empty.
void Tozelkodseckucukfrm::sec()
{
    done(kTamam);
}

bool Tozelkodseckucukfrm::onizlemeTus(QWidget* hedef, QKeyEvent* olay)
{
    if (olay->key() == Qt::Key_Escape) {
        done(kIptal);
        return true;
    }
    // A key may arrive for the view itself or for its viewport, which Qt keeps as a separate
    // widget.
    const bool gridde = hedef == DBGrid1 || hedef == DBGrid1->viewport();
    if (enterMi(olay) && (gridde || hedef == MaskEdit1)) {
        // Enter in the grid takes the current row; Enter in the edit leaves the typed text alone.
        if (gridde)
            satiriAl();
        sec();
        return true;
    }
    if (hedef == MaskEdit1 && (olay->key() == Qt::Key_Up || olay->key() == Qt::Key_Down)) {
        const int son = model_.rowCount() - 1;
        const int simdi = DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().row() : -1;
        // An empty list gives -1 here, and std::clamp needs its upper bound not below the lower
        // one.
        if (son >= 0) {
            // With no current row simdi is -1, so Down gives 0 and Up gives -2, clamped to 0. On
            // the last of five rows Down gives 5, clamped back to 4.
            DBGrid1->setCurrentViewRow(std::clamp(simdi + (olay->key() == Qt::Key_Down ? 1 : -1), 0, son));
            satiriAl();
        }
        return true;
    }
    return false;
}

} // namespace core
