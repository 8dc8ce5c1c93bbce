// Message and confirmation operations: each creates its box, shows it (or lets the seam
// answer), turns the modal result into the operation's result and frees the box.
#include "mesajlar.h"

#include "scm/dialog_sonuclari.h"
#include "listeonayfrm.h"
#include "mesaj2frm.h"
#include "mesajfrm.h"
#include "onayevethayiriptalfrm.h"
#include "onayfrm.h"
#include "scm_durum.h"
#include "ui/dialog_seam.h"

#include <QLabel>
#include <QPointer>

namespace scm {
namespace {

void mesaj(const QString& metin, bool kritik, bool escKapatir = false)
{
    Tmesajfrm f;
    f.hazirla(metin, kritik);
    f.escKapatir = escKapatir;
    f.calistir(QLatin1String(kritik ? tur::hata : tur::bilgi), metin);
}

void mesaj2(const QString& metin, int saniye, QWidget* arayan, bool kritik)
{
    const ui::ShownDialog gosterilen{QLatin1String(kritik ? tur::hata2 : tur::bilgi2), QString(), metin};
    if (ui::DialogSeam::instance().note(gosterilen))
        return; // a self-closing box asks nothing: it takes no scripted answer
    auto* f = new Tmesaj2frm(sahip());
    f->hazirla(metin, saniye, kritik);
    f->repaint();
    f->show();
    if (arayan) {
        // Back to the caller's window and to the control that had the focus there.
        arayan->window()->activateWindow();
        if (QWidget* odak = arayan->window()->focusWidget())
            odak->setFocus();
        else
            arayan->setFocus();
    }
}

} // namespace

void mesaj_tamam(const QString& m) { mesaj(m, false); }
void mesaj_kritikdur(const QString& m) { mesaj(m, true); }
void mesaj_kritikdur_esc(const QString& m) { mesaj(m, true, true); }
void mesaj2_tamam(const QString& m, int s, QWidget* a) { mesaj2(m, s, a, false); }
void mesaj2_kritikdur(const QString& m, int s, QWidget* a) { mesaj2(m, s, a, true); }

bool onay(const QString& mesaj)
{
    Tonayfrm f;
    f.hazirla(mesaj);
    return f.calistir(QLatin1String(tur::onay), mesaj) == kOnayEvet;
}

int onay_evethayiriptal(const QString& mesaj)
{
    Tonayevethayiriptalfrm f;
    f.hazirla(mesaj);
    const int r = f.calistir(QLatin1String(tur::onay3), mesaj);
    return r == kKabul ? -1 : r == kRed ? 1 : 0;
}

bool listeonay(const QString& mesaj, const QStringList& satirlar)
{
    Tlisteonayfrm f;
    f.hazirla(mesaj, satirlar);
    return f.calistir(QLatin1String(tur::listeonay), mesaj, satirlar) <= 0;
}

} // namespace scm
