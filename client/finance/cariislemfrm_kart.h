// One card field group of the account-transaction window: its panel, label, code field, the
// read-only displays, the line special-code combo of income/expense cards and the detail button.
#pragma once

#include "finance/cariislemfrm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace finance {

struct Tcariislemfrm::Kart {
    QString ad;               // "c1a2"
    QString varsayilanEtiket; // the design label
    QWidget* panel = nullptr;
    QLabel* etiket = nullptr;
    QLineEdit* kod = nullptr;
    QLineEdit* isim = nullptr;
    QLineEdit* bakiye = nullptr;   // the balance, or the amount of a cheque or note
    QLineEdit* durum = nullptr;    // cheque and note: state text
    QLineEdit* portfoy = nullptr;  // cheque and note: portfolio
    QComboBox* ozelKod = nullptr;  // income/expense cards: line special codes
    QToolButton* detay = nullptr;
    qint64 id = 0;

    QChar tur() const { return ad.at(0); }
    void temizle()
    {
        kod->clear();
        birak();
    }
    // The card is no longer chosen; the code box keeps what was typed into it.
    void birak()
    {
        id = 0;
        for (QLineEdit* e : {isim, bakiye, durum, portfoy})
            if (e)
                e->clear();
        if (ozelKod) {
            ozelKod->clear();
            ozelKod->hide();
        }
    }
    QString ozelKodMetni() const { return ozelKod && ozelKod->isVisibleTo(panel) ? ozelKod->currentText() : QString(); }
    // The stored line special code; one no longer in the list is added to it, so that it shows
    // and a rewrite keeps it until the clerk picks another. The combo shows it also when the list
    // is empty now or the card no longer takes line codes: hidden, the rewrite stored it empty.
    void ozelKodSec(const QString& metin)
    {
        int i = ozelKod->findText(metin);
        if (i < 0) {
            ozelKod->insertItem(0, metin);
            i = 0;
        }
        ozelKod->setCurrentIndex(i);
        ozelKod->show();
    }
};

} // namespace finance
