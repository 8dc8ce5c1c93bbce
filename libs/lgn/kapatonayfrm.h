// Tkapatonayfrm: the close confirmation "Uygulama Kapatılacak. Emin misiniz?" of the client,
// true when confirmed with "Tamam [ENTER]".
#pragma once

#include "lgn_form.h"

namespace lgn {

class Tkapatonayfrm : public LgnForm {
    Q_OBJECT
public:
    Tkapatonayfrm();
    static const QString kText;

protected:
    QString seamKind() const override { return QStringLiteral("onay"); }
    QString seamText() const override { return kText; }
    void showEvent(QShowEvent* event) override;
};

// True when the user confirmed with "Tamam [ENTER]".
bool confirmClose();

} // namespace lgn
