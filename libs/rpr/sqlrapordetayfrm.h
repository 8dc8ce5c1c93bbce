// Tsqlrapordetayfrm: an option's detail window. Its own query `ADOQuery1` runs the option's SQL
// for the current row of the report; `DBGrid1` shows it in 20 column slots set from the option's
// column lines. Modal, through the dialog seam; freed when closed.
#pragma once

#include "rapor_tanimi.h"

#include "db/dataset.h"

#include <QDialog>

#include <memory>

namespace db { class Connection; class Dialect; }
namespace grid { class GridModel; class GridView; }

namespace rpr {

class Tsqlrapordetayfrm : public QDialog {
    Q_OBJECT
public:
    explicit Tsqlrapordetayfrm(QWidget* sahip);

    // All slots hidden and emptied, then one visible slot per column line; the window's height
    // is `dikey`, its width the sum over the visible slots of (width + 1) plus 32.
    void kolonlariKur(const QStringList& alanTanimlari, int dikey);
    // Runs the SQL lines on the connection; false with the database's message on failure.
    bool sorguyuAc(db::Connection* baglanti, const QStringList& sql, QString* hata);
    // Shows the window modally (or reports it to the seam: caption, one line per row).
    void goster();

    db::Dataset ADOQuery1;
    grid::GridView* DBGrid1 = nullptr;
    std::array<KolonTanimi, kKolonSayisi> slotlar{};

private:
    grid::GridModel* model_ = nullptr;
};

struct GecerliSatir;
// Option n's detail window for the current row, its query open (the key value written in as the
// option's type asks); null with the database's message when the query fails.
std::unique_ptr<Tsqlrapordetayfrm> secenekDetayi(QWidget* sahip, db::Connection* baglanti, const Secenek& s,
                                                 const GecerliSatir& satir, const db::Dialect& lehce, QString* hata);

} // namespace rpr
