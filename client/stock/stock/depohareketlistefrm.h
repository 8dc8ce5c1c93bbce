// Tdepohareketlistefrm "Depo Hareket Fiş Listesi": the warehouse slip headers of a date range,
// every kind, with their source and target warehouses; a slip opens in its own window (plain or
// priced, by kind) and the list reloads, keeping its row, when that window closes. One list at
// a time: the opener brings the open one forward or asks a range for a new one.
#pragma once

#include "db/dataset.h"

#include <QDate>
#include <QWidget>

class QDateEdit;
class QLabel;
class QMenu;
class QPushButton;

namespace db { class Connection; }
namespace grid { class GridModel; class GridView; }

namespace stock {

// The text a slip kind (ISLEMTIPI 0..6) is listed with; empty for any other kind.
QString depoFisTuruMetni(int tur);

// The slip headers dated first..last (whole days; a reversed range gives none), ordered by
// date and number, with ID (FISNO), TARIH, KDEPOKOD/KDEPOISIM, HDEPOKOD/HDEPOISIM, EVRAKNO,
// ACIKLAMA, ISLEMTIPI (the kind's text) and TIPINT; false with the database's reason.
bool depoHareketListesiOku(db::Connection& baglanti, const QDate& ilk, const QDate& son, db::Dataset& sonuc,
                           QString* hata = nullptr);

class Tdepohareketlistefrm : public QWidget {
    Q_OBJECT
public:
    explicit Tdepohareketlistefrm(db::Connection& baglanti, QWidget* parent = nullptr);
    ~Tdepohareketlistefrm() override;

    // The opener's entry: the open list shown as it is, else a range asked ("Tarih Aralığı
    // Belirtin", today both) and a new list loaded and shown; nullptr when cancelled.
    static QWidget* ac(db::Connection& baglanti);
    static Tdepohareketlistefrm* acikListe();

    void tarihAraligiAyarla(const QDate& ilk, const QDate& son);
    // Reloads the range of the date fields ("Getir", and the refresh of an opened slip),
    // keeping the current slip current when it is still listed, else starting on the first one.
    void listeYenile();
    // "Evrağı Göster", double click, Enter: the current slip in its window.
    void evrakGoster();
    // "Excel'e Kaydet": the grid to a workbook named after the range; true when written.
    bool exceleKaydet();

    qint64 seciliId() const;       // the current row's FISNO, 0 when none
    bool satiraGit(qint64 fisNo);  // false when the slip is not listed
    const db::Dataset& liste() const { return liste_; }

    QDateEdit* ilkTarihEdit = nullptr;
    QDateEdit* sonTarihEdit = nullptr;
    QPushButton* getirButon = nullptr;
    QPushButton* excelButon = nullptr;
    QPushButton* kapatButon = nullptr;
    grid::GridView* grid = nullptr;
    grid::GridModel* model = nullptr;
    QLabel* bosLabel = nullptr;
    QMenu* popup = nullptr;

private:
    db::Connection& baglanti_;
    db::Dataset liste_;
};

} // namespace stock
