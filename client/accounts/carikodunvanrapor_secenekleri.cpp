// The account code/title report's option items: each changes one option of AccountReportQuery,
// asks its value first where it needs one (Esc changes nothing and does not rebuild), rebuilds the
// report and tells the change in a self-closing note.
#include "accounts/carikodunvanraporfrm.h"

#include "client_context.h"
#include "formlar.h"
#include "sayigirteklifrm.h"
#include "tarih_girisi.h"
#include "tarihsecteklifrm.h"
#include "u_dokum.h"

#include "grid/grid_model.h"
#include "grid/grid_view.h"

namespace accounts {
namespace {

QString u8(const char* t) { return QString::fromUtf8(t); }

} // namespace

void Tcarikodunvanraporfrm::tarihSuzgeci()
{
    AccountReportOptions& s = rapor_.secenekler;
    // Switching on asks for the date first, and the early return leaves both the date and the
    // switch untouched. Switching off asks nothing and keeps the old date in sonTarih, unused
    // until the next switch-on replaces it.
    if (!s.tarihSuzgeci) {
        core::Ttarihsecteklifrm& f = core::tarihsecteklifrm();
        if (!f.tarihSor(u8("Bakiyeler için tarih girin"), QDate::currentDate()))
            return;
        s.sonTarih = f.tarihEdit()->tarih();
    }
    s.tarihSuzgeci = !s.tarihSuzgeci;
    // The option has to be set before the rebuild, because raporuOlustur takes the query, the
    // information rows and the menu ticks from rapor_.
    raporuOlustur();
}

void Tcarikodunvanraporfrm::ozelKodSuzgeci(int n)
{
    if (n < 1 || n > 5)
        return;
    AccountReportOptions& s = rapor_.secenekler;
    const QString baslik = rapor_.ozelKodBasligi(n);
    // The item is a switch: when the filter of code n is on, it is turned off without opening the
    // picker. The arrays count from 0, so code 1 sits at index 0.
    if (s.ozelKodSuzgeci[n - 1]) {
        s.ozelKodSuzgeci[n - 1] = false;
        raporuOlustur();
        notBasarili(baslik + u8(" süzgeci kapatıldı"));
        return;
    }
    QString kod;
    // Uses the picker number 3 + n, as in ozelKodDegistir: code 2 asks for 5. The flag and the
    // code are stored together after the choice, so a cancelled picker cannot leave the filter on
    // with an old code.
    if (!core::ClientContext::current()->openers.ozelkodseckucuk.ozelKodSec(3 + n, &kod))
        return;
    s.ozelKodSuzgeci[n - 1] = true;
    s.ozelKod[n - 1] = kod;
    raporuOlustur();
    notBasarili(baslik + u8(" süzgeci açıldı"));
}

void Tcarikodunvanraporfrm::borcBakiyeSuzgeci()
{
    AccountReportOptions& s = rapor_.secenekler;
    // The limit is asked when the filter goes on; cancelling returns before the option is touched.
    // Switching off needs no value.
    if (!s.borcBakiyeSuzgeci) {
        core::Tsayigirteklifrm& f = core::sayigirteklifrm();
        if (!f.sayiGir(u8("Borç bakiyesi şu değerden yüksek olan hesaplar"), 0))
            return;
        s.borcBakiye = f.sayi();
    }
    s.borcBakiyeSuzgeci = !s.borcBakiyeSuzgeci;
    raporuOlustur();
    // Read after the switch was turned, so the flag tells the new state: true names the limit,
    // false reports the filter as closed.
    notBasarili(s.borcBakiyeSuzgeci ? u8("Borç bakiyesi en az ") + genelSayiMetni(s.borcBakiye) + u8(" olan cari hesaplar seçildi")
                                    : u8("Borç bakiyesi süzgeci kapatıldı"));
}

void Tcarikodunvanraporfrm::alacakBakiyeSuzgeci()
{
    AccountReportOptions& s = rapor_.secenekler;
    // Works like borcBakiyeSuzgeci on its own pair of options. The two filters are independent
    // here: turning one on does not turn the other off.
    if (!s.alacakBakiyeSuzgeci) {
        core::Tsayigirteklifrm& f = core::sayigirteklifrm();
        if (!f.sayiGir(u8("Alacak bakiyesi şu değerden yüksek olan hesaplar"), 0))
            return;
        s.alacakBakiye = f.sayi();
    }
    s.alacakBakiyeSuzgeci = !s.alacakBakiyeSuzgeci;
    raporuOlustur();
    notBasarili(s.alacakBakiyeSuzgeci
                    ? u8("Alacak bakiyesi en az ") + genelSayiMetni(s.alacakBakiye) + u8(" olan cari hesaplar seçildi")
                    : u8("Alacak bakiyesi süzgeci kapatıldı"));
}

void Tcarikodunvanraporfrm::krediLimitSuzgeci()
{
    // A reference into the options, so turning b changes what the rebuild reads, and the note
    // after it still sees the new state. A copy would leave the report as it was.
    bool& b = rapor_.secenekler.krediLimitSuzgeci;
    b = !b;
    raporuOlustur();
    notBasarili(b ? u8("Kredi limiti süzgeci açıldı") : u8("Kredi limiti süzgeci kapatıldı"));
}

void Tcarikodunvanraporfrm::riskLimitSuzgeci()
{
    bool& b = rapor_.secenekler.riskLimitSuzgeci;
    b = !b;
    raporuOlustur();
    notBasarili(b ? u8("Risk limiti süzgeci açıldı") : u8("Risk limiti süzgeci kapatıldı"));
}

void Tcarikodunvanraporfrm::tipSuzgeci(int tip)
{
    // Type 1 is "Tümü" and means no filter, which is why its note says closed; 2 to 4 choose
    // buyers, sellers and those that are both. The menu ticks the item whose number is stored
    // here.
    if (tip < 1 || tip > 4)
        return;
    rapor_.secenekler.tipSuzgeci = tip;
    raporuOlustur();
    notBasarili(tip == 1 ? u8("Cari hesap tipi süzgeci kapatıldı") : u8("Cari hesap tipi süzgeci açıldı"));
}

void Tcarikodunvanraporfrm::altHesaplariBirlestir()
{
    bool& b = rapor_.secenekler.altHesaplariBirlestir;
    b = !b;
    raporuOlustur();
    notBasarili(b ? u8("Alt Hesaplar Ana Hesapta birleştiriliyor") : u8("Alt Hesaplar ayrı gösteriliyor"));
}

void Tcarikodunvanraporfrm::sifirBakiyeleriGoster()
{
    bool& b = rapor_.secenekler.sifirBakiyeGoster;
    b = !b;
    raporuOlustur();
    notBasarili(b ? u8("Bakiyesi olmayan hesaplar gösteriliyor") : u8("Bakiyesi olmayan hesaplar gösterilmiyor"));
}

void Tcarikodunvanraporfrm::siralamaSec(int sira)
{
    // Orders are numbered from 1 while the list counts from 0, so order 1 takes its note from
    // entry 0. The check also protects the at() call below, which needs a valid index.
    if (sira < 1 || sira > AccountReportQuery::siralamalar().size())
        return;
    rapor_.secenekler.siralama = sira;
    raporuOlustur();
    notBasarili(u8(AccountReportQuery::siralamalar().at(sira - 1).not_));
}

// The column chooser over all 32 titles; the choice is kept in the column definitions, so a
// rebuild keeps it. Showing "Fiyat Kriteri" makes the query return that column.
void Tcarikodunvanraporfrm::alanlariDuzenle()
{
    dokum_sutunsec(izgara);
    // The chooser works on the grid, so its result is copied back into the column definitions.
    // modelColumnOf translates a definition's number into the grid's column number, as the two
    // need not be equal.
    for (int d = 0; d < model->columns().size(); ++d)
        model->setColumnVisible(d, !izgara->isColumnHidden(model->modelColumnOf(d)));
    // Relies on "Fiyat Kriteri" being the last entry of raporSutunlari; a column added after it
    // would take over this role. The rebuild runs only when its visibility changed, since the
    // other columns need no different query.
    const bool fiyat = model->columns().last().visible;
    if (fiyat != rapor_.secenekler.fiyatKriteriSutunu) {
        rapor_.secenekler.fiyatKriteriSutunu = fiyat;
        raporuOlustur();
    }
}

void Tcarikodunvanraporfrm::ilkHalineDon()
{
    rapor_.sifirla(true);
    // The columns are reset before the rebuild, so the fresh rows appear in the default layout
    // with the special-code captions put back.
    sutunlariSifirla();
    raporuOlustur();
    notBasarili(u8("Tüm süzgeçler, alan tanımları ve sıralama tipi ilk haline getirildi"));
}

} // namespace accounts
