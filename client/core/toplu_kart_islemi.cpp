// The bulk walk over the core's rights checks, wait window and message boxes.
#include "toplu_kart_islemi.h"

#include "bind_scm.h"
#include "duz_mesaj.h"
#include "u_yetki.h"

#include <QStringList>

namespace core {

QString merkezReddiMetni(int adet)
{
    return QString::number(adet) + QStringLiteral(" kart için işlem yapılmadı. Sorumluluk Merkezi Yetkiniz Yok");
}

// The wait window stays above every window, so a box opened under it would wait unseen: it goes
// for the box and comes back after it.
void beklemeUstundeMesaj(const QString& metin)
{
    scm_bekleme_kapat();
    duz_mesaj(metin);
    scm_bekleme_goster();
}

TopluSonuc topluKartIslemi(const QList<TopluKart>& kartlar, const TopluIslem& islem)
{
    TopluSonuc sonuc;
    // The statements change cards: the change right is asked once, before anything is shown.
    if (!core::yetki_kartduzeltme(islem.yetkiAnahtari))
        return sonuc;
    QStringList satirlar;
    for (const TopluKart& k : kartlar)
        satirlar << k.satir;
    if (islem.onay ? !islem.onay() : !scm_listeonay(islem.onayMetni, satirlar))
        return sonuc;
    sonuc.yapildi = true;
    if (islem.yenidenCiz)
        islem.yenidenCiz();
    scm_bekleme_goster();
    const auto merkezUygun = islem.merkezKontrol ? islem.merkezKontrol : std::function<bool(int)>(yetki_smkontrol);
    const int n = int(kartlar.size());
    for (int i = 0; i < n; ++i) {
        const TopluKart& k = kartlar.at(i);
        scm_bekleme_goster2(QStringLiteral("Bekleyin (%1/%2)").arg(i + 1).arg(n));
        if (!merkezUygun(k.merkez)) {
            ++sonuc.reddedilen;
            continue;
        }
        if (islem.deyim && islem.deyim(k.id)) {
            ++sonuc.islenen;
        } else {
            ++sonuc.hatali;
            beklemeUstundeMesaj(QStringLiteral("Hata"));
        }
    }
    if (islem.yenile)
        islem.yenile();
    scm_bekleme_kapat();
    if (islem.yenidenCiz)
        islem.yenidenCiz();
    if (sonuc.reddedilen > 0)
        scm_mesaj_kritikdur(merkezReddiMetni(sonuc.reddedilen));
    return sonuc;
}

} // namespace core
