// The card rules of cheques and notes over one firm connection. The delete holds the card before
// it reads the card's transactions inside its own db::Transaction, so a movement added meanwhile
// is seen (and refuses a delete confirmed without it), never left behind without its card.
#include "finance/paper_cards.h"
#include "finance/paper_movement_delete.h"
#include "finance/transaction_lock.h"

#include "u_genel_bakiye.h"
#include "u_genel_bilgi.h"
#include "u_yetki.h"

#include "db/connection.h"
#include "db/dialect.h"

#include <QStringList>

namespace finance {

PaperCards::PaperCards(db::Connection& baglanti, KagitTuru tur) : baglanti_(baglanti), tur_(tur) {}

QString PaperCards::tablo() const
{
    return tur_ == KagitTuru::Cek ? QStringLiteral("cektanim") : QStringLiteral("senettanim");
}

QString PaperCards::kolon() const { return tur_ == KagitTuru::Cek ? QStringLiteral("CEKID") : QStringLiteral("SENETID"); }

bool PaperCards::fail(const QString& mesaj)
{
    hata_ = mesaj;
    return false;
}

qint64 PaperCards::sonrakiKayitNo() const
{
    return baglanti_.scalar(QStringLiteral("SELECT max(KAYITNO) as MAXKAYITNO from ") + tablo()).toLongLong() + 1;
}

bool PaperCards::hareketGormus(qint64 kartId) const
{
    return tur_ == KagitTuru::Cek ? cek_hareketgormusmu(kartId) : senet_hareketgormusmu(kartId);
}

QString PaperCards::durumMetni(const QString& durum) const
{
    return core::ceksenet_durummetni(durum, tur_ == KagitTuru::Senet);
}

QString PaperCards::sonradanHareketMesaji() const
{
    return tur_ == KagitTuru::Cek ? QStringLiteral("Çek kartı bu arada başka bir hareket görmüş, kart silinmedi")
                                  : QStringLiteral("Senet kartı bu arada başka bir hareket görmüş, kart silinmedi");
}

bool PaperCards::kartSil(qint64 kartId, bool hareketlerOnayli)
{
    hata_.clear();
    if (kartId <= 0)
        return true;
    db::Transaction t(baglanti_);
    if (!t.started())
        return fail(baglanti_.lastError());
    // The card's transactions: the entry is the first (lowest ISLEMID), the others are later.
    const QString islemler = QStringLiteral("SELECT ISLEMID FROM carihareket WHERE ") + kolon() +
                             QStringLiteral("=? AND COALESCE(ISLEMID,0)<>0");
    const qint64 giris = baglanti_
                             .scalar(QStringLiteral("SELECT MIN(ISLEMID) FROM carihareket WHERE ") + kolon() +
                                         QStringLiteral("=? AND COALESCE(ISLEMID,0)<>0"),
                                     {kartId})
                             .toLongLong();
    // The card locked before its movements are read: another user's slip or posting that moves
    // it meanwhile is waited for and then seen, never left behind without its card. A movement
    // the user was not asked about refuses the delete. Then the legs of every transaction of the
    // card, read holding them: a lock another user set since the window read the entry, or sets
    // on any of them meanwhile, refuses the delete instead of going with it.
    kagitKartlariniKilitle(baglanti_, tablo(), {kartId});
    if (!hareketlerOnayli && hareketGormus(kartId))
        return fail(sonradanHareketMesaji());
    const db::Dataset bacaklar = baglanti_.query(QStringLiteral("SELECT ISLEMID, TIP, KILITLI FROM carihareket WHERE ISLEMID IN (") +
                                                     islemler + u')' + baglanti_.dialect().forUpdate(),
                                                 {kartId});
    QStringList sonrakiTipler;
    for (const db::Dataset::Row& r : bacaklar.allRows()) {
        if (db::Dataset::toInteger(r.value(2)) != 0)
            return fail(kilitMesaji());
        if (db::Dataset::toInteger(r.value(0)) != giris)
            sonrakiTipler << db::Dataset::toText(r.value(1));
    }
    sonrakiTipler.removeDuplicates();
    sonrakiTipler.sort();
    for (const QString& tip : std::as_const(sonrakiTipler))
        if (!core::yetki_harsilme(tip))
            return fail(QString()); // the rights check showed its message
    const bool ok = baglanti_.exec(QStringLiteral("DELETE FROM carihareket WHERE ISLEMID IN (") + islemler + u')', {kartId})
                    && baglanti_.exec(QStringLiteral("DELETE FROM carihareket WHERE ") + kolon() + QStringLiteral("=?"), {kartId})
                    && baglanti_.exec(QStringLiteral("DELETE FROM ") + tablo() + QStringLiteral(" WHERE ID=?"), {kartId});
    if (!ok || !t.commit())
        return fail(baglanti_.lastError());
    return true;
}

} // namespace finance
