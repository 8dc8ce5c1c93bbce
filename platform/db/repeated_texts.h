// The texts of one result's columns, each read as the row before had it when it is the same:
// lists come sorted or grouped, so their dates, codes and names repeat row after row, and a
// shared string is an allocation, a conversion and a free fewer. Internal to the readers.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <string>
#include <string_view>

namespace db {

class RepeatedTexts {
public:
    explicit RepeatedTexts(qsizetype columns) : last_(columns) {}

    // The value of the UTF-8 text `bytes` read in `column`: the last one's when the text is equal.
    const QVariant& value(qsizetype column, const char* bytes, qsizetype size)
    {
        Last& last = last_[column];
        const std::string_view text(bytes, size_t(size));
        if (!last.known || std::string_view(last.bytes) != text) {
            last.bytes.assign(text);
            // Written into the value's own string: no variant made and copied for it.
            *static_cast<QString*>(last.value.data()) = QString::fromUtf8(bytes, size);
            last.known = true;
        }
        return last.value;
    }

private:
    struct Last {
        std::string bytes; // as the engine gave them
        QVariant value{QString()};
        bool known = false;
    };
    QList<Last> last_;
};

} // namespace db
