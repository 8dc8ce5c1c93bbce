// The line grid's model over the editor's rows; the four values are compared as texts with
// their saved copies by the editor's change test.
#include "pricing/fiyat_satir_modeli.h"

#include <QColor>
#include <QFont>
#include <QLocale>

namespace pricing {

FiyatSatirModeli::FiyatSatirModeli(QList<ListeSatiri>& satirlar, QObject* parent)
    : QAbstractTableModel(parent), satirlar_(satirlar)
{
}

void FiyatSatirModeli::yenile()
{
    beginResetModel();
    endResetModel();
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
    bool ok = false;
    const double d = QLocale(QLocale::Turkish).toDouble(t, &ok);
    if (!ok)
        return false;
    v = d;
    return true;
}

int FiyatSatirModeli::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(satirlar_.size()); }
int FiyatSatirModeli::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : SutunSayisi; }

QVariant FiyatSatirModeli::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= satirlar_.size())
        return {};
    const ListeSatiri& s = satirlar_[index.row()];
    const int c = index.column();
    if (role == Qt::TextAlignmentRole)
        return c >= Fiyat ? int(Qt::AlignRight | Qt::AlignVCenter) : int(Qt::AlignLeft | Qt::AlignVCenter);
    if (role == Qt::ForegroundRole && !s.aktif)
        return QColor(Qt::gray);
    // A value cell that holds a value is marked: Arial bold on orange (33023); others plain Arial.
    const bool isaretli = c >= Fiyat && s.deger[c - Fiyat].has_value();
    if (role == Qt::BackgroundRole)
        return isaretli ? QVariant(QColor(0xFF, 0x80, 0x00)) : QVariant();
    if (role == Qt::FontRole) {
        QFont f(QStringLiteral("Arial"), 8);
        f.setBold(isaretli);
        return f;
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    switch (c) {
    case StokKod: return s.stokKod;
    case StokIsim: return s.stokIsim;
    case OzelKod1: return s.ozelKod1;
    default: return degerMetni(s.deger[c - Fiyat]);
    }
}

bool FiyatSatirModeli::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.column() < Fiyat || index.row() >= satirlar_.size())
        return false;
    std::optional<double> v;
    if (!degerOku(value.toString(), v)) {
        Q_EMIT gecersizSayi(value.toString());
        return false;
    }
    satirlar_[index.row()].deger[index.column() - Fiyat] = v;
    Q_EMIT dataChanged(index, index);
    Q_EMIT degisti();
    return true;
}

QVariant FiyatSatirModeli::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const QStringList basliklar{QStringLiteral("Stok Kodu"), QStringLiteral("Stok İsmi"),
                                       QStringLiteral("Özel Kod 1"), QStringLiteral("Fiyat"),
                                       QStringLiteral("İsk.1%"), QStringLiteral("İsk.2%"), QStringLiteral("İsk.3%")};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return basliklar.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags FiyatSatirModeli::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() >= Fiyat)
        f |= Qt::ItemIsEditable;
    return f;
}

} // namespace pricing
