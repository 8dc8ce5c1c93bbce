// The rows in their fixed order; the menu switches read "1" as yes and anything else as no.
#include "terminal_yetkileri.h"

#include "frame/modul_yetki_sayfasi.h"

#include <QPair>

namespace terminalaktarim {

// Builds the rights page afresh on each call and returns it by value: two groups first, then the
// menu switches, then the flag row of the terminal card.
appframe::ModulYetkiSayfasi yetkiSayfasi()
{
    appframe::ModulYetkiSayfasi s(QStringLiteral("VELTTerminalAktarim Modül Yetkileri"), true);
    s.grupEkle(QStringLiteral("1.Menü Görünümü"));
    s.grupEkle(QStringLiteral("2.Kart Yetkileri"));
    const QList<QPair<const char*, const char*>> menuler{{"M_TERMINALTANIM", "Terminal Tanımları"},
                                                         {"M_VERIAL", "Veri Al"},
                                                         {"M_VERIGONDER", "Veri Gönder"},
                                                         {"M_DEPOHAREKETAKTARIM", "Depo Hareket Aktarımı"},
                                                         {"M_AYARLARYUKLEMELER", "Ayarlar Yüklemeler"}};
    // Keys are plain ASCII, but the labels hold Turkish letters and need UTF-8 decoding. Each
    // switch starts at "0", which is no.
    for (const auto& [anahtar, baslik] : menuler)
        s.satirEkle(QString::fromLatin1(anahtar), QString::fromUtf8(baslik), QStringLiteral("EvetHayir"), 0, QStringLiteral("0"));
    // Group 1 is the second one added above, counting from 0. The default is six flags, all off.
    s.satirEkle(QStringLiteral("TERMINALTANIM"), QStringLiteral("Terminal Tanımları"), QStringLiteral("CokluSecim"), 1,
                QStringLiteral("000000"), QString::fromUtf8(appframe::kYetkiBayraklari));
    return s;
}

} // namespace terminalaktarim
