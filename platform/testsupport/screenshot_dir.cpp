// The screenshot folder of a test run.
#include "testsupport/screenshot_dir.h"

#include <QCoreApplication>
#include <QDir>

namespace testsupport {

QString screenshotDir(const QString& name)
{
    QString folder = QCoreApplication::applicationDirPath() + u'/' + name;
    const QString engine = qEnvironmentVariable("VELT_TEST_ENGINE").trimmed();
    if (!engine.isEmpty())
        folder += u'/' + engine;
    QDir().mkpath(folder);
    return folder;
}

} // namespace testsupport
