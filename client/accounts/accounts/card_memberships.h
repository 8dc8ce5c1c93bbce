// CardMemberships: the account groups (kind 0) that hold one account, with adding the account
// to a group at the end (the group's row locked, the MAX(SIRA) read and the insert in one
// transaction, so concurrent additions to one group take distinct positions) and removing it
// (the other members keep their positions). Failures throw core::DbError.
#pragma once

#include "db/dataset.h"

namespace db { class Connection; }

namespace accounts {

class CardMemberships {
public:
    explicit CardMemberships(db::Connection& baglanti) : baglanti_(baglanti) {}

    // ID, KOD, ISIM of the account groups holding the account.
    db::Dataset gruplar(qint64 kartId) const;
    bool grupta(qint64 kartId, qint64 grupId) const;
    // False (nothing written) when the account is in the group already; a group that no longer
    // exists throws "Kayıt bulunamadı!" and nothing is written.
    bool ekle(qint64 kartId, qint64 grupId);
    void cikar(qint64 kartId, qint64 grupId);

private:
    db::Connection& baglanti_;
};

} // namespace accounts
