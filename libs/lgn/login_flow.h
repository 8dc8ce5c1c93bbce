// VELT_LGN_logindll's flow: read the parameter file (first-run dialog when missing), choose and
// connect to the server with the wait window, fetch the firm list and run the login form.
#pragma once

#include <QStringList>

namespace lgn {

struct Library;

// The caller's KEY=VALUE input (URUN, SURUM, DOSYA, UZAKBAGLANTIYAPABILIR) into the library.
void readLoginInput(Library& library, const QStringList& input);
// True when a user logged in.
bool runLogin(Library& library, const QStringList& input);
// The connection of the accepted login, opened again to the same server when that one closed it
// (a restart, its client port stopped and started): the server keeps nothing of a connection.
// No window is shown; false when there was no login or the server does not answer.
bool reopenConnection(Library& library);

} // namespace lgn
