// The plain message box through the dialog seam; shown only where windows can be shown.
#include "duz_mesaj.h"

#include "ui/can_show_windows.h"
#include "ui/dialog_seam.h"

#include <QApplication>
#include <QMessageBox>

void duz_mesaj(const QString& metin)
{
    const QString baslik = QCoreApplication::applicationName();
    ui::DialogAnswer cevap;
    if (ui::DialogSeam::instance().intercept({QStringLiteral("mesaj"), baslik, metin, {}}, &cevap))
        return;
    if (ui::canShowWindows())
        QMessageBox::information(QApplication::activeWindow(), baslik, metin);
}
