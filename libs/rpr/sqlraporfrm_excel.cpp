// The plain report window's spreadsheet copy: the description and criteria lines, the captions
// and widths of the visible slots, the report rows, the sub-list and grouped rows in bold and
// the totals, handed to the database library's sheet-of-blocks export.
#include "sqlraporfrm.h"

#include "kolon_bicimi.h"
#include "scm_baglari.h"

#include "dbu/sheet_blocks.h"
#include "dbu/velt_dbu.h"
#include "grid/grid_export.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QLabel>

namespace rpr {
namespace {

// The visible slots of a grid in slot order.
QList<int> gorunurSlotlar(const grid::GridModel* m, const grid::GridView* g)
{
    QList<int> slotlar;
    for (int i = 0; i < m->columns().size() && i < kKolonSayisi; ++i) {
        if (!g->isColumnHidden(m->modelColumnOf(i)))
            slotlar << i;
    }
    return slotlar;
}

bool sagaDayali(const grid::GridModel* m, int slot)
{
    Qt::Alignment h = m->columns()[slot].alignment;
    if (!h && m->rowCount() > 0)
        h = Qt::Alignment(m->data(m->index(0, m->modelColumnOf(slot)), Qt::TextAlignmentRole).toInt());
    return h & Qt::AlignRight;
}

// A grid's rows in its order: the fields' own values, empty where a field cannot be read.
VELT_DBU_SheetBlock blok(const grid::GridModel* m, const grid::GridView* g, bool kalin)
{
    VELT_DBU_SheetBlock b;
    b.bold = kalin;
    const QList<int> slotlar = gorunurSlotlar(m, g);
    for (int s : slotlar) {
        b.numeric << sagaDayali(m, s);
        b.numberFormats << grid::sheetNumberFormat(m->columns()[s]); // 15.690,00 as the grid shows it
    }
    const db::Dataset* veri = m->dataset();
    for (int r = 0; r < m->rowCount(); ++r) {
        QVariantList satir;
        for (int s : slotlar) {
            const QString& alan = m->columns()[s].field;
            satir << (veri && veri->hasField(alan) ? m->value(m->sourceRow(r), alan) : QVariant());
        }
        b.rows << satir;
    }
    return b;
}

} // namespace

bool Tsqlraporfrm::excelAktar()
{
    VELT_DBU_SheetBlocks sayfa;
    sayfa.fileTitle = Label1->text();
    sayfa.withTitle = tanim_.basliklariExceleGonder;
    sayfa.title = Label1->text();
    for (int r = 0; r < aciklamaModel_->rowCount(); ++r) {
        const int k = aciklamaModel_->sourceRow(r);
        sayfa.headerLines << aciklamaModel_->text(k, QStringLiteral("A")) + QStringLiteral(" : ")
                                 + aciklamaModel_->text(k, QStringLiteral("B"));
    }
    const QList<int> slotlar = gorunurSlotlar(anaModel_, DBGrid1);
    for (int s : slotlar) {
        sayfa.captions << kolonBasligi(s);
        sayfa.widthPixels << DBGrid1->columnWidth(anaModel_->modelColumnOf(s));
    }
    sayfa.blocks << blok(anaModel_, DBGrid1, false);
    if (tanim_.altSorguVar)
        sayfa.blocks << blok(altModel_, DBGrid3, true);
    if (!DBGrid4->isHidden())
        sayfa.blocks << blok(grupluModel_, DBGrid4, true);
    sayfa.hasTotals = altToplamVar_;
    if (altToplamVar_) {
        // Each total as its footer label shows it: a subtotal expression's value (a statement's
        // final balance) before the column's plain sum (there a sum of running balances).
        for (int s : slotlar)
            sayfa.totals << (ifadeToplamlari_[s].isValid() ? ifadeToplamlari_[s]
                             : s < bayraklar_.size() && bayraklar_[s] == QLatin1Char('1') ? QVariant(toplamlar_[s])
                                                                                          : QVariant());
        for (int s : slotlar)
            sayfa.totalFormats << toplamSayfaBicimi(bicimler_[s]);
    }
    if (VELT_DBU_transfer_excelbloklari(&sayfa))
        return true;
    scm_mesaj_kritikdur(QStringLiteral("Excel Dökümanı Oluşturulamadı! Microsoft Excel uygulamasının sisteminizde "
                                       "yüklü ve çalışabilir durumda olduğundan emin olun"));
    return false;
}

void Tsqlraporfrm::ExceleGnder1Click() { excelAktar(); }

} // namespace rpr
