// The kinds table as data; the window builds its menus from it.
#include "rehber_turleri.h"

#include <QVariant>

namespace rehber {

// Holds the fixed table of line kinds and the lookups on it. The list is built once, on first use,
// and shared by reference; turEtiketi searches it by number, and the two conversions fold a
// missing kind into kDigerTip.
const QList<DetayTuru>& detayTurleri()
{
    static const QList<DetayTuru> t{
        {1, QStringLiteral("TLF"), QStringLiteral("Telefon"), QStringLiteral("Telefon")},
        {2, QStringLiteral("GSM"), QStringLiteral("Gsm"), QStringLiteral("GSM")},
        {3, QStringLiteral("FAX"), QStringLiteral("Fax"), QStringLiteral("Fax")},
        {6, QStringLiteral("ADR"), QStringLiteral("Adres"), QStringLiteral("Adres")},
        {11, QStringLiteral("EML"), QStringLiteral("E-Posta"), QStringLiteral("E-Posta")},
        {12, QStringLiteral("WEB"), QStringLiteral("Web"), QStringLiteral("Web")},
        {kDigerTip, QStringLiteral("DGR"), QStringLiteral("<Belirtilmedi>"), QStringLiteral("Diğer")},
    };
    return t;
}

QString turEtiketi(int tip)
{
    for (const DetayTuru& t : detayTurleri())
        if (t.tip == tip)
            return t.etiket;
    return {};
}

// Null is tested first, then the number follows the writing rule: 0 gives 99, while an unlisted 7
// stays 7.
int okunanTip(const QVariant& deger) { return deger.isNull() ? kDigerTip : yazilanTip(deger.toInt()); }
int yazilanTip(int tip) { return tip == 0 ? kDigerTip : tip; }

} // namespace rehber
