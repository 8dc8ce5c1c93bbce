// Loading, criteria and assembly of a super report, with the dialogs library's calls in the order
// the loader makes them: the wait window is closed before every question and shown again after.
#include "super_rapor.h"

#include "rapor_parametreleri.h"
#include "scm_baglari.h"
#include "tanim_okuyucu.h"

namespace rpr {
namespace {

// Takes a super report from its file lines to the assembled query text, with all state in one
// SuperRapor that the caller passes along. superTanimYukle fills it and sets the default values,
// kriterSor replaces these with what the dialog returns, and sqlHazirla builds the query from
// them; the last two can be repeated when criteria change. tasarimSor is handed to the reader as a
// callback during loading.
int grupNo(const QString& metin)
{
    bool tamam = false;
    const int n = metin.trimmed().toInt(&tamam);
    return tamam ? n : -1;
}

} // namespace

QStringList SuperRapor::secimListesi(const QString& isim) const
{
    const qsizetype bas = icMetinler.indexOf(QStringLiteral("Basla ") + isim);
    const qsizetype son = bas < 0 ? -1 : icMetinler.indexOf(QStringLiteral("Bitir ") + isim, bas + 1);
    return son < 0 ? QStringList() : icMetinler.mid(bas + 1, son - bas - 1);
}

void tasarimSor(QStringList& satirlar)
{
    QStringList metinler;
    QString maske = tasarimMaskesi(satirlar, &metinler);
    if (maske.isEmpty())
        return;
    scm_bekleme_kapat();
    const bool evet = scm_onay(QStringLiteral("Raporunuz Tasarım Elemanları İçeriyor. Tasarım Ekleri Kullanılsın mı?"));
    scm_bekleme_goster();
    if (evet) {
        scm_bekleme_kapat();
        const QString secilen = scm_coklusecim(metinler, maske);
        scm_bekleme_goster();
        if (!secilen.isEmpty())
            maske = secilen;
    }
    // Reached after a "no" as well, because the marks have to come off and the elements that are
    // off have to be blanked either way.
    tasarimMaskesiUygula(satirlar, maske);
}

bool superTanimYukle(const QStringList& dosyaSatirlari, const QStringList& onAyarlar, SuperRapor* r)
{
    *r = SuperRapor{};
    r->onAyarlar = onAyarlar;
    if (!TanimOkuyucu::superRaporBasligi(dosyaSatirlari.value(0))) {
        scm_mesaj_kritikdur(QStringLiteral("Dosya içeriği tanınmıyor!!"));
        scm_bekleme_kapat();
        return false;
    }
    TanimOkuyucu okuyucu;
    okuyucu.superKipi(tasarimSor);
    QString hata;
    if (!okuyucu.dosyaSatirlariniAl(dosyaSatirlari, &hata) || !okuyucu.oku(&r->tanim, &hata)) {
        scm_bekleme_kapat();
        scm_mesaj_kritikdur(hata);
        return false;
    }
    RaporParametreleri p;
    p.onAyarlariAl(onAyarlar);
    p.tanimlariOku(r->tanim.parametreler);
    p.onAyarlariSqleYaz(r->tanim.anaSorgu);
    r->tanimlar = p.tanimlar();
    r->icMetinler = p.icMetinler();
    // One entry per definition in the same order, which kriterSor relies on when it writes by
    // index. The SQL text of these defaults is empty until the dialog has been accepted.
    r->degerler = varsayilanDegerler(r->tanimlar);
    return true;
}

bool kriterSor(SuperRapor& r)
{
    scm_parametre2_hazirla(QStringLiteral("Rapor Kriterleri"), r.tanim.raporIsim, 1);
    for (const QString& grup : std::as_const(r.tanim.super.parametreGruplari))
        scm_parametre2_grupisimlist_ekle(grup);
    for (const QStringList& sema : std::as_const(r.tanim.super.semalar))
        scm_parametre2_sablon_ekle(sema.value(0), {}, {}, {}, {});
    for (int i = 0; i < r.tanimlar.size(); ++i) {
        const QString& t = r.tanimlar[i];
        const QString isim = tanimAlani(t, 1);
        const QString tur = tanimAlani(t, 3);
        const ParametreDegeri d = r.degerler.value(i);
        scm_parametre2_paramlist_ekle2(isim, tanimAlani(t, 2), tur, d.deger, d.gosterim, tanimMetni(t, 4),
                                       tanimMetni(t, 5), tanimAlani(t, 6).isEmpty(), r.secimListesi(isim),
                                       grupNo(tanimAlani(t, 8)), tanimAlani(t, 9));
    }
    scm_bekleme_kapat();
    // A cancelled dialog leaves the previous values in r and the wait window closed.
    if (!scm_parametre2_sec())
        return false;
    scm_bekleme_goster();
    for (int i = 0; i < r.tanimlar.size(); ++i) {
        const QString isim = tanimAlani(r.tanimlar[i], 1);
        r.degerler[i] = ParametreDegeri{scm_parametre2_ver_deger(isim), scm_parametre2_ver_degerstr(isim),
                                        scm_parametre2_ver_degersql(isim)};
    }
    return true;
}

bool sqlHazirla(SuperRapor& r, QString* hata)
{
    SorguSatirlari& s = r.tanim.anaSorgu;
    // hazirla overwrites and blanks lines of s.sql, so each run starts from the copy; otherwise a
    // second run would find the names already replaced.
    s.sql = s.kopya;
    const SuperSqlHazirlayici h(superOnAyarlar(r.onAyarlar), superTanimlar(r.tanimlar, r.degerler));
    try {
        h.hazirla(s, [](const QString& metin) { scm_bekleme_goster2(metin); });
        return true;
    } catch (const TanimHatasi& e) {
        *hata = e.mesaj;
        // s.sql may be half assembled at this point; the next call restores it from the copy.
        return false;
    }
}

} // namespace rpr
