// Setters copy what they get at once (the host's texts live only for the call); the callbacks
// run inside the guard, so a host failure never reaches the plug-in's caller.
#include "eklenti_ayarlari.h"

#include "frame/guvenli_cagri.h"

#include <QByteArray>

namespace appframe {
namespace {
// Keeps the host's window, connection, login texts and callbacks, and calls the host back through
// them. These setters write through hedef(), so in generation 1 a value reaches the getters and
// callbacks only once calistirBaslangici() has copied the pending set, except for a rights
// function set with `hemen`. Each callback takes the working record into a local and calls it only
// when its code pointer is set.
QString metin(const char* t) { return t ? QString::fromUtf8(t) : QString(); }
} // namespace

void EklentiAyarlari::ayarHandle(QWidget* pencere)
{
    // Read before the overwrite; in generation 1 this is the earlier pending window, which may
    // never have become the working one.
    oncekiPencere_ = hedef().pencere;
    hedef().pencere = pencere;
}

void EklentiAyarlari::ayarConn(db::Connection* baglanti) { hedef().baglanti = baglanti; }
void EklentiAyarlari::ayarFirmaIsim(const char* t) { hedef().firmaIsim = metin(t); }
void EklentiAyarlari::ayarKullanici(const char* t) { hedef().kullanici = metin(t); }
void EklentiAyarlari::ayarParola(const char* t) { hedef().parola = metin(t); }
void EklentiAyarlari::ayarCalismaYili(const char* t) { hedef().calismaYili = metin(t); }
void EklentiAyarlari::ayarFormEkle(VELT_APPEXT_FormMethod m) { hedef().formEkle = m; }
void EklentiAyarlari::ayarFormKaldir(VELT_APPEXT_FormMethod m) { hedef().formKaldir = m; }
void EklentiAyarlari::ayarFormGetir(VELT_APPEXT_ListMethod m) { hedef().formGetir = m; }
void EklentiAyarlari::ayarIslemAc(VELT_APPEXT_RecordMethod m) { hedef().islemAc = m; }
void EklentiAyarlari::ayarSMListe(const char* t) { smListe_ = metin(t); }

void EklentiAyarlari::ayarModulYetki(VELT_APPEXT_RightsMethod m, bool hemen)
{
    hedef().modulYetki = m;
    // The pending value is written as well, or the next calistirBaslangici() would put an older
    // function back.
    if (hemen)
        gecerli_.modulYetki = m;
}

void EklentiAyarlari::calistirBaslangici()
{
    // Generation 2 has to skip the copy: its pending set stays at the defaults and would wipe the
    // working values.
    if (nesil_ == Nesil::Bir)
        gecerli_ = bekleyen_;
}

void EklentiAyarlari::formEkle(QWidget* form) const
{
    if (const auto m = gecerli_.formEkle; m.code)
        guvenli("FormListesineEkle", [&] { m.code(m.object, form); });
}

void EklentiAyarlari::formKaldir(QWidget* form) const
{
    if (const auto m = gecerli_.formKaldir; m.code)
        guvenli("FormListesindenKaldir", [&] { m.code(m.object, form); });
}

void EklentiAyarlari::formGetir() const
{
    if (const auto m = gecerli_.formGetir; m.code)
        guvenli("FormListesiGetir", [&] { m.code(m.object); });
}

QString EklentiAyarlari::modulYetki(const QString& modul, const QString& anahtar) const
{
    return modulYetkiCagrisi(modul, anahtar).value_or(QStringLiteral("X"));
}

std::optional<QString> EklentiAyarlari::modulYetkiCagrisi(const QString& modul, const QString& anahtar) const
{
    const auto m = gecerli_.modulYetki;
    if (!m.code)
        return QStringLiteral("X");
    return guvenli("ModulYetkiKontrol", std::optional<QString>(), [&]() -> std::optional<QString> {
        // Both UTF-8 temporaries die when this statement ends, so the pointers are good only
        // during the call.
        const char* cevap = m.code(m.object, modul.toUtf8().constData(), anahtar.toUtf8().constData());
        if (!cevap)
            return std::nullopt;
        return QString::fromUtf8(cevap); // copied before the next call
    });
}

void EklentiAyarlari::islemAc(int tur, const QString& anahtar, void (*yenile)(void*), void* yenileNesnesi) const
{
    // The key text lasts only for this call, but `yenile` may run later, after a save, so
    // `yenileNesnesi` has to live until then.
    if (const auto m = gecerli_.islemAc; m.code)
        guvenli("IslemAc", [&] { m.code(m.object, tur, anahtar.toUtf8().constData(), yenile, yenileNesnesi); });
}

} // namespace appframe
