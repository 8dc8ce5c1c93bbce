// u_data: a generic record helper for any table with an ID (reminders, notes): one connection,
// one current query and three field lists kept as the unit's state. Failures throw core::DbError.
#pragma once

#include <QDate>
#include <QString>

namespace db { class Connection; }
namespace core { class Query; }

void data_baglantiayarla(db::Connection* connection);
void data_hazirla(); // a fresh current query; the lists emptied
void data_EkleAlanB(const QString& column, bool value);
void data_EkleAlanA(const QString& column, const QString& value);
void data_EkleAlanN(const QString& column, qint64 value);
void data_EkleAlanF(const QString& column, double value);
void data_EkleAlanD(const QString& column, const QDate& value);
void data_DuzeltAlanB(const QString& column, bool value);
void data_DuzeltAlanA(const QString& column, const QString& value);
void data_DuzeltAlanN(const QString& column, qint64 value);
void data_DuzeltAlanF(const QString& column, double value);
void data_DuzeltAlanD(const QString& column, const QDate& value);
qint64 data_ekle(const QString& table);            // the new ID; the row stays in the current query
void data_duzelt(const QString& table, qint64 id); // the row read again into the current query
void data_sil(const QString& table, qint64 id);
void data_bitir();
QString data_sayimetni(double value);
core::Query* data_sorgu(); // the current query, none after data_bitir
