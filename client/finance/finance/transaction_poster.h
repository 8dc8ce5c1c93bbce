// Posting a new account transaction without a window: the legs of the code's rule written
// through the record writer, linked to each other, then stamped with the user, the server
// time, the special code, terminal, cash count and lock. Everything runs in one
// db::Transaction: on any failure nothing stays, yeniKaydet answers 0 and hata() holds the
// database's message (hataAlani() the window field to focus, when a field is at fault). A cheque
// or note code first moves its card, refusing a card that another posting moved meanwhile; a
// card the window chose that another user deleted meanwhile is refused on its field.
// The rewrite of a stored transaction and the delete of one without a paper card are likewise
// one db::Transaction each, refused when the legs were locked after the caller loaded them.
#pragma once

#include "finance/transaction_input.h"

#include "record_stamp.h"

#include <QList>
#include <QString>

namespace core { class Tdata2; }
namespace db { class Connection; }

namespace finance {

struct IslemKurali;
struct KartDegisimi;
struct OkunanKartlar;

class TransactionPoster {
public:
    // `yazici` must write on `baglanti` (the firm connection); `kullanici` stamps the legs
    // (record_stamp.h): the logged-in user unless a caller names one.
    TransactionPoster(core::Tdata2& yazici, db::Connection& baglanti, QString kullanici = core::kayitKullanicisi());

    // The new ISLEMID (the ID of leg 1), or 0 with hata().
    qint64 yeniKaydet(const TransactionInput& girdi);

    // Rewrites the legs of the stored transaction `islemId` from `girdi` in place (found by
    // SIRA, updated by ID), re-evaluates the note of NA/P5/N9, writes the log row of kind 152 and
    // stamps DKULLANICI, DTARIHSAAT, HAROZELKOD, TERMINALID, NAKITDAGILIM and KILITLI (girdi's
    // pending lock) on every leg. `yuklenenKilitli`: the caller loaded the transaction locked.
    // False with hata() and nothing written on any failure.
    bool duzeltKaydet(qint64 islemId, const TransactionInput& girdi, bool yuklenenKilitli = false);

    // Deletes every leg of the transaction of leg 1 `islemId` (codes without a paper card).
    bool sil(qint64 islemId, bool yuklenenKilitli = false);

    const QString& hata() const { return hata_; }
    const QString& hataAlani() const { return hataAlani_; }

private:
    bool kartlariOku(const IslemKurali& kural, const TransactionInput& girdi, OkunanKartlar& okunan);
    bool kartAdimi(const TransactionInput& girdi, OkunanKartlar& okunan);
    bool kartDegistir(const KartDegisimi& degisim, const QString& tablo, qint64 kart, const TransactionInput& girdi);
    qint64 bacaklariYaz(const TransactionInput& girdi, const IslemKurali& kural, const OkunanKartlar& okunan,
                        QList<qint64>& bacaklar);
    bool damgala(const TransactionInput& girdi, qint64 islemId, const QList<qint64>& bacaklar);
    bool posBankasiOku(const TransactionInput& girdi, OkunanKartlar& okunan);
    bool kartVar(qint64 id);
    bool duzeltBacaklari(qint64 islemId, const TransactionInput& girdi, bool yuklenenKilitli);
    void senediDegerlendir(qint64 islemId, qint64 senet, const TransactionInput& girdi);
    void duzeltDamgasi(qint64 islemId, const TransactionInput& girdi);
    qint64 fail(const QString& mesaj, const QString& alan = {});
    bool reddet(const QString& mesaj, const QString& alan = {}); // fail() for the steps that answer a flag

    core::Tdata2& yazici_;
    db::Connection& baglanti_;
    QString kullanici_;
    QString hata_, hataAlani_;
};

} // namespace finance
