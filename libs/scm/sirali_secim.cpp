// Ordered choice state, kept apart from the window so its rules can be checked directly.
// Chosen items keep the order of choosing; an item may be chosen more than once by a preset.
#include "sirali_secim.h"

#include "pencere.h"

namespace scm {

SiraliSecim::SiraliSecim(const QStringList& ogeler)
{
    for (const QString& satir : ogeler) {
        const QString metin = alan_al(satir, 2, QLatin1Char('|'));
        gorunen_ << (satir.contains(QLatin1Char('|')) && !metin.isEmpty() ? metin : alan_al(satir, 1, QLatin1Char('|')));
        secili_ << false;
    }
}

void SiraliSecim::onAyar(const QString& sira)
{
    // Split once: reading "field n" past the last field would repeat the last number forever.
    for (const QString& parca : sira.split(QLatin1Char('/'))) {
        bool ok = false;
        const int n = parca.trimmed().toInt(&ok);
        if (!ok || n == 0)
            break;
        if (n >= 1 && n <= gorunen_.size())
            sec(n - 1);
    }
}

void SiraliSecim::sec(int oge)
{
    if (oge < 0 || oge >= gorunen_.size())
        return;
    secili_[oge] = true;
    sira_.append(oge);
}

void SiraliSecim::birak(int oge)
{
    if (oge < 0 || oge >= gorunen_.size())
        return;
    secili_[oge] = false;
    sira_.removeAll(oge);
}

QStringList SiraliSecim::solListe() const
{
    QStringList l;
    for (int i = 0; i < gorunen_.size(); ++i)
        if (!secili_.at(i))
            l << gorunen_.at(i);
    return l;
}

QStringList SiraliSecim::sagListe() const
{
    QStringList l;
    for (int k : sira_)
        l << gorunen_.at(k);
    return l;
}

int SiraliSecim::soldakiOge(int satir) const
{
    for (int i = 0, s = 0; i < gorunen_.size(); ++i) {
        if (secili_.at(i))
            continue;
        if (s++ == satir)
            return i;
    }
    return -1;
}

QString SiraliSecim::sonuc() const
{
    if (sira_.isEmpty())
        return QStringLiteral("/");
    QString s;
    for (int k : sira_)
        s += QString::number(k + 1) + QLatin1Char('/');
    return s;
}

} // namespace scm
