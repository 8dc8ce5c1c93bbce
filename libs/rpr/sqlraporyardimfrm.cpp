// The help window of the reports, in the report windows' colour and font.
#include "sqlraporyardimfrm.h"

#include "rapor_gorunumu.h"
#include "rapor_kutuphanesi.h"
#include "rpr/rapor_diyaloglari.h"

#include "ui/dialog_seam.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace rpr {

// Shows a report's help lines in a modal window that Enter, Esc and the button all close the same
// way, after the dialog seam has had the chance to take the request over.
Tsqlraporyardimfrm::Tsqlraporyardimfrm(QWidget* sahip, const QStringList& satirlar) : QDialog(sahip)
{
    setObjectName(QStringLiteral("Tsqlraporyardimfrm"));
    setWindowTitle(QStringLiteral("Rapor Yardım"));
    const MetinPenceresi p = metinPenceresiKur(this, satirlar, QStringLiteral("Tamam"));
    Memo1 = p.memo;
    Image1 = p.logo;
    kapat = p.dugme;
    Memo1->setFont(raporYazisi(8, false));
    connect(kapat, &QPushButton::clicked, this, &Tsqlraporyardimfrm::kapatClick);
    resize(460, 320);
}

void Tsqlraporyardimfrm::keyPressEvent(QKeyEvent* olay)
{
    // QDialog itself would turn Esc into a reject; handled here, it gives the same accepted result
    // as the button. Other keys keep the QDialog behaviour.
    if (olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter || olay->key() == Qt::Key_Escape) {
        kapatClick();
        return;
    }
    QDialog::keyPressEvent(olay);
}

void Tsqlraporyardimfrm::kapatClick() { accept(); }

void fonk_yardimgoster(const QStringList* satirlar, const QStringList& ikinci)
{
    // A non-null first list wins even when it is empty; only a null pointer selects the second.
    const QStringList& gosterilen = satirlar ? *satirlar : ikinci;
    ui::DialogAnswer cevap;
    // When the seam intercepts, no window is built, and its answer stays unread because this
    // function has no result to pass on.
    if (ui::DialogSeam::instance().intercept({QLatin1String(tur::yardim), QStringLiteral("Rapor Yardım"), {}, gosterilen},
                                             &cevap))
        return;
    Tsqlraporyardimfrm f(kutuphane().anaPencere, gosterilen);
    f.exec();
}

QStringList raporYardimi(const QStringList& yardim)
{
    return yardim.isEmpty() ? QStringList{QStringLiteral("Rapor için içerik/yardım bilgisi belirtilmemiş")} : yardim;
}

} // namespace rpr
