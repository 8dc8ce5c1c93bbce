// A document's record without a window: its header row, its lines (an in-memory dataset) and
// its movement rows, loaded by the header ID and written in one db::Transaction. A new document
// inserts its header and takes the new ID; an existing one updates its header and rewrites its
// lines and movements whole (deleted by their link column, inserted again). Any failure rolls
// everything back and leaves the lines and values as they were, with hata() telling why.
// Documents with their own order of writing or extra rows derive and fill the hooks.
#pragma once

#include "field_binding.h"

#include "db/dataset.h"

#include <QList>
#include <QString>
#include <QVariantMap>

namespace db { class Connection; }

namespace core {

// One movement row of a document: its table, the column that links it to the header (set to
// the header ID on write) and its values.
struct EvrakSatiri {
    QString tablo;
    QString bagKolonu;
    QVariantMap degerler;
};

class DocumentWriter {
public:
    // `baslikTablosu` "fatura"; lines in `kalemTablosu` ("stokhareket") linked by `kalemBagKolonu`.
    DocumentWriter(db::Connection& connection, const QString& baslikTablosu, const QString& kalemTablosu,
                   const QString& kalemBagKolonu);
    virtual ~DocumentWriter();
    DocumentWriter(const DocumentWriter&) = delete;
    DocumentWriter& operator=(const DocumentWriter&) = delete;

    db::Connection& connection() const { return connection_; }
    const QString& baslikTablosu() const { return baslikTablosu_; }
    const QString& kalemTablosu() const { return kalemTablosu_; }
    const QString& kalemBagKolonu() const { return kalemBagKolonu_; }

    // The header columns written (besides the ones a window's bound fields add to baslik()).
    void baslikAlaniEkle(const QString& kolon, AlanTuru tur);
    const QList<KartAlani>& baslikAlanlari() const { return baslikAlanlari_; }
    // The line columns written from the line dataset; the dataset gets these fields.
    void setKalemAlanlari(const QList<KartAlani>& alanlar);
    const QList<KartAlani>& kalemAlanlari() const { return kalemAlanlari_; }

    qint64 id() const { return id_; }
    bool yeni() const { return id_ == 0; }
    QVariantMap& baslik() { return baslik_; }
    const QVariantMap& baslik() const { return baslik_; }
    db::Dataset& kalemler() { return kalemler_; }
    const db::Dataset& kalemler() const { return kalemler_; }
    // The movement rows the next save writes (set before it, or built by hareketleriHazirla).
    QList<EvrakSatiri>& hareketler() { return hareketler_; }

    // A new document: ID 0, header, lines and movements empty.
    void temizle();
    // Reads header and lines; false when the header row is missing (then cleared) or on error.
    // A document kept in other tables (keyed otherwise) reads itself and calls setId.
    virtual bool yukle(qint64 id);
    // One transaction over header, lines and movements; true after the commit (id() then names
    // the header). False with hata(): nothing of the save stays, the entries are kept.
    bool kaydet();
    QString hata() const { return hata_; }

protected:
    // The header ID a derived yukle has read (0: a new document).
    void setId(qint64 id) { id_ = id; }

    // Inside the transaction, in this order by default: old lines and movements of an
    // existing document deleted, header written (id known), lines, movements. A document with
    // another order overrides yaz() and uses the steps and helpers.
    virtual bool yaz(qint64& baslikId, QString& hata);
    virtual bool eskileriSil(qint64 baslikId, QString& hata);
    virtual bool baslikYaz(qint64& baslikId, QString& hata);
    virtual bool kalemleriYaz(qint64 baslikId, QString& hata);
    virtual bool hareketleriYaz(qint64 baslikId, QString& hata);
    // The columns of line `satir` (a row of kalemler()); the default takes kalemAlanlari() and
    // the link column. A hook may add computed columns or fail with `hata`.
    virtual bool kalemSatiri(int satir, qint64 baslikId, QVariantMap& degerler, QString& hata);
    // Called before the write, to build hareketler() from header and lines; default: as set.
    virtual void hareketleriHazirla() {}

    // Helpers over the connection: insert (new ID, -1 with `hata`), update by ID, delete by column.
    qint64 satirEkle(const QString& tablo, const QVariantMap& degerler, QString& hata);
    bool satirDuzelt(const QString& tablo, qint64 id, const QVariantMap& degerler, QString& hata);
    bool satirlariSil(const QString& tablo, const QString& kolon, qint64 deger, QString& hata);

private:
    db::Connection& connection_;
    QString baslikTablosu_, kalemTablosu_, kalemBagKolonu_;
    QList<KartAlani> baslikAlanlari_, kalemAlanlari_;
    qint64 id_ = 0;
    QVariantMap baslik_;
    db::Dataset kalemler_;
    QList<EvrakSatiri> hareketler_;
    QString hata_;
};

} // namespace core
