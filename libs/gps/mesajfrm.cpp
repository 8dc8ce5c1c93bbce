// The critical message box: laid out around its one-line text, centred on the screen, closed by
// Enter or its button.
#include "mesajfrm.h"

#include "library_state.h"
#include "ui/dialog_seam.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace gps {

// Builds a fixed layout from the measured width of the message, with no layout manager, so the
// positions depend on one another. mesaj_goster is the way in: it asks the dialog seam first and
// otherwise runs the box modally on the stack, parented to the host's window when there is one.
// The button's click ends the dialog through accept.
Tmesajfrm::Tmesajfrm(const QString& mesaj, QWidget* ebeveyn)
    : QDialog(ebeveyn, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , Label1(new QLabel(mesaj, this))
    , Image1(new QLabel(this))
    , btn_tamam(new QPushButton(QStringLiteral("Tamam (ENTER)"), this))
{
    setWindowTitle(QStringLiteral("Başarısız..."));
    setAutoFillBackground(true);
    QFont yazi(QStringLiteral("Arial"), 10, QFont::Bold);
    Label1->setFont(yazi);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));

    const int metin = QFontMetrics(yazi).horizontalAdvance(mesaj);
    // At least 200, so that the button fits under a short text: text 50 wide gives 200, text 300
    // wide gives 420.
    const int genislik = std::max(metin + 120, 200);
    resize(genislik, 110);
    Image1->setGeometry(35, 14, 32, 32);
    Label1->setGeometry(75, 20, metin + 10, 20);
    auto* cizgi = new QFrame(this);
    cizgi->setFrameShape(QFrame::HLine);
    cizgi->setGeometry(4, 58, genislik - 8, 2);
    btn_tamam->resize(110, 26);
    btn_tamam->move((genislik - btn_tamam->width()) / 2 - 2, 72);
    // The default button is the one Enter presses in a dialog.
    btn_tamam->setDefault(true);
    connect(btn_tamam, &QPushButton::clicked, this, &QDialog::accept);
    // Qt style sheets write the "::" of a namespaced class as "--".
    setStyleSheet(QStringLiteral("gps--Tmesajfrm { border: 1px solid #7a7a7a; }"));

    if (const QScreen* ekran = QGuiApplication::primaryScreen())
        move((ekran->geometry().width() - width()) / 2, (ekran->geometry().height() - height()) / 2);
}

void mesaj_goster(const QString& mesaj)
{
    // Required by the call but not read, since a box with one button has no choice to report.
    ui::DialogAnswer cevap;
    if (ui::DialogSeam::instance().intercept({QStringLiteral("hata"), QStringLiteral("Başarısız..."), mesaj, {}},
                                             &cevap))
        return;
    Tmesajfrm f(mesaj, kutuphane().uygulamaPenceresi.data());
    f.exec();
}

} // namespace gps
