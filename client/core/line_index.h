// The lines of a document kept findable without walking them: the stock lines (KALEMTIP 0) by
// card, unit, package unit and warehouse (STOKID, BIRIM2, BIRIMAMBALAJ, DEPOID) in row order, and
// the highest line number (ID). Invoices and orders keep their lines in these fields. Worked out
// from a dataset's rows at one revision and kept in step by the line entry's own changes; any
// other change of the rows gives the dataset a new revision, and the index is worked out again.
#pragma once

#include <QHash>
#include <QString>
#include <QVector>

namespace db { class Dataset; }

namespace core {

class LineIndex {
public:
    static constexpr int kStokKalemi = 0; // KALEMTIP of a stock line

    // The index of `rx`, worked out again when `rx` changed since (one per thread: a document
    // window adds to one line table at a time).
    static LineIndex& of(const db::Dataset& rx);

    // The key a stock line is found by; empty for a line of another kind.
    static QString key(qint64 stokId, const QString& birim, const QString& ambalaj, qint64 depo);

    // The stock lines of `key` in row order (visible rows).
    const QVector<int>& lines(const QString& key) const;
    int highestNumber() const { return enBuyukNo_; }

    // True while the index holds `rx`'s rows: call before a change, and pass the answer to
    // rowChanged after it, so that a change made meanwhile by someone else is never taken in.
    bool current(const db::Dataset& rx) const;
    // Row `satir` of `rx` was appended or changed by the caller alone.
    void rowChanged(const db::Dataset& rx, int satir, bool wasCurrent);

private:
    void build(const db::Dataset& rx);
    static QString keyOf(const db::Dataset& rx, int satir);
    static int numberOf(const db::Dataset& rx, int satir);

    quint64 revision_ = 0;
    QHash<QString, QVector<int>> satirlar_;
    QVector<QString> anahtarlar_; // per visible row
    int enBuyukNo_ = 0;
};

} // namespace core
