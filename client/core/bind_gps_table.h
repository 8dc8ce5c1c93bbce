// The exports of VELT_GPS that the client binds, as a table (see bind_table.h).
#pragma once

#include "bind_table.h"

#include "gps/velt_gps.h"

#define VELT_GPS_BOUND(X) X(yeniharita) X(ver_surum)

namespace core::bind {

struct GpsExports {
#define VELT_GPS_ENTRY(name) VELT_BIND_ENTRY(GPS, name)
    VELT_GPS_BOUND(VELT_GPS_ENTRY)
#undef VELT_GPS_ENTRY
};

// The table the wrappers call through, one per program.
inline GpsExports& gpsExports()
{
    static GpsExports table;
    return table;
}

} // namespace core::bind
