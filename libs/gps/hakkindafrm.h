// Thakkindafrm: the map library's about box, opened from the logo of a map window's bottom bar:
// the library's name and version.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace gps {

class Thakkindafrm : public QDialog {
    Q_OBJECT
public:
    explicit Thakkindafrm(QWidget* ebeveyn = nullptr);

    QLabel* lbl_kutuphane;
    QLabel* lbl_surum;
    QPushButton* btn_tamam;
};

// Shows the about box modally (recorded by the dialog seam, kind "bilgi").
void hakkinda_goster(QWidget* ebeveyn);

} // namespace gps
