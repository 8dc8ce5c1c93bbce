// Rewriting and deleting a stored account transaction: the legs found again by SIRA in one query
// and updated by ID, the note of a part payment re-evaluated, the log row and the stamp; or every
// leg deleted. Each is one db::Transaction that first reads the legs' lock again.
#include "finance/transaction_poster.h"

#include "finance/paper_movement_delete.h"
#include "finance/paper_moves.h"
#include "finance/transaction_checks.h"
#include "finance/transaction_input.h"
#include "finance/transaction_legs.h"
#include "finance/transaction_lock.h"

#include "bind_dbu.h"
#include "data2.h"
#include "db_error.h"
#include "u_genel_bakiye.h"
#include "u_log.h"

#include "db/connection.h"
#include "db/dialect.h"

#include <array>

namespace finance {
namespace {

constexpr int kIslemLogTuru = 152;

void kolonDuzelt(core::Tdata2& y, const Kolon& k)
{
    switch (k.deger.typeId()) {
    case QMetaType::Bool: y.duzeltAlanB(k.ad, k.deger.toBool()); break;
    case QMetaType::Double: y.duzeltAlanF(k.ad, k.deger.toDouble()); break;
    case QMetaType::QDate: y.duzeltAlanD(k.ad, k.deger.toDate()); break;
    case QMetaType::QString: y.duzeltAlanA(k.ad, k.deger.toString().isNull() ? QStringLiteral("") : k.deger.toString()); break;
    default: y.duzeltAlanN(k.ad, k.deger.toLongLong()); break;
    }
}

QString metin(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

bool kodlardan(const QString& kod, std::initializer_list<const char*> kodlar)
{
    for (const char* k : kodlar)
        if (kod == QLatin1String(k))
            return true;
    return false;
}

} // namespace

bool TransactionPoster::duzeltKaydet(qint64 islemId, const TransactionInput& g, bool yuklenenKilitli)
{
    hata_.clear();
    hataAlani_.clear();
    db::Transaction t(baglanti_);
    if (!t.started())
        return reddet(baglanti_.lastError());
    try {
        if (!duzeltBacaklari(islemId, g, yuklenenKilitli))
            return false;
        duzeltDamgasi(islemId, g);
    } catch (const core::DbError& e) {
        yazici_.listeleriSifirla();
        return reddet(e.message());
    }
    if (!t.commit())
        return reddet(baglanti_.lastError());
    return true;
}

// The legs of the transaction in one query: leg 1 is the row whose ID is the ISLEMID, legs 2-4
// the first row of each SIRA; a missing leg is skipped. Read locked, so another user's lock of
// the transaction is either seen here or waits for this rewrite, never written over by it.
bool TransactionPoster::duzeltBacaklari(qint64 islemId, const TransactionInput& g, bool yuklenenKilitli)
{
    // A part payment's note card before its legs, as every writer of both takes them (slips,
    // card deletes): the two wait for each other instead of deadlocking (PostgreSQL).
    if (kodlardan(g.kod, {"NA", "P5", "N9"}))
        if (const qint64 kart = db::Dataset::toInteger(
                baglanti_.scalar(QStringLiteral("SELECT SENETID FROM carihareket WHERE ID=?"), {islemId}));
            kart > 0)
            kagitKartlariniKilitle(baglanti_, QStringLiteral("senettanim"), {kart});
    db::Dataset d;
    if (!baglanti_.query(QStringLiteral("SELECT ID, SIRA, KILITLI, SENETID FROM carihareket WHERE ISLEMID=? ORDER BY SIRA, ID") +
                             baglanti_.dialect().forUpdate(),
                         d, {islemId}))
        return reddet(baglanti_.lastError());
    std::array<qint64, 4> id{};
    bool kilitli = false;
    qint64 senet = 0;
    for (d.first(); !d.eof(); d.next()) {
        const qint64 sira = d.integer(QStringLiteral("SIRA"));
        kilitli = kilitli || d.integer(QStringLiteral("KILITLI")) == 1;
        if (d.integer(QStringLiteral("ID")) == islemId) {
            id[0] = islemId;
            senet = d.integer(QStringLiteral("SENETID"));
        } else if (sira >= 2 && sira <= 4 && id[size_t(sira - 1)] == 0) {
            id[size_t(sira - 1)] = d.integer(QStringLiteral("ID"));
        }
    }
    if (id[0] == 0)
        return reddet(QStringLiteral("Evrak bulunamadı, kayıt yapılmadı"));
    if (kilitli && !yuklenenKilitli)
        return reddet(kilitMesaji());
    const IslemKurali* kural = islemKurali(g.kod);
    if (!kural)
        return true; // the card windows' codes: only the stamp
    // The cards a cash, bank or voucher rewrite writes (a paper movement's stay as stored).
    if (kural->kartAdimi == KartAdimi::Yok)
        if (const KontrolSonucu k = TransactionChecks::kartlarDuruyor(baglanti_, g); !k.gecti())
            return reddet(k.mesaj, k.alan);
    OkunanKartlar okunan;
    if (!posBankasiOku(g, okunan))
        return false;
    if (kodlardan(g.kod, {"NA", "P5", "N9"}) && senet > 0)
        senediDegerlendir(islemId, senet, g);
    const QList<BacakKolonlari> kolonlar = duzeltmeKolonlari(*kural, g, okunan);
    for (qsizetype i = 0; i < kolonlar.size() && i < 4; ++i) {
        if (id[size_t(i)] == 0 || kolonlar.at(i).isEmpty())
            continue;
        yazici_.listeleriSifirla();
        for (const Kolon& k : kolonlar.at(i))
            kolonDuzelt(yazici_, k);
        yazici_.carihareketDuzelt(id[size_t(i)]);
    }
    return true;
}

// The note of a part payment, before the legs: what remains once this transaction's amount
// (rounded to cents) is paid, leaving its own stored payment out. Paid off: the full payment's
// state; else the remainder, and a customer note gets back the state its latest other
// state-setting movement set (a collected-from-the-bank note stays returned), a company note F1.
void TransactionPoster::senediDegerlendir(qint64 islemId, qint64 senet, const TransactionInput& g)
{
    const bool firma = g.kod == QLatin1String("N9");
    const double kalan = firma ? senet_firmakalan(baglanti_, senet, islemId) : senet_musterikalan(baglanti_, senet, islemId);
    const double k = yuvarla(kalan - yuvarla(g.tutar, -2), -2);
    yazici_.listeleriSifirla();
    if (k == 0) {
        yazici_.duzeltAlanB(QStringLiteral("ODENDIMI"), true);
        yazici_.duzeltAlanA(QStringLiteral("DURUM"), firma ? QStringLiteral("F3") : QStringLiteral("M5"));
        yazici_.duzeltAlanF(QStringLiteral("KALAN"), 0);
    } else {
        QString durum = QStringLiteral("F1");
        if (!firma) {
            durum = sonBirakilanDurum(baglanti_, true, senet, islemId).durum;
            if (durum.isEmpty())
                durum = QStringLiteral("M1");
        }
        yazici_.duzeltAlanB(QStringLiteral("ODENDIMI"), false);
        yazici_.duzeltAlanA(QStringLiteral("DURUM"), durum);
        yazici_.duzeltAlanF(QStringLiteral("KALAN"), k);
    }
    yazici_.senettanimDuzelt(senet);
}

// The change stamp over every leg in one statement, with its log row; the creation stamp stays.
void TransactionPoster::duzeltDamgasi(qint64 islemId, const TransactionInput& g)
{
    core::log_yaz(baglanti_, kIslemLogTuru, islemId, kullanici_);
    const QString sql = QStringLiteral("UPDATE carihareket SET %1, HAROZELKOD=?, TERMINALID=?, "
                                       "NAKITDAGILIM=?, KILITLI=? WHERE ISLEMID=?")
                            .arg(core::damgaAtamasi(core::Damga::Degisiklik, baglanti_.dialect()));
    if (!baglanti_.exec(sql, {kullanici_, metin(g.harOzelKod), g.terminalId, metin(g.nakit.nakitDagilimYaz()),
                              g.kilitli ? 1 : 0, islemId}))
        throw core::DbError(baglanti_.lastError(), {sql});
}

bool TransactionPoster::sil(qint64 islemId, bool yuklenenKilitli)
{
    hata_.clear();
    hataAlani_.clear();
    db::Transaction t(baglanti_);
    if (!t.started())
        return reddet(baglanti_.lastError());
    try {
        if (!yazici_.carihareketAc(islemId))
            return reddet(QStringLiteral("Evrak bulunamadı, kayıt yapılmadı"));
        const qint64 islem = yazici_.carihareket.integer(QStringLiteral("ISLEMID"));
        if (!yuklenenKilitli && islemKilitli(baglanti_, islem))
            return reddet(kilitMesaji());
        if (!baglanti_.exec(QStringLiteral("DELETE from carihareket where ISLEMID=?"), {islem}))
            return reddet(baglanti_.lastError());
    } catch (const core::DbError& e) {
        return reddet(e.message());
    }
    if (!t.commit())
        return reddet(baglanti_.lastError());
    return true;
}

} // namespace finance
