// The start routine of a server extension: the firm list from the service through the host's
// callback into the window's table, then the window, modal, until it closes.
#pragma once

#include <functional>

class QWidget;

namespace srvframe {

class Tfirmafrm;

// Makes the plug-in's window over the host's application window.
using PencereYapici = std::function<Tfirmafrm*(QWidget* owner)>;

// Hands the host's window to VELT_SCM, shows "Yükleniyor", reads the firms and shows the window
// modally; `beforeShow` runs on the filled window. A channel code from the service ("W1", "W2",
// "X") shows its critical stop and opens no window. Answers whether the window was shown.
bool eklenti_baslat(const PencereYapici& make, const std::function<void(Tfirmafrm&)>& beforeShow = {});

} // namespace srvframe
