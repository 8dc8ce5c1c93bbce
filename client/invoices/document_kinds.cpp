// The kind table and its property sets. The sets are kept as lists of codes beside the table,
// as they stand in the rules, so that each one reads at a glance.
#include "invoices/document_kinds.h"

#include <QStringList>

#include <iterator>

namespace invoices {
namespace {

using G = EvrakGrubu;

// One row per document kind. Codes and numbers are both unique here, but the numbers do not follow
// the order of the codes (F5 is 11 while F6 is 10), so either one is found by searching the table
// and never computed from a row's position. No row uses number 0, which islemTipiVer returns for
// an unknown code.
const EvrakTuru turler[] = {
    {"F1", 1, "Alış", "Alış Faturası", "Yeni Alış Faturası", G::Fatura},
    {"F2", 2, "Satış", "Satış Faturası", "Yeni Satış Faturası", G::Fatura},
    {"F3", 3, "Alış İade", "Alış İade Faturası", "Yeni Alış İade Faturası", G::Fatura},
    {"F4", 4, "Satış İade", "Satış İade Faturası", "Yeni Satış İade Faturası", G::Fatura},
    {"F5", 11, "Gelir", "Gelir Faturası", "Yeni Gelir Faturası", G::Fatura},
    {"F6", 10, "Gider", "Gider Faturası", "Yeni Gider Faturası", G::Fatura},
    {"F7", 12, "Alış Fiy.Fark.", "Alış Fiyat Farkı Faturası", "Yeni Alış Fiyat Farkı Faturası", G::Fatura},
    {"F8", 13, "Satış Fiy.Fark.", "Satış Fiyat Farkı Faturası", "Yeni Satış Fiyat Farkı Faturası", G::Fatura},
    {"F9", 14, "Alış Vade.Frk.", "Alış Vade Farkı Faturası", "Yeni Alış Vade Farkı Faturası", G::Fatura},
    {"FA", 15, "Satış Vade.Frk.", "Satış Vade Farkı Faturası", "Yeni Satış Vade Farkı Faturası", G::Fatura},
    {"I1", 5, "Alış İrs.", "Alış İrsaliyesi", "Yeni Alış İrsaliyesi", G::Irsaliye},
    {"I2", 6, "Satış İrs.", "Satış İrsaliyesi", "Yeni Satış İrsaliyesi", G::Irsaliye},
    {"I3", 7, "Alış İade İrs.", "Alış İade İrsaliyesi", "Yeni Alış İade İrsaliyesi", G::Irsaliye},
    {"I4", 8, "Satış İade İrs.", "Satış İade İrsaliyesi", "Yeni Satış İade İrsaliyesi", G::Irsaliye},
    {"FB", 9, "Perakende Satış", "Perakende Satış Fişi", "Yeni Perakende Satış Fişi", G::Fis},
    {"FC", 16, "Gider Fişi", "Gider Fişi", "Yeni Gider Fişi", G::Fis},
};

// True when `kod` is one of the blank-separated codes of `kume`.
bool icinde(const char* kume, const QString& kod)
{
    // The list is split so that only whole codes match; a plain substring search would also find
    // "1 " inside "F1 F2". The length test turns away empty and odd-sized codes before any
    // splitting. Case counts, so "f1" is in no set.
    return kod.size() == 2 && QString::fromLatin1(kume).split(QLatin1Char(' ')).contains(kod);
}

} // namespace

// The result points at the first row of the static table: the caller walks sayi rows from it and
// must not free it.
const EvrakTuru* evrakTurleri(int& sayi)
{
    sayi = int(std::size(turler));
    return turler;
}

// The reverse of islemTipiVer: 9 gives "FB", and a number without a row gives a null string.
QString faturaKodu(int islemTipi)
{
    for (const EvrakTuru& t : turler)
        if (t.islemTipi == islemTipi)
            return QLatin1String(t.kod);
    return {};
}

// Returns null for an unknown code, so each caller here tests the pointer before reading a field.
const EvrakTuru* evrakTuru(const QString& kod)
{
    for (const EvrakTuru& t : turler)
        if (kod == QLatin1String(t.kod))
            return &t;
    return nullptr;
}

int islemTipiVer(const QString& kod)
{
    const EvrakTuru* t = evrakTuru(kod);
    return t ? t->islemTipi : 0;
}

QString islemTipiAdiVer(const QString& kod)
{
    const EvrakTuru* t = evrakTuru(kod);
    return t ? QString::fromUtf8(t->islemTipiA) : QString();
}

// This list and the one in stokluTipMi hold the same nine codes as separate literals, so a change
// to one does not reach the other.
QString kalemTipKoduVer(const QString& kod) { return icinde("F1 F2 F3 F4 I1 I2 I3 I4 FB", kod) ? kod : QString(); }

QString evrakBasligi(const QString& kod, bool yeni)
{
    const EvrakTuru* t = evrakTuru(kod);
    return t ? QString::fromUtf8(yeni ? t->yeniBaslik : t->kayitliBaslik) : QString();
}

bool irsaliyeMi(const QString& kod) { return icinde("I1 I2 I3 I4", kod); }
bool borcTarafiMi(const QString& kod) { return icinde("F2 F3 F5 F7 FA I2 I3 FB", kod); }
bool stokluTipMi(const QString& kod) { return icinde("F1 F2 F3 F4 I1 I2 I3 I4 FB", kod); }
bool fisDuzeniMi(const QString& kod) { return icinde("FB FC", kod); }
bool gelirGiderAlaniVarsayilan(const QString& kod) { return icinde("F5 F6 F7 F8 F9 FA FC", kod); }
bool kdvDahilVarsayilan(const QString& kod) { return icinde("F5 F6 FB FC", kod); }
bool kapaliFaturaVarsayilan(const QString& kod) { return icinde("FB FC", kod); }
bool faturaNumarasiOnerilir(const QString& kod, bool eFaturaCari) { return !eFaturaCari && icinde("F2 F3 F5 F7 F9", kod); }
bool irsaliyeNumarasiOnerilir(const QString& kod) { return icinde("I2 I3", kod); }
bool eFaturaUyarisi(const QString& kod) { return icinde("F2 F3 F5 F7 F9", kod); }
// The set names the exceptions, so the table lookup is needed: without it an unknown code would be
// in no list and yield true. A kind added to the table gets true here by default.
bool cariIskontolariAlinir(const QString& kod) { return evrakTuru(kod) && !icinde("F7 F8 F9 FA", kod); }
bool satisYasagiUygulanir(const QString& kod) { return icinde("F2 I2", kod); }
bool fiyatSinirlariDenetlenir(const QString& kod) { return icinde("F2 I2", kod); }
bool alisFiyatiMi(const QString& kod) { return icinde("F1 F3 F6 F7 F9 I1 I3", kod); }

// The three sets do not overlap and together cover all sixteen kinds, so Yok is left for codes
// outside the table. A new row in the table would also give Yok until its code is added to one of
// them.
CariSecimGrubu cariSecimGrubu(const QString& kod)
{
    if (icinde("F1 F3 I1 I3", kod))
        return CariSecimGrubu::Tedarikci;
    if (icinde("F2 F4 I2 I4 FB", kod))
        return CariSecimGrubu::Musteri;
    if (icinde("F5 F6 F7 F8 F9 FA FC", kod))
        return CariSecimGrubu::Hepsi;
    return CariSecimGrubu::Yok;
}

} // namespace invoices
