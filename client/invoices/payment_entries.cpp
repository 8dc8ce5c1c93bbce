// The payment entries of a document as data, and the one dispatch to the core's openers.
#include "invoices/payment_entries.h"

#include "form_openers.h"

#include <iterator>

namespace invoices {
namespace {

// Describes each way to enter a payment from a document as one row of a constant table and opens
// the window that row names. A caller gets rows from odemeGirisleri() or finds one by title with
// odemeGirisi(), then passes it to odemeGirisiAc(). The rows point into static storage, so they
// stay valid and are not to be freed.
const OdemeGirisi kGirisler[] = {
    {"N2", "Cariden Nakit Tahsilat", "Cariden Nakit Tahsilat", "Nakit Tahsilat Hareketi Kaydedildi",
     OdemePenceresi::CariIslem, true},
    {"P1", "Pos Tahsilat", "Pos Tahsilat", "Pos Tahsilat Hareketi Kaydedildi", OdemePenceresi::CariIslem, true},
    {"B2", "Gelen Havale", "Gelen Havale", "Gelen Havale Hareketi Kaydedildi", OdemePenceresi::CariIslem, true},
    {"M1", "Müşteri Çeki Girişi", "Müşteri Çeki Girişi", "Müşteri Çeki Giriş Hareketi Kaydedildi",
     OdemePenceresi::MusteriCeki, true},
    {"Z1", "Müşteri Senet Girişi", "Müşteri Senet Girişi", "Müşteri Senet Giriş Hareketi Kaydedildi",
     OdemePenceresi::MusteriSenedi, true},
    {"N1", "Cariye Nakit Ödeme", "Cariye Nakit Ödeme", "Nakit Tediye Hareketi Kaydedildi", OdemePenceresi::CariIslem,
     false},
    {"T1", "Kredi Kartı Ödeme", "Kredi Kartı ile Ödeme", "Kredi Kartı Tediye Hareketi Kaydedildi",
     OdemePenceresi::CariIslem, false},
    {"B3", "Giden Havale", "Giden Havale", "Giden Havale Hareketi Kaydedildi", OdemePenceresi::CariIslem, false},
    {"K1", "Firma Çeki Çıkışı", "Firma Çeki Çıkışı", "Firma Çeki Çıkış Hareketi Kaydedildi",
     OdemePenceresi::FirmaCeki, false},
};

} // namespace

const OdemeGirisi* odemeGirisleri(int& sayi)
{
    sayi = int(std::size(kGirisler));
    return kGirisler;
}

// Either title of a row matches, as some differ: "Kredi Kartı Ödeme" and "Kredi Kartı ile Ödeme"
// both find T1. An unknown title gives null, which must be checked before odemeGirisiAc().
const OdemeGirisi* odemeGirisi(const QString& baslik)
{
    for (const OdemeGirisi& g : kGirisler)
        if (baslik == QString::fromUtf8(g.baslik) || baslik == QString::fromUtf8(g.hareketBaslik))
            return &g;
    return nullptr;
}

qint64 odemeGirisiAc(const OdemeGirisi& g, qint64 cariId, double tutar, const QDate& tarih, const QDate& vade)
{
    // The cheque and note openers take the due date before the document date, the reverse of this
    // function's own parameters.
    switch (g.pencere) {
    case OdemePenceresi::MusteriCeki:
        return core::cektanim2_cariac(cariId, tutar, vade, tarih);
    case OdemePenceresi::MusteriSenedi:
        return core::senettanim2_cariac(cariId, tutar, vade, tarih);
    case OdemePenceresi::FirmaCeki:
        return core::cektanim3_cariac(cariId, tutar, vade, tarih);
    case OdemePenceresi::CariIslem:
        break;
    }
    // One opener serves five of the codes, so it is told which by g.kod; vade is not used here.
    return core::cariislem_cariac(QLatin1String(g.kod), cariId, tutar, tarih);
}

} // namespace invoices
