// Tonayfrm: the yes/no confirmation. Its buttons keep the window's own values: "Evet" gives the
// modal result 1 and "Hayır" -1, the reverse of the library's usual convention.
#pragma once

#include "scm_dialog.h"

class QLabel;
class QPushButton;
class QFrame;

namespace scm {

class Tonayfrm : public ScmDialog {
    Q_OBJECT
public:
    explicit Tonayfrm(QWidget* parent = nullptr);
    void hazirla(const QString& mesaj);

    QLabel* Label1;
    QLabel* rxgifanimator;
    QPushButton* Kaydet;
    QPushButton* Kapat;
    QFrame* Panel3;

protected:
    bool onizlemeTus(QObject* hedef, QKeyEvent* olay) override;
    int varsayilanSonuc() override;
    // Lays out label and picture, returns the window width; shared with the three-button box.
    int yerlesim(const QString& mesaj);
    static constexpr int kYukseklik = 120;
    int ek_ = 0;  // the message's height beyond one line, set by yerlesim
};

} // namespace scm
