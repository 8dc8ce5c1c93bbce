// The SQL text window of the reports: fixed size, centred, the lines without wrapping.
#include "sqlraporkodfrm.h"

#include "rapor_gorunumu.h"
#include "rapor_kutuphanesi.h"
#include "rpr/rapor_diyaloglari.h"

#include "ui/dialog_seam.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace rpr {

// Shows SQL text read-only under a caption chosen by the caller, in a modal window of fixed size.
// metinPenceresiKur builds the common parts and the constructor then sets the memo up for code;
// fonk_sqlkodgoster picks the list and goes through the dialog seam before it opens the window.
Tsqlraporkodfrm::Tsqlraporkodfrm(QWidget* sahip, const QString& baslik, const QStringList& satirlar) : QDialog(sahip)
{
    setObjectName(QStringLiteral("Tsqlraporkodfrm"));
    setWindowTitle(baslik);
    const MetinPenceresi p = metinPenceresiKur(this, satirlar, QStringLiteral("Kapat"));
    Memo1 = p.memo;
    Image1 = p.logo;
    kapat = p.dugme;
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The size is in pixels: 8 points at 96 dpi are 8 * 96 / 72 = 10.67, rounded to 11.
    QFont yazi(QStringLiteral("Courier New"));
    yazi.setPixelSize(11);
    yazi.setBold(false);
    Memo1->setFont(yazi);
    connect(kapat, &QPushButton::clicked, this, &Tsqlraporkodfrm::kapatClick);
    setFixedSize(640, 420);
}

void Tsqlraporkodfrm::kapatClick() { accept(); }

void fonk_sqlkodgoster(const QString& baslik, const QStringList* satirlar, const QStringList& ikinci)
{
    // Only a null pointer selects the second list; an empty first list is shown as it is.
    const QStringList& gosterilen = satirlar ? *satirlar : ikinci;
    ui::DialogAnswer cevap;
    if (ui::DialogSeam::instance().intercept({QLatin1String(tur::sqlkod), baslik, {}, gosterilen}, &cevap))
        return;
    Tsqlraporkodfrm f(kutuphane().anaPencere, baslik, gosterilen);
    f.exec();
}

} // namespace rpr
