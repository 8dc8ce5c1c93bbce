// AccountCard: one current-account card of `chtanim` without a window. It loads a row into the
// values the card shows (kind, registration date, coordinates in degrees, main account link,
// price lists), answers the save's checks (required fields, duplicate code, tax and TAPDK
// numbers, changed code, web-service pair), writes the card in one transaction (an insert with
// its ANACHID statement, an update with its log row of kind 101), tests its movements, deletes
// it with its invoice addresses, copies another card into a new one and moves every record of
// the account to another account. Failures answer false with the reason in hata(); nothing of a
// failed write stays. Tcaritanimfrm binds its widgets to these values.
#pragma once

#include "card_record.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace db { class Connection; }

namespace accounts {

// One question of the duplicate check: the column whose typed value another card holds, and the
// question naming the first such card.
struct KopyaUyarisi {
    QString kolon; // CHKOD, VERGINO or TAPDKNO
    QString soru;
};

class AccountCard : public core::CardRecord {
public:
    static constexpr int kLogTuru = 101;
    // The tables whose rows point to an account through CHID, in the order of the move.
    static const QStringList& hareketTablolari();
    // The main-account link and price-list texts the card shows for an empty choice.
    static QString alisListesiYokMetni(); // "<Alış Fiyat Listesi>"

    explicit AccountCard(db::Connection& connection);

    // A new card with the defaults of an empty account card ("Alıcı", active, stock discounts
    // used, today's registration date, no main account, no price lists).
    void yeniKart();
    // Load (the base's yukle): the row's values as the card shows them; false when there is no row.
    // Afterwards: tipBelirsizdi() tells whether the row had an empty kind (now "Alıcı+Satıcı").
    bool tipBelirsizdi() const { return tipBelirsiz_; }

    // Main account: the link ("Evet") and the chosen account (0 none).
    bool anaCariBagli() const { return anaCariBagli_; }
    qint64 anaCariId() const { return anaCariId_; }
    void setAnaCari(bool bagli, qint64 id);
    // The main account's code and title, empty when there is none.
    QString anaCariKod() const { return anaCariKod_; }
    QString anaCariUnvan() const { return anaCariUnvan_; }

    // Price lists (`FIYATLISTEID`, `ALISFIYATLISTEID`): 0 none. Setting one that does not
    // exist (or 0) stores 0. Code and name of the chosen list, empty for none.
    qint64 fiyatListeId() const;
    qint64 alisListeId() const;
    void setFiyatListe(qint64 id);
    void setAlisListe(qint64 id);
    QString fiyatListeKod() const { return fiyatKod_; }
    QString fiyatListeIsim() const { return fiyatIsim_; }
    QString alisListeKod() const { return alisKod_; }
    QString alisListeIsim() const { return alisIsim_; } // "<Alış Fiyat Listesi>" for none

    // The values held for the save that the card shows no field for.
    QString webKullaniciAdi() const;
    QString webParola() const;
    void setWebGiris(const QString& kullaniciAdi, const QString& parola);
    QStringList ekAciklamalar() const;             // EKACIKLAMA1..10
    bool setEkAciklamalar(const QStringList& ten); // true when any text differs

    // Checks of the save, in the card's order. Empty code or title: the message, with the
    // column to focus in `kolon`; empty when both are given.
    QString zorunluAlanHatasi(QString& kolon) const;
    // Every typed non-empty value (code, tax number, TAPDK number) against every other card:
    // one question per value held elsewhere, naming the first card that holds it.
    QList<KopyaUyarisi> kayitKontrol() const;
    // An existing card whose stored code differs from the typed one.
    bool kodDegistiMi() const;
    // The web-service pair held by another card: the refusal text, empty when free or unset.
    QString webGirisKontrol() const;

    // The in-use message of a card with rows in any table of hareketTablolari(), empty when free.
    QString hareketVarmi() const;

    // Copy: the other card's values into this new card (ID 0), without its web-service pair,
    // with today's registration date. False when there is no such card.
    bool kopyala(qint64 kaynakId);

    // Moves every row of hareketTablolari() from this card to `hedefId`, in one transaction.
    // The card itself stays as it is. False with hata() when nothing was moved.
    bool hareketleriAktar(qint64 hedefId);
    QString aktarmaHatasi() const { return aktarmaHatasi_; }

protected:
    bool kontrol(QString& hata) override;
    QString hareketKontrol() override;
    void ekDegerler(QVariantMap& yazilacak, bool yeniKayit) override;
    bool detaylariYaz(qint64 kartId, QString& hata) override;
    void satirOkundu() override;
    // The statement after an insert that stores the main account of the new row.
    virtual bool anaCariYaz(qint64 kartId, qint64 anaId, QString& hata);

private:
    void durumuSifirla();

    bool tipBelirsiz_ = false;
    bool anaCariBagli_ = false;
    qint64 anaCariId_ = 0;
    QString anaCariKod_, anaCariUnvan_;
    QString fiyatKod_, fiyatIsim_, alisKod_, alisIsim_;
    QString aktarmaHatasi_;
};

} // namespace accounts
