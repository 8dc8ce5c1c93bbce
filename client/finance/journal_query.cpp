// The journal's statements: legs with three LEFT JOINs for the counter card, and beside it the
// detail columns of the same legs with the key of the log row that the leg's own writer records
// (kind 151 for cheque and note entries and the invoice's re-saves, 152 for the transaction
// window); the kind text and that row's user and time are filled in after reading.
#include "finance/journal_query.h"

#include "db_error.h"
#include "u_dokum.h"

#include "db/connection.h"
#include "db/dataset.h"
#include "db/dialect.h"

#include <QDateTime>
#include <QHash>
#include <QPair>

#include <functional>

namespace finance {
namespace {

// A field of the log row that stamps a leg's last change: the invoice's own under its `fatura` ID,
// the cheque and note entries' kind 151 and every other transaction kind's 152 under ISLEMID.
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

// The rows of `sql` + "(?,...)" for every key, read in parts of a fixed number of keys (the last
// part repeats its first key) so the statement is prepared once; `satir` sees each row.
void parcaParca(db::Connection& c, const QString& sql, const QList<qint64>& anahtarlar,
                const std::function<void(const db::Dataset&)>& satir)
{
    constexpr int kParca = 200;
    const QString tam = sql + u'(' + QStringList(QList<QString>(kParca, QStringLiteral("?"))).join(u',') + u')';
    for (int i = 0; i < anahtarlar.size(); i += kParca) {
        QVariantList p;
        for (int j = 0; j < kParca; ++j)
            p << anahtarlar.value(i + j, anahtarlar.at(i));
        db::Dataset d;
        if (!c.query(tam, d, p))
            throw core::DbError(c.lastError(), {tam});
        for (d.first(); !d.eof(); d.next())
            satir(d);
    }
}

// After reading: TIPA becomes the text of the row's TIP from the kind-text list, NULL
// for a code the list lacks (C1, C2), by one hash look-up where a CASE tested the codes one by
// one; KILITLI (read as the flag) becomes "Evet" for 1, else "Hayır". Both texts are shared, not
// made again for every row.
void metinleriYaz(db::Dataset& d)
{
    static const QHash<QString, QVariant> metinler = [] {
        QHash<QString, QVariant> h;
        for (const HareketTipiMetni& t : dokum_tipmetinleri())
            h.insert(QString::fromUtf8(t.kod), QString::fromUtf8(t.metin));
        return h;
    }();
    static const QVariant evet(QStringLiteral("Evet")), hayir(QString::fromUtf8("Hayır"));
    const int tip = d.fieldIndex(QStringLiteral("TIP")), kilitli = d.fieldIndex(QStringLiteral("KILITLI"));
    d.setColumn(d.fieldIndex(QStringLiteral("TIPA")),
                [&](const db::Dataset::Row& r) { return metinler.value(db::Dataset::toText(r.at(tip))); });
    d.setColumn(kilitli, [&](const db::Dataset::Row& r) { return db::Dataset::toInteger(r.at(kilitli)) == 1 ? evet : hayir; });
}

// DKULLANICI and DTARIHSAAT from the log row DLOGID names, read for the whole list by batched IN
// queries on the log's key.
void degisiklikDamgalariniYaz(db::Connection& c, db::Dataset& d)
{
    const int kul = d.fieldIndex(QStringLiteral("DKULLANICI")), zaman = d.fieldIndex(QStringLiteral("DTARIHSAAT")),
              logId = d.fieldIndex(QStringLiteral("DLOGID"));
    QList<qint64> loglar;
    for (d.first(); !d.eof(); d.next())
        if (const qint64 id = db::Dataset::toInteger(d.value(logId)); id > 0)
            loglar << id;
    QHash<qint64, QPair<QVariant, QVariant>> damgalar;
    parcaParca(c, QStringLiteral("SELECT ID,KULLANICI,TARIHSAAT from log where ID IN "), loglar, [&](const db::Dataset& l) {
        damgalar.insert(l.integer(QStringLiteral("ID")), {l.value(QStringLiteral("KULLANICI")), l.value(QStringLiteral("TARIHSAAT"))});
    });
    for (d.first(); !d.eof(); d.next()) {
        const auto dm = damgalar.constFind(db::Dataset::toInteger(d.value(logId)));
        if (dm != damgalar.constEnd()) {
            d.setValue(kul, dm->first);
            d.setValue(zaman, dm->second);
        }
    }
}

// A day counts whole: a terminal's records carry the time of day, and a comparison with the
// last day's midnight left them out of the journal.
QString tarihKosulu() { return QStringLiteral("where ((ch.TARIH>=?) and (ch.TARIH<?))"); }

bool merkezli(const JournalQuery& q) { return q.merkezCalismaSekli == 1 && q.merkez > 0; }

QVariantList tarihler(const JournalQuery& q)
{
    const QDate ilk = q.aralik ? q.ilk : q.gun;
    const QDate son = q.aralik ? q.son : q.gun;
    return {gece(ilk), gece(son.addDays(1))};
}

} // namespace

QStringList JournalQuery::satirlar() const
{
    QStringList s{QStringLiteral("SELECT"),
                  QStringLiteral("ch.ID,ch.ISLEMID,ch.TIP,ch.TARIH,ch.ACIKLAMA,"),
                  QStringLiteral("CASE when COALESCE(ch.ISLEMID,0)>0 then ch.ISLEMID"),
                  QStringLiteral("when COALESCE(ch.ISLEMID,0)<=0 then ch.ID END as ISLEMID,"),
                  QStringLiteral("ch.EVRAKNO,ch.VADETARIH,ch.BORC,ch.ALACAK,"),
                  QStringLiteral("ch.KILITLI as KILITLI,"), // "Evet" or "Hayır" after reading
                  QStringLiteral("CASE"), QStringLiteral("when ch.CHID>0 then chtanim.CHKOD"),
                  QStringLiteral("when ch.GELIRGIDERID>0 then gelirgidertanim.KARTKODU"),
                  QStringLiteral("when ch.PORTFOYID>0 then portfoytanim.PORTFOYKOD"), QStringLiteral("END AS CHKOD,"),
                  QStringLiteral("CASE"), QStringLiteral("when ch.CHID>0 then chtanim.CHUNVAN"),
                  QStringLiteral("when ch.GELIRGIDERID>0 then gelirgidertanim.KARTISMI"),
                  QStringLiteral("when ch.PORTFOYID>0 then portfoytanim.PORTFOYISIM"), QStringLiteral("END AS CHUNVAN,"),
                  QStringLiteral("NULL as TIPA"), // the kind text of TIP, after reading
                  QStringLiteral("from carihareket ch"),
                  QStringLiteral("LEFT OUTER JOIN chtanim ON (ch.CHID=chtanim.ID)"),
                  QStringLiteral("LEFT OUTER JOIN gelirgidertanim ON (ch.GELIRGIDERID=gelirgidertanim.ID)"),
                  QStringLiteral("LEFT OUTER JOIN portfoytanim ON (ch.PORTFOYID=portfoytanim.ID)")};
    s << tarihKosulu();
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

// No joins and no centre condition: the rows are matched to the listed ones by ID.
QStringList JournalQuery::ayrintiSatirlari() const
{
    return {QStringLiteral("SELECT ch.ID,ch.CHID,ch.GELIRGIDERID,ch.PORTFOYID,"),
            QStringLiteral("ch.ISLEMTIPI,ch.ISLEMTIPIA,ch.ODENDIMI,ch.ODENDIMIA,"),
            QStringLiteral("(SELECT t.ISIM from terminal t where t.ID=ch.TERMINALID) as TERMINALISIM,"),
            QStringLiteral("ch.HAROZELKOD,ch.KKULLANICI as KKULLANICI,ch.KTARIHSAAT as KTARIHSAAT,"),
            degisiklik(QStringLiteral("ID"), QStringLiteral(" LIMIT 1")) + QStringLiteral(" as DLOGID"),
            QStringLiteral("from carihareket ch"), tarihKosulu()};
}

const QStringList& ayrintiAlanlari()
{
    static const QStringList alanlar{"CHID",         "GELIRGIDERID", "PORTFOYID",  "ISLEMTIPI",  "ISLEMTIPIA",
                                     "ODENDIMI",     "ODENDIMIA",    "TERMINALISIM", "HAROZELKOD", "KKULLANICI",
                                     "KTARIHSAAT",   "DKULLANICI",   "DTARIHSAAT",  "DLOGID"};
    return alanlar;
}

QVariantList JournalQuery::parametreler() const
{
    QVariantList p = tarihler(*this);
    if (merkezli(*this))
        p << merkez << merkez << merkez;
    return p;
}

qint64 etkinIslemId(const db::Dataset& liste) { return db::Dataset::toInteger(liste.value(kEtkinIslemIdSutunu)); }

void JournalQuery::yukle(db::Connection& baglanti, db::Dataset& sonuc) const
{
    ilkYukle(baglanti, sonuc);
    ayrintilariYukle(baglanti, sonuc);
}

void JournalQuery::ilkYukle(db::Connection& baglanti, db::Dataset& sonuc) const
{
    const QStringList sql = satirlar();
    if (!baglanti.query(sql.join(u'\n'), sonuc, parametreler()))
        throw core::DbError(baglanti.lastError(), sql);
    metinleriYaz(sonuc);
    sonuc.convertToDateTime({QStringLiteral("TARIH"), QStringLiteral("VADETARIH")}, true);
}

void JournalQuery::ayrintilariYukle(db::Connection& baglanti, db::Dataset& sonuc) const
{
    const QStringList sql = ayrintiSatirlari();
    sonuc.addFields(ayrintiAlanlari());
    db::Dataset a;
    if (!baglanti.query(sql.join(u'\n'), a, tarihler(*this)))
        throw core::DbError(baglanti.lastError(), sql);
    QHash<qint64, int> satirlari; // leg ID -> row of the detail read
    satirlari.reserve(a.recordCount());
    for (a.first(); !a.eof(); a.next())
        satirlari.insert(a.integer(QStringLiteral("ID")), a.recNo());
    QList<QPair<int, int>> sutunlar; // detail read's column -> list's column
    for (const QString& alan : ayrintiAlanlari())
        if (const int k = a.fieldIndex(alan); k >= 0)
            sutunlar.append({k, sonuc.fieldIndex(alan)});
    const int kalan = sonuc.recNo();
    const int id = sonuc.fieldIndex(QStringLiteral("ID"));
    for (sonuc.first(); !sonuc.eof(); sonuc.next()) {
        const int r = satirlari.value(db::Dataset::toInteger(sonuc.value(id)), -1);
        for (const auto& [k, hedef] : sutunlar)
            sonuc.setValue(hedef, r < 0 ? QVariant() : a.valueAt(r, k));
    }
    degisiklikDamgalariniYaz(baglanti, sonuc);
    sonuc.convertToDateTime({QStringLiteral("KTARIHSAAT"), QStringLiteral("DTARIHSAAT")});
    sonuc.moveTo(kalan);
}

} // namespace finance
