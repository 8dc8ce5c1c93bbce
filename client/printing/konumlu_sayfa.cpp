// The positioned page: text widths measured at 96 dots per inch, so a label's box is in layout
// units whatever the printer's resolution; painting scales the boxes to the device.
#include "printing/konumlu_sayfa.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageSize>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace printing {
namespace {

// A 96 dpi device to measure on.
const QPaintDevice& olcuYuzeyi()
{
    static const QImage yuzey = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(3780);
        i.setDotsPerMeterY(3780);
        return i;
    }();
    return yuzey;
}

} // namespace

int KonumluSayfa::puntoBul(int kod) { return kod >= 0 && kod <= 5 ? 7 + kod : 8; }

QFont KonumluSayfa::yazi() const
{
    QFont f(QStringLiteral("Liberation Mono")); // metric twin of Courier New
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSize(punto_);
    return f;
}

QPageSize KonumluSayfa::kagit() const
{
    return QPageSize(QSizeF(kGenislikMm, boyMm_), QPageSize::Millimeter, QStringLiteral("Evrak"), QPageSize::ExactMatch);
}

QSize KonumluSayfa::birimBoyutu() const
{
    return QSize(int(std::lround(kGenislikMm / kBirimMm)), int(std::lround(boyMm_ / kBirimMm)));
}

void KonumluSayfa::etiket(const QString& metin, int x, int y, bool butun)
{
    if (metin.isEmpty())
        return;
    const QFontMetricsF fm(yazi(), const_cast<QPaintDevice*>(&olcuYuzeyi()));
    const QStringList satirlar = metin.split(u'\n');
    qreal en = 0;
    for (const QString& s : satirlar)
        en = std::max(en, fm.horizontalAdvance(s));
    metinler_ << YerlesikMetin{metin, QRect(x, y, int(std::ceil(en)), int(std::ceil(fm.height() * satirlar.size()))), false,
                               false, butun};
}

void KonumluSayfa::kutu(const QString& metin, const QRect& alan, bool sagaYasli, bool sarmali)
{
    if (alan.width() <= 0 || metin.isEmpty())
        return;
    metinler_ << YerlesikMetin{metin, alan, sagaYasli, sarmali};
}

YerlesikMetin KonumluSayfa::bul(const QString& metin) const
{
    for (const YerlesikMetin& m : metinler_)
        if (m.metin == metin)
            return m;
    return {};
}

QStringList KonumluSayfa::yazilar() const
{
    QStringList r;
    for (const YerlesikMetin& m : metinler_)
        r << m.metin;
    return r;
}

// A text is drawn from its box's left edge, or ending at its right edge when right-aligned. A
// label runs over its box when wider; a wrapping box clips what does not fit, so a number wider
// than its right-aligned column loses digits at the column's edge (a code or name cut by its
// column prints as the layout says). Wrapped texts of several words are not judged: a number
// never holds a blank inside. A text that must print whole is judged by every letter.
QStringList KonumluSayfa::kagittanTasanSayilar() const
{
    const QFontMetricsF fm(yazi(), const_cast<QPaintDevice*>(&olcuYuzeyi()));
    const int en = birimBoyutu().width();
    QStringList r;
    for (const YerlesikMetin& m : metinler_) {
        for (const QString& satir : m.metin.split(u'\n')) {
            if (m.sarmali && satir.trimmed().contains(u' '))
                continue;
            const qreal sol = m.sagaYasli ? m.alan.right() + 1 - fm.horizontalAdvance(satir) : m.alan.x();
            const bool sayiKutusu = m.sarmali && m.sagaYasli; // clipped at its box; a left-aligned box is a text's
            const qreal solSinir = sayiKutusu ? std::max(0, m.alan.x()) : 0;
            const qreal sagSinir = sayiKutusu ? std::min(en, m.alan.right() + 1) : en;
            bool kesik = false;
            for (qsizetype i = 0; i < satir.size() && !kesik; ++i) {
                const qreal x0 = sol + fm.horizontalAdvance(satir.left(i)), x1 = sol + fm.horizontalAdvance(satir.left(i + 1));
                const bool sayilir = m.butun ? !satir.at(i).isSpace() : satir.at(i).isDigit();
                kesik = sayilir && (x0 < solSinir - 0.5 || x1 > sagSinir + 0.5);
            }
            if (kesik)
                r << satir.simplified();
        }
    }
    return r;
}

QStringList KonumluSayfa::kagidinAltindakiSayilar() const
{
    const QFontMetricsF fm(yazi(), const_cast<QPaintDevice*>(&olcuYuzeyi()));
    const int boy = birimBoyutu().height();
    QStringList r;
    for (const YerlesikMetin& m : metinler_) {
        const QStringList satirlar = m.metin.split(u'\n');
        for (qsizetype i = 0; i < satirlar.size(); ++i) {
            const QString& satir = satirlar[i];
            const bool sayilir = m.butun ? !satir.trimmed().isEmpty()
                                         : std::any_of(satir.begin(), satir.end(), [](QChar c) { return c.isDigit(); });
            // A line's digits and letters stand above its baseline: the room below it (the
            // font's descent, in 12 pt more than a row's 17 units hold) may fall past the edge.
            if (sayilir && m.alan.y() + i * fm.height() + fm.ascent() > boy + 0.5)
                r << satir.simplified();
        }
    }
    return r;
}

void KonumluSayfa::boya(QPainter& painter) const
{
    const QPaintDevice* aygit = painter.device();
    const qreal sx = aygit->logicalDpiX() / 96.0, sy = aygit->logicalDpiY() / 96.0;
    painter.save();
    painter.setFont(yazi());
    painter.setPen(Qt::black);
    for (const YerlesikMetin& m : metinler_) {
        const QRectF r(m.alan.x() * sx, m.alan.y() * sy, m.alan.width() * sx, m.alan.height() * sy);
        int bayrak = (m.sagaYasli ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;
        bayrak |= m.sarmali ? Qt::TextWordWrap : Qt::TextDontClip;
        painter.drawText(r, bayrak, m.metin);
    }
    painter.restore();
}

} // namespace printing
