// The main window's start-up after login, run at every show (the first one and every change
// of user): login through VELT_LGN, the libraries handed the window, the firm connection and
// the window's callbacks, the connection opened from the login's text, logo, layout tables,
// labels and the desktop. Answers the program's exit code when it must end.
#pragma once

#include <QString>
#include <QStringList>

namespace core {

class ClientContext;
class Tmdiform;

enum class StartupResult { Ready = 0, LoginFailed = 1, ConnectionFailed = 2, LayoutFailed = 3, SchemaOutdated = 4 };

// The message of a firm database whose schema the update has not brought up to date.
QString eskiSemaMesaji();

StartupResult baslat(ClientContext& context, Tmdiform& window);

// The description of the user's centre for the report engine: the second "|" field of the first
// list line whose first field is the centre; empty in working mode 0 or without a centre.
QString merkezAciklamasi(int mode, int centre, const QStringList& centres);

inline constexpr const char* kProgramVersion = "5.0.0";

} // namespace core
