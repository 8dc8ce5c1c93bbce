// The inputs of an account transaction as the window holds them when it is saved: the code,
// date, number, description, amount as entered, the voucher side, the card of each field (0
// when empty), the line special codes, the movement special code, terminal, lock and cash count.
#pragma once

#include "finance/cash_count.h"

#include <QDate>
#include <QString>

namespace finance {

// The voucher side combo dcom: item 0 "Hesap Borçlandırma", item 1 "Hesap Alacaklandırma".
enum class DekontTarafi { Borclandirma = 0, Alacaklandirma = 1 };

struct TransactionInput {
    QString kod;                 // TIP of every leg
    QDate tarih;                 // d1
    QString evrakNo;             // e1
    QString aciklama;            // a1
    double tutar = 0;            // d8, as entered (never rounded here)
    DekontTarafi dekontTarafi = DekontTarafi::Borclandirma; // dcom
    qint64 cari1 = 0, cari2 = 0;            // c1a2, c2a2
    qint64 kasa1 = 0, kasa2 = 0;            // n1a2, n2a2
    qint64 banka1 = 0, banka2 = 0;          // b1a2, b2a2
    qint64 pos = 0;                         // s1a2
    qint64 krediKarti = 0;                  // k1a2
    qint64 gelirGider1 = 0, gelirGider2 = 0; // g1a2, g2a2
    QString kalemOzelKod1, kalemOzelKod2;   // g1a4, g2a4: the cards' line special codes
    qint64 portfoy = 0;                     // p1a2
    qint64 cek = 0;                         // m1a2
    qint64 senet = 0;                       // z1a2
    QString harOzelKod;          // the movement special code, empty when none
    qint64 terminalId = 0;       // the terminal link, 0 when none
    bool kilitli = false;        // the lock flag
    CashCount nakit;             // the cash counts
};

} // namespace finance
