// Tmainfrm: the login form (firm, working year, user, password, "Beni Hatırla"); its Tamam runs
// the LOGIN request and keeps the form open after a refusal.
#pragma once

#include "lgn_form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lgn {

struct Library;

class Tmainfrm : public LgnForm {
    Q_OBJECT
public:
    explicit Tmainfrm(Library& library);

    // Fills the firm and year lists and the remembered user; called before the form is shown.
    void prepare();
    bool accepted() const { return accepted_; }

public slots:
    void btn_tamamClick();
    void cb_firmaChange();
    void edt_kullaniciChange();

protected:
    QString seamText() const override;
    bool handleEnter(QWidget* widget) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QString rememberedPath() const;
    void fillLists();
    void refuse(const QString& message);

    Library& lib_;
    bool accepted_ = false;
    QLabel* title_;
    QLabel* family_;
    QLabel* version_;
    QLabel* mac_;
    QComboBox* firm_;
    QComboBox* year_;
    QLineEdit* user_;
    QLineEdit* password_;
    QCheckBox* remember_;
};

} // namespace lgn
