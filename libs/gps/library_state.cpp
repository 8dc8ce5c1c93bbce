// The one instance of the library's state and the walks over its window pool.
#include "library_state.h"

#include "activity_log.h"
#include "haritafrm.h"

namespace gps {

std::vector<Tharitafrm*> KutuphaneDurumu::acikPencereler() const
{
    std::vector<Tharitafrm*> acik;
    for (const HavuzGirdisi& g : havuz)
        if (!g.kapali && g.pencere)
            acik.push_back(g.pencere.data());
    return acik;
}

void KutuphaneDurumu::kapandi(const Tharitafrm* pencere)
{
    for (HavuzGirdisi& g : havuz) {
        if (g.pencere == pencere) {
            g.kapali = true;
            return;
        }
    }
}

KutuphaneDurumu& kutuphane()
{
    static KutuphaneDurumu* d = [] {
        islemGecmisi();  // the log's first line tells that the library was loaded
        return new KutuphaneDurumu;
    }();
    return *d;
}

} // namespace gps
