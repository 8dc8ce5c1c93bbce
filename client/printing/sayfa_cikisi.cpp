// Printer, PDF and preview jobs of the positioned pages. The printer keeps the user's choice
// of printer; only the paper, margins and title are set per page.
#include "printing/sayfa_cikisi.h"

#include "printing/konumlu_sayfa.h"

#include "ui/can_show_windows.h"
#include "ui/dialog_seam.h"

#include <QCoreApplication>
#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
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

bool SayfaCikisi::yazdir(const KonumluSayfa& sayfa, int sayfaNo)
{
    if (!pdfKlasoru_.isEmpty()) {
        QDir().mkpath(pdfKlasoru_);
        QPdfWriter pdf(QDir(pdfKlasoru_).filePath(QStringLiteral("Evrak-%1.pdf").arg(sayfaNo)));
        pdf.setTitle(QStringLiteral("Evrak"));
        pdf.setResolution(600);
        pdf.setPageLayout(QPageLayout(sayfa.kagit(), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter p;
        if (!p.begin(&pdf))
            return false;
        sayfa.boya(p);
        p.end();
    } else {
        kagidiAyarla(yazici_, sayfa);
        QPainter p;
        if (!p.begin(&yazici_))
            return false;
        sayfa.boya(p);
        p.end();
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
