// Registering and running window openers.
#include "opener_table.h"

#include <QtGlobal>

namespace core {

void OpenerTable::set(const QString& entry, Opener opener)
{
    openers_.insert(entry, std::move(opener));
}

bool OpenerTable::open(const QString& entry, const QVariantList& arguments) const
{
    const auto it = openers_.constFind(entry);
    if (it == openers_.cend() || !*it) {
        qWarning("VELTEntegre: \"%s\" penceresi bu sürümde yok", qPrintable(entry));
        return false;
    }
    (*it)(arguments);
    return true;
}

} // namespace core
