// The legs each code posts, as a table of rules: per leg its card, side and the columns written
// as 0; and the columns of every leg of one transaction, worked out from the inputs and what the
// posting read before it (the POS card's bank account; the moved cheque or note card).
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

namespace finance {

struct IslemKodu;
struct TransactionInput;

// Where a leg's card comes from.
enum class BacakKarti {
    Cari1, Cari2, Kasa1, Kasa2, Banka1, Banka2, Pos, KrediKarti, GelirGider1, GelirGider2,
    PosBankasi,     // POSAKTIFHESAPID of the POS card
    // Cheque and note codes: the moved card's portfolio before the change, the chosen
    // portfolio, the card's account, the bank of the card's portfolio, the latest endorsee.
    KartPortfoyu, SecilenPortfoy, KartCarisi, PortfoyBankasi, CiroCarisi,
};

enum class Taraf {
    Alacak,  // ALACAK = amount, BORC = 0
    Borc,    // BORC = amount, ALACAK = 0
    Dekont,  // the voucher side the user chose
};

// The card change that precedes the legs of a cheque or note code.
enum class KartAdimi { Yok, Cek, Senet };

struct BacakKurali {
    BacakKarti kart = BacakKarti::Cari1;
    Taraf taraf = Taraf::Alacak;
    bool chidSifir = false;       // "CHID 0": CHID written as 0
    bool gelirGiderSifir = false; // "GELIRGIDERID 0"
    bool karsiSifir = false;      // opening balances: KARSIID written as 0
    bool kartVadesi = false;      // VADETARIH from the moved card instead of the date
};

struct IslemKurali {
    QString kod;
    KartAdimi kartAdimi = KartAdimi::Yok;
    QList<BacakKurali> bacaklar; // in SIRA order
};

// The rule of a code; null for a code that posts nothing here (Q2, the card windows' codes and
// the invoices).
const IslemKurali* islemKurali(const QString& kod);

// The leg is written on its card's ALACAK side (a voucher leg by the side the user chose).
bool alacakli(const BacakKurali& b, const TransactionInput& g);

// What the posting reads before the legs.
struct OkunanKartlar {
    qint64 posBankasi = 0;
    qint64 kartPortfoyu = 0, kartCarisi = 0, portfoyBankasi = 0, ciroCarisi = 0;
    QDate kartVadesi;
};

// One column of a leg and its value: qint64 for ids and numbers, double for amounts, bool for
// flags, QDate for dates, QString for texts.
struct Kolon {
    QString ad;
    QVariant deger;
};
using BacakKolonlari = QList<Kolon>;

// The columns that the inserts write, leg by leg, without the links ISLEMID and KARSIID (the
// posting adds them from the ids it gets); a column the rule does not name is not listed.
QList<BacakKolonlari> bacakKolonlari(const IslemKodu& kod, const IslemKurali& kural, const TransactionInput& girdi,
                                     const OkunanKartlar& okunan);

// The columns that the rewrite of a stored transaction sets, leg by leg (an empty list: the leg
// is left as it is). Cash, bank, voucher, transfer, POS and card legs are rewritten whole (card,
// dates, texts, sides); cheque and note legs only in their date and texts, with the cash or POS
// leg 4 of N8/P4/NA/P5 following the window and the amounts of NA, P5 and N9 on all four legs.
// What ties a leg to its transaction or its paper is never listed.
QList<BacakKolonlari> duzeltmeKolonlari(const IslemKurali& kural, const TransactionInput& girdi,
                                        const OkunanKartlar& okunan);

// The cards chosen in the window that the rewrite leaves as the insert wrote them: those of the
// cheque and note legs, but the cash or POS card of leg 4 of N8/P4/NA/P5. None for the other codes.
QList<BacakKarti> duzeltmedeKalanKartlar(const IslemKurali& kural);

} // namespace finance
