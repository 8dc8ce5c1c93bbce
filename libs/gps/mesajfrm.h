// Tmesajfrm: the map library's critical message "Başarısız..." with one button "Tamam (ENTER)",
// shown modally above windows that stay on top; and mesaj_goster, which opens it through the seam.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace gps {

class Tmesajfrm : public QDialog {
    Q_OBJECT
public:
    explicit Tmesajfrm(const QString& mesaj, QWidget* ebeveyn = nullptr);

    QLabel* Label1;
    QLabel* Image1;
    QPushButton* btn_tamam;
};

// Shows the critical message and returns when the user closes it (at once while a test scripts
// the dialog seam, which records it as kind "hata").
void mesaj_goster(const QString& mesaj);

} // namespace gps
