// Thesapmakinesifrm: "VELT Hesap Makinesi", the desk calculator window with its tape.
// Binds buttons and keys to the calculator rules of hesap_makinesi.h.
#pragma once

#include "deger_dialog.h"
#include "hesap_makinesi.h"

class QTableWidget;
class QPushButton;

namespace scm {

class Thesapmakinesifrm : public DegerDialog {
    Q_OBJECT
public:
    Thesapmakinesifrm(bool sonucGoster, double baslangic, QWidget* parent = nullptr);

    HesapMakinesi& makine() { return makine_; }
    QPushButton* dugme(const QString& yazi) const;  // the button with that caption
    void guncelle();                                  // display and tape from the state

    QLabel* f1;
    QTableWidget* DBGrid1;
    QPushButton* sonucuKullan;  // `tamam` "Sonucu Kullan"

protected:
    bool onizlemeTus(QObject* hedef, QKeyEvent* olay) override;
    void cevapUygula(const ui::DialogAnswer& cevap) override;
    int varsayilanSonuc() override;
    void showEvent(QShowEvent* olay) override;

private:
    void bas(const QString& yazi);
    void tamamClick();
    HesapMakinesi makine_;
};

} // namespace scm
