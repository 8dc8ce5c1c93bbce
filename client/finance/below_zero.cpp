// The per-card sum of what a save moves, the balance read from carihareket, and the question.
#include "finance/below_zero.h"

#include "bind_dbu.h"
#include "bind_scm.h"
#include "field_binding.h"

#include "db/connection.h"
#include "db/dataset.h"

#include <QString>

#include <algorithm>

namespace finance {
namespace {

// The changes summed per card, in the order the cards first appear.
QList<KasaBankaHareketi> kartBasina(const QList<KasaBankaHareketi>& hareketler)
{
    QList<KasaBankaHareketi> out;
    for (const KasaBankaHareketi& h : hareketler) {
        if (h.kart <= 0)
            continue;
        auto it = std::find_if(out.begin(), out.end(), [&](const KasaBankaHareketi& o) { return o.kart == h.kart; });
        if (it == out.end())
            out << h;
        else
            it->degisim += h.degisim;
    }
    return out;
}

double bakiye(db::Connection& firma, qint64 kart, qint64 haricIslemId)
{
    QString sql = QStringLiteral("SELECT SUM(COALESCE(BORC,0)-COALESCE(ALACAK,0)) FROM carihareket WHERE CHID=?");
    QVariantList degerler{kart};
    if (haricIslemId > 0) {
        sql += QStringLiteral(" AND (ISLEMID IS NULL OR ISLEMID<>?)");
        degerler << haricIslemId;
    }
    return db::Dataset::toNumber(firma.scalar(sql, degerler));
}

} // namespace

std::optional<EksiBakiye> eksiBakiye(db::Connection& firma, const QList<KasaBankaHareketi>& hareketler, qint64 haricIslemId)
{
    for (const KasaBankaHareketi& h : kartBasina(hareketler)) {
        if (h.degisim >= 0)
            continue; // a card the save does not lower asks nothing, whatever its balance
        const double kalan = yuvarla(bakiye(firma, h.kart, haricIslemId) + h.degisim, -2);
        if (kalan < 0)
            return EksiBakiye{h.kart, h.kasa, kalan};
    }
    return std::nullopt;
}

bool eksiBakiyeOnayi(db::Connection& firma, const QList<KasaBankaHareketi>& hareketler, qint64 haricIslemId)
{
    const std::optional<EksiBakiye> e = eksiBakiye(firma, hareketler, haricIslemId);
    if (!e)
        return true;
    return scm_onay(QString::fromUtf8(e->kasa ? "Kasa bakiyesi" : "Banka hesabı bakiyesi")
                    + QString::fromUtf8(" eksiye düşecek (Bakiye : ") + core::FieldBindings::tutarMetni(e->bakiye)
                    + QStringLiteral("). Yine de kaydedilsin mi?"));
}

} // namespace finance
