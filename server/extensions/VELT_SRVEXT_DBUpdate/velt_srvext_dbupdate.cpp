// VELT_SRVEXT_DBUpdate: the exports of the schema-update extension.
#include "frame/eklenti_tanimi.h"
#include "mainfrm.h"

namespace {
const srvframe::EklentiTanimi kTanim{"Veritabanı Güncelleme", "VELTTicari Veritabanı Güncelleme Eklentisi", "1.00"};
void baslat() { dbupdateext::eklenti_calistir(); }
} // namespace

VELT_SRVEXT_EKLENTI(kTanim, baslat)
