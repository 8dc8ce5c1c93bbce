// Bulk cash movements without a window: the day's payment and collection rows (ISLEMTIPI 11)
// with their totals, the posting of one entry as the account row and its cash row, and the
// delete and take-back of a pair. Each posting and each pair delete is one db::Transaction; the
// user's movement rights level is checked first (3 to post, 5 to delete). A pair taken back for
// correction stays stored until its corrected entry is posted in its place, in that posting's
// transaction: a window closed or another row taken back meanwhile loses no movement.
#pragma once

#include "finance/below_zero.h"

#include "db/dataset.h"

#include <QDate>
#include <QList>
#include <QString>

namespace db { class Connection; }

namespace finance {

// An entry as the entry line holds it, and as a take-back returns it.
struct NakitGirisi {
    qint64 chId = 0;   // the chosen account, 0 none
    qint64 kasaId = 0; // the cash desk, 0 none
    QString aciklama, evrakNo;
    double odeme = 0, tahsilat = 0;
};

// A cash desk of the drop-down.
struct NakitKasasi {
    qint64 id = 0;
    QString metin; // "[CHKOD] CHUNVAN"
};

class BulkCash {
public:
    explicit BulkCash(db::Connection& baglanti);

    // The active cash desks by code.
    QList<NakitKasasi> kasalar() const;

    // The account rows of the date, oldest first: ID, CHID, ACIKLAMA, EVRAKNO, ALACAK, BORC,
    // CHKOD, CHUNVAN; the account row `haric` (a pair taken back, 0 none) is left out of the
    // list and its totals. False with hata() on a failed read (the list is then empty).
    bool listeYukle(const QDate& tarih, qint64 haric = 0);
    const db::Dataset& liste() const { return liste_; }
    double odemeToplami() const { return toplam(QStringLiteral("BORC")); }
    double tahsilatToplami() const { return toplam(QStringLiteral("ALACAK")); }
    static bool tahsilatMi(double borc, double alacak) { return borc == 0 && alacak != 0; }

    // What refuses an entry before anything is written; empty when it may be posted.
    enum class Eksik { Yok, Cari, Tutar, Kasa };
    static Eksik eksik(const NakitGirisi& g);
    static QString eksikMesaji(Eksik e);
    // What posting the entry moves on its cash desk: the collection less the payment.
    static KasaBankaHareketi kasaHareketi(const NakitGirisi& g) { return {g.kasaId, true, g.tahsilat - g.odeme}; }

    // Posts the pair on `tarih`: the account row's ID, or 0 with hata(). With `yerine` (the
    // account row of a pair taken back, whose take-back asked the delete right) that pair is
    // deleted in the same transaction; when another user deleted it meanwhile (or took it back
    // too and posted it corrected) nothing is written and baskasiSilmis() says so, since the
    // entry in its place would double the movement.
    qint64 islemKaydet(const NakitGirisi& g, const QDate& tarih, qint64 yerine = 0);
    // Whether the last islemKaydet or sil failed because the pair was no longer stored.
    bool baskasiSilmis() const { return baskasiSilmis_; }
    // Deletes the pair of the account row `id` (and the income/expense lines tied to it); false
    // with hata() and baskasiSilmis() when another user deleted it meanwhile.
    bool sil(qint64 id);
    // Reads the pair of `id` into `g` (the cash desk from its cash row), under the delete right;
    // the pair stays stored until islemKaydet posts the entry with `yerine` = `id`.
    bool geriAl(qint64 id, NakitGirisi& g);
    // What deleting that pair gives back to its cash desk: its cash row undone.
    static KasaBankaHareketi geriAlinanKasaHareketi(const NakitGirisi& g) { return {g.kasaId, true, g.odeme - g.tahsilat}; }
    const QString& hata() const { return hata_; }

private:
    double toplam(const QString& alan) const;
    bool yetki(int seviye, const char* mesaj);
    // False with hata() on a failure, and with `yoksa` when the account row is already gone.
    bool ciftiSil(qint64 id, const char* yoksa);
    bool basarisiz(const QString& mesaj);

    db::Connection& baglanti_;
    db::Dataset liste_;
    QString hata_;
    bool baskasiSilmis_ = false;
};

} // namespace finance
