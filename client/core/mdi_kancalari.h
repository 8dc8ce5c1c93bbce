// Fills the main window's hooks of this area: desktop notes (start-up, popup, closing), the
// reminder check and the message feed of Timer3, the screen lock and the hidden credits.
#pragma once

namespace core {

class Tmdiform;
class MasaustuNotListesi;
class MesajAkisi;

struct MdiKancaNesneleri {
    MasaustuNotListesi* notlar = nullptr;
    MesajAkisi* mesajAkisi = nullptr;
};

// The objects behind the hooks are children of the window.
MdiKancaNesneleri mdiKancalariniKur(Tmdiform& pencere);

} // namespace core
