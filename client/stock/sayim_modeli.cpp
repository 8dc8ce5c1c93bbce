// The count grid's model: visible lines by the search text, the cells' texts, and the edits of
// the counted quantity (the difference follows) and the price.
#include "stock/sayim_modeli.h"

#include "stock/sayi_metni.h"

#include "field_binding.h"

#include "text/turkish_case.h"

namespace stock {

namespace {

QString sayiMetni(const std::optional<double>& v, int hane) { return v ? ondalikMetni(*v, hane) : QString(); }

// A typed number as the entry fields read it ("12,5", "12.5", "1.234,5"), rounded to the
// decimals its cell shows, so what is stored and saved is what is shown; empty text gives none.
std::optional<double> sayiOku(const QString& metin, int hane, bool* gecerli)
{
    *gecerli = true;
    if (metin.trimmed().isEmpty())
        return std::nullopt;
    const std::optional<double> v = core::sayiCoz(metin, hane);
    *gecerli = v.has_value();
    return v;
}

} // namespace

SayimModeli::SayimModeli(DepoSayimi& sayim, QObject* parent) : QAbstractTableModel(parent), sayim_(sayim) {}

void SayimModeli::yenile()
{
    beginResetModel();
    gorunen_.clear();
    // The field holds Turkish capitals; the names are compared in Turkish upper case too, so a
    // name stored in mixed case ("Çay 1 kg") shows for "ÇAY" as the stock picker shows it.
    const QString aranan = text::turkishUpper(arama_);
    for (int i = 0; i < sayim_.satirlar.size(); ++i) {
        const SayimSatiri& s = sayim_.satirlar[i];
        if (aranan.isEmpty() || text::turkishUpper(s.stokKod).contains(aranan)
            || text::turkishUpper(s.stokIsim).contains(aranan))
            gorunen_ << i;
    }
    endResetModel();
}

void SayimModeli::setArama(const QString& metin)
{
    arama_ = metin;
    yenile();
}

int SayimModeli::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(gorunen_.size()); }

int SayimModeli::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : SutunSayisi; }

QVariant SayimModeli::data(const QModelIndex& index, int role) const
{
    const int i = satirIndeksi(index.row());
    if (i < 0)
        return {};
    const SayimSatiri& s = sayim_.satirlar[i];
    if (role == Qt::TextAlignmentRole)
        return index.column() >= Simdiki ? int(Qt::AlignRight | Qt::AlignVCenter) : int(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    switch (index.column()) {
    case StokKod: return s.stokKod;
    case StokAdi: return s.stokIsim;
    case Birim: return s.birim;
    case Simdiki: return sayiMetni(s.simdiki, 3);
    case Gercek: return sayiMetni(s.gercek, 3);
    case Girecek: return sayiMetni(s.giren, 3);
    case Cikacak: return sayiMetni(s.cikan, 3);
    case Fiyat: return sayiMetni(s.fiyat, 4);
    default: return {};
    }
}

bool SayimModeli::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const int i = satirIndeksi(index.row());
    if (role != Qt::EditRole || i < 0 || !(flags(index) & Qt::ItemIsEditable))
        return false;
    bool gecerli = false;
    const std::optional<double> v = sayiOku(value.toString(), index.column() == Fiyat ? 4 : 3, &gecerli);
    if (!gecerli) {
        Q_EMIT gecersizGiris(); // the line stays as it was, and the clerk is told
        return false;
    }
    if (index.column() == Fiyat) {
        sayim_.satirlar[i].fiyat = v;
    } else {
        sayim_.satirlar[i].gercek = v;
        if (sayim_.farkHesapla(i))
            Q_EMIT farkDegisti();
    }
    Q_EMIT dataChanged(this->index(index.row(), 0), this->index(index.row(), SutunSayisi - 1));
    return true;
}

QVariant SayimModeli::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const QStringList basliklar{QStringLiteral("Stok Kod"),     QStringLiteral("Stok Adı"),     QStringLiteral("Birim"),
                                       QString::fromUtf8("Şimdiki Mik."), QString::fromUtf8("Gerçek Mik."),
                                       QStringLiteral("Girecek Mik."), QString::fromUtf8("Çıkacak Mik."), QStringLiteral("Fiyat")};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return basliklar.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags SayimModeli::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == Gercek || (index.column() == Fiyat && fiyatDuzenlenir_))
        f |= Qt::ItemIsEditable;
    return f;
}

// ---------------------------------------------------------------------------------------------

} // namespace stock
