// Parameter set storage and getters. Names, captions, types, help and group names keep their
// length limits; values and display texts are kept whole, since a cut multiple choice would
// silently become another choice.
#include "parametre_seti.h"

#include "db/dialect.h"
#include "parametre_degerleri.h"
#include "sayi_metin.h"

namespace scm {
namespace {

// Holds the one parameter set of the library and turns its stored texts into the forms a program
// asks for. parametre2_hazirla starts an empty set, the add functions append to it, and the ver_
// functions look a row up by name and convert its value according to its type text. Conditions and
// SQL references share one small syntax, parsed by referansOku. Unknown names and unreadable
// numbers give fixed fallback results, not errors.
bool tamsayiOku(const QString& metin, qint64* sonuc)
{
    bool ok = false;
    *sonuc = metin.trimmed().toLongLong(&ok);
    if (!ok)
        *sonuc = 0;
    return ok;
}

// The date of one part of a "CiftTarih" value (index 1 or 2) or of a "Tarih" value.
QDate tarihParcasi(const QString& deger, int indeks, const QDate& bugun)
{
    // "01.01.2024|31.01.2024" with index 2 gives 31.01.2024. A value without a bar serves as both
    // ends of the range, and index 0 leaves the text whole.
    QString parca = deger;
    if (indeks == 1 || indeks == 2) {
        const QStringList p = deger.split(QLatin1Char('|'));
        parca = p.size() > 1 ? p.value(indeks - 1) : deger;
    }
    return tarihCoz(parca, bugun);
}

} // namespace

ParametreSeti& parametreSeti()
{
    // Created on the first call and kept until the program ends, so the reference stays valid even
    // when the contents are replaced.
    static ParametreSeti s;
    return s;
}

void parametre2_hazirla(const QString& baslik, const QString& ust, bool gruplama)
{
    ParametreSeti& s = parametreSeti();
    // Clears rows, groups and templates too, so this call must come before the add functions.
    s = ParametreSeti();
    s.baslik = baslik.left(255);
    s.ust = ust.left(255);
    s.gruplama = gruplama;
}

void parametre2_paramlist_ekle(const ParametreSatiri& satir)
{
    ParametreSatiri r = satir;
    // Lookups compare the shortened name, so a reference with more than 100 characters in its name
    // finds no row.
    r.isim = r.isim.left(100);
    r.aciklama = r.aciklama.left(255);
    r.tip = r.tip.left(40);
    r.yardim = r.yardim.left(255);
    parametreSeti().satirlar << r;
}

void parametre2_grupisimlist_ekle(const QString& grup)
{
    parametreSeti().gruplar << grup.left(50);
}

void parametre2_sablon_ekle(const ParametreSablonu& sablon)
{
    ParametreSablonu s = sablon;
    s.ad = s.ad.left(255);
    parametreSeti().sablonlar << s;
}

ParametreReferansi referansOku(const QString& metin)
{
    ParametreReferansi r;
    // A "!" anywhere takes precedence over "=". "Sube[2]!5" gives name "Sube", index 2, value "5"
    // and olumsuz true; a missing or unreadable index is 0.
    r.olumsuz = metin.contains(QLatin1Char('!'));
    const QChar ayirici = r.olumsuz ? QLatin1Char('!') : QLatin1Char('=');
    const qsizetype p = metin.indexOf(ayirici);
    const QString sol = p < 0 ? metin : metin.left(p);
    r.deger = p < 0 ? QString() : metin.mid(p + 1);
    const qsizetype ac = sol.indexOf(QLatin1Char('['));
    r.isim = ac < 0 ? sol : sol.left(ac);
    if (ac >= 0) {
        const qsizetype kapa = sol.indexOf(QLatin1Char(']'), ac);
        r.indeks = sol.mid(ac + 1, kapa < 0 ? -1 : kapa - ac - 1).toInt();
    }
    return r;
}

// The first row with the name wins when there are duplicates. The pointer refers into the shared
// list and must not be kept once rows are added or the set is prepared again.
const ParametreSatiri* parametreBul(const QString& isim)
{
    for (const ParametreSatiri& r : parametreSeti().satirlar)
        if (r.isim == isim)
            return &r;
    return nullptr;
}

QString ver_deger(const QString& isim)
{
    const ParametreSatiri* r = parametreBul(isim);
    return r ? r->deger : QString();
}

QString ver_degerstr(const QString& isim)
{
    const ParametreSatiri* r = parametreBul(isim);
    return r ? r->degerStr : QString();
}

QString ver_degersql(const QString& referans, const QDate& bugun)
{
    const ParametreReferansi ref = referansOku(referans);
    const ParametreSatiri* r = parametreBul(ref.isim);
    // An unknown name yields the text -1, so the caller still has a value to place in its
    // statement.
    if (!r)
        return QStringLiteral("-1");
    const QString& tip = r->tip;
    if (tip == QLatin1String("Tarih"))
        return sqlTarih(tarihParcasi(r->deger, 0, bugun));
    if (tip == QLatin1String("CiftTarih"))
        return sqlTarih(tarihParcasi(r->deger, ref.indeks, bugun));
    if (tip == QLatin1String("Metin") || tip == QLatin1String("SqlSecim") || tip == QLatin1String("SqlSecimMetin"))
        return db::quote(r->deger);
    if (tip == QLatin1String("SqlCokluSecim")) {
        QString out;
        // Each item is quoted separately and followed by a bar. The empty part after the last bar
        // of "A|B|" ends the loop, as does an empty item anywhere earlier.
        for (const QString& oge : r->deger.split(QLatin1Char('|'))) {
            if (oge.isEmpty())
                break;
            out += db::quote(oge) + QLatin1Char('|');
        }
        return out;
    }
    if (tip == QLatin1String("Tamsayi")) {
        qint64 n = 0;
        tamsayiOku(r->deger, &n);
        return QString::number(n);
    }
    if (tip == QLatin1String("Sayi"))
        return sqlSayi(sayiOku(r->deger).value_or(0.0));
    return sqlGuvenli(r->deger);
}

// Only TekliSecim compares with the value in the condition: "Tur=2" holds when 2 is stored.
// CokluSecim tests one position, so "Gun[3]" on "10100" is true. Metin looks at the display text,
// and a row of a type not listed here counts as true.
bool ver_degerbool(const QString& kosul)
{
    const ParametreReferansi ref = referansOku(kosul);
    const ParametreSatiri* r = parametreBul(ref.isim);
    bool sonuc = false;
    if (r) {
        const QString& tip = r->tip;
        if (tip == QLatin1String("Tamsayi")) {
            qint64 n = 0;
            sonuc = tamsayiOku(r->deger, &n) && n != 0;
        } else if (tip == QLatin1String("Sayi")) {
            sonuc = sayiOku(r->deger).value_or(0.0) != 0.0;
        } else if (tip == QLatin1String("Metin")) {
            sonuc = r->degerStr != QStringLiteral("[Boş]");
        } else if (tip == QLatin1String("TekliSecim")) {
            qint64 a = 0, b = 0;
            tamsayiOku(r->deger, &a);
            tamsayiOku(ref.deger, &b);
            sonuc = a == b;
        } else if (tip == QLatin1String("CokluSecim")) {
            sonuc = ref.indeks >= 1 && ref.indeks <= r->deger.size() && r->deger[ref.indeks - 1] == QLatin1Char('1');
        } else {
            sonuc = true;
        }
    }
    // Negation is applied last, so a missing parameter is false in a plain condition and true in
    // one with "!".
    return ref.olumsuz ? !sonuc : sonuc;
}

// Inactive rows are included. Rows A = 1 and B = 2 give "A=1|B=2|", with a bar after the last one
// too.
QString ver_tumdegerler()
{
    QString out;
    for (const ParametreSatiri& r : parametreSeti().satirlar)
        out += r.isim + QLatin1Char('=') + r.deger + QLatin1Char('|');
    return out;
}

} // namespace scm
