// Esc and F4 close a window through its own closing button, wherever the focus is in it, so
// a list or report closes by keyboard as the card windows do.
#pragma once

class QAbstractButton;
class QWidget;

namespace core {

// Esc and F4 anywhere in `pencere` click `kapat` ("Kapat", "Tamam").
void kapatmaTuslariBagla(QWidget* pencere, QAbstractButton* kapat);

} // namespace core
