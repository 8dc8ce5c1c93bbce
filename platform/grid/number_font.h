// The font a number is printed in when its box is narrow: smaller rather than clipped, since a
// right-aligned number that loses its leading digits reads as another value ("1.234.567,89" as
// "234.567,89"); and the text a cell prints when even that does not hold it.
#pragma once

#include <QFont>
#include <QString>

namespace grid {

// `font` (sized in pixels) made smaller, down to `smallestPixels`, until `text` fits `width`,
// when the text holds a digit; unchanged otherwise.
QFont numberFont(QFont font, const QString& text, qreal width, int smallestPixels = 6);
// `text` as a printed cell `width` wide shows it in `font`: ended with "…" where it is cut, so the
// reader sees it is cut; unchanged when it fits.
QString cellText(const QFont& font, const QString& text, qreal width);

} // namespace grid
