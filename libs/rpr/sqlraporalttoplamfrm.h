// Tsqlraporalttoplamfrm: "Alt Toplam", the choice of grouped subtotals: the check lists
// "Gruplanacak Alanlar" and "Toplanacak Alanlar"; "Tamam [Enter]" accepts, "Alt Toplam İptal
// [Del]" unticks every summed field and accepts, Esc cancels.
#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

namespace rpr {

class Tsqlraporalttoplamfrm : public QDialog {
    Q_OBJECT
public:
    enum Sonuc { Iptal = 0, Tamam = 1, AltToplamIptal = 2 };
    Tsqlraporalttoplamfrm(QWidget* sahip, const QStringList& basliklar, const QList<bool>& grup,
                          const QList<bool>& toplam);

    QListWidget* c1 = nullptr; // group fields
    QListWidget* c2 = nullptr; // summed fields
    QPushButton* tamam = nullptr;
    QPushButton* iptal = nullptr;

protected:
    void keyPressEvent(QKeyEvent* olay) override;

private slots:
    void tamamClick();
    void iptalClick();
};

// The dialog (or the scripted answer); on acceptance the ticks are written back and true comes.
bool altToplamSor(const QStringList& basliklar, QList<bool>* grup, QList<bool>* toplam);

} // namespace rpr
