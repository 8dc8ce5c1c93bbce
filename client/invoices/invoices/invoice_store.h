// An invoice, waybill or slip as a document of the core's base: the fatura header, the account
// movement in carihareket (none for waybills), the stock and deposit rows in stokhareket and the
// income/expense rows in gelirgiderkalem, all linked by FATURAID; for a merged invoice the
// waybills' own stock rows rewritten and the waybills marked; the order it was made from marked.
// Everything of one save runs in one transaction: a failure leaves nothing of it and keeps the
// values and lines. The values come from the header values, the line tables rx and brx and the
// totals the caller computed; no window is needed.
#pragma once

#include "document_writer.h"

#include "invoices/invoice_totals.h"

#include "db/dataset.h"

#include <QDate>
#include <QHash>
#include <QString>

namespace invoices {

// The header values of a document as the window holds them.
struct InvoiceValues {
    QString evrakTipi;       // F1 .. FC
    qint64 cariId = 0;
    QString faturaNo, irsaliyeNo, yuklemeIrsaliyeNo;
    QDate tarih, irsaliyeTarih, vadeTarih;
    QString aciklama, ozelKod, harOzelKod;
    bool kdvDahil = false, kapaliFatura = false, tevkifatUygulandi = false, topluFatura = false;
    bool yazdirildi = false, kilitli = false;
    double iskonto1 = 0, iskonto2 = 0; // the document's discount rates, as entered
    double faturaAltiIskonto = 0;      // fai: the loaded row's FATURAALTIISKONTO, 0 for a new one
    QString chUnvan, chAdres, chVergiDairesi, chVergiNo, chIli, chIlcesi;
    qint64 depoId = 0, terminalId = 0, siparisId = 0;
};

// The kind code of a stored document: the TIP of its own movement row `chIslemId` for invoices
// and slips, the ISLEMTIPI for waybills and for an invoice whose movement row is missing.
QString kayitliEvrakTipi(db::Connection& baglanti, int islemTipi, const QVariant& chIslemId);
// The columns `alanlar` (a fixed list of the caller's) of the stored header `faturaId` into `d`;
// false with the database's error or "Evrak bulunamadı!" in `hata`.
bool faturaBasligiOku(db::Connection& baglanti, qint64 faturaId, const QString& alanlar, db::Dataset& d, QString& hata);
// The state of the stored header `faturaId`: 0 in use, 1 gone or cancelled, 2 (read as a waybill,
// `irsaliye`) invoiced or merged since, -1 a read error. With `kilitle` the row stays locked to
// the end of the running transaction.
int faturaDurumu(db::Connection& baglanti, qint64 faturaId, bool kilitle, bool irsaliye);
// True for faturaDurumu's 0; else the message of a cancelled or invoiced row (or the error).
bool faturaDurumuUygun(db::Connection& baglanti, int durum, QString& hata);
// True when the stored header `faturaId` is not locked; else false with the lock message (or the
// read error). For a document its window loaded unlocked: a lock set since holds. Read it after
// `faturaDurumu` has taken the header row in the same transaction: a journal lock in flight
// holds that row too, so it is waited for and its flag seen.
bool faturaKilitsiz(db::Connection& baglanti, qint64 faturaId, QString& hata);

class InvoiceStore : public core::DocumentWriter {
public:
    explicit InvoiceStore(db::Connection& baglanti);

    InvoiceValues& degerler() { return degerler_; }
    db::Dataset& rx() { return rx_; }
    db::Dataset& brx() { return brx_; }
    // The totals the save writes; toplamlariYenile computes them from rx and the values.
    FaturaToplamlari& toplamlar() { return toplamlar_; }
    void toplamlariYenile();
    qint64 cariIslemId() const { return cariIslemId_; }

    // A new document: values and lines of a cleared store, kind `evrakTipi`.
    void yeniEvrak(const QString& evrakTipi);
    // A stored document: its kind (the own movement's TIP for invoices and slips, ISLEMTIPI for
    // waybills and for an invoice whose movement is missing), the header values and, unless it
    // is a merged invoice, its stock and income/expense lines into rx (signed in the document's
    // direction). imlecSatiri() then names the rx row of the stokhareket ID set with
    // setImlecKalemId, -1 when none; birdenFazlaDepo() tells that a line has its own warehouse.
    bool yukle(qint64 faturaId) override;
    void setImlecKalemId(qint64 kalemId) { imlecKalemId_ = kalemId; }
    int imlecSatiri() const { return imlecSatiri_; }
    bool birdenFazlaDepo() const { return birdenFazlaDepo_; }
    // Insert of a new document / rewrite of a stored one; false with hata().
    bool yeniKaydet(const QString& kullanici = core::kayitKullanicisi());
    bool duzeltKaydet(const QString& kullanici = core::kayitKullanicisi());
    // After a save: a closed invoice (not a waybill) is due its cash posting.
    bool kapaliFaturaNakitGerekli() const { return nakitGerekli_; }
    // The printed mark as the stored row holds it now (a print or a list may have set it), taken
    // as the one loaded: a save writes the mark only when it changes after this. False on a
    // read error, nothing changed.
    bool yazdirildiOku();

    // 0: the stored row may be saved; 1: it is gone or cancelled; 2: a waybill of this store's
    // kind turned into an invoice or merged meanwhile. -1 on a read error.
    int durumKontrol(qint64 faturaId);

    // Waybills into invoices: the waybill saved as it stands (insert or rewrite) and turned in
    // place into its invoice F1..F4 in the same transaction: the invoice's account movement, the
    // header's kind and movement, its stock rows' kind. False with hata(): nothing of either
    // stays. After it the store holds the invoice (its kind and movement ID).
    bool irsaliyeyiFaturalastir(const QString& kullanici = core::kayitKullanicisi());

protected:
    bool kontrol(QString& hata) override;
    bool numaraVer(QString& hata) override;
    bool kayitliDurumKontrol(qint64 baslikId, QString& hata) override;
    void baslikDegerleri(QVariantMap& yazilacak, bool yeniKayit) override;
    bool yazildi(qint64 baslikId, bool yeniKayit, QString& hata) override;
    void yenidenOku() override;

private:
    int durumOku(qint64 faturaId, bool kilitle, bool irsaliye) { return faturaDurumu(connection(), faturaId, kilitle, irsaliye); }
    bool durumUygun(int durum, QString& hata) { return faturaDurumuUygun(connection(), durum, hata); }
    // The distinct waybills of brx in the order of first appearance.
    QList<qint64> birlesikIrsaliyeler() const;
    // Every merged waybill still active and not invoiced, read locked.
    bool irsaliyelerAcik(QString& hata);
    bool kalemleriOku(qint64 faturaId, QString& hata);
    bool stokKalemleriniOku(qint64 faturaId, QString& hata);
    bool gelirGiderKalemleriniOku(qint64 faturaId, QString& hata);
    double kayitliTutar(const db::Dataset& satir, double miktar, double fiyat) const;
    bool hareketYazCari(bool yeniKayit, QString& hata);
    bool kalemleriYaz(qint64 faturaId, bool yeniKayit, QString& hata);
    bool stokKalemleriniYaz(qint64 faturaId, QString& hata);
    bool gelirGiderKalemleriniYaz(qint64 faturaId, QString& hata);
    bool depozitoKalemleriniYaz(qint64 faturaId, QString& hata);
    bool birlesikKalemleriYaz(qint64 faturaId, QString& hata);
    bool irsaliyeleriKapat(qint64 faturaId, QString& hata);
    bool siparisiIsaretle(QString& hata);
    bool satirlariEkle(const QString& tablo, int kalemTipi, qint64 faturaId, QString& hata);
    // Before a re-save deletes the stored lines: what other writers keep on them, by row ID.
    bool kayitliSatirlariOku(qint64 faturaId, QString& hata);
    qint64 hareketEkle(const InvoiceValues& v, QString& hata);
    // Waybills into invoices.
    bool birlesikKalemleriOku(qint64 faturaId, QString& hata);
    bool faturalastirmaYaz(qint64 faturaId, QString& hata);
    bool faturalastir_ = false;        // the running save converts the waybill
    qint64 faturalastirmaHareketi_ = 0; // the movement the conversion inserted

    InvoiceValues degerler_;
    db::Dataset rx_, brx_;
    FaturaToplamlari toplamlar_;
    qint64 cariIslemId_ = 0;
    qint64 yeniCariIslemId_ = 0; // inserted in the running save
    bool nakitGerekli_ = false;
    qint64 imlecKalemId_ = 0;
    int imlecSatiri_ = -1;
    bool birdenFazlaDepo_ = false;
    bool kayitliYazdirildi_ = false; // the printed mark as loaded
    bool kayitliKilitli_ = false;    // the lock as loaded (or last saved)
    // The running save: per line table, the stored rows' columns the writer does not write, by
    // row ID with the row's stock card; per rx row the ID its insert got (0: not written), set
    // into KAYITID after the commit.
    struct KayitliSatir {
        qint64 stokId = 0;
        QVariantMap kolonlar;
    };
    QHash<QString, QHash<qint64, KayitliSatir>> kayitliSatirlar_;
    QList<qint64> yazilanKayitlar_;
};

} // namespace invoices
