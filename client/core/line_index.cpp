// The stock lines of a document by their joining key and its highest line number, in step with
// the rows through the dataset's revision.
#include "line_index.h"

#include "db/dataset.h"

#include <algorithm>

namespace core {
namespace {

// Field positions are looked up once and passed along, so the row loop in build does not search
// the names again for each cell.
struct Kolonlar {
    int tip, id, stok, birim, ambalaj, depo;
    explicit Kolonlar(const db::Dataset& rx)
        : tip(rx.fieldIndex(QStringLiteral("KALEMTIP"))), id(rx.fieldIndex(QStringLiteral("ID"))),
          stok(rx.fieldIndex(QStringLiteral("STOKID"))), birim(rx.fieldIndex(QStringLiteral("BIRIM2"))),
          ambalaj(rx.fieldIndex(QStringLiteral("BIRIMAMBALAJ"))), depo(rx.fieldIndex(QStringLiteral("DEPOID")))
    {
    }
};

double sayi(const db::Dataset& rx, int satir, int kolon) { return db::Dataset::toNumber(rx.valueAt(satir, kolon)); }

// The key of row `satir`; empty for a line that is not a stock line.
QString anahtar(const db::Dataset& rx, int satir, const Kolonlar& k)
{
    if (int(sayi(rx, satir, k.tip)) != LineIndex::kStokKalemi)
        return {};
    // Card and warehouse pass through qint64, so a number stored as 12.0 gives the same key as the
    // integer 12 a caller hands to key.
    return LineIndex::key(qint64(sayi(rx, satir, k.stok)), db::Dataset::toText(rx.valueAt(satir, k.birim)),
               db::Dataset::toText(rx.valueAt(satir, k.ambalaj)), qint64(sayi(rx, satir, k.depo)));
}

} // namespace

// The one index of the thread is rebuilt in place when another dataset or revision is asked for,
// so a reference obtained earlier then describes the new rows.
LineIndex& LineIndex::of(const db::Dataset& rx)
{
    thread_local LineIndex dizin;
    if (!dizin.current(rx))
        dizin.build(rx);
    return dizin;
}

QString LineIndex::key(qint64 stokId, const QString& birim, const QString& ambalaj, qint64 depo)
{
    // The separator keeps neighbouring parts apart: without it, card 1 with unit "2X" and card 12
    // with unit "X" would give the same text.
    return QString::number(stokId) + u'\x1f' + birim + u'\x1f' + ambalaj + u'\x1f' + QString::number(depo);
}

QString LineIndex::keyOf(const db::Dataset& rx, int satir) { return anahtar(rx, satir, Kolonlar(rx)); }

int LineIndex::numberOf(const db::Dataset& rx, int satir) { return int(sayi(rx, satir, rx.fieldIndex(QStringLiteral("ID")))); }

const QVector<int>& LineIndex::lines(const QString& key) const
{
    // A shared empty list lets a reference be returned for an unknown key without adding that key
    // to the hash.
    static const QVector<int> yok;
    const auto it = satirlar_.constFind(key);
    return it == satirlar_.constEnd() ? yok : *it;
}

// Revision 0 marks an index that was never built or was given up, so it never counts as current.
bool LineIndex::current(const db::Dataset& rx) const { return revision_ != 0 && revision_ == rx.revision(); }

void LineIndex::build(const db::Dataset& rx)
{
    satirlar_.clear();
    anahtarlar_.clear();
    enBuyukNo_ = 0;
    const Kolonlar k(rx);
    const int n = rx.recordCount();
    anahtarlar_.reserve(n);
    // Rows are taken in ascending order, which leaves each key's list sorted; rowChanged relies on
    // that for its binary search. The highest number covers lines of every kind, not just stock
    // lines.
    for (int r = 0; r < n; ++r) {
        const QString a = anahtar(rx, r, k);
        if (!a.isEmpty())
            satirlar_[a].append(r);
        anahtarlar_.append(a);
        enBuyukNo_ = std::max(enBuyukNo_, int(sayi(rx, r, k.id)));
    }
    revision_ = rx.revision();
}

void LineIndex::rowChanged(const db::Dataset& rx, int satir, bool wasCurrent)
{
    // With five keys held, rows 0 to 4 are changes and row 5 is an append; row 6 would leave a
    // gap, so the index is dropped instead.
    if (!wasCurrent || satir < 0 || satir >= rx.recordCount() || satir > anahtarlar_.size()) {
        revision_ = 0; // worked out again when next asked
        return;
    }
    const QString yeni = keyOf(rx, satir);
    if (satir == anahtarlar_.size()) {
        anahtarlar_.append(QString());
    } else if (anahtarlar_[satir] != yeni && !anahtarlar_[satir].isEmpty()) {
        satirlar_[anahtarlar_[satir]].removeOne(satir);
    }
    if (!yeni.isEmpty() && anahtarlar_[satir] != yeni) {
        QVector<int>& l = satirlar_[yeni];
        // Inserting at the lower bound keeps row order: if row 3 joins a key that holds rows 1 and
        // 5, the list becomes 1, 3, 5.
        l.insert(std::lower_bound(l.begin(), l.end(), satir), satir);
    }
    anahtarlar_[satir] = yeni;
    enBuyukNo_ = std::max(enBuyukNo_, numberOf(rx, satir));
    revision_ = rx.revision();
}

} // namespace core
