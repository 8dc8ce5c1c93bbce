// The production slip page: the bands laid out as placed texts, drawn on each page of the
// print preview.
#include "stock/imalat_fisi_sayfasi.h"

#include "ui/dialog_seam.h"
#include "ui/can_show_windows.h"

#include <QApplication>
#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

namespace stock {

namespace {

constexpr int kSol = 38, kSag = 794 - 38, kUst = 38, kAlt = 1123 - 60, kSatir = 16;
// Column lefts and widths of a section: code, name, unit, quantity, price, amount.
constexpr int kSutunSol[6] = {38, 138, 388, 448, 548, 648};
constexpr int kSutunEni[6] = {98, 248, 58, 98, 98, 108};

struct Dizici {
    QList<QList<SayfaMetni>> sayfalar{{}};
    int y = kUst;
    void metin(int x, int w, const QString& t, bool kalin = false, bool sag = false)
    {
        sayfalar.last().append({x, y, w, t, kalin, sag});
    }
    void satirAtla(int n = 1) { y += n * kSatir; }
    void yerAc(int satir) // a new page when `satir` lines no longer fit
    {
        if (y + satir * kSatir <= kAlt)
            return;
        sayfalar.append(QList<SayfaMetni>());
        y = kUst;
    }
};

} // namespace

QList<QList<SayfaMetni>> imalatFisiSayfalari(const ImalatFisiBaskisi& b)
{
    Dizici d;
    d.metin(kSol, kSag - kSol, QStringLiteral("İmalat Fişi"), true);
    d.metin(400, kSag - 400, b.firma, true, true);
    d.satirAtla(2);
    const QString etiketler[5] = {QStringLiteral("İşlem Tarihi"), QStringLiteral("Evrak No"), QStringLiteral("Açıklama"),
                                  QStringLiteral("Kaynak Depo"), QStringLiteral("İmalat Deposu")};
    const QString degerler[5] = {b.tarih.toString(QStringLiteral("dd.MM.yyyy")), b.evrakNo, b.aciklama, b.kaynakDepo,
                                 b.imalatDeposu};
    for (int i = 0; i < 5; ++i) {
        d.metin(kSol, 110, etiketler[i], true);
        d.metin(kSol + 115, 400, degerler[i]);
        d.satirAtla();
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
            d.yerAc(1);
            for (int c = 0; c < 6 && c < s.size(); ++c)
                d.metin(kSutunSol[c], kSutunEni[c], s.at(c), false, c >= 3);
            d.satirAtla();
        }
        d.yerAc(1);
        d.metin(kSutunSol[3], kSutunEni[3], b.miktarToplami[taraf], true, true);
        d.metin(kSutunSol[5], kSutunEni[5], b.tutarToplami[taraf], true, true);
        d.satirAtla(2);
    }
    for (int i = 0; i < d.sayfalar.size(); ++i) {
        d.sayfalar[i].append({652, kAlt + 20, 45, QStringLiteral("Sayfa No"), true, false});
        d.sayfalar[i].append({700, kAlt + 20, 40, QString::number(i + 1), false, false});
    }
    return d.sayfalar;
}

void sayfaCiz(QPainter& p, const QList<SayfaMetni>& sayfa)
{
    QFont yazi(QStringLiteral("Arial"), 8);
    for (const SayfaMetni& m : sayfa) {
        yazi.setBold(m.kalin);
        p.setFont(yazi);
        const QRect kutu(m.x, m.y, m.genislik, kSatir);
        p.drawText(kutu, (m.sagaYasli ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, m.metin);
    }
}

void imalatFisiOnizle(const ImalatFisiBaskisi& b, QWidget* sahip)
{
    const QList<QList<SayfaMetni>> sayfalar = imalatFisiSayfalari(b);
    const ui::ShownDialog gosterilen{QStringLiteral("onizleme"), QStringLiteral("İmalat Fişi"),
                                     QStringLiteral("%1 giriş, %2 çıkış, %3 sayfa")
                                         .arg(b.satirlar[0].size()).arg(b.satirlar[1].size()).arg(sayfalar.size()),
                                     {}};
    if (ui::DialogSeam::instance().note(gosterilen) || !ui::canShowWindows())
        return;
    QPrintPreviewDialog pencere(sahip);
    pencere.setWindowTitle(QStringLiteral("İmalat Fişi"));
    pencere.printer()->setPageOrientation(QPageLayout::Portrait);
    QObject::connect(&pencere, &QPrintPreviewDialog::paintRequested, &pencere, [&sayfalar](QPrinter* yazici) {
        QPainter p(yazici);
        const QRect alan = yazici->pageLayout().fullRectPixels(yazici->resolution());
        for (int i = 0; i < sayfalar.size(); ++i) {
            if (i > 0)
                yazici->newPage();
            p.save();
            p.setViewport(alan);
            p.setWindow(0, 0, 794, 1123);
            sayfaCiz(p, sayfalar.at(i));
            p.restore();
        }
    });
    if (auto* w = pencere.findChild<QPrintPreviewWidget*>())
        w->fitInView();
    pencere.showMaximized();
    pencere.exec();
}

} // namespace stock
