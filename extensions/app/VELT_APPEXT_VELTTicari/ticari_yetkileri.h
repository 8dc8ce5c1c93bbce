// The rights the client asks under its own module "VELT_APPEXT_VELTTicari.dll": menu, card,
// transaction and restriction keys with their captions, and the rights page built from them.
#pragma once

#include <QList>
#include <QString>

namespace appframe {
class ModulYetkiSayfasi;
}

namespace ticari {

struct YetkiTanimi {
    QString anahtar, baslik;
};

// In the page's order: 55 menu keys (M_*), 14 card keys (*TANIM), 81 transaction keys
// (HAR_ + code, caption "[code] name"), 14 restriction keys (KISITLAMA_*).
const QList<YetkiTanimi>& menuYetkileri();
const QList<YetkiTanimi>& kartYetkileri();
const QList<YetkiTanimi>& hareketYetkileri();
const QList<YetkiTanimi>& kisitlamaYetkileri();

// The page: four groups, the rows in their order (the period row before the restrictions)
// and the ten templates.
appframe::ModulYetkiSayfasi yetkiSayfasi();

} // namespace ticari
