// Ending the client: one request of termination (the first code asked wins), which ends the
// event loop now or, asked before the loop runs, as soon as it starts; SIGTERM runs the main
// window's closing steps without a question and then ends the program with 0.
#pragma once

#include <functional>

namespace core {

// SIGTERM runs `closing` (when given) on the main thread, then asks termination with 0.
void quitOnTermination(std::function<void()> closing = {});

void requestTermination(int exitCode);
bool terminationRequested();
int terminationCode();

} // namespace core
