// The library's C exports: each copies its arguments, calls the operation of the same name
// and keeps any returned text in its own holder. No exception leaves the library.
#include "scm/velt_scm.h"

#include "beklemefrm.h"
#include "disa_aktarim.h"
#include "degergiris.h"
#include "scm/dialog_sonuclari.h"
#include "dll_parametre.h"
#include "hesapmakinesifrm.h"
#include "mesajlar.h"
#include "nakitgirisfrm.h"
#include "notdefterifrm.h"
#include "scm_durum.h"
#include "secimler.h"
#include "tarih_ole.h"


using abi::fromC;

namespace {

// Offers the dialogs as C functions: arguments become Qt values, the operation runs through
// guarded or guardedVoid, and the outcome returns as a number, a pointer or a text. The ayar_
// setters for the window and the connection write straight into durum(), which later calls read.
// Some results take two steps: the first export reports acceptance or a total, and a ver_ export
// then fetches the details from durum(). Returned texts pass through tut, which keeps their bytes
// alive after the call.
template <typename T, typename Body>
T guarded(T failure, Body&& body) noexcept
{
    return scm::pencereli(failure, std::forward<Body>(body));
}

// Being noexcept, this would end the process if an exception got past pencereliVoid, rather than
// let it unwind into the caller.
template <typename Body>
void guardedVoid(Body&& body) noexcept
{
    scm::pencereliVoid(std::forward<Body>(body));
}

using scm::liste;

// The pointer leads into the holder's own buffer, so the holder must outlive the call, and the
// next text stored in it makes the earlier pointer invalid. An empty text still gives a terminated
// string, not null.
const char* tut(QByteArray& holder, const QString& metin)
{
    holder = metin.toUtf8();
    return holder.constData();
}

double hesapmakinesi(bool sonucGoster, double baslangic)
{
    scm::Thesapmakinesifrm f(sonucGoster, baslangic);
    const int r = f.calistir(QLatin1String(scm::tur::hesapmakinesi), f.makine().ekran());
    // Results above 0 mean the dialog was not accepted, for instance 2 from the close box, and the
    // caller gets its start value back. The same value is returned when the display holds no
    // number.
    if (r > 0)
        return baslangic;
    return f.makine().ekranDegeri().value_or(baslangic);
}

double nakitgiris(const QStringList& onAyar)
{
    scm::Tnakitgirisfrm f;
    f.onAyarla(onAyar);
    if (f.calistir(QLatin1String(scm::tur::nakit), QString()) >= 1)
        return -1;
    // Stored only after acceptance, so a cancelled count leaves the previous one readable. The -1
    // above keeps a cancel apart from an accepted total of 0.
    scm::durum().nakitSayilar = f.tamSayilar();
    return f.toplam();
}

} // namespace

// Held in a QPointer, so it turns null by itself when the window is destroyed and later dialogs
// then have no owner from here.
VELT_EXPORT void VELT_SCM_handle(QWidget* w) { scm::durum().uygulamaPenceresi = w; }
VELT_EXPORT void VELT_SCM_ayar_adoconn(db::Connection* c) { scm::durum().baglanti = c; }
// Read when a dialog is constructed, so a change affects later dialogs only. 128 gives an opacity
// of about 0.5, while 0 and 255 both give an opaque window.
VELT_EXPORT void VELT_SCM_ayar_transparan(unsigned char s) { scm::durum().transparan = s; }
VELT_EXPORT void VELT_SCM_ayar_taskbardagoster(unsigned char b) { scm::durum().taskbarGoster = b != 0; }
VELT_EXPORT void VELT_SCM_ayar_transparanformgoster(bool a) { scm::durum().transparanFormGoster = a; }
VELT_EXPORT void VELT_SCM_transparangoster() {}
VELT_EXPORT void VELT_SCM_transparankapat() {}

VELT_EXPORT void VELT_SCM_ayar_dllparametre()
{
    guardedVoid([] { scm::ayar_dllparametre(scm::kriterDiyalogu()); });
}

VELT_EXPORT const char* VELT_SCM_ver_surum()
{
    return tut(scm::durum().surumDonus, QLatin1String(scm::kSurum));
}

VELT_EXPORT void VELT_SCM_mesaj_tamam(const char* m)
{
    guardedVoid([&] { scm::mesaj_tamam(fromC(m)); });
}

VELT_EXPORT void VELT_SCM_mesaj_kritikdur(const char* m)
{
    guardedVoid([&] { scm::mesaj_kritikdur(fromC(m)); });
}

VELT_EXPORT void VELT_SCM_mesaj2_tamam(const char* m, int s, QWidget* a)
{
    guardedVoid([&] { scm::mesaj2_tamam(fromC(m), s, a); });
}

VELT_EXPORT void VELT_SCM_mesaj2_kritikdur(const char* m, int s, QWidget* a)
{
    guardedVoid([&] { scm::mesaj2_kritikdur(fromC(m), s, a); });
}

VELT_EXPORT int VELT_SCM_onay(const char* m)
{
    // The failure value equals a refusal, so a failed question is not taken for consent.
    return guarded(0, [&] { return scm::onay(fromC(m)) ? 1 : 0; });
}

VELT_EXPORT int VELT_SCM_onay_evethayiriptal(const char* m)
{
    return guarded(0, [&] { return scm::onay_evethayiriptal(fromC(m)); });
}

VELT_EXPORT int VELT_SCM_listeonay(const char* m, const QStringList* satirlar)
{
    return guarded(0, [&] { return scm::listeonay(fromC(m), liste(satirlar)) ? 1 : 0; });
}

VELT_EXPORT int VELT_SCM_evethayirsecim(const char* b, int secili)
{
    return guarded(-1, [&] { return scm::evethayirsecim(fromC(b), secili); });
}

VELT_EXPORT double VELT_SCM_tarihsecim(const char* b, double tarih)
{
    return guarded(0.0, [&] { return scm::oleTarih(scm::tarihsecim(fromC(b), scm::tarihOle(tarih))); });
}

VELT_EXPORT int VELT_SCM_tariharaliksecim(const char* b, double ilk, double son)
{
    return guarded(0, [&] {
        // Only acceptance is returned here; the two dates are fetched with the ver_tariharalik
        // exports.
        return scm::tariharaliksecim(fromC(b), scm::tarihOle(ilk), scm::tarihOle(son)) ? 1 : 0;
    });
}

VELT_EXPORT double VELT_SCM_ver_tariharalik_ilktarih() { return scm::durum().tarihAralikIlk; }
VELT_EXPORT double VELT_SCM_ver_tariharalik_sontarih() { return scm::durum().tarihAralikSon; }

VELT_EXPORT double VELT_SCM_saatsecim(const char* b, double saat)
{
    return guarded(0.0, [&] { return scm::saatsecim(fromC(b), saat); });
}

VELT_EXPORT double VELT_SCM_sayisecim(const char* b, int ondalik, double deger)
{
    // The failure value fixes the return type of guarded. Written as -1 it would make that int,
    // and 2.5 would come back as 2.
    return guarded(-1.0, [&] { return scm::sayisecim(fromC(b), ondalik, deger); });
}

VELT_EXPORT int VELT_SCM_metinsecim(const char* b, const char* m)
{
    return guarded(0, [&] { return scm::metinsecim(fromC(b), fromC(m), false) ? 1 : 0; });
}

VELT_EXPORT int VELT_SCM_metinsecim_sifreli(const char* b, const char* m)
{
    return guarded(0, [&] { return scm::metinsecim(fromC(b), fromC(m), true) ? 1 : 0; });
}

VELT_EXPORT const char* VELT_SCM_ver_metinsecim_sonuc()
{
    // Copied into a holder of its own, so a later text entry that changes metinSonuc leaves the
    // pointer already handed out valid until this export is called again.
    return tut(scm::durum().metinDonus, scm::durum().metinSonuc);
}

VELT_EXPORT int VELT_SCM_teklisecim(const QStringList* ogeler, int secili)
{
    return guarded(-1, [&] { return scm::teklisecim(liste(ogeler), secili); });
}

VELT_EXPORT const char* VELT_SCM_coklusecim(const QStringList* ogeler, const char* onAyar)
{
    // The holder is overwritten only after the selection has finished, so the caller may pass the
    // text returned by the previous call as onAyar.
    QString s = guarded(QString(), [&] { return scm::coklusecim(liste(ogeler), fromC(onAyar)); });
    return tut(scm::durum().cokluDonus, s);
}

VELT_EXPORT const char* VELT_SCM_siralicoklusecim(const QStringList* ogeler, const char* onAyar)
{
    QString s = guarded(QString(), [&] { return scm::siralicoklusecim(liste(ogeler), fromC(onAyar)); });
    return tut(scm::durum().siraliDonus, s);
}

VELT_EXPORT double VELT_SCM_hesapmakinesi(int sonucGoster, double baslangic)
{
    // Only the low byte of the flag counts: 256 reads as false and 257 as true.
    return guarded(baslangic, [&] { return hesapmakinesi((sonucGoster & 0xFF) != 0, baslangic); });
}

VELT_EXPORT double VELT_SCM_nakitgiris_ac(const QStringList* onAyar)
{
    return guarded(-1.0, [&] { return nakitgiris(liste(onAyar)); });
}

VELT_EXPORT double VELT_SCM_nakitgiris_ac2(const QStringList* onAyar)
{
    return VELT_SCM_nakitgiris_ac(onAyar);
}

VELT_EXPORT QStringList* VELT_SCM_ver_nakitgirissonuc()
{
    return abi::guarded<QStringList*>(nullptr, [] {
        // A new list is built on each call and no pointer to it is kept here, so the caller has to
        // delete it. Before any accepted count it is made from eleven zeros.
        return new QStringList(scm::NakitSayim::sonucSatirlari(scm::durum().nakitSayilar));
    });
}

VELT_EXPORT int VELT_SCM_bekleme_goster()
{
    guardedVoid([] { scm::bekleme_goster(); });
    return 0;
}

VELT_EXPORT void VELT_SCM_bekleme_goster2(const char* m)
{
    guardedVoid([&] { scm::bekleme_goster(fromC(m)); });
}

VELT_EXPORT void VELT_SCM_bekleme_kapat()
{
    guardedVoid([] { scm::bekleme_kapat(); });
}

VELT_EXPORT QWidget* VELT_SCM_notdefteri()
{
    // The type is spelled out because nullptr alone would make T std::nullptr_t, which cannot
    // carry the widget pointer.
    return guarded<QWidget*>(nullptr, [] { return scm::notdefteri(); });
}
