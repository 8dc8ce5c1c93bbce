// Breakdown templates and the one-level commands of the super report grid. Levels are opened
// group by group in grid order: a parent comes before its children, so one pass reaches what
// the scan from the top after every expansion reaches.
#include "super_gruplama.h"

#include "grid/column_def.h"
#include "grid/group_model.h"

#include <QStringList>
#include <QVector>

namespace rpr {
namespace {

constexpr int kEnCokKademe = 1000;

int enDerinGosterilen(const grid::GroupModel& g)
{
    int m = -1;
    for (int r = 0; r < g.rowCount(); ++r) {
        if (g.rowKind(r) == grid::RowKind::GroupFooter)
            continue;
        m = std::max(m, g.rowLevel(r));
        if (m == int(g.grouping().size()))
            break; // data rows: nothing lies deeper
    }
    return m;
}

// Whether each group is shown once the groups marked in `acik` are expanded: a group shows when
// it is at the top or its parent is shown and expanded. Parents precede their children.
QVector<bool> gosterilenler(const grid::GroupModel& g, const QVector<bool>& acik)
{
    QVector<bool> s(g.groupCount(), false);
    for (int i = 0; i < g.groupCount(); ++i) {
        const int p = g.groupParent(i);
        s[i] = p < 0 || (p < i && s[p] && acik[p]);
    }
    return s;
}

QVector<bool> acikGruplar(const grid::GroupModel& g)
{
    QVector<bool> a(g.groupCount());
    for (int i = 0; i < g.groupCount(); ++i)
        a[i] = g.isExpanded(i);
    return a;
}

} // namespace

KirilimOnerisi kirilimOner(const grid::GroupModel& gruplar, const QList<grid::ColumnDef>& kolonlar)
{
    KirilimOnerisi o;
    const QList<int>& g = gruplar.grouping();
    for (int i = 0; i < g.size() && i < kEnCokKademe; ++i) {
        const grid::ColumnDef& k = kolonlar.value(g[i]);
        o.alanlar += k.field + QLatin1Char('/');
        if (!o.aciklama.isEmpty())
            o.aciklama += QLatin1Char(' ');
        o.aciklama += QStringLiteral("> ") + k.caption;
    }
    return o;
}

QString kirilimAlanlari(const QString& sablon) { return sablon.section(QLatin1Char('|'), 0, 0); }

QString kirilimAciklamasi(const QString& sablon)
{
    const qsizetype i = sablon.indexOf(QLatin1Char('|'));
    return i < 0 ? QString() : sablon.mid(i + 1);
}

QList<int> kirilimGruplamasi(const QString& alanlar, const QList<grid::ColumnDef>& kolonlar)
{
    QList<int> sonuc;
    for (const QString& parca : alanlar.split(QLatin1Char('/'))) {
        for (int i = 0; i < kolonlar.size(); ++i) {
            if (kolonlar[i].field == parca) {
                if (!sonuc.contains(i))
                    sonuc << i;
                break;
            }
        }
    }
    return sonuc;
}

void birAdimAc(grid::GroupModel& gruplar)
{
    const int m = enDerinGosterilen(gruplar);
    QVector<bool> acik = acikGruplar(gruplar);
    const QVector<bool> gorunen = gosterilenler(gruplar, acik);
    bool kapaliVar = false;
    for (int g = 0; g < gruplar.groupCount() && !kapaliVar; ++g)
        kapaliVar = gorunen[g] && !acik[g] && gruplar.groupLevel(g) < m;
    const int hedef = kapaliVar ? m : m + 1;
    if (int(gruplar.grouping().size()) < hedef)
        return;
    // In grid order a parent is expanded before its children are looked at.
    QList<int> acilacak;
    QVector<bool> goster(gruplar.groupCount(), false);
    for (int g = 0; g < gruplar.groupCount(); ++g) {
        const int p = gruplar.groupParent(g);
        goster[g] = p < 0 || (p < g && goster[p] && acik[p]);
        if (goster[g] && !acik[g] && gruplar.groupLevel(g) < hedef) {
            acik[g] = true;
            acilacak << g;
        }
    }
    gruplar.setExpanded(acilacak, true);
}

void birAdimKapat(grid::GroupModel& gruplar)
{
    const int hedef = enDerinGosterilen(gruplar) - 1;
    const QVector<bool> acik = acikGruplar(gruplar);
    const QVector<bool> gorunen = gosterilenler(gruplar, acik);
    QList<int> kapanacak;
    for (int g = 0; g < gruplar.groupCount(); ++g) {
        if (gorunen[g] && acik[g] && gruplar.groupLevel(g) == hedef)
            kapanacak << g;
    }
    gruplar.setExpanded(kapanacak, false, true);
}

} // namespace rpr
