// Working table of the typed-parameter dialog. Each type's edit calls the library's own value
// dialog with the record's caption, and changes nothing when that dialog is cancelled.
#include "parametre2_tablosu.h"

#include "degergiris.h"
#include "mesajlar.h"
#include "parametre_degerleri.h"
#include "sayi_metin.h"
#include "scm_durum.h"
#include "secfrm.h"
#include "secim_ayarlari.h"
#include "secimler.h"
#include "tarih_ole.h"
#include "tipli_deger.h"

namespace scm {
namespace {

bool tipMi(const QString& tip, std::initializer_list<const char*> adlar)
{
    for (const char* ad : adlar)
        if (tip == QLatin1String(ad))
            return true;
    return false;
}

// Pairs options with flags by position and stops at the shorter of the two: options A, B, C with
// "101" give "A/C/", the closing slash included. With no flag set the text is empty.
QString secimlerMetni(const QStringList& secenekler, const QString& bayraklar)
{
    QString out;
    for (int i = 0; i < secenekler.size() && i < bayraklar.size(); ++i)
        if (bayraklar[i] == QLatin1Char('1'))
            out += secenekler[i] + QLatin1Char('/');
    return out;
}

} // namespace

Parametre2Tablosu::Parametre2Tablosu(const ParametreSeti& set, const QDateTime& simdi) : set_(set), simdi_(simdi)
{
    for (int i = 0; i < set.satirlar.size(); ++i) {
        const ParametreSatiri& r = set.satirlar[i];
        Parametre2Kaydi k;
        // The row's index in the set; `geriYaz` finds its way back by it, so it must not change.
        k.no = i;
        k.isim = r.isim;
        k.aciklama = r.aciklama;
        k.tip = r.tip;
        k.deger = r.deger;
        k.degerStr = r.degerStr;
        k.aktif = r.aktif;
        k.varsayilan = r.varsayilan;
        k.varsayilanStr = r.varsayilanStr;
        k.grupIsim = set.gruplar.value(r.grupNo);
        k.yardim = r.yardim;
        k.grupNo = r.grupNo;
        k.secenekler = r.secenekler;
        // Comes last because it rewrites the value and the default together; `sifirla` can then
        // copy the default without formatting it again.
        normallestir(k);
        kayitlar_ << k;
    }
}

void Parametre2Tablosu::normallestir(Parametre2Kaydi& k) const
{
    const QDate bugun = simdi_.date();
    if (k.tip == QLatin1String("Tarih")) {
        k.deger = k.degerStr = tarihMetni(tarihCoz(k.deger, bugun));
        k.varsayilan = k.varsayilanStr = tarihMetni(tarihCoz(k.varsayilan, bugun));
    } else if (k.tip == QLatin1String("CiftTarih")) {
        // `deger` and `d` are the same string in both calls below, so both dates must be worked
        // out before `d` is assigned. A value with a single date serves as both ends: "X" becomes
        // "X|X" and shows as "X - X".
        const auto cift = [&](const QString& deger, QString& d, QString& s) {
            const QStringList p = deger.split(QLatin1Char('|'));
            const QString ilk = tarihMetni(tarihCoz(p.value(0), bugun));
            const QString son = tarihMetni(tarihCoz(p.size() > 1 ? p[1] : p.value(0), bugun));
            d = ilk + QLatin1Char('|') + son;
            s = ilk + QStringLiteral(" - ") + son;
        };
        cift(k.deger, k.deger, k.degerStr);
        cift(k.varsayilan, k.varsayilan, k.varsayilanStr);
    } else if (k.tip == QLatin1String("Saat")) {
        // Each of the four texts is read on its own; one that is not a time becomes the time of
        // `simdi_`.
        for (QString* alan : {&k.deger, &k.degerStr, &k.varsayilan, &k.varsayilanStr})
            *alan = saatMetni(saatOku(*alan).value_or(simdi_.time()));
    }
}

int Parametre2Tablosu::aktifSayisi() const
{
    return int(std::count_if(kayitlar_.begin(), kayitlar_.end(), [](const Parametre2Kaydi& k) { return k.aktif; }));
}

// Runs the selection and takes its result from the shared settings, which have to be read before
// another selection replaces them. A refused selection returns before the record is touched.
bool Parametre2Tablosu::sqlSecimle(Parametre2Kaydi& k, const QString& ilkMetin, const QString* ilkAnahtar, bool coklu)
{
    if (!parametreSecimi(k.secenekler, ilkMetin, ilkAnahtar))
        return false;
    const SecimAyarlari& a = secimAyarlari();
    k.deger = a.sonucDeger;
    // With several choices the separators change for display only, "A|B" to "A/B", on a copy so
    // that the shared result stays as it is.
    k.degerStr = coklu ? QString(a.sonucMetin).replace(QLatin1Char('|'), QLatin1Char('/')) : a.sonucMetin;
    if (coklu && k.degerStr.isEmpty())
        k.degerStr = QStringLiteral("[Hiçbiri]");
    return true;
}

// Returns true only when a dialog delivered a value; a bad index or a cancelled dialog gives false
// and leaves the record alone.
bool Parametre2Tablosu::degerDegistir(int i)
{
    if (i < 0 || i >= kayitlar_.size())
        return false;
    Parametre2Kaydi& k = kayitlar_[i];
    const QDate bugun = simdi_.date();
    const QString& tip = k.tip;
    if (tip == QLatin1String("CiftTarih")) {
        const QStringList p = k.deger.split(QLatin1Char('|'));
        // The return value only tells whether a range was chosen; the two dates themselves come
        // back through `durum()`.
        if (!tariharaliksecim(k.aciklama, tarihCoz(p.value(0), bugun), tarihCoz(p.value(1, p.value(0)), bugun)))
            return false;
        const QString ilk = tarihMetni(tarihOle(durum().tarihAralikIlk));
        const QString son = tarihMetni(tarihOle(durum().tarihAralikSon));
        k.deger = ilk + QLatin1Char('|') + son;
        k.degerStr = ilk + QStringLiteral(" - ") + son;
    } else if (tipMi(tip, {"SqlSecim", "SqlSecimTamsayi"})) {
        // Here the current value goes in as the key to start from, while the types below hand it
        // over as the starting text.
        return sqlSecimle(k, QString(), &k.deger, false);
    } else if (tip == QLatin1String("SqlSecimMetin")) {
        return sqlSecimle(k, k.deger, nullptr, false);
    } else if (tipMi(tip, {"SqlCokluSecim", "SqlCokluSecimTamsayi"})) {
        return sqlSecimle(k, k.deger, nullptr, true);
    } else {
        const auto v = tipliDegerSor(tip, k.aciklama, k.deger, k.secenekler, simdi_);
        if (!v)
            return false;
        // The code is stored when the dialog gives one, otherwise the text doubles as the value.
        k.deger = v->kod.isEmpty() ? v->metin : v->kod;
        k.degerStr = v->metin;
        // The placeholder goes into the display text alone, so an empty value stays empty in
        // `deger`.
        if (tip == QLatin1String("Metin"))
            k.degerStr = k.deger.isEmpty() ? QStringLiteral("[Boş]") : k.deger;
        else if (tip == QLatin1String("CokluSecim"))
            k.degerStr = secimlerMetni(k.secenekler, k.deger);
    }
    return true;
}

// Restores value and text but not `aktif`, so a row switched off by a template stays off.
void Parametre2Tablosu::sifirla(int i)
{
    if (i < 0 || i >= kayitlar_.size())
        return;
    kayitlar_[i].deger = kayitlar_[i].varsayilan;
    kayitlar_[i].degerStr = kayitlar_[i].varsayilanStr;
}

void Parametre2Tablosu::varsayilanlaraDon()
{
    for (int i = 0; i < kayitlar_.size(); ++i)
        sifirla(i);
}

void Parametre2Tablosu::sablonUygula(int index)
{
    // A negative index stands for the defaults, while one past the last template changes nothing.
    if (index < 0) {
        varsayilanlaraDon();
        return;
    }
    if (index >= set_.sablonlar.size())
        return;
    const ParametreSablonu& s = set_.sablonlar[index];
    // Records the template does not name keep their current values, since the defaults are not
    // restored first.
    for (int e = 0; e < s.isimler.size(); ++e) {
        for (Parametre2Kaydi& k : kayitlar_) {
            if (k.isim != s.isimler[e])
                continue;
            // `value(e)` yields an empty string where a list is shorter than the names, so a
            // missing entry empties the value or switches the row off.
            k.deger = s.degerler.value(e);
            k.degerStr = s.metinler.value(e);
            k.aktif = s.aktifler.value(e) == QLatin1String("1");
            // Only the first record of that name is filled.
            break;
        }
    }
}

void Parametre2Tablosu::geriYaz(ParametreSeti& set) const
{
    for (const Parametre2Kaydi& k : kayitlar_) {
        // The index check covers a set with fewer rows than the one the table was built from; the
        // rows must still be in the same order.
        if (!k.aktif || k.no < 0 || k.no >= set.satirlar.size())
            continue; // inactive rows keep their values
        set.satirlar[k.no].deger = k.deger;
        set.satirlar[k.no].degerStr = k.degerStr;
    }
}

} // namespace scm
