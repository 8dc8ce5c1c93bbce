// Tlistelerarasikopyalafrm "Listeler Arası Kopyala": the three-page wizard that copies one price
// column into others of the work area on the marked rows (source, targets, options). Answered
// through the dialog seam as "listelerarasikopyala": result -1 confirms; the value map may set
// "kaynak" (index), "hedefler" (mask), "yuzde", "ondalik", "bosKaynakAlma", "bosHedefeYazma".
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace fiyatyonetim {

class Tlistelerarasikopyalafrm : public QDialog {
    Q_OBJECT
public:
    Tlistelerarasikopyalafrm(const QStringList& basliklar, int odak, QWidget* parent = nullptr);

    bool kaynakIleri();   // "İleri" of the source page: false with the message when none is chosen
    bool hedefIleri();    // "İleri" of the target page
    bool kopyala();       // the confirmation; true ends the wizard confirmed
    bool calistir();      // the whole wizard; true when confirmed

    int kaynak() const;
    QList<int> hedefler() const;

    QStackedWidget* sayfalar = nullptr;
    QListWidget *kaynakListe = nullptr, *hedefListe = nullptr;
    QDoubleSpinBox* yuzde = nullptr;
    QComboBox* ondalik = nullptr;
    QCheckBox *bosKaynakAlma = nullptr, *bosHedefeYazma = nullptr;
    QPushButton* iptalButon = nullptr;

protected:
    bool eventFilter(QObject* hedef, QEvent* olay) override;

private:
    QStringList basliklar_;
};

} // namespace fiyatyonetim
