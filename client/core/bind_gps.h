// The client's wrappers of the map library VELT_GPS.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Opens a map window from the map parameter lines; the window is the library's.
QWidget* gps_yeniharita(const QStringList& parameters);
QString gps_ver_surum();
