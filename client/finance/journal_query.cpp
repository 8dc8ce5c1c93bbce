// The journal's statement: legs with three LEFT JOINs for the counter card and the change stamp
// from the log row that the leg's own writer records (kind 151 for cheque and note entries and the
// invoice's re-saves, 152 for the transaction window); the kind text is filled in after reading.
#include "finance/journal_query.h"

#include "db_error.h"
#include "u_dokum.h"

#include "db/connection.h"
#include "db/dataset.h"
#include "db/dialect.h"

#include <QDateTime>
#include <QHash>

namespace finance {
namespace {

// The log row that stamps a leg's last change: the invoice's own under its `fatura` ID, the
// cheque and note entries' kind 151 and every other transaction kind's 152 under ISLEMID.
QString degisiklik(const QString& alan, const QString& limit)
{
    const QString son = QStringLiteral(" ORDER BY l.ID DESC") + limit + u')';
    const QString secim = QStringLiteral("(SELECT l.") + alan + QStringLiteral(" from log l where ");
    return QStringLiteral("CASE WHEN ch.TIP LIKE 'F%' THEN ") + secim +
           QStringLiteral("l.TIP=151 and l.KARTID=(SELECT f.ID from fatura f where f.CHISLEMID=ch.ID ORDER BY f.ID") +
           limit + QStringLiteral(")") + son + QStringLiteral(" WHEN ch.TIP IN ('M1','K1','Z1','Q1') THEN ") + secim +
           QStringLiteral("l.TIP=151 and l.KARTID=ch.ISLEMID") + son + QStringLiteral(" ELSE ") + secim +
           QStringLiteral("l.TIP=152 and l.KARTID=ch.ISLEMID") + son + QStringLiteral(" END");
}

QVariant gece(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

// TIPA read as the code becomes the code's text from the kind-text list, NULL for a code it lacks
// (C1, C2): one hash look-up per row where a CASE or a joined table tests the codes one by one.
void tipMetinleriniYaz(db::Dataset& d)
{
    static const QHash<QString, QString> metinler = [] {
        QHash<QString, QString> h;
        for (const HareketTipiMetni& t : dokum_tipmetinleri())
            h.insert(QString::fromUtf8(t.kod), QString::fromUtf8(t.metin));
        return h;
    }();
    const int sutun = d.fieldIndex(QStringLiteral("TIPA"));
    for (d.first(); !d.eof(); d.next()) {
        const auto it = metinler.constFind(d.value(sutun).toString());
        d.setValue(sutun, it == metinler.constEnd() ? QVariant() : QVariant(it.value()));
    }
    d.first();
}

bool merkezli(const JournalQuery& q) { return q.merkezCalismaSekli == 1 && q.merkez > 0; }

} // namespace

QStringList JournalQuery::satirlar() const
{
    const QString limit = QStringLiteral(" LIMIT 1");
    QStringList s{QStringLiteral("SELECT"),
                  QStringLiteral("ch.ID,ch.ISLEMID,ch.TIP,ch.CHID,ch.GELIRGIDERID,ch.PORTFOYID,ch.TARIH,ch.ACIKLAMA,"),
                  QStringLiteral("CASE when COALESCE(ch.ISLEMID,0)>0 then ch.ISLEMID"),
                  QStringLiteral("when COALESCE(ch.ISLEMID,0)<=0 then ch.ID END as ISLEMID,"),
                  QStringLiteral("ch.ISLEMTIPI,ch.ISLEMTIPIA,ch.EVRAKNO,"),
                  QStringLiteral("ch.ODENDIMI,ch.ODENDIMIA,ch.VADETARIH,ch.BORC,ch.ALACAK,"),
                  QStringLiteral("(SELECT t.ISIM from terminal t where t.ID=ch.TERMINALID) as TERMINALISIM,"),
                  QStringLiteral("ch.HAROZELKOD,"),
                  QString::fromUtf8("CASE WHEN ch.KILITLI=1 THEN 'Evet' ELSE 'Hayır' END as KILITLI,"),
                  QStringLiteral("CASE"), QStringLiteral("when ch.CHID>0 then chtanim.CHKOD"),
                  QStringLiteral("when ch.GELIRGIDERID>0 then gelirgidertanim.KARTKODU"),
                  QStringLiteral("when ch.PORTFOYID>0 then portfoytanim.PORTFOYKOD"), QStringLiteral("END AS CHKOD,"),
                  QStringLiteral("CASE"), QStringLiteral("when ch.CHID>0 then chtanim.CHUNVAN"),
                  QStringLiteral("when ch.GELIRGIDERID>0 then gelirgidertanim.KARTISMI"),
                  QStringLiteral("when ch.PORTFOYID>0 then portfoytanim.PORTFOYISIM"), QStringLiteral("END AS CHUNVAN,"),
                  QStringLiteral("ch.TIP as TIPA,"), // the kind text is written over the code after reading
                  QStringLiteral("ch.KKULLANICI as KKULLANICI,ch.KTARIHSAAT as KTARIHSAAT,"),
                  degisiklik(QStringLiteral("KULLANICI"), limit) + QStringLiteral(" as DKULLANICI,"),
                  degisiklik(QStringLiteral("TARIHSAAT"), limit) + QStringLiteral(" as DTARIHSAAT"),
                  QStringLiteral("from carihareket ch"),
                  QStringLiteral("LEFT OUTER JOIN chtanim ON (ch.CHID=chtanim.ID)"),
                  QStringLiteral("LEFT OUTER JOIN gelirgidertanim ON (ch.GELIRGIDERID=gelirgidertanim.ID)"),
                  QStringLiteral("LEFT OUTER JOIN portfoytanim ON (ch.PORTFOYID=portfoytanim.ID)")};
    s << (aralik ? QStringLiteral("where ((ch.TARIH>=?) and (ch.TARIH<=?))") : QStringLiteral("where (ch.TARIH=?)"));
    if (merkezli(*this))
        s << QStringLiteral("and(")
          << QStringLiteral("((COALESCE(ch.CHID,0)>0) and ((COALESCE(chtanim.SM,0)=0) or (COALESCE(chtanim.SM,0)=?)))")
          << QStringLiteral("or ((COALESCE(ch.GELIRGIDERID,0)>0) and ((COALESCE(gelirgidertanim.SM,0)=0) or "
                            "(COALESCE(gelirgidertanim.SM,0)=?)))")
          << QStringLiteral("or ((COALESCE(ch.PORTFOYID,0)>0) and ((COALESCE(portfoytanim.SM,0)=0) or "
                            "(COALESCE(portfoytanim.SM,0)=?)))")
          << QStringLiteral(")");
    s << QStringLiteral("ORDER BY ch.TARIH ASC,ch.ID ASC");
    return s;
}

QVariantList JournalQuery::parametreler() const
{
    QVariantList p = aralik ? QVariantList{gece(ilk), gece(son)} : QVariantList{gece(gun)};
    if (merkezli(*this))
        p << merkez << merkez << merkez;
    return p;
}

qint64 etkinIslemId(const db::Dataset& liste) { return db::Dataset::toInteger(liste.value(kEtkinIslemIdSutunu)); }

void JournalQuery::yukle(db::Connection& baglanti, db::Dataset& sonuc) const
{
    const QStringList sql = satirlar();
    if (!baglanti.query(sql.join(u'\n'), sonuc, parametreler()))
        throw core::DbError(baglanti.lastError(), sql);
    sonuc.convertToDateTime({QStringLiteral("TARIH"), QStringLiteral("VADETARIH")}, true);
    sonuc.convertToDateTime({QStringLiteral("KTARIHSAAT"), QStringLiteral("DTARIHSAAT")});
    tipMetinleriniYaz(sonuc);
}

} // namespace finance
