// The exports of the terminal synchronisation extension: its texts, port and log file, and its
// line handler.
#include "senkron_komutlari.h"

#include "frame/eklenti_tanimi.h"

VELT_TCPEXT_EKLENTI(senkron::eklentiTanimi(), senkron::komut_isle)
