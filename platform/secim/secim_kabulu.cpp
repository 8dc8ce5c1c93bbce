// Accepting a grid picker's single choice, over the grid model's shown rows and texts.
#include "secim_kabulu.h"

#include "grid/grid_model.h"

namespace scm {

QString sonucDegeri(const SecimTanimi& tanim, const grid::GridModel& model, int satir)
{
    return tanim.sonuc.isEmpty() ? QString() : model.text(satir, tanim.sonuc);
}

QString sonucMetni(const SecimTanimi& tanim, const grid::GridModel& model, int satir)
{
    return tanim.sonucStr.isEmpty() ? QString() : model.text(satir, tanim.sonucStr);
}

SecimSonucu tekSecimKabulu(const SecimTanimi& tanim, const grid::GridModel& model, int seciliSatir,
                           const QString& aramaMetni, const SecimSonucu& bosGiris,
                           const std::function<int(const QString& deger)>& sonucSatiri)
{
    SecimSonucu s;
    s.kabul = true;
    if (tanim.serbestSecim) {
        if (aramaMetni.isEmpty()) {
            s = bosGiris;
            s.kabul = true;
            return s;
        }
        // The typed text is the value; its readable text comes from the row it names, if any.
        s.deger = aramaMetni;
        const int r = tanim.sonuc.isEmpty() ? -1 : sonucSatiri(aramaMetni);
        s.metin = r >= 0 && !tanim.sonucStr.isEmpty() ? sonucMetni(tanim, model, r) : aramaMetni;
        return s;
    }
    if (tanim.sonuc.isEmpty())
        return s; // an information list: accepted with an empty value
    if (seciliSatir < 0 || model.viewRow(seciliSatir) < 0) {
        s.kabul = false;
        s.bosListe = true;
        return s;
    }
    s.deger = sonucDegeri(tanim, model, seciliSatir);
    s.metin = sonucMetni(tanim, model, seciliSatir);
    return s;
}

} // namespace scm
