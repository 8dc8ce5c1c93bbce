// Exports of the schema-update library VELT_DB_Update, as its loader binds them by name, with
// the function types a loader resolves. Text is zero-terminated UTF-8, valid until the next call.
#pragma once

#include "abi/exports.h"

class QWidget;
namespace db {
class Connection;
}

// Brings the schema of the firm database behind the open connection up to date; the library
// neither opens nor closes it. Answers 0 when every step went through, 1 when the run completed
// but steps failed (VELTDBUpdate_ver_hatalar), -1 when a database error ended the run early
// (VELTDBUpdate_ver_hata); the counts describe this run either way.
VELT_EXPORT int VELTDBUpdate_updatedatabase(db::Connection* connection);
VELT_EXPORT int VELTDBUpdate_updatedatabase_connstr(const char* connectionText); // does nothing, 0
VELT_EXPORT int VELTDBUpdate_ver_kontroledilen();  // schema items checked by the last run
VELT_EXPORT int VELTDBUpdate_ver_degistirilen();   // tables created and columns added by it
VELT_EXPORT const char* VELTDBUpdate_ver_dbsurum(); // "171231"
VELT_EXPORT void VELTDBUpdate_handle(QWidget* window); // does nothing: the library has no window

// The message of the database error that ended the last run, on one line; empty when it ran
// to the end.
VELT_EXPORT const char* VELTDBUpdate_ver_hata();
// Steps of the last run that the database refused, and one line per such step:
// "<step>|<table>|<column>|<message>" (step 0 for a table creation or a closing step).
VELT_EXPORT int VELTDBUpdate_ver_hatalisayisi();
VELT_EXPORT const char* VELTDBUpdate_ver_hatalar();
// Invoice account movements that the last run removed because their invoice was gone; each
// removed row was first copied to iptal_carihareket.
VELT_EXPORT int VELTDBUpdate_ver_silinen();
// 1 when the last run closed its PostgreSQL database to every role but the one it connected
// as (the firm's): every role could connect before. A database it could not close is one of
// the failed steps.
VELT_EXPORT int VELTDBUpdate_ver_erisimkapatildi();
// Host of the mobile synchronisation service that new terminal defaults point to (default
// "localhost"). Answers 0 when taken, -1 for a text that is no plain host name or address.
VELT_EXPORT int VELTDBUpdate_ayar_wssunucu(const char* host);

using VELTDBUpdate_updatedatabase_t = int (*)(db::Connection*);
using VELTDBUpdate_ver_sayi_t = int (*)();
using VELTDBUpdate_ver_metin_t = const char* (*)();
using VELTDBUpdate_ayar_wssunucu_t = int (*)(const char*);
