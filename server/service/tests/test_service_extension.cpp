// A service extension for the tests: counts its starts and stops in a file beside the server
// (the library is freed after a stop, so it cannot keep the counts itself), and can fail.
#include "abi/exports.h"
#include "db/connection.h"
#include "db/connection_provider.h"
#include "svc/service_extension.h"

#include <QFile>
#include <QString>
#include <stdexcept>
#include <type_traits>

namespace {

// Appends one word to the file named by the environment, which the tests read back.
void note(const QByteArray& word)
{
    QFile f(qEnvironmentVariable("VELT_TEST_SVC_NOTES"));
    if (f.open(QIODevice::Append))
        f.write(word + '\n');
}

} // namespace

VELT_EXPORT const char* VELT_SVCEXT_Ver_EklentiIsim() { return "Servis Test"; }
VELT_EXPORT const char* VELT_SVCEXT_Ver_EklentiBilgi() { return "Servis testleri"; }
VELT_EXPORT const char* VELT_SVCEXT_Ver_EklentiHazirlayan() { return "Test Yazar"; }
VELT_EXPORT const char* VELT_SVCEXT_Ver_EklentiSurum() { return "2.00"; }

VELT_EXPORT void VELT_SVCEXT_Baslat(db::ConnectionProvider* database)
{
    if (qEnvironmentVariableIsSet("VELT_TEST_SVC_FAIL"))
        throw std::runtime_error("start failure");
    note(database ? (database->connection().isOpen() ? "start-db" : "start-nodb") : "start-null");
}

static_assert(std::is_same_v<decltype(&VELT_SVCEXT_Baslat), VELT_SVCEXT_StartFunction>);

#ifndef TEST_WITHOUT_STOP
VELT_EXPORT void VELT_SVCEXT_Durdur()
{
    if (qEnvironmentVariableIsSet("VELT_TEST_SVC_STOP_FAIL"))
        throw std::runtime_error("stop failure");
    note("stop");
}
static_assert(std::is_same_v<decltype(&VELT_SVCEXT_Durdur), VELT_SVCEXT_StopFunction>);
#endif
