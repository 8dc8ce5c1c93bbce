// The posting frame: leg 1 inserted (its ID is the transaction's), legs 2-4 with ISLEMID and
// KARSIID, the linking updates of legs 1 and 3, then one stamp over ISLEMID. Values go out
// bound; a code without a rule or a P3 without the POS card's bank writes nothing.
#include "finance/transaction_poster.h"

#include "finance/transaction_codes.h"
#include "finance/transaction_input.h"
#include "finance/transaction_legs.h"

#include "data2.h"
#include "db_error.h"

#include "db/connection.h"
#include "db/dialect.h"

#include <array>

namespace finance {
namespace {

void kolonEkle(core::Tdata2& y, const Kolon& k)
{
    switch (k.deger.typeId()) {
    case QMetaType::Bool: y.ekleAlanB(k.ad, k.deger.toBool()); break;
    case QMetaType::Double: y.ekleAlanF(k.ad, k.deger.toDouble()); break;
    case QMetaType::QDate: y.ekleAlanD(k.ad, k.deger.toDate()); break;
    case QMetaType::QString: y.ekleAlanA(k.ad, k.deger.toString()); break;
    default: y.ekleAlanN(k.ad, k.deger.toLongLong()); break;
    }
}

// An empty text is stored as '', never as NULL.
QString metin(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

} // namespace

TransactionPoster::TransactionPoster(core::Tdata2& yazici, db::Connection& baglanti, QString kullanici)
    : yazici_(yazici), baglanti_(baglanti), kullanici_(std::move(kullanici))
{
}

qint64 TransactionPoster::fail(const QString& mesaj, const QString& alan)
{
    hata_ = mesaj;
    hataAlani_ = alan;
    return 0;
}

qint64 TransactionPoster::yeniKaydet(const TransactionInput& g)
{
    hata_.clear();
    hataAlani_.clear();
    const IslemKurali* kural = islemKurali(g.kod);
    if (!kural || !islemKodu(g.kod))
        return fail(QStringLiteral("Bu işlem tipi bu pencereden kaydedilemez: ") + g.kod);
    db::Transaction t(baglanti_);
    if (!t.started())
        return fail(baglanti_.lastError());
    qint64 islemId = 0;
    QList<qint64> bacaklar;
    try {
        OkunanKartlar okunan;
        if (!kartlariOku(*kural, g, okunan))
            return 0;
        islemId = bacaklariYaz(g, *kural, okunan, bacaklar);
    } catch (const core::DbError& e) {
        yazici_.listeleriSifirla();
        return fail(e.message());
    }
    if (islemId <= 0 || !damgala(g, islemId, bacaklar))
        return 0; // the guard rolls the legs back
    if (!t.commit())
        return fail(baglanti_.lastError());
    return islemId;
}

// The reads that precede the legs. P3 settles to the POS card's bank account: without one the
// money would have no destination, so the posting is refused as an empty bank field is.
bool TransactionPoster::kartlariOku(const IslemKurali& kural, const TransactionInput& g, OkunanKartlar& okunan)
{
    for (const BacakKurali& b : kural.bacaklar) {
        if (b.kart != BacakKarti::PosBankasi)
            continue;
        if (g.pos > 0 && yazici_.chtanimAc(g.pos))
            okunan.posBankasi = yazici_.chtanim.integer(QStringLiteral("POSAKTIFHESAPID"));
        if (okunan.posBankasi <= 0)
        {
            fail(QStringLiteral("Banka hesabı seçili değil"), QStringLiteral("s1a2"));
            return false;
        }
    }
    return true;
}

qint64 TransactionPoster::bacaklariYaz(const TransactionInput& g, const IslemKurali& kural, const OkunanKartlar& okunan,
                                      QList<qint64>& bacaklar)
{
    const QList<BacakKolonlari> kolonlar = bacakKolonlari(*islemKodu(g.kod), kural, g, okunan);
    std::array<qint64, 4> id{};
    for (qsizetype i = 0; i < kolonlar.size() && i < 4; ++i) {
        yazici_.listeleriSifirla();
        if (i > 0)
            yazici_.ekleAlanN(QStringLiteral("ISLEMID"), id[0]);
        if (i == 1 || i == 3) // the even leg names its partner at once
            yazici_.ekleAlanN(QStringLiteral("KARSIID"), id[i - 1]);
        for (const Kolon& k : kolonlar.at(i))
            kolonEkle(yazici_, k);
        id[i] = yazici_.carihareketEkle();
        if (id[i] <= 0)
            return fail(QStringLiteral("Hareket kaydedilemedi: ") + baglanti_.lastError());
        bacaklar << id[i];
    }
    yazici_.listeleriSifirla();
    yazici_.duzeltAlanN(QStringLiteral("ISLEMID"), id[0]);
    if (id[1] > 0)
        yazici_.duzeltAlanN(QStringLiteral("KARSIID"), id[1]);
    yazici_.carihareketDuzelt(id[0]);
    if (id[3] > 0) {
        yazici_.listeleriSifirla();
        yazici_.duzeltAlanN(QStringLiteral("KARSIID"), id[3]);
        yazici_.carihareketDuzelt(id[2]);
    }
    return id[0];
}

// The columns every leg shares, in one statement over the transaction's legs. The legs are
// named by their IDs as well, so the update finds them by the key instead of reading the
// whole table for ISLEMID.
bool TransactionPoster::damgala(const TransactionInput& g, qint64 islemId, const QList<qint64>& bacaklar)
{
    const QString sql = QStringLiteral("UPDATE carihareket SET KKULLANICI=?, KTARIHSAAT=%1, HAROZELKOD=?, TERMINALID=?, "
                                       "NAKITDAGILIM=?, KILITLI=? WHERE ID IN (%2) AND ISLEMID=?")
                            .arg(baglanti_.dialect().now(), QStringList(bacaklar.size(), QStringLiteral("?")).join(u','));
    QVariantList degerler{kullanici_, metin(g.harOzelKod), g.terminalId, metin(g.nakit.nakitDagilimYaz()),
                          g.kilitli ? 1 : 0};
    for (qint64 id : bacaklar)
        degerler << id;
    degerler << islemId;
    if (baglanti_.exec(sql, degerler))
        return true;
    fail(baglanti_.lastError());
    return false;
}

} // namespace finance
