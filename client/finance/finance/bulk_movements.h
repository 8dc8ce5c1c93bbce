// Bulk account movements without a window: the 24 kinds a line can take, the lines of one
// "Cari Hareket Fişi" in the memory table rx, the checks before a line is added, and the posting
// of every line as one or two carihareket legs. The whole posting is one db::Transaction: on any
// failure nothing of it stays and hata() holds the database's message.
#pragma once

#include "finance/below_zero.h"
#include "finance/transaction_codes.h"

#include "record_stamp.h"

#include "db/dataset.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace db { class Connection; }

namespace finance {

// One kind of the list: the card the money leaves, the card it goes to (none on a B/A kind, which
// debits or credits its one card) and what every leg carries in ISLEMTIPI/ISLEMTIPIA.
struct TopluTur {
    QString kod;
    QString isim;
    KartTuru birinci;
    std::optional<KartTuru> karsi; // empty: the debit/credit choice
    BacakTipi tip;

    bool ba() const { return !karsi; }
    int bacakSayisi() const { return karsi ? 2 : 1; }
    QString kutuMetni() const { return kod + QStringLiteral(" [") + isim + u']'; } // "N0 [Nakit B/A]"
};

// The kinds in list order (N0 first); G1 is not offered.
const QList<TopluTur>& topluTurler();
const TopluTur* topluTur(const QString& kod);
// The kind `adim` places after `kod` in list order (before it when negative), held at both ends;
// from an unknown code the last kind. Up and Down of the kind box.
const TopluTur& topluTurAdimi(const QString& kod, int adim);
// The first kind in list order whose code starts with `harf`; null when none does.
const TopluTur* harfleBaslayanTur(const QString& harf);
// The grid text of a B/A line: " Nakit Borçlandırma", " Banka Alacaklandırma", ...
QString baMetni(const QString& kod, bool borc);

// What the entry line holds when Enter is pressed in the amount: the kind, both sides (the
// counter side unused on a B/A kind) with the card's ID, code and title, and the texts.
struct TopluGiris {
    struct Taraf {
        qint64 id = 0;
        QString kod, unvan;
    };
    QString tur;
    Taraf birinci, karsi;
    bool borc = true; // "Borçlandırma"
    QString evrakNo, aciklama;
    double tutar = 0;
};

// A refused line: the message and the control to focus (c11, k21, f1, ...).
struct SatirHatasi {
    QString mesaj;
    QString alan;
    explicit operator bool() const { return !mesaj.isEmpty(); }
};

class BulkMovements {
public:
    // `kullanici` goes to KKULLANICI of every leg (record_stamp.h): the logged-in user unless a
    // caller names one.
    explicit BulkMovements(db::Connection& baglanti, QString kullanici = core::kayitKullanicisi());

    // The lines: NO, CHID, CHKOD, CHUNVAN, TUTAR, KARSIID, ACIKLAMA, KARSIKOD, KARSIUNVAN, TIP,
    // TIPA, EVRAKNO, BA.
    db::Dataset& rx() { return rx_; }
    const db::Dataset& rx() const { return rx_; }
    int satirSayisi() const { return rx_.recordCount(); }

    // The checks in their order; an empty result lets the line be added.
    static SatirHatasi satirKontrol(const TopluGiris& g);
    // Appends the line (after the checks passed) and renumbers.
    void satirEkle(const TopluGiris& g);
    // The line at `satir` as the entry line takes it back (a credit B/A amount positive again).
    TopluGiris satirGirisi(int satir) const;
    void satirSil(int satir);
    void siraNumarala();
    void temizle() { rx_.clear(); }
    double toplam() const;
    // What posting the lines would move on each cash desk and bank account, line by line.
    QList<KasaBankaHareketi> kasaBankaHareketleri() const;

    // The user's rights for the posting: the save flag of every kind among the lines (each
    // asked once) and the rights period for the date. The checks show their own messages.
    bool yetkiVar(const QDate& tarih) const;

    // Posts every line in table order on `tarih` with the terminal (0 none) and the special code.
    // False with hata() and nothing written on any failure; the lines stay.
    bool kaydet(const QDate& tarih, qint64 terminal, const QString& harOzelKod);
    const QString& hata() const { return hata_; }
    // The ISLEMID of each line of the last posting, in line order.
    const QList<qint64>& islemler() const { return islemler_; }

private:
    qint64 islemKaydet(int satir, const QDate& tarih, qint64 terminal, const QString& harOzelKod);

    db::Connection& baglanti_;
    QString kullanici_;
    db::Dataset rx_;
    QString hata_;
    QList<qint64> islemler_;
};

} // namespace finance
