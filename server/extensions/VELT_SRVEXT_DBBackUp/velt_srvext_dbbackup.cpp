// VELT_SRVEXT_DBBackUp: the exports of the backup extension, with its tray shortcut.
#include "frame/eklenti_tanimi.h"
#include "mainfrm.h"

namespace {
const srvframe::EklentiTanimi kTanim{"Yedekleme Uygulaması", "VELTTicari Veritabanı Yedekleme Eklentisi", "1.02"};
void baslat() { dbbackup::eklenti_calistir(); }
} // namespace

VELT_SRVEXT_EKLENTI(kTanim, baslat)
VELT_SRVEXT_KISAYOL()
