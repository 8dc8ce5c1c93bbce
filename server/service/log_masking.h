// The one routine every daily-log line passes: it removes passwords and session tokens that a
// peer's request or a console line may carry, whatever their prefix, case or spacing.
#pragma once

#include <QString>

namespace server {

// The text with the fields of ADMINLOGIN, the password fields of KULLANICIYAZ, FIRMAYAZ,
// BKMODULYETKI and LOGIN, and every run of 32 or more hexadecimal digits replaced by "***".
QString maskSecrets(const QString& text);

} // namespace server
