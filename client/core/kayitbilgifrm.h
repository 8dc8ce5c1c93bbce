// Tkayitbilgifrm, "Kayıt Bilgileri": who created one row of a table and when, and who changed it
// last and when. Long-lived: shown again on every call.
#pragma once

#include "yerel_dialog.h"

class QLineEdit;
class QPushButton;

namespace core {

class Tkayitbilgifrm : public YerelDialog {
    Q_OBJECT
public:
    explicit Tkayitbilgifrm(QWidget* parent = nullptr);
    // Fills the box from the row and shows it modally; no row: "Kayıt bilgilerine ulaşılamıyor"
    // and nothing shown (false).
    bool kayitBilgiGoster(const QString& tablo, qint64 id);
    // Fills the fields without showing the box (the step before the show); false when no row.
    bool doldur(const QString& tablo, qint64 id);

    QLineEdit* kaydeden;
    QLineEdit* kayitZamani;
    QLineEdit* degistiren;
    QLineEdit* degisimZamani;
    QPushButton* tamamButon;
};

// The box of the current context.
Tkayitbilgifrm& kayitbilgifrm();

} // namespace core
