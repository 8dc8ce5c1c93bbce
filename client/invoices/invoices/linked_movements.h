// The payments and collections linked to a document: the account-transaction legs that carry
// its FATURAID on trading accounts (the cash, bank and other legs of the same transactions are
// left out), striped per transaction, with the card code and name and the text of the code; the
// settled and open amounts; and the link of a new transaction to the document. Read errors
// answer false with hata(); nothing here asks the user.
#pragma once

#include "db/dataset.h"

#include <QString>

namespace db { class Connection; }

namespace invoices {

class LinkedMovements {
public:
    explicit LinkedMovements(db::Connection& baglanti);

    // cq: the linked legs of document `faturaId` ordered by TARIH, ID (empty for 0).
    // `borcTarafi` tells the document's side, which the settled amount counts against.
    bool ac(qint64 faturaId, bool borcTarafi);
    void kapat();
    db::Dataset& cq() { return cq_; }
    qint64 faturaId() const { return faturaId_; }

    // The other side of the document's movement over the linked legs: ALACAK for a debit-side
    // document, BORC for a credit-side one (unrounded).
    double odenen() const;
    // What is still to be settled of `odenecek` (the payable total), to 2 decimals.
    double acikTutar(double odenecek) const;

    // Every leg of transaction `islemId` linked to document `faturaId`.
    bool bagla(qint64 faturaId, qint64 islemId);

    QString hata() const { return hata_; }

    // The text of a transaction code in the list ("" for codes outside the nine).
    static QString tipAdi(const QString& tip);

private:
    db::Connection& c_;
    db::Dataset cq_;
    qint64 faturaId_ = 0;
    bool borcTarafi_ = true;
    QString hata_;
};

} // namespace invoices
