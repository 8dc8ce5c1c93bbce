// The line grid's model: rx holds the shown texts of the editor's rows (the values in their
// Turkish form, so find and the grid see what the user sees); a typed value goes to the
// editor's row first, then to its rx row.
#include "pricing/fiyat_satir_modeli.h"

#include "bind_dbu.h"
#include "field_binding.h"

#include <QColor>
#include <QFont>
#include <QLocale>

namespace pricing {
namespace {

const char* const kAlanlar[FiyatSatirModeli::SutunSayisi] = {
    "ID", "STOKID", "STOKKOD", "STOKISIM", "OZELKOD1", "OZELKOD2", "OZELKOD3", "FIYAT", "ISKONTO1", "ISKONTO2", "ISKONTO3", "AKTIF"};

QList<grid::ColumnDef> sutunlar()
{
    QList<grid::ColumnDef> r{grid::column("ID", "", 40),
                             grid::column("STOKID", "", 40),
                             grid::column("STOKKOD", "Stok Kod", 90),
                             grid::column("STOKISIM", "Stok İsim", 150),
                             grid::column("OZELKOD1", "Özel Kod 1", 70),
                             grid::column("OZELKOD2", "Özel Kod 2", 70),
                             grid::column("OZELKOD3", "Özel Kod 3", 70),
                             grid::column("FIYAT", "Fiyat", 80),
                             grid::column("ISKONTO1", "İsk.1%", 55),
                             grid::column("ISKONTO2", "İsk.2%", 55),
                             grid::column("ISKONTO3", "İsk.3%", 55),
                             grid::column("AKTIF", "", 40)};
    for (int c : {FiyatSatirModeli::ID, FiyatSatirModeli::StokId, FiyatSatirModeli::Aktif})
        r[c].visible = false;
    for (int c = FiyatSatirModeli::Fiyat; c <= FiyatSatirModeli::Iskonto3; ++c) {
        r[c].editable = true;
        r[c].alignment = Qt::AlignRight | Qt::AlignVCenter;
    }
    return r;
}

db::Dataset::Row satir(int i, const ListeSatiri& s)
{
    db::Dataset::Row r{i, s.stokId, s.stokKod, s.stokIsim, s.ozelKod1, s.ozelKod2, s.ozelKod3};
    for (const std::optional<double>& v : s.deger)
        r << FiyatSatirModeli::degerMetni(v);
    r << (s.aktif ? 1 : 0);
    return r;
}

} // namespace

FiyatSatirModeli::FiyatSatirModeli(QList<ListeSatiri>& satirlar, QObject* parent)
    : grid::GridModel(parent), satirlar_(satirlar)
{
    QStringList alanlar;
    for (const char* a : kAlanlar)
        alanlar << QLatin1String(a);
    rx_ = db::Dataset(alanlar);
    setColumns(sutunlar());
    setCellEditor([this](int s, int c, const QString& metin) { return hucreYaz(s, c, metin); });
    // Marked cells: a value column holding a value, Arial bold on 33023; the others plain Arial.
    setCellStyler([this](int s, int c, CellStyle* stil) {
        const bool isaretli = c >= Fiyat && c <= Iskonto3 && s >= 0 && s < satirlar_.size()
            && satirlar_[s].deger[c - Fiyat].has_value();
        stil->font = QFont(QStringLiteral("Arial"), 8);
        stil->font.setBold(isaretli);
        stil->hasFont = true;
        if (isaretli)
            stil->background = QColor(0xFF, 0x80, 0x00);
    });
    yenile();
}

void FiyatSatirModeli::yenile()
{
    QVector<db::Dataset::Row> satirlar;
    satirlar.reserve(satirlar_.size());
    for (int i = 0; i < satirlar_.size(); ++i)
        satirlar << satir(i, satirlar_[i]);
    rx_.clearFilter();
    rx_.setRows(std::move(satirlar));
    setDataset(&rx_); // also drops the grid's filter: put back below
    suzgeciUygula();
}

void FiyatSatirModeli::suzgecAyarla(std::function<bool(int)> gorunur)
{
    gorunur_ = std::move(gorunur);
    suzgeciUygula();
}

void FiyatSatirModeli::suzgeciUygula()
{
    if (!gorunur_) {
        rx_.clearFilter();
        setRowFilter(nullptr);
        return;
    }
    rxSuzgeci();
    setRowFilter(gorunur_);
}

void FiyatSatirModeli::rxSuzgeci()
{
    if (gorunur_)
        rx_.setFilter([this](const db::Dataset& d, int r) { return gorunur_(int(db::Dataset::toInteger(d.valueAt(r, ID)))); });
}

int FiyatSatirModeli::satirOf(qint64 stokId) const
{
    for (int i = 0; i < satirlar_.size(); ++i)
        if (satirlar_[i].stokId == stokId)
            return i;
    return -1;
}

QString FiyatSatirModeli::degerMetni(const std::optional<double>& v)
{
    if (!v)
        return {};
    QLocale tr(QLocale::Turkish);
    tr.setNumberOptions(QLocale::OmitGroupSeparator);
    return tr.toString(*v, 'f', QLocale::FloatingPointShortest);
}

bool FiyatSatirModeli::degerOku(const QString& metin, std::optional<double>& v)
{
    const QString t = metin.trimmed();
    if (t.isEmpty()) {
        v.reset();
        return true;
    }
    // The core's one reading of a typed number, so every price window takes "12.5" alike.
    const std::optional<double> d = core::sayiCoz(t);
    if (!d)
        return false;
    v = d;
    return true;
}

bool FiyatSatirModeli::degerOku(const QString& metin, std::optional<double>& v, const QString& tablo, const QString& kolon)
{
    if (!degerOku(metin, v))
        return false;
    const int ondalik = core::kolonOndaligi(tablo, kolon);
    if (v && ondalik >= 0)
        v = yuvarla(*v, -ondalik);
    return true;
}

// -1 stands for "not set" and the price lookup skips any value below 0, so a negative price
// would be stored yet never used (-1 not even shown again); a discount over 100 would be taken
// by a document and turn its line negative.
QString FiyatSatirModeli::sinirDisiNedeni(int sutun, double v, const QString& metin)
{
    if (sutun == Fiyat)
        return eksiFiyatNedeni(v, metin);
    return core::iskontoSinirda(v) ? QString() : QString::fromUtf8(core::kIskontoSiniri);
}

QString FiyatSatirModeli::eksiFiyatNedeni(double v, const QString& metin)
{
    return v < 0 ? u'"' + metin.trimmed() + QStringLiteral("\": fiyat eksi olamaz") : QString();
}

bool FiyatSatirModeli::hucreYaz(int satir, int sutun, const QString& metin)
{
    if (satir < 0 || satir >= satirlar_.size() || sutun < Fiyat || sutun > Iskonto3)
        return false;
    std::optional<double> v;
    if (!degerOku(metin, v, QStringLiteral("fiyatlistekalem"), QLatin1String(kAlanlar[sutun]))) {
        Q_EMIT gecersizSayi(metin);
        return false;
    }
    if (const QString neden = v ? sinirDisiNedeni(sutun, *v, metin) : QString(); !neden.isEmpty()) {
        Q_EMIT sinirDisi(neden);
        return false;
    }
    satirlar_[satir].deger[sutun - Fiyat] = v;
    rx_.clearFilter(); // the row by its source index
    rx_.moveTo(satir);
    rx_.setValue(sutun, degerMetni(v));
    rxSuzgeci();
    sourceRowChanged(satir);
    Q_EMIT degisti();
    return true;
}

} // namespace pricing
