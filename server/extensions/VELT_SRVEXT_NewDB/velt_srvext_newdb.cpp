// VELT_SRVEXT_NewDB: the exports of the new-firm-database extension.
#include "frame/eklenti_tanimi.h"
#include "mainfrm.h"

namespace {
const srvframe::EklentiTanimi kTanim{"Veritabanı Uygulaması", "VELTTicari Veritabanı Oluşturma Eklentisi", "1.00"};
void baslat() { newdb::eklenti_calistir(); }
} // namespace

VELT_SRVEXT_EKLENTI(kTanim, baslat)
