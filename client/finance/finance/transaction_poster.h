// Posting a new account transaction without a window: the legs of the code's rule written
// through the record writer, linked to each other, then stamped with the user, the server
// time, the special code, terminal, cash count and lock. Everything runs in one
// db::Transaction: on any failure nothing stays, yeniKaydet answers 0 and hata() holds the
// database's message (hataAlani() the window field to focus, when a field is at fault). A cheque
// or note code first moves its card, refusing a card that another posting moved meanwhile.
#pragma once

#include "finance/transaction_input.h"

#include <QList>
#include <QString>

namespace core { class Tdata2; }
namespace db { class Connection; }

namespace finance {

struct IslemKurali;
struct KartDegisimi;
struct OkunanKartlar;

class TransactionPoster {
public:
    // `yazici` must write on `baglanti` (the firm connection); `kullanici` goes to KKULLANICI.
    TransactionPoster(core::Tdata2& yazici, db::Connection& baglanti, QString kullanici);

    // The new ISLEMID (the ID of leg 1), or 0 with hata().
    qint64 yeniKaydet(const TransactionInput& girdi);

    const QString& hata() const { return hata_; }
    const QString& hataAlani() const { return hataAlani_; }

private:
    bool kartlariOku(const IslemKurali& kural, const TransactionInput& girdi, OkunanKartlar& okunan);
    bool kartAdimi(const TransactionInput& girdi, OkunanKartlar& okunan);
    bool kartDegistir(const KartDegisimi& degisim, const QString& tablo, qint64 kart, const TransactionInput& girdi);
    qint64 bacaklariYaz(const TransactionInput& girdi, const IslemKurali& kural, const OkunanKartlar& okunan,
                        QList<qint64>& bacaklar);
    bool damgala(const TransactionInput& girdi, qint64 islemId, const QList<qint64>& bacaklar);
    qint64 fail(const QString& mesaj, const QString& alan = {});
    bool reddet(const QString& mesaj, const QString& alan = {}); // fail() for the steps that answer a flag

    core::Tdata2& yazici_;
    db::Connection& baglanti_;
    QString kullanici_;
    QString hata_, hataAlani_;
};

} // namespace finance
