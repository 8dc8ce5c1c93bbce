// The library's C exports: thin calls into the window pool and the point table. None lets an
// exception out, and none opens a window off the GUI thread of a widget application.
#include "gps/velt_gps.h"

#include "activity_log.h"
#include "haritafrm.h"
#include "library_state.h"
#include "text_fields.h"

#include "ui/can_show_windows.h"

using namespace gps;

namespace {

// Runs body only where windows can be shown; anywhere else the call does nothing and reports
// nothing. What body throws is swallowed by guardedVoid.
template <typename Body>
void korumali(Body&& body) noexcept
{
    if (ui::canShowWindows())
        abi::guardedVoid(std::forward<Body>(body));
}

// Null from the caller counts as an empty list, so the exports below can pass their pointer on
// unchecked.
QStringList liste(const QStringList* l)
{
    return l ? *l : QStringList();
}

// Open windows in modes 0 to 2 redraw the changed points; their errors are swallowed.
void yenidenCiz(const QList<int>& indeksler)
{
    if (indeksler.isEmpty())
        return;
    for (Tharitafrm* w : kutuphane().acikPencereler()) {
        if (w->mod() > GecmisHaritasi)
            continue;
        // Each point is guarded on its own, so a failure on one neither skips the remaining points
        // nor the remaining windows.
        for (int i : indeksler)
            abi::guardedVoid([&] { w->noktaYenile(i); });
    }
}

} // namespace

VELT_EXPORT void VELT_GPS_handle(QWidget* uygulamaPenceresi)
{
    // Becomes the parent of windows opened from now on; those already open keep theirs.
    abi::guardedVoid([&] { kutuphane().uygulamaPenceresi = uygulamaPenceresi; });
}

VELT_EXPORT QWidget* VELT_GPS_yeniharita(const QStringList* parametreler)
{
    if (!ui::canShowWindows())
        return nullptr;
    // Null also comes back when the parameter list is refused or when opening throws.
    return abi::guarded<QWidget*>(nullptr, [&]() -> QWidget* { return Tharitafrm::ac(liste(parametreler)); });
}

VELT_EXPORT void VELT_GPS_noktalistesiyukle(const QStringList* noktaSatirlari)
{
    korumali([&] {
        QString hata;
        if (!kutuphane().noktalar.nokta_listeYukle(liste(noktaSatirlari), &hata))
            gecmis_ekle(QStringLiteral("Nokta listesi hatalı: ") + hata);
    });
}

VELT_EXPORT void VELT_GPS_noktalistesiguncelle(const QStringList* guncellemeSatirlari)
{
    korumali([&] {
        QStringList hatalar;
        // Rejected lines are only logged; the points reported as changed are redrawn all the same.
        const QList<int> degisen = kutuphane().noktalar.nokta_listeGuncelle(liste(guncellemeSatirlari), &hatalar);
        for (const QString& h : hatalar)
            gecmis_ekle(QStringLiteral("Nokta güncelleme satırı hatalı: ") + h);
        yenidenCiz(degisen);
    });
}

VELT_EXPORT void VELT_GPS_noktaguncelle(const char* guncellemeSatiri)
{
    korumali([&] {
        QString hata;
        const int i = kutuphane().noktalar.nokta_guncelle(abi::fromC(guncellemeSatiri), &hata);
        // The error text and the index are tested separately; a negative index means there is no
        // point to redraw.
        if (!hata.isEmpty())
            gecmis_ekle(QStringLiteral("Nokta güncelleme satırı hatalı: ") + hata);
        if (i >= 0)
            yenidenCiz({i});
    });
}

VELT_EXPORT void VELT_GPS_gecmisnoktalistesiyukle(const QStringList* gecmisSatirlari)
{
    // Only the pointer is handed over, null included, so the caller's list has to stay alive while
    // the library state refers to it.
    abi::guardedVoid([&] { kutuphane().gecmisListesi = gecmisSatirlari; });
}

VELT_EXPORT void VELT_GPS_katmanlistesiyukle(const QStringList* katmanSatirlari)
{
    abi::guardedVoid([&] {
        std::vector<Katman> katmanlar;
        // A number that cannot be read becomes 0, and the line still gives a layer.
        for (const QString& satir : liste(katmanSatirlari))
            katmanlar.push_back({tamsayiOku(alan(satir, 1, QLatin1Char('|'))).value_or(0), alan(satir, 2, QLatin1Char('|'))});
        // Replaced only once every line is read, so an exception on the way leaves the former
        // layers in place.
        kutuphane().katmanlar = std::move(katmanlar);
    });
}

VELT_EXPORT void VELT_GPS_ayar_sagtusislemlistesi(const QStringList* basliklar)
{
    abi::guardedVoid([&] {
        // Null leaves the copy empty, which clears the titles set earlier.
        QStringList kopya;
        if (basliklar)
            for (const QString& b : *basliklar)
                kopya.append(b);
        kutuphane().sagTusBasliklari = kopya;
    });
}

VELT_EXPORT void VELT_GPS_ayar_sagtusislemproc(VELT_GPS_SagTusProc islem, void* baglam)
{
    abi::guardedVoid([&] {
        // Both are overwritten on each call, so a caller that changes one has to pass the other
        // again.
        kutuphane().sagTusIslem = islem;
        kutuphane().sagTusBaglam = baglam;
    });
}

VELT_EXPORT const char* VELT_GPS_ver_surum()
{
    // Points into the library's own data: the caller must not free it.
    return kutuphane().surum.constData();
}
