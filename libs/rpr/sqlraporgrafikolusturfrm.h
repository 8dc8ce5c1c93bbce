// Tsqlraporgrafikolusturfrm "Grafik Oluştur": the chart wizard. Two check lists of the report's
// column captions (reference fields and value fields) and "sum equal reference values".
// Modal, through the dialog seam.
#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

class QCheckBox;
class QListWidget;
class QPushButton;

namespace rpr {

class Tsqlraporgrafikolusturfrm : public QDialog {
    Q_OBJECT
public:
    Tsqlraporgrafikolusturfrm(QWidget* sahip, const QStringList& basliklar);

    QListWidget* c1 = nullptr; // "Referans Alanları"
    QListWidget* c2 = nullptr; // "Değer Alanları"
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* SpeedButton1 = nullptr; // "Tamam [Enter]"
    QPushButton* kapat = nullptr;

protected:
    void keyPressEvent(QKeyEvent* olay) override; // Enter accepts, Esc cancels
};

struct GrafikSecimi {
    QList<int> referanslar, degerler; // ticked items in list order
    bool topla = false;
};
// The wizard; false when cancelled.
bool grafikSecimiSor(const QStringList& basliklar, GrafikSecimi* secim);
// The field lists of a choice: "FIELD|" per reference, "FIELD@Caption|" per value.
QString referansListesi(const GrafikSecimi& secim, const QStringList& alanlar);
QString degerListesi(const GrafikSecimi& secim, const QStringList& alanlar, const QStringList& basliklar);

} // namespace rpr
