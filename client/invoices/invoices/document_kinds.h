// The sixteen document kinds of invoices, waybills and slips as one table of data, and every
// property the document rules ask of a kind as a predicate on its two-character code. Callers
// ask these instead of comparing codes themselves; a code outside the table is in no set.
#pragma once

#include <QString>

namespace invoices {

enum class EvrakGrubu { Yok, Fatura, Irsaliye, Fis };
// Which accounts the account picker of a kind offers.
enum class CariSecimGrubu { Yok, Tedarikci, Musteri, Hepsi };

struct EvrakTuru {
    const char* kod;
    int islemTipi;            // fatura.ISLEMTIPI
    const char* islemTipiA;   // fatura.ISLEMTIPIA
    const char* kayitliBaslik; // caption of a stored document
    const char* yeniBaslik;    // caption of a new one
    EvrakGrubu grup;
};

// The kind of that code, or null.
const EvrakTuru* evrakTuru(const QString& kod);
// Every kind in table order (16 entries).
const EvrakTuru* evrakTurleri(int& sayi);

int islemTipiVer(const QString& kod);        // 0 for an unknown code
// The code of an ISLEMTIPI number ("" for a number outside the table).
QString faturaKodu(int islemTipi);
QString islemTipiAdiVer(const QString& kod); // "" for an unknown code
// The TIP of a document's stock rows: the code for F1..F4, I1..I4 and FB, else "".
QString kalemTipKoduVer(const QString& kod);
QString evrakBasligi(const QString& kod, bool yeni);

bool irsaliyeMi(const QString& kod);   // I1..I4: no account movement, waybill series
// The document debits the account (BORC); FC counts with its sibling F6 as credit side.
bool borcTarafiMi(const QString& kod);
bool stokluTipMi(const QString& kod);  // moves stock, shows the warehouse
bool fisDuzeniMi(const QString& kod);  // slip layout of the header (FB, FC)
bool gelirGiderAlaniVarsayilan(const QString& kod); // line editor opens on income/expense
bool kdvDahilVarsayilan(const QString& kod);
bool kapaliFaturaVarsayilan(const QString& kod);
// A new document takes the next invoice number into both number fields (not for an
// e-invoice account), or the next waybill number into "İrsaliye No".
bool faturaNumarasiOnerilir(const QString& kod, bool eFaturaCari);
bool irsaliyeNumarasiOnerilir(const QString& kod);
CariSecimGrubu cariSecimGrubu(const QString& kod);
bool eFaturaUyarisi(const QString& kod);
bool cariIskontolariAlinir(const QString& kod); // the account's discounts taken over on change
bool satisYasagiUygulanir(const QString& kod);  // the account card's SATISYAPMA
bool fiyatSinirlariDenetlenir(const QString& kod);
// The line price is looked up as a purchase price (F1 F3 F6 F7 F9 I1 I3).
bool alisFiyatiMi(const QString& kod);

} // namespace invoices
