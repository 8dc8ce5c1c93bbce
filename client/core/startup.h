// The client's start-up after the main window is made: login through VELT_LGN, the libraries
// handed the window and the firm connection, the connection opened from the login's text, the
// labels written. Answers the program's exit code on failure.
#pragma once

namespace core {

class ClientContext;
class Tmdiform;

enum class StartupResult { Ready = 0, LoginFailed = 1, ConnectionFailed = 2 };

StartupResult baslat(ClientContext& context, Tmdiform& window);

inline constexpr const char* kProgramVersion = "5.0.0";

} // namespace core
