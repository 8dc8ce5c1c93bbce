// The record codes of the mobile record line in table order, which of them the resend guard
// covers, and the registry of their handlers (a code without a handler is answered 0).
#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace db {
class Connection;
}
namespace tcpext {
class KayitSatiri;
}

namespace mobil {

// A record handler: the firm connection and the whole line; the result as the reply table reads it.
using KayitIsleyici = std::function<qint64(db::Connection&, const tcpext::KayitSatiri&)>;

enum class Koruma {
    Yok,       // not guarded (positions)
    YeniKayit, // guarded for the operation "K" (documents, orders, collections, cheques, notes)
    Her,       // every line (visits)
};

struct KayitKodu {
    QString kod;
    Koruma koruma;
};

const QList<KayitKodu>& kayitKodlari();
// The code's row of the table (exact comparison), null for an unknown code.
const KayitKodu* kayitKoduBul(const QString& kod);
// Whether a line with this code and operation letter is looked up and recorded by the guard.
bool korunur(const QString& kod, const QString& islem);

// The handler of a code; empty when none is registered.
KayitIsleyici isleyiciBul(const QString& kod);
// Registers (or with an empty handler removes) the handler of a code of the table; false for
// a code outside the table.
bool isleyiciKaydet(const QString& kod, KayitIsleyici isleyici);

} // namespace mobil
