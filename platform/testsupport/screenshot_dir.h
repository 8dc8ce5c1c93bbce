// Test support: the folder beside the test programs that a test writes its screenshots to.
#pragma once

#include <QString>

namespace testsupport {

// The folder `name` beside the test programs, made when missing. A program registered once per
// engine writes into a subfolder named after the run's engine (VELT_TEST_ENGINE), so its two runs
// at once never write one picture together.
QString screenshotDir(const QString& name);

} // namespace testsupport
