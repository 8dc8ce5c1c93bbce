// The page reads the rights text with VELT_DBU's field routines, so its splitting is the one
// the manager and the client use; values that do not read as their kind take the kind's rule.
#include "frame/modul_yetki_sayfasi.h"

#include "frame/kutuphane_sarmalayicilari.h"

#include <QHash>

namespace appframe {
namespace {

namespace k = kutuphaneler;

const QString kBar = QStringLiteral("|");

bool tur(const YetkiSatiri& s, const char* ad) { return s.tur == QLatin1String(ad); }

} // namespace

// The default is stored twice, as the fallback and as the current value, so a row is valid before
// any oku() has run. Keys are not checked for duplicates: with two rows under one key, satir()
// finds the first while oku() writes to the last.
void ModulYetkiSayfasi::satirEkle(const QString& anahtar, const QString& baslik, const QString& tur, int grup,
                                  const QString& varsayilan, const QString& secenekler)
{
    satirlar_.append({anahtar, baslik, tur, grup, varsayilan, secenekler, varsayilan});
}

// Only rows already added are covered, so call this after the satirEkle() calls of the group; a
// group with no rows yields a template with empty lists. The four lists grow together, so one
// index means the same row in each.
void ModulYetkiSayfasi::grupSablonuEkle(const QString& ad, int grup, const QString& deger)
{
    YetkiSablonu s{ad, {}, {}, {}, {}};
    for (const YetkiSatiri& r : satirlar_) {
        if (r.grup != grup)
            continue;
        s.anahtarlar << r.anahtar;
        s.degerler << deger;
        s.aktifler << QStringLiteral("1");
        s.gosterilenler << gosterilenMetin(r, deger);
    }
    sablonlar_ << s;
}

// The pointer goes into satirlar_ itself, so a later satirEkle() can leave it dangling.
const YetkiSatiri* ModulYetkiSayfasi::satir(const QString& anahtar) const
{
    for (const YetkiSatiri& r : satirlar_)
        if (r.anahtar == anahtar)
            return &r;
    return nullptr;
}

QString ModulYetkiSayfasi::okunanDeger(const YetkiSatiri& s, const QString& metin) const
{
    if (tur(s, "EvetHayir"))
        return metin == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0");
    if (tur(s, "Tamsayi") || tur(s, "TekliSecim")) {
        bool sayi = false;
        const int n = metin.toInt(&sayi);
        // Going through int normalises the text: "007" becomes "7". Text that is no number, or one
        // too large for int, falls back to the row's default. A choice number is not checked
        // against its list here; gosterilenMetin() shows an empty text for it.
        return sayi ? QString::number(n) : s.varsayilan;
    }
    return metin; // flag strings and texts as they came
}

void ModulYetkiSayfasi::oku(const QString& haklar)
{
    QHash<QString, int> sira;
    for (int i = 0; i < satirlar_.size(); ++i) {
        // Without this reset a key absent from the new text would keep its value from the previous
        // reading.
        satirlar_[i].deger = satirlar_[i].varsayilan;
        sira.insert(satirlar_[i].anahtar, i);
    }
    const int adet = k::strparam_count(haklar, kBar);
    for (int n = 1; n <= adet; ++n) {
        const QString alan = k::strparam(haklar, n, kBar);
        const qsizetype esit = alan.indexOf(u'=');
        if (esit < 0)
            continue; // no key: matches nothing
        const auto i = sira.constFind(alan.left(esit));
        if (i != sira.cend())
            satirlar_[*i].deger = okunanDeger(satirlar_[*i], alan.mid(esit + 1));
    }
}

QString ModulYetkiSayfasi::gosterilenMetin(const YetkiSatiri& s, const QString& deger)
{
    if (tur(s, "EvetHayir"))
        return deger == QLatin1String("1") ? QStringLiteral("Evet") : QStringLiteral("Hayır");
    // The list text ends with a bar, as in "a|b|", so a plain split would add an empty last
    // choice.
    const QStringList secenekler = s.secenekler.split(kBar, Qt::SkipEmptyParts);
    if (tur(s, "CokluSecim")) {
        // The zeros make at(i) valid for every choice, however short the flag string: "11" with
        // six choices becomes "11000000". Flags beyond the last choice are never looked at.
        const QString bayraklar = deger + QString(secenekler.size(), u'0');
        QString metin;
        for (int i = 0; i < secenekler.size(); ++i)
            if (bayraklar.at(i) == u'1')
                metin += secenekler.at(i) + u'/';
        return metin;
    }
    if (tur(s, "TekliSecim")) {
        // Choices count from 1, and toInt() gives 0 for text that is no number, so that also ends
        // in the empty text.
        const int n = deger.toInt();
        return n >= 1 && n <= secenekler.size() ? secenekler.at(n - 1) : QString();
    }
    return deger;
}

QString ModulYetkiSayfasi::calistir(QWidget* pencere, const QString& gorunen, const QString& haklar)
{
    k::pencereVer(pencere);
    k::parametre2_hazirla(baslik_, QStringLiteral("Kullanıcı:") + gorunen, gruplu_);
    for (const QString& g : gruplar_)
        k::parametre2_grupisimlist_ekle(g);
    // Must come before the loop below, which hands each row's current value and the text shown for
    // it to the dialog.
    oku(haklar);
    for (const YetkiSatiri& s : satirlar_) {
        const QStringList secenekler = s.secenekler.isEmpty() ? QStringList() : k::StringToStringlist2(s.secenekler, kBar);
        k::parametre2_paramlist_ekle(s.anahtar, s.baslik, s.tur, s.grup, s.secenekler.isEmpty() ? nullptr : &secenekler,
                                     true, gosterilenMetin(s, s.deger), s.deger);
    }
    for (const YetkiSablonu& t : sablonlar_)
        k::parametre2_sablon_ekle(t.ad, t.anahtarlar, t.degerler, t.aktifler, t.gosterilenler);
    const QString sonuc = k::parametre2_sec() ? k::parametre2_ver_tumdegerler() : QStringLiteral("X");
    return sonuc + QStringLiteral("//");
}

} // namespace appframe
