// Every right key the client asks of its module "VELT_APPEXT_VELTTicari.dll", in the order of
// the module-rights page: menu keys (M_*, "1" shows), card keys (*TANIM) and transaction codes
// (HAR_<code>) with six flags, the period in days and the restriction keys (KISITLAMA_*).
#pragma once

#include <QList>
#include <QString>

namespace yetki {

// One right: its key and the caption the rights page shows for it.
struct YetkiAnahtari {
    QString anahtar;
    QString baslik;
};

const QList<YetkiAnahtari>& menuAnahtarlari();     // 55 M_ keys
const QList<YetkiAnahtari>& kartAnahtarlari();     // 14 *TANIM keys
const QList<YetkiAnahtari>& hareketAnahtarlari();  // 78 HAR_ keys, captions "[F1] Alış Faturası"
const QList<YetkiAnahtari>& kisitlamaAnahtarlari(); // 14 KISITLAMA_ keys
inline constexpr const char* kSureliYetkiGun = "SURELIYETKIGUN";

// The rights text of a shop's manager: every menu shown, every card and transaction flag granted
// ("KEY=VALUE|" per key, the server's module-rights form).
QString tumYetkilerMetni();

} // namespace yetki
