// Condition and result groups of detailed free-goods campaigns, and the conversion rules.
#include "pricing/campaign_groups.h"

#include "db/dataset.h"

#include <algorithm>

namespace pricing {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

int alan(const db::Dataset& d, const char* ad) { return d.fieldIndex(QLatin1String(ad)); }
qint64 tam(const db::Dataset::Row& r, int c) { return db::Dataset::toInteger(r.value(c)); }

} // namespace

// This order is binding: grupEkle and urunEkle append their values by position, so a column moved
// or added here must move in both of them too.
QStringList CampaignGroups::alanlar()
{
    return {s("ID"), s("STOKID"), s("STOKKOD"), s("STOKISIM"), s("BIRIM"), s("MIKTAR"), s("KOSULNO"), s("SIRA")};
}

QStringList CampaignGroups::grupAdlari() const
{
    QStringList l;
    for (int n = 1; n <= grupSayisi_; ++n)
        l << onEk_ + QString::number(n);
    return l;
}

// Takes the highest ID in the rows plus one, so an empty set starts at 1 and the ID of a deleted
// last row is handed out again.
int CampaignGroups::sonrakiId() const
{
    qint64 enBuyuk = 0;
    const int c = alan(rx_, "ID");
    for (const db::Dataset::Row& r : rx_.allRows())
        enBuyuk = std::max(enBuyuk, tam(r, c));
    return int(enBuyuk + 1);
}

int CampaignGroups::satir(int id) const
{
    const int c = alan(rx_, "ID");
    const auto& rows = rx_.allRows();
    for (int i = 0; i < rows.size(); ++i)
        if (tam(rows[i], c) == id)
            return i;
    return -1;
}

// A group exists as a head row with STOKID 0, whose MIKTAR holds the group's total. toplamMiktar
// and toplamMiktarYaz recognise the row by that 0.
int CampaignGroups::grupEkle()
{
    const int n = ++grupSayisi_;
    QVector<db::Dataset::Row> rows = rx_.allRows();
    rows.append({sonrakiId(), 0, QString(), QString(), QString(), 0.0, n, QVariant()});
    rx_.setRows(rows);
    return n;
}

bool CampaignGroups::grupCikar(int grup)
{
    if (grup < 1 || grup > grupSayisi_)
        return false;
    const int c = alan(rx_, "KOSULNO");
    QVector<db::Dataset::Row> kalan;
    // Rows are taken by copy because KOSULNO is rewritten on the way into the new list.
    for (db::Dataset::Row r : rx_.allRows()) {
        const qint64 n = tam(r, c);
        if (n == grup)
            continue;
        if (n > grup)
            r[c] = n - 1;
        kalan << r;
    }
    rx_.setRows(kalan);
    --grupSayisi_;
    return true;
}

// Reads the total from the head row. A group without one gives 0, the same as a total of 0.
double CampaignGroups::toplamMiktar(int grup) const
{
    const int cs = alan(rx_, "STOKID"), cn = alan(rx_, "KOSULNO"), cm = alan(rx_, "MIKTAR");
    for (const db::Dataset::Row& r : rx_.allRows())
        if (tam(r, cn) == grup && tam(r, cs) == 0)
            return db::Dataset::toNumber(r.value(cm));
    return 0;
}

// Only the head row is written; product rows keep the quantity they received in urunEkle.
void CampaignGroups::toplamMiktarYaz(int grup, double miktar)
{
    const int cs = alan(rx_, "STOKID"), cn = alan(rx_, "KOSULNO"), cm = alan(rx_, "MIKTAR");
    QVector<db::Dataset::Row> rows = rx_.allRows();
    for (db::Dataset::Row& r : rows)
        if (tam(r, cn) == grup && tam(r, cs) == 0)
            r[cm] = miktar;
    // The position is noted before setRows and put back only when no filter was on.
    const int guncel = rx_.recNo();
    const bool suzgecli = rx_.filtered();
    rx_.setRows(rows);
    if (!suzgecli)
        rx_.moveTo(guncel);
}

// The product row copies the group's total as it stands now. With one group and no products yet,
// the head row has ID 1, so the first product gets ID 2 and SIRA 1, as SIRA counts all rows
// present, head rows included. A STOKID of 0 is refused since it would read as a head row.
int CampaignGroups::urunEkle(int grup, qint64 stokId, const QString& kod, const QString& isim, const QString& birim)
{
    if (grup < 1 || grup > grupSayisi_ || stokId <= 0)
        return -1;
    const int id = sonrakiId();
    QVector<db::Dataset::Row> rows = rx_.allRows();
    rows.append({id, stokId, kod, isim, birim, toplamMiktar(grup), grup, int(rows.size())});
    rx_.setRows(rows);
    return id;
}

bool CampaignGroups::satirSil(int id)
{
    const int i = satir(id);
    if (i < 0)
        return false;
    QVector<db::Dataset::Row> rows = rx_.allRows();
    rows.remove(i);
    rx_.setRows(rows);
    return true;
}

// Rebuilds the group count from the highest KOSULNO present; without it, rows loaded from
// elsewhere would fall outside the range that grupCikar and urunEkle accept.
void CampaignGroups::listeyiKur()
{
    const int c = alan(rx_, "KOSULNO");
    qint64 enBuyuk = 0;
    for (const db::Dataset::Row& r : rx_.allRows())
        enBuyuk = std::max(enBuyuk, tam(r, c));
    grupSayisi_ = int(enBuyuk);
}

// Zero or a negative number shows everything; a group number shows its product rows and hides its
// head row.
void CampaignGroups::suz(int grup)
{
    if (grup <= 0) {
        rx_.clearFilter();
        return;
    }
    rx_.setFilter([grup](const db::Dataset& d, int row) {
        return db::Dataset::toInteger(d.valueAt(row, alan(d, "KOSULNO"))) == grup
            && db::Dataset::toInteger(d.valueAt(row, alan(d, "STOKID"))) > 0;
    });
}

// Returns the ID values of the rows, which satirSil takes, not the stock ids.
QList<int> CampaignGroups::urunler(int grup) const
{
    QList<int> l;
    const int ci = alan(rx_, "ID"), cs = alan(rx_, "STOKID"), cn = alan(rx_, "KOSULNO");
    for (const db::Dataset::Row& r : rx_.allRows())
        if (tam(r, cn) == grup && tam(r, cs) > 0)
            l << int(tam(r, ci));
    return l;
}

void CampaignGroups::temizle()
{
    rx_.clearFilter();
    rx_.clear();
    grupSayisi_ = 0;
}

QStringList UrunDonusumleri::alanlar()
{
    return {s("ID"), s("STOKID"), s("STOKKOD"), s("STOKISIM"), s("STOKID2"), s("STOKKOD2"), s("STOKISIM2")};
}

// Values go in by position, in the order of alanlar(), and the ID is read back as column 0.
int UrunDonusumleri::kuralEkle(qint64 stokId, const QString& kod, const QString& isim, qint64 stokId2, const QString& kod2,
                               const QString& isim2)
{
    qint64 enBuyuk = 0;
    for (const db::Dataset::Row& r : rx_.allRows())
        enBuyuk = std::max(enBuyuk, tam(r, 0));
    rx_.append({enBuyuk + 1, stokId, kod, isim, stokId2, kod2, isim2});
    return int(enBuyuk + 1);
}

// Acts on the current record, so the caller must have positioned the set on the rule first.
bool UrunDonusumleri::kuralCikar()
{
    if (rx_.isEmpty() || rx_.eof())
        return false;
    rx_.deleteRow();
    return true;
}

} // namespace pricing
