// The layout reader: the dataset is chosen once per reader, so an entry that makes a reader
// takes whichever layout table is open at its call, as the login left it.
#include "layout_table.h"

#include "data.h"

#include "db/dataset.h"

#include <QStringList>

namespace core {
namespace {

db::Dataset& acikDuzenTablosu(Tdata& data)
{
    if (data.faturatanim.active())
        return *data.faturatanim.rows();
    return data.faturatanimsql;
}

} // namespace

LayoutTable::LayoutTable(Tdata& data) : kayitlar_(&acikDuzenTablosu(data)) {}

LayoutTable::LayoutTable(db::Dataset& kayitlar) : kayitlar_(&kayitlar) {}

bool LayoutTable::kayitBul(int index)
{
    db::Dataset& d = *kayitlar_;
    const int kolon = d.fieldIndex(QStringLiteral("INDEX"));
    if (kolon < 0)
        return false;
    // INDEX is a float column on both engines: compare as numbers, not as stored types.
    for (int satir = 0; satir < d.recordCount(); ++satir) {
        const QVariant v = d.valueAt(satir, kolon);
        if (!v.isNull() && db::Dataset::toNumber(v) == index)
            return d.moveTo(satir);
    }
    return false;
}

bool LayoutTable::alanVarmi(const QString& alan) const { return kayitlar_->hasField(alan); }

bool LayoutTable::bos(const QString& alan) const
{
    const db::Dataset& d = *kayitlar_;
    if (!d.hasField(alan) || d.eof())
        return true;
    const QVariant v = d.value(alan);
    return v.isNull() || (v.metaType().id() == QMetaType::QString && v.toString().trimmed().isEmpty());
}

bool LayoutTable::boolAlan(const QString& alan, bool varsayilan) const
{
    return bos(alan) ? varsayilan : kayitlar_->boolean(alan);
}

int LayoutTable::intAlan(const QString& alan, int varsayilan) const
{
    return bos(alan) ? varsayilan : int(kayitlar_->integer(alan));
}

double LayoutTable::doubleAlan(const QString& alan, double varsayilan) const
{
    return bos(alan) ? varsayilan : kayitlar_->number(alan);
}

QString LayoutTable::metinAlan(const QString& alan, const QString& varsayilan) const
{
    return bos(alan) ? varsayilan : kayitlar_->text(alan);
}

QVector<int> LayoutTable::nitelikleriYukle(const QString& metin)
{
    const QStringList alanlar = metin.split(u',');
    QVector<int> degerler(kNitelikSayisi, 0);
    for (int i = 0; i < kNitelikSayisi && i < alanlar.size(); ++i)
        degerler[i] = alanlar.at(i).trimmed().toInt(); // a non-numeric field reads 0
    return degerler;
}

QString LayoutTable::nitelikleriYaz(const QVector<int>& degerler)
{
    QString metin;
    for (int i = 0; i < kNitelikSayisi; ++i)
        metin += QString::number(degerler.value(i, 0)) + u',';
    return metin;
}

} // namespace core
