// The rows of one query read a portion at a time, for lists that show their first rows while the
// rest is still being read. Made by Connection::openRows; it must end before its connection closes.
#pragma once

#include "db/dataset.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace db {

class RowReader {
public:
    virtual ~RowReader() = default;

    // The result's field names, known before any row is read.
    virtual QStringList fields() const = 0;
    // Appends up to maxRows further rows to `rows`; false with the engine's message on failure.
    virtual bool read(int maxRows, QVector<Dataset::Row>* rows, QString* error) = 0;
    // True once every row has been read (or reading failed).
    virtual bool atEnd() const = 0;
};

// Hands out the rows of a dataset that was read whole (texts of several statements).
class DatasetRowReader : public RowReader {
public:
    explicit DatasetRowReader(Dataset rows) : rows_(std::move(rows)) {}
    QStringList fields() const override { return rows_.fieldNames(); }
    bool read(int maxRows, QVector<Dataset::Row>* rows, QString* error) override;
    bool atEnd() const override { return next_ >= rows_.allRows().size(); }

private:
    Dataset rows_;
    qsizetype next_ = 0;
};

} // namespace db
