// ChequeSlip: a deposit or endorsement slip of customer cheques or notes, without a window. A slip
// is the set of account-movement legs that share one FISNO and the kind's TIP; each line moves one
// card and writes two legs. Every save and the cancel run in one db::Transaction that checks the
// number and the cards again inside; a failure leaves nothing stored and comes back in hata().
#pragma once

#include "record_stamp.h"

#include "db/dataset.h"

#include <QDate>
#include <QList>
#include <QString>

namespace db { class Connection; }

namespace finance {

// One of the four slip kinds (1 cheque deposit, 2 cheque endorsement, 3 note deposit, 4 note
// endorsement), as a row of data.
struct BordroTuru {
    int no = 0;
    bool senet = false;      // senettanim cards (else cektanim)
    bool tevdi = false;      // to a bank portfolio (else endorsed to an account)
    QString tip;             // the legs' TIP: M2, M3, Z2, Z3
    int islemTipi = 0;       // ISLEMTIPI 3 "Çek" or 4 "Senet"
    QString islemTipiA;
    QString kartDurumu;      // the card's DURUM after storing
    bool kartOdendi = false; // the card's ODENDIMI after storing
    QString yeniBaslik;      // caption of a new slip
    QString baslik;          // caption and heading of a stored slip, the printed title

    QString kartTablosu() const;
    QString kartKolonu() const; // the legs' CEKID or SENETID
};

// The kind 1..4; null for any other number.
const BordroTuru* bordroTuru(int no);

class ChequeSlip {
public:
    enum Mod { Eklenen = 0, Isaretli = 1, Kayitli = 2 }; // a line's MOD
    enum class Sonuc { Tamam, Hata, UygunsuzEvrak };

    // `kullanici` stamps the legs (record_stamp.h): the logged-in user unless a caller names one.
    ChequeSlip(db::Connection& baglanti, int tur, QString kullanici = core::kayitKullanicisi());

    const BordroTuru& tur() const { return tur_; }
    db::Dataset& rx() { return rx_; }
    const db::Dataset& rx() const { return rx_; }
    const db::Dataset& arx() const { return arx_; }

    // The new-slip state on `tarih` (the date stays when invalid): no lines, no target, no code.
    void yeniBordro(const QDate& tarih = {});
    bool yeni() const { return yeni_; }
    qint64 bordroNo() const { return bordroNo_; } // as opened or last stored; 0 for a new slip
    const QDate& tarih() const { return tarih_; }
    void setTarih(const QDate& tarih); // the summary follows
    qint64 hedef() const { return hedef_; } // portfolio (deposit kinds) or endorsee account
    void setHedef(qint64 id) { hedef_ = id; }
    const QString& harOzelKod() const { return harOzelKod_; }
    void setHarOzelKod(const QString& kod) { harOzelKod_ = kod; }

    qint64 sonrakiBordroNo() const;
    // True when another slip of the kind (FISNO other than `haric`) carries the number; 0 never.
    bool bordroNoKullanilmis(qint64 no, qint64 haric = 0) const;
    bool evrakUygunmu(qint64 kart) const; // DURUM M1, M6 or M7
    // True when a stored line's card moved after the slip's legs (lines with MOD 0 skipped).
    bool sonradanHareketGormus() const;
    bool kilitliSatirVar() const; // a stored line's leg is locked
    bool eksikBacakVar() const;   // a stored line's leg was deleted since the slip was read

    // Lines. A card is on the slip when a line with its ID has MOD 0 or 2.
    bool bordrodaVar(qint64 kart) const;
    bool evrakEkle(qint64 kart); // false when on the slip or not found
    // The amount a line of the card moves: a cheque's amount, a note's unpaid part.
    double satirTutari(qint64 kart) const;
    // The cards in the given order, read with one bound query; answers how many were added.
    int evraklariEkle(const QList<qint64>& kartlar);
    static QList<qint64> secimIdleri(const QString& secim); // "12|5|" -> 12, 5
    int satirSayisi() const { return rx_.recordCount(); }
    int mod(int satir) const;
    QString cekNo(int satir) const;
    void satirKaldir(int satir);
    void satirIsaretle(int satir, bool isaretli); // a stored line: MOD 1 or back to 2
    bool tumuIsaretli() const;                    // every line has MOD 1 (and there is one)
    void ozetHesapla();

    bool eskiBordroAc(qint64 no); // false when no leg carries it

    // The checks before a save that need no database: the target and a line; empty when fine.
    QString eksikKontrol() const;
    // The stored save's checks (later movement, lock, number not 0 and free) before its question;
    // empty when fine.
    QString degisiklikKontrol(qint64 no) const;
    // The new save or the stored save with number `no`. UygunsuzEvrak names the line in
    // uygunsuzSatir() (its card no longer in M1, M6 or M7, or its amount no longer the line's:
    // the entry edited or a note collected in part since the line was added); nothing is stored
    // then.
    Sonuc kaydet(qint64 no);
    // Undoes every stored line in one transaction; the lines are emptied.
    bool iptal();

    int uygunsuzSatir() const { return uygunsuzSatir_; }
    const QString& hata() const { return hata_; }

    static QString uygunsuzMesaji(const QString& cekNo);
    static QString bosNoMesaji();         // the number 0 (or an empty number) refused
    static QString kullanilmisNoMesaji(); // the number of another slip of the kind
    static bool numaraHatasi(const QString& mesaj); // one of the two: the window focuses the number

private:
    QVariantList kayitliBacaklar() const; // both legs of every stored line
    qint64 bacakSay(const QVariantList& bacaklar, const QString& kosul) const;
    QString kartSorgusu(int adet) const;
    db::Dataset::Row satir(const db::Dataset& kart) const; // a new line from a card read
    bool satirlariYaz(qint64 no, bool yeniSlip);
    bool satirYaz(qint64 no, qint64 eskiPortfoy, QList<qint64>& bacaklar);
    bool baglariYaz(const QList<qint64>& bacaklar);
    bool satirDuzelt(qint64 no);
    bool satirGeriAl();
    bool kartDegistir(qint64 kart);
    void kartlariKilitle(bool eklenenlerle) const;
    bool kontrolIcinde(qint64 no, QString& mesaj) const;
    bool fail(const QString& mesaj);

    db::Connection& baglanti_;
    BordroTuru tur_;
    QString kullanici_;
    db::Dataset rx_, arx_;
    bool yeni_ = true;
    qint64 bordroNo_ = 0;
    QDate tarih_;
    qint64 hedef_ = 0;
    QString harOzelKod_;
    int uygunsuzSatir_ = -1;
    QString hata_;
};

} // namespace finance
