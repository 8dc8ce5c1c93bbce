// Made in the relative order of the program's forms; none touches the database.
#include "formlar.h"

#include "carikartdetayfrm.h"
#include "chseckucukfrm.h"
#include "client_context.h"
#include "ikincibirimfrm.h"
#include "mesaj2frm.h"
#include "mesajfrm.h"
#include "onayfrm.h"
#include "ozelkodseckucukfrm.h"
#include "sayigirteklifrm.h"
#include "sorgubeklemefrm.h"
#include "sqlraporsuzfrm.h"
#include "tarihsecciftlifrm.h"
#include "tarihsecteklifrm.h"
#include "teklisecimfrm.h"
#include "textgirteklifrm.h"

namespace core {
namespace {

// Builds a fixed set of dialogs one after another and hands out references to them. The
// constructor runs yap once per form: it reports the form's name to the callback and then fills
// the matching pointer with a new form. The free functions at the end ask the current client
// context for the set at every call and dereference the pointer, so nothing is cached here and a
// current context has to exist before they are used.
template <typename F> void yap(std::unique_ptr<F>& form, const char* ad, const std::function<void(const QString&)>& adim)
{
    // The header's default argument is an empty std::function, and calling an empty one throws
    // std::bad_function_call.
    if (adim)
        adim(QLatin1String(ad));
    form = std::make_unique<F>();
}

} // namespace

Formlar::Formlar(const std::function<void(const QString&)>& adim)
{
    // These calls follow the order in which the header declares the members. Destruction runs the
    // other way round, so carikartdetayfrm goes first and teklisecimfrm last.
    yap(teklisecimfrm, "teklisecimfrm", adim);
    yap(sorgubeklemefrm, "sorgubeklemefrm", adim);
    yap(textgirteklifrm, "textgirteklifrm", adim);
    yap(mesaj2frm, "mesaj2frm", adim);
    yap(ikincibirimfrm, "ikincibirimfrm", adim);
    yap(onayfrm, "onayfrm", adim);
    yap(mesajfrm, "mesajfrm", adim);
    yap(tarihsecteklifrm, "tarihsecteklifrm", adim);
    yap(tarihsecciftlifrm, "tarihsecciftlifrm", adim);
    yap(sayigirteklifrm, "sayigirteklifrm", adim);
    yap(sqlraporsuzfrm, "sqlraporsuzfrm", adim);
    yap(ozelkodseckucukfrm, "ozelkodseckucukfrm", adim);
    yap(chseckucukfrm, "chseckucukfrm", adim);
    yap(carikartdetayfrm, "carikartdetayfrm", adim);
}

// Defaulted here and not in the header, because unique_ptr can only delete a complete type and the
// header merely forward-declares the form classes.
Formlar::~Formlar() = default;

namespace {
Formlar& formlar() { return ClientContext::current()->formlar(); }
} // namespace

Tonayfrm& onayfrm() { return *formlar().onayfrm; }
Tmesajfrm& mesajfrm() { return *formlar().mesajfrm; }
Tmesaj2frm& mesaj2frm() { return *formlar().mesaj2frm; }
Ttextgirteklifrm& textgirteklifrm() { return *formlar().textgirteklifrm; }
Tsayigirteklifrm& sayigirteklifrm() { return *formlar().sayigirteklifrm; }
Ttarihsecteklifrm& tarihsecteklifrm() { return *formlar().tarihsecteklifrm; }
Ttarihsecciftlifrm& tarihsecciftlifrm() { return *formlar().tarihsecciftlifrm; }
Tteklisecimfrm& teklisecimfrm() { return *formlar().teklisecimfrm; }
Tikincibirimfrm& ikincibirimfrm() { return *formlar().ikincibirimfrm; }
Tsorgubeklemefrm& sorgubeklemefrm() { return *formlar().sorgubeklemefrm; }
Tsqlraporsuzfrm& sqlraporsuzfrm() { return *formlar().sqlraporsuzfrm; }
Tozelkodseckucukfrm& ozelkodseckucukfrm() { return *formlar().ozelkodseckucukfrm; }
Tchseckucukfrm& chseckucukfrm() { return *formlar().chseckucukfrm; }
Tcarikartdetayfrm& carikartdetayfrm() { return *formlar().carikartdetayfrm; }

} // namespace core
