// The column settings dialog: a small editable model over its memory table (a tick, a read-only
// field, an editable caption and four choice columns), the header menu of the tick column, and
// the fill and apply routines of the column settings over the grid's models.
#include "supergridayarfrm.h"

#include "kolon_bicimi.h"
#include "rapor_gorunumu.h"
#include "rpr/rapor_diyaloglari.h"
#include "rapor_kutuphanesi.h"

#include "grid/grid_model.h"
#include "grid/group_model.h"
#include "ui/dialog_seam.h"
#include "ui/scripted_form.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace rpr {
namespace {

using grid::Summary;
using grid::SummaryPosition;

// Each word stands at the same position as its kind in kOzetSirasi: index 1 is "Toplam" here and
// Summary::Sum there. A word added or moved here must change there too, or ozetTuru and
// ozetKelimesi translate to the wrong kind.
const QStringList& ozetKelimeleri()
{
    static const QStringList k{QStringLiteral("<Yok>"), QStringLiteral("Toplam"), QStringLiteral("Ortalama"),
                               QStringLiteral("En Büyük"), QStringLiteral("En Küçük"), QStringLiteral("Kayıt Sayısı")};
    return k;
}

constexpr Summary kOzetSirasi[] = {Summary::None, Summary::Sum, Summary::Average, Summary::Max, Summary::Min,
                                   Summary::Count};

// Position ties each choice to its format in kOndalikBicimleri: index 3 is "0,00" here and ",0.00"
// there. Both lists must keep the same length and order.
const QStringList& ondalikSecenekleri()
{
    static const QStringList k{QStringLiteral("<Serbest>"), QStringLiteral("0"), QStringLiteral("0,0"),
                               QStringLiteral("0,00"), QStringLiteral("0,000"), QStringLiteral("0,0000")};
    return k;
}

// Shown columns of the dialog's grid, by table field, with their headers.
struct Sutun {
    const char* alan;
    const char* baslik;
};
// The order fixes column numbers that other code writes as literals: flags makes column 1
// read-only, and SecimEditoru treats 3 to 5 as summary words and 6 as decimals. NO is left out, so
// the user does not see it.
constexpr Sutun kSutunlar[] = {{"GOSTER", ""},          {"FIELDNAME", "Alan Başlığı"}, {"FIELDTITLE", "Alan İsmi"},
                               {"ALTOZETTIP", "Alt Özet"}, {"GRUPOZETTIP", "Grup Özet"}, {"GRUPALTOZETTIP", "Grup Alt Özet"},
                               {"OZETONDALIK", "Ondalık"}};
constexpr int kGosterSutunu = 0;

} // namespace

QString ozetKelimesi(Summary tur)
{
    // The bound 6 is the length of both lists and has to grow with them. A kind that is not listed
    // falls through to "<Yok>".
    for (int i = 0; i < 6; ++i)
        if (kOzetSirasi[i] == tur)
            return ozetKelimeleri()[i];
    return ozetKelimeleri()[0];
}

// The comparison is exact, case included, so "kalin" gives Regular. The words are those
// stilKelimesi writes, so a style survives the trip to text and back.
grid::ContentStyle icerikStili(const QString& stil)
{
    if (stil == QLatin1String("Kalin"))
        return grid::ContentStyle::Bold;
    if (stil == QLatin1String("Italic"))
        return grid::ContentStyle::Italic;
    if (stil == QLatin1String("KalinItalic"))
        return grid::ContentStyle::BoldItalic;
    return grid::ContentStyle::Regular;
}

QString stilKelimesi(grid::ContentStyle stil)
{
    switch (stil) {
    case grid::ContentStyle::Bold: return QStringLiteral("Kalin");
    case grid::ContentStyle::Italic: return QStringLiteral("Italic");
    case grid::ContentStyle::BoldItalic: return QStringLiteral("KalinItalic");
    case grid::ContentStyle::Regular: break;
    }
    return QStringLiteral("Normal");
}

// The word is looked up by exact text and the kind is taken from the same position. For an unknown
// word *tur keeps its old content, so a caller may read it only after a true answer; kolonEkle
// passes an uninitialised variable and relies on this.
bool ozetTuru(const QString& kelime, Summary* tur)
{
    const int i = int(ozetKelimeleri().indexOf(kelime));
    if (i < 0)
        return false;
    *tur = kOzetSirasi[i];
    return true;
}

// Finds the group that contains the code and answers the format at the group's position: "0,00" is
// in the group at index 2, so the result is ",0.00".
QString ozetBicimi(const QString& kod)
{
    static const QList<QStringList> kodlar{
        {"$0", "0", ",0"}, {"$1", "0.0", ",0.0", "0,0"}, {"$2", "0.00", ",0.00", "0,00"},
        {"$3", "0.000", ",0.000", "0,000"}, {"$4", "0.0000", ",0.0000", "0,0000"}};
    static const QStringList bicimler{",0", ",0.0", ",0.00", ",0.000", ",0.0000"};
    for (int i = 0; i < kodlar.size(); ++i)
        if (kodlar[i].contains(kod))
            return bicimler[i];
    return {};
}

// The dialog's grid model: rows of the memory table, edits written straight into it.
class AyarModeli : public QAbstractTableModel {
public:
    explicit AyarModeli(db::Dataset* tablo, QObject* ust) : QAbstractTableModel(ust), tablo_(tablo) {}
    // A reset is for rows replaced as a whole. It makes the view drop its current cell, which is
    // why tumunuIsaretle puts that cell back.
    void yenile() { beginResetModel(); endResetModel(); }
    void satirDegisti(int satir) { Q_EMIT dataChanged(index(satir, 0), index(satir, columnCount() - 1)); }

    // The table is flat: a valid parent is a cell, and cells have no children.
    int rowCount(const QModelIndex& u = {}) const override { return u.isValid() ? 0 : int(tablo_->allRows().size()); }
    int columnCount(const QModelIndex& u = {}) const override { return u.isValid() ? 0 : int(std::size(kSutunlar)); }

    QVariant data(const QModelIndex& i, int rol) const override
    {
        const QVariant& v = deger(i);
        // The tick column answers only the check state, so its cells draw a box and no text.
        if (i.column() == kGosterSutunu)
            return rol == Qt::CheckStateRole ? QVariant(db::Dataset::toBoolean(v) ? Qt::Checked : Qt::Unchecked) : QVariant();
        if (rol == Qt::DisplayRole || rol == Qt::EditRole)
            return db::Dataset::toText(v);
        return {};
    }

    bool setData(const QModelIndex& i, const QVariant& v, int rol) override
    {
        // The view column is mapped to the table field by name because the two orders differ:
        // GOSTER is column 0 here but the third field of the table.
        const int sutun = tablo_->fieldIndex(QLatin1String(kSutunlar[i.column()].alan));
        // The edit is made in a copy of the rows, which is then handed back whole. An unhandled
        // role returns before setRows and leaves the table untouched.
        QVector<db::Dataset::Row> satirlar = tablo_->allRows();
        // Only Qt::Checked stores true; a partially checked state would store false.
        if (i.column() == kGosterSutunu && rol == Qt::CheckStateRole)
            satirlar[i.row()][sutun] = v.toInt() == Qt::Checked;
        else if (rol == Qt::EditRole)
            satirlar[i.row()][sutun] = v.toString();
        else
            return false;
        tablo_->setRows(std::move(satirlar));
        satirDegisti(i.row());
        return true;
    }

    Qt::ItemFlags flags(const QModelIndex& i) const override
    {
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        // The tick is checkable but not editable, so a click toggles the box instead of opening an
        // editor.
        if (i.column() == kGosterSutunu)
            return f | Qt::ItemIsUserCheckable;
        if (i.column() != 1) // the field name is read-only
            f |= Qt::ItemIsEditable;
        return f;
    }

    QVariant headerData(int s, Qt::Orientation o, int rol) const override
    {
        if (o == Qt::Horizontal && rol == Qt::DisplayRole && s >= 0 && s < columnCount())
            return QString::fromUtf8(kSutunlar[s].baslik);
        return {};
    }

private:
    const QVariant& deger(const QModelIndex& i) const
    {
        static const QVariant bos;
        const int sutun = tablo_->fieldIndex(QLatin1String(kSutunlar[i.column()].alan));
        const auto& satir = tablo_->allRows().value(i.row());
        // A field the table lacks (index below zero) or a row too short for it reads as an empty
        // value.
        return sutun >= 0 && sutun < satir.size() ? satir[sutun] : bos;
    }
    db::Dataset* tablo_;
};

namespace {

// The four choice columns edit through a fixed list.
class SecimEditoru : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* ust, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        // Columns 0 to 2 keep the standard editor, which in practice serves the caption in column
        // 2. The other columns get a list the user can only choose from.
        if (i.column() < 3)
            return QStyledItemDelegate::createEditor(ust, o, i);
        auto* c = new QComboBox(ust);
        c->addItems(i.column() == 6 ? ondalikSecenekleri() : ozetKelimeleri());
        return c;
    }
    void setEditorData(QWidget* e, const QModelIndex& i) const override
    {
        // On a list that cannot be typed into, setCurrentText selects only an entry with exactly
        // this text. The cell must therefore hold one of the listed words for the editor to open
        // on it.
        if (auto* c = qobject_cast<QComboBox*>(e))
            c->setCurrentText(i.data().toString());
        else
            QStyledItemDelegate::setEditorData(e, i);
    }
    void setModelData(QWidget* e, QAbstractItemModel* m, const QModelIndex& i) const override
    {
        // The word itself is stored, not its index; ayarlariUygula later turns it back into a kind
        // or a format.
        if (auto* c = qobject_cast<QComboBox*>(e))
            m->setData(i, c->currentText(), Qt::EditRole);
        else
            QStyledItemDelegate::setModelData(e, m, i);
    }
};

} // namespace

// The field order matters because ayarlariDoldur appends its values by position; a field added or
// moved here needs the same change there.
Tsupergridayarfrm::Tsupergridayarfrm(QWidget* sahip)
    : QDialog(sahip), tablo_(QStringList{"NO", "FIELDNAME", "GOSTER", "FIELDTITLE", "ALTOZETTIP", "GRUPOZETTIP",
                                         "GRUPALTOZETTIP", "OZETONDALIK"})
{
    setObjectName(QStringLiteral("Tsupergridayarfrm"));
    setWindowTitle(QStringLiteral("Raporlama Ayarları"));
    raporGorunumu(this);
    model_ = new AyarModeli(&tablo_, this);
    grid = new QTableView(this);
    grid->setObjectName(QStringLiteral("cxGrid1"));
    grid->setFont(raporYazisi(8, false));
    grid->setModel(model_);
    // A view does not take ownership of its delegate, so the grid is given as its parent to have
    // it deleted along with the grid.
    grid->setItemDelegate(new SecimEditoru(grid));
    // Rows must stay in the order of the report grid's columns, since ayarlariUygula pairs row r
    // with column r. Sorting would give settings to the wrong columns.
    grid->setSortingEnabled(false);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(20);
    grid->horizontalHeader()->setSectionsMovable(false);
    grid->horizontalHeader()->setFont(raporYazisi());
    grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // One width for each entry of kSutunlar, in the same order.
    const int genislikler[] = {24, 150, 170, 95, 95, 95, 80};
    for (int i = 0; i < int(std::size(genislikler)); ++i)
        grid->setColumnWidth(i, genislikler[i]);

    gosterMenu = new QMenu(this);
    connect(gosterMenu->addAction(QStringLiteral("Tümü Seçili")), &QAction::triggered, this, [this] { tumunuIsaretle(true); });
    connect(gosterMenu->addAction(QStringLiteral("Hiçbiri Seçili Değil")), &QAction::triggered, this,
            [this] { tumunuIsaretle(false); });
    connect(grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int s) {
        if (s == kGosterSutunu)
            gosterMenu->popup(QCursor::pos());
    });

    kapaliGrupOzet = new QCheckBox(
        QStringLiteral("Gruplanan Alanlar için Kapalı Grup Başlığında Özet Bilgilerini Göster"), this);
    kapaliGrupOzet->setObjectName(QStringLiteral("kapaliGrupOzet"));
    tamam = new QPushButton(QStringLiteral("Tamam"), this);
    vazgec = new QPushButton(QStringLiteral("Vazgeç"), this);
    // The results match the values given to done below; fonk_ayarlarGoster takes 1, and nothing
    // else, as acceptance.
    ui::setButtonResult(tamam, 1);
    ui::setButtonResult(vazgec, 0);
    connect(tamam, &QPushButton::clicked, this, [this] { done(1); });
    connect(vazgec, &QPushButton::clicked, this, [this] { done(0); });

    auto* alt = new QHBoxLayout;
    alt->addWidget(kapaliGrupOzet, 1);
    alt->addWidget(tamam);
    alt->addWidget(vazgec);
    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(6, 6, 6, 6);
    yerlesim->addWidget(grid, 1);
    yerlesim->addLayout(alt);
    resize(760, 360);
}

void Tsupergridayarfrm::tabloYenilendi() { model_->yenile(); }

void Tsupergridayarfrm::tumunuIsaretle(bool secili)
{
    // The reset in yenile invalidates this index, but its row and column numbers can still be
    // read, and a fresh index is built from them. Without a current cell nothing is restored.
    const QModelIndex simdiki = grid->currentIndex();
    QVector<db::Dataset::Row> satirlar = tablo_.allRows();
    const int sutun = tablo_.fieldIndex(QStringLiteral("GOSTER"));
    for (auto& s : satirlar)
        s[sutun] = secili;
    tablo_.setRows(std::move(satirlar));
    model_->yenile();
    if (simdiki.isValid())
        grid->setCurrentIndex(model_->index(simdiki.row(), simdiki.column()));
}

void Tsupergridayarfrm::degisiklikleriUygula(const QVariantMap& degisiklikler)
{
    QVector<db::Dataset::Row> satirlar = tablo_.allRows();
    const int no = tablo_.fieldIndex(QStringLiteral("NO"));
    for (auto it = degisiklikler.begin(); it != degisiklikler.end(); ++it) {
        // The key "3.FIELDTITLE" splits at the dot into row number 3 and field FIELDTITLE.
        const int nokta = int(it.key().indexOf(QLatin1Char('.')));
        if (nokta < 0)
            continue; // a named field of the form, filled by the dialog seam's routine
        // Text that is not a number becomes 0. ayarlariDoldur numbers rows from 1, so such a key
        // matches none of its rows.
        const int satirNo = it.key().left(nokta).toInt();
        const int sutun = tablo_.fieldIndex(it.key().mid(nokta + 1));
        // The row is found by its NO value, not by its position. An unknown field has index -1 and
        // changes nothing.
        for (auto& s : satirlar)
            if (sutun >= 0 && db::Dataset::toInteger(s[no]) == satirNo)
                s[sutun] = it.value();
    }
    tablo_.setRows(std::move(satirlar));
    model_->yenile();
}

// Fill and apply

namespace {

// Parallel to ondalikSecenekleri; the empty format at index 0 belongs to "<Serbest>". Looking up
// position -1 with value() also gives an empty format, so an unknown choice acts like "<Serbest>".
const QStringList kOndalikBicimleri{QString(), ",0", ",0.0", ",0.00", ",0.000", ",0.0000"};

} // namespace

void ayarlariDoldur(Tsupergridayarfrm& f, const grid::GridModel& satirlar, const grid::GroupModel& gruplar,
                    bool hepGrupAltligi)
{
    f.kapaliGrupOzet->setChecked(hepGrupAltligi);
    db::Dataset& t = f.tablo();
    t.clear();
    const auto& kolonlar = satirlar.columns();
    for (int i = 0; i < kolonlar.size(); ++i) {
        // A format missing from the list gives -1, which the max below raises to 0, so the row
        // shows "<Serbest>". The format ",0.00" gives 3 and shows "0,00".
        const int ondalik = int(kOndalikBicimleri.indexOf(gruplar.summaryFormat(i)));
        // NO is the column index plus one, the number that the keys of degisiklikleriUygula refer
        // to.
        t.append({i + 1, kolonlar[i].field, kolonlar[i].visible, kolonlar[i].caption,
                  ozetKelimesi(gruplar.summary(i, SummaryPosition::Footer)),
                  ozetKelimesi(gruplar.summary(i, SummaryPosition::GroupRow)),
                  ozetKelimesi(gruplar.summary(i, SummaryPosition::GroupFooter)),
                  ondalikSecenekleri().value(std::max(0, ondalik))});
    }
    f.tabloYenilendi();
}

bool ozetGorunumunuAyarla(grid::GroupModel& gruplar, bool hepGrupAltligi)
{
    // The two flags are collected over all columns, so one column with a kind is enough. Kinds at
    // the GroupRow position do not count towards either footer.
    bool grupAltligi = false, altBilgi = false;
    for (int i = 0; i < gruplar.rows()->columns().size(); ++i) {
        grupAltligi = grupAltligi || gruplar.summary(i, SummaryPosition::GroupFooter) != Summary::None;
        altBilgi = altBilgi || gruplar.summary(i, SummaryPosition::Footer) != Summary::None;
    }
    // The box matters only when some column has a group-footer kind. With one such column the mode
    // is Always if the box is ticked and Expanded if not; with none it is Hidden either way.
    gruplar.setFooterMode(!grupAltligi ? grid::GroupFooterMode::Hidden
                                       : (hepGrupAltligi ? grid::GroupFooterMode::Always : grid::GroupFooterMode::Expanded));
    return altBilgi;
}

// Works in two passes over the rows: the first changes a copy of the column list, which goes to
// the grid model in one call, and the second sets summary kinds and formats on the group model by
// column index.
bool ayarlariUygula(const Tsupergridayarfrm& f, grid::GridModel& satirlar, grid::GroupModel& gruplar)
{
    const db::Dataset& t = f.tablo();
    QList<grid::ColumnDef> kolonlar = satirlar.columns();
    const auto alan = [&](const db::Dataset::Row& s, const char* ad) { return s.value(t.fieldIndex(QLatin1String(ad))); };
    // Row r belongs to column r. The double bound ignores surplus rows and leaves surplus columns
    // as they are.
    for (int r = 0; r < t.allRows().size() && r < kolonlar.size(); ++r) {
        const auto& s = t.allRows()[r];
        grid::ColumnDef& k = kolonlar[r];
        k.visible = db::Dataset::toBoolean(alan(s, "GOSTER"));
        k.caption = db::Dataset::toText(alan(s, "FIELDTITLE"));
        const QString bicim = kOndalikBicimleri.value(int(ondalikSecenekleri().indexOf(db::Dataset::toText(alan(s, "OZETONDALIK")))));
        // A numeric field's display format follows the summaries'; a text field (codes such as
        // "00120") takes none, its cells stay as stored.
        if (!satirlar.dataset() || !sayisalAlan(*satirlar.dataset(), k.field))
            continue;
        const int ondalik = grid::summaryFormatDecimals(bicim);
        k.decimals = ondalik;
        // The thousands flag follows the decimal count: 0 or more turns it on, a negative count
        // turns it off.
        k.thousands = ondalik >= 0;
    }
    satirlar.setColumns(kolonlar);
    for (int r = 0; r < t.allRows().size() && r < kolonlar.size(); ++r) {
        const auto& s = t.allRows()[r];
        const std::pair<const char*, SummaryPosition> yerler[] = {
            {"ALTOZETTIP", SummaryPosition::Footer}, {"GRUPOZETTIP", SummaryPosition::GroupRow},
            {"GRUPALTOZETTIP", SummaryPosition::GroupFooter}};
        for (const auto& [ad, yer] : yerler) {
            Summary tur = Summary::None;
            // "<Yok>" is a known word and sets None, which clears a summary. An unknown word is
            // skipped and leaves the kind already set.
            if (ozetTuru(db::Dataset::toText(alan(s, ad)), &tur))
                gruplar.setSummary(r, yer, tur);
        }
        gruplar.setSummaryFormat(r, kOndalikBicimleri.value(
                                        int(ondalikSecenekleri().indexOf(db::Dataset::toText(alan(s, "OZETONDALIK"))))));
    }
    // Comes last because it reads back the kinds set in the loop above.
    return ozetGorunumunuAyarla(gruplar, f.kapaliGrupOzet->isChecked());
}

bool fonk_ayarlarGoster(Tsupergridayarfrm& f)
{
    // Each row is offered to the seam as one line joined with "|", in table field order, so its NO
    // comes first.
    QStringList satirlar;
    for (const auto& s : f.tablo().allRows()) {
        QStringList alanlar;
        for (const QVariant& v : s)
            alanlar << db::Dataset::toText(v);
        satirlar << alanlar.join(QLatin1Char('|'));
    }
    ui::DialogAnswer cevap;
    if (ui::DialogSeam::instance().intercept({QLatin1String(tur::ayarlar), f.windowTitle(), QString(), satirlar}, &cevap)) {
        if (cevap.useDefault)
            return false;
        // One answer map serves both calls: dotted keys edit the table, the others name fields of
        // the form. Both must be done before the button press, which settles the result tested
        // below.
        f.degisiklikleriUygula(cevap.value.toMap());
        ui::fillNamedFields(&f, cevap.value.toMap());
        ui::pressResultButton(&f, cevap.result);
        return f.result() == 1;
    }
    return f.exec() == 1;
}

} // namespace rpr
