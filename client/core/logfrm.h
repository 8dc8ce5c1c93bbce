// Tlogfrm, "Kayıt Geçmişi": the creator of a record in "Kayıt" and its logged changes in a grid
// of "Değiştirme" (columns "Kullanıcı" and "Tarih/Saat"). Made for each call, freed after it.
#pragma once

#include "db/dataset.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
namespace grid { class GridModel; class GridView; }

namespace core {

class Tlogfrm : public QDialog {
    Q_OBJECT
public:
    explicit Tlogfrm(QWidget* parent = nullptr);
    ~Tlogfrm() override;
    // Reads the history of kind `tur`, record `kartId` into the grid (time order, then ID).
    void doldur(const QString& olusturan, const QString& olusturmaZamani, int tur, qint64 kartId);
    // Runs the window modally through the dialog seam.
    int calistir();

    QLineEdit* kaydeden;
    QLineEdit* kayitZamani;
    grid::GridView* DBGrid1;
    QPushButton* kapatButon;
    db::Dataset kayitlar{QStringList{QStringLiteral("KULLANICI"), QStringLiteral("TARIHSAAT")}};

private:
    grid::GridModel* model_;
};

} // namespace core
