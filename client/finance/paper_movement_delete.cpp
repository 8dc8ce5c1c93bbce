// The delete of a cheque or note movement. The card gets back the state that its latest remaining
// state-setting movement set (by the card-change table), so a cheque returned from collection and
// then collected comes back as returned, not as a fresh portfolio cheque. The portfolio goes back
// to the first leg's for the codes that moved it, and a note's remainder is recounted.
#include "finance/paper_movement_delete.h"
#include "finance/paper_moves.h"
#include "finance/transaction_lock.h"

#include "u_genel_bakiye.h"

#include "db/connection.h"

namespace finance {
namespace {

QString kartKolonu(bool senet) { return senet ? QStringLiteral("SENETID") : QStringLiteral("CEKID"); }

using Durum = BirakilanDurum;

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

} // namespace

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
    fail(senet ? QStringLiteral("Senet kartı bu hareketten sonra hareket görmüş, hareket silinemedi")
               : QStringLiteral("Çek kartı bu hareketten sonra hareket görmüş, hareket silinemedi"));
    return true;
}

bool PaperMovementDelete::sil(bool senet, qint64 islemId, bool yuklenenKilitli)
{
    hata_.clear();
    db::Transaction t(baglanti_);
    if (!t.started())
        return fail(baglanti_.lastError());
    if (!yuklenenKilitli && islemKilitli(baglanti_, islemId))
        return fail(kilitMesaji());
    db::Dataset bir = baglanti_.query(
        QStringLiteral("SELECT TIP, ") + kartKolonu(senet) + QStringLiteral(" AS KART FROM carihareket WHERE ISLEMID=? AND SIRA=1"),
        {islemId});
    bir.first();
    const QString kod = bir.text(QStringLiteral("TIP"));
    const qint64 kart = bir.integer(QStringLiteral("KART"));
    if (kart > 0) {
        if (kartSonrakiHareketVar(senet, kart, islemId) || !geriYukle(senet, kart, islemId, kod))
            return false;
    }
    if (!baglanti_.exec(QStringLiteral("DELETE from carihareket where ISLEMID=?"), {islemId}) || !t.commit())
        return fail(baglanti_.lastError());
    return true;
}

bool PaperMovementDelete::geriYukle(bool senet, qint64 kart, qint64 islemId, const QString& kod)
{
    if (kodlardan(kod, {"M1", "K1", "Z1", "Q1"}))
        return true; // the entries belong to their card windows
    QStringList set;
    QVariantList p;
    if (!kodlardan(kod, {"M8", "Z8"})) { // a portfolio change leaves the state as it is
        Durum d = sonBirakilanDurum(baglanti_, senet, kart, islemId);
        if (d.durum.isEmpty())
            d = sabitDurum(kod);
        set << QStringLiteral("ODENDIMI=?") << QStringLiteral("DURUM=?");
        p << (d.odendi ? 1 : 0) << d.durum;
    }
    if (kodlardan(kod, {"M2", "M3", "M5", "M8", "Z2", "Z3", "Z5", "Z8"})) {
        set << QStringLiteral("PORTFOYID=?");
        p << baglanti_.scalar(QStringLiteral("SELECT PORTFOYID from carihareket where ISLEMID=? and SIRA=1"), {islemId})
                 .toLongLong();
    }
    if (kodlardan(kod, {"NA", "P5", "N9"})) {
        set << QStringLiteral("KALAN=?");
        p << (kod == QLatin1String("N9") ? senet_firmakalan(baglanti_, kart, islemId)
                                         : senet_musterikalan(baglanti_, kart, islemId));
    }
    if (set.isEmpty())
        return true;
    p << kart;
    if (!baglanti_.exec(QStringLiteral("UPDATE ") + (senet ? QStringLiteral("senettanim") : QStringLiteral("cektanim")) +
                            QStringLiteral(" SET ") + set.join(u',') + QStringLiteral(" WHERE ID=?"),
                        p))
        return fail(baglanti_.lastError());
    return true;
}

} // namespace finance
