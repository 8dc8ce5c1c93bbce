// The administrator login: the dialog Tadminloginfrm and adminlogin_giris, which checks the
// service with "KONTROL" and sends "ADMINLOGIN" (the channel keeps the session token).
#pragma once

#include "manager_form.h"

class QLineEdit;
class QPushButton;

namespace manager {

class Tadminloginfrm : public ManagerForm {
    Q_OBJECT
public:
    explicit Tadminloginfrm(QWidget* parent = nullptr);

    QLineEdit* e1 = nullptr; // user name, preset "admin"
    QLineEdit* e2 = nullptr; // password
    QPushButton* kapat = nullptr;
    QPushButton* SpeedButton1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    QString seamKind() const override { return QStringLiteral("adminlogin"); }
};

// 0 accepted, 1 refused, 2 the service does not answer as expected, -1 cancelled or another reply.
int adminlogin_giris();
// The login a protected command needs: adminlogin_giris, and the refusal box when refused.
int adminlogin_oturum();

} // namespace manager
