// The preview window: a read-only text view without wrapping, sized to the page's width.
#include "printing/metin_onizleme.h"

#include "ui/can_show_windows.h"
#include "ui/dialog_seam.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace printing {

// The widgets are children of the dialog and are deleted with it; the row `alt` has no parent
// until dikey->addLayout takes it over. The lines are only joined by newlines here, so an empty
// list gives an empty view.
MetinOnizleme::MetinOnizleme(const QStringList& satirlar, int sayfaNo, int sayfaGenisligi, QWidget* sahip)
    : QDialog(sahip)
{
    setObjectName(QStringLiteral("MetinOnizleme"));
    setWindowTitle(QStringLiteral("Evrak"));
    metin = new QPlainTextEdit(this);
    metin->setReadOnly(true);
    metin->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont yazi(QStringLiteral("Courier New"), 10);
    yazi.setStyleHint(QFont::Monospace);
    yazi.setFixedPitch(true);
    metin->setFont(yazi);
    metin->setPlainText(satirlar.join(u'\n'));
    auto* sayfa = new QLabel(QStringLiteral("Sayfa %1").arg(sayfaNo), this);
    auto* kapat = new QPushButton(QStringLiteral("Kapat [Esc]"), this);
    connect(kapat, &QPushButton::clicked, this, &QDialog::accept);
    auto* alt = new QHBoxLayout;
    alt->addWidget(sayfa);
    alt->addStretch(1);
    alt->addWidget(kapat);
    auto* dikey = new QVBoxLayout(this);
    dikey->addWidget(metin, 1);
    dikey->addLayout(alt);
    const QFontMetrics olcu(yazi);
    // Measured with the view's own font, four characters and 40 pixels wider than the page: 80
    // columns give 84 letters M plus 40 pixels. A width below 40, zero included, counts as 40.
    resize(olcu.horizontalAdvance(QString(std::max(40, sayfaGenisligi) + 4, u'M')) + 40, 720);
}

void MetinOnizleme::onizle(const QStringList& satirlar, int sayfaNo, int sayfaGenisligi, QWidget* sahip)
{
    ui::DialogAnswer cevap;
    // The seam is asked before the window check, so it can take the preview even where no window
    // may open; its answer is not read.
    if (ui::DialogSeam::instance().intercept(
            {QStringLiteral("onizleme"), QStringLiteral("Evrak"), QString::number(sayfaNo), satirlar}, &cevap))
        return;
    if (!ui::canShowWindows())
        return;
    MetinOnizleme d(satirlar, sayfaNo, sayfaGenisligi, sahip);
    d.exec();
}

} // namespace printing
