// The posting frame: leg 1 inserted (its ID is the transaction's), legs 2-4 with ISLEMID and
// KARSIID, the linking updates of legs 1 and 3, then one stamp over ISLEMID. Values go out
// bound; a code without a rule or a P3 without the POS card's bank writes nothing.
#include "finance/transaction_poster.h"

#include "finance/transaction_checks.h"
#include "finance/transaction_codes.h"
#include "finance/transaction_input.h"
#include "finance/transaction_legs.h"
#include "finance/paper_moves.h"

#include "bind_dbu.h"
#include "data2.h"
#include "u_genel_bakiye.h"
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
        if (const KontrolSonucu k = TransactionChecks::kartlarDuruyor(baglanti_, g); !k.gecti())
            return fail(k.mesaj, k.alan);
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
    if (kural.kartAdimi != KartAdimi::Yok && !kartAdimi(g, okunan))
        return false;
    return posBankasiOku(g, okunan);
}

bool TransactionPoster::posBankasiOku(const TransactionInput& g, OkunanKartlar& okunan)
{
    const IslemKurali* kural = islemKurali(g.kod);
    for (const BacakKurali& b : kural->bacaklar) {
        if (b.kart != BacakKarti::PosBankasi)
            continue;
        if (g.pos > 0 && yazici_.chtanimAc(g.pos))
            okunan.posBankasi = yazici_.chtanim.integer(QStringLiteral("POSAKTIFHESAPID"));
        if (!kartVar(okunan.posBankasi))
            return reddet(QStringLiteral("Banka hesabı seçili değil"), QStringLiteral("s1a2"));
    }
    return true;
}

// A bank account that a POS or portfolio card names, still there: the card window deletes a bank
// account without movements even while such a card links it, and a leg on the deleted card would
// be in no statement or balance.
bool TransactionPoster::kartVar(qint64 id)
{
    return id > 0 && baglanti_.scalar(QStringLiteral("SELECT ID FROM chtanim WHERE ID=?"), {id}).toLongLong() == id;
}

// The card step of a cheque or note code, before leg 1 and inside the posting's transaction. The
// card is first locked by a no-op update that also checks it is still in a state the code takes,
// so that two users cannot move one paper twice; then it is read (portfolio, account, due date)
// and changed by the code's row of the card-change table.
bool TransactionPoster::kartAdimi(const TransactionInput& g, OkunanKartlar& o)
{
    const KartDegisimi* d = kartDegisimi(g.kod);
    if (!d)
        return false;
    const QString tablo = d->senet ? QStringLiteral("senettanim") : QStringLiteral("cektanim");
    const QString alan = d->senet ? QStringLiteral("z1a2") : QStringLiteral("m1a2");
    const qint64 kart = d->senet ? g.senet : g.cek;
    QVariantList p{kart};
    for (const QString& durum : d->kaynak)
        p << durum;
    const QString kilit = QStringLiteral("UPDATE %1 SET DURUM=DURUM WHERE ID=? AND DURUM IN (%2)")
                              .arg(tablo, QStringList(d->kaynak.size(), QStringLiteral("?")).join(u','));
    if (!baglanti_.exec(kilit, p))
        return reddet(baglanti_.lastError());
    if (baglanti_.rowsAffected() != 1)
        return reddet(QStringLiteral("Seçili evrak bu arada başka bir işlem görmüş, kayıt yapılmadı"), alan);
    db::Dataset k = baglanti_.query(
        QStringLiteral("SELECT PORTFOYID, CHID, VADETARIH FROM ") + tablo + QStringLiteral(" WHERE ID=?"), {kart});
    k.first();
    o.kartPortfoyu = k.integer(QStringLiteral("PORTFOYID"));
    o.kartCarisi = k.integer(QStringLiteral("CHID"));
    o.kartVadesi = k.dateTime(QStringLiteral("VADETARIH")).date();
    const auto kodu = [&g](const char* cek, const char* senet) {
        return g.kod == QLatin1String(cek) || g.kod == QLatin1String(senet);
    };
    if (kodu("M4", "Z4")) { // collected at the bank that the portfolio names; without one, nowhere
        o.portfoyBankasi = baglanti_
                               .scalar(QStringLiteral("SELECT BANKAHESAPID FROM portfoytanim WHERE ID=?"), {o.kartPortfoyu})
                               .toLongLong();
        if (!kartVar(o.portfoyBankasi))
            return reddet(QStringLiteral("Banka hesabı seçili değil"), alan);
    }
    if (kodu("M7", "Z7")) { // back from endorsement: the account of the newest endorsement, else 0
        o.ciroCarisi = baglanti_
                           .scalar(QStringLiteral("SELECT CHID from carihareket c where (c.%1=?) and (c.SIRA=2) and "
                                                  "(c.TIP=?) ORDER BY c.ID DESC LIMIT 1")
                                       .arg(d->senet ? QStringLiteral("SENETID") : QStringLiteral("CEKID")),
                                   {kart, d->senet ? QStringLiteral("Z3") : QStringLiteral("M3")})
                           .toLongLong();
    }
    return kartDegistir(*d, tablo, kart, g);
}

// The state change itself. A note paid in parts keeps its state and gets the remaining amount;
// the amount is rounded to cents for every part payment, so a note paid off in thirds closes.
bool TransactionPoster::kartDegistir(const KartDegisimi& d, const QString& tablo, qint64 kart, const TransactionInput& g)
{
    QStringList set;
    QVariantList p;
    bool tam = true;
    if (d.kismi != KismiOdeme::Yok) {
        const double kalan = d.kismi == KismiOdeme::Musteri ? senet_musterikalan(baglanti_, kart, 0)
                                                            : senet_firmakalan(baglanti_, kart, 0);
        const double k = yuvarla(kalan - yuvarla(g.tutar, -2), -2);
        tam = k == 0;
        set << QStringLiteral("KALAN=?");
        p << (tam ? 0.0 : k);
    }
    if (tam) {
        if (!d.durum.isEmpty()) {
            set << QStringLiteral("DURUM=?");
            p << d.durum;
        }
        set << QStringLiteral("ODENDIMI=?");
        p << (d.odendi ? 1 : 0);
        if (d.portfoyDegisir) {
            set << QStringLiteral("PORTFOYID=?");
            p << g.portfoy;
        }
    }
    p << kart;
    if (!baglanti_.exec(QStringLiteral("UPDATE ") + tablo + QStringLiteral(" SET ") + set.join(u',') +
                            QStringLiteral(" WHERE ID=?"),
                        p))
        return reddet(baglanti_.lastError());
    return true;
}

bool TransactionPoster::reddet(const QString& mesaj, const QString& alan)
{
    fail(mesaj, alan);
    return false;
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
    const QString sql = QStringLiteral("UPDATE carihareket SET %1, HAROZELKOD=?, TERMINALID=?, "
                                       "NAKITDAGILIM=?, KILITLI=? WHERE ID IN (%2) AND ISLEMID=?")
                            .arg(core::damgaAtamasi(core::Damga::Olusturma, baglanti_.dialect()),
                                 db::placeholders(bacaklar.size()));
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
