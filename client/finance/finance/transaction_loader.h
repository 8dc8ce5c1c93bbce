// Loading a stored account transaction into the window's inputs: the legs read with one query
// by ISLEMID, each card taken from the leg the code's load map names, the amount and the
// voucher side, and from leg 1 the date, number, description, terminal, special code, lock and
// cash count. The stored cash desk is always loaded, also when the firm now has one desk.
#pragma once

#include "finance/transaction_input.h"

#include <QDate>
#include <QString>

namespace db { class Connection; }

namespace finance {

struct YuklenenIslem {
    bool bulundu = false;  // false: no leg 1 with that ISLEMID
    qint64 islemId = 0;
    TransactionInput girdi;
    QDate yuklenenTarih;   // the date as loaded (the rewrite compares against it)
};

class TransactionLoader {
public:
    explicit TransactionLoader(db::Connection& baglanti) : baglanti_(baglanti) {}
    // A missing counter leg leaves its card 0; a database error answers bulundu false with hata().
    YuklenenIslem islemYukle(qint64 islemId);
    const QString& hata() const { return hata_; }

private:
    db::Connection& baglanti_;
    QString hata_;
};

} // namespace finance
