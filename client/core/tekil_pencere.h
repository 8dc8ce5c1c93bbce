// A window made once per run and kept until the program quits, as several pickers and tools are:
// tekilPencere makes it the first time it is asked for; tekilPenceresi is the guarded pointer,
// empty before that and after the window was freed.
#pragma once

#include <QCoreApplication>
#include <QPointer>

namespace core {

template <class T>
QPointer<T>& tekilPenceresi()
{
    static QPointer<T> pencere;
    return pencere;
}

template <class T>
T& tekilPencere()
{
    QPointer<T>& p = tekilPenceresi<T>();
    if (!p) {
        p = new T;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, p.data(), &QObject::deleteLater);
    }
    return *p;
}

} // namespace core
