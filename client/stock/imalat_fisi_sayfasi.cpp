// The production slip page: the bands laid out as placed texts, drawn on each page of the
// print preview.
#include "stock/imalat_fisi_sayfasi.h"

#include <algorithm>

namespace stock {

namespace {

constexpr int kSol = core::kSayfaSol, kSag = core::kSayfaSag;
// Column lefts and widths of a section: code, name, unit, quantity, price, amount.
constexpr int kSutunSol[6] = {38, 138, 388, 448, 548, 648};
constexpr int kSutunEni[6] = {98, 248, 58, 98, 98, 108};
// Code, name and unit wrap inside their columns (a long stock name is printed whole, on more
// lines); the numbers after them keep one line, drawn smaller when wide.
constexpr int kMetinSutunu = 3;

// The printed lines a line of the slip takes: its longest wrapped text.
int satirYuksekligi(const QStringList& s)
{
    int satir = 1;
    for (int c = 0; c < kMetinSutunu && c < s.size(); ++c) {
        core::SayfaMetni m{kSutunSol[c], 0, kSutunEni[c], s.at(c)};
        m.kaydir = true;
        satir = std::max(satir, core::kaplananSatir(m));
    }
    return satir;
}

} // namespace

QList<core::Sayfa> imalatFisiSayfalari(const ImalatFisiBaskisi& b)
{
    core::SayfaDizici d;
    d.metin(kSol, kSag - kSol, QStringLiteral("İmalat Fişi"), true);
    d.metin(400, kSag - 400, b.firma, true, true);
    d.satirAtla(2);
    const QString etiketler[5] = {QStringLiteral("İşlem Tarihi"), QStringLiteral("Evrak No"), QStringLiteral("Açıklama"),
                                  QStringLiteral("Kaynak Depo"), QStringLiteral("İmalat Deposu")};
    const QString degerler[5] = {b.tarih.toString(QStringLiteral("dd.MM.yyyy")), b.evrakNo, b.aciklama, b.kaynakDepo,
                                 b.imalatDeposu};
    // A long description or warehouse name wraps up to the right margin and moves the lines
    // below it down, rather than being cut at its box.
    for (int i = 0; i < 5; ++i) {
        d.metin(kSol, 110, etiketler[i], true);
        d.satirAtla(d.sariliMetin(kSol + 115, kSag - kSol - 115, degerler[i]));
    }
    d.metin(kSol, 200, QStringLiteral("Rapor Düzenlenme Tarih ve Saati"), true);
    d.metin(kSol + 205, 200, b.duzenlenme.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
    d.satirAtla(2);
    const QString bolumler[2] = {QStringLiteral("İmalata Giriş"), QStringLiteral("İmalattan Çıkış")};
    const QStringList basliklar{QStringLiteral("Stok Kodu"), QStringLiteral("Stok Cinsi"), QStringLiteral("Birim"),
                                QStringLiteral("Miktar"), QStringLiteral("Fiyat"), QStringLiteral("Tutar")};
    for (int taraf = 0; taraf < 2; ++taraf) {
        d.yerAc(4);
        d.metin(kSol, 300, bolumler[taraf], true);
        d.satirAtla();
        for (int c = 0; c < 6; ++c)
            d.metin(kSutunSol[c], kSutunEni[c], basliklar.at(c), true, c >= 3);
        d.satirAtla();
        for (const QStringList& s : b.satirlar[taraf]) {
            d.yerAc(satirYuksekligi(s));
            int satir = 1;
            for (int c = 0; c < 6 && c < s.size(); ++c)
                if (c < kMetinSutunu)
                    satir = std::max(satir, d.sariliMetin(kSutunSol[c], kSutunEni[c], s.at(c)));
                else
                    d.metin(kSutunSol[c], kSutunEni[c], s.at(c), false, true);
            d.satirAtla(satir);
        }
        d.yerAc(1);
        d.metin(kSutunSol[3], kSutunEni[3], b.miktarToplami[taraf], true, true);
        d.metin(kSutunSol[5], kSutunEni[5], b.tutarToplami[taraf], true, true);
        d.satirAtla(2);
    }
    d.sayfaNolariEkle();
    return d.sayfalar;
}

void imalatFisiOnizle(const ImalatFisiBaskisi& b, QWidget* sahip)
{
    const QList<core::Sayfa> sayfalar = imalatFisiSayfalari(b);
    core::sayfalariOnizle(QStringLiteral("İmalat Fişi"),
                          QStringLiteral("%1 giriş, %2 çıkış, %3 sayfa")
                              .arg(b.satirlar[0].size()).arg(b.satirlar[1].size()).arg(sayfalar.size()),
                          sayfalar, sahip);
}

} // namespace stock
