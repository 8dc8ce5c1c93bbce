// The font a number is printed in when its box is narrow: smaller rather than clipped, since a
// right-aligned number that loses its leading digits reads as another value ("1.234.567,89" as
// "234.567,89").
#pragma once

#include <QFont>
#include <QString>

namespace grid {

// `font` (sized in pixels) made smaller, down to `smallestPixels`, until `text` fits `width`,
// when the text holds a digit; unchanged otherwise.
QFont numberFont(QFont font, const QString& text, qreal width, int smallestPixels = 6);

} // namespace grid
