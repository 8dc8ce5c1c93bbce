// C exports of SQL execution: statements, the shared query, the caller's query, combo fills,
// the script buffer, the stored connection's transaction, the error list and message boxes.
#include "error_log.h"
#include "library_state.h"
#include "messages.h"
#include "results.h"
#include "sql_runner.h"
#include "text_files.h"

#include "abi/exports.h"

#include <QLocale>

// Turns C calls into calls of the SQL runner, the script buffer and the message routines, each
// behind a guard with a fixed fallback value. Statement text comes either from a list passed by
// the caller or from the script buffer, which is reset, filled line by line and then used by the
// exports that take no list. The connection is likewise either an argument or the stored one from
// the library state. Failures reach the caller as a return value, with texts kept in the error
// list.
class QComboBox;
namespace db { class Connection; class Dataset; }

using abi::fromC;

namespace {

db::Connection* stored()
{
    return dbu::LibraryState::instance().connection;
}

// A null list becomes an empty one, so the runner is called with no lines rather than with a null
// pointer.
QStringList linesOf(const QStringList* lines)
{
    return lines ? *lines : QStringList();
}

// Gives all the bool exports the same fallback, false, so a guarded failure looks like a refused
// statement.
template <typename Body>
bool guardedFlag(Body&& body)
{
    return abi::guarded(false, std::forward<Body>(body));
}

} // namespace

// Transactions.
VELT_EXPORT bool VELT_DBU_sqltransection_baslat() { return guardedFlag([] { return dbu::beginTransaction(); }); }
VELT_EXPORT bool VELT_DBU_sqltransection_bitir() { return guardedFlag([] { return dbu::commitTransaction(); }); }
VELT_EXPORT bool VELT_DBU_sqltransection_iptal() { return guardedFlag([] { return dbu::rollbackTransaction(); }); }
// Returns a number rather than a flag, and 0 is also the guard's fallback.
VELT_EXPORT int VELT_DBU_sqltransection_kontrollubitir() { return abi::guarded(0, [] { return dbu::finishTransaction(); }); }
// Gives the message of the last failed SQL statement only. Messages stored through
// ErrorLog::record, such as a refused number, show up in the error list but not here.
VELT_EXPORT const char* VELT_DBU_sqltransection_hatamsg()
{
    return abi::guarded<const char*>("", [] { return dbu::keepText(dbu::ErrorLog::instance().lastSqlError()); });
}

// Statements without rows.
VELT_EXPORT bool VELT_DBU_sqlkisakodcalistir(QStringList* lines) { return guardedFlag([&] { return dbu::executeLines(stored(), linesOf(lines)); }); }
// The suffix has the same meaning in the four families below: none is stored connection and
// caller's lines, 2 is given connection and caller's lines, 3 is given connection and script
// buffer, 4 is stored connection and script buffer.
VELT_EXPORT bool VELT_DBU_sqlkisakodcalistir2(QStringList* lines, db::Connection* c) { return guardedFlag([&] { return dbu::executeLines(c, linesOf(lines)); }); }
VELT_EXPORT bool VELT_DBU_sqlkisakodcalistir3(db::Connection* c) { return guardedFlag([&] { return dbu::executeLines(c, dbu::scriptLines()); }); }
VELT_EXPORT bool VELT_DBU_sqlkisakodcalistir4() { return guardedFlag([] { return dbu::executeLines(stored(), dbu::scriptLines()); }); }

// The shared query.
VELT_EXPORT bool VELT_DBU_sqlkisakodsorguyap(QStringList* lines) { return guardedFlag([&] { return dbu::openSharedQuery(stored(), linesOf(lines)); }); }
VELT_EXPORT bool VELT_DBU_sqlkisakodsorguyap2(QStringList* lines, db::Connection* c) { return guardedFlag([&] { return dbu::openSharedQuery(c, linesOf(lines)); }); }
VELT_EXPORT bool VELT_DBU_sqlkisakodsorguyap3(db::Connection* c) { return guardedFlag([&] { return dbu::openSharedQuery(c, dbu::scriptLines()); }); }
VELT_EXPORT bool VELT_DBU_sqlkisakodsorguyap4() { return guardedFlag([] { return dbu::openSharedQuery(stored(), dbu::scriptLines()); }); }

// The caller's query.
VELT_EXPORT bool VELT_DBU_sqlkisakodsorgugetir(QStringList* lines, db::Dataset* q) { return guardedFlag([&] { return dbu::openCallerQuery(stored(), linesOf(lines), q); }); }
// The caller supplies the dataset q that receives the result, unlike the sorguyap exports, which
// open the library's shared query.
VELT_EXPORT bool VELT_DBU_sqlkisakodsorgugetir2(QStringList* lines, db::Connection* c, db::Dataset* q) { return guardedFlag([&] { return dbu::openCallerQuery(c, linesOf(lines), q); }); }
VELT_EXPORT bool VELT_DBU_sqlkisakodsorgugetir3(db::Connection* c, db::Dataset* q) { return guardedFlag([&] { return dbu::openCallerQuery(c, dbu::scriptLines(), q); }); }
VELT_EXPORT bool VELT_DBU_sqlkisakodsorgugetir4(db::Dataset* q) { return guardedFlag([&] { return dbu::openCallerQuery(stored(), dbu::scriptLines(), q); }); }

// Combo-box fills.
VELT_EXPORT bool VELT_DBU_sqlkisakodsorgugetir_combodoldur(QStringList* lines, const char* field, QComboBox* box) { return guardedFlag([&] { return dbu::fillCombo(stored(), linesOf(lines), fromC(field), box); }); }
VELT_EXPORT bool VELT_DBU_sqlkisakodsorgugetir_combodoldur2(QStringList* lines, db::Connection* c, const char* field, QComboBox* box) { return guardedFlag([&] { return dbu::fillCombo(c, linesOf(lines), fromC(field), box); }); }
VELT_EXPORT bool VELT_DBU_sqlkisakodsorgugetir_combodoldur3(db::Connection* c, const char* field, QComboBox* box) { return guardedFlag([&] { return dbu::fillCombo(c, dbu::scriptLines(), fromC(field), box); }); }
VELT_EXPORT bool VELT_DBU_sqlkisakodsorgugetir_combodoldur4(const char* field, QComboBox* box) { return guardedFlag([&] { return dbu::fillCombo(stored(), dbu::scriptLines(), fromC(field), box); }); }

// The script buffer.
VELT_EXPORT void VELT_DBU_sqlkodsifirla() { abi::guardedVoid([] { dbu::resetScript(); }); }
// The fallback is -1, unlike the false of the statement exports.
VELT_EXPORT int VELT_DBU_sqlkodekle(const char* line) { return abi::guarded(-1, [&] { return dbu::addScriptLine(fromC(line)); }); }
VELT_EXPORT void VELT_DBU_sqlkoddosyayayaz(const char* file)
{
    abi::guardedVoid([&] {
        QString error;
        // Nothing is returned to the caller, so the error list is the only place where a failed
        // write shows; an empty message is not recorded.
        if (!dbu::writeLines(fromC(file), dbu::scriptLines(), dbu::WriteMode::Replace, &error) && !error.isEmpty())
            dbu::ErrorLog::instance().record(error);
    });
}

// The error list shown one box per entry.
VELT_EXPORT void VELT_DBU_hatamesajlistesi_tumunugoster(const char* caption)
{
    abi::guardedVoid([&] {
        // The range is evaluated once, before the first box appears.
        for (const QString& text : dbu::errorListTexts(*dbu::ErrorLog::instance().list(), fromC(caption)))
            dbu::showInformation(text);
    });
}

// The message list and the small value boxes.
VELT_EXPORT void VELT_DBU_msgsifirla() { abi::guardedVoid([] { dbu::resetMessages(); }); }
VELT_EXPORT void VELT_DBU_msgekle(const char* line) { abi::guardedVoid([&] { dbu::addMessage(fromC(line)); }); }
VELT_EXPORT void VELT_DBU_msggoster() { abi::guardedVoid([] { dbu::showInformation(dbu::messageListText()); }); }

namespace {

// The number in the locale's general form, without thousands separators.
QString localNumber(double x)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 shows as 0.3, not
    // 0.30000000000000004. The decimal sign is the locale's.
    return locale.toString(x, 'g', 15);
}

// Shows a value and returns it, so a caller can wrap an expression without changing its result.
// The return stands outside the guard, so the value comes back even when showing the box fails.
template <typename T>
T showValue(const char* caption, const QString& text, T value)
{
    // A null caption means value only; an empty one still gets the equals sign. So 5 shows as "5"
    // with null and as " = 5" with an empty caption.
    abi::guardedVoid([&] { dbu::showInformation(caption ? fromC(caption) + QStringLiteral(" = ") + text : text); });
    return value;
}

} // namespace

VELT_EXPORT int VELT_DBU_msgN(int n) { return showValue(nullptr, QString::number(n), n); }
// Null is replaced by empty text because showValue would otherwise treat it as the form without
// caption.
VELT_EXPORT int VELT_DBU_msgN2(const char* caption, int n) { return showValue(caption ? caption : "", QString::number(n), n); }
VELT_EXPORT double VELT_DBU_msgF(double x) { return showValue(nullptr, localNumber(x), x); }
VELT_EXPORT double VELT_DBU_msgF2(const char* caption, double x) { return showValue(caption ? caption : "", localNumber(x), x); }
// The box shows the yes or no text, but the byte goes back exactly as it came, so 2 stays 2 and
// does not become 1.
VELT_EXPORT unsigned char VELT_DBU_msgB(unsigned char b) { return showValue(nullptr, dbu::yesNo(b), b); }
VELT_EXPORT unsigned char VELT_DBU_msgB2(const char* caption, unsigned char b) { return showValue(caption ? caption : "", dbu::yesNo(b), b); }
