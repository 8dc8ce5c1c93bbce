// A document without a window: its header row, its line tables (each an in-memory dataset that
// carries the line IDs), the movement rows its rules build, the marks it sets on rows of other
// tables, and every table it owns with the column that links it to the header. It is loaded by
// the header key and saved or deleted in one db::Transaction (several documents may share one).
// A save numbers a new document, writes the header (an update must find its row), cleans every
// owned table by its link, keeps the IDs of lines that stay (updated by ID; new lines inserted,
// removed ones deleted) or rewrites a line table whose document says so, writes the movements
// (a movement keyed to a line gets that line's ID), moves the marks, and writes the log row, all
// inside; after the commit the document is read back. Any failure rolls everything back and
// leaves the entries as they were, with hata() telling why. The rules (checks, movement
// building, numbering, archive copy) are the hooks a document fills: no window is needed.
#pragma once

#include "document_totals.h"
#include "field_binding.h"
#include "record_stamp.h"

#include "db/dataset.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

namespace db { class Connection; }

namespace core {

// One movement row of a document: its table, the column that gets the header key, its values,
// and for a movement keyed to a line, that line (table index, row) and the column that gets the
// line's ID ("STOKHAREKETID").
struct EvrakSatiri {
    QString tablo;
    QString bagKolonu;
    QVariantMap degerler;
    int kalemTablosu = -1;
    int kalem = -1;
    QString kalemKolonu = {};
};

// Whether a save keeps the IDs of a line table's rows (rows that point at a line stay valid) or
// writes every line anew with new IDs.
enum class KalemKimligi { Korunur, YenidenYazilir };

struct KalemTablosu {
    QString tablo;
    QString bagKolonu;        // the column that holds the header key
    QList<KartAlani> alanlar; // the columns written from `satirlar`
    db::Dataset satirlar;     // the columns' fields plus ID (null or 0 for a line never stored)
    KalemKimligi kimlik = KalemKimligi::Korunur;
};

// One line row as it is written: its columns and their values in one order.
struct KalemDegerleri {
    QStringList kolonlar;
    QVariantList degerler;
    void ekle(const QString& kolon, const QVariant& deger)
    {
        kolonlar << kolon;
        degerler << deger;
    }
};

// A mark the document sets on rows it does not own (a merged waybill's state, an order's
// approval): `koy` sets it, `kaldir` clears it. With `geriBagKolonu` the marked row also gets
// the header key there, and a load finds the marked rows by it; without, the document tells
// the marked rows it loaded (isaretleriOku).
struct IsaretTuru {
    QString tablo;
    QVariantMap koy;
    QVariantMap kaldir;
    QString geriBagKolonu;
};

class DocumentWriter {
public:
    // `baslikTablosu` "fatura", keyed by `anahtarKolonu` (ID; FISNO for slips).
    DocumentWriter(db::Connection& connection, const QString& baslikTablosu,
                   const QString& anahtarKolonu = QStringLiteral("ID"));
    // The same with one line table that keeps its IDs, `kalemTablosu` linked by `kalemBagKolonu`.
    DocumentWriter(db::Connection& connection, const QString& baslikTablosu, const QString& kalemTablosu,
                   const QString& kalemBagKolonu);
    virtual ~DocumentWriter();
    DocumentWriter(const DocumentWriter&) = delete;
    DocumentWriter& operator=(const DocumentWriter&) = delete;

    db::Connection& connection() const { return connection_; }
    const QString& baslikTablosu() const { return baslikTablosu_; }
    const QString& anahtarKolonu() const { return anahtarKolonu_; }

    // ---- what the document writes
    // The header columns written (besides the ones a window's bound fields add to baslik()).
    void baslikAlaniEkle(const QString& kolon, AlanTuru tur);
    const QList<KartAlani>& baslikAlanlari() const { return baslikAlanlari_; }
    // A line table; answers its index for kalemler(i). The dataset gets the columns and ID.
    int kalemTablosuEkle(const QString& tablo, const QString& bagKolonu, const QList<KartAlani>& alanlar,
                         KalemKimligi kimlik = KalemKimligi::Korunur);
    // The columns of line table 0 (made when missing, over the constructor's table).
    void setKalemAlanlari(const QList<KartAlani>& alanlar);
    const QList<KartAlani>& kalemAlanlari() const;
    int kalemTablosuSayisi() const { return int(kalemTablolari_.size()); }
    const KalemTablosu& kalemTablosu(int i) const { return kalemTablolari_.at(i); }
    // A table whose rows belong to the document through `bagKolonu` (movements, deposits,
    // history): a re-save and a delete clean it by that link whatever the new movements are.
    void sahipTabloEkle(const QString& tablo, const QString& bagKolonu);
    // A kind of mark on other rows; answers its index for isaretle().
    int isaretTuruEkle(const IsaretTuru& tur);
    // The change log kind written inside the save of an existing document (0: none); with
    // `silerken` a delete writes one too.
    void setLogTuru(int tur, bool silerken = false);
    // KKULLANICI and the server time KTARIHSAAT on insert, DKULLANICI and DTARIHSAAT on update.
    void setKayitBilgisi(bool yaz) { kayitBilgisi_ = yaz; }
    // The refusal when the stored header is gone (another user deleted it).
    void setBulunamadiMetni(const QString& metin) { bulunamadi_ = metin; }

    // ---- its content
    qint64 id() const { return id_; }
    bool yeni() const { return id_ == 0; }
    QVariantMap& baslik() { return baslik_; }
    const QVariantMap& baslik() const { return baslik_; }
    // Line table 0 (the grid's lines); a document without line tables shows its own rows here.
    db::Dataset& kalemler();
    const db::Dataset& kalemler() const;
    db::Dataset& kalemler(int tablo) { return kalemTablolari_[tablo].satirlar; }
    // The movement rows the next save writes (set before it, or built by hareketleriHazirla).
    QList<EvrakSatiri>& hareketler() { return hareketler_; }
    // The rows of kind `tur` the document marks from its next save on (replacing the list).
    void isaretle(int tur, const QList<qint64>& idler);
    QList<qint64> isaretliler(int tur) const;

    // ---- its rules
    // The totals of the lines through the discount cascade (kalemGirdisi, evrakIskontolari).
    EvrakToplamlari toplamlar() const;
    // The cascade inputs of row `satir` of kalemler(); default: the stokhareket fields TUTAR (or
    // MIKTAR x FIYAT), KDVORAN, KALEMISKONTO1ORAN..3 and TEVKIFATORAN (missing fields count 0).
    virtual KalemGirdisi kalemGirdisi(int satir) const;
    // The document's discounts and VAT mode; default: none, VAT excluded.
    virtual EvrakIskontolari evrakIskontolari() const { return {}; }

    // ---- load, save, delete
    // A new document: key 0, header, lines, movements and marks empty.
    void temizle();
    // Reads header, lines and marks; false when the header row is missing or on error, the
    // document then as it was. A document kept otherwise reads itself and calls setId.
    virtual bool yukle(qint64 id);
    // kontrol(), then one transaction; true after the commit (id() then names the header), the
    // document read back. False with hata(): nothing of the save stays, the entries are kept.
    // `kullanici` stamps the rows (record_stamp.h): the logged-in user unless a caller names one.
    bool kaydet(const QString& kullanici = kayitKullanicisi());
    // One transaction: the archive hook, the marks cleared, every owned table cleaned, the header
    // deleted (it must still exist) and the log row when asked; then a cleared new document.
    bool sil(const QString& kullanici = kayitKullanicisi());
    QString hata() const { return hata_; }

    // Several documents in one transaction on the first one's connection (they share it), in
    // list order: a failure in any leaves none of them stored and each as it was; `hata` tells why.
    static bool hepsiniKaydet(const QList<DocumentWriter*>& belgeler, const QString& kullanici, QString& hata);

protected:
    // The user of the running save, for the rows a document writes itself.
    const QString& kaydeden() const { return kaydeden_; }
    // The header key a derived yukle has read (0: a new document).
    void setId(qint64 id) { id_ = id; }
    // The reason a derived yukle failed.
    void setHata(const QString& hata) { hata_ = hata; }
    // Before a save or a delete: a document that keeps its key in a model of its own sets id()
    // from it here. Nothing by default.
    virtual void anahtarEsle() {}

    // The document's rules before the transaction; false with the reason.
    virtual bool kontrol(QString& hata);
    // Inside the transaction, before the header is written: a new document takes its number.
    virtual bool numaraVer(QString& hata);
    // Inside the transaction, first, for a stored document: the re-read of its stored row, so
    // that another user's change committed since the checks refuses the save. True by default.
    virtual bool kayitliDurumKontrol(qint64 baslikId, QString& hata);
    // Header values beyond baslikAlanlari() (computed columns, kind codes).
    virtual void baslikDegerleri(QVariantMap& yazilacak, bool yeniKayit);
    // The columns of row `satir` of line table `tablo`; default: the table's columns, the link
    // column is set by the base. A hook may add computed columns or fail with `hata`.
    virtual bool kalemSatiri(int tablo, int satir, qint64 baslikId, QVariantMap& degerler, QString& hata);
    // The row as written, the link column with the header key included and no ID; default:
    // kalemSatiri's columns. A writer of many lines may fill the lists itself, each column once,
    // and spare the map.
    virtual bool kalemDegerleri(int tablo, int satir, qint64 baslikId, KalemDegerleri& degerler, QString& hata);
    // Inside the transaction after the lines: build hareketler() from header and lines (the
    // reads it needs see the transaction). Default: as set.
    virtual bool hareketleriHazirla(QString& hata);
    // Writes one movement row (its link and line columns filled); default: an insert.
    virtual bool hareketYaz(const EvrakSatiri& hareket, const QVariantMap& degerler, QString& hata);
    // Inside the transaction, last: rows of the document's own that the base does not know.
    virtual bool yazildi(qint64 baslikId, bool yeniKayit, QString& hata);
    // Inside a delete's transaction, first: the archive copy of the stored document.
    virtual bool silmedenOnce(qint64 baslikId, QString& hata);
    // The rows of mark kind `tur` the stored document holds; default: by its back link.
    virtual bool isaretleriOku(qint64 baslikId, int tur, QList<qint64>& idler, QString& hata);
    // After the commit: the saved document read back; default yukle(id()).
    virtual void yenidenOku();

    // The ID a line has during the write (new lines get theirs as they are inserted).
    qint64 kalemKimligi(int tablo, int satir) const;

private:
    struct Isaret {
        IsaretTuru tur;
        QList<qint64> kayitli; // as loaded or last saved
        QList<qint64> simdiki; // what the next save marks
    };
    bool yaz(qint64& baslikId, const QString& kullanici, QString& hata);
    bool baslikYaz(qint64& baslikId, const QString& kullanici, QString& hata);
    bool sahipleriTemizle(qint64 baslikId, QString& hata);
    bool kalemleriYaz(qint64 baslikId, bool yeniKayit, QString& hata);
    bool kalemTablosuYaz(int t, qint64 baslikId, bool yeniKayit, QString& hata);
    bool hareketleriYaz(qint64 baslikId, QString& hata);
    bool isaretleriYaz(qint64 baslikId, bool silerken, QString& hata);
    bool logYaz(qint64 baslikId, const QString& kullanici, QString& hata);
    void kaydedildi(qint64 baslikId);
    QList<QPair<QString, QString>> sahipTablolar() const;

    db::Connection& connection_;
    QString baslikTablosu_, anahtarKolonu_;
    QList<KartAlani> baslikAlanlari_;
    QList<KalemTablosu> kalemTablolari_;
    QList<QPair<QString, QString>> sahipler_; // table, link column
    QList<Isaret> isaretler_;
    int logTuru_ = 0;
    bool silmeLogu_ = false;
    bool kayitBilgisi_ = false;
    QString bulunamadi_ = QStringLiteral("Evrak bulunamadı!");
    qint64 id_ = 0;
    QVariantMap baslik_;
    db::Dataset gorunum_; // the lines of a document without line tables
    QList<KartAlani> gorunumAlanlari_;
    QList<EvrakSatiri> hareketler_;
    QList<QList<qint64>> yazimKimlikleri_; // per line table, per row: the ID during a write
    QString kaydeden_;
    QString hata_;
};

} // namespace core
