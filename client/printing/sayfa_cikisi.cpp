// Printer, PDF and preview jobs of the positioned pages. The printer keeps the user's choice
// of printer; only the paper, margins and title are set per page.
#include "printing/sayfa_cikisi.h"

#include "printing/konumlu_sayfa.h"

#include "ui/can_show_windows.h"
#include "ui/dialog_seam.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSettings>

namespace printing {
namespace {

void kagidiAyarla(QPrinter& yazici, const KonumluSayfa& sayfa)
{
    yazici.setDocName(QStringLiteral("Evrak"));
    yazici.setFullPage(true);
    yazici.setPageLayout(QPageLayout(sayfa.kagit(), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

} // namespace

SayfaCikisi::SayfaCikisi(QPrinter& yazici, QWidget* sahip, const QString& ayarDosyasi) : yazici_(yazici), sahip_(sahip)
{
    const QString dosya = ayarDosyasi.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/VELTEntegre.ini")
                                                : ayarDosyasi;
    pdfKlasoru_ = QSettings(dosya, QSettings::IniFormat).value(QStringLiteral("Yazdirma/PdfKlasoru")).toString();
}

bool SayfaCikisi::yazdir(const KonumluSayfa& sayfa, int sayfaNo, QString* hata)
{
    const auto hataVer = [hata](const QString& metin) {
        if (hata)
            *hata = metin;
        return false;
    };
    QPainter p;
    if (!pdfKlasoru_.isEmpty()) {
        // The next free number, so an earlier print's file stays (page 1 of a first print: Evrak-1).
        QString dosya;
        for (int n = sayfaNo; dosya.isEmpty() || QFileInfo::exists(dosya); ++n)
            dosya = QDir(pdfKlasoru_).filePath(QStringLiteral("Evrak-%1.pdf").arg(n));
        if (!QDir().mkpath(pdfKlasoru_))
            return hataVer(QStringLiteral("Klasör açılamadı: ") + pdfKlasoru_);
        QPdfWriter pdf(dosya);
        pdf.setTitle(QStringLiteral("Evrak"));
        pdf.setResolution(600);
        pdf.setPageLayout(QPageLayout(sayfa.kagit(), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        if (!p.begin(&pdf))
            return hataVer(QStringLiteral("Dosya yazılamadı: ") + dosya);
        sayfa.boya(p);
        if (!p.end() || !QFileInfo(dosya).size())
            return hataVer(QStringLiteral("Dosya yazılamadı: ") + dosya);
    } else {
        // Without a printer Qt falls back to a PDF printer with no file, which prints nowhere.
        const bool pdf = yazici_.outputFormat() == QPrinter::PdfFormat;
        const QString ad = pdf ? yazici_.outputFileName() : yazici_.printerName();
        const QPrinterInfo bilgi = pdf ? QPrinterInfo() : QPrinterInfo::printerInfo(ad);
        if (ad.isEmpty() || (!pdf && bilgi.isNull()))
            return hataVer(QStringLiteral("Yazıcı bulunamadı") + (ad.isEmpty() ? QString() : QStringLiteral(": ") + ad));
        if (!pdf && bilgi.state() == QPrinter::Error)
            return hataVer(QStringLiteral("Yazıcı iş kabul etmiyor: ") + ad);
        kagidiAyarla(yazici_, sayfa);
        if (!p.begin(&yazici_))
            return hataVer(QStringLiteral("Yazıcı açılamadı: ") + ad);
        sayfa.boya(p);
        if (!p.end() || yazici_.printerState() == QPrinter::Error || yazici_.printerState() == QPrinter::Aborted)
            return hataVer(QStringLiteral("Yazıcı işi tamamlayamadı: ") + ad);
    }
    ++gonderilen_;
    return true;
}

std::unique_ptr<QPrintPreviewDialog> SayfaCikisi::onizlemePenceresi(QPrinter& yazici, const KonumluSayfa& sayfa,
                                                                    QWidget* sahip)
{
    kagidiAyarla(yazici, sayfa);
    auto d = std::make_unique<QPrintPreviewDialog>(&yazici, sahip);
    d->setWindowTitle(QStringLiteral("Evrak"));
    d->setWindowState(Qt::WindowMaximized);
    QObject::connect(d.get(), &QPrintPreviewDialog::paintRequested, d.get(), [&sayfa](QPrinter* p) {
        QPainter boyaci(p);
        sayfa.boya(boyaci);
    });
    return d;
}

void SayfaCikisi::onizle(const KonumluSayfa& sayfa, int sayfaNo)
{
    ui::DialogAnswer cevap;
    if (ui::DialogSeam::instance().intercept({QStringLiteral("onizleme"), QStringLiteral("Evrak"), QString::number(sayfaNo), {}},
                                             &cevap))
        return;
    if (!ui::canShowWindows())
        return;
    auto d = onizlemePenceresi(yazici_, sayfa, sahip_);
    d->exec();
}

} // namespace printing
