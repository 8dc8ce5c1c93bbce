// PaperMovementDelete: deleting a transaction that moved a cheque or note card, without a window.
// In one db::Transaction it refuses when a later transaction moved the same card, puts the card
// back in the state its latest remaining movement set, and deletes every leg of the transaction.
// A transaction locked since the caller loaded it unlocked, or one no longer there, is refused.
// Errors come back as false with hata(); nothing is changed then.
#pragma once

#include <QList>
#include <QString>

namespace db { class Connection; }

namespace finance {

// The cards `kartlar` of `tablo` (cektanim or senettanim) locked to the end of the caller's
// transaction, in ID order and in batches: another user's posting that moves one meanwhile is
// waited for and seen by the checks that follow, and two callers crossing the same cards wait
// for each other instead of deadlocking.
void kagitKartlariniKilitle(db::Connection& c, const QString& tablo, QList<qint64> kartlar);

class PaperMovementDelete {
public:
    explicit PaperMovementDelete(db::Connection& baglanti);

    // The transaction of `islemId` (leg 1's ID), a cheque code or a note code; `yuklenenKilitli`:
    // the caller loaded it locked (and may delete it locked).
    bool cekHareketiSil(qint64 islemId, bool yuklenenKilitli = false);
    bool senetHareketiSil(qint64 islemId, bool yuklenenKilitli = false);
    // The transactions `islemIdler` (leg 1's IDs) deleted as one, their locks checked by the
    // caller inside its own transaction: the same refusals and card states as deleting them one
    // after another, with one read of the first legs, one of the cards' movements and a few
    // writes per batch of transactions.
    bool hareketleriSil(bool senet, const QList<qint64>& islemIdler);

    // The later-movement test alone, read before the window asks its confirmation: true when a
    // later transaction moved the same card (hata() says which).
    bool sonrakiHareketVar(bool senet, qint64 islemId);

    // The codes whose delete goes here: cheque codes (M*, K*, N7, N8, P4) and note codes
    // (Z*, Q*, N9, NA, P5).
    static bool cekKodu(const QString& kod);
    static bool senetKodu(const QString& kod);

    const QString& hata() const { return hata_; }

private:
    struct KartGrubu; // the cards that one update sets back
    bool sil(bool senet, qint64 islemId, bool yuklenenKilitli);
    bool topluSil(bool senet, const QList<qint64>& islemIdler, bool kilitDenetle = false);
    bool kartlariYaz(bool senet, const KartGrubu& grup);
    // The later-movement test for the card leg 1 moves, already read.
    bool kartSonrakiHareketVar(bool senet, qint64 kart, qint64 islemId);
    bool sonrakiHareketMesaji(bool senet);
    bool fail(const QString& mesaj);

    db::Connection& baglanti_;
    QString hata_;
};

} // namespace finance
