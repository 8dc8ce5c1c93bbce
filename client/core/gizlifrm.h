// Tgizlifrm: the hidden credits. Ten labels are typed out character by character, verse after
// verse (five of ten lines), with a pause of 25 ms plus a random 0-149 ms between characters; the
// timer stops after the fifth verse. A click on the panel or a label closes it.
#pragma once

#include "yerel_dialog.h"

#include <QRandomGenerator>

class QLabel;
class QTimer;

namespace core {

class Tgizlifrm : public YerelDialog {
    Q_OBJECT
public:
    static constexpr int kIlkAralik = 100;
    static constexpr int kKitaSayisi = 5;
    static constexpr int kSatirSayisi = 10;

    explicit Tgizlifrm(QWidget* parent = nullptr);
    int goster(); // modal

    // The pause after a character: 25 + a random whole number from 0 to 149.
    static int sonrakiAralik(QRandomGenerator& rastgele);
    static QString satirMetni(int kita, int satir); // 1-based

    void basla(); // verse 1, line 1, labels emptied, timer on with the first interval
    void tik();   // one character
    bool yaziyor() const;
    int kita() const { return kita_; }
    int satir() const { return satir_; }
    QString etiketMetni(int satir) const; // 1-based

    QLabel* etiketler[kSatirSayisi] = {};
    QWidget* Panel1 = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    void showEvent(QShowEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    int kita_ = 1, satir_ = 1, sayac_ = 0;
    QString metin_;
};

} // namespace core
