// One scramble key with the installation's multiplier: the form in which the settings files and
// both ports scramble and restore their lines.
#pragma once

#include "scramble/scramble.h"

namespace server {

struct LineScramble {
    quint16 key = scramble::kDefaultProtocolKey;
    quint16 multiplier = scramble::kDefaultMultiplier;

    QByteArray encode(const QByteArray& plain) const { return scramble::scramble(plain, key, multiplier); }
    QByteArray decode(const QByteArray& digits, bool* ok) const
    {
        return scramble::restore(digits, key, ok, multiplier);
    }
};

} // namespace server
