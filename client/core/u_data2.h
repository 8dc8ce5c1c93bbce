// u_data2: generic record helpers without state: the caller owns the three field lists and
// passes them, with the connection, to every call. Failures throw core::DbError.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>

namespace db { class Connection; class Dataset; }
namespace core { class Query; }

// Three new empty lists for the caller: columns, values, assignments.
void data2_hazirla(std::unique_ptr<QStringList>& columns, std::unique_ptr<QStringList>& values,
                   std::unique_ptr<QStringList>& assignments);
void data2_EkleAlanB(const QString& column, bool value, QStringList* c, QStringList* v, QStringList* a);
void data2_EkleAlanA(const QString& column, const QString& value, QStringList* c, QStringList* v, QStringList* a);
void data2_EkleAlanN(const QString& column, qint64 value, QStringList* c, QStringList* v, QStringList* a);
void data2_EkleAlanF(const QString& column, double value, QStringList* c, QStringList* v, QStringList* a);
void data2_DuzeltAlanB(const QString& column, bool value, QStringList* c, QStringList* v, QStringList* a);
void data2_DuzeltAlanA(const QString& column, const QString& value, QStringList* c, QStringList* v, QStringList* a);
void data2_DuzeltAlanN(const QString& column, qint64 value, QStringList* c, QStringList* v, QStringList* a);
// The lists are left as they are.
qint64 data2_ekle(const QString& table, db::Connection& connection, QStringList* c, QStringList* v, QStringList* a);
void data2_duzelt(const QString& table, qint64 id, db::Connection& connection, QStringList* c, QStringList* v,
                  QStringList* a);
// Replaces the caller's query (if any) by a new one open on the SQL text.
void data2_sorgu(const QString& sql, db::Connection& connection, std::unique_ptr<core::Query>& query);
void data2_calistir(const QString& sql, db::Connection& connection);
qint64 data2_alanint(const db::Dataset& data, const QString& field);
QString data2_alanstr(const db::Dataset& data, const QString& field);
bool data2_alanbool(const db::Dataset& data, const QString& field);
double data2_alanfloat(const db::Dataset& data, const QString& field);
QDateTime data2_alantarih(const db::Dataset& data, const QString& field);
QString data2_sayimetni(double value);
