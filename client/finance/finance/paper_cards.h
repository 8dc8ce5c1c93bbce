// PaperCards: the rules of cheque cards (cektanim) and promissory-note cards (senettanim) that
// the entry windows and the slips share: the register-number proposal, the moved test, the state
// texts and the delete of a card with its movements. Errors come back as false with hata().
#pragma once

#include <QString>

namespace db { class Connection; }

namespace finance {

enum class KagitTuru { Cek, Senet };

class PaperCards {
public:
    PaperCards(db::Connection& baglanti, KagitTuru tur);

    // The next register number of customer papers: the table's largest KAYITNO + 1 (1 when none).
    qint64 sonrakiKayitNo() const;
    // True when more movements than the two entry legs carry the card.
    bool hareketGormus(qint64 kartId) const;
    // The display text of a state code ("M1" ... "F4") for this kind of paper.
    QString durumMetni(const QString& durum) const;
    // Deletes the card, its entry legs and every later movement as whole transactions, in one
    // database transaction. Refused, deleting nothing, when the entry or a later movement is
    // locked, a later movement's code may not be deleted by the user, or the card has moved
    // while `hareketlerOnayli` says the user was asked about no later movement. A card ID of 0
    // or below deletes nothing.
    bool kartSil(qint64 kartId, bool hareketlerOnayli = true);
    // The refusal of a delete whose card moved after the user confirmed it unmoved.
    QString sonradanHareketMesaji() const;

    const QString& hata() const { return hata_; }

private:
    QString tablo() const;
    QString kolon() const; // CEKID or SENETID
    bool fail(const QString& mesaj);

    db::Connection& baglanti_;
    KagitTuru tur_;
    QString hata_;
};

} // namespace finance
