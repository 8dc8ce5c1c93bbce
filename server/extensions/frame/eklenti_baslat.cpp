// The window frees itself when it closes; the routine returns when it has.
#include "eklenti_baslat.h"

#include "eklenti_tanimi.h"
#include "firma_tablosu.h"
#include "firmafrm.h"
#include "kutuphaneler.h"

#include <QPointer>

namespace srvframe {

bool eklenti_baslat(const PencereYapici& make, const std::function<void(Tfirmafrm&)>& beforeShow)
{
    scm_handle(uygulamaPenceresi());
    bekleme_goster2(QStringLiteral("Yükleniyor"));
    const QString list = komut(QStringLiteral("FIRMALISTESIVER"));
    if (const QString failed = kanalMesaji(list); !failed.isEmpty()) {
        bekleme_kapat();
        mesaj_kritikdur(failed);
        return false;
    }
    QPointer<Tfirmafrm> window = make(uygulamaPenceresi());
    window->setAttribute(Qt::WA_DeleteOnClose);
    firmalariDoldur(window->firmalar, list);
    window->tabloyuGoster();
    if (beforeShow)
        beforeShow(*window);
    bekleme_kapat();
    if (window)
        window->exec();
    delete window.data(); // closed by other means than close(): still freed here
    return true;
}

} // namespace srvframe
