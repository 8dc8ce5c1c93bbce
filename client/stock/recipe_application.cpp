// Recipe application rules: line prices and the scaling of targets.
#include "stock/recipe_application.h"

#include "bind_dbu.h"

#include "db/connection.h"

#include <algorithm>

namespace stock {

// Finds a line's price and scales targets between recipe sides. A price list above 0 is asked
// first; its first row by ID counts unless FIYAT is -1, and otherwise the card column named by
// kriterKolonu is read. A result of 0 can be a real price or a failure, which hata tells apart
// when given.
double receteFiyatiBul(db::Connection& c, int girenKriter, qint64 girenListe, int taraf, qint64 stokId,
                       qint64 cikanListe, int cikanKriter, QString* hata)
{
    const qint64 liste = taraf == 0 ? girenListe : cikanListe;
    const int kriter = taraf == 0 ? girenKriter : cikanKriter;
    // A failed read is told rather than taken as "no list price" or an empty card price.
    const auto oku = [&c, hata](const QString& sql, const QVariantList& degerler, db::Dataset& d) {
        if (c.query(sql, d, degerler))
            return true;
        if (hata)
            *hata = c.lastError();
        return false;
    };
    db::Dataset d;
    if (liste > 0) {
        if (!oku(QStringLiteral("SELECT FIYAT FROM fiyatlistekalem WHERE FIYATLISTEID=? AND STOKID=? ORDER BY ID"),
                 {liste, stokId}, d))
            return 0;
        if (!d.eof() && d.number(QStringLiteral("FIYAT")) != -1)
            return d.number(QStringLiteral("FIYAT"));
    }
    // A column name cannot be bound as a parameter, so it is put into the text from kriterKolonu's
    // fixed names.
    const QString kolon = kriterKolonu(kriter);
    if (kolon.isEmpty() || !oku(QStringLiteral("SELECT %1 FROM stoktanim WHERE ID=?").arg(kolon), {stokId}, d))
        return 0;
    return d.number(kolon);
}

// The smallest target-to-recipe ratio wins: 10 to 20 and 5 to 7.5 give 2 and 1.5, so 1.5. A line
// with quantity 0 counts as ratio 0.
double olcekOrani(const QList<ReceteSatiri>& surucu)
{
    if (surucu.isEmpty())
        return 0;
    double r = 0;
    bool ilk = true;
    for (const ReceteSatiri& s : surucu) {
        const double oran = s.miktar == 0 ? 0 : s.hedefMiktar / s.miktar;
        // The first ratio is taken as it is; min against the initial 0 would hide positive ones.
        r = ilk ? oran : std::min(r, oran);
        ilk = false;
    }
    return r;
}

// With no driving lines the ratio is 0, and so are the targets. Lines without a stock ID keep
// theirs.
void hedefleriOlcekle(const QList<ReceteSatiri>& surucu, QList<ReceteSatiri>& diger)
{
    const double r = olcekOrani(surucu);
    for (ReceteSatiri& s : diger)
        if (s.stokId > 0)
            s.hedefMiktar = yuvarla(r * s.miktar, -3);
}

} // namespace stock
