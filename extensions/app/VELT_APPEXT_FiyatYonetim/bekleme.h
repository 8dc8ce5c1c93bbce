// Bekleme: the libraries' wait window shown for the life of one window command.
#pragma once

#include "frame/kutuphane_sarmalayicilari.h"

namespace fiyatyonetim {

struct Bekleme {
    Bekleme() { appframe::kutuphaneler::bekleme_goster(); }
    ~Bekleme() { appframe::kutuphaneler::bekleme_kapat(); }
    Bekleme(const Bekleme&) = delete;
    Bekleme& operator=(const Bekleme&) = delete;
};

} // namespace fiyatyonetim
