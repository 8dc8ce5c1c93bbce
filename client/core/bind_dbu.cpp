// Wrappers of VELT_DBU: arguments to UTF-8 and day counts, returned texts copied at once, the
// one-line SQL helpers over new string lists, and the insert-or-update of a row.
#include "bind_dbu.h"

#include "bind_dbu_table.h"
#include "bind_text.h"

#include "db/connection.h"
#include "db/dataset.h"

#include <optional>

using namespace core::bind;

namespace {
// Each wrapper turns Qt texts, dates and flags into the forms the library takes, makes its call
// through the one export table, and turns the answer back into a Qt value. State carries over
// between calls. dbu_ayar_adoconn sets the connection on which the dataset queries later place
// their timeout. The field functions without list arguments add to lists inside the library, which
// dbu_ekle and dbu_duzelt then write to a row; those ending in 2 work on the caller's lists
// instead. Fields must therefore be added before the row statement is called.
DbuExports& dbu() { return dbuExports(); }

// The connection handed to the library: the one-line queries give their statements 600 seconds
// on it, as a query of their own would have.
db::Connection* handedConnection = nullptr;
constexpr std::chrono::seconds kQueryTimeout{600};

// Declared as a local in the dataset queries, so the timeout scope covers both the library call
// and the move to the first row, and is destroyed on the failure return as well as on the success
// return.
struct QueryTimeout {
    QueryTimeout()
    {
        // Until dbu_ayar_adoconn has supplied a connection, or after it was given null, the
        // optional stays empty and the query runs without a timeout scope.
        if (handedConnection)
            scope.emplace(*handedConnection, kQueryTimeout);
    }
    std::optional<db::CommandTimeoutScope> scope;
};

// The date part is 1899-12-30, day zero of the OLE date count, so that on such a count only the
// fraction of the day remains: 18:00 is 0.75. An invalid time is sent as midnight and cannot be
// told from a real 00:00.
double timeCount(const QTime& time)
{
    return dayCount(QDateTime(QDate(1899, 12, 30), time.isValid() ? time : QTime(0, 0)));
}
} // namespace

void dbu_handle(QWidget* window) { dbu().handle(window); }
QString dbu_ver_surum() { return copied(dbu().ver_surum()); }
void dbu_ayar_adoconn(db::Connection* connection)
{
    // Kept without ownership in addition to being handed on. The connection must outlive the
    // queries made through these wrappers, because QueryTimeout dereferences this pointer; hand
    // over another one, or null, before destroying it.
    handedConnection = connection;
    dbu().ayar_adoconn(connection);
}
bool dbu_sqltransection_baslat() { return dbu().sqltransection_baslat(); }
int dbu_sqltransection_kontrollubitir() { return dbu().sqltransection_kontrollubitir(); }

QString dbu_strparam(const QString& text, int field, const QString& separator)
{
    // The converted arguments are temporaries that live to the end of this statement, so the
    // returned text is copied while they still exist.
    return copied(dbu().strparam(in(text), field, in(separator)));
}

int dbu_strparam_int(const QString& text, int field, const QString& separator)
{
    return dbu_strparam_intdef(text, field, separator, 0);
}

int dbu_strparam_intdef(const QString& text, int field, const QString& separator, int fallback)
{
    bool ok = false;
    // With ";" as separator, field 3 of "5;x;7" gives 7, while field 2 gives the fallback, as do
    // an empty field and a number outside the range of int.
    const int value = dbu_strparam(text, field, separator).toInt(&ok);
    return ok ? value : fallback;
}

int dbu_strparam_count(const QString& text, const QString& separator)
{
    return dbu().strparam_count(in(text), in(separator));
}

std::unique_ptr<QStringList> dbu_StringToStringlist2(const QString& text, const QString& separator)
{
    // The caller becomes the owner of the list the library returns, and it is deleted on the
    // client's side. Both sides must therefore share one heap, and the library must not go on
    // using the list.
    return std::unique_ptr<QStringList>(dbu().StringToStringlist2(in(text), in(separator)));
}

bool dbu_transfer_excelegonder(QTableView* grid, const QString& title) { return dbu().transfer_excelegonder(grid, in(title)); }

bool dbu_transfer_excelegonder2(db::Dataset* data, const QStringList& fields, const QStringList& captions,
                                const QStringList& headerLines, const QString& title)
{
    // The library gets pointers to these copies, so nothing it does to them reaches the caller's
    // lists. Qt's implicit sharing keeps the copies cheap.
    QStringList f = fields, c = captions, h = headerLines;
    return dbu().transfer_excelegonder2(data, &f, &c, &h, in(title));
}

int dbu_transfer_exceldenal_referansli(const QString& file, db::Dataset* data, const QString& keyField,
                                       const QString& valueField, bool numeric, int decimals)
{
    return dbu().transfer_exceldenal_referansli(in(file), data, in(keyField), in(valueField), flagByte(numeric),
                                                decimals);
}

int dbu_transfer_exceldenal_referansli2(const QString& file, db::Dataset* data, const QString& keyField,
                                        const QString& valueField, bool numeric, int decimals, QStringList* refused)
{
    return dbu().transfer_exceldenal_referansli2(in(file), data, in(keyField), in(valueField), flagByte(numeric),
                                                 decimals, refused);
}

void dbu_sqlkodsifirla() { dbu().sqlkodsifirla(); }
int dbu_sqlkodekle(const QString& line) { return dbu().sqlkodekle(in(line)); }
void dbu_sqlkoddosyayayaz(const QString& file) { dbu().sqlkoddosyayayaz(in(file)); }

bool dbu_sqlkisakodcalistir(const QString& sql)
{
    // The whole text becomes a single list entry, whatever line breaks it holds. The list lives on
    // the stack for this call only.
    QStringList lines{sql};
    return dbu().sqlkisakodcalistir(&lines);
}

bool dbu_sqlkisakodcalistir4() { return dbu().sqlkisakodcalistir4(); }

bool dbu_sqlkisakodsorgugetir(std::unique_ptr<db::Dataset>& query, const QString& sql)
{
    // Assigning the new dataset destroys the one the caller still held, before the statement runs.
    // Nothing may refer to the old rows any more, even if this query then fails.
    query = std::make_unique<db::Dataset>();
    QStringList lines{sql};
    const QueryTimeout timeout;
    if (!dbu().sqlkisakodsorgugetir(&lines, query.get()))
        return false;
    query->first();
    return true;
}

// Takes no SQL, so the statement must already be in the library's script buffer, put there with
// dbu_sqlkodekle.
bool dbu_sqlkisakodsorgugetir4(std::unique_ptr<db::Dataset>& query)
{
    query = std::make_unique<db::Dataset>();
    const QueryTimeout timeout;
    if (!dbu().sqlkisakodsorgugetir4(query.get()))
        return false;
    query->first();
    return true;
}

bool dbu_sqlkisakodsorgugetir_combodoldur(const QString& sql, const QString& field, QComboBox* box)
{
    QStringList lines{sql};
    // The library fills the box itself, so no dataset reaches the caller. No QueryTimeout is
    // opened here either, which leaves the connection's own limit in force.
    return dbu().sqlkisakodsorgugetir_combodoldur(&lines, in(field), box);
}

void dbu_hatamesajlistesi_sifirla() { dbu().hatamesajlistesi_sifirla(); }
void dbu_hazirla() { dbu().hazirla(); }
void dbu_hazirla2(QStringList*& columns, QStringList*& values, QStringList*& assignments)
{
    // The pointers go by address so that the library can set them. Whatever they pointed to before
    // is not freed here.
    dbu().hazirla2(&columns, &values, &assignments);
}
int dbu_ekle(const QString& table) { return dbu().ekle(in(table)); }
int dbu_ekle2(const QString& table, QStringList* columns, QStringList* values, QStringList* assignments)
{
    return dbu().ekle2(in(table), columns, values, assignments);
}
bool dbu_duzelt(const QString& table, int id) { return dbu().duzelt(in(table), id); }
bool dbu_sil(const QString& table, int id) { return dbu().sil(in(table), id); }

int dbu_ekleduzelt(const QString& table, int id)
{
    // The result can serve as the row's ID from then on: 0 may come back as 57, and 57 then comes
    // back as 57. This branch uses the insert fields and the other the update fields, so a caller
    // that does not know which applies must fill both, as dbu_EkleDuzeltAlanN does.
    if (id < 1)
        return dbu_ekle(table);
    return dbu_duzelt(table, id) ? id : 0;
}

void dbu_EkleAlan(const QString& column, const QString& expression) { dbu().EkleAlan(in(column), in(expression)); }
void dbu_EkleAlanA(const QString& column, const QString& value) { dbu().EkleAlanA(in(column), in(value)); }
void dbu_EkleAlanB(const QString& column, bool value) { dbu().EkleAlanB(in(column), flagByte(value)); }
void dbu_EkleAlanN(const QString& column, int value) { dbu().EkleAlanN(in(column), value); }
void dbu_EkleAlanF(const QString& column, double value) { dbu().EkleAlanF(in(column), value); }
void dbu_EkleAlanD(const QString& column, const QDate& value) { dbu().EkleAlanD(in(column), dayCount(value)); }
void dbu_EkleAlanT(const QString& column, const QTime& value) { dbu().EkleAlanT(in(column), timeCount(value)); }
void dbu_EkleAlanA2(const QString& column, const QString& value, QStringList* c, QStringList* v, QStringList* a)
{
    dbu().EkleAlanA2(in(column), in(value), c, v, a);
}
void dbu_EkleAlanN2(const QString& column, int value, QStringList* c, QStringList* v, QStringList* a)
{
    dbu().EkleAlanN2(in(column), value, c, v, a);
}
void dbu_EkleAlan2(const QString& column, const QString& expression, QStringList* c, QStringList* v, QStringList* a)
{
    dbu().EkleAlan2(in(column), in(expression), c, v, a);
}
void dbu_DuzeltAlan(const QString& column, const QString& expression) { dbu().DuzeltAlan(in(column), in(expression)); }
void dbu_DuzeltAlanA(const QString& column, const QString& value) { dbu().DuzeltAlanA(in(column), in(value)); }
void dbu_DuzeltAlanB(const QString& column, bool value) { dbu().DuzeltAlanB(in(column), flagByte(value)); }
void dbu_DuzeltAlanN(const QString& column, int value) { dbu().DuzeltAlanN(in(column), value); }
void dbu_DuzeltAlanF(const QString& column, double value) { dbu().DuzeltAlanF(in(column), value); }
void dbu_DuzeltAlanD(const QString& column, const QDate& value) { dbu().DuzeltAlanD(in(column), dayCount(value)); }
void dbu_DuzeltAlanT(const QString& column, const QTime& value) { dbu().DuzeltAlanT(in(column), timeCount(value)); }

void dbu_EkleDuzeltAlanN(const QString& column, int value)
{
    dbu_EkleAlanN(column, value);
    dbu_DuzeltAlanN(column, value);
}

void dbu_EkleDuzeltAlanF(const QString& column, double value)
{
    dbu_EkleAlanF(column, value);
    dbu_DuzeltAlanF(column, value);
}
