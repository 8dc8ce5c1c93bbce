// A warehouse slip without a window: its header (depolararasihareket, keyed by FISNO), its lines,
// the entry history (barkodhareketdetay) and the stokhareket rows its lines become. The store
// loads a slip by FISNO, saves it (as a WarehouseSlipDocument of the core's document base: old
// rows cleaned, header, rows by the kind's codes and pairing, history, the log row of an
// update) and deletes it, each in one db::Transaction: a failure leaves the stored slip as it
// was and hata() tells why. Slips of later kinds (priced, count, production) reuse both classes
// and fill the store's hooks.
#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>

namespace db { class Connection; class Dataset; }

namespace stock {

// Header kinds (ISLEMTIPI of depolararasihareket).
enum DepoFisTipi : int {
    DepolarArasi = 0,
    DepoGiris = 1,
    DepoCikis = 2,
    UretimFisi = 3,
    FiyatliDepolarArasi = 4,
    FiyatliDepoGiris = 5,
    FiyatliDepoCikis = 6,
};

// The codes of one header kind.
struct DepoFisTuru {
    int islemTipi = 0;
    QString metin;       // list text: "Depolar Arası Hareket", "Depo Giriş", ...
    QString tip;         // TIP of its stokhareket rows: "D0".."D5" (empty for production)
    QString islemTipiA;  // ISLEMTIPIA of its rows: "Depo Yükleme", "Depo Girişi", "Depo Çıkışı", "Depo Hareket"
    QString yetkiKodu;   // the transaction right's code: "D" + ISLEMTIPI
    bool kaynakDepo = false; // KAYNAKDEPOID stored (transfers, exits, production)
    bool hedefDepo = false;  // HEDEFDEPOID stored (transfers, entries, production)
    bool fiyatli = false;    // priced kinds 4-6: rows carry prices and amounts, no history rows
    bool giris() const { return hedefDepo && !kaynakDepo; }  // entries: one in row per line
    bool cikis() const { return kaynakDepo && !hedefDepo; }  // exits: one out row per line
    bool cift() const { return kaynakDepo && hedefDepo; }    // transfers: out row, then in row
};
// Kinds 0..6; any other value answers kind 0.
const DepoFisTuru& depoFisTuru(int islemTipi);

// stokhareket.ISLEMTIPI of warehouse slip rows.
inline constexpr int kDepoFisiSatirTipi = 1;
// log.TIP of a warehouse slip's change.
inline constexpr int kDepoFisiLogTuru = 201;
// The refusal of a save or delete of a locked slip.
inline QString kilitliFisMetni() { return QString::fromUtf8("Üzerinde Çalıştığınız Evrak Değitirilmemesi İçin Kilitlenmiş"); }

// One line of a slip (the window's line table).
struct DepoFisKalemi {
    qint64 id = 0;          // line number in the slip, 1, 2, ...
    qint64 stokId = 0;
    QString stokKod, stokIsim;
    QString birim;          // the card's main unit
    QString birim2;         // the unit the quantity was entered in
    double miktar = 0;      // quantity in the main unit
    double miktar2 = 0;     // quantity as entered, in birim2
    QString birimAmbalaj;   // package unit (packaged stock only)
    double miktarAmbalaj = 0;
    double fiyat = 0, fiyat2 = 0, tutar = 0, tutar2 = 0; // priced slips only
    qint64 hareketId = 0;   // ID of the stokhareket row it was loaded from (0 for a new line)
};

// One entry of the history list ("İşlem Geçmişi"): an added line, or a barcode that matched
// no card (stokId 0, miktar 0, the name "BARKOD BULUNAMADI (<barcode>)").
struct DepoFisGecmisi {
    qint64 stokId = 0;
    QString stokKod, stokIsim;
    double miktar = 0;
    QString birim;
};

class WarehouseSlip {
public:
    explicit WarehouseSlip(int islemTipi = DepolarArasi) : islemTipi(islemTipi) {}

    int islemTipi = DepolarArasi;
    qint64 fisNo = 0;           // 0 while the slip was never saved
    QDate tarih;
    QString evrakNo, aciklama;
    qint64 birinciDepo = 0;     // source of a transfer, the warehouse of an entry or an exit
    qint64 ikinciDepo = 0;      // target of a transfer
    bool kilitliKayit = false;  // KILITLI as loaded or last saved
    bool kilitli = false;       // the lock the next save writes (the lock button toggles it)
    QString kKullanici;         // KKULLANICI, KTARIHSAAT as loaded
    QString kTarihSaat;         // shown as "dd.MM.yyyy hh:mm:ss", empty when not stored
    QList<DepoFisKalemi> kalemler;
    QList<DepoFisGecmisi> gecmis;

    const DepoFisTuru& tur() const { return depoFisTuru(islemTipi); }
    bool yeni() const { return fisNo == 0; }
    // Stored and current lock both set: neither save nor delete.
    bool kilitliMi() const { return kilitliKayit && kilitli; }
    qint64 kaynakDepoId() const; // KAYNAKDEPOID by kind (0 when the kind stores none)
    qint64 hedefDepoId() const;  // HEDEFDEPOID by kind

    // A new empty slip of the same kind (number, lines, history, locks cleared).
    void temizle();

    // Adds q of unit `birim2` (main-unit quantity `temelMiktar`) as a line, or merges it into
    // the line of the same (stokId, birim2, birimAmbalaj): MIKTAR2 += q, MIKTAR += temelMiktar,
    // MIKTARAMBALAJ += ambalajSayisi. A priced kind's merge takes the entry's prices (FIYAT2 and
    // its main-unit FIYAT) and sets TUTAR = the new MIKTAR2 × FIYAT2 rounded to 2 decimals.
    // A new line gets ID = greatest ID + 1. Answers the index of the line. The history is not
    // touched (gecmiseEkle does that). Constant time: the lines are found through an index
    // that follows lines appended to `kalemler` directly and is made again when lines were
    // removed from it.
    int kalemEkle(const DepoFisKalemi& kalem);
    void kalemSil(int indeks);
    void gecmiseEkle(const DepoFisGecmisi& satir) { gecmis.append(satir); }

    // The main-unit quantity of each card over all lines, in first-line order.
    QList<QPair<qint64, double>> stokMiktarlari() const;

private:
    // What lines merge by.
    struct KalemAnahtari {
        qint64 stokId = 0;
        QString birim2, birimAmbalaj;
        bool operator==(const KalemAnahtari& o) const
        {
            return stokId == o.stokId && birim2 == o.birim2 && birimAmbalaj == o.birimAmbalaj;
        }
        friend size_t qHash(const KalemAnahtari& k, size_t seed = 0)
        {
            return qHashMulti(seed, k.stokId, k.birim2, k.birimAmbalaj);
        }
    };
    static KalemAnahtari anahtar(const DepoFisKalemi& k) { return {k.stokId, k.birim2, k.birimAmbalaj}; }
    void dizinle();          // takes in the lines appended since the last call
    void dizinUnut();        // the index is made again at the next call

    QHash<KalemAnahtari, int> kalemYeri_; // the first line of each key
    qsizetype dizinlenen_ = 0;            // the lines the index has seen
    qint64 enBuyukId_ = 0;                // the greatest line ID among them
};

// A card that the slip would take below zero in its exit warehouse.
struct StokEksigi {
    qint64 stokId = 0;
    QString stokKod;
    double bakiye = 0;  // balance without the slip's own stored rows
    double miktar = 0;  // the slip's main-unit quantity of the card, summed over its lines
};

class WarehouseSlipStore {
public:
    explicit WarehouseSlipStore(db::Connection& baglanti);
    virtual ~WarehouseSlipStore();
    WarehouseSlipStore(const WarehouseSlipStore&) = delete;
    WarehouseSlipStore& operator=(const WarehouseSlipStore&) = delete;

    db::Connection& baglanti() const { return baglanti_; }

    // Reads the header by FISNO (its ISLEMTIPI becomes the slip's kind), the lines (the rows
    // of one side: "Giriş" for entries, "Çıkış" otherwise, by row ID, with the card's code and
    // name; a priced line's TUTAR is MIKTAR2 × FIYAT2) and the history (rows joined with their
    // card; unmatched barcodes do not come back; priced kinds have none).
    // False when the header is missing (hata() "Fiş Bulunamadı!") or on error.
    bool yukle(qint64 fisNo, WarehouseSlip& fis);
    // The stored ISLEMTIPI of slip `fisNo`; -1 when there is none (or on error).
    int islemTipi(qint64 fisNo);

    // One transaction: an existing slip's stokhareket rows deleted, the header inserted (with
    // KKULLANICI/KTARIHSAAT, the new FISNO taken) or updated (DKULLANICI/DTARIHSAAT), the
    // rows written by the kind (package columns for cards with AMBALAJLIBIRIM), the history
    // rewritten, and for an existing slip the log row of kind 201. After the commit the
    // stored lock takes the current one. False with hata(): nothing of it stays, `fis` as it was.
    bool kaydet(WarehouseSlip& fis, const QString& kullanici);
    // Several slips in one transaction, in list order (the count slip's entry and exit): a
    // failure in any leaves none of them stored and every slip as it was.
    bool hepsiniKaydet(QList<WarehouseSlip*> fisler, const QString& kullanici);

    // One transaction: the slip's stokhareket rows, its history rows and its header. A locked
    // slip is refused (hata() the locked message).
    bool sil(qint64 fisNo);

    // The cards whose summed main-unit quantity is above their balance in the exit warehouse
    // (the first warehouse; the slip's own stored rows left out), in first-line order. An
    // entry kind answers none without a query. False on a database error.
    bool eksikStoklar(const WarehouseSlip& fis, QList<StokEksigi>& eksikler);

    // The previous (ileri false: greatest below `fisNo`) or next (smallest above) slip number of
    // the kind; `fisNo` 0 means a new slip (any number counts). In centre mode 1 with a centre
    // above 0, only slips whose warehouse (HEDEFDEPOID for kinds 0 and 1, else KAYNAKDEPOID)
    // has no centre or that centre. 0 when there is none.
    qint64 komsuFis(int islemTipi, qint64 fisNo, bool ileri, int merkezCalismaSekli, int merkez);

    QString hata() const { return hata_; }

protected:
    // The stokhareket rows of one line, in write order (DFISNO is set by the store). The
    // default follows the kind: one in or out row, or the out/in pair of a transfer; a priced
    // kind adds FIYAT, FIYAT2, TUTAR, TOTAL and the row side's amount pair.
    virtual QList<QVariantMap> kalemSatirlari(const WarehouseSlip& fis, const DepoFisKalemi& kalem, bool ambalajli) const;
    // Values the priced and count slips add to every row (FIYAT, TUTAR, ...); none by default.
    virtual void ekSatirDegerleri(const WarehouseSlip& fis, const DepoFisKalemi& kalem, bool giris,
                                  QVariantMap& satir) const;

    // The shared part of a stokhareket row of the slip (dates, numbers, card, units, TIP).
    QVariantMap ortakSatir(const WarehouseSlip& fis, const DepoFisKalemi& kalem) const;
    // The side of a row: DEPOID, GC, GIRENMIKTAR/CIKANMIKTAR and the package side columns.
    void yonDegerleri(QVariantMap& satir, qint64 depoId, bool giris, const DepoFisKalemi& kalem, bool ambalajli) const;
    // The price and amount columns of a priced kind's row.
    void tutarDegerleri(QVariantMap& satir, bool giris, const DepoFisKalemi& kalem) const;

private:
    friend class WarehouseSlipDocument; // writes the rows of kalemSatirlari
    bool fail(const QString& neden);

    db::Connection& baglanti_;
    QString hata_;
};

// The negative-stock check of a save: an entry kind passes; KISITLAMA_EKSISTOK "X" or "1"
// passes without a balance query; else a shortfall (eksikStoklar) goes to the restriction
// check (yetki_kisitlamakontrol: "2" asks, other values another user's approval). A database
// error refuses with the error shown.
bool eksiStokKontrol(WarehouseSlipStore& store, const WarehouseSlip& fis);

// KKULLANICI and KTARIHSAAT of a header row into the slip, the time as the history window shows it.
void kayitBilgisiAl(const db::Dataset& baslik, WarehouseSlip& fis);

} // namespace stock
