// The common look of the message boxes: a borderless window, a two-pixel frame around a
// lowered panel, a picture at the left and the message in bold.
#pragma once

#include <QStyle>

class QLabel;
class QWidget;

namespace scm {

// The lowered inner panel of a message window (window-sized, children go on it).
QWidget* mesajCercevesi(QWidget* pencere);
// A 32-pixel picture of a standard icon.
QLabel* mesajResmi(QWidget* ust, QStyle::StandardPixmap simge, const char* ad);
// The bold one-line message label, sized to its text.
QLabel* mesajEtiketi(QWidget* ust);
// Puts the message into the label, sized to its text. A text that would make the box (the
// label and `kenar` pixels beside it) wider than the screen wraps at the screen's width
// instead. Gives the height the label takes beyond one line, which the box adds to its own.
int mesajiYerlestir(QLabel* etiket, const QString& mesaj, int kenar);
// Left edge that centres a window of the given width on the primary screen.
int ekranSolu(int genislik);

} // namespace scm
