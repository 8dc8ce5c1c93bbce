// Tdepoirsaliyeyazdirfrm "Depo İrsaliyesi": prints the positive stock balance of a warehouse as a
// waybill on the firm's pre-printed forms, one warehouse through the layout dialog or several
// at once with the default layout, through the core's print entries (layout group 5).
#pragma once

#include "db/dataset.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QListWidget;
class QPushButton;

namespace db { class Connection; }

namespace stock {

// The layout group of the warehouse documents.
inline constexpr int kDepoBelgeGrubu = 5;

// The waybill lines of warehouse `depoId`: one row per active stock card whose balance there
// (GIRENMIKTAR minus CIKANMIKTAR, NULL as 0) is above 0, ordered by STOKSIRA, STOKKOD, with
// STOKID, STOKKOD, STOKSIRA, STOKISIM, BIRIM2, MIKTAR2, FIYAT2 0, BIRIM2AMBALAJ '' and
// MIKTAR2AMBALAJ 0. False with the database's reason.
bool depoIrsaliyeSatirlari(db::Connection& baglanti, qint64 depoId, db::Dataset& satirlar, QString* hata = nullptr);

class Tdepoirsaliyeyazdirfrm : public QDialog {
    Q_OBJECT
public:
    explicit Tdepoirsaliyeyazdirfrm(db::Connection& baglanti, QWidget* parent = nullptr);

    // Fills the warehouse lists and shows the window modally.
    void depoIrsaliyesiAc();
    // The active warehouses ordered by code into the lists and the list box; false on an error.
    bool depolariDoldur();
    // "Yazdır": the selected warehouse through the layout dialog.
    void yazdir();
    // "Çoklu Yazdırma": the ticked warehouses printed at once, counted in the wait window.
    void cokluYazdir();
    // The warehouse at `index` printed at once; false when it has nothing to print.
    bool dogrudanYazdir(int index);

    int depoSayisi() const { return int(idler.size()); }

    QList<qint64> idler;
    QStringList isimler, aciklamalar, adresler, vergiDaireleri, vergiNolari;
    QListWidget* depoListesi = nullptr;
    QPushButton* yazdirButon = nullptr;
    QPushButton* cokluButon = nullptr;
    QPushButton* kapatButon = nullptr;

protected:
    void keyPressEvent(QKeyEvent* olay) override;

private:
    // The lines of the warehouse at `index`; false (told) on an error.
    bool satirlariAc(int index, db::Dataset& satirlar);
    void yazdirDegerleri(int index, bool toplu, const db::Dataset& satirlar);

    db::Connection& baglanti_;
};

} // namespace stock
