// The row statements that cards and documents share: one row read by its key, the child rows of
// a parent read into a dataset, one row inserted from column values and one row updated by its
// key, each with the columns that take the server time. Failures answer false (or -1) with the
// database's message in `hata`; an update answers how many rows it changed, so that a caller
// sees a row another user deleted meanwhile.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace db { class Connection; class Dataset; }

namespace core {

// Reads the row of `tablo` whose `anahtar` column is `id` into `degerler` (every column, names
// upper-case): true with a row; false when there is none or on error (then `hata` is set).
bool satirOku(db::Connection& c, const QString& tablo, qint64 id, QVariantMap& degerler, QString& hata);
bool satirOku(db::Connection& c, const QString& tablo, const QString& anahtar, qint64 id, QVariantMap& degerler,
              QString& hata);

// The rows of `tablo` whose `bagKolonu` is `id`, in ID order, into `hedef` (cleared first; only
// the dataset's own fields are taken, missing columns stay null).
bool altSatirlariOku(db::Connection& c, const QString& tablo, const QString& bagKolonu, qint64 id, db::Dataset& hedef,
                     QString& hata);

// Inserts one row from column values plus the `sunucuZamani` columns set to the server time;
// answers the new `anahtar` value, or -1 with `hata`.
qint64 satirEkle(db::Connection& c, const QString& tablo, const QVariantMap& degerler, QString& hata,
                 const QString& anahtar = QStringLiteral("ID"), const QStringList& sunucuZamani = {});
// The same with the columns and their values as two lists in one order.
qint64 satirEkle(db::Connection& c, const QString& tablo, const QStringList& kolonlar, const QVariantList& degerler,
                 QString& hata, const QString& anahtar = QStringLiteral("ID"), const QStringList& sunucuZamani = {});

// UPDATE tablo SET ... WHERE anahtar=id with the `sunucuZamani` columns set to the server time:
// the number of rows changed (0 when the row is gone), -1 with `hata` on error. Nothing to set
// answers 1 without a statement.
int satirGuncelle(db::Connection& c, const QString& tablo, const QString& anahtar, qint64 id,
                  const QVariantMap& degerler, QString& hata, const QStringList& sunucuZamani = {});
int satirGuncelle(db::Connection& c, const QString& tablo, const QString& anahtar, qint64 id, const QStringList& kolonlar,
                  const QVariantList& degerler, QString& hata, const QStringList& sunucuZamani = {});

} // namespace core
