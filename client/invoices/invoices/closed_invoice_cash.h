// The cash posting of a closed invoice or retail slip right after its first save: the question
// (the plain one, or the shortfall when payments are already linked), the cash desk, and the two
// legs of a cash collection (N2) or payment (N1) linked to the document. The legs, their links
// and their creator and time are written in one transaction of their own: a failure leaves no
// leg, shows the error and keeps the document as it was saved.
#pragma once

#include <QDate>
#include <QString>

class QWidget;

namespace db { class Connection; }

namespace invoices {

// The saved document as the posting needs it.
struct KapaliFatura {
    qint64 faturaId = 0, cariId = 0;
    bool tahsilat = true; // debit-side kind: the account pays in
    double odenecek = 0;  // the payable total
    QDate tarih;          // f2: TARIH and VADETARIH of both legs
    QString aciklama;     // c5
    QString evrakNo;      // f1
    QString harOzelKod;
    QString kullanici;
};

class ClosedInvoiceCash {
public:
    // Messages are shown over `sahip`.
    explicit ClosedInvoiceCash(db::Connection& baglanti, QWidget* sahip = nullptr);

    // With `odenen` already settled: asks, chooses the desk and posts the rest. Leg 1's ID when
    // posted, 0 when nothing was (covered, answered No, no desk, or a write error, shown).
    qint64 kapaliFaturaNakitIsle(const KapaliFatura& f, double odenen);
    // The only active cash desk, the user's choice among several (0 when cancelled), 0 for none.
    qint64 fatura_kasabul();
    // The two legs of `tutar` on desk `kasa` in one transaction: leg 1's ID, 0 with hata().
    qint64 bacaklariYaz(const KapaliFatura& f, qint64 kasa, double tutar);

    QString hata() const { return hata_; }

private:
    db::Connection& c_;
    QWidget* sahip_;
    QString hata_;
};

} // namespace invoices
