// The stock card's record without a window: the column map of `stoktanim` (column, value kind,
// control, new-card default) drives the defaults, the load, the write and the form's bindings;
// the checks before a save, the duplicate questions, the movement test and the delete. A save
// is one transaction: a new card's insert with its ANASTOKID update, a changed card's update
// with its `log` row (kind 102); a delete takes the card's extra barcodes (`barkod`) with it.
#pragma once

#include "card_record.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace stock {

// The kind of control that shows a column on the form.
enum class StokKontrol {
    Yok,        // no control of its own: the form or the record sets it from other entries
    Metin,      // a line of text
    BuyukMetin, // a line of text in capitals
    Sayi,       // a number field (whole numbers for Tamsayi columns)
    Secim,      // a chooser whose index is the value
    KodSecim,   // a chooser whose items carry the stored codes (attribute units)
    Liste,      // a list with free entry whose text is the value
    Onay,       // a check box
};

// One column of stoktanim as the card keeps it.
struct StokKolonu {
    QString kolon;        // "STOKKOD"
    core::AlanTuru tur;   // how it is written
    StokKontrol kontrol;  // the control the form makes for it (object name = the column)
    QVariant varsayilan;  // value of a new card
    int ondalik = 0;      // decimals a number field shows
    int uzunluk = 0;      // most characters of a text, 0 unlimited
    bool kesirAtilir = false; // a whole-number box keeps the whole part of a typed fraction
};

// Every column the card reads and writes, in the form's order.
const QList<StokKolonu>& stokKolonlari();
// The column's entry of the map, nullptr when the card does not write it.
const StokKolonu* stokKolonu(const QString& kolon);

// One duplicate question of the save: the text asked and the column whose field takes the
// focus when the answer is "no".
struct CiftKayitSorusu {
    QString soru;
    QString kolon;
};

class StockCard : public core::CardRecord {
public:
    static constexpr int kLogTuru = 102;

    explicit StockCard(db::Connection& connection);

    // A new card: ID 0, every mapped column at its default, centre -1 (asked at the save).
    void yeniKart();
    // Loads a card (yukle of the base) and turns stored values into the card's own:
    // unit names 2-4 folded, ANASTOKID and BAGLIURUNID equal to the card's ID read as 0, the
    // packaging-unit choices from BARKODnTERAZIBIRIM. False when there is no such row.
    bool kartYukle(qint64 id);
    // Applies those load rules to the values held now (after a save re-read the row).
    void degerleriDuzenle();

    // Checks 3 and 4 of the save: "Stok kodu olmadan işleme devam edemezsiniz" for an empty
    // code (whatever the name), "Stok kartı ismi olmadan işleme devam edemezsiniz" for an empty
    // name; a unit 2 to 4 in use whose multiplier and divisor are both 0 is named too; empty
    // when all is given. `kolon` names the field to focus.
    QString alanKontrolu(QString* kolon = nullptr) const;
    // The duplicate questions for the entered code and barcodes: each of the five tests run
    // against every other card, each asked at most once, naming the first card that matches.
    // Throws core::DbError when the query fails.
    QList<CiftKayitSorusu> ciftKayitSorulari() const;
    // True when a stokhareket, gelirgiderkalem, sipariskalem or recetekalem row names the card.
    bool hareketVarmi() const;
    // The in-use message of a delete.
    static QString hareketVarMesaji();
    // The message of a delete refused because another card names this one as its main card
    // (ANASTOKID), naming the first such card; empty when none does. Throws core::DbError.
    QString altKartMesaji() const;
    // The message of a delete refused because a campaign card's line names the card, naming the
    // first such campaign; empty when none does. Throws core::DbError.
    QString kampanyaMesaji() const;
    // The same for a special price (fiyat) or a price list's line (fiyatlistekalem) that names
    // the card, naming the account or the list. Throws core::DbError.
    QString fiyatMesaji() const;

    // The centre of the card: SM of a saved card, -1 for a new one until the save chose it.
    int merkez() const { return merkez_; }
    void setMerkez(int merkez) { merkez_ = merkez; }

private:
    QString kullananMesaji(const QString& sql, const QString& nerede) const;

protected:
    QString hareketKontrol() override;
    void ekDegerler(QVariantMap& yazilacak, bool yeniKayit) override;
    bool detaylariYaz(qint64 kartId, QString& hata) override;
    bool detaylariYukle(qint64 kartId) override;

private:
    int merkez_ = -1;
    bool yukleniyor_ = false;
};

} // namespace stock
