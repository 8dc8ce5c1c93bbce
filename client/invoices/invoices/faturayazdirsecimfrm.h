// Tfaturayazdirsecimfrm "Evrak Seçenekleri": the default layout of each of the six document
// groups, kept in the group columns of the first layout record. The lists are refilled from the
// table on every call, so a cancelled edit leaves no trace.
#pragma once

#include "yerel_dialog.h"

#include <QList>

class QComboBox;
class QPushButton;

namespace invoices {

class LayoutDesign;

inline constexpr const char* kDuzenSecenekleriTuru = "yerel_duzensecenekleri"; // the kind the dialog seam sees

class Tfaturayazdirsecimfrm : public core::YerelDialog {
    Q_OBJECT
public:
    explicit Tfaturayazdirsecimfrm(QWidget* parent = nullptr);
    // Over the layout dataset open now: true when "Kaydet" stored the six choices (under the
    // wait window), false after "Vazgeç", the close box or a failure (shown as an error).
    bool secenekleriDuzenle();
    bool secenekleriDuzenle(LayoutDesign& tablo);

    QList<QComboBox*> listeler; // ComboBox1 .. ComboBox6
    QPushButton* kaydetButon;
    QPushButton* vazgecButon;
};

} // namespace invoices
