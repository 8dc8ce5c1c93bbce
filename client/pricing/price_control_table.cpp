// The price control table's statements: the load over stoktanim and the account's fiyat rows,
// the special price's opening and cancelling, the post of a row and the two bulk updates, each
// write in one transaction with codes, prices and the percentage bound.
#include "pricing/price_control_table.h"

#include "pricing/price_copy.h"
#include "pricing/special_prices.h"

#include "db_error.h"
#include "query.h"
#include "u_yetki.h"

#include "db/connection.h"
#include "db/dataset.h"
#include "db/dialect.h"

namespace pricing {

namespace {

struct KolonTanimi {
    const char* alan;
    const char* baslik;
    const char* degerAdi; // the name in the question of "Değeri Tüm Satırlara Yaz"
};

const KolonTanimi kKolonlar[PriceControlTable::KolonSayisi] = {
    {"STOKKOD", "Stok Kodu", nullptr},
    {"STOKISIM", "Stok İsmi", nullptr},
    {"FIYATALIS", "Alış Fiyatı", "Alış Fiyatı"},
    {"ISKONTO1", "Kal.İs.1", "Kalem İskonto 1"},
    {"ISKONTO2", "Kal.İs.2", "Kalem İskonto 2"},
    {"ISKONTO3", "Kal.İs.3", "Kalem İskonto 3"},
    {"FIYATPERAKENDE", "Per.Sat.Fiy.", "Perakende Satış Fiyatı"},
    {"FIYAT1", "Fiyat1", "Fiyat 1"},
    {"FIYAT2", "Fiyat2", "Fiyat 2"},
    {"FIYAT3", "Fiyat3", "Fiyat 3"},
    {"FIYAT4", "Fiyat4", "Fiyat 4"},
    {"FIYAT5", "Fiyat5", "Fiyat 5"},
    {"SATISFIYAT", "<cari seçili değil>", nullptr},
};

bool kolonVar(int k) { return k >= 0 && k < PriceControlTable::KolonSayisi; }

// A number as the user's decimal separator writes it (no grouping): 12.5 gives "12,5".
QString kullaniciSayisi(const QVariant& v)
{
    if (v.isNull())
        return QString();
    return QString::number(db::Dataset::toNumber(v), 'g', 15).replace(u'.', u',');
}

} // namespace

QString PriceControlTable::alan(int kolon) { return kolonVar(kolon) ? QLatin1String(kKolonlar[kolon].alan) : QString(); }
QString PriceControlTable::baslik(int kolon) { return kolonVar(kolon) ? QString::fromUtf8(kKolonlar[kolon].baslik) : QString(); }
bool PriceControlTable::degerKolonu(int kolon) { return kolonVar(kolon) && kKolonlar[kolon].degerAdi; }

QString PriceControlTable::degerKolonAdi(int kolon)
{
    return degerKolonu(kolon) ? QString::fromUtf8(kKolonlar[kolon].degerAdi) : QString();
}

PriceControlTable::PriceControlTable(db::Connection& c) : c_(c), sorgu_(std::make_unique<core::Query>(c)) {}
PriceControlTable::~PriceControlTable() = default;

bool PriceControlTable::basarisiz(const QString& mesaj)
{
    hata_ = mesaj;
    return false;
}

QString PriceControlTable::satisBasligi() const { return cariId_ ? cariUnvan_ : baslik(SatisFiyat); }

bool PriceControlTable::cariAyarla(qint64 chId)
{
    hata_.clear();
    if (chId <= 0) {
        cariId_ = 0;
        cariUnvan_.clear();
        fiyatKriteri_ = 0;
        return true;
    }
    db::Dataset d;
    if (!c_.query(QStringLiteral("SELECT ID,CHUNVAN,FIYATKRITERI FROM chtanim WHERE ID=?"), d, {chId}))
        return basarisiz(c_.lastError());
    if (d.eof())
        return false; // a card deleted meanwhile: the account stays as it was
    cariId_ = chId;
    cariUnvan_ = d.text(QStringLiteral("CHUNVAN"));
    fiyatKriteri_ = int(d.integer(QStringLiteral("FIYATKRITERI")));
    return true;
}

void PriceControlTable::suzgecleriKapat()
{
    for (Suzgec& s : suzgecler)
        s = Suzgec();
}

QString PriceControlTable::kosullar(const QString& onek, QVariantList& p, const std::optional<QList<qint64>>& gorunenler) const
{
    QString w = QStringLiteral("(%1ID>0) and (%1AKTIF=1)").arg(onek);
    for (int i = 0; i < 3; ++i) {
        if (!suzgecler[i].acik)
            continue;
        // Case-blind the Turkish way, as the firm database of the original compared texts: a
        // code typed "çay" lists the cards of "ÇAY".
        w += QStringLiteral(" and (%1)").arg(c_.dialect().equalsIgnoreCaseTr(QStringLiteral("%1OZELKOD%2").arg(onek).arg(i + 1),
                                                                        QStringLiteral("?")));
        p << suzgecler[i].kod;
    }
    if (gorunenler) {
        if (gorunenler->isEmpty())
            return w + QStringLiteral(" and (1=0)");
        w += QStringLiteral(" and (%1ID in (%2))").arg(onek, db::placeholders(gorunenler->size()));
        for (qint64 id : *gorunenler)
            p << id;
    }
    return w;
}

bool PriceControlTable::yukle()
{
    hata_.clear();
    QVariantList p{cariId_};
    const QString where = kosullar(QStringLiteral("s."), p, std::nullopt);
    sorgu_->SQL = {QStringLiteral("SELECT s.ID,s.STOKSIRA,s.STOKKOD,s.STOKISIM,s.ISKONTO1,s.ISKONTO2,s.ISKONTO3,s.FIYAT1,s.FIYAT2,s.FIYAT3,"),
                   QStringLiteral("s.FIYAT4,s.FIYAT5,s.FIYATALIS,s.FIYATPERAKENDE,"),
                   // The pair's lowest row only, the one the price lookup reads, so a doubled
                   // pair lists its card once. A present row holding no price is the price 0 a
                   // document takes, so it shows open with 0, not closed.
                   QStringLiteral("COALESCE(f.SATISFIYAT,CASE WHEN f.ID IS NULL THEN NULL ELSE 0 END) AS SATISFIYAT"),
                   QStringLiteral("from stoktanim s left outer join fiyat f"),
                   QStringLiteral("on (s.ID=f.STOKID) and (f.CHID=?)"
                                  " and (f.ID=(SELECT MIN(f2.ID) FROM fiyat f2 WHERE f2.CHID=f.CHID AND f2.STOKID=f.STOKID))"),
                   QStringLiteral("where ") + where,
                   QStringLiteral("ORDER BY STOKSIRA,STOKISIM")};
    sorgu_->params = p;
    try {
        sorgu_->open();
    } catch (const core::DbError& e) {
        return basarisiz(e.message());
    }
    return true;
}

qint64 PriceControlTable::satirId(int satir) const
{
    if (satir < 0 || satir >= sorgu_->recordCount())
        return 0;
    const int k = sorgu_->fieldIndex(QStringLiteral("ID"));
    return k < 0 ? 0 : db::Dataset::toInteger(sorgu_->valueAt(satir, k));
}

int PriceControlTable::satirBul(qint64 stokId) const
{
    for (int r = 0; r < sorgu_->recordCount(); ++r)
        if (satirId(r) == stokId)
            return r;
    return -1;
}

int PriceControlTable::gecerliKolon(int satir) const
{
    if (cariId_ <= 0 || satir < 0 || satir >= sorgu_->recordCount())
        return -1;
    const int k = sorgu_->fieldIndex(QStringLiteral("SATISFIYAT"));
    if (k >= 0 && !sorgu_->valueAt(satir, k).isNull())
        return SatisFiyat;
    if (fiyatKriteri_ >= 0 && fiyatKriteri_ <= 4)
        return Fiyat1 + fiyatKriteri_;
    if (fiyatKriteri_ == 5)
        return FiyatPerakende;
    if (fiyatKriteri_ == 6)
        return FiyatAlis;
    return -1;
}

bool PriceControlTable::kartYetkisi()
{
    hata_.clear();
    if (!kartOnayi_)
        kartOnayi_ = core::yetki_kartduzeltme(QStringLiteral("STOKTANIM"));
    return kartOnayi_;
}

bool PriceControlTable::cariYetkisi()
{
    hata_.clear();
    if (!cariOnayi_)
        cariOnayi_ = core::yetki_kartduzeltme(QStringLiteral("CARITANIM"));
    return cariOnayi_;
}

qint64 PriceControlTable::ozelFiyatSatiri(qint64 stokId)
{
    SpecialPrices sp(c_);
    const qint64 id = sp.ciftSatiri(cariId_, stokId);
    hata_ = sp.hata();
    return id;
}

// The account read inside the write's transaction: deleted by another user since it was chosen,
// a special price opened or typed would go under no account and be reported done.
bool PriceControlTable::cariVar()
{
    db::Dataset d;
    if (!c_.query(QStringLiteral("SELECT ID FROM chtanim WHERE ID=?"), d, {cariId_}))
        return basarisiz(c_.lastError());
    if (d.isEmpty())
        return basarisiz(cariUnvan_ + QStringLiteral(" cari kartı artık yok, değerleri kaydedilemedi"));
    return true;
}

// The writes of F5 run here rather than through SpecialPrices' own writers, which ask the
// account right on every call: this window asks it once.
bool PriceControlTable::ozelFiyatAc(qint64 stokId)
{
    if (cariId_ <= 0 || stokId <= 0 || !cariYetkisi())
        return false;
    db::Transaction t(c_);
    if (!cariVar())
        return false;
    if (SpecialPrices(c_).ciftSatiri(cariId_, stokId) != 0)
        return basarisiz(c_.lastError()); // opened meanwhile (or a failed read): nothing added
    if (!c_.exec(QStringLiteral("INSERT INTO fiyat (STOKID,CHID,ALISFIYAT,SATISFIYAT) VALUES (?,?,0,0)"), {stokId, cariId_})
        || !t.commit())
        return basarisiz(c_.lastError());
    return true;
}

bool PriceControlTable::ozelFiyatIptal(qint64 stokId)
{
    if (cariId_ <= 0 || stokId <= 0 || !cariYetkisi())
        return false;
    db::Transaction t(c_);
    if (!c_.exec(QStringLiteral("DELETE FROM fiyat WHERE (STOKID=?) and (CHID=?)"), {stokId, cariId_}) || !t.commit())
        return basarisiz(c_.lastError());
    return true;
}

bool PriceControlTable::satirKaydet(qint64 stokId, const QVariantMap& kartDegerleri, const std::optional<QVariant>& satisFiyat)
{
    hata_.clear();
    if (stokId <= 0 || (kartDegerleri.isEmpty() && !satisFiyat))
        return false;
    QStringList set;
    QVariantList p;
    for (auto it = kartDegerleri.cbegin(); it != kartDegerleri.cend(); ++it) {
        int k = 0;
        while (k < KolonSayisi && (!degerKolonu(k) || alan(k) != it.key()))
            ++k;
        if (k == KolonSayisi)
            return basarisiz(QStringLiteral("stoktanim: %1").arg(it.key())); // only the value columns are written
        set << it.key() + QStringLiteral("=?");
        p << it.value();
    }
    if (!set.isEmpty() && !kartYetkisi())
        return false;
    if (satisFiyat && (cariId_ <= 0 || !cariYetkisi()))
        return false;
    db::Transaction t(c_);
    // A card another user deleted since the load: its update would change nothing, yet say saved.
    db::Dataset kart;
    if (!c_.query(QStringLiteral("SELECT ID FROM stoktanim WHERE ID=?"), kart, {stokId}))
        return basarisiz(c_.lastError());
    if (kart.isEmpty())
        return basarisiz(kartYokMesaji(stokId));
    if (satisFiyat) {
        if (!cariVar())
            return false;
        const qint64 satir = SpecialPrices(c_).ciftSatiri(cariId_, stokId);
        if (satir < 0)
            return basarisiz(c_.lastError());
        if (satir == 0)
            return false; // closed special price: refused without a message
        if (!c_.exec(QStringLiteral("UPDATE fiyat SET SATISFIYAT=? WHERE ID=?"), {*satisFiyat, satir}))
            return basarisiz(c_.lastError());
    }
    if (!set.isEmpty()) {
        p << stokId;
        if (!c_.exec(QStringLiteral("UPDATE stoktanim SET ") + set.join(u',') + QStringLiteral(" WHERE ID=?"), p))
            return basarisiz(c_.lastError());
    }
    if (!t.commit())
        return basarisiz(c_.lastError());
    return true;
}

QString PriceControlTable::kartYokMesaji(qint64 stokId) const
{
    const int r = satirBul(stokId);
    const int k = sorgu_->fieldIndex(QStringLiteral("STOKKOD"));
    const QString kod = r >= 0 && k >= 0 ? db::Dataset::toText(sorgu_->valueAt(r, k)) : QString::number(stokId);
    return kod + QStringLiteral(" stok kartı artık yok, değerleri kaydedilemedi");
}

QString PriceControlTable::kopyaDeyimi(const KopyaSecimi& k)
{
    const QString hedef = kopyaKolonu(k.hedef), kaynak = kopyaKolonu(k.kaynak);
    if (hedef.isEmpty() || kaynak.isEmpty())
        return QString();
    // The casts let PostgreSQL round the product as a numeric, as SQLite rounds its real.
    return QStringLiteral("UPDATE stoktanim set %1=ROUND(CAST(%2*(CAST(? AS numeric)*0.01) AS numeric),%3)")
        .arg(hedef, kaynak)
        .arg(kopyaOndalik(k.ondalikIndex));
}

bool PriceControlTable::fiyatKopyala(const QList<qint64>& kartlar, const KopyaSecimi& k)
{
    const QString deyim = kopyaDeyimi(k);
    if (deyim.isEmpty())
        return basarisiz(QStringLiteral("fiyat kolonu"));
    if (kartlar.isEmpty() || !kartYetkisi())
        return false;
    db::Transaction t(c_);
    for (qint64 id : kartlar)
        if (!c_.exec(deyim + QStringLiteral(" where ID=?"), {k.yuzde, id}))
            return basarisiz(c_.lastError());
    if (!t.commit())
        return basarisiz(c_.lastError());
    return true;
}

bool PriceControlTable::fiyatKopyalaListelenen(const KopyaSecimi& k, const std::optional<QList<qint64>>& gorunenler)
{
    const QString deyim = kopyaDeyimi(k);
    if (deyim.isEmpty())
        return basarisiz(QStringLiteral("fiyat kolonu"));
    if (!kartYetkisi())
        return false;
    QVariantList p{k.yuzde};
    const QString where = kosullar(QString(), p, gorunenler);
    db::Transaction t(c_);
    if (!c_.exec(deyim + QStringLiteral(" where ") + where, p) || !t.commit())
        return basarisiz(c_.lastError());
    return true;
}

QString PriceControlTable::degerSorusu(int kolon, const QVariant& deger)
{
    return kullaniciSayisi(deger) + QStringLiteral(" değeri listelenen tüm stok kartlarının ") + degerKolonAdi(kolon)
        + QStringLiteral(" alanına kopyalanacak. Bu işlemin geri dönüşü yoktur. Onaylıyor musunuz?");
}

bool PriceControlTable::degerYaz(int kolon, const QVariant& deger, const std::optional<QList<qint64>>& gorunenler)
{
    if (!degerKolonu(kolon))
        return basarisiz(QStringLiteral("stoktanim: %1").arg(kolon));
    if (!kartYetkisi())
        return false;
    QVariantList p{deger.isNull() ? QVariant(QMetaType::fromType<double>()) : QVariant(db::Dataset::toNumber(deger))};
    const QString where = kosullar(QString(), p, gorunenler);
    db::Transaction t(c_);
    if (!c_.exec(QStringLiteral("UPDATE stoktanim SET ") + alan(kolon) + QStringLiteral("=? where ") + where, p) || !t.commit())
        return basarisiz(c_.lastError());
    return true;
}

} // namespace pricing
