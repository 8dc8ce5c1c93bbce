// Thakkindafrm: the report library's about box "Hakkında" (file name, version, product family,
// and the web, e-mail and author lines of the settings file VELT_RPR.ini beside the program),
// opened from the report and chart windows' logos and "Raporlama Hakkında".
#pragma once

#include <QDialog>

class QLabel;
class QToolButton;

namespace rpr {

// The about box's contact lines: [Hakkinda] Web, Eposta, Hazirlayan of VELT_RPR.ini in the
// program's folder, each empty when the file or the key is missing.
struct HakkindaBilgileri {
    QString web, eposta, hazirlayan;
};
HakkindaBilgileri hakkindaBilgileri();

class Thakkindafrm : public QDialog {
    Q_OBJECT
public:
    explicit Thakkindafrm(QWidget* sahip = nullptr);
    int hakkindaGoster(const QString& urun, const QString& aile, const QString& web, const QString& eposta,
                       const QString& hazirlayan);

    QLabel* RxLabel1 = nullptr; // product label
    QLabel* RxLabel2 = nullptr; // library file name
    QLabel* RxLabel3 = nullptr; // version line
    QLabel* RxLabel4 = nullptr; // product family
    QLabel* RxLabel5 = nullptr; // web
    QLabel* RxLabel6 = nullptr; // e-mail
    QLabel* RxLabel7 = nullptr; // author
    QToolButton* SpeedButton1 = nullptr; // "Kapat"
};

// Creates the box, shows it modally with the library's texts and releases it.
void fonk_hakkinda();
// A click on the logo label opens the about box.
void logoyaHakkindaBagla(QLabel* logo);

} // namespace rpr
