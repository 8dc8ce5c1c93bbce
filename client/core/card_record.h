// A card's record without a window: load a card by ID, insert it with its creator
// (`KKULLANICI`) and the server time (`KTARIHSAAT`) or update it and log the change, rewrite its
// detail rows, delete it after its in-use test. Every save and delete is one db::Transaction:
// on any failure nothing of it stays, and hata() tells why. Cards with own rules derive and
// fill the virtual hooks; the window (card_window.h) binds widgets to the values.
#pragma once

#include "field_binding.h"

#include "db/dataset.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace db { class Connection; }

namespace core {

// A child table of a card, rewritten whole on every save: its rows are deleted by the parent-key
// column and inserted again from `satirlar` (fields named after the columns of `alanlar`).
struct DetayTablosu {
    QString tablo;
    QString anaKolon;         // the column that holds the card's ID
    QList<KartAlani> alanlar; // the columns written from `satirlar`
    db::Dataset satirlar;
};

class CardRecord {
public:
    // `tablo`: the card table ("depotanim"); `logTuru`: the kind of its change log rows (103).
    CardRecord(db::Connection& connection, const QString& tablo, int logTuru);
    virtual ~CardRecord();
    CardRecord(const CardRecord&) = delete;
    CardRecord& operator=(const CardRecord&) = delete;

    db::Connection& connection() const { return connection_; }
    const QString& tablo() const { return tablo_; }
    int logTuru() const { return logTuru_; }

    // The columns the save writes (the window's bound fields add theirs too).
    void alanEkle(const QString& kolon, AlanTuru tur);
    const QList<KartAlani>& alanlar() const { return alanlar_; }
    // A detail table; answers its index for detay().
    int detayEkle(const QString& tablo, const QString& anaKolon, const QList<KartAlani>& alanlar);
    DetayTablosu& detay(int i) { return detaylar_[i]; }
    int detaySayisi() const { return int(detaylar_.size()); }

    qint64 id() const { return id_; }
    bool yeni() const { return id_ == 0; }
    // Whether the card table has the centre column `SM`.
    bool smVar() const;

    // A new card: ID 0, every value and detail row cleared.
    void temizle();
    // Reads the row (every column) and its detail rows; false when there is none (the record
    // is then a cleared new card) or on error (hata()).
    bool yukle(qint64 id);
    QVariant deger(const QString& kolon) const;
    void setDeger(const QString& kolon, const QVariant& deger);
    const QVariantMap& degerler() const { return degerler_; }
    QVariantMap& degerler() { return degerler_; }

    // Checks (kontrol), then writes the card and its detail rows in one transaction. A new card
    // is inserted with KKULLANICI = `kullanici` and KTARIHSAAT = the server time (where the table
    // has them) and takes its new
    // ID; an existing one is updated (both columns untouched). After the commit of an update
    // one log row (logTuru, ID, `kullanici`) is written; a failed log row leaves the save done
    // (logHatasi()). False with hata() when nothing was written.
    bool kaydet(const QString& kullanici);
    // One transaction that holds the card row, then runs the in-use test (hareketKontrol): a card
    // in use answers false with that text in hata() and kullanimda() true; else the detail rows and
    // the card go and the record becomes a cleared new card.
    bool sil();
    // The movement test alone: the refusal text, empty when the card may be deleted.
    QString kullanimKontrol() { return hareketKontrol(); }

    QString hata() const { return hata_; }
    QString logHatasi() const { return logHatasi_; }
    bool kullanimda() const { return kullanimda_; }

protected:
    // The card's own rules before anything is written; false with the reason in `hata`.
    virtual bool kontrol(QString& hata);
    // The card's movement test before a delete: the refusal text, empty when the card is free.
    virtual QString hareketKontrol();
    // The values written besides the columns of alanlar() (computed ones); empty by default.
    virtual void ekDegerler(QVariantMap& yazilacak, bool yeniKayit);
    // Writes the detail rows of card `kartId` inside the open transaction; the default rewrites
    // every detail table. False with the reason in `hata` rolls the whole save back.
    virtual bool detaylariYaz(qint64 kartId, QString& hata);
    // Reads the detail rows of card `kartId`; the default reads every detail table by its parent key.
    // A card's own read that fails names the reason with setHata(), so the load shows it.
    virtual bool detaylariYukle(qint64 kartId);
    void setHata(const QString& hata) { hata_ = hata; }
    // After the card's row was read into the values (a load, and the read-back after a save):
    // a card turns stored forms into the values it shows. Nothing by default.
    virtual void satirOkundu() {}

    // Writes one row of `tablo` from column values, answers its new ID (-1 with `hata` on failure).
    qint64 satirEkle(const QString& tablo, const QVariantMap& degerler, QString& hata);

    // The change log row of an update goes inside the save's transaction, so that a failed row
    // undoes the save (by default it is written after the commit).
    void setLogIslemIcinde(bool icinde) { logIslemIcinde_ = icinde; }
    // Rows of `tablo` that belong to the card through `anaKolon`: deleted with the card in its
    // transaction, never read or rewritten by a save.
    void silinecekEkle(const QString& tablo, const QString& anaKolon);

private:
    bool yaz(const QString& kullanici, qint64& yeniId);
    QVariant yazilacakDeger(const KartAlani& alan) const;

    db::Connection& connection_;
    QString tablo_;
    int logTuru_;
    QList<KartAlani> alanlar_;
    QList<DetayTablosu> detaylar_;
    QVariantMap degerler_;
    qint64 id_ = 0;
    QString hata_, logHatasi_;
    bool kullanimda_ = false;
    bool logIslemIcinde_ = false;
    QList<QPair<QString, QString>> silinecekler_; // table, parent-key column
    mutable int smVar_ = -1;
    int kayitKolonlari_ = -1; // the table has KKULLANICI and KTARIHSAAT
};

} // namespace core
