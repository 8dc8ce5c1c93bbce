// The delete of a cheque or note movement. The card gets back the state that its latest remaining
// state-setting movement set (by the card-change table), so a cheque returned from collection and
// then collected comes back as returned, not as a fresh portfolio cheque. The portfolio goes back
// to the first leg's for the codes that moved it, and a note's remainder is recounted. Several
// transactions go together: their first legs and their cards' movements read in batches, the
// cards set back in one update per batch of cards that take the same values.
#include "finance/paper_movement_delete.h"
#include "finance/paper_moves.h"
#include "finance/transaction_lock.h"

#include "u_genel_bakiye.h"

#include "db/connection.h"
#include "db/dialect.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace finance {
namespace {

QString kartKolonu(bool senet) { return senet ? QStringLiteral("SENETID") : QStringLiteral("CEKID"); }

using Durum = BirakilanDurum;

constexpr qsizetype kParti = 1000; // bound IDs per statement: a 500-cheque slip in one of each

QString icinde(qsizetype n) { return QStringLiteral(" IN (") + db::placeholders(n) + u')'; }

QVariantList degerler(const QList<qint64>& idler)
{
    QVariantList p;
    for (qint64 id : idler)
        p << id;
    return p;
}

// Leg 1 of a transaction as read: its code, card and portfolio.
struct IlkBacak {
    QString kod;
    qint64 kart = 0;
    qint64 portfoy = 0;
};

// Leg 1 of each transaction; the first one by ID where a transaction has more.
QHash<qint64, IlkBacak> ilkBacaklar(db::Connection& c, bool senet, const QList<qint64>& islemler)
{
    QHash<qint64, IlkBacak> out;
    for (qsizetype i = 0; i < islemler.size(); i += kParti) {
        const QList<qint64> parca = islemler.mid(i, kParti);
        const db::Dataset d = c.query(QStringLiteral("SELECT ISLEMID, TIP, ") + kartKolonu(senet) +
                                          QStringLiteral(" AS KART, PORTFOYID FROM carihareket WHERE SIRA=1 AND ISLEMID") +
                                          icinde(parca.size()) + QStringLiteral(" ORDER BY ISLEMID, ID"),
                                      degerler(parca));
        for (const db::Dataset::Row& r : d.allRows()) // the columns as selected
            if (const qint64 islem = db::Dataset::toInteger(r.value(0)); !out.contains(islem))
                out.insert(islem, {db::Dataset::toText(r.value(1)), db::Dataset::toInteger(r.value(2)),
                                   db::Dataset::toInteger(r.value(3))});
    }
    return out;
}

// A card's movement as the restore reads it.
struct KartHareketi {
    qint64 islem = 0;
    bool ilk = false; // leg 1
    QString tip;
};

// The movements of the cards that belong to a transaction, newest transaction first per card:
// the first legs, which set the states, and the other legs that may be later than one of
// `islemler` (from the oldest of them on).
QHash<qint64, QList<KartHareketi>> kartHareketleri(db::Connection& c, bool senet, const QList<qint64>& kartlar,
                                                   const QList<qint64>& islemler)
{
    QHash<qint64, QList<KartHareketi>> out;
    const qint64 ilkIslem = islemler.isEmpty() ? 0 : *std::min_element(islemler.begin(), islemler.end());
    for (qsizetype i = 0; i < kartlar.size(); i += kParti) {
        const QList<qint64> parca = kartlar.mid(i, kParti);
        const db::Dataset d = c.query(QStringLiteral("SELECT ") + kartKolonu(senet) +
                                          QStringLiteral(", ISLEMID, SIRA, TIP FROM carihareket WHERE (SIRA=1 OR ISLEMID>?) AND "
                                                         "ISLEMID IS NOT NULL AND ") +
                                          kartKolonu(senet) + icinde(parca.size()) + QStringLiteral(" ORDER BY ISLEMID DESC"),
                                      QVariantList{ilkIslem} + degerler(parca));
        for (const db::Dataset::Row& r : d.allRows()) // the columns as selected
            out[db::Dataset::toInteger(r.value(0))] << KartHareketi{db::Dataset::toInteger(r.value(1)),
                                                                     db::Dataset::toInteger(r.value(2)) == 1,
                                                                     db::Dataset::toText(r.value(3))};
    }
    return out;
}

// The state the card's latest remaining movement set: its first legs outside `islem`, newest first.
Durum kalanDurum(const QList<KartHareketi>& hareketler, qint64 islem)
{
    QStringList tipler;
    for (const KartHareketi& h : hareketler)
        if (h.ilk && h.islem != islem)
            tipler << h.tip;
    return ilkBirakilanDurum(tipler);
}

bool sonrakiVar(const QList<KartHareketi>& hareketler, qint64 islem)
{
    return std::any_of(hareketler.begin(), hareketler.end(), [islem](const KartHareketi& h) { return h.islem > islem; });
}

// The fixed state per code, for a card without a remaining state-setting movement.
Durum sabitDurum(const QString& kod)
{
    static const QHash<QString, Durum> t{
        {"N7", {"F1", false}}, {"N8", {"M1", false}}, {"P4", {"M1", false}}, {"M2", {"M1", false}},
        {"M3", {"M1", false}}, {"M4", {"M2", false}}, {"M5", {"M2", false}}, {"M6", {"M1", false}},
        {"M7", {"M3", true}},  {"K2", {"F1", false}}, {"K3", {"F1", false}}, {"N9", {"F1", false}},
        {"NA", {"M1", false}}, {"P5", {"M1", false}}, {"Z2", {"M1", false}}, {"Z3", {"M1", false}},
        {"Z4", {"M2", false}}, {"Z5", {"M2", false}}, {"Z6", {"M1", false}}, {"Z7", {"M3", true}},
        {"Q2", {"F1", false}}, {"Q3", {"F1", false}}};
    return t.value(kod);
}

bool kodlardan(const QString& kod, std::initializer_list<const char*> kodlar)
{
    for (const char* k : kodlar)
        if (kod == QLatin1String(k))
            return true;
    return false;
}

// The card's columns that the delete of a `kod` movement sets back, with their values; none for
// the entries, which belong to their card windows.
void geriDonus(db::Connection& c, qint64 kart, qint64 islemId, const QString& kod, Durum kalan, qint64 portfoy,
               QStringList& set, QVariantList& p)
{
    if (kodlardan(kod, {"M1", "K1", "Z1", "Q1"}))
        return;
    if (!kodlardan(kod, {"M8", "Z8"})) { // a portfolio change leaves the state as it is
        if (kalan.durum.isEmpty())
            kalan = sabitDurum(kod);
        set << QStringLiteral("ODENDIMI=?") << QStringLiteral("DURUM=?");
        p << (kalan.odendi ? 1 : 0) << kalan.durum;
    }
    if (kodlardan(kod, {"M2", "M3", "M5", "M8", "Z2", "Z3", "Z5", "Z8"}))
        set << QStringLiteral("PORTFOYID=?"), p << portfoy;
    if (kodlardan(kod, {"NA", "P5", "N9"})) {
        set << QStringLiteral("KALAN=?");
        p << (kod == QLatin1String("N9") ? senet_firmakalan(c, kart, islemId) : senet_musterikalan(c, kart, islemId));
    }
}

QString kartTablosu(bool senet) { return senet ? QStringLiteral("senettanim") : QStringLiteral("cektanim"); }


} // namespace

// The cards that one update sets back: the same SET clause and values.
struct PaperMovementDelete::KartGrubu {
    QString set;
    QVariantList degerler;
    QList<qint64> kartlar;
};

PaperMovementDelete::PaperMovementDelete(db::Connection& baglanti) : baglanti_(baglanti) {}

bool PaperMovementDelete::cekKodu(const QString& kod)
{
    return kod.startsWith(u'M') || kod.startsWith(u'K') || kodlardan(kod, {"N7", "N8", "P4"});
}

bool PaperMovementDelete::senetKodu(const QString& kod)
{
    return kod.startsWith(u'Z') || kod.startsWith(u'Q') || kodlardan(kod, {"N9", "NA", "P5"});
}

bool PaperMovementDelete::fail(const QString& mesaj)
{
    hata_ = mesaj;
    return false;
}

bool PaperMovementDelete::cekHareketiSil(qint64 islemId, bool yuklenenKilitli)
{
    return sil(false, islemId, yuklenenKilitli);
}
bool PaperMovementDelete::senetHareketiSil(qint64 islemId, bool yuklenenKilitli)
{
    return sil(true, islemId, yuklenenKilitli);
}

bool PaperMovementDelete::sonrakiHareketVar(bool senet, qint64 islemId)
{
    hata_.clear();
    const qint64 kart = baglanti_
                            .scalar(QStringLiteral("SELECT ") + kartKolonu(senet) +
                                        QStringLiteral(" FROM carihareket WHERE ISLEMID=? AND SIRA=1"),
                                    {islemId})
                            .toLongLong();
    return kart > 0 && kartSonrakiHareketVar(senet, kart, islemId);
}

bool PaperMovementDelete::kartSonrakiHareketVar(bool senet, qint64 kart, qint64 islemId)
{
    const QVariant sonraki = baglanti_.scalar(QStringLiteral("SELECT ID from carihareket where ") + kartKolonu(senet) +
                                                  QStringLiteral("=? and ISLEMID>? LIMIT 1"),
                                              {kart, islemId});
    if (!sonraki.isValid() || sonraki.isNull())
        return false;
    sonrakiHareketMesaji(senet);
    return true;
}

bool PaperMovementDelete::sonrakiHareketMesaji(bool senet)
{
    return fail(senet ? QStringLiteral("Senet kartı bu hareketten sonra hareket görmüş, hareket silinemedi")
                      : QStringLiteral("Çek kartı bu hareketten sonra hareket görmüş, hareket silinemedi"));
}

bool PaperMovementDelete::sil(bool senet, qint64 islemId, bool yuklenenKilitli)
{
    hata_.clear();
    db::Transaction t(baglanti_);
    if (!t.started())
        return fail(baglanti_.lastError());
    // A movement another user deleted meanwhile is said to be gone, not deleted a second time.
    if (baglanti_.scalar(QStringLiteral("SELECT COUNT(*) FROM carihareket WHERE ISLEMID=?"), {islemId}).toLongLong() == 0)
        return fail(QStringLiteral("Evrak bulunamadı, kayıt yapılmadı"));
    if (!topluSil(senet, {islemId}, !yuklenenKilitli))
        return false;
    if (!t.commit())
        return fail(baglanti_.lastError());
    return true;
}

bool PaperMovementDelete::hareketleriSil(bool senet, const QList<qint64>& islemIdler)
{
    hata_.clear();
    db::Transaction t(baglanti_);
    if (!t.started())
        return fail(baglanti_.lastError());
    if (!topluSil(senet, islemIdler))
        return false;
    if (!t.commit())
        return fail(baglanti_.lastError());
    return true;
}

// Inside the caller's transaction. Cards moved by one transaction each are checked and set back
// from one read; when a card comes twice, the transactions go one after another, as the later
// one's delete changes what the earlier one finds.
bool PaperMovementDelete::topluSil(bool senet, const QList<qint64>& islemIdler, bool kilitDenetle)
{
    const QHash<qint64, IlkBacak> ilkler = ilkBacaklar(baglanti_, senet, islemIdler);
    QList<qint64> kartlar;
    QSet<qint64> gorulen;
    for (qint64 islem : islemIdler)
        if (const qint64 kart = ilkler.value(islem).kart; kart > 0) {
            if (gorulen.contains(kart)) {
                for (qint64 tek : islemIdler)
                    if (!topluSil(senet, {tek}, kilitDenetle))
                        return false;
                return true;
            }
            gorulen.insert(kart);
            kartlar << kart;
        }
    kagitKartlariniKilitle(baglanti_, kartTablosu(senet), kartlar); // before their movements are read
    // The legs' locks read holding the legs, after the cards as every writer takes them: a lock
    // another user sets meanwhile is waited for and refuses, never deleted with the legs.
    if (kilitDenetle)
        for (qint64 islem : islemIdler)
            if (islemKilitli(baglanti_, islem))
                return fail(kilitMesaji());
    const QHash<qint64, QList<KartHareketi>> hareketler = kartHareketleri(baglanti_, senet, kartlar, islemIdler);
    QHash<QString, KartGrubu> gruplar; // by the SET clause and its values as text
    for (qint64 islem : islemIdler) {
        const IlkBacak b = ilkler.value(islem);
        if (b.kart <= 0)
            continue;
        const QList<KartHareketi> kartin = hareketler.value(b.kart);
        if (sonrakiVar(kartin, islem))
            return sonrakiHareketMesaji(senet);
        QStringList set;
        QVariantList p;
        geriDonus(baglanti_, b.kart, islem, b.kod, kalanDurum(kartin, islem), b.portfoy, set, p);
        if (set.isEmpty())
            continue;
        QString anahtar = set.join(u',');
        for (const QVariant& v : p)
            anahtar += u'|' + v.toString();
        KartGrubu& g = gruplar[anahtar];
        g.set = set.join(u',');
        g.degerler = p;
        g.kartlar << b.kart;
    }
    for (const KartGrubu& g : std::as_const(gruplar))
        if (!kartlariYaz(senet, g))
            return false;
    for (qsizetype i = 0; i < islemIdler.size(); i += kParti) {
        const QList<qint64> parca = islemIdler.mid(i, kParti);
        if (!baglanti_.exec(QStringLiteral("DELETE from carihareket where ISLEMID") + icinde(parca.size()), degerler(parca)))
            return fail(baglanti_.lastError());
    }
    return true;
}

bool PaperMovementDelete::kartlariYaz(bool senet, const KartGrubu& g)
{
    for (qsizetype i = 0; i < g.kartlar.size(); i += kParti) {
        const QList<qint64> parca = g.kartlar.mid(i, kParti);
        if (!baglanti_.exec(QStringLiteral("UPDATE ") + kartTablosu(senet) + QStringLiteral(" SET ") + g.set +
                                QStringLiteral(" WHERE ID") + icinde(parca.size()),
                            g.degerler + degerler(parca)))
            return fail(baglanti_.lastError());
    }
    return true;
}

void kagitKartlariniKilitle(db::Connection& c, const QString& tablo, QList<qint64> kartlar)
{
    std::sort(kartlar.begin(), kartlar.end());
    for (qsizetype i = 0; i < kartlar.size(); i += kParti) {
        const QList<qint64> parca = kartlar.mid(i, kParti);
        c.query(QStringLiteral("SELECT ID FROM ") + tablo + QStringLiteral(" WHERE ID") + icinde(parca.size()) +
                    QStringLiteral(" ORDER BY ID") + c.dialect().forUpdate(),
                degerler(parca));
    }
}

} // namespace finance
