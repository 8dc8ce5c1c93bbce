// Each hook over the objects it needs; the lock window is made once and reused.
#include "mdi_kancalari.h"

#include "form_openers.h"
#include "formlar.h"
#include "gizlifrm.h"
#include "kilitfrm.h"
#include "masaustu_not_listesi.h"
#include "mdiform.h"
#include "mesajfrm.h"
#include "notpencerefrm.h"
#include "u_yetki.h"
#include "veltdirect_thread.h"

#include <QDate>
#include <QTextEdit>

namespace core {

MdiKancaNesneleri mdiKancalariniKur(Tmdiform& w)
{
    Tmdiform* pw = &w;
    auto* notlar = new MasaustuNotListesi(w.Panel5, [pw] { return pw->programKlasoru; }, &w);
    auto* akis = new MesajAkisi([pw] { return pw->programKlasoru + QStringLiteral("VELTEntegre.ini"); }, &w);
    auto* kilit = new Tkilitfrm(&w);
    w.kancalar.notlariYukle = [notlar] { notlar->notlariYukle(); };
    w.kancalar.notlariKaydet = [notlar] { notlar->notlariKaydet(); };
    // The new note takes the keys, so the clerk types into it at once.
    w.kancalar.masaustuNotu = [notlar] { notlar->yeniNot()->list->setFocus(); };
    w.kancalar.hatirlatmaKontrol = [] {
        if (yetki_modulyetkivarmi(QStringLiteral("M_HATIRLATMALAR")))
            hatirlatma_ac(true, QDate::currentDate(), QDate::currentDate());
    };
    w.kancalar.mesajAkisiBaslat = [akis] { akis->baslat(); };
    w.kancalar.kilitle = [pw, kilit] {
        if (kilit->kilitle(pw->programSurumu) == Tkilitfrm::kKilitAcildi)
            return;
        mesajfrm().basarisizGoster(QStringLiteral("Güvenlik nedeniyle uygulama sonlandırılacak"));
        pw->sonlandir(0);
    };
    w.kancalar.gizliKrediler = [] {
        Tgizlifrm krediler;
        krediler.goster();
    };
    return {notlar, akis};
}

} // namespace core
