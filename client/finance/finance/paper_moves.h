// The card change of each cheque and note code, as a table of data: the states in which a card
// may take the code, and the state, paid flag and portfolio it has after. The posting applies it
// before the legs, inside its transaction; the delete of a movement reads it back to restore.
#pragma once

#include <QString>
#include <QStringList>

namespace finance {

// Notes paid in parts: the remaining amount decides whether the state changes.
enum class KismiOdeme { Yok, Musteri, Firma };

struct KartDegisimi {
    QString kod;
    bool senet = false;       // senettanim (else cektanim)
    QStringList kaynak;       // the states the card must be in
    QString durum;            // DURUM after; empty: unchanged
    bool odendi = false;      // ODENDIMI after
    bool portfoyDegisir = false; // PORTFOYID becomes the chosen portfolio
    KismiOdeme kismi = KismiOdeme::Yok;
};

// The change of a cheque or note code; null for other codes.
const KartDegisimi* kartDegisimi(const QString& kod);

} // namespace finance
