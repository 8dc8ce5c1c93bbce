// The layout box is filled the way the layout records are walked: five moves from the first
// record, a move past the last one staying there.
#include "printing/duzen_tablosu.h"

#include "data.h"

#include "db/dataset.h"

namespace printing {

void DuzenTablosu::al(core::Tdata& data) { tablo_ = std::make_unique<core::LayoutTable>(data); }

void DuzenTablosu::al(db::Dataset& kayitlar) { tablo_ = std::make_unique<core::LayoutTable>(kayitlar); }

void DuzenTablosu::ilkKayit()
{
    if (tablo_)
        tablo_->kayitlar().first();
}

void DuzenTablosu::ileri(int n)
{
    if (!tablo_)
        return;
    db::Dataset& d = tablo_->kayitlar();
    for (int i = 0; i < n && d.recNo() + 1 < d.recordCount(); ++i)
        d.next();
}

QStringList DuzenTablosu::kutuOgeleri()
{
    QStringList ogeler;
    ilkKayit();
    for (int i = 0; i < kKutuOgeSayisi; ++i) {
        ogeler << (tablo_ ? tablo_->metinAlan(QStringLiteral("ACIKLAMA")) : QString());
        ileri(1);
    }
    return ogeler;
}

bool DuzenTablosu::dosModu() const { return tablo_ && tablo_->boolAlan(QStringLiteral("DOSMOD")); }

bool DuzenTablosu::kayitVar() const { return tablo_ && !tablo_->kayitlar().isEmpty(); }

bool DuzenTablosu::tasarlanmis() const
{
    if (!kayitVar() || tablo_->kayitlar().eof())
        return false;
    for (int n = 1; n <= 82; ++n)
        if (n != 12 && n != 43 && tablo_->boolAlan(QStringLiteral("A%1").arg(n)))
            return true;
    return false;
}

int DuzenTablosu::index() const { return tablo_ ? tablo_->intAlan(QStringLiteral("INDEX")) : 0; }

} // namespace printing
