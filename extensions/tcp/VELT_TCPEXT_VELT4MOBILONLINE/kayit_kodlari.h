// The record codes of the mobile record line in table order, which of them the resend guard
// covers, and the registry of their handlers (a code without a handler is answered 0).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <type_traits>
#include <utility>

namespace db {
class Connection;
}
namespace tcpext {
class KayitSatiri;
}

namespace mobil {

// The step that writes a record inside the dispatcher's transaction; the result as the reply
// table reads it.
using KayitYazici = std::function<qint64(db::Connection&)>;

// A record handler: the firm connection and the whole line; the result as the reply table reads
// it. Made from a function that runs whole inside the dispatcher's transaction, or (okuyupYazan)
// from one that first reads the line and the cards the record copies, before the transaction and
// writing nothing, and gives back the step that writes: SQLite's write lock, which every writer
// of the file waits for, is then held only while writing.
class KayitIsleyici {
public:
    using TekAdim = std::function<qint64(db::Connection&, const tcpext::KayitSatiri&)>;
    using Okuyan = std::function<KayitYazici(db::Connection&, const tcpext::KayitSatiri&)>;

    KayitIsleyici() = default;
    template <class F, std::enable_if_t<std::is_invocable_r_v<qint64, F&, db::Connection&, const tcpext::KayitSatiri&>,
                                        int> = 0>
    KayitIsleyici(F isle) : tekAdim_(std::move(isle))
    {
    }
    // `terminalSutunlari`: the terminal columns the handler reads (terminal_oku), read with the
    // dispatcher's check of the terminal in the same round trip.
    static KayitIsleyici okuyupYazan(Okuyan okuyan, const QStringList* terminalSutunlari = nullptr);
    const QStringList* terminalSutunlari() const { return terminalSutunlari_; }

    explicit operator bool() const { return bool(tekAdim_) || bool(okuyan_); }
    // Before the transaction: what the record reads (a field that does not read raises
    // KayitHatasi), and the step that writes it; `satir` must outlive the step.
    KayitYazici hazirla(db::Connection& connection, const tcpext::KayitSatiri& satir) const;
    // Both steps at once, for a caller that holds its own transaction.
    qint64 operator()(db::Connection& connection, const tcpext::KayitSatiri& satir) const
    {
        return hazirla(connection, satir)(connection);
    }

private:
    TekAdim tekAdim_;
    Okuyan okuyan_;
    const QStringList* terminalSutunlari_ = nullptr;
};

enum class Koruma {
    Yok,       // not guarded (positions)
    YeniKayit, // guarded for the operation "K" (documents, orders, collections, cheques, notes)
    Her,       // every line (visits)
};

struct KayitKodu {
    QString kod;
    Koruma koruma;
    QString tablo; // the table whose IDs the records of the code are answered with
};

const QList<KayitKodu>& kayitKodlari();
// The code's row of the table (exact comparison), null for an unknown code.
const KayitKodu* kayitKoduBul(const QString& kod);
// Whether a line with this code and operation letter is looked up and recorded by the guard.
bool korunur(const QString& kod, const QString& islem);
// The codes whose records the guard may hold under the IDs a change or deletion ("D", "S") of
// this code names: those of the same table (a cash collection may change a cheque entry). Empty
// for a new record, an unknown code or one the guard covers for every line.
QStringList degisenKayitKodlari(const QString& kod, const QString& islem);

// The handler of a code; empty when none is registered.
KayitIsleyici isleyiciBul(const QString& kod);
// Registers (or with an empty handler removes) the handler of a code of the table; false for
// a code outside the table.
bool isleyiciKaydet(const QString& kod, KayitIsleyici isleyici);

} // namespace mobil
