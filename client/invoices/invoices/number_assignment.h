// NumberAssignment: the rules of the bulk number window "Evrak Numarası Atama" without the
// window. It reads the caller's query of `fatura` rows (ID, TARIH, FATURANO, IRSALIYENO, CHKOD,
// CHUNVAN, ISLEMTIPI, ISLEMTIPIA, FATURATOPLAM, OZELKOD, DURUM, KILITLI) and posts one row's two
// numbers: the header and the invoice number in EVRAKNO of its stock lines, income/expense lines
// and account movement, in one transaction, under the change right of its kind and its lock.
#pragma once

#include "db/dataset.h"

#include <QHash>
#include <QString>
#include <QVariantList>

namespace db { class Connection; }

namespace invoices {

class NumberAssignment {
public:
    explicit NumberAssignment(db::Connection& baglanti) : baglanti_(baglanti) {}

    // The rows of the caller's query with its bound values; false with the database's reason.
    bool ac(const QString& sql, const QVariantList& degerler, QString* hata);
    db::Dataset& veri() { return veri_; }

    // Whether the row may take new numbers: not locked and the change right of its kind (asked
    // once per kind while the rows are open).
    bool duzenlenebilir(int satir);
    // Posts the row's numbers; false with the reason (the row keeps its stored numbers then),
    // also for a number longer than its column.
    bool satirKaydet(int satir, const QString& faturaNo, const QString& irsaliyeNo, QString* hata);

private:
    db::Connection& baglanti_;
    db::Dataset veri_;
    QHash<QString, bool> yetkiler_;
};

} // namespace invoices
