// Tcoklusecimfrm: multiple choice "Seçim" with a tick box per item and Tümü/Hiçbiri/Tersi.
// The result is one "1"/"0" per item; an empty text when refused.
#pragma once

#include "deger_dialog.h"

class QListWidget;
class QPushButton;

namespace scm {

class Tcoklusecimfrm : public DegerDialog {
    Q_OBJECT
public:
    explicit Tcoklusecimfrm(QWidget* parent = nullptr);
    // An empty preset ticks every item; a short one leaves the rest unticked.
    void hazirla(const QStringList& ogeler, const QString& onAyar);
    QString sonuc() const;    // "1"/"0" per item in item order
    void hepsini(int kip);    // 0 untick all, 1 tick all, 2 invert

    QListWidget* CheckListBox1;
    QToolButton* SpeedButton1;  // the accepting button
    QPushButton* Tumu;
    QPushButton* Hicbiri;
    QPushButton* Tersi;

protected:
    bool onizlemeTus(QObject* hedef, QKeyEvent* olay) override;
    void cevapUygula(const ui::DialogAnswer& cevap) override;

private:
    void isaretle(const QString& maske);
};

} // namespace scm
