// The dialogs behind each type word and the common forms of their answers. A cancelled dialog
// gives nothing, so the caller's record stays as it was.
#include "tipli_deger.h"

#include "degergiris.h"
#include "parametre_degerleri.h"
#include "sayi_metin.h"
#include "scm_durum.h"
#include "secimler.h"
#include "tarih_ole.h"

namespace scm {

// Compares the type word with each known one in turn, opens the matching dialog on the previous
// value and packs the answer as value, code and display text. A dialog's own cancel mark, such as
// a negative index or an empty string, becomes an empty optional before anything is converted.
// Only the yes/no and choice types fill the code.
std::optional<TipliDeger> tipliDegerSor(const QString& tur, const QString& baslik, const QString& onceki,
                                        const QStringList& secenekler, const QDateTime& simdi)
{
    const auto is = [&](const char* ad) { return tur == QLatin1String(ad); };
    if (is("EvetHayir")) {
        // Index 0 is yes, so a stored "1" opens on 0; anything else, an empty text included, opens
        // on 1.
        const int s = evethayirsecim(baslik, onceki == QLatin1String("1") ? 0 : 1);
        if (s < 0)
            return std::nullopt;
        return TipliDeger{s == 0, s == 0 ? QStringLiteral("1") : QStringLiteral("0"),
                          s == 0 ? QStringLiteral("Evet") : QStringLiteral("Hayır")};
    }
    if (is("Tarih")) {
        const QDate d = tarihsecim(baslik, tarihCoz(onceki, simdi.date()));
        if (!d.isValid())
            return std::nullopt;
        return TipliDeger{d, QString(), tarihMetni(d)};
    }
    if (is("Saat")) {
        const double s = saatsecim(baslik, oleSaat(saatOku(onceki).value_or(simdi.time())));
        if (s == 0.0)
            return std::nullopt;
        const QTime t = tarihSaatOle(s).time();
        return TipliDeger{t, QString(), saatMetni(t)};
    }
    if (is("Metin")) {
        if (!metinsecim(baslik, onceki))
            return std::nullopt;
        // The dialog call reports only acceptance; its text is read from the shared state at once,
        // before another text dialog can replace it.
        return TipliDeger{durum().metinSonuc, QString(), durum().metinSonuc};
    }
    if (is("Sayi") || is("Tamsayi")) {
        const bool tam = is("Tamsayi");
        const double s = sayisecim(baslik, tam ? 0 : 4, sayiOku(onceki).value_or(0.0));
        if (s == -1.0)
            return std::nullopt;
        return TipliDeger{s, QString(), tam ? QString::number(qint64(s)) : genelMetin(s)};
    }
    if (is("TekliSecim")) {
        // Stored "3" opens on index 2; choosing that gives deger 2 and kod "3". An empty or
        // unreadable code passes -1.
        const int s = teklisecim(secenekler, onceki.toInt() - 1);
        if (s < 0)
            return std::nullopt;
        return TipliDeger{s, QString::number(s + 1), secenekler.value(s)};
    }
    if (is("CokluSecim")) {
        const QString s = coklusecim(secenekler, onceki);
        if (s.isEmpty())
            return std::nullopt;
        return TipliDeger{s, s, QString()};
    }
    if (is("SiraliSecim")) {
        const QString s = siralicoklusecim(secenekler, onceki);
        if (s.isEmpty())
            return std::nullopt;
        // An emptied order still returns a value, with an empty code, so callers can tell it from
        // a cancel.
        const QString sira = s == QLatin1String("/") ? QString() : s; // "/": nothing chosen
        return TipliDeger{sira, sira, siraliMetin(secenekler, sira)};
    }
    return std::nullopt;
}

} // namespace scm
