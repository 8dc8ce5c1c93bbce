// The per-code layout of the account-transaction window, one line per code: panels, walk,
// labels, the load map ("n1a2:3" = cash desk 1 from leg 3) and the amount ("2B" = BORC of leg
// 2, "1A" = ALACAK of leg 1, "1T" = BORC + ALACAK of leg 1).
#include "finance/transaction_layout.h"

#include <QHash>

namespace finance {
namespace {

// Skipping empty parts turns an empty cell into an empty list. The blank load map of C1 therefore
// gives no entries instead of one entry with a blank field name.
QStringList parcalar(const char* metin) { return QString::fromUtf8(metin).split(u' ', Qt::SkipEmptyParts); }

// One table row in text form, which duzen parses. Rows are filled by position and may stop early,
// so a row that sets a later field must also write those before it: N7 gives an empty bakiye to
// reach saltOkunur.
struct Satir {
    const char* kod;
    const char* paneller;
    // The order of the input fields, kept apart from the panels because the two can differ: P4
    // shows the cheque before the POS account but walks from the POS account to the cheque.
    const char* yurume;
    const char* etiketler; // "c1a1=Cari Hesap;b1a1=Banka Hesabı"
    const char* yukleme;
    const char* tutar;
    const char* bakiye = "";
    // Set for the cheque codes and for the note codes that move a whole note. N9, NA and P5 leave
    // it false because they accept part of a note's amount, which kontrolEt holds to the unpaid
    // remainder.
    bool saltOkunur = false;
    // N5 and B4 narrow the card choice to expense, N6 and B5 to income; a row that omits it gets
    // Hepsi.
    GelirGiderTuru gelirGider = GelirGiderTuru::Hepsi;
};

constexpr bool RO = true;
constexpr GelirGiderTuru Gider = GelirGiderTuru::Gider, Gelir = GelirGiderTuru::Gelir;
const char* const kCari = "c1a1=Cari Hesap";
const char* const kBanka = "b1a1=Banka Hesabı";

// The leg numbers must agree with the order of the rules in kurallar. N8 debits the cash desk in
// leg 4 and N7 credits it in leg 3, hence "n1a2:4" and "n1a2:3". K2 reads both cards from leg 1,
// since that leg holds the bank and every leg of a cheque code carries the cheque id. Single-leg
// vouchers use "1T" because either side may hold the amount while the other is 0.
const Satir kSatirlar[] = {
    {"N0", "n1a2 dcom", "n1a2 dcom", "", "n1a2:1", "1T", "n1a2"},
    {"N1", "n1a2 c1a2", "n1a2 c1a2", kCari, "n1a2:1 c1a2:2", "2B", "n1a2"},
    {"N2", "n1a2 c1a2", "n1a2 c1a2", kCari, "c1a2:1 n1a2:2", "1A", "c1a2"},
    {"N3", "n1a2 b1a2", "n1a2 b1a2", kBanka, "n1a2:1 b1a2:2", "2B"},
    {"N4", "n1a2 b1a2", "n1a2 b1a2", kBanka, "b1a2:1 n1a2:2", "1A", "b1a2"},
    {"N5", "n1a2 g1a2", "n1a2 g1a2", "g1a1=Gider Kartı", "n1a2:1 g1a2:2", "2B", "", false, Gider},
    {"N6", "n1a2 g1a2", "n1a2 g1a2", "g1a1=Gelir Kartı", "g1a2:1 n1a2:2", "1A", "", false, Gelir},
    {"N7", "n1a2 m1a2", "n1a2 m1a2", "", "m1a2:1 n1a2:3", "1A", "", RO},
    {"N8", "n1a2 m1a2", "n1a2 m1a2", "", "m1a2:1 n1a2:4", "1A", "", RO},
    {"N9", "n1a2 z1a2", "n1a2 z1a2", "", "z1a2:1 n1a2:3", "1A"},
    {"NA", "n1a2 z1a2", "n1a2 z1a2", "", "z1a2:1 n1a2:4", "1A"},
    {"NB", "n1a2 n2a2", "n1a2 n2a2", "n1a1=Kaynak Kasa;n2a1=Hedef Kasa", "n1a2:1 n2a2:2", "1A"},
    {"B0", "b1a2 dcom", "b1a2 dcom", kBanka, "b1a2:1", "1T", "b1a2"},
    {"B2", "c1a2 b1a2", "c1a2 b1a2", "c1a1=Cari Hesap;b1a1=Banka Hesabı", "c1a2:1 b1a2:2", "1A"},
    {"B3", "c1a2 b1a2", "c1a2 b1a2", "c1a1=Cari Hesap;b1a1=Banka Hesabı", "b1a2:1 c1a2:2", "2B"},
    {"B4", "b1a2 g1a2", "b1a2 g1a2", "b1a1=Banka Hesabı;g1a1=Gider Kartı", "b1a2:1 g1a2:2", "1A", "", false, Gider},
    {"B5", "b1a2 g1a2", "b1a2 g1a2", "b1a1=Banka Hesabı;g1a1=Gelir Kartı", "g1a2:1 b1a2:2", "2B", "", false, Gelir},
    {"B6", "b1a2 b2a2", "b1a2 b2a2", "b1a1=Çekilen Hesap;b2a1=Yatırılan Hesap", "b1a2:1 b2a2:2", "1A"},
    {"C0", "c1a2 dcom", "c1a2 dcom", kCari, "c1a2:1", "1T", "c1a2"},
    {"C1", "c1a2", "c1a2", kCari, "", "1A"},
    {"C2", "c1a2", "c1a2", kCari, "", "1A"},
    {"C3", "g1a2 c1a2", "g1a2 c1a2", "g1a1=Gider Kartı;c1a1=Cari Hesap", "g1a2:1 c1a2:2", "1A"},
    {"C4", "c1a2 g1a2", "c1a2 g1a2", "g1a1=Gider Kartı;c1a1=Cari Hesap", "c1a2:1 g1a2:2", "1A"},
    {"C5", "c1a2 c2a2", "c1a2 c2a2", "c1a1=Alacaklandırılacak;c2a1=Borçlandırılacak", "c1a2:1 c2a2:2", "1A"},
    {"G0", "g1a2 dcom", "g1a2 dcom", "g1a1=Gelir/Gider Kartı", "g1a2:1", "1T"},
    {"G1", "g1a2 g2a2", "g1a2 g2a2", "g1a1=Kaynak Kart;g2a1=Hedef Kart", "g1a2:1 g2a2:2", "1A"},
    {"M2", "m1a2 p1a2", "m1a2 p1a2", "p1a1=Banka Portföyü", "m1a2:1 p1a2:2", "1A", "", RO},
    {"M3", "c1a2 m1a2", "c1a2 m1a2", kCari, "m1a2:1 c1a2:2", "1A", "", RO},
    {"M4", "m1a2", "m1a2", "", "m1a2:1", "1A", "", RO},
    {"M5", "m1a2 p1a2", "m1a2 p1a2", "p1a1=Kasa Portföyü", "m1a2:1 p1a2:2", "1A", "", RO},
    {"M6", "m1a2", "m1a2", "", "m1a2:1", "1A", "", RO},
    {"M7", "m1a2", "m1a2", "", "m1a2:1", "1A", "", RO},
    {"M8", "m1a2 p1a2", "m1a2 p1a2", "p1a1=Kasa Portföyü", "m1a2:1 p1a2:2", "1A", "", RO},
    {"K2", "b1a2 m1a2", "b1a2 m1a2", kBanka, "m1a2:1 b1a2:1", "1A", "", RO},
    {"K3", "m1a2", "m1a2", "", "m1a2:1", "1A", "", RO},
    {"P0", "s1a2 dcom", "s1a2 dcom", "", "s1a2:1", "1T", "s1a2"},
    {"P1", "c1a2 s1a2", "c1a2 s1a2", kCari, "c1a2:1 s1a2:2", "1A"},
    {"P2", "g1a2 s1a2", "g1a2 s1a2", "g1a1=Gelir Hesabı", "g1a2:1 s1a2:2", "1A"},
    {"P3", "s1a2", "s1a2", "", "s1a2:1", "1A"},
    {"P4", "m1a2 s1a2", "s1a2 m1a2", "", "m1a2:1 s1a2:4", "1A", "", RO},
    {"P5", "z1a2 s1a2", "s1a2 z1a2", "", "z1a2:1 s1a2:4", "1A"},
    {"T0", "k1a2 dcom", "k1a2 dcom", "", "k1a2:1", "1T", "k1a2"},
    {"T1", "c1a2 k1a2", "c1a2 k1a2", kCari, "k1a2:1 c1a2:2", "1A"},
    {"T2", "g1a2 k1a2", "g1a2 k1a2", "g1a1=Gider Hesabı", "k1a2:1 g1a2:2", "1A"},
    // The cash desk of T3 joins the walk when shown (the Enter key had no way to it).
    {"T3", "n1a2 k1a2", "n1a2 k1a2", "", "n1a2:1 k1a2:2", "2B", "n1a2"},
    {"T4", "b1a2 k1a2", "b1a2 k1a2", kBanka, "b1a2:1 k1a2:2", "2B"},
    {"Q2", "z1a2", "z1a2", "", "z1a2:1", "1A", "", RO},
    {"Q3", "z1a2", "z1a2", "", "z1a2:1", "1A", "", RO},
    {"Z2", "z1a2 p1a2", "z1a2 p1a2", "p1a1=Banka Portföyü", "z1a2:1 p1a2:2", "1A", "", RO},
    {"Z3", "c1a2 z1a2", "c1a2 z1a2", kCari, "z1a2:1 c1a2:2", "1A", "", RO},
    {"Z4", "z1a2", "z1a2", "", "z1a2:1", "1A", "", RO},
    {"Z5", "z1a2 p1a2", "z1a2 p1a2", "p1a1=Kasa Portföyü", "z1a2:1 p1a2:2", "1A", "", RO},
    {"Z6", "z1a2", "z1a2", "", "z1a2:1", "1A", "", RO},
    {"Z7", "z1a2", "z1a2", "", "z1a2:1", "1A", "", RO},
    {"Z8", "z1a2 p1a2", "z1a2 p1a2", "p1a1=Kasa Portföyü", "z1a2:1 p1a2:2", "1A", "", RO},
};

IslemDuzeni duzen(const Satir& s)
{
    IslemDuzeni d;
    d.kod = QString::fromLatin1(s.kod);
    // Marks the codes whose cash desk field may be hidden. NB is left out because a transfer
    // between desks needs both of its desk fields.
    d.tekKasaKodu = d.kod == QLatin1String("T3") || (d.kod.startsWith(u'N') && d.kod != QLatin1String("NB"));
    d.paneller = parcalar(s.paneller);
    d.yurume = parcalar(s.yurume);
    // "n1a1=Kaynak Kasa;n2a1=Hedef Kasa" becomes two labels. Only the first equals sign separates
    // field from text, so a label may contain another one, but not a semicolon.
    for (const QString& e : QString::fromUtf8(s.etiketler).split(u';', Qt::SkipEmptyParts))
        d.etiketler << Etiket{e.section(u'=', 0, 0), e.section(u'=', 1)};
    d.tutarSaltOkunur = s.saltOkunur;
    d.gelirGider = s.gelirGider;
    // "c1a2:2" becomes field c1a2 with leg 2; a missing or unreadable number would become leg 0.
    for (const QString& y : parcalar(s.yukleme))
        d.yukleme << YuklenenKart{y.section(u':', 0, 0), y.section(u':', 1).toInt()};
    const QString tutar = QString::fromLatin1(s.tutar);
    // Only the first character is read as the leg, so the notation reaches leg 9 at most. "2B"
    // gives leg 2 and Borc; a last letter other than B or T falls through to Alacak.
    d.tutarSira = tutar.left(1).toInt();
    d.tutarKaynagi = tutar.endsWith(u'B') ? TutarKaynagi::Borc
                     : tutar.endsWith(u'T') ? TutarKaynagi::BorcArtiAlacak
                                            : TutarKaynagi::Alacak;
    d.bakiyeAlani = QString::fromLatin1(s.bakiye);
    return d;
}

} // namespace

QStringList IslemDuzeni::gorunenPaneller(bool tekKasa) const
{
    // Works on a copy, because the layout itself is shared by all callers through the static
    // table.
    QStringList p = paneller;
    if (kasaGizli(tekKasa))
        p.removeAll(QStringLiteral("n1a2"));
    return p;
}

QStringList IslemDuzeni::yurumeSirasi(bool tekKasa) const
{
    // Has to drop the same field as gorunenPaneller, or the walk would stop at a panel that is not
    // shown. With the desk hidden, T3 goes from "n1a2 k1a2" to just "k1a2".
    QStringList y = yurume;
    if (kasaGizli(tekKasa))
        y.removeAll(QStringLiteral("n1a2"));
    return y;
}

const IslemDuzeni* islemDuzeni(const QString& kod)
{
    // All rows are parsed once, on the first call. The hash is const from then on, so the pointers
    // returned below stay valid until the program ends.
    static const QHash<QString, IslemDuzeni> tablo = [] {
        QHash<QString, IslemDuzeni> t;
        for (const Satir& s : kSatirlar)
            t.insert(QString::fromLatin1(s.kod), duzen(s));
        return t;
    }();
    const auto i = tablo.constFind(kod);
    // The address is that of the value stored in the hash, not of a copy. Codes without a layout
    // row, such as F1 or M1, give null.
    return i == tablo.cend() ? nullptr : &*i;
}

} // namespace finance
