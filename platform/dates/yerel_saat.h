// The computer's local time to the second, for time stamps that show seconds at most (log
// lines, a document's date and "hh:mm:ss").
#pragma once

#include <QDateTime>

namespace dates {

// The local time of the current second, milliseconds zero. Turning a clock reading into local
// time makes the C library check the zone file on disk (a stat() a call, under a lock every
// thread of the process queues for); here that is done once a second for the process, and the
// same value is answered for the rest of it, so a change of the computer's zone shows from the
// next second on.
QDateTime yerelSaat();

} // namespace dates
