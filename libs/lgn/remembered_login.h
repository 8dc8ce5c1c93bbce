// The remembered login lkullanici.velt: the network address and the user name of the last
// login made with "Beni Hatırla" ticked. It never holds the password.
#pragma once

#include <QString>

namespace lgn {

namespace remembered_login {

inline constexpr const char* kFileName = "lkullanici.velt";

// The value of the last KULLANICI line; empty when the file is missing or has none.
QString readUser(const QString& path);
bool write(const QString& path, const QString& networkAddress, const QString& user);
void forget(const QString& path);

} // namespace remembered_login

} // namespace lgn
