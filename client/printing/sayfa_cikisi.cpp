// Printer, PDF and preview jobs of the positioned pages. The printer keeps the user's choice
// of printer; only the paper, margins and title are set per page.
#include "printing/sayfa_cikisi.h"

#include "printing/konumlu_sayfa.h"

#include "cups_kuyrugu.h"

#include "ui/can_show_windows.h"
#include "ui/dialog_seam.h"

#include "text/ini_text.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>

namespace printing {
namespace {

// The files print-to-file has written in this run of the program. A bulk print starts every
// document at page 1 again: a later document's pages go to the next free names beside the chosen
// file instead of over an earlier document's pages.
QSet<QString>& yazilanDosyalar()
{
    static QSet<QString> dosyalar;
    return dosyalar;
}

// Page n of a print to the chosen file: the file itself for page 1, "<ad>-<n>.<uzantı>" beside it.
QString sayfaDosyasi(const QFileInfo& secilen, int n)
{
    if (n <= 1)
        return secilen.filePath();
    return secilen.dir().filePath(secilen.completeBaseName() + QStringLiteral("-%1").arg(n) +
                                  (secilen.suffix().isEmpty() ? QString() : u'.' + secilen.suffix()));
}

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
    const QSettings ayar(dosya, QSettings::IniFormat);
    pdfKlasoru_ = text::iniText(ayar, QStringLiteral("Yazdirma/PdfKlasoru"));
    kuyruk_ = text::iniText(ayar, QStringLiteral("Yazdirma/Yazici"));
}

// The page as a PDF file of its own paper; false with the reason when it cannot be written.
bool SayfaCikisi::pdfYaz(const KonumluSayfa& sayfa, const QString& dosya, QString* hata)
{
    QPdfWriter pdf(dosya);
    pdf.setTitle(QStringLiteral("Evrak"));
    pdf.setResolution(600);
    pdf.setPageLayout(QPageLayout(sayfa.kagit(), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter p;
    if (p.begin(&pdf)) {
        sayfa.boya(p);
        if (p.end() && QFileInfo(dosya).size())
            return true;
    }
    if (hata)
        *hata = QStringLiteral("Dosya yazılamadı: ") + dosya;
    return false;
}

bool SayfaCikisi::yazdir(const KonumluSayfa& sayfa, int sayfaNo, QString* hata)
{
    const auto hataVer = [hata](const QString& metin) {
        if (hata)
            *hata = metin;
        return false;
    };
    if (!pdfKlasoru_.isEmpty()) {
        // The next free number, so an earlier print's file stays (page 1 of a first print: Evrak-1).
        QString dosya;
        for (int n = sayfaNo; dosya.isEmpty() || QFileInfo::exists(dosya); ++n)
            dosya = QDir(pdfKlasoru_).filePath(QStringLiteral("Evrak-%1.pdf").arg(n));
        if (!QDir().mkpath(pdfKlasoru_))
            return hataVer(QStringLiteral("Klasör açılamadı: ") + pdfKlasoru_);
        if (!pdfYaz(sayfa, dosya, hata))
            return false;
    } else if (kuyruk_.isEmpty() && yazici_.outputFormat() == QPrinter::PdfFormat) {
        // Without a printer Qt falls back to a PDF printer with no file, which prints nowhere.
        const QString secilen = yazici_.outputFileName();
        if (secilen.isEmpty())
            return hataVer(QStringLiteral("Yazıcı bulunamadı"));
        // Printing to the file the printer dialog named: each page is a job of its own, so a later
        // page goes to a file of its own beside it ("Evrak-2.pdf") instead of over the first, and
        // a page whose name an earlier document of this run took goes to the next free one.
        const QFileInfo bilgi(secilen);
        QString ad = sayfaDosyasi(bilgi, sayfaNo);
        for (int n = qMax(sayfaNo, 2); yazilanDosyalar().contains(ad) && QFileInfo::exists(ad); ++n)
            ad = sayfaDosyasi(bilgi, n);
        yazici_.setOutputFileName(ad);
        QPainter p;
        kagidiAyarla(yazici_, sayfa);
        const bool acildi = p.begin(&yazici_);
        if (acildi)
            sayfa.boya(p);
        const bool bitti = acildi && p.end() && yazici_.printerState() != QPrinter::Error
                           && yazici_.printerState() != QPrinter::Aborted;
        yazici_.setOutputFileName(secilen);
        if (!acildi)
            return hataVer(QStringLiteral("Yazıcı açılamadı: ") + ad);
        if (!bitti)
            return hataVer(QStringLiteral("Yazıcı işi tamamlayamadı: ") + ad);
        yazilanDosyalar().insert(ad);
    } else {
        // A printer queue: the page goes as a PDF through libcups, whose answer tells whether the
        // queue took the job (a job handed over by Qt's own print engine reports nothing back).
        const QString ad = kuyruk_.isEmpty() ? yazici_.printerName() : kuyruk_;
        if (ad.isEmpty())
            return hataVer(QStringLiteral("Yazıcı bulunamadı"));
        QTemporaryDir gecici;
        const QString dosya = gecici.filePath(QStringLiteral("Evrak.pdf"));
        if (!gecici.isValid() || !pdfYaz(sayfa, dosya, hata))
            return gecici.isValid() ? false : hataVer(QStringLiteral("Geçici dosya açılamadı"));
        QString neden;
        if (!core::cupsKuyrugunaGonder(ad, dosya, QStringLiteral("Evrak"), &neden, yazici_.copyCount()))
            return hataVer(neden);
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
    // Printed by Qt, the page would bypass the queue's answer, the copies and the checks of a
    // print, and the document would not count as printed.
    const QString yazdir = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction* a : d->findChildren<QAction*>())
        if (a->text() == yazdir) {
            QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
            QObject::connect(a, &QAction::triggered, d.get(), &QDialog::accept);
        }
    return d;
}

bool SayfaCikisi::onizle(const KonumluSayfa& sayfa, int sayfaNo)
{
    ui::DialogAnswer cevap;
    if (ui::DialogSeam::instance().intercept({QStringLiteral("onizleme"), QStringLiteral("Evrak"), QString::number(sayfaNo), {}},
                                             &cevap))
        return !cevap.useDefault && cevap.result == QDialog::Accepted;
    if (!ui::canShowWindows())
        return false;
    auto d = onizlemePenceresi(yazici_, sayfa, sahip_);
    return d->exec() == QDialog::Accepted;
}

} // namespace printing
