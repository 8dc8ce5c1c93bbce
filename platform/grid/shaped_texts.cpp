/*
 * Keeps laid-out texts in a cache keyed by text, font and direction.
 */
#include "grid/shaped_texts.h"

#include <QTextOption>
#include <QTransform>

namespace grid {

const QStaticText& ShapedTexts::shaped(const QString& text, const QFont& font, Qt::LayoutDirection direction)
{
    Key key{text, font, direction};
    if (const QStaticText* t = cache_.object(key))
        return *t;
    auto* t = new QStaticText(text);
    // Otherwise Qt could take a cell's text for markup.
    t->setTextFormat(Qt::PlainText);
    QTextOption o(Qt::AlignLeft);
    o.setWrapMode(QTextOption::NoWrap);
    o.setTextDirection(direction);
    t->setTextOption(o);
    t->prepare(QTransform(), font);
    // The cache owns the text now and may delete older ones.
    cache_.insert(std::move(key), t);
    return *t;
}

} // namespace grid
