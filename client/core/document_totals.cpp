// Document totals: the line cascade summed over the document and per VAT rate.
#include "document_totals.h"

#include "u_genel_kalem.h"

namespace core {

EvrakToplamlari evrak_toplamlari(const QList<KalemGirdisi>& kalemler, const EvrakIskontolari& iskontolar)
{
    EvrakToplamlari t;
    for (const KalemGirdisi& k : kalemler) {
        KalemTutarlari s;
        kalem_tutarhesapla(iskontolar.kdvDahil, k.tutar, k.kdvYuzde, iskontolar.iskonto1, iskontolar.iskonto2,
                           k.kalemIskonto1, k.kalemIskonto2, k.kalemIskonto3, k.tevkifatYuzde, s);
        const double kalemIskonto = s.kalemIskonto1 + s.kalemIskonto2 + s.kalemIskonto3;
        const double evrakIskonto = s.iskonto1 + s.iskonto2;
        t.brut += s.net + kalemIskonto + evrakIskonto;
        t.kalemIskonto += kalemIskonto;
        t.evrakIskonto += evrakIskonto;
        t.net += s.net;
        t.kdv += s.kdv;
        t.tevkifat += s.tevkifat;
        KdvToplami& oran = t.kdvOranlari[k.kdvYuzde];
        oran.net += s.net;
        oran.kdv += s.kdv;
    }
    t.toplam = t.net + t.kdv;
    return t;
}

} // namespace core
