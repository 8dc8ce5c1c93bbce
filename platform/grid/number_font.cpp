/*
 * Works in fractional pixels: numbers shrink one pixel at a time, other text keeps its size.
 */
#include "grid/number_font.h"

#include <QFontMetricsF>

#include <algorithm>

namespace grid {

QFont numberFont(QFont font, const QString& text, qreal width, int smallestPixels)
{
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
        return font;
    // A font sized in points has pixelSize() -1, so it skips the loop and returns unchanged.
    for (int size = font.pixelSize(); size > smallestPixels && QFontMetricsF(font).horizontalAdvance(text) > width;)
        font.setPixelSize(--size);
    return font;
}

QString cellText(const QFont& font, const QString& text, qreal width)
{
    return QFontMetricsF(font).elidedText(text, Qt::ElideRight, width);
}

} // namespace grid
