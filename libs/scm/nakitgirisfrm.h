// Tnakitgirisfrm: "Nakit Hareketi", the cash count: pieces per denomination in, amounts,
// subtotals and the total out.
#pragma once

#include "nakit_sayim.h"
#include "scm_dialog.h"

class QPushButton;
class QToolButton;

namespace scm {

class SayiEdit;

class Tnakitgirisfrm : public ScmDialog {
    Q_OBJECT
public:
    explicit Tnakitgirisfrm(QWidget* parent = nullptr);
    void onAyarla(const QStringList& satirlar);
    double toplam() const { return sayim_.toplam(); }
    std::array<int, kKupurSayisi> tamSayilar();  // each count as its field takes it, truncated to a whole number

    std::array<SayiEdit*, kKupurSayisi> sayiAlanlari;   // r200 … r5k
    std::array<SayiEdit*, kKupurSayisi> tutarAlanlari;  // rs200 … rs5k
    SayiEdit* banknot;
    SayiEdit* bozuk;
    SayiEdit* t;
    QPushButton* tamam;
    QToolButton* kapat;

protected:
    bool onizlemeTus(QObject* hedef, QKeyEvent* olay) override;
    void cevapUygula(const ui::DialogAnswer& cevap) override;

private:
    void degisti(int i);
    int tamSayi(int i) const; // the count of field i as stored: truncated, within 0..int range
    NakitSayim sayim_;
};

} // namespace scm
