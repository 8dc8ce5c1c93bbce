// The look shared by the failure/success message and its self-closing twin: the text label at
// left 75, the failure or the success picture at left 35, a bottom bar, and the window as wide
// as the label plus 120, centred horizontally.
#pragma once

#include <QString>

class QFrame;
class QLabel;
class QWidget;

namespace core {

struct MesajGorunumu {
    explicit MesajGorunumu(QWidget* window);
    // Puts the text in, sets caption and picture, sizes and centres the window; the width.
    int yerlestir(const QString& metin, bool basarisiz, int yukseklik);

    QWidget* window;
    QLabel* Label1;
    QLabel* basarisizImage;
    QLabel* basariliImage;
    QFrame* altCubuk;
};

// A picture of a standard icon, 32 px, for the message and confirmation windows.
QLabel* mesajResmi(QWidget* parent, int standardPixmap, const char* name);

} // namespace core
