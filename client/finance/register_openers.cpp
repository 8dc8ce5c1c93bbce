// The finance area's entries of the typed opener table: the account-transaction window behind
// the cariislem entries, the cheque detail window behind cekdetay, the slip window behind bordro,
// the multiple-choice dialog behind coklusecim, the bulk movements and bulk cash windows behind
// toplucariislem and toplunakithareket.
#include "finance/register_openers.h"

#include "finance/baslangic_pencereleri.h"
#include "finance/bordrofrm.h"
#include "finance/carihesapfrm.h"
#include "finance/cariislemfrm.h"
#include "finance/cekdetayfrm.h"
#include "finance/coklusecimfrm.h"
#include "finance/kasafrm.h"
#include "finance/kasakisayolfrm.h"
#include "finance/paper_entry_window.h"
#include "finance/toplucariislemfrm.h"
#include "finance/toplunakithareketfrm.h"

#include "opener_table.h"

namespace finance {

void registerOpeners(core::OpenerTable& tablo)
{
    cariIslemAcicilariniKaydet(tablo);
    cekDetayAcicisiniKaydet(tablo);
    kagitGirisAcicilariniKaydet(tablo);
    baslangicPencereleriniKur();
    bordroAcicisiniKaydet(tablo);
    cariHesapAcicisiniKaydet(tablo);
    kasakisayolfrm();
    kasaAcicisiniKaydet(tablo);
    topluCariIslemAcicisiniKaydet(tablo);
    topluNakitHareketAcicisiniKaydet(tablo);
    tablo.kasakisayol.hesapTuruKodSec = [](QChar harf, int tur) {
        return kasakisayolfrm().hesapTuruKodSec(QString(harf), tur);
    };
    coklusecimAcicilariniKaydet(tablo);
}

} // namespace finance
