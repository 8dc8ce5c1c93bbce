// Account list: one grouped statement per opening and per criterion; the balance joins the
// movements on the account's main account, or the account itself when it has none.
#include "cari_listesi.h"

#include "data2.h"
#include "query.h"
#include "sec_parcalari.h"

#include "db/connection.h"
#include "db/dialect.h"
#include "text/turkish_case.h"

namespace core {
namespace {

// Works out which accounts the picker offers and keeps the rows read for it. turKosulu and
// kriterTanimi turn the kind group and the criterion into SQL pieces; listeSql joins them into the
// grouped statement, and hizliBul uses the same kind condition for its look-up. ac runs the
// statement, hands the rows to the model and applies the remembered text through suz, which
// filters in memory and sends no SQL. The model and the row filter hold plain pointers to the open
// query, so the query is replaced or dropped in a fixed order.
const QString kKodlar = QStringLiteral("chtanim.ID,chtanim.CHKOD,chtanim.CHUNVAN,chtanim.OZELKOD1,chtanim.OZELKOD2,"
                                       "chtanim.OZELKOD3,chtanim.OZELKOD4,chtanim.OZELKOD5");

// A LIKE pattern that takes the text literally ("%", "_" and the escape itself), then anything.
QString baslayanKalip(const QString& metin)
{
    // The backslash is escaped first; done later, it would double the backslashes just put before
    // "%" and "_". "%5_a" becomes "\%5\_a%", and an empty text becomes "%", which fits every
    // non-null value.
    QString k = metin;
    k.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('%'), QStringLiteral("\\%"));
    k.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return k + QLatin1Char('%');
}

} // namespace

CariListesi::CariListesi()
{
    grid::ColumnDef kod, unvan, tarih, bakiye, ba;
    kod.field = QStringLiteral("CHKOD");
    kod.caption = QStringLiteral("Cari Kod");
    kod.width = 90;
    unvan.field = QStringLiteral("CHUNVAN");
    unvan.caption = QStringLiteral("Cari Ünvan");
    unvan.width = 250;
    tarih.field = QStringLiteral("SONISLEMTARIH");
    tarih.caption = QStringLiteral("Son.İşl.Tar.");
    tarih.width = 115;
    bakiye.field = QStringLiteral("BAKIYE");
    bakiye.caption = QStringLiteral("Bakiye");
    bakiye.width = 90;
    bakiye.decimals = 2;
    bakiye.thousands = true;
    ba.field = QStringLiteral("BORCALACAK");
    ba.caption = QStringLiteral("B/A");
    ba.width = 50;
    model_.setColumns({kod, unvan, tarih, bakiye, ba});
}

CariListesi::~CariListesi() = default;

QString CariListesi::turKosulu(int tur)
{
    // Group 1 is at index 0. Kind 2 gives "and ((chtanim.CHMUSTERITIP='Alıcı+Satıcı') or
    // (chtanim.CHMUSTERITIP='Satıcı'))"; the outer brackets keep the "or" inside the condition it
    // is added to.
    static const QList<QStringList> gruplar = {
        {QStringLiteral("Alıcı+Satıcı"), QStringLiteral("Alıcı")},
        {QStringLiteral("Alıcı+Satıcı"), QStringLiteral("Satıcı")},
        {QStringLiteral("Alıcı+Satıcı"), QStringLiteral("Alıcı"), QStringLiteral("Satıcı"), QStringLiteral("Genel Cari")},
        {QStringLiteral("Banka Hesabı"), QStringLiteral("Pos Komisyon Hesabı"), QStringLiteral("Kredi Kartı Faiz Hesabı")},
        {QStringLiteral("Kredi Kartı")},
        {QStringLiteral("Pos Hesabı")}};
    // An empty result means no restriction: both callers then leave the line out, so accounts of
    // every kind come through.
    if (tur < 1 || tur > gruplar.size())
        return {};
    QStringList kosullar;
    for (const QString& t : gruplar[tur - 1])
        kosullar << QStringLiteral("(chtanim.CHMUSTERITIP='%1')").arg(t);
    return QStringLiteral("and (") + kosullar.join(QStringLiteral(" or ")) + QLatin1Char(')');
}

// Criterion 1-7: the column it orders and filters by, and its caption (2 outside the range).
static QPair<QString, QString> kriterTanimi(int kriter)
{
    if (kriter == 1)
        return {QStringLiteral("CHKOD"), QStringLiteral("Cari Kart Kodu")};
    // Criteria 3-7 are shifted by two: criterion 5 gives OZELKOD3 and "Özel Kod 3".
    if (kriter >= 3 && kriter <= 7)
        return {QStringLiteral("OZELKOD%1").arg(kriter - 2), QStringLiteral("Özel Kod %1").arg(kriter - 2)};
    return {QStringLiteral("CHUNVAN"), QStringLiteral("Cari Kart Ünvanı")};
}

QString CariListesi::siraSatiri(int kriter)
{
    return QStringLiteral("ORDER BY chtanim.") + kriterTanimi(kriter).first;
}

QString CariListesi::kriterBasligi(int kriter)
{
    return kriterTanimi(kriter).second;
}

QStringList CariListesi::listeSql(int tur, int kriter)
{
    // The whole expression is repeated in each WHEN because a select list can't use its own
    // aliases. A difference of -50 gives BAKIYE 50 and 'Alacak'; the sign survives only in
    // BORCALACAK. The outer join keeps accounts without movements, whose sums are NULL, hence the
    // IS NULL branch.
    const QString fark = kurusBakiye(QStringLiteral("sum(ch.BORC)-sum(ch.ALACAK)"));
    QStringList sql{QStringLiteral("select"), kKodlar + QLatin1Char(','),
                    QStringLiteral("MAX(ch.TARIH) as SONISLEMTARIH,ABS(%1) as BAKIYE,").arg(fark),
                    QStringLiteral("CASE"),
                    QStringLiteral("WHEN %1 < 0 then 'Alacak'").arg(fark),
                    QStringLiteral("WHEN %1 > 0 then 'Borç'").arg(fark),
                    QStringLiteral("WHEN %1 = 0 then ''").arg(fark),
                    QStringLiteral("WHEN %1 IS NULL then ''").arg(fark),
                    QStringLiteral("END as BORCALACAK"),
                    QStringLiteral("from chtanim LEFT OUTER JOIN carihareket ch"),
                    QStringLiteral("on (ch.CHID=COALESCE(NULLIF(chtanim.ANACHID,0),chtanim.ID))"),
                    QStringLiteral("where ((chtanim.ANACHID=chtanim.ID) or (COALESCE(chtanim.ANACHID,0)=0))")};
    // The condition starts with "and", so it has to follow the where line and come before GROUP
    // BY.
    if (const QString k = turKosulu(tur); !k.isEmpty())
        sql << k;
    // The same kKodlar serves select and GROUP BY, so a column added there is grouped too. Each
    // order column of kriterTanimi is among them.
    sql << QStringLiteral("GROUP BY ") + kKodlar << siraSatiri(kriter);
    return sql;
}

qint64 CariListesi::hizliBul(Tdata2& data2, int tur, const QString& metin)
{
    // This is the shared chtanim dataset: its SQL, parameters and rows are replaced here, so a
    // caller can't rely on an account opened in it before.
    Query& q = data2.chtanim;
    const db::Dialect& d = q.connection().dialect();
    // The brackets around the two LIKEs let the kind condition added below apply to both code and
    // title. The ESCAPE character has to be the one baslayanKalip puts in.
    q.SQL = QStringList{QStringLiteral("Select chtanim.ID,chtanim.CHKOD from chtanim where"),
                        QStringLiteral("((%1 ESCAPE '\\')").arg(d.likeIgnoreCaseTr(QStringLiteral("chtanim.CHKOD"), QStringLiteral("?"))),
                        QStringLiteral("or (%1 ESCAPE '\\'))").arg(d.likeIgnoreCaseTr(QStringLiteral("chtanim.CHUNVAN"), QStringLiteral("?")))};
    if (const QString k = turKosulu(tur); !k.isEmpty())
        q.SQL << k;
    q.params = {baslayanKalip(metin), baslayanKalip(metin)};
    q.open();
    // An account that fits by both code and title is still one row and counts as found. The ID is
    // read before close, while the row is there.
    const qint64 id = q.recordCount() == 1 ? q.integer(QStringLiteral("ID")) : 0;
    q.close();
    return id;
}

void CariListesi::ac(db::Connection& baglanti, int tur, int kriter)
{
    kriter_ = kriter;
    // The new query is opened in a local variable, so a statement that throws leaves the model on
    // the rows it had.
    auto sorgu = std::make_unique<Query>(baglanti);
    sorgu->SQL = listeSql(tur, kriter);
    sorgu->open();
    // The model moves to the new rows before the assignment below destroys the old query; the
    // other way round it would point at freed rows for a moment.
    model_.setDataset(sorgu.get());
    sorgu_ = std::move(sorgu);
    // Needed even when the text is unchanged: the filter set earlier holds the old query's pointer
    // and column indexes.
    suz(metin_);
}

void CariListesi::kapat()
{
    // Detached before the query is destroyed. The cleared text keeps the next ac from filtering by
    // an earlier search.
    model_.setDataset(nullptr);
    sorgu_.reset();
    metin_.clear();
}

void CariListesi::suz(const QString& metin)
{
    // Stored even when no list is open, so that the next ac applies it.
    metin_ = metin;
    if (!sorgu_ || metin.isEmpty()) {
        model_.setRowFilter(nullptr);
        return;
    }
    QList<int> alanlar;
    if (kriter_ >= 3 && kriter_ <= 7)
        alanlar << sorgu_->fieldIndex(kriterTanimi(kriter_).first);
    else
        alanlar << sorgu_->fieldIndex(QStringLiteral("CHKOD")) << sorgu_->fieldIndex(QStringLiteral("CHUNVAN"));
    // Turkish case ignored, as the quick look-up ignores it: the list shows the accounts that
    // made the typed text ambiguous there ("çay" lists "ÇAY EVİ").
    const Query* q = sorgu_.get();
    // Runs for each source row, so the typed text is lowered once, at capture. It matches anywhere
    // in a value, whereas hizliBul matches from the beginning.
    model_.setRowFilter([q, alanlar, aranan = text::turkishLower(metin)](int r) {
        for (int a : alanlar)
            if (text::turkishLower(db::Dataset::toText(q->allRows()[r].value(a))).contains(aranan))
                return true;
        return false;
    });
}

qint64 CariListesi::id(int sourceRow) const
{
    // 0 stands for "no account", also while the list is closed or for row -1.
    return sorgu_ && sourceRow >= 0 ? db::Dataset::toInteger(model_.value(sourceRow, QStringLiteral("ID"))) : 0;
}

int CariListesi::satirBul(qint64 aranan) const
{
    // Goes through the source rows, including those the filter hides, so a row found here need not
    // be visible in the grid.
    for (int r = 0; r < model_.sourceRowCount(); ++r)
        if (id(r) == aranan)
            return r;
    return -1;
}

bool CariListesi::borclu(int sourceRow) const
{
    // Compares with the literal written by listeSql; a change of wording there has to be made here
    // too. BAKIYE can't tell the side, being an absolute value.
    return model_.text(sourceRow, QStringLiteral("BORCALACAK")) == QStringLiteral("Borç");
}

} // namespace core
