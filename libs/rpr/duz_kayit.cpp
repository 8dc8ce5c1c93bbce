// Building a plain report saved to "my reports". A caption's comma becomes ";" so that the
// reopened ALANTANIM line keeps its fields.
#include "duz_kayit.h"

#include "tanim_metni.h"
#include "tanim_yazici.h"
#include "tarih_degeri.h"

#include <QRegularExpression>

namespace rpr {
namespace {

const QLatin1Char kV(',');

// The preset's markers leave the line's prefix ("[k]" of a choice marker with them).
QString isaretleriSil(const QString& satir, const QString& isim)
{
    // Markers count only before the first "@"; a line without one comes back unchanged, as does
    // the text from "@" on.
    const qsizetype at = satir.indexOf(QLatin1Char('@'));
    if (at < 0)
        return satir;
    QString onek = satir.left(at);
    // The name is escaped because it may hold characters with a meaning in a pattern. For a name
    // X, the prefix "->X[2]  " shrinks to its two spaces.
    const QRegularExpression isaret(QStringLiteral("(>>|!>|->|-!)") + QRegularExpression::escape(isim)
                                    + QStringLiteral("(\\[\\d+\\])?"));
    onek.remove(isaret);
    return onek + satir.mid(at);
}

QString renkMetni(int renk) { return QLatin1Char('$') + QString::number(renk); }

// Writes one "@" line per parameter, followed by the inner lines of its definition. Definitions,
// current values and the asked-again ticks are matched by index, so the three lists must keep the
// same order.
QStringList parametreSatirlari(const DuzKayitKaynagi& k, const DuzKayitSecimi& s)
{
    const RaporParametreleri& p = *k.parametreler;
    QStringList satirlar;
    for (int i = 0; i < p.tanimlar().size(); ++i) {
        const QString& tanim = p.tanimlar()[i];
        auto t = [&](int n) { return tanimAlani(tanim, n); };
        // A parameter with "1" in field 8 keeps fields 4 and 5 of its definition; the others get
        // the current value, split in two by degerAyir, in the same two places.
        const bool sabit = t(8) == QLatin1String("1");
        QString deger, kalan;
        degerAyir(p.degerler().value(i), &deger, &kalan);
        QString satir = QStringLiteral("    @") + t(1) + kV + t(2) + kV + t(3) + kV;
        satir += sabit ? t(4) + kV + t(5) + kV : deger + kV + alanMetniYaz(kalan) + kV;
        satir += t(6) + kV;
        // A missing tick counts as not asked, so a short list freezes the remaining parameters at
        // their current values.
        if (!sabit && !s.sorulanlar.value(i, false))
            satir += QStringLiteral("Gosterme");
        satirlar << satir;
        for (const ParametreTanimi& pt : k.tanim->parametreler) {
            // The inner lines are found by the parameter's name in field 1, and the block is
            // closed with ">>>//" even when it holds no lines.
            if (!pt.icli || tanimAlani(pt.satir, 1) != t(1))
                continue;
            for (const QString& ic : pt.icSatirlar)
                satirlar << QStringLiteral("        >>>") + ic;
            satirlar << QStringLiteral("        >>>//");
        }
    }
    return satirlar;
}

} // namespace

QString kolonSatiri(const DuzKolon& k)
{
    const QStringList alanlar{k.alan, QString::number(k.genislik), baslikYaz(k.baslik),
                              k.kalin ? QStringLiteral("Kalin") : QStringLiteral("Normal"), renkMetni(k.renk),
                              bicimKoduYaz(k.bicim)};
    return QStringLiteral("   @") + alanlar.join(kV) + kV;
}

// Works in two passes over a copy, while the tests keep reading the raw lines. The first pass
// settles whole blocks, the second single lines and values. Lines are blanked rather than removed
// until the end, so that an index means the same line in both lists.
QStringList onAyarlariCoz(const QStringList& ham, const RaporParametreleri& p)
{
    QStringList is = ham;
    const QList<Parametre> onAyarlar = p.onAyarParametreleri();
    for (const Parametre& o : onAyarlar) {
        // An empty name would make the search below match every marker, whichever preset it
        // belongs to.
        if (o.isim.isEmpty())
            continue;
        for (int i = 0; i < ham.size(); ++i) {
            for (const char* isaret : {"->", "-!"}) {
                const QString m = QLatin1String(isaret);
                if (!ham[i].contains(m + o.isim))
                    continue;
                const int son = blokSonu(ham, i);
                const bool kaldir = p.isaretTutar(o, ham[i], m) == false;
                const int bitis = kaldir ? (son < 0 ? int(ham.size()) - 2 : son) : i;
                for (int j = i; j <= bitis; ++j)
                    is[j].clear();
                if (!kaldir && son >= 0)
                    is[son].clear();
            }
        }
    }
    for (const Parametre& o : onAyarlar) {
        if (o.isim.isEmpty())
            continue;
        for (int i = 0; i < is.size(); ++i) {
            if (is[i].isEmpty())
                continue;
            // Tested on the raw line, since earlier presets may already have taken markers out of
            // the copy or put values into it.
            if (p.satirDislansinMi(ham[i], o)) {
                is[i].clear();
                continue;
            }
            // Markers go first: they contain the preset's name, and replacing it there would leave
            // a marker that the pattern no longer finds.
            is[i] = degerYerlestir(isaretleriSil(is[i], o.isim), o.isim, o.deger);
        }
    }
    // Drops the blanked lines, and with them raw lines that were empty from the start.
    QStringList dolu;
    for (const QString& satir : std::as_const(is)) {
        if (!satir.isEmpty())
            dolu << satir;
    }
    return dolu;
}

// Builds the report text from top to bottom: header keys, then the sections, then the closing
// line. Both pointers in the source must be set, as they are used without a test.
QStringList duzRaporSatirlari(const DuzKayitKaynagi& k, const DuzKayitSecimi& s)
{
    const RaporTanimi& t = *k.tanim;
    QStringList l{QStringLiteral("<VELTTicari Rapor Tanımı>"),
                  QStringLiteral("RAPORISIM=") + s.raporIsmi,
                  QStringLiteral("FORMBASLIK=") + s.raporIsmi,
                  QStringLiteral("FORMBOYU=TAMEKRAN"),
                  QStringLiteral("FORMENI=700"),
                  QStringLiteral("CIKTI=OTOMATIK"),
                  QStringLiteral("ALTTOPLAMPANELGENISLIK=24"),
                  QStringLiteral("OZELACIKLAMA=") + s.altBilgi,
                  QStringLiteral("RAPORACIKLAMA=") + s.raporIsmi,
                  QStringLiteral("GRUPLUALTTOPLAMSECENEGI=Evet")};
    if (k.grupluAcik) {
        // Each name is followed by "|", the last one too: A and B become "A|B|", and an empty list
        // gives empty text.
        auto alanlar = [](const QStringList& a) {
            QString m;
            for (const QString& x : a)
                m += x + QLatin1Char('|');
            return m;
        };
        l << QStringLiteral("GRUPLUALTTOPLAMVAR=Evet")
          << QStringLiteral("GRUPLUALTTOPLAMGRUPLANANALANLAR=") + alanlar(k.grupAlanlari)
          << QStringLiteral("GRUPLUALTTOPLAMTOPLANANALANLAR=") + alanlar(k.toplananAlanlar);
    }
    if (s.kontrast)
        l << QStringLiteral("SATIRRENKLENDIRME=%TUMU,AcikGri,Normal,TUMSATIR");
    if (s.aramaPaneli && !t.aramaPanel.isEmpty())
        l << QStringLiteral("ARAMAPANEL=") + t.aramaPanel;
    QString bayraklar;
    QStringList kolonlar;
    // Flags and column lines come from the same loop, so the n-th flag belongs to the n-th column
    // line. Three columns with subtotals on the first and third give "101".
    for (const DuzKolon& c : k.kolonlar) {
        bayraklar += c.altToplam ? QLatin1Char('1') : QLatin1Char('0');
        kolonlar << kolonSatiri(c);
    }
    l << QStringLiteral("ALTTOPLAMLAR=") + bayraklar;
    bolumYaz(l, QStringLiteral("ACIKLAMALAR"), secilenler(t.aciklamaSatirlari, s.aciklamalar));
    bolumYaz(l, QStringLiteral("SQLKOD"), onAyarlariCoz(t.anaSorgu.ham, *k.parametreler));
    // The sub-list's query is written whenever the report has one, and its own column layout
    // after it (a later ALTSQLKOD would reset the copy of the main columns).
    if (t.altSorguVar) {
        bolumYaz(l, QStringLiteral("ALTSQLKOD"), onAyarlariCoz(t.altSorgu.ham, *k.parametreler));
        // The sub-list's own columns are written only when they are not a copy of the main ones;
        // hidden columns and those without a field are left out.
        if (!t.kolonlariKopyala) {
            QStringList alt;
            for (const AltKolonTanimi& a : t.altKolonlar) {
                if (a.gorunur && !a.alan.isEmpty())
                    alt << QStringLiteral("   @") + a.alan + kV + QString::number(a.genislik) + kV
                               + bicimKoduYaz(a.bicim) + kV;
            }
            bolumYaz(l, QStringLiteral("ALTALANTANIM"), alt);
        }
    }
    bolumYaz(l, QStringLiteral("ALANTANIM"), kolonlar);
    bolumYaz(l, QStringLiteral("PARAMETRELER"), parametreSatirlari(k, s));
    // Every ticked option becomes a section of its own, not one section holding them all.
    for (const QStringList& blok : secilenler(t.ekSecenekler, s.ekSecenekler))
        bolumYaz(l, QStringLiteral("SQLSECENEK"), blok, QStringLiteral("         @"));
    // Help text made up of blanks alone writes no section.
    if (!s.yardim.join(QString()).trimmed().isEmpty())
        bolumYaz(l, QStringLiteral("YARDIM"), s.yardim, QStringLiteral("@"));
    l << QStringLiteral("Bitir Rapor");
    return l;
}

} // namespace rpr
