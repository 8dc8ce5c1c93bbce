// The lock of a stored account transaction. A save or a delete reads the legs' KILITLI again
// inside its own database transaction, holding the legs, so a window that loaded the transaction
// before another user locked it cannot change it, nor write over a lock set while it saves.
#pragma once

#include <QString>

namespace db { class Connection; }

namespace finance {

// "Üzerinde Çalıştığınız Evrak Değitirilmemesi İçin Kilitlenmiş", the refusal of every command
// on a locked transaction.
QString kilitMesaji();

// Whether a leg of the transaction is locked now; the legs stay held until the caller's
// transaction ends.
bool islemKilitli(db::Connection& baglanti, qint64 islemId);

} // namespace finance
