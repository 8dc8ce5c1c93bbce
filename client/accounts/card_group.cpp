// The card group's list operations and its one-transaction save and delete.
#include "accounts/card_group.h"

#include "accounts/group_kinds.h"

#include "db_error.h"
#include "u_log.h"

#include "db/connection.h"
#include "db/dialect.h"

#include <algorithm>

namespace accounts {
namespace {

// Edits a card group in memory and writes it with its members in one transaction. yeniGrup() or
// yukle() sets the state, the list operations change only that state, and kaydet() merges it with
// the members stored at that moment. eklenenler_ and cikarilanlar_ remember what this window added
// and removed since the load, which lets the merge tell its changes from those of other windows.
// Failed statements surface as core::DbError.
constexpr int kGrupLogTuru = 122;
constexpr qsizetype kSilmeParti = 400; // member IDs bound per DELETE

// Throwing on failure ends the caller's sequence before it can reach bitir(), so a half-done
// series of statements is not committed.
void calistir(db::Connection& c, const QString& sql, const QVariantList& p)
{
    if (!c.exec(sql, p))
        throw core::DbError(c.lastError(), {sql});
}

db::Dataset sorgu(db::Connection& c, const QString& sql, const QVariantList& p)
{
    db::Dataset d;
    if (!c.query(sql, d, p))
        throw core::DbError(c.lastError(), {sql});
    return d;
}

void basla(db::Transaction& islem, db::Connection& c)
{
    if (!islem.started())
        throw core::DbError(c.lastError(), {});
}

void bitir(db::Transaction& islem, db::Connection& c)
{
    if (!islem.commit())
        throw core::DbError(c.lastError(), {});
}

} // namespace

void CardGroup::yeniGrup(int tip, const QString& kod, const QString& isim)
{
    // The type kept is the one in the entry grupTuru() returns, not the raw argument; sil() relies
    // on this when it passes -1.
    tip_ = grupTuru(tip).tip;
    id_ = 0;
    kod_ = kod;
    isim_ = isim;
    ozelKod_.clear();
    aktif_ = true;
    uyeler_.clear();
    cikarilanlar_.clear();
    eklenenler_.clear();
    degisti_ = false;
}

bool CardGroup::yukle(qint64 grupId)
{
    const db::Dataset g =
        sorgu(baglanti_, QStringLiteral("SELECT KOD,ISIM,AKTIF,GRUPTIP,OZELKOD from grup where ID=?"), {grupId});
    if (g.isEmpty())
        return false;
    const GrupTuru& t = grupTuru(int(g.integer(QStringLiteral("GRUPTIP"))));
    // The members are read before any field is assigned, so if this query throws, the group held
    // so far stays whole.
    const QList<GrupUyesi> uyeler = kayitliUyeler(t.tip, grupId);
    tip_ = t.tip;
    id_ = grupId;
    kod_ = g.text(QStringLiteral("KOD"));
    isim_ = g.text(QStringLiteral("ISIM"));
    aktif_ = g.boolean(QStringLiteral("AKTIF"));
    ozelKod_ = g.text(QStringLiteral("OZELKOD"));
    uyeler_ = uyeler;
    cikarilanlar_.clear();
    eklenenler_.clear();
    degisti_ = false;
    return true;
}

QList<GrupUyesi> CardGroup::kayitliUyeler(int tip, qint64 grupId) const
{
    const GrupTuru& t = grupTuru(tip);
    QList<GrupUyesi> uyeler;
    if (t.tablo.isEmpty())
        return uyeler;
    // Table and column names cannot be bound as parameters, so they come from the type entry. The
    // join leaves out rows whose card no longer exists, and ID settles the order when two rows
    // share a SIRA.
    const db::Dataset u = sorgu(baglanti_,
                                QStringLiteral("SELECT t.ID,t.%1 as KOD,t.%2 as ISIM from %3 t,grupkalem grk "
                                               "where t.ID=grk.KARTID and grk.GRUPID=? ORDER BY grk.SIRA,grk.ID")
                                    .arg(t.kodKolonu, t.isimKolonu, t.tablo),
                                {grupId});
    for (const db::Dataset::Row& r : u.allRows())
        uyeler << GrupUyesi{db::Dataset::toInteger(r.value(0)), db::Dataset::toText(r.value(1)),
                            db::Dataset::toText(r.value(2))};
    return uyeler;
}

// Example: 1,2,3 were loaded, this window removed 2 and added 5, while another removed 3 and added
// 4. uyeler_ is 1,3,5 and kayitli is 1,2,4. The first loop keeps 1 and 5 and drops 3; the second
// skips 1 and 2 and appends 4, giving 1,5,4.
QList<GrupUyesi> CardGroup::yazilacakUyeler(const QList<GrupUyesi>& kayitli) const
{
    if (id_ == 0)
        return uyeler_;
    const auto icinde = [](const QList<GrupUyesi>& l, qint64 id) {
        return std::any_of(l.cbegin(), l.cend(), [id](const GrupUyesi& u) { return u.id == id; });
    };
    // A loaded member another window removed meanwhile stays out; what this window took stays in.
    QList<GrupUyesi> liste;
    for (const GrupUyesi& u : uyeler_)
        if (eklenenler_.contains(u.id) || icinde(kayitli, u.id))
            liste << u;
    for (const GrupUyesi& u : kayitli)
        if (!cikarilanlar_.contains(u.id) && !icinde(liste, u.id))
            liste << u;
    return liste;
}

void CardGroup::basligiAyarla(const QString& kod, const QString& isim, bool aktif, const QString& ozelKod)
{
    if (kod == kod_ && isim == isim_ && aktif == aktif_ && ozelKod == ozelKod_)
        return;
    kod_ = kod;
    isim_ = isim;
    aktif_ = aktif;
    ozelKod_ = ozelKod;
    degisiklik();
}

bool CardGroup::kartEkle(qint64 kartId)
{
    const GrupTuru& t = grupTuru(tip_);
    if (t.tablo.isEmpty() || kartId <= 0)
        return false;
    const db::Dataset k = sorgu(
        baglanti_, QStringLiteral("SELECT ID,%1 as KOD,%2 as ISIM from %3 where ID=?").arg(t.kodKolonu, t.isimKolonu, t.tablo),
        {kartId});
    if (k.isEmpty())
        return false;
    // A card already in the group moves to the end instead of appearing twice: adding 4 to 4,7
    // gives 7,4, and the call still returns true.
    uyeler_.removeIf([kartId](const GrupUyesi& u) { return u.id == kartId; });
    uyeler_ << GrupUyesi{kartId, k.text(QStringLiteral("KOD")), k.text(QStringLiteral("ISIM"))};
    eklenenler_.insert(kartId);
    // An ID stands in only one of the two sets, so adding a removed card again cancels its
    // removal.
    cikarilanlar_.remove(kartId);
    degisiklik();
    return true;
}

// Reads IDs separated by "|" and stops at the first empty or non-numeric part: "12|15||18" tries
// 12 and 15 only. An ID without a card is passed over and not counted.
int CardGroup::kartlarEkle(const QString& idler)
{
    int eklenen = 0;
    for (const QString& parca : idler.split(u'|')) {
        bool sayi = false;
        const qint64 id = parca.toLongLong(&sayi);
        if (parca.isEmpty() || !sayi)
            break;
        eklenen += kartEkle(id) ? 1 : 0;
    }
    return eklenen;
}

void CardGroup::cikar(int satir)
{
    if (satir < 0 || satir >= uyeler_.size())
        return;
    // The ID has to be noted before removeAt(), after which this index means another row.
    cikarilanlar_.insert(uyeler_.at(satir).id);
    eklenenler_.remove(uyeler_.at(satir).id);
    uyeler_.removeAt(satir);
    degisiklik();
}

bool CardGroup::yukari(int satir)
{
    if (satir < 1 || satir >= uyeler_.size())
        return false;
    uyeler_.swapItemsAt(satir, satir - 1);
    degisiklik();
    return true;
}

bool CardGroup::asagi(int satir)
{
    if (satir < 0 || satir + 1 >= uyeler_.size())
        return false;
    uyeler_.swapItemsAt(satir, satir + 1);
    degisiklik();
    return true;
}

// satir is a 0-based row, sira a 1-based position, and the result is the new 0-based row. In
// A,B,C,D, moving A to sira 3 counts only B below 3, so A lands at row 1: B,A,C,D. A sira beyond
// the end moves the row last; invalid input changes nothing and returns satir.
int CardGroup::siraDegistir(int satir, int sira)
{
    if (satir < 0 || satir >= uyeler_.size() || sira < 1)
        return satir;
    // Position sira - 0.5 sorts after the other rows whose positions are below sira.
    int yer = 0;
    for (int j = 0; j < uyeler_.size(); ++j)
        yer += j != satir && j + 1 < sira ? 1 : 0;
    // yer was counted without the moved row, so it is an index into the list as it stands after
    // takeAt().
    const GrupUyesi u = uyeler_.takeAt(satir);
    uyeler_.insert(yer, u);
    degisiklik();
    return yer;
}

void CardGroup::kaydet(const QString& kullanici)
{
    db::Transaction islem(baglanti_);
    basla(islem, baglanti_);
    qint64 id = id_;
    // Members another window added since the load are kept, after this window's list.
    const QList<GrupUyesi> kayitli = id == 0 ? QList<GrupUyesi>{} : kayitliUyeler(tip_, id);
    const QList<GrupUyesi> uyeler = yazilacakUyeler(kayitli);
    // The order must match both the first five INSERT columns and the SET list of the UPDATE,
    // which share these values.
    const QVariantList baslik{kod_, isim_, tip_, aktif_ ? 1 : 0, ozelKod_};
    if (id == 0) {
        id = baglanti_.insert(QStringLiteral("grup"),
                              {QStringLiteral("KOD"), QStringLiteral("ISIM"), QStringLiteral("GRUPTIP"), QStringLiteral("AKTIF"),
                               QStringLiteral("OZELKOD"), QStringLiteral("KKULLANICI"), QStringLiteral("KTARIHSAAT")},
                              baslik + QVariantList{kullanici}, QStringLiteral("ID"),
                              QStringLiteral("?,?,?,?,?,?,") + baglanti_.dialect().now());
        if (id <= 0)
            throw core::DbError(baglanti_.lastError(), {});
    } else {
        // kayitli brings in the members this window removed, and uyeler those about to be inserted
        // again, which would otherwise be stored twice.
        eskiSatirlariSil(id, kayitli + uyeler);
        calistir(baglanti_, QStringLiteral("UPDATE grup SET KOD=?,ISIM=?,GRUPTIP=?,AKTIF=?,OZELKOD=? where ID=?"),
                 baslik + QVariantList{id});
        // A group another user deleted meanwhile: no members go under a missing group.
        if (baglanti_.rowsAffected() == 0)
            throw core::DbError(QStringLiteral("Kayıt bulunamadı!"), {});
        core::log_yaz(baglanti_, kGrupLogTuru, id, kullanici);
    }
    // SIRA is numbered afresh from 1, so gaps left by removed members close with each save.
    for (int i = 0; i < uyeler.size(); ++i)
        if (baglanti_.insert(QStringLiteral("grupkalem"), {QStringLiteral("GRUPID"), QStringLiteral("KARTID"), QStringLiteral("SIRA")},
                             {id, uyeler[i].id, i + 1}) < 0)
            throw core::DbError(baglanti_.lastError(), {});
    bitir(islem, baglanti_);
    // The object changes only after the commit; a save that throws earlier leaves the list and
    // both change sets ready for another try.
    id_ = id;
    uyeler_ = uyeler;
    cikarilanlar_.clear();
    eklenenler_.clear();
    degisti_ = false;
}

void CardGroup::eskiSatirlariSil(qint64 grupId, const QList<GrupUyesi>& bilinen)
{
    const GrupTuru& t = grupTuru(tip_);
    if (t.tablo.isEmpty()) {
        calistir(baglanti_, QStringLiteral("DELETE from grupkalem where GRUPID=?"), {grupId});
        return;
    }
    // Rows of members this save knows go; a member committed elsewhere after its read stays.
    QSet<qint64> gorulen;
    QList<qint64> idler;
    for (const GrupUyesi& u : bilinen)
        if (!gorulen.contains(u.id)) {
            gorulen.insert(u.id);
            idler << u.id;
        }
    // The IDs go in batches to bound the parameters of one statement: 900 members make deletes of
    // 400, 400 and 100, each with the group ID in front.
    for (qsizetype i = 0; i < idler.size(); i += kSilmeParti) {
        const QList<qint64> parca = idler.mid(i, kSilmeParti);
        QVariantList p{grupId};
        for (qint64 id : parca)
            p << id;
        calistir(baglanti_,
                 QStringLiteral("DELETE from grupkalem where GRUPID=? and KARTID in (") + db::placeholders(parca.size()) + u')',
                 p);
    }
    // Rows whose card is gone go as well, as they did when the save cleared the whole group.
    calistir(baglanti_, QStringLiteral("DELETE from grupkalem where GRUPID=? and KARTID not in (SELECT ID from %1)").arg(t.tablo),
             {grupId});
}

// Member rows go before the group row they refer to. A group never saved has nothing to delete and
// is only reset; if a delete throws, the reset is not reached and the group stays loaded.
void CardGroup::sil()
{
    if (id_ != 0) {
        db::Transaction islem(baglanti_);
        basla(islem, baglanti_);
        calistir(baglanti_, QStringLiteral("DELETE from grupkalem where GRUPID=?"), {id_});
        calistir(baglanti_, QStringLiteral("DELETE from grup where ID=?"), {id_});
        bitir(islem, baglanti_);
    }
    yeniGrup(-1, {}, {});
}

} // namespace accounts
