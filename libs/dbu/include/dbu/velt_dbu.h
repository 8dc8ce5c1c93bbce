// The exported C interface of VELT_DBU, for the programs and plug-ins that link it. Texts are
// UTF-8; a returned text stays valid until the next call into the library on that thread.
// No call throws: a refused call returns its failure value and leaves its message in the error
// list (VELT_DBU_ver_sonhata); a failed statement also shows the SQL error window.
//
// Threads. Any thread, each with its own connection: the field lists and the row writer with a
// connection argument (the library's own lists are kept per thread), the statements and caller
// queries given a connection, typed reads of a caller's dataset, the text, number, file and
// scramble routines, backup, and the error list. The GUI thread only: the library frame
// (VELT_DBU_handle, VELT_DBU_ayar_adoconn) and every export that works on the stored connection
// (those without a connection argument), the shared query and its navigation, the script
// buffer, the transaction brackets, the message boxes, shared memory, spreadsheets and table
// copy: they show windows or keep one state for the whole process. Off the GUI thread a
// failed statement is recorded in the error list without its window.
#pragma once

#include "abi/exports.h"

#include <QStringList>

class QComboBox;
class QTableView;
class QWidget;
namespace db { class Connection; class Dataset; }
struct VELT_DBU_SheetBlocks;
namespace grid { struct ShownTable; }

// Library frame: the owner of the library's windows and the stored connection.
VELT_EXPORT void VELT_DBU_handle(QWidget* window);
VELT_EXPORT void VELT_DBU_ayar_adoconn(db::Connection* connection);
VELT_EXPORT const char* VELT_DBU_ver_surum();

// Field lists. The adders without a kind letter take an SQL expression of the program
// (GETDATE(), NULL); A text, B flag byte, N integer, F double, D/T/DT day-count dates.
VELT_EXPORT void VELT_DBU_hazirla();
VELT_EXPORT void VELT_DBU_hazirla2(QStringList** columns, QStringList** values, QStringList** assignments);
#define VELT_DBU_DECLARE_ADDERS(Kind, ValueType)                                                              \
    VELT_EXPORT void VELT_DBU_EkleAlan##Kind(const char* column, ValueType value);                            \
    VELT_EXPORT void VELT_DBU_EkleAlan##Kind##2(const char* column, ValueType value, QStringList* columns,     \
                                                QStringList* values, QStringList* assignments);               \
    VELT_EXPORT void VELT_DBU_DuzeltAlan##Kind(const char* column, ValueType value);                          \
    VELT_EXPORT void VELT_DBU_DuzeltAlan##Kind##2(const char* column, ValueType value, QStringList* columns,   \
                                                  QStringList* values, QStringList* assignments);
VELT_DBU_DECLARE_ADDERS(, const char*)
VELT_DBU_DECLARE_ADDERS(A, const char*)
VELT_DBU_DECLARE_ADDERS(B, unsigned char)
VELT_DBU_DECLARE_ADDERS(N, int)
VELT_DBU_DECLARE_ADDERS(F, double)
VELT_DBU_DECLARE_ADDERS(D, double)
VELT_DBU_DECLARE_ADDERS(T, double)
VELT_DBU_DECLARE_ADDERS(DT, double)
#undef VELT_DBU_DECLARE_ADDERS

// Row statements: the new key (0 on failure), or true when executed.
VELT_EXPORT int VELT_DBU_ekle(const char* table);
VELT_EXPORT int VELT_DBU_ekle2(const char* table, QStringList* c, QStringList* v, QStringList* a);
VELT_EXPORT int VELT_DBU_ekle3(const char* table, db::Connection* connection);
VELT_EXPORT int VELT_DBU_ekle4(const char* table, db::Connection* connection, QStringList* c, QStringList* v, QStringList* a);
VELT_EXPORT int VELT_DBU_ekle5(const char* table, const char* keyColumn);
VELT_EXPORT int VELT_DBU_ekle6(const char* table, const char* keyColumn, QStringList* c, QStringList* v, QStringList* a);
VELT_EXPORT int VELT_DBU_ekle7(const char* table, db::Connection* connection, const char* keyColumn);
VELT_EXPORT int VELT_DBU_ekle8(const char* table, db::Connection* connection, const char* keyColumn, QStringList* c,
                               QStringList* v, QStringList* a);
VELT_EXPORT bool VELT_DBU_duzelt(const char* table, int key);
VELT_EXPORT bool VELT_DBU_duzelt2(const char* table, int key, QStringList* c, QStringList* v, QStringList* a);
VELT_EXPORT bool VELT_DBU_duzelt3(const char* table, int key, db::Connection* connection);
VELT_EXPORT bool VELT_DBU_duzelt4(const char* table, int key, db::Connection* connection, QStringList* c, QStringList* v,
                                  QStringList* a);
VELT_EXPORT bool VELT_DBU_duzelt5(const char* table, int key, const char* keyColumn);
VELT_EXPORT bool VELT_DBU_duzelt6(const char* table, int key, const char* keyColumn, QStringList* c, QStringList* v,
                                  QStringList* a);
VELT_EXPORT bool VELT_DBU_duzelt7(const char* table, int key, db::Connection* connection, const char* keyColumn);
VELT_EXPORT bool VELT_DBU_duzelt8(const char* table, int key, db::Connection* connection, const char* keyColumn,
                                  QStringList* c, QStringList* v, QStringList* a);
VELT_EXPORT bool VELT_DBU_sil(const char* table, int key);
VELT_EXPORT bool VELT_DBU_sil2(const char* table, int key, db::Connection* connection);
VELT_EXPORT bool VELT_DBU_sil3(const char* table, int key, const char* keyColumn);
VELT_EXPORT bool VELT_DBU_sil4(const char* table, int key, db::Connection* connection, const char* keyColumn);

// Transactions on the stored connection.
VELT_EXPORT bool VELT_DBU_sqltransection_baslat();
VELT_EXPORT bool VELT_DBU_sqltransection_bitir();
VELT_EXPORT bool VELT_DBU_sqltransection_iptal();
VELT_EXPORT int VELT_DBU_sqltransection_kontrollubitir(); // 1 committed, 0 rolled back
VELT_EXPORT const char* VELT_DBU_sqltransection_hatamsg();

// SQL from lines (a caller's list) or from the script buffer.
VELT_EXPORT bool VELT_DBU_sqlkisakodcalistir(QStringList* lines);
VELT_EXPORT bool VELT_DBU_sqlkisakodcalistir2(QStringList* lines, db::Connection* connection);
VELT_EXPORT bool VELT_DBU_sqlkisakodcalistir3(db::Connection* connection);
VELT_EXPORT bool VELT_DBU_sqlkisakodcalistir4();
VELT_EXPORT bool VELT_DBU_sqlkisakodsorguyap(QStringList* lines);
VELT_EXPORT bool VELT_DBU_sqlkisakodsorguyap2(QStringList* lines, db::Connection* connection);
VELT_EXPORT bool VELT_DBU_sqlkisakodsorguyap3(db::Connection* connection);
VELT_EXPORT bool VELT_DBU_sqlkisakodsorguyap4();
VELT_EXPORT bool VELT_DBU_sqlkisakodsorgugetir(QStringList* lines, db::Dataset* query);
VELT_EXPORT bool VELT_DBU_sqlkisakodsorgugetir2(QStringList* lines, db::Connection* connection, db::Dataset* query);
VELT_EXPORT bool VELT_DBU_sqlkisakodsorgugetir3(db::Connection* connection, db::Dataset* query);
VELT_EXPORT bool VELT_DBU_sqlkisakodsorgugetir4(db::Dataset* query);
VELT_EXPORT bool VELT_DBU_sqlkisakodsorgugetir_combodoldur(QStringList* lines, const char* field, QComboBox* box);
VELT_EXPORT bool VELT_DBU_sqlkisakodsorgugetir_combodoldur2(QStringList* lines, db::Connection* connection,
                                                            const char* field, QComboBox* box);
VELT_EXPORT bool VELT_DBU_sqlkisakodsorgugetir_combodoldur3(db::Connection* connection, const char* field, QComboBox* box);
VELT_EXPORT bool VELT_DBU_sqlkisakodsorgugetir_combodoldur4(const char* field, QComboBox* box);
VELT_EXPORT void VELT_DBU_sqlkodsifirla();
VELT_EXPORT int VELT_DBU_sqlkodekle(const char* line);
VELT_EXPORT void VELT_DBU_sqlkoddosyayayaz(const char* file);

// Error list and message boxes.
VELT_EXPORT QStringList* VELT_DBU_ver_hatamesajlistesi();
VELT_EXPORT void VELT_DBU_hatamesajlistesi_sifirla();
VELT_EXPORT const char* VELT_DBU_ver_sonhata();
VELT_EXPORT void VELT_DBU_hatamesajlistesi_tumunugoster(const char* caption);
VELT_EXPORT void VELT_DBU_msgsifirla();
VELT_EXPORT void VELT_DBU_msgekle(const char* line);
VELT_EXPORT void VELT_DBU_msggoster();
VELT_EXPORT int VELT_DBU_msgN(int value);
VELT_EXPORT int VELT_DBU_msgN2(const char* caption, int value);
VELT_EXPORT double VELT_DBU_msgF(double value);
VELT_EXPORT double VELT_DBU_msgF2(const char* caption, double value);
VELT_EXPORT unsigned char VELT_DBU_msgB(unsigned char value);
VELT_EXPORT unsigned char VELT_DBU_msgB2(const char* caption, unsigned char value);

// Typed fields of a dataset's current row, or of the shared query; navigation and closing.
VELT_EXPORT int VELT_DBU_FieldN(db::Dataset* data, const char* field);
VELT_EXPORT const char* VELT_DBU_FieldA(db::Dataset* data, const char* field);
VELT_EXPORT bool VELT_DBU_FieldB(db::Dataset* data, const char* field);
VELT_EXPORT double VELT_DBU_FieldF(db::Dataset* data, const char* field);
VELT_EXPORT double VELT_DBU_FieldD(db::Dataset* data, const char* field);
VELT_EXPORT double VELT_DBU_FieldT(db::Dataset* data, const char* field);
VELT_EXPORT double VELT_DBU_FieldDT(db::Dataset* data, const char* field);
VELT_EXPORT int VELT_DBU_FieldN2(const char* field);
VELT_EXPORT const char* VELT_DBU_FieldA2(const char* field);
VELT_EXPORT bool VELT_DBU_FieldB2(const char* field);
VELT_EXPORT double VELT_DBU_FieldF2(const char* field);
VELT_EXPORT double VELT_DBU_FieldD2(const char* field);
VELT_EXPORT double VELT_DBU_FieldT2(const char* field);
VELT_EXPORT double VELT_DBU_FieldDT2(const char* field);
VELT_EXPORT void VELT_DBU_First();
VELT_EXPORT void VELT_DBU_Next();
VELT_EXPORT void VELT_DBU_Prior();
VELT_EXPORT void VELT_DBU_Last();
VELT_EXPORT int VELT_DBU_RecordCount();
VELT_EXPORT bool VELT_DBU_EOF();
VELT_EXPORT bool VELT_DBU_BOF();
VELT_EXPORT void VELT_DBU_tablokapat();
VELT_EXPORT void VELT_DBU_tablokapat2(db::Dataset* data);

// Delimited fields, string lists, numbers.
VELT_EXPORT const char* VELT_DBU_strparam(const char* text, int n, const char* separator);
VELT_EXPORT int VELT_DBU_strparam_count(const char* text, const char* separator);
VELT_EXPORT const char* VELT_DBU_strparam2(const char16_t* text, int n, const char* separator);
VELT_EXPORT int VELT_DBU_strparam2_count(const char16_t* text, const char* separator);
VELT_EXPORT QStringList* VELT_DBU_StringToStringlist(const char* text);
VELT_EXPORT QStringList* VELT_DBU_StringToStringlist2(const char* text, const char* separator);
VELT_EXPORT double VELT_DBU_StrToFloat(const char* text);
VELT_EXPORT double VELT_DBU_StrToFloatDef(const char* text, double fallback);
VELT_EXPORT double VELT_DBU_StrToFloatRound(const char* text, signed char position);
VELT_EXPORT double VELT_DBU_StrToFloatDefRound(const char* text, signed char position, double fallback);

// Text files (Windows-1254, CR LF) and the SQL text of a query the library opened.
VELT_EXPORT bool VELT_DBU_StringListesiniDosyayaYaz(QStringList* list, const char* file);
VELT_EXPORT bool VELT_DBU_StringListesiniDosyayaEkle(QStringList* list, const char* file);
VELT_EXPORT bool VELT_DBU_StringiDosyayaEkle(const char* text, const char* file);
VELT_EXPORT QStringList* VELT_DBU_DosyadanStringListesiAl(const char* file);
VELT_EXPORT bool VELT_DBU_SorguyuDosyayaYaz(db::Dataset* query, const char* file);

// Text scramble (keys: platform/scramble/scramble_keys.h).
VELT_EXPORT const char* VELT_DBU_sifrele(const char* text, int key);
VELT_EXPORT const char* VELT_DBU_sifreyiac(const char* digits, int key);
VELT_EXPORT const char* VELT_DBU_sifrele2(const char16_t* text, int key);
VELT_EXPORT const char* VELT_DBU_sifreyiac2(const char16_t* digits, int key);

// Connection text and computer identity.
VELT_EXPORT const char* VELT_DBU_baglantimetniolustur(const char* server, const char* user, const char* password,
                                                      const char* database);
VELT_EXPORT const char* VELT_DBU_ver_bilgisayaragismi();
VELT_EXPORT const char* VELT_DBU_ver_macid();

// Backup and restore (SQLite files or a PostgreSQL server, as the connection text says).
VELT_EXPORT bool VELT_DBU_sql_yedekal(const char* connectionText, const char* database, const char* file);
VELT_EXPORT bool VELT_DBU_sql_yedektenyukle(const char* connectionText, const char* file, const char* database,
                                            const char* dataFile);

// Named shared-memory blocks: 0 done, 1 busy (or exists, when creating), -1 no such block.
VELT_EXPORT int VELT_DBU_mem_paylasilanbellekyarat(const char* name);
VELT_EXPORT int VELT_DBU_mem_paylasilanbellekyaz(const char* name, const char* text);
VELT_EXPORT int VELT_DBU_mem_paylasilanbellekoku(const char* name);
VELT_EXPORT const char* VELT_DBU_mem_ver_sonuc();

// Table copy and synchronisation between a source and a target connection. Results: 0 (the
// copied count for aktar_idli), -1 copy failed, -2 source table not opened, -3 target not opened.
VELT_EXPORT void VELT_DBU_sqlaktarim_ayar_kaynakbaglanti(db::Connection* connection);
VELT_EXPORT void VELT_DBU_sqlaktarim_ayar_hedefbaglanti(db::Connection* connection);
VELT_EXPORT void VELT_DBU_sqlaktarim_ayar_kaynakbaglanti2(const char* server, const char* database, const char* user,
                                                         const char* password);
VELT_EXPORT void VELT_DBU_sqlaktarim_ayar_hedefbaglanti2(const char* server, const char* database, const char* user,
                                                        const char* password);
VELT_EXPORT bool VELT_DBU_sqlaktarim_kaynagabaglan();
VELT_EXPORT bool VELT_DBU_sqlaktarim_hedefebaglan();
VELT_EXPORT void VELT_DBU_sqlaktarim_ayar_durumgosterilsin(bool show);
VELT_EXPORT void VELT_DBU_sqlaktarim_ayar_sifirla();
VELT_EXPORT void VELT_DBU_sqlaktarim_ayar_aktarilacaksayisi(int total);
VELT_EXPORT void VELT_DBU_sqlaktarim_ayar_aktarilacakindisi(int index);
VELT_EXPORT int VELT_DBU_sqlaktarim_senkronet(const char* table, const char* key, const char* condition);
VELT_EXPORT int VELT_DBU_sqlaktarim_senkronet2(const char* sourceSql, const char* table, const char* key,
                                              const char* unused);
VELT_EXPORT int VELT_DBU_sqlaktarim_senkronet_noidentity();
VELT_EXPORT int VELT_DBU_sqlaktarim_aktar_idli(const char* table, const char* key, const char* condition);
VELT_EXPORT int VELT_DBU_sqlaktarim_aktar(const char* table, const char* condition);
VELT_EXPORT int VELT_DBU_sqlaktarim_ver_eklenen();
VELT_EXPORT int VELT_DBU_sqlaktarim_ver_degistirilen();
VELT_EXPORT int VELT_DBU_sqlaktarim_ver_silinen();

// Spreadsheet export (a new .xlsx file, opened with the desktop's handler) and import of one
// field from a two-column sheet (.xlsx, .xls or .csv): the rows updated, -1 when the file
// cannot be read or a field is missing (message in the error list, dataset untouched).
VELT_EXPORT bool VELT_DBU_transfer_excelegonder(QTableView* grid, const char* title);
VELT_EXPORT bool VELT_DBU_transfer_excelegonder2(db::Dataset* data, QStringList* fields, QStringList* captions,
                                                 QStringList* headerLines, const char* title);
// A sheet of blocks (dbu/sheet_blocks.h), for the report engine's copy of a report window.
VELT_EXPORT bool VELT_DBU_transfer_excelbloklari(const VELT_DBU_SheetBlocks* sheet);
// A grouping grid's shown rows as a workbook in the given file (.xlsx); false on failure.
VELT_EXPORT bool VELT_DBU_transfer_tablokaydet(const grid::ShownTable* tablo, const char* file);
VELT_EXPORT int VELT_DBU_transfer_exceldenal_referansli(const char* file, db::Dataset* data, const char* keyField,
                                                        const char* valueField, unsigned char numeric, int decimals);
// The same import; `refused` (cleared first) gets one line per sheet row read but not taken, with
// its row number and the reason ("Satır 3: S9 kodu bulunamadı").
VELT_EXPORT int VELT_DBU_transfer_exceldenal_referansli2(const char* file, db::Dataset* data, const char* keyField,
                                                         const char* valueField, unsigned char numeric, int decimals,
                                                         QStringList* refused);
