// Table A of the left menu: slot order is screen order; the group numbers only identify groups.
#include "mdi_komutlar.h"

#include "client_context.h"
#include "form_openers.h"
#include "mdiform.h"

namespace core {
namespace {

// The literals hold Turkish letters in UTF-8, so the texts have to be decoded as such.
QString s(const char* t) { return QString::fromUtf8(t); }

} // namespace

// The table holds 54 rows, exactly what solMenuOlustur takes. A row added without removing another
// pushes the last one, the exit header, out of the menu without a message.
QList<SolMenuGirdisi> solMenuTablosu(const MdiKomutlari& k)
{
    QList<SolMenuGirdisi> tablo;
    // Both helpers below share this state, so a girdi call belongs to the baslik call before it,
    // and moving a line between headers moves the entry to another group.
    int grup = 0, indeks = 0;
    const auto baslik = [&](int g, const char* metin, Komut komut = {}) {
        grup = g;
        // Numbering restarts with the header: "Finansman" becomes group 1, index 1, and the first
        // entry under "Kasa" becomes group 2, index 1.
        indeks = 0;
        tablo << SolMenuGirdisi{g, 0, s(metin), {}, std::move(komut)};
    };
    const auto girdi = [&](const char* metin, const char* anahtar, Komut komut) {
        tablo << SolMenuGirdisi{grup, ++indeks, s(metin), s(anahtar), std::move(komut)};
    };
    // Named because the same command serves two entries: the general group and the card's own
    // group open the card in the same way.
    const Komut cari = [] { caridetay_ac(0); }, kasa = [] { caridetay_kasaac(0); }, banka = [] { caridetay_bankaac(0); },
                pos = [] { caridetay_posac(0); }, kredi = [] { caridetay_kredikartiac(0); };
    // Calling f or d while the table is built only yields the command to store; it is run when the
    // slot is clicked.
    const auto f = &MdiKomutlari::fatura;
    const auto d = &MdiKomutlari::depo;
    // The lambdas copy this pointer instead of referring to k, so they do not depend on k
    // outliving the table. The window must outlive the commands.
    Tmdiform* w = &k.pencere();

    baslik(1, "Genel İşlemler");
    girdi("Finansman", "M_FINANSMAN", k.tikla(s("Finansman")));
    girdi("Cari Kartı", "M_KARTDETAY_CARI", cari);
    girdi("Kasa Kartı", "M_KARTDETAY_KASA", kasa);
    girdi("Banka Hesap Kartı", "M_KARTDETAY_BANKA", banka);
    girdi("Pos Kartı", "M_KARTDETAY_POS", pos);
    girdi("Kredi Kartı", "M_KARTDETAY_KREDIKARTI", kredi);
    baslik(2, "Kasa");
    // The menu key is the same as in the first group, so one right shows or hides both entries.
    girdi("Kasa Kartı", "M_KARTDETAY_KASA", kasa);
    baslik(3, "Cari Hesaplar");
    girdi("Cari Kartı", "M_KARTDETAY_CARI", cari);
    baslik(4, "Bankalar");
    girdi("Banka Hesap Kartı", "M_KARTDETAY_BANKA", banka);
    girdi("Pos Hesap Kartı", "M_KARTDETAY_POS", pos);
    girdi("Kredi Kartı Hesap Kartı", "M_KARTDETAY_KREDIKARTI", kredi);

    baslik(13, "Faturalar");
    girdi("Alış Faturası", "M_FATURA_ALIS", f(s("F1")));
    girdi("Satış Faturası", "M_FATURA_SATIS", f(s("F2")));
    girdi("Alış İade Faturası", "M_FATURA_ALISIADE", f(s("F3")));
    girdi("Satış İade Faturası", "M_FATURA_SATISIADE", f(s("F4")));
    // The codes do not follow the screen order: F6 stands before F5 here. Reordering the lines
    // must keep each code with its text and key.
    girdi("Gider Faturası", "M_FATURA_GIDER", f(s("F6")));
    girdi("Gelir Faturası", "M_FATURA_GELIR", f(s("F5")));
    girdi("Alış (Kesilen) Fiyat Farkı Faturası", "M_FATURA_ALISFIYATFARKI", f(s("F7")));
    girdi("Satış (Alınan) Fiyat Farkı Faturası", "M_FATURA_SATISFIYATFARKI", f(s("F8")));
    // The opener is looked up through the window at the click, so it is whatever is set then, not
    // what was set when the table was built.
    girdi("Fatura Listesi", "M_FATURALISTESI", [w] { w->context().openers.faturalistesi2_ac(); });

    baslik(24, "Depo/Stok");
    girdi("Alış İrsaliyesi", "M_IRSALIYE_ALIS", f(s("I1")));
    girdi("Satış İrsaliyesi", "M_IRSALIYE_SATIS", f(s("I2")));
    girdi("Alış İade İrsaliyesi", "M_IRSALIYE_ALISIADE", f(s("I3")));
    girdi("Satış İade İrsaliyesi", "M_IRSALIYE_SATISIADE", f(s("I4")));
    girdi("İrsaliye Toplu Faturalaştırma", "M_TOPLUIRSALIYEFATURALASTIRMA",
          [w] { w->context().openers.toplufaturala.irsaliyeSecimiAc(); });
    girdi("Depolar Arası Hareket", "M_DH_DEPOHAREKET", d(0));
    girdi("Depo Giriş Hareketi", "M_DH_DEPOGIRIS", d(1));
    girdi("Depo Çıkış Hareketi", "M_DH_DEPOCIKIS", d(2));

    baslik(85, "Tanımlar");
    // The functions without arguments are stored directly by address; one that takes an argument
    // needs a lambda, as for the group cards below.
    girdi("Stok Kartı", "M_STOKTANIM", &stoktanim_ac);
    girdi("Depo Kartı", "M_DEPOTANIM", &depotanim_ac);
    girdi("Cari Kartı", "M_CARITANIM", &caritanim_ac);
    girdi("Kasa Kartı", "M_KASATANIM", &kasatanim_ac);
    girdi("Banka Hesap Kartı", "M_BANKAHESAPTANIM", &bankahesaptanim_ac);
    girdi("Kredi Kartı", "M_KREDIKARTITANIM", &kredikartitanim_ac);
    girdi("Pos Kartı", "M_POSTANIM", &postanim_ac);
    girdi("Çek/Senet Portföy Tanımları", "M_PORTFOYTANIM", &portfoytanim_ac);
    girdi("Gelir/Gider Kartları", "M_GELIRGIDERTANIM", &gelirgidertanim_ac);
    girdi("Fiyat Liste Kartları", "M_FIYATLISTETANIM", &fiyat2_ac);
    girdi("Grup Kartları", "M_GRUPTANIM", [] { gruptanim_ac(-1); });
    girdi("Reçete Kartları", "M_RECETETANIM", &recete_ac);
    girdi("Kampanya Kartları", "M_KAMPANYATANIM", &kampanyatanim_ac);
    girdi("Barkod Şablon Kartları", "M_BARKODSABLONTANIM", &detaybarkod_ac);

    baslik(98, "Diğer");
    // An empty key means no right is asked, so these three entries, and with them their header,
    // remain for every user. The text given to tikla is separate from the slot's own text, so
    // changing one does not change the other.
    girdi("Kullanıcı Değiştir", "", k.tikla(s("Kullanıcı Değiştir (Alt+Q)")));
    girdi("Kilitle", "", k.tikla(s("Kilitle (Alt+L)")));
    girdi("Hakkında", "", k.tikla(s("Hakkında")));
    // A header without entries: solMenuYetkiUygula keeps it permitted, and a click finds nothing
    // to expand and so runs its command.
    baslik(99, "Çıkış", [w] { w->close(); });
    return tablo;
}

} // namespace core
