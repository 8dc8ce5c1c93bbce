// Tsiralicoklusecimfrm: ordered multiple choice, moving items between "Seçilebilir Öğeler"
// and "Seçilen Öğeler"; the order of choosing is the order of the result.
#pragma once

#include "deger_dialog.h"
#include "sirali_secim.h"

class QListWidget;

namespace scm {

class Tsiralicoklusecimfrm : public DegerDialog {
    Q_OBJECT
public:
    Tsiralicoklusecimfrm(const QStringList& ogeler, QWidget* parent = nullptr);
    void hazirla(const QString& onAyar);
    void sagaTasi();   // SpeedButton1, double click or Space in the left list
    void solaTasi();   // SpeedButton2, double click or Space in the right list
    const SiraliSecim& secim() const { return durum_; }

    QListWidget* ListBox1;
    QListWidget* ListBox2;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;

protected:
    bool onizlemeTus(QObject* hedef, QKeyEvent* olay) override;
    void cevapUygula(const ui::DialogAnswer& cevap) override;

private:
    void yenile();
    static void yeniSecim(QListWidget* liste, int satir, bool sonSatirdi);
    QStringList ogeler_;
    SiraliSecim durum_;
};

} // namespace scm
