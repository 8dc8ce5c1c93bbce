// Group table of the print forms; the defaults live in six columns of the first layout record.
#include "printing/duzen_secimi.h"

#include "printing/duzen_tablosu.h"
#include "printing/yazdirma_istegi.h"

#include <QString>

namespace printing {

// Ties document types to layout groups and groups to the column holding their default, and moves
// the cursor of the layout records in duzen_. That cursor is shared, so a lookup or click changes
// which record later reads see.
int DuzenSecimi::evrakGrubu(int islemTipi)
{
    switch (islemTipi) {
    case 1:
    case 2: return grupSatisFatura;
    case 6:
    case 8:
    case 9: return grupSatisIrsaliye;
    case 3:
    case 4: return grupAlisIadeFatura;
    case 11:
    case 12: return grupGelirFatura;
    default: return grupYok;
    }
}

QString DuzenSecimi::varsayilanKolonu(int grup)
{
    static const char* const kolonlar[] = {"SATISFATURA", "SATISIRSALIYE", "ALISIADEFATURA",
                                           "DEPOCIKIS",   "DEPOARASIHAREKET", "GELIRFATURA"};
    return grup >= 1 && grup <= 6 ? QLatin1String(kolonlar[grup - 1]) : QString();
}

int DuzenSecimi::varsayilan(int grup, bool belgeGirisi)
{
    duzen_.ilkKayit();
    // Without belgeGirisi, groups past grupDepoArasiHareket give 0.
    const int sonGrup = belgeGirisi ? grupGelirFatura : grupDepoArasiHareket;
    if (!duzen_.var() || grup < 1 || grup > sonGrup)
        return 0;
    return duzen_.tablo().intAlan(varsayilanKolonu(grup));
}

void DuzenSecimi::varsayilaniBul(int konum)
{
    // konum counts from 0, the number searched from 1.
    if (duzen_.var())
        duzen_.tablo().kayitBul(konum + 1);
}

void DuzenSecimi::kutuTiklandi(int konum)
{
    // ileri moves from the current record, so the walk must start at the first: konum 3 ends on
    // the fourth, or on the last if there are fewer.
    duzen_.ilkKayit();
    if (konum > 0)
        duzen_.ileri(konum);
}

} // namespace printing
