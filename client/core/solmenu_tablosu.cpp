// Table A of the left menu: slot order is screen order; the group numbers only identify groups.
#include "mdi_komutlar.h"

#include "mdiform.h"

namespace core {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

} // namespace

QList<SolMenuGirdisi> solMenuTablosu(const MdiKomutlari& k)
{
    QList<SolMenuGirdisi> tablo;
    int grup = 0, indeks = 0;
    const auto baslik = [&](int g, const char* metin, Komut komut = {}) {
        grup = g;
        indeks = 0;
        tablo << SolMenuGirdisi{g, 0, s(metin), {}, std::move(komut)};
    };
    const auto girdi = [&](const char* metin, const char* anahtar, Komut komut) {
        tablo << SolMenuGirdisi{grup, ++indeks, s(metin), s(anahtar), std::move(komut)};
    };
    const Komut cari = k.ac(s("caridetay_ac"), {0}), kasa = k.ac(s("caridetay_kasaac"), {0}),
                banka = k.ac(s("caridetay_bankaac"), {0}), pos = k.ac(s("caridetay_posac"), {0}),
                kredi = k.ac(s("caridetay_kredikartiac"), {0});

    baslik(1, "Genel İşlemler");
    girdi("Finansman", "M_FINANSMAN", k.tikla(s("Finansman")));
    girdi("Cari Kartı", "M_KARTDETAY_CARI", cari);
    girdi("Kasa Kartı", "M_KARTDETAY_KASA", kasa);
    girdi("Banka Hesap Kartı", "M_KARTDETAY_BANKA", banka);
    girdi("Pos Kartı", "M_KARTDETAY_POS", pos);
    girdi("Kredi Kartı", "M_KARTDETAY_KREDIKARTI", kredi);
    baslik(2, "Kasa");
    girdi("Kasa Kartı", "M_KARTDETAY_KASA", kasa);
    baslik(3, "Cari Hesaplar");
    girdi("Cari Kartı", "M_KARTDETAY_CARI", cari);
    baslik(4, "Bankalar");
    girdi("Banka Hesap Kartı", "M_KARTDETAY_BANKA", banka);
    girdi("Pos Hesap Kartı", "M_KARTDETAY_POS", pos);
    girdi("Kredi Kartı Hesap Kartı", "M_KARTDETAY_KREDIKARTI", kredi);

    baslik(13, "Faturalar");
    girdi("Alış Faturası", "M_FATURA_ALIS", k.fatura(s("F1")));
    girdi("Satış Faturası", "M_FATURA_SATIS", k.fatura(s("F2")));
    girdi("Alış İade Faturası", "M_FATURA_ALISIADE", k.fatura(s("F3")));
    girdi("Satış İade Faturası", "M_FATURA_SATISIADE", k.fatura(s("F4")));
    girdi("Gider Faturası", "M_FATURA_GIDER", k.fatura(s("F6")));
    girdi("Gelir Faturası", "M_FATURA_GELIR", k.fatura(s("F5")));
    girdi("Alış (Kesilen) Fiyat Farkı Faturası", "M_FATURA_ALISFIYATFARKI", k.fatura(s("F7")));
    girdi("Satış (Alınan) Fiyat Farkı Faturası", "M_FATURA_SATISFIYATFARKI", k.fatura(s("F8")));
    girdi("Fatura Listesi", "M_FATURALISTESI", k.ac(s("faturalistesi2_ac")));

    const QString depo = s("depoarasihareket_yeniac");
    baslik(24, "Depo/Stok");
    girdi("Alış İrsaliyesi", "M_IRSALIYE_ALIS", k.fatura(s("I1")));
    girdi("Satış İrsaliyesi", "M_IRSALIYE_SATIS", k.fatura(s("I2")));
    girdi("Alış İade İrsaliyesi", "M_IRSALIYE_ALISIADE", k.fatura(s("I3")));
    girdi("Satış İade İrsaliyesi", "M_IRSALIYE_SATISIADE", k.fatura(s("I4")));
    girdi("İrsaliye Toplu Faturalaştırma", "M_TOPLUIRSALIYEFATURALASTIRMA",
          k.ac(s("Ttoplufaturalafrm.irsaliyeSecimiAc")));
    girdi("Depolar Arası Hareket", "M_DH_DEPOHAREKET", k.bugunle(depo, {0}));
    girdi("Depo Giriş Hareketi", "M_DH_DEPOGIRIS", k.bugunle(depo, {1}));
    girdi("Depo Çıkış Hareketi", "M_DH_DEPOCIKIS", k.bugunle(depo, {2}));

    baslik(85, "Tanımlar");
    girdi("Stok Kartı", "M_STOKTANIM", k.ac(s("stoktanim_ac")));
    girdi("Depo Kartı", "M_DEPOTANIM", k.ac(s("depotanim_ac")));
    girdi("Cari Kartı", "M_CARITANIM", k.ac(s("caritanim_ac")));
    girdi("Kasa Kartı", "M_KASATANIM", k.ac(s("kasatanim_ac")));
    girdi("Banka Hesap Kartı", "M_BANKAHESAPTANIM", k.ac(s("bankahesaptanim_ac")));
    girdi("Kredi Kartı", "M_KREDIKARTITANIM", k.ac(s("kredikartitanim_ac")));
    girdi("Pos Kartı", "M_POSTANIM", k.ac(s("postanim_ac")));
    girdi("Çek/Senet Portföy Tanımları", "M_PORTFOYTANIM", k.ac(s("portfoytanim_ac")));
    girdi("Gelir/Gider Kartları", "M_GELIRGIDERTANIM", k.ac(s("gelirgidertanim_ac")));
    girdi("Fiyat Liste Kartları", "M_FIYATLISTETANIM", k.ac(s("fiyat2_ac")));
    girdi("Grup Kartları", "M_GRUPTANIM", k.ac(s("gruptanim_ac"), {-1}));
    girdi("Reçete Kartları", "M_RECETETANIM", k.ac(s("recete_ac")));
    girdi("Kampanya Kartları", "M_KAMPANYATANIM", k.ac(s("kampanyatanim_ac")));
    girdi("Barkod Şablon Kartları", "M_BARKODSABLONTANIM", k.ac(s("detaybarkod_ac")));

    baslik(98, "Diğer");
    girdi("Kullanıcı Değiştir", "", k.tikla(s("Kullanıcı Değiştir (Alt+Q)")));
    girdi("Kilitle", "", k.tikla(s("Kilitle (Alt+L)")));
    girdi("Hakkında", "", k.tikla(s("Hakkında")));
    Tmdiform* w = &k.pencere();
    baslik(99, "Çıkış", [w] { w->close(); });
    return tablo;
}

} // namespace core
