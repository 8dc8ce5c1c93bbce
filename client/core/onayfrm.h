// Tonayfrm, the client's yes/no confirmation: borderless, the text beside an animated picture,
// "Evet (ENTER)" and "Hayır (ESC)".
#pragma once

#include "yerel_dialog.h"

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace core {

// Where the parts go for a label of the given width.
struct OnayYerlesimi {
    int genislik, etiketSol, resimSol, evetSol, hayirSol;
};
OnayYerlesimi onayYerlesimi(int etiketGenisligi, int butonGenisligi);

class Tonayfrm : public YerelDialog {
    Q_OBJECT
public:
    explicit Tonayfrm(QWidget* parent = nullptr);
    bool onayIste(const QString& mesaj);
    void hazirla(const QString& mesaj);

    QLabel* Label1;
    QLabel* Image1;
    QPushButton* evetButon;
    QPushButton* hayirButon;
    QFrame* altCubuk;

protected:
    bool onizlemeTus(QWidget* hedef, QKeyEvent* olay) override;

private:
    QTimer* animasyon_;
    int kare_ = 0;
};

} // namespace core
