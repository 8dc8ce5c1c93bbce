// The cell of the firm grid that shows its whole text: a text wider than its column goes on in
// further lines (at word boundaries, a word longer than the column anywhere, such as a folder).
#pragma once

#include <QStyledItemDelegate>

namespace srvframe {

class SariliHucre : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The height of the text wrapped at the cell's width (option.rect), the width of one line.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The room a cell keeps on each side of its text.
    static int kenar(const QWidget* view);
    // The width `text` takes in `font` on one line, laid out as paint lays it out.
    static int metinEni(const QFont& font, const QString& text);
    // The height `text` takes in `font` wrapped at `width` pixels.
    static int sariliYukseklik(const QFont& font, const QString& text, int width);
};

} // namespace srvframe
