// Super report column rules. The conditions follow the super report's own tables, which differ
// from the plain report's for text, single-choice and ordered-choice parameters.
#include "super_kolonlar.h"

#include "rapor_parametreleri.h"
#include "tanim_metni.h"

namespace rpr {
namespace {

// Reads the column lines of a super report and works out from the current parameter values which
// columns show, how they are first grouped and what captions they get. Conditions pass from
// superKolonGorunur through superKosulSaglar and superKosulTutar to isaretTutuyor, which leaves
// the choice types to SuperSqlHazirlayici::isaretTutar so that columns and query lines agree on
// them. Nothing is kept between calls: values come in as SuperParametre lists, picker spec lines
// through the SecimListesi callback.
const QString kSql = QStringLiteral("[SQL]");

bool tamsayiMi(const QString& metin, int* n)
{
    bool tamam = false;
    *n = metin.trimmed().toInt(&tamam);
    return tamam;
}

bool isaretTutuyor(const SuperParametre& p, const QString& kosul, bool olumlu, bool ozelAlan)
{
    const QString& t = p.tur;
    const QString& v = p.deger;
    const QString bosMetin = QStringLiteral("''");
    // For text types the unfilled value is the quoted pair '', so a plain empty string counts as
    // filled here and satisfies ">>".
    if (metinTuru(t))
        return olumlu ? v != bosMetin : (!ozelAlan && v == bosMetin);
    if (t == QLatin1String("SqlSecim"))
        return olumlu && v != bosMetin;
    // Compared for equality, so a value that is neither 1 nor 0 meets neither marker, whereas
    // SuperSqlHazirlayici::isaretTutar lets such a value meet both.
    if (t == QLatin1String("EvetHayir"))
        return v == (olumlu ? QLatin1String("1") : QLatin1String("0"));
    if (t == QLatin1String("CokluSecim") || t == QLatin1String("SiraliSecim") || t == QLatin1String("TekliSecim")) {
        try {
            return SuperSqlHazirlayici::isaretTutar(p, kosul, olumlu ? QStringLiteral(">>") : QStringLiteral("!>"))
                .value_or(false);
        } catch (const TanimHatasi&) {
            return false; // a value that is no number satisfies no condition
        }
    }
    if (t == QLatin1String("SqlSecimTamsayi") || t == QLatin1String("Tamsayi") || t == QLatin1String("Sayi"))
        return olumlu == sayiDegeriVar(t, v);
    if (t == QLatin1String("SqlCokluSecimTamsayi") || (!ozelAlan && t == QLatin1String("SqlCokluSecim")))
        return olumlu == !bosaKadar(v, QLatin1Char('|')).isEmpty();
    return false;
}

} // namespace

QString sqlBolumunuYaz(const QString& metin)
{
    const qsizetype bas = metin.indexOf(kSql);
    if (bas < 0)
        return metin;
    const qsizetype son = metin.indexOf(QStringLiteral("[/SQL]"), bas);
    if (son < 0)
        return metin;
    QString parca = metin.mid(bas, son - bas);
    parca.replace(QLatin1Char(','), QLatin1Char('|'));
    // The 6 is the length of "[/SQL]": "[SQL]a,b[/SQL],80" gives "[SQL]a|b,80", and the next field
    // still starts at its own comma.
    return metin.left(bas) + parca + metin.mid(son + 6);
}

SuperKolon superKolonOku(const QString& satir)
{
    const QString m = sqlBolumunuYaz(icerik(satir));
    const auto f = [&](int n) { return parcaAl(m, n, QLatin1Char(',')); };
    const auto ozet = [&](int n) { return f(n).isEmpty() ? QStringLiteral("<Yok>") : f(n); };
    SuperKolon k;
    k.alan = f(1);
    int genislik = 0;
    k.genislik = tamsayiMi(f(2), &genislik) ? genislik : 80;
    k.baslik = f(3);
    k.stil = f(4);
    k.bicim = bicimKodu(f(6));
    k.gorunurluk = f(7);
    k.grupSirasi = f(8);
    k.altOzet = ozet(9);
    k.grupOzet = ozet(10);
    k.grupAltOzet = ozet(11);
    k.altOzetTuru = f(12);
    k.grupOzetTuru = f(13);
    return k;
}

bool superKosulTutar(const SuperParametre& p, const QString& kosul, bool ozelAlan)
{
    // An empty name would shorten the marker to ">>" or "!>", which every marked condition
    // contains.
    if (p.isim.isEmpty())
        return false;
    for (const bool olumlu : {true, false}) {
        const QString isaret = (olumlu ? QStringLiteral(">>") : QStringLiteral("!>")) + p.isim;
        if (kosul.contains(isaret) && isaretTutuyor(p, kosul, olumlu, ozelAlan))
            return true;
    }
    return false;
}

bool superKosulSaglar(const QList<SuperParametre>& hepsi, const QString& kosul, bool ozelAlan)
{
    for (const SuperParametre& p : hepsi) {
        if (superKosulTutar(p, kosul, ozelAlan))
            return true;
    }
    return false;
}

bool superKolonGorunur(const QList<SuperParametre>& hepsi, const QString& ifade)
{
    if (ifade.isEmpty() || ifade == QLatin1String("1"))
        return true;
    if (ifade == QLatin1String("Gosterme") || ifade == QLatin1String("0"))
        return false;
    // With both signs present "|" wins: ">>A&>>B|>>C" has the first part ">>A&>>B", which holds as
    // soon as A or B does, since superKosulSaglar asks for one match.
    const bool hepsiGerekli = ifade.contains(QLatin1Char('&')) && !ifade.contains(QLatin1Char('|'));
    for (const QString& kosul : ifade.split(hepsiGerekli ? QLatin1Char('&') : QLatin1Char('|'))) {
        const bool tutar = superKosulSaglar(hepsi, kosul);
        // The first part that differs from the default settles it: a failing one under "&", a
        // holding one under "|". A part that names no known parameter counts as failing.
        if (tutar != hepsiGerekli)
            return tutar;
    }
    return hepsiGerekli;
}

QList<int> ilkGruplama(const QList<SuperKolon>& kolonlar)
{
    QList<int> sonuc;
    int esik = -1;
    // Each pass takes the smallest number above the last one taken: 3, 0, 3, 1 gives columns 1, 3
    // and 0. The strict comparisons keep the leftmost of equal numbers and raise the threshold
    // each time, so the loop ends.
    for (;;) {
        int bulunan = -1, enKucuk = 999;
        for (int i = 0; i < kolonlar.size(); ++i) {
            int n = 0;
            if (tamsayiMi(kolonlar[i].grupSirasi, &n) && n > esik && n < enKucuk) {
                enKucuk = n;
                bulunan = i;
            }
        }
        if (bulunan < 0)
            return sonuc;
        sonuc << bulunan;
        esik = enKucuk;
    }
}

QString siraliSecimMetni(const QString& sablon, const QString& deger, const SecimListesi& secim)
{
    const qsizetype ac = sablon.indexOf(QLatin1Char('['));
    if (ac < 0)
        return sablon;
    const QStringList parcalar = bosaKadar(deger, QLatin1Char('/'));
    if (parcalar.isEmpty())
        return QString();
    const qsizetype kapa = sablon.indexOf(QLatin1Char(']'));
    int k = -1;
    if (kapa <= ac || !tamsayiMi(sablon.mid(ac + 1, kapa - ac - 1), &k))
        k = -1;
    if (k < 0)
        return sablon;
    if (parcalar.size() < k)
        return QString();
    int a = 0;
    const QStringList satirlar = secim ? secim(sablon.left(ac)) : QStringList();
    // The k < 1 test comes first so that "[0]" does not index parcalar at -1. For "SIRA[2]" and
    // "4/7", k is 2 and a is 7, so satirlar[6] is read; without a callback the list is empty and
    // the template comes back.
    if (k < 1 || !tamsayiMi(parcalar[k - 1], &a) || a < 1 || a > satirlar.size())
        return sablon;
    return parcaAl(satirlar[a - 1], 1, QLatin1Char('|'));
}

QString superKolonBasligi(const QString& sablon, const QList<SuperParametre>& onAyarlar,
                          const QList<SuperParametre>& tanimlar, const SecimListesi& secim)
{
    // Taken from the untouched template, so the choice between value and display text stays the
    // same for all replacements, even after an ordered choice has replaced the whole caption.
    const bool sql = sablon.contains(kSql);
    QString s = sablon;
    for (const SuperParametre& p : onAyarlar) {
        if (!p.isim.isEmpty() && s.contains(p.isim))
            s.replace(p.isim, sql ? p.deger : p.gosterim);
    }
    for (const SuperParametre& p : tanimlar) {
        if (p.isim.isEmpty() || !s.contains(p.isim))
            continue;
        if (p.tur == QLatin1String("SiraliSecim"))
            s = siraliSecimMetni(s, p.deger, secim);
        else
            s.replace(p.isim, sql ? p.deger : p.gosterim);
    }
    if (s.contains(kSql)) {
        s.remove(kSql);
        s.replace(QLatin1Char('|'), QLatin1Char(','));
    }
    return s;
}

QList<QPair<int, QString>> ozelAlanIsimleri(const QStringList& satirlar, const QList<SuperParametre>& hepsi)
{
    QList<QPair<int, QString>> sonuc;
    for (const QString& satir : satirlar) {
        QString kolon, baslik;
        bool bulundu = false;
        // The search goes on after a hit, but both fields depend on the line alone, so a further
        // hit changes nothing.
        for (const SuperParametre& p : hepsi) {
            if (superKosulTutar(p, satir, true)) {
                bulundu = true;
                kolon = parcaAl(icerik(satir), 1, QLatin1Char(','));
                baslik = parcaAl(icerik(satir), 4, QLatin1Char(','));
            }
        }
        int n = 0;
        if (bulundu && !baslik.isEmpty() && tamsayiMi(kolon, &n) && n >= 0)
            sonuc << qMakePair(n, baslik);
    }
    return sonuc;
}

} // namespace rpr
