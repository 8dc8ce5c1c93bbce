// The one state object of the library; the dimming flag is read from the settings on creation,
// so a test can point the settings folder elsewhere before the first call.
#include "scm_durum.h"

#include "scm_registry.h"

namespace scm {

Durum& durum()
{
    static Durum d = [] {
        Durum x;
        x.kararmaEfekti = kararma_oku();
        return x;
    }();
    return d;
}

QWidget* sahip()
{
    return durum().uygulamaPenceresi.data();
}

} // namespace scm
