// The exports of the GPS unit receiver: its texts, port and log file, and its line handler.
#include "gps_alici.h"

#include "frame/eklenti_tanimi.h"

VELT_TCPEXT_EKLENTI(gps::eklentiTanimi(), gps::komut_isle)
