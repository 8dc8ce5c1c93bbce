// Tmesajfrm, the client's failure and success message: borderless, the text beside its
// picture, "Tamam (ENTER)". The failure message shows above every stay-on-top window.
#pragma once

#include "mesaj_gorunumu.h"
#include "yerel_dialog.h"

class QPushButton;

namespace core {

class Tmesajfrm : public YerelDialog {
    Q_OBJECT
public:
    explicit Tmesajfrm(QWidget* parent = nullptr);
    // `escKapatir`: Esc closes it too (the message of a window that answers Esc itself).
    void basarisizGoster(const QString& mesaj, bool escKapatir = false);
    void basariliGoster(const QString& mesaj);
    void hazirla(const QString& mesaj, bool basarisiz);

    MesajGorunumu gorunum;
    QPushButton* tamamButon;

protected:
    bool onizlemeTus(QWidget* hedef, QKeyEvent* olay) override;

private:
    void goster(const QString& mesaj, bool basarisiz, bool escKapatir);
    bool escKapatir_ = false;
};

} // namespace core
