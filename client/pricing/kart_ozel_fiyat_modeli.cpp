// The per-account list's model: prices typed the Turkish way, a text that is no number refused.
#include "pricing/kart_ozel_fiyat_modeli.h"

#include "pricing/fiyat_satir_modeli.h"

#include <QColor>
#include <QFont>
#include <QHash>

namespace pricing {

namespace {
// The placeholder's style: Arial regular in the forms' background colour (12965593).
const QColor kYerTutucuRengi(0xD9, 0xD6, 0xC5);
} // namespace

// The placeholder is the last row from the start and stays so: doldur appends it again, kartEkle
// adds a new one when it uses it up, and satirSil refuses to remove it.
KartOzelFiyatModeli::KartOzelFiyatModeli(QObject* parent) : QAbstractTableModel(parent) { satirlar_ << yerTutucuSatiri(); }

// kartId 0 is what marks the placeholder; data and flags test for it, so a real card must have
// another id.
KartOzelFiyati KartOzelFiyatModeli::yerTutucuSatiri() { return {0, QString(), QStringLiteral("<Başka Stok Kartı>"), {}}; }

void KartOzelFiyatModeli::doldur(const QList<KartOzelFiyati>& kartlar)
{
    beginResetModel();
    satirlar_ = kartlar;
    // The loaded list is kept without the placeholder, as the base that degisti and the save
    // compare with.
    yuklenen_ = kartlar;
    satirlar_ << yerTutucuSatiri();
    endResetModel();
}

namespace {
// Reduces a list to card id and price, so that two lists can be compared. Of two rows with the
// same card the first wins: prices 10 and 12 for card 5 give 5 -> 10. Reading *k.fiyat relies on
// tutulur refusing a row without a price.
QHash<qint64, double> tutulanlar(const QList<KartOzelFiyati>& liste)
{
    QHash<qint64, double> out;
    for (const KartOzelFiyati& k : liste)
        if (SpecialPrices::tutulur(k) && !out.contains(k.kartId))
            out.insert(k.kartId, *k.fiyat);
    return out;
}
} // namespace

// Row order does not count, nor does a row that tutulur refuses, so a card added and left without
// a price is no change.
bool KartOzelFiyatModeli::degisti() const { return tutulanlar(satirlar_) != tutulanlar(yuklenen_); }

// The search stops before the placeholder, so the result is a real card's row or -1.
int KartOzelFiyatModeli::satirOf(qint64 kartId) const
{
    for (int i = 0; i < yerTutucu(); ++i)
        if (satirlar_[i].kartId == kartId)
            return i;
    return -1;
}

// Returns the row of the card, whether new or already listed. With two cards the placeholder is
// row 2: it becomes the new card, a fresh placeholder is inserted as row 3, and 2 is returned.
int KartOzelFiyatModeli::kartEkle(qint64 kartId, const QString& kod, const QString& isim)
{
    const int y = yerTutucu();
    // The typed code is cleared first, so it does not stay in the placeholder when the card turns
    // out to be listed already.
    satirlar_[y].kod.clear();
    Q_EMIT dataChanged(index(y, Kod), index(y, Kod));
    if (const int r = satirOf(kartId); r >= 0)
        return r;
    satirlar_[y] = KartOzelFiyati{kartId, kod, isim, {}};
    Q_EMIT dataChanged(index(y, 0), index(y, SutunSayisi - 1));
    beginInsertRows({}, y + 1, y + 1);
    satirlar_ << yerTutucuSatiri();
    endInsertRows();
    return y;
}

bool KartOzelFiyatModeli::satirSil(int satir)
{
    // The upper bound shuts out the placeholder, and the lower one the -1 of a view without a
    // current cell.
    if (satir < 0 || satir >= yerTutucu())
        return false;
    beginRemoveRows({}, satir, satir);
    satirlar_.removeAt(satir);
    endRemoveRows();
    return true;
}

int KartOzelFiyatModeli::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(satirlar_.size()); }
int KartOzelFiyatModeli::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : SutunSayisi; }

QVariant KartOzelFiyatModeli::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= satirlar_.size())
        return {};
    const KartOzelFiyati& s = satirlar_[index.row()];
    const bool yerTutucu = s.kartId == 0;
    switch (role) {
    case Qt::TextAlignmentRole:
        return index.column() == Fiyat ? int(Qt::AlignRight | Qt::AlignVCenter) : int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        return yerTutucu ? QVariant(kYerTutucuRengi) : QVariant();
    case Qt::FontRole:
        return yerTutucu ? QVariant(QFont(QStringLiteral("Arial"), 8)) : QVariant();
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (index.column()) {
        case Kod: return s.kod;
        case Isim: return s.isim;
        default: return FiyatSatirModeli::degerMetni(s.fiyat);
        }
    default:
        return {};
    }
}

// Relies on flags for the rule of what may be edited, so a write from code is bound by it too.
bool KartOzelFiyatModeli::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    KartOzelFiyati& s = satirlar_[index.row()];
    if (index.column() == Kod) {
        // A typed code only rests in the placeholder; it becomes a card when the window looks it
        // up and calls kartEkle.
        s.kod = value.toString().trimmed();
    } else {
        std::optional<double> v;
        if (!FiyatSatirModeli::degerOku(value.toString(), v, QStringLiteral("fiyat"), QStringLiteral("SATISFIYAT"))) {
            // The old price stays: s.fiyat is assigned only after the text has been read as a
            // number.
            Q_EMIT gecersizSayi(value.toString());
            return false;
        }
        s.fiyat = v;
    }
    Q_EMIT dataChanged(index, index);
    return true;
}

QVariant KartOzelFiyatModeli::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const QStringList basliklar{QStringLiteral("Kart Kodu"), QStringLiteral("Kart İsmi"), QStringLiteral("Fiyat")};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return basliklar.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags KartOzelFiyatModeli::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= satirlar_.size())
        return Qt::NoItemFlags;
    const bool kart = satirlar_[index.row()].kartId != 0;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // The code can be typed in the placeholder alone and the price on a real card alone; the name
    // is never editable.
    if ((index.column() == Kod && !kart) || (index.column() == Fiyat && kart))
        f |= Qt::ItemIsEditable;
    return f;
}

} // namespace pricing
