// The nine payment and collection transactions a document window opens for its account: their
// codes, menu captions and success texts as one table, and the opener each goes through. The
// core's openers check the rights; a refused or cancelled entry answers 0.
#pragma once

#include <QDate>
#include <QString>

namespace invoices {

// Which entry window of the finance area takes the transaction.
enum class OdemePenceresi { CariIslem, MusteriCeki, MusteriSenedi, FirmaCeki };

struct OdemeGirisi {
    const char* kod;          // carihareket.TIP of the transaction
    const char* baslik;       // caption in "Yeni Cari İşlem"
    const char* hareketBaslik; // caption in "Yeni Cari Hareket"
    const char* kaydedildi;   // the notice after an unlinked one is saved
    OdemePenceresi pencere;
    bool tahsilat;            // a collection (offered on debit-side kinds)
};

// The nine entries in "Yeni Cari Hareket" order.
const OdemeGirisi* odemeGirisleri(int& sayi);
// The entry of a caption of either menu, or null.
const OdemeGirisi* odemeGirisi(const QString& baslik);

// Opens the entry for account `cariId` with `tutar` (passed on only when above 0), dated `tarih`;
// cheques and notes also get the due date `vade`. The new transaction's ID, 0 when none.
qint64 odemeGirisiAc(const OdemeGirisi& g, qint64 cariId, double tutar, const QDate& tarih, const QDate& vade);

} // namespace invoices
