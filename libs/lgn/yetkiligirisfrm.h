// Tyetkiligirisfrm ("Yetkili Giriş"): another user approves a module right the logged-in user
// lacks, by name and password.
#pragma once

#include "lgn_form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace lgn {

class Tyetkiligirisfrm : public LgnForm {
    Q_OBJECT
public:
    explicit Tyetkiligirisfrm(const QString& text);
    static const QString kNote;

    // True when closed with "Tamam" and "Yetkiliyim" chosen.
    bool approving() const { return approving_; }
    QString user() const;
    QString password() const;

public slots:
    void btn_tamamClick();

protected:
    QString seamText() const override;
    bool handleEnter(QWidget* widget) override;

private:
    bool approving_ = false;
    QLabel* text_;
    QRadioButton* leave_;
    QRadioButton* authorised_;
    QGroupBox* group_;
    QLineEdit* user_;
    QLineEdit* password_;
};

} // namespace lgn
