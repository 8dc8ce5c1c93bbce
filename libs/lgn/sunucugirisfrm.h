// Tsunucugirisfrm ("Sunucu Girişi"): the first-run dialog that writes lbaglanti.velt when the
// client starts without one.
#pragma once

#include "lgn_form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lgn {

class Tsunucugirisfrm : public LgnForm {
    Q_OBJECT
public:
    Tsunucugirisfrm(const QString& product, const QString& version, const QString& filePath,
                    bool remoteAllowed);
    static const QString kNumbersNote;

public slots:
    void btn_kaydetClick();

protected:
    QString seamText() const override;
    bool handleEnter(QWidget* widget) override;

private:
    QString filePath_;
    QLabel* info_;
    QLineEdit* host_;
    QLineEdit* port_;
    QComboBox* kind_;
    QLineEdit* numbers_;
};

// The computer name the dialog proposes for the server (setting "VELT_LGN/VarsayilanSunucu"
// in VELT_LGN.ini beside the program; empty by default).
QString proposedServerName();

} // namespace lgn
