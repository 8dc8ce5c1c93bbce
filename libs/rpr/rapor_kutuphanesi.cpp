// Library state, window lists and the guarded calls into the host.
#include "rapor_kutuphanesi.h"

#include <QHash>

#include <QWidget>

namespace rpr {
namespace {

// Runs the body and drops whatever it throws, so an exception from host code cannot unwind into
// the library. Being noexcept, it may be used on paths that have to go on to the next step.
template <typename Body>
void yut(Body&& body) noexcept
{
    try {
        body();
    } catch (...) {
    }
}

} // namespace

Kutuphane& kutuphane()
{
    // Created on the first call and shared by every caller until the process ends.
    static Kutuphane k;
    return k;
}

int PencereListesi::ekle(QWidget* pencere)
{
    // The size before the append is the new entry's index. Both vectors grow together, so one
    // index serves the window and its closed mark.
    const int i = int(pencereler_.size());
    pencereler_ << QPointer<QWidget>(pencere);
    kapandi_ << false;
    // The handler keeps the index and the list's address: entries must never be removed or moved
    // to another position, and the list has to outlive its windows.
    QObject::connect(pencere, &QObject::destroyed, [this, i] { kapandi_[i] = true; });
    return i;
}

void PencereListesi::tumunuKapat()
{
    for (int i = 0; i < pencereler_.size(); ++i) {
        if (kapandi_[i] || !pencereler_[i])
            continue;
        yut([&] { pencereler_[i]->close(); });
        // Marked even when close() threw or the window refused to close, so a later close-all
        // passes over this entry.
        kapandi_[i] = true;
    }
}

void fonk_islemac(int tur, const QString& anahtar, VELT_RPR_yenile_fonksiyonu yenile, void* yenileBaglam)
{
    const auto& c = kutuphane().islemAc;
    // The UTF-8 key is a temporary that lives only until the call returns; a host that needs it
    // longer has to copy it.
    if (c.fonksiyon)
        yut([&] { c.fonksiyon(c.baglam, tur, anahtar.toUtf8().constData(), yenile, yenileBaglam); });
}

void fonk_formlisteekle(QWidget* form)
{
    const auto& c = kutuphane().formListeEkle;
    if (c.fonksiyon)
        yut([&] { c.fonksiyon(c.baglam, form); });
}

void fonk_formlistekaldir(QWidget* form)
{
    const auto& c = kutuphane().formListeKaldir;
    if (c.fonksiyon)
        yut([&] { c.fonksiyon(c.baglam, form); });
}

void fonk_formlistegetir()
{
    const auto& c = kutuphane().formListeGetir;
    if (c.fonksiyon)
        yut([&] { c.fonksiyon(c.baglam); });
}

void fonk_epostagonder(const QStringList& alicilar, const QStringList& ekler)
{
    const auto& c = kutuphane().epostaGonder;
    if (c.fonksiyon)
        yut([&] { c.fonksiyon(c.baglam, &alicilar, &ekler); });
}

void arkaFormuGuncelle()
{
    if (QWidget* f = kutuphane().arkaForm)
        yut([&] { f->update(); });
}

void fonk_tumunukapat()
{
    Kutuphane& k = kutuphane();
    k.duzRaporlar.tumunuKapat();
    // Super report windows close too: close-all runs at a firm or user change, and one left
    // open would refresh on the next firm's connection.
    k.superRaporlar.tumunuKapat();
    k.gridler.tumunuKapat();
    if (QWidget* t = k.tarayici) {
        yut([&] { t->close(); });
        yut([&] { delete t; });
        k.tarayici = nullptr;
    }
}

namespace {

// The pointer turns null by itself when the window is destroyed, which is how a dead entry is
// recognised.
struct Yenilenecek {
    QPointer<QWidget> pencere;
    void (*yenile)(QWidget*) = nullptr;
};

QHash<quintptr, Yenilenecek>& yenilenecekler()
{
    static QHash<quintptr, Yenilenecek> liste;
    return liste;
}

} // namespace

void* yenilemeBaglami(QWidget* pencere, void (*yenile)(QWidget*))
{
    static quintptr sonNo = 0;
    // One pass drops the entries of dead windows and looks for this one. A window already bound
    // keeps its number and its first refresh function; the one passed now is then ignored.
    for (auto it = yenilenecekler().begin(); it != yenilenecekler().end();) {
        if (!it->pencere)
            it = yenilenecekler().erase(it);
        else if (it->pencere == pencere)
            return reinterpret_cast<void*>(it.key());
        else
            ++it;
    }
    // Numbers start at 1 and are not reused, so a context is never null and an old one cannot
    // reach a newer window.
    yenilenecekler().insert(++sonNo, Yenilenecek{pencere, yenile});
    return reinterpret_cast<void*>(sonNo);
}

void baglamiYenile(void* baglam)
{
    // An unknown number gives a default entry with both pointers null, and nothing happens. The
    // entry is copied out, so a refresh that changes the table does not disturb this call.
    const Yenilenecek y = yenilenecekler().value(reinterpret_cast<quintptr>(baglam));
    if (y.pencere && y.yenile)
        y.yenile(y.pencere);
}

} // namespace rpr
