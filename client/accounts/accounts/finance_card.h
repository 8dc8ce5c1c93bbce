// The four finance cards over chtanim (bank account, credit card, POS account, cash desk) as one
// kind table and one record class: per kind its kind text, right key, picker, stepping name,
// columns, ordered save checks with their messages and styles, confirmation, captions, notices
// and in-use text. FinanceCard holds one card's values and writes them through the card record
// (one transaction; an update with its log row of kind 101).
#pragma once

#include "card_record.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <QString>
#include <QVariantMap>

namespace accounts {

enum class FinansTuru { BankaHesabi, KrediKarti, Pos, Kasa };

// How a failed check reaches the user: the timed box that closes itself (scm_mesaj2_kritikdur
// with 2 seconds) or the critical stop (scm_mesaj_kritikdur).
enum class UyariBicimi { Sureli, Kritik };

// One save check: the column that must hold a value (a text not empty, an ID above 0).
struct FinansKontrolu {
    QString kolon;
    QString mesaj;
    UyariBicimi bicim = UyariBicimi::Kritik;
    bool yalnizKomisyonlu = false; // POS: only while the working mode is "Komisyonlu"
};

struct FinansKartTanimi {
    FinansTuru tur;
    QString kaynakBaslik;  // the window's caption before a card is opened
    QString cariTip;       // CHMUSTERITIP
    QString yetkiAnahtari; // BANKAHESAPTANIM ...
    qint64 (*secici)(const QString& ilkMetin, bool otomatik, bool pasiflerDahil, qint64 ilkAnahtar);
    QString adimTablosu;   // "bankahesaptanim" ...
    QList<core::KartAlani> kolonlar; // the chtanim columns the kind reads and writes
    QList<FinansKontrolu> kontroller; // in order; the first failure stops the save
    bool onayVar = true;   // "Ekrandaki bilgi kaydedilecek onaylıyor musunuz?"
    QString yeniBaslik;    // caption of a new card
    QString varBaslik;     // caption of an existing card before " [name]"
    QString kaydedildi, guncellendi;
    QString silmeSorusu, silindi;
    QString kullanimda;    // the whole in-use message
    // Captions of the code, name and branch fields; the bank field's shortcut hint.
    QString kodEtiketi, isimEtiketi, subeEtiketi, bankaIpucu;
    // The cards that book into this one (a POS card's accounts, a portfolio's bank account, a
    // terminal's or retail profile's cash desk or POS): each query ending in "=" and the in-use
    // message when it finds a row. Deleted, their collections would go to an account that is gone.
    QList<QPair<QString, QString>> baglantilar{};
};

const FinansKartTanimi& finansKartTanimi(FinansTuru tur);
bool kolonVar(const FinansKartTanimi& t, const QString& kolon);

// The save's confirmation of the cards that ask one.
QString kayitOnayMetni();
// The in-use message: its beginning, the word Pasif in double quotes, " seçeneğini işaretleyin".
QString kullanimdaMetni(const QString& basi);
// The in-use message of a card that another card books into, `yer` naming that card.
QString baglantidaMetni(const QString& yer);
// The movement test of a delete: each query (ending in "=", the card's ID bound after it) in
// order; the first that finds a row answers `mesaj`, a failed read its error, none an empty text.
QString kullanimVarsa(db::Connection& c, const QStringList& sorgular, qint64 id, const QString& mesaj);

// The day boxes "1" to "31": the stored value is the position plus 1; 0, NULL or a value out of
// range selects no day (-1), and no day stores 0.
int gunSirasi(const QVariant& deger);
int gunDegeri(int sira);

// The POS working modes: item 0 "Komisyonlu" (stored "Komisyonlu"), item 1 "Vadesinde Ödemeli"
// (stored "Vadeli"); the rate's caption by mode.
QString posTipi(int calismaSekli);
int posCalismaSekli(const QString& posTipi); // 1 for "Vadeli", 0 otherwise
QString oranEtiketi(int calismaSekli);       // "Komisyon(%)" / "Vade(gün)"

class FinanceCard : public core::CardRecord {
public:
    FinanceCard(db::Connection& connection, FinansTuru tur);

    const FinansKartTanimi& tanim() const { return tanim_; }

    // The first check that `degerler` fails, nullptr when all pass.
    const FinansKontrolu* eksik(const QVariantMap& degerler) const;

protected:
    void ekDegerler(QVariantMap& yazilacak, bool yeniKayit) override;
    QString hareketKontrol() override;

private:
    const FinansKartTanimi& tanim_;
};

} // namespace accounts
