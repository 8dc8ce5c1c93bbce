// The library's 27 C exports: each copies its arguments into the library state or calls the
// opener of the same name. No exception leaves the library; a failed opener returns null.
#include "rpr/velt_rpr.h"

#include "grafikfrm.h"
#include "rapor_acici.h"
#include "rapor_kutuphanesi.h"
#include "raporlamamdifrm.h"
#include "scm_baglari.h"
#include "supergridfrm.h"

#include "ui/can_show_windows.h"

#include <QWidget>

#include <optional>

using abi::fromC;
using rpr::kutuphane;

namespace {

// Forms the C boundary between a host program and the report library. Setters store values in the
// one shared library state, and some also pass them on to the dialogs library; openers read that
// state later, so a host sets things up first and opens windows afterwards. Openers go through one
// gate that checks the thread and application, then turns exceptions into null. List arguments may
// be null and mostly become empty lists here, except where null has a meaning of its own.
QStringList liste(const QStringList* l) { return l ? *l : QStringList(); }

// Openers make windows: only on the GUI thread of a widget application.
template <typename Body>
QWidget* pencereli(Body&& body) noexcept
{
    // Checked before the body runs, so a refused call converts no arguments and touches no window
    // code.
    if (!ui::canShowWindows())
        return nullptr;
    return abi::guarded<QWidget*>(nullptr, std::forward<Body>(body));
}

// Stores a callback together with its context, replacing both at once so that a new function is
// never paired with an old context. F is deduced from the target and from the function, so a
// callback with the wrong signature does not compile.
template <typename F>
void geriCagriAyarla(rpr::GeriCagri<F>& hedef, F f, void* baglam)
{
    hedef.fonksiyon = f;
    hedef.baglam = baglam;
}

} // namespace

VELT_EXPORT void VELT_RPR_handle(QWidget* w)
{
    abi::guardedVoid([&] {
        // This window becomes the parent of the report browser, so it should be set before
        // VELT_RPR_raporlama_ac. It is stored before the dialogs library is told, and so remains
        // set if that call throws.
        kutuphane().anaPencere = w;
        rpr::scm_handle(w);
    });
}

VELT_EXPORT void VELT_RPR_ayar_adoconn(db::Connection* c)
{
    abi::guardedVoid([&] {
        // The reports and the dialogs library are given the same connection; both steps belong
        // together when it changes.
        kutuphane().baglanti = c;
        rpr::scm_ayar_adoconn(c);
    });
}

// Converting the text can allocate and therefore throw, which is why the text setters run guarded
// while the plain integer setters do not.
VELT_EXPORT void VELT_RPR_ayar_varsayilankayitdizin(const char* d) { abi::guardedVoid([&] { kutuphane().varsayilanKayitDizin = fromC(d); }); }
VELT_EXPORT void VELT_RPR_ayar_altdosyalardizin(const char* d) { abi::guardedVoid([&] { kutuphane().altDosyalarDizin = fromC(d); }); }
VELT_EXPORT void VELT_RPR_ayar_firmaisim(const char* i) { abi::guardedVoid([&] { kutuphane().firmaIsim = fromC(i); }); }
VELT_EXPORT void VELT_RPR_ayar_arkaform(QWidget* f) { abi::guardedVoid([&] { kutuphane().arkaForm = f; }); }

VELT_EXPORT void VELT_RPR_ayar_srm_liste(QStringList* l)
{
    // The list is kept by address, not copied: the host must keep it alive until it sets another
    // one. Null selects the library's own empty list, so this setter never leaves a null pointer
    // behind.
    abi::guardedVoid([&] { kutuphane().srmListe = l ? l : &kutuphane().bosSrmListe; });
}

// Number and description together form the preset that the browser gives its reports, read anew at
// each opening; a change affects reports opened afterwards, not those already open.
VELT_EXPORT void VELT_RPR_ayar_srm_no(int n) { kutuphane().srmNo = n; }
VELT_EXPORT void VELT_RPR_ayar_srm_aciklama(const char* a) { abi::guardedVoid([&] { kutuphane().srmAciklama = fromC(a); }); }
VELT_EXPORT void VELT_RPR_ayar_srm_calismasekli(int s) { kutuphane().srmCalismaSekli = s; }

// The setters from here on assign plain pointers, so they need no guard. The context is an opaque
// pointer that the host owns.
VELT_EXPORT void VELT_RPR_ayar_islemacfonksiyon(VELT_RPR_islemac_fonksiyonu f, void* b) { geriCagriAyarla(kutuphane().islemAc, f, b); }
VELT_EXPORT void VELT_RPR_ayar_formlisteeklefonksiyon(VELT_RPR_form_fonksiyonu f, void* b) { geriCagriAyarla(kutuphane().formListeEkle, f, b); }
VELT_EXPORT void VELT_RPR_ayar_formlistekaldirfonksiyon(VELT_RPR_form_fonksiyonu f, void* b) { geriCagriAyarla(kutuphane().formListeKaldir, f, b); }
VELT_EXPORT void VELT_RPR_ayar_formlistegetirfonksiyon(VELT_RPR_formlistegetir_fonksiyonu f, void* b) { geriCagriAyarla(kutuphane().formListeGetir, f, b); }
VELT_EXPORT void VELT_RPR_ayar_epostagonderfonksiyon(VELT_RPR_epostagonder_fonksiyonu f, void* b) { geriCagriAyarla(kutuphane().epostaGonder, f, b); }

VELT_EXPORT void VELT_RPR_ayar_formlistefonksiyonlari(VELT_RPR_form_proseduru ekle, VELT_RPR_form_proseduru kaldir, int)
{
    // Unlike the callbacks above, these two carry no context. Null switches one off, as the
    // browser tests each before calling it. The last argument is ignored.
    kutuphane().ekleProseduru = ekle;
    kutuphane().kaldirProseduru = kaldir;
}

VELT_EXPORT QWidget* VELT_RPR_raporac_dosyadan(const char* dosya)
{
    return pencereli([&] { return rpr::fonk_dosyadanac(fromC(dosya), {}); });
}

VELT_EXPORT QWidget* VELT_RPR_raporac_dosyadan_parametreli(const char* dosya, const QStringList* onAyarlar)
{
    // A null list gives an empty one, which makes the call equal to VELT_RPR_raporac_dosyadan.
    return pencereli([&] { return rpr::fonk_dosyadanac(fromC(dosya), liste(onAyarlar)); });
}

VELT_EXPORT QWidget* VELT_RPR_raporac_dosyadan_tekrarlamali(const char* dosya, const QStringList* tekrarlar)
{
    // The repeat list goes in the second place and the presets stay empty; the variant below fills
    // the third place instead and ignores its integer argument.
    return pencereli([&] { return rpr::fonk_dosyadanactekrarlamali(fromC(dosya), liste(tekrarlar), {}); });
}

VELT_EXPORT QWidget* VELT_RPR_raporac_dosyadan_tekrarlamali_parametreli(const char* dosya, int,
                                                                        const QStringList* onAyarlar)
{
    return pencereli([&] { return rpr::fonk_dosyadanactekrarlamali(fromC(dosya), {}, liste(onAyarlar)); });
}

// The presets are copied: a host that frees its list after the call leaves the window sound.
VELT_EXPORT QWidget* VELT_RPR_raporac_bellekten_parametreli(const QStringList* tanim, const QStringList* onAyarlar)
{
    return pencereli([&] { return rpr::fonk_bellektenac(liste(tanim), liste(onAyarlar)); });
}

VELT_EXPORT QWidget* VELT_RPR_raporac2_serbestsorgu(const char* baslik, const QStringList* sql)
{
    return pencereli([&] { return rpr::fonk_serbestsorguac(fromC(baslik), liste(sql)); });
}

// The column list is copied; no list gives one column per field of the result.
VELT_EXPORT QWidget* VELT_RPR_raporac2_parametrelerden(const char* baslik, const char* ikinci, const QStringList* sql,
                                                       const QStringList* kolonlar, int sayi1, int sayi2)
{
    return pencereli([&] {
        // Null and an empty list must stay distinct: null is passed on as null, an empty list as a
        // pointer to an empty copy. The copy is made inside the guarded body and lives until the
        // opener returns.
        const std::optional<QStringList> kopya = kolonlar ? std::optional<QStringList>(*kolonlar) : std::nullopt;
        return rpr::fonk_parametrelerdenac(fromC(baslik), fromC(ikinci), liste(sql), kopya ? &*kopya : nullptr,
                                           sayi1, sayi2);
    });
}

VELT_EXPORT QWidget* VELT_RPR_grafikac1(const char* pencereBasligi, const char* grafikBasligi, const db::Dataset* veri,
                                        QAbstractItemModel* veriKaynagi, const char* kategoriAlanlari,
                                        const char* degerAlanlari, bool ayniKategorileriTopla, int, int)
{
    // The return type is spelled out because the body returns both nullptr and a window pointer,
    // from which no common type can be deduced.
    return pencereli([&]() -> QWidget* {
        // The data is handed on by reference, so a null pointer has to end here. The two trailing
        // integers are ignored.
        if (!veri)
            return nullptr;
        return rpr::Tgrafikfrm::grafikAc(fromC(pencereBasligi), fromC(grafikBasligi), *veri, veriKaynagi,
                                         fromC(kategoriAlanlari), fromC(degerAlanlari), ayniKategorileriTopla);
    });
}

VELT_EXPORT QWidget* VELT_RPR_raporlama_ac(const char* dizin)
{
    // Null is also the answer when a browser is already open and was merely brought to the front,
    // so a host cannot take null as proof of failure.
    return pencereli([&] { return rpr::fonk_raporlamaac(fromC(dizin)); });
}

VELT_EXPORT void VELT_RPR_rapor_tumunukapat() { abi::guardedVoid([] { rpr::fonk_tumunukapat(); }); }

VELT_EXPORT const char* VELT_RPR_ver_surum()
{
    // The buffer outlives the call, so the returned pointer stays usable, and each thread has its
    // own. A host that needs the text for longer should copy it.
    static thread_local abi::ReturnBuffer donus;
    return donus.keep(kutuphane().surum);
}
