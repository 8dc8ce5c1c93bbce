// ShapedTexts: cell texts laid out once and drawn again from their glyphs. A grid shows the same
// texts on every repaint and many times over in one (dates, kinds, amounts, account names), and
// laying a text out costs as much as drawing it.
#pragma once

#include <QCache>
#include <QFont>
#include <QStaticText>
#include <QString>

namespace grid {

class ShapedTexts {
public:
    explicit ShapedTexts(int capacity = 2048) : cache_(capacity) {}
    // The text laid out on one line in the font and direction; valid until the next call.
    const QStaticText& shaped(const QString& text, const QFont& font, Qt::LayoutDirection direction);

private:
    struct Key {
        QString text;
        QFont font;
        Qt::LayoutDirection direction;
        bool operator==(const Key& o) const { return direction == o.direction && text == o.text && font == o.font; }
    };
    friend size_t qHash(const Key& k, size_t seed = 0) { return qHashMulti(seed, k.text, k.font, int(k.direction)); }
    QCache<Key, QStaticText> cache_;
};

} // namespace grid
