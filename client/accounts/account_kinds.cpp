// Lookups over the two tables of account_kinds.h.
#include "accounts/account_kinds.h"

namespace accounts {

// A value with no entry in the table gives an empty QString. hesapTuru is the reverse lookup.
QString hesapTipiMetni(HesapTuru tur)
{
    for (const HesapTipi& t : kHesapTipleri)
        if (t.tur == tur)
            return QString::fromUtf8(t.metin);
    return {};
}

// The match is exact, case included. tur is written only on a match, so the caller's value
// survives a false return.
bool hesapTuru(const QString& metin, HesapTuru& tur)
{
    for (const HesapTipi& t : kHesapTipleri)
        if (metin == QString::fromUtf8(t.metin)) {
            tur = t.tur;
            return true;
        }
    return false;
}

QStringList hesapTipiMetinleri()
{
    QStringList out;
    for (const HesapTipi& t : kHesapTipleri)
        out << QString::fromUtf8(t.metin);
    return out;
}

// Takes the first kCariTurSayisi entries, so the order of kHesapTipleri decides which kinds count
// here and what cariTipIndeksi returns.
QStringList cariTipMetinleri() { return hesapTipiMetinleri().mid(0, kCariTurSayisi); }

int cariTipIndeksi(const QString& metin) { return int(cariTipMetinleri().indexOf(metin)); }

bool cariTipMi(const QString& metin) { return cariTipIndeksi(metin) >= 0; }

// Text that is no number, a negative or a too large value falls back to 0, which keeps the table
// reads of fiyatKriteriKolonu and fiyatKriteriBasligi in range.
int fiyatKriteriIndeksi(const QVariant& deger)
{
    bool ok = false;
    const int i = deger.toInt(&ok);
    return ok && i >= 0 && i < kFiyatKriteriSayisi ? i : 0;
}

QString fiyatKriteriKolonu(int indeks) { return QString::fromUtf8(kFiyatKriterleri[fiyatKriteriIndeksi(indeks)].kolon); }

QString fiyatKriteriBasligi(int indeks) { return QString::fromUtf8(kFiyatKriterleri[fiyatKriteriIndeksi(indeks)].baslik); }

QStringList fiyatKriteriBasliklari()
{
    QStringList out;
    for (const FiyatKriteri& k : kFiyatKriterleri)
        out << QString::fromUtf8(k.baslik);
    return out;
}

} // namespace accounts
