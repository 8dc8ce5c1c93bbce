// The rules of the account detail window that need no window: the captions of each account
// kind (1 account, 2 cash desk, 3 bank account, 4 POS account, 5 credit card), the ten posting
// popups with the kinds each item is shown for, and which opener a transaction code reaches.
#pragma once

#include "opener_table.h"

#include <QChar>
#include <QList>
#include <QString>

namespace accounts {

struct HesapTuruMetinleri {
    QString pencere;      // "Cari Kart Detayı"
    QString kodEtiketi;   // "Cari Kart Kodu"
    QString altHesap;     // caption of the ALTHESAP column
    QString kartButonu;   // "Cari Kart Tanımı"
    QString ilkEkstre;    // first statement item
    QString kartTablosu;  // the stepping table: "chtanim", "kasatanim", ...
};
// Kinds outside 1..5 read as 1.
const HesapTuruMetinleri& hesapTuruMetinleri(int tur);

// The opener an item reaches: the transaction entry of the window's kind, or a named one.
enum class IslemAcici { Tur, Cari, CekSenet, MusteriCeki, FirmaCeki, MusteriSenedi, FirmaSenedi, Fatura };

struct IslemOgesi {
    QString metin;                       // "Cariden Tahsilat (N2)"
    QString kod;                         // "N2"
    unsigned turler = 0;                 // bit (1 << kind) for every kind it is shown for
    IslemAcici acici = IslemAcici::Tur;
    IslemAcici cariAcici = IslemAcici::Tur; // the opener on kind 1 when it differs
    bool gorunur(int tur) const { return turler & (1u << tur); }
    IslemAcici aciciFor(int tur) const { return tur == 1 && cariAcici != IslemAcici::Tur ? cariAcici : acici; }
};

struct IslemButonu {
    QString metin;   // "Nakit [N]"
    QList<IslemOgesi> ogeler;
    bool gorunur(int tur) const;
};
// The ten buttons of the posting bar in their order.
const QList<IslemButonu>& islemButonlari();

// Opens the entry for the card: transaction entries get amount 0 and `tarih`, cheque and note
// entries amount 0 and `tarih` twice, a document the code, the card, the refresh and `tarih`.
// Answers the opener's ID (0 when nothing was saved or the right was refused).
int islemAc(IslemAcici acici, const QString& kod, int tur, qint64 kartId, const QDate& tarih, core::Yenile yenile);
// The opener of a code chosen in the transaction-kind chooser: M1, K1, Z1, Q1 their cheque or
// note entry, a code beginning with F a document, any other the kind's transaction entry.
IslemAcici kodunAcicisi(const QString& kod);
// Seconds of the "Yeni Cari Hareket Kaydedildi" note after an item saved.
int kayitMesajiSuresi(const QString& kod, int tur);

// The letter keys of the ledger that open the chooser (upper or lower case alike).
bool kisayolHarfi(QChar harf);
// The posting button (its index in islemButonlari) that answers a letter key in place of the
// chooser: the button shown for the kind whose caption carries the letter ("Banka [B]") when no
// code shown for the kind begins with it (B on a cash desk, whose bank items are N3 and N4);
// -1 when the chooser answers the letter.
int harfinButonu(QChar harf, int tur);

} // namespace accounts
