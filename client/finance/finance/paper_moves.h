// The card change of each cheque and note code, as a table of data: the states in which a card
// may take the code, and the state, paid flag and portfolio it has after. The posting applies it
// before the legs, inside its transaction; the delete of a movement reads it back to restore.
#pragma once

#include <QString>
#include <QStringList>

namespace db { class Connection; }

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

// The state a movement of `kod` leaves its card in: the entries M1/Z1 "M1" and K1/Q1 "F1", the
// other codes by the table; empty for one that sets none (part payments, portfolio changes).
struct BirakilanDurum {
    QString durum;
    bool odendi = false;
};
BirakilanDurum birakilanDurum(const QString& kod);

// The state that the first of `tipler` (codes, newest movement first) to set one leaves; empty
// when none of them sets one.
BirakilanDurum ilkBirakilanDurum(const QStringList& tipler);

// The state that the card's latest movement other than `haricIslemId` set (by the first legs,
// newest transaction first); empty when none of them sets one.
BirakilanDurum sonBirakilanDurum(db::Connection& baglanti, bool senet, qint64 kart, qint64 haricIslemId);

} // namespace finance
