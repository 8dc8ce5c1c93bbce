// Tmainfrm "Veritabanı Yedekleme": a full backup of the selected firm's database into a file on
// the manager's computer, chosen in the save dialog.
#pragma once

#include "frame/firmafrm.h"

#include <chrono>

namespace dbbackup {

class Tmainfrm : public srvframe::Tfirmafrm {
    Q_OBJECT
public:
    explicit Tmainfrm(QWidget* owner = nullptr);

    // "VELTYedek-" + firm name + "-" + working year + ".bck" of the selected row.
    QString onerilenDosya() const;
    void btn_yedekleClick();

    QPushButton* btn_yedekle = nullptr;
    // The backup statement's time-out: 360000 seconds, a backup of any size finishes.
    static constexpr std::chrono::seconds kYedeklemeZamanAsimi{360000};
    std::chrono::milliseconds zamanAsimi = kYedeklemeZamanAsimi;
};

// ~/VELTTicari/VELTYedek, created when missing.
QString yedekKlasoru();
// The save dialog through the dialog seam: the chosen file, empty when cancelled.
QString dosyaKaydet(const QString& proposed, QWidget* owner);

void eklenti_calistir();

} // namespace dbbackup
