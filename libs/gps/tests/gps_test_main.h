// Start of the map library's test programs: WebEngine wants shared OpenGL contexts before the
// application exists, and no sandbox when the tests run as root.
#pragma once

#include <QApplication>
#include <QtTest>
#include <unistd.h>

#define GPS_TEST_MAIN(Sinif)                                              \
    int main(int argc, char** argv)                                       \
    {                                                                     \
        if (geteuid() == 0)                                               \
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");                  \
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);       \
        QApplication uygulama(argc, argv);                                \
        Sinif test;                                                       \
        return QTest::qExec(&test, argc, argv);                           \
    }
