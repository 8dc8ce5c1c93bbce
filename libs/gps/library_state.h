// Library-wide state of the map library: the host's window, the pool of map windows, the point
// table, the host's history list, layers, right-click captions and callback. Lives until unload.
#pragma once

#include "gps/velt_gps.h"
#include "point_table.h"

#include <QByteArray>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <vector>

namespace gps {

class Tharitafrm;

inline constexpr const char* kKutuphaneAdi = "VELT_GPS.dll";
inline constexpr const char* kSurum = "5.00";

struct Katman {
    int kod = 0;      // kept, not used
    QString isim;
};

// One map window of the pool; a closed entry stays, flagged, so positions never change.
struct HavuzGirdisi {
    QPointer<Tharitafrm> pencere;
    bool kapali = false;
};

struct KutuphaneDurumu {
    QPointer<QWidget> uygulamaPenceresi;       // VELT_GPS_handle; null: windows of their own
    std::vector<HavuzGirdisi> havuz;
    NoktaTablosu noktalar;
    const QStringList* gecmisListesi = nullptr; // the host's list, kept by reference
    std::vector<Katman> katmanlar;
    QStringList sagTusBasliklari;
    VELT_GPS_SagTusProc sagTusIslem = nullptr;
    void* sagTusBaglam = nullptr;
    QString gecmisEtiketi = QStringLiteral("TakipAraci"); // history marker label
    QByteArray surum = QByteArray(kSurum);

    // Open windows of the pool, in pool order (closed entries and destroyed windows skipped).
    std::vector<Tharitafrm*> acikPencereler() const;
    // Flags the first entry holding the window closed.
    void kapandi(const Tharitafrm* pencere);
};

KutuphaneDurumu& kutuphane();

} // namespace gps
