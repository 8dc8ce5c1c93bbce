// SIGTERM ends the client's event loop with exit code 0, so a service manager or a test can
// stop the program as it would close it.
#pragma once

namespace core {

void quitOnTermination();

} // namespace core
