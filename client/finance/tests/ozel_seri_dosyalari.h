// The workstation's private account series files the window tests make beside the test programs
// (DATA/CHARN1.velt, DATA/CHARN2.velt). A run stopped half-way leaves one behind (or the folder
// that stands in for an unreadable one), and every later new N1 or N2 would then take its number
// from it instead of the stored ones: each test function starts and ends without them.
#pragma once

#include "u_genel_evrakno.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace islemtest {

inline void ozelSerileriSil()
{
    for (const char* tip : {"N1", "N2"}) {
        const QString yol = core::evrakno_caridosyasi(QLatin1String(tip));
        if (QFileInfo(yol).isDir())
            QDir(yol).removeRecursively();
        else
            QFile::remove(yol);
    }
}

} // namespace islemtest
