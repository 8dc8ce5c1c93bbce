// Wrappers of VELT_GPS.
#include "bind_gps.h"

#include "bind_gps_table.h"
#include "bind_text.h"

using namespace core::bind;

// Opens map windows through the library's export table and reports the library's version.
QWidget* gps_yeniharita(const QStringList& parameters) { return gpsExports().yeniharita(&parameters); }
QString gps_ver_surum() { return copied(gpsExports().ver_surum()); }
