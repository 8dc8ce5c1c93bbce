// Tveltwebayarfrm "VELTTicari Web Hizmeti Kullanım Bilgileri": the user name and password with
// which an account uses the web account service. No database access: the account card hands
// the values in and reads the fields back after an accepted run. One instance for the program.
#pragma once

#include "yerel_dialog.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace accounts {

inline constexpr const char* kWebGirisTuru = "yerel_webgiris"; // the kind the dialog seam sees

class Tveltwebayarfrm : public core::YerelDialog {
    Q_OBJECT
public:
    explicit Tveltwebayarfrm(QWidget* parent = nullptr);
    // Caption, the two values into the fields, the password masked; true when accepted (a
    // modal result below 1). The caller then reads kullaniciAdi() and parola().
    bool girisBilgileriDuzelt(const QString& kullaniciAdi, const QString& parola, const QString& baslik);
    QString kullaniciAdi() const;
    QString parola() const;

    QLineEdit* kullaniciEdit;
    QLineEdit* parolaEdit;
    QCheckBox* parolaGoster;
    QPushButton* kabulButon;
    QPushButton* kapatButon;

protected:
    bool onizlemeTus(QWidget* hedef, QKeyEvent* olay) override;
};

} // namespace accounts
