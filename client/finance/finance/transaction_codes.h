// The account-transaction codes (carihareket.TIP) as one table of data: per code its group, the
// window heading, the cards in the window's field order, the number of legs and their
// ISLEMTIPI/ISLEMTIPIA, the receipt title and the window that opens a row of it.
#pragma once

#include <QList>
#include <QString>

namespace finance {

// A card that a transaction moves money between, as the window's fields hold it.
enum class KartTuru {
    Kasa, Cari, Banka, Gelir, Gider, GelirGider, MusteriCeki, FirmaCeki, MusteriSenedi, FirmaSenedi, Portfoy, Pos,
    KrediKarti,
};

// The window that opens a stored row of the code.
enum class AcilanPencere {
    CariIslem,     // Tcariislemfrm.islemAc
    MusteriCeki,   // Tcektanim2frm (M1)
    FirmaCeki,     // Tcektanim3frm (K1)
    MusteriSenedi, // Tsenettanim2frm (Z1)
    FirmaSenedi,   // Tsenettanim3frm (Q1)
    Fatura,        // the invoice whose CHISLEMID is the row's ID (group F)
};

// The kind of a leg: ISLEMTIPI and its text ISLEMTIPIA.
struct BacakTipi {
    int islemTipi = 0;
    QString islemTipiA;
};

struct IslemKodu {
    QString kod;
    QString baslik;          // the window heading; empty for codes without one
    QList<KartTuru> kartlar; // in the order of the window's fields
    int bacakSayisi = 0;     // 0: posted by a card window (M1, K1, Z1, Q1) or not at all (Q2)
    BacakTipi tip12;         // legs 1 and 2 (the single leg of a one-leg code)
    BacakTipi tip34;         // legs 3 and 4 of a four-leg code
    QString makbuzBasligi;   // empty: no receipt and no print buttons
    AcilanPencere pencere = AcilanPencere::CariIslem;

    QChar grup() const { return kod.at(0); }
    // The journal's type text, read from the core's display list; empty for C1 and C2.
    QString metin() const;
    const BacakTipi& bacakTipi(int sira) const { return sira >= 3 ? tip34 : tip12; }
};

// Every code, in the display order (groups N, B, C, G, M, K, F, P, T, Q, Z).
const QList<IslemKodu>& islemKodlari();
// The code's entry, or null for a text that is no code (B1 among them).
const IslemKodu* islemKodu(const QString& kod);
// The receipt title of the code; empty when it has none.
QString makbuzBaslikVer(const QString& kod);

} // namespace finance
