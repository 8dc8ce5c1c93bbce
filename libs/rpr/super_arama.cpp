// Search and filter of the super report panel. Both read a field's text as the plain report's
// filter does (a fraction with the decimal comma, as typed; a date as the grid shows it) and the
// cell's shown text; a field the model does not have reads empty and so never matches.
#include "super_arama.h"

#include "rapor_suzgeci.h"

#include "grid/grid_model.h"
#include "text/turkish_case.h"

namespace rpr {

bool aramaEslesir(const QString& metin, const QString& aranan)
{
    return text::turkishContainsIgnoreCase(metin, aranan);
}

namespace {

// The field's text, or the cell's text as the grid shows it ("1.234,75" for 1234.75 under a
// two-decimal format), holds the searched text: the user types what the grid shows.
bool alanEslesir(const grid::GridModel& model, int kaynak, const QString& alan, const QString& aranan)
{
    const QString metin = gorunenAlanMetni(model.value(kaynak, alan));
    if (aramaEslesir(metin, aranan))
        return true;
    const int kolon = model.defColumnOfField(alan);
    if (kolon < 0)
        return false;
    const QString gorunen = model.displayText(kaynak, kolon);
    return gorunen != metin && aramaEslesir(gorunen, aranan);
}

} // namespace

int aramaSatiriBul(const grid::GridModel& model, const QStringList& alanlar, const QString& aranan, int baslangic,
                   int yon)
{
    const int n = model.rowCount();
    if (n == 0 || alanlar.isEmpty())
        return -1;
    int satir = baslangic;
    if (satir < 0 || satir >= n)
        satir = yon > 0 ? -1 : n;
    for (int i = 0; i < n; ++i) {
        satir += yon;
        if (satir >= n)
            satir = 0;
        else if (satir < 0)
            satir = n - 1;
        const int kaynak = model.sourceRow(satir);
        for (const QString& alan : alanlar) {
            if (alanEslesir(model, kaynak, alan, aranan))
                return satir;
        }
    }
    return -1;
}

std::function<bool(int)> aramaSuzgeci(const grid::GridModel& model, const QStringList& alanlar, const QString& metin)
{
    if (metin.isEmpty())
        return {};
    return [&model, alanlar, metin](int kaynak) {
        for (const QString& alan : alanlar) {
            if (alanEslesir(model, kaynak, alan, metin))
                return true;
        }
        return false;
    };
}

} // namespace rpr
