// Super report assembly. Names are found as plain substrings of the raw line (a marker for DEPO
// also holds on a line marked for DEPOKOD, as stored definitions expect).
#include "super_sql.h"

#include "rapor_parametreleri.h"
#include "tarih_degeri.h"

#include "db/dialect.h"

namespace rpr {
namespace {

// Decides which query lines of a super report stay and writes the values into them. hazirla blanks
// failed blocks first, then lets kosulVeDeger go through presets and parameters in turn, clearing
// lines whose marker fails and replacing names in the rest. Markers are read from the raw lines in
// s.ham and results go to s.sql, so a replaced name does not hide a later marker. The mask
// functions at the start deal with design elements separately, before any values are involved.
const QString kBos = QStringLiteral("[BOS]");

bool tasarimElemani(const QString& satir)
{
    return satir.startsWith(QLatin1Char('?')) || satir.startsWith(QLatin1Char('!'));
}

// The digits right after the first "=" of the line; nullopt when there are none.
std::optional<int> esittirSayisi(const QString& satir)
{
    const qsizetype e = satir.indexOf(QLatin1Char('='));
    if (e < 0)
        return std::nullopt;
    // The digits must follow the sign directly: "=12)" gives 12, while "= 12" and "=-1" give
    // nothing. That is why siraliTutar can use -1 for an absent number.
    qsizetype j = e + 1;
    while (j < satir.size() && satir[j].isDigit())
        ++j;
    bool tamam = false;
    const int n = satir.mid(e + 1, j - e - 1).toInt(&tamam);
    return tamam ? std::optional<int>(n) : std::nullopt;
}

bool cokluTur(const QString& tur)
{
    return tur == QLatin1String("SqlCokluSecimTamsayi") || tur == QLatin1String("SqlCokluSecim");
}

// "SiraliSecim": position k in "[k]" after the name, value v after the first "=".
bool siraliTutar(const SuperParametre& p, const QString& satir, bool olumlu)
{
    const qsizetype ad = satir.indexOf(p.isim);
    const qsizetype ac = satir.indexOf(QLatin1Char('['), ad < 0 ? 0 : ad + p.isim.size());
    const QStringList parcalar = p.deger.split(QLatin1Char('/'));
    // Counts the choices made up to the first zero or non-number: "4/7/0/2" gives 2.
    int c = 0;
    for (const QString& s : parcalar) {
        bool tamam = false;
        if (s.toInt(&tamam) == 0 || !tamam)
            break;
        ++c;
    }
    if (ac < 0)
        return olumlu == (c > 0);
    const qsizetype kapa = satir.indexOf(QLatin1Char(']'), ac);
    bool tamam = false;
    const int k = kapa > ac ? satir.mid(ac + 1, kapa - ac - 1).toInt(&tamam) : 0;
    // A bracket without a usable position keeps the line, whichever marker it has.
    if (!tamam || k < 0)
        return true;
    const int v = esittirSayisi(satir).value_or(-1);
    if (v == -1)
        return olumlu == (c >= k);
    // Past the last choice only 0 matches. With the value "4", ">>SIRA[2]=7" fails and
    // "!>SIRA[2]=7" holds; with "4/7" the comparison below finds 7 and it is the other way round.
    if (c < k)
        return olumlu == (v == 0);
    return olumlu == (k >= 1 && tamsayiVeyaSifir(parcalar.value(k - 1)) == v);
}

} // namespace

QString tasarimMaskesi(const QStringList& satirlar, QStringList* metinler)
{
    QString maske;
    for (const QString& s : satirlar) {
        if (!tasarimElemani(s))
            continue;
        maske += s.startsWith(QLatin1Char('?')) ? QLatin1Char('1') : QLatin1Char('0');
        if (metinler)
            *metinler << s.mid(1);
    }
    return maske;
}

void tasarimMaskesiUygula(QStringList& satirlar, const QString& maske)
{
    int k = 0;
    for (QString& s : satirlar) {
        if (!tasarimElemani(s))
            continue;
        // k counts design elements, not lines, as tasarimMaskesi does: "?A", "x", "!B" with mask
        // "10" become "A", "x" and an empty line. Elements past the end of the mask are off.
        const bool acik = k < maske.size() && maske[k] == QLatin1Char('1');
        ++k;
        s = acik ? s.mid(1) : QString();
    }
}

QList<SuperParametre> superOnAyarlar(const QStringList& onAyarlar)
{
    RaporParametreleri rp;
    rp.onAyarlariAl(onAyarlar);
    QList<SuperParametre> sonuc;
    for (const Parametre& p : rp.onAyarParametreleri())
        sonuc << SuperParametre{p.isim, p.tur, p.deger, p.deger, true, p.gosterim};
    return sonuc;
}

QList<SuperParametre> superTanimlar(const QStringList& tanimlar, const QList<ParametreDegeri>& degerler)
{
    QList<SuperParametre> sonuc;
    for (int i = 0; i < tanimlar.size(); ++i) {
        const ParametreDegeri d = degerler.value(i);
        sonuc << SuperParametre{tanimAlani(tanimlar[i], 1), tanimAlani(tanimlar[i], 3),
                                d.deger, d.sql, false, d.gosterim};
    }
    return sonuc;
}

QList<ParametreDegeri> varsayilanDegerler(const QStringList& tanimlar)
{
    QList<ParametreDegeri> sonuc;
    for (const QString& t : tanimlar)
        sonuc << ParametreDegeri{tanimMetni(t, 4), tanimMetni(t, 5), QString()};
    return sonuc;
}

SuperSqlHazirlayici::SuperSqlHazirlayici(const QList<SuperParametre>& onAyarlar, const QList<SuperParametre>& tanimlar)
    : hepsi_(onAyarlar + tanimlar)
{
}

// Gives no answer where the marker has no meaning for the type. The callers that blank lines
// compare with false, so no answer leaves the line in place just as true does.
std::optional<bool> SuperSqlHazirlayici::isaretTutar(const SuperParametre& p, const QString& satir, const QString& isaret)
{
    const bool olumlu = isaret == QLatin1String(">>") || isaret == QLatin1String("->");
    const bool blok = isaret.startsWith(QLatin1Char('-'));
    const QString& tur = p.tur;
    const QString& v = p.deger;
    if (blok && (tur == QLatin1String("Tamsayi")
                 || (!olumlu && (tur == QLatin1String("SqlSecimTamsayi") || cokluTur(tur)))))
        return std::nullopt;
    if (metinTuru(tur) || (blok && tur == QLatin1String("SqlSecim"))) {
        if (!olumlu)
            return std::nullopt;
        // Unfilled means '' for a preset but an empty string for a parameter.
        return p.onAyar ? v != QLatin1String("''") : !v.isEmpty();
    }
    if (tur == QLatin1String("EvetHayir"))
        return v != (olumlu ? QLatin1String("0") : QLatin1String("1"));
    if (tur == QLatin1String("Sayi") || tur == QLatin1String("Tamsayi") || tur == QLatin1String("SqlSecimTamsayi"))
        return olumlu == sayiDegeriVar(tur, v);
    if (cokluTur(tur))
        return olumlu == !bosaKadar(v, QLatin1Char('|')).isEmpty();
    if (tur == QLatin1String("CokluSecim")) {
        // Position 2 of "101" is "0", so ">>" fails and "!>" holds. Past the end of the value c is
        // empty and both hold.
        const QString c = v.mid(cokluSecimSirasi(satir) - 1, 1);
        return olumlu ? c != QLatin1String("0") : c != QLatin1String("1");
    }
    if (tur == QLatin1String("TekliSecim")) {
        const std::optional<int> n = esittirSayisi(satir);
        bool tamam = false;
        const int secilen = v.trimmed().toInt(&tamam);
        // Ends the whole assembly: sqlHazirla passes the message on as its error text, while
        // isaretTutuyor takes the same exception as a condition not met.
        if (!n || !tamam)
            throw TanimHatasi{QStringLiteral("TekliSecim değeri sayı değil (%1): %2").arg(v, satir)};
        return olumlu == (secilen == *n);
    }
    if (tur == QLatin1String("SiraliSecim"))
        return siraliTutar(p, satir, olumlu);
    return std::nullopt;
}

void SuperSqlHazirlayici::bloklar(SorguSatirlari& s) const
{
    for (const SuperParametre& p : hepsi_) {
        if (p.isim.isEmpty())
            continue;
        for (int i = 0; i < s.ham.size() && i < s.sql.size(); ++i) {
            for (const char* isaret : {"->", "-!"}) {
                const QString m = QLatin1String(isaret);
                if (s.ham[i].contains(m + p.isim) && isaretTutar(p, s.ham[i], m) == false)
                    blokBosalt(s, i);
            }
        }
    }
    blokSatirlariniBosalt(s);
}

QStringList cokluDegerler(const SuperParametre& p)
{
    // A preset's value is itself the "|" list; a parameter's items are taken from its SQL text.
    if (p.onAyar)
        return bosaKadar(p.deger, QLatin1Char('|'));
    return cokluSecimDegerleri(p.sql);
}

void SuperSqlHazirlayici::kosulVeDeger(SorguSatirlari& s, const SuperParametre& p) const
{
    for (int i = 0; i < s.sql.size(); ++i) {
        const QString ham = s.ham.value(i);
        for (const char* isaret : {">>", "!>"}) {
            const QString m = QLatin1String(isaret);
            // A line with several markers stays only if none of them fails. Cleared text no longer
            // contains the name, so the replacement below is skipped for it.
            if (ham.contains(m + p.isim) && isaretTutar(p, ham, m) == false)
                s.sql[i].clear();
        }
        if (!s.sql[i].contains(p.isim))
            continue;
        if (cokluTur(p.tur)) {
            // The line is repeated for each value: "OR NO=DEPO" with 3 and 5 becomes "OR NO=3 OR
            // NO=5 ". With no values the line ends up empty.
            QString kopyalar;
            for (const QString& oge : cokluDegerler(p))
                kopyalar += QString(s.sql[i]).replace(p.isim, oge) + QLatin1Char(' ');
            s.sql[i] = kopyalar;
        } else if (p.onAyar) {
            const QString deger = p.deger == kBos ? QStringLiteral("''") : db::quote(p.deger);
            s.sql[i] = degerYerlestir(s.sql[i], p.isim, deger);
        } else {
            // A parameter's value carries its own quotes, so the mark is compared with them
            // included. Its SQL text goes in as it stands, whereas a preset's value is quoted
            // above.
            const bool bos = p.deger == QLatin1Char('\'') + kBos + QLatin1Char('\'');
            s.sql[i] = degerYerlestir(s.sql[i], p.isim, bos ? QStringLiteral("''") : p.sql);
        }
    }
}

void SuperSqlHazirlayici::hazirla(SorguSatirlari& s, const Bildir& bildir) const
{
    bloklar(s);
    for (int k = 0; k < hepsi_.size(); ++k) {
        if (bildir)
            bildir(QStringLiteral("İşleniyor (%1/%2)").arg(k).arg(hepsi_.size()));
        // An empty name is contained in every line, so it would be applied to the whole query.
        if (!hepsi_[k].isim.isEmpty())
            kosulVeDeger(s, hepsi_[k]);
    }
}

} // namespace rpr
