// Window settings and text helpers of the library; translucency and stay-on-top are asked of
// the window system, which may ignore them (the setting is kept and the dialog still works).
#include "pencere.h"

#include "scm_durum.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace scm {

void pencere_hazirla(QWidget* pencere)
{
    const int seviye = durum().transparan;
    pencere->setWindowOpacity(seviye >= 1 && seviye <= 254 ? seviye / 255.0 : 1.0);
    if (!durum().taskbarGoster)
        pencere->setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

QString alan_al(const QString& metin, int n, QChar ayirici)
{
    QString kalan = metin;
    for (int i = 1; i < n; ++i) {
        const int p = kalan.indexOf(ayirici);
        if (p < 0)
            break;
        kalan = kalan.mid(p + 1);
    }
    const int p = kalan.indexOf(ayirici);
    return p < 0 ? kalan : kalan.left(p);
}

int metin_genislik(const QString& metin)
{
    QFont f(QStringLiteral("Arial"), 8);
    f.setBold(true);
    return QFontMetrics(f).horizontalAdvance(metin);
}

void ekranOrtala(QWidget* pencere)
{
    QScreen* ekran = pencere->screen() ? pencere->screen() : QGuiApplication::primaryScreen();
    if (!ekran)
        return;
    const QRect alan = ekran->geometry();
    pencere->move(alan.x() + (alan.width() - pencere->width()) / 2,
                  alan.y() + (alan.height() - pencere->height()) / 2);
}

} // namespace scm
