// Document numbers and card codes. Prefixes are bound and compared with SUBSTR, so "%" and "_"
// are letters like any other; the newest row is found walking the key downward (ORDER BY ID
// DESC LIMIT 1), which stops at the first match instead of reading the whole series.
#include "u_genel_evrakno.h"

#include "bind_scm.h"
#include "data.h"
#include "u_genel_ortak.h"

#include "db/dialect.h"
#include "text/cp1254.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace core {
namespace {

bool rakam(QChar c) { return c >= u'0' && c <= u'9'; }

// The sales-side kinds whose numbers form the firm's own series (F2 F3 FB F5 F7 F9 I2 I3).
const QString kSeriTurleri = QStringLiteral("(2,3,9,11,12,14,6,7)");

QString numaraKolonu(bool irsaliye) { return irsaliye ? QStringLiteral("IRSALIYENO") : QStringLiteral("FATURANO"); }

// A digit among the first eight characters of `kolon`, in SQL both engines run.
QString ilkSekizdeRakam(const QString& kolon)
{
    QStringList kosullar;
    for (char d = '0'; d <= '9'; ++d)
        kosullar << QStringLiteral("SUBSTR(%1,1,8) LIKE '%%2%'").arg(kolon, QChar(d));
    return u'(' + kosullar.join(QStringLiteral(" OR ")) + u')';
}

QString programDosyasi(const QString& goreli)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(goreli);
}

// The first line of a private series file into `satir` ("0" when it cannot be read); false when
// the file is absent.
bool ilkSatir(const QString& yol, QString& satir)
{
    if (!QFileInfo::exists(yol))
        return false;
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly)) {
        if (!QFileInfo::exists(yol)) // removed since it was seen: absent, as above
            return false;
        throw std::runtime_error(QStringLiteral("Dosya açılamadı: %1").arg(yol).toStdString());
    }
    QByteArray b = f.readLine();
    if (f.error() != QFileDevice::NoError) {
        satir = QStringLiteral("0");
        return true;
    }
    while (b.endsWith('\n') || b.endsWith('\r'))
        b.chop(1);
    satir = text::fromCp1254(b);
    return true;
}

// n + 1 of a number text (1 for an empty or invalid one), 999999 wrapping to 1.
qint64 sonrakiSayi(const QString& rakamlar)
{
    bool ok = false;
    const qint64 n = rakamlar.isEmpty() ? 1 : rakamlar.toLongLong(&ok);
    const qint64 v = ok ? n : 1;
    return v == 999999 ? 1 : v + 1;
}

// The decimal digits of a text plus one, at least at their own width ("0099" "0100", "" "1").
QString rakamlariArtir(QString d)
{
    for (qsizetype i = d.size() - 1; i >= 0; --i) {
        if (d[i] != u'9') {
            d[i] = QChar(d[i].unicode() + 1);
            return d;
        }
        d[i] = u'0';
    }
    return u'1' + d;
}

QString faturaYeniNumara(const QString& son, const QString& onEk)
{
    QString rakamlar, harfler;
    for (QChar c : son) {
        if (rakamlar.size() == 10)
            break;
        if (rakam(c))
            rakamlar += c;
    }
    for (QChar c : onEk.isEmpty() ? son : onEk)
        if (!rakam(c))
            harfler += c;
    const QString n = QString::number(sonrakiSayi(rakamlar));
    const qsizetype sifir = son.size() - n.size() - harfler.size();
    return harfler + QString(qMax<qsizetype>(0, sifir), u'0') + n;
}

// The newest number of the series that starts with the bound prefix; invoices of e-invoice
// accounts stay out of the invoice series. Plain column tests (no COALESCE) let PostgreSQL's
// planner estimate them from its statistics and walk the key backward.
QString yeniNumaraSql(bool irsaliye)
{
    return QStringLiteral("SELECT f.%1 AS EVRAKNO FROM fatura f, chtanim ch WHERE f.CHID=ch.ID"
                          " AND f.ISLEMTIPI IN %2 AND f.%1<>''%3"
                          " AND SUBSTR(f.%1,1,?)=? ORDER BY f.ID DESC LIMIT 1")
        .arg(numaraKolonu(irsaliye), kSeriTurleri,
             irsaliye ? QString() : QStringLiteral(" AND (ch.EFATURA_KULLANIYOR IS NULL OR ch.EFATURA_KULLANIYOR=0)"));
}

QString newestNumber(Query& q, const QString& sql, const QVariantList& params, bool* found)
{
    genel::ac(q, sql, params);
    *found = !q.isEmpty();
    return *found ? q.text(QStringLiteral("EVRAKNO")) : QString();
}

} // namespace

QString evrakno_dosyasi(bool irsaliye)
{
    return programDosyasi(irsaliye ? QStringLiteral("DATA/irsaliyeno.velt") : QStringLiteral("DATA/faturano.velt"));
}

QString evrakno_caridosyasi(const QString& tip) { return programDosyasi(QStringLiteral("DATA/CHAR%1.velt").arg(tip)); }

QString evrakno_faturayeni(bool irsaliye, const QString& onEk)
{
    QString son;
    if (ilkSatir(evrakno_dosyasi(irsaliye), son))
        return faturaYeniNumara(son, QString());
    static const QString sql[2] = {yeniNumaraSql(false), yeniNumaraSql(true)};
    const db::Dataset r = genel::oku(sql[irsaliye], {onEk.size(), onEk});
    if (r.isEmpty())
        return onEk;
    return faturaYeniNumara(r.text(QStringLiteral("EVRAKNO")), onEk);
}

QString evrakno_cariyeni(const QString& tip, const QString& onEk)
{
    QString son;
    if (!ilkSatir(evrakno_caridosyasi(tip), son)) {
        static const QString sql = QStringLiteral(
            "SELECT EVRAKNO FROM carihareket WHERE TIP=? AND EVRAKNO<>'' AND SUBSTR(EVRAKNO,1,?)=?"
            " ORDER BY ID DESC LIMIT 1");
        const db::Dataset r = genel::oku(sql, {tip, onEk.size(), onEk});
        if (r.isEmpty()) {
            scm_mesaj_kritikdur(QStringLiteral("Bu seriden düzenlenmiş bir evrak numarası bulunamadı"));
            return onEk;
        }
        son = r.text(QStringLiteral("EVRAKNO"));
    }
    QString rakamlar;
    for (QChar c : son)
        if (rakam(c) && rakamlar.size() < 6)
            rakamlar += c;
    return onEk + QStringLiteral("%1").arg(sonrakiSayi(rakamlar), 6, 10, QLatin1Char('0'));
}

QString evrakno_faturasonraki(bool irsaliye)
{
    const QString col = numaraKolonu(irsaliye);
    bool found = false;
    const QString son = newestNumber(genel::firma().genelsql,
                                     QStringLiteral("SELECT %1 AS EVRAKNO FROM fatura WHERE ISLEMTIPI IN %2 AND %3"
                                                    " AND %1<>'' ORDER BY ID DESC LIMIT 1")
                                         .arg(col, kSeriTurleri, ilkSekizdeRakam(col)),
                                     {}, &found);
    return found ? evrakno_artir(son) : QString();
}

QString evrakno_carisonraki(const QString& tip)
{
    static const QString sql = QStringLiteral("SELECT EVRAKNO FROM carihareket WHERE TIP=? AND %1"
                                              " ORDER BY ID DESC LIMIT 1")
                                   .arg(ilkSekizdeRakam(QStringLiteral("EVRAKNO")));
    bool found = false;
    const QString son = newestNumber(genel::firma().genelsql, sql, {tip}, &found);
    return found ? evrakno_artir(son) : QString();
}

QString evrakno_artir(const QString& numara)
{
    QString onEk, rakamlar, sonEk;
    for (QChar c : numara) {
        if (rakam(c))
            rakamlar += c;
        else if (rakamlar.isEmpty())
            onEk += c;
        else
            sonEk += c;
    }
    return onEk + rakamlariArtir(rakamlar) + sonEk;
}

QString kartkodu_yeni(const QString& kolon, const QString& tablo, const QString& ekKosul, const QString& onEk)
{
    QString kod;
    if (!onEk.isEmpty()) {
        QString sql = QStringLiteral("SELECT MAX(%1) AS KOD FROM %2 WHERE SUBSTR(%1,1,?)=?").arg(kolon, tablo);
        if (!ekKosul.isEmpty())
            sql += u' ' + ekKosul;
        const db::Dataset r = genel::oku(sql, {onEk.size(), onEk});
        if (r.isEmpty() || r.isNull(QStringLiteral("KOD")))
            return QStringLiteral("1");
        kod = r.text(QStringLiteral("KOD"));
    } else {
        const db::Dataset r = genel::oku(
            QStringLiteral("SELECT %1 AS KOD FROM %2 WHERE ID=(SELECT MAX(ID) FROM %2 WHERE AKTIF=1)").arg(kolon, tablo),
            {});
        if (r.isEmpty())
            return QString();
        kod = r.text(QStringLiteral("KOD"));
    }
    qsizetype bas = kod.size();
    while (bas > 0 && rakam(kod[bas - 1]))
        --bas;
    return kod.left(bas) + evrakno_artir(kod.mid(bas));
}

bool fatura_numaravarmi(const QString& numara, qint64 kendiId)
{
    if (numara.isEmpty())
        return false;
    Query& q = genel::firma().genelsql;
    genel::ac(q, QStringLiteral("SELECT ID FROM fatura WHERE FATURANO=? AND ID<>? LIMIT 1"), {numara, kendiId});
    return !q.isEmpty();
}

bool carihareket_numaravarmi(const QString& tip, const QString& numara, qint64 kendiId)
{
    if (numara.isEmpty())
        return false;
    Query& q = genel::firma().genelsql;
    // The number without regard to Turkish case, as the stored numbers were compared: "tm0002"
    // typed names the document "TM0002". The kind and main-row terms come first, so that only
    // those rows are upper-cased.
    const db::Dialect& d = genel::firma().FirmaConnection.dialect();
    genel::ac(q,
              QStringLiteral("SELECT ID FROM carihareket WHERE TIP=? AND SIRA=1 AND ID<>? AND %1 LIMIT 1")
                  .arg(d.equalsIgnoreCaseTr(QStringLiteral("EVRAKNO"), QStringLiteral("?"))),
              {tip, kendiId, numara});
    return !q.isEmpty();
}

} // namespace core
