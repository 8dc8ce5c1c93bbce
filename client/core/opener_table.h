// The table of window openers: one entry per window entry of the business areas (named after
// the entry method, such as "caritanim.kartAc"), filled at start-up by the folder that owns the
// window. Opening an entry nobody registered logs a clear line and opens no window.
#pragma once

#include <QHash>
#include <QString>
#include <QVariantList>

#include <functional>

namespace core {

class OpenerTable {
public:
    using Opener = std::function<void(const QVariantList& arguments)>;

    void set(const QString& entry, Opener opener);
    bool has(const QString& entry) const { return openers_.contains(entry); }
    int size() const { return int(openers_.size()); }
    // Runs the entry with its arguments; false (and a log line) when it is not registered.
    bool open(const QString& entry, const QVariantList& arguments = {}) const;

private:
    QHash<QString, Opener> openers_;
};

} // namespace core
