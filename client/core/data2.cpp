// The record writer's lists, adders and table operations. Values reach SQL as bound parameters;
// the lists spell the literal forms that the SQL error window shows when asked for them.
#include "data2.h"

#include "bind_text.h"
#include "row_statements.h"

#include "fieldlists/literals.h"

namespace core {
namespace {
const QString kFisNo = QStringLiteral("FISNO");

// A day as the day-count conversion binds it: midnight UTC of its date, a null date being day 0
// (1899-12-30). Made straight from the date, as documents add a date or two to every row.
QDateTime boundDay(const QDate& day) { return QDateTime(day.isValid() ? day : QDate(1899, 12, 30), QTime(0, 0), Qt::UTC); }
} // namespace

Tdata2::Tdata2(db::Connection& c)
    : carihareket(c, QStringLiteral("carihareket")), stokhareket(c, QStringLiteral("stokhareket")),
      fatura(c, QStringLiteral("fatura")), gelirgiderkalem(c, QStringLiteral("gelirgiderkalem")),
      siparis(c, QStringLiteral("siparis")), sipariskalem(c, QStringLiteral("sipariskalem")),
      fiyat(c, QStringLiteral("fiyat")), fiyatliste(c, QStringLiteral("fiyatliste")),
      chtanim(c, QStringLiteral("chtanim")), stoktanim(c, QStringLiteral("stoktanim")),
      depotanim(c, QStringLiteral("depotanim")), depoarasihareket(c, QStringLiteral("depolararasihareket"), kFisNo),
      barkodtanim(c, QStringLiteral("barkod")), faturaadres(c, QStringLiteral("faturaadres")),
      cektanim(c, QStringLiteral("cektanim")), senettanim(c, QStringLiteral("senettanim")),
      bankatanim(c, QStringLiteral("bankatanim")), portfoytanim(c, QStringLiteral("portfoytanim")),
      gelirgidertanim(c, QStringLiteral("gelirgidertanim")), connection_(c)
{
    assignments_.reserve(200);
    dbu::ownList(&assignments_);
}

void Tdata2::listeleriSifirla()
{
    insert_.clear();
    dbu::emptyList(&assignments_);
}

Tdata2::~Tdata2() { dbu::forgetList(&assignments_); }

// The insert row has no column or value list of the field lists' kind: only assignments.
#define VELT_LISTS dbu::FieldLists{nullptr, nullptr, &assignments_}
// The plain kinds go into the row typed as the field lists' values hold them (1/0 as int).
void Tdata2::ekleAlanB(const QString& c, bool v) { insert_.add(c, dbu::Spelling::Integer, v ? 1 : 0); }
void Tdata2::ekleAlanA(const QString& c, const QString& v) { insert_.add(c, dbu::Spelling::Text, v); }
void Tdata2::ekleAlanN(const QString& c, qint64 v) { insert_.add(c, dbu::Spelling::Integer, v); }
void Tdata2::ekleAlanF(const QString& c, double v) { insert_.add(c, dbu::Spelling::Number, v); }
void Tdata2::ekleAlanD(const QString& c, const QDateTime& v)
{
    insert_.add(c, dbu::Spelling::Day, boundDay(v.isValid() ? v.date() : QDate()));
}
void Tdata2::ekleAlanD(const QString& c, const QDate& v) { insert_.add(c, dbu::Spelling::Day, boundDay(v)); }
void Tdata2::ekleAlanT(const QString& c, const QDateTime& v) { insert_.add(c, dbu::timeValue(bind::dayCount(v))); }
void Tdata2::ekleAlan(const QString& c, const QString& e) { insert_.add(c, dbu::rawValue(e)); }
void Tdata2::duzeltAlanB(const QString& c, bool v) { dbu::addUpdateField(VELT_LISTS, c, dbu::booleanValue(v ? 1 : 0)); }
void Tdata2::duzeltAlanA(const QString& c, const QString& v) { dbu::addUpdateField(VELT_LISTS, c, dbu::textValue(v)); }
void Tdata2::duzeltAlanN(const QString& c, qint64 v) { dbu::addUpdateField(VELT_LISTS, c, dbu::integerValue(v)); }
void Tdata2::duzeltAlanF(const QString& c, double v) { dbu::addUpdateField(VELT_LISTS, c, dbu::numberValue(v)); }
void Tdata2::duzeltAlanD(const QString& c, const QDateTime& v) { dbu::addUpdateField(VELT_LISTS, c, dbu::dateValue(bind::dayCount(v))); }
void Tdata2::duzeltAlanD(const QString& c, const QDate& v) { dbu::addUpdateField(VELT_LISTS, c, dbu::dateValue(bind::dayCount(v))); }
void Tdata2::duzeltAlan(const QString& c, const QString& e) { dbu::addUpdateField(VELT_LISTS, c, dbu::rawValue(e)); }

QString Tdata2::sayiMetniVer(double value) { return floatLiteral(value); }

QString Tdata2::noktaVirgulCevir(const QString& text)
{
    QString t = text;
    return t.replace(u'.', u',');
}

bool Tdata2::carihareketIslemAc(qint64 chIslemId)
{
    carihareket.setSql(QStringLiteral("select * from carihareket where CHISLEMID=?"), {chIslemId});
    carihareket.open();
    return !carihareket.isEmpty();
}

bool Tdata2::chtanimKodlaAc(const QString& code)
{
    chtanim.setSql(QStringLiteral("select * from chtanim where CHKOD=?"), {code});
    chtanim.open();
    return !chtanim.isEmpty();
}

bool Tdata2::ac(TableQuery& t, qint64 key)
{
    t.setSql(QStringLiteral("select * from %1 where %2=?").arg(t.table, t.key), {key});
    t.open();
    return !t.isEmpty();
}

int Tdata2::kosulAc(TableQuery& t, const QString& condition, const QVariantList& params)
{
    t.SQL = QStringList{QStringLiteral("select * from ") + t.table, QStringLiteral("where"), condition};
    t.params = params;
    t.open();
    return t.recordCount();
}

qint64 Tdata2::ekle(TableQuery& t)
{
    const qint64 id = insert_.insert(connection_, t.table, t.key);
    insert_.clear();
    // The row is read when the caller first asks for it: most rows are never read back.
    t.openLater({QStringLiteral("select * from ") + t.table + QStringLiteral(" where ") + t.key + u'='
                 + QString::number(id)});
    return id;
}

void Tdata2::duzelt(TableQuery& t, qint64 key)
{
    updateRow(connection_, t.table, t.key, key, VELT_LISTS, nullptr);
    dbu::emptyList(&assignments_);
    ac(t, key);
}

void Tdata2::sil(TableQuery& t, qint64 key)
{
    deleteRow(connection_, t.table, t.key, key);
}
#undef VELT_LISTS

} // namespace core
