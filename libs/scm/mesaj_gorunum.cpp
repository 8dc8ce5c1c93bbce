// Building blocks of the message boxes' look, shared by the information, self-closing and
// confirmation boxes.
#include "mesaj_gorunum.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <algorithm>

namespace scm {

// Supplies the frame, icon, label and measurements from which a message box is put together. The
// frames get no layout, so the box sets the geometry of the returned inner panel and of its
// parent, the bordered outer frame.
QWidget* mesajCercevesi(QWidget* pencere)
{
    pencere->setWindowFlag(Qt::FramelessWindowHint, true);
    auto* dis = new QFrame(pencere);
    dis->setObjectName(QStringLiteral("Panel1"));
    dis->setStyleSheet(QStringLiteral("#Panel1{border:2px solid #404040;}"));
    auto* ic = new QFrame(dis);
    ic->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ic->setObjectName(QStringLiteral("Panel2"));
    return ic;
}

QLabel* mesajResmi(QWidget* ust, QStyle::StandardPixmap simge, const char* ad)
{
    auto* l = new QLabel(ust);
    l->setObjectName(QLatin1String(ad));
    l->setPixmap(QApplication::style()->standardIcon(simge).pixmap(32, 32));
    l->setFixedSize(32, 32);
    return l;
}

QLabel* mesajEtiketi(QWidget* ust)
{
    auto* l = new QLabel(ust);
    l->setObjectName(QStringLiteral("Label1"));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    // Markup in a message is shown literally.
    l->setTextFormat(Qt::PlainText);
    return l;
}

int mesajiYerlestir(QLabel* etiket, const QString& mesaj, int kenar)
{
    // Wrapping is switched off first so that adjustSize measures the text's natural width.
    etiket->setWordWrap(false);
    etiket->setText(mesaj);
    etiket->adjustSize();
    if (mesaj.isEmpty())
        etiket->resize(0, etiket->height());
    const QScreen* ekran = QGuiApplication::primaryScreen();
    // On a screen 1920 wide with kenar 120 the text wraps beyond 1800; without a screen the limit
    // is 0 and wrapping is skipped.
    const int enGenis = ekran ? ekran->geometry().width() - kenar : 0;
    if (enGenis > 0 && etiket->width() > enGenis) {
        etiket->setWordWrap(true);
        etiket->resize(enGenis, etiket->heightForWidth(enGenis));
    }
    // Returns only the height beyond one line: a label 48 high with a 16-pixel font gives 32.
    return std::max(0, etiket->height() - etiket->fontMetrics().height());
}

int ekranSolu(int genislik)
{
    // A box 400 wide on a 1920 screen starts at 760.
    QScreen* ekran = QGuiApplication::primaryScreen();
    return ekran ? (ekran->geometry().width() - genislik) / 2 : 0;
}

} // namespace scm
