// A tool button whose click opens its menu, with room for the small arrow the style draws in
// its corner, so the caption never runs into it ("Biçimi Yazdır", "Ekstreler").
#pragma once

#include <QToolButton>

class QMenu;

namespace core {

class MenuDugmesi : public QToolButton {
public:
    // A button captioned `metin` opening a new menu of its own (menu()).
    MenuDugmesi(const QString& metin, QWidget* sahip);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
};

} // namespace core
