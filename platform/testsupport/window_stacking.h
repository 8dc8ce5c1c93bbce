// Test support for runs on a real X server under a window manager: whether one of our windows
// stands above another in the window manager's stacking, read from the root window's list
// (bottom first) with xprop. Header only: the window tests link Qt Widgets.
#pragma once

#include <QGuiApplication>
#include <QProcess>
#include <QStringList>
#include <QWidget>

namespace testsupport {

inline bool underWindowManager() { return QGuiApplication::platformName() == QStringLiteral("xcb"); }

inline bool standsAbove(const QWidget& upper, const QWidget& lower)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    if (!xprop.waitForFinished(5000))
        return false;
    const QString list = QString::fromLatin1(xprop.readAllStandardOutput()).section(u'#', 1);
    QList<WId> order;
    for (const QString& id : list.split(u',', Qt::SkipEmptyParts))
        order << WId(id.trimmed().toULongLong(nullptr, 16));
    const qsizetype u = order.indexOf(upper.winId()), l = order.indexOf(lower.winId());
    return u >= 0 && l >= 0 && u > l;
}

} // namespace testsupport
