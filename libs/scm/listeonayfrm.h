// Tlisteonayfrm: a confirmation that lists the lines it is about to act on, numbered from 1.
// "Evet" gives the modal result -1, "Hayır" 1; the result is true for 0 or less.
#pragma once

#include "scm_dialog.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace scm {

class Tlisteonayfrm : public ScmDialog {
    Q_OBJECT
public:
    explicit Tlisteonayfrm(QWidget* parent = nullptr);
    void hazirla(const QString& mesaj, const QStringList& satirlar);

    QLabel* Label1;
    QLabel* Label2;
    QTableWidget* RxDBGrid1;   // columns NO and ACIKLAMA (at most 255 characters)
    QPushButton* Kaydet;
    QPushButton* Kapat;

protected:
    bool onizlemeTus(QObject* hedef, QKeyEvent* olay) override;
};

} // namespace scm
