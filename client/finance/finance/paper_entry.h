// PaperEntry: the entry of a cheque or promissory note as one card with its two legs (the account
// leg and the portfolio leg), without a window. A kind table holds what differs between the
// customer cheque (M1) and note (Z1), received into a portfolio, and the company cheque (K1) and
// note (Q1), the firm's own paper issued from a portfolio to an account. Each save and each delete is one
// db::Transaction: on any failure nothing stays and hata() holds the message (hataAlani() the
// window field to focus).
#pragma once

#include "finance/paper_cards.h"

#include "record_stamp.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace core { class Tdata2; }
namespace db { class Connection; }

namespace finance {

// What differs between the kinds of paper entry.
struct KagitGirisi {
    QString kod;            // TIP of both legs and the rights code: "M1", "Z1", "K1", "Q1"
    QString durum;          // the new card's DURUM: "M1" received, "F1" issued
    bool firma;             // the firm's own paper: leg 1 credits the portfolio, leg 2 debits the
                            // account; no register number, endorsement, debtor or remainder
    KagitTuru tur;          // the card table
    int islemTipi;          // ISLEMTIPI of the legs
    QString islemTipiA;     // ISLEMTIPIA
    bool banka;             // the card names a bank (cheques)
    QString cariMesaji, portfoyMesaji, bankaMesaji, noMesaji, tutarMesaji;
    QString hareketMesaji;  // the information shown before an edit of a moved card
};

// The kind of "M1", "Z1", "K1" or "Q1"; null for another code.
const KagitGirisi* kagitGirisi(const QString& kod);

// The entry window's fields of the kind in their Enter walk: the date first, the amount last.
QStringList kagitYurumesi(const KagitGirisi& tur);

// The window's values of an entry.
struct PaperEntryInput {
    QDate tarih, vadeTarih, valor;
    qint64 cari = 0, portfoy = 0, banka = 0;
    QString bankaIsim, sube, no, hesapNo, borclu, aciklama;
    bool cirolu = false;
    qint64 kayitNo = 0;
    double tutar = 0;
    QString harOzelKod;
    qint64 terminalId = 0;
    bool kilitli = false; // the requested lock, written by the save
};

// A stored entry read back: the window's values from the main leg and the card.
struct YuklenenKagit {
    bool bulundu = false;
    qint64 islemId = 0, kartId = 0;
    PaperEntryInput girdi;
};

// The last M1 cheque of an account: its bank, the bank's code and name, the branch and IBAN. For
// the firm's own paper, the last one issued of the kind also gives its portfolio.
struct BankaOnerisi {
    bool var = false;
    qint64 banka = 0;
    QString kod, isim, sube, hesapNo;
    qint64 portfoy = 0;
    QString portfoyKod, portfoyIsim;
};

class PaperEntry {
public:
    // `yazici` writes on `baglanti` (the firm connection); `kullanici` stamps the legs
    // (record_stamp.h): the logged-in user unless a caller names one.
    PaperEntry(core::Tdata2& yazici, db::Connection& baglanti, const KagitGirisi& tur,
               QString kullanici = core::kayitKullanicisi());

    const KagitGirisi& tur() const { return tur_; }

    // The checks of the save in their order: the message and field of the first failure, or an
    // empty message.
    std::pair<QString, QString> kontrolEt(const PaperEntryInput& girdi) const;

    // A new card (state M1 or F1, unpaid, a customer note's KALAN its amount), its legs linked and stamped:
    // the ISLEMID, or 0 with hata().
    qint64 yeniKaydet(const PaperEntryInput& girdi);

    // Rewrites the entry of `islemId`: a card that has moved keeps its amount, remainder,
    // portfolio and account, and the legs their account, portfolio and amount. Change stamp
    // and a log row of kind 151. Refused when the legs were locked after a load that found them
    // unlocked (`yuklenenKilitli` false).
    bool duzeltKaydet(qint64 islemId, const PaperEntryInput& girdi, bool yuklenenKilitli = false);

    // The card with every movement (later transactions whole); `hareketlerOnayli` false when
    // the user was asked about no later movement (PaperCards::kartSil).
    bool sil(qint64 kartId, bool hareketlerOnayli = true);

    YuklenenKagit yukle(qint64 hareketId);
    bool hareketGormus(qint64 kartId) const;
    qint64 kayitNoOner() const;
    BankaOnerisi sonCekBankasi(qint64 cari) const;
    // The firm's paper: the portfolio (and a cheque's bank) of the last one issued of this kind,
    // found through its portfolio leg, which carries no account.
    BankaOnerisi sonFirmaKagidi() const;

    const QString& hata() const { return hata_; }
    const QString& hataAlani() const { return hataAlani_; }

private:
    QString tablo() const;
    QString kartKolonu() const; // CEKID or SENETID
    void kartYaz(const PaperEntryInput& g, bool yeni, bool hareketli);
    void bacakYaz(const PaperEntryInput& g, int sira, qint64 kart, bool yeni, bool hareketli);
    void damgala(qint64 islemId, const PaperEntryInput& g, bool yeni);
    bool fail(const QString& mesaj, const QString& alan = {});

    core::Tdata2& yazici_;
    db::Connection& baglanti_;
    QString kullanici_;
    const KagitGirisi& tur_;
    QString hata_, hataAlani_;
};

} // namespace finance
