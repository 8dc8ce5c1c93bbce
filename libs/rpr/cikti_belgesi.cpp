// Output of the laid-out pages: painting on any device, page pictures, PDF through QPdfWriter and
// our HTML writer (positioned items per page, the two logo pictures beside the file).
#include "cikti_sayfasi.h"

#include "rapor_gorunumu.h"

#include "grid/number_font.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace rpr {
namespace {

// A text's font; a right-aligned number wider than its box gets a smaller one that holds it,
// since its leading digits cut off at the box's left edge would read as another value.
QFont ogeYazisi(const CiktiOgesi& o)
{
    const QFont yazi = raporYazisi(o.punto, o.kalin);
    return o.hizalama & Qt::AlignRight ? grid::numberFont(yazi, o.metin, o.alan.width()) : yazi;
}

// The text a box prints: one wider than its box, also in a number's smaller size, ends with "…"
// where it is cut, on the page, in the PDF and in the HTML copy alike.
QString basilanMetin(const CiktiOgesi& o, const QFont& yazi) { return grid::cellText(yazi, o.metin, o.alan.width()); }

void ogeCiz(QPainter& r, const CiktiOgesi& o)
{
    switch (o.tur) {
    case CiktiOgesi::Metin: {
        const QFont yazi = ogeYazisi(o);
        r.setFont(yazi);
        r.drawText(o.alan, int(o.hizalama) | Qt::TextSingleLine, basilanMetin(o, yazi));
        break;
    }
    case CiktiOgesi::Cizgi:
        r.fillRect(o.alan, Qt::black);
        break;
    case CiktiOgesi::Resim:
        if (o.metin == QLatin1String("veltlogo"))
            r.drawImage(o.alan, urunLogosu());
        break; // the firm logo place stays empty
    }
}

QPageLayout a4Duzeni(bool yatay)
{
    return QPageLayout(QPageSize(QPageSize::A4), yatay ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

QString htmlOgesi(const CiktiOgesi& o)
{
    const QString yer = QStringLiteral("position:absolute;left:%1px;top:%2px;width:%3px;height:%4px;")
                            .arg(o.alan.x()).arg(o.alan.y()).arg(o.alan.width()).arg(o.alan.height());
    switch (o.tur) {
    case CiktiOgesi::Cizgi:
        return QStringLiteral("<div style=\"%1background:#000\"></div>\n").arg(yer);
    case CiktiOgesi::Resim:
        return QStringLiteral("<img style=\"%1\" src=\"%2.jpg\" alt=\"\">\n").arg(yer, o.metin);
    case CiktiOgesi::Metin:
        break;
    }
    const Qt::Alignment h = o.hizalama & Qt::AlignHorizontal_Mask;
    const char* yon = h & Qt::AlignRight ? "right" : h & Qt::AlignHCenter ? "center" : "left";
    const QFont yazi = ogeYazisi(o);
    // The browser's own ellipsis too, where its font is wider than the one the text was cut for.
    return QStringLiteral("<div style=\"%1overflow:hidden;white-space:nowrap;text-overflow:ellipsis;font:%2 %3px Arial;"
                          "text-align:%4;line-height:%5px\">%6</div>\n")
        .arg(yer, o.kalin ? QStringLiteral("bold") : QStringLiteral("normal"))
        .arg(yazi.pixelSize())
        .arg(QLatin1String(yon))
        .arg(o.alan.height())
        .arg(basilanMetin(o, yazi).toHtmlEscaped());
}

bool resimYaz(const QImage& resim, const QString& dosya, QString* hata)
{
    if (resim.save(dosya, "JPG"))
        return true;
    *hata = dosya + QStringLiteral(" yazılamadı");
    return false;
}

} // namespace

QImage urunLogosu()
{
    QImage r(64, 18, QImage::Format_RGB32);
    r.fill(Qt::white);
    QPainter p(&r);
    p.setFont(raporYazisi(12, true));
    p.setPen(QColor(0, 51, 153));
    p.drawText(r.rect(), Qt::AlignCenter, QStringLiteral("VELT"));
    return r;
}

QImage firmaLogosu()
{
    QImage r(96, 55, QImage::Format_RGB32);
    r.fill(Qt::white);
    return r;
}

void sayfaCiz(QPainter& ressam, const CiktiBelgesi& belge, int sayfa, double olcek)
{
    ressam.save();
    ressam.scale(olcek, olcek);
    ressam.setPen(Qt::black);
    for (const CiktiOgesi& o : belge.sayfalar.value(sayfa))
        ogeCiz(ressam, o);
    ressam.restore();
}

QImage sayfaResmi(const CiktiBelgesi& belge, int sayfa)
{
    const QSize boyut = a4Duzeni(belge.yatay).fullRectPixels(96).size();
    QImage resim(boyut, QImage::Format_RGB32);
    resim.fill(Qt::white);
    QPainter p(&resim);
    const int kenar = qRound(mmPiksel(kKenarMm));
    p.translate(kenar, kenar);
    sayfaCiz(p, belge, sayfa, 1.0);
    return resim;
}

bool sayfalariBas(QPagedPaintDevice* cihaz, const CiktiBelgesi& belge)
{
    cihaz->setPageLayout(a4Duzeni(belge.yatay));
    QPainter p;
    if (!p.begin(cihaz))
        return false;
    const double olcek = cihaz->logicalDpiX() / 96.0;
    const double kenar = mmPiksel(kKenarMm) * olcek;
    for (int i = 0; i < belge.sayfalar.size(); ++i) {
        if (i > 0 && !cihaz->newPage())
            return false;
        p.save();
        p.translate(kenar, kenar);
        sayfaCiz(p, belge, i, olcek);
        p.restore();
    }
    return p.end();
}

bool pdfYaz(const CiktiBelgesi& belge, const QString& dosya, QString* hata)
{
    QFile hedef(dosya);
    if (!hedef.open(QIODevice::WriteOnly)) {
        *hata = hedef.errorString();
        return false;
    }
    bool tamam = false;
    {
        QPdfWriter yazici(&hedef);
        yazici.setResolution(300);
        yazici.setCreator(QStringLiteral("VELT_RPR"));
        tamam = sayfalariBas(&yazici, belge);
    }
    hedef.close();
    if (!tamam || hedef.error() != QFileDevice::NoError) {
        *hata = hedef.error() != QFileDevice::NoError ? hedef.errorString() : QStringLiteral("Sayfa çizilemedi");
        hedef.remove();
        return false;
    }
    return true;
}

bool htmlYaz(const CiktiBelgesi& belge, const QString& dosya, QString* hata)
{
    QString html = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title></head>\n"
                                  "<body style=\"margin:0;background:#fff;color:#000\">\n")
                       .arg(belge.metinler().value(1).toHtmlEscaped());
    const int kenar = qRound(mmPiksel(kKenarMm));
    for (const QList<CiktiOgesi>& sayfa : belge.sayfalar) {
        html += QStringLiteral("<div style=\"position:relative;width:%1px;height:%2px;margin:%3px;"
                               "page-break-after:always\">\n")
                    .arg(belge.alan.width()).arg(belge.alan.height()).arg(kenar);
        for (const CiktiOgesi& o : sayfa)
            html += htmlOgesi(o);
        html += QStringLiteral("</div>\n");
    }
    html += QStringLiteral("</body></html>\n");
    QFile hedef(dosya);
    if (!hedef.open(QIODevice::WriteOnly) || hedef.write(html.toUtf8()) < 0 || !hedef.flush()) {
        *hata = hedef.errorString();
        hedef.remove();
        return false;
    }
    hedef.close();
    const QDir klasor = QFileInfo(dosya).absoluteDir();
    return resimYaz(firmaLogosu(), klasor.filePath(QStringLiteral("firmalogo.jpg")), hata)
           && resimYaz(urunLogosu(), klasor.filePath(QStringLiteral("veltlogo.jpg")), hata);
}

} // namespace rpr
