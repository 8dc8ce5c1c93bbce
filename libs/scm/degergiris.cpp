// Value-entry operations: create the dialog, fill it, show it (or take the seam's answer), read
// the result by the library's modal-result rule, free the dialog.
#include "degergiris.h"

#include "booleangirteklifrm.h"
#include "scm/dialog_sonuclari.h"
#include "saatsecteklifrm.h"
#include "sayiedit.h"
#include "sayigirteklifrm.h"
#include "scm_durum.h"
#include "tarih_ole.h"
#include "tarihedit.h"
#include "tarihsecciftlifrm.h"
#include "tarihsecteklifrm.h"
#include "textgirteklifrm.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimeEdit>

namespace scm {

// Each function builds its dialog on the stack, fills it with hazirla, runs it with calistir, and
// reads the controls while the dialog still exists. A modal result below 1 counts as accepted, so
// 0 is taken like -1. The range and text functions also put their result into the shared state
// behind durum().
int evethayirsecim(const QString& baslik, int secili)
{
    Tbooleangirteklifrm f;
    f.hazirla(baslik, secili);
    return f.calistir(QLatin1String(tur::evethayir), baslik) < 1 ? f.seciliIndeks() : -1;
}

QDate tarihsecim(const QString& baslik, const QDate& varsayilan)
{
    Ttarihsecteklifrm f;
    f.hazirla(baslik, varsayilan);
    const int r = f.calistir(QLatin1String(tur::tarih), baslik);
    // This runs after a refusal too; it has to come before tarih() is read.
    f.datetimepicker1->tamamla();
    return r < 1 ? f.datetimepicker1->tarih() : QDate();
}

bool tariharaliksecim(const QString& baslik, const QDate& ilk, const QDate& son)
{
    Ttarihsecciftlifrm f;
    f.hazirla(baslik, ilk, son);
    const int r = f.calistir(QLatin1String(tur::tariharalik), baslik);
    f.datetimepicker1->tamamla();
    f.datetimepicker2->tamamla();
    // A refusal returns before the holders are written, so they keep the previous range; callers
    // must go by the return value.
    if (r > 0)
        return false;
    durum().tarihAralikIlk = oleTarih(f.datetimepicker1->tarih());
    durum().tarihAralikSon = oleTarih(f.datetimepicker2->tarih());
    return true;
}

double saatsecim(const QString& baslik, double varsayilan)
{
    Tsaatsecteklifrm f;
    f.hazirla(baslik, tarihSaatOle(varsayilan).time());
    // The default's time of day fills the control. As a fraction of a day, an accepted 18:00 is
    // 0.75.
    return f.calistir(QLatin1String(tur::saat), baslik) < 1 ? oleSaat(f.DateTimePicker1->time()) : 0.0;
}

double sayisecim(const QString& baslik, int ondalik, double varsayilan)
{
    Tsayigirteklifrm f;
    f.hazirla(baslik, ondalik, varsayilan);
    return f.calistir(QLatin1String(tur::sayi), baslik) < 1 ? f.d8->deger() : -1.0;
}

bool metinsecim(const QString& baslik, const QString& varsayilan, bool sifreli)
{
    Ttextgirteklifrm f;
    f.hazirla(baslik, varsayilan, sifreli);
    const bool kabul = f.calistir(QLatin1String(sifreli ? tur::metinSifreli : tur::metin), baslik) < 1;
    // Written in both cases, unlike the range holders, so a refusal leaves no text from an earlier
    // call.
    durum().metinSonuc = kabul ? f.maskedit1->text() : QString();
    return kabul;
}

} // namespace scm
