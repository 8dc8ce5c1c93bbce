// The exports of the online mobile-records extension: its texts, port and log file, and the
// dispatcher as its line handler.
#include "kayit_dagitici.h"

#include "frame/eklenti_tanimi.h"

VELT_TCPEXT_EKLENTI(mobil::eklentiTanimi(), mobil::komut_isle)
