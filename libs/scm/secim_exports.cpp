// C exports of the grid picker, the report criteria and the typed parameters: each copies its
// arguments, calls the operation behind it and keeps a returned text in its own holder.
#include "scm/velt_scm_secim.h"

#include "disa_aktarim.h"
#include "mesajlar.h"
#include "parametre2frm.h"
#include "parametre_seti.h"
#include "parametrefrm.h"
#include "secfrm.h"
#include "secim_ayarlari.h"

using abi::fromC;
using scm::liste;
using abi::guarded;
using abi::guardedVoid;

namespace {

// One holder per text-returning export, so each text stays valid until that export's next call.
const char* tut(int holder, const QString& metin)
{
    // Static, so the bytes outlive the call that returns their address. The size has to match the
    // count of names in Tutucu, which serve as indexes: a new name there needs a larger array
    // here.
    static QByteArray tutucular[4];
    tutucular[holder] = metin.toUtf8();
    return tutucular[holder].constData();
}

// Slots for the parameter getters only; the picker's two getters keep their bytes in SecimAyarlari
// instead.
enum Tutucu { Deger, DegerStr, DegerSql, TumDegerler, };

// Builds the row for both paramlist exports, so a field added to the row is filled in one place.
scm::ParametreSatiri satir(const char* isim, const char* aciklama, const char* tip, const char* deger,
                           const char* degerStr, unsigned char aktif, const QStringList* secenekler, int grupNo,
                           const char* yardim)
{
    scm::ParametreSatiri r;
    r.isim = fromC(isim);
    r.aciklama = fromC(aciklama);
    r.tip = fromC(tip);
    // The starting value doubles as the default: a deger of "5" gives a varsayilan of "5" too,
    // unless the caller replaces it afterwards.
    r.deger = r.varsayilan = fromC(deger);
    r.degerStr = r.varsayilanStr = fromC(degerStr);
    r.aktif = aktif != 0;
    r.secenekler = liste(secenekler);
    r.grupNo = grupNo;
    r.yardim = fromC(yardim);
    return r;
}

} // namespace

VELT_EXPORT void VELT_SCM_ayar_sec(const char* onDeger, const char* onMetin, const char* ilkMetin, unsigned char otomatik)
{
    // The empty key also overwrites one left by an earlier ayar_sec2, so the opening row is looked
    // up by ilkMetin in the search field, if the definition names one.
    guardedVoid([&] { scm::ayar_sec(fromC(onDeger), fromC(onMetin), fromC(ilkMetin), QString(), otomatik != 0); });
}

VELT_EXPORT void VELT_SCM_ayar_sec2(const char* onDeger, const char* onMetin, const char* ilkMetin,
                                    const char* ilkAnahtar, unsigned char otomatik)
{
    guardedVoid([&] {
        scm::ayar_sec(fromC(onDeger), fromC(onMetin), fromC(ilkMetin), fromC(ilkAnahtar), otomatik != 0);
    });
}

VELT_EXPORT void VELT_SCM_ayar_sec_baglananlar(const QVariantList* degerler)
{
    // Has to come after the set-up, which clears the list, and before the run. scm::sec moves the
    // values out, so they serve one run; a null pointer means none.
    guardedVoid([&] { scm::secimAyarlari().baglananlar = degerler ? *degerler : QVariantList(); });
}

VELT_EXPORT void VELT_SCM_sec(const QStringList* tanim)
{
    scm::pencereliVoid([&] {
        // A run that throws leaves this flag as it was before, although scm::sec has by then
        // emptied the result value and text. After a set-up, which stores false, such a run
        // therefore reports 0.
        const bool onceki = scm::secimAyarlari().islemSonu;
        try {
            scm::sec(liste(tanim));
        } catch (const scm::SecimHatasi& h) {
            scm::secimAyarlari().islemSonu = onceki;
            scm::mesaj_tamam(QStringLiteral("TEST:") + h.metin());
        } catch (const std::exception& h) {
            scm::secimAyarlari().islemSonu = onceki;
            scm::mesaj_tamam(QStringLiteral("TEST:") + QString::fromUtf8(h.what()));
        }
    });
}

VELT_EXPORT int VELT_SCM_ver_sec_islemsonu()
{
    return scm::secimAyarlari().islemSonu ? 1 : 0;
}

VELT_EXPORT const char* VELT_SCM_ver_sec_sonuc()
{
    return guarded<const char*>("", [] {
        scm::SecimAyarlari& a = scm::secimAyarlari();
        // Until a run starts, this is the onDeger preset. In multiple choice each ticked value is
        // followed by a bar, so ticks on 12 and 15 read "12|15|".
        a.sonucDonus = a.sonucDeger.toUtf8();
        return a.sonucDonus.constData();
    });
}

VELT_EXPORT const char* VELT_SCM_ver_sec_sonucstr()
{
    return guarded<const char*>("", [] {
        scm::SecimAyarlari& a = scm::secimAyarlari();
        // Cancelling fills this text with the definition's bosDonusDegeri while the value stays
        // empty, so a non-empty text is no proof of a choice; VELT_SCM_ver_sec_islemsonu tells
        // that.
        a.sonucMetinDonus = a.sonucMetin.toUtf8();
        return a.sonucMetinDonus.constData();
    });
}

VELT_EXPORT QStringList* VELT_SCM_parametre(const char* baslik, const char* ust, const QStringList* tanimlar,
                                            const QStringList* oncekiler, const QStringList* bloklar,
                                            unsigned char yeniVarsayilan)
{
    return scm::pencereli<QStringList*>(nullptr, [&] {
        // The list is allocated anew for each call and no pointer to it is kept here, so it
        // belongs to the caller; nullptr is the fallback handed to pencereli.
        return new QStringList(scm::parametre(fromC(baslik), fromC(ust), liste(tanimlar), liste(oncekiler),
                                              liste(bloklar), yeniVarsayilan));
    });
}

VELT_EXPORT void VELT_SCM_parametre2_hazirla(const char* baslik, const char* ust, unsigned char gruplama)
{
    guardedVoid([&] { scm::parametre2_hazirla(fromC(baslik), fromC(ust), gruplama != 0); });
}

VELT_EXPORT void VELT_SCM_parametre2_paramlist_ekle(const char* isim, const char* aciklama, const char* tip,
                                                    const char* deger, const char* degerStr, unsigned char aktif,
                                                    const QStringList* secenekler, int grupNo, const char* yardim)
{
    guardedVoid([&] {
        scm::parametre2_paramlist_ekle(satir(isim, aciklama, tip, deger, degerStr, aktif, secenekler, grupNo, yardim));
    });
}

VELT_EXPORT void VELT_SCM_parametre2_paramlist_ekle2(const char* isim, const char* aciklama, const char* tip,
                                                     const char* deger, const char* degerStr,
                                                     const char* varsayilan, const char* varsayilanStr,
                                                     unsigned char aktif, const QStringList* secenekler,
                                                     int grupNo, const char* yardim)
{
    guardedVoid([&] {
        scm::ParametreSatiri r = satir(isim, aciklama, tip, deger, degerStr, aktif, secenekler, grupNo, yardim);
        // Must follow satir, which has put deger into both default fields. With deger "7" and
        // varsayilan "5" the row keeps 7 as its value and 5 as its default.
        r.varsayilan = fromC(varsayilan);
        r.varsayilanStr = fromC(varsayilanStr);
        scm::parametre2_paramlist_ekle(r);
    });
}

VELT_EXPORT void VELT_SCM_parametre2_grupisimlist_ekle(const char* grup)
{
    guardedVoid([&] { scm::parametre2_grupisimlist_ekle(fromC(grup)); });
}

VELT_EXPORT void VELT_SCM_parametre2_sablon_ekle(const char* ad, const QStringList* isimler,
                                                 const QStringList* degerler, const QStringList* metinler,
                                                 const QStringList* aktifler)
{
    guardedVoid([&] {
        // The braces fill the template by position. The four lists share one type, so swapping two
        // of them would still compile and silently mix up names, values, texts and active flags.
        scm::parametre2_sablon_ekle({fromC(ad), liste(isimler), liste(degerler), liste(metinler), liste(aktifler)});
    });
}

VELT_EXPORT int VELT_SCM_parametre2_sec()
{
    return scm::pencereli(0, [] { return scm::parametre2_sec(); });
}

VELT_EXPORT const char* VELT_SCM_parametre2_ver_deger(const char* isim)
{
    // The slot belongs to the getter, not to the parameter: asking for a second isim replaces the
    // text returned for the first, so a caller needing both copies the first one before.
    return guarded<const char*>("", [&] { return tut(Deger, scm::ver_deger(fromC(isim))); });
}

VELT_EXPORT const char* VELT_SCM_parametre2_ver_degerstr(const char* isim)
{
    return guarded<const char*>("", [&] { return tut(DegerStr, scm::ver_degerstr(fromC(isim))); });
}

VELT_EXPORT const char* VELT_SCM_parametre2_ver_degersql(const char* referans)
{
    return guarded<const char*>("", [&] { return tut(DegerSql, scm::ver_degersql(fromC(referans))); });
}

VELT_EXPORT int VELT_SCM_parametre2_ver_degerbool(const char* kosul)
{
    // 0 is both the answer for a false condition and the fallback handed to guarded, so the caller
    // cannot tell the two apart.
    return guarded(0, [&] { return scm::ver_degerbool(fromC(kosul)) ? 1 : 0; });
}

VELT_EXPORT const char* VELT_SCM_parametre2_ver_tumdegerler()
{
    // Has a slot of its own, so the single-value getters can be called while this text is still
    // being read.
    return guarded<const char*>("", [] { return tut(TumDegerler, scm::ver_tumdegerler()); });
}
