// SpecialCodes: the values of the special-code lists in stokozelkod, keyed inside their kind by
// the short name (the table has no ID): list, add, the count of records carrying a value and the
// question that count asks, rename with the rewrite of those records, delete. Texts are bound
// parameters. A failed statement throws core::DbError; a rename runs as one transaction, so a
// failure leaves the value and every record as they were.
#pragma once

#include "db/dataset.h"

#include <QList>
#include <QString>

namespace db { class Connection; }

namespace accounts {

struct OzelKodKayitAlani;
struct OzelKodTuru;

class SpecialCodes {
public:
    explicit SpecialCodes(db::Connection& baglanti) : baglanti_(baglanti) {}

    // OZELKODNO, KISAISIM, ACIKLAMA of the kind, ordered by KISAISIM.
    db::Dataset liste(int tur) const;
    // False (nothing written) for an empty short name; repeated short names are allowed.
    bool ekle(int tur, const QString& kisaIsim, const QString& aciklama);
    // One count per record column of the kind (empty for kinds whose records are not rewritten);
    // a record carries the value whatever the case of its letters (Turkish rules).
    QList<qint64> say(int tur, const QString& aciklama) const;
    // "Bu işlemle <old> grubundaki <counts> <new> grubuna taşınacak. Onaylıyor musunuz?", or
    // empty when no count is above 0 (no question).
    static QString soru(int tur, const QString& eski, const QString& yeni, const QList<qint64>& sayilar);
    // Before a rename that rewrites the records: the message for the first record or terminal
    // column of the kind that carries `eski` and is narrower than `yeni` ("<kind> en fazla n
    // karakter olabilir; ..."), or empty when the new description fits wherever it would go.
    QString sigmayanKayit(int tur, const QString& eski, const QString& yeni) const;
    // Renames the value whose kind, short name and description equal the old ones; with
    // `kayitlari` the record and terminal columns move from the old description to the new.
    // False (nothing written) for an empty new short name.
    bool yenidenAdlandir(int tur, const QString& eskiKisa, const QString& eskiAciklama, const QString& yeniKisa,
                         const QString& yeniAciklama, bool kayitlari);
    // Every value of the kind with that short name.
    void sil(int tur, const QString& kisaIsim);

private:
    // Whether column `a` of kind `t` takes `yeni`; a narrower one that carries `eski` also gets
    // the message in `hata` (empty when no row carries it: nothing there to rewrite).
    bool sigar(const OzelKodTuru& t, const OzelKodKayitAlani& a, const QString& eski, const QString& yeni,
               QString& hata) const;
    QString tasiyan(const QString& kolon) const;
    void calistir(const QString& sql, const QVariantList& parametreler);
    db::Connection& baglanti_;
};

} // namespace accounts
