// The about box Thakkindafrm: the manager's version and, a second after it opens, the
// service's version as "SRM" gives it.
#pragma once

#include "manager_form.h"

class QLabel;
class QTimer;

namespace manager {

class Thakkindafrm : public ManagerForm {
    Q_OBJECT
public:
    explicit Thakkindafrm(QWidget* parent = nullptr);

    QLabel* lbl_yoneticisurum = nullptr;
    QLabel* lbl_servissurum = nullptr;
    QTimer* Timer1 = nullptr;

public slots:
    void Timer1Timer();

protected:
    QString seamKind() const override { return QStringLiteral("hakkinda"); }
    QString seamText() const override;
    void beforeScriptedRun() override { Timer1Timer(); }
};

} // namespace manager
