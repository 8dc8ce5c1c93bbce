// The right is asked at every run and again while the window is built, as the host may change
// the user in between.
#include "rehber_yetkisi.h"

#include "frame/eklenti_ayarlari.h"
#include "frame/modul_yetki_sayfasi.h"

namespace rehber {

QString rehber_yetkiSor(const appframe::EklentiAyarlari& ayarlar, const QString& anahtar)
{
    return ayarlar.modulYetkiCagrisi(QString::fromLatin1(kModulDosyasi), anahtar).value_or(QStringLiteral("3"));
}

Erisim erisim(const QString& yetkiTipi)
{
    if (yetkiTipi == QLatin1String("3"))
        return Erisim::Yok;
    return yetkiTipi == QLatin1String("2") ? Erisim::Izleme : Erisim::Tam;
}

appframe::ModulYetkiSayfasi yetkiSayfasi()
{
    appframe::ModulYetkiSayfasi s(QStringLiteral("Telefon Rehberi Modül Yetkileri"), false);
    s.satirEkle(QStringLiteral("YETKITIP"), QStringLiteral("Yetki Tipi"), QStringLiteral("TekliSecim"), 0, QStringLiteral("1"),
                QStringLiteral("Yetkili (Ekleyebilir/Değiştirebilir/Silebilir)|Sadece İzleyebilir|Yetkisiz (Rehberi Kullanamaz)|"));
    return s;
}

} // namespace rehber
