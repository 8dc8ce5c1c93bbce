// The account-transaction window's tables per code, as data: the card panels shown and their
// labels, the Enter/Esc walk over the card fields, the read-only amount, the kind of
// income/expense card offered, which leg gives each card and the amount when a transaction is
// loaded, and whose balance becomes the card balance. Fields go by their window names.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace finance {

// Income/expense cards that the pickers of g1a2 and g2a2 offer.
enum class GelirGiderTuru { Hepsi, Gider, Gelir };

// Where a loaded transaction's amount comes from.
enum class TutarKaynagi { Borc, Alacak, BorcArtiAlacak };

struct Etiket {
    QString alan;  // "c1a1"
    QString metin; // "Cari Hesap"
};

// A card field filled from the leg of that SIRA when a transaction is loaded.
struct YuklenenKart {
    QString alan; // "n1a2"
    int sira = 1;
};

struct IslemDuzeni {
    QString kod;
    bool tekKasaKodu = false;    // N0..NA and T3: the cash desk hidden when the firm has one
    QStringList paneller;        // card fields of the visible panels, top to bottom ("dcom": voucher)
    QStringList yurume;          // the walk over the card fields
    QList<Etiket> etiketler;
    bool tutarSaltOkunur = false; // the amount is the cheque's or note's whole amount
    GelirGiderTuru gelirGider = GelirGiderTuru::Hepsi;
    QList<YuklenenKart> yukleme; // empty: only the common fields are loaded
    int tutarSira = 1;
    TutarKaynagi tutarKaynagi = TutarKaynagi::Alacak;
    QString bakiyeAlani;         // the card whose balance goes to kartBakiye, empty for none

    // The visible card fields and the walk with the single cash desk left out when hidden.
    QStringList gorunenPaneller(bool tekKasa) const;
    QStringList yurumeSirasi(bool tekKasa) const;
    bool kasaGizli(bool tekKasa) const { return tekKasaKodu && tekKasa; }
};

// The code's layout; null for the codes the window does not open (card windows, invoices).
const IslemDuzeni* islemDuzeni(const QString& kod);

} // namespace finance
