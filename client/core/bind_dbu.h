// The client's wrappers of the database utilities library VELT_DBU, the dataset field readers
// used throughout the client and the amount rounding `yuvarla`.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>

#include <memory>
#include <stdexcept>

class QComboBox;
class QTableView;
class QWidget;
namespace db { class Connection; class Dataset; }

namespace core {
// A field read of a name the dataset lacks.
struct FieldNotFound : std::runtime_error {
    explicit FieldNotFound(const QString& field);
};
} // namespace core

void dbu_handle(QWidget* window);
QString dbu_ver_surum();
void dbu_ayar_adoconn(db::Connection* connection);
bool dbu_sqltransection_baslat();
int dbu_sqltransection_kontrollubitir();

// Delimited fields (numbered from 1) and string lists.
QString dbu_strparam(const QString& text, int field, const QString& separator);
int dbu_strparam_int(const QString& text, int field, const QString& separator);           // 0 when not a number
int dbu_strparam_intdef(const QString& text, int field, const QString& separator, int fallback);
int dbu_strparam_count(const QString& text, const QString& separator);
std::unique_ptr<QStringList> dbu_StringToStringlist2(const QString& text, const QString& separator);

// Spreadsheets.
bool dbu_transfer_excelegonder(QTableView* grid, const QString& title);
bool dbu_transfer_excelegonder2(db::Dataset* data, const QStringList& fields, const QStringList& captions,
                                const QStringList& headerLines, const QString& title);
int dbu_transfer_exceldenal_referansli(const QString& file, db::Dataset* data, const QString& keyField,
                                       const QString& valueField, bool numeric, int decimals);
// The same import; `refused` gets one line per sheet row read but not taken, and why.
int dbu_transfer_exceldenal_referansli2(const QString& file, db::Dataset* data, const QString& keyField,
                                        const QString& valueField, bool numeric, int decimals, QStringList* refused);

// SQL: the script buffer, one-line statements and queries. The query wrappers hand the caller
// a new dataset at once (kept even on failure) and move it to its first row on success.
void dbu_sqlkodsifirla();
int dbu_sqlkodekle(const QString& line);
void dbu_sqlkoddosyayayaz(const QString& file);
bool dbu_sqlkisakodcalistir(const QString& sql);
bool dbu_sqlkisakodcalistir4();
bool dbu_sqlkisakodsorgugetir(std::unique_ptr<db::Dataset>& query, const QString& sql);
bool dbu_sqlkisakodsorgugetir4(std::unique_ptr<db::Dataset>& query);
bool dbu_sqlkisakodsorgugetir_combodoldur(const QString& sql, const QString& field, QComboBox* box);

// Field lists and row statements of the library.
void dbu_hatamesajlistesi_sifirla();
void dbu_hazirla();
void dbu_hazirla2(QStringList*& columns, QStringList*& values, QStringList*& assignments);
int dbu_ekle(const QString& table);
int dbu_ekle2(const QString& table, QStringList* columns, QStringList* values, QStringList* assignments);
bool dbu_duzelt(const QString& table, int id);
bool dbu_sil(const QString& table, int id);
// ID below 1 inserts the insert fields (the new ID, 0 on failure); otherwise updates row ID with
// the update fields and answers ID, or 0 when the update failed.
int dbu_ekleduzelt(const QString& table, int id);

void dbu_EkleAlan(const QString& column, const QString& expression);
void dbu_EkleAlanA(const QString& column, const QString& value);
void dbu_EkleAlanB(const QString& column, bool value);
void dbu_EkleAlanN(const QString& column, int value);
void dbu_EkleAlanF(const QString& column, double value);
void dbu_EkleAlanD(const QString& column, const QDate& value);
void dbu_EkleAlanT(const QString& column, const QTime& value);
void dbu_EkleAlanA2(const QString& column, const QString& value, QStringList* c, QStringList* v, QStringList* a);
void dbu_EkleAlanN2(const QString& column, int value, QStringList* c, QStringList* v, QStringList* a);
void dbu_EkleAlan2(const QString& column, const QString& expression, QStringList* c, QStringList* v, QStringList* a);
void dbu_DuzeltAlan(const QString& column, const QString& expression);
void dbu_DuzeltAlanA(const QString& column, const QString& value);
void dbu_DuzeltAlanB(const QString& column, bool value);
void dbu_DuzeltAlanN(const QString& column, int value);
void dbu_DuzeltAlanF(const QString& column, double value);
void dbu_DuzeltAlanD(const QString& column, const QDate& value);
void dbu_DuzeltAlanT(const QString& column, const QTime& value);
// The column goes to the insert fields and to the update fields.
void dbu_EkleDuzeltAlanN(const QString& column, int value);
void dbu_EkleDuzeltAlanF(const QString& column, double value);

// Fields of a dataset's current row; a missing field throws core::FieldNotFound.
qint64 ver_alanint(const db::Dataset& data, const QString& field);
QString ver_alanstr(const db::Dataset& data, const QString& field);
bool ver_alanbool(const db::Dataset& data, const QString& field);
double ver_alanfloat(const db::Dataset& data, const QString& field);
double ver_alanfloatdef(const db::Dataset& data, const QString& field, double fallback); // text that is no number
QDate ver_alantarih(const db::Dataset& data, const QString& field);
QTime ver_alansaat(const db::Dataset& data, const QString& field);
QDateTime ver_alantarihsaat(const db::Dataset& data, const QString& field);

// Rounds to the position (-2: two decimals). The magnitude is rounded up from a remainder of
// 0.499999 and the sign put back, so a return rounds like the sale it cancels.
double yuvarla(double value, int position = -2);
