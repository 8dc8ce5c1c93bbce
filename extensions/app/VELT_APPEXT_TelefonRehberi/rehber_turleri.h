// The kinds of a directory line (TIP): the tag the detail grid shows, the label a new line gets
// and its menu entry; a stored 0 or null is read as 99 ("DGR").
#pragma once

#include <QList>
#include <QString>

class QVariant;

namespace rehber {

struct DetayTuru {
    int tip;
    QString etiket, varsayilanAlan, menu;
};

inline constexpr int kDigerTip = 99;

const QList<DetayTuru>& detayTurleri(); // in menu order, "Diğer" last
QString turEtiketi(int tip);            // empty for a number the table does not know
int okunanTip(const QVariant& deger);   // 0 or null → 99
int yazilanTip(int tip);                // 0 → 99

} // namespace rehber
