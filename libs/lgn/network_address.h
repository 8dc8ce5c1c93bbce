// The computer's network address sent at login: the first non-loopback adapter's hardware
// address as six upper-case hexadecimal pairs joined by ":".
#pragma once

#include <QString>

namespace lgn {

// "00:00:00:00:00:00" when no adapter has a readable address, "-1" when there is no adapter.
QString networkAddress();

} // namespace lgn
