// Tsqlhatafrm: the SQL error report that the grid picker shows when its query fails.
// Shows "HATA:" and the error message above the failed query's text.
#pragma once

#include "scm_dialog.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace scm {

class Tsqlhatafrm : public ScmDialog {
    Q_OBJECT
public:
    explicit Tsqlhatafrm(QWidget* parent = nullptr);
    void hazirla(const QStringList& sorgu, const QString& hata);

    QLabel* Label1;
    QLabel* Label2;
    QPlainTextEdit* Memo1;
    QPushButton* kapat;
};

// Shows the report for a failed query (its SQL lines) and the error message; returns when closed.
void sqlhata_goster(const QStringList& sorgu, const QString& hata);

} // namespace scm
