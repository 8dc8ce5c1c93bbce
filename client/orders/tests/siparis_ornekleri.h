// The order tests' small firm: customers on a sales list and with a special price, suppliers
// with and without a purchase list, a tea card with boxes, a packaged card with a barcode and
// an income card; stored orders written directly, and a new window with its account chosen.
#pragma once

#include "orders/siparisfrm.h"

#include "fiyat_ornekleri.h"
#include "kart_ornekleri.h"

#include "bind_scm.h"
#include "scm/dialog_sonuclari.h"
#include "ui/dialog_seam.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace siparistest {

using orders::Tsiparisfrm;
using ui::DialogSeam;


inline QString s(const char* t) { return QString::fromUtf8(t); }
inline QStringList gorulen() { return openertest::shownDialogs(); }
inline void onay(bool evet) { DialogSeam::instance().queueResult(evet ? scm::kOnayEvet : scm::kOnayHayir, {}, {}, QStringLiteral("onay")); }
// The picker's answer: row `satir` of what it lists (-1: cancelled).
inline void secim(int satir)
{
    if (satir < 0)
        DialogSeam::instance().queueResult(scm::kRed, {}, {}, QStringLiteral("sec"));
    else
        DialogSeam::instance().queueResult(scm::kKabul, {}, {satir}, QStringLiteral("sec"));
}
using fiyattest::ekle;

// The firm: a customer on a sales list, a customer with a special price, a supplier on a
// purchase list and one without; the tea card (KOLI of 12, purchase price 5, VAT 8), a packaged
// card with a barcode of quantity 2, an income card; every right of orders and accounts.
struct Ortam {
    ornek::Firma f;
    qint64 musteri = 0, ozelMusteri = 0, tedarikci = 0, tedarikci2 = 0, cay = 0, paketli = 0, nakliye = 0;
    Ortam(db::Connection& c, const QString& text) : f(c, text)
    {
        f.c.set(QStringLiteral("CARITANIM"), QStringLiteral("111111"));
        for (const char* k : {"HAR_S1", "HAR_S2"})
            f.c.set(QLatin1String(k), QStringLiteral("111111"));
        scm_ayar_adoconn(&db());
        cay = fiyattest::stokKarti(db(), QStringLiteral("CAY"),
                                   {{QStringLiteral("STOKISIM"), s("Rize çay 1 kg")}, {QStringLiteral("BIRIM2KULLANILIYOR"), 1},
                                    {QStringLiteral("BIRIM2"), QStringLiteral("KOLI")}, {QStringLiteral("BIRIM2CARPAN"), 12},
                                    {QStringLiteral("FIYATALIS"), 5}, {QStringLiteral("KDVYUZDE"), 8},
                                    {QStringLiteral("FIYAT1"), 11}});
        paketli = fiyattest::stokKarti(db(), QStringLiteral("SEKER"),
                                       {{QStringLiteral("STOKISIM"), s("Toz şeker")}, {QStringLiteral("AMBALAJLIBIRIM"), 1},
                                        {QStringLiteral("AMBALAJBIRIM1"), QStringLiteral("PAKET")},
                                        {QStringLiteral("AMBALAJBIRIM2"), QStringLiteral("KASA")},
                                        {QStringLiteral("BARKOD1"), QStringLiteral("8690001")}, {QStringLiteral("BARKOD1MIKTAR"), 2},
                                        {QStringLiteral("BARKOD1TERAZIVAR"), 0},
                                        {QStringLiteral("KDVYUZDE"), 1}, {QStringLiteral("FIYAT1"), 30}});
        const qint64 satisListe = fiyatListesi(QStringLiteral("L1"), {{cay, 7.25}});
        const qint64 alisListe = fiyatListesi(QStringLiteral("A1"), {{cay, 6.5}});
        musteri = cari(QStringLiteral("M1"), s("Çınar Gıda"), s("Alıcı"), satisListe, 0);
        ozelMusteri = cari(QStringLiteral("M2"), s("Işık Market"), s("Alıcı"), satisListe, 0);
        ekle(db(), "fiyat", {{QStringLiteral("CHID"), ozelMusteri}, {QStringLiteral("STOKID"), cay},
                             {QStringLiteral("SATISFIYAT"), 8.5}, {QStringLiteral("ALISFIYAT"), 0}});
        tedarikci = cari(QStringLiteral("T1"), s("Doğu Çay A.Ş."), s("Satıcı"), 0, alisListe);
        tedarikci2 = cari(QStringLiteral("T2"), s("Ege Tedarik"), s("Satıcı"), 0, 0);
        nakliye = ekle(db(), "gelirgidertanim", {{QStringLiteral("KARTKODU"), QStringLiteral("NAK")},
                                                 {QStringLiteral("KARTISMI"), s("Nakliye")}, {QStringLiteral("KDVORAN"), 20},
                                                 {QStringLiteral("TIP"), 1}, {QStringLiteral("AKTIF"), 1}});
    }
    ~Ortam() { scm_ayar_adoconn(nullptr); }
    db::Connection& db() { return f.baglanti(); }
    qint64 fiyatListesi(const QString& kod, const QList<QPair<qint64, double>>& fiyatlar)
    {
        const qint64 id = ekle(db(), "fiyatliste", {{QStringLiteral("KOD"), kod}, {QStringLiteral("ISIM"), kod}, {QStringLiteral("AKTIF"), 1}});
        for (const auto& [stok, fiyat] : fiyatlar)
            ekle(db(), "fiyatlistekalem", {{QStringLiteral("FIYATLISTEID"), id}, {QStringLiteral("STOKID"), stok},
                                           {QStringLiteral("FIYAT"), fiyat}});
        return id;
    }
    qint64 cari(const QString& kod, const QString& unvan, const QString& tip, qint64 liste, qint64 alisListe)
    {
        return ekle(db(), "chtanim", {{QStringLiteral("CHKOD"), kod}, {QStringLiteral("CHUNVAN"), unvan},
                                      {QStringLiteral("CHMUSTERITIP"), tip}, {QStringLiteral("AKTIF"), 1},
                                      {QStringLiteral("FIYATKRITERI"), 1}, {QStringLiteral("FIYATLISTEID"), liste},
                                      {QStringLiteral("ALISFIYATLISTEID"), alisListe}, {QStringLiteral("KDVDAHIL"), 0},
                                      {QStringLiteral("ISKONTO1"), 0}, {QStringLiteral("ISKONTO2"), 0},
                                      {QStringLiteral("CHADRESFATURA"), s("Atatürk Cad. 5")}, {QStringLiteral("ILI"), s("İzmir")}});
    }
    // A stored order of kind `tur` for `cari` with one stock line; its ID.
    qint64 siparis(int tur, qint64 chId, const QVariantMap& ek = {})
    {
        QVariantMap b{{QStringLiteral("CHID"), chId}, {QStringLiteral("ISLEMTIPI"), tur},
                      {QStringLiteral("ISLEMTIPIA"), tur == 1 ? s("Alış Sipariş") : s("Satış Sipariş")},
                      {QStringLiteral("SIPARISNO"), QStringLiteral("S-%1").arg(tur)}, {QStringLiteral("ONAY"), 0},
                      {QStringLiteral("TARIH"), QDate(2026, 12, 1)}};
        b.insert(ek);
        const qint64 id = ekle(db(), "siparis", b);
        ekle(db(), "sipariskalem", {{QStringLiteral("SIPARISID"), id}, {QStringLiteral("STOK"), 1}, {QStringLiteral("STOKID"), cay},
                                    {QStringLiteral("BIRIM"), QStringLiteral("ADET")}, {QStringLiteral("BIRIM2"), QStringLiteral("ADET")},
                                    {QStringLiteral("MIKTAR"), 2}, {QStringLiteral("MIKTAR2"), 2}, {QStringLiteral("FATURAFIYAT"), 10},
                                    {QStringLiteral("FATURAFIYAT2"), 10}, {QStringLiteral("KDVORAN"), 8}});
        return id;
    }
    // A new order of kind `tur` with account `chId` chosen (header and lines shown).
    Tsiparisfrm* yeni(int tur, qint64 chId)
    {
        auto* w = new Tsiparisfrm(db());
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->yeniSiparisAc(tur, false);
        w->cariYukle(chId, true);
        return w;
    }
};

// A stock line typed into the entry: quantity and price as the clerk types them.
inline bool stokSatiri(Tsiparisfrm* w, qint64 stok, const QString& miktar, const QString& fiyat, int birim = 0)
{
    w->stokGetir(stok);
    w->stok.birimListe->setCurrentIndex(birim);
    w->birimDegisti();
    w->stok.miktar->setText(miktar);
    w->stok.fiyat->setText(fiyat);
    return w->kalemOnayla(false);
}

inline QString etiket(Tsiparisfrm* w, const char* ad) { return w->toplamEtiketleri.value(s(ad))->text(); }


} // namespace siparistest
