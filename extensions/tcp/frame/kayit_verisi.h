// The row builder of one record write: collects typed column values for one INSERT (the new
// ID by RETURNING) and assignments for one UPDATE by ID; every value is bound. Errors raise
// KayitHatasi, for the dispatcher to log. One object per record write, never shared.
#pragma once

#include "db/dataset.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <vector>

namespace db {
class Connection;
}

namespace tcpext {

class KayitVerisi {
public:
    explicit KayitVerisi(db::Connection& connection);

    void hazirla(); // empties every list

    // A column already collected keeps its first value.
    bool alanvarmi(const QString& sutun) const;
    bool duzeltalanvarmi(const QString&) const { return false; } // assignments take every column
    void EkleAlanB(const QString& sutun, bool deger);
    void EkleAlanA(const QString& sutun, const QString& deger);
    void EkleAlanN(const QString& sutun, qint64 deger);
    void EkleAlanF(const QString& sutun, double deger);
    void EkleAlanD(const QString& sutun, const QDateTime& deger);  // the day only
    void EkleAlanDT(const QString& sutun, const QDateTime& deger); // to the second
    // A column the insert sets to the database's own time.
    void EkleAlanSunucuZamani(const QString& sutun);
    // Gives a collected column another value in its place (a key known only later); false when
    // the column was not collected.
    bool DegistirAlanN(const QString& sutun, qint64 deger);

    void DuzeltAlanB(const QString& sutun, bool deger);
    void DuzeltAlanA(const QString& sutun, const QString& deger);
    void DuzeltAlanN(const QString& sutun, qint64 deger);
    void DuzeltAlanF(const QString& sutun, double deger);
    void DuzeltAlanD(const QString& sutun, const QDateTime& deger); // the day only

    // One new row of the collected columns; answers its ID (0 when none was made) and empties
    // the column and value lists.
    qint64 ekle(const QString& tablo);
    // The same on `connection`: a row built before its transaction, written inside it on the
    // connection the transaction runs on.
    qint64 ekle(db::Connection& connection, const QString& tablo);
    // Rows built alike in a row (the same columns) in as few statements as the connection
    // allows, the others one by one; raises as ekle() does, and empties every row.
    static void ekleHepsi(db::Connection& connection, const QString& tablo, std::vector<KayitVerisi>& satirlar);
    // Applies the assignments to row `id`, reads that row back (kayit()) and empties the
    // assignment list. No assignment is an error of the caller.
    void duzelt(const QString& tablo, qint64 id);
    const db::Dataset& kayit() const { return kayit_; }

    const QStringList& sutunlar() const { return sutunlar_; }
    const QVariantList& degerler() const { return degerler_; }

private:
    static quint32 katla(const QString& sutun);
    bool varmi(const QString& sutun, quint32 anahtar) const;
    void ekleDeger(const QString& sutun, const QVariant& deger);
    void atamaEkle(const QString& sutun, const QVariant& deger);
    bool ayniSekil(const KayitVerisi& o) const { return sutunlar_ == o.sutunlar_ && sunucuZamani_ == o.sunucuZamani_; }
    void bosalt(); // empties the column and value lists

    db::Connection& connection_;
    QStringList sutunlar_;
    QList<quint32> anahtarlar_; // the folded hash of each column name, in the same order
    QVariantList degerler_;
    QStringList sunucuZamani_; // columns after sutunlar_, of the database's time
    QStringList atamaSutunlari_;
    QVariantList atamaDegerleri_;
    db::Dataset kayit_;
};

} // namespace tcpext
