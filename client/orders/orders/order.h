// An order (siparis with its sipariskalem lines) as a document of the core's document base: the
// two kinds S1 purchase and S2 sales with their texts, the line table of OrderLines as the
// writer's line table, and the load of a stored order (header, then the stock lines joined with
// their cards, then the income/expense lines, numbered in that order).
#pragma once

#include "document_writer.h"

#include <QString>

namespace orders {

// One order kind: its code, the stored number and text, the account list group and the kind
// of a new account card (0 "Satıcı", 1 "Alıcı").
struct SiparisTuru {
    QString kod;
    int islemTipi = 2;
    QString islemTipiA;
    int cariGrubu = 1;
    int yeniCariTuru = 1;
    QString baslik;     // "Mal Alış Sipariş Fişi" / "Satış Sipariş Fişi"
    QString yeniBaslik; // "Yeni " + ...
    bool alis() const { return islemTipi == 1; }
};

// S1 for kind 1 (or code "S1"), else S2.
SiparisTuru siparisTuru(int islemTipi);
SiparisTuru siparisTuru(const QString& kod);

// The approval states' texts, index = ONAY.
QStringList onayMetinleri();
// The payment kinds' texts, index = ODEMESEKLI.
QStringList odemeSekilleri();

class OrderWriter : public core::DocumentWriter {
public:
    explicit OrderWriter(db::Connection& c);

    // Header and lines of a stored order; false (the document as it was) when it is missing.
    bool yukle(qint64 id) override;
};

} // namespace orders
