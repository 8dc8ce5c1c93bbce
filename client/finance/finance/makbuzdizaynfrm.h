// Tmakbuzdizaynfrm: the small editor of a receipt layout file: one row per placed text with its
// text, left, top, width, bold and shown, a preview with the window's row, and the save back to
// the same file. The other settings of each text (size, alignment, format) are kept as read.
#pragma once

#include "finance/receipt_layout.h"

#include <QDialog>

class QTableWidget;

namespace finance {

class Tmakbuzdizaynfrm : public QDialog {
    Q_OBJECT
public:
    // Edits `duzen`, previewed with `veri`, saved to `dosya`.
    Tmakbuzdizaynfrm(const QString& dosya, const MakbuzDuzeni& duzen, const MakbuzVerisi& veri, QWidget* parent = nullptr);

    // The layout as the rows now stand; empty with a message when a number is not one.
    std::optional<MakbuzDuzeni> duzen(QString* hata = nullptr) const;
    QTableWidget* tablo() const { return tablo_; }

    void kaydetClick(); // saves and closes with 1; a bad entry or a failed write keeps the window
    void onizleClick();

private:
    QString dosya_;
    MakbuzDuzeni duzen_;
    MakbuzVerisi veri_;
    QTableWidget* tablo_ = nullptr;
};

} // namespace finance
